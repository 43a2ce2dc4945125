// The Option menu's port/river switch and settlement command.
//
// River mode re-words the screens (a seabed becomes a river bed, a tide
// level a water level, a virtual seabed a virtual ground surface), hides the
// inputs river design does not use, and fixes the six rules those hidden
// inputs would otherwise choose (and the apparent seismic coefficient of the
// Arai-Yokoi formula, which river design does not offer). Port mode shows
// the choosers again and gives back the choices the engineer had before
// river mode fixed them, so that port, river and port again leave the
// design as it was; a choice made anew in river mode stands.
#include "data/design_data.h"
#include "main/form1.h"
#include "main/settlement_dlg.h"
#include "grids/grid_procedures.h"
#include "platform/qt/services.h"
#include "screens/basic_conditions_screen.h"
#include "screens/completed_state_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/sheet_pile_screen.h"

namespace pq = platform::qt;

namespace vorenta::app {

namespace {

inline constexpr const char* kPortModeName = "港湾・漁港";
inline constexpr const char* kRiverModeName = "河川";

// Wording and visibility screen by screen, then the six river rules in
// their order: the design standard, the corroded section for displacements
// and the in-water moment (basic conditions), the directly entered seismic
// coefficient (completed state), the corroded-section check and its source
// (sheet pile). Each rule is written into the design data and its option
// selected, which runs the option's interlocks as a click does.
void ApplyCalMode(Form1& f, Integer mode, bool controls_current) {
  if (mode != 0 && mode != 1) return;
  f.BasicScreen().ApplyCalMode(mode, controls_current);
  f.CompletedScreen().ApplyCalMode(mode, controls_current);
  f.PileScreen().ApplyCalMode(mode, controls_current);
  f.SurfaceScreen().ApplyCalMode(mode);
}

}  // namespace

void Form1::mode_menu_Click(int Index) {
  ChangeNotes notes(*this);
  set_mode(Index, true);
}

void Form1::set_mode(int Index, bool controls_current) {
  // A project file may carry a mode without a menu entry: it is taken as
  // port mode, as the setting is at start-up.
  const Integer mode = Index == 1 ? 1 : 0;
  mode_menu(0).SetChecked(false);
  mode_menu(1).SetChecked(false);
  Label1->SetCaption(mode == 0 ? kPortModeName : kRiverModeName);
  // While the screens are re-dressed CalMode still holds the mode left.
  ApplyCalMode(*this, mode, controls_current);
  mode_menu(mode).SetChecked(true);
  Module1::CalMode = mode;
}

void Form1::set_settlement_Click() {
  double s = 0;
  {
    settlement_Dlg dialog;
    dialog.Form_Load();
    dialog.Text1->SetText("0.00");
    pq::services().forms->ShowModal(*dialog.form.window(), form.window());
    if (dialog.g_ButtonFlagString != kSettlementOk) return;
    s = grids::NumberOfText(dialog.Text1->Text());
  }
  // The stores also refresh the row counts of the grids the lowering uses.
  // A refused sheet-pile entry stops the command with nothing lowered.
  if (!StoreAllScreens()) return;
  LowerElevations(Module1::Design, s);
  // The schematic is rebuilt the next time its screen is entered.
  LoadAllScreens();
}

}  // namespace vorenta::app
