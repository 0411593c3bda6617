#pragma once
// The contour list of a collision object: contour points in chunks of 50, with an optional
// array of one fade opacity a point that the drawing reads.
#include "core/containers/NCListeTabFixe.h"
#include "geometry/mesh/NCFilPoint.h"

class NCListeFilPoint : public NCListeTabFixe<NCFilPoint> {
public:
    NCListeFilPoint();
    NCListeFilPoint(const NCListeFilPoint& autre);
    NCListeFilPoint& operator=(const NCListeFilPoint& autre);
    ~NCListeFilPoint() override;

    void Vide() override;

    // Appends a copy of every point of the other list.
    void Ajoute(NCListeFilPoint& autre);
    // The indices where closed loops start (kind-3 points), then the count closing the last.
    void DebutsBoucles(NCListeTabFixe<unsigned int>& debuts);
    // The indices of the colour changes (kind-1 points), in order.
    void MarquesCouleur(NCListeTabFixe<unsigned int>& marques);
    // The plane frame of the loop first..last (origin 0): X along its first edge, Z normal to
    // its first turn; false without three points that span a plane (tolerance 0.001).
    bool RepereBoucle(unsigned int premier, unsigned int dernier, NCRepere3D& repere);
    // The frame of the first loop that has one, turned onto that loop's normal (origin 0);
    // false when no loop gives a frame.
    bool Repere(NCRepere3D& repere);
    // Mean of the polyline points (kinds 3, 4 and 5).
    NCVecteur3D Centre();
    // Some element continues a polyline (kind 4).
    bool ContientSegment();
    // Unit normal of the loop between two indices (Newell's sum); false when it cannot be
    // computed.
    bool CalculeNormale(unsigned int debut, unsigned int fin, NCVecteur3D& normale);
    // The integer of the nearest stored integer (kind 8) at or before the index (an index past
    // the end counts from the last element); false when there is none.
    bool BaliseAvant(unsigned int indice, int& balise);

    // ---- Section polygons: a loop runs from its first element (kind 3) to its last (kind 5,
    // the first point again), given by their indices; lengths are compared with TOLERANCE ----
    static constexpr float TOLERANCE = 0.001f;
    // Every loop without its useless points: a point at its predecessor kept, or in line with
    // it and the next point and ahead, is dropped; kinds 3, 4 and 5 rewritten.
    void Simplifie();
    void SimplifieBoucle(unsigned int premier, unsigned int dernier, NCListeFilPoint& cible);
    // The groups of consecutive loops whose normals are equal or opposite: the first element
    // of each group, then the count; true when there is more than one group.
    bool GroupesPlans(NCListeTabFixe<unsigned int>& debuts);
    // The first edge of the loop, in loop order, that meets the segment PQ (not within
    // TOLERANCE of P or Q when the ends are excluded); false when none does.
    bool CroisementSegment(const NCVecteur3D& p, const NCVecteur3D& q, bool sansExtremites, unsigned int premier,
                           unsigned int dernier, NCVecteur3D& point, unsigned int& arete);
    // No edge of the loop meets another one away from their shared ends.
    bool BoucleSimple(unsigned int premier, unsigned int dernier);
    bool EstSimple();
    // Every self-crossing loop divided at its crossings into loops that all pass through the
    // crossing points and are simple; the simple loops unchanged.
    void SepareCroisements();
    void SepareBoucle(unsigned int premier, unsigned int dernier, NCListeFilPoint& cible);
    // The point within TOLERANCE of a vertex or of an edge of the loop.
    bool PointSurBord(unsigned int premier, unsigned int dernier, const NCVecteur3D& point);
    // Inside the loop by the sum of the angles the edges span about the point (the boundary
    // counts as inside with bord).
    bool PointDansBoucle(unsigned int premier, unsigned int dernier, const NCVecteur3D& point,
                         const NCVecteur3D& normale, bool bord);
    // Every point of loop A inside loop B, its boundary counted as inside.
    bool BoucleDansBoucle(unsigned int premierA, unsigned int dernierA, unsigned int premierB, unsigned int dernierB,
                          const NCVecteur3D& normale);

    // The loops of one plane without holes, the frame's X and Y in the plane: a loop that
    // holds others is cut along a line parallel to X through the centre of its lowest hole,
    // round the holes that line meets, into two pieces, and so on until no loop lies in
    // another; an island's hole is cut with its island first, so that the island's material
    // stays. Loops side by side, or a cut the line cannot make, stay as they are.
    void ResoutTrous(const NCRepere3D& repere);

    // Every loop cut into pieces along the frame's X and Y axes (both ways): a loop is cut
    // along the ray from its first vertex that can send one across its inside, and its pieces
    // again, so that no piece has a vertex left to cut from; loops of three points stay.
    void Decoupe(const NCRepere3D& repere);
    // The section made fillable: points simplified, then for each group of loops of one
    // plane the self-crossing loops split, the holes removed and the loops cut into pieces in
    // the plane's frame; the fade opacities dropped. An empty contour stays as it is.
    void Normalise();

    // Fade opacities: one float a point, or none.
    float* GetOpacites() const { return m_pOpacites; }
    unsigned int GetNombreOpacites() const { return m_nOpacites; }
    // Replaces the opacities by n values of 1.
    float* AlloueOpacites(unsigned int n);
    // The fade reset: frees the opacities.
    void LibereOpacites();
    // Distance fade of the contour lines: one opacity a polyline point (kinds 3, 4 and 5, in
    // the order the wire drawing counts them), from the point's distance, through the
    // model-view frame, to the reference point in eye coordinates (on whatever side of it),
    // for the view extent. No polyline point: no table.
    void CalculeTransparence(const NCRepere3D& modeleVue, const NCVecteur3D& referenceOeil, float etendue);

private:
    float* m_pOpacites = nullptr;
    unsigned int m_nOpacites = 0;
};

// Depth-fade opacity of a point d in front of the reference, for the view extent g, bounded
// by limite: 1 up to g, falling to 0 at 3 g, never below 0.05.
float OpaciteFondu(float d, float g, float limite);
