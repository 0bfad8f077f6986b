// Texts between the core (UTF-8) and the Win32 API (UTF-16).
#pragma once

#include <string>
#include <string_view>

namespace trimset::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

}  // namespace trimset::win32
