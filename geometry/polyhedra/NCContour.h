#pragma once

#include <vector>

#include "core/containers/NCListeS.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCPrisme.h"
#include "geometry/polyhedra/NCSommet.h"

namespace NCPolyTool {

class NCBox;
class NCPolyedre;

// A closed ring of mesh edges (the list it is) with the closed loop of its vertices
// (first vertex repeated at the end), the facets inside it, a mean normal and the
// prism raised on the loop. Built around a vertex, a patch or a hole, then cut into
// triangles. It refers to entities of its polyhedron without owning them.
class NCContour : public NCListeS<NCArete*> {
public:
    BYTE centreSurFrontiere = 0;
    NCSommet* centre = nullptr;
    NCListeS<NCSommet*> sommets;
    NCListeS<NCFacette*> facettes;
    NCVecteur3D normale;
    NCPrisme prisme;

    NCContour() = default;
    NCContour(const NCContour&) = delete;
    NCContour& operator=(const NCContour&) = delete;
    ~NCContour() override = default;

    // Edges, loop, facets and prism emptied, centre null, flag cleared; the normal stays.
    void Vide() override;
    bool ConstruitEtoile(NCSommet* v);
    bool Chaine();

    NCSommet* SommetPrecedent(const NCSommet* v) const { return SommetPrecedent(sommets, v); }
    NCSommet* SommetSuivant(const NCSommet* v) const { return SommetSuivant(sommets, v); }
    static NCSommet* SommetPrecedent(const NCListeS<NCSommet*>& boucle, const NCSommet* v);
    static NCSommet* SommetSuivant(const NCListeS<NCSommet*>& boucle, const NCSommet* v);

    int NumeroMinSommets() const;
    int NumeroMinAretes() const;
    int NumeroMinFacettes() const;

    void NormaleDesFacettes();
    void NormaleDuContour();
    // Throws the int 1 for a loop side of zero length or along the normal.
    void ConstruitPrisme(NCListeS<NCSommet*>* boucle = nullptr);
    bool FacetteDansPrisme(const NCFacette& f, float tol) const;
    int BoitesDesFacettes(std::vector<NCBox*>& boites) const;

    // A new entity of the polyhedron; when the tables moved, the centre, loop, edges
    // and facets are found again by their numbers.
    NCArete* NouvelleArete(NCPolyedre& polyedre, bool* deplace = nullptr);
    NCFacette* NouvelleFacette(NCPolyedre& polyedre, bool* deplace = nullptr);

    // Two-phase ear clipping of a closed loop (consumed) in the plane of the normal;
    // true when the whole loop was cut, the triangles in the out list.
    bool Triangule(NCListeS<NCSommet*>& boucle, NCListeS<NCFacette>& triangles, float taille, bool avecPoint,
                   bool modeMaillage);
    bool EstOreilleAvecPoint(const NCFacette& triangle, const NCSommet* point, const NCListeS<NCSommet*>& boucle,
                             float taille) const;
    bool EstOreilleDansPrisme(const NCFacette& triangle, NCListeS<NCSommet*>& boucle, float taille);

    // Deletes the centre of a chained star with its edges and facets and refills the
    // star (split along a feature chord when sharp edges cross it); the deleted
    // entities' slots take the new ones.
    bool SupprimeCentre(NCPolyedre& polyedre, float taille, bool avecPoint, bool supprimeInterieures);
    // Deletes the foreign facets spanning the star inside its prism; their neighbours
    // in the out list.
    int SupprimeFacettesInterieures(NCListeS<NCFacette*>& voisines, float taille);

    // The outer boundary of the patch of facets around v (f1 and f2 first), walked from
    // a vertex on the patch's box; false when the walk found no way on (partial loop).
    bool ConstruitBord(NCFacette* f1, NCFacette* f2, NCSommet* v, float taille);
    // Replaces the patch inside the boundary by a triangulation of it.
    bool Remplit(NCPolyedre& polyedre, float taille);

    // Re-fans the facets along a chain of short border edges onto the long border edge
    // facing it (a crack), removing the chain's inner vertices.
    bool RetrianguleEntre(NCListeS<NCArete*>& aretes, NCSommet* a, NCSommet* b, NCPolyedre& polyedre, float taille);
    bool RetrianguleChaine(NCListeS<NCArete*>& chaine, NCArete* longue, NCPolyedre& polyedre, float taille);

    // Closes a hole given by its simple border loop (closed form) and border edges;
    // the tables grow first when the new facets and edges need room.
    bool Bouche(NCPolyedre& polyedre, NCListeS<NCSommet*>& boucle, NCListeS<NCArete*>& bords, float taille);

    // A side of a refill whose edge the grid was asked for: whether one joins its ends.
    struct CoteConnu {
        const NCSommet* a;
        const NCSommet* b;
        bool existe;
    };

private:
    // The replacement: a side is joined by an existing edge when one of connues joins its ends,
    // else (connues null) when the grid holds one, cotes giving the answers already known.
    void Remplace(NCPolyedre& polyedre, const std::vector<NCFacette>& triangles, const std::vector<NCFacette*>& places,
                  std::vector<NCArete*> aretesLibres, const std::vector<NCArete*>* connues,
                  std::vector<NCFacette*> voisines, float taille, bool doublons,
                  const std::vector<CoteConnu>* cotes = nullptr);

    template <class Creation>
    auto NouvelleEntite(NCPolyedre& polyedre, bool* deplace, bool plein, Creation creation);
};

// Splits a closed loop along chords (edges of which only the ends are read) into
// closed sub-loops; a chord that fits no sub-loop ends the splitting.
void DecoupeBoucle(const NCListeS<NCSommet*>& boucle, const NCListeS<NCArete>& cordes,
                   NCListeS<NCListeS<NCSommet*>>& boucles);

// Index of the first occurrence of v in the list; false when absent.
bool IndiceDansListe(const NCListeS<NCSommet*>& liste, const NCSommet* v, int& indice);

} // namespace NCPolyTool
