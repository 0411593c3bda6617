/*
 * Converts between Windows-1252, UTF-8 and wide text one character at a time, with a code point as
 * the middle step. CodeDeOctet and LitUtf8 read code points, OctetDeCode and AjouteUtf8 write
 * them, and the conversions pair a reader with a writer in a loop. Bad input does not stop a
 * conversion: what cannot be read or held is replaced by U+FFFD or '?'.
 */
#include "platform/win32/WinCodePage.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; the others equal their byte value.
const char32_t kPlage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodeDeOctet(unsigned char c)
{
    if (c >= 0x80 && c <= 0x9F) return kPlage80[c - 0x80];
    return c;
}

char OctetDeCode(char32_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
    // Searches the table backwards, from code to byte: U+20AC sits at index 0 and gives 0x80.
    // U+0080 is not in the table and gives '?'.
    for (int i = 0; i < 32; ++i)
        if (kPlage80[i] == u) return char(0x80 + i);
    return '?';
}

// The lead byte carries the sequence length and the top bits, and each following byte six more:
// U+20AC becomes E2 82 AC.
void AjouteUtf8(std::string& s, char32_t u)
{
    if (u < 0x80) {
        s += char(u);
    } else if (u < 0x800) {
        s += char(0xC0 | (u >> 6));
        s += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        s += char(0xE0 | (u >> 12));
        s += char(0x80 | ((u >> 6) & 0x3F));
        s += char(0x80 | (u & 0x3F));
    } else {
        s += char(0xF0 | (u >> 18));
        s += char(0x80 | ((u >> 12) & 0x3F));
        s += char(0x80 | ((u >> 6) & 0x3F));
        s += char(0x80 | (u & 0x3F));
    }
}

// Decodes one character at i and moves i past it; a malformed byte gives U+FFFD and is
// skipped alone.
char32_t LitUtf8(std::string_view s, size_t& i)
{
    unsigned char c = (unsigned char)s[i];
    int suite = 0;
    char32_t u = 0;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        suite = 1;
        u = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        suite = 2;
        u = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        suite = 3;
        u = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // i + suite is the index of the last byte of the sequence, so a sequence cut off by the end of
    // the text counts as malformed.
    if (i + size_t(suite) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= suite; ++k) {
        unsigned char d = (unsigned char)s[i + size_t(k)];
        if ((d & 0xC0) != 0x80) {
            // Only the lead byte is dropped, so the byte that broke the sequence is read again as
            // a possible start of its own: C3 41 gives U+FFFD, then 'A'.
            ++i;
            return 0xFFFD;
        }
        u = (u << 6) | (d & 0x3F);
    }
    i += size_t(suite) + 1;
    return u;
}

} // namespace

std::string Cp1252VersUtf8(std::string_view texte)
{
    std::string r;
    r.reserve(texte.size());
    for (char c : texte) AjouteUtf8(r, CodeDeOctet((unsigned char)c));
    return r;
}

std::wstring Cp1252VersWide(std::string_view texte)
{
    std::wstring r;
    r.reserve(texte.size());
    for (char c : texte) r += wchar_t(CodeDeOctet((unsigned char)c));
    return r;
}

std::string Utf8VersCp1252(std::string_view texte)
{
    std::string r;
    r.reserve(texte.size());
    for (size_t i = 0; i < texte.size();) r += OctetDeCode(LitUtf8(texte, i));
    return r;
}

bool EstUtf8(std::string_view texte)
{
    for (size_t i = 0; i < texte.size();) {
        const size_t avant = i;
        // A malformed byte decodes alone; a U+FFFD written in the text takes three bytes.
        if (LitUtf8(texte, i) == 0xFFFD && i == avant + 1) return false;
    }
    return true;
}

std::string TexteArgument(std::string_view texte)
{
    // A lone byte E9 fails the UTF-8 check and is kept, while C3 A9 passes and becomes E9.
    return EstUtf8(texte) ? Utf8VersCp1252(texte) : std::string(texte);
}

std::string WideVersCp1252(std::wstring_view texte)
{
    std::string r;
    r.reserve(texte.size());
    for (wchar_t c : texte) r += OctetDeCode(char32_t(c));
    return r;
}

std::string WideVersUtf8(std::wstring_view texte)
{
    std::string r;
    r.reserve(texte.size());
    for (wchar_t c : texte) {
        char32_t u = char32_t(c);
        // Surrogate values and those above U+10FFFF have no valid UTF-8 form.
        if (u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) u = 0xFFFD;
        AjouteUtf8(r, u);
    }
    return r;
}

std::wstring Utf8VersWide(std::string_view texte)
{
    std::wstring r;
    r.reserve(texte.size());
    for (size_t i = 0; i < texte.size();) r += wchar_t(LitUtf8(texte, i));
    return r;
}
