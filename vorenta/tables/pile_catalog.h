#pragma once
// The sheet-pile section tables the front end keeps while it runs: the
// sections shipped in the program folder first ("YAITA.D01" to "YAITA.D05"
// for steel, "YAITA.C01" and "YAITA.C02" for PC), then the user-added
// sections of the open project. The project keeps only the numbers of the
// chosen sections (PileSelection of the design model); the tables
// themselves are not project data.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/design_data.h"
#include "tables/table_messages.h"

namespace vorenta {

// A section name holds at most this many characters; it is kept without the
// blanks that pad it to that width.
inline constexpr std::size_t kPileNameChars = 32;

struct SteelPileRow {
  Integer No = 0;            // section number; a row in use has No > 0
  std::string Name;          // at most 32 characters, no trailing blanks
  double Z = 0;              // section modulus (cm3/m)
  double I = 0;              // second moment of area (cm4/m)
  double ImportValue = 0;    // fifth value of an old single user table; never written
  double Width = 0;          // mm
  double Area = 0;           // cm2/m
  Integer UserFlag = 0;      // 0 shipped, 1 user-added
  bool operator==(const SteelPileRow&) const = default;
};

struct PcPileRow {
  Integer No = 0;
  std::string Name;
  double Z = 0;
  double I = 0;
  Integer Kind = 0;                  // 0 "JIS矢板", 1 "港湾矢板"; 0 for shipped rows
  double CrackingMoment = 0;         // kN·m/m
  std::array<double, 2> Capacity{};  // bending capacity, [0] serviceability, [1] ultimate (kN·m/m)
  double Width = 0;
  double Area = 0;
  Integer UserFlag = 0;
  bool operator==(const PcPileRow&) const = default;
};

// Shipped rows first, then user rows, 101 rows at most in all.
template <class Row>
class PileCatalog {
 public:
  static constexpr int kCapacity = 101;

  Integer Count() const { return static_cast<Integer>(rows_.size()); }
  int Room() const { return kCapacity - static_cast<int>(rows_.size()); }
  const Row& operator[](int r) const { return rows_.at(r); }
  Row& operator[](int r) { return rows_.at(r); }
  const std::vector<Row>& Rows() const { return rows_; }
  void Clear() { rows_.clear(); }
  // Appends the row at Count; false (and nothing appended) when the table
  // is full.
  bool Append(Row row) {
    if (Room() <= 0) return false;
    rows_.push_back(std::move(row));
    return true;
  }
  // The row a selection number names: the first row of the group (UserFlag
  // 0 shipped, 1 user-added) with that No; -1 when there is none.
  int Find(Integer no, Integer user_flag) const {
    for (int r = 0; r < Count(); ++r)
      if (rows_[r].No == no && rows_[r].UserFlag == user_flag) return r;
    return -1;
  }
  bool operator==(const PileCatalog&) const = default;

 private:
  std::vector<Row> rows_;
};

using SteelPileCatalog = PileCatalog<SteelPileRow>;
using PcPileCatalog = PileCatalog<PcPileRow>;

// One line of a sheet-pile list box and the catalogue row it shows.
struct PileListLine {
  int Row = 0;
  std::string Text;  // UTF-8
};

namespace basNYaita {

// The two tables of the running front end.
inline SteelPileCatalog SteelPiles;
inline PcPileCatalog PcPiles;

inline constexpr std::array<const char*, 5> kSteelTableFiles = {"YAITA.D01", "YAITA.D02", "YAITA.D03",
                                                                "YAITA.D04", "YAITA.D05"};
inline constexpr std::array<const char*, 2> kPcTableFiles = {"YAITA.C01", "YAITA.C02"};

// Makes `folder` the current folder (it stays current: the table writers
// are given bare names afterwards) and replaces the table by the shipped
// rows of its table files. A missing or damaged table file, or more rows
// than the table holds, is refused with a message and the table keeps what
// it held.
tables::ReadResult ReadSteelPileTables(const std::filesystem::path& folder, SteelPileCatalog& catalog);
tables::ReadResult ReadPcPileTables(const std::filesystem::path& folder, PcPileCatalog& catalog);

// The lines of the list box: one per row with No > 0, in row order; the
// name left-aligned in 25 bytes, I right-aligned in 10, Z right-aligned in
// 18 (CP932 bytes; a text too wide for its column shows as blanks). Each
// line names its row, so a row with No <= 0 before it cannot shift the
// lines against the rows.
std::vector<PileListLine> SteelPileListLines(const SteelPileCatalog& catalog);
std::vector<PileListLine> PcPileListLines(const PcPileCatalog& catalog);

}  // namespace basNYaita

}  // namespace vorenta
