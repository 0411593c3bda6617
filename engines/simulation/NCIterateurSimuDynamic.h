#pragma once
// The dynamic engine (kind 0): the machine's motion replayed record by record, with the
// collision tests of the machine, stock, fixtures and parts between two step points. Each
// collision is kept once per place (program and line) in the run's collision table.
#include "engines/simulation/NCCollisionDetecte.h"
#include "engines/simulation/NCIterateurSimu.h"

class NCReserveParam;

class NCIterateurSimuDynamic : public NCIterateurSimu {
public:
    explicit NCIterateurSimuDynamic(NCGammeSelection* gamme);
    ~NCIterateurSimuDynamic() override;

    void Avance() override;
    bool Initialise() override;
    void MetAJourAffichage() override {}
    void Interruption() override {}
    void RestaureAffichage() override {}
    NCCollision* GetMarqueurCollision() override { return m_pMarqueur; }

    void SetReserveParam(NCReserveParam* reserve) { m_pReserve = reserve; }
    NCReserveParam* GetReserveParam() const { return m_pReserve; }
    void TestCollision();
    NCTabCollisionDetecte& GetCollisions() { return *m_pCollisions; }

private:
    NCCollision* m_pMarqueur;
    NCReserveParam* m_pReserve = nullptr;
    NCTabCollisionDetecte* m_pCollisions;
};
