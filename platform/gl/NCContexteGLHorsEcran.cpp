/*
 * Builds an OpenGL context on an EGL pbuffer and reads its pixels back. Cree takes the display
 * shared by the whole process, picks a configuration, makes the surface and the context, makes
 * them current and only then loads the OpenGL entry points through GLEW. The read methods call
 * RendCourant first, so they leave this context current on the calling thread. Detruit undoes what
 * Cree made but leaves the shared display open.
 */
#include "platform/gl/NCContexteGLHorsEcran.h"

#include <GL/glew.h>
#include <GL/glx.h>
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace {

EGLDisplay AffichageSurfaceless(std::string& erreur)
{
    static EGLDisplay affichage = EGL_NO_DISPLAY;
    static bool essaye = false;
    static std::string raison;
    // One attempt is made per process. A failure is remembered with its reason, and later calls
    // return the same answer without asking EGL again.
    if (!essaye) {
        essaye = true;
        auto obtient = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!obtient) {
            raison = "eglGetPlatformDisplayEXT is not available";
        } else {
            EGLDisplay d = obtient(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            EGLint majeur = 0, mineur = 0;
            if (d == EGL_NO_DISPLAY || !eglInitialize(d, &majeur, &mineur))
                raison = "the surfaceless EGL display cannot be initialised";
            else
                affichage = d;
        }
    }
    // On success raison is empty, so the caller's error text is cleared.
    erreur = raison;
    return affichage;
}

} // namespace

NCContexteGLHorsEcran::~NCContexteGLHorsEcran() { Detruit(); }

bool NCContexteGLHorsEcran::Cree(int largeur, int hauteur, const NCContexteGLHorsEcran* partage)
{
    // Lets one object be created again. The old context goes before the arguments are checked, so
    // a failed call leaves no context at all.
    Detruit();
    m_erreur.clear();
    if (largeur <= 0 || hauteur <= 0) {
        m_erreur = "the size of the context must be positive";
        return false;
    }
    EGLDisplay d = AffichageSurfaceless(m_erreur);
    if (d == EGL_NO_DISPLAY) return false;
    // The bound API is a per-thread setting that starts as OpenGL ES, so it must be set before
    // eglCreateContext for a desktop context.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        m_erreur = "EGL cannot bind the OpenGL API";
        return false;
    }
    // EGL treats the colour, depth and stencil sizes as minimums, and the call below takes the
    // first match in its sort order.
    const EGLint attributs[] = {EGL_SURFACE_TYPE,
                                EGL_PBUFFER_BIT,
                                EGL_RED_SIZE,
                                8,
                                EGL_GREEN_SIZE,
                                8,
                                EGL_BLUE_SIZE,
                                8,
                                EGL_ALPHA_SIZE,
                                8,
                                EGL_DEPTH_SIZE,
                                24,
                                EGL_STENCIL_SIZE,
                                8,
                                EGL_RENDERABLE_TYPE,
                                EGL_OPENGL_BIT,
                                EGL_NONE};
    EGLConfig config = nullptr;
    EGLint nombre = 0;
    if (!eglChooseConfig(d, attributs, &config, 1, &nombre) || nombre < 1) {
        m_erreur = "no EGL pbuffer configuration with depth 24 and stencil 8";
        return false;
    }
    const EGLint taille[] = {EGL_WIDTH, largeur, EGL_HEIGHT, hauteur, EGL_NONE};
    EGLSurface s = eglCreatePbufferSurface(d, config, taille);
    if (s == EGL_NO_SURFACE) {
        m_erreur = "the EGL pbuffer cannot be created";
        return false;
    }
    const EGLint profil[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    // Sharing with an object that holds no context is the same as not sharing.
    EGLContext c =
        eglCreateContext(d, config, partage && partage->m_contexte ? partage->m_contexte : EGL_NO_CONTEXT, profil);
    if (c == EGL_NO_CONTEXT) {
        // The members are not set yet, so Detruit would not know of this surface; it is released
        // here.
        eglDestroySurface(d, s);
        m_erreur = "the OpenGL compatibility context cannot be created";
        return false;
    }
    // Stored before RendCourant, which reads them, and so that Detruit can release everything if a
    // later step fails.
    m_affichage = d;
    m_surface = s;
    m_contexte = c;
    m_largeur = largeur;
    m_hauteur = hauteur;
    if (!RendCourant()) {
        Detruit();
        m_erreur = "the OpenGL context cannot be made current";
        return false;
    }
    glewExperimental = GL_TRUE;
    // With no GLX display GLEW reports an error after loading the OpenGL entry points,
    // which are what the engine needs.
    glewInit();
    // The result of glewInit is not used; a version string is the proof that the context works.
    if (!glGetString(GL_VERSION)) {
        Detruit();
        m_erreur = "the OpenGL context answers no version";
        return false;
    }
    glViewport(0, 0, largeur, hauteur);
    return true;
}

bool NCContexteGLHorsEcran::RendCourant()
{
    if (!m_contexte) return false;
    return eglMakeCurrent(m_affichage, m_surface, m_surface, m_contexte) == EGL_TRUE;
}

void NCContexteGLHorsEcran::RelacheCourant()
{
    // Works on whatever EGL context the thread has current, not on one given object. A GLX context
    // is left as it is.
    EGLDisplay d = eglGetCurrentDisplay();
    if (d != EGL_NO_DISPLAY) eglMakeCurrent(d, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void NCContexteGLHorsEcran::Detruit()
{
    // The surface and the context are stored together, so this one test covers both and makes a
    // second call do nothing. The error text is kept.
    if (!m_contexte) return;
    // EGL puts off destroying a context while it is current, so it is released first. One current
    // on another thread goes only when that thread lets go of it.
    if (eglGetCurrentContext() == m_contexte) RelacheCourant();
    eglDestroyContext(m_affichage, m_contexte);
    eglDestroySurface(m_affichage, m_surface);
    m_contexte = nullptr;
    m_surface = nullptr;
    m_largeur = m_hauteur = 0;
}

bool NCContexteGLHorsEcran::LitPixels(std::vector<BYTE>& rgba)
{
    if (!RendCourant()) return false;
    const size_t ligne = size_t(m_largeur) * 4;
    std::vector<BYTE> brut(ligne * size_t(m_hauteur));
    // Rows must be packed without gaps to match ligne. With an alignment of 8, a 3-pixel row of 12
    // bytes would be padded to 16 and overrun the buffer. The setting remains in the context
    // afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_largeur, m_hauteur, GL_RGBA, GL_UNSIGNED_BYTE, brut.data());
    rgba.resize(brut.size());
    for (int y = 0; y < m_hauteur; ++y) {
        // OpenGL returns the bottom row first: with a height of 4, output row 0 comes from row 3.
        const BYTE* source = brut.data() + size_t(m_hauteur - 1 - y) * ligne;
        std::copy(source, source + ligne, rgba.data() + size_t(y) * ligne);
    }
    return true;
}

DWORD NCContexteGLHorsEcran::LitPixel(int x, int y)
{
    // A position outside the surface gives 0, the same value as a black pixel.
    if (!RendCourant() || x < 0 || y < 0 || x >= m_largeur || y >= m_hauteur) return 0;
    BYTE p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, m_hauteur - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return (DWORD(p[0]) << 16) | (DWORD(p[1]) << 8) | p[2];
}

bool NCContexteGLHorsEcran::IsCourant() const { return m_contexte && eglGetCurrentContext() == m_contexte; }

bool IsContexteGLCourant() { return eglGetCurrentContext() != EGL_NO_CONTEXT || glXGetCurrentContext() != nullptr; }
