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

// True when the text is well-formed UTF-8 (plain ASCII included).
bool EstUtf8(std::string_view texte);
// A word of a command line inside the suite: well-formed UTF-8, as a shell gives it, becomes
// Windows-1252; other text is taken as Windows-1252 already, as the suite's programs hand
// their words on.
std::string TexteArgument(std::string_view texte);

std::string WideVersUtf8(std::wstring_view texte);
std::wstring Utf8VersWide(std::string_view texte);
