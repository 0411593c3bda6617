/*
 * Turns a cut plane into a displayable plate and draws it. The two sizing methods work out four
 * corners with Coins and hand them to ConstruitRectangle, which rebuilds the faces, the outline
 * and, when m_bFleches is set, the colours and places of the corner arrows. ConstruitPourVues
 * first picks one scene, then sizes the plate from the box or from that scene's window. The arrows
 * are members of the object, so drawing and measuring the plate take them along explicitly.
 */
#include "scene/cutplanes/NCObjetPlansCoupe.h"

#include <cmath>

#include "core/containers/NCListeD.h"
#include "geometry/mesh/NCCollisionConstruct.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "scene/cutplanes/NCPlansCoupe.h"
#include "scene/gl/NCGL.h"
#include "scene/gl/NCGLVue.h"

namespace {

NCVecteur3D Unitaire(NCVecteur3D v)
{
    v.Normalise();
    return v;
}

// Corners of the plane's plate centred on c along the frame's first two axes.
void Coins(const NCVecteur3D& c, const NCVecteur3D& x, const NCVecteur3D& y, float hx, float hy, NCVecteur3D coins[4])
{
    // The corners run around the plate, so the first two edges point along x and then y, and their
    // cross product lies along x × y. With c at the origin, hx 15 and hy 30 they are (-15,-30),
    // (15,-30), (15,30) and (-15,30).
    coins[0] = c - x * hx - y * hy;
    coins[1] = c + x * hx - y * hy;
    coins[2] = c + x * hx + y * hy;
    coins[3] = c - x * hx + y * hy;
}

bool DansFenetre(const NCGL& scene, const NCRepere3D& versFenetre, const NCVecteur3D& p)
{
    const NCVecteur3D f = versFenetre.TransformePoint(p);
    // Depth is ignored and the far edges are excluded: in a window 400 pixels wide, 0 is inside
    // and 400 is not.
    return f.x >= 0 && f.y >= 0 && f.x < float(scene.GetLargeur()) && f.y < float(scene.GetHauteur());
}

} // namespace

NCObjetPlansCoupe::NCObjetPlansCoupe(bool fleches) : m_bFleches(fleches)
{
    for (NCObjetFleche& fleche : m_fleches) fleche.SetType(12);
}

NCObjetPlansCoupe::~NCObjetPlansCoupe() = default;

void NCObjetPlansCoupe::ConstruitRectangle(const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3,
                                           const NCVecteur3D& p4)
{
    CreerListeConstruct();
    NCCollisionConstruct* construction = AjouterCollisionConstruct();
    // The order of the corners decides which way the plate faces: edges (10,0,0) and (0,20,0) give
    // (0,0,200), hence the normal (0,0,1). The first three corners must not lie on one line, or
    // the product is zero and gives no direction.
    const NCVecteur3D n = Unitaire((p2 - p1).ProduitVectoriel(p3 - p2));
    const NCVecteur3D d = n * -0.01f;
    const NCVecteur3D dessus[4] = {p1, p2, p3, p4};
    // Listed backwards so that the winding agrees with the opposite normal this face is given.
    const NCVecteur3D dessous[4] = {p4 + d, p3 + d, p2 + d, p1 + d};
    construction->AjouteFacette(4, dessus, n);
    if (!s_bFaceUnique) construction->AjouteFacette(4, dessous, n * -1.0f);
    FinirConstruction();

    if (m_bFleches) {
        NCCouleur gris;
        gris.Set(1, 150u | (150u << 8) | (150u << 16), 0.5f, 0.5f, 0.12f, 50.0f);
        SetCouleur(gris);
        // Red is in the low byte, so these are red, green, blue and yellow, matched to the corners
        // p1 to p4.
        const unsigned int couleurs[NOMBRE_FLECHES] = {0x0000FFu, 0x00FF00u, 0xFF0000u, 0x00FFFFu};
        for (int k = 0; k < NOMBRE_FLECHES; ++k) {
            // The frame's Z axis is the plate's normal, which makes the arrow stand upright on its
            // corner.
            m_fleches[k].SetPosition(NCRepere3D(dessus[k], n));
            NCCouleur c;
            c.Set(1, couleurs[k], 0.7f, 0.5f, 0.3f, 50.0f);
            m_fleches[k].SetCouleur(c);
        }
    }

    NCListeFilPoint* contour = GetContour();
    if (!contour) return;
    contour->Vide();
    auto ajoute = [contour](const NCVecteur3D& p, int type) { *contour->AjouteElement() = NCFilPoint(p, type); };
    *contour->AjouteElement() = NCFilPoint(intptr_t(1));
    // In these sequences 3 starts a line, 4 continues it and 5 ends it. The outline returns to p1
    // to close, which with the start mark makes six entries.
    ajoute(p1, 3);
    ajoute(p2, 4);
    ajoute(p3, 4);
    ajoute(p4, 4);
    ajoute(p1, 5);
    if (!m_bFleches) return;
    // The normal arrow at the plate's centre, its head drawn in two planes.
    const float l = 0.33f * (p3 - p1).Norme();
    const NCVecteur3D c = (p1 + p3) * 0.5f;
    const NCVecteur3D bout = c + n * l;
    ajoute(c, 3);
    ajoute(bout, 5);
    // One head lies along each edge direction, so the arrow can be read from either side. With l =
    // 3 the head's base is 3 above the plate and reaches 0.9 to each side, and its tip is at 3.99.
    for (const NCVecteur3D& e : {Unitaire(p2 - p1), Unitaire(p3 - p2)}) {
        ajoute(bout, 3);
        ajoute(bout + e * (0.3f * l), 4);
        ajoute(c + n * (1.33f * l), 4);
        ajoute(bout - e * (0.3f * l), 4);
        ajoute(bout, 5);
    }
}

void NCObjetPlansCoupe::ConstruitDepuisBoite(const NCVecteur3D& point, const NCVecteur3D& normale,
                                             const NCBoite3D& boite)
{
    const NCVecteur3D n = Unitaire(normale);
    const NCRepere3D f(point, n);
    const NCVecteur3D x = f.GetAxeX(), y = f.GetAxeY();
    const NCVecteur3D d = boite.GetMax() - boite.GetMin();
    const NCVecteur3D centre = (boite.GetMin() + boite.GetMax()) * 0.5f;
    // Drops the box's centre onto the plane along the normal. For centre (0,0,15), point (0,0,5)
    // and normal (0,0,1) the distance is 10, giving (0,0,5).
    const NCVecteur3D surPlan = centre - n * (centre - point).ProduitScalaire(n);
    NCVecteur3D coins[4];
    // Coins takes half sizes, so 0.75 of the extent gives 1.5 times across: 20 by 40 becomes 30 by
    // 60. The absolute value is needed because a frame axis may point against the box's diagonal.
    Coins(surPlan, x, y, 0.75f * std::fabs(d.ProduitScalaire(x)), 0.75f * std::fabs(d.ProduitScalaire(y)), coins);
    ConstruitRectangle(coins[0], coins[1], coins[2], coins[3]);
}

void NCObjetPlansCoupe::ConstruitPourVues(const NCPlansCoupe& plan, const NCBoite3D& boite,
                                          const std::vector<NCGL*>& scenes)
{
    // The scene that shows the most: the smallest zoom of a fitted view (an unfitted one
    // counts only last, as 1).
    NCGL* choisie = nullptr;
    float minimum = 1e8f;
    for (size_t i = 0; i < scenes.size(); ++i) {
        NCGL* scene = scenes[i];
        if (!scene) continue;
        const bool ajustee = scene->GetVue().m_bAjustee;
        if (!ajustee && i + 1 != scenes.size()) continue;
        const float valeur = ajustee ? scene->GetVue().m_fZoom : 1.0f;
        // The strict comparison keeps the earlier scene when two have the same zoom.
        if (valeur < minimum) {
            minimum = valeur;
            choisie = scene;
        }
    }
    // Leaves before anything is rebuilt, so a plate built earlier stays as it was.
    if (!choisie) return;
    const NCRepere3D fenetre = choisie->GetRepereFenetre();
    NCRepere3D versFenetre;
    try {
        versFenetre = fenetre.Inverse();
    } catch (int) {
        // A frame that cannot be inverted is replaced by the default one, and sizing still goes
        // on.
        versFenetre = NCRepere3D();
    }
    const NCVecteur3D point = plan.GetPoint(), normale = plan.GetNormale();
    if (plan.GetModeNormale() != 3 && plan.GetModePosition() != 0 &&
        DansFenetre(*choisie, versFenetre, boite.GetMin()) && DansFenetre(*choisie, versFenetre, boite.GetMax())) {
        ConstruitDepuisBoite(point, normale, boite);
        return;
    }
    const NCRepere3D f(point, Unitaire(normale));
    // Measures a pixel length in scene units: in a window 800 pixels wide, ax is the length of 100
    // pixels, which Coins lays off on both sides of the point.
    const float ax = fenetre.TourneVecteur(NCVecteur3D(float(choisie->GetLargeur()) / 8.0f, 0, 0)).Norme();
    const float ay = fenetre.TourneVecteur(NCVecteur3D(0, float(choisie->GetHauteur()) / 8.0f, 0)).Norme();
    NCVecteur3D coins[4];
    Coins(point, f.GetAxeX(), f.GetAxeY(), ax, ay, coins);
    // One corner inside the window is enough to keep this size; with none inside, the plate is
    // sized from the box.
    for (const NCVecteur3D& coin : coins)
        if (DansFenetre(*choisie, versFenetre, coin)) {
            ConstruitRectangle(coins[0], coins[1], coins[2], coins[3]);
            return;
        }
    ConstruitDepuisBoite(point, normale, boite);
}

NCListeD<NCVueProprieteObjet*>* NCObjetPlansCoupe::GetSousObjets()
{
    if (!m_bFleches) return nullptr;
    // The caller must delete the list but not its entries, which point at this object's own
    // arrows.
    auto* liste = new NCListeD<NCVueProprieteObjet*>;
    for (NCObjetFleche& fleche : m_fleches) liste->Ajoute(&fleche);
    return liste;
}

void NCObjetPlansCoupe::Dessiner(NCGL* scene)
{
    if (!scene) return;
    if (m_bFleches)
        for (NCObjetFleche& fleche : m_fleches) {
            fleche.SetTypeAff(scene->GetNumeroVue(), 2);
            // The qualified name calls the base class's drawing directly, without virtual
            // dispatch.
            fleche.NCObjetGraphique::Dessiner(scene);
        }
    SetTypeAff(999999, 5);
    const int mode = scene->GetModeAffichage();
    if (mode == 5 || mode == 9)
        DessineType0(scene);
    else
        NCObjetGraphique::Dessiner(scene);
}

void NCObjetPlansCoupe::GetBoite(NCBoite3D& boite, bool place)
{
    NCObjetCol::GetBoite(boite, place);
    if (!m_bFleches) return;
    for (NCObjetFleche& fleche : m_fleches) {
        NCBoite3D b;
        fleche.GetBoite(b, true);
        // An arrow without a valid box is passed over so that its corners cannot stretch the
        // result.
        if (!b.IsValide()) continue;
        boite.Ajoute(b.GetMin());
        boite.Ajoute(b.GetMax());
    }
}
