// A box checks a typed number as it will store it: rounded to its mask by
// the design's rounding rule (halves to even under rule A, up under rule
// B), the same rounding that then writes the number back through the mask.
// A number that rounding would make 0, where 0 means something else (no
// rounding, not given), or carry across a bound, is refused naming what it
// would become. A number typed key by key is never cut to the box's length,
// and a whole-number box refuses a decimal.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "data/numeric_helpers.h"
#include "fixture_models.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "qt_doubles.h"
#include "screen_fixture.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"

namespace {

using namespace vorenta;
using namespace screentest;
using platform::qt::BoxAnswer;
namespace pq = platform::qt;

template <class T>
struct Hosted {
  explicit Hosted(const DesignData& model) { Module1::Design = model; }
  ~Hosted() { basMarume::RoundingMode = 0; }
  vkstest::ScriptedBoxes boxes;
  pq::ServicesScope scope{BoxesOnly(boxes)};
  QWidget parent;
  FakeHost host;
  T screen{&parent, host};
};

// The user's keys over the whole text of the box, then the focus leaving it.
void TypeAndLeave(pq::TextBox& box, const char* keys) {
  QLineEdit* edit = box.edit();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, keys);
  box.LostFocus();
}

std::string Typed(const pq::TextBox& box, const std::string& typed) {
  return "「" + pq::NumberBoxField(box) + "」に入力された「" + typed + "」は";
}

// 矢板長丸め単位 ("###0.0"; 0 is no rounding): 0.25 shows and is stored as
// 0.2 under rule A (2.5 tenths, to the even 2) and as 0.3 under rule B; 0.05
// becomes 0.0 under rule A, which would mean no rounding, and is refused;
// under rule B it becomes the least unit 0.1 but lies below it as typed,
// and is refused as the run refuses it; 0.04 under either rule; 2.04 is
// beyond the largest unit though it shows as 2.0. 0.5 and 0.1 are taken and
// stored.
TEST(CheckedAsStored, ThePileLengthUnitIsCheckedAsItsMaskRoundsIt) {
  const std::string bounds = "0.1 から 2.0 までの数値か、0 を入力してください。";
  struct Case {
    Integer rule;
    const char* typed;
    const char* shown;   // nullptr: refused
    std::string refusal;  // after 「…」に入力された「…」は
  };
  const Case cases[] = {
      {0, "0.25", "0.2", ""},
      {1, "0.25", "0.3", ""},
      {0, "0.05", nullptr, " 0.0 に丸められ、丸めなしを表す値になります。" + bounds},
      {1, "0.05", nullptr, " 0.1 に丸められますが、範囲外です。" + bounds},
      {1, "0.1", "0.1", ""},
      {0, "0.04", nullptr, " 0.0 に丸められ、丸めなしを表す値になります。" + bounds},
      {1, "0.04", nullptr, " 0.0 に丸められ、丸めなしを表す値になります。" + bounds},
      {0, "2.04", nullptr, " 2.0 に丸められますが、範囲外です。" + bounds},
      {0, "0", "0.0", ""},
      {0, "0.5", "0.5", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.rule ? " rule B" : " rule A"));
    Module1::LastMaterialOption = -1;
    Hosted<SheetPileScreen> s(fixtures::port_model());
    s.screen.set_yaita_jk();
    basMarume::RoundingMode = c.rule;
    pq::TextBox& unit = s.screen.txt_gm8(17);
    if (!c.shown) s.boxes.Expect(Typed(unit, c.typed) + c.refusal, BoxAnswer::Ok, pq::kNotANumberCaption);
    TypeAndLeave(unit, c.typed);
    EXPECT_EQ(unit.Text(), c.shown ? c.shown : c.typed);
    if (c.shown) {
      ASSERT_TRUE(s.screen.put_yaita_jk());
      EXPECT_DOUBLE_EQ(Module1::Design.SheetPileConditions.PileLengthRoundingUnit, pq::Val(c.shown));
    }
  }
}

// The road-bridge B_H ("###0.0"; exactly 0 is not given): 0.04 would be
// stored as 0.0, not given, and is refused; 10 is taken.
TEST(CheckedAsStored, TheRoadBridgeWidthIsNotRoundedIntoNotGiven) {
  Hosted<SoilLayerScreen> s(fixtures::port_model());
  s.screen.set_dosou_jk();
  pq::TextBox& width = s.screen.txt_gm15(0);
  width.SetEnabled(true);  // open as under the road-bridge method
  s.boxes.Expect(Typed(width, "0.04") +
                     " 0.0 に丸められ、未入力を表す値になります。1.0 から 30.0 までの数値か、0 を入力してください。",
                 BoxAnswer::Ok, pq::kNotANumberCaption);
  TypeAndLeave(width, "0.04");
  EXPECT_EQ(width.Text(), "0.04");
  TypeAndLeave(width, "10");
  EXPECT_EQ(width.Text(), "10.0");
}

// 電気防食有効年数 ("###0.0") takes 149.7 typed key by key whole (its box was
// four characters, which kept 149 of it); 低減率 ("###0", whole percent)
// refuses 100.1 as not whole rather than keep 100 of it, and takes 60.
TEST(CheckedAsStored, ANumberTypedKeyByKeyIsNeverCutShort) {
  DesignData d = fixtures::port_model();
  d.CorrosionConditions.ServiceLife = 150;
  Module1::LastMaterialOption = -1;
  Hosted<SheetPileScreen> s(d);
  s.screen.set_yaita_jk();
  pq::TextBox& years = s.screen.txt_gm12(12);
  pq::TextBox& retention = s.screen.txt_gm12(8);
  TypeAndLeave(years, "149.7");
  EXPECT_EQ(years.Text(), "149.7");
  s.boxes.Expect(Typed(retention, "100.1") + "整数ではありません。整数を入力してください。", BoxAnswer::Ok,
                 pq::kNotANumberCaption);
  TypeAndLeave(retention, "100.1");
  EXPECT_EQ(retention.Text(), "100.1");
  TypeAndLeave(retention, "60");
  ASSERT_TRUE(s.screen.put_yaita_jk());
  EXPECT_DOUBLE_EQ(Module1::Design.CorrosionConditions.ProtectionYears, 149.7);
  EXPECT_EQ(Module1::Design.CorrosionConditions.ReductionRate[0], 60);
}

}  // namespace
