# Ten minutes of the main block game, played headless in virtual time.
if(TARGET mallow_game)
  add_executable(mallow_game_bench ${CMAKE_CURRENT_SOURCE_DIR}/mallow_game_bench.cpp)
  target_link_libraries(mallow_game_bench PRIVATE mallow_game benchmark::benchmark_main)
endif()
