/*
 * Finds the plan document, its views and the main frame, and brings what they show in line with
 * the plan's current position. SynchroniseVues is the main path: it recomputes the plan's state 0
 * at the current index, rebuilds the toolpath if that state changed in a way that matters, then
 * updates scenes, program lines, variables and reports from it. InstalleFonctionsVues hands
 * several of these functions to other layers as callbacks. Documents, views and frames are looked
 * up anew at each call, and a missing one usually means that nothing is done.
 */
#include "ui/panels/NCDocumentInfo.h"
#include "ui/reports/NCDocumentStatut.h"
#include "ui/programs/NCResumeSimulation.h"
#include "ui/document/AccesseursApplication.h"

#include "engines/kit/MWFuncsLib.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/NCOngletMesures.h"
#include "engines/simulation/PiloteSimulation.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "engines/zbuffer/solid/ZBSolid.h"
#include "machine/records/Indice.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/current/NCConstructeurTrajectoire.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamTrajectoire.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammePlansCoupe.h"
#include "platform/ui/CDocTemplate.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/win32/WinEvent.h"
#include "scene/gl/NCGL.h"
#include "scene/settings/AppelsCoupe.h"
#include "services/paths/CheminsUtilisateur.h"
#include "ui/controls/CProgressDlg.h"
#include "ui/document/CGammeDoc.h"
#include "ui/document/UtilitairesInterface.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/programs/NCVueProgrammeDocument.h"
#include "ui/plan/CGammeView.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/scene/CSceneView.h"

namespace {

// The position moves on to the next view before f runs on the current one. A null document gives
// no call at all.
template <class F>
void PourVues(CDocument* document, F f)
{
    if (!document) return;
    POSITION p = document->GetFirstViewPosition();
    while (p) f(document->GetNextView(p));
}

// The scene views are collected before the first call, so f does not run in the middle of the
// document's own walk through its views.
template <class F>
void PourScenes(F f)
{
    std::vector<CSceneView*> vues;
    GetListeSceneViews(vues);
    for (CSceneView* v : vues) f(*v);
}

// The document of the main frame's active view.
CDocument* GetDocumentVueActive()
{
    // This goes by the active frame, so it can return a document of another kind or null; the
    // caller casts it. GetGammeDocActif, by contrast, ignores the focus.
    CFrameWnd* principal = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    CFrameWnd* actif = principal ? principal->GetActiveFrame() : nullptr;
    CView* vue = actif ? actif->GetActiveView() : nullptr;
    return vue ? vue->GetDocument() : nullptr;
}

} // namespace

// ---- current plan and document ----

CGammeDoc* GetGammeDocActif()
{
    // Takes the first document of the application's first template, whichever window is active.
    // Null means no application, no template, no open document or a document of another class.
    CWinApp* application = AfxGetApp();
    if (!application) return nullptr;
    POSITION p = application->GetFirstDocTemplatePosition();
    CDocTemplate* modele = p ? application->GetNextDocTemplate(p) : nullptr;
    if (!modele) return nullptr;
    POSITION d = modele->GetFirstDocPosition();
    return d ? dynamic_cast<CGammeDoc*>(modele->GetNextDoc(d)) : nullptr;
}

void MetAJourMultiMachine()
{
    CGammeDoc* document = GetGammeDocActif();
    NCGamme* gamme = GetGammeCourante();
    if (!document || !gamme || !AfxGetMainWnd()) return;
    // One machine gives false, two or more give true.
    document->SetMultiMachine(gamme->GetNbElements(NCGammeElement::TYPE_MACHINE) > 1);
}

// ---- views ----

int GetListeVues(std::vector<CView*>& vues, int type)
{
    vues.clear();
    PourVues(GetGammeDocActif(), [&](CView* v) {
        // The type selects one class of view. A type other than these three leaves the list empty
        // and gives 0.
        const bool pris = (type == VUES_GAMME && dynamic_cast<CGammeView*>(v)) ||
                          (type == VUES_SCENE && dynamic_cast<CSceneView*>(v)) ||
                          (type == VUES_PROGRAMME && dynamic_cast<NCVueProgrammeDocument*>(v));
        if (pris) vues.push_back(v);
    });
    return int(vues.size());
}

void GetListeSceneViews(std::vector<CSceneView*>& vues)
{
    vues.clear();
    PourVues(GetGammeDocActif(), [&](CView* v) {
        if (auto* s = dynamic_cast<CSceneView*>(v)) vues.push_back(s);
    });
}

int GetNbSceneViews()
{
    std::vector<CSceneView*> vues;
    GetListeSceneViews(vues);
    return int(vues.size());
}

void GetListeGLViews(std::vector<CView*>& vues) { GetListeVues(vues, VUES_SCENE); }

void GetListeVuesProgramme(std::vector<NCVueProgrammeDocument*>& vues)
{
    vues.clear();
    PourVues(GetGammeDocActif(), [&](CView* v) {
        if (auto* p = dynamic_cast<NCVueProgrammeDocument*>(v)) vues.push_back(p);
    });
}

bool HasVueProgramme()
{
    std::vector<NCVueProgrammeDocument*> vues;
    GetListeVuesProgramme(vues);
    return !vues.empty();
}

// The walk does not stop at a match, so the last view showing this scene would win if there were
// several. Null means that no view shows it.
CSceneView* GetSceneViewObjet(const CGL* scene)
{
    CSceneView* trouve = nullptr;
    PourScenes([&](CSceneView& v) {
        if (&v.GetScene() == scene) trouve = &v;
    });
    return trouve;
}

// Uses the first scene view in display mode 15 or 16. When there is none, or it has no frame, the
// result is false and the three outputs keep their former values.
bool GetCadreVueImage(CRect& cadre, int& largeur, int& hauteur)
{
    CSceneView* image = nullptr;
    PourScenes([&](CSceneView& v) {
        const int mode = v.GetScene().GetModeAffichage();
        if (!image && (mode == 15 || mode == 16)) image = &v;
    });
    CFrameWnd* fenetre = image ? image->GetParentFrame() : nullptr;
    if (!fenetre) return false;
    CRect r;
    fenetre->GetWindowRect(&r);
    // Keeps the frame's size but places it at (10, 10): a 640 by 480 frame gives the rectangle 10,
    // 10, 650, 490. The width and height returned are those of the view's client area, not of this
    // rectangle.
    cadre = CRect(10, 10, 10 + r.Width(), 10 + r.Height());
    CRect client;
    image->GetClientRect(&client);
    largeur = client.Width();
    hauteur = client.Height();
    return true;
}

bool FigeCadre(CFrameWnd* cadre)
{
    if (!cadre || !cadre->m_hWnd) return false;
    // The maximised state and the client size are read before the style change and the restore
    // below, which would alter both.
    const bool maximise = cadre->IsZoomed() != FALSE;
    CRect client;
    cadre->GetClientRect(&client);
    cadre->ModifyStyle(WS_MINIMIZE | WS_MAXIMIZE | WS_MAXIMIZEBOX, 0);
    if (maximise) {
        cadre->ShowWindow(SW_SHOWNORMAL);
        // The frame's borders around the client area it had.
        CRect fenetre, interieur;
        cadre->GetWindowRect(&fenetre);
        cadre->GetClientRect(&interieur);
        // Sizes the restored window so that its client area is what it was when maximised. With a
        // former client width of 800, and a restored window 416 wide around a client of 400, the
        // new width is 800 + 416 - 400 = 816.
        cadre->MoveWindow(0, 0, client.Width() + fenetre.Width() - interieur.Width(),
                          client.Height() + fenetre.Height() - interieur.Height());
    }
    cadre->RedrawWindow();
    cadre->SetFocus();
    return maximise;
}

void LibereCadre(CFrameWnd* cadre)
{
    if (!cadre || !cadre->m_hWnd) return;
    // Gives back the sizing border and the maximise box only; a frame that FigeCadre took out of
    // the maximised state is not maximised again.
    cadre->ModifyStyle(0, WS_THICKFRAME | WS_MAXIMIZEBOX);
    cadre->RedrawWindow();
    cadre->SetFocus();
}

void FigeCadresObjet(const CGL* scene)
{
    PourScenes([&](CSceneView& v) {
        if (&v.GetScene() == scene) FigeCadre(v.GetParentFrame());
    });
}

CSceneView* GetSceneViewActive()
{
    CMDIFrameWnd* principal = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* enfant = principal ? principal->MDIGetActive() : nullptr;
    // Null too when the active child window shows a view of another kind, such as a program.
    return enfant ? dynamic_cast<CSceneView*>(enfant->GetActiveView()) : nullptr;
}

// ---- refreshing views ----

void RafraichitScenes()
{
    PourScenes([](CSceneView& v) { v.GetScene().AjusteEtRedessine(); });
}

void AjusteVuesScenes()
{
    PourScenes([](CSceneView& v) {
        // A view marked as fitted is fitted again; any other one goes back to the isometric view.
        if (v.GetScene().GetVue().m_bAjustee)
            v.GetScene().AjusteVue();
        else
            v.GetScene().VueIsometrique();
    });
}

void MetAJourVuesScenes()
{
    PourScenes([](CSceneView& v) { v.Invalidate(FALSE); });
}

void RafraichitArbresGamme(bool tous)
{
    // With tous, the trees of the document found by GetGammeDocActif are refreshed, provided there
    // is a current plan. Without it, the active view's document is used, and nothing happens if
    // that is not a plan document.
    if (tous) {
        if (!GetGammeCourante()) return;
        if (CGammeDoc* document = GetGammeDocActif()) document->RafraichitAutresArbres(nullptr);
        return;
    }
    if (auto* document = dynamic_cast<CGammeDoc*>(GetDocumentVueActive())) document->RafraichitAutresArbres(nullptr);
}

void RafraichitTout()
{
    if (!GetGammeDocActif()) return;
    RafraichitScenes();
    RafraichitArbresGamme(false);
}

void RafraichitArbreUtilisateur(bool remplit)
{
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->RafraichitArbreUtilisateur(remplit);
}

void RafraichitArbreFonctions(bool remplit)
{
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->RafraichitArbreFonctions(remplit);
}

// ---- the plan's position and the views ----

bool IsTrajectoireDependante()
{
    // True when at least one of the three settings makes the shown toolpath depend on the plan's
    // position. CalculeEtatVues then has to keep the former state to compare with.
    NCGammeSelection* gamme = GetGammeSelection();
    NCParamTrajectoire* t = gamme ? gamme->GetParamTrajectoire() : nullptr;
    return t && (t->m_bEntreG0 || t->m_bOutilCourant || t->m_bPositionCourante);
}

// Tells whether the toolpath must be rebuilt between two states. The setting between G0 moves asks
// for it every time; the other two ask only when a tool or an axis position differs.
bool IsTrajectoireAChanger(NCEtat& courant, NCEtat& precedent)
{
    NCGammeSelection* gamme = GetGammeSelection();
    NCParamTrajectoire* t = gamme ? gamme->GetParamTrajectoire() : nullptr;
    if (!t) return false;
    if (t->m_bEntreG0) return true;
    if (t->m_bOutilCourant) {
        NCTab<NCAttributHead*>& a = courant.GetTetes();
        NCTab<NCAttributHead*>& b = precedent.GetTetes();
        // Besides being a change in itself, a different number of heads must end the comparison
        // here, as the loop below uses one index for both tables.
        if (a.GetNombre() != b.GetNombre()) return true;
        for (UINT i = 0; i < a.GetNombre(); ++i) {
            const NCAttributHead* x = *a.Element(i);
            const NCAttributHead* y = *b.Element(i);
            // A head missing on either side is passed over and does not count as a change.
            if (!x || !y) continue;
            if (x->GetPresenceOutil() != y->GetPresenceOutil()) return true;
            // The presence is equal on both sides at this point, so the references are compared
            // only where both heads hold a tool.
            if (x->GetPresenceOutil() && (x->GetReferenceOutil() != y->GetReferenceOutil() ||
                                          x->GetReferenceOutil2() != y->GetReferenceOutil2()))
                return true;
        }
    }
    if (t->m_bPositionCourante) {
        // The machines' axis positions stand for the channels' positions they drive.
        for (UINT m = 0; m < courant.GetNombreMachines() && m < precedent.GetNombreMachines(); ++m) {
            NCMachinePosition& x = courant.GetEtatMachine(m)->GetPosition();
            NCMachinePosition& y = precedent.GetEtatMachine(m)->GetPosition();
            if (x.GetNombre() != y.GetNombre()) return true;
            for (UINT k = 0; k < x.GetNombre(); ++k)
                if (x.Get(k) != y.Get(k)) return true;
        }
    }
    return false;
}

namespace {

// Steps 3 to 5 and 8 of both synchronisations: the plan's state at its position.
void CalculeEtatVues(NCGammeSelection& gamme, bool film)
{
    // State 0 is recomputed in place, while state 1 serves as the copy of what it was before.
    NCEtat* courant = gamme.GetEtat(0);
    NCEtat* precedent = gamme.GetEtat(1);
    if (!courant) return;
    const bool dependante = IsTrajectoireDependante();
    if (dependante && precedent) {
        // The copy has to be made before CalculeEtat overwrites state 0; afterwards both would be
        // equal and no change would be found. It is skipped when the toolpath does not depend on
        // the position.
        precedent->CopieEtat(*courant);
        precedent->MiseAJourListes();
    }
    gamme.GetIndiceCourant().CalculeEtat(*courant);
    courant->PlaceObjets();
    // The collision markers take the current display setting again after each recomputation, so
    // that a change of the setting shows at the next synchronisation.
    if (NCEtatObjet* objets = courant->GetEtatObjet())
        for (UINT i = 0; i < objets->GetNombre(); ++i)
            if (objets->Element(i)->GetType() == NCAttributObjet::MARQUE_COLLISION)
                objets->Element(i)->SetActif(IsMarqueurCollisionAffiche());
    // The comparison needs both the new state and the saved one, so it comes last. Without a state
    // 1 the toolpath is not rebuilt here.
    if (dependante && precedent && IsTrajectoireAChanger(*courant, *precedent)) ReconstruitTrajectoire(&gamme);
    (void)film;
}

// The line of the program views at the plan's position.
void PositionneProgrammes(NCGammeSelection& gamme, std::vector<NCVueProgrammeDocument*>& vues)
{
    const NCConsult::Indice position = gamme.GetIndiceCourant();
    for (NCVueProgrammeDocument* v : vues) {
        const int machine = v->GetMachineVue();
        // A view with three channels gets three calls, for channels 0, 1 and 2, then one redraw
        // for them all. A single-channel view set to channel 2 gets one call, for channel 2.
        const int canaux = v->IsMultiCanal() ? v->GetNombreCanaux() : 1;
        for (int i = 0; i < canaux; ++i) {
            const int canal = v->IsMultiCanal() ? i : v->GetCanalVue();
            v->AfficheLigne(canal, position.GetProgramme(machine, canal), position.GetLigne(machine, canal));
        }
        if (v->IsMultiCanal()) v->Redessine();
    }
}

bool IsGammePrete(NCGammeSelection* gamme)
{
    // Ready means that the plan's first machine has its motion data; further machines are not
    // looked at. The cast relies on the element type asked for, and a null plan gives false.
    NCGammeMachine* machine =
        gamme ? static_cast<NCGammeMachine*>(gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE)) : nullptr;
    return machine && machine->GetMachineMove();
}

} // namespace

void SynchroniseVues()
{
    NCApplicationDocument* application = GetApplicationDocument();
    // While the progress window is shown, the whole synchronisation is skipped, state included.
    if (application && application->IsProgressionAffichee()) return;
    NCGammeSelection* gamme = GetGammeSelection();
    if (!IsGammePrete(gamme)) return;
    // Must come before all that follows, since the scenes, the variables and the status report
    // show state 0.
    CalculeEtatVues(*gamme, false);
    bool premiere = true;
    PourScenes([&](CSceneView& v) {
        v.GetScene().AjusteEtRedessine();
        // Called for the first scene view only; the others are just adjusted and redrawn.
        if (premiere) v.PrepareAffichage();
        premiere = false;
    });
    std::vector<NCVueProgrammeDocument*> programmes;
    GetListeVuesProgramme(programmes);
    PositionneProgrammes(*gamme, programmes);
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->AfficheVariables(gamme->GetEtat(0));
    EcritFichierStatut(gamme->GetEtat(0));
    // The info report follows too, except while a run goes (it would show no results).
    if (!IsSimulationEnCours()) EcritFichierInfo();
    AfficheFilmsAuRecordCourant();
}

void AfficheFilmsAuRecordCourant()
{
    NCGammeSelection* gamme = GetGammeSelection();
    NCApplicationDocument* application = GetApplicationDocument();
    if (gamme && application) application->AfficheRecordFilms(gamme->GetIndiceCourant().GetNumero());
}

void SynchroniseVuesFilm()
{
    NCGammeSelection* gamme = GetGammeSelection();
    if (!IsGammePrete(gamme)) return;
    // The lighter path for films: unlike SynchroniseVues it does not stop for the progress window,
    // and it leaves out PrepareAffichage, the variables, the info report and the films' own
    // record.
    CalculeEtatVues(*gamme, true);
    PourScenes([](CSceneView& v) { v.GetScene().AjusteEtRedessine(); });
    std::vector<NCVueProgrammeDocument*> programmes;
    GetListeVuesProgramme(programmes);
    PositionneProgrammes(*gamme, programmes);
    EcritFichierStatut(gamme->GetEtat(0));
}

void SynchroniseVuesProgramme()
{
    // Moves the program lines only. No state is recomputed, so the plan needs no machine here.
    NCGammeSelection* gamme = GetGammeSelection();
    if (!gamme) return;
    std::vector<NCVueProgrammeDocument*> programmes;
    GetListeVuesProgramme(programmes);
    PositionneProgrammes(*gamme, programmes);
}

void InstalleFonctionsVues()
{
    // Starts from the functions already installed, so that entries not assigned below are handed
    // back unchanged.
    NCFonctionsVuesGamme fonctions = GetFonctionsVuesGamme();
    fonctions.synchroniseVues = SynchroniseVues;
    fonctions.rafraichitScenes = RafraichitScenes;
    // The scenes show the toolpath objects the builder makes in the plan's simulation state.
    fonctions.reconstruitTrajectoire = [](NCGamme* gamme) {
        // The objects are built in state 0 before the redraw that shows them; without that state
        // the scenes are still redrawn.
        if (gamme && gamme->GetEtat(0)) ConstruitTrajectoires(*gamme->GetEtat(0));
        RafraichitScenes();
    };
    SetFonctionsVuesGamme(fonctions);
    // The plan's cut planes section the simulation's scene by its engine's sectioning (the
    // stocks' own cut display needs none), then the scenes are drawn again.
    NCFonctionsPlansCoupe coupe;
    coupe.simulationEnCours = [] { return IsSimulationEnCours(); };
    coupe.appliqueScene = [](NCListeTabFixe<NCPlansCoupe>& plans) {
        // The thread and its scene are looked up when the callback runs, because the callback
        // outlives any single simulation. With no simulation, only the redraw at the end takes
        // place.
        NCSimuThread* thread = GetSimulation();
        auto* scene = thread ? dynamic_cast<NCGL*>(thread->GetScene()) : nullptr;
        // The Z-buffer's pictures take every plane at once (none takes the sections off).
        if (scene && scene->IsModeImage())
            ZBFuncsLib::SectionnePlans(plans, false);
        else if (scene)
            for (UINT i = 0; i < plans.GetNombre(); ++i) SectionneCourante(scene, plans.Element(i));
        RafraichitScenes();
    };
    SetFonctionsPlansCoupe(coupe);
    NCSectionneurs sectionneurs;
    sectionneurs.zbuffer = &ZBFuncsLib::SectionnePlan;
    InstalleSectionneurs(sectionneurs);
    // Emptied measures take their marks off the Z-buffer pictures too.
    NCFonctionsMesures mesures;
    mesures.effacePointsZBuffer = [] { PourScenes([](CSceneView& v) { v.GetScene().EffaceMarquesMesureZb(); }); };
    SetFonctionsMesures(mesures);
    // The alert-block report of the Z-buffer solids shows in the information pane.
    SetAfficheInformation([](const CString& chemin) {
        if (NCCadreDocument* cadre = GetCadreDocument()) cadre->ChargeInformation(chemin);
    });
}

// ---- the simulation thread ----

void ArreteSimulation()
{
    // Without a simulation thread the views are left as they are. Otherwise they are released from
    // the run first, and the run itself is ended afterwards by the overload that takes the plan.
    NCGammeSelection* gamme = GetGammeSelection();
    NCSimuThread* thread = GetSimulation();
    if (!thread) return;
    PourScenes([](CSceneView& v) {
        v.ArreteFilm();
        v.OublieZoom();
        // A computed image held its frame's size: the frame may be sized again.
        if (v.GetScene().IsImage()) LibereCadre(v.GetParentFrame());
        // Follows the IsImage test, which has to see the scene as the run left it.
        v.GetScene().SetModeAffichage(0);
        // The OpenGL scene shows the whole machine again, not the stocks' framing of a
        // Z-buffer run (the machine's table would fill it).
        v.GetScene().RestaureVueAvantCadrage();
    });
    // The summary is read from the thread, so it has to be taken before ArreteSimulation(gamme)
    // ends the run.
    GardeResumeSimulation(thread);
    // The kit's local views go with the run that machined them.
    if (ArreteSimulation(gamme)) GetMWFuncsLib().LibereVuesLocales();
}

void LibereThreadSimulation()
{
    NCSimuThread* thread = GetSimulation();
    if (!thread) return;
    // As in ArreteSimulation, the summary is taken while the thread can still be read. The views'
    // modes and frames are not touched on this path.
    GardeResumeSimulation(thread);
    FinEchangeSimulation(GetGammeSelection());
}

void GardeResumeSimulation(NCSimuThread* thread)
{
    // The run's summary outlives its thread, for the info report; a running thread gives none.
    CGammeDoc* document = GetGammeDocActif();
    // The document takes ownership only when Remplit succeeds. Otherwise the new object is dropped
    // here and the document keeps the summary it had.
    auto resume = std::make_unique<NCResumeSimulation>();
    if (document && resume->Remplit(thread)) document->SetResumeSimulation(std::move(resume));
}

NCResumeSimulation* GetResumeSimulationGarde()
{
    CGammeDoc* document = GetGammeDocActif();
    // The pointer stays the document's property and should not be kept, as a later
    // GardeResumeSimulation may replace the summary.
    return document ? document->GetResumeSimulation() : nullptr;
}

bool IsVueFilmEnregistree()
{
    NCCadreDocument* cadre = GetCadreDocument();
    return cadre && cadre->IsVueFilm();
}

bool IsFilmEnCours()
{
    NCApplicationDocument* application = GetApplicationDocument();
    return application && application->IsFilmEnCours();
}

void ReinitialiseMesures()
{
    NCGamme* gamme = GetGammeCourante();
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    if (!etat) return;
    // Receives a result of EffaceMesures that is not used here.
    bool affichees = false;
    EffaceMesures(etat, affichees);
}

void RetireObjetMesure()
{
    NCGamme* gamme = GetGammeCourante();
    NCEtat* etat = gamme ? gamme->GetEtat(0) : nullptr;
    if (NCEtatObjet* objets = etat ? etat->GetEtatObjet() : nullptr)
        objets->RetireObjet(NCAttributObjet::PLANS_COUPE, 0);
}

// ---- information pane ----

CString GetFichierInfo() { return GetCheminUtilisateur(REPERTOIRE_TRAVAIL, "ncnslt.rtf"); }

CString GetFichierStatut() { return GetCheminUtilisateur(REPERTOIRE_TRAVAIL, "ncstatus.rtf"); }

void EcritFichierInfo()
{
    // Written only for a frame that shows it (not in batch runs or tests).
    NCCadreDocument* cadre = GetCadreDocument();
    if (!cadre || !cadre->IsInformationAffichee()) return;
    const CString chemin = GetFichierInfo();
    NCDocumentInfo document(chemin);
    // The order matters: the report is built, written to the path, and only then loaded by the
    // frame from that same path.
    document.Construit();
    document.Ecrit();
    cadre->ChargeInformation(chemin);
}

void AfficheFichierInfo()
{
    // Loads the report file as it was last written; EcritFichierInfo is the one that builds it
    // anew.
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->ChargeInformation(GetFichierInfo());
}

void EcritFichierStatut(NCEtat* etat)
{
    // The report is written only for a frame that shows it (not in batch runs or tests).
    NCCadreDocument* cadre = GetCadreDocument();
    // The test comes before the build, so a hidden status pane costs neither the report nor a file
    // write.
    if (!cadre || !cadre->IsStatutAffiche()) return;
    const CString chemin = GetFichierStatut();
    NCDocumentStatut document(chemin);
    document.Construit(etat);
    document.Ecrit();
    cadre->ChargeStatut(chemin);
}

void MetAJourStatutCourant()
{
    if (NCGamme* gamme = GetGammeCourante()) EcritFichierStatut(gamme->GetEtat(0));
}

void AfficheErreursGamme()
{
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->AfficheErreurs();
}

void AfficheFichierAlertes(const CString& chemin)
{
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->AfficheAlertes(chemin);
}

namespace {

// The measures tab seen through the main frame; it keeps nothing itself.
class NCOngletMesuresCadre : public NCOngletMesures {
public:
    // The text goes straight to the frame. If there is none it is lost, and GetTexte then gives an
    // empty text.
    void AjouteTexte(const CString& texte) override { AfficheTexteMesure(texte); }
    void Efface() override
    {
        if (NCCadreDocument* cadre = GetCadreDocument()) cadre->EffaceMesures();
    }
    CString GetTexte() const override
    {
        NCCadreDocument* cadre = GetCadreDocument();
        return cadre ? cadre->GetTexteMesures() : CString();
    }
};

} // namespace

NCOngletMesures& GetOngletMesures()
{
    // One object, made at the first call, serves until the program ends, so callers may keep the
    // reference even when the main frame changes.
    static NCOngletMesuresCadre onglet;
    return onglet;
}

void AfficheTexteMesure(const CString& texte)
{
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->AfficheMesure(texte);
}

bool RedessineSceneActive()
{
    CSceneView* vue = GetSceneViewActive();
    if (!vue) return false;
    CScene& scene = vue->GetScene();
    const int mode = scene.GetModeAffichage();
    // Any other mode, such as 0 or 15, returns false before the cursor or the scene is touched.
    if (!((mode >= 2 && mode <= 4) || (mode >= 18 && mode <= 21))) return false;
    // Paired with RestaureCurseur below; a return added in between would leave the wait cursor on.
    CurseurAttente();
    scene.SetFenetre(vue->GetSafeHwnd());
    if (mode == 2) {
        scene.DessineMode2();
    } else if (mode == 3 || mode == 4) {
        // Modes 3 and 4 need the scene's context made active first; the mode 2 branch does not do
        // it here.
        scene.ActiveContexte();
        if (mode == 3)
            scene.PasseMode3();
        else
            scene.DessineMode4();
    }
    RestaureCurseur();
    return true;
}

// Types 0 to 2 pass n straight to a section of the progress window. Type 3 gives a program's
// number, which is first turned into a count. An unknown type returns without pumping messages.
void SignaleProgressionProgramme(int type, int n)
{
    NCApplicationDocument* application = GetApplicationDocument();
    CProgressDlg* progression =
        application && application->IsProgressionAffichee() ? application->GetProgression() : nullptr;
    if (!progression) return;
    switch (type) {
    case 0: progression->ProgressionSection1(n); break;
    case 1: progression->ProgressionSection2(n); break;
    case 2: progression->ProgressionSection3(n); break;
    case 3: {
        // Counts the ISO and APT programs numbered below n. With programs 2, 5 and 9, n = 9 gives
        // 2, so gaps in the numbering do not distort the progress.
        int avant = 0;
        if (NCGamme* gamme = GetGammeCourante())
            for (NCIterateurGamme it(*gamme, false); !it.EstFini(); it.Suivant())
                if ((it.GetType() == NCGammeElement::TYPE_PROGRAMME_ISO ||
                     it.GetType() == NCGammeElement::TYPE_PROGRAMME_APT) &&
                    it.GetNumero() < n)
                    ++avant;
        progression->ProgressionSection2(avant);
        break;
    }
    default: return;
    }
    // Lets the progress window repaint while the caller's work holds the thread. Other waiting
    // messages are handled too, so their handlers can run before this returns.
    AfxPompeMessages();
}

void EffaceInformation()
{
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->EffaceInformation();
}

void RafraichitVuesProgramme()
{
    // Reaches the program views of the document from GetGammeDocActif, even when a window of
    // another document is active.
    if (CGammeDoc* document = GetGammeDocActif()) document->RafraichitVuesProgramme();
}

void MetAJourBarreAffichageSimulation()
{
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->MetAJourAffichageSimulation();
}
