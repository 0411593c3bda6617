/*
 * Parses the bracketed prefix of journal lines and finds the error record that an error line
 * names. Both readers fill a local structure and assign it to the caller's only on success, so a
 * refused line leaves the output as it was.
 */
#include "plan/current/LignesJournal.h"

#include <algorithm>
#include <cstdio>

#include "machine/records/ListeRecords.h"
#include "machine/records/RecordsEvenement.h"

bool LitLigneErreur(const CString& ligne, NCLigneErreur& erreur)
{
    // For "{0,1,512}block" the braces are at 0 and 8, Mid takes the 7 characters between them, and
    // fin becomes 8.
    const int accolade = ligne.Find('{');
    const int fin = accolade >= 0 ? ligne.Find('}', accolade) : -1;
    // Also covers a missing opening brace, where both positions are -1.
    if (fin <= accolade) return false;
    NCLigneErreur e;
    if (std::sscanf(ligne.Mid(accolade + 1, fin - accolade - 1).c_str(), "%d,%d,%d", &e.machine, &e.canal, &e.numero) !=
        3)
        return false;
    e.fin = fin;
    erreur = e;
    return true;
}

int ChercheRecordErreur(NCConsult::ListeRecords* liste, const NCLigneErreur& erreur)
{
    // A null list skips the loop and gives -1; among several matching records the first wins.
    for (UINT i = 0; liste && i < liste->GetNombre(); ++i) {
        const NCConsult::Record* r = liste->GetRecord(i);
        if (r->GetType() == NCConsult::TAG_ERREUR && r->GetMachine() == erreur.machine &&
            r->GetCanal() == erreur.canal &&
            static_cast<const NCConsult::RecordTagErreur*>(r)->m_nErreur == erreur.numero)
            return int(i);
    }
    return -1;
}

bool LitLigneAlerte(const CString& ligne, NCLigneAlerte& alerte)
{
    const int crochet = ligne.Find('[');
    const int fin = crochet >= 0 ? ligne.Find(']', crochet) : -1;
    if (fin <= crochet) return false;
    NCLigneAlerte a;
    // "[12,3]" gives 2 and "[12]" gives 1; "[]" makes sscanf return EOF, which max turns into 0,
    // and the line is still accepted.
    a.valeurs = std::max(0, std::sscanf(ligne.Mid(crochet + 1, fin - crochet - 1).c_str(), "%d,%d", &a.record, &a.pas));
    a.fin = fin;
    alerte = a;
    return true;
}
