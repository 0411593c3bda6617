/*
 * Stores points and arcs in space as one list, carries a plane profile into space and back, and
 * steps arcs into points. The element's type decides which geometry is read. A frame is applied as
 * given both ways: DepuisProfil lifts the plane z = 0 with it, while VersProfil applies its own
 * and then drops z, so a round trip needs the inverse frame the second time.
 */
#include "geometry/profiles/NCProfilEvolue3D.h"

#include "geometry/profiles/NCProfilEvolue.h"

NCVecteur3DEvolue::NCVecteur3DEvolue(const NCVecteur3D& point, int flagCoupant)
    : m_point(point), m_type(0), coupant(flagCoupant)
{
}

NCVecteur3DEvolue::NCVecteur3DEvolue(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin,
                                     const NCVecteur3D& axe, int sens, int flagCoupant)
{
    SetArc(centre, debut, fin, axe, sens, flagCoupant);
}

void NCVecteur3DEvolue::InitEvolution()
{
    // The arc keeps its old contents; type 0 keeps the methods here from reading them.
    m_point.Set(0.0f, 0.0f, 0.0f);
    m_type = 0;
    coupant = 1;
}

void NCVecteur3DEvolue::SetEvolution(const NCVecteur3D& point, int flagCoupant)
{
    m_point = point;
    m_type = 0;
    coupant = flagCoupant;
}

void NCVecteur3DEvolue::SetArc(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin,
                               const NCVecteur3D& axe, int sens, int flagCoupant)
{
    m_arc.Set(centre, debut, fin, axe, sens);
    m_type = 1;
    coupant = flagCoupant;
}

void NCVecteur3DEvolue::SetArc(const NCGeometrieMesure& arc, int flagCoupant)
{
    m_arc = arc;
    m_type = 1;
    coupant = flagCoupant;
}

void NCVecteur3DEvolue::Transforme(const NCRepere3D& repere)
{
    // Only the geometry chosen by the type moves, so the other one still holds untransformed
    // coordinates afterwards.
    if (m_type == 0)
        m_point = repere.TransformePoint(m_point);
    else if (m_type == 1)
        m_arc.Transforme(repere);
}

NCProfilEvolue3D::NCProfilEvolue3D(const NCProfilEvolue3D& autre) : NCProfil<NCVecteur3DEvolue>(50)
{
    if (&autre != this) Copie(autre);
}

NCProfilEvolue3D& NCProfilEvolue3D::operator=(const NCProfilEvolue3D& autre)
{
    Copie(autre);
    return *this;
}

void NCProfilEvolue3D::Copie(const NCProfilEvolue3D& autre)
{
    // RAZ would empty the source before it is read if a profile were copied onto itself.
    if (&autre == this) return;
    RAZ();
    for (UINT i = 0; i < autre.GetNombre(); ++i) AjouteElement(autre.At(i));
}

void NCProfilEvolue3D::AjouteElement(const NCVecteur3DEvolue& element)
{
    // Copied before the list grows, so that an element taken from this same list is read before
    // the append.
    const NCVecteur3DEvolue copie(element);
    *NCListeTabFixe::AjouteElement() = copie;
}

NCVecteur3DEvolue& NCProfilEvolue3D::AjoutePoint(const NCVecteur3D& point, int flagCoupant)
{
    NCVecteur3DEvolue& e = *NCListeTabFixe::AjouteElement();
    e = NCVecteur3DEvolue(point, flagCoupant);
    return e;
}

void NCProfilEvolue3D::AjouteArc(const NCVecteur3D& centre, const NCVecteur3D& debut, const NCVecteur3D& fin,
                                 const NCVecteur3D& axe, int sens, int flagCoupant)
{
    NCVecteur3DEvolue e;
    e.SetArc(centre, debut, fin, axe, sens, flagCoupant);
    AjouteElement(e);
}

NCVecteur3DEvolue& NCProfilEvolue3D::AjouteArc(const NCGeometrieMesure& arc, int flagCoupant)
{
    NCVecteur3DEvolue& e = *NCListeTabFixe::AjouteElement();
    // Overwrites the whole slot first, since SetArc leaves m_point untouched.
    e = NCVecteur3DEvolue();
    e.SetArc(arc, flagCoupant);
    return e;
}

void NCProfilEvolue3D::Transforme(const NCRepere3D& repere)
{
    for (UINT i = 0; i < GetNombre(); ++i) At(i).Transforme(repere);
}

// Walks the list backwards into a second profile. Each arc gives two elements, a point at the
// reversed arc's start and then the arc itself, so a point followed by an arc comes out as point,
// arc, point: the count grows by one for each arc.
void NCProfilEvolue3D::Inverse()
{
    const UINT n = GetNombre();
    if (n <= 1) return;
    NCProfilEvolue3D inverse;
    for (UINT i = n; i-- > 0;) {
        NCVecteur3DEvolue e = At(i);
        if (e.m_type == 1) {
            e.m_arc.Inverse();
            inverse.AjoutePoint(e.m_arc.GetDebut(), e.coupant);
        }
        inverse.AjouteElement(e);
    }
    Copie(inverse);
}

void NCProfilEvolue3D::DepuisProfil(const NCProfilEvolue& profil, const NCRepere3D& f)
{
    RAZ();
    for (UINT i = 0; i < profil.GetNombre(); ++i) {
        const NCVecteur2DEvolue& e = profil.At(i);
        if (e.m_type == 0) {
            AjoutePoint(f.TransformePoint(NCVecteur3D(e.m_point.x, e.m_point.y, 0.0f)), e.coupant);
            continue;
        }
        if (e.m_type != 1) continue;
        const NCVecteur2DEvolue::Arc& a = e.m_arc;
        // Built flat around +Z so that the plane direction keeps its meaning, then moved as a
        // whole by the frame.
        NCGeometrieMesure arc(NCVecteur3D(a.center.x, a.center.y, 0.0f), NCVecteur3D(a.start.x, a.start.y, 0.0f),
                              NCVecteur3D(a.end.x, a.end.y, 0.0f), NCVecteur3D(0.0f, 0.0f, 1.0f), a.direction);
        arc.Transforme(f);
        AjouteArc(arc, e.coupant);
    }
}

void NCProfilEvolue3D::VersProfil(const NCRepere3D& f, NCProfilEvolue& profil) const
{
    profil.RAZ();
    for (UINT i = 0; i < GetNombre(); ++i) {
        const NCVecteur3DEvolue& e = At(i);
        if (e.m_type == 0) {
            const NCVecteur3D p = f.TransformePoint(e.m_point);
            profil.AjoutePoint(p.x, p.y, e.coupant);
            continue;
        }
        if (e.m_type != 1) continue;
        const NCGeometrieMesure& a = e.m_arc;
        const NCVecteur3D c = f.TransformePoint(a.GetCentre());
        const NCVecteur3D s = f.TransformePoint(a.GetDebut());
        const NCVecteur3D fin = f.TransformePoint(a.GetFin());
        const NCVecteur3D axe = f.TourneVecteur(a.GetAxe());
        int sens = a.GetSens();
        // Seen from +Z, an arc whose axis points down runs the other way: with a turned axis of
        // (0, 0, -1), sens 1 becomes 0 and 0 becomes 1.
        if (axe.z < 0.0f) sens = sens == 0 ? 1 : 0;
        profil.AjouteArc(NCVecteur2D(c.x, c.y), NCVecteur2D(s.x, s.y), NCVecteur2D(fin.x, fin.y), sens, e.coupant);
    }
}

NCProfil<NCVecteur3D>* NCProfilEvolue3D::Discretise(float tolerance) const
{
    auto* poly = new NCProfil<NCVecteur3D>(50);
    // Far from any usual point, so the first one passes the distance test. Later points within
    // 0.01 of the one before are dropped, such as an arc's start lying on the previous element's
    // end.
    NCVecteur3D precedent(1e8f, 1e8f, 1e8f);
    auto offre = [&](const NCVecteur3D& p) {
        if (Distance(p, precedent) > 0.01f) *poly->AjouteElement() = p;
        precedent = p;
    };
    for (UINT i = 0; i < GetNombre(); ++i) {
        const NCVecteur3DEvolue& e = At(i);
        if (e.m_type == 0) {
            offre(e.m_point);
            continue;
        }
        for (NCIterateurArc3D it(e.m_arc, tolerance); !it.EstFin(); it.Avance()) offre(PointSurArc3D(it));
    }
    return poly;
}

// Arcs are stepped in space and each step is then projected, so the tolerance applies to the arc
// and not to its projection. Each point takes the flag of its arc, and coincident points are kept.
NCProfilEvolue3D NCProfilEvolue3D::DiscretiseSurPlan(const NCPln& plan, float tolerance) const
{
    NCProfilEvolue3D resultat;
    for (UINT i = 0; i < GetNombre(); ++i) {
        const NCVecteur3DEvolue& e = At(i);
        if (e.m_type == 0) {
            resultat.AjoutePoint(plan.Projete(e.m_point), e.coupant);
            continue;
        }
        if (e.m_type != 1) continue;
        for (NCIterateurArc3D it(e.m_arc, tolerance); !it.EstFin(); it.Avance())
            resultat.AjoutePoint(plan.Projete(PointSurArc3D(it)), e.coupant);
    }
    return resultat;
}
