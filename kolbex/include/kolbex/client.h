#pragma once
// The earth-pressure calculator's side of the level selection dialog.
#include "kolbex/exchange.h"

namespace kolbex {

// Asks the user, through the dialog KOLBEX, whether the largest or the
// smallest converted surcharge applies at the given level, and returns the
// answer. Writes the request to "KOLBEX.DAT" in the current folder (any
// earlier file is removed first), starts KOLBEX from the program folder
// without arguments and waits for it, then reads the reply from the same
// file.
//
// Every failure ends the program through englib::fatal_error with its own
// text: the request cannot be written, KOLBEX cannot be started, it does not
// end by itself with exit code 0, or the file then holds no valid reply
// (choice 1 or 2, flag 0 or 1). A dialog that failed leaves the request in
// the file; that is never taken for an answer.
SurchargeChoiceReply ask_surcharge_choice(const SurchargeChoiceRequest& request);

}  // namespace kolbex
