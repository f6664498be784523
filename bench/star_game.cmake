# The pop-star game: one tap on a full board, and ten minutes of the endless game headless.
if(TARGET star_game)
  add_executable(star_game_bench ${CMAKE_CURRENT_SOURCE_DIR}/star_game_bench.cpp)
  target_link_libraries(star_game_bench PRIVATE star_game benchmark::benchmark_main)
endif()
