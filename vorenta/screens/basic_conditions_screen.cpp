#include "screens/basic_conditions_screen.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "data/calc_input_writer.h"
#include "data/numeric_helpers.h"
#include "grids/grid_procedures.h"
#include "grids/moment_depth_grid.h"
#include "grids/run_scope.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "screens/condition_field_formats.h"

namespace vorenta {

namespace pq = platform::qt;

namespace {

// Option groups: stored code -> option index.
using OptionMap = std::initializer_list<std::pair<Integer, int>>;
constexpr OptionMap kDesignStandard{{0, 0}, {1, 1}};
constexpr OptionMap kEmbedmentMethod{{0, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}};
constexpr OptionMap kDecideByStress{{0, 7}, {1, 8}};
constexpr OptionMap kDecideByTopDisplacement{{0, 9}, {1, 10}};
constexpr OptionMap kDecideBySeabedReaction{{0, 11}, {1, 12}};
constexpr OptionMap kPileTipCondition{{1, 13}, {2, 14}, {3, 15}};
constexpr OptionMap kCorrodedSection{{0, 16}, {1, 17}};
constexpr OptionMap kInWaterStressMoment{{0, 18}, {1, 19}};
constexpr OptionMap kRoundingRule{{0, 20}, {1, 21}};
constexpr OptionMap kDecideBySeabedDisplacement{{0, 22}, {1, 23}};
constexpr OptionMap kMultiLayerMethod{{0, 24}, {1, 25}};
constexpr OptionMap kGroundClass{{0, 26}, {1, 27}};
constexpr OptionMap kResidualLevelRule{{0, 0}, {1, 1}, {2, 2}};

constexpr const char* kMask1 = "###0.0";
constexpr const char* kMask2 = "###0.00";

constexpr int kTitleLength = 36;
// The project file and the calculation input keep the first 32 characters
// of the title: the box takes no more, so nothing typed is lost at a save.
constexpr int kTitleBoxLength = 32;
constexpr int kTideNameLength = 10;

std::string Masked(double value, const char* mask) { return pq::format_mask(value, mask); }

pq::Event pq::Control::*const kGotFocus = &pq::Control::GotFocus;

}  // namespace

BasicConditionsScreen::BasicConditionsScreen(QWidget* parent, ScreenHost& host) : host_(host) {
  pq::TabStrip& tab = tab_gm.Add(0, parent, std::vector<std::string>{"設計条件", "根入れ部条件", "高さ条件"});
  tab.Move(120, 1020, 11600, 7700);
  pq::TabStrip& hidden = tab_gm.Add(9, parent, std::vector<std::string>{""});
  hidden.Move(120, 1020, 3000, 1200);
  hidden.SetVisible(false);
  hidden.SetEnabled(false);

  for (int i = 0; i < 3; ++i) {
    pq::Frame& f = fra_sgm1.Add(i, tab.Page(i));
    f.Move(0, 0, 11500, 7300);
  }
  build_design_tab(fra_sgm1(0).container());
  build_embedment_tab(fra_sgm1(1).container());
  build_height_tab(fra_sgm1(2).container());

  // 設計基準: on the never-shown holder; its options act by code only.
  pq::Frame& standard = fra_gm1.Add(0, hidden.Page(0), "設計基準");
  standard.Move(100, 100, 2800, 650);
  opt_gm1.Add(0, standard.container(), "港湾基準").Move(150, 280, 1200, 300);
  opt_gm1.Add(1, standard.container(), "漁港基準").Move(1450, 280, 1200, 300);

  for (int i = 0; i < 3; ++i) {
    pq::CommandButton& b = cmdHelp.Add(i, fra_sgm1(i).container(), "ﾍﾙﾌﾟ");
    b.Move(10000, 6800, 1300, 400);
  }
  Command1 = std::make_unique<pq::CommandButton>(fra_sgm1(0).container(), "部分係数");
  Command1->Move(8550, 6800, 1300, 400);

  for (int i = 0; i <= 12; ++i) txt_gm1(i).SetMaxLength(i == 0 ? kTitleBoxLength : 10);
  for (int i = 0; i <= 13; ++i) txt_gm2(i).SetMaxLength(i == 4 ? 8 : 10);
  // Named in the word that a paste too long for them was cut.
  txt_gm1(0).SetFieldName("業務名称");
  txt_gm2(4).SetFieldName("任意潮位の名称");

  // Frames that nothing ever shows.
  for (int i : {6, 21}) {
    fra_gm1(i).SetVisible(false);
    fra_gm1(i).SetEnabled(false);
  }
  bind_events();
}

void BasicConditionsScreen::build_design_tab(QWidget* page) {
  lbl_gm1.Add(0, page, "業務名称").Move(200, 230, 1000, 300);
  txt_gm1.Add(0, page).Move(1300, 200, 5200, 330);
  lbl_gm1.Add(15, page, "(Max:32文字)").Move(6600, 230, 1600, 300);
  lbl_gm1.Add(1, page, "水の単位体積重量（kN/m3）").Move(200, 680, 2800, 300);
  txt_gm1.Add(1, page).Move(3000, 650, 1000, 330);

  pq::Frame& study = fra_gm1.Add(2, page, "完成時・施工時検討");
  study.Move(200, 1150, 3900, 700);
  chk_gm1.Add(0, study.container(), "完成時の検討").Move(150, 300, 1800, 300);
  chk_gm1.Add(1, study.container(), "施工時の検討").Move(2000, 300, 1800, 300);

  pq::Frame& method = fra_gm1.Add(1, page, "根入れ部の計算方法");
  method.Move(200, 1950, 3900, 1900);
  const char* methods[] = {"ﾁｬﾝの方式", "ﾁｬﾝの方式（多層地盤）", "Ｃ型地盤", "Ｃ型地盤（多層地盤）", "Ｓ型地盤"};
  for (int k = 0; k < 5; ++k) opt_gm1.Add(2 + k, method.container(), methods[k]).Move(150, 280 + k * 310, 3500, 300);

  // A frame of one deciding criterion: "決定する" and "決定しない".
  auto deciding = [&](int frame, QWidget* parent, const char* caption, int first, int left, int top, int width) {
    pq::Frame& f = fra_gm1.Add(frame, parent, caption);
    f.Move(left, top, width, 620);
    opt_gm1.Add(first, f.container(), "決定する").Move(150, 260, 1300, 300);
    opt_gm1.Add(first + 1, f.container(), "決定しない").Move(1550, 260, 1400, 300);
  };
  pq::Frame& decide = fra_gm1.Add(3, page, "断面の決定方法");
  decide.Move(4300, 1150, 7000, 1700);
  deciding(4, decide.container(), "応力度", 7, 150, 280, 3100);
  deciding(5, decide.container(), "矢板天端変位量", 9, 3400, 280, 3450);
  pq::Frame& seabed = fra_gm1.Add(17, decide.container(), "仮想海底面位置変位量");
  seabed.Move(150, 960, 6700, 620);
  opt_gm1.Add(22, seabed.container(), "決定する(※矢板天端変位量も照査します)").Move(150, 260, 4500, 300);
  opt_gm1.Add(23, seabed.container(), "決定しない").Move(4800, 260, 1600, 300);

  deciding(6, page, "仮想海底面反力", 11, 4300, 2950, 3100);

  pq::Frame& friction = fra_gm1.Add(7, page, "δ：壁面摩擦角(度)");
  friction.Move(4300, 2950, 3500, 1250);
  lbl_gm1.Add(4, friction.container(), "主働側").Move(1250, 280, 1000, 280);
  lbl_gm1.Add(5, friction.container(), "受働側").Move(2350, 280, 1000, 280);
  lbl_gm1.Add(2, friction.container(), "永続状態").Move(150, 590, 1050, 280);
  lbl_gm1.Add(3, friction.container(), "変動状態").Move(150, 910, 1050, 280);
  txt_gm1.Add(2, friction.container()).Move(1250, 560, 1000, 300);
  txt_gm1.Add(3, friction.container()).Move(2350, 560, 1000, 300);
  txt_gm1.Add(4, friction.container()).Move(1250, 880, 1000, 300);
  txt_gm1.Add(5, friction.container()).Move(2350, 880, 1000, 300);

  pq::Frame& clay = fra_gm1.Add(8, page, "粘性土");
  clay.Move(7950, 2950, 3350, 1900);
  pq::Frame& failure = fra_gm1.Add(9, clay.container(), "主働崩壊角既定値");
  failure.Move(150, 280, 3050, 1000);
  lbl_gm1.Add(6, failure.container(), "永続状態").Move(150, 300, 1200, 280);
  txt_gm1.Add(6, failure.container()).Move(1700, 270, 1000, 300);
  lbl_gm1.Add(7, failure.container(), "変動状態").Move(150, 630, 1200, 280);
  txt_gm1.Add(7, failure.container()).Move(1700, 600, 1000, 300);
  lbl_gm1.Add(8, clay.container(), "圧密平衡係数(Kc)").Move(150, 1440, 1900, 280);
  txt_gm1.Add(8, clay.container()).Move(2200, 1410, 1000, 300);

  lbl_gm1.Add(9, page, "ψ：壁面が鉛直となす角（度）【陸側を右手に見た時の鉛直から反時計回りの角度を＋】")
      .Move(200, 5000, 9700, 300);
  txt_gm1.Add(9, page).Move(10000, 4970, 1000, 300);
  lbl_gm1.Add(10, page, "粘性土C->N値計算時に使用する式[ qu(N/mm2)=N/X ]の分母の値(X)").Move(200, 5430, 9700, 300);
  txt_gm1.Add(10, page).Move(10000, 5400, 1000, 300);

  pq::Frame& rounding = fra_gm1.Add(16, page, "丸め方法");
  rounding.Move(200, 5900, 6000, 650);
  opt_gm1.Add(20, rounding.container(), "五捨五入(JIS Z8401 規則A)").Move(150, 280, 2800, 300);
  opt_gm1.Add(21, rounding.container(), "四捨五入(JIS Z8401 規則B)").Move(3050, 280, 2800, 300);

  pq::Frame& ground = fra_gm1.Add(21, page, "地盤の種別(部分係数)");
  ground.Move(6400, 5900, 3900, 650);
  opt_gm1.Add(26, ground.container(), "砂質土系地盤").Move(150, 280, 1800, 300);
  opt_gm1.Add(27, ground.container(), "粘性土系地盤").Move(2000, 280, 1800, 300);
}

void BasicConditionsScreen::build_embedment_tab(QWidget* page) {
  pq::Frame& multi = fra_gm1.Add(10, page, "多層地盤(チャンの方式、Ｃ型地盤)");
  multi.Move(200, 150, 4700, 1450);
  pq::Frame& tip = fra_gm1.Add(11, multi.container(), "杭先端条件");
  tip.Move(150, 280, 4400, 620);
  opt_gm1.Add(13, tip.container(), "自由").Move(150, 260, 1300, 300);
  opt_gm1.Add(14, tip.container(), "ピン").Move(1550, 260, 1300, 300);
  opt_gm1.Add(15, tip.container(), "固定").Move(2950, 260, 1300, 300);
  lbl_gm1.Add(11, multi.container(), "杭部の分割ピッチ(m)").Move(150, 1030, 2500, 280);
  txt_gm1.Add(11, multi.container()).Move(2700, 1000, 1000, 300);

  pq::Frame& koken = fra_gm1.Add(14, page, "港研方式");
  koken.Move(5050, 150, 6250, 1450);
  pq::Frame& moment = fra_gm1.Add(15, koken.container(), "海中部応力計算用曲げモーメント");
  moment.Move(150, 280, 5950, 950);
  opt_gm1.Add(18, moment.container(), "仮想海底面位置での曲げモーメントを使用する").Move(150, 260, 5700, 300);
  opt_gm1.Add(19, moment.container(), "港研方式により算出された最大曲げモーメントを使用する").Move(150, 580, 5700, 300);

  pq::Frame& chang = fra_gm1.Add(12, page, "チャンの方式");
  chang.Move(200, 1700, 11100, 2250);
  pq::Frame& corroded = fra_gm1.Add(13, chang.container(), "変位量の算出に使用する腐食後の断面性能");
  corroded.Move(150, 280, 10800, 620);
  opt_gm1.Add(16, corroded.container(), "δ1、δ3（海底泥層中の腐食）、δ2（海中部の腐食）を使用").Move(150, 260, 6200, 300);
  opt_gm1.Add(17, corroded.container(), "全て海中部の腐食を使用する").Move(6500, 260, 4100, 300);
  pq::Frame& layered = fra_gm1.Add(20, chang.container(), "多層系地盤の根入れ長算出方法");
  layered.Move(150, 980, 10800, 620);
  opt_gm1.Add(24, layered.container(), "Σβn・ｌn≧X により算出(漁港指針による)").Move(150, 260, 4800, 300);
  opt_gm1.Add(25, layered.container(), "1/β区間の平均のkhによるβを用いてX/βで算出").Move(5100, 260, 5500, 300);
  lbl_gm1.Add(12, chang.container(), "矢板の根入れ長算定式、分子の値").Move(150, 1760, 3600, 280);
  txt_gm1.Add(12, chang.container()).Move(3800, 1730, 1000, 300);

  pq::Frame& completed = fra_gm1.Add(18, page, "完成時曲げモーメント算出位置の指定(参考値)");
  completed.Move(200, 4050, 5500, 2650);
  pq::Grid& g0 = zubflg_optposM.Add(0, completed.container());
  g0.Move(150, 300, 2250, 2250);
  lbl_gm1.Add(14, completed.container(), "※ 上部工天端位置を基準とした深度で指定します。").Move(2500, 300, 2900, 900);
  lbl_gm1(14).label()->setWordWrap(true);

  pq::Frame& construction = fra_gm1.Add(19, page, "施工時曲げモーメント算出位置の指定(参考値)");
  construction.Move(5850, 4050, 5450, 2650);
  pq::Grid& g1 = zubflg_optposM.Add(1, construction.container());
  g1.Move(150, 300, 2250, 2250);
  lbl_gm1.Add(13, construction.container(), "※ 矢板天端位置を基準とした深度で指定します。").Move(2500, 300, 2850, 900);
  lbl_gm1(13).label()->setWordWrap(true);
}

void BasicConditionsScreen::build_height_tab(QWidget* page) {
  pq::Frame& tide = fra_gm2.Add(0, page, "設計潮位（m）");
  tide.Move(200, 150, 4100, 2050);
  const char* tides[] = {"Ｈ．Ｈ．Ｗ．Ｌ．", "Ｈ．Ｗ．Ｌ．", "Ｌ．Ｗ．Ｌ．", "任意潮位", "任意潮位の名称"};
  for (int i = 0; i < 5; ++i) {
    lbl_gm2.Add(i, tide.container(), tides[i]).Move(150, 320 + i * 330, 1900, 280);
    txt_gm2.Add(i, tide.container()).Move(2150, 290 + i * 330, 1100, 300);
  }

  pq::Frame& residual = fra_gm2.Add(1, page, "残留水位（m）");
  residual.Move(4500, 150, 4500, 1350);
  const char* rules[] = {"2/3（H.W.L-L.W.L）+L.W.L", "1.0（H.W.L-L.W.L）+L.W.L", "入力値を使用"};
  for (int i = 0; i < 3; ++i) opt_gm2.Add(i, residual.container(), rules[i]).Move(150, 290 + i * 330, 3100, 300);
  txt_gm2.Add(5, residual.container()).Move(3300, 940, 1050, 300);

  pq::Frame& tops = fra_gm2.Add(2, page, "天端高（m）");
  tops.Move(200, 2350, 4100, 1050);
  lbl_gm2.Add(5, tops.container(), "上部工").Move(150, 320, 1900, 280);
  txt_gm2.Add(6, tops.container()).Move(2150, 290, 1100, 300);
  lbl_gm2.Add(6, tops.container(), "矢板").Move(150, 650, 1900, 280);
  txt_gm2.Add(7, tops.container()).Move(2150, 620, 1100, 300);

  pq::Frame& seabed = fra_gm2.Add(3, page, "設計海底面高（m）");
  seabed.Move(4500, 1650, 4500, 1400);
  lbl_gm2.Add(7, seabed.container(), "完成時[永続状態]").Move(150, 320, 2100, 280);
  txt_gm2.Add(8, seabed.container()).Move(2350, 290, 1100, 300);
  lbl_gm2.Add(12, seabed.container(), "完成時[変動状態]").Move(150, 650, 2100, 280);
  txt_gm2.Add(13, seabed.container()).Move(2350, 620, 1100, 300);
  lbl_gm2.Add(8, seabed.container(), "施工時").Move(150, 980, 2100, 280);
  txt_gm2.Add(9, seabed.container()).Move(2350, 950, 1100, 300);

  lbl_gm2.Add(9, page, "粘着基準高（m）").Move(350, 3650, 2500, 280);
  txt_gm2.Add(10, page).Move(2900, 3620, 1100, 300);
  lbl_gm2.Add(10, page, "矢板の根入れ高（m）").Move(350, 4000, 2500, 280);
  txt_gm2.Add(11, page).Move(2900, 3970, 1100, 300);
  lbl_gm2.Add(11, page, "最終土層の下限高（m）").Move(350, 4350, 2500, 280);
  txt_gm2.Add(12, page).Move(2900, 4320, 1100, 300);
}

void BasicConditionsScreen::bind_events() {
  chk_gm1.Bind(&pq::CheckBox::Click, [this](int i) { chk_gm1_Click(i); });
  opt_gm1.Bind(&pq::OptionButton::Click, [this](int i) { opt_gm1_Click(i); });
  opt_gm2.Bind(&pq::OptionButton::Click, [this](int i) { opt_gm2_Click(i); });
  using TextEvent = pq::Event pq::TextBox::*;
  const auto got = static_cast<TextEvent>(kGotFocus);
  const auto lost = static_cast<TextEvent>(&pq::Control::LostFocus);
  txt_gm1.Bind(got, [this](int i) { txt_gm1_GotFocus(i); });
  txt_gm1.Bind(lost, [this](int i) { txt_gm1_LostFocus(i); });
  txt_gm2.Bind(got, [this](int i) { txt_gm2_GotFocus(i); });
  txt_gm2.Bind(lost, [this](int i) { txt_gm2_LostFocus(i); });

  // Every text but the title and the tide name is a number, named by the
  // captions around it as they stand (the port and river modes word them
  // differently).
  auto watch = [](pq::TextBox& box, std::function<std::string()> field) { pq::WatchNumberBox(box, std::move(field)); };
  auto caption = [](const auto& control) { return control.Caption(); };
  watch(txt_gm1(1), [this, caption] { return caption(lbl_gm1(1)); });
  const std::tuple<int, int, int> friction[] = {{2, 2, 4}, {3, 2, 5}, {4, 3, 4}, {5, 3, 5}};
  for (auto [box, state, side] : friction)
    watch(txt_gm1(box), [this, caption, state = state, side = side] {
      return pq::FieldName({caption(fra_gm1(7)), caption(lbl_gm1(state)), caption(lbl_gm1(side))});
    });
  for (int i : {6, 7})
    watch(txt_gm1(i), [this, caption, i] {
      return pq::FieldName({caption(fra_gm1(8)), caption(fra_gm1(9)), caption(lbl_gm1(i))});
    });
  watch(txt_gm1(8), [this, caption] { return pq::FieldName({caption(fra_gm1(8)), caption(lbl_gm1(8))}); });
  for (int i : {9, 10, 11, 12}) watch(txt_gm1(i), [this, caption, i] { return caption(lbl_gm1(i)); });
  for (int i = 0; i <= 3; ++i)
    watch(txt_gm2(i), [this, caption, i] { return pq::FieldName({caption(fra_gm2(0)), caption(lbl_gm2(i))}); });
  watch(txt_gm2(5), [this, caption] { return pq::FieldName({caption(fra_gm2(1)), caption(opt_gm2(2))}); });
  const std::tuple<int, int, int> framed[] = {{6, 2, 5}, {7, 2, 6}, {8, 3, 7}, {13, 3, 12}, {9, 3, 8}};
  for (auto [box, frame, label] : framed)
    watch(txt_gm2(box), [this, caption, frame = frame, label = label] {
      return pq::FieldName({caption(fra_gm2(frame)), caption(lbl_gm2(label))});
    });
  for (int i : {10, 11, 12}) watch(txt_gm2(i), [this, caption, i] { return caption(lbl_gm2(i - 1)); });
  for (int k : {0, 1}) zubflg_optposM(k).SetCaption(fra_gm1(18 + k).Caption());

  // A number the box's mask shows longer than the calculation input holds
  // is refused where it is typed, and so is one the run refuses for the
  // field: an embedment numerator outside the rules in use (0 or less
  // stands for the least), a water, wall friction, angle or Kc no wall has.
  condition_formats::LimitToMasks(txt_gm1, condition_formats::txt_gm1_Mask, [](int Index) {
    switch (Index) {
      case 1: return grids::Domain::WaterUnitWeight;
      case 2:
      case 3:
      case 4:
      case 5: return grids::Domain::WallFriction;
      case 6:
      case 7: return grids::Domain::CollapseAngle;
      case 8: return grids::Domain::ConsolidationCoefficient;
      case 9: return grids::Domain::UprightAngle;
      case 11: return grids::Domain::PileDivisionPitch;
      case 12: return grids::Domain::EmbedmentNumerator;
      default: return grids::Domain::Any;
    }
  });
  // Kc takes a clay of the land side: above 0 where the earth pressures of
  // such a layer are computed.
  pq::LimitNumberBox(txt_gm1(8), [this] {
    pq::NumberRange r = grids::ColumnRange(kMask1, grids::Domain::ConsolidationCoefficient);
    if (box_checked(0) && Module1::Design.CompletedStateConditions.EarthPressureByInput != 1 &&
        run_scope::HasLandClay(Module1::Design))
      r.lowest = std::pow(10.0, -r.decimals);
    return r;
  });
  // X gives the N of a clay layer without one, where the method works with
  // the layers' coefficients: above 0 where a layer takes its N so.
  pq::LimitNumberBox(txt_gm1(10), [this] {
    const grids::Domain d = run_scope::TakesNFromCohesion(Module1::Design, embedment_method_shown(), box_checked(0),
                                                          box_checked(1))
                                ? grids::Domain::Positive
                                : grids::Domain::Any;
    return grids::ColumnRange(kMask1, d);
  });
  condition_formats::LimitToMasks(txt_gm2, condition_formats::txt_gm2_Mask);
  using condition_formats::AtLeast;
  using condition_formats::AtMost;
  using condition_formats::BoundWords;
  const BoundWords water_over_the_wall{"高く", "壁の天端より高い水位に対して設計する壁はありません。"};
  const BoundWords below_the_calculation{"低く", "計算はこれより低い位置を扱いません。"};
  // The coping sits on the pile: the pile top lies at or below the
  // superstructure top, in every study (the box is open while a stage is).
  // Where the construction stage examines a tide level the wave acts on the
  // pile down to h', which lies below its top.
  pq::LimitNumberBox(txt_gm2(7), [this] {
    pq::NumberRange r = AtMost(grids::FieldRange(kMask2), txt_gm2(6));
    if (any_tide_examined())
      r = condition_formats::Above(r, Module1::Design.ConstructionStageConditions.PressureLowerLimit,
                                   run_scope::kPressureLowerLimitName, "波圧が矢板に作用しません。");
    for (int seabed : kSeabedBoxes)
      if (seabed_in_use(seabed))
        r = condition_formats::Above(r, condition_formats::BoundingNumber(txt_gm2(seabed)),
                                     pq::NumberBoxField(txt_gm2(seabed)), "矢板は前面の地盤より上の土を留めます。");
    return r;
  });
  // The seabed of each situation examined lies under the pile top, which
  // retains the ground above it, and within the ground the calculation
  // describes, above the lower limit of its range.
  for (int seabed : kSeabedBoxes)
    pq::LimitNumberBox(txt_gm2(seabed), [this, seabed] {
      pq::NumberRange r = grids::FieldRange(kMask2);
      if (!seabed_in_use(seabed)) return r;
      r = condition_formats::Below(r, condition_formats::BoundingNumber(txt_gm2(7)), pq::NumberBoxField(txt_gm2(7)),
                                   "矢板は前面の地盤より上の土を留めます。");
      r = condition_formats::Above(r, condition_formats::BoundingNumber(txt_gm2(12)), pq::NumberBoxField(txt_gm2(12)),
                                   "計算はこれより低い位置を扱いません。");
      // The passive side of a situation of the completed state begins at
      // its design seabed, within the sea layers.
      const std::array<SoilLayer, 16>& sea = Module1::Design.SeaSoilLayers;
      if (seabed == 9 || run_scope::WrittenLayers(sea) == 0) return r;
      return condition_formats::AtMost(r, sea[0].TopElevation, run_scope::LayerTopName(1, 0),
                                       {"高く", "海側の土層は設計海底面から下を入力してください。"});
    });
  // The superstructure top lies within the ground the calculation
  // describes, above the pile top and every tide the construction stage
  // examines (the bare pile's wave). The completed wall may stand under its
  // water: a river revetment under the flood, a coping under L.W.L.
  pq::LimitNumberBox(txt_gm2(6), [this, water_over_the_wall, below_the_calculation] {
    pq::NumberRange r = AtLeast(grids::ColumnRange(kMask2, grids::Domain::HighestLevel), txt_gm2(7));
    r = AtLeast(r, txt_gm2(12), below_the_calculation);
    for (int t = 0; t <= 3; ++t)
      if (tide_examined(t)) r = AtLeast(r, txt_gm2(t), {"低く", water_over_the_wall.why});
    return r;
  });
  // The residual level of the completed state splits a land layer: it lies
  // above the lower limit of the calculation range, typed or worked out by
  // its rule.
  const std::string in_the_land_layers = "残留水位は陸側の土層の中にあります。";
  pq::LimitNumberBox(txt_gm2(12), [this, below_the_calculation, in_the_land_layers] {
    pq::NumberRange r = AtMost(grids::FieldRange(kMask2), txt_gm2(6), {"高く", below_the_calculation.why});
    if (box_checked(0))
      if (const std::optional<std::pair<std::string, double>> rwl = residual_level_shown())
        r = condition_formats::Below(r, rwl->second, rwl->first, in_the_land_layers);
    for (int seabed : kSeabedBoxes)
      if (seabed_in_use(seabed))
        r = condition_formats::Below(r, condition_formats::BoundingNumber(txt_gm2(seabed)),
                                     pq::NumberBoxField(txt_gm2(seabed)), "海底面は土層の中にあります。");
    return below_what_the_calculation_holds(r);
  });
  // The toe the transfer matrix takes stands in soil the calculation
  // describes (the box is open under those methods only).
  pq::LimitNumberBox(txt_gm2(11), [this] {
    return AtLeast(grids::FieldRange(kMask2), txt_gm2(12),
                   {"低く", "土層と最終土層の下限高を矢板の根入れ高より深くまで入力してください。"});
  });
  // A tide the construction stage examines lies at or below the top of the
  // wall, and above the foot protection d in front of it (and, by the Goda
  // formula, above the ground hb seaward). H.W.L. and L.W.L. of the
  // completed state lie within the ground the calculation describes.
  // The levels that load the wall stand in their order: H.H.W.L. at or
  // above H.W.L., H.W.L. at or above L.W.L., and the residual level, the
  // water left behind the wall when the front falls to L.W.L., at or above
  // L.W.L.
  for (int t = 0; t <= 3; ++t)
    pq::LimitNumberBox(txt_gm2(t), [this, t, water_over_the_wall] {
      const bool completed = (t == 1 || t == 2) && box_checked(0);
      pq::NumberRange r = completed ? grids::ColumnRange(kMask2, grids::Domain::HighestLevel) : grids::FieldRange(kMask2);
      if (tide_examined(t)) {
        r = AtMost(r, txt_gm2(6), water_over_the_wall);
        const ConstructionStageConditionsGroup& c = Module1::Design.ConstructionStageConditions;
        r = condition_formats::Above(r, c.MoundHeight, run_scope::kMoundTopName, "構造物の前面に水がありません。");
        if (c.WaveFormula == 0 && c.HbInput != 0)
          r = condition_formats::Above(r, c.Hb[t], run_scope::BreakingDepthName(t),
                                       "有義波高の５倍沖の地点に水深がありません。");
      }
      for (int other : {t - 1, t + 1}) {
        if (t > 2 || other < 0 || other > 2 || !tide_loads(t) || !tide_loads(other)) continue;
        r = other < t ? AtMost(r, txt_gm2(other)) : AtLeast(r, txt_gm2(other));
      }
      if (t == 2 && box_checked(0)) r = AtMost(r, txt_gm2(5));
      return r;
    });
  pq::LimitNumberBox(txt_gm2(5), [this, in_the_land_layers] {
    const pq::NumberRange r = AtLeast(grids::ColumnRange(kMask2, grids::Domain::HighestLevel), txt_gm2(2));
    return condition_formats::Above(r, condition_formats::BoundingNumber(txt_gm2(12)),
                                    pq::NumberBoxField(txt_gm2(12)), in_the_land_layers);
  });
}

// The embedment method of the option on show (ﾁｬﾝの方式 0 .. Ｓ型地盤 4),
// the stored one with none chosen.
Integer BasicConditionsScreen::embedment_method_shown() const {
  Integer method = Module1::Design.DesignConditions.EmbedmentMethod;
  store_code(opt_gm1, kEmbedmentMethod, method);
  return method;
}

// Tide level t is examined by the construction stage: its wave acts on the
// bare pile.
bool BasicConditionsScreen::tide_examined(int t) const {
  return box_checked(1) && Module1::Design.ConstructionStageConditions.CheckTide[t] != 0;
}

bool BasicConditionsScreen::any_tide_examined() const {
  for (int t = 0; t <= 3; ++t)
    if (tide_examined(t)) return true;
  return false;
}

// Tide level t loads the wall: H.W.L. and L.W.L. in the completed state,
// each level the construction stage examines.
bool BasicConditionsScreen::tide_loads(int t) const {
  return ((t == 1 || t == 2) && box_checked(0)) || tide_examined(t);
}

// Situation s (0 persistent, 1 variable) of the completed state is
// examined, the completed state as the box on show says.
bool BasicConditionsScreen::situation_examined(int s) const {
  const CompletedStateConditionsGroup& c = Module1::Design.CompletedStateConditions;
  return box_checked(0) && (s == 0 ? c.CheckPermanent : c.CheckVariable) != 0;
}

// The seabed of box `box` (8 the persistent situation's, 13 the variable
// one's, 9 the construction stage's) is that of a situation examined.
bool BasicConditionsScreen::seabed_in_use(int box) const {
  if (box == 9) return box_checked(1);
  return situation_examined(box == 8 ? 0 : 1);
}

// The lower limit of the calculation range lies below every level the run
// places within the ground it describes, as the other screens hold them:
// the top of each side's last layer (the sea's where the completed state is
// studied), the forces of each situation examined, the ground h where the
// construction stage's wave formula takes it, and the toe the transfer
// matrix takes.
pq::NumberRange BasicConditionsScreen::below_what_the_calculation_holds(pq::NumberRange r) const {
  const DesignData& d = Module1::Design;
  for (int side : {0, 1}) {
    if (side == 1 && !box_checked(0)) continue;
    const std::array<SoilLayer, 16>& layers = side == 0 ? d.LandSoilLayers : d.SeaSoilLayers;
    const int n = run_scope::WrittenLayers(layers);
    if (n == 0) continue;
    r = condition_formats::Below(r, layers[static_cast<std::size_t>(n - 1)].TopElevation,
                                 run_scope::LayerTopName(side, n - 1), "最終土層の下限高は最後の土層の層上限より下にあります。");
  }
  const condition_formats::BoundWords within{"高く", "計算はこれより低い位置を扱いません。"};
  for (int s : {0, 1}) {
    if (!situation_examined(s)) continue;
    const std::array<OtherForceRecord, 6>& forces = s == 0 ? d.PermanentOtherForces : d.VariableOtherForces;
    for (int k = 0; k < 5 && forces[static_cast<std::size_t>(k)].Force != 0; ++k)
      r = condition_formats::AtMost(r, forces[static_cast<std::size_t>(k)].Height, run_scope::OtherForceHeightName(s, k),
                                    within);
  }
  const ConstructionStageConditionsGroup& c = d.ConstructionStageConditions;
  if (any_tide_examined() && (c.WaveFormula == 0 || c.DepthOption == 0))
    r = condition_formats::AtMost(r, c.FrontGroundHeight, run_scope::kFrontGroundName,
                                  {"高く", "前面の地盤は土層の中にあります。"});
  return condition_formats::AtMost(r, condition_formats::BoundingNumber(txt_gm2(11)), pq::NumberBoxField(txt_gm2(11)),
                                   {"高く", "土層と最終土層の下限高を矢板の根入れ高より深くまで入力してください。"});
}

// The residual level of the completed state as the boxes give it, named as
// the screen names it: the typed one, or the one its rule works out of
// H.W.L. and L.W.L. (rounded as the calculation input carries it). None
// while a box it comes from holds no number.
std::optional<std::pair<std::string, double>> BasicConditionsScreen::residual_level_shown() const {
  for (int rule = 0; rule <= 2; ++rule) {
    if (!opt_gm2(rule).Value()) continue;
    const std::string name = pq::FieldName({fra_gm2(1).Caption(), opt_gm2(rule).Caption()});
    if (rule == 2) {
      const std::optional<double> typed = condition_formats::BoundingNumber(txt_gm2(5));
      if (!typed) return std::nullopt;
      return std::pair{name, *typed};
    }
    HeightConditionsGroup h = Module1::Design.HeightConditions;
    h.ResidualLevelRule = rule;
    for (int t : {1, 2}) {
      const std::optional<double> level = condition_formats::BoundingNumber(txt_gm2(t));
      if (!level) return std::nullopt;
      h.TideLevel[t] = *level;
    }
    try {
      return std::pair{name, Module2::ComputeResidualWaterLevel(h, basMarume::RoundingMode).level};
    } catch (const CalcInputError&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// ---- values the interlocks read ----

bool BasicConditionsScreen::box_checked(int Index) const { return chk_gm1(Index).Value() == 1; }

bool BasicConditionsScreen::tide_marked(int tide) const {
  const auto& c = Module1::Design.ConstructionStageConditions;
  return c.CheckTide[tide] == 1 || c.DrawTide[tide] == 1;
}

// ﾁｬﾝの方式, ﾁｬﾝの方式（多層地盤）, Ｃ型地盤（多層地盤）: the methods that
// report moments at given depths.
bool BasicConditionsScreen::moment_depth_method() const {
  return opt_gm1(2).Value() || opt_gm1(3).Value() || opt_gm1(5).Value();
}

void BasicConditionsScreen::set_moment_depths_enabled(int group, bool on) {
  fra_gm1(group == 0 ? 18 : 19).SetEnabled(on);
  zubflg_optposM(group).SetGridEnabled(on);
  lbl_gm1(group == 0 ? 14 : 13).SetEnabled(on);
}

void BasicConditionsScreen::set_completed_soil_inputs_enabled(bool on) {
  fra_gm1(7).SetEnabled(on);
  for (int i = 2; i <= 5; ++i) {
    lbl_gm1(i).SetEnabled(on);
    txt_gm1(i).SetEnabled(on);
  }
  lbl_gm1(9).SetEnabled(on);
  txt_gm1(9).SetEnabled(on);
  fra_gm1(8).SetEnabled(on);
  fra_gm1(9).SetEnabled(on);
  for (int i = 6; i <= 8; ++i) {
    lbl_gm1(i).SetEnabled(on);
    txt_gm1(i).SetEnabled(on);
  }
}

// The controls that follow the completed-state study on a load.
void BasicConditionsScreen::set_table_a_enabled(bool on) {
  host_.SetScreenEntryEnabled(kCompletedScreen, on);
  host_.SetScreenEntryEnabled(kGroundSurfaceScreen, on);
  host_.SetScreenEntryEnabled(kOtherForcesScreen, on);
  host_.SetCompletedResultsEnabled(on);
  set_completed_soil_inputs_enabled(on);
}

// ---- interlocks ----

void BasicConditionsScreen::chk_gm1_Click(int Index) {
  const bool box0 = box_checked(0);
  const bool box1 = box_checked(1);
  // The clicked box's own entries. Under Ｃ型地盤 and Ｓ型地盤 the moment
  // depths stay off as the method left them.
  if (Index == 0) {
    host_.SetScreenEntryEnabled(kCompletedScreen, box0);
    host_.SetScreenEntryEnabled(kGroundSurfaceScreen, box0);
    if (moment_depth_method()) set_moment_depths_enabled(0, box0);
  } else if (Index == 1) {
    host_.SetScreenEntryEnabled(kConstructionScreen, box1);
    if (moment_depth_method()) set_moment_depths_enabled(1, box1);
  }

  host_.SetScreenEntryEnabled(kOtherForcesScreen, box0);
  set_completed_soil_inputs_enabled(box0);

  // Tide inputs: H.W.L. and L.W.L. serve the completed state; every tide
  // level serves the construction stage where that stage examines or draws
  // it.
  auto tide = [&](int i, bool on) {
    lbl_gm2(i).SetEnabled(on);
    txt_gm2(i).SetEnabled(on);
  };
  tide(0, box1 && tide_marked(0));
  tide(1, box0 || (box1 && tide_marked(1)));
  tide(2, box0 || (box1 && tide_marked(2)));
  const bool arbitrary = box1 && tide_marked(3);
  tide(3, arbitrary);
  tide(4, arbitrary);  // the arbitrary tide's name

  fra_gm2(1).SetEnabled(box0);
  for (int i = 0; i < 3; ++i) opt_gm2(i).SetEnabled(box0);
  txt_gm2(5).SetEnabled(box0 && opt_gm2(2).Value());
  // The superstructure top bounds the pile top and the examined tide
  // levels of either stage: open while any stage is studied.
  lbl_gm2(5).SetEnabled(box0 || box1);
  txt_gm2(6).SetEnabled(box0 || box1);
  for (int i : {7, 12}) lbl_gm2(i).SetEnabled(box0);
  for (int i : {8, 13}) txt_gm2(i).SetEnabled(box0);
  lbl_gm2(8).SetEnabled(box1);
  txt_gm2(9).SetEnabled(box1);
  host_.SetCompletedResultsEnabled(box0);
  host_.SetConstructionResultsEnabled(box1);
}

void BasicConditionsScreen::opt_gm1_Click(int Index) {
  if (Index == 0 || Index == 1) {
    // 漁港基準 has neither the C-type nor the S-type ground method; the
    // method already selected stays selected.
    for (int i = 4; i <= 6; ++i) opt_gm1(i).SetEnabled(Index == 0);
    return;
  }
  if (Index < 2 || Index > 6) return;

  const bool chang = Index == 2;
  const bool multi = Index == 3 || Index == 5;
  const bool koken = Index == 4 || Index == 6;

  for (int i : {12, 13, 20}) fra_gm1(i).SetEnabled(chang);
  for (int i : {16, 17, 24, 25}) opt_gm1(i).SetEnabled(chang);
  lbl_gm1(12).SetEnabled(chang);
  txt_gm1(12).SetEnabled(chang);

  fra_gm1(10).SetEnabled(multi);
  fra_gm1(11).SetEnabled(multi);
  for (int i = 13; i <= 15; ++i) opt_gm1(i).SetEnabled(multi);
  lbl_gm1(11).SetEnabled(Index == 5);
  txt_gm1(11).SetEnabled(Index == 5);
  lbl_gm2(10).SetEnabled(multi);
  txt_gm2(11).SetEnabled(multi);

  fra_gm1(14).SetEnabled(koken);
  fra_gm1(15).SetEnabled(koken);
  opt_gm1(18).SetEnabled(koken);
  opt_gm1(19).SetEnabled(koken);

  set_moment_depths_enabled(0, !koken && box_checked(0));
  set_moment_depths_enabled(1, !koken && box_checked(1));
}

void BasicConditionsScreen::opt_gm2_Click(int Index) {
  if (Index >= 0 && Index <= 2) txt_gm2(5).SetEnabled(Index == 2);
}

// ---- focus ----

void BasicConditionsScreen::txt_gm1_GotFocus(int Index) {
  condition_formats::SelectWholeText(txt_gm1(Index));
  if (Index == 10) host_.SetHintText(kHintClayNDivisor);
  if (Index == 12) host_.SetHintText(kHintEmbedmentNumerator);
}

void BasicConditionsScreen::txt_gm1_LostFocus(int Index) {
  condition_formats::txt_gm1_LostFocus(txt_gm1(Index), Index);
}

void BasicConditionsScreen::txt_gm2_GotFocus(int Index) { condition_formats::SelectWholeText(txt_gm2(Index)); }

void BasicConditionsScreen::txt_gm2_LostFocus(int Index) {
  condition_formats::txt_gm2_LostFocus(txt_gm2(Index), Index);
}

// ---- load and store ----

void BasicConditionsScreen::load_code(pq::ControlArray<pq::OptionButton>& group, OptionMap options, Integer code) {
  for (const auto& [c, index] : options) {
    if (c != code) continue;
    pq::OptionButton& option = group(index);
    if (option.Value()) {
      // Already selected: no Click comes, so run the interlock here.
      if (&group == &opt_gm1) opt_gm1_Click(index);
      if (&group == &opt_gm2) opt_gm2_Click(index);
    } else {
      option.SetValue(true);
    }
    return;
  }
  for (const auto& [c, index] : options) group(index).SetValue(false);
}

void BasicConditionsScreen::store_code(const pq::ControlArray<pq::OptionButton>& group, OptionMap options,
                                       Integer& field) const {
  for (const auto& [c, index] : options)
    if (group(index).Value()) {
      field = c;
      return;
    }
}

void BasicConditionsScreen::load_box(int Index, Integer value) {
  const int v = value != 0 ? 1 : 0;
  if (chk_gm1(Index).Value() == v) {
    chk_gm1_Click(Index);
  } else {
    chk_gm1(Index).SetValue(v);
  }
}

void BasicConditionsScreen::set_sekkei_jk() {
  DesignData& d = Module1::Design;
  const DesignConditionsGroup& dc = d.DesignConditions;
  const HeightConditionsGroup& h = d.HeightConditions;

  txt_gm1(0).SetText(std::string(WithoutPadding(Module1::ProjectTitle)));

  load_code(opt_gm1, kDesignStandard, dc.DesignStandard);
  if (dc.DesignStandard == 1)
    for (int i = 4; i <= 6; ++i) opt_gm1(i).SetEnabled(false);

  load_code(opt_gm1, kEmbedmentMethod, dc.EmbedmentMethod);

  load_box(0, dc.CheckCompleted);
  set_table_a_enabled(dc.CheckCompleted != 0);

  load_box(1, dc.CheckConstruction);
  host_.SetScreenEntryEnabled(kConstructionScreen, dc.CheckConstruction != 0);
  host_.SetConstructionResultsEnabled(dc.CheckConstruction != 0);
  if (dc.CheckConstruction != 0) host_.SetScreenEntryEnabled(kOtherForcesScreen, dc.CheckCompleted != 0);

  load_code(opt_gm1, kGroundClass, dc.GroundClass);

  load_code(opt_gm1, kDecideByStress, dc.DecideByStress);
  load_code(opt_gm1, kDecideByTopDisplacement, dc.DecideByTopDisplacement);
  load_code(opt_gm1, kDecideBySeabedDisplacement, dc.DecideBySeabedDisplacement);
  load_code(opt_gm1, kDecideBySeabedReaction, dc.DecideBySeabedReaction);

  txt_gm1(2).SetText(Masked(dc.WallFrictionPermanent[0], kMask1));
  txt_gm1(3).SetText(Masked(dc.WallFrictionPermanent[1], kMask1));
  txt_gm1(4).SetText(Masked(dc.WallFrictionVariable[0], kMask1));
  txt_gm1(5).SetText(Masked(dc.WallFrictionVariable[1], kMask1));
  txt_gm1(9).SetText(Masked(dc.WallInclination, kMask1));
  txt_gm1(6).SetText(Masked(dc.ClayFailureAnglePermanent[0], kMask1));
  txt_gm1(7).SetText(Masked(dc.ClayFailureAngleVariable[0], kMask1));
  txt_gm1(8).SetText(Masked(dc.ConsolidationCoefficient, kMask1));
  txt_gm1(1).SetText(Masked(dc.WaterUnitWeight, kMask2));
  txt_gm1(10).SetText(Masked(dc.ClayNDivisor, kMask1));

  load_code(opt_gm1, kRoundingRule, dc.RoundingRule);
  txt_gm1(11).SetText(Masked(dc.PileDivisionPitch, kMask2));
  load_code(opt_gm1, kPileTipCondition, dc.PileTipCondition);
  load_code(opt_gm1, kCorrodedSection, dc.CorrodedSectionForDisplacement);
  load_code(opt_gm1, kMultiLayerMethod, dc.MultiLayerEmbedmentMethod);
  txt_gm1(12).SetText(Masked(dc.EmbedmentNumerator, kMask2));
  load_code(opt_gm1, kInWaterStressMoment, dc.InWaterStressMoment);

  Form1::SetupOptPosMGrid(zubflg_optposM(0), d.CompletedMomentDepths.Count, d.CompletedMomentDepths.Depth);
  Form1::SetupOptPosMGrid(zubflg_optposM(1), d.ConstructionMomentDepths.Count, d.ConstructionMomentDepths.Depth);

  for (int i = 0; i <= 3; ++i) txt_gm2(i).SetText(Masked(h.TideLevel[i], kMask2));
  txt_gm2(4).SetText(std::string(WithoutPadding(h.ArbitraryTideName)));

  // Tide and residual-water inputs from both studies as they now stand.
  for (int i = 0; i <= 4; ++i) lbl_gm2(i).SetEnabled(false);
  for (int i = 0; i <= 5; ++i) txt_gm2(i).SetEnabled(false);
  fra_gm2(1).SetEnabled(false);
  for (int i = 0; i < 3; ++i) opt_gm2(i).SetEnabled(false);
  if (box_checked(0)) {
    for (int i : {1, 2}) {
      lbl_gm2(i).SetEnabled(true);
      txt_gm2(i).SetEnabled(true);
    }
    txt_gm2(5).SetEnabled(true);
    fra_gm2(1).SetEnabled(true);
    for (int i = 0; i < 3; ++i) opt_gm2(i).SetEnabled(true);
  }
  if (box_checked(1)) {
    for (int i = 0; i <= 3; ++i) {
      if (!tide_marked(i)) continue;
      lbl_gm2(i).SetEnabled(true);
      txt_gm2(i).SetEnabled(true);
      if (i == 3) {
        lbl_gm2(4).SetEnabled(true);
        txt_gm2(4).SetEnabled(true);
      }
    }
  }

  const Integer rule = h.ResidualLevelRule;
  load_code(opt_gm2, kResidualLevelRule, rule);
  if (rule >= 0 && rule <= 2) txt_gm2(5).SetEnabled(rule == 2);

  txt_gm2(5).SetText(Masked(h.TideLevel[4], kMask2));
  txt_gm2(6).SetText(Masked(h.SuperstructureTop, kMask2));
  txt_gm2(7).SetText(Masked(h.PileTop, kMask2));
  txt_gm2(8).SetText(Masked(h.DesignSeabed[0], kMask2));
  txt_gm2(13).SetText(Masked(h.DesignSeabed[1], kMask2));
  txt_gm2(9).SetText(Masked(h.ConstructionSeabed, kMask2));

  for (int i : {7, 12}) lbl_gm2(i).SetEnabled(box_checked(0));
  for (int i : {8, 13}) txt_gm2(i).SetEnabled(box_checked(0));
  lbl_gm2(8).SetEnabled(box_checked(1));
  txt_gm2(9).SetEnabled(box_checked(1));

  txt_gm2(10).SetText(Masked(h.CohesionReferenceLevel, kMask2));
  txt_gm2(11).SetText(Masked(h.PileEmbedmentLevel, kMask2));
  txt_gm2(12).SetText(Masked(h.LastLayerBottom, kMask2));

  const bool multi_layer = opt_gm1(3).Value() || opt_gm1(5).Value();
  lbl_gm2(10).SetEnabled(multi_layer);
  txt_gm2(11).SetEnabled(multi_layer);
}

void BasicConditionsScreen::put_sekkei_jk() {
  DesignData& d = Module1::Design;
  DesignConditionsGroup& dc = d.DesignConditions;
  HeightConditionsGroup& h = d.HeightConditions;
  auto number = [](pq::TextBox& box) { return pq::NumberBoxValue(box); };

  Module1::ProjectTitle = pq::fixed_text(txt_gm1(0).Text(), kTitleLength);

  store_code(opt_gm1, kDesignStandard, dc.DesignStandard);
  store_code(opt_gm1, kEmbedmentMethod, dc.EmbedmentMethod);

  dc.CheckCompleted = chk_gm1(0).Value() == 0 ? 0 : 1;
  host_.SetCompletedResultsEnabled(dc.CheckCompleted != 0);
  dc.CheckConstruction = chk_gm1(1).Value() == 0 ? 0 : 1;
  host_.SetConstructionResultsEnabled(dc.CheckConstruction != 0);
  // Liquefaction is a completed-state question.
  if (dc.CheckCompleted == 0) d.CompletedStateConditions.ConsiderLiquefaction = 0;

  store_code(opt_gm1, kGroundClass, dc.GroundClass);
  store_code(opt_gm1, kDecideByStress, dc.DecideByStress);
  store_code(opt_gm1, kDecideByTopDisplacement, dc.DecideByTopDisplacement);
  store_code(opt_gm1, kDecideBySeabedDisplacement, dc.DecideBySeabedDisplacement);
  // Deciding by the virtual-seabed displacement checks the pile top too.
  if (dc.DecideBySeabedDisplacement == 0) dc.DecideByTopDisplacement = 0;
  store_code(opt_gm1, kDecideBySeabedReaction, dc.DecideBySeabedReaction);

  dc.WallFrictionPermanent[0] = number(txt_gm1(2));
  dc.WallFrictionPermanent[1] = number(txt_gm1(3));
  dc.WallFrictionVariable[0] = number(txt_gm1(4));
  dc.WallFrictionVariable[1] = number(txt_gm1(5));
  dc.WallInclination = number(txt_gm1(9));
  dc.ClayFailureAnglePermanent[0] = number(txt_gm1(6));
  dc.ClayFailureAngleVariable[0] = number(txt_gm1(7));
  dc.ConsolidationCoefficient = number(txt_gm1(8));
  dc.WaterUnitWeight = number(txt_gm1(1));
  dc.ClayNDivisor = number(txt_gm1(10));

  store_code(opt_gm1, kRoundingRule, dc.RoundingRule);
  basMarume::RoundingMode = dc.RoundingRule;

  dc.PileDivisionPitch = number(txt_gm1(11));
  store_code(opt_gm1, kPileTipCondition, dc.PileTipCondition);
  store_code(opt_gm1, kCorrodedSection, dc.CorrodedSectionForDisplacement);
  store_code(opt_gm1, kMultiLayerMethod, dc.MultiLayerEmbedmentMethod);
  dc.EmbedmentNumerator = number(txt_gm1(12));
  store_code(opt_gm1, kInWaterStressMoment, dc.InWaterStressMoment);

  Form1::ReadOptPosMGrid(zubflg_optposM(0), d.CompletedMomentDepths.Count, d.CompletedMomentDepths.Depth);
  Form1::ReadOptPosMGrid(zubflg_optposM(1), d.ConstructionMomentDepths.Count, d.ConstructionMomentDepths.Depth);

  for (int i = 0; i <= 3; ++i) h.TideLevel[i] = number(txt_gm2(i));
  h.ArbitraryTideName = pq::fixed_text(txt_gm2(4).Text(), kTideNameLength);

  store_code(opt_gm2, kResidualLevelRule, h.ResidualLevelRule);
  // The residual level as entered counts only under the rule that uses it.
  if (opt_gm2(2).Value()) h.TideLevel[4] = number(txt_gm2(5));

  h.SuperstructureTop = number(txt_gm2(6));
  h.PileTop = number(txt_gm2(7));
  h.DesignSeabed[0] = number(txt_gm2(8));
  h.DesignSeabed[1] = number(txt_gm2(13));
  h.ConstructionSeabed = number(txt_gm2(9));
  h.CohesionReferenceLevel = number(txt_gm2(10));
  h.PileEmbedmentLevel = number(txt_gm2(11));
  h.LastLayerBottom = number(txt_gm2(12));
}

void BasicConditionsScreen::ApplyCalMode(Integer mode, bool controls_current) {
  const bool port = mode == 0;
  for (int i : {0, 13, 14}) fra_gm1(i).SetVisible(port);
  fra_gm1(17).SetCaption(port ? "仮想海底面位置変位量" : "仮想地盤面位置変位量");
  fra_gm2(0).SetCaption(port ? "設計潮位（m）" : "設計水位（m）");
  fra_gm2(3).SetCaption(port ? "設計海底面高（m）" : "設計河床面高（m）");
  DesignConditionsGroup& dc = Module1::Design.DesignConditions;
  struct Rule {
    PortChoice& port_choice;
    OptionMap options;
    Integer& field;
    Integer river;  // the value river mode fixes
  };
  const Rule rules[] = {{port_standard_, kDesignStandard, dc.DesignStandard, 0},
                        {port_corroded_section_, kCorrodedSection, dc.CorrodedSectionForDisplacement, 1},
                        {port_in_water_moment_, kInWaterStressMoment, dc.InWaterStressMoment, 1}};
  for (const Rule& r : rules) {
    // The choice as it stands: an option chosen since the last store counts.
    Integer now = r.field;
    if (controls_current) store_code(opt_gm1, r.options, now);
    const std::optional<Integer> taken = r.port_choice.apply_mode(port, now, r.river, !controls_current);
    if (!taken) continue;
    const Integer value = *taken;
    r.field = value;
    for (const auto& [code, index] : r.options)
      if (code == value) opt_gm1(index).SetValue(true);
  }
}

}  // namespace vorenta
