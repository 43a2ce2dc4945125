#include "tables/pile_catalog.h"

#include <system_error>

#include "data/numeric_helpers.h"
#include "platform/text.h"
#include "tables/table_text.h"

namespace vorenta {
namespace {

using tables::ListItem;
using tables::ReadResult;
using tables::ReadStatus;
using tables::TextFault;

struct ParseFault {
  std::size_t line = 0;
  std::string what;
};

// Lines of a shipped table without their line ends (LF or CR LF); false
// when the file cannot be read.
bool read_lines(const char* name, std::vector<std::string>& lines) {
  platform::LineReader reader(name);
  if (!reader.is_open()) return false;
  std::string line;
  while (reader.next(line)) lines.push_back(line);
  return true;
}

bool is_remark(const std::string& line) { return !line.empty() && line[0] == '#'; }
bool is_empty(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

// Splits a data line that must hold exactly `fields` items, the first the
// section number and the second the quoted name.
bool split_section_line(const std::string& line, std::size_t line_no, std::size_t fields,
                        std::vector<ListItem>& items, Integer& no, std::string& name, ParseFault& fault) {
  TextFault tf;
  auto split = tables::SplitListLine(line, line_no, tf);
  if (!split) {
    fault = {tf.line, tf.what};
    return false;
  }
  if (split->size() != fields) {
    fault = {line_no, "項目の数が " + std::to_string(split->size()) + " です。" + std::to_string(fields) +
                          " 項目が必要です"};
    return false;
  }
  items = std::move(*split);
  if (!tables::ParseInteger16(items[0], no)) {
    fault = {line_no, "矢板番号が整数ではありません"};
    return false;
  }
  if (!items[1].quoted) {
    fault = {line_no, "矢板名称が引用符で囲まれていません"};
    return false;
  }
  name = tables::CutToChars(items[1].text, kPileNameChars);
  return true;
}

bool take_reals(const std::vector<ListItem>& items, std::initializer_list<std::pair<int, double*>> wanted,
                std::size_t line_no, ParseFault& fault) {
  for (auto [field, target] : wanted) {
    if (!tables::ParseReal(items[field - 1], *target)) {
      fault = {line_no, std::to_string(field) + " 番目の項目が数値ではありません"};
      return false;
    }
  }
  return true;
}

// One steel table: every line not starting with "#" is one section of 14
// fields; the front end keeps No, name, Z, I, width and area.
bool parse_steel_file(const std::vector<std::string>& lines, std::vector<SteelPileRow>& rows, ParseFault& fault) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (is_remark(lines[k]) || is_empty(lines[k])) continue;
    std::vector<ListItem> items;
    SteelPileRow row;
    if (!split_section_line(lines[k], k + 1, 14, items, row.No, row.Name, fault)) return false;
    if (!take_reals(items, {{3, &row.Z}, {10, &row.I}, {13, &row.Width}, {14, &row.Area}}, k + 1, fault))
      return false;
    rows.push_back(std::move(row));
  }
  return true;
}

// One PC table: sections of three lines; "#" remarks only where a section
// starts. Line 1 holds 9 fields; lines 2 and 3 are the calculator's.
bool parse_pc_file(const std::vector<std::string>& lines, std::vector<PcPileRow>& rows, ParseFault& fault) {
  std::size_t k = 0;
  while (k < lines.size()) {
    if (is_remark(lines[k]) || is_empty(lines[k])) {
      ++k;
      continue;
    }
    std::vector<ListItem> items;
    PcPileRow row;
    if (!split_section_line(lines[k], k + 1, 9, items, row.No, row.Name, fault)) return false;
    if (!take_reals(items, {{3, &row.Z}, {4, &row.CrackingMoment}, {6, &row.Width}, {7, &row.Area}, {9, &row.I}},
                    k + 1, fault))
      return false;
    if (k + 2 >= lines.size()) {
      fault = {k + 1, "断面の2行目と3行目がありません"};
      return false;
    }
    rows.push_back(std::move(row));
    k += 3;
  }
  return true;
}

template <class Row, std::size_t N, class Parse>
ReadResult read_shipped(const std::filesystem::path& folder, const std::array<const char*, N>& files,
                        PileCatalog<Row>& catalog, Parse parse) {
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  if (ec) return tables::Refuse("フォルダ「" + folder.string() + "」に移れないため、矢板データを読み込めません。");
  PileCatalog<Row> fresh;
  for (const char* name : files) {
    std::vector<std::string> lines;
    if (!read_lines(name, lines))
      return tables::Refuse("矢板データファイル「" + std::string(name) + "」を開けません。");
    std::vector<Row> rows;
    ParseFault fault;
    if (!parse(lines, rows, fault))
      return tables::Refuse("矢板データファイル「" + std::string(name) + "」の" + std::to_string(fault.line) +
                            "行目が正しくありません（" + fault.what + "）。矢板データを読み込めません。");
    for (auto& row : rows) {
      row.UserFlag = 0;
      if (!fresh.Append(std::move(row))) return tables::Refuse(tables::CatalogFullMessage(name));
    }
  }
  catalog = std::move(fresh);
  return {ReadStatus::Read, {}};
}

template <class Row>
std::vector<PileListLine> list_lines(const PileCatalog<Row>& catalog) {
  std::vector<PileListLine> out;
  for (int r = 0; r < catalog.Count(); ++r) {
    const Row& row = catalog[r];
    if (row.No <= 0) continue;
    std::string name, i_text, z_text;
    basAddSpace::PadText(row.Name, 25, 1, name);
    basAddSpace::PadText(tables::NumberText(row.I).value_or(""), 10, 2, i_text);
    basAddSpace::PadText(tables::NumberText(row.Z).value_or(""), 18, 2, z_text);
    out.push_back({r, name + i_text + z_text});
  }
  return out;
}

}  // namespace

namespace basNYaita {

ReadResult ReadSteelPileTables(const std::filesystem::path& folder, SteelPileCatalog& catalog) {
  return read_shipped(folder, kSteelTableFiles, catalog, parse_steel_file);
}

ReadResult ReadPcPileTables(const std::filesystem::path& folder, PcPileCatalog& catalog) {
  return read_shipped(folder, kPcTableFiles, catalog, parse_pc_file);
}

std::vector<PileListLine> SteelPileListLines(const SteelPileCatalog& catalog) { return list_lines(catalog); }
std::vector<PileListLine> PcPileListLines(const PcPileCatalog& catalog) { return list_lines(catalog); }

}  // namespace basNYaita
}  // namespace vorenta
