#pragma once
// The process plan: the ordered list of everything a simulation job consists of (machines,
// tool libraries, stock, fixtures, parts, programs, initialisations, function elements and
// markers), itself a chapter file ".ovn". The plan owns its elements, numbers them by
// machine and channel, and answers which element of a kind comes where.
#include "core/containers/NCListeD.h"
#include "core/containers/NCTab.h"
#include "core/files/NCFileListe.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/execution/PositionsRecords.h"
#include "core/containers/NCListeS.h"
#include "plan/process/NCGammeTolerance.h"
#include "scene/gl/NCGLVue.h"
#include "scene/objects/NCObjetGraphique.h"

class CWinThread;
class NCAffichageParam;
class NCAlerteParam;
class NCArretParam;
class NCComparParam;
class NCEtatObjet;
class NCGammeLight;
class NCGammeMachine;
class NCLight;
class NCGammeOutilLib;
class NCGammeSimulation;
class NCObjetRevol;
class NCImageParam;
class NCReserveParam;
struct NCOutilIndice;
template <class T>
class NCListeTabFixe;
class NCOutilLib;
class NCMachineMove;
class NCEtat;
class NCRepere3D;
class NCStatistiqueCanal;
namespace NCConsult {
class ListeRecords;
}

class NCGamme : public NCFileListe, public NCObjetGraphique {
public:
    using NCFileListe::Echange;

    enum { NOMBRE_ETATS = 3 };

    // Chapter file "gamme", version "1.2"; empty, tolerances at the user's defaults.
    NCGamme();
    NCGamme(const NCGamme&) = delete;
    NCGamme& operator=(const NCGamme&) = delete;
    ~NCGamme() override;

    // Deletes every main-list element (except main programs, type 27, which the plan never
    // deletes), empties the main list and resets the states.
    void Vide();
    // The bodies of revolution of the plan's state (owned), and their deletion. The rest of
    // the bodies' life (RevolutionsGamme.cpp): the fixtures, machine elements and head tools
    // that turn with a motor-driven machine element each get an envelope (NCObjetRevol),
    // built from the simulation state where the plan's first program starts, handed to its
    // attribute and brought up to date during a run. All of it does nothing while the user
    // preference that computes revolution bodies is off.
    NCListeD<NCObjetRevol*>& GetRevolutions() { return m_revolutions; }
    void DetruitRevolutions();
    // The bodies made again: the old ones deleted, then one body for every fixture, machine
    // element and head carried by a rotating machine element of the simulation state, placed
    // where the first ISO program, APT program or initialisation starts. Nothing is made
    // without a record store, a simulation state or such an element. The number made.
    int ConstruitRevolutions();
    // Under the state's lock, every active body follows the state.
    void MetAJourRevolutions(NCEtat& etat);
    // Under the state's lock, every head's body takes the head's tool, then every body is
    // active as its attribute in the state is.
    void ActiveRevolutions(NCEtat& etat);
    // The machine elements write their files, then every body its cache file; false when any
    // failed.
    bool SauveRevolutions();
    // Vide, then the same for the second list.
    void DetruitListes();

    // ---- elements ----
    // The factory: a new element of the type, attached to the plan but in no list; none for
    // a type without a class.
    NCGammeElement* CreerElement(int type);
    // Appends to the main list (or the second list) and attaches.
    void AjouteElement(NCGammeElement* element, bool seconde = false);
    // Removes every element of the type from both lists without deleting them.
    void RetireTypeElements(int type);

    NCListeD<NCGammeElement*>& GetListe() { return m_liste; }
    NCListeD<NCGammeElement*>& GetSecondeListe() { return m_seconde; }
    UINT GetNombre() const { return m_liste.GetNombre(); }
    // The main-list element at a position; none out of range.
    NCGammeElement* GetElementPosition(int position) const;

    // Over both lists: the n-th element of the type (from 0; -1 the last), their count, the
    // first (walking the second list only when asked).
    NCGammeElement* GetElement(int n, int type) const;
    NCGammeElement* GetPremierElement(int type) const { return GetElement(0, type); }
    NCGammeElement* GetDernierElement(int type) const { return GetElement(-1, type); }
    int GetNbElements(int type) const;
    NCGammeElement* ChercheElement(int type, bool seconde) const;

    // Over the main list.
    // Position of the element; 0 when absent.
    int GetNumeroElement(const NCGammeElement* element) const;
    // Number of elements of its type before it.
    int GetRangDansType(const NCGammeElement* element) const;
    // The same from 1; -1 when the element is none or absent.
    int GetRangDansTypeDepuisUn(const NCGammeElement* element) const;
    // Position of the n-th element of the type; false (position 0) when absent.
    bool GetElementNumero(int n, int type, int& position) const;
    // The n-th stock, fixture or part counted together: its type and its rank among its type.
    bool GetTypeObjet(int n, int& rang, int& type) const;
    // Position of the n-th stock, fixture or part counted together.
    bool GetPositionObjet(int n, int& position) const;
    int GetNbProgrammesIso() const;
    int GetNbProgrammesIsoAvant(int position) const;
    NCGammeMachine* GetPremiereMachine() const { return GetMachine(0); }
    NCGammeMachine* GetMachine(int n) const;
    // First machine element of both lists.
    NCGammeMachine* GetPremierElementMachine() const;
    bool ContientSousGamme() const;
    // True for a non-empty name equal (bytes) to the name of a sub-plan element.
    bool ContientSousGammeNommee(const CString& nom) const;
    int GetNbProgrammes(int machine, int canal) const;
    // The n-th (from 1) ISO program of that machine and channel.
    NCGammeElement* GetProgramme(int n, int machine, int canal) const;
    int CompteElements(int type, int machine, int canal) const;

    // Machines (both lists unless said).
    int GetNbMachines() const;
    // True when the main list has machine elements and every one's machine is valid.
    bool IsMachinesValides() const;
    // Channels of the n-th machine; -1 without that machine.
    int GetNbCanaux(int n) const;
    bool IsMultiCanal() const;

    // Tool libraries.
    NCOutilLib* GetOutilLibPremiere() const;
    // The library of the last tool-library element at or before the position.
    NCOutilLib* GetOutilLibAvant(int position) const;
    NCGammeOutilLib* ChercheElementOutilLib(const NCOutilLib* lib) const;

    // Identity, then the placement frame of the first position change that refers to the
    // position; true when there is one.
    bool GetRepereChgPosition(int position, NCRepere3D& repere) const;

    // Stores into every main-list element its machine number, channel number and nesting
    // level from the machine and channel blocks, machines and activations met before it.
    void NumeroteElements();

    // ---- editing ----
    // Whether an element of the type may be deleted or moved now: parts and fixtures always,
    // lights never, anything else not while a simulation thread exists. A refusal shows its
    // message box and answers false.
    bool PeutSupprimer(int type) const;
    bool PeutDeplacer(int type) const;
    // A new element of the type named nom inserted before position (at the end when it is
    // not below the count), with what goes with it: a machine before an APT program when the
    // plan has none, a tool-library element after a machine naming a library, the machine
    // block's placement for a stock, fixture or part, the preferences' settings for a
    // simulation. The plan is updated and renumbered. The last element inserted; none for a
    // type without a class.
    NCGammeElement* InsereElement(const CString& nom, int type, int position);
    NCGammeElement* AjouteElementFin(const CString& nom, int type);
    // The same after position; the plan is updated but not renumbered.
    NCGammeElement* InsereElementApres(const CString& nom, int type, int position);
    // Deletes the element at position (machines first unbound from their initialisations).
    void SupprimeElement(int position);
    // PeutSupprimer first; false when refused or out of range.
    bool SupprimeElementVerifie(int position);
    // Takes n elements from position out of the list without deleting them: the caller owns
    // them afterwards.
    void RetireElements(int position, int n);
    // Moves the element at de before the element now at vers (to the end past the count);
    // false when refused.
    bool DeplaceElement(int de, int vers);
    // Moves n elements from de before the element at vers counted before the move (to the
    // end for -1). No check. True.
    bool DeplaceBloc(int de, int vers, int n);
    // Inserts a copy of the element at position before vers (at the end past the count);
    // false when refused.
    bool InsereCopie(int position, int vers);
    // Tells the elements of an insertion at vers of the element at position; false when
    // refused.
    bool AnnonceInsertion(int position, int vers);
    // An empty plan holding one loaded light element without name.
    void NouvelleGamme();
    NCGammeElement* NouveauProgrammeIso();
    NCGammeElement* NouveauProgrammeApt();
    NCGammeElement* NouvelleOutilLib();
    NCGammeElement* NouvelleMachine();
    NCGammeElement* NouveauBrut();
    NCGammeElement* NouvelleBride();
    NCGammeElement* NouvellePiece();
    NCGammeElement* NouveauSol();
    // A new element whose file nom loads; none (the element removed again) when it does not.
    NCGammeElement* AjouteOutilLib(const CString& nom);
    NCGammeElement* AjouteBrut(const CString& nom);
    NCGammeElement* AjouteBride(const CString& nom);
    // Deletes the last element of the main list.
    void RetireDernier();

    // ---- loading and execution ----
    // Resets the first state, clears the loaded flag of every initialisation and numbers the
    // running machines 0, 1, 2 ... in plan order.
    virtual void PrepareExecution();
    // What the plan does once its load is done: ReconstruitObjetsTournage.
    virtual bool ReconstruitRevolutions();
    // MiseAJour, then every element loads; used elements left not loaded are reported. True.
    virtual bool ChargeTout();
    // Every element not loaded loads; used elements left not loaded are reported. True.
    virtual bool ChargeManquants();
    virtual bool MiseAJour();
    // The plan's turning objects made again: the revolution bodies (as the preference asks),
    // then, when a stock of the plan has an active turning state, every body of revolution
    // read from a profile turned again from its outline: those of the fixtures' sets at the
    // set's revolution tolerance, a part's at its model's. True.
    virtual bool ReconstruitObjetsTournage();
    // Runs every machine and channel of the plan into motion records (the plan becomes the
    // current one for the run): mode 0 closes the controllers' debugger, 1 opens it, 2
    // keeps each channel's own flag. The plan's store is then the records of the run.
    void Execute(int mode);

    // ---- plan file ----
    // Clears the plan, then reads the file: 0 loaded; 5 empty name, unreadable or not a
    // plan; 2 format version, or an older plan that cannot be read; 4 no "Version" chapter,
    // or chapters that were not read.
    int Charge(const CString& nom) override;
    // 0 written (the plan is then not modified); 1 the file cannot be written.
    int SauveSous(const CString& nom) override;
    int EchangeFichier() override;
    int EchangeChapitre(NCFileChapitre* chapitre) override;
    int EchangeAncienneVersion(const CString& versionLue) override;
    // False for a plan holding exactly one element, else the file's modified flag.
    bool IsModifie() const override;
    // One chapter of an older plan; always handled.
    virtual int LireChapitre2000(NCFileChapitre* chapitre);

    // The display type of a view (999999: every view) given to every object of the first
    // state; the plan keeps none of its own.
    void SetTypeAff(int vue, int type) override;

    bool IsBatch() const { return m_bBatch; }
    void SetBatch(bool batch) { m_bBatch = batch; }
    NCGammeTolerance& GetTolerance() { return m_tolerance; }
    const NCGammeTolerance& GetTolerance() const { return m_tolerance; }

    // ---- states and stores ----
    // State slot i (0 the simulation state); none in a plain plan.
    NCEtat* GetEtat(int i) const { return i >= 0 && i < NOMBRE_ETATS ? m_etats[i] : nullptr; }
    // Gives the plan state slot i, which it then owns.
    void SetEtat(int i, NCEtat* etat);
    // The plan's own store (machine 0, channel 0, direct recording), made anew; also the
    // current store.
    NCConsult::ListeRecords* CreeListeRecords();
    NCConsult::ListeRecords* GetListeRecords() const { return m_pListeRecords; }
    // Empties and deletes the plan's own store (the current store is left to the caller).
    void LibereListeRecords();
    // The distinct tools of the current store's tool changes, in order of first use.
    void ListerOutils(NCListeTabFixe<NCOutilIndice>& liste) const;
    // The current store's tool changes, tags and compensations, gathered once when a run has
    // built it, for the passes that follow the run; emptied once they are done.
    PositionsRecords& GetPositionsRecords() { return m_positionsRecords; }
    // The store the views and cursors use.
    NCConsult::ListeRecords* GetListeRecordsCourante() const { return m_pListeRecordsCourante; }
    void SetListeRecordsCourante(NCConsult::ListeRecords* liste) { m_pListeRecordsCourante = liste; }
    // Number of records of a store (the fourth counter) and their total size.
    static void CalculeStatistiques(NCConsult::ListeRecords& liste, NCStatistiqueCanal& statistique);
    // The axis vectors of the axis-frame commands in program comments: shared by every
    // channel of a run, kept from one comment to the next, (0, 0, 0) at the start of a run.
    NCVecteur3D* GetAxesCommentaires() { return m_axesCommentaires; }

    // Brings the state to the plan's initial situation: emptied, machine states set up from
    // the running machines when the plan has any, flat tables rebuilt.
    void MetAJourEtat(NCEtat& etat);
    // Fills a state with the plan's used and loaded stocks, fixtures and parts, each on the
    // table and machine of its placement (machine 0 when the plan has no such machine); the
    // flat tables are rebuilt when asked.
    void RemplitEtat(NCEtat* etat, bool finalise);
    // MetAJourEtat on the plan's simulation state.
    void MetAJourEtatGamme();
    // Every attribute of the simulation state draws itself in the scene.
    void DessineEtat(NCGL* scene);
    // The plan element the attribute of that number in the simulation state stands for: the
    // tool-library element of a head's tool library, the element linked to any other
    // attribute; none without a state, such an attribute or such an element.
    NCGammeElement* ElementDeAttribut(int numero) const;
    // The attributes of the simulation state follow their objects' display properties again.
    void MetAJourProprietesEtat();
    // The placed objects of the plan's simulation state, made on first use; none without it.
    NCEtatObjet* GetEtatObjet();

    // ---- simulation settings ----
    // The first simulation element of the main list, else the preferences' one; never null.
    NCGammeSimulation* GetGammeSimulation() const;
    // Replaces the plan's simulation elements by this one.
    void SetGammeSimulation(NCGammeSimulation* simulation);
    NCAffichageParam* GetAffichageParam() const;
    bool IsCollision() const;
    NCReserveParam* GetReserveParam() const;
    NCAlerteParam* GetAlerteParam() const;
    NCArretParam* GetArretParam() const;
    NCImageParam* GetImageParam() const;
    NCComparParam* GetComparParam() const;

    // ---- display settings (the plan's ".scn" file) ----
    // The saved views (at most 16); emptied with the plan.
    NCGLListeVues& GetListeVues() { return m_vues; }
    // The lights the plan's scenes use: those of its last light element joined or loaded.
    NCListeS<NCLight*>& GetListeLumieres() { return m_lumieres; }
    // The plan's first light element; null without one.
    NCGammeLight* GetLumiere() const;
    // Appends a copy of the view; false, nothing added, when the plan already holds 16.
    bool AjouteVue(const NCGLVue& vue) { return m_vues.Ajoute(vue); }
    // The cut-plane display switch: whether stocks are drawn cut by their cut planes.
    bool IsPlansCoupeOpenGL() const { return m_bPlansCoupeOpenGL; }
    void SetPlansCoupeOpenGL(bool actif) { m_bPlansCoupeOpenGL = actif; }
    // The display file beside the plan file: 0 read or written, else the file's status.
    int LitAffichage();
    int EcritAffichage();

    // ---- simulation thread ----
    // The plan's simulation thread, which the plan owns; none while no simulation runs.
    CWinThread* GetThreadSimulation() const { return m_pThread; }
    void SetThreadSimulation(CWinThread* thread) { m_pThread = thread; }
    NCListeD<CWinThread*>& GetListeThreads() { return m_threads; }
    // Stops the thread when it still runs, waits for it and deletes it (see the launch).
    void DetruitThreadSimulation();

private:
    // The counters of the numbering walk: after an element, what the next one receives.
    struct Numerotation {
        int derniere = -1;
        int machine = -1;
        int canal = 0;
        int niveau = 0;
        void Numerote(NCGammeElement& element);
    };

    // Walks the main list, then the second list when asked, until f returns true; returns
    // the element f stopped at.
    template <class F>
    NCGammeElement* Parcourt(bool seconde, F f) const;
    // Deletes the list's elements except main programs, and empties it.
    static void VideListe(NCListeD<NCGammeElement*>& liste);
    // Reports the element as not loaded.
    void SignaleElementNonCharge(const NCGammeElement& element) const;

    bool m_bBatch = false;
    CWinThread* m_pThread = nullptr;
    NCListeD<CWinThread*> m_threads;
    NCListeD<NCGammeElement*> m_liste;
    NCListeD<NCGammeElement*> m_seconde;
    NCListeD<NCObjetRevol*> m_revolutions;
    NCEtat* m_etats[NOMBRE_ETATS] = {nullptr, nullptr, nullptr};
    NCConsult::ListeRecords* m_pListeRecords = nullptr;
    NCConsult::ListeRecords* m_pListeRecordsCourante = nullptr;
    PositionsRecords m_positionsRecords;
    NCGammeTolerance m_tolerance;
    NCListeS<NCLight*> m_lumieres;
    NCGLListeVues m_vues;
    bool m_bPlansCoupeOpenGL = true;
    NCVecteur3D m_axesCommentaires[3];
    // While a file is read: the numbering after the last element read, so that each new
    // element is numbered without walking the list again.
    Numerotation* m_pNumerotationLecture = nullptr;
};

// Iterates over a plan's main list, then its second list when asked. A stack object.
class NCIterateurGamme {
public:
    NCIterateurGamme(const NCGamme& gamme, bool avecSecondeListe);
    NCIterateurGamme(const NCIterateurGamme&) = delete;
    NCIterateurGamme& operator=(const NCIterateurGamme&) = delete;

    void Debut();
    void Suivant();
    bool EstFini() const;
    NCGammeElement* GetElement() const;
    int GetType() const;
    CString GetNom() const;
    // Index in the main list; in the second list, the index there plus the main list's count.
    int GetNumero() const;
    bool EstCharge() const;

private:
    NCListeD<NCGammeElement*>& m_liste;
    NCListeD<NCGammeElement*>& m_seconde;
    bool m_bAvecSeconde;
    bool m_bDansSeconde = false;
    NCNoeudListeD<NCGammeElement*>* m_pNoeud = nullptr;
    int m_nIndice = 0;
};

// The version tests of a plan file: the "version orvanix" text of its "Version" chapter
// names the earlier generation, or this one.
bool EstFichierGamme2000(const CString& nom);
bool EstFichierGammeV8(const CString& nom);

// The current plan (the one the application has open, or a batch run's); null when none.
// Making a plan current also gives the machine states and the tools their access to it.
NCGamme* GetGammeCourante();
void SetGammeCourante(NCGamme* gamme);
// True while the current plan has a simulation thread.
bool IsThreadSimulation();
// The running machines of the current plan's machine elements, in main-list order.
void GetListeMachineMove(NCTab<NCMachineMove*>& machines);
// The running machine of the n-th machine element of the current plan's main list.
NCMachineMove* GetMachineMoveGamme(int n);
