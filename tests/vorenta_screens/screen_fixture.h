#pragma once
// A main window stand-in that records what the screens switch on it, and
// design models for the screen tests.
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/design_data.h"
#include "platform/qt/services.h"
#include "qt_doubles.h"
#include "screens/basic_conditions_screen.h"
#include "screens/screen_host.h"

namespace screentest {

class FakeHost : public vorenta::ScreenHost {
 public:
  void SetScreenEntryEnabled(int screen, bool on) override { entries[screen] = on; }
  void SetCompletedResultsEnabled(bool on) override { k_kekka = on; }
  void SetConstructionResultsEnabled(bool on) override { s_kekka = on; }
  void SetHintText(const std::string& text) override { hint = text; }

  // Entry state per screen; absent when no call touched it.
  std::map<int, bool> entries;
  std::optional<bool> k_kekka, s_kekka;
  std::string hint;
};

// The screen on a parent widget with its recording host. The design model
// is reset to `model` first.
struct BasicScreen {
  explicit BasicScreen(const vorenta::DesignData& model = {});
  vkstest::ScriptedBoxes boxes;
  platform::qt::ServicesScope scope{BoxesOnly(boxes)};
  QWidget parent;
  FakeHost host;
  vorenta::BasicConditionsScreen screen{&parent, host};
};

// A model with every bound value set away from zero, at the decimals its
// text box shows, and consistent with the rules a store applies.
vorenta::DesignData RichModel();
// The same with the construction stage studied and other codes chosen.
vorenta::DesignData RichModelConstruction();
// The design data of the shipped new-project template (and its title).
vorenta::DesignData TemplateModel(std::string* title = nullptr);

// The project file of a model: what a save would write, the text fields at
// their widths, every number at 15 digits.
std::string ProjectBytes(const vorenta::DesignData& model, const std::string& title);

// Whether a control or a main-window entry is enabled, by the name the
// screen gives it: "txt_gm2(5)", "opt_gm1(17)", "fra_gm1(12)", "lbl_gm2(0)",
// "chk_gm1(0)", "grid(0)" (GridEnabled of zubflg_optposM), "menu(4)" (the
// selector and menu entry of screen 4), "k_kekka", "s_kekka".
bool EnabledOf(const BasicScreen& s, const std::string& name);

}  // namespace screentest
