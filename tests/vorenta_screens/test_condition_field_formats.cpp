// Focus behaviour of the condition screens' text boxes: the whole text
// selected on entry, the display mask on leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "data/numeric_helpers.h"
#include "screen_fixture.h"
#include "screens/condition_field_formats.h"

namespace {

using namespace vorenta;
using namespace screentest;
namespace pq = platform::qt;
namespace cf = vorenta::condition_formats;

// The handlers that run when a text box is left are driven on free-standing boxes through a table
// of typed and shown texts, and the number test is checked on its own. The screen tests then load
// a BasicScreen and follow a text into the hint panel and the stored design. The last of them
// moves the Qt focus instead of calling handlers, so it covers the event wiring. The rounding rule
// is global to the process, so the code that switches it sets 0 again.
struct Leaving {
  const char* array;
  int index;
  int digits_item;  // cbo_gm4(3): -1 none, 0 two decimals, 1 three
  const char* typed;
  const char* shown;
};

// The mask rounds by the design's rule, rule A in the table: 1.005 to two
// decimals is 1.00 under rule A and 1.01 under rule B.
TEST(ConditionFieldFormats, LeavingATextBoxAppliesItsMask) {
  basMarume::RoundingMode = 0;
  // The combo decides the decimals of txt_gm4(0): 0.12 becomes 0.120 with item 1 and stays 0.12
  // with item 0. txt_gm4(2) shows 1.00 with item 1 as well as with none.
  const Leaving cases[] = {
      // Typed-text formatting: what is no number stays as typed.
      {"txt_gm2", 0, -1, "2.1", "2.10"},
      {"txt_gm2", 0, -1, "abc", "abc"},
      {"txt_gm2", 0, -1, "", ""},
      {"txt_gm2", 0, -1, "1.234", "1.23"},
      {"txt_gm2", 8, -1, " -7.5 ", "-7.50"},
      {"txt_gm2", 12, -1, "12m", "12m"},
      {"txt_gm2", 4, -1, "12.5", "12.5"},  // the tide name
      {"txt_gm2", 6, -1, "1e400", "1e400"},  // beyond a Double: no number to show
      // Read-value formatting: the leading number, 0 when there is none.
      {"txt_gm1", 5, -1, "abc", "0.0"},
      {"txt_gm1", 5, -1, "12.3a", "12.3"},
      {"txt_gm1", 1, -1, "10", "10.00"},
      {"txt_gm1", 12, -1, "", "0.00"},
      {"txt_gm1", 0, -1, "  1.5", "  1.5"},  // the title
      {"txt_gm3", 1, -1, "abc", "0.000"},
      {"txt_gm3", 1, -1, "", "0.000"},
      {"txt_gm3", 1, -1, "-12.5m", "-12.500"},
      {"txt_gm3", 0, -1, "-1e999", "0.000"},
      {"txt_gm3", 2, -1, "abc", "abc"},
      {"txt_gm4", 0, 1, "0.12", "0.120"},
      {"txt_gm4", 0, 0, "0.12", "0.12"},
      {"txt_gm4", 4, -1, "0.12", "0.12"},
      {"txt_gm4", 4, -1, "x", "x"},
      {"txt_gm4", 2, 1, "1", "1.00"},
      {"txt_gm4", 2, -1, "1", "1.00"},
      {"txt_gm5", 5, -1, "", "0.00"},
      {"txt_gm5", 5, -1, "3", "3.00"},
      {"txt_gm5", 0, -1, "1.005", "1.00"},
  };
  QWidget parent;
  pq::TextBox box(&parent);
  pq::ComboBox digits(&parent);
  digits.AddItem("小数点以下2桁");
  digits.AddItem("小数点以下3桁");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.array) + "(" + std::to_string(c.index) + ") " + c.typed);
    box.SetText(c.typed);
    // Set for every row, so that a choice made for one txt_gm4 row does not carry over into the
    // next.
    digits.SetListIndex(c.digits_item);
    const std::string a = c.array;
    // The array name must equal one of these five: without a match no handler runs and the typed
    // text itself is compared.
    if (a == "txt_gm1") cf::txt_gm1_LostFocus(box, c.index);
    if (a == "txt_gm2") cf::txt_gm2_LostFocus(box, c.index);
    if (a == "txt_gm3") cf::txt_gm3_LostFocus(box, c.index);
    if (a == "txt_gm4") cf::txt_gm4_LostFocus(box, c.index, digits);
    if (a == "txt_gm5") cf::txt_gm5_LostFocus(box, c.index);
    EXPECT_EQ(box.Text(), c.shown);
  }
  // The double nearest to 1.005 lies just below it, so 1.01 shows that rule B rounds the decimal
  // value, not the binary one.
  basMarume::RoundingMode = 1;
  box.SetText("1.005");
  cf::txt_gm5_LostFocus(box, 0);
  EXPECT_EQ(box.Text(), "1.01");
  basMarume::RoundingMode = 0;
}

// D marks an exponent just as E does, and blanks may surround the number but not split it. A sign,
// a point or an exponent mark without its digits is no number.
TEST(ConditionFieldFormats, NumberTextIsOneDecimalNumber) {
  for (const char* t : {"1", "-2.5", "+.5", " 3. ", "1e3", "2.5E-2", "7D2"}) EXPECT_TRUE(cf::IsNumberText(t)) << t;
  for (const char* t : {"", "-", ".", "1.2.3", "1e", "12m", "1 2", "0x10", "inf"})
    EXPECT_FALSE(cf::IsNumberText(t)) << t;
}

TEST(BasicScreenFocus, EntrySelectsAllAndOnlyTwoBoxesWriteHints) {
  BasicScreen s(RichModel());
  auto& c = s.screen;
  c.set_sekkei_jk();
  // A seeded text tells a panel left alone from one that was cleared or rewritten.
  s.host.hint = "before";
  c.txt_gm2(3).SetText("1.25");
  c.txt_gm2_GotFocus(3);
  EXPECT_EQ(c.txt_gm2(3).SelStart(), 0);
  EXPECT_EQ(c.txt_gm2(3).SelLength(), 4);
  c.txt_gm1_GotFocus(3);
  EXPECT_EQ(c.txt_gm1(3).SelLength(), static_cast<int>(c.txt_gm1(3).Text().size()));
  EXPECT_EQ(s.host.hint, "before");

  c.txt_gm1_GotFocus(10);
  EXPECT_EQ(s.host.hint, "通常 40.0 ～ 80.0 の値を入力します.");
  c.txt_gm1(10).SetText("55");
  c.txt_gm1_LostFocus(10);
  EXPECT_EQ(c.txt_gm1(10).Text(), "55.0");
  EXPECT_EQ(s.host.hint, "通常 40.0 ～ 80.0 の値を入力します.");  // stays after leaving
  c.txt_gm1_GotFocus(12);
  EXPECT_EQ(s.host.hint, "0.0なら3.0を使用し、L=3/βとなります。");
}

TEST(BasicScreenFocus, TypedDecimalsBeyondTheMaskAreStoredAtTheMask) {
  BasicScreen s(RichModel());
  auto& c = s.screen;
  c.set_sekkei_jk();
  c.txt_gm2(0).SetText("1.234");
  c.txt_gm2_LostFocus(0);
  c.txt_gm2(1).SetText("");
  c.txt_gm2_LostFocus(1);
  c.put_sekkei_jk();
  EXPECT_EQ(Module1::Design.HeightConditions.TideLevel[0], 1.23);
  EXPECT_EQ(Module1::Design.HeightConditions.TideLevel[1], 0);
  EXPECT_EQ(c.txt_gm2(1).Text(), "");  // an empty box stays empty and is 0
}

TEST(BasicScreenFocus, FocusEventsOfTheFormReachTheHandlers) {
  BasicScreen s(RichModel());
  auto& c = s.screen;
  c.set_sekkei_jk();
  s.parent.resize(900, 700);
  s.parent.show();
  // Qt gives the keyboard focus to a visible widget of the active window, so the form is shown and
  // activated, and its first tab chosen, before SetFocus.
  s.parent.activateWindow();
  c.tab_gm(0).SetTab(0);
  c.txt_gm1(10).SetText("41");
  c.txt_gm1(10).SetFocus();
  QApplication::processEvents();
  // Entering box 1 makes box 10 lose the focus, which applies its mask; box 1 writes no hint, so
  // the one of box 10 remains.
  c.txt_gm1(1).SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(s.host.hint, "通常 40.0 ～ 80.0 の値を入力します.");
  EXPECT_EQ(c.txt_gm1(10).Text(), "41.0");
}

}  // namespace
