# The host bridge: generic calls, named calls, desktop host, host choice, callbacks.
star_test(host_test
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/host_call_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/java_bridge_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/desktop_host_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/host_select_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/host_callback_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/modified_utf8_test.cpp
    # Needs no Java VM, so it is tested here even where no JDK was found.
    ${CMAKE_SOURCE_DIR}/engine/backend/jni/modified_utf8.cpp
  LIBS star_host)
if(TARGET host_test)
  target_compile_definitions(host_test PRIVATE
    STAR_GAME_VERSION="${STAR_GAME_VERSION}" STAR_GAME_VERSION_CODE=${STAR_GAME_VERSION_CODE})
endif()

# The same calls against a real Java VM and test host classes compiled here.
# A Java VM and the sanitizers do not mix, so this test exists only in builds
# without them (configure a second build with -DSTAR_SANITIZE=OFF to run it).
option(STAR_JNI_TESTS "Build the host bridge test that runs a Java VM (needs a JDK)" ON)
set(host_jni_test OFF)
# A cross build has no VM of the target to run them with.
if(STAR_TESTS AND STAR_JNI_TESTS AND TARGET star_jni AND JAVA_JVM_LIBRARY AND NOT STAR_SANITIZE
   AND NOT CMAKE_CROSSCOMPILING)
  find_package(Java COMPONENTS Development)  # javac, from the JDK the JNI backend uses
  set(host_jni_test ${Java_FOUND})
endif()
if(host_jni_test AND NOT STAR_HOST_CLASS_DIR)
  set(host_jni_test OFF)
endif()
if(host_jni_test)
  # The tests' device, advertising and activity stand-in, compiled against
  # the host's real classes; a test VM has both directories on its class path.
  set(java_dir ${CMAKE_CURRENT_LIST_DIR}/java)
  set(java_sources
    ${java_dir}/bridgetest/CallLog.java
    ${java_dir}/bridgetest/Probe.java
    ${java_dir}/bridgetest/TestHost.java
    ${java_dir}/bridgetest/ActivityStandIn.java)
  set(test_class_dir ${CMAKE_CURRENT_BINARY_DIR}/host_test_classes)
  set(class_dir "${test_class_dir}:${STAR_HOST_CLASS_DIR}")
  star_java_classes(host_test_classes ${java_dir} ${test_class_dir} FLAGS -cp ${STAR_HOST_CLASS_DIR}
    DEPENDS host_classes SOURCES ${java_sources})

  star_test(host_jni_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/host_jni_test.cpp ${CMAKE_CURRENT_LIST_DIR}/jni_local_refs.cpp
    LIBS star_host ${JAVA_JVM_LIBRARY} ${CMAKE_DL_LIBS})
  # The host classes load libstarhall.so for the game's callbacks.
  add_dependencies(host_jni_test host_test_classes starhall_library)
  target_compile_definitions(host_jni_test PRIVATE STAR_HOST_TEST_CLASSES="${class_dir}"
    STAR_NATIVE_LIBRARY="$<TARGET_FILE:starhall_library>")
endif()
