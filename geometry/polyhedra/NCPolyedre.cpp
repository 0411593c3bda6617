#include "geometry/polyhedra/NCPolyedre.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <mutex>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCProjectionArete.h"
#include "geometry/polyhedra/NCProjectionSommet.h"

namespace NCPolyTool {

namespace {

NCPolyedre::LibereAffichage libereAffichage = nullptr;

const char* const NomsEtapes[NCPolyedre::NombreEtapes] = {"factorisation sommets",
                                                          "supprime facettes nulles",
                                                          "normale physique",
                                                          "calcul voisin",
                                                          "supprime facettes doublons",
                                                          "contraction aretes",
                                                          "orientation du polyedre",
                                                          "reparation simple",
                                                          "reparation complexe",
                                                          "arretes vives",
                                                          "lissage normale"};

constexpr int CroissanceMinimale = 1000;

// The live polyhedra by number, 1 to 65535, so that an entity reaches its polyhedron from
// the number it carries: set and cleared under the lock when a polyhedron is made or
// destroyed, read without it. Constant-initialised and trivially destroyed, so that a
// polyhedron of static storage may be made or die in any order with this file's statics.
constexpr unsigned NombreNumeros = 1u << 16;
std::mutex verrouNumeros;
unsigned numeroSuivant = 1;
std::atomic<NCPolyedre*> polyedresParNumero[NombreNumeros];
// Journals open in the process: without any, an entity's change is no one's business.
std::atomic<int> journauxOuverts{0};

std::atomic<NCPolyedre*>* PolyedresParNumero() { return polyedresParNumero; }

// A free number, or 0 when all are taken.
unsigned short PrendNumero(NCPolyedre* poly)
{
    std::lock_guard<std::mutex> verrou(verrouNumeros);
    std::atomic<NCPolyedre*>* table = PolyedresParNumero();
    for (unsigned k = 0; k + 1 < NombreNumeros; ++k) {
        const unsigned n = 1 + (numeroSuivant - 1 + k) % (NombreNumeros - 1);
        if (table[n].load(std::memory_order_relaxed)) continue;
        table[n].store(poly, std::memory_order_release);
        numeroSuivant = n % (NombreNumeros - 1) + 1;
        return static_cast<unsigned short>(n);
    }
    return 0;
}

void RendNumero(unsigned short numero)
{
    if (!numero) return;
    std::lock_guard<std::mutex> verrou(verrouNumeros);
    PolyedresParNumero()[numero].store(nullptr, std::memory_order_release);
}

constexpr int IndiceTable(const NCSommet*) { return 0; }
constexpr int IndiceTable(const NCArete*) { return 1; }
constexpr int IndiceTable(const NCFacette*) { return 2; }

// The pieces of the walks over whole tables, which go on several threads.
constexpr UINT MorceauTables = 65536;

// The first inactive slot from slot depuis on; the slots passed carry the polyhedron's number
// from then on. Each piece finds its own first inactive slot, the pieces before the first of them
// are stamped.
template <class T>
UINT PremierInactif(NCTableEntites<T>& table, unsigned short numero, UINT depuis = 0)
{
    T* e = table.GetElements() + depuis;
    const UINT n = table.GetNombre() - std::min(depuis, table.GetNombre());
    std::atomic<UINT> premier{n};
    PourMorceaux(n, MorceauTables, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin && i < premier.load(std::memory_order_relaxed); ++i)
            if (!e[i].actif) {
                UINT p = premier.load(std::memory_order_relaxed);
                while (i < p && !premier.compare_exchange_weak(p, i, std::memory_order_relaxed)) continue;
                return;
            }
    });
    const UINT i = premier.load();
    PourMorceaux(i, MorceauTables, [&](UINT debut, UINT fin) {
        for (UINT k = debut; k < fin; ++k) e[k].numeroPolyedre = numero;
    });
    return depuis + i;
}

// The search for a free slot walks this many slots on the calling thread before the rest of the
// table goes to PremierInactif: a free slot is mostly near the bound, but once the free slots are
// taken the walk passes the whole table to its end.
constexpr UINT RechercheLocale = 4096;

template <class T>
int CompteActifs(const NCTableEntites<T>* table)
{
    if (!table) return 0;
    const T* e = table->GetElements();
    std::atomic<int> n{0};
    PourTranches(table->GetNombre(), [&](UINT debut, UINT fin) {
        int local = 0;
        for (UINT i = debut; i < fin; ++i)
            if (e[i].actif) ++local;
        n += local;
    });
    return n;
}

// Brings every slot of the storage back to its constructed state (the slots not yet
// constructed are in it).
template <class T>
void ReinitialiseStockage(NCTableEntites<T>* table)
{
    T* e = table->GetElements();
    for (UINT i = 0; e && i < table->Construits(); ++i) e[i].Reinitialise();
    table->RAZ();
}

// A new table of the given capacity with the same growth step.
template <class T>
NCTableEntites<T>* NouvelleTable(const NCTableEntites<T>& modele, UINT capacite)
{
    NCTableEntites<T>* t = new NCTableEntites<T>(0, modele.GetPas());
    t->Dimensionne(capacite);
    return t;
}

// The entries that lose their entity (and the holes of an index) drop out, the others
// keeping their order.
template <class T, class Recale>
void RecaleListeCellule(ListeCellule<T*>& liste, const Recale& recale)
{
    bool perdu = false;
    liste.Transforme([&](T* e) {
        T* r = recale(e);
        if (!r) perdu = true;
        return r;
    });
    if (perdu) TasseListeTab(liste);
}

} // namespace

void NCPolyedre::SetLibereAffichage(LibereAffichage fonction) { libereAffichage = fonction; }

NCPolyedre::NCPolyedre()
{
    for (int i = 0; i < NombreEtapes; ++i) nomsEtapes[i] = NomsEtapes[i];
    couleur.Set(0xFAFA00u, 0.7f, 0.5f, 0.3f, 50.0f);
    tabSommets = new NCTableEntites<NCSommet>(0, CroissanceMinimale);
    tabAretes = new NCTableEntites<NCArete>(0, CroissanceMinimale);
    tabFacettes = new NCTableEntites<NCFacette>(0, CroissanceMinimale);
    m_nNumero = PrendNumero(this);
}

NCPolyedre::~NCPolyedre()
{
    // The entities go with their tables, each destroyed once: Vide would first bring every
    // one back to its constructed state, a second pass over all of them.
    if (journalBords) journalBords->complet = true;
    grille.VideEntites();
    LibereAffichageListe();
    RendNumero(m_nNumero);
    LibereReserveAretes();
    delete tabAretes;
    delete tabFacettes;
    delete tabSommets;
}

NCPolyedre* NCPolyedre::ParNumero(unsigned short numero)
{
    return numero ? PolyedresParNumero()[numero].load(std::memory_order_acquire) : nullptr;
}

void NoteEntiteModifiee(const NCEntiteTopologique* entite)
{
    if (!entite || journauxOuverts.load(std::memory_order_relaxed) == 0) return;
    if (NCPolyedre* p = NCPolyedre::ParNumero(entite->numeroPolyedre)) p->NoteDansJournalBords(entite);
}

void NoteEmplacementLibre(const NCEntiteTopologique& entite)
{
    if (NCPolyedre* p = NCPolyedre::ParNumero(entite.numeroPolyedre)) p->NoteEmplacementLibre(&entite);
}

void NoteChangementEntite(const NCEntiteTopologique& entite)
{
    if (NCPolyedre* p = NCPolyedre::ParNumero(entite.numeroPolyedre))
        if (p->suiviChangements) p->NoteChangement();
}

NCPolyedre::SuiviChangements::SuiviChangements(NCPolyedre& p) : poly(p), precedent(p.suiviChangements)
{
    // Every entity of the tables reports its deletion.
    poly.AttacheEntites();
    poly.suiviChangements = true;
    poly.NoteChangement();
}

NCPolyedre::SuiviChangements::~SuiviChangements()
{
    poly.suiviChangements = precedent;
    poly.NoteChangement();
}

void NCPolyedre::NoteEmplacementLibre(const void* entite)
{
    NoteDansJournalBords(entite);
    const char* adresse = static_cast<const char*>(entite);
    for (EmplacementsLibres& l : libres) {
        if (!l.debut || adresse < l.debut || adresse >= l.debut + l.octets) continue;
        const UINT i = UINT(size_t(adresse - l.debut) / l.taille);
        if (i < l.premier) l.premier = i;
    }
}

namespace {

template <class T>
void AttacheTable(NCTableEntites<T>& table, unsigned short numero)
{
    T* e = table.GetElements();
    if (e)
        PourMorceaux(table.Construits(), MorceauTables, [&](UINT debut, UINT fin) {
            for (UINT i = debut; i < fin; ++i) e[i].numeroPolyedre = numero;
        });
    table.SetNumeroNeufs(numero);
}

} // namespace

void NCPolyedre::AttacheEntites()
{
    AttacheTable(*tabSommets, m_nNumero);
    AttacheTable(*tabAretes, m_nNumero);
    AttacheTable(*tabFacettes, m_nNumero);
}

// Where the search for a free slot of table k starts: the recorded bound while the
// table keeps the storage it was recorded on and has not been emptied since, else 0
// (a fill the bound never saw replaced the storage or its contents).
template <class T>
UINT NCPolyedre::DebutRecherche(int k, NCTableEntites<T>& table)
{
    if (!m_nNumero) return 0;
    EmplacementsLibres& l = libres[k];
    const char* debut = reinterpret_cast<const char*>(table.GetElements());
    const size_t octets = size_t(table.Capacite()) * sizeof(T);
    if (l.debut != debut || l.octets != octets || table.GetNombre() < l.nombre) {
        l.debut = debut;
        l.octets = octets;
        l.taille = sizeof(T);
        l.premier = 0;
    }
    return std::min(l.premier, table.GetNombre());
}

template <class T>
void NCPolyedre::FixePremierLibre(int k, NCTableEntites<T>& table, UINT premier)
{
    EmplacementsLibres& l = libres[k];
    l.debut = reinterpret_cast<const char*>(table.GetElements());
    l.octets = size_t(table.Capacite()) * sizeof(T);
    l.taille = sizeof(T);
    l.nombre = table.GetNombre();
    l.premier = premier;
}

void NCPolyedre::RecalculePremiersLibres()
{
    FixePremierLibre(0, *tabSommets, PremierInactif(*tabSommets, m_nNumero));
    FixePremierLibre(1, *tabAretes, PremierInactif(*tabAretes, m_nNumero));
    FixePremierLibre(2, *tabFacettes, PremierInactif(*tabFacettes, m_nNumero));
}

NCPolyedre& NCPolyedre::operator=(const NCPolyedre& autre)
{
    if (this == &autre) return *this;
    Vide();
    normales = autre.normales;
    return *this;
}

// The slots keep their storage for the next fill, but nothing of their former links:
// a reused slot must never reach cells or entities of an earlier mesh.
void NCPolyedre::Vide()
{
    if (journalBords) journalBords->complet = true;
    grille.VideEntites();
    LibereReserveAretes();
    tamponsEtapes.Vide();
    coinsLus = 0;
    ReinitialiseStockage(tabSommets);
    ReinitialiseStockage(tabAretes);
    ReinitialiseStockage(tabFacettes);
    RecalculePremiersLibres();
    normalesAux.Vide();
    normales.Vide();
    fil.Vide();
    stat.RAZ();
    for (BYTE& fait : etapesFaites) fait = 0;
    LibereAffichageListe();
}

void NCPolyedre::GardeReserveAretes(NCTableEntites<NCSommet>& sommets, UINT facettes)
{
    LibereReserveAretes();
    size_t octets = 0;
    void* stockage = sommets.CedeStockage(octets);
    const size_t garde = sizeof(NCArete) * size_t(AretesAvance(facettes));
    if (stockage && garde < octets) stockage = AreneEntites::Realloue(stockage, garde);
    reserveAretes = stockage;
}

void NCPolyedre::LibereReserveAretes()
{
    AreneEntites::Libere(reserveAretes);
    reserveAretes = nullptr;
}

void NCPolyedre::LibereAffichageListe()
{
    if ((tampons[0] || tampons[1] || listeAffichage) && libereAffichage) libereAffichage(tampons, listeAffichage);
    tampons[0] = tampons[1] = 0;
    listeAffichage = 0;
}

void NCPolyedre::CalculeBoite()
{
    boite.RAZ();
    const NCSommet* s = tabSommets->GetElements();
    for (UINT i = 0; i < tabSommets->GetNombre(); ++i)
        if (s[i].actif) boite.Ajoute(s[i]);
}

void NCPolyedre::GetBoite(NCVecteur3D& mini, NCVecteur3D& maxi) const
{
    mini = boite.m_Min;
    maxi = boite.m_Max;
}

int NCPolyedre::NumeroteSommets()
{
    NCSommet* s = tabSommets->GetElements();
    int n = 0;
    for (UINT i = 0; i < tabSommets->GetNombre(); ++i) s[i].indice = s[i].actif ? n++ : -1;
    return n;
}

int NCPolyedre::NombreSommets() const { return CompteActifs(tabSommets); }
int NCPolyedre::NombreAretes() const { return CompteActifs(tabAretes); }
int NCPolyedre::NombreFacettes() const { return CompteActifs(tabFacettes); }

// Every slot below the recorded bound is active, so the search from the bound finds
// the same slot as a scan from index 0. The slots the search passes, and the one it
// gives, carry this polyhedron's number from then on, so that their deletion lowers the
// bound again.
template <class T>
T* NCPolyedre::NouvelleEntite(NCTableEntites<T>* NCPolyedre::*membre, bool& deplace)
{
    deplace = false;
    NCTableEntites<T>* table = this->*membre;
    const int k = IndiceTable(static_cast<T*>(nullptr));
    T* e = table->GetElements();
    const UINT debut = DebutRecherche(k, *table);
    const UINT local = std::min(table->GetNombre(), debut + std::min(RechercheLocale, table->GetNombre() - debut));
    for (UINT i = debut; i < table->GetNombre(); ++i) {
        if (i == local) i = PremierInactif(*table, m_nNumero, i);
        if (i == table->GetNombre()) break;
        e[i].numeroPolyedre = m_nNumero;
        if (e[i].actif) continue;
        e[i].Supprime();
        e[i].actif = 1;
        NoteChangement();
        FixePremierLibre(k, *table, i + 1);
        NoteEntiteModifiee(&e[i]);
        return &e[i];
    }
    if (table->GetNombre() >= table->Capacite()) {
        Agrandit(CroissanceMinimale);
        deplace = true;
        table = this->*membre;
    }
    T* nouveau = table->AjouteElement();
    nouveau->numeroPolyedre = m_nNumero;
    nouveau->Supprime();
    nouveau->numero = int(table->GetNombre()) - 1;
    nouveau->actif = 1;
    NoteChangement();
    FixePremierLibre(k, *table, table->GetNombre());
    NoteEntiteModifiee(nouveau);
    return nouveau;
}

NCSommet* NCPolyedre::NouveauSommet(bool& deplace) { return NouvelleEntite(&NCPolyedre::tabSommets, deplace); }
NCArete* NCPolyedre::NouvelleArete(bool& deplace) { return NouvelleEntite(&NCPolyedre::tabAretes, deplace); }
NCFacette* NCPolyedre::NouvelleFacette(bool& deplace) { return NouvelleEntite(&NCPolyedre::tabFacettes, deplace); }

namespace {

// A table's storage before and after it grew where it lay: a link into the old storage moves by
// the distance the storage moved, to the same slot.
template <class T>
struct Deplacement {
    std::uintptr_t ancien = 0;
    size_t octets = 0;
    T* nouveau = nullptr;
    bool Dedans(const T* p) const
    {
        const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
        return p && a >= ancien && a < ancien + octets;
    }
    T* Traduit(T* p) const
    {
        if (!Dedans(p)) return p;
        return nouveau + (reinterpret_cast<std::uintptr_t>(p) - ancien) / sizeof(T);
    }
    // A link of a deleted entity is not followed to the new storage (the copy the tables were
    // grown by left it pointing at freed storage); where the storage stayed, such a link would
    // name a live slot, so it is cleared.
    T* Perime(T* p) const { return Dedans(p) && ancien == reinterpret_cast<std::uintptr_t>(nouveau) ? nullptr : p; }
};

template <class T>
Deplacement<T> Etend(NCTableEntites<T>& table, UINT capacite)
{
    Deplacement<T> d;
    d.octets = sizeof(T) * size_t(table.Capacite());
    d.ancien = table.Etend(capacite);
    d.nouveau = table.GetElements();
    return d;
}

// RecaleEntite where the table's slots below the count all carry their place as their number
// (enPlace): a link to one of them is given back as it is, which is what RecaleEntite gives
// (the slot at its number is itself), without reading the entity.
template <class T>
struct Recaleur {
    NCTableEntites<T>& table;
    bool enPlace;
    std::uintptr_t debut = 0, fin = 0;
    Recaleur(NCTableEntites<T>& t, bool place) : table(t), enPlace(place)
    {
        debut = reinterpret_cast<std::uintptr_t>(t.GetElements());
        fin = debut + sizeof(T) * size_t(t.GetNombre());
    }
    T* operator()(T* p) const
    {
        const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(p);
        if (enPlace && a >= debut && a < fin) return p;
        return RecaleEntite(p, table);
    }
};

// Whether every entity's number is its place in the table (all the entities, below the count).
template <class T>
class VerifieNumeros {
public:
    void Note(const T& e, UINT i)
    {
        if (e.numero != int(i)) ecart.store(true, std::memory_order_relaxed);
    }
    bool EnPlace() const { return !ecart.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> ecart{false};
};

template <class T, class D>
void TraduitListe(NCListeS<T*>& liste, const D& d)
{
    for (NCNoeudListeS<T*>* n = liste.GetPremier(); n; n = n->Suivant()) n->valeur = d.Traduit(n->valeur);
}

template <class T, class D>
void TraduitCellule(ListeCellule<T*>& liste, const D& d)
{
    liste.Transforme([&](T* e) { return d.Traduit(e); });
}

} // namespace

void NCPolyedre::Agrandit(int n)
{
    // While the hole filling keeps its journal, the journal's count gives the full count's figure
    // from the edges the fills changed (the growth makes the next count a full one anyway).
    const bool journalOuvert = journalBords && !journalSuspendu && !journalBords->complet && m_nNumero;
    n = std::max(n, journalOuvert ? CompteBordsJournal() : CompteAretesFrontiere());
    // Growth changes no slot's state: every slot below a search's start stays active.
    const UINT bornes[3] = {DebutRecherche(0, *tabSommets), DebutRecherche(1, *tabAretes),
                            DebutRecherche(2, *tabFacettes)};
    // The tables grow where they lie and every link into them moves with them, where a copy into
    // new tables held both for a while; the links are then re-pointed as after a copy.
    Deplacement<NCSommet> ds;
    Deplacement<NCArete> da;
    Deplacement<NCFacette> df;
    bool echec = false;
    try {
        ds = Etend(*tabSommets, tabSommets->Capacite() + UINT(n));
        da = Etend(*tabAretes, tabAretes->Capacite() + UINT(n));
        df = Etend(*tabFacettes, tabFacettes->Capacite() + UINT(n));
    } catch (const std::bad_alloc&) {
        // The tables that grew are relinked before the failure goes on.
        echec = true;
    }
    // Each entity's links, and each cell's, are its own: the walks go on several threads.
    VerifieNumeros<NCSommet> numerosSommets;
    VerifieNumeros<NCArete> numerosAretes;
    VerifieNumeros<NCFacette> numerosFacettes;
    NCSommet* sommets = tabSommets->GetElements();
    PourMorceaux(tabSommets->GetNombre(), MorceauTables, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) {
            numerosSommets.Note(sommets[i], i);
            NCProjectionSommet* p = sommets[i].Projection();
            if (!sommets[i].actif || !p) continue;
            p->sommet = ds.Traduit(p->sommet);
            TraduitListe(p->sommetsVoisins, ds);
            TraduitListe(p->aretesVoisines, da);
        }
    });
    NCArete* aretes = tabAretes->GetElements();
    PourMorceaux(tabAretes->GetNombre(), MorceauTables, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) {
            NCArete& a = aretes[i];
            numerosAretes.Note(a, i);
            if (!a.actif) {
                for (int k = 0; k < 2; ++k) {
                    a.sommets[k] = ds.Perime(a.sommets[k]);
                    a.facettes[k] = df.Perime(a.facettes[k]);
                }
                continue;
            }
            for (int k = 0; k < 2; ++k) {
                a.sommets[k] = ds.Traduit(a.sommets[k]);
                a.facettes[k] = df.Traduit(a.facettes[k]);
            }
            if (a.Projection()) {
                a.Projection()->arete = da.Traduit(a.Projection()->arete);
                TraduitListe(a.Projection()->aretesVoisines, da);
            }
            if (a.SommetsProches()) TraduitListe(*a.SommetsProches(), ds);
        }
    });
    NCFacette* facettes = tabFacettes->GetElements();
    PourMorceaux(tabFacettes->GetNombre(), MorceauTables, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) {
            NCFacette& g = facettes[i];
            numerosFacettes.Note(g, i);
            for (int k = 0; k < 3; ++k) {
                g.sommets[k] = g.actif ? ds.Traduit(g.sommets[k]) : ds.Perime(g.sommets[k]);
                g.aretes[k] = g.actif ? da.Traduit(g.aretes[k]) : da.Perime(g.aretes[k]);
                g.voisines[k] = g.actif ? df.Traduit(g.voisines[k]) : df.Perime(g.voisines[k]);
            }
        }
    });
    PourCellules(grille, [&](NCBox* c) {
        TraduitCellule(c->sommets, ds);
        TraduitCellule(c->aretes, da);
        TraduitCellule(c->facettes, df);
    });
    RemplaceTables(tabSommets, tabAretes, tabFacettes,
                   {numerosSommets.EnPlace(), numerosAretes.EnPlace(), numerosFacettes.EnPlace()}, bornes);
    tablesReallouees = 1;
    if (echec) throw std::bad_alloc();
}

void NCPolyedre::RemplaceTables(NCTableEntites<NCSommet>* v, NCTableEntites<NCArete>* e, NCTableEntites<NCFacette>* f,
                                NumerosEnPlace enPlace, const UINT* bornesLibres)
{
    const Recaleur<NCSommet> versSommet(*v, enPlace.sommets);
    const Recaleur<NCArete> versArete(*e, enPlace.aretes);
    const Recaleur<NCFacette> versFacette(*f, enPlace.facettes);
    if (journalBords) journalBords->complet = true;
    NoteChangement();
    // An entity's links are re-pointed from the numbers and states of the entities they name,
    // which stay as they are meanwhile, so the entities go on several threads; an edge's
    // projection record reads its edge's ends as re-pointed, so the records follow in table
    // order.
    NCSommet* sommets = v->GetElements();
    PourMorceaux(v->GetNombre(), MorceauTables, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i)
            if (sommets[i].actif && sommets[i].Projection()) sommets[i].Projection()->RecaleSurTables(*v, *e, *f);
    });

    NCArete* aretes = e->GetElements();
    std::vector<std::vector<UINT>> avecRecord(size_t(e->GetNombre() / MorceauTables + 1));
    PourMorceaux(e->GetNombre(), MorceauTables, [&](UINT debut, UINT fin) {
        std::vector<UINT>& records = avecRecord[debut / MorceauTables];
        for (UINT i = debut; i < fin; ++i) {
            NCArete& a = aretes[i];
            if (!a.actif) continue;
            for (int k = 0; k < 2; ++k) {
                a.sommets[k] = versSommet(a.sommets[k]);
                a.facettes[k] = versFacette(a.facettes[k]);
            }
            if (a.Projection()) records.push_back(i);
            if (a.SommetsProches()) {
                for (NCNoeudListeS<NCSommet*>* n = a.SommetsProches()->GetPremier(); n; n = n->Suivant())
                    n->valeur = RecaleEntite(n->valeur, *v);
                RetireOccurrences(*a.SommetsProches(), static_cast<NCSommet*>(nullptr));
            }
        }
    });
    for (const std::vector<UINT>& records : avecRecord)
        for (UINT i : records) aretes[i].Projection()->RecaleSurTables(*v, *e, *f);

    NCFacette* facettes = f->GetElements();
    PourMorceaux(f->GetNombre(), MorceauTables, [&](UINT debut, UINT fin) {
        for (UINT i = debut; i < fin; ++i) {
            NCFacette& g = facettes[i];
            if (!g.actif) continue;
            for (int k = 0; k < 3; ++k) {
                g.sommets[k] = versSommet(g.sommets[k]);
                g.aretes[k] = versArete(g.aretes[k]);
                g.voisines[k] = versFacette(g.voisines[k]);
            }
        }
    });

    if (grille.grille) {
        grille.OublieIndex();
        PourCellules(grille, [&](NCBox* c) {
            c->trous = false;
            RecaleListeCellule(c->sommets, versSommet);
            RecaleListeCellule(c->aretes, versArete);
            RecaleListeCellule(c->facettes, versFacette);
        });
    }

    // Tables grown where they lay are kept.
    if (tabAretes != e) delete tabAretes;
    if (tabFacettes != f) delete tabFacettes;
    if (tabSommets != v) delete tabSommets;
    tabSommets = v;
    tabAretes = e;
    tabFacettes = f;
    if (bornesLibres) {
        FixePremierLibre(0, *tabSommets, bornesLibres[0]);
        FixePremierLibre(1, *tabAretes, bornesLibres[1]);
        FixePremierLibre(2, *tabFacettes, bornesLibres[2]);
    } else {
        RecalculePremiersLibres();
    }
    // A journal, or the sewing loop's count of changes, follows every entity of the new tables too.
    if (journalBords || suiviChangements) AttacheEntites();
}

namespace {

// Numbers every entity by its place once the deleted ones are dropped; returns the
// number of active entities.
template <class T>
UINT RenumeroteSansSupprimes(NCTableEntites<T>& table)
{
    T* e = table.GetElements();
    int supprimes = 0;
    for (UINT i = 0; i < table.GetNombre(); ++i) {
        e[i].numero -= supprimes;
        if (!e[i].actif) ++supprimes;
    }
    return table.GetNombre() - UINT(supprimes);
}

template <class T>
NCTableEntites<T>* TableDesActifs(const NCTableEntites<T>& table, UINT actifs)
{
    NCTableEntites<T>* t = NouvelleTable(table, actifs);
    const T* e = table.GetElements();
    for (UINT i = 0; i < table.GetNombre(); ++i) {
        if (!e[i].actif) continue;
        T* copie = t->AjouteElement();
        *copie = e[i];
        copie->numero = int(t->GetNombre()) - 1;
    }
    return t;
}

} // namespace

int NCPolyedre::Compacte()
{
    const bool rien = NombreSommets() == int(tabSommets->GetNombre()) &&
                      NombreAretes() == int(tabAretes->GetNombre()) &&
                      NombreFacettes() == int(tabFacettes->GetNombre());
    if (!rien) {
        const UINT ns = RenumeroteSansSupprimes(*tabSommets);
        const UINT na = RenumeroteSansSupprimes(*tabAretes);
        const UINT nf = RenumeroteSansSupprimes(*tabFacettes);
        RemplaceTables(TableDesActifs(*tabSommets, ns), TableDesActifs(*tabAretes, na),
                       TableDesActifs(*tabFacettes, nf));
    }
    return CompteAretesFrontiere();
}

int NCPolyedre::CompteAretesFrontiere()
{
    // Nothing changed since the last count: every edge has its type, and the list is the same.
    if (BordsAJour()) return int(aretesFrontiere.GetNombre());
    const unsigned long avant = changements;
    NCArete* a = tabAretes->GetElements();
    const UINT n = tabAretes->GetNombre();
    constexpr UINT Avance = 8;
    int compte = 0;
    // The edges are retyped on several threads, each by itself, and those whose retyping
    // reaches beyond them (an end missing, projection records to undo) afterwards on this
    // thread, in table order, as the sequential count would. A border log being kept notes
    // every edge retyped, as MetAJourType would, first.
    if (journalBords && !journalSuspendu && !journalBords->complet)
        for (UINT i = 0; i < n; ++i)
            if (a[i].actif) journalBords->aretes.push_back(int(i));
    // Each range's border edges are listed as they are retyped, in order; the ranges and
    // the edges retyped afterwards are then merged in table order.
    struct Tranche {
        UINT debut;
        std::vector<int> bords;
    };
    std::mutex verrou;
    std::vector<UINT> reportees;
    std::vector<Tranche> tranches;
    PourTranches(n, [&](UINT debut, UINT fin) {
        int local = 0;
        std::vector<UINT> restes;
        std::vector<int> bords;
        for (UINT i = debut; i < fin; ++i) {
            if (i + Avance < fin) a[i + Avance].PrepareType();
            if (!a[i].actif) continue;
            if (!a[i].MetAJourTypeLocal()) {
                restes.push_back(i);
            } else if (a[i].type == 2) {
                ++local;
                bords.push_back(int(i));
            }
        }
        std::lock_guard<std::mutex> garde(verrou);
        compte += local;
        reportees.insert(reportees.end(), restes.begin(), restes.end());
        tranches.push_back({debut, std::move(bords)});
    });
    std::sort(reportees.begin(), reportees.end());
    std::vector<int> autres;
    for (UINT i : reportees) {
        if (a[i].MetAJourType() != 2) continue;
        ++compte;
        if (a[i].actif) autres.push_back(int(i));
    }
    std::sort(tranches.begin(), tranches.end(), [](const Tranche& x, const Tranche& y) { return x.debut < y.debut; });
    aretesFrontiere.RAZ();
    if (compte > 0 && UINT(compte) > aretesFrontiere.Capacite()) aretesFrontiere.Dimensionne(UINT(compte));
    auto liste = [&](int i) {
        if (int* slot = aretesFrontiere.AjouteElement()) *slot = i;
    };
    size_t k = 0;
    for (const Tranche& t : tranches)
        for (int i : t.bords) {
            for (; k < autres.size() && autres[k] < i; ++k) liste(autres[k]);
            liste(i);
        }
    for (; k < autres.size(); ++k) liste(autres[k]);
    // A count that deleted no edge lists the border edges a count would list again.
    if (suiviChangements && changements == avant && int(aretesFrontiere.GetNombre()) == compte) typesVus = true;
    return compte;
}

void NCPolyedre::ListeSommets(NCListe<NCSommet*>& sommets, NCListe<int>& numeros) const
{
    numeros.Vide();
    const UINT n = sommets.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        NCSommet* s = *sommets.Element(i);
        *numeros.AjouteElement() = s ? s->numero : -1;
    }
}

namespace {

template <class T>
void Depuis(NCListe<int>& numeros, NCListe<T*>& liste, NCTableEntites<T>& table)
{
    const UINT n = numeros.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const int k = *numeros.Element(i);
        *liste.AjouteElement() = (k >= 0 && UINT(k) < table.GetNombre()) ? &table.GetElements()[k] : nullptr;
    }
}

} // namespace

void NCPolyedre::ListeDepuisNumeros(NCListe<int>& numeros, NCListe<NCSommet*>& sommets, int type) const
{
    sommets.Vide();
    if (type == 1) Depuis(numeros, sommets, *tabSommets);
}

void NCPolyedre::ListeDepuisNumeros(NCListe<int>& numeros, NCListe<NCArete*>& aretes, int type) const
{
    aretes.Vide();
    if (type == 2) Depuis(numeros, aretes, *tabAretes);
}

void NCPolyedre::SetProgression(bool actif, NCFenetreProgression* fenetre)
{
    progression.actif = actif ? 1 : 0;
    if (!actif) return;
    progression.fenetre = fenetre;
    if (!fenetre) return;
    fenetre->abandonReparation = 0;
    progression.etape = 0;
    progression.nombreEtapes = NombreEtapes;
    progression.position = 0;
}

void NCPolyedre::NoteDansJournalBords(const void* entite)
{
    if (!journalBords || journalSuspendu || journalBords->complet) return;
    const char* adresse = static_cast<const char*>(entite);
    const char* aretes = reinterpret_cast<const char*>(tabAretes->GetElements());
    if (aretes && adresse >= aretes && adresse < aretes + size_t(tabAretes->GetNombre()) * sizeof(NCArete)) {
        journalBords->aretes.push_back(int(size_t(adresse - aretes) / sizeof(NCArete)));
        return;
    }
    const NCFacette* facettes = tabFacettes->GetElements();
    const char* debut = reinterpret_cast<const char*>(facettes);
    if (!debut || adresse < debut || adresse >= debut + size_t(tabFacettes->GetNombre()) * sizeof(NCFacette)) return;
    const size_t i = size_t(adresse - debut) / sizeof(NCFacette);
    // A deleted facet's edges are read now, before its slot may be reused; a new
    // facet's once the fill has linked them.
    journalBords->facettes.push_back(int(i));
    for (const NCArete* a : facettes[i].aretes)
        if (a) NoteDansJournalBords(a);
}

NCPolyedre::SuiviBords::SuiviBords(NCPolyedre& p) : poly(p)
{
    // Every entity of the tables reports its changes to the journal.
    poly.AttacheEntites();
    poly.journalBords = &journal;
    journauxOuverts.fetch_add(1, std::memory_order_relaxed);
}

NCPolyedre::SuiviBords::~SuiviBords()
{
    journauxOuverts.fetch_sub(1, std::memory_order_relaxed);
    poly.journalBords = nullptr;
}

void NCPolyedre::OuvreJournalBords(const std::vector<int>& bords)
{
    JournalBords& j = *journalBords;
    j.aretes.clear();
    j.facettes.clear();
    j.frontiere.assign(tabAretes->GetNombre(), 0);
    for (int i : bords) j.frontiere[size_t(i)] = 1;
    j.compte = int(bords.size());
}

int NCPolyedre::CompteBordsJournal()
{
    JournalBords& j = *journalBords;
    // The count's own retyping of edges is not a change to follow.
    journalSuspendu = true;
    if (j.complet || !m_nNumero) {
        const int compte = CompteAretesFrontiere();
        const int* liste = aretesFrontiere.GetElements();
        const std::vector<int> bords(liste, liste + aretesFrontiere.GetNombre());
        OuvreJournalBords(bords);
        j.complet = false;
        journalSuspendu = false;
        return compte;
    }
    std::vector<int> touchees;
    touchees.swap(j.aretes);
    const UINT n = tabAretes->GetNombre();
    NCArete* aretes = tabAretes->GetElements();
    NCFacette* facettes = tabFacettes->GetElements();
    for (int f : j.facettes) {
        if (UINT(f) >= tabFacettes->GetNombre()) continue;
        for (const NCArete* a : facettes[f].aretes)
            if (a >= aretes && a < aretes + n) touchees.push_back(int(a - aretes));
    }
    j.facettes.clear();
    std::sort(touchees.begin(), touchees.end());
    touchees.erase(std::unique(touchees.begin(), touchees.end()), touchees.end());
    j.frontiere.resize(n, 0);
    // An edge that loses an end is deleted by its retyping yet counted, as in the full count.
    int perdues = 0;
    for (int i : touchees) {
        if (UINT(i) >= n) continue;
        NCArete& a = aretes[i];
        BYTE frontiere = 0;
        if (a.actif && a.MetAJourType() == 2) {
            if (a.actif)
                frontiere = 1;
            else
                ++perdues;
        }
        j.compte += int(frontiere) - int(j.frontiere[size_t(i)]);
        j.frontiere[size_t(i)] = frontiere;
    }
    if (controleBords) ControleBords();
    journalSuspendu = false;
    return j.compte + perdues;
}

void NCPolyedre::ControleBords()
{
    ++controlesBords;
    const UINT n = tabAretes->GetNombre();
    const NCArete* aretes = tabAretes->GetElements();
    std::vector<int> avant(n);
    for (UINT i = 0; i < n; ++i) avant[i] = aretes[i].actif ? aretes[i].type : -1;
    bool ecart = CompteAretesFrontiere() != journalBords->compte;
    for (UINT i = 0; i < n && !ecart; ++i) ecart = avant[i] != (aretes[i].actif ? aretes[i].type : -1);
    if (ecart) ++ecartsBords;
}

} // namespace NCPolyTool
