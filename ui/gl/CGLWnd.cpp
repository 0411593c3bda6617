/*
 * Runs an OpenGL scene inside a child window and shares its input with the parent. Mouse messages
 * go to the state machine of NCSourisGL first; a press or release it does not take is sent on to
 * the parent, subject to whether a manipulation was under way. Keys do not arrive by the message
 * map but through TraiteClavier, which the host must call. Picks and menu requests come back
 * through AppliqueGroupe as calls to the virtual Sur methods.
 */
#include "ui/gl/CGLWnd.h"

#include <GL/glew.h>

#include "platform/ui/CDC.h"
#include "scene/gl/NCGL.h"

BEGIN_MESSAGE_MAP(CGLWnd, CWnd)
ON_WM_CREATE()
ON_WM_NCCREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_DESTROY()
ON_WM_PALETTECHANGED()
ON_WM_QUERYNEWPALETTE()
ON_WM_PAINT()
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

CGLWnd::CGLWnd() : NCSourisGL(*this, m_evenements, true) {}

CGLWnd::~CGLWnd() = default;

BOOL CGLWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // The tab stop lets the keyboard focus reach the window inside a dialog.
    cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP;
    cs.dwExStyle |= WS_EX_TOPMOST;
    return CWnd::PreCreateWindow(cs);
}

BOOL CGLWnd::OnNcCreate(LPCREATESTRUCT) { return TRUE; }

int CGLWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    // Creation fails without a message box; the caller sees only that there is no window.
    if (!CreeContexteScene()) return -1;
    NCGL& scene = GetScene();
    scene.InitContexte();
    scene.SetNumeroVue(GetObjetScene());
    // Light settings belong to the current context, so they come after InitContexte. Two-sided
    // lighting also lights faces seen from behind, with their normals reversed.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    Invalidate(FALSE);
    return 0;
}

void CGLWnd::OnSize(UINT, int cx, int cy) { Taille(cx, cy); }

BOOL CGLWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CGLWnd::OnDestroy()
{
    // The context is released while the window it was made on still exists.
    GetScene().DetruitContexte();
    CWnd::OnDestroy();
}

// The contexts are true-colour: no palette to realize.
void CGLWnd::OnPaletteChanged(CWnd*) {}

BOOL CGLWnd::OnQueryNewPalette() { return FALSE; }

void CGLWnd::OnPaint()
{
    // Nothing is drawn through this object, but it validates the update region; without it Windows
    // would keep sending WM_PAINT.
    CPaintDC dc(this);
    GetScene().Redessine();
}

void CGLWnd::OnTimer(UINT_PTR nIDEvent)
{
    // A timer that FinTimer does not answer for is stopped, or it would go on firing.
    if (!FinTimer(nIDEvent)) KillTimer(nIDEvent);
}

void CGLWnd::OnKillFocus(CWnd* pNewWnd)
{
    PerteFocus();
    CWnd::OnKillFocus(pNewWnd);
}

void CGLWnd::OnMouseMove(UINT, CPoint point) { Deplace(point.x, point.y); }

void CGLWnd::Bouton(int bouton, UINT message, UINT drapeaux, CPoint point)
{
    // Read before FinManipulations, which can end the manipulation. A press that interrupts one is
    // thus not passed to the parent, even when no binding takes it.
    const bool manipulation = GetScene().IsManipulation();
    // A second press of a button held makes no gesture: what it started goes on.
    if (!IsBas(bouton)) {
        FinManipulations(point.x, point.y);
        if (DispatchAppui(bouton, point.x, point.y)) return;
    }
    if (manipulation) return;
    // The point is sent unchanged, so it stays relative to this window and not to the parent.
    if (CWnd* parent = GetParent()) parent->SendMessage(message, drapeaux, MAKELPARAM(point.x, point.y));
}

void CGLWnd::FinBouton(int bouton, UINT message, UINT drapeaux, CPoint point)
{
    // Read before Relache for the same reason: the release may be what ends the manipulation.
    const bool manipulation = GetScene().IsManipulation();
    if (Relache(bouton, point.x, point.y)) return;
    // The middle release always reaches the parent; the others only outside a manipulation.
    if (manipulation && bouton != MILIEU) return;
    if (CWnd* parent = GetParent()) parent->SendMessage(message, drapeaux, MAKELPARAM(point.x, point.y));
}

void CGLWnd::OnLButtonDown(UINT nFlags, CPoint point) { Bouton(GAUCHE, WM_LBUTTONDOWN, nFlags, point); }
void CGLWnd::OnRButtonDown(UINT nFlags, CPoint point) { Bouton(DROIT, WM_RBUTTONDOWN, nFlags, point); }
void CGLWnd::OnMButtonDown(UINT nFlags, CPoint point) { Bouton(MILIEU, WM_MBUTTONDOWN, nFlags, point); }
void CGLWnd::OnLButtonUp(UINT nFlags, CPoint point) { FinBouton(GAUCHE, WM_LBUTTONUP, nFlags, point); }
void CGLWnd::OnRButtonUp(UINT nFlags, CPoint point) { FinBouton(DROIT, WM_RBUTTONUP, nFlags, point); }
void CGLWnd::OnMButtonUp(UINT nFlags, CPoint point) { FinBouton(MILIEU, WM_MBUTTONUP, nFlags, point); }
void CGLWnd::OnLButtonDblClk(UINT, CPoint point) { DoubleClic(GAUCHE, point.x, point.y); }
void CGLWnd::OnRButtonDblClk(UINT, CPoint point) { DoubleClic(DROIT, point.x, point.y); }
void CGLWnd::OnMButtonDblClk(UINT, CPoint point) { DoubleClic(MILIEU, point.x, point.y); }

BOOL CGLWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The wheel message carries the cursor in screen coordinates.
    POINT p{pt.x, pt.y};
    ScreenToClient(&p);
    return Molette(nFlags, zDelta, p.x, p.y) ? TRUE : FALSE;
}

void CGLWnd::AppliqueGroupe(int groupe, int x, int y)
{
    NCGL& scene = GetScene();
    switch (groupe) {
    case 4:
    case 8:
    // These groups are swallowed here and do not reach the base class.
    case 56: return;
    case 52:
        // A hit calls SurSelection, and a second pick that also hits adds SurSelectionSecondaire.
        // A miss calls SurSelectionVide alone.
        if (scene.Selectionne(x, y, CGL::SELECTION_OBJET) != 0) {
            SurSelection();
            if (scene.Selectionne(x, y, CGL::SELECTION_SECOND) != 0) SurSelectionSecondaire();
        } else {
            SurSelectionVide();
        }
        Reinitialise();
        return;
    // When the menu may open anywhere, the test stops at the flag and no pick is made.
    case 60:
        // A menu takes the button's release, so the states are reset after one; with no menu
        // the button stays down and the next press makes a pair with it.
        if (m_bMenuPartout || scene.Selectionne(x, y, CGL::SELECTION_OBJET) != 0) {
            SurMenuContextuel(x, y);
            Reinitialise();
        }
        return;
    default: NCSourisGL::AppliqueGroupe(groupe, x, y); return;
    }
}

bool CGLWnd::TraiteClavier(const MSG* message)
{
    if (!message) return false;
    const UINT m = message->message;
    const bool enfoncee = m == WM_KEYDOWN || m == WM_SYSKEYDOWN;
    const bool relachee = m == WM_KEYUP || m == WM_SYSKEYUP;
    if (!enfoncee && !relachee) return false;
    POINT p = message->pt;
    ScreenToClient(&p);
    CRect client;
    GetClientRect(&client);
    // Done before the position test, so a key pressed inside and released outside does not stay
    // marked as held.
    if (relachee) m_evenements.EffaceToutesTouches();
    // The right and bottom edges are outside: in a client area 200 wide, x = 199 is in and x = 200
    // is not. Keys outside are left to the host.
    if (!client.PtInRect(p)) return false;
    const int cle = int(message->wParam);
    const int modificateur = Modificateur();
    if (enfoncee) {
        if (!ToucheEnfoncee(cle, modificateur, p.x, p.y)) m_evenements.MarqueTouche(cle, modificateur);
    } else if (!ToucheRelachee(cle, modificateur, p.x, p.y)) {
        m_evenements.EffaceTouche(cle, modificateur, true);
    }
    // A key inside the window is reported as used even when no binding took it.
    return true;
}
