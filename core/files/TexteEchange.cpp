/*
 * Runs a writing callback on a file object whose stream is a memory buffer and returns the
 * characters written.
 */
#include "core/files/TexteEchange.h"

#include <cstdio>
#include <cstdlib>

#include "core/files/NCFile.h"

namespace {

// A chapter file whose stream, while writing, is a memory buffer.
class NCFichierTexte : public NCFile {
public:
    std::string Ecrit(const std::function<void(NCFile&)>& ecrit)
    {
        char* texte = nullptr;
        size_t taille = 0;
        m_pFlux = open_memstream(&texte, &taille);
        if (!m_pFlux) return {};
        m_nMode = MODE_Ecriture;
        ecrit(*this);
        // Closing comes first: it flushes the stream and brings texte and taille up to date. The
        // buffer then belongs to this function, which copies it before freeing it.
        std::fclose(m_pFlux);
        m_pFlux = nullptr;
        m_nMode = MODE_Repos;
        std::string resultat(texte ? texte : "", taille);
        std::free(texte);
        return resultat;
    }
};

} // namespace

std::string TexteEchange(const std::function<void(NCFile&)>& ecrit) { return NCFichierTexte().Ecrit(ecrit); }
