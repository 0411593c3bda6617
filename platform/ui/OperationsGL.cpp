/*
 * Makes and frees an off-screen frame buffer and copies pixels back to memory, through OpenGL
 * calls that act on whatever context is current. InitialiseGlew has to run in a context before the
 * buffer calls, since their entry points come from GLEW. Both read functions turn OpenGL's
 * bottom-up rows into top-down ones.
 */
#include "platform/ui/OperationsGL.h"

#include <GL/glew.h>

#include <algorithm>

bool NCTamponImageGL::Alloue(int l, int h)
{
    if (l <= 0 || h <= 0) return false;
    // A buffer already at that size is kept and is not bound here; Lie does that.
    if (fbo && l == largeur && h == hauteur) return true;
    Libere();
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &couleur);
    glBindRenderbuffer(GL_RENDERBUFFER, couleur);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, l, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, couleur);
    glGenRenderbuffers(1, &profondeur);
    glBindRenderbuffer(GL_RENDERBUFFER, profondeur);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, l, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, profondeur);
    // Depth and stencil share one packed renderbuffer, so it is attached twice.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, profondeur);
    largeur = l;
    hauteur = h;
    glViewport(0, 0, l, h);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void NCTamponImageGL::Libere()
{
    // A zero fbo marks the empty state, so a second call does nothing.
    if (!fbo) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &couleur);
    glDeleteRenderbuffers(1, &profondeur);
    glDeleteFramebuffers(1, &fbo);
    fbo = couleur = profondeur = 0;
    largeur = hauteur = 0;
}

void NCTamponImageGL::Lie() const
{
    if (fbo) glBindFramebuffer(GL_FRAMEBUFFER, fbo);
}

void InitialiseGlew()
{
    glewExperimental = GL_TRUE;
    // Without a GLX display GLEW reports an error after loading the entry points it needs.
    glewInit();
}

void LitPixelsGL(int largeur, int hauteur, bool arriere, std::vector<BYTE>& rgba)
{
    const size_t ligne = size_t(largeur) * 4;
    std::vector<BYTE> brut(ligne * size_t(hauteur));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (arriere) glReadBuffer(GL_BACK);
    glReadPixels(0, 0, largeur, hauteur, GL_RGBA, GL_UNSIGNED_BYTE, brut.data());
    rgba.resize(brut.size());
    for (int y = 0; y < hauteur; ++y) {
        // With hauteur 3, row 0 comes from source row 2 and row 2 from source row 0.
        const BYTE* source = brut.data() + size_t(hauteur - 1 - y) * ligne;
        std::copy(source, source + ligne, rgba.data() + size_t(y) * ligne);
    }
}

DWORD LitPixelGL(int x, int y, int hauteur, bool arriere)
{
    BYTE p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (arriere) glReadBuffer(GL_BACK);
    glReadPixels(x, hauteur - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    // Bytes 0x12, 0x34, 0x56 give 0x00123456; the alpha byte is dropped.
    return (DWORD(p[0]) << 16) | (DWORD(p[1]) << 8) | p[2];
}
