# The pop-star game: one tap on a full board, and ten minutes of the endless game headless.
if(TARGET popstar_game)
  add_executable(popstar_game_bench ${CMAKE_CURRENT_SOURCE_DIR}/star_game_bench.cpp)
  target_link_libraries(popstar_game_bench PRIVATE popstar_game benchmark::benchmark_main)
endif()
