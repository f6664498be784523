# cmake -DFROM=dir -DTO=dir -P sync_assets.cmake: makes TO a copy of FROM,
# copying only files that changed and removing those FROM no longer has, so
# the build tree's assets follow the checkout's cheaply.
file(GLOB_RECURSE wanted RELATIVE ${FROM} ${FROM}/*)
file(GLOB_RECURSE present RELATIVE ${TO} ${TO}/*)
foreach(f ${wanted})
  get_filename_component(dir ${TO}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${FROM}/${f} ${TO}/${f} ONLY_IF_DIFFERENT)
endforeach()
foreach(f ${present})
  if(NOT EXISTS ${FROM}/${f})
    file(REMOVE ${TO}/${f})
  endif()
endforeach()
