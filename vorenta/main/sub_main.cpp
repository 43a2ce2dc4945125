#include "main/sub_main.h"

#include <QApplication>
#include <system_error>

#include "main/form1.h"
#include "main/main_globals.h"
#include "platform/qt/process_runner.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace vorenta {

bool SettingAsBoolean(const std::string& text) {
  std::string t;
  for (char c : text)
    if (c != ' ' && c != '\t') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return true;
  if (t == "false" || t.empty()) return false;
  return pq::Val(t) != 0.0;
}

Integer SettingAsInteger(const std::string& text) { return static_cast<Integer>(pq::to_integer16(pq::Val(text))); }

namespace basSubMain {

StartDecision PrepareStart() {
  pq::Services& s = pq::services();
  if (s.instance->AlreadyRunning()) {
    pq::MsgBox(kAlreadyRunningMessage, pq::BoxButtons::Ok, pq::BoxIcon::Stop, kAlreadyRunningCaption);
    return StartDecision::Refused;
  }
  VerCheckFlag = SettingAsBoolean(pq::GetSetting(kSettingsSection, kVerCheckKey, "False"));
  ForCalSaibuPrintFlag = SettingAsBoolean(pq::GetSetting(kSettingsSection, kDetailPrintKey, "False"));
  std::error_code ec;
  fs::current_path(s.program_folder, ec);
  if (VerCheckFlag) {
    const pq::RunOutcome run = pq::RunAndWait(kUpdaterProgram);
    if (!run.started) {
      pq::MsgBox(kUpdaterFailedMessage, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation);
    } else if (!run.crashed && run.exit_code == kUpdaterEndsProgram) {
      return StartDecision::EndedByUpdater;
    }
  }
  return StartDecision::ShowMainWindow;
}

int Main() {
  pq::services().app_title = kAppTitle;
  if (PrepareStart() != StartDecision::ShowMainWindow) return 0;
  app::Form1 main_window;
  main_window.Show();
  return QApplication::exec();
}

}  // namespace basSubMain

}  // namespace vorenta
