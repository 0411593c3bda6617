#pragma once
// Forward cursor over the assemblies of one library. It owns nothing and must not outlive a
// change of the library's element list.
class NCOutil;
class NCOutilLib;
class NCOutilLibElement;

class NCParcoursOutilLib {
public:
    explicit NCParcoursOutilLib(const NCOutilLib& lib) : m_lib(lib) {}

    bool EstFin() const;
    void Suivant() { ++m_nIndice; }
    int GetIndice() const { return m_nIndice; }
    // The current assembly and its cutting tool; none past the end.
    NCOutilLibElement* GetElement() const;
    NCOutil* GetOutil() const;

private:
    const NCOutilLib& m_lib;
    int m_nIndice = 0;
};
