# One drag step of the line-connect game on a 9 x 9 board.
if(TARGET flow_game)
  add_executable(flow_drag_bench ${CMAKE_CURRENT_SOURCE_DIR}/flow_drag_bench.cpp)
  target_link_libraries(flow_drag_bench PRIVATE flow_game benchmark::benchmark_main)
endif()
