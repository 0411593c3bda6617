/*
 * Turns mouse and key messages into manipulations of the scene. A press, release or double-click
 * updates the button states, from which AutreControle finds the control held with it; the binding
 * list then gives a binding number, and Dispatch starts the action of its group. Moves go straight
 * to the scene, and a release ends what is running before its own binding is looked up. The timers
 * set by a release or double-click must reach FinTimer, or those states outlast the click period.
 */
#include "ui/gl/NCSourisGL.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gl/FormatPixels.h"
#include "platform/ui/CWnd.h"
#include "scene/gl/NCGL.h"

namespace {

// An angle in radians to the nearest multiple of 30 degrees (halves away from zero).
float ArrondiTrenteDegres(float radians)
{
    // Counts in units of 30 degrees: 0.8 radians is 45.8 degrees or 1.53 units, which rounds to 2
    // and gives 1.047 radians, 60 degrees.
    const double trentaines = double(radians) * 57.295776 / 30.0;
    return float(std::round(trentaines) * 0.5235988);
}

} // namespace

NCSourisGL::NCSourisGL(CWnd& fenetre, NCListeTabFixe<NCEvenement>& liens, bool accords)
    : m_fenetre(fenetre), m_liens(liens), m_bAccords(accords)
{
}

NCSourisGL::~NCSourisGL() = default;

int NCSourisGL::AutreControle(int code) const
{
    const struct {
        int code;
        bool etat;
    } ordre[] = {{1, m_bBas[GAUCHE]},     {2, m_bBas[DROIT]},     {3, m_bBas[MILIEU]},
                 {4, m_bDouble[GAUCHE]},  {5, m_bDouble[DROIT]},  {10, m_bDouble[MILIEU]},
                 {7, m_bRelache[GAUCHE]}, {8, m_bRelache[DROIT]}, {9, m_bRelache[MILIEU]}};
    // The order decides when several states are set: with left and right down, a middle press
    // (code 3) yields 1. The gesture's own code is skipped because its state is set before the
    // lookup.
    for (const auto& o : ordre)
        if (o.etat && o.code != code) return o.code;
    return 0;
}

void NCSourisGL::Capture() { m_fenetre.SetCapture(); }

bool NCSourisGL::DispatchAppui(int bouton, int x, int y)
{
    m_xAppui = x;
    m_yAppui = y;
    // A button already down starts no second gesture, though the press position above is still
    // updated.
    if (m_bBas[bouton]) return false;
    NoteAccords(bouton);
    m_bBas[bouton] = true;
    m_bDouble[bouton] = false;
    m_bRelache[bouton] = false;
    return DispatchGeste(CodeAppui(bouton), x, y);
}

void NCSourisGL::NoteAccords(int bouton)
{
    if (!m_bAccords) return;
    for (int b = 0; b < 3; ++b)
        if (m_bBas[b] && bouton != b) m_bAccord[b] = true;
}

bool NCSourisGL::DispatchGeste(int code, int x, int y)
{
    const int autre = AutreControle(code);
    int liaison = -1;
    // The key-and-mouse search goes first; the mouse-only one runs only when it finds nothing.
    if (!m_liens.ChercheToucheSouris(autre, code, liaison) && !m_liens.ChercheSouris(autre, code, liaison))
        return false;
    Dispatch(liaison, x, y);
    return true;
}

bool NCSourisGL::CreeContexteScene()
{
    NCGL& scene = SceneSouris();
    CRect r;
    m_fenetre.GetClientRect(&r);
    // The window's own context when the layer gives one; without a display an off-screen
    // buffer of the window's size, so the same drawing still runs.
    constexpr DWORD drapeaux = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    if (!scene.CreeContexte(m_fenetre.GetSafeHwnd(), PFD_TYPE_RGBA, drapeaux) &&
        !scene.CreeContexteHorsEcran(std::max(1, int(r.Width())), std::max(1, int(r.Height()))))
        return false;
    scene.SetFenetre(m_fenetre.GetSafeHwnd());
    return true;
}

void NCSourisGL::Taille(int cx, int cy)
{
    m_nLargeur = cx;
    m_nHauteur = cy;
    if (cx > 0 && cy > 0) SceneSouris().Redimensionne(cx, cy);
}

bool NCSourisGL::DispatchRelache(int bouton, int x, int y)
{
    m_xAppui = x;
    m_yAppui = y;
    // A press or double-click clears this flag, so what is dropped is a repeated release with
    // neither in between, until the timer clears it.
    if (m_bRelache[bouton]) return false;
    NoteAccords(bouton);
    // The release that ends a chord is the chord's: no binding of its own.
    if (m_bAccord[bouton]) {
        m_bAccord[bouton] = false;
        m_bBas[bouton] = false;
        return true;
    }
    m_bBas[bouton] = false;
    m_bDouble[bouton] = false;
    m_bRelache[bouton] = true;
    return DispatchGeste(CodeRelache(bouton), x, y);
}

bool NCSourisGL::Appui(int bouton, int x, int y) { return DispatchAppui(bouton, x, y); }

bool NCSourisGL::Relache(int bouton, int x, int y)
{
    // Ended before the dispatch below; the other way round, a manipulation started by a release
    // binding would stop at once.
    FinManipulations(x, y);
    m_fenetre.SetTimer(TIMER_RELACHE + UINT_PTR(bouton), PERIODE_CLIC);
    return DispatchRelache(bouton, x, y);
}

bool NCSourisGL::DoubleClic(int bouton, int x, int y)
{
    m_xAppui = x;
    m_yAppui = y;
    m_bDouble[bouton] = true;
    m_bBas[bouton] = false;
    m_bRelache[bouton] = false;
    FinManipulations(x, y);
    bool traite = false;
    // In the axes' corner a left or middle double-click snaps the view instead of looking up a
    // binding; a right one goes to the bindings everywhere.
    if (bouton != DROIT && IsCoinAxes(x, y)) {
        AligneOrientation();
        traite = true;
    } else {
        const int code = CodeDouble(bouton);
        int liaison = -1;
        if (m_liens.ChercheSouris(AutreControle(code), code, liaison)) {
            Dispatch(liaison, x, y);
            traite = true;
        }
    }
    m_fenetre.SetTimer(TIMER_DOUBLE + UINT_PTR(bouton), PERIODE_CLIC);
    return traite;
}

// In a window of 600 by 300 the corner is x below 100 and y above 250.
bool NCSourisGL::IsCoinAxes(int x, int y) const { return x < m_nLargeur / 6 && m_nHauteur - y < m_nHauteur / 6; }

void NCSourisGL::AligneOrientation()
{
    NCGL& scene = SceneSouris();
    NCRepere3D repere = scene.GetRepereObservateur();
    float psi = 0, theta = 0, phi = 0;
    repere.GetAnglesEuler(psi, theta, phi);
    repere.SetAnglesEuler(ArrondiTrenteDegres(psi), ArrondiTrenteDegres(theta), ArrondiTrenteDegres(phi));
    scene.SetRepereObservateur(repere);
    scene.Redessine();
}

bool NCSourisGL::FinTimer(UINT_PTR id)
{
    if (id < 1 || id > 6) return false;
    m_fenetre.KillTimer(id);
    // Id 2 clears the right button's release (index 1), id 6 the middle button's double-click
    // (index 2).
    if (id <= 3)
        m_bRelache[id - 1] = false;
    else
        m_bDouble[id - 4] = false;
    return true;
}

void NCSourisGL::Deplace(int x, int y)
{
    // A move that arrives while the scene is still handling another is dropped, so DeplaceSouris
    // is not entered again from here.
    if (m_nDeplacements > 0) return;
    // A move message older than the cursor's place is stale.
    POINT curseur{x, y};
    // If the cursor can't be read, curseur keeps (x, y), the distance is 0 and the move goes on.
    if (GetCursorPos(&curseur)) m_fenetre.ScreenToClient(&curseur);
    if (std::abs(curseur.x - x) > 5 || std::abs(curseur.y - y) > 5) return;
    ++m_nDeplacements;
    NCGL& scene = SceneSouris();
    if (scene.IsManipulation()) m_bSceneChangee = true;
    scene.DeplaceSouris(x, y);
    --m_nDeplacements;
}

bool NCSourisGL::Molette(UINT drapeaux, short delta, int x, int y)
{
    const UINT boutons = drapeaux & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL);
    // Only one button alone counts; a modifier or several buttons make a wheel turn alone.
    const int bouton = boutons == MK_LBUTTON ? 1 : boutons == MK_RBUTTON ? 2 : boutons == MK_MBUTTON ? 3 : 0;
    int liaison = -1;
    if (!m_liens.ChercheMolette(bouton, liaison)) return false;
    NCGL& scene = SceneSouris();
    // A view change the scene refuses still counts as a wheel turn taken.
    if (!scene.AvantChangementVue()) return true;
    // Bindings go in groups of four, and the integer division drops the place within the group: 14
    // / 4 * 4 is 12, the zoom.
    const int groupe = liaison / 4 * 4;
    scene.SetInverse(m_liens.IsInverse(liaison));
    switch (groupe) {
    case 12: scene.DebutZoom(x, y); break;
    case 24: scene.DebutRotationX(x, y); break;
    case 28: scene.DebutRotationY(x, y); break;
    case 32: scene.DebutRotationZ(x, y); break;
    default: break;
    }
    Capture();
    // One wheel turn is a whole manipulation: begun above, moved here, ended below. The groups
    // ended must match those begun in the switch.
    scene.DeplaceMolette(delta, 0.1f, 1);
    if (groupe == 12)
        scene.FinZoom(x, y);
    else if (groupe == 24 || groupe == 28 || groupe == 32)
        scene.FinManipulation(x, y);
    ReleaseCapture();
    scene.Redessine();
    return true;
}

void NCSourisGL::Dispatch(int liaison, int x, int y)
{
    NCGL& scene = SceneSouris();
    scene.SetInverse(m_liens.IsInverse(liaison));
    const int groupe = liaison / 4 * 4;
    // The window can refuse the group here, before any manipulation begins or the mouse is
    // captured.
    if (!AccepteGroupe(groupe, x, y)) return;
    AppliqueGroupe(groupe, x, y);
}

void NCSourisGL::AppliqueGroupe(int groupe, int x, int y)
{
    NCGL& scene = SceneSouris();
    switch (groupe) {
    case 0: scene.DebutTranslation(x, y); break;
    case 12: scene.DebutZoom(x, y); break;
    case 16: scene.DebutOrbite(x, y); break;
    case 20: scene.DebutOrbiteAxe(x, y); break;
    case 24: scene.DebutRotationX(x, y); break;
    case 28: scene.DebutRotationY(x, y); break;
    case 32: scene.DebutRotationZ(x, y); break;
    case 36:
        if (IsRotationCentreGroupe36() && scene.IsCentreRotation())
            scene.DebutRotationCentre(x, y);
        else
            scene.DebutRotationOrigine(x, y);
        break;
    case 40:
        if (scene.IsCentreRotation())
            scene.DebutRotationCentre(x, y);
        else
            scene.DebutRotationAxe(x, y);
        break;
    case 44:
        scene.DebutRotationCentreChoisi(x, y);
        scene.SetCentreRotationActif(true);
        break;
    // Returns rather than breaks: no drag begins, so the mouse must not be captured.
    case 48: scene.SetCentreRotationActif(false); return;
    default: return;
    }
    // With the capture, the drag still gets its moves and its release when the cursor leaves the
    // window.
    Capture();
}

void NCSourisGL::FinLiaison(int liaison, int x, int y)
{
    NCGL& scene = SceneSouris();
    // Mirrors the groups of AppliqueGroupe: one that starts a drag there needs its end here. Other
    // groups still release the capture and redraw.
    switch (liaison / 4 * 4) {
    case 0: scene.FinTranslation(x, y); break;
    case 12: scene.FinZoom(x, y); break;
    // The orbit about the box's axis, the trackball about the axis and about a picked
    // centre end as the other rotations do, so a key-held one never stays on.
    case 16:
    case 20:
    case 24:
    case 28:
    case 32:
    case 36:
    case 40:
    case 44: scene.FinManipulation(x, y); break;
    default: break;
    }
    ReleaseCapture();
    ApresFinLiaison();
    scene.Redessine();
}

void NCSourisGL::FinManipulations(int x, int y)
{
    NCGL& scene = SceneSouris();
    // Nothing here records which manipulation is running, so each kind of end is called in turn.
    scene.FinManipulation(x, y);
    scene.FinTranslation(x, y);
    scene.FinZoom(x, y);
    scene.FinManipulations(x, y);
    ReleaseCapture();
    ApresFinManipulations();
    scene.Redessine();
}

void NCSourisGL::Reinitialise()
{
    for (int b = 0; b < 3; ++b) m_bBas[b] = m_bRelache[b] = m_bDouble[b] = false;
    m_liens.EffaceToutesTouches();
}

void NCSourisGL::PerteFocus()
{
    // A button or key let go while another window has the focus may send no release here, and
    // would otherwise still count as held.
    for (int b = 0; b < 3; ++b) m_bBas[b] = m_bRelache[b] = m_bDouble[b] = false;
    m_liens.EffaceToutesTouches();
}

int NCSourisGL::Modificateur()
{
    for (int k : {TOUCHE_MAJ, TOUCHE_CTRL, TOUCHE_ALT_GAUCHE, TOUCHE_ALT_DROITE})
        if (GetKeyState(k) & 0x8000) return k;
    return 0;
}

bool NCSourisGL::ToucheEnfoncee(int cle, int modificateur, int x, int y)
{
    int liaison = -1;
    // The one-shot search (false) comes before the one that follows the mouse (true), and only the
    // latter marks its key as held.
    if (m_liens.ChercheClavier(cle, modificateur, false, liaison)) {
        Dispatch(liaison, x, y);
        return true;
    }
    if (m_liens.ChercheClavier(cle, modificateur, true, liaison)) {
        Dispatch(liaison, x, y);
        m_liens.MarqueTouche(cle, modificateur);
        return true;
    }
    return false;
}

bool NCSourisGL::ToucheRelachee(int cle, int modificateur, int x, int y)
{
    int liaison = -1;
    // The same searches in the same order as for the press, so with the same modifier the release
    // ends the binding the press started.
    if (m_liens.ChercheClavier(cle, modificateur, false, liaison)) {
        FinLiaison(liaison, x, y);
        return true;
    }
    if (m_liens.ChercheClavier(cle, modificateur, true, liaison)) {
        FinLiaison(liaison, x, y);
        // The mark is removed only after the manipulation has ended.
        m_liens.EffaceTouche(cle, modificateur, true);
        return true;
    }
    return false;
}
