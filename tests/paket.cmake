# The desktop integration and the Debian package (paket/). The menu entry and the AppStream data
# pass their validators. cpack builds the package from this build into a scratch directory; its
# contents, control fields and lintian's verdict are checked, and the programs unpacked from it find
# the data it ships. A sanitizer build makes no package worth checking.
if(TARGET paket_dateien)
  # Pedantic notes (appstreamcli) pass; warnings and errors do not.
  add_test(NAME paket_menueeintrag
           COMMAND desktop-file-validate "${PROJECT_SOURCE_DIR}/paket/de.veltrino.Werkstofftechnik.desktop")
  add_test(NAME paket_metainfo
           COMMAND appstreamcli validate --no-net "${PROJECT_SOURCE_DIR}/paket/de.veltrino.Werkstofftechnik.metainfo.xml")
  set_tests_properties(paket_metainfo PROPERTIES FAIL_REGULAR_EXPRESSION "(error|warning): ")
  # The menu entry passes without even a hint: one main category, so that no menu lists it twice.
  set_tests_properties(paket_menueeintrag PROPERTIES FAIL_REGULAR_EXPRESSION "(error|warning|hint): ")
endif()

if(TARGET paket_dateien AND NOT VELTRINO_SANITIZE)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE _arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(_probe "${CMAKE_CURRENT_BINARY_DIR}/paket_probe")
  set(_deb "${_probe}/veltrino_${PROJECT_VERSION}_${_arch}.deb")

  add_test(NAME paket_bauen
           COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DZIEL=${_probe} -DDEB=${_deb}
                   -P "${CMAKE_CURRENT_SOURCE_DIR}/paket/bauen.cmake")
  set_tests_properties(paket_bauen PROPERTIES FIXTURES_SETUP paket TIMEOUT 300)

  add_test(NAME paket_inhalt
           COMMAND ${CMAKE_COMMAND} -DDEB=${_deb} -DVERSION=${PROJECT_VERSION} -DZIEL=${_probe}/entpackt
                   -DFIXTUR=${CMAKE_CURRENT_SOURCE_DIR}/daten/pruefen/sauber.yaml
                   -DVORSCHAU=$<TARGET_FILE:veltrino-vorschau>
                   -P "${CMAKE_CURRENT_SOURCE_DIR}/paket/inhalt.cmake")
  # Errors and warnings fail the test (notes do not); what lintian reports wrongly is overridden,
  # with its reason, in paket/lintian-overrides.
  add_test(NAME paket_lintian COMMAND lintian --fail-on error,warning "${_deb}")
  set_tests_properties(paket_inhalt paket_lintian PROPERTIES FIXTURES_REQUIRED paket)
endif()
