#pragma once
// The main window's commands that edit no design value: print through the
// outside report viewer, the version check through the outside updater, the
// help pages of the input tabs, the two manuals and the update history.
#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace vorenta::app {

// ---- print ----
inline constexpr const char* kViewerProgram = "PAGLOOM.EXE";
inline constexpr const char* kViewerArgument = "/PDTOPEN";
inline constexpr const char* kPrintCaption = "帳票印刷";
inline constexpr const char* kNotCalculatedMessage = "未計算の為、印刷する帳票はありません。";
inline constexpr const char* kPrintChangedNotice =
    "前回の計算よりデータが更新されています。\r\n前回の計算結果の印刷を行います。";
inline constexpr const char* kViewerNotStartedMessage = "帳票表示プログラム（PAGLOOM）を起動できません。";
inline constexpr const char* kViewerCrashedMessage = "帳票表示プログラム（PAGLOOM）が異常終了しました。";
// The viewer's wait sleeps this long between two looks at its state.
inline constexpr int kViewerPollPauseMs = 10;

// ---- version check ----
inline constexpr const char* kUpdateArgument = "/update";
inline constexpr const char* kUpdateCaption = "確認";
inline constexpr const char* kUpdateNeedsSaveMessage =
    "入力データが変更されています。\r\n最新バージョンの確認を実行するには、データの保存が必要です。";
inline constexpr const char* kUpdaterNotStartedMessage =
    "最新バージョンの確認プログラム（UPLARK）を起動できません。";
inline constexpr const char* kUpdaterCrashedMessage = "最新バージョンの確認プログラム（UPLARK）が異常終了しました。";
// The updater is looked at again almost at once; the short sleep only keeps
// the wait from taking a whole processor while its dialog is open.
inline constexpr int kUpdaterPollPauseMs = 2;

// ---- manuals and help ----
inline constexpr const char* kOperationManual = "操作説明.pdf";
inline constexpr const char* kProductOverview = "商品概説.pdf";
// Shown when the desktop cannot open a manual or a help page, after the
// kind of the document: "pdfファイルに…", "htmファイルに…".
inline constexpr const char* kNoViewerMessageTail = "ファイルに関連づけられたアプリケーションが見つかりません";
inline constexpr const char* kHelpFolder = "help";
inline constexpr int kHelpPageCount = 23;

// The page of each help button, by the button's index: one page a tab,
// screen by screen.
inline constexpr std::array<const char*, kHelpPageCount> kHelpPages = {
    "第１タブ（設計条件）.htm",         "第２タブ（根入れ部条件）.htm",   "第３タブ（高さ条件）.htm",
    "第１タブ（完成時）.htm",           "第２タブ（変動状態１）.htm",     "第３タブ（変動状態２）.htm",
    "第１タブ（施工時）.htm",           "第２タブ（合田式）.htm",         "第３タブ（黒田_広井（森平））.htm",
    "第１タブ（矢板）.htm",             "第２タブ（矢板任意）.htm",       "第３タブ（鋼管指定）.htm",
    "第４タブ（ＰＣ矢板任意）.htm",     "第５タブ（腐食）.htm",           "第１タブ（陸側－直線形状）.htm",
    "第２タブ（陸側－任意形状）.htm",   "第３タブ（海側）.htm",           "第１タブ（陸側土層）.htm",
    "第２タブ（海側土層）.htm",         "第３タブ（陸側－任意土圧）.htm", "第４タブ（海側－任意土圧）.htm",
    "第１タブ（その他の外力）.htm",     "第１タブ（模式図）.htm",
};

// The help page of button `index` in `program_folder`; nothing for an index
// without a button.
std::optional<std::filesystem::path> HelpPagePath(const std::filesystem::path& program_folder, int index);

// The message for a document the desktop cannot open: its extension, in
// lower case, before kNoViewerMessageTail.
std::string NoViewerMessage(const std::filesystem::path& document);

// ---- update history ----
inline constexpr const char* kUpdaterInfoFile = "UPLARK.inf";
inline constexpr int kHistoryLine = 7;  // the line of the updater's file that names the document
inline constexpr const char* kHistoryCaption = "更新履歴の確認";
inline constexpr const char* kUpdaterInfoMissingMessage =
    "更新履歴の情報（UPLARK.inf）を読み込めません。最新バージョンの確認を一度実行してください。";
// Followed by the name the updater's file gives, then kHistoryRefusedTail.
inline constexpr const char* kHistoryRefusedHead = "更新履歴の文書「";
inline constexpr const char* kHistoryRefusedTail = "」は開けません。";

// Kinds of file the update history may be; anything else could run a
// program or a script when the desktop opens it.
inline constexpr std::array<const char*, 5> kHistoryExtensions = {".txt", ".htm", ".html", ".pdf", ".rtf"};

struct HistoryDocument {
  bool info_read = false;             // the updater's file held its seventh line
  std::string name;                   // that line, as the file gives it
  std::filesystem::path path;         // set only when the name may be opened
};

// Reads the updater's file in `program_folder` and judges the document it
// names: it must be a file of a document kind inside the program folder
// (a relative name, Windows "\" separators allowed; no way out by "..", an
// absolute path or a link).
HistoryDocument FindHistoryDocument(const std::filesystem::path& program_folder);

}  // namespace vorenta::app
