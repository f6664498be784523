# The falling-blocks board: one fall step and a lock that removes four rows.
if(TARGET elsfk_game)
  add_executable(elsfk_board_bench ${CMAKE_CURRENT_SOURCE_DIR}/elsfk_board_bench.cpp)
  target_link_libraries(elsfk_board_bench PRIVATE elsfk_game benchmark::benchmark_main)
endif()
