#pragma once
// The dialog "鋼矢板データの追加": the user-added steel sheet-pile sections
// of the project on a grid (name, I, Z, width, area). The grid holds the
// rows while the dialog is open; an import replaces the rows of the grid
// with those of a user table file; OK numbers the rows and rebuilds the user
// part of the table; ｷｬﾝｾﾙ leaves the table as it was, imported rows
// included.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "tables/pile_catalog.h"

namespace vorenta::editors {

inline constexpr const char* kSteelEditorCaption = "鋼矢板データの追加";
inline constexpr const char* kSteelImportFilter =
    "追加鋼矢板ﾃﾞｰﾀﾌｧｲﾙ (*.kyt)|*.kyt|旧追加鋼矢板ﾃﾞｰﾀﾌｧｲﾙ (kouyaita.apd)|kouyaita.apd";
inline constexpr const char* kSteelHelpPage = "鋼矢板データの追加.htm";

// The page of the help folder "help" under the program folder.
std::filesystem::path HelpPagePath(const std::string& program_folder, const char* page);

class frmAPDKouYaita {
 public:
  // Edits `catalog`, by default the steel table of the running front end.
  explicit frmAPDKouYaita(SteelPileCatalog& catalog = basNYaita::SteelPiles);
  ~frmAPDKouYaita();
  frmAPDKouYaita(const frmAPDKouYaita&) = delete;
  frmAPDKouYaita& operator=(const frmAPDKouYaita&) = delete;

  // The program folder: start folder of the file dialog, folder of the
  // shipped tables and of the help pages.
  void SetPath(const std::string& path);

  void Form_Load();
  void cmdImport_Click();
  void cmdOk_Click();
  void cmdCancel_Click();
  void cmdHelp_Click();

  // True once an OK has rebuilt the table.
  bool Confirmed() const { return confirmed_; }
  // The dialog open at the moment, for the code that plays the user.
  static frmAPDKouYaita* Open();

  platform::qt::Form form;
  std::unique_ptr<platform::qt::Grid> zubflg;
  std::unique_ptr<platform::qt::CommandButton> cmdImport, cmdOk, cmdCancel, cmdHelp;

 private:
  void SetupGrid(const std::vector<SteelPileRow>& rows);
  SteelPileCatalog& catalog_;
  std::string path_;
  bool confirmed_ = false;
};

}  // namespace vorenta::editors
