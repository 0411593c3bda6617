#pragma once
// The fixture dialog (428): edits an NCBride, a ".clp" file of the user's fixture folder. A
// new fixture starts without elements.
#include "ui/setup/CObjetDlg.h"

class CBrideDlg : public CObjetDlg {
public:
    enum { IDD = 428 };
    CBrideDlg(CUser* utilisateur, const CString& nom, CWnd* pParent = nullptr);
    CBrideDlg(const CString& nom, int elementGamme, CWnd* pParent = nullptr);

    bool IsDefinitionValide() override;

protected:
    void CreePages() override;
    CString LibelleOnglet(int i) const override;
    NCFile* CreeObjetVide() const override;
    CNomObjetDlg* CreeDialogueNom() const override;
    void ApresNouveau() override;
    void RafraichitPages() override;
};
