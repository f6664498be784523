# Entering a digit on a 9 x 9 sudoku board: conflict check, redraw and save.
if(TARGET sudu_game)
  add_executable(sudu_game_bench ${CMAKE_CURRENT_SOURCE_DIR}/sudu_game_bench.cpp)
  target_link_libraries(sudu_game_bench PRIVATE sudu_game benchmark::benchmark_main)
endif()
