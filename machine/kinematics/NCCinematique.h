#pragma once
// The ordered list of the entities of a machine and the lookups over their tree. The
// machine's main chain owns its entities; every other chain only borrows them.
#include "core/containers/NCListeTabFixe.h"

class NCMachine;
class NCMachineEntite;

class NCCinematique : public NCListeTabFixe<NCMachineEntite*> {
public:
    explicit NCCinematique(NCMachine* machine = nullptr) : NCListeTabFixe<NCMachineEntite*>(100), m_pMachine(machine) {}

    NCMachine* GetMachine() const { return m_pMachine; }
    // Entity i; null past the count.
    NCMachineEntite* GetEntiteIndice(UINT i) { return i < GetNombre() ? *Element(i) : nullptr; }
    // Deletes every entity, then empties the list.
    void DetruitEntites();
    // Resolves the parent pointer of every entity from its parent identifier.
    void RelieEntites();
    // The first entity of that identifier; null when none.
    NCMachineEntite* GetEntite(int id);
    // The first entity, in list order, whose registers cover r; null when none.
    NCMachineEntite* GetEntiteRegistre(int r);
    // The largest register driven; -1 for an empty chain.
    int GetDernierRegistre();
    // The largest entity identifier, 9999 counting as 0.
    int GetIdMax();
    // Position of the entity in the list; -1 when absent.
    int Indice(const NCMachineEntite* entite);

private:
    NCMachine* m_pMachine;
};
