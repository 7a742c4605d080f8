# An installed tree finds its own data: `cmake --install` into a scratch prefix, then a probe
# beside the installed programs reports the data directory it sees and loads the formula file, and
# the shipped thumbnails arrive such that the program takes them (veltrino-vorschau --pruefen).
add_executable(pfade_sonde "${CMAKE_CURRENT_SOURCE_DIR}/install/sonde.cpp")
target_link_libraries(pfade_sonde PRIVATE veltrino_kern veltrino_optionen)
set(_vorschau "")
if(TARGET veltrino-vorschau)
  set(_vorschau "$<TARGET_FILE:veltrino-vorschau>")
endif()
add_test(NAME pfade_install
         COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DPREFIX=${CMAKE_CURRENT_BINARY_DIR}/install_probe
                 -DSONDE=$<TARGET_FILE:pfade_sonde> -DQUELLE=${PROJECT_SOURCE_DIR}/guipy/daten
                 -DGUI=${VELTRINO_GUI} -DVORSCHAU=${_vorschau}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/install/pruefen.cmake)
