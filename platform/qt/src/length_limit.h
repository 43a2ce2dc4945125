#pragma once
// The most characters a line of the user's text takes, held to an insert as
// a whole: a key typed into a full text field does nothing, as ever, but a
// text of several characters (a paste, the input method's text) that the
// field cannot hold whole is never thrown away without a word. A text field
// takes what fits of it, cut at its end, and says so; a field of numbers
// refuses it whole with a message, since a number cut short is another
// number. For the same reason a key typed into a full field of numbers goes
// in: the end of the entry refuses the number whole (number_entry.h), in
// sight, rather than the field keeping the number without the key.
// Texts written by code (WriteByCode) are not held to the limit.
#include <QPointer>
#include <QString>
#include <QValidator>
#include <functional>
#include <string>

class QLineEdit;

namespace platform::qt {

class LengthLimit : public QValidator {
 public:
  struct Field {
    std::function<int()> max;            // characters, 0 no limit
    std::function<std::string()> name;   // named in the word; may be empty
    std::function<bool()> numbers;       // a field of numbers
  };
  LengthLimit(QLineEdit* edit, Field field);
  State validate(QString& input, int& pos) const override;

  // Writes `text` into `edit` as code does: whole, whatever the limit of
  // the edit's LengthLimit (if it has one).
  static void WriteByCode(QLineEdit* edit, const QString& text);

 private:
  QPointer<QLineEdit> edit_;
  Field field_;
  QString before_;  // the text before the edit being validated
  qsizetype from_ = 0, replaced_ = 0;  // its selection (or cursor) then
  bool by_code_ = false;
};

// 「<field>」は<max>文字までです。貼り付けた文字列のうち、入りきらない後ろの部分は入力しませんでした。
std::string CutToFieldMessage(const std::string& field, int max);

// 「<field>」に貼り付けた「<text>」は長すぎます。<max>文字までの数値を入力してください。
std::string NumberTooLongMessage(const std::string& field, const std::string& text, int max);

}  // namespace platform::qt
