#pragma once
// What the process-plan document, its views and frames keep in the application object and
// ask of it: the table of scene numbers in use (a scene view's number is its slot in every
// object's per-view display properties, so the table is also the table of view slots), the
// toolbar id of the frames being built, the progress window of reloads, the open view
// manager, the modeless analysis panels (one at a time); and the hooks the application fills
// (window layouts, the film thread). It gives the application's services of the views, the
// run and the information pane (ServicesApplication.h) over the accessors of
// AccesseursApplication.h; the film thread's state (IsFilmEnCours) is the application's to
// give. The simulator's application object derives from it; without one, the document skips
// what it would ask.
#include <memory>

#include "core/containers/NCListeTabFixe.h"
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"
#include "ui/controls/NCRegistreDialogues.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/controls/ServicesDialogues.h"
#include "ui/controls/ServicesPanneaux.h"
#include "ui/controls/ServicesRessources.h"
#include "ui/document/CCommandesElement.h"

class CDialog;
class CLumieresDlg;
class CPlansCoupeDlg;
class CPositionAxeInitDlg;
class CPositionDlg;
class CSceneDlgParam;
class NCGamme;
class CWnd;
class NCGammeElement;
class CProgressDlg;
class CMesureDlg;
class CComparaisonDialog;
class CScene;
class NCCompressor;
class NCOutilLib;

class NCApplicationDocument : public NCServicesVues,
                              public NCServicesSimulation,
                              public NCServicesInformation,
                              public NCServicesFenetres,
                              public NCServicesElements,
                              public NCServicesDialogues,
                              public NCServicesPanneaux,
                              public NCServicesRessources {
public:
    NCApplicationDocument();
    NCApplicationDocument(const NCApplicationDocument&) = delete;
    NCApplicationDocument& operator=(const NCApplicationDocument&) = delete;
    virtual ~NCApplicationDocument();

    // ---- scene numbers (view slots) ----
    // The lowest free number, now in use.
    int PrendNumeroScene();
    void LibereNumeroScene(int numero);
    bool IsNumeroSceneUtilise(int numero);
    // One flag a slot, true while a view holds it.
    NCListeTabFixe<bool>& GetTableVues() { return m_vues; }
    void VideTableVues() { m_vues.Vide(); }

    // ---- the dialogs the element commands open by name; the application fills it ----
    NCRegistreDialogues& GetRegistreDialogues() override { return m_registreDialogues; }

    // ---- the element commands of the views ----
    NCCommandesElement& GetCommandesElement() override { return m_commandesElement; }

    // ---- the toolbar of the frames being built (129, 130, 131 or 512) ----
    void SetBarreCourante(int id) override { m_nBarreCourante = id; }
    int GetBarreCourante() const override { return m_nBarreCourante; }

    // ---- the progress window of reloads ----
    // Created (modeless) on first use, emptied and shown.
    CProgressDlg* AfficheProgression();
    void MasqueProgression();
    bool IsProgressionAffichee() const override { return m_bProgressionAffichee; }
    CProgressDlg* GetProgression() const { return m_pProgression; }

    // ---- the view manager: a new one sends OK to the one held first ----
    // The dialogs register themselves when created and register null when destroyed.
    void EnregistreGestionnaireVues(CDialog* dialogue);
    CDialog* GetDlgGestionnaireVues() const { return m_pGestionnaireVues; }
    // The plan closes: the held view manager goes.
    void SupprimeGestionnaireVues();

    // ---- the modeless analysis panels: one at a time ----
    // Every panel goes, in this order: the comparison, the cut planes, the axis positions,
    // the positioning, the scene parameters, the measure, the lights. The view manager
    // stays.
    void FermePanneaux() override;
    // Each opener closes every panel first. The comparison of a scene under the window given
    // or the main window.
    CComparaisonDialog* OuvreComparaison(CWnd* parent, CScene* scene);
    CComparaisonDialog* GetDlgComparaison() const { return m_pComparaison.get(); }
    // The display parameters of a plan element on that page (-1: the first), under the frame
    // given or the main window, created and shown; null when it cannot be created.
    CSceneDlgParam* OuvreParametresScene(NCGammeElement* element, int page, CWnd* cadre);
    CSceneDlgParam* GetDlgAffichage() const { return m_pDlgAffichage; }
    // The dialog is going away by itself.
    void OublieDlgAffichage() { m_pDlgAffichage = nullptr; }
    // The axis positions (restricted, kept hidden) of the machine element of that number in
    // the plan, on the plan's state, under the main window; null when the number is no machine
    // element of the plan.
    CPositionAxeInitDlg* OuvrePositionAxes(NCGamme* gamme, int numero);
    CPositionAxeInitDlg* GetDlgPositionAxes() const { return m_pDlgPositionAxes; }
    bool IsPositionAxesAffichee() const override;
    // The measure panel under the main window, its window created; null when it could not be.
    CMesureDlg* OuvreMesure();
    // The measure dialog registers itself (a second one replaces the first).
    void SetDlgMesure(CMesureDlg* dialogue) override { m_pMesure = dialogue; }
    CMesureDlg* GetDlgMesure() const override { return m_pMesure; }
    // The cut-plane panel of the plan's element of that index, under the main window (its
    // window not yet created).
    CPlansCoupeDlg* OuvrePlansCoupe(NCGamme* gamme, int element);
    CPlansCoupeDlg* GetPlansCoupe() const override { return m_pPlansCoupe; }
    // The panel is going away by itself.
    void OubliePlansCoupe() override { m_pPlansCoupe = nullptr; }
    // The lights panel registers itself (null when it goes); one held already is closed
    // with OK first.
    void EnregistreLumieres(CLumieresDlg* dialogue) override;
    CLumieresDlg* GetLumieres() const override { return m_pLumieres; }
    // The positioning panel, registered by its opener after FermePanneaux; it deletes itself
    // with its window and registers null when it goes.
    void SetPanneauPositionnement(CDialog* dialogue) override { m_pPositionnement = dialogue; }
    CDialog* GetPanneauPositionnement() const override { return m_pPositionnement; }
    // The positioning dialog on the plan, the element at that plan position selected (-1:
    // the first placeable element), under the window given or the main window: created,
    // registered and shown; null when it cannot be created.
    CPositionDlg* OuvrePositionnement(NCGamme* gamme, int position, CWnd* parent);

    // ---- the tool-library dialog ----
    // The reference tool library (the user's templates), made on first use; the dialog
    // loads or prepares it and leaves it here when it closes.
    NCOutilLib& GetLibrairieOutilsReference() override;
    void SetDialogueOutilsOuvert(bool ouvert) override { m_bDialogueOutils = ouvert; }
    bool IsDialogueOutilsOuvert() const { return m_bDialogueOutils; }

    // ---- the catalogue of video compressors of films, made on first use ----
    NCCompressor& GetCompresseurs() override;
    // ---- switches of the interface utilities ----
    // The interruption of a long computation, asked by a stop button.
    void SetInterruption(bool demandee) { m_bInterruption = demandee; }
    bool IsInterruption() const { return m_bInterruption; }
    // The magnifier of the scene views.
    void SetLoupe(bool active) { m_bLoupe = active; }
    bool IsLoupe() const { return m_bLoupe; }

    // ---- what the application does for the document ----
    // Saves the window layouts of the plan to its workspace files.
    virtual void SauveEspaceTravail(const CString& chemin) { (void)chemin; }
    // Whether the plan's layouts are restored with it: the preference asks for it and its
    // workspace files are usable (the unusable ones are deleted).
    virtual bool IsEspaceTravailActif(const CString& chemin)
    {
        (void)chemin;
        return false;
    }
    // The plan's stored layouts applied over the windows on screen, its floating program
    // panes made again; false when they cannot be read.
    virtual bool RestaureEspacesTravail(const CString& chemin)
    {
        (void)chemin;
        return false;
    }
    // The film views of the main frame show the frame of a record (while an MDI child is
    // active).
    virtual void AfficheRecordFilms(UINT record) { (void)record; }

    // ---- the services of the views, the run and the information pane (ServicesApplication.h),
    // the accessors of AccesseursApplication.h ----
    CGammeDoc* GetGammeDocActif() override;
    CDocument* GetDocumentGammeActif() override;
    int GetListeVues(std::vector<CView*>& vues, int type) override;
    void GetListeSceneViews(std::vector<CSceneView*>& vues) override;
    int GetNbSceneViews() override;
    void GetListeGLViews(std::vector<CView*>& vues) override;
    CSceneView* GetSceneViewActive() override;
    void RafraichitScenes() override;
    void AjusteVuesScenes() override;
    void MetAJourVuesScenes() override;
    void RafraichitArbresGamme(bool tous) override;
    void RafraichitTout() override;
    void RafraichitArbreUtilisateur(bool remplit) override;
    void RafraichitArbreFonctions(bool remplit) override;
    void RafraichitVuesProgramme() override;
    void SynchroniseVues() override;
    void AfficheFilmsAuRecordCourant() override;
    void ArreteSimulation() override;
    bool IsVueFilmEnregistree() override;
    NCResumeSimulation* GetResumeSimulationGarde() override;
    void MetAJourBarreAffichageSimulation() override;
    NCOngletMesures& GetOngletMesures() override;
    void EcritFichierInfo() override;
    void MetAJourStatutCourant() override;

private:
    NCRegistreDialogues m_registreDialogues;
    CCommandesElement m_commandesElement;
    NCListeTabFixe<bool> m_vues;
    int m_nBarreCourante = 131;
    CProgressDlg* m_pProgression = nullptr;
    bool m_bProgressionAffichee = false;
    CDialog* m_pGestionnaireVues = nullptr;
    CMesureDlg* m_pMesure = nullptr;
    CSceneDlgParam* m_pDlgAffichage = nullptr;
    CPositionAxeInitDlg* m_pDlgPositionAxes = nullptr;
    CDialog* m_pPositionnement = nullptr;
    CPlansCoupeDlg* m_pPlansCoupe = nullptr;
    CLumieresDlg* m_pLumieres = nullptr;
    std::unique_ptr<NCCompressor> m_pCompresseurs;
    std::unique_ptr<NCOutilLib> m_pLibrairieReference;
    bool m_bDialogueOutils = false;
    std::unique_ptr<CComparaisonDialog> m_pComparaison;
    bool m_bInterruption = false;
    bool m_bLoupe = false;
};

// The application object as the document sees it; null when it is no simulator application.
NCApplicationDocument* GetApplicationDocument();
