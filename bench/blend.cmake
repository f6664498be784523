# The software drawing's blending kernels, portable and SSE2, on rows of pixels.
if(TARGET star_sdl)
  add_executable(blend_bench ${CMAKE_CURRENT_SOURCE_DIR}/blend_bench.cpp)
  target_link_libraries(blend_bench PRIVATE star_sdl benchmark::benchmark_main)
endif()
