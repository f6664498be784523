star_test(settings_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/settings_test.cpp LIBS star_core)
