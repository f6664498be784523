star_test(shell_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/game_app_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ui_utils_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/options_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/language_choice_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/screens_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/asset_root_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/progress_place_test.cpp
  LIBS star_app star_testing)

# The binary as a user runs it: exit codes and the lines that explain them.
if(TARGET starhall AND STAR_TESTS)
  star_test(starhall_cli_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/cli_test.cpp LIBS star_core)
  target_compile_definitions(starhall_cli_tests PRIVATE STARHALL_BINARY="$<TARGET_FILE:starhall>"
    STARHALL_VERSION="${PROJECT_VERSION}")
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 emulator)
    target_compile_definitions(starhall_cli_tests PRIVATE STARHALL_EMULATOR="${emulator}")
    # qemu-user's -L ROOT: the target's libraries come from that root.
    list(FIND CMAKE_CROSSCOMPILING_EMULATOR -L at)
    if(at EQUAL 1)
      list(GET CMAKE_CROSSCOMPILING_EMULATOR 2 root)
      target_compile_definitions(starhall_cli_tests PRIVATE STARHALL_EMULATOR_ROOT="${root}")
    endif()
  endif()
  add_dependencies(starhall_cli_tests starhall)
endif()

# Every screen of every game in both languages, its texts measured with the
# window's fonts; and a monkey per game in English.
star_test(every_screen_language_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/every_screen_language_test.cpp
  LIBS star_game_screens star_sdl star_testing)
