/*
 * Binds one scene to its window: menu commands, keys, clicks, timer ticks and resizes become calls
 * on m_scene, and menus and toolbar buttons are set back from its state. A pick stores a number in
 * m_nSelection; the element commands turn that number back into an attribute through the scene's
 * state, then into the plan element they act on, so a pick has to come before them. The context
 * menu also keeps its opening point, because the stock edits and the object export pick again
 * there after the menu has closed. View commands first check whether the current image mode
 * refuses them. The magnifier and the view used for filming are shared by several views, so
 * changing them reaches beyond this window.
 */
#include "ui/scene/CSceneView.h"

#include "machine/state/NCPointMesure.h"
#include "ui/controls/CommandesElement.h"
#include "ui/controls/ServicesRessources.h"
#include "platform/ui/CWinApp.h"
#include "ui/controls/NCPanneauMesure.h"
#include "ui/controls/ServicesScene.h"

#include <algorithm>

#include "engines/simulation/NCOngletMesures.h"
#include "engines/simulation/NCSimuThread.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCAttributMep.h"
#include "machine/state/NCAttributObjet.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/sets/NCObjetSet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMesure.h"
#include "machine/state/NCEtatObjet.h"
#include "machine/state/RequetesEtat.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "platform/gl/FormatPixels.h"
#include "platform/ui/WinTouches.h"
#include "scene/gl/EcritImage.h"
#include "services/printing/ImpressionListes.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/NCBoitesMessage.h"
#include "scene/gl/NCGLVue.h"
#include "services/messages/CMessage.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CMenu.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "platform/ui/CDocument.h"
#include "ui/controls/NCDocumentGammeVues.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/scene/CGestionnaireVuesDlg.h"
#include "ui/scene/ReferenceAffichageDlg.h"
#include "ui/controls/NCSimpleEditorDlg.h"
#include "platform/win32/OuvreFichier.h"
#include "services/paths/CheminsUtilisateur.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "services/paths/OperationsFichier.h"
#include "ui/ressources/NumerosFenetres.h"

// Commands are matched by id, so several ids can share a handler, which then tells them apart by
// the id it receives. The print preview id goes to the same handler as the print command.
IMPLEMENT_DYNCREATE(CSceneView, CGLView)
BEGIN_MESSAGE_MAP(CSceneView, CGLView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_TIMER()
ON_WM_SIZE()
ON_COMMAND_RANGE(ID_STYLE_FILAIRE, ID_STYLE_OMBRE, OnStyle)
ON_UPDATE_COMMAND_UI_RANGE(ID_STYLE_FILAIRE, ID_STYLE_OMBRE, OnUpdateStyle)
ON_COMMAND(ID_VUE_XY, OnVueXY)
ON_COMMAND(ID_VUE_XZ, OnVueXZ)
ON_COMMAND(ID_VUE_YZ, OnVueYZ)
ON_COMMAND(ID_VUE_AJUSTEE, OnVueAjustee)
ON_COMMAND(ID_VUE_BOUT_OUTIL, OnVueBoutOutil)
ON_UPDATE_COMMAND_UI(ID_VUE_XY, OnUpdateVue)
ON_UPDATE_COMMAND_UI(ID_VUE_XZ, OnUpdateVue)
ON_UPDATE_COMMAND_UI(ID_VUE_YZ, OnUpdateVue)
ON_UPDATE_COMMAND_UI(ID_VUE_AJUSTEE, OnUpdateVue)
ON_COMMAND(ID_VUE_STANDARD, OnVueStandard)
ON_UPDATE_COMMAND_UI(ID_VUE_STANDARD, OnUpdateVueStandard)
ON_COMMAND(ID_VUE_REPERE_MACHINE, OnReferenceMachine)
ON_COMMAND(ID_VUE_REPERE_PIECE, OnReferencePiece)
ON_UPDATE_COMMAND_UI(ID_VUE_REPERE_MACHINE, OnUpdateReference)
ON_UPDATE_COMMAND_UI(ID_VUE_REPERE_PIECE, OnUpdateReference)
ON_COMMAND(ID_VUE_TRAJECTOIRE, OnTrajectoire)
ON_UPDATE_COMMAND_UI(ID_VUE_TRAJECTOIRE, OnUpdateTrajectoire)
ON_COMMAND_RANGE(ID_ELEMENT_FILAIRE, ID_ELEMENT_IMAGE, OnTypeAffichage)
ON_COMMAND(ID_ELEMENT_VISIBLE, OnVisible)
ON_UPDATE_COMMAND_UI(ID_ELEMENT_VISIBLE, OnUpdateVisible)
ON_COMMAND(ID_ELEMENT_PROPRIETES, OnProprietes)
ON_COMMAND(ID_ELEMENT_PARAMETRES, OnParametresAffichage)
ON_COMMAND(ID_ELEMENT_POSITION_AXES, OnPositionAxes)
ON_UPDATE_COMMAND_UI(ID_ELEMENT_POSITION_AXES, OnUpdatePositionAxes)
ON_COMMAND(ID_ELEMENT_MISE_EN_POSITION, OnMiseEnPosition)
ON_COMMAND(ID_VUE_NORMALE_SECTION, OnVueNormaleSection)
ON_UPDATE_COMMAND_UI(ID_VUE_NORMALE_SECTION, OnUpdateVueNormaleSection)
ON_UPDATE_COMMAND_UI(ID_ELEMENT_MISE_EN_POSITION, OnUpdateMiseEnPosition)
ON_COMMAND(ID_ELEMENT_RAZ_COULEUR, OnRAZCouleur)
ON_COMMAND(ID_VUE_AJOUTE_SAUVEGARDE, OnAjouteVue)
ON_COMMAND(ID_VUE_GESTIONNAIRE, OnGestionnaireVues)
ON_COMMAND_RANGE(ID_VUE_SAUVEGARDE_PREMIERE, ID_VUE_SAUVEGARDE_DERNIERE, OnVueSauvegardee)
ON_COMMAND(ID_VUE_OMBRES, OnOmbres)
ON_UPDATE_COMMAND_UI(ID_VUE_OMBRES, OnUpdateOmbres)
ON_COMMAND(ID_MESURE_OPTION, OnOptionMesure)
ON_UPDATE_COMMAND_UI(ID_MESURE_OPTION, OnUpdateOptionMesure)
ON_COMMAND(ID_MESURE_EFFACE, OnEffaceMesures)
ON_COMMAND(ID_ELEMENT_SUPPRIME_CHUTE, OnSupprimeChute)
ON_COMMAND(ID_ELEMENT_GARDER_BRUT, OnGarderBrut)
ON_COMMAND(ID_VUE_LOUPE, OnLoupe)
ON_UPDATE_COMMAND_UI(ID_VUE_LOUPE, OnUpdateLoupe)
ON_COMMAND(ID_FILE_PRINT, OnImprime)
ON_COMMAND(ID_FILE_PRINT_DIRECT, OnImprimeDirect)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnImprime)
ON_COMMAND(ID_VUE_REFERENCE, OnReferenceAffichage)
ON_COMMAND(ID_VUE_EXPORT_OBJET, OnExporteObjet)
ON_UPDATE_COMMAND_UI(ID_VUE_EXPORT_OBJET, OnUpdateExporteObjet)
ON_COMMAND(ID_VUE_EXPORT_ZBUFFER, OnExporteZBuffer)
ON_UPDATE_COMMAND_UI(ID_VUE_EXPORT_ZBUFFER, OnUpdateExporteObjet)
ON_COMMAND(ID_MESURE_EDITEUR, OnEditeurMesures)
ON_COMMAND(ID_VUE_SIGNE_COMPARAISON, OnSigneComparaison)
ON_COMMAND(ID_ELEMENT_TRANSPARENT, OnTransparent)
// Last: the other commands of the range are looked up first.
ON_COMMAND_EX_RANGE(ID_MESURE_EPAISSEUR, ID_MESURE_OUTIL_PLAN, OnOutilMesure)
ON_UPDATE_COMMAND_UI_RANGE(ID_MESURE_EPAISSEUR, ID_MESURE_OUTIL_PLAN, OnUpdateOutilMesure)
END_MESSAGE_MAP()

namespace {

// The commands of the measure tools 1 to 9, in the order of the tools.
const UINT OutilsMesure[9] = {ID_MESURE_POINT,    ID_MESURE_EPAISSEUR,      ID_MESURE_DISTANCE,
                              ID_MESURE_PLAN,     ID_MESURE_CERCLE,         ID_MESURE_ANGLE,
                              ID_MESURE_DIAMETRE, ID_MESURE_POSITION_OUTIL, ID_MESURE_OUTIL_PLAN};

// The tool of a command, 0 for another command.
int OutilCommande(UINT id)
{
    // The tool number is the table index plus one: ID_MESURE_DISTANCE sits at index 2 and gives
    // tool 3. Reordering the table renumbers the tools.
    for (int i = 0; i < 9; ++i)
        if (OutilsMesure[i] == id) return i + 1;
    return 0;
}

// The transparent display type of an element.
constexpr int TYPE_TRANSPARENT = 5;

// Image modes other than 19 refuse the view commands.
bool IsModeImageRefuse(const CScene& scene)
{
    // Modes 15 to 18 and 20 are refused; 14, 19 and 21 pass.
    const int mode = scene.GetModeAffichage();
    return mode >= 15 && mode <= 20 && mode != 19;
}

} // namespace

CSceneView::CSceneView() = default;

namespace {
// The view that GetVueCourante goes on returning, shared by all instances. The destructor of that
// view resets it, otherwise the next caller would get a dangling pointer.
CSceneView* VueFilm = nullptr;
} // namespace

// Other objects may still point into this view, so each link is cut here: the film is ended, the
// shared film view is forgotten, and the measure panel drops its scene if that scene is the member
// about to die.
CSceneView::~CSceneView()
{
    ArreteFilm();
    if (VueFilm == this) VueFilm = nullptr;
    NCServicesScene* services = GetServicesScene();
    NCPanneauMesure* mesure = services ? services->GetPanneauMesure() : nullptr;
    if (mesure && mesure->GetScene() == &m_scene) mesure->SetScene(nullptr);
}

// The result can be null, and callers test it before use.
NCDocumentGammeVues* CSceneView::GetGammeDoc() const { return GetDocumentGammeVues(GetDocument()); }

BOOL CSceneView::PreCreateWindow(CREATESTRUCT& cs) { return CGLView::PreCreateWindow(cs); }

int CSceneView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // In MFC -1 refuses the window. Leaving here, before a scene number is taken, means a failed
    // creation has none to give back.
    if (CGLView::OnCreate(lpCreateStruct) == -1) return -1;
    // The lowest free scene number: this view's slot in the objects' per-view properties.
    NCServicesScene* services = GetServicesScene();
    // OnDestroy hands this number back through LibereNumeroScene; the two calls must stay paired.
    // Without scene services the number is 0.
    m_scene.SetNumeroVue(services ? services->PrendNumeroScene() : 0);
    m_scene.SetVueFenetre(this);
    m_scene.SetOngletMesures(&GetServicesInformation().GetOngletMesures());
    return 0;
}

void CSceneView::OnDestroy()
{
    // A run that draws into this scene goes on in another one, or stops with the last; a run
    // of the kit machines this view's bodies and stops below.
    NCSimuThread* thread = GetSimulation();
    // Left alone, the thread would keep the address of a scene that is being destroyed. A kit
    // view, with an index of 0 or more, skips this block and is handled by LibereVueKit.
    if (thread && thread->GetScene() == &m_scene && m_scene.GetIndiceVueKit() < 0) {
        // With no document or no other free scene, autre is null and the run is stopped.
        CSceneView* autre = GetGammeDoc() ? GetGammeDoc()->GetSceneLibre(this) : nullptr;
        if (autre)
            thread->SetScene(&autre->GetScene());
        else
            GetServicesSimulation().ArreteSimulation();
    }
    // The document forgets the view in both of its roles, kit view and zoom view, while the window
    // still exists.
    if (NCDocumentGammeVues* document = GetGammeDoc()) {
        document->LibereVueKit(this);
        document->OublieVueZoom(this);
    }
    // The number goes back only after the document has let go of the view, so a new view cannot
    // take the slot while this one is still using it.
    if (NCServicesScene* services = GetServicesScene()) services->LibereNumeroScene(m_scene.GetNumeroVue());
    // The animation is stopped before the base class finishes with the window, since its ticks
    // arrive through this window's timer.
    m_scene.ArreteAnimation();
    CGLView::OnDestroy();
}

CSceneView* CSceneView::GetVueCourante()
{
    // The first call fixes the active scene view, and later calls return the same one even if
    // another view becomes active, until that view is destroyed. While no view is found the result
    // is null and the next call tries again.
    if (!VueFilm) VueFilm = GetServicesVues().GetSceneViewActive();
    return VueFilm;
}

bool CSceneView::DemarreFilm(const CString& chemin)
{
    // Ending any earlier film first means a second start replaces the recording, even when one of
    // the tests below then returns false.
    ArreteFilm();
    NCServicesRessources* ressources = GetServicesRessources();
    if (!ressources || !GetSafeHwnd()) return false;
    NCGamme* gamme = GetGammeCourante();
    // The preferences serve only when there is no current plan. A plan that gives no simulation
    // element leads to a null image parameter, not to the preferences.
    NCGammeSimulation* simulation = gamme ? gamme->GetGammeSimulation() : GetSimulationPreferences();
    // The redraw brings the surface up to date, so a resize noted earlier no longer matters and
    // its flag can be cleared.
    m_scene.Redessine();
    m_bFilmRedimensionne = false;
    m_scene.ActiveContexte();
    // The frames are the scene's OpenGL surface, whatever the client area around it.
    const RECT surface{0, 0, m_scene.GetLargeur(), m_scene.GetHauteur()};
    // An empty surface, such as that of a view not yet sized, cannot be filmed.
    if (surface.right <= 0 || surface.bottom <= 0) return false;
    // The result is that of the film object, so true means that recording has really begun.
    return m_film.Demarre(chemin, surface, ressources->GetCompresseurs(),
                          simulation ? simulation->GetImageParam() : nullptr);
}

void CSceneView::AjouteImageFilm(unsigned int drapeaux)
{
    // Callers may send every frame here without knowing whether a film is running; with none,
    // nothing is drawn or activated.
    if (!m_film.IsEnregistrement()) return;
    // The frame the run drew last (the thread waits for this message's reply); after a resize
    // (a progress bar shown or hidden beside the view) the surface is drawn again first.
    if (m_bFilmRedimensionne) m_scene.Redessine();
    // One redraw serves however many resizes came since the last frame.
    m_bFilmRedimensionne = false;
    m_scene.ActiveContexte();
    m_film.AjouteImage(drapeaux);
}

// Reached from the destructor and from DemarreFilm as well, so it is also called when no film is
// running.
void CSceneView::ArreteFilm() { m_film.Arrete(); }

void CSceneView::OnTimer(UINT_PTR nIDEvent)
{
    // Timers other than the animation's belong to the base class.
    if (nIDEvent != CScene::TIMER_ANIMATION) {
        CGLView::OnTimer(nIDEvent);
        return;
    }
    // The timer removes itself on the first tick after the animation has ended. The redraw below
    // still runs on that tick, so the final position is drawn.
    if (!m_scene.IsAnimationActive()) KillTimer(nIDEvent);
    m_scene.Redessine();
}

void CSceneView::OnSize(UINT nType, int cx, int cy)
{
    // The base class handles the resize first, so that the Z-buffer picture is remade for the new
    // size.
    CGLView::OnSize(nType, cx, cy);
    // Only a flag is set: the redraw waits for the next film frame, which avoids drawing at every
    // step of a resize.
    if (m_film.IsEnregistrement()) m_bFilmRedimensionne = true;
    // A Z-buffer picture is made at the view's size: a view resized (a bar shown or hidden
    // beside it) has it made again at the new size, else it keeps its old rows.
    if (cx > 0 && cy > 0 && m_scene.IsModeImage()) ZBFuncsLib::RedessineVue(m_scene.GetNumeroVue());
}

void CSceneView::OnInitialUpdate()
{
    // The plan, the size and the viewpoint are set before the base call, because in MFC the
    // initial update leads to OnUpdate, which draws the scene.
    NCDocumentGammeVues* document = GetGammeDoc();
    m_scene.SetGamme(document ? document->GetGamme() : nullptr);
    CRect r;
    GetClientRect(&r);
    // A client area with no width or height is skipped, and OnSize brings the real size later.
    if (r.Width() > 0 && r.Height() > 0) m_scene.Redimensionne(r.Width(), r.Height());
    m_scene.VueIsometrique();
    CGLView::OnInitialUpdate();
}

// The sender and the hint are ignored: any document update redraws the whole scene.
void CSceneView::OnUpdate(CView*, LPARAM, CObject*) { m_scene.Redessine(); }

// ---- printing, keys and focus ----

bool CSceneView::Imprime(bool dialogue)
{
    // Prints what the scene shows: it is redrawn, read back from its OpenGL context, turned upside
    // down and sent to the printer with the document's title. False means no window, an empty
    // surface or a print that did not go through.
    if (!GetSafeHwnd()) return false;
    // The redraw and the activation come before the read, which takes its pixels from the current
    // context.
    m_scene.Redessine();
    m_scene.ActiveContexte();
    const int largeur = m_scene.GetLargeur(), hauteur = m_scene.GetHauteur();
    if (largeur <= 0 || hauteur <= 0) return false;
    // The frame buffer's rows come bottom first: the page takes them top first.
    const int pas = PasLigneImage(largeur);
    const std::vector<BYTE> lu = LitImageContexte(largeur, hauteur);
    std::vector<BYTE> image(lu.size());
    // With three rows, page row 0 takes read row 2, row 1 stays and row 2 takes read row 0. Whole
    // strides are copied, so both buffers need pas bytes for each row.
    for (int ligne = 0; ligne < hauteur; ++ligne)
        std::copy_n(lu.data() + size_t(hauteur - 1 - ligne) * size_t(pas), size_t(pas),
                    image.data() + size_t(ligne) * size_t(pas));
    CDocument* document = GetDocument();
    const CString titre = document ? document->GetTitle() : CString();
    return ImprimeImage(image.data(), largeur, hauteur, pas, titre, dialogue);
}

void CSceneView::ToucheVueOutil()
{
    // m_nF6 counts the presses of one series. Press 1 sets the view from the tool tip and takes
    // the counter from 0 to 1; press 2 finds 1 and calls SuitBoutOutil instead. Another key, a
    // mouse click or a focus change puts it back to 0.
    if (m_nF6 == 0) {
        // The first press: the view from the tool tip, given twice so the fit settles.
        m_bBoutOutil = false;
        // OnVueBoutOutil leaves the flag alone when the image mode refuses the command, so it must
        // be cleared beforehand for a refusal to be seen.
        OnVueBoutOutil();
        OnVueBoutOutil();
    } else if (!IsRefuseModeImage()) {
        m_scene.SuitBoutOutil();
    }
    // If the first view could not be made, the counter stays at 0 and the next press starts over.
    if (m_bBoutOutil) ++m_nF6;
}

BOOL CSceneView::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_KEYDOWN:
        // Returning TRUE consumes the key, so it is not dispatched further. Holding F6 down
        // repeats WM_KEYDOWN, and each repeat counts as another press.
        if (pMsg->wParam == VK_F6) {
            ToucheVueOutil();
            return TRUE;
        }
        m_nF6 = 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: m_nF6 = 0; break;
    default: break;
    }
    return CGLView::PreTranslateMessage(pMsg);
}

LRESULT CSceneView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A focus change ends the F6 series of the view that takes it and of the one that left it.
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS) m_nF6 = 0;
    return CGLView::WindowProc(message, wParam, lParam);
}

// The device context is not used, as drawing goes through the scene's own OpenGL context.
void CSceneView::OnDraw(CDC*) { m_scene.Redessine(); }

void CSceneView::SelectionRectangle(const RECT& rectangle)
{
    // The document carries out the zoom and is told which view asked for it; OnDestroy undoes that
    // link with OublieVueZoom.
    if (NCDocumentGammeVues* document = GetGammeDoc()) document->ZoomFenetre(this, rectangle);
}

void CSceneView::OublieZoom()
{
    // A kit index below 0 is what OnDestroy reads as an ordinary view, so both values go back to
    // -1 together.
    m_scene.SetZoom(-1);
    m_scene.SetIndiceVueKit(-1);
}

void CSceneView::PrepareAffichage() { m_scene.PrepareAffichage(); }

// ---- picking ----

int CSceneView::Selectionne(int x, int y)
{
    // Every attribute of the state draws under its pick number, from 1.
    int compteur = 1;
    // The attributes are numbered again just before the pick, so that the number read back matches
    // the present state. A number kept across a later renumbering may name another attribute if
    // objects were added or removed in between.
    NumerotePourSelection(m_scene.GetEtat(), compteur);
    m_nSelection = int(m_scene.Selectionne(x, y, CGL::SELECTION_OBJET));
    return m_nSelection;
}

NCAttribut* CSceneView::GetAttributSelection() const
{
    // Zero or less means nothing is selected. The attribute is looked up at each call and not kept
    // as a pointer, so a null result has to be expected.
    return m_nSelection > 0 ? ChercheAttributNumero(m_scene.GetEtat(), m_nSelection) : nullptr;
}

NCGammeElement* CSceneView::GetElementSelection() const { return GetElementAttribut(GetAttributSelection()); }

NCGammeElement* CSceneView::GetElementAttribut(NCAttribut* attribut) const
{
    // The attribute is null when nothing is selected, and is passed on untested by
    // GetElementSelection.
    return ElementAttribut(m_scene.GetGamme(), attribut);
}

bool CSceneView::IsSelectionnable(int numero)
{
    // Only a stock is refused. Zero, a negative number or one that names no attribute counts as
    // selectable.
    NCAttribut* attribut = numero > 0 ? ChercheAttributNumero(m_scene.GetEtat(), numero) : nullptr;
    return !attribut || attribut->GetType() != NCAttribut::BRUT;
}

int CSceneView::GetTypeSelection() const
{
    // -1 stands for no selection, so it must not be used as an attribute type.
    NCAttribut* attribut = GetAttributSelection();
    return attribut ? attribut->GetType() : -1;
}

void CSceneView::ActionPoint(int x, int y)
{
    // A measure tool takes the click.
    if (m_scene.GetOutilMesure() > 0) {
        // The click ends here: neither the view's selection number nor the plan tree is changed.
        m_scene.ActionSelection(x, y);
        return;
    }
    // The cast also covers a scene without a plan, since casting a null pointer gives null.
    auto* gamme = dynamic_cast<NCGammeSelection*>(m_scene.GetGamme());
    if (!gamme) return;
    NCPointMesure point(NCPointMesure::SECOND_AUCUN, NCPointMesure::CHOIX_NOMME);
    m_scene.AnalyseSelection(x, y, point);
    NCAttribut* attribut = point.m_bTrouve ? point.m_pObjet : nullptr;
    // An object named by the pick whose own surface the ray missed is still the one clicked.
    if (!attribut && m_scene.GetNomSelectionne() != 0)
        attribut = ChercheAttributNumero(m_scene.GetEtat(), int(m_scene.GetNomSelectionne()));
    // A click on nothing sets the selection to 0, so the element commands no longer act on the
    // previous object.
    m_nSelection = attribut ? attribut->GetNumero() : 0;

    NCAttribut* candidat = nullptr;
    // The two flags give three cases: no run, a run in progress, and a thread that exists but is
    // not running. Stop records are set only when no run is in progress.
    const bool fil = GetSimulation() != nullptr, enCours = IsSimulationEnCours();
    // The switch picks what the plan tree will select. With a thread present but not running, a
    // click on a stock point of record 120 sets the stop at 120 and leaves the candidate null.
    // With no thread, a point without a record makes the stock the candidate.
    switch (attribut ? attribut->GetType() : -1) {
    case NCAttribut::ENTITE:
    case NCAttribut::BRIDE:
    case NCAttribut::PIECE:
    case NCAttribut::HEAD: candidat = attribut; break;
    case NCAttribut::BRUT:
        // A point cut by the run carries the record of the motion that cut it.
        if (fil && !enCours && point.m_nRecord > 0)
            gamme->SetRecordArret(UINT(point.m_nRecord));
        else if (!fil && point.m_nRecord <= 0)
            candidat = attribut;
        break;
    case NCAttributObjet::TRAJECTOIRE: {
        // The toolpath probe left the index of the contour point nearest the ray; the record
        // mark at or before it names the motion drawn there.
        auto* place = dynamic_cast<NCAttributMep*>(attribut);
        auto* trajectoire = place ? dynamic_cast<NCObjetCol*>(place->GetObjetGraphique()) : nullptr;
        NCListeFilPoint* contour = trajectoire ? trajectoire->GetContour() : nullptr;
        int record = 0;
        // The index is tested before its cast, as -1 would become a huge unsigned value. If the
        // nearest point is 57 and marks stand at 40 for record 12 and at 60 for record 13, the
        // stop is set at 12. Record 0 is accepted here, whereas the stock case needs more than 0.
        if (point.m_bTrouve && contour && trajectoire->GetDernierPointContour() >= 0 && !enCours &&
            contour->BaliseAvant(UINT(trajectoire->GetDernierPointContour()), record) && record >= 0)
            gamme->SetRecordArret(UINT(record));
        break;
    }
    default: break;
    }

    // The candidate is highlighted and the plan tree selects its element; clicking the
    // highlighted object again deselects it.
    if (NCDocumentGammeVues* document = GetGammeDoc()) document->SelectionneObjetArbre(candidat);
}

UINT CSceneView::MenuAuPoint(int x, int y)
{
    // The pick has to run first: it sets the selection that the next line tests and that the
    // commands of the chosen menu will use.
    Selectionne(x, y);
    return GetElementSelection() ? IDR_MENU_OBJET : IDR_MENU_SCENE;
}

namespace {

// The captions of the scene and object menus' commands [a,b,c,d], in the user's language as the
// menu bar and the plan tree give them; the menu resources give the structure only.
struct LibelleCommande {
    UINT commande;
    // The four arguments of GetMessage, in order. ID_VUE_AJOUTE_SAUVEGARDE and ID_VUE_GESTIONNAIRE
    // differ only in the last one, which is 0 where no further text is named.
    int a, b, c, d;
};

// Entries are found by command id, so their order does not matter. The search does not stop at the
// first match, so the later of two entries for one command would win.
const LibelleCommande kLibellesMenus[] = {
    {ID_STYLE_FILAIRE, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::FILAIRE, 0},
    {ID_STYLE_ARETES, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::ARETES_CACHEES, 0},
    {ID_STYLE_OMBRE, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::OMBRE, 0},
    {ID_VUE_XY, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XY, 0},
    {ID_VUE_XZ, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_XZ, 0},
    {ID_VUE_YZ, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::VUE_YZ, 0},
    {ID_VUE_REPERE_MACHINE, 8, MsgScene::GROUPE, MsgScene::REPERE_MACHINE, 0},
    {ID_VUE_REPERE_PIECE, 8, MsgScene::GROUPE, MsgScene::REPERE_PIECE, 0},
    {ID_VUE_TRAJECTOIRE, 1, MsgMenuAffichage::GROUPE, MsgMenuAffichage::TRAJECTOIRE, 0},
    {ID_VUE_AJOUTE_SAUVEGARDE, 1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, MsgMenusVue::AJOUTER_VUE},
    {ID_VUE_GESTIONNAIRE, 1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, 0},
    {ID_ELEMENT_FILAIRE, 1, MsgMenusVue::GROUPE, MsgMenusVue::FILAIRE_2, 0},
    {ID_ELEMENT_FACETTE, 1, MsgMenusVue::GROUPE, MsgMenusVue::ARETES_CACHEES, 0},
    {ID_ELEMENT_IMAGE, 1, MsgMenusVue::GROUPE, MsgMenusVue::OMBRE, 0},
    {ID_ELEMENT_VISIBLE, 1, MsgMenusVue::GROUPE, MsgMenusVue::VISIBLE, 0},
    {ID_ELEMENT_RAZ_COULEUR, 1, MsgMenusVue::GROUPE, MsgMenusVue::RAZ_COULEUR, 0},
    {ID_ELEMENT_PARAMETRES, 1, MsgMenusVue::GROUPE, MsgMenusVue::PARAMETRES_AFFICHAGE, 0},
    {ID_ELEMENT_POSITION_AXES, 1, MsgMenusVue::GROUPE, MsgMenusVue::POSITION_AXES_MACHINE, 0},
    {ID_ELEMENT_MISE_EN_POSITION, 1, MsgMenusVue::GROUPE, MsgMenusVue::MISE_POSITION, 0},
    {ID_VUE_NORMALE_SECTION, 1, MsgMenusVue::GROUPE, MsgMenusVue::VUE_NORMALE_COUPE, 0},
    {ID_VUE_EXPORT_ZBUFFER, 1, MsgMenusVue::GROUPE, MsgMenusVue::EXPORT_ZBUFFER, 0},
    {ID_ELEMENT_PROPRIETES, 1, MsgMenusVue::GROUPE, MsgMenusVue::PROPRIETES, 0},
};

// Each command of the popup captioned from the catalogue; one the catalogue has no caption
// for keeps its resource text without the resource's leading marker.
void LibelleMenu(CMenu& popup)
{
    for (UINT i = 0; i < popup.GetMenuItemCount(); ++i) {
        const UINT id = popup.GetMenuItemID(int(i));
        // GetMenuItemID gives 0 for a separator and -1 for an item that opens a submenu; both are
        // left as the resource made them.
        if (id == 0 || id == UINT(-1)) continue;
        CString texte;
        for (const LibelleCommande& l : kLibellesMenus)
            if (l.commande == id) texte = GetMessage(l.a, l.b, l.c, l.d);
        if (texte.IsEmpty()) {
            popup.GetMenuString(i, texte, MF_BYPOSITION);
            // A resource text such as "_Zoom" is shown as "Zoom".
            if (texte.GetLength() > 0 && texte[0] == '_') texte = texte.Mid(1);
        }
        // The id is given again because ModifyMenu replaces the whole item, and an item without it
        // would lose its command.
        popup.ModifyMenu(i, MF_BYPOSITION | MF_STRING, id, texte);
    }
}

} // namespace

bool CSceneView::ConstruitMenu(int x, int y, CMenu& menu, CMenu*& popup)
{
    // Chooses between the menus from the resources and one built by hand for Z-buffer pictures,
    // and performs the pick on the way. The popup points into menu or at menu itself, so the
    // caller must keep menu alive as long as it uses popup.
    const int mode = m_scene.GetModeAffichage();
    // Modes 18 and 19 take the resource menus even though they may belong to the image class.
    if (m_scene.GetTypeModeCourant() != CGL::CLASSE_IMAGE || mode == 18 || mode == 19) {
        if (!menu.LoadMenu(MenuAuPoint(x, y))) return false;
        popup = menu.GetSubMenu(0);
        if (popup) LibelleMenu(*popup);
        return popup != nullptr;
    }
    // The pictures of a Z-buffer run: the object under the point is the engine's.
    if (!ZBFuncsLib::IsSceneZBuffer(&m_scene) || !menu.CreatePopupMenu()) return false;
    // The search works on the picture and not on the numbered drawing, so the selection is taken
    // from the name the scene holds right after it.
    NCAttribut* objet = m_scene.ChercheObjetZBuffer(x, y);
    m_nSelection = int(m_scene.GetNomSelectionne());
    // The caption follows the present sign: message variant 0 when it is 1, variant 1 otherwise.
    // OnSigneComparaison flips the sign, so the text changes at the next opening.
    const int signe = GetImageLogicielle().GetSigneComparaison();
    menu.AppendMenu(MF_STRING, ID_VUE_SIGNE_COMPARAISON,
                    GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::COMPARER_SUREPAISSEUR, signe == 1 ? 0 : 1));
    // In modes 20 and 21, or away from any object, the menu holds the comparison command alone.
    if (objet && mode != 20 && mode != 21) {
        // These commands apply to a stock only; the display commands below are offered for any
        // object found.
        if (objet->GetType() == NCAttribut::BRUT) {
            menu.AppendMenu(MF_SEPARATOR);
            menu.AppendMenu(MF_STRING, ID_ELEMENT_SUPPRIME_CHUTE,
                            GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::SUPPRIME_CHUTE, 0));
            menu.AppendMenu(MF_STRING, ID_ELEMENT_GARDER_BRUT,
                            GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::GARDER_COMME_BRUT, 0));
            menu.AppendMenu(MF_STRING, ID_ELEMENT_RAZ_COULEUR,
                            GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::RAZ_COULEUR, 0));
            menu.AppendMenu(MF_SEPARATOR);
            menu.AppendMenu(MF_STRING, ID_VUE_EXPORT_OBJET,
                            GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::EXPORT_OBJET, 0));
            menu.AppendMenu(MF_STRING, ID_VUE_EXPORT_ZBUFFER, "_Export ZBUFFER dans Objet");
        }
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, ID_ELEMENT_IMAGE, GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::OMBRE, 0));
        menu.AppendMenu(MF_STRING, ID_ELEMENT_TRANSPARENT,
                        GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::MODE_TRANSPARENT, 0));
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, ID_ELEMENT_VISIBLE, GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::VISIBLE, 0));
    }
    popup = &menu;
    return true;
}

std::vector<UINT> CSceneView::ElementsMenuContextuel(int x, int y)
{
    // Lists the commands MenuContextuel would show at this point without opening anything. It
    // still performs the pick, so the selection changes, but the context point does not.
    // Separators appear in the list as 0.
    std::vector<UINT> elements;
    CMenu menu;
    CMenu* popup = nullptr;
    if (!ConstruitMenu(x, y, menu, popup)) return elements;
    for (UINT i = 0; i < popup->GetMenuItemCount(); ++i) elements.push_back(popup->GetMenuItemID(int(i)));
    return elements;
}

void CSceneView::MenuContextuel(int x, int y)
{
    // Kept in client coordinates, before the conversion to screen ones below, because
    // OnSupprimeChute, OnGarderBrut and OnExporteObjet use it as a point of the view.
    m_pointContexte = CPoint(x, y);
    CMenu menu;
    CMenu* popup = nullptr;
    if (!ConstruitMenu(x, y, menu, popup)) return;
    CPoint ecran(x, y);
    ClientToScreen(&ecran);
    // This view owns the popup, so the chosen command comes back to it through the message map and
    // works from the members set above.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ecran.x, ecran.y, this);
}

// ---- commands ----

bool CSceneView::IsRefuseModeImage() const { return IsModeImageRefuse(m_scene); }

void CSceneView::OnStyle(UINT nID)
{
    if (IsRefuseModeImage()) return;
    m_scene.Invalide();
    // The style is the offset of the command in its range: ID_STYLE_FILAIRE gives 0. The ids must
    // therefore follow the order of the styles.
    m_scene.SetStyleAffichage(int(nID - ID_STYLE_FILAIRE));
    m_scene.Redessine();
}

void CSceneView::OnUpdateStyle(CCmdUI* pCmdUI)
{
    const int mode = m_scene.GetModeAffichage();
    const bool refuse = mode == 7 || mode == 8 || mode == 10 || mode == 15 || mode == 16 || mode == 18;
    pCmdUI->Enable(!refuse);
    // In MFC a check value of 2 shows the indeterminate state, used here and in the other update
    // handlers for a refused command.
    pCmdUI->SetCheck(refuse ? 2 : 0);
}

void CSceneView::OnVueXY()
{
    if (!IsRefuseModeImage()) m_scene.VueXY();
}

void CSceneView::OnVueXZ()
{
    if (!IsRefuseModeImage()) m_scene.VueXZ();
}

void CSceneView::OnVueYZ()
{
    if (!IsRefuseModeImage()) m_scene.VueYZ();
}

void CSceneView::OnVueAjustee()
{
    if (!IsRefuseModeImage()) m_scene.VueAjustee();
}

void CSceneView::OnVueBoutOutil()
{
    // The flag records whether the scene could make the view, and ToucheVueOutil reads it to
    // decide if its series has begun.
    if (!IsRefuseModeImage()) m_bBoutOutil = m_scene.VueBoutOutil();
}

void CSceneView::OnUpdateVue(CCmdUI* pCmdUI)
{
    const bool refuse = IsRefuseModeImage();
    pCmdUI->Enable(!refuse);
    pCmdUI->SetCheck(refuse ? 2 : 0);
}

void CSceneView::OnVueStandard()
{
    // Everything in the view goes back to its default values except the base frame, which has to
    // be saved first because the assignment overwrites it.
    NCGLVue& vue = m_scene.GetVue();
    const NCRepere3D base = vue.m_repereBase;
    vue = NCGLVue();
    vue.m_repereBase = base;
    vue.m_nReference = NCGLVue::REFERENCE_ATELIER;
    // With both flags cleared, OnReference accepts either reference afterwards. Every scene is
    // then refreshed, not this one alone.
    m_bReferenceMachine = m_bReferencePiece = false;
    GetServicesVues().RafraichitScenes();
    CocheBouton(ID_VUE_STANDARD, true);
    CocheBouton(ID_VUE_REPERE_MACHINE, false);
    CocheBouton(ID_VUE_REPERE_PIECE, false);
}

void CSceneView::OnUpdateVueStandard(CCmdUI* pCmdUI)
{
    NCDocumentGammeVues* document = GetGammeDoc();
    // The workshop view is offered only when the document has several machines.
    pCmdUI->Enable(document && document->IsMultiMachine());
    pCmdUI->SetCheck(m_scene.GetVue().m_nReference == NCGLVue::REFERENCE_ATELIER ? 1 : 0);
}

void CSceneView::OnReference(UINT nID)
{
    const bool machine = nID == ID_VUE_REPERE_MACHINE;
    // Asking for the reference already in use does nothing, so the view is not fitted again.
    if ((machine ? m_bReferenceMachine : m_bReferencePiece) || IsRefuseModeImage()) return;
    ChangeReference(machine ? NCGLVue::REFERENCE_MACHINE : NCGLVue::REFERENCE_TABLE);
}

void CSceneView::ChangeReference(int reference)
{
    // The flags are set before the redraw and the buttons, and at most one of them can be true.
    // The scene is fitted after the change because the same objects are then seen from another
    // frame.
    const bool machine = reference == NCGLVue::REFERENCE_MACHINE;
    m_bReferenceMachine = machine;
    m_bReferencePiece = reference == NCGLVue::REFERENCE_TABLE;
    m_scene.ChangeReference(reference);
    m_scene.AjusteEtRedessine();
    CocheBouton(ID_VUE_STANDARD, false);
    CocheBouton(ID_VUE_REPERE_MACHINE, machine);
    CocheBouton(ID_VUE_REPERE_PIECE, m_bReferencePiece);
    // The toolbars (the scene window's own and the main frame's) from their update handlers.
    if (CWnd* principal = AfxGetMainWnd()) principal->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
}

void CSceneView::OnUpdateReference(CCmdUI* pCmdUI)
{
    const int reference = m_scene.GetVue().m_nReference;
    // Outside this class the flags are left as they were, since the handler returns before reading
    // the reference.
    const bool actif = m_scene.GetTypeModeCourant() == CGL::CLASSE_AUTRE;
    pCmdUI->Enable(actif);
    if (!actif) {
        pCmdUI->SetCheck(2);
        return;
    }
    // From the workshop view neither reference is active, so either can be chosen.
    m_bReferenceMachine = reference == NCGLVue::REFERENCE_MACHINE;
    m_bReferencePiece = reference == NCGLVue::REFERENCE_TABLE;
    const int voulue = pCmdUI->m_nID == ID_VUE_REPERE_MACHINE ? NCGLVue::REFERENCE_MACHINE : NCGLVue::REFERENCE_TABLE;
    pCmdUI->SetCheck(reference == voulue ? 1 : 0);
}

void CSceneView::SetTrajectoireVisible(bool visible)
{
    // The wish is stored even without a plan. Nothing is redrawn here: the callers refresh, which
    // lets MetAJourTrajectoires treat many views in turn.
    NCGamme* gamme = m_scene.GetGamme();
    m_bTrajectoire = visible;
    if (!gamme) return;
    NCAttribut* trajectoire = ChercheObjetTrajectoire(gamme);
    // A missing toolpath is rebuilt only when it has to be shown; hiding one that does not exist
    // needs no work. The second search can still find nothing, hence the test further down.
    if (!trajectoire && visible) {
        ReconstruitTrajectoire(gamme);
        trajectoire = ChercheObjetTrajectoire(gamme);
    }
    // The toolpath object itself: a toolpath not yet numbered for picking would otherwise
    // name the whole state.
    if (trajectoire) trajectoire->SetAffiche(m_scene.GetNumeroVue(), visible);
}

void CSceneView::OnTrajectoire()
{
    if (!m_scene.GetGamme()) return;
    SetTrajectoireVisible(!m_bTrajectoire);
    // During a run the scenes are only refreshed; the synchronisation of the views is kept for
    // when none is in progress.
    if (IsSimulationEnCours())
        GetServicesVues().RafraichitScenes();
    else
        GetServicesVues().SynchroniseVues();
    CocheBouton(ID_VUE_TRAJECTOIRE, m_bTrajectoire);
}

void CSceneView::MetAJourTrajectoires()
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    // With three programs of which one is displayed, tous and aucun are both false and the
    // toolpath is shown. With a single program that is neither fully shown nor fully hidden, the
    // visibility stays as it is. If both are true, tous wins.
    const int iso = gamme->GetNbProgrammesIso();
    const bool tous = TousProgrammesAffiches(gamme), aucun = AucunProgrammeAffiche(gamme);
    std::vector<CSceneView*> vues;
    GetServicesVues().GetListeSceneViews(vues);
    for (CSceneView* vue : vues) {
        if (tous || aucun || iso != 1) {
            const bool voulu = tous || !aucun;
            // With one ISO program the view's own command does it, its button included.
            if (iso == 1) {
                // OnTrajectoire is a toggle, so it is called only when the view's state differs
                // from the one wanted.
                if (vue->m_bTrajectoire != voulu) vue->OnTrajectoire();
            } else {
                vue->SetTrajectoireVisible(voulu);
            }
        }
        vue->Invalidate(FALSE);
    }
}

void CSceneView::OnUpdateTrajectoire(CCmdUI* pCmdUI)
{
    const bool refuse = m_scene.GetModeAffichage() == 18;
    pCmdUI->Enable(!refuse);
    pCmdUI->SetCheck(!refuse && m_scene.GetGamme() && m_bTrajectoire ? 1 : 0);
}

int CSceneView::NumeroObjetCommande() const
{
    // Only a machine element passes the pick number on, which names the entity clicked. Any other
    // element, or none, gives 0.
    NCGammeElement* element = GetElementSelection();
    return element && element->GetType() == NCGammeElement::TYPE_MACHINE ? m_nSelection : 0;
}

void CSceneView::OnTypeAffichage(UINT nID)
{
    NCGammeElement* element = GetElementSelection();
    if (!element) return;
    // Wireframe gives 0, facets 1 and the remaining command of the range 2.
    const int type = nID == ID_ELEMENT_FILAIRE ? 0 : (nID == ID_ELEMENT_FACETTE ? 1 : 2);
    GetCommandesElement().SetTypeAffichage(element, m_scene.GetNumeroVue(), NumeroObjetCommande(), type);
}

void CSceneView::OnTransparent()
{
    NCGammeElement* element = GetElementSelection();
    if (element)
        GetCommandesElement().SetTypeAffichage(element, m_scene.GetNumeroVue(), NumeroObjetCommande(),
                                               TYPE_TRANSPARENT);
}

void CSceneView::OnSigneComparaison()
{
    NCGLImage& image = GetImageLogicielle();
    // Any sign other than 1 becomes 1, so after the first use the value alternates between 1 and
    // -1. The image is not a member of this view, while only this view's picture is recomputed
    // here.
    image.SetSigneComparaison(image.GetSigneComparaison() == 1 ? -1 : 1);
    if (m_scene.IsModeImage()) ZBFuncsLib::RecalculeVue(m_scene.GetNumeroVue());
}

void CSceneView::OnVisible()
{
    if (NCGammeElement* element = GetElementSelection())
        GetCommandesElement().BasculeVisible(element, m_scene.GetNumeroVue(), NumeroObjetCommande());
}

void CSceneView::OnUpdateVisible(CCmdUI* pCmdUI)
{
    NCGammeElement* element = GetElementSelection();
    pCmdUI->Enable(element != nullptr);
    pCmdUI->SetCheck(
        element && GetCommandesElement().IsVisible(element, m_scene.GetNumeroVue(), NumeroObjetCommande()) ? 1 : 0);
}

void CSceneView::OnProprietes()
{
    if (NCGammeElement* element = GetElementSelection()) GetCommandesElement().EditeElement(element);
}

void CSceneView::OnParametresAffichage()
{
    // A machine element's dialog is given the pick number of the entity clicked.
    NCGammeElement* element = GetElementSelection();
    if (!element) return;
    GetCommandesElement().ParametresAffichage(element,
                                              element->GetType() == NCGammeElement::TYPE_MACHINE ? m_nSelection : 0);
}

void CSceneView::OnPositionAxes()
{
    NCGammeElement* element = GetElementSelection();
    if (!element || element->GetType() != NCGammeElement::TYPE_MACHINE) return;
    // The picked machine entity's axis is selected in the dialog.
    NCAttribut* attribut = GetAttributSelection();
    // The type test is what makes the static_cast valid. For another kind of attribute the dialog
    // still opens, with no axis selected.
    const NCMachineEntite* axe = attribut && attribut->GetType() == NCAttribut::ENTITE
                                     ? static_cast<NCAttributEntite*>(attribut)->GetEntite()
                                     : nullptr;
    GetCommandesElement().PositionAxes(element, axe);
}

void CSceneView::OnUpdatePositionAxes(CCmdUI* pCmdUI)
{
    NCGammeElement* element = GetElementSelection();
    pCmdUI->Enable(element && element->GetType() == NCGammeElement::TYPE_MACHINE);
}

NCListeFilPoint* CSceneView::ContourSectionBrut(NCAttributBrut& brut, NCRepere3D& repere)
{
    // Finds the section contour of a stock, or null. The contour still belongs to its object, so
    // the caller must not delete it, and repere is written only when a contour is returned. The
    // lambda accepts an object only if its contour holds at least one segment.
    auto aSection = [](NCObjetCol* objet) {
        return objet && objet->GetContour() && objet->GetContour()->ContientSegment() ? objet->GetContour() : nullptr;
    };
    // The display object the kit sections, else the stock's own object.
    for (NCObjetGraphique* o : {brut.GetAffichage(), static_cast<NCObjetGraphique*>(brut.GetObjet())})
        if (auto* objet = dynamic_cast<NCObjetCol*>(o); aSection(objet)) {
            // The frame is relative to the stock: VueNormaleSection multiplies it by the stock's
            // global frame.
            repere = objet->GetPosition();
            return objet->GetContour();
        }
    // A stock made of elements: the first element shown with a section.
    auto* ensemble = dynamic_cast<NCObjetSet*>(brut.GetObjet());
    // The null test sits in the loop condition, so a stock that is not a set goes straight to the
    // null result.
    for (UINT i = 0; ensemble && i < ensemble->GetNbElements(); ++i) {
        NCObjetElement* element = ensemble->GetElement(i);
        NCObjetCol* objet = element ? element->GetObjetCol() : nullptr;
        if (!aSection(objet)) continue;
        // The product reads from right to left: from the object to its element, then to the set.
        // Changing the order would misplace the section.
        repere = ensemble->GetPosition() * element->GetPosition() * objet->GetPosition();
        return objet->GetContour();
    }
    return nullptr;
}

bool CSceneView::SelectionneAttribut(NCAttribut* attribut)
{
    // Does from code what a click does, and numbers the attributes first for the same reason as
    // Selectionne.
    int compteur = 1;
    NumerotePourSelection(m_scene.GetEtat(), compteur);
    // The pointers are compared because an attribute outside this state may carry a number that
    // also exists here. Such an attribute is refused and the selection stays unchanged.
    if (!attribut || ChercheAttributNumero(m_scene.GetEtat(), attribut->GetNumero()) != attribut) return false;
    // The scene's picked name and the view's number are set together, so that readers of either
    // one find the same object.
    m_scene.SetNomSelectionne(unsigned(attribut->GetNumero()));
    m_nSelection = attribut->GetNumero();
    return true;
}

bool CSceneView::VueNormaleSection()
{
    // Turns the eye to face the section of the selected stock and centres it. The plane of the
    // contour gives Z and its longest edge gives X; the resulting frame is taken to the world and
    // inverted to give the observer's. False leaves the view untouched.
    auto* brut = dynamic_cast<NCAttributBrut*>(GetAttributSelection());
    NCRepere3D repereObjet;
    NCListeFilPoint* contour = brut ? ContourSectionBrut(*brut, repereObjet) : nullptr;
    if (!contour) return false;
    NCRepere3D plan;
    if (!contour || !contour->ContientSegment() || !contour->Repere(plan)) return false;
    const NCVecteur3D centre = contour->Centre();
    // The X axis follows the longest edge between consecutive points of the section.
    NCVecteur3D d;
    // Starting below zero lets the first edge be taken even if its length is 0. With edges of 10,
    // 25 and 5 the second is kept, and on a tie the earlier one stays.
    float longueur = -1.0f;
    const NCVecteur3D* precedent = nullptr;
    for (UINT i = 0; i < contour->GetNombre(); ++i) {
        const NCVecteur3D* p = contour->Element(i)->GetPointPropre();
        // Entries of the list without a point of their own are passed over, so an edge joins the
        // points on either side of them.
        if (!p) continue;
        if (precedent && (*p - *precedent).Norme() > longueur) {
            longueur = (*p - *precedent).Norme();
            d = *p - *precedent;
        }
        precedent = p;
    }
    const NCVecteur3D z = plan.GetAxeZ();
    NCVecteur3D x = d;
    // An edge along the normal cannot serve as X, so a perpendicular is built. For d = (0, 0, 5)
    // and z = (0, 0, 1), d is not along ux, so x = d × ux = (0, 5, 0), which becomes (0, 1, 0)
    // once normalised. Had d been along ux, that product would be null, hence uy.
    if (d.IsColineaire(1e-4f, z)) {
        const NCVecteur3D ux(1, 0, 0), uy(0, 1, 0);
        x = d.IsColineaire(1e-4f, ux) ? d.ProduitVectoriel(uy) : d.ProduitVectoriel(ux);
    }
    // A nonzero result means that no direction could be made.
    if (x.Normalise() != 0) return false;
    // Z × X gives Y for a right-handed frame; the other order would mirror the view.
    const NCVecteur3D y = z.ProduitVectoriel(x);
    const NCRepere3D section(centre, x, y, z);
    // In the world: the section's frame in the object, the object in the stock's placement.
    const NCRepere3D monde = brut->GetRepereGlobal() * repereObjet * section;
    NCRepere3D rotation = monde;
    // The origin is cleared so that the inverse holds the rotation alone; the translation is
    // worked out separately below. InverseOrthonorme relies on unit axes at right angles, hence
    // the care taken over x and y.
    rotation.SetOrigine(NCVecteur3D());
    NCRepere3D observateur = rotation.InverseOrthonorme();
    // The section point brought onto the eye's axis: its eye coordinates become (0, 0, z).
    const NCVecteur3D oeil = observateur.TransformePoint(monde.GetOrigine());
    // If the centre falls at (30, -12, 4) in eye coordinates, the origin moves by (-30, 12, 0) and
    // the centre lands at (0, 0, 4). Its depth is kept.
    observateur.SetOrigine(observateur.GetOrigine() - NCVecteur3D(oeil.x, oeil.y, 0.0f));
    m_scene.SetRepereObservateur(observateur);
    m_scene.Redessine();
    return true;
}

void CSceneView::OnUpdateVueNormaleSection(CCmdUI* pCmdUI)
{
    auto* brut = dynamic_cast<NCAttributBrut*>(GetAttributSelection());
    NCRepere3D repere;
    // Uses the same search as the command, so the item is enabled when a section exists, though
    // the command can still fail later on the plane or the axes. The frame found is discarded.
    pCmdUI->Enable(brut && ContourSectionBrut(*brut, repere));
}

void CSceneView::OnMiseEnPosition()
{
    NCGammeElement* element = GetElementSelection();
    if (element && IsElementPositionnable(element->GetType())) GetCommandesElement().MiseEnPosition(element, this);
}

void CSceneView::OnUpdateMiseEnPosition(CCmdUI* pCmdUI)
{
    NCGammeElement* element = GetElementSelection();
    pCmdUI->Enable(element && IsElementPositionnable(element->GetType()) && !IsThreadSimulation());
}

void CSceneView::OnRAZCouleur()
{
    if (NCGammeElement* element = GetElementSelection()) GetCommandesElement().RAZCouleur(element);
}

void CSceneView::OnOmbres()
{
    m_scene.SetOmbres(!m_scene.IsOmbres());
    m_scene.Redessine();
}

void CSceneView::OnUpdateOmbres(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_scene.IsOmbres() ? 1 : 0); }

// ---- saved views ----

bool CSceneView::AjouteVueSauvegardee()
{
    NCGamme* gamme = m_scene.GetGamme();
    if (!gamme) return false;
    // A full list is reported to the user before anything is added; without a plan the method
    // fails silently.
    if (gamme->GetListeVues().IsPleine()) {
        AfxMessageBox(
            GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, MsgMenusVue::GAMME_GARDE_PLUS_16),
            MB_OK | MB_ICONINFORMATION);
        return false;
    }
    if (!gamme->AjouteVue(m_scene.GetVue())) return false;
    // The menus are brought up to date only after a view has really been added.
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->MetAJourMenus();
    return true;
}

void CSceneView::OnAjouteVue() { AjouteVueSauvegardee(); }

void CSceneView::OnGestionnaireVues()
{
    NCGamme* gamme = m_scene.GetGamme();
    if (!gamme) return;
    auto* dialogue = new CGestionnaireVuesDlg(gamme->GetListeVues(), GetParentFrame());
    // The dialog is modeless and outlives this method, so it cannot be a local object. It is
    // deleted here only if its window could not be created; otherwise it is left to itself.
    if (!dialogue->Create(CGestionnaireVuesDlg::IDD, GetParentFrame())) delete dialogue;
}

void CSceneView::OnVueSauvegardee(UINT nID)
{
    NCGamme* gamme = m_scene.GetGamme();
    // The first id of the range gives index 0. With three saved views, index 3 and above are
    // ignored, so an outdated menu item does nothing.
    const UINT i = nID - ID_VUE_SAUVEGARDE_PREMIERE;
    if (!gamme || i >= gamme->GetListeVues().GetNombre()) return;
    m_scene.GetVue().Copie(*gamme->GetListeVues().Element(i));
    m_scene.AppliqueVue(true);
    m_scene.Redessine();
}

void CSceneView::CocheBouton(UINT id, bool coche)
{
    // Without a document frame there is no bar to update, and the call is ignored.
    if (NCCadreDocument* cadre = GetCadreDocument()) cadre->EtatBoutonBarre(id, coche);
}

// ---- measures and stock edits ----

BOOL CSceneView::OnOutilMesure(UINT nID)
{
    // FALSE tells MFC that the command was not handled, so routing goes on. That matters because
    // the id range can hold commands that are not tools.
    const int outil = OutilCommande(nID);
    if (outil == 0) return FALSE;
    // During a run the command is consumed without effect, and TRUE stops it from being routed
    // elsewhere.
    if (IsSimulationEnCours()) return TRUE;
    m_scene.SetOutilMesure(outil);
    OuvreDialogueMesure(outil);
    return TRUE;
}

// The mode is a tool number like those of OutilCommande; ActionPoint sends clicks to the tool
// while it is above 0.
void CSceneView::SetModeClicDroit(int mode) { m_scene.SetOutilMesure(mode); }

void CSceneView::FinModeClicDroit() { m_scene.FinSelection(); }

void CSceneView::OuvreDialogueMesure(int outil)
{
    NCServicesScene* services = GetServicesScene();
    if (!services) return;
    NCPanneauMesure* dialogue = services->GetPanneauMesure();
    // A panel object can remain after its window has been closed, so the window is tested as well
    // as the pointer.
    if (!dialogue || !dialogue->GetFenetre()->GetSafeHwnd()) dialogue = services->OuvrePanneauMesure();
    if (!dialogue) return;
    // The same panel serves whichever view asked last. The destructor clears this link if it still
    // points to its own scene.
    dialogue->SetScene(&m_scene);
    dialogue->SetOutil(outil);
    dialogue->GetFenetre()->ShowWindow(SW_SHOW);
    dialogue->Rafraichit();
}

void CSceneView::OnUpdateOutilMesure(CCmdUI* pCmdUI)
{
    const int outil = OutilCommande(pCmdUI->m_nID);
    if (outil == 0) {
        // The counterpart of returning FALSE in OnOutilMesure: without it, other commands of the
        // range would stop here and miss their own update handler.
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->Enable(!IsSimulationEnCours());
    pCmdUI->SetCheck(m_scene.GetOutilMesure() == outil ? 1 : 0);
}

void CSceneView::OnOptionMesure()
{
    NCEtat* etat = m_scene.GetEtat();
    if (!etat || IsSimulationEnCours()) return;
    NCEtatMesure* mesures = etat->GetEtatMesure();
    mesures->SetVariante(!mesures->IsVariante());
}

void CSceneView::OnUpdateOptionMesure(CCmdUI* pCmdUI)
{
    NCEtat* etat = m_scene.GetEtat();
    pCmdUI->Enable(etat && !IsSimulationEnCours());
    pCmdUI->SetCheck(etat && etat->GetEtatMesure()->IsVariante() ? 1 : 0);
}

void CSceneView::OnEffaceMesures()
{
    if (IsSimulationEnCours()) return;
    // Filled in by EffaceMesures; the scenes are redrawn at the end only if it comes back true.
    bool affichees = false;
    EffaceMesures(m_scene.GetEtat(), affichees);
    GetServicesInformation().GetOngletMesures().Efface();
    if (NCServicesScene* services = GetServicesScene())
        if (NCPanneauMesure* dialogue = services->GetPanneauMesure(); dialogue && dialogue->GetFenetre()->GetSafeHwnd())
            dialogue->GetFenetre()->DestroyWindow();
    // The tool is ended after its panel has gone, so that later clicks select objects again.
    m_scene.FinSelection();
    if (affichees) {
        m_scene.Invalide();
        GetServicesVues().RafraichitScenes();
    }
}

// Works from the point where the menu was opened, not from the selection number.
void CSceneView::OnSupprimeChute() { m_scene.SupprimeChute(m_pointContexte.x, m_pointContexte.y); }

void CSceneView::OnGarderBrut() { m_scene.GarderCommeBrut(m_pointContexte.x, m_pointContexte.y); }

// ---- display reference, exports, measure editor ----

void CSceneView::OnReferenceAffichage()
{
    ReferenceAffichageDlg dialogue(m_scene.GetVue(), this);
    if (dialogue.DoModal() != IDOK) return;
    // The scene's view is written only after OK, and then all scenes are refreshed.
    m_scene.GetVue().Copie(dialogue.GetVue());
    GetServicesVues().RafraichitScenes();
}

void CSceneView::OnExporteObjet()
{
    if (IsSimulationEnCours()) return;
    NCPointMesure point(0, NCPointMesure::CHOIX_NOMME, 0, false, nullptr);
    // The point is analysed again because the export needs the attribute itself; if the analysis
    // fails, nothing is exported.
    if (!m_scene.AnalyseSelection(m_pointContexte.x, m_pointContexte.y, point)) return;
    NCAttribut* attribut = point.m_pObjet;
    // When the point names no attribute, the number picked at the menu's opening is kept.
    m_nSelection = attribut ? attribut->GetNumero() : m_nSelection;
    // The Z-buffer stock under the point is found again in the grids' space.
    NCVecteur3D grilles;
    m_scene.PointGrillesZb(m_pointContexte.x, m_pointContexte.y, grilles);
    // An attribute of another kind, or none, leaves place null, and the export then receives no
    // graphic object.
    auto* place = dynamic_cast<NCAttributMep*>(attribut);
    if (NCServicesScene* services = GetServicesScene())
        services->ExporteObjet(grilles, m_nSelection, place ? place->GetObjetGraphique() : nullptr,
                               m_scene.GetTypeModeCourant(), attribut, this);
}

void CSceneView::OnUpdateExporteObjet(CCmdUI* pCmdUI) { pCmdUI->Enable(!IsSimulationEnCours()); }

void CSceneView::OnExporteZBuffer()
{
    NCServicesScene* services = GetServicesScene();
    // A selection is required, but the export itself receives the scene.
    if (IsSimulationEnCours() || !GetAttributSelection() || !services) return;
    services->ExporteZBuffer(&m_scene);
    m_scene.Redessine();
}

void CSceneView::OnEditeurMesures()
{
    if (IsSimulationEnCours()) return;
    // The measures go through a file of the work folder; what the user changed there
    // replaces the tab's lines.
    const CString chemin = GetCheminTravail("mesures.txt");
    NCOngletMesures& onglet = GetServicesInformation().GetOngletMesures();
    // The binary mode writes the text as it stands, without converting line ends. The file is
    // closed before the editor opens it, so the editor finds the complete text.
    if (FILE* f = OuvreFichier(chemin, "wb")) {
        const CString texte = onglet.GetTexte();
        std::fwrite(texte.c_str(), 1, size_t(texte.GetLength()), f);
        std::fclose(f);
    } else {
        // If the file cannot be written, the editor is not opened and the tab stays as it is.
        return;
    }
    NCSimpleEditorDlg editeur(chemin, this);
    if (editeur.DoModal() != IDOK) return;
    CStringList lignes;
    // Reading comes before the tab is cleared, so a cancelled edit or an unreadable file leaves
    // the old lines in place.
    if (!LitFichierTexte(chemin, &lignes)) return;
    onglet.Efface();
    // GetNext returns the line and moves p forward; p becomes null after the last one, and an
    // empty list does not enter the loop.
    for (POSITION p = lignes.GetHeadPosition(); p;) {
        CString ligne = lignes.GetNext(p);
        // Removes trailing blanks and any carriage return left by the file. Empty lines are kept.
        ligne.TrimRight();
        onglet.AjouteTexte(ligne);
    }
}

// ---- magnifier ----

void CSceneView::OnLoupe()
{
    if (IsRefuseModeImage()) return;
    // The wanted state is read before the switch; reading it afterwards would give the opposite
    // answer to the loop and the button.
    const bool active = !IsLoupeActive();
    if (active)
        ActiveLoupe();
    else
        DesactiveLoupe();
    std::vector<CSceneView*> vues;
    GetServicesVues().GetListeSceneViews(vues);
    // The magnifier is common to the views, so each one enters or leaves the mode, not only the
    // one that received the command.
    for (CSceneView* vue : vues) {
        if (active)
            vue->SetModeLoupe();
        else
            vue->AnnuleModeLoupe();
    }
    CocheBouton(ID_VUE_LOUPE, active);
}

void CSceneView::OnUpdateLoupe(CCmdUI* pCmdUI)
{
    const bool refuse = IsRefuseModeImage();
    pCmdUI->Enable(!refuse);
    pCmdUI->SetCheck(refuse ? 2 : (IsLoupeActive() ? 1 : 0));
}

void CSceneView::FinLoupe()
{
    // Ends the magnifier without the image mode test of OnLoupe, so it works in a mode that
    // refuses the command. The button is set from the state read back afterwards.
    DesactiveLoupe();
    std::vector<CSceneView*> vues;
    GetServicesVues().GetListeSceneViews(vues);
    for (CSceneView* vue : vues) vue->AnnuleModeLoupe();
    CocheBouton(ID_VUE_LOUPE, IsLoupeActive());
}
