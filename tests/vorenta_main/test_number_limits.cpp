// A number that no file field can hold is refused where it is typed, in the
// main window's text boxes and grid cells alike: every number reaches the
// calculation input in a field of eight characters beside its sign, so a
// box or cell takes what its display mask shows in eight (a whole-number
// field of the design data: -32768 to 32767). A box names the field and the
// range, the value held before stays, and a command that stores it stops.
//
// The ranges by hand: "###0.00" leaves 8 - 1 - 2 = 5 digits before the
// point (-99999.99 .. 99999.99), "###0.000" and "#0.000" leave 4
// (9999.999), "#####0.0" leaves 6 (999999.9).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <functional>

#include "data/design_data.h"
#include "main/form2.h"
#include "main/run_calculation.h"
#include "main_fixture.h"
#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "screens/basic_conditions_screen.h"
#include "screens/completed_state_screen.h"
#include "screens/construction_stage_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"
#include "tables/editors/partial_factor_editor.h"
#include "tables/editors/steel_pile_editor.h"
#include "test_run_fixture.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
namespace pq = platform::qt;
using Program = vkstest::ScriptedProcesses::Program;

constexpr int kSoilScreen = 5;
constexpr int kTopCol = 1;        // 層上限の標高(m), "#0.00"
constexpr int kWetWeightCol = 3;  // 単位体積重量[湿潤](kN/m3), "#0.000"

void Type(pq::TextBox& box, const std::string& text) {
  box.edit()->selectAll();
  box.edit()->insert(QString::fromStdString(text));
}

std::string OutOfRange(const std::string& field, const std::string& typed, const std::string& range) {
  return "「" + field + "」に入力された「" + typed + "」は範囲外です。" + range + "までの数値を入力してください。";
}

const char* kWater = "水の単位体積重量（kN/m3）";
// 粘着基準高: a level the field holds every number of.
const char* kLevel = "粘着基準高（m）";
const char* kTwoDecimals = "-99999.99 から 99999.99 ";

// A level beyond the highest the calculation describes.
std::string AboveTheCalculation(const std::string& field, const std::string& typed) {
  return "「" + field + "」に入力された「" + typed + "」は999.99 より高くできません。計算はこれより高い位置を扱いません。";
}

using NumberLimits = MainWindowTest;

// Boxes of several masks, and a whole-number box: the typed number is
// refused on leaving the box and stays there for the user to correct; a
// number just inside is taken. The seismic box follows the digits list.
TEST_F(NumberLimits, ABoxRefusesANumberItsFieldCannotHold) {
  auto f = start();
  struct Case {
    const char* what;
    std::function<pq::TextBox&()> box;
    std::function<void()> before;  // a choice on the screen, or nothing
    const char* typed;
    const char* range;  // the range named, or nullptr: taken
  };
  BasicConditionsScreen& basic = f->BasicScreen();
  CompletedStateScreen& completed = f->CompletedScreen();
  const auto digits = [&completed](int index) { return [&completed, index] { completed.cbo_gm4(3).SetListIndex(index); }; };
  const Case cases[] = {
      {"level 123456789", [&]() -> pq::TextBox& { return basic.txt_gm2(10); }, {}, "123456789", kTwoDecimals},
      {"level 1E300", [&]() -> pq::TextBox& { return basic.txt_gm2(10); }, {}, "1E300", kTwoDecimals},
      // Shown with two decimals it is 100000.00, nine characters.
      {"level 99999.995", [&]() -> pq::TextBox& { return basic.txt_gm2(10); }, {}, "99999.995", kTwoDecimals},
      {"level -100000", [&]() -> pq::TextBox& { return basic.txt_gm2(10); }, {}, "-100000", kTwoDecimals},
      {"level -99999.99", [&]() -> pq::TextBox& { return basic.txt_gm2(10); }, {}, "-99999.99", nullptr},
      {"virtual seabed 10000", [&]() -> pq::TextBox& { return completed.txt_gm3(0); }, {}, "10000",
       "-9999.999 から 9999.999 "},
      {"virtual seabed 9999.999", [&]() -> pq::TextBox& { return completed.txt_gm3(0); }, {}, "9999.999", nullptr},
      // A seismic coefficient lies below 1 (g), at the digits of the list.
      {"seismic, 3 decimals", [&]() -> pq::TextBox& { return completed.txt_gm4(0); }, digits(1), "10000",
       "0.000 から 0.999 "},
      {"seismic, 2 decimals", [&]() -> pq::TextBox& { return completed.txt_gm4(0); }, digits(0), "1", "0.00 から 0.99 "},
      {"seismic, 2 decimals, 0.99", [&]() -> pq::TextBox& { return completed.txt_gm4(0); }, digits(0), "0.99",
       nullptr},
      // A constant given is above 0.
      {"ground constant 1E6", [&]() -> pq::TextBox& { return f->SoilScreen().txt_gm15(10); }, {}, "1E6",
       "0.1 から 999999.9 "},
      {"ground constant 999999.9", [&]() -> pq::TextBox& { return f->SoilScreen().txt_gm15(10); }, {}, "999999.9",
       nullptr},
      // A double holds 15 digits at most.
      {"significant digits 4E4", [&]() -> pq::TextBox& { return f->PileScreen().txt_gm12(10); }, {}, "4E4",
       "0 から 15 "},
      {"significant digits 15", [&]() -> pq::TextBox& { return f->PileScreen().txt_gm12(10); }, {}, "15", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.before) c.before();
    pq::TextBox& box = c.box();
    const std::string before = box.Text();
    Type(box, c.typed);
    if (c.range)
      doubles->boxes.Expect(OutOfRange(pq::NumberBoxField(box), c.typed, c.range), BoxAnswer::Ok,
                            pq::kNotANumberCaption);
    box.LostFocus();
    if (c.range) {
      EXPECT_EQ(box.Text(), c.typed);  // left for the user to correct
      box.SetText(before);              // as the user mends it
    } else {
      EXPECT_NE(box.Text(), before);
      EXPECT_TRUE(pq::CheckNumberBox(box));
    }
  }
  EXPECT_EQ(pq::NumberBoxField(basic.txt_gm1(1)), kWater);
}

// Typed and stored without leaving the box: Save stops and the project file
// stays as it was; 計算 stops before it writes the calculation input or
// starts a program. The model keeps the value before; the box keeps the
// number typed, for the user to correct.
TEST_F(NumberLimits, SaveAndRunStopAtALevelNoFieldHolds) {
  auto f = start();
  const fs::path p = project_copy("P.qm3");
  doubles->files.ExpectOpen(p);
  f->file_open_Click();
  pq::TextBox& level = f->BasicScreen().txt_gm2(10);
  const std::string before = level.Text();
  const double stored = Module1::Design.HeightConditions.CohesionReferenceLevel;
  const std::string file = vkstest::read_bytes(p);

  for (const char* typed : {"123456789", "1E300"}) {
    SCOPED_TRACE(typed);
    Type(level, typed);
    doubles->boxes.Expect(OutOfRange(kLevel, typed, kTwoDecimals), BoxAnswer::Ok, pq::kNotANumberCaption);
    EXPECT_FALSE(f->file_save_Click());
    EXPECT_EQ(level.Text(), typed);
    EXPECT_EQ(vkstest::read_bytes(p), file);

    fs::remove(program() / "CAL_FILE.DAT");
    Type(level, typed);
    doubles->boxes.Expect(OutOfRange(kLevel, typed, kTwoDecimals), BoxAnswer::Ok, pq::kNotANumberCaption);
    f->run_Click();
    EXPECT_EQ(level.Text(), typed);
    EXPECT_TRUE(doubles->processes.started().empty());
    EXPECT_FALSE(fs::exists(program() / "CAL_FILE.DAT"));
    EXPECT_DOUBLE_EQ(Module1::Design.HeightConditions.CohesionReferenceLevel, stored);
  }
}

// 陸側土層: a number beyond the cell's field is refused, typed into the cell
// or left in its editor when the user switches screens; the cell keeps its
// value and the screen stays.
TEST_F(NumberLimits, AGridCellRefusesANumberItsFieldCannotHold) {
  auto f = start();
  f->opt_menu(kSoilScreen).SetValue(true);
  pq::Grid& land = *f->SoilScreen().zubflg_gm15;
  const std::string top = land.CellText(1, kTopCol), weight = land.CellText(1, kWetWeightCol);
  ASSERT_EQ(top, "3.00");
  const std::string top_name = "陸側土層 1行目 層上限の標高(m)";
  const std::string weight_name = "陸側土層 1行目 単位体積重量[湿潤](kN/m3)";
  struct Case {
    int col;
    const char* typed;
    std::string message;
  };
  // A layer lies at or below the highest level the calculation describes.
  const Case cases[] = {
      {kTopCol, "123456789", AboveTheCalculation(top_name, "123456789")},
      {kTopCol, "1E300", AboveTheCalculation(top_name, "1E300")},
      {kTopCol, "-100000", OutOfRange(top_name, "-100000", "-99999.99 から 999.99 ")},
      // The column holds less than its field: no soil weighs more than 30.
      {kWetWeightCol, "10000", OutOfRange(weight_name, "10000", "0.001 から 30.000 ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    doubles->boxes.Expect(c.message, BoxAnswer::Ok, pq::kNotANumberCaption);
    EXPECT_FALSE(land.TypeCell(1, c.col, c.typed));
    EXPECT_EQ(land.CellText(1, kTopCol), top);
    EXPECT_EQ(land.CellText(1, kWetWeightCol), weight);
  }

  auto* editor = qobject_cast<QLineEdit*>(land.OpenEditor(1, kTopCol));
  ASSERT_NE(editor, nullptr);
  editor->setText("1E300");
  doubles->boxes.Expect(AboveTheCalculation(top_name, "1E300"), BoxAnswer::Ok, pq::kNotANumberCaption);
  f->opt_menu(0).SetValue(true);
  EXPECT_EQ(f->tab_no, kSoilScreen);
  EXPECT_EQ(land.CellText(1, kTopCol), top);
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[0].TopElevation, 3.0);
}

// Just inside: 99999.99 in 粘着基準高 and 999.99, the highest level the
// calculation describes, as the top of land layer 1 are taken, saved, and
// written into the calculation input of a run that goes to its end. (The
// lowest the cell holds, -99999.99, lies under any lower limit of the
// calculation range: refused at the store.)
TEST_F(NumberLimits, NumbersJustInsideAreTakenSavedAndRun) {
  auto f = start();
  const fs::path p = project_copy("P.qm3");
  doubles->files.ExpectOpen(p);
  f->file_open_Click();
  pq::TextBox& level = f->BasicScreen().txt_gm2(10);
  Type(level, "99999.99");
  level.LostFocus();
  EXPECT_EQ(level.Text(), "99999.99");
  f->opt_menu(kSoilScreen).SetValue(true);
  pq::Grid& land = *f->SoilScreen().zubflg_gm15;
  ASSERT_TRUE(land.TypeCell(1, kTopCol, "999.99"));
  EXPECT_EQ(land.CellText(1, kTopCol), "999.99");

  ASSERT_TRUE(f->file_save_Click());
  const std::string saved = vkstest::read_bytes(p);
  EXPECT_NE(saved.find("99999.99"), std::string::npos);
  EXPECT_NE(saved.find("999.99"), std::string::npos);
  EXPECT_DOUBLE_EQ(Module1::Design.HeightConditions.CohesionReferenceLevel, 99999.99);
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[0].TopElevation, 999.99);

  for (const char* name : {"PRAVEL.EXE", "GRULEN.EXE", "DASKEV.EXE", "STIBOR.EXE", "HUVRAX.EXE", "WOSPEL.EXE"})
    doubles->processes.Set(name, Program{0, 1});
  Program nemrat{0, 1};
  nemrat.on_start = [this] {
    WriteSteelCompleted(program());
    WritePcConstruction(program());
  };
  doubles->processes.Set("NEMRAT.EXE", nemrat);
  const DesignConditionsGroup& dc = Module1::Design.DesignConditions;
  for (int i = 0; i < (dc.CheckCompleted != 0) + (dc.CheckConstruction != 0); ++i)
    doubles->forms.Expect("Form2", [](QWidget&) {
      Form2::Open()->Command1->Press();
      return 0;
    });
  f->run_Click();
  EXPECT_TRUE(LastRunCompleted(program()));
  const std::string input = vkstest::read_bytes(program() / "CAL.DAT");
  EXPECT_NE(input.find(", 99999.99 ,"), std::string::npos);
  EXPECT_NE(input.find("sdatu"), std::string::npos);
  EXPECT_NE(input.find(" 999.99 ,"), std::string::npos);
}

// The editors of the user sections and the partial factors: a section
// property of the steel editor ("#0", 99999999 at most) and a factor
// ("###0.00") are refused beyond their fields like the main window's.
TEST_F(NumberLimits, TheTableEditorsRefuseNumbersTheirFieldsCannotHold) {
  auto f = start();
  ASSERT_TRUE(f->file_new_Click());
  doubles->forms.Expect("frmAPDKouYaita", [&](QWidget&) {
    auto* d = editors::frmAPDKouYaita::Open();
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    pq::Grid& g = *d->zubflg;
    const int row = g.FixedRows();
    doubles->boxes.Expect(OutOfRange("1行目 断面二次ﾓｰﾒﾝﾄ(cm4/m)", "1E300", "-99999999 から 99999999 "),
                          BoxAnswer::Ok, pq::kNotANumberCaption);
    EXPECT_FALSE(g.TypeCell(row, 2, "1E300"));
    EXPECT_EQ(g.CellText(row, 2), "");
    EXPECT_TRUE(g.TypeCell(row, 2, "99999999"));
    d->cmdCancel_Click();
    return 0;
  });
  f->edit_kyit_Click();

  const double factor = Module1::Design.PartialFactors.Values[10][2];
  doubles->forms.Expect("frmGamma", [&](QWidget&) {
    auto* d = editors::frmGamma::Open();
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    pq::TextBox& box = d->txt_gmm(30);
    const std::string before = box.Text();
    Type(box, "123456789");
    doubles->boxes.Expect(OutOfRange("完成時 変動状態 γa 構造解析係数", "123456789", "0.50 から 2.00 "), BoxAnswer::Ok,
                          pq::kNotANumberCaption);
    d->txt_gmm_LostFocus(30);
    EXPECT_EQ(box.Text(), "123456789");  // left for the user to correct
    box.SetText(before);
    d->cmdOk_Click();
    return 0;
  });
  f->Command1_Click();
  EXPECT_EQ(Module1::Design.PartialFactors.Values[10][2], factor);
}

// Every number box of the screens and every number column of their grids
// holds its numbers to a range.
TEST_F(NumberLimits, EveryNumberBoxAndGridColumnHasItsRange) {
  auto f = start();
  int boxes = 0;
  for (const QLineEdit* edit : f->form.window()->findChildren<QLineEdit*>()) {
    if (pq::NumberBoxField(edit).empty()) continue;
    EXPECT_TRUE(pq::NumberBoxRange(edit).has_value()) << pq::NumberBoxField(edit);
    ++boxes;
  }
  EXPECT_GE(boxes, 80);
  std::vector<pq::Grid*> grids = {f->SoilScreen().zubflg_gm15.get(), f->SoilScreen().zubflg_gm16.get(),
                                  f->SurfaceScreen().zubflg_nini_dso.get(), f->SurfaceScreen().zubflg_nini_w.get(),
                                  f->SurfaceScreen().zubflg_nini_zahyo.get(),
                                  f->ConstructionScreen().zubflg_nami_gouda.get(),
                                  f->ConstructionScreen().zubflg_nami_hiroi.get(),
                                  f->PileScreen().zubflg_kokan_yaita.get()};
  for (int i : f->SoilScreen().zubflg_ndat.Indexes()) grids.push_back(&f->SoilScreen().zubflg_ndat(i));
  for (int i : f->ForcesScreen().zubflg_sonota_gairyoku.Indexes())
    grids.push_back(&f->ForcesScreen().zubflg_sonota_gairyoku(i));
  for (int i : f->BasicScreen().zubflg_optposM.Indexes()) grids.push_back(&f->BasicScreen().zubflg_optposM(i));
  int columns = 0;
  for (pq::Grid* g : grids)
    for (int c = g->FixedCols(); c < g->Cols(); ++c) {
      if (g->ColFormat(c).empty()) continue;
      EXPECT_TRUE(g->ColRange(c).has_value()) << g->Caption() << " column " << c;
      ++columns;
    }
  EXPECT_GE(columns, 40);
}

}  // namespace
}  // namespace maintest
