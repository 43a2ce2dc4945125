#include "qt_doubles.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace vkstest {

namespace pq = platform::qt;

namespace {

const char* answer_name(BoxAnswer a) {
  switch (a) {
    case BoxAnswer::Ok: return "OK";
    case BoxAnswer::Cancel: return "Cancel";
    case BoxAnswer::Yes: return "Yes";
    default: return "No";
  }
}

}  // namespace

// ---- boxes ----

ScriptedBoxes::~ScriptedBoxes() {
  for (const auto& step : script_) ADD_FAILURE() << "expected message box was not shown: " << step.text;
}

ScriptedBoxes& ScriptedBoxes::Expect(const std::string& text, BoxAnswer answer, const std::string& caption) {
  script_.push_back({text, caption, answer});
  return *this;
}

BoxAnswer ScriptedBoxes::Show(const BoxRequest& request) {
  shown_.push_back(request);
  const auto answers = pq::box_button_answers(request.buttons);
  if (script_.empty()) {
    ADD_FAILURE() << "unexpected message box: " << request.caption << ": " << request.text;
    return answers.back();
  }
  Step step = script_.front();
  script_.pop_front();
  if (step.text != request.text) ADD_FAILURE() << "message box shows \"" << request.text << "\", expected \"" << step.text << "\"";
  if (!step.caption.empty() && step.caption != request.caption)
    ADD_FAILURE() << "message box caption \"" << request.caption << "\", expected \"" << step.caption << "\"";
  if (std::find(answers.begin(), answers.end(), step.answer) == answers.end())
    ADD_FAILURE() << "scripted answer " << answer_name(step.answer) << " is not a button of the box: " << request.text;
  return step.answer;
}

// ---- file dialogs ----

ScriptedFileDialogs::~ScriptedFileDialogs() {
  if (!script_.empty()) ADD_FAILURE() << script_.size() << " expected file dialog(s) not shown";
}
ScriptedFileDialogs& ScriptedFileDialogs::ExpectOpen(std::optional<std::filesystem::path> answer) {
  script_.emplace_back(false, std::move(answer));
  return *this;
}
ScriptedFileDialogs& ScriptedFileDialogs::ExpectSave(std::optional<std::filesystem::path> answer) {
  script_.emplace_back(true, std::move(answer));
  return *this;
}
std::optional<std::filesystem::path> ScriptedFileDialogs::answer(bool save, const pq::FileDialogRequest& request) {
  requests_.push_back(request);
  if (script_.empty() || script_.front().first != save) {
    ADD_FAILURE() << "unexpected " << (save ? "save" : "open") << " dialog: " << request.title;
    return std::nullopt;
  }
  auto a = script_.front().second;
  script_.pop_front();
  return a;
}
std::optional<std::filesystem::path> ScriptedFileDialogs::ShowOpen(const pq::FileDialogRequest& r) { return answer(false, r); }
std::optional<std::filesystem::path> ScriptedFileDialogs::ShowSave(const pq::FileDialogRequest& r) { return answer(true, r); }

// ---- forms ----

ScriptedForms::~ScriptedForms() {
  for (const auto& step : script_) ADD_FAILURE() << "expected modal form was not shown: " << step.first;
}
ScriptedForms& ScriptedForms::Expect(const std::string& form_name, std::function<int(QWidget&)> action) {
  script_.emplace_back(form_name, std::move(action));
  return *this;
}
int ScriptedForms::ShowModal(QWidget& form, QWidget*) {
  const std::string name = form.objectName().toStdString();
  shown_.push_back(name);
  if (script_.empty() || script_.front().first != name) {
    ADD_FAILURE() << "unexpected modal form: " << name;
    return 0;
  }
  auto action = std::move(script_.front().second);
  script_.pop_front();
  return action ? action(form) : 0;
}

// ---- settings ----

std::string MemorySettings::GetSetting(const std::string& section, const std::string& key, const std::string& fallback) {
  auto s = sections.find(section);
  if (s == sections.end()) return fallback;
  auto k = s->second.find(key);
  return k == s->second.end() ? fallback : k->second;
}
void MemorySettings::SaveSetting(const std::string& section, const std::string& key, const std::string& value) {
  sections[section][key] = value;
}
void MemorySettings::DeleteSetting(const std::string& section, const std::string& key) {
  auto s = sections.find(section);
  if (s != sections.end()) s->second.erase(key);
}
std::vector<std::pair<std::string, std::string>> MemorySettings::GetAllSettings(const std::string& section) {
  auto s = sections.find(section);
  if (s == sections.end()) return {};
  return {s->second.begin(), s->second.end()};
}

// ---- processes ----

ScriptedProcesses& ScriptedProcesses::Set(const std::string& name, Program program) {
  programs_[name] = std::move(program);
  return *this;
}

int ScriptedProcesses::Start(const std::string& bare_name, const std::vector<std::string>& args, std::string& error) {
  started_.push_back(bare_name);
  args_.push_back(args);
  auto it = programs_.find(bare_name);
  if (it == programs_.end()) {
    ADD_FAILURE() << "unexpected program started: " << bare_name;
    error = bare_name + ": not scripted";
    return -1;
  }
  if (it->second.missing) {
    error = bare_name + ": no such program";
    return -1;
  }
  if (it->second.on_start) it->second.on_start();
  runs_.push_back({it->second, it->second.running_polls});
  return static_cast<int>(runs_.size()) - 1;
}

pq::ProcessStatus ScriptedProcesses::Poll(int handle) {
  ++polls_;
  pq::ProcessStatus s;
  Run& run = runs_.at(handle);
  if (run.polls_left > 0) {
    --run.polls_left;
    s.running = true;
  } else if (run.program.crash) {
    s.crashed = true;
  } else {
    s.code = run.program.exit_code;
  }
  return s;
}

// ---- all ----

AllDoubles::AllDoubles(std::filesystem::path program_folder, std::string app_title)
    : scope(pq::Services{&boxes, &files, &forms, &settings, &processes, &shell, &instance, std::move(program_folder),
                         std::move(app_title)}) {}

}  // namespace vkstest
