# The Java host's classes (com.brontel.AppHandler, AdManager, util.JNIHelper)
# as a phone app compiles them, built by javac whenever a JDK is found. Their
# sources name no platform API, so the same files are checked here and go
# into the phone's app (docs/phone.md). STAR_HOST_CLASS_DIR is where they go.
find_package(Java COMPONENTS Development)
set(STAR_HOST_CLASS_DIR "")
if(Java_JAVAC_EXECUTABLE)
  set(host_java_dir ${CMAKE_CURRENT_LIST_DIR})
  set(host_java_sources
    ${host_java_dir}/com/brontel/AppHandler.java
    ${host_java_dir}/com/brontel/AdManager.java
    ${host_java_dir}/com/brontel/util/JNIHelper.java)
  set(STAR_HOST_CLASS_DIR ${CMAKE_CURRENT_BINARY_DIR}/host_classes)
  set(host_class_files)
  foreach(source ${host_java_sources})
    file(RELATIVE_PATH relative ${host_java_dir} ${source})
    string(REGEX REPLACE "\\.java$" ".class" relative ${relative})
    list(APPEND host_class_files ${STAR_HOST_CLASS_DIR}/${relative})
  endforeach()
  # Java 8 bytecode: what the phone's build tools take in.
  add_custom_command(OUTPUT ${host_class_files}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${STAR_HOST_CLASS_DIR}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -Xlint:all -Werror --release 8
            -d ${STAR_HOST_CLASS_DIR} ${host_java_sources}
    DEPENDS ${host_java_sources}
    COMMENT "Compiling the Java host")
  add_custom_target(host_classes ALL DEPENDS ${host_class_files})
else()
  message(STATUS "No javac: the Java host's classes are not built")
endif()
