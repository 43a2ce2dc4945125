#include "platform/qt/number_entry.h"

#include <QLineEdit>
#include <QObject>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/numeric.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"

namespace platform::qt {

namespace {

int g_refusals = 0;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// Rides on the line edit of a watched box: its name and the text a refusal
// puts back. A text written by code (the edit is then not modified) that is
// taken as a number becomes that text at once.
class NumberGuard : public QObject {
 public:
  NumberGuard(QLineEdit* edit, std::function<std::string()> field) : QObject(edit), field_(std::move(field)) {
    accepted_ = edit->text().toStdString();
    QObject::connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
      if (!edit->isModified() && TakesAsNumber(text.toStdString())) accepted_ = text.toStdString();
    });
  }
  std::string field() const { return field_ ? field_() : std::string(); }
  const std::string& accepted() const { return accepted_; }
  void accept(std::string text) { accepted_ = std::move(text); }
  void limit(std::function<NumberRange()> range) { range_ = std::move(range); }
  std::optional<NumberRange> range() const { return range_ ? std::optional<NumberRange>(range_()) : std::nullopt; }
  // The range that does not take a typed number text, if any.
  std::optional<NumberRange> refused_range(const std::string& text) const {
    if (text == accepted_) return std::nullopt;
    const std::optional<NumberRange> r = range();
    if (!r || r->Takes(Val(text))) return std::nullopt;
    return r;
  }

 private:
  std::function<std::string()> field_;
  std::function<NumberRange()> range_;
  std::string accepted_;
};

NumberGuard* guard_of(const QLineEdit* edit) {
  if (!edit) return nullptr;
  for (QObject* child : edit->children())
    if (auto* g = dynamic_cast<NumberGuard*>(child)) return g;
  return nullptr;
}

NumberGuard* guard_of(const TextBox& box) { return guard_of(box.edit()); }

}  // namespace

std::string HalfWidthNumberText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every form taken is a three-byte UTF-8 sequence.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    if ((byte(0) & 0xF0) != 0xE0 || i + 2 >= text.size()) {
      out += text[i];
      continue;
    }
    const char32_t c = (char32_t(byte(0) & 0x0F) << 12) | (char32_t(byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    char half = 0;
    if (c >= U'０' && c <= U'９') half = static_cast<char>('0' + (c - U'０'));
    else if (c == U'．' || c == U'。' || c == U'｡') half = '.';
    else if (c == U'－' || c == U'−' || c == U'ー' || c == U'ｰ') half = '-';
    else if (c == U'＋') half = '+';
    else if (c == U'Ｅ' || c == U'ｅ' || c == U'Ｄ' || c == U'ｄ') half = static_cast<char>(c - 0xFEE0);
    else if (c == U'　') half = ' ';
    if (!half) {
      out += text[i];
      continue;
    }
    out += half;
    i += 2;
  }
  return out;
}

bool TakesAsNumber(std::string_view text) {
  const std::string half = HalfWidthNumberText(text);
  const std::string_view t = trimmed(half);
  // "1e400" has the form of a number but no Double holds it: taken, it
  // would be stored as 0.
  return t.empty() || (is_number_text(t) && std::isfinite(Val(t)));
}

std::string NotANumberMessage(std::string_view field, std::string_view text) {
  std::string m;
  if (!field.empty()) m = "「" + std::string(field) + "」に";
  return m + "入力された「" + std::string(trimmed(text)) + "」は数値ではありません。数値を入力してください。";
}

void RefuseNotANumber(std::string_view field, std::string_view text) {
  ++g_refusals;
  MsgBox(NotANumberMessage(field, text), BoxButtons::Ok, BoxIcon::Exclamation, kNotANumberCaption);
}

bool NumberRange::Holds(double value) const {
  // As the field shows it: 99999.994 shows as 99999.99, 99999.996 as
  // 100000.00.
  const double shown = Val(format_mask(value, decimals > 0 ? "0." + std::string(decimals, '0') : "0"));
  return std::isfinite(value) && ((shown >= lowest && shown <= highest) || (zero_or_less_too && shown <= 0) ||
                                  (zero_too && shown == 0));
}

bool NumberRange::Takes(double value) const { return Holds(value) && (!whole || value == std::trunc(value)); }

NumberRange MaskedRange(std::string_view mask, int width) {
  NumberRange r;
  const std::size_t point = mask.find('.');
  if (point != std::string_view::npos)
    for (char c : mask.substr(point + 1))
      if (c == '0') ++r.decimals;
  // The largest number of `width` characters with those decimals: all nines.
  const int whole = r.decimals > 0 ? width - 1 - r.decimals : width;
  std::string nines = std::string(std::max(whole, 1), '9');
  if (r.decimals > 0) nines += "." + std::string(r.decimals, '9');
  r.highest = Val(nines);
  r.lowest = -r.highest;
  r.whole = !mask.empty() && point == std::string_view::npos;
  return r;
}

std::string OutOfRangeMessage(std::string_view field, std::string_view text, const NumberRange& range) {
  std::string m;
  if (!field.empty()) m = "「" + std::string(field) + "」に";
  m += "入力された「" + std::string(trimmed(text)) + "」は";
  const double value = Val(HalfWidthNumberText(text));
  if (!range.above_highest.empty() && value > range.highest) return m + range.above_highest;
  if (!range.below_lowest.empty() && value < range.lowest) return m + range.below_lowest;
  const auto shown = [&range](double v) { return cformat("%.*f", range.decimals, v); };
  return m + "範囲外です。" + shown(range.lowest) + " から " +
         shown(range.highest) +
         (range.zero_or_less_too ? " までの数値か、0 以下を" : range.zero_too ? " までの数値か、0 を" : " までの数値を") +
         "入力してください。";
}

void RefuseOutOfRange(std::string_view field, std::string_view text, const NumberRange& range) {
  ++g_refusals;
  MsgBox(OutOfRangeMessage(field, text, range), BoxButtons::Ok, BoxIcon::Exclamation, kNotANumberCaption);
}

std::string NotWholeMessage(std::string_view field, std::string_view text) {
  std::string m;
  if (!field.empty()) m = "「" + std::string(field) + "」に";
  return m + "入力された「" + std::string(trimmed(text)) + "」は整数ではありません。整数を入力してください。";
}

void RefuseNumber(std::string_view field, std::string_view text, const NumberRange& range) {
  if (!range.Holds(Val(HalfWidthNumberText(text)))) {
    RefuseOutOfRange(field, text, range);
    return;
  }
  ++g_refusals;
  MsgBox(NotWholeMessage(field, text), BoxButtons::Ok, BoxIcon::Exclamation, kNotANumberCaption);
}

int NotANumberRefusals() { return g_refusals; }

std::string FieldName(std::initializer_list<std::string> captions) {
  std::string out;
  for (const std::string& caption : captions) {
    std::string part;
    bool blank_run = false;
    for (char c : trimmed(caption)) {
      if (is_blank(c)) {
        blank_run = true;
        continue;
      }
      if (blank_run) part += ' ';
      blank_run = false;
      part += c;
    }
    if (part.empty()) continue;
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

void WatchNumberBox(TextBox& box, std::function<std::string()> field) {
  if (NumberGuard* old = guard_of(box)) delete old;
  new NumberGuard(box.edit(), std::move(field));
}

void WatchNumberBox(TextBox& box, const std::string& field) {
  WatchNumberBox(box, [field] { return field; });
}

void LimitNumberBox(TextBox& box, std::function<NumberRange()> range) {
  if (NumberGuard* g = guard_of(box)) g->limit(std::move(range));
}

std::optional<NumberRange> NumberBoxRange(const QLineEdit* edit) {
  const NumberGuard* g = guard_of(edit);
  return g ? g->range() : std::nullopt;
}

std::string NumberBoxField(const TextBox& box) { return NumberBoxField(box.edit()); }

std::string NumberBoxField(const QLineEdit* edit) {
  const NumberGuard* g = guard_of(edit);
  return g ? g->field() : std::string();
}

bool IsNumberBox(const QLineEdit* edit) { return guard_of(edit) != nullptr; }

bool CheckNumberBox(TextBox& box) {
  NumberGuard* g = guard_of(box);
  if (!g) return true;
  const std::string text = box.Text();
  const std::string number = HalfWidthNumberText(text);
  const bool is_number = TakesAsNumber(text);
  const std::optional<NumberRange> range = is_number ? g->refused_range(number) : std::nullopt;
  if (is_number && !range) {
    if (number != text) box.SetText(number);
    g->accept(number);
    return true;
  }
  // While the refusal is shown the box holds the value before the entry,
  // so that nothing the box does meanwhile can take the typed text. Then
  // the typed text goes back into its box, selected, with the focus there,
  // for the user to correct where it was typed; the value held before is
  // what a store takes meanwhile, and a number refused for its range is
  // not held.
  // Another box left on the way back (its own check runs as it loses the
  // focus) waits for this refusal: two boxes must not send the focus to
  // each other.
  static bool refusing = false;
  if (refusing) return false;
  struct Refusing {
    Refusing() { refusing = true; }
    ~Refusing() { refusing = false; }
  } scope;
  const std::string held = g->accepted();
  box.SetText(held);
  if (range) RefuseNumber(g->field(), text, *range);
  else RefuseNotANumber(g->field(), text);
  box.SetText(text);
  g->accept(held);
  ReturnToEntry(box);
  return false;
}

double NumberBoxValue(TextBox& box) {
  if (!CheckNumberBox(box)) {
    // The store stops at the refusal; only the value held before is taken.
    const double value = Val(guard_of(box)->accepted());
    return std::isfinite(value) ? value : 0.0;
  }
  const double value = Val(box.Text());
  return std::isfinite(value) ? value : 0.0;
}

void ReturnToEntry(TextBox& box) {
  QLineEdit* edit = box.edit();
  if (!edit || !edit->isVisible() || !edit->isEnabled()) return;
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

}  // namespace platform::qt
