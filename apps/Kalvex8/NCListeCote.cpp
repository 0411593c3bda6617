/*
 * Draws the dimensions of the profile, finds the one under the mouse and applies a typed value to
 * the profile. Drawing comes first in this chain: it computes m_valeur from the geometry and
 * stores the text rectangle, which ChercheCote later tests and Edite relies on for its starting
 * value. Each kind of dimension has its own routine, with sizes proportional to the visible width
 * so that they look the same at any zoom. The list also gives each dimension a pick number and
 * draws the lock mark at the blocked point.
 */
#include "apps/Kalvex8/NCListeCote.h"

#include <GL/glew.h>
#include <cmath>

#include "apps/Kalvex8/CScene.h"
#include "apps/Kalvex8/GeometrieKalvex8.h"
#include "apps/Kalvex8/Kalvex8Doc.h"
#include "apps/Kalvex8/NCEditDlg.h"
#include "apps/Kalvex8/NCProfilPreference.h"
#include "core/files/TexteValeurs.h"
#include "geometry/profiles/NCIterateurArc2D.h"
#include "platform/gl/NCContexteGLHorsEcran.h"

namespace kalvex {

namespace {

void Corde(CScene& scene, const NCVecteur2D& a, const NCVecteur2D& b) { scene.Ligne2D(a.x, a.y, b.x, b.y); }

// The drawn piece of an element for the dimensions: its ends, exchanged on a clockwise outline.
bool Piece(const NCProfilGraph& profil, const NCVecteur2DEvolue* e, NCVecteur2D& a, NCVecteur2D& b)
{
    // False for a null element or an arc; callers then give up without reading a and b.
    return e && e->m_type == 0 && profil.Extremites(e, a, b);
}

} // namespace

NCProfilCote& NCProfilCote::operator=(const NCProfilCote& autre)
{
    if (this == &autre) return *this;
    NCObjetGraphique::operator=(autre);
    m_affiche = autre.m_affiche;
    m_sorte = autre.m_sorte;
    m_valeur = autre.m_valeur;
    // The pointer is copied, not the element: both dimensions then refer to the same piece of the
    // profile.
    m_pElement = autre.m_pElement;
    m_couleur = autre.m_couleur;
    m_couleurSurligne = autre.m_couleurSurligne;
    m_couleurTrait = autre.m_couleurTrait;
    m_largeur = autre.m_largeur;
    m_decalage = autre.m_decalage;
    m_sensHoraire = autre.m_sensHoraire;
    return *this;
}

CString NCProfilCote::Texte(float valeur) const
{
    const NCProfilPreference& p = GetPreferencesProfil();
    CString nombre;
    // Rounded for display only; m_valeur keeps its full precision for editing.
    FormateReelArrondi(nombre, valeur, 2);
    switch (m_sorte) {
    case ANGLE: return nombre + p.m_uniteAngle;
    case RAYON: return "R" + nombre + p.m_uniteLongueur;
    case DIAMETRE_SEGMENT:
    case DIAMETRE_GAUCHE:
    case DIAMETRE_DROITE: return "D" + nombre + p.m_uniteLongueur;
    default: return nombre + p.m_uniteLongueur;
    }
}

void NCProfilCote::Dessiner(CScene& scene, bool surligne)
{
    Kalvex8Doc* d = scene.GetDocument();
    if (!m_affiche || !d || !d->GetProfil() || !m_pElement) return;
    // A tenth of the visible width: at 0.1 unit per pixel and 800 pixels the width is 80, the
    // offset 8 and the arrow strokes, a fifth of it, 1.6.
    m_decalage = scene.GetTaillePixel() * float(scene.GetLargeur()) / 10.0f;
    m_sensHoraire = d->IsSensHoraire();
    const DWORD couleur = surligne ? m_couleurSurligne : m_couleur;
    // The current dimension, the one found under the mouse, has only its text highlighted; lines
    // change colour only when it is selected.
    const DWORD couleurTexte = surligne || d->GetCotes().GetCouranteCote() == this ? m_couleurSurligne : m_couleur;
    glLineWidth(float(m_largeur));
    switch (m_sorte) {
    case VERTICALE: DessineLongueur(scene, false, couleur, couleurTexte); break;
    case HORIZONTALE: DessineLongueur(scene, true, couleur, couleurTexte); break;
    case ANGLE: DessineAngle(scene, couleur, couleurTexte); break;
    case RAYON: DessineRayon(scene, couleur, couleurTexte); break;
    case DIAMETRE_SEGMENT:
    case DIAMETRE_GAUCHE:
    case DIAMETRE_DROITE: DessineDiametre(scene, couleur, couleurTexte); break;
    default: break;
    }
}

void NCProfilCote::DessineTexte(CScene& scene, const NCVecteur2D& position, DWORD couleurTexte)
{
    // The rectangle returned by the drawing is kept, since it is the area that ChercheCote tests.
    const RECT r = scene.DessineTexteEcran(Texte(m_valeur), position.x, position.y, couleurTexte,
                                           GetPreferencesProfil().GetCouleur(5));
    m_rectangle = r;
}

void NCProfilCote::DessineLineaire(CScene& scene, const NCVecteur2D& p, const NCVecteur2D& q, bool deuxFleches,
                                   DWORD couleurTexte)
{
    const float l = p.Distance(q);
    const float e = m_decalage / 5.0f;
    // Inside this frame p is the origin and q lies at (l, 0), so line, arrows and centred text
    // need no trigonometry.
    DansRepere(p, Direction(q - p), [&] {
        scene.Ligne2D(0, 0, l, 0);
        if (deuxFleches) {
            scene.Ligne2D(0, 0, e, e);
            scene.Ligne2D(0, 0, e, -e);
        }
        scene.Ligne2D(l, 0, l - e, e);
        scene.Ligne2D(l, 0, l - e, -e);
        DessineTexte(scene, NCVecteur2D(l / 2.0f, 0.0f), couleurTexte);
    });
}

void NCProfilCote::DessineLongueur(CScene& scene, bool horizontale, DWORD couleur, DWORD couleurTexte)
{
    const NCProfilGraph& profil = *scene.GetDocument()->GetProfil();
    NCVecteur2D a, b;
    if (!Piece(profil, m_pElement, a, b)) return;
    // Measured before the exchange below, which an absolute difference would not feel anyway.
    m_valeur = horizontale ? std::fabs(b.x - a.x) : std::fabs(b.y - a.y);
    float t = Direction(b - a);
    // Piece gives the ends exchanged on a clockwise outline; this puts them back and turns the
    // direction by half a turn, within 180 degrees. For instance 90 becomes 270, then -90.
    if (m_sensHoraire) {
        std::swap(a, b);
        t += kPi;
        if (t > kPi) t -= 2.0f * kPi;
    }
    const float deg = t / kDegre;
    const float o = m_decalage;
    NCVecteur2D m, n;
    if (horizontale) {
        // A vertical segment has no width to show; its value is 0 and nothing is drawn.
        if (a.x == b.x) return;
        float y0;
        // A piece running right gets its line below its lower end, one running left above its
        // higher end. With an offset of 2, (0,0) to (10,5) runs at about 27 degrees and gives y0 =
        // -2; the reverse runs at about -153 and gives 5 + 2 = 7.
        if (deg > -90.0f && deg <= 0.0f)
            y0 = b.y - o;
        else if (deg > 0.0f && deg <= 90.0f)
            y0 = a.y - o;
        else if (deg >= -180.0f && deg <= -90.0f)
            y0 = a.y + o;
        else
            y0 = b.y + o;
        m = NCVecteur2D(a.x, y0);
        n = NCVecteur2D(b.x, y0);
    } else {
        if (a.y == b.y) return;
        float x0;
        // The same rule turned by a quarter: a rising piece has its line to the right of its
        // rightmost end, a falling one to the left of its leftmost end.
        if (deg > 0.0f && deg <= 90.0f)
            x0 = b.x + o;
        else if (deg > 90.0f && deg <= 180.0f)
            x0 = a.x + o;
        else if (deg > -90.0f && deg <= 0.0f)
            x0 = a.x - o;
        else
            x0 = b.x - o;
        m = NCVecteur2D(x0, a.y);
        n = NCVecteur2D(x0, b.y);
    }
    scene.SetCouleurRGB(couleur);
    DessineLineaire(scene, m, n, true, couleurTexte);
    scene.SetCouleurRGB(m_couleurTrait);
    scene.SetCouleurRGB(couleur);
    // Extension lines join the ends of the segment to those of the dimension line.
    Corde(scene, a, m);
    Corde(scene, b, n);
}

void NCProfilCote::DessineAngle(CScene& scene, DWORD couleur, DWORD couleurTexte)
{
    const NCVecteur2DEvolue& e = *m_pElement;
    if (e.m_type != 1) return;
    const NCVecteur2DEvolue::Arc& arc = e.m_arc;
    const float r = e.GetRayon();
    const float ts = e.GetAngleDebut(), te = e.GetAngleFin();
    // The sweep is in radians and shown in degrees.
    m_valeur = float(e.GetBalayage()) / kDegre;
    // The dimension arc runs at half the radius, between the two radii drawn from the centre.
    const NCVecteur2D p1 = arc.center + NCVecteur2D(std::cos(ts), std::sin(ts)) * (r / 2.0f);
    const NCVecteur2D p2 = arc.center + NCVecteur2D(std::cos(te), std::sin(te)) * (r / 2.0f);
    scene.SetCouleurRGB(m_couleurTrait);
    scene.SetCouleurRGB(couleur);
    Corde(scene, arc.center, arc.start);
    Corde(scene, arc.end, arc.center);
    // Same centre and direction as the element's arc, so the iterator follows the same side; it is
    // then drawn as short chords, each starting where the last one ended.
    const NCVecteur2DEvolue::Arc cote(arc.center, p1, p2, arc.direction);
    NCIterateurArc2D it(cote, GetPreferencesProfil().m_toleranceArc);
    NCVecteur2D precedent = PointSurArc2D(it);
    for (it.Avance(); !it.EstFin(); it.Avance()) {
        const NCVecteur2D p = PointSurArc2D(it);
        Corde(scene, precedent, p);
        precedent = p;
    }
    const float f = m_decalage / 5.0f;
    // The x axis of each frame lies along the radius, so the strokes at f and -f fall on both
    // sides of the dimension arc and form an arrowhead.
    DansRepere(p1, ts, [&] {
        scene.Ligne2D(0, 0, f, f);
        scene.Ligne2D(0, 0, -f, f);
    });
    DansRepere(p2, te, [&] {
        scene.Ligne2D(0, 0, f, -f);
        scene.Ligne2D(0, 0, -f, -f);
    });
    const float m = (ts + te) / 2.0f;
    DessineTexte(scene, arc.center + NCVecteur2D(std::cos(m), std::sin(m)) * (r / 2.0f), couleurTexte);
}

void NCProfilCote::DessineRayon(CScene& scene, DWORD couleur, DWORD couleurTexte)
{
    const NCVecteur2DEvolue& e = *m_pElement;
    if (e.m_type != 1) return;
    const NCVecteur2D& c = e.m_arc.center;
    const float r = e.GetRayon();
    m_valeur = r;
    // The arrow touches the arc at the middle of its sweep: from 0 to 90 degrees, at 45.
    const float m = (float(e.GetAngleDebut()) + float(e.GetAngleFin())) / 2.0f;
    const NCVecteur2D u(std::cos(m), std::sin(m));
    const NCVecteur2D k = c + u * r;
    const float o = m_decalage, f = o / 5.0f;
    scene.SetCouleurRGB(couleur);
    DansRepere(k, m, [&] {
        scene.Ligne2D(0, 0, f, f);
        scene.Ligne2D(0, 0, f, -f);
        scene.Ligne2D(0, 0, o, 0);
    });
    const NCVecteur2D kp = c + u * (r + o);
    float md = m / kDegre;
    while (md > 180.0f) md -= 360.0f;
    while (md <= -180.0f) md += 360.0f;
    // The last stretch is horizontal and leads away from the centre: to the right for 45 degrees,
    // to the left for 135. An angle of 270 has become -90 above and goes left.
    const NCVecteur2D bout = md > -90.0f && md <= 90.0f ? kp + NCVecteur2D(2 * o, 0) : kp - NCVecteur2D(2 * o, 0);
    Corde(scene, kp, bout);
    DessineTexte(scene, bout, couleurTexte);
}

void NCProfilCote::DessineDiametre(CScene& scene, DWORD couleur, DWORD couleurTexte)
{
    const NCProfilGraph& profil = *scene.GetDocument()->GetProfil();
    NCVecteur2D x;
    if (m_sorte == DIAMETRE_SEGMENT) {
        NCVecteur2D a, b;
        if (!Piece(profil, m_pElement, a, b)) return;
        // A segment is measured at its first end, with the line drawn at mid-height.
        x = NCVecteur2D(a.x, (a.y + b.y) / 2.0f);
    } else {
        if (m_pElement->m_type != 1) return;
        NCVecteur2D gauche, droite;
        NCProfilGraph::ExtremesX(*m_pElement, gauche, droite);
        x = m_sorte == DIAMETRE_GAUCHE ? gauche : droite;
        const NCVecteur2DEvolue::Arc& arc = m_pElement->m_arc;
        // An extreme that is merely an end of the arc is not dimensioned; only a point where the
        // arc itself bulges furthest is.
        if ((x.x == arc.start.x && x.y == arc.start.y) || (x.x == arc.end.x && x.y == arc.end.y)) return;
    }
    // Diameters are measured from the axis x = 0, so a point on it has none. At x = 12.5 the value
    // is 25, and the line has one arrow, on the profile side.
    if (x.x == 0.0f) return;
    m_valeur = 2.0f * x.x;
    scene.SetCouleurRGB(couleur);
    DessineLineaire(scene, NCVecteur2D(0.0f, x.y), x, false, couleurTexte);
}

void NCProfilCote::Edite(Kalvex8Doc& document, int x, int y)
{
    NCEditDlg editeur(x, y, m_valeur);
    if (editeur.DoModal() != IDOK) return;
    // "nan", "inf" or a figure past a float's range, pasted (the editor's filter keeps them
    // from being typed), would go into the profile and its file: nothing changes.
    const float valeur = editeur.GetValeur();
    if (!std::isfinite(valeur)) return;
    // The step is recorded after the checks and before the change, so a cancelled or refused entry
    // leaves no step behind.
    document.EnregistreEtape();
    AppliqueValeur(document, valeur);
}

void NCProfilCote::AppliqueValeur(Kalvex8Doc& document, float v)
{
    NCProfilGraph* profil = document.GetProfil();
    // The change goes to the first selected element, not to m_pElement, so the dimension's element
    // has to be selected before the call.
    NCVecteur2DEvolue* e = document.ElementSelectionne(0);
    if (!profil || !e) return;
    NCVecteur2D a, b;
    profil->Extremites(e, a, b);
    switch (m_sorte) {
    // The typed length is given the sign of the present direction, so that the segment does not
    // flip: from y = 10 down to 4, typing 8 passes -8. The last argument is 2 for vertical and 1
    // for horizontal.
    case VERTICALE: profil->AppliqueValeurSegment(b.y >= a.y ? v : -v, 2); break;
    case HORIZONTALE: profil->AppliqueValeurSegment(b.x >= a.x ? v : -v, 1); break;
    case ANGLE: profil->SetBalayageSelection(v); break;
    case RAYON: profil->SetRayonSelection(v); break;
    case DIAMETRE_SEGMENT:
    case DIAMETRE_GAUCHE:
    // A diameter moves the element sideways by half the difference: from 20 to 30 it shifts by 5.
    // This needs the old m_valeur, which is why it is replaced only after the switch.
    case DIAMETRE_DROITE: profil->TranslateSelection(NCVecteur2D((v - m_valeur) / 2.0f, 0.0f)); break;
    default: break;
    }
    m_valeur = v;
}

// ---- the list ----

void NCListeCote::Dessiner(CScene& scene)
{
    Kalvex8Doc* d = scene.GetDocument();
    if (!d || !d->GetProfil() || (!d->m_cotesElements && !d->m_cotesRevolution)) return;
    const int nombre = int(d->GetProfil()->GetNombre());
    // Dimension numbers start beyond the element count: with 4 elements the first dimension is 5
    // and the third 7. The same number serves as pick name and for the selection test, so both
    // must use this base.
    const int base = nombre > 0 ? nombre + 1 : -1;
    const int n = int(GetNombre());
    for (int i = 0; i < n; ++i) {
        NCProfilCote* cote = Element(UINT(i));
        if (IsContexteGLCourant()) glLoadName(GLuint(base + i));
        cote->Dessiner(scene, base >= 0 && d->EstSelectionne(base + i));
    }
    // Name 0 is put back so that whatever is drawn next does not carry the last dimension's name.
    if (IsContexteGLCourant()) glLoadName(0);
}

NCProfilCote* NCListeCote::ChercheCote(float fx, float fy)
{
    const LONG x = LONG(fx), y = LONG(fy);
    // Cleared first, so a miss leaves no current dimension and the text highlight disappears at
    // the next drawing. Where rectangles overlap, the first in the list wins.
    m_pCourante = nullptr;
    const int n = int(GetNombre());
    for (int i = 0; i < n; ++i) {
        NCProfilCote* cote = Element(UINT(i));
        const RECT& r = cote->GetRectangle();
        // The right and bottom edges are excluded: a rectangle from 10 to 20 is hit at 10 but not
        // at 20.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
            m_pCourante = cote;
            break;
        }
    }
    return m_pCourante;
}

int NCListeCote::IndexCote(const NCProfilCote* cote) const
{
    const int n = int(GetNombre());
    for (int i = 0; i < n; ++i)
        if (GetCote(i) == cote) return i;
    return -1;
}

NCProfilCote* NCListeCote::GetCote(int i) const
{
    // An index out of range gives null, so the -1 of IndexCote can be passed here.
    if (i < 0 || i >= int(GetNombre())) return nullptr;
    // Element is not callable on a const list, hence the cast; the pointer returned is to the
    // list's own dimension.
    return const_cast<NCListeCote*>(this)->Element(UINT(i));
}

void NCListeCote::DessineAncre(CScene& scene)
{
    Kalvex8Doc* d = scene.GetDocument();
    // The mark shows only while something is selected and a blocking mode is on.
    if (!d || d->GetNombreSelection() == 0 || d->m_modeBlocage == Kalvex8Doc::BLOQUE_AUCUN) return;
    // A seventieth of the visible width, the unit for the whole mark.
    const float u = scene.GetTaillePixel() * float(scene.GetLargeur()) / 70.0f;
    scene.SetCouleurRGB(GetPreferencesProfil().GetCouleur(9));
    glLineWidth(2.0f);
    DansRepere(d->m_pointBloque, 0.0f, [&] {
        // The mark is a padlock: a half circle of radius u, two legs of length u, and a body 3u
        // wide and 2.5u high, all placed around the blocked point.
        const NCVecteur2DEvolue::Arc demi(NCVecteur2D(), NCVecteur2D(u, 0), NCVecteur2D(-u, 0), 0);
        NCIterateurArc2D it(demi, 0.5f);
        NCVecteur2D precedent = PointSurArc2D(it);
        for (it.Avance(); !it.EstFin(); it.Avance()) {
            const NCVecteur2D p = PointSurArc2D(it);
            Corde(scene, precedent, p);
            precedent = p;
        }
        scene.Ligne2D(u, 0, u, -u);
        scene.Ligne2D(-u, 0, -u, -u);
        scene.Rectangle2D(-1.5f * u, -u, 1.5f * u, -3.5f * u);
    });
}

} // namespace kalvex
