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
#include <cmath>

#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "platform/numeric.h"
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

// A typed number is checked as typed and as the field keeps it, rounded to
// the mask's decimals (by the field's rounding; without one, half away from
// zero as the mask shows it): a number that rounding carries across a
// bound, or into the 0 that stands for something else, is refused as well
// as one beyond a bound either way. Within the range both ways, it is taken.
TEST(NumberRange, ATypedNumberIsCheckedAsTypedAndAsKept) {
  using F = pq::NumberFault;
  // Halves to the even neighbour, as rounding rule A does.
  const auto even = [](double v, int d) {
    const double scale = std::pow(10.0, d);
    return std::nearbyint(v * scale) / scale;
  };
  const pq::NumberRange field = pq::MaskedRange("###0.00", 8);  // -99999.99 .. 99999.99
  pq::NumberRange unit{1, 0.05, 2.0};  // a rounding unit: 0 is no rounding
  unit.zero_too = true;
  unit.round = even;
  pq::NumberRange unit_no_zero = unit;
  unit_no_zero.zero_too = false;
  pq::NumberRange yield{1, 200, 600};  // 0 or less: the material's own
  yield.zero_or_less_too = true;
  const pq::NumberRange factor{2, 0.5, 2.0};
  pq::NumberRange whole_factor = factor;  // a field that keeps the number typed
  whole_factor.round = pq::KeptAsTyped;
  const pq::NumberRange whole = pq::MaskedRange("###0", 8);
  struct Case {
    const char* what;
    const pq::NumberRange& range;
    double typed;
    F fault;
  };
  const Case cases[] = {
      {"field", field, 99999.99, F::None},
      {"field", field, 99999.994, F::RoundsIntoRange},
      {"field", field, -99999.994, F::RoundsIntoRange},
      {"field", field, 99999.995, F::OutOfRange},
      {"field", field, 123456789, F::OutOfRange},
      {"field", field, 1e300, F::OutOfRange},
      {"field", field, 0, F::None},
      {"field", field, 1e-300, F::None},
      {"unit", unit, 0.04, F::RoundsToZero},
      {"unit", unit, 0.05, F::RoundsToZero},  // 0.5 tenths, to the even 0
      {"unit", unit, 0.06, F::None},
      {"unit", unit, 0.5, F::None},
      {"unit", unit, 0, F::None},
      {"unit", unit, 2.04, F::RoundsIntoRange},
      {"unit", unit, 2.5, F::OutOfRange},
      {"unit", unit, -0.5, F::OutOfRange},
      {"unit without 0", unit_no_zero, 0.05, F::RoundsOutOfRange},
      {"unit without 0", unit_no_zero, 0.04, F::OutOfRange},
      {"yield", yield, 0.04, F::RoundsToZero},
      {"yield", yield, -5, F::None},
      {"yield", yield, 0, F::None},
      {"yield", yield, 199.96, F::RoundsIntoRange},
      {"yield", yield, 600.04, F::RoundsIntoRange},
      {"yield", yield, 0.06, F::OutOfRange},
      {"yield", yield, 295, F::None},
      {"factor", factor, 0.499, F::RoundsIntoRange},
      {"factor", factor, 2.004, F::RoundsIntoRange},
      {"factor kept whole", whole_factor, 0.499, F::OutOfRange},
      {"factor kept whole", whole_factor, 2.004, F::OutOfRange},
      {"factor kept whole", whole_factor, 1.234, F::None},
      {"factor kept whole", whole_factor, 0.5, F::None},
      {"whole", whole, 0.5, F::NotWhole},
      {"whole", whole, 99999999.5, F::OutOfRange},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.range.Fault(c.typed), c.fault) << c.what << " " << c.typed;
    EXPECT_EQ(c.range.Takes(c.typed), c.fault == F::None) << c.what << " " << c.typed;
  }
  EXPECT_DOUBLE_EQ(unit.Kept(0.25), 0.2);
  EXPECT_DOUBLE_EQ(pq::NumberRange{1}.Kept(0.25), 0.3);  // as the mask shows it
  EXPECT_DOUBLE_EQ(whole_factor.Kept(0.499), 0.499);

  // Each refusal names what the number would become.
  unit.zero_means = "丸めなし";
  pq::NumberRange level{2, -99999.99, 2.50};
  level.above_highest = "「上部工」(2.50) より高くできません。";
  struct Message {
    const pq::NumberRange& range;
    const char* typed;
    const char* message;
  };
  const Message messages[] = {
      {field, " 123456789 ",
       "「欄」に入力された「123456789」は範囲外です。-99999.99 から 99999.99 までの数値を入力してください。"},
      {unit, "0.04",
       "「欄」に入力された「0.04」は 0.0 に丸められ、丸めなしを表す値になります。0.1 から 2.0 までの数値か、0 を入力してください。"},
      {yield, "0.04",
       "「欄」に入力された「0.04」は 0.0 に丸められます。200.0 から 600.0 までの数値か、0 以下を入力してください。"},
      {factor, "0.499",
       "「欄」に入力された「0.499」は 0.50 に丸められますが、範囲外です。0.50 から 2.00 までの数値を入力してください。"},
      {whole_factor, "2.004",
       "「欄」に入力された「2.004」は範囲外です。0.50 から 2.00 までの数値を入力してください。"},
      {unit_no_zero, "0.05",
       "「欄」に入力された「0.05」は 0.0 に丸められ、範囲外になります。0.1 から 2.0 までの数値を入力してください。"},
      {level, "2.504", "「欄」に入力された「2.504」は 2.50 に丸められますが、「上部工」(2.50) より高くできません。"},
      {level, "3", "「欄」に入力された「3」は「上部工」(2.50) より高くできません。"},
      {whole, "0.5", "「欄」に入力された「0.5」は整数ではありません。整数を入力してください。"},
  };
  for (const Message& m : messages) EXPECT_EQ(pq::NumberRefusalMessage("欄", m.typed, m.range), m.message);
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

// The user typing again the text a box holds is an entry like any other:
// checked against the range as it stands now. A level held at 8.50 under a
// top of 9.00, the top then lowered to 7.80, and 8.50 typed again: refused
// (before, the same text passed unchecked, and the run refused it later).
// Leaving the box without typing keeps what it holds.
TEST_F(NumberRangeEntry, TheSameTextTypedAgainIsCheckedAgainstTheRangeAsItStands) {
  pq::TextBox box(&w);
  pq::WatchNumberBox(box, "欄");
  double top = 9.0;
  pq::LimitNumberBox(box, [&top] {
    pq::NumberRange r = pq::MaskedRange("0.00", 8);
    r.highest = top;
    return r;
  });
  box.SetText("8.50");
  const auto type = [&box](const char* text) {
    box.edit()->selectAll();
    box.edit()->insert(text);
  };
  type("8.50");
  EXPECT_TRUE(pq::CheckNumberBox(box));
  top = 7.8;
  EXPECT_TRUE(pq::CheckNumberBox(box)) << "left without typing";
  type("8.50");
  boxes.Expect("「欄」に入力された「8.50」は範囲外です。-99999.99 から 7.80 までの数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(pq::CheckNumberBox(box));
  EXPECT_EQ(box.Text(), "8.50");
  boxes.Expect("「欄」に入力された「8.50」は範囲外です。-99999.99 から 7.80 までの数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(pq::CheckNumberBox(box)) << "left again as it was put back";
  type("7.80");
  EXPECT_TRUE(pq::CheckNumberBox(box));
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

// A key typed into a full box of numbers goes in, and the end of the entry
// refuses the number whole, in sight: dropped, the key would leave another
// number ("149." for 149.7). A number that fits is taken; a text box still
// stops the key.
TEST_F(NumberRangeEntry, ANumberTypedLongerThanItsBoxIsRefusedWhole) {
  w.show();
  pq::TextBox years(&w);
  years.SetMaxLength(4);
  pq::WatchNumberBox(years, "電気防食有効年数（年）");
  years.SetText("0.0");
  const auto type = [&years](const char* keys) {
    years.edit()->selectAll();
    QTest::keyClicks(years.edit(), keys);
  };
  type("149.7");
  EXPECT_EQ(years.Text(), "149.7");
  boxes.Expect("「電気防食有効年数（年）」に入力された「149.7」は長すぎます。4文字までの数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  const int refusals = pq::NotANumberRefusals();
  EXPECT_FALSE(pq::CheckNumberBox(years));
  EXPECT_EQ(years.Text(), "149.7");
  EXPECT_EQ(pq::NotANumberRefusals(), refusals + 1);
  boxes.Expect("「電気防食有効年数（年）」に入力された「149.7」は長すぎます。4文字までの数値を入力してください。",
               pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_DOUBLE_EQ(pq::NumberBoxValue(years), 0.0);  // a store meets the refusal and takes the value held
  type("150");
  EXPECT_TRUE(pq::CheckNumberBox(years));
  EXPECT_DOUBLE_EQ(pq::NumberBoxValue(years), 150.0);
  years.SetText("1234.5");  // as a load writes it
  EXPECT_TRUE(pq::CheckNumberBox(years));

  pq::TextBox name(&w);
  name.SetMaxLength(4);
  name.edit()->selectAll();
  QTest::keyClicks(name.edit(), "149.7");
  EXPECT_EQ(name.Text(), "149.");
}

// A number column rounds a typed number to its mask as its range keeps it
// (here halves to even, as rounding rule A does): the cell shows what the
// range checked. A number longer than the cell holds is refused whole,
// typed into its editor or given at once; a shorter one is taken.
TEST_F(NumberRangeEntry, AGridCellKeepsATypedNumberAsItsRangeRoundsItAndRefusesOneTooLong) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  pq::Grid g(&w);
  g.SetRows(3);
  g.SetCols(2);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetRowText(0, "No\t標高(m)");
  g.SetCaption("土層");
  g.SetColFormat(1, "#0.00");
  pq::NumberRange range = pq::MaskedRange("#0.00", 8);
  range.round = [](double v, int d) {
    const double scale = std::pow(10.0, d);
    return std::nearbyint(v * scale) / scale;
  };
  g.SetColRange(1, range);
  g.SetColMaxLength(1, 8);
  g.SetRowText(1, "1\t2.00");
  EXPECT_TRUE(g.TypeCell(1, 1, "0.125"));
  EXPECT_EQ(g.CellText(1, 1), "0.12");
  EXPECT_TRUE(g.TypeCell(1, 1, "0.375"));
  EXPECT_EQ(g.CellText(1, 1), "0.38");

  const std::string too_long = "「土層 1行目 標高(m)」に入力された「%s」は長すぎます。8文字までの数値を入力してください。";
  boxes.Expect(platform::cformat(too_long.c_str(), "-1234.5678"), pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  EXPECT_FALSE(g.TypeCell(1, 1, "-1234.5678"));
  EXPECT_EQ(g.CellText(1, 1), "0.38");

  auto* editor = qobject_cast<QLineEdit*>(g.OpenEditor(1, 1));
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "12.3456789");
  EXPECT_EQ(editor->text(), "12.3456789");
  boxes.Expect(platform::cformat(too_long.c_str(), "12.3456789"), pq::BoxAnswer::Ok, pq::kNotANumberCaption);
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(g.CellText(1, 1), "0.38");
  // The typo comes back into the cell's editor; Escape gives it up.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_TRUE(g.TypeCell(1, 1, "12.34567"));
  EXPECT_EQ(g.CellText(1, 1), "12.35");
}

}  // namespace
