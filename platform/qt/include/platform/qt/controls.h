#pragma once
// Wrappers over Qt widgets that keep the property and event names of the
// front end's forms. Each wrapper owns one widget (or, for a menu item, one
// action). Properties are read with Name() and written with SetName(); events
// are std::function members named after the event (Click, Change, GotFocus,
// LostFocus, ...) that the form points at its own handler functions.
//
// Event rules the forms rely on:
//  - Click and Change fire when a value really changes, whether the user or
//    code changed it; writing the value a control already has fires nothing.
//  - An option button fires Click when it becomes selected; the options with
//    the same container form one group in which none may be selected.
//  - A control inside a disabled frame cannot be used, but keeps its own
//    Enabled value, which shows again when the frame is enabled.
//  - GotFocus/LostFocus follow the focus between controls of one window;
//    opening a menu, a message box or another window raises neither, and
//    moving within one control (a grid and its cell editor) neither.
//  - Disabling the current tab of a tab strip leaves it current.
// Geometry is in twips at 15 twips to a pixel. Texts are UTF-8.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class QStatusBar;
class QTabBar;
class QToolBar;

namespace platform::qt {

using Event = std::function<void()>;

// What every visible control has.
class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  QWidget* widget() const { return w_; }
  // The control's own Enabled: false also when set so inside a disabled frame.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Whether the user can reach it: its own Enabled and every container's.
  bool Usable() const;
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int twips);
  void SetTop(int twips);
  void SetWidth(int twips);
  void SetHeight(int twips);
  void Move(int left, int top, int width, int height);
  void SetToolTipText(const std::string& text);
  void SetFocus();
  void SetForeColor(const QColor& color);
  void SetBackColor(const QColor& color);

  // The control (or a part of it, such as a grid's cell editor) takes or
  // leaves the focus of its window.
  Event GotFocus, LostFocus;

 protected:
  explicit Control(QWidget* w);

 private:
  QPointer<QWidget> w_;
  bool enabled_ = true;
  bool visible_ = true;
};

// Elements of a control array, indexed as the forms index them (the indexes
// need not be contiguous). Bind() points one event of every element, present
// and future, at a handler that receives the element's index first.
template <class T>
class ControlArray {
 public:
  template <class... Args>
  T& Add(int index, Args&&... args) {
    auto item = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *item;
    items_[index] = std::move(item);
    for (auto& bind : binders_) bind(index, ref);
    return ref;
  }
  T& operator()(int index) const {
    auto it = items_.find(index);
    if (it == items_.end())
      throw std::out_of_range("control array element " + std::to_string(index) + " does not exist");
    return *it->second;
  }
  bool Exists(int index) const { return items_.count(index) != 0; }
  int Count() const { return static_cast<int>(items_.size()); }
  int LBound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int UBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  std::vector<int> Indexes() const {
    std::vector<int> v;
    for (auto& [i, item] : items_) v.push_back(i);
    return v;
  }
  template <class... A, class F>
  void Bind(std::function<void(A...)> T::*event, F handler) {
    auto binder = [event, handler](int index, T& item) {
      item.*event = [handler, index](A... a) { handler(index, a...); };
    };
    binders_.push_back(binder);
    for (auto& [i, item] : items_) binder(i, *item);
  }

 private:
  std::map<int, std::unique_ptr<T>> items_;
  std::vector<std::function<void(int, T&)>> binders_;
};

class TextBox : public Control {
 public:
  explicit TextBox(QWidget* parent);
  std::string Text() const;
  // Code may write a text longer than MaxLength; the limit holds for the
  // user's input. A key typed into a full box does nothing; a longer text
  // (a paste, the input method's text) that does not fit is cut to what
  // the box holds, with a box that says so, or, in a box of numbers
  // (number_entry.h), refused whole with a message. In a box of numbers a
  // key typed into a full box goes in, and the end of the entry refuses the
  // number typed whole as too long.
  void SetText(const std::string& text);
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int chars);  // 0: no limit
  // The name of the box's field in those words (a box of numbers is named
  // by its watch instead).
  const std::string& FieldName() const { return field_name_; }
  void SetFieldName(const std::string& name) { field_name_ = name; }
  int SelStart() const;
  int SelLength() const;
  void SetSelStart(int pos);
  void SetSelLength(int len);
  bool Locked() const;
  void SetLocked(bool on);
  QLineEdit* edit() const;

  Event Change;

 private:
  int max_length_ = 0;
  std::string field_name_;
};

class OptionButton : public Control {
 public:
  OptionButton(QWidget* parent, const std::string& caption = {});
  bool Value() const;
  // True selects this option and clears the others of its container; False
  // clears it, leaving the group with none selected.
  void SetValue(bool on);
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  QRadioButton* button() const;

  Event Click;
};

class CheckBox : public Control {
 public:
  CheckBox(QWidget* parent, const std::string& caption = {});
  int Value() const;        // 0 cleared, 1 ticked, 2 greyed
  void SetValue(int value);  // other values count as 0
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  QCheckBox* box() const;

  Event Click;  // every change of Value
};

// Drop-down list: the user chooses from the list only.
class ComboBox : public Control {
 public:
  explicit ComboBox(QWidget* parent);
  void AddItem(const std::string& text);
  void Clear();  // ListIndex becomes -1 without a Click
  int ListCount() const;
  std::string List(int index) const;
  int ListIndex() const;          // -1 when nothing is chosen
  void SetListIndex(int index);   // -1 .. ListCount-1
  std::string Text() const;
  QComboBox* combo() const;

  Event Click;  // ListIndex changed
};

// List in which each line is chosen or not on its own; a click toggles a line.
class ListBox : public Control {
 public:
  explicit ListBox(QWidget* parent);
  void AddItem(const std::string& text);
  void Clear();
  int ListCount() const;
  std::string List(int index) const;
  bool Selected(int index) const;
  void SetSelected(int index, bool on);
  int ListIndex() const;
  void SetListIndex(int index);
  QListWidget* list() const;

  Event Click;  // a line's choice changed
};

// Container with a caption. Disabling it blocks its contents.
class Frame : public Control {
 public:
  Frame(QWidget* parent, const std::string& caption = {});
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  QWidget* container() const { return widget(); }
};

class Label : public Control {
 public:
  Label(QWidget* parent, const std::string& caption = {});
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // 0 left, 1 right, 2 centre.
  void SetAlignment(int code);
  QLabel* label() const;

  Event Click;  // a left click on the label
};

class CommandButton : public Control {
 public:
  CommandButton(QWidget* parent, const std::string& caption = {});
  std::string Caption() const;
  void SetCaption(const std::string& caption);
  void Press();  // as a user's click, when usable
  // Off for a button that discards (ｷｬﾝｾﾙ): a click on it leaves the focus
  // where it is, so it never ends an entry left behind, whose refusal would
  // keep the focus there and the click from ever reaching the button.
  void SetClickTakesFocus(bool on);
  QPushButton* button() const;

  Event Click;
};

// A menu title on the menu bar, a command or a separator ("-") in a menu, or
// a submenu. Owns one action.
class MenuItem {
 public:
  MenuItem(QMenuBar* bar, const std::string& caption);  // menu title
  enum Kind { Command, Submenu };
  MenuItem(MenuItem& parent, const std::string& caption, Kind kind = Command);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Enabled() const;
  void SetEnabled(bool on);
  bool Visible() const;
  void SetVisible(bool on);
  bool Checked() const;
  void SetChecked(bool on);
  void Trigger();  // as the user's choice: nothing when disabled
  QAction* action() const { return act_; }
  QMenu* menu() const { return menu_; }

  Event Click;

 private:
  void connect_action();
  QPointer<QAction> act_;
  QPointer<QMenu> menu_;
};

class ScrollBar : public Control {
 public:
  ScrollBar(QWidget* parent, bool vertical);
  int Min() const;
  int Max() const;
  int Value() const;
  void SetMin(int v);
  void SetMax(int v);
  void SetValue(int v);
  void SetSmallChange(int v);
  void SetLargeChange(int v);
  QScrollBar* bar() const;

  Event Change;
};

// Tabs over a page per tab. Tabs count from 0; Tab is the current one.
// The user's change of tab first ends the entry in progress on the page on
// show, as a click elsewhere does (its control loses the focus and checks
// what was typed): while that entry is refused (number_entry.h), the tab
// stays, with the typo in sight. A change by code (SetTab) is not held.
class TabStrip : public Control {
 public:
  TabStrip(QWidget* parent, const std::vector<std::string>& captions);
  int Tabs() const;
  int Tab() const;
  void SetTab(int index);  // fires Click(previous) when the tab changes
  std::string TabCaption(int index) const;
  void SetTabCaption(int index, const std::string& caption);
  bool TabEnabled(int index) const;
  // An unavailable tab cannot be chosen; the current tab may be made
  // unavailable and stays current.
  void SetTabEnabled(int index, bool on);
  QWidget* Page(int index) const;  // container of the tab's controls
  // As the user's click on a tab: nothing when the tab is unavailable, or
  // when the entry on the page on show is refused.
  void ClickTab(int index);
  QTabBar* bar() const { return bar_; }

  std::function<void(int previous_tab)> Click;

 private:
  void changed(int index);
  bool entry_ends();
  QTabBar* bar_;
  QStackedWidget* pages_;
  int current_ = 0;
};

class StatusPanel {
 public:
  explicit StatusPanel(QLabel* label) : label_(label) {}
  std::string Text() const;
  void SetText(const std::string& text);
  void SetWidth(int twips);

 private:
  QPointer<QLabel> label_;
};

// Status bar with panels counted from 1; panel 1 carries the input hints.
class StatusBar : public Control {
 public:
  StatusBar(QWidget* parent, int panels);
  StatusPanel& Panel(int index);
  int PanelCount() const { return static_cast<int>(panels_.size()); }
  QStatusBar* bar() const;

 private:
  std::vector<std::unique_ptr<StatusPanel>> panels_;
};

// Toolbar with buttons counted from 1.
class ToolBar : public Control {
 public:
  explicit ToolBar(QWidget* parent);
  int AddButton(const std::string& tooltip, const QPixmap& picture = {});
  void AddSeparator();
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  bool ButtonEnabled(int index) const;
  void SetButtonEnabled(int index, bool on);
  void PressButton(int index);  // as the user's click: nothing when disabled
  QToolBar* toolbar() const;

  std::function<void(int index)> ButtonClick;

 private:
  std::vector<QPointer<QAction>> buttons_;
};

// Invisible store of pictures counted from 1, looked up by index or key.
class ImageList {
 public:
  int Add(const QPixmap& picture, const std::string& key = {});
  int Count() const { return static_cast<int>(images_.size()); }
  const QPixmap& ListImage(int index) const;
  const QPixmap& ListImage(const std::string& key) const;

 private:
  std::vector<std::pair<std::string, QPixmap>> images_;
};

class ImageBox : public Control {
 public:
  explicit ImageBox(QWidget* parent);
  void SetPicture(const QPixmap& picture);
  const QPixmap& Picture() const { return picture_; }
  void SetStretch(bool on);

 private:
  void show_picture();
  QPixmap picture_;
  bool stretch_ = false;
};

// A window with a menu bar, a client area for the controls (twips from its
// top-left corner) and an optional status bar along its bottom. Closing it,
// by the close box or by Unload, first asks QueryUnload, which may cancel;
// then Unload runs and the window hides.
class Form {
 public:
  explicit Form(const std::string& caption = {});
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  QWidget* client() const;  // parent of the form's controls
  QMenuBar* menu_bar() const;
  void SetStatusBar(StatusBar& bar);
  QMainWindow* window() const { return win_; }

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  bool Enabled() const;
  void SetEnabled(bool on);  // a disabled form takes no input at all
  void Show();
  void Hide();
  // Asks to close: true when the form closed, false when QueryUnload
  // cancelled.
  bool Unload();
  // Window size in pixels, and centred on the screen or over the window
  // of `owner` (kept on that window's screen).
  void SetSizePx(int width, int height);
  // A dialog of fixed size, as the platform's fixed dialogs are: that size,
  // a title bar with the close box only (no minimize or maximize button).
  // Called before the form is first shown.
  void SetFixedDialogSizePx(int width, int height);
  void CenterOnScreen();
  void CenterOver(const QWidget* owner);

  std::function<void(bool& cancel)> QueryUnload;
  Event Unloaded;
  // A key typed anywhere in the form: its character code (0 for keys that
  // type none).
  std::function<void(int key_ascii)> KeyPress;

 private:
  QPointer<QMainWindow> win_;
};

}  // namespace platform::qt
