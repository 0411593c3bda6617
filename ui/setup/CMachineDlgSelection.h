#pragma once
// A picture viewer of the current user's machine installations: one thumbnail a file, made
// from the preview picture saved beside it. The chosen installation goes into the open
// process plan as a machine element, by OK or a double click. Modeless.
#include <vector>

#include "platform/ui/CDialog.h"
#include "ui/controls/NCBoutonsOkAnnuler.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CListCtrl.h"

class CMachineDlgSelection : public CDialog {
public:
    enum {
        IDD = 1005,
        IDC_LISTE = 4022,
        IDC_LIBELLE_DOSSIER = 4006,
        IDC_DOSSIER = 4002,
        IDC_LIBELLE_FICHIER = 2696,
        IDC_FICHIER = 2710,
        IDC_LIBELLE_TYPE = 2815,
        IDC_TYPE = 2711,
        IDC_OK = 4017,
        IDC_ANNULER = 4018,
        TAILLE_VIGNETTE = 140
    };

    explicit CMachineDlgSelection(CWnd* parent = nullptr);

    // Modeless, from the template, shown; with autoDestruction the window deletes itself once
    // closed.
    BOOL CreeFenetre(bool autoDestruction = false);
    BOOL OnInitDialog() override;

    const std::vector<CString>& GetChemins() const { return m_chemins; }
    CListCtrl& GetListe() { return m_liste; }
    // The full path of the first selected item, as the click shows it.
    CString GetCheminChoisi() const;
    // Inserts the chosen installation into the open plan after its selected element; false
    // without a plan or a choice.
    bool InsereDansGamme();

protected:
    void OnClic(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDoubleClic(NMHDR* pNMHDR, LRESULT* pResult);
    void OnValide();
    void OnAnnule();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    void Liste();
    void Remplit();
    void Ferme(int resultat);

    CString m_dossier;
    std::vector<CString> m_chemins;
    CImageList m_vignettes;
    CListCtrl m_liste;
    bool m_bAutoDestruction = false;
    NCBoutonsOkAnnuler m_boutons;
};
