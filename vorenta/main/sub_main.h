#pragma once
// The program entry of the front end.
namespace vorenta::basSubMain {

inline constexpr const char* kAlreadyRunningMessage = "このアプリケーションは既に起動しています。";
inline constexpr const char* kAlreadyRunningCaption = "ロードエラー";
inline constexpr const char* kUpdaterFailedMessage =
    "最新バージョンの確認プログラム（UPLARK）を起動できませんでした。確認を行わずに起動します。";

enum class StartDecision {
  Refused,          // another instance runs: the message was shown
  EndedByUpdater,   // the updater answered 3
  ShowMainWindow,
};

// The steps before the main window: the single-instance check, the two
// start-up switches of the settings, the program folder made current, and
// the updater's run when VerCheckFlag asks for it.
StartDecision PrepareStart();

// The whole program: PrepareStart, then the main window until it closes.
// Needs a QApplication. Returns the process exit code.
int Main();

}  // namespace vorenta::basSubMain
