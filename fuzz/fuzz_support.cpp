#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "englib/frame.h"

namespace vksfuzz {

namespace fs = std::filesystem;

void enter_work_folder(const char* name) {
  std::string pattern = (fs::temp_directory_path() / (std::string("vksfuzz-") + name + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  fs::current_path(pattern);
}

void put_file(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

const std::vector<FixtureSet>& fixture_sets(const std::vector<std::string>& prefixes) {
  static std::vector<FixtureSet> sets;
  if (!sets.empty()) return sets;
  std::vector<fs::path> folders;
  for (const auto& e : fs::directory_iterator(VKS_FUZZ_FIXTURES)) {
    const std::string n = e.path().filename().string();
    for (const std::string& p : prefixes)
      if (e.is_directory() && n.rfind(p, 0) == 0) folders.push_back(e.path());
  }
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) {
    FixtureSet set;
    set.name = folder.filename().string();
    for (const auto& f : fs::directory_iterator(folder)) {
      std::ifstream in(f.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      set.files.emplace_back(f.path().filename().string(), bytes.str());
    }
    sets.push_back(std::move(set));
  }
  if (sets.empty()) {
    std::fprintf(stderr, "no fixture sets in %s: run scripts/fuzz, which prepares them\n", VKS_FUZZ_FIXTURES);
    std::abort();
  }
  return sets;
}

int run_on_replaced_file(const std::uint8_t* data, std::size_t size, const std::vector<FixtureSet>& sets,
                         const std::vector<std::string>& files, void (*driver)()) {
  if (size < 2) return 0;
  const FixtureSet& set = sets[data[0] % sets.size()];
  const std::string& target = files[data[1] % files.size()];
  // Only the files of the set: what an earlier input left is removed.
  for (const auto& e : fs::directory_iterator(".")) fs::remove_all(e.path());
  for (const auto& [name, bytes] : set.files) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }
  put_file(target, data + 2, size - 2);
  return englib::run_batch_program("fuzz", driver);
}

}  // namespace vksfuzz
