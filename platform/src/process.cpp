#include "platform/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

std::filesystem::path program_folder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path();
  return exe.parent_path();
}

int spawn_program(const std::filesystem::path& exe, const std::vector<std::string>& args, std::string& error) {
  std::vector<std::string> argv_store;
  argv_store.push_back(exe.filename().string());
  argv_store.insert(argv_store.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_store) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  int rc = posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ);
  if (rc != 0) {
    error = exe.string() + ": " + std::strerror(rc);
    return -1;
  }
  return pid;
}

ChildResult run_program_at(const std::filesystem::path& exe, const std::vector<std::string>& args) {
  ChildResult r;
  pid_t pid = spawn_program(exe, args, r.error);
  if (pid < 0) return r;
  r.started = true;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      r.error = std::string("waitpid: ") + std::strerror(errno);
      return r;
    }
  }
  if (WIFEXITED(status)) {
    r.exited = true;
    r.exit_code = WEXITSTATUS(status);
    // posix_spawn reports a failed exec of the child as exit 127.
    if (r.exit_code == 127 && ::access(exe.c_str(), X_OK) != 0) {
      r.started = false;
      r.exited = false;
      r.error = exe.string() + ": cannot be executed";
    }
  } else if (WIFSIGNALED(status)) {
    r.error = exe.filename().string() + " ended by signal " + std::to_string(WTERMSIG(status));
  }
  return r;
}

bool is_bare_program_name(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
}

ChildResult run_program(std::string_view name, const std::vector<std::string>& args) {
  if (!is_bare_program_name(name)) {
    ChildResult r;
    r.error = "not a bare program name: " + std::string(name);
    return r;
  }
  return run_program_at(program_folder() / std::string(name), args);
}

}  // namespace platform
