#pragma once
// One jack of a parallel head: a short serial chain of entities from a foot on the head's base
// entity to an end anchored to the platform (the parallel entity). The list holds the jack's
// entities from the foot to the end and owns them only when it created them.
#include "core/geometry/NCVecteur3D.h"
#include "machine/kinematics/NCCinematique.h"

class NCVerin : public NCCinematique {
public:
    NCVerin() = default;
    NCVerin(NCMachine* machine, NCMachineEntite* base, NCMachineEntite* parallele)
        : NCCinematique(machine), m_pParallele(parallele), m_pBase(base)
    {
    }
    NCVerin(const NCVerin& autre) : NCCinematique(autre) { CopieChamps(autre); }
    NCVerin& operator=(const NCVerin& autre);

    // Deletes its entities and creates n new linear ones, numbered and named as jack k.
    void Cree(int k, int n);
    // Removes and deletes the last entities, or appends new ones; nothing below 3 entities.
    void SetNbEntites(int n);
    // Identifiers after the parallel entity's, parents from the foot, the end anchored to the
    // parallel entity, registers after its own, names after it; resolve: the pointers too.
    void Renumerote(bool relie);
    // Link centres of the first and of the last entity.
    void GetExtremites(NCVecteur3D& pied, NCVecteur3D& bout);
    int GetNbDegresLiberte();

    int GetNumero() const { return m_nNumero; }
    void SetNumero(int k) { m_nNumero = k; }
    NCMachineEntite* GetParallele() const { return m_pParallele; }
    void SetParallele(NCMachineEntite* p) { m_pParallele = p; }
    NCMachineEntite* GetBase() const { return m_pBase; }
    void SetBase(NCMachineEntite* b) { m_pBase = b; }

private:
    void CopieChamps(const NCVerin& autre)
    {
        m_nNumero = autre.m_nNumero;
        m_pParallele = autre.m_pParallele;
        m_pBase = autre.m_pBase;
    }
    NCMachineEntite* NouvelleEntiteLineaire();

    int m_nNumero = -1;
    NCMachineEntite* m_pParallele = nullptr;
    NCMachineEntite* m_pBase = nullptr;
};
