#pragma once
// A layered depth image of solids seen from one view frame, in true colour: for each pixel of
// a W x H grid, the depths (growing toward the viewer) where the view ray crosses a surface,
// largest first, consecutive entries bounding material. The pixel lists live in tiles of
// 18 x 18 pixels that create their storage with their first entry. Comparisons draw scene
// objects into solids, subtract them and colour their deviations; a Z-buffer run exports a
// stock's grid into one.
#include <cstdint>
#include <vector>

#include "core/colours/NCCouleurBase.h"
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCRepere3D.h"

class NCMachineMove;
class NCOutilLibElement;

// One entry of a pixel list.
struct TYPE_RECZONE_2 {
    int32_t proprietaire = 0; // the NC record or drawn face; -2 once freed
    uint8_t drapeaux = 0;     // bit 0 hidden; 255 made by a part of the tool that must not cut
    uint8_t ombre = 0;        // lighting 0..255
    uint32_t couleur = 0;     // packed colour: the pixel takes bytes 2, 1, 0
    uint8_t marque = 0;       // tool piece or drawing pass
    float profondeur = 0.0f;
    int16_t suivant = -1;
    uint8_t zone = 0;
};

// A link of the zone labelling: a neighbouring tile's entry and its zone.
struct ZBLienZone {
    int16_t tuile = -1;
    int16_t entree = -1;
    int32_t zone = 0;
};

// One tile of a solid.
class ZBTuileSolide {
public:
    struct Ligne {
        uint8_t entrees = 0;
        float min = 0.0f;
        float max = 0.0f;
    };

    // The rectangle; no storage, changed 0, depth range unknown. True when w x h exceeds 5000.
    bool Initialise(int x0, int y0, int w, int h);
    // An entry index, or -1 when no storage can be had (indices are 16-bit).
    int AlloueEntree();
    void LibereEntree(int index);
    void Libere();
    // Empties the lists and the free stack; the storage stays.
    void Vide();
    void CalculeLigne(int ligne);
    // True when the tile holds no entry.
    bool CalculeBornes();
    // Copies into another tile, each pixel's rendered colour and depth from its first entry,
    // or its last with sens -1; true when storage could not be had.
    bool Copie(ZBTuileSolide& destination, int sens) const;
    bool HasStockage() const { return !m_tetes.empty(); }

    uint8_t m_modifie = 0;
    int16_t x0 = 0, y0 = 0, w = 0, h = 0, x1 = 0, y1 = 0;
    std::vector<int16_t> m_tetes;
    float m_profondeurMin = 100001.0f, m_profondeurMax = -100001.0f;
    int16_t m_nUtilises = 0, m_nCapacite = 0;
    std::vector<TYPE_RECZONE_2> m_entrees;
    int16_t m_nHautLibre = 0, m_nCapaciteLibre = 0;
    std::vector<int16_t> m_pileLibre;
    std::vector<Ligne> m_lignes;
    std::vector<uint8_t> m_couleurs; // 3 bytes a pixel, as rendered
    std::vector<float> m_profondeurs;
    std::vector<ZBLienZone> m_liens[2];
};

// The tool-image holder of a screen: the current tool assembly and its frame, and a solid of
// its own into which the screen draws the tool, holder and extension.
class ZBSolid;
class ZBPorteOutil {
public:
    ZBPorteOutil();
    ~ZBPorteOutil();
    ZBPorteOutil(const ZBPorteOutil&) = delete;
    ZBPorteOutil& operator=(const ZBPorteOutil&) = delete;

    NCOutilLibElement* m_pOutil = nullptr;
    NCRepere3D m_repere;
    std::vector<uint8_t> m_image; // the screen image of the tool, empty at first
    ZBTuileSolide m_tuile;
    ZBSolid* m_pSolide;
};

class ZBSolid {
public:
    static constexpr int TAILLE_TUILE = 18;

    ZBSolid();
    ZBSolid(const ZBSolid&) = delete;
    ZBSolid& operator=(const ZBSolid&) = delete;
    ~ZBSolid();

    // Sizes the solid: W x H pixels seen through the frame (world to grid); tiles created
    // without storage, bounds reset. Throws the integer 1 when the tiles cannot be had.
    void Dimensionne(const void* plansCoupe, int valeurPlans, const NCRepere3D& repere, int largeur, int hauteur,
                     int type, int indexMachine);
    // The grid of another solid (sizes, frames, bounds), with fresh empty tiles; for a solid
    // without tiles.
    void CopieGrille(const ZBSolid& autre);
    void LibereTuiles();
    // Empties every tile with storage; the changed rectangle becomes empty.
    void Vide();
    // Inserts a copy of the entry into pixel (x, y)'s list by depth, before an equal depth.
    void InserePoint(int x, int y, const TYPE_RECZONE_2& entree);
    void SetSens(int sens) { m_nSens = sens; }
    // A W x H deviation buffer (contents undefined).
    void AlloueEcarts();
    // The colour of every slot handed out.
    void SetCouleur(uint32_t couleur);
    // The world point of the n-th entry of pixel (x, y); false (point unchanged) when missing.
    bool GetPoint(int x, int y, NCVecteur3D& point, int n) const;
    NCBoite3D GetBoite() const;

    // Tile of pixel (x, y), null outside.
    ZBTuileSolide* GetTuile(int x, int y);
    const ZBTuileSolide* GetTuile(int x, int y) const;
    ZBTuileSolide* GetTuileIndex(int i) { return i >= 0 && i < int(m_tuiles.size()) ? &m_tuiles[size_t(i)] : nullptr; }
    // The first entry of pixel (x, y), null when empty.
    const TYPE_RECZONE_2* GetEntree(int x, int y) const;
    // The entries of pixel (x, y), largest depth first.
    std::vector<TYPE_RECZONE_2> GetEntrees(int x, int y) const;

    int GetLargeur() const { return m_nLargeur; }
    int GetHauteur() const { return m_nHauteur; }
    int GetTuilesX() const { return m_nTuilesX; }
    int GetTuilesY() const { return m_nTuilesY; }
    const NCRepere3D& GetRepere() const { return m_repere; }
    const NCRepere3D& GetRepereInverse() const { return m_inverse; }
    float GetEchelle() const { return m_fEchelle; }
    int GetSens() const { return m_nSens; }
    int GetType() const { return m_nType; }
    int GetIndexMachine() const { return m_nIndexMachine; }
    NCMachineMove* GetMachine() const { return m_pMachine; }
    std::vector<float>& GetEcarts() { return m_ecarts; }
    void EtendBoite(const NCVecteur3D& p);
    // The changed rectangle: xmin, ymin, xmax, ymax; empty is (W, H, 0, 0).
    int m_rectangle[4] = {0, 0, 0, 0};
    void EtendRectangle(int x, int y);
    NCCouleurBase m_couleur;
    float m_fTolerancePick = 0.001f;
    ZBPorteOutil* m_pPorteOutil = nullptr;
    const void* m_pPlansCoupe = nullptr;
    int m_nValeurPlans = 0;

private:
    int m_nLargeur = 0, m_nHauteur = 0;
    int m_nTuilesX = 0, m_nTuilesY = 0;
    NCRepere3D m_repere;
    NCRepere3D m_inverse;
    float m_fEchelle = 1.0f;
    std::vector<ZBTuileSolide> m_tuiles;
    NCVecteur3D m_boiteMin;
    NCVecteur3D m_boiteMax;
    std::vector<float> m_ecarts;
    NCMachineMove* m_pMachine = nullptr;
    int m_nType = 0;
    int m_nIndexMachine = 0;
    int m_nSens = 1;
};
