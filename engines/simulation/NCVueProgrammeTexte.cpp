/*
 * Searches a channel's program texts for a code and hands out the view's breakpoints. ChercheCode
 * walks programs and lines from a start place, blanks the comments in each line and leaves the
 * match to ChercheMot. m_verrou guards the breakpoints alone; the texts are read without it.
 */
#include "engines/simulation/NCVueProgrammeTexte.h"

#include <cctype>

#include "engines/simulation/NCTextesProgrammes.h"

std::vector<NCPositionProgramme> NCVueProgrammeTexte::GetPointsArret() const
{
    // The returned copy is made before the lock is released, so a caller can walk it while
    // SetPointsArret replaces the list.
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_points;
}

void NCVueProgrammeTexte::SetPointsArret(const std::vector<NCPositionProgramme>& points)
{
    std::lock_guard<std::mutex> garde(m_verrou);
    m_points = points;
}

namespace {

// A point counts as part of a word, so G5 is not found whole in G5.1. The cast matters because
// isalnum is undefined for negative values.
bool Lettre(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.'; }

} // namespace

int ChercheMot(const std::string& ligne, const CString& code, bool motEntier, size_t debut)
{
    if (code.IsEmpty()) return -1;
    const std::string& mot = code.str();
    // A rejected place moves the search one column on: T1 in "T12 T1" fails at 0, where a 2
    // follows, and is returned at 4.
    for (size_t p = ligne.find(mot, debut); p != std::string::npos; p = ligne.find(mot, p + 1)) {
        if (!motEntier) return int(p);
        const bool avant = p == 0 || !Lettre(ligne[p - 1]);
        const size_t fin = p + mot.size();
        const bool apres = fin >= ligne.size() || !Lettre(ligne[fin]);
        if (avant && apres) return int(p);
    }
    return -1;
}

bool NCVueProgrammeTexte::ChercheCode(const CString& code, bool motEntier, int programme, int ligne,
                                      NCPositionProgramme& trouve) const
{
    if (!m_pTextes) return false;
    // The channel's programs in the order of their calls, from the given place on.
    const int dernier = m_pTextes->GetDernierProgramme(m_nMachine, m_nCanal);
    for (int p = programme < 1 ? 1 : programme; p <= dernier; ++p) {
        const std::vector<std::string>* lignes = m_pTextes->GetLignes(m_nMachine, m_nCanal, p);
        if (!lignes) continue;
        const size_t depuis = p == programme && ligne > 0 ? size_t(ligne) : 0;
        for (size_t l = depuis; l < lignes->size(); ++l) {
            // A comment in parentheses is no code.
            std::string texte;
            int profondeur = 0;
            for (char c : (*lignes)[l]) {
                if (c == '(') ++profondeur;
                // Blanks replace the comment and both its parentheses, so the words around it stay
                // apart.
                texte.push_back(profondeur > 0 ? ' ' : c);
                if (c == ')' && profondeur > 0) --profondeur;
            }
            if (ChercheMot(texte, code, motEntier) >= 0) {
                trouve.programme = p;
                trouve.ligne = int(l);
                return true;
            }
        }
    }
    return false;
}
