/*
 * Turns the window messages of an OpenGL view into calls on the scene returned by GetScene and on
 * the mouse and key state machine inherited from NCSourisGL. Creation runs in steps: the scene
 * gets its view number, then the software image and its context, and is initialised at the first
 * update. Presses go through Bouton and releases through FinBouton, which keep a zoom box or
 * rectangle drag away from the state machine. AccepteGroupe and AppliqueGroupe decide which
 * binding groups are allowed and what they do, and AppliqueDrapeaux settles the pending flags once
 * a gesture ends.
 */
#include "ui/gl/CGLView.h"

#include <algorithm>

#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSouris3D.h"
#include "scene/gl/NCGL.h"

IMPLEMENT_DYNAMIC(CGLView, CView)
BEGIN_MESSAGE_MAP(CGLView, CView)
ON_WM_CREATE()
ON_WM_NCCREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
ON_WM_TIMER()
ON_WM_KILLFOCUS()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_RBUTTONDBLCLK()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONUP()
ON_WM_MBUTTONDBLCLK()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

// The live kit displays, in which a context gesture may still pick.
bool IsModeContexteDynamique(int mode) { return (mode >= 2 && mode <= 4) || (mode >= 18 && mode <= 21); }

} // namespace

// Bases are built in the order of the class declaration, so CView and NCGestionEvenement are
// complete before NCSourisGL receives its references.
CGLView::CGLView() : NCSourisGL(*this, m_evenements, false) {}

CGLView::~CGLView() = default;

BOOL CGLView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Clipping keeps OpenGL drawing from painting over child and sibling windows.
    cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    return CView::PreCreateWindow(cs);
}

// This message comes before WM_CREATE, so the scene knows its view number by the time its context
// is made.
BOOL CGLView::OnNcCreate(LPCREATESTRUCT)
{
    GetScene().SetNumeroVue(GetObjetScene());
    return TRUE;
}

int CGLView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) {
        AfxMessageBox("On Create", MB_OK | MB_ICONWARNING);
        return -1;
    }
    // The scene receives a pointer to a member of this view, so the image lasts no longer than the
    // view does.
    GetScene().SetImage(&m_image);
    if (!CreeContexteScene()) {
        AfxMessageBox("Orvanix8 work only on 24 bits graphic mode ", MB_OK | MB_ICONWARNING);
        // Returning -1 makes the window creation fail.
        return -1;
    }
    return 0;
}

void CGLView::OnInitialUpdate()
{
    NCGL& scene = GetScene();
    scene.InitContexte();
    // A view already adjusted keeps its position; only a new one is set to the isometric view.
    if (!scene.GetVue().m_bAjustee) scene.VueIsometrique();
    CView::OnInitialUpdate();
}

void CGLView::OnPrepareDC(CDC*) { GetScene().ActiveContexte(); }

void CGLView::OnDraw(CDC*)
{
    NCGL& scene = GetScene();
    if (scene.GetVue().m_bAjustee)
        scene.Redessine();
    else
        scene.VueIsometrique();
}

void CGLView::OnSize(UINT, int cx, int cy) { Taille(cx, cy); }

// Claiming that the background is erased avoids a fill before each OpenGL redraw, which would
// flicker.
BOOL CGLView::OnEraseBkgnd(CDC*) { return TRUE; }

void CGLView::OnDestroy()
{
    // The context is bound to the window, so it goes first, while the window still exists.
    GetScene().DetruitContexte();
    CView::OnDestroy();
}

// The contexts are true-colour: no palette to realize.
void CGLView::OnPaletteChanged(CWnd*) {}

BOOL CGLView::OnQueryNewPalette() { return FALSE; }

void CGLView::OnTimer(UINT_PTR nIDEvent) { FinTimer(nIDEvent); }

void CGLView::OnKillFocus(CWnd* pNewWnd)
{
    PerteFocus();
    CView::OnKillFocus(pNewWnd);
}

void CGLView::BaisseModeAffichage()
{
    NCGL& scene = GetScene();
    // In other modes the flag is left as it is, so a lowering still pending is not forgotten.
    if (scene.GetModeAffichage() != 19) return;
    scene.ModeRepos();
    m_bModeBaisse = true;
}

// Both end-of-gesture hooks come here. Clearing the flags makes a second call do nothing, and the
// display mode is taken back before the scene hears of the view change.
void CGLView::AppliqueDrapeaux()
{
    NCGL& scene = GetScene();
    if (m_bModeBaisse) scene.ModeManipulation();
    if (m_bSceneChangee) scene.ApresChangementVue();
    m_bModeBaisse = false;
    m_bSceneChangee = false;
}

bool CGLView::IsEtatBouton() const
{
    for (int b = 0; b < 3; ++b)
        if (m_bBas[b] || m_bRelache[b] || m_bDouble[b]) return true;
    return false;
}

void CGLView::OnMouseMove(UINT, CPoint point)
{
    if (m_bBande) return;
    Deplace(point.x, point.y);
}

void CGLView::Bouton(int bouton, CPoint point)
{
    // A second press of a button held makes no gesture: what it started goes on.
    if (IsBas(bouton)) return;
    // With the left button held, a right press first ends the running manipulation and is then
    // dispatched.
    if (IsEtatBouton()) FinManipulations(point.x, point.y);
    if (bouton == GAUCHE && (m_bModeLoupe || m_bModeRectangle)) {
        // The box is dragged from here; the release applies it.
        m_bBande = true;
        m_debutBande = POINT{point.x, point.y};
        // Capture brings the release here even when the cursor has left the window.
        SetCapture();
        return;
    }
    DispatchAppui(bouton, point.x, point.y);
}

void CGLView::FinBouton(int bouton, CPoint point)
{
    if (bouton == GAUCHE && m_bBande) {
        m_bBande = false;
        ReleaseCapture();
        // A drag may go in any direction: from (120, 80) to (40, 200) it gives left 40, top 80,
        // right 120, bottom 200.
        RECT r{std::min(m_debutBande.x, point.x), std::min(m_debutBande.y, point.y), std::max(m_debutBande.x, point.x),
               std::max(m_debutBande.y, point.y)};
        if (m_bModeLoupe) {
            // The mode serves for one drag. It is cleared before the scene and FinLoupe are
            // called, so FinLoupe may set it again.
            m_bModeLoupe = false;
            GetScene().Loupe(r.left, r.top, r.right, r.bottom);
            FinLoupe();
        } else {
            m_bModeRectangle = false;
            SelectionRectangle(r);
        }
        // The press of this drag was never dispatched, so its release is kept from Relache too.
        return;
    }
    Relache(bouton, point.x, point.y);
}

void CGLView::OnLButtonDown(UINT, CPoint point) { Bouton(GAUCHE, point); }
void CGLView::OnRButtonDown(UINT, CPoint point) { Bouton(DROIT, point); }
void CGLView::OnMButtonDown(UINT, CPoint point) { Bouton(MILIEU, point); }
void CGLView::OnLButtonUp(UINT, CPoint point) { FinBouton(GAUCHE, point); }
void CGLView::OnRButtonUp(UINT, CPoint point) { FinBouton(DROIT, point); }
void CGLView::OnMButtonUp(UINT, CPoint point) { FinBouton(MILIEU, point); }
void CGLView::OnLButtonDblClk(UINT, CPoint point) { DoubleClic(GAUCHE, point.x, point.y); }
void CGLView::OnRButtonDblClk(UINT, CPoint point) { DoubleClic(DROIT, point.x, point.y); }
void CGLView::OnMButtonDblClk(UINT, CPoint point) { DoubleClic(MILIEU, point.x, point.y); }

BOOL CGLView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    POINT p{pt.x, pt.y};
    // The wheel position arrives in screen coordinates, while the bindings work in client ones.
    ScreenToClient(&p);
    return Molette(nFlags, zDelta, p.x, p.y) ? TRUE : FALSE;
}

bool CGLView::AccepteGroupe(int groupe, int x, int y)
{
    NCGL& scene = GetScene();
    if (!scene.AvantChangementVue()) return false;
    const int mode = scene.GetModeAffichage();
    // These groups pass even over a computed image, provided the scene accepts a view change.
    if (groupe == 4 || groupe == 52 || (groupe == 60 && IsModeContexteDynamique(mode))) return true;
    if (!scene.IsImage()) return true;
    // Over a computed image only the context menu of the right button remains.
    if (mode < 15 || mode > 20) return false;
    // The menu is opened right here, so the answer is false and the group is not applied as well.
    // The reset is needed because a menu can swallow the button's release.
    if (m_bBas[DROIT]) {
        scene.Selectionne(x, y, CGL::SELECTION_OBJET);
        MenuContextuel(x, y);
        Reinitialise();
        return false;
    }
    // With no button held, a wheel or key gesture still passes.
    return !m_bBas[GAUCHE] && !m_bBas[MILIEU];
}

void CGLView::AppliqueGroupe(int groupe, int x, int y)
{
    NCGL& scene = GetScene();
    switch (groupe) {
    case 4: scene.ActionSelection(x, y); return;
    case 8: scene.ActionSelectionSecondaire(x, y); return;
    case 52:
        ActionPoint(x, y);
        Reinitialise();
        return;
    case 56:
        if (scene.Selectionne(x, y, CGL::SELECTION_NOMS) != 0)
            SelectionMultiple(scene.GetNombreNoms(), scene.GetNomsTouches());
        return;
    case 60:
        // In a live display with pick mode active this group selects instead of opening a menu. In
        // a live display without it the menu opens with no new pick; elsewhere the object under
        // the cursor is picked first.
        if (IsModeContexteDynamique(scene.GetModeAffichage()) && m_evenements.pick_mode_active) {
            scene.ActionSelection(x, y);
            return;
        }
        if (!IsModeContexteDynamique(scene.GetModeAffichage())) scene.Selectionne(x, y, CGL::SELECTION_OBJET);
        MenuContextuel(x, y);
        Reinitialise();
        return;
    default: NCSourisGL::AppliqueGroupe(groupe, x, y); return;
    }
}

bool CGLView::TraiteSouris3D(const MSG& message)
{
    NCSouris3D* souris = GetSouris3D();
    if (!souris || !souris->IsConnecte()) return false;
    float s = 1.0f;
    GetSensibilite3D(s);
    NCGL& scene = GetScene();
    if (message.message == souris->GetMessageMouvement()) {
        int v[6];
        NCSouris3D::DecodeMouvement(message.wParam, message.lParam, v);
        scene.DebutPeripherique3D();
        // Six zeros mean no motion, so the scene is only redrawn.
        if (!v[0] && !v[1] && !v[2] && !v[3] && !v[4] && !v[5]) {
            scene.Redessine();
            return true;
        }
        // At sensitivity 1, v[3] = 512 gives 0.5 and v[0] = 32 gives -0.5. The first two of the
        // last three values change sign, the third does not.
        scene.DeplacePeripherique3D(float(v[3]) * s / 1024.0f, float(v[4]) * s / 1024.0f, float(v[5]) * s / 1024.0f,
                                    -float(v[0]) * s / 64.0f, -float(v[1]) * s / 64.0f, float(v[2]) * s / 64.0f);
        return true;
    }
    if (message.message == souris->GetMessageAppui()) {
        const int bouton = int(message.wParam);
        if (bouton == 2 || bouton == 3 || bouton == 9) {
            // The factors are inverses: button 2 takes 1 to 0.8 and button 3 takes it back to 1.
            // Button 9 returns to 1 from anywhere. The message is still reported as unused.
            s = bouton == 2 ? s * 0.8f : bouton == 3 ? s * 1.25f : 1.0f;
            souris->EnvoieSensibilite(s);
            SetSensibilite3D(s);
        }
    }
    return false;
}

BOOL CGLView::PreTranslateMessage(MSG* pMsg)
{
    if (TraiteSouris3D(*pMsg)) return TRUE;
    const UINT m = pMsg->message;
    const bool enfoncee = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
    const bool relachee = m == WM_KEYUP || m == WM_SYSKEYUP;
    if (!enfoncee && !relachee) return CView::PreTranslateMessage(pMsg);
    POINT p = pMsg->pt;
    ScreenToClient(&p);
    const int cle = int(pMsg->wParam);
    int modificateur = Modificateur();
    if (enfoncee) {
        // A modifier key pressed alone must not count as its own modifier.
        if (modificateur == cle) modificateur = 0;
        if (ToucheEnfoncee(cle, modificateur, p.x, p.y)) return TRUE;
        // Reached only when no binding took the key, so a binding on F5 wins over the refresh.
        if (cle == TOUCHE_F5) {
            GetScene().Invalide();
            GetScene().Redessine();
            return TRUE;
        }
        m_evenements.MarqueTouche(cle, modificateur);
        return CView::PreTranslateMessage(pMsg);
    }
    m_evenements.EffaceToutesTouches();
    // Windows would open the menu bar on a lone Alt release, so it stops here.
    if (modificateur == cle || cle == TOUCHE_ALT) return TRUE;
    if (ToucheRelachee(cle, modificateur, p.x, p.y)) return TRUE;
    m_evenements.EffaceTouche(cle, modificateur, true);
    return CView::PreTranslateMessage(pMsg);
}
