# The application shell: GameApp, the layout helpers, the demo scene, and the
# starhall binary (the one place that knows every game).
add_library(star_app STATIC
  ${CMAKE_CURRENT_LIST_DIR}/game_app.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui_utils.cpp
  ${CMAKE_CURRENT_LIST_DIR}/demo_scene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options.cpp
  ${CMAKE_CURRENT_LIST_DIR}/language_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/asset_root.cpp
  ${CMAKE_CURRENT_LIST_DIR}/progress_place.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screens.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stored_number.cpp
  ${CMAKE_CURRENT_LIST_DIR}/gold_coin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/count_badge.cpp)
target_link_libraries(star_app PUBLIC star_engine star_host)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/options.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  STAR_VERSION="${PROJECT_VERSION}")

# registerGameScreens(): the one place besides main that knows every game. The
# games' directories are configured after app/, so each is looked for once the
# whole tree is read; every game library found then goes in. A build without a
# game leaves its hub button inert. The program and the tests that need the hub
# next to their own game link this.
add_library(star_game_screens STATIC ${CMAKE_CURRENT_LIST_DIR}/game_screens.cpp)
target_link_libraries(star_game_screens PUBLIC star_app)
function(star_link_games)
  foreach(pair mallow_hall:MALLOW mallow_game:MALLOW_GAME popstar_game:POPSTAR sudu_game:SUDU
               elsfk_game:ELSFK flow_game:FLOW)
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 lib)
    list(GET pair 1 flag)
    if(TARGET ${lib})
      target_link_libraries(star_game_screens PUBLIC ${lib})
      target_compile_definitions(star_game_screens PRIVATE STAR_HAVE_${flag}=1)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL star_link_games)

if(TARGET star_sdl)
  # libstarhall.so: the whole native core (engine, backends, host bridge,
  # shell, games) as the library a phone host loads. Everything in it is
  # hidden but the JNI surface and the one entry SDL_main; starhall is a thin
  # executable over it, next to it in the build tree. The tests link the
  # static libraries instead.
  add_library(starhall_library SHARED ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
  set_target_properties(starhall_library PROPERTIES OUTPUT_NAME starhall)
  target_link_libraries(starhall_library PRIVATE star_app star_sdl star_game_screens)
  if(TARGET star_jni)
    target_sources(starhall_library PRIVATE ${CMAKE_CURRENT_LIST_DIR}/jni_exports.cpp)
  endif()
  # Nothing the library leaves undefined is looked for in whoever loads it,
  # and the export list has the last word on what is seen from outside.
  set(exports ${CMAKE_CURRENT_LIST_DIR}/libstarhall.exports)
  target_link_options(starhall_library PRIVATE -Wl,--no-undefined -Wl,--version-script=${exports})
  set_target_properties(starhall_library PROPERTIES LINK_DEPENDS ${exports})

  add_executable(starhall ${CMAKE_CURRENT_LIST_DIR}/executable.cpp)
  target_link_libraries(starhall PRIVATE starhall_library)

endif()

include(${CMAKE_CURRENT_LIST_DIR}/tests/shell.cmake)

# starhall finds its assets relative to itself: installed under the prefix's
# share/starhall, or in the build tree's copy, kept in step with the checkout.
file(RELATIVE_PATH star_installed_assets ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/starhall)
file(RELATIVE_PATH star_build_tree_assets ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_BINARY_DIR}/assets)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/asset_root.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  STAR_INSTALLED_ASSETS="${star_installed_assets}" STAR_BUILD_TREE_ASSETS="${star_build_tree_assets}")
add_custom_target(starhall_assets ALL
  COMMAND ${CMAKE_COMMAND} -DFROM=${STAR_ASSET_DIR} -DTO=${CMAKE_BINARY_DIR}/assets
    -P ${CMAKE_CURRENT_LIST_DIR}/sync_assets.cmake
  COMMENT "Copying the assets into the build tree")
if(TARGET starhall)
  add_dependencies(starhall starhall_assets)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/tests/library.cmake)
