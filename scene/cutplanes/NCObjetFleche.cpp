/*
 * Builds the solid for an arrow kind given by number, as facets merged into the object itself.
 * Construit empties the object and then picks one of three routes: a coloured three-axis figure, a
 * letter or ring joined to a pin, or a single turned profile. Turned parts start as (r, h) points,
 * which Tourne discretises and revolves about an axis through the origin. Letters and the ring are
 * written facet by facet, and their construction is finished before the pin is merged. Both the
 * constructor and SetType go through Construit, so a change of kind is always a full rebuild.
 */
#include "scene/cutplanes/NCObjetFleche.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/geometry/NCMatrice33.h"
#include "geometry/mesh/NCCollisionConstruct.h"
#include "geometry/profiles/NCProfilEvolue.h"

namespace {

// Used twice in Tourne, for cutting the profile's arcs into points and for the revolution, so it
// sets the fineness of both.
constexpr float Tolerance = 0.05f;

struct Point {
    float r, h;
};

// The profile (r, h) of the kinds of revolution, from the first point to the last; kinds 0
// and 1 end with an arc centred on (0, 35) up to (0, 41.4).
bool ProfilRevolution(int type, NCProfilEvolue& profil)
{
    // The row number is the kind, so rows can't be reordered or removed without changing what
    // existing kinds look like. Rows 4 and 8 have the same shape and differ only in the colour
    // CouleurType gives them; row 13 runs to negative h, so its body lies below the origin.
    static const std::vector<Point> profils[] = {
        {{0, 0}, {10, 20}, {4, 20}, {4, 30}},                                             // 0 (then the knob)
        {{0, 0}, {10, 20}, {4, 20}, {4, 30}},                                             // 1
        {{0, 0}, {10, 20}, {4, 20}, {4, 30}, {20, 30}, {20, 32}, {0, 32}},                // 2
        {{0, 0}, {4, 0}, {4, 20}, {10, 20}, {10, 32}, {0, 32}},                           // 3
        {{0, 0}, {10, 32}, {0, 32}},                                                      // 4
        {{0, 0}, {2, 0}, {2, 14}, {4, 14}, {4, 20}, {2, 20}, {2, 28}, {10, 28}, {0, 32}}, // 5
        {{0, 0}, {2, 0}, {2, 28}, {10, 28}, {0, 32}},                                     // 6
        {{0, 0}, {4, 0}, {4, 20}, {0, 20}},                                               // 7
        {{0, 0}, {10, 32}, {0, 32}},                                                      // 8
        {{0, 0}, {5, 0}, {5, 32}, {0, 32}},                                               // 9
        {{0, 0}, {10, 30}, {20, 30}, {20, 32}, {0, 32}},                                  // 10
        {{0, 0}, {4, 20}, {6, 20}, {10, 20}, {15, 30}, {0, 30}},                          // 11
        {{0, 0}, {2, 0}, {2, 10}, {5, 10}, {0, 20}},                                      // 12
        {{0, 0}, {5, -10}, {0, -10}},                                                     // 13
    };
    static const std::vector<Point> epingle = {{0, 0}, {6, 0}, {6, 30}, {10, 30}, {0, 60}};
    static const std::vector<Point> baguette = {{0, -30}, {6, -20}, {6, 20}, {0, 30}};
    const std::vector<Point>* points = nullptr;
    // Kinds 14 to 17 have no profile here because Construit assembles them itself; these and other
    // unlisted numbers return false with the profile untouched.
    if (type >= 0 && type <= 13) points = &profils[type];
    if (type == 18) points = &epingle;
    if (type == 19) points = &baguette;
    if (!points) return false;
    for (const Point& p : *points) profil.AjoutePoint(p.r, p.h, 1);
    // The arc continues from the last point (4, 30). Its radius is sqrt(4² + 5²), about 6.4, which
    // puts its top on the axis at 35 + 6.4 = 41.4; moving that last point means recomputing the
    // end.
    if (type == 0 || type == 1) profil.AjouteArc(NCVecteur2D(0, 35), NCVecteur2D(4, 30), NCVecteur2D(0, 41.4f), 0, 1);
    return true;
}

// The result refers to a static colour, so it stays valid after the call. Kinds without a case,
// such as 1, 2, 3, 5 and 13, take the default.
const NCCouleur& CouleurType(int type)
{
    static const NCCouleur gris(150, 150, 150), rose(250, 150, 150), bleu(0, 0, 250), jaune(250, 250, 0),
        vert(150, 250, 150), cyan(0, 250, 250), rouge(250, 0, 0), pourpre(250, 0, 150), magenta(250, 0, 250),
        sombre(100, 100, 100);
    switch (type) {
    case 0: return gris;
    case 4: return bleu;
    case 6: return jaune;
    case 7: return vert;
    case 8: return cyan;
    case 9:
    case 12: return rouge;
    case 10: return pourpre;
    case 11: return magenta;
    case 18:
    case 19: return sombre;
    default: return rose;
    }
}

// The body of revolution of a profile about an axis through the origin, into the object.
void Tourne(NCObjetCol& objet, NCProfilEvolue& profil, const NCVecteur3D& axe)
{
    // The discretised points are owned here and freed on return; when there are none, the object
    // is left as it was.
    std::unique_ptr<NCProfil<NCVecteur2D>> points(profil.Discretise(Tolerance));
    if (points) objet.ConstruireRevolution(NCVecteur3D(0, 0, 0), axe, *points, true, Tolerance);
}

// Flat bars of width 2 in the plane h = 65, each given by its four corners around the centre.
void ConstruitLettre(NCObjetCol& objet, int type)
{
    struct Barre {
        float p[4][2];
    };
    // Indexed by type - 14, so the caller must pass 14, 15 or 16: 14 gives two crossed diagonals,
    // 15 three bars meeting at the centre, 16 two horizontals joined by a diagonal. The plane h =
    // 65 leaves them 5 above the pin's tip at 60.
    static const std::vector<Barre> lettres[3] = {
        {{{{-11, 9}, {-9, 11}, {11, -9}, {9, -11}}}, {{{-9, -11}, {-11, -9}, {9, 11}, {11, 9}}}},
        {{{{-1, 0}, {-1, 10}, {1, 10}, {1, 0}}},
         {{{-9, -11}, {-11, -9}, {-1, 1}, {1, -1}}},
         {{{11, -9}, {9, -11}, {-1, -1}, {1, 1}}}},
        {{{{-10, 9}, {-10, 11}, {10, 11}, {10, 9}}},
         {{{-9, -11}, {-11, -9}, {9, 11}, {11, 9}}},
         {{{-10, -11}, {-10, -9}, {10, -9}, {10, -11}}}},
    };
    NCCollisionConstruct* c = objet.AjouterCollisionConstruct();
    for (const Barre& b : lettres[type - 14]) {
        NCVecteur3D p[4];
        for (int k = 0; k < 4; ++k) p[k] = NCVecteur3D(b.p[k][0], b.p[k][1], 65);
        c->AjouteFacette(4, p, NCVecteur3D(0, 0, 1));
    }
    objet.FinirConstruction();
}

// The triangle a, b, c with its flat normal.
void Triangle(NCCollisionConstruct& c, const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& d,
              const NCVecteur3D& normale)
{
    const NCVecteur3D p[3] = {a, b, d};
    c.AjouteFacette(3, p, normale);
}

// The direction follows the order of the points: swapping b and c reverses it.
NCVecteur3D Normale(const NCVecteur3D& a, const NCVecteur3D& b, const NCVecteur3D& c)
{
    NCVecteur3D n = (b - a).ProduitVectoriel(c - a);
    n.Normalise();
    return n;
}

// Three quarters of a tube of radius 5 about Z at radius 30, closed at its start, with an
// arrowhead at its end (0, -30, 0) pointing along +X.
void ConstruitAnneau(NCObjetCol& objet)
{
    constexpr float Degre = 3.14159265358979f / 180.0f;
    // 27 sections of 10 degrees make the 270 degrees of the ring, and 20 steps of 18 degrees close
    // each circle. The angles are written out below, so changing either count alone would alter
    // the sweep or leave the tube open.
    constexpr int Sections = 27, Pas = 20;
    const auto chemin = [&](int i) {
        return NCVecteur3D(30 * std::cos(float(i) * 10 * Degre), 30 * std::sin(float(i) * 10 * Degre), 0);
    };
    std::vector<std::vector<NCVecteur3D>> cercles(Sections + 1);
    for (int i = 0; i <= Sections; ++i) {
        const NCVecteur3D p = chemin(i);
        // The circle is set square to the chord towards the next path point. The last circle, i =
        // 27, therefore reads chemin(28), a point past the end of the tube that is used only for
        // direction.
        NCVecteur3D z = chemin(i + 1) - p;
        z.Normalise();
        NCMatrice33 r;
        r.SetDirection(z);
        NCRepere3D repere;
        repere.SetRotation(r);
        const NCVecteur3D x = repere.TourneVecteur(NCVecteur3D(1, 0, 0)),
                          y = repere.TourneVecteur(NCVecteur3D(0, 1, 0));
        for (int k = 0; k < Pas; ++k) {
            const float phi = float(k) * 18 * Degre;
            cercles[size_t(i)].push_back(p + x * (5 * std::cos(phi)) + y * (5 * std::sin(phi)));
        }
    }
    NCCollisionConstruct& c = *objet.AjouterCollisionConstruct();
    for (int i = 0; i < Sections; ++i)
        for (int k = 0; k < Pas; ++k) {
            // Vertex k of one circle is joined to vertex k of the next, and the modulo links
            // vertex 19 back to vertex 0. The quad is split along a-d, and both halves take the
            // first one's normal so that it stays one flat face.
            const NCVecteur3D& a = cercles[size_t(i)][size_t(k)];
            const NCVecteur3D& b = cercles[size_t(i + 1)][size_t(k)];
            const NCVecteur3D& d = cercles[size_t(i + 1)][size_t((k + 1) % Pas)];
            const NCVecteur3D& e = cercles[size_t(i)][size_t((k + 1) % Pas)];
            const NCVecteur3D n = Normale(a, b, d);
            Triangle(c, a, b, d, n);
            Triangle(c, a, d, e, n);
        }
    const NCVecteur3D debut = chemin(0);
    // The start is closed by a fan of 20 triangles around the path's first point, using the first
    // circle's own vertices so that the edges coincide.
    for (int k = 0; k < Pas; ++k) {
        const NCVecteur3D& a = cercles[0][size_t((k + 1) % Pas)];
        const NCVecteur3D& b = cercles[0][size_t(k)];
        Triangle(c, debut, a, b, Normale(debut, a, b));
    }
    // The arrowhead in the plane x = 0: a flat ring from radius 5 to 10, then a cone.
    const NCVecteur3D fin(0, -30, 0), pointe(30, -30, 0);
    const auto point = [&](float r, int k) {
        // The modulo gives k = 20 exactly the coordinates of k = 0, where the cosine of a full
        // turn could differ by rounding and leave a crack.
        const float phi = float(k % Pas) * 18 * Degre;
        return fin + NCVecteur3D(0, r * std::cos(phi), r * std::sin(phi));
    };
    for (int k = 0; k < Pas; ++k) {
        const NCVecteur3D a = point(5, k), b = point(10, k), d = point(10, k + 1), e = point(5, k + 1);
        Triangle(c, a, b, d, NCVecteur3D(-1, 0, 0));
        Triangle(c, a, d, e, NCVecteur3D(-1, 0, 0));
        Triangle(c, b, pointe, d, Normale(b, pointe, d));
    }
    objet.FinirConstruction();
}

} // namespace

NCObjetFleche::NCObjetFleche(int type) : m_nType(type) { Construit(); }

NCObjetFleche::~NCObjetFleche() = default;

void NCObjetFleche::SetType(int type)
{
    m_nType = type;
    Construit();
}

void NCObjetFleche::Construit()
{
    // Everything below adds to the object, so without this a second SetType would pile the new
    // shape on the old one.
    Vider();
    if (m_nType == 21) {
        // Three arrows along X, Y and Z around a ball, red, green, blue and yellow.
        const NCVecteur3D axes[3] = {NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)};
        const NCCouleur couleurs[4] = {NCCouleur(250, 0, 0), NCCouleur(0, 250, 0), NCCouleur(0, 0, 250),
                                       NCCouleur(250, 250, 0)};
        // The table is exactly these four: each merged piece finds its own entry, and the
        // entries the merges append for the parts' contours are folded back onto them.
        NCTab<NCCouleur>& table = GetTableCouleurs();
        table.Vide();
        for (const NCCouleur& c : couleurs) *table.AjouteElement() = c;
        for (int i = 0; i < 4; ++i) {
            NCProfilEvolue profil;
            if (i < 3) {
                // A shaft of radius 5 up to 20, then a head of radius 10 narrowing to the tip at
                // 40. The arrows start at the origin, so their first 10 units are hidden in the
                // ball of radius 10.
                for (const Point& p : {Point{0, 0}, Point{5, 0}, Point{5, 20}, Point{10, 20}, Point{0, 40}})
                    profil.AjoutePoint(p.r, p.h, 1);
            } else {
                profil.AjoutePoint(0, -10, 1);
                profil.AjouteArc(NCVecteur2D(0, 0), NCVecteur2D(0, -10), NCVecteur2D(0, 10), 0, 1);
            }
            NCObjetCol partie;
            Tourne(partie, profil, i < 3 ? axes[i] : axes[2]);
            // The part is coloured before the merge, since after it the four parts belong to one
            // object and would no longer be told apart.
            partie.SetCouleur(couleurs[i]);
            Ajouter(partie);
        }
        for (UINT k = 0; m_pContour && k < m_pContour->GetNombre(); ++k) {
            NCFilPoint& p = *m_pContour->Element(k);
            const intptr_t v = p.GetValeur();
            // The test v < 4 passes over entries already in place and also negative values, so the
            // cast to UINT after it can't wrap.
            if (p.GetType() != 1 || v < 4 || UINT(v) >= table.GetNombre()) continue;
            // References are matched by colour: one to an appended entry 5 holding (0, 250, 0)
            // becomes 1. This has to run before the table is cut to four, while the appended
            // colours can still be read.
            for (int j = 0; j < 4; ++j)
                if (*table.Element(UINT(v)) == couleurs[j]) p.SetReference(j);
        }
        if (table.GetNombre() > 4) table.ImposeNombre(4);
        CalculerBoite();
    } else if (m_nType >= 14 && m_nType <= 17) {
        // A letter or the rotation ring over a pin merged into the arrow.
        if (m_nType == 17)
            ConstruitAnneau(*this);
        else
            ConstruitLettre(*this, m_nType);
        NCProfilEvolue profil;
        if (m_nType == 17) {
            // The ring borrows the plain pin of kind 18; the letters get one with a base of radius
            // 7.5 below h = 0.
            ProfilRevolution(18, profil);
        } else {
            for (const Point& p : {Point{0, -7.5f}, Point{7.5f, -7.5f}, Point{7.5f, 0}, Point{6, 0}, Point{6, 30},
                                   Point{10, 30}, Point{0, 60}})
                profil.AjoutePoint(p.r, p.h, 1);
        }
        NCObjetCol pied;
        Tourne(pied, profil, NCVecteur3D(0, 0, 1));
        Ajouter(pied);
        // One colour is set for the whole object once the pin is in, unlike the three-axis figure.
        SetCouleur(m_nType == 17 ? NCCouleur(150, 150, 150) : NCCouleur(100, 100, 100));
    } else {
        NCProfilEvolue profil;
        // A kind without a profile stops here: the object stays empty and the two scale settings
        // below are not applied.
        if (!ProfilRevolution(m_nType, profil)) return;
        Tourne(*this, profil, NCVecteur3D(0, 0, 1));
        SetCouleur(CouleurType(m_nType));
    }
    SetConserveEchelle(true);
    SetRapEchelle(2.0f);
}
