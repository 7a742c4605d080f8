# A project that adds this repository with add_subdirectory() and links the logic builds and runs,
# without asking for C++20 itself.
add_test(NAME einbettung
         COMMAND ${CMAKE_COMMAND} -DQUELLE=${PROJECT_SOURCE_DIR} -DZIEL=${CMAKE_CURRENT_BINARY_DIR}/einbettung
                 -P "${CMAKE_CURRENT_SOURCE_DIR}/einbettung/pruefen.cmake")
set_tests_properties(einbettung PROPERTIES TIMEOUT 900)
