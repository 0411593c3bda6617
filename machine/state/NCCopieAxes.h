#pragma once
// Coupled registers of a machine state: when active, a copied register follows its source
// as source value x factor + offset.
#include "core/containers/NCTab.h"

class NCCopieAxes {
public:
    unsigned char m_bActif = 0;
    NCTab<bool> m_copie;
    NCTab<int> m_source;
    NCTab<float> m_facteur;
    NCTab<float> m_decalage;

    // Empties the four tables with room for n entries each (at least 1); a table is
    // reallocated only when too small.
    void Dimensionne(UINT n)
    {
        m_copie.Dimensionne(n);
        m_source.Dimensionne(n);
        m_facteur.Dimensionne(n);
        m_decalage.Dimensionne(n);
    }
    // Register i follows its source (false past the table).
    bool IsCopie(UINT i) const { return i < m_copie.GetNombre() && m_copie.GetElements()[i]; }
    // Source, factor and offset of a copied register (0 when out of the tables).
    int GetSource(UINT i) const { return i < m_source.GetNombre() ? m_source.GetElements()[i] : 0; }
    float GetFacteur(UINT i) const { return i < m_facteur.GetNombre() ? m_facteur.GetElements()[i] : 0.0f; }
    float GetDecalage(UINT i) const { return i < m_decalage.GetNombre() ? m_decalage.GetElements()[i] : 0.0f; }
    // Makes register i follow source as source x facteur + decalage, growing the tables.
    void SetCopie(UINT i, int source, float facteur, float decalage);
};
