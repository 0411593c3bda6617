/*
 * Turns the document's profile into a coloured outline and builds the document's 3-D object from
 * it, by revolution or extrusion. Reconstruit is the centre: the first update, document updates,
 * some size changes and display mode changes go through it, and it draws only if the window
 * exists. The object belongs to the document side and is refilled in place, while the outline is
 * temporary. The event bindings follow the preferences, then are completed so that the context
 * menu stays reachable.
 */
#include "apps/Kalvex8/Kalvex8View3D.h"

#include <cmath>
#include <memory>

#include "apps/Kalvex8/GeometrieKalvex8.h"
#include "apps/Kalvex8/IdentifiantsKalvex8.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/colours/NCCouleur.h"
#include "core/files/TexteValeurs.h"
#include "core/preferences/NCPreferenceLib.h"
#include "geometry/profiles/NCIterateurArc2D.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/ui/CMenu.h"
#include "scene/objects/NCObjetCol.h"
#include "services/application/ObjetsProgramme.h"
#include "apps/Kalvex8/NumerosKalvex8.h"

namespace kalvex {

IMPLEMENT_DYNCREATE(Kalvex8View3D, CGLView)

BEGIN_MESSAGE_MAP(Kalvex8View3D, CGLView)
ON_WM_CREATE()
ON_WM_SIZE()
END_MESSAGE_MAP()

NCProfil<NCVecteur2DCouleur>* ConstruitProfilCouleur(const NCProfilEvolue& profil, float tolerance, int coupant,
                                                     int nonCoupant)
{
    auto* contour = new NCProfil<NCVecteur2DCouleur>(50);
    // A starting point far from any ordinary profile, so that the first real point passes the
    // distance test.
    NCVecteur2D dernier(1e8f, 1e8f);
    auto ajoute = [&](const NCVecteur2D& p, int couleur, int sommet) {
        // A point within 0.001 of the one before is dropped, so an arc's end that coincides with
        // the next element's point gives one vertex, not two.
        if (p.Distance(dernier) > 0.001f) {
            NCVecteur2DCouleur* q = contour->AjouteElement();
            q->x = p.x;
            q->y = p.y;
            q->couleur = couleur;
            q->cercle = sommet;
            q->lisse = 0;
        }
        dernier = p;
    };
    const UINT n = profil.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DEvolue& e = profil.At(i);
        const int k = e.coupant == 0 ? coupant : nonCoupant;
        if (e.m_type == 1) {
            NCIterateurArc2D it(e.m_arc, tolerance);
            const unsigned nombre = it.GetNombre();
            for (; !it.EstFin(); it.Avance()) {
                const unsigned j = it.GetIndex();
                // Only the two ends of an arc are true vertices: with nombre at 8, indices 0 and 8
                // get flag 1 and 1 to 7 get 0.
                ajoute(PointSurArc2D(it), k, j == 0 || j == nombre ? 1 : 0);
            }
        } else {
            ajoute(e.m_point, k, 1);
        }
    }
    const UINT m = contour->GetNombre();
    // Second pass, once all points exist, because each needs both neighbours. The indices wrap, so
    // the first and last points are treated as joined.
    for (UINT i = 0; i < m; ++i) {
        NCVecteur2DCouleur& p = *contour->Element(i);
        const NCVecteur2DCouleur& a = *contour->Element(i == 0 ? m - 1 : i - 1);
        const NCVecteur2DCouleur& b = *contour->Element(i + 1 == m ? 0 : i + 1);
        const double ux = double(p.x) - a.x, uy = double(p.y) - a.y;
        const double vx = double(b.x) - p.x, vy = double(b.y) - p.y;
        const double produit = std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
        double angle = 0.0;
        // When a neighbouring piece is almost of zero length the direction means nothing; the
        // angle stays 0 and the point counts as smooth.
        if (produit >= 0.001) {
            double c = (ux * vx + uy * vy) / produit;
            // Rounding can push the cosine slightly past 1 or -1, for which acos would give NaN.
            c = c < -1.0 ? -1.0 : c > 1.0 ? 1.0 : c;
            angle = std::acos(c) * 180.0 / M_PI;
            // The cross product gives the side of the turn. A 10 degree right turn becomes 350,
            // then -10 after the loops, and passes the 20 degree test; a square corner gives 90 or
            // -90 and stays sharp.
            if (ux * vy - uy * vx < 0.0) angle = 360.0 - angle;
            while (angle > 180.0) angle -= 360.0;
            while (angle <= -180.0) angle += 360.0;
        }
        if (std::fabs(angle) < 20.0) p.lisse = 1;
    }
    return contour;
}

Kalvex8View3D::Kalvex8View3D()
{
    m_scene.SetMode2D(false);
    m_scene.SetVue(this);
}

Kalvex8View3D::~Kalvex8View3D() = default;

Kalvex8Doc* Kalvex8View3D::GetDocumentProfil() const { return dynamic_cast<Kalvex8Doc*>(GetDocument()); }

void Kalvex8View3D::OnSize(UINT nType, int cx, int cy)
{
    CGLView::OnSize(nType, cx, cy);
    if (m_scene.AjusteContexteHorsEcran(cx, cy)) Reconstruit(false);
}

int Kalvex8View3D::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CGLView::OnCreate(lpCreateStruct) == -1) return -1;
    m_scene.VueDessus();
    return 0;
}

void Kalvex8View3D::OnInitialUpdate()
{
    CGLView::OnInitialUpdate();
    // Without preferences the bindings are left as they are.
    if (PreferencesCourantes && PreferencesCourantes->GetEvenements())
        m_evenements.InitProfil(PreferencesCourantes->GetEvenements()->profil);
    // Must follow InitProfil, because it examines the bindings that are in place and adds to them.
    GardeMenuContextuel();
    m_scene.SetDocument(GetDocumentProfil());
    Reconstruit(false);
    m_scene.VueAjustee();
}

void Kalvex8View3D::GardeMenuContextuel()
{
    m_evenements.pick_mode_active = false;
    // One active binding among entries 60 to 63 is enough to leave the table alone.
    for (UINT i = 60; i < 64; ++i)
        if (m_evenements.Element(i)->activate) return;
    const int droit = CodeAppui(DROIT);
    int pris = -1;
    // A right button press already bound to something else is not taken over, even if the menu
    // then has no binding.
    if (m_evenements.ChercheSouris(0, droit, pris)) return;
    m_evenements.SetEvenement(60, false, 0, 0, droit, 0, 1);
}

void Kalvex8View3D::OnUpdate(CView*, LPARAM, CObject*)
{
    Kalvex8Doc* d = GetDocumentProfil();
    if (d) m_scene.SetBoite2D(d->m_coinMarge, d->m_coinTaille);
    Reconstruit(false);
    if (m_hWnd) m_scene.VueMemorisee();
}

void Kalvex8View3D::OnDraw(CDC*)
{
    if (!m_scene.GetVue().m_bAjustee)
        m_scene.VueAjustee();
    else
        m_scene.Redessine();
}

void Kalvex8View3D::Reconstruit(bool ajuste)
{
    Kalvex8Doc* d = GetDocumentProfil();
    NCObjetCol* objet = d ? d->GetObjet3D() : nullptr;
    NCProfilGraph* profil = d ? d->GetProfil() : nullptr;
    if (!profil || !objet) return;
    const NCProfilPreference& p = GetPreferencesProfil();
    const float t = p.m_tolerances.GetTolerance(11);
    const UINT n = profil->GetNombre();
    // One straight element encloses nothing to build, so the object is emptied; a single arc goes
    // on, as it yields several points.
    if (n == 0 || (n == 1 && profil->At(0).m_type == 0)) {
        objet->Vider();
        return;
    }
    // Cutting elements get index 0 and the others 1, the indices filled in the colour table below.
    // The outline is freed on return. Its arcs are cut with 0.1, while t serves the revolution
    // alone.
    std::unique_ptr<NCProfil<NCVecteur2DCouleur>> contour(ConstruitProfilCouleur(*profil, 0.1f, 0, 1));
    if (d->m_extrusion)
        objet->ConstruireExtrusion(p.NormalePlan(), d->m_profondeurExtrusion, *contour);
    else
        objet->TournerProfilCouleur(NCVecteur3D(), p.DirectionVerticale(), *contour, t);
    // Every view that has drawn the object, and this one, which may not have yet (a profile
    // opened before the preview first drew).
    objet->SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, d->m_modeVue3D);
    objet->SetTypeAff(m_scene.GetNumeroVue(), d->m_modeVue3D);
    objet->SetTableCouleurs(2);
    // The colours are read again at each rebuild, so a changed preference shows at the next one.
    for (int i = 0; i < 2; ++i) {
        NCCouleur couleur;
        couleur.Set(1, p.GetCouleur(i), 0.7f, 0.5f, 0.3f, 50.0f);
        objet->SetCouleurIndex(i, couleur);
    }
    // The solid is complete at this point; without a window only the drawing is skipped.
    if (!m_hWnd) return;
    if (ajuste)
        m_scene.VueAjustee();
    else
        m_scene.Redessine();
}

void Kalvex8View3D::SetAffichage(int mode)
{
    // The mode is stored in the document, from which Reconstruit reads it to apply it to the
    // object.
    if (Kalvex8Doc* d = GetDocumentProfil()) d->m_modeVue3D = mode;
    Reconstruit(false);
}

void Kalvex8View3D::VueIsometrique()
{
    const int mode = m_scene.GetModeAffichage();
    // In image mode the isometric view is refused, except in display mode 19.
    if (m_scene.IsModeImage() && mode != 19) return;
    m_scene.VueIsometriqueScene();
}

void Kalvex8View3D::MenuContextuel(int x, int y)
{
    Kalvex8Doc* d = GetDocumentProfil();
    if (!d) return;
    CMenu menu;
    menu.CreatePopupMenu();
    // Both branches offer the same command, ID_REVOLUTION, under a label that depends on the
    // current state. The depth entry, with its present value in brackets, appears only for an
    // extrusion.
    if (d->m_extrusion) {
        menu.AppendMenu(MF_STRING, ID_REVOLUTION,
                        CatalogueMessages.GetMessage(4, MsgKalvexMenuAffichage::GROUPE,
                                                     MsgKalvexMenuAffichage::RUBRIQUE_APERCU, 0));
        CString profondeur;
        FormateReel(profondeur, d->m_profondeurExtrusion);
        menu.AppendMenu(MF_STRING, ID_PROFONDEUR,
                        CatalogueMessages.GetMessage(4, MsgKalvexMenuAffichage::GROUPE,
                                                     MsgKalvexMenuAffichage::RUBRIQUE_APERCU,
                                                     MsgKalvexMenuAffichage::PROFONDEUR) +
                            "(= " + profondeur + ")");
    } else {
        menu.AppendMenu(MF_STRING, ID_REVOLUTION,
                        CatalogueMessages.GetMessage(4, MsgKalvexMenuAffichage::GROUPE,
                                                     MsgKalvexMenuAffichage::RUBRIQUE_APERCU,
                                                     MsgKalvexMenuAffichage::EXTRUSION));
    }
    POINT ecran{x, y};
    ClientToScreen(&ecran);
    const int commande =
        int(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, ecran.x, ecran.y, this));
    // A dismissed menu returns 0 and sends nothing.
    if (commande > 0) d->OnCmdMsg(UINT(commande), CN_COMMAND, nullptr, nullptr);
}

} // namespace kalvex
