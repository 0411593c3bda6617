#pragma once
// The look of every graphic element of the machine: colour, dark-to-bright and matte-to-
// brilliant coefficients, radiance, opacity and an optional texture with its scale. Changes
// apply to the element at once; Cancel gives every element the colour it had when the panel
// was made; OK marks the machine modified.
#include "core/colours/NCCouleur.h"
#include "core/containers/NCListeS.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CSliderCtrl.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/controls/NCColorButton.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCMachine;
class NCMachineEntite;
class NCObjetElement;

namespace travex {

class TravexView;

class CParametreAffichageDlg : public NCPreTranslateDialog {
public:
    enum {
        IDD = 273,
        IDC_LISTE = 1138,
        IDC_HAUT = 1241,
        IDC_BAS = 1242,
        IDC_COULEUR = 1573,
        IDC_TEXTURE = 1575,
        IDC_ECHELLE = 2665,
        IDC_SOMBRE = 1969,
        IDC_MAT = 1968,
        IDC_RAYONNEMENT = 1976,
        IDC_OPACITE = 1973,
    };

    CParametreAffichageDlg(NCMachine* machine, TravexView* vue);

    // The row of the entity's first graphic element selected.
    void SelectionneEntite(NCMachineEntite* entite);
    void SelectionneLigne(int ligne);
    // The controls' values into the current element's colour.
    void Applique();
    void RemplitTextures();
    CGridListCtrl& GetListe() { return m_liste; }
    NCObjetElement* GetElement() const { return m_pElement; }
    int GetLigne() const { return m_nLigne; }
    CSliderCtrl& GetCurseur(int id);
    CComboBox& GetTextures() { return m_textures; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT OnCouleurChoisie(WPARAM wParam, LPARAM lParam);
    void OnTexture();
    void OnQuitteEchelle();
    void OnHScroll(UINT, UINT, CScrollBar*) { Applique(); }
    void OnHaut();
    void OnBas();
    void OnClose() { OnCancel(); }
    void OnShowWindow(BOOL montre, UINT statut);
    DECLARE_MESSAGE_MAP()

private:
    void ChangeLigne(int ligne);
    void AfficheCouleur();
    void Rafraichit();

    NCMachine* m_pMachine;
    TravexView* m_pVue;
    CGridListCtrl m_liste;
    int m_nLigne = -1;
    NCObjetElement* m_pElement = nullptr;
    NCCouleurBase m_couleur;
    NCListeS<NCCouleur> m_sauvegardes;
    CStringList m_nomsTextures;
    int m_nTexture = 0;
    float m_fEchelle = 1.0f;
    NCColorButton m_bouton;
    CSliderCtrl m_sombre, m_mat, m_rayonnement, m_opacite;
    CComboBox m_textures;
    NCBitmapButton m_boutons[4];
};

} // namespace travex
