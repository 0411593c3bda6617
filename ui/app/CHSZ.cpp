/*
 * Keeps a DDE string handle together with the instance that made it, since freeing the handle
 * needs that instance.
 */
#include "ui/app/CHSZ.h"

#include "ui/app/CDDEServer.h"

IMPLEMENT_DYNCREATE(CHSZ, CObject)

CHSZ::~CHSZ()
{
    if (m_hsz) DdeFreeStringHandle(m_dwInstance, m_hsz);
}

void CHSZ::Create(CDDEServer* serveur, const char* texte)
{
    // The old handle goes first, while m_dwInstance still names its instance.
    if (m_hsz) DdeFreeStringHandle(m_dwInstance, m_hsz);
    m_dwInstance = serveur ? serveur->m_dwDDEInstance : 0;
    m_hsz = DdeCreateStringHandle(m_dwInstance, texte ? texte : "", CP_WINANSI);
}
