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
  # The main hall is the first scene. The games' directories are configured
  # after app/, so the hall is looked for once the whole tree is read.
  function(starhall_link_hall)
    if(TARGET mallow_hall)
      target_link_libraries(starhall PRIVATE mallow_hall)
      target_compile_definitions(starhall PRIVATE STAR_HAVE_MALLOW_HALL=1)
    endif()
  endfunction()
  cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL starhall_link_hall)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/tests/shell.cmake)
