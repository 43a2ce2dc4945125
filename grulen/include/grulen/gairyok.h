#pragma once
// "GAIRYOK.DAT" in its completed-state form: the line "0", then one block
// of external forces per case in the order of the cases. The blocks carry
// no case key; the reader walks the same cases and tests the same
// conditions.
#include <string>

#include "englib/calinput.h"
#include "grulen/layers.h"
#include "grulen/tables.h"
#include "platform/text.h"

namespace grulen {

// The file for the whole run, Shift-JIS: created with its first line when
// the object is made, one block appended per case. The file is rewritten
// whole (atomically) after each block, so it holds the blocks of the
// finished cases and nothing half-written. It is held until the run ends
// (englib::hold_until_run_ends): a run that stops leaves an earlier run's
// file as it was and none of its own. Failing to write it ends the program
// with message 70.
class GairyokFileWriter {
 public:
  GairyokFileWriter();
  ~GairyokFileWriter();
  GairyokFileWriter(const GairyokFileWriter&) = delete;
  GairyokFileWriter& operator=(const GairyokFileWriter&) = delete;

  // UTF-8 text, written as Shift-JIS.
  void append(const std::string& text);
  // Every block is on disk once append returns; kept for the driver's
  // order of closing its files.
  void close();

 private:
  platform::TextFileWriter file_;
};

// The text of one block of case (situation, kind).
std::string gairyok_block_text(const englib::CalInput& in, int situation, int kind, int factored,
                               const CaseTables& t, const PassTables& p);

int write_gairyok_block(GairyokFileWriter& file, const englib::CalInput& in, int situation, int kind,
                        int factored, const CaseTables& t, const PassTables& p);

}  // namespace grulen
