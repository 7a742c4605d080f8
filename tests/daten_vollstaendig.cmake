# The shipped data directory is complete: every sketch and table that guipy/daten/formeln.yaml
# names exists and is a PNG/JPEG/PDF file. A fixture with one fault of each kind shows that the
# check finds them and says which entry and file.
add_executable(daten_vollstaendig "${CMAKE_CURRENT_SOURCE_DIR}/daten_vollstaendig/pruefe_daten.cpp")
target_link_libraries(daten_vollstaendig PRIVATE veltrino_kern veltrino_optionen)

add_test(NAME daten_vollstaendig COMMAND daten_vollstaendig "${PROJECT_SOURCE_DIR}/guipy/daten")
add_test(NAME daten_vollstaendig_fehler
         COMMAND ${CMAKE_COMMAND} -DPROGRAMM=$<TARGET_FILE:daten_vollstaendig>
                 -DARGUMENTE=${CMAKE_CURRENT_SOURCE_DIR}/daten/vollstaendig -DRC=1
                 -DAUS_DATEI=${CMAKE_CURRENT_SOURCE_DIR}/daten/vollstaendig/erwartet.txt
                 -P "${CMAKE_CURRENT_SOURCE_DIR}/daten/pruefen/vergleiche.cmake")
add_test(NAME daten_vollstaendig_ohne_formeldatei
         COMMAND ${CMAKE_COMMAND} -DPROGRAMM=$<TARGET_FILE:daten_vollstaendig>
                 -DARGUMENTE=${CMAKE_CURRENT_SOURCE_DIR}/daten/vollstaendig/bilder -DRC=2 -DAUS_MUSTER=^$
                 "-DFEHLER_MUSTER=^daten_vollstaendig: Formeldatei nicht gefunden: [^\n]*/bilder/formeln\\.yaml\n$"
                 -P "${CMAKE_CURRENT_SOURCE_DIR}/daten/pruefen/vergleiche.cmake")

# Every shipped sketch has its thumbnail in bilder/vorschau/, and each is what the program would make
# itself now (tools/bilder_rendern.sh writes them); none is left without its image.
if(TARGET veltrino-vorschau)
  add_test(NAME daten_vorschaubilder COMMAND veltrino-vorschau --pruefen "${PROJECT_SOURCE_DIR}/guipy/daten/bilder")
endif()
