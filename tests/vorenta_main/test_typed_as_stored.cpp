// A field shows what it stores: a decimal typed where only a whole number
// fits is refused naming the field (the field keeps its value) rather than
// rounded, and a field whose mask shows fewer decimals than it holds shows
// what it holds. Typed with the user's mouse and keys.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>

#include "data/design_data.h"
#include "main_fixture.h"
#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"
#include "tables/editors/partial_factor_editor.h"
#include "tables/editors/steel_pile_editor.h"
#include "tables/pile_catalog.h"
#include "widget_input.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
namespace pq = platform::qt;

constexpr int kPileScreen = 3;
constexpr int kSoilScreen = 5;
constexpr int kSeaSoilTab = 1;
constexpr int kPipeTab = 2;
constexpr int kCorrosionTab = 4;
constexpr int kPipeZCol = 6;  // 断面係数(cm3/m), "#0"

std::string NotWhole(const std::string& field, const std::string& typed) {
  return "「" + field + "」に入力された「" + typed + "」は整数ではありません。整数を入力してください。";
}

std::string Shown(const pq::Grid& g, int row, int col) {
  const QAbstractItemModel* m = g.view()->model();
  return m->data(m->index(row - g.FixedRows(), col), Qt::DisplayRole).toString().toStdString();
}

// Every field below takes input: the completed state by ﾁｬﾝの方式 in the
// persistent situation, steel pipe piles with secondary stress.
void OfferTheFields(DesignData& d, Integer pile_type) {
  d.DesignConditions.CheckCompleted = 1;
  d.DesignConditions.CheckConstruction = 0;
  d.DesignConditions.EmbedmentMethod = 0;
  d.CompletedStateConditions.CheckPermanent = 1;
  d.SheetPileConditions.PileType = pile_type;
  d.SheetPileConditions.SecondaryStressCheck = 1;
  d.SoilSideSettings.ChangAlpha[1][0] = 1;
  d.CorrosionConditions.ReductionRate = {40, 30, 0};
}

using TypedAsStored = MainWindowTest;

// 海側土層's α of ﾁｬﾝの方式 (mask "###0"): 0.5 typed was shown and stored
// as 1. It is refused naming the box, leaving the box (which shows 1
// again) or at Save (which stores nothing); 2 is taken. So are the retention of the 腐食 tab (a whole
// number of the design data) and the section modulus of a steel pipe
// pile ("#0").
TEST_F(TypedAsStored, ADecimalWhereOnlyAWholeNumberFitsIsRefusedNamingTheField) {
  struct Case {
    const char* what;
    Integer pile_type;
    int screen, tab;
    std::function<pq::TextBox&(Form1&)> box;  // or a grid cell:
    std::function<pq::Grid&(Form1&)> grid;
    const char* field;
    const char* decimal;
    const char* before;
    const char* whole;
    std::function<double()> stored;
  };
  DesignData& d = Module1::Design;
  const Case cases[] = {
      {"sea α", 0, kSoilScreen, kSeaSoilTab, [](Form1& f) -> pq::TextBox& { return f.SoilScreen().txt_gm16(2); }, {},
       "海側土層 チャンの方式（道示）地盤反力係数の推定に用いる係数α 永続状態", "0.5", "1", "2",
       [&d] { return d.SoilSideSettings.ChangAlpha[1][0]; }},
      {"retention", 2, kPileScreen, kCorrosionTab,
       [](Form1& f) -> pq::TextBox& { return f.PileScreen().txt_gm12(8); }, {}, "矢板の低減率（%） 海中部", "50.6",
       "40", "50", [&d] { return d.CorrosionConditions.ReductionRate[0]; }},
      {"pipe Z", 3, kPileScreen, kPipeTab, {}, [](Form1& f) -> pq::Grid& { return *f.PileScreen().zubflg_kokan_yaita; },
       "鋼管指定 1行目 断面係数(cm3/m)", "2345.5", "", "2346", [&d] { return d.PipePiles[0].Z; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto f = start();
    const fs::path p = project_copy("P.qm3");
    doubles->files.ExpectOpen(p);
    f->file_open_Click();
    OfferTheFields(Module1::Design, c.pile_type);
    // A pipe pile of 800 by 12 mm, so that its row is kept.
    Module1::Design.PipePiles[0] = {800, 12, 0, 0, 0, 0, 0};
    f->LoadAllScreens();
    ShowActive(f->form.window());
    f->opt_menu(c.screen).SetValue(true);
    f->tab_gm(c.screen).ClickTab(c.tab);
    QApplication::processEvents();
    const double stored = c.stored();

    if (c.box) {
      pq::TextBox& box = c.box(*f);
      ASSERT_EQ(box.Text(), c.before);
      ASSERT_TRUE(box.Usable());
      ClickAndType(box, c.decimal);
      doubles->boxes.Expect(NotWhole(c.field, c.decimal), BoxAnswer::Ok, pq::kNotANumberCaption);
      QTest::keyClick(box.edit(), Qt::Key_Tab);
      // Left in its box, selected, for the engineer to mend.
      EXPECT_EQ(box.Text(), c.decimal);
      EXPECT_EQ(box.edit()->selectedText().toStdString(), c.decimal);
      // Typed and stored without leaving the box: Save refuses it and the
      // project file stays as it was.
      const std::string file = vkstest::read_bytes(p);
      doubles->boxes.Expect(NotWhole(c.field, c.decimal), BoxAnswer::Ok, pq::kNotANumberCaption);
      EXPECT_FALSE(f->file_save_Click());
      // The typed text stays in its box for the engineer to mend; nothing
      // of it is stored.
      EXPECT_EQ(box.Text(), c.decimal);
      EXPECT_EQ(vkstest::read_bytes(p), file);
      EXPECT_EQ(c.stored(), stored);
      // A whole number is taken and stored.
      ClickAndType(box, c.whole);
      QTest::keyClick(box.edit(), Qt::Key_Tab);
      EXPECT_EQ(box.Text(), c.whole);
    } else {
      pq::Grid& g = c.grid(*f);
      const int row = g.FixedRows();
      ASSERT_EQ(g.CellText(row, kPipeZCol), "0");
      doubles->boxes.Expect(NotWhole(c.field, c.decimal), BoxAnswer::Ok, pq::kNotANumberCaption);
      ClickAndType(g, row, kPipeZCol, c.decimal, 0, 1);
      EXPECT_EQ(g.CellText(row, kPipeZCol), "0");
      GiveUpTypo();
      ClickAndType(g, row, kPipeZCol, c.whole, 0, 1);
      EXPECT_EQ(g.CellText(row, kPipeZCol), c.whole);
    }
    f->opt_menu(0).SetValue(true);
    EXPECT_EQ(f->tab_no, 0);
    EXPECT_EQ(c.stored(), std::stod(c.whole));
    f->form.window()->hide();
    Module1::SessionReady = 0;
  }
}

// The user steel sheet-pile editor showed a section modulus of 2.5 as 3
// while 2.5 was stored and used: each cell shows what it holds, the mask
// giving the fewest decimals, and the sheet-pile list shows the same.
TEST_F(TypedAsStored, TheSteelEditorShowsTheSectionModulusItStores) {
  auto f = start();
  ASSERT_TRUE(f->file_new_Click());
  const int users_before = [] {
    int n = 0;
    for (const auto& r : basNYaita::SteelPiles.Rows()) n += r.UserFlag == 1;
    return n;
  }();
  doubles->forms.Expect("frmAPDKouYaita", [&](QWidget& w) {
    auto* d = editors::frmAPDKouYaita::Open();
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    ShowActive(&w);
    pq::Grid& g = *d->zubflg;
    const int row = g.FixedRows() + users_before;
    const char* typed[] = {"A", "1000", "2.5", "400", "12"};
    for (int c = 1; c <= 5; ++c) ClickAndType(g, row, c, typed[c - 1], 0, 1);
    EXPECT_EQ(Shown(g, row, 2), "1000");
    EXPECT_EQ(Shown(g, row, 3), "2.5");  // "#0"
    EXPECT_EQ(Shown(g, row, 4), "400");
    EXPECT_EQ(Shown(g, row, 5), "12.0");  // "#0.0"
    QTest::mouseClick(d->cmdOk->widget(), Qt::LeftButton);
    EXPECT_TRUE(d->Confirmed());
    w.hide();
    return 0;
  });
  f->edit_kyit_Click();
  const SteelPileRow* added = nullptr;
  for (const auto& r : basNYaita::SteelPiles.Rows())
    if (r.UserFlag == 1 && r.Name == "A") added = &r;
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Z, 2.5);
  const pq::ListBox& list = f->PileScreen().lst_gm10(0);
  const std::string line = list.List(list.ListCount() - 1);
  EXPECT_NE(line.find(" 2.5"), std::string::npos) << line;
  f->form.window()->hide();
}

// Boxes whose mask shows fewer decimals than they hold: the secondary
// stress α of a steel pipe pile ("#####0.00", taken as typed) typed 0.555
// came back as 0.56 on the next visit of the screen and was stored so; a
// partial factor typed 1.234 showed 1.23. Each shows what it holds.
TEST_F(TypedAsStored, ABoxShowsEveryDecimalItHolds) {
  auto f = start();
  OfferTheFields(Module1::Design, 3);
  f->LoadAllScreens();
  ShowActive(f->form.window());
  f->opt_menu(kPileScreen).SetValue(true);
  f->tab_gm(kPileScreen).ClickTab(0);
  pq::TextBox& alpha = f->PileScreen().txt_gm8(15);
  ASSERT_TRUE(alpha.Usable());
  ClickAndType(alpha, "0.555");
  QTest::keyClick(alpha.edit(), Qt::Key_Tab);
  EXPECT_EQ(alpha.Text(), "0.555");
  for (int visit = 0; visit < 2; ++visit) {
    f->opt_menu(0).SetValue(true);
    EXPECT_DOUBLE_EQ(Module1::Design.SheetPileConditions.SecondaryStressAlpha, 0.555);
    f->opt_menu(kPileScreen).SetValue(true);
    EXPECT_EQ(alpha.Text(), "0.555");
  }
  // A value with no more decimals than the mask shows them all.
  ClickAndType(alpha, "0.5");
  QTest::keyClick(alpha.edit(), Qt::Key_Tab);
  f->opt_menu(0).SetValue(true);
  f->opt_menu(kPileScreen).SetValue(true);
  EXPECT_EQ(alpha.Text(), "0.50");

  doubles->forms.Expect("frmGamma", [&](QWidget& w) {
    auto* d = editors::frmGamma::Open();
    EXPECT_NE(d, nullptr);
    if (!d) return 0;
    ShowActive(&w);
    ClickAndType(d->txt_gmm(4), "1.234");
    QTest::keyClick(d->txt_gmm(4).edit(), Qt::Key_Tab);
    EXPECT_EQ(d->txt_gmm(4).Text(), "1.234");
    ClickAndType(d->txt_gmm(7), "1.5");
    QTest::keyClick(d->txt_gmm(7).edit(), Qt::Key_Tab);
    EXPECT_EQ(d->txt_gmm(7).Text(), "1.50");
    QTest::mouseClick(d->cmdOk->widget(), Qt::LeftButton);
    w.hide();
    return 0;
  });
  f->Command1_Click();
  EXPECT_EQ(Module1::Design.PartialFactors.Values[1][1], 1.234);
  EXPECT_EQ(Module1::Design.PartialFactors.Values[2][1], 1.5);
  f->form.window()->hide();
  Module1::SessionReady = 0;
}

}  // namespace
}  // namespace maintest
