# The Java host's classes (com.brontel.AppHandler, AdManager, util.JNIHelper)
# as a phone app compiles them, built by javac whenever a JDK is found. Their
# sources name no platform API, so the same files are checked here and go
# into the phone's app (docs/phone.md). STAR_HOST_CLASS_DIR is where they go.
find_package(Java COMPONENTS Development)

# star_java_classes(TARGET SOURCE_ROOT OUT_DIR [ALL] [FLAGS ...] [DEPENDS ...] SOURCES ...):
# the sources under SOURCE_ROOT compiled by javac into OUT_DIR, afresh each
# time, so no class of an older tree is left there to shadow a newer one;
# ALL: in the normal build.
function(star_java_classes target root out)
  cmake_parse_arguments(J "ALL" "" "FLAGS;DEPENDS;SOURCES" ${ARGN})
  set(all)
  if(J_ALL)
    set(all ALL)
  endif()
  set(class_files)
  foreach(source ${J_SOURCES})
    file(RELATIVE_PATH relative ${root} ${source})
    string(REGEX REPLACE "\\.java$" ".class" relative ${relative})
    list(APPEND class_files ${out}/${relative})
  endforeach()
  add_custom_command(OUTPUT ${class_files}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${out}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -Xlint:all -Werror ${J_FLAGS} -d ${out} ${J_SOURCES}
    DEPENDS ${J_SOURCES} ${J_DEPENDS}
    COMMENT "Compiling ${target}")
  add_custom_target(${target} ${all} DEPENDS ${class_files})
endfunction()

set(STAR_HOST_CLASS_DIR "")
if(Java_JAVAC_EXECUTABLE)
  set(STAR_HOST_CLASS_DIR ${CMAKE_CURRENT_BINARY_DIR}/host_classes)
  # Java 8 bytecode: what the phone's build tools take in.
  star_java_classes(host_classes ${CMAKE_CURRENT_LIST_DIR} ${STAR_HOST_CLASS_DIR} ALL FLAGS --release 8 SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/com/brontel/AppHandler.java
    ${CMAKE_CURRENT_LIST_DIR}/com/brontel/AdManager.java
    ${CMAKE_CURRENT_LIST_DIR}/com/brontel/util/JNIHelper.java)
else()
  message(STATUS "No javac: the Java host's classes are not built")
endif()
