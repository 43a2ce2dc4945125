// gen_section_tables FOLDER: writes the sheet-pile section tables
// YAITA.D01 .. YAITA.D05, YAITA.C01, YAITA.C02 and the corroded-section chart
// table YAITA.FDM into FOLDER (normally shipped/).
#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/text.h"
#include "section_tables.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: gen_section_tables FOLDER\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    auto tables = section_tables::generate_tables();
    tables.push_back(section_tables::generate_chart_table());
    for (const auto& table : tables) {
      if (!platform::write_file_atomic(folder / table.name, section_tables::file_bytes(table),
                                       platform::Durability::RenameOnly)) {
        std::fprintf(stderr, "gen_section_tables: cannot write %s\n", (folder / table.name).c_str());
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_section_tables: %s\n", e.what());
    return 1;
  }
  return 0;
}
