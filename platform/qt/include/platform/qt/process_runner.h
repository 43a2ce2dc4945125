#pragma once
// The front end's way of running another program: start it by bare name from
// the program folder (never through a shell), then poll its exit code while
// the window goes on processing its messages, so it keeps repainting.
#include <string>
#include <vector>

namespace platform::qt {

// The exit code reported while a program still runs.
inline constexpr int kStillActive = 259;

struct ProcessStatus {
  bool running = false;
  bool crashed = false;  // ended by a signal, or its state could not be read
  int code = 0;          // exit code once it has ended by itself
  int exit_code() const { return running ? kStillActive : code; }
};

class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Starts the program; a handle (0 or above), or -1 with the reason in
  // `error` when it cannot be started.
  virtual int Start(const std::string& bare_name, const std::vector<std::string>& args, std::string& error) = 0;
  // Its state now; an ended program keeps answering the same.
  virtual ProcessStatus Poll(int handle) = 0;
};

// Processes of the program folder (services().program_folder). A name given
// with the Windows extension ".exe" that is not found is looked up without
// it, so "GRULEN.EXE" starts the program file "GRULEN".
class PosixProcessRunner : public ProcessRunner {
 public:
  ~PosixProcessRunner() override;
  int Start(const std::string& bare_name, const std::vector<std::string>& args, std::string& error) override;
  ProcessStatus Poll(int handle) override;

 private:
  struct Child {
    int pid;
    bool ended = false;
    ProcessStatus status;
  };
  std::vector<Child> children_;
};

// Lets the user interface process its pending messages once.
void DoEvents();

struct RunOutcome {
  bool started = false;
  bool crashed = false;
  int exit_code = -1;  // when it ended by itself
  std::string error;   // why it did not start or did not end normally
  // Only a program that started and ended by itself with 0 succeeded.
  bool succeeded() const { return started && !crashed && exit_code == 0; }
};

// Starts `bare_name` with the runner of services() and waits for its end,
// processing the window messages between polls.
RunOutcome RunAndWait(const std::string& bare_name, const std::vector<std::string>& args = {});
RunOutcome RunAndWait(ProcessRunner& runner, const std::string& bare_name, const std::vector<std::string>& args = {});

}  // namespace platform::qt
