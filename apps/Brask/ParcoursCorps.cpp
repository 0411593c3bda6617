/*
 * Converts each face in a chain of nested node walks, BODY to REGION to SHELL to FACE, where
 * ConvertFace runs the steps: support surface, orientation, loops, fixing, writing. The support
 * surface is built recursively, since offsets and blends hold further surfaces, and a kind of 0
 * means failure at every level. Nodes stay owned by the reader and are passed by pointer, while
 * the records built here are owned through EntRef. Lengths are turned from metres into millimetres
 * as they are read, but directions, angles and knots keep their values.
 */
#include "apps/Brask/ParcoursCorps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace {

constexpr double kDeuxPi = 6.283185307179586;
// Offset surfaces and blend supports nest this deep at most.
constexpr int kProfondeurMax = 8;

const char* Nom(const Noeud* n) { return n && n->type ? n->type->nom.c_str() : "?"; }

// Empty for a node without a type, which then matches no surface name and is treated as
// unsupported.
std::string Type(const Noeud& n) { return n.type ? n.type->nom : ""; }

} // namespace

// The callback runs on a node before its link is followed, so nodes ahead of a repeat are already
// processed. A chain 5, 7, 5 handles 5 and 7, then prints the error and stops. A null first node
// does nothing.
template <class F>
void ParcoursCorps::Chaine(Noeud* premier, const char* suivant, F pourChacun)
{
    std::unordered_set<int> vus;
    for (Noeud* n = premier; n; n = m_lecteur.NodeFollow(*n, suivant)) {
        if (!vus.insert(n->indice).second) {
            std::printf("ERROR : node %d met twice in its chain !!!\n", n->indice);
            return;
        }
        pourChacun(*n);
    }
}

void ParcoursCorps::WalkBody(Noeud& corps)
{
    TraceBrask(m_run, "process BODY %d\n", corps.indice);
    Chaine(m_lecteur.NodeFollow(corps, "region"), "next", [&](Noeud& r) { WalkRegion(r); });
}

void ParcoursCorps::WalkRegion(Noeud& region)
{
    TraceBrask(m_run, "process REGION %d\n", region.indice);
    Chaine(m_lecteur.NodeFollow(region, "shell"), "next", [&](Noeud& s) { WalkShell(s); });
}

// Each face gets a fresh record and the result of ConvertFace is dropped, so one failed face does
// not stop the rest of the shell.
void ParcoursCorps::WalkShell(Noeud& coque)
{
    TraceBrask(m_run, "process SHELL %d\n", coque.indice);
    Chaine(m_lecteur.NodeFollow(coque, "face"), "next", [&](Noeud& f) {
        EntSurfTrimmee face;
        ConvertFace(f, face);
    });
}

// The loop is appended before its half-edges are looked up, so on failure the face record is left
// incomplete; ConvertFace then returns without writing it.
bool ParcoursCorps::ConvertLoop(Noeud& boucle, EntSurfTrimmee& face)
{
    TraceBrask(m_run, "process LOOP %d\n", boucle.indice);
    AppendLoop(face);
    Noeud* demiArete = m_lecteur.NodeFollow(boucle, "halfedge");
    return demiArete && m_courbes.ConvertHalfEdges(*demiArete, face);
}

bool ParcoursCorps::ConvertFace(Noeud& noeud, EntSurfTrimmee& face)
{
    TraceBrask(m_run, "process FACE %d", noeud.indice);
    Noeud* surface = m_lecteur.NodeFollow(noeud, "surface");
    if (!surface) {
        TraceBrask(m_run, " of type ?\n");
        return false;
    }
    TraceBrask(m_run, " of type %s\n", Nom(surface));
    int couche = 0;
    std::string nomType;
    face.surface.code = ConvertSupportSurface(*surface, face.surface, couche, nomType, &noeud);
    if (face.surface.code == 0) return false;
    // The getter leaves its output unchanged on failure, so a face without a readable sense counts
    // as '+'.
    char sens = '+';
    LecteurTransmis::NodeGetChar(noeud, "sense", sens);
    // Turning the surface over can change its parameters, so this must come before FixFace, which
    // places the loops in them.
    OrienteSurface(face.surface, sens == '-');
    bool reussi = true;
    // The chain cannot be broken off from the callback; after a first failure the short circuit
    // only skips the conversion of the remaining loops. A face with no loop passes on to FixFace.
    Chaine(m_lecteur.NodeFollow(noeud, "loop"), "next", [&](Noeud& b) { reussi = reussi && ConvertLoop(b, face); });
    if (!reussi) return false;
    if (!FixFace(face, nomType.c_str(), m_contexte)) return false;
    m_ecrivain.PutTrimmedSurface(couche, noeud.indice, face);
    return true;
}

int ParcoursCorps::ConvertSupportSurface(Noeud& s, EntRef& sortie, int& couche, std::string& nomType, Noeud* face,
                                         int profondeur)
{
    // Stops surfaces that refer to themselves, directly or through a blend's supports, from
    // recursing without end. Depths 0 to 8 are accepted.
    if (profondeur > kProfondeurMax) {
        std::printf("ERROR : surface %d nested too deep !!!\n", s.indice);
        return 0;
    }
    const std::string type = Type(s);
    nomType = type;
    // Common failure exit: releases whatever the output held, so the caller never gets a kind of 0
    // with a half-built record.
    auto non = [&]() {
        TraceBrask(m_run, "  *** unsupported ***\n");
        sortie.Libere();
        return 0;
    };
    if (type == "OFFSET_SURF") {
        double distance = 0.0;
        Noeud* base = m_lecteur.NodeFollow(s, "surface");
        if (!LecteurTransmis::NodeGetReal(s, "offset", distance) || !base) return non();
        TraceBrask(m_run, "   offset from type %s\n", Nom(base));
        auto o = std::make_unique<EntSurfOffset>();
        o->distance = 1000.0 * distance;
        // The recursive call overwrites couche and nomType, so an offset reports the layer and
        // type name of its base. The face is passed on because a blend used as base needs its
        // vertices to bound a straight spine.
        o->base.code = ConvertSupportSurface(*base, o->base, couche, nomType, face, profondeur + 1);
        if (o->base.code == 0) return non();
        sortie = EntRef(kGenreOffset, std::move(o));
        return kGenreOffset;
    }
    if (type == "PLANE") {
        auto p = std::make_unique<EntPlan>();
        double n[3];
        if (!LecteurTransmis::NodeGetPoint(s, "pvec", p->o) || !LecteurTransmis::NodeGetVector(s, "normal", n) ||
            !LecteurTransmis::NodeGetVector(s, "x_axis", p->u))
            return non();
        // With normal (0,0,1) and u (1,0,0), v becomes (0,1,0), so u x v gives the normal back.
        Vectoriel(n, p->u, p->v);
        couche = 0;
        sortie = EntRef(kGenrePlan, std::move(p));
        return kGenrePlan;
    }
    if (type == "CYLINDER" || type == "CONE" || type == "SPHERE" || type == "TORUS") {
        auto r = std::make_unique<EntSurfRevolution>();
        double A[3], X[3], rayon = 0.0;
        const bool centre = type == "SPHERE" || type == "TORUS";
        if (!LecteurTransmis::NodeGetPoint(s, centre ? "centre" : "pvec", r->o) ||
            !LecteurTransmis::NodeGetVector(s, "axis", A) || !LecteurTransmis::NodeGetVector(s, "x_axis", X))
            return non();
        if (type == "TORUS") {
            double R = 0.0;
            if (!LecteurTransmis::NodeGetReal(s, "major_radius", R) ||
                !LecteurTransmis::NodeGetReal(s, "minor_radius", rayon))
                return non();
            // The generatrix is the full tube circle in the plane of X and the axis. Radii of 0.05
            // and 0.01 m put its centre 50 mm from the torus centre, with its starting point 60 mm
            // out.
            auto g = std::make_unique<EntConique>();
            for (int k = 0; k < 3; ++k) {
                g->c[k] = r->o[k] + 1000.0 * R * X[k];
                g->u[k] = 1000.0 * rayon * X[k];
                g->v[k] = 1000.0 * rayon * A[k];
            }
            g->a1 = kDeuxPi;
            r->generatrice = EntRef(kEntConique, std::move(g));
            couche = 4;
        } else {
            if (!LecteurTransmis::NodeGetReal(s, "radius", rayon)) return non();
            rayon *= 1000.0;
            if (type == "CYLINDER" && (Normalise(A) != 0 || Normalise(X) != 0)) return non();
            if (type == "SPHERE") {
                // A half circle from the pole at -A through X to the pole at +A; a whole circle
                // turned by a full revolution would cover the sphere twice.
                auto g = std::make_unique<EntConique>();
                for (int k = 0; k < 3; ++k) {
                    g->c[k] = r->o[k];
                    g->u[k] = -rayon * A[k];
                    g->v[k] = rayon * X[k];
                }
                g->a1 = M_PI;
                r->generatrice = EntRef(kEntConique, std::move(g));
                couche = 3;
            } else {
                // The defaults make a cylinder's generatrix parallel to the axis. The segment is
                // one millimetre long: for a cone with a sine of 0.5 and a cosine of 0.866, it
                // goes 0.866 along the axis and 0.5 outward.
                double sinus = 0.0, cosinus = 1.0;
                if (type == "CONE" && (!LecteurTransmis::NodeGetReal(s, "sin_half_angle", sinus) ||
                                       !LecteurTransmis::NodeGetReal(s, "cos_half_angle", cosinus)))
                    return non();
                auto g = std::make_unique<EntLigne>();
                for (int k = 0; k < 3; ++k) {
                    g->a[k] = r->o[k] + rayon * X[k];
                    g->b[k] = g->a[k] + cosinus * A[k] + sinus * X[k];
                }
                r->generatrice = EntRef(kEntLigne, std::move(g));
                couche = type == "CONE" ? 2 : 1;
            }
        }
        std::memcpy(r->x, X, sizeof X);
        Vectoriel(A, X, r->y);
        r->angle0 = 0.0;
        r->angle1 = kDeuxPi;
        sortie = EntRef(kGenreRevolution, std::move(r));
        return kGenreRevolution;
    }
    if (type == "BLENDED_EDGE") {
        couche = 5;
        return Boule(s, sortie, face, profondeur) ? kGenreBoule : non();
    }
    if (type == "B_SURFACE") {
        couche = 6;
        return BSurface(s, sortie) ? kGenreBSurface : non();
    }
    return non();
}

void ParcoursCorps::OrienteSurface(EntRef& surface, bool inverse)
{
    switch (surface.code) {
    case kGenrePlan:
        if (inverse)
            for (double& v : surface.As<EntPlan>()->v) v = -v;
        return;
    // Reversing y reverses the turning direction and so the normal. With axis z and X along x, y
    // arrives as (0,1,0): sense '+' makes it (0,-1,0), while '-' keeps it.
    case kGenreRevolution:
        // Turned by increasing angles about X x Y, the generatrix's normal points at the axis.
        if (!inverse)
            for (double& y : surface.As<EntSurfRevolution>()->y) y = -y;
        return;
    // Runs u backwards, so that the point once at u is now at -u. Poles are reversed within each
    // row of constant v, and knots are reversed and negated to stay ascending: 0, 0, 1, 3, 3
    // becomes -3, -3, -1, 0, 0.
    case kGenreBSurface: {
        if (!inverse) return;
        EntNurbsSurface& s = *surface.As<EntNurbsSurface>();
        std::vector<double> poles(s.poles.size());
        for (int j = 0; j < s.nv; ++j)
            for (int i = 0; i < s.nu; ++i)
                std::memcpy(&poles[size_t(4 * (j * s.nu + i))], &s.poles[size_t(4 * (j * s.nu + s.nu - 1 - i))],
                            4 * sizeof(double));
        s.poles = std::move(poles);
        std::reverse(s.noeudsU.begin(), s.noeudsU.end());
        for (double& k : s.noeudsU) k = -k;
        const double u0 = s.u0;
        s.u0 = -s.u1;
        s.u1 = -u0;
        return;
    }
    case kGenreBoule: {
        EntBouleRoulante& b = *surface.As<EntBouleRoulante>();
        const EntPolyligne* epine = b.epine.As<EntPolyligne>();
        const EntPolyligne* c1 = b.contact1.As<EntPolyligne>();
        const EntPolyligne* c2 = b.contact2.As<EntPolyligne>();
        if (!epine || !c1 || !c2 || epine->NbPoints() < 2 || c1->NbPoints() < 1 || c2->NbPoints() < 1) return;
        double T[3], e1[3], e2[3], n[3], ep[3], tn[3];
        // Only the start of the blend is examined: the first spine segment gives the direction,
        // and the first point of each contact curve gives the two radial directions.
        Difference(&epine->points[0], &epine->points[3], T);
        Difference(&epine->points[0], &c1->points[0], e1);
        Difference(&epine->points[0], &c2->points[0], e2);
        Normalise(e1);
        Normalise(e2);
        Vectoriel(e1, e2, n);
        Normalise(n);
        // ep is perpendicular to e1 on the side of e2, so tn points along or against e1. For T =
        // z, e1 = x, e2 = y, ep is y and tn is -x: the dot product is negative, and a '+' face
        // swaps its contacts.
        Vectoriel(n, e1, ep);
        Vectoriel(T, ep, tn);
        // Across the ball from the second contact, when that gives the face's normal.
        if ((Dot(tn, e1) < 0.0) != inverse) {
            // Radius, contact, kind, name and support describe one side together, so all five
            // pairs have to be swapped.
            std::swap(b.rayon1, b.rayon2);
            std::swap(b.contact1, b.contact2);
            std::swap(b.genreSupport1, b.genreSupport2);
            std::swap(b.nomSupport1, b.nomSupport2);
            std::swap(b.support1, b.support2);
        }
        return;
    }
    case kGenreOffset: {
        EntSurfOffset& o = *surface.As<EntSurfOffset>();
        // The offset runs along the base's normal: a base turned over takes the distance's sign.
        if (o.base.code == kGenreBSurface && inverse) o.distance = -o.distance;
        OrienteSurface(o.base, inverse);
        return;
    }
    default: return;
    }
}

namespace {

// A straight spine in segments: with one segment only the tessellation of the blend
// would have a single grid cell along it.
std::vector<double> PointsEpine(const EntLigne& l)
{
    // Gives nine points, both ends included: a line from 0 to 80 yields 0, 10, 20 and so on up to
    // 80.
    constexpr int kSegments = 8;
    std::vector<double> points;
    for (int i = 0; i <= kSegments; ++i)
        for (int k = 0; k < 3; ++k) points.push_back(l.a[k] + (l.b[k] - l.a[k]) * double(i) / kSegments);
    return points;
}

} // namespace

void ParcoursCorps::EtireEpine(EntLigne& ligne, Noeud* face)
{
    double d[3];
    Difference(ligne.a, ligne.b, d);
    // d must have unit length for the dot products below to be distances in millimetres. A line
    // without a direction is left as it was.
    if (NormaliseExact(d) != 0) return;
    double tmin = 1e300, tmax = -1e300;
    if (face) {
        Chaine(m_lecteur.NodeFollow(*face, "loop"), "next", [&](Noeud& boucle) {
            Noeud* premier = m_lecteur.NodeFollow(boucle, "halfedge");
            // Half-edges form a ring, so coming back to the first is the normal end; Chaine would
            // report it as an error.
            std::unordered_set<int> vus;
            for (Noeud* h = premier; h && vus.insert(h->indice).second; h = m_lecteur.NodeFollow(*h, "forward")) {
                double p[3], ap[3];
                if (!m_courbes.PointDuSommet(m_lecteur.NodeFollow(*h, "vertex"), p)) continue;
                Difference(ligne.a, p, ap);
                tmin = std::min(tmin, Dot(ap, d));
                tmax = std::max(tmax, Dot(ap, d));
            }
        });
    }
    // Without vertices, one metre each way.
    if (tmin > tmax) {
        tmin = -1000.0;
        tmax = 1000.0;
    }
    // Vertices at 20 and 120 give a margin of 2 and a line from 18 to 122. The fixed millimetre
    // keeps the length above zero when all vertices project to one place.
    const double marge = 0.01 * (tmax - tmin) + 1.0;
    // A copy of the origin is needed because ligne.a is overwritten before ligne.b is computed
    // from it.
    const double a[3] = {ligne.a[0], ligne.a[1], ligne.a[2]};
    for (int k = 0; k < 3; ++k) {
        ligne.a[k] = a[k] + (tmin - marge) * d[k];
        ligne.b[k] = a[k] + (tmax + marge) * d[k];
    }
}

bool ParcoursCorps::Boule(Noeud& s, EntRef& sortie, Noeud* face, int profondeur)
{
    Noeud* epine = m_lecteur.NodeFollow(s, "spine");
    std::vector<double> portee;
    std::vector<int> supports;
    char sens = '+';
    if (!epine || !LecteurTransmis::NodeGetReals(s, "range", 2, portee) ||
        !LecteurTransmis::NodeGetInts(s, "surface", 2, supports))
        return false;
    LecteurTransmis::NodeGetChar(*epine, "sense", sens);
    // Range and support are matched by position, so both pairs are swapped together.
    if (sens == '-') {
        std::swap(portee[0], portee[1]);
        std::swap(supports[0], supports[1]);
    }
    auto b = std::make_unique<EntBouleRoulante>();
    b->rayon1 = 1000.0 * portee[0];
    b->rayon2 = 1000.0 * portee[1];
    // A local layer, so that converting the supports does not disturb the blend's own layer in the
    // caller.
    int couche = 0;
    Noeud* s1 = supports[0] > 0 ? m_lecteur.FindNode(supports[0]) : nullptr;
    Noeud* s2 = supports[1] > 0 ? m_lecteur.FindNode(supports[1]) : nullptr;
    if (!s1 || !s2) return false;
    // No face is passed for the supports: a support that is itself a blend with a straight spine
    // gets the default length.
    b->genreSupport1 = ConvertSupportSurface(*s1, b->support1, couche, b->nomSupport1, nullptr, profondeur + 1);
    b->support1.code = b->genreSupport1;
    b->genreSupport2 = ConvertSupportSurface(*s2, b->support2, couche, b->nomSupport2, nullptr, profondeur + 1);
    b->support2.code = b->genreSupport2;
    b->genreEpine = m_courbes.ConvertSpineCurve(*epine, b->epine, b->nomEpine);
    if (b->genreSupport1 == 0 || b->genreSupport2 == 0 || b->genreEpine == 0) return false;
    // A spine line is infinite: the part of it that the face spans.
    if (b->genreEpine == kEntLigne) {
        EtireEpine(*b->epine.As<EntLigne>(), face);
        // OrienteSurface reads the spine as a polyline and would leave a blend with a line spine
        // unturned.
        b->epine = Polyligne(PointsEpine(*b->epine.As<EntLigne>()));
        b->genreEpine = kEntPolyligne;
    }
    if (!FixBlend(*b, m_contexte)) return false;
    sortie = EntRef(kGenreBoule, std::move(b));
    return true;
}

bool ParcoursCorps::BSurface(Noeud& s, EntRef& sortie)
{
    Noeud* donnees = m_lecteur.NodeFollow(s, "data");
    Noeud* nurbs = m_lecteur.NodeFollow(s, "nurbs");
    if (!nurbs) return false;
    auto r = std::make_unique<EntNurbsSurface>();
    int d = 0;
    if (!LecteurTransmis::NodeGetInt(*nurbs, "u_degree", r->degreU) ||
        !LecteurTransmis::NodeGetInt(*nurbs, "v_degree", r->degreV) ||
        !LecteurTransmis::NodeGetInt(*nurbs, "vertex_dim", d) ||
        !LecteurTransmis::NodeGetInt(*nurbs, "n_u_vertices", r->nu) ||
        !LecteurTransmis::NodeGetInt(*nurbs, "n_v_vertices", r->nv))
        return false;
    if (r->degreU < 1 || r->degreV < 1 || r->degreU > 19 || r->degreV > 19 || (d != 3 && d != 4) ||
        r->nu <= r->degreU || r->nv <= r->degreV)
        return false;
    // Expands distinct knots by their multiplicities into the full vector, which must hold exactly
    // poles + degree + 1 values. Knots 0 and 1 with multiplicities 4 and 4 give 0, 0, 0, 0, 1, 1,
    // 1, 1 for degree 3 and 4 poles. The bound is tested before each insertion, so a huge
    // multiplicity never grows the vector.
    auto noeuds = [&](const char* nombre, const char* champMult, const char* champNoeuds, int poles, int degre,
                      std::vector<double>& vecteur) {
        int m = 0;
        Noeud* multiplicites = m_lecteur.NodeFollow(*nurbs, champMult);
        Noeud* valeurs = m_lecteur.NodeFollow(*nurbs, champNoeuds);
        std::vector<int> mult;
        std::vector<double> distincts;
        if (!LecteurTransmis::NodeGetInt(*nurbs, nombre, m) || !multiplicites || !valeurs ||
            !LecteurTransmis::NodeGetInts(*multiplicites, "mult", m, mult) ||
            !LecteurTransmis::NodeGetReals(*valeurs, "knots", m, distincts))
            return false;
        vecteur.clear();
        for (int i = 0; i < m; ++i) {
            if (mult[size_t(i)] < 1 || long(vecteur.size()) + mult[size_t(i)] > long(poles) + degre + 1) return false;
            vecteur.insert(vecteur.end(), size_t(mult[size_t(i)]), distincts[size_t(i)]);
        }
        return int(vecteur.size()) == poles + degre + 1;
    };
    if (!noeuds("n_u_knots", "u_knot_mult", "u_knots", r->nu, r->degreU, r->noeudsU) ||
        !noeuds("n_v_knots", "v_knot_mult", "v_knots", r->nv, r->degreV, r->noeudsV))
        return false;
    std::vector<double> boite;
    // Default range, between the knots at index degree and index pole count: 0 to 1 in the example
    // above, from indices 3 and 4. The ranges of the data node replace it when they can be read.
    r->u0 = r->noeudsU[size_t(r->degreU)];
    r->u1 = r->noeudsU[size_t(r->nu)];
    r->v0 = r->noeudsV[size_t(r->degreV)];
    r->v1 = r->noeudsV[size_t(r->nv)];
    if (donnees && LecteurTransmis::NodeGetReals(*donnees, "uint", 2, boite)) {
        r->u0 = boite[0];
        r->u1 = boite[1];
    }
    if (donnees && LecteurTransmis::NodeGetReals(*donnees, "vint", 2, boite)) {
        r->v0 = boite[0];
        r->v1 = boite[1];
    }
    Noeud* sommets = m_lecteur.NodeFollow(*nurbs, "bspline_vertices");
    std::vector<double> v;
    // The count is compared with the node's variable length before reading, so large pole counts
    // cannot ask for more values than the node declares.
    if (!sommets || long(r->nu) * r->nv * d > sommets->longueurVariable ||
        !LecteurTransmis::NodeGetReals(*sommets, "vertices", r->nu * r->nv * d, v))
        return false;
    r->poles.assign(size_t(4 * r->nu * r->nv), 1.0);
    // The file varies v fastest, the record varies u fastest. With nu = 4, nv = 3 and d = 3, the
    // pole i = 1, j = 2 is read from v[15] and stored at poles[36].
    for (int i = 0, k = 0; i < r->nu; ++i)
        for (int j = 0; j < r->nv; ++j, k += d) {
            double* pole = &r->poles[size_t(4 * (j * r->nu + i))];
            // Four-dimensional vertices hold coordinates already multiplied by the weight: x =
            // 0.06 with weight 2 is stored as 30 mm and weight 2. A zero weight cannot be divided
            // out, so it rejects the surface.
            const double w = d == 4 ? v[size_t(k + 3)] : 1.0;
            if (w == 0.0) return false;
            for (int c = 0; c < 3; ++c) pole[c] = 1000.0 * v[size_t(k + c)] / w;
            pole[3] = w;
        }
    sortie = EntRef(kGenreBSurface, std::move(r));
    return true;
}
