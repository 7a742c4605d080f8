# Runs a program and compares its exit code, standard output and standard error with what a test
# expects. Called as `cmake -D... -P vergleiche.cmake` by the tests of the command-line tools.
#   PROGRAMM        the program
#   ARGUMENTE       its arguments, separated by "|"
#   RC              the expected exit code
#   AUS_DATEI       a file whose text the standard output must equal exactly, or
#   AUS_MUSTER      a regular expression the whole standard output must match
#   FEHLER_MUSTER   a regular expression the standard error must match; without it, it must be empty
string(REPLACE "|" ";" argumente "${ARGUMENTE}")
execute_process(COMMAND "${PROGRAMM}" ${argumente}
                RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
set(probleme "")
if(NOT rc STREQUAL RC)
  string(APPEND probleme "Rückgabewert ${rc}, erwartet ${RC}\n")
endif()
if(DEFINED AUS_DATEI)
  file(READ "${AUS_DATEI}" erwartet)
  if(NOT aus STREQUAL erwartet)
    string(APPEND probleme "Ausgabe weicht von ${AUS_DATEI} ab:\n--- erwartet\n${erwartet}--- erhalten\n${aus}---\n")
  endif()
elseif(DEFINED AUS_MUSTER)
  if(NOT aus MATCHES "${AUS_MUSTER}")
    string(APPEND probleme "Ausgabe passt nicht zu '${AUS_MUSTER}':\n${aus}---\n")
  endif()
endif()
if(DEFINED FEHLER_MUSTER)
  if(NOT fehler MATCHES "${FEHLER_MUSTER}")
    string(APPEND probleme "Fehlerausgabe passt nicht zu '${FEHLER_MUSTER}':\n${fehler}---\n")
  endif()
elseif(NOT fehler STREQUAL "")
  string(APPEND probleme "unerwartete Fehlerausgabe:\n${fehler}---\n")
endif()
if(probleme)
  message(FATAL_ERROR "${PROGRAMM} ${argumente}\n${probleme}")
endif()
