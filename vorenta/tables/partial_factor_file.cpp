#include "tables/partial_factor_file.h"

#include <optional>
#include <system_error>
#include <vector>

#include "data/numeric_helpers.h"
#include "platform/text.h"
#include "tables/table_text.h"

namespace vorenta::basGamma {
namespace {

using tables::ReadResult;
using tables::ReadStatus;

// The rows of PartialFactors that have three columns in the file.
constexpr std::array<int, 10> kThreeColumnRows = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10};
constexpr std::size_t kValueCount = 39;

// Every value place of the file in file order.
std::vector<double*> value_places(PartialFactorTable& f, std::array<double, 4>& construction,
                                  std::array<double, 5>& combined) {
  std::vector<double*> p;
  for (int r = 0; r <= 10; ++r) {
    if (r == 7) {
      p.push_back(&f.Values[7][0]);
      continue;
    }
    for (int c = 0; c < 3; ++c) p.push_back(&f.Values[r][c]);
  }
  for (double& v : construction) p.push_back(&v);
  for (int k = 0; k < 4; ++k) p.push_back(&combined[k]);
  return p;
}

std::string file_name(const std::filesystem::path& path) { return "部分係数ファイル「" + path.string() + "」"; }

ReadResult refuse(const std::filesystem::path& path, const std::string& what) {
  return tables::Refuse(file_name(path) + "は" + what + "。このファイルは読み込めません。");
}

}  // namespace

std::string LaterVersionMessage(const std::filesystem::path& path) {
  return file_name(path) + "は新しいバージョンのプログラムで保存されたファイルです。このファイルは読み込めません。";
}

ReadResult ReadPartialFactorFile(const std::filesystem::path& path, PartialFactorTable& factors,
                                 std::array<double, 4>& construction, std::array<double, 5>& combined,
                                 Integer ground_class) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {ReadStatus::Missing, {}};
  std::string bytes;
  if (!platform::read_file_bytes(path, bytes)) return tables::Refuse(file_name(path) + "を開けません。");

  // The version is the number between the first "<" and the last ">" of line 1.
  const std::string_view first(bytes.data(), std::min(bytes.find('\n'), bytes.size()));
  const std::size_t open = first.find('<');
  const std::size_t close = first.rfind('>');
  double version = 0;
  if (open == std::string_view::npos || close == std::string_view::npos || close < open ||
      !tables::ParseReal({std::string(TrimBlanks(first.substr(open + 1, close - open - 1))), false, 1}, version))
    return refuse(path, "1行目に版の見出しがないか、版が数値ではありません");
  if (version >= 3) return tables::Refuse(LaterVersionMessage(path));

  tables::TextFault fault;
  auto items = tables::SplitListItems(bytes, fault);
  if (!items)
    return refuse(path, std::to_string(fault.line) + "行目が正しくありません（" + fault.what + "）");
  std::vector<tables::ListItem> values;
  for (auto& it : *items)
    if (it.line > 1) values.push_back(std::move(it));
  if (values.size() < kValueCount)
    return refuse(path, "途中で終わっています（値 " + std::to_string(kValueCount) + " 個のうち " +
                            std::to_string(values.size()) + " 個）");
  if (values.size() > kValueCount)
    return refuse(path, "値が多すぎます（" + std::to_string(values.size()) + " 個。" +
                            std::to_string(kValueCount) + " 個のはずです）");

  PartialFactorTable f = factors;
  std::array<double, 4> c = construction;
  std::array<double, 5> s = combined;
  const auto places = value_places(f, c, s);
  for (std::size_t k = 0; k < kValueCount; ++k)
    if (!tables::ParseReal(values[k], *places[k]))
      return refuse(path, std::to_string(values[k].line) + "行目に数値でない値があります");

  if (version < 2) {
    // The permanent-state factors were one column, kept in column 0.
    for (int r : kThreeColumnRows) {
      if (ground_class == 0) f.Values[r][1] = f.Values[r][0];
      f.Values[r][0] = 1;
    }
  }
  factors = f;
  construction = c;
  combined = s;
  if (version < 2) tables::ShowMessage({kConvertedCaption, kConvertedNotice, tables::MessageIcon::Exclamation});
  return {ReadStatus::Read, {}};
}

ReadResult ReadPartialFactorFile(const std::filesystem::path& path, DesignData& data) {
  return ReadPartialFactorFile(path, data.PartialFactors, data.ConstructionPartialFactors, data.CombinedStressFactors,
                               data.DesignConditions.GroundClass);
}

std::optional<std::string> PartialFactorBytes(const PartialFactorTable& factors,
                                              const std::array<double, 4>& construction,
                                              const std::array<double, 5>& combined) {
  PartialFactorTable f = factors;
  std::array<double, 4> c = construction;
  std::array<double, 5> s = combined;
  const auto places = value_places(f, c, s);
  std::vector<std::string> text;
  for (double* p : places) {
    auto t = tables::NumberText(*p);
    if (!t) return std::nullopt;
    text.push_back(*t);
  }
  // Values a line, in file order after the tag line.
  constexpr std::array<int, 18> kPerLine = {3, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 1, 1, 1, 1, 1, 1, 2};
  platform::TextFileWriter w("", platform::LineEnd::CrLf);
  w.line(tables::QuotedText(kFactorTag));
  std::size_t k = 0;
  for (int n : kPerLine) {
    std::string line;
    for (int i = 0; i < n; ++i) line += (i ? "," : "") + text[k++];
    w.line(line);
  }
  return w.bytes();
}

tables::WriteResult WritePartialFactorFile(const std::filesystem::path& path, const PartialFactorTable& factors,
                                           const std::array<double, 4>& construction,
                                           const std::array<double, 5>& combined, platform::Durability durability) {
  const auto bytes = PartialFactorBytes(factors, construction, combined);
  if (!bytes) return {false, "部分係数に数値でない値があるため、" + file_name(path) + "を書き込めません。"};
  if (!platform::write_file_atomic(path, *bytes, durability)) return tables::WriteFailed(path.string());
  return {};
}

tables::WriteResult WritePartialFactorFile(const std::filesystem::path& path, const DesignData& data,
                                           platform::Durability durability) {
  return WritePartialFactorFile(path, data.PartialFactors, data.ConstructionPartialFactors,
                                data.CombinedStressFactors, durability);
}

}  // namespace vorenta::basGamma
