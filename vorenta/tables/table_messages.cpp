#include "tables/table_messages.h"

#include "platform/box.h"

namespace vorenta::tables {
namespace {

MessageBoxService* g_service = nullptr;

platform::BoxIcon box_icon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop: return platform::BoxIcon::Stop;
    case MessageIcon::Exclamation: return platform::BoxIcon::Exclamation;
    default: return platform::BoxIcon::Information;
  }
}

}  // namespace

void SetMessageBoxService(MessageBoxService* service) { g_service = service; }

void ShowMessage(const TableMessage& message) {
  if (g_service) {
    g_service->Show(message);
  } else if (message.icon == MessageIcon::Stop) {
    platform::error_box(message.caption, message.text);
  } else {
    platform::notice_box(message.caption, message.text, box_icon(message.icon));
  }
}

ReadResult Refuse(std::string text) {
  ShowMessage({kErrorCaption, text, MessageIcon::Stop});
  return {ReadStatus::Refused, std::move(text)};
}

std::string CatalogFullMessage(std::string_view file_name) {
  return "「" + std::string(file_name) +
         "」の矢板を加えると、矢板データが登録できる101件（既定の矢板と追加の矢板の合計）を超えます。"
         "このファイルは読み込めません。";
}

WriteResult WriteFailed(std::string_view path_text) {
  return {false, "ファイル「" + std::string(path_text) + "」を書き込めませんでした。"};
}

}  // namespace vorenta::tables
