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
      bool drawn = false;
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        poll.stop();
        QApplication::processEvents();
        QPixmap picture = shots::WithTitle(window.form.window());
        const QPixmap shown = shots::WithTitle(box);
        QPainter p(&picture);
        p.drawPixmap((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2, shown);
        p.end();
        drawn = shots::SavePng(picture, argv[2], "main-window-shot");
        box->accept();
      });
      poll.start(20);
      // As the user types into the cell and leaves it with Enter.
      if (auto* editor = qobject_cast<QLineEdit*>(land.OpenEditor(1, 3))) {
        editor->setText("l8");
        land.EndEdit();
      }
      if (!drawn) rc = 1;
    } else if (argc == 4 && std::string(argv[3]) == "save-as") {
      // The dialog runs its own modal loop: it is drawn and cancelled from
      // within that loop.
      bool drawn = false;
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll.stop();
        QApplication::processEvents();
        QPixmap picture = shots::WithTitle(window.form.window());
        const QPixmap box = shots::WithTitle(dialog);
        QPainter p(&picture);
        p.drawPixmap((picture.width() - box.width()) / 2, (picture.height() - box.height()) / 2, box);
        p.end();
        drawn = shots::SavePng(picture, argv[2], "main-window-shot");
        dialog->reject();
      });
      poll.start(20);
      window.file_add_Click();
      if (!drawn) rc = 1;
    } else if (argc == 4 && std::string(argv[3]) == "about") {
      vorenta::frmAbout about;
      about.Form_Load();
      about.form.Show();
      QApplication::processEvents();
      QPixmap picture = shots::WithTitle(window.form.window());
      const QPixmap box = shots::WithTitle(about.form.window());
      QPainter p(&picture);
      p.drawPixmap((picture.width() - box.width()) / 2, (picture.height() - box.height()) / 2, box);
      p.end();
      if (!shots::SavePng(picture, argv[2], "main-window-shot")) rc = 1;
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
