#include "controller/programs/CTexteProgramme.h"

#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <vector>

#include "controller/ulvo/CBloc.h"

CTexteProgramme::~CTexteProgramme()
{
    // The chains may have been cut and joined between programs: the links go first, so no
    // block's destructor follows one to a block already gone.
    for (size_t i = 0; i < m_nombre; ++i) m_blocs[i].m_precedent = m_blocs[i].m_suivant = nullptr;
}

bool CTexteProgramme::Lit(FILE* f)
{
    m_blocs.reset();
    m_nombre = 0;
    std::vector<char>().swap(m_texte);
    if (!f) return false;
    // The whole file in one buffer, a NUL before it and one after it.
    struct stat etat {};
    if (::fstat(::fileno(f), &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_size > 0)
        m_texte.reserve(size_t(etat.st_size) + 2);
    m_texte.push_back(0);
    char morceau[65536];
    for (;;) {
        const size_t n = std::fread(morceau, 1, sizeof morceau, f);
        m_texte.insert(m_texte.end(), morceau, morceau + n);
        if (n < sizeof morceau) break;
    }
    if (std::ferror(f)) {
        std::vector<char>().swap(m_texte);
        return false;
    }
    m_texte.push_back(0);
    if (m_texte.capacity() > m_texte.size() + m_texte.size() / 8) m_texte.shrink_to_fit();
    const size_t taille = m_texte.size() - 2;

    char* const debut = m_texte.data() + 1;
    char* const fin = debut + taille;
    size_t lignes = 0;
    for (char* p = debut; p < fin;) {
        char* saut = static_cast<char*>(std::memchr(p, '\n', size_t(fin - p)));
        ++lignes;
        p = saut ? saut + 1 : fin;
    }
    if (lignes == 0) return true;
    m_blocs = std::make_unique<CBloc[]>(lignes);
    m_nombre = lignes;
    CBloc* precedent = nullptr;
    size_t i = 0;
    for (char* p = debut; p < fin; ++i) {
        char* saut = static_cast<char*>(std::memchr(p, '\n', size_t(fin - p)));
        char* finLigne = saut ? saut : fin;
        // The line end made a NUL first, the text ends at its first CR or NUL.
        *finLigne = 0;
        p[std::strcspn(p, "\r")] = 0;
        m_blocs[i].Emprunte(int(i + 1), p, precedent);
        precedent = &m_blocs[i];
        p = finLigne + 1;
    }
    return true;
}

CBloc* CTexteProgramme::GetPremier() const { return m_nombre ? &m_blocs[0] : nullptr; }

bool CTexteProgramme::Contient(const CBloc* b) const
{
    if (!m_nombre || !b) return false;
    const std::less<const CBloc*> avant;
    return !avant(b, &m_blocs[0]) && avant(b, &m_blocs[0] + m_nombre);
}
