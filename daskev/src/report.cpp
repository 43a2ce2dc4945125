#include "daskev/report.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <system_error>

#include "englib/frame.h"
#include "platform/numeric.h"
#include "platform/text.h"

namespace daskev {
namespace {

// `unfit`, when given, receives the first number that has no place on a
// page: one that is no number ("nan", "inf") or, for a conversion with a
// width, one whose text is far wider than the field the page gives it.
std::string vreport_format(const char* fmt, va_list ap, std::string* unfit = nullptr) {
  std::string out;
  const char* p = fmt;
  while (*p) {
    if (*p != '%') {
      out += *p++;
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out += '%';
      ++p;
      continue;
    }
    std::string flags;
    while (*p && std::string_view("-+ #0").find(*p) != std::string_view::npos) flags += *p++;
    int width = -1;
    if (*p == '*') {
      width = va_arg(ap, int);
      if (width < 0) {
        flags += '-';
        width = -width;
      }
      ++p;
    } else if (*p >= '0' && *p <= '9') {
      width = 0;
      while (*p >= '0' && *p <= '9') width = width * 10 + (*p++ - '0');
    }
    int precision = -1;
    if (*p == '.') {
      ++p;
      precision = 0;
      if (*p == '*') {
        precision = va_arg(ap, int);
        ++p;
      } else {
        while (*p >= '0' && *p <= '9') precision = precision * 10 + (*p++ - '0');
      }
    }
    std::string length;
    while (*p && std::string_view("hlLzjt").find(*p) != std::string_view::npos) length += *p++;
    char conv = *p ? *p++ : '\0';
    if (conv == 's') {
      const char* arg = va_arg(ap, const char*);
      std::string text = arg ? arg : "";
      if (precision >= 0) text = platform::cut_cp932(text, static_cast<std::size_t>(precision));
      bool left = flags.find('-') != std::string::npos;
      out += pad_cp932(text, left ? -width : width);
      continue;
    }
    // Any other conversion goes to printf with its width and precision
    // written out, one argument at a time.
    std::string directive = "%" + flags;
    if (width >= 0) directive += std::to_string(width);
    if (precision >= 0) directive += "." + std::to_string(precision);
    directive += length;
    directive += conv;
    const std::size_t before = out.size();
    switch (conv) {
      case 'd': case 'i': case 'c':
        if (length == "l") out += platform::cformat(directive.c_str(), va_arg(ap, long));
        else if (length == "ll") out += platform::cformat(directive.c_str(), va_arg(ap, long long));
        else if (length == "z") out += platform::cformat(directive.c_str(), va_arg(ap, std::size_t));
        else out += platform::cformat(directive.c_str(), va_arg(ap, int));
        break;
      case 'u': case 'x': case 'X': case 'o':
        if (length == "l") out += platform::cformat(directive.c_str(), va_arg(ap, unsigned long));
        else if (length == "ll") out += platform::cformat(directive.c_str(), va_arg(ap, unsigned long long));
        else if (length == "z") out += platform::cformat(directive.c_str(), va_arg(ap, std::size_t));
        else out += platform::cformat(directive.c_str(), va_arg(ap, unsigned));
        break;
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
        if (length == "L") {
          out += platform::cformat(directive.c_str(), va_arg(ap, long double));
        } else {
          // "%lf" and "%f" both take a double.
          std::string plain = "%" + flags;
          if (width >= 0) plain += std::to_string(width);
          if (precision >= 0) plain += "." + std::to_string(precision);
          plain += conv;
          const double v = va_arg(ap, double);
          if (unfit && unfit->empty() && !std::isfinite(v)) *unfit = platform::cformat("%g", v);
          out += platform::cformat(plain.c_str(), v);
        }
        break;
      default:
        // Not a conversion the report writers use: keep the text as it was.
        out.append(start, p);
        continue;
    }
    // A sound result may run a column or two past its field (a moment of
    // -1131.023 in "%8.3lf", any value in "%1.2lf"); one more than twice as
    // wide as its field, and with more than ten digits before its point,
    // cannot be right.
    const std::size_t limit = std::max<std::size_t>(2 * static_cast<std::size_t>(std::max(width, 0)),
                                                    static_cast<std::size_t>(std::max(precision, 0)) + 12);
    if (unfit && unfit->empty() && out.size() - before > limit) *unfit = out.substr(before, 24);
  }
  return out;
}

}  // namespace

std::string report_format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string s = vreport_format(fmt, ap);
  va_end(ap);
  return s;
}

std::string pad_cp932(std::string_view text, int width) {
  std::size_t w = static_cast<std::size_t>(width < 0 ? -width : width);
  std::size_t size = platform::cp932_size(text);
  if (size >= w) return std::string(text);
  std::string blanks(w - size, ' ');
  return width < 0 ? std::string(text) + blanks : blanks + std::string(text);
}

std::string report_title(std::string_view stage, std::string_view name, std::string_view document,
                         bool left_aligned) {
  return std::string(stage) + "-" + pad_cp932(name, left_aligned ? -8 : 8) + ":" + std::string(document);
}

std::string report_title(std::string_view stage, std::string_view document) {
  return std::string(stage) + std::string(9, ' ') + ":" + std::string(document);
}

std::string report_header_line(const englib::RunInfo& info) {
  const auto& t = info.stamp;
  return platform::cformat("%4d%4d%4d%4d%4d%4d        ", t[0], t[1], t[2], t[3], t[4], t[5]) +
         englib::data_name_for_header(info);
}

ReportFile::ReportFile(std::filesystem::path path, Placement placement)
    : path_(std::move(path)),
      written_(placement == Placement::WithTheReport ? englib::hold_until_run_ends(path_) : path_),
      open_(true) {}

ReportFile::ReportFile(ReportFile&& other) noexcept
    : path_(std::move(other.path_)),
      written_(std::move(other.written_)),
      body_(std::move(other.body_)),
      lines_(other.lines_),
      open_(other.open_) {
  other.open_ = false;
}

ReportFile::~ReportFile() {
  if (!open_) return;
  std::error_code ec;
  std::filesystem::remove(written_, ec);
}

void ReportFile::line(std::string_view utf8) {
  body_ += platform::utf8_to_cp932(utf8);
  body_ += '\n';
  ++lines_;
}

void ReportFile::refuse_unfit(const std::string& where, const std::string& unfit) const {
  // A number that cannot stand in its place on a page can only come from
  // an input or result files that no sound design gives: refuse it rather
  // than print it.
  englib::fatal_error(-1, "(ERROR)-印字用ファイル(" + path_.filename().string() + ")の" + where + "に収まらない値(" +
                              unfit + ")があります. 入力データか計算結果ファイルが正しくありません.");
}

std::string ReportFile::vformat(const char* fmt, va_list ap) const {
  std::string unfit;
  std::string text = vreport_format(fmt, ap, &unfit);
  if (!unfit.empty()) refuse_unfit(platform::cformat("%zu行目", lines_ + 1), unfit);
  return text;
}

std::string ReportFile::format(const char* fmt, ...) const {
  va_list ap;
  va_start(ap, fmt);
  std::string text = vformat(fmt, ap);
  va_end(ap);
  return text;
}

void ReportFile::linef(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string text = vformat(fmt, ap);
  va_end(ap);
  line(text);
}

void ReportFile::part(std::string_view text) { line("$N0 " + std::string(text)); }

void ReportFile::heading(int level, std::string_view text) {
  if (level < 0 || level > 3) englib::fatal_error(-1, platform::cformat("(ERROR)-見出しのレベル(%d)が不正です.", level));
  line(platform::cformat("$M%d ", level) + std::string(text));
}

void ReportFile::place(int placement, std::string_view pfm, std::string_view pzk) {
  if (placement < 0 || placement > 2)
    englib::fatal_error(-1, platform::cformat("(ERROR)-ページの配置指定($%d)が不正です.", placement));
  std::string text = platform::cformat("$%d  ", placement);
  if (pzk.empty()) {
    line(text + std::string(pfm));
    return;
  }
  // The figure name must start in column 21 with a blank before it, so the
  // line reads the same by columns and by words: a longer template name
  // would run into it.
  if (platform::cp932_size(pfm) > 15)
    englib::fatal_error(-1, "(ERROR)-テンプレート名(" + std::string(pfm) + ")が長すぎます.");
  line(text + pad_cp932(pfm, -16) + std::string(pzk));
}

void ReportFile::figure(int placement, std::string_view pzk) {
  if (placement < 0 || placement > 2)
    englib::fatal_error(-1, platform::cformat("(ERROR)-ページの配置指定($%d)が不正です.", placement));
  line(platform::cformat("$%d", placement) + std::string(18, ' ') + std::string(pzk));
}

void ReportFile::repeat_head(std::string_view pfm) { line("$H  " + std::string(pfm)); }

void ReportFile::block(int rows) { line(platform::cformat("$R  %d", rows)); }

void ReportFile::field(int number, std::string_view value) {
  if (number < 0 || number > 99)
    englib::fatal_error(-1, platform::cformat("(ERROR)-フィールド番号(%d)が不正です.", number));
  line(platform::cformat("%02d  ", number) + std::string(value));
}

void ReportFile::fieldf(int number, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string unfit;
  std::string value = vreport_format(fmt, ap, &unfit);
  va_end(ap);
  if (!unfit.empty()) refuse_unfit(platform::cformat("欄%02d", number), unfit);
  field(number, value);
}

void ReportFile::close() {
  if (!open_) return;
  if (!platform::write_file_atomic(written_, body_, platform::Durability::RenameOnly)) {
    englib::fatal_error(-1, "印字用ファイル(" + path_.string() + ")に書き込めません.");
  }
  open_ = false;
}

namespace {

ReportFile open_file(const std::string& name, ReportFile::Placement placement) {
  if (placement == ReportFile::Placement::AtClose) englib::note_work_file(name);
  ReportFile file(name, placement);
  // Create (or empty) the file now, so that a file that cannot be created is
  // reported before anything is computed for it. A held file is created
  // beside its place; a folder standing in that place would refuse the
  // rename at the end of the run, so it is refused now.
  std::error_code ec;
  const bool place_taken = file.written_path() != file.path() && std::filesystem::is_directory(file.path(), ec);
  std::FILE* f = place_taken ? nullptr : std::fopen(file.written_path().c_str(), "wb");
  if (!f || std::fclose(f) != 0)
    englib::fatal_error(-1, "印字用ファイル(" + name + ")がオープンできません.");
  return file;
}

}  // namespace

ReportFile open_report_file(const std::string& name) { return open_file(name, ReportFile::Placement::WithTheReport); }

ReportFile open_work_file(const std::string& name) { return open_file(name, ReportFile::Placement::AtClose); }

void check_capacity(int count, int capacity, std::string_view what) {
  if (count > capacity)
    englib::fatal_error(-1, "(ERROR)-" + std::string(what) + platform::cformat("が上限の%d個を超えました.", capacity));
}

}  // namespace daskev
