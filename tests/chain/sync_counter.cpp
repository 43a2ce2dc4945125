// Preloaded into the programs a test runs (LD_PRELOAD): every call of fsync,
// fdatasync, syncfs and sync is written, by name, as one line to the file
// that VKS_SYNC_LOG names, and still reaches the system. Each process that
// loads the counter first writes "start", so a test can tell that the
// counter was in place.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

void note(const char* what) {
  const char* log = std::getenv("VKS_SYNC_LOG");
  if (log == nullptr) return;
  const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char line[32];
  const std::size_t n = std::strlen(what);
  std::memcpy(line, what, n);
  line[n] = '\n';
  // One write of a whole line: processes that run at once never mix lines.
  [[maybe_unused]] const ssize_t w = ::write(fd, line, n + 1);
  ::close(fd);
}

__attribute__((constructor)) void started() { note("start"); }

}  // namespace

extern "C" {

int fsync(int fd) {
  note("fsync");
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

int fdatasync(int fd) {
  note("fdatasync");
  return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

int syncfs(int fd) {
  note("syncfs");
  return static_cast<int>(::syscall(SYS_syncfs, fd));
}

void sync() {
  note("sync");
  ::syscall(SYS_sync);
}

}  // extern "C"
