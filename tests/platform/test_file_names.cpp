// A file looked up by a name the system spells in one letter case.
#include <gtest/gtest.h>

#include "platform/file_names.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

TEST(FileNames, TheExactNameComesFirstThenTheFirstVariantInByteOrder) {
  vkstest::ScratchDir dir;
  const fs::path d = dir.path();
  for (const char* name : {"p.qmg", "P.Qmg", "岸壁.kyt"}) vkstest::write_bytes(d / name, "x");
  fs::create_directory(d / "P.QMG.bak");
  fs::create_directory(d / "Q.QMG");  // a folder is not a file to read or save over
  vkstest::write_bytes(d / "ｐ.QMG", "x");  // a full-width letter is not an ASCII one
  struct Case {
    const char *asked, *found;
  };
  const Case cases[] = {
      {"p.qmg", "p.qmg"},      // the exact name
      {"P.QMG", "P.Qmg"},      // "P.Qmg" sorts before "p.qmg"
      {"岸壁.KYT", "岸壁.kyt"},  // other characters match byte for byte
      {"q.qmg", "q.qmg"},      // only a folder: the name as asked
      {"Ｐ.QMG", "Ｐ.QMG"},     // no match across full-width letters
  };
  for (const Case& c : cases) EXPECT_EQ(platform::existing_spelling(d, c.asked), d / c.found) << c.asked;
  // The current folder stands for "".
  EXPECT_EQ(platform::existing_spelling("", "P.qmG"), fs::path("P.Qmg"));
  EXPECT_EQ(platform::existing_spelling(d / "missing", "a.QMG"), d / "missing" / "a.QMG");
}

}  // namespace
