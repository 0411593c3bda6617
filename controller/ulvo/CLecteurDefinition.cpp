/*
 * Keeps a stack of open files in which reading always takes place at the top. The end of a file
 * only makes LitLigne return false; the caller must call Ferme to go on in the including file.
 */
#include "controller/ulvo/CLecteurDefinition.h"

#include <cstdlib>

#include "core/files/LignesTexte.h"
#include "platform/win32/OuvreFichier.h"

bool CLecteurDefinition::Ouvre(const char* chemin)
{
    // The test precedes the push: with 9 files open a tenth, level 9, is accepted, and with 10 the
    // next is refused.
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
    // Swapping with an empty string gives back the buffer's memory, which clear() may keep.
    if (m_fichiers.empty()) std::string().swap(m_tampon);
}

void CLecteurDefinition::FermeTout()
{
    while (!m_fichiers.empty()) Ferme();
}

bool CLecteurDefinition::LitLigne(CString& ligne)
{
    if (m_fichiers.empty()) return false;
    Fichier& f = m_fichiers.back();
    if (!LitLigneFichier(f.f, m_tampon)) return false;
    ligne = CString(m_tampon.data(), int(m_tampon.size()));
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
