// river-mode-shots PROGRAM_DIR OUT_DIR: starts the main window offscreen on a
// scratch copy of the program folder and writes, for port mode and for
// river mode, pictures of the tabs that the mode changes most:
//   <mode>_height.png     基本条件, tab 高さ条件
//   <mode>_completed.png  完成時, tab 完成時, with the picture of the load
//                         calculation on show
//   <mode>_seismic.png    完成時, tab 変動状態１
//   <mode>_variable2.png  完成時, tab 変動状態２, with the L.W.L. picture on show
//   <mode>_corrosion.png  矢板, tab 腐食
// (<mode> is "port" or "river"), and settlement_dlg.png, the settlement
// dialog as it opens. Message boxes are not shown: their caption and text go
// to stderr, answered OK (No for a question).
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <string>

#include "main/form1.h"
#include "main/main_globals.h"
#include "main/settlement_dlg.h"
#include "screens/completed_state_screen.h"
#include "platform/qt/services.h"
#include "shot_support.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace {

constexpr const char* kTool = "river-mode-shots";

// Shows tab `tab` of screen `screen` as the user's clicks would.
void ShowTab(vorenta::app::Form1& window, int screen, int tab) {
  window.opt_menu(screen).SetValue(true);
  window.tab_gm(screen).SetTab(tab);
  window.tab_gm_Click(screen);
  QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: river-mode-shots PROGRAM_DIR OUT_DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  pq::init_application();

  // The window makes the program folder current: the output is placed first.
  const fs::path out = fs::absolute(argv[2]);
  fs::create_directories(out);
  const fs::path work = fs::temp_directory_path() / ("river-mode-shots-" + std::to_string(QCoreApplication::applicationPid()));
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
  bool ok = true;
  {
    pq::ServicesScope scope(replacement);
    vorenta::app::Form1 window;
    window.Show();
    for (int mode : {0, 1}) {
      window.mode_menu_Click(mode);
      const std::string name = mode == 0 ? "port" : "river";
      ShowTab(window, 0, 2);
      ok = shots::SavePng(shots::WithTitle(window.form.window()), out / (name + "_height.png"), kTool) && ok;
      // The pictures the mouse would bring up over their frames.
      window.CompletedScreen().fra_gm3_MouseMove(2, 0, 0, 0, 0);
      window.CompletedScreen().fra_gm4_MouseMove(4, 0, 0, 0, 0);
      ShowTab(window, 1, 0);
      ok = shots::SavePng(shots::WithTitle(window.form.window()), out / (name + "_completed.png"), kTool) && ok;
      ShowTab(window, 1, 1);
      ok = shots::SavePng(shots::WithTitle(window.form.window()), out / (name + "_seismic.png"), kTool) && ok;
      ShowTab(window, 1, 2);
      ok = shots::SavePng(shots::WithTitle(window.form.window()), out / (name + "_variable2.png"), kTool) && ok;
      ShowTab(window, 3, 4);
      ok = shots::SavePng(shots::WithTitle(window.form.window()), out / (name + "_corrosion.png"), kTool) && ok;
    }
    {
      vorenta::app::settlement_Dlg dialog;
      dialog.Form_Load();
      dialog.Text1->SetText("0.00");
      dialog.form.Show();
      QApplication::processEvents();
      ok = shots::SavePng(shots::WithTitle(dialog.form.window()), out / "settlement_dlg.png", kTool) && ok;
      dialog.form.Hide();
    }
    vorenta::Module1::SessionReady = 0;  // no close question for a picture
  }
  fs::remove_all(work);
  return ok ? 0 : 1;
}
