#include "platform/qt/process_runner.h"

#include <sys/wait.h>

#include <QCoreApplication>
#include <QThread>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/process.h"
#include "platform/qt/services.h"

namespace platform::qt {

namespace {

bool ends_with_exe(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ext = name.substr(name.size() - 4);
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".exe";
}

}  // namespace

void DoEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

PosixProcessRunner::~PosixProcessRunner() = default;

int PosixProcessRunner::Start(const std::string& bare_name, const std::vector<std::string>& args, std::string& error) {
  if (!platform::is_bare_program_name(bare_name)) {
    error = "not a bare program name: " + bare_name;
    return -1;
  }
  const std::filesystem::path folder = services().program_folder;
  std::filesystem::path exe = folder / bare_name;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(exe, ec) && ends_with_exe(bare_name))
    exe = folder / bare_name.substr(0, bare_name.size() - 4);
  if (!std::filesystem::is_regular_file(exe, ec)) {
    error = bare_name + ": no such program in " + folder.string();
    return -1;
  }
  const int pid = platform::spawn_program(exe, args, error);
  if (pid < 0) return -1;
  children_.push_back(Child{pid, false, {}});
  return static_cast<int>(children_.size()) - 1;
}

ProcessStatus PosixProcessRunner::Poll(int handle) {
  if (handle < 0 || handle >= static_cast<int>(children_.size())) {
    ProcessStatus s;
    s.crashed = true;
    return s;
  }
  Child& child = children_[handle];
  if (child.ended) return child.status;
  int status = 0;
  pid_t r;
  do {
    r = waitpid(child.pid, &status, WNOHANG);
  } while (r < 0 && errno == EINTR);
  ProcessStatus s;
  if (r == 0) {
    s.running = true;
    return s;
  }
  if (r < 0) {
    s.crashed = true;
  } else if (WIFEXITED(status)) {
    s.code = WEXITSTATUS(status);
  } else {
    s.crashed = true;
    s.code = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
  }
  child.ended = true;
  child.status = s;
  return s;
}

RunOutcome RunAndWait(ProcessRunner& runner, const std::string& bare_name, const std::vector<std::string>& args) {
  RunOutcome out;
  const int handle = runner.Start(bare_name, args, out.error);
  DoEvents();
  if (handle < 0) return out;
  out.started = true;
  for (;;) {
    ProcessStatus s = runner.Poll(handle);
    DoEvents();
    if (s.running) {
      // A short pause keeps the wait from taking a whole processor.
      QThread::msleep(2);
      continue;
    }
    if (s.crashed) {
      out.crashed = true;
      out.error = bare_name + " did not end normally";
    } else {
      out.exit_code = s.code;
    }
    return out;
  }
}

RunOutcome RunAndWait(const std::string& bare_name, const std::vector<std::string>& args) {
  return RunAndWait(*services().processes, bare_name, args);
}

}  // namespace platform::qt
