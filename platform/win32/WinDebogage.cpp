/*
 * Sends debug text to a listener or to stderr, one call at a time under a single mutex.
 */
#include "platform/win32/WinDebogage.h"

#include <cstdio>
#include <mutex>

namespace {

std::mutex Verrou;

std::function<void(const char*)>& Ecoute()
{
    static std::function<void(const char*)> ecoute;
    return ecoute;
}

} // namespace

void OutputDebugString(LPCSTR texte)
{
    if (!texte) return;
    std::lock_guard<std::mutex> garde(Verrou);
    // The listener runs with the lock held, so it must not call OutputDebugString or
    // SetEcouteDebogueur itself.
    if (Ecoute())
        Ecoute()(texte);
    else
        std::fputs(texte, stderr);
}

std::function<void(const char*)> SetEcouteDebogueur(std::function<void(const char*)> ecoute)
{
    std::lock_guard<std::mutex> garde(Verrou);
    std::swap(Ecoute(), ecoute);
    return ecoute;
}
