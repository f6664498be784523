# The application shell: GameApp, the layout helpers, the demo scene, and the
# starhall binary (the one place that knows every game).
add_library(star_app STATIC
  ${CMAKE_CURRENT_LIST_DIR}/game_app.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_utils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options.cpp)
target_link_libraries(star_app PUBLIC star_engine star_host)

if(TARGET star_sdl)
  add_executable(starhall ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
  target_link_libraries(starhall PRIVATE star_app star_sdl)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/tests/shell.cmake)
