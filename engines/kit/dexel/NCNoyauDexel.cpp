#include "engines/kit/dexel/NCNoyauDexel.h"

#include "engines/zbuffer/kernel/ZBNoyau.h"

NCNoyauDexel::NCNoyauDexel() : m_noyau(std::make_unique<ZBEtatNoyau>())
{
    ZBLieStockageNoyau(*m_noyau);
    ZBInitialiseNoyau(*m_noyau);
}

NCNoyauDexel::~NCNoyauDexel() = default;

NCNoyauDexel::Coupe::Coupe(ZBEtatNoyau& noyau, bool marquage) : m_noyau(noyau)
{
    // Code 3 keeps the cutting flag of each face: the non-cutting ones carry the alert mark.
    m_noyau.ZBAlerteGrille = marquage ? 3 : 0;
    m_noyau.ZBAlerteMouvement = 0;
    m_noyau.ZBDerniereAlerte = 0;
}

NCNoyauDexel::Coupe::~Coupe()
{
    m_noyau.ZBAlerteGrille = 0;
    m_noyau.ZBDerniereAlerte = 0;
}

bool NCNoyauDexel::Coupe::MarqueEntree() const { return m_noyau.ZBDerniereAlerte != 0; }
