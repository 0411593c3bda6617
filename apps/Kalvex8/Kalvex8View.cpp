/*
 * Handles the drawing pane: mouse moves, wheel turns, picks and menu commands become calls on
 * m_scene and on the document, which holds the mode, the snapping options and the selection read
 * here. OnInitialUpdate connects the scene to the document and makes the first fit; later updates
 * refresh the box and redraw. Most handlers fetch the document again and test it for null, since
 * the scene can be drawn without one. Menu choices are not carried out here: the chosen command
 * goes to the document.
 */
#include "apps/Kalvex8/Kalvex8View.h"

#include "apps/Kalvex8/NumerosKalvex8.h"
#include "apps/Kalvex8/CMainFrame.h"
#include "apps/Kalvex8/IdentifiantsKalvex8.h"
#include "apps/Kalvex8/Kalvex8App.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "platform/ui/CMenu.h"
#include "services/application/ObjetsProgramme.h"

namespace kalvex {

IMPLEMENT_DYNCREATE(Kalvex8View, CGLView)

BEGIN_MESSAGE_MAP(Kalvex8View, CGLView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

// Combines the two menu flags, so an entry can be checked and greyed at once; Etat(false) gives 0,
// a plain enabled entry.
UINT Etat(bool coche, bool grise = false) { return (coche ? MF_CHECKED : 0u) | (grise ? MF_GRAYED : 0u); }

} // namespace

Kalvex8View::Kalvex8View() { m_scene.SetVue(this); }

Kalvex8View::~Kalvex8View() = default;

// Gives null when no document is attached or when it is of another class, so callers test the
// result.
Kalvex8Doc* Kalvex8View::GetDocumentProfil() const { return dynamic_cast<Kalvex8Doc*>(GetDocument()); }

void Kalvex8View::OnSize(UINT nType, int cx, int cy)
{
    CGLView::OnSize(nType, cx, cy);
    // The off-screen context takes the new size first, so that the fit or redraw below works with
    // the new dimensions.
    m_scene.AjusteContexteHorsEcran(cx, cy);
    // The first sizes of the pane come after its first fit: the fit follows them until the
    // user zooms or pans.
    if (m_scene.IsCadrageIntact())
        m_scene.CadrageDocument();
    else
        m_scene.Redessine();
}

int Kalvex8View::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CGLView::OnCreate(lpCreateStruct) == -1) return -1;
    return 0;
}

void Kalvex8View::OnInitialUpdate()
{
    CGLView::OnInitialUpdate();
    // The bindings of this view are fixed: profile 7, the left button edits.
    m_evenements.InitProfil(7);
    m_evenements.pick_mode_active = true;
    Kalvex8Doc* d = GetDocumentProfil();
    m_scene.SetDocument(d);
    // The box comes from the document and is set before the fit below, as are the marker's
    // preferences.
    if (d) m_scene.SetBoite2D(d->m_coinMarge, d->m_coinTaille);
    MetAJourRepere();
    m_scene.CadrageDocument();
    MetAJourCurseur();
}

void Kalvex8View::OnUpdate(CView*, LPARAM, CObject*)
{
    if (Kalvex8Doc* d = GetDocumentProfil()) m_scene.SetBoite2D(d->m_coinMarge, d->m_coinTaille);
    // The box is kept even when the window does not exist yet; only the redraw needs a window.
    if (m_hWnd) m_scene.Redessine();
}

void Kalvex8View::OnDraw(CDC*)
{
    // A view not yet fitted is fitted on its first draw; after that a draw keeps the current zoom
    // and position.
    if (!m_scene.GetVue().m_bAjustee)
        m_scene.CadrageDocument();
    else
        m_scene.Redessine();
}

void Kalvex8View::MetAJourRepere()
{
    m_scene.GetRepere().MiseAJourPreferences();
    m_scene.PlaceRepere();
}

void Kalvex8View::MetAJourCurseur()
{
    const Kalvex8Doc* d = GetDocumentProfil();
    UINT curseur = CURSEUR_DEFAUT;
    // A point move takes precedence over the mode, so its two cursors, held or ready to move, show
    // even while the mode is selection or drawing.
    if (d && d->m_deplacementPoint)
        curseur = d->m_glissement ? CURSEUR_PRIS : CURSEUR_DEPLACE;
    else if (d && d->m_mode == Kalvex8Doc::MODE_SELECTION)
        curseur = CURSEUR_SELECTION;
    else if (d && d->m_mode == Kalvex8Doc::MODE_DESSIN)
        curseur = CURSEUR_DESSIN;
    ChoisitCurseur(curseur, this);
}

void Kalvex8View::OnMouseMove(UINT nFlags, CPoint point)
{
    Kalvex8Doc* d = GetDocumentProfil();
    if (d && d->GetProfil()) {
        const NCVecteur3D p = m_scene.FenetreVersScene(point.x, point.y);
        // p stays the raw position and q the snapped one. The angular aid works first and the grid
        // second, so with both on the final point lies on the grid, even if that takes it off the
        // aided angle.
        NCVecteur3D q = p;
        if (d->m_mode == Kalvex8Doc::MODE_DESSIN && d->m_aideAngulaire) q = d->GetProfil()->AideAngulaire(p);
        if (d->m_grille && d->m_aimant) q = m_scene.GetRepere().AimanteGrille(q);
        d->m_curseur = NCVecteur2D(q.x, q.y);
        if (d->m_deplacementPoint && d->m_glissement) m_scene.DeplaceCopie(point.x, point.y, d->GetCopie());
        // The dimension search takes window pixels, not the snapped scene point, because the text
        // rectangles of the dimensions are kept in window coordinates.
        if (d->m_cotesElements || d->m_cotesRevolution)
            d->ChercheCoteSous(NCVecteur2D(float(point.x), float(point.y)), true);
        // With the angular aid on outside drawing mode and no grid snap, q still equals p, so
        // showing q changes nothing.
        const bool aimante = (d->m_grille && d->m_aimant) || d->m_aideAngulaire;
        if (CMainFrame* cadre = GetMainFrame()) cadre->AfficheCoordonnees(aimante ? q : p);
    }
    // The redraw comes last, once the document's cursor and the base view's own handling of the
    // move are up to date.
    CGLView::OnMouseMove(nFlags, point);
    m_scene.Redessine();
}

BOOL Kalvex8View::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    const BOOL traite = CGLView::OnMouseWheel(nFlags, zDelta, pt);
    // The frame keeps its place on the screen when the preferences ask for it.
    m_scene.FinZoom(0, 0);
    return traite;
}

void Kalvex8View::ClicSelection(int x, int y) { m_scene.Selectionne(x, y, CGL::SELECTION_OBJET); }

bool Kalvex8View::BasculeSelection(int nombre, const unsigned int* noms)
{
    Kalvex8Doc* d = GetDocumentProfil();
    // Only the first name of a pick is used. The answer is true in every case, including an empty
    // pick or another mode.
    if (!d || d->m_mode != Kalvex8Doc::MODE_SELECTION || nombre <= 0 || !noms) return true;
    const int h = int(noms[0]);
    // Two elements at most are gathered by picking. With 3 and 5 selected, a pick on 8 is ignored,
    // while a pick on 5 still reaches Selectionne.
    if (d->GetNombreSelection() < 2 || d->EstSelectionne(h)) d->Selectionne(h);
    d->MetAJourDefinition();
    m_scene.Redessine();
    return true;
}

void Kalvex8View::MenuContextuel(int x, int y)
{
    Kalvex8Doc* d = GetDocumentProfil();
    if (!d) return;
    CMenu menu;
    menu.CreatePopupMenu();
    if (d->m_mode == Kalvex8Doc::MODE_DESSIN) {
        menu.AppendMenu(Etat(d->m_typeTrace == Kalvex8Doc::TRACE_SEGMENT), ID_TRACE_SEGMENT,
                        GetMessage(4, MsgKalvexDessin::GROUPE, MsgKalvexDessin::SEGMENTS, 0));
        menu.AppendMenu(Etat(d->m_typeTrace == Kalvex8Doc::TRACE_ARC), ID_TRACE_ARC,
                        GetMessage(4, MsgKalvexDessin::GROUPE, MsgKalvexDessin::ARCS, 0));
        menu.AppendMenu(MF_SEPARATOR);
        // A cutting word of 0 means cutting, hence the check mark on 0; the same holds for the
        // selected element further down.
        menu.AppendMenu(Etat(d->m_coupant == 0), ID_COUPANT,
                        GetMessage(4, MsgKalvexDessin::GROUPE, MsgKalvexDessin::COUPANT, 0));
        menu.AppendMenu(Etat(d->m_sensArc == 0), ID_SENS_ARC,
                        GetMessage(4, MsgKalvexDessin::GROUPE, MsgKalvexDessin::ARCS_DANS_SENS_TRIGONOMETRIQUE, 0));
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(Etat(d->m_aideAngulaire), ID_AIDE_ANGULAIRE,
                        GetMessage(4, MsgKalvexDessin::GROUPE, MsgKalvexDessin::AIDE_ANGULAIRE, 0));
        menu.AppendMenu(MF_SEPARATOR);
        // Closing is greyed when there is no profile or when it is already closed.
        menu.AppendMenu(Etat(false, !d->GetProfil() || d->GetProfil()->IsFerme()), ID_FERME_PROFIL,
                        GetMessage(4, MsgKalvexDessin::GROUPE, MsgKalvexDessin::FERMER_PROFIL, 0));
    } else if (d->m_mode == Kalvex8Doc::MODE_SELECTION) {
        // a may be null, and b is set only when two elements are really there. The flags below
        // test deux first, so a and b are read only when both exist.
        const NCVecteur2DEvolue* a = d->ElementSelectionne(0);
        const bool deux = d->GetNombreSelection() > 1 && a && d->ElementSelectionne(1);
        const NCVecteur2DEvolue* b = deux ? d->ElementSelectionne(1) : nullptr;
        const bool segments = deux && a->m_type == 0 && b->m_type == 0;
        const bool voisins = deux && d->GetProfil()->SontVoisins(a, b);
        const bool un = d->GetNombreSelection() == 1 && a;
        menu.AppendMenu(Etat(a && a->coupant == 0, !a), ID_COUPANT,
                        GetMessage(4, MsgKalvexDessin::GROUPE, MsgKalvexDessin::COUPANT, 0));
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(Etat(false, !segments), ID_COLINEAIRE,
                        GetMessage(4, MsgKalvexSelection::GROUPE, MsgKalvexSelection::RENDRE_COLINEAIRE, 0));
        menu.AppendMenu(Etat(false, !segments), ID_PERPENDICULAIRE,
                        GetMessage(4, MsgKalvexSelection::GROUPE, MsgKalvexSelection::RENDRE_PERPENDICULAIRE, 0));
        // A chamfer or fillet needs two straight elements that also touch; making them collinear
        // or perpendicular needs only the two segments.
        menu.AppendMenu(Etat(false, !(segments && voisins)), ID_CHANFREIN,
                        GetMessage(4, MsgKalvexSelection::GROUPE, MsgKalvexSelection::CHANFREIN_CONGE, 0));
        menu.AppendMenu(MF_SEPARATOR);
        // Differing types mean one segment and one arc, the pair for which tangency is offered.
        menu.AppendMenu(Etat(false, !(deux && voisins && a->m_type != b->m_type)), ID_TANGENT,
                        GetMessage(4, MsgKalvexSelection::GROUPE, MsgKalvexSelection::RENDRE_TANGENT, 0));
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(Etat(false, !un), ID_DIVISE,
                        GetMessage(4, MsgKalvexSelection::GROUPE, MsgKalvexSelection::DIVISER, 0));
        menu.AppendMenu(Etat(false, !un), ID_TRANSFORME,
                        GetMessage(4, MsgKalvexSelection::GROUPE, MsgKalvexSelection::SEGMENT_ARC_RETOUR, 0));
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(Etat(false, !un), ID_SUPPRIME,
                        GetMessage(4, MsgKalvexSelection::GROUPE, MsgKalvexSelection::SUPPRIMER, 0));
    }
    // x and y are relative to the window, whereas the popup menu is placed in screen coordinates.
    POINT ecran{x, y};
    ClientToScreen(&ecran);
    const int commande =
        int(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, ecran.x, ecran.y, this));
    // TPM_RETURNCMD makes the menu return the chosen identifier instead of posting it; 0 means
    // that it was dismissed, and nothing is sent.
    if (commande > 0) d->OnCmdMsg(UINT(commande), CN_COMMAND, nullptr, nullptr);
}

} // namespace kalvex
