/*
 * Builds, copies and places one simulated world. Machine states and objects live in four tables,
 * and the flat tables filled by MiseAJourListes hold addresses into them, so that call must follow
 * whatever adds, removes or moves an element. Set-up takes the machines and their elements first,
 * then stocks, fixtures and parts, because an object looks its carrier up among the machine
 * elements; the flat tables come last. A replay then copies changing values into the same
 * structure, and PlaceObjets recomputes the frames from them.
 */
#include "machine/state/NCEtat.h"

#include "machine/state/NCEtatMesure.h"

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtatObjet.h"
#include "scene/objects/NCObjet.h"
#include "scene/sets/NCObjetElement.h"

UINT NCEtatEnsembleMachine::CompteAttributs()
{
    UINT n = 0;
    for (UINT i = 0; i < GetNombre(); ++i)
        n += GetElements()[i].GetEntites().GetNombre() + GetElements()[i].GetTetes().GetNombre();
    return n;
}

// The search ends at the first machine state of that definition, even when the element has no
// attribute there; the overload without a machine goes on to the next state instead.
NCAttributEntite* NCEtatEnsembleMachine::ChercheAttribut(const NCMachine* machine, const NCMachineEntite* entite)
{
    for (UINT i = 0; i < GetNombre(); ++i) {
        NCEtatMachine& m = GetElements()[i];
        if (m.GetMachineMove() && m.GetMachineMove()->GetMachine() == machine)
            return m.GetEntites().ChercheAttribut(entite);
    }
    return nullptr;
}

NCAttributEntite* NCEtatEnsembleMachine::ChercheAttribut(const NCMachineEntite* entite)
{
    for (UINT i = 0; i < GetNombre(); ++i)
        if (NCAttributEntite* a = GetElements()[i].GetEntites().ChercheAttribut(entite)) return a;
    return nullptr;
}

// Parts are paired by index over the shorter of the two tables: with 5 parts here and 3 in the
// source, parts 0 to 2 are copied and the last two keep their values.
void NCEtatPiece::CopieEtat(const NCEtatPiece& autre)
{
    if (&autre == this) return;
    const UINT n = autre.GetNombre() < GetNombre() ? autre.GetNombre() : GetNombre();
    for (UINT i = 0; i < n; ++i) (*this)[i].CopieEtat(autre[i]);
}

NCEtat::NCEtat()
    : m_pMachines(new NCEtatEnsembleMachine), m_pBruts(new NCEtatBrut), m_pBrides(new NCEtatBride),
      m_pPieces(new NCEtatPiece), m_pSemaphores(new NCConsult::ListeSemaphore(16)), m_attributs(0, 0), m_tetes(0, 0),
      m_tables(0, 0)
{
}

// The delegated constructor allocates the tables the assignment writes into. The copy starts with
// empty flat tables and is not valid until MiseAJourListes.
NCEtat::NCEtat(const NCEtat& autre) : NCEtat() { *this = autre; }

// The shared semaphore list and the arc points are not deleted: they belong to others, and a state
// may end before them.
NCEtat::~NCEtat()
{
    delete m_pMachines;
    delete m_pBruts;
    delete m_pBrides;
    delete m_pPieces;
    delete m_pFiltre;
    delete m_pSemaphores;
    delete m_pEtatObjet;
    delete m_pEtatMesure;
}

NCEtatMesure* NCEtat::GetEtatMesure()
{
    if (!m_pEtatMesure) m_pEtatMesure = new NCEtatMesure;
    return m_pEtatMesure;
}

// The table is tied to this state when made, and later calls return the same one.
NCEtatObjet* NCEtat::CreeEtatObjet()
{
    if (!m_pEtatObjet) m_pEtatObjet = new NCEtatObjet(this);
    return m_pEtatObjet;
}

namespace {

// NCTab assignment of a table of state elements: storage and step follow the source, then
// each element is assigned.
template <class T>
void AffecteTable(NCTab<T>& cible, const NCTab<T>& source)
{
    cible = source;
}

} // namespace

NCEtat& NCEtat::operator=(const NCEtat& autre)
{
    if (&autre == this) return *this;
    m_fTemps = autre.m_fTemps;
    AffecteTable<NCEtatMachine>(*m_pMachines, *autre.m_pMachines);
    // Each machine state must name the state that now holds it, not the one it was assigned from.
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i) m_pMachines->GetElements()[i].SetEtat(this);
    *m_pBruts = *autre.m_pBruts;
    *m_pBrides = *autre.m_pBrides;
    *m_pPieces = *autre.m_pPieces;
    return *this;
}

// Common part of the two public copies. The semaphores are copied only when asked for and when
// this state uses its own list; a shared list is left alone, since other states may be working
// with it.
void NCEtat::CopieDynamique(const NCEtat& autre, bool semaphores)
{
    if (&autre == this) return;
    m_fTemps = autre.m_fTemps;
    // Semaphores first: the channel states re-link their waited semaphore into this list.
    if (semaphores && !m_pSemaphoresPartages && autre.m_pSemaphores) m_pSemaphores->Copie(*autre.m_pSemaphores);
    PrepareStockage(*m_pMachines, *autre.m_pMachines, true);
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i) {
        NCEtatMachine& m = m_pMachines->GetElements()[i];
        m.SetEtat(this);
        m.CopieEtat(autre.m_pMachines->GetElements()[i]);
    }
    // The objects belong to this state, also those its tables make now: their carriers are
    // then found among this state's element attributes.
    PrepareStockage(*m_pBruts, *autre.m_pBruts);
    for (UINT i = 0; i < m_pBruts->GetNombre(); ++i) {
        (*m_pBruts)[i].SetEtat(this);
        (*m_pBruts)[i].CopieEtat((*autre.m_pBruts)[i]);
    }
    PrepareStockage(*m_pBrides, *autre.m_pBrides);
    for (UINT i = 0; i < m_pBrides->GetNombre(); ++i) {
        (*m_pBrides)[i].SetEtat(this);
        (*m_pBrides)[i].CopieEtat((*autre.m_pBrides)[i]);
    }
    PrepareStockage(*m_pPieces, *autre.m_pPieces);
    // The owner is set in a pass of its own because the table's CopieEtat goes through all the
    // parts in one call.
    for (UINT i = 0; i < m_pPieces->GetNombre(); ++i) (*m_pPieces)[i].SetEtat(this);
    m_pPieces->CopieEtat(*autre.m_pPieces);
}

void NCEtat::CopieEtat(const NCEtat& autre) { CopieDynamique(autre, true); }

void NCEtat::CopieEtatSansSemaphores(const NCEtat& autre) { CopieDynamique(autre, false); }

NCEtatMachine* NCEtat::GetEtatMachine(const NCMachineMove* machine)
{
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i)
        if (m_pMachines->GetElements()[i].GetMachineMove() == machine) return &m_pMachines->GetElements()[i];
    return nullptr;
}

// Two running machines can have the same definition; the first in the table is then returned, so
// use the running machine to tell them apart.
NCEtatMachine* NCEtat::GetEtatMachine(const NCMachine* machine)
{
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i) {
        NCMachineMove* mm = m_pMachines->GetElements()[i].GetMachineMove();
        if (mm && mm->GetMachine() == machine) return &m_pMachines->GetElements()[i];
    }
    return nullptr;
}

// Addresses of machine states obtained before this call must be looked up again, as the growth
// moves the states; the flat tables need rebuilding for the same reason.
NCEtatMachine* NCEtat::AjouteMachine(NCMachineMove* machine)
{
    if (!machine) return nullptr;
    // The table has no growth step of its own: it grows by one here, and the states already
    // in it are moved by their assignment (machine set-up fills their attributes afterwards).
    const UINT pas = m_pMachines->GetPas();
    m_pMachines->SetPas(1);
    // A table that has no storage yet gets its first slot here, before the append.
    if (!m_pMachines->GetElements()) m_pMachines->Dimensionne(1);
    NCEtatMachine* m = m_pMachines->AjouteElement();
    m_pMachines->SetPas(pas);
    // All the states are linked again, not just the new one, because the earlier ones have just
    // been moved.
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i) m_pMachines->GetElements()[i].SetEtat(this);
    m->SetMachineMove(machine);
    return m;
}

void NCEtat::DimensionneMachines(UINT n)
{
    m_pMachines->Dimensionne(n);
    // The loop runs over the capacity, not the count: sizing leaves the table empty, and the slots
    // must know their owner before elements are appended into them.
    for (UINT i = 0; i < m_pMachines->Capacite(); ++i) m_pMachines->GetElements()[i].SetEtat(this);
}

void NCEtat::DimensionneBruts(UINT n) { m_pBruts->Dimensionne(n); }

void NCEtat::DimensionneBrides(UINT n) { m_pBrides->Dimensionne(n); }

void NCEtat::DimensionnePieces(UINT n) { m_pPieces->Dimensionne(n); }

NCAttributMep* NCEtat::GetAttribut(int type, UINT i)
{
    switch (type) {
    case NCAttribut::BRUT: return i < m_pBruts->GetNombre() ? m_pBruts->Element(i) : nullptr;
    case NCAttribut::BRIDE: return i < m_pBrides->GetNombre() ? m_pBrides->Element(i) : nullptr;
    case NCAttribut::PIECE: return i < m_pPieces->GetNombre() ? m_pPieces->Element(i) : nullptr;
    default: return nullptr;
    }
}

// The channel states hold plain pointers to the filter, so every one is linked again after the old
// filter is deleted. Call this once the channels exist: a channel added later is not linked by it.
NCFiltreRecords* NCEtat::CreeFiltreRecords()
{
    delete m_pFiltre;
    m_pFiltre = new NCFiltreRecords;
    m_pFiltre->SetTous(true);
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i) {
        NCTab<NCEtatCanal>& canaux = m_pMachines->GetElements()[i].GetCanaux();
        for (UINT j = 0; j < canaux.GetNombre(); ++j) canaux.GetElements()[j].m_pFiltre = m_pFiltre;
    }
    return m_pFiltre;
}

void NCEtat::SetTemps(float temps)
{
    m_fTemps = temps;
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i) m_pMachines->GetElements()[i].m_fTemps = temps;
}

// Works in two passes, counting and then filling, because the flat tables have no growth step and
// must be large enough beforehand. The main table gets room for the capacity of the object tables,
// not their count: 12 elements, 2 heads and object capacities of 5, 4 and 2 give 25 places, even
// if fewer are filled.
void NCEtat::MiseAJourListes()
{
    m_attributs.Vide();
    m_attributs.Dimensionne(m_pMachines->CompteAttributs() + m_pBruts->Capacite() + m_pBrides->Capacite() +
                            m_pPieces->Capacite());
    m_tetes.Vide();
    m_tables.Vide();
    UINT nbTetes = 0, nbTables = 0;
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i) {
        NCEtatMachine& m = m_pMachines->GetElements()[i];
        nbTetes += m.GetTetes().GetNombre();
        for (UINT k = 0; k < m.GetEntites().GetNombre(); ++k) {
            NCMachineEntite* e = m.GetEntites().GetElements()[k].GetEntite();
            // Elements of type 1 are the tables. The test must match the one in the filling pass,
            // or the table would be sized for another number of entries.
            if (e && e->GetType() == 1) ++nbTables;
        }
    }
    m_tetes.Dimensionne(nbTetes);
    m_tables.Dimensionne(nbTables);
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i) {
        NCEtatMachine& m = m_pMachines->GetElements()[i];
        for (UINT k = 0; k < m.GetEntites().GetNombre(); ++k) {
            NCAttributEntite& a = m.GetEntites().GetElements()[k];
            a.SetEtat(this);
            *m_attributs.AjouteElement() = &a;
            if (a.GetEntite() && a.GetEntite()->GetType() == 1) *m_tables.AjouteElement() = &a;
        }
        // A head goes into both the main table and the head table, while an element of type 1 goes
        // into the main table and the table list.
        for (UINT k = 0; k < m.GetTetes().GetNombre(); ++k) {
            NCAttributHead& h = m.GetTetes().GetElements()[k];
            h.SetEtat(this);
            *m_attributs.AjouteElement() = &h;
            *m_tetes.AjouteElement() = &h;
        }
    }
    for (UINT i = 0; i < m_pBruts->GetNombre(); ++i) *m_attributs.AjouteElement() = m_pBruts->Element(i);
    for (UINT i = 0; i < m_pPieces->GetNombre(); ++i) *m_attributs.AjouteElement() = m_pPieces->Element(i);
    for (UINT i = 0; i < m_pBrides->GetNombre(); ++i) *m_attributs.AjouteElement() = m_pBrides->Element(i);
    m_bValide = true;
}

// The rebuild drops the addresses of the emptied objects from the main table; the machines stay
// and the state ends valid.
void NCEtat::VideObjets()
{
    m_pBruts->Vide();
    m_pBrides->Vide();
    m_pPieces->Vide();
    MiseAJourListes();
}

// The time, filter, semaphores, placed objects and measures are kept. The flat tables are emptied
// too, as their addresses would point at removed elements.
void NCEtat::Vide()
{
    m_pMachines->Vide();
    m_pBruts->Vide();
    m_pBrides->Vide();
    m_pPieces->Vide();
    m_attributs.Vide();
    m_tetes.Vide();
    m_tables.Vide();
    m_bValide = false;
}

namespace {

// Appends an attribute to a table sized by the plan (it grows by one when full, the
// attributes already there staying where they are).
template <class T>
T* NouvelAttribut(NCTabAttributs<T>& table)
{
    if (table.GetNombre() >= table.Capacite()) table.Redimensionne(table.Capacite() + 1);
    return table.AjouteElement();
}

template <class T, class O>
T* Ajoute(NCEtat& etat, NCTabAttributs<T>& table, O* objet, void* element, int table_, NCMachineMove* machine)
{
    if (!objet) return nullptr;
    T* a = NouvelAttribut(table);
    a->SetObjet(objet);
    NCAttribut* support = nullptr;
    // The number must lie within the machine's tables: with 2 tables, 0 and 1 are looked up, while
    // -1 and 2 leave the object without a carrier. The machine state must already hold its element
    // attributes, or the search finds nothing.
    if (machine && table_ >= 0 && UINT(table_) < machine->GetMachine()->GetNbTables())
        support = etat.GetMachines().ChercheAttribut(machine->GetMachine(), machine->GetMachine()->GetTable(table_));
    a->Initialise(support, nullptr, element, true);
    a->SetEtat(&etat);
    // The object's displayable part (placement frames, scale).
    static_cast<NCObjetGraphique&>(*a) = static_cast<const NCObjetGraphique&>(*objet);
    return a;
}

} // namespace

NCAttributBrut* NCEtat::AjouteBrut(NCObjet* objet, void* element, int table, NCMachineMove* machine)
{
    return Ajoute(*this, *m_pBruts, objet, element, table, machine);
}

NCAttributBride* NCEtat::AjouteBride(NCObjet* objet, void* element, int table, NCMachineMove* machine)
{
    return Ajoute(*this, *m_pBrides, objet, element, table, machine);
}

NCAttributPiece* NCEtat::AjoutePiece(NCObjetElement* objet, void* element, int table, NCMachineMove* machine)
{
    return Ajoute(*this, *m_pPieces, objet, element, table, machine);
}

void NCEtat::EffaceCollisions()
{
    for (UINT i = 0; i < m_attributs.GetNombre(); ++i) m_attributs.GetElements()[i]->SetCollision(nullptr);
}

void NCEtat::MetAJourProprietes()
{
    for (UINT i = 0; i < m_attributs.GetNombre(); ++i)
        if (NCAttribut* a = m_attributs.GetElements()[i]) a->MetAJourProprietes();
}

// The machine elements come first because each carried object is placed from its carrier's new
// global frame.
void NCEtat::PlaceObjets()
{
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i) m_pMachines->GetElements()[i].PlaceEntites();
    for (UINT i = 0; i < m_attributs.GetNombre(); ++i) {
        NCAttribut* a = m_attributs.GetElements()[i];
        // Elements and heads are left to PlaceEntites, and an object without a carrier keeps the
        // global frame it has.
        if (a->GetType() == NCAttribut::ENTITE || a->GetType() == NCAttribut::HEAD || !a->GetSupport()) continue;
        // The carrier's frame is on the left: with pure shifts, a carrier at (100, 0, 0) and a
        // relative frame at (0, 50, 0) put the object at (100, 50, 0).
        a->SetRepereGlobal(a->GetSupport()->GetRepereGlobal() * a->GetRepere());
    }
    if (!m_pFiltre || !m_pFiltre->IsReperesOutil()) return;
    for (UINT i = 0; i < m_pMachines->GetNombre(); ++i) {
        NCEtatMachine& m = m_pMachines->GetElements()[i];
        NCEtatCanal* canal = m.GetEtatCanal(0);
        NCMachineMove* machine = m.GetMachineMove();
        if (!canal || !machine) continue;
        NCVecteur3D o, x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
        machine->GetTriedreProgramme(m, *canal, o, x, y, z);
        NCRepere3D repere;
        repere.Set(o, x, y, z);
        // The channel keeps its tool frame even when the machine has no tool marker to move.
        canal->m_repereOutil = repere;
        if (NCAttribut* outil = m.GetMarqueOutil()) outil->SetRepereGlobal(repere);
        // The head frame at a zero position of the calling thread: the state's own positions
        // stay as the records left them.
        thread_local NCMachinePosition zero;
        // The position is reused by later machines and calls on this thread, so its register count
        // is set again for each machine.
        zero.SetNbRegistres(UINT(machine->GetNbRegistres()));
        if (NCAttribut* tete = m.GetMarqueTete())
            tete->SetRepereGlobal(NCEtatMachine::GetRepereEntite(m.GetTete(canal->m_nTete), zero));
    }
}
