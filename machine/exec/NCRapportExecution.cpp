/*
 * Routes an executor's error to the channel's controller through a shared table of function
 * pointers, looking the controller up again at each call. When the controller or the wanted
 * function is absent, the variants that carry a source line fall back to their plainer
 * counterpart, and the others write straight to the channel's error log. Lie has to come first:
 * until an instance has a machine, its reports go nowhere.
 */
#include "machine/exec/NCRapportExecution.h"

#include "machine/records/ListeRecords.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/NCMachineMove.h"
#include "services/messages/MessagesInterpreteur.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

// One table serves every instance. Its pointers start null, so each use below tests the one it
// needs.
NCFonctionsExecution s_fonctions;

// Built-in texts of the executors' messages; a catalogue text replaces one only when it
// converts the same arguments.
constexpr TexteInterne kTextes[] = {
    {2, 77, "Feed missing or too small"},
    {2, 78, "Group record %d has no point times"},
    {2, 79, "Feed unit not handled"},
    {2, 80, "Feed per revolution needs the spindle in speed mode"},
    {2, 81, "Axis %s (register %d) is driven faster than its maximum speed"},
    {2, 82, "Feed per revolution without a spindle register"},
    // No brackets: the errors window leaves a line's first bracketed group out.
    {2, 83, "Travel limit exceeded on %s: %f, outside its travel from %f to %f"},
    {2, 84, "The compensated path runs against the programmed one"},
    {2, 91, "Spindle speed missing"},
    {2, 92, "The axes of the radius compensation do not span the space"},
};

} // namespace

// Replaces the whole table: a pointer left null in the argument also clears the one installed
// before.
void NCRapportExecution::SetFonctions(const NCFonctionsExecution& fonctions) { s_fonctions = fonctions; }

CString NCRapportExecution::Texte(int numero)
{
    CString texte;
    return TexteMessageTable(kTextes, MsgMachine::GROUPE, numero, texte)
               ? texte
               : GetMessageInterpreteur(MsgMachine::GROUPE, numero);
}

CUlvo* NCRapportExecution::Controleur() const { return m_pMachine ? m_pMachine->GetUlvoCanal(m_nCanal) : nullptr; }

void NCRapportExecution::SansControleur(const char* texte)
{
    if (!m_pMachine) return;
    m_pMachine->EcritErreur(m_nCanal, texte);
    // The count needs the channel's statistics, but the text is logged even without them.
    if (NCStatistiqueCanal* s = m_pMachine->GetStatistique(m_nCanal)) ++s->m_nErreurs;
}

void NCRapportExecution::Signale(const char* texte)
{
    if (CUlvo* u = Controleur(); u && s_fonctions.signale)
        s_fonctions.signale(u, texte);
    else
        SansControleur(texte);
}

// Falls back to the log and not to Signale, which would tag the controller's own store instead of
// the given one.
void NCRapportExecution::SignaleListe(const char* texte, NCConsult::ListeRecords* liste)
{
    if (CUlvo* u = Controleur(); u && s_fonctions.signaleListe)
        s_fonctions.signaleListe(u, texte, liste);
    else
        SansControleur(texte);
}

// Without its own function the error is still tagged in the given store, and only the file and
// line are lost.
void NCRapportExecution::SignaleListeSource(int fichier, int ligne, const char* texte, NCConsult::ListeRecords* liste)
{
    if (CUlvo* u = Controleur(); u && s_fonctions.signaleListeSource)
        s_fonctions.signaleListeSource(u, fichier, ligne, texte, liste);
    else
        SignaleListe(texte, liste);
}

void NCRapportExecution::SignaleRelecture(const NCConsult::Indice& curseur, const char* texte)
{
    if (CUlvo* u = Controleur(); u && s_fonctions.signaleRelecture)
        s_fonctions.signaleRelecture(u, curseur, texte);
    else
        SansControleur(texte);
}

void NCRapportExecution::SignaleSource(int fichier, int ligne, const char* texte)
{
    if (CUlvo* u = Controleur(); u && s_fonctions.signaleSource)
        s_fonctions.signaleSource(u, fichier, ligne, texte);
    else
        Signale(texte);
}

// False means either that messages were not muted or that nothing could be changed; passing the
// result back later is right in both cases.
bool NCRapportExecution::SetMuet(bool muet)
{
    CUlvo* u = Controleur();
    if (!u || !s_fonctions.setMuet || !s_fonctions.isMuet) return false;
    // Read before the change, or the caller would get back its own new value.
    const bool avant = s_fonctions.isMuet(u);
    s_fonctions.setMuet(u, muet);
    return avant;
}

NCConsult::Record* NCRapportExecution::DernierRecordControleur() const
{
    CUlvo* u = Controleur();
    if (!u || !s_fonctions.listeRecords) return nullptr;
    NCConsult::ListeRecords* liste = s_fonctions.listeRecords(u);
    // The count is tested first, so an empty store gives null without asking for its last record.
    return liste && liste->GetNombre() ? liste->Dernier() : nullptr;
}
