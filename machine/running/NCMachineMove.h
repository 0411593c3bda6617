#pragma once
// One machine of a process plan as the simulator drives it: its definition (the machine
// folder's "control.kin"), one controller and one settings object per channel, the
// controller environment, two record stores per channel, the simulation states the
// controllers decode into and the per-channel error logs and run statistics. It is itself
// the running-machine file "Machine OrvanixXP", read in two passes: with the empty
// definition the names of "General", then, once the definition is loaded, the channel
// blocks.
#include <string>

#include <cstdio>
#include <functional>
#include <vector>

#include "core/containers/NCTab.h"
#include "core/files/NCFile.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "geometry/profiles/NCMessageErreur.h"
#include "machine/records/SourcesRecords.h"
#include "machine/records/Triedre.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/state/NCEtat.h"
#include "platform/mfc/CString.h"

class FichierSortie;
class NCDecodageInfo;
class NCExecCorrection;
class NCExecCourse;
class NCExecTime;
class NCExecTimeEntreCanaux;
class NCMachine;
class NCMachineEnviron;
class NCMachinePosition;
class NCMachineEntite;
class NCStatistiqueCanal;
class CUlvo;
namespace NCConsult {
class ListeRecords;
}

// What the running machine asks of its channel controllers, which sit above it: the
// controller layer installs these functions (at start-up, and again whenever a controller
// is made). A function that is not installed makes its caller fail softly.
struct NCFonctionsControleur {
    void (*detruit)(CUlvo* ulvo) = nullptr;
    void (*position)(const CUlvo* ulvo, int& programme, int& ligne) = nullptr;
    // The block being executed: the controller's number of its program file and its line;
    // false when there is none.
    bool (*source)(CUlvo* ulvo, int& fichier, int& ligne) = nullptr;
    void (*signale)(CUlvo* ulvo, const char* texte) = nullptr;
    NCMachinePosition* (*positionCourante)(CUlvo* ulvo) = nullptr;
    // A new controller of channel canal of the machine.
    CUlvo* (*cree)(NCMachineMove* machine, int canal) = nullptr;
    // Parses the definition (full path) for the machine folder (full path); the channel's
    // messages and menu declarations go to the channel settings.
    bool (*litDefinition)(CUlvo* ulvo, const char* definition, const char* repertoireMachine) = nullptr;
    // Number of origins the definition declares.
    int (*nombreOrigines)(const CUlvo* ulvo) = nullptr;
    // Rebuilds the controller's variables for the channel's axes and origins.
    bool (*reconstruitVariables)(CUlvo* ulvo) = nullptr;
    // Gives the controller its decoding state, its auxiliary state and the machine-wide state.
    void (*lieEtats)(CUlvo* ulvo, NCEtat* decodage, NCEtat* auxiliaire, NCEtat* machine) = nullptr;
    // Opens the program with the memory folder ("" when none, else ending with a
    // backslash), marks it started and starts it; false when it cannot.
    bool (*lanceProgramme)(CUlvo* ulvo, const char* repertoireMemoire, const char* programme) = nullptr;
};

class NCMachineMove : public NCFile {
public:
    static void SetFonctionsControleur(const NCFonctionsControleur& fonctions);
    static const NCFonctionsControleur& GetFonctionsControleur();

    NCMachineMove();
    NCMachineMove(const NCMachineMove&) = delete;
    // The other's definition and its controller and machine-folder names. Nothing of the
    // other's controllers, stores or states is shared: this machine's own are deleted and it
    // starts new ones when it is opened.
    NCMachineMove& operator=(const NCMachineMove& autre);
    ~NCMachineMove() override;

    // ---- file ----
    // Opens a running-machine file; the texts given replace the file's machine folder and
    // controller. 0 when loaded with coherent correspondences, 1 otherwise.
    int Ouvre(const CString& nom, const CString* cinematique = nullptr, const CString* controleur = nullptr);
    int EchangeFichier() override;
    // A new empty definition; the environment is dropped.
    void Reinitialise();
    // The other's definition only.
    void CopieMachine(const NCMachineMove& autre);

    CString GetControleur() const { return m_controleur; }
    CString GetCinematique() const { return m_cinematique; }
    CString GetRepertoireMemoire() const { return m_repertoireMemoire; }
    CString GetFichierOutil() const { return m_fichierOutil; }
    CString GetFichierVariable() const { return m_fichierVariable; }
    // Each marks the file modified when the value changes.
    void SetControleur(const CString& controleur);
    void SetCinematique(const CString& cinematique);
    // Kept relative to the user's machine folder when it lies inside it.
    void SetRepertoireMemoire(const CString& repertoire);
    void SetFichierOutil(const CString& fichier);
    // Also replaces the environment by the one loaded from that file of the user's variable
    // folder, when it exists.
    void SetFichierVariable(const CString& fichier);
    NCMachineEnviron* GetEnvironnement() const { return m_pEnvironnement; }
    NCMessageErreur& GetErreur() { return m_erreur; }
    bool IsControleursDemarres() const { return m_bControleursDemarres; }
    bool IsMachineChargee() const { return m_bMachineChargee; }
    bool IsCorrespondancesCoherentes() const { return m_bCorrespondancesCoherentes; }

    // ---- loading steps ----
    // Loads the folder's "control.kin" and makes one settings and decoding object per
    // channel; false (with the error text) when it fails or has no table or no head.
    bool ChargeMachine();
    // Makes and starts one controller per channel; false when there is no controller, no
    // channel, or a definition does not parse.
    bool DemarreControleurs();
    // Every register with an entity has an axis only when that axis names it back.
    bool CalculeCorrespondancesCoherentes();
    void VerifieCorrespondances();
    void RedemarreControleurs();
    // Starts the program on channel i's controller with the memory folder.
    bool LanceProgramme(const CString& programme, int i);

    // One copy run of CopieAvecInclusions, which the caller keeps for its calls: the folders
    // already copied, the refusals (one line each), the calls made and their nesting, and the
    // two controller folders the run started from.
    struct CopieInclusions {
        NCListeS<CString> copies;
        NCListeS<CString> refus;
        int appels = 0;
        int profondeur = 0;
        std::string racineSource;
        std::string racineCible;
        // The folder of the first definition, relative to the source base: included names
        // are read from there, as the controller reads them.
        CString dossierDefinition;
        // Told of each file about to be read and each folder about to be copied from the
        // source (a source extracted on demand); with lectureSeule nothing is copied, the
        // run only reads the definitions.
        std::function<void(const CString& chemin, bool dossier)> avantLecture;
        bool lectureSeule = false;
    };
    // Copies a controller definition and the folders of its inclusions from one controller
    // folder to another, within a copy run (a fresh one starts a new run). Included names are
    // read from the first definition's folder, as the controller reads them; those that are
    // absolute or climb above the source base are refused and logged; only folders strictly inside the
    // target base are replaced, and only from folders inside the source base.
    static void CopieAvecInclusions(const CString& sourceBase, const CString& cibleBase, const CString& nom,
                                    CopieInclusions& copie);

    // ---- queries ----
    NCMachine* GetMachine() const { return m_pMachine; }
    int GetNbCanaux() const;
    // Highest register number of the definition + 1.
    int GetNbRegistres() const;
    NCMachineEntite* GetEntiteRegistre(int r) const;
    int GetNumeroMachine() const { return m_nNumeroMachine; }
    void SetNumeroMachine(int n) { m_nNumeroMachine = n; }
    bool IsDetache() const { return m_bDetache; }
    void SetDetache(bool v) { m_bDetache = v; }

    // The channel step of loading a definition: one settings, decoding and statistics
    // object per channel of the definition.
    void MetAJourCanaux();
    // Deletes the controllers, the executors and the record stores and makes one new
    // settings object per channel of the definition: a machine whose definition was rebuilt
    // starts over.
    void ReinitialiseCanaux();
    // Settings of channel i; null past the table.
    NCMachineCanal* GetCanal(int i) const
    {
        return i >= 0 && UINT(i) < m_canaux.GetNombre() ? m_canaux.GetElements()[i] : nullptr;
    }
    NCDecodageInfo* GetDecodageInfo(int i) const;
    // Controller of channel i; null past the controllers.
    CUlvo* GetUlvo(int i) const;
    // Controller of channel i; null past the channels of the definition or the controllers.
    CUlvo* GetUlvoCanal(int i) const;
    int GetNbControleurs() const { return int(m_controleurs.GetNombre()); }
    // Gives channel i its controller, which the running machine then owns; false (the
    // controller stays the caller's) for a channel the definition does not have.
    bool SetUlvo(int i, CUlvo* ulvo);
    // Number of origins channel i's controller declares; 0 without one.
    int GetNombreOriginesControleur(int i) const;
    // Where channel i's controller stands, for a channel record: its current program number
    // and line, then the block it executes as file and line when the controller gives them
    // (else -1 and 0; see NCFonctionsControleur::source); false, s unchanged, without a
    // controller. Most stores have none: that costs no call.
    bool GetSourceControleur(int i, NCConsult::SourceRecord& s) const
    {
        if (i < 0 || UINT(i) >= m_controleurs.GetNombre() || !m_controleurs.GetElements()[i]) return false;
        return LitSourceControleur(i, s);
    }
    // The current axis position of channel i's controller; null without one.
    NCMachinePosition* GetPositionControleur(int i) const;
    NCStatistiqueCanal* GetStatistique(int i) const;

    // Controller axis (0-based) of register r on channel i, -1 when none.
    int GetRegistreAxe(int i, int r) const;
    // Register of the 1-based controller axis a on channel i, -1 when none.
    int GetRegistreAxeControleur(int i, int a) const
    {
        const NCMachineCanal* c = GetCanal(i);
        return c ? c->GetRegistreAxeControleur(a) : -1;
    }
    int GetNbAxesControleur(int i);
    NCConsult::Triedre GetAxesPrincipaux(int i) const;
    // position = the machine position of channel i's decoding state, then every register
    // with an axis takes its value (values by 0-based controller axis).
    void AppliqueValeursAxes(int i, const double* valeurs, NCMachinePosition& position);
    void ConvertitRegistresEnAxes(int i, const NCTab<float>& table, double* valeurs) const;
    void ConvertitAxesEnRegistres(int i, NCTab<float>& table, const double* valeurs) const;
    void SetRegistrePilote(int i, int a, bool v);
    // With i < 0: whether any channel drives register r.
    bool IsRegistrePilote(int i, int r) const;
    void RAZRegistresPilotes(int i);

    // ---- stores ----
    // Channel i's decoded and executed stores, made new; the decoded one is returned (null for
    // a channel the definition does not have).
    NCConsult::ListeRecords* CreeListesRecords(int i);
    NCConsult::ListeRecords* GetListeRecordsDecodee(int i) const;
    NCConsult::ListeRecords* GetListeRecordsExecutee(int i) const;
    // Empties every store and resets its counters.
    void ReinitialiseListesRecords();

    // ---- executors of a plan run ----
    // The four executors of every channel, made in channel order and bound to their channel;
    // LibereExecutions deletes them and frees the tables.
    void CreeExecutions();
    void LibereExecutions();
    // Executors of channel i; null past the tables.
    NCExecCorrection* GetExecCorrection(int i) const;
    NCExecTime* GetExecTime(int i) const;
    NCExecCourse* GetExecCourse(int i) const;
    NCExecTimeEntreCanaux* GetExecTimeEntreCanaux(int i) const;

    // ---- states ----
    NCEtat& GetEtat() { return m_etat; }
    // Channel i's decoding and auxiliary states (the tables are sized on first use).
    NCEtat* GetEtatCanal(int i);
    NCEtat* GetEtatCanalAuxiliaire(int i);
    NCEtatMachine* GetEtatMachine() { return m_etat.GetEtatMachine(UINT(m_nNumeroMachine)); }
    NCEtatMachine* GetEtatMachineCanal(int i);
    NCEtatCanal* GetEtatCanalCourant(int i);

    // ---- error logs, in the user's work folder ----
    // A log is written whole when it is closed (through a temporary file renamed over it, never
    // through a link); a failed write is reported with its path and reason (SignaleEchecEcriture).
    CString GetNomFichierErreurs(int i) const;
    // Opens log i anew for a run: it starts with the lines the machine's loading (definition
    // and controllers) reported for the channel, so a run never erases them.
    // ReprendFichierErreurs appends to the log as it stands.
    void OuvreFichierErreurs(int i);
    void ReprendFichierErreurs(int i);
    // The text and a line break, when log i is open; while the machine loads, also kept as
    // one of the channel's loading lines.
    void EcritErreur(int i, const char* texte);
    // What the last loading reported on channel i.
    const std::vector<CString>& GetLignesChargement(int i) const;
    // The first lines of log i since it was last opened anew (at most LIGNES_JOURNAL_MAX, so
    // a report never hangs on the log file, which may not be writable), and their number.
    enum { LIGNES_JOURNAL_MAX = 1000 };
    const std::vector<CString>& GetLignesJournal(int i) const;
    int GetNombreLignesJournal(int i) const;
    // An error of channel i's controller: reported through the controller and counted in
    // the channel's statistics.
    void SignaleErreurCanal(int i, const char* texte);
    void FermeFichiersErreurs();
    bool IsFichierErreursOuvert(int i) const;

    // ---- programmed and machine positions of a channel ----
    // Programmed coordinates (working plane, origin, tool) to machine registers and back.
    void ProgrammeVersMachine(const NCMachinePosition& programme, NCMachinePosition& machine, NCEtatCanal& canal);
    void MachineVersProgramme(const NCMachinePosition& machine, NCMachinePosition& programme, NCEtatCanal& canal);
    // Adds the tool (length compensation or RTCP) to a position in machine axes / removes it.
    void AppliqueOutil(const NCMachinePosition& position, NCMachinePosition& resultat, NCEtatCanal& canal);
    void RetireOutil(const NCMachinePosition& position, NCMachinePosition& resultat, NCEtatCanal& canal);
    // Origin and axes of the programmed coordinates / of the principal trihedron at the zero
    // position, in the frame of the channel's table; unchanged when they cannot be had.
    void GetTriedreProgramme(NCEtatMachine& etat, NCEtatCanal& canal, NCVecteur3D& origine, NCVecteur3D& x,
                             NCVecteur3D& y, NCVecteur3D& z);
    void GetTriedreMachine(NCEtatMachine& etat, NCEtatCanal& canal, NCVecteur3D& origine, NCVecteur3D& x,
                           NCVecteur3D& y, NCVecteur3D& z);
    // Rows: the signed directions of the three principal axes at the position.
    void GetRepereAxes(NCRepere3D& repere, NCMachinePosition& position, NCEtatCanal& canal);
    // Unset candidates (-1) take the principal axes that no set candidate is parallel to.
    bool CompleteAxesParalleles(const int axes[3], int candidats[6]);
    // resultat[j] = the candidate parallel to axis j (the last one met); true when all set.
    bool ChercheAxesParalleles(const int axes[3], const int candidats[3], int resultat[3]);
    // Three linear registers whose third direction is +/- the product of the first two.
    bool IsTriedre(const int registres[3]);
    // A trihedron the channel may use: its filled slots name linear registers, no two of them
    // parallel, and a full one is a trihedron as above. A slot may stay empty (register -1,
    // sign 0), as a length-correction trihedron along one axis does; an empty one is refused.
    bool IsTriedreValide(const NCConsult::Triedre& triedre);
    // The second circular trihedron: each circular axis expressed by the principal axis
    // parallel to it, its sign times the sign between the two directions; false when a
    // circular axis has no parallel principal axis.
    bool CalculeTriedreCir2(const NCConsult::Triedre& principal, const NCConsult::Triedre& circulaire,
                            NCConsult::Triedre& resultat);

private:
    // GetSourceControleur past its check of the controller table.
    bool LitSourceControleur(int i, NCConsult::SourceRecord& s) const;
    void OuvreLog(int i, bool ajout);
    void FermeLog(FichierSortie& f);
    void GardeLigne(int i, const char* texte);
    void DetruitControleurs();
    void DetruitListes();
    // The first two of the three steps of the RTCP tool conversions: the configuration of
    // the channel (null, with the error logged, when it cannot serve).
    class NCRtcpConfig* ConfigRtcp(const NCEtatCanal& canal);
    // Direction of the linear axis of register r at the position, zero when none.
    NCVecteur3D DirectionLineaire(NCMachinePosition& position, int r);

    CString m_controleur;
    CString m_cinematique;
    CString m_repertoireMemoire;
    CString m_fichierOutil;
    CString m_fichierVariable;
    NCMachineEnviron* m_pEnvironnement = nullptr;
    bool m_bControleursDemarres = false;
    bool m_bMachineChargee = false;
    bool m_bCorrespondancesCoherentes = false;
    NCMessageErreur m_erreur;
    bool m_bDetache = false;
    NCMachine* m_pMachine;
    NCTab<CUlvo*> m_controleurs{0, 0};
    NCTab<NCMachineCanal*> m_canaux{0, 0};
    NCTab<NCDecodageInfo*> m_decodages{0, 0};
    NCTab<NCConsult::ListeRecords*> m_listesDecodees{0, 0};
    NCTab<NCConsult::ListeRecords*> m_listesExecutees{0, 0};
    NCTab<NCExecCorrection*> m_corrections{0, 0};
    NCTab<NCExecTime*> m_temps{0, 0};
    NCTab<NCExecCourse*> m_courses{0, 0};
    NCTab<NCExecTimeEntreCanaux*> m_tempsEntreCanaux{0, 0};
    int m_nNumeroMachine = 0;
    NCEtat m_etat;
    NCTab<NCEtat*> m_etatsCanal{0, 0};
    NCTab<NCEtat*> m_etatsCanalAuxiliaires{0, 0};
    NCTab<FichierSortie*> m_fichiersErreurs{0, 0};
    std::vector<std::vector<CString>> m_lignesChargement;
    struct Journal {
        std::vector<CString> lignes;
        int nombre = 0;
        bool ouvert = false;
    };
    std::vector<Journal> m_journaux;
    bool m_bChargement = false;
    NCTab<NCStatistiqueCanal*> m_statistiques{0, 0};
};
