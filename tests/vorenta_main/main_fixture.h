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
  // The bytes of the template project as the screens hand it back: the
  // sheet-pile screen shows one corrosion rate for the sea-side zones above
  // the seabed mud and one for the land-side zones, so the template's
  // separate rates come back as the one shown; and its pipe-pile grid reads
  // the unused rows back with joint type 1.
  std::string template_as_stored() const {
    const std::string bytes = vkstest::read_bytes(program() / "新規.qm3");
    std::vector<std::string> lines;
    for (std::size_t from = 0; from < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", from);
      lines.push_back(bytes.substr(from, end == std::string::npos ? std::string::npos : end - from));
      from = end == std::string::npos ? bytes.size() : end + 2;
    }
    for (std::string& line : lines) {
      if (line == "0.3,0.1,0.2,0.03,0.1,0.03,0.02,50,0,0") line = "0.2,0.2,0.2,0.03,0.03,0.03,0.02,50,0,0";
    }
    constexpr std::size_t kFirstPipeRow = 39;  // the ten pipe-pile rows of the file
    for (std::size_t n = kFirstPipeRow; n < kFirstPipeRow + 10 && n < lines.size(); ++n) {
      if (lines[n] == "0,0,0,0,0,0,0") lines[n] = "0,0,1,0,0,0,0";
    }
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
  }
  // Edits the project title on the basic-conditions screen.
  static void edit_title(vorenta::app::Form1& f, const std::string& title);

  vkstest::ScratchDir dir;
  std::unique_ptr<vkstest::AllDoubles> doubles;
};

inline const char* kCaptionUntitled = "Quorvane5(部分係数法) Ver.1.0.0 - 無題";

}  // namespace maintest
