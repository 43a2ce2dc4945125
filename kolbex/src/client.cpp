#include "kolbex/client.h"

#include <system_error>

#include "englib/frame.h"
#include "platform/process.h"

namespace kolbex {
namespace {

constexpr const char* kProgramName = "KOLBEX";

constexpr const char* kNotStarted = "(ERROR)-上載荷重選択プログラム(KOLBEX)が起動できません.";
constexpr const char* kAbnormalEnd = "(ERROR)-上載荷重選択プログラム(KOLBEX)が正常に終了しませんでした.";
constexpr const char* kBadReply = "(ERROR)-上載荷重選択ファイル(KOLBEX.DAT)の選択結果が正しくありません.";

}  // namespace

SurchargeChoiceReply ask_surcharge_choice(const SurchargeChoiceRequest& request) {
  const std::filesystem::path file = kExchangeFileName;

  // The reply of an earlier layer must never be read as this one's answer:
  // the old file goes first, and a request that cannot be written ends here.
  std::error_code ec;
  std::filesystem::remove(file, ec);
  if (!write_request(file, request)) englib::fatal_error(-1, kFileCannotWrite);

  platform::ChildResult child = platform::run_program(kProgramName);
  if (!child.started) englib::fatal_error(-1, kNotStarted);
  if (!child.exited || child.exit_code != 0) englib::fatal_error(-1, kAbnormalEnd);

  SurchargeChoiceReply reply;
  switch (read_reply(file, reply)) {
    case ReadStatus::Ok: return reply;
    case ReadStatus::Missing: englib::fatal_error(-1, kFileCannotOpen);
    case ReadStatus::Malformed: break;
  }
  englib::fatal_error(-1, kBadReply);
}

}  // namespace kolbex
