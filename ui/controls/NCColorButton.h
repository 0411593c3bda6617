#pragma once
// The colour well button of the colour pages, which holds a whole material (the colour, its
// four coefficients and its texture) and shows its swatch, or its texture tiled. A click on the
// swatch opens the colour chooser: the colour chosen there changes only the colour value; a
// colour sent to the button (message 1125) from a palette makes it a plain colour with the
// default material. Either way the parent hears of it by message 1125 (wParam the button's
// id, lParam the packed colour). An extended button also has a menu area at its right (an
// arrow over a plus sign), whose click opens the material popup (NCColorPopup); every change
// made there reaches the parent by message 1127 (wParam the button's id, lParam the address of
// the button's colour).
#include <memory>

#include "core/colours/NCCouleurBase.h"
#include "platform/win32/WinTypes.h"
#include "ui/controls/NCSECWellButton.h"

class NCTexture;

class NCColorButton : public stingray::foundation::NCSECWellButton {
    DECLARE_DYNAMIC(NCColorButton)
public:
    enum { MSG_COULEUR_CHOISIE = 1125, MSG_MATERIAU_CHANGE = 1127 };

    // popup: the button is extended with the material popup; textures: that popup offers
    // textures.
    NCColorButton(bool popup = false, bool textures = false);
    // An open popup goes with the button.
    ~NCColorButton() override;

    // Attaches the button to the dialog's control of that id, owner-drawn.
    BOOL Attache(UINT id, CWnd* parent) { return AttacheControle(id, parent, 0); }
    // Packed colour: red in the low byte, then green, then blue. The coefficients, the kind
    // and the texture stay.
    void SetCouleur(COLORREF packed) override;
    // The whole material, without its loaded texture image.
    void SetCouleurMateriau(const NCCouleurBase& couleur);
    NCCouleurBase GetCouleurMateriau() const { return m_couleur; }
    // Tells the parent that the material changed (message 1127).
    void NotifieModification();
    bool IsPopup() const { return m_bPopup; }
    bool IsTextures() const { return m_bTextures; }
    void SetPopup(bool oui) { m_bPopup = oui; }
    void SetTextures(bool oui) { m_bTextures = oui; }
    // The colour chosen in the colour dialog: the button takes it and the parent is told.
    void ChoisitCouleur(DWORD packed);
    // The material popup open on the button, none when closed (the popup clears it).
    class NCColorPopup* GetPopup() const { return m_pPopup; }
    void OubliePopup() { m_pPopup = nullptr; }
    // The part of the client area whose click opens the popup (empty when not extended).
    RECT GetZoneMenu() const;
    // What a click at that client point does: the popup in the menu area of an extended
    // button, the colour chooser elsewhere; nothing while the popup is open.
    void Clic(POINT point);
    // A click at the point of the button-up (at the pointer for the space bar).
    void Clic() override;

    void DessineFace(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, const CRect& interieur) override;

protected:
    LRESULT OnCouleurPalette(WPARAM wParam, LPARAM lParam);
    void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void OuvreMateriau();
    // The image of the colour's texture, loaded once for its file; null when it cannot be read.
    NCTexture* GetImageTexture();

    NCCouleurBase m_couleur;
    bool m_bPopup;
    bool m_bTextures;
    class NCColorPopup* m_pPopup = nullptr;
    std::unique_ptr<NCTexture> m_pImage;
    CString m_sImage;
    // The menu area of the last drawing.
    CRect m_zoneMenu;
    // The point of the button-up that clicked, until the click uses it.
    POINT m_pointClic{0, 0};
    bool m_bPointClic = false;
};
