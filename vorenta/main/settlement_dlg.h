#pragma once
// The settlement command's dialog "沈下量設定" and the lowering of the stored
// elevations. When the ground and the wall settle, every elevation of the
// design drops by the same amount while the water levels stay: the engineer
// enters that amount once instead of retyping each level.
#include <memory>
#include <string>

#include "data/design_data.h"
#include "platform/qt/controls.h"

namespace vorenta::app {

inline constexpr const char* kSettlementCaption = "沈下量設定";
inline constexpr const char* kSettlementMask = "###0.00";
inline constexpr const char* kSettlementOk = "OK";
inline constexpr const char* kSettlementCancel = "CANCEL";

// Lowers every stored elevation of `d` by `s` metres (downward positive; a
// negative amount raises them): the superstructure and pile tops, the design
// seabeds of both states, the cohesion reference level, the pile embedment
// level, the bottom of the last layer, the virtual seabed levels, the
// construction stage's d, h', h and the four hb, the embankment tops and
// ground-point heights in use, the tops of the soil layers kept by the last
// store of the soil-layer screen, and the heights of the other forces that
// act (force 0.001 or more).
//
// Unchanged: the water levels, the levels of the arbitrary earth-pressure
// tables (the dialog says so), slopes, surcharges, X coordinates, soil
// properties, the adopted embedment and pile length, and the bending-moment
// output depths, which are depths below the pile top and move with it.
void LowerElevations(DesignData& d, double s);

class settlement_Dlg {
 public:
  settlement_Dlg();
  ~settlement_Dlg();
  settlement_Dlg(const settlement_Dlg&) = delete;
  settlement_Dlg& operator=(const settlement_Dlg&) = delete;

  // Centres the dialog and starts with the result "CANCEL".
  void Form_Load();
  void Text1_GotFocus();
  // The typed text's leading number (0 when there is none) with "###0.00".
  void Text1_LostFocus();
  // "変換": formats the text as on leaving it, answers "OK" and hides the
  // dialog, which stays loaded so the caller can read the amount.
  void OKButton_Click();
  // "ｷｬﾝｾﾙ": closes the dialog; the result stays "CANCEL".
  void CancelButton_Click();

  // The dialog open at the moment, for the code that plays the user.
  static settlement_Dlg* Open();

  platform::qt::Form form;
  std::unique_ptr<platform::qt::Label> Label1;
  std::unique_ptr<platform::qt::TextBox> Text1;
  std::unique_ptr<platform::qt::CommandButton> OKButton;
  std::unique_ptr<platform::qt::CommandButton> CancelButton;
  std::unique_ptr<platform::qt::Label> Label2;

  // "OK" once "変換" was pressed, "CANCEL" otherwise.
  std::string g_ButtonFlagString = kSettlementCancel;

 private:
  void key_press(int key_ascii);
};

}  // namespace vorenta::app
