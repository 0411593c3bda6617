#pragma once

#include <vector>

#include "core/containers/NCListe.h"
#include "core/containers/NCListeS.h"
#include "core/containers/NCTab.h"
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "core/geometry/NCVecteurPlat.h"
#include "geometry/polyhedra/NCArete.h"
#include "geometry/polyhedra/NCBox3.h"
#include "geometry/polyhedra/NCContour.h"
#include "core/colours/NCCouleurBase.h"
#include "geometry/polyhedra/NCFacette.h"
#include "geometry/polyhedra/NCPolyStat.h"
#include "geometry/polyhedra/NCProgress.h"
#include "geometry/polyhedra/NCSommet.h"
#include "geometry/polyhedra/NCTableEntites.h"
#include "geometry/polyhedra/TamponsEtapes.h"
#include "platform/mfc/CString.h"
#include "geometry/mesh/NCListeFilPoint.h"

class NCMaillageCol;

namespace NCPolyTool {

// The facet mesh that bodies are cleaned and repaired in: vertices, edges and facets
// held by value in three tables and linked by 32-bit links (Lien), a grid over them, the state
// and counters of the repair pipeline and its parameters.
//
// A table never reallocates under live entity pointers: once edges exist the tables
// grow only through Agrandit, which builds new tables and re-points every link (and
// every grid cell) by entity number, as does Compacte.
class NCPolyedre {
public:
    static constexpr int NombreEtapes = 11;
    // The two finishing steps of the pipeline.
    static constexpr int EtapeAretesVives = 9;
    static constexpr int EtapeLissage = 10;

    int tampons[2] = {0, 0};
    int listeAffichage = 0;
    BYTE etapesFaites[NombreEtapes] = {};
    CString nomsEtapes[NombreEtapes];
    NCBoite3D boite;
    NCCouleurBase couleur;
    NCProgress progression;
    NCBox3 grille;
    NCTableEntites<NCSommet>* tabSommets = nullptr;
    NCTableEntites<NCArete>* tabAretes = nullptr;
    NCTableEntites<NCFacette>* tabFacettes = nullptr;
    NCTab<NCVecteurPlat> normales{0, 100};
    NCTab<NCVecteurPlat> normalesAux{0, 100};
    NCTab<int> aretesFrontiere{0, 1000};
    NCContour contourTravail;
    NCPolyStat stat;
    float tolerance = 0.02f;
    float toleranceMax = 0.2f;
    float angleVif = 20.0f;
    BYTE tablesReallouees = 0;
    // Check of the hole filling's border count: when set, every count it brings up to
    // date from the edges a fill changed is compared with a full recount; the checks
    // made and the mismatches found (a count or an edge type that differed).
    bool controleBords = false;
    int controlesBords = 0;
    int ecartsBords = 0;
    // Check of the vertex cuts that start from what an idle weld pass left: when set, each such
    // start is compared with the walks of both tables; the checks made and the starts that
    // missed an entity with a mark or a record (or a border edge).
    bool controleProjection = false;
    int controlesProjection = 0;
    int ecartsProjection = 0;
    NCListeFilPoint fil; // wire points of the body the mesh came from

    // Frees the display objects a display layer made for a polyhedron (buffer ids, list id).
    using LibereAffichage = void (*)(int tampons[2], int listeAffichage);
    static void SetLibereAffichage(LibereAffichage fonction);

    NCPolyedre();
    NCPolyedre(const NCPolyedre&) = delete;
    // Empties this mesh and copies the other's normals only.
    NCPolyedre& operator=(const NCPolyedre& autre);
    virtual ~NCPolyedre();

    // The number its entities carry (NCEntiteTopologique::numeroPolyedre), unique among
    // the live polyhedra; 0 when all numbers are taken (its entities then report nothing,
    // and the free-slot search and the border count start afresh every time).
    unsigned short GetNumero() const { return m_nNumero; }
    // The live polyhedron of a number, or null.
    static NCPolyedre* ParNumero(unsigned short numero);

    void Vide();
    void CalculeBoite();
    void GetBoite(NCVecteur3D& mini, NCVecteur3D& maxi) const;
    int NumeroteSommets();
    int NombreSommets() const;
    int NombreAretes() const;
    int NombreFacettes() const;

    // A fresh active entity, a deleted one reused first; deplace is true when the
    // tables moved to make room (every entity pointer then changed).
    NCSommet* NouveauSommet(bool& deplace);
    NCArete* NouvelleArete(bool& deplace);
    NCFacette* NouvelleFacette(bool& deplace);
    void Agrandit(int n);
    // Re-points every link by number into the tables given. The flags say, for tables grown in
    // place whose links already name their new slots, that every slot below the count carries
    // its own place as its number: a link into such a table is then left as it is, where
    // re-pointing it would read the entity it names to find the same slot. Bounds given (tables
    // grown in place, whose slots kept their states) are the free-slot searches' starts, kept
    // from before the growth instead of found again by a walk of each table.
    struct NumerosEnPlace {
        bool sommets, aretes, facettes;
    };
    void RemplaceTables(NCTableEntites<NCSommet>* sommets, NCTableEntites<NCArete>* aretes,
                        NCTableEntites<NCFacette>* facettes, NumerosEnPlace enPlace = {false, false, false},
                        const UINT* bornesLibres = nullptr);
    int Compacte();
    // Refreshes the edge types, lists the border edges' numbers; returns their count.
    int CompteAretesFrontiere();

    void ListeSommets(NCListe<NCSommet*>& sommets, NCListe<int>& numeros) const;
    // The vertices (kind 1) or edges (kind 2) of the numbers; another kind, or a list
    // of the other entity, leaves the list empty. A number outside the table gives null.
    void ListeDepuisNumeros(NCListe<int>& numeros, NCListe<NCSommet*>& sommets, int type) const;
    void ListeDepuisNumeros(NCListe<int>& numeros, NCListe<NCArete*>& aretes, int type) const;

    // Reporting on or off; on, the repair reports to the window given (silently without one)
    // and clears the window's stop request.
    void SetProgression(bool actif, NCFenetreProgression* fenetre = nullptr);

    // The repair pipeline: runs the first pending of the eleven steps; 1 when the
    // caller should call again, 0 when the run stops (all done, a step refused or the
    // repair ended). May throw the int 2 (abort) or an int 1 from a step but the
    // complex repair. The outcome is stat.ok.
    int EtapeReparation(float tolerance, float toleranceMax, float angle, bool reparation, int tailleMax);
    // The first step not yet done (NombreEtapes once all are): the one the next call runs.
    int ProchaineEtape() const;
    // Reopens the finishing steps after the repaired mesh changed: every edge is sharp
    // again (the sharp-edge step only clears flags) and both steps are to run again.
    void RouvreFinitions();

    // Edges and neighbours: the edge table built from the welded facets and every
    // facet linked to its neighbours through the grid.
    void CalculeVoisins(float tolerance);
    void RecalculeVoisins();
    // Relinks the facets of the list after a local change, joins them to the outside
    // facets that share their edges and orients them from such a neighbour. Throws the
    // int 1 when a new edge made the tables move.
    void RecalculeVoisinsLocaux(NCListeS<NCFacette*>& facettes);
    void RecalculeVoisinsAutour(NCListeS<NCFacette*>& facettes);
    void RecalculeVoisinsParBoites(NCListeS<NCFacette*>& facettes);
    // Orients the facets of the list reachable from f through neighbours like f;
    // returns how many it reached and adds the inversions to the counter.
    int PropageOrientation(NCFacette* f, NCListeS<NCFacette*>& facettes, int* inversions = nullptr);

    // Removes one end of every edge no longer than the tolerance (the flatter one) and
    // refills its star; returns the number of vertices removed.
    int ContracteAretes(float tolerance);

    // Simple repair: flat facets (a corner on the opposite edge within t) lose that
    // corner by an edge flip where the surface folds sharply, else by vertex removal.
    int ReparationSimple(float tolerance);
    int SupprimeFacettesPlates(NCListeS<NCFacette*>& facettes, int& minimum, bool bascule, float tolerance);
    // Moves v onto its opposite edge a of c at p and flips a with the facet across;
    // undone when refuse is set and two facets around then meet.
    bool BasculeArete(NCFacette* c, NCArete* a, NCSommet* v, const NCVecteur3D& p, int& minimum, bool refuse,
                      float tolerance);

    // Complex repair: a facet that cuts through or folds onto others loses the vertex
    // chosen to cut the conflict out, and that vertex's star is refilled around the
    // foreign facets. Returns the conflicts resolved; throws the int 1 on one it cannot
    // resolve. ResoutIntersections does the same over a list and leaves such conflicts.
    int ReparationComplexe(float tolerance);
    int ResoutIntersections(NCListeS<NCFacette*>& facettes, float tolerance);
    // The complex repair by kind of conflict, over the facet table. By vertex: a facet
    // folded onto another at a vertex loses that vertex at once, crossings at a vertex
    // go through the cut-vertex choice. By edge: the patch around two facets that meet
    // along an edge is refilled. Each returns the repairs plus the flat facets they
    // removed; the refill's prism may throw the int 1.
    int ResoutIntersectionsSommets(float tolerance);
    int ResoutIntersectionsAretes(float tolerance);

    // Sewing: welds every border vertex into its nearest border neighbour within t,
    // nearest pairs first; returns the border edges left, the vertices that had a near
    // vertex in candidats.
    int SoudeSommetsLibres(float tolerance, int* candidats);
    // Sewing: moves every border vertex lying by the middle of a border edge onto it
    // and splits the edge and its facet there; the same results as SoudeSommetsLibres.
    int CoupeAretesParSommets(float tolerance, int* candidats);
    // Sewing: splits every two border edges that pass near each other away from their
    // ends, with their facets, at one new vertex at the contact point.
    int CoupeAretesCroisees(float tolerance, int* candidats);
    // The sewing passes at one tolerance: A collapses short border edges, welds border
    // vertices and splits T-junctions (0 when nothing is left to sew, else the border
    // edges left); B collapses, splits crossing border edges, then runs A.
    int CoutureParSommets(float tolerance);
    void CoutureParAretes(float tolerance);
    // Collapses border edges shorter than t into their facet's third corner; returns
    // the border edges left.
    int ContracteAretesCourtes(float tolerance);
    // Deletes border edges no facet holds and flaps hanging between edges of three or
    // more facets; returns the edges examined plus the facets removed.
    int NettoieAretesLibres();
    // The sewing loop, once: returns the border edges it ends with (0 when none).
    int Recoud(int tailleTrou, float tolerance, float toleranceMax);
    // Slits and traced holes of at most tailleTrou edges over the border edges.
    int BoucheTrous(int tailleTrou, float tolerance);
    bool FermeFente(NCArete* arete, float tolerance, bool& deplace);
    bool BoucheTrouContour(NCArete* arete, int tailleTrou, float tolerance, int& visites, bool& deplace);
    // The slits alone of BoucheTrous; the last border-edge count read.
    int FermeFentes(float tolerance);
    // Traced holes from the unmarked border edges until none is left or every border
    // edge present at the start was visited; the last border-edge count read.
    int BoucheTrousContours(int tailleTrou, float tolerance);
    // Re-fans every chain of three or more nearly parallel, touching edges between its
    // extreme vertices, until one cannot be; returns the chains re-fanned.
    int FusionneAretesAlignees(float tolerance);

    // Closes holes of three border edges; returns the facets made.
    int BoucheTrousTriangles(float tolerance, bool affine);
    // The out ints receive the numbers of the three edges of the hole.
    int BoucheTrouTriangle(NCArete* a, float tolerance, bool affine, int* areteA = nullptr, int* areteB = nullptr,
                           int* areteC = nullptr);
    int BoucheTrouTriangleArete(NCArete* a, float tolerance, bool affine)
    {
        return BoucheTrouTriangle(a, tolerance, affine);
    }

    // Orients every facet like an outward seed facet; true when no seed was found or
    // some facets were not reached (a disjoint mesh).
    bool Oriente();

    // Display steps: sharp edges by angle (radians), smoothed corner normals.
    void CalculeAretesVives(float angle);
    void LisseNormales(float angle, float tolerance);
    bool IsPresDuFil(const NCVecteur3D& point, float distance);

    // Welding and clean-up of the facet soup.
    void FactoriseSommets(float tolerance);
    int SupprimeFacettesNulles(float tolerance);
    int CalculeNormales();
    int SupprimeFacettesDoublons(float tolerance);
    int SupprimeFacettesDoublonsListe(NCListeS<NCFacette*>& facettes, float tolerance);
    int SupprimeFacettesPendantes(float tolerance);
    int SupprimeFacettesPendantesListe(NCListeS<NCFacette*>& facettes, float tolerance);

    // STL and the repair log. The binary reading gives one normal a record, facets numbered in
    // file order, and one vertex a distinct point (equal bit for bit), numbered in the order the
    // records first give them: after the weld, the polyhedron that the collision object of the
    // model's binary reading (three vertices a record) gives.
    bool LitSTL(const char* nom);
    bool LitSTLBinaire(const char* nom);
    bool EcritSTL(const char* nom);
    bool EcritLog(const char* nom) const;
    CString& GetStatistiques(CString& texte) const;

    // Collision objects: the mesh of one piece (or all, -1) of an object, with its wire
    // points; the object rebuilt as one triangle piece; the same through a facet file
    // (name + "_col", and the log name + ".log" on writing).
    void ConstruitDepuisObjetCol(NCMaillageCol& objet, int piece);
    void RemplitObjetCol(NCMaillageCol& objet);
    bool LitCol(const char* nom);
    bool EcritCol(const char* nom);

    // Convexity of a closed tool mesh: folds (concave or flat edges) are flipped away, or
    // their vertices pushed out along the local normal; false when ten sweeps all changed
    // the mesh.
    bool SupprimeConcavites();
    void BasculeAreteCommune(NCFacette* p, NCFacette* q);
    // Splits an edge shared by two facets at its midpoint into four facets; the new vertex,
    // and in numero the smallest number of the new facets. Null when the edge is gone.
    NCSommet* CoupeAreteMilieu(NCArete* arete, int* numero);
    void DeplaceSommet(NCSommet* v, const NCVecteur3D& position);
    void SouleveSommet(NCSommet* v);
    void PousseSommet(NCSommet* v, NCFacette* p, NCFacette* q);
    void PousseArete(NCArete* a, NCFacette* p, NCFacette* q);
    // The smallest number among the active facets at v (at most the facet count).
    int NumeroMinFacettes(NCSommet* v) const;

    // Counts a change to the entities that no creation or deletion shows (links rewritten in
    // place), for the sewing loop's walks of the edge table.
    void NoteChangement()
    {
        ++changements;
        typesVus = false;
        inactivesVues = false;
    }

private:
    // Gives the display buffers back (through libereAffichage).
    void LibereAffichageListe();
    // The facets and vertices that the flips and removals of the simple repair changed,
    // by number; kept only while that step runs (null otherwise).
    struct JournalModifications {
        std::vector<int> facettes;
        std::vector<int> sommets;
    };
    JournalModifications* journal = nullptr;
    void NoteModifiees(const NCListeS<NCFacette*>& facettes);

    // The border count of the hole filling, kept up to date from the edges each fill
    // changed instead of a pass over the whole edge table: by number, the edges created,
    // deleted or retyped and those of the facets created or deleted since the last count,
    // and per edge whether it was counted then. A move or renumbering of the tables makes
    // the next count a full one.
    struct JournalBords {
        std::vector<int> aretes;
        std::vector<int> facettes;
        std::vector<BYTE> frontiere;
        int compte = 0;
        bool complet = false;
    };
    JournalBords* journalBords = nullptr;
    // Follows the border edges while it lives (the hole filling's scope).
    struct SuiviBords {
        explicit SuiviBords(NCPolyedre& poly);
        SuiviBords(const SuiviBords&) = delete;
        SuiviBords& operator=(const SuiviBords&) = delete;
        ~SuiviBords();
        NCPolyedre& poly;
        NCPolyedre* precedent;
        JournalBords journal;
    };
    friend void NoteEntiteModifiee(const NCEntiteTopologique* entite);
    void NoteDansJournalBords(const void* entite);
    // Set while the journal's own count retypes edges.
    bool journalSuspendu = false;
    // Starts the journal from the border edges listed by number (their count).
    void OuvreJournalBords(const std::vector<int>& bords);
    // The border-edge count after a fill, as CompteAretesFrontiere returns it.
    int CompteBordsJournal();
    void ControleBords();

    // The sewing loop of the pipeline from n border edges; the border edges it leaves.
    int BoucleRecoud(int n, int tailleMax);
    // Links the active facets to new edges of an emptied edge table with room for three
    // edges a facet, then bins the edges and facets.
    void LieFacettes();
    void PrepareTableAretes();
    // The edges an edge build constructs ahead for the facets (a closed mesh has three edges
    // for two facets).
    static UINT AretesAvance(UINT facettes) { return facettes / 2 * 3 + 1; }
    // The storage of the vertex table the weld replaces, kept for the edge table of the next
    // edge build, so that the pages it constructs ahead are not taken from the system again:
    // the room of that many edges (the rest is given back). Null when none is kept.
    void* reserveAretes = nullptr;
    // The scratch arrays of the weld, the edge build and the duplicate search, kept from one
    // to the next and then carved up for the contraction's cell indexes (the pipeline's step
    // 5, the duplicate search outside the pipeline and a rebuild of the edges empty the store
    // as they end).
    TamponsEtapes tamponsEtapes;
    // The vertices the binary reading read, three a record, before it merged the equal ones:
    // the initial count of the repair's statistics (0: the vertex table's count).
    UINT coinsLus = 0;
    // The duplicate search, the store kept for the next step.
    int SupprimeFacettesDoublonsGardant();
    void GardeReserveAretes(NCTableEntites<NCSommet>& sommets, UINT facettes);
    void LibereReserveAretes();

    // Empties every record and mark, then gives each vertex of a border edge a fresh proximity
    // record (to the neighbouring edges or vertices) and marks the border edges. Returns the
    // vertices given a record, by number: the only ones that carry a mark afterwards.
    std::vector<UINT> ProjetteSommetsFrontiere(float tolerance, bool surAretes);
    // What a projection onto vertices left, while the count of changes stays the same and
    // nothing else touched a mark or a record (a weld pass that found no candidate): the only
    // vertices with a mark or a record, and the edges it looked at, among which every edge with
    // a mark, a record or on the border. The projection onto edges that follows starts from
    // these instead of a walk of both tables.
    struct ProjectionLaissee {
        // Set by the sewing pass that runs the weld pass and the vertex cuts back to back.
        bool gardee = false;
        bool valide = false;
        unsigned long changements = 0;
        std::vector<UINT> sommets, aretes;
    };
    ProjectionLaissee projectionLaissee;
    // Welds vertex v into w and rebuilds the records of their near vertices (whose
    // numbers it leaves in proches).
    void SoudeSommet(int v, int w, float tolerance, std::vector<int>& proches);
    // Splits edge v and its facet at vertex o moved to p; the vertices whose records
    // it rebuilt in proches. False, nothing changed, when the facet has no corner off the
    // edge (it is folded onto it).
    bool CoupeAreteAuSommet(int o, int v, const NCVecteur3D& p, float tolerance, std::vector<int>& proches);
    // Splits edges e and a with their facets at a new vertex at p; the edges whose
    // records it rebuilt in proches.
    void CoupeAretesAuPoint(int e, int a, const NCVecteur3D& p, float tolerance, std::vector<int>& proches);

    template <class T>
    T* NouvelleEntite(NCTableEntites<T>* NCPolyedre::*table, bool& deplace);

    // Per table (vertices, edges, facets): the lowest slot that may be free and the
    // storage that bound holds for. Every slot below the bound carries this polyhedron's
    // number (NCEntiteTopologique::numeroPolyedre), so that the deletion of any of them
    // lowers the bound directly, without a lock.
    struct EmplacementsLibres {
        const char* debut = nullptr;
        size_t octets = 0;
        size_t taille = 1;
        UINT nombre = 0;
        UINT premier = 0;
    };
    EmplacementsLibres libres[3];
    unsigned short m_nNumero = 0;
    friend void NoteEmplacementLibre(const NCEntiteTopologique& entite);
    void NoteEmplacementLibre(const void* entite);

    // While the sewing loop runs (SuiviChangements), every change to the entities that can
    // retype an edge (a creation, a deletion, a relink, a move of the tables) is counted, so
    // that a walk of the edge table that finds the count unchanged since a full border count
    // knows that every edge still has the type that count gave it: it then visits the border
    // edges of that count only. typesVus: the border list is that of the mesh as it is;
    // inactivesVues: besides, every inactive edge is as the retyping leaves it.
    struct SuiviChangements {
        explicit SuiviChangements(NCPolyedre& poly);
        SuiviChangements(const SuiviChangements&) = delete;
        SuiviChangements& operator=(const SuiviChangements&) = delete;
        ~SuiviChangements();
        NCPolyedre& poly;
        bool precedent;
    };
    bool suiviChangements = false;
    unsigned long changements = 0;
    bool typesVus = false;
    bool inactivesVues = false;
    friend void NoteChangementEntite(const NCEntiteTopologique& entite);
    // Whether the walks may keep to the border list of the last count.
    bool BordsAJour() const { return suiviChangements && typesVus && m_nNumero && !journalBords; }
    // The collapse of one short border edge, and the clean-up of one edge (compte counts the
    // edges examined and the facets removed).
    void ContracteAreteCourte(NCArete* arete);
    void NettoieAreteLibre(NCArete* arete, int& compte);
    template <class T>
    UINT DebutRecherche(int k, NCTableEntites<T>& table);
    template <class T>
    void FixePremierLibre(int k, NCTableEntites<T>& table, UINT premier);
    void RecalculePremiersLibres();
    // Stamps this polyhedron's number on every slot of the three tables' storage.
    void AttacheEntites();
};

// Sort comparison of two vertex numbers of the polyhedron by the distance to their nearest
// near vertex (vertices without one last): -1, 0 or 1.
int CompareSommetsVoisins(const NCPolyedre& poly, int a, int b);
// The same by the distance to the nearest near border edge.
int CompareSommetsAretes(const NCPolyedre& poly, int a, int b);
// Edge numbers by the distance to their nearest near border edge.
int CompareAretesVoisines(const NCPolyedre& poly, int a, int b);

} // namespace NCPolyTool
