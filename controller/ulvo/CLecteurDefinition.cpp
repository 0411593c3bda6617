#include "controller/ulvo/CLecteurDefinition.h"

#include <cstdlib>

#include "platform/win32/OuvreFichier.h"

bool CLecteurDefinition::Ouvre(const char* chemin)
{
    if (!chemin || int(m_fichiers.size()) > INCLUSIONS_MAX) return false;
    FILE* f = OuvreFichier(chemin, "r");
    if (!f) return false;
    m_fichiers.push_back(Fichier{f, CString(chemin), 0});
    return true;
}

void CLecteurDefinition::Ferme()
{
    if (m_fichiers.empty()) return;
    std::fclose(m_fichiers.back().f);
    m_fichiers.pop_back();
    if (m_fichiers.empty()) {
        std::free(m_tampon);
        m_tampon = nullptr;
        m_taille = 0;
    }
}

void CLecteurDefinition::FermeTout()
{
    while (!m_fichiers.empty()) Ferme();
}

bool CLecteurDefinition::LitLigne(CString& ligne)
{
    if (m_fichiers.empty()) return false;
    Fichier& f = m_fichiers.back();
    const ssize_t n = getline(&m_tampon, &m_taille, f.f);
    if (n < 0) return false;
    size_t fin = size_t(n);
    while (fin > 0 && (m_tampon[fin - 1] == '\n' || m_tampon[fin - 1] == '\r')) --fin;
    ligne = CString(m_tampon, int(fin));
    ++f.ligne;
    return true;
}

const CString& CLecteurDefinition::GetNom(int niveau) const
{
    static const CString vide;
    if (niveau < 0) niveau = GetNiveau();
    return niveau >= 0 && niveau < int(m_fichiers.size()) ? m_fichiers[size_t(niveau)].nom : vide;
}

int CLecteurDefinition::GetLigne(int niveau) const
{
    if (niveau < 0) niveau = GetNiveau();
    return niveau >= 0 && niveau < int(m_fichiers.size()) ? m_fichiers[size_t(niveau)].ligne : 0;
}
