#pragma once
// Records every fsync of the test program: which file or folder was flushed
// and what a watched file held at that moment, so a test can tell whether
// new bytes reached the disk before their name and the name before the old
// copies were removed.
//
// The header defines fsync itself, which the program then calls instead of
// the C library's (the call still reaches the system). Include it in one
// source file of a test program only.
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <vector>

namespace vkstest {

struct SyncEvent {
  std::filesystem::path path;  // what the descriptor names
  bool folder = false;
  std::string bytes;           // the file's bytes when it is a file
  std::string note;            // what the recorder's probe said at that moment
};

class SyncRecorder {
 public:
  // `probe` runs at every flush and describes the state the test cares
  // about (for example the bytes of the target, or which files exist).
  explicit SyncRecorder(std::function<std::string()> probe) : probe_(std::move(probe)) { active() = this; }
  ~SyncRecorder() { active() = nullptr; }
  SyncRecorder(const SyncRecorder&) = delete;
  SyncRecorder& operator=(const SyncRecorder&) = delete;

  const std::vector<SyncEvent>& events() const { return events_; }

  static SyncRecorder*& active() {
    static SyncRecorder* recorder = nullptr;
    return recorder;
  }

  void record(int fd) {
    SyncEvent e;
    char link[PATH_MAX];
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
    if (n > 0) e.path = std::string(link, static_cast<std::size_t>(n));
    struct stat st {};
    if (::fstat(fd, &st) == 0) e.folder = S_ISDIR(st.st_mode);
    if (!e.folder && !e.path.empty()) {
      // The descriptor may be open for writing only: read the file by name.
      std::ifstream in(e.path, std::ios::binary);
      e.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (probe_) e.note = probe_();
    events_.push_back(std::move(e));
  }

 private:
  std::function<std::string()> probe_;
  std::vector<SyncEvent> events_;
};

}  // namespace vkstest

extern "C" int fsync(int fd) {
  if (vkstest::SyncRecorder* r = vkstest::SyncRecorder::active()) r->record(fd);
  return static_cast<int>(::syscall(SYS_fsync, fd));
}
