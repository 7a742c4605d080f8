# veltrino-pruefen on the fixtures of tests/daten/pruefen: report text, error texts, exit codes,
# and the installed program.
if(TARGET veltrino-pruefen)
  set(_pd "${CMAKE_CURRENT_SOURCE_DIR}/daten/pruefen")

  # pruefen_test(<name> RC <n> [ARGUMENTE a|b] [AUS_DATEI f | AUS_MUSTER re] [FEHLER_MUSTER re]
  #              [PROGRAMM p])
  function(pruefen_test name)
    cmake_parse_arguments(A "" "RC;ARGUMENTE;AUS_DATEI;AUS_MUSTER;FEHLER_MUSTER;PROGRAMM" "" ${ARGN})
    if(NOT A_PROGRAMM)
      set(A_PROGRAMM "$<TARGET_FILE:veltrino-pruefen>")
    endif()
    set(defs "-DPROGRAMM=${A_PROGRAMM}" "-DRC=${A_RC}" "-DARGUMENTE=${A_ARGUMENTE}")
    foreach(opt AUS_DATEI AUS_MUSTER FEHLER_MUSTER)
      if(DEFINED A_${opt})
        list(APPEND defs "-D${opt}=${A_${opt}}")
      endif()
    endforeach()
    add_test(NAME pruefen_${name} COMMAND ${CMAKE_COMMAND} ${defs} -P "${_pd}/vergleiche.cmake")
  endfunction()


  pruefen_test(sauber RC 0 ARGUMENTE "${_pd}/sauber.yaml"
               AUS_MUSTER "^Einträge geprüft: 2, mit Meldungen: 0, Warnungen: 0, Hinweise: 0\n$")
  pruefen_test(leer RC 0 ARGUMENTE "${_pd}/leer.yaml"
               AUS_MUSTER "^Einträge geprüft: 0, mit Meldungen: 0, Warnungen: 0, Hinweise: 0\n$")
  pruefen_test(meldungen RC 1 ARGUMENTE "${_pd}/meldungen.yaml" AUS_DATEI "${_pd}/meldungen.erwartet")
  # A left side that is no name: the same rule as the dialog's, with or without --loesbar.
  set(_kein_name "  warnung: Formel 3: links vom '=' steht kein gültiger Variablenname \\('σ = F/A'\\) – die Formel ist nicht berechenbar\\.\n")
  pruefen_test(ohne_loesbar RC 1 ARGUMENTE "${_pd}/loesbar.yaml"
               AUS_MUSTER "^Eintrag 1: Mechanik/Zug \\(id: zug\\)\n${_kein_name}\nEinträge geprüft: 1, mit Meldungen: 1, Warnungen: 1, Hinweise: 0\n$")
  pruefen_test(loesbar RC 1 ARGUMENTE "--loesbar|${_pd}/loesbar.yaml"
               AUS_MUSTER "^Eintrag 1: Mechanik/Zug \\(id: zug\\)\n${_kein_name}  hinweis: Formel 2, Variable 'x': [^\n]+\n\nEinträge geprüft: 1, mit Meldungen: 1, Warnungen: 1, Hinweise: 1\n$")
  pruefen_test(loesbar_nach_datei RC 1 ARGUMENTE "${_pd}/loesbar.yaml|--loesbar" AUS_MUSTER "Hinweise: 1\n$")

  # Sketches in bilder/ beside the file that the program will not show (a pipe is made by the
  # logic test of pruefe_bilddateien; it cannot be committed).
  pruefen_test(bilder RC 1 ARGUMENTE "${_pd}/bilder.yaml" AUS_DATEI "${_pd}/bilder.erwartet")

  pruefen_test(yaml_fehler RC 2 ARGUMENTE "${_pd}/kaputt.yaml" AUS_MUSTER "^$"
               FEHLER_MUSTER "^veltrino-pruefen: Fehler beim Parsen der YAML-Datei: [^\n]+\n$")
  pruefen_test(datei_fehlt RC 2 ARGUMENTE "${_pd}/gibt_es_nicht.yaml" AUS_MUSTER "^$"
               FEHLER_MUSTER "^veltrino-pruefen: Formeldatei nicht gefunden: [^\n]*/gibt_es_nicht\\.yaml\n$")
  pruefen_test(verzeichnis RC 2 ARGUMENTE "${_pd}" AUS_MUSTER "^$"
               FEHLER_MUSTER "^veltrino-pruefen: Formeldatei ist keine gewöhnliche Datei \\(etwa ein Verzeichnis, eine Pipe oder ein Gerät\\): [^\n]*/pruefen\n$")
  # An arithmetic error in a unit is a message of its entry; the check goes on with the others.
  pruefen_test(rechenfehler RC 3 ARGUMENTE "${_pd}/rechenfehler.yaml" AUS_DATEI "${_pd}/rechenfehler.erwartet")

  pruefen_test(werkstoffe RC 1 ARGUMENTE "--werkstoffe|${_pd}/werkstoffe" AUS_DATEI "${_pd}/werkstoffe.erwartet")
  pruefen_test(werkstoffe_fehlen RC 2 ARGUMENTE "--werkstoffe|${_pd}/gibt_es_nicht" AUS_MUSTER "^$"
               FEHLER_MUSTER "^veltrino-pruefen: Werkstoffdateien nicht gefunden: [^\n]*/gibt_es_nicht\n$")

  pruefen_test(hilfe RC 0 ARGUMENTE "--help"
               AUS_MUSTER "^Aufruf: veltrino-pruefen \\[--loesbar\\] \\[DATEI\\]\n.*/guipy/daten/formeln\\.yaml\n.*--loesbar.*Rückgabewert")
  pruefen_test(hilfe_kurz RC 0 ARGUMENTE "-h|${_pd}/gibt_es_nicht.yaml" AUS_MUSTER "^Aufruf: ")
  pruefen_test(unbekannte_option RC 2 ARGUMENTE "--loesba" AUS_MUSTER "^$"
               FEHLER_MUSTER "^veltrino-pruefen: unbekannte Option '--loesba'\nAufruf: ")
  pruefen_test(zwei_dateien RC 2 ARGUMENTE "${_pd}/sauber.yaml|${_pd}/leer.yaml" AUS_MUSTER "^$"
               FEHLER_MUSTER "^veltrino-pruefen: nur eine DATEI möglich, zusätzlich angegeben: '[^\n]*leer\\.yaml'\nAufruf: ")
  pruefen_test(datei_nach_doppelstrich RC 2 ARGUMENTE "--|--help" AUS_MUSTER "^$"
               FEHLER_MUSTER "^veltrino-pruefen: Formeldatei nicht gefunden: --help\n$")

  # Without DATEI: the formeln.yaml of the data directory, where the source tree has one.
  if(EXISTS "${PROJECT_SOURCE_DIR}/guipy/daten/formeln.yaml")
    # Then the material files of the data directory, which have no message either.
    add_test(NAME pruefen_datenverzeichnis COMMAND veltrino-pruefen)
    set_tests_properties(pruefen_datenverzeichnis PROPERTIES
      PASS_REGULAR_EXPRESSION "Einträge geprüft: [0-9]+, mit Meldungen: [0-9]+, Warnungen: [0-9]+, Hinweise: [0-9]+\n\nWerkstoffdateien geprüft: [0-9]+, Werkstoffe: [0-9]+, mit Meldungen: 0, Fehler: 0, Warnungen: 0, Hinweise: 0\n$")
    # The shipped collection has no message, and every computable formula solves for every variable.
    add_test(NAME pruefen_ausgelieferte_daten_loesbar
             COMMAND veltrino-pruefen --loesbar "${PROJECT_SOURCE_DIR}/guipy/daten/formeln.yaml")
  endif()

  # `cmake --install` puts the program beside the desktop program; the installed copy runs.
  set(_ziel "${CMAKE_CURRENT_BINARY_DIR}/pruefen_installiert")
  add_test(NAME pruefen_installieren
           COMMAND ${CMAKE_COMMAND} --install "${PROJECT_BINARY_DIR}" --prefix "${_ziel}"
                   --component veltrino-pruefen)
  set_tests_properties(pruefen_installieren PROPERTIES FIXTURES_SETUP pruefen_installiert)
  include(GNUInstallDirs)
  pruefen_test(installiert RC 1 PROGRAMM "${_ziel}/${CMAKE_INSTALL_BINDIR}/veltrino-pruefen"
               ARGUMENTE "${_pd}/meldungen.yaml" AUS_DATEI "${_pd}/meldungen.erwartet")
  set_tests_properties(pruefen_installiert PROPERTIES FIXTURES_REQUIRED pruefen_installiert)
endif()
