#include "platform/qt/controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QCloseEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QMainWindow>
#include <QScreen>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "length_limit.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"

namespace platform::qt {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string ss(const QString& s) { return s.toStdString(); }

// Keeps the logical focus of each window: a control loses it only when
// another control of the same window takes it. Menus, message boxes and other
// windows take the keyboard focus for a while without taking it away. A
// widget inside a control (a tab bar, a grid's view or cell editor) stands
// for that control.
class FocusTracker : public QObject {
 public:
  static FocusTracker& instance() {
    static FocusTracker* tracker = new FocusTracker(qApp);
    return *tracker;
  }
  void track(QWidget* w, Control* control) {
    controls_.insert(w, control);
    connect(w, &QObject::destroyed, this, [this, w] { controls_.remove(w); });
  }
  void untrack(QWidget* w) { controls_.remove(w); }

 private:
  explicit FocusTracker(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { moved(now); });
  }
  // The innermost control holding `w`, or `w` itself when none does.
  QWidget* owner_of(QWidget* w) const {
    for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
      if (controls_.contains(p)) return p;
    return w;
  }
  void moved(QWidget* now) {
    if (!now) return;
    QWidget* win = now->window();
    if (win->windowType() == Qt::Popup || qobject_cast<QMenu*>(win)) return;
    QWidget* target = owner_of(now);
    QPointer<QWidget>& current = logical_[win];
    if (current == target) return;
    QWidget* left = current;
    current = target;
    if (left && controls_.contains(left) && controls_[left]->LostFocus) controls_[left]->LostFocus();
    // A control that refused to be left (a typo it sends the user back to)
    // has taken the focus again: the one the user was moving to never got it.
    if (logical_.value(win) != target) return;
    if (controls_.contains(target) && controls_[target]->GotFocus) controls_[target]->GotFocus();
  }
  QHash<QWidget*, Control*> controls_;
  QHash<QWidget*, QPointer<QWidget>> logical_;
};

// Clicking a selected option keeps it selected; the wrapper clears the others.
class OptionRadio : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override { setChecked(true); }
};

// A user's click toggles between cleared and ticked; greyed is set by code.
class TickBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

}  // namespace

// ---- Control ----

Control::Control(QWidget* w) : w_(w) {
  FocusTracker::instance().track(w, this);
  if (w->parentWidget()) w->show();
}

Control::~Control() {
  if (w_) {
    FocusTracker::instance().untrack(w_);
    delete w_.data();
  }
}

void Control::SetEnabled(bool on) {
  enabled_ = on;
  if (w_) w_->setEnabled(on);
}

bool Control::Usable() const { return w_ && w_->isEnabled(); }

void Control::SetVisible(bool on) {
  visible_ = on;
  if (w_) w_->setVisible(on);
}

int Control::Left() const { return px_to_twips(w_->x()); }
int Control::Top() const { return px_to_twips(w_->y()); }
int Control::Width() const { return px_to_twips(w_->width()); }
int Control::Height() const { return px_to_twips(w_->height()); }
void Control::SetLeft(int t) { w_->move(twips_to_px(t), w_->y()); }
void Control::SetTop(int t) { w_->move(w_->x(), twips_to_px(t)); }
void Control::SetWidth(int t) { w_->resize(twips_to_px(t), w_->height()); }
void Control::SetHeight(int t) { w_->resize(w_->width(), twips_to_px(t)); }
void Control::Move(int l, int t, int w, int h) {
  w_->setGeometry(twips_to_px(l), twips_to_px(t), twips_to_px(w), twips_to_px(h));
}
void Control::SetToolTipText(const std::string& text) { w_->setToolTip(qs(text)); }
void Control::SetFocus() { w_->setFocus(Qt::OtherFocusReason); }
void Control::SetForeColor(const QColor& color) {
  QPalette p = w_->palette();
  p.setColor(QPalette::WindowText, color);
  p.setColor(QPalette::Text, color);
  p.setColor(QPalette::ButtonText, color);
  w_->setPalette(p);
}
void Control::SetBackColor(const QColor& color) {
  QPalette p = w_->palette();
  p.setColor(QPalette::Window, color);
  p.setColor(QPalette::Base, color);
  w_->setPalette(p);
  w_->setAutoFillBackground(true);
}

// ---- TextBox ----

TextBox::TextBox(QWidget* parent) : Control(new QLineEdit(parent)) {
  QLineEdit* e = edit();
  e->setMaxLength(32767);
  e->setValidator(new LengthLimit(e, {[this] { return max_length_; },
                                      [this, e] {
                                        const std::string number = NumberBoxField(e);
                                        return number.empty() ? field_name_ : number;
                                      },
                                      [e] { return IsNumberBox(e); }}));
  QObject::connect(e, &QLineEdit::textChanged, e, [this] {
    if (Change) Change();
  });
}

QLineEdit* TextBox::edit() const { return static_cast<QLineEdit*>(widget()); }
std::string TextBox::Text() const { return ss(edit()->text()); }
void TextBox::SetText(const std::string& text) {
  QString t = qs(text);
  if (t != edit()->text()) LengthLimit::WriteByCode(edit(), t);
}
void TextBox::SetMaxLength(int chars) { max_length_ = chars < 0 ? 0 : chars; }
int TextBox::SelStart() const {
  return edit()->hasSelectedText() ? edit()->selectionStart() : edit()->cursorPosition();
}
int TextBox::SelLength() const { return edit()->hasSelectedText() ? edit()->selectionLength() : 0; }
void TextBox::SetSelStart(int pos) { edit()->setCursorPosition(pos); }
void TextBox::SetSelLength(int len) { edit()->setSelection(SelStart(), len); }
bool TextBox::Locked() const { return edit()->isReadOnly(); }
void TextBox::SetLocked(bool on) { edit()->setReadOnly(on); }

// ---- OptionButton ----

OptionButton::OptionButton(QWidget* parent, const std::string& caption)
    : Control(new OptionRadio(qs(caption), parent)) {
  QRadioButton* b = button();
  b->setAutoExclusive(false);
  QObject::connect(b, &QAbstractButton::toggled, b, [this, b](bool checked) {
    if (!checked) return;
    if (QWidget* container = b->parentWidget())
      for (QObject* child : container->children())
        if (auto* other = dynamic_cast<OptionRadio*>(child); other && other != b) other->setChecked(false);
    if (Click) Click();
  });
}

QRadioButton* OptionButton::button() const { return static_cast<QRadioButton*>(widget()); }
bool OptionButton::Value() const { return button()->isChecked(); }
void OptionButton::SetValue(bool on) { button()->setChecked(on); }
std::string OptionButton::Caption() const { return ss(button()->text()); }
void OptionButton::SetCaption(const std::string& c) { button()->setText(qs(c)); }

// ---- CheckBox ----

CheckBox::CheckBox(QWidget* parent, const std::string& caption) : Control(new TickBox(qs(caption), parent)) {
  box()->setTristate(true);
  QObject::connect(box(), &QCheckBox::stateChanged, box(), [this] {
    if (Click) Click();
  });
}

QCheckBox* CheckBox::box() const { return static_cast<QCheckBox*>(widget()); }
int CheckBox::Value() const {
  switch (box()->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}
void CheckBox::SetValue(int v) {
  box()->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}
std::string CheckBox::Caption() const { return ss(box()->text()); }
void CheckBox::SetCaption(const std::string& c) { box()->setText(qs(c)); }

// ---- ComboBox ----

ComboBox::ComboBox(QWidget* parent) : Control(new QComboBox(parent)) {
  QObject::connect(combo(), &QComboBox::currentIndexChanged, combo(), [this] {
    if (Click) Click();
  });
}

QComboBox* ComboBox::combo() const { return static_cast<QComboBox*>(widget()); }
void ComboBox::AddItem(const std::string& text) {
  // Qt chooses the first item added to an empty list; the list does not.
  const int before = combo()->currentIndex();
  QSignalBlocker block(combo());
  combo()->addItem(qs(text));
  combo()->setCurrentIndex(before);
}
void ComboBox::Clear() {
  QSignalBlocker block(combo());
  combo()->clear();
}
int ComboBox::ListCount() const { return combo()->count(); }
std::string ComboBox::List(int i) const { return ss(combo()->itemText(i)); }
int ComboBox::ListIndex() const { return combo()->currentIndex(); }
void ComboBox::SetListIndex(int i) {
  if (i < -1 || i >= ListCount())
    throw std::out_of_range("ListIndex " + std::to_string(i) + " outside the list");
  combo()->setCurrentIndex(i);
}
std::string ComboBox::Text() const { return ListIndex() < 0 ? std::string() : List(ListIndex()); }

// ---- ListBox ----

ListBox::ListBox(QWidget* parent) : Control(new QListWidget(parent)) {
  list()->setSelectionMode(QAbstractItemView::MultiSelection);
  QObject::connect(list(), &QListWidget::itemSelectionChanged, list(), [this] {
    if (Click) Click();
  });
}

QListWidget* ListBox::list() const { return static_cast<QListWidget*>(widget()); }
void ListBox::AddItem(const std::string& text) { list()->addItem(qs(text)); }
void ListBox::Clear() {
  QSignalBlocker block(list());
  list()->clear();
}
int ListBox::ListCount() const { return list()->count(); }
std::string ListBox::List(int i) const {
  auto* item = list()->item(i);
  return item ? ss(item->text()) : std::string();
}
bool ListBox::Selected(int i) const {
  auto* item = list()->item(i);
  return item && item->isSelected();
}
void ListBox::SetSelected(int i, bool on) {
  auto* item = list()->item(i);
  if (!item) throw std::out_of_range("list line " + std::to_string(i) + " does not exist");
  if (item->isSelected() != on) item->setSelected(on);
}
int ListBox::ListIndex() const { return list()->currentRow(); }
void ListBox::SetListIndex(int i) {
  QItemSelectionModel* sel = list()->selectionModel();
  sel->setCurrentIndex(list()->model()->index(i, 0), QItemSelectionModel::NoUpdate);
}

// ---- Frame, Label, CommandButton ----

Frame::Frame(QWidget* parent, const std::string& caption) : Control(new QGroupBox(qs(caption), parent)) {}
std::string Frame::Caption() const { return ss(static_cast<QGroupBox*>(widget())->title()); }
void Frame::SetCaption(const std::string& c) { static_cast<QGroupBox*>(widget())->setTitle(qs(c)); }

namespace {

// Raises a Click event on a left mouse release inside the widget.
class ClickFilter : public QObject {
 public:
  ClickFilter(QWidget* w, const Event* click) : QObject(w), click_(click) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) {
      auto* me = static_cast<QMouseEvent*>(e);
      auto* w = static_cast<QWidget*>(o);
      if (me->button() == Qt::LeftButton && w->rect().contains(me->position().toPoint()) && *click_) (*click_)();
    }
    return false;
  }

 private:
  const Event* click_;
};

}  // namespace

Label::Label(QWidget* parent, const std::string& caption) : Control(new QLabel(qs(caption), parent)) {
  label()->setWordWrap(true);
  label()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label()->installEventFilter(new ClickFilter(label(), &Click));
}
QLabel* Label::label() const { return static_cast<QLabel*>(widget()); }
std::string Label::Caption() const { return ss(label()->text()); }
void Label::SetCaption(const std::string& c) { label()->setText(qs(c)); }
void Label::SetAlignment(int code) {
  Qt::Alignment h = code == 1 ? Qt::AlignRight : code == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  label()->setAlignment(h | Qt::AlignTop);
}

CommandButton::CommandButton(QWidget* parent, const std::string& caption)
    : Control(new QPushButton(qs(caption), parent)) {
  QObject::connect(button(), &QPushButton::clicked, button(), [this] {
    if (Click) Click();
  });
}
void CommandButton::SetClickTakesFocus(bool on) { button()->setFocusPolicy(on ? Qt::StrongFocus : Qt::TabFocus); }
QPushButton* CommandButton::button() const { return static_cast<QPushButton*>(widget()); }
std::string CommandButton::Caption() const { return ss(button()->text()); }
void CommandButton::SetCaption(const std::string& c) { button()->setText(qs(c)); }
void CommandButton::Press() {
  if (Usable()) button()->click();
}

// ---- MenuItem ----

MenuItem::MenuItem(QMenuBar* bar, const std::string& caption) {
  menu_ = new QMenu(qs(caption), bar);
  act_ = bar->addMenu(menu_);
  connect_action();
}

MenuItem::MenuItem(MenuItem& parent, const std::string& caption, Kind kind) {
  if (!parent.menu_) throw std::logic_error("menu item '" + parent.Caption() + "' holds no menu");
  if (kind == Submenu) {
    menu_ = new QMenu(qs(caption), parent.menu_);
    act_ = parent.menu_->addMenu(menu_);
  } else if (caption == "-") {
    act_ = parent.menu_->addSeparator();
  } else {
    act_ = parent.menu_->addAction(qs(caption));
  }
  connect_action();
}

MenuItem::~MenuItem() {
  if (menu_) delete menu_.data();
  else delete act_.data();
}

void MenuItem::connect_action() {
  QObject::connect(act_, &QAction::triggered, act_, [this] {
    if (Click) Click();
  });
}

std::string MenuItem::Caption() const { return act_->isSeparator() ? "-" : ss(act_->text()); }
void MenuItem::SetCaption(const std::string& c) {
  act_->setSeparator(c == "-");
  if (c != "-") act_->setText(qs(c));
}
bool MenuItem::Enabled() const { return act_->isEnabled(); }
void MenuItem::SetEnabled(bool on) { act_->setEnabled(on); }
bool MenuItem::Visible() const { return act_->isVisible(); }
void MenuItem::SetVisible(bool on) { act_->setVisible(on); }
bool MenuItem::Checked() const { return act_->isChecked(); }
void MenuItem::SetChecked(bool on) {
  act_->setCheckable(true);
  act_->setChecked(on);
}
void MenuItem::Trigger() {
  if (act_->isEnabled() && act_->isVisible()) act_->trigger();
}

// ---- ScrollBar ----

ScrollBar::ScrollBar(QWidget* parent, bool vertical)
    : Control(new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent)) {
  QObject::connect(bar(), &QScrollBar::valueChanged, bar(), [this] {
    if (Change) Change();
  });
}
QScrollBar* ScrollBar::bar() const { return static_cast<QScrollBar*>(widget()); }
int ScrollBar::Min() const { return bar()->minimum(); }
int ScrollBar::Max() const { return bar()->maximum(); }
int ScrollBar::Value() const { return bar()->value(); }
void ScrollBar::SetMin(int v) { bar()->setMinimum(v); }
void ScrollBar::SetMax(int v) { bar()->setMaximum(v); }
void ScrollBar::SetValue(int v) { bar()->setValue(v); }
void ScrollBar::SetSmallChange(int v) { bar()->setSingleStep(v); }
void ScrollBar::SetLargeChange(int v) { bar()->setPageStep(v); }

// ---- TabStrip ----

namespace {

// Holds back the user's change of tab (a click on another tab, the wheel
// over the tabs) while the entry on the page on show is refused.
class TabChangeGate : public QObject {
 public:
  TabChangeGate(QTabBar* bar, std::function<bool()> entry_ends)
      : QObject(bar), bar_(bar), ends_(std::move(entry_ends)) {
    bar->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != bar_) return false;
    if (e->type() == QEvent::MouseButtonPress) {
      auto* me = static_cast<QMouseEvent*>(e);
      const int at = bar_->tabAt(me->position().toPoint());
      if (me->button() != Qt::LeftButton || at < 0 || at == bar_->currentIndex() || !bar_->isTabEnabled(at))
        return false;
      return !ends_();
    }
    if (e->type() == QEvent::Wheel) return !ends_();
    return false;
  }

 private:
  QTabBar* bar_;
  std::function<bool()> ends_;
};

}  // namespace

TabStrip::TabStrip(QWidget* parent, const std::vector<std::string>& captions) : Control(new QWidget(parent)) {
  auto* layout = new QVBoxLayout(widget());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  bar_ = new QTabBar(widget());
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(false);
  pages_ = new QStackedWidget(widget());
  pages_->setFrameShape(QFrame::StyledPanel);
  for (const auto& c : captions) {
    bar_->addTab(qs(c));
    pages_->addWidget(new QWidget(pages_));
  }
  layout->addWidget(bar_);
  layout->addWidget(pages_, 1);
  current_ = bar_->currentIndex() < 0 ? 0 : bar_->currentIndex();
  QObject::connect(bar_, &QTabBar::currentChanged, bar_, [this](int i) { changed(i); });
  new TabChangeGate(bar_, [this] { return entry_ends(); });
}

// The entry in progress on the page on show ends as at a click anywhere
// else: its control loses the focus to the tabs and checks what was typed.
// A refusal sends the user back into the control, on this page: the tab
// stays, as a screen does when a refusal keeps it.
bool TabStrip::entry_ends() {
  QWidget* page = pages_->currentWidget();
  QWidget* focus = QApplication::focusWidget();
  if (!page || !focus || !page->isAncestorOf(focus)) return true;
  const int refusals = NotANumberRefusals();
  bar_->setFocus(Qt::MouseFocusReason);
  return NotANumberRefusals() == refusals;
}

void TabStrip::changed(int index) {
  const int previous = current_;
  current_ = index;
  pages_->setCurrentIndex(index);
  if (Click && previous != index) Click(previous);
}

int TabStrip::Tabs() const { return bar_->count(); }
int TabStrip::Tab() const { return current_; }
void TabStrip::SetTab(int index) {
  if (index < 0 || index >= Tabs()) throw std::out_of_range("tab " + std::to_string(index) + " does not exist");
  bar_->setCurrentIndex(index);
}
std::string TabStrip::TabCaption(int i) const { return ss(bar_->tabText(i)); }
void TabStrip::SetTabCaption(int i, const std::string& c) { bar_->setTabText(i, qs(c)); }
bool TabStrip::TabEnabled(int i) const { return bar_->isTabEnabled(i); }
void TabStrip::SetTabEnabled(int i, bool on) {
  if (!on && i == bar_->currentIndex()) {
    // The tab bar would move to the next available tab by itself; the
    // screens expect the current tab to stay.
    QSignalBlocker block(bar_);
    bar_->setTabEnabled(i, false);
    bar_->setCurrentIndex(i);
    return;
  }
  bar_->setTabEnabled(i, on);
}
QWidget* TabStrip::Page(int i) const { return pages_->widget(i); }
void TabStrip::ClickTab(int i) {
  if (i < 0 || i >= Tabs() || !TabEnabled(i) || !widget()->isEnabled()) return;
  if (i != current_ && !entry_ends()) return;
  SetTab(i);
}

// ---- StatusBar ----

std::string StatusPanel::Text() const { return label_ ? ss(label_->text()) : std::string(); }
void StatusPanel::SetText(const std::string& text) {
  if (label_) label_->setText(qs(text));
}
void StatusPanel::SetWidth(int twips) {
  if (label_) label_->setMinimumWidth(twips_to_px(twips));
}

StatusBar::StatusBar(QWidget* parent, int panels) : Control(new QStatusBar(parent)) {
  bar()->setSizeGripEnabled(false);
  for (int i = 0; i < panels; ++i) {
    auto* label = new QLabel(bar());
    if (i == 0) bar()->addWidget(label, 1);
    else bar()->addPermanentWidget(label);
    panels_.push_back(std::make_unique<StatusPanel>(label));
  }
}
QStatusBar* StatusBar::bar() const { return static_cast<QStatusBar*>(widget()); }
StatusPanel& StatusBar::Panel(int index) {
  if (index < 1 || index > PanelCount()) throw std::out_of_range("panel " + std::to_string(index) + " does not exist");
  return *panels_[index - 1];
}

// ---- ToolBar ----

ToolBar::ToolBar(QWidget* parent) : Control(new QToolBar(parent)) { toolbar()->setMovable(false); }
QToolBar* ToolBar::toolbar() const { return static_cast<QToolBar*>(widget()); }
int ToolBar::AddButton(const std::string& tooltip, const QPixmap& picture) {
  QAction* a = toolbar()->addAction(QIcon(picture), qs(tooltip));
  buttons_.push_back(a);
  const int index = ButtonCount();
  QObject::connect(a, &QAction::triggered, a, [this, index] {
    if (ButtonClick) ButtonClick(index);
  });
  return index;
}
void ToolBar::AddSeparator() { toolbar()->addSeparator(); }
bool ToolBar::ButtonEnabled(int i) const { return buttons_.at(i - 1)->isEnabled(); }
void ToolBar::SetButtonEnabled(int i, bool on) { buttons_.at(i - 1)->setEnabled(on); }
void ToolBar::PressButton(int i) {
  QAction* a = buttons_.at(i - 1);
  if (a->isEnabled() && Usable()) a->trigger();
}

// ---- ImageList, ImageBox ----

int ImageList::Add(const QPixmap& picture, const std::string& key) {
  images_.emplace_back(key, picture);
  return Count();
}
const QPixmap& ImageList::ListImage(int index) const {
  if (index < 1 || index > Count()) throw std::out_of_range("image " + std::to_string(index) + " does not exist");
  return images_[index - 1].second;
}
const QPixmap& ImageList::ListImage(const std::string& key) const {
  for (auto& [k, p] : images_)
    if (k == key) return p;
  throw std::out_of_range("image '" + key + "' does not exist");
}

ImageBox::ImageBox(QWidget* parent) : Control(new QLabel(parent)) {}
void ImageBox::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  show_picture();
}
void ImageBox::SetStretch(bool on) {
  stretch_ = on;
  show_picture();
}
void ImageBox::show_picture() {
  auto* label = static_cast<QLabel*>(widget());
  label->setScaledContents(stretch_);
  label->setPixmap(picture_);
  if (!stretch_ && !picture_.isNull()) label->resize(picture_.size());
}

// ---- Form ----

namespace {

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form* form) : form_(form) {}
  void detach() { form_ = nullptr; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    bool cancel = false;
    if (form_ && form_->QueryUnload) form_->QueryUnload(cancel);
    if (cancel) {
      e->ignore();
      return;
    }
    e->accept();
    if (form_ && form_->Unloaded) form_->Unloaded();
  }
  void keyPressEvent(QKeyEvent* e) override {
    const QString text = e->text();
    if (form_ && form_->KeyPress) form_->KeyPress(text.isEmpty() ? 0 : text.at(0).unicode());
    QMainWindow::keyPressEvent(e);
  }

 private:
  Form* form_;
};

}  // namespace

Form::Form(const std::string& caption) : win_(new FormWindow(this)) {
  win_->setCentralWidget(new QWidget(win_));
  win_->setWindowTitle(qs(caption));
}

Form::~Form() {
  if (win_) {
    static_cast<FormWindow*>(win_.data())->detach();
    delete win_.data();
  }
}

QWidget* Form::client() const { return win_->centralWidget(); }
QMenuBar* Form::menu_bar() const { return win_->menuBar(); }
void Form::SetStatusBar(StatusBar& bar) { win_->setStatusBar(bar.bar()); }
std::string Form::Caption() const { return ss(win_->windowTitle()); }
void Form::SetCaption(const std::string& caption) { win_->setWindowTitle(qs(caption)); }
bool Form::Enabled() const { return win_->isEnabled(); }
void Form::SetEnabled(bool on) { win_->setEnabled(on); }
void Form::Show() { win_->show(); }
void Form::Hide() { win_->hide(); }
bool Form::Unload() {
  if (!win_->isVisible()) {
    // A hidden form closes without the close event; ask all the same.
    bool cancel = false;
    if (QueryUnload) QueryUnload(cancel);
    if (cancel) return false;
    if (Unloaded) Unloaded();
    return true;
  }
  return win_->close();
}
void Form::SetSizePx(int width, int height) { win_->resize(width, height); }
void Form::SetFixedDialogSizePx(int width, int height) {
  win_->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint);
  win_->setFixedSize(width, height);
}
void Form::CenterOnScreen() {
  QScreen* screen = win_->screen() ? win_->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->geometry();
  win_->move(area.x() + (area.width() - win_->width()) / 2, area.y() + (area.height() - win_->height()) / 2);
}
void Form::CenterOver(const QWidget* owner) {
  if (!owner) {
    CenterOnScreen();
    return;
  }
  const QWidget* over = owner->window();
  QPoint at = over->geometry().center() - QPoint(win_->width() / 2, win_->height() / 2);
  if (QScreen* screen = over->screen()) {
    const QRect area = screen->availableGeometry();
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - win_->width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - win_->height())));
  }
  win_->move(at);
}

}  // namespace platform::qt
