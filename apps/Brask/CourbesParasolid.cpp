/*
 * Turns the curve nodes of a Parasolid transmission into 3-D curve records in millimetres.
 * ConvertHalfEdges walks a ring of half-edges, finds the two end vertices of each and has the
 * curve cut to them; ConvertSpineCurve uses the same converters without end points and gets whole
 * curves. Both first pass through Base to reach the curve under its trimmings. The converters fill
 * a record that the caller owns and attaches only on success, so a half-filled record is dropped.
 */
#include "apps/Brask/CourbesParasolid.h"

#include <cmath>
#include <cstring>
#include <unordered_set>

#include "apps/cad-decoders/shared/SurfacesNurbs.h"

namespace {

constexpr double kDeuxPi = 6.283185307179586;
// TRIMMED_CURVE nodes passed before a chain is taken for a cycle.
constexpr int kBasesMax = 16;

const char* Nom(const Noeud* n) { return n && n->type ? n->type->nom.c_str() : "?"; }

} // namespace

Noeud* CourbesParasolid::Base(Noeud& courbe, bool tracer)
{
    Noeud* c = &courbe;
    for (int i = 0; c && c->type && c->type->nom == "TRIMMED_CURVE"; ++i) {
        // Sixteen trimmed curves in a row are still followed; a seventeenth gives the error and
        // null.
        if (i == kBasesMax) {
            std::printf("ERROR : TRIMMED_CURVE %d stands on itself !!!\n", courbe.indice);
            return nullptr;
        }
        Noeud* base = m_lecteur.NodeFollow(*c, "basis_curve");
        if (tracer) TraceBrask(m_run, "    trimmed from type : %s\n", Nom(base));
        c = base;
    }
    return c;
}

bool CourbesParasolid::PointDuSommet(Noeud* sommet, double p[3])
{
    Noeud* point = sommet ? m_lecteur.NodeFollow(*sommet, "point") : nullptr;
    // A null vertex is accepted and gives false, so callers can pass on whatever they found.
    return point && LecteurTransmis::NodeGetPoint(*point, "pvec", p);
}

bool CourbesParasolid::Conique(Noeud& c, bool ellipse, const double* S, const double* E, char sens, char sensCourbe,
                               EntConique& k)
{
    double centre[3], X[3], N[3], Y[3];
    double R = 0.0, r = 0.0;
    if (!LecteurTransmis::NodeGetPoint(c, "centre", centre) || !LecteurTransmis::NodeGetVector(c, "x_axis", X) ||
        !LecteurTransmis::NodeGetVector(c, "normal", N))
        return false;
    if (ellipse) {
        if (!LecteurTransmis::NodeGetReal(c, "major_radius", R) || !LecteurTransmis::NodeGetReal(c, "minor_radius", r))
            return false;
        // The radii are scaled here but the centre is not, so NodeGetPoint has to deliver
        // millimetres already.
        R *= 1000.0;
        r *= 1000.0;
    } else {
        if (!LecteurTransmis::NodeGetReal(c, "radius", r)) return false;
        r *= 1000.0;
        R = r;
    }
    Normalise(X);
    // Y completes the frame from the normal, which makes angles grow counter-clockwise about N.
    Vectoriel(N, X, Y);
    Normalise(Y);
    auto angle = [&](const double* P) {
        double D[3];
        Difference(centre, P, D);
        if (!ellipse) {
            Normalise(D);
            return std::atan2(Dot(Y, D), Dot(X, D));
        }
        // Dividing by the semi-axes gives the ellipse's parameter, not the geometric angle. With R
        // = 4 and r = 2, the point (2.828, 1.414) gives atan2(0.707, 0.707) = pi/4, where the
        // plain angle would be about 0.46.
        return std::atan2(Dot(Y, D) / r, Dot(X, D) / R);
    };
    // With one vertex known, it stands for both ends.
    const double* debut = S ? S : E;
    const double* fin = E ? E : S;
    // Without a vertex the arc stays the full turn from 0 to 2 pi.
    const bool complet = !debut;
    double a0 = 0.0, a1 = kDeuxPi;
    if (!complet) {
        a0 = angle(debut);
        a1 = angle(fin);
    }
    // Opposite senses reverse the travel. Mirroring Y turns an angle a into -a, written here as 2
    // pi - a: a start at pi/2 and an end at 0 become 3 pi/2 and 2 pi, the same quarter run
    // backwards.
    if (sensCourbe != sens) {
        for (double& y : Y) y = -y;
        if (!complet) {
            a0 = kDeuxPi - a0;
            a1 = kDeuxPi - a1;
        }
    }
    // An edge closed on one vertex goes once round.
    if (!complet && a1 <= a0) a1 += kDeuxPi;
    std::memcpy(k.c, centre, sizeof centre);
    for (int i = 0; i < 3; ++i) {
        // The axes carry the radii, so a point of the arc is c + cos(a) u + sin(a) v for a from a0
        // to a1.
        k.u[i] = X[i] * R;
        k.v[i] = Y[i] * r;
    }
    k.a0 = a0;
    k.a1 = a1;
    return true;
}

// Cuts the sampled chart between the two points: start point, the chart points passed on the way,
// end point. The chart is first put into the direction of travel, so the search below only goes
// forward.
bool CourbesParasolid::Intersection(Noeud& c, const double* S, const double* E, bool direct,
                                    std::vector<double>& points)
{
    Noeud* carte = m_lecteur.NodeFollow(c, "chart");
    if (!carte) return false;
    const int n = carte->longueurVariable;
    std::vector<double> valeurs;
    if (n < 0 || !LecteurTransmis::NodeGetReals(*carte, "hvec", 3 * n, valeurs)) return false;
    std::vector<double> chart(valeurs.size());
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            chart[size_t(3 * i + k)] = 1000.0 * valeurs[size_t(3 * (direct ? i : n - 1 - i) + k)];
    double erreur = 0.0;
    LecteurTransmis::NodeGetReal(*carte, "chordal_error", erreur);
    erreur *= 1000.0;
    points.clear();
    // An empty chart passes here with an empty result; with a vertex known it is refused below.
    if (!S && !E) {
        points = chart;
        return true;
    }
    if (n < 1) return false;
    // An end without a vertex falls back to the chart's own end.
    const double* debut = S ? S : &chart[0];
    const double* fin = E ? E : &chart[size_t(3 * (n - 1))];
    // A point counts as lying on a segment when its foot is accepted and its distance stays within
    // the chart's chordal error.
    auto sur = [&](const double* P, int segment) {
        double distance = 0.0;
        return SegmentFoot(P, &chart[size_t(3 * segment)], &chart[size_t(3 * segment + 3)], distance) == 1 &&
               distance <= erreur;
    };
    points.insert(points.end(), debut, debut + 3);
    const bool ferme = Distance(&chart[0], &chart[size_t(3 * (n - 1))]) < 0.001;
    // If the start lies on no segment, i stays -1 and the result is the straight piece from start
    // to end.
    int i = -1;
    for (int s = 0; s + 1 < n && i < 0; ++s)
        if (sur(debut, s)) i = s;
    if (i >= 0) {
        bool trouve = false;
        // With the start on segment 1 and the end on segment 3, chart points 2 and 3 are added and
        // the search stops at j = 3. On an open chart where the end is not found, the remaining
        // points are kept.
        for (int j = i; j + 1 < n && !trouve; ++j) {
            if (sur(fin, j)) {
                trouve = true;
                break;
            }
            points.insert(points.end(), &chart[size_t(3 * (j + 1))], &chart[size_t(3 * (j + 1)) + 3]);
        }
        // On a closed chart the walk goes on from the beginning. Point 0 is left out because it
        // coincides with the last point, which has just been added.
        for (int j = 0; ferme && !trouve && j < i; ++j) {
            if (sur(fin, j)) break;
            points.insert(points.end(), &chart[size_t(3 * (j + 1))], &chart[size_t(3 * (j + 1)) + 3]);
        }
    }
    points.insert(points.end(), fin, fin + 3);
    return true;
}

// Fills k with the full knot vector and four numbers per pole (x, y, z, weight). False can leave k
// partly filled.
bool CourbesParasolid::Nurbs(Noeud& c, const double* S, const double* E, EntNurbsCourbe& k)
{
    Noeud* nurbs = m_lecteur.NodeFollow(c, "nurbs");
    if (!nurbs) return false;
    int p = 0, d = 0, m = 0, n = 0;
    if (!LecteurTransmis::NodeGetInt(*nurbs, "degree", p) || !LecteurTransmis::NodeGetInt(*nurbs, "vertex_dim", d) ||
        !LecteurTransmis::NodeGetInt(*nurbs, "n_knots", m) || !LecteurTransmis::NodeGetInt(*nurbs, "n_vertices", n))
        return false;
    Noeud* multiplicites = m_lecteur.NodeFollow(*nurbs, "knot_mult");
    Noeud* noeuds = m_lecteur.NodeFollow(*nurbs, "knots");
    Noeud* sommets = m_lecteur.NodeFollow(*nurbs, "bspline_vertices");
    std::vector<int> mult;
    std::vector<double> distincts, valeurs;
    // The order of the tests matters: degree, dimension and pole count are checked before d * n is
    // used as a length to read.
    if (p < 1 || p > 19 || (d != 3 && d != 4) || n < p + 1 || !multiplicites || !noeuds || !sommets ||
        !LecteurTransmis::NodeGetInts(*multiplicites, "mult", m, mult) ||
        !LecteurTransmis::NodeGetReals(*noeuds, "knots", m, distincts) ||
        !LecteurTransmis::NodeGetReals(*sommets, "vertices", d * n, valeurs))
        return false;
    k.noeuds.clear();
    // Distinct knots are repeated by their multiplicity: degree 3 with 4 poles needs 8 knots, for
    // example two knots of multiplicity 4. Testing the sum before the insertion keeps a huge
    // multiplicity from growing the vector.
    for (int i = 0; i < m; ++i) {
        // The knot vector must be that of the poles held.
        if (mult[size_t(i)] < 1 || long(k.noeuds.size()) + mult[size_t(i)] > long(n) + p + 1) return false;
        k.noeuds.insert(k.noeuds.end(), size_t(mult[size_t(i)]), distincts[size_t(i)]);
    }
    if (int(k.noeuds.size()) != n + p + 1) return false;
    k.degre = p;
    k.poles.assign(size_t(4 * n), 1.0);
    for (int i = 0; i < n; ++i) {
        const double w = d == 4 ? valeurs[size_t(d * i + 3)] : 1.0;
        if (w == 0.0) return false;
        // Poles of dimension 4 are stored multiplied by their weight. (0.002, 0, 0, 0.5) becomes x
        // = 1000 * 0.002 / 0.5 = 4 with weight 0.5, which is why a zero weight is refused.
        for (int j = 0; j < 3; ++j) k.poles[size_t(4 * i + j)] = 1000.0 * valeurs[size_t(d * i + j)] / w;
        k.poles[size_t(4 * i + 3)] = w;
    }
    const int kn = int(k.noeuds.size());
    // With end knots of multiplicity p + 1 these are the curve's two ends: for degree 3 and 8
    // knots, the indices 2 and 5.
    k.t0 = k.noeuds[size_t(p - 1)];
    k.t1 = k.noeuds[size_t(kn - p)];
    // The range is narrowed only when both points are known. It is stored in ascending order, so
    // it does not tell the direction of the half-edge.
    if (S && E) {
        double ts = k.t0, te = k.t1;
        CurveParameterOfPoint(p, kn, k.noeuds.data(), n, k.poles.data(), S, &ts, k.t0, k.t1);
        CurveParameterOfPoint(p, kn, k.noeuds.data(), n, k.poles.data(), E, &te, k.t0, k.t1);
        k.t0 = std::min(ts, te);
        k.t1 = std::max(ts, te);
    }
    return true;
}

// The edges go to the last loop, which the caller must have appended. A curve that fails to
// convert leaves its edge without one and the walk goes on; an unsupported type ends it with
// false, and the edges appended so far stay.
bool CourbesParasolid::ConvertHalfEdges(Noeud& premier, EntSurfTrimmee& face)
{
    if (face.boucles.empty()) return false;
    EntBoucle& boucle = face.boucles.back();
    bool courbe = false;
    std::unordered_set<int> vus;
    for (Noeud* h = &premier; h;) {
        if (!vus.insert(h->indice).second) {
            // Back to a half-edge other than the first: a ring that does not close.
            std::printf("ERROR : HALF_EDGE %d met twice in its loop !!!\n", h->indice);
            break;
        }
        TraceBrask(m_run, "process HALF_EDGE %d", h->indice);
        EntArete& arete = AppendEdge(boucle, 3);
        arete.id1 = h->indice;
        arete.id2 = -1;
        char s = '+';
        LecteurTransmis::NodeGetChar(*h, "sense", s);
        TraceBrask(m_run, " sens %c\n", s);
        double S[3], E[3];
        // A half-edge stores the vertex it ends on, so its start is the vertex of the half-edge
        // before it.
        Noeud* arriere = m_lecteur.NodeFollow(*h, "backward");
        Noeud* sommetDebut = arriere ? m_lecteur.NodeFollow(*arriere, "vertex") : nullptr;
        Noeud* sommetFin = m_lecteur.NodeFollow(*h, "vertex");
        const bool connuS = PointDuSommet(sommetDebut, S);
        const bool connuE = PointDuSommet(sommetFin, E);
        if (sommetDebut)
            TraceBrask(m_run, "  from vertex %d\n", sommetDebut->indice);
        else
            TraceBrask(m_run, "  from vertex ?\n");
        if (sommetFin)
            TraceBrask(m_run, "  to vertex %d\n", sommetFin->indice);
        else
            TraceBrask(m_run, "  to vertex ?\n");
        auto ligne = [&](bool directe) {
            // A segment needs both vertices; without them the edge keeps an empty curve.
            if (!connuS || !connuE) return;
            auto l = std::make_unique<EntLigne>();
            std::memcpy(l->a, directe ? S : E, sizeof S);
            std::memcpy(l->b, directe ? E : S, sizeof E);
            arete.courbe = EntRef(kEntLigne, std::move(l));
        };
        Noeud* support = m_lecteur.NodeFollow(*h, "edge");
        Noeud* c = support ? m_lecteur.NodeFollow(*support, "curve") : nullptr;
        if (!support) {
            TraceBrask(m_run, "  no support edge\n");
            ligne(s == '+');
        } else {
            arete.id2 = support->indice;
            TraceBrask(m_run, "  support edge %d\n", support->indice);
            if (!c) {
                TraceBrask(m_run, "  *** no support edge curve ***\n");
                ligne(s == '+');
            }
        }
        if (c) {
            char sc = '+';
            // The sense is read before Base replaces c, so it is that of the curve the edge names
            // and not of the one beneath.
            LecteurTransmis::NodeGetChar(*c, "sense", sc);
            TraceBrask(m_run, "  support edge curve of type : %s sens %c\n", Nom(c), sc);
            c = Base(*c, true);
            const std::string type = c && c->type ? c->type->nom : "";
            const double* pS = connuS ? S : nullptr;
            const double* pE = connuE ? E : nullptr;
            if (type == "LINE") {
                ligne(true);
            } else if (type == "CIRCLE" || type == "ELLIPSE") {
                auto k = std::make_unique<EntConique>();
                if (Conique(*c, type == "ELLIPSE", pS, pE, s, sc, *k)) arete.courbe = EntRef(kEntConique, std::move(k));
            } else if (type == "INTERSECTION") {
                std::vector<double> points;
                // Equal senses mean that the chart already runs from the start vertex to the end
                // vertex.
                if (Intersection(*c, pS, pE, sc == s, points)) arete.courbe = Polyligne(std::move(points));
            } else if (type == "B_CURVE") {
                auto k = std::make_unique<EntNurbsCourbe>();
                if (Nurbs(*c, pS, pE, *k)) arete.courbe = EntRef(kEntNurbsCourbe, std::move(k));
            } else {
                TraceBrask(m_run, "  *** unsupported ***\n");
                return false;
            }
        }
        courbe = courbe || !arete.courbe.Vide();
        Noeud* suivant = m_lecteur.NodeFollow(*h, "forward");
        // The ring ends normally on its return to the first half-edge; a missing successor ends it
        // too.
        if (!suivant || suivant->indice == premier.indice) break;
        h = suivant;
    }
    return courbe;
}

// The record's kind is returned and sortie is set together with it; on 0, sortie is left alone.
// nomType receives the name of the curve under the trimmings, or an empty string when there is
// none.
int CourbesParasolid::ConvertSpineCurve(Noeud& noeud, EntRef& sortie, std::string& nomType)
{
    char sens = '+';
    LecteurTransmis::NodeGetChar(noeud, "sense", sens);
    Noeud* c = Base(noeud, false);
    nomType = c && c->type ? c->type->nom : "";
    if (nomType == "LINE") {
        auto l = std::make_unique<EntLigne>();
        double d[3];
        if (!LecteurTransmis::NodeGetPoint(*c, "pvec", l->a) || !LecteurTransmis::NodeGetVector(*c, "direction", d))
            return 0;
        for (int k = 0; k < 3; ++k) l->b[k] = l->a[k] + d[k];
        sortie = EntRef(kEntLigne, std::move(l));
        return kEntLigne;
    }
    if (nomType == "CIRCLE" || nomType == "ELLIPSE") {
        auto k = std::make_unique<EntConique>();
        // Passing the same sense twice keeps Conique from mirroring Y, so the circle runs from 0
        // to 2 pi in its own direction.
        if (!Conique(*c, nomType == "ELLIPSE", nullptr, nullptr, sens, sens, *k)) return 0;
        sortie = EntRef(kEntConique, std::move(k));
        return kEntConique;
    }
    if (nomType == "INTERSECTION") {
        std::vector<double> points;
        if (!Intersection(*c, nullptr, nullptr, true, points)) return 0;
        sortie = Polyligne(std::move(points));
        return kEntPolyligne;
    }
    if (nomType == "B_CURVE") {
        auto k = std::make_unique<EntNurbsCourbe>();
        if (!Nurbs(*c, nullptr, nullptr, *k)) return 0;
        sortie = EntRef(kEntNurbsCourbe, std::move(k));
        return kEntNurbsCourbe;
    }
    TraceBrask(m_run, "  *** unsupported ***\n");
    return 0;
}
