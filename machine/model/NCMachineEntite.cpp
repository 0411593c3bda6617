#include "machine/model/NCMachineEntite.h"

void NCMachineEntiteTime::Calcule(bool rotatif)
{
    m_fVitesseSeconde = m_fVitesseMax * 0.016666668f;
    const float k = rotatif ? 360.0f : 1000.0f;
    m_fAccelerationUtile = m_fAcceleration * k;
    m_fDecelerationUtile = m_fDeceleration * k;
    if (m_fDecelerationUtile < 0.01f) m_fDecelerationUtile = m_fAccelerationUtile;
}

NCMachineEntite::NCMachineEntite(NCMachine* machine)
    : NCObjetSetMep(8), m_pMachine(machine), m_pTime(new NCMachineEntiteTime), m_pObjetsCollision(new NCObjetSetMep(8))
{
}

NCMachineEntite::~NCMachineEntite()
{
    delete m_pObjetsCollision;
    delete m_pTime;
}
