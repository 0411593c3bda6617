#include "tools/kinds/NCOutilTourRallongeStandard.h"

#include "core/files/NCFileListe.h"
#include "tools/library/NCOutilLibElement.h"

NCOutilTourRallongeStandard::NCOutilTourRallongeStandard(bool sens, bool devant)
    : m_bSens(sens), m_bDevant(devant)
{
    m_nType = 37;
}

int NCOutilTourRallongeStandard::Echange(NCFileListe* fichier)
{
    NCOutilStatic::Echange(fichier);
    fichier->EchangeReel("diam1", m_fDiam1);
    fichier->EchangeReel("diam2", m_fDiam2);
    fichier->EchangeReel("long1", m_fLong1);
    fichier->EchangeReel("long2", m_fLong2);
    fichier->EchangeReel("biseau", m_fBiseau);
    fichier->EchangeBooleen("rond", m_bRond);
    fichier->EchangeBooleen("sens", m_bSens);
    fichier->EchangeBooleen("position plaquette devant", m_bDevant);
    fichier->EchangeReel("dpx", m_fDpx);
    fichier->EchangeReel("dpy", m_fDpy);
    if (fichier->IsLecture()) m_nType = m_bSens ? 37 : 36;
    return 4;
}

void NCOutilTourRallongeStandard::InitDefaut()
{
    m_fDiam1 = 20.0f;
    m_fDiam2 = 20.0f;
    m_fLong1 = 120.0f;
    m_fLong2 = 100.0f;
    m_fBiseau = 10.0f;
    m_bRond = false;
    m_bDevant = true;
    m_fDpx = 0.0f;
    m_fDpy = 0.0f;
}

bool NCOutilTourRallongeStandard::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourRallongeStandard*>(autre);
    return o && NCOutilStatic::IsEgal(autre) && m_fDiam1 == o->m_fDiam1 && m_fDiam2 == o->m_fDiam2
        && m_fLong1 == o->m_fLong1 && m_fLong2 == o->m_fLong2 && m_fBiseau == o->m_fBiseau && m_bRond == o->m_bRond
        && m_bSens == o->m_bSens && m_bDevant == o->m_bDevant && m_fDpx == o->m_fDpx && m_fDpy == o->m_fDpy;
}

void NCOutilTourRallongeStandard::Copie(const NCOutil* autre)
{
    NCOutilStatic::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourRallongeStandard*>(autre);
    if (!o) return;
    m_fDiam1 = o->m_fDiam1;
    m_fDiam2 = o->m_fDiam2;
    m_fLong1 = o->m_fLong1;
    m_fLong2 = o->m_fLong2;
    m_fBiseau = o->m_fBiseau;
    m_bRond = o->m_bRond;
    m_bSens = o->m_bSens;
    m_bDevant = o->m_bDevant;
    m_fDpx = o->m_fDpx;
    m_fDpy = o->m_fDpy;
}

NCVecteur3D NCOutilTourRallongeStandard::GetPointFixation() const
{
    const float x = m_bSens ? m_fDpx - m_fDiam1 / 2.0f : m_fDiam1 / 2.0f - m_fDpx;
    return NCVecteur3D(x, 0.0f, m_fLong1 - m_fDpy);
}

bool NCOutilTourRallongeStandard::Replace(bool change)
{
    if (change && m_pElement) m_pElement->MiseAJourOutil();
    return change;
}

bool NCOutilTourRallongeStandard::SetLong1(float valeur) { return Replace(SetReel(m_fLong1, valeur)); }

bool NCOutilTourRallongeStandard::SetLong2(float valeur) { return Replace(SetReel(m_fLong2, valeur)); }

bool NCOutilTourRallongeStandard::SetDpx(float valeur) { return Replace(SetReel(m_fDpx, valeur)); }

bool NCOutilTourRallongeStandard::SetDpy(float valeur) { return Replace(SetReel(m_fDpy, valeur)); }
