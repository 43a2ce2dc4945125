#pragma once
// Program-wide values of the front end that belong to its start and its main
// window: the application title, the per-user settings it keeps, and the two
// start-up switches read before the main window exists.
#include <string>

#include "data/design_data.h"

namespace vorenta {

// Caption of every message box without a caption of its own, heading of the
// about box, product name on the splash window.
inline constexpr const char* kAppTitle = "Quorvane5(部分係数法)";

// Per-user settings (application "Vks_win3").
inline constexpr const char* kSettingsSection = "Settings";
inline constexpr const char* kRecentSection = "Recent Files";
inline constexpr const char* kCalModeKey = "CalMode";
inline constexpr const char* kVerCheckKey = "VerCheckFlag";
inline constexpr const char* kDetailPrintKey = "ForCalSaibuPrintFlag";
inline constexpr const char* kRecentKeyPrefix = "RecentFile";
inline constexpr int kRecentFileCount = 4;

// Shipped start-up files of the program folder.
inline constexpr const char* kVersionFile = "SYSVER.DAT";
inline constexpr const char* kBuoyancyFile = "Furyoku.dat";

// The outside updater, started by bare name from the program folder; its
// exit code 3 asks the program to end.
inline constexpr const char* kUpdaterProgram = "UPLARK.exe";
inline constexpr int kUpdaterEndsProgram = 3;

namespace basSubMain {

// Run the updater at start-up; the check mark of "起動時に最新バージョンを
// チェック(&V)"; saved when the main window unloads.
inline bool VerCheckFlag = false;
// The detailed-print switch of the settings. Read at start-up with the
// updater switch; no command of this version looks at it.
inline bool ForCalSaibuPrintFlag = false;

}  // namespace basSubMain

// A settings text as a Boolean: "True"/"False" in any letter case, or a
// number (non-zero is True). Anything else is False.
bool SettingAsBoolean(const std::string& text);
// A settings text as a 16-bit integer: its leading number rounded; 0 when
// it holds none.
Integer SettingAsInteger(const std::string& text);
inline const char* BooleanSetting(bool on) { return on ? "True" : "False"; }

}  // namespace vorenta
