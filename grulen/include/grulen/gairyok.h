#pragma once
// "GAIRYOK.DAT" in its completed-state form: the line "0", then one block
// of external forces per case in the order of the cases. The blocks carry
// no case key; the reader walks the same cases and tests the same
// conditions.
#include <cstdio>
#include <string>

#include "englib/calinput.h"
#include "grulen/layers.h"
#include "grulen/tables.h"

namespace grulen {

// The file for the whole run: created with its first line when the object
// is made, one block appended per case, closed by close(). Failing to
// create, write or close it ends the program with message 70.
class GairyokFileWriter {
 public:
  GairyokFileWriter();
  ~GairyokFileWriter();
  GairyokFileWriter(const GairyokFileWriter&) = delete;
  GairyokFileWriter& operator=(const GairyokFileWriter&) = delete;

  void append(const std::string& text);
  void close();

 private:
  std::FILE* file_ = nullptr;
};

// The text of one block of case (situation, kind).
std::string gairyok_block_text(const englib::CalInput& in, int situation, int kind, int factored,
                               const CaseTables& t, const PassTables& p);

int write_gairyok_block(GairyokFileWriter& file, const englib::CalInput& in, int situation, int kind,
                        int factored, const CaseTables& t, const PassTables& p);

}  // namespace grulen
