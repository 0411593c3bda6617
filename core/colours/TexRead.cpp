#include "core/colours/TexRead.h"

#include <GL/glew.h>

#include "core/colours/NCTexture.h"

namespace {
// Plain flag, still readable while static objects are destroyed at exit.
bool g_listeDetruite = false;
} // namespace

NCListeTexturesPartagees ListeTexturesPartagees;

TexRead::TexRead(const TexRead& autre)
    : m_sNom(autre.m_sNom), m_pImage(autre.m_pImage ? new NCTexture(*autre.m_pImage) : nullptr),
      m_utilisateurs(autre.m_utilisateurs)
{
}

TexRead& TexRead::operator=(const TexRead& autre)
{
    if (&autre == this) return *this;
    delete m_pImage;
    m_pImage = autre.m_pImage ? new NCTexture(*autre.m_pImage) : nullptr;
    m_sNom = autre.m_sNom;
    m_nNomGL = 0;
    m_utilisateurs = autre.m_utilisateurs;
    return *this;
}

TexRead::~TexRead()
{
    // Without a current context glIsTexture answers false and nothing is deleted.
    if (m_nNomGL != 0 && glIsTexture(m_nNomGL)) glDeleteTextures(1, &m_nNomGL);
    delete m_pImage;
}

NCListeTexturesPartagees::~NCListeTexturesPartagees()
{
    NCListeS<TexRead>::Vide();
    g_listeDetruite = true;
}

void NCListeTexturesPartagees::Vide()
{
    NCListeS<TexRead>::Vide();
    ++m_nGeneration;
}

bool NCListeTexturesPartagees::IsVivante() { return !g_listeDetruite; }
