#pragma once
// The colour well button of the colour pages: an owner-drawn button painted with its colour.
// A click opens the colour chooser; a colour chosen is kept and the parent hears of it by
// message 1125 (wParam the button's id, lParam the packed colour). The material popup that
// the second arrow opens is not offered: the options are kept for it.
#include "platform/ui/CButton.h"
#include "platform/win32/WinTypes.h"

class NCColorButton : public CButton {
    DECLARE_DYNAMIC(NCColorButton)
public:
    enum { MSG_COULEUR_CHOISIE = 1125, MSG_MATERIAU_CHANGE = 1127 };

    // popup: a second arrow opens the material popup; textures: that popup offers textures.
    NCColorButton(bool popup = false, bool textures = false);

    // Attaches the button to the dialog's control of that id, owner-drawn.
    BOOL Attache(UINT id, CWnd* parent);
    // Packed colour: red in the low byte, then green, then blue.
    void SetCouleur(DWORD packed);
    DWORD GetCouleur() const { return m_nCouleur; }
    bool IsPopup() const { return m_bPopup; }
    bool IsTextures() const { return m_bTextures; }
    void SetPopup(bool oui) { m_bPopup = oui; }
    void SetTextures(bool oui) { m_bTextures = oui; }
    // The colour chosen as a click would: the button takes it and the parent is told.
    void ChoisitCouleur(DWORD packed);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    DWORD m_nCouleur = 0;
    bool m_bPopup;
    bool m_bTextures;
};
