/*
 * Translates between positions in the machine state, controller numbers and names for heads,
 * tables, motors and other entities, by linear searches that stop at the first match. Heads,
 * motors and names are looked up in the controller's own machine state, while tables are looked up
 * in a machine chosen by index from the simulation state. Failure has two forms: searches return
 * null or -1, whereas the conversions of heads and table ranks hand back the index they were
 * given.
 */
#include "controller/builtins/ChercheEntites.h"

#include "controller/ulvo/CUlvo.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"

// Heads without a support entity are skipped. On failure the caller's index is left untouched, so
// it must not be read after a null result.
NCAttributHead* ChercheTete(const CUlvo* ulvo, int numero, int* indice)
{
    NCEtatMachine* machine = ulvo ? ulvo->GetEtatMachine() : nullptr;
    if (!machine) return nullptr;
    NCEtatHead& tetes = machine->GetTetes();
    for (UINT i = 0; i < tetes.GetNombre(); ++i) {
        NCAttributHead* h = tetes.Element(i);
        const NCMachineEntite* e = h->GetEntiteSupport();
        if (!e || e->GetNumUlvo() != numero) continue;
        if (indice) *indice = int(i);
        return h;
    }
    return nullptr;
}

int IndiceTetePrincipale(const CUlvo* ulvo, int indice)
{
    NCEtatMachine* machine = ulvo ? ulvo->GetEtatMachine() : nullptr;
    if (!machine || indice < 0 || UINT(indice) >= machine->GetTetes().GetNombre()) return indice;
    NCEtatHead& tetes = machine->GetTetes();
    const NCMachineEntite* e = tetes.Element(UINT(indice))->GetEntiteSupport();
    // Follows one link only. If head 2 names master id 40 and head 0 is supported by entity 40,
    // the result is 0; with no master, or one that supports no head, it stays 2.
    const int maitre = e ? e->GetIdTeteMaitre() : -1;
    if (maitre < 0) return indice;
    for (UINT i = 0; i < tetes.GetNombre(); ++i) {
        const NCMachineEntite* m = tetes.Element(i)->GetEntiteSupport();
        if (m && m->GetId() == maitre) return int(i);
    }
    return indice;
}

int NumeroTete(const CUlvo* ulvo, int indice)
{
    NCEtatMachine* machine = ulvo ? ulvo->GetEtatMachine() : nullptr;
    if (!machine || indice < 0 || UINT(indice) >= machine->GetTetes().GetNombre()) return indice;
    const NCMachineEntite* e = machine->GetTetes().Element(UINT(indice))->GetEntiteSupport();
    return e ? e->GetNumUlvo() : indice;
}

namespace {

// The tables of machine `machine` of the channel's simulation state in their order, each
// with its rank, until f answers true: the entity state f stopped at, or null.
template <class F>
NCAttributEntite* ParcourtTables(const CUlvo* ulvo, int machine, F f)
{
    NCEtat* etat = ulvo ? ulvo->GetEtat() : nullptr;
    NCEtatMachine* m = etat && machine >= 0 ? etat->GetEtatMachine(UINT(machine)) : nullptr;
    if (!m) return nullptr;
    NCEtatEntite& entites = m->GetEntites();
    int rang = 0;
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        NCAttributEntite* a = entites.Element(i);
        const NCMachineEntite* e = a->GetEntite();
        if (!e || !e->IsTable()) continue;
        // The rank advances for tables alone: in the order table, motor, table, the two tables get
        // ranks 0 and 1, not 0 and 2.
        if (f(*e, rang++)) return a;
    }
    return nullptr;
}

} // namespace

int NumeroTable(const CUlvo* ulvo, int machine, int rang)
{
    // Preset to the rank, which is therefore the answer when the machine is absent or has no table
    // at that rank.
    int numero = rang;
    ParcourtTables(ulvo, machine, [&](const NCMachineEntite& e, int k) {
        if (k == rang) numero = e.GetNumUlvo();
        return k == rang;
    });
    return numero;
}

NCAttributEntite* ChercheTable(const CUlvo* ulvo, int machine, int numero, int* indice)
{
    return ParcourtTables(ulvo, machine, [&](const NCMachineEntite& e, int rang) {
        if (e.GetNumUlvo() != numero) return false;
        // This is the rank among tables, not the position in the entity list.
        if (indice) *indice = rang;
        return true;
    });
}

int ChercheMoteur(const CUlvo* ulvo, int numero)
{
    NCEtatMachine* machine = ulvo ? ulvo->GetEtatMachine() : nullptr;
    if (!machine) return -1;
    NCEtatEntite& entites = machine->GetEntites();
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        const NCMachineEntite* e = entites.Element(i)->GetEntite();
        // Returns the position among all entities, motors or not, so it indexes the entity list
        // directly.
        if (e && e->IsMoteur() && e->GetNumUlvo() == numero) return int(i);
    }
    return -1;
}

bool IsAccessoire(const NCMachineEntite& entite) { return entite.IsMontage(); }

int GetNumeroEntiteParNom(const CUlvo* ulvo, const char* nom)
{
    NCEtatMachine* machine = ulvo ? ulvo->GetEtatMachine() : nullptr;
    if (!machine || !nom) return -1;
    NCEtatEntite& entites = machine->GetEntites();
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        const NCMachineEntite* e = entites.Element(i)->GetEntite();
        if (e && e->GetNom() == nom) return e->GetNumUlvo();
    }
    return -1;
}

// The index counts every entity, unlike the table ranks above. Out of range or without an entity,
// the answer is -1.
int GetNumeroEntiteParIndex(const CUlvo* ulvo, int indice)
{
    NCEtatMachine* machine = ulvo ? ulvo->GetEtatMachine() : nullptr;
    if (!machine || indice < 0 || UINT(indice) >= machine->GetEntites().GetNombre()) return -1;
    const NCMachineEntite* e = machine->GetEntites().Element(UINT(indice))->GetEntite();
    return e ? e->GetNumUlvo() : -1;
}
