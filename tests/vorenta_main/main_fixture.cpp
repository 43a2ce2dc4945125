/*
 * Gives each test a freshly filled program folder and known global state, since the design, the
 * modes and the flags are globals that outlast a test. SetUp fills the folder before it installs
 * the doubles over it, start() then loads a main window, and TearDown removes the doubles.
 * RealPrograms needs the folder SetUp made, and starts processes for real while it lives.
 */
#include "main_fixture.h"

#include <cstdlib>

#include "data/design_data.h"
#include "main/main_globals.h"
#include "screens/basic_conditions_screen.h"
#include "tables/partial_factor_file.h"

namespace maintest {

using namespace vorenta;

void MainWindowTest::SetUp() {
  fs::create_directories(program());
  fs::create_directories(work());
  const fs::path shipped = fs::path(VKS_SOURCE_DIR) / "shipped";
  for (const char* name : {"SYSVER.DAT", "Furyoku.dat", "新規.qm3", "YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04",
                           "YAITA.D05", "YAITA.C01", "YAITA.C02"})
    fs::copy_file(shipped / name, program() / name);
  // The factor template: values of our own.
  DesignData f;
  // Tests read these back: the second value, 1.1, shows as 1.10 in the factor dialog.
  for (auto& row : f.PartialFactors.Values) row = {1.0, 1.1, 1.2, 0};
  f.ConstructionPartialFactors = {1.0, 1.0, 1.0, 1.1};
  f.CombinedStressFactors = {1.0, 1.0, 1.1, 1.0, 0};
  ASSERT_TRUE(
      basGamma::WritePartialFactorFile(program() / basGamma::kTemplateFactorFile, f, platform::Durability::Flushed));

  Module1::Design = {};
  Module1::ProjectTitle.clear();
  Module1::CalMode = Module1::StartupCalMode = 0;
  Module1::SessionReady = 0;
  Module1::BuoyancyPort = Module1::BuoyancyPortClay = Module1::BuoyancyRiver = Module1::BuoyancyRiverClay = 0;
  basSubMain::VerCheckFlag = false;
  doubles = std::make_unique<vkstest::AllDoubles>(program(), "Quorvane5(部分係数法)");
}

void MainWindowTest::TearDown() {
  // A window left open by a test closes without its question.
  Module1::SessionReady = 0;
  doubles.reset();
  Module1::AppPath.clear();
}

std::unique_ptr<app::Form1> MainWindowTest::start() {
  auto f = std::make_unique<app::Form1>();
  f->Form_Load();
  return f;
}

fs::path MainWindowTest::project_copy(const std::string& name) {
  const fs::path p = work() / name;
  fs::copy_file(program() / "新規.qm3", p, fs::copy_options::overwrite_existing);
  // The companion file takes the stem of the project: river.qm3 gets river.QMG beside it.
  fs::copy_file(program() / "新規.qmg", work() / (p.stem().string() + ".QMG"), fs::copy_options::overwrite_existing);
  return p;
}

void MainWindowTest::edit_title(app::Form1& f, const std::string& title) {
  f.BasicScreen().txt_gm1(0).SetText(title);
}

namespace {

platform::qt::Services WithRunner(platform::qt::ProcessRunner& runner) {
  platform::qt::Services s;
  // Services only points to the runner, so the runner must outlive it; RealPrograms declares
  // runner_ first, which destroys it last.
  s.processes = &runner;
  return s;
}

}  // namespace

RealPrograms::RealPrograms(const fs::path& program)
    : services_(WithRunner(runner_)), scope_(services_) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(VKS_PROGRAM_DIR))
    if (!fs::exists(program / e.path().filename()))
      fs::copy(e.path(), program / e.path().filename(), fs::copy_options::copy_symlinks, ec);
  ::setenv("VKS_HEADLESS_ANSWERS", "", 1);
}

// The environment belongs to the whole process, so the setting would otherwise carry over to later
// tests.
RealPrograms::~RealPrograms() { ::unsetenv("VKS_HEADLESS_ANSWERS"); }

}  // namespace maintest
