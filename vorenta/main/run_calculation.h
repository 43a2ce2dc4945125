#pragma once
// The calculation run: the current input written as the files of the batch
// programs, the save question, the run information file, then the batch
// programs one after another, each waited for while the window repaints,
// with the result summary dialog after each embedment calculation.
#include <filesystem>
#include <string>

namespace vorenta::app {

class Form1;

inline constexpr const char* kRunInfoFile = "CAL_FILE.INF";
// Written when every program of a run has ended with 0 and deleted when a
// run starts: the report of a run that stopped half-way is incomplete, and
// the print command requires this mark before it opens the report.
inline constexpr const char* kRunCompleteFile = "CAL_END.DAT";

inline constexpr const char* kSaveBeforeRunQuestion = "検討条件が更新されています。保存しますか？";
inline constexpr const char* kRunNoticeCaption = "確認";
inline constexpr const char* kSyw430Notice =
    "矢板任意指定で材質にSYW430が設定されています。SYW430はハット形鋼矢板のみ有効です。"
    "矢板の形式にかかわらず、SYW430の降伏応力度が初期値として設定されますので、注意してください。";
inline constexpr const char* kJointEfficiencyNotice =
    "矢板任意指定で継手効率が有効に設定されています。継手効率はU形矢板のみ有効ですので、注意してください。";

// Line 1 of the run information file: the project name without its folder
// and without its last extension.
std::string RunDataName(const std::string& project_name);
// The whole run information file (CP932, CR LF): the data name, the title
// cut to 32 and padded to 36 characters, six time-stamp lines " 0 ".
std::string RunInfoBytes(const std::string& project_name, const std::string& project_title);

// True when the last run in the program folder ran to its end.
bool LastRunCompleted(const std::filesystem::path& program_folder);

// The whole command.
void RunCalculation(Form1& window);
// The result commands: mode -1 the completed state, -2 the construction
// stage of the last run, read-only.
void ShowLastResults(Form1& window, short mode);

}  // namespace vorenta::app
