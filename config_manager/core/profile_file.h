// Profile files: the simulator's INI-like .cfg files ([section] headers and
// key=value lines), read and written with the semantics of the Windows
// private-profile functions. Section and key names match without regard to
// letter case (the first section and the first key of a name count); a
// written key replaces its line in place, a missing key is added at the end
// of its section, a missing section at the end of the file, a missing file is
// created. Every other byte of an edited file is kept as it was, line endings
// (CRLF or LF) and a UTF-8 byte-order mark included.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "file_replace.h"

namespace trimset {

// Values are cut to this many characters when read, as the profile functions
// do with a buffer of 255.
inline constexpr std::size_t kProfileValueMax = 254;

// The value of a key in profile text, blanks around it removed and one pair
// of enclosing quotes dropped; nothing when the section or key is missing.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// The profile text with key=value written into it. Names and values that
// would break the file's layout (line breaks, NUL, '=' in a key, ']' in a
// section name, an empty key) are refused with a reason.
struct ProfileEdit {
    std::string text;
    std::optional<std::string> refused;
};
ProfileEdit WriteProfileValue(std::string_view text, std::string_view section, std::string_view key,
                              std::string_view value);

// The profile text without the section of that name (every one of them):
// its header, its lines and the blank lines just before the header, which a
// writer adding the section puts there. Every other byte is kept.
std::string WithoutProfileSection(std::string_view text, std::string_view section);

// Writes key=value into the section of the file (creating the file when it
// is missing). Returns what went wrong, if anything; the file is untouched
// then.
std::optional<FileFailure> WriteIniString(std::string_view section, std::string_view key,
                                          std::string_view value,
                                          const std::filesystem::path& file);

// The leading whole number of the value; 0 when the file, section or key is
// missing or the value does not start with a number.
int ReadIniInt(std::string_view section, std::string_view key, const std::filesystem::path& file);

// The value, cut to 254 characters, NULs made blanks, blanks trimmed; empty
// when the file, section or key is missing.
std::string ReadIniString(std::string_view section, std::string_view key,
                          const std::filesystem::path& file);

}  // namespace trimset
