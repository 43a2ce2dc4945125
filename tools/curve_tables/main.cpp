// gen_curve_tables FOLDER: writes the standard-curve tables CGATA.MST
// (C-type ground) and SGATA.MST (S-type ground) into FOLDER (normally
// shipped/).
#include <cstdio>
#include <exception>
#include <filesystem>

#include "curve_tables.h"
#include "platform/text.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_curve_tables FOLDER\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    const curve_tables::SolverOptions options;
    for (int n = 0; n <= 1; ++n) {
      const auto rows = curve_tables::build_rows(n, curve_tables::kTableTop, curve_tables::kTableBottom,
                                                 curve_tables::kTableStep, options);
      const char* name = n == 0 ? "CGATA.MST" : "SGATA.MST";
      if (!platform::write_file_atomic(folder / name, curve_tables::table_text(n, rows, options),
                                       platform::Durability::RenameOnly)) {
        std::fprintf(stderr, "gen_curve_tables: cannot write %s\n", (folder / name).c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_curve_tables: %s\n", e.what());
    return 1;
  }
  return 0;
}
