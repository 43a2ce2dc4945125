#pragma once
// The shipped templates of a new project, in the program folder: New reads
// "新規.qm3" and "新規.qmg" (basGamma::kTemplateFactorFile), and nothing the
// user saves may take their place, or every later New would start from it.
#include <filesystem>
#include <string>
#include <string_view>

namespace vorenta::tables {

inline constexpr const char* kTemplateProjectFile = "新規.qm3";

// A template in the program folder, in the spelling the folder holds it.
std::filesystem::path TemplateFile(const std::filesystem::path& program_folder, const char* name);

// The template that writing `file` would replace, as the system names it:
// `file` lies in the program folder and bears a template's name in any
// letter case. Empty when it does not.
std::string TemplateReplacedBy(const std::filesystem::path& file, const std::filesystem::path& program_folder);

// Why such a save is refused.
std::string TemplateSaveRefusal(std::string_view template_name);

}  // namespace vorenta::tables
