#pragma once
// The ordered list of the entities of a machine and the tree operations over it: lookups by
// identifier and by register, children and branches, adding, copying, inserting and deleting
// entities and branches, unique names and the validity of a path through the tree. The list
// is flat and keeps the order in which entities were added. The machine's main chain owns its
// entities; every other chain is a view that only borrows them.
#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"

class NCMachine;
class NCMachineEntite;
class NCMiseEnPosition;

class NCCinematique : public NCListeTabFixe<NCMachineEntite*> {
public:
    explicit NCCinematique(NCMachine* machine = nullptr) : NCListeTabFixe<NCMachineEntite*>(100), m_pMachine(machine) {}
    // The machine and the entity pointers (shared, not copied).
    NCCinematique(const NCCinematique& autre) : NCListeTabFixe<NCMachineEntite*>(100), m_pMachine(autre.m_pMachine)
    {
        Copie(autre);
    }
    NCCinematique& operator=(const NCCinematique& autre);
    ~NCCinematique() override;

    // Slot of a new entity of the chain's machine appended at the end, whatever the type.
    virtual NCMachineEntite** CreeElement(int type);
    // Type code of entity i in the machine file: 1 for a parallel entity, else 0.
    virtual int GetTypeElement(UINT i);
    // Each entity other than a base is the child or the parent of the one before.
    virtual bool IsChaineValide();
    // New entities copying those of the other chain, linked among themselves.
    virtual void Duplique(NCCinematique& autre);

    NCMachine* GetMachine() const { return m_pMachine; }
    // Stores the machine and makes it the owner of every entity.
    void SetMachine(NCMachine* machine);
    // Stores the machine only.
    void SetMachineListe(NCMachine* machine) { m_pMachine = machine; }
    // Entity i; null past the count.
    NCMachineEntite* GetEntiteIndice(UINT i) { return i < GetNombre() ? *Element(i) : nullptr; }
    // Deletes every entity, then empties the list.
    void DetruitEntites();
    // Parent, anchor and base of entity i among the entities of this chain; a parent walk
    // that comes back to the entity (a cycle) leaves it without parent.
    void RelieEntite(UINT i);
    void RelieEntites();
    // The first entity of that identifier; null when none.
    NCMachineEntite* GetEntite(int id);
    // The first entity, in list order, whose registers cover r; null when none.
    NCMachineEntite* GetEntiteRegistre(int r);
    // The largest register driven; -1 for an empty chain.
    int GetDernierRegistre();
    // The largest identifier, 9999 counted as 0; -1 for an empty chain.
    int GetIdMax();
    // A new entity of the machine carried by its base, appended.
    NCMachineEntite* NouvelleEntite();
    // A new entity copying the given one (which may belong to another machine).
    NCMachineEntite* AjouteCopie(NCMachineEntite* entite);
    // Entities whose parent identifier is the entity's; their count.
    UINT GetEnfants(NCMachineEntite* entite, NCCinematique& enfants);
    // Entities whose ancestry reaches the entity before it reaches the base; their count.
    UINT GetDescendants(NCMachineEntite* entite, NCCinematique& descendants);
    // Deletes the entity and its branch.
    void SupprimeEntite(NCMachineEntite* entite);
    // A copy of the entity and of its whole branch under the parent; the copy.
    NCMachineEntite* InsereBranche(NCMachineEntite* entite, NCMachineEntite* parent,
                                   const NCMiseEnPosition* placement = nullptr);
    // The copy of the entity alone under the parent.
    NCMachineEntite* InsereCopieEntite(NCMachineEntite* entite, NCMachineEntite* parent,
                                       const NCMiseEnPosition* placement = nullptr);
    // "stem_n" when the entity's name is already used.
    void RendNomUnique(NCMachineEntite* entite);
    // Copies of every entity of another chain under the attach entity.
    bool InsereCinematique(NCCinematique& autre, NCMachineEntite* attache);
    // Every entity but the bases moves by the placement.
    void AppliqueMiseEnPosition(const NCMiseEnPosition& placement);
    void AppliqueMiseEnPositionEntite(NCMachineEntite* entite, const NCMiseEnPosition& placement);
    void AppliqueMiseEnPositionBranche(NCMachineEntite* entite, const NCMiseEnPosition& placement);
    void AnnuleMiseEnPosition(const NCMiseEnPosition& placement);
    // The objects of entity i of the other chain into entity i.
    void CopieObjets(NCCinematique& autre);
    void MetAJourEntites();
    // Removes pointer i (the entity stays); the new count.
    UINT Retire(UINT i);
    // Inserts a pointer at position i (at the end when past it).
    void Insere(UINT i, NCMachineEntite* entite);
    // Position of the entity in the list; -1 when absent.
    int Indice(const NCMachineEntite* entite);

    // The stem of a name: without its last "_n" when n prints back as itself.
    static CString Radical(const CString& nom);

private:
    NCMachineEntite* InsereBrancheCopies(NCCinematique& source, NCMachineEntite* x, NCMachineEntite* parent,
                                         const NCMiseEnPosition* placement, NCCinematique& copies, UINT profondeur);

    NCMachine* m_pMachine;
};

// A path through the tree that starts at a table and ends at a spindle head.
class NCChaineTable2Head : public NCCinematique {
public:
    explicit NCChaineTable2Head(NCMachine* machine = nullptr) : NCCinematique(machine) {}
    bool IsChaineValide() override;
};
