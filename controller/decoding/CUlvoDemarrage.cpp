// The start of a run and of a program: the channel's system variables take their start
// values, the initialisation assignments of the channel run, the INIT and INITPRG macros
// run, and a loaded program becomes the channel's current program.
#include <cstring>
#include <string>

#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/CUlvoAtEob.h"
#include "controller/ulvo/MessagesDecodage.h"
#include "controller/macros/CMacro.h"
#include "controller/ulvo/MessagesMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "machine/running/NCMachineCanal.h"
#include "services/messages/NumerosInterpreteur.h"

namespace {

bool Blanc(char c) { return c == ' ' || c == '\t'; }

// Bit of a program's marks that tells it was started.
constexpr int kMarqueDemarre = 2;

// Runs a start macro: true when it is absent, ends normally or calls a program; message 8
// and false on any other stop.
bool LanceMacroDemarrage(CUlvo* ulvo, const char* nom)
{
    // A missing macro is no failure: channels without INIT or INITPRG simply go on. The caller
    // gets false only when the macro itself returned false or stopped on something other than a
    // program call.
    CMacro* m = ulvo->TrouveMacroNom(nom);
    if (!m) return true;
    try {
        return m->Appelle();
    } catch (const CArret& arret) {
        const int code = arret.code;
        // A program call leaves the macro by this exception with the called program already on the
        // stack, so the start succeeded and the steps of Pas run that program afterwards.
        if (code == ARRET_APPEL) return true;
        SignaleErreurUlvo(ulvo, "%s", TexteMessageDecodage(MsgInterpreteur::INITIALISATION_ECHOUEE).c_str());
        return false;
    }
}

} // namespace

// The order matters: the assignments run first and the start values are written after them, so an
// assignment to a variable that is also set or freed below does not keep its value. ExecuteInitPrg
// passes false, so the assignments run when a run is initialised and are not repeated for each
// program.
void CUlvo::Reinitialise(bool avecAffectations)
{
    auto element = [this](int id, int i) { return m_def.ElementSysteme(id, i); };
    auto fixe = [&](int id, auto valeur) {
        if (CMacroVar* v = m_def.VarSysteme(id))
            for (int i = 0; i < v->GetNombreElements(); ++i) v->GetElement(i)->SetValeur(valeur);
    };
    // Makes elements undefined rather than zero. A negative n covers the whole variable; otherwise
    // the first n elements are freed and the others keep their values.
    auto indefini = [&](int id, int n) {
        if (CMacroVar* v = m_def.VarSysteme(id))
            for (int i = 0; i < v->GetNombreElements() && (n < 0 || i < n); ++i) v->GetElement(i)->Libere();
    };
    if (CValeur* mu = element(VS_MU, 0)) mu->SetValeur(1);

    // The channel's initialisation assignments, each on its own.
    NCInitialisationCanal* init = m_reglagesCanal ? &m_reglagesCanal->GetInitialisation() : nullptr;
    if (avecAffectations && init) {
        CMacro* racine = GetRacine();
        for (const NCInitialisationCanal::Variable& v : init->m_variables) {
            // The assignment is built as program text: a boolean X with value "1" gives X=1 and
            // with another value X=0, while a non-boolean X with value 5 gives X="5".
            std::string texte = v.m_nom.c_str();
            if (v.m_genre == NCInitialisationCanal::BOOLEEN)
                texte += v.m_valeur == "1" ? "=1" : "=0";
            else
                texte += std::string("=\"") + v.m_valeur.c_str() + "\"";
            if (!racine) break;
            try {
                racine->PrepareExecution();
                char* p = texte.data();
                // ExecuteSimple runs one instruction and moves reste behind it. A pointer that did
                // not move means nothing was recognised, and leaving the loop there prevents it
                // from turning forever on the same text.
                while (*p) {
                    char* reste = p;
                    racine->ExecuteSimple(false, p, &reste);
                    if (reste == p) {
                        SignaleErreurUlvo(this, TexteMessageMacro(MsgInterpreteur::NI_CODE_NI_INSTRUCTION).c_str(), p);
                        break;
                    }
                    p = reste;
                    while (Blanc(*p)) ++p;
                }
                // Text remains only when the loop was left early, so this second message quotes
                // the whole assignment after the one that showed the failing place.
                if (*p)
                    SignaleErreurInterpreteur(
                        this, TexteMessageDecodage(MsgMachine::GROUPE, MsgMachine::AFFECTATION_INITIALE).c_str(),
                        texte.c_str());
            } catch (const CArret&) {
                // Caught inside the loop over the variables, so that one failing assignment is
                // reported and the next ones still run.
                SignaleErreurInterpreteur(
                    this, TexteMessageDecodage(MsgMachine::GROUPE, MsgMachine::AFFECTATION_INITIALE).c_str(),
                    texte.c_str());
            }
        }
    }

    // The system variables' start values.
    fixe(VS_ORGS, 0.0);
    fixe(VS_ORG, 0.0);
    // Off while the start values are written and the block level is reopened; it is turned on
    // again once DebutBloc has run.
    m_modal.suiviAxes = false;
    for (int id : {VS_MACHORG, VS_CTXT, VS_CSSMODE, VS_CSSRAD, VS_TLCHGMODE, VS_MILL, VS_TURN, VS_TLCMPMODE,
                   VS_CRPLNMODE, VS_CHANNEL_NUMBER, VS_MODE_CALL_MU})
        fixe(id, 0);
    // The work offsets the plan set in this run stay: a program that selects one finds it.
    if (m_modal.originesPlan.actives) {
        // Must come after the zeroing above, which would otherwise erase these values.
        // InitialiseExecution empties originesPlan before its own reset, so the offsets are put
        // back for a later INITPRG of the same run and not carried into a new run.
        const EtatModalUlvo::OriginesPlan& o = m_modal.originesPlan;
        auto reprend = [](CMacroVar* v, const std::vector<double>& valeurs) {
            // Copies up to the shorter of the two lengths; elements without a saved value keep the
            // 0 written above.
            for (int i = 0; v && i < v->GetNombreElements() && i < int(valeurs.size()); ++i)
                v->GetElement(i)->SetValeur(valeurs[size_t(i)]);
        };
        reprend(m_def.VarSysteme(VS_ORGS), o.orgs);
        reprend(m_def.VarSysteme(VS_ORG), o.org);
        if (CValeur* m = m_def.ElementSysteme(VS_MACHORG)) m->SetValeur(o.machorg);
    }
    for (int id : {VS_CYCLE, VS_SUPCYCLE, VS_HEAD_RTCP, VS_PHASE, VS_CSSVAL, VS_RAPID, VS_NCOR, VS_TOOLDIM, VS_COOLNT,
                   VS_TEMPO, VS_TLAXIS, VS_TCOR, VS_MODE, VS_INTERP, VS_CIR, VS_AXE})
        indefini(id, -1);
    indefini(VS_CPOLY, 3);
    indefini(VS_HEAD, -1);
    indefini(VS_TABLE, -1);
    indefini(VS_FEEDRAT, -1);
    indefini(VS_SPINDL, -1);
    indefini(VS_FEEDMODE, -1);
    indefini(VS_MOTOR, -1);
    // Written after the variables were made undefined. A negative head or table number means none
    // is set and leaves the variable undefined, whereas feed, spindle and feed mode are written
    // without a test.
    if (init) {
        if (init->m_tete >= 0) fixe(VS_HEAD, init->m_tete);
        if (init->m_table >= 0) fixe(VS_TABLE, init->m_table);
        fixe(VS_FEEDRAT, init->m_avance);
        fixe(VS_SPINDL, init->m_broche);
        fixe(VS_FEEDMODE, init->m_modeAvance);
    }
    // No spindle axis is known to the channel settings: index -1.
    fixe(VS_CSSAXE, 0);
    fixe(VS_SPINDLMIN, 0.0);
    fixe(VS_SPINDLMAX, 2000.0);
    fixe(VS_CSSMAX, 2000.0);
    fixe(VS_ORGSADD, 0);
    fixe(VS_UNITS, 21);
    fixe(VS_TCOR_MODE, 29);
    fixe(VS_CIRPLAN, 16);
    // Indices 0, 4 and 8 receive 1, which is the diagonal of a 3 by 3 identity matrix; elements
    // from index 9 on are set to 0.
    if (CMacroVar* mtrx = m_def.VarSysteme(VS_MTRX))
        for (int i = 0; i < mtrx->GetNombreElements(); ++i)
            mtrx->GetElement(i)->SetValeur((i < 9 && i % 4 == 0) ? 1.0 : 0.0);
    for (int id : {VS_SENS, VS_SENSA, VS_SENSB}) fixe(id, 1.0);
    for (int id : {VS_PSENS, VS_PSENSA, VS_PSENSB}) fixe(id, 0.0);
    fixe(VS_COPY_AXE, 0);
    for (int i = 0; i < 3; ++i)
        if (CValeur* s = element(VS_SENSON, i)) s->SetValeur(i == 0 ? 1 : 0);
    // Axes 1, 2 and 3 are the default. The channel settings replace them as a set, and only if all
    // three indices are non-negative.
    m_six[0] = 1, m_six[1] = 2, m_six[2] = 3;
    if (m_reglagesCanal) {
        const NCConsult::Triedre& t = m_reglagesCanal->GetAxesPrincipaux();
        if (t.GetAxe(0) >= 0 && t.GetAxe(1) >= 0 && t.GetAxe(2) >= 0)
            SetAxesPrincipaux(t.GetAxe(0), t.GetAxe(1), t.GetAxe(2));
    }
    EffaceProgrammesBloc();
    m_pile.statutArret = 0;
    MetAJourRepere();

    // A fresh block level 0.
    m_modal.niveauBloc = -1;
    // Both queues are emptied before DebutBloc, so work still waiting at a block end from before
    // the reset is not carried into the new level.
    for (auto& l : m_modal.atEob) l->Vide();
    for (auto& l : m_modal.afterEob) l->Vide();
    DebutBloc();
    m_modal.suiviAxes = true;
    for (int i = 0; i < m_def.GetNombreCodes(); ++i) ChangeCode(i).rejet = false;
}

// Called by Pas for a program whose start is pending and by ExecuteLignePrincipale after its call;
// on false both empty the stack and end the step.
bool CUlvo::ExecuteInitPrg()
{
    Reinitialise(false);
    return LanceMacroDemarrage(this, "INITPRG");
}

// Pending returns, jumps and saved frames are cleared first, because Pas would otherwise act on
// them in the new run. The INIT macro comes after the reset and the position service, so it sees
// the start values and can change them.
bool CUlvo::InitialiseExecution()
{
    m_pile.reprises.clear();
    m_pile.codeReprise = REPRISE_NOUVEAU_BLOC;
    m_drapeaux.retourEnAttente = false;
    m_pile.saut = PileProgrammes::Position();
    m_modal.originesPlan = EtatModalUlvo::OriginesPlan();
    InitialiseDefinition();
    Reinitialise(true);
    if (ServicesUlvo::GetServicesMouvement().initialisePositions)
        ServicesUlvo::GetServicesMouvement().initialisePositions(this);
    const bool ok = LanceMacroDemarrage(this, "INIT");
    // Done even when INIT failed; the result was kept in ok beforehand.
    VidePhases();
    return ok;
}

void CUlvo::FinExecution() { DepileTout(); }

bool CUlvo::DemarreProgramme(const CValeur& nom)
{
    if (!m_drapeaux.definitionChargee) return false;
    CProgram* programme = nullptr;
    for (CProgram* p = m_pile.programmes; p; p = p->m_suivant) {
        // The loop does not stop at the match, because the started mark has to be taken off every
        // program in the list. With duplicate names the first one is kept.
        p->m_marques &= ~kMarqueDemarre;
        if (!programme && p->m_nom.IsDefinie() && CValeur::TypesCompatibles(p->m_nom, nom) && p->m_nom == nom)
            programme = p;
    }
    if (!programme) return false;
    if (m_debug) {
        m_debug->Montre(true);
        m_debug->DebutExecution();
    }
    CBloc* premier = programme->m_premier;
    // Set before the program variables are written, since EcritVariablesProgramme reads the name
    // and folder from the current program.
    m_pile.SetPosition(programme, premier, premier ? premier->m_courant : nullptr);
    EcritVariablesProgramme();
    if (CValeur* lnum = m_def.ElementSysteme(VS_LNUM)) lnum->SetValeur(premier ? premier->m_ligne : 0);
    m_drapeaux.premiereErreur = true;
    for (const CString& m : m_pile.messagesEnAttente) SignaleErreurUlvo(this, "%s", m.c_str());
    m_pile.messagesEnAttente.clear();
    programme->m_marques |= kMarqueDemarre;
    bool ok = false;
    try {
        if (CMacro* local = GetContexteLocal()) local->DemarreSurAppel(programme, local->IsDebug());
        EnregistreValeursInitiales();
        ok = InitialiseExecution();
    } catch (const CArret&) {
        // A stop during initialisation counts as a failure whatever its code, and the stack is
        // then emptied so no half-started program remains on it.
        ok = false;
    }
    if (!ok) {
        DepileTout();
        return false;
    }
    // Initialisation reset the block's reading position: the program starts at its start block.
    CBloc* debut = programme->m_debut ? programme->m_debut : premier;
    m_pile.SetPosition(programme, debut, debut ? debut->m_courant : nullptr);
    m_drapeaux.marche = true;
    return true;
}

// The folder goes into the first search slot, which TrouveProgramme tries before the second.
// ChargeProgramme supplies the name under which DemarreProgramme then looks the program up in the
// list.
bool CUlvo::LanceProgramme(const char* dossierMemoire, const char* programme)
{
    if (dossierMemoire && *dossierMemoire)
        m_pile.dossiersProgrammes[0].SetValeur(dossierMemoire);
    else
        m_pile.dossiersProgrammes[0].Libere();
    CValeur nom;
    if (!programme || !*programme || !ChargeProgramme(programme, nom)) return false;
    m_drapeaux.enregistrement = true;
    return DemarreProgramme(nom);
}
