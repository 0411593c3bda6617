#pragma once
// The jacks of one parallel entity P: children of P's base entity whose branch ends at an
// entity anchored to P. The list holds the entities of jack 0, jack 1 ... and P (or a working
// copy of it) last; the head moves jack entities in and out of the machine's main chain and
// computes the centres of the jack feet and of the jack ends. "Built" means the jacks'
// entities are part of the machine's chain.
#include "core/containers/NCListeS.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/kinematics/NCCinematique.h"
#include "machine/kinematics/NCVerin.h"

class NCMiseEnPosition;

class NCCinematiqueParallele : public NCCinematique {
public:
    explicit NCCinematiqueParallele(NCMachine* machine = nullptr) : NCCinematique(machine) {}
    ~NCCinematiqueParallele() override;

    // New entities copying every entity of the other head, and jacks over them.
    virtual void CopieParallele(NCCinematiqueParallele& autre);
    // Reads the jacks from the machine; built.
    void Construit();
    // nbVerins new jacks of n linear entities each, for P.
    void Cree(NCMachineEntite* parallele, int nbVerins, int n);
    // The list again from the jacks' entities, then P; returns P.
    NCMachineEntite* RefaitChaine();
    // P becomes e (copied into the working copy when there are jacks).
    void SetEntiteParallele(NCMachineEntite* e);
    // Deletes the working copy of P at the end of the list.
    void DetruitCopieEntite();

    // Jacks of P in the machine (children of its base whose branch ends anchored to P).
    int GetNbVerins();
    // Jack k read from the machine; false when P is not a parallel entity or there is none.
    bool GetVerin(int k, NCVerin& verin);
    // Jack k of this head's list.
    void CopieVerin(NCVerin& verin, int k);
    int GetNbVerinsConstruits() const { return int(m_verins.GetNombre()); }
    int GetNbEntitesVerin();
    int GetNbDegresLiberteVerin();
    void GetExtremitesVerin(int k, NCVecteur3D& pied, NCVecteur3D& bout);
    void RenumeroteVerins();
    void SetTypeLiaisonVerins(int j, unsigned int type);
    void CalculeCentreBase();
    void CalculeCentrePlateforme();
    const NCVecteur3D& GetCentreBase() const { return m_centreBase; }
    const NCVecteur3D& GetCentrePlateforme() const { return m_centrePlateforme; }

    void RetireVerin(int k, bool detruit);
    void RetireVerins(bool detruit);
    void SupprimeVerin(int k, bool detruit);
    void InsereVerin(int k);
    // Writes the head back into the machine; built.
    void Applique();
    // Another number of jacks or of entities a jack; returns P.
    NCMachineEntite* Redimensionne(int nbVerins, int n);

    NCMachineEntite* GetEntiteParallele() const { return m_pParallele; }
    void SetParallele(NCMachineEntite* e) { m_pParallele = e; }
    bool IsConstruit() const { return m_bConstruit; }
    void SetConstruit(bool construit) { m_bConstruit = construit; }
    NCListeS<NCVerin>& GetVerins() { return m_verins; }

private:
    // Is c, a child of P's base, the foot of a jack of P?
    bool IsPiedVerin(NCMachineEntite* c);
    int DernierRegistreListe();

    NCMachineEntite* m_pParallele = nullptr;
    NCListeS<NCVerin> m_verins;
    NCVecteur3D m_centreBase;
    NCVecteur3D m_centrePlateforme;
    bool m_bConstruit = false;
};
