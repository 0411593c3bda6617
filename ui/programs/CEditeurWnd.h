#pragma once
// The text window of the information pane (the alerts) and of the log dialog: one text file,
// read only. A click on a line moves the simulation to the place the line names.
#include "ui/programs/NCFenetreTexte.h"

class CEditeurWnd : public NCFenetreTexte {
    DECLARE_DYNAMIC(CEditeurWnd)
public:
    // Shows the file; the empty path clears the window.
    void AfficheFichier(const char* chemin);
    const CString& GetFichier() const { return m_sFichier; }
    // The display filters that hide text between square brackets and between braces.
    void SetFiltres(bool crochets, bool accolades)
    {
        m_bCrochets = crochets;
        m_bAccolades = accolades;
    }
    bool Imprime(bool dialogue) override;
    // The current line; false when it did not change.
    bool SetLigneCourante(int lien, int ligne);

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSansEffet() {}
    DECLARE_MESSAGE_MAP()

    NCStyleLignes Style() const override;

private:
    CString m_sFichier;
};
