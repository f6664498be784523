# Screenshot tests: the software renderer without a display, checked by reading pixels back.
star_test(sdl_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/screen_fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/render_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/premultiplied_image_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/direct_draw_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/frame_check_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/input_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/renderer_choice_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/phone_lifecycle_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/asset_files_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lost_display_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mixer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_file_check_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sound_output_test.cpp
  LIBS star_sdl star_testing)
