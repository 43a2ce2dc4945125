// The main window's load, its close question and what it saves on unload.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include "data/design_data.h"
#include "data/project_commands.h"
#include "main/main_globals.h"
#include "main_fixture.h"
#include "main/splash_about.h"
#include "main/startup_files.h"
#include "screens/basic_conditions_screen.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
using platform::qt::BoxIcon;

using WindowLife = MainWindowTest;

TEST_F(WindowLife, FirstStartOfAUser) {
  for (const char* stale : {"CAL_FILE.DAT", "ORG.DAT", "CAL.DAT", "KEKKA1.DAT", "A.PDT"})
    vkstest::write_bytes(program() / stale, "x\n");
  auto f = start();

  EXPECT_EQ(f->form.Caption(), kCaptionUntitled);
  EXPECT_EQ(Module1::AppPath, program().string());
  EXPECT_EQ(fs::current_path(), program());
  EXPECT_EQ(Module1::ProgramVersion, "1.0.0");
  EXPECT_EQ(Module1::ProjectName, "無題");
  EXPECT_EQ(f->ProjectPath(), "無題");
  EXPECT_EQ(Module1::LastDir, "");
  EXPECT_EQ(Module1::CalMode, 0);
  EXPECT_TRUE(f->mode_menu(0).Checked());
  EXPECT_FALSE(f->newver->Checked());
  EXPECT_EQ(Module1::SessionReady, -1);
  EXPECT_EQ(Module1::BuoyancyPort, 10.1);
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(f->mnuRecentFile(i).Visible()) << i;
  // The template is on screen 0, the only container shown.
  EXPECT_EQ(f->tab_no, 0);
  EXPECT_TRUE(f->opt_menu(0).Value());
  for (int i = 0; i <= 8; ++i) {
    EXPECT_EQ(f->tab_gm(i).Visible(), i == 0) << i;
    EXPECT_EQ(f->tab_gm(i).Enabled(), i == 0) << i;
    EXPECT_EQ(f->tab_gm(i).Left(), 120);
    EXPECT_EQ(f->tab_gm(i).Top(), 1020);
  }
  EXPECT_EQ(f->BasicScreen().txt_gm1(1).Text(), "10.10");  // the template's water
  for (const char* stale : {"CAL_FILE.DAT", "ORG.DAT", "CAL.DAT", "KEKKA1.DAT", "A.PDT"})
    EXPECT_FALSE(fs::exists(program() / stale)) << stale;

  // Nothing changed: the window closes without a question and saves the
  // two settings, and no recent-file section appears.
  EXPECT_TRUE(f->form.Unload());
  EXPECT_TRUE(doubles->boxes.shown().empty());
  const std::map<std::string, std::string> want{{"CalMode", "0"}, {"VerCheckFlag", "False"}};
  EXPECT_EQ(doubles->settings.sections["Settings"], want);
  EXPECT_EQ(doubles->settings.sections.count("Recent Files"), 0u);
}

TEST_F(WindowLife, SettingsOfAnEarlierSessionAndAVersionWithAComma) {
  doubles->settings.sections["Settings"] = {{"CalMode", "1"}, {"VerCheckFlag", "True"}};
  basSubMain::VerCheckFlag = true;
  vkstest::write_cp932(program() / "SYSVER.DAT", "2.5 ,β\n");
  auto f = start();
  EXPECT_EQ(f->form.Caption(), "Quorvane5(部分係数法) Ver.2.5 - 無題");
  EXPECT_EQ(Module1::CalMode, 1);
  EXPECT_EQ(Module1::StartupCalMode, 1);
  EXPECT_TRUE(f->mode_menu(1).Checked());
  EXPECT_TRUE(f->newver->Checked());
  f->newver_Click();
  EXPECT_FALSE(f->newver->Checked());
  EXPECT_TRUE(f->form.Unload());
  EXPECT_EQ(doubles->settings.sections["Settings"]["CalMode"], "1");
  EXPECT_EQ(doubles->settings.sections["Settings"]["VerCheckFlag"], "False");
}

TEST_F(WindowLife, WithoutTheFactorTemplateTheWindowStillOpensOnAnEmptyProject) {
  fs::remove(program() / "新規.qmg");
  doubles->boxes.Expect("部分係数の初期値ファイル「新規.qmg」がありません。", BoxAnswer::Ok, "エラー");
  auto f = start();
  EXPECT_EQ(f->form.Caption(), kCaptionUntitled);
  EXPECT_TRUE(f->tab_gm(0).Visible());
  EXPECT_EQ(Module1::SessionReady, -1);
  EXPECT_TRUE(f->form.Unload());  // nothing typed: no question
}

TEST_F(WindowLife, AMissingWaterWeightFileIsReportedAtStart) {
  fs::remove(program() / "Furyoku.dat");
  doubles->boxes.Expect(BuoyancyFileMessage(program() / "Furyoku.dat"), BoxAnswer::Ok);
  auto f = start();
  EXPECT_EQ(Module1::BuoyancyPort, 0.0);
  EXPECT_EQ(f->form.Caption(), kCaptionUntitled);
}

// The close question in each of its variants.
TEST_F(WindowLife, TheCloseQuestion) {
  enum Edit { Title, AdoptedOnly };
  struct Case {
    const char* name;
    Edit edit;
    const char* question;
    BoxAnswer answer;
    bool save_dialog_answers;  // Save As chooses a file (else it is cancelled)
    bool closes;
    bool saved;
  };
  const Case cases[] = {
      {"yes saves", Title, kCloseChangedQuestion, BoxAnswer::Yes, true, true, true},
      {"yes, save cancelled", Title, kCloseChangedQuestion, BoxAnswer::Yes, false, false, false},
      {"no discards", Title, kCloseChangedQuestion, BoxAnswer::No, false, true, false},
      {"cancel keeps the window", Title, kCloseChangedQuestion, BoxAnswer::Cancel, false, false, false},
      {"adopted values only", AdoptedOnly, kAdoptedChangedQuestion, BoxAnswer::No, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    if (c.edit == Title) edit_title(*f, "変更した業務");
    else Module1::Design.AdoptedEmbedmentDepth += 1.5;
    const fs::path target = work() / (std::string(c.name) + ".qm3");
    d.boxes.Expect(c.question, c.answer, "保存確認");
    if (c.answer == BoxAnswer::Yes) {
      if (c.save_dialog_answers) d.files.ExpectSave(target);
      else d.files.ExpectSave(std::nullopt);
    }
    EXPECT_EQ(f->form.Unload(), c.closes);
    ASSERT_FALSE(d.boxes.shown().empty());
    EXPECT_EQ(d.boxes.shown()[0].icon, BoxIcon::Information);
    EXPECT_EQ(d.boxes.shown()[0].default_button, 1);  // No
    EXPECT_EQ(fs::exists(target), c.saved);
    // Settings are written only when the window really closes.
    EXPECT_EQ(d.settings.sections.count("Settings"), c.closes ? 1u : 0u);
    if (!c.closes) {
      // The window and its data stay as they were.
      EXPECT_EQ(f->ProjectPath(), "無題");
      if (c.edit == Title) {
        EXPECT_EQ(f->BasicScreen().txt_gm1(0).Text(), "変更した業務");
      }
      Module1::SessionReady = 0;
    }
    if (c.saved) {
      EXPECT_EQ(f->ProjectPath(), target.string());
    }
  }
}

TEST_F(WindowLife, AFailedSaveAtCloseKeepsTheWindowOpen) {
  auto f = start();
  edit_title(*f, "変更した業務");
  const fs::path target = work() / "folder.qm3";  // a folder: the save cannot write there
  fs::create_directory(target);
  doubles->boxes.Expect(kCloseChangedQuestion, BoxAnswer::Yes, "保存確認");
  doubles->files.ExpectSave(target);
  doubles->boxes.Expect("既存の folder.qm3 に上書きしますか？", BoxAnswer::Yes, "名前を付けて保存");
  doubles->boxes.Expect("「folder.qm3」を保存できませんでした。以前のファイルはそのまま残っています。\n"
                        "「folder.qm3」はファイルではありません。",
                        BoxAnswer::Ok, "エラー");
  EXPECT_FALSE(f->form.Unload());
  EXPECT_EQ(f->ProjectPath(), "無題");
  EXPECT_EQ(doubles->settings.sections.count("Settings"), 0u);
}

TEST_F(WindowLife, UnwritableWorkFilesKeepTheWindowOpen) {
  auto f = start();
  edit_title(*f, "変更した業務");
  // A folder where the work copy of the project would go.
  fs::create_directory(program() / kProjectWorkFile);
  doubles->boxes.Expect(app::kWorkFileFailedMessage, BoxAnswer::Ok);
  EXPECT_FALSE(f->form.Unload());
  EXPECT_EQ(doubles->settings.sections.count("Settings"), 0u);
}

}  // namespace
}  // namespace maintest

namespace maintest {
namespace {

using namespace vorenta;

TEST_F(MainWindowTest, TheSplashAndTheAboutBoxShowTheVersion) {
  Module1::ProgramVersion = "1.0.0";
  frmSplash splash;
  splash.Form_Load();
  EXPECT_EQ(splash.lblVersion.Caption(), "ﾊﾞｰｼﾞｮﾝ 1.0.0");
  EXPECT_EQ(splash.lblProductName.Caption(), "Quorvane5(部分係数法)");
  splash.form.Show();
  splash.Form_KeyPress('a');
  EXPECT_FALSE(splash.form.window()->isVisible());

  auto f = start();
  std::string caption;
  doubles->forms.Expect("frmAbout", [&](QWidget& w) {
    caption = w.windowTitle().toStdString();
    return 0;
  });
  f->ver_Click();
  EXPECT_EQ(caption, "Quorvane5(部分係数法)のﾊﾞｰｼﾞｮﾝ情報");
  frmAbout about;
  about.Form_Load();
  EXPECT_EQ(about.lblVersion.Caption(), "ﾊﾞｰｼﾞｮﾝ 1.0.0");
  EXPECT_EQ(about.lblTitle(0).Caption(), "Quorvane5(部分係数法)");
  EXPECT_EQ(about.lblTitle(1).Caption(), "for Windows");
}

// The about box names no web address (the program has no page of its own)
// and shows each of its lines whole, the contact texts wrapped.
TEST_F(MainWindowTest, TheAboutBoxShowsNoAddressAndNoCutLine) {
  Module1::ProgramVersion = "1.0.0";
  frmAbout about;
  about.Form_Load();
  about.form.Show();
  QApplication::processEvents();
  QWidget* box = about.form.window();
  for (QLabel* l : box->findChildren<QLabel*>()) {
    if (l->isHidden() || l->text().isEmpty()) continue;
    const std::string text = l->text().toStdString();
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find("://"), std::string::npos);
    EXPECT_EQ(text.find("www."), std::string::npos);
    if (l->wordWrap()) {
      EXPECT_GE(l->height(), l->heightForWidth(l->width()));
    } else {
      EXPECT_GE(l->height(), QFontMetrics(l->font()).height());
      EXPECT_GE(l->width(), l->sizeHint().width());
    }
    EXPECT_TRUE(box->rect().contains(l->geometry().translated(l->parentWidget()->mapTo(box, QPoint(0, 0)))));
  }
  // A text in a box shows whole, not scrolled out of sight.
  for (QLineEdit* e : box->findChildren<QLineEdit*>()) {
    EXPECT_EQ(e->text().toStdString().find("://"), std::string::npos);
    EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(e->text()), e->contentsRect().width())
        << e->text().toStdString();
  }
  EXPECT_TRUE(box->rect().contains(about.cmdOk.widget()->geometry().translated(
      about.cmdOk.widget()->parentWidget()->mapTo(box, QPoint(0, 0)))));
}

// The about box opens centred over the main window, wherever that stands.
TEST_F(MainWindowTest, TheAboutBoxOpensOverTheMainWindow) {
  auto f = start();
  QWidget* main = f->form.window();
  main->move(40, 30);
  QPoint about_centre;
  doubles->forms.Expect("frmAbout", [&](QWidget& w) {
    about_centre = w.geometry().center();
    return 0;
  });
  f->ver_Click();
  const QPoint off = about_centre - main->geometry().center();
  EXPECT_LE(off.manhattanLength(), 2) << off.x() << ", " << off.y();
}

}  // namespace
}  // namespace maintest
