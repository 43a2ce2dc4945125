// pzk2svg [--page WxH] FIGURE.PZK [OUT.svg | -]
//
// Draws a generated figure (PZK: Shift-JIS text of drawing commands in page
// units, x to the right, y downward) as an SVG drawing in the same units, so
// that a person can look at every figure the report builders write. The
// outside report viewer is not ours; this is only a close enough picture.
//
// The figure is also checked: a line that is not one of the commands in its
// exact field layout ("L %4d %4d %4d %4d s p" with style 0 solid, 1 dashed
// or 2 dotted, "Q ... 0 3", "K x y w h a p" followed by its text line,
// "Y ... 30 20 p", "P ... 1" or the bent line "P ... p"), "#" comment lines
// skipped (and the one empty line after the wave caption " ＷＡＶＥ " of the
// wave-load figures, whose text carries its own line end), and every command
// that reaches outside the page, is reported on stderr as
// "FILE:LINE: what: the line". Commands off the page are drawn in red and
// the drawing widens to show them over a grey ground.
//
// The page comes from the size line: "46 65" is a full page 3900 x 5900,
// "46 31" a half page 3900 x 3100; the stability report's charts and
// figures have "46 29" (4100 x 2900), "46 30" (3900 x 3000) and "46  64"
// (4100 x 6300); any other size line is taken as a full
// page (with a note) unless --page gives the page.
//
// Texts: (x, y) is the start of the base line, w the width of a full-width
// character (a byte is w / 2), h the height, the angle counter-clockwise in
// degrees. "\U" makes the next character a superscript and "\D" the digits
// after it a subscript; neither counts in the width.
//
// Output: OUT.svg, "-" for stdout, or by default the input's name with the
// extension ".svg". Exit code 0 when the figure is sound, 3 when it is sound
// but leaves the page, 1 when it breaks the format or cannot be read or
// written, 2 on a usage error.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/numeric.h"
#include "platform/text.h"

namespace {

namespace fs = std::filesystem;
using platform::cformat;

// The caption under the wave-pressure diagram of the wave-load figures.
constexpr std::string_view kWaveCaption = " ＷＡＶＥ ";

struct Page {
  int width = 3900;
  int height = 5900;
};

struct Point {
  double x = 0;
  double y = 0;
};

// A part of a text line: plain, superscript or subscript.
struct TextRun {
  std::string text;
  enum Kind { kPlain, kSuper, kSub } kind = kPlain;
};

struct Problem {
  std::size_t line = 0;
  std::string what;
  std::string text;
  bool off_page = false;
};

std::string num(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e9) return cformat("%.0f", v);
  std::string s = cformat("%.2f", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string xml_escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::size_t utf8_char_size(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}

// Splits a text line (UTF-8) at its markup.
std::vector<TextRun> split_markup(std::string_view s) {
  std::vector<TextRun> runs;
  auto add = [&](TextRun::Kind kind, std::string_view part) {
    if (part.empty()) return;
    if (!runs.empty() && runs.back().kind == kind)
      runs.back().text += part;
    else
      runs.push_back({std::string(part), kind});
  };
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'U' || s[i + 1] == 'D')) {
      const bool super = s[i + 1] == 'U';
      i += 2;
      std::size_t end = i;
      if (super) {
        if (end < s.size()) end += utf8_char_size(static_cast<unsigned char>(s[end]));
      } else {
        while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
        if (end == i && end < s.size()) end += utf8_char_size(static_cast<unsigned char>(s[end]));
      }
      end = std::min(end, s.size());
      add(super ? TextRun::kSuper : TextRun::kSub, s.substr(i, end - i));
      i = end;
      continue;
    }
    const std::size_t n = std::min(utf8_char_size(static_cast<unsigned char>(s[i])), s.size() - i);
    add(TextRun::kPlain, s.substr(i, n));
    i += n;
  }
  return runs;
}

// The integers of a command line after its letter; nullopt when a field is
// not a plain decimal integer.
std::optional<std::vector<long>> fields_of(std::string_view line) {
  std::vector<long> v;
  std::size_t i = 1;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) break;
    std::size_t j = i;
    if (line[j] == '-') ++j;
    const std::size_t digits = j;
    while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) ++j;
    if (j == digits || (j < line.size() && line[j] != ' ')) return std::nullopt;
    v.push_back(std::strtol(std::string(line.substr(i, j - i)).c_str(), nullptr, 10));
    i = j;
  }
  return v;
}

class Figure {
 public:
  Figure(std::string name, Page page, bool page_given) : name_(std::move(name)), page_(page), page_given_(page_given) {}

  void read(const std::vector<std::string>& lines) {
    if (lines.empty()) {
      problem(1, "no head line", "", false);
      return;
    }
    head_ = lines[0];
    const std::string own = fs::path(name_).filename().string();
    if (!starts_with_name(head_, own)) note(1, "the head line does not begin with the figure's own name " + own);
    if (lines.size() < 2) {
      problem(2, "no size line", "", false);
      return;
    }
    read_size(lines[1]);
    for (std::size_t i = 2; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      const std::size_t no = i + 1;
      if (l.empty()) {
        problem(no, "empty line outside a text", l, false);
        continue;
      }
      switch (l[0]) {
        case '#': break;  // a comment line of the writer
        case 'L': line_command(no, l); break;
        case 'Q': rectangle_command(no, l); break;
        case 'Y': arrow_command(no, l); break;
        case 'P': triangle_command(no, l); break;
        case 'K':
          if (i + 1 >= lines.size()) {
            problem(no, "text command without its text line", l, false);
            text_command(no, l, "");
          } else {
            text_command(no, l, lines[i + 1]);
            ++i;
            // The wave caption is written with a line end of its own, so one
            // empty line follows its text line; it belongs to the text.
            if (lines[i] == kWaveCaption && i + 1 < lines.size() && lines[i + 1].empty()) ++i;
          }
          break;
        default: problem(no, "unknown command", l, false);
      }
    }
  }

  std::string svg() const {
    double x0 = 0, y0 = 0, x1 = page_.width, y1 = page_.height;
    for (const Point& p : extent_) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    const bool widened = x0 < 0 || y0 < 0 || x1 > page_.width || y1 > page_.height;
    if (widened) {
      x0 = std::floor(x0) - 100;
      y0 = std::floor(y0) - 100;
      x1 = std::ceil(x1) + 100;
      y1 = std::ceil(y1) + 100;
    }
    const double w = x1 - x0, h = y1 - y0;
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(std::ceil(w / 5)) + "\" height=\"" +
         num(std::ceil(h / 5)) + "\" viewBox=\"" + num(x0) + " " + num(y0) + " " + num(w) + " " + num(h) +
         "\" font-family=\"Noto Sans CJK JP, sans-serif\">\n";
    s += "<title>" + xml_escape(head_) + "</title>\n";
    if (widened)
      s += "<rect class=\"off-page-ground\" x=\"" + num(x0) + "\" y=\"" + num(y0) + "\" width=\"" + num(w) +
           "\" height=\"" + num(h) + "\" fill=\"#d8d8d8\"/>\n";
    s += "<rect class=\"page\" x=\"0\" y=\"0\" width=\"" + num(page_.width) + "\" height=\"" + num(page_.height) +
         "\" fill=\"white\"/>\n";
    s += "<g stroke=\"black\" stroke-linecap=\"round\" fill=\"none\">\n";
    s += body_;
    s += "</g>\n</svg>\n";
    return s;
  }

  const std::vector<Problem>& problems() const { return problems_; }
  const std::vector<Problem>& notes() const { return notes_; }

 private:
  static bool starts_with_name(std::string_view head, std::string_view own) {
    if (head.size() <= own.size() || head[own.size()] != ' ') return false;
    for (std::size_t i = 0; i < own.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(head[i])) != std::toupper(static_cast<unsigned char>(own[i])))
        return false;
    return true;
  }

  void problem(std::size_t line, std::string what, std::string text, bool off_page) {
    problems_.push_back({line, std::move(what), std::move(text), off_page});
  }
  void note(std::size_t line, std::string what) { notes_.push_back({line, std::move(what), "", false}); }

  void read_size(const std::string& l) {
    const auto v = fields_of(" " + l);
    if (!v || v->size() != 2 || (*v)[0] <= 0 || (*v)[1] <= 0) {
      problem(2, "not a size line", l, false);
      return;
    }
    if (page_given_) return;
    if (l == "46 65") {
      page_ = {3900, 5900};
    } else if (l == "46 31") {
      page_ = {3900, 3100};
    } else if (l == "46 29") {
      page_ = {4100, 2900};  // the subgrade and corroded-section charts
    } else if (l == "46 30") {
      page_ = {3900, 3000};  // the displacement sketch
    } else if (l == "46  64") {
      page_ = {4100, 6300};  // the moment figures, framed to 4000 x 6200
    } else {
      page_ = {3900, 5900};
      note(2, "size line \"" + l + "\" taken as a full page 3900 x 5900 (give --page WxH for another)");
    }
  }

  bool inside(const Point& p) const { return p.x >= 0 && p.x <= page_.width && p.y >= 0 && p.y <= page_.height; }

  // Checks the line against its canonical layout and the points against the
  // page; records the points for the drawing's extent. True when on the page.
  bool check(std::size_t no, const std::string& line, const std::string& canonical, const std::vector<Point>& pts,
             bool layout_ok) {
    if (!layout_ok || line != canonical) problem(no, "not in the command's field layout", line, false);
    bool on_page = true;
    for (const Point& p : pts) {
      extent_.push_back(p);
      if (!inside(p)) on_page = false;
    }
    if (!on_page) problem(no, "leaves the page", line, true);
    return on_page;
  }

  std::string attrs(std::size_t no, char cmd, bool on_page) const {
    std::string a = " data-line=\"" + std::to_string(no) + "\" data-cmd=\"" + std::string(1, cmd) + "\"";
    if (!on_page) a += " class=\"off-page\"";
    return a;
  }
  static std::string colour(bool on_page) { return on_page ? "black" : "red"; }
  static int pen_width(long pen) {
    switch (pen) {
      case 0: return 3;
      case 1: return 4;
      case 2: return 6;
      default: return 10;
    }
  }

  void line_command(std::size_t no, const std::string& l) {
    const auto v = fields_of(l);
    if (!v || v->size() != 6) return problem(no, "a line needs x1 y1 x2 y2 style pen", l, false);
    const auto& f = *v;
    const bool ok = f[4] >= 0 && f[4] <= 2 && f[5] >= 0 && f[5] <= 3;
    const std::string canon = cformat("L %4ld %4ld %4ld %4ld %ld %ld", f[0], f[1], f[2], f[3], f[4], f[5]);
    const bool on = check(no, l, canon, {{double(f[0]), double(f[1])}, {double(f[2]), double(f[3])}}, ok);
    body_ += "<line" + attrs(no, 'L', on) + " x1=\"" + num(f[0]) + "\" y1=\"" + num(f[1]) + "\" x2=\"" + num(f[2]) +
             "\" y2=\"" + num(f[3]) + "\" stroke-width=\"" + num(pen_width(f[5])) + "\"" +
             (f[4] == 1 ? " stroke-dasharray=\"40 25\"" : f[4] == 2 ? " stroke-dasharray=\"8 16\"" : "") + (on ? "" : " stroke=\"red\"") + "/>\n";
  }

  void rectangle_command(std::size_t no, const std::string& l) {
    const auto v = fields_of(l);
    if (!v || v->size() != 6) return problem(no, "a rectangle needs x1 y1 x2 y2 0 3", l, false);
    const auto& f = *v;
    const std::string canon = cformat("Q %4ld %4ld %4ld %4ld 0 3", f[0], f[1], f[2], f[3]);
    const bool on = check(no, l, canon, {{double(f[0]), double(f[1])}, {double(f[2]), double(f[3])}}, true);
    body_ += "<rect" + attrs(no, 'Q', on) + " x=\"" + num(std::min(f[0], f[2])) + "\" y=\"" +
             num(std::min(f[1], f[3])) + "\" width=\"" + num(std::labs(f[2] - f[0])) + "\" height=\"" +
             num(std::labs(f[3] - f[1])) + "\" stroke-width=\"" + num(pen_width(3)) + "\"" +
             (on ? "" : " stroke=\"red\"") + "/>\n";
  }

  void arrow_command(std::size_t no, const std::string& l) {
    const auto v = fields_of(l);
    if (!v || v->size() != 7) return problem(no, "an arrow needs x1 y1 x2 y2 30 20 pen", l, false);
    const auto& f = *v;
    const std::string canon = cformat("Y %4ld %4ld %4ld %4ld 30 20 %ld", f[0], f[1], f[2], f[3], f[6]);
    const bool on = check(no, l, canon, {{double(f[0]), double(f[1])}, {double(f[2]), double(f[3])}},
                          f[6] >= 0 && f[6] <= 3);
    // The head, 30 long and 20 wide, has its point on the second point.
    const double dx = double(f[2] - f[0]), dy = double(f[3] - f[1]);
    const double len = std::hypot(dx, dy);
    std::string head;
    if (len > 0) {
      const double ux = dx / len, uy = dy / len;
      const double bx = f[2] - 30 * ux, by = f[3] - 30 * uy;
      head = "<polygon points=\"" + num(f[2]) + "," + num(f[3]) + " " + num(bx - 10 * uy) + "," + num(by + 10 * ux) +
             " " + num(bx + 10 * uy) + "," + num(by - 10 * ux) + "\" fill=\"" + colour(on) + "\" stroke=\"none\"/>";
    }
    body_ += "<g" + attrs(no, 'Y', on) + "><line x1=\"" + num(f[0]) + "\" y1=\"" + num(f[1]) + "\" x2=\"" +
             num(f[2]) + "\" y2=\"" + num(f[3]) + "\" stroke-width=\"" + num(pen_width(f[6])) + "\"" +
             (on ? "" : " stroke=\"red\"") + "/>" + head + "</g>\n";
  }

  void triangle_command(std::size_t no, const std::string& l) {
    const auto v = fields_of(l);
    if (!v || v->size() != 7) return problem(no, "a triangle needs x1 y1 x2 y2 x3 y3 1", l, false);
    const auto& f = *v;
    if (f[6] != 1) return curve_command(no, l, f);
    const std::string canon = cformat("P %4ld %4ld %4ld %4ld %4ld %4ld 1", f[0], f[1], f[2], f[3], f[4], f[5]);
    const bool on = check(no, l, canon,
                          {{double(f[0]), double(f[1])}, {double(f[2]), double(f[3])}, {double(f[4]), double(f[5])}},
                          true);
    body_ += "<polygon" + attrs(no, 'P', on) + " points=\"" + num(f[0]) + "," + num(f[1]) + " " + num(f[2]) + "," +
             num(f[3]) + " " + num(f[4]) + "," + num(f[5]) + "\" fill=\"" + colour(on) + "\" stroke=\"none\"/>\n";
  }

  // "P" ending in a pen other than 1 is the viewer's bent-line primitive
  // (the displaced pile of the displacement sketch): from the first point to
  // the last, its middle pair shapes the bend and is not a page point. For
  // checking it is drawn as a smooth curve between the two end points.
  void curve_command(std::size_t no, const std::string& l, const std::vector<long>& f) {
    const std::string canon = cformat("P %4ld %4ld %4ld %4ld %4ld %4ld %ld", f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
    const bool on = check(no, l, canon, {{double(f[0]), double(f[1])}, {double(f[4]), double(f[5])}}, true);
    const double cx = double(f[0]), cy = (double(f[1]) + double(f[5])) / 2;
    body_ += "<path" + attrs(no, 'P', on) + " d=\"M " + num(f[0]) + " " + num(f[1]) + " Q " + num(cx) + " " +
             num(cy) + " " + num(f[4]) + " " + num(f[5]) + "\" fill=\"none\" stroke-width=\"" +
             num(pen_width(f[6])) + "\"" + (on ? "" : " stroke=\"red\"") + "/>\n";
  }

  void text_command(std::size_t no, const std::string& l, const std::string& text) {
    const auto v = fields_of(l);
    if (!v || v->size() != 6) return problem(no, "a text needs x y width height angle pen", l, false);
    const auto& f = *v;
    const std::string canon = cformat("K %4ld %4ld %4ld %4ld %4ld %ld", f[0], f[1], f[2], f[3], f[4], f[5]);
    const std::vector<TextRun> runs = split_markup(text);
    std::string plain;
    for (const TextRun& r : runs) plain += r.text;
    const double length = double(platform::cp932_size(plain)) * double(f[2]) / 2;
    const double height = double(f[3]);
    // The box from the start of the base line, turned counter-clockwise.
    const double a = double(f[4]) * 3.141592653589793 / 180;
    const double c = std::cos(a), s = std::sin(a);
    auto corner = [&](double along, double up) {
      return Point{double(f[0]) + along * c - up * s, double(f[1]) - along * s - up * c};
    };
    const bool on = check(no, l, canon, {corner(0, 0), corner(length, 0), corner(length, height), corner(0, height)},
                          f[5] >= 0 && f[5] <= 3);
    std::string t = "<text" + attrs(no, 'K', on) + " x=\"" + num(f[0]) + "\" y=\"" + num(f[1]) + "\" font-size=\"" +
                    num(height) + "\"";
    if (length > 0) t += " textLength=\"" + num(length) + "\" lengthAdjust=\"spacingAndGlyphs\"";
    if (f[4] != 0) t += " transform=\"rotate(" + num(-double(f[4])) + " " + num(f[0]) + " " + num(f[1]) + ")\"";
    t += " fill=\"" + colour(on) + "\" stroke=\"none\">";
    for (const TextRun& r : runs) {
      if (r.kind == TextRun::kPlain)
        t += xml_escape(r.text);
      else
        t += std::string("<tspan font-size=\"70%\" baseline-shift=\"") +
             (r.kind == TextRun::kSuper ? "super" : "sub") + "\">" + xml_escape(r.text) + "</tspan>";
    }
    body_ += t + "</text>\n";
  }

  std::string name_;
  Page page_;
  bool page_given_ = false;
  std::string head_;
  std::string body_;
  std::vector<Point> extent_;
  std::vector<Problem> problems_;
  std::vector<Problem> notes_;
};

int usage() {
  std::fputs("usage: pzk2svg [--page WxH] FIGURE.PZK [OUT.svg | -]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Page page;
  bool page_given = false;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--page") {
      if (i + 1 >= args.size()) return usage();
      int w = 0, h = 0;
      char extra = 0;
      if (std::sscanf(args[i + 1].c_str(), "%dx%d%c", &w, &h, &extra) != 2 || w <= 0 || h <= 0) return usage();
      page = {w, h};
      page_given = true;
      ++i;
    } else if (args[i].size() > 1 && args[i][0] == '-') {
      return usage();
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.empty() || files.size() > 2) return usage();
  const fs::path input = files[0];
  const std::string output = files.size() == 2 ? files[1] : fs::path(input).replace_extension(".svg").string();

  std::string bytes;
  if (!platform::read_file_bytes(input, bytes)) {
    std::fprintf(stderr, "%s: cannot be read\n", input.string().c_str());
    return 1;
  }
  // Lines as the viewer reads them: LF ends a line, a CR before it goes.
  std::vector<std::string> lines;
  platform::LineReader reader(input);
  std::string raw;
  while (reader.next(raw)) lines.push_back(platform::cp932_to_utf8(raw));

  Figure figure(input.string(), page, page_given);
  figure.read(lines);

  for (const Problem& n : figure.notes())
    std::fprintf(stderr, "%s:%zu: note: %s\n", input.string().c_str(), n.line, n.what.c_str());
  bool broken = false, off_page = false;
  for (const Problem& p : figure.problems()) {
    std::fprintf(stderr, "%s:%zu: %s: %s\n", input.string().c_str(), p.line, p.what.c_str(), p.text.c_str());
    (p.off_page ? off_page : broken) = true;
  }

  const std::string svg = figure.svg();
  if (output == "-") {
    std::fwrite(svg.data(), 1, svg.size(), stdout);
  } else if (!platform::write_file_atomic(output, svg, platform::Durability::RenameOnly)) {
    std::fprintf(stderr, "%s: cannot be written\n", output.c_str());
    return 1;
  }
  return broken ? 1 : off_page ? 3 : 0;
}
