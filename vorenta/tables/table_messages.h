#pragma once
// How the table readers speak to the user. A reader that refuses a file, or
// that converts an old one, shows one message box through the service set
// here; the front end connects its own message-box service, tests a double
// that records what was shown. With no service set, the platform's plain
// message boxes are used.
#include <string>
#include <string_view>

namespace vorenta::tables {

enum class MessageIcon { Stop, Exclamation, Information };

struct TableMessage {
  std::string caption;  // UTF-8
  std::string text;     // UTF-8
  MessageIcon icon = MessageIcon::Stop;
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // An OK box; returns when the user has closed it.
  virtual void Show(const TableMessage& message) = 0;
};

// Sets the service (nullptr restores the platform's boxes). The service must
// outlive its use; the front end sets it once at start-up.
void SetMessageBoxService(MessageBoxService* service);

// Shows the message through the service that is set.
void ShowMessage(const TableMessage& message);

// The outcome of reading a table file.
enum class ReadStatus {
  Read,     // the file was read and its values taken
  Missing,  // there is no such file; nothing changed (not an error)
  Refused,  // the file was refused with a message; nothing changed
};

struct ReadResult {
  ReadStatus status = ReadStatus::Read;
  std::string message;  // the text shown when refused (UTF-8)
  bool refused() const { return status == ReadStatus::Refused; }
};

// The outcome of writing a table file. A failed write leaves any file that
// was there before as it was; the message is for the caller to show or not.
struct WriteResult {
  bool ok = true;
  std::string message;  // UTF-8, empty on success
  explicit operator bool() const { return ok; }
};

// Caption of the refusal boxes.
inline constexpr const char* kErrorCaption = "エラー";

// Shows `text` with the error caption and a stop icon and returns the
// refusal for the caller.
ReadResult Refuse(std::string text);

// The refusal text of a table file whose rows would take a sheet-pile
// table beyond its 101 rows.
std::string CatalogFullMessage(std::string_view file_name);

// The failure of writing `path`.
WriteResult WriteFailed(std::string_view path_text);

}  // namespace vorenta::tables
