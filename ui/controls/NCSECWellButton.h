#pragma once
// The colour well: an owner-drawn button that keeps one colour and shows it as a framed
// swatch beside a drop-down arrow. A click opens the colour chooser; the colour chosen
// (message 1125, the colour in lParam) becomes the well's and reaches the parent by the same
// message (wParam the control id, lParam the colour). Message 1126 ("more colours") opens the
// system colour dialog and goes the same way.
#include "platform/ui/CDC.h"
#include "ui/controls/NCSECOwnerDrawButton.h"

namespace stingray::foundation {

class NCSECWellButton : public NCSECOwnerDrawButton {
    DECLARE_DYNAMIC(NCSECWellButton)
public:
    enum { MSG_COULEUR_CHOISIE = 1125, MSG_AUTRES_COULEURS = 1126 };

    NCSECWellButton();

    // The colour, red in the low byte; repainted when the window exists.
    virtual void SetCouleur(COLORREF couleur);
    virtual void SetFlagsDialogue(int flags) { m_nFlagsDialogue = flags; }
    virtual int GetFlagsDialogue() const { return m_nFlagsDialogue; }
    virtual void SetCouleursPerso(COLORREF* couleurs) { m_pCouleursPerso = couleurs; }
    virtual void OuvrePopup();
    COLORREF GetCouleur() const { return m_couleur; }
    void SetPaletteFlag(bool oui) { m_bPalette = oui; }
    bool GetPaletteFlag() const { return m_bPalette; }
    void SetParamPopup(int valeur) { m_nParamPopup = valeur; }
    int GetParamPopup() const { return m_nParamPopup; }
    COLORREF* GetCouleursPerso() const { return m_pCouleursPerso; }

    void Clic() override;
    void DessineZoneFocus(CDC* pDC, const CRect& rect) override;
    void DessineFace(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, const CRect& interieur) override;

protected:
    // A colour chosen: the well takes it, repaints and tells its parent.
    LRESULT OnCouleurChoisie(WPARAM wParam, LPARAM lParam);
    LRESULT OnAutresCouleurs(WPARAM wParam, LPARAM lParam);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The arrow and the separator of a well at the right of the interior; returns the right
    // edge of the swatch.
    static int DessineFleche(CDC* pDC, const CRect& interieur);
    // The swatch framed in black, filled with the colour; the inside rectangle.
    CRect DessineCarre(CDC* pDC, const CRect& carre) const;
    DECLARE_MESSAGE_MAP()

    COLORREF m_couleur = RGB(0, 0, 0);
    bool m_bPalette = false;
    int m_nParamPopup = 1;
    // CC_RGBINIT | CC_FULLOPEN
    int m_nFlagsDialogue = 3;
    COLORREF* m_pCouleursPerso = nullptr;
};

} // namespace stingray::foundation
