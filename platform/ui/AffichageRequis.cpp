/*
 * Decides from three environment variables, any one of which is enough, whether windows can be
 * shown, and reports a missing display on the standard error.
 */
#include "platform/ui/AffichageRequis.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool Defini(const char* nom)
{
    const char* valeur = std::getenv(nom);
    // A variable that is set but empty counts as not set.
    return valeur && *valeur;
}

} // namespace

bool AffichageDisponible() { return Defini("DISPLAY") || Defini("WAYLAND_DISPLAY") || Defini("QT_QPA_PLATFORM"); }

bool VerifieAffichage(const char* programme)
{
    if (AffichageDisponible()) return true;
    std::fprintf(stderr,
                 "%s: no display: DISPLAY and WAYLAND_DISPLAY are not set (QT_QPA_PLATFORM=offscreen runs it without "
                 "windows)\n",
                 programme && *programme ? programme : "orvanix");
    return false;
}
