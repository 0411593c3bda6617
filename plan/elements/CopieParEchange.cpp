/*
 * Copies one object into another through the text the object saves itself in. The source writes
 * its keys to a memory stream, that text is cut into chapters as a file's would be, and the target
 * reads them back starting from the first chapter. The mode is switched between the two halves,
 * since the same exchange call writes or reads according to it.
 */
#include "plan/elements/CopieParEchange.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/files/NCFile.h"

namespace {

// A chapter file whose stream is a memory buffer.
class NCFichierMemoire : public NCFile {
public:
    bool Copie(NCObjetFile& source, NCObjetFile& cible)
    {
        char* texte = nullptr;
        size_t taille = 0;
        m_pFlux = open_memstream(&texte, &taille);
        if (!m_pFlux) return false;
        m_nMode = MODE_Ecriture;
        source.Echange(*this);
        // open_memstream settles the buffer and its size only on a flush or a close, so the text
        // is cut after this. The buffer is the caller's to free, whether or not the close
        // succeeded.
        const bool ecrit = std::fclose(m_pFlux) == 0;
        m_pFlux = nullptr;
        if (ecrit) Decoupe(std::string_view(texte, taille));
        std::free(texte);
        if (!ecrit) {
            m_nMode = MODE_Repos;
            return false;
        }
        m_nMode = MODE_Lecture;
        m_pChapitreCourant = m_chapitres.GetPremier() ? &m_chapitres.GetPremier()->valeur : nullptr;
        cible.Echange(*this);
        m_nMode = MODE_Repos;
        VideChapitres();
        return true;
    }

private:
    // The written lines into chapters, the keys before any section in a first chapter.
    void Decoupe(std::string_view texte)
    {
        VideChapitres();
        NCFileChapitre* chapitre = m_chapitres.AjouteElement();
        while (!texte.empty()) {
            size_t fin = texte.find('\n');
            std::string_view ligne = texte.substr(0, fin);
            // The newline is dropped with its line, and a last line without one takes the rest:
            // for a=1, newline, b=2, this drops 4 characters, then 3.
            texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
            while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t')) ligne.remove_prefix(1);
            while (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\t' || ligne.back() == '\r'))
                ligne.remove_suffix(1);
            if (ligne.empty()) continue;
            NCFileString l;
            l.SetBrut(CString(ligne));
            l.Analyse();
            if (l.GetType() == NCFileString::TYPE_Chapitre) {
                chapitre = m_chapitres.AjouteElement();
                chapitre->SetNom(l.Cle());
            } else {
                chapitre->AjouteLigne(std::move(l));
            }
        }
    }
};

} // namespace

bool CopieParEchange(NCObjetFile& source, NCObjetFile& cible) { return NCFichierMemoire().Copie(source, cible); }
