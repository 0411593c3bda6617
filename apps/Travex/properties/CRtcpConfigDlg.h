#pragma once
// The page of the machine sheet that edits the RTCP configurations: channel, controller number,
// up to three entity names and the pivot length of each. It works on a copy of the machine's
// list, which the sheet's OK writes back.
#include <memory>
#include <vector>

#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCListCtrl.h"
#include "ui/controls/NCPreTranslatePropertyPage.h"

class CPropertySheet;
class NCListeRtcpConfig;
class NCMachine;

namespace travex {

class CRtcpConfigDlg : public NCPreTranslatePropertyPage {
public:
    enum {
        IDD = 2004,
        IDC_GRILLE = 6097,
        IDC_PIVOT_X = 1027,
        IDC_PIVOT_Z = 1029,
        IDC_NOUVEAU = 6072,
        IDC_SUPPRIME = 6073,
        IDC_HAUT = 6070,
        IDC_BAS = 6071,
    };

    CRtcpConfigDlg(NCMachine* machine, CPropertySheet* feuille);
    ~CRtcpConfigDlg() override;

    void RemplitListe();
    void AfficheLongueurPivot(int ligne);
    // "-", then the name of every entity of the machine's chain.
    std::vector<CString> ListeNomsEntites() const;
    void Valide();
    void Annule();
    bool IsInitialise() const { return m_bInitialise; }
    NCListeRtcpConfig& GetListe() { return *m_pListe; }
    NCListCtrl& GetGrille() { return m_grille; }

    BOOL OnInitDialog() override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT OnDebutEdition(WPARAM wParam, LPARAM lParam);
    LRESULT OnFinEdition(WPARAM wParam, LPARAM lParam);
    void OnPivot(UINT id);
    // A pivot field left empty or holding no finite figure shows the configuration's pivot again.
    void OnQuittePivot(UINT id);
    void OnNouveau();
    void OnSupprime();
    void OnHaut();
    void OnBas();
    DECLARE_MESSAGE_MAP()

private:
    int LigneCourante() const;
    void SelectionneLigne(int ligne);

    NCMachine* m_pMachine;
    std::unique_ptr<NCListeRtcpConfig> m_pListe;
    NCListCtrl m_grille;
    NCBitmapButton m_boutons[4];
    bool m_bInitialise = false;
    bool m_bRafraichit = false;
};

} // namespace travex
