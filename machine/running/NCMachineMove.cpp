/*
 * Brings a running machine into use and owns its definition, channels, controllers, record stores,
 * executors, states and error logs. Ouvre reads the file once for the names, loads the definition
 * they designate, reads the file again for the channel blocks, then starts the controllers and
 * checks the axis correspondence. Controllers are reached through one table of functions shared by
 * all machines, whose entries may be null and are tested before use. Tables with one entry per
 * channel are read through Entree, which answers null outside the table. Errors go to a log file
 * and to a journal in memory, and those raised during loading are also kept for later logs.
 */
#include "machine/running/NCMachineMove.h"

#include "machine/exec/NCExecCorrection.h"
#include "machine/exec/NCExecCourse.h"
#include "machine/exec/NCExecTime.h"
#include "machine/exec/NCExecTimeEntreCanaux.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/records/ListeRecords.h"
#include "machine/records/NCDecodageInfo.h"
#include "machine/records/NCStatistiqueCanal.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/state/EtatGammeCourante.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/OuvreFichier.h"
#include "services/application/CrochetsApplication.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/paths/FonctionsChemin.h"
#include "services/messages/NumerosInterpreteur.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// One set serves every NCMachineMove. Without its cree function DemarreControleurs refuses to
// start.
NCFonctionsControleur s_controleur;

template <class T>
void Detruit(NCTab<T*>& table)
{
    for (UINT i = 0; i < table.GetNombre(); ++i) delete table.GetElements()[i];
    table.Vide();
}

// Sizes a table of pointers to n entries, keeping the first ones and filling with null.
template <class T>
void Etend(NCTab<T*>& table, UINT n)
{
    // The table only grows: 2 entries asked for 4 give the two old pointers followed by two nulls.
    // Its storage is rebuilt, so references to its elements must be taken after this call, as
    // SetUlvo and OuvreLog do.
    if (table.GetNombre() >= n) return;
    NCTab<T*> anciens(table);
    const UINT avant = table.GetNombre();
    table.Vide();
    table.Dimensionne(n);
    for (UINT k = 0; k < n; ++k) *table.AjouteElement() = k < avant ? anciens.GetElements()[k] : nullptr;
}

template <class T>
T* Entree(const NCTab<T*>& table, int i)
{
    return i >= 0 && UINT(i) < table.GetNombre() ? table.GetElements()[i] : nullptr;
}

// Sets a flag for a scope.
struct DrapeauPortee {
    explicit DrapeauPortee(bool& drapeau) : m_drapeau(drapeau), m_avant(drapeau) { m_drapeau = true; }
    // The earlier value comes back rather than false, so scopes can nest: RedemarreControleurs
    // still has the flag set after VerifieCorrespondances has closed its own scope.
    ~DrapeauPortee() { m_drapeau = m_avant; }
    DrapeauPortee(const DrapeauPortee&) = delete;
    DrapeauPortee& operator=(const DrapeauPortee&) = delete;
    bool& m_drapeau;
    bool m_avant;
};

// The text of the catalogue that stands for "no controller" in the set-up dialog.
bool IsSansControleur(const CString& controleur)
{
    return controleur.IsEmpty() ||
           controleur == GetMessage(2, MsgInstallationMachine::GROUPE, MsgInstallationMachine::AUCUN_CONTROLEUR, 0);
}

} // namespace

void NCMachineMove::SetFonctionsControleur(const NCFonctionsControleur& fonctions) { s_controleur = fonctions; }

const NCFonctionsControleur& NCMachineMove::GetFonctionsControleur() { return s_controleur; }

NCMachineMove::NCMachineMove() : NCFile("Machine OrvanixXP", "0.2"), m_pMachine(new NCMachine) {}

NCMachineMove::~NCMachineMove()
{
    // Executors a run left behind are freed here: nothing else holds them.
    LibereExecutions();
    FermeFichiersErreurs();
    delete m_pMachine;
    DetruitControleurs();
    Detruit(m_canaux);
    Detruit(m_decodages);
    delete m_pEnvironnement;
    DetruitListes();
    Detruit(m_etatsCanal);
    Detruit(m_etatsCanalAuxiliaires);
    Detruit(m_statistiques);
}

NCMachineMove& NCMachineMove::operator=(const NCMachineMove& autre)
{
    // The steps below would otherwise destroy this machine's own controllers and stores in a
    // self-assignment.
    if (&autre == this) return *this;
    *m_pMachine = *autre.m_pMachine;
    m_controleur = autre.m_controleur;
    m_cinematique = autre.m_cinematique;
    // The controllers and stores stay the other's own: two machines never free the same.
    FermeFichiersErreurs();
    DetruitControleurs();
    DetruitListes();
    // The definition and names have changed under the channels, so the controllers count as
    // stopped until DemarreControleurs runs again and VerifieCorrespondances has checked the axes.
    m_bControleursDemarres = false;
    m_bCorrespondancesCoherentes = false;
    return *this;
}

void NCMachineMove::DetruitControleurs()
{
    // Controllers are freed by the function supplied with them, not by delete. The table is
    // emptied even when no such function is set.
    for (UINT i = 0; i < m_controleurs.GetNombre(); ++i)
        if (CUlvo* u = m_controleurs.GetElements()[i]; u && s_controleur.detruit) s_controleur.detruit(u);
    m_controleurs.Vide();
}

void NCMachineMove::DetruitListes()
{
    Detruit(m_listesDecodees);
    Detruit(m_listesExecutees);
}

void NCMachineMove::Reinitialise()
{
    delete m_pMachine;
    // The definition becomes a different object, so a pointer to it obtained earlier must be
    // fetched again. Ouvre instead empties the existing object.
    m_pMachine = new NCMachine;
    delete m_pEnvironnement;
    m_pEnvironnement = nullptr;
}

void NCMachineMove::CopieMachine(const NCMachineMove& autre)
{
    if (&autre != this) *m_pMachine = *autre.m_pMachine;
}

// ---- file ----

int NCMachineMove::EchangeFichier()
{
    // The first pass (the definition not loaded yet) reads the names; the second the channels.
    const bool premierePasse = GetNbRegistres() <= 1;
    // Writing runs both halves in one call, while reading needs two calls with the definition
    // loaded between them.
    if (IsEcriture() || premierePasse) {
        EchangeSection("General");
        EchangeChaine("Cinematique", m_cinematique);
        EchangeChaine("Controleur", m_controleur);
        const bool memoire = EchangeChaine("Repertoire memoire", m_repertoireMemoire) == 4;
        EchangeChaine("Fichier outil", m_fichierOutil);
        EchangeChaine("Fichier variable", m_fichierVariable);
        // A directory that exists is rewritten relative to the machines directory; any other text
        // stays as it was read.
        if (IsLecture() && memoire && !m_repertoireMemoire.IsEmpty() &&
            IsRepertoire(GetCheminUtilisateur(REPERTOIRE_MACHINES, m_repertoireMemoire)))
            m_repertoireMemoire = GetCheminRelatifUtilisateur(
                REPERTOIRE_MACHINES, GetCheminUtilisateur(REPERTOIRE_MACHINES, m_repertoireMemoire));
    }
    if (IsEcriture() || !premierePasse) {
        CString bloc;
        for (int i = 0; i < GetNbCanaux(); ++i) {
            NCMachineCanal* canal = GetCanal(i);
            if (!canal) continue;
            bloc.Format("Canal_%d", i);
            // Each channel gets its own subsection, such as Canal_0, so the identical keys of two
            // channels do not meet.
            EntreSousSection(bloc);
            canal->Echange(*this);
            SortSousSection();
        }
    }
    return 4;
}

int NCMachineMove::Ouvre(const CString& nom, const CString* cinematique, const CString* controleur)
{
    m_bMachineChargee = false;
    m_bControleursDemarres = false;
    m_bCorrespondancesCoherentes = false;
    m_lignesChargement.clear();
    m_erreur.Init();
    // The names are read while the definition is empty: a machine opened again empties its
    // definition first (the same object, which its controllers still refer to).
    if (GetNbRegistres() > 1) {
        // EchangeFichier chooses its pass from the register count, so the definition must be back
        // to at most one register before Charge, or the names would not be read.
        m_pMachine->Vide();
        m_pMachine->MiseAJour();
    }
    if (Charge(nom) != 0) return 1;
    bool modifie = false;
    if (cinematique) {
        if (*cinematique != m_cinematique) modifie = true;
        // The requested name is put in place before ChargeMachine, which builds the path from it.
        // The second reading skips the names once the definition has more than one register, so
        // the replacement stays.
        m_cinematique = *cinematique;
    }
    m_bMachineChargee = ChargeMachine();
    for (UINT i = 0; i < m_canaux.GetNombre(); ++i) {
        m_canaux.GetElements()[i]->VideMenu();
        m_canaux.GetElements()[i]->VideMessages();
    }
    // The channels now exist and the entities have names, which the channel blocks need to find
    // their registers again.
    if (m_bMachineChargee && Charge(nom) != 0) return 1;
    if (controleur) {
        if (*controleur != m_controleur) modifie = true;
        m_controleur = *controleur;
    }
    // Opening alone does not mark the machine as changed; only a kinematics or controller that
    // differs from the file does.
    SetModifie(modifie);
    if (!m_controleur.IsEmpty()) m_bControleursDemarres = DemarreControleurs();
    delete m_pEnvironnement;
    m_pEnvironnement = nullptr;
    if (!m_fichierVariable.IsEmpty()) {
        // The environment is built after the controllers start because its constructor asks the
        // controller of channel 0 for the number of origins. A file that fails to load leaves the
        // machine without an environment, and opening goes on.
        m_pEnvironnement = new NCMachineEnviron(this);
        if (m_pEnvironnement->Charge(GetCheminUtilisateur(REPERTOIRE_INITIALISATIONS, m_fichierVariable)) != 0) {
            delete m_pEnvironnement;
            m_pEnvironnement = nullptr;
        }
    }
    VerifieCorrespondances();
    bool parallele = false;
    NCCinematique& chaine = m_pMachine->GetCinematique();
    // One parallel entity is enough, and the answer applies to all channels.
    for (UINT i = 0; i < chaine.GetNombre() && !parallele; ++i) parallele = chaine.GetEntiteIndice(i)->IsParallele();
    for (UINT i = 0; i < m_canaux.GetNombre(); ++i) {
        // The menu is pruned only now, after the controllers have read their definitions and
        // declared their variables; earlier, the values read from the file would be lost.
        m_canaux.GetElements()[i]->GetMenu()->RetireNonConserves();
        m_canaux.GetElements()[i]->SetTeteParallele(parallele);
    }
    // The result is 0 only with a loaded machine, started controllers and coherent axes, so a
    // machine without a controller gives 1 although its definition may be loaded.
    return m_bCorrespondancesCoherentes ? 0 : 1;
}

void NCMachineMove::SetControleur(const CString& controleur)
{
    if (controleur == m_controleur) return;
    // Only the name changes here; running controllers stay until DemarreControleurs is called.
    m_controleur = controleur;
    SetModifie(true);
}

void NCMachineMove::SetCinematique(const CString& cinematique)
{
    if (cinematique == m_cinematique) return;
    m_cinematique = cinematique;
    SetModifie(true);
}

void NCMachineMove::SetRepertoireMemoire(const CString& repertoire)
{
    const CString relatif = GetCheminRelatifUtilisateur(REPERTOIRE_MACHINES, repertoire);
    // The comparison uses the relative form, so a full path to the directory already set does not
    // mark the machine as changed.
    if (relatif == m_repertoireMemoire) return;
    m_repertoireMemoire = relatif;
    SetModifie(true);
}

void NCMachineMove::SetFichierOutil(const CString& fichier)
{
    if (fichier == m_fichierOutil) return;
    m_fichierOutil = fichier;
    SetModifie(true);
}

void NCMachineMove::SetFichierVariable(const CString& fichier)
{
    if (fichier != m_fichierVariable) {
        m_fichierVariable = fichier;
        SetModifie(true);
    }
    // The environment is rebuilt even for the same name, which reads the file again. An empty name
    // or an unreadable file leaves none.
    delete m_pEnvironnement;
    m_pEnvironnement = nullptr;
    const CString chemin = GetCheminUtilisateur(REPERTOIRE_INITIALISATIONS, fichier);
    if (fichier.IsEmpty() || !FichierLisible(chemin)) return;
    m_pEnvironnement = new NCMachineEnviron(this);
    m_pEnvironnement->Charge(chemin);
}

// ---- loading steps ----

void NCMachineMove::MetAJourCanaux()
{
    // Channels, decoding data and statistics are replaced together so that index i means the same
    // channel in all three. Pointers obtained from the old tables end here.
    Detruit(m_canaux);
    Detruit(m_decodages);
    Detruit(m_statistiques);
    const UINT n = UINT(GetNbCanaux());
    m_canaux.Dimensionne(n);
    m_decodages.Dimensionne(n);
    m_statistiques.Dimensionne(n);
    for (UINT i = 0; i < n; ++i) {
        *m_canaux.AjouteElement() = new NCMachineCanal(this, int(i));
        *m_decodages.AjouteElement() = new NCDecodageInfo;
        *m_statistiques.AjouteElement() = new NCStatistiqueCanal;
    }
}

void NCMachineMove::ReinitialiseCanaux()
{
    // The executors, controllers and stores go first, because they were set up for the channels
    // that MetAJourCanaux is about to delete.
    LibereExecutions();
    FermeFichiersErreurs();
    DetruitControleurs();
    DetruitListes();
    m_bControleursDemarres = false;
    m_bCorrespondancesCoherentes = false;
    MetAJourCanaux();
}

bool NCMachineMove::ChargeMachine()
{
    Detruit(m_canaux);
    Detruit(m_decodages);
    CString dossier(m_cinematique);
    NormaliseRepertoire(dossier);
    // The folder is normalised first so that the file name can be appended to it directly.
    const CString chemin = GetCheminUtilisateur(REPERTOIRE_MACHINES, dossier + "control.kin");
    if (m_pMachine->ChargeMachine(chemin) != 0) {
        // What the reading found names the file and line; else the file is named.
        CString texte = GetMessage(16, MsgMachine::GROUPE, MsgMachine::MACHINE_NON_CHARGEE, 0) + " ";
        const std::vector<CString>& erreurs = m_pMachine->GetErreursLecture();
        // Several reading errors are joined on one line as "first; second".
        for (size_t i = 0; i < erreurs.size(); ++i) texte += (i ? "; " : "") + erreurs[i];
        if (erreurs.empty()) texte += chemin;
        m_erreur.SetErreur(texte);
        return false;
    }
    // The channels are built before the checks for tables and heads, so a machine refused by
    // either check still has its channels.
    MetAJourCanaux();
    if (m_pMachine->GetNbTables() == 0) {
        m_erreur.SetErreur(GetMessage(16, MsgMachine::GROUPE, MsgMachine::MACHINE_SANS_TABLE, 0) + " " + chemin);
        return false;
    }
    if (m_pMachine->GetNbTetes() == 0) {
        m_erreur.SetErreur(GetMessage(16, MsgMachine::GROUPE, MsgMachine::MACHINE_SANS_TETE, 0) + " " + chemin);
        return false;
    }
    return true;
}

bool NCMachineMove::DemarreControleurs()
{
    m_lignesChargement.clear();
    // While this flag is set, EcritErreur also keeps each line in m_lignesChargement, from which
    // later logs are started.
    DrapeauPortee chargement(m_bChargement);
    ReinitialiseListesRecords();
    DetruitControleurs();
    const int n = GetNbCanaux();
    if (IsSansControleur(m_controleur) || n <= 0 || !s_controleur.cree) return false;
    m_controleurs.Dimensionne(UINT(n));
    // The table has its full length before the first controller is created, so a request for one
    // not yet made finds null.
    for (int i = 0; i < n; ++i) *m_controleurs.AjouteElement() = nullptr;
    DetruitListes();
    Etend(m_listesDecodees, UINT(n));
    Etend(m_listesExecutees, UINT(n));
    // The first request creates the states of all the channels, so channel 0 is enough here.
    GetEtatCanal(0);
    GetEtatCanalAuxiliaire(0);
    CString dossier(m_cinematique);
    NormaliseRepertoire(dossier);
    const CString definition = GetCheminUtilisateur(REPERTOIRE_CONTROLEURS, m_controleur);
    const CString repertoireMachine = GetCheminUtilisateur(REPERTOIRE_MACHINES, dossier);
    for (int i = 0; i < n; ++i) {
        CUlvo* u = s_controleur.cree(this, i);
        // The controller is in the table before its definition is read, so that errors and queries
        // raised by the reading can reach it through GetUlvoCanal.
        m_controleurs.GetElements()[i] = u;
        OuvreFichierErreurs(i);
        // One failure stops the start for the whole machine. The controllers made so far stay in
        // the table until DetruitControleurs runs.
        if (!u || !s_controleur.litDefinition || !s_controleur.litDefinition(u, definition, repertoireMachine)) {
            FermeFichiersErreurs();
            return false;
        }
    }
    // A detached machine does not take up the current programme state and its controllers are not
    // linked to these states.
    if (!m_bDetache) {
        MetAJourEtatGammeCourante(m_etat);
        for (int i = 0; i < n; ++i) {
            MetAJourEtatGammeCourante(*GetEtatCanal(i));
            MetAJourEtatGammeCourante(*GetEtatCanalAuxiliaire(i));
            if (s_controleur.lieEtats)
                s_controleur.lieEtats(GetUlvo(i), GetEtatCanal(i), GetEtatCanalAuxiliaire(i), &m_etat);
        }
    }
    // An environment already present was sized for the former controller and must follow the new
    // one.
    if (m_pEnvironnement) m_pEnvironnement->InitialiseOrigines();
    FermeFichiersErreurs();
    return true;
}

bool NCMachineMove::CalculeCorrespondancesCoherentes()
{
    if (!m_bControleursDemarres || !m_bMachineChargee) return false;
    const int nReg = GetNbRegistres();
    for (UINT i = 0; i < m_canaux.GetNombre(); ++i) {
        NCMachineCanal* canal = m_canaux.GetElements()[i];
        for (int r = 0; r < nReg; ++r) {
            // A register without an entity cannot be named in the file, so it does not count here.
            if (!GetEntiteRegistre(r)) continue;
            const int a = canal->GetAxeRegistre(r);
            // If registers 1 and 4 both have axis 3, the axis table holds 4 for it; starting from
            // register 1, a is 2 and the way back gives 4, so the correspondence is refused. A
            // register without an axis is accepted.
            if (a >= 0 && canal->GetRegistreAxeControleur(a + 1) != r) return false;
        }
    }
    return true;
}

void NCMachineMove::VerifieCorrespondances()
{
    const bool avant = m_bCorrespondancesCoherentes;
    m_bCorrespondancesCoherentes = CalculeCorrespondancesCoherentes();
    // The rebuild below runs only when the state passes from incoherent to coherent. A second call
    // on a coherent machine changes nothing.
    if (avant || !m_bCorrespondancesCoherentes) return;
    // The definitions are read again: their reports replace those of the first reading.
    m_lignesChargement.clear();
    DrapeauPortee chargement(m_bChargement);
    // Now usable: the controllers size their variables to the channels' axes.
    for (int i = 0; i < GetNbCanaux(); ++i) OuvreFichierErreurs(i);
    for (UINT i = 0; i < m_controleurs.GetNombre(); ++i)
        if (CUlvo* u = m_controleurs.GetElements()[i]; u && s_controleur.reconstruitVariables)
            s_controleur.reconstruitVariables(u);
    FermeFichiersErreurs();
}

void NCMachineMove::RedemarreControleurs()
{
    m_lignesChargement.clear();
    DrapeauPortee chargement(m_bChargement);
    for (UINT i = 0; i < m_controleurs.GetNombre(); ++i)
        if (CUlvo* u = m_controleurs.GetElements()[i]; u && s_controleur.reconstruitVariables)
            s_controleur.reconstruitVariables(u);
    // If the axes were not coherent before and are now, this rebuilds the variables a second time
    // with the logs open.
    VerifieCorrespondances();
}

bool NCMachineMove::LanceProgramme(const CString& programme, int i)
{
    CUlvo* u = GetUlvoCanal(i);
    if (!u || !s_controleur.lanceProgramme) return false;
    // Without a memory directory the controller receives an empty folder.
    CString dossier;
    if (!m_repertoireMemoire.IsEmpty()) {
        dossier = GetCheminUtilisateur(REPERTOIRE_MACHINES, m_repertoireMemoire);
        NormaliseRepertoire(dossier);
    }
    return s_controleur.lanceProgramme(u, dossier, programme);
}

// ---- queries ----

int NCMachineMove::GetNbCanaux() const { return m_pMachine->GetNbCanaux(); }

int NCMachineMove::GetNbRegistres() const { return m_pMachine->GetNbRegistres(); }

NCMachineEntite* NCMachineMove::GetEntiteRegistre(int r) const
{
    return r >= 0 && r < GetNbRegistres() ? m_pMachine->GetEntiteRegistre(r) : nullptr;
}

NCDecodageInfo* NCMachineMove::GetDecodageInfo(int i) const { return Entree(m_decodages, i); }

CUlvo* NCMachineMove::GetUlvo(int i) const { return Entree(m_controleurs, i); }

CUlvo* NCMachineMove::GetUlvoCanal(int i) const
{
    // The limit is the channel count of the definition, not the length of the table, which may
    // still be longer because Etend does not shrink it.
    if (i < 0 || i >= GetNbCanaux()) return nullptr;
    return GetUlvo(i);
}

bool NCMachineMove::SetUlvo(int i, CUlvo* ulvo)
{
    if (i < 0 || i >= GetNbCanaux()) return false;
    Etend(m_controleurs, UINT(i) + 1);
    CUlvo*& u = m_controleurs.GetElements()[i];
    // The machine owns the controller it is given and destroys the one it replaces. Giving the
    // same pointer again must not destroy it, hence the comparison.
    if (u && u != ulvo && s_controleur.detruit) s_controleur.detruit(u);
    u = ulvo;
    return true;
}

int NCMachineMove::GetNombreOriginesControleur(int i) const
{
    const CUlvo* u = GetUlvoCanal(i);
    // 0 covers both a missing controller and a missing function; a caller that must tell them
    // apart tests GetUlvoCanal first, as NCMachineEnviron does.
    return u && s_controleur.nombreOrigines ? s_controleur.nombreOrigines(u) : 0;
}

bool NCMachineMove::LitSourceControleur(int i, NCConsult::SourceRecord& s) const
{
    CUlvo* u = GetUlvoCanal(i);
    if (!u || !s_controleur.position) return false;
    s_controleur.position(u, s.programme, s.ligne);
    int fichier = -1, ligne = 0;
    const bool bloc = s_controleur.source && s_controleur.source(u, fichier, ligne);
    s.fichier = bloc ? fichier : -1;
    s.ligneFichier = bloc ? ligne : 0;
    return true;
}

NCMachinePosition* NCMachineMove::GetPositionControleur(int i) const
{
    CUlvo* u = GetUlvoCanal(i);
    return u && s_controleur.positionCourante ? s_controleur.positionCourante(u) : nullptr;
}

NCStatistiqueCanal* NCMachineMove::GetStatistique(int i) const { return Entree(m_statistiques, i); }

int NCMachineMove::GetRegistreAxe(int i, int r) const
{
    const NCMachineCanal* c = GetCanal(i);
    return c ? c->GetAxeRegistre(r) : -1;
}

int NCMachineMove::GetNbAxesControleur(int i)
{
    NCMachineCanal* c = GetCanal(i);
    return c ? c->GetNbAxesControleur() : 0;
}

NCConsult::Triedre NCMachineMove::GetAxesPrincipaux(int i) const
{
    NCMachineCanal* c = GetCanal(i);
    return c ? c->GetAxesPrincipaux() : NCConsult::Triedre(-1, -1, -1);
}

void NCMachineMove::AppliqueValeursAxes(int i, const double* valeurs, NCMachinePosition& position)
{
    const NCMachineCanal* c = GetCanal(i);
    if (!c) return;
    // The position starts from the channel's current one, so registers without an axis keep their
    // present values once the axis values are laid over it. Without a state, the caller's position
    // is the starting point.
    if (NCEtatMachine* m = GetEtatMachineCanal(i)) position = m->GetPosition();
    c->AppliqueValeursAxes(valeurs, position);
}

void NCMachineMove::ConvertitRegistresEnAxes(int i, const NCTab<float>& table, double* valeurs) const
{
    if (const NCMachineCanal* c = GetCanal(i)) c->ConvertitRegistresEnAxes(table, valeurs);
}

void NCMachineMove::ConvertitAxesEnRegistres(int i, NCTab<float>& table, const double* valeurs) const
{
    if (const NCMachineCanal* c = GetCanal(i)) c->ConvertitAxesEnRegistres(valeurs, table);
}

void NCMachineMove::SetRegistrePilote(int i, int a, bool v)
{
    NCMachineCanal* c = GetCanal(i);
    if (!c) return;
    const int r = c->GetRegistreAxeControleur(a);
    if (r >= 0 && r < GetNbRegistres()) c->SetRegistrePilote(a, v);
}

bool NCMachineMove::IsRegistrePilote(int i, int r) const
{
    // A negative channel asks whether any channel drives the register.
    if (i >= 0) {
        const NCMachineCanal* c = GetCanal(i);
        return c && c->IsRegistrePilote(r);
    }
    for (UINT k = 0; k < m_canaux.GetNombre(); ++k)
        if (m_canaux.GetElements()[k]->IsRegistrePilote(r)) return true;
    return false;
}

void NCMachineMove::RAZRegistresPilotes(int i)
{
    NCMachineCanal* c = GetCanal(i);
    if (!c) return;
    NCTab<bool>& pilotes = c->GetRegistresPilotes();
    // A table whose size differs from the machine's register count is left untouched.
    if (pilotes.GetNombre() != UINT(GetNbRegistres())) return;
    for (UINT r = 0; r < pilotes.GetNombre(); ++r) pilotes.GetElements()[r] = false;
}

// ---- stores ----

NCConsult::ListeRecords* NCMachineMove::CreeListesRecords(int i)
{
    if (i < 0 || i >= GetNbCanaux()) return nullptr;
    // Both tables are sized for all channels at once, so the writes at index i below stay inside
    // them.
    Etend(m_listesDecodees, UINT(GetNbCanaux()));
    Etend(m_listesExecutees, UINT(GetNbCanaux()));
    NCConsult::ListeRecords* decodee = new NCConsult::ListeRecords(this);
    NCConsult::ListeRecords* executee = new NCConsult::ListeRecords(this);
    for (NCConsult::ListeRecords* l : {decodee, executee}) {
        l->SetNumeroMachine(m_nNumeroMachine);
        l->SetNumeroCanal(i);
        l->SetEnregistrementDirect(false);
    }
    // The two stores differ only in this setting.
    executee->SetRechercheProgramme(false);
    // Stores made for an earlier run are released here: the running machine owns them.
    delete m_listesDecodees.GetElements()[i];
    delete m_listesExecutees.GetElements()[i];
    m_listesDecodees.GetElements()[i] = decodee;
    m_listesExecutees.GetElements()[i] = executee;
    // The caller gets the decoded store but must not delete it. The executed one is reached
    // through GetListeRecordsExecutee.
    return decodee;
}

NCConsult::ListeRecords* NCMachineMove::GetListeRecordsDecodee(int i) const { return Entree(m_listesDecodees, i); }

NCConsult::ListeRecords* NCMachineMove::GetListeRecordsExecutee(int i) const { return Entree(m_listesExecutees, i); }

void NCMachineMove::ReinitialiseListesRecords()
{
    for (NCTab<NCConsult::ListeRecords*>* t : {&m_listesDecodees, &m_listesExecutees})
        for (UINT i = 0; i < t->GetNombre(); ++i)
            if (NCConsult::ListeRecords* l = t->GetElements()[i]) {
                // The stores are emptied but not freed, so pointers to them remain valid, unlike
                // after DetruitListes.
                l->Vide();
                l->RAZCurseur();
            }
}

// ---- executors of a plan run ----

void NCMachineMove::CreeExecutions()
{
    LibereExecutions();
    const UINT n = UINT(GetNbCanaux());
    m_corrections.Dimensionne(n);
    m_temps.Dimensionne(n);
    m_courses.Dimensionne(n);
    m_tempsEntreCanaux.Dimensionne(n);
    for (UINT i = 0; i < n; ++i) {
        NCExecCorrection* correction = new NCExecCorrection;
        NCExecTime* temps = new NCExecTime;
        NCExecCourse* course = new NCExecCourse;
        NCExecTimeEntreCanaux* entreCanaux = new NCExecTimeEntreCanaux;
        *m_corrections.AjouteElement() = correction;
        *m_temps.AjouteElement() = temps;
        *m_courses.AjouteElement() = course;
        *m_tempsEntreCanaux.AjouteElement() = entreCanaux;
        // All four executors of the channel are in their tables before the first is initialised,
        // so each can find the others through the machine. Those of later channels do not exist
        // yet.
        correction->Initialise(int(i), this);
        temps->Initialise(int(i), this);
        course->Initialise(int(i), this);
        entreCanaux->Initialise(int(i), this);
    }
}

void NCMachineMove::LibereExecutions()
{
    // The four tables are filled together and have the same length, so one count serves them all.
    // A second call finds them empty and does nothing.
    for (UINT i = 0; i < m_corrections.GetNombre(); ++i) {
        delete Entree(m_temps, int(i));
        delete Entree(m_corrections, int(i));
        delete Entree(m_courses, int(i));
        delete Entree(m_tempsEntreCanaux, int(i));
    }
    m_corrections.Vide();
    m_temps.Vide();
    m_courses.Vide();
    m_tempsEntreCanaux.Vide();
}

NCExecCorrection* NCMachineMove::GetExecCorrection(int i) const { return Entree(m_corrections, i); }

NCExecTime* NCMachineMove::GetExecTime(int i) const { return Entree(m_temps, i); }

NCExecCourse* NCMachineMove::GetExecCourse(int i) const { return Entree(m_courses, i); }

NCExecTimeEntreCanaux* NCMachineMove::GetExecTimeEntreCanaux(int i) const { return Entree(m_tempsEntreCanaux, i); }

// ---- states ----

namespace {

NCEtat* EtatDe(NCTab<NCEtat*>& table, int i, int n)
{
    if (i < 0) return nullptr;
    // States are created once for all channels and are not resized afterwards: if the channel
    // count grows later, a new channel gets null. ReinitialiseCanaux does not touch them.
    if (table.GetNombre() == 0 && n > 0) {
        table.Dimensionne(UINT(n));
        for (int k = 0; k < n; ++k) *table.AjouteElement() = new NCEtat;
    }
    return Entree(table, i);
}

} // namespace

NCEtat* NCMachineMove::GetEtatCanal(int i) { return EtatDe(m_etatsCanal, i, GetNbCanaux()); }

NCEtat* NCMachineMove::GetEtatCanalAuxiliaire(int i) { return EtatDe(m_etatsCanalAuxiliaires, i, GetNbCanaux()); }

NCEtatMachine* NCMachineMove::GetEtatMachineCanal(int i)
{
    NCEtat* e = GetEtatCanal(i);
    return e ? e->GetEtatMachine(UINT(m_nNumeroMachine)) : nullptr;
}

NCEtatCanal* NCMachineMove::GetEtatCanalCourant(int i)
{
    NCEtatMachine* m = GetEtatMachineCanal(i);
    return m ? m->GetEtatCanal(UINT(i)) : nullptr;
}

// ---- error logs ----

CString NCMachineMove::GetNomFichierErreurs(int i) const
{
    CString nom;
    // Machine 2, channel 0 gives nctape_errors_2_0.log. A detached machine uses the DLG form,
    // without a machine number, so its logs stay apart from the numbered ones.
    if (m_bDetache)
        nom.Format("nctape_errors_DLG_%d.log", i);
    else
        nom.Format("nctape_errors_%d_%d.log", m_nNumeroMachine, i);
    return GetCheminUtilisateur(REPERTOIRE_TRAVAIL, nom);
}

void NCMachineMove::OuvreLog(int i, bool ajout)
{
    if (i < 0) return;
    Etend(m_fichiersErreurs, UINT(GetNbCanaux()));
    if (UINT(i) >= m_fichiersErreurs.GetNombre()) return;
    FichierSortie*& f = m_fichiersErreurs.GetElements()[i];
    // A log still open for this channel is finished first, so that a failed last write is reported
    // before the object goes.
    if (f) FermeLog(*f);
    delete f;
    f = new FichierSortie;
    const CString chemin = GetNomFichierErreurs(i);
    if (!(ajout ? f->OuvreEnAjout(chemin) : f->Ouvre(chemin))) {
        SignaleEchecEcriture(chemin, f->GetErreur());
        delete f;
        // With null here IsFichierErreursOuvert answers false, although the journal below is open.
        f = nullptr;
    }
    // The lines are kept even when the file cannot be written.
    if (m_journaux.size() <= size_t(i)) m_journaux.resize(size_t(i) + 1);
    m_journaux[size_t(i)].ouvert = true;
    // Resuming keeps the journal lines and their count; only a new log starts from an empty
    // journal.
    if (ajout) return;
    // A log opened anew starts with what the machine's loading reported.
    m_journaux[size_t(i)] = Journal();
    m_journaux[size_t(i)].ouvert = true;
    if (UINT(i) < m_lignesChargement.size())
        for (const CString& ligne : m_lignesChargement[size_t(i)]) {
            if (f) f->EcritLigne(ligne);
            GardeLigne(i, ligne);
        }
}

void NCMachineMove::GardeLigne(int i, const char* texte)
{
    if (i < 0 || size_t(i) >= m_journaux.size()) return;
    Journal& j = m_journaux[size_t(i)];
    // The stored lines stop at LIGNES_JOURNAL_MAX while the count goes on, so
    // GetNombreLignesJournal can exceed the size of GetLignesJournal.
    if (j.lignes.size() < LIGNES_JOURNAL_MAX) j.lignes.emplace_back(texte);
    ++j.nombre;
}

const std::vector<CString>& NCMachineMove::GetLignesJournal(int i) const
{
    // The method returns a reference, so a channel without a journal needs an empty list that
    // outlives the call.
    static const std::vector<CString> aucune;
    return i >= 0 && size_t(i) < m_journaux.size() ? m_journaux[size_t(i)].lignes : aucune;
}

int NCMachineMove::GetNombreLignesJournal(int i) const
{
    return i >= 0 && size_t(i) < m_journaux.size() ? m_journaux[size_t(i)].nombre : 0;
}

const std::vector<CString>& NCMachineMove::GetLignesChargement(int i) const
{
    static const std::vector<CString> aucune;
    return i >= 0 && size_t(i) < m_lignesChargement.size() ? m_lignesChargement[size_t(i)] : aucune;
}

void NCMachineMove::FermeLog(FichierSortie& f)
{
    // Termine tells whether the file was completed. The object itself is left for the caller to
    // delete.
    if (f.IsOuvert() && !f.Termine()) SignaleEchecEcriture(f.GetChemin(), f.GetErreur());
}

void NCMachineMove::OuvreFichierErreurs(int i) { OuvreLog(i, false); }

void NCMachineMove::ReprendFichierErreurs(int i) { OuvreLog(i, true); }

bool NCMachineMove::IsFichierErreursOuvert(int i) const { return Entree(m_fichiersErreurs, i) != nullptr; }

void NCMachineMove::EcritErreur(int i, const char* texte)
{
    // The loading lines are kept independently of the log file and the journal, so a report made
    // before either is open is not lost.
    if (m_bChargement && i >= 0 && i < GetNbCanaux()) {
        if (m_lignesChargement.size() <= size_t(i)) m_lignesChargement.resize(size_t(i) + 1);
        m_lignesChargement[size_t(i)].push_back(texte);
    }
    if (FichierSortie* f = Entree(m_fichiersErreurs, i)) f->EcritLigne(texte);
    // A closed journal takes no more lines but can still be read.
    if (i >= 0 && size_t(i) < m_journaux.size() && m_journaux[size_t(i)].ouvert) GardeLigne(i, texte);
}

void NCMachineMove::FermeFichiersErreurs()
{
    for (Journal& j : m_journaux) j.ouvert = false;
    for (UINT k = 0; k < m_fichiersErreurs.GetNombre(); ++k) {
        FichierSortie*& f = m_fichiersErreurs.GetElements()[k];
        if (f) FermeLog(*f);
        delete f;
        // The entry stays in the table as null, ready for OuvreLog to fill again.
        f = nullptr;
    }
}

void NCMachineMove::SignaleErreurCanal(int i, const char* texte)
{
    // A controller able to report takes the whole task, and nothing is written or counted here.
    // Otherwise the line goes to the log and the channel's error count rises by one.
    if (CUlvo* u = GetUlvoCanal(i); u && s_controleur.signale) {
        s_controleur.signale(u, texte);
        return;
    }
    EcritErreur(i, texte);
    if (NCStatistiqueCanal* s = GetStatistique(i)) ++s->m_nErreurs;
}
