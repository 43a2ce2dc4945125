// Published section values of the shipped steel tables. Only values that a
// public table gives stand here; everything else is computed from them.
//
// Rows are in ascending Z within each file: the embedment calculator tries
// the sections of a table in file order and adopts the first that passes,
// so the order is the order of economy. Section numbers rise over the five
// files in file order (a choice of shipped sections must follow the files'
// order), and they keep clear of 11-14 and 18-21, whose height value the
// reader halves, and of the numbers whose corroded-section chart title is
// decorated (3, 6-8, 11-14).
#include "section_tables.h"

namespace section_tables {

const std::vector<std::vector<SteelSection>>& steel_tables() {
  // number, name, width, height, t, Z (cm3/m), I (cm4/m), area (cm2/m), kg/m2
  static const std::vector<std::vector<SteelSection>> tables = {
      // YAITA.D01: U type, general
      {
          {101, "II型", 400, 100, 10.5, 874, 8740, 153.0, 120},
          {102, "III型", 400, 125, 13.0, 1340, 16800, 191.0, 150},
          {103, "IV型", 400, 170, 15.5, 2270, 38600, 242.5, 190},
      },
      // YAITA.D02: U type, improved (A) and 500 mm wide (L)
      {
          {201, "IIA型", 400, 120, 9.2, 880, 10600, 137.5, 108},
          {202, "IIIA型", 400, 150, 13.1, 1520, 22800, 186.0, 146},
          {203, "IVA型", 400, 185, 16.1, 2250, 41600, 235.5, 185},
          {204, "VL型", 500, 200, 24.3, 3150, 63000, 267.6, 210},
          {205, "VIL型", 500, 225, 27.6, 3820, 86000, 306.0, 240},
      },
      // YAITA.D03: Z type (flange thickness t; the webs are thinner)
      {
          {301, "AZ 13", 670, 303, 9.5, 1300, 19700, 137, 107},
          {302, "AZ 18", 630, 380, 9.5, 1800, 34200, 150, 118},
          {303, "AZ 26", 630, 427, 13.0, 2600, 55510, 198, 155},
          {304, "AZ 46", 580, 481, 18.0, 4595, 110450, 291, 229},
      },
      // YAITA.D04: U type, wide
      {
          {401, "IIw型", 600, 130, 10.3, 1000, 13000, 131.2, 103},
          {402, "IIIw型", 600, 180, 13.4, 1800, 32400, 173.2, 136},
          {403, "IVw型", 600, 210, 18.0, 2700, 56700, 225.5, 177},
      },
      // YAITA.D05: hat type
      {
          {501, "10H型", 900, 230, 10.8, 902, 10500, 122.2, 96.0},
          {502, "25H型", 900, 300, 13.2, 1610, 24400, 160.4, 126},
          {503, "45H型", 900, 368, 15.0, 2450, 45000, 207.8, 163},
          {504, "50H型", 900, 370, 17.0, 2760, 51100, 236.3, 186},
      },
  };
  return tables;
}

namespace {

// Where each steel file's values come from, written at its head.
const char* const kSteelSource[5][5] = {
    {"U形鋼矢板 (一般): general U-type steel sheet piles, width 400 mm.",
     "Z, I, width, area: the standard sections II, III, IV of JIS A 5528 / JIS A 5523, as listed",
     "in steel makers' catalogues of the JIS sections; agree with a second public listing.",
     nullptr},
    {"U形鋼矢板 (改良形・500幅): improved U-type (IIA, IIIA, IVA) and 500 mm U-type (VL, VIL).",
     "Z, I, width, area: JIS A 5528 / JIS A 5523 standard sections. IIA, IIIA, IVA, VL as listed in",
     "a steel maker's catalogue of the JIS sections; IIIA, VL, VIL in a second public listing (VIL",
     "only there). VIL area: per-pile 153.0 cm2 x 1000 / 500 (that listing: about 305.7)."},
    {"Z形鋼矢板: Z-type steel sheet piles. The current JIS tables list no Z type to our knowledge;",
     "these are the Z sections of a European steel maker's public general catalogue (2008-2014",
     "editions), per metre of wall: Z, I, width, area (whole cm2/m as printed). Not checked",
     "against a second source. t = flange thickness."},
    {"U形鋼矢板 (広幅): wide U-type steel sheet piles, width 600 mm.",
     "Z, I, width, area: the standard sections IIw, IIIw, IVw of JIS A 5528 / JIS A 5523, as",
     "listed in steel makers' catalogues of the JIS sections; agree with a second public listing.",
     nullptr},
    {"ハット形鋼矢板: hat-type steel sheet piles, width 900 mm.",
     "Z, I, width, height, t: JIS A 5528 / JIS A 5523 standard sections 10H, 25H, 45H, 50H, as",
     "widely published. Areas are the published per-pile areas x 1000 / 900 as we know them, not",
     "confirmed by a second source here; they agree with the published masses (area x 0.785).",
     nullptr},
};

}  // namespace

const char* const* steel_source_lines(int file_index) { return kSteelSource[file_index]; }

}  // namespace section_tables
