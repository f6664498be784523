star_test(engine_tests
  SOURCES
    ${CMAKE_CURRENT_SOURCE_DIR}/tree_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/time_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/idle_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/input_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/stage_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/widgets_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/layout_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/bad_assets_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/script_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/teardown_test.cpp
  LIBS star_testing)
