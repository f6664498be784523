# The pop-star level end with 98 stars left: its bursts, stepped and drawn as the window draws them.
if(TARGET popstar_game AND TARGET star_sdl)
  add_executable(burst_bench ${CMAKE_CURRENT_SOURCE_DIR}/burst_bench.cpp)
  target_link_libraries(burst_bench PRIVATE popstar_game star_sdl benchmark::benchmark_main)
endif()
