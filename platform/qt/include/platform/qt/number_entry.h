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
// with a box that names the field and the range. A field of whole numbers
// refuses a typed number with a fraction ("0.5", "2.5") the same way rather
// than round it: the field would show and store another number than the
// one typed.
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

// The numbers a field holds, compared as the field shows them: rounded to
// `decimals` decimals, from `lowest` to `highest`; only whole numbers when
// `whole` is set.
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
  // Within the range, as the field shows the value.
  bool Holds(double value) const;
  // Held, and whole where the field takes only whole numbers.
  bool Takes(double value) const;
};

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

// Shows why a typed number text that `range` does not take is refused:
// outside the range, or a fraction where whole numbers belong (caption
// "入力エラー"), and counts it with the others.
void RefuseNumber(std::string_view field, std::string_view text, const NumberRange& range);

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
// true when the box's text is taken as a number (within the box's range,
// and whole where it takes whole numbers, when it has one), which the box
// then shows in half-width forms; otherwise the refusal is shown, the text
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

}  // namespace platform::qt
