/*
 * Keeps one process-wide pointer to the maker of window contexts and passes each request on to it,
 * giving null when the window or the maker is absent.
 */
#include "platform/gl/NCContexteGL.h"

#include <atomic>

namespace {

// Installed once by the application before any window exists.
std::atomic<FabriqueContexteGL>& Fabrique()
{
    static std::atomic<FabriqueContexteGL> fabrique{nullptr};
    return fabrique;
}

} // namespace

void InstalleFabriqueContexteGL(FabriqueContexteGL fabrique) { Fabrique().store(fabrique); }

std::unique_ptr<NCContexteGL> CreeContexteGLFenetre(HWND fenetre, const PIXELFORMATDESCRIPTOR& format)
{
    // Read once, so the pointer tested is the pointer called even if another thread replaces it
    // meanwhile.
    const FabriqueContexteGL fabrique = Fabrique().load();
    if (!fenetre || !fabrique) return nullptr;
    return fabrique(fenetre, format);
}
