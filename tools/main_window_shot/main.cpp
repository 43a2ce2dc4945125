// main-window-shot PROGRAM_DIR OUT_PNG [SCREEN]: starts the main window
// offscreen on a scratch copy of the program folder, with settings of its
// own (first start of a user), and writes a picture of it after its load,
// or after switching to screen SCREEN (0 to 7) when given. Message boxes
// are not shown: their caption and text go to stderr, answered OK (No for
// a question).
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "main/form1.h"
#include "main/main_globals.h"
#include "platform/qt/services.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace {

class PrintedBoxes : public pq::MessageBoxes {
 public:
  pq::BoxAnswer Show(const pq::BoxRequest& r) override {
    std::fprintf(stderr, "%s: %s\n", (r.caption.empty() ? pq::services().app_title : r.caption).c_str(),
                 r.text.c_str());
    return r.buttons == pq::BoxButtons::YesNo || r.buttons == pq::BoxButtons::YesNoCancel ? pq::BoxAnswer::No
                                                                                          : pq::BoxAnswer::Ok;
  }
};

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

  PrintedBoxes boxes;
  pq::QtSettingsStore settings(work / "settings.ini");
  pq::Services replacement;
  replacement.boxes = &boxes;
  replacement.settings = &settings;
  replacement.program_folder = work / "program";
  replacement.app_title = vorenta::kAppTitle;
  int rc = 0;
  {
    pq::ServicesScope scope(replacement);
    vorenta::app::Form1 window;
    window.Show();
    if (argc == 4) {
      const int screen = std::atoi(argv[3]);
      if (screen >= 0 && screen < vorenta::app::kScreenCount) window.opt_menu(screen).SetValue(true);
    }
    QApplication::processEvents();
    // Offscreen windows have no frame: the caption is drawn above the
    // window as a title bar would show it.
    const QPixmap body = window.form.window()->grab();
    constexpr int kTitleHeight = 26;
    QPixmap shot(body.width(), body.height() + kTitleHeight);
    shot.fill(QColor(210, 220, 235));
    {
      QPainter p(&shot);
      p.drawPixmap(0, kTitleHeight, body);
      p.setPen(Qt::black);
      p.drawText(QRect(8, 0, body.width() - 16, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                 window.form.window()->windowTitle());
    }
    if (!shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
      std::fprintf(stderr, "main-window-shot: cannot write %s\n", argv[2]);
      rc = 1;
    } else {
      std::printf("%s\n", argv[2]);
    }
    vorenta::Module1::SessionReady = 0;  // no close question for a picture
  }
  fs::remove_all(work);
  return rc;
}
