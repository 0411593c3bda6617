#pragma once
// The material popup of an extended colour button: the colour's lightness, gloss, radiance and
// transparency on four track bars, its texture chosen in the user's texture folder (or browsed
// for and copied there), the texture's scale and mirror effect. It edits a copy of the
// button's colour and gives every change to the button at once, which tells its page; there is
// no OK or Cancel. It closes, and deletes itself, as soon as it is deactivated (unless its
// file dialog is open).
#include "core/colours/NCCouleurBase.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CSliderCtrl.h"
#include "ui/controls/NCPreTranslateDialog.h"

class NCColorButton;

class NCColorPopup : public NCPreTranslateDialog {
    DECLARE_DYNAMIC(NCColorPopup)
public:
    enum {
        IDD = 20544,
        IDC_CLAIR = 1969,
        IDC_BRILLANT = 1968,
        IDC_RAYONNEMENT = 1976,
        IDC_TRANSPARENT = 1973,
        IDC_TEXTURE = 1575,
        IDC_ECHELLE = 2665,
        IDC_MIROIR = 5028
    };

    NCColorPopup(const NCCouleurBase& couleur, NCColorButton* bouton);

    // Creates the popup under its button and shows it on top at that screen point.
    BOOL Affiche(int x, int y);
    // Closes the popup now; the object is deleted with its window.
    void Ferme();

    BOOL OnInitDialog() override;
    const NCCouleurBase& GetCouleur() const { return m_couleur; }
    int GetTextureChoisie() const { return m_nTexture; }

    // What each control's change does (the handlers call these).
    void ChangeTexture();
    // The controls read into the colour, which the button takes and tells its page of.
    void Applique();

protected:
    void PostNcDestroy() override;
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSize(UINT nType, int cx, int cy);
    void OnMiroir();
    void OnEchelle();
    void OnTexture() { ChangeTexture(); }
    DECLARE_MESSAGE_MAP()

private:
    void RemplitTextures();
    void ActiveTexture();
    void LitEchelle();
    void Parcourt();

    NCColorButton* m_pBouton;
    bool m_bFermeture = false;
    bool m_bDialogueFichier = false;
    CSliderCtrl m_clair, m_brillant, m_rayonnement, m_transparent;
    CComboBox m_textures;
    CButton m_miroir;
    float m_fEchelle = 1.0f;
    int m_nLargeur = 210;
    int m_nHauteur = 172;
    NCCouleurBase m_couleur;
    int m_nTexture = 0;
    CStringList m_listeTextures;
};
