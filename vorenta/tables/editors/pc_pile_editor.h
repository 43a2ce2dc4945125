#pragma once
// The dialog "PC矢板データの追加": the user-added PC sheet-pile sections of
// the project, in the editor both user sheet-pile tables share. A PC
// section is a "JIS矢板" with a cracking moment or a "港湾矢板" with its
// bending capacities at the serviceability and the ultimate limit state;
// the grid takes no input in the cells that do not apply to the kind of the
// row, and OK reads only the cells that apply.
#include "tables/editors/pile_editor_base.h"
#include "tables/pile_catalog.h"

namespace vorenta::editors {

inline constexpr const char* kPcEditorCaption = "PC矢板データの追加";
inline constexpr const char* kPcImportFilter =
    "追加PC矢板ﾃﾞｰﾀﾌｧｲﾙ (*.pcy)|*.pcy|旧追加PC矢板ﾃﾞｰﾀﾌｧｲﾙ (pcyaita.apd)|pcyaita.apd";
inline constexpr const char* kPcHelpPage = "ＰＣ矢板データの追加.htm";
inline constexpr const char* kJisKind = "JIS矢板";
inline constexpr const char* kPortKind = "港湾矢板";

class frmAPDPCYaita : public PileEditor<PcPileRow> {
 public:
  explicit frmAPDPCYaita(PcPileCatalog& catalog = basNYaita::PcPiles);
  static frmAPDPCYaita* Open();
};

}  // namespace vorenta::editors
