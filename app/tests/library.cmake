# libstarhall.so as its loaders see it.
if(NOT STAR_TESTS OR NOT TARGET starhall_library)
  return()
endif()

# Its dynamic symbol table holds the Java surface and the command-line entry,
# nothing else (a build without JNI headers has the entry only).
set(expected_exports SDL_main)
if(TARGET star_jni)
  list(APPEND expected_exports JNI_OnLoad
    Java_com_brontel_util_JNIHelper_exitGame Java_com_brontel_util_JNIHelper_setUserInfo
    Java_com_brontel_util_JNIHelper_setEntries Java_com_brontel_util_JNIHelper_onNetworkStateChanged
    Java_com_brontel_util_JNIHelper_onVideoComplete Java_com_brontel_util_JNIHelper_showNotice)
endif()
string(REPLACE ";" "," expected_exports "${expected_exports}")
add_test(NAME NativeLibrary.ExportsTheJavaSurfaceAndNothingElse
  COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:starhall_library>
          -DEXPECTED=${expected_exports} -P ${CMAKE_CURRENT_LIST_DIR}/check_exports.cmake)

# The starhall program over the library: a monkey seed replays byte for byte.
add_test(NAME starhall_monkey_replays
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/monkey_replay_test.sh $<TARGET_FILE:starhall> ${CMAKE_CROSSCOMPILING_EMULATOR})

# A Java VM started by the test stands in for the phone: the host's classes
# load the built library with System.load, and the game runs inside it.
# It links no part of the game (star_test would add the asset set-up), so
# the game it reaches is the one in the loaded library; it plays the hub.
if(host_jni_test AND "mallow" IN_LIST STAR_DIRS)
  add_executable(native_library_test ${CMAKE_CURRENT_LIST_DIR}/native_library_test.cpp)
  target_link_libraries(native_library_test PRIVATE ${JAVA_JVM_LIBRARY} ${CMAKE_DL_LIBS}
    GTest::gtest GTest::gtest_main Threads::Threads)
  target_include_directories(native_library_test PRIVATE ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
  add_dependencies(native_library_test host_test_classes starhall_library starhall_assets)
  target_compile_definitions(native_library_test PRIVATE STAR_HOST_TEST_CLASSES="${class_dir}"
    STAR_NATIVE_LIBRARY="$<TARGET_FILE:starhall_library>")
  gtest_discover_tests(native_library_test DISCOVERY_TIMEOUT 60)
endif()

# The phone's way in: a Java VM whose own class path holds nothing of the host,
# the host's classes and the tests' activity stand-in loaded through a class
# loader of their own as an app's are, the game started on a Java thread with
# its touches, back key and lifecycle as SDL events (this test binds what SDL's
# Java glue binds on a phone), and the game's own thread calling the host.
if(host_jni_test AND "mallow" IN_LIST STAR_DIRS)
  # SDL itself, the same shared library the game's uses: the glue's events go into its queue.
  pkg_check_modules(GLUE_SDL2 REQUIRED IMPORTED_TARGET sdl2)
  add_executable(phone_host_test ${CMAKE_CURRENT_LIST_DIR}/phone_host_test.cpp)
  target_link_libraries(phone_host_test PRIVATE ${JAVA_JVM_LIBRARY} ${CMAKE_DL_LIBS} PkgConfig::GLUE_SDL2
    GTest::gtest GTest::gtest_main Threads::Threads)
  target_include_directories(phone_host_test PRIVATE ${JAVA_INCLUDE_PATH} ${JAVA_INCLUDE_PATH2})
  add_dependencies(phone_host_test host_test_classes starhall_library starhall_assets)
  target_compile_definitions(phone_host_test PRIVATE STAR_HOST_CLASS_DIR="${STAR_HOST_CLASS_DIR}"
    STAR_HOST_TEST_CLASS_DIR="${test_class_dir}" STAR_NATIVE_LIBRARY="$<TARGET_FILE:starhall_library>")
  gtest_discover_tests(phone_host_test DISCOVERY_TIMEOUT 60)
endif()
