star_test(shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game_app_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui_utils_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/options_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screens_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/asset_root_test.cpp
  LIBS star_app star_testing)
