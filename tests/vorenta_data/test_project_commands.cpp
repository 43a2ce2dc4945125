// The project as a set of files: saving with its companions, opening with
// them, the templates of a new project, the comparison of work files and
// the tests for unsaved changes and for changes since the last run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/numeric_helpers.h"
#include "data/project_commands.h"
#include "data/project_file.h"
#include "fixture_models.h"
#include "old_project_files.h"
#include "platform/text.h"
#include "table_test_support.h"
#include "tables/partial_factor_file.h"
#include "tables/user_pile_files.h"
#include "sync_recorder.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace vorenta;

void put(const fs::path& p, const std::string& text) { vkstest::write_bytes(p, text); }

TEST(CompareWorkFiles, CasesOfTheComparison) {
  vkstest::ScratchDir dir;
  struct Case {
    const char* what;
    std::string first, second;
    Integer want;
  };
  const std::vector<Case> cases = {
      {"equal", "versi,1\r\nsdatu,2\r\n", "versi,1\r\nsdatu,2\r\n", 0},
      {"both empty", "", "", 0},
      {"empty first", "", "versi,1\r\n", 1},
      {"empty second", "versi,1\r\n", "", 1},
      {"caldt only, middle", "a\r\ncaldt, 10 , 13 \r\nb\r\n", "a\r\ncaldt, 9.5 , 13 \r\nb\r\n", 2},
      {"caldt only, last line", "a\r\ncaldt, 10 ", "a\r\ncaldt, 11 ", 2},
      {"caldt and another line", "a\r\ncaldt, 10 \r\nb\r\n", "a\r\ncaldt, 11 \r\nc\r\n", 1},
      {"other line before caldt", "x\r\ncaldt, 10 \r\n", "y\r\ncaldt, 11 \r\n", 1},
      {"caldt against another record", "caldt, 1 \r\n", "sdatu, 1 \r\n", 1},
      {"upper-case tag is not caldt", "CALDT, 1 \r\n", "CALDT, 2 \r\n", 1},
      {"one more line", "a\r\nb\r\n", "a\r\nb\r\nc\r\n", 1},
      {"one line fewer", "a\r\nb\r\nc\r\n", "a\r\nb\r\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put("one.dat", c.first);
    put("two.dat", c.second);
    EXPECT_EQ(Form1::CompareWorkFiles("one.dat", "two.dat"), c.want);
  }
  EXPECT_EQ(Form1::CompareWorkFiles("one.dat", "missing.dat"), 1);
}

// The program folder of these tests: the shipped sheet-pile tables and both
// templates, in a scratch folder, with the message double installed.
class ProjectFiles : public tabletest::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    tabletest::CopyShippedTables(dir.path());
    fs::copy_file(fs::path(VKS_SOURCE_DIR) / "shipped" / kTemplateProjectFile, dir.path() / kTemplateProjectFile);
    // The factor template: values of our own, told apart from any project's.
    DesignData f;
    for (auto& row : f.PartialFactors.Values) row = {1.0, 1.1, 1.2, 0};
    f.ConstructionPartialFactors = {1.0, 1.0, 1.0, 1.1};
    f.CombinedStressFactors = {1.0, 1.0, 1.1, 1.0, 0};
    ASSERT_TRUE(
        basGamma::WritePartialFactorFile(dir.path() / basGamma::kTemplateFactorFile, f, platform::Durability::Flushed));
    Module1::AppPath = dir.path().string();
    Module1::StartupCalMode = 0;
    Module1::Design = {};
    Module1::ProjectTitle.clear();
    Module1::CalMode = 0;
    fs::create_directory(dir.path() / "work");
  }
  void TearDown() override {
    Module1::AppPath.clear();
    TableTest::TearDown();
  }
  fs::path project(const char* name = "岸壁.qm3") const { return dir.path() / "work" / name; }
  // The project as the user sees it: the port fixture with two user piles.
  void load_port_project() {
    ASSERT_TRUE(Form1::NewProjectFiles());
    Module1::Design = fixtures::port_model();
    Module1::Design.DesignConditions.DecideBySeabedReaction = 1;   // as every read leaves it
    Module1::ProjectTitle = "○○漁港 -5.0m岸壁";
    SteelPileRow row;
    row.No = 1;
    row.Name = "追加鋼矢板";
    row.Z = 2000;
    row.I = 30000;
    row.Width = 600;
    row.Area = 200;
    row.UserFlag = 1;
    ASSERT_TRUE(basNYaita::SteelPiles.Append(row));
    PcPileRow pc;
    pc.No = 3;
    pc.Name = "追加PC矢板";
    pc.Z = 4000;
    pc.UserFlag = 1;
    ASSERT_TRUE(basNYaita::PcPiles.Append(pc));
  }
  static std::array<std::string, 4> contents(const fs::path& p) {
    const fs::path folder = p.parent_path();
    const std::string base = p.stem().string();
    return {vkstest::read_bytes(p), vkstest::read_bytes(folder / (base + ".KYT")),
            vkstest::read_bytes(folder / (base + ".PCY")), vkstest::read_bytes(folder / (base + ".QMG"))};
  }
};

TEST_F(ProjectFiles, NewProjectFromTheTemplatesHasNothingUnsaved) {
  Module1::StartupCalMode = 1;
  ASSERT_TRUE(Form1::NewProjectFiles());
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(Module1::ProjectName, kUntitledProject);
  EXPECT_EQ(Module1::CalMode, 1);   // the mode the program started in, not the template's
  EXPECT_EQ(Module1::Design.PartialFactors.Values[3][2], 1.2);
  EXPECT_GT(basNYaita::SteelPiles.Count(), 0);
  EXPECT_EQ(basNYaita::SteelPiles[basNYaita::SteelPiles.Count() - 1].UserFlag, 0);
  EXPECT_TRUE(Form1::HasSnapshot());
  EXPECT_EQ(Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{0, 0, 0, 0}));
}

TEST_F(ProjectFiles, EditsAreFoundInTheFileTheyBelongTo) {
  load_port_project();
  ASSERT_TRUE(Form1::SaveProjectFiles(project()));
  ASSERT_EQ(Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{0, 0, 0, 0}));

  Module1::Design.AdoptedPileLength = 14.5;
  EXPECT_EQ(Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{2, 0, 0, 0}));
  Module1::Design.AdoptedPileLength = 13;

  // A Hiroi wave under Goda's formula: saved, but not in the calculation
  // input, so only the project file shows the edit.
  ASSERT_EQ(Module1::Design.ConstructionStageConditions.WaveFormula, 0);
  Module1::Design.HiroiWaves[2].H13 = 1.7;
  EXPECT_EQ(Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{1, 0, 0, 0}));
  Module1::Design.HiroiWaves[2].H13 = 0;

  Module1::Design.PartialFactors.Values[0][0] = 1.05;   // column 0: not in the calculation input
  EXPECT_EQ(Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{0, 0, 0, 1}));
  Module1::Design.PartialFactors.Values[0][0] = 1;

  basNYaita::PcPiles[basNYaita::PcPiles.Count() - 1].Z = 4100;
  EXPECT_EQ(Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{0, 0, 1, 0}));
}

TEST_F(ProjectFiles, SavedProjectOpensAsItWasSaved) {
  load_port_project();
  ASSERT_TRUE(Form1::SaveProjectFiles(project()));
  EXPECT_EQ(Module1::ProjectName, "岸壁");
  const auto saved = contents(project());
  const std::string factors = saved[3];

  ASSERT_TRUE(Form1::NewProjectFiles());
  ASSERT_TRUE(Form1::OpenProjectFiles(project()));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(Module1::ProjectName, "岸壁");
  EXPECT_EQ(Module1::Design.PartialFactors.Values[10][1], 1.12);
  EXPECT_EQ(basNYaita::SteelPiles[basNYaita::SteelPiles.Count() - 1].Name, "追加鋼矢板");
  EXPECT_EQ(Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{0, 0, 0, 0}));
  ASSERT_TRUE(Form1::SaveProjectFiles(project()));
  EXPECT_EQ(contents(project()), saved);
}

// A save that fails on its third file leaves the four previous files as
// they were, the snapshot and the name unchanged, and no new file behind.
TEST_F(ProjectFiles, AFailedSaveLeavesThePreviousFiles) {
  load_port_project();
  ASSERT_TRUE(Form1::SaveProjectFiles(project()));
  const auto before = contents(project());
  Module1::ProjectName = "前の名前";
  Module1::Design.AdoptedPileLength = 20;
  basNYaita::SteelPiles[basNYaita::SteelPiles.Count() - 1].Z = 2500;

  fs::path blocked = project().parent_path() / "岸壁.PCY";
  blocked += kSaveTempSuffix;
  fs::create_directory(blocked);   // the PC companion cannot be written
  messages.shown.clear();
  EXPECT_FALSE(Form1::SaveProjectFiles(project()));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, kErrorCaption);
  // The message names the user's file, never the name it was written under.
  EXPECT_NE(messages.shown[0].text.find("岸壁.PCY」"), std::string::npos) << messages.shown[0].text;
  EXPECT_EQ(messages.shown[0].text.find(kSaveTempSuffix), std::string::npos) << messages.shown[0].text;
  EXPECT_EQ(contents(project()), before);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(project().parent_path())) left.push_back(e.path().filename().string());
  EXPECT_EQ(left.size(), 5u) << testing::PrintToString(left);   // the four files and the blocking folder
  EXPECT_EQ(Module1::ProjectName, "前の名前");
  EXPECT_EQ(Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{2, 1, 0, 0}));

  // The same for the project file itself.
  fs::remove(blocked);
  fs::path blocked_project = project();
  blocked_project += kSaveTempSuffix;
  fs::create_directory(blocked_project);
  messages.shown.clear();
  EXPECT_FALSE(Form1::SaveProjectFiles(project()));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("「岸壁.qm3」を書き込めません。"), std::string::npos) << messages.shown[0].text;
  EXPECT_EQ(messages.shown[0].text.find(kSaveTempSuffix), std::string::npos) << messages.shown[0].text;
  EXPECT_EQ(contents(project()), before);
  fs::remove(blocked_project);

  // A folder where a companion belongs stops the save before anything moves.
  fs::remove(project().parent_path() / "岸壁.QMG");
  fs::create_directory(project().parent_path() / "岸壁.QMG");
  EXPECT_FALSE(Form1::SaveProjectFiles(project()));
  EXPECT_EQ(vkstest::read_bytes(project()), before[0]);
}

// A save over an earlier one: every new file reaches the disk before its
// name, and the new names reach the disk before the earlier files go.
TEST_F(ProjectFiles, ASaveReachesTheDiskBeforeTheEarlierFilesGo) {
  load_port_project();
  ASSERT_TRUE(Form1::SaveProjectFiles(project()));
  Module1::ProjectTitle = "二度目の保存";
  const fs::path folder = fs::canonical(project().parent_path());
  auto state = [&] {
    std::string s = vkstest::read_bytes(project()).find(platform::utf8_to_cp932("二度目の保存")) != std::string::npos
                        ? "new"
                        : "old";
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().extension() == ".vks-old") return s + "+earlier kept";
    return s;
  };
  std::vector<vkstest::SyncEvent> events;
  {
    vkstest::SyncRecorder recorder(state);
    ASSERT_TRUE(Form1::SaveProjectFiles(project()));
    events = recorder.events();
  }
  for (const std::string& bytes : contents(project())) {
    const bool flushed = std::any_of(events.begin(), events.end(),
                                     [&](const vkstest::SyncEvent& e) { return !e.folder && e.bytes == bytes; });
    EXPECT_TRUE(flushed) << "a file of the save was not flushed before its rename";
  }
  const bool folder_before_removal = std::any_of(events.begin(), events.end(), [&](const vkstest::SyncEvent& e) {
    return e.folder && e.path == folder && e.note == "new+earlier kept";
  });
  EXPECT_TRUE(folder_before_removal) << "the folder was not flushed between the renames and the removals";
  EXPECT_EQ(state(), "new");
}

// Characters that Shift-JIS cannot hold would be saved as "?": the save is
// refused, naming the field and the characters, and nothing is written.
TEST_F(ProjectFiles, TextsShiftJisCannotHoldAreNotSaved) {
  load_port_project();
  ASSERT_TRUE(Form1::SaveProjectFiles(project()));
  const auto before = contents(project());
  struct Case {
    const char* what;
    std::function<void()> type;
    std::string field, characters;
  };
  const Case cases[] = {
      {"title", [] { Module1::ProjectTitle = "岸壁😀ü😀"; }, "業務名称", "😀ü"},
      {"tide name", [] { Module1::Design.HeightConditions.ArbitraryTideName = "潮位Ω€"; }, "任意潮位の名称", "€"},
      {"force name", [] { Module1::Design.VariableOtherForces[1].Name = "牽引力ß"; },
       "その他の外力（変動状態）2 行目の外力名称", "ß"},
      {"user pile name",
       [] { basNYaita::SteelPiles[basNYaita::SteelPiles.Count() - 1].Name = "追加é"; }, "追加した鋼矢板の矢板名称",
       "é"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load_port_project();
    c.type();
    messages.shown.clear();
    EXPECT_FALSE(Form1::SaveProjectFiles(project()));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, kErrorCaption);
    EXPECT_EQ(messages.shown[0].text, "「" + c.field + "」の文字「" + c.characters +
                                          "」はファイルに保存できません（Shift-JIS にない文字です）。"
                                          "別の文字に直してから保存してください。");
    EXPECT_EQ(contents(project()), before);
  }
  // Characters of code page 932 beyond JIS X 0208 are saved.
  load_port_project();
  Module1::ProjectTitle = "①岸壁～Ⅲ期";
  messages.shown.clear();
  EXPECT_TRUE(Form1::SaveProjectFiles(project()));
  EXPECT_TRUE(messages.shown.empty());
}

// Without its factor file a project gets the template's factors and a
// notice, never the factors of the project open before.
TEST_F(ProjectFiles, AProjectWithoutItsFactorFileGetsTheTemplateFactors) {
  load_port_project();
  ASSERT_TRUE(Form1::SaveProjectFiles(project()));
  fs::remove(project().parent_path() / "岸壁.QMG");
  Module1::Design.PartialFactors.Values[4][1] = 1.3;   // the open project's own
  messages.shown.clear();
  ASSERT_TRUE(Form1::OpenProjectFiles(project()));
  EXPECT_EQ(Module1::Design.PartialFactors.Values[4][1], 1.1);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, kConfirmCaption);
  EXPECT_EQ(messages.shown[0].text, MissingFactorFileNotice("岸壁.QMG"));
}

TEST_F(ProjectFiles, ABrokenProjectIsRefusedAndTheOpenProjectStays) {
  load_port_project();
  ASSERT_TRUE(Form1::SaveProjectFiles(project()));
  std::string bytes = vkstest::read_bytes(project());
  put(project("壊れた.qm3"), bytes.substr(0, bytes.size() / 2));
  const std::string snapshot = vkstest::read_bytes(dir.path() / kProjectSnapshotFile);
  messages.shown.clear();
  EXPECT_FALSE(Form1::OpenProjectFiles(project("壊れた.qm3")));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("壊れた.qm3"), std::string::npos);
  EXPECT_NE(messages.shown[0].text.find("途中で終わっています"), std::string::npos);
  EXPECT_EQ(Module1::ProjectName, "岸壁");
  EXPECT_EQ(Module1::ProjectTitle, "○○漁港 -5.0m岸壁");
  EXPECT_EQ(vkstest::read_bytes(dir.path() / kProjectSnapshotFile), snapshot);
  EXPECT_EQ(Form1::CheckUnsavedChanges(), (std::array<Integer, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(Form1::ReadProjectFile(project("無い.qm3")));
}

// A "*.qm2" file of the oldest units: converted to SI after the snapshot,
// so it counts as changed without an edit.
TEST_F(ProjectFiles, AnOldProjectIsConvertedAndCountsAsChanged) {
  ASSERT_TRUE(Form1::NewProjectFiles());
  const fs::path old = project("旧.qm2");
  put(old, oldfiles::bytes_of(oldfiles::old_file(1, oldfiles::kAllGroups)));
  messages.shown.clear();
  ASSERT_TRUE(Form1::OpenProjectFiles(old));
  EXPECT_EQ(Module1::ProjectFileVersion, 1);
  EXPECT_DOUBLE_EQ(Module1::Design.DesignConditions.WaterUnitWeight, 10.1);
  EXPECT_DOUBLE_EQ(Module1::Design.LandSoilLayers[0].UnitWeight[0], 18);
  EXPECT_DOUBLE_EQ(Module1::Design.SheetPileConditions.YoungModulus, 200);
  EXPECT_EQ(Form1::CheckUnsavedChanges()[0], 1);
  // Notices: the two rules of the file, then the missing factor file.
  ASSERT_EQ(messages.shown.size(), 3u);
  EXPECT_EQ(messages.shown[0].text, kSeismicInputNotice);
  EXPECT_EQ(messages.shown[1].text, kApparentSeismicNotice);
}

TEST_F(ProjectFiles, ChangesSinceTheLastRun) {
  load_port_project();
  const fs::path app = dir.path();
  ASSERT_EQ(Form1::CheckChangedSinceRun(), (std::array<Integer, 3>{1, 1, 1}));   // no run yet
  // What a run leaves: the copies of its input.
  fs::copy_file(app / kCalcWorkFile, app / kCalcRunFile);
  fs::copy_file(app / basNYaita::kEditSteelFile, app / basNYaita::kRunSteelFile);
  fs::copy_file(app / basNYaita::kEditPcFile, app / basNYaita::kRunPcFile);
  EXPECT_EQ(Form1::CheckChangedSinceRun(), (std::array<Integer, 3>{0, 0, 0}));
  Module1::Design.AdoptedEmbedmentDepth = 11;   // adopted after the run: no change
  EXPECT_EQ(Form1::CheckChangedSinceRun(), (std::array<Integer, 3>{2, 0, 0}));
  Module1::Design.SeaSoilLayers[0].Strength[0] = 36;
  EXPECT_EQ(Form1::CheckChangedSinceRun(), (std::array<Integer, 3>{1, 0, 0}));
}

}  // namespace
