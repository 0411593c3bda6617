#pragma once
// An off-screen OpenGL context for batch runs, images and tests: an EGL pbuffer of Mesa's
// surfaceless platform with depth 24 and stencil 8, compatibility profile (display lists
// and the fixed pipeline work). GLEW is initialised once a context is current.
#include <string>
#include <vector>

#include "platform/gl/NCContexteGL.h"
#include "platform/win32/WinTypes.h"

class NCContexteGLHorsEcran : public NCContexteGL {
public:
    NCContexteGLHorsEcran() = default;
    NCContexteGLHorsEcran(const NCContexteGLHorsEcran&) = delete;
    NCContexteGLHorsEcran& operator=(const NCContexteGLHorsEcran&) = delete;
    // Releases the context (made not current first when it is current).
    ~NCContexteGLHorsEcran() override;

    // Creates a context of width × height pixels and makes it current on this thread;
    // false with GetErreur telling why. With a context to share with, both see the same
    // display lists and textures.
    bool Cree(int largeur, int hauteur, const NCContexteGLHorsEcran* partage = nullptr);
    bool IsCree() const { return m_contexte != nullptr; }
    // Makes the context current on the calling thread (any thread, once no other thread
    // has it current).
    bool RendCourant() override;
    bool IsCourant() const override;
    // A buffer of its own: nothing to show.
    void Echange() override {}
    bool IsDoubleTampon() const override { return false; }
    // Makes no context current on this thread.
    static void RelacheCourant();
    void Detruit();

    int GetLargeur() const override { return m_largeur; }
    int GetHauteur() const override { return m_hauteur; }
    const std::string& GetErreur() const { return m_erreur; }

    // Reads the colour buffer as RGBA bytes, rows top-down; false when there is no context.
    bool LitPixels(std::vector<BYTE>& rgba);
    // 0x00RRGGBB of one pixel (x from the left, y from the top).
    DWORD LitPixel(int x, int y);

private:
    void* m_affichage = nullptr;
    void* m_surface = nullptr;
    void* m_contexte = nullptr;
    int m_largeur = 0;
    int m_hauteur = 0;
    std::string m_erreur;
};

// True when an OpenGL context is current on this thread: an EGL context of Mesa or the GLX
// context of a window.
bool IsContexteGLCourant();
