// What the run refuses is refused where it is typed, naming the field, with
// the bounds the calculation takes (designrules), and the value before
// stays; a sound value just inside is taken. Then the relations of two
// boxes of one screen, the rows whose cells contradict each other, and the
// tab on show after a load that takes it out of use.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>

#include "designrules/input_limits.h"
#include "designrules/soil_limits.h"
#include "fixture_models.h"
#include "platform/numeric.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "qt_doubles.h"
#include "screen_fixture.h"
#include "screens/basic_conditions_screen.h"
#include "screens/completed_state_screen.h"
#include "screens/construction_stage_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"

namespace {

using namespace vorenta;
using namespace screentest;
using platform::cformat;
using platform::qt::BoxAnswer;
namespace pq = platform::qt;

template <class T>
struct Hosted {
  explicit Hosted(const DesignData& model) { Module1::Design = model; }
  vkstest::ScriptedBoxes boxes;
  pq::ServicesScope scope{BoxesOnly(boxes)};
  QWidget parent;
  FakeHost host;
  T screen{&parent, host};
};

// The user's keys over the whole text of the box, then the end of the
// entry (as the focus leaving it ends it): whether the box took the text.
bool TypeInto(pq::TextBox& box, const char* keys) {
  QLineEdit* edit = box.edit();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, keys);
  return pq::CheckNumberBox(box);
}

std::string OutOfRange(const pq::TextBox& box, const std::string& typed, const std::string& bounds) {
  return "「" + pq::NumberBoxField(box) + "」に入力された「" + typed + "」は範囲外です。" + bounds;
}

std::string Between(int decimals, double low, double high, bool zero_too = false) {
  return cformat("%.*f", decimals, low) + " から " + cformat("%.*f", decimals, high) +
         (zero_too ? " までの数値か、0 以下を入力してください。" : " までの数値を入力してください。");
}

// The range of a field that also takes exactly 0 ("not given").
std::string BetweenOrZero(int decimals, double low, double high) {
  return cformat("%.*f", decimals, low) + " から " + cformat("%.*f", decimals, high) + " までの数値か、0 を入力してください。";
}

// The refusal of a level beyond another box's: that box named, with its
// number.
std::string Beyond(const pq::TextBox& box, const std::string& typed, const pq::TextBox& other, const char* number,
                   const char* side) {
  return "「" + pq::NumberBoxField(box) + "」に入力された「" + typed + "」は「" + pq::NumberBoxField(other) + "」(" +
         number + ") より" + side + "できません。";
}

struct BoxCase {
  const char* what;
  std::function<pq::TextBox&(Hosted<SheetPileScreen>&)> box;
  const char* refused;
  std::string bounds;
  std::vector<const char*> taken;
};

// The sheet-pile screen: Young's modulus and the yield stress (0 or less:
// the material's own value), the joint efficiencies, the pile-length unit,
// the retention.
TEST(RefusedWhereTyped, SheetPileValuesBeyondAnyPileAreRefusedAndSoundOnesTaken) {
  using namespace designrules;
  const BoxCase cases[] = {
      {"young (a steel form)", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm8(0); }, "1000",
       Between(1, kMinSteelYoungsModulus, kMaxSteelYoungsModulus, true), {"0", "-1", "200", "180", "230"}},
      {"yield", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm8(5); }, "1000",
       Between(1, kMinYieldStress, kMaxYieldStress, true), {"0", "295", "390"}},
      {"yield low", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm8(7); }, "50",
       Between(1, kMinYieldStress, kMaxYieldStress, true), {"-5", "430"}},
      {"unit", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm8(17); }, "100",
       BetweenOrZero(1, kMinLengthRoundingUnit, kMaxLengthRoundingUnit), {"0.5", "0.1", "1", "2", "0"}},
      {"unit below any in use", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm8(17); }, "-0.5",
       BetweenOrZero(1, kMinLengthRoundingUnit, kMaxLengthRoundingUnit), {"0"}},
      // The least a wall's joints pass, up to the whole section.
      {"joint efficiency", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm8(9); }, "0.29",
       Between(2, kMinJointEfficiency, kMaxJointEfficiency), {"0.3", "0.45", "1"}},
      {"joint efficiency above the whole section", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm8(11); }, "1.01",
       Between(2, kMinJointEfficiency, kMaxJointEfficiency), {"0.6", "1.00"}},
      // No user section chosen: the run takes 0 as none given.
      {"retention", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm12(8); }, "101",
       Between(0, 0, kMaxRetentionPercent), {"0", "1", "60", "100"}},
      {"corrosion rate", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm12(2); }, "3",
       Between(3, 0, kMaxCorrosionRate), {"0", "0.1", "0.3"}},
      // At least the 30 years of the cathodic protection.
      {"service life", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm12(7); }, "500",
       Between(1, 30, kMaxServiceLife), {"50", "100"}},
      {"corrosion allowance", [](auto& s) -> pq::TextBox& { return s.screen.txt_gm12(13); }, "30",
       Between(1, 0, kMaxCorrosionAllowance), {"0", "2", "20"}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    DesignData d = fixtures::port_model();
    d.DesignConditions.CheckCompleted = 1;
    d.DesignConditions.CheckConstruction = 1;
    d.CompletedStateConditions.CheckPermanent = 1;
    d.DesignConditions.DecideByStress = 0;
    Module1::LastMaterialOption = -1;  // as after a project read: no material warning
    Hosted<SheetPileScreen> s(d);
    s.screen.set_yaita_jk();
    pq::TextBox& box = c.box(s);
    s.boxes.Expect(OutOfRange(box, c.refused, c.bounds), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(box, c.refused));
    EXPECT_EQ(box.Text(), c.refused);  // kept, for the engineer to mend
    for (const char* sound : c.taken) EXPECT_TRUE(TypeInto(box, sound)) << sound;
  }
}

// Young's modulus follows the material of the pile form chosen, as the run
// bounds it: a concrete modulus under a steel form is refused where typed;
// one taken under a steel form is said again when a PC form is chosen, and
// the store refuses it until it is mended.
TEST(RefusedWhereTyped, YoungsModulusFollowsThePileMaterialChosen) {
  using namespace designrules;
  DesignData d = fixtures::port_model();  // 矢板任意指定: steel
  Module1::LastMaterialOption = -1;
  Hosted<SheetPileScreen> s(d);
  s.screen.set_yaita_jk();
  s.parent.show();
  pq::TextBox& young = s.screen.txt_gm8(0);
  const std::string steel = Between(1, kMinSteelYoungsModulus, kMaxSteelYoungsModulus, true);
  const std::string concrete = Between(1, kMinConcreteYoungsModulus, kMaxConcreteYoungsModulus, true);
  s.boxes.Expect(OutOfRange(young, "35", steel), BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(TypeInto(young, "35"));
  ASSERT_TRUE(TypeInto(young, "200"));
  EXPECT_TRUE(s.screen.put_yaita_jk());
  EXPECT_EQ(Module1::Design.SheetPileConditions.YoungModulus, 200);

  // ＰＣ矢板(JIS) chosen with the mouse: steel's own 200 (the template's)
  // gives way to the concrete's own 35, and back.
  QRadioButton* pc = s.screen.opt_gm8(5).button();
  QRadioButton* chosen = s.screen.opt_gm8(2).button();
  auto click = [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
  click(pc);  // on its circle
  ASSERT_TRUE(s.screen.opt_gm8(5).Value());
  EXPECT_EQ(pq::Val(young.Text()), kConcreteYoungsModulus) << young.Text();
  click(chosen);
  EXPECT_EQ(pq::Val(young.Text()), kSteelYoungsModulus) << young.Text();

  // A steel modulus the engineer typed is no concrete's: refused at the
  // change of form and at the store, and kept for the engineer to answer.
  ASSERT_TRUE(TypeInto(young, "205"));
  s.boxes.Expect(OutOfRange(young, "205", concrete), BoxAnswer::Ok, "入力エラー");
  click(pc);
  ASSERT_TRUE(s.screen.opt_gm8(5).Value());
  EXPECT_EQ(young.Text(), "205");
  s.boxes.Expect(OutOfRange(young, "205", concrete), BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(s.screen.put_yaita_jk());
  EXPECT_EQ(Module1::Design.SheetPileConditions.PileType, 2);  // nothing stored
  s.boxes.Expect(OutOfRange(young, "1000", concrete), BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(TypeInto(young, "1000"));
  for (const char* sound : {"35", "20", "50", "0"}) EXPECT_TRUE(TypeInto(young, sound)) << sound;
  ASSERT_TRUE(TypeInto(young, "35"));
  EXPECT_TRUE(s.screen.put_yaita_jk());
  EXPECT_EQ(Module1::Design.SheetPileConditions.PileType, 5);
  EXPECT_EQ(Module1::Design.SheetPileConditions.YoungModulus, 35);
}

// The road-bridge method's B_H and alpha: exactly 0 is "not given" (the
// method's own alpha; a B_H the run refuses where the method takes it), any
// other value lies in the range the run holds.
TEST(RefusedWhereTyped, TheRoadBridgeWidthAndAlphaTakeZeroOrTheirRange) {
  using namespace designrules;
  Hosted<SoilLayerScreen> s(fixtures::port_model());
  s.screen.set_dosou_jk();
  pq::TextBox& width = s.screen.txt_gm15(0);
  pq::TextBox& alpha = s.screen.txt_gm15(2);
  width.SetEnabled(true);  // open as under the road-bridge method
  alpha.SetEnabled(true);
  s.boxes.Expect(OutOfRange(width, "0.5", BetweenOrZero(1, kMinLoadingWidth, kMaxLoadingWidth)), BoxAnswer::Ok,
                 "入力エラー");
  EXPECT_FALSE(TypeInto(width, "0.5"));
  for (const char* sound : {"0", "1", "10", "30"}) EXPECT_TRUE(TypeInto(width, sound)) << sound;
  // Alpha is typed whole: its least is 1.
  s.boxes.Expect(OutOfRange(alpha, "100", BetweenOrZero(0, 1, kMaxRoadBridgeAlpha)), BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(TypeInto(alpha, "100"));
  for (const char* sound : {"0", "1", "4", "8"}) EXPECT_TRUE(TypeInto(alpha, sound)) << sound;
}

// The embedment numerator of m/beta: below 2.5 or beyond the rules in use
// the run refuses it; 0 stands for 3.
TEST(RefusedWhereTyped, AnEmbedmentNumeratorOutsideTheRulesIsRefused) {
  BasicScreen s(fixtures::port_model());
  s.screen.set_sekkei_jk();
  pq::TextBox& m = s.screen.txt_gm1(12);
  s.screen.fra_gm1(12).SetEnabled(true);  // open with Chang's method
  m.SetEnabled(true);
  const std::string bounds = Between(2, designrules::kMinEmbedmentNumerator, designrules::kMaxEmbedmentNumerator, true);
  for (const char* refused : {"2.49", "1", "30"}) {
    s.boxes.Expect(OutOfRange(m, refused, bounds), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(m, refused)) << refused;
  }
  for (const char* sound : {"0", "2.5", "3", "3.5", "4", "10"}) EXPECT_TRUE(TypeInto(m, sound)) << sound;
}

// The two surcharge boxes of the straight land and of the sea side: below 0
// or beyond the heaviest surcharge.
TEST(RefusedWhereTyped, ASurchargeOutOfItsRangeIsRefusedInBothBoxesOfEachSide) {
  Hosted<GroundSurfaceScreen> s(fixtures::port_model());
  s.screen.set_tihyou_jk();
  for (pq::TextBox* box : {&s.screen.txt_gm13(2), &s.screen.txt_gm13(3), &s.screen.txt_gm14(1), &s.screen.txt_gm14(2)}) {
    SCOPED_TRACE(pq::NumberBoxField(*box));
    box->SetEnabled(true);
    for (const char* refused : {"-10", "600"}) {
      s.boxes.Expect(OutOfRange(*box, refused, Between(2, 0, designrules::kMaxSurcharge)), BoxAnswer::Ok, "入力エラー");
      EXPECT_FALSE(TypeInto(*box, refused)) << refused;
    }
    for (const char* sound : {"0", "10", "500"}) EXPECT_TRUE(TypeInto(*box, sound)) << sound;
  }
}

// A level strictly beyond another box's (以上/以下), with the reason.
std::string StrictlyBeyond(const pq::TextBox& box, const std::string& typed, const pq::TextBox& other,
                           const char* number, const char* side, const char* why) {
  return "「" + pq::NumberBoxField(box) + "」に入力された「" + typed + "」は「" + pq::NumberBoxField(other) + "」(" +
         number + ") " + side + "にはできません。" + why;
}

// Relations of two boxes of one screen: the pile top at or below the
// superstructure top and above the seabed of each situation examined, each
// seabed above the lower limit of the calculation, H.W.L. at or above
// L.W.L.; the wave levels h <= h' <= d. Equal levels are sound where the
// relation allows them. A refusal names the other box and its number.
TEST(RefusedWhereTyped, LevelsOutOfTheirOrderOnOneScreenAreRefused) {
  {
    // The completed state alone, its water below the pile top; one layer
    // on each side (the land's top 3.00, the sea's -5.00) and Chang's
    // method, so that only the seabeds bind the lower limit here.
    DesignData d = fixtures::port_model();
    d.DesignConditions.CheckCompleted = 1;
    d.DesignConditions.CheckConstruction = 0;
    d.DesignConditions.EmbedmentMethod = 0;
    d.LandSoilLayers[1].UnitWeight[0] = 0;
    d.SeaSoilLayers[1].UnitWeight[0] = 0;
    d.HeightConditions.TideLevel[1] = 1.0;
    BasicScreen s(d);
    s.screen.set_sekkei_jk();
    pq::TextBox& coping = s.screen.txt_gm2(6);
    pq::TextBox& pile = s.screen.txt_gm2(7);
    ASSERT_TRUE(TypeInto(coping, "2.5"));
    s.boxes.Expect(Beyond(pile, "50", coping, "2.50", "高く"), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(pile, "50"));
    EXPECT_TRUE(TypeInto(pile, "2.5"));
    EXPECT_TRUE(TypeInto(pile, "1.5"));
    s.boxes.Expect(Beyond(coping, "1", pile, "1.50", "低く"), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(coping, "1"));

    // Seabeds -5.00 (persistent) and -5.50 (variable), lower limit -25.00.
    pq::TextBox& seabed = s.screen.txt_gm2(8);
    pq::TextBox& variable_seabed = s.screen.txt_gm2(13);
    pq::TextBox& lower = s.screen.txt_gm2(12);
    const char* retains = "矢板は前面の地盤より上の土を留めます。";
    const char* in_the_ground = "海底面は土層の中にあります。";
    s.boxes.Expect(StrictlyBeyond(pile, "-5", seabed, "-5.00", "以下", retains), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(pile, "-5"));  // a pile ending at its seabed
    EXPECT_TRUE(TypeInto(pile, "-4.99"));
    s.boxes.Expect(StrictlyBeyond(variable_seabed, "-4.99", pile, "-4.99", "以上", retains), BoxAnswer::Ok,
                   "入力エラー");
    EXPECT_FALSE(TypeInto(variable_seabed, "-4.99"));
    EXPECT_TRUE(TypeInto(variable_seabed, "-5.5"));  // the typo mended
    s.boxes.Expect(StrictlyBeyond(seabed, "-25", lower, "-25.00", "以下", "計算はこれより低い位置を扱いません。"),
                   BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(seabed, "-25"));
    EXPECT_TRUE(TypeInto(seabed, "-24.99"));
    s.boxes.Expect(StrictlyBeyond(lower, "-24.99", seabed, "-24.99", "以上", in_the_ground), BoxAnswer::Ok,
                   "入力エラー");
    EXPECT_FALSE(TypeInto(lower, "-24.99"));
    EXPECT_TRUE(TypeInto(lower, "-25"));
    EXPECT_TRUE(TypeInto(seabed, "-5"));
    s.boxes.Expect(StrictlyBeyond(lower, "-5.5", variable_seabed, "-5.50", "以上", in_the_ground), BoxAnswer::Ok,
                   "入力エラー");
    EXPECT_FALSE(TypeInto(lower, "-5.5"));
    EXPECT_TRUE(TypeInto(lower, "-5.51"));

    // H.W.L. 1.00 over L.W.L. 0.00.
    pq::TextBox& hwl = s.screen.txt_gm2(1);
    pq::TextBox& lwl = s.screen.txt_gm2(2);
    s.boxes.Expect(Beyond(hwl, "-0.01", lwl, "0.00", "低く"), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(hwl, "-0.01"));
    EXPECT_TRUE(TypeInto(hwl, "1"));
    s.boxes.Expect(Beyond(lwl, "1.01", hwl, "1.00", "高く"), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(lwl, "1.01"));
    EXPECT_TRUE(TypeInto(lwl, "1"));  // equal levels
  }
  {
    // A situation not examined binds nothing with its seabed; the
    // construction stage's seabed binds where that stage is studied.
    DesignData d = fixtures::port_model();
    d.CompletedStateConditions.CheckVariable = 0;
    BasicScreen s(d);
    s.screen.set_sekkei_jk();
    pq::TextBox& pile = s.screen.txt_gm2(7);
    EXPECT_TRUE(TypeInto(s.screen.txt_gm2(13), "2.2"));
    s.boxes.Expect(StrictlyBeyond(s.screen.txt_gm2(9), "2.2", pile, "2.20", "以上", "矢板は前面の地盤より上の土を留めます。"),
                   BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(s.screen.txt_gm2(9), "2.2"));
    EXPECT_TRUE(TypeInto(s.screen.txt_gm2(9), "2.19"));
  }
  {
    Hosted<ConstructionStageScreen> s(fixtures::port_model());
    s.screen.set_sekouji_jk();
    pq::TextBox& d = s.screen.txt_gm5(1);
    pq::TextBox& hp = s.screen.txt_gm5(2);
    pq::TextBox& h = s.screen.txt_gm5(3);
    for (pq::TextBox* b : {&d, &hp, &h}) b->SetEnabled(true);
    ASSERT_TRUE(TypeInto(h, "-10"));
    ASSERT_TRUE(TypeInto(hp, "-10"));
    ASSERT_TRUE(TypeInto(d, "-4"));
    s.boxes.Expect(Beyond(hp, "-2", d, "-4.00", "高く"), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(hp, "-2"));  // h' above d
    s.boxes.Expect(Beyond(hp, "-11", h, "-10.00", "低く"), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(hp, "-11"));  // h' below h
    EXPECT_TRUE(TypeInto(hp, "-4"));
    s.boxes.Expect(Beyond(h, "-3", hp, "-4.00", "高く"), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(h, "-3"));  // the ground above h'
    s.boxes.Expect(Beyond(d, "-5", hp, "-4.00", "低く"), BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(TypeInto(d, "-5"));  // the crest below h'
    EXPECT_TRUE(TypeInto(d, "-3"));
  }
}

// In a design of the construction stage alone the superstructure top still
// bounds the pile top and the examined tide levels: its box is open, and a
// pile top above it is refused where typed.
TEST(RefusedWhereTyped, TheSuperstructureTopIsOpenAndBindsInAConstructionOnlyDesign) {
  DesignData d = fixtures::port_model();
  d.DesignConditions.CheckCompleted = 1;
  d.DesignConditions.CheckConstruction = 1;
  BasicScreen s(d);
  s.screen.set_sekkei_jk();
  s.parent.show();
  QCheckBox* completed = s.screen.chk_gm1(0).box();
  QTest::mouseClick(completed, Qt::LeftButton, {}, completed->rect().center());
  ASSERT_EQ(s.screen.chk_gm1(0).Value(), 0);
  ASSERT_EQ(s.screen.chk_gm1(1).Value(), 1);
  pq::TextBox& coping = s.screen.txt_gm2(6);
  pq::TextBox& pile = s.screen.txt_gm2(7);
  EXPECT_TRUE(coping.Enabled());
  EXPECT_TRUE(s.screen.lbl_gm2(5).Enabled());
  ASSERT_TRUE(TypeInto(coping, "2.5"));
  s.boxes.Expect(Beyond(pile, "3", coping, "2.50", "高く"), BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(TypeInto(pile, "3"));
  EXPECT_TRUE(TypeInto(pile, "1.5"));

  // With neither stage studied it closes, and binds nothing.
  QCheckBox* construction = s.screen.chk_gm1(1).box();
  QTest::mouseClick(construction, Qt::LeftButton, {}, construction->rect().center());
  EXPECT_FALSE(coping.Enabled());
  EXPECT_TRUE(TypeInto(pile, "3"));
}

// Goda's modification factors lie between those of a covered and of an
// upright wall.
TEST(RefusedWhereTyped, GodaFactorsOutsideTheStandardsAreRefusedInTheirCells) {
  Hosted<ConstructionStageScreen> s(fixtures::port_model());
  s.screen.set_sekouji_jk();
  pq::Grid& g = *s.screen.zubflg_nami_gouda;
  const std::string row = s.screen.tab_gm(2).TabCaption(1) + " " + g.CellText(1, 0);
  struct Case {
    int col;
    const char* refused;
    std::string bounds;
    const char* taken;
  } cases[] = {
      {8, "0.5", Between(2, designrules::kMinGodaLambda1, designrules::kMaxGodaLambda1), "0.8"},
      {8, "1.1", Between(2, designrules::kMinGodaLambda1, designrules::kMaxGodaLambda1), "1"},
      {9, "1.5", Between(2, designrules::kMinGodaLambda2, designrules::kMaxGodaLambda2), "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    const std::string before = g.CellText(1, c.col);
    s.boxes.Expect("「" + row + " " + g.CellText(0, c.col) + "」に入力された「" + c.refused + "」は範囲外です。" + c.bounds,
                   BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(g.TypeCell(1, c.col, c.refused));
    EXPECT_EQ(g.CellText(1, c.col), before);
    EXPECT_TRUE(g.TypeCell(1, c.col, c.taken));
  }
}

// A pipe whose wall is as thick as its radius is no pipe: the store names
// the row, as the run would refuse it; a thinner wall is stored.
TEST(RefusedWhereTyped, APipeWithoutABoreIsRefusedNamingTheRow) {
  DesignData d = fixtures::port_model();
  d.SheetPileConditions.PileType = 3;
  d.PipePiles = {};
  Module1::LastMaterialOption = -1;
  Hosted<SheetPileScreen> s(d);
  s.screen.set_yaita_jk();
  pq::Grid& g = *s.screen.zubflg_kokan_yaita;
  ASSERT_TRUE(g.TypeCell(1, 1, "800"));
  ASSERT_TRUE(g.TypeCell(1, 2, "500"));
  s.boxes.Expect("「" + g.Caption() + " 1行目」の「厚さ (mm)」(500.0)が「外径 (mm)」(800.0)の半分以上です。"
                 "鋼管の厚さは外径の半分より小さい値を入力してください。",
                 BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(s.screen.put_yaita_jk());
  EXPECT_EQ(g.view()->currentIndex().column(), 2);
  ASSERT_TRUE(g.TypeCell(1, 2, "16"));
  EXPECT_TRUE(s.screen.put_yaita_jk());
  EXPECT_EQ(Module1::Design.PipePiles[0].Thickness, 16);
}

// A row of arbitrary earth pressure runs down the wall: a top below its
// bottom is refused at the store naming the row.
TEST(RefusedWhereTyped, AnEarthPressureRowUpsideDownIsRefusedNamingTheRow) {
  DesignData d = fixtures::port_model();
  d.DesignConditions.CheckCompleted = 1;
  d.CompletedStateConditions.EarthPressureByInput = 1;
  Hosted<SoilLayerScreen> s(d);
  s.screen.set_dosou_jk();
  s.screen.cbo_ndat(0).SetListIndex(0);
  pq::Grid& g = s.screen.zubflg_ndat(0);
  const int last = g.LastDataRow() + 1;
  ASSERT_TRUE(g.TypeCell(last, 1, "-20"));
  ASSERT_TRUE(g.TypeCell(last, 2, "-15"));
  s.boxes.Expect("「" + g.Caption() + " " + std::to_string(last) + "行目」の「層上限の標高(m)」(-20.00)が「層下限の標高(m)」(-15.00)"
                 "より低くなっています。層上限には層下限より高い標高を入力してください。",
                 BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(s.screen.put_dosou_jk());
  EXPECT_EQ(g.view()->currentIndex().row(), last - g.FixedRows());  // the view counts data rows
  EXPECT_EQ(g.view()->currentIndex().column(), 1);
}

// In river mode the wet weight gives the submerged weight the run takes:
// the wet column is held to what gives one above 0 and up to the largest;
// in port mode the saturated column is.
TEST(RefusedWhereTyped, TheWeightTheSubmergedWeightComesFromIsHeldToWhatTheRunTakesInEachMode) {
  const double port_water = Module1::BuoyancyPort, river_water = Module1::BuoyancyRiver;
  const double port_clay = Module1::BuoyancyPortClay, river_clay = Module1::BuoyancyRiverClay;
  Module1::BuoyancyPort = Module1::BuoyancyPortClay = 10.1;
  Module1::BuoyancyRiver = Module1::BuoyancyRiverClay = 9.8;
  const Integer mode = Module1::CalMode;
  struct Case {
    Integer mode;
    int col;
    const char* refused;
    std::string bounds;
    std::vector<const char*> taken;
  } cases[] = {
      {1, 3, "30", Between(3, 9.801, 29.8), {"29.8", "18", "9.801"}},
      {1, 3, "9.8", Between(3, 9.801, 29.8), {}},
      {0, 4, "10", Between(3, 10.101, 30), {"30", "20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.refused) + " mode " + std::to_string(c.mode));
    Module1::CalMode = c.mode;
    Hosted<SoilLayerScreen> s(c.mode == 0 ? fixtures::port_model() : fixtures::river_model());
    s.screen.set_dosou_jk();
    pq::Grid& g = *s.screen.zubflg_gm15;
    s.boxes.Expect("「" + g.Caption() + " 1行目 " + g.CellText(0, c.col) + "」に入力された「" + c.refused +
                       "」は範囲外です。" + c.bounds,
                   BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(g.TypeCell(1, c.col, c.refused));
    for (const char* sound : c.taken) EXPECT_TRUE(g.TypeCell(1, c.col, sound)) << sound;
    // The other weight keeps the bounds of every soil.
    EXPECT_TRUE(g.TypeCell(1, c.col == 3 ? 4 : 3, "30"));
  }
  Module1::CalMode = mode;
  Module1::BuoyancyPort = port_water;
  Module1::BuoyancyRiver = river_water;
  Module1::BuoyancyPortClay = port_clay;
  Module1::BuoyancyRiverClay = river_clay;
}

// A load that takes the tab on show out of use shows the first tab in use:
// after a project that computes the earth pressure, 陸側-任意土圧 is not on
// show any more.
TEST(RefusedWhereTyped, ALoadThatClosesTheTabOnShowShowsATabInUse) {
  DesignData given = fixtures::port_model();
  given.DesignConditions.CheckCompleted = 1;
  given.CompletedStateConditions.EarthPressureByInput = 1;
  Hosted<SoilLayerScreen> s(given);
  s.screen.set_dosou_jk();
  ASSERT_TRUE(s.screen.tab_gm(5).TabEnabled(2));
  s.screen.tab_gm(5).SetTab(2);
  Module1::Design.CompletedStateConditions.EarthPressureByInput = 0;
  s.screen.set_dosou_jk();
  EXPECT_FALSE(s.screen.tab_gm(5).TabEnabled(2));
  EXPECT_EQ(s.screen.tab_gm(5).Tab(), 0);
  // In use, the tab stays where the user left it.
  Module1::Design.CompletedStateConditions.EarthPressureByInput = 1;
  s.screen.set_dosou_jk();
  s.screen.tab_gm(5).SetTab(3);
  s.screen.set_dosou_jk();
  EXPECT_EQ(s.screen.tab_gm(5).Tab(), 3);
}

// ---- values the run refused at 計算 that the screens took ----

// A refusal in words of its own (a bound the run states with a reason).
std::string Said(const std::string& field, const std::string& typed, const std::string& words) {
  return "「" + field + "」に入力された「" + typed + "」は" + words;
}

// Types `refused` (the box keeps it for the engineer to mend, after the
// message expected), then each sound value, which the box takes.
template <class Fixture>
void RefusedThenTaken(Fixture& s, pq::TextBox& box, const char* refused, const std::string& message,
                      std::initializer_list<const char*> taken) {
  SCOPED_TRACE(refused);
  s.boxes.Expect(message, BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(TypeInto(box, refused));
  EXPECT_EQ(box.Text(), refused);
  for (const char* sound : taken) EXPECT_TRUE(TypeInto(box, sound)) << sound;
}

// The superstructure top lies within the ground the calculation describes
// (999.99 at most); a wall on a higher datum is a wall like any other.
TEST(RunRefusesNoMore, ASuperstructureTopAboveTheCalculationIsRefusedAndAWallHighUpTaken) {
  BasicScreen s(fixtures::port_model());
  s.screen.set_sekkei_jk();
  pq::TextBox& coping = s.screen.txt_gm2(6);
  s.boxes.Expect(Said(pq::NumberBoxField(coping), "1500", "999.99 より高くできません。計算はこれより高い位置を扱いません。"),
                 BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(TypeInto(coping, "1500"));
  for (const char* sound : {"999.99", "300", "42.5"}) EXPECT_TRUE(TypeInto(coping, sound)) << sound;
}

// The completed wall may stand under its water (a river revetment under the
// flood, a coping under L.W.L.): a tide binds the coping only where the
// construction stage examines it, whose wave acts on the bare pile. H.W.L.
// 8.50 over a coping of 7.80 is taken in a design of the completed state
// alone and refused where the construction stage examines it.
TEST(RunRefusesNoMore, ATideAboveTheCopingIsRefusedOnlyWhereTheConstructionStageExaminesIt) {
  const std::string beyond_the_calculation = "999.99 より高くできません。計算はこれより高い位置を扱いません。";
  {
    DesignData d = fixtures::port_model();
    d.DesignConditions.CheckConstruction = 0;
    BasicScreen s(d);
    s.screen.set_sekkei_jk();
    pq::TextBox& coping = s.screen.txt_gm2(6);
    pq::TextBox& hwl = s.screen.txt_gm2(1);
    ASSERT_TRUE(TypeInto(coping, "7.8"));
    EXPECT_TRUE(TypeInto(hwl, "8.5"));
    EXPECT_TRUE(TypeInto(coping, "5"));  // under its water
    // Each water level of the completed state lies within the calculation
    // (L.W.L. at most H.W.L.).
    RefusedThenTaken(s, hwl, "1000", Said(pq::NumberBoxField(hwl), "1000", beyond_the_calculation), {"999.99"});
    pq::TextBox& lwl = s.screen.txt_gm2(2);
    RefusedThenTaken(s, lwl, "1000", Said(pq::NumberBoxField(lwl), "1000", beyond_the_calculation), {"999.99", "0"});
    EXPECT_TRUE(TypeInto(hwl, "1.6"));
  }
  DesignData d = fixtures::port_model();  // H.W.L. examined by the construction stage
  BasicScreen s(d);
  s.screen.set_sekkei_jk();
  pq::TextBox& coping = s.screen.txt_gm2(6);
  pq::TextBox& hwl = s.screen.txt_gm2(1);
  ASSERT_TRUE(TypeInto(coping, "7.8"));
  ASSERT_TRUE(TypeInto(s.screen.txt_gm2(0), "7.8"));  // H.H.W.L. at or above H.W.L.
  RefusedThenTaken(s, hwl, "8.5",
                   Said(pq::NumberBoxField(hwl), "8.5",
                        "「" + pq::NumberBoxField(coping) + "」(7.80) より高くできません。"
                        "壁の天端より高い水位に対して設計する壁はありません。"),
                   {"7.8", "1.6"});
}

// The residual level of the completed state splits a land layer: it lies
// above the lower limit of the calculation range, typed or worked out by
// its rule, each box bound by the other; it lies within the calculation
// too, and may stand above the coping.
TEST(RunRefusesNoMore, TheResidualLevelLiesAboveTheLowerLimitOfTheCalculation) {
  const std::string in_the_land = "残留水位は陸側の土層の中にあります。";
  DesignData d = fixtures::port_model();  // lower limit -25, coping 3.0
  d.DesignConditions.CheckConstruction = 0;
  d.HeightConditions.ResidualLevelRule = 2;
  d.HeightConditions.TideLevel[4] = 1.2;
  // The residual level lies at or above L.W.L., the seabeds (which the
  // lower limit lies below) above the residual level: each bound below is
  // the one the test is about.
  d.HeightConditions.TideLevel[2] = -25;
  d.HeightConditions.DesignSeabed = {1.5, 1.5, 0};
  // Nor do the ground and the forces bind it here: one layer a side, the
  // sea's at 2.00; the variable force at 2.00; Chang's method, no toe.
  d.LandSoilLayers[1].UnitWeight[0] = 0;
  d.SeaSoilLayers[0].TopElevation = 2.0;
  d.SeaSoilLayers[1].UnitWeight[0] = 0;
  d.VariableOtherForces[0].Height = 2.0;
  d.DesignConditions.EmbedmentMethod = 0;
  BasicScreen s(d);
  s.screen.set_sekkei_jk();
  pq::TextBox& residual = s.screen.txt_gm2(5);
  pq::TextBox& lower = s.screen.txt_gm2(12);
  ASSERT_EQ(pq::NumberBoxField(residual), "残留水位（m） 入力値を使用");
  RefusedThenTaken(s, residual, "-25",
                   Said(pq::NumberBoxField(residual), "-25",
                        "「" + pq::NumberBoxField(lower) + "」(-25.00) 以下にはできません。" + in_the_land),
                   {"-24.99", "999.99"});
  RefusedThenTaken(s, residual, "1000",
                   Said(pq::NumberBoxField(residual), "1000",
                        "999.99 より高くできません。計算はこれより高い位置を扱いません。"),
                   {"1.2"});
  RefusedThenTaken(s, lower, "1.2",
                   Said(pq::NumberBoxField(lower), "1.2", "「残留水位（m） 入力値を使用」(1.20) 以上にはできません。" + in_the_land),
                   {"1.19", "-25"});
  // By the rule 2/3 (H.W.L. - L.W.L.) + L.W.L.: 2/3 x 1.6 = 1.07.
  ASSERT_TRUE(TypeInto(s.screen.txt_gm2(2), "0"));
  s.screen.opt_gm2(0).SetValue(true);
  ASSERT_FALSE(residual.Enabled());
  RefusedThenTaken(s, lower, "1.07",
                   Said(pq::NumberBoxField(lower), "1.07",
                        "「残留水位（m） 2/3（H.W.L-L.W.L）+L.W.L」(1.07) 以上にはできません。" + in_the_land),
                   {"1.06", "-25"});
}

// The lower limit of the calculation range lies below every level the run
// places in the ground it describes, as the other screens hold them; each
// case makes one of them the nearest bound (the port fixture: land tops
// 3/0/-10, sea tops -5/-10/-15, forces 2.50 and -2.00, h -3.40 by Goda,
// the transfer matrix's toe -15.00, lower limit -25.00).
TEST(RunRefusesNoMore, TheLowerLimitLiesBelowWhatTheOtherScreensPlaceInTheGround) {
  const std::string last_layer = "最終土層の下限高は最後の土層の層上限より下にあります。";
  struct Case {
    const char* what;
    std::function<void(DesignData&)> change;
    const char* refused;
    std::string bound;  // empty: taken
    const char* taken;
  };
  const Case cases[] = {
      {"the sea's last layer", [](DesignData&) {}, "-15",
       "「海側土層 3行目」の「層上限の標高(m)」(-15.00) 以上にはできません。" + last_layer, "-15.01"},
      {"the land's last layer, the completed state not studied, Chang's method",
       [](DesignData& d) {
         d.DesignConditions.CheckCompleted = 0;
         d.DesignConditions.EmbedmentMethod = 0;
       },
       "-10", "「陸側土層 3行目」の「層上限の標高(m)」(-10.00) 以上にはできません。" + last_layer, "-10.01"},
      {"the toe the transfer matrix takes", [](DesignData& d) { d.HeightConditions.PileEmbedmentLevel = -16; },
       "-15.5",
       "「矢板の根入れ高（m）」(-16.00) より高くできません。土層と最終土層の下限高を矢板の根入れ高より深くまで入力してください。",
       "-16"},
      {"a force of the variable situation", [](DesignData& d) { d.VariableOtherForces[0].Height = -20; }, "-19.99",
       "「その他の外力 変動状態 1行目」の「作用高さ(m)」(-20.00) より高くできません。計算はこれより低い位置を扱いません。",
       "-20"},
      {"a force of a situation not examined",
       [](DesignData& d) {
         d.VariableOtherForces[0].Height = -20;
         d.CompletedStateConditions.CheckVariable = 0;
       },
       "-19.99", "", ""},
      {"h, which Goda's formula takes", [](DesignData& d) { d.ConstructionStageConditions.FrontGroundHeight = -21; },
       "-20.99", "「ｈ：構造物前面における地盤高（m）」(-21.00) より高くできません。前面の地盤は土層の中にあります。",
       "-21"},
      {"h, which Hiroi's formula at d does not take",
       [](DesignData& d) {
         d.ConstructionStageConditions.FrontGroundHeight = -21;
         d.ConstructionStageConditions.WaveFormula = 1;
         d.ConstructionStageConditions.DepthOption = 1;
       },
       "-20.99", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignData d = fixtures::port_model();
    c.change(d);
    BasicScreen s(d);
    s.screen.set_sekkei_jk();
    pq::TextBox& lower = s.screen.txt_gm2(12);
    if (c.bound.empty()) {
      EXPECT_TRUE(TypeInto(lower, c.refused));
      continue;
    }
    RefusedThenTaken(s, lower, c.refused, Said(pq::NumberBoxField(lower), c.refused, c.bound), {c.taken});
  }
  // The toe box, the other way round: at or above the lower limit.
  BasicScreen s(fixtures::port_model());
  s.screen.set_sekkei_jk();
  pq::TextBox& toe = s.screen.txt_gm2(11);
  ASSERT_EQ(pq::NumberBoxField(toe), "矢板の根入れ高（m）");
  RefusedThenTaken(s, toe, "-25.01",
                   Said(pq::NumberBoxField(toe), "-25.01",
                        "「最終土層の下限高（m）」(-25.00) より低くできません。"
                        "土層と最終土層の下限高を矢板の根入れ高より深くまで入力してください。"),
                   {"-25", "-12"});
}

// A layer whose top lies at or below the lower limit of the calculation
// range describes no ground: refused at the store naming the row, the sea's
// where the completed state is studied.
TEST(RunRefusesNoMore, ALayerAtOrBelowTheLowerLimitIsRefusedAtTheStore) {
  Hosted<SoilLayerScreen> s(fixtures::port_model());  // lower limit -25.00
  s.screen.set_dosou_jk();
  pq::Grid& land = *s.screen.zubflg_gm15;
  ASSERT_EQ(land.CellText(3, 1), "-10.00");
  ASSERT_TRUE(land.TypeCell(3, 1, "-25"));
  s.boxes.Expect("「陸側土層 3行目」の「層上限の標高(m)」(-25.00)が「最終土層の下限高（m）」(-25.00)と等しいか低く"
                 "設定されています。最終土層の下限高は最後の土層の層上限より下にあります。",
                 BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(s.screen.put_dosou_jk());
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[2].TopElevation, -10);
  ASSERT_TRUE(land.TypeCell(3, 1, "-24.99"));
  EXPECT_TRUE(s.screen.put_dosou_jk());
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[2].TopElevation, -24.99);

  DesignData construction_only = fixtures::port_model();
  construction_only.DesignConditions.CheckCompleted = 0;
  Hosted<SoilLayerScreen> c(construction_only);
  c.screen.set_dosou_jk();
  pq::Grid& sea = *c.screen.zubflg_gm16;
  ASSERT_TRUE(sea.TypeCell(3, 1, "-30"));
  EXPECT_TRUE(c.screen.put_dosou_jk());
}

// The passive side of a situation examined begins at its design seabed,
// within the sea layers: the seabed box is held at or below the first sea
// layer's top, and a first sea layer typed below the seabed of a situation
// examined is refused at the store (port fixture: first sea layer -5.00,
// seabeds -5.00 and -5.50; the construction stage's seabed is not bound).
TEST(RunRefusesNoMore, TheSeaLayersBeginAtTheDesignSeabedOfEachSituationExamined) {
  const std::string below = "海側の土層は設計海底面から下を入力してください。";
  {
    BasicScreen s(fixtures::port_model());
    s.screen.set_sekkei_jk();
    pq::TextBox& seabed = s.screen.txt_gm2(8);
    RefusedThenTaken(s, seabed, "-4.99",
                     Said(pq::NumberBoxField(seabed), "-4.99",
                          "「海側土層 1行目」の「層上限の標高(m)」(-5.00) より高くできません。" + below),
                     {"-5", "-6"});
    EXPECT_TRUE(TypeInto(s.screen.txt_gm2(9), "-3"));
  }
  {
    DesignData d = fixtures::port_model();
    d.CompletedStateConditions.CheckVariable = 0;
    BasicScreen s(d);
    s.screen.set_sekkei_jk();
    EXPECT_TRUE(TypeInto(s.screen.txt_gm2(13), "-4.5"));  // a situation not examined
  }
  Hosted<SoilLayerScreen> s(fixtures::port_model());
  s.screen.set_dosou_jk();
  pq::Grid& sea = *s.screen.zubflg_gm16;
  ASSERT_EQ(sea.CellText(1, 1), "-5.00");
  ASSERT_TRUE(sea.TypeCell(1, 1, "-5.2"));
  s.boxes.Expect("「海側土層 1行目」の「層上限の標高(m)」(-5.20)が「設計海底面高（m） 完成時[永続状態]」(-5.00)より低く設定されています。" +
                     below,
                 BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(s.screen.put_dosou_jk());
  EXPECT_DOUBLE_EQ(Module1::Design.SeaSoilLayers[0].TopElevation, -5);
  ASSERT_TRUE(sea.TypeCell(1, 1, "-4"));
  EXPECT_TRUE(s.screen.put_dosou_jk());
  EXPECT_DOUBLE_EQ(Module1::Design.SeaSoilLayers[0].TopElevation, -4);
}

// A seismic coefficient of 1 is an acceleration of g: the direct one, the
// regional one and the apparent one lie below it, at the digits chosen.
TEST(RunRefusesNoMore, ASeismicCoefficientOfGOrMoreIsRefused) {
  DesignData d = fixtures::port_model();
  d.CompletedStateConditions.SeismicInputRule = 0;
  d.CompletedStateConditions.ApparentSeismicRule = 0;
  Hosted<CompletedStateScreen> s(d);
  s.screen.set_kanseiji_jk();
  for (int i : {0, 4}) {
    pq::TextBox& k = s.screen.txt_gm4(i);
    for (const char* refused : {"1.5", "1"})
      RefusedThenTaken(s, k, refused, OutOfRange(k, refused, Between(2, 0, 0.99)), {"0.15", "0.99", "0"});
  }
}

// The cathodic protection: a rate of at most 100 %, and years within the
// service life it protects; each box names the other.
TEST(RunRefusesNoMore, TheProtectionRateAndItsYearsWithinTheServiceLifeAreHeldWhereTyped) {
  DesignData d = fixtures::port_model();  // life 50, protection in the sea water for 30 years
  Module1::LastMaterialOption = -1;
  Hosted<SheetPileScreen> s(d);
  s.screen.set_yaita_jk();
  pq::TextBox& rate = s.screen.txt_gm12(11);
  pq::TextBox& years = s.screen.txt_gm12(12);
  pq::TextBox& life = s.screen.txt_gm12(7);
  RefusedThenTaken(s, rate, "101", OutOfRange(rate, "101", Between(2, 0, designrules::kMaxProtectionRate)),
                   {"100", "90", "0"});
  const std::string within = "電気防食有効年数は耐用年数以内にしてください。";
  RefusedThenTaken(s, years, "149",
                   Said(pq::NumberBoxField(years), "149", "「" + pq::NumberBoxField(life) + "」(50.0) より長くできません。" + within),
                   {"50", "30"});
  RefusedThenTaken(s, life, "20",
                   Said(pq::NumberBoxField(life), "20", "「" + pq::NumberBoxField(years) + "」(30.0) より短くできません。" + within),
                   {"30", "50"});
  // Without protection its years bound nothing.
  s.screen.opt_gm12(4).SetValue(true);
  EXPECT_FALSE(years.Enabled());
  EXPECT_TRUE(TypeInto(life, "20"));
}

// What no soil has, in the cells of the soil grids: an N beyond 1000, a
// cohesion gradient beyond 20 kN/m3 a metre, a cohesion beyond 1000 kN/m2,
// a slurry weighed as its specific gravity.
TEST(RunRefusesNoMore, SoilValuesBeyondAnySoilAreRefusedInTheirCells) {
  DesignData d = fixtures::port_model();
  d.DesignConditions.EmbedmentMethod = 0;  // the land side's columns of Chang's method, liquefaction
  Hosted<SoilLayerScreen> s(d);
  s.screen.set_dosou_jk();
  pq::Grid& land = *s.screen.zubflg_gm15;
  const int L = 12;  // 液状化 of the land grid with the subgrade-reaction columns
  ASSERT_EQ(land.CellText(0, L + 1), "   泥水比重   γs(kN/m3)");
  ASSERT_EQ(land.CellText(1, L), "する");
  struct Case {
    int row, col;
    const char* refused;
    std::string bounds;
    std::vector<const char*> taken;
  } cases[] = {
      {1, 9, "5000", Between(1, 0, designrules::kMaxNValue), {"1000", "50", "0"}},   // k=1500N: N
      {2, 7, "50", Between(3, 0, designrules::kMaxCohesionIncrease), {"20", "2.5"}},  // the clay's K
      {2, 7, "100", Between(3, 0, designrules::kMaxCohesionIncrease), {"0"}},
      {2, 6, "1500", Between(3, 0, designrules::kMaxCohesion), {"1000", "30"}},  // the clay's C0
      {1, L + 1, "1.8", Between(3, designrules::kMinSlurryUnitWeight, designrules::kMaxUnitWeight), {"18", "10", "30"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    const std::string before = land.CellText(c.row, c.col);
    s.boxes.Expect("「" + land.Caption() + " " + std::to_string(c.row) + "行目 " + pq::FieldName({land.CellText(0, c.col)}) +
                       "」に入力された「" + c.refused + "」は範囲外です。" + c.bounds,
                   BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(land.TypeCell(c.row, c.col, c.refused));
    EXPECT_EQ(land.CellText(c.row, c.col), before);
    for (const char* sound : c.taken) EXPECT_TRUE(land.TypeCell(c.row, c.col, sound)) << sound;
  }
}

// The liquefied layers' K of a side where a layer of it liquefies: above 0
// and at most a fluid's 1. B_H where a layer of the side takes a road-bridge
// method: 0 (not given) no more. A value held before such a layer came is
// refused at the store, naming the box.
TEST(RunRefusesNoMore, TheLiquefiedKAndTheLoadingWidthFollowTheLayersOfTheirSide) {
  DesignData d = fixtures::port_model();  // land layer 1 liquefies; sea layer 3 by 道示 N→k
  Hosted<SoilLayerScreen> s(d);
  s.screen.set_dosou_jk();
  pq::TextBox& k = s.screen.txt_gm15(1);
  const std::string liquefies = "範囲外です。液状化する層があるため、0.1 から 1.0 までの数値を入力してください。";
  RefusedThenTaken(s, k, "5", OutOfRange(k, "5", Between(1, 0.1, designrules::kMaxLiquefiedK)), {"1", "0.5"});
  RefusedThenTaken(s, k, "0", Said(pq::NumberBoxField(k), "0", liquefies), {"0.1"});
  pq::TextBox& width = s.screen.txt_gm16(0);
  const std::string road_bridge = "範囲外です。K値計算方法が道示の層があるため、1.0 から 30.0 までの数値を入力してください。";
  RefusedThenTaken(s, width, "0", Said(pq::NumberBoxField(width), "0", road_bridge), {"10", "1", "30"});
  EXPECT_TRUE(s.screen.put_dosou_jk());

  // The land side takes none: its B_H of 0 stands for none given, until a
  // layer there takes the method.
  pq::TextBox& land_width = s.screen.txt_gm15(0);
  ASSERT_TRUE(TypeInto(land_width, "0"));
  pq::Grid& land = *s.screen.zubflg_gm15;
  ASSERT_TRUE(land.TypeCell(1, 8, "道示 N→k"));
  s.boxes.Expect(Said(pq::NumberBoxField(land_width), "0", road_bridge), BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(s.screen.put_dosou_jk());
  EXPECT_DOUBLE_EQ(Module1::Design.SoilSideSettings.ChangLoadingWidth[0], 10);  // nothing stored
  ASSERT_TRUE(TypeInto(land_width, "10"));
  EXPECT_TRUE(s.screen.put_dosou_jk());
  EXPECT_EQ(Module1::Design.LandSoilLayers[0].KMethod, 4);
}

// Where the run works a layer's subgrade coefficient out of its N, its kh
// given or its E0 (every land layer in the construction stage, every sea
// layer of an examined situation; a liquefying sea layer's liquefied values
// in the variable situation), the value gives a coefficient that holds the
// pile: N at least 0.1, kh 150, E0 280 (1500 N and 2800 N at that N). The
// store refuses less, naming the cell; the least is stored.
TEST(RunRefusesNoMore, AValueALayersCoefficientComesFromHoldsThePileWhereTheRunWorksItOut) {
  const std::string why = "計算はこの層の地盤反力係数をこの値から求めます。";
  const std::string liquefied_why = "計算は液状化時のこの層の地盤反力係数をこの値から求めます。";
  struct Case {
    const char* what;
    std::function<void(DesignData&)> design;
    int side, row, col;
    const char* refused;
    const char* shown;     // as the cell shows it
    const char* least;     // as the message says it
    bool liquefied;
    const char* sound;
  };
  auto chang = [](DesignData& d) { d.DesignConditions.EmbedmentMethod = 0; };
  const Case cases[] = {
      // Layer 1 lies above the seabed of the construction stage (-3.4); the
      // land side's coefficient of each layer is worked out all the same.
      {"land, k=1500N, above the seabed", chang, 0, 1, 9, "0", "0.0", "0.1", false, "0.1"},
      {"sea, given kh", chang, 1, 1, 10, "149.9", "149.9", "150.0", false, "150"},
      {"sea, 道示 E0→k",
       [&](DesignData& d) {
         chang(d);
         d.SeaSoilLayers[1].KMethod = 5;
         d.SeaSoilLayers[1].DeformationModulus = 28000;
       },
       1, 2, 11, "279.9", "279.9", "280.0", false, "280"},
      {"sea, liquefied N of N→kh図(横山)",
       [&](DesignData& d) {
         chang(d);
         d.SeaLiquefactionLayers[1] = {1, 19, {}, {}, 0};
         d.SeaLiquefactionLayers[1].NValueByMethod[2] = 5;
       },
       1, 2, 14, "0", "0.0", "0.1", true, "0.1"},
      {"sea, liquefied kh given",
       [&](DesignData& d) {
         chang(d);
         d.SeaLiquefactionLayers[0] = {1, 19, {}, {}, 0};
         d.SeaLiquefactionLayers[0].CoefficientByMethod[0] = 6000;
       },
       1, 1, 15, "100", "100.0", "150.0", true, "150"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesignData d = fixtures::port_model();
    c.design(d);
    Hosted<SoilLayerScreen> s(d);
    s.screen.set_dosou_jk();
    pq::Grid& g = c.side == 0 ? *s.screen.zubflg_gm15 : *s.screen.zubflg_gm16;
    ASSERT_TRUE(g.TypeCell(c.row, c.col, c.refused));
    s.boxes.Expect("「" + g.Caption() + " " + std::to_string(c.row) + "行目」の" + (c.liquefied ? "液状化時の" : "") + "「" +
                       pq::FieldName({g.CellText(0, c.col)}) + "」(" + c.shown + ")には" + c.least +
                       "以上の値を入力してください。" + (c.liquefied ? liquefied_why : why),
                   BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(s.screen.put_dosou_jk());
    EXPECT_EQ(g.view()->currentIndex().column(), c.col);
    ASSERT_TRUE(g.TypeCell(c.row, c.col, c.sound));
    EXPECT_TRUE(s.screen.put_dosou_jk());
  }

  // In the variable situation alone a sea layer that liquefies takes its
  // coefficient from its liquefied values: its own N of 0 is no fault.
  DesignData d = fixtures::port_model();
  chang(d);
  d.CompletedStateConditions.CheckPermanent = 0;
  d.SeaLiquefactionLayers[1] = {1, 19, {}, {}, 0};
  d.SeaLiquefactionLayers[1].NValueByMethod[2] = 5;
  Hosted<SoilLayerScreen> s(d);
  s.screen.set_dosou_jk();
  pq::Grid& sea = *s.screen.zubflg_gm16;
  ASSERT_TRUE(sea.TypeCell(2, 9, "0"));
  EXPECT_TRUE(s.screen.put_dosou_jk());
  EXPECT_EQ(Module1::Design.SeaSoilLayers[1].NValueByMethod[2], 0);
}

// No wave reaching a coast is longer than 2000 m.
TEST(RunRefusesNoMore, AWaveLongerThanAnySwellIsRefusedInItsCell) {
  Hosted<ConstructionStageScreen> s(fixtures::port_model());
  s.screen.set_sekouji_jk();
  pq::Grid& g = *s.screen.zubflg_nami_gouda;
  ASSERT_EQ(g.CellText(1, 4), "入力");
  const std::string name = s.screen.tab_gm(2).TabCaption(1) + " " + g.CellText(1, 0) + " " + g.CellText(0, 6);
  s.boxes.Expect(Said(name, "3000", "2000.00 より長くできません。これより長い波浪はありません。"), BoxAnswer::Ok,
                 "入力エラー");
  EXPECT_FALSE(g.TypeCell(1, 6, "3000"));
  EXPECT_EQ(g.CellText(1, 6), "30.00");
  for (const char* sound : {"2000", "100"}) EXPECT_TRUE(g.TypeCell(1, 6, sound)) << sound;
}

// A height the formula of an examined tide level takes is at least the
// calmest wave examined (0.10 m): 0.05 is refused where it is typed, 0 (no
// wave) is taken there and refused at the store, the cell named, as is a
// height held below the calmest (a file's); 0.10 is stored. A level not
// examined keeps what it holds.
TEST(RunRefusesNoMore, AWaveHeightTheFormulaTakesBelowTheCalmestIsRefused) {
  struct Case {
    const char* what;
    bool hiroi;
    int row, col;  // an examined level's height the formula takes
  } cases[] = {
      {"Goda, L.W.L. without the breaking effect: H1/3", false, 3, 2},
      {"Hiroi, H.W.L.: HD", true, 2, 2},
  };
  const Integer mode = Module1::CalMode;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Module1::CalMode = c.hiroi ? 1 : 0;
    DesignData d = c.hiroi ? fixtures::river_model() : fixtures::port_model();
    d.ConstructionStageConditions.CheckTide = {1, 0, 1, 1, 0};
    if (c.hiroi) d.ConstructionStageConditions.CheckTide = {1, 1, 0, 1, 0};
    Hosted<ConstructionStageScreen> s(d);
    s.screen.set_sekouji_jk();
    pq::Grid& g = c.hiroi ? *s.screen.zubflg_nami_hiroi : *s.screen.zubflg_nami_gouda;
    const std::string row = g.Caption() + " " + g.CellText(c.row, 0);
    const std::string heading = pq::FieldName({g.CellText(0, c.col)});
    const std::string before = g.CellText(c.row, c.col);
    s.boxes.Expect("「" + row + " " + heading + "」に入力された「0.05」は範囲外です。0.10 から 99999.99 までの数値か、0 を入力してください。",
                   BoxAnswer::Ok, "入力エラー");
    EXPECT_FALSE(g.TypeCell(c.row, c.col, "0.05"));
    EXPECT_EQ(g.CellText(c.row, c.col), before);
    // The level not examined (H.W.L. of Goda, L.W.L. of Hiroi): no height.
    ASSERT_TRUE(g.TypeCell(c.hiroi ? 3 : 2, c.col, "0"));
    EXPECT_TRUE(s.screen.put_sekouji_jk());
    ASSERT_TRUE(g.TypeCell(c.row, c.col, "0"));
    s.boxes.Expect("「" + row + "」の「" + heading + "」(0.00)には0.10以上の値を入力してください。", BoxAnswer::Ok,
                   "入力エラー");
    EXPECT_FALSE(s.screen.put_sekouji_jk());
    EXPECT_EQ(g.view()->currentIndex().column(), c.col);
    ASSERT_TRUE(g.TypeCell(c.row, c.col, "0.1"));
    EXPECT_TRUE(s.screen.put_sekouji_jk());
    const int t = c.row - 1;
    EXPECT_DOUBLE_EQ(c.hiroi ? Module1::Design.HiroiWaves[t].HD : Module1::Design.GodaWaves[t].H13, 0.1);

    // Held below the calmest.
    if (c.hiroi) d.HiroiWaves[t].HD = 0.05;
    else d.GodaWaves[t].H13 = 0.05;
    Module1::Design = d;
    s.screen.set_sekouji_jk();
    s.boxes.Expect("「" + row + "」の「" + heading + "」(0.05)には0.10以上の値を入力してください。", BoxAnswer::Ok,
                   "入力エラー");
    EXPECT_FALSE(s.screen.put_sekouji_jk());
  }
  Module1::CalMode = mode;
}

// No soil weighs less wet than under water: in port mode the submerged
// weight is the saturated one less the water's, 20.0 - 10.1 = 9.9 here.
// The store names both cells; a wet weight of 9.9 is stored.
TEST(RunRefusesNoMore, AWetWeightBelowTheSubmergedOneIsRefusedAtTheStore) {
  Hosted<SoilLayerScreen> s(fixtures::port_model());
  s.screen.set_dosou_jk();
  pq::Grid& land = *s.screen.zubflg_gm15;
  ASSERT_EQ(land.CellText(1, 4), "20.000");
  ASSERT_TRUE(land.TypeCell(1, 3, "9.8"));
  s.boxes.Expect("「陸側土層 1行目」の「単位体積重量[湿潤](kN/m3)」(9.800)が水中単位体積重量(9.900 = "
                 "「単位体積重量[飽和](kN/m3)」(20.000) - 水 10.100)より小さく設定されています。"
                 "湿潤の単位体積重量が水中単位体積重量より小さい土はありません。",
                 BoxAnswer::Ok, "入力エラー");
  EXPECT_FALSE(s.screen.put_dosou_jk());
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[0].UnitWeight[0], 18);
  ASSERT_TRUE(land.TypeCell(1, 3, "9.9"));
  EXPECT_TRUE(s.screen.put_dosou_jk());
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[0].UnitWeight[0], 9.9);
}

// The foot protection d lies below each tide level the construction stage
// examines, or no water stands in front of the wall: d typed on its screen
// is held below the H.W.L. of the basic conditions, and the H.W.L. typed
// there above the d of the construction stage.
TEST(RunRefusesNoMore, TheFootProtectionLiesBelowEachTideExamined) {
  DesignData d = fixtures::port_model();
  d.HeightConditions.TideLevel = {2.8, 2.5, 0, 1.0, 1.2, 0};
  d.ConstructionStageConditions.CheckTide = {0, 1, 0, 0, 0};
  const std::string no_water = "構造物の前面に水がありません。";
  {
    Hosted<ConstructionStageScreen> s(d);
    s.screen.set_sekouji_jk();
    pq::TextBox& mound = s.screen.txt_gm5(1);
    for (const char* refused : {"2.6", "2.5"})
      RefusedThenTaken(s, mound, refused,
                       Said(pq::NumberBoxField(mound), refused, "「設計潮位（m） Ｈ．Ｗ．Ｌ．」(2.50) 以上にはできません。" + no_water),
                       {"2.49", "-3"});
    // L.W.L. (0.00) is not examined: it bounds nothing.
    EXPECT_TRUE(TypeInto(mound, "1"));
  }
  d.ConstructionStageConditions.MoundHeight = 2.6;
  BasicScreen s(d);
  s.screen.set_sekkei_jk();
  pq::TextBox& hwl = s.screen.txt_gm2(1);
  RefusedThenTaken(s, hwl, "2.5",
                   Said(pq::NumberBoxField(hwl), "2.5", "「ｄ：根固め工／ﾏｳﾝﾄﾞ被覆工高（m）」(2.60) 以下にはできません。" + no_water),
                   {"2.61", "2.7"});
}

}  // namespace
