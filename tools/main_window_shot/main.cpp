// main-window-shot PROGRAM_DIR OUT_PNG [SCREEN]: starts the main window
// offscreen on a scratch copy of the program folder, with settings of its
// own (first start of a user), and writes a picture of it after its load,
// or after switching to screen SCREEN (0 to 7) when given. SCREEN "save-as"
// runs the Save As command instead and draws its file dialog over the
// window, then cancels it; SCREEN "about" draws the about box of the Help
// menu over the window. SCREEN "number-typo" types "l8" into the land
// soil grid's row 1 wet unit weight and draws the refusal's message box
// over the window. Other message boxes are not shown: their caption and
// text go to stderr, answered OK (No for a question).
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "main/form1.h"
#include "main/main_globals.h"
#include "main/splash_about.h"
#include "platform/qt/grid.h"
#include "platform/qt/services.h"
#include "screens/soil_layer_screen.h"
#include "shot_support.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace {

// `over` drawn centred on the picture of the main window, written to `out`.
bool SaveOverWindow(QWidget* window, QWidget* over, const char* out) {
  QPixmap picture = shots::WithTitle(window);
  const QPixmap shown = shots::WithTitle(over);
  QPainter p(&picture);
  p.drawPixmap((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2, shown);
  p.end();
  return shots::SavePng(picture, out, "main-window-shot");
}

// Runs `open`, which shows a modal window of type W in a loop of its own;
// the first one is drawn over the main window from within that loop and
// closed by `close`. True when the picture was written.
template <class W>
bool ShotOfModal(QWidget* window, const char* out, const std::function<void()>& open,
                 const std::function<void(W*)>& close) {
  bool drawn = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!modal) return;
    poll.stop();
    QApplication::processEvents();
    drawn = SaveOverWindow(window, modal, out);
    close(modal);
  });
  poll.start(20);
  open();
  return drawn;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: main-window-shot PROGRAM_DIR OUT_PNG [SCREEN]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();

  const fs::path work = fs::temp_directory_path() / ("main-window-shot-" + std::to_string(QCoreApplication::applicationPid()));
  fs::remove_all(work);
  fs::create_directories(work / "program");
  fs::copy(argv[1], work / "program", fs::copy_options::recursive);

  shots::PrintedBoxes boxes;
  pq::QtSettingsStore settings(work / "settings.ini");
  pq::Services replacement;
  replacement.boxes = &boxes;
  replacement.settings = &settings;
  replacement.program_folder = work / "program";
  replacement.app_title = vorenta::kAppTitle;
  const bool typo = argc == 4 && std::string(argv[3]) == "number-typo";
  if (typo) replacement.boxes = nullptr;  // the refusal is drawn in its own box
  int rc = 0;
  {
    pq::ServicesScope scope(replacement);
    vorenta::app::Form1 window;
    window.Show();
    if (typo) {
      window.opt_menu(5).SetValue(true);
      QApplication::processEvents();
      pq::Grid& land = *window.SoilScreen().zubflg_gm15;
      // As the user types into the cell and leaves it with Enter.
      const auto type = [&] {
        if (auto* editor = qobject_cast<QLineEdit*>(land.OpenEditor(1, 3))) {
          editor->setText("l8");
          land.EndEdit();
        }
      };
      if (!ShotOfModal<QMessageBox>(window.form.window(), argv[2], type, [](QMessageBox* b) { b->accept(); }))
        rc = 1;
    } else if (argc == 4 && std::string(argv[3]) == "save-as") {
      // The dialog runs its own modal loop: it is drawn and cancelled from
      // within that loop.
      if (!ShotOfModal<QFileDialog>(window.form.window(), argv[2], [&] { window.file_add_Click(); },
                                    [](QFileDialog* d) { d->reject(); }))
        rc = 1;
    } else if (argc == 4 && std::string(argv[3]) == "about") {
      vorenta::frmAbout about;
      about.Form_Load();
      about.form.Show();
      QApplication::processEvents();
      if (!SaveOverWindow(window.form.window(), about.form.window(), argv[2])) rc = 1;
      about.form.Hide();
    } else {
      if (argc == 4) {
        const int screen = std::atoi(argv[3]);
        if (screen >= 0 && screen < vorenta::app::kScreenCount) window.opt_menu(screen).SetValue(true);
      }
      QApplication::processEvents();
      if (!shots::SavePng(shots::WithTitle(window.form.window()), argv[2], "main-window-shot")) rc = 1;
    }
    vorenta::Module1::SessionReady = 0;  // no close question for a picture
  }
  fs::remove_all(work);
  return rc;
}
