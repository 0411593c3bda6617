#pragma once
// The origin grid of the controller-initialisation sheet: one row per named origin, one
// column per axis register after the names. Column 0 and the locked row (the reference
// origin's) are not edited; a typed text goes to the page (MSG_VALEUR, lParam the end-edit
// notification) which may refuse it, and an accepted cell shows the number with three
// decimals.
#include "ui/controls/CGridListCtrl.h"

class CListOrgs : public CGridListCtrl {
    DECLARE_DYNAMIC(CListOrgs)
public:
    enum { MSG_VALEUR = 1025, MSG_ICONE = 1026, MSG_LARGEUR = 1027 };

    void SetLigneVerrouillee(int ligne) { m_nLigneVerrouillee = ligne; }
    int GetLigneVerrouillee() const { return m_nLigneVerrouillee; }

protected:
    bool PeutEditer(int ligne, int colonne) override;
    bool AccepteTexte(int ligne, int colonne, const CString& texte) override;
    CString TexteCellule(const CString& texte) const override;

private:
    int m_nLigneVerrouillee = -1;
};
