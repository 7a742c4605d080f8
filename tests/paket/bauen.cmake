# Run by ctest (see tests/paket.cmake): builds the Debian package of BUILD with cpack into ZIEL and
# checks that it has the name DEB.
file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND cpack -G DEB --config "${BUILD}/CPackConfig.cmake" -B "${ZIEL}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack schlug fehl (${rc}):\n${aus}${fehler}")
endif()
if(NOT EXISTS "${DEB}")
  file(GLOB gebaut "${ZIEL}/*.deb")
  message(FATAL_ERROR "Kein ${DEB}; gebaut: ${gebaut}")
endif()
message(STATUS "Paket: ${DEB}")
