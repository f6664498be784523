star_test(mallow_game_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_start_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/data_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/board_rules_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_turn_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_props_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/amounts_on_screen_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_end_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/block_sprite_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layouts_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game_monkey_test.cpp
  LIBS mallow_game mallow_hall star_testing)
