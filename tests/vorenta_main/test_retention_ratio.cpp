// The retention of a user section after corrosion (矢板の低減率) is a share
// of the section: above 100 % it is refused where it is typed, before the
// batch programs would refuse it, and the screen stays on show.
#include <gtest/gtest.h>

#include "data/design_data.h"
#include "main_fixture.h"
#include "screens/sheet_pile_screen.h"

namespace maintest {
namespace {

using namespace vorenta;
using platform::qt::BoxAnswer;

constexpr int kPileScreen = 3;

using RetentionRatio = MainWindowTest;

TEST_F(RetentionRatio, ARetentionOutsideZeroToHundredPercentIsRefusedOnTheSheetPileScreen) {
  struct Case {
    int mode;      // 0 port, 1 river
    int box;       // txt_gm12(8) 海中部, (9) 海底泥層中
    const char* typed;
    const char* refused;  // the field named, nullptr when taken
    Integer stored;
  };
  const Case cases[] = {
      {0, 8, "101", "矢板の低減率（%） 海中部", 0},
      {0, 9, "200", "矢板の低減率（%） 海底泥層中", 0},
      {0, 8, "-5", "矢板の低減率（%） 海中部", 0},
      {0, 8, "100", nullptr, 100},
      {0, 9, "0", nullptr, 0},
      {0, 9, "75", nullptr, 75},
      {1, 8, "150", "矢板の低減率（%） 海中部", 0},
      // River design uses only the first rate; the second is hidden there.
      {1, 9, "150", nullptr, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mode << " " << c.box << " " << c.typed);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    if (c.mode == 1) f->mode_menu_Click(1);
    f->opt_menu(kPileScreen).SetValue(true);
    Integer& rate = Module1::Design.CorrosionConditions.ReductionRate[c.box - 8];
    rate = 0;
    f->PileScreen().txt_gm12(c.box).SetText(c.typed);
    if (c.refused)
      d.boxes.Expect(std::string("「") + c.refused + "」の値は 0 ～ 100 の範囲で入力してください。", BoxAnswer::Ok,
                     "確認");
    f->opt_menu(0).SetValue(true);
    EXPECT_EQ(f->tab_no, c.refused ? kPileScreen : 0);
    EXPECT_EQ(rate, c.stored);
    EXPECT_EQ(d.boxes.shown().size(), c.refused ? 1u : 0u);
  }
}

}  // namespace
}  // namespace maintest
