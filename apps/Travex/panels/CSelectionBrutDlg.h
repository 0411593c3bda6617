#pragma once
// Chooses the stock shown on one table of the machine: a stock file of the user's stock
// folder, a box or a cylinder, with the list of the stock's elements and a preview. The box
// and cylinder parameters are the entity dialogs' pages, in the expanded part. Cancel gives
// the entry back the stock it had.
#include <memory>

#include "apps/Travex/common/GestionsAffichage.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CImageList.h"
#include "ui/controls/CExpandingDialog.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCObjetGraphiqueGLWnd;

namespace travex {

class CSelectionBrutDlg;
class MachineEntiteCubeDlg;
class MachineEntiteCylindreDlg;

class CSelectionBrutDefaultDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 222,
        IDC_FICHIER = 1291,
        IDC_BOITE = 6047,
        IDC_CYLINDRE = 6048,
        IDC_FICHIERS = 6044,
        IDC_ELEMENTS = 6057
    };

    CSelectionBrutDefaultDlg(CSelectionBrutDlg* proprietaire, GestionBrut* entree);
    ~CSelectionBrutDefaultDlg() override;

    void RemplitFichiers();
    void AfficheCourant();
    void Applique();
    void RemplitElements();
    CComboBox& GetFichiers() { return m_fichiers; }
    CGridListCtrl& GetElements() { return m_elements; }
    int GetChoix() const { return m_nChoix; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnFichier();
    void OnBoite();
    void OnCylindre();
    void OnChoixFichier();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ModeFichier(bool fichier, int radio);

    CSelectionBrutDlg* m_pProprietaire;
    GestionBrut* m_pEntree;
    CComboBox m_fichiers;
    int m_nChoix = -1;
    bool m_bAucunFichier = false;
    CGridListCtrl m_elements;
    CImageList m_images;
    std::unique_ptr<NCObjetGraphiqueGLWnd> m_pApercu;
    bool m_bOccupe = false;
};

class CSelectionBrutDlg : public CExpandingDialog {
public:
    enum { IDD = 221, IDC_AVANCE = 6059 };

    explicit CSelectionBrutDlg(GestionBrut* entree);
    ~CSelectionBrutDlg() override;

    // Expanded with the page of the entry's kind (box or cylinder), or collapsed.
    void AfficheParametres(bool deploye);
    CSelectionBrutDefaultDlg& GetPageBrut() { return *m_pBrut; }
    MachineEntiteCubeDlg& GetPageBoite() { return *m_pBoite; }
    MachineEntiteCylindreDlg& GetPageCylindre() { return *m_pCylindre; }
    GestionBrut* GetEntree() const { return m_pEntree; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    GestionBrut* m_pEntree;
    GestionBrut m_copie;
    std::unique_ptr<CSelectionBrutDefaultDlg> m_pBrut;
    std::unique_ptr<MachineEntiteCubeDlg> m_pBoite;
    std::unique_ptr<MachineEntiteCylindreDlg> m_pCylindre;
};

} // namespace travex
