#pragma once
// The drawing base of the program's picture buttons: it fixes the order of the drawing steps
// (frame, face, disabled look, focus) into an off-screen bitmap, the three-dimensional frame
// that sinks when pressed, the embossed look of a disabled button and the focus rectangle,
// and leaves the face and the focus area to its subclasses. The button stays owner-drawn
// whatever style the dialog manager gives it.
#include "platform/ui/CButton.h"
#include "platform/ui/CDC.h"

namespace stingray::foundation {

class NCSECOwnerDrawButton : public CButton {
    DECLARE_DYNAMIC(NCSECOwnerDrawButton)
public:
    NCSECOwnerDrawButton();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Binds the dialog's control of that id (made owner-drawn); bit 0 of the extra style makes
    // it answer as a default push button while it has the focus.
    virtual BOOL AttacheControle(UINT nID, CWnd* pParent, int nStyleExtra = 0);
    virtual BOOL Cree(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID,
                      int nStyleExtra = 0);
    // The button's own action when clicked (by the mouse or the space bar).
    virtual void Clic() {}
    // Sets the window style, keeping the owner-drawn type; repaints when it changed and redraw
    // asks for it.
    virtual void SetStyleBouton(UINT nStyle, BOOL bRedraw);
    virtual void SetPlat(BOOL bPlat);
    virtual BOOL IsPlat() const { return m_nPlat != 0; }
    virtual void AvantDessin(CDC* pEcran, CDC* pDessin);
    // Draws the frame into the item rectangle; the interior left for the face.
    virtual CRect DessineCadre(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void ApresDessin(CDC* pEcran, CDC* pDessin);
    // The embossed grey of a disabled button, from the face already drawn.
    virtual void DessineInactif(CDC* pDC, int largeur, int hauteur);
    virtual void DessineZoneFocus(CDC* pDC, const CRect& rect) = 0;
    virtual void DessineFocus(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void DessineFace(CDC* pDC, LPDRAWITEMSTRUCT lpDrawItemStruct, const CRect& interieur) = 0;

    // The colours of the family, read from the system colours when a button is made and
    // again on every system colour change.
    struct Couleurs {
        COLORREF face, lumiere, ombre, cadre;
    };
    static const Couleurs& GetCouleurs() { return s_couleurs; }
    static void LitCouleurs();

protected:
    void OnSysColorChange();
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    UINT OnGetDlgCode();
    LRESULT OnSetStyle(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    bool m_bNouveauLook;
    int m_nPlat = 0;
    int m_nStyleExtra = 0;
    // A flat button under the pointer shows a raised frame.
    bool m_bSurvole = false;

    static Couleurs s_couleurs;
};

} // namespace stingray::foundation
