#pragma once
// The record parsers of the calculation input: one
// per tag, each storing one split line into the CalInput of the read. The
// drivers do not call them; read_input_records does, and the tests do.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "englib/calinput.h"
#include "englib/recordline.h"

namespace englib {

// Where the lines of one read go, and where the read stands.
struct InputReadState {
  CalInput& input;
  LayerTable& land;                  // sdatu rows (count = land.count)
  LayerTable& sea;                   // jdatu rows
  std::string file_name;             // for error texts
  std::size_t line_number = 0;       // of the line being parsed
  int land_liquefaction_index = 0;   // next land row an ekisd line completes
  int sea_liquefaction_index = 0;    // next sea row an ekijd line completes
  bool tjkn1_seen = false;
};

// Ends the program (error box, exit code 1) with
// "(ERROR)-<file> <line>行目: <what>".
[[noreturn]] void input_line_error(const InputReadState& st, std::string_view what);

int parse_gyonm(const SplitLine& l, InputReadState& st);
int parse_swdat(const SplitLine& l, InputReadState& st);
int parse_wavsw(const SplitLine& l, InputReadState& st);
int parse_joken(const SplitLine& l, InputReadState& st);
int parse_tjkn1(const SplitLine& l, InputReadState& st);   // notes the presence
int parse_neire(const SplitLine& l, InputReadState& st);
int parse_ekine(const SplitLine& l, InputReadState& st);
int parse_fsyok(const SplitLine& l, InputReadState& st);
int parse_tugit(const SplitLine& l, InputReadState& st);
int parse_tyait(const SplitLine& l, InputReadState& st);   // slots 1.. up to the first empty one
int parse_apdyt(const SplitLine& l, InputReadState& st);
int parse_josai(const SplitLine& l, InputReadState& st);
int parse_etcjo(const SplitLine& l, InputReadState& st);
int parse_etcjs(const SplitLine& l, InputReadState& st);
int parse_kokan(const SplitLine& l, InputReadState& st);
int parse_sdatu(const SplitLine& l, InputReadState& st);   // cells 0..11 of the next land row
int parse_jdatu(const SplitLine& l, InputReadState& st);
int parse_ekisd(const SplitLine& l, InputReadState& st);   // cells 12..16 of land row [own index]
int parse_ekijd(const SplitLine& l, InputReadState& st);
int parse_tikei(const SplitLine& l, InputReadState& st);
int parse_morid(const SplitLine& l, InputReadState& st);
int parse_wlvl(const SplitLine& l, InputReadState& st);
int parse_tide_wave(const SplitLine& l, InputReadState& st, int tide);  // tide 0..3
int parse_nirt(const SplitLine& l, InputReadState& st);
int parse_wavt(const SplitLine& l, InputReadState& st);
int parse_versi(const SplitLine& l, InputReadState& st);
int parse_add_1(const SplitLine& l, InputReadState& st);
int parse_add_2(const SplitLine& l, InputReadState& st);   // also sets round_half_up
int parse_add_3(const SplitLine& l, InputReadState& st);
int parse_ndat(const SplitLine& l, InputReadState& st, int table);      // table 0..7 = ndat1..ndat8
int parse_cstm1(const SplitLine& l, InputReadState& st);
int parse_cstm2(const SplitLine& l, InputReadState& st);
int parse_kopmn(const SplitLine& l, InputReadState& st);
int parse_kopmd(const SplitLine& l, InputReadState& st);
int parse_sopmn(const SplitLine& l, InputReadState& st);
int parse_sopmd(const SplitLine& l, InputReadState& st);
int parse_kbbn(const SplitLine& l, InputReadState& st, int set);        // set 0..1
int parse_skbbn(const SplitLine& l, InputReadState& st);
int parse_gsbbn(const SplitLine& l, InputReadState& st);

// The table of the 50 tags in the order read_input_records tests them.
struct InputTag {
  const char* tag;
  int (*parse)(const SplitLine&, InputReadState&, int);
  int index;                         // tide level, ndat table or kbbn set; else 0
};
inline constexpr int kInputTagCount = 50;
extern const std::array<InputTag, kInputTagCount> input_tags;

// The entry whose tag equals `tag` without regard to ASCII case, or nullptr.
const InputTag* find_input_tag(std::string_view tag);

}  // namespace englib
