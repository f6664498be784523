#pragma once
// Death tests in the "threadsafe" style start their test binary again. A
// cross build's tests run under qemu-user, and unless the kernel knows qemu
// for the binary's processor (a binfmt_misc entry), it cannot start the
// binary: such a test then skips and says why.
#include <gtest/gtest.h>
#include <unistd.h>

namespace testing_support {

inline bool canRerunSelf() {
#if defined(STAR_TESTS_UNDER_EMULATOR)
  return ::access("/proc/sys/fs/binfmt_misc/" STAR_TESTS_UNDER_EMULATOR, F_OK) == 0;
#else
  return true;
#endif
}

}  // namespace testing_support

#define STAR_SKIP_UNLESS_SELF_RERUNS()                                                       \
  if (!testing_support::canRerunSelf())                                                      \
  GTEST_SKIP() << "this test starts its own binary again, which the emulator cannot do here " \
                  "(register qemu-user with binfmt_misc to run it)"
