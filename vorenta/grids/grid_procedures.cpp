#include "grids/grid_procedures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/calc_input_writer.h"
#include "platform/qt/runtime.h"

namespace vorenta::grids {

const GridLayoutEntry& LayoutEntry(std::string_view key) {
  for (const auto& e : kGridLayouts)
    if (e.key == key) return e;
  throw std::invalid_argument("no grid layout with the key " + std::string(key));
}

CodeList::CodeList(std::initializer_list<std::pair<Integer, std::string>> entries) : entries_(entries) {}

std::string CodeList::Joined() const {
  std::string out;
  for (const auto& [code, text] : entries_) {
    if (!out.empty()) out += '|';
    out += text;
  }
  return out;
}

std::string CodeList::TextOf(Integer code) const {
  for (const auto& [c, text] : entries_)
    if (c == code) return text;
  return {};
}

std::optional<Integer> CodeList::CodeOf(std::string_view text) const {
  for (const auto& [code, t] : entries_)
    if (t == text) return code;
  return std::nullopt;
}

void BeginSetup(Grid& grid, const GridLayout& layout, std::optional<int> data_rows) {
  const GridLayoutEntry& entry = LayoutEntry(layout.key);
  const int cols = static_cast<int>(layout.columns.size());
  if (cols < entry.min_cols || cols > entry.max_cols)
    throw std::invalid_argument("grid layout " + layout.key + " with " + std::to_string(cols) + " columns");
  const int rows = data_rows.value_or(entry.data_rows);

  grid.SetRedraw(false);
  grid.Clear();
  grid.SetRows(rows + 1);
  grid.SetCols(cols);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetRowHeight(0, layout.header_height);
  for (int c = 0; c < cols; ++c) grid.SetColWidth(c, layout.columns[c].width);
  for (int c = 0; c < cols; ++c) grid.SetCellText(0, c, layout.columns[c].header);
  for (int c = 1; c < cols; ++c)
    if (!layout.columns[c].mask.empty()) {
      grid.SetColFormat(c, layout.columns[c].mask);
      grid.SetColRange(c, FieldRange(layout.columns[c].mask));
    }
  for (int c = 1; c < cols; ++c)
    if (layout.columns[c].max_length > 0) grid.SetColMaxLength(c, layout.columns[c].max_length);
  grid.SetGridStyle(4);
  grid.SetColAlign(0, 4);
  for (int c = 1; c < cols; ++c)
    if (layout.columns[c].list) grid.SetColAlign(c, 4);
  if (layout.running_number && !layout.flag_after_locks) grid.SetColFlag(true, 0);
  for (int c = 1; c < cols; ++c)
    if (const CodeList* list = layout.columns[c].list) {
      grid.SetColEditKind(c, 1);
      grid.SetColList(c, list->Joined());
    }
  for (const auto& rule : layout.lock_rules) grid.AddLockRule(rule.locked_col, rule.col, rule.text);
  if (layout.running_number && layout.flag_after_locks) grid.SetColFlag(true, 0);
  grid.SetGridKey(layout.key);
}

void EndSetup(Grid& grid) { grid.SetRedraw(true); }

std::string NumberCell(double value, std::string_view mask) { return platform::qt::format_mask(value, mask); }

platform::qt::NumberRange FieldRange(std::string_view mask) {
  return platform::qt::MaskedRange(mask, kRealFieldDigits);
}

platform::qt::NumberRange WholeFieldRange() { return {0, -32768, 32767, true}; }

void WriteRow(Grid& grid, int i, std::string_view first, const std::vector<std::string>& cells) {
  std::string text(first);
  for (const auto& cell : cells) {
    text += '\t';
    text += cell;
  }
  grid.SetRowText(grid.FixedRows() + i, text);
}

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
  return std::isfinite(value) ? value : 0.0;
}

double DataRow::Number(int col) const { return NumberOfText(grid_.CellText(row_, col)); }

void DataRow::Code(int col, const CodeList& list, Integer& code) const {
  if (auto c = list.CodeOf(grid_.CellText(row_, col))) code = *c;
}

Integer RowsToRead(const Grid& grid) {
  return static_cast<Integer>(std::max(0, grid.LastDataRow() - grid.FixedRows() + 1));
}

int ReadRows(Grid& grid, int range, int count, const std::function<void(int)>& clear,
             const std::function<bool(const DataRow&)>& keep,
             const std::function<void(const DataRow&, int)>& take) {
  grid.EndEdit();
  // A grid with fewer rows than the range (never after its own set-up) is
  // read as far as it goes.
  const int rows = grid.Rows() - grid.FixedRows();
  int kept = 0;
  for (int j = 0; j < range; ++j) {
    if (clear) clear(j);
    if ((count >= 0 && j >= count) || j >= rows) continue;
    DataRow row(grid, j);
    if (keep && !keep(row)) continue;
    take(row, kept);
    ++kept;
  }
  return kept;
}

}  // namespace vorenta::grids
