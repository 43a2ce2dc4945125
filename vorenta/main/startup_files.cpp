#include "main/startup_files.h"

#include <array>
#include <system_error>
#include <vector>

#include "data/design_data.h"
#include "main/main_globals.h"
#include "platform/text.h"
#include "tables/table_text.h"

namespace vorenta {

namespace fs = std::filesystem;

std::string FirstListItem(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  if (i < line.size() && line[i] == '"') {
    const std::size_t close = line.find('"', i + 1);
    return std::string(line.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
  }
  std::size_t end = line.find(',', i);
  if (end == std::string_view::npos) end = line.size();
  while (end > i && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  return std::string(line.substr(i, end - i));
}

std::optional<std::string> ReadVersionText(const fs::path& file) {
  std::vector<std::string> lines;
  if (!platform::read_text_lines(file, lines)) return std::nullopt;
  if (lines.empty()) return std::string();
  return FirstListItem(lines.front());
}

std::string BuoyancyFileMessage(const fs::path& file) {
  return "「" + file.filename().string() +
         "」を読み込めませんでした。水の単位体積重量が設定されていないため、水中単位体積重量を正しく計算できません。";
}

namespace Module6 {

bool ReadFuryokuFile(const fs::path& dir) {
  std::error_code ec;
  fs::current_path(dir, ec);
  platform::LineReader in(dir / kBuoyancyFile);
  if (!in.is_open()) return false;
  std::array<double, 4> values{};
  int taken = 0;
  std::string line;
  for (std::size_t n = 1; n <= 6; ++n) {
    if (!in.next(line)) return false;
    if (n == 1 || n == 4) continue;  // headings
    tables::TextFault fault;
    const auto items = tables::SplitListLine(line, n, fault);
    if (!items || items->size() < 2 || !tables::ParseReal((*items)[1], values[static_cast<std::size_t>(taken)]))
      return false;
    ++taken;
  }
  Module1::BuoyancyPort = values[0];
  Module1::BuoyancyPortClay = values[1];
  Module1::BuoyancyRiver = values[2];
  Module1::BuoyancyRiverClay = values[3];
  return true;
}

}  // namespace Module6

}  // namespace vorenta
