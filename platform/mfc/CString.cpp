/*
 * Implements the string's comparison, extraction, editing, formatting and searching over one
 * std::string. Positions and counts are mostly clamped to the text rather than rejected, and
 * searches return -1 when nothing is found. Case folding and blank tests use fixed byte rules,
 * independent of the locale. Writing through a raw buffer is a two-step affair: GetBuffer or
 * GetBufferSetLength sizes the text, and ReleaseBuffer then sets its final length.
 */
#include "platform/mfc/CString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Case folding of the 8-bit text: ASCII letters and the Windows-1252 accented letters.
unsigned char Upper(unsigned char c)
{
    if (c >= 'a' && c <= 'z') return c - 32;
    // Accented letters lie 32 apart, as 0xE9 to 0xC9. 0xF7 is the division sign, and 0xFF has its
    // capital elsewhere, at 0x9F.
    if (c >= 0xE0 && c != 0xF7 && c != 0xFF) return c - 32;
    if (c == 0x9A || c == 0x9C || c == 0x9E) return c - 16;
    if (c == 0xFF) return 0x9F;
    return c;
}

unsigned char Lower(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') return c + 32;
    // 0xD7 is the multiplication sign and 0xDF has no capital in this code page, so both stay
    // outside the shift.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x8A || c == 0x8C || c == 0x8E) return c + 16;
    if (c == 0x9F) return 0xFF;
    return c;
}

bool IsSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

} // namespace

int CString::Compare(const char* s) const { return std::strcmp(m_s.c_str(), s ? s : ""); }

// Folds both sides to lower case, so '_' (0x5F) sorts before the letters. A null s compares as
// empty text.
int CString::CompareNoCase(const char* s) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_s.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(s ? s : "");
    for (;; ++a, ++b) {
        int ca = Lower(*a), cb = Lower(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        // Tested after the inequality, so both texts end here together; a shorter text has already
        // differed by its NUL.
        if (ca == 0) return 0;
    }
}

// A start past the end gives a negative count, which the other overload turns into 0.
CString CString::Mid(int first) const { return Mid(first, GetLength() - std::max(first, 0)); }

CString CString::Mid(int first, int count) const
{
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    int len = GetLength();
    if (first >= len) return CString();
    // Comparing with len - first avoids the overflow that first + count could cause. For "abcdef",
    // Mid(4, 10) cuts the count to 2 and gives "ef".
    if (count > len - first) count = len - first;
    return CString(m_s.substr(size_t(first), size_t(count)));
}

CString CString::Left(int count) const
{
    if (count <= 0) return CString();
    // substr itself stops at the end, so a count beyond the length returns the whole text.
    return CString(m_s.substr(0, size_t(count)));
}

CString CString::Right(int count) const
{
    if (count <= 0) return CString();
    int len = GetLength();
    if (count >= len) return *this;
    return CString(m_s.substr(size_t(len - count)));
}

CString CString::SpanIncluding(const char* set) const
{
    size_t n = std::strspn(m_s.c_str(), set ? set : "");
    return CString(m_s.substr(0, n));
}

CString CString::SpanExcluding(const char* set) const
{
    // A null set excludes nothing, so the result runs to the first NUL; in SpanIncluding a null
    // set gives an empty result.
    size_t n = std::strcspn(m_s.c_str(), set ? set : "");
    return CString(m_s.substr(0, n));
}

CString& CString::MakeUpper()
{
    for (char& c : m_s) c = char(Upper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : m_s) c = char(Lower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_s.begin(), m_s.end());
    return *this;
}

int CString::Replace(char from, char to)
{
    int n = 0;
    for (char& c : m_s)
        if (c == from) {
            c = to;
            ++n;
        }
    return n;
}

int CString::Replace(const char* from, const char* to)
{
    // An empty pattern would match at every position, so it is refused.
    if (!from || !*from) return 0;
    // Copies are taken first because either argument may point into this string, which changes in
    // the loop.
    std::string f(from), t(to ? to : "");
    int n = 0;
    size_t pos = 0;
    while ((pos = m_s.find(f, pos)) != std::string::npos) {
        m_s.replace(pos, f.size(), t);
        // Skips the inserted text so that it is not searched again; replacing "a" by "aa"
        // therefore ends. In "aXbX", "X" to "YY" matches at 1, resumes at 3, matches at 4 and
        // returns 2.
        pos += t.size();
        ++n;
    }
    return n;
}

int CString::Remove(char c)
{
    size_t before = m_s.size();
    m_s.erase(std::remove(m_s.begin(), m_s.end(), c), m_s.end());
    return int(before - m_s.size());
}

int CString::Insert(int index, char c)
{
    // A position outside the text inserts at the nearer end.
    index = std::clamp(index, 0, GetLength());
    m_s.insert(size_t(index), 1, c);
    return GetLength();
}

int CString::Insert(int index, const char* s)
{
    index = std::clamp(index, 0, GetLength());
    if (s) m_s.insert(size_t(index), s);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0) index = 0;
    // erase throws for a start past the end, hence the test; a count that is too large only
    // removes up to the end.
    if (count > 0 && index < GetLength()) m_s.erase(size_t(index), size_t(count));
    return GetLength();
}

void CString::FormatV(const char* fmt, va_list args)
{
    va_list copy;
    // Formatting uses up an argument list, and a long result needs a second pass, so the first
    // pass works on a copy.
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) {
        m_s.clear();
        return;
    }
    // n leaves out the NUL: 255 characters still fit in the 256 bytes, while 256 take the second
    // pass with 257 bytes.
    if (size_t(n) < sizeof small) {
        m_s.assign(small, size_t(n));
        return;
    }
    std::vector<char> big(size_t(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    m_s.assign(big.data(), size_t(n));
}

void CString::Format(const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::AppendFormat(const char* fmt, ...)
{
    // The text is formatted apart from this string, so an argument may point into it; a formatting
    // failure appends nothing.
    CString tail;
    va_list args;
    va_start(args, fmt);
    tail.FormatV(fmt, args);
    va_end(args);
    m_s += tail.m_s;
}

CString& CString::TrimLeft()
{
    size_t i = 0;
    while (i < m_s.size() && IsSpace(static_cast<unsigned char>(m_s[i]))) ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(char c)
{
    size_t i = 0;
    while (i < m_s.size() && m_s[i] == c) ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimLeft(const char* set)
{
    if (!set) return *this;
    // When all characters belong to the set, no position is found and the whole text is erased.
    m_s.erase(0, m_s.find_first_not_of(set) == std::string::npos ? m_s.size() : m_s.find_first_not_of(set));
    return *this;
}

CString& CString::TrimRight()
{
    size_t n = m_s.size();
    while (n > 0 && IsSpace(static_cast<unsigned char>(m_s[n - 1]))) --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimRight(char c)
{
    size_t n = m_s.size();
    while (n > 0 && m_s[n - 1] == c) --n;
    m_s.resize(n);
    return *this;
}

CString& CString::TrimRight(const char* set)
{
    if (!set) return *this;
    size_t last = m_s.find_last_not_of(set);
    // For "ab--" and the set "-", the last kept index is 1 and the new length 2.
    m_s.resize(last == std::string::npos ? 0 : last + 1);
    return *this;
}

int CString::Find(char c, int start) const
{
    if (start < 0) start = 0;
    if (start >= GetLength()) return -1;
    size_t p = m_s.find(c, size_t(start));
    return p == std::string::npos ? -1 : int(p);
}

int CString::Find(const char* s, int start) const
{
    if (!s) return -1;
    if (start < 0) start = 0;
    // Unlike the character search, a start equal to the length is allowed, so an empty s is found
    // at the very end.
    if (start > GetLength()) return -1;
    size_t p = m_s.find(s, size_t(start));
    return p == std::string::npos ? -1 : int(p);
}

int CString::ReverseFind(char c) const
{
    size_t p = m_s.rfind(c);
    return p == std::string::npos ? -1 : int(p);
}

int CString::FindOneOf(const char* set) const
{
    if (!set) return -1;
    size_t p = m_s.find_first_of(set);
    return p == std::string::npos ? -1 : int(p);
}

char* CString::GetBuffer(int minLength)
{
    // Only grows, and the added characters are NULs, so an unchanged buffer gets its old length
    // back from ReleaseBuffer().
    if (minLength > GetLength()) m_s.resize(size_t(minLength));
    return m_s.data();
}

char* CString::GetBufferSetLength(int length)
{
    m_s.resize(length > 0 ? size_t(length) : 0);
    return m_s.data();
}

void CString::ReleaseBuffer(int newLength)
{
    // The string's own terminator bounds this search even when the caller has filled the whole
    // buffer.
    if (newLength < 0) newLength = int(std::strlen(m_s.c_str()));
    // A longer length than the buffer is cut back, so no characters are added that the caller did
    // not write.
    if (newLength > GetLength()) newLength = GetLength();
    m_s.resize(size_t(newLength));
}
