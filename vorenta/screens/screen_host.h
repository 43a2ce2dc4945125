#pragma once
// What a data screen needs of the main window that hosts it: the entries of
// the screen selector and of the input menu (switched together, so that a
// whole screen becomes reachable or not), the two result-summary menus and
// the hint panel of the status bar. The main window implements it; the
// screens never reach into the main window otherwise.
#include <string>

namespace vorenta {

// Screens of the main window, as the selector counts them.
enum ScreenIndex : int {
  kBasicScreen = 0,         // 基本条件
  kCompletedScreen = 1,     // 完成時
  kConstructionScreen = 2,  // 施工時
  kSheetPileScreen = 3,     // 矢板
  kGroundSurfaceScreen = 4, // 地表面
  kSoilScreen = 5,          // 土層
  kOtherForcesScreen = 6,   // 他外力
  kSchematicScreen = 7,     // 模式図
};

class ScreenHost {
 public:
  virtual ~ScreenHost() = default;
  // opt_menu(screen) and inp_menu(screen) together.
  virtual void SetScreenEntryEnabled(int screen, bool on) = 0;
  // k_kekka "完成時の検討結果".
  virtual void SetCompletedResultsEnabled(bool on) = 0;
  // s_kekka "施工時の検討結果".
  virtual void SetConstructionResultsEnabled(bool on) = 0;
  // Panel 1 of the status bar stv_gm.
  virtual void SetHintText(const std::string& text) = 0;
  // Tells the user that a screen changed a stored choice by itself: a
  // choice the screen no longer offers in the new state, which the
  // calculation would refuse, took the first choice that is offered. The
  // main window gathers the notes of one command in the status bar.
  virtual void ReportChangedChoice(const std::string& text) { SetHintText(text); }
};

}  // namespace vorenta
