#include "tables/editors/pc_pile_editor.h"

#include "tables/editors/pile_editor_rows.h"
#include "tables/user_pile_files.h"

namespace pq = platform::qt;

namespace vorenta::editors {

namespace {

constexpr PileColumn kPcColumns[] = {
    {"No", 500, ""},
    {"矢板名称", 2000, ""},
    {"断面二次ﾓｰﾒﾝﾄ(cm4/m)", 1400, "#0"},
    {"断面係数(cm3/m)", 1400, "#0"},
    {"種別", 1000, ""},
    {"ひび割れﾓｰﾒﾝﾄ(kN･m/m)", 1400, "#0.000"},
    {"断面耐力(曲げ)使用限界状態(kN･m/m)", 1400, "#0.0"},
    {"断面耐力(曲げ)終局限界状態(kN･m/m)", 1400, "#0.0"},
    {"矢板の幅(mm)", 1400, "#0"},
    {"断面積(cm2/m)", 1400, "#0.0"},
};
constexpr int kKindCol = 4;

// The kind is chosen from a list, and the cells of the other kind are locked.
void SetupKindColumn(pq::Grid& g) {
  g.SetColAlign(kKindCol, 4);
  g.SetColEditKind(kKindCol, 1);
  g.SetColList(kKindCol, std::string(kJisKind) + "|" + kPortKind);
  g.AddLockRule(5, kKindCol, kPortKind);
  g.AddLockRule(6, kKindCol, kJisKind);
  g.AddLockRule(7, kKindCol, kJisKind);
}

std::string PcCells(const PcPileRow& r) {
  // A kind other than the two comes only from a file; it shows as the
  // number it is, and OK takes it as "JIS矢板".
  const std::string kind = r.Kind == 0 ? kJisKind : r.Kind == 1 ? kPortKind : std::to_string(r.Kind);
  return CellValueText(r.I) + "\t" + CellValueText(r.Z) + "\t" + kind + "\t" + CellValueText(r.CrackingMoment) +
         "\t" + CellValueText(r.Capacity[0]) + "\t" + CellValueText(r.Capacity[1]) + "\t" + CellValueText(r.Width) +
         "\t" + CellValueText(r.Area);
}

bool ReadPcCells(pq::Grid& g, int row, PcPileRow& r) {
  if (!ReadNumberCell(g, row, 2, r.I) || !ReadNumberCell(g, row, 3, r.Z)) return false;
  r.Kind = g.CellText(row, kKindCol) == kPortKind ? 1 : 0;
  // Only the cells of the row's kind are read, whatever the others show.
  if (r.Kind == 0) {
    if (!ReadNumberCell(g, row, 5, r.CrackingMoment)) return false;
  } else if (!ReadNumberCell(g, row, 6, r.Capacity[0]) || !ReadNumberCell(g, row, 7, r.Capacity[1])) {
    return false;
  }
  return ReadNumberCell(g, row, 8, r.Width) && ReadNumberCell(g, row, 9, r.Area);
}

constexpr PileEditorKind<PcPileRow> kPcKind{
    .caption = kPcEditorCaption,
    .object_name = "frmAPDPCYaita",
    .layout = {9255, 4320, {420, 300, 8415, 3135}, 240, 4860, 6300, 7740},
    .columns = kPcColumns,
    .grid_key = "PCYaita",
    .import_filter = kPcImportFilter,
    .help_page = kPcHelpPage,
    .setup_columns = SetupKindColumn,
    .row_cells = PcCells,
    .read_cells = ReadPcCells,
    .import = basNYaita::ImportUserPcPiles,
};

}  // namespace

frmAPDPCYaita::frmAPDPCYaita(PcPileCatalog& catalog) : PileEditor(kPcKind, catalog) {}

frmAPDPCYaita* frmAPDPCYaita::Open() { return static_cast<frmAPDPCYaita*>(OpenEditor()); }

}  // namespace vorenta::editors
