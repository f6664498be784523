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

# The phone's drawing path (SDL's GLES2 renderer on Mesa) against the software
# path, in a window of a virtual X display of its own (xvfb-run -a), each case
# in a process of its own (one loads GL, another checks that GL goes again).
# xvfb-run starts the test binary itself: a cross build's runs under the emulator.
find_program(STAR_XVFB_RUN xvfb-run)
if(STAR_TESTS AND TARGET star_sdl AND TARGET star_game_screens)
  add_executable(gpu_frame_tests ${CMAKE_CURRENT_LIST_DIR}/gpu_frames_test.cpp)
  target_link_libraries(gpu_frame_tests PRIVATE star_game_screens star_sdl star_testing star_source_assets
    GTest::gtest GTest::gtest_main Threads::Threads)
  if(STAR_XVFB_RUN)
    foreach(case EachFirstScreenAndAFrameAfterATouchComeOutAsTheSoftwarePathDrawsThem
                 AStillScreenSleepsAndAMovingOneRunsAtTheFrameRate LeavingGlForTheSoftwareRendererEndsItsThreads)
      add_test(NAME GpuFrames.${case}
        COMMAND ${STAR_XVFB_RUN} -a -s "-screen 0 1280x1024x24" ${CMAKE_CROSSCOMPILING_EMULATOR}
                $<TARGET_FILE:gpu_frame_tests> --gtest_filter=GpuFrames.${case})
      # Mesa, once loaded, leaves allocations behind in code it has unloaded,
      # where no suppression can name it: leaks are not looked for here (every
      # other error of the sanitizers still is).
      set_tests_properties(GpuFrames.${case} PROPERTIES
        ENVIRONMENT "STAR_ASSET_DIR=${STAR_ASSET_DIR};ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"
        FAIL_REGULAR_EXPRESSION "SKIPPED")
    endforeach()
  else()
    message(STATUS "No xvfb-run: the GLES2 comparison is not run")
  endif()
endif()
