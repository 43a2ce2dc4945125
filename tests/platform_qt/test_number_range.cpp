// The range of numbers a field holds: derived from its display mask and the
// characters its file field has beside the sign, compared as the field
// shows the number, and held to where a number is typed (a watched box, a
// grid column) but not where code writes one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "platform/qt/number_entry.h"
#include "qt_doubles.h"

namespace pq = platform::qt;

namespace {

// Characters beside the sign: whole digits + point + decimals, so a field
// of 8 leaves 8 - 1 - d digits before the point for d decimals, and 8
// without decimals.
TEST(NumberRange, TheMaskDecimalsAndTheWidthGiveTheRange) {
  struct Case {
    const char* mask;
    int width;
    int decimals;
    double highest;
    bool whole;  // a mask without decimals shows whole numbers only
  };
  const Case cases[] = {
      {"###0.00", 8, 2, 99999.99, false}, {"#0.000", 8, 3, 9999.999, false}, {"#####0.0", 8, 1, 999999.9, false},
      {"#0", 8, 0, 99999999, true},       {"###0", 8, 0, 99999999, true},    {"", 8, 0, 99999999, false},
      {"0.00", 5, 2, 99.99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    const pq::NumberRange r = pq::MaskedRange(c.mask, c.width);
    EXPECT_EQ(r.decimals, c.decimals);
    EXPECT_DOUBLE_EQ(r.highest, c.highest);
    EXPECT_DOUBLE_EQ(r.lowest, -c.highest);
    EXPECT_EQ(r.whole, c.whole);
  }
}

// Rounded as the mask shows it, half away from zero: 99999.994 shows as
// 99999.99, 99999.995 as 100000.00.
TEST(NumberRange, ANumberIsHeldAsTheFieldShowsIt) {
  const pq::NumberRange r = pq::MaskedRange("###0.00", 8);
  struct Case {
    double value;
    bool holds;
  };
  const Case cases[] = {
      {99999.99, true},  {99999.994, true}, {99999.995, false}, {-99999.994, true}, {-99999.995, false},
      {-100000, false},  {123456789, false}, {1e300, false},     {-1e300, false},    {0, true},
      {1e-300, true},
  };
  for (const Case& c : cases) EXPECT_EQ(r.Holds(c.value), c.holds) << c.value;
  EXPECT_EQ(pq::OutOfRangeMessage("水の単位体積重量（kN/m3）", " 123456789 ", r),
            "「水の単位体積重量（kN/m3）」に入力された「123456789」は範囲外です。-99999.99 から 99999.99 "
            "までの数値を入力してください。");
  EXPECT_EQ(pq::OutOfRangeMessage("", "4E4", pq::NumberRange{0, -32768, 32767}),
            "入力された「4E4」は範囲外です。-32768 から 32767 までの数値を入力してください。");
}

class NumberRangeEntry : public ::testing::Test {
 protected:
  vkstest::ScriptedBoxes boxes;
  pq::ServicesScope scope{vkstest::BoxesOnly(boxes)};
  QWidget w;
};

// A box: a typed number outside its range is refused, the text typed stays
// for the user to correct and the box keeps its value before; a number
// written by code (a load) passes as it stands; the range is asked at each
// check.
TEST_F(NumberRangeEntry, ABoxHoldsTypedNumbersToItsRange) {
  pq::TextBox box(&w);
  pq::WatchNumberBox(box, "欄");
  int decimals = 2;
  pq::LimitNumberBox(box, [&decimals] { return pq::MaskedRange(decimals == 2 ? "0.00" : "0.000", 8); });
  box.SetText("12.50");
  const auto type = [&box](const char* text) {
    box.edit()->selectAll();
    box.edit()->insert(text);
  };
  const int refusals = pq::NotANumberRefusals();
  type("100000");
  boxes.Expect("「欄」に入力された「100000」は範囲外です。-99999.99 から 99999.99 までの数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(pq::CheckNumberBox(box));
  EXPECT_EQ(box.Text(), "100000");
  EXPECT_EQ(pq::NotANumberRefusals(), refusals + 1);
  type("99999.99");
  EXPECT_TRUE(pq::CheckNumberBox(box));

  decimals = 3;
  type("10000");
  boxes.Expect("「欄」に入力された「10000」は範囲外です。-9999.999 から 9999.999 までの数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(pq::CheckNumberBox(box));
  EXPECT_EQ(box.Text(), "10000");
  // A store meanwhile is refused the same way and takes the value held,
  // taken before under the other range.
  boxes.Expect("「欄」に入力された「10000」は範囲外です。-9999.999 から 9999.999 までの数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_DOUBLE_EQ(pq::NumberBoxValue(box), 99999.99);
  EXPECT_EQ(box.Text(), "10000");

  box.SetText("1E+300");  // as a load writes it
  EXPECT_TRUE(pq::CheckNumberBox(box));
  EXPECT_EQ(pq::NumberBoxRange(box.edit())->decimals, 3);
}

// A field of whole numbers refuses a typed number with a fraction rather than
// round it ("0.5" would show and store 1), naming the field; the value
// before stays in the cell, and the text typed in the box for the user to
// correct. A whole number in any written form is taken, and a number
// outside the range is said to be so.
TEST_F(NumberRangeEntry, AFieldOfWholeNumbersRefusesATypedFraction) {
  struct Case {
    const char* typed;
    const char* refusal;  // nullptr: taken
  };
  const Case cases[] = {
      {"0.5", "「欄」に入力された「0.5」は整数ではありません。整数を入力してください。"},
      {"2.5", "「欄」に入力された「2.5」は整数ではありません。整数を入力してください。"},
      {"-0.001", "「欄」に入力された「-0.001」は整数ではありません。整数を入力してください。"},
      {"１．５", "「欄」に入力された「１．５」は整数ではありません。整数を入力してください。"},
      {"99999999.5", "「欄」に入力された「99999999.5」は範囲外です。-99999999 から 99999999 までの数値を入力してください。"},
      {"2", nullptr}, {"2.0", nullptr}, {"1E2", nullptr}, {"-3", nullptr}, {"", nullptr},
  };
  const pq::NumberRange whole = pq::MaskedRange("###0", 8);
  pq::TextBox box(&w);
  pq::WatchNumberBox(box, "欄");
  pq::LimitNumberBox(box, [whole] { return whole; });
  pq::Grid g(&w);
  for (bool display_only : {false, true}) {
    g.SetMaskDisplayOnly(display_only);
    g.Clear();
    g.SetRows(2);
    g.SetCols(2);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRowText(0, "No\t欄");
    g.SetColFormat(1, "#0");
    g.SetColRange(1, whole);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + (display_only ? " display only" : ""));
      box.SetText("1");
      g.SetCellText(1, 1, "1");
      box.edit()->selectAll();
      box.edit()->insert(QString::fromStdString(c.typed));
      const int refusals = pq::NotANumberRefusals();
      if (c.refusal) boxes.Expect(c.refusal, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
      EXPECT_EQ(pq::CheckNumberBox(box), c.refusal == nullptr);
      if (c.refusal) {
        EXPECT_EQ(box.Text(), c.typed);
        EXPECT_EQ(pq::NotANumberRefusals(), refusals + 1);
      }
      // The cell is named by its row and heading.
      const std::string cell_refusal =
          c.refusal ? std::string(c.refusal).replace(0, std::string("「欄」").size(), "「1行目 欄」") : "";
      if (c.refusal) boxes.Expect(cell_refusal, pq::BoxAnswer::Ok, pq::kNotANumberCaption);
      EXPECT_EQ(g.TypeCell(1, 1, c.typed), c.refusal == nullptr);
      if (c.refusal) {
        EXPECT_EQ(g.CellText(1, 1), "1");
      }
    }
  }
}

// A grid column: a typed number outside its range is refused, named by the
// cell, with or without MaskDisplayOnly; code writes any number; Clear
// drops the range with the column's layout.
TEST_F(NumberRangeEntry, AGridColumnHoldsTypedNumbersToItsRange) {
  pq::Grid g(&w);
  for (bool display_only : {false, true}) {
    SCOPED_TRACE(display_only);
    g.SetMaskDisplayOnly(display_only);
    g.Clear();
    g.SetRows(3);
    g.SetCols(2);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRowText(0, "No\t標高(m)");
    g.SetCaption("土層");
    g.SetColFormat(1, "#0.00");
    g.SetColRange(1, pq::MaskedRange("#0.00", 8));
    g.SetRowText(1, "1\t2.00");
    boxes.Expect("「土層 1行目 標高(m)」に入力された「1E300」は範囲外です。-99999.99 から 99999.99 までの数値を入力してください。",
                 pq::BoxAnswer::Ok, pq::kNotANumberCaption);
    EXPECT_FALSE(g.TypeCell(1, 1, "1E300"));
    EXPECT_EQ(g.CellText(1, 1), "2.00");
    EXPECT_TRUE(g.TypeCell(1, 1, "-99999.99"));
    EXPECT_EQ(g.CellText(1, 1), "-99999.99");
    g.SetCellText(2, 1, "123456789");
    EXPECT_EQ(g.CellText(2, 1), "123456789");
  }
  g.Clear();
  EXPECT_FALSE(g.ColRange(1).has_value());
}

// A paste (or the input method's text) longer than a text box holds is never
// thrown away whole: what fits of it is taken, cut at its end, with a word
// that names the field; the text around the cursor stays. Into a box of
// numbers it is refused whole with a message: a cut number is another
// number. A paste that fits is taken as it is, with no word.
TEST_F(NumberRangeEntry, APasteLongerThanTheBoxIsCutInATextBoxAndRefusedInANumberBox) {
  w.show();
  const auto paste = [](pq::TextBox& box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box.edit(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();  // the word comes once the edit is done
  };
  pq::TextBox title(&w);
  title.SetMaxLength(8);
  title.SetFieldName("業務名称");
  const std::string cut = "「業務名称」は8文字までです。貼り付けた文字列のうち、入りきらない後ろの部分は入力しませんでした。";
  struct Case {
    const char* before;
    int cursor, selected;
    const char* pasted;
    const char* after;
    bool word;
  };
  const Case cases[] = {
      {"", 0, 0, "港湾施設の設計計算書", "港湾施設の設計計", true},
      {"旧名称", 0, 3, "0123456789", "01234567", true},
      {"abcd", 2, 0, "XYZW12", "abXYZWcd", true},
      {"abcd", 2, 0, "XY", "abXYcd", false},
      {"abcdefgh", 8, 0, "XY", "abcdefgh", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    title.SetText(c.before);
    title.edit()->setSelection(c.cursor, c.selected);
    if (!c.selected) title.edit()->setCursorPosition(c.cursor);
    const std::size_t shown = boxes.shown().size();
    if (c.word) boxes.Expect(cut, pq::BoxAnswer::Ok);
    paste(title, c.pasted);
    EXPECT_EQ(title.Text(), c.after);
    EXPECT_EQ(boxes.shown().size(), shown + (c.word ? 1 : 0));
  }
  // Code still writes a longer text whole (a title read from a file).
  title.SetText("0123456789");
  EXPECT_EQ(title.Text(), "0123456789");

  pq::TextBox number(&w);
  number.SetMaxLength(10);
  pq::WatchNumberBox(number, "水の単位体積重量（kN/m3）");
  number.SetText("10.10");
  number.edit()->selectAll();
  boxes.Expect("「水の単位体積重量（kN/m3）」に貼り付けた「10.1000000001」は長すぎます。10文字までの数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  paste(number, "10.1000000001");
  EXPECT_EQ(number.Text(), "10.10");
  number.edit()->selectAll();
  paste(number, "9.81");
  EXPECT_EQ(number.Text(), "9.81");
  EXPECT_TRUE(pq::CheckNumberBox(number));
}

}  // namespace
