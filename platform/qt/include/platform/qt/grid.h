#pragma once
// The input grid of the front end's tabular inputs: an editable table of
// texts on a Qt table view, driven through the operations the grid
// procedures call (Clear, Redraw, Rows, Cols, CellText, RowText, ColFormat,
// ColList, AddLockRule, EndEdit, LastDataRow, ...).
//
// Shape: Rows x Cols cells counted from 0, the first FixedRows rows and
// FixedCols columns fixed. The fixed rows are the column headers (drawn as
// the table's header, wrapped); fixed columns show grey and take no input.
// Sizes are in twips.
//
// Choices of this control:
//  - Typed input in a column with a number mask must be a number as a whole
//    (blanks around it aside; full-width forms are taken as their half-width
//    ones, number_entry.h) and is written back through the mask ("12.5" or
//    "１２．５" in a "#0.00" column becomes "12.50"); an emptied cell stays
//    empty. Any
//    other text ("12abc") is refused: the cell keeps its value, and once the
//    cell's editor has closed a box names the cell by the grid's Caption,
//    its row (its number, or the name column 0 gives it) and its column's
//    heading (number_entry.h). The refused text then comes back into the
//    cell's editor, selected, with the focus there: ended by Return, Tab or
//    a click elsewhere, the cell stays current; ended by a store (EndEdit),
//    once the command has stopped. Texts written by code are kept as they
//    are.
//  - A drop-down column (ColEditKind 1) offers the texts of ColList; the cell
//    takes only those. ColAlign codes: 0..8 left/centre/right by top/centre/
//    bottom (4 centre), anything else: numbers right, texts left.
//  - A locked cell (AddLockRule) and a column flagged by SetColFlag(True, c)
//    (the running number) take no input; locked cells show grey. A row the
//    user gives its first text gets its running number (its place in the
//    grid) at once when column 0 is so flagged.
//  - Keys go to the current cell: a printable key (or text the input method
//    commits) starts editing it with that key, however soon after a click;
//    a click on the current cell opens its editor once a double click's time
//    has passed, a double click at once. Delete empties the current cell as
//    typing an empty text into it does (a drop-down cell, which takes only
//    its choices, and a cell that takes no input stay). No key ever moves
//    the current cell to a row by its text.
//  - GridStyle 4 draws the cell lines; other codes are accepted and kept.
//  - A column note shows in the hint panel when a cell of that column becomes
//    current, while ShowHints is True.
//  - Clear empties every cell and drops the layout of the columns (formats,
//    alignments, lists, notes, flags and lock rules) but keeps Rows, Cols,
//    sizes and ColEditable, which a screen may have switched on its own.
//  - LastDataRow is the last row with a non-blank text in a non-fixed column,
//    FixedRows - 1 when there is none; a text still in edit does not count
//    until EndEdit commits it.
//  - With MaskDisplayOnly set, the masks format only what the cells show: a
//    cell keeps the text typed or written into it and shows its number with
//    at least the mask's decimals, never fewer than the number holds
//    ("1234.567" shows as "1234.567" under "#0", "12" as "12.0" under
//    "#0.0"), so a cell shows what it holds. The setting outlives Clear.
//  - A column's max length (SetColMaxLength) stops typing at that many
//    characters. A longer text put in at once (a paste, the input method's
//    text) is cut to what the cell holds with a box that says so, or, in a
//    number column, refused whole with a message. In a number column keys
//    typed beyond it go in, and the entry is refused whole as too long when
//    it ends (a number cut short is another number). Clear drops it with
//    the rest of the column's layout.
//  - A number column can be given the range of numbers its field holds
//    (SetColRange): a typed number outside it, or with a fraction where the
//    range takes whole numbers, is refused like a text that is no number,
//    the box naming the cell and the range or the whole numbers. The range
//    sees the number both as typed and as the cell keeps it (through the
//    range's rounding to the mask's decimals; whole with MaskDisplayOnly),
//    and a typed number is written through the mask as the range rounds
//    it. Texts written by code are not held to it; Clear drops it with the
//    column's layout.
//  - SetCellTyped's handler hears of every text the user puts into a cell;
//    Clear drops it with the layout.
//  - A row or column outside the grid throws std::out_of_range.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/controls.h"
#include "platform/qt/number_entry.h"

class QTableView;

namespace platform::qt {

class Grid : public Control {
 public:
  explicit Grid(QWidget* parent);
  ~Grid() override;

  void Clear();
  bool Redraw() const;
  void SetRedraw(bool on);
  int Rows() const;
  void SetRows(int rows);
  int Cols() const;
  void SetCols(int cols);
  int FixedRows() const;
  void SetFixedRows(int rows);
  int FixedCols() const;
  void SetFixedCols(int cols);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  std::string CellText(int row, int col) const;
  void SetCellText(int row, int col, const std::string& text);
  std::string RowText(int row) const;  // the row's cells joined by TAB
  void SetRowText(int row, const std::string& fields);
  bool MaskDisplayOnly() const;
  void SetMaskDisplayOnly(bool on);
  std::string ColFormat(int col) const;
  void SetColFormat(int col, const std::string& mask);
  int ColAlign(int col) const;
  void SetColAlign(int col, int code);
  int ColEditKind(int col) const;
  void SetColEditKind(int col, int kind);
  std::string ColList(int col) const;
  void SetColList(int col, const std::string& choices);  // joined by '|'
  // The most characters a text typed into a cell of the column may hold
  // (0: no limit); texts written by code are kept whole.
  int ColMaxLength(int col) const;
  void SetColMaxLength(int col, int chars);
  std::optional<NumberRange> ColRange(int col) const;
  void SetColRange(int col, const NumberRange& range);
  bool ColEditable(int col) const;
  void SetColEditable(int col, bool on);
  // While a row's cell in `col` shows `text`, its cell in `locked_col` takes
  // no input and keeps its text. Rules add up.
  void AddLockRule(int locked_col, int col, const std::string& text);
  bool ColFlag(int col) const;
  void SetColFlag(bool flag, int col);
  int GridStyle() const;
  void SetGridStyle(int code);
  // The name the grid goes by in its refusals ("陸側土層"); empty by default.
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  std::string GridKey() const;
  void SetGridKey(const std::string& key);
  std::string ColNote(int col) const;
  void SetColNote(int col, const std::string& note);
  StatusPanel* HintPanel() const;
  void SetHintPanel(StatusPanel* panel);
  bool ShowHints() const;
  void SetShowHints(bool on);
  bool GridEnabled() const;
  void SetGridEnabled(bool on);
  void EndEdit();  // commits a cell still in edit
  // Closes a cell still in edit without taking its text: the cell keeps its
  // value and nothing of the text is refused (a dialog closed without OK).
  void DiscardEdit();
  int LastDataRow() const;
  // Runs after the cell (row, col) took a text the user typed or chose,
  // never for a text written by code: a layout whose cells show values
  // worked out from others of the row refreshes them here. Clear drops it.
  void SetCellTyped(std::function<void(int row, int col)> handler);

  // The user's side, for tests and tools: whether a cell takes input now;
  // typing a whole text into a cell (false, nothing changed, when the cell
  // takes no input, a drop-down cell is given a text outside its list or a
  // number cell a text that is not a number, whose refusal is shown);
  // opening the cell's editor as a double click does; making a cell current.
  bool CellTakesInput(int row, int col) const;
  bool TypeCell(int row, int col, const std::string& text);
  QWidget* OpenEditor(int row, int col);
  void SetCurrentCell(int row, int col);
  QTableView* view() const;

  struct Data;

 private:
  std::unique_ptr<Data> d_;
};

}  // namespace platform::qt
