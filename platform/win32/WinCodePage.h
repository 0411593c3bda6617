#pragma once
// Conversions between the 8-bit Windows-1252 text used inside the suite, UTF-8 (host file
// names, Qt) and wide text (the wide-character file functions).
#include <string>
#include <string_view>

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined map to the
// control character of the same code, as the system conversion does, so texts round-trip.
std::string Cp1252VersUtf8(std::string_view texte);
std::wstring Cp1252VersWide(std::string_view texte);

// Characters Windows-1252 cannot hold, and malformed UTF-8 bytes, become '?'.
std::string Utf8VersCp1252(std::string_view texte);
std::string WideVersCp1252(std::wstring_view texte);

std::string WideVersUtf8(std::wstring_view texte);
std::wstring Utf8VersWide(std::string_view texte);
