// The recent-file list of the File menu and its settings.
#include <gtest/gtest.h>

#include "data/design_data.h"
#include "main_fixture.h"

namespace maintest {
namespace {

using namespace vorenta;
using namespace vorenta::app;

using RecentFiles = MainWindowTest;

std::vector<std::string> menu_paths(const app::Form1& f) {
  std::vector<std::string> v;
  for (int i = 1; i <= 5; ++i)
    if (f.mnuRecentFile(i).Visible()) v.push_back(f.mnuRecentFile(i).Caption());
  return v;
}

TEST_F(RecentFiles, OpeningMovesAProjectToTheTopAndTheListKeepsFour) {
  auto f = start();
  std::map<std::string, std::string> p;
  for (const char* n : {"A", "B", "C", "D", "E"}) p[n] = project_copy(std::string(n) + ".qm3").string();
  auto open = [&](const char* n) {
    doubles->files.ExpectOpen(fs::path(p[n]));
    f->file_open_Click();
  };
  open("A");
  open("B");
  open("C");
  EXPECT_EQ(menu_paths(*f), (std::vector<std::string>{p["C"], p["B"], p["A"]}));
  EXPECT_TRUE(f->mnuRecentFile(0).Visible());
  open("A");
  EXPECT_EQ(menu_paths(*f), (std::vector<std::string>{p["A"], p["C"], p["B"]}));
  open("D");
  open("E");
  EXPECT_EQ(menu_paths(*f), (std::vector<std::string>{p["E"], p["D"], p["A"], p["C"]}));
  const std::map<std::string, std::string> stored{
      {"RecentFile1", p["E"]}, {"RecentFile2", p["D"]}, {"RecentFile3", p["A"]}, {"RecentFile4", p["C"]}};
  EXPECT_EQ(doubles->settings.sections["Recent Files"], stored);
  EXPECT_EQ(f->ProjectPath(), p["E"]);
  EXPECT_EQ(f->form.Caption(), "Quorvane5(部分係数法) Ver.1.0.0 - E");

  // A path differing only in letter case is another entry.
  Integer npos = 0;
  EXPECT_FALSE(f->OnRecentFilesList(work().string() + "/e.qm3", npos));
  EXPECT_EQ(npos, 4);
  EXPECT_TRUE(f->OnRecentFilesList(p["A"], npos));
  EXPECT_EQ(npos, 3);

  // Choosing an entry opens it and moves it to the top.
  f->mnuRecentFile_Click(4);
  EXPECT_EQ(f->ProjectPath(), p["C"]);
  EXPECT_EQ(menu_paths(*f), (std::vector<std::string>{p["C"], p["E"], p["D"], p["A"]}));
}

TEST_F(RecentFiles, TheNextStartShowsTheListAndStartsItsDialogsInTheLatestFolder) {
  doubles->settings.sections["Recent Files"] = {{"RecentFile1", work().string() + "/B.qm3"},
                                                {"RecentFile2", work().string() + "/A.qm3"}};
  auto f = start();
  EXPECT_EQ(menu_paths(*f), (std::vector<std::string>{work().string() + "/B.qm3", work().string() + "/A.qm3"}));
  EXPECT_EQ(Module1::LastDir, work().string() + "/");
}

TEST_F(RecentFiles, AnEmptyEntryIsNotCopiedDownwards) {
  auto f = start();
  doubles->settings.sections["Recent Files"] = {{"RecentFile1", "/p/X.qm3"}, {"RecentFile2", ""}, {"RecentFile3", "/p/Z.qm3"}};
  f->WriteRecentFiles("/p/N.qm3", 4);
  const std::map<std::string, std::string> want{
      {"RecentFile1", "/p/N.qm3"}, {"RecentFile2", "/p/X.qm3"}, {"RecentFile3", "/p/Z.qm3"}, {"RecentFile4", "/p/Z.qm3"}};
  EXPECT_EQ(doubles->settings.sections["Recent Files"], want);
}

// An entry whose file is gone says so, naming the file, before anything is
// asked or changed; the entry stays where it is.
TEST_F(RecentFiles, AnEntryWhoseFileIsGoneIsSaidSoAndStays) {
  auto f = start();
  const fs::path a = project_copy("A.qm3"), b = project_copy("B.qm3");
  doubles->files.ExpectOpen(a).ExpectOpen(b);
  f->file_open_Click();
  f->file_open_Click();
  ASSERT_EQ(menu_paths(*f), (std::vector<std::string>{b.string(), a.string()}));
  fs::remove(a);
  edit_title(*f, "未保存の変更");  // no save question for an entry that cannot open

  doubles->boxes.Expect("プロジェクトファイル「" + a.string() + "」が見つかりません。移動または削除された可能性があります。",
                        platform::qt::BoxAnswer::Ok, "エラー");
  f->mnuRecentFile_Click(2);
  EXPECT_EQ(f->ProjectPath(), b.string());
  EXPECT_EQ(menu_paths(*f), (std::vector<std::string>{b.string(), a.string()}));
  EXPECT_EQ(doubles->boxes.shown().size(), 1u);
}

}  // namespace
}  // namespace maintest
