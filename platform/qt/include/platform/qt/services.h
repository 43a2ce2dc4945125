#pragma once
// Services the front end reaches through small interfaces, so that tests can
// put doubles in their place: message boxes, file dialogs, modal forms, the
// per-user settings store, the shell's "open" of a document and the
// single-instance check. The process runner is in process_runner.h.
//
// services() hands out the implementations in use: the Qt ones unless a test
// installed others with ServicesScope.
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace platform::qt {

class ProcessRunner;

// ---- message boxes ----

enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class BoxIcon { None, Stop, Question, Exclamation, Information };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct BoxRequest {
  std::string text;
  std::string caption;  // empty: the application title
  BoxButtons buttons = BoxButtons::Ok;
  BoxIcon icon = BoxIcon::None;
  int default_button = 0;  // 0 first, 1 second, 2 third button
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  virtual BoxAnswer Show(const BoxRequest& request) = 0;
};

// Button texts of the boxes, in the order the buttons stand.
std::vector<std::string> box_button_texts(BoxButtons buttons);
// The answers of the buttons, in the same order.
std::vector<BoxAnswer> box_button_answers(BoxButtons buttons);

class QtMessageBoxes : public MessageBoxes {
 public:
  BoxAnswer Show(const BoxRequest& request) override;
};

// For its lifetime, the boxes that only tell (an OK box) are held instead
// of shown: a command that looks whether the screens would store without a
// refusal, to ask its own question instead. Questions still reach the user.
class HeldBoxes : public MessageBoxes {
 public:
  HeldBoxes();
  ~HeldBoxes() override;
  HeldBoxes(const HeldBoxes&) = delete;
  HeldBoxes& operator=(const HeldBoxes&) = delete;
  BoxAnswer Show(const BoxRequest& request) override;
  const std::vector<BoxRequest>& held() const { return held_; }

 private:
  MessageBoxes* shown_by_;
  std::vector<BoxRequest> held_;
};

// ---- file dialogs ----

struct FileDialogRequest {
  std::string title;
  // Filter pairs "description|pattern[;pattern]|...", e.g.
  // "データファイル (*.qm3)|*.qm3|すべてのファイル (*.*)|*.*".
  std::string filter;
  int filter_index = 1;  // counted from 1
  std::filesystem::path initial_dir;
  std::string file_name;    // proposed name
  std::string default_ext;  // added to a saved name that has none ("qm3")
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<std::filesystem::path> ShowOpen(const FileDialogRequest& request) = 0;
  virtual std::optional<std::filesystem::path> ShowSave(const FileDialogRequest& request) = 0;
};

// "a (*.x)|*.x;*.y|b|*.*" -> "a (*.x *.y);;b (*.*)".
QString qt_file_filter(const std::string& vb_filter);

class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::filesystem::path> ShowOpen(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> ShowSave(const FileDialogRequest& request) override;
};

// ---- modal forms ----

class ModalForms {
 public:
  virtual ~ModalForms() = default;
  // Shows `form` modally over `owner` and returns when it is closed or
  // hidden; the result of a dialog (QDialog::Accepted / Rejected), else 0.
  virtual int ShowModal(QWidget& form, QWidget* owner) = 0;
};

class QtModalForms : public ModalForms {
 public:
  int ShowModal(QWidget& form, QWidget* owner) override;
};

// ---- settings store ----

// Per-user settings of one application: sections of keys with text values.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::string GetSetting(const std::string& section, const std::string& key,
                                 const std::string& fallback = {}) = 0;
  virtual void SaveSetting(const std::string& section, const std::string& key, const std::string& value) = 0;
  virtual void DeleteSetting(const std::string& section, const std::string& key) = 0;
  // Every key of a section with its value, in key order; empty when absent.
  virtual std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& section) = 0;
};

inline constexpr const char* kApplicationName = "Vks_win3";

// An INI file; by default <user config folder>/Vks_win3/Vks_win3.ini, the
// config folder following XDG_CONFIG_HOME (~/.config when unset).
class QtSettingsStore : public SettingsStore {
 public:
  explicit QtSettingsStore(std::filesystem::path ini_file = default_path());
  static std::filesystem::path default_path();
  const std::filesystem::path& path() const { return path_; }
  std::string GetSetting(const std::string& section, const std::string& key, const std::string& fallback) override;
  void SaveSetting(const std::string& section, const std::string& key, const std::string& value) override;
  void DeleteSetting(const std::string& section, const std::string& key) override;
  std::vector<std::pair<std::string, std::string>> GetAllSettings(const std::string& section) override;

 private:
  std::filesystem::path path_;
};

// ---- shell ----

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a document with the program the desktop associates with it; false
  // when that cannot be done.
  virtual bool OpenDocument(const std::filesystem::path& document) = 0;
};

class QtShell : public Shell {
 public:
  bool OpenDocument(const std::filesystem::path& document) override;
};

// ---- single instance ----

class InstanceCheck {
 public:
  virtual ~InstanceCheck() = default;
  // True when another instance of the program holds the instance lock; the
  // first call of the instance that is not refused takes the lock for the
  // rest of its life.
  virtual bool AlreadyRunning() = 0;
};

// A lock file, by default Vks_win3-<uid>.lock in the user's runtime folder
// (XDG_RUNTIME_DIR, else the temporary folder). A lock left by a process
// that has ended does not count.
class QtInstanceCheck : public InstanceCheck {
 public:
  explicit QtInstanceCheck(std::filesystem::path lock_file = default_path());
  ~QtInstanceCheck() override;
  static std::filesystem::path default_path();
  bool AlreadyRunning() override;

 private:
  struct Lock;
  std::filesystem::path path_;
  std::unique_ptr<Lock> lock_;
};

// ---- the set in use ----

struct Services {
  MessageBoxes* boxes = nullptr;
  FileDialogs* files = nullptr;
  ModalForms* forms = nullptr;
  SettingsStore* settings = nullptr;
  ProcessRunner* processes = nullptr;
  Shell* shell = nullptr;
  InstanceCheck* instance = nullptr;
  std::filesystem::path program_folder;  // folder of the programs and data
  std::string app_title;                 // caption of boxes without their own
};

// The services in use; Qt implementations and the executable's folder unless
// replaced.
Services& services();

// Replaces the services that are not null in `replacement` (and the folder
// and title when not empty) for its lifetime, then restores the previous set.
class ServicesScope {
 public:
  explicit ServicesScope(const Services& replacement);
  ~ServicesScope();
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;

 private:
  Services saved_;
};

// Shortcuts over services().
BoxAnswer MsgBox(const std::string& text, BoxButtons buttons = BoxButtons::Ok, BoxIcon icon = BoxIcon::None,
                 const std::string& caption = {}, int default_button = 0);
std::string GetSetting(const std::string& section, const std::string& key, const std::string& fallback = {});
void SaveSetting(const std::string& section, const std::string& key, const std::string& value);

// Start-up of the front end's QApplication: numbers back to the C locale,
// the Japanese Gothic face as the application font and Qt's own texts in
// Japanese.
void init_application();
// Qt's own texts (file dialogs, standard buttons, the edit menu of a text
// box) in Japanese, from Qt's translations folder. False when Qt's Japanese
// translations are not installed there: the texts then stay in English.
bool install_japanese_qt_texts();
inline constexpr const char* kGothicFamily = "Noto Sans CJK JP";

}  // namespace platform::qt
