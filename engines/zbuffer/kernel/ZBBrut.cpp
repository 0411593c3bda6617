/*
 * Turns a planar outline into a solid of revolution ready to draw. ZBProfilDepuisContour reduces
 * the edges to (axial, radial) segments, ZBChaineEtRevolution links them end to end, orients the
 * result and stores it in the record, and ZBRevolution sweeps it into faces and wire lines. The
 * record is emptied before a new profile goes in, because ZBRevolution adds to the display object
 * it is given. ZBRefusRevolution checks the size before any face is built. ZBChaineContour is a
 * separate path that only chains an outline.
 */
#include "engines/zbuffer/kernel/ZBBrut.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engines/zbuffer/kernel/ZBGeometrie.h"
#include "engines/zbuffer/kernel/ZBMessages.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"

namespace {

constexpr double ZB_2PI = 6.283185307179586;
// Sets the size of the face groups in ZBRevolution: with 13 circle points, 120 / 13 + 1 gives 10
// profile points, so 9 rows of faces to a group.
constexpr int ZB_SOMMETS_CHUNK = 120;

double Distance2(const double* a, const double* b)
{
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]);
}

const double* Extremite(const ZBSegmentProfil& s, int e) { return e ? s.b : s.a; }

} // namespace

void ZBInitBrut(ZBBrut* b)
{
    b->genre = 0;
    b->entier = 0;
    ZBInitObjetAffichage(&b->objet);
    b->objet.min[0] = b->objet.min[1] = -100.0f;
    b->objet.min[2] = 0.0f;
    b->objet.max[0] = b->objet.max[1] = 100.0f;
    b->objet.max[2] = 50.0f;
    b->modeles.clear();
    b->nbModeles2 = 0;
    b->entiers[0] = b->entiers[1] = 0;
    b->fichiers[0] = b->fichiers[1] = "rough.rgh";
    std::fill(std::begin(b->bloc), std::end(b->bloc), uint8_t(0));
    b->axe = 0;
    b->points.clear();
}

// genre, axe, the file names and bloc keep their values whatever garde says, so a caller that
// builds a new profile sets genre and axe itself.
void ZBVideBrut(ZBBrut* b, bool garde)
{
    for (ZBModeleBrut& m : b->modeles) {
        if (m.drapeau > 0) std::vector<uint8_t>().swap(m.tampon);
        ZBVideObjetAffichage(&m.objet);
    }
    std::vector<ZBModeleBrut>().swap(b->modeles);
    b->nbModeles2 = 0;
    if (garde) return;
    ZBVideObjetAffichage(&b->objet);
    std::vector<float>().swap(b->points);
    b->entiers[0] = b->entiers[1] = 0;
}

void ZBCoordonneesAxiales(const float* p, double* out, int axe)
{
    // The second remainder keeps the index in 0 to 2 for a negative code: -1 gives 2. For p = (3,
    // 7, 4) and code 4, i is 1 and the result is (-7, 5).
    const int i = ((axe % 3) + 3) % 3;
    const double x = p[(i + 1) % 3], y = p[(i + 2) % 3];
    out[0] = axe >= 3 ? -double(p[i]) : double(p[i]);
    out[1] = std::sqrt(x * x + y * y);
}

void ZBCoordonneesRadiales(const float* p, float* out, int axe)
{
    double q[2];
    ZBCoordonneesAxiales(p, q, axe);
    out[0] = float(q[1]);
    out[1] = float(q[0]);
}

void ZBAxesRevolution(int code, int* axial, int* radial1, int* radial2)
{
    if (code == 1 || code == -1) {
        *axial = 0, *radial1 = 1, *radial2 = 2;
    } else if (code == 2 || code == -2) {
        *axial = 1, *radial1 = 0, *radial2 = 2;
    } else {
        *axial = 2, *radial1 = 0, *radial2 = 1;
    }
}

void ZBCercle(int n, float r, float* out)
{
    for (int i = 0; i < n; ++i) {
        // Dividing by n - 1 puts the last point on the first: n = 5 gives 0, 90, 180, 270 and 360
        // degrees. A single point gets angle 0 instead of a division by zero.
        const double t = n > 1 ? ZB_2PI * double(i) / double(n - 1) : 0.0;
        out[2 * i] = float(r * std::cos(t));
        out[2 * i + 1] = float(r * std::sin(t));
    }
}

// A radius is a distance and never negative, so an edge that crosses the axis must be split there.
// About Z, the edge from (-5, 0, 0) to (5, 0, 10) has ends (0, 5) and (10, 5), which alone would
// revolve into a cylinder; the split adds (5, 0) and gives two cones.
int ZBProfilDepuisContour(const ZBEtatNoyau& k, const ZBElementContour* contour, int n, int axeProjection, int v,
                          ZBBrut* brut, int fermeture)
{
    std::vector<ZBSegmentProfil> segments;
    float axe[6] = {0, 0, 0, 0, 0, 0};
    axe[3 + ((axeProjection % 3) + 3) % 3] = 1.0f;
    float courant[3] = {0, 0, 0};
    auto ajoute = [&](const float* a, const float* b) {
        ZBSegmentProfil s;
        ZBCoordonneesAxiales(a, s.a, axeProjection);
        ZBCoordonneesAxiales(b, s.b, axeProjection);
        segments.push_back(s);
    };
    for (int i = 0; i < n; ++i) {
        const ZBElementContour& e = contour[i];
        if (e.genre == 2 || e.genre == 3) {
            const float arete[6] = {courant[0], courant[1], courant[2], e.p[0], e.p[1], e.p[2]};
            float milieu[3];
            if (ZBPointSurSegment(axe, arete, milieu) == 1) {
                ajoute(courant, milieu);
                ajoute(milieu, e.p);
            } else {
                ajoute(courant, e.p);
            }
        }
        // An item of another genre leaves the current point alone. An edge that comes before any
        // move starts from the origin.
        if (e.genre == 1 || e.genre == 2 || e.genre == 3) std::copy(e.p, e.p + 3, courant);
    }
    return ZBChaineEtRevolution(k, segments.data(), int(segments.size()), v, brut, fermeture);
}

// Comparisons are strict, so the first of equal ends wins. With fermeture, ends (50, 10) and (50,
// 0) tie axially and the second is taken for its smaller radius.
int ZBSegmentDepart(const ZBSegmentProfil* s, const std::vector<char>& disponibles, int n, int* extremite,
                    int fermeture)
{
    int index = -1;
    for (int i = 0; i < n; ++i) {
        if (!disponibles[size_t(i)]) continue;
        for (int e = 0; e < 2; ++e) {
            const double* p = Extremite(s[i], e);
            bool mieux = index < 0;
            if (!mieux) {
                const double* m = Extremite(s[index], *extremite);
                if (fermeture)
                    mieux = std::fabs(p[0] - m[0]) <= 0.001 ? p[1] < m[1] : p[0] > m[0];
                else
                    mieux = p[1] > m[1];
            }
            if (!mieux) continue;
            index = i;
            *extremite = e;
        }
    }
    return index;
}

// From the free end of the last segment, the nearest end of an unused segment comes next. Only
// that near end is written, so a joint gives one point even where the two ends differ a little.
// Without fermeture, (0, 5)-(10, 5) and (10, 5)-(10, 0) give (0, 5), (10, 5), (10, 0).
int ZBChaineEtRevolution(const ZBEtatNoyau& k, const ZBSegmentProfil* s, int n, int v, ZBBrut* brut, int fermeture)
{
    std::vector<double> chaine;
    if (n > 0) {
        std::vector<char> disponibles(size_t(n), 1);
        int e = 0;
        const int depart = ZBSegmentDepart(s, disponibles, n, &e, fermeture);
        const double* premier = Extremite(s[depart], e);
        chaine.insert(chaine.end(), premier, premier + 2);
        const double* fin = Extremite(s[depart], 1 - e);
        disponibles[size_t(depart)] = 0;
        for (;;) {
            int meilleur = -1, bout = 0;
            // A squared distance whose start value also limits the reach: an end 3163 units away
            // or more is not joined.
            double d = 10000000.0;
            for (int i = 0; i < n; ++i) {
                if (!disponibles[size_t(i)]) continue;
                for (int j = 0; j < 2; ++j) {
                    const double dj = Distance2(Extremite(s[i], j), fin);
                    if (dj >= d) continue;
                    d = dj;
                    meilleur = i;
                    bout = j;
                }
            }
            if (meilleur < 0) {
                chaine.insert(chaine.end(), fin, fin + 2);
                break;
            }
            const double* m = Extremite(s[meilleur], bout);
            chaine.insert(chaine.end(), m, m + 2);
            disponibles[size_t(meilleur)] = 0;
            fin = Extremite(s[meilleur], 1 - bout);
            // The chain is back at its start within 0.001. It ends here, and segments still unused
            // do not enter the profile.
            if (Distance2(fin, premier) < 1e-6) {
                chaine.insert(chaine.end(), fin, fin + 2);
                break;
            }
        }
    }

    ZBVideBrut(brut, false);
    std::vector<float> points(chaine.begin(), chaine.end());
    int nb = ZBSimplifiePolyligne(points.data(), int(points.size() / 2));
    points.resize(size_t(2 * nb));
    if (nb >= 3) {
        // Z is the last point but one because a closed chain ends on its first point, which would
        // make the cross product zero. A = (0, 0), B = (0, 5), Z = (10, 0) gives 0 * 0 - 5 * 10 =
        // -50, so the order is reversed. This direction decides how the corners of the faces run
        // in ZBRevolution.
        const float *A = &points[0], *B = &points[2], *Z = &points[size_t(2 * (nb - 2))];
        if ((B[0] - A[0]) * (Z[1] - A[1]) - (B[1] - A[1]) * (Z[0] - A[0]) < 0.0f)
            for (int i = 0, j = nb - 1; i < j; ++i, --j) {
                std::swap(points[size_t(2 * i)], points[size_t(2 * j)]);
                std::swap(points[size_t(2 * i + 1)], points[size_t(2 * j + 1)]);
            }
    }
    if (fermeture && nb > 0) {
        // Joins the profile to the axis: a first point (50, 10) gets (50, 0) before it. dernier is
        // computed after this insertion, which moves the end of the vector.
        if (points[1] > 0.01f) points.insert(points.begin(), {points[0], 0.0f});
        const size_t dernier = points.size() - 2;
        if (points[dernier + 1] > 0.01f) points.insert(points.end(), {points[dernier], 0.0f});
    }
    brut->points = std::move(points);
    brut->genre = 6;
    brut->axe = v + 1;
    // When the revolution is refused, the profile stays in the record and the answer is still 0.
    ZBRevolution(k, &brut->objet, v + 1, int(brut->points.size() / 2), brut->points.data(), true);
    return 0;
}

namespace {

// Point i of a profile at circle point (c, s) of a unit circle.
void Sommet(const float* profil, int i, float signe, const float* cercle, int j, const int* axes, float* out)
{
    const float r = profil[2 * i + 1];
    out[axes[0]] = signe * profil[2 * i];
    out[axes[1]] = r * cercle[2 * j];
    out[axes[2]] = r * cercle[2 * j + 1];
}

void TraceProfil(ZBObjetAffichage* o, int n, const float* profil, float signe, const int* axes, int radial, float cote,
                 int couleur)
{
    for (int i = 0; i < n; ++i) {
        float p[3] = {0, 0, 0};
        p[axes[0]] = signe * profil[2 * i];
        p[radial] = cote * profil[2 * i + 1];
        ZBAjouteCommande(o, i == 0 ? 1 : 2, couleur, p[0], p[1], p[2]);
    }
}

float RayonMaximal(int n, const float* profil)
{
    float rmax = 0.0f;
    for (int i = 0; i < n; ++i) rmax = std::max(rmax, profil[2 * i + 1]);
    return rmax;
}

} // namespace

// Works from counts alone. n profile points and nc circle points make (n - 1) * (nc - 1) faces:
// 1001 with 721 make 720000 and are refused, while 501 with 1001 make exactly 500000 and pass.
std::string ZBRefusRevolution(const ZBEtatNoyau& k, int n, const float* profil, bool cercles)
{
    if (n < 2 || !profil) return {};
    const float rmax = RayonMaximal(n, profil);
    const int nc = ZBNombrePasArc(float(ZB_2PI), rmax, k.ZBToleranceRevolution, 0);
    const long faces = nc < 2 ? 0 : long(n - 1) * long(nc - 1);
    const long points =
        cercles ? long(n) * long(std::max(0, ZBNombrePasArc(float(ZB_2PI), rmax, k.ZBToleranceArc, 0))) : 0;
    if (faces <= ZB_ELEMENTS_REVOLUTION_MAX && points <= ZB_ELEMENTS_REVOLUTION_MAX) return {};
    const bool parFaces = faces > ZB_ELEMENTS_REVOLUTION_MAX;
    char texte[320];
    std::snprintf(texte, sizeof texte,
                  "Solid of revolution refused: a profile of %d points up to radius %g at the %s tolerance %g "
                  "would make %ld %s, more than %ld; give a coarser tolerance or a simpler profile",
                  n, double(rmax), parFaces ? "revolution" : "arc",
                  double(parFaces ? k.ZBToleranceRevolution : k.ZBToleranceArc), parFaces ? faces : points,
                  parFaces ? "faces" : "circle points", ZB_ELEMENTS_REVOLUTION_MAX);
    return texte;
}

bool ZBRevolution(const ZBEtatNoyau& k, ZBObjetAffichage* o, int code, int n, const float* profil, bool cercles)
{
    if (n < 1) return true;
    if (const std::string refus = ZBRefusRevolution(k, n, profil, cercles); !refus.empty()) {
        ZBAffiche(refus.c_str(), "ZBRevolution");
        return false;
    }
    const float signe = code <= 0 ? -1.0f : 1.0f;
    int axes[3];
    ZBAxesRevolution(code, &axes[0], &axes[1], &axes[2]);
    const float rmax = RayonMaximal(n, profil);
    const int nc = ZBNombrePasArc(float(ZB_2PI), rmax, k.ZBToleranceRevolution, 0);
    if (nc < 2) return true;
    const int u = nc - 1;
    std::vector<float> cercle(size_t(2 * nc));
    ZBCercle(nc, 1.0f, cercle.data());

    // Chunks of the profile, each its own face group, sharing their boundary points.
    const int taille = std::max(2, ZB_SOMMETS_CHUNK / (u + 1) + 1);
    int chunk = 0;
    // The step is taille - 1, so the last profile point of one group is the first of the next. The
    // minimum of 2 keeps the loop moving: with 200 faces round, 120 / 201 + 1 is 1, which would be
    // a step of 0.
    for (int debut = 0; debut < n - 1; debut += taille - 1, ++chunk) {
        const int fin = std::min(n - 1, debut + taille - 1);
        // The chunk number is passed in place of a colour to keep the groups apart. The real
        // colour is set after the loop, on every group the object holds.
        ZBGroupeFaces* g = ZBGroupeCouleur(o, chunk);
        for (int i = debut; i < fin; ++i)
            for (int j = 0; j < u; ++j) {
                float q[4][3];
                Sommet(profil, i, signe, cercle.data(), j, axes, q[0]);
                Sommet(profil, i, signe, cercle.data(), j + 1, axes, q[1]);
                Sommet(profil, i + 1, signe, cercle.data(), j + 1, axes, q[2]);
                Sommet(profil, i + 1, signe, cercle.data(), j, axes, q[3]);
                // Corners that meet (on the axis) leave a triangle, or nothing.
                const float* distincts[4];
                // Each corner is compared with the one before it. If point i is on the axis, q[1]
                // falls on q[0] and q[0], q[2], q[3] remain; if both points are, two corners
                // remain and no face is added.
                int m = 0;
                for (int c = 0; c < 4; ++c) {
                    const float* prec = q[(c + 3) % 4];
                    if (Vect3Distance(prec, q[c]) >= 0.001f) distincts[m++] = q[c];
                }
                if (m == 4)
                    ZBAjouteFace(g, 4, distincts[0], distincts[1], distincts[2], distincts[3]);
                else if (m == 3)
                    ZBAjouteFace(g, 3, distincts[0], distincts[1], distincts[2], nullptr);
            }
    }
    o->groupes.erase(
        std::remove_if(o->groupes.begin(), o->groupes.end(), [](const ZBGroupeFaces& g) { return g.faces.empty(); }),
        o->groupes.end());
    for (ZBGroupeFaces& g : o->groupes) {
        g.couleur = int16_t(k.ZBCouleurObjets);
        ZBFinaliseGroupe(&g);
    }
    if (!o->capacite) o->capacite = 1;

    // Outlines: the profile and its mirror in the plane of the first radial axis, the circles,
    // then the same in the plane of the second.
    const int couleur = k.ZBCouleurObjets;
    TraceProfil(o, n, profil, signe, axes, axes[1], 1.0f, couleur);
    TraceProfil(o, n, profil, signe, axes, axes[1], -1.0f, couleur);
    if (cercles) {
        const int na = ZBNombrePasArc(float(ZB_2PI), rmax, k.ZBToleranceArc, 0);
        std::vector<float> arc(size_t(2 * std::max(na, 0)));
        if (na > 0) ZBCercle(na, 1.0f, arc.data());
        for (int i = 0; i < n && na > 0; ++i) {
            if (profil[2 * i + 1] <= 0.001f) continue;
            for (int j = 0; j < na; ++j) {
                float p[3];
                Sommet(profil, i, signe, arc.data(), j, axes, p);
                ZBAjouteCommande(o, j == 0 ? 1 : 2, couleur, p[0], p[1], p[2]);
            }
        }
        TraceProfil(o, n, profil, signe, axes, axes[2], 1.0f, couleur);
        TraceProfil(o, n, profil, signe, axes, axes[2], -1.0f, couleur);
    }
    ZBBoiteObjet(o);
    return true;
}

// Unlike ZBChaineEtRevolution, this does not jump gaps: it follows ends that meet within 0.01 and
// stops at the first break, so edges beyond it are not counted in nombre.
std::vector<float> ZBChaineContour(const ZBElementContour* contour, int n, int* nombre, int axe, int* ferme)
{
    struct Segment {
        float a[2], b[2];
    };
    std::vector<Segment> segments;
    float courant[2] = {0, 0};
    for (int i = 0; i < n; ++i) {
        float p[2];
        ZBCoordonneesRadiales(contour[i].p, p, axe);
        if (contour[i].genre == 2 || contour[i].genre == 3)
            segments.push_back({{courant[0], courant[1]}, {p[0], p[1]}});
        // Every item moves the current point here, whatever its genre.
        courant[0] = p[0];
        courant[1] = p[1];
    }
    *nombre = 0;
    *ferme = 0;
    std::vector<float> chaine;
    if (segments.empty()) return chaine;
    auto proche = [](const float* p, const float* q) { return Vect2Distance(p, q) <= 0.01f; };
    auto bout = [&](size_t s, int e) { return e ? segments[s].b : segments[s].a; };
    // An open end: an end point no other end point meets.
    size_t depart = 0;
    int e = 0;
    bool ouvert = false;
    for (size_t s = 0; s < segments.size() && !ouvert; ++s)
        for (int j = 0; j < 2 && !ouvert; ++j) {
            bool rencontre = false;
            for (size_t t = 0; t < segments.size() && !rencontre; ++t)
                rencontre = t != s && (proche(bout(s, j), bout(t, 0)) || proche(bout(s, j), bout(t, 1)));
            if (rencontre) continue;
            ouvert = true;
            depart = s;
            e = j;
        }
    *ferme = ouvert ? 0 : 1;
    std::vector<char> utilise(segments.size(), 0);
    // The first edge gives both its ends, each later one only its far end, so a joint appears
    // once. A closed square gives 2 + 3 = 5 points, the last on the first.
    const float* p = bout(depart, e);
    chaine.insert(chaine.end(), p, p + 2);
    p = bout(depart, 1 - e);
    chaine.insert(chaine.end(), p, p + 2);
    utilise[depart] = 1;
    for (;;) {
        size_t suivant = segments.size();
        int j = 0;
        for (size_t t = 0; t < segments.size() && suivant == segments.size(); ++t) {
            if (utilise[t]) continue;
            for (j = 0; j < 2; ++j)
                if (proche(bout(t, j), p)) {
                    suivant = t;
                    break;
                }
        }
        if (suivant == segments.size()) break;
        utilise[suivant] = 1;
        p = bout(suivant, 1 - j);
        chaine.insert(chaine.end(), p, p + 2);
    }
    *nombre = int(chaine.size() / 2);
    return chaine;
}
