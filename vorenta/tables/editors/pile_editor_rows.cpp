#include "tables/editors/pile_editor_rows.h"

#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>

#include <QMainWindow>

#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "tables/table_text.h"

namespace pq = platform::qt;

namespace vorenta::editors {

bool CellNumber(std::string_view text, double& value) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    value = 0;
    return true;
  }
  if (!pq::is_number_text(text)) return false;
  const double v = pq::Val(text);
  if (!std::isfinite(v)) return false;
  value = v;
  return true;
}

std::string CellValueText(double value) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  if (r.ec != std::errc()) throw std::logic_error("a double that does not fit 64 characters");
  std::string text(buf, r.ptr);
  // to_chars writes "1e+20"; the cells read any exponent form.
  return text;
}

std::string RowName(std::string_view cell) {
  const auto first = cell.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return tables::CutToChars(cell.substr(first), kPileNameChars);
}

std::optional<int> RepeatedName(const std::vector<std::string>& names) {
  for (std::size_t j = 1; j < names.size(); ++j)
    for (std::size_t i = 0; i < j; ++i)
      if (names[i] == names[j]) return static_cast<int>(j);
  return std::nullopt;
}

template <class Row>
std::vector<Integer> NumberRows(const PileCatalog<Row>& catalog, const std::vector<std::string>& names) {
  std::set<int> taken;
  for (const Row& r : catalog.Rows())
    if (r.UserFlag == 1) taken.insert(std::abs(static_cast<int>(r.No)));
  std::vector<Integer> numbers;
  int next = 1;
  for (const std::string& name : names) {
    std::optional<Integer> kept;
    for (const Row& r : catalog.Rows())
      if (r.UserFlag == 1 && r.No > 0 && RowName(r.Name) == name) {
        kept = r.No;
        break;
      }
    if (kept) {
      numbers.push_back(*kept);
      continue;
    }
    while (taken.count(next)) ++next;
    if (next > 32767) throw std::length_error("no section number left");
    taken.insert(next);
    numbers.push_back(static_cast<Integer>(next));
  }
  return numbers;
}

template <class Row>
std::optional<PileCatalog<Row>> RebuiltCatalog(const PileCatalog<Row>& catalog, const std::vector<Row>& rows) {
  PileCatalog<Row> out;
  for (const Row& r : catalog.Rows())
    if (r.UserFlag == 0) out.Append(r);
  if (static_cast<int>(rows.size()) > out.Room()) return std::nullopt;
  for (Row r : rows) {
    r.UserFlag = 1;
    out.Append(std::move(r));
  }
  return out;
}

template std::vector<Integer> NumberRows(const SteelPileCatalog&, const std::vector<std::string>&);
template std::vector<Integer> NumberRows(const PcPileCatalog&, const std::vector<std::string>&);
template std::optional<SteelPileCatalog> RebuiltCatalog(const SteelPileCatalog&, const std::vector<SteelPileRow>&);
template std::optional<PcPileCatalog> RebuiltCatalog(const PcPileCatalog&, const std::vector<PcPileRow>&);

std::string TooManyRowsMessage(int room) {
  return "追加できる矢板は" + std::to_string(room < 0 ? 0 : room) +
         "件までです（既定の矢板と追加の矢板で101件）。行を減らしてください。";
}

std::string UnsavableNameMessage(int row, std::string_view characters) {
  return std::to_string(row) + "行目の「矢板名称」の文字「" + std::string(characters) +
         "」は保存できません（Shift-JIS にない文字です）。別の文字に直してください。";
}

std::string NotANumberMessage(int row, std::string_view header) {
  return std::to_string(row) + "行目の「" + std::string(header) + "」が数値ではありません。";
}

std::string NotAboveZeroMessage(int row, std::string_view header) {
  return std::to_string(row) + "行目の「" + std::string(header) + "」には0より大きい値を入力してください。";
}

bool RefuseSectionWithout(pq::Grid& grid, int row, double I, double Z) {
  const std::pair<int, double> section[] = {{kSectionICol, I}, {kSectionZCol, Z}};
  for (const auto& [col, value] : section) {
    if (value > 0.0) continue;
    std::string header = grid.CellText(0, col);
    ShowEditorError(NotAboveZeroMessage(row - grid.FixedRows() + 1, header));
    grid.SetCurrentCell(row, col);
    return true;
  }
  return false;
}

std::vector<int> FilledGridRows(const pq::Grid& grid) {
  std::vector<int> rows;
  const int last = grid.LastDataRow();
  for (int row = grid.FixedRows(); row <= last; ++row)
    for (int col = grid.FixedCols(); col < grid.Cols(); ++col)
      if (grid.CellText(row, col).find_first_not_of(" \t\r\n") != std::string::npos) {
        rows.push_back(row);
        break;
      }
  return rows;
}

void ShowEditorError(const std::string& text) {
  pq::MsgBox(text, pq::BoxButtons::Ok, pq::BoxIcon::Stop, kErrorCaption);
}

bool ReadNumberCell(pq::Grid& grid, int row, int col, double& value) {
  if (CellNumber(grid.CellText(row, col), value)) return true;
  std::string header;
  for (int r = 0; r < grid.FixedRows(); ++r) header += grid.CellText(r, col);
  ShowEditorError(NotANumberMessage(row - grid.FixedRows() + 1, header));
  grid.SetCurrentCell(row, col);
  return false;
}

std::unique_ptr<pq::CommandButton> EditorButton(pq::Form& form, const char* caption, int left, int top) {
  auto b = std::make_unique<pq::CommandButton>(form.client(), caption);
  b->Move(left, top, 1395, 350);
  return b;
}

void SizeEditor(pq::Form& form, int width, int height) {
  form.SetFixedDialogSizePx(pq::twips_to_px(width), pq::twips_to_px(height));
}

}  // namespace vorenta::editors
