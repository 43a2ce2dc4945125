#include "length_limit.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

#include "platform/qt/number_entry.h"
#include "platform/qt/services.h"

namespace platform::qt {

namespace {

std::string named(const std::string& field) { return field.empty() ? std::string() : "「" + field + "」"; }

// The word is given once the edit has ended: a box shown from inside the
// line edit's change would run while the edit is still half made.
// (A cell's editor may be gone by then: the word does not depend on it.)
void say_later(std::function<void()> say) { QTimer::singleShot(0, qApp, std::move(say)); }

}  // namespace

LengthLimit::LengthLimit(QLineEdit* edit, Field field) : QValidator(edit), edit_(edit), field_(std::move(field)) {
  before_ = edit->text();
  QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
  // Where the next edit goes, as it stands before that edit: the line edit
  // reports the cursor and the selection only once an edit is validated.
  const auto remember = [this, edit] {
    from_ = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    replaced_ = edit->hasSelectedText() ? edit->selectionLength() : 0;
  };
  QObject::connect(edit, &QLineEdit::selectionChanged, this, remember);
  QObject::connect(edit, &QLineEdit::cursorPositionChanged, this, remember);
}

void LengthLimit::WriteByCode(QLineEdit* edit, const QString& text) {
  auto* limit = dynamic_cast<LengthLimit*>(const_cast<QValidator*>(edit->validator()));
  if (limit) limit->by_code_ = true;
  edit->setText(text);
  if (limit) limit->by_code_ = false;
}

QValidator::State LengthLimit::validate(QString& input, int& pos) const {
  const int max = field_.max ? field_.max() : 0;
  if (by_code_ || max <= 0 || input.size() <= max || input.size() <= before_.size()) return Acceptable;
  // The insert: what took the place of the selection (or went in at the
  // cursor). Should the two disagree with the texts, it is what stands
  // between the text kept before it (up to where the texts part) and the
  // text kept after the cursor.
  qsizetype start = from_;
  qsizetype after = before_.size() - from_ - replaced_;
  const bool known = start >= 0 && after >= 0 && start + after <= input.size() && pos == input.size() - after &&
                     input.left(start) == before_.left(start) && input.right(after) == before_.right(after);
  if (!known) {
    after = std::max<qsizetype>(0, input.size() - pos);
    const qsizetype limit_start = std::max<qsizetype>(0, std::min<qsizetype>(pos, before_.size() - after));
    start = 0;
    while (start < limit_start && input.at(start) == before_.at(start)) ++start;
  }
  const QString inserted = input.mid(start, pos - start);
  const bool numbers = field_.numbers && field_.numbers();
  // A key typed into a full field does nothing, as it always has; in a
  // field of numbers it goes in, and the end of the entry refuses the
  // number whole: a number cut short by the keys it dropped (149.7 kept as
  // 149) would be another number, without a word.
  if (inserted.size() <= 1) return numbers ? Acceptable : Invalid;
  const std::string name = field_.name ? field_.name() : std::string();
  if (numbers) {
    const std::string text = inserted.toStdString();
    say_later([name, text, max] {
      MsgBox(NumberTooLongMessage(name, text, max), BoxButtons::Ok, BoxIcon::Exclamation, kNotANumberCaption);
    });
    return Invalid;
  }
  qsizetype room = std::max<qsizetype>(0, max - (start + after));
  room = std::min(room, inserted.size());
  // Never half a character: a pair of UTF-16 units stays whole or goes.
  if (room > 0 && inserted.at(room - 1).isHighSurrogate()) --room;
  input = input.left(start) + inserted.left(room) + input.mid(pos);
  pos = static_cast<int>(start + room);
  say_later([name, max] { MsgBox(CutToFieldMessage(name, max), BoxButtons::Ok, BoxIcon::Information); });
  return Acceptable;
}

std::string CutToFieldMessage(const std::string& field, int max) {
  return (field.empty() ? std::string("この欄") : named(field)) + "は" + std::to_string(max) +
         "文字までです。貼り付けた文字列のうち、入りきらない後ろの部分は入力しませんでした。";
}

std::string NumberTooLongMessage(const std::string& field, const std::string& text, int max) {
  const std::string where = field.empty() ? std::string() : named(field) + "に";
  return where + "貼り付けた「" + text + "」は長すぎます。" + std::to_string(max) +
         "文字までの数値を入力してください。";
}

}  // namespace platform::qt
