#pragma once
// The window context the scenes ask for (NCContexteGL) on a window of the layer: the
// window's own QWindow context (NCContexteGLFenetre). The application installs Fabrique as
// the maker of window contexts at its start. Without a display (Qt's offscreen platform) the
// maker gives none, so the scenes keep their own off-screen buffer.
#include <memory>

#include "platform/gl/NCContexteGL.h"
#include "platform/ui/NCContexteGLFenetre.h"

class NCContexteGLVue : public NCContexteGL {
public:
    explicit NCContexteGLVue(CWnd* fenetre) : m_contexte(fenetre) {}

    // The maker of window contexts (see InstalleFabriqueContexteGL): null for a handle that
    // names no window of the layer, without a display, or when no context can be made.
    static std::unique_ptr<NCContexteGL> Fabrique(HWND fenetre, const PIXELFORMATDESCRIPTOR& format);

    bool RendCourant() override { return m_contexte.RendCourant(); }
    bool IsCourant() const override { return m_contexte.IsCourant(); }
    void Echange() override { m_contexte.Echange(); }
    bool IsDoubleTampon() const override { return m_contexte.GetFormat().doubleTampon; }
    int GetLargeur() const override { return m_contexte.GetLargeur(); }
    int GetHauteur() const override { return m_contexte.GetHauteur(); }

    NCContexteGLFenetre& GetContexteFenetre() { return m_contexte; }

private:
    NCContexteGLFenetre m_contexte;
};
