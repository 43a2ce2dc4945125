/*
 * Builds grids from a layout, fills them from records, and reads and checks the rows a user typed.
 * The layout drives every stage: its masks and domains give the number ranges, its lists the
 * choices, and its lock rules decide which cells count as typed values. Set-up runs from
 * BeginSetup through filling to EndSetup, with redrawing off in between. On the way back,
 * FirstRowFault looks for a row to refuse and RefuseRow reports it, while ReadRows packs the
 * accepted rows into the records. Row arguments named i count data rows, so the fixed heading rows
 * are added before a cell is touched.
 */
#include "grids/grid_procedures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QTableView>

#include "data/calc_input_writer.h"
#include "data/numeric_helpers.h"
#include "designrules/input_limits.h"
#include "designrules/soil_limits.h"
#include "platform/numeric.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"

namespace vorenta::grids {

// An unknown key throws, so a layout cannot be set up without a table entry giving its column
// limits and default row count.
const GridLayoutEntry& LayoutEntry(std::string_view key) {
  for (const auto& e : kGridLayouts)
    if (e.key == key) return e;
  throw std::invalid_argument("no grid layout with the key " + std::string(key));
}

CodeList::CodeList(std::initializer_list<std::pair<Integer, std::string>> entries) : entries_(entries) {}

// Only the texts are joined, in the order of the entries; the codes stay here, and CodeOf finds
// them again from the chosen text.
std::string CodeList::Joined() const {
  std::string out;
  for (const auto& [code, text] : entries_) {
    if (!out.empty()) out += '|';
    out += text;
  }
  return out;
}

// A code that is not in the list gives an empty text, so its cell shows as blank rather than
// stopping the fill.
std::string CodeList::TextOf(Integer code) const {
  for (const auto& [c, text] : entries_)
    if (c == code) return text;
  return {};
}

// The match is exact, blanks included, and of two entries with the same text the first one gives
// the code.
std::optional<Integer> CodeList::CodeOf(std::string_view text) const {
  for (const auto& [code, t] : entries_)
    if (t == text) return code;
  return std::nullopt;
}

// The column count is checked before the grid is touched, so a layout that does not fit throws
// with the old grid still in place and redrawing still on. After a normal return redrawing is off
// until EndSetup.
void BeginSetup(Grid& grid, const GridLayout& layout, std::optional<int> data_rows) {
  const GridLayoutEntry& entry = LayoutEntry(layout.key);
  const int cols = static_cast<int>(layout.columns.size());
  if (cols < entry.min_cols || cols > entry.max_cols)
    throw std::invalid_argument("grid layout " + layout.key + " with " + std::to_string(cols) + " columns");
  const int rows = data_rows.value_or(entry.data_rows);

  grid.SetRedraw(false);
  grid.Clear();
  // One row more than the data rows, for the heading: 15 data rows make 16 grid rows, with data
  // row 0 at grid row 1.
  grid.SetRows(rows + 1);
  grid.SetCols(cols);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetRowHeight(0, layout.header_height);
  for (int c = 0; c < cols; ++c) grid.SetColWidth(c, layout.columns[c].width);
  for (int c = 0; c < cols; ++c) grid.SetCellText(0, c, layout.columns[c].header);
  for (int c = 1; c < cols; ++c)
    if (!layout.columns[c].mask.empty()) {
      // The same mask sets how a number is shown and how many decimals its range allows, so
      // display and entry agree.
      grid.SetColFormat(c, layout.columns[c].mask);
      grid.SetColRange(c, ColumnRange(layout.columns[c].mask, layout.columns[c].domain));
    }
  // A length given by the layout wins over the general one for number cells; a column with neither
  // a length nor a mask gets no limit here.
  for (int c = 1; c < cols; ++c)
    if (layout.columns[c].max_length > 0) grid.SetColMaxLength(c, layout.columns[c].max_length);
    else if (!layout.columns[c].mask.empty()) grid.SetColMaxLength(c, kNumberCellChars);
  grid.SetGridStyle(4);
  grid.SetColAlign(0, 4);
  for (int c = 1; c < cols; ++c)
    if (layout.columns[c].list) grid.SetColAlign(c, 4);
  // The flag on the running-number column is set at one of two places, here or after the lock
  // rules, as the layout asks; the two conditions exclude each other.
  if (layout.running_number && !layout.flag_after_locks) grid.SetColFlag(true, 0);
  for (int c = 1; c < cols; ++c)
    if (const CodeList* list = layout.columns[c].list) {
      grid.SetColEditKind(c, 1);
      grid.SetColList(c, list->Joined());
    }
  // The grid gets the same rules that LockedInRow reads from the layout, so the layout passed to
  // the later row checks must be the one used here.
  for (const auto& rule : layout.lock_rules) grid.AddLockRule(rule.locked_col, rule.col, rule.text);
  if (layout.running_number && layout.flag_after_locks) grid.SetColFlag(true, 0);
  grid.SetGridKey(layout.key);
}

void EndSetup(Grid& grid) { grid.SetRedraw(true); }

std::string NumberCell(double value, std::string_view mask) { return platform::qt::format_mask(value, mask); }

platform::qt::NumberRange FieldRange(std::string_view mask) {
  platform::qt::NumberRange r = platform::qt::MaskedRange(mask, kRealFieldDigits);
  // The range carries its own rounding, so a typed number is rounded as RoundToMask does it. The
  // rounding mode is read when the function runs, not when the column is set up.
  r.round = [](double value, int decimals) { return RoundToMask(value, decimals); };
  return r;
}

double RoundToMask(double value, int decimals) {
  try {
    return basMarume::RoundDecimal(value, decimals, basMarume::RoundingMode);
  } catch (const NumericError&) {
    // A number that cannot be rounded goes back unchanged, so callers need no handling for this
    // numeric error.
    return value;
  }
}

double RoundToMask(double value, std::string_view mask) {
  int decimals = 0;
  if (const std::size_t point = mask.find('.'); point != std::string_view::npos)
    for (char c : mask.substr(point + 1))
      if (c == '0') ++decimals;
  return RoundToMask(value, decimals);
}

namespace {

// What the 0 (or 0 and below) of a column stands for, as the refusal of a
// typed number that rounds into it says it.
std::string ZeroMeaning(Domain domain) {
  // Only domains where zero has a wording of its own return a text; the others return an empty
  // one.
  switch (domain) {
    case Domain::EmbedmentNumerator: return "既定の 3.0";
    case Domain::YieldStress: return "指定した材質の降伏応力度";
    case Domain::YoungsModulus:
    case Domain::SteelYoungsModulus:
    case Domain::ConcreteYoungsModulus: return "指定した矢板のヤング係数";
    case Domain::LengthRoundingUnit: return "丸めなし";
    case Domain::LoadingWidth: return "未入力";
    case Domain::RoadBridgeAlpha: return "既定の α";
    default: return {};
  }
}

}  // namespace

// No decimals, and the limits of a 16-bit whole number.
platform::qt::NumberRange WholeFieldRange() { return {0, -32768, 32767, true}; }

// Starts from the range the mask allows and lets the domain replace its bounds. A bound that a
// case does not set stays as the mask gave it.
platform::qt::NumberRange ColumnRange(std::string_view mask, Domain domain) {
  platform::qt::NumberRange r = FieldRange(mask);
  // The least step the column shows ("0.001"), as the number its text
  // reads as.
  const std::string zeros(static_cast<std::size_t>(r.decimals), '0');
  // With 3 decimals the text is "0." plus "00" plus "1", so the step is 0.001; with 1 decimal it
  // is 0.1. Without decimals the step is 1, and the test also keeps substr(1) from throwing on an
  // empty string.
  const double step = r.decimals > 0 ? platform::qt::Val("0." + zeros.substr(1) + "1") : 1.0;
  switch (domain) {
    case Domain::Any: break;
    case Domain::NotNegative: r.lowest = 0.0; break;
    // The lowest positive number the column can show stands for "above zero": 0.01 in a column
    // with two decimals.
    case Domain::Positive: r.lowest = step; break;
    case Domain::UnitWeight:
      r.lowest = step;
      r.highest = designrules::kMaxUnitWeight;
      break;
    case Domain::FrictionAngle:
      r.lowest = 0.0;
      r.highest = designrules::kMaxFrictionAngle;
      break;
    case Domain::RightAngle:
      r.lowest = 0.0;
      r.highest = 90.0;
      break;
    case Domain::GodaLambda1:
      r.lowest = designrules::kMinGodaLambda1;
      r.highest = designrules::kMaxGodaLambda1;
      break;
    case Domain::GodaLambda2:
      r.lowest = designrules::kMinGodaLambda2;
      r.highest = designrules::kMaxGodaLambda2;
      break;
    case Domain::RetentionPercent:
      r.lowest = step;
      r.highest = designrules::kMaxRetentionPercent;
      break;
    case Domain::EmbedmentNumerator:
      r.lowest = designrules::kMinEmbedmentNumerator;
      r.highest = designrules::kMaxEmbedmentNumerator;
      // Zero and anything below it are accepted besides the range itself, as a request for the
      // default that ZeroMeaning names. The bounds therefore limit only values above zero.
      r.zero_or_less_too = true;
      break;
    case Domain::YieldStress:
      r.lowest = designrules::kMinYieldStress;
      r.highest = designrules::kMaxYieldStress;
      r.zero_or_less_too = true;
      break;
    case Domain::YoungsModulus:
      r.lowest = designrules::kMinYoungsModulus;
      r.highest = designrules::kMaxYoungsModulus;
      r.zero_or_less_too = true;
      break;
    case Domain::SteelYoungsModulus:
      r.lowest = designrules::kMinSteelYoungsModulus;
      r.highest = designrules::kMaxSteelYoungsModulus;
      r.zero_or_less_too = true;
      break;
    case Domain::ConcreteYoungsModulus:
      r.lowest = designrules::kMinConcreteYoungsModulus;
      r.highest = designrules::kMaxConcreteYoungsModulus;
      r.zero_or_less_too = true;
      break;
    case Domain::PartialFactor:
      r.lowest = designrules::kMinPartialFactor;
      r.highest = designrules::kMaxPartialFactor;
      break;
    case Domain::SubgradeCoefficient:
      r.lowest = 0.0;
      // The smaller bound wins, so the rule's maximum cannot widen the column beyond what its mask
      // can hold.
      r.highest = std::min(r.highest, designrules::kMaxSubgradeCoefficient);
      break;
    case Domain::LengthRoundingUnit:
      r.lowest = designrules::kMinLengthRoundingUnit;
      r.highest = designrules::kMaxLengthRoundingUnit;
      // Here only zero itself is accepted outside the bounds; a negative unit is still refused.
      r.zero_too = true;  // no rounding
      break;
    case Domain::Surcharge:
      r.lowest = 0.0;
      r.highest = designrules::kMaxSurcharge;
      break;
    case Domain::OtherForce:
      r.lowest = step;
      r.highest = designrules::kMaxOtherForce;
      break;
    case Domain::AllowableDisplacement:
      r.lowest = 0.0;
      r.highest = designrules::kMaxAllowableDisplacement;
      break;
    case Domain::CorrosionRate:
      r.lowest = 0.0;
      r.highest = designrules::kMaxCorrosionRate;
      break;
    case Domain::ServiceLife:
      r.lowest = 0.0;
      r.highest = designrules::kMaxServiceLife;
      break;
    case Domain::CorrosionAllowance:
      r.lowest = 0.0;
      r.highest = designrules::kMaxCorrosionAllowance;
      break;
    case Domain::SeismicFactor:
      r.lowest = designrules::kMinSeismicFactor;
      r.highest = designrules::kMaxSeismicFactor;
      break;
    case Domain::LoadingWidth:
      r.lowest = designrules::kMinLoadingWidth;
      r.highest = designrules::kMaxLoadingWidth;
      r.zero_too = true;  // not given: the run refuses it where its method takes it
      break;
    case Domain::RoadBridgeAlpha:
      r.lowest = designrules::kMinRoadBridgeAlpha;
      r.highest = designrules::kMaxRoadBridgeAlpha;
      r.zero_too = true;  // the method's own
      break;
    case Domain::WaterUnitWeight:
      r.lowest = designrules::kMinWaterUnitWeight;
      r.highest = designrules::kMaxWaterUnitWeight;
      r.zero_too = true;  // none given: the calculators ask whether to go on without water
      break;
    case Domain::WallFriction:
      r.lowest = -designrules::kMaxFrictionAngle;
      r.highest = designrules::kMaxFrictionAngle;
      break;
    case Domain::UprightAngle:
      // The limit angle itself is excluded on both sides: in a column with two decimals the
      // outermost accepted angles lie 0.01 inside it.
      r.lowest = -designrules::kUprightAngle + step;
      r.highest = designrules::kUprightAngle - step;
      break;
    case Domain::CollapseAngle:
      r.lowest = 0.0;
      r.highest = designrules::kUprightAngle - step;
      break;
    case Domain::ConsolidationCoefficient:
      r.lowest = 0.0;
      r.highest = designrules::kMaxConsolidationCoefficient;
      break;
    case Domain::SeismicCoefficient:
      r.lowest = 0.0;
      // The constant is a bound that must not be reached, so the highest accepted value is one
      // step below it.
      r.highest = designrules::kSeismicCoefficientBelow - step;
      break;
    case Domain::LiquefiedK:
      r.lowest = 0.0;
      r.highest = designrules::kMaxLiquefiedK;
      break;
    case Domain::NValue:
      r.lowest = 0.0;
      r.highest = designrules::kMaxNValue;
      break;
    case Domain::Cohesion:
      r.lowest = 0.0;
      r.highest = designrules::kMaxCohesion;
      break;
    case Domain::CohesionIncrease:
      r.lowest = 0.0;
      r.highest = designrules::kMaxCohesionIncrease;
      break;
    case Domain::SlurryUnitWeight:
    case Domain::SlurryUnitWeightOrNone:
      r.lowest = designrules::kMinSlurryUnitWeight;
      r.highest = designrules::kMaxUnitWeight;
      // Both domains share the bounds and differ only in whether zero may be entered.
      r.zero_too = domain == Domain::SlurryUnitWeightOrNone;
      break;
    case Domain::WaveLength:
      r.lowest = 0.0;
      r.highest = designrules::kMaxWaveLength;
      // The limit is printed with the column's own decimals, so the message shows it in the form
      // the user types.
      r.above_highest = platform::cformat("%.*f", r.decimals, designrules::kMaxWaveLength) +
                        " より長くできません。これより長い波浪はありません。";
      break;
    case Domain::WaveHeight:
      r.lowest = designrules::kMinWaveHeight;
      r.zero_too = true;  // none: a level whose formula takes no such height
      break;
    case Domain::ProtectionRate:
      r.lowest = 0.0;
      r.highest = designrules::kMaxProtectionRate;
      break;
    case Domain::SignificantDigits:
      r.lowest = 0.0;
      r.highest = designrules::kMaxSignificantDigits;
      break;
    case Domain::JointEfficiency:
      r.lowest = designrules::kMinJointEfficiency;
      r.highest = designrules::kMaxJointEfficiency;
      break;
    case Domain::PileDivisionPitch:
      // Only the lower bound comes from the rules; the upper one remains that of the mask.
      r.lowest = designrules::kMinPileDivisionPitch;
      break;
    case Domain::HighestLevel:
      r.highest = std::min(r.highest, designrules::kHighestLevel);
      r.above_highest = platform::cformat("%.2f", designrules::kHighestLevel) +
                        " より高くできません。計算はこれより高い位置を扱いません。";
      break;
  }
  // A column of whole numbers takes the least whole number its bound holds
  // (alpha 0.5: 1), and says so.
  if (r.whole) r.lowest = std::ceil(r.lowest);
  // Set for every domain after the switch, so a new domain whose zero has a meaning needs an entry
  // in ZeroMeaning as well as a case above.
  r.zero_means = ZeroMeaning(domain);
  return r;
}

// The row is passed as one tab-separated text: first is for column 0 and cells[0] for column 1. A
// tab inside a cell would move the cells after it.
void WriteRow(Grid& grid, int i, std::string_view first, const std::vector<std::string>& cells) {
  std::string text(first);
  for (const auto& cell : cells) {
    text += '\t';
    text += cell;
  }
  grid.SetRowText(grid.FixedRows() + i, text);
}

// Records that are not shown leave no gap: if record 1 of 0 to 3 is hidden, records 0, 2 and 3
// fill rows 0 to 2 and are numbered 1 to 3. An empty shown function means that every record is
// shown. The grid must already have enough rows.
int FillRows(Grid& grid, int records, const std::function<bool(int)>& shown,
             const std::function<std::vector<std::string>(int)>& cells) {
  int filled = 0;
  for (int r = 0; r < records; ++r) {
    if (shown && !shown(r)) continue;
    WriteRow(grid, filled, std::to_string(filled + 1), cells(r));
    ++filled;
  }
  return filled;
}

std::string DataRow::Text(int col) const { return grid_.CellText(row_, col); }

double NumberOfText(std::string_view text) {
  const double value = platform::qt::Val(text);
  // An infinite or undefined result becomes 0, so the comparisons and records that use it get a
  // finite number.
  return std::isfinite(value) ? value : 0.0;
}

double DataRow::Number(int col) const { return NumberOfText(grid_.CellText(row_, col)); }

void DataRow::Code(int col, const CodeList& list, Integer& code) const {
  // A text that is not in the list leaves code as it was, so the caller must have given it a value
  // beforehand, for instance in the clear step of ReadRows.
  if (auto c = list.CodeOf(grid_.CellText(row_, col))) code = *c;
}

// LastDataRow is a grid row and belongs to the data, hence the added 1: last row 5 under one
// heading row gives 5 rows. The lower limit turns a grid without data into 0.
Integer RowsToRead(const Grid& grid) {
  return static_cast<Integer>(std::max(0, grid.LastDataRow() - grid.FixedRows() + 1));
}

// Packs accepted rows from record 0 and returns how many there are. With count 3 and row 1
// refused, grid rows 0 and 2 become records 0 and 1, and every other record in the range is left
// cleared.
int ReadRows(Grid& grid, int range, int count, const std::function<void(int)>& clear,
             const std::function<bool(const DataRow&)>& keep,
             const std::function<void(const DataRow&, int)>& take) {
  // Ends a running cell edit first, before any cell text is looked at.
  grid.EndEdit();
  // A grid with fewer rows than the range (never after its own set-up) is
  // read as far as it goes.
  const int rows = grid.Rows() - grid.FixedRows();
  int kept = 0;
  for (int j = 0; j < range; ++j) {
    // Clearing comes before the count test, so records past the last row read are emptied too.
    // Since kept is at most j, a record taken earlier is not cleared again.
    if (clear) clear(j);
    // A negative count sets no limit, while a count of 0 only clears. The loop goes on instead of
    // stopping so that the remaining records are still cleared.
    if ((count >= 0 && j >= count) || j >= rows) continue;
    DataRow row(grid, j);
    if (keep && !keep(row)) continue;
    take(row, kept);
    ++kept;
  }
  return kept;
}

// ---- rows the user makes and leaves ----

namespace {

// A typed 0 is not blank, so a row holding nothing but a zero still counts as used.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

bool LockedInRow(const Grid& grid, const GridLayout& layout, int row, int col) {
  // A cell is locked when another cell of the same row shows the text a rule names, so the answer
  // can change as the user picks another choice.
  for (const LockRule& rule : layout.lock_rules)
    if (rule.locked_col == col && rule.col < grid.Cols() && grid.CellText(row, rule.col) == rule.text) return true;
  return false;
}

// Whether a cell of the row can hold a value the user typed.
bool ValueCell(const Grid& grid, const GridLayout& layout, int row, int col) {
  // List cells are left out because ShowRowAsTyped fills them by itself; counting them would keep
  // a row in use after its last number was deleted.
  if (col >= static_cast<int>(layout.columns.size()) || layout.columns[col].list) return false;
  return grid.ColEditable(col) && !grid.ColFlag(col) && !LockedInRow(grid, layout, row, col);
}

}  // namespace

bool DataRow::Blank(int col) const { return grids::Blank(Text(col)); }

// An index outside the grid, negative ones included, gives false instead of reading a cell.
bool RowHoldsValues(const Grid& grid, const GridLayout& layout, int i) {
  const int row = grid.FixedRows() + i;
  if (row < grid.FixedRows() || row >= grid.Rows()) return false;
  for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
    if (ValueCell(grid, layout, row, col) && !Blank(grid.CellText(row, col))) return true;
  return false;
}

// Called after a cell was typed or chosen. A row in use gets its missing default choices, and a
// row without values is emptied; the result is true only in the second case.
bool ShowRowAsTyped(Grid& grid, const GridLayout& layout, int row, int col) {
  const int i = row - grid.FixedRows();
  if (i < 0 || row >= grid.Rows()) return false;
  const int cols = std::min(grid.Cols(), static_cast<int>(layout.columns.size()));
  // Picking from a list counts as starting a row, although the row may not hold a number yet;
  // otherwise the choice would be wiped at once.
  const bool chosen = col >= 0 && col < cols && layout.columns[col].list;
  if (chosen || RowHoldsValues(grid, layout, i)) {
    for (int c = grid.FixedCols(); c < cols; ++c) {
      const GridColumn& column = layout.columns[c];
      // Only blank list cells get their default, so a choice the user has made stays.
      if (column.list && column.made_with && Blank(grid.CellText(row, c)))
        grid.SetCellText(row, c, column.list->TextOf(*column.made_with));
    }
    return false;
  }
  // The row's last value is gone: so are its choices and whatever it showed.
  for (int c = 0; c < grid.Cols(); ++c)
    if (!grid.CellText(row, c).empty()) grid.SetCellText(row, c, "");
  return true;
}

void ShowRowsAsTyped(Grid& grid, const GridLayout& layout) {
  // The callback holds references, so both the grid and the layout must live as long as it can be
  // called; a layout local to a set-up function has to be static.
  grid.SetCellTyped([&grid, &layout](int row, int col) { ShowRowAsTyped(grid, layout, row, col); });
}

std::string Heading(const GridLayout& layout, int col) {
  if (col < 0 || col >= static_cast<int>(layout.columns.size())) return {};
  return platform::qt::FieldName({layout.columns[col].header});
}

// Gathers every blank cell among cols into one message but points at the first: with columns 1 and
// 2 both blank, the fault names both headings and carries column 1. No blank cell gives no fault.
std::optional<RowFault> BlankCellsFault(const Grid& grid, const GridLayout& layout, int i,
                                        std::initializer_list<int> cols) {
  const DataRow row(grid, i);
  std::optional<RowFault> fault;
  std::string names;
  for (int col : cols) {
    if (col >= grid.Cols() || !row.Blank(col)) continue;
    // The message stays empty until the loop has collected all names.
    if (!fault) fault = RowFault{i, col, {}};
    if (!names.empty()) names += "、";
    names += "「" + Heading(layout, col) + "」";
  }
  if (fault)
    fault->message = "に" + names +
                     "が入力されていません。入力するか、この行を使わないときは行の値をすべて消してください。";
  return fault;
}

std::string CitedCell(const GridLayout& layout, const DataRow& row, int col) {
  // Quotes the text as it stands in the cell, not the number read from it, so the user recognises
  // what was typed.
  return "「" + Heading(layout, col) + "」(" + row.Text(col) + ")";
}

RowFault NotAboveZeroFault(const GridLayout& layout, const DataRow& row, int i, int col) {
  return RowFault{i, col, "の" + CitedCell(layout, row, col) + "には0より大きい値を入力してください。"};
}

RowFault BelowLeastFault(const GridLayout& layout, const DataRow& row, int i, int col, double least) {
  const std::string& mask = layout.columns[static_cast<std::size_t>(col)].mask;
  // The least value is written with the column's mask, in the same form as the numbers in its
  // cells.
  return RowFault{i, col, "の" + CitedCell(layout, row, col) + "には" + NumberCell(least, mask) + "以上の値を入力してください。"};
}

// Rows without values are passed over, so empty rows between used ones are no fault. The fault
// function gets the data row index, which RefuseRow expects in the result.
std::optional<RowFault> FirstRowFault(Grid& grid, const GridLayout& layout,
                                      const std::function<std::optional<RowFault>(const DataRow&, int)>& fault) {
  // A value still being edited has to be finished first, or the check would judge the old text.
  grid.EndEdit();
  const int rows = grid.Rows() - grid.FixedRows();
  for (int i = 0; i < rows; ++i) {
    if (!RowHoldsValues(grid, layout, i)) continue;
    if (std::optional<RowFault> f = fault(DataRow(grid, i), i)) return f;
  }
  return std::nullopt;
}

// The fault messages begin with a Japanese particle because the name of the grid and row is put in
// front of them here; a new message must follow that form.
void RefuseRow(Grid& grid, const RowFault& fault) {
  // A row that column 0 names (a tide level) goes by that name, a numbered
  // one by its number.
  const int at = grid.FixedRows() + fault.row;
  const std::string first = at < grid.Rows() ? grid.CellText(at, 0) : std::string();
  // Any character besides digits and blanks makes it a name: "12" or an empty cell leads to the
  // row number, so data row 0 is reported as row 1.
  const bool named = first.find_first_not_of("0123456789 ") != std::string::npos;
  const std::string name =
      platform::qt::FieldName({grid.Caption(), named ? first : std::to_string(fault.row + 1) + "行目"});
  platform::qt::MsgBox("「" + name + "」" + fault.message, platform::qt::BoxButtons::Ok,
                       platform::qt::BoxIcon::Exclamation, platform::qt::kNotANumberCaption);
  const int row = grid.FixedRows() + fault.row;
  // The cell is selected only if it exists, since the fault may name a row or column the grid does
  // not have; the message is shown either way.
  if (row < grid.Rows() && fault.col >= 0 && fault.col < grid.Cols()) grid.SetCurrentCell(row, fault.col);
  // A grid that is not visible at the moment is not given the focus.
  if (grid.widget()->isVisible()) grid.view()->setFocus(Qt::OtherFocusReason);
}

}  // namespace vorenta::grids
