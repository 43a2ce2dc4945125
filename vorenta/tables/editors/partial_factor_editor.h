#pragma once
// The dialog "部分係数": the partial factors of the project (completed state,
// construction stage, combined stress) in 39 boxes. The dialog works on a
// copy of the three tables: OK copies it back, ｷｬﾝｾﾙ drops it; import fills
// the copy from a factor file, export writes the copy to one.
//
// The boxes show the factors with at least two decimals and every decimal
// a factor holds: a factor keeps its whole value until its box is given
// another number, and its box shows that value. A box whose text is not a
// number, and a factor the user can edit that is empty, zero or negative,
// is refused at OK and at export.
#include <array>
#include <memory>
#include <string>

#include "data/design_data.h"
#include "platform/qt/controls.h"

namespace vorenta::editors {

inline constexpr const char* kFactorEditorCaption = "部分係数";
inline constexpr const char* kFactorFileFilter = "自立用部分係数ﾃﾞｰﾀﾌｧｲﾙ (*.qmg)|*.qmg";
inline constexpr const char* kFactorHelpPage = "部分係数の追加.htm";
inline constexpr int kFactorBoxes = 39;
inline constexpr const char* kFactorNotANumberMessage = "部分係数に数値ではない値が入力されています。";

// The factor of box 0..38 as the dialog shows it: the group, the column
// (completed state) and the symbol and name, such as "完成時 変動状態 γa
// 構造解析係数".
std::string FactorName(int box);
// The refusal of an empty, zero or negative factor.
std::string FactorNotPositiveMessage(int box);

class frmGamma {
 public:
  // Edits the factors of `data`, by default the open project's.
  explicit frmGamma(DesignData& data = Module1::Design);
  ~frmGamma();
  frmGamma(const frmGamma&) = delete;
  frmGamma& operator=(const frmGamma&) = delete;

  void SetPath(const std::string& path);

  void Form_Load();
  void cmdImport_Click();
  void cmdExport_Click();
  void cmdOk_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();
  void txt_gmm_GotFocus(int Index);
  void txt_gmm_LostFocus(int Index);

  bool Confirmed() const { return confirmed_; }
  static frmGamma* Open();

  platform::qt::Form form;
  std::unique_ptr<platform::qt::TabStrip> SSTab1;
  platform::qt::ControlArray<platform::qt::Frame> fra_tgmm;  // 0
  platform::qt::ControlArray<platform::qt::Frame> fra_gmm;   // 0 施工時, 1 完成時, 2 合成応力
  platform::qt::ControlArray<platform::qt::TextBox> txt_gmm;  // 0..38
  platform::qt::ControlArray<platform::qt::Label> lbl_gmm;
  std::unique_ptr<platform::qt::CommandButton> cmdImport, cmdExport, cmdOk, cmdCancel, cmdHelp;

 private:
  struct Copy {
    PartialFactorTable factors;
    std::array<double, 4> construction{};
    std::array<double, 5> combined{};
  };
  double& Cell(Copy& copy, int box) const;
  void ShowFactors();
  // The boxes into the copy; false (after the refusal) when a box does not
  // hold a number.
  bool StoreFactors();
  void build_controls();

  DesignData& data_;
  Copy copy_;
  // The text each box was given for the value it holds: while a box shows
  // it, the box stands for that value whole.
  std::array<std::string, kFactorBoxes> shown_;
  std::string path_;
  bool confirmed_ = false;
};

}  // namespace vorenta::editors
