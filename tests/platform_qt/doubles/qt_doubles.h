#pragma once
// Doubles of the desktop services for tests. Each scripted double fails the
// running test (ADD_FAILURE) on a call it was not told to expect, and on
// expectations left unused when it is destroyed.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/process_runner.h"
#include "platform/qt/services.h"

namespace vkstest {

using platform::qt::BoxAnswer;
using platform::qt::BoxRequest;

// Message boxes answered from a script, in order.
class ScriptedBoxes : public platform::qt::MessageBoxes {
 public:
  ~ScriptedBoxes() override;
  // The next box must show exactly `text` (and `caption`, when given); it is
  // answered `answer`.
  ScriptedBoxes& Expect(const std::string& text, BoxAnswer answer, const std::string& caption = {});
  BoxAnswer Show(const BoxRequest& request) override;
  const std::vector<BoxRequest>& shown() const { return shown_; }

 private:
  struct Step {
    std::string text, caption;
    BoxAnswer answer;
  };
  std::deque<Step> script_;
  std::vector<BoxRequest> shown_;
};

// Services with only the message boxes scripted: a box a test did not
// expect fails it instead of waiting for a click.
inline platform::qt::Services BoxesOnly(ScriptedBoxes& boxes) {
  platform::qt::Services s;
  s.boxes = &boxes;
  return s;
}

// File dialogs answered from a script: a path, or nothing for Cancel.
class ScriptedFileDialogs : public platform::qt::FileDialogs {
 public:
  ~ScriptedFileDialogs() override;
  ScriptedFileDialogs& ExpectOpen(std::optional<std::filesystem::path> answer);
  ScriptedFileDialogs& ExpectSave(std::optional<std::filesystem::path> answer);
  std::optional<std::filesystem::path> ShowOpen(const platform::qt::FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ShowSave(const platform::qt::FileDialogRequest& request) override;
  const std::vector<platform::qt::FileDialogRequest>& requests() const { return requests_; }

 private:
  std::optional<std::filesystem::path> answer(bool save, const platform::qt::FileDialogRequest& request);
  std::deque<std::pair<bool, std::optional<std::filesystem::path>>> script_;
  std::vector<platform::qt::FileDialogRequest> requests_;
};

// Modal forms played by a script: the form named by its objectName gets the
// scripted action (which fills or answers it) instead of a modal loop.
class ScriptedForms : public platform::qt::ModalForms {
 public:
  ~ScriptedForms() override;
  ScriptedForms& Expect(const std::string& form_name, std::function<int(QWidget&)> action);
  int ShowModal(QWidget& form, QWidget* owner) override;
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  std::deque<std::pair<std::string, std::function<int(QWidget&)>>> script_;
  std::vector<std::string> shown_;
};

class MemorySettings : public platform::qt::SettingsStore {
 public:
  std::string GetSetting(const std::string& section, const std::string& key, const std::string& fallback) override;
  void SaveSetting(const std::string& section, const std::string& key, const std::string& value) override;
  void DeleteSetting(const std::string& section, const std::string& key) override;
  std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& section) override;
  std::map<std::string, std::map<std::string, std::string>> sections;
};

// Programs that "run" from a script: each known name ends with its exit code
// after a number of polls that answer still running; a name may also be
// missing (cannot be started) or crash. `on_start` runs when it starts, e.g.
// to write the files the real program would write.
class ScriptedProcesses : public platform::qt::ProcessRunner {
 public:
  struct Program {
    int exit_code = 0;
    int running_polls = 0;
    bool missing = false;
    bool crash = false;
    std::function<void()> on_start = {};  // an initializer, so brace lists may leave it out
  };
  ScriptedProcesses& Set(const std::string& name, Program program);
  int Start(const std::string& bare_name, const std::vector<std::string>& args, std::string& error) override;
  platform::qt::ProcessStatus Poll(int handle) override;
  const std::vector<std::string>& started() const { return started_; }
  const std::vector<std::vector<std::string>>& arguments() const { return args_; }
  int polls() const { return polls_; }

 private:
  struct Run {
    Program program;
    int polls_left;
  };
  std::map<std::string, Program> programs_;
  std::vector<Run> runs_;
  std::vector<std::string> started_;
  std::vector<std::vector<std::string>> args_;
  int polls_ = 0;
};

class RecordingShell : public platform::qt::Shell {
 public:
  bool OpenDocument(const std::filesystem::path& document) override {
    opened.push_back(document);
    return result;
  }
  std::vector<std::filesystem::path> opened;
  bool result = true;
};

class FixedInstanceCheck : public platform::qt::InstanceCheck {
 public:
  bool AlreadyRunning() override { return running; }
  bool running = false;
};

// Every double at once, installed for the life of the object.
struct AllDoubles {
  explicit AllDoubles(std::filesystem::path program_folder = {}, std::string app_title = "test");
  ScriptedBoxes boxes;
  ScriptedFileDialogs files;
  ScriptedForms forms;
  MemorySettings settings;
  ScriptedProcesses processes;
  RecordingShell shell;
  FixedInstanceCheck instance;
  platform::qt::ServicesScope scope;
};

}  // namespace vkstest
