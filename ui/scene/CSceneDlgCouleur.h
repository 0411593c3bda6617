#pragma once
// One colour page of the display-parameter dialog: the colour and material of one colour of
// a plan element (own colour or palette entry, four material sliders, texture, its scale and
// mirror flag). Every change is applied at once to the element and to the objects the plan's
// scene shows for it.
#include "core/colours/NCCouleur.h"
#include "platform/mfc/CStringList.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CSliderCtrl.h"

class NCGamme;
class NCGammeElement;

// Gives a colour to the objects of an element: entry 0 of a part, fixture or stock (and of
// its object in the plan's state), colour number index of the floor (0, 1) or of the tool
// library (0 cutting, 1 non-cutting, 2 extension, 3 holder).
void AppliqueCouleurElement(NCGamme* gamme, NCGammeElement* element, int index, const NCCouleur& couleur);
// The colour a page of the element starts from; the default colour for a kind without pages.
NCCouleur CouleurElement(NCGammeElement* element, int index);
// The palette entry of the default material of the element's page; -1 for another kind.
int PaletteDefautElement(const NCGammeElement* element, int index);

class CSceneDlgCouleur : public CDialog {
public:
    enum {
        IDD = 409,
        IDC_DEFAUT = 1866,
        IDC_PUIT = 1573,
        IDC_CLAIR = 1969,
        IDC_BRILLANT = 1968,
        IDC_TRANSPARENT = 1973,
        IDC_RAYONNEMENT = 1976,
        IDC_TEXTURE = 1575,
        IDC_ECHELLE = 2665,
        IDC_MIROIR = 3083
    };
    // The message of the colour well: wParam the well's control, lParam the packed colour.
    static constexpr UINT WM_COULEUR_PUIT = 1125;

    CSceneDlgCouleur(NCGammeElement* element, const NCCouleur& couleur, int index, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    const NCCouleur& GetCouleur() const { return m_couleur; }
    int GetIndex() const { return m_nIndex; }
    DWORD GetCouleurPuit() const { return m_nPuit; }
    CComboBox& GetTextures() { return m_textures; }

    // What each control's change does (the handlers call these).
    void ChangeCouleurPuit(DWORD packed);
    void ChangeCurseurs();
    void ChangeEchelleMiroir();
    void ChangeTexture();
    void ChangeDefaut();
    // The colour read from the controls, given to the element and its objects, the scenes
    // redrawn; nothing without a current plan.
    void Applique();

protected:
    LRESULT OnCouleurPuit(WPARAM wParam, LPARAM lParam);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnDefaut();
    void OnEchelleMiroir() { ChangeEchelleMiroir(); }
    void OnTexture() { ChangeTexture(); }
    // The well offers a colour choice; its answer comes back as the well's message.
    void OnPuit();
    DECLARE_MESSAGE_MAP()

private:
    // The colour turned into an own colour (the default box unchecked).
    void CouleurPropre();
    void MontreCouleur();
    void RemplitTextures();
    int EntreeTexture() const;
    void ActiveTexture(bool active);
    void LitEchelleMiroir();
    void Parcourt();

    NCGammeElement* m_pElement;
    int m_nIndex;
    NCCouleur m_couleur;
    CStringList m_listeTextures;
    bool m_bMiroir = false;
    float m_fEchelle = 1.0f;
    DWORD m_nPuit = 0;
    int m_nTexture = 0;
    CButton m_defaut, m_miroir;
    CSliderCtrl m_clair, m_brillant, m_transparent, m_rayonnement;
    CComboBox m_textures;
};
