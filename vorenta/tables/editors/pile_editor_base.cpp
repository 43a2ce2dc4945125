#include "tables/editors/pile_editor_base.h"

#include <algorithm>

#include <QMainWindow>

#include "grids/grid_procedures.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/services.h"
#include "tables/editors/pile_editor_rows.h"
#include "tables/table_text.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace vorenta::editors {

namespace {

// The grid shows at least this many data rows, and always 5 empty ones
// below the last row, for the rows the user adds.
constexpr int kGridRows = 30;
constexpr int kSpareRows = 5;
constexpr int kButtonTop = 3720;
constexpr int kEscKey = 27;

}  // namespace

fs::path HelpPagePath(const std::string& program_folder, const char* page) {
  return fs::path(program_folder) / "help" / fs::path(page);
}

template <class Row>
PileEditor<Row>::PileEditor(const PileEditorKind<Row>& kind, PileCatalog<Row>& catalog)
    : form(kind.caption), kind_(kind), catalog_(catalog) {
  form.window()->setObjectName(kind.object_name);
  const PileEditorLayout& at = kind.layout;
  SizeEditor(form, at.width, at.height);
  zubflg = std::make_unique<pq::Grid>(form.client());
  zubflg->Move(at.grid.left, at.grid.top, at.grid.width, at.grid.height);
  cmdImport = EditorButton(form, "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄ", at.import_left, kButtonTop);
  cmdOk = EditorButton(form, "OK", at.ok_left, kButtonTop);
  cmdCancel = EditorButton(form, "ｷｬﾝｾﾙ", at.cancel_left, kButtonTop);
  cmdCancel->SetClickTakesFocus(false);
  cmdHelp = EditorButton(form, "ﾍﾙﾌﾟ", at.help_left, kButtonTop);
  cmdImport->Click = [this] { cmdImport_Click(); };
  cmdOk->Click = [this] { cmdOk_Click(); };
  cmdCancel->Click = [this] { cmdCancel_Click(); };
  cmdHelp->Click = [this] { cmdHelp_Click(); };
  // Closing without OK (ｷｬﾝｾﾙ, Esc, the close box) keeps nothing of the
  // grid, so a text still in a cell's editor is given up, not refused.
  form.QueryUnload = [this](bool&) {
    if (!confirmed_) zubflg->DiscardEdit();
  };
  // Esc is the cancel button's key; a cell editor takes it first.
  form.KeyPress = [this](int key) {
    if (key == kEscKey) cmdCancel_Click();
  };
  open_ = this;
}

template <class Row>
PileEditor<Row>::~PileEditor() {
  if (open_ == this) open_ = nullptr;
}

template <class Row>
void PileEditor<Row>::SetPath(const std::string& path) {
  path_ = path;
}

template <class Row>
void PileEditor<Row>::Form_Load() {
  form.CenterOnScreen();
  SetupGrid(ShownUserRows(catalog_));
}

template <class Row>
void PileEditor<Row>::SetupGrid(const std::vector<Row>& rows) {
  pq::Grid& g = *zubflg;
  const std::span<const PileColumn> columns = kind_.columns;
  const int cols = static_cast<int>(columns.size());
  g.SetRedraw(false);
  g.SetMaskDisplayOnly(true);
  g.Clear();
  g.SetRows(1 + std::max<int>(kGridRows, static_cast<int>(rows.size()) + kSpareRows));
  g.SetCols(cols);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetRowHeight(0, 800);
  for (int c = 0; c < cols; ++c) g.SetColWidth(c, columns[c].width);
  for (int c = 0; c < cols; ++c) g.SetCellText(0, c, columns[c].header);
  for (int c = 1; c < cols; ++c) g.SetColFormat(c, columns[c].mask);
  // The name holds what the table keeps of it: typing stops there, and a
  // longer paste is cut with a word rather than cut without one at OK.
  g.SetColMaxLength(1, static_cast<int>(kPileNameChars));
  // The cells show what they hold (the calculation takes it as it is): a
  // mask gives only the fewest decimals shown, so a section modulus of 2.5
  // shows as 2.5, not 3, and a decimal is taken in every column. The
  // digits are held to the fields of the main window.
  for (int c = 1; c < cols; ++c)
    if (*columns[c].mask) {
      pq::NumberRange range = grids::FieldRange(columns[c].mask);
      range.whole = false;
      g.SetColRange(c, range);
    }
  g.SetGridStyle(4);
  g.SetColAlign(0, 4);
  g.SetColFlag(true, 0);
  if (kind_.setup_columns) kind_.setup_columns(g);
  g.SetGridKey(kind_.grid_key);
  for (std::size_t i = 0; i < rows.size(); ++i)
    g.SetRowText(g.FixedRows() + static_cast<int>(i),
                 std::to_string(i + 1) + "\t" + RowName(rows[i].Name) + "\t" + kind_.row_cells(rows[i]));
  g.SetRedraw(true);
}

template <class Row>
void PileEditor<Row>::cmdOk_Click() {
  pq::Grid& g = *zubflg;
  // A text still in a cell's editor that is not a number is refused there,
  // and OK stops with the cell as it was.
  const int refusals = pq::NotANumberRefusals();
  g.EndEdit();
  if (pq::NotANumberRefusals() != refusals) return;
  std::vector<Row> rows;
  std::vector<std::string> names;
  for (int row : FilledGridRows(g)) {
    Row r;
    r.Name = RowName(g.CellText(row, 1));
    // The table files are Shift-JIS: a name they cannot hold is refused here.
    if (const std::string bad = tables::UnsavableCharacters(r.Name); !bad.empty()) {
      ShowEditorError(UnsavableNameMessage(row - g.FixedRows() + 1, bad));
      g.SetCurrentCell(row, 1);
      return;
    }
    if (!kind_.read_cells(g, row, r)) return;
    if (RefuseSectionWithout(g, row, r.I, r.Z)) return;
    r.UserFlag = 1;
    names.push_back(r.Name);
    rows.push_back(std::move(r));
  }
  if (RepeatedName(names)) {
    ShowEditorError(kRepeatedNameMessage);
    return;
  }
  const std::vector<Integer> numbers = NumberRows(catalog_, names);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].No = numbers[i];
  auto rebuilt = RebuiltCatalog(catalog_, rows);
  if (!rebuilt) {
    ShowEditorError(TooManyRowsMessage(UserRoom(catalog_)));
    return;
  }
  catalog_ = std::move(*rebuilt);
  confirmed_ = true;
  form.Unload();
}

template <class Row>
void PileEditor<Row>::cmdCancel_Click() {
  form.Unload();
}

template <class Row>
void PileEditor<Row>::cmdImport_Click() {
  pq::FileDialogRequest request;
  request.filter = kind_.import_filter;
  request.initial_dir = path_;
  const auto chosen = pq::services().files->ShowOpen(request);
  if (!chosen) return;
  // The file's rows go to the grid only; the table takes them at OK.
  PileCatalog<Row> imported;
  const auto result = kind_.import(*chosen, path_, imported);
  if (result.refused()) return;
  SetupGrid(ShownUserRows(imported));
}

template <class Row>
void PileEditor<Row>::cmdHelp_Click() {
  pq::services().shell->OpenDocument(HelpPagePath(path_, kind_.help_page));
}

template class PileEditor<SteelPileRow>;
template class PileEditor<PcPileRow>;

}  // namespace vorenta::editors
