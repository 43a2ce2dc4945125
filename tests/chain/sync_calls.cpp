// Calls each flush the sync counter watches once, on a file of the current
// folder: the test's proof that the counter sees them.
#include <fcntl.h>
#include <unistd.h>

int main() {
  const int fd = ::open("flushed.dat", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return 1;
  const bool ok = ::fsync(fd) == 0 && ::fdatasync(fd) == 0 && ::syncfs(fd) == 0;
  ::sync();
  ::close(fd);
  return ok ? 0 : 1;
}
