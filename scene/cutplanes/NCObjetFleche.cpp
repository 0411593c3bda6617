#include "scene/cutplanes/NCObjetFleche.h"

#include <memory>
#include <vector>

#include "geometry/profiles/NCProfilEvolue.h"

namespace {

constexpr float Tolerance = 0.05f;

struct Point {
    float r, h;
};

// The profile (r, h) of the kinds of revolution, from the first point to the last; kinds 0
// and 1 end with an arc centred on (0, 35) up to (0, 41.4).
bool ProfilRevolution(int type, NCProfilEvolue& profil)
{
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
    if (type >= 0 && type <= 13) points = &profils[type];
    if (type == 18) points = &epingle;
    if (type == 19) points = &baguette;
    if (!points) return false;
    for (const Point& p : *points) profil.AjoutePoint(p.r, p.h, 1);
    if (type == 0 || type == 1) profil.AjouteArc(NCVecteur2D(0, 35), NCVecteur2D(4, 30), NCVecteur2D(0, 41.4f), 0, 1);
    return true;
}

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
    std::unique_ptr<NCProfil<NCVecteur2D>> points(profil.Discretise(Tolerance));
    if (points) objet.ConstruireRevolution(NCVecteur3D(0, 0, 0), axe, *points, true, Tolerance);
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
    Vider();
    if (m_nType == 21) {
        // Three arrows along X, Y and Z around a ball, red, green, blue and yellow.
        const NCVecteur3D axes[3] = {NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(0, 0, 1)};
        const NCCouleur couleurs[4] = {NCCouleur(250, 0, 0), NCCouleur(0, 250, 0), NCCouleur(0, 0, 250),
                                       NCCouleur(250, 250, 0)};
        for (int i = 0; i < 4; ++i) {
            NCProfilEvolue profil;
            if (i < 3) {
                for (const Point& p : {Point{0, 0}, Point{5, 0}, Point{5, 20}, Point{10, 20}, Point{0, 40}})
                    profil.AjoutePoint(p.r, p.h, 1);
            } else {
                profil.AjoutePoint(0, -10, 1);
                profil.AjouteArc(NCVecteur2D(0, 0), NCVecteur2D(0, -10), NCVecteur2D(0, 10), 0, 1);
            }
            NCObjetCol partie;
            Tourne(partie, profil, i < 3 ? axes[i] : axes[2]);
            partie.SetCouleur(couleurs[i]);
            Ajouter(partie);
        }
        CalculerBoite();
    } else {
        NCProfilEvolue profil;
        if (!ProfilRevolution(m_nType, profil)) return;
        Tourne(*this, profil, NCVecteur3D(0, 0, 1));
        SetCouleur(CouleurType(m_nType));
    }
    SetConserveEchelle(true);
    SetRapEchelle(2.0f);
}
