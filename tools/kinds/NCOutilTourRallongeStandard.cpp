/*
 * Models a bar-shaped tool extension from a handful of lengths and two flags, and turns them into
 * a collision body and a fixing point. Every setter goes through Replace, so a change also updates
 * the assembly the extension sits in. AjouteGeometrie builds the body standing along y from 0 to
 * long1, as an 11-faced block or through AjouteSectionRonde, then turns it into tool space.
 * GetPointFixation computes where the fixing point ends up after those turns, so its formula and
 * the transforms at the end of AjouteGeometrie must be changed together.
 */
#include "tools/kinds/NCOutilTourRallongeStandard.h"

#include "core/files/NCFileListe.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "geometry/profiles/NCIterateurArc2D.h"
#include "geometry/profiles/NCVecteur2DEvolue.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/ValeursFinies.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/library/NCOutilLibElement.h"

NCOutilTourRallongeStandard::NCOutilTourRallongeStandard(bool sens, bool devant) : m_bSens(sens), m_bDevant(devant)
{
    m_nType = 37;
}

int NCOutilTourRallongeStandard::Echange(NCFileListe* fichier)
{
    NCOutilStatic::Echange(fichier);
    EchangeReelFini(*fichier, "diam1", m_fDiam1);
    EchangeReelFini(*fichier, "diam2", m_fDiam2);
    EchangeReelFini(*fichier, "long1", m_fLong1);
    EchangeReelFini(*fichier, "long2", m_fLong2);
    EchangeReelFini(*fichier, "biseau", m_fBiseau);
    fichier->EchangeBooleen("rond", m_bRond);
    fichier->EchangeBooleen("sens", m_bSens);
    fichier->EchangeBooleen("position plaquette devant", m_bDevant);
    EchangeReelFini(*fichier, "dpx", m_fDpx);
    EchangeReelFini(*fichier, "dpy", m_fDpy);
    // The side has just been read, so the type code is derived from it again: 37 with "sens", 36
    // without. Writing leaves the code alone.
    if (fichier->IsLecture()) m_nType = m_bSens ? 37 : 36;
    return 4;
}

// Restores the dimensions, section and insert position but leaves m_bSens untouched, so a reset
// keeps the side the extension was created with.
void NCOutilTourRallongeStandard::InitDefaut()
{
    m_fDiam1 = 20.0f;
    m_fDiam2 = 20.0f;
    m_fLong1 = 120.0f;
    m_fLong2 = 100.0f;
    m_fBiseau = 10.0f;
    m_bRond = false;
    m_bDevant = true;
    m_fDpx = 0.0f;
    m_fDpy = 0.0f;
}

bool NCOutilTourRallongeStandard::IsEgal(const NCOutil* autre) const
{
    // The cast gives null for a null pointer or another kind of tool, and the && chain then
    // answers false before any field is read. The reals are compared exactly, without a tolerance.
    const auto* o = dynamic_cast<const NCOutilTourRallongeStandard*>(autre);
    return o && NCOutilStatic::IsEgal(autre) && m_fDiam1 == o->m_fDiam1 && m_fDiam2 == o->m_fDiam2 &&
           m_fLong1 == o->m_fLong1 && m_fLong2 == o->m_fLong2 && m_fBiseau == o->m_fBiseau && m_bRond == o->m_bRond &&
           m_bSens == o->m_bSens && m_bDevant == o->m_bDevant && m_fDpx == o->m_fDpx && m_fDpy == o->m_fDpy;
}

void NCOutilTourRallongeStandard::Copie(const NCOutil* autre)
{
    // The base part is copied even when the source is another kind of tool; the fields below need
    // the cast to succeed.
    NCOutilStatic::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourRallongeStandard*>(autre);
    if (!o) return;
    m_fDiam1 = o->m_fDiam1;
    m_fDiam2 = o->m_fDiam2;
    m_fLong1 = o->m_fLong1;
    m_fLong2 = o->m_fLong2;
    m_fBiseau = o->m_fBiseau;
    m_bRond = o->m_bRond;
    m_bSens = o->m_bSens;
    m_bDevant = o->m_bDevant;
    m_fDpx = o->m_fDpx;
    m_fDpy = o->m_fDpy;
}

NCVecteur3D NCOutilTourRallongeStandard::GetPointFixation() const
{
    // With diam1 = 20, dpx = 4 and "sens", x is 4 - 10 = -6; without it the sign flips to 6. The
    // length lies along z here because the finished body has been turned from y to z, so long1 =
    // 120 and dpy = 20 give z = 100.
    const float x = m_bSens ? m_fDpx - m_fDiam1 / 2.0f : m_fDiam1 / 2.0f - m_fDpx;
    return NCVecteur3D(x, 0.0f, m_fLong1 - m_fDpy);
}

// Passes its argument through, so setters can return it directly. The assembly is updated only for
// a real change, and only when the extension belongs to one.
bool NCOutilTourRallongeStandard::Replace(bool change)
{
    if (change && m_pElement) m_pElement->MiseAJourOutil();
    return change;
}

bool NCOutilTourRallongeStandard::ChangeDrapeau(bool& membre, bool valeur)
{
    // Setting the same value again stops here, so it neither marks the extension modified nor
    // updates the assembly.
    if (membre == valeur) return false;
    membre = valeur;
    m_bModifie = true;
    return Replace(true);
}

bool NCOutilTourRallongeStandard::SetPositionDevant(bool devant) { return ChangeDrapeau(m_bDevant, devant); }

bool NCOutilTourRallongeStandard::SetRond(bool rond) { return ChangeDrapeau(m_bRond, rond); }

bool NCOutilTourRallongeStandard::SetLong1(float valeur) { return Replace(SetReel(m_fLong1, valeur)); }

bool NCOutilTourRallongeStandard::SetLong2(float valeur) { return Replace(SetReel(m_fLong2, valeur)); }

bool NCOutilTourRallongeStandard::SetDpx(float valeur) { return Replace(SetReel(m_fDpx, valeur)); }

bool NCOutilTourRallongeStandard::SetDpy(float valeur) { return Replace(SetReel(m_fDpy, valeur)); }

bool NCOutilTourRallongeStandard::SetBiseau(float valeur) { return Replace(SetReel(m_fBiseau, valeur)); }

bool NCOutilTourRallongeStandard::SetDiam1(float valeur) { return Replace(SetReel(m_fDiam1, valeur)); }

bool NCOutilTourRallongeStandard::SetDiam2(float valeur) { return Replace(SetReel(m_fDiam2, valeur)); }

void NCOutilTourRallongeStandard::AjouteGeometrie(NCObjetCol* objet)
{
    if (!objet) return;
    // The object is emptied first, so calling this again replaces the old body instead of adding
    // to it.
    objet->Vider();
    objet->CreerListeConstruct();
    NCCollisionConstruct* construction = objet->AjouterCollisionConstruct();
    const float d1 = m_fDiam1, l1 = m_fLong1, l2 = m_fLong2, b = m_fBiseau;
    // The bevel drops by b across the width, low side chosen by "sens".
    const float bPlus = m_bSens ? 0.0f : b;
    // With long1 = 120, biseau = 10 and "sens", the top is at 120 on the +x side and 110 on the -x
    // side; without "sens" the two swap.
    const float bMoins = m_bSens ? b : 0.0f;
    if (m_bRond)
        AjouteSectionRonde(*construction);
    else {
        // A negative a mirrors the whole block in z, which puts the upper half on the other side.
        // The flat of that half stands 0.1 off the middle plane, on the same side as a.
        const float a = m_bDevant ? m_fDiam2 : -m_fDiam2;
        const float f = a >= 0.0f ? 0.1f : -0.1f;
        // Points 0 to 4 and 11 to 13 are the corners of the full block between y = 0 and long2.
        // Points 5 to 10 belong to the half above it: 5 and 6 at the foot of its flat, 7 to 10
        // around the bevelled top.
        const NCVecteur3D v[14] = {NCVecteur3D(-d1 / 2, l2, a / 2),
                                   NCVecteur3D(-d1 / 2, l2, -a / 2),
                                   NCVecteur3D(-d1 / 2, 0, -a / 2),
                                   NCVecteur3D(d1 / 2, 0, -a / 2),
                                   NCVecteur3D(d1 / 2, l2, -a / 2),
                                   NCVecteur3D(d1 / 2, l2, f),
                                   NCVecteur3D(-d1 / 2, l2, f),
                                   NCVecteur3D(d1 / 2, l1 - bPlus, f),
                                   NCVecteur3D(-d1 / 2, l1 - bMoins, f),
                                   NCVecteur3D(d1 / 2, l1 - bPlus, a / 2),
                                   NCVecteur3D(-d1 / 2, l1 - bMoins, a / 2),
                                   NCVecteur3D(-d1 / 2, 0, a / 2),
                                   NCVecteur3D(d1 / 2, 0, a / 2),
                                   NCVecteur3D(d1 / 2, l2, a / 2)};
        // The z normals follow the mirroring, so that entry 4 points to the insert side and entry
        // 5 away from it in both positions.
        const float t = m_bDevant ? 1.0f : -1.0f;
        const NCVecteur3D n[6] = {NCVecteur3D(1, 0, 0),  NCVecteur3D(-1, 0, 0), NCVecteur3D(0, 1, 0),
                                  NCVecteur3D(0, -1, 0), NCVecteur3D(0, 0, t),  NCVecteur3D(0, 0, -t)};
        // Each row holds four indices into v, counter-clockwise seen from outside, then an index
        // into n. Rows 0 to 4 are the lower block, row 5 the step left open at long2, and the
        // others the upper half.
        const int faces[11][5] = {{1, 4, 3, 2, 5},   {13, 12, 3, 4, 0}, {13, 0, 11, 12, 4}, {0, 1, 2, 11, 1},
                                  {11, 2, 3, 12, 3}, {5, 4, 1, 6, 2},   {13, 5, 7, 9, 0},   {7, 5, 6, 8, 5},
                                  {8, 6, 0, 10, 1},  {9, 10, 0, 13, 4}, {9, 7, 8, 10, 2}};
        for (const auto& face : faces) {
            NCVecteur3D points[4];
            // Mirroring in z turns the winding inside out, so the corners are taken in reverse
            // order when the insert is not in front.
            for (int k = 0; k < 4; ++k) points[k] = v[face[m_bDevant ? k : 3 - k]];
            construction->AjouteFacette(4, points, n[face[4]]);
        }
    }
    objet->FinirConstruction();
    // Centred on the fixing point's x, which mirrors dpx with the side.
    const float x = m_bSens ? m_fDpx - d1 / 2.0f : d1 / 2.0f - m_fDpx;
    // A half turn about the fixing point flips the bar end for end while that point stays put; the
    // quarter turn below then lays the length along z. The box is computed last, on the body in
    // its final place.
    objet->Transformer(RotationAxe(0, NCAngle::Pi, NCVecteur3D(x, l1 - m_fDpy, 0.0f)));
    objet->Transformer(RotationAxe(0, NCAngle::Pi / 2.0f));
    objet->CalculerBoite();
}

// Walks a half circle of diameter diam1 in small steps and builds a strip of facets for each step,
// on the insert half and on its mirror. Diam2 plays no part in this section.
void NCOutilTourRallongeStandard::AjouteSectionRonde(NCCollisionConstruct& construction) const
{
    const float d1 = m_fDiam1, l1 = m_fLong1, l2 = m_fLong2, b = m_fBiseau;
    const float f = m_bDevant ? 0.1f : -0.1f;
    const float s = m_bSens ? 1.0f : -1.0f;
    // Height of the bevel plane at x.
    auto biseau = [&](float x) { return l1 - b / 2.0f + s * b * x / d1; };
    NCVecteur2DEvolue demiCercle;
    // The last argument picks the direction of the arc, and so whether the half circle bulges
    // towards +z or -z; it must agree with the signs of f and of dansMoitie.
    demiCercle.SetArc(NCVecteur2D(0, 0), NCVecteur2D(d1 / 2, 0), NCVecteur2D(-d1 / 2, 0), m_bDevant ? 0 : 1);
    NCIterateurArc2D arc(demiCercle.GetArc(), 0.1f);
    NCVecteur2D p = PointSurArc2D(arc);
    // Each facet is turned to face away from a point inside its part of the body: the full rod
    // below long2, the insert half above it.
    const NCVecteur3D dansTige(0, l2 / 2.0f, 0);
    // Halfway between long2 and the lowest point of the bevel: with 100, 120 and a bevel of 10, y
    // = 105. A quarter of the diameter in z keeps it clear of the flat at 0.1.
    const NCVecteur3D dansMoitie(0, (l2 + l1 - b) / 2.0f, m_bDevant ? d1 / 4.0f : -d1 / 4.0f);
    // Callers may list the corners in either direction around the outline, since the winding is
    // settled here. This works because each part is convex, so one inner point lies behind all of
    // its faces.
    auto facette = [&](std::initializer_list<NCVecteur3D> sommets, bool haut = false) {
        std::vector<NCVecteur3D> points(sommets);
        // Newell's normal of the polygon.
        NCVecteur3D normale(0, 0, 0);
        for (size_t i = 0; i < points.size(); ++i) {
            const NCVecteur3D& a = points[i];
            const NCVecteur3D& c = points[(i + 1) % points.size()];
            normale += NCVecteur3D((a.y - c.y) * (a.z + c.z), (a.z - c.z) * (a.x + c.x), (a.x - c.x) * (a.y + c.y));
        }
        normale.Normalise();
        NCVecteur3D centre(0, 0, 0);
        for (const NCVecteur3D& q : points) centre += q;
        centre = centre * (1.0f / float(points.size()));
        if ((centre - (haut ? dansMoitie : dansTige)).ProduitScalaire(normale) < 0.0f) {
            // Corners and normal are flipped together; changing only one would leave the winding
            // at odds with the normal.
            std::reverse(points.begin(), points.end());
            normale = -normale;
        }
        construction.AjouteFacette(int(points.size()), points.data(), normale);
    };
    const NCVecteur3D centreBas(0, 0, 0), centreHaut(0, l1 - b / 2.0f, f);
    while (arc.Avance()) {
        const NCVecteur2D q = PointSurArc2D(arc);
        // Points of the insert half (z as the arc) and their mirror in z.
        const NCVecteur3D p0(p.x, 0, p.y), q0(q.x, 0, q.y), pm0(p.x, 0, -p.y), qm0(q.x, 0, -q.y);
        const NCVecteur3D p2(p.x, l2, p.y), q2(q.x, l2, q.y), pm2(p.x, l2, -p.y), qm2(q.x, l2, -q.y);
        const NCVecteur3D pb(p.x, biseau(p.x), p.y), qb(q.x, biseau(q.x), q.y);
        facette({centreBas, q0, p0});
        facette({centreBas, pm0, qm0});
        facette({p0, q0, q2, p2});
        facette({pm0, pm2, qm2, qm0});
        // Only the mirror half is closed at long2, because the insert half carries on up to the
        // bevel.
        facette({NCVecteur3D(0, l2, 0), pm2, qm2});
        facette({p2, q2, qb, pb}, true);
        facette({centreHaut, pb, qb}, true);
        // The end of this step starts the next one, so neighbouring strips share their edge
        // exactly.
        p = q;
    }
    // The flat of the upper half is a single facet across the whole diameter, so it is added once,
    // after the walk.
    facette({NCVecteur3D(d1 / 2, l2, f), NCVecteur3D(-d1 / 2, l2, f), NCVecteur3D(-d1 / 2, biseau(-d1 / 2), f),
             NCVecteur3D(d1 / 2, biseau(d1 / 2), f)},
            true);
}
