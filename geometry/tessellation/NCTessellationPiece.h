#pragma once
// The tessellation context of one CAD part: prepares the trimming contours of every active
// surface, sews them across neighbouring surfaces, gives the segments their shared boundary
// vertices, triangulates every surface's trimmed domain and writes contour polylines and
// facets (one mesh piece per solid) into a collision object. Owned by the part.
#include <cstdint>
#include <vector>

#include "core/containers/NCListeDEvolue.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur3D.h"

class NCPiece;
class NCModel;
class NCModelEntite;
class NCSurface;
class NCContour;
class NCContourSegment;
class NCMaillageCol;
class NCSewError;
class NCFacetSommetBord;

// Report callback of the host: (user value, kind, number, data). Kind 1: a message or
// progress (number = percentage or 0, data = text or null); kind 2: a question (data =
// address of a 32-bit answer).
typedef void (*NCRappelTessellation)(std::intptr_t utilisateur, int genre, int numero, void* donnees);

class NCTessellationPiece {
public:
    static constexpr int NB_COUCHES = 256;
    static constexpr int NB_PASSES_MAX = 3;
    static constexpr int NB_MESSAGES = 8;
    static constexpr int NCONT_MAX = 400;
    static constexpr int TAILLE_MESSAGE = 2000;

    // The part's entity list and its 256 layer-selection flags are read from the part.
    explicit NCTessellationPiece(NCPiece* piece);
    // The same on a model and a table of 256 selection flags (1 = selected) kept by the caller.
    NCTessellationPiece(NCModel* modele, const int* selectionCouches);
    NCTessellationPiece(const NCTessellationPiece&) = delete;
    NCTessellationPiece& operator=(const NCTessellationPiece&) = delete;
    ~NCTessellationPiece();

    // Steps called one by one by the part model.
    void Initialise();
    void SetTolerances(float couture, float triangulation, int passes);
    void PrepareContours(float tolerance);
    // Sews the prepared contours; the number of segments left without a partner.
    int Couture(bool unePasse);
    // Empties the first error list and records the free segments; the number of records.
    int ConstruitErreursCouture();
    void TriangulationSurfaces(float tolerance, bool fermeesSeules, bool sansFacettesSeules);
    // Gathers the surface's point loops and triangulates them; false past NCONT_MAX contours.
    // Fills the collapsed boundary edges of a loop with copies of their vertex.
    void RempliAretesEcrasees(NCSurface* s, NCListeTabFixe<NCFacetSommetBord>& boucle, float tu, float tv);
    bool ContoursSurfaceTrimmee(int pourcentage, NCSurface* surface);
    void SortieContours(NCMaillageCol* objet);
    void SortieFacettes(NCMaillageCol* objet);
    int CompteSegmentsLibres();
    void VideErreurs(bool lesDeux);

    // The faceter's two complete pipelines: the number of error records, or the sewing
    // result when nothing was left free.
    int FacettiseTout();
    int RecoudEtComplete();
    // The part model's conversion: contours prepared and sewn in one pass into objet, then,
    // when triangule, the surfaces triangulated at twice the part's tolerance and their facets.
    void Convertit(NCMaillageCol* objet, float tolerance, bool triangule = true);

    // Progress and messages through the callback (nothing without one). Message formats
    // text k (1 to 8) with its fixed arguments; a text whose conversions do not match them
    // is replaced by a built-in text.
    void Message(int numero, int texte, const int* entiers, int nbEntiers, const double* reels, int nbReels);
    void Progression(int pourcentage);
    void SetRappel(NCRappelTessellation rappel, std::intptr_t utilisateur);
    void SetTexteMessage(int texte, const char* format);
    // The text that Message would use for text k with nbEntiers integers followed by nbReels
    // doubles: the host's when its conversions match, else the built-in one.
    const char* TexteMessage(int texte, int nbEntiers, int nbReels) const;
    // True when the printf format has exactly nbEntiers int conversions followed by nbReels
    // double conversions (no %n, no '*', no length modifier but 'l' on a double).
    static bool FormatConforme(const char* format, int nbEntiers, int nbReels);

    // Active surface: no triangulation or an enabled one, layer not negative and selected.
    bool IsSurfaceActive(NCSurface* surface) const;
    // Active contour: prepared, on an active surface.
    bool IsContourActive(NCContour* contour) const;
    NCSurface* GetSurface(unsigned int i);
    unsigned int GetNombreEntites() const;

    // Sewing (contour sewing and its helpers).
    int CoutureIdentite();
    int PasseCouture(float tolExtremite, float tolMilieu);
    int PasseDecoupe(float tolExtremite, float tolProjection);
    void FinCouture(int libres);
    bool SegmentsConfondus(NCContourSegment* a, NCContourSegment* b, float ta, float tb, float tm);
    bool EssaieCouture(NCContourSegment* a, NCContourSegment* b, float ta, float tb, float tm);
    bool EssaieCoutureRepete(NCContourSegment* a, NCContourSegment* b, float ta, float tb, float tm);
    bool CoudAvecRemplacement(NCContourSegment* a, NCContourSegment* b, float da, float db, int orientation);
    void LieSegments(NCContourSegment* a, NCContourSegment* b, float da, float db, int orientation);
    void DeplaceExtremite(NCContourSegment* segment, int extremite, const NCVecteur3D& point);
    void SupprimeSegmentCourt(NCContourSegment* segment);
    void CoudMorceaux(NCContour* contour, int indice, NCContourSegment* autre, int mode, float ta, float tb);
    void CoudCroises(NCContour* contour1, int indice1, NCContour* contour2, int indice2, float tolerance);
    void MarqueSolide(NCContour* contour, int solide);
    void RemplaceSommet(int ancien, int nouveau);
    bool ChercheSegmentConfondu(NCContourSegment* segment);

    // Places the boundary vertices of the segment and of its partner.
    void PlaceSommetsSegment(NCSurface* surface, NCContour* contour, NCContourSegment* segment, float tolerance);
    // Next boundary vertex identifier of the part: 0, 1, 2 ...
    int NouvelIdentifiant() { return ++m_nCompteurSommets; }

    // Fields.
    NCPiece* m_pPiece = nullptr;
    NCModel* m_pModele = nullptr;
    const int* m_pSelectionCouches = nullptr;
    int m_nCompteurSommets = -1;
    int m_nSurfacesCouche[NB_COUCHES] = {};
    NCVecteur3D m_BoiteMin;
    NCVecteur3D m_BoiteMax;
    float m_fToleranceCouture = 0.1f;
    float m_fToleranceTriangulation = 0.1f;
    int m_nPasses = 3;
    float m_fToleranceFine[NB_PASSES_MAX] = {};
    float m_fToleranceLarge[NB_PASSES_MAX] = {};
    unsigned char m_bSupprimeCourts[NB_PASSES_MAX] = {};
    unsigned char m_bDecoupe[NB_PASSES_MAX] = {};
    float m_fToleranceAtteinte = 0.5f;
    unsigned char m_bAllegement = 1;
    int m_nSolides = 0;
    NCListeTabFixe<NCSewError*> m_Erreurs{10};
    NCListeTabFixe<NCSewError*> m_ErreursDeplacees{5};
    NCListeDEvolue<NCContour*> m_Contours;
    NCRappelTessellation m_pRappel = nullptr;
    std::intptr_t m_nUtilisateur = 0;
    const char* m_pTextes[NB_MESSAGES] = {};
    int m_nSurfacesActives = 0;
    int m_nContoursPrepares = 0;
    unsigned char m_bInitialise = 0;

private:
    void Construit();
    void VideBoite();
    // Removes the free segments shorter than the length (or as long, when inclusive); with the
    // collapse test a contour left with two coinciding segments drops out.
    void SupprimeCourtsLibres(float longueur, bool inclusif, bool testEffondrement, float ta, float tb, float tm,
                              bool relie);
    // Moves the end of one segment to the point, its points weighted linearly along it.
    static void DeplaceFinSegment(NCContourSegment* segment, int extremite, const NCVecteur3D& point);
    bool Compatibles(NCContourSegment* a, NCContourSegment* b) const;
    // The candidate split parameter of the point on the other segment, or false.
    bool Candidat(NCContourSegment* autre, const NCVecteur3D& point, float tolerance, float& t);
    // One pair of the splitting pass: the number of splits made.
    int EssaieDecoupe(NCContour* q, NCContourSegment* a, NCContour* k, NCContourSegment* b, float ta, float tb);
    // The active contours in list order.
    std::vector<NCContour*> ContoursActifs();
    bool ContourComplet(NCContour* contour) const;
    int SupprimeInutiles();
    bool SurfaceFermeeV(NCSurface* surface);
};
