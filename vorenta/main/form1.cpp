/*
 * Builds the program's main window, starts the session and decides whether it may close. The
 * constructor makes the menus, toolbar, status bar and input screens and ties their events to
 * member functions; Show then runs Form_Load, which restores settings, places the screens and
 * opens a new project before the window appears. One screen number serves the Input menu, the
 * screen buttons and the tab strips, so the three must stay in the same order. The screens get
 * this object as their host and report hints and changed choices through it to the status bar.
 * Mode, project name and session state live in Module1, and Form_QueryUnload compares the stored
 * screens with the last saved state before letting the window go.
 */
#include "main/form1.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QPainter>
#include <QScreen>
#include <QToolBar>
#include <system_error>

#include "data/project_commands.h"
#include "main/main_globals.h"
#include "main/splash_about.h"
#include "main/startup_files.h"
#include "platform/qt/number_entry.h"
#include "platform/qt/runtime.h"
#include "platform/qt/services.h"
#include "schematic/schematic_screen.h"
#include "screens/basic_conditions_screen.h"
#include "screens/completed_state_screen.h"
#include "screens/construction_stage_screen.h"
#include "screens/ground_surface_screen.h"
#include "screens/other_forces_screen.h"
#include "screens/sheet_pile_screen.h"
#include "screens/soil_layer_screen.h"
#include "tables/table_messages.h"

namespace pq = platform::qt;
namespace fs = std::filesystem;

namespace vorenta {

namespace {

// Starting size; Form_Load raises the height where the tallest screen would not fit, while the
// width stays as it is here.
constexpr int kWindowWidthPx = 810;
constexpr int kWindowHeightPx = 610;
// The top follows from what lies above: the toolbar takes 0 to 420 and the frame of screen buttons
// 420 to 980, which leaves a gap of 40 before 1020. Changing either height means changing this
// value too.
constexpr int kContainerLeft = 120;   // twips in the client area
constexpr int kContainerTop = 1020;

// Pictures of the toolbar buttons, drawn so the program needs no files.
QPixmap ToolPicture(int kind) {
  QPixmap pm(20, 20);
  // A new QPixmap has undefined contents, so it must be filled before anything is drawn on it.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(40, 40, 40), 1));
  // The kind is the button's position in build_toolbar, counted without separators; 5 and anything
  // unlisted get the question mark.
  switch (kind) {
    case 0:  // new: a page with a folded corner
      p.setBrush(Qt::white);
      p.drawPolygon(QPolygon({QPoint(4, 2), QPoint(12, 2), QPoint(16, 6), QPoint(16, 18), QPoint(4, 18)}));
      p.drawPolyline(QPolygon({QPoint(12, 2), QPoint(12, 6), QPoint(16, 6)}));
      break;
    case 1:  // open: a folder
      p.setBrush(QColor(240, 200, 90));
      p.drawPolygon(QPolygon({QPoint(2, 5), QPoint(7, 5), QPoint(9, 7), QPoint(18, 7), QPoint(18, 17), QPoint(2, 17)}));
      break;
    case 2:  // save: a disk
      p.setBrush(QColor(70, 100, 170));
      p.drawRect(3, 3, 14, 14);
      p.setBrush(Qt::white);
      p.drawRect(6, 3, 8, 5);
      p.drawRect(5, 11, 10, 6);
      break;
    case 3:  // run: a calculator
      p.setBrush(QColor(220, 220, 225));
      p.drawRect(4, 2, 12, 16);
      p.setBrush(QColor(150, 200, 150));
      p.drawRect(6, 4, 8, 4);
      // Nine dots for the keys, at x = 7, 10, 13 and y = 11, 14, 17, which keeps them inside the
      // body drawn from (4, 2) to (16, 18).
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.drawPoint(7 + 3 * c, 11 + 3 * r);
      break;
    case 4:  // print: a printer
      p.setBrush(Qt::white);
      p.drawRect(6, 2, 8, 6);
      p.setBrush(QColor(160, 160, 165));
      p.drawRect(2, 8, 16, 7);
      p.setBrush(Qt::white);
      p.drawRect(6, 13, 8, 5);
      break;
    default: {  // help: a question mark
      p.setBrush(QColor(60, 120, 200));
      p.drawEllipse(2, 2, 16, 16);
      p.setPen(Qt::white);
      QFont f = p.font();
      f.setBold(true);
      f.setPixelSize(13);
      p.setFont(f);
      p.drawText(QRect(2, 2, 16, 16), Qt::AlignCenter, "?");
      break;
    }
  }
  return pm;
}

// Routes the table and project-file messages to the desktop's boxes.
class TableMessageBoxes : public tables::MessageBoxService {
 public:
  void Show(const tables::TableMessage& m) override {
    // Stop and Exclamation keep their icons; whatever else the tables send is shown as
    // Information.
    const pq::BoxIcon icon = m.icon == tables::MessageIcon::Stop          ? pq::BoxIcon::Stop
                             : m.icon == tables::MessageIcon::Exclamation ? pq::BoxIcon::Exclamation
                                                                          : pq::BoxIcon::Information;
    pq::MsgBox(m.text, pq::BoxButtons::Ok, icon, m.caption);
  }
};

// Has static storage because the tables are handed its address: it must outlive the registration
// that Form1 makes in its constructor and takes back in its destructor.
TableMessageBoxes table_boxes;

}  // namespace

namespace app {

namespace files = ::vorenta::Form1;

// Version "2.1" and project "Quay" give the title followed by " Ver.2.1 - Quay". An empty version,
// as when the version file cannot be read, leaves " Ver. - Quay".
std::string MainWindowCaption(const std::string& version, const std::string& project_name) {
  return std::string(kAppTitle) + " Ver." + version + " - " + project_name;
}

// The order of the steps matters: build_screens hands out panels of the status bar, so stv_gm has
// to exist before it is called.
Form1::Form1() : form(kAppTitle) {
  form.window()->setObjectName("Form1");
  // Escape in a box gives a typo up, as in a grid cell.
  pq::GiveUpEntryOnEscape(form.window());
  tables::SetMessageBoxService(&table_boxes);
  build_menus();
  build_toolbar();
  stv_gm = std::make_unique<pq::StatusBar>(form.window(), 1);
  form.SetStatusBar(*stv_gm);
  build_screens();
  form.QueryUnload = [this](bool& cancel) { Form_QueryUnload(cancel); };
  form.Unloaded = [this] { Form_Unload(); };
  project_path_ = kUntitledProject;
}

// Withdraws the message service registered by the constructor, so table messages are no longer
// routed to the desktop's boxes once the window is gone.
Form1::~Form1() { tables::SetMessageBoxService(nullptr); }

// Items are made first and connected last, because the handlers are set through the finished
// pointers. A menu must exist before its entries, which take it as their parent, and entries are
// created in the order they are meant to appear.
void Form1::build_menus() {
  using Item = pq::MenuItem;
  QMenuBar* bar = form.menu_bar();
  file = std::make_unique<Item>(bar, "ﾌｧｲﾙ(&F)");
  file_new = std::make_unique<Item>(*file, "新規作成(&N)");
  file_open = std::make_unique<Item>(*file, "開く(&O)");
  file_save = std::make_unique<Item>(*file, "上書き保存(&S)");
  file_add = std::make_unique<Item>(*file, "名前を付けて保存(&A)");
  separators_.push_back(std::make_unique<Item>(*file, "-"));
  file_print = std::make_unique<Item>(*file, "印刷(&P)");
  // Index 0 is the separator above the recent files and 1 to 5 are the files, so file numbers
  // match the indexes. The captions set here are placeholders, and all six items start hidden.
  mnuRecentFile.Add(0, *file, "-");
  for (int i = 1; i <= 5; ++i) mnuRecentFile.Add(i, *file, kRecentKeyPrefix + std::to_string(i));
  for (int i = 0; i <= 5; ++i) mnuRecentFile(i).SetVisible(false);
  separators_.push_back(std::make_unique<Item>(*file, "-"));
  file_end = std::make_unique<Item>(*file, "Quorvaneの終了(&X)");

  inp = std::make_unique<Item>(bar, "ﾃﾞｰﾀ入力（&I）");
  const char* entries[kScreenCount] = {"基本条件（&A）", "完成時（&B）", "施工時（&C）", "矢板（&D）",
                                       "地表面（&E）",   "土層（&F）",   "他外力（&G）", "模式図（&H）"};
  // The index is the screen number, the same one that opt_menu and tab_gm take; reordering the
  // texts alone would open the wrong screens.
  for (int i = 0; i < kScreenCount; ++i) inp_menu.Add(i, *inp, entries[i]);

  cal = std::make_unique<Item>(bar, "計算(&C)");
  run = std::make_unique<Item>(*cal, "実行(&R)");
  k_kekka = std::make_unique<Item>(*cal, "完成時の検討結果");
  s_kekka = std::make_unique<Item>(*cal, "施工時の検討結果");

  opt = std::make_unique<Item>(bar, "ｵﾌﾟｼｮﾝ(&O)");
  // The indexes are the values of Module1::CalMode, which show_mode_marks relies on when it sets
  // the check marks.
  mode_menu.Add(0, *opt, "港湾・漁港");
  mode_menu.Add(1, *opt, "河川");
  separators_.push_back(std::make_unique<Item>(*opt, "-"));
  set_settlement = std::make_unique<Item>(*opt, "沈下量");
  separators_.push_back(std::make_unique<Item>(*opt, "-"));
  edit_kyit = std::make_unique<Item>(*opt, "鋼矢板データの追加...");
  edit_pyit = std::make_unique<Item>(*opt, "PC矢板データの追加...");
  edit_Ganma = std::make_unique<Item>(*opt, "部分係数の追加");
  edit_option = std::make_unique<Item>(*opt, "ｶｽﾀﾏｲｽﾞ(&C)...");
  separators_.push_back(std::make_unique<Item>(*opt, "-"));
  newver = std::make_unique<Item>(*opt, "起動時に最新バージョンをチェック(&V)");

  hlp = std::make_unique<Item>(bar, "ﾍﾙﾌﾟ(&H)");
  help = std::make_unique<Item>(*hlp, "操作説明書(&J)");
  helps = std::make_unique<Item>(*hlp, "商品概説書(&k)");
  separators_.push_back(std::make_unique<Item>(*hlp, "-"));
  update = std::make_unique<Item>(*hlp, "最新バージョンの確認(&U)");
  revrec = std::make_unique<Item>(*hlp, "更新履歴の確認(&R)");
  separators_.push_back(std::make_unique<Item>(*hlp, "-"));
  ver = std::make_unique<Item>(*hlp, "ﾊﾞｰｼﾞｮﾝ情報(&A)");

  file_new->Click = [this] { file_new_Click(); };
  file_open->Click = [this] { file_open_Click(); };
  file_save->Click = [this] { file_save_Click(); };
  file_add->Click = [this] { file_add_Click(); };
  file_print->Click = [this] { file_print_Click(); };
  file_end->Click = [this] { file_end_Click(); };
  // One handler serves the whole group and receives the index of the item clicked.
  mnuRecentFile.Bind(&Item::Click, [this](int i) { mnuRecentFile_Click(i); });
  inp_menu.Bind(&Item::Click, [this](int i) { inp_menu_Click(i); });
  run->Click = [this] { run_Click(); };
  k_kekka->Click = [this] { k_kekka_Click(); };
  s_kekka->Click = [this] { s_kekka_Click(); };
  mode_menu.Bind(&Item::Click, [this](int i) { mode_menu_Click(i); });
  set_settlement->Click = [this] { set_settlement_Click(); };
  edit_kyit->Click = [this] { edit_kyit_Click(); };
  edit_pyit->Click = [this] { edit_pyit_Click(); };
  edit_Ganma->Click = [this] { edit_Ganma_Click(); };
  edit_option->Click = [this] { edit_option_Click(); };
  newver->Click = [this] { newver_Click(); };
  help->Click = [this] { help_Click(); };
  helps->Click = [this] { helps_Click(); };
  update->Click = [this] { update_Click(); };
  revrec->Click = [this] { revrec_Click(); };
  ver->Click = [this] { ver_Click(); };
}

void Form1::build_toolbar() {
  // The toolbar stands at the top of the client area, above the screen
  // buttons, as the containers' fixed top (1020 twips) expects.
  Toolbar1 = std::make_unique<pq::ToolBar>(form.client());
  Toolbar1->Move(0, 0, pq::px_to_twips(kWindowWidthPx), 420);
  Toolbar1->toolbar()->setIconSize(QSize(20, 20));
  const char* tips[6] = {"新規", "開く", "上書き保存", "計算", "印刷", "ヘルプ"};
  // Adds the pictures in the order of the tips; ToolPicture counts from 0, but ListImage below
  // counts from 1.
  for (int i = 0; i < 6; ++i) img_lst2.Add(ToolPicture(i));
  // Buttons 4 and 7 of the bar are separators; the wrapper counts only the
  // buttons, so its numbers map onto 1, 2, 3, 5, 6, 8.
  static constexpr int kBarNumber[6] = {1, 2, 3, 5, 6, 8};
  // Separators go in before the fourth and sixth buttons, giving new, open, save, separator, run,
  // print, separator, help. This must agree with kBarNumber.
  for (int i = 0; i < 6; ++i) {
    if (i == 3 || i == 5) Toolbar1->AddSeparator();
    Toolbar1->AddButton(tips[i], img_lst2.ListImage(i + 1));
  }
  // The wrapper's index starts at 1. The run button arrives as 4, kBarNumber[3] is 5, and the
  // handler gets 5, its place on the bar with the separator counted.
  Toolbar1->ButtonClick = [this](int index) { Toolbar1_ButtonClick(kBarNumber[index - 1]); };
}

void Form1::build_screens() {
  QWidget* client = form.client();
  frm_menu = std::make_unique<pq::Frame>(client);
  frm_menu->Move(kContainerLeft, 420, 11600, 560);
  const char* buttons[kScreenCount] = {"基本条件", "完成時", "施工時", "矢板", "地表面", "土層", "他外力", "模式図"};
  // A step of 1140 with a width of 1100 leaves 40 between buttons. The eighth starts at 120 + 1140
  // * 7 = 8100 and ends at 9200, short of the label at 9400.
  for (int i = 0; i < kScreenCount; ++i) opt_menu.Add(i, frm_menu->container(), buttons[i]).Move(120 + 1140 * i, 150, 1100, 300);
  Label1 = std::make_unique<pq::Label>(frm_menu->container(), "港湾・漁港");
  Label1->Move(9400, 150, 2000, 300);
  // The label stays hidden and disabled here, though show_mode_marks keeps its caption in step
  // with the mode.
  Label1->SetVisible(false);
  Label1->SetEnabled(false);
  // A screen button switches screens as the menu does: a click takes no
  // focus from the entry being made, so the screen left is stored with the
  // focus still in it, and a refused entry keeps it there. A screen
  // entered takes the focus on its first input.
  for (int i = 0; i < kScreenCount; ++i) opt_menu(i).widget()->setFocusPolicy(Qt::TabFocus);
  // A click counts only when the button ends up chosen, and reselecting_ shuts out changes the
  // window makes itself. After opt_menu_Click, tab_no tells whether the switch took place: if the
  // screen left refused its entry, tab_no is not i and the focus is not moved.
  opt_menu.Bind(&pq::OptionButton::Click, [this](int i) {
    if (!opt_menu(i).Value() || reselecting_) return;
    opt_menu_Click(i);
    if (tab_no == i) focus_first_input(i);
  });

  basic_ = std::make_unique<BasicConditionsScreen>(client, *this);
  completed_ = std::make_unique<CompletedStateScreen>(client, *this);
  construction_ = std::make_unique<ConstructionStageScreen>(client, *this);
  sheet_pile_ = std::make_unique<SheetPileScreen>(client, *this);
  ground_surface_ = std::make_unique<GroundSurfaceScreen>(client, *this);
  soil_layer_ = std::make_unique<SoilLayerScreen>(client, *this);
  // The soil grids' cell hints go to the same status-bar panel as the
  // hints of the text boxes.
  soil_layer_->SetGridHintPanel(&stv_gm->Panel(1));
  other_forces_ = std::make_unique<OtherForcesScreen>(client, *this);
  schematic_tab_ = std::make_unique<pq::TabStrip>(client, std::vector<std::string>{"模式図"});
  schematic_tab_->Move(kContainerLeft, kContainerTop, 11600, 7700);
  // The schematic is drawn inside the first page of its strip, so the strip has to be made first.
  schematic_ = std::make_unique<SchematicScreen>(schematic_tab_->Page(0), stv_gm->Panel(1));
  temp_tab_ = std::make_unique<pq::TabStrip>(client, std::vector<std::string>{"temp"});
  temp_tab_->Move(kContainerLeft, kContainerTop, 3000, 1200);
  temp_tab_->SetVisible(false);
  temp_tab_->SetEnabled(false);
  // Safe to reach through tab_gm only from here on, since it dereferences the screens made above.
  // Each handler keeps its own copy of i; strip 9, the second one of the basic conditions, gets no
  // handler in this loop.
  for (int i = 0; i <= 8; ++i) tab_gm(i).Click = [this, i](int) { tab_gm_Click(i); };
  for (int i = 0; i < kScreenCount; ++i) {
    tab_gm(i).SetVisible(false);
    tab_gm(i).SetEnabled(false);
  }
  basic_->Command1->Click = [this] { Command1_Click(); };
  basic_->cmdHelp.Bind(&pq::CommandButton::Click, [this](int i) { cmdHelp_Click(i); });
  completed_->cmdHelp.Bind(&pq::CommandButton::Click, [this](int i) { cmdHelp_Click(i); });
  construction_->cmdHelp.Bind(&pq::CommandButton::Click, [this](int i) { cmdHelp_Click(i); });
  ground_surface_->cmdHelp.Bind(&pq::CommandButton::Click, [this](int i) { cmdHelp_Click(i); });
  soil_layer_->cmdHelp.Bind(&pq::CommandButton::Click, [this](int i) { cmdHelp_Click(i); });
  other_forces_->cmdHelp.Bind(&pq::CommandButton::Click, [this](int i) { cmdHelp_Click(i); });
  sheet_pile_->cmdHelp.Bind(&pq::CommandButton::Click, [this](int i) { cmdHelp_Click(i); });
  schematic_->cmdHelp.Bind(&pq::CommandButton::Click, [this](int i) { cmdHelp_Click(i); });
}

// Gives one numbering to strips that belong to different owners: 0 to 6 and 9 lie in the screens,
// 7 and 8 in this window. The reference is to the owner's object and lasts no longer than that
// owner.
pq::TabStrip& Form1::tab_gm(int Index) const {
  switch (Index) {
    case 0: return basic_->tab_gm(0);
    case 1: return completed_->tab_gm(1);
    case 2: return construction_->tab_gm(2);
    case 3: return sheet_pile_->tab_gm(3);
    case 4: return ground_surface_->tab_gm(4);
    case 5: return soil_layer_->tab_gm(5);
    case 6: return other_forces_->tab_gm(6);
    case 7: return *schematic_tab_;
    case 8: return *temp_tab_;
    case 9: return basic_->tab_gm(9);
    default:
      // An unknown index is a programming error and is thrown, since there is no strip a reference
      // could stand for.
      throw std::out_of_range("tab_gm(" + std::to_string(Index) + ") does not exist");
  }
}

// Collects the frames by the indexes that exist in the screen's array, so gaps in the numbering do
// no harm. Screens 2 and 3 both name their array fra_sgm3, but these are separate arrays. Any
// other number, such as 6 or 7, gives an empty list; the pointers remain the screens' property.
std::vector<pq::Frame*> Form1::SubFrames(int screen) const {
  std::vector<pq::Frame*> frames;
  if (screen == 0) {
    for (int i : basic_->fra_sgm1.Indexes()) frames.push_back(&basic_->fra_sgm1(i));
  } else if (screen == 1) {
    for (int i : completed_->fra_sgm2.Indexes()) frames.push_back(&completed_->fra_sgm2(i));
  } else if (screen == 2) {
    for (int i : construction_->fra_sgm3.Indexes()) frames.push_back(&construction_->fra_sgm3(i));
  } else if (screen == 3) {
    for (int i : sheet_pile_->fra_sgm3.Indexes()) frames.push_back(&sheet_pile_->fra_sgm3(i));
  } else if (screen == 4) {
    for (int i : ground_surface_->fra_sgm5.Indexes()) frames.push_back(&ground_surface_->fra_sgm5(i));
  } else if (screen == 5) {
    for (int i : soil_layer_->fra_sgm6.Indexes()) frames.push_back(&soil_layer_->fra_sgm6(i));
  }
  return frames;
}

// Loading comes first so that the window appears with its final size, caption and project.
void Form1::Show() {
  Form_Load();
  form.Show();
}

// ---- life cycle ----

void Form1::Form_Load() {
  std::error_code ec;
  Module1::AppPath = pq::services().program_folder.string();
  // With an error code passed, a folder that cannot be entered raises no exception, and start-up
  // goes on.
  fs::current_path(Module1::AppPath, ec);
  const fs::path app(Module1::AppPath);

  Module1::ProgramVersion = ReadVersionText(app / kVersionFile).value_or("");

  {
    // The rest of the loading keeps the thread busy, so the splash is painted at once by repaint
    // and processEvents instead of waiting for the event loop. The block unloads it before the
    // main window is laid out.
    frmSplash splash;
    splash.Form_Load();
    splash.form.Show();
    splash.form.window()->repaint();
    QApplication::processEvents();
    splash.Unload();
  }

  form.SetSizePx(kWindowWidthPx, kWindowHeightPx);
  // Fonts and bars differ between desktops: the window grows where its
  // client area could not hold a screen at its place.
  const int menu_h = form.menu_bar()->sizeHint().height();
  const int status_h = stv_gm->bar()->sizeHint().height();
  // Finds the height needed by the tallest screen below the container top, plus 2 pixels. With a
  // menu of 25, a status bar of 22 and a need of 580 the sum is 627, above 610, so the window
  // becomes 627 high; a sum of 600 would leave it at 610.
  int need = pq::twips_to_px(kContainerTop) + 2;
  for (int i = 0; i < kScreenCount; ++i) need = std::max(need, pq::twips_to_px(kContainerTop) + tab_gm(i).widget()->height() + 2);
  if (menu_h + status_h + need > kWindowHeightPx) form.SetSizePx(kWindowWidthPx, menu_h + status_h + need);
  // Centred after the height is settled, as a later change of size would shift the middle.
  form.CenterOnScreen();

  GetRecentFiles();
  // The folder offered first comes from the newest entry's caption, cut after its last slash of
  // either kind: "/work/quay/a.dat" gives "/work/quay/". A caption without a slash gives an empty
  // folder.
  const std::string first = mnuRecentFile(1).Caption();
  const std::size_t slash = first.find_last_of("/\\");
  Module1::LastDir = slash == std::string::npos ? std::string() : first.substr(0, slash + 1);

  Module1::ProjectName = kUntitledProject;
  // Brings the strips 0 to 8 to the same place, one over another, and hides them; the screen to be
  // seen is chosen later.
  for (int i = 0; i <= 8; ++i) {
    tab_gm(i).SetLeft(kContainerLeft);
    tab_gm(i).SetTop(kContainerTop);
    tab_gm(i).SetVisible(false);
    tab_gm(i).SetEnabled(false);
  }
  // Needs ProgramVersion and ProjectName, both set above.
  set_caption();
  newver->SetChecked(basSubMain::VerCheckFlag);

  // A failed read is reported but does not stop the start.
  if (!Module6::ReadFuryokuFile(app))
    pq::MsgBox(BuoyancyFileMessage(app / kBuoyancyFile), pq::BoxButtons::Ok, pq::BoxIcon::Exclamation);
  fs::current_path(app, ec);

  // Anything but 1 in the stored setting counts as 0, so the mode is one of the two that have a
  // menu item.
  Module1::CalMode = SettingAsInteger(pq::GetSetting(kSettingsSection, kCalModeKey, "0")) == 1 ? 1 : 0;
  Module1::StartupCalMode = Module1::CalMode;
  show_mode_marks();

  files::DeleteStaleWorkFiles();
  if (!file_new_Click()) {
    // Without its templates the program still opens, on an empty project
    // that the user can replace by Open; changes to it are still noticed.
    // As after a project read, no material was chosen before, so showing
    // it gives no warning about a changed material.
    Module1::LastMaterialOption = -1;
    show_first_screen();
    if (!files::HasSnapshot()) snapshot_as_shown();
  }
  // From now on closing asks about unsaved work; while this is 0, Form_QueryUnload lets the window
  // go without a question.
  Module1::SessionReady = -1;
}

// Sets Cancel to true to keep the window open and otherwise leaves it as it came. The screens are
// stored first because the comparison works on stored data, not on what still stands in the boxes.
void Form1::Form_QueryUnload(bool& Cancel) {
  if (Module1::SessionReady == 0) return;
  std::error_code ec;
  fs::current_path(Module1::AppPath, ec);
  // An entry the screens would refuse (a row typed partly, a typo) is work
  // typed since the last save like any other change: leaving asks about it
  // as about any change, and Save, if asked to, refuses it as ever.
  bool stored = false;
  {
    // The holder lives for the store alone, so the boxes shown further down fall outside it.
    pq::HeldBoxes refusals;
    stored = StoreAllScreens();
  }
  // The general question also covers a refused store, where no comparison is made and the work
  // counts as changed.
  const char* question = kCloseChangedQuestion;
  if (stored) {
    bool written = false;
    const std::array<Integer, 4> r = files::CheckUnsavedChanges(written);
    if (!written) {
      // Closing now could lose the work: the close ends here instead.
      pq::MsgBox(kWorkFileFailedMessage);
      Cancel = true;
      return;
    }
    // Four zeros mean no difference was found, and the window closes without asking.
    if (r == std::array<Integer, 4>{0, 0, 0, 0}) return;
    if (r[0] == kOnlyAdoptedValuesDiffer) question = kAdoptedChangedQuestion;
  }
  switch (pq::MsgBox(question, pq::BoxButtons::YesNoCancel, pq::BoxIcon::Information, kSaveCaption, 1)) {
    case pq::BoxAnswer::Yes: {
      // An untitled project has no file to overwrite, so it goes through Save As; both ways report
      // whether the work was saved.
      const bool saved = project_path_ == kUntitledProject ? file_add_Click() : file_save_Click();
      // The window closes only when the work is saved.
      if (!saved) Cancel = true;
      return;
    }
    case pq::BoxAnswer::No: return;
    // Whatever is neither Yes nor No keeps the window open, so no work is dropped without a clear
    // answer.
    default: Cancel = true; return;
  }
}

void Form1::Form_Unload() {
  // Form_Load reads this back under the same section and key, so the mode chosen last is the one
  // the next session starts in.
  pq::SaveSetting(kSettingsSection, kCalModeKey, std::to_string(Module1::CalMode));
  pq::SaveSetting(kSettingsSection, kVerCheckKey, BooleanSetting(basSubMain::VerCheckFlag));
}

// Asks nothing itself: the question about unsaved work belongs to Form_QueryUnload, which the
// constructor ties to the form.
void Form1::file_end_Click() { form.Unload(); }

// ---- Option and Help menus ----

void Form1::newver_Click() {
  // The flag changes in memory and is written to the settings by Form_Unload.
  basSubMain::VerCheckFlag = !basSubMain::VerCheckFlag;
  newver->SetChecked(basSubMain::VerCheckFlag);
}

void Form1::ver_Click() {
  // The dialog is a local object, so it must be finished with by the time ShowModal returns.
  frmAbout about;
  about.Form_Load();
  about.form.CenterOver(form.window());
  pq::services().forms->ShowModal(*about.form.window(), form.window());
}

// ---- ScreenHost ----

void Form1::SetScreenEntryEnabled(int screen, bool on) {
  // The button and the menu item lead to the same screen and are switched together, so that
  // neither offers a way the other bars.
  opt_menu(screen).SetEnabled(on);
  inp_menu(screen).SetEnabled(on);
}
void Form1::SetCompletedResultsEnabled(bool on) { k_kekka->SetEnabled(on); }
void Form1::SetConstructionResultsEnabled(bool on) { s_kekka->SetEnabled(on); }
void Form1::SetHintText(const std::string& text) { stv_gm->Panel(1).SetText(text); }

void Form1::ReportChangedChoice(const std::string& text) {
  // Inside a ChangeNotes scope the text is queued and shown when the outermost scope ends; outside
  // one it goes to the panel at once. Without the queue, a command that changes several choices
  // would leave just its last note visible.
  if (note_depth_ > 0) {
    notes_.push_back(text);
    return;
  }
  shown_note_ = text;
  SetHintText(text);
}

Form1::ChangeNotes::ChangeNotes(Form1& f) : f_(f) {
  // Scopes may nest. The depth is tested before it is raised, so only the outermost scope empties
  // the list and an inner one keeps the notes gathered so far.
  if (f_.note_depth_++ == 0) f_.notes_.clear();
}

Form1::ChangeNotes::~ChangeNotes() {
  // An inner scope, say depth 2 falling to 1, leaves the notes for the outer one to show.
  if (--f_.note_depth_ > 0) return;
  // A note of an earlier command does not stay to speak of this one.
  if (f_.notes_.empty()) {
    // The panel is shared with the input hints, so it is cleared only while it still shows the old
    // note; a hint that has replaced it stays.
    if (!f_.shown_note_.empty() && f_.stv_gm->Panel(1).Text() == f_.shown_note_) f_.SetHintText("");
    f_.shown_note_.clear();
    return;
  }
  std::string text;
  for (const std::string& n : f_.notes_) text += (text.empty() ? "" : "　") + n;
  f_.notes_.clear();
  // Remembered so that the next outermost scope can tell this note from a hint.
  f_.shown_note_ = text;
  f_.SetHintText(text);
}

// The caption does not follow the globals by itself; call this after changing the project name or
// version.
void Form1::set_caption() { form.SetCaption(MainWindowCaption(Module1::ProgramVersion, Module1::ProjectName)); }

void Form1::show_mode_marks() {
  // Sets both marks from the one mode value, so they cannot both be on. Call it after each change
  // of CalMode.
  mode_menu(0).SetChecked(Module1::CalMode == 0);
  mode_menu(1).SetChecked(Module1::CalMode == 1);
  Label1->SetCaption(Module1::CalMode == 1 ? "河川" : "港湾・漁港");
}

}  // namespace app

}  // namespace vorenta
