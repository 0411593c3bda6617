#pragma once
// The simulator's application object: the message catalogues and the users directory made
// ready before any window, the document templates, the main frame, the choice of the user
// (the login checks every password), the plan-file commands, and the DDE commands other
// programs send, recorded one at a time and carried out at the next idle moment.
#include "platform/ui/CWinApp.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/app/NCListeParamApp.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/controls/ServicesConnexion.h"
#include "ui/films/ServicesFilms.h"

class CDocTemplate;
class CDocument;
class CImageView;
class CImageView6;
class CMainFrame;
class NCImageParam;
class NCPlayImage;
class NCVueFilm;

class COrvanix8App : public CWinApp,
                     public NCApplicationDocument,
                     public NCServicesFilms,
                     public NCServicesFichiers,
                     public NCServicesConnexion {
    DECLARE_DYNAMIC(COrvanix8App)
public:
    // The kinds of the pending DDE command.
    enum { DDE_AUCUNE = 0, DDE_OPEN = 1, DDE_SAVE = 2, DDE_SAVEAS = 3, DDE_USER = 4 };

    // Loads the catalogues and the users directory; a missing messages file ends the program.
    COrvanix8App();
    ~COrvanix8App() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Between commands, and at a run's end: the writes that failed since last said, in one box.
    BOOL OnIdle(LONG lCount) override;
    // The outputs that could not be written since last said (by a run's threads or a command),
    // one line each in one box; nothing when there are none.
    void DitEchecsEcriture();
    // Records OPEN <plan>, SAVE, SAVEAS <plan> and USER <name>, as written (letter case and
    // blanks count); anything else is shown and refused.
    BOOL OnDDECommand(LPTSTR lpszCommand) override;
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName) override;

    // Creates and registers the six templates of the plan document; the plan-view one is the
    // main template.
    virtual void EnregistreModeles();
    void ChargeUtilisateurs();

    // Opens a plan (the file dialog when no path), closing the open one; null when nothing
    // opened (a simulation runs, the dialog was cancelled, the file did not open).
    CDocument* OuvreGamme(const char* chemin, bool espaceTravail) override;
    // Creates a new plan after asking about the open one; false when cancelled.
    bool NouvelleGamme() override;
    // The plan of the command line or a DDE command as a full path inside the current user's
    // folders: a relative name in his plans folder, an absolute one as it is, links followed;
    // a name with a ".." part or lying elsewhere is refused (false).
    bool ResoudCheminGamme(const char* nom, CString& chemin) const;
    // Says that the plan named was refused, lying outside the user's folders (File > Import
    // takes a plan in from elsewhere).
    void RefuseHorsRepertoires(const char* nom) const;
    // Whether a save under that plan path writes only inside the current user's folders, once
    // every link on the way is followed (the plan, its layouts and its display file).
    bool IsEcritureUtilisateur(const CString& chemin) const;

    // Runs the login, the given user preselected; true when a user logged in.
    virtual bool Connecte(const char* preselection);

    // The main template (plan view) and its first document, the first plan document.
    CDocTemplate* GetModeleGamme() const override { return m_pModeleVue; }
    CDocTemplate* GetModeleScene() const { return m_pModeleScene; }
    CDocTemplate* GetModeleProgramme() const { return m_pModeleTape; }
    CDocTemplate* GetModeleMultiProgramme() const { return m_pModeleMultiTape; }
    CDocTemplate* GetModeleImage() const { return m_pModeleImage; }
    CDocument* GetPremiereGamme() const;
    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    // The main frame goes (its window destroyed, the object deleted): the application keeps
    // no pointer to it.
    void OublieCadre(const CMainFrame* cadre);
    NCCadreFichiers* GetCadreFichiers() const override;
    CWnd* GetFenetreCadre() const override;
    NCCadreDocument* GetCadreConnexion() const override;
    void SetCleEspaces(const CString& cle) override;
    NCPreferenceLibOVN& GetPreferences() { return m_preferences; }
    const NCListeParamApp& GetParametres() const { return m_parametres; }
    // The splash picture at start-up (the program asks for it; never for a batch run).
    void SetEcranAccueil(bool oui) { m_bEcranAccueil = oui; }

    int GetTypeCommandeDDE() const { return m_nCommandeDDE; }
    const CString& GetTexteCommandeDDE() const { return m_texteDDE; }

    // The simulation thread's loop runs.
    bool IsSimulationEnCours() const;

    // ---- the film playback thread ----
    NCPlayImage* GetPlayImage() const override { return m_pPlayImage; }
    void SetPlayImage(NCPlayImage* thread) override { m_pPlayImage = thread; }
    // Plays a film view with those settings (the preferences' simulation element's without);
    // the thread, or null when it could not be made.
    NCPlayImage* LancePlayImage(CImageView* vue, NCImageParam* images) override;
    NCPlayImage* LancePlayImage(CImageView6* vue, NCImageParam* images) override;
    // Stops the film thread, waits for it and forgets it.
    void ArretePlayImage();
    bool IsFilmEnCours() const override;
    // The main frame forgets its film views (a film view goes).
    void OublieVuesImage() override;
    void AfficheRecordFilms(UINT record) override;
    CDocTemplate* GetModeleImage6() const { return m_pModeleImage6; }

    // The plan's workspace files: the first is the plan's path with ".wsp" in place of
    // ".ovn" (any case), the second that path followed by "2". True when the plan's name ends
    // in ".ovn" and its first file exists.
    static bool GetCheminEspaceTravail(const char* gamme, CString& espace);
    // Accepts the first workspace file when both pass the stale-layout test against the
    // program file; deletes each that does not.
    bool VerifieEspacesTravail(const char* espace);
    // Saves the plan's two layouts (the closing frame, the document's save).
    void SauveEspaceTravail(const CString& chemin) override;
    bool IsEspaceTravailActif(const CString& chemin) override;
    bool RestaureEspacesTravail(const CString& chemin) override;

protected:
    void OnAppAbout();
    void OnFileNouveau();
    void OnFileOuvrir();
    DECLARE_MESSAGE_MAP()

    // The templates, in registration order (null where the class is not in the program).
    CDocTemplate* m_pModeleVue = nullptr;
    CDocTemplate* m_pModeleScene = nullptr;
    CDocTemplate* m_pModeleTape = nullptr;
    CDocTemplate* m_pModeleMultiTape = nullptr;
    CDocTemplate* m_pModeleImage = nullptr;
    CDocTemplate* m_pModeleImage6 = nullptr;

private:
    void ExecuteCommandeDDE();
    // Another simulator already serves the user's desktop: the plan of the command line is
    // handed to it as a DDE "OPEN" (without one the user is told), and this start ends.
    bool TransmetAuSimulateurOuvert();
    // The user's layout state (the recent layouts) from the registry into the frame's manager.
    void ChargeEtatEspace();
    NCPlayImage* LancePlayImage(NCVueFilm* vue, NCImageParam* images);
    // Closes the first plan without a question.
    void FermeGamme();
    // The save question of a modified first plan (Yes, No, Cancel), saved on Yes; false on
    // Cancel or a save that failed: the plan stays open with its changes.
    bool DemandeEnregistrementGamme();
    // Closes the first plan, a modified one after the save question; false when the question
    // was cancelled or the save failed (it stays open, modified).
    bool FermeGammeApresQuestion();
    // Whether a user of that name is in the users directory; a name that is none is said.
    bool IsUtilisateurConnu(const char* nom) const;
    // The start of a batch run: the default user when he has no password, else one login.
    bool ChoisitUtilisateurBatch();

    CMainFrame* m_pMainFrame = nullptr;
    int (*m_pCrochetBoites)(const char*, const char*, UINT) = nullptr;
    bool (*m_pCrochetBatch)() = nullptr;
    void (*m_pCrochetEtat)(const char*) = nullptr;
    void (*m_pCrochetEcriture)(const char*, const char*) = nullptr;
    NCPreferenceLibOVN m_preferences;
    // The preferences current before the application's own, current again when it goes.
    NCPreferenceLib* m_pPreferencesAvant = nullptr;
    NCListeParamApp m_parametres;
    bool m_bEcranAccueil = false;
    NCPlayImage* m_pPlayImage = nullptr;
    int m_nCommandeDDE = DDE_AUCUNE;
    CString m_texteDDE;
};

// The application object, or null when the program has none.
COrvanix8App* GetApplication();
