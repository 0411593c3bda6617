#pragma once
// Collisions detected during a run: the two objects that met, their kinds, and where (NC
// block, machine and channel).
#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"

class NCObjet;

class NCCollisionDetecte {
public:
    NCCollisionDetecte() = default;
    NCCollisionDetecte(NCObjet* a, NCObjet* b, int typeA, int typeB)
        : m_pA(a), m_pB(b), m_nTypeA(typeA), m_nTypeB(typeB)
    {
    }
    NCCollisionDetecte(NCObjet* a, NCObjet* b, int typeA, int typeB, int ligne, int programme, int machine, int canal)
        : m_pA(a), m_pB(b), m_nTypeA(typeA), m_nTypeB(typeB), m_nLigne(ligne), m_nProgramme(programme),
          m_nMachine(machine), m_nCanal(canal)
    {
    }

    // "Collision between <kind A> and <kind B>", empty when an object is missing.
    CString GetTexte() const;
    static CString GetTexteType(int type);

    NCObjet* m_pA = nullptr;
    NCObjet* m_pB = nullptr;
    int m_nTypeA = 0;
    int m_nTypeB = 0;
    int m_nLigne = -1;
    int m_nProgramme = -1;
    int m_nMachine = 0;
    int m_nCanal = 0;
};

class NCTabCollisionDetecte : public NCListeTabFixe<NCCollisionDetecte> {
public:
    NCTabCollisionDetecte() : NCListeTabFixe<NCCollisionDetecte>(100) {}

    void Ajoute(const NCCollisionDetecte& collision) { *AjouteElement() = collision; }
    // The first entry with the same pair of objects in either order and the same machine
    // and channel, null for none.
    static NCCollisionDetecte* Cherche(const NCCollisionDetecte& collision, NCTabCollisionDetecte* table);
};
