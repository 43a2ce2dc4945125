#pragma once
// A scratch program folder with the shipped start-up files, the template
// project, the sheet-pile tables and a partial-factor template of our own,
// the desktop doubles installed over it, and the main window started on it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/form1.h"
#include "platform/qt/process_runner.h"
#include "platform/qt/services.h"
#include "qt_doubles.h"
#include "test_support.h"

namespace maintest {

namespace fs = std::filesystem;

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Constructs the main window and runs its load.
  std::unique_ptr<vorenta::app::Form1> start();
  // A project file (a copy of the template) in the work folder.
  fs::path project_copy(const std::string& name);
  fs::path work() const { return dir.path() / "work"; }
  fs::path program() const { return dir.path() / "program"; }
  // Edits the project title on the basic-conditions screen.
  static void edit_title(vorenta::app::Form1& f, const std::string& title);

  vkstest::ScratchDir dir;
  std::unique_ptr<vkstest::AllDoubles> doubles;
};

// For a run with the real batch programs: the built programs and shipped
// tables of the program folder join the scratch program folder (its own
// files kept), the programs are started for real while this lives, and a
// question of a batch program is answered "No".
class RealPrograms {
 public:
  explicit RealPrograms(const fs::path& program);
  ~RealPrograms();
  RealPrograms(const RealPrograms&) = delete;
  RealPrograms& operator=(const RealPrograms&) = delete;

 private:
  platform::qt::PosixProcessRunner runner_;
  platform::qt::Services services_;
  platform::qt::ServicesScope scope_;
};

inline const char* kCaptionUntitled = "Quorvane5(部分係数法) Ver.1.0.0 - 無題";

}  // namespace maintest
