// A cell of the soil grids that the soil type or the K method locks shows
// the value the calculation takes for it, or nothing: never a value stored
// earlier that the calculation passes by.
#include <gtest/gtest.h>

#include "data/design_data.h"
#include "main_fixture.h"
#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "screens/soil_layer_screen.h"

namespace maintest {
namespace {

using namespace vorenta;
namespace pq = platform::qt;

constexpr int kSoilScreen = 5;
// Columns of the template's sea grid: subgrade-reaction columns, no
// liquefaction.
constexpr int kSoilCol = 2, kFrictionCol = 5, kCohesionCol = 6, kMethodCol = 8, kNCol = 9, kKhCol = 10, kE0Col = 11;

void SwitchAwayAndBack(app::Form1& f) {
  f.opt_menu(0).SetValue(true);
  ASSERT_EQ(f.tab_no, 0);
  f.opt_menu(kSoilScreen).SetValue(true);
  ASSERT_EQ(f.tab_no, kSoilScreen);
}

using LockedSoilCells = MainWindowTest;

// The template's sea layer: sand, k=1500N, N 20, with 30000 stored as its
// coefficient. With N 10 the calculation takes kh = 1500 × 10 = 15000.
TEST_F(LockedSoilCells, TheCoefficientOfK1500NFollowsTheNValueAcrossScreenSwitches) {
  auto f = start();
  f->opt_menu(kSoilScreen).SetValue(true);
  pq::Grid& sea = *f->SoilScreen().zubflg_gm16;
  ASSERT_EQ(sea.CellText(1, kMethodCol), "k=1500N");
  ASSERT_EQ(sea.CellText(1, kNCol), "20.0");
  EXPECT_EQ(sea.CellText(1, kKhCol), "30000.0");  // 1500 × 20
  EXPECT_FALSE(sea.CellTakesInput(1, kKhCol));

  ASSERT_TRUE(sea.TypeCell(1, kNCol, "10"));
  EXPECT_EQ(sea.CellText(1, kKhCol), "15000.0");
  SwitchAwayAndBack(*f);
  EXPECT_EQ(sea.CellText(1, kNCol), "10.0");
  EXPECT_EQ(sea.CellText(1, kKhCol), "15000.0");
  EXPECT_DOUBLE_EQ(Module1::Design.SeaSoilLayers[0].NValueByMethod[1], 10.0);
  EXPECT_TRUE(doubles->boxes.shown().empty());
}

// A new sea layer typed in, by soil type and K method; what its locked cells
// show right after the typing and after the screen was stored and loaded.
// Worked by hand: 1500 × 4 = 6000; the 横山 chart is the straight line
// through (1, 2000) and (50, 100000) in log-log scale, k = 2000 N, so
// 2000 × 10 = 20000; 3910 × 1^0.733 = 3910; 6910 × 1^0.406 = 6910;
// 道示 N→k: E0 = 2800 × 10 = 28000, its kh needs the loading width and α.
// A clay layer without an N value gets its N from the cohesion at
// mid-layer: the calculation works its coefficient out itself. A sand
// layer of N 0 below the seabed holds the pile with nothing: the store
// says so, and the screen stays.
TEST_F(LockedSoilCells, ANewLayerShowsWhatTheCalculationTakesForEachMethodAndSoilType) {
  struct Case {
    const char* soil;
    const char* method;
    std::vector<std::pair<int, const char*>> typed;  // beyond top, weights, strength
    const char *n, *kh, *e0;                         // shown in columns 9, 10, 11
    bool holds_nothing = false;
  };
  const Case cases[] = {
      {"砂質土", "k=1500N", {{kNCol, "10"}}, "10.0", "15000.0", ""},
      {"粘性土", "k=1500N", {{kNCol, "4"}}, "4.0", "6000.0", ""},
      {"粘性土", "k=1500N", {{kNCol, "0"}}, "0.0", "", ""},
      {"砂質土", "k=1500N", {{kNCol, "0"}}, "0.0", "0.0", "", true},
      {"砂質土", "N→kh図(横山)", {{kNCol, "10"}}, "10.0", "20000.0", ""},
      {"砂質土", "N→kh(相関式)", {{kNCol, "1"}}, "1.0", "3910.0", ""},
      {"砂質土", "N→kh図(福岡･宇都)", {{kNCol, "1"}}, "1.0", "6910.0", ""},
      {"砂質土", "道示 N→k", {{kNCol, "10"}}, "10.0", "", "28000.0"},
      {"粘性土", "道示 N→k", {{kNCol, "0"}}, "0.0", "", ""},
      {"砂質土", "道示 E0→k", {{kE0Col, "28000"}}, "", "", "28000.0"},
      {"砂質土", "直接入力", {{kKhCol, "12000"}}, "", "12000.0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.soil) + " " + c.method);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    f->opt_menu(kSoilScreen).SetValue(true);
    pq::Grid& sea = *f->SoilScreen().zubflg_gm16;
    ASSERT_EQ(sea.LastDataRow(), 1);
    ASSERT_TRUE(sea.TypeCell(2, 1, "-12"));
    ASSERT_TRUE(sea.TypeCell(2, kSoilCol, c.soil));
    ASSERT_TRUE(sea.TypeCell(2, 3, "17"));
    ASSERT_TRUE(sea.TypeCell(2, 4, "18"));
    const bool clay = std::string(c.soil) == "粘性土";
    ASSERT_TRUE(sea.TypeCell(2, clay ? kCohesionCol : kFrictionCol, "30"));
    ASSERT_TRUE(sea.TypeCell(2, kMethodCol, c.method));
    for (const auto& [col, text] : c.typed) ASSERT_TRUE(sea.TypeCell(2, col, text));
    for (int pass = 0; pass < 2; ++pass) {
      SCOPED_TRACE(pass == 0 ? "as typed" : "after a screen switch");
      EXPECT_EQ(sea.CellText(2, kNCol), c.n);
      EXPECT_EQ(sea.CellText(2, kKhCol), c.kh);
      EXPECT_EQ(sea.CellText(2, kE0Col), c.e0);
      // The strength the soil type leaves out is not shown either.
      EXPECT_EQ(sea.CellText(2, clay ? kFrictionCol : kCohesionCol), "");
      if (c.holds_nothing) {
        d.boxes.Expect("「海側土層 2行目」の「N値 (回)」(0.0)には0.1以上の値を入力してください。"
                       "計算はこの層の地盤反力係数をこの値から求めます。",
                       pq::BoxAnswer::Ok, pq::kNotANumberCaption);
        f->opt_menu(0).SetValue(true);
        EXPECT_EQ(f->tab_no, kSoilScreen);
        break;
      }
      SwitchAwayAndBack(*f);
    }
    if (c.holds_nothing) continue;
    EXPECT_EQ(Module1::Design.SeaSoilLayers[1].SoilType, clay ? 1 : 0);
  }
}

}  // namespace
}  // namespace maintest
