/*
 * Builds a window context from a pixel format descriptor, giving null as soon as a step fails; the
 * context is handed over only once Cree has succeeded.
 */
#include "platform/ui/NCContexteGLVue.h"

#include <algorithm>

#include "platform/ui/CWnd.h"
#include "platform/ui/NCSystemeFenetres.h"

std::unique_ptr<NCContexteGL> NCContexteGLVue::Fabrique(HWND fenetre, const PIXELFORMATDESCRIPTOR& format)
{
    if (NCSystemeFenetres::Instance().IsSansAffichage()) return nullptr;
    CWnd* w = NCSystemeFenetres::Instance().TrouveFenetre(fenetre);
    if (!w || !w->GetWidget()) return nullptr;
    NCContexteGLFenetre::Format f;
    // Passed on as asked: Cree refuses fewer than 24, so a descriptor with 16 colour bits ends in
    // null.
    f.bitsCouleur = format.cColorBits;
    // The depth and stencil a window surface offers at least, whatever less was asked.
    f.bitsProfondeur = std::max(24, int(format.cDepthBits));
    f.bitsStencil = 8;
    f.doubleTampon = (format.dwFlags & PFD_DOUBLEBUFFER) != 0;
    auto contexte = std::make_unique<NCContexteGLVue>(w);
    if (!contexte->m_contexte.Cree(f)) return nullptr;
    return contexte;
}
