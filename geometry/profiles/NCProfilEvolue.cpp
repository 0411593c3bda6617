/*
 * Builds, edits, measures and discretises an ordered outline of points (m_type 0) and arcs (m_type
 * 1). Removal and reversal build a temporary profile and copy it back through Copie, which
 * replaces the three attach values as well as the elements; the temporary must therefore receive
 * them first through CopieAccroches. Bounding boxes and polylines step along arcs with the same
 * iterator, while the single extents ask each element for its own. Inside the class, the qualified
 * NCListeTabFixe::AjouteElement yields a new slot to fill, and the unqualified one appends a given
 * element.
 */
#include "geometry/profiles/NCProfilEvolue.h"

#include "geometry/profiles/NCIterateurArc2D.h"

#include <cmath>

NCProfilEvolue::NCProfilEvolue() : NCProfil<NCVecteur2DEvolue>(50), NCFileListe("Profil Outil", "0.1") {}

NCProfilEvolue::NCProfilEvolue(const NCProfilEvolue& autre)
    : NCProfil<NCVecteur2DEvolue>(50), NCFileListe(CString(), CString())
{
    if (&autre != this) Copie(autre);
}

NCProfilEvolue::~NCProfilEvolue() {}

// Replaces the elements and the attach values; the chapter-file base keeps its own state.
NCProfilEvolue& NCProfilEvolue::Copie(const NCProfilEvolue& autre)
{
    if (&autre == this) return *this;
    RAZ();
    const UINT n = autre.GetNombre();
    for (UINT i = 0; i < n; ++i) *NCListeTabFixe::AjouteElement() = autre.At(i);
    CopieAccroches(autre);
    return *this;
}

void NCProfilEvolue::CopieAccroches(const NCProfilEvolue& autre)
{
    m_point_accroche0 = autre.m_point_accroche0;
    m_point_accroche1 = autre.m_point_accroche1;
    m_point_elastique_y = autre.m_point_elastique_y;
}

// Unlike Copie, leaves the attach values alone. A null source empties the profile, and the profile
// itself as source changes nothing.
void NCProfilEvolue::CopieElements(const NCProfilEvolue* autre)
{
    if (autre == this) return;
    RAZ();
    if (!autre) return;
    const UINT n = autre->GetNombre();
    for (UINT i = 0; i < n; ++i) *NCListeTabFixe::AjouteElement() = autre->At(i);
}

void NCProfilEvolue::AjouteElement(const NCVecteur2DEvolue& element)
{
    // The argument may refer to an element of this same list, so it is read before the list grows.
    const NCVecteur2DEvolue copie(element);
    *NCListeTabFixe::AjouteElement() = copie;
}

void NCProfilEvolue::AjoutePoint(float x, float y, int flagCoupant)
{
    NCVecteur2DEvolue e;
    e.SetEvolution(x, y, flagCoupant);
    AjouteElement(e);
}

void NCProfilEvolue::AjouteArc(const NCVecteur2D& centre, const NCVecteur2D& debut, const NCVecteur2D& fin,
                               int direction, int flagCoupant)
{
    NCVecteur2DEvolue e;
    e.SetArc(centre, debut, fin, direction);
    e.m_type = 1;
    e.coupant = flagCoupant;
    AjouteElement(e);
}

// An index beyond the end appends.
void NCProfilEvolue::InsereElement(UINT index, const NCVecteur2DEvolue& element)
{
    // Taken before the shift: if element refers to an entry of this list, the moves below would
    // put another value in its place.
    const NCVecteur2DEvolue copie(element);
    const UINT n = GetNombre();
    if (index > n) index = n;
    NCListeTabFixe::AjouteElement();
    for (UINT i = n; i > index; --i) *Element(i) = At(i - 1);
    *Element(index) = copie;
    LocaliseIndex(0);
}

void NCProfilEvolue::SupprimeElement(UINT index)
{
    const UINT n = GetNombre();
    if (index >= n) return;
    NCProfilEvolue reste;
    // Without this, the Copie below would reset the attach values to zero.
    reste.CopieAccroches(*this);
    for (UINT i = 0; i < n; ++i) {
        if (i != index) reste.AjouteElement(At(i));
    }
    Copie(reste);
}

void NCProfilEvolue::SetCoupant(int flag)
{
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) At(i).coupant = flag;
}

// An empty profile gives the origin here and in GetDernierPoint, so IsFerme reports it closed for
// any positive tolerance.
NCVecteur2D NCProfilEvolue::GetPremierPoint() const
{
    if (GetNombre() == 0) return NCVecteur2D(0.0f, 0.0f);
    return At(0).GetPointDebut();
}

NCVecteur2D NCProfilEvolue::GetDernierPoint() const
{
    const UINT n = GetNombre();
    if (n == 0) return NCVecteur2D(0.0f, 0.0f);
    return At(n - 1).GetPointFin();
}

bool NCProfilEvolue::IsFerme(float tolerance) const
{
    return GetPremierPoint().Distance(GetDernierPoint()) < tolerance;
}

// An empty profile returns the starting bound. It is -1e7 for the maxima but 1e8 for the minima,
// so a test for emptiness cannot just change the sign.
float NCProfilEvolue::GetXMax() const
{
    float v = -10000000.0f;
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const float x = At(i).GetXMax();
        if (x > v) v = x;
    }
    return v;
}

float NCProfilEvolue::GetYMax() const
{
    float v = -10000000.0f;
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const float y = At(i).GetYMax();
        if (y > v) v = y;
    }
    return v;
}

float NCProfilEvolue::GetXMin() const
{
    float v = 1e8f;
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const float x = At(i).GetXMin();
        if (x < v) v = x;
    }
    return v;
}

float NCProfilEvolue::GetYMin() const
{
    float v = 1e8f;
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const float y = At(i).GetYMin();
        if (y < v) v = y;
    }
    return v;
}

namespace {

// The four tests are independent because the first point put into an inverted box must set both
// its minimum and its maximum.
void Etend(NCVecteur2D& min, NCVecteur2D& max, const NCVecteur2D& p)
{
    if (p.x < min.x) min.x = p.x;
    if (p.y < min.y) min.y = p.y;
    if (p.x > max.x) max.x = p.x;
    if (p.y > max.y) max.y = p.y;
}

} // namespace

// Arcs are left out whatever their flag. With no non-cutting point, the box stays inverted, min at
// 1e8 and max at -1e8.
void NCProfilEvolue::GetBoiteNonCoupant(NCVecteur2D& min, NCVecteur2D& max) const
{
    min.Set(1e8f, 1e8f);
    max.Set(-1e8f, -1e8f);
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DEvolue& e = At(i);
        if (e.m_type == 0 && e.coupant == 0) Etend(min, max, e.m_point);
    }
}

// Greatest distance from the origin to the end of an element; the bulge of an arc between its ends
// is not counted.
float NCProfilEvolue::GetDistanceMax() const
{
    float d = 0.0f;
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const float l = At(i).GetPointFin().Norme();
        if (l > d) d = l;
    }
    return d;
}

float NCProfilEvolue::GetLongueurAccroche() const
{
    const float d = m_point_accroche1 - m_point_accroche0;
    // A reversed or implausibly long span counts as no attachment: 20 to 65 gives 45, but 65 to 20
    // gives 0.
    if (d < 0.0f || d > 10000.0f) return 0.0f;
    return d;
}

void NCProfilEvolue::GetBoite(NCVecteur2D& min, NCVecteur2D& max) const
{
    min.Set(1e8f, 1e8f);
    max.Set(-1e8f, -1e8f);
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DEvolue& e = At(i);
        if (e.m_type == 0) {
            Etend(min, max, e.m_point);
            continue;
        }
        if (e.m_type != 1) continue;
        // The box holds the positions stepped along the arc, not its exact extremes, so it can
        // fall slightly short of them. An empty profile leaves it inverted.
        for (NCIterateurArc2D it(e.m_arc, 0.1f); !it.EstFin(); it.Avance()) Etend(min, max, PointSurArc2D(it));
    }
}

void NCProfilEvolue::TranslateY(float d)
{
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) At(i).TranslateY(d);
}

void NCProfilEvolue::Translate(const NCVecteur2D& v)
{
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) At(i).Translate(v);
}

void NCProfilEvolue::Tourne(const NCAngle& angle)
{
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) At(i).Tourne(angle);
}

// A reflection turns the sense of travel round, and reversing the order of the elements turns it
// back. Renverse is called directly because Inverse does nothing for a single element.
void NCProfilEvolue::Miroir()
{
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) At(i).Miroir();
    // The mirror also reverses a single arc, so that its sense is restored.
    Renverse();
}

void NCProfilEvolue::Inverse()
{
    if (GetNombre() <= 1) return;
    Renverse();
}

// Rebuilds the outline from last to first. Each arc is reversed and preceded by a point at its new
// start with the same cutting flag, so the count grows by one per arc: point, arc, point becomes
// point, point, arc, point. A second reversal adds another, so it does not restore the original
// list, and indexes held by a caller do not simply map to n - 1 - i.
void NCProfilEvolue::Renverse()
{
    const UINT n = GetNombre();
    NCProfilEvolue inverse;
    // The test comes before the decrement, so the unsigned index visits n - 1 down to 0 and the
    // loop is skipped for an empty profile.
    for (UINT i = n; i-- > 0;) {
        NCVecteur2DEvolue e = At(i);
        if (e.m_type == 1) {
            e.Inverse();
            inverse.AjoutePoint(e.m_arc.start.x, e.m_arc.start.y, e.coupant);
        }
        inverse.AjouteElement(e);
    }
    inverse.CopieAccroches(*this);
    Copie(inverse);
}

namespace {

// Positions of one element as the discretisation sees them: every non-zero type is an arc.
template <class F>
void PourChaquePosition(const NCVecteur2DEvolue& e, float tolerance, F&& f)
{
    if (e.m_type == 0) {
        f(e.m_point);
        return;
    }
    for (NCIterateurArc2D it(e.m_arc, tolerance); !it.EstFin(); it.Avance()) f(PointSurArc2D(it));
}

} // namespace

// Flattens the outline into one polyline and drops positions that barely move from the one before,
// such as an arc starting on the preceding point. The first and last positions are not compared,
// so a closed outline keeps its repeated end. An empty profile gives an empty list, not null.
NCProfil<NCVecteur2D>* NCProfilEvolue::Discretise(float tolerance) const
{
    auto* poly = new NCProfil<NCVecteur2D>(50);
    // Far from any real position, so that the first one is kept.
    NCVecteur2D precedent(1e8f, 1e8f);
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        PourChaquePosition(At(i), tolerance, [&](const NCVecteur2D& p) {
            if (p.Distance(precedent) > 0.01f) *poly->AjouteElement() = p;
            // Updated even when p is dropped, so the gap is measured from the last position seen
            // and not the last one kept. Positions at 0, 0.008 and 0.016 along a line leave only
            // the first.
            precedent = p;
        });
    }
    return poly;
}

NCProfil<NCVecteur2DCoupant>* NCProfilEvolue::DiscretiseCoupant(float tolerance) const
{
    auto* poly = new NCProfil<NCVecteur2DCoupant>(50);
    NCVecteur2D precedent(1e8f, 1e8f);
    const UINT n = GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NCVecteur2DEvolue& e = At(i);
        const int flag = e.coupant;
        PourChaquePosition(e, tolerance, [&](const NCVecteur2D& p) {
            if (p.Distance(precedent) > 0.01f) {
                NCVecteur2DCoupant* q = poly->AjouteElement();
                q->x = p.x;
                q->y = p.y;
                // Where two elements meet, the position is kept once, with the flag of the earlier
                // element: an arc flagged 1 that starts on a point flagged 0 has a first vertex
                // flagged 0.
                q->coupant = flag;
            }
            precedent = p;
        });
    }
    return poly;
}
