# The Java VM backend of the Java bridge, built whenever the JNI headers are
# found. It links no VM: a phone host hands its VM over when it loads
# libstarhall.so, and the desktop loads libjvm only when it starts a VM
# (java_vm.cpp). Without the headers the game runs with the desktop host.

# Debian keeps its JDKs under versioned names the module does not search; the
# javac on PATH tells which one is installed. JAVA_HOME, when given, wins.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(STAR_JAVAC_ON_PATH javac)
  if(STAR_JAVAC_ON_PATH)
    file(REAL_PATH ${STAR_JAVAC_ON_PATH} javac_path)
    get_filename_component(jdk_bin ${javac_path} DIRECTORY)
    get_filename_component(JAVA_HOME ${jdk_bin} DIRECTORY)
  endif()
endif()

set(star_jni_includes)
set(star_build_jvm)
if(CMAKE_CROSSCOMPILING)
  # The build machine's JDK has the right headers (they hold no machine code
  # and are the same for every Linux processor); its libjvm is for another
  # processor, so none is named: the target's VM is the host's, or the one a
  # run finds through JAVA_HOME.
  find_path(STAR_JNI_H jni.h HINTS ${JAVA_HOME}/include ENV JAVA_HOME PATH_SUFFIXES include)
  if(STAR_JNI_H AND EXISTS ${STAR_JNI_H}/linux/jni_md.h)
    set(star_jni_includes ${STAR_JNI_H} ${STAR_JNI_H}/linux)
  endif()
else()
  find_package(JNI COMPONENTS JVM)
  if(JNI_FOUND)
    set(star_jni_includes ${JNI_INCLUDE_DIRS})
    set(star_build_jvm ${JAVA_JVM_LIBRARY})
  endif()
endif()

if(star_jni_includes)
  add_library(star_jni STATIC
    ${CMAKE_CURRENT_LIST_DIR}/jni_java_bridge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/java_vm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modified_utf8.cpp)
  target_include_directories(star_jni PUBLIC ${star_jni_includes})
  target_link_libraries(star_jni PUBLIC star_engine ${CMAKE_DL_LIBS})
  if(star_build_jvm)
    set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/java_vm.cpp APPEND PROPERTY COMPILE_DEFINITIONS
      STAR_BUILD_JVM_LIBRARY="${star_build_jvm}")
  endif()
else()
  message(STATUS "No JNI headers: libstarhall.so is built without its Java surface")
endif()
