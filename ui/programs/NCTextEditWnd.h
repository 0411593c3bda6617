#pragma once
// The measures window of the information pane: read-only lines of text held in memory,
// appended one at a time and kept in sight at the end, scrolled, and printed from the
// right-click menu, in the preference font.
#include <vector>

#include "platform/mfc/CGdiObjets.h"
#include "platform/ui/CWnd.h"

class NCTextEditWnd : public CWnd {
    DECLARE_DYNAMIC(NCTextEditWnd)
public:
    NCTextEditWnd();
    ~NCTextEditWnd() override;

    // The text as the only line.
    void SetTexte(const char* texte);
    // The text as one more line, the end brought into sight.
    void AjouteTexte(const char* texte);
    void Efface();
    void CalculeNbLignes();
    void AllerFin();
    bool Imprime(bool dialogue);

    const std::vector<CString>& GetLignes() const { return m_lignes; }
    UINT GetPremiere() const { return m_nPremiere; }
    UINT GetVisibles() const { return m_nVisibles; }
    int GetDecalage() const { return m_nDecalage; }
    void SetMenuActif(bool actif) { m_bMenuActif = actif; }

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnImprime() { Imprime(true); }
    void OnSansEffet() {}
    DECLARE_MESSAGE_MAP()

private:
    void Mesure();

    int m_nLargeurCar = 0;
    int m_nHauteurLigne = 0;
    UINT m_nVisibles = 1;
    int m_nDecalage = 0;
    UINT m_nPremiere = 0;
    std::vector<CString> m_lignes;
    bool m_bMenuActif = true;
    CFont m_police;
};
