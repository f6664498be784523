#pragma once
// Faults a test puts in the way of real files: a full disk, too few file
// handles, permissions that count even for root. Each is undone when the test
// is done with it.
#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

namespace testing_faults {

// Lowers a resource's soft limit; the function returned puts it back.
inline std::function<void()> lowerUntilUndone(int resource, rlim_t soft) {
  rlimit old{};
  getrlimit(resource, &old);
  rlimit lowered = old;
  lowered.rlim_cur = soft;
  setrlimit(resource, &lowered);
  return [resource, old] { setrlimit(resource, &old); };
}

// A full disk as the store meets it: files cannot grow past `bytes`, and growing
// them fails with an error instead of a signal.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes)
      : old_(signal(SIGXFSZ, SIG_IGN)), undo_(lowerUntilUndone(RLIMIT_FSIZE, bytes)) {}
  ~FullDisk() {
    undo_();
    signal(SIGXFSZ, old_);
  }

 private:
  sighandler_t old_;
  std::function<void()> undo_;
};

// The lowest free descriptor: with the limit set to it, no file can be opened.
inline rlim_t firstFreeDescriptor() {
  int fd = dup(0);
  close(fd);
  return static_cast<rlim_t>(fd);
}

inline constexpr const char* kNoPermissions =
    "running as root, and this thread cannot give up the capabilities that pass file "
    "permissions; skipped:";

// Makes file permissions count while it lives. Root passes them by its
// capabilities, which this thread gives up and takes back (they are per thread).
class ObeyPermissions {
 public:
  ObeyPermissions() {
    if (geteuid() != 0) {
      works_ = true;
      return;
    }
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      lowered[cap / 32].effective &= ~(1u << (cap % 32));
    }
    if (syscall(SYS_capset, &header_, lowered) != 0) return;
    dropped_ = true;
    // Proof that it took: a file of mode 000 cannot be opened.
    char probe[] = "/tmp/obey_permissions.XXXXXX";
    int made = mkstemp(probe);
    if (made < 0) return;
    ::close(made);
    chmod(probe, 0);
    int fd = ::open(probe, O_RDONLY);
    works_ = fd < 0;
    if (fd >= 0) ::close(fd);
    unlink(probe);
  }
  ~ObeyPermissions() {
    if (dropped_) syscall(SYS_capset, &header_, saved_);
  }
  bool works() const { return works_; }

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false, works_ = false;
};

}  // namespace testing_faults
