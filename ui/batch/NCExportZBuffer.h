#pragma once
// The Z-buffer picture of a scene turned into facets that the first stock of the current
// state then shows: the depth segments of the picture's pixels become the vertices, and the
// blocks of four neighbouring pixels are closed by walls and caps between their chains. Each
// triangle takes the colour of one of its segments. The export merges the picture's
// near-coincident segments in place before it meshes them.
#include <cstdint>
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class NCCollisionFixe;
class NCGL;
struct ZBEntree;
struct ZBGrilleTuiles;
struct ZBTuile;

class NCExportZBuffer {
public:
    // Does the whole export for the scene: nothing without a Z-buffer run of the current
    // plan, a session of that scene or a stock in the current state.
    void Construit(NCGL* scene);
    // The facets of a grid into a piece, the vertices taken from the grid's model space
    // through versObjet.
    void ConstruitPiece(ZBGrilleTuiles& grille, NCCollisionFixe& piece, const NCRepere3D& versObjet);
    // Two segments after a chain's head that lie within 0.001 of each other are unlinked, as
    // long as any are left; the heads stay.
    static void FusionneSegments(ZBGrilleTuiles& grille);
    // The number of segments of the chain that starts at the head; 0 for a negative head.
    static int CompteSegments(const ZBTuile& tuile, int16_t tete);

private:
    // The current block's corners: 0 (x, y), 1 (x+1, y), 2 (x+1, y+1), 3 (x, y+1).
    struct Coin {
        ZBTuile* tuile = nullptr;
        std::vector<int32_t>* sommets = nullptr; // the vertex of each segment of the tile
        int16_t t = -1;                          // the chain position
        int D = 0;                               // the segments left
    };
    // The segment at a corner's position and the one after it (null when there is none).
    const ZBEntree* Cur(int c) const;
    const ZBEntree* Nxt(int c) const;
    int VCur(int c) const;
    int VNxt(int c) const;
    void Avance(int c, int fois);
    // For the current corner k, its followers and the segments of all four.
    void LitCoins(int k);
    void AjouteTriangle(NCCollisionFixe& piece, int a, int b, int c, int couleur);
    // One pass of the block's walk; false when it did nothing more.
    bool Passe(NCCollisionFixe& piece);
    bool Mur(NCCollisionFixe& piece);
    bool TroisCoins(NCCollisionFixe& piece);
    bool Intervalle();
    bool Reste();

    ZBGrilleTuiles* m_pGrille = nullptr;
    std::vector<std::vector<int32_t>> m_sommets; // by tile
    Coin m_coins[4];
    int m_k = 0, m_k1 = 1, m_k2 = 2, m_k3 = 3;
    // The facet budget and what is used of it.
    int m_nFaces = 0;
};

// The export of the scene view's Z-buffer picture into the first stock (command ID_VUE_EXPORT_ZBUFFER).
void ExporteZBuffer(NCGL* scene);
