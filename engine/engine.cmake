# The engine proper: node tree, actions, timers, input, stage, widgets, layouts,
# particles, audio facade. Backends live under backend/.
file(GLOB engine_sources ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
list(REMOVE_ITEM engine_sources
  ${CMAKE_CURRENT_SOURCE_DIR}/log.cpp ${CMAKE_CURRENT_SOURCE_DIR}/files.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/clock.cpp ${CMAKE_CURRENT_SOURCE_DIR}/settings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/lifecycle.cpp ${CMAKE_CURRENT_SOURCE_DIR}/text_catalog.cpp)
add_library(star_engine STATIC ${engine_sources})
# Layouts and particle files are JSON, read with Debian's nlohmann-json3-dev.
find_package(nlohmann_json 3 REQUIRED)
target_link_libraries(star_engine PUBLIC star_core nlohmann_json::nlohmann_json)

# The Java VM side of the Java bridge, when a JDK is found (star_jni).
include(${CMAKE_CURRENT_SOURCE_DIR}/backend/jni/jni.cmake)

# Test and benchmark binaries read the checkout's assets unless told otherwise.
add_library(star_source_assets OBJECT ${CMAKE_CURRENT_SOURCE_DIR}/testing/source_assets.cpp)
target_compile_definitions(star_source_assets PRIVATE STAR_SOURCE_ASSET_DIR="${STAR_ASSET_DIR}")

# The headless harness the tests of every layer use.
if(STAR_TESTS)
  add_library(star_testing STATIC ${CMAKE_CURRENT_SOURCE_DIR}/testing/harness.cpp)
  target_link_libraries(star_testing PUBLIC star_engine)
endif()
add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/backend/sdl)
