// Program execution: the channel's step, program calls with their resume frames, block
// advance over ranges and repeats, block searches and the pending jump, the lookup of
// program files, programs made from text, and the main-program lines of plan execution.
#include <cstring>
#include <string>

#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/MessagesDecodage.h"
#include "controller/values/CFstrtok.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"
#include "machine/records/ListeRecords.h"
#include "services/messages/NumerosInterpreteur.h"

ServicesUlvo::ServicesApplication ServicesUlvo::s_application;
ServicesUlvo::LimitesSansMouvement ServicesUlvo::s_limites;
ServicesUlvo::ServicesMouvement ServicesUlvo::s_mouvement;

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t'; }

// An undefined value matches nothing, not even another undefined one, and the types are checked
// before the comparison. A block without a number or label can therefore be passed as a null
// pointer.
bool Egaux(const CValeur* a, const CValeur& b)
{
    return a && a->IsDefinie() && b.IsDefinie() && CValeur::TypesCompatibles(*a, b) && *a == b;
}

// A name used as it stands: relative to the current folder, rooted, or with a drive.
bool CheminPropre(const char* t, bool point)
{
    // The point argument decides whether a leading dot counts as a path. The test of t[0] before
    // t[1] keeps an empty text from being read past its end.
    return t[0] == '\\' || t[0] == '/' || (point && t[0] == '.') || (t[0] && t[1] == ':');
}

CString TexteDe(const CValeur& v) { return v.IsTexte() ? CString(v.GetChaine()) : v.Formate(); }

// An item of a main-program line: without surrounding blanks and double quotes.
std::string Nettoye(const char* texte)
{
    std::string t = texte;
    while (!t.empty() && Blanc(t.back())) t.pop_back();
    size_t i = 0;
    while (i < t.size() && Blanc(t[i])) ++i;
    t.erase(0, i);
    // The quotes are taken off in the string's own buffer, so the resize below must bring its
    // length back to the new terminating zero. For example, a quoted P1 with blanks around it
    // becomes P1.
    OteGuillemets(t.data());
    t.resize(std::strlen(t.c_str()));
    return t;
}

bool CommencePar(const char* texte, const CString& debut)
{
    return CString(texte).Left(debut.GetLength()).CompareNoCase(debut) == 0;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The step

bool CUlvo::Pas()
{
    // Only the time spent executing counts towards the limit of seconds without motion: the
    // clock is read at the checks alone, and the first check of a step starts its count.
    m_pasChronometre = false;
    // One step may take several passes: calls, returns and jumps arrive as exceptions, and the
    // loop goes round again to carry on from the position they prepared. The other stops leave
    // with false.
    for (;;) {
        try {
            ++m_drapeaux.compteurPas;
            m_drapeaux.premiereErreur = true;
            // Messages and the cancel request are handled on the pass that brings the counter to
            // 101, not on each one, which keeps their cost low.
            if (m_drapeaux.compteurPas > 100) {
                if (ServicesUlvo::GetServicesApplication().traiteMessages)
                    ServicesUlvo::GetServicesApplication().traiteMessages();
                m_drapeaux.compteurPas = 0;
                if (ServicesUlvo::GetServicesApplication().annulation &&
                    ServicesUlvo::GetServicesApplication().annulation())
                    throw CArret{ARRET_STOP};
            }
            if (m_pile.nbAppels == 0 || !m_pile.appels[m_pile.nbAppels - 1].contexte) return false;
            CMacro* haut = m_pile.appels[m_pile.nbAppels - 1].contexte;
            CompteInstruction(haut, m_pile.blocCourant ? m_pile.blocCourant->m_ligne : 0);
            if (haut->IsLocal() && haut->GetProgramme()) {
                // FinAppel has already restored the caller's position but left the finished
                // program's frame on the stack; it is popped here, before a pending jump or new
                // block is looked at.
                if (m_drapeaux.retourEnAttente) {
                    DepileAppel();
                    m_drapeaux.retourEnAttente = false;
                    SuiteApresRetour();
                    return true;
                }
                // Searches only record their target in saut, and this is where it becomes the
                // current position. It is cleared at once so that the jump is taken a single time;
                // without a text the reading pointer stays as it was.
                if (m_pile.saut.bloc) {
                    if (m_pile.saut.programme) m_pile.programmeCourant = m_pile.saut.programme;
                    m_pile.blocCourant = m_pile.saut.bloc;
                    if (m_pile.saut.texte) m_pile.pointeur = m_pile.saut.texte;
                    m_pile.saut = PileProgrammes::Position();
                    return true;
                }
                CProgram* programme = haut->GetProgramme();
                // A new block (not one resumed after a call) may pause in the debugger.
                if (m_debug && m_pile.codeReprise == REPRISE_NOUVEAU_BLOC) PauseBloc(haut, m_pile.blocCourant);
                if (programme->m_principal) return ExecuteLignePrincipale(m_pile.blocCourant);
                // The flag is cleared before INITPRG runs, so that the macro is run once for this
                // start even if it calls a program and the step ends elsewhere.
                if (programme->m_demarrageEnAttente) {
                    programme->m_demarrageEnAttente = false;
                    if (!ExecuteInitPrg()) {
                        DepileTout();
                        return false;
                    }
                }
                m_drapeaux.enregistreProgramme = programme->m_genreInterne != CProgram::TEXTE_PDECODE;
                haut->ContinueBloc();
            } else {
                // The top of the stack is a macro, not a program: it resumes where it was
                // interrupted.
                haut->Reprend();
            }
            return true;
        } catch (const CArret& arret) {
            const int code = arret.code;
            // A value error (a division by zero...) was reported where it happened: the channel
            // stops as on any reported error.
            m_pile.statutArret = CValeur::IsErreurValeur(code) ? int(ARRET_ERREUR) : code;
            if (code == ARRET_FIN || code == ARRET_ERREUR || code == ARRET_STOP || CValeur::IsErreurValeur(code)) {
                DepileTout();
                // A failed run hides the debugger.
                if (code != ARRET_FIN) MontreDebogueur(false);
                return false;
            }
            // The stack was already arranged before the throw, so the next pass simply runs
            // whatever is now on top.
            if (code == ARRET_APPEL || code == ARRET_RETOUR) continue;
            if (code == ARRET_SAUT) {
                // Programs made from text are left before the jump is taken, innermost first,
                // until a program from a file is current. RetourAppel restores the caller's
                // position and DepileAppel removes the matching frame, so both stay in step.
                while (m_pile.nbAppels > 0 && m_pile.programmeCourant &&
                       m_pile.programmeCourant->m_genreInterne != CProgram::FICHIER) {
                    if (!m_pile.reprises.empty()) RetourAppel();
                    DepileAppel();
                }
                continue;
            }
            return false;
        } catch (int) {
            // A frame operation failed under a built-in that does not handle it
            // (ERREUR_REPERE_*): reported at the program line, the channel stops on an error.
            SignaleLigne();
            m_pile.statutArret = ARRET_ERREUR;
            DepileTout();
            return false;
        }
    }
}

// Guards against programs that run on without moving. Counters of instructions and seconds grow
// until a motion record appears; reaching either limit reports the place and stops the channel
// with ARRET_ERREUR.
void CUlvo::VerifieMouvement(const CMacro* contexte, int ligne)
{
    const auto maintenant = std::chrono::steady_clock::now();
    // The first check of a step only sets the clock, so time spent between steps is not counted.
    if (m_pasChronometre)
        m_secondesSansMouvement += std::chrono::duration<double>(maintenant - m_dernierControle).count();
    m_dernierControle = maintenant;
    m_pasChronometre = true;
    if (ServicesUlvo::GetServicesApplication().annulation && ServicesUlvo::GetServicesApplication().annulation())
        throw CArret{ARRET_STOP};
    if (m_records) {
        const UINT n = m_records->GetNombre();
        // A list shorter than what was already seen has been emptied or cut back, so it is
        // examined again from its start.
        if (m_recordsVus > n) m_recordsVus = 0;
        for (UINT i = m_recordsVus; i < n; ++i)
            if (NCConsult::ListeRecords::IsMouvement(m_records->GetRecord(i))) {
                // One motion among the new records is enough to restart both counts, so the rest
                // need not be examined.
                m_instructionsSansMouvement = 0;
                m_secondesSansMouvement = 0;
                break;
            }
        m_recordsVus = n;
    }
    // A limit of zero or less turns that check off. When both limits are reached together, the
    // instruction message is the one given.
    const bool instructions =
        ServicesUlvo::GetLimitesSansMouvement().instructions > 0 &&
        double(m_instructionsSansMouvement) >= ServicesUlvo::GetLimitesSansMouvement().instructions;
    const bool secondes = ServicesUlvo::GetLimitesSansMouvement().secondes > 0 &&
                          m_secondesSansMouvement >= ServicesUlvo::GetLimitesSansMouvement().secondes;
    if (!instructions && !secondes) return;
    CString nom;
    if (contexte && contexte->IsLocal() && contexte->GetProgramme()) {
        const CProgram* p = contexte->GetProgramme();
        nom = p->m_fichier.IsTexte() ? CString(p->m_fichier.GetChaine()) : p->GetIdentifiant();
    } else if (contexte) {
        nom = contexte->GetTexteNom();
    }
    if (instructions)
        SignaleErreurInterpreteur(this,
                                  TexteMessage(MsgExecution::GROUPE, MsgExecution::INSTRUCTIONS_SANS_MOUVEMENT).c_str(),
                                  nom.c_str(), ligne, double(m_instructionsSansMouvement));
    else
        SignaleErreurInterpreteur(this,
                                  TexteMessage(MsgExecution::GROUPE, MsgExecution::SECONDES_SANS_MOUVEMENT).c_str(),
                                  nom.c_str(), ligne, m_secondesSansMouvement);
    // Cleared before the throw, so that a later run does not start with a limit already reached.
    m_instructionsSansMouvement = 0;
    m_secondesSansMouvement = 0;
    throw CArret{ARRET_ERREUR};
}

// Matters only when the return leads into a main program: its line was the call and is finished,
// so execution moves to the next line. An ordinary program stays on its block, which ContinueBloc
// resumes after the call.
void CUlvo::SuiteApresRetour()
{
    CMacro* haut = m_pile.nbAppels > 0 ? m_pile.appels[m_pile.nbAppels - 1].contexte : nullptr;
    if (!haut || !haut->IsLocal() || !haut->GetProgramme() || !haut->GetProgramme()->m_principal) return;
    if (haut->GetProgramme()->m_genreInterne == CProgram::FICHIER) CompteLigneEnregistrement();
    BlocSuivant();
}

bool CUlvo::ExecuteLignePrincipale(CBloc* bloc)
{
    // A missing block is the end of the main program; FinAppel then leaves by an exception, either
    // to a waiting caller or as the end of the run.
    if (!bloc) {
        FinAppel();
        return true;
    }
    const int ligne = bloc->m_ligne;
    EntreLignePrincipale(ligne);
    m_pile.numeroLigne = ligne;
    const char* texte = bloc->m_courant ? bloc->m_courant : bloc->m_texte;
    if (m_pile.rappelLigne) m_pile.rappelLigne(m_pile.donneesLigne, this, texte, ligne - 1);
    if (std::strncmp(texte, "NCTAPE/", 7) != 0) {
        CompteLigneEnregistrement();
        BlocSuivant();
        return true;
    }
    if (ServicesUlvo::GetServicesApplication().progression)
        ServicesUlvo::GetServicesApplication().progression(this, ligne - 1);
    // The program of the previous NCTAPE line gives up its blocks before the next is sought.
    // TrouveProgramme loads a program again if it finds it empty in the list.
    if (m_pile.programmeLigne) {
        m_pile.programmeLigne->LibereBlocs();
        m_pile.programmeLigne = nullptr;
    }
    // Freed and set anew before the search for each NCTAPE line, so a folder from an earlier line
    // does not remain when no callback supplies one.
    if (CValeur* dossier = m_def.ElementSysteme(VS_JOBPRGDIR)) {
        dossier->Libere();
        if (m_pile.repertoireLigne) dossier->SetValeur(m_pile.repertoireLigne(m_pile.donneesLigne, this, ligne - 1));
    }
    CFstrtok lecteur;
    lecteur.SetChaine(texte + 7);
    CProgram* programme = nullptr;
    if (char* nom = lecteur.Suivant(",")) {
        const std::string fichier = Nettoye(nom);
        CValeur v;
        v.SetValeur(fichier.c_str());
        int genre = 0;
        // Loading by file name comes first and puts the file's programs within reach. For
        // NCTAPE/P1.nc,12 the file P1.nc is found, then identifier 12 replaces that result;
        // without a second item the program found by file is used.
        programme = fichier.empty() ? nullptr : TrouveProgramme(false, v, &genre);
        CValeur identifiant;
        if (programme && lecteur.LitValeur(",", identifiant) && identifiant.IsDefinie()) {
            if (identifiant.IsTexte()) identifiant.SetValeur(Nettoye(identifiant.GetChaine()).c_str());
            programme = TrouveProgramme(true, identifiant, &genre);
        }
    }
    // A line whose program cannot be found does not stop the plan: it is counted and the next line
    // follows.
    if (!programme) {
        CompteLigneEnregistrement();
        BlocSuivant();
        return true;
    }
    m_pile.programmeLigne = programme;
    TraceDebug(1, TexteMessageDecodage(MsgInterpreteur::PROGRAMME).c_str(), programme->GetChemin());
    const CValeur indefini{};
    // The undefined range makes the program run once from its start block to its end. INITPRG
    // comes after the call so that it runs with the new program already current.
    AppelleProgramme(programme, RECHERCHE_SEQUENCE, indefini, indefini, 1);
    if (!ExecuteInitPrg()) {
        DepileTout();
        m_pile.statutArret = ARRET_ERREUR;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Calls and returns

void CUlvo::EcritVariablesProgramme()
{
    if (!m_pile.programmeCourant) return;
    if (CValeur* v = m_def.ElementSysteme(VS_PRGNAME)) {
        v->Libere();
        v->SetValeur(m_pile.programmeCourant->m_nom);
    }
    if (CValeur* v = m_def.ElementSysteme(VS_PRGDIR)) {
        v->Libere();
        v->SetValeur(m_pile.programmeCourant->m_dossier);
    }
}

// Pushes the program on the call stack and the caller's position on the resume stack, then sets
// the position in the called program. With de defined, only the range from de to a is run, nombre
// times; otherwise the whole program is. Returns false without pushing when there is no program or
// local context.
bool CUlvo::AppelleProgramme(CProgram* programme, int type, const CValeur& de, const CValeur& a, int nombre)
{
    if (!programme) return false;
    // Refused before anything is pushed or recorded.
    if (m_pile.reprises.size() >= size_t(PileProgrammes::REPRISES_MAX)) {
        SignaleErreurUlvo(this, "Too many nested program calls (%d)", int(PileProgrammes::REPRISES_MAX));
        throw CArret{ARRET_ERREUR};
    }
    if (m_pile.nbAppels >= PileProgrammes::APPELS_MAX) {
        SignaleErreurUlvo(this, "The call stack is full (%d programs and macros)", int(PileProgrammes::APPELS_MAX));
        throw CArret{ARRET_ERREUR};
    }
    CMacro* local = GetContexteLocal();
    if (!local) return false;
    // A program made from text keeps the caller's call number; one from a file takes the new
    // number counted when its call is recorded.
    int appel = m_pile.numeroAppel;
    const bool fichier = programme->m_genreInterne == CProgram::FICHIER;
    if (fichier && std::strcmp(programme->GetChemin(), "INTERNAL") == 0) EcritProgrammeInterne(programme);
    // A called program is debugged when the window steps into calls.
    local->DemarreSurAppel(programme, fichier && local->IsDebug() && (!m_debug || m_debug->IsEntreDansAppels()));
    // Recorded once the call stands, so that every PROG_CALL has its PROG_RET.
    if (fichier) {
        EnregistreAppelProgramme(programme);
        appel = m_pile.compteurAppels;
    }
    CBloc* appelant = m_pile.blocCourant;
    // Must precede the assignments below, which overwrite the caller's resume code, repeats and
    // range; RetourAppel needs the saved values to continue the caller.
    SauveReprise();
    m_pile.numeroAppel = appel;
    m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
    m_pile.blocFin = nullptr;
    m_pile.repetitions = nombre;
    m_pile.from.Libere();
    m_pile.to.Libere();
    if (de.IsDefinie()) {
        CBloc* premier = programme->m_premier;
        m_pile.SetPosition(programme, premier, premier ? premier->m_courant : nullptr);
        EcritVariablesProgramme();
        m_pile.typeRecherche = type;
        m_pile.from.SetValeur(de);
        m_pile.to.SetValeur(a);
        // The position was set first because the search works on the current program. The target
        // found is left in saut, which the next pass of Pas applies.
        ChercheBloc(type, m_pile.from, 1, true);
        // An advance that reaches the calling block also ends a pass of the range. This takes
        // effect when a program calls a range of its own blocks, because the blocks are compared
        // by address.
        m_pile.blocFin = appelant;
        return true;
    }
    CBloc* debut = programme->m_debut ? programme->m_debut : programme->m_premier;
    m_pile.SetPosition(programme, debut, debut ? debut->m_courant : nullptr);
    EcritVariablesProgramme();
    m_pile.typeRecherche = RECHERCHE_LIGNE;
    // Repeats find the start again by its line number. The end stays undefined, so a pass finishes
    // with the last block.
    if (debut) m_pile.from.SetValeur(debut->m_ligne);
    return true;
}

// Does not return normally. With a saved frame it restores the caller and throws ARRET_RETOUR,
// leaving the stack frame for Pas to pop; with none left it throws ARRET_FIN and the run ends.
void CUlvo::FinAppel()
{
    if (!m_pile.reprises.empty()) {
        RetourAppel();
        m_drapeaux.retourEnAttente = true;
        throw CArret{ARRET_RETOUR};
    }
    throw CArret{ARRET_FIN};
}

// Walks the stack from the top, so the innermost program from a file is returned and macros or
// programs made from text above it are passed over.
CProgram* CUlvo::ProgrammeReelCourant() const
{
    for (int i = m_pile.nbAppels - 1; i >= 0; --i) {
        CMacro* c = m_pile.appels[i].contexte;
        if (c && c->IsLocal() && c->GetProgramme() && c->GetProgramme()->m_genreInterne == CProgram::FICHIER)
            return c->GetProgramme();
    }
    return nullptr;
}

// Finds a call number and line that refer to a real file: first the open record file, then the
// current program, then the most recent saved frame from a file. If none applies, the current
// position is given as it is.
void CUlvo::PositionProgramme(int& appel, int& ligne) const
{
    if (!m_fichiersRecord.empty() && m_fichiersRecord.back().fichier) {
        appel = m_fichiersRecord.back().numeroAppel;
        ligne = m_fichiersRecord.back().lignes;
        return;
    }
    if (m_pile.programmeCourant && m_pile.programmeCourant->m_genreInterne == CProgram::FICHIER) {
        appel = m_pile.numeroAppel;
        ligne = m_pile.blocCourant ? m_pile.blocCourant->m_ligne : 1;
        return;
    }
    for (auto it = m_pile.reprises.rbegin(); it != m_pile.reprises.rend(); ++it) {
        const PileProgrammes::Reprise& r = **it;
        if (r.programme && r.programme->m_genreInterne == CProgram::FICHIER) {
            appel = r.numeroAppel;
            ligne = r.bloc ? r.bloc->m_ligne : 1;
            return;
        }
    }
    appel = m_pile.numeroAppel;
    ligne = m_pile.blocCourant ? m_pile.blocCourant->m_ligne : 0;
}

// ---------------------------------------------------------------------------------------
// Block advance and search

bool CUlvo::BlocSuivantActif()
{
    // A block is passed over when it shares a bit with the active skip mask: with mask 1, a block
    // marked 3 is skipped and one marked 2 is run. At the end the current block stays unchanged.
    CBloc* b = m_pile.blocCourant ? m_pile.blocCourant->m_suivant : nullptr;
    while (b && m_pile.masqueSauts && (b->m_sauts & m_pile.masqueSauts)) b = b->m_suivant;
    if (!b) return false;
    m_pile.blocCourant = b;
    return true;
}

bool CUlvo::BlocPrecedentActif()
{
    CBloc* b = m_pile.blocCourant ? m_pile.blocCourant->m_precedent : nullptr;
    while (b && m_pile.masqueSauts && (b->m_sauts & m_pile.masqueSauts)) b = b->m_precedent;
    if (!b) return false;
    m_pile.blocCourant = b;
    return true;
}

// Returns normally only when the next block of the same pass is ready. Otherwise it throws:
// through FinAppel when the repeats are used up, or with ARRET_SAUT after preparing the jump back
// to the start.
void CUlvo::BlocSuivant()
{
    CBloc* b = m_pile.blocCourant;
    bool finPlage = false;
    if (m_pile.to.IsDefinie() && b) {
        // The end block belongs to the range, since it has already run when it is compared. For a
        // range 10 to 30 run twice, block 30 lowers the count from 2 to 1 and restarts at 10; the
        // next time it reaches 0 and the call ends.
        if (m_pile.typeRecherche == RECHERCHE_SEQUENCE) finPlage = Egaux(b->m_valeur, m_pile.to);
        if (m_pile.typeRecherche == RECHERCHE_ETIQUETTE) finPlage = Egaux(b->m_etiquette, m_pile.to);
    }
    if (!finPlage) {
        if (BlocSuivantActif()) {
            if (m_pile.blocCourant != m_pile.blocFin) {
                m_pile.pointeur = m_pile.blocCourant->m_courant;
                return;
            }
        } else {
            // The end of the program: the range is run again while repeats remain.
            if (--m_pile.repetitions <= 0) FinAppel();
            goto recommence;
        }
    }
    if (--m_pile.repetitions <= 0) FinAppel();
recommence:
    if (m_pile.from.IsDefinie()) {
        // Searches backwards from the last block run, so the nearest matching start before it is
        // taken when a number or label occurs more than once.
        ChercheBloc(m_pile.typeRecherche, m_pile.from, 3, true);
    } else if (m_pile.programmeCourant) {
        CBloc* debut =
            m_pile.programmeCourant->m_debut ? m_pile.programmeCourant->m_debut : m_pile.programmeCourant->m_premier;
        m_pile.saut = PileProgrammes::Position{m_pile.programmeCourant, debut, debut ? debut->m_courant : nullptr};
    }
    throw CArret{ARRET_SAUT};
}

// Searches without moving: a match is stored in saut and the current position is restored.
// Direction 0 goes forward from the current block, 1 forward from the program's start, 2 forward
// with one wrap to the start, and 3 backwards. The starting block itself is tested first.
bool CUlvo::ChercheBloc(int type, const CValeur& valeur, int direction, bool signale)
{
    if (direction < 0 || direction > 3) {
        SignaleErreurUlvo(this, "Search direction %d: 0 to 3 expected", direction);
        throw CArret{ARRET_ERREUR};
    }
    CProgram* programme = m_pile.programmeCourant;
    CBloc* const blocSauve = m_pile.blocCourant;
    char* const pointeurSauve = m_pile.pointeur;
    CBloc* depart = nullptr;
    if (programme)
        depart = direction == 1 ? (programme->m_debut ? programme->m_debut : programme->m_premier) : m_pile.blocCourant;
    auto correspond = [&](const CBloc* b) {
        switch (type) {
        case RECHERCHE_SEQUENCE: return Egaux(b->m_valeur, valeur);
        case RECHERCHE_ETIQUETTE: return Egaux(b->m_etiquette, valeur);
        case RECHERCHE_TEXTE: {
            const char* reste = nullptr;
            return valeur.IsTexte() && valeur.Correspond(b->m_texte, &reste, false);
        }
        case RECHERCHE_LIGNE: return valeur.IsNumerique() && b->m_ligne == valeur.GetEntier();
        default: return false;
        }
    };
    CBloc* b = depart;
    bool retourne = false;
    while (b && !correspond(b)) {
        switch (direction) {
        case 0:
        case 1: b = b->m_suivant; break;
        case 2:
            b = b->m_suivant;
            // From block 4 of 5, with the start at 1, the order is 4, 5, 1, 2, 3, and meeting
            // block 4 again ends the search. The retourne flag ends it too when the program's
            // start lies after the current block, where that meeting would not happen.
            if (!b && !retourne) {
                b = programme->m_debut ? programme->m_debut : programme->m_premier;
                retourne = true;
            }
            if (b == depart) b = nullptr;
            break;
        default: b = b->m_precedent; break;
        }
    }
    if (b) m_pile.saut = PileProgrammes::Position{programme, b, b->m_courant};
    m_pile.SetPosition(programme, blocSauve, pointeurSauve);
    if (!b && signale)
        SignaleErreurUlvo(this, TexteMessageDecodage(MsgInterpreteur::BLOC_INTROUVABLE).c_str(),
                          valeur.FormateLitteral().c_str());
    return b != nullptr;
}

// Keeps the place to return to, but the return stays disabled until AppliqueSautRetour has made
// the jump.
void CUlvo::SauveRetourSaut()
{
    m_pile.retourSaut = PileProgrammes::Position{m_pile.programmeCourant, m_pile.blocCourant, m_pile.pointeur};
    m_pile.sautRetour = false;
}

void CUlvo::AppliqueSautRetour()
{
    // Applied at once instead of waiting for Pas, then cleared so that Pas does not take the same
    // jump again.
    if (m_pile.saut.bloc) {
        if (m_pile.saut.programme) m_pile.programmeCourant = m_pile.saut.programme;
        m_pile.blocCourant = m_pile.saut.bloc;
        m_pile.pointeur = m_pile.saut.texte;
    }
    m_pile.saut = PileProgrammes::Position();
    m_pile.sautRetour = true;
}

// Looks through the saved frames from newest to oldest for a caller that is a file. The three
// results are left untouched when false is returned.
bool CUlvo::CherchePositionFichier(CProgram*& programme, CBloc*& bloc, char*& texte) const
{
    for (auto it = m_pile.reprises.rbegin(); it != m_pile.reprises.rend(); ++it) {
        const PileProgrammes::Reprise& r = **it;
        if (r.programme && r.programme->m_genreInterne == CProgram::FICHIER) {
            programme = r.programme;
            bloc = r.bloc;
            texte = r.pointeur;
            return true;
        }
    }
    return false;
}

bool CUlvo::RetourSaut()
{
    // Only a JUMPR that jumped has a place to come back to.
    if (!m_pile.sautRetour || !m_pile.retourSaut.bloc) return false;
    m_pile.blocCourant = m_pile.retourSaut.bloc;
    m_pile.pointeur = m_pile.retourSaut.texte;
    // A return can be used once; another needs a new jump.
    m_pile.sautRetour = false;
    return true;
}

// Marks are numbered from 1 and stored from index 0; setting one again replaces its earlier place.
bool CUlvo::PoseMarque(int n)
{
    if (n < 1 || n > PileProgrammes::MARQUES_MAX) return false;
    m_pile.marques[n - 1] = PileProgrammes::Position{m_pile.programmeCourant, m_pile.blocCourant, m_pile.pointeur};
    return true;
}

// Gives 0 after moving, 1 when the mark is unset or belongs to another program, and -1 when the
// number is out of range. The position changes only in the first case.
int CUlvo::AllerMarque(int n)
{
    if (n < 1 || n > PileProgrammes::MARQUES_MAX) return -1;
    const PileProgrammes::Position& m = m_pile.marques[n - 1];
    if (!m.bloc || m.programme != m_pile.programmeCourant) return 1;
    m_pile.blocCourant = m.bloc;
    m_pile.pointeur = m.texte;
    return 0;
}

// ---------------------------------------------------------------------------------------
// Program files and programs made from text

CProgram* CUlvo::TrouveProgramme(bool parIdentifiant, const CValeur& valeur, int* genre)
{
    if (!valeur.IsDefinie()) return nullptr;
    int g = 0;
    if (!genre) genre = &g;
    const CString texte = TexteDe(valeur);
    CString chemin, present;
    // Tries the two program folders in turn: in each, first the programs already loaded, then the
    // file on disk. The first success ends the search.
    for (int etape = 1; etape <= 2; ++etape) {
        const CValeur& dossier = m_pile.dossiersProgrammes[etape - 1];
        const CString prefixe = dossier.IsTexte() ? CString(dossier.GetChaine()) : CString();
        bool seul = false;
        if (parIdentifiant) {
            seul = CheminPropre(texte.c_str(), false);
            chemin = seul ? texte : prefixe + texte;
        } else {
            chemin = CheminPropre(texte.c_str(), true) ? texte : prefixe + texte;
        }
        for (CProgram* p = m_pile.programmes; p; p = p->m_suivant) {
            // An identifier is compared with the program's name whatever its folder, while a file
            // is compared by its full path, ignoring case.
            const bool trouve =
                parIdentifiant ? Egaux(&p->m_nom, valeur) : CString(p->GetChemin()).CompareNoCase(chemin) == 0;
            if (!trouve) continue;
            if (p->IsVide()) break; // loaded again below
            const CValeur& d1 = m_pile.dossiersProgrammes[0];
            const CValeur& d2 = m_pile.dossiersProgrammes[1];
            // The folder the path begins with decides the kind, 3 for the first and 2 for the
            // second; when neither fits, the current stage decides.
            if (d1.IsTexte() && d1.Longueur() && CommencePar(p->GetChemin(), d1.GetChaine()))
                *genre = 3;
            else if (d2.IsTexte() && d2.Longueur() && CommencePar(p->GetChemin(), d2.GetChaine()))
                *genre = 2;
            else
                *genre = etape == 1 ? 3 : 2;
            return p;
        }
        CValeur nom;
        CProgram* p = ChargeProgramme(chemin.c_str(), nom);
        if (p) {
            // The file loaded, but the program in it carries another name than the one asked for,
            // so it is refused with its own message and the second folder is not tried.
            if (parIdentifiant && !Egaux(&p->m_nom, valeur)) {
                SignaleErreurInterpreteur(this, TexteMessageDecodage(MsgInterpreteur::AUTRE_PROGRAMME).c_str(),
                                          chemin.c_str(), texte.c_str());
                return nullptr;
            }
            *genre = etape == 1 ? 3 : 2;
            return p;
        }
        // Remembers the first readable file that failed to load, so that the final message can
        // name it.
        if (present.IsEmpty() && FichierLisible(chemin)) present = chemin;
        if (seul) break;
    }
    // A file that is there but did not load is not said to be missing.
    struct stat etat;
    if (!present.IsEmpty() && WinStat(present, &etat) == 0)
        SignaleErreurInterpreteur(this,
                                  TexteMessage(MsgExecution::GROUPE, etat.st_size == 0
                                                                         ? MsgExecution::PROGRAMME_VIDE
                                                                         : MsgExecution::PROGRAMME_NON_CHARGE)
                                      .c_str(),
                                  present.c_str());
    else
        SignaleErreurInterpreteur(this, TexteMessageDecodage(MsgInterpreteur::PROGRAMME_INTROUVABLE).c_str(),
                                  chemin.c_str());
    return nullptr;
}

// Runs a text as a one-block program called from the current place. It does not return normally:
// success leaves by ARRET_APPEL, so that Pas goes on with the new program, and a call that could
// not be made leaves by ARRET_ERREUR.
void CUlvo::DecodeTexte(const char* texte, bool enregistre)
{
    CProgram* programme = new CProgram(this, nullptr, CProgram::HORS_LISTE);
    programme->SetChemin("INTERNAL");
    programme->m_genreInterne = enregistre ? CProgram::TEXTE_DECODE : CProgram::TEXTE_PDECODE;
    CString nom;
    nom.Format("DECODE_%d", m_pile.compteurInternes++);
    programme->m_nom.SetValeur(nom.c_str());
    CBloc* bloc = new CBloc(1, texte ? texte : "", nullptr);
    programme->m_premier = programme->m_debut = bloc;
    CValeur un;
    un.SetValeur(1);
    bool appele = false;
    try {
        // The range 1 to 1 by line number selects that one block, and the pass ends because no
        // other block follows it.
        appele = AppelleProgramme(programme, RECHERCHE_LIGNE, un, un, 1);
    } catch (...) {
        // The program was created outside the list, so it is deleted here when the call throws,
        // and the exception continues unchanged.
        delete programme;
        throw;
    }
    if (!appele) {
        delete programme;
        throw CArret{ARRET_ERREUR};
    }
    throw CArret{ARRET_APPEL};
}
