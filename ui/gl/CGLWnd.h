#pragma once
// An OpenGL child window of the dialogs and panes (object, object-set, tool-library and machine
// previews): it makes the scene's context on the window, forwards size and paint, and turns
// the mouse, wheel and the keys its host dialog hands over (TraiteClavier) into the scene's
// manipulations through its own bindings. A button gesture no binding takes goes on to the
// parent window, so a click still reaches the dialog.
#include "platform/ui/CWnd.h"
#include "ui/gl/NCGestionEvenement.h"
#include "ui/gl/NCSourisGL.h"

class NCGL;

class CGLWnd : public CWnd, public NCGestionEvenement, protected NCSourisGL {
public:
    CGLWnd();
    ~CGLWnd() override;

    // The host dialog's PreTranslateMessage hands every message over; true when the window
    // used it (a key inside the window).
    bool TraiteClavier(const MSG* message);

    // The scene of the window (never deleted by it).
    virtual NCGL& GetScene() = 0;
    // Something was picked (pick mode 11), and also in pick mode 13.
    virtual void SurSelectionSecondaire() {}
    // Nothing was picked.
    virtual void SurSelectionVide() {}
    virtual void SurSelection() {}
    // Something was picked for a context menu at (x, y).
    virtual void SurMenuContextuel(int, int) {}
    // The view number handed to the scene when the window is created.
    virtual int GetObjetScene() const = 0;
    // The context menu opens wherever the user asks for it, not only over a picked object.
    void SetMenuPartout(bool partout) { m_bMenuPartout = partout; }

    using NCSourisGL::IsAccord;
    using NCSourisGL::IsBas;
    using NCSourisGL::IsDouble;
    using NCSourisGL::IsRelache;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy() override;
    void OnPaletteChanged(CWnd* pFocusWnd);
    BOOL OnQueryNewPalette();
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);
    void OnKillFocus(CWnd* pNewWnd);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    DECLARE_MESSAGE_MAP()

    NCGL& SceneSouris() override { return GetScene(); }
    void AppliqueGroupe(int groupe, int x, int y) override;
    void ApresFinLiaison() override { Reinitialise(); }

private:
    void Bouton(int bouton, UINT message, UINT drapeaux, CPoint point);
    void FinBouton(int bouton, UINT message, UINT drapeaux, CPoint point);

    bool m_bMenuPartout = false;
};
