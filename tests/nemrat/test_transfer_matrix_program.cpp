// NEMRAT end to end with the transfer-matrix methods (2, 4) and the
// standard-curve methods (3, 5): the sample input with the toe inside the
// layers below the virtual seabed and a ground constant for the curves, the
// completed-state external forces of both situations.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "englib/calinput.h"
#include "nemrat/results.h"
#include "nemrat/standard_curve.h"
#include "nemrat/transfer_matrix.h"
#include "nemrat_test_util.h"
#include "platform/text.h"

namespace {

// The sample's input with embedment method m, the toe at -11.5 (inside the
// layer from -8 to -12 that holds the virtual seabed at -8.0) and a given
// ground constant K = 2000 of the sea side.
void write_case(int method) {
  std::string bytes;
  ASSERT_TRUE(platform::read_file_bytes(std::filesystem::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.DAT", bytes));
  std::istringstream in(platform::cp932_to_utf8(bytes));
  std::string out;
  for (std::string l; std::getline(in, l);) {
    if (l.rfind("swdat,", 0) == 0) l = "swdat, 1 , " + std::to_string(method) + " , 1 , 1 , 2 , 3 , 1 , 1 , 111 , 1 , 1 , 2 , 1 , 1 , 1 , 0 ";
    if (l.rfind("joken,", 0) == 0) {
      const auto at = l.find(",-20 ,-20 ,");
      ASSERT_NE(at, std::string::npos) << l;
      l.replace(at, 11, ",-11.5 ,-20 ,");
    }
    if (l.rfind("neire,", 0) == 0) {
      const auto at = l.find("neire, 1 , 10 , 0 , 0 ,");
      ASSERT_EQ(at, 0u) << l;
      l.replace(0, 23, "neire, 2 , 10 , 0 , 2000 ,");
    }
    out += l + "\n";
  }
  vkstest::write_cp932("CAL_FILE.DAT", out);
  std::filesystem::copy_file(std::filesystem::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.INF", "CAL_FILE.INF");
  std::filesystem::copy_file(nemrat_test::fixture("gairyok_completed.dat"), "GAIRYOK.DAT");
  nemrat_test::copy_shipped({"KOKENSW.DAT", "YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05",
                             "CGATA.MST", "SGATA.MST"});
}

TEST(NemratProgramMethods, TransferMatrixAndStandardCurveRunsEndToEnd) {
  for (int method : {2, 3, 4, 5}) {
    vkstest::ScratchDir dir;
    write_case(method);
    const auto r = vkstest::run_capture(std::filesystem::path(VKS_PROGRAM_DIR) / "NEMRAT");
    ASSERT_EQ(r.exit_code, 0) << "method " << method << ": " << r.err;

    // The four cases read back as the stability report builder reads them,
    // the method part by the method of the run.
    nemrat_test::reset_run(1);
    // The readers check the given-depth moments against the input's list.
    englib::load_calculation_input();
    englib::cal_input.swdat.embedment_method = method;
    nemrat::BinaryInput neire(nemrat::kNeireFile, 2);
    for (int c = 0; c < 4; ++c) {
      nemrat::read_neire_record(neire, c / 2);
      nemrat::MomentCurve curve;
      nemrat::LoadDiagram diagram;
      nemrat::OtherForceList forces;
      nemrat::MomentCurve at_depths;
      nemrat::read_diagram_part(neire, curve, diagram, forces, at_depths);
      if (method == 2 || method == 4) {
        // From the virtual seabed of the section (-8.0, and -5.0 in the
        // persistent design-value section) to the toe at -11.5: 3.5 m with
        // points at 0 .. 3 m and 3.5 m, or 6.5 m with 0 .. 6 m and 6.5 m.
        const double embedded[4] = {3.5, 6.5, 3.5, 3.5};
        EXPECT_DOUBLE_EQ(nemrat::matrix_part.columns[0].elements.embedded_length, embedded[c]) << c;
        EXPECT_EQ(nemrat::matrix_part.traces[0].point_count, embedded[c] == 3.5 ? 5 : 8) << c;
        if (c % 2 == 1) {
          EXPECT_GT(curve.count, 5);
        }
      } else {
        EXPECT_EQ(nemrat::curve_part.reference_rigidity, 10000.0);
        EXPECT_EQ(nemrat::curve_part.values.constant_ratio, 2.0);
      }
    }
    EXPECT_TRUE(neire.at_end()) << method;

    std::string kekka2;
    ASSERT_TRUE(platform::read_file_bytes("KEKKA2.DAT", kekka2));
    // Methods 2 and 4 take the given toe as the required one.
    if (method == 2 || method == 4) {
      EXPECT_NE(kekka2.find(", -11.500,"), std::string::npos) << kekka2;
    }
  }
}

}  // namespace
