#pragma once
// An OpenGL context on a window of the layer, as WGL gives one to a window. The window's
// surface becomes a QWindow with its own QOpenGLContext (compatibility profile, double
// buffer, 24-bit colour, depth 24, stencil 8), in which the fixed-function pipeline works,
// with selection, stencil and clip planes; the QWindow's input and exposure reach the window
// as its own messages. Where Qt offers no OpenGL (its offscreen platform), the context is an
// off-screen one of Mesa (EGL) drawing into a frame buffer of the window's size, whose
// picture the window shows at each swap: the same drawing code serves both.
#include <memory>
#include <string>
#include <vector>

#include "platform/win32/WinTypes.h"

class CWnd;
class QOpenGLContext;
class QWindow;

class NCContexteGLFenetre {
public:
    struct Format {
        int bitsCouleur = 24;
        int bitsProfondeur = 24;
        int bitsStencil = 8;
        bool doubleTampon = true;
    };

    explicit NCContexteGLFenetre(CWnd* fenetre);
    NCContexteGLFenetre(const NCContexteGLFenetre&) = delete;
    NCContexteGLFenetre& operator=(const NCContexteGLFenetre&) = delete;
    ~NCContexteGLFenetre();

    // Creates the surface and the context, sharing display lists and textures with another
    // context when one is given, and makes it current; false with GetErreur telling why.
    bool Cree(const Format& format, NCContexteGLFenetre* partage = nullptr);
    bool Cree() { return Cree(Format()); }
    bool IsCree() const;
    void Detruit();
    // Makes the context current on the calling thread, which must own it (see Cede, Prend).
    bool RendCourant();
    void RelacheCourant();
    bool IsCourant() const;
    // Shows what was drawn (the back buffer).
    void Echange();
    // The context's thread: Cede gives it up (not current anywhere afterwards), Prend takes it
    // on the calling thread; a context is used by one thread at a time.
    void Cede();
    bool Prend();

    // True when the context is the off-screen one (no OpenGL in Qt's platform).
    bool IsHorsEcran() const { return m_bHorsEcran; }
    int GetLargeur() const;
    int GetHauteur() const;
    // The pixels drawn so far (the back buffer before Echange), RGBA rows top-down.
    bool LitPixels(std::vector<BYTE>& rgba);
    // 0x00RRGGBB of one pixel of what was drawn (x from the left, y from the top).
    DWORD LitPixel(int x, int y);
    const std::string& GetErreur() const { return m_erreur; }
    const Format& GetFormat() const { return m_format; }
    QOpenGLContext* GetContexteQt() const;
    QWindow* GetSurface() const;
    CWnd* GetFenetre() const { return m_pFenetre; }

    // Keeps the off-screen frame buffer as large as the window.
    void AjusteTaille();
    // Paints the last picture of the off-screen context into the window (its paint message).
    void PeintImage();

private:
    struct Impl;
    bool CreeSurQt(NCContexteGLFenetre* partage);
    bool CreeHorsEcran(NCContexteGLFenetre* partage);

    CWnd* m_pFenetre;
    Format m_format;
    bool m_bHorsEcran = false;
    std::string m_erreur;
    std::unique_ptr<Impl> m_impl;
};
