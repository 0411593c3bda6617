#include "engines/kit/dexel/NCNoyauDexel.h"

#include "engines/zbuffer/kernel/ZBNoyau.h"

void NCNoyauDexel::Prepare()
{
    if (!ZBNoyau.ZBImagesOutil) ZBLieStockageNoyau();
}

NCNoyauDexel::Coupe::Coupe(bool marquage)
    : m_alerteGrille(ZBNoyau.ZBAlerteGrille), m_alerteMouvement(ZBNoyau.ZBAlerteMouvement),
      m_derniereAlerte(ZBNoyau.ZBDerniereAlerte)
{
    Prepare();
    // Code 3 keeps the cutting flag of each face: the non-cutting ones carry the alert mark.
    ZBNoyau.ZBAlerteGrille = marquage ? 3 : 0;
    ZBNoyau.ZBAlerteMouvement = 0;
    ZBNoyau.ZBDerniereAlerte = 0;
}

NCNoyauDexel::Coupe::~Coupe()
{
    ZBNoyau.ZBAlerteGrille = m_alerteGrille;
    ZBNoyau.ZBAlerteMouvement = m_alerteMouvement;
    ZBNoyau.ZBDerniereAlerte = m_derniereAlerte;
}

bool NCNoyauDexel::Coupe::MarqueEntree() const { return ZBNoyau.ZBDerniereAlerte != 0; }
