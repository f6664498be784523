star_test(text_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/text_catalog_test.cpp LIBS star_core)
