#pragma once
// The dialog "鋼矢板データの追加": the user-added steel sheet-pile sections
// of the project on a grid (name, I, Z, width, area), in the editor both
// user sheet-pile tables share.
#include "tables/editors/pile_editor_base.h"
#include "tables/pile_catalog.h"

namespace vorenta::editors {

inline constexpr const char* kSteelEditorCaption = "鋼矢板データの追加";
inline constexpr const char* kSteelImportFilter =
    "追加鋼矢板ﾃﾞｰﾀﾌｧｲﾙ (*.kyt)|*.kyt|旧追加鋼矢板ﾃﾞｰﾀﾌｧｲﾙ (kouyaita.apd)|kouyaita.apd";
inline constexpr const char* kSteelHelpPage = "鋼矢板データの追加.htm";

class frmAPDKouYaita : public PileEditor<SteelPileRow> {
 public:
  // Edits `catalog`, by default the steel table of the running front end.
  explicit frmAPDKouYaita(SteelPileCatalog& catalog = basNYaita::SteelPiles);
  // The dialog open at the moment, for the code that plays the user.
  static frmAPDKouYaita* Open();
};

}  // namespace vorenta::editors
