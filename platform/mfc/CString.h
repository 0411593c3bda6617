/*
 * Wraps a std::string and converts implicitly from and to C strings, so it can stand wherever
 * either is expected. Null pointers are taken as empty text by the constructors, assignments,
 * appends and comparisons. Lengths and indexes are int. Text may hold NUL bytes, but operations
 * that go through const char* see only the part before the first one.
 */
#pragma once
// 8-bit text string with the framework's interface (Windows-1252 bytes inside).
#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/win32/WinTypes.h"

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(const char* s) : m_s(s ? s : "") {}
    // Takes exactly n bytes, NULs included, so s must have n readable bytes; a zero or negative n
    // gives empty text.
    CString(const char* s, int n) : m_s(s ? std::string(s, n > 0 ? size_t(n) : 0) : std::string()) {}
    // CString('x', 3) is "xxx"; a count of zero or less gives empty text.
    CString(char c, int n = 1) : m_s(n > 0 ? size_t(n) : 0, c) {}
    explicit CString(const std::string& s) : m_s(s) {}
    explicit CString(std::string_view s) : m_s(s) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* s)
    {
        m_s = s ? s : "";
        return *this;
    }
    CString& operator=(char c)
    {
        m_s.assign(1, c);
        return *this;
    }

    int GetLength() const { return int(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    // The index is not checked and must lie between 0 and GetLength(); at the length itself the
    // terminating NUL is read.
    char GetAt(int i) const { return m_s[size_t(i)]; }
    // The index must be below GetLength(), since the terminator may not be overwritten with
    // another character.
    void SetAt(int i, char c) { m_s[size_t(i)] = c; }
    char operator[](int i) const { return m_s[size_t(i)]; }
    // The pointer belongs to this string and holds only until the text is next changed or the
    // string destroyed.
    operator const char*() const { return m_s.c_str(); }
    const char* c_str() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }

    CString& operator+=(const CString& o)
    {
        m_s += o.m_s;
        return *this;
    }
    CString& operator+=(const char* s)
    {
        if (s) m_s += s;
        return *this;
    }
    CString& operator+=(char c)
    {
        m_s += c;
        return *this;
    }

    int Compare(const char* s) const;
    int CompareNoCase(const char* s) const;
    // Collation is the plain byte order of Compare; no locale is consulted.
    int Collate(const char* s) const { return Compare(s); }
    int CollateNoCase(const char* s) const { return CompareNoCase(s); }

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Replace(char from, char to);
    int Replace(const char* from, const char* to);
    int Remove(char c);
    int Insert(int index, char c);
    int Insert(int index, const char* s);
    int Delete(int index, int count = 1);

    // The attribute counts the hidden object as argument 1, so the format is 2 and the values
    // start at 3. No conversion to const char* happens in the variable part, so a CString has to
    // be passed there as c_str().
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* fmt, va_list args);
    void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    CString& TrimLeft();
    CString& TrimLeft(char c);
    CString& TrimLeft(const char* set);
    CString& TrimRight();
    CString& TrimRight(char c);
    CString& TrimRight(const char* set);
    CString& Trim()
    {
        // Trimming the right end first leaves fewer characters to move when the front is erased.
        TrimRight();
        return TrimLeft();
    }

    int Find(char c, int start = 0) const;
    int Find(const char* s, int start = 0) const;
    int ReverseFind(char c) const;
    int FindOneOf(const char* set) const;

    // Writable buffer of at least minLength characters; ReleaseBuffer fixes the length
    // (-1: up to the first NUL).
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    // A request to the library to drop spare capacity; the text is unchanged, but pointers to it
    // may not stay valid.
    void FreeExtra() { m_s.shrink_to_fit(); }

    friend CString operator+(const CString& a, const CString& b)
    {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(const CString& a, const char* b)
    {
        // Works on a copy, so neither operand changes; a null b appends nothing.
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(const char* a, const CString& b)
    {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(const CString& a, char b)
    {
        CString r(a);
        r += b;
        return r;
    }
    friend CString operator+(char a, const CString& b)
    {
        // Uses the character constructor with its default count, so the result starts with one
        // copy of a.
        CString r(a);
        r += b;
        return r;
    }

    // Compares all bytes, past any NUL, whereas the const char* forms stop at the first one. The
    // three bytes 'a', NUL, 'b' equal the literal "a" but not CString("a").
    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_s != b.m_s; }
    friend bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
    friend bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
    // Bytes are ordered as unsigned values, so accented letters come after the ASCII ones.
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
    friend bool operator>(const CString& a, const CString& b) { return a.m_s > b.m_s; }
    friend bool operator<=(const CString& a, const CString& b) { return a.m_s <= b.m_s; }
    friend bool operator>=(const CString& a, const CString& b) { return a.m_s >= b.m_s; }

private:
    std::string m_s;
};
