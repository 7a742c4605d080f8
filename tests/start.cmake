# The desktop program itself in a real window (Xvfb): a formula file that cannot be loaded ends the
# program with exit code 1 once the error box is closed; favourites survive a restart.
if(VELTRINO_GUI)
  add_test(NAME start_ladefehler
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/start/ladefehler.sh" $<TARGET_FILE:veltrino>)
  set_tests_properties(start_ladefehler PROPERTIES TIMEOUT 180)
  # The favourites are kept in the settings between two starts.
  add_test(NAME start_favoriten COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/start/favoriten.sh" $<TARGET_FILE:veltrino>)
  set_tests_properties(start_favoriten PROPERTIES TIMEOUT 300)
endif()
