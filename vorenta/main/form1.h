#pragma once
// The main window: menus, toolbar, the screen buttons and the eight input
// screens on their tab containers, the status bar with the input hints, the
// file commands and the recent-file list, and the window's life cycle (its
// load at start-up, the question about unsaved changes when it closes and
// the settings it saves when it unloads).
//
// The screens are hosted here and called through their load and store
// operations; every change of screen goes through the switcher, so the data
// of every screen but the one on show is always in the design data.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/calc_input_writer.h"
#include "data/design_data.h"
#include "platform/qt/controls.h"
#include "screens/screen_host.h"

namespace vorenta {

class BasicConditionsScreen;
class CompletedStateScreen;
class ConstructionStageScreen;
class SchematicScreen;
class SheetPileScreen;
class GroundSurfaceScreen;
class SoilLayerScreen;
class OtherForcesScreen;

// The window lives in a namespace of its own: the project-file operations
// of the data library already form the namespace vorenta::Form1.
namespace app {

inline constexpr int kScreenCount = 8;

// Questions and messages of the main window.
inline constexpr const char* kSaveCaption = "保存確認";
inline constexpr const char* kCloseChangedQuestion = "検討条件が更新されています。保存しますか？";
inline constexpr const char* kAdoptedChangedQuestion =
    "計算後に根入れ長、又は矢板長が変更されています。データを保存しますか？";
inline constexpr const char* kUnsavedQuestion = "現在開いているデータが保存されていません。保存しますか？";
inline constexpr const char* kSaveAsCaption = "名前を付けて保存";
inline constexpr const char* kOpenFilter = "Quorvane5【部分係数法】(*.qm3)|*.qm3|Quorvane2 (*.qm2)|*.qm2";
inline constexpr const char* kSaveFilter = "Quorvane5【部分係数法】(*.qm3)|*.qm3";
// Shown when the work files of the change test cannot be written: the
// message of the calculation input's work file.
inline constexpr const char* kWorkFileFailedMessage = kCalcInputWriteFailedMessage;

// "Quorvane5(部分係数法) Ver." & version & " - " & project name.
std::string MainWindowCaption(const std::string& version, const std::string& project_name);

class Form1 : public ScreenHost {
 public:
  Form1();
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // Shows the window; its load runs first, before it is drawn.
  void Show();

  // ---- life cycle ----
  void Form_Load();
  void Form_QueryUnload(bool& Cancel);
  void Form_Unload();
  void file_end_Click();

  // ---- recent files ----
  void UpdateFileMenu(const std::string& filename);
  bool OnRecentFilesList(const std::string& filename, Integer& npos);
  void WriteRecentFiles(const std::string& OpenFileName, Integer npos);
  void GetRecentFiles();

  // ---- file commands ----
  // New: true when the new project stands.
  bool file_new_Click();
  void file_open_Click();
  void mnuRecentFile_Click(int Index);
  // Save and Save As: true when the project was written.
  bool file_save_Click();
  bool file_add_Click();
  // The file name of dlg1: the path of the open project, "無題" while it has
  // none.
  const std::string& ProjectPath() const { return project_path_; }

  // ---- screens ----
  void opt_menu_Click(int Index);
  void inp_menu_Click(int Index);
  void tab_gm_Click(int Index);
  void Toolbar1_ButtonClick(int Index);  // buttons 1 to 8, 4 and 7 separators

  void set_sekkei_jk();
  void set_kanseiji_jk();
  void set_sekouji_jk();
  void set_yaita_jk();
  void set_tihyou_jk();
  void set_dosou_jk();
  void set_gairyoku_jk();
  void set_mosikizu_jk();
  void put_sekkei_jk();
  void put_kanseiji_jk();
  bool put_sekouji_jk();
  // False when the sheet-pile screen refuses an entry (it has told the
  // user why): the command that stores stops there.
  bool put_yaita_jk();
  bool put_tihyou_jk();
  bool put_dosou_jk();
  bool put_gairyoku_jk();
  // The seven data screens in their fixed order; false when a screen refused
  // its entries, and the stores after it are not made.
  bool StoreAllScreens();
  void LoadAllScreens();

  // ---- commands of the Option and Help menus ----
  void newver_Click();
  void ver_Click();

  // Commands built with the calculation run, the result summary, the mode
  // switch, the settlement, print, update, help and the table editors. Each
  // is an empty place until its part of the program is built: choosing it
  // does nothing.
  void run_Click();
  void k_kekka_Click();
  void s_kekka_Click();
  void mode_menu_Click(int Index);
  void set_settlement_Click();
  void file_print_Click();
  void update_Click();
  void help_Click();
  void helps_Click();
  void revrec_Click();
  void edit_kyit_Click();
  void edit_pyit_Click();
  void edit_Ganma_Click();
  void edit_option_Click();
  void Command1_Click();
  void cmdHelp_Click(int Index);
  // Refills lst_gm10 and lst_gm11 from the sheet-pile catalogues; the lists
  // come with the sheet-pile screen.
  void FillPileLists();

  // ---- ScreenHost ----
  void SetScreenEntryEnabled(int screen, bool on) override;
  void SetCompletedResultsEnabled(bool on) override;
  void SetConstructionResultsEnabled(bool on) override;
  void SetHintText(const std::string& text) override;
  void ReportChangedChoice(const std::string& text) override;

  // ---- controls ----
  platform::qt::TabStrip& tab_gm(int Index) const;
  // The sub-frames of a screen's tabs (none for screens 6 and 7).
  std::vector<platform::qt::Frame*> SubFrames(int screen) const;
  BasicConditionsScreen& BasicScreen() const { return *basic_; }
  CompletedStateScreen& CompletedScreen() const { return *completed_; }
  ConstructionStageScreen& ConstructionScreen() const { return *construction_; }
  SheetPileScreen& PileScreen() const { return *sheet_pile_; }
  GroundSurfaceScreen& SurfaceScreen() const { return *ground_surface_; }
  SoilLayerScreen& SoilScreen() const { return *soil_layer_; }
  OtherForcesScreen& ForcesScreen() const { return *other_forces_; }
  SchematicScreen& Schematic() const { return *schematic_; }

  platform::qt::Form form;
  std::unique_ptr<platform::qt::MenuItem> file, file_new, file_open, file_save, file_add, file_print, file_end;
  platform::qt::ControlArray<platform::qt::MenuItem> mnuRecentFile;  // 0 separator, 1..5
  std::unique_ptr<platform::qt::MenuItem> inp;
  platform::qt::ControlArray<platform::qt::MenuItem> inp_menu;  // 0..7
  std::unique_ptr<platform::qt::MenuItem> cal, run, k_kekka, s_kekka;
  std::unique_ptr<platform::qt::MenuItem> opt, set_settlement, edit_kyit, edit_pyit, edit_Ganma, edit_option, newver;
  platform::qt::ControlArray<platform::qt::MenuItem> mode_menu;  // 0 port, 1 river
  std::unique_ptr<platform::qt::MenuItem> hlp, help, helps, revrec, update, ver;
  std::unique_ptr<platform::qt::ToolBar> Toolbar1;
  platform::qt::ImageList img_lst2;
  std::unique_ptr<platform::qt::StatusBar> stv_gm;
  std::unique_ptr<platform::qt::Frame> frm_menu;
  platform::qt::ControlArray<platform::qt::OptionButton> opt_menu;  // 0..7
  std::unique_ptr<platform::qt::Label> Label1;

  // The screen on show, 0 to 7.
  Integer tab_no = 0;

  // When set, every load and store operation appends its name here.
  std::vector<std::string>* OperationTrace = nullptr;

 private:
  // Gathers the notes of changed choices while a command runs and shows
  // them together in the status bar when the outermost command ends.
  class ChangeNotes {
   public:
    explicit ChangeNotes(Form1& f);
    ~ChangeNotes();
    ChangeNotes(const ChangeNotes&) = delete;
    ChangeNotes& operator=(const ChangeNotes&) = delete;

   private:
    Form1& f_;
  };

  void build_menus();
  void build_toolbar();
  void build_screens();
  void trace(const char* operation);
  bool store_screen(int screen);
  void load_screen(int screen);
  void show_current_subframe(int screen);
  // Puts the focus on the first input of the screen's current tab; in a
  // grid, on its first cell that takes input.
  void focus_first_input(int screen);
  void set_caption();
  void show_mode_marks();
  // The mode command's work; `controls_current` is false while a project
  // just read is not yet on the screens.
  void set_mode(int Index, bool controls_current);
  // The save question of New, Open and the recent files: true to go on.
  bool ask_to_save(bool& written);
  bool changes_allow_replacing();
  // Reads the project at `path` and shows its first screen.
  bool load_project(const std::filesystem::path& path, bool recent_entry);
  // Hides the screen on show, loads all seven and shows screen 0.
  void show_first_screen();
  void snapshot_as_shown();
  bool save_to(const std::filesystem::path& path);
  bool straight_ground_shape() const;

  std::unique_ptr<BasicConditionsScreen> basic_;
  std::unique_ptr<CompletedStateScreen> completed_;
  std::unique_ptr<ConstructionStageScreen> construction_;
  std::unique_ptr<SheetPileScreen> sheet_pile_;
  std::unique_ptr<GroundSurfaceScreen> ground_surface_;
  std::unique_ptr<SoilLayerScreen> soil_layer_;
  std::unique_ptr<OtherForcesScreen> other_forces_;
  std::unique_ptr<platform::qt::TabStrip> schematic_tab_, temp_tab_;
  std::unique_ptr<SchematicScreen> schematic_;

  std::string project_path_;
  // Set for a project read from a "*.qm2" file: its save goes through Save
  // As, so no ".qm3" file of the same name is overwritten unasked.
  bool save_as_required_ = false;
  // Set while a refused switch selects the button of the screen kept on
  // show again, so that selection does not run the switcher once more.
  bool reselecting_ = false;
  int note_depth_ = 0;
  std::vector<std::string> notes_;
  std::string shown_note_;  // the notes last put in the status bar
  std::vector<std::unique_ptr<platform::qt::MenuItem>> separators_;
};

}  // namespace app

}  // namespace vorenta
