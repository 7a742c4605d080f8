# Run by ctest (see tests/install.cmake): installs the build into PREFIX and checks that a
# program in PREFIX/bin finds PREFIX/share/veltrino/daten, while in the build tree it finds the
# source tree's guipy/daten.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install schlug fehl (${rc}): ${fehler}")
endif()

set(daten "${PREFIX}/share/veltrino/daten")
if(NOT IS_DIRECTORY "${daten}")
  message(FATAL_ERROR "Kein Datenverzeichnis in der Installation: ${daten}")
endif()
if(GUI AND NOT EXISTS "${PREFIX}/bin/veltrino")
  message(FATAL_ERROR "Das Programm fehlt in der Installation: ${PREFIX}/bin/veltrino")
endif()
if(NOT EXISTS "${QUELLE}/formeln.yaml")
  message(FATAL_ERROR "Keine Formeldatei im Quellbaum: ${QUELLE}/formeln.yaml")
endif()

function(sonde_pruefen programm erwartet)
  execute_process(COMMAND "${programm}" RESULT_VARIABLE rc OUTPUT_VARIABLE aus)
  string(REPLACE "\n" ";" zeilen "${aus}")
  list(GET zeilen 0 gefunden)
  file(REAL_PATH "${erwartet}" erwartet_echt)
  if(NOT gefunden STREQUAL erwartet_echt)
    message(FATAL_ERROR "${programm} findet ${gefunden}, erwartet ${erwartet_echt}")
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${programm} lädt die Formeldatei nicht: ${aus}")
  endif()
endfunction()

get_filename_component(name "${SONDE}" NAME)
file(COPY "${SONDE}" DESTINATION "${PREFIX}/bin")
sonde_pruefen("${PREFIX}/bin/${name}" "${daten}")
sonde_pruefen("${SONDE}" "${QUELLE}")
message(STATUS "Installation in ${PREFIX} findet ${daten}")
