// The port/river switch of the Option menu and the settlement command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "data/design_data.h"
#include "main/settlement_dlg.h"
#include "main_fixture.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "platform/text.h"
#include "screens/basic_conditions_screen.h"
#include "screens/completed_state_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/sheet_pile_screen.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::Control;
using Trace = std::vector<std::string>;

// ---- port and river mode ----

std::string Shown(const Control& c) { return c.Visible() ? "shown" : "hidden"; }

// One line of the mode table: what a control shows in each mode.
struct ModeRow {
  const char* what;
  // Reads the control at call time, so one table can be checked again after every mode switch. It
  // gives text in either case, "shown"/"hidden" from Shown or the caption itself, and a row
  // therefore needs no flag for what it compares.
  std::function<std::string(Form1&)> read;
  const char* port;
  const char* river;
};

// Builds the table anew on each call and returns it by value. The rows outlive this function, so
// their lambdas capture B, C and P by copy; captured by reference they would refer to locals that
// are gone when ExpectMode calls them.
std::vector<ModeRow> ModeTable() {
  // The return type is spelled out because a lambda with a deduced type would return the screen by
  // value instead of a reference to the live one.
  auto B = [](Form1& f) -> BasicConditionsScreen& { return f.BasicScreen(); };
  auto C = [](Form1& f) -> CompletedStateScreen& { return f.CompletedScreen(); };
  auto P = [](Form1& f) -> SheetPileScreen& { return f.PileScreen(); };
  // Two rows break the pattern of port controls that river mode hides: fra_gm12(9) appears in
  // river mode only, and txt_gm12(8) stays shown in both, so hiding it along with its neighbours
  // would fail here.
  return {
      {"fra_gm1(0)", [=](Form1& f) { return Shown(B(f).fra_gm1(0)); }, "shown", "hidden"},
      {"fra_gm1(17)", [=](Form1& f) { return B(f).fra_gm1(17).Caption(); }, "仮想海底面位置変位量", "仮想地盤面位置変位量"},
      {"fra_gm1(13)", [=](Form1& f) { return Shown(B(f).fra_gm1(13)); }, "shown", "hidden"},
      {"fra_gm1(14)", [=](Form1& f) { return Shown(B(f).fra_gm1(14)); }, "shown", "hidden"},
      {"fra_gm2(0)", [=](Form1& f) { return B(f).fra_gm2(0).Caption(); }, "設計潮位（m）", "設計水位（m）"},
      {"fra_gm2(3)", [=](Form1& f) { return B(f).fra_gm2(3).Caption(); }, "設計海底面高（m）", "設計河床面高（m）"},
      {"opt_gm3(2)", [=](Form1& f) { return C(f).opt_gm3(2).Caption(); },
       "海底面位置で計算した上載荷重を全土層の上載荷重とする", "河床面位置で計算した上載荷重を全土層の上載荷重とする"},
      {"fra_gm3(4)", [=](Form1& f) { return C(f).fra_gm3(4).Caption(); }, "仮想海底面", "仮想地盤面"},
      {"fra_gm3(5)", [=](Form1& f) { return C(f).fra_gm3(5).Caption(); }, "仮想海底面位置(m)", "仮想地盤面位置(m)"},
      {"opt_gm4(1)", [=](Form1& f) { return Shown(C(f).opt_gm4(1)); }, "shown", "hidden"},
      {"lbl_gm4(0)", [=](Form1& f) { return Shown(C(f).lbl_gm4(0)); }, "shown", "hidden"},
      {"lbl_gm4(1)", [=](Form1& f) { return Shown(C(f).lbl_gm4(1)); }, "shown", "hidden"},
      {"lbl_gm4(2)", [=](Form1& f) { return Shown(C(f).lbl_gm4(2)); }, "shown", "hidden"},
      {"txt_gm4(1)", [=](Form1& f) { return Shown(C(f).txt_gm4(1)); }, "shown", "hidden"},
      {"txt_gm4(2)", [=](Form1& f) { return Shown(C(f).txt_gm4(2)); }, "shown", "hidden"},
      {"txt_gm4(3)", [=](Form1& f) { return Shown(C(f).txt_gm4(3)); }, "shown", "hidden"},
      {"lbl_gm4(4)", [=](Form1& f) { return Shown(C(f).lbl_gm4(4)); }, "shown", "hidden"},
      {"cbo_gm4(2)", [=](Form1& f) { return Shown(C(f).cbo_gm4(2)); }, "shown", "hidden"},
      {"opt_gm4(13)", [=](Form1& f) { return Shown(C(f).opt_gm4(13)); }, "shown", "hidden"},
      {"fra_gm4(7)", [=](Form1& f) { return C(f).fra_gm4(7).Caption(); },
       "海底面～海底面-10ｍにある粘土層の土圧計算方法", "河床面～河床面-10ｍにある粘土層の土圧計算方法"},
      {"opt_gm4(11)", [=](Form1& f) { return C(f).opt_gm4(11).Caption(); },
       "海底面～海底面-10m間の土圧強度を直線補間　(土層下限値のみ補間で算出)",
       "河床面～河床面-10m間の土圧強度を直線補間　(土層下限値のみ補間で算出)"},
      {"opt_gm4(25)", [=](Form1& f) { return C(f).opt_gm4(25).Caption(); },
       "海底面～海底面-10m間の土圧強度を直線補間　(土層上・下限値共に補間で算出)",
       "河床面～河床面-10m間の土圧強度を直線補間　(土層上・下限値共に補間で算出)"},
      {"opt_gm4(24)", [=](Form1& f) { return C(f).opt_gm4(24).Caption(); },
       "海底面～海底面-10m間の見かけの震度を直線補間", "河床面～河床面-10m間の見かけの震度を直線補間"},
      {"fra_gm4(15)", [=](Form1& f) { return C(f).fra_gm4(15).Caption(); },
       "海底面以下にある粘土層の土圧採用値", "河床面以下にある粘土層の土圧採用値"},
      {"chk_gm4(0)", [=](Form1& f) { return C(f).chk_gm4(0).Caption(); },
       "(海底面～海底面-10ｍ間)土層上限や海底面での土圧強度と比較",
       "(河床面～河床面-10ｍ間)土層上限や河床面での土圧強度と比較"},
      {"chk_gm4(1)", [=](Form1& f) { return C(f).chk_gm4(1).Caption(); },
       "(海底面-10m以深)土層上限の土圧強度と比較", "(河床面-10m以深)土層上限の土圧強度と比較"},
      {"fra_gm8(9)", [=](Form1& f) { return P(f).fra_gm8(9).Caption(); },
       "仮想海底面位置の許容変位量（cm）", "仮想地盤面位置の許容変位量（cm）"},
      {"fra_gm12(4)", [=](Form1& f) { return Shown(P(f).fra_gm12(4)); }, "shown", "hidden"},
      {"fra_gm12(0)", [=](Form1& f) { return Shown(P(f).fra_gm12(0)); }, "shown", "hidden"},
      {"lbl_gm12(7)", [=](Form1& f) { return Shown(P(f).lbl_gm12(7)); }, "shown", "hidden"},
      {"txt_gm12(7)", [=](Form1& f) { return Shown(P(f).txt_gm12(7)); }, "shown", "hidden"},
      {"fra_gm12(7)", [=](Form1& f) { return Shown(P(f).fra_gm12(7)); }, "shown", "hidden"},
      {"fra_gm12(8)", [=](Form1& f) { return Shown(P(f).fra_gm12(8)); }, "shown", "hidden"},
      {"lbl_gm12(8)", [=](Form1& f) { return Shown(P(f).lbl_gm12(8)); }, "shown", "hidden"},
      {"lbl_gm12(9)", [=](Form1& f) { return Shown(P(f).lbl_gm12(9)); }, "shown", "hidden"},
      {"txt_gm12(9)", [=](Form1& f) { return Shown(P(f).txt_gm12(9)); }, "shown", "hidden"},
      {"txt_gm12(8)", [=](Form1& f) { return Shown(P(f).txt_gm12(8)); }, "shown", "shown"},
      {"fra_gm12(6)", [=](Form1& f) { return Shown(P(f).fra_gm12(6)); }, "shown", "hidden"},
      {"fra_gm12(9)", [=](Form1& f) { return Shown(P(f).fra_gm12(9)); }, "hidden", "shown"},
      {"fra_gm14(0)", [](Form1& f) { return f.SurfaceScreen().fra_gm14(0).Caption(); },
       "設計海底面傾斜角（度）", "設計河床面傾斜角（度）"},
  };
}

// Checks the whole visible effect of a mode: the table, the global, the label and the menu marks.
// Mode 0 picks the port column, and every other value picks the river column.
void ExpectMode(Form1& f, int mode) {
  // EXPECT rather than ASSERT, so one run reports every control that is wrong. The name is
  // streamed because the compared texts, often just "shown" and "hidden", don't tell which control
  // failed.
  for (const ModeRow& row : ModeTable()) EXPECT_EQ(row.read(f), mode == 0 ? row.port : row.river) << row.what;
  EXPECT_EQ(Module1::CalMode, mode);
  EXPECT_EQ(f.Label1->Caption(), mode == 0 ? "港湾・漁港" : "河川");
  // Both marks are checked, so a switch that sets the new mark but leaves the old one on fails.
  EXPECT_EQ(f.mode_menu(0).Checked(), mode == 0);
  EXPECT_EQ(f.mode_menu(1).Checked(), mode == 1);
}

// The six rules river mode fixes, as the design data and the options hold
// them.
void ExpectRiverRules(Form1& f) {
  // A reference to the global design data, so the checks see what the last switch, store or load
  // left there. Data and option buttons are checked apart because a switch could change one
  // without the other, and the next store would then write the button's choice back.
  const DesignData& d = Module1::Design;
  EXPECT_EQ(d.DesignConditions.DesignStandard, 0);
  EXPECT_EQ(d.DesignConditions.CorrodedSectionForDisplacement, 1);
  EXPECT_EQ(d.DesignConditions.InWaterStressMoment, 1);
  EXPECT_EQ(d.CompletedStateConditions.SeismicInputRule, 0);
  EXPECT_EQ(d.CorrosionConditions.CorrodedCheck, 0);
  EXPECT_EQ(d.CorrosionConditions.CorrodedSectionSource, 1);
  EXPECT_TRUE(f.BasicScreen().opt_gm1(0).Value());
  EXPECT_TRUE(f.BasicScreen().opt_gm1(17).Value());
  EXPECT_TRUE(f.BasicScreen().opt_gm1(19).Value());
  EXPECT_TRUE(f.CompletedScreen().opt_gm4(0).Value());
  EXPECT_TRUE(f.PileScreen().opt_gm12(0).Value());
  EXPECT_TRUE(f.PileScreen().opt_gm12(3).Value());
}

// A project with the port choices opposite to the river rules.
void ChoosePortRules(Form1& f) {
  f.BasicScreen().opt_gm1(1).SetValue(true);   // 漁港基準
  f.BasicScreen().opt_gm1(16).SetValue(true);
  f.BasicScreen().opt_gm1(18).SetValue(true);
  f.CompletedScreen().opt_gm4(1).SetValue(true);  // 係数により計算
  f.PileScreen().opt_gm12(1).SetValue(true);       // 海底泥層中のみ検討
  f.PileScreen().opt_gm12(2).SetValue(true);       // 腐食後の断面係数から算出
  // The choices above are made on the screens; storing brings them into the design data, which the
  // asserts below and a saved project rely on.
  ASSERT_TRUE(f.StoreAllScreens());
  const DesignData& d = Module1::Design;
  // A failed ASSERT leaves only this helper, not the test that called it. Three of the six choices
  // are probed here as a precondition; ExpectPortRules checks all six.
  ASSERT_EQ(d.DesignConditions.DesignStandard, 1);
  ASSERT_EQ(d.CompletedStateConditions.SeismicInputRule, 1);
  ASSERT_EQ(d.CorrosionConditions.CorrodedSectionSource, 0);
}

// The port choices of ChoosePortRules, as the design data and the options
// hold them.
void ExpectPortRules(Form1& f) {
  // Each of the six fields has the opposite value to the one ExpectRiverRules wants, so no state
  // of the data can satisfy both helpers and a rule that was not switched is caught in either
  // direction.
  const DesignData& d = Module1::Design;
  EXPECT_EQ(d.DesignConditions.DesignStandard, 1);
  EXPECT_EQ(d.DesignConditions.CorrodedSectionForDisplacement, 0);
  EXPECT_EQ(d.DesignConditions.InWaterStressMoment, 0);
  EXPECT_EQ(d.CompletedStateConditions.SeismicInputRule, 1);
  EXPECT_EQ(d.CorrosionConditions.CorrodedCheck, 1);
  EXPECT_EQ(d.CorrosionConditions.CorrodedSectionSource, 0);
  EXPECT_TRUE(f.BasicScreen().opt_gm1(1).Value());
  EXPECT_TRUE(f.BasicScreen().opt_gm1(16).Value());
  EXPECT_TRUE(f.BasicScreen().opt_gm1(18).Value());
  EXPECT_TRUE(f.CompletedScreen().opt_gm4(1).Value());
  // The mode table only looks at whether this box is visible; a box that came back visible but
  // still locked would pass there and fails here.
  EXPECT_TRUE(f.CompletedScreen().txt_gm4(1).Enabled()) << "the factors take input again";
  EXPECT_TRUE(f.PileScreen().opt_gm12(1).Value());
  EXPECT_TRUE(f.PileScreen().opt_gm12(2).Value());
}

using PortAndRiverMode = MainWindowTest;

TEST_F(PortAndRiverMode, RiverRewordsHidesAndFixesSixRulesAndPortRestoresTheWording) {
  auto f = start();
  ExpectMode(*f, 0);
  ChoosePortRules(*f);
  // Taken after the port choices are made and before the first switch. The texts are compared with
  // themselves after the round trip, so the test doesn't depend on the numbers in the template.
  const std::string factor = f->CompletedScreen().txt_gm4(1).Text();
  const std::string rate = f->PileScreen().txt_gm12(2).Text();

  f->mode_menu_Click(1);
  {
    SCOPED_TRACE("river");
    ExpectMode(*f, 1);
    ExpectRiverRules(*f);
  }
  // Choosing 河川 again gives the same screens and the same values.
  f->mode_menu_Click(1);
  {
    // The repeated choice matters for the way back: a switch that noted the current choices as the
    // port ones each time would now note the forced river values, and ExpectPortRules at the end
    // would fail.
    SCOPED_TRACE("river again");
    ExpectMode(*f, 1);
    ExpectRiverRules(*f);
  }

  // Back to port: the port wording and choosers return with the port
  // choices the engineer had, and what river mode hid comes back as it was.
  f->mode_menu_Click(0);
  // Not enclosed in braces like the two labels above, so it marks every check down to the end of
  // the test.
  SCOPED_TRACE("port again");
  ExpectMode(*f, 0);
  ExpectPortRules(*f);
  EXPECT_EQ(f->CompletedScreen().txt_gm4(1).Text(), factor);
  EXPECT_EQ(f->PileScreen().txt_gm12(2).Text(), rate);
}

// Port, river and port again leave the project as it was: saved after the
// round trip, it is the file saved before it, byte for byte.
TEST_F(PortAndRiverMode, ARoundTripThroughRiverModeLeavesTheProjectAsItWas) {
  auto f = start();
  ChoosePortRules(*f);
  const fs::path saved = work() / "往復.qm3";
  // The answer to the save dialog has to be queued before the command that asks for it. The later
  // file_save_Click calls have no answer queued, as the project then has its path.
  doubles->files.ExpectSave(saved);
  ASSERT_TRUE(f->file_add_Click());
  // Read now, because the save after the round trip goes to the same file and overwrites it.
  const std::string before = vkstest::read_bytes(saved);
  f->mode_menu_Click(1);
  // Makes sure the river rules really took hold in between; otherwise equal bytes could just mean
  // that the switch did nothing.
  ExpectRiverRules(*f);
  f->mode_menu_Click(0);
  ExpectPortRules(*f);
  // Bytes are compared rather than fields, so a value that no screen check covers, or one that
  // only changed its number format, also counts as a difference.
  ASSERT_TRUE(f->file_save_Click());
  EXPECT_EQ(vkstest::read_bytes(saved), before);

  // A project read in river mode brings no port choices of its own: port
  // mode then gives back nothing of the project before it.
  f->mode_menu_Click(1);
  // The file now holds river mode and the six forced values. The port choices made at the start of
  // the test are no longer in it and could only survive in the running program.
  ASSERT_TRUE(f->file_save_Click());
  doubles->files.ExpectOpen(saved);
  f->file_open_Click();
  ASSERT_EQ(Module1::CalMode, 1);
  f->mode_menu_Click(0);
  // River rules are expected although the mode is port: they are the values the opened file holds.
  // If the choices remembered from before the opening were given back, DesignStandard would be 1
  // here instead of 0.
  ExpectRiverRules(*f);
}

TEST_F(PortAndRiverMode, CorrosionTabPutsTheAllowancesWhereTheCheckSwitchStands) {
  auto f = start();
  SheetPileScreen& p = f->PileScreen();
  // Both positions are read in port mode, before the switch, so the test holds wherever the layout
  // puts the frame.
  const int left = p.fra_gm12(4).Left();
  const int top = p.fra_gm12(4).Top();
  f->mode_menu_Click(1);
  EXPECT_EQ(p.fra_gm12(9).Left(), left);
  EXPECT_EQ(p.fra_gm12(9).Top(), top);
  // The check switch keeps its place while hidden, and nothing else shown
  // on the tab overlaps the allowances.
  EXPECT_EQ(p.fra_gm12(4).Left(), left);
  f->mode_menu_Click(0);
  EXPECT_EQ(p.fra_gm12(4).Left(), left);
  EXPECT_EQ(p.fra_gm12(4).Top(), top);
}

// Line 3 of a project file holds its mode.
fs::path ProjectWithMode(const fs::path& copy, const char* mode) {
  std::string text = platform::cp932_to_utf8(vkstest::read_bytes(copy));
  const std::size_t line3 = text.find("\r\n", text.find("\r\n") + 2) + 2;
  EXPECT_EQ(text.substr(line3, 3), "0\r\n");
  text.replace(line3, 1, mode);
  // Written over the copy itself, and the same path is returned, so the call can stand directly
  // inside ExpectOpen. The text goes back to CP932, the encoding it was read in.
  vkstest::write_bytes(copy, platform::utf8_to_cp932(text));
  return copy;
}

TEST_F(PortAndRiverMode, OpeningARiverProjectSwitchesBeforeTheScreensAreFilled) {
  auto f = start();
  const fs::path river = ProjectWithMode(project_copy("river.qm3"), "1");
  Trace trace;
  f->OperationTrace = &trace;
  doubles->files.ExpectOpen(river);
  f->file_open_Click();
  ExpectMode(*f, 1);
  ExpectRiverRules(*f);
  // The screens were filled in river mode: the embankment grid takes no
  // saturated weight, and the forced rules are shown and stored back.
  EXPECT_FALSE(f->SurfaceScreen().zubflg_nini_dso->ColEditable(3));
  // Storing writes what the screens show into the design data. A screen still showing a port
  // choice would pass nothing on at opening but would overwrite the forced value now, so the rules
  // are checked a second time.
  ASSERT_TRUE(f->StoreAllScreens());
  ExpectRiverRules(*f);
}

TEST_F(PortAndRiverMode, AModeWithoutAMenuEntryIsPortMode) {
  // Starts in river mode on purpose: falling back to port is then a real change, where a program
  // that ignored the unknown mode of the file would stay in river mode and fail.
  doubles->settings.sections["Settings"] = {{"CalMode", "1"}};
  auto f = start();
  ExpectMode(*f, 1);
  doubles->files.ExpectOpen(ProjectWithMode(project_copy("odd.qm3"), "2"));
  f->file_open_Click();
  ExpectMode(*f, 0);

  // A setting other than 0 or 1 starts in port mode as well.
  f.reset();
  doubles->settings.sections["Settings"] = {{"CalMode", "7"}};
  auto g = start();
  ExpectMode(*g, 0);
}

// ---- settlement ----

// Plays the dialog: types `text` and finishes with `finish`.
void PlaySettlement(vkstest::AllDoubles& doubles, const std::string& text,
                    std::function<void(settlement_Dlg&)> finish, std::string* shown_before = nullptr) {
  // Only queues the play: the handler runs when the command shows the dialog, so this call must
  // come before set_settlement_Click. Text, finish and the pointer are captured by copy because
  // the handler runs after this function has returned; whatever shown_before points to must still
  // exist then.
  doubles.forms.Expect("settlement_Dlg", [=](QWidget&) {
    settlement_Dlg* dlg = settlement_Dlg::Open();
    EXPECT_NE(dlg, nullptr);
    // The lambda returns int, so an ASSERT can't leave it; the null case is left by hand after the
    // EXPECT has recorded it.
    if (!dlg) return 0;
    // Read before anything is typed, so it catches the text and the answer the dialog opens with,
    // joined by "|".
    if (shown_before) *shown_before = dlg->Text1->Text() + "|" + dlg->g_ButtonFlagString;
    dlg->Text1->SetText(text);
    finish(*dlg);
    return 0;
  });
}

void PressKey(settlement_Dlg& dlg, Qt::Key key, const char* text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
  // sendEvent delivers the key before it returns and does not take ownership, so the event can
  // live on the stack; postEvent would need one on the heap.
  QApplication::sendEvent(dlg.Text1->edit(), &press);
}

// Seven stores, then seven loads. The order matters: the levels are lowered in the design data, so
// everything typed must be there before, and loading afterwards shows the result. Compared whole,
// so a missing, repeated or additional operation fails too.
const Trace kStoreAndLoadAll = {"put_sekkei_jk", "put_kanseiji_jk", "put_sekouji_jk", "put_yaita_jk",
                                "put_tihyou_jk", "put_dosou_jk",    "put_gairyoku_jk", "set_sekkei_jk",
                                "set_kanseiji_jk", "set_sekouji_jk", "set_yaita_jk",   "set_tihyou_jk",
                                "set_dosou_jk",  "set_gairyoku_jk"};

using Settlement = MainWindowTest;

TEST_F(Settlement, HalfAMetreLowersTheLevelsButNotTheWaterOrTheMomentDepths) {
  auto f = start();
  DesignData& d = Module1::Design;
  d.HeightConditions.TideLevel[1] = 2.0;  // H.W.L.
  d.HeightConditions.PileTop = 3.0;
  // Clears the template's layers, leaving just the two set below. Their weights are filled in
  // because a row without its wet weight is refused when the screens are stored, and the count
  // needs no setting since storing works it out from the rows.
  for (SoilLayer& l : d.LandSoilLayers) l = SoilLayer{};
  d.LandSoilLayers[0].TopElevation = 1.0;
  d.LandSoilLayers[0].UnitWeight = {18, 20, 0};
  d.LandSoilLayers[1].TopElevation = -6.0;
  d.LandSoilLayers[1].UnitWeight = {17, 19, 0};
  d.CompletedMomentDepths.Count = 1;
  d.CompletedMomentDepths.Depth[0] = 0.3;
  d.ConstructionMomentDepths.Count = 1;
  d.ConstructionMomentDepths.Depth[0] = 1.2;
  // The command begins by storing the screens. Without this load it would write the template's old
  // texts over the values just set.
  f->LoadAllScreens();

  std::string opened;
  PlaySettlement(*doubles, "0.5", [](settlement_Dlg& dlg) { dlg.OKButton->Press(); }, &opened);
  Trace trace;
  // Attached only after the load above, so that its operations don't end up in the trace being
  // compared.
  f->OperationTrace = &trace;
  f->set_settlement_Click();
  // The answer is CANCEL from the start and only the OK button changes it, so a dialog left in
  // some other way lowers nothing.
  EXPECT_EQ(opened, "0.00|CANCEL");
  EXPECT_EQ(trace, kStoreAndLoadAll);  // and the schematic is not rebuilt

  EXPECT_DOUBLE_EQ(d.HeightConditions.PileTop, 2.5);
  EXPECT_DOUBLE_EQ(d.LandSoilLayers[0].TopElevation, 0.5);
  EXPECT_DOUBLE_EQ(d.LandSoilLayers[1].TopElevation, -6.5);
  EXPECT_DOUBLE_EQ(d.HeightConditions.TideLevel[1], 2.0);
  EXPECT_DOUBLE_EQ(d.CompletedMomentDepths.Depth[0], 0.3);
  EXPECT_DOUBLE_EQ(d.ConstructionMomentDepths.Depth[0], 1.2);
  // The screens show the lowered values.
  EXPECT_EQ(f->BasicScreen().txt_gm2(7).Text(), "2.50");
  EXPECT_EQ(f->BasicScreen().txt_gm2(1).Text(), "2.00");

  // A second use lowers again, by the new amount.
  PlaySettlement(*doubles, "-1.25", [](settlement_Dlg& dlg) { dlg.OKButton->Press(); });
  f->set_settlement_Click();
  // 2.5 - (-1.25) = 3.75: a negative amount raises, and the starting point is the level left by
  // the first use. Counted from the original 3.0 it would be 4.25.
  EXPECT_DOUBLE_EQ(d.HeightConditions.PileTop, 3.75);
}

TEST_F(Settlement, TheDialogsAnswers) {
  auto f = start();
  DesignData& d = Module1::Design;
  d.HeightConditions.PileTop = 3.0;
  f->LoadAllScreens();
  Trace trace;
  f->OperationTrace = &trace;

  struct Case {
    const char* what;
    const char* typed;
    std::function<void(settlement_Dlg&)> finish;
    // Decides both the answer expected from the dialog and whether the trace holds anything; a
    // cancelled dialog must not even store the screens.
    bool stores;
    const char* shown;  // the text after the dialog, when the dialog formats it
    // Cumulative, since the cases share one window: the first four leave 3.0, then 0.456 is
    // rounded to 0.46 and gives 2.54, and two times 0.25 gives 2.29 and 2.04. Moving or adding a
    // case shifts the values after it.
    double pile_top;
  };
  const Case cases[] = {
      {"ｷｬﾝｾﾙ", "0.5", [](settlement_Dlg& g) { g.CancelButton->Press(); }, false, nullptr, 3.0},
      {"Esc", "0.5", [](settlement_Dlg& g) { PressKey(g, Qt::Key_Escape, "\x1b"); }, false, nullptr, 3.0},
      {"closed", "0.5", [](settlement_Dlg& g) { g.form.Unload(); }, false, nullptr, 3.0},
      // Refused: the box shows the value before, and nothing is lowered.
      {"letters and Enter", "abc", [](settlement_Dlg& g) { PressKey(g, Qt::Key_Return, "\r"); }, false, "abc", 3.0},
      {"three decimals", "0.456", [](settlement_Dlg& g) { g.OKButton->Press(); }, true, "0.46", 2.54},
      {"blanks around", " 0.25 ", [](settlement_Dlg& g) { g.OKButton->Press(); }, true, "0.25", 2.29},
      {"full width", "０．２５", [](settlement_Dlg& g) { g.OKButton->Press(); }, true, "0.25", 2.04},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The trace is shared by the cases, so what an earlier one stored must be gone before the
    // check for an empty trace.
    trace.clear();
    if (std::string(c.typed) == "abc")
      doubles->boxes.Expect("「沈下量(m)」に入力された「abc」は数値ではありません。数値を入力してください。",
                            platform::qt::BoxAnswer::Ok, platform::qt::kNotANumberCaption);
    std::string after;
    // Text and answer are read inside the handler, while the dialog exists. Capturing by reference
    // works because the command below runs the handler within this same pass of the loop.
    PlaySettlement(*doubles, c.typed, [&](settlement_Dlg& g) {
      c.finish(g);
      after = g.Text1->Text();
      EXPECT_EQ(g.g_ButtonFlagString, c.stores ? "OK" : "CANCEL");
    });
    f->set_settlement_Click();
    EXPECT_EQ(trace.empty(), !c.stores);
    // A null means the text isn't checked; comparing a string with a null pointer would be
    // undefined.
    if (c.shown) {
      EXPECT_EQ(after, c.shown);
    }
    // A tolerance, because 0.46 has no exact binary form and the differences build up from case to
    // case.
    EXPECT_NEAR(d.HeightConditions.PileTop, c.pile_top, 1e-9);
  }
}

TEST_F(Settlement, TheDialogsLayout) {
  settlement_Dlg dlg;
  // Called by hand, since this test builds the dialog directly and no command shows it.
  dlg.Form_Load();
  EXPECT_EQ(dlg.form.Caption(), "沈下量設定");
  EXPECT_EQ(dlg.Label1->Caption(), "沈下量(m)");
  EXPECT_EQ(dlg.OKButton->Caption(), "変換");
  EXPECT_EQ(dlg.CancelButton->Caption(), "ｷｬﾝｾﾙ");
  EXPECT_EQ(dlg.Label2->Caption(), "※任意土圧の標高は変換されませんので注意してください.");
  EXPECT_EQ(dlg.g_ButtonFlagString, "CANCEL");
  // Every control lies inside the dialog.
  const int width = platform::qt::px_to_twips(dlg.form.window()->width());
  // The window is measured in pixels but the controls' Left, Top, Width and Height are in twips,
  // so the window's size is converted before comparing.
  const int height = platform::qt::px_to_twips(dlg.form.window()->height());
  for (const Control* c : std::initializer_list<const Control*>{dlg.Label1.get(), dlg.Text1.get(), dlg.OKButton.get(),
                                                                dlg.CancelButton.get(), dlg.Label2.get()}) {
    EXPECT_LE(c->Left() + c->Width(), width);
    EXPECT_LE(c->Top() + c->Height(), height);
  }
  // The label shows its caption whole, level with its text box.
  const QLabel* label = dlg.Label1->label();
  EXPECT_GE(label->height(), QFontMetrics(label->font()).height());
  // The size hint is the width the label needs for its text in its current font, so a narrower
  // label would cut the caption.
  EXPECT_GE(label->width(), label->sizeHint().width());
  EXPECT_LE(dlg.Label1->Left() + dlg.Label1->Width(), dlg.Text1->Left());
  // In pixels, unlike the check above. One pixel is allowed because the centre of an integer
  // rectangle is rounded when its height is even.
  EXPECT_NEAR(label->geometry().center().y(), dlg.Text1->widget()->geometry().center().y(), 1);
}

// Every lowered field, hand-computed for s = 0.5, and the fields the
// command leaves alone.
TEST(LowerElevations, LowersTheLevelsInUseAndNothingElse) {
  DesignData d;
  HeightConditionsGroup& h = d.HeightConditions;
  h.TideLevel = {2.5, 2.0, 0.0, 1.0, 1.5, 0};
  h.SuperstructureTop = 3.5;
  h.PileTop = 3.0;
  // The last entry is an unused 0 and must stay 0; lowering the array to its end would make it
  // -0.5. The same holds for the virtual seabed levels and Hb.
  h.DesignSeabed = {-4.0, -4.25, 0};
  h.ConstructionSeabed = -3.0;
  h.CohesionReferenceLevel = -4.0;
  h.PileEmbedmentLevel = -15.0;
  h.LastLayerBottom = -20.0;
  d.CompletedStateConditions.VirtualSeabedLevel = {-6.0, -6.5, 0};
  ConstructionStageConditionsGroup& st = d.ConstructionStageConditions;
  st.MoundHeight = -2.0;
  st.PressureLowerLimit = -3.0;
  st.FrontGroundHeight = -4.0;
  st.SeabedSlopeX = 50;
  st.Hb = {-1.0, -2.0, -3.0, -4.0, 0};
  ArbitraryGroundRecord& a = d.GroundSurface.Arbitrary;
  // Two of the three tops filled in below are in use, so the third shows whether the count is
  // respected. Points and soil layers likewise have one filled entry beyond their counts.
  a.EmbankmentCount = 2;
  a.EmbankmentTop = {3.0, 2.0, 1.0, 0};
  a.PointCount = 2;
  a.PointX = {};
  a.PointX[0] = -10;
  a.PointX[1] = 5;
  a.PointY[0] = 3.0;
  a.PointY[1] = 2.0;
  a.PointY[2] = 9.0;
  d.GroundSurface.LandSlopeAngle = 10;
  // One land layer and two sea layers: different counts, so using one side's count for the other
  // fails.
  d.SoilLayerCount = {1, 2, 0};
  d.LandSoilLayers[0].TopElevation = 1.0;
  d.LandSoilLayers[1].TopElevation = -5.0;
  d.SeaSoilLayers[0].TopElevation = -4.0;
  d.SeaSoilLayers[1].TopElevation = -8.0;
  d.SeaSoilLayers[2].TopElevation = -12.0;
  // Other forces have no count; the force itself decides whether a row is in use. 10.0 and 0.001
  // are lowered, 0.0 and 0.0009 are not, which puts the limit just at 0.001.
  d.PermanentOtherForces[0] = {"a", 0, 10.0, 2.0};
  d.PermanentOtherForces[1] = {"b", 0, 0.0, 2.0};
  d.PermanentOtherForces[2] = {"c", 1, 0.001, 1.0};
  d.VariableOtherForces[0] = {"d", 0, 0.0009, 1.0};
  // Follows three empty rows, so a loop that stops at the first unused row would miss it. Its
  // height goes from -1.0 to -1.5, so negative heights are lowered like the others.
  d.VariableOtherForces[4] = {"e", 0, 5.0, -1.0};
  d.CompletedMomentDepths.Count = 2;
  d.CompletedMomentDepths.Depth[0] = 0.3;
  d.CompletedMomentDepths.Depth[1] = 2.0;
  d.ConstructionMomentDepths.Count = 1;
  d.ConstructionMomentDepths.Depth[0] = 1.0;
  // Filled with a count of 1, so that these levels stay because the command leaves them out and
  // not because the table is empty. The dialog's Label2 tells the user the same.
  d.LandArbitraryPressure[0][0].Count = 1;
  d.LandArbitraryPressure[0][0].Level[0] = {1.0, -3.0, 0};
  d.SeaArbitraryPressure[1][1].Count = 1;
  d.SeaArbitraryPressure[1][1].Level[0] = {-4.0, -9.0, 0};
  d.AdoptedEmbedmentDepth = -14.0;
  d.AdoptedPileLength = 17.0;

  // Copied before the lowering, so a field not overwritten below is expected to keep its value. A
  // level newly covered by the command needs its line here as well as a comparison at the end.
  DesignData want = d;
  HeightConditionsGroup& wh = want.HeightConditions;
  wh.SuperstructureTop = 3.0;
  wh.PileTop = 2.5;
  wh.DesignSeabed = {-4.5, -4.75, 0};
  wh.ConstructionSeabed = -3.5;
  wh.CohesionReferenceLevel = -4.5;
  wh.PileEmbedmentLevel = -15.5;
  wh.LastLayerBottom = -20.5;
  want.CompletedStateConditions.VirtualSeabedLevel = {-6.5, -7.0, 0};
  want.ConstructionStageConditions.MoundHeight = -2.5;
  want.ConstructionStageConditions.PressureLowerLimit = -3.5;
  want.ConstructionStageConditions.FrontGroundHeight = -4.5;
  want.ConstructionStageConditions.Hb = {-1.5, -2.5, -3.5, -4.5, 0};
  want.GroundSurface.Arbitrary.EmbankmentTop = {2.5, 1.5, 1.0, 0};  // layer 3 is beyond the count
  want.GroundSurface.Arbitrary.PointY[0] = 2.5;
  want.GroundSurface.Arbitrary.PointY[1] = 1.5;  // point 3 is beyond the count
  want.LandSoilLayers[0].TopElevation = 0.5;     // land row 2 is beyond the count
  want.SeaSoilLayers[0].TopElevation = -4.5;
  want.SeaSoilLayers[1].TopElevation = -8.5;
  want.PermanentOtherForces[0].Height = 1.5;
  want.PermanentOtherForces[2].Height = 0.5;
  want.VariableOtherForces[4].Height = -1.5;

  // 0.5 and all the levels it is taken from are multiples of 0.25, exact in binary, which is why
  // the checks below can compare without a tolerance.
  LowerElevations(d, 0.5);
  EXPECT_EQ(d.HeightConditions.TideLevel, want.HeightConditions.TideLevel);
  EXPECT_EQ(d.HeightConditions.SuperstructureTop, wh.SuperstructureTop);
  EXPECT_EQ(d.HeightConditions.PileTop, wh.PileTop);
  EXPECT_EQ(d.HeightConditions.DesignSeabed, wh.DesignSeabed);
  EXPECT_EQ(d.HeightConditions.ConstructionSeabed, wh.ConstructionSeabed);
  EXPECT_EQ(d.HeightConditions.CohesionReferenceLevel, wh.CohesionReferenceLevel);
  EXPECT_EQ(d.HeightConditions.PileEmbedmentLevel, wh.PileEmbedmentLevel);
  EXPECT_EQ(d.HeightConditions.LastLayerBottom, wh.LastLayerBottom);
  EXPECT_EQ(d.CompletedStateConditions.VirtualSeabedLevel, want.CompletedStateConditions.VirtualSeabedLevel);
  EXPECT_EQ(d.ConstructionStageConditions.MoundHeight, want.ConstructionStageConditions.MoundHeight);
  EXPECT_EQ(d.ConstructionStageConditions.PressureLowerLimit, want.ConstructionStageConditions.PressureLowerLimit);
  EXPECT_EQ(d.ConstructionStageConditions.FrontGroundHeight, want.ConstructionStageConditions.FrontGroundHeight);
  EXPECT_EQ(d.ConstructionStageConditions.SeabedSlopeX, 50);
  EXPECT_EQ(d.ConstructionStageConditions.Hb, want.ConstructionStageConditions.Hb);
  EXPECT_EQ(d.GroundSurface.Arbitrary.EmbankmentTop, want.GroundSurface.Arbitrary.EmbankmentTop);
  EXPECT_EQ(d.GroundSurface.Arbitrary.PointX, want.GroundSurface.Arbitrary.PointX);
  EXPECT_EQ(d.GroundSurface.Arbitrary.PointY, want.GroundSurface.Arbitrary.PointY);
  EXPECT_EQ(d.GroundSurface.LandSlopeAngle, 10);
  // Three rows go one past the larger count, so the filled rows that are not in use, land 1 and
  // sea 2, are compared too.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(d.LandSoilLayers[i].TopElevation, want.LandSoilLayers[i].TopElevation) << "land " << i;
    EXPECT_EQ(d.SeaSoilLayers[i].TopElevation, want.SeaSoilLayers[i].TopElevation) << "sea " << i;
  }
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(d.PermanentOtherForces[i].Height, want.PermanentOtherForces[i].Height) << "permanent " << i;
    EXPECT_EQ(d.VariableOtherForces[i].Height, want.VariableOtherForces[i].Height) << "variable " << i;
  }
  EXPECT_EQ(d.CompletedMomentDepths.Depth, want.CompletedMomentDepths.Depth);
  EXPECT_EQ(d.ConstructionMomentDepths.Depth, want.ConstructionMomentDepths.Depth);
  EXPECT_EQ(d.LandArbitraryPressure[0][0].Level, want.LandArbitraryPressure[0][0].Level);
  EXPECT_EQ(d.SeaArbitraryPressure[1][1].Level, want.SeaArbitraryPressure[1][1].Level);
  EXPECT_EQ(d.AdoptedEmbedmentDepth, -14.0);
  EXPECT_EQ(d.AdoptedPileLength, 17.0);
}

}  // namespace
}  // namespace maintest
