#pragma once
// The result summary dialog: the check results of the embedment calculation
// of one state ("KEKKA1.DAT"/"KEKKA3.DAT") with a pass or fail mark per
// cell, the adopted sheet pile with its calculated embedment depth and pile
// length ("KEKKA2.DAT"/"KEKKA4.DAT"), and two boxes for the values the
// engineer adopts. After a calculation it decides (modes 1 and 2); from the
// result menu it only shows the last results (modes -1 and -2).
#include <array>
#include <filesystem>
#include <string>

#include "data/design_data.h"
#include "platform/qt/controls.h"

namespace vorenta {

namespace Module2 {

// How the dialog was opened: 1/2 decide after the completed-state/the
// construction-stage calculation, -1/-2 view them. Each opener sets it.
inline Integer ResultDialogMode = 0;
// Values adopted last in this session per state (never saved), and the
// calculated values of the dialog opened last.
inline double CompletedAdoptedEmbedmentDepth = 0;
inline double CompletedAdoptedPileLength = 0;
inline double ConstructionAdoptedEmbedmentDepth = 0;
inline double ConstructionAdoptedPileLength = 0;
inline double CalculatedEmbedmentDepth = 0;
inline double CalculatedPileLength = 0;

}  // namespace Module2

namespace app {

inline constexpr const char* kResultCaption = "検討結果";
inline constexpr const char* kDecideCaption = "検討結果及び、根入れ深度・矢板長の決定";
inline constexpr const char* kResultViewTitle = "計算結果表示";
inline constexpr const char* kNoResultsMessage = "計算結果データがありません。\r\n計算を実行してください。";
inline constexpr const char* kChangedSinceRunNotice =
    "前回の計算よりデータが更新されています。\r\n前回の計算結果を表示します。";
inline constexpr const char* kShallowerQuestion =
    "施工根入れ深度の採用値が計算値よりも浅くなっています。そのまま続行しますか？";
inline constexpr const char* kShallowerCaption = "根入れ深度確認";
inline constexpr const char* kShorterQuestion = "矢板長の採用値が計算値よりも短くなっています。そのまま続行しますか？";
inline constexpr const char* kShorterCaption = "矢板長確認";
// Asked after the two questions above when the adopted pile does not reach
// from the pile top down to the adopted toe level (caption kShorterCaption).
std::string PileTooShortQuestion(double length, double pile_top, double toe);
inline constexpr const char* kAdoptedValuesFile = "CAL_NEI.DAT";
inline constexpr const char* kAdoptedMask = "###0.000";

// The check results of one state: 8 value records and 7 judgement records
// of four columns each. A value of -99999 or less is missing.
struct KekkaResults {
  std::array<std::array<double, 4>, 8> value{};
  std::array<std::array<int, 4>, 7> judgement{};
};
struct KekkaLengths {
  std::string state, pile;  // without blanks at both ends
  double depth = 0, length = 0;
};
// Read a result file of the program folder (CP932 text). False with
// `error` (a text for the user naming the file and line) when the file is
// missing, short or holds an item that is not of its type.
bool ReadKekkaResults(const std::filesystem::path& path, KekkaResults& out, std::string& error);
bool ReadKekkaLengths(const std::filesystem::path& path, KekkaLengths& out, std::string& error);

class Form2 {
 public:
  Form2();
  ~Form2();
  Form2(const Form2&) = delete;
  Form2& operator=(const Form2&) = delete;

  void Form_Load();
  void Command1_Click();
  void Form_Unload();
  void txt_gm1_GotFocus(int Index);
  void txt_gm1_LostFocus(int Index);

  // The dialog open at the moment, for the code that plays the user.
  static Form2* Open();

  platform::qt::Form form;
  platform::qt::ControlArray<platform::qt::Label> lbl_gm1;  // 0..5
  std::unique_ptr<platform::qt::Frame> Frame1;
  platform::qt::ControlArray<platform::qt::Label> Label1;    // 0..2
  platform::qt::ControlArray<platform::qt::TextBox> txt_gm1;  // 0, 1
  platform::qt::ControlArray<platform::qt::Label> lbl_kgm;
  std::unique_ptr<platform::qt::CommandButton> Command1;

 private:
  static bool deciding();
  // Adopted values no pile can have, as the stability report would refuse
  // them: a length of 0 or less, a toe at or above the design seabed of a
  // situation examined, a toe below the lower limit of the calculation
  // range deeper than the calculated pile reaches. The message (empty when
  // the values are sound) and the box to go back to.
  struct AdoptionFault {
    int box = 0;
    std::string message;
  };
  static AdoptionFault unusable_adoption(double depth, double length);
  // Refuses values no pile can have and asks about shallower or shorter
  // ones, then stores the typed values: false, with nothing stored, when
  // the dialog stays open at a box.
  bool adopt_values();
  void fill_results(bool pc);
  void fill_lengths();
  bool closing_by_ok_ = false;
};

// Sets the mode and shows the dialog modally over `owner`; returns when it
// has been unloaded.
void ShowResultDialog(Integer mode, QWidget* owner);

}  // namespace app

}  // namespace vorenta
