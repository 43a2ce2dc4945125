#pragma once
// File names that the system spells in one letter case and a user may hold
// in another (a project's companions copied by hand, a folder from a system
// that ignores case). Only ASCII letters count: other characters must match
// byte for byte.
#include <filesystem>
#include <string_view>

namespace platform {

// True when the two names differ at most in the case of ASCII letters.
bool same_name_any_case(std::string_view a, std::string_view b);

// `folder / name` as the folder holds it: that path itself when an entry of
// exactly this name exists or no file matches; else the regular file whose
// name differs from `name` only in the case of ASCII letters, the first of
// them in byte order when there are several. A folder that cannot be read
// gives `folder / name`.
std::filesystem::path existing_spelling(const std::filesystem::path& folder, std::string_view name);

}  // namespace platform
