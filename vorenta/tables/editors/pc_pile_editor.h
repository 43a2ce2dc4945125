#pragma once
// The dialog "PC矢板データの追加": the user-added PC sheet-pile sections of
// the project, built like the steel editor. A PC section is a "JIS矢板"
// with a cracking moment or a "港湾矢板" with its bending capacities at the
// serviceability and the ultimate limit state; the grid takes no input in
// the cells that do not apply to the kind of the row, and OK reads only the
// cells that apply.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "tables/pile_catalog.h"

namespace vorenta::editors {

inline constexpr const char* kPcEditorCaption = "PC矢板データの追加";
inline constexpr const char* kPcImportFilter =
    "追加PC矢板ﾃﾞｰﾀﾌｧｲﾙ (*.pcy)|*.pcy|旧追加PC矢板ﾃﾞｰﾀﾌｧｲﾙ (pcyaita.apd)|pcyaita.apd";
inline constexpr const char* kPcHelpPage = "ＰＣ矢板データの追加.htm";
inline constexpr const char* kJisKind = "JIS矢板";
inline constexpr const char* kPortKind = "港湾矢板";

class frmAPDPCYaita {
 public:
  explicit frmAPDPCYaita(PcPileCatalog& catalog = basNYaita::PcPiles);
  ~frmAPDPCYaita();
  frmAPDPCYaita(const frmAPDPCYaita&) = delete;
  frmAPDPCYaita& operator=(const frmAPDPCYaita&) = delete;

  void SetPath(const std::string& path);

  void Form_Load();
  void cmdImport_Click();
  void cmdOk_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();

  bool Confirmed() const { return confirmed_; }
  static frmAPDPCYaita* Open();

  platform::qt::Form form;
  std::unique_ptr<platform::qt::Grid> zubflg;
  std::unique_ptr<platform::qt::CommandButton> cmdImport, cmdOk, cmdCancel, cmdHelp;

 private:
  void SetupGrid(const std::vector<PcPileRow>& rows);
  PcPileCatalog& catalog_;
  std::string path_;
  bool confirmed_ = false;
};

}  // namespace vorenta::editors
