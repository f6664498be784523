star_test(core_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/core_files_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/clock_test.cpp
  LIBS star_core)
