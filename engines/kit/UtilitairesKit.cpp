/*
 * Serves the kit with two walks over a solid's boundary, one stopping at the first concave edge
 * and one gathering vertices, and with conversions of directions, placements, cut numbers and
 * angles to the form the kit takes. Directions go through ConvertitDirection, which snaps
 * near-axis values so that float noise does not tilt a cut or a placed solid. Both walks leave
 * their loops by break, never by return, so that the access opened by LiBRepBegin is closed by
 * LiBRepEnd.
 */
#include "engines/kit/UtilitairesKit.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/geometry/NCAngle.h"
#include "engines/kit/MWFuncsLib.h"
#include "machine/records/Indice.h"

namespace {

// Used both to snap a component to +1 or -1 and to clear one close to 0.
constexpr double TOLERANCE = 1e-5;

} // namespace

int VerifieConcavites(LtPrimitive solide)
{
    // Answers 1 when no concave edge is found and 0 as soon as one is, after printing its two
    // ends.
    LiKit& kit = GetMWFuncsLib().Kit();
    std::printf("Checking for concavities. \n");
    LtBRep acces = kit.LiBRepBegin(kit.LiPrimitiveReferenceCreate(solide));
    bool concave = false;
    for (LtTopo corps = kit.LiBRepFirstBody(acces); corps && !concave; corps = kit.LiBRepNextBody(acces, corps))
        for (LtTopo face = kit.LiBRepFirstFace(acces, corps); face && !concave; face = kit.LiBRepNextFace(acces, face))
            for (LtTopo boucle = kit.LiBRepFirstLoop(acces, face); boucle && !concave;
                 boucle = kit.LiBRepNextLoop(acces, boucle)) {
                const LtTopo premiere = kit.LiBRepFirstEdgeUse(acces, boucle);
                LtTopo u = premiere;
                // Around the loop until its first use comes back: the kit's uses of a loop
                // are compared by their edge and vertices.
                LtPoint p0;
                LtTopo d0 = nullptr, f0 = nullptr;
                kit.LiBRepEdgeUseVertices(acces, premiere, d0, f0);
                if (d0) kit.LiBRepVertexPosition(acces, d0, p0);
                // The count bounds the walk at 1048576 uses, should the loop never come back to
                // its start.
                for (int garde = 0; u && !concave && garde < 1 << 20; ++garde) {
                    // An edge is concave when the third word reads 0. The words start at 1 so that
                    // one left unwritten does not count as a concavity.
                    uint32_t mots[4] = {1, 1, 1, 1};
                    LtTopo arete = kit.LiBRepEdgeOfUse(acces, u);
                    if (kit.LiBRepEdgeGetAttribute(acces, arete, LI_SHADER_CLASS_REFLECTANCE, mots) == LI_OK &&
                        mots[2] == 0) {
                        LtTopo debut = nullptr, fin = nullptr;
                        kit.LiBRepEdgeUseVertices(acces, u, debut, fin);
                        LtPoint a, b;
                        kit.LiBRepVertexPosition(acces, debut, a);
                        kit.LiBRepVertexPosition(acces, fin, b);
                        std::printf("Concavity found. \nFrom Vertex: [%f, %f, %f]\n", a.x, a.y, a.z);
                        std::printf("To Vertex: [%f, %f, %f]\n", b.x, b.y, b.z);
                        concave = true;
                        break;
                    }
                    u = kit.LiBRepNextEdgeUse(acces, u);
                    LtTopo d = nullptr, f = nullptr;
                    kit.LiBRepEdgeUseVertices(acces, u, d, f);
                    LtPoint p;
                    if (!d || kit.LiBRepVertexPosition(acces, d, p) != LI_OK) break;
                    // Exact equality is enough, as the same vertex's position is read twice.
                    if (p.x == p0.x && p.y == p0.y && p.z == p0.z) break;
                }
            }
    kit.LiBRepEnd(acces);
    return concave ? 0 : 1;
}

int GetSommetsSolide(LtPrimitive solide, NCVecteur3D* sommets, int& nombre)
{
    // The caller's array must hold 30 points. Further vertices are dropped without notice: a solid
    // with 34 gives nombre = 30 and the answer 1. A failed read ends the list but keeps the points
    // already stored.
    LiKit& kit = GetMWFuncsLib().Kit();
    nombre = 0;
    LtBRep acces = kit.LiBRepBegin(kit.LiPrimitiveReferenceCreate(solide));
    std::vector<LtTopo> liste;
    kit.LiBRepVertices(acces, liste);
    for (LtTopo s : liste) {
        if (nombre >= 30) break;
        LtPoint p;
        if (kit.LiBRepVertexPosition(acces, s, p) != LI_OK) break;
        sommets[nombre++].Set(p.x, p.y, p.z);
    }
    kit.LiBRepEnd(acces);
    return nombre > 0 ? 1 : 0;
}

void ConvertitDirection(const NCVecteur3D& d, double out[3])
{
    // Expects a direction close to unit length: (1, 1, 0) would come out as (1, 0, 0), since its
    // first component alone matches an axis.
    const double v[3] = {d.x, d.y, d.z};
    // A component within 1e-5 of +1 or -1 makes the vector that unit axis, X first.
    for (int a = 0; a < 3; ++a)
        for (double s : {1.0, -1.0})
            if (std::fabs(v[a] - s) <= TOLERANCE) {
                out[0] = out[1] = out[2] = 0.0;
                out[a] = s;
                return;
            }
    // Small components are cleared before the norm is taken, so the result is unit again: (0.6,
    // 0.000002, 0.8) gives (0.6, 0, 0.8). A null vector stays null.
    for (int i = 0; i < 3; ++i) out[i] = std::fabs(v[i]) <= TOLERANCE ? 0.0 : v[i];
    const double n = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2]);
    if (n > 0)
        for (int i = 0; i < 3; ++i) out[i] /= n;
}

LtPoint ConvertitDirection(const NCVecteur3D& d)
{
    double v[3];
    ConvertitDirection(d, v);
    return LtPoint{v[0], v[1], v[2]};
}

void SetRepereSolide(LtPrimitive* solide, const NCRepere3D& repere)
{
    if (!solide) return;
    LiKit& kit = GetMWFuncsLib().Kit();
    kit.LiViSolidReset(*solide);
    const NCVecteur3D o = repere.GetOrigine();
    kit.LiViSolidSetPosition(*solide, LtPoint{o.x, o.y, o.z});
    double z[3], x[3], y[3], xp[3];
    // The two axes are snapped separately and may no longer be square to each other. z is kept as
    // it is and x gives way: with z = (0, 0, 1) and x = (0.8, 0, 0.6), y is (0, 0.8, 0) and x'
    // becomes (1, 0, 0).
    ConvertitDirection(repere.GetAxeZ(), z);
    ConvertitDirection(repere.GetAxeX(), x);
    // x' = (z x x) x z, normalised.
    y[0] = z[1] * x[2] - z[2] * x[1];
    y[1] = z[2] * x[0] - z[0] * x[2];
    y[2] = z[0] * x[1] - z[1] * x[0];
    xp[0] = y[1] * z[2] - y[2] * z[1];
    xp[1] = y[2] * z[0] - y[0] * z[2];
    xp[2] = y[0] * z[1] - y[1] * z[0];
    const double n = std::sqrt(xp[0] * xp[0] + xp[1] * xp[1] + xp[2] * xp[2]);
    if (n > 0)
        for (double& c : xp) c /= n;
    kit.LiViSolidSetOrientation(*solide, LtPoint{xp[0], xp[1], xp[2]}, LtPoint{z[0], z[1], z[2]});
}

void SetNumeroCoupe(const NCConsult::Indice& indice)
{
    // The kit is never given 0: an index numbered 0 is sent as 1 and so shares its cut number with
    // index 1.
    const uint32_t n = uint32_t(indice.GetNumero());
    GetMWFuncsLib().Kit().LiCutNumberSet(n == 0 ? 1 : n);
}

double AngleOrienteDegres(const NCVecteur3D& u, const NCVecteur3D& v, const NCVecteur3D& reference)
{
    NCAngle a;
    a.AngleOriente(u, v, reference);
    // Radians to degrees: an angle of 1.5708 gives about 90. The reference axis sets the sense of
    // the turn, so callers pass the axis they will rotate about.
    return double(a.GetRadians()) * 57.295776;
}
