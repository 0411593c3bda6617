#pragma once
// The view manager: a modeless dialog on the plan's saved views. Selecting a row applies
// that view to the active scene; new adds the active scene's view (sixteen at most), delete
// removes one, a name is edited in place; the standard buttons set the isometric, top, side
// and front views. Its changes apply at once; Cancel puts the list back as it was at opening.
#include "platform/ui/CDialog.h"
#include "platform/ui/CListCtrl.h"
#include "ui/controls/NCBoutonsImages.h"

class NCGLListeVues;

class CGestionnaireVuesDlg : public CDialog {
public:
    enum {
        IDD = 848,
        IDC_LISTE = 2928,
        IDC_HAUT = 2930,
        IDC_BAS = 2931,
        IDC_NOUVELLE = 2932,
        IDC_SUPPRIMER = 2933,
        IDC_ISO = 2934,
        IDC_XY = 2935,
        IDC_YZ = 2936,
        IDC_XZ = 2937
    };

    // Registers itself as the application's open view manager (an older one closes) and
    // keeps a copy of the list for Cancel.
    CGestionnaireVuesDlg(NCGLListeVues& vues, CWnd* parent = nullptr);
    ~CGestionnaireVuesDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // One row a view: its number and its name.
    void Remplit();
    // The view of that row to the active scene (once a row), fitted when it never was.
    void Applique(int ligne);
    void Monte();
    void Descend();
    // False (with its box past sixteen views) when nothing was added.
    bool Nouvelle();
    bool Supprime();
    void Renomme(int ligne, const CString& nom);
    // 0 isometric, 1 top (XY), 2 side (YZ), 3 front (XZ).
    void VueStandard(int type);
    int GetLigneSelectionnee() const;
    void SelectionneLigne(int ligne);
    CListCtrl& GetListe() { return m_liste; }

protected:
    void OnNouvelle() { Nouvelle(); }
    void OnSupprime() { Supprime(); }
    void OnIso() { VueStandard(0); }
    void OnXY() { VueStandard(1); }
    void OnYZ() { VueStandard(2); }
    void OnXZ() { VueStandard(3); }
    void OnSelection(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy() override;
    // A modeless manager deletes itself with its window.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    void Termine();

    NCGLListeVues& m_vues;
    NCGLListeVues* m_pCopie;
    CListCtrl m_liste;
    int m_nDerniere = -1;
    bool m_bApplique = true;
    NCBoutonsImages m_images;
};
