#pragma once
// A layered depth image of solids seen from one view frame, in true colour: for each pixel of
// a W x H grid, the depths (growing toward the viewer) where the view ray crosses a surface,
// largest first, consecutive entries bounding material. The pixel lists live in tiles of
// 18 x 18 pixels that create their storage with their first entry. Comparisons draw scene
// objects into solids, subtract them and colour their deviations; a Z-buffer run exports a
// stock's grid into one.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/colours/NCCouleurBase.h"
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCPln.h"
#include "core/geometry/NCRepere3D.h"
#include "platform/mfc/CString.h"

class NCAttribut;
class NCComparParam;
struct ZBOutilBalaye;
class NCMachineMove;
class NCObjet;
class NCObjetCol;
class NCObjetSet;
class NCOutilLibElement;

// A screen image: width, height, three colour bytes a pixel (blue, green, red) and a depth a
// pixel, both row by row.
struct NCImageProfondeur {
    int largeur = 0, hauteur = 0;
    std::vector<uint8_t> couleurs;
    std::vector<float> profondeurs;
    // Black, at the background depth -100000.
    void Dimensionne(int largeur, int hauteur);
    // Written as a picture file of the name's format (".png", ".jpg" or ".bmp"); false when
    // the file cannot be written.
    bool Ecrit(const char* chemin) const;
};

// The cut planes a solid is drawn with: the planes (each may be off), the display mode (0 cut
// away and capped, 1 the sections alone, 2 the cut faces, 3 no planes) and the caps' material.
struct ZBCoupesSolide {
    struct Plan {
        NCPln plan;
        bool eteint = false;
    };
    std::vector<Plan> plans;
    int mode = 3;
    NCCouleurBase matiere;
};

// The lighting of the faces drawn into a solid: an ambient value and lights, each a direction
// towards the light (view coordinates, y upwards) and an intensity in per cent.
struct ZBEclairageSolide {
    struct Lumiere {
        NCVecteur3D direction;
        float intensite;
    };
    float ambiante = 0.0f;
    std::vector<Lumiere> lumieres;
    // One light from above left of the viewer, and some ambient light.
    static ZBEclairageSolide Defaut();
};

// The intensity 0..255 of a face of that normal (view coordinates) in that material.
uint8_t ZBOmbrage(const NCVecteur3D& normale, const NCCouleurBase& matiere, const ZBEclairageSolide& eclairage,
                  uint8_t* sortie = nullptr);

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

// One line of the alert-block report: an NC block, its pixels over the limit and the largest
// distance among them.
struct TYPE_ALERTE_BLOC_2 {
    uint32_t bloc = 0;
    uint32_t nombre = 0;
    float maximum = 0.0f;
};

// A link of the zone labelling: a neighbouring tile's entry and its zone.
struct ZBLienZone {
    int16_t tuile = -1;
    int16_t entree = -1;
    int32_t zone = 0;
};

// The key of a solid: two numbers (what it was drawn from) and the frame it was seen through.
struct ZBCleSolide {
    int type = 0;
    int index = 0;
    NCRepere3D repere;
};
// Equal numbers and frames within 1e-5.
bool EgalesCles(const ZBCleSolide& a, const ZBCleSolide& b);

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
    // The material of another tile over the same pixels removed from this one, list by list:
    // surfaces within the tolerance meet, the other's surfaces inside this material become
    // its new faces; a tile left empty releases its storage. The number of entries copied in
    // that carry flags (made by a part of the tool that must not cut), for the caller's alert.
    int Soustrait(const ZBTuileSolide& autre, float tolerance);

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
class ZBVueOutil {
public:
    ZBVueOutil();
    ~ZBVueOutil();
    ZBVueOutil(const ZBVueOutil&) = delete;
    ZBVueOutil& operator=(const ZBVueOutil&) = delete;

    NCOutilLibElement* m_pOutil = nullptr;
    NCRepere3D m_repere;
    std::vector<uint8_t> m_image; // the screen image of the tool, empty at first
    ZBTuileSolide m_tuile;
    ZBSolid* m_pSolide;
    // The picture the tool is drawn into before it is laid over the screen's, made like the
    // screen's on first use.
    NCImageProfondeur m_imageOutil;
};

class ZBSolid {
public:
    static constexpr int TAILLE_TUILE = 18;

    ZBSolid();
    ZBSolid(const ZBSolid&) = delete;
    ZBSolid& operator=(const ZBSolid&) = delete;
    ~ZBSolid();

    // Sizes the solid: W x H pixels seen through the frame (world to grid); tiles created
    // without storage, bounds reset. std::bad_alloc when the tiles cannot be had.
    void Dimensionne(const ZBCoupesSolide* plansCoupe, int valeurPlans, const NCRepere3D& repere, int largeur,
                     int hauteur, int type, int indexMachine);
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

    // The entry a pixel shows: its first, or its last with sens -1; null when empty.
    const TYPE_RECZONE_2* GetEntreeVue(int x, int y) const;

    // Drawing of scene objects, each face lit by the solid's lighting. A convex polygon in grid
    // coordinates, one entry a covered pixel, its depth interpolated into the template.
    void RemplitPolygone(int n, const NCVecteur3D* coins, const TYPE_RECZONE_2& modele);
    // A collision object carried by F (its own placement first), its faces in the colours of
    // its pieces; the bounds widened by its box and the tiles rendered again.
    void AjouteObjet(NCObjetCol* objet, const NCRepere3D& F, uint8_t marque);
    void AjouteEnsemble(NCObjetSet* ensemble, const NCRepere3D& F, uint8_t marque);
    // The objects of a state attribute, at its global frame carried by F.
    void AjouteObjets(NCAttribut* attribut, const NCRepere3D& F, uint8_t marque);

    // Rendering. The rendered colour and depth of every pixel of a tile: the entry it shows
    // (lit by its shade, or by 200 without shading, depth times the sens), or for a stock of
    // the cut kind the cut planes' result in their mode.
    void Colorie(ZBTuileSolide& tuile, bool ombre) const;
    // The sens set, then the row summaries, depth ranges and rendering of the tiles with
    // storage in the tile rectangle (columns x0..x1, rows y0..y1 inclusive), or of all.
    void Recolore(bool ombre, int sens, const int* rectangle = nullptr);
    // The rendered tiles copied into the image where they are nearer, the solid centred in it.
    void Compose(NCImageProfondeur& image, const int* rectangle = nullptr) const;
    // Hidden bits cleared, or flipped, and the tiles that changed rendered again.
    void Demasque();
    void InverseMasque();

    // Deviations against the part, drawn in a solid of the same grid. The full map: for every
    // pixel of the stock, the distance from its surface to the part's nearest point, negative
    // where the part's surface lies in front (material missing). An interruption test, asked
    // before every column, may stop it.
    void CalculeEcarts(const ZBSolid& piece, NCImageProfondeur& image, const std::function<bool()>& interruption = {});
    // One pass of the progressive map on a grid of that step (8, 4, 2, 1), against the part's
    // object; the blocks between the computed points take their value.
    void CalculeEcartsPas(NCObjet* objet, const ZBSolid& piece, NCImageProfondeur& image, int pas,
                          const std::function<bool()>& interruption = {});
    // The surface point of this solid nearest to grid point G within the radius, found by a
    // descent over neighbouring pixels from the pixel of G (or the nearest pixel with material
    // within 31 pixels); false when none.
    bool PointLePlusProche(const NCVecteur3D& G, float rayon, NCVecteur3D& point) const;
    // The image coloured by deviation, in the comparison's band colours (a surface of the raw
    // stock in its own colour), where the comparison shows deviations of that sign.
    void ColorieEcarts(NCImageProfondeur& image, NCComparParam& parametres) const;
    // Every pixel's deviation marked as without stock (100000).
    void PrepareEcarts();
    // The alert-block report appended to the user's alert file (or the file given): for every
    // NC block, the pixels whose first span ends more than 0.1 from the part's nearest point;
    // the blocks with 10 such pixels or more are written in block order with their largest
    // distance. The first 1000 blocks met are counted; the raw stock (block 0) is not written.
    // The file is then shown in the main frame's information pane (AfficheInformation).
    void RapportBlocs(NCObjet* piece);
    void RapportBlocs(NCObjet* piece, const CString& chemin) const;

    // A connected piece of the solid's material, as the zone analysis finds it.
    struct Zone {
        int etiquette = 0; // its number; its entries carry it when it is below 255, else 255
        int pixels = 0;
        double volume = 0.0;    // cubic model units
        float epaisseur = 0.0f; // its thickest span along the view ray, model units
        float ecart = 0.0f;     // the largest distance from its far surface to the part
        NCVecteur3D point;      // the far surface's point of that distance (model space)
        NCVecteur3D min, max;   // its box in model space
    };
    // Zone analysis (comparison mode 3, on the gouge solid): the spans thicker than 0.001 are
    // joined into zones where they overlap in depth between pixels side by side; every entry
    // takes its zone's label (modulo 256) and every zone its size, volume, thickness and, with
    // a part, the depth it goes into the part: the largest distance from its far surface
    // (the stock's) to the part's surface. Largest volume first.
    void AnalyseZones(NCObjet* piece);
    const std::vector<Zone>& GetZones() const { return m_zones; }
    int GetNbZones() const { return int(m_zones.size()); }
    // By the labels the last analysis wrote (255 on the entries it left out): hiding a zone
    // sets bit 0 of its entries' flags, showing clears it; the entries a part of the tool that
    // must not cut made (flags 255) are left as they are. Changed tiles are rendered again.
    void MasqueZone(int etiquette, bool masque);
    // Removes the hidden entries from their lists and renders the solid again; how many.
    int SupprimeMasques();
    // Frees every pair of consecutive entries of a pixel whose depths differ by less than
    // 0.001 (material of no thickness) and renders the solid again; how many entries went.
    int SupprimePairesNulles();
    // The unit normal of the n-th surface of pixel (x, y) in model space, turned towards the
    // viewer by the solid's sense, from the same surface of its eight neighbours taken round
    // in order; false with fewer than two neighbours apart from the point.
    bool NormalePixel(int x, int y, int n, NCVecteur3D& normale) const;

    // The profile-piece sweep: the volume each convex piece of the tool sweeps from debut to
    // fin (tip point then unit axis, float[6], in the solid's model space) removed from the
    // solid. Each piece's volume is bounded in every pixel by the highest and lowest depth of
    // the primitives its move gives (a plunge, a move across the axis, an oblique one or a
    // turning axis, as the Z-buffer kernel builds them); its entries take the move's record and
    // the mark, and the flags 255 for a piece that must not cut. A move whose box misses the
    // solid's bounds or every tile with material is left out. The tiles' rectangle widens the
    // caller's (xmin, ymin, xmax, ymax, clamped to the grid); the tiles are rendered again. The
    // number of entries of non-cutting pieces the subtraction left in the solid.
    int UsineOutil(ZBOutilBalaye& outil, const float* fin, const float* debut, int32_t record, uint8_t marque,
                   int rectangle[4]);

    // Queries. The entry nearest to a ray (origin, unit direction; model space) among the
    // pixels' surfaces seen within about 2.6 degrees of it (the cosine from the direction to
    // the point at least 0.999) whose normal does not face along the ray (cosine above -0.5
    // with the ray reversed): its pixel and rank; false when none.
    bool EntreeProcheRayon(const NCVecteur3D& origine, const NCVecteur3D& direction, int& x, int& y, int& n) const;
    // The bounds of what the solid holds, in grid units (x, y of the pixels with entries, their
    // depths); false for an empty solid.
    bool GetBornesContenu(NCVecteur3D& min, NCVecteur3D& max) const;
    // The pick tolerance set from the contents: 1.1 times their depth extent over the diagonal
    // of their x, y extent (0.001 for an empty or flat solid); the value set.
    float CalculeTolerancePick();
    // The deviation buffer back to zero everywhere.
    void RazEcarts();

    // Solid kind of a stock drawn with the cut planes.
    static constexpr int TYPE_BRUT_COUPE = 5;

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
    ZBEclairageSolide m_eclairage = ZBEclairageSolide::Defaut();
    float m_fTolerancePick = 0.001f;
    ZBVueOutil* m_pPorteOutil = nullptr;
    // The cut planes of the screen, for a stock solid of the cut kind; none by default.
    const ZBCoupesSolide* m_pPlansCoupe = nullptr;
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
    std::vector<Zone> m_zones;
    NCMachineMove* m_pMachine = nullptr;
    int m_nType = 0;
    int m_nIndexMachine = 0;
    int m_nSens = 1;

    void RecalculeTuiles();
    void ColoriePixelCoupe(const ZBTuileSolide& tuile, int x, int y, bool ombre, int mode, uint8_t* o,
                           float& profondeur) const;
};

// The main frame's information pane asked to show a file: through the display the application
// installs; nothing without one (batch runs, tests).
using NCAfficheInformation = void (*)(const CString& chemin);
void SetAfficheInformation(NCAfficheInformation affiche);
void AfficheInformation(const CString& chemin);
