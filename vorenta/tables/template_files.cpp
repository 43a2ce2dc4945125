#include "tables/template_files.h"

#include <system_error>

#include "platform/file_names.h"
#include "tables/partial_factor_file.h"

namespace vorenta::tables {

namespace fs = std::filesystem;

fs::path TemplateFile(const fs::path& program_folder, const char* name) {
  return platform::existing_spelling(program_folder, name);
}

std::string TemplateReplacedBy(const fs::path& file, const fs::path& program_folder) {
  const std::string name = file.filename().string();
  for (const char* t : {kTemplateProjectFile, basGamma::kTemplateFactorFile}) {
    if (!platform::same_name_any_case(name, t)) continue;
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const fs::path program = program_folder.empty() ? fs::path(".") : program_folder;
    std::error_code ec;
    if (fs::equivalent(folder, program, ec)) return t;
  }
  return {};
}

std::string TemplateSaveRefusal(std::string_view template_name) {
  return "「" + std::string(template_name) + "」は新規作成用のひな形です。別の名前で保存してください。";
}

}  // namespace vorenta::tables
