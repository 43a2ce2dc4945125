/*
 * Builds the three tabs for the completed state and its variable situation, and moves their values
 * between the controls and Module1::Design.CompletedStateConditions. The constructor creates every
 * control before it binds the events, because the handlers reach across tabs and arrays.
 * set_kanseiji_jk fills the controls and runs the interlocks even for values that do not change,
 * then settles some enabled states from the loaded data; put_kanseiji_jk writes the controls back.
 * Click handlers switch what depends on a choice, mouse moves over frames choose the explanatory
 * picture, and ApplyCalMode changes wording, visibility and two choices between port and river
 * mode.
 */
#include "screens/completed_state_screen.h"

#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <map>

#include "grids/grid_procedures.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "screens/condition_field_formats.h"
#include "screens/tab_in_force.h"
#include "screens/condition_pictures.h"

namespace vorenta {

namespace pq = platform::qt;

namespace {

using OptionMap = std::initializer_list<std::pair<Integer, int>>;
// Each pair is a stored code and the index of the option button that stands for it, so load and
// store share one table. Code 1 here selects opt_gm3(9). The buttons must be created with these
// same indexes in the build functions.
constexpr OptionMap kEarthPressureByInput{{0, 8}, {1, 9}};
constexpr OptionMap kGroundShape{{0, 0}, {1, 1}};
constexpr OptionMap kSurchargeMethod{{0, 2}, {1, 3}};
constexpr OptionMap kVirtualSeabedRule{{0, 6}, {1, 7}};
constexpr OptionMap kSeismicInputRule{{0, 0}, {1, 1}};
// Code 3 belongs to button 13, outside the run 2 to 4, so code that handles this group has to name
// 13 separately, as opt_gm4_Click does.
constexpr OptionMap kApparentSeismicRule{{0, 2}, {1, 3}, {2, 4}, {3, 13}};
constexpr Integer kAraiYokoiRule = 3;  // 荒井・横井の提案式, port mode only
constexpr OptionMap kSeismicAtRwl{{0, 5}, {1, 6}};
constexpr OptionMap kSeismicAtLwl{{0, 7}, {1, 8}};
// Neither codes nor button indexes follow the order on the screen: from top to bottom the buttons
// are 12, 11, 25, 24, which are the codes 1, 0, 3, 2.
constexpr OptionMap kClayNearSeabedMethod{{0, 11}, {1, 12}, {2, 24}, {3, 25}};
constexpr OptionMap kClayFormulaPermanent{{0, 4}, {1, 5}, {2, 10}};
constexpr OptionMap kClayFormulaVariable{{0, 9}, {1, 10}, {2, 26}};

constexpr const char* kMask2 = "###0.00";
constexpr const char* kMask3 = "###0.000";
constexpr int kTextLength = 10;

// The position in the list is the code that is stored for both rounding fields, so reordering
// these entries would change the meaning of saved projects.
const char* const kRounding[] = {"四捨五入", "二捨三入、七捨八入"};

// The option of a multi-way group's selection, tested in the group's order.
void StoreSelected(const pq::ControlArray<pq::OptionButton>& group, OptionMap options, Integer& field) {
  // With no button selected the loop ends without touching the field, so a code that load_code
  // could not show survives the store.
  for (const auto& [code, index] : options)
    if (group(index).Value()) {
      field = code;
      return;
    }
}

double NumberOf(pq::TextBox& box) { return pq::NumberBoxValue(box); }

// Frames that take the focus of none of their own and are only a group of
// options: no border, no caption.
void Borderless(pq::Frame& f) { static_cast<QGroupBox*>(f.widget())->setStyleSheet("QGroupBox{border:0;margin:0;}"); }

}  // namespace

// Mouse moves over the frames of the two arrays, each sent to its handler
// with the frame's index. A move over a control inside a frame counts for
// the innermost frame around it.
class CompletedStateScreen::MouseMoves : public QObject {
 public:
  explicit MouseMoves(CompletedStateScreen& screen) : screen_(screen) {}
  void Watch(pq::Frame& frame, int array, int index) {
    // Without tracking, Qt reports moves only while a mouse button is held, and the pictures would
    // not follow plain pointing.
    frame.widget()->setMouseTracking(true);
    frame.widget()->installEventFilter(this);
    // The first number tells eventFilter which array the frame is from, 3 for fra_gm3 and 4 for
    // fra_gm4, since both arrays use the same indexes.
    frames_[frame.widget()] = {array, index};
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::MouseMove) return false;
    auto it = frames_.find(o);
    if (it == frames_.end()) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    // Buttons and shift keys are packed as sums of bits: left and right held together give 3,
    // Shift with Alt gives 5.
    int button = 0;
    if (me->buttons() & Qt::LeftButton) button |= 1;
    if (me->buttons() & Qt::RightButton) button |= 2;
    if (me->buttons() & Qt::MiddleButton) button |= 4;
    int shift = 0;
    if (me->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (me->modifiers() & Qt::ControlModifier) shift |= 2;
    if (me->modifiers() & Qt::AltModifier) shift |= 4;
    // The position is cut to whole pixels before it is converted, so the handlers get twips, the
    // unit the layout uses.
    const double x = pq::px_to_twips(static_cast<int>(me->position().x()));
    const double y = pq::px_to_twips(static_cast<int>(me->position().y()));
    const auto [array, index] = it->second;
    if (array == 3) screen_.fra_gm3_MouseMove(index, button, shift, x, y);
    if (array == 4) screen_.fra_gm4_MouseMove(index, button, shift, x, y);
    // Accepting the event and returning true together end its way here. Otherwise Qt would go on
    // to offer the move to the enclosing widget, and an outer frame such as fra_gm4(2) would
    // answer after fra_gm4(3).
    e->accept();
    return true;
  }

 private:
  CompletedStateScreen& screen_;
  std::map<QObject*, std::pair<int, int>> frames_;
};

// The filter object is made before any control exists, which works because its constructor only
// keeps the reference. In the body, tab pages come first, then the page frames, then their
// contents, since each needs its parent.
CompletedStateScreen::CompletedStateScreen(QWidget* parent, ScreenHost& host)
    : host_(host), mouse_moves_(std::make_unique<MouseMoves>(*this)) {
  pq::TabStrip& tab = tab_gm.Add(1, parent, std::vector<std::string>{"完成時", "変動状態１", "変動状態２"});
  tab.Move(120, 1020, 11600, 7700);
  for (int i = 0; i < 3; ++i) fra_sgm2.Add(i, tab.Page(i)).Move(0, 0, 11500, 7300);
  build_completed_tab(fra_sgm2(0).container());
  build_variable1_tab(fra_sgm2(1).container());
  build_variable2_tab(fra_sgm2(2).container());
  // The position of an entry is the code stored in NegativeRootRule, 0 to 3 in this order.
  for (const char* text : {"崩壊角既定値で計算", "岡部式で計算", "常時土圧式で計算", "Σγｈ＋ｗで計算"})
    cbo_gm4(0).AddItem(text);
  for (int i : {1, 2})
    for (const char* text : kRounding) cbo_gm4(i).AddItem(text);
  // Unlike the other lists, the position is not the stored value here: positions 0 and 1 stand for
  // SeismicDecimals 2 and 3, and load and store convert between them.
  for (const char* text : {"小数点以下2桁", "小数点以下3桁"}) cbo_gm4(3).AddItem(text);
  // The help buttons stand bottom right, as on every other screen.
  for (int i = 0; i < 2; ++i) cmdHelp.Add(3 + i, fra_sgm2(i).container(), "ﾍﾙﾌﾟ").Move(10000, 6800, 1300, 400);
  // The clay frames fill the third tab to its foot; its button stands in
  // their free right corner.
  cmdHelp.Add(5, fra_sgm2(2).container(), "ﾍﾙﾌﾟ").Move(9900, 6550, 1300, 400);

  fill_pictures(false);

  for (int i : txt_gm3.Indexes()) txt_gm3(i).SetMaxLength(kTextLength);
  for (int i : txt_gm4.Indexes()) txt_gm4(i).SetMaxLength(kTextLength);

  // Never shown in either mode.
  for (int i : {0, 3, 4}) opt_gm4(i).SetVisible(false);
  fra_gm4(11).SetVisible(false);
  for (int i : {1, 3}) cbo_gm4(i).SetVisible(false);
  for (int i : {5, 6}) lbl_gm4(i).SetVisible(false);
  // Shown in port mode only (ApplyCalMode); those of fra_gm4(0) lie below its
  // lower edge even then.
  opt_gm4(1).SetVisible(false);
  // These controls keep their values while hidden: load fills the three factor texts and store
  // reads them back whatever the mode.
  for (int i : {0, 1, 2, 4}) lbl_gm4(i).SetVisible(false);
  for (int i = 1; i <= 3; ++i) txt_gm4(i).SetVisible(false);
  cbo_gm4(2).SetVisible(false);
  opt_gm4(13).SetVisible(false);

  // Indexes() lists the elements that exist at this moment, so a frame added after these two loops
  // would get no mouse handling.
  for (int i : fra_gm3.Indexes()) mouse_moves_->Watch(fra_gm3(i), 3, i);
  for (int i : fra_gm4.Indexes()) mouse_moves_->Watch(fra_gm4(i), 4, i);
  // Bound last, so that filling the lists and setting up the controls above runs no interlock on a
  // half-built screen.
  bind_events();
}

// A deleted filter drops out of the frames' filter lists by itself.
CompletedStateScreen::~CompletedStateScreen() = default;

// Positions and sizes are in twips, relative to the containing frame. Indexes do not follow the
// layout, and the option indexes have to agree with the option maps at the top.
void CompletedStateScreen::build_completed_tab(QWidget* page) {
  pq::Frame& study = fra_gm3.Add(0, page, "永続状態・変動状態検討");
  study.Move(150, 100, 5300, 620);
  chk_gm3.Add(0, study.container(), "永続状態の検討").Move(150, 270, 2300, 300);
  chk_gm3.Add(1, study.container(), "変動状態の検討").Move(2600, 270, 2300, 300);

  pq::Frame& strength = fra_gm3.Add(6, page, "土圧強度の設定方法");
  strength.Move(150, 800, 5300, 620);
  opt_gm3.Add(8, strength.container(), "土圧計算により算定").Move(150, 270, 2300, 300);
  opt_gm3.Add(9, strength.container(), "入力値により設定").Move(2600, 270, 2300, 300);

  pq::Frame& shape = fra_gm3.Add(1, page, "地表面形状");
  shape.Move(150, 1500, 5300, 950);
  opt_gm3.Add(0, shape.container(), "直線形状（上載荷重は１つ設定可能）").Move(150, 270, 5000, 300);
  opt_gm3.Add(1, shape.container(), "盛土形状（上載荷重は複数設定可能）").Move(150, 590, 5000, 300);

  pq::Frame& load = fra_gm3.Add(2, page, "荷重計算方法");
  load.Move(150, 2530, 5300, 950);
  opt_gm3.Add(2, load.container(), "海底面位置で計算した上載荷重を全土層の上載荷重とする").Move(150, 270, 5100, 300);
  opt_gm3.Add(3, load.container(), "各層毎に上載荷重を計算する").Move(150, 590, 5000, 300);

  // The clay formulas are too long for the left column: the frame spans the
  // screen below both columns.
  pq::Frame& clay = fra_gm3.Add(3, page, "(永続状態)粘性土土圧強度式");
  clay.Move(150, 4400, 11200, 1280);
  opt_gm3.Add(4, clay.container(), "Pa=Σγh+w-2c , pa=Kc(Σγh+w)を比較し、構造物に危険となる方を採用する")
      .Move(150, 270, 10900, 300);
  opt_gm3.Add(5, clay.container(), "Pa=Σγh+w-2cのみで計算する").Move(150, 590, 10900, 300);
  opt_gm3.Add(10, clay.container(), "pa=Kc(Σγh+w)のみで計算する").Move(150, 910, 10900, 300);

  img_gm3 = std::make_unique<pq::ImageBox>(page);
  img_gm3->Move(5550, 100, 5850, 2850);

  pq::Frame& seabed = fra_gm3.Add(4, page, "仮想海底面");
  seabed.Move(5550, 3050, 5850, 620);
  opt_gm3.Add(6, seabed.container(), "主働側･受働側強度のつりあい位置").Move(150, 270, 3400, 300);
  opt_gm3.Add(7, seabed.container(), "任意指定").Move(3700, 270, 1400, 300);

  pq::Frame& level = fra_gm3.Add(5, page, "仮想海底面位置(m)");
  level.Move(5550, 3720, 5850, 620);
  lbl_gm3.Add(0, level.container(), "永続状態").Move(150, 290, 1100, 280);
  txt_gm3.Add(0, level.container()).Move(1300, 260, 1200, 300);
  lbl_gm3.Add(1, level.container(), "変動状態").Move(2900, 290, 1100, 280);
  txt_gm3.Add(1, level.container()).Move(4050, 260, 1200, 300);
}

void CompletedStateScreen::build_variable1_tab(QWidget* page) {
  // Only the row of the direct value fits the frame; the factor inputs lie
  // below its lower edge.
  pq::Frame& seismic = fra_gm4.Add(0, page, "照査用震度の特性値");
  seismic.Move(150, 100, 5600, 650);
  opt_gm4.Add(0, seismic.container(), "直接入力").Move(150, 280, 1400, 300);
  txt_gm4.Add(0, seismic.container()).Move(1600, 260, 1200, 300);
  opt_gm4.Add(1, seismic.container(), "係数により計算").Move(150, 800, 2000, 300);
  const char* factors[] = {"地域別震度", "地盤種別係数", "重要度係数"};
  // Label i captions text 1 + i, at x = 300, 2000 and 3700. The shift by one comes from text 0
  // being the direct value, and it returns wherever SeismicFactors[i] is loaded or stored.
  for (int i = 0; i < 3; ++i) {
    lbl_gm4.Add(i, seismic.container(), factors[i]).Move(300 + i * 1700, 1150, 1600, 280);
    txt_gm4.Add(1 + i, seismic.container()).Move(300 + i * 1700, 1450, 1200, 300);
  }
  lbl_gm4.Add(4, seismic.container(), "設計震度丸め方法").Move(300, 1850, 2000, 280);
  pq::ComboBox& design_rounding = cbo_gm4.Add(2, seismic.container());
  design_rounding.Move(2400, 1820, 2600, 300);

  pq::Frame& apparent = fra_gm4.Add(1, page, "見かけの震度");
  apparent.Move(150, 850, 5600, 2700);
  pq::Frame& methods = Frame2.Add(9, apparent.container());
  methods.Move(100, 230, 3300, 1400);
  Borderless(methods);
  opt_gm4.Add(2, methods.container(), "直接入力").Move(50, 50, 1400, 300);
  opt_gm4.Add(3, methods.container(), "一般式[γ/(γ-10)・ｋ]").Move(50, 380, 3200, 300);
  opt_gm4.Add(4, methods.container(), "二建の提案式").Move(50, 710, 3200, 300);
  opt_gm4.Add(13, methods.container(), "荒井・横井の提案式").Move(50, 1040, 3200, 300);
  txt_gm4.Add(4, apparent.container()).Move(1600, 260, 1200, 300);
  pq::Frame& hydro = fra_gm4.Add(8, apparent.container(), "動水圧作用SW");
  hydro.Move(3500, 230, 1950, 1000);
  // The stored codes of this pair are 1 for button 14 and 2 for button 15, not 0 and 1 as in most
  // two-way choices here.
  opt_gm4.Add(14, hydro.container(), "する").Move(150, 270, 1600, 300);
  opt_gm4.Add(15, hydro.container(), "しない").Move(150, 590, 1600, 300);
  lbl_gm4.Add(5, apparent.container(), "見かけの震度丸め方法").Move(250, 1780, 2300, 280);
  cbo_gm4.Add(1, apparent.container()).Move(2600, 1750, 2600, 300);

  pq::Frame& liquefaction = fra_gm4.Add(10, page, "液状化層");
  liquefaction.Move(150, 3650, 5600, 1550);
  opt_gm4.Add(16, liquefaction.container(), "考慮する").Move(150, 270, 1600, 300);
  opt_gm4.Add(17, liquefaction.container(), "考慮しない").Move(1900, 270, 1600, 300);
  pq::Label& note = lbl_gm4.Add(
      7, liquefaction.container(),
      "※液状化による流動土圧の計算は、部分係数が1.0の場合しか想定しておりませんのでご注意ください。");
  note.Move(150, 650, 5300, 800);
  note.label()->setWordWrap(true);

  pq::Frame& niken = fra_gm4.Add(11, page, "水位が天端以上で見かけの震度を二建の式で計算する場合");
  niken.Move(5900, 100, 5450, 4400);
  // One inner frame with two options, the second taking the index after `first`. The frames 12, 13
  // and 14 thus hold the options 18 and 19, 20 and 21, 22 and 23, at y = 300, 1650 and 3000.
  struct Pair {
    int frame;
    const char* caption;
    int first;
    const char* a;
    const char* b;
  };
  const Pair pairs[] = {
      {12, "天端位置の見かけの震度計算方法", 18, "k'=γ/(γ-10)×k で計算して使用（海底面位置は無条件でこの式で計算）",
       "空中震度をそのまま使用"},
      {13, "残留水位側の(hw)の取り方", 20, "実残留水位を使用", "地表面天端位置を残留水位位置をして使用"},
      {14, "前面水位側の(hw)の取り方", 22, "Ｌ．Ｗ．Ｌ．位置を前面水位として使用", "海底面位置を前面水位として使用"}};
  for (int k = 0; k < 3; ++k) {
    pq::Frame& f = fra_gm4.Add(pairs[k].frame, niken.container(), pairs[k].caption);
    f.Move(150, 300 + k * 1350, 5150, 1250);
    opt_gm4.Add(pairs[k].first, f.container(), pairs[k].a).Move(150, 270, 4900, 300);
    opt_gm4.Add(pairs[k].first + 1, f.container(), pairs[k].b).Move(150, 650, 4900, 300);
  }

  // Although hidden, this list matters: its selection decides the mask of the two direct seismic
  // texts and the stored number of decimals.
  lbl_gm4.Add(6, page, "震度の桁数").Move(6000, 6300, 1400, 280);
  cbo_gm4.Add(3, page).Move(7500, 6270, 2400, 300);
}

void CompletedStateScreen::build_variable2_tab(QWidget* page) {
  pq::Frame& levels = fra_gm4.Add(2, page, "震度の取り扱い");
  levels.Move(150, 100, 5300, 2850);
  const char* upper_lower[] = {"上側は空中震度、下側は見かけの震度を用いる", "上・下共に空中震度を用いる"};
  const char* names[] = {"Ｒ．Ｗ．Ｌ．位置", "Ｌ．Ｗ．Ｌ．位置"};
  // k = 0 makes frame 3 with options 5 and 6, k = 1 makes frame 4 with options 7 and 8. The first
  // option of each frame is code 0 in kSeismicAtRwl and kSeismicAtLwl.
  for (int k = 0; k < 2; ++k) {
    pq::Frame& f = fra_gm4.Add(3 + k, levels.container(), names[k]);
    f.Move(150, 280 + k * 1250, 5000, 1150);
    opt_gm4.Add(5 + 2 * k, f.container(), upper_lower[0]).Move(150, 300, 4700, 300);
    opt_gm4.Add(6 + 2 * k, f.container(), upper_lower[1]).Move(150, 680, 4700, 300);
  }

  img_gm4 = std::make_unique<pq::ImageBox>(page);
  img_gm4->Move(5550, 100, 5850, 2850);

  // The captions are too long to set the formula frame beside the frame of
  // the clay near the seabed: the three frames stand one above the other.
  // Their first buttons start a little below the caption, clear of the
  // frame's top edge.
  pq::Frame& clay = fra_gm4.Add(5, page, "粘性土の取り扱い");
  clay.Move(150, 2980, 11200, 4250);
  pq::Frame& formula = fra_gm4.Add(6, clay.container(), "土圧強度式");
  formula.Move(150, 230, 10900, 1300);
  pq::Frame& formulas = fra_gm4.Add(9, formula.container());
  formulas.Move(100, 300, 6400, 920);
  Borderless(formulas);
  opt_gm4.Add(9, formulas.container(), "（式－1）と（式－2）を比較し、構造物に危険となる土圧分布をとる").Move(50, 0, 6300, 300);
  opt_gm4.Add(10, formulas.container(), "（式－1）のみで土圧を計算する").Move(50, 300, 6300, 300);
  opt_gm4.Add(26, formulas.container(), "（式－２）のみで土圧を計算する").Move(50, 600, 6300, 300);
  lbl_gm4.Add(3, formula.container(), "上記式で√内が負の場合").Move(6800, 300, 2800, 280);
  pq::ComboBox& negative = cbo_gm4.Add(0, formula.container());
  negative.Move(6800, 600, 2800, 300);

  pq::Frame& near = fra_gm4.Add(7, clay.container(), "海底面～海底面-10ｍにある粘土層の土圧計算方法");
  near.Move(150, 1590, 7400, 1580);
  // The array is in screen order and carries the button index with each caption, so the order can
  // change without touching the stored codes.
  const std::pair<int, const char*> near_options[] = {
      {12, "上・下共に見かけの震度を用いて土圧を計算する"},
      {11, "海底面～海底面-10m間の土圧強度を直線補間　(土層下限値のみ補間で算出)"},
      {25, "海底面～海底面-10m間の土圧強度を直線補間　(土層上・下限値共に補間で算出)"},
      {24, "海底面～海底面-10m間の見かけの震度を直線補間"}};
  for (int k = 0; k < 4; ++k)
    opt_gm4.Add(near_options[k].first, near.container(), near_options[k].second).Move(150, 300 + k * 300, 7150, 300);

  pq::Frame& compare = fra_gm4.Add(15, clay.container(), "海底面以下にある粘土層の土圧採用値");
  compare.Move(150, 3230, 7400, 960);
  // These two boxes have no interlock and no Click handler; they are only loaded and stored.
  chk_gm4.Add(0, compare.container(), "(海底面～海底面-10ｍ間)土層上限や海底面での土圧強度と比較").Move(150, 300, 7150, 300);
  chk_gm4.Add(1, compare.container(), "(海底面-10m以深)土層上限の土圧強度と比較").Move(150, 600, 7150, 300);
}

void CompletedStateScreen::bind_events() {
  chk_gm3.Bind(&pq::CheckBox::Click, [this](int i) { chk_gm3_Click(i); });
  opt_gm3.Bind(&pq::OptionButton::Click, [this](int i) { opt_gm3_Click(i); });
  opt_gm4.Bind(&pq::OptionButton::Click, [this](int i) { opt_gm4_Click(i); });
  cbo_gm4.Bind(&pq::ComboBox::Click, [this](int i) { cbo_gm4_Click(i); });
  using TextEvent = pq::Event pq::TextBox::*;
  // Both events are members of Control, the base of TextBox. The cast makes pointers to members of
  // TextBox from them, which suit an array of text boxes.
  const auto got = static_cast<TextEvent>(&pq::Control::GotFocus);
  const auto lost = static_cast<TextEvent>(&pq::Control::LostFocus);
  txt_gm3.Bind(got, [this](int i) { txt_gm3_GotFocus(i); });
  txt_gm3.Bind(lost, [this](int i) { txt_gm3_LostFocus(i); });
  txt_gm4.Bind(got, [this](int i) { txt_gm4_GotFocus(i); });
  txt_gm4.Bind(lost, [this](int i) { txt_gm4_LostFocus(i); });

  // Every text is a number, named by the captions around it as they stand.
  for (int i : {0, 1})
    pq::WatchNumberBox(txt_gm3(i), [this, i] { return pq::FieldName({fra_gm3(5).Caption(), lbl_gm3(i).Caption()}); });
  pq::WatchNumberBox(txt_gm4(0), [this] { return pq::FieldName({fra_gm4(0).Caption(), opt_gm4(0).Caption()}); });
  for (int i = 1; i <= 3; ++i)
    pq::WatchNumberBox(txt_gm4(i),
                       [this, i] { return pq::FieldName({fra_gm4(0).Caption(), lbl_gm4(i - 1).Caption()}); });
  pq::WatchNumberBox(txt_gm4(4), [this] { return pq::FieldName({fra_gm4(1).Caption(), opt_gm4(2).Caption()}); });
  // A number the box's mask shows longer than the calculation input holds
  // is refused where it is typed; the seismic texts follow the digits list.
  condition_formats::LimitToMasks(txt_gm3, condition_formats::txt_gm3_Mask);
  // The ground-type and importance factors are held to those of the
  // standards, as the run holds them, and the seismic coefficients (the
  // design one, the regional one, the apparent one) to below 1 (g).
  // Without a choice of digits the direct values show in full: they are
  // held to below 1 at the finest digits offered.
  condition_formats::LimitToMasks(
      txt_gm4,
      [this](int i) {
        const char* mask = condition_formats::txt_gm4_Mask(i, cbo_gm4(3));
        return mask ? mask : kMask3;
      },
      [](int i) { return i == 2 || i == 3 ? grids::Domain::SeismicFactor : grids::Domain::SeismicCoefficient; });
}

// ---- what the interlocks switch together ----

// fra_gm4(7) with its four options.
void CompletedStateScreen::set_clay_frame_enabled(bool on) {
  fra_gm4(7).SetEnabled(on);
  for (int i : {11, 12, 24, 25}) opt_gm4(i).SetEnabled(on);
}

// One row of fra_gm3(5) (0 persistent, 1 variable): the frame goes on with
// either row and off only when the other study box is not ticked either.
void CompletedStateScreen::set_virtual_seabed_row(int row, bool on) {
  // Qt disables everything inside a disabled frame, so the frame has to stay on as long as the
  // other row may be edited. With box 1 ticked, switching row 0 off leaves row 1 usable.
  if (on) {
    fra_gm3(5).SetEnabled(true);
  } else if (!ticked(1 - row)) {
    fra_gm3(5).SetEnabled(false);
  }
  lbl_gm3(row).SetEnabled(on);
  txt_gm3(row).SetEnabled(on);
}

void CompletedStateScreen::set_liquefaction_enabled(bool on) {
  fra_gm4(10).SetEnabled(on);
  opt_gm4(16).SetEnabled(on);
  opt_gm4(17).SetEnabled(on);
}

// This only sets the states. The callers decide on the condition, which is an embankment shape
// together with computed earth pressures.
void CompletedStateScreen::set_surcharge_method_enabled(bool on) {
  fra_gm3(2).SetEnabled(on);
  opt_gm3(2).SetEnabled(on);
  opt_gm3(3).SetEnabled(on);
}

// The mask of the direct seismic texts by the digits list; none without a
// selection.
const char* CompletedStateScreen::seismic_mask() const {
  switch (cbo_gm4(3).ListIndex()) {
    case 0: return kMask2;
    case 1: return kMask3;
  }
  return nullptr;
}

void CompletedStateScreen::format_seismic_texts(const char* mask) {
  for (int i : {0, 4}) txt_gm4(i).SetText(pq::format_mask(NumberOf(txt_gm4(i)), mask));
}

// ---- interlocks ----

void CompletedStateScreen::chk_gm3_Click(int Index) {
  // Box 0 touches only its own row of the virtual seabed. While the balance position is selected
  // (option 6) the row stays off whatever the tick; with a level given by hand (option 7) it
  // follows the tick.
  if (Index == 0) {
    if (opt_gm3(6).Value()) {
      lbl_gm3(0).SetEnabled(false);
      txt_gm3(0).SetEnabled(false);
    }
    if (opt_gm3(7).Value()) set_virtual_seabed_row(0, ticked(0));
    return;
  }
  if (Index != 1) return;
  pq::TabStrip& tab = tab_gm(1);
  tab.SetTabEnabled(1, ticked(1));
  // The third tab needs computed earth pressures as well as the variable situation. With option 9
  // selected its state is left alone, since that option's own handler has switched it off.
  if (opt_gm3(8).Value()) tab.SetTabEnabled(2, ticked(1));
  if (opt_gm3(6).Value()) {
    lbl_gm3(1).SetEnabled(false);
    txt_gm3(1).SetEnabled(false);
  }
  if (opt_gm3(7).Value()) set_virtual_seabed_row(1, ticked(1));
  if (opt_gm3(8).Value()) set_liquefaction_enabled(true);
  // Called after both tab states are set, because the tab on show may be one that has just been
  // switched off.
  ShowATabInUse(tab);
}

// Load calls this directly for an option that was already selected, so each case must give the
// right states when repeated. The clay formula options 4, 5 and 10 have no case because nothing
// depends on them.
void CompletedStateScreen::opt_gm3_Click(int Index) {
  switch (Index) {
    case 0:
      if (!opt_gm3(0).Value()) return;
      set_surcharge_method_enabled(false);
      set_clay_frame_enabled(true);
      return;
    case 1:
      if (!opt_gm3(1).Value()) return;
      set_surcharge_method_enabled(true);
      // Under the embankment shape the choice for clay near the seabed is open only while option 2
      // takes one surcharge for all layers. Option 3 locks it, as its own case does.
      set_clay_frame_enabled(opt_gm3(2).Value());
      return;
    case 2:
      // Only under the embankment shape does the surcharge method matter.
      if (opt_gm3(1).Value()) set_clay_frame_enabled(true);
      return;
    case 3:
      if (!opt_gm3(1).Value()) return;
      // Calculating the surcharge layer by layer leaves one method for the clay near the seabed:
      // button 12 is selected and the group locked, so a store after this click writes code 1 to
      // ClayNearSeabedMethod.
      set_clay_frame_enabled(false);
      opt_gm4(12).SetValue(true);
      return;
    case 6:
      // The level follows from the balance of the two pressure sides, so there is nothing to type
      // and both rows go off whatever the study boxes say.
      fra_gm3(5).SetEnabled(false);
      for (int i : {0, 1}) {
        lbl_gm3(i).SetEnabled(false);
        txt_gm3(i).SetEnabled(false);
      }
      return;
    case 7:
      // The two calls agree on the frame in either order. With only box 0 ticked, the first
      // switches it on and the second leaves it on because box 0 is ticked; with neither ticked,
      // both switch it off.
      set_virtual_seabed_row(0, ticked(0));
      set_virtual_seabed_row(1, ticked(1));
      return;
    case 8:
      host_.SetScreenEntryEnabled(kGroundSurfaceScreen, true);
      // The tabs are opened only for an examined variable situation; with the box not ticked they
      // keep the state that the box gave them.
      if (ticked(1)) {
        tab_gm(1).SetTabEnabled(1, true);
        tab_gm(1).SetTabEnabled(2, true);
      }
      fra_gm3(1).SetEnabled(true);
      opt_gm3(0).SetEnabled(true);
      opt_gm3(1).SetEnabled(true);
      // Under the straight shape the surcharge method stays disabled, since it counts only for an
      // embankment.
      if (opt_gm3(1).Value()) set_surcharge_method_enabled(true);
      fra_gm3(3).SetEnabled(true);
      for (int i : {4, 5, 10}) opt_gm3(i).SetEnabled(true);
      set_liquefaction_enabled(true);
      return;
    case 9:
      // With the earth pressures typed in, what serves their calculation is switched off: the
      // ground surface entry of the selector, shape, surcharge method, clay formula, liquefaction
      // and the third tab. The second tab is left as it is. The selections themselves stay, so
      // going back to option 8 finds them again.
      host_.SetScreenEntryEnabled(kGroundSurfaceScreen, false);
      if (ticked(1)) tab_gm(1).SetTabEnabled(2, false);
      ShowATabInUse(tab_gm(1));
      fra_gm3(1).SetEnabled(false);
      opt_gm3(0).SetEnabled(false);
      opt_gm3(1).SetEnabled(false);
      set_surcharge_method_enabled(false);
      fra_gm3(3).SetEnabled(false);
      for (int i : {4, 5, 10}) opt_gm3(i).SetEnabled(false);
      set_liquefaction_enabled(false);
      return;
  }
}

void CompletedStateScreen::opt_gm4_Click(int Index) {
  // The direct value and the three factors exclude each other: option 0 opens text 0, option 1
  // opens texts 1 to 3 with their labels and the rounding list.
  if (Index == 0 || Index == 1) {
    txt_gm4(0).SetEnabled(opt_gm4(0).Value());
    const bool factors = opt_gm4(1).Value();
    for (int i = 1; i <= 3; ++i) txt_gm4(i).SetEnabled(factors);
    for (int i = 0; i <= 2; ++i) lbl_gm4(i).SetEnabled(factors);
    lbl_gm4(4).SetEnabled(Index == 1);
    cbo_gm4(2).SetEnabled(Index == 1);
    return;
  }
  // The remaining options of the array have no interlock and are only read by the store. Letting
  // them through would take them for an apparent seismic method and switch the frames below.
  if (Index != 2 && Index != 3 && Index != 4 && Index != 13) return;
  // The 二建 formula has options of its own instead of the water-level ones.
  const bool niken = Index == 4;
  // Choosing option 4 gives niken = true: the direct text closes, frames 2 to 4 with options 5 to
  // 8 close, and frames 11 to 14 with options 18 to 23 open. Options 2, 3 and 13 do the reverse,
  // except that option 2 opens the direct text.
  txt_gm4(4).SetEnabled(opt_gm4(2).Value());
  for (int i = 2; i <= 4; ++i) fra_gm4(i).SetEnabled(!niken);
  for (int i = 5; i <= 8; ++i) opt_gm4(i).SetEnabled(!niken);
  for (int i = 11; i <= 14; ++i) fra_gm4(i).SetEnabled(niken);
  for (int i = 18; i <= 23; ++i) opt_gm4(i).SetEnabled(niken);
  // A directly entered value is not rounded, so the rounding method is open only for the
  // calculated ones.
  lbl_gm4(5).SetEnabled(Index != 2);
  cbo_gm4(1).SetEnabled(Index != 2);
}

void CompletedStateScreen::cbo_gm4_Click(int Index) {
  // Only the list of decimals has an effect on other controls; a selection in the other lists
  // waits for the store.
  if (Index != 3) return;
  if (const char* mask = seismic_mask()) format_seismic_texts(mask);
}

void CompletedStateScreen::fra_gm3_MouseMove(int Index, int, int, double, double) {
  // Moves come in quick succession, so the picture is set only when the pointer reaches another
  // frame than the one remembered.
  if (Index == last_picture_frame3_) return;
  // Only these two frames have a picture, and their index is also its position in img_lst1. Over
  // the other frames the last picture stays.
  if (Index != 1 && Index != 2) return;
  img_gm3->SetPicture(img_lst1.ListImage(Index));
  last_picture_frame3_ = Index;
}

namespace {

// The picture of img_lst1 that a frame of the variable-situation tabs
// explains, 0 for none.
int PictureOfFrame4(int Index) {
  // Frame and picture numbers part here, because positions 1 and 2 of the shared list belong to
  // fra_gm3.
  switch (Index) {
    case 3: return 3;
    case 4: return 4;
    case 6: return 5;
    default: return 0;
  }
}

}  // namespace

void CompletedStateScreen::fra_gm4_MouseMove(int Index, int, int, double, double) {
  if (Index == last_picture_frame4_) return;
  const int picture = PictureOfFrame4(Index);
  if (picture == 0) return;
  img_gm4->SetPicture(img_lst1.ListImage(picture));
  // What is kept is the frame index, not the picture number, so fill_pictures has to pass it
  // through PictureOfFrame4 again.
  last_picture_frame4_ = Index;
}

// The explanatory pictures in the wording of the mode; a picture on show
// takes the new wording at once.
void CompletedStateScreen::fill_pictures(bool river) {
  // The list starts afresh on each call; adding to the old one would leave the earlier wording at
  // the positions that the mouse handlers look up.
  img_lst1 = pq::ImageList();
  for (int n = 1; n <= condition_pictures::kListCount; ++n)
    img_lst1.Add(condition_pictures::ExplanatoryPicture(n, river));
  // Zero can mean that no picture was chosen yet, because the handlers do not record frame 0 in
  // either array.
  if (last_picture_frame3_ != 0) img_gm3->SetPicture(img_lst1.ListImage(last_picture_frame3_));
  if (last_picture_frame4_ != 0) img_gm4->SetPicture(img_lst1.ListImage(PictureOfFrame4(last_picture_frame4_)));
}

// ---- focus ----

void CompletedStateScreen::txt_gm3_GotFocus(int Index) { condition_formats::SelectWholeText(txt_gm3(Index)); }

void CompletedStateScreen::txt_gm3_LostFocus(int Index) {
  condition_formats::txt_gm3_LostFocus(txt_gm3(Index), Index);
}

void CompletedStateScreen::txt_gm4_GotFocus(int Index) { condition_formats::SelectWholeText(txt_gm4(Index)); }

// The list of decimals is passed along because the format of the seismic texts depends on it, as
// it does in cbo_gm4_Click.
void CompletedStateScreen::txt_gm4_LostFocus(int Index) {
  condition_formats::txt_gm4_LostFocus(txt_gm4(Index), Index, cbo_gm4(3));
}

// ---- load and store ----

void CompletedStateScreen::load_code(pq::ControlArray<pq::OptionButton>& group, OptionMap options, Integer code) {
  // The first pair with the code decides. Selecting a button raises its Click and so runs the
  // interlock; the other branch has to make up for a Click that does not come.
  for (const auto& [c, index] : options) {
    if (c != code) continue;
    pq::OptionButton& option = group(index);
    if (option.Value()) {
      // Already selected: no Click comes, so run the interlock here.
      if (&group == &opt_gm3) opt_gm3_Click(index);
      if (&group == &opt_gm4) opt_gm4_Click(index);
    } else {
      option.SetValue(true);
    }
    return;
  }
  // The code has no button, so the whole group is cleared; otherwise the selection of the project
  // loaded before would remain and look like this one's.
  for (const auto& [c, index] : options) group(index).SetValue(false);
}

void CompletedStateScreen::load_box(pq::ControlArray<pq::CheckBox>& boxes, int Index, Integer value) {
  // Any value but 0 counts as ticked: a stored 5 shows a tick and is written back as 1.
  const int v = value != 0 ? 1 : 0;
  if (boxes(Index).Value() == v) {
    if (&boxes == &chk_gm3) chk_gm3_Click(Index);
  } else {
    boxes(Index).SetValue(v);
  }
}

void CompletedStateScreen::load_list(int Index, Integer position) {
  pq::ComboBox& list = cbo_gm4(Index);
  // A position outside the list becomes -1, no selection. In the four-entry list 0 a stored 7
  // shows nothing, and the store then leaves the 7 in place.
  const int p = position >= 0 && position < list.ListCount() ? position : -1;
  if (list.ListIndex() == p) {
    cbo_gm4_Click(Index);
  } else {
    list.SetListIndex(p);
  }
}

// The order of the steps matters, since each handler reads other controls that may still show the
// project before; states set early are corrected further down. The load also changes the data in
// two places, SeismicInputRule and ConsiderLiquefaction, where other conditions rule the stored
// choice out.
void CompletedStateScreen::set_kanseiji_jk() {
  DesignData& d = Module1::Design;
  CompletedStateConditionsGroup& c = d.CompletedStateConditions;
  const DesignConditionsGroup& dc = d.DesignConditions;
  pq::TabStrip& tab = tab_gm(1);

  load_box(chk_gm3, 0, c.CheckPermanent);
  // A first setting from the study box alone; the virtual seabed rule, loaded further down, has
  // the last word on these rows.
  lbl_gm3(0).SetEnabled(c.CheckPermanent != 0);
  txt_gm3(0).SetEnabled(c.CheckPermanent != 0);

  if (c.CheckVariable == 0) {
    tab.SetTabEnabled(1, false);
    tab.SetTabEnabled(2, false);
  } else {
    tab.SetTabEnabled(1, true);
    tab.SetTabEnabled(2, c.EarthPressureByInput != 1);
  }

  // The handler run here still sees the options of the project before, such as opt_gm3(8). Loading
  // EarthPressureByInput below runs the handler again with the right option and settles the third
  // tab.
  load_box(chk_gm3, 1, c.CheckVariable);
  ShowATabInUse(tab);
  if (c.CheckVariable != 0) {
    lbl_gm3(1).SetEnabled(true);
    txt_gm3(1).SetEnabled(true);
    if (c.EarthPressureByInput == 0) set_liquefaction_enabled(true);
  } else {
    lbl_gm3(1).SetEnabled(false);
    txt_gm3(1).SetEnabled(false);
    set_liquefaction_enabled(false);
  }
  fra_gm3(5).SetEnabled(c.CheckPermanent != 0 || c.CheckVariable != 0);

  load_code(opt_gm3, kEarthPressureByInput, c.EarthPressureByInput);
  load_code(opt_gm3, kGroundShape, c.GroundShape);
  // Settles what the two handlers before left behind. With shape 1 and typed-in pressures, the
  // handler of option 1 has just enabled the surcharge method, and this line disables it again.
  set_surcharge_method_enabled(!(c.GroundShape == 0 || c.EarthPressureByInput == 1));
  // Must follow the ground shape, because the handlers of options 2 and 3 ask whether opt_gm3(1)
  // is selected before they touch the clay frame.
  load_code(opt_gm3, kSurchargeMethod, c.SurchargeMethod);
  // Every code other than 0 and 1 selects button 10, so this group does not end up empty and the
  // next store writes 2 for such a code.
  load_code(opt_gm3, kClayFormulaPermanent,
            c.ClayFormulaPermanent == 0 || c.ClayFormulaPermanent == 1 ? c.ClayFormulaPermanent : Integer{2});

  load_code(opt_gm3, kVirtualSeabedRule, c.VirtualSeabedRule);
  if (c.VirtualSeabedRule == 0) {
    fra_gm3(5).SetEnabled(false);
    for (int i : {0, 1}) {
      lbl_gm3(i).SetEnabled(false);
      txt_gm3(i).SetEnabled(false);
    }
  } else if (c.VirtualSeabedRule == 1) {
    // Each row follows its own box. With only the persistent situation examined, row 0 is open,
    // row 1 is closed and the frame stays enabled for row 0.
    for (int i : {0, 1}) {
      lbl_gm3(i).SetEnabled(ticked(i));
      txt_gm3(i).SetEnabled(ticked(i));
    }
    fra_gm3(5).SetEnabled(ticked(0) || ticked(1));
  }
  // The store reads the number from this text, so a load and a store keep three decimals: 1.2341
  // comes back as 1.234.
  txt_gm3(0).SetText(pq::format_mask(c.VirtualSeabedLevel[0], kMask3));
  txt_gm3(1).SetText(pq::format_mask(c.VirtualSeabedLevel[1], kMask3));

  // Comes before the seismic texts because seismic_mask reads this list. Its handler may reformat
  // the texts of the project before, which does no harm as both are overwritten below.
  load_list(3, c.SeismicDecimals == 2 ? 0 : c.SeismicDecimals == 3 ? 1 : -1);

  // Under this design standard the calculation from factors is not offered, so the data is set to
  // direct input before the option is loaded, and the button is disabled to keep it so.
  if (dc.DesignStandard == 1) {
    c.SeismicInputRule = 0;
    opt_gm4(1).SetEnabled(false);
  } else {
    opt_gm4(1).SetEnabled(true);
  }
  load_code(opt_gm4, kSeismicInputRule, c.SeismicInputRule);
  if (c.SeismicInputRule == 0 || c.SeismicInputRule == 1) {
    txt_gm4(0).SetEnabled(c.SeismicInputRule == 0);
    for (int i = 1; i <= 3; ++i) txt_gm4(i).SetEnabled(c.SeismicInputRule == 1);
  }
  // Without a choice of digits the direct values show in full, so that the
  // store takes them back as they are.
  const char* mask = seismic_mask();
  txt_gm4(0).SetText(pq::format_mask(c.SeismicCoefficient, mask ? mask : ""));
  // The factors have a fixed two-decimal mask; the list of decimals governs only the direct
  // values.
  for (int i = 0; i < 3; ++i) txt_gm4(1 + i).SetText(pq::format_mask(c.SeismicFactors[i], kMask2));
  load_list(2, c.DesignSeismicRounding);

  load_code(opt_gm4, kApparentSeismicRule, c.ApparentSeismicRule);
  if (c.ApparentSeismicRule >= 0 && c.ApparentSeismicRule <= 3) {
    const bool niken = c.ApparentSeismicRule == 2;
    txt_gm4(4).SetEnabled(c.ApparentSeismicRule == 0);
    for (int i = 2; i <= 4; ++i) fra_gm4(i).SetEnabled(!niken);
    for (int i = 5; i <= 8; ++i) opt_gm4(i).SetEnabled(!niken);
  }
  txt_gm4(4).SetText(pq::format_mask(c.ApparentSeismicCoefficient, mask ? mask : ""));

  // Any code but 1 shows as "しない" and is stored as 2.
  load_code(opt_gm4, {{1, 14}, {2, 15}}, c.HydrodynamicPressure == 1 ? Integer{1} : Integer{2});
  load_list(1, c.ApparentSeismicRounding);

  // Liquefaction needs the completed state and its variable situation to be examined. The field is
  // cleared before it is shown, so the screen and the data agree.
  if (dc.CheckCompleted == 0 || c.CheckVariable == 0) c.ConsiderLiquefaction = 0;
  load_code(opt_gm4, {{1, 16}, {0, 17}}, c.ConsiderLiquefaction != 0 ? Integer{1} : Integer{0});

  // In these three choices every value but 0 counts as 1, so one of the two buttons is selected
  // whatever is stored.
  load_code(opt_gm4, {{0, 18}, {1, 19}}, c.TopApparentSeismicRule != 0 ? Integer{1} : Integer{0});
  load_code(opt_gm4, {{0, 20}, {1, 21}}, c.ResidualSideHw != 0 ? Integer{1} : Integer{0});
  load_code(opt_gm4, {{0, 22}, {1, 23}}, c.FrontSideHw != 0 ? Integer{1} : Integer{0});
  load_code(opt_gm4, kSeismicAtRwl, c.SeismicAtRwl);
  load_code(opt_gm4, kSeismicAtLwl, c.SeismicAtLwl);
  load_code(opt_gm4, kClayFormulaVariable,
            c.ClayFormulaVariable == 0 || c.ClayFormulaVariable == 1 ? c.ClayFormulaVariable : Integer{2});
  load_list(0, c.NegativeRootRule);
  // Loaded after shape and surcharge method, whose handlers may have selected button 12; this way
  // the stored code decides what is shown.
  load_code(opt_gm4, kClayNearSeabedMethod, c.ClayNearSeabedMethod);

  chk_gm4(0).SetValue(c.CompareClayTopNearSeabed);
  chk_gm4(1).SetValue(c.CompareClayTopDeep);
}

// Reads every control whether it is enabled or visible or not, so values behind a switched-off
// choice are kept for when it is switched on again. ConsiderLiquefaction is the exception, as it
// is cleared when its conditions fail.
void CompletedStateScreen::put_kanseiji_jk() {
  DesignData& d = Module1::Design;
  CompletedStateConditionsGroup& c = d.CompletedStateConditions;
  // A list without a selection reports -1 and leaves the field as it was, the counterpart of
  // load_list showing an unknown position as no selection.
  auto list_position = [this](int Index, Integer& field) {
    const int p = cbo_gm4(Index).ListIndex();
    if (p >= 0) field = static_cast<Integer>(p);
  };

  if (cbo_gm4(3).ListIndex() == 0) c.SeismicDecimals = 2;
  if (cbo_gm4(3).ListIndex() == 1) c.SeismicDecimals = 3;

  c.CheckPermanent = chk_gm3(0).Value() == 0 ? 0 : 1;
  c.CheckVariable = chk_gm3(1).Value() == 0 ? 0 : 1;
  // The two-way choices test only their first button. If it is not selected, 1 is stored, also
  // when the group has no selection; the groups with more options go through StoreSelected and
  // keep their code in that case.
  c.EarthPressureByInput = opt_gm3(8).Value() ? 0 : 1;
  c.GroundShape = opt_gm3(0).Value() ? 0 : 1;
  c.SurchargeMethod = opt_gm3(2).Value() ? 0 : 1;
  StoreSelected(opt_gm3, kClayFormulaPermanent, c.ClayFormulaPermanent);
  c.VirtualSeabedRule = opt_gm3(6).Value() ? 0 : 1;
  c.VirtualSeabedLevel[0] = NumberOf(txt_gm3(0));
  c.VirtualSeabedLevel[1] = NumberOf(txt_gm3(1));

  c.SeismicInputRule = opt_gm4(0).Value() ? 0 : 1;
  c.SeismicCoefficient = NumberOf(txt_gm4(0));
  for (int i = 0; i < 3; ++i) c.SeismicFactors[i] = NumberOf(txt_gm4(1 + i));
  list_position(2, c.DesignSeismicRounding);
  StoreSelected(opt_gm4, kApparentSeismicRule, c.ApparentSeismicRule);
  c.ApparentSeismicCoefficient = NumberOf(txt_gm4(4));
  c.HydrodynamicPressure = opt_gm4(14).Value() ? 1 : 2;
  list_position(1, c.ApparentSeismicRounding);

  // Liquefaction is a question of the computed earth pressure of the
  // variable situation of an examined completed state.
  if (d.DesignConditions.CheckCompleted == 0 || c.CheckVariable == 0 || c.EarthPressureByInput == 1) {
    // The stored answer is dropped, not just hidden: unticking the variable situation and storing
    // leaves 0 even if button 16 is selected.
    c.ConsiderLiquefaction = 0;
  } else {
    c.ConsiderLiquefaction = opt_gm4(17).Value() ? 0 : 1;
  }

  c.TopApparentSeismicRule = opt_gm4(18).Value() ? 0 : 1;
  c.ResidualSideHw = opt_gm4(20).Value() ? 0 : 1;
  c.FrontSideHw = opt_gm4(22).Value() ? 0 : 1;
  c.SeismicAtRwl = opt_gm4(5).Value() ? 0 : 1;
  c.SeismicAtLwl = opt_gm4(7).Value() ? 0 : 1;
  StoreSelected(opt_gm4, kClayFormulaVariable, c.ClayFormulaVariable);
  list_position(0, c.NegativeRootRule);
  StoreSelected(opt_gm4, kClayNearSeabedMethod, c.ClayNearSeabedMethod);
  c.CompareClayTopNearSeabed = static_cast<Integer>(chk_gm4(0).Value());
  c.CompareClayTopDeep = static_cast<Integer>(chk_gm4(1).Value());
}

void CompletedStateScreen::ApplyCalMode(Integer mode, bool controls_current) {
  // Mode 0 is port and any other value is river. The factor inputs, the design rounding and option
  // 13 are offered in port mode only.
  const bool port = mode == 0;
  opt_gm4(1).SetVisible(port);
  for (int i : {0, 1, 2, 4}) lbl_gm4(i).SetVisible(port);
  for (int i = 1; i <= 3; ++i) txt_gm4(i).SetVisible(port);
  cbo_gm4(2).SetVisible(port);
  opt_gm4(13).SetVisible(port);

  const char* ground = port ? "海底面" : "河床面";
  // Puts the mode's word for the ground between two pieces of text. For chk_gm4(0) in port mode,
  // "(" and "～" give "(海底面～", and the rest is appended there.
  auto worded = [&](const char* before, const char* after) { return std::string(before) + ground + after; };
  opt_gm3(2).SetCaption(worded("", "位置で計算した上載荷重を全土層の上載荷重とする"));
  // The virtual level has its own pair of words, so in river mode it reads 地盤面 and not the 河床面
  // used in the other captions.
  fra_gm3(4).SetCaption(port ? "仮想海底面" : "仮想地盤面");
  fra_gm3(5).SetCaption(port ? "仮想海底面位置(m)" : "仮想地盤面位置(m)");
  fra_gm4(7).SetCaption(worded("", "～") + ground + "-10ｍにある粘土層の土圧計算方法");
  opt_gm4(11).SetCaption(worded("", "～") + ground + "-10m間の土圧強度を直線補間　(土層下限値のみ補間で算出)");
  opt_gm4(25).SetCaption(worded("", "～") + ground + "-10m間の土圧強度を直線補間　(土層上・下限値共に補間で算出)");
  opt_gm4(24).SetCaption(worded("", "～") + ground + "-10m間の見かけの震度を直線補間");
  fra_gm4(15).SetCaption(worded("", "以下にある粘土層の土圧採用値"));
  chk_gm4(0).SetCaption(worded("(", "～") + ground + "-10ｍ間)土層上限や" + ground + "での土圧強度と比較");
  chk_gm4(1).SetCaption(worded("(", "-10m以深)土層上限の土圧強度と比較"));
  fill_pictures(!port);
  CompletedStateConditionsGroup& c = Module1::Design.CompletedStateConditions;
  // The controls still show the project before, so choices kept from it must not be given back to
  // the one just read.
  if (!controls_current) {
    port_seismic_input_.forget();
    port_apparent_seismic_.forget();
  }
  // The choices as they stand: an option chosen since the last store counts.
  Integer input_rule = c.SeismicInputRule, apparent_rule = c.ApparentSeismicRule;
  // Read into local copies, leaving the data untouched at this point. If a group has no selection,
  // the copy keeps the stored code.
  if (controls_current) {
    StoreSelected(opt_gm4, kSeismicInputRule, input_rule);
    StoreSelected(opt_gm4, kApparentSeismicRule, apparent_rule);
  }
  if (port) {
    // What the engineer had in port mode comes back.
    if (const std::optional<Integer> back = port_seismic_input_.give_back(input_rule, 0)) {
      // The field and the button are set together, and load_code also runs the interlock. An empty
      // result from give_back leaves both as they are.
      c.SeismicInputRule = *back;
      load_code(opt_gm4, kSeismicInputRule, *back);
    }
    if (const std::optional<Integer> back = port_apparent_seismic_.give_back(apparent_rule, 0)) {
      c.ApparentSeismicRule = *back;
      load_code(opt_gm4, kApparentSeismicRule, *back);
      // Reported only for the formula that river mode had replaced, so the user learns that the
      // method has changed back.
      if (*back == kAraiYokoiRule) host_.ReportChangedChoice(kPortApparentSeismicNote);
    }
    return;
  }
  // The choice is kept before the next line overwrites the field; afterwards the engineer's port
  // choice would be lost.
  port_seismic_input_.keep(input_rule);
  c.SeismicInputRule = 0;
  // Option 1 has just been hidden, so the direct value has to be selected on the screen too;
  // otherwise the next store would write 1 back.
  opt_gm4(0).SetValue(true);
  // The option just hidden would stay chosen out of reach, and the earth
  // pressures refuse it in river mode.
  if (apparent_rule != kAraiYokoiRule) return;
  // Code 3 is kept for the return to port mode, then field and button go to direct input, code 0
  // on button 2, and the user is told. The other three methods are offered in river mode too and
  // stay untouched.
  port_apparent_seismic_.keep(apparent_rule);
  c.ApparentSeismicRule = 0;
  opt_gm4(2).SetValue(true);
  host_.ReportChangedChoice(kRiverApparentSeismicNote);
}

}  // namespace vorenta
