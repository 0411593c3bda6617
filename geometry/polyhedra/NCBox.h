#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "core/geometry/NCPln.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/polyhedra/ListeCellule.h"

namespace NCPolyTool {

class NCArete;
class NCBox3;
class NCFacette;
class NCIndexCellule;
class NCSommet;

// One face of a cell: its axis, outward plane, corners (pointers into the cell) and
// its minimum and maximum corners.
class NCBoxFace {
public:
    int axe = 2;
    NCPln plan;
    const NCVecteur3D* coins[4] = {nullptr, nullptr, nullptr, nullptr};
    const NCVecteur3D* rectangle[2] = {nullptr, nullptr};

    NCBoxFace() = default;
    NCBoxFace(const NCBoxFace&) = delete;
    NCBoxFace& operator=(const NCBoxFace&) = delete;
    virtual ~NCBoxFace() = default;

    void Set(int axeFace, const NCVecteur3D& normale, const NCVecteur3D& p0, const NCVecteur3D& p1,
             const NCVecteur3D& p2, const NCVecteur3D& p3);
    // Inside the face's corner box widened by tol, bounds included.
    bool ContientPoint(const NCVecteur3D& p, float tol) const;
    // The edge's whole line cuts the face within tol.
    bool CoupeArete(const NCArete& arete, float tol) const;
};

// An axis-aligned cell of the grid with the vertices, edges and facets binned in it.
// Also used on its own as a box with faces. A grid holds a cell for some eight facets: the
// fields are laid out without gaps, and no virtual table (nothing derives from a cell).
class NCBox {
public:
    int indiceX = 0;
    int indiceY = 0;
    int indiceZ = 0;
    // While the grid keeps an index (below), whether the lists hold holes, and whether the cell
    // is never to be indexed.
    bool trous = false;
    bool sansIndex = false;
    // The minimum and maximum corners; the eight corners and the six faces are made from
    // them when first asked for (Coins, Faces), since most cells of a grid never need them.
    NCVecteur3D bornes[2];
    ListeCellule<NCSommet*> sommets;
    ListeCellule<NCArete*> aretes;
    ListeCellule<NCFacette*> facettes;
    // The grid that holds the cell (null for a box on its own), and the cell's index while
    // the grid keeps one (NCBox3::OuvreIndex): the lists may then hold holes (null entries).
    NCBox3* grille = nullptr;
    NCIndexCellule* index = nullptr;

    NCBox() = default;
    NCBox(const NCBox&) = delete;
    NCBox& operator=(const NCBox&) = delete;
    ~NCBox();

    // The cell's number in the registry of cells (RegistreCellules::Cellule gives the cell back),
    // by which the entities' lists name it; taken when first asked (a grid's cells take theirs
    // together, NumeroteCellules) and given back with the cell.
    uint32_t NumeroCellule() const
    {
        const uint32_t n = m_numero.load(std::memory_order_acquire);
        return n ? n : Numerote();
    }
    // Numbers the n cells that follow one another from cellules on, under one lock.
    static void NumeroteCellules(NCBox* cellules, size_t n);
    // Gives the numbers of the n cells back under one lock, for cells about to go.
    static void RendNumeros(NCBox* const* cellules, size_t n);

    void SetBoite(const NCVecteur3D& mini, const NCVecteur3D& maxi);
    NCVecteur3D GetMin() const { return bornes[0]; }
    NCVecteur3D GetMax() const { return bornes[1]; }
    // Corners 0 to 7 and faces 0 to 5 in their numbering, made on first use.
    const NCVecteur3D* Coins() const { return Geometrie().coins; }
    const NCBoxFace* Faces() const { return Geometrie().faces; }
    bool ContientPoint(const NCVecteur3D& p, float tol) const;
    // Near the boundary within tol: true with the outward normal of the face it is near.
    bool SurBord(const NCVecteur3D& p, float tol, NCVecteur3D* normale = nullptr) const;
    NCSommet* TrouveSommet(const NCVecteur3D& p, float tol);
    NCArete* TrouveArete(const NCSommet* a, const NCSommet* b);
    bool IntersecteArete(const NCArete& arete, float tol) const;
    bool IntersecteFacette(const NCFacette& facette, float tol) const;

    // Both sides of the binning: the cell's list and the entity's cell list.
    void AjouteSommet(NCSommet* s);
    void AjouteArete(NCArete* a);
    void AjouteFacette(NCFacette* f);
    // The cell's list only; later entries keep their order.
    void RetireSommet(const NCSommet* s);
    void RetireArete(const NCArete* a);
    void RetireFacette(const NCFacette* f);

    // Empties the three entity lists (the entities must forget the cell themselves).
    void VideEntites();
    // The ends (corners) of an entity of the cell changed while it stayed in the cell: its
    // index, when it has one, files it under the new ones.
    void RecleArete(const NCArete* a, NCSommet* const (&anciens)[2]);
    void RecleFacette(const NCFacette* f, NCSommet* const (&anciens)[3]);

    // The edges (facets) of the cell's list that have v as an end (a corner), in list order,
    // into the vector (emptied first): through the cell's index while the grid keeps one,
    // else by a walk of the list (where an entity listed twice comes twice).
    void AretesDe(const NCSommet* v, std::vector<NCArete*>& liste);
    void FacettesDe(const NCSommet* v, std::vector<NCFacette*>& liste);
    // The same entities, each handed in turn to visite(contexte, entity) instead of filled into
    // a vector, so that a caller on any thread needs no room of its own.
    template <class T>
    using Visiteur = void (*)(void* contexte, T* entite);
    void AretesDe(const NCSommet* v, Visiteur<NCArete> visite, void* contexte);
    void FacettesDe(const NCSommet* v, Visiteur<NCFacette> visite, void* contexte);
    // The same facets handed in turn to arret(contexte, facet) until one call returns true
    // (then true): a question answered by the first few facets of a vertex of high valence.
    template <class T>
    using Arret = bool (*)(void* contexte, T* entite);
    bool FacettesDeJusqua(const NCSommet* v, Arret<NCFacette> arret, void* contexte);
    // The same for the edges that have an end of a (a itself among them when listed).
    void AretesDesBouts(const NCArete& a, std::vector<NCArete*>& liste);
    // The facets whose corners are all corners of f (f itself among them when listed), in list
    // order: through the two shorter of the index's files of f's corners when they are three
    // distinct vertices (the pole of a fan beside two corners of few facets).
    void FacettesSurCoins(const NCFacette& f, std::vector<NCFacette*>& liste);
    // The facets that have both a and b as corners, in list order: through the shorter of the
    // two files of the index (a vertex of high valence beside one of few facets).
    void FacettesDuCote(const NCSommet* a, const NCSommet* b, std::vector<NCFacette*>& liste);
    // Drops the index and packs the lists (holes out, order kept).
    void FermeIndex();
    // Building a cell's index costs some tens of walks of its lists: while the grid keeps an
    // index, a cell is walked until its walks add up to this many times its lists' length.
    static constexpr UINT ParcoursAvantIndex = 4;
    // A cell whose lists hold fewer entries is always walked: its entities stay in cache from
    // one walk to the next, while an index takes fresh memory (some 20 KB for a cell of a few
    // hundred entries) and files every entry under its vertices, for a cell that the local
    // passes leave after a few queries.
    static constexpr UINT EntreesAvantIndex = 1024;

private:
    struct Formes {
        NCVecteur3D coins[8];
        NCBoxFace faces[6];
    };
    // Made once from the bounds by whichever thread asks first.
    mutable std::atomic<Formes*> m_formes{nullptr};
    const Formes& Geometrie() const;
    mutable std::atomic<uint32_t> m_numero{0};
    uint32_t Numerote() const;

    // The index of the cell while the grid keeps one, built once the walks of its lists (each
    // query adds the length of the list it would walk) reach ParcoursAvantIndex times their
    // length; null before, and when the grid keeps none.
    NCIndexCellule* Index(UINT parcours);
    UINT parcourus = 0;
    // The entities AretesDe (FacettesDe) finds, each handed to donne(entity).
    template <class Donne>
    void AretesDeVers(const NCSommet* v, Donne donne);
    template <class Donne>
    void FacettesDeVers(const NCSommet* v, Donne donne);
    // Gives up the index of a cell whose positions no longer name one entry each.
    void RenonceIndex();
    template <class T>
    void Retire(ListeCellule<T*>& liste, const T* e, int64_t (NCIndexCellule::*retire)(const T*),
                typename ListeCellule<T*>::Reference (NCIndexCellule::*entree)(uint32_t));
};

} // namespace NCPolyTool
