// GRULEN then NEMRAT, as the front end runs the completed state: NEMRAT must
// read every block GRULEN wrote and adopt a pile, for either situation
// alone or both, with and without corrosion, and for a chosen-section list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

const fs::path kProgramDir = VKS_PROGRAM_DIR;
// A small quay wall a self-standing pile can hold: ground +2.5, seabed -2.0.
const fs::path kInput = fs::path(VKS_SOURCE_DIR) / "samples/CAL_FILE.DAT";

using Changes = std::vector<std::pair<std::string, std::string>>;

const std::string kSwdat = "swdat, 1 , 1 , 1 , 1 , 2 , 3 ,";
const std::string kFsyok = "fsyok, .3 , .1 , .1 , .03 , .1 , .03 , .02 , 1 , 1 ,";
const std::string kJokenPile = ", 15 , 15 , 1 , 3 , 1 , 5 , 5 ";

void prepare(const Changes& changes) {
  std::string text = platform::cp932_to_utf8(vkstest::read_bytes(kInput));
  text = vkstest::edited(std::move(text), changes);
  vkstest::write_cp932("CAL_FILE.DAT", text);
  vkstest::copy_program_tables(kProgramDir);
}

// The section name of "KEKKA2.DAT": the second field, in quotes.
std::string adopted_name() {
  const std::string line = platform::cp932_to_utf8(vkstest::read_bytes("KEKKA2.DAT"));
  const auto first = line.find("\",\"");
  if (first == std::string::npos) return {};
  const auto end = line.find('"', first + 3);
  return line.substr(first + 3, end - first - 3);
}

}  // namespace

TEST(GrulenThenNemrat, AdoptsAPileForEachSituationCorrosionAndSelection) {
  struct Case {
    const char* what;
    Changes changes;
    const char* adopted;  // empty: any section, as long as one is named
  };
  const std::vector<Case> cases = {
      {"both situations, corrosion", {}, ""},
      {"persistent only", {{kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 , 1 ,"}}, ""},
      {"variable only", {{kSwdat, "swdat, 1 , 1 , 1 , 1 , 2 , 2 ,"}}, ""},
      {"no corrosion", {{kFsyok, "fsyok, 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 , 0 ,"}}, ""},
      // Chosen sections: only the largest wide section, so it is the one adopted.
      {"chosen sections", {{kJokenPile, ", 15 , 15 , 3 , 3 , 1 , 5 , 5 "}, {"sopmn, 0 ", "sopmn, 0 \ntyait, 403 "}},
       "IVw型"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    vkstest::ScratchDir dir;
    prepare(c.changes);
    const auto earth = vkstest::run_capture(kProgramDir / "GRULEN");
    ASSERT_EQ(earth.exit_code, 0) << earth.err;
    const auto embed = vkstest::run_capture(kProgramDir / "NEMRAT");
    ASSERT_EQ(embed.exit_code, 0) << embed.err;
    EXPECT_EQ(embed.err, "");
    for (const char* f : {"NEIRE.PRN", "NEIRE_CM.PRN", "NEIRE_TL.PRN", "OK_YAITA.DAT", "KEKKA1.DAT", "KEKKA2.DAT",
                          "CAL_NEI.DAT", "SJOKEN.DAT", "CTRAIAL0.PDT"})
      EXPECT_TRUE(fs::exists(f)) << f;
    const std::string name = adopted_name();
    EXPECT_FALSE(name.empty());
    if (*c.adopted) {
      EXPECT_EQ(name, c.adopted);
    }
  }
}
