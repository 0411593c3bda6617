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
    CString(const char* s, int n) : m_s(s ? std::string(s, n > 0 ? size_t(n) : 0) : std::string()) {}
    CString(char c, int n = 1) : m_s(n > 0 ? size_t(n) : 0, c) {}
    explicit CString(const std::string& s) : m_s(s) {}
    explicit CString(std::string_view s) : m_s(s) {}

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* s) { m_s = s ? s : ""; return *this; }
    CString& operator=(char c) { m_s.assign(1, c); return *this; }

    int GetLength() const { return int(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    char GetAt(int i) const { return m_s[size_t(i)]; }
    void SetAt(int i, char c) { m_s[size_t(i)] = c; }
    char operator[](int i) const { return m_s[size_t(i)]; }
    operator const char*() const { return m_s.c_str(); }
    const char* c_str() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }

    CString& operator+=(const CString& o) { m_s += o.m_s; return *this; }
    CString& operator+=(const char* s) { if (s) m_s += s; return *this; }
    CString& operator+=(char c) { m_s += c; return *this; }

    int Compare(const char* s) const;
    int CompareNoCase(const char* s) const;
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

    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* fmt, va_list args);
    void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    CString& TrimLeft();
    CString& TrimLeft(char c);
    CString& TrimLeft(const char* set);
    CString& TrimRight();
    CString& TrimRight(char c);
    CString& TrimRight(const char* set);
    CString& Trim() { TrimRight(); return TrimLeft(); }

    int Find(char c, int start = 0) const;
    int Find(const char* s, int start = 0) const;
    int ReverseFind(char c) const;
    int FindOneOf(const char* set) const;

    // Writable buffer of at least minLength characters; ReleaseBuffer fixes the length
    // (-1: up to the first NUL).
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    void FreeExtra() { m_s.shrink_to_fit(); }

    friend CString operator+(const CString& a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, const char* b) { CString r(a); r += b; return r; }
    friend CString operator+(const char* a, const CString& b) { CString r(a); r += b; return r; }
    friend CString operator+(const CString& a, char b) { CString r(a); r += b; return r; }
    friend CString operator+(char a, const CString& b) { CString r(a); r += b; return r; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.Compare(b) == 0; }
    friend bool operator==(const char* a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_s != b.m_s; }
    friend bool operator!=(const CString& a, const char* b) { return a.Compare(b) != 0; }
    friend bool operator!=(const char* a, const CString& b) { return b.Compare(a) != 0; }
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }
    friend bool operator>(const CString& a, const CString& b) { return a.m_s > b.m_s; }
    friend bool operator<=(const CString& a, const CString& b) { return a.m_s <= b.m_s; }
    friend bool operator>=(const CString& a, const CString& b) { return a.m_s >= b.m_s; }

private:
    std::string m_s;
};

// Position of an element in the framework's lists (an opaque node pointer).
struct __POSITION {};
typedef __POSITION* POSITION;

// The framework's doubly linked list of strings, in list order. Positions stay valid until
// their element is removed.
class CStringList {
public:
    explicit CStringList(int nBlockSize = 10) { (void)nBlockSize; }
    CStringList(const CStringList&) = delete;
    CStringList& operator=(const CStringList&) = delete;
    ~CStringList() { RemoveAll(); }

    int GetCount() const { return m_nombre; }
    int GetSize() const { return m_nombre; }
    bool IsEmpty() const { return m_nombre == 0; }

    CString& GetHead() { return m_tete->valeur; }
    const CString& GetHead() const { return m_tete->valeur; }
    CString& GetTail() { return m_queue->valeur; }
    const CString& GetTail() const { return m_queue->valeur; }
    POSITION GetHeadPosition() const { return Pos(m_tete); }
    POSITION GetTailPosition() const { return Pos(m_queue); }
    CString& GetNext(POSITION& pos) { Noeud* n = N(pos); pos = Pos(n->suivant); return n->valeur; }
    const CString& GetNext(POSITION& pos) const { Noeud* n = N(pos); pos = Pos(n->suivant); return n->valeur; }
    CString& GetPrev(POSITION& pos) { Noeud* n = N(pos); pos = Pos(n->precedent); return n->valeur; }
    const CString& GetPrev(POSITION& pos) const { Noeud* n = N(pos); pos = Pos(n->precedent); return n->valeur; }
    CString& GetAt(POSITION pos) { return N(pos)->valeur; }
    const CString& GetAt(POSITION pos) const { return N(pos)->valeur; }
    void SetAt(POSITION pos, const char* s) { N(pos)->valeur = s; }

    POSITION AddHead(const char* s) { return InsertBefore(GetHeadPosition(), s); }
    POSITION AddTail(const char* s) { return InsertAfter(GetTailPosition(), s); }
    void AddTail(const CStringList* autre)
    {
        if (!autre || autre == this) return;
        for (Noeud* n = autre->m_tete; n; n = n->suivant) AddTail(n->valeur);
    }
    // A null position inserts at the head.
    POSITION InsertBefore(POSITION pos, const char* s)
    {
        Noeud* apres = N(pos);
        Noeud* n = new Noeud{CString(s), apres ? apres->precedent : nullptr, apres ? apres : m_tete};
        Lie(n);
        return Pos(n);
    }
    // A null position inserts at the tail.
    POSITION InsertAfter(POSITION pos, const char* s)
    {
        Noeud* avant = N(pos);
        Noeud* n = new Noeud{CString(s), avant ? avant : m_queue, avant ? avant->suivant : nullptr};
        Lie(n);
        return Pos(n);
    }
    CString RemoveHead() { CString s = m_tete->valeur; RemoveAt(GetHeadPosition()); return s; }
    CString RemoveTail() { CString s = m_queue->valeur; RemoveAt(GetTailPosition()); return s; }
    void RemoveAt(POSITION pos)
    {
        Noeud* n = N(pos);
        if (!n) return;
        (n->precedent ? n->precedent->suivant : m_tete) = n->suivant;
        (n->suivant ? n->suivant->precedent : m_queue) = n->precedent;
        delete n;
        --m_nombre;
    }
    void RemoveAll()
    {
        while (m_tete) {
            Noeud* n = m_tete;
            m_tete = n->suivant;
            delete n;
        }
        m_queue = nullptr;
        m_nombre = 0;
    }
    // The position of the first element equal to s after startAfter (from the head when null).
    POSITION Find(const char* s, POSITION startAfter = nullptr) const
    {
        Noeud* n = startAfter ? N(startAfter)->suivant : m_tete;
        for (; n; n = n->suivant)
            if (n->valeur == s) return Pos(n);
        return nullptr;
    }
    POSITION FindIndex(int index) const
    {
        if (index < 0 || index >= m_nombre) return nullptr;
        Noeud* n = m_tete;
        while (index-- > 0) n = n->suivant;
        return Pos(n);
    }

private:
    struct Noeud {
        CString valeur;
        Noeud* precedent;
        Noeud* suivant;
    };
    static Noeud* N(POSITION p) { return reinterpret_cast<Noeud*>(p); }
    static POSITION Pos(Noeud* n) { return reinterpret_cast<POSITION>(n); }
    // Links a node whose neighbours are already set.
    void Lie(Noeud* n)
    {
        (n->precedent ? n->precedent->suivant : m_tete) = n;
        (n->suivant ? n->suivant->precedent : m_queue) = n;
        ++m_nombre;
    }

    Noeud* m_tete = nullptr;
    Noeud* m_queue = nullptr;
    int m_nombre = 0;
};
