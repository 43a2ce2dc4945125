#include "grids/soil_layer_grid.h"

#include <QVariant>
#include <QVariantList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/numeric_helpers.h"
#include "designrules/soil_limits.h"
#include "designrules/subgrade.h"
#include "grids/run_scope.h"
#include "platform/numeric.h"
#include "platform/qt/runtime.h"

namespace vorenta::Form1 {
namespace {

using grids::CodeList;
using grids::DataRow;
using grids::GridColumn;
using grids::LockRule;

const CodeList kSoilTypeLand{{0, "砂質土"}, {1, "粘性土"}, {3, "固化材"}};
const CodeList kSoilTypeSea{{0, "砂質土"}, {1, "粘性土"}};
// Every soil type the read knows, ｃ－φ too, which no list offers.
const CodeList kSoilTypes{{0, "砂質土"}, {1, "粘性土"}, {2, "ｃ－φ"}, {3, "固化材"}};

const CodeList kKMethodsKh{{0, "直接入力"},      {1, "k=1500N"},   {2, "N→kh図(横山)"},
                           {7, "N→kh(相関式)"}, {4, "道示 N→k"}, {5, "道示 E0→k"},
                           {6, "N→kh図(福岡･宇都)"}};
const CodeList kKMethodsKc{{0, "直接入力"}, {3, "N→kc図"}};
// Every K method: a method the column set's list does not offer is still
// shown by its text and read back with its own code.
const CodeList kKMethods{{0, "直接入力"},  {1, "k=1500N"},   {2, "N→kh図(横山)"},      {3, "N→kc図"},
                         {4, "道示 N→k"}, {5, "道示 E0→k"}, {6, "N→kh図(福岡･宇都)"}, {7, "N→kh(相関式)"}};
constexpr Integer kDirectInput = 0;
constexpr Integer kE0Method = 5;
// The methods that derive the coefficient from an N value.
const char* const kNMethodTexts[] = {"k=1500N", "N→kh図(横山)", "道示 N→k", "N→kh図(福岡･宇都)", "N→kh(相関式)"};

const CodeList kLiquefies{{1, "する"}, {0, "しない"}};

constexpr double kSlurryReset = 20.0;
constexpr const char* kNValueNote =
    "N値が0.0の場合、土層中心の粘着力からＮ値を計算します。道路橋式の場合は、Ｃ→E0で計算します。";

// Columns of the layout: 9, 10, 11 the K-method values (11 only in column
// set 1), L the first liquefaction column.
struct DosouColumns {
  DosouSets sets;
  bool kh() const { return sets.column_set == 1; }
  bool k_columns() const { return sets.column_set != 3; }
  int L() const { return sets.column_set == 1 ? 12 : sets.column_set == 2 ? 11 : 8; }
  bool liquefaction() const { return sets.liquefaction_set >= 2; }
  bool liquefied_values() const { return sets.liquefaction_set == 3; }
};

void CheckSets(DosouSets s) {
  if (s.column_set < 1 || s.column_set > 3 || s.liquefaction_set < 1 || s.liquefaction_set > 3 ||
      (s.column_set == 3 && s.liquefaction_set == 3))
    throw std::invalid_argument("soil-layer grid without a layout for column set " + std::to_string(s.column_set) +
                                " and liquefaction set " + std::to_string(s.liquefaction_set));
}

grids::GridLayout DosouLayout(int side, DosouSets sets) {
  using grids::Domain;
  const DosouColumns c{sets};
  // What no soil has is refused where it is typed, as the calculation
  // refuses it: a unit weight of 0 or below or above the heaviest soil, a
  // friction angle beyond any soil, a cohesion, cohesion gradient or N
  // value below 0 or beyond any soil's, a negative coefficient or modulus, a
  // slurry lighter than water or heavier than any soil (the sea side's may
  // be 0: the run takes none there). The layers lie at or below the highest
  // level the calculation describes. A row shows the soil type, K method
  // and liquefaction it is stored with (砂質土, 直接入力, しない) from its
  // first value on.
  std::vector<GridColumn> cols{
      {"No", 500, "", nullptr},
      {"層上限の標高(m)", 900, "#0.00", nullptr, 0, Domain::HighestLevel},
      {"土質", 700, "", side == 0 ? &kSoilTypeLand : &kSoilTypeSea, 0, Domain::Any, 0},
      {"単位体積重量[湿潤](kN/m3)", 1200, "#0.000", nullptr, 0, Domain::UnitWeight},
      {"単位体積重量[飽和](kN/m3)", 1200, "#0.000", nullptr, 0, Domain::UnitWeight},
      {"内部摩擦角(度)", 800, "#0.0", nullptr, 0, Domain::FrictionAngle},
      {"粘着基準面での粘着力 C0(kN/m2)", 1200, "#0.000", nullptr, 0, Domain::Cohesion},
      {"粘着勾配　K", 1200, "#0.000", nullptr, 0, Domain::CohesionIncrease},
  };
  const std::string coefficient_header = c.kh() ? "地盤反力係数 kh(kN/m3)" : "横抵抗定数 kc(kN/m2.5)";
  auto method_values = [&] {
    cols.push_back({" N値  (回)", 500, "#0.0", nullptr, 0, Domain::NValue});
    // A coefficient kh given directly stops at the stiffest ground.
    cols.push_back({coefficient_header, 1300, "#0.0", nullptr, 0,
                    c.kh() ? Domain::SubgradeCoefficient : Domain::NotNegative});
    if (c.kh()) cols.push_back({"変形係数 E0(kN/m2)", 1300, "#0.0", nullptr, 0, Domain::NotNegative});
  };
  if (c.k_columns()) {
    cols.push_back({"K値計算方法", 1700, "", c.kh() ? &kKMethodsKh : &kKMethodsKc, 0, Domain::Any, kDirectInput});
    method_values();
  }
  if (c.liquefaction()) {
    cols.push_back({"液状化", 700, "", &kLiquefies, 0, Domain::Any, 0});
    cols.push_back({"   泥水比重   γs(kN/m3)", 1300, "###0.000", nullptr, 0,
                    side == 0 ? Domain::SlurryUnitWeight : Domain::SlurryUnitWeightOrNone});
  }
  if (c.liquefied_values()) method_values();

  const int L = c.L();
  std::vector<LockRule> locks{{5, 2, "粘性土"}, {6, 2, "砂質土"}, {7, 2, "砂質土"}, {6, 2, "固化材"}, {7, 2, "固化材"}};
  auto lock = [&](const std::string& text, std::initializer_list<int> plain, std::initializer_list<int> liquefied) {
    for (int col : plain) locks.push_back({col, 8, text});
    if (c.liquefied_values())
      for (int col : liquefied)
        if (col < static_cast<int>(cols.size())) locks.push_back({col, 8, text});
  };
  if (c.kh()) {
    lock("直接入力", {9, 11}, {L + 2, L + 4});
    lock("道示 E0→k", {9, 10}, {L + 2, L + 3});
    for (const char* text : kNMethodTexts) lock(text, {10, 11}, {L + 3, L + 4});
  } else if (c.k_columns()) {
    lock("直接入力", {9}, {L + 2});
    lock("N→kc図", {10}, {L + 3});
  }
  if (c.liquefaction())
    for (int col = L + 1; col < static_cast<int>(cols.size()); ++col) locks.push_back({col, L, "しない"});

  return {"Dosou", 800, std::move(cols), true, std::move(locks), true};
}

// The calculation takes each layer's submerged weight as the weight less
// the water's: the saturated weight in port mode, the wet weight in river
// mode (the only one the engineer types for it). That column is held to
// what gives a submerged weight above 0 (the run refuses no more, but
// nothing lighter than water is a soil under water) and at most the
// largest the run takes, with the water of either soil type.
void LimitSubmergedSource(grids::Grid& grid, const grids::GridLayout& layout) {
  const bool river = Module1::CalMode != 0;
  const double waters[] = {river ? Module1::BuoyancyRiver : Module1::BuoyancyPort,
                           river ? Module1::BuoyancyRiverClay : Module1::BuoyancyPortClay};
  const int col = river ? 3 : 4;
  platform::qt::NumberRange r = grids::ColumnRange(layout.columns[col].mask, grids::Domain::UnitWeight);
  const double step = std::pow(10.0, -r.decimals);
  r.lowest = std::max(r.lowest, platform::qt::Val(platform::qt::format_mask(std::max(waters[0], waters[1]) + step,
                                                                            layout.columns[col].mask)));
  r.highest = std::min(r.highest, designrules::kMaxSubmergedUnitWeight + std::min(waters[0], waters[1]));
  grid.SetColRange(col, r);
}

// What the grid keeps of its last set-up: the sets, the side (which soil
// texts it showed) and, per data row, the table index of the layer the row
// stands for (-1: none).
constexpr const char* kMemoryProperty = "vorenta.dosou";

struct DosouMemory {
  DosouSets sets;
  int side = 0;
  std::vector<int> rows;
};

void Remember(grids::Grid& grid, const DosouMemory& m) {
  QVariantList v{m.sets.column_set, m.sets.liquefaction_set, m.side};
  for (int r : m.rows) v.push_back(r);
  grid.widget()->setProperty(kMemoryProperty, v);
}

std::optional<DosouMemory> Recall(const grids::Grid& grid) {
  const QVariant v = grid.widget()->property(kMemoryProperty);
  if (!v.isValid()) return std::nullopt;
  const QVariantList list = v.toList();
  if (list.size() != 3 + kSoilLayerRows || grid.GridKey() != "Dosou") return std::nullopt;
  DosouMemory m{{list[0].toInt(), list[1].toInt()}, list[2].toInt(), {}};
  for (int i = 3; i < list.size(); ++i) m.rows.push_back(list[i].toInt());
  if (grid.Cols() != DosouColumnCount(m.sets)) return std::nullopt;
  return m;
}

bool KnownMethod(Integer m) { return m >= 0 && m <= 7; }

// The K-method value cells of a layer or its liquefaction record: N value,
// coefficient and (column set 1) E0, each only where its method uses it.
template <class Record>
void MethodCells(std::vector<std::string>& cells, Integer method, const Record& r, bool kh) {
  const bool known = KnownMethod(method);
  const bool e0 = method == kE0Method;
  cells.push_back(known && !e0 ? grids::NumberCell(r.NValueByMethod[method], "#0.0") : "");
  cells.push_back(known && !e0 ? grids::NumberCell(r.CoefficientByMethod[method], "#0.0") : "");
  if (kh) cells.push_back(e0 ? grids::NumberCell(r.DeformationModulus, "#0.0") : "");
}

// The value of the row's method from the columns n (N value), n + 1
// (coefficient) and n + 2 (E0, when the grid has it). Only the cell the
// method takes input in is read; its other values, and the values of the
// other methods, stay as the record holds them: the locked cells show them
// through a mask that would round them, and a method chosen again later
// finds its own values still there.
template <class Record>
void ReadMethodValues(const DataRow& row, int n, bool has_e0, Integer method, Record& r) {
  if (method == kDirectInput)
    r.CoefficientByMethod[method] = row.Number(n + 1);
  else if (method == kE0Method) {
    if (has_e0) r.DeformationModulus = row.Number(n + 2);
  } else
    r.NValueByMethod[method] = row.Number(n);
}

void ResetLayer(SoilLayer& s, LiquefactionLayer& q) {
  s = SoilLayer{};
  q = LiquefactionLayer{};
  q.SlurryUnitWeight = kSlurryReset;
}

// The soil text a side shows for a code: the sea list has no ｃ－φ and no
// 固化材, so those layers show as 粘性土.
std::string SoilText(int side, Integer code) {
  return side == 0 ? kSoilTypes.TextOf(code) : kSoilTypes.TextOf(code == 0 ? 0 : 1);
}

// The code of a list cell: the stored code while the cell still shows the
// text the set-up gave it, so that a code the list cannot show (ｃ－φ or
// 固化材 on the sea side, a code without a text) is not turned into
// another; else the code of the text, 0 for a text outside the table.
Integer ListCode(const DataRow& row, int col, const CodeList& table, const std::optional<std::string>& shown,
                 Integer stored) {
  const std::string text = row.Text(col);
  if (shown && text == *shown) return stored;
  return table.CodeOf(text).value_or(0);
}

constexpr double kLayerKey = 0.0001;  // wet unit weight of a layer

// ---- cells the soil type or the K method lock ----
//
// Such a cell takes no input, and the calculation never takes what it held
// as typed: it shows the value the calculation will use, where that follows
// from the row alone (the coefficient of k=1500N and of the N charts and
// formulas, E0 = 2800 N of 道示 N→k), and nothing where the calculation
// works the value out of more than the row (the coefficient of the road-bridge
// methods, anything from an N value it takes from the cohesion) or has no
// use for it (the N value of 直接入力 and 道示 E0→k, E0 of the other
// methods, the strengths the soil type leaves out, the liquefied values of
// a layer that does not liquefy). The values shown follow
// every change of the row's soil type, K method or N values. A cell that
// takes input again shows what it held when it was locked, or, for a cell
// locked from the start, the row's stored value for the method now chosen,
// as the next set-up would; the read never reads a locked cell.

// What the cells of the grid came from, and what the locked ones held.
struct LockedCells {
  grids::GridLayout layout;
  DosouSets sets;
  int side = 0;
  std::vector<int> rows;  // table index of the layer each data row showed, -1 none
  std::array<SoilLayer, 16> layers;
  std::array<LiquefactionLayer, 16> liquefaction;
  std::vector<LockRule> rules;             // the rules of the soil-type and K-method columns
  std::set<std::pair<int, int>> locked;    // (data row, column) now showing a worked-out value
  std::map<std::pair<int, int>, std::string> held;  // what such a cell held as an input
};

// The columns whose cells the soil type or the K method may lock.
std::vector<int> LockableColumns(const DosouColumns& c, int cols) {
  std::vector<int> out{5, 6, 7};
  if (c.k_columns()) {
    for (int col : {9, 10, 11}) out.push_back(col);
    if (c.liquefied_values())
      for (int col : {c.L() + 2, c.L() + 3, c.L() + 4}) out.push_back(col);
  }
  out.erase(std::remove_if(out.begin(), out.end(),
                           [&](int col) { return col >= cols || (!c.kh() && (col == 11 || col == c.L() + 4)); }),
            out.end());
  return out;
}

bool LockedNow(const LockedCells& m, const DataRow& row, int col) {
  for (const LockRule& r : m.rules)
    if (r.locked_col == col && row.Text(r.col) == r.text) return true;
  return false;
}

// The soil type of a row as the read takes it.
Integer SoilCode(const LockedCells& m, const DataRow& row, int i) {
  const int was = m.rows[i];
  if (was < 0) return kSoilTypes.CodeOf(row.Text(2)).value_or(0);
  const Integer stored = m.layers[was].SoilType;
  return ListCode(row, 2, kSoilTypes, SoilText(m.side, stored), stored);
}

// The value a locked cell shows.
std::string WorkedOutText(const LockedCells& m, const DataRow& row, int i, int col) {
  const DosouColumns c{m.sets};
  const int L = c.L();
  const Integer soil = SoilCode(m, row, i);
  if (col <= 7) {
    // A ｃ－φ layer of the sea side shows as 粘性土, whose friction angle
    // is locked; the calculation takes it all the same.
    const int was = m.rows[i];
    if (col == 5 && soil == 2 && was >= 0) return grids::NumberCell(m.layers[was].Strength[0], "#0.0");
    return "";
  }
  const std::optional<Integer> method = kKMethods.CodeOf(row.Text(8));
  if (!method) return "";
  const bool liquefied = c.liquefied_values() && col >= L + 2;
  const int n_col = liquefied ? L + 2 : 9;
  const int kind = col - n_col;  // 0 N value, 1 coefficient, 2 E0
  if (kind == 0) return "";
  // The liquefied values serve only a layer that liquefies.
  if (liquefied && row.Text(L) != "する") return "";
  // The calculation's own rules, by its method code and its rounding.
  const Integer code = Module2::SubgradeMethodCode(*method);
  const int rule = basMarume::RoundingMode;
  // An N value taken from the cohesion makes both the coefficient and E0
  // the calculation's own.
  if (designrules::n_from_cohesion_applies(soil, code, row.Number(9))) return "";
  const double n = row.Number(n_col);
  std::optional<double> value;
  if (kind == 1)
    value = designrules::coefficient_from_n(code, n, rule);
  else if (code == designrules::kRoadBridgeFromN)
    value = designrules::e0_from_n(n, rule);
  return value && std::isfinite(*value) ? grids::NumberCell(*value, "#0.0") : "";
}

// What a cell that takes input again shows when it held nothing before:
// the row's stored value for the soil type and method it shows now.
std::string StoredText(const LockedCells& m, const DataRow& row, int i, int col) {
  const int was = m.rows[i];
  if (was < 0) return "";
  const SoilLayer& s = m.layers[was];
  if (col <= 7) return grids::NumberCell(s.Strength[col - 5], col == 5 ? "#0.0" : "#0.000");
  const DosouColumns c{m.sets};
  const std::optional<Integer> method = kKMethods.CodeOf(row.Text(8));
  if (!method) return "";
  std::vector<std::string> cells;
  const bool liquefied = c.liquefied_values() && col >= c.L() + 2;
  if (liquefied)
    MethodCells(cells, *method, m.liquefaction[was], c.kh());
  else
    MethodCells(cells, *method, s, c.kh());
  const std::size_t at = static_cast<std::size_t>(col - (liquefied ? c.L() + 2 : 9));
  return at < cells.size() ? cells[at] : "";
}

// A row emptied whole holds nothing a cell could give back.
void ForgetRow(LockedCells& m, int i) {
  for (auto it = m.locked.begin(); it != m.locked.end();) it = it->first == i ? m.locked.erase(it) : std::next(it);
  for (auto it = m.held.begin(); it != m.held.end();) it = it->first.first == i ? m.held.erase(it) : std::next(it);
}

// Brings the lockable cells of data row i in line with its soil type and
// K method.
void ShowLockedCells(grids::Grid& grid, LockedCells& m, int i) {
  const DataRow row(grid, i);
  const int r = grid.FixedRows() + i;
  for (int col : LockableColumns(DosouColumns{m.sets}, grid.Cols())) {
    const std::pair<int, int> key{i, col};
    std::string text;
    if (LockedNow(m, row, col)) {
      if (m.locked.insert(key).second) m.held[key] = grid.CellText(r, col);
      text = WorkedOutText(m, row, i, col);
    } else if (m.locked.erase(key)) {
      auto h = m.held.find(key);
      text = h != m.held.end() ? h->second : StoredText(m, row, i, col);
      if (h != m.held.end()) m.held.erase(h);
    } else {
      continue;
    }
    if (grid.CellText(r, col) != text) grid.SetCellText(r, col, text);
  }
}

}  // namespace

DosouSets DosouSetsFor(int side, const DesignData& d) {
  const DesignConditionsGroup& dc = d.DesignConditions;
  const bool liquefaction = dc.CheckCompleted == 1 && d.CompletedStateConditions.ConsiderLiquefaction == 1;
  const bool studied = side == 0 ? dc.CheckConstruction != 0 : dc.CheckCompleted != 0;
  int column_set = 3;
  if (studied) {
    switch (dc.EmbedmentMethod) {
      case 0:
      case 1: column_set = 1; break;
      case 3: column_set = 2; break;
      default: column_set = 3; break;
    }
  }
  int liquefaction_set = 1;
  if (liquefaction) liquefaction_set = side == 0 || column_set == 3 ? 2 : 3;
  return {column_set, liquefaction_set};
}

int DosouColumnCount(DosouSets sets) {
  CheckSets(sets);
  const DosouColumns c{sets};
  int n = c.L();
  if (c.liquefaction()) n += 2;
  if (c.liquefied_values()) n += c.kh() ? 3 : 2;
  return n;
}

std::optional<DosouSets> DosouGridSets(const grids::Grid& grid) {
  if (auto m = Recall(grid)) return m->sets;
  return std::nullopt;
}

void SetupDosouGrid(Integer side, grids::Grid& grid, std::array<SoilLayer, 16>& layers,
                    std::array<LiquefactionLayer, 16>& liquefaction, int column_set, int extra_cols,
                    platform::qt::StatusPanel* hints) {
  const DosouSets sets{column_set, extra_cols};
  CheckSets(sets);
  const DosouColumns c{sets};
  const grids::GridLayout layout = DosouLayout(side, sets);
  grids::BeginSetup(grid, layout);
  LimitSubmergedSource(grid, layout);

  auto number = [&](int col, double v) { return grids::NumberCell(v, layout.columns[col].mask); };
  DosouMemory memory{sets, static_cast<int>(side), std::vector<int>(kSoilLayerRows, -1)};
  int filled = 0;
  grids::FillRows(
      grid, kSoilLayerRows, [&](int r) { return layers[r].UnitWeight[0] >= kLayerKey; },
      [&](int r) {
        const SoilLayer& s = layers[r];
        const LiquefactionLayer& q = liquefaction[r];
        memory.rows[filled++] = r;
        std::vector<std::string> cells{number(1, s.TopElevation), SoilText(side, s.SoilType),
                                       number(3, s.UnitWeight[0]), number(4, s.UnitWeight[1]),
                                       number(5, s.Strength[0]),   number(6, s.Strength[1]),
                                       number(7, s.Strength[2])};
        if (c.k_columns()) {
          cells.push_back(kKMethods.TextOf(s.KMethod));
          MethodCells(cells, s.KMethod, s, c.kh());
        }
        if (c.liquefaction()) {
          cells.push_back(kLiquefies.TextOf(q.Liquefies));
          cells.push_back(number(c.L() + 1, q.SlurryUnitWeight));
        }
        if (c.liquefied_values()) MethodCells(cells, s.KMethod, q, c.kh());
        return cells;
      });
  Remember(grid, memory);

  // The locked cells show what the calculation takes, from the start and
  // after every edit of their row. Cells locked by the set-up held no input.
  auto locked = std::make_shared<LockedCells>();
  locked->layout = layout;
  locked->sets = sets;
  locked->side = static_cast<int>(side);
  locked->rows = memory.rows;
  locked->layers = layers;
  locked->liquefaction = liquefaction;
  for (const LockRule& r : layout.lock_rules)
    if (r.col == 2 || r.col == 8) locked->rules.push_back(r);
  for (int i = 0; i < filled; ++i) {
    ShowLockedCells(grid, *locked, i);
    locked->held.clear();
  }
  grid.SetCellTyped([&grid, locked](int row, int col) {
    const int i = row - grid.FixedRows();
    if (i < 0 || i >= kSoilLayerRows) return;
    if (grids::ShowRowAsTyped(grid, locked->layout, row, col))
      ForgetRow(*locked, i);
    else
      ShowLockedCells(grid, *locked, i);
  });

  if (c.k_columns()) {
    grid.SetColNote(9, kNValueNote);
    grid.SetHintPanel(hints);
    grid.SetShowHints(true);
  }
  grids::EndSetup(grid);
}

void ReadDosouGrid(grids::Grid& grid, std::array<SoilLayer, 16>& layers,
                   std::array<LiquefactionLayer, 16>& liquefaction, Integer& count) {
  std::optional<DosouMemory> memory = Recall(grid);
  if (!memory) throw std::logic_error("the grid was not set up as a soil-layer grid");
  const DosouColumns c{memory->sets};
  const int L = c.L();
  const std::array<SoilLayer, 16> stored_layers = layers;
  const std::array<LiquefactionLayer, 16> stored_liquefaction = liquefaction;
  std::vector<int> kept_rows(kSoilLayerRows, -1);

  int j = 0;  // the row in hand: ReadRows calls `clear` with j before it looks at row j
  const int kept = grids::ReadRows(
      grid, kSoilLayerRows, std::max<int>(0, count), [&](int record) { j = record; },
      [](const DataRow& row) { return row.Number(3) >= kLayerKey; },
      [&](const DataRow& row, int k) {
        const int was = memory->rows[j];
        kept_rows[j] = k;
        SoilLayer& s = layers[k];
        LiquefactionLayer& q = liquefaction[k];
        // The row starts from the layer it showed, so that every field
        // without a column in this layout (the K method and its values
        // without the K columns, the liquefaction record without the
        // liquefaction columns) keeps its value; a row typed in new starts
        // from a cleared record.
        if (was >= 0) {
          s = stored_layers[was];
          q = stored_liquefaction[was];
        } else {
          ResetLayer(s, q);
        }
        auto shown = [&](std::string text) { return was >= 0 ? std::optional<std::string>(text) : std::nullopt; };
        s.TopElevation = row.Number(1);
        s.SoilType = ListCode(row, 2, kSoilTypes, shown(SoilText(memory->side, s.SoilType)), s.SoilType);
        s.UnitWeight[0] = row.Number(3);
        s.UnitWeight[1] = row.Number(4);
        // Only the strengths the soil text leaves open are read; a locked
        // one keeps its value, which the calculation input leaves out for
        // that soil type anyway.
        const std::string soil = row.Text(2);
        if (soil == "粘性土") {
          s.Strength[1] = row.Number(6);
          s.Strength[2] = row.Number(7);
        } else if (soil == "ｃ－φ") {
          s.Strength[0] = row.Number(5);
          s.Strength[1] = row.Number(6);
          s.Strength[2] = row.Number(7);
        } else {
          s.Strength[0] = row.Number(5);
        }
        if (c.k_columns()) {
          // A text outside the list means method 0 and reads no value.
          s.KMethod = ListCode(row, 8, kKMethods, shown(kKMethods.TextOf(s.KMethod)), s.KMethod);
          if (kKMethods.CodeOf(row.Text(8))) {
            ReadMethodValues(row, 9, c.kh(), s.KMethod, s);
            if (c.liquefied_values()) ReadMethodValues(row, L + 2, c.kh(), s.KMethod, q);
          }
        }
        if (c.liquefaction()) {
          q.Liquefies = ListCode(row, L, kLiquefies, shown(kLiquefies.TextOf(q.Liquefies)), q.Liquefies);
          q.SlurryUnitWeight = row.Number(L + 1);
        }
      });

  // The records after the last kept layer: one that a row showed is
  // cleared, since its layer was dropped or moved up; one the grid never
  // showed was never read and stays as it is.
  for (int i = kept; i < kSoilLayerRows; ++i)
    if (std::find(memory->rows.begin(), memory->rows.end(), i) != memory->rows.end())
      ResetLayer(layers[i], liquefaction[i]);

  count = static_cast<Integer>(kept);
  memory->rows = kept_rows;
  Remember(grid, *memory);
}

namespace {

// The soil type of data row i as the read takes it: the stored one while
// the row shows the text the set-up gave it.
Integer RowSoilType(const DosouMemory& m, const DataRow& row, int i) {
  const auto& layers = m.side == 0 ? Module1::Design.LandSoilLayers : Module1::Design.SeaSoilLayers;
  const int was = i < static_cast<int>(m.rows.size()) ? m.rows[i] : -1;
  const std::optional<std::string> shown =
      was >= 0 ? std::optional<std::string>(SoilText(m.side, layers[was].SoilType)) : std::nullopt;
  return ListCode(row, 2, kSoilTypes, shown, was >= 0 ? layers[was].SoilType : Integer{0});
}

// The bottom of each layer row of the grid: the top of the next layer row
// below it, the lower limit of the calculation range for the last.
std::vector<double> LayerBottoms(grids::Grid& grid) {
  const int rows = grid.Rows() - grid.FixedRows();
  std::vector<double> bottoms(static_cast<std::size_t>(std::max(rows, 0)),
                              Module1::Design.HeightConditions.LastLayerBottom);
  double below = Module1::Design.HeightConditions.LastLayerBottom;
  for (int i = rows - 1; i >= 0; --i) {
    bottoms[static_cast<std::size_t>(i)] = below;
    const DataRow row(grid, i);
    if (row.Number(3) >= kLayerKey) below = row.Number(1);
  }
  return bottoms;
}

// A layer whose top lies at or below the lower limit of the calculation
// range describes no ground: the last layer reaches down to that limit. The
// run takes the land layers in every study, the sea layers in the completed
// state.
std::optional<grids::RowFault> AtOrBelowTheLowerLimit(const grids::GridLayout& layout, const DosouMemory& m,
                                                       const DataRow& row, int i) {
  const DesignData& d = Module1::Design;
  if (m.side == 1 && d.DesignConditions.CheckCompleted == 0) return std::nullopt;
  const double limit = d.HeightConditions.LastLayerBottom;
  if (row.Number(1) > limit) return std::nullopt;
  return grids::RowFault{i, 1,
                         "の" + grids::CitedCell(layout, row, 1) + "が「" + run_scope::kLowerLimitName + "」(" +
                             platform::cformat("%.2f", limit) + ")と等しいか低く設定されています。" +
                             "最終土層の下限高は最後の土層の層上限より下にあります。"};
}

// The sea layers begin at or above the design seabed of each situation
// examined, where its passive side begins: a first sea layer below it
// leaves that side without ground.
std::optional<grids::RowFault> BelowADesignSeabed(const grids::GridLayout& layout, const DataRow& row, int i) {
  const DesignData& d = Module1::Design;
  for (int s = 0; s < 2; ++s) {
    const double seabed = d.HeightConditions.DesignSeabed[static_cast<std::size_t>(s)];
    if (!run_scope::SituationExamined(d, s) || !(row.Number(1) < seabed)) continue;
    return grids::RowFault{i, 1,
                           "の" + grids::CitedCell(layout, row, 1) + "が「" + run_scope::SeabedName(s) + "」(" +
                               platform::cformat("%.2f", seabed) + ")より低く設定されています。" +
                               "海側の土層は設計海底面から下を入力してください。"};
  }
  return std::nullopt;
}

// A layer whose wet weight lies below the submerged one the run works out
// (its saturated weight less the water's, in port mode): no soil weighs
// less wet than under water. The run compares them for every layer whose
// earth pressure it computes, the land side's and the sea side's in use.
std::optional<grids::RowFault> WetBelowSubmerged(const grids::GridLayout& layout, const DosouMemory& m,
                                                  const DataRow& row, int i, double bottom) {
  const DesignData& d = Module1::Design;
  if (Module1::CalMode != 0 || !run_scope::EarthPressureComputed(d)) return std::nullopt;
  if (m.side == 1 && !run_scope::SeaLayerInUse(d, bottom)) return std::nullopt;
  const double water =
      RowSoilType(m, row, i) == designrules::kCohesiveSoil ? Module1::BuoyancyPortClay : Module1::BuoyancyPort;
  const double wet = row.Number(3), saturated = row.Number(4);
  const double submerged = saturated - water;
  if (!(wet < submerged)) return std::nullopt;
  return grids::RowFault{i, 3,
                         "の" + grids::CitedCell(layout, row, 3) + "が水中単位体積重量(" +
                             platform::cformat("%.3f", submerged) + " = " + grids::CitedCell(layout, row, 4) +
                             " - 水 " + platform::cformat("%.3f", water) + ")より小さく設定されています。" +
                             "湿潤の単位体積重量が水中単位体積重量より小さい土はありません。"};
}

// A value the layer's coefficient comes from below what gives a coefficient
// that holds the pile, where the run works the layer's coefficient out of
// it (designrules/soil_limits.h): N (but where the run takes N from the
// cohesion), a coefficient given directly, E0; and, for a sea layer that
// liquefies where the run works the liquefaction out, its liquefied N,
// coefficient or E0.
std::optional<grids::RowFault> HoldsNothing(const grids::GridLayout& layout, const DosouMemory& m,
                                            const DataRow& row, int i) {
  const DosouColumns c{m.sets};
  if (!c.k_columns()) return std::nullopt;
  const std::optional<Integer> method = kKMethods.CodeOf(row.Text(8));
  if (!method) return std::nullopt;
  const int code = Module2::SubgradeMethodCode(*method);
  const bool e0_column = c.kh();
  const bool liquefies = c.liquefaction() && row.Text(c.L()) == "する";
  // The column of the value the method works the coefficient out of (from
  // `n`, the layer's N column or its liquefied one), and the least of it.
  auto source = [&](int n) -> std::optional<std::pair<int, double>> {
    if (code == designrules::kGivenCoefficient) return std::pair{n + 1, designrules::kMinSubgradeCoefficient};
    if (code == designrules::kRoadBridgeFromE0) {
      if (!e0_column) return std::nullopt;
      return std::pair{n + 2, designrules::kMinDeformationModulus};
    }
    if (designrules::n_from_cohesion_applies(RowSoilType(m, row, i), code, row.Number(9))) return std::nullopt;
    return std::pair{n, designrules::kMinNValue};
  };
  const std::string why = "計算はこの層の地盤反力係数をこの値から求めます。";
  if (run_scope::CoefficientWorkedOut(Module1::Design, m.side, liquefies))
    if (const auto s = source(9); s && !(row.Number(s->first) >= s->second)) {
      grids::RowFault f = grids::BelowLeastFault(layout, row, i, s->first, s->second);
      f.message += why;
      return f;
    }
  // The liquefied values of a sea layer that liquefies.
  if (m.side != 1 || !c.liquefied_values() || !liquefies || !run_scope::LiquefactionWorkedOut(Module1::Design))
    return std::nullopt;
  if (const auto s = source(c.L() + 2); s && !(row.Number(s->first) >= s->second)) {
    // The liquefied columns carry the headings of the others: the message
    // says which.
    grids::RowFault f = grids::BelowLeastFault(layout, row, i, s->first, s->second);
    f.message.insert(std::string("の").size(), "液状化時の");
    f.message += "計算は液状化時のこの層の地盤反力係数をこの値から求めます。";
    return f;
  }
  return std::nullopt;
}

}  // namespace

std::optional<grids::RowFault> DosouRowFault(grids::Grid& grid) {
  const std::optional<DosouMemory> memory = Recall(grid);
  if (!memory) throw std::logic_error("the grid was not set up as a soil-layer grid");
  const DosouColumns c{memory->sets};
  const grids::GridLayout layout = DosouLayout(memory->side, memory->sets);
  return grids::FirstRowFault(grid, layout, [&](const DataRow& row, int i) -> std::optional<grids::RowFault> {
    // A layer is where its top is and weighs what it weighs; a layer that
    // liquefies needs the slurry it turns into.
    const int L = c.L();
    const bool liquefies = c.liquefaction() && row.Text(L) == "する";
    const auto blank = liquefies ? grids::BlankCellsFault(grid, layout, i, {1, 3, L + 1})
                                 : grids::BlankCellsFault(grid, layout, i, {1, 3});
    if (blank) return blank;
    if (row.Number(3) < kLayerKey) return grids::NotAboveZeroFault(layout, row, i, 3);
    return std::nullopt;
  });
}

std::optional<grids::RowFault> DosouRunFault(grids::Grid& grid) {
  const std::optional<DosouMemory> memory = Recall(grid);
  if (!memory) throw std::logic_error("the grid was not set up as a soil-layer grid");
  const grids::GridLayout layout = DosouLayout(memory->side, memory->sets);
  grid.EndEdit();
  const std::vector<double> bottoms = LayerBottoms(grid);
  bool first = true;
  return grids::FirstRowFault(grid, layout, [&](const DataRow& row, int i) -> std::optional<grids::RowFault> {
    if (row.Number(3) < kLayerKey) return std::nullopt;  // no layer: DosouRowFault's
    const double bottom = bottoms[static_cast<std::size_t>(i)];
    if (first && memory->side == 1)
      if (auto f = BelowADesignSeabed(layout, row, i)) return f;
    first = false;
    if (auto f = AtOrBelowTheLowerLimit(layout, *memory, row, i)) return f;
    if (auto f = WetBelowSubmerged(layout, *memory, row, i, bottom)) return f;
    return HoldsNothing(layout, *memory, row, i);
  });
}

bool DosouRowsLiquefy(const grids::Grid& grid) {
  const std::optional<DosouMemory> memory = Recall(grid);
  if (!memory) return false;
  const DosouColumns c{memory->sets};
  if (!c.liquefaction()) return false;
  for (int i = 0; i < grid.Rows() - grid.FixedRows(); ++i) {
    const DataRow row(grid, i);
    if (row.Number(3) >= kLayerKey && row.Text(c.L()) == "する") return true;
  }
  return false;
}

bool DosouRowsTakeRoadBridge(const grids::Grid& grid) {
  const std::optional<DosouMemory> memory = Recall(grid);
  if (!memory || !DosouColumns{memory->sets}.k_columns()) return false;
  for (int i = 0; i < grid.Rows() - grid.FixedRows(); ++i) {
    const DataRow row(grid, i);
    if (row.Number(3) < kLayerKey) continue;
    const std::optional<Integer> method = kKMethods.CodeOf(row.Text(8));
    const int code = method ? Module2::SubgradeMethodCode(*method) : 0;
    if (code == designrules::kRoadBridgeFromN || code == designrules::kRoadBridgeFromE0) return true;
  }
  return false;
}

}  // namespace vorenta::Form1
