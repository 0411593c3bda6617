/*
 * Stores each string in its own heap node and hands out the node's address as a position.
 * Insertion prepares a node's neighbours and leaves the linking to one shared method, while
 * removal relinks the neighbours before freeing the node. A null position marks the end of a walk,
 * and for insertion it means an end of the list.
 */
#pragma once
// The framework's list of strings and its positions.
#include "platform/mfc/CString.h"

// Position of an element in the framework's lists (an opaque node pointer).
struct __POSITION {};
typedef __POSITION* POSITION;

// The framework's doubly linked list of strings, in list order. Positions stay valid until
// their element is removed.
class CStringList {
public:
    // The block size is accepted for the interface alone; nodes are allocated one by one.
    explicit CStringList(int nBlockSize = 10) { (void)nBlockSize; }
    // The list owns its nodes, so a member-by-member copy would free them twice.
    CStringList(const CStringList&) = delete;
    CStringList& operator=(const CStringList&) = delete;
    ~CStringList() { RemoveAll(); }

    int GetCount() const { return m_nombre; }
    int GetSize() const { return m_nombre; }
    bool IsEmpty() const { return m_nombre == 0; }

    // The list must not be empty: the head is dereferenced without a test, as the tail is in
    // GetTail.
    CString& GetHead() { return m_tete->valeur; }
    const CString& GetHead() const { return m_tete->valeur; }
    CString& GetTail() { return m_queue->valeur; }
    const CString& GetTail() const { return m_queue->valeur; }
    POSITION GetHeadPosition() const { return Pos(m_tete); }
    POSITION GetTailPosition() const { return Pos(m_queue); }
    // Returns the element at pos and moves pos to the following one, or to null after the last. A
    // loop therefore tests pos before each call, as a null pos may not be passed.
    CString& GetNext(POSITION& pos)
    {
        Noeud* n = N(pos);
        pos = Pos(n->suivant);
        return n->valeur;
    }
    const CString& GetNext(POSITION& pos) const
    {
        Noeud* n = N(pos);
        pos = Pos(n->suivant);
        return n->valeur;
    }
    CString& GetPrev(POSITION& pos)
    {
        Noeud* n = N(pos);
        pos = Pos(n->precedent);
        return n->valeur;
    }
    const CString& GetPrev(POSITION& pos) const
    {
        Noeud* n = N(pos);
        pos = Pos(n->precedent);
        return n->valeur;
    }
    CString& GetAt(POSITION pos) { return N(pos)->valeur; }
    const CString& GetAt(POSITION pos) const { return N(pos)->valeur; }
    // A null s stores empty text.
    void SetAt(POSITION pos, const char* s) { N(pos)->valeur = s; }

    POSITION AddHead(const char* s) { return InsertBefore(GetHeadPosition(), s); }
    POSITION AddTail(const char* s) { return InsertAfter(GetTailPosition(), s); }
    void AddTail(const CStringList* autre)
    {
        // Appending a list to itself would lengthen it at each step, and the loop would not reach
        // an end.
        if (!autre || autre == this) return;
        // The text goes through const char*, so each element is copied up to its first NUL.
        for (Noeud* n = autre->m_tete; n; n = n->suivant) AddTail(n->valeur);
    }
    // A null position inserts at the head.
    POSITION InsertBefore(POSITION pos, const char* s)
    {
        Noeud* apres = N(pos);
        // Between A and C, inserting before C gives the node A as precedent and C as suivant. With
        // a null position it gets no precedent and the old head as suivant, which is null in an
        // empty list.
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
    CString RemoveHead()
    {
        // Copied before the removal, which frees the node holding it; the list must not be empty.
        CString s = m_tete->valeur;
        RemoveAt(GetHeadPosition());
        return s;
    }
    CString RemoveTail()
    {
        CString s = m_queue->valeur;
        RemoveAt(GetTailPosition());
        return s;
    }
    void RemoveAt(POSITION pos)
    {
        Noeud* n = N(pos);
        // Null is ignored, but a position whose element is already gone is a dangling pointer and
        // must not be passed.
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
        // The loop leaves the head null; the tail and count follow, so the list can be filled
        // again.
        m_queue = nullptr;
        m_nombre = 0;
    }
    // The position of the first element equal to s after startAfter (from the head when null).
    POSITION Find(const char* s, POSITION startAfter = nullptr) const
    {
        // The search starts after the given element, so passing back each result visits all
        // matches in turn.
        Noeud* n = startAfter ? N(startAfter)->suivant : m_tete;
        for (; n; n = n->suivant)
            if (n->valeur == s) return Pos(n);
        return nullptr;
    }
    POSITION FindIndex(int index) const
    {
        // Valid indexes run from 0 to the count less one; the walk from the head takes time in
        // proportion to the index.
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
    // A cast and no check: the position must come from this list. Null stays null, which the
    // insertions rely on.
    static Noeud* N(POSITION p) { return reinterpret_cast<Noeud*>(p); }
    static POSITION Pos(Noeud* n) { return reinterpret_cast<POSITION>(n); }
    // Links a node whose neighbours are already set.
    void Lie(Noeud* n)
    {
        (n->precedent ? n->precedent->suivant : m_tete) = n;
        (n->suivant ? n->suivant->precedent : m_queue) = n;
        ++m_nombre;
    }

    // Both ends are null exactly when the list is empty; otherwise the head has no precedent and
    // the tail no suivant.
    Noeud* m_tete = nullptr;
    Noeud* m_queue = nullptr;
    int m_nombre = 0;
};
