// The services behind their interfaces: message boxes (Qt and scripted),
// file filters, settings, processes, the instance check and modal forms.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QWindow>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "platform/qt/controls.h"
#include "platform/qt/process_runner.h"
#include "platform/qt/services.h"
#include "qt_doubles.h"
#include "test_support.h"

namespace pq = platform::qt;
using pq::BoxAnswer;
using pq::BoxButtons;
using pq::BoxIcon;

TEST(ScriptedBoxes, AnswersInOrderAndFailsOnAnUnexpectedBox) {
  vkstest::AllDoubles doubles;
  doubles.boxes.Expect("検討条件が更新されています。保存しますか？", BoxAnswer::Cancel, "保存確認")
      .Expect("一時ファイル作成中にエラーが発生しました、処理を中断します。", BoxAnswer::Ok);
  EXPECT_EQ(pq::MsgBox("検討条件が更新されています。保存しますか？", BoxButtons::YesNoCancel, BoxIcon::Information,
                       "保存確認", 1),
            BoxAnswer::Cancel);
  EXPECT_EQ(pq::MsgBox("一時ファイル作成中にエラーが発生しました、処理を中断します。"), BoxAnswer::Ok);
  ASSERT_EQ(doubles.boxes.shown().size(), 2u);
  EXPECT_EQ(doubles.boxes.shown()[0].default_button, 1);

  EXPECT_NONFATAL_FAILURE(pq::MsgBox("思わぬ箱", BoxButtons::YesNo), "unexpected message box");
  doubles.boxes.Expect("a", BoxAnswer::Yes);
  EXPECT_NONFATAL_FAILURE(pq::MsgBox("b", BoxButtons::YesNo), "expected \"a\"");
  doubles.boxes.Expect("c", BoxAnswer::Yes);
  EXPECT_NONFATAL_FAILURE(pq::MsgBox("c", BoxButtons::Ok), "not a button");
}

TEST(ScriptedBoxes, FailsWhenAnExpectedBoxNeverShows) {
  EXPECT_NONFATAL_FAILURE(
      {
        vkstest::ScriptedBoxes boxes;
        boxes.Expect("保存しますか？", BoxAnswer::Yes);
      },
      "was not shown");
}

namespace {

// Reads the box the Qt implementation shows, then presses its default button.
struct BoxPeek {
  QStringList buttons;
  QString default_text, caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  void arm() {
    QTimer::singleShot(0, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      caption = box->windowTitle();
      icon = box->icon();
      default_text = box->defaultButton()->text();
      box->defaultButton()->click();
    });
  }
};

}  // namespace

TEST(QtMessageBoxes, JapaneseButtonsAndTheDefaultButton) {
  pq::QtMessageBoxes boxes;
  pq::ServicesScope scope(pq::Services{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {},
                                       "Quorvane5(部分係数法)"});
  struct Case {
    BoxButtons buttons;
    int default_button;
    BoxAnswer answer;
    const char* default_text;
  } cases[] = {
      {BoxButtons::YesNoCancel, 1, BoxAnswer::No, "いいえ(&N)"},
      {BoxButtons::YesNo, 0, BoxAnswer::Yes, "はい(&Y)"},
      {BoxButtons::OkCancel, 1, BoxAnswer::Cancel, "キャンセル"},
      {BoxButtons::Ok, 0, BoxAnswer::Ok, "OK"},
  };
  for (const auto& c : cases) {
    BoxPeek peek;
    peek.arm();
    EXPECT_EQ(boxes.Show({"本文", "", c.buttons, BoxIcon::Exclamation, c.default_button}), c.answer);
    EXPECT_EQ(peek.default_text, QString::fromUtf8(c.default_text));
    EXPECT_EQ(peek.caption, QString::fromUtf8("Quorvane5(部分係数法)"));  // no caption: the title
    EXPECT_EQ(peek.icon, QMessageBox::Warning);
    EXPECT_EQ(peek.buttons.size(), static_cast<qsizetype>(pq::box_button_texts(c.buttons).size()));
  }
}

TEST(FileFilter, VbPairsBecomeQtFilters) {
  EXPECT_EQ(pq::qt_file_filter("データファイル (*.qm3)|*.qm3|旧データ|*.qm2;*.QM2|すべて (*.*)|*.*").toStdString(),
            "データファイル (*.qm3);;旧データ (*.qm2 *.QM2);;すべて (*.*)");
  EXPECT_EQ(pq::qt_file_filter("").toStdString(), "");
}

TEST(QtSettings, SectionsKeysAndDefaultsInAnIniFile) {
  vkstest::ScratchDir dir;
  const auto ini = dir.path() / "conf" / "Vks_win3.ini";
  {
    pq::QtSettingsStore store(ini);
    EXPECT_EQ(store.GetSetting("Settings", "CalMode", "0"), "0");
    EXPECT_TRUE(store.GetAllSettings("Recent Files").empty());
    store.SaveSetting("Settings", "CalMode", "1");
    store.SaveSetting("Settings", "VerCheckFlag", "False");
    store.SaveSetting("Recent Files", "RecentFile2", "/home/u/岸壁,改.qm3");
    store.SaveSetting("Recent Files", "RecentFile1", "/home/u/新規 1.qm3");
  }
  pq::QtSettingsStore again(ini);  // another store sees what was saved
  EXPECT_TRUE(std::filesystem::exists(ini));
  EXPECT_EQ(again.GetSetting("Settings", "CalMode", "0"), "1");
  const auto recent = again.GetAllSettings("Recent Files");
  ASSERT_EQ(recent.size(), 2u);
  EXPECT_EQ(recent[0], (std::pair<std::string, std::string>{"RecentFile1", "/home/u/新規 1.qm3"}));
  EXPECT_EQ(recent[1].second, "/home/u/岸壁,改.qm3");
  again.DeleteSetting("Settings", "CalMode");
  EXPECT_EQ(again.GetSetting("Settings", "CalMode", "0"), "0");
}

TEST(ProcessRunner, ExitCodesCrashAndMissingProgram) {
  pq::ServicesScope scope(pq::Services{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, VKS_TEST_BIN, {}});
  pq::PosixProcessRunner runner;
  for (int code : {0, 1, 3}) {
    pq::RunOutcome r = pq::RunAndWait(runner, "vks_child", {"exit", std::to_string(code)});
    EXPECT_TRUE(r.started) << r.error;
    EXPECT_FALSE(r.crashed);
    EXPECT_EQ(r.exit_code, code);
    EXPECT_EQ(r.succeeded(), code == 0);
  }
  pq::RunOutcome crash = pq::RunAndWait(runner, "vks_child", {"crash"});
  EXPECT_TRUE(crash.started);
  EXPECT_TRUE(crash.crashed);
  EXPECT_FALSE(crash.succeeded());

  for (const char* name : {"no_such_program", "../bin/vks_child", ""}) {
    pq::RunOutcome r = pq::RunAndWait(runner, name);
    EXPECT_FALSE(r.started) << name;
    EXPECT_FALSE(r.succeeded());
    EXPECT_FALSE(r.error.empty());
  }
  // The Windows name of a program finds the program file.
  EXPECT_EQ(pq::RunAndWait(runner, "vks_child.EXE", {"exit", "3"}).exit_code, 3);
}

TEST(ProcessRunner, WindowKeepsProcessingMessagesWhileWaiting) {
  vkstest::AllDoubles doubles;
  doubles.processes.Set("PRAVEL.EXE", {.exit_code = 0, .running_polls = 20, .on_start = {}});
  doubles.processes.Set("GRULEN.EXE", {.exit_code = 1, .running_polls = 0, .on_start = {}});
  int timer_fired = 0;
  QTimer::singleShot(0, [&] { ++timer_fired; });
  EXPECT_TRUE(pq::RunAndWait("PRAVEL.EXE").succeeded());
  EXPECT_EQ(timer_fired, 1);
  EXPECT_EQ(doubles.processes.polls(), 21);  // 20 times 259, then the end
  EXPECT_EQ(pq::RunAndWait("GRULEN.EXE").exit_code, 1);
  EXPECT_EQ(doubles.processes.started(), (std::vector<std::string>{"PRAVEL.EXE", "GRULEN.EXE"}));
  EXPECT_NONFATAL_FAILURE(pq::RunAndWait("HUVRAX.EXE"), "unexpected program");
}

TEST(InstanceCheck, SecondInstanceIsRefusedUntilTheFirstEnds) {
  vkstest::ScratchDir dir;
  const auto lock = dir.path() / "Vks_win3.lock";
  {
    pq::QtInstanceCheck first(lock);
    EXPECT_FALSE(first.AlreadyRunning());
    EXPECT_FALSE(first.AlreadyRunning());  // the holder itself is not refused
    pq::QtInstanceCheck second(lock);
    EXPECT_TRUE(second.AlreadyRunning());
  }
  pq::QtInstanceCheck third(lock);
  EXPECT_FALSE(third.AlreadyRunning());
}

TEST(ModalForms, QtShowsUntilClosedAndTheDoubleFollowsItsScript) {
  QDialog dialog;
  dialog.setObjectName("Form2");
  QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
  pq::QtModalForms forms;
  EXPECT_EQ(forms.ShowModal(dialog, nullptr), QDialog::Accepted);

  vkstest::ScriptedForms scripted;
  scripted.Expect("Form2", [](QWidget&) { return int(QDialog::Rejected); });
  EXPECT_EQ(scripted.ShowModal(dialog, nullptr), QDialog::Rejected);
  EXPECT_NONFATAL_FAILURE(scripted.ShowModal(dialog, nullptr), "unexpected modal form");
}

// Once a box or a modal form has closed, the window it was shown over is
// active again, so that its focus events follow the keyboard.
TEST(ModalForms, TheOwnerTakesTheKeyboardBack) {
  QWidget owner;
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  pq::QtMessageBoxes boxes;
  BoxPeek peek;
  peek.arm();
  boxes.Show({"本文", "題", BoxButtons::Ok, BoxIcon::None, 0});
  EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));

  QWidget form;
  QTimer::singleShot(50, &form, [&] { form.close(); });
  pq::QtModalForms forms;
  forms.ShowModal(form, &owner);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&owner));
}

// A modal form minimized by the window manager is still open: the wait for
// it goes on until the form itself ends, by its close (which it may refuse)
// or by hiding itself. The minimize comes as the window manager reports it
// (a change of the window's state, which reaches the form as a spontaneous
// hide), or from the program.
TEST(ModalForms, AMinimizedFormKeepsTheWaitUntilItEnds) {
  struct Case {
    const char* name;
    std::function<void(QWidget&)> minimize;
    std::function<void(pq::Form&)> end;
    int asked;  // the refused close, and the close that ends it
  };
  const std::function<void(QWidget&)> by_window_manager = [](QWidget& w) {
    w.windowHandle()->setWindowStates(Qt::WindowMinimized);
  };
  const std::function<void(QWidget&)> by_program = [](QWidget& w) { w.setWindowState(Qt::WindowMinimized); };
  const std::function<void(pq::Form&)> close = [](pq::Form& f) { f.Unload(); };
  const std::function<void(pq::Form&)> hide = [](pq::Form& f) { f.Hide(); };
  const Case cases[] = {
      {"minimized as the window manager reports it, closed", by_window_manager, close, 2},
      {"minimized by the program, closed", by_program, close, 2},
      {"minimized as the window manager reports it, hidden by the form", by_window_manager, hide, 1},
  };
  QWidget owner;
  owner.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pq::Form form("待つ画面");
    int asked = 0;
    bool refuse = true;
    form.QueryUnload = [&](bool& cancel) {
      ++asked;
      cancel = refuse;
    };
    bool waiting = false, open_when_minimized = false, open_after_refusal = false;
    QWidget* window = form.window();
    QTimer::singleShot(0, window, [&] {
      c.minimize(*window);
      QTimer::singleShot(50, window, [&] {
        open_when_minimized = waiting && window->isVisible() && window->isMinimized();
        window->showNormal();
        form.Unload();  // refused: still open
        QTimer::singleShot(20, window, [&] {
          open_after_refusal = waiting && window->isVisible();
          refuse = false;
          c.end(form);
          QTimer::singleShot(2000, window, [&] { window->close(); });  // a wait that did not end
        });
      });
    });
    pq::QtModalForms forms;
    waiting = true;
    QElapsedTimer timer;
    timer.start();
    forms.ShowModal(*window, &owner);
    waiting = false;
    EXPECT_TRUE(open_when_minimized);
    EXPECT_TRUE(open_after_refusal);
    EXPECT_EQ(asked, c.asked);
    EXPECT_LT(timer.elapsed(), 1500) << "the form's own end ends the wait";
  }
}

// A modal form minimized (or hidden by the window manager) comes back to the
// front, restored, when the user reaches for the window it blocks: a click
// on it, or its close box, which does not close it. The form's wait goes on
// throughout. (Offscreen, the click and the close reach the application's
// event filter; under X11 the window system's button press and close
// request are caught as well, which only a real window shows.)
TEST(ModalForms, AReachForTheBlockedWindowBringsTheMinimizedFormBack) {
  QWidget owner;
  owner.resize(300, 200);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  struct Case {
    const char* name;
    std::function<void()> reach;
  };
  const Case cases[] = {
      {"a click on the blocked window", [&] { QTest::mouseClick(&owner, Qt::LeftButton, {}, QPoint(50, 50)); }},
      {"its close box", [&] { owner.close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pq::Form form("待つ画面");
    form.SetFixedDialogSizePx(200, 100);
    QWidget* window = form.window();
    bool minimized = false, back = false, owner_open = false;
    QTimer::singleShot(0, window, [&] {
      window->setWindowState(Qt::WindowMinimized);
      QTimer::singleShot(20, window, [&] {
        minimized = window->isMinimized();
        c.reach();
        QTimer::singleShot(20, window, [&] {
          back = window->isVisible() && !window->isMinimized();
          owner_open = owner.isVisible();
          form.Unload();
        });
      });
    });
    pq::QtModalForms forms;
    forms.ShowModal(*window, &owner);
    EXPECT_TRUE(minimized);
    EXPECT_TRUE(back);
    EXPECT_TRUE(owner_open);
  }
  // With no modal form up, the window closes as ever.
  EXPECT_TRUE(owner.close());
}

// The start-up of the front end (run by this test's main, as by the
// program's) puts Qt's own texts into Japanese: the standard buttons and the
// file dialogs.
TEST(QtTexts, StartUpPutsQtsOwnTextsIntoJapanese) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
  QFileDialog save(nullptr, "名前を付けて保存");
  save.setOption(QFileDialog::DontUseNativeDialog);
  save.setAcceptMode(QFileDialog::AcceptSave);
  EXPECT_EQ(save.labelText(QFileDialog::FileName).toStdString(), "ファイル名(&N):");
  QStringList buttons;
  for (QPushButton* b : save.findChildren<QPushButton*>()) buttons << b->text();
  EXPECT_TRUE(buttons.contains("保存(&S)")) << buttons.join(", ").toStdString();
  EXPECT_TRUE(buttons.contains("キャンセル")) << buttons.join(", ").toStdString();
  EXPECT_TRUE(pq::install_japanese_qt_texts());  // installed once; a second call adds nothing
}

TEST(Shell, MissingDocumentIsNotOpened) {
  pq::QtShell shell;
  EXPECT_FALSE(shell.OpenDocument("help/no such page.htm"));
}
