// The mouse manipulation of the view: every motion is computed from the observer frame and
// zoom recorded when the drag started and the current cursor position, so nothing
// accumulates between mouse moves.
#include <algorithm>
#include <cmath>

#include "scene/gl/NCGL.h"

namespace {

// Limit PivotAxe applies to the squared on-screen length of the box axis; at or below it the axis
// counts as seen end on.
constexpr float kTolerance = 0.001f;

// a, then b (the product b * a applies a first).
NCRepere3D Puis(const NCRepere3D& a, const NCRepere3D& b) { return b * a; }

NCRepere3D Rotation(const NCVecteur3D& axe, float degres)
{
    NCRepere3D r;
    r.SetRotationAutour(axe, NCAngle(DegresEnRadians(degres)));
    return r;
}

// The rotation of r about the point p (rotation part M, origin p - p M).
NCRepere3D AutourDe(const NCRepere3D& r, const NCVecteur3D& p)
{
    NCRepere3D t = r;
    // The old origin is cleared first, since TransformePoint would otherwise add it to the new
    // one. With the origin set below, p maps onto itself.
    t.SetOrigine(NCVecteur3D());
    t.SetOrigine(p - t.TransformePoint(p));
    return t;
}

NCRepere3D RotationSeule(const NCRepere3D& r)
{
    NCRepere3D t = r;
    t.SetOrigine(NCVecteur3D());
    return t;
}

NCRepere3D InverseOuIdentite(const NCRepere3D& r)
{
    try {
        return r.Inverse();
    } catch (int) {
        // A singular frame turns nothing.
        return NCRepere3D();
    }
}

} // namespace

// Turns a cursor position into a unit vector on the half-sphere facing the viewer: the window
// centre gives (0, 0, 1), the border a vector lying almost flat in the screen plane. In a 200 x
// 100 window, (150, 50) gives u = 0.5, v = 0, a height of cos 45° = 0.707, and (0.577, 0, 0.816)
// once normalised.
NCVecteur3D NCGL::ProjetteSphere(int x, int y, int largeur, int hauteur)
{
    const float l = float(largeur > 0 ? largeur : 1), h = float(hauteur > 0 ? hauteur : 1);
    const float u = (2.0f * float(x) - l) / l, v = (h - 2.0f * float(y)) / h;
    float d = std::sqrt(u * u + v * v);
    // Corners lie further out than 1 (up to 1.414); without the limit the cosine would go negative
    // and the point would pass behind the sphere.
    if (d >= 1.0f) d = 1.0f;
    NCVecteur3D p(u, v, float(std::cos(double(d) * M_PI / 2.0)));
    p.Normalise();
    return p;
}

void NCGL::Debut(int etat, int x, int y)
{
    // A repeated call for the manipulation in progress must not move its starting point, so it
    // changes nothing.
    if (m_nEtat == etat) return;
    m_xDebut = x;
    m_yDebut = y;
    m_repereDebut = m_pVue->m_repereObservateur;
    if (etat == ETAT_ROTATION_ORIGINE || etat == ETAT_ROTATION_AXE || etat == ETAT_ROTATION_CENTRE)
        m_pointDebut = ProjetteSphere(x, y, m_nLargeur, m_nHauteur);
    if (etat == ETAT_ZOOM) m_fZoomDebut = m_pVue->m_fZoom;
    m_nEtat = etat;
}

void NCGL::Fin() { m_nEtat = ETAT_REPOS; }

void NCGL::FinManipulation(int, int) { Fin(); }
void NCGL::FinTranslation(int, int) { Fin(); }
void NCGL::FinZoom(int, int) { Fin(); }
void NCGL::DebutRotationOrigine(int x, int y) { Debut(ETAT_ROTATION_ORIGINE, x, y); }
void NCGL::DebutRotationAxe(int x, int y) { Debut(ETAT_ROTATION_AXE, x, y); }
void NCGL::DebutRotationX(int x, int y) { Debut(ETAT_ROTATION_X, x, y); }
void NCGL::DebutRotationY(int x, int y) { Debut(ETAT_ROTATION_Y, x, y); }
void NCGL::DebutRotationZ(int x, int y) { Debut(ETAT_ROTATION_Z, x, y); }
void NCGL::DebutOrbite(int x, int y) { Debut(ETAT_ORBITE, x, y); }
void NCGL::DebutOrbiteAxe(int x, int y) { Debut(ETAT_ORBITE_AXE, x, y); }
void NCGL::DebutTranslation(int x, int y) { Debut(ETAT_TRANSLATION, x, y); }
void NCGL::DebutZoom(int x, int y) { Debut(ETAT_ZOOM, x, y); }
void NCGL::RedessineManipulation(int, int) { Redessine(); }

void NCGL::DebutRotationCentre(int x, int y)
{
    // Tested here as well as in Debut, because a pick in the middle of the drag could move the
    // centre.
    if (m_nEtat == ETAT_ROTATION_CENTRE) return;
    if (!IsCentreRotation()) SelectionnePoint(x, y);
    Debut(ETAT_ROTATION_CENTRE, x, y);
}

void NCGL::DebutRotationCentreChoisi(int x, int y)
{
    if (m_nEtat == ETAT_ROTATION_CENTRE) return;
    SelectionnePoint(x, y);
    Debut(ETAT_ROTATION_CENTRE, x, y);
}

bool NCGL::SelectionnePoint(int x, int y)
{
    NCVecteur3D point;
    // On a miss the earlier centre and its flag are kept, so a rotation can still turn about the
    // last point found.
    if (!SelectionnePoint3D(x, y, SELECTION_OBJET, point)) return false;
    m_centreRotation = point;
    m_bCentreRotation = true;
    return true;
}

bool NCGL::SelectionnePoint3D(int, int, int, NCVecteur3D&) { return false; }

// Finds the point of the box's long axis that appears level with the view's origin on screen. The
// axis joins the centres of two opposite faces, a and b. With an unturned view whose origin is at
// x = 4 and a box from (0, 0, 0) to (10, 2, 2), a is (0, 1, 1), t is -40 / 100 and the result is
// (4, 1, 1). An empty box gives the scene origin.
NCVecteur3D NCGL::PivotAxe(bool bornee)
{
    NCVecteur3D minimum, maximum;
    GetBoite(minimum, maximum, 0);
    const NCVecteur3D e = maximum - minimum;
    // An axis must be strictly longer than both others to replace x, so x is also the choice for a
    // cube.
    int axe = 0;
    if (e.z > e.x && e.z > e.y)
        axe = 2;
    else if (e.y > e.x && e.y > e.z)
        axe = 1;
    const NCVecteur3D centre = (minimum + maximum) * 0.5f;
    NCVecteur3D a = centre, b = centre;
    float* composanteA = axe == 0 ? &a.x : axe == 1 ? &a.y : &a.z;
    float* composanteB = axe == 0 ? &b.x : axe == 1 ? &b.y : &b.z;
    *composanteA = axe == 0 ? minimum.x : axe == 1 ? minimum.y : minimum.z;
    *composanteB = axe == 0 ? maximum.x : axe == 1 ? maximum.y : maximum.z;
    const NCVecteur3D ab = b - a;
    const NCRepere3D inverse = InverseOuIdentite(m_repereDebut);
    NCVecteur3D oeil = m_repereDebut.TourneVecteur(ab);
    // Dropping the depth leaves the axis as it appears on screen. Turned back into scene space, it
    // is the normal n of a plane through the eye origin, and that plane cuts the axis at the
    // pivot.
    oeil.z = 0.0f;
    const NCVecteur3D n = inverse.TourneVecteur(oeil);
    const NCVecteur3D origineOeil = inverse.TransformePoint(NCVecteur3D());
    const float d = n.ProduitScalaire(ab);
    // An axis pointing at the viewer has no usable on-screen direction and d would be a near-zero
    // divisor, so the middle of the axis is taken.
    if (std::fabs(d) <= kTolerance) return (a + b) * 0.5f;
    const float t = n.ProduitScalaire(a - origineOeil) / d;
    NCVecteur3D p = a - ab * t;
    if (bornee) {
        const float diagonale = e.ProduitScalaire(e);
        const float u = diagonale > 0.0f ? (p - a).ProduitScalaire(ab) / diagonale : 0.0f;
        if (u < 0.0f) p = a;
        if (u > 1.0f) p = b;
    }
    return p;
}

int NCGL::DeplaceSouris(int x, int y)
{
    // Reverses the orbit, single-axis, translation and zoom drags, and is the value returned on
    // every path.
    const int signe = m_bInverse ? -1 : 1;
    if (m_nEtat == ETAT_REPOS || m_nEtat >= 11) return signe;
    const float l = float(m_nLargeur > 0 ? m_nLargeur : 1), h = float(m_nHauteur > 0 ? m_nHauteur : 1);
    NCRepere3D& observateur = m_pVue->m_repereObservateur;
    const NCRepere3D& S = m_repereDebut;
    switch (m_nEtat) {
    case ETAT_ROTATION_ORIGINE:
    case ETAT_ROTATION_AXE:
    case ETAT_ROTATION_CENTRE: {
        const NCVecteur3D p = ProjetteSphere(x, y, m_nLargeur, m_nHauteur);
        // The chord between the two sphere points sets the angle, 90 degrees per unit of length.
        // From the centre to the right border it is 1.414, hence about 127 degrees.
        const float angle = (p - m_pointDebut).Norme() * 90.0f;
        NCVecteur3D axe = m_pointDebut.ProduitVectoriel(p);
        // Equal points give a null cross product, which can't be normalised; the angle is then 0,
        // so the substitute axis has no effect.
        if (axe.Norme() > 0.0f)
            axe.Normalise();
        else
            axe = NCVecteur3D(0, 0, 1);
        const NCRepere3D R = Rotation(axe, angle);
        const NCRepere3D rotationS = RotationSeule(S);
        if (m_nEtat == ETAT_ROTATION_ORIGINE) {
            NCRepere3D nouveau = Puis(rotationS, R);
            // Putting the starting origin back keeps the scene origin where it was on screen, so
            // the turn is about that point.
            nouveau.SetOrigine(S.GetOrigine());
            observateur = nouveau;
        } else {
            const NCVecteur3D pivot = m_nEtat == ETAT_ROTATION_CENTRE ? GetCentreRotation() : PivotAxe(true);
            // R is a turn in eye axes. Placed between rotationS and its inverse it becomes a turn
            // in scene axes, which can then be centred on the pivot, a scene point. The final
            // orientation is the same as in the origin case, but it is the pivot that stays still
            // on screen.
            const NCRepere3D M = Puis(Puis(rotationS, R), InverseOuIdentite(rotationS));
            observateur = Puis(AutourDe(M, pivot), S);
        }
        break;
    }
    case ETAT_ORBITE:
    case ETAT_ORBITE_AXE: {
        // Both angles are divided by the width, so a pixel turns the view equally in either
        // direction: 200 pixels in an 800-pixel window make 90 degrees.
        const float alpha = float((x - m_xDebut) * signe) / l * 360.0f;
        const float beta = float((y - m_yDebut) * signe) / l * 360.0f;
        NCRepere3D R2 = Rotation(NCVecteur3D(0, 0, 1), alpha);
        if (m_nEtat == ETAT_ORBITE_AXE) R2 = AutourDe(R2, PivotAxe(false));
        const NCRepere3D R1 = Rotation(NCVecteur3D(1, 0, 0), beta);
        // The turn about z comes before S and so follows the scene's vertical axis; the tilt comes
        // after S and follows the screen's horizontal axis. Swapping them would make the horizon
        // lean.
        observateur = Puis(Puis(R2, S), R1);
        break;
    }
    case ETAT_ROTATION_X:
    case ETAT_ROTATION_Y:
    case ETAT_ROTATION_Z: {
        NCVecteur3D axe;
        // The subtraction gives axis 0, 1 or 2, which requires the X, Y and Z states to keep
        // consecutive values in that order.
        axe.SetAxe(m_nEtat - ETAT_ROTATION_X, 1.0f);
        const float angle = float((y - m_yDebut) * signe) / l * 360.0f;
        observateur = Puis(Rotation(axe, angle), S);
        break;
    }
    case ETAT_TRANSLATION: {
        const float zoom = m_pVue->m_fZoom;
        // The window spans 2 * zoom * aspect scene units, so the scene stays under the cursor.
        // With zoom 100, aspect 1.333 and a width of 800, 80 pixels move it by 26.7.
        const float tx = 2.0f * float(x - m_xDebut) / l * m_fAspectX * zoom * float(signe);
        const float ty = 2.0f * float(m_yDebut - y) / h * m_fAspectY * zoom * float(signe);
        observateur = Puis(S, NCRepere3D(NCVecteur3D(tx, ty, 0)));
        break;
    }
    case ETAT_ZOOM:
        // Each pixel is worth 1% of the starting zoom: from 200, 50 pixels up give 300 when signe
        // is 1. A drag of 100 pixels down would reach zero, hence the lower limit.
        m_pVue->m_fZoom = std::max(ZOOM_MINIMUM, m_fZoomDebut + m_fZoomDebut * 0.01f * float((m_yDebut - y) * signe));
        break;
    default: return signe;
    }
    Redessine();
    return signe;
}

void NCGL::DeplaceMolette(int delta, float facteur, int mode)
{
    // In any mode but 1 the quantity is 0, and the rotation states simply return to the starting
    // frame.
    const int quantite = mode == 1 ? delta : 0;
    const float l = float(m_nLargeur > 0 ? m_nLargeur : 1);
    switch (m_nEtat) {
    case ETAT_ROTATION_X:
    case ETAT_ROTATION_Y:
    case ETAT_ROTATION_Z: {
        NCVecteur3D axe;
        axe.SetAxe(m_nEtat - ETAT_ROTATION_X, 1.0f);
        m_pVue->m_repereObservateur = Puis(Rotation(axe, float(quantite) / l * 360.0f), m_repereDebut);
        break;
    }
    case ETAT_ZOOM:
        // Just the sign of delta counts, and the step is taken from the starting zoom: with
        // facteur 0.1 and a start of 200, repeated calls give 220 or 180 and do not build up.
        if (delta != 0)
            m_pVue->m_fZoom = std::max(ZOOM_MINIMUM, (1.0f + (delta > 0 ? facteur : -facteur)) * m_fZoomDebut);
        break;
    default: return;
    }
    Redessine();
}

// Must precede DeplacePeripherique3D, which measures its turns and zoom from these two values.
// m_nEtat is left alone.
void NCGL::DebutPeripherique3D()
{
    m_repereDebut = m_pVue->m_repereObservateur;
    m_fZoomDebut = m_pVue->m_fZoom;
}

void NCGL::DeplacePeripherique3D(float a, float b, float c, float tx, float ty, float tz)
{
    const float l = float(m_nLargeur > 0 ? m_nLargeur : 1), h = float(m_nHauteur > 0 ? m_nHauteur : 1);
    const float zoom = m_pVue->m_fZoom;
    const float px = -2.0f * tx / l * m_fAspectX * zoom, py = -2.0f * ty / h * m_fAspectY * zoom;
    m_pVue->m_fZoom = std::max(ZOOM_MINIMUM, (1.0f - 0.01f * tz) * m_fZoomDebut);
    const float ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
                sc = std::sin(c);
    // The rows are the images of the three axes: a turn by b about z, then by c about y (x towards
    // z), then by a about x, all in radians. The shift px, py comes last, in screen directions.
    const NCRepere3D F(NCVecteur3D(px, py, 0), NCVecteur3D(cc * cb, ca * sb - sa * sc * cb, ca * sc * cb + sa * sb),
                       NCVecteur3D(-cc * sb, sa * sc * sb + ca * cb, sa * cb - ca * sc * sb),
                       NCVecteur3D(-sc, -sa * cc, ca * cc));
    m_pVue->m_repereObservateur = Puis(m_repereDebut, F);
    Redessine();
}

void NCGL::Loupe(int x1, int y1, int x2, int y2)
{
    m_nEtat = ETAT_LOUPE;
    const int l = m_nLargeur > 0 ? m_nLargeur : 1, h = m_nHauteur > 0 ? m_nHauteur : 1;
    float& zoom = m_pVue->m_fZoom;
    // Scene units per pixel at the old zoom; the recentring has to be computed before the zoom
    // changes.
    const float pixel = 2.0f * zoom * m_fAspectX / float(l);
    const float dx = float((x1 + x2) / 2 - l / 2) * pixel, dy = float(h / 2 - (y1 + y2) / 2) * pixel;
    NCRepere3D& observateur = m_pVue->m_repereObservateur;
    observateur.SetOrigine(observateur.GetOrigine() - NCVecteur3D(dx, dy, 0));
    // The larger ratio wins so that the whole rectangle stays visible. In an 800 x 400 window, a
    // 200 x 200 rectangle at zoom 100 gives 50 by height and 25 by width, so 50 is kept. An empty
    // rectangle ends at ZOOM_MINIMUM.
    zoom = std::max(ZOOM_MINIMUM,
                    std::max(float(std::abs(y2 - y1)) * zoom / float(h), float(std::abs(x2 - x1)) * zoom / float(l)));
    const bool dynamique = IsModeDynamique();
    // Read before ModeRepos, so that SetMode below gets the mode that was in force on entry.
    const int mode = m_nModeAffichage;
    if (dynamique) ModeRepos();
    if (m_nModeAffichage == 5) Redessine();
    m_nEtat = ETAT_REPOS;
    Redessine();
    if (dynamique) SetMode(mode);
    ApresChangementVue();
    if (dynamique) Redessine();
}
