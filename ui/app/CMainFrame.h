#pragma once
// The simulator's main MDI window: the status bar, the toolbars of the button sets, the DDE
// server, the plan's two window layouts, and the close that refuses during a simulation and
// saves the user's preferences and the plan's layouts. The simulation and film threads post
// their messages to it; it serves them on the interface thread and answers their senders.
#include <atomic>
#include <memory>
#include <vector>

#include "platform/ui/CComboBox.h"
#include "platform/ui/CToolBar.h"
#include "engines/simulation/NCCadreSansFenetre.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "ui/app/NCWorkspaceManagerEx.h"
#include "ui/controls/CMDIClientWnd.h"
#include "ui/controls/NCSECCustomStatusBar.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/ressources/IdentifiantsCommandes.h"

class CDockingInformation;
class CDockingWorkspace;
class NCBarresCadre;
class NCBarreVitesse;
class NCDefilClass;
class CImageView;
class CImageView6;
class CDockingMsgWnd;
class COvnDdeSrv;
class CUser;

class CMainFrame : public SECMDIFrameWnd, public NCCadreDocument, public NCCadreSimulation, public NCCadreFichiers {
    DECLARE_DYNCREATE(CMainFrame)
public:
    // The message that serves what the simulation threads posted.
    static constexpr UINT WM_SERT_SIMULATION = WM_APP + 1;

    CMainFrame();
    ~CMainFrame() override;

    NCSECCustomStatusBar* GetBarreEtat() { return &m_barreEtat; }
    CMDIClientWnd& GetFondMDI() { return m_fondMDI; }
    // The toolbar of a button set; null for any other id (the program and image sets too).
    CToolBar* GetBarreOutils(UINT id);
    // A button set's default buttons (0 a separator) and the bitmaps of its two strips.
    struct BoutonsBarre {
        std::vector<UINT> boutons;
        UINT bitmap = 0, bitmapGrand = 0;
        bool visible = true; // shown when the frame is made
    };
    static BoutonsBarre GetBoutonsDefaut(UINT id);
    // The frame's nine toolbars, in order, the program's and the speed toolbar included: the
    // ones the View menu shows and hides and the user customises.
    std::vector<CToolBar*> GetBarresBoutons();
    // The frame's toolbar of that id among them; null for any other.
    CToolBar* GetBarreCadre(UINT id);
    NCBarresCadre& GetBarresPersonnalisees() { return *m_pBarres; }
    COvnDdeSrv* GetServeurDDE() const { return m_pServeurDDE.get(); }
    // The plan's two window layouts: preparation (".wsp") and simulation (".wsp2").
    NCWorkspaceManagerEx& GetGestionnaireEspace() { return m_espace; }
    NCWorkspaceManagerEx& GetGestionnaireSimulation() { return m_espaceSimulation; }
    CDockingInformation* GetDockingInformation() const { return m_pInformation.get(); }
    CDockingWorkspace* GetDockingWorkspace() const { return m_pWorkspace.get(); }
    // The user tree: filled again (then the users the preference shows), or refreshed; the
    // function palette rebuilt, or refreshed.
    void RafraichitArbreUtilisateur(bool remplit) override;
    // The stock, fixture and part dialogs for a user on a file (relative to the user's folder of
    // the kind, or absolute; empty: the first of the list). The stock and part dialogs are
    // refused while a simulation runs or a kit cut engine holds the run.
    INT_PTR OuvreBrut(CUser* utilisateur, const CString& chemin) override;
    INT_PTR OuvreBride(CUser* utilisateur, const CString& chemin) override;
    INT_PTR OuvrePiece(CUser* utilisateur, const CString& chemin) override;
    void RafraichitArbreFonctions(bool remplit) override;
    // Shows the workspace pane when hidden, hides it when shown.
    void BasculeWorkspace();
    NCBarreVitesse* GetBarreVitesse() const { return m_pVitesse.get(); }
    // The speed toolbar from the current plan and the active scene view.
    void MetAJourBarreVitesse();
    void MetAJourAffichageSimulation() override { MetAJourBarreVitesse(); }
    void MetAJourCurseurSimulation(bool force) override;
    // Idle time: the speed toolbar again when the plan or the active scene view changed.
    void SuitBarreVitesse();
    // The channel chooser: "Channel n" for n from 0 to nombre - 1, the current one selected
    // when in range, enabled as asked; the selected index or -1.
    void RemplitComboCanaux(bool actif, int nombre, int courant);
    int GetComboCanal() const;
    void SetComboCanal(int index);
    CComboBox& GetComboCanaux() { return m_comboCanaux; }
    // The chooser as the plan tree drives it: the channels of the plan's first machine (none
    // below two).
    void AfficheCanaux(int nombre, int courant) override;
    int GetCanalChoisi() const override { return GetComboCanal(); }
    void SetCanalChoisi(int canal) override { SetComboCanal(canal); }
    void ActiveComboComparaison(bool actif);
    CComboBox& GetComboComparaison() { return m_comboComparaison; }
    // Help (the context command only): the help file of the user's language, opened by the
    // desktop's viewer; the path tried, or empty for any other command.
    CString WinHelp(DWORD_PTR dwData, UINT nCmd);
    static constexpr UINT HELP_CONTEXTE = 0x0001;
    // The layout of the second manager: the plan's preparation layout copied beside it (the
    // batch run); false when no plan is current or the copy failed.
    bool DupliqueEspaceTravailGamme();
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The docking pane activated last: it is offered the commands nobody handled.
    CDockingMsgWnd* GetPanneauActif() const { return m_pPanneauActif; }
    void SetPanneauActif(CDockingMsgWnd* panneau) { m_pPanneauActif = panneau; }
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    // Shows the information pane when hidden, hides it when shown.
    void BasculeInformations(bool immediat);

    // The information pane as the document sees it.
    void AfficheAlertes(const CString& chemin) override;
    void ChargeStatut(const CString& chemin) override;
    bool IsInformationAffichee() const override;
    void ChargeInformation(const CString& chemin) override;
    bool IsStatutAffiche() const override;
    void AfficheErreurs() override;
    void AfficheMesure(const CString& texte) override;
    void EffaceMesures() override;
    void ActiveMesuresInformation() override;
    CString GetTexteMesures() const override;
    void EffaceInformation() override;
    void AfficheVariables(NCEtat* etat) override;
    // A film window is open.
    bool IsVueFilm() const override;
    CWnd* GetPanneauEspaceTravail() const override;
    // The film views the film command opened (a film, a picture film), or null.
    CImageView* GetVueImage() const { return m_pVueImage; }
    CImageView6* GetVueImage6() const { return m_pVueImage6; }
    // The film window of the film command, on the first plan's film; null when one is open
    // already or there is no film to show (said in a box when signaleAbsent).
    CFrameWnd* OuvreFenetreFilm(bool signaleAbsent);
    // Opens a film (".pic": a picture film of the Z-buffer engine) in the film view already
    // open, or in a new film window; refused with a box while a simulation thread exists.
    void OuvreFilm(const CString& chemin);
    void OublieVuesFilm()
    {
        m_pVueImage = nullptr;
        m_pVueImage6 = nullptr;
    }

    // The menus in the user's language (MenusCadre.cpp): the menu bar relabelled, then every
    // popup rebuilt from the catalogue (the number of menu-bar entries visited).
    void MetAJourMenus() override;
    void RenommeBarreMenus();
    int ReconstruitMenus();
    // The status-bar prompt and the tooltip of a command from the catalogue; empty for a
    // command that has none.
    static CString GetTexteInvite(UINT id);
    static CString GetTexteBulle(UINT id);

    // The toolbars take the normal or the large bitmaps as the preferences say.
    void AppliqueGrandesIcones() override;
    void AppliquePolicePanneaux() override;
    bool IsGrandesIcones() const { return m_bGrandesIcones; }
    // Shows the main, loading, windows and simulation toolbars again and forgets the layouts
    // held for the plan before (a plan was created or opened).
    void ReinitialiseAncrages();
    // A simulation starts: the layout on screen is kept and the plan's simulation layout
    // applied; it ends: the simulation layout is kept and the other applied again.
    void AppliqueEspaceSimulation() override;
    void RestaureEspaceNormal() override;

    // The simulation threads' side: queued here, served by the frame's window.
    void PosteMessage(UINT message, WPARAM w, LPARAM l) override;
    bool IsVisible() const override;
    void ListeVuesProgramme(std::vector<NCVueProgramme*>& vues) override;

    // The machine dialog, modal, for that user (null: the current one) on that installation
    // (relative to the user's machines folder, or absolute; empty: none chosen). The result.
    int OuvreMachine(CUser* utilisateur, const CString& chemin) override;

    // Closes the frame as its base does: no question, no preferences saved (a batch run).
    void FermeSansQuestion() { SECMDIFrameWnd::OnClose(); }

    // The tool-library dialog, modal, for that user on that library (a name relative to the
    // user's tool-library folder, or absolute; empty for none). Its result.
    INT_PTR OuvreLibrairieOutils(CUser* utilisateur, const CString& chemin) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnClose();
    LRESULT OnSertSimulation(WPARAM, LPARAM);
    // What the frame itself does for a served message of the threads: the kit display modes
    // of the multi-cut and rapid-cut runs (1034 with 5 or 9); the film thread's plan
    // position (1046), picture view redraw (1038 with 4) and end (1045).
    void SertVues(const NCCadreSansFenetre::Message& m);
    // What the views do for one served message, before its reply releases the thread: the
    // scenes redrawn (1024), the program views at the run's position (1025), the plan's
    // state taken from the engine's display state (1043) and the status tab at the run's
    // position (1044, at most four times a second), the status bar's progress (1029 to 1032,
    // 1037), then SertVues.
    void SertMessage(const NCCadreSansFenetre::Message& m);
    // The film of a run in the film's scene view (1038): started (1), a frame tagged with its
    // record (2), ended (3). A film that cannot start is told, and the run goes on without.
    void SertFilm(UINT variante, UINT record);

public:
    // Batch > Run > Run now: the user's batch run in the active plan document (a new one when
    // none is open); refused, with a box, while a run is under way or paused.
    bool LanceBatchMaintenant();
    // The film name the recorder writes: kept when its extension is "avi", else its part
    // before the first dot with ".avi".
    static CString NomFilmAvi(const CString& nom);

protected:
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnImprimeOnglet(UINT nID);
    void OnFilm();
    void OnExportXml();
    // ID_EXPORTE_IMAGE_SCENE: the picture of the plan's scene window written as a JPEG file the user names.
    void OnExporteScene();
    void OnUpdateGammeNonVide(CCmdUI* pCmdUI);
    // ID_CHARGE_VIDEO: the film views closed, then a film or picture film the user chooses opened.
    void OnChargeVideo();
    // ID_PANNEAU_ACTIF: a box naming the docking pane activated last.
    void OnPanneauActif();
    // The users dialogs (defined with them, in ui/users).
    void OnNouvelUtilisateur();
    void OnModifieUtilisateur();
    void OnSupprimeUtilisateur();
    void OnInformationsUtilisateur();
    void OnChangeUtilisateur();
    // The lights panel on the current plan's light element.
    void OnLumieres();
    void OnExporterGamme();
    void OnImporterGamme();
    void OnImporterConfigPC();
    void OnImporterConfigUnix();
    void OnUpdateLumieres(CCmdUI* pCmdUI);
    // The view menu: each toolbar and pane shown when hidden and hidden when shown, its entry
    // checked while it is shown.
    void OnBasculeBarre(UINT commande);
    void OnUpdateBasculeBarre(CCmdUI* pCmdUI);
    void OnBasculeInformations() { BasculeInformations(true); }
    void OnUpdatePanneaux(CCmdUI* pCmdUI);
    void OnPleinEcran();
    void OnUpdatePleinEcran(CCmdUI* pCmdUI);
    // The axis start-position panel of the plan's machine, with the plan's clearances.
    void OnMouvementAxes();
    void OnUpdateMouvementAxes(CCmdUI* pCmdUI);
    // ID_BATCH_EXECUTER: the batch dialog, then its choice: scheduled, run now on the active plan (a new
    // one when none is open), or the scheduled run cancelled.
    void OnBatchExecuter();
    // The rewind when no view of the plan routes it: it stops a batch run under way.
    void OnDebutHorsVue();
    void OnBatchAjouter();
    void OnBatchGeneral();
    void OnBatchGamme();
    void OnMiseEnPosition();
    void OnUpdateMiseEnPosition(CCmdUI* pCmdUI);
    // ID_CHARGE_LIBRAIRIE_OUTILS: the tool-library dialog for the current user, on no library.
    void OnLibrairieOutils();
    void OnChargeBrut();
    void OnChargeBride();
    void OnChargePiece();
    void OnMachine() { OuvreMachine(nullptr, CString()); }
    // ID_PREFERENCES: the preferences sheet of the current user.
    void OnPreferences();
    // ID_RACCOURCIS: the keyboard-shortcut dialog; its table applied and stored after OK.
    void OnRaccourcis();
    // ID_PERSONNALISE_BARRES: the toolbar customisation sheet; the bars' state stored when it
    // closes.
    void OnPersonnaliseBarres();
    void OnUpdateImprimeOnglet(CCmdUI* pCmdUI);
    void OnChoixCanal();
    void OnAide();
    // ID_RAFRAICHIT (and F5): the plan trees, scenes, program views and user tree of the active
    // document drawn again from the plan.
    void OnRafraichit();
    // The toolkit's first notification of a control hosted in a toolbar (257): the
    // comparison kinds filled, the first selected, disabled; the channel chooser disabled.
    void InitialiseControleBarre(UINT id, UINT notification);
    DECLARE_MESSAGE_MAP()

private:
    struct Barre;
    std::unique_ptr<Barre[]> m_barres;
    NCSECCustomStatusBar m_barreEtat;
    CMDIClientWnd m_fondMDI;
    CComboBox m_comboCanaux;
    CComboBox m_comboComparaison;
    std::unique_ptr<COvnDdeSrv> m_pServeurDDE;
    std::unique_ptr<CDockingInformation> m_pInformation;
    std::unique_ptr<CDockingWorkspace> m_pWorkspace;
    CToolBar m_barreVitesse;
    std::unique_ptr<NCBarreVitesse> m_pVitesse;
    const void* m_pGammeVitesse = nullptr;
    const void* m_pSceneVitesse = nullptr;
    CDockingMsgWnd* m_pPanneauActif = nullptr;
    NCCadreSansFenetre m_simulation;
    std::unique_ptr<NCDefilClass> m_pDefil;
    // When the status tab last followed the run (milliseconds of the steady clock).
    int64_t m_nDernierStatut = 0;
    CImageView* m_pVueImage = nullptr;
    CImageView6* m_pVueImage6 = nullptr;
    std::atomic<bool> m_bVisible{false};
    NCWorkspaceManagerEx m_espace;
    NCWorkspaceManagerEx m_espaceSimulation;
    bool m_bGrandesIcones = false;
    std::unique_ptr<NCBarresCadre> m_pBarres;
};

// The main frame the application made, or null before it or after it.
CMainFrame* GetMainFrame();
