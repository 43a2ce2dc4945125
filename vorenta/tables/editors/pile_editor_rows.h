#pragma once
// What the two user sheet-pile editors share besides their grids: reading a
// cell, the name of a row, the numbers OK gives the rows and the table OK
// leaves behind.
//
// Numbers: a row keeps the number of the user row of the same name; a new
// name takes the smallest number that no user row of the table carries, so
// the number of a row removed in the same OK is not handed to a new row (the
// project's selection names user rows by number, and must not move to
// another section). In a later OK, with the removed row gone, its number is
// free again.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/controls.h"
#include "platform/qt/grid.h"
#include "tables/pile_catalog.h"

namespace vorenta::editors {

inline constexpr const char* kErrorCaption = "エラー";
inline constexpr const char* kRepeatedNameMessage = "矢板名称が重複しています。";

// The value of a number cell: a blank cell is 0; any other text must be one
// whole number (blanks around it aside). False for a text that is not one,
// or whose value is not finite.
bool CellNumber(std::string_view text, double& value);

// A value as the cell holds it: the shortest text that reads back as the
// same double, so a row shown and confirmed unedited keeps its values whole.
std::string CellValueText(double value);

// The name a cell stands for: blanks at both ends removed, cut to the 32
// characters of a section name. The table files write names trimmed, so a
// name with blanks around it would come back as another row's name.
std::string RowName(std::string_view cell);

// The index of the second row of the first pair of rows with the same
// name, or none.
std::optional<int> RepeatedName(const std::vector<std::string>& names);

// The numbers of the confirmed rows, in their order, against the user rows
// of `catalog` as they stand before the OK.
template <class Row>
std::vector<Integer> NumberRows(const PileCatalog<Row>& catalog, const std::vector<std::string>& names);

// The table after the OK: the shipped rows of `catalog` in their order, then
// `rows` (numbered, UserFlag 1). None when they do not fit its 101 rows.
template <class Row>
std::optional<PileCatalog<Row>> RebuiltCatalog(const PileCatalog<Row>& catalog, const std::vector<Row>& rows);

// How many user rows fit beside the shipped rows of `catalog`.
template <class Row>
int UserRoom(const PileCatalog<Row>& catalog) {
  int shipped = 0;
  for (const Row& r : catalog.Rows())
    if (r.UserFlag == 0) ++shipped;
  return PileCatalog<Row>::kCapacity - shipped;
}

// The refusal when the rows do not fit beside the shipped rows.
std::string TooManyRowsMessage(int room);

// A text that is not a number, in data row `row` (counted from 1) of the
// column headed `header`.
std::string NotANumberMessage(int row, std::string_view header);
// A value of data row `row` (counted from 1) of the column headed `header`
// that must be above 0.
std::string NotAboveZeroMessage(int row, std::string_view header);
// A sheet-pile name (row counted from 1) with characters Shift-JIS cannot
// hold.
std::string UnsavableNameMessage(int row, std::string_view characters);

// The user rows of a table the grid shows: UserFlag 1 and No > 0, in order.
template <class Row>
std::vector<Row> ShownUserRows(const PileCatalog<Row>& catalog) {
  std::vector<Row> rows;
  for (const Row& r : catalog.Rows())
    if (r.UserFlag == 1 && r.No > 0) rows.push_back(r);
  return rows;
}

// ---- the dialogs' side ----

// The grid rows OK reads: every data row up to the last row that holds data,
// except rows the user has emptied (the grid deletes no rows; an emptied row
// stands for a deleted one). A row with values and no name is a row.
std::vector<int> FilledGridRows(const platform::qt::Grid& grid);

// The number of a cell; on a text that is not a number the refusal is shown
// (caption "エラー"), the cell becomes current and the result is false.
bool ReadNumberCell(platform::qt::Grid& grid, int row, int col, double& value);

// The columns of the moment of inertia and the section modulus, in both
// editors.
inline constexpr int kSectionICol = 2;
inline constexpr int kSectionZCol = 3;

// I and Z are the section: at 0 or below (a blank cell is 0) the pile has
// no stiffness or no strength, and the run refuses it. For such a value of
// grid row `row` the refusal is shown, the cell becomes current and the
// result is true.
bool RefuseSectionWithout(platform::qt::Grid& grid, int row, double I, double Z);

// Shows the error box of the editors.
void ShowEditorError(const std::string& text);

// A button of the editors' button row (twips).
std::unique_ptr<platform::qt::CommandButton> EditorButton(platform::qt::Form& form, const char* caption, int left,
                                                          int top);

// Sizes the dialog to its client area (twips) and fixes that size.
void SizeEditor(platform::qt::Form& form, int width, int height);

}  // namespace vorenta::editors
