#include "machine/state/NCAttributHead.h"

NCAttributHead::NCAttributHead() : NCAttribut(HEAD) {}

NCAttributHead::NCAttributHead(const NCAttributHead& autre) : NCAttributHead() { *this = autre; }

NCAttributHead::~NCAttributHead() = default;

NCAttributHead& NCAttributHead::operator=(const NCAttributHead& autre)
{
    if (&autre == this) return *this;
    NCAttribut::operator=(autre);
    m_bTeteCourante = autre.m_bTeteCourante;
    SetOutil(autre.m_nReference, autre.m_bPresent, autre.m_nReference2, autre.m_pOutil);
    m_nCanal = autre.m_nCanal;
    m_bTeteMaitre = autre.m_bTeteMaitre;
    return *this;
}

void NCAttributHead::CopieEtat(const NCAttribut& autre)
{
    NCAttribut::CopieEtat(autre);
    if (autre.GetType() != HEAD) return;
    const NCAttributHead& h = static_cast<const NCAttributHead&>(autre);
    m_bTeteCourante = h.m_bTeteCourante;
    m_nReference = h.m_nReference;
    m_bPresent = h.m_bPresent;
    m_nReference2 = h.m_nReference2;
    m_pOutil = h.m_pOutil;
    m_nCanal = h.m_nCanal;
}

int NCAttributHead::SetOutil(int reference, unsigned char present, int reference2, NCOutilLibElement* outil)
{
    m_nReference = reference;
    m_bPresent = present;
    m_nReference2 = reference2;
    m_pOutil = outil;
    return outil ? 1 : 0;
}
