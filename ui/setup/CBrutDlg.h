#pragma once
// The stock dialog (314): edits an NCBrut, a ".rgh" file of the user's stock folder.
#include "ui/setup/CObjetDlg.h"

class CBrutDlg : public CObjetDlg {
public:
    enum { IDD = 314 };
    // Library mode.
    CBrutDlg(CUser* utilisateur, const CString& nom, CWnd* pParent = nullptr);
    // Plan mode.
    CBrutDlg(const CString& nom, int elementGamme, CWnd* pParent = nullptr);

    bool IsDefinitionValide() override;
    void RafraichitPages() override;
    // The readiness indicator of the whole stock: 1 an element without any valid body, 2 one
    // without full validation, else 3.
    int GetEtatArbel();

protected:
    void CreePages() override;
    CString LibelleOnglet(int i) const override;
    NCFile* CreeObjetVide() const override;
    CNomObjetDlg* CreeDialogueNom() const override;
    void MajEtatArbel() override;
    void ElementSelectionne() override;
    void ApresLecture() override;
    void ApresReconstruction(NCObjetElement& e, float tolerance) override;
    void EcritVariantes(NCObjetElement& e) override;
};
