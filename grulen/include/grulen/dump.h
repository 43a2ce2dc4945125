#pragma once
// The working dumps of a pass for the report builder, which reads them back
// into the same types: "GAI_JYO%d.PRN" (persistent) and "GAI_JIS%d.PRN"
// (variable, with the liquefaction areas and the apparent-seismic records),
// %d the kind of values; and the partial-factor print data
// "DAT_GNM%d%d.PRN" by situation and kind.
//
// The binary dump is the blocks' memory layout, little-endian, without
// header or padding: the tables of the pass (each pressure table and level
// list with its count and every row it can hold), then for the variable
// situation the six area blocks, then the tail of counts, row indices and
// per-situation blocks.
#include <cstddef>
#include <cstdio>
#include <string>

#include "grulen/factors.h"
#include "grulen/layers.h"
#include "grulen/tables.h"

namespace grulen {

// The blocks in front of the tail, block for block as written.
inline constexpr std::size_t kDumpTailOffsetPersistent =
    sizeof(SurfaceProfile::points) + sizeof(ActiveRowTable::rows) + sizeof(PassiveRowTable::rows) +
    sizeof(CaseTables::active_layer_pressures) + sizeof(CaseTables::passive_layer_pressures) + 2 * sizeof(int) +
    sizeof(int) + sizeof(ActivePressureTable::rows) + sizeof(int) + sizeof(PassivePressureTable::rows) +
    3 * (sizeof(int) + sizeof(PressureLevelList::rows)) + sizeof(PassTables::earth_pieces) +
    sizeof(PassTables::water_pieces) + sizeof(PassTables::other_forces);
inline constexpr std::size_t kDumpTailOffsetVariable =
    kDumpTailOffsetPersistent + sizeof(LiquefactionAreas) + 2 * sizeof(ApparentSeismicRecord);
inline constexpr std::size_t kDumpTailSize = 1560;
inline constexpr std::size_t kPersistentDumpSize = kDumpTailOffsetPersistent + kDumpTailSize;
inline constexpr std::size_t kVariableDumpSize = kDumpTailOffsetVariable + kDumpTailSize;

// What a dump holds, by reference to the tables of the writer or reader.
struct DumpTables {
  CaseTables& tables;
  PassTables& pass;
  LiquefactionAreas& areas;
  ApparentSeismicRecord& land_seismic;
  ApparentSeismicRecord& sea_seismic;
};

std::string dump_file_name(int situation, int kind);
std::string partial_factor_print_file_name(int situation, int kind);

// The bytes of the dump of situation s. A count beyond its table's
// capacity ends the program with a message naming the table.
std::string force_tables_dump_bytes(int situation, const DumpTables& d);
// Reads the bytes back; false when their size is not the dump's size.
bool read_force_tables_dump_bytes(int situation, const std::string& bytes, DumpTables& d);

// Writes the dump file of the pass; a file that cannot be written ends the
// program with "(ERROR)-外力計算結果ファイル(<name>)がオープンできません.".
void write_force_tables_dump(int situation, int kind, const DumpTables& d);
// Reads the dump file; a missing file, or one of the wrong size, ends the
// program with a message naming the file.
void read_force_tables_dump(int situation, int kind, DumpTables& d);

// The body of the partial-factor print data: both sides and the four
// common values (RWL, design_rwl, kh, design_kh).
struct PartialFactorPrintBody {
  PartialFactorPrintRecord land;
  PartialFactorPrintRecord sea;
  std::array<double, 4> common{};
};

std::string partial_factor_print_text(const PartialFactorSet& set, const PartialFactorPrintBody& body);
// Writes "DAT_GNM%d%d.PRN"; failure: "(ERROR)-部分係数印刷用ファイルがオープンできません.".
void write_partial_factor_print(int situation, int kind, const PartialFactorSet& set,
                                const PartialFactorPrintBody& body);
// Reads the file back; a missing file ends the program with the same text,
// one that ends early or has a line that does not fit with a message naming
// the file and the line.
void read_partial_factor_print(int situation, int kind, PartialFactorSet& set, PartialFactorPrintBody& body);

}  // namespace grulen
