// The planar face conversion: the plane of a face replaced by a flat polynomial surface of
// one bilinear patch that covers the face with a margin, its edges by the projections of its
// boundary curves onto that surface. Everything is made by the geometry interface in the open
// model; this routine orders the operations, chooses the frame, measures the face and
// repairs the direction of the boundary curves.
#include <cmath>
#include <cstdio>

#include "apps/CATIAOVN/ConvertisseursCatia.h"
#include "apps/CATIAOVN/SessionDecodeur.h"
#include "apps/cad-decoders/shared/VecteursPolynomes.h"

namespace {

constexpr int kCourbesMax = 5;
constexpr double kTolerance = 0.01;
constexpr double kCordeMin = 0.1;
constexpr double kJonction = 0.04;
constexpr double kPas = 5.0;
constexpr int kEchantillonsMax = 100;
constexpr double kMarge = 10.0;

void Efface(SessionCatia& s, int element)
{
    int erreur = 0;
    gieras(&s.NUM_M, &element, &erreur);
}

// The coordinates of a point element in the current axis system.
void Coordonnees(SessionCatia& s, int point, double p[3])
{
    EmplacementCatia b[3];
    int erreur = 0, taille = 3;
    girmat(&s.NUM_M, &point, &taille, b, &erreur);
    for (int k = 0; k < 3; ++k) p[k] = erreur ? 0.0 : b[k].d;
}

// The two ends of a curve, in the current axis system.
bool Bouts(SessionCatia& s, int courbe, double a[3], double b[3])
{
    int erreur = 0, debut = 0, fin = 0;
    gsoicl(&s.NUM_M, &courbe, &debut, &fin, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return false;
    }
    Coordonnees(s, debut, a);
    Coordonnees(s, fin, b);
    return true;
}

double Longueur(SessionCatia& s, int courbe, int* nombre = nullptr)
{
    double a[3], b[3], l = 0.0;
    int n = 0, erreur = 0;
    gsdicv(&s.NUM_M, &courbe, a, &n, &l, b, &erreur);
    if (erreur) interceptErreur(s, erreur);
    if (nombre) *nombre = n;
    return erreur ? 0.0 : l;
}

// The curve run the other way in its place; false (the curve kept) on an error.
bool Inverse(SessionCatia& s, int& courbe)
{
    int erreur = 0, inverse = 0;
    gsctsm(&s.NUM_M, &courbe, &inverse, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        return false;
    }
    Efface(s, courbe);
    courbe = inverse;
    return true;
}

} // namespace

void fac_plane(SessionCatia& s, int face, int& support, int& typeSupport, std::vector<contour>& contours)
{
    int erreur = 0;
    // 1. The plane's frame made current.
    double O[3], U[3], V[3];
    catia_4(s, support, O, U, V);
    int sauve = 0, axes = 0, un = 1;
    gircsa(&s.NUM_M, &sauve, &erreur);
    gcwaxs(&s.NUM_M, O, U, V, &un, &axes, &erreur);
    if (erreur) interceptErreur(s, erreur);
    gicaxm(&un, &erreur);
    giccax(&s.NUM_M, &axes, &erreur);
    if (erreur) interceptErreur(s, erreur);
    std::vector<contour> courbes = contours;

    auto fin = [&]() {
        int e = 0, zero = 0;
        giccax(&s.NUM_M, &sauve, &e);
        Efface(s, axes);
        gicaxm(&zero, &e);
    };

    // 2. The boundary curves, each of at most 5 arcs; the longest kept.
    double plusLongue = -999999.0;
    int contourLong = -1, positionLongue = -1;
    for (size_t c = 0; c < contours.size(); ++c)
        for (size_t k = 0; k < contours[c].elements.size(); ++k) {
            int arete = contours[c].elements[k], courbe = 0, marque = 0;
            gscted(&s.NUM_M, &arete, &courbe, &marque, &erreur);
            if (erreur == 0 && marque == 1) {
                Efface(s, courbe);
                gscted(&s.NUM_M, &arete, &courbe, &marque, &erreur);
            }
            if (erreur) {
                interceptErreur(s, erreur);
                courbe = -1;
            }
            courbes[c].elements[k] = courbe;
            if (courbe < 0) continue;
            int nombre = 0;
            const double l = Longueur(s, courbe, &nombre);
            if (l > plusLongue) {
                plusLongue = l;
                contourLong = int(c);
                positionLongue = int(k);
            }
            if (nombre > kCourbesMax) {
                int cinq = kCourbesMax, nouvelle = 0;
                double tolerance = kTolerance;
                gsctcv(&s.NUM_M, &courbe, &cinq, &tolerance, &nouvelle, &erreur);
                if (erreur == 0) {
                    Efface(s, courbe);
                    courbes[c].elements[k] = nouvelle;
                }
            }
        }
    // 3. A one-contour face takes its longest chord as its first axis.
    if (contours.size() == 1 && contourLong >= 0) {
        double a[3], b[3], d[3];
        if (Bouts(s, courbes[size_t(contourLong)].elements[size_t(positionLongue)], a, b)) {
            vec_diff(b, a, d);
            const double l = vec_len(d);
            if (l > kCordeMin) {
                for (double& x : d) x /= l;
                double origine[3] = {0, 0, 0}, x[3] = {d[0], d[1], 0}, y[3] = {-d[1], d[0], 0};
                int nouveau = 0;
                gcwaxs(&s.NUM_M, origine, x, y, &un, &nouveau, &erreur);
                if (erreur == 0) {
                    Efface(s, axes);
                    axes = nouveau;
                } else {
                    interceptErreur(s, erreur);
                }
            }
        }
    }
    // 4. A contour of two curves becomes one curve.
    for (contour& c : courbes) {
        if (c.elements.size() != 2 || c.elements[0] < 0 || c.elements[1] < 0) continue;
        int deux = 2, joint = 0;
        int paire[2] = {c.elements[0], c.elements[1]};
        gscccv(&s.NUM_M, &deux, paire, &joint, &erreur);
        if (erreur) {
            interceptErreur(s, erreur);
            continue;
        }
        Efface(s, paire[0]);
        Efface(s, paire[1]);
        c.elements = {joint};
    }
    // 5. Consecutive curves made to run end to start.
    for (contour& c : courbes)
        for (size_t j = 1; j < c.elements.size(); ++j) {
            int& P = c.elements[j - 1];
            int& C = c.elements[j];
            double a1[3], a2[3], b1[3], b2[3];
            if (P < 0 || C < 0 || !Bouts(s, P, a1, a2) || !Bouts(s, C, b1, b2)) continue;
            double d1 = 0, d2 = 0, d3 = 0, d4 = 0;
            auto d = [](const double* x, const double* y) {
                double e[3];
                vec_diff(x, y, e);
                return vec_len(e);
            };
            d1 = d(a1, b1);
            d2 = d(a1, b2);
            d3 = d(a2, b1);
            d4 = d(a2, b2);
            if (d2 < kJonction && d3 > kJonction) {
                Inverse(s, C);
                Inverse(s, P);
                d1 = d2 = d3 = d4 = 999;
            }
            if (d1 < kJonction) {
                Inverse(s, P);
                d1 = d2 = d3 = d4 = 999;
            }
            if (d4 < kJonction) {
                Inverse(s, C);
                d1 = d2 = d3 = d4 = 999;
            }
        }
    // 6. The box of the face in the current frame, from points along its curves.
    double xmin = 999999, ymin = 999999, xmax = -999999, ymax = -999999;
    int mode = 1, zero = 0;
    gictmm(&mode, &erreur);
    for (const contour& c : courbes)
        for (int courbe : c.elements) {
            if (courbe < 0) continue;
            int courante = courbe;
            const double L = Longueur(s, courante);
            // Counted before any conversion: a length past the samples' number takes the
            // most samples, spread over it, and one no number holds only its start.
            const double compte = L / kPas;
            int n = 1;
            double pas = kPas;
            if (std::isfinite(compte) && compte > kEchantillonsMax) {
                n = kEchantillonsMax;
                pas = L / kEchantillonsMax;
            } else if (compte > 1.0) {
                n = int(compte);
            }
            const int points = n;
            for (int i = 0; i < points; ++i) {
                double abscisse = i * pas, a = 0, b = 0;
                int point = 0;
                gsoic2(&s.NUM_M, &courante, &abscisse, &point, &a, &b, &erreur);
                if (erreur) {
                    interceptErreur(s, erreur);
                    continue;
                }
                double p[3];
                Coordonnees(s, point, p);
                xmin = std::min(xmin, p[0]);
                xmax = std::max(xmax, p[0]);
                ymin = std::min(ymin, p[1]);
                ymax = std::max(ymax, p[1]);
            }
        }
    gidelt(&s.NUM_M, &zero, &erreur);
    gictmm(&zero, &erreur);
    // 7. The patch over the box and its margin.
    xmin -= kMarge;
    ymin -= kMarge;
    xmax += kMarge;
    ymax += kMarge;
    double poles[12] = {xmax, ymax, 0, xmin, ymax, 0, xmax, ymin, 0, xmin, ymin, 0};
    int deux = 2, surface = 0;
    gsucpb(&s.NUM_M, poles, &deux, &deux, &surface, &erreur);
    if (erreur) {
        interceptErreur(s, erreur);
        for (const contour& c : courbes)
            for (int courbe : c.elements)
                if (courbe >= 0) Efface(s, courbe);
        fin();
        return;
    }
    // 8. The face now lies on the surface.
    Efface(s, face);
    support = surface;
    typeSupport = 5;
    // 9. The projections of the curves give the new edges.
    for (size_t c = 0; c < courbes.size(); ++c) {
        contours[c].elements.clear();
        for (int courbe : courbes[c].elements) {
            if (courbe < 0) continue;
            int projection = 0, marque = 0;
            gscpcs(&s.NUM_M, &courbe, &surface, &projection, &marque, &erreur);
            int place = courbe;
            if (erreur) {
                interceptErreur(s, erreur);
                Efface(s, courbe);
                continue;
            }
            if (marque == 1) {
                Efface(s, courbe);
                place = projection;
            }
            int precedent = 0, trouvee = 0;
            for (;;) {
                int courant = 0, estArete = 0, dernier = 0;
                gisedg(&s.NUM_M, &place, &precedent, &courant, &estArete, &dernier, &erreur);
                if (erreur) {
                    interceptErreur(s, erreur);
                    break;
                }
                if (estArete == 1) trouvee = courant;
                if (dernier == 1) break;
                precedent = courant;
            }
            if (trouvee) contours[c].elements.push_back(trouvee);
        }
    }
    fin();
}
