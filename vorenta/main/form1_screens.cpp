// Screen navigation of the main window: the screen buttons, the input menu,
// the tabs of a screen, the toolbar, and the load and store operations of
// the eight screens.
#include <QAbstractItemView>
#include <QWidget>

#include "data/design_data.h"
#include "main/form1.h"
#include "main/run_calculation.h"
#include "platform/qt/number_entry.h"
#include "schematic/schematic_screen.h"
#include "screens/basic_conditions_screen.h"
#include "screens/completed_state_screen.h"
#include "screens/construction_stage_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"

namespace pq = platform::qt;

namespace vorenta::app {

namespace {

// Makes the first cell of a grid's view that takes input its current cell,
// where the keys typed into the view go.
void MakeFirstInputCellCurrent(QAbstractItemView& view) {
  const QAbstractItemModel* model = view.model();
  if (!model) return;
  for (int row = 0; row < model->rowCount(); ++row)
    for (int col = 0; col < model->columnCount(); ++col) {
      const QModelIndex cell = model->index(row, col);
      if (model->flags(cell) & Qt::ItemIsEditable) {
        view.setCurrentIndex(cell);
        return;
      }
    }
}

}  // namespace

void Form1::trace(const char* operation) {
  if (OperationTrace) OperationTrace->push_back(operation);
}

// ---- load and store ----

void Form1::set_sekkei_jk() {
  trace("set_sekkei_jk");
  basic_->set_sekkei_jk();
}
void Form1::put_sekkei_jk() {
  trace("put_sekkei_jk");
  basic_->put_sekkei_jk();
}
void Form1::set_kanseiji_jk() {
  trace("set_kanseiji_jk");
  completed_->set_kanseiji_jk();
}
void Form1::put_kanseiji_jk() {
  trace("put_kanseiji_jk");
  completed_->put_kanseiji_jk();
}
void Form1::set_sekouji_jk() {
  trace("set_sekouji_jk");
  construction_->set_sekouji_jk();
}
bool Form1::put_sekouji_jk() {
  trace("put_sekouji_jk");
  return construction_->put_sekouji_jk();
}
void Form1::set_yaita_jk() {
  trace("set_yaita_jk");
  sheet_pile_->set_yaita_jk();
}
bool Form1::put_yaita_jk() {
  trace("put_yaita_jk");
  return sheet_pile_->put_yaita_jk();
}
void Form1::set_tihyou_jk() {
  trace("set_tihyou_jk");
  ground_surface_->set_tihyou_jk();
}
bool Form1::put_tihyou_jk() {
  trace("put_tihyou_jk");
  return ground_surface_->put_tihyou_jk();
}
void Form1::set_dosou_jk() {
  trace("set_dosou_jk");
  soil_layer_->set_dosou_jk();
}
bool Form1::put_dosou_jk() {
  trace("put_dosou_jk");
  return soil_layer_->put_dosou_jk();
}
void Form1::set_gairyoku_jk() {
  trace("set_gairyoku_jk");
  other_forces_->set_gairyoku_jk();
}
bool Form1::put_gairyoku_jk() {
  trace("put_gairyoku_jk");
  return other_forces_->put_gairyoku_jk();
}

void Form1::set_mosikizu_jk() {
  trace("set_mosikizu_jk");
  schematic_->set_mosikizu_jk();
  schematic_->pic_gm18.Refresh();
}

// A store puts the value held before back into a box or cell whose typed
// text is not a number, and shows the refusal: the stored data then hold no
// typo, and the command that stored them stops for the user to correct it.
bool Form1::StoreAllScreens() {
  const int refusals = pq::NotANumberRefusals();
  put_sekkei_jk();
  put_kanseiji_jk();
  if (!put_sekouji_jk()) return false;
  if (!put_yaita_jk()) return false;
  if (!put_tihyou_jk()) return false;
  if (!put_dosou_jk()) return false;
  if (!put_gairyoku_jk()) return false;
  return pq::NotANumberRefusals() == refusals;
}

void Form1::LoadAllScreens() {
  set_sekkei_jk();
  set_kanseiji_jk();
  set_sekouji_jk();
  set_yaita_jk();
  set_tihyou_jk();
  set_dosou_jk();
  set_gairyoku_jk();
}

bool Form1::store_screen(int screen) {
  const int refusals = pq::NotANumberRefusals();
  switch (screen) {
    case 0: put_sekkei_jk(); break;
    case 1: put_kanseiji_jk(); break;
    case 2:
      if (!put_sekouji_jk()) return false;
      break;
    case 3:
      if (!put_yaita_jk()) return false;
      break;
    case 4:
      if (!put_tihyou_jk()) return false;
      break;
    case 5:
      if (!put_dosou_jk()) return false;
      break;
    case 6:
      if (!put_gairyoku_jk()) return false;
      break;
    default: break;  // the schematic stores nothing
  }
  return pq::NotANumberRefusals() == refusals;
}

void Form1::load_screen(int screen) {
  switch (screen) {
    case 0: set_sekkei_jk(); break;
    case 1: set_kanseiji_jk(); break;
    case 2: set_sekouji_jk(); break;
    case 3: set_yaita_jk(); break;
    case 4: set_tihyou_jk(); break;
    case 5: set_dosou_jk(); break;
    case 6: set_gairyoku_jk(); break;
    case 7: set_mosikizu_jk(); break;
    default: break;
  }
}

// ---- switching ----

void Form1::show_current_subframe(int screen) {
  const std::vector<pq::Frame*> frames = SubFrames(screen);
  if (frames.empty()) return;
  const int current = tab_gm(screen).Tab();
  for (std::size_t i = 0; i < frames.size(); ++i) frames[i]->SetVisible(static_cast<int>(i) == current);
}

// Whether 直線形状 is chosen on the completed-state screen.
bool Form1::straight_ground_shape() const { return completed_->opt_gm3(0).Value(); }

void Form1::opt_menu_Click(int Index) {
  if (Index < 0 || Index >= kScreenCount) return;
  pq::TabStrip& left = tab_gm(tab_no);
  if (left.Visible()) {
    if (!store_screen(tab_no)) {
      // The screen keeps its entries on show for the user to correct; its
      // button is selected again without a second store.
      reselecting_ = true;
      opt_menu(tab_no).SetValue(true);
      reselecting_ = false;
      return;
    }
    for (pq::Frame* f : SubFrames(tab_no)) f->SetVisible(false);
    // A hint or note speaks of the screen it was given on (the schematic's
    // prompt to pick a corner, an input's hint, a changed choice): it goes
    // with that screen.
    if (Index != tab_no) SetHintText("");
  }
  left.SetVisible(false);
  left.SetEnabled(false);
  pq::TabStrip& entered = tab_gm(Index);
  entered.SetEnabled(true);
  load_screen(Index);
  show_current_subframe(Index);
  if (Index == kGroundSurfaceScreen) {
    entered.SetTab(straight_ground_shape() ? 0 : 1);
    show_current_subframe(Index);
  }
  entered.SetVisible(true);
  tab_no = static_cast<Integer>(Index);
}

void Form1::inp_menu_Click(int Index) {
  if (Index < 0 || Index >= kScreenCount) return;
  // As a click on the screen button; the switch itself is opt_menu_Click.
  opt_menu(Index).SetValue(true);
  // Chosen from the menu, the screen is entered to type into it: the
  // focus goes to its first input, not to a screen button that Space would
  // take back to another screen.
  if (tab_no == Index) focus_first_input(Index);
}

void Form1::focus_first_input(int screen) {
  const pq::TabStrip& tab = tab_gm(screen);
  QWidget* page = tab.Page(tab.Tab());
  if (!page) return;
  QWidget* w = page;
  for (int steps = 0; steps < 10000; ++steps) {
    w = w->nextInFocusChain();
    if (!w || w == page) return;
    if (page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
      // A grid takes keys in its current cell: make that its first cell
      // that takes input, not the running number in front of it.
      if (auto* view = qobject_cast<QAbstractItemView*>(w)) MakeFirstInputCellCurrent(*view);
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void Form1::tab_gm_Click(int Index) {
  if (Index < 0 || Index > 5) return;
  // Likewise a hint goes with the tab it was given on.
  SetHintText("");
  show_current_subframe(Index);
}

void Form1::Toolbar1_ButtonClick(int Index) {
  switch (Index) {
    case 1: file_new_Click(); break;
    case 2: file_open_Click(); break;
    case 3: file_save_Click(); break;
    case 5: run_Click(); break;
    case 6: file_print_Click(); break;
    case 8: help_Click(); break;
    default: break;  // 4 and 7 are separators
  }
}

// ---- commands built in later steps ----

void Form1::run_Click() { RunCalculation(*this); }
void Form1::k_kekka_Click() { ShowLastResults(*this, -1); }
void Form1::s_kekka_Click() { ShowLastResults(*this, -2); }
void Form1::FillPileLists() {
  sheet_pile_->FillSteelPileList();
  sheet_pile_->FillPcPileList();
}

}  // namespace vorenta::app
