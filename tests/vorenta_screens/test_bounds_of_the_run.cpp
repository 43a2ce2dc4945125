// Every box and cell whose value the calculation input carries takes, where
// it is typed, what the batch programs' input check takes for that field in
// the design on show: the declaration of the fields (englib, read as it
// stands, so that a bound moved there is followed here).
//
// The walk finds the field of each box and cell itself: on every screen of
// a design, each watched box and each number column of each grid gets a
// marker typed into it, the screens are stored and the calculation input
// written, and the slot whose value became the marker is the field (a slot
// worked out from it changes too, to another value). Around the bounds of
// both, value by value at the decimals the box shows, the box's range is
// held to the declaration's rows that the run uses for that line of the
// input:
//  - a value the box takes but the run refuses must be refused by the
//    screens' store (a bound of the row or of another field);
//  - a value the run takes but the box refuses must be a bound the test
//    names below with its reason (a relation with another field, a bound
//    the rules of the run set beside the declaration).
// Boxes and grid columns that fill no field in any design, and declared
// fields no box or cell fills, are named with their reasons too; a name no
// design bears out any more fails the walk.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/calc_input_writer.h"
#include "data/project_file.h"
#include "englib/calinput.h"
#include "englib/inputdomain.h"
#include "fixture_models.h"
#include "main/settlement_dlg.h"
#include "platform/numeric.h"
#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "screen_fixture.h"
#include "screens/basic_conditions_screen.h"
#include "screens/completed_state_screen.h"
#include "screens/construction_stage_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"
#include "tables/pile_catalog.h"
#include "test_support.h"

namespace {

using namespace vorenta;
using namespace screentest;
namespace pq = platform::qt;
using platform::cformat;

// ---------------------------------------------------------------------------
// The screens of the main window on one parent, every box answered OK.

class AnswerEveryBox : public pq::MessageBoxes {
 public:
  pq::BoxAnswer Show(const pq::BoxRequest& request) override {
    shown.push_back(request.text);
    return pq::BoxAnswer::Ok;
  }
  std::vector<std::string> shown;
};

pq::Services OnlyBoxes(AnswerEveryBox& boxes) {
  pq::Services s;
  s.boxes = &boxes;
  return s;
}

struct AllScreens {
  AnswerEveryBox boxes;
  pq::ServicesScope scope{OnlyBoxes(boxes)};
  QWidget parent;
  FakeHost host;
  BasicConditionsScreen basic{&parent, host};
  CompletedStateScreen completed{&parent, host};
  ConstructionStageScreen construction{&parent, host};
  SheetPileScreen pile{&parent, host};
  GroundSurfaceScreen ground{&parent, host};
  SoilLayerScreen soil{&parent, host};
  OtherForcesScreen forces{&parent, host};

  void Load(const DesignData& d) {
    Module1::Design = d;
    Module1::LastMaterialOption = -1;
    basic.ApplyCalMode(Module1::CalMode, false);
    completed.ApplyCalMode(Module1::CalMode, false);
    pile.ApplyCalMode(Module1::CalMode, false);
    ground.ApplyCalMode(Module1::CalMode);
    basic.set_sekkei_jk();
    completed.set_kanseiji_jk();
    construction.set_sekouji_jk();
    pile.set_yaita_jk();
    ground.set_tihyou_jk();
    soil.set_dosou_jk();
    forces.set_gairyoku_jk();
  }
  // As the main window stores every screen: false at the first refusal.
  bool Store() {
    const int refusals = pq::NotANumberRefusals();
    basic.put_sekkei_jk();
    completed.put_kanseiji_jk();
    if (!construction.put_sekouji_jk() || !pile.put_yaita_jk() || !ground.put_tihyou_jk() || !soil.put_dosou_jk() ||
        !forces.put_gairyoku_jk())
      return false;
    return pq::NotANumberRefusals() == refusals;
  }
};

// ---------------------------------------------------------------------------
// The boxes and cells the walk types into.

// The widget is on show once its tab is: nothing around it is hidden but the
// pages of tabs not in front.
bool Shown(const QWidget* w, const QWidget* top) {
  for (; w && w != top; w = w->parentWidget())
    if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget())) return false;
  return true;
}

struct Item {
  std::string name;  // "txt_gm2(6)", "zubflg_gm15 row 2 col 9"
  std::string key;   // the box, or the grid's column: "zubflg_gm15 col 9"
  pq::TextBox* box = nullptr;
  pq::Grid* grid = nullptr;
  int row = 0, col = 0;
};

bool RowHolds(const pq::Grid& g, int row) {
  for (int c = 1; c < g.Cols(); ++c)
    if (g.CellText(row, c).find_first_not_of(' ') != std::string::npos) return true;
  return false;
}

struct Items {
  std::vector<Item> items;
  std::set<const QObject*> known;  // the edits and grid views enumerated
  std::set<std::string> columns;   // the number columns of the grids, as keys
};

Items ItemsOf(AllScreens& s) {
  Items out;
  std::vector<Item>& items = out.items;
  auto boxes = [&](const char* name, pq::ControlArray<pq::TextBox>& array) {
    for (int i : array.Indexes()) {
      out.known.insert(array(i).edit());
      const std::string box = std::string(name) + "(" + std::to_string(i) + ")";
      if (pq::IsNumberBox(array(i).edit())) items.push_back({box, box, &array(i)});
    }
  };
  boxes("txt_gm1", s.basic.txt_gm1);
  boxes("txt_gm2", s.basic.txt_gm2);
  boxes("txt_gm3", s.completed.txt_gm3);
  boxes("txt_gm4", s.completed.txt_gm4);
  boxes("txt_gm5", s.construction.txt_gm5);
  boxes("txt_gm8", s.pile.txt_gm8);
  boxes("txt_gm12", s.pile.txt_gm12);
  boxes("txt_gm13", s.ground.txt_gm13);
  boxes("txt_gm14", s.ground.txt_gm14);
  boxes("txt_gm15", s.soil.txt_gm15);
  boxes("txt_gm16", s.soil.txt_gm16);
  boxes("txt_gm17", s.forces.txt_gm17);
  // Every cell of a number column that takes input in a row holding values.
  auto grid = [&](const std::string& name, pq::Grid& g) {
    out.known.insert(g.view());
    for (int c = g.FixedCols(); c < g.Cols(); ++c) {
      if (!g.ColRange(c)) continue;
      const std::string column = name + " col " + std::to_string(c);
      out.columns.insert(column);
      for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.CellTakesInput(r, c) && RowHolds(g, r))
          items.push_back({name + " row " + std::to_string(r) + " col " + std::to_string(c), column, nullptr, &g, r, c});
    }
  };
  for (int k : {0, 1}) grid("zubflg_optposM(" + std::to_string(k) + ")", s.basic.zubflg_optposM(k));
  grid("zubflg_nami_gouda", *s.construction.zubflg_nami_gouda);
  grid("zubflg_nami_hiroi", *s.construction.zubflg_nami_hiroi);
  grid("zubflg_kokan_yaita", *s.pile.zubflg_kokan_yaita);
  grid("zubflg_nini_dso", *s.ground.zubflg_nini_dso);
  grid("zubflg_nini_w", *s.ground.zubflg_nini_w);
  grid("zubflg_nini_zahyo", *s.ground.zubflg_nini_zahyo);
  grid("zubflg_gm15", *s.soil.zubflg_gm15);
  grid("zubflg_gm16", *s.soil.zubflg_gm16);
  for (int k = 0; k < 4; ++k) grid("zubflg_ndat(" + std::to_string(k) + ")", s.soil.zubflg_ndat(k));
  for (int k : {0, 1}) grid("zubflg_sonota_gairyoku(" + std::to_string(k) + ")", s.forces.zubflg_sonota_gairyoku(k));
  return out;
}

// Every number box and grid of the screens is among those enumerated: a box
// or grid added to a screen is walked too.
void ExpectEveryBoxAndGridWalked(AllScreens& s, const std::set<const QObject*>& known) {
  for (const QLineEdit* edit : s.parent.findChildren<QLineEdit*>()) {
    if (!pq::IsNumberBox(edit)) continue;
    EXPECT_TRUE(known.count(edit)) << "a number box not walked: " << pq::NumberBoxField(edit);
  }
  for (const QTableView* view : s.parent.findChildren<QTableView*>())
    EXPECT_TRUE(known.count(view)) << "a grid not walked";
}

bool Typable(const Item& it, const AllScreens& s) {
  if (it.box) return it.box->Usable() && Shown(it.box->widget(), &s.parent);
  return it.grid->Usable() && Shown(it.grid->widget(), &s.parent) && it.grid->CellTakesInput(it.row, it.col);
}

std::optional<pq::NumberRange> RangeOf(const Item& it) {
  return it.box ? pq::NumberBoxRange(it.box->edit()) : it.grid->ColRange(it.col);
}

std::string TextOf(const Item& it) { return it.box ? it.box->Text() : it.grid->CellText(it.row, it.col); }

// The user's keys over the whole text, then the end of the entry.
bool TypeInto(const Item& it, const std::string& text) {
  if (it.grid) return it.grid->TypeCell(it.row, it.col, text);
  it.box->edit()->selectAll();
  it.box->edit()->insert(QString::fromStdString(text));
  return pq::CheckNumberBox(*it.box);
}

std::string Written(double v, const pq::NumberRange& r) { return cformat("%.*f", r.decimals, v); }

// ---------------------------------------------------------------------------
// The calculation input as its lines carry it: (tag, line of the tag, slot)
// and the field's text; slot 0 a quoted text, numbers from slot 1.

using Place = std::tuple<std::string, int, int>;

std::map<Place, std::string> Slots(const CalcInputFile& file) {
  std::map<Place, std::string> out;
  std::map<std::string, int> lines;
  for (const std::string& line : file.lines()) {
    const std::string tag = line.substr(0, 5);
    const int n = lines[tag]++;
    int slot = 0;
    std::string field;
    bool quoted = false, text = false;
    auto put = [&] {
      const std::size_t a = field.find_first_not_of(' '), b = field.find_last_not_of(' ');
      const std::string f = a == std::string::npos ? "" : field.substr(a, b - a + 1);
      out[{tag, n, text ? 0 : ++slot}] = f;
      field.clear();
      text = false;
    };
    for (std::size_t i = 6; i <= line.size(); ++i) {
      const char c = i < line.size() ? line[i] : ',';
      if (c == '"') {
        quoted = !quoted;
        text = true;
      }
      if (c == ',' && !quoted) {
        put();
        continue;
      }
      field += c;
    }
  }
  return out;
}

std::map<Place, std::string> SlotsOf(DesignData d) {
  return Slots(Module2::BuildCalcInput(d, CalcInputContext::FromGlobals()));
}

// ---------------------------------------------------------------------------
// What the declaration holds for a place, in the input a design writes.

struct Input {
  englib::CalInput in;
  englib::LayerTable land, sea;
  std::map<std::string, int> lines;  // lines of each tag
  englib::InputView view() const { return {in, land, sea}; }
};

std::unique_ptr<Input> ReadBack(const DesignData& design) {
  vkstest::ScratchDir dir;
  DesignData d = design;
  const CalcInputResult w = Module2::WriteCalcInputFile("CAL_FILE.DAT", d, CalcInputContext::FromGlobals());
  EXPECT_TRUE(w) << w.detail;
  auto input = std::make_unique<Input>();
  englib::set_input_defaults();
  englib::reset_input_lists();
  EXPECT_EQ(englib::read_input_records("CAL_FILE.DAT", input->land, input->sea), 0);
  input->in = englib::cal_input;
  for (const auto& [place, text] : SlotsOf(design)) input->lines[std::get<0>(place)] =
      std::max(input->lines[std::get<0>(place)], std::get<1>(place) + 1);
  return input;
}

// The rows of `f` the line of group `group` stands for: the line-th row of
// the group, or every row of a one-line field that a set of rows takes (the
// divisor X, said for each layer whose N it gives).
std::vector<int> RowsOfLine(const englib::InputField& f, const englib::InputView& v, int group, int line, int lines) {
  std::vector<int> rows, present;
  for (int r = 0; r < f.rows->capacity; ++r)
    if (f.rows->group(r) == group) {
      rows.push_back(r);
      if (f.rows->present(v, r)) present.push_back(r);
    }
  if (static_cast<int>(present.size()) > lines) return present;
  if (line < static_cast<int>(rows.size())) return {rows[static_cast<std::size_t>(line)]};
  return {};
}

// The declared domains the run holds a place to in this input: those of
// the rows it uses. None: the run does not use the place here.
std::vector<const englib::InputField*> FieldsOf(const std::string& tag, int slot) {
  std::vector<const englib::InputField*> out;
  for (const englib::InputField& f : englib::input_fields()) {
    if (!f.value || (f.slot != slot && f.slot != englib::kEverySlot)) continue;
    const auto tags = englib::field_tags(f);
    if (std::find(tags.begin(), tags.end(), tag) != tags.end()) out.push_back(&f);
  }
  return out;
}

std::vector<const englib::FieldDomain*> UsedDomains(const Input& input, const Place& place) {
  const auto& [tag, line, slot] = place;
  const englib::InputView v = input.view();
  std::vector<const englib::FieldDomain*> out;
  for (const englib::InputField* f : FieldsOf(tag, slot)) {
    const auto tags = englib::field_tags(*f);
    const int group = static_cast<int>(std::find(tags.begin(), tags.end(), tag) - tags.begin());
    const auto it = input.lines.find(tag);
    const int lines = it == input.lines.end() ? 0 : it->second;
    for (int r : RowsOfLine(*f, v, group, line, lines))
      if (f->rows->present(v, r) && f->used(v, r)) out.push_back(&englib::field_domain(*f));
  }
  return out;
}

// ---------------------------------------------------------------------------
// Bounds the box or cell has besides the field's own, by field (its first
// tag and its slot), each with why: the relations of one field with another, and bounds the
// rules of the run set for the field beside its declared domain. The run
// refuses what each of them refuses too (the rules' tests in englib).

const std::map<std::string, std::string> kNamedBounds = {
    // Levels and their relations.
    {"tjkn1 3", "上部工天端高: at most 999.99 (the highest level the calculation describes), at least the pile top, "
                "the lower limit of the calculation range and every tide level the construction stage examines"},
    {"tjkn1 4", "矢板天端高: at most the superstructure top; above h' where the construction stage is studied; "
                "above the seabed of each situation examined"},
    {"joken 9", "最終土層の下限高: at most the superstructure top; below the residual level of the completed state, "
                "by a rule of the run; below the seabed of each situation examined, the top of each side's last "
                "layer in use, and at most the forces of each situation examined, h where the wave formula takes "
                "it and the toe the transfer matrix takes"},
    {"joken 8", "矢板の根入れ高: at least the lower limit of the calculation range, by a rule of the run"},
    {"joken 6", "設計海底面高[永続状態]: below the pile top, above the lower limit of the calculation range, at most "
                "the first sea layer's top"},
    {"joken 7", "設計海底面高[変動状態]: as joken 6"},
    {"tjkn1 10", "設計海底面高[施工時]: below the pile top, above the lower limit of the calculation range"},
    {"joken 1", "H.W.L.: at most 999.99 in the completed state, by a rule of the run; at most the superstructure top "
                "and above d (and Goda's hb) where the construction stage examines it; between L.W.L. and "
                "H.H.W.L. where they load the wall"},
    {"joken 2", "L.W.L.: as H.W.L."},
    {"joken 4", "残留水位 typed: at most 999.99 and above the lower limit of the calculation range, by a rule of the "
                "run; at least L.W.L."},
    {"tjkn1 1", "H.H.W.L.: as H.W.L., where the construction stage examines it"},
    {"tjkn1 2", "任意潮位: as H.H.W.L."},
    {"wlvl_ 2", "ｄ: at least h' (and Goda's hb typed), strictly below every tide level examined"},
    {"wlvl_ 3", "ｈ': between h and d, strictly below the pile top"},
    {"wlvl_ 4", "ｈ: at most h', at least the lower limit of the calculation range where the formula takes h"},
    {"wlvl_ 7", "ｈｂ: at most d, strictly below its tide level where examined"},
    {"wlvl_ 8", "ｈｂ: as above"},
    {"wlvl_ 9", "ｈｂ: as above"},
    {"wlvl_ 10", "ｈｂ: as above"},
    {"fsyok 10", "耐用年数: at least the years of the cathodic protection, where protection is chosen"},
    {"cstm2 8", "電気防食有効年数: at most the service life"},
    {"sdatu 1", "層上限の標高 of either side: at most 999.99; the first land layer is bound so by a rule of the "
                "run, the layers below it run downward and the sea's first lies no higher"},
    {"joken 5", "陸側土層 1 層目の層上限の標高 (the same cell as sdatu 1 of line 0): at most 999.99"},
    {"etcjo 2", "作用高さ: between the lower limit of the calculation range and 999.99, by a rule of the run"},
    {"etcjs 2", "作用高さ: as etcjo"},
    {"hhwl_ 6", "波長L of each tide level: at most 2000 m, by a rule of the run: no longer wave reaches a coast"},
    // The N values the ground constant is worked out from, each in a box
    // open only while its option is chosen: a constant of 0 is refused by
    // the run (neire 4 and 15, ekine 3 above 0), so the N is above 0.
    {"neire 2", "海側土層の平均N値: above 0, the constant worked out from it is (neire 4)"},
    {"neire 3", "海側土層のN値の増加率: above 0, the constant worked out from it is (neire 4)"},
    {"neire 13", "陸側土層の平均N値: above 0, the constant worked out from it is (neire 15)"},
    {"neire 14", "陸側土層のN値の増加率: above 0, the constant worked out from it is (neire 15)"},
    {"ekine 1", "海側土層の液状化時の平均N値: above 0, the constant worked out from it is (ekine 3)"},
    {"ekine 2", "海側土層の液状化時のN値の増加率: above 0, the constant worked out from it is (ekine 3)"},
    // Fields whose cells carry a part of the value.
    {"etcjo 1", "水平力: the cell takes the force above 0; the direction column gives its sign, and 0 ends the list"},
    {"etcjs 1", "水平力: as etcjo"},
    // Cells whose column gives another field worked out from them.
    {"sdatu 4", "単位体積重量[飽和] in port mode: the submerged weight the run takes (slot 3) is it less the water's, "
                "held to above 0 and at most 20"},
    {"sdatu 2", "単位体積重量[湿潤] in river mode: the submerged weight the run takes (slot 3) is it less the water's, "
                "held to above 0 and at most 20"},
};

// Declared fields (their first tag and slot) that no box or cell of the
// screens fills, and why.
const std::map<std::string, std::string> kNotTyped = {
    {"tjkn1 12", "ヤング係数の指数: the screens show none; the input carries 0"},
    {"hhwl_ 8", "予備の値: no box; the input carries the record's value, which no program reads"},
    {"ekine 4", "陸側土層の液状化時の平均N値: no box (the construction stage knows no liquefaction)"},
    {"ekine 5", "as ekine 4"},
    {"ekine 6", "as ekine 4"},
    {"add_2 2", "主働崩壊角既定値[永続状態・第２値]: kept from old projects, no box, no program reads it"},
    {"add_2 4", "as add_2 2"},
    {"tyait -1", "矢板番号: chosen in the lists of sections, not typed"},
    {"apdyt -1", "as tyait"},
    {"sdatu 3", "単位体積重量[水中]: worked out (the saturated weight less the water's in port mode, the wet weight "
                "less it in river mode); its source column is held to give one the run takes"},
    {"morid 3", "as sdatu 3, for the embankment"},
    {"tjkn1 8", "矢板の降伏応力度[変動状態]: its box is never shown; the value held stays"},
    {"add_3 3", "液状化層のＫ：土圧係数[海側]: its box is never shown; the value held stays"},
    {"nir_t 11", "陸側土層の係数α[変動状態]: its box is never shown; the value held stays"},
};

// Boxes and number columns of the screens that no design fills a field of
// the calculation input through, and why.
const std::map<std::string, std::string> kNeverTyped = {
    {"txt_gm5(0)", "λ1 of old projects: never shown, bound to nothing"},
    {"txt_gm5(9)", "λ2 of old projects: never shown, bound to nothing"},
    {"txt_gm8(1)", "the exponent of Young's modulus: never shown; the input carries 0"},
    {"txt_gm8(6)", "the yield stress of the variable situation: never shown"},
    {"txt_gm12(0)", "the corrosion rate above H.W.L.: never shown; box 2 gives it"},
    {"txt_gm12(1)", "the tidal corrosion rate: never shown; box 2 gives it"},
    {"txt_gm12(4)", "the land side's rate in the air: never shown; box 5 gives it"},
    {"txt_gm15(3)", "the land side's alpha of the variable situation: never shown"},
    {"txt_gm16(1)", "the sea side's liquefied K: never shown"},
    {"txt_gm17(0)", "the list entry of the other forces: never shown; the grid takes the forces"},
    {"txt_gm17(1)", "as txt_gm17(0)"},
    {"txt_gm17(2)", "as txt_gm17(0)"},
    {"txt_gm17(3)", "as txt_gm17(0)"},
    {"txt_gm17(4)", "as txt_gm17(0)"},
    {"txt_gm17(5)", "as txt_gm17(0)"},
};

// Partial factors are typed in the partial-factor editor, which holds them
// to designrules::kMinPartialFactor .. kMaxPartialFactor itself.
bool FactorRecord(const std::string& tag) {
  return tag == "kbbn0" || tag == "kbbn1" || tag == "skbbn" || tag == "gsbbn";
}

// ---------------------------------------------------------------------------
// The walk of one design.

struct Design {
  const char* name;
  Integer mode;  // 0 port, 1 river
  DesignData data;
};

struct Walk {
  std::set<std::string> typed_places;  // fields ("tag slot") a box or cell filled
  std::set<std::string> named_used;    // kNamedBounds entries met
  std::set<std::string> walked;        // boxes and grid columns enumerated
  std::set<std::string> typed;         // those the walk typed a marker into
};

std::string Key(const Place& p) { return std::get<0>(p) + " " + std::to_string(std::get<2>(p)); }

// The field a place belongs to, by its first tag and its slot: "sdatu 1" for
// a land or a sea layer's top, "hhwl_ 6" for the length of any tide level.
std::string FieldKey(const Place& p) {
  const auto fields = FieldsOf(std::get<0>(p), std::get<2>(p));
  if (fields.empty()) return Key(p);
  return std::string(englib::field_tags(*fields.front()).front()) + " " + std::to_string(std::get<2>(p));
}

// A marker the item takes, away from what it holds, inside its range.
std::vector<double> Markers(const pq::NumberRange& r, double now) {
  const double step = std::pow(10.0, -r.decimals);
  const double lo = std::max(r.lowest, now - 40), hi = std::min(r.highest, now + 40);
  std::vector<double> out;
  for (double f : {0.37, 0.61, 0.23, 0.83, 0.5, 0.07, 0.93}) {
    double v = lo + (hi - lo) * f;
    v = r.whole ? std::round(v) : std::round(v / step) * step;
    out.push_back(v);
  }
  out.push_back(lo);
  out.push_back(hi);
  out.erase(std::remove_if(out.begin(), out.end(),
                           [&](double v) { return !r.Takes(v) || std::fabs(v - now) < step / 2 || v == 0; }),
            out.end());
  return out;
}

double NumberIn(const std::string& text) { return platform::c_atof(text); }

// The places whose value became the marker (its sign turned round by a
// direction column counts), with that sign.
std::vector<std::pair<Place, double>> PlacesOf(const std::map<Place, std::string>& before,
                                              const std::map<Place, std::string>& after, double marker) {
  std::vector<std::pair<Place, double>> out;
  const double written = Module2::RealAsRead(marker);
  for (const auto& [place, text] : after) {
    const auto b = before.find(place);
    if ((b != before.end() && b->second == text) || std::get<2>(place) == 0) continue;
    const double v = NumberIn(text);
    if (v == written) out.push_back({place, 1.0});
    if (v == -written && v != 0) out.push_back({place, -1.0});
  }
  return out;
}

// The values around the bounds of the box and of the declaration, at the
// decimals the box shows, within what the field's width holds.
std::vector<double> Probes(const pq::NumberRange& r, const std::vector<const englib::FieldDomain*>& domains,
                           double sign) {
  const double step = r.whole ? 1.0 : std::pow(10.0, -r.decimals);
  const pq::NumberRange field = pq::MaskedRange(r.whole ? "#0" : "#0." + std::string(r.decimals, '0'),
                                                kRealFieldDigits);
  std::vector<double> bounds{0, r.lowest, r.highest, field.lowest, field.highest};
  for (const englib::FieldDomain* d : domains) {
    if (d->has_low) bounds.push_back(sign * d->low);
    if (d->has_high) bounds.push_back(sign * d->high);
  }
  std::set<double> out;
  for (double b : bounds)
    for (double v : {b - step, b, b + step}) {
      const double shown = NumberIn(cformat("%.*f", r.whole ? 0 : r.decimals, v));
      if (shown >= field.lowest && shown <= field.highest) out.insert(shown);
    }
  return {out.begin(), out.end()};
}

bool RunHolds(const std::vector<const englib::FieldDomain*>& domains, double v) {
  for (const englib::FieldDomain* d : domains)
    if (!d->holds(v)) return false;
  return true;
}

void WalkDesign(const Design& design, Walk& walk) {
  SCOPED_TRACE(design.name);
  Module1::CalMode = design.mode;
  AllScreens s;
  s.Load(design.data);
  ASSERT_TRUE(s.Store()) << (s.boxes.shown.empty() ? "" : s.boxes.shown.back());
  const DesignData stored = Module1::Design;
  s.Load(stored);
  const Items enumerated = ItemsOf(s);
  const std::vector<Item>& items = enumerated.items;
  ExpectEveryBoxAndGridWalked(s, enumerated.known);
  for (const Item& it : items) walk.walked.insert(it.key);
  walk.walked.insert(enumerated.columns.begin(), enumerated.columns.end());
  const std::map<Place, std::string> base = SlotsOf(stored);
  const std::unique_ptr<Input> input = ReadBack(stored);

  for (const Item& it : items) {
    s.Load(stored);
    if (!Typable(it, s)) continue;
    SCOPED_TRACE(it.name);
    const std::optional<pq::NumberRange> range = RangeOf(it);
    ASSERT_TRUE(range) << "a watched box without its range";
    // The marker and the places it reaches.
    std::vector<std::pair<Place, double>> places;
    bool taken = false;
    for (double marker : Markers(*range, NumberIn(pq::HalfWidthNumberText(TextOf(it))))) {
      s.Load(stored);
      if (!TypeInto(it, Written(marker, *range)) || !s.Store()) continue;
      taken = true;
      places = PlacesOf(base, SlotsOf(Module1::Design), marker);
      break;
    }
    EXPECT_TRUE(taken) << "no marker inside its range was taken and stored";
    if (!places.empty()) walk.typed.insert(it.key);

    for (const auto& [place, sign] : places) {
      SCOPED_TRACE(std::get<0>(place) + " line " + std::to_string(std::get<1>(place)) + " slot " +
                   std::to_string(std::get<2>(place)));
      walk.typed_places.insert(FieldKey(place));
      const auto domains = UsedDomains(*input, place);
      if (domains.empty()) continue;  // the run does not take it in this design
      s.Load(stored);
      const pq::NumberRange r = *RangeOf(it);
      for (double v : Probes(r, domains, sign)) {
        const bool screen = r.Takes(v), run = RunHolds(domains, sign * v);
        if (screen == run) continue;
        const std::string typed = Written(v, r);
        if (!screen) {
          const auto named = kNamedBounds.find(FieldKey(place));
          EXPECT_TRUE(named != kNamedBounds.end())
              << it.name << " refuses " << typed << ", which the run takes for " << Key(place);
          if (named != kNamedBounds.end()) walk.named_used.insert(named->first);
          continue;
        }
        // Taken where typed and refused by the run: the store refuses it,
        // or the input it stores is one whose run takes it (the value may
        // change where the run takes the field: an N of 0 of a clay is
        // worked out from its cohesion).
        s.Load(stored);
        ASSERT_TRUE(TypeInto(it, typed)) << typed;
        if (s.Store()) {
          const std::unique_ptr<Input> typed_input = ReadBack(Module1::Design);
          EXPECT_TRUE(RunHolds(UsedDomains(*typed_input, place), sign * v))
              << it.name << " takes " << typed << " and the screens store it, which the run refuses for "
              << Key(place);
        }
        s.Load(stored);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The designs: together they open every box and cell the screens have and
// take every field into use.

struct Catalogues {
  Catalogues() {
    basNYaita::SteelPiles.Clear();
    basNYaita::PcPiles.Clear();
    SteelPileRow shipped{1, "SP-III", 1520, 16800};
    SteelPileRow user{1, "USER-A", 2000, 30000};
    user.UserFlag = 1;
    basNYaita::SteelPiles.Append(shipped);
    basNYaita::SteelPiles.Append(user);
  }
  ~Catalogues() {
    basNYaita::SteelPiles.Clear();
    basNYaita::PcPiles.Clear();
  }
};

// The levels in front of the wall in their order, h <= h' <= d, below the
// tides and the pile top.
void WaveLevels(DesignData& d) {
  d.ConstructionStageConditions.FrontGroundHeight = -4.5;
  d.ConstructionStageConditions.PressureLowerLimit = -4.2;
  d.ConstructionStageConditions.MoundHeight = -4;
}

// Ground constants of the C-type and S-type ground: `sea` and `land` the
// modes (0 given, 1 from the average N, 2 from its increase).
void GroundConstants(DesignData& d, Integer sea, Integer land) {
  d.LateralResistance[1] = {sea, {3000, 0, 0, 0}, {0, 10, 2, 0}};
  d.LateralResistance[0] = {land, {5000, 0, 0, 0}, {0, 4, 1, 0}};
  d.LiquefiedLateralResistance[1] = {{600, 0, 0, 0}, {0, 3, 1, 0}};
}

std::vector<Design> Designs() {
  std::vector<Design> designs;
  // Chang's method, a U pile, every check deciding, the seismic coefficient
  // by its factors and the apparent one given, the residual water level
  // given, liquefaction on both sides, layers of every K method on both
  // sides (road-bridge ones among them), the cathodic protection, Goda
  // waves with hb given.
  DesignData chang = fixtures::port_model();
  {
    DesignData& d = chang;
    d.DesignConditions.EmbedmentMethod = 0;
    d.DesignConditions.DecideByTopDisplacement = 0;
    d.DesignConditions.DecideBySeabedDisplacement = 0;
    d.CompletedStateConditions.GroundShape = 0;
    d.CompletedStateConditions.ApparentSeismicRule = 0;
    d.CompletedStateConditions.VirtualSeabedRule = 1;
    d.HeightConditions.ResidualLevelRule = 2;
    d.HeightConditions.TideLevel[4] = 1.1;
    WaveLevels(d);
    d.ConstructionStageConditions.HbInput = 1;
    d.ConstructionStageConditions.Hb = {-6, -6, -6, -6, 0};
    d.ConstructionMomentDepths.Count = 1;
    d.ConstructionMomentDepths.Depth[0] = 3;
    d.SheetPileConditions.PileType = 0;
    auto& L = d.LandSoilLayers;
    L[1].KMethod = 0;
    L[1].CoefficientByMethod[0] = 12000;
    L[2].KMethod = 5;
    L[2].DeformationModulus = 30000;
    auto& S = d.SeaSoilLayers;
    S[1].KMethod = 5;
    S[1].DeformationModulus = 40000;
    S[2].SoilType = 1;
    S[2].Strength = {0, 100, 2, 0};
    for (int i = 0; i < 3; ++i) {
      LiquefactionLayer& q = d.SeaLiquefactionLayers[i];
      q.Liquefies = 1;
      q.SlurryUnitWeight = 19;
    }
    d.SeaLiquefactionLayers[0].CoefficientByMethod[0] = 8000;
    d.SeaLiquefactionLayers[1].DeformationModulus = 10000;
    d.SeaLiquefactionLayers[2].NValueByMethod[4] = 5;
    designs.push_back({"port, Chang, U pile", 0, d});
  }
  // The transfer matrix with linear springs (the toe given), steel pipe
  // sheet piles with the loads of the secondary stress given, the ground
  // of arbitrary shape, the seismic coefficient given.
  {
    DesignData d = fixtures::port_model();
    WaveLevels(d);
    d.CompletedStateConditions.SeismicInputRule = 0;
    d.SheetPileConditions.PileType = 3;
    d.SheetPileConditions.SecondaryStressCheck = 1;
    d.SheetPileConditions.SecondaryLoadMode = 1;
    d.SheetPileConditions.SecondaryLoad = {5, 6, 0};
    designs.push_back({"port, transfer matrix, pipe piles, arbitrary ground", 0, d});
  }
  // The transfer matrix with non-linear springs (the pitch), sections
  // chosen with a user section (its retention), the earth pressures given
  // by tables: the land side's characteristic values, the sea side's
  // design values.
  {
    DesignData d = fixtures::port_model();
    WaveLevels(d);
    d.DesignConditions.EmbedmentMethod = 3;
    d.CompletedStateConditions.EarthPressureByInput = 1;
    d.ArbitraryPressureView = {0, 1, 0};
    d.LandArbitraryPressure[1][0] = d.LandArbitraryPressure[0][0];
    d.SeaArbitraryPressure[0][1] = d.SeaArbitraryPressure[1][1];
    d.SelectedUserSteelPiles = {};
    d.SelectedUserSteelPiles.Id[0] = 1;
    d.SelectedUserSteelPiles.Count = 1;
    designs.push_back({"port, non-linear transfer matrix, user section, pressures by tables", 0, d});
  }
  // The standard curves: steel pipe sheet piles with the secondary stress
  // worked out (its kh); ground constants given, from the average N, from
  // its increase, liquefied ones too.
  {
    DesignData d = fixtures::port_model();
    WaveLevels(d);
    d.DesignConditions.EmbedmentMethod = 2;
    d.SheetPileConditions.PileType = 3;
    d.SheetPileConditions.SecondaryStressCheck = 1;
    d.SheetPileConditions.SecondaryLoadMode = 0;
    d.SheetPileConditions.SecondaryStressKh = 5000;
    GroundConstants(d, 0, 1);
    designs.push_back({"port, C-type ground, constants given at sea, from N on land", 0, d});
    GroundConstants(d, 1, 0);
    designs.push_back({"port, C-type ground, constants from N at sea, given on land", 0, d});
    d.DesignConditions.EmbedmentMethod = 4;
    GroundConstants(d, 2, 2);
    designs.push_back({"port, S-type ground, constants from the increase of N", 0, d});
  }
  // River mode: the S-type ground, the Hiroi formula, PC sheet piles
  // chosen, the earth pressures given by tables: the land side's design
  // values, the sea side's characteristic values.
  {
    DesignData d = fixtures::river_model();
    WaveLevels(d);
    d.ArbitraryPressureView = {1, 0, 0};
    d.UseCharacteristicForVariable = {0, 0, 0};
    d.CompletedStateConditions.CheckVariable = 1;  // the tables of the variable situation
    GroundConstants(d, 2, 2);
    designs.push_back({"river, S-type ground, Hiroi, PC sections, pressures by tables", 1, d});
  }
  return designs;
}

TEST(BoundsOfTheRun, EveryBoxAndCellTakesWhatTheRunTakesForItsField) {
  Catalogues catalogues;
  const Integer mode = Module1::CalMode;
  Walk walk;
  for (const Design& d : Designs()) WalkDesign(d, walk);
  Module1::CalMode = mode;

  // Every declared field a number is typed for is filled by some box or
  // cell (the cells of either side, of any tide level), or named with the
  // reason it is not.
  std::set<std::string> said;
  for (const englib::InputField& f : englib::input_fields()) {
    if (!f.value || f.text) continue;
    const englib::FieldDomain& d = englib::field_domain(f);
    if (d.kind == englib::FieldDomain::Kind::kCodes || d.kind == englib::FieldDomain::Kind::kDigits) continue;
    if (f.whole && d.kind != englib::FieldDomain::Kind::kRange) continue;
    const auto tags = englib::field_tags(f);
    if (FactorRecord(std::string(tags.front()))) continue;
    const std::string key = std::string(tags.front()) + " " + std::to_string(f.slot);
    const bool typed = walk.typed_places.count(key), named = kNotTyped.count(key);
    if (!typed && !named && said.insert(key).second)
      ADD_FAILURE() << "no box or cell fills " << key << " (" << f.caption << ")";
    if (typed && named) ADD_FAILURE() << key << " is named as filled by no box, yet one fills it";
  }
  for (const auto& [key, why] : kNamedBounds)
    EXPECT_TRUE(walk.named_used.count(key)) << key << " is named, yet no box holds a bound of its own there";
  // Every box and number column fills a field in some design, or is named
  // with the reason it does not.
  for (const std::string& key : walk.walked) {
    const bool typed = walk.typed.count(key), named = kNeverTyped.count(key);
    EXPECT_TRUE(typed || named) << key << " fills no field of the calculation input in any design";
    EXPECT_FALSE(typed && named) << key << " is named as filling no field, yet it fills one";
  }
}

// A wall that exists is taken box by box on any datum: the shipped template
// in either mode, the completed state alone and with the construction stage
// examining H.W.L. (a wave of 2 m, 8 s, hb -8), as it ships and moved 40 m
// and 300 m up (an inland river on T.P. levels). Every box and cell on
// show, its own text typed again, is taken, and every screen stores.
TEST(BoundsOfTheRun, TheTemplateOnAnyDatumIsTakenBoxByBox) {
  Catalogues catalogues;
  const Integer mode = Module1::CalMode;
  ProjectImage image;
  const ProjectReadResult read =
      Form1::ReadProjectImage(std::filesystem::path(VKS_SOURCE_DIR) / "shipped" / "新規.qm3", image);
  ASSERT_TRUE(read) << read.message;
  for (const Integer river : {0, 1})
    for (const bool construction : {false, true})
      for (const double up : {0.0, 40.0, 300.0}) {
        SCOPED_TRACE(cformat("%s, %s, %.0f m up", river ? "river" : "port",
                             construction ? "both stages" : "completed state", up));
        DesignData d = image.Design;
        d.DesignConditions.CheckCompleted = 1;
        d.DesignConditions.CheckConstruction = construction ? 1 : 0;
        if (construction) {
          auto& cs = d.ConstructionStageConditions;
          cs.CheckTide[1] = 1;
          cs.HbInput = 1;
          cs.Hb = {-8, -8, -8, -8, 0};
          d.GodaWaves[1].H13 = 2.0;
          d.GodaWaves[1].Hmax = 3.6;
          d.GodaWaves[1].Period = 8.0;
        }
        Module1::CalMode = 0;
        AllScreens s;
        s.Load(d);
        if (river) {
          // As the main window's switch to river mode: the screens set
          // what only port mode offers to the river's choices.
          s.basic.ApplyCalMode(1, true);
          s.completed.ApplyCalMode(1, true);
          s.pile.ApplyCalMode(1, true);
          s.ground.ApplyCalMode(1);
          Module1::CalMode = 1;
        }
        ASSERT_TRUE(s.Store()) << (s.boxes.shown.empty() ? "" : s.boxes.shown.back());
        // The stores counted the rows the move takes; the water moves too.
        DesignData moved = Module1::Design;
        app::LowerElevations(moved, -up);
        for (double& tide : moved.HeightConditions.TideLevel) tide += up;
        s.Load(moved);
        for (const Item& it : ItemsOf(s).items) {
          if (!Typable(it, s)) continue;
          const std::string text = TextOf(it);
          EXPECT_TRUE(TypeInto(it, text)) << it.name << " refuses its own " << text << ": "
                                          << (s.boxes.shown.empty() ? "" : s.boxes.shown.back());
        }
        EXPECT_TRUE(s.Store()) << (s.boxes.shown.empty() ? "" : s.boxes.shown.back());
        EXPECT_TRUE(s.boxes.shown.empty()) << s.boxes.shown.front();
        EXPECT_DOUBLE_EQ(Module1::Design.HeightConditions.LastLayerBottom,
                         image.Design.HeightConditions.LastLayerBottom + up);
      }
  Module1::CalMode = mode;
}

}  // namespace
