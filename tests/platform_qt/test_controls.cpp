// Event and state rules of the control wrappers that the screens rely on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/qt/controls.h"

namespace pq = platform::qt;

namespace {

// A form with one frame of three options, as the screens build them.
struct OptionForm {
  QWidget window;
  pq::Frame frame{&window, "杭先端条件"};
  pq::Frame other{&window, "other"};
  pq::ControlArray<pq::OptionButton> opt;
  std::vector<int> clicks;
  OptionForm() {
    opt.Add(13, frame.container(), "自由");
    opt.Add(14, frame.container(), "ピン");
    opt.Add(15, frame.container(), "固定");
    opt.Add(20, other.container(), "elsewhere");
    opt.Bind(&pq::OptionButton::Click, [this](int i) { clicks.push_back(i); });
  }
};

}  // namespace

TEST(OptionGroup, NoneThenOneSelectedWithASingleClick) {
  OptionForm f;
  for (int i : f.opt.Indexes()) EXPECT_FALSE(f.opt(i).Value());

  f.opt(14).SetValue(true);
  EXPECT_EQ(f.clicks, std::vector<int>{14});
  f.opt(14).SetValue(true);  // already selected: no event
  EXPECT_EQ(f.clicks, std::vector<int>{14});

  f.opt(15).SetValue(true);  // the other is cleared without an event of its own
  EXPECT_EQ(f.clicks, (std::vector<int>{14, 15}));
  EXPECT_FALSE(f.opt(14).Value());
  EXPECT_TRUE(f.opt(15).Value());

  f.opt(20).SetValue(true);  // another container is another group
  EXPECT_TRUE(f.opt(15).Value());

  f.opt(15).SetValue(false);  // none selected is possible
  for (int i : {13, 14, 15}) EXPECT_FALSE(f.opt(i).Value());
  EXPECT_EQ(f.clicks, (std::vector<int>{14, 15, 20}));
}

TEST(OptionGroup, UserClicksSelectAndAReclickChangesNothing) {
  OptionForm f;
  f.window.show();
  f.opt(13).button()->click();
  f.opt(13).button()->click();
  EXPECT_TRUE(f.opt(13).Value());
  EXPECT_EQ(f.clicks, std::vector<int>{13});
  f.opt(14).button()->click();
  EXPECT_FALSE(f.opt(13).Value());
  EXPECT_EQ(f.clicks, (std::vector<int>{13, 14}));
}

TEST(ControlArray, IndexesAsTheFormsDoAndRefusesMissingOnes) {
  QWidget w;
  pq::ControlArray<pq::TextBox> txt;
  txt.Add(2, &w);
  txt.Add(17, &w);
  std::vector<int> changed;
  txt.Bind(&pq::TextBox::Change, [&](int i) { changed.push_back(i); });
  txt.Add(5, &w);  // added after Bind: bound as well
  txt(17).SetText("1.0");
  txt(5).SetText("x");
  EXPECT_EQ(changed, (std::vector<int>{17, 5}));
  EXPECT_EQ(txt.LBound(), 2);
  EXPECT_EQ(txt.UBound(), 17);
  EXPECT_THROW(txt(3), std::out_of_range);
}

TEST(CheckBox, ClickOnEveryChangeOnly) {
  QWidget w;
  pq::CheckBox chk(&w, "完成時の検討");
  int clicks = 0;
  chk.Click = [&] { ++clicks; };
  chk.SetValue(1);
  chk.SetValue(1);
  EXPECT_EQ(clicks, 1);
  chk.SetValue(2);
  EXPECT_EQ(chk.Value(), 2);
  chk.SetValue(0);
  EXPECT_EQ(clicks, 3);
  w.show();
  chk.box()->click();  // the user toggles between 0 and 1 only
  EXPECT_EQ(chk.Value(), 1);
  chk.box()->click();
  EXPECT_EQ(chk.Value(), 0);
  EXPECT_EQ(clicks, 5);
}

TEST(ComboBox, ListIndexFromMinusOne) {
  QWidget w;
  pq::ComboBox cbo(&w);
  int clicks = 0;
  cbo.Click = [&] { ++clicks; };
  cbo.AddItem("砂質土");
  cbo.AddItem("粘性土");
  EXPECT_EQ(cbo.ListIndex(), -1);  // adding chooses nothing
  cbo.SetListIndex(1);
  cbo.SetListIndex(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(cbo.Text(), "粘性土");
  cbo.SetListIndex(-1);
  EXPECT_EQ(clicks, 2);
  EXPECT_THROW(cbo.SetListIndex(2), std::out_of_range);
  cbo.SetListIndex(0);
  cbo.Clear();
  EXPECT_EQ(cbo.ListIndex(), -1);
  EXPECT_EQ(clicks, 3);  // Clear raises no Click
}

TEST(ListBox, LinesChosenOnTheirOwn) {
  QWidget w;
  pq::ListBox lst(&w);
  int clicks = 0;
  lst.Click = [&] { ++clicks; };
  for (const char* s : {"SP-II", "SP-III", "SP-IV"}) lst.AddItem(s);
  lst.SetSelected(0, true);
  lst.SetSelected(2, true);
  lst.SetSelected(2, true);
  EXPECT_TRUE(lst.Selected(0));
  EXPECT_FALSE(lst.Selected(1));
  EXPECT_TRUE(lst.Selected(2));
  EXPECT_EQ(clicks, 2);
}

TEST(Frame, DisabledFrameBlocksButKeepsItsChildrensOwnEnabled) {
  QWidget w;
  pq::Frame frame(&w, "チャンの方式");
  pq::TextBox on(frame.container());
  pq::TextBox off(frame.container());
  off.SetEnabled(false);

  frame.SetEnabled(false);
  EXPECT_TRUE(on.Enabled());  // its own value stays
  EXPECT_FALSE(on.Usable());  // but it cannot be used
  EXPECT_FALSE(off.Enabled());

  off.SetEnabled(true);  // switched while the frame is off
  frame.SetEnabled(true);
  EXPECT_TRUE(on.Usable());
  EXPECT_TRUE(off.Usable());

  off.SetEnabled(false);
  frame.SetEnabled(false);
  frame.SetEnabled(true);
  EXPECT_FALSE(off.Usable());  // the frame does not re-enable what was off
  EXPECT_TRUE(on.Usable());
}

TEST(TextBox, MaxLengthHoldsForTypingNotForCode) {
  QWidget w;
  pq::TextBox txt(&w);
  txt.SetMaxLength(4);
  int changes = 0;
  txt.Change = [&] { ++changes; };
  txt.SetText("12345.00");  // code keeps the whole text
  EXPECT_EQ(txt.Text(), "12345.00");
  txt.SetText("12345.00");
  EXPECT_EQ(changes, 1);
  txt.SetText("");
  w.show();
  QTest::keyClicks(txt.edit(), "123456");
  EXPECT_EQ(txt.Text(), "1234");
  txt.SetSelStart(0);
  txt.SetSelLength(2);
  EXPECT_EQ(txt.SelStart(), 0);
  EXPECT_EQ(txt.SelLength(), 2);
  txt.SetLocked(true);
  QTest::keyClicks(txt.edit(), "9");
  EXPECT_EQ(txt.Text(), "1234");
}

namespace {

// Counts the focus-out events a widget receives, whatever their reason.
struct FocusOutCounter : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusOut) ++count;
    return false;
  }
};

}  // namespace

TEST(Focus, OpeningAMenuRaisesNoLostFocus) {
  QWidget w;
  QMenuBar bar(&w);
  pq::MenuItem file(&bar, "ﾌｧｲﾙ(&F)");
  pq::MenuItem open(file, "開く(&O)");
  pq::TextBox a(&w), b(&w);
  a.Move(0, 600, 1500, 300);
  b.Move(0, 1200, 1500, 300);
  std::vector<std::string> events;
  a.GotFocus = [&] { events.push_back("a got"); };
  a.LostFocus = [&] { events.push_back("a lost"); };
  b.GotFocus = [&] { events.push_back("b got"); };
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  a.SetFocus();
  QApplication::processEvents();
  ASSERT_EQ(events, std::vector<std::string>{"a got"});

  FocusOutCounter outs;
  a.edit()->installEventFilter(&outs);
  file.menu()->popup(w.mapToGlobal(QPoint(0, 0)));
  QApplication::processEvents();
  ASSERT_TRUE(file.menu()->isVisible());
  EXPECT_EQ(outs.count, 1);  // the line edit did lose the keyboard focus to the menu
  file.menu()->close();
  QApplication::processEvents();
  a.SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(events, std::vector<std::string>{"a got"});

  b.SetFocus();
  QApplication::processEvents();
  EXPECT_EQ(events, (std::vector<std::string>{"a got", "a lost", "b got"}));
}

TEST(MenuItem, DisabledItemCannotBeChosen) {
  QWidget w;
  QMenuBar bar(&w);
  pq::MenuItem cal(&bar, "計算(&C)");
  pq::MenuItem run(cal, "実行(&R)");
  pq::MenuItem sep(cal, "-");
  int runs = 0;
  run.Click = [&] { ++runs; };
  run.Trigger();
  run.SetEnabled(false);
  run.Trigger();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(sep.Caption(), "-");
  run.SetChecked(true);
  EXPECT_TRUE(run.Checked());
}

TEST(TabStrip, DisablingTheCurrentTabKeepsIt) {
  QWidget w;
  pq::TabStrip tab(&w, {"設計条件", "根入れ部条件", "高さ条件"});
  std::vector<int> previous;
  tab.Click = [&](int prev) { previous.push_back(prev); };
  w.show();
  tab.SetTab(1);
  tab.SetTab(1);
  EXPECT_EQ(previous, std::vector<int>{0});

  tab.SetTabEnabled(1, false);
  EXPECT_EQ(tab.Tab(), 1);
  EXPECT_EQ(tab.bar()->currentIndex(), 1);
  EXPECT_FALSE(tab.TabEnabled(1));
  EXPECT_EQ(previous, std::vector<int>{0});

  tab.SetTabEnabled(2, false);
  tab.ClickTab(2);  // an unavailable tab cannot be chosen
  EXPECT_EQ(tab.Tab(), 1);
  tab.ClickTab(0);
  EXPECT_EQ(tab.Tab(), 0);
  EXPECT_EQ(previous, (std::vector<int>{0, 1}));
  EXPECT_TRUE(tab.Page(0)->isVisible());
  EXPECT_FALSE(tab.Page(1)->isVisible());
}

TEST(ScrollBarAndToolBar, ChangeAndButtonClick) {
  QWidget w;
  pq::ScrollBar hsb(&w, false);
  hsb.SetMin(0);
  hsb.SetMax(100);
  int changes = 0;
  hsb.Change = [&] { ++changes; };
  hsb.SetValue(10);
  hsb.SetValue(10);
  EXPECT_EQ(changes, 1);

  pq::ToolBar tb(&w);
  std::vector<int> pressed;
  tb.ButtonClick = [&](int i) { pressed.push_back(i); };
  tb.AddButton("新規");
  tb.AddSeparator();
  tb.AddButton("開く");
  tb.SetButtonEnabled(1, false);
  tb.PressButton(1);
  tb.PressButton(2);
  EXPECT_EQ(pressed, std::vector<int>{2});
}

TEST(StatusBarAndImages, PanelsCountFromOne) {
  QWidget w;
  pq::StatusBar stv(&w, 2);
  stv.Panel(1).SetText("土層の上限を入力します。");
  EXPECT_EQ(stv.Panel(1).Text(), "土層の上限を入力します。");
  EXPECT_THROW(stv.Panel(0), std::out_of_range);

  pq::Label link(&w, "https://example.invalid/");
  link.Move(0, 0, 3000, 300);
  int clicks = 0;
  link.Click = [&] { ++clicks; };
  w.show();
  QTest::mouseClick(link.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(clicks, 1);

  pq::ImageList images;
  QPixmap red(8, 8);
  red.fill(Qt::red);
  images.Add(red, "water");
  pq::ImageBox img(&w);
  img.SetPicture(images.ListImage(1));
  EXPECT_EQ(img.Picture().size(), QSize(8, 8));
  EXPECT_THROW(images.ListImage("none"), std::out_of_range);
}

TEST(Form, QueryUnloadMayKeepTheWindowOpen) {
  pq::Form form("Quorvane5(部分係数法) Ver.1.0 - 無題");
  pq::TextBox txt(form.client());
  pq::StatusBar stv(form.client(), 2);
  form.SetStatusBar(stv);
  int unloads = 0;
  bool keep_open = true;
  form.QueryUnload = [&](bool& cancel) { cancel = keep_open; };
  form.Unloaded = [&] { ++unloads; };
  form.Show();
  EXPECT_FALSE(form.Unload());
  EXPECT_TRUE(form.window()->isVisible());
  EXPECT_EQ(unloads, 0);
  keep_open = false;
  EXPECT_TRUE(form.Unload());
  EXPECT_FALSE(form.window()->isVisible());
  EXPECT_EQ(unloads, 1);

  int key = -1;
  form.KeyPress = [&](int ascii) { key = ascii; };
  form.Show();
  QTest::keyClick(form.window(), Qt::Key_A);
  EXPECT_EQ(key, 'a');

  form.SetEnabled(false);  // as while a calculation runs
  EXPECT_FALSE(txt.Usable());
  EXPECT_TRUE(txt.Enabled());
}

TEST(ControlArray, TabStripsReportIndexAndPreviousTab) {
  QWidget w;
  pq::ControlArray<pq::TabStrip> tab_gm;
  tab_gm.Add(0, &w, std::vector<std::string>{"設計条件", "根入れ部条件"});
  tab_gm.Add(3, &w, std::vector<std::string>{"矢板", "矢板任意", "鋼管指定"});
  std::vector<std::pair<int, int>> clicks;
  tab_gm.Bind(&pq::TabStrip::Click, [&](int index, int previous) { clicks.emplace_back(index, previous); });
  tab_gm(3).SetTab(2);
  tab_gm(0).SetTab(1);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{3, 0}, {0, 0}}));
}
