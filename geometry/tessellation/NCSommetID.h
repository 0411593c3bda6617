#pragma once
// The name of a triangulation vertex: two signed integers, -1 for none. Boundary vertices
// carry the part's number first; vertices made inside a surface carry (-1, n).

class NCSommetID {
public:
    int m_nId1 = -1;
    int m_nId2 = -1;

    constexpr NCSommetID() = default;
    constexpr NCSommetID(int id1, int id2) : m_nId1(id1), m_nId2(id2) {}

    // Same vertex: equal first names, or equal second names, never through a -1.
    bool MemeSommet(const NCSommetID& autre) const
    {
        return (m_nId1 >= 0 && m_nId1 == autre.m_nId1) || (m_nId2 >= 0 && m_nId2 == autre.m_nId2);
    }
    // Exact equality, -1 included.
    bool operator==(const NCSommetID& autre) const { return m_nId1 == autre.m_nId1 && m_nId2 == autre.m_nId2; }
};
