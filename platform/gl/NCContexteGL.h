#pragma once
// An OpenGL rendering context as the scenes use one, whatever holds it: a window of the
// window layer (installed at start-up by the application, since windows live above the
// engine) or an off-screen buffer of Mesa. A context is current on one thread at a time.
#include <memory>

#include "platform/gl/FormatPixels.h"

class NCContexteGL {
public:
    virtual ~NCContexteGL() = default;
    // Makes the context current on the calling thread; false when it cannot be.
    virtual bool RendCourant() = 0;
    virtual bool IsCourant() const = 0;
    // Shows the back buffer of a double-buffered context; nothing otherwise.
    virtual void Echange() = 0;
    virtual bool IsDoubleTampon() const = 0;
    // The size of the drawing surface in pixels.
    virtual int GetLargeur() const = 0;
    virtual int GetHauteur() const = 0;
};

// Makes the context of a window for a pixel format, or null when the window has none to give.
using FabriqueContexteGL = std::unique_ptr<NCContexteGL> (*)(HWND fenetre, const PIXELFORMATDESCRIPTOR& format);

// The window layer installs its maker once, at start-up; null removes it.
void InstalleFabriqueContexteGL(FabriqueContexteGL fabrique);
// A context for a window through the installed maker; null without a maker or a window.
std::unique_ptr<NCContexteGL> CreeContexteGLFenetre(HWND fenetre, const PIXELFORMATDESCRIPTOR& format);
