#pragma once
// Starting another program of the system. Programs are found in the folder
// of the running executable (the program folder), by bare name, never
// through PATH or a shell, so nothing in the environment can redirect them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Folder of the running executable.
std::filesystem::path program_folder();

struct ChildResult {
  bool started = false;  // the program could be started
  bool exited = false;   // it ended by itself (not by a signal)
  int exit_code = -1;    // its exit code when exited
  std::string error;     // why it did not start or did not end normally
  bool ok() const { return started && exited; }
};

// Starts program `name` (a bare file name, no folder part) from the program
// folder with the given arguments, in the current folder, and waits for it.
ChildResult run_program(std::string_view name, const std::vector<std::string>& args = {});

// The same for a program given by its full path.
ChildResult run_program_at(const std::filesystem::path& exe, const std::vector<std::string>& args);

// True when `name` names a file of the program folder itself: not empty, no
// folder part, not "." or "..".
bool is_bare_program_name(std::string_view name);

// Starts `exe` with the given arguments without waiting: its process id, or
// -1 with the reason in `error` when it cannot be started.
int spawn_program(const std::filesystem::path& exe, const std::vector<std::string>& args, std::string& error);

}  // namespace platform
