#pragma once
// The colour well button of the colour pages: an owner-drawn button painted with its colour,
// which holds a whole material (the colour, its four coefficients and its texture). A click on
// the swatch opens the colour chooser: the colour chosen changes only the colour value, and
// the parent hears of it by message 1125 (wParam the button's id, lParam the packed colour).
// An extended button also has a menu area at its right, whose click opens the material
// popup (NCColorPopup); every change made there reaches the parent by message 1127 (wParam
// the button's id, lParam the address of the button's colour).
#include <memory>

#include "core/colours/NCCouleurBase.h"
#include "platform/ui/CButton.h"
#include "platform/win32/WinTypes.h"

class NCTexture;

class NCColorButton : public CButton {
    DECLARE_DYNAMIC(NCColorButton)
public:
    enum { MSG_COULEUR_CHOISIE = 1125, MSG_MATERIAU_CHANGE = 1127 };

    // popup: the button is extended with the material popup; textures: that popup offers
    // textures.
    NCColorButton(bool popup = false, bool textures = false);
    // An open popup goes with the button.
    ~NCColorButton() override;

    // Attaches the button to the dialog's control of that id, owner-drawn.
    BOOL Attache(UINT id, CWnd* parent);
    // Packed colour: red in the low byte, then green, then blue. The coefficients, the kind
    // and the texture stay.
    void SetCouleur(DWORD packed);
    DWORD GetCouleur() const { return m_couleur.GetPacked(); }
    // The whole material, without its loaded texture image.
    void SetCouleurMateriau(const NCCouleurBase& couleur);
    NCCouleurBase GetCouleurMateriau() const { return m_couleur; }
    // Tells the parent that the material changed (message 1127).
    void NotifieModification();
    bool IsPopup() const { return m_bPopup; }
    bool IsTextures() const { return m_bTextures; }
    void SetPopup(bool oui) { m_bPopup = oui; }
    void SetTextures(bool oui) { m_bTextures = oui; }
    // The colour chosen as a click would: the button takes it and the parent is told.
    void ChoisitCouleur(DWORD packed);
    // The material popup open on the button, none when closed (the popup clears it).
    class NCColorPopup* GetPopup() const { return m_pPopup; }
    void OubliePopup() { m_pPopup = nullptr; }
    // The part of the client area whose click opens the popup (empty when not extended).
    RECT GetZoneMenu() const;
    // What a click at that client point does: the popup in the menu area of an extended
    // button, the colour chooser elsewhere; nothing while the popup is open.
    void Clic(POINT point);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void OuvrePopup();
    // The image of the colour's texture, loaded once for its file; null when it cannot be read.
    NCTexture* GetImageTexture();

    NCCouleurBase m_couleur;
    bool m_bPopup;
    bool m_bTextures;
    class NCColorPopup* m_pPopup = nullptr;
    std::unique_ptr<NCTexture> m_pImage;
    CString m_sImage;
};
