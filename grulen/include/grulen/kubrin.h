#pragma once
// "KUBRIN.DAT": the exchange file between the earth-pressure calculator and
// the virtual-seabed selection program KUBRIN, a text file in the current
// folder.
//
// Request (calculator -> KUBRIN): "%d\n" the situation (0 persistent, 1
// variable), "%d\n" the second request value (-1), "0\n", then one
// "%8.3lf\n" line per candidate level, from the top down.
// Reply (KUBRIN -> calculator): the first line is the chosen candidate's
// 0-based index; what follows it is KUBRIN's own (the stand-in writes the
// chosen level).
//
// The request stays in the file until KUBRIN answers, and its first line is
// a number too: a file that still holds the request unchanged is no answer,
// and neither is an index outside the candidates.
#include <filesystem>
#include <string>
#include <vector>

#include "englib/filenames.h"

namespace grulen {

inline constexpr const char* kKubrinFile = englib::kSeabedChoiceFileName;
inline constexpr const char* kKubrinProgram = "KUBRIN";

struct SeabedChoiceRequest {
  int situation = 0;
  int request_value = -1;
  std::vector<double> levels;
};

std::string seabed_request_text(const SeabedChoiceRequest& request);

// Reads a request back (KUBRIN's side); false for a file that is missing or
// not in the form above.
bool read_seabed_request(const std::filesystem::path& file, SeabedChoiceRequest& request);

// The reply text of the chosen index and its level.
std::string seabed_reply_text(int index, double level);

enum class SeabedReplyStatus { Ok, Missing, Unanswered, Malformed };

// Reads the reply: the index on its first line, which must be a lone
// integer within 0 .. candidate_count - 1. `request_text` is what was
// written; a file that still holds it is Unanswered.
SeabedReplyStatus read_seabed_reply(const std::filesystem::path& file, const std::string& request_text,
                                    int candidate_count, int& index);

}  // namespace grulen
