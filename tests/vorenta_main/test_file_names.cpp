// File names a user holds in another letter case than the system spells
// them, where the file dialogs start, and the templates of a new project,
// which no save may replace.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>

#include "data/design_data.h"
#include "data/project_commands.h"
#include "main_fixture.h"
#include "tables/partial_factor_file.h"
#include "tables/user_pile_files.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;
using platform::qt::BoxAnswer;

using FileNames = MainWindowTest;

std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// The factors a project of its own carries, unlike the template's.
DesignData OwnFactors(double permanent) {
  DesignData d;
  for (auto& row : d.PartialFactors.Values) row = {1.0, permanent, 1.3, 0};
  d.ConstructionPartialFactors = {1.0, 1.2, 1.0, 1.0};
  d.CombinedStressFactors = {1.0, 1.0, 1.2, 1.0, 0};
  return d;
}

const char* kSteelCompanion = "\"<2.00>\"\r\n1\r\n1,\"SP-USER\",30000,1500,0,400,150\r\n";
const char* kPcCompanion = "\"<3.00>\"\r\n1\r\n1,\"PC-USER\",50000,2000,100,996,1,10,20,300\r\n";

bool HasUserRow(const std::string& name) {
  for (const auto& r : basNYaita::SteelPiles.Rows())
    if (r.UserFlag == 1 && r.Name == name) return true;
  for (const auto& r : basNYaita::PcPiles.Rows())
    if (r.UserFlag == 1 && r.Name == name) return true;
  return false;
}

// "sample1.qm3" with companions copied in under lower-case or mixed-case
// extensions: Open reads them (no notice of a missing factor file, the
// project's own factors and piles), and Save writes over them instead of
// putting upper-case twins beside them.
TEST_F(FileNames, CompanionsInAnotherLetterCaseAreReadAndSavedOver) {
  struct Case {
    const char *factors, *steel, *pc;
  };
  const Case cases[] = {{"sample1.qmg", "sample1.kyt", "sample1.Pcy"}, {"sample1.Qmg", "sample1.KYT", "sample1.pcy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factors);
    vkstest::AllDoubles d(program(), "Quorvane5(部分係数法)");
    for (const auto& e : fs::directory_iterator(work())) fs::remove(e.path());
    const fs::path project = work() / "sample1.qm3";
    fs::copy_file(program() / "新規.qm3", project);
    ASSERT_TRUE(basGamma::WritePartialFactorFile(work() / c.factors, OwnFactors(1.4), platform::Durability::Flushed));
    vkstest::write_bytes(work() / c.steel, kSteelCompanion);
    vkstest::write_bytes(work() / c.pc, kPcCompanion);
    auto f = start();

    d.files.ExpectOpen(project);
    f->file_open_Click();  // any notice would fail as an unexpected box
    ASSERT_EQ(f->ProjectPath(), project.string());
    EXPECT_EQ(Module1::Design.PartialFactors.Values[0][1], 1.4);
    EXPECT_EQ(Module1::Design.ConstructionPartialFactors[1], 1.2);
    EXPECT_TRUE(HasUserRow("SP-USER"));
    EXPECT_TRUE(HasUserRow("PC-USER"));

    Module1::Design.PartialFactors.Values[0][1] = 1.7;
    ASSERT_TRUE(f->file_save_Click());
    EXPECT_EQ(names_in(work()), (std::set<std::string>{"sample1.qm3", c.factors, c.steel, c.pc}));
    DesignData back;
    ASSERT_EQ(basGamma::ReadPartialFactorFile(work() / c.factors, back).status, tables::ReadStatus::Read);
    EXPECT_EQ(back.PartialFactors.Values[0][1], 1.7);
    EXPECT_TRUE(d.boxes.shown().empty());
  }
}

// A recent file whose name has since changed only in its letter case opens,
// and its entry takes the name the file has now.
TEST_F(FileNames, ARecentFileRenamedInLetterCaseOpens) {
  const fs::path now = project_copy("sample1.qm3");
  const std::string listed = (work() / "Sample1.QM3").string();
  doubles->settings.sections["Recent Files"] = {{"RecentFile1", (work() / "other.qm3").string()},
                                                {"RecentFile2", listed}};
  auto f = start();
  f->mnuRecentFile_Click(2);
  EXPECT_EQ(f->ProjectPath(), now.string());
  EXPECT_EQ(f->mnuRecentFile(1).Caption(), now.string());
  EXPECT_EQ(f->mnuRecentFile(2).Caption(), (work() / "other.qm3").string());
  EXPECT_EQ(doubles->settings.sections["Recent Files"].size(), 2u);
}

// The user's home folder as the test sets it, for the time of a test.
class HomeFolder {
 public:
  explicit HomeFolder(const fs::path& home) {
    if (const char* h = std::getenv("HOME")) old_ = h;
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
  }
  ~HomeFolder() {
    if (old_) ::setenv("HOME", old_->c_str(), 1);
    else ::unsetenv("HOME");
  }
  HomeFolder(const HomeFolder&) = delete;
  HomeFolder& operator=(const HomeFolder&) = delete;

 private:
  std::optional<std::string> old_;
};

// Open and Save As start in the folder of the open project, else of the
// last project used, else the home folder: never in the program folder for
// want of another.
TEST_F(FileNames, OpenAndSaveAsStartInTheProjectsFolderElseTheLastElseHome) {
  const HomeFolder home(dir.path() / "home");
  auto f = start();
  doubles->files.ExpectSave(std::nullopt).ExpectOpen(std::nullopt);
  EXPECT_FALSE(f->file_add_Click());
  f->file_open_Click();
  for (const auto& r : doubles->files.requests()) {
    EXPECT_EQ(r.initial_dir, dir.path() / "home");
    EXPECT_NE(r.initial_dir, program());
  }

  fs::create_directories(work() / "港");
  const fs::path p = work() / "港" / "P.qm3";
  fs::copy_file(program() / "新規.qm3", p);
  fs::copy_file(program() / "新規.qmg", work() / "港" / "P.QMG");
  doubles->files.ExpectOpen(p).ExpectSave(std::nullopt);
  f->file_open_Click();
  ASSERT_EQ(f->ProjectPath(), p.string());
  EXPECT_FALSE(f->file_add_Click());
  EXPECT_EQ(doubles->files.requests().back().initial_dir, work() / "港");

  // After New: the last project's folder, also at the next start.
  ASSERT_TRUE(f->file_new_Click());
  doubles->files.ExpectSave(std::nullopt);
  EXPECT_FALSE(f->file_add_Click());
  EXPECT_EQ(doubles->files.requests().back().initial_dir, work() / "港");
  Module1::SessionReady = 0;
  f.reset();
  doubles->settings.sections["Recent Files"] = {{"RecentFile1", p.string()}};
  auto again = start();
  doubles->files.ExpectOpen(std::nullopt);
  again->file_open_Click();
  EXPECT_EQ(doubles->files.requests().back().initial_dir, work() / "港");
}

// Save As onto a template of the program folder, in any letter case, is
// refused before the question about overwriting; the dialog is shown again
// and the templates stay as shipped. A template opened as a project is not
// saved over either.
TEST_F(FileNames, NoSaveReplacesATemplate) {
  const std::string project_template = vkstest::read_bytes(program() / "新規.qm3");
  const std::string factor_template = vkstest::read_bytes(program() / "新規.qmg");
  auto f = start();
  edit_title(*f, "岸壁の改良");
  auto template_refusal = [](const char* refused) {
    return std::string("「") + refused + "」は新規作成用のひな形です。別の名前で保存してください。";
  };
  struct Case {
    const char* chosen;
    std::string message, caption;
  };
  // The factor template's name is no project's name at all.
  const Case cases[] = {
      {"新規.qm3", template_refusal("新規.qm3"), "エラー"},
      {"新規.QM3", template_refusal("新規.qm3"), "エラー"},
      {"新規", template_refusal("新規.qm3"), "エラー"},
      {"新規.qmg",
       "「新規.qmg」はプロジェクトファイルの名前にできません。拡張子 .KYT、.PCY、.QMG は、プロジェクトファイルと"
       "一緒に保存される追加矢板と部分係数のファイルのものです。別の名前を指定してください。",
       "名前を付けて保存"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    doubles->files.ExpectSave(program() / c.chosen).ExpectSave(std::nullopt);
    doubles->boxes.Expect(c.message, BoxAnswer::Ok, c.caption);
    EXPECT_FALSE(f->file_add_Click());
    EXPECT_EQ(doubles->files.requests().back().initial_dir, program());
  }
  EXPECT_EQ(vkstest::read_bytes(program() / "新規.qm3"), project_template);
  EXPECT_EQ(vkstest::read_bytes(program() / "新規.qmg"), factor_template);
  EXPECT_FALSE(fs::exists(program() / "新規.QM3"));
  EXPECT_EQ(f->ProjectPath(), "無題");

  doubles->boxes.Expect("現在開いているデータが保存されていません。保存しますか？", BoxAnswer::No);
  doubles->files.ExpectOpen(program() / "新規.qm3");
  f->file_open_Click();
  ASSERT_EQ(f->ProjectPath(), (program() / "新規.qm3").string());
  edit_title(*f, "ひな形の変更");
  doubles->boxes.Expect("「新規.qm3」は新規作成用のひな形です。別の名前で保存してください。", BoxAnswer::Ok, "エラー");
  EXPECT_FALSE(f->file_save_Click());
  EXPECT_EQ(vkstest::read_bytes(program() / "新規.qm3"), project_template);
  EXPECT_EQ(vkstest::read_bytes(program() / "新規.qmg"), factor_template);
}

}  // namespace
}  // namespace maintest
