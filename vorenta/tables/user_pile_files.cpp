#include "tables/user_pile_files.h"

#include <optional>
#include <type_traits>

#include "data/numeric_helpers.h"
#include "platform/file_names.h"
#include "platform/text.h"
#include "tables/table_text.h"

namespace vorenta::basNYaita {
namespace {

using tables::ListItem;
using tables::ReadResult;
using tables::ReadStatus;
using tables::WriteResult;

// A value of a row as written; rows are checked with `finite` first.
std::string num(double v) { return tables::NumberText(v).value_or(std::string()); }
bool finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!tables::NumberText(v)) return false;
  return true;
}

// The layouts a file can have, oldest first.
enum class Form { OldSingle, Untagged, Tag2, Tag3 };

struct SteelTraits {
  using Row = SteelPileRow;
  static constexpr const char* kTag = "<2.00>";
  // Items of a row in each form (0: the form does not exist for steel).
  static int items(Form f) {
    switch (f) {
      case Form::OldSingle: return 5;
      case Form::Untagged: return 6;
      case Form::Tag2: return 7;
      default: return 0;
    }
  }
  static std::optional<Form> tag_form(std::string_view tag) {
    if (tag == "<1.00>") return Form::Untagged;
    if (tag == "<2.00>") return Form::Tag2;
    return std::nullopt;
  }
  static bool is_integer_field(int) { return false; }
  // Field k (2 and up) of a row: I, Z, fifth value, width, area.
  static void set(Row& r, int k, double v) {
    double* f[] = {&r.I, &r.Z, &r.ImportValue, &r.Width, &r.Area};
    *f[k - 2] = v;
  }
  static std::vector<std::string> fields(const Row& r) {
    return {num(r.I), num(r.Z), "0", num(r.Width), num(r.Area)};
  }
  static bool finite(const Row& r) { return vorenta::basNYaita::finite({r.I, r.Z, r.Width, r.Area}); }
};

struct PcTraits {
  using Row = PcPileRow;
  static constexpr const char* kTag = "<3.00>";
  static int items(Form f) {
    switch (f) {
      case Form::OldSingle: return 5;
      case Form::Untagged: return 6;
      case Form::Tag2: return 9;
      default: return 10;
    }
  }
  static std::optional<Form> tag_form(std::string_view tag) {
    if (tag == "<1.00>") return Form::Untagged;
    if (tag == "<2.00>") return Form::Tag2;
    if (tag == "<3.00>") return Form::Tag3;
    return std::nullopt;
  }
  static bool is_integer_field(int k) { return k == 6; }
  // Field k: I, Z, cracking moment, width, kind, capacity 0, capacity 1, area.
  static void set(Row& r, int k, double v) {
    double* f[] = {&r.I, &r.Z, &r.CrackingMoment, &r.Width, nullptr, &r.Capacity[0], &r.Capacity[1], &r.Area};
    if (k == 6)
      r.Kind = static_cast<Integer>(v);
    else
      *f[k - 2] = v;
  }
  static std::vector<std::string> fields(const Row& r) {
    return {num(r.I),     num(r.Z), num(r.CrackingMoment), num(r.Width), std::to_string(r.Kind), num(r.Capacity[0]),
            num(r.Capacity[1]), num(r.Area)};
  }
  static bool finite(const Row& r) {
    return vorenta::basNYaita::finite({r.I, r.Z, r.CrackingMoment, r.Width, r.Capacity[0], r.Capacity[1], r.Area});
  }
};

// ----------------------------------------------------------------- writing

template <class T>
std::string user_bytes(const PileCatalog<typename T::Row>& catalog) {
  platform::TextFileWriter w("", platform::LineEnd::CrLf);
  std::vector<const typename T::Row*> rows;
  for (const auto& r : catalog.Rows())
    if (r.UserFlag == 1 && r.No > 0) rows.push_back(&r);
  w.line(tables::QuotedText(T::kTag));
  w.line(std::to_string(rows.size()));
  for (const auto* r : rows) {
    std::string line = std::to_string(r->No) + "," + tables::QuotedText(r->Name);
    for (const auto& f : T::fields(*r)) line += "," + f;
    w.line(line);
  }
  return w.bytes();
}

template <class T>
WriteResult write_user(const std::filesystem::path& path, const PileCatalog<typename T::Row>& catalog,
                       platform::Durability durability) {
  for (const auto& r : catalog.Rows())
    if (r.UserFlag == 1 && r.No > 0 && !T::finite(r))
      return {false, "矢板「" + r.Name + "」の値が数値ではないため、ファイル「" + path.string() + "」を書き込めません。"};
  if (!platform::write_file_atomic(path, user_bytes<T>(catalog), durability)) return tables::WriteFailed(path.string());
  return {};
}

// ----------------------------------------------------------------- reading

enum class Mode { Companion, Import };

std::string quoted_name(const std::filesystem::path& path) { return "「" + path.string() + "」"; }

ReadResult refuse_line(const std::filesystem::path& path, std::size_t line, const std::string& what) {
  return tables::Refuse(quoted_name(path) + "の" + std::to_string(line) + "行目が正しくありません（" + what +
                        "）。このファイルは読み込めません。");
}

// Parses a whole user table into fresh rows (UserFlag 1, names cut to 32
// characters). Nothing outside `rows` is touched.
template <class T>
ReadResult parse_user(const std::filesystem::path& path, Mode mode, std::vector<typename T::Row>& rows) {
  using Row = typename T::Row;
  std::string bytes;
  if (!platform::read_file_bytes(path, bytes)) return tables::Refuse(quoted_name(path) + "を開けません。");
  tables::TextFault tf;
  auto all = tables::SplitListItems(bytes, tf);
  if (!all) return refuse_line(path, tf.line, tf.what);
  const std::vector<ListItem>& items = *all;
  if (items.empty()) return tables::Refuse(quoted_name(path) + "は空です。このファイルは読み込めません。");

  // The form, and where the count and the rows begin.
  Form form = Form::Untagged;
  std::size_t next = 0;
  bool has_count = true;
  if (mode == Mode::Import) {
    // The editors tell the form from the first line as a whole.
    const std::string_view first(bytes.data(), std::min(bytes.find('\n'), bytes.size()));
    const std::size_t open = first.find('<');
    if (first.find(',') != std::string_view::npos) {
      form = Form::OldSingle;
      has_count = false;
    } else if (open != std::string_view::npos) {
      const std::size_t close = first.rfind('>');
      const std::string tag = close == std::string_view::npos || close < open
                                  ? std::string()
                                  : platform::cp932_to_utf8(first.substr(open, close - open + 1));
      const auto f = T::tag_form(tag);
      if (!f) return tables::Refuse(quoted_name(path) + "は矢板データの形式ではありません（見出し " + tag + "）。");
      form = *f;
      while (next < items.size() && items[next].line == 1) ++next;
    }
  } else {
    long n = 0;
    if (!tables::ParseInteger(items[0], n)) {
      const std::string tag(TrimBlanks(items[0].text));
      const auto f = T::tag_form(tag);
      if (!f) return tables::Refuse(quoted_name(path) + "は矢板データの形式ではありません（見出し " + tag + "）。");
      form = *f;
      next = 1;
    }
  }

  long count = -1;
  if (has_count) {
    if (next >= items.size())
      return tables::Refuse(quoted_name(path) + "に件数がありません。このファイルは読み込めません。");
    if (!tables::ParseInteger(items[next], count) || count < 0)
      return refuse_line(path, items[next].line, "件数が 0 以上の整数ではありません");
    if (count > PileCatalog<Row>::kCapacity) return tables::Refuse(tables::CatalogFullMessage(path.string()));
    ++next;
  }

  const std::size_t width = T::items(form);
  const std::size_t remaining = items.size() - next;
  const std::size_t found = remaining / width;
  if (remaining % width != 0 || (has_count && found < static_cast<std::size_t>(count))) {
    return tables::Refuse(quoted_name(path) + "は途中で終わっています" +
                          (has_count ? "（" + std::to_string(count) + " 件のうち " + std::to_string(found) + " 件）"
                                     : std::string()) +
                          "。このファイルは読み込めません。");
  }
  if (has_count && found != static_cast<std::size_t>(count))
    return tables::Refuse(quoted_name(path) + "の件数 " + std::to_string(count) + " と矢板の数 " +
                          std::to_string(found) + " が一致しません。このファイルは読み込めません。");
  if (found > static_cast<std::size_t>(PileCatalog<Row>::kCapacity))
    return tables::Refuse(tables::CatalogFullMessage(path.string()));

  std::vector<Row> fresh;
  for (std::size_t r = 0; r < found; ++r) {
    const ListItem* it = &items[next + r * width];
    Row row;
    if (!tables::ParseInteger16(it[0], row.No)) return refuse_line(path, it[0].line, "矢板番号が整数ではありません");
    if (!it[1].quoted) return refuse_line(path, it[1].line, "矢板名称が引用符で囲まれていません");
    row.Name = tables::CutToChars(it[1].text, kPileNameChars);
    for (std::size_t k = 2; k < width; ++k) {
      double v = 0;
      if (T::is_integer_field(k)) {
        long n = 0;
        if (!tables::ParseInteger(it[k], n) || (n != 0 && n != 1))
          return refuse_line(path, it[k].line, "矢板の種類が 0 でも 1 でもありません");
        v = static_cast<double>(n);
      } else if (!tables::ParseReal(it[k], v)) {
        return refuse_line(path, it[k].line, std::to_string(k + 1) + " 番目の値が数値ではありません");
      }
      T::set(row, k, v);
    }
    row.UserFlag = 1;
    fresh.push_back(std::move(row));
  }
  rows = std::move(fresh);
  return {ReadStatus::Read, {}};
}

template <class T>
ReadResult read_companion(const std::filesystem::path& path, PileCatalog<typename T::Row>& catalog) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {ReadStatus::Missing, {}};
  std::vector<typename T::Row> rows;
  ReadResult r = parse_user<T>(path, Mode::Companion, rows);
  if (r.refused()) return r;
  if (static_cast<int>(rows.size()) > catalog.Room()) return tables::Refuse(tables::CatalogFullMessage(path.string()));
  for (auto& row : rows) {
    if constexpr (std::is_same_v<typename T::Row, SteelPileRow>) row.ImportValue = 0;
    catalog.Append(std::move(row));
  }
  return r;
}

template <class T, class ReadShipped>
ReadResult import_user(const std::filesystem::path& path, const std::filesystem::path& program_folder,
                       PileCatalog<typename T::Row>& catalog, ReadShipped read_shipped) {
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::absolute(path, ec);
  std::vector<typename T::Row> rows;
  ReadResult r = parse_user<T>(ec ? path : file, Mode::Import, rows);
  if (r.refused()) return r;
  PileCatalog<typename T::Row> fresh;
  ReadResult shipped = read_shipped(program_folder, fresh);
  if (shipped.refused()) return shipped;
  if (static_cast<int>(rows.size()) > fresh.Room()) return tables::Refuse(tables::CatalogFullMessage(path.string()));
  for (auto& row : rows) fresh.Append(std::move(row));
  catalog = std::move(fresh);
  return r;
}

std::filesystem::path companion(std::string_view folder, std::string_view base, const char* ext) {
  std::string p = std::string(folder) + std::string(base) + ext;
  const auto b = p.find_first_not_of(' ');
  const auto e = p.find_last_not_of(' ');
  if (b == std::string::npos) return {};
  // A companion copied in from elsewhere may spell the name in another case.
  const std::filesystem::path path(p.substr(b, e - b + 1));
  return platform::existing_spelling(path.parent_path(), path.filename().string());
}

}  // namespace

std::string UserSteelPileBytes(const SteelPileCatalog& catalog) { return user_bytes<SteelTraits>(catalog); }
std::string UserPcPileBytes(const PcPileCatalog& catalog) { return user_bytes<PcTraits>(catalog); }

WriteResult WriteUserSteelPiles(const std::filesystem::path& path, const SteelPileCatalog& catalog,
                                platform::Durability durability) {
  return write_user<SteelTraits>(path, catalog, durability);
}
WriteResult WriteUserPcPiles(const std::filesystem::path& path, const PcPileCatalog& catalog,
                             platform::Durability durability) {
  return write_user<PcTraits>(path, catalog, durability);
}

std::filesystem::path SteelCompanionPath(std::string_view folder, std::string_view base_name) {
  return companion(folder, base_name, kSteelCompanionExt);
}
std::filesystem::path PcCompanionPath(std::string_view folder, std::string_view base_name) {
  return companion(folder, base_name, kPcCompanionExt);
}

ReadResult ReadUserSteelPileFile(const std::filesystem::path& path, SteelPileCatalog& catalog) {
  return read_companion<SteelTraits>(path, catalog);
}
ReadResult ReadUserPcPileFile(const std::filesystem::path& path, PcPileCatalog& catalog) {
  return read_companion<PcTraits>(path, catalog);
}
ReadResult ReadUserSteelPiles(std::string_view folder, std::string_view base_name, SteelPileCatalog& catalog) {
  return ReadUserSteelPileFile(SteelCompanionPath(folder, base_name), catalog);
}
ReadResult ReadUserPcPiles(std::string_view folder, std::string_view base_name, PcPileCatalog& catalog) {
  return ReadUserPcPileFile(PcCompanionPath(folder, base_name), catalog);
}

ReadResult ImportUserSteelPiles(const std::filesystem::path& path, const std::filesystem::path& program_folder,
                                SteelPileCatalog& catalog) {
  return import_user<SteelTraits>(path, program_folder, catalog, ReadSteelPileTables);
}
ReadResult ImportUserPcPiles(const std::filesystem::path& path, const std::filesystem::path& program_folder,
                             PcPileCatalog& catalog) {
  return import_user<PcTraits>(path, program_folder, catalog, ReadPcPileTables);
}

}  // namespace vorenta::basNYaita
