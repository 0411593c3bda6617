// Error reporting of a channel controller: every error met while the channel is emulated
// goes to the channel's debugger, its error log and its error count.
#include <algorithm>
#include <cstdarg>

#include "controller/ulvo/CBloc.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/records/Indice.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsEvenement.h"
#include "services/messages/MessagesInterpreteur.h"

namespace {

// Built-in texts of the controller's messages; a catalogue text replaces one only when it
// converts the same arguments (see TexteMessageSur).
constexpr TexteInterne kTextes[] = {
    {0, 1, "Cannot open the file %s"},
    {0, 2, "A sub-code table is full (1000 entries)"},
    {0, 3, "Line %d: '=' expected after the format number, found '%c'"},
    {0, 5, "Line %d: text left over after the statements: %s"},
    {0, 6, "Line %d: syntax error: %s"},
    {0, 7, "Line %d: error while the line was read, loading stops: %s"},
    {0, 8, "The initialisation macro stopped with an error"},
    {0, 14, "Neither a code nor a statement: %s"},
    {0, 216, "Line %d: neither a code nor a statement"},
    {0, 20, "Not a valid expression: %s"},
    {0, 21, "Closing bracket missing: %s"},
    {0, 32, "The value cannot be written with format %d"},
    {0, 36, "%s: argument %d has the wrong type"},
    {0, 50, "The subscript %s cannot be evaluated"},
    {0, 51, "The subscript %s of %s is not a number"},
    {0, 52, "Wrong number of subscripts"},
    {0, 53, "Subscript out of range"},
    {0, 54, "Brackets do not match"},
    {0, 55, "An array is named without subscripts"},
    {0, 56, "Invalid variable reference"},
    {0, 57, "Character subscript out of the string"},
    {0, 58, "The subscript of a character must be 1"},
    {0, 59, "Only texts take a character subscript"},
    {0, 151, "Line %d: #include without a file name in double quotes: %s"},
    {0, 158, "%s: at least %d argument expected"},
    {0, 160, "%s: unknown kind %s"},
    {0, 161, "ERASE: no variable %s"},
    {0, 162, "Format %d is not defined"},
    {0, 163, "%s %s: exactly %d arguments expected"},
    {0, 165, "%s %s: at least %d arguments expected"},
    {0, 166, "ERASE: no macro %s"},
    {0, 167, "The macro %s is already defined"},
    {0, 168, "ERASE: no code %s with the context mask %u"},
    {0, 170, "Macro %s: APPEND takes no parameter list"},
    {0, 177, "The code %s with the context mask %u is already defined"},
    {0, 178, "Reading the controller definition (%s)"},
    {0, 184, "Line %d: the format cannot be read"},
    {0, 191, "The body of the macro %s cannot be read"},
    {2, 21, "More than %d axes"},
    {2, 22, "A format number must be greater than 0"},
    {2, 57, "An origin is not defined"},
    {3, 1, "%s line %d: no motion after %.0f statements (the limit of statements without motion): the channel stops"},
    {3, 2, "%s line %d: no motion for %.0f s of execution (the limit of seconds without motion): the channel stops"},
    {3, 3, "The program file is empty: %s"},
    {3, 4, "The program file cannot be loaded: %s"},
};

// The caller owns `args`: it runs va_start before this call and va_end after it. FormatV consumes
// the list, so it serves one call only.
CString Formate(const char* format, va_list args)
{
    CString texte;
    texte.FormatV(format, args);
    return texte;
}

} // namespace

// The built-in table is asked first, and an entry found there decides the text. Other numbers come
// from the catalogue. The callers hand the result on as a printf format, so a catalogue text with
// conversions would read arguments nobody passed; it is replaced by an empty string.
CString CUlvo::TexteMessage(int groupe, int numero)
{
    CString texte;
    if (TexteMessageTable(kTextes, groupe, numero, texte)) return texte;
    // Only texts that take no argument may come without a built-in text.
    texte = GetMessageInterpreteur(groupe, numero);
    return ConversionsCompatibles(texte, "") ? texte : CString();
}

namespace {

// The name of a program's file; empty for a program without one (a text run by DECODE).
// The file name of a program read from a file, where the program keeps it; null otherwise.
const char* FichierProgramme(const CProgram* p)
{
    // A null program, a program of another kind and a name that is not text all give null, so
    // callers test one result. The pointer refers to the program's own storage and is not to be
    // kept beyond it.
    return p && p->m_genreInterne == CProgram::FICHIER && p->m_fichier.IsTexte() ? p->m_fichier.GetChaine() : nullptr;
}

CString NomFichierProgramme(const CProgram* p)
{
    const char* nom = FichierProgramme(p);
    return nom ? CString(nom) : CString();
}

} // namespace

CString CUlvo::PartieSource(const char* fichier, int ligne, const CValeur* sequence) const
{
    CString texte;
    if (fichier && *fichier) texte.Format(" %s:%d", fichier, ligne);
    if (sequence && sequence->IsDefinie()) texte += " N" + sequence->FormateLitteral();
    if (!texte.IsEmpty()) texte += " / ";
    return texte;
}

// Turns a position noted earlier by SourceBloc back into text. An index outside the table, such as
// the -1 passed by SignaleErreurListe, gives an empty string.
CString CUlvo::PartieSource(int fichier, int ligne) const
{
    // The sign is tested before the cast, because a negative index would become a huge size_t.
    if (fichier < 0 || size_t(fichier) >= m_fichiersSources.size()) return CString();
    const CString& nom = m_fichiersSources[size_t(fichier)];
    const CValeur* sequence = nullptr;
    // The table keeps names, not programs, so the block is looked up again by name and line. If
    // its program has left the list, file and line are still reported and only the sequence number
    // is missing.
    for (const CProgram* p = m_pile.programmes; p && !sequence; p = p->m_suivant) {
        if (NomFichierProgramme(p) != nom) continue;
        for (const CBloc* b = p->m_premier; b; b = b->m_suivant)
            if (b->m_ligne == ligne) {
                // The break leaves the block loop only. A block without a value keeps `sequence`
                // null, and the search goes on with the next program of that name.
                sequence = b->m_valeur;
                break;
            }
    }
    return PartieSource(nom, ligne, sequence);
}

// " name:line N%s / ": the current block's program file and line, and its sequence number
// written as a source literal.
CString CUlvo::PartieSequence() const
{
    // While a definition position is active it wins over any current block, and no sequence number
    // goes with it.
    if (m_positionDefinition.active)
        return PartieSource(m_positionDefinition.fichier, m_positionDefinition.ligne, nullptr);
    // The block being decoded gives its sequence number when no other is set.
    const CValeur* sequence =
        m_sequenceBloc ? m_sequenceBloc : (m_pile.blocCourant ? m_pile.blocCourant->m_valeur : nullptr);
    const CString fichier = m_pile.blocCourant ? NomFichierProgramme(m_pile.programmeCourant) : CString();
    return PartieSource(fichier, m_pile.blocCourant ? m_pile.blocCourant->m_ligne : 0, sequence);
}

// Gives the current block's file as an index into m_fichiersSources, which PartieSource can
// resolve later. When it returns false, both output arguments are left as they were.
bool CUlvo::SourceBloc(int& fichier, int& ligne)
{
    // Asked for every record: the file name is read where it is, not copied.
    const char* nom = m_pile.blocCourant ? FichierProgramme(m_pile.programmeCourant) : nullptr;
    if (!nom || !*nom) return false;
    // The last program and its index are remembered to avoid the search below. The name is
    // compared as well, since the same program address may come with a different file name. The
    // test for a negative index must stand before the subscript.
    if (m_pile.programmeCourant != m_programmeSource || m_indexSource < 0 ||
        m_fichiersSources[size_t(m_indexSource)] != nom) {
        m_programmeSource = m_pile.programmeCourant;
        m_indexSource = -1;
        for (size_t k = 0; k < m_fichiersSources.size() && m_indexSource < 0; ++k)
            if (m_fichiersSources[k] == nom) m_indexSource = int(k);
        // Names are only appended here, so indices given out earlier keep their meaning. Two
        // programs with the same file name share one index: with "A" and "B" stored, a new "C"
        // gets 2 and a later "A" gets 0.
        if (m_indexSource < 0) {
            m_fichiersSources.push_back(nom);
            m_indexSource = int(m_fichiersSources.size()) - 1;
        }
    }
    fichier = m_indexSource;
    // The block cannot be null here, as `nom` would have been null and the method left above.
    ligne = m_pile.blocCourant->m_ligne;
    return true;
}

// Reports at a stored position, or at the current one when the stored one gives no text. The muted
// state is tested first because PrefixeEtiquette already adds a record and uses up a series
// number.
void CUlvo::SignaleErreurSource(int fichier, int ligne, const char* message)
{
    if (m_drapeaux.muet) return;
    CString texte = PrefixeEtiquette();
    const CString source = PartieSource(fichier, ligne);
    texte += source.IsEmpty() ? PartieSequence() : source;
    texte += message ? message : "";
    Signale(texte, true);
}

// Adds an error tag to the record list and returns its text form: machine 0, channel 1 and series
// 5 give "{0,1,5}". Tag and text carry the same number, which links a message to its place among
// the records. Without any list the text is empty and the series does not advance.
CString CUlvo::PrefixeEtiquette(const int* programmeLigne, NCConsult::ListeRecords* liste)
{
    if (!liste) liste = m_records;
    if (!liste) return CString();
    CString texte;
    texte.Format("{%d,%d,%d}", m_numeroMachine, m_canal, m_drapeaux.serieErreur);
    auto* tag = static_cast<NCConsult::RecordTagErreur*>(liste->AjouteRecord(NCConsult::TAG_ERREUR));
    tag->m_nErreur = m_drapeaux.serieErreur;
    if (programmeLigne) tag->SetProgrammeLigne(programmeLigne[0], programmeLigne[1]);
    // Advanced only after the text and the tag have both taken the number.
    ++m_drapeaux.serieErreur;
    return texte;
}

// The common tail: debugger, log, counter.
void CUlvo::Signale(const CString& texte, bool compte)
{
    // The debugger gets an error only while premiereErreur is set; later ones still reach the logs
    // and the count. The flag is cleared before the wait, so an error signalled during the pause
    // does not start another one.
    if (m_debug && m_drapeaux.premiereErreur) {
        m_debug->Trace(CFenetreDebug::TRACE_ERREUR, texte.c_str());
        m_drapeaux.premiereErreur = false;
        // Break on error: the whole call stack is shown and the controller pauses there.
        if (m_debug->IsArretSurErreur()) {
            m_debug->OuvreVuesAppels();
            m_debug->Attend();
        }
    }
    EcritJournalMachine(texte.c_str());
    if (m_journal) m_journal(m_donneesJournal, m_canal, texte.c_str());
    // Warnings pass false: they are logged like errors but leave the count unchanged.
    if (compte) ++m_drapeaux.nombreErreurs;
}

// Puts the position after the message and adds no tag record, for example "Format 7 is not defined
// A.nc:12 N40 / ". It only reports and returns; a caller that must stop throws CArret itself.
void SignaleErreurUlvo(CUlvo* ulvo, const char* format, ...)
{
    if (!ulvo || ulvo->m_drapeaux.IsMuet() || !format) return;
    va_list args;
    va_start(args, format);
    CString texte = Formate(format, args);
    va_end(args);
    texte += ulvo->PartieSequence();
    ulvo->Signale(texte, true);
}

// Unlike SignaleErreurUlvo, this adds a tag record and puts the position first: "{0,1,5} A.nc:12
// N40 / " followed by the message.
void SignaleErreurInterpreteur(CUlvo* ulvo, const char* format, ...)
{
    if (!ulvo || ulvo->m_drapeaux.IsMuet() || !format) return;
    va_list args;
    va_start(args, format);
    const CString message = Formate(format, args);
    va_end(args);
    CString texte = ulvo->PrefixeEtiquette();
    texte += ulvo->PartieSequence();
    texte += message;
    ulvo->Signale(texte, true);
}

// File index -1 matches no stored name, so the position falls back to that of the current block.
void SignaleErreurListe(CUlvo* ulvo, const char* texte, NCConsult::ListeRecords* liste)
{
    SignaleErreurListeSource(ulvo, -1, 0, texte, liste);
}

void SignaleErreurListeSource(CUlvo* ulvo, int fichier, int ligne, const char* texte, NCConsult::ListeRecords* liste)
{
    if (!ulvo || ulvo->m_drapeaux.IsMuet() || !texte) return;
    // The tag stands at the program line of the store's last channel record.
    int programmeLigne[2] = {0, 0};
    bool trouve = false;
    // The index is unsigned, so the test comes before the decrement: three records are visited as
    // 2, 1, 0 and the loop ends. A null list counts as empty, and the tag then goes to the
    // controller's own records.
    for (UINT n = liste ? liste->GetNombre() : 0; n-- > 0 && !trouve;) {
        const NCConsult::Record* r = liste->GetRecord(n);
        // The cast below is valid only for record types marked in RecordsCanal.
        if (!NCConsult::RecordsCanal[r->GetType()]) continue;
        const auto* c = static_cast<const NCConsult::RecordCanal*>(r);
        programmeLigne[0] = c->GetProgramme();
        programmeLigne[1] = c->GetLigne();
        trouve = true;
    }
    CString message = ulvo->PrefixeEtiquette(trouve ? programmeLigne : nullptr, liste);
    const CString source = ulvo->PartieSource(fichier, ligne);
    message += source.IsEmpty() ? ulvo->PartieSequence() : source;
    message += texte;
    ulvo->Signale(message, true);
}

// Has the layout of SignaleErreurInterpreteur and also takes a tag and a series number, but is not
// counted as an error.
void CUlvo::SignaleAvertissement(const char* format, ...)
{
    if (m_drapeaux.muet || !format) return;
    va_list args;
    va_start(args, format);
    const CString message = Formate(format, args);
    va_end(args);
    CString texte = PrefixeEtiquette();
    texte += PartieSequence();
    texte += message;
    Signale(texte, false);
}

// Writes "[12] " and the message for number 12, without tag or program position. A null message
// leaves the number alone.
void CUlvo::SignaleErreurNumero(int numero, const char* message)
{
    if (m_drapeaux.muet) return;
    CString texte;
    texte.Format("[%d] ", numero);
    texte += message ? message : "";
    Signale(texte, true);
}

// Reports an error met at a cursor in a record list. The tag takes its program position from the
// records before that cursor, while the text still names the current block. The logs and the count
// are served directly, so the debugger is not involved and premiereErreur stays as it is.
void CUlvo::SignaleErreurRelecture(const NCConsult::Indice& curseur, const char* message)
{
    if (m_drapeaux.muet) return;
    CString texte;
    if (m_records) {
        // The nearest record before the cursor that carries a program position.
        int programmeLigne[2] = {0, 0};
        bool trouve = false;
        if (const NCConsult::ListeRecords* liste = curseur.GetListe()) {
            // The smaller value keeps the index inside the list when the cursor stands past its
            // end: cursor 5 in a list of 3 starts at record 2. The record under the cursor itself
            // is not examined.
            for (UINT n = std::min(curseur.GetNumero(), liste->GetNombre()); n-- > 0 && !trouve;) {
                const NCConsult::Record* r = liste->GetRecord(n);
                if (!r || !NCConsult::RecordsCanal[r->GetType()]) continue;
                const auto* c = static_cast<const NCConsult::RecordCanal*>(r);
                programmeLigne[0] = c->GetProgramme();
                programmeLigne[1] = c->GetLigne();
                trouve = true;
            }
        }
        texte = PrefixeEtiquette(trouve ? programmeLigne : nullptr);
    }
    texte += PartieSequence();
    texte += message ? message : "";
    EcritJournalMachine(texte.c_str());
    if (m_journal) m_journal(m_donneesJournal, m_canal, texte.c_str());
    ++m_drapeaux.nombreErreurs;
}
