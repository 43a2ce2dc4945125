#pragma once
// "KOLBEX.DAT": the exchange file between the earth-pressure calculator and
// the level selection dialog, a CP932 text file in the current folder that
// each side rewrites in turn.
//
// Request (calculator -> dialog), three lines, each "%lf" and a line end:
//   the level of the layer bottom (m), the largest and the smallest
//   converted surcharge of the last attempt (kN/m2).
// Reply (dialog -> calculator), two lines, each one integer and a line end:
//   the choice (1 the largest, 2 the smallest) and the apply-to-all flag
//   (0 or 1). Blanks around a number do not matter.
//
// The file holds the request until the dialog answers, so the reply reader
// accepts nothing but two lines that are each a single integer in range:
// a dialog that never answered leaves "12.500000" behind, which must not be
// read as choice 12, nor "1.000000" as choice 1.
#include <filesystem>
#include <string>

namespace kolbex {

inline constexpr const char* kExchangeFileName = "KOLBEX.DAT";

// Error texts of both sides about the exchange file itself.
inline constexpr const char* kFileCannotOpen = "(ERROR)-上載荷重選択ファイル(KOLBEX.DAT)がオープンできません.";
inline constexpr const char* kFileCannotWrite = "(ERROR)-上載荷重選択ファイル(KOLBEX.DAT)が作成できません.";

struct SurchargeChoiceRequest {
  double level = 0.0;     // bottom of the layer that did not settle (m)
  double largest = 0.0;   // largest converted surcharge seen (kN/m2)
  double smallest = 0.0;  // smallest converted surcharge seen (kN/m2)
};

struct SurchargeChoiceReply {
  static constexpr int kLargest = 1;
  static constexpr int kSmallest = 2;

  int choice = kLargest;  // kLargest or kSmallest
  int apply_all = 0;      // 1: the same choice holds, unasked, for every later layer

  bool takes_largest() const { return choice == kLargest; }
  bool applies_to_all() const { return apply_all != 0; }
};

// The file text (CP932 bytes; ASCII only) of a request or a reply.
std::string request_text(const SurchargeChoiceRequest& request);
std::string reply_text(const SurchargeChoiceReply& reply);

// Replace the file in one step (a reader never sees half a file, a failure
// leaves the previous file as it was). False when it cannot be written.
bool write_request(const std::filesystem::path& file, const SurchargeChoiceRequest& request);
bool write_reply(const std::filesystem::path& file, const SurchargeChoiceReply& reply);

enum class ReadStatus {
  Ok,         // complete and valid
  Missing,    // the file cannot be opened
  Malformed,  // a line is missing or does not hold what it must
};

// The dialog's reader: three lines, each starting (after blanks) with a
// number. Text after the number on a line and lines after the third are
// ignored. Only finite numbers are accepted.
ReadStatus read_request(const std::filesystem::path& file, SurchargeChoiceRequest& request);

// The calculator's reader: two lines, each a single decimal integer with
// optional blanks around it; the choice must be 1 or 2 and the flag 0 or 1.
// Further lines must be empty. `reply` is only written on Ok.
ReadStatus read_reply(const std::filesystem::path& file, SurchargeChoiceReply& reply);

}  // namespace kolbex
