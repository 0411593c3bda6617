#pragma once
// The OpenGL document view base (scene view, image view): the scene's context on the view,
// its software image, and the mouse and key state machine over the view's bindings, with
// picking, context menus and the zoom-box and rectangle modes. Unlike the dialog window it
// takes its keys itself (PreTranslateMessage) and refuses gestures while the scene cannot
// change its view or shows a computed image.
#include "platform/ui/CView.h"
#include "scene/gl/NCGLImage.h"
#include "ui/gl/NCGestionEvenement.h"
#include "ui/gl/NCSourisGL.h"

class NCGL;
class NCSouris3D;

class CGLView : public CView, public NCGestionEvenement, protected NCSourisGL {
    DECLARE_DYNAMIC(CGLView)
public:
    CGLView();
    ~CGLView() override;

    // Called after a zoom box was applied.
    virtual void FinLoupe() {}
    // The rectangle drawn in rectangle mode (client pixels, normalised).
    virtual void SelectionRectangle(const RECT&) {}
    // The view number handed to the scene.
    virtual int GetObjetScene() const = 0;
    // A point action (group 52) at the cursor.
    virtual void ActionPoint(int, int) {}
    // The context menu at the cursor (group 60).
    virtual void MenuContextuel(int, int) {}
    virtual NCGL& GetScene() = 0;
    // Whether the object of a pick number may be selected in the view.
    virtual bool IsSelectionnable(int) { return true; }
    // The names picked under the cursor (group 56).
    virtual bool SelectionMultiple(int, const unsigned int*) { return true; }
    // The view's connection to the 3-D mouse driver, or none (the scene view opens one).
    virtual NCSouris3D* GetSouris3D() { return nullptr; }
    // The 3-D mouse sensitivity, 1 at first.
    virtual void GetSensibilite3D(float& valeur) { valeur = m_fSensibilite3D; }
    virtual void SetSensibilite3D(float valeur) { m_fSensibilite3D = valeur; }

    // The zoom-box mode: the next left drag draws a box that the scene zooms to.
    void SetModeLoupe() { m_bModeLoupe = true; }
    void AnnuleModeLoupe() { m_bModeLoupe = false; }
    bool IsModeLoupe() const { return m_bModeLoupe; }
    // The rectangle mode: the next left drag gives SelectionRectangle its rectangle.
    void SetModeRectangle() { m_bModeRectangle = true; }
    void AnnuleModeRectangle() { m_bModeRectangle = false; }
    bool IsModeRectangle() const { return m_bModeRectangle; }
    // The frame starts moving or resizing: a scene in display mode 19 takes its rest mode
    // until the next manipulation ends.
    void BaisseModeAffichage();
    bool IsModeBaisse() const { return m_bModeBaisse; }
    NCGLImage& GetImageLogicielle() { return m_image; }

    using NCSourisGL::IsBas;
    using NCSourisGL::IsDouble;
    using NCSourisGL::IsRelache;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnInitialUpdate() override;
    void OnPrepareDC(CDC* pDC) override;
    void OnDraw(CDC* pDC) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy() override;
    void OnPaletteChanged(CWnd* pFocusWnd);
    BOOL OnQueryNewPalette();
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
    bool AccepteGroupe(int groupe, int x, int y) override;
    void AppliqueGroupe(int groupe, int x, int y) override;
    void ApresFinLiaison() override { AppliqueDrapeaux(); }
    void ApresFinManipulations() override { AppliqueDrapeaux(); }
    bool IsRotationCentreGroupe36() const override { return true; }

private:
    void Bouton(int bouton, CPoint point);
    void FinBouton(int bouton, CPoint point);
    // The lowered display mode taken back, and the scene told of a view change.
    void AppliqueDrapeaux();
    bool IsEtatBouton() const;
    // A message of the 3-D mouse driver: a motion moves the view, buttons 2, 3 and 9 change
    // the sensitivity; true when the message was used.
    bool TraiteSouris3D(const MSG& message);

    bool m_bModeBaisse = false;
    bool m_bModeLoupe = false;
    bool m_bModeRectangle = false;
    // A zoom box or rectangle being dragged, from its first corner.
    bool m_bBande = false;
    POINT m_debutBande{0, 0};
    float m_fSensibilite3D = 1.0f;
    NCGLImage m_image;
};
