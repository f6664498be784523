# The desktop backend's drawing: one software-rendered frame of a busy scene, and a cold start.
if(TARGET star_sdl)
  add_executable(render_bench ${CMAKE_CURRENT_SOURCE_DIR}/render_bench.cpp)
  target_link_libraries(render_bench PRIVATE star_sdl benchmark::benchmark_main)
endif()
