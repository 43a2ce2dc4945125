#include "table_test_support.h"

namespace tabletest {

std::filesystem::path ProgramDir() { return VKS_PROGRAM_DIR; }

void CopyShippedTables(const std::filesystem::path& to) {
  for (const char* name : {"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.D05", "YAITA.C01", "YAITA.C02"})
    std::filesystem::copy_file(ProgramDir() / name, to / name, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace tabletest
