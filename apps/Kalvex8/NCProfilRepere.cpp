/*
 * Draws the two axes with their arrowheads, the grid, the step labels and the axis names of the
 * 2-D view, and snaps points to that grid. Dessiner works out the visible corners and a symbol
 * size, then hands over to DessineGrille, which ends with DessineNomsAxes. Steps and two colours
 * are cached by MiseAJourPreferences, while line widths, label colours and the snap zone are read
 * from the shared preferences at each use.
 */
#include "apps/Kalvex8/NCProfilRepere.h"

#include <GL/glew.h>
#include <cmath>

#include "apps/Kalvex8/CScene.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "platform/gl/NCContexteGLHorsEcran.h"

namespace kalvex {

namespace {

// The integer nearest to v, ties away from zero; never -0 (a point snapped from just below an
// axis is saved as 0, not "-0.000000").
float Arrondi(float v) { return (v >= 0.0f ? std::floor(v + 0.5f) : std::ceil(v - 0.5f)) + 0.0f; }

} // namespace

NCProfilRepere::NCProfilRepere() { MiseAJourPreferences(); }

NCProfilRepere::~NCProfilRepere() = default;

// Call this again after the preferences change; until then drawing and snapping go on with the old
// steps.
void NCProfilRepere::MiseAJourPreferences()
{
    const NCProfilPreference& p = GetPreferencesProfil();
    m_espacementHorizontal = p.m_repere.m_espacementHorizontal;
    m_espacementVertical = p.m_repere.m_espacementVertical;
    m_position = NCVecteur3D(p.m_repere.m_position[0], p.m_repere.m_position[1], 0.0f);
    m_couleurAxes = p.GetCouleur(4);
    m_couleurGrille = p.GetCouleur(3);
}

NCVecteur3D NCProfilRepere::AimanteGrille(const NCVecteur3D& p) const
{
    const float zone = GetPreferencesProfil().m_repere.m_zoneAccrocheGrille;
    const float hs = m_espacementHorizontal, vs = m_espacementVertical;
    NCVecteur3D r = p;
    if (hs > 0.0f) {
        // With step 5 and zone 0.2 the reach is 1: 9.3 rounds to 10 and snaps, while 8.9 also
        // rounds to 10 but stays free. The strict comparisons mean a zone of 0 moves nothing. Each
        // coordinate is treated alone, so a point may snap in x only.
        const float gx = Arrondi(p.x / hs) * hs, zx = zone * hs;
        if (gx + zx > p.x && gx - zx < p.x) r.x = gx;
    }
    if (vs > 0.0f) {
        const float gy = Arrondi(p.y / vs) * vs, zy = zone * vs;
        if (gy + zy > p.y && gy - zy < p.y) r.y = gy;
    }
    return r;
}

void NCProfilRepere::Dessiner(NCGL* base)
{
    auto* scene = dynamic_cast<CScene*>(base);
    if (!scene || !IsContexteGLCourant()) return;
    const int w = scene->GetLargeur(), h = scene->GetHauteur();
    if (w == 0 || h == 0) return;
    const NCPreferenceRepere& r = GetPreferencesProfil().m_repere;
    glLoadName(0);
    // With lighting on, fixed-function GL would shade the lines from lights and material instead
    // of using the plain colour. It is still off on return.
    glDisable(GL_LIGHTING);
    glLineWidth(float(r.m_largeurRepere));
    const NCVecteur3D a = scene->FenetreVersScene(0, 0);
    const NCVecteur3D b = scene->FenetreVersScene(w, h);
    if (a.x == b.x && a.y == b.y && a.z == b.z) return;
    scene->SetCouleurRGB(m_couleurAxes);
    // One fiftieth of the view width, so arrowheads keep their size on screen at any zoom: 1000
    // pixels of 0.1 unit give 2. DessineGrille reads it back from m_taille, so it must be set
    // first.
    const float s = scene->GetTaillePixel() * float(w) / 50.0f;
    m_taille = s;
    scene->Ligne2D(a.x, 0, 0, 0);
    scene->Ligne2D(0, 0, b.x - 2 * s, 0);
    scene->Ligne2D(b.x - 2 * s, s, b.x, 0);
    scene->Ligne2D(b.x - 2 * s, -s, b.x, 0);
    scene->Ligne2D(b.x - 2 * s, -s, b.x - 2 * s, s);
    scene->Ligne2D(0, b.y, 0, 0);
    scene->Ligne2D(0, 0, 0, a.y - 2 * s);
    scene->Ligne2D(s, a.y - 2 * s, 0, a.y);
    scene->Ligne2D(-s, a.y - 2 * s, 0, a.y);
    scene->Ligne2D(s, a.y - 2 * s, -s, a.y - 2 * s);
    DessineGrille(*scene, a, b);
}

void NCProfilRepere::DessineGrille(CScene& scene, const NCVecteur3D& a, const NCVecteur3D& b)
{
    const Kalvex8Doc* d = scene.GetDocument();
    // With the grid off, the step labels and axis names are left out too, as they are drawn at the
    // end of this method.
    if (!d || !d->m_grille) return;
    const NCProfilPreference& p = GetPreferencesProfil();
    const float hs = m_espacementHorizontal, vs = m_espacementVertical, s = m_taille;
    // A zero step would never advance the loops below, which would repeat one line up to the cap.
    if (hs <= 0.0f || vs <= 0.0f) return;
    scene.Ligne2D(hs, s, hs, -s);
    scene.Ligne2D(s, vs, -s, vs);
    scene.SetCouleurRGB(m_couleurGrille);
    glLineWidth(float(p.m_repere.m_largeurGrille));
    // A view far larger than the grid would draw without end: at most a few thousand lines.
    const int maximum = 4000;
    // The count is shared by the four loops, so the cap is on their total. They start one step
    // from the origin, which keeps the grid colour off the axes.
    int n = 0;
    for (float y = -vs; y > b.y && n < maximum; y -= vs, ++n) scene.Ligne2D(a.x, y, b.x, y);
    for (float y = vs; y < a.y && n < maximum; y += vs, ++n) scene.Ligne2D(a.x, y, b.x, y);
    for (float x = -hs; x > a.x && n < maximum; x -= hs, ++n) scene.Ligne2D(x, a.y, x, b.y);
    for (float x = hs; x < b.x && n < maximum; x += hs, ++n) scene.Ligne2D(x, a.y, x, b.y);
    // Puts back the axis colour and width so that the grid's do not carry over to later drawing.
    scene.SetCouleurRGB(m_couleurAxes);
    glLineWidth(float(p.m_repere.m_largeurRepere));
    CString texte;
    texte.Format("%.3f", double(hs));
    scene.DessineTexteEcran(texte, hs - s, -3 * s, p.GetCouleur(4), p.GetCouleur(5));
    texte.Format("%.3f", double(vs));
    scene.DessineTexteEcran(texte, -8 * s, vs - s, p.GetCouleur(4), p.GetCouleur(5));
    DessineNomsAxes(scene, NCVecteur3D(b.x - 2 * s, -3 * s, 0), NCVecteur3D(-3 * s, a.y - 2 * s, 0));
}

void NCProfilRepere::DessineNomsAxes(CScene& scene, const NCVecteur3D& p, const NCVecteur3D& q)
{
    const NCProfilPreference& prefs = GetPreferencesProfil();
    scene.DessineTexteEcran(prefs.NomAxeHorizontal(false), p.x, p.y, prefs.GetCouleur(4), prefs.GetCouleur(5));
    scene.DessineTexteEcran(prefs.NomAxeVertical(false), q.x, q.y, prefs.GetCouleur(4), prefs.GetCouleur(5));
}

} // namespace kalvex
