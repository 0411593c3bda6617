#include "platform/win32/GardeOuverture.h"

#include <cerrno>

namespace {

// Set only by the scopes, which give the one before back: a thread's guard lives as long as
// the work that put it in effect.
thread_local GardeOuverture* GardeCourante = nullptr;

} // namespace

GardeOuverture* GetGardeOuverture() { return GardeCourante; }

bool IsOuvertureAutorisee(const char* cheminHote, bool ecriture)
{
    if (!GardeCourante || GardeCourante->Autorise(cheminHote, ecriture)) return true;
    errno = EACCES;
    return false;
}

PorteeGardeOuverture::PorteeGardeOuverture(GardeOuverture* garde) : m_pAvant(GardeCourante) { GardeCourante = garde; }

PorteeGardeOuverture::~PorteeGardeOuverture() { GardeCourante = m_pAvant; }
