#pragma once
// The label of a measure: the value shown beside its symbol (a main text and a second text
// shown in its place when it has one) and the frame in which the value is expressed.
#include "core/geometry/NCRepere3D.h"
#include "platform/mfc/CString.h"

class NCEtiquetteMesure {
public:
    NCEtiquetteMesure() = default;

    // Both texts empty, the frame the identity and not set.
    void Vide();
    void SetRepere(const NCRepere3D& repere)
    {
        m_repere = repere;
        m_bRepere = true;
    }
    const NCRepere3D& GetRepere() const { return m_repere; }
    bool IsRepere() const { return m_bRepere; }
    const CString& GetTexte() const { return m_texte; }
    void SetTexte(const CString& texte) { m_texte = texte; }
    const CString& GetTexte2() const { return m_texte2; }
    void SetTexte2(const CString& texte) { m_texte2 = texte; }
    // The text shown: the second text, or the main text when the second is empty.
    const CString& GetTexteAffiche() const { return m_texte2.IsEmpty() ? m_texte : m_texte2; }

private:
    CString m_texte;
    CString m_texte2;
    bool m_bRepere = false;
    NCRepere3D m_repere;
};
