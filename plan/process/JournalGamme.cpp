/*
 * Sends each line to the installed hook or, without one, to stderr with a line end. The Signale
 * functions build a catalogue text followed by a detail and pass it down the same path; three of
 * them give false so that a failing caller can report and return in one statement.
 */
#include "plan/process/JournalGamme.h"

#include <cstdio>

#include "platform/mfc/CString.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

NCCrochetJournalGamme CrochetJournal = nullptr;

} // namespace

// Null removes the hook and sends lines back to stderr.
void SetCrochetJournalGamme(NCCrochetJournalGamme crochet) { CrochetJournal = crochet; }
NCCrochetJournalGamme GetCrochetJournalGamme() { return CrochetJournal; }

void EcritJournalGamme(const char* texte)
{
    if (CrochetJournal) {
        CrochetJournal(texte);
        return;
    }
    std::fprintf(stderr, "%s\n", texte);
}

void SignaleGamme(int c, const char* detail)
{
    CString texte = GetMessage(3, MsgNonCharge::GROUPE, c, 0) + " " + CString(detail);
    EcritJournalGamme(texte.c_str());
}

bool SignaleNonCharge(const char* detail)
{
    SignaleGamme(MsgNonCharge::NON_CHARGE, detail);
    return false;
}

bool SignaleEcritureRefusee(const char* chemin)
{
    SignaleGamme(MsgNonCharge::NON_ECRIT_HORS_REPERTOIRES, chemin);
    return false;
}

bool SignaleEcritureEchouee(const char* chemin)
{
    SignaleGamme(MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, chemin);
    return false;
}
