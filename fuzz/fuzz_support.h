#pragma once
// Shared by the fuzz targets: a work folder of the target's own, the
// fixture sets the script prepared (the files of a sound run, one folder
// per set), and one run of a program's driver on a set in which one file
// is replaced by the fuzzer's bytes.
//
// The input of a target that replaces a file: byte 0 chooses the fixture
// set, byte 1 the file of the target's list, the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vksfuzz {

// Makes a fresh folder under the system's temporary folder current; its
// name starts with `name`. Called once per process.
void enter_work_folder(const char* name);

// Writes bytes to a file of the current folder.
void put_file(const std::string& name, const std::uint8_t* data, std::size_t size);

// The fixture sets under the fuzz fixture folder whose names start with
// one of `prefixes` ("completed", "construction"), each read whole into
// memory once.
struct FixtureSet {
  std::string name;
  std::vector<std::pair<std::string, std::string>> files;  // name, bytes
};
const std::vector<FixtureSet>& fixture_sets(const std::vector<std::string>& prefixes);

// Lays out set `data[0]`, replaces file `files[data[1]]` with the rest of
// the input, and runs the driver under the batch frame (its exit code is
// returned; the boxes of a refused file go to stderr).
int run_on_replaced_file(const std::uint8_t* data, std::size_t size, const std::vector<FixtureSet>& sets,
                         const std::vector<std::string>& files, void (*driver)());

}  // namespace vksfuzz
