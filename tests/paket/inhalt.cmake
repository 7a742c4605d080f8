# Run by ctest (see tests/paket.cmake): the package DEB installs the programs, the data and the
# desktop files where a Debian system looks for them, and nothing elsewhere; its control fields
# carry the project's version and the dependencies; unpacked into ZIEL, its programs find its data.
function(ausfuehren ergebnis)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} schlug fehl (${rc}): ${fehler}")
  endif()
  set(${ergebnis} "${aus}" PARENT_SCOPE)
endfunction()

ausfuehren(inhalt dpkg-deb --contents "${DEB}")

# Each path with its mode, owned by root.
set(id de.veltrino.Werkstofftechnik)
foreach(erwartet
    "-rwxr-xr-x ./usr/bin/veltrino"
    "-rwxr-xr-x ./usr/bin/veltrino-pruefen"
    "-rw-r--r-- ./usr/share/veltrino/daten/formeln.yaml"
    "-rw-r--r-- ./usr/share/veltrino/daten/werkstoffe/baustahl.yaml"
    "-rw-r--r-- ./usr/share/applications/${id}.desktop"
    "-rw-r--r-- ./usr/share/metainfo/${id}.metainfo.xml"
    "-rw-r--r-- ./usr/share/icons/hicolor/scalable/apps/${id}.svg"
    "-rw-r--r-- ./usr/share/icons/hicolor/48x48/apps/${id}.png"
    "-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/${id}.png"
    "-rw-r--r-- ./usr/share/man/man1/veltrino.1.gz"
    "-rw-r--r-- ./usr/share/man/man1/veltrino-pruefen.1.gz"
    "-rw-r--r-- ./usr/share/doc/veltrino/changelog.gz"
    "-rw-r--r-- ./usr/share/doc/veltrino/copyright")
  string(REPLACE " " ";" teile "${erwartet}")
  list(GET teile 0 modus)
  list(GET teile 1 pfad)
  string(REGEX REPLACE "([.+])" "\\\\\\1" pfad_muster "${pfad}")
  if(NOT inhalt MATCHES "(^|\n)${modus} root/root +[0-9]+ [^ ]+ [^ ]+ ${pfad_muster}(\n|$)")
    message(FATAL_ERROR "Nicht im Paket als ${modus} root/root: ${pfad}\n${inhalt}")
  endif()
endforeach()

# Nothing else: every path lies in one of these places or is a directory on the way to one.
set(orte ./usr/bin/veltrino ./usr/bin/veltrino-pruefen ./usr/share/veltrino/ ./usr/share/applications/
    ./usr/share/metainfo/ ./usr/share/icons/hicolor/ ./usr/share/man/man1/ ./usr/share/doc/veltrino/
    ./usr/share/lintian/overrides/veltrino)
string(REPLACE "\n" ";" zeilen "${inhalt}")
foreach(zeile IN LISTS zeilen)
  string(REGEX REPLACE "^.* (\\./[^ ]*)$" "\\1" pfad "${zeile}")
  set(erlaubt FALSE)
  foreach(ort IN LISTS orte)
    string(FIND "${pfad}" "${ort}" im_ort)
    string(FIND "${ort}" "${pfad}" auf_dem_weg)
    if(im_ort EQUAL 0 OR (auf_dem_weg EQUAL 0 AND pfad MATCHES "/$"))
      set(erlaubt TRUE)
    endif()
  endforeach()
  if(NOT erlaubt AND NOT zeile STREQUAL "")
    message(FATAL_ERROR "Unerwarteter Pfad im Paket: ${zeile}")
  endif()
endforeach()

# The version is the project's; the libraries come from dpkg-shlibdeps, the rest is named.
ausfuehren(version dpkg-deb --field "${DEB}" Version)
string(STRIP "${version}" version)
if(NOT version STREQUAL VERSION)
  message(FATAL_ERROR "Version im Paket: ${version}, erwartet ${VERSION}")
endif()
ausfuehren(abhaengig dpkg-deb --field "${DEB}" Depends)
foreach(paket libc6 libqt6widgets6 fonts-dejavu-core fonts-liberation qt6-translations-l10n xdg-utils)
  if(NOT abhaengig MATCHES "(^|, )${paket}( \\(|,|\n|$)")
    message(FATAL_ERROR "Depends nennt ${paket} nicht: ${abhaengig}")
  endif()
endforeach()
# The table buttons draw their icon; no colour emoji font is needed.
if(abhaengig MATCHES "emoji")
  message(FATAL_ERROR "Depends nennt eine Emoji-Schrift: ${abhaengig}")
endif()

# Unpacked anywhere, the tool reads the formula file in the package's data directory, by the
# rule of the data path (<program>/../share/veltrino/daten): it names that file in its help, and
# without DATEI it checks that file (here replaced by a fixture with two clean entries) and then the
# package's material files.
file(REMOVE_RECURSE "${ZIEL}")
ausfuehren(_ dpkg-deb --extract "${DEB}" "${ZIEL}")
ausfuehren(hilfe "${ZIEL}/usr/bin/veltrino-pruefen" --help)
file(REAL_PATH "${ZIEL}/usr/share/veltrino/daten/formeln.yaml" formeln)
string(FIND "${hilfe}" "\n  ${formeln}\n" stelle)
if(stelle EQUAL -1)
  message(FATAL_ERROR "veltrino-pruefen aus dem Paket nennt nicht ${formeln}:\n${hilfe}")
endif()
# The shipped thumbnails of the sketches come along, current and not older than their images, so
# that the program takes them.
execute_process(COMMAND "${VORSCHAU}" --pruefen "${ZIEL}/usr/share/veltrino/daten/bilder"
                RESULT_VARIABLE rc OUTPUT_VARIABLE aus)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "Vorschaubilder im Paket (${rc}):\n${aus}")
endif()
file(COPY_FILE "${FIXTUR}" "${formeln}")
execute_process(COMMAND "${ZIEL}/usr/bin/veltrino-pruefen" RESULT_VARIABLE rc OUTPUT_VARIABLE bericht
                ERROR_VARIABLE fehler)
set(sauber "Einträge geprüft: 2, mit Meldungen: 0, Warnungen: 0, Hinweise: 0\n\n")
string(APPEND sauber "Werkstoffdateien geprüft: [1-9][0-9]*, Werkstoffe: [1-9][0-9]*, mit Meldungen: 0, Fehler: 0, ")
string(APPEND sauber "Warnungen: 0, Hinweise: 0\n")
if(NOT rc EQUAL 0 OR NOT bericht MATCHES "^${sauber}$")
  message(FATAL_ERROR "veltrino-pruefen aus dem Paket prüft nicht ${formeln} (${rc}): ${bericht}${fehler}")
endif()
message(STATUS "${DEB}: Inhalt, Felder und Daten wie erwartet")
