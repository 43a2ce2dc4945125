#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "englib/messages.h"
#include "test_support.h"

namespace {
const std::filesystem::path kProbe = std::filesystem::path(VKS_TEST_BIN) / "frame_probe";
}  // namespace

TEST(MessageTables, HoldEveryCodeWithItsExactText) {
  EXPECT_EQ(englib::error_messages.size(), 81u);
  EXPECT_EQ(englib::wave_error_messages.size(), 7u);
  EXPECT_EQ(englib::input_error_messages.size(), 5u);
  for (const char* t : englib::error_messages) EXPECT_EQ(std::string(t).rfind("(ERROR)-", 0), 0u);
  // Row 60: an ideographic space before "n" and two ASCII blanks after it.
  EXPECT_EQ(std::string(englib::error_messages[60]),
            "(ERROR)-配列の０クリアーで\u3000n  が大きすぎます.");
  // Row 28 ends with the ideographic full stop; rows 0, 77 and 78 end with a line end.
  EXPECT_EQ(std::string(englib::error_messages[28]), "(ERROR)-上載荷重が重複しています。");
  EXPECT_EQ(std::string(englib::error_messages[0]), "(ERROR)-データファイルが選択されていません.\n");
  EXPECT_EQ(std::string(englib::error_messages[73]),
            "(ERROR)-システムSWファイル(prg_sw.dat)がオープンできません.");
  EXPECT_EQ(std::string(englib::wave_error_messages[6]),
            "(ERROR)-波圧計算結果ファイル(WAV_DATA.PRN)がオープンできません.");
  EXPECT_EQ(std::string(englib::input_error_messages[4]),
            "(ERROR)-自動計算を行う場合は、0.0以外の値を入力してください.\n");
}

TEST(BatchFrame, FatalNumberedErrorShowsTheRowAndExitsOne) {
  vkstest::ScratchDir dir;
  auto r = vkstest::run_capture(kProbe, {"error60"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "error: (ERROR)-配列の０クリアーで\u3000n  が大きすぎます.\n");
}

TEST(BatchFrame, OwnTextAndUnexpectedFailuresAlsoExitOne) {
  vkstest::ScratchDir dir;
  auto text = vkstest::run_capture(kProbe, {"text"});
  EXPECT_EQ(text.exit_code, 1);
  EXPECT_EQ(text.err, "error: 自前のテキスト\n");

  auto thrown = vkstest::run_capture(kProbe, {"throw"});
  EXPECT_EQ(thrown.exit_code, 1);
  EXPECT_EQ(thrown.err, "error: (ERROR)-unexpected\n");
}

TEST(BatchFrame, QuestionAnsweredNoEndsTheProgramYesGoesOn) {
  vkstest::ScratchDir dir;
  auto unanswered = vkstest::run_capture(kProbe, {"ask"});
  EXPECT_EQ(unanswered.exit_code, 1);
  EXPECT_EQ(unanswered.err, "waring: 計算を続けますか？\n");

  EXPECT_EQ(vkstest::run_capture(kProbe, {"ask"}, {"VKS_HEADLESS_ANSWERS=no"}).exit_code, 1);
  EXPECT_EQ(vkstest::run_capture(kProbe, {"ask"}, {"VKS_HEADLESS_ANSWERS=yes"}).exit_code, 0);
  EXPECT_EQ(vkstest::run_capture(kProbe, {}).exit_code, 0);
}

TEST(BatchFrame, MissingSwitchFileIsMessage73) {
  vkstest::ScratchDir dir;
  auto r = vkstest::run_capture(kProbe, {"prgsw"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, std::string("error: ") + englib::error_messages[73] + "\n");

  vkstest::write_bytes("PRG_SW.DAT", "1\r\n");
  EXPECT_EQ(vkstest::run_capture(kProbe, {"prgsw"}).exit_code, 1);  // value 1 returned as exit code
  vkstest::write_bytes("PRG_SW.DAT", "\n");
  EXPECT_EQ(vkstest::run_capture(kProbe, {"prgsw"}).exit_code, 0);
  vkstest::write_bytes("PRG_SW.DAT", "2");
  EXPECT_EQ(vkstest::run_capture(kProbe, {"prgsw"}).exit_code, 2);
}

// The run's files take their places together when it ends. When one cannot
// (a folder stands in its place), the files already put in place go and the
// earlier run's files of those names come back: the folder holds the earlier
// report exactly, and nothing of the failed run. Before, the earlier A.PDT
// went with this run's.
TEST(BatchFrame, AFailedEndOfRunLeavesTheEarlierFilesAsTheyWere) {
  const struct {
    const char* blocked;
    const char* message;
  } cases[] = {
      {"B.PDT", "error: 印字用ファイル(B.PDT)に書き込めません.\n"},
      {"C.DAT", "error: (ERROR)-計算結果ファイル(C.DAT)に書き込めません.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocked);
    vkstest::ScratchDir dir;
    for (const char* name : {"A.PDT", "B.PDT", "C.DAT", "D.PDT"})
      if (std::string(name) != c.blocked) vkstest::write_bytes(name, std::string("earlier ") + name);
    std::filesystem::create_directories(std::string(c.blocked) + "/SUB");
    const auto earlier = vkstest::folder_files();
    ASSERT_EQ(earlier.size(), 3u);

    const auto failed = vkstest::run_capture(kProbe, {"commit"});
    EXPECT_EQ(failed.exit_code, 1);
    EXPECT_EQ(failed.err, c.message);
    EXPECT_EQ(vkstest::folder_files(), earlier);
    EXPECT_TRUE(std::filesystem::is_directory(std::string(c.blocked) + "/SUB"));

    // The same run with the place free puts every file in place and takes
    // away the earlier file the run dropped.
    std::filesystem::remove_all(c.blocked);
    const auto sound = vkstest::run_capture(kProbe, {"commit"});
    EXPECT_EQ(sound.exit_code, 0) << sound.err;
    EXPECT_EQ(vkstest::folder_files(), (std::map<std::string, std::string>{
                                  {"A.PDT", "new A.PDT"}, {"B.PDT", "new B.PDT"}, {"C.DAT", "new C.DAT"}}));
  }
}

namespace {
using Files = std::map<std::string, std::string>;

// The engineer's own files whose names look like the frame's: they must
// come through every run untouched.
const Files kOwnFiles = {{"B.PDT.old~", "the engineer's own"}, {"A.PDT.undo~", "the engineer's too"}};

Files with_own_files(Files files) {
  files.insert(kOwnFiles.begin(), kOwnFiles.end());
  return files;
}
// Before the probe's commit run: A, B and D of an earlier run, no C.
const Files kEarlierRun =
    with_own_files({{"A.PDT", "earlier A.PDT"}, {"B.PDT", "earlier B.PDT"}, {"D.PDT", "earlier D.PDT"}});
// After it: A, B and C of the run; it dropped D.
const Files kNewRun = with_own_files({{"A.PDT", "new A.PDT"}, {"B.PDT", "new B.PDT"}, {"C.DAT", "new C.DAT"}});

void write_files(const Files& files) {
  for (const auto& [name, bytes] : files) vkstest::write_bytes(name, bytes);
}

// Whatever happened, each name of the earlier run holds its earlier file
// or the run's, whole (D may have gone, as the run dropped it, and C may
// not be there yet), and the engineer's files are as they were.
void expect_every_name_whole(const Files& now) {
  for (const char* name : {"A.PDT", "B.PDT", "C.DAT", "D.PDT"}) {
    const auto at = now.find(name);
    const bool may_be_empty = std::string(name) == "C.DAT" || std::string(name) == "D.PDT";
    if (at == now.end()) {
      EXPECT_TRUE(may_be_empty) << name << " is missing";
      continue;
    }
    EXPECT_TRUE(at->second == std::string("earlier ") + name || at->second == std::string("new ") + name)
        << name << ": " << at->second;
  }
  for (const auto& [name, bytes] : kOwnFiles) {
    const auto at = now.find(name);
    ASSERT_NE(at, now.end()) << name;
    EXPECT_EQ(at->second, bytes) << name;
  }
}
}  // namespace

// The run is killed just before each step the frame takes on the folder,
// from the first held file to the last removal after the commit. At no
// moment is a name of the earlier run empty. The next run, killed in turn
// at each step of its clearing up, leaves the names whole too, and when it
// gets through, the folder holds one run's files exactly: the earlier ones
// when the kill came before every file was in place, the killed run's
// after. No held file, undo copy or journal outlives it. Before, a kill
// between moving the earlier B.PDT aside and renaming the new one in left
// B.PDT missing, and the next run left the ".old~" and ".run~" files.
TEST(BatchFrame, AKillAtAnyStepOfTheEndOfRunLeavesEveryNameWholeAndTheNextRunOneRunsFiles) {
  bool saw_earlier = false;
  bool saw_new = false;
  int kill_at = 1;
  for (;; ++kill_at) {
    SCOPED_TRACE("killed at step " + std::to_string(kill_at));
    ASSERT_LT(kill_at, 60) << "the commit never ended";
    vkstest::ScratchDir dir;
    write_files(kEarlierRun);
    const auto killed = vkstest::run_capture(kProbe, {"commit", "kill=" + std::to_string(kill_at)});
    if (killed.exit_code == 0) {
      EXPECT_EQ(vkstest::folder_files(), kNewRun);
      break;
    }
    ASSERT_EQ(killed.exit_code, -1) << killed.err;
    expect_every_name_whole(vkstest::folder_files());

    // The next run, killed at each step of its clearing up, step 1 first:
    // each time it goes one step further.
    for (int recover_at = 1;; ++recover_at) {
      ASSERT_LT(recover_at, 60) << "the clearing up never ended";
      const auto next = vkstest::run_capture(kProbe, {"", "kill=" + std::to_string(recover_at)});
      if (next.exit_code == 0) break;
      ASSERT_EQ(next.exit_code, -1) << next.err;
      expect_every_name_whole(vkstest::folder_files());
    }
    const Files after = vkstest::folder_files();
    if (after == kEarlierRun) {
      EXPECT_FALSE(saw_new) << "an earlier kill already kept the new files";
      saw_earlier = true;
    } else {
      EXPECT_EQ(after, kNewRun);
      saw_new = true;
    }
  }
  EXPECT_TRUE(saw_earlier);
  EXPECT_TRUE(saw_new);
  EXPECT_GT(kill_at, 12);  // four held files, three places, one drop and the commit point at least
}

// The developer tools read the input as a batch program reads it, or time
// the start of a program on the frame, in whatever folder they are run.
// They are no step of a calculation: what a killed run left stays for the
// next batch program, which finishes or undoes it. Before, each tool
// cleared it up itself on the way.
TEST(BatchFrame, TheDeveloperToolsLeaveAKilledRunToTheNextBatchProgram) {
  const std::filesystem::path tools = VKS_TOOLS_BIN;
  vkstest::ScratchDir dir;
  write_files(kEarlierRun);
  // Killed after its held files were written, before they were put in place.
  ASSERT_EQ(vkstest::run_capture(kProbe, {"commit", "kill=5"}).exit_code, -1);
  std::filesystem::copy_file(std::filesystem::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  const Files left = vkstest::folder_files();
  ASSERT_TRUE(left.count("VKSHELD.JNL~"));

  const auto dump =
      vkstest::run_capture(tools / "calinput-dump", {(std::filesystem::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.DAT").string()});
  EXPECT_EQ(dump.exit_code, 0) << dump.err;
  EXPECT_EQ(vkstest::folder_files(), left) << "calinput-dump";
  const auto bench = vkstest::run_capture(tools / "bench_batch");
  EXPECT_EQ(bench.exit_code, 0) << bench.err;
  EXPECT_EQ(vkstest::folder_files(), left) << "bench_batch";

  ASSERT_EQ(vkstest::run_capture(kProbe, {""}).exit_code, 0);
  Files earlier = kEarlierRun;
  earlier["CAL_FILE.INF"] = left.at("CAL_FILE.INF");
  EXPECT_EQ(vkstest::folder_files(), earlier);
}

// Steps that fail at the end of a run, as the file system may fail them,
// one or two at a time. A failure before every file is in place undoes the
// commit: the folder holds the earlier files as they were, or, where an
// earlier file cannot be put back, the message says so, the run's file
// holds its place meanwhile and the next run puts the earlier one back. A
// failure after it (an undo copy, a dropped file or a held file that cannot
// be removed) leaves the run's files in place, and the next run removes
// what stayed. Every case ends, one run later, with one run's files and
// nothing else.
TEST(BatchFrame, AStepThatFailsAtTheEndOfRunIsUndoneOrFinishedAndTheNextRunClearsWhatStayed) {
  const std::string kCannotA = "error: 印字用ファイル(A.PDT)に書き込めません.";
  const std::string kCannotC = "error: (ERROR)-計算結果ファイル(C.DAT)に書き込めません.";
  const std::string kNotBackA =
      "前回のファイル(A.PDT)を元に戻せませんでした.前回の内容はA.PDT.undo2~にあり、次に計算を始めるときに元に戻します.";
  const struct {
    std::vector<std::string> faults;
    int exit_code;
    std::string err;
    Files left;         // beside the files of one run, until the next run
    bool new_files;     // the run's files in place, not the earlier ones
    bool a_new = false;  // A.PDT is the run's even though the run failed
  } cases[] = {
      // No hard links: a whole copy stands in for the link.
      {{"fail=link:A.PDT.undo2~"}, 0, "", {}, true},
      {{"fail=link:A.PDT.undo2~", "fail=copy:A.PDT.undo2~"}, 1, kCannotA + "\n", {}, false},
      {{"fail=journal:A.PDT"}, 1, kCannotA + "\n", {}, false},
      {{"fail=rename:C.DAT"}, 1, kCannotC + "\n", {}, false},
      {{"fail=journal:VKSHELD.JNL~"}, 1, kCannotC + "\n", {}, false},
      // Double faults: the undo of the failed end of run fails too.
      {{"fail=rename:C.DAT", "fail=restore:A.PDT"},
       1,
       kCannotC + kNotBackA + "\n",
       {{"A.PDT.undo2~", "earlier A.PDT"}},
       false,
       true},
      {{"fail=rename:B.PDT", "fail=remove:B.PDT.undo~"}, 1, "error: 印字用ファイル(B.PDT)に書き込めません.\n",
       {{"B.PDT.undo~", "earlier B.PDT"}}, false},
      {{"fail=rename:B.PDT", "fail=remove:C.DAT.run~"}, 1, "error: 印字用ファイル(B.PDT)に書き込めません.\n",
       {{"C.DAT.run~", "new C.DAT"}}, false},
      // After every file is in place.
      {{"fail=remove:A.PDT.undo2~"}, 0, "", {{"A.PDT.undo2~", "earlier A.PDT"}}, true},
      {{"fail=remove:D.PDT"}, 0, "", {{"D.PDT", "earlier D.PDT"}}, true},
      {{"fail=remove:VKSHELD.JNL~"}, 0, "", {}, true},
  };
  for (const auto& c : cases) {
    std::string faults;
    for (const std::string& f : c.faults) faults += f + " ";
    SCOPED_TRACE(faults);
    vkstest::ScratchDir dir;
    write_files(kEarlierRun);
    std::vector<std::string> args = {"commit"};
    args.insert(args.end(), c.faults.begin(), c.faults.end());
    const auto run = vkstest::run_capture(kProbe, args);
    EXPECT_EQ(run.exit_code, c.exit_code);
    EXPECT_EQ(run.err, c.err);

    Files expected = c.new_files ? kNewRun : kEarlierRun;
    if (c.a_new) expected["A.PDT"] = "new A.PDT";
    expected.insert(c.left.begin(), c.left.end());
    Files now = vkstest::folder_files();
    const bool journal_kept = now.erase("VKSHELD.JNL~") == 1;
    EXPECT_EQ(now, expected);
    EXPECT_EQ(journal_kept, !c.left.empty() || c.a_new || faults.find("remove:VKSHELD") != std::string::npos);

    const auto next = vkstest::run_capture(kProbe, {});
    EXPECT_EQ(next.exit_code, 0) << next.err;
    EXPECT_EQ(vkstest::folder_files(), c.new_files ? kNewRun : kEarlierRun);
  }
}

// An earlier file that even the next run cannot put back is named with the
// name it waits under, and that run stops before it writes anything; the
// run after it puts the file back.
TEST(BatchFrame, AnEarlierFileTheNextRunCannotPutBackStopsThatRunNamingWhereItWaits) {
  vkstest::ScratchDir dir;
  write_files(kEarlierRun);
  ASSERT_EQ(vkstest::run_capture(kProbe, {"commit", "fail=rename:C.DAT", "fail=restore:A.PDT"}).exit_code, 1);

  const auto stopped = vkstest::run_capture(kProbe, {"commit", "fail=restore:A.PDT"});
  EXPECT_EQ(stopped.exit_code, 1);
  EXPECT_EQ(stopped.err,
            "error: (ERROR)-中断した前回の計算の前のファイル(A.PDT)を元に戻せません.元の内容はA.PDT.undo2~にあります.\n");
  EXPECT_EQ(vkstest::read_bytes("A.PDT"), "new A.PDT");
  EXPECT_EQ(vkstest::read_bytes("A.PDT.undo2~"), "earlier A.PDT");

  EXPECT_EQ(vkstest::run_capture(kProbe, {}).exit_code, 0);
  EXPECT_EQ(vkstest::folder_files(), kEarlierRun);
}
