#pragma once
// A static text that shortens a long path with an ellipsis in its middle, so that the end of
// the path stays visible (or at its end when the path switch is off).
#include "platform/ui/CStatic.h"

class CPathStatic : public CStatic {
public:
    explicit CPathStatic(bool ellipseChemin = true) : m_bChemin(ellipseChemin) {}
    void SetPathEllipsis(bool chemin) { m_bChemin = chemin; }
    // The whole text, as set.
    const CString& GetTexteComplet() const { return m_texte; }

protected:
    void AppliqueTexte(const char* texte) override;

    bool m_bChemin;
    CString m_texte;
};
