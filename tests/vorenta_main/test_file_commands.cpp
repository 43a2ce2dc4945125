// New, Open, Save and Save As with the question about unsaved changes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <algorithm>
#include <QtTest/QTest>

#include "data/design_data.h"
#include "data/project_commands.h"
#include "main_fixture.h"
#include "platform/text.h"
#include "screens/basic_conditions_screen.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;
using platform::qt::BoxIcon;

using FileCommands = MainWindowTest;

TEST_F(FileCommands, NewSaveAsOpenRoundTripsTheTemplateByteForByte) {
  auto f = start();
  const fs::path saved = work() / "岸壁.qm3";
  doubles->files.ExpectSave(saved);
  ASSERT_TRUE(f->file_add_Click());
  // The template holds its values as the screens keep them.
  EXPECT_EQ(vkstest::read_bytes(saved), vkstest::read_bytes(program() / "新規.qm3"));
  for (const char* companion : {"岸壁.KYT", "岸壁.PCY", "岸壁.QMG"}) EXPECT_TRUE(fs::exists(work() / companion));
  EXPECT_EQ(f->form.Caption(), "Quorvane5(部分係数法) Ver.1.0.0 - 岸壁");
  EXPECT_EQ(Module1::LastDir, work().string() + "/");
  EXPECT_EQ(f->mnuRecentFile(1).Caption(), saved.string());

  ASSERT_TRUE(f->file_new_Click());  // nothing changed since the save: no question
  EXPECT_EQ(f->form.Caption(), kCaptionUntitled);
  doubles->files.ExpectOpen(saved);
  f->file_open_Click();
  EXPECT_EQ(f->ProjectPath(), saved.string());
  const fs::path again = work() / "again.qm3";
  doubles->files.ExpectSave(again);
  ASSERT_TRUE(f->file_add_Click());
  EXPECT_EQ(vkstest::read_bytes(again), vkstest::read_bytes(saved));
  EXPECT_TRUE(doubles->boxes.shown().empty());
}

// After New the title and the arbitrary tide name are empty fields padded
// with blanks. Their boxes show them without the padding, so a text typed
// where a click into the right half of the box puts the cursor (its end) is
// the text saved and opened again; the title box takes no more than the 32
// characters the file keeps.
TEST_F(FileCommands, TextsTypedAfterNewAreSavedAndOpenedAgain) {
  auto f = start();
  // The tide name's box takes input when the arbitrary tide level of the
  // construction stage is studied.
  Module1::Design.DesignConditions.CheckConstruction = 1;
  Module1::Design.ConstructionStageConditions.CheckTide[3] = 1;
  // Its wave, as the run takes it: H1/3 1.0 m and a period of 6 s.
  Module1::Design.GodaWaves[3] = {0, 0, 1.0, 1.8, 6, 0, 0, 0, 1, 1};
  f->LoadAllScreens();
  ASSERT_TRUE(f->StoreAllScreens());  // the stage's other inputs as its screen keeps them
  QLineEdit* title = f->BasicScreen().txt_gm1(0).edit();
  QLineEdit* tide = f->BasicScreen().txt_gm2(4).edit();
  for (QLineEdit* box : {title, tide}) {
    box->setCursorPosition(static_cast<int>(box->text().size()));
    QTest::keyClicks(box, "ABC");
  }
  const fs::path saved = work() / "abc.qm3";
  doubles->files.ExpectSave(saved);
  ASSERT_TRUE(f->file_add_Click());
  const std::string file = platform::cp932_to_utf8(vkstest::read_bytes(saved));
  EXPECT_NE(file.find("\r\n\"ABC\"\r\n"), std::string::npos);        // the title line
  EXPECT_NE(file.find(",\"ABC       \"\r\n"), std::string::npos);    // the tide name at 10 characters

  ASSERT_TRUE(f->file_new_Click());
  EXPECT_EQ(title->text(), "");
  doubles->files.ExpectOpen(saved);
  f->file_open_Click();
  EXPECT_EQ(title->text(), "ABC");
  EXPECT_EQ(tide->text(), "ABC");
  EXPECT_TRUE(doubles->boxes.shown().empty());

  title->selectAll();
  QTest::keyClicks(title, std::string(40, 'x').c_str());
  EXPECT_EQ(title->text().toStdString(), std::string(32, 'x'));
}

// The snapshot is taken before the screens store: a project whose values
// the screens hand back in another form (here the corrosion rates of each
// zone, which the screen shows as one rate a side) has changed by being
// opened, and closing asks to save it. The template itself has not.
TEST_F(FileCommands, AProjectTheScreensChangeCountsAsChangedAfterOpen) {
  auto f = start();
  std::string text = vkstest::read_bytes(project_copy("zones.qm3"));
  const std::string merged = "0.2,0.2,0.2,0.03,0.03,0.03,0.02,50,0,0";
  ASSERT_NE(text.find(merged), std::string::npos);
  text.replace(text.find(merged), merged.size(), "0.3,0.1,0.2,0.03,0.1,0.03,0.02,50,0,0");
  vkstest::write_bytes(work() / "zones.qm3", text);

  doubles->files.ExpectOpen(project_copy("plain.qm3"));
  f->file_open_Click();
  ASSERT_TRUE(f->StoreAllScreens());
  EXPECT_EQ(vorenta::Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{0, 0, 0, 0}));

  doubles->files.ExpectOpen(work() / "zones.qm3");
  f->file_open_Click();
  ASSERT_EQ(f->ProjectPath(), (work() / "zones.qm3").string());
  doubles->boxes.Expect(kCloseChangedQuestion, BoxAnswer::No, "保存確認");
  EXPECT_TRUE(f->form.Unload());
}

TEST_F(FileCommands, TheSaveQuestionOfNewAndOpen) {
  struct Case {
    const char* name;
    BoxAnswer answer;
    bool save_as_chooses;
    bool goes_on;
  };
  const Case cases[] = {
      {"yes saves, then new", BoxAnswer::Yes, true, true},
      {"yes, save as cancelled: new ends", BoxAnswer::Yes, false, false},
      {"no goes on", BoxAnswer::No, false, true},
      {"cancel ends", BoxAnswer::Cancel, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    auto f = start();
    edit_title(*f, "変更した業務");
    const fs::path target = work() / (std::string(c.name) + ".qm3");
    d.boxes.Expect("現在開いているデータが保存されていません。保存しますか？", c.answer, "保存確認");
    if (c.answer == BoxAnswer::Yes) d.files.ExpectSave(c.save_as_chooses ? std::optional<fs::path>(target) : std::nullopt);
    EXPECT_EQ(f->file_new_Click(), c.goes_on);
    EXPECT_EQ(fs::exists(target), c.save_as_chooses);
    // New shows the template again; a New that did not go on leaves the edit.
    EXPECT_EQ(f->BasicScreen().txt_gm1(0).Text() == "変更した業務", !c.goes_on);
    if (c.goes_on) {
      EXPECT_EQ(f->ProjectPath(), "無題");
    }
  }
}

TEST_F(FileCommands, AnOldProjectIsSavedThroughSaveAsAndNeverOverItself) {
  auto f = start();
  const fs::path old = work() / "旧.qm2";
  fs::copy_file(program() / "新規.qm3", old);
  project_copy("旧.qm3");  // a project of the same name already there
  const std::string before = vkstest::read_bytes(work() / "旧.qm3");
  doubles->files.ExpectOpen(old);
  f->file_open_Click();
  EXPECT_EQ(f->ProjectPath(), (work() / "旧.qm3").string());
  EXPECT_EQ(f->mnuRecentFile(1).Caption(), old.string());
  // Save asks for a name; cancelling it writes nothing.
  doubles->files.ExpectSave(std::nullopt);
  EXPECT_FALSE(f->file_save_Click());
  EXPECT_EQ(vkstest::read_bytes(work() / "旧.qm3"), before);
  EXPECT_EQ(vkstest::read_bytes(old), vkstest::read_bytes(program() / "新規.qm3"));
}

TEST_F(FileCommands, OpenRefusesWhatIsNotAProjectAndSaveWritesInPlace) {
  auto f = start();
  const fs::path text = work() / "memo.txt";
  vkstest::write_bytes(text, "x\n");
  doubles->files.ExpectOpen(text);
  doubles->boxes.Expect("「memo.txt」はプロジェクトファイル（*.qm3、*.qm2）ではありません。開けるのはプロジェクトファイルだけです。",
                        BoxAnswer::Ok, "エラー");
  f->file_open_Click();
  EXPECT_EQ(f->ProjectPath(), "無題");
  doubles->files.ExpectOpen(std::nullopt);
  f->file_open_Click();
  EXPECT_EQ(f->ProjectPath(), "無題");

  const fs::path p = project_copy("P.qm3");
  doubles->files.ExpectOpen(p);
  f->file_open_Click();
  edit_title(*f, "上書きの確認");
  ASSERT_TRUE(f->file_save_Click());  // no dialog: the file exists
  EXPECT_NE(vkstest::read_bytes(p), vkstest::read_bytes(program() / "新規.qm3"));
  EXPECT_TRUE(f->form.Unload());  // saved: no question
}

TEST_F(FileCommands, SaveAsOntoAnExistingFileAsksAndNoChoosesAgain) {
  auto f = start();
  const fs::path first = project_copy("既存.qm3");
  const std::string before = vkstest::read_bytes(first);
  const fs::path second = work() / "別名";
  doubles->files.ExpectSave(first).ExpectSave(second);
  doubles->boxes.Expect("既存の 既存.qm3 に上書きしますか？", BoxAnswer::No, "名前を付けて保存");
  edit_title(*f, "別の業務");
  ASSERT_TRUE(f->file_add_Click());
  ASSERT_EQ(doubles->files.requests().size(), 2u);
  EXPECT_EQ(doubles->files.requests()[1].initial_dir, work());
  EXPECT_EQ(doubles->files.requests()[1].file_name, "既存.qm3");
  EXPECT_EQ(doubles->boxes.shown()[0].icon, BoxIcon::Exclamation);
  EXPECT_EQ(doubles->boxes.shown()[0].default_button, 0);
  EXPECT_EQ(vkstest::read_bytes(first), before);
  EXPECT_TRUE(fs::exists(work() / "別名.qm3"));  // the extension is added
  EXPECT_EQ(f->ProjectPath(), (work() / "別名.qm3").string());
}

// Save As writes the project as a ".qm3" file: the extension is appended to
// a name without it, and a name ending in a companion's extension, whose
// project and companion would be one file on a disk that does not tell
// letter cases apart, is refused and asked again.
TEST_F(FileCommands, SaveAsWritesAQm3ProjectAndRefusesACompanionsName) {
  const std::string refusal_end =
      "」はプロジェクトファイルの名前にできません。拡張子 .KYT、.PCY、.QMG は、プロジェクトファイルと一緒に保存"
      "される追加矢板と部分係数のファイルのものです。別の名前を指定してください。";
  struct Case {
    const char* typed;
    const char* project;  // written; nullptr: refused
  };
  const Case cases[] = {{"x.qmg", nullptr},      {"y.KYT", nullptr},           {"z.Pcy", nullptr},
                        {"w.txt", "w.txt.qm3"},  {"v.QM3", "v.QM3"},           {"u", "u.qm3"}};
  auto f = start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    vkstest::ScratchDir folder;
    const fs::path typed = folder.path() / c.typed;
    std::string written = c.project ? c.project : "";
    doubles->files.ExpectSave(typed);
    if (!c.project) {
      // Asked again in the same folder with the name proposed as a project's.
      doubles->boxes.Expect(std::string("「") + c.typed + refusal_end, BoxAnswer::Ok, "名前を付けて保存");
      written = typed.stem().string() + ".qm3";
      doubles->files.ExpectSave(folder.path() / typed.stem());
    }
    const std::size_t asked = doubles->files.requests().size();
    ASSERT_TRUE(f->file_add_Click());
    EXPECT_EQ(f->ProjectPath(), (folder.path() / written).string());
    EXPECT_EQ(vkstest::read_bytes(folder.path() / written), vkstest::read_bytes(program() / "新規.qm3"));
    if (!c.project) {
      ASSERT_EQ(doubles->files.requests().size(), asked + 2);
      EXPECT_EQ(doubles->files.requests().back().initial_dir, folder.path());
      EXPECT_EQ(doubles->files.requests().back().file_name, typed.stem().string());
      // No project under the refused name: beside the project only its companions.
      std::vector<std::string> names;
      for (const auto& e : fs::directory_iterator(folder.path())) names.push_back(e.path().filename().string());
      std::sort(names.begin(), names.end());
      const std::string base = typed.stem().string();
      EXPECT_EQ(names, (std::vector<std::string>{base + ".KYT", base + ".PCY", base + ".QMG", base + ".qm3"}));
      EXPECT_NE(vkstest::read_bytes(folder.path() / (base + ".QMG")), vkstest::read_bytes(program() / "新規.qm3"));
    }
  }
}

// Open proposes the open project's own file, which opens, or no name at all;
// a file that is not a project is said to be none.
TEST_F(FileCommands, OpenProposesANameThatOpensAndSaysWhatIsNotAProject) {
  auto f = start();
  doubles->files.ExpectOpen(std::nullopt);
  f->file_open_Click();
  EXPECT_EQ(doubles->files.requests().back().file_name, "");  // 無題 has no file

  const fs::path p = project_copy("sample1.qm3");
  doubles->files.ExpectOpen(p);
  f->file_open_Click();
  ASSERT_EQ(f->ProjectPath(), p.string());
  doubles->files.ExpectOpen(std::nullopt);
  f->file_open_Click();
  EXPECT_EQ(doubles->files.requests().back().file_name, "sample1.qm3");
  EXPECT_EQ(doubles->files.requests().back().initial_dir, work());

  // The project's own factor file is no project.
  doubles->files.ExpectOpen(work() / "sample1.QMG");
  doubles->boxes.Expect(
      "「sample1.QMG」はプロジェクトファイル（*.qm3、*.qm2）ではありません。開けるのはプロジェクトファイルだけです。",
      BoxAnswer::Ok, "エラー");
  f->file_open_Click();
  EXPECT_EQ(f->ProjectPath(), p.string());

  // A project that has lost its file proposes none.
  fs::remove(p);
  doubles->files.ExpectOpen(std::nullopt);
  f->file_open_Click();
  EXPECT_EQ(doubles->files.requests().back().file_name, "");
}

}  // namespace
}  // namespace maintest
