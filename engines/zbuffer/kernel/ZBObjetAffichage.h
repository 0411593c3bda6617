#pragma once
// The kernel's display objects: what it draws of tools, holders, stock and models, as line
// commands for the wire view and face groups (one colour each) for the shaded view. Routines
// fill them (polylines, meridians, fans, bands and faces of revolution), move and bound them,
// merge their vertices and split large groups into small ones for drawing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct ZBEtatNoyau;
struct ZBPointProfil;

struct ZBCommandeTrace {
    int16_t code; // 0 a point, 1 move to, 2 line to
    int16_t couleur;
    float x, y, z;
};

struct ZBFace {
    float normale[3];
    int n; // 3 or 4
    int sommets[4];
    float centre[3];
    float rayon;
};

struct ZBGroupeFaces {
    std::vector<ZBFace> faces;
    std::vector<int> aretesDebut, aretesFin;
    std::vector<std::array<float, 3>> sommets;
    float min[3] = {10000.0f, 10000.0f, 10000.0f};
    float max[3] = {-10000.0f, -10000.0f, -10000.0f};
    float taille = 0.0f;
    int16_t couleur = 0;
};

struct ZBObjetAffichage {
    std::vector<ZBCommandeTrace> commandes;
    // Not 0 once built (an object built and left empty has 1 and no commands).
    int capacite = 0;
    float min[3] = {100000.0f, 100000.0f, 100000.0f};
    float max[3] = {-100000.0f, -100000.0f, -100000.0f};
    std::vector<ZBGroupeFaces> groupes;
};

constexpr int ZB_FACES_GROUPE = 60;

void ZBInitObjetAffichage(ZBObjetAffichage* objet);
void ZBVideObjetAffichage(ZBObjetAffichage* objet);
// The next command slot (room grows by 100); null when memory fails (kernel message 47 for
// the first slots, 48 for a growth), the object kept as it was.
ZBCommandeTrace* ZBNouvelleCommande(ZBObjetAffichage* objet);
ZBCommandeTrace* ZBAjouteCommande(ZBObjetAffichage* objet, int code, int couleur, float x, float y, float z);
void ZBAjoutePoint(ZBObjetAffichage* objet, const float* point, int couleur);

// Lines: n points (x, y) pairs at one height, a move then lines; segments from a at za to b
// at zb; a profile turned about Z by an angle (radians), each point in the colour of its
// cutting flag.
void ZBTracePolyligne(ZBObjetAffichage* objet, int n, const float* points, float z, int couleur);
void ZBTraceSegments(ZBObjetAffichage* objet, int n, const float* a, float za, const float* b, float zb, int couleur);
void ZBTraceMeridien(const ZBEtatNoyau& k, ZBObjetAffichage* objet, int n, const ZBPointProfil* profil, float angle);

// Faces, each in the group of its colour.
void ZBFacesEventail(ZBObjetAffichage* objet, int n, const float* points, float z, const float* sommet, int couleur);
void ZBFacesBande(ZBObjetAffichage* objet, int n, const float* a, float za, const float* b, float zb, int couleur);
// The band of a profile between two angles: quadrilaterals, or triangles where a point lies
// on the axis.
void ZBFacesRevolution(const ZBEtatNoyau& k, ZBObjetAffichage* objet, int n, const ZBPointProfil* profil, float a1,
                       float a2);
// A triangle (n 3) or a quadrilateral (n 4); false for a face too small to have a normal.
bool ZBAjouteFace(ZBGroupeFaces* groupe, int n, const float* p0, const float* p1, const float* p2, const float* p3);

int ZBChercheGroupe(const ZBObjetAffichage* objet, int couleur);
ZBGroupeFaces* ZBGroupeCouleur(ZBObjetAffichage* objet, int couleur);
void ZBBoiteGroupe(ZBGroupeFaces* groupe);
// Every side of every face, each unordered pair of vertices once.
void ZBAretesGroupe(ZBGroupeFaces* groupe);
// The vertices of a group being made unique, with the cells of a grid as fine as the merge
// distance that hold them, so that finding a vertex near a point costs the same however many
// vertices there are.
class ZBIndexSommets {
public:
    explicit ZBIndexSommets(std::vector<std::array<float, 3>>& sommets) : m_sommets(sommets) {}
    std::vector<std::array<float, 3>>& Sommets() { return m_sommets; }
    // The first vertex within a squared distance of 0.000005 of the point, else the point
    // appended; its index. A point with a coordinate that is not finite is never merged.
    int Unique(const float* point);

private:
    struct Cellule {
        int64_t x, y, z;
        bool operator==(const Cellule& c) const { return x == c.x && y == c.y && z == c.z; }
    };
    struct Hachage {
        size_t operator()(const Cellule& c) const;
    };
    std::vector<std::array<float, 3>>& m_sommets;
    std::unordered_map<Cellule, std::vector<int>, Hachage> m_cellules;
};
int ZBSommetUnique(ZBIndexSommets& sommets, const float* point);
void ZBFusionneSommets(ZBGroupeFaces* groupe);
void ZBFinaliseGroupe(ZBGroupeFaces* groupe);
// Group g split into groups of at most `maximum` faces (in boxes halved along their largest
// extent); a group under the maximum is only finalised. The object's groups are replaced.
void ZBRegroupeFaces(ZBObjetAffichage* objet, int g, int maximum = ZB_FACES_GROUPE);

// Every point, vertex, face centre and bound moved by -v (nothing for an object without
// commands); every point, vertex, normal and centre times m (a row vector times m), bounds
// left; the bounds from the commands and the groups; the source's commands and groups moved
// into the object.
void ZBTranslateObjet(ZBObjetAffichage* objet, const float* v);
void ZBTransformeObjet(ZBObjetAffichage* objet, const float* m);
void ZBBoiteObjet(ZBObjetAffichage* objet);
void ZBAjouteObjet(ZBObjetAffichage* objet, ZBObjetAffichage* source);
