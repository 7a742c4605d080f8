# Run by ctest (see tests/einbettung.cmake): configures and builds the embedding project in a
# scratch folder, then runs it.
file(REMOVE_RECURSE "${ZIEL}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${QUELLE}/tests/einbettung" -B "${ZIEL}" -G Ninja
                        -DCMAKE_BUILD_TYPE=Release -DVELTRINO_QUELLE=${QUELLE} -DVELTRINO_GUI=OFF
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Konfigurieren schlug fehl (${rc}): ${fehler}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${ZIEL}" --target konsument -j 2
                RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Bauen schlug fehl (${rc}): ${aus}${fehler}")
endif()
execute_process(COMMAND "${ZIEL}/konsument" RESULT_VARIABLE rc OUTPUT_VARIABLE aus)
if(NOT rc EQUAL 0 OR NOT aus MATCHES "^1500 σ = F/A 3")
  message(FATAL_ERROR "konsument: ${rc} ${aus}")
endif()
message(STATUS "Einbettung: ${aus}")
