#include "screens/sheet_pile_screen.h"

#include <QFont>
#include <QListWidget>
#include <cmath>
#include <functional>
#include <tuple>

#include "designrules/input_limits.h"
#include "grids/grid_procedures.h"
#include "grids/pipe_pile_grid.h"
#include "platform/numeric.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "screens/condition_field_formats.h"
#include "screens/tab_in_force.h"
#include "tables/pile_catalog.h"

namespace vorenta {

namespace pq = platform::qt;

namespace {

constexpr int kIntegerMin = -32768;
constexpr int kIntegerMax = 32767;

// Mask a load writes a tab-0 text with.
const char* LoadMask8(int Index) {
  switch (Index) {
    case 1: return "###0";
    case 0:
    case 5:
    case 6:
    case 7:
    case 17: return "###0.0";
    case 8: return "#####0.0";
    case 15: return "#####0.00";
    case 16:
    case 18: return "#####0.000";
    default: return "###0.00";  // 2..4, 9..14
  }
}

// The texts taken as typed: no mask when they lose the focus, and a load
// shows every decimal they hold (their load mask gives the fewest), so a
// value typed with more decimals than the mask shows is not shown rounded
// once the screen comes back, nor stored rounded by the next store.
bool TakenAsTyped8(int Index) { return Index == 15 || Index == 16 || Index == 18; }

// Mask of a tab-0 text when it loses the focus; none for 15, 16, 18.
const char* FocusMask8(int Index) { return TakenAsTyped8(Index) ? nullptr : LoadMask8(Index); }

// Mask of a corrosion text, for the load and on losing the focus alike.
const char* Mask12(int Index) {
  if (Index <= 6) return "###0.000";
  switch (Index) {
    case 8:
    case 9:
    case 10: return "###0";
    case 11: return "###0.00";
    default: return "###0.0";  // 7, 12, 13, 14
  }
}

// The numbers a text holds: the whole-number texts (the store's 16-bit
// fields) -32768 to 32767, the others what their mask shows within the
// calculation input's fields.
// Held further, as the calculation holds them: Young's modulus (the
// envelope here; its box follows the pile form, young_modulus_range) and the
// yield stresses to the materials of piles (0 or less: the material's own
// value), the length unit to the units in use, the allowable displacements
// to what a design allows, the joint efficiencies to the least a wall's
// joints pass up to the whole pile, the secondary stress's alpha to above 0
// and its loads to no negative ones.
grids::Domain Domain8(int Index) {
  switch (Index) {
    case 0: return grids::Domain::YoungsModulus;
    case 5:
    case 6:
    case 7: return grids::Domain::YieldStress;
    case 17: return grids::Domain::LengthRoundingUnit;
    case 2:
    case 3:
    case 4:
    case 12:
    case 13:
    case 14: return grids::Domain::AllowableDisplacement;
    case 9:
    case 10:
    case 11: return grids::Domain::JointEfficiency;
    case 15: return grids::Domain::Positive;
    case 8:
    case 16:
    case 18: return grids::Domain::NotNegative;
    default: return grids::Domain::Any;
  }
}
pq::NumberRange Range8(int Index) {
  if (Index == 1) return grids::WholeFieldRange();
  pq::NumberRange r = grids::ColumnRange(LoadMask8(Index), Domain8(Index));
  if (TakenAsTyped8(Index)) r.round = pq::KeptAsTyped;  // checked as kept: whole
  return r;
}
// The corrosion tab as the run bounds it: rates, the service life and the
// years of the cathodic protection, the allowances, the retention, the
// protection rate, the significant digits.
grids::Domain Domain12(int Index) {
  if (Index >= 0 && Index <= 6) return grids::Domain::CorrosionRate;
  if (Index == 7 || Index == 12) return grids::Domain::ServiceLife;
  if (Index == 8 || Index == 9) return grids::Domain::RetentionPercent;
  if (Index == 13 || Index == 14) return grids::Domain::CorrosionAllowance;
  if (Index == 11) return grids::Domain::ProtectionRate;
  if (Index == 10) return grids::Domain::SignificantDigits;
  return grids::Domain::Any;
}
pq::NumberRange Range12(int Index) {
  const grids::Domain d = Domain12(Index);
  return d == grids::Domain::Any ? grids::FieldRange(Mask12(Index)) : grids::ColumnRange(Mask12(Index), d);
}
// A retention of 0 % stands for none given where the run does not work the
// corroded section from it.
pq::NumberRange RetentionRange(bool used) {
  pq::NumberRange r = Range12(8);
  if (!used) r.lowest = 0;
  return r;
}

double Number(pq::TextBox& box) { return pq::NumberBoxValue(box); }

// The whole number a text stands for, rounded half to even, when it fits a
// 16-bit field.
bool IntegerOf(pq::TextBox& box, Integer& out) {
  const double v = std::nearbyint(Number(box));  // default rounding: half to even
  if (!(v >= kIntegerMin && v <= kIntegerMax)) return false;
  out = static_cast<Integer>(v);
  return true;
}

// Catalogue row → list line.
int LineOfRow(const std::vector<int>& rows, int row) {
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    if (rows[i] == row) return i;
  return -1;
}

template <class Catalog>
void LoadSelections(pq::ListBox& list, const std::vector<int>& rows, const Catalog& catalog,
                    const PileSelection& shipped, const PileSelection& user) {
  for (int i = 0; i < list.ListCount(); ++i) list.SetSelected(i, false);
  auto choose = [&](const PileSelection& sel, Integer flag) {
    for (int k = 0; k < sel.Count && k < static_cast<int>(sel.Id.size()); ++k) {
      const int line = LineOfRow(rows, catalog.Find(sel.Id[k], flag));
      if (line >= 0 && line < list.ListCount()) list.SetSelected(line, true);
    }
  };
  choose(shipped, 0);
  choose(user, 1);
}

template <class Catalog>
void StoreSelections(const pq::ListBox& list, const std::vector<int>& rows, const Catalog& catalog,
                     PileSelection& shipped, PileSelection& user) {
  shipped = PileSelection{};
  user = PileSelection{};
  // Lines stand in row order, so the selections come out in catalogue order.
  for (int line = 0; line < list.ListCount() && line < static_cast<int>(rows.size()); ++line) {
    const int r = rows[line];
    if (!list.Selected(line) || r < 0 || r >= catalog.Count()) continue;
    PileSelection& to = catalog[r].UserFlag != 0 ? user : shipped;
    if (to.Count >= static_cast<int>(to.Id.size())) continue;
    to.Id[to.Count] = catalog[r].No;
    ++to.Count;
  }
}

template <class Lines>
void FillList(pq::ListBox& list, std::vector<int>& rows, const Lines& lines) {
  list.Clear();
  rows.clear();
  for (const PileListLine& line : lines) {
    list.AddItem(line.Text);
    rows.push_back(line.Row);
  }
}

// The pile form a store writes: the first chosen of the forms 0..6, else
// ハット形矢板 (9) when it is chosen; with none chosen the form stays.
Integer ChosenPileType(const pq::ControlArray<pq::OptionButton>& opt, Integer stored) {
  for (int i = 0; i <= 6; ++i)
    if (opt(i).Value()) return static_cast<Integer>(i);
  return opt(17).Value() ? Integer{9} : stored;
}

bool SteelForm(int Index) { return Index <= 3 || Index == 17; }
bool PcForm(int Index) { return Index >= 4 && Index <= 6; }

// Steel forms whose sections come in SYW430: 矢板任意指定 and ハット形矢板.
bool OffersSyw430(int Index) { return Index == 2 || Index == 17; }

}  // namespace

std::string MaterialFallbackNote(const std::string& pile_form) {
  return "「" + pile_form + "」では材質「SYW430」を選べないため、「SYW295 , SKY400」に変更しました。";
}

// ---- construction ----

SheetPileScreen::SheetPileScreen(QWidget* parent, ScreenHost& host) : host_(host) {
  pq::TabStrip& tab = tab_gm.Add(
      3, parent, std::vector<std::string>{"矢板", "矢板任意", "鋼管指定", "ＰＣ矢板任意", "腐食"});
  tab.Move(120, 1020, 11600, 7700);
  for (int i = 0; i < 5; ++i) fra_sgm3.Add(i, tab.Page(i)).Move(0, 0, 11500, 7300);
  for (int i = 0; i < 5; ++i) cmdHelp.Add(9 + i, fra_sgm3(i).container(), "ﾍﾙﾌﾟ").Move(10000, 6800, 1300, 400);
  build_pile_tab(fra_sgm3(0).container());
  build_list_tab(fra_sgm3(1).container(), lbl_gm10, lst_gm10);
  zubflg_kokan_yaita = std::make_unique<pq::Grid>(fra_sgm3(2).container());
  zubflg_kokan_yaita->Move(120, 180, 11260, 4200);
  build_list_tab(fra_sgm3(3).container(), lbl_gm11, lst_gm11);
  build_corrosion_tab(fra_sgm3(4).container());
  FillSteelPileList();
  FillPcPileList();
  bind_events();
}

void SheetPileScreen::build_pile_tab(QWidget* page) {
  pq::Frame& form = fra_gm8.Add(0, page, "矢板形式");
  form.Move(120, 60, 3600, 2850);
  const std::pair<int, const char*> forms[] = {
      {0, "Ｕ形矢板"},     {17, "ハット形矢板"},  {1, "Z形矢板"},
      {2, "矢板任意指定"}, {3, "鋼管矢板指定"},    {4, "ＰＣ矢板(JIS準拠品)［塩対］"},
      {5, "ＰＣ矢板(JIS)"}, {6, "ＰＣ矢板任意指定"}};
  for (int k = 0; k < 8; ++k)
    opt_gm8.Add(forms[k].first, form.container(), forms[k].second).Move(150, 300 + k * 310, 3300, 290);

  pq::Frame& subtype = fra_gm8.Add(2, page, "Ｕ形矢板 ");
  subtype.Move(120, 2990, 3600, 1250);
  opt_gm8.Add(7, subtype.container(), "改良型［添え字Ａ、Ｌがつく］").Move(150, 300, 3300, 290);
  opt_gm8.Add(8, subtype.container(), "一般型").Move(150, 600, 3300, 290);
  opt_gm8.Add(13, subtype.container(), "広幅型").Move(150, 900, 3300, 290);

  pq::Frame& material = fra_gm8.Add(3, page, "材質");
  material.Move(120, 4320, 3600, 1250);
  opt_gm8.Add(9, material.container(), "SYW295 , SKY400").Move(150, 300, 3300, 290);
  opt_gm8.Add(10, material.container(), "SYW390 , SKY490").Move(150, 600, 3300, 290);
  opt_gm8.Add(18, material.container(), "SYW430").Move(150, 900, 3300, 290);

  // Young's modulus; the exponent form of old projects stays hidden.
  pq::Frame& young = fra_gm8.Add(5, page, "ヤング係数（kN/mm2）");
  young.Move(120, 5650, 3600, 750);
  txt_gm8.Add(0, young.container()).Move(1900, 320, 1200, 300);
  lbl_gm8.Add(0, young.container(), "係数：Ａ").Move(150, 350, 900, 280);
  lbl_gm8.Add(1, young.container(), "Ａ×１０＾").Move(1050, 350, 800, 280);
  txt_gm8.Add(1, young.container()).Move(3150, 320, 350, 300);
  lbl_gm8.Add(20, young.container(), "Ｂ").Move(3150, 80, 300, 250);
  for (pq::Control* c : std::initializer_list<pq::Control*>{&txt_gm8(1), &lbl_gm8(0), &lbl_gm8(1), &lbl_gm8(20)}) c->SetVisible(false);
  txt_gm8(1).SetEnabled(false);

  // Three rows of one frame: label and text each.
  auto rows = [&](int frame, const char* caption, int top, std::initializer_list<std::pair<int, const char*>> items) {
    pq::Frame& f = fra_gm8.Add(frame, page, caption);
    f.Move(3850, top, 3700, 300 + 320 * static_cast<int>(items.size()));
    int k = 0;
    for (auto [i, label] : items) {
      lbl_gm8.Add(i, f.container(), label).Move(150, 330 + k * 320, 2100, 280);
      txt_gm8.Add(i, f.container()).Move(2350, 300 + k * 320, 1200, 300);
      ++k;
    }
    return &f;
  };
  rows(1, "矢板頭部の許容変位量（cm）", 60, {{2, "永続状態"}, {3, "変動状態"}, {4, "施工時"}});
  rows(9, "仮想海底面位置の許容変位量（cm）", 1400, {{12, "永続状態"}, {13, "変動状態"}, {14, "施工時"}});
  rows(4, "矢板の降伏応力度（N/mm2）", 2740, {{5, "完成時"}, {7, "施工時"}});
  // The variable-state yield stress stays hidden (and disabled).
  lbl_gm8.Add(6, fra_gm8(4).container(), "変動状態").Move(150, 970, 2100, 280);
  txt_gm8.Add(6, fra_gm8(4).container()).Move(2350, 940, 1200, 300);
  for (pq::Control* c : std::initializer_list<pq::Control*>{&lbl_gm8(6), &txt_gm8(6)}) {
    c->SetVisible(false);
    c->SetEnabled(false);
  }
  // The first row's text is box 9 beside label 10, the second box 10 beside
  // label 9.
  pq::Frame& joint = fra_gm8.Add(8, page, "矢板の継ぎ手効率（α）");
  joint.Move(3850, 3760, 3700, 1260);
  const std::tuple<int, int, const char*> joint_rows[] = {
      {10, 9, "根入れ長計算時（ Ｉ ）"}, {9, 10, "矢板断面計算時（ I ）"}, {11, 11, "矢板断面計算時（ Z ）"}};
  for (int k = 0; k < 3; ++k) {
    const auto [label, text, caption] = joint_rows[k];
    lbl_gm8.Add(label, joint.container(), caption).Move(150, 330 + k * 320, 2100, 280);
    txt_gm8.Add(text, joint.container()).Move(2350, 300 + k * 320, 1200, 300);
  }
  lbl_gm8.Add(21, page, "矢板長丸め単位").Move(3900, 5200, 2200, 280);
  txt_gm8.Add(17, page).Move(6200, 5170, 1200, 300);

  pq::Frame& secondary = fra_gm8.Add(10, page, "二次応力の検討");
  secondary.Move(7700, 60, 3700, 1000);
  opt_gm8.Add(11, secondary.container(), "検討する").Move(150, 300, 1500, 290);
  opt_gm8.Add(12, secondary.container(), "検討しない").Move(150, 610, 1500, 290);
  lbl_gm8.Add(16, secondary.container(), "係数α").Move(1750, 330, 800, 280);
  txt_gm8.Add(15, secondary.container()).Move(2500, 300, 1000, 300);

  pq::Frame& load = fra_gm8.Add(6, page, "二次応力用作用荷重");
  load.Move(7700, 1140, 3700, 4300);
  opt_gm8.Add(15, load.container(), "計算する").Move(150, 300, 1500, 290);
  opt_gm8.Add(16, load.container(), "入力値").Move(150, 2500, 1500, 290);
  pq::Frame& kh = fra_gm8.Add(7, load.container(), "横方向地盤反力係数(kh：kN/m3)");
  kh.Move(300, 640, 3250, 700);
  lbl_gm8.Add(8, kh.container(), "lmMAX計算用").Move(150, 330, 1400, 280);
  txt_gm8.Add(8, kh.container()).Move(1750, 300, 1300, 300);
  lbl_gm8.Add(17, load.container(), "※必要であれば部分係数を考慮した値を入力します。").Move(300, 1420, 3250, 560);
  pq::Frame& entered = fra_gm8.Add(11, load.container(), "作用荷重(kN/m2)");
  entered.Move(300, 2840, 3250, 1000);
  lbl_gm8.Add(19, entered.container(), "腐食前").Move(150, 330, 1400, 280);
  txt_gm8.Add(16, entered.container()).Move(1750, 300, 1300, 300);
  lbl_gm8.Add(22, entered.container(), "腐食後").Move(150, 650, 1400, 280);
  txt_gm8.Add(18, entered.container()).Move(1750, 620, 1300, 300);

  for (int i : txt_gm8.Indexes()) txt_gm8(i).SetMaxLength(i == 1 ? 4 : (i >= 5 && i <= 7) || (i >= 9 && i <= 11) || i == 16 || i == 18 ? 9 : 10);
}

void SheetPileScreen::build_list_tab(QWidget* page, pq::ControlArray<pq::Label>& headings,
                                     pq::ControlArray<pq::ListBox>& list) {
  headings.Add(0, page, "選択").Move(120, 180, 600, 500);
  headings.Add(1, page, "矢板名称").Move(720, 180, 3600, 500);
  // Right-aligned over the right ends of the I and Z columns of the lines.
  headings.Add(2, page, "断面二次ﾓｰﾒﾝﾄ\nＩ（cm4/m）").Move(1900, 180, 1600, 500);
  headings.Add(3, page, "断面係数\nＺ（cm3/m）").Move(3520, 180, 1600, 500);
  for (int i = 2; i <= 3; ++i) headings(i).SetAlignment(1);
  pq::ListBox& box = list.Add(0, page);
  box.Move(120, 720, 5600, 6300);
  // The lines are padded by character widths: a fixed-pitch face keeps the
  // columns in line.
  QFont font("Noto Sans Mono CJK JP");
  font.setStyleHint(QFont::TypeWriter);
  box.list()->setFont(font);
}

void SheetPileScreen::build_corrosion_tab(QWidget* page) {
  pq::Frame& check = fra_gm12.Add(4, page, "腐食後断面検討SW");
  check.Move(kCheckFrameLeft, kCheckFrameTop, 3900, 950);
  opt_gm12.Add(0, check.container(), "海中部・海底泥層中共に検討").Move(150, 300, 3500, 290);
  opt_gm12.Add(1, check.container(), "海底泥層中のみ検討").Move(150, 600, 3500, 290);

  // Rates: sea side above, land side below; the zones merged into 海中部
  // keep hidden boxes.
  pq::Frame& rates = fra_gm12.Add(0, page, "腐食速度（mm/年）");
  rates.Move(120, 1090, 3900, 2900);
  QWidget* r = rates.container();
  lbl_gm12.Add(20, r, "海側").Move(150, 300, 1000, 280);
  lbl_gm12.Add(0, r, "Ｈ．Ｗ．Ｌ．以上").Move(450, 620, 2000, 280);
  txt_gm12.Add(0, r).Move(2500, 590, 1200, 300);
  lbl_gm12.Add(1, r, "Ｈ．Ｗ．Ｌ．～Ｌ．Ｗ．Ｌ．-1.0m").Move(450, 620, 2000, 280);
  txt_gm12.Add(1, r).Move(2500, 590, 1200, 300);
  lbl_gm12.Add(2, r, "海中部").Move(450, 620, 2000, 280);
  txt_gm12.Add(2, r).Move(2500, 590, 1200, 300);
  lbl_gm12.Add(3, r, "海底泥層中").Move(450, 940, 2000, 280);
  txt_gm12.Add(3, r).Move(2500, 910, 1200, 300);
  lbl_gm12.Add(21, r, "陸側").Move(150, 1400, 1000, 280);
  lbl_gm12.Add(4, r, "陸上大気中").Move(450, 1720, 2000, 280);
  txt_gm12.Add(4, r).Move(2500, 1690, 1200, 300);
  lbl_gm12.Add(5, r, "海中部").Move(450, 1720, 2000, 280);
  txt_gm12.Add(5, r).Move(2500, 1690, 1200, 300);
  lbl_gm12.Add(6, r, "海底泥層中").Move(450, 2040, 2000, 280);
  txt_gm12.Add(6, r).Move(2500, 2010, 1200, 300);
  for (int i : {0, 1, 4}) {
    txt_gm12(i).SetVisible(false);
    lbl_gm12(i).SetVisible(false);
  }

  lbl_gm12.Add(7, page, "耐用年数").Move(270, 4110, 2000, 280);
  txt_gm12.Add(7, page).Move(2620, 4080, 1200, 300);

  pq::Frame& allowance = fra_gm12.Add(9, page, "腐食しろ(mm)");
  allowance.Move(120, 4520, 3900, 950);
  lbl_gm12.Add(14, allowance.container(), "水側").Move(450, 330, 1500, 280);
  txt_gm12.Add(13, allowance.container()).Move(2500, 300, 1200, 300);
  lbl_gm12.Add(15, allowance.container(), "陸側").Move(450, 630, 1500, 280);
  txt_gm12.Add(14, allowance.container()).Move(2500, 600, 1200, 300);

  pq::Frame& reduction = fra_gm12.Add(3, page, "矢板の低減率（%）");
  reduction.Move(4200, 60, 7100, 1300);
  lbl_gm12.Add(8, reduction.container(), "海中部").Move(150, 330, 1200, 280);
  txt_gm12.Add(8, reduction.container()).Move(1350, 300, 800, 300);
  lbl_gm12.Add(9, reduction.container(), "海底泥層中").Move(2400, 330, 1300, 280);
  txt_gm12.Add(9, reduction.container()).Move(3700, 300, 800, 300);
  lbl_gm12.Add(10, reduction.container(),
               "※指定した矢板が追加矢板データの場合、矢板の低減率により腐食後の断面性能を計算します。")
      .Move(150, 700, 6800, 500);

  pq::Frame& protection = fra_gm12.Add(7, page, "電気防食");
  protection.Move(4200, 1440, 7100, 1600);
  const char* kinds[] = {"防食しない", "海中部のみ", "海底泥層中のみ", "海中部・海底泥層中共に"};
  for (int k = 0; k < 4; ++k)
    opt_gm12.Add(4 + k, protection.container(), kinds[k]).Move(150, 300 + k * 300, 3000, 290);
  pq::Frame& rate = fra_gm12.Add(8, protection.container());
  rate.Move(3300, 250, 3650, 1200);
  lbl_gm12.Add(12, rate.container(), "電気防食率").Move(100, 230, 2300, 280);
  txt_gm12.Add(11, rate.container()).Move(2500, 200, 900, 300);
  lbl_gm12.Add(13, rate.container(), "電気防食有効年数（年）").Move(100, 630, 2300, 280);
  txt_gm12.Add(12, rate.container()).Move(2500, 600, 900, 300);

  pq::Frame& section = fra_gm12.Add(5, page, "鋼矢板の腐食後の断面性能");
  section.Move(4200, 3120, 7100, 1400);
  pq::Frame& source = fra_gm12.Add(6, section.container());
  source.Move(150, 250, 3600, 1000);
  opt_gm12.Add(2, source.container(), "腐食後の断面係数から算出").Move(100, 200, 3300, 290);
  opt_gm12.Add(3, source.container(), "残存断面性能から算出").Move(100, 550, 3300, 290);
  lbl_gm12.Add(11, section.container(), "断面性能有効桁数").Move(3900, 480, 1900, 280);
  txt_gm12.Add(10, section.container()).Move(5850, 450, 800, 300);

  // The protection rate and years hold what their masks show of any value
  // they take ("100.00", "150.0"): four characters would leave a typed
  // 149.7 no room for its decimal.
  for (int i : txt_gm12.Indexes()) txt_gm12(i).SetMaxLength(i == 11 ? 6 : i == 12 ? 5 : (i >= 8 && i <= 10) ? 4 : 10);
}

void SheetPileScreen::bind_events() {
  opt_gm8.Bind(&pq::OptionButton::Click, [this](int i) { opt_gm8_Click(i); });
  opt_gm12.Bind(&pq::OptionButton::Click, [this](int i) { opt_gm12_Click(i); });
  using OptEvent = pq::Event pq::OptionButton::*;
  opt_gm12.Bind(static_cast<OptEvent>(&pq::Control::GotFocus), [this](int i) { opt_gm12_GotFocus(i); });
  opt_gm12.Bind(static_cast<OptEvent>(&pq::Control::LostFocus), [this](int i) { opt_gm12_LostFocus(i); });
  using TextEvent = pq::Event pq::TextBox::*;
  const auto got = static_cast<TextEvent>(&pq::Control::GotFocus);
  const auto lost = static_cast<TextEvent>(&pq::Control::LostFocus);
  txt_gm8.Bind(got, [this](int i) { txt_gm8_GotFocus(i); });
  txt_gm8.Bind(lost, [this](int i) { txt_gm8_LostFocus(i); });
  txt_gm12.Bind(got, [this](int i) { txt_gm12_GotFocus(i); });
  txt_gm12.Bind(lost, [this](int i) { txt_gm12_LostFocus(i); });

  // Every text is a number, named by the captions around it as they stand
  // (the river mode words the virtual ground surface).
  auto watch = [](pq::TextBox& box, std::function<std::string()> field) { pq::WatchNumberBox(box, std::move(field)); };
  // txt_gm8: box, its frame (-1: none), its label.
  const std::tuple<int, int, int> pile[] = {{0, 5, -1},  {1, 5, 20},  {2, 1, 2},   {3, 1, 3},   {4, 1, 4},
                                            {12, 9, 12}, {13, 9, 13}, {14, 9, 14}, {5, 4, 5},   {6, 4, 6},
                                            {7, 4, 7},   {9, 8, 10},  {10, 8, 9},  {11, 8, 11}, {17, -1, 21},
                                            {15, 10, 16}, {8, 7, 8},  {16, 11, 19}, {18, 11, 22}};
  for (auto [box, frame, label] : pile)
    watch(txt_gm8(box), [this, frame = frame, label = label] {
      return pq::FieldName({frame < 0 ? "" : fra_gm8(frame).Caption(), label < 0 ? "" : lbl_gm8(label).Caption()});
    });
  // txt_gm12: box, its frame (-1: none), its side label (-1: none), its label.
  const std::tuple<int, int, int, int> corrosion[] = {
      {0, 0, 20, 0},   {1, 0, 20, 1},  {2, 0, 20, 2},  {3, 0, 20, 3},  {4, 0, 21, 4},
      {5, 0, 21, 5},   {6, 0, 21, 6},  {7, -1, -1, 7}, {13, 9, -1, 14}, {14, 9, -1, 15},
      {8, 3, -1, 8},   {9, 3, -1, 9},  {11, 7, -1, 12}, {12, 7, -1, 13}, {10, -1, -1, 11}};
  for (auto [box, frame, side, label] : corrosion)
    watch(txt_gm12(box), [this, frame = frame, side = side, label = label] {
      return pq::FieldName({frame < 0 ? "" : fra_gm12(frame).Caption(), side < 0 ? "" : lbl_gm12(side).Caption(),
                            lbl_gm12(label).Caption()});
    });
  for (int i : txt_gm8.Indexes()) pq::LimitNumberBox(txt_gm8(i), [i] { return Range8(i); });
  pq::LimitNumberBox(txt_gm8(0), [this] { return young_modulus_range(); });
  for (int i : txt_gm12.Indexes()) pq::LimitNumberBox(txt_gm12(i), [i] { return Range12(i); });
  for (int i : {8, 9}) pq::LimitNumberBox(txt_gm12(i), [this] { return RetentionRange(retention_used()); });
  // The cathodic protection lasts no longer than the life it protects.
  const std::string protection_within_life = "電気防食有効年数は耐用年数以内にしてください。";
  pq::LimitNumberBox(txt_gm12(12), [this, protection_within_life] {
    return condition_formats::AtMost(Range12(12), txt_gm12(7), {"長く", protection_within_life});
  });
  pq::LimitNumberBox(txt_gm12(7), [this, protection_within_life] {
    return condition_formats::AtLeast(Range12(7), txt_gm12(12), {"短く", protection_within_life});
  });
  zubflg_kokan_yaita->SetCaption(tab_gm(3).TabCaption(2));
}

void SheetPileScreen::FillSteelPileList() {
  FillList(lst_gm10(0), steel_rows_, basNYaita::SteelPileListLines(basNYaita::SteelPiles));
}

void SheetPileScreen::FillPcPileList() {
  FillList(lst_gm11(0), pc_rows_, basNYaita::PcPileListLines(basNYaita::PcPiles));
}

// ---- pile form and option interlocks ----

std::vector<pq::Control*> SheetPileScreen::part(Part which) const {
  switch (which) {
    case Part::kSubtype: return {&fra_gm8(2), &opt_gm8(7), &opt_gm8(8), &opt_gm8(13)};
    case Part::kMaterial: return {&fra_gm8(3), &opt_gm8(9), &opt_gm8(10), &opt_gm8(18)};
    case Part::kYieldStress:
      return {&fra_gm8(4), &lbl_gm8(5), &lbl_gm8(6), &lbl_gm8(7), &txt_gm8(5), &txt_gm8(6), &txt_gm8(7)};
    case Part::kJoint:
      return {&fra_gm8(8), &lbl_gm8(9), &lbl_gm8(10), &lbl_gm8(11), &txt_gm8(9), &txt_gm8(10), &txt_gm8(11)};
    case Part::kSecondary: return {&fra_gm8(10), &opt_gm8(11), &opt_gm8(12)};
    case Part::kAlpha: return {&lbl_gm8(16), &txt_gm8(15)};
    case Part::kLoadSwitch: return {&fra_gm8(6), &opt_gm8(15), &opt_gm8(16)};
    case Part::kKh: return {&fra_gm8(7), &lbl_gm8(8), &txt_gm8(8), &lbl_gm8(17)};
    case Part::kLoadInputs: return {&fra_gm8(11), &lbl_gm8(19), &txt_gm8(16), &lbl_gm8(22), &txt_gm8(18)};
    case Part::kCorroded:
      return {&fra_gm12(5), &fra_gm12(6), &opt_gm12(2), &opt_gm12(3), &lbl_gm12(11), &txt_gm12(10)};
    case Part::kReduction:
      return {&fra_gm12(3), &lbl_gm12(8), &lbl_gm12(9), &txt_gm12(8), &txt_gm12(9), &lbl_gm12(10)};
    case Part::kProtection: return {&lbl_gm12(12), &lbl_gm12(13), &txt_gm12(11), &txt_gm12(12)};
  }
  return {};
}

void SheetPileScreen::set_parts(std::initializer_list<Part> parts, bool on) {
  for (Part p : parts)
    for (pq::Control* c : part(p)) c->SetEnabled(on);
}

namespace {

void SetEnabled(std::initializer_list<pq::Control*> controls, bool on) {
  for (pq::Control* c : controls) c->SetEnabled(on);
}

}  // namespace

void SheetPileScreen::yield_stress_rule(int Index) {
  const DesignConditionsGroup& dc = Module1::Design.DesignConditions;
  const CompletedStateConditionsGroup& cs = Module1::Design.CompletedStateConditions;
  if (PcForm(Index) || dc.DecideByStress == 1) {
    set_parts({Part::kYieldStress}, false);
    return;
  }
  fra_gm8(4).SetEnabled(true);
  const bool completed = dc.CheckCompleted == 1;
  SetEnabled({&lbl_gm8(5), &txt_gm8(5)}, completed && cs.CheckPermanent == 1);
  SetEnabled({&lbl_gm8(6), &txt_gm8(6)}, completed && cs.CheckVariable == 1);
  SetEnabled({&lbl_gm8(7), &txt_gm8(7)}, dc.CheckConstruction == 1);
}

pq::NumberRange SheetPileScreen::young_modulus_range() const {
  grids::Domain material = grids::Domain::YoungsModulus;
  for (int i : opt_gm8.Indexes())
    if (opt_gm8(i).Value() && (SteelForm(i) || PcForm(i)))
      material = SteelForm(i) ? grids::Domain::SteelYoungsModulus : grids::Domain::ConcreteYoungsModulus;
  return grids::ColumnRange(LoadMask8(0), material);
}

// A number taken under one pile form may not suit the material of the form
// chosen since: checked again at the change of form and at the store, as
// the run checks it against the pile's material.
bool SheetPileScreen::young_modulus_fits() {
  pq::TextBox& box = txt_gm8(0);
  const std::string text = pq::HalfWidthNumberText(box.Text());
  if (!pq::TakesAsNumber(text)) return true;  // the store refuses it as no number
  const pq::NumberRange range = young_modulus_range();
  if (range.Takes(pq::Val(text))) return true;
  pq::RefuseNumber(pq::NumberBoxField(box), box.Text(), range);
  pq::ReturnToEntry(box);
  return false;
}

void SheetPileScreen::secondary_load_rule() {
  const Integer em = Module1::Design.DesignConditions.EmbedmentMethod;
  const bool computed = opt_gm8(15).Value();
  set_parts({Part::kKh}, computed && (em == 2 || em == 4));
  set_parts({Part::kLoadInputs}, !computed);
}

void SheetPileScreen::secondary_stress_rule(int Index) {
  const DesignData& d = Module1::Design;
  const bool applies =
      Index == 3 && d.DesignConditions.CheckCompleted == 1 && d.CompletedStateConditions.CheckPermanent == 1;
  set_parts({Part::kSecondary}, applies);
  if (applies && opt_gm8(11).Value()) {
    set_parts({Part::kAlpha, Part::kLoadSwitch}, true);
    secondary_load_rule();
  } else {
    set_parts({Part::kAlpha, Part::kLoadSwitch, Part::kKh, Part::kLoadInputs}, false);
  }
}

void SheetPileScreen::closing_rules() {
  const DesignConditionsGroup& dc = Module1::Design.DesignConditions;
  pq::TabStrip& tab = tab_gm(3);
  if (dc.CheckConstruction == 1 && dc.CheckCompleted == 0) tab.SetTabEnabled(kCorrosionTab, false);
  tab.SetTabEnabled(kSteelListTab, opt_gm8(2).Value());
  tab.SetTabEnabled(kPipeTab, opt_gm8(3).Value());
  tab.SetTabEnabled(kPcListTab, opt_gm8(6).Value());
  set_parts({Part::kReduction}, opt_gm8(2).Value());
  ShowATabInUse(tab);
}

void SheetPileScreen::opt_gm8_Click(int Index) {
  if (SteelForm(Index) || PcForm(Index)) {
    // A note on the pile form left goes with it.
    if (!loading_) host_.SetHintText("");
    set_parts({Part::kSubtype}, opt_gm8(0).Value());
    yield_stress_rule(Index);
    secondary_stress_rule(Index);
    if (!loading_) {
      pq::TextBox& young = txt_gm8(0);
      const std::string text = pq::HalfWidthNumberText(young.Text());
      if (pq::TakesAsNumber(text)) {
        const double held = pq::Val(text);
        const double taken = designrules::young_modulus_for_material(held, SteelForm(Index));
        if (taken != held) young.SetText(pq::format_mask_keeping(taken, LoadMask8(0)));
      }
      young_modulus_fits();
    }
  }
  if (SteelForm(Index)) {
    set_parts({Part::kMaterial}, true);
    if (!OffersSyw430(Index)) {
      opt_gm8(18).SetEnabled(false);
      if (!loading_ && opt_gm8(18).Value()) {
        // Selecting the first material runs its own rule: the material
        // warning, and the material remembered.
        opt_gm8(9).SetValue(true);
        host_.ReportChangedChoice(MaterialFallbackNote(opt_gm8(Index).Caption()));
      }
    }
    tab_gm(3).SetTabEnabled(kCorrosionTab, true);
    set_parts({Part::kJoint}, Index == 0 || Index == 2);
    set_parts({Part::kCorroded}, Index != 3);
  } else if (PcForm(Index)) {
    set_parts({Part::kMaterial}, false);
    tab_gm(3).SetTabEnabled(kCorrosionTab, false);
    ShowATabInUse(tab_gm(3));
    set_parts({Part::kJoint}, false);
    set_parts({Part::kCorroded}, false);
  } else if (Index == 9 || Index == 10 || Index == 18) {
    if (Module1::LastMaterialOption != Index && Module1::LastMaterialOption >= 0)
      pq::MsgBox(kMaterialWarning, pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, "確認");
    Module1::LastMaterialOption = static_cast<Integer>(Index);
  } else if (Index == 11) {
    set_parts({Part::kAlpha, Part::kLoadSwitch}, true);
    secondary_load_rule();
  } else if (Index == 12) {
    set_parts({Part::kAlpha, Part::kLoadSwitch, Part::kKh, Part::kLoadInputs}, false);
  } else if (Index == 15 || Index == 16) {
    // The option is already selected: the secondary-load rule reads it.
    secondary_load_rule();
  }
  closing_rules();
}

// ---- port and river mode ----

void SheetPileScreen::ApplyCalMode(Integer mode, bool controls_current) {
  const bool port = mode == 0;
  fra_gm8(9).SetCaption(port ? "仮想海底面位置の許容変位量（cm）" : "仮想地盤面位置の許容変位量（cm）");
  // River design gives the corrosion allowances directly; port design
  // derives them from the rates, the service life and the protection.
  if (port) {
    fra_gm12(4).SetTop(kCheckFrameTop);
    fra_gm12(4).SetLeft(kCheckFrameLeft);
  }
  fra_gm12(4).SetVisible(port);
  for (pq::Control* c : std::initializer_list<pq::Control*>{&fra_gm12(0), &lbl_gm12(7), &txt_gm12(7), &fra_gm12(7),
                                                            &fra_gm12(8), &lbl_gm12(8), &lbl_gm12(9), &txt_gm12(9),
                                                            &fra_gm12(6)})
    c->SetVisible(port);
  if (!port) {
    fra_gm12(9).SetTop(kCheckFrameTop);
    fra_gm12(9).SetLeft(kCheckFrameLeft);
  }
  fra_gm12(9).SetVisible(!port);
  CorrosionConditionsGroup& cc = Module1::Design.CorrosionConditions;
  // Each rule: its field, the options of its codes 0 and 1, the value
  // river mode fixes and the port choice kept meanwhile.
  struct Rule {
    Integer& field;
    int option0, option1;
    Integer river;
    PortChoice& port_choice;
  };
  const Rule rules[] = {{cc.CorrodedCheck, 0, 1, 0, port_corroded_check_},
                        {cc.CorrodedSectionSource, 2, 3, 1, port_corroded_section_source_}};
  for (const Rule& r : rules) {
    // The choice as it stands: an option chosen since the last store counts.
    const Integer now = controls_current ? (opt_gm12(r.option0).Value() ? 0 : 1) : r.field;
    const std::optional<Integer> taken = r.port_choice.apply_mode(port, now, r.river, !controls_current);
    if (!taken) continue;
    const Integer value = *taken;
    r.field = value;
    opt_gm12(value == 0 ? r.option0 : r.option1).SetValue(true);
  }
}

// ---- corrosion options and focus ----

void SheetPileScreen::opt_gm12_Click(int Index) {
  if (Index < 4 || Index > 7) return;
  set_parts({Part::kProtection}, Index != 4);
}

void SheetPileScreen::opt_gm12_GotFocus(int Index) {
  if (Index == 4) host_.SetHintText(kHintAllowanceNoProtection);
  if (Index >= 5 && Index <= 7) host_.SetHintText(kHintAllowanceProtection);
}

void SheetPileScreen::opt_gm12_LostFocus(int) { host_.SetHintText(""); }

void SheetPileScreen::txt_gm8_GotFocus(int Index) {
  condition_formats::SelectWholeText(txt_gm8(Index));
  host_.SetHintText(Index <= 1 ? kHintYoungModulus : Index >= 5 && Index <= 7 ? kHintYieldStress : "");
}

void SheetPileScreen::txt_gm8_LostFocus(int Index) {
  if (const char* mask = FocusMask8(Index)) condition_formats::FormatTypedText(txt_gm8(Index), mask);
  else pq::CheckNumberBox(txt_gm8(Index));
  host_.SetHintText("");
}

void SheetPileScreen::txt_gm12_GotFocus(int Index) {
  condition_formats::SelectWholeText(txt_gm12(Index));
  if (Index == 8 || Index == 9) host_.SetHintText(kHintReductionRate);
  if (Index == 10) host_.SetHintText(kHintSignificantDigits);
}

void SheetPileScreen::txt_gm12_LostFocus(int Index) {
  condition_formats::FormatTypedText(txt_gm12(Index), Mask12(Index));
  host_.SetHintText("");
}

// ---- load ----

void SheetPileScreen::set_yaita_jk() {
  DesignData& d = Module1::Design;
  SheetPileConditionsGroup& sp = d.SheetPileConditions;
  const DesignConditionsGroup& dc = d.DesignConditions;
  const CompletedStateConditionsGroup& cs = d.CompletedStateConditions;
  const CorrosionConditionsGroup& cc = d.CorrosionConditions;
  pq::TabStrip& tab = tab_gm(3);
  auto choose = [](pq::OptionButton& o) { o.SetValue(true); };
  struct Loading {
    bool& flag;
    explicit Loading(bool& f) : flag(f) { flag = true; }
    ~Loading() { flag = false; }
  } loading(loading_);

  // 1-3: pile form, U-subtype group, material group and tab 腐食.
  const Integer pile = sp.PileType;
  // A stored SYW430 under a steel form without it (a project written
  // elsewhere): the first material, and the host is told.
  const int form_option = pile == 9 ? 17 : pile;
  if (sp.SteelGrade == 2 && (pile >= 0 && pile <= 3) && !OffersSyw430(form_option)) {
    sp.SteelGrade = 0;
    host_.ReportChangedChoice(MaterialFallbackNote(opt_gm8(form_option).Caption()));
  }
  if (pile >= 0 && pile <= 6) choose(opt_gm8(pile));
  if (pile == 9) choose(opt_gm8(17));
  set_parts({Part::kSubtype}, opt_gm8(0).Value());
  if ((pile >= 0 && pile <= 3) || pile == 9) {
    set_parts({Part::kMaterial}, true);
    if (pile != 2 && pile != 9) opt_gm8(18).SetEnabled(false);
    tab.SetTabEnabled(kCorrosionTab, true);
  } else if (pile >= 4 && pile <= 6) {
    set_parts({Part::kMaterial}, false);
    tab.SetTabEnabled(kCorrosionTab, false);
  }

  // 4-5: subtype, material (its handler runs once more on purpose: the
  // closing rules follow the loaded form and the material is remembered).
  const int subtypes[] = {7, 8, 13};
  if (sp.USubtype >= 0 && sp.USubtype <= 2) choose(opt_gm8(subtypes[sp.USubtype]));
  const int grades[] = {9, 10, 18};
  if (sp.SteelGrade >= 0 && sp.SteelGrade <= 2) {
    const int material = grades[sp.SteelGrade];
    choose(opt_gm8(material));
    opt_gm8_Click(material);
  }

  // 6: texts of tab 矢板.
  auto put8 = [&](int Index, double value) {
    txt_gm8(Index).SetText(TakenAsTyped8(Index) ? pq::format_mask_keeping(value, LoadMask8(Index))
                                                : pq::format_mask(value, LoadMask8(Index)));
  };
  put8(0, sp.YoungModulus);
  put8(1, sp.YoungModulusExponent);
  for (int k = 0; k < 3; ++k) {
    put8(2 + k, sp.AllowableTopDisplacement[k]);
    put8(12 + k, sp.AllowableSeabedDisplacement[k]);
    put8(5 + k, sp.YieldStress[k]);
  }
  put8(9, sp.JointEfficiencyEmbedmentI);
  put8(10, sp.JointEfficiencySectionI);
  put8(11, sp.JointEfficiencySectionZ);

  // 7: secondary stress by the loaded study.
  if (dc.CheckCompleted == 1 && cs.CheckPermanent == 1 && pile == 3) {
    set_parts({Part::kSecondary}, opt_gm8(3).Value());
    if (sp.SecondaryStressCheck == 1) {
      set_parts({Part::kAlpha, Part::kLoadSwitch}, true);
      const bool computed = sp.SecondaryLoadMode == 0;
      const Integer em = dc.EmbedmentMethod;
      set_parts({Part::kKh}, computed && (em == 2 || em == 4));
      set_parts({Part::kLoadInputs}, !computed);
    } else {
      set_parts({Part::kKh, Part::kAlpha}, false);
    }
  } else {
    set_parts({Part::kSecondary, Part::kAlpha, Part::kLoadSwitch, Part::kKh, Part::kLoadInputs}, false);
  }

  // 8: secondary-stress values.
  if (sp.SecondaryStressCheck == 1) choose(opt_gm8(11));
  if (sp.SecondaryStressCheck == 2) choose(opt_gm8(12));
  put8(8, sp.SecondaryStressKh);
  put8(15, sp.SecondaryStressAlpha);
  if (sp.SecondaryLoadMode == 0) choose(opt_gm8(15));
  if (sp.SecondaryLoadMode == 1) choose(opt_gm8(16));
  put8(16, sp.SecondaryLoad[0]);
  put8(18, sp.SecondaryLoad[1]);
  put8(17, sp.PileLengthRoundingUnit);

  // 9: joint efficiencies.
  set_parts({Part::kJoint}, opt_gm8(0).Value() || opt_gm8(2).Value());

  // 10: displacements and yield stresses by the study switches.
  for (int i : {2, 3, 4, 5, 6, 7, 12, 13, 14}) SetEnabled({&txt_gm8(i), &lbl_gm8(i)}, false);
  const std::initializer_list<pq::Control*> frames = {&fra_gm8(1), &fra_gm8(4), &fra_gm8(9)};
  if (dc.CheckCompleted == 1 && cs.CheckPermanent == 1) {
    SetEnabled(frames, true);
    SetEnabled({&txt_gm8(2), &lbl_gm8(2), &txt_gm8(5), &lbl_gm8(5), &txt_gm8(12), &lbl_gm8(12)}, true);
  }
  if (dc.CheckCompleted == 1 && cs.CheckVariable == 1) {
    SetEnabled(frames, true);
    SetEnabled({&txt_gm8(3), &lbl_gm8(3), &txt_gm8(6), &lbl_gm8(6), &txt_gm8(13), &lbl_gm8(13)}, true);
  }
  if (dc.CheckConstruction == 1) {
    SetEnabled(frames, true);
    SetEnabled({&txt_gm8(4), &lbl_gm8(4), &txt_gm8(7), &lbl_gm8(7), &txt_gm8(14), &lbl_gm8(14)}, true);
  }
  if (dc.DecideByTopDisplacement == 1)
    SetEnabled({&fra_gm8(1), &txt_gm8(2), &txt_gm8(3), &txt_gm8(4), &lbl_gm8(2), &lbl_gm8(3), &lbl_gm8(4)}, false);
  if (dc.DecideBySeabedDisplacement == 1)
    SetEnabled({&fra_gm8(9), &txt_gm8(12), &txt_gm8(13), &txt_gm8(14), &lbl_gm8(12), &lbl_gm8(13), &lbl_gm8(14)}, false);
  if ((pile >= 4 && pile <= 6) || dc.DecideByStress == 1)
    set_parts({Part::kYieldStress}, false);

  // 11-13: pipe piles and the two catalogue lists.
  Form1::SetupKokanYaitaGrid(*zubflg_kokan_yaita, d.PipePiles);
  LoadSelections(lst_gm10(0), steel_rows_, basNYaita::SteelPiles, d.SelectedSteelPiles, d.SelectedUserSteelPiles);
  LoadSelections(lst_gm11(0), pc_rows_, basNYaita::PcPiles, d.SelectedPcPiles, d.SelectedUserPcPiles);

  // 14: tab 腐食.
  choose(opt_gm12(cc.CorrodedCheck == 0 ? 0 : 1));
  auto put12 = [&](int Index, double value) { txt_gm12(Index).SetText(pq::format_mask(value, Mask12(Index))); };
  put12(0, cc.SeaCorrosionRate[2]);
  put12(1, cc.SeaCorrosionRate[2]);
  put12(2, cc.SeaCorrosionRate[2]);
  put12(3, cc.SeaCorrosionRate[3]);
  put12(4, cc.LandCorrosionRate[1]);
  put12(5, cc.LandCorrosionRate[1]);
  put12(6, cc.LandCorrosionRate[2]);
  put12(7, cc.ServiceLife);
  put12(13, cc.CorrosionAllowance[0]);
  put12(14, cc.CorrosionAllowance[1]);
  if (cc.CathodicProtection >= 0 && cc.CathodicProtection <= 3) choose(opt_gm12(4 + cc.CathodicProtection));
  put12(11, cc.ProtectionRate);
  put12(12, cc.ProtectionYears);
  put12(8, cc.ReductionRate[0]);
  put12(9, cc.ReductionRate[1]);
  if (dc.CheckConstruction == 1 && dc.CheckCompleted == 0) tab.SetTabEnabled(kCorrosionTab, false);
  choose(opt_gm12(cc.CorrodedSectionSource == 0 ? 2 : 3));
  put12(10, cc.SignificantDigits);
  ShowATabInUse(tab);
}

// ---- store ----

// The run takes the retention only where it works out the corroded section
// of a user section: 矢板任意指定 with user sections chosen, in a study of
// the completed state (the construction stage does not corrode).
bool SheetPileScreen::retention_used() const {
  const DesignConditionsGroup& dc = Module1::Design.DesignConditions;
  const bool completed_studied = !(dc.CheckCompleted != 1 && dc.CheckConstruction == 1);
  if (!completed_studied || ChosenPileType(opt_gm8, Module1::Design.SheetPileConditions.PileType) != 2) return false;
  PileSelection shipped_steel, user_steel;
  StoreSelections(lst_gm10(0), steel_rows_, basNYaita::SteelPiles, shipped_steel, user_steel);
  return user_steel.Count > 0;
}

bool SheetPileScreen::put_yaita_jk() {
  // The whole-number fields first: a text that does not fit refuses the
  // whole store, so no half-stored screen is left behind.
  struct WholeField {
    pq::TextBox* box;
    const char* place;
    Integer value = 0;
  };
  WholeField whole[] = {{&txt_gm8(1), "ヤング係数（kN/mm2）"},
                        {&txt_gm12(8), "矢板の低減率（%） 海中部"},
                        {&txt_gm12(9), "矢板の低減率（%） 海底泥層中"},
                        {&txt_gm12(10), "断面性能有効桁数"}};
  for (WholeField& f : whole) {
    if (!IntegerOf(*f.box, f.value)) {
      pq::MsgBox(std::string("「") + f.place + "」の値は -32768 ～ 32767 の範囲で入力してください。",
                 pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, "確認");
      pq::ReturnToEntry(*f.box);
      return false;
    }
  }
  if (!young_modulus_fits()) return false;
  DesignData& d = Module1::Design;
  SheetPileConditionsGroup& sp = d.SheetPileConditions;
  CorrosionConditionsGroup& cc = d.CorrosionConditions;
  const Integer pile_type = ChosenPileType(opt_gm8, sp.PileType);

  // A user section keeps at most all of its section after corrosion: a
  // retention above 100 % would make the corroded section the larger one.
  // The run takes the retention only where it works out the corroded
  // section of a user section: 矢板任意指定 with user sections chosen, in a
  // study of the completed state (the construction stage does not corrode).
  // Anywhere else the value rides along unused, in boxes that cannot be
  // edited then, and an older project may hold anything there: it is not
  // checked. River design takes the first rate for both zones and hides the
  // second.
  const int retention_boxes = !retention_used() ? 0 : Module1::CalMode == 0 ? 2 : 1;
  for (int k = 0; k < retention_boxes; ++k) {
    const WholeField& f = whole[1 + k];
    const pq::NumberRange retention = Range12(8);
    if (!retention.Takes(f.value)) {
      pq::MsgBox("「" + pq::NumberBoxField(*f.box) + "」の値は " + platform::cformat("%.0f", retention.lowest) + " ～ " +
                     platform::cformat("%.0f", retention.highest) + " の範囲で入力してください。",
                 pq::BoxButtons::Ok, pq::BoxIcon::Exclamation, "確認");
      pq::ReturnToEntry(*f.box);
      return false;
    }
  }
  // The pipe piles given by their dimensions serve a run while that form is
  // chosen: a row there that holds values but is no pile is said, not
  // dropped.
  if (opt_gm8(3).Value()) {
    if (const std::optional<grids::RowFault> fault = Form1::KokanYaitaRowFault(*zubflg_kokan_yaita)) {
      if (tab_gm(3).Visible() && tab_gm(3).Tab() != kPipeTab) tab_gm(3).SetTab(kPipeTab);
      grids::RefuseRow(*zubflg_kokan_yaita, *fault);
      return false;
    }
  }

  // 1: pile form, subtype, material.
  sp.PileType = pile_type;
  const std::pair<int, Integer> subtypes[] = {{7, 0}, {8, 1}, {13, 2}};
  for (auto [i, code] : subtypes)
    if (opt_gm8(i).Value()) {
      sp.USubtype = code;
      break;
    }
  const std::pair<int, Integer> grades[] = {{9, 0}, {10, 1}, {18, 2}};
  for (auto [i, code] : grades)
    if (opt_gm8(i).Value()) {
      sp.SteelGrade = code;
      break;
    }

  // 2-3: texts of tab 矢板 and the joint-efficiency flag.
  sp.YoungModulus = Number(txt_gm8(0));
  sp.YoungModulusExponent = whole[0].value;
  for (int k = 0; k < 3; ++k) {
    sp.AllowableTopDisplacement[k] = Number(txt_gm8(2 + k));
    sp.AllowableSeabedDisplacement[k] = Number(txt_gm8(12 + k));
    sp.YieldStress[k] = Number(txt_gm8(5 + k));
  }
  sp.JointEfficiencyEmbedmentI = Number(txt_gm8(9));
  sp.JointEfficiencySectionI = Number(txt_gm8(10));
  sp.JointEfficiencySectionZ = Number(txt_gm8(11));
  sp.JointEfficiencyFlag = 0;
  if ((sp.PileType == 0 || sp.PileType == 2) &&
      (sp.JointEfficiencyEmbedmentI < 1.0 || sp.JointEfficiencySectionI < 1.0 || sp.JointEfficiencySectionZ < 1.0))
    sp.JointEfficiencyFlag = 1;

  // 4: secondary stress.
  sp.SecondaryStressCheck = opt_gm8(11).Value() ? 1 : 2;
  sp.SecondaryStressAlpha = Number(txt_gm8(15));
  sp.SecondaryStressKh = Number(txt_gm8(8));
  sp.SecondaryLoadMode = opt_gm8(15).Value() ? 0 : 1;
  sp.SecondaryLoad[0] = Number(txt_gm8(16));
  sp.SecondaryLoad[1] = Number(txt_gm8(18));
  sp.PileLengthRoundingUnit = Number(txt_gm8(17));

  // 5-7: selections and pipe piles.
  StoreSelections(lst_gm10(0), steel_rows_, basNYaita::SteelPiles, d.SelectedSteelPiles, d.SelectedUserSteelPiles);
  Form1::ReadKokanYaitaGrid(*zubflg_kokan_yaita, d.PipePiles);
  StoreSelections(lst_gm11(0), pc_rows_, basNYaita::PcPiles, d.SelectedPcPiles, d.SelectedUserPcPiles);

  // 8: corrosion; one rate stands for every zone above the seabed mud of
  // its side.
  cc.CorrodedCheck = opt_gm12(0).Value() ? 0 : 1;
  const double sea = Number(txt_gm12(2));
  cc.SeaCorrosionRate[0] = sea;
  cc.SeaCorrosionRate[1] = sea;
  cc.SeaCorrosionRate[2] = sea;
  cc.SeaCorrosionRate[3] = Number(txt_gm12(3));
  const double land = Number(txt_gm12(5));
  cc.LandCorrosionRate[0] = land;
  cc.LandCorrosionRate[1] = land;
  cc.LandCorrosionRate[2] = Number(txt_gm12(6));
  cc.ServiceLife = Number(txt_gm12(7));
  cc.CorrosionAllowance[0] = Number(txt_gm12(13));
  cc.CorrosionAllowance[1] = Number(txt_gm12(14));
  for (int k = 0; k < 4; ++k)
    if (opt_gm12(4 + k).Value()) {
      cc.CathodicProtection = static_cast<Integer>(k);
      break;
    }
  cc.ProtectionRate = Number(txt_gm12(11));
  cc.ProtectionYears = Number(txt_gm12(12));
  cc.ReductionRate[0] = whole[1].value;
  cc.ReductionRate[1] = whole[2].value;
  cc.CorrodedSectionSource = opt_gm12(2).Value() ? 0 : 1;
  cc.SignificantDigits = whole[3].value;
  return true;
}

}  // namespace vorenta
