#include "platform/qt/grid.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QApplication>
#include <QBasicTimer>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "length_limit.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"

namespace platform::qt {

namespace {

constexpr int kDefaultRowTwips = 250;
constexpr int kDefaultColTwips = 1000;

QString qs(const std::string& s) { return QString::fromStdString(s); }

bool blank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t p = s.find(sep, start);
    out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  return out;
}

struct Column {
  std::string format, list, note;
  int align = -1;
  int edit_kind = 0;
  int max_length = 0;  // characters a typed text may hold, 0 no limit
  std::optional<NumberRange> range;  // of a typed number
  bool editable = true;
  bool flag = false;
  int width_twips = kDefaultColTwips;
};

struct LockRule {
  int locked_col, col;
  std::string text;
};

// A typed text a number cell refused, waiting to be reported.
struct Refusal {
  int row, col;
  std::string text;
  std::optional<NumberRange> range;  // set for a number it does not take
  int too_long = 0;                  // set (the column's length) for a number longer than the cell holds
};

class GridModel;

// A table view whose open editor can be committed from outside. A typed
// text the grid refused is reported once its editor has closed, so that the
// box does not take the focus from an editor still open.
//
// Keys go to the current cell. A click on the cell that is already current
// opens its editor once a double click's time has passed (a double click
// opens it at once); a key typed before that opens the editor with that key
// instead, so that no key is lost or lands elsewhere. The view never jumps
// to a row by typed text.
class GridView : public QTableView {
 public:
  GridView(Grid::Data* d, QWidget* parent) : QTableView(parent), d_(d) {}
  // Ends the entry of the open editor from outside (a store reads the
  // grid): a text the cell refuses there is given back to the user in the
  // cell's editor, once the command that stored has stopped.
  void commit_open_editor() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  // Closes the open editor without committing its text, and forgets a
  // refusal waiting to be shown: what was typed is given up.
  void discard_open_editor();
  // Opens the editor of `cell` again with `text` selected in it, for the
  // user to correct a refused entry where it was typed.
  void edit_again(const QModelIndex& cell, const QString& text) {
    if (!cell.isValid() || !isVisible() || !(model()->flags(cell) & Qt::ItemIsEditable)) return;
    setCurrentIndex(cell);
    setFocus(Qt::OtherFocusReason);
    if (!edit(cell, AllEditTriggers, nullptr)) return;
    if (auto* line = qobject_cast<QLineEdit*>(indexWidget(cell))) {
      LengthLimit::WriteByCode(line, text);
      line->selectAll();
      line->setFocus(Qt::OtherFocusReason);
    }
  }
  void keyboardSearch(const QString&) override {}

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  // Tab and Shift+Tab, in a cell or its editor, go cell by cell along the
  // row and on to the next (previous) row, passing over the fixed columns:
  // after a row's last cell comes the next row's first data cell, not its
  // running number, which takes no input. The view's own step would land
  // there, and in a grid wider than its view would scroll back to it.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  Grid::Data* d_;
  QPersistentModelIndex pressed_on_current_;  // a press on the current cell
  QPersistentModelIndex click_edit_;          // the cell a click will edit
  QBasicTimer click_timer_;
};

// Column headers drawn with wrapped lines, as the headers are long Japanese
// texts in narrow columns.
class WrapHeader : public QHeaderView {
 public:
  WrapHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int section) const override {
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = section;
    opt.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    painter->restore();
    const QString text = model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    painter->drawText(rect.adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWordWrap, text);
  }
};

}  // namespace

struct Grid::Data {
  int rows = 2, cols = 2, fixed_rows = 1, fixed_cols = 1;
  std::vector<std::vector<std::string>> cells = std::vector<std::vector<std::string>>(2, std::vector<std::string>(2));
  std::vector<Column> columns = std::vector<Column>(2);
  std::vector<int> row_twips = std::vector<int>(2, kDefaultRowTwips);
  std::vector<LockRule> locks;
  bool redraw = true, dirty = false, show_hints = false, enabled = true, mask_display_only = false;
  int style = 0;
  std::string key, caption;
  mutable std::optional<Refusal> refused;  // set by accept_typed
  StatusPanel* hint = nullptr;
  std::function<void(int, int)> typed;  // SetCellTyped
  GridModel* model = nullptr;
  GridView* view = nullptr;

  void check_row(int row) const {
    if (row < 0 || row >= rows)
      throw std::out_of_range("grid row " + std::to_string(row) + " outside 0.." + std::to_string(rows - 1));
  }
  void check_col(int col) const {
    if (col < 0 || col >= cols)
      throw std::out_of_range("grid column " + std::to_string(col) + " outside 0.." + std::to_string(cols - 1));
  }
  const Column& column(int col) const {
    check_col(col);
    return columns[col];
  }
  // Every column setting can change how cells look or whether they take input.
  template <class T, class V>
  void set_column(int col, T Column::*member, const V& value) {
    check_col(col);
    columns[col].*member = value;
    if (redraw) model_changed();
  }
  void model_changed();
  bool locked(int row, int col) const {
    for (const auto& r : locks)
      if (r.locked_col == col && r.col >= 0 && r.col < cols && cells[row][r.col] == r.text) return true;
    return false;
  }
  bool takes_input(int row, int col) const {
    if (row < fixed_rows || col < fixed_cols || row >= rows || col >= cols) return false;
    const Column& c = columns[col];
    return enabled && c.editable && !c.flag && !locked(row, col);
  }
  // What a typed text becomes in a cell, or nothing when the cell refuses it.
  std::optional<std::string> accept_typed(int row, int col, const std::string& text) const {
    if (!takes_input(row, col)) return std::nullopt;
    const Column& c = columns[col];
    if (c.edit_kind == 1) {
      for (const auto& choice : split(c.list, '|'))
        if (choice == text) return text;
      return std::nullopt;
    }
    if (c.format.empty()) return text;
    const std::string number = HalfWidthNumberText(text);
    if (blank(number)) return number;
    if (!TakesAsNumber(number)) {
      refused = Refusal{row, col, text, std::nullopt};
      return std::nullopt;
    }
    const double value = Val(number);
    // The column's range sees the number as the cell keeps it: rounded to
    // the mask's decimals, or whole where the mask only shows the cell.
    std::optional<NumberRange> range = c.range;
    if (range && mask_display_only) range->round = KeptAsTyped;
    if (range && !range->Takes(value)) {
      refused = Refusal{row, col, text, range};
      return std::nullopt;
    }
    if (c.max_length > 0 && static_cast<int>(char_count(text)) > c.max_length) {
      refused = Refusal{row, col, text, std::nullopt, c.max_length};
      return std::nullopt;
    }
    if (!mask_display_only) return format_mask(range ? range->Kept(value) : value, c.format);
    return number;
  }
  // The name of a cell in a refusal: the grid's caption, the row (its
  // number, or the name column 0 gives it) and the column's heading.
  std::string field(int row, int col) const {
    const std::string name = cells[row][0];
    const bool numbered = blank(name) || is_whole_number(name);
    std::string heading;
    for (int r = 0; r < fixed_rows; ++r) heading += cells[r][col];
    return FieldName({caption, numbered ? std::to_string(row - fixed_rows + 1) + "行目" : name, heading});
  }
  // Shows the refusal waiting; `edit_again`: the refused text goes back
  // into the cell's editor afterwards.
  void report_refusal(bool edit_again = false);
  // A row the user gives its first text gets its running number at once,
  // where column 0 holds the running number: the row's place in the grid,
  // as the set-up numbers the rows it fills.
  void number_row(int row) {
    if (fixed_cols < 1 || !columns[0].flag || !blank(cells[row][0])) return;
    for (int c = fixed_cols; c < cols; ++c)
      if (!blank(cells[row][c])) {
        cells[row][0] = std::to_string(row - fixed_rows + 1);
        return;
      }
  }
  void resize() {
    cells.resize(rows);
    for (auto& r : cells) r.resize(cols);
    columns.resize(cols);
    row_twips.resize(rows, kDefaultRowTwips);
  }
  void structure_changed();
  void cell_changed(int row, int col);
  void apply_sizes();
  void show_note(int col) {
    if (show_hints && hint && col >= 0 && col < cols && !columns[col].note.empty()) hint->SetText(columns[col].note);
  }
};

namespace {

class GridModel : public QAbstractTableModel {
 public:
  GridModel(Grid::Data* d, QObject* parent) : QAbstractTableModel(parent), d_(d) {}
  void reset() {
    beginResetModel();
    endResetModel();
  }
  void all_changed() {
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  }
  void one_changed(int row, int col) {
    if (row < d_->fixed_rows) {
      // RowText writes a whole header row at once.
      if (d_->cols > 0) emit headerDataChanged(Qt::Horizontal, 0, d_->cols - 1);
      return;
    }
    QModelIndex i = index(row - d_->fixed_rows, col);
    // A change can lock or unlock other cells of the row.
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : std::max(0, d_->rows - d_->fixed_rows);
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : d_->cols; }
  QVariant data(const QModelIndex& index, int role) const override {
    const int row = index.row() + d_->fixed_rows, col = index.column();
    if (row >= d_->rows || col >= d_->cols) return {};
    const Column& c = d_->columns[col];
    switch (role) {
      case Qt::DisplayRole: {
        const std::string& text = d_->cells[row][col];
        if (d_->mask_display_only && !c.format.empty() && is_number_text(text))
          return qs(format_mask_keeping(Val(text), c.format));
        return qs(text);
      }
      case Qt::EditRole:
        return qs(d_->cells[row][col]);
      case Qt::TextAlignmentRole: {
        static const int h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        static const int v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        if (c.align >= 0 && c.align <= 8) return h[c.align / 3] | v[c.align % 3];
        return int((c.format.empty() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      }
      case Qt::BackgroundRole:
        if (col < d_->fixed_cols) return QColor(0xD8, 0xD8, 0xD8);
        if (!d_->takes_input(row, col)) return QColor(0xE8, 0xE8, 0xE8);
        return {};
      default:
        return {};
    }
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole) return false;
    const int row = index.row() + d_->fixed_rows, col = index.column();
    auto text = d_->accept_typed(row, col, value.toString().toStdString());
    if (!text) return false;
    d_->cells[row][col] = *text;
    d_->number_row(row);
    one_changed(row, col);
    if (d_->typed) d_->typed(row, col);
    return true;
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (d_->takes_input(index.row() + d_->fixed_rows, index.column())) f |= Qt::ItemIsEditable;
    return f;
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section >= d_->cols) return {};
    QStringList lines;
    for (int r = 0; r < d_->fixed_rows && r < d_->rows; ++r) lines << qs(d_->cells[r][section]);
    return lines.join('\n');
  }

 private:
  Grid::Data* d_;
};

// Drop-down cells get a list of their column's choices, other cells a line.
class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(Grid::Data* d, QObject* parent) : QStyledItemDelegate(parent), d_(d) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const Column& c = d_->columns[index.column()];
    if (c.edit_kind == 1) {
      auto* combo = new QComboBox(parent);
      for (const auto& choice : split(c.list, '|')) combo->addItem(qs(choice));
      // The list opens as wide as its longest choice, however narrow the
      // column.
      QAbstractItemView* list = combo->view();
      list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth());
      return combo;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    const int row = index.row() + d_->fixed_rows, col = index.column();
    Grid::Data* d = d_;
    edit->setValidator(new LengthLimit(edit, {[d, col] { return col < d->cols ? d->columns[col].max_length : 0; },
                                              [d, row, col] {
                                                return row < d->rows && col < d->cols ? d->field(row, col)
                                                                                      : std::string();
                                              },
                                              [d, col] { return col < d->cols && !d->columns[col].format.empty(); }}));
    return edit;
  }
  // A drop-down editor is at least as wide as its choices need, so that the
  // choice shows whole in a narrow column; it stays inside the view.
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override {
    QRect r = option.rect;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      r.setWidth(std::max(r.width(), combo->sizeHint().width()));
      const int room = editor->parentWidget() ? editor->parentWidget()->width() : r.right() + 1;
      if (r.right() >= room) r.moveRight(std::max(room - 1, r.width() - 1));
    }
    editor->setGeometry(r);
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) combo->setCurrentIndex(combo->findText(text));
    else if (auto* edit = qobject_cast<QLineEdit*>(editor)) LengthLimit::WriteByCode(edit, text);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
      if (combo->currentIndex() >= 0) model->setData(index, combo->currentText(), Qt::EditRole);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
      model->setData(index, edit->text(), Qt::EditRole);
    }
  }

 private:
  Grid::Data* d_;
};

}  // namespace

void Grid::Data::report_refusal(bool edit_again) {
  if (!refused) return;
  const Refusal r = *refused;
  refused.reset();
  if (r.range)
    RefuseNumber(field(r.row, r.col), r.text, *r.range);
  else if (r.too_long > 0)
    RefuseTypedTooLong(field(r.row, r.col), r.text, r.too_long);
  else
    RefuseNotANumber(field(r.row, r.col), r.text);
  // The cell the refusal names becomes current again.
  if (r.row >= rows || r.col >= cols) return;
  const QPersistentModelIndex cell = model->index(r.row - fixed_rows, r.col);
  view->setCurrentIndex(cell);
  if (!edit_again) return;
  // Later, when the command has stopped: the reads of the store still to
  // come find no open editor to end again.
  QPointer<GridView> v = view;
  const QString text = qs(r.text);
  QTimer::singleShot(0, view, [v, cell, text] {
    if (v) v->edit_again(cell, text);
  });
}

// A refused entry keeps the cell: Return or Tab do not move on, and the
// refused text comes back into the cell's editor, selected, as when a
// store refuses it.
void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool refused = d_->refused.has_value();
  QTableView::closeEditor(editor, refused ? QAbstractItemDelegate::NoHint : hint);
  d_->report_refusal(refused);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  click_timer_.stop();
  const QModelIndex at = indexAt(event->position().toPoint());
  const bool on_current = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier &&
                          at.isValid() && at == currentIndex() && state() != EditingState;
  pressed_on_current_ = on_current ? QPersistentModelIndex(at) : QPersistentModelIndex();
  QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  const QModelIndex at = indexAt(event->position().toPoint());
  if (pressed_on_current_.isValid() && at == pressed_on_current_ && at == currentIndex() && state() != EditingState) {
    click_edit_ = pressed_on_current_;
    click_timer_.start(QApplication::doubleClickInterval(), this);
  }
  pressed_on_current_ = QPersistentModelIndex();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  click_timer_.stop();
  QTableView::mouseDoubleClickEvent(event);
}

void GridView::timerEvent(QTimerEvent* event) {
  if (event->timerId() != click_timer_.timerId()) {
    QTableView::timerEvent(event);
    return;
  }
  click_timer_.stop();
  if (state() != EditingState && click_edit_.isValid() && click_edit_ == currentIndex()) edit(currentIndex());
}

void GridView::keyPressEvent(QKeyEvent* event) {
  click_timer_.stop();
  if (state() == EditingState) {
    QTableView::keyPressEvent(event);
    return;
  }
  const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  // Delete empties the current cell, as typing an empty text into it does.
  if (event->key() == Qt::Key_Delete && plain) {
    if (currentIndex().isValid()) model()->setData(currentIndex(), QString(), Qt::EditRole);
    event->accept();
    return;
  }
  // A printable key starts editing the current cell with that key; in a
  // cell that takes no input it does nothing.
  const QString text = event->text();
  if (plain && !text.isEmpty() && text.at(0).isPrint()) {
    if (!edit(currentIndex(), AnyKeyPressed, event)) event->ignore();
    return;
  }
  QTableView::keyPressEvent(event);
}

// The view opens the current cell's editor with the input method's text, as
// with a key.
void GridView::inputMethodEvent(QInputMethodEvent* event) {
  click_timer_.stop();
  QTableView::inputMethodEvent(event);
}

void GridView::focusOutEvent(QFocusEvent* event) {
  click_timer_.stop();
  QTableView::focusOutEvent(event);
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex now = currentIndex();
  const int rows = model()->rowCount(), cols = model()->columnCount();
  const int first = std::min(d_->fixed_cols, cols - 1);
  if ((action != MoveNext && action != MovePrevious) || !now.isValid() || rows == 0 || first < 0)
    return QTableView::moveCursor(action, modifiers);
  int row = now.row(), col = now.column();
  if (action == MoveNext && ++col >= cols) {
    col = first;
    row = (row + 1) % rows;
  } else if (action == MovePrevious && --col < first) {
    col = cols - 1;
    row = (row + rows - 1) % rows;
  }
  return model()->index(row, col);
}

void Grid::Data::structure_changed() {
  resize();
  model->reset();
  apply_sizes();
  dirty = false;
}

void Grid::Data::model_changed() { model->all_changed(); }

void Grid::Data::cell_changed(int row, int col) {
  if (redraw) model->one_changed(row, col);
  else dirty = true;
}

void Grid::Data::apply_sizes() {
  int header = 0;
  for (int r = 0; r < fixed_rows && r < rows; ++r) header += twips_to_px(row_twips[r]);
  view->horizontalHeader()->setVisible(header > 0);
  view->horizontalHeader()->setFixedHeight(header);
  for (int r = fixed_rows; r < rows; ++r) view->setRowHeight(r - fixed_rows, twips_to_px(row_twips[r]));
  for (int c = 0; c < cols; ++c) view->setColumnWidth(c, twips_to_px(columns[c].width_twips));
}

Grid::Grid(QWidget* parent) : Control(new QWidget(parent)), d_(std::make_unique<Data>()) {
  auto* layout = new QVBoxLayout(widget());
  layout->setContentsMargins(0, 0, 0, 0);
  d_->view = new GridView(d_.get(), widget());
  d_->view->setHorizontalHeader(new WrapHeader(d_->view));
  d_->view->verticalHeader()->hide();
  d_->model = new GridModel(d_.get(), d_->view);
  d_->view->setModel(d_->model);
  d_->view->setItemDelegate(new GridDelegate(d_.get(), d_->view));
  d_->view->setSelectionMode(QAbstractItemView::SingleSelection);
  // A click on the current cell is the view's own (GridView).
  d_->view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
  d_->view->horizontalHeader()->setSectionsClickable(false);
  layout->addWidget(d_->view);
  QObject::connect(d_->view->selectionModel(), &QItemSelectionModel::currentChanged, d_->view,
                   [d = d_.get()](const QModelIndex& now) { d->show_note(now.column()); });
  d_->apply_sizes();
}

Grid::~Grid() = default;

QTableView* Grid::view() const { return d_->view; }

void Grid::Clear() {
  for (auto& r : d_->cells)
    for (auto& c : r) c.clear();
  for (auto& c : d_->columns) {
    const bool editable = c.editable;
    const int width = c.width_twips;
    c = Column{};
    c.editable = editable;
    c.width_twips = width;
  }
  d_->locks.clear();
  d_->typed = nullptr;
  d_->structure_changed();
}

bool Grid::Redraw() const { return d_->redraw; }
void Grid::SetRedraw(bool on) {
  if (on == d_->redraw) return;
  d_->redraw = on;
  if (on) {
    if (d_->dirty) d_->model->all_changed();
    d_->model->headerDataChanged(Qt::Horizontal, 0, std::max(0, d_->cols - 1));
    d_->dirty = false;
  }
  d_->view->setUpdatesEnabled(on);
}

int Grid::Rows() const { return d_->rows; }
void Grid::SetRows(int rows) {
  if (rows < 0) throw std::out_of_range("grid rows " + std::to_string(rows));
  d_->rows = rows;
  d_->structure_changed();
}
int Grid::Cols() const { return d_->cols; }
void Grid::SetCols(int cols) {
  if (cols < 0) throw std::out_of_range("grid columns " + std::to_string(cols));
  d_->cols = cols;
  d_->structure_changed();
}
int Grid::FixedRows() const { return d_->fixed_rows; }
void Grid::SetFixedRows(int rows) {
  if (rows < 0 || rows > d_->rows) throw std::out_of_range("fixed rows " + std::to_string(rows));
  d_->fixed_rows = rows;
  d_->structure_changed();
}
int Grid::FixedCols() const { return d_->fixed_cols; }
void Grid::SetFixedCols(int cols) {
  if (cols < 0 || cols > d_->cols) throw std::out_of_range("fixed columns " + std::to_string(cols));
  d_->fixed_cols = cols;
  d_->structure_changed();
}

int Grid::RowHeight(int row) const {
  d_->check_row(row);
  return d_->row_twips[row];
}
void Grid::SetRowHeight(int row, int twips) {
  d_->check_row(row);
  d_->row_twips[row] = twips;
  d_->apply_sizes();
}
int Grid::ColWidth(int col) const {
  d_->check_col(col);
  return d_->columns[col].width_twips;
}
void Grid::SetColWidth(int col, int twips) {
  d_->check_col(col);
  d_->columns[col].width_twips = twips;
  d_->view->setColumnWidth(col, twips_to_px(twips));
}

std::string Grid::CellText(int row, int col) const {
  d_->check_row(row);
  d_->check_col(col);
  return d_->cells[row][col];
}
void Grid::SetCellText(int row, int col, const std::string& text) {
  d_->check_row(row);
  d_->check_col(col);
  d_->cells[row][col] = text;
  d_->cell_changed(row, col);
}
std::string Grid::RowText(int row) const {
  d_->check_row(row);
  std::string out;
  for (int c = 0; c < d_->cols; ++c) out += (c ? "\t" : "") + d_->cells[row][c];
  return out;
}
void Grid::SetRowText(int row, const std::string& fields) {
  d_->check_row(row);
  auto parts = split(fields, '\t');
  for (int c = 0; c < d_->cols && c < static_cast<int>(parts.size()); ++c) d_->cells[row][c] = parts[c];
  d_->cell_changed(row, 0);
}

int Grid::ColAlign(int col) const { return d_->column(col).align; }
void Grid::SetColAlign(int col, int code) { d_->set_column(col, &Column::align, code); }
bool Grid::MaskDisplayOnly() const { return d_->mask_display_only; }
void Grid::SetMaskDisplayOnly(bool on) {
  d_->mask_display_only = on;
  if (d_->redraw) d_->model_changed();
}
std::string Grid::ColFormat(int col) const { return d_->column(col).format; }
void Grid::SetColFormat(int col, const std::string& mask) { d_->set_column(col, &Column::format, mask); }
std::string Grid::ColList(int col) const { return d_->column(col).list; }
void Grid::SetColList(int col, const std::string& choices) { d_->set_column(col, &Column::list, choices); }
std::string Grid::ColNote(int col) const { return d_->column(col).note; }
void Grid::SetColNote(int col, const std::string& note) { d_->set_column(col, &Column::note, note); }
int Grid::ColEditKind(int col) const { return d_->column(col).edit_kind; }
void Grid::SetColEditKind(int col, int kind) { d_->set_column(col, &Column::edit_kind, kind); }
bool Grid::ColEditable(int col) const { return d_->column(col).editable; }
void Grid::SetColEditable(int col, bool on) { d_->set_column(col, &Column::editable, on); }
int Grid::ColMaxLength(int col) const { return d_->column(col).max_length; }
void Grid::SetColMaxLength(int col, int chars) { d_->set_column(col, &Column::max_length, chars < 0 ? 0 : chars); }
std::optional<NumberRange> Grid::ColRange(int col) const { return d_->column(col).range; }
void Grid::SetColRange(int col, const NumberRange& range) {
  d_->set_column(col, &Column::range, std::optional<NumberRange>(range));
}
bool Grid::ColFlag(int col) const { return d_->column(col).flag; }
void Grid::SetColFlag(bool flag, int col) { d_->set_column(col, &Column::flag, flag); }
void Grid::AddLockRule(int locked_col, int col, const std::string& text) {
  d_->check_col(locked_col);
  d_->check_col(col);
  d_->locks.push_back({locked_col, col, text});
  if (d_->redraw) d_->model->all_changed();
}
int Grid::GridStyle() const { return d_->style; }
void Grid::SetGridStyle(int code) {
  d_->style = code;
  d_->view->setShowGrid(true);
}
std::string Grid::Caption() const { return d_->caption; }
void Grid::SetCaption(const std::string& caption) { d_->caption = caption; }
std::string Grid::GridKey() const { return d_->key; }
void Grid::SetGridKey(const std::string& key) { d_->key = key; }
StatusPanel* Grid::HintPanel() const { return d_->hint; }
void Grid::SetHintPanel(StatusPanel* panel) { d_->hint = panel; }
bool Grid::ShowHints() const { return d_->show_hints; }
void Grid::SetShowHints(bool on) { d_->show_hints = on; }
bool Grid::GridEnabled() const { return d_->enabled; }
void Grid::SetGridEnabled(bool on) {
  if (!on) d_->view->commit_open_editor();
  d_->enabled = on;
  d_->view->setEnabled(on);
}

void Grid::EndEdit() { d_->view->commit_open_editor(); }

void GridView::discard_open_editor() {
  d_->refused.reset();
  if (state() != QAbstractItemView::EditingState) return;
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) return;
  QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void Grid::DiscardEdit() { d_->view->discard_open_editor(); }

void Grid::SetCellTyped(std::function<void(int row, int col)> handler) { d_->typed = std::move(handler); }

int Grid::LastDataRow() const {
  for (int r = d_->rows - 1; r >= d_->fixed_rows; --r)
    for (int c = d_->fixed_cols; c < d_->cols; ++c)
      if (!blank(d_->cells[r][c])) return r;
  return d_->fixed_rows - 1;
}

bool Grid::CellTakesInput(int row, int col) const {
  d_->check_row(row);
  d_->check_col(col);
  return d_->takes_input(row, col) && Usable();
}

bool Grid::TypeCell(int row, int col, const std::string& text) {
  if (!CellTakesInput(row, col)) return false;
  // As the cell's editor takes it: no more characters than a text column
  // holds; a number column refuses a longer number whole.
  QString typed = qs(text);
  if (const Column& c = d_->column(col); c.format.empty() && c.max_length > 0 && typed.size() > c.max_length)
    typed.truncate(c.max_length);
  const bool taken = d_->model->setData(d_->model->index(row - d_->fixed_rows, col), typed, Qt::EditRole);
  d_->report_refusal();
  return taken;
}

void Grid::SetCurrentCell(int row, int col) {
  d_->check_row(row);
  d_->check_col(col);
  if (row < d_->fixed_rows) return;
  d_->view->setCurrentIndex(d_->model->index(row - d_->fixed_rows, col));
}

QWidget* Grid::OpenEditor(int row, int col) {
  if (!CellTakesInput(row, col)) return nullptr;
  QModelIndex index = d_->model->index(row - d_->fixed_rows, col);
  d_->view->setCurrentIndex(index);
  d_->view->edit(index);
  return d_->view->indexWidget(index);
}

}  // namespace platform::qt
