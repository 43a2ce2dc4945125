#pragma once
// The dialog both user sheet-pile editors are: the user rows of one section
// table on a grid, with the buttons ﾃﾞｰﾀのｲﾝﾎﾟｰﾄ, OK, ｷｬﾝｾﾙ and ﾍﾙﾌﾟ beneath
// it. The grid holds the rows while the dialog is open; an import replaces
// the rows of the grid with those of a user table file; OK numbers the rows
// and rebuilds the user part of the table; ｷｬﾝｾﾙ leaves the table as it was,
// imported rows included.
//
// An editor brings what is its own in a PileEditorKind: caption, layout,
// columns, how a row is shown and read, the import and the help page.
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "tables/pile_catalog.h"
#include "tables/table_messages.h"

namespace vorenta::editors {

// The page of the help folder "help" under the program folder.
std::filesystem::path HelpPagePath(const std::string& program_folder, const char* page);

struct PileColumn {
  const char* header;
  int width;  // twips
  const char* mask;
};

// The dialog's client area, the grid's place and the left edges of the
// button row (twips).
struct PileEditorLayout {
  int width, height;
  struct {
    int left, top, width, height;
  } grid;
  int import_left, ok_left, cancel_left, help_left;
};

template <class Row>
struct PileEditorKind {
  const char* caption;
  // The window's object name: the dialog is known by it while it is shown.
  const char* object_name;
  PileEditorLayout layout;
  // Every column, No and the name first.
  std::span<const PileColumn> columns;
  const char* grid_key;
  const char* import_filter;
  const char* help_page;
  // The column set-up beyond what every editor's grid has; may be null.
  void (*setup_columns)(platform::qt::Grid& grid);
  // The cells of a row after its name, tab-separated.
  std::string (*row_cells)(const Row& r);
  // Reads the cells of grid row `row` after the name into `r`; false once a
  // cell is refused (the refusal has been shown).
  bool (*read_cells)(platform::qt::Grid& grid, int row, Row& r);
  // Replaces `catalog` with the shipped rows and the rows of `file`.
  tables::ReadResult (*import)(const std::filesystem::path& file, const std::filesystem::path& program_folder,
                               PileCatalog<Row>& catalog);
};

template <class Row>
class PileEditor {
 public:
  PileEditor(const PileEditor&) = delete;
  PileEditor& operator=(const PileEditor&) = delete;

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

  platform::qt::Form form;
  std::unique_ptr<platform::qt::Grid> zubflg;
  std::unique_ptr<platform::qt::CommandButton> cmdImport, cmdOk, cmdCancel, cmdHelp;

 protected:
  // `kind` must outlive the dialog.
  PileEditor(const PileEditorKind<Row>& kind, PileCatalog<Row>& catalog);
  ~PileEditor();

  // The editor of this row type open at the moment.
  static PileEditor* OpenEditor() { return open_; }

 private:
  void SetupGrid(const std::vector<Row>& rows);

  static inline PileEditor* open_ = nullptr;
  const PileEditorKind<Row>& kind_;
  PileCatalog<Row>& catalog_;
  std::string path_;
  bool confirmed_ = false;
};

extern template class PileEditor<SteelPileRow>;
extern template class PileEditor<PcPileRow>;

}  // namespace vorenta::editors
