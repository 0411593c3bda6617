#pragma once
// Shared textures: every colour naming the same image file uses one loaded image and one
// OpenGL texture, kept in the process-wide list ListeTexturesPartagees. Entries live until
// the whole list is emptied; the list's generation count then changes, so a colour that
// still holds an image pointer or OpenGL name of the old entries knows they are gone.
#include <cstdint>

#include "core/containers/NCListeS.h"
#include "platform/mfc/CString.h"

class NCTexture;

class TexRead {
public:
    TexRead() = default;
    // A copy owns a copy of the image and no OpenGL texture.
    TexRead(const TexRead& autre);
    TexRead& operator=(const TexRead& autre);
    // Deletes the OpenGL texture (when the current context knows it) and the image.
    ~TexRead();

    CString m_sNom;
    unsigned int m_nNomGL = 0;
    NCTexture* m_pImage = nullptr;
    // Texture users: opaque values naming the objects that activated the texture.
    NCListeS<uintptr_t> m_utilisateurs;
};

class NCListeTexturesPartagees : public NCListeS<TexRead> {
public:
    ~NCListeTexturesPartagees() override;
    // Destroys every entry and starts a new generation.
    void Vide() override;
    unsigned int GetGeneration() const { return m_nGeneration; }
    // False once the list has been destroyed at exit.
    static bool IsVivante();

private:
    unsigned int m_nGeneration = 1;
};

extern NCListeTexturesPartagees ListeTexturesPartagees;
