#include "platform/qt/services.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFont>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include "platform/numeric.h"
#include "platform/process.h"
#include "platform/qt/process_runner.h"

namespace platform::qt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString qpath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Gives the keyboard back to the window a box, dialog or form was shown
// over once it has closed, as the desktop does for an owner window. Without
// a window manager (and offscreen) no window would be active afterwards:
// keys would still reach the owner's focus widget, but Tab would move the
// focus without any focus event, so no GotFocus or LostFocus would run.
void give_back_keyboard(QWidget* owner) {
  if (!owner) return;
  QWidget* window = owner->window();
  if (window->isVisible() && !window->isActiveWindow()) window->activateWindow();
}

}  // namespace

// ---- message boxes ----

std::vector<std::string> box_button_texts(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::OkCancel: return {"OK", "キャンセル"};
    case BoxButtons::YesNo: return {"はい(&Y)", "いいえ(&N)"};
    case BoxButtons::YesNoCancel: return {"はい(&Y)", "いいえ(&N)", "キャンセル"};
    default: return {"OK"};
  }
}

std::vector<BoxAnswer> box_button_answers(BoxButtons buttons) {
  switch (buttons) {
    case BoxButtons::OkCancel: return {BoxAnswer::Ok, BoxAnswer::Cancel};
    case BoxButtons::YesNo: return {BoxAnswer::Yes, BoxAnswer::No};
    case BoxButtons::YesNoCancel: return {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel};
    default: return {BoxAnswer::Ok};
  }
}

BoxAnswer QtMessageBoxes::Show(const BoxRequest& r) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (r.icon) {
    case BoxIcon::Stop: icon = QMessageBox::Critical; break;
    case BoxIcon::Question: icon = QMessageBox::Question; break;
    case BoxIcon::Exclamation: icon = QMessageBox::Warning; break;
    case BoxIcon::Information: icon = QMessageBox::Information; break;
    default: break;
  }
  std::string caption = r.caption.empty() ? services().app_title : r.caption;
  QWidget* owner = QApplication::activeWindow();
  QMessageBox box(icon, qs(caption), qs(r.text), QMessageBox::NoButton, owner);
  const auto texts = box_button_texts(r.buttons);
  const auto answers = box_button_answers(r.buttons);
  std::vector<QPushButton*> buttons;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    QMessageBox::ButtonRole role = answers[i] == BoxAnswer::Cancel ? QMessageBox::RejectRole
                                   : answers[i] == BoxAnswer::No   ? QMessageBox::NoRole
                                   : answers[i] == BoxAnswer::Yes  ? QMessageBox::YesRole
                                                                   : QMessageBox::AcceptRole;
    buttons.push_back(box.addButton(qs(texts[i]), role));
  }
  const int def = r.default_button >= 0 && r.default_button < static_cast<int>(buttons.size()) ? r.default_button : 0;
  box.setDefaultButton(buttons[def]);
  // Escape and the close box answer Cancel where there is one, OK on an OK
  // box; a Yes/No box must be answered by its buttons.
  if (r.buttons == BoxButtons::OkCancel || r.buttons == BoxButtons::YesNoCancel) box.setEscapeButton(buttons.back());
  else if (r.buttons == BoxButtons::Ok) box.setEscapeButton(buttons[0]);
  box.exec();
  give_back_keyboard(owner);
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return answers[i];
  return answers.back();
}

HeldBoxes::HeldBoxes() : shown_by_(services().boxes) { services().boxes = this; }
HeldBoxes::~HeldBoxes() { services().boxes = shown_by_; }

BoxAnswer HeldBoxes::Show(const BoxRequest& request) {
  if (request.buttons != BoxButtons::Ok) return shown_by_->Show(request);
  held_.push_back(request);
  return BoxAnswer::Ok;
}

// ---- file dialogs ----

QString qt_file_filter(const std::string& vb_filter) {
  QStringList parts = qs(vb_filter).split('|');
  QStringList filters;
  static const QRegularExpression trailing_group(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    description.remove(trailing_group);
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (auto& p : patterns) p = p.trimmed();
    filters << description.trimmed() + " (" + patterns.join(' ') + ")";
  }
  return filters.join(";;");
}

namespace {

std::optional<std::filesystem::path> run_file_dialog(const FileDialogRequest& r, bool save) {
  QWidget* owner = QApplication::activeWindow();
  QFileDialog dialog(owner, qs(r.title), qpath(r.initial_dir));
  const QString filter = qt_file_filter(r.filter);
  if (!filter.isEmpty()) {
    dialog.setNameFilter(filter);
    const QStringList filters = filter.split(";;");
    if (r.filter_index >= 1 && r.filter_index <= filters.size()) dialog.selectNameFilter(filters[r.filter_index - 1]);
  }
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(qs(r.default_ext));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (!r.file_name.empty()) dialog.selectFile(qs(r.file_name));
  const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  give_back_keyboard(owner);
  if (!chosen) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

}  // namespace

std::optional<std::filesystem::path> QtFileDialogs::ShowOpen(const FileDialogRequest& r) {
  return run_file_dialog(r, false);
}
std::optional<std::filesystem::path> QtFileDialogs::ShowSave(const FileDialogRequest& r) {
  return run_file_dialog(r, true);
}

// ---- modal forms ----

namespace {

// Ends a local event loop when the watched window is hidden by the program:
// by its own close, which hides it only when the form takes the close (a
// form that refuses it, for a value the user has to correct first, stays
// open, and so does the loop), or by the form hiding itself. A window the
// window manager hides (minimized, or on another desktop) is still open:
// that hide comes from outside, and the window stays visible to the
// program, so the loop goes on until the form itself ends.
class HideWatcher : public QObject {
 public:
  HideWatcher(QWidget& form, QEventLoop& loop) : form_(form), loop_(loop) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide && !e->spontaneous() && !form_.isVisible()) loop_.quit();
    return false;
  }

 private:
  QWidget& form_;
  QEventLoop& loop_;
};

// The X11 atom WM_DELETE_WINDOW, asked once of the X server through the xcb
// library that Qt's X11 platform has loaded; 0 on any other platform.
std::uint32_t delete_window_atom() {
#if QT_CONFIG(xcb)
  static const std::uint32_t atom = []() -> std::uint32_t {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return 0;
    void* lib = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return 0;
    struct Cookie {
      unsigned int sequence;
    };
    struct Reply {
      std::uint8_t response_type, pad0;
      std::uint16_t sequence;
      std::uint32_t length, atom;
    };
    using Intern = Cookie (*)(void*, std::uint8_t, std::uint16_t, const char*);
    using InternReply = Reply* (*)(void*, Cookie, void**);
    auto intern = reinterpret_cast<Intern>(dlsym(lib, "xcb_intern_atom"));
    auto reply_of = reinterpret_cast<InternReply>(dlsym(lib, "xcb_intern_atom_reply"));
    std::uint32_t found = 0;
    if (intern && reply_of) {
      static constexpr char kName[] = "WM_DELETE_WINDOW";
      void* connection = static_cast<void*>(x11->connection());
      if (Reply* reply = reply_of(connection, intern(connection, 1, sizeof kName - 1, kName), nullptr)) {
        found = reply->atom;
        std::free(reply);
      }
    }
    dlclose(lib);
    return found;
  }();
  return atom;
#else
  return 0;
#endif
}

// While a modal form is up, the user's reach for the window it blocks (a
// click on it, its close box or Alt+F4, the window manager activating it)
// brings the form back to the front, restored if it was minimized, and the
// box it may show over itself above it. A minimized form would otherwise
// leave a grey window that takes no click, which looks hung. The window
// manager's own activation of the blocked window (as it passes the focus
// on from a form just minimized) does not count: the form stays minimized
// until the user reaches for the window.
//
// Qt drops the mouse presses and close requests of a blocked window before
// any event filter sees them; under X11 they are caught as the window
// system delivers them (a button press on the window, the window manager's
// close request). Those that Qt does deliver are caught by an event filter
// of the application.
class BlockedOwnerWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  BlockedOwnerWatch(QWidget& form, QWidget* owner) : form_(&form), owner_(owner ? owner->window() : nullptr) {
    if (!owner_) return;
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
  }
  ~BlockedOwnerWatch() override {
    if (!owner_) return;
    qApp->removeNativeEventFilter(this);
    qApp->removeEventFilter(this);
  }
  BlockedOwnerWatch(const BlockedOwnerWatch&) = delete;
  BlockedOwnerWatch& operator=(const BlockedOwnerWatch&) = delete;

  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !owner_ || w->window() != owner_) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        bring_back_later();
        return true;
      case QEvent::Close:
        // The main window does not close under its modal form.
        e->ignore();
        bring_back_later();
        return true;
      default:
        return false;
    }
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t" || !owner_ || !message) return false;

    // The event's layout: the type in the first byte (the top bit marks a
    // sent event); a core button press names its window at byte 12, a
    // client message at byte 4.
    const auto* bytes = static_cast<const unsigned char*>(message);
    const unsigned kind = bytes[0] & 0x7F;
    constexpr unsigned kButtonPress = 4, kClientMessage = 33, kGenericEvent = 35;
    constexpr std::uint16_t kInputButtonPress = 4;
    std::uint32_t window = 0;
    if (kind == kButtonPress) {
      std::memcpy(&window, bytes + 12, sizeof window);
    } else if (kind == kGenericEvent) {
      // Qt takes the mouse through the input extension: its button press
      // comes as a generic event, its type at byte 8 and its window at 24.
      std::uint16_t input_type = 0;
      std::memcpy(&input_type, bytes + 8, sizeof input_type);
      if (input_type != kInputButtonPress) return false;
      std::memcpy(&window, bytes + 24, sizeof window);
    } else if (kind == kClientMessage) {
      // Only the close request: the window manager also offers the focus
      // by a client message, as when it passes the focus on from a form
      // the user minimized, which must stay minimized.
      std::uint32_t protocol = 0;
      std::memcpy(&window, bytes + 4, sizeof window);
      std::memcpy(&protocol, bytes + 12, sizeof protocol);
      if (protocol == 0 || protocol != delete_window_atom()) return false;
    } else {
      return false;
    }
    if (window != 0 && window == owner_->internalWinId()) bring_back_later();
    return false;
  }

 private:
  // After the event that asked for it: the window system's own handling of
  // the click or activation comes first, then the form goes on top.
  void bring_back_later() {
    if (pending_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] {
      pending_ = false;
      bring_back();
    });
  }
  void bring_back() {
    if (!form_ || !form_->isVisible()) return;
    if (form_->isMinimized()) form_->showNormal();
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isVisible()) top = form_;
    if (top->isMinimized()) top->showNormal();
    top->raise();
    top->activateWindow();
  }

  QPointer<QWidget> form_;
  QPointer<QWidget> owner_;
  bool pending_ = false;
};

}  // namespace

int QtModalForms::ShowModal(QWidget& form, QWidget* owner) {
  if (owner && form.isWindow() && !form.parentWidget()) form.setParent(owner, form.windowFlags() | Qt::Window);
  form.setWindowModality(Qt::ApplicationModal);
  BlockedOwnerWatch watch(form, owner);
  if (auto* dialog = qobject_cast<QDialog*>(&form)) {
    const int result = dialog->exec();
    give_back_keyboard(owner);
    return result;
  }
  QEventLoop loop;
  HideWatcher watcher(form, loop);
  form.installEventFilter(&watcher);
  form.show();
  if (form.isVisible()) loop.exec();
  form.removeEventFilter(&watcher);
  give_back_keyboard(owner);
  return 0;
}

// ---- settings ----

QtSettingsStore::QtSettingsStore(std::filesystem::path ini_file) : path_(std::move(ini_file)) {}

std::filesystem::path QtSettingsStore::default_path() {
  std::filesystem::path base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString();
  return base / kApplicationName / (std::string(kApplicationName) + ".ini");
}

std::string QtSettingsStore::GetSetting(const std::string& section, const std::string& key,
                                        const std::string& fallback) {
  QSettings s(qpath(path_), QSettings::IniFormat);
  s.beginGroup(qs(section));
  if (!s.contains(qs(key))) return fallback;
  return s.value(qs(key)).toString().toStdString();
}

void QtSettingsStore::SaveSetting(const std::string& section, const std::string& key, const std::string& value) {
  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  QSettings s(qpath(path_), QSettings::IniFormat);
  s.beginGroup(qs(section));
  s.setValue(qs(key), qs(value));
  s.endGroup();
  s.sync();
}

void QtSettingsStore::DeleteSetting(const std::string& section, const std::string& key) {
  QSettings s(qpath(path_), QSettings::IniFormat);
  s.beginGroup(qs(section));
  s.remove(qs(key));
  s.endGroup();
  s.sync();
}

std::vector<std::pair<std::string, std::string>> QtSettingsStore::GetAllSettings(const std::string& section) {
  QSettings s(qpath(path_), QSettings::IniFormat);
  s.beginGroup(qs(section));
  std::vector<std::pair<std::string, std::string>> out;
  for (const QString& key : s.childKeys()) out.emplace_back(key.toStdString(), s.value(key).toString().toStdString());
  return out;
}

// ---- shell ----

bool QtShell::OpenDocument(const std::filesystem::path& document) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(document, ec);
  if (ec || !std::filesystem::exists(full, ec)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(qpath(full)));
}

// ---- single instance ----

struct QtInstanceCheck::Lock {
  explicit Lock(const QString& path) : file(path) { file.setStaleLockTime(0); }
  QLockFile file;
};

QtInstanceCheck::QtInstanceCheck(std::filesystem::path lock_file) : path_(std::move(lock_file)) {}
QtInstanceCheck::~QtInstanceCheck() = default;

std::filesystem::path QtInstanceCheck::default_path() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
  return std::filesystem::path(dir.toStdString()) /
         (std::string(kApplicationName) + "-" + std::to_string(::getuid()) + ".lock");
}

bool QtInstanceCheck::AlreadyRunning() {
  if (lock_) return false;
  auto lock = std::make_unique<Lock>(qpath(path_));
  if (!lock->file.tryLock(0)) return true;
  lock_ = std::move(lock);
  return false;
}

// ---- the set in use ----

Services& services() {
  static QtMessageBoxes boxes;
  static QtFileDialogs files;
  static QtModalForms forms;
  static QtSettingsStore* settings = new QtSettingsStore();
  static PosixProcessRunner processes;
  static QtShell shell;
  static QtInstanceCheck* instance = new QtInstanceCheck();
  static Services s{&boxes, &files, &forms, settings, &processes, &shell, instance, platform::program_folder(), {}};
  return s;
}

ServicesScope::ServicesScope(const Services& r) : saved_(services()) {
  Services& s = services();
  if (r.boxes) s.boxes = r.boxes;
  if (r.files) s.files = r.files;
  if (r.forms) s.forms = r.forms;
  if (r.settings) s.settings = r.settings;
  if (r.processes) s.processes = r.processes;
  if (r.shell) s.shell = r.shell;
  if (r.instance) s.instance = r.instance;
  if (!r.program_folder.empty()) s.program_folder = r.program_folder;
  if (!r.app_title.empty()) s.app_title = r.app_title;
}

ServicesScope::~ServicesScope() { services() = saved_; }

BoxAnswer MsgBox(const std::string& text, BoxButtons buttons, BoxIcon icon, const std::string& caption,
                 int default_button) {
  return services().boxes->Show({text, caption, buttons, icon, default_button});
}

std::string GetSetting(const std::string& section, const std::string& key, const std::string& fallback) {
  return services().settings->GetSetting(section, key, fallback);
}

void SaveSetting(const std::string& section, const std::string& key, const std::string& value) {
  services().settings->SaveSetting(section, key, value);
}

bool install_japanese_qt_texts() {
  static QTranslator* installed = nullptr;
  if (installed) return true;
  auto* translator = new QTranslator(qApp);
  if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  installed = translator;
  return true;
}

void init_application() {
  platform::force_c_numeric();
  QLocale::setDefault(QLocale::c());
  QFont font(QString::fromLatin1(kGothicFamily));
  font.setPointSize(9);
  QApplication::setFont(font);
  // Without them the texts simply stay in English; nothing else depends on
  // them.
  install_japanese_qt_texts();
}

}  // namespace platform::qt
