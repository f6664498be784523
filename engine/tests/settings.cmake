star_test(settings_tests
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/settings_test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/settings_faults_test.cpp
  LIBS star_core)
