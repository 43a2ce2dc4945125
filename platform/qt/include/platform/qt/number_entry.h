#pragma once
// Numbers typed by the user: a text typed where a number belongs is taken
// only when, blanks around it aside, it is one number as a whole ("1.5",
// "-.5", "+3", "5.", "1E2"), or when it is blank (the field then keeps the
// meaning an empty entry has there). Any other text ("l8", "1O.1", "12abc")
// is refused where it was typed: a box names the field and the text, and
// the text stays in its field, selected and with the focus, for the user to
// correct; the field keeps the value it held before. Nothing else changes.
//
// The text boxes of numbers are watched from their construction on: a box
// remembers the last number text written into it by code or accepted from
// the user, the value it holds while a refused text stands in it. The grid refuses its own cells
// (Grid, with the same box).
//
// A field can also be given the range of numbers it holds (LimitNumberBox,
// Grid::SetColRange): a typed number outside it is refused in the same way,
// with a box that names the field and the range. The range sees the number
// as typed and as the field keeps it, rounded to its mask: one that rounding
// carries across a bound or into a 0 of its own meaning is refused, naming
// what it would become. A field of whole numbers refuses a typed number with
// a fraction ("0.5", "2.5") the same way rather than round it: the field
// would show and store another number than the one typed. So does a box of
// numbers refuse a number typed longer than it holds, rather than keep the
// number without the keys beyond.
//
// Escape in a box of the main window gives an entry up: the value the box
// holds shows again (GiveUpEntryOnEscape).
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/qt/controls.h"

namespace platform::qt {

inline constexpr const char* kNotANumberCaption = "入力エラー";

// A number typed with the input method on, in its half-width form: the
// full-width digits, point, signs, exponent letters and blanks
// ("１０．２", "－３", "＋１Ｅ２", "　") become "10.2", "-3", "+1E2", " ".
// So do the minus sign "−", and the long-vowel mark "ー" and the full stop
// "。" (also their half-width "ｰ", "｡") that the input method gives for the
// keys "-" and "." in its kana modes. Every other character is kept.
std::string HalfWidthNumberText(std::string_view text);

// True for a blank text and for a text that is one number as a whole that
// a Double holds ("1e400" is refused like "l8"), typed in half-width or
// full-width forms (HalfWidthNumberText).
bool TakesAsNumber(std::string_view text);

// 「<field>」に入力された「<text>」は数値ではありません。数値を入力してください。
std::string NotANumberMessage(std::string_view field, std::string_view text);

// Shows the refusal (caption "入力エラー") and counts it.
void RefuseNotANumber(std::string_view field, std::string_view text);

// Why a field refuses a typed number (NumberRange::Fault).
enum class NumberFault {
  None,
  OutOfRange,      // beyond a bound as typed, and as kept
  RoundsIntoRange, // beyond a bound as typed, within once rounded (0.499 kept as 0.50)
  RoundsOutOfRange,  // within as typed, beyond once rounded
  RoundsToZero,    // a value that, rounded, becomes the 0 (or 0 and below) standing for another meaning
  NotWhole,        // a fraction where whole numbers belong
};

// The numbers a field holds: from `lowest` to `highest`, only whole numbers
// when `whole` is set. A field keeps a typed number rounded to `decimals`
// (its mask's); the check sees both the number typed and the number kept,
// so that what is checked is what is stored: a number that rounding would
// carry across a bound, or into the 0 that means something else, is
// refused as well.
struct NumberRange {
  int decimals = 0;
  double lowest = 0;
  double highest = 0;
  bool whole = false;
  // 0 and below are taken too, where they stand for a value of the
  // field's own (the material's, the rule's default).
  bool zero_or_less_too = false;
  // Exactly 0 is taken too, where it stands for "not given" (the method's
  // own value, no rounding) and only the range is a value.
  bool zero_too = false;
  // Where a bound is the value of another field (a level at or below
  // another), what a number beyond it is told in place of the range:
  // 「上部工」(2.50) より高くできません。 Empty: the range is told.
  std::string above_highest = {};
  std::string below_lowest = {};
  // What the field's 0 (or 0 and below) stands for, as a refusal of a number
  // rounded into it says it ("丸めなし"); empty: not said.
  std::string zero_means = {};
  // How the field rounds a typed number to `decimals` before it keeps it:
  // the design's rounding rule where the front end gives one; none: as the
  // mask shows it (format_mask). KeptAsTyped for a field that keeps a typed
  // number whole.
  std::function<double(double value, int decimals)> round = nullptr;

  // The number the field keeps for a typed one.
  double Kept(double typed) const;
  // Within the range as it stands, or a value its 0 (or 0 and below)
  // stands for; nothing rounded.
  bool Holds(double value) const;
  // Why the field refuses a typed number, seen as typed and as kept.
  NumberFault Fault(double typed) const;
  bool Takes(double typed) const { return Fault(typed) == NumberFault::None; }
};

// The rounding of a field that keeps a typed number whole (its mask gives
// only the fewest decimals it shows).
double KeptAsTyped(double value, int decimals);

// The range of a field shown through the display mask `mask` (its decimals;
// none for an empty mask) whose number must fit `width` characters beside
// its sign, digits and point: "###0.00" in 8 holds -99999.99 to 99999.99.
// A mask without decimals ("###0", "#0") shows whole numbers only: its
// field takes only those. A field without a mask shows what is typed.
NumberRange MaskedRange(std::string_view mask, int width);

// 「<field>」に入力された「<text>」は範囲外です。<lowest> から <highest> までの数値を入力してください。
// (…までの数値か、0 以下を入力してください。 where 0 and below are taken.)
// A number beyond a bound that carries its own word (above_highest,
// below_lowest) is told that word instead: 「<field>」に入力された「<text>」は<word>
std::string OutOfRangeMessage(std::string_view field, std::string_view text, const NumberRange& range);

// Shows the refusal of a number outside its range (caption "入力エラー")
// and counts it with the others.
void RefuseOutOfRange(std::string_view field, std::string_view text, const NumberRange& range);

// 「<field>」に入力された「<text>」は整数ではありません。整数を入力してください。
std::string NotWholeMessage(std::string_view field, std::string_view text);

// Why a typed number text that `range` does not take is refused, by its
// fault: outside the range (OutOfRangeMessage); a fraction where whole
// numbers belong (NotWholeMessage); or what rounding makes of it, which
// the message names:
// 「<field>」に入力された「<text>」は <kept> に丸められますが、範囲外です。<range>
// 「<field>」に入力された「<text>」は <kept> に丸められ、範囲外になります。<range>
// 「<field>」に入力された「<text>」は <kept> に丸められ、<zero_means>になります。<range>
// (a bound that carries its own word says that word in place of the range).
std::string NumberRefusalMessage(std::string_view field, std::string_view text, const NumberRange& range);

// Shows that refusal (caption "入力エラー") and counts it with the others.
void RefuseNumber(std::string_view field, std::string_view text, const NumberRange& range);

// 「<field>」に入力された「<text>」は長すぎます。<max>文字までの数値を入力してください。
// A number typed longer than its field holds is refused whole, as a paste
// is: cut short, it would be another number.
std::string TypedTooLongMessage(std::string_view field, std::string_view text, int max);

// Shows that refusal (caption "入力エラー") and counts it with the others.
void RefuseTypedTooLong(std::string_view field, std::string_view text, int max);

// Refusals shown so far. A command compares the count before and after it
// stores what the user typed: a refusal on the way stops the command.
int NotANumberRefusals();

// The name of a field from the captions that name it (a frame, a label, a
// column heading, ...): each without the blanks around it and runs of
// blanks inside it, the empty ones left out, joined by a blank.
std::string FieldName(std::initializer_list<std::string> captions);

// Makes `box` a box of a number named by `field` (asked when a refusal
// names it, so a caption that changes with the mode is named as shown).
void WatchNumberBox(TextBox& box, std::function<std::string()> field);
void WatchNumberBox(TextBox& box, const std::string& field);

// Gives a watched box the range of numbers its field holds, asked at each
// check (so a range that follows a choice on the screen is followed). Only
// a text typed into the box is held to it: a value written by code (a load)
// passes as it stands. A box that is not watched is left alone.
void LimitNumberBox(TextBox& box, std::function<NumberRange()> range);

// The range a watched box (or the line edit of one) holds its typed numbers
// to, as it stands; none for a box without one.
std::optional<NumberRange> NumberBoxRange(const QLineEdit* edit);

// The field name of a watched box (or of the line edit of one); empty for a
// box not watched.
std::string NumberBoxField(const TextBox& box);
std::string NumberBoxField(const QLineEdit* edit);

// True for the line edit of a watched box.
bool IsNumberBox(const QLineEdit* edit);

// At the end of an entry (the box loses the focus, or its value is stored):
// true when the box's text is taken as a number (as typed and as the box
// keeps it, within the box's range, and whole where it takes whole
// numbers, when it has one; and no longer than the box's MaxLength), which
// the box then shows in half-width forms; otherwise the refusal is shown, the text
// typed stays in the box, selected and with the focus there
// (ReturnToEntry), for the user to correct where it was typed, and false.
// The box keeps holding its value before the entry. A box that is not
// watched is always taken.
bool CheckNumberBox(TextBox& box);

// The number a watched box holds, as a store takes it: its leading number,
// 0 for a blank text. A text CheckNumberBox refuses is refused as there;
// the value the box held before is returned, so nothing refused is stored.
double NumberBoxValue(TextBox& box);

// Puts the focus back into a box on show with its whole text selected:
// where a refusal of the box's text leaves the user.
void ReturnToEntry(TextBox& box);

// In `window` (the main window), Escape in a watched box whose text is not
// the value it holds (a typo, or a number not yet taken) gives the entry
// up: the box shows the value it holds again, selected, as a grid cell's
// editor does, and the key goes no further. With nothing typed it goes on.
// A dialog keeps Escape for its own way out (ｷｬﾝｾﾙ, or a close that checks
// what was typed), and is not given this.
void GiveUpEntryOnEscape(QWidget* window);

}  // namespace platform::qt
