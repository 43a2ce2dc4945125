#pragma once
// The common ground of the page tests: fresh input and result records for
// each test, a scratch folder, and a page writer run on a fresh page-data
// file whose CP932 bytes are compared with lines written here in UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "daskev/report.h"
#include "englib/calinput.h"
#include "nemrat/gairyok.h"
#include "nemrat/materials.h"
#include "nemrat/results.h"
#include "nemrat/runstate.h"
#include "nemrat/standard_curve.h"
#include "nemrat/transfer_matrix.h"
#include "platform/text.h"
#include "test_support.h"

namespace stibortest {

class PageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    englib::cal_input = englib::CalInput{};
    nemrat::stage = 0;
    nemrat::curve_decimals = 3;
    nemrat::adopted_pile = {};
    nemrat::design_values = {};
    nemrat::corrosion = {};
    nemrat::tide_record = {};
    nemrat::chang_part = {};
    nemrat::matrix_part = {};
    nemrat::curve_part = {};
    nemrat::gairyok_work = {};
    nemrat::joint_efficiency_flag = 0;
    nemrat::factored_case_flag = 0;
    nemrat::deflection_terms.clear();
  }

  // Runs a page writer on a fresh page-data file and returns what it holds.
  template <typename Writer>
  std::string page(Writer write) {
    daskev::ReportFile f("PAGE.PDT");
    write(f);
    f.close();
    return vkstest::read_bytes("PAGE.PDT");
  }

  // UTF-8 lines as the CP932 text of a page.
  static std::string lines(const std::vector<std::string>& utf8) {
    std::string text;
    for (const auto& l : utf8) text += platform::utf8_to_cp932(l) + "\n";
    return text;
  }

  vkstest::ScratchDir dir_;
};

}  // namespace stibortest
