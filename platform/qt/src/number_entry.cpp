#include "platform/qt/number_entry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <algorithm>
#include <cmath>
#include <optional>

#include "length_limit.h"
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

// The window property that gives Escape to the entries of a window.
constexpr const char* kEscapeGivesUpEntry = "vksEscapeGivesUpEntry";

bool is_escape(QEvent* e) {
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<QKeyEvent*>(e);
  return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

// Rides on the line edit of a watched box: its name and the text a refusal
// puts back. A text written by code (the edit is then not modified) that is
// taken as a number becomes that text at once.
class NumberGuard : public QObject {
 public:
  NumberGuard(QLineEdit* edit, std::function<std::string()> field)
      : QObject(edit), edit_(edit), field_(std::move(field)) {
    accepted_ = edit->text().toStdString();
    QObject::connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
      if (!edit->isModified() && TakesAsNumber(text.toStdString())) accepted_ = text.toStdString();
    });
    edit->installEventFilter(this);
  }
  std::string field() const { return field_ ? field_() : std::string(); }
  const std::string& accepted() const { return accepted_; }
  void accept(std::string text) { accepted_ = std::move(text); }
  void limit(std::function<NumberRange()> range) { range_ = std::move(range); }
  std::optional<NumberRange> range() const { return range_ ? std::optional<NumberRange>(range_()) : std::nullopt; }

 protected:
  // Escape gives up an entry: the value held shows again, selected. Only
  // while the box shows something else; otherwise the key goes on.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != edit_ || !is_escape(e) || edit_->isReadOnly() || edit_->text().toStdString() == accepted_ ||
        !edit_->window()->property(kEscapeGivesUpEntry).toBool())
      return false;
    e->accept();
    if (e->type() == QEvent::ShortcutOverride) return true;  // the key itself comes next, to the box
    LengthLimit::WriteByCode(edit_, QString::fromStdString(accepted_));
    edit_->selectAll();
    return true;
  }

 private:
  QLineEdit* edit_;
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

namespace {

bool within(const NumberRange& r, double v) { return v >= r.lowest && v <= r.highest; }

// A value the field's 0 (or 0 and below) stands for.
bool stands_for_zero(const NumberRange& r, double v) {
  return (r.zero_or_less_too && v <= 0) || (r.zero_too && v == 0);
}

}  // namespace

double KeptAsTyped(double value, int /*decimals*/) { return value; }

double NumberRange::Kept(double typed) const {
  if (round) return round(typed, decimals);
  return Val(format_mask(typed, decimals > 0 ? "0." + std::string(decimals, '0') : "0"));
}

bool NumberRange::Holds(double value) const {
  return std::isfinite(value) && (within(*this, value) || stands_for_zero(*this, value));
}

NumberFault NumberRange::Fault(double typed) const {
  if (!std::isfinite(typed)) return NumberFault::OutOfRange;
  const double kept = Kept(typed);
  if (!std::isfinite(kept)) return NumberFault::OutOfRange;
  // A field of whole numbers keeps only the whole number typed: a fraction
  // is refused as such, unless even its nearest whole number is out.
  if (whole) {
    if (!Holds(kept)) return NumberFault::OutOfRange;
    return typed == std::trunc(typed) ? NumberFault::None : NumberFault::NotWhole;
  }
  if (stands_for_zero(*this, typed)) return NumberFault::None;
  if (stands_for_zero(*this, kept)) return NumberFault::RoundsToZero;
  if (!within(*this, typed)) return within(*this, kept) ? NumberFault::RoundsIntoRange : NumberFault::OutOfRange;
  if (!within(*this, kept)) return NumberFault::RoundsOutOfRange;
  return NumberFault::None;
}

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

namespace {

// 「<field>」に入力された「<text>」は
std::string typed_prefix(std::string_view field, std::string_view text) {
  std::string m;
  if (!field.empty()) m = "「" + std::string(field) + "」に";
  return m + "入力された「" + std::string(trimmed(text)) + "」は";
}

std::string shown(const NumberRange& range, double v) { return cformat("%.*f", range.decimals, v == 0 ? 0.0 : v); }

// <lowest> から <highest> までの数値を入力してください。
std::string bounds_phrase(const NumberRange& range) {
  return shown(range, range.lowest) + " から " + shown(range, range.highest) +
         (range.zero_or_less_too ? " までの数値か、0 以下を" : range.zero_too ? " までの数値か、0 を" : " までの数値を") +
         "入力してください。";
}

// The word of the bound `value` lies beyond, where that bound carries one.
std::string beyond_word(const NumberRange& range, double value) {
  if (!range.above_highest.empty() && value > range.highest) return range.above_highest;
  if (!range.below_lowest.empty() && value < range.lowest) return range.below_lowest;
  return {};
}

void refuse(const std::string& message) {
  ++g_refusals;
  MsgBox(message, BoxButtons::Ok, BoxIcon::Exclamation, kNotANumberCaption);
}

}  // namespace

std::string OutOfRangeMessage(std::string_view field, std::string_view text, const NumberRange& range) {
  const std::string word = beyond_word(range, Val(HalfWidthNumberText(text)));
  return typed_prefix(field, text) + (word.empty() ? "範囲外です。" + bounds_phrase(range) : word);
}

void RefuseOutOfRange(std::string_view field, std::string_view text, const NumberRange& range) {
  refuse(OutOfRangeMessage(field, text, range));
}

std::string NumberRefusalMessage(std::string_view field, std::string_view text, const NumberRange& range) {
  const double typed = Val(HalfWidthNumberText(text));
  const double kept = range.Kept(typed);
  const std::string rounded = typed_prefix(field, text) + " " + shown(range, kept) + " に丸められ";
  switch (range.Fault(typed)) {
    case NumberFault::NotWhole: return NotWholeMessage(field, text);
    case NumberFault::RoundsIntoRange: {
      const std::string word = beyond_word(range, typed);
      return rounded + "ますが、" + (word.empty() ? "範囲外です。" + bounds_phrase(range) : word);
    }
    case NumberFault::RoundsOutOfRange: {
      const std::string word = beyond_word(range, kept);
      return rounded + "、" + (word.empty() ? "範囲外になります。" + bounds_phrase(range) : word);
    }
    case NumberFault::RoundsToZero:
      return rounded + (range.zero_means.empty() ? "ます。" : "、" + range.zero_means + "を表す値になります。") +
             bounds_phrase(range);
    default: return OutOfRangeMessage(field, text, range);
  }
}

std::string TypedTooLongMessage(std::string_view field, std::string_view text, int max) {
  return typed_prefix(field, text) + "長すぎます。" + std::to_string(max) + "文字までの数値を入力してください。";
}

void RefuseTypedTooLong(std::string_view field, std::string_view text, int max) {
  refuse(TypedTooLongMessage(field, text, max));
}

std::string NotWholeMessage(std::string_view field, std::string_view text) {
  std::string m;
  if (!field.empty()) m = "「" + std::string(field) + "」に";
  return m + "入力された「" + std::string(trimmed(text)) + "」は整数ではありません。整数を入力してください。";
}

void RefuseNumber(std::string_view field, std::string_view text, const NumberRange& range) {
  refuse(NumberRefusalMessage(field, text, range));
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
  // The refusal of the text, if any; a text held already (written by code,
  // or taken before) is taken as it stands, unless the user typed it again:
  // a typed text is checked against the range as it stands now.
  std::function<void()> refusal;
  const bool typed = box.edit() && box.edit()->isModified();
  if (!TakesAsNumber(text)) {
    refusal = [g, text] { RefuseNotANumber(g->field(), text); };
  } else if (number != g->accepted() || typed) {
    const std::optional<NumberRange> range = g->range();
    const int max = box.MaxLength();
    if (range && !range->Takes(Val(number)))
      refusal = [g, text, r = *range] { RefuseNumber(g->field(), text, r); };
    else if (max > 0 && static_cast<int>(char_count(text)) > max)
      refusal = [g, text, max] { RefuseTypedTooLong(g->field(), text, max); };
  }
  if (!refusal) {
    if (number != text) box.SetText(number);
    g->accept(number);
    // Taken: leaving the box again without typing keeps it as it stands.
    if (box.edit()) box.edit()->setModified(false);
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
  refusal();
  box.SetText(text);
  g->accept(held);
  // The text back in the box is the user's, still to be checked.
  if (box.edit()) box.edit()->setModified(true);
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

void GiveUpEntryOnEscape(QWidget* window) {
  if (window) window->setProperty(kEscapeGivesUpEntry, true);
}

void ReturnToEntry(TextBox& box) {
  QLineEdit* edit = box.edit();
  if (!edit || !edit->isVisible() || !edit->isEnabled()) return;
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

}  // namespace platform::qt
