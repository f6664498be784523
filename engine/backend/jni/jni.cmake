# The Java VM backend of the Java bridge, built whenever a JDK is found (its
# headers and libjvm); without one the game runs with the desktop host.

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

find_package(JNI COMPONENTS JVM)
if(JNI_FOUND)
  add_library(star_jni STATIC
    ${CMAKE_CURRENT_LIST_DIR}/jni_java_bridge.cpp
    ${CMAKE_CURRENT_LIST_DIR}/java_vm.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modified_utf8.cpp)
  # The VM is loaded at run time (java_vm.cpp), never linked.
  target_include_directories(star_jni PUBLIC ${JNI_INCLUDE_DIRS})
  target_link_libraries(star_jni PUBLIC star_engine ${CMAKE_DL_LIBS})
  set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/java_vm.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    STAR_BUILD_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")
endif()
