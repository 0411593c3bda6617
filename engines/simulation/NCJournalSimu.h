#pragma once
// The journal of a simulation run ("alerte.out" in the user's work folder): one line per
// alert, collision, error or note, marked with the record position where it happened. The
// file is opened for each line and closed right after, so the interface may read it at any
// time; each line is made whole first and written in one piece, so a stopped run never
// leaves half a line. Failing to open the file throws NCSimuThreadException.
#include <cstdio>

#include "machine/records/Indice.h"
#include "platform/mfc/CString.h"

class NCAlerteParam;
class NCCollision;
class NCGamme;
class NCTextesProgrammes;

class NCJournalSimu {
public:
    // The plan gives the alert settings and the stock names; the texts give the block labels
    // (both may be null).
    explicit NCJournalSimu(NCGamme* gamme = nullptr, NCTextesProgrammes* textes = nullptr);
    ~NCJournalSimu();
    NCJournalSimu(const NCJournalSimu&) = delete;
    NCJournalSimu& operator=(const NCJournalSimu&) = delete;

    void SetGamme(NCGamme* gamme) { m_pGamme = gamme; }
    void SetTextes(NCTextesProgrammes* textes) { m_pTextes = textes; }
    const CString& GetChemin() const { return m_sChemin; }

    // Creates the file anew (emptied).
    void Ouvre(const CString& chemin);
    void OuvreAjout(const CString& chemin);
    void Rouvre();
    void Ferme();
    void OuvreLecture(const CString& chemin);

    // "[position] text", or the text alone without a position.
    void EcritTexte(const CString& texte, const NCConsult::Indice* position);
    void EcritLigne(const CString& texte);
    void EcritValeur(const CString& nom, float valeur);
    void EcritCollision(const NCCollision& marqueur, const NCConsult::Indice& position);
    // The line of the latched alert of the plan's alert settings; nothing when none is latched.
    void EcritAlertes(const NCConsult::Indice& position);
    // The same with the alert settings given.
    void EcritAlertes(const NCConsult::Indice& position, const NCAlerteParam& alertes);
    void EcritBrut(const NCConsult::Indice& position);
    void EcritBrutFin(const NCConsult::Indice& position);

    // The alert text of the latched flags, empty when none is latched.
    CString TexteAlerte(const NCAlerteParam& alertes) const;
    CString LibelleBloc(const NCConsult::Indice& position) const;

private:
    void Ouverture(const CString& chemin, const char* mode);
    void Ecrit(const CString& ligne);

    NCGamme* m_pGamme;
    NCTextesProgrammes* m_pTextes;
    CString m_sChemin;
    FILE* m_pFichier = nullptr;
};
