#pragma once
// The triangulation context of one surface: its triangle lists, the values a running
// triangulation keeps (tolerance, steps, borrowed parameter-line and knot lists, vertex
// counter), and the small per-contour operations. Created and deleted by its surface.
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCVecteur2D.h"
#include "geometry/tessellation/NCFacetSommetBord.h"
#include "geometry/tessellation/NCFacetTriListes.h"
#include "geometry/tessellation/NCPointNormale.h"
#include "geometry/tessellation/NCSommet.h"

class NCSurface;
class NCPolygoneTravail;
class NCGrilleAretes;
class NCSommetsProches;
class NCTessellationPiece;

// One end of a segment handed to the edge refinement: its 3-D point and its (u, v).
struct NCExtremiteSegment {
    NCVecteur3D m_Point;
    NCVecteur2D m_UV;
};

class NCTriangulation {
public:
    // The contour limit of one surface; the per-contour arrays are reserved with it.
    static constexpr int NCONT_MAX = 400;

    explicit NCTriangulation(NCSurface* surface);
    NCTriangulation(const NCTriangulation&) = delete;
    NCTriangulation& operator=(const NCTriangulation&) = delete;
    ~NCTriangulation();

    NCSurface* GetSurface() const { return m_pSurface; }
    // Back to the state of a new context: no triangles, empty box, counter -1.
    void Libere();

    // Exact match with a value of the running triangulation's knot lists; false without one.
    bool IsNoeudU(float u) const;
    bool IsNoeudV(float v) const;
    // Next number of a vertex created inside the surface: 0, 1, 2 ...
    int NouveauNumeroSommet() { return ++m_nCompteurSommets; }
    // The marked byte: 1 when a segment of a contour of the surface has a non-zero count
    // in its chain header, else 0.
    void ChercheSegmentsMarques();

    // Triangle output. Corners come counter-clockwise as seen against their normals.
    // The corner x agrees with the triangle's orientation (true without a valid normal).
    static bool CoinDirect(const NCPointNormale& x, const NCPointNormale& y, const NCPointNormale& z);
    // True for a degenerate triangle (dropped on emission) or one agreeing at its three corners;
    // a disagreeing triangle goes to the reversed list when forced.
    bool TriangleAcceptable(NCSommet& a, NCSommet& b, NCSommet& c, bool force);
    // Appends the triangle unless two corners are the same vertex; when a corner has no valid
    // normal, the flat normal is written into all three records.
    void AjouteTriangle(NCSommet& a, NCSommet& b, NCSommet& c);
    void AjouteTriangleInverse(NCSommet& a, NCSommet& b, NCSommet& c);
    // Grid points named (-1, number); equal numbers drop the triangle.
    void AjouteTriangleGrille(int a, int b, int c, NCPointNormale& pa, NCPointNormale& pb, NCPointNormale& pc);
    // A grid cell a, b, c, d counter-clockwise; equal numbers mark collapsed corners.
    void AjouteQuadrangle(int a, int b, int c, int d, NCPointNormale& pa, NCPointNormale& pb, NCPointNormale& pc,
                          NCPointNormale& pd);

    // Edge refinement: the (u, v) points to insert strictly between the two ends, from the
    // first to the second: knot-line crossings (found where u, v increase) and chord
    // mid-points lying farther than the tolerance from the surface along its normal. Each
    // empties the list first and returns the number of points written.
    int RaffineArete(const NCSommet& a, const NCSommet& b, NCListeTabFixe<NCVecteur2D>* sortie);
    int RaffineSegment(NCExtremiteSegment a, NCExtremiteSegment b, NCListeTabFixe<NCVecteur2D>* sortie);
    int SubdiviseSegment(NCExtremiteSegment a, NCExtremiteSegment b, NCListeTabFixe<NCVecteur2D>* sortie);
    // Whether RaffineArete would write a point, at the cost of one evaluation at most.
    bool AreteARaffiner(const NCSommet& a, const NCSommet& b);

    // Cuts a closed (u, v) polygon (counter-clockwise, first vertex not repeated) into
    // triangles: reflex vertices by diagonals and recursive splits, then ears, smallest
    // angle first. Mode 3 measures angles about the normals, 2 in (u, v). False when the
    // forced fallback had to finish it (its triangles then go to the reversed list).
    bool TriangulePolygone(NCListeTabFixe<NCSommet>& polygone, int mode);
    // The vertex to join the reflex vertex i to, -1 when there is none.
    int ChercheDiagonale(NCListeTabFixe<NCSommet>& polygone, int i, int mode);
    // Removes vertex i and every neighbour that is the same vertex; the new count.
    static int RetireSommet(NCListeTabFixe<NCSommet>& polygone, int i);
    // q lies within the tolerance of the segment z-h, or two corners are that close.
    static bool TriangleDegenere(const NCSommet& q, const NCSommet& z, const NCSommet& h, float tolerance);
    // Splits nested deeper than this go straight to the ear cuts.
    static constexpr int PROFONDEUR_MAX_DECOUPE = 200;

    // Ranges, 3-D boxes and extreme points of each of the n contours (first in list order wins).
    static void ExtremesContours(int n, NCListeTabFixe<NCFacetSommetBord>* const* contours, float (*plagesU)[2],
                                 float (*plagesV)[2], NCBoite3D* boites, NCFacetSommetBord** minU,
                                 NCFacetSommetBord** maxU, NCFacetSommetBord** minV, NCFacetSommetBord** maxV);
    // For every hole (places 1 to n-1), the outer-contour points nearest in space to its four
    // extreme points among those lying beyond them; null when none does.
    static void PointsProchesExterieur(int n, NCListeTabFixe<NCFacetSommetBord>* const* contours,
                                       NCFacetSommetBord* const* minU, NCFacetSommetBord* const* maxU,
                                       NCFacetSommetBord* const* minV, NCFacetSommetBord* const* maxV,
                                       NCFacetSommetBord** procheMinU, NCFacetSommetBord** procheMaxU,
                                       NCFacetSommetBord** procheMinV, NCFacetSommetBord** procheMaxV);

    // The segment r-c crosses no edge of the polygon (edges at r or c left aside).
    static bool DiagonaleLibre(NCListeTabFixe<NCSommet>& polygone, const NCSommet& r, const NCSommet& c);
    // The segment a-b crosses no segment of the n loops; a loop whose ranges miss the
    // segment's box is not examined. Ranges are (minimum, maximum).
    static bool SegmentLibre(const NCFacetSommetBord& a, const NCFacetSommetBord& b, int n,
                             NCListeTabFixe<NCFacetSommetBord>* const* boucles, const float (*plagesU)[2],
                             const float (*plagesV)[2]);
    // The link from (u, v) a to the point b crosses no segment of the n loops.
    // Halvings beyond this depth insert no further point: a zero tolerance on a curved
    // surface would otherwise halve down to rounding noise, and a surface that never
    // flattens (a wild one read from a file) would evaluate millions of points a segment. A
    // smooth surface meets a thousandth of a millimetre on a metre's segment within it.
    static constexpr int PROFONDEUR_MAX_SUBDIVISION = 12;

    static bool LienLibre(const NCVecteur2D& a, const NCFacetSommetBord& b, int n,
                          NCListeTabFixe<NCFacetSommetBord>* const* boucles);

    // Triangulates the trimmed domain bounded by n closed contours laid one after the other
    // (the outer one and its holes, each repeating its first point at the end) into the
    // triangle lists, which are emptied first. The contours are reoriented in place (outer
    // counter-clockwise, holes clockwise) and their flags and work words rewritten; holes
    // are bridged to the outer contour and the single polygon left is cut into triangles,
    // new edges split at the parameter lines of a curved surface; a curved surface with a
    // single contour is covered by grid cells and the strip between them and the contour.
    // The fourth argument is not used. Contours past the limit are left out (counted in
    // m_nContoursIgnores).
    void TriangulationContours(int n, NCListeTabFixe<NCFacetSommetBord>* contours, float tolerance, int inutilise,
                               bool raffinement);
    // Grids of more nodes than this go to the boundary path (the line doubling of the
    // retries would otherwise run out of memory).
    static constexpr unsigned int NOEUDS_GRILLE_MAX = 1000000;
    static constexpr unsigned int LIGNES_GRILLE_MAX = 4000;
    // The pairs one grid triangulation may test (ring nodes against contour points, links
    // against ring edges and against each other) before it gives way to the boundary path.
    static constexpr double TRAVAIL_GRILLE_MAX = 5e6;
    // The pairs the last grid triangulation tested.
    double m_fTravailGrille = 0.0;
    // Domains narrower than this in u or v, or wider than LARGEUR_DOMAINE_MAX, give no triangles.
    static constexpr float LARGEUR_DOMAINE_MIN = 1e-6f;
    static constexpr float LARGEUR_DOMAINE_MAX = 1000000.0f;
    // Contours dropped by the last call for lying past the limit.
    int m_nContoursIgnores = 0;

    // Working tables of one domain triangulation, indexed by contour place (0 = outer).
    struct EtatDomaine;
    // Line counts scaled from the surface's domain to the part of it the range covers
    // (counts of 2 or less are left unchanged, results below 2 raised to 2).
    static unsigned int CompteLignesEchelle(unsigned int n, float etendueContour, float etendueDomaine);

    NCSurface* m_pSurface;
    NCTessellationPiece* m_pTessellation = nullptr;
    NCFacetTriListes* m_pTriangles;
    unsigned char m_bMarque = 0;
    unsigned char m_bActive = 1;
    NCBoite3D m_Boite;
    // Borrowed from the running triangulation, null outside it.
    NCListeTabFixe<float>* m_pValeursU = nullptr;
    NCListeTabFixe<float>* m_pValeursV = nullptr;
    NCListeTabFixe<float>* m_pNoeudsU = nullptr;
    NCListeTabFixe<float>* m_pNoeudsV = nullptr;
    float m_fPasU = 0.0f;
    float m_fPasV = 0.0f;
    unsigned char m_bRaffinement = 0;
    int m_nSolide = -1;
    float m_fTolerance = 0.0f;
    int m_nCompteurSommets = -1;

private:
    bool Triangule(NCListeTabFixe<NCSommet>& polygone, int mode, int profondeur);
    bool Decoupe(NCListeTabFixe<NCSommet>& polygone, int i, int j, int mode, int profondeur);
    // ChercheDiagonale with the polygon's edges already in a grid (null: the full walk), its
    // vertices by place and, when given, by cube (NCSommetsProches).
    int ChercheDiagonale(NCListeTabFixe<NCSommet>& polygone, int i, int mode, const NCGrilleAretes* aretes,
                         NCSommet* const* places, const NCSommetsProches* proches = nullptr);
    bool CoupeOreilles(NCListeTabFixe<NCSommet>& polygone, int mode);
    bool TriangleFinal(NCListeTabFixe<NCSommet>& polygone);
    bool Force(NCPolygoneTravail& polygone);
    NCSommet NouveauSommet(const NCVecteur2D& uv, unsigned char marques);
    int Subdivise(const NCExtremiteSegment& a, const NCExtremiteSegment& b, NCListeTabFixe<NCVecteur2D>* sortie,
                  int profondeur);
    // The mid-point m of a-b evaluated; true when the chord strays from it past the tolerance.
    bool CoupeMilieu(const NCExtremiteSegment& a, const NCExtremiteSegment& b, NCExtremiteSegment& m);

    // Hole bridging: the first pass merges holes shortest bridge first, the second in table
    // order (false when a hole has no admissible bridge).
    void PremierePassePonts(EtatDomaine& e);
    bool SecondePassePonts(EtatDomaine& e);
    // The merged outer contour: the outer one with the hole inserted after the first point
    // that is the outer end (by name when parNom, else that very point); when the contour
    // passes that vertex more than once, after the passage whose corner holds the bridge.
    NCListeTabFixe<NCFacetSommetBord>* Fusionne(EtatDomaine& e, const NCFacetSommetBord& o, bool parNom,
                                                NCFacetSommetBord* h, int trou);
    void TriangulationBord(NCListeTabFixe<NCFacetSommetBord>& contour);
    // Parameter lines over the outer contour's box for nu by nv regular lines: the raw lines
    // (regular and narrow-bay lines, sorted) and the final values with creases and gap steps.
    void LignesParametres(EtatDomaine& e, unsigned int nu, unsigned int nv);
    // The grid path of a single contour: covered grid cells, the border ring and the strip
    // between ring and contour. Repli: give up for the boundary path as a simple surface;
    // Limite: boundary path, the simple flag unchanged.
    enum class IssueGrille { Faite, Repli, Limite };
    IssueGrille TriangulationGrille(EtatDomaine& e, unsigned int nu, unsigned int nv);
};
