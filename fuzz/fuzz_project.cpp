// The front end's project file (every layout version) and its companion
// files: the user steel (".KYT") and PC (".PCY") sheet-pile tables and the
// partial factors (".QMG"). Byte 0 chooses the file kind.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/project_file.h"
#include "fuzz_support.h"
#include "tables/partial_factor_file.h"
#include "tables/pile_catalog.h"
#include "tables/user_pile_files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vksfuzz::enter_work_folder("project");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 4) {
    case 0: {
      vorenta::ProjectImage image;
      vorenta::Form1::ParseProjectFile(bytes, image);
      break;
    }
    case 1: {
      vksfuzz::put_file("FUZZ.KYT", data + 1, size - 1);
      vorenta::SteelPileCatalog catalog;
      vorenta::basNYaita::ReadUserSteelPileFile("FUZZ.KYT", catalog);
      break;
    }
    case 2: {
      vksfuzz::put_file("FUZZ.PCY", data + 1, size - 1);
      vorenta::PcPileCatalog catalog;
      vorenta::basNYaita::ReadUserPcPileFile("FUZZ.PCY", catalog);
      break;
    }
    default: {
      vksfuzz::put_file("FUZZ.QMG", data + 1, size - 1);
      vorenta::DesignData design;
      vorenta::basGamma::ReadPartialFactorFile("FUZZ.QMG", design);
      break;
    }
  }
  return 0;
}
