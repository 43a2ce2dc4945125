#include "tables/editors/steel_pile_editor.h"

#include "tables/editors/pile_editor_rows.h"
#include "tables/user_pile_files.h"

namespace pq = platform::qt;

namespace vorenta::editors {

namespace {

constexpr PileColumn kSteelColumns[] = {
    {"No", 500, ""},
    {"矢板名称", 2000, ""},
    {"断面二次ﾓｰﾒﾝﾄ(cm4/m)", 1400, "#0"},
    {"断面係数(cm3/m)", 1400, "#0"},
    {"矢板の幅(mm)", 1400, "#0"},
    {"断面積(cm2/m)", 1400, "#0.0"},
};

std::string SteelCells(const SteelPileRow& r) {
  return CellValueText(r.I) + "\t" + CellValueText(r.Z) + "\t" + CellValueText(r.Width) + "\t" +
         CellValueText(r.Area);
}

bool ReadSteelCells(pq::Grid& g, int row, SteelPileRow& r) {
  return ReadNumberCell(g, row, 2, r.I) && ReadNumberCell(g, row, 3, r.Z) && ReadNumberCell(g, row, 4, r.Width) &&
         ReadNumberCell(g, row, 5, r.Area);
}

constexpr PileEditorKind<SteelPileRow> kSteelKind{
    .caption = kSteelEditorCaption,
    .object_name = "frmAPDKouYaita",
    // Wide enough for the six columns beside the grid's scroll bar, as wide
    // as the PC editor, whose buttons these stand like.
    .layout = {9255, 4350, {420, 240, 8415, 3135}, 180, 4860, 6300, 7740},
    .columns = kSteelColumns,
    .grid_key = "KouYaita",
    .import_filter = kSteelImportFilter,
    .help_page = kSteelHelpPage,
    .setup_columns = nullptr,
    .row_cells = SteelCells,
    .read_cells = ReadSteelCells,
    .import = basNYaita::ImportUserSteelPiles,
};

}  // namespace

frmAPDKouYaita::frmAPDKouYaita(SteelPileCatalog& catalog) : PileEditor(kSteelKind, catalog) {}

frmAPDKouYaita* frmAPDKouYaita::Open() { return static_cast<frmAPDKouYaita*>(OpenEditor()); }

}  // namespace vorenta::editors
