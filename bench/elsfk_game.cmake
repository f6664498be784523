# Ten minutes of the falling-blocks classic game, played headless in virtual time.
if(TARGET elsfk_game)
  add_executable(elsfk_game_bench ${CMAKE_CURRENT_SOURCE_DIR}/elsfk_game_bench.cpp)
  target_link_libraries(elsfk_game_bench PRIVATE elsfk_game benchmark::benchmark_main)
endif()
