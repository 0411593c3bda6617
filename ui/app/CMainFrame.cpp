#include "ui/reports/CXmlWizardDlg.h"
#include "ui/app/CMainFrame.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QThread>
#include <chrono>
#include <QToolBar>
#include <QUrl>
#include <QWidget>
#include <iterator>

#include "core/preferences/NCPreferenceLib.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/WinTouches.h"
#include "platform/win32/WinFile.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/NCRegistre.h"
#include "services/registry/Avertissements.h"
#include "ui/programs/NCConsultView.h"
#include "ui/programs/NCVueProgrammeDocument.h"
#include "platform/ui/CView.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/WinIdentifiants.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "ui/app/COrvanix8App.h"
#include "ui/app/COvnDdeSrv.h"
#include "ui/app/CShortcutDlg.h"
#include "ui/app/CToolBarSheet.h"
#include "ui/app/NCBarresCadre.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/CDockingWorkspace.h"
#include "ui/app/NCBarreVitesse.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeSimulation.h"
#include "scene/settings/NCComparParam.h"
#include "scene/settings/NCImageParam.h"
#include "platform/ui/CDocTemplate.h"
#include "ui/films/CImageView.h"
#include "ui/films/CImageView6.h"
#include "ui/frames/CChildFrameImage.h"
#include "engines/simulation/NCPlayImage.h"
#include "engines/simulation/NCSimuThread.h"
#include "platform/win32/WinEvent.h"
#include "ui/scene/CSceneView.h"
#include "platform/ui/CCmdUI.h"
#include "services/paths/CheminsUtilisateur.h"
#include "engines/simulation/NCVueProgramme.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/DoModalDepuisModele.h"
#include "ui/document/CCommandesElement.h"
#include "ui/document/CGammeDoc.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/setup/CBrideDlg.h"
#include "ui/setup/CBrutDlg.h"
#include "ui/setup/CPieceDlg.h"
#include "engines/batch/NCBatchCluster.h"
#include "ui/batch/CBatchEditorDlg.h"
#include "ui/batch/CBatchGammeDlg.h"
#include "ui/batch/CBatchListeDlg.h"
#include "ui/batch/CBatchResultDlg.h"
#include "ui/batch/CImportDlgOVN6.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/preferences/CPreferencesDlg.h"
#include "ui/setup/CMachineDlg.h"
#include "engines/simulation/MessagesSimulation.h"
#include "services/messages/NumerosSimulateur.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/zbuffer/fonctions/ZBFuncsLib.h"
#include "engines/simulation/RoutinesMoteur.h"
#include "machine/records/Indice.h"
#include "scene/gl/EcritImage.h"
#include "scene/gl/NCGLImage.h"
#include "platform/ui/CFileDialog.h"
#include "machine/state/NCEtat.h"
#include "ui/document/NCDefilClass.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/exchange/ExportGamme.h"
#include "plan/exchange/ImportGamme.h"
#include "ui/reports/FenetresEchangeGamme.h"
#include "plan/process/NCGamme.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNCREATE(CMainFrame, SECMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, SECMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_MESSAGE(CMainFrame::WM_SERT_SIMULATION, OnSertSimulation)
ON_COMMAND_RANGE(ID_IMPRIME_ONGLET_STATUT, ID_IMPRIME_ONGLETS_TOUS, OnImprimeOnglet)
ON_COMMAND(ID_SIMULATION_FILM, OnFilm)
ON_COMMAND(ID_EXPORTE_XML, OnExportXml)
ON_COMMAND(ID_EXPORTE_IMAGE_SCENE, OnExporteScene)
ON_UPDATE_COMMAND_UI(ID_EXPORTE_IMAGE_SCENE, OnUpdateGammeNonVide)
ON_COMMAND(ID_CHARGE_VIDEO, OnChargeVideo)
ON_COMMAND(ID_PANNEAU_ACTIF, OnPanneauActif)
ON_COMMAND(ID_BASCULE_WORKSPACE, BasculeWorkspace)
ON_COMMAND(ID_UTILISATEUR_NOUVEAU, OnNouvelUtilisateur)
ON_COMMAND(ID_UTILISATEUR_MODIFIER, OnModifieUtilisateur)
ON_COMMAND(ID_UTILISATEUR_SUPPRIMER, OnSupprimeUtilisateur)
ON_COMMAND(ID_UTILISATEUR_INFORMATIONS, OnInformationsUtilisateur)
ON_COMMAND(ID_UTILISATEUR_CHANGER, OnChangeUtilisateur)
ON_UPDATE_COMMAND_UI(ID_BASCULE_WORKSPACE, OnUpdatePanneaux)
ON_COMMAND(ID_BASCULE_INFORMATIONS, OnBasculeInformations)
ON_UPDATE_COMMAND_UI(ID_BASCULE_INFORMATIONS, OnUpdatePanneaux)
ON_COMMAND_RANGE(ID_BASCULE_BARRE_PRINCIPALE, ID_BASCULE_BARRE_PRINCIPALE, OnBasculeBarre)
ON_UPDATE_COMMAND_UI(ID_BASCULE_BARRE_PRINCIPALE, OnUpdateBasculeBarre)
ON_COMMAND_RANGE(ID_BASCULE_BARRE_CHARGEMENT, ID_BASCULE_BARRE_CHARGEMENT, OnBasculeBarre)
ON_UPDATE_COMMAND_UI(ID_BASCULE_BARRE_CHARGEMENT, OnUpdateBasculeBarre)
ON_COMMAND_RANGE(ID_BASCULE_BARRE_FENETRES, ID_BASCULE_BARRE_FENETRES, OnBasculeBarre)
ON_UPDATE_COMMAND_UI(ID_BASCULE_BARRE_FENETRES, OnUpdateBasculeBarre)
ON_COMMAND_RANGE(ID_BASCULE_BARRE_SCENE, ID_BASCULE_BARRE_SCENE, OnBasculeBarre)
ON_UPDATE_COMMAND_UI(ID_BASCULE_BARRE_SCENE, OnUpdateBasculeBarre)
ON_COMMAND_RANGE(ID_BASCULE_BARRE_PROGRAMME, ID_BASCULE_BARRE_PROGRAMME, OnBasculeBarre)
ON_UPDATE_COMMAND_UI(ID_BASCULE_BARRE_PROGRAMME, OnUpdateBasculeBarre)
ON_COMMAND_RANGE(ID_BASCULE_BARRE_SIMULATION, ID_BASCULE_BARRE_SIMULATION, OnBasculeBarre)
ON_UPDATE_COMMAND_UI(ID_BASCULE_BARRE_SIMULATION, OnUpdateBasculeBarre)
ON_COMMAND_RANGE(ID_BASCULE_BARRE_MESURE, ID_BASCULE_BARRE_MESURE, OnBasculeBarre)
ON_UPDATE_COMMAND_UI(ID_BASCULE_BARRE_MESURE, OnUpdateBasculeBarre)
ON_COMMAND_RANGE(ID_BASCULE_BARRE_DETAIL, ID_BASCULE_BARRE_DETAIL, OnBasculeBarre)
ON_UPDATE_COMMAND_UI(ID_BASCULE_BARRE_DETAIL, OnUpdateBasculeBarre)
ON_COMMAND_RANGE(ID_BASCULE_BARRE_VITESSE, ID_BASCULE_BARRE_VITESSE, OnBasculeBarre)
ON_UPDATE_COMMAND_UI(ID_BASCULE_BARRE_VITESSE, OnUpdateBasculeBarre)
ON_COMMAND(ID_PLEIN_ECRAN, OnPleinEcran)
ON_UPDATE_COMMAND_UI(ID_PLEIN_ECRAN, OnUpdatePleinEcran)
ON_COMMAND(ID_MOUVEMENT_AXES, OnMouvementAxes)
ON_UPDATE_COMMAND_UI(ID_MOUVEMENT_AXES, OnUpdateMouvementAxes)
ON_COMMAND(ID_LUMIERES, OnLumieres)
ON_UPDATE_COMMAND_UI(ID_LUMIERES, OnUpdateLumieres)
ON_COMMAND(ID_BATCH_AJOUTER, OnBatchAjouter)
ON_COMMAND(ID_BATCH_EXECUTER, OnBatchExecuter)
ON_COMMAND(ID_SIMULATION_DEBUT, OnDebutHorsVue)
ON_COMMAND(ID_BATCH_GENERAL, OnBatchGeneral)
ON_COMMAND(ID_BATCH_GAMME, OnBatchGamme)
ON_COMMAND(ID_EXPORTE_GAMME, OnExporterGamme)
ON_UPDATE_COMMAND_UI(ID_EXPORTE_GAMME, OnUpdateGammeNonVide)
ON_COMMAND(ID_IMPORTE_GAMME, OnImporterGamme)
ON_COMMAND(ID_IMPORTE_CONFIG_PC, OnImporterConfigPC)
ON_COMMAND(ID_IMPORTE_CONFIG_UNIX, OnImporterConfigUnix)
ON_COMMAND(ID_MISE_EN_POSITION, OnMiseEnPosition)
ON_UPDATE_COMMAND_UI(ID_MISE_EN_POSITION, OnUpdateMiseEnPosition)
ON_COMMAND(ID_CHARGE_LIBRAIRIE_OUTILS, OnLibrairieOutils)
ON_COMMAND(ID_CHARGE_BRUT, OnChargeBrut)
ON_COMMAND(ID_CHARGE_BRIDE, OnChargeBride)
ON_COMMAND(ID_CHARGE_PIECE, OnChargePiece)
ON_COMMAND(ID_CHARGE_MACHINE, OnMachine)
ON_COMMAND(ID_PREFERENCES, OnPreferences)
ON_COMMAND(ID_RACCOURCIS, OnRaccourcis)
ON_COMMAND(ID_PERSONNALISE_BARRES, OnPersonnaliseBarres)
ON_UPDATE_COMMAND_UI_RANGE(ID_IMPRIME_ONGLET_STATUT, ID_IMPRIME_ONGLETS_TOUS, OnUpdateImprimeOnglet)
ON_WM_SHOWWINDOW()
ON_CONTROL(CBN_SELCHANGE, ID_COMBO_CANAUX, OnChoixCanal)
ON_COMMAND(ID_HELP, OnAide)
ON_COMMAND(ID_RAFRAICHIT, OnRafraichit)
END_MESSAGE_MAP()

namespace {

struct DefinitionBarre {
    UINT id;
    int titre; // message [8,titre,0,0]
    std::vector<UINT> boutons;
    UINT bitmap, bitmapGrand;
    bool visible;
};

// The toolbars of the frame with their buttons (0 a separator) and bitmaps. The speed
// toolbar's controls are not buttons of a strip: it has none here.
const DefinitionBarre kBarres[] = {
    {IDW_BARRE_PRINCIPALE,
     MsgBarrePrincipale::GROUPE,
     {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_HELP},
     768,
     736,
     true},
    {IDW_BARRE_FENETRES,
     MsgBarreFenetres::GROUPE,
     {ID_NOUVELLE_SCENE, ID_NOUVEAU_PROGRAMME, ID_NOUVEAU_MULTI_PROGRAMME},
     763,
     742,
     true},
    {IDW_BARRE_CHARGEMENT,
     MsgBarreChargement::GROUPE,
     {ID_CHARGE_MACHINE, ID_CHARGE_LIBRAIRIE_OUTILS, ID_CHARGE_BRUT, ID_CHARGE_BRIDE, ID_CHARGE_PIECE},
     761,
     739,
     true},
    {IDW_BARRE_SIMULATION,
     MsgSimulation::GROUPE,
     {ID_SIMULATION_DEBUT, ID_SIMULATION_USINER, ID_SIMULATION_PAS_A_PAS, ID_SIMULATION_ARRETER,
      ID_SIMULATION_PARAMETRES, 0, ID_SIMULATION_COMPARAISON, 0, ID_SIMULATION_MESURE, 0, ID_SIMULATION_PLANS_COUPE, 0,
      ID_SIMULATION_FILM},
     760,
     738,
     true},
    {IDW_BARRE_DETAIL, MsgBarreDetail::GROUPE, {ID_SIMULATION_ZOOM_FENETRE}, 767, 752, false},
    {IDW_BARRE_PROGRAMME,
     MsgBarreProgramme::GROUPE,
     {ID_PROGRAMME_PREMIERE_LIGNE, ID_PROGRAMME_BLOC_PRECEDENT, ID_PROGRAMME_BLOC_COURANT, ID_PROGRAMME_BLOC_SUIVANT,
      ID_PROGRAMME_DERNIERE_LIGNE, ID_PROGRAMME_DEBUT_TRAJECTOIRE, ID_PROGRAMME_FIN_TRAJECTOIRE,
      ID_PROGRAMME_TRAJECTOIRE_COMPENSEE, ID_PROGRAMME_SUPPRIME_MARQUES, ID_PROGRAMME_CADRE_FIXE, ID_PROGRAMME_EDITION,
      ID_EDIT_FIND, ID_EDIT_REPLACE, ID_PROGRAMME_NUMEROTATION, ID_PROGRAMME_ENREGISTRE, ID_PROGRAMME_ENREGISTRE_SOUS,
      ID_PROGRAMME_ENREGISTRE_TOUT, ID_PROGRAMME_ANNULE_COPIE},
     765,
     750,
     false},
    {IDW_BARRE_MESURE,
     MsgBarreMesure::GROUPE,
     {ID_MESURE_EPAISSEUR, ID_MESURE_OPTION, ID_MESURE_POINT, ID_MESURE_PLAN, ID_MESURE_DISTANCE, ID_MESURE_ANGLE,
      ID_MESURE_DIAMETRE, ID_MESURE_POSITION_OUTIL, ID_MESURE_CERCLE, ID_MESURE_OUTIL_PLAN, ID_MESURE_EDITEUR,
      ID_MESURE_EFFACE},
     762,
     741,
     false},
    {IDW_BARRE_SCENE,
     MsgScene::GROUPE,
     {ID_VUE_STANDARD, ID_VUE_REPERE_MACHINE, ID_VUE_REPERE_PIECE, ID_VUE_REFERENCE, 0, ID_VUE_AJUSTEE, ID_VUE_XY,
      ID_VUE_YZ, ID_VUE_XZ, 0, ID_VUE_LOUPE, 0, ID_STYLE_FILAIRE, ID_STYLE_ARETES, ID_STYLE_OMBRE, 0,
      ID_VUE_TRAJECTOIRE},
     764,
     749,
     false},
};
constexpr size_t NB_BARRES = std::size(kBarres);

const UINT kIndicateurs[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The toolkit's notification that a control hosted in a toolbar was made.
constexpr UINT NOTIFICATION_CONTROLE_CREE = 257;

// A drop-down list in a toolbar, after its buttons.
bool CreeComboBarre(CComboBox& combo, CToolBar* barre, UINT id, int largeur)
{
    QToolBar* qt = barre ? barre->GetBarreQt() : nullptr;
    if (!qt ||
        !combo.Create(CBS_DROPDOWNLIST | WS_VSCROLL | WS_CHILD | WS_VISIBLE, CRect(0, 0, largeur, 200), barre, id))
        return false;
    combo.SetOwner(barre->GetOwner());
    qt->addWidget(combo.GetWidget());
    return true;
}

CMainFrame* CadreProgramme = nullptr;

// Every frame's command texts, in the user's language: the prompt and the tooltip of the
// catalogue. A command without a prompt shows the idle one ("Ready") rather than an empty
// status bar; a command without a tooltip shows none.
bool TextesCommandeCadre(UINT id, CString& invite, CString& bulle)
{
    invite = id == AFX_IDS_IDLEMESSAGE ? CString() : CMainFrame::GetTexteInvite(id);
    if (invite.IsEmpty())
        invite = CatalogueMessages.GetMessage(3, MsgGammeSansMouvement::GROUPE, MsgGammeSansMouvement::PRET, 0);
    bulle = CMainFrame::GetTexteBulle(id);
    return true;
}

// The Z-buffer engine's own picture into the software image of a scene view, which the
// picture display modes show: scaled to the view, rows from the top, blue, green, red.
// The engine's screens are drawn whole at the view's size the first time, when it is asked
// (entier) and when the view changed size; then the moves' changes keep them up to date.
void CopieEcranZb(CGL& scene, NCIterateurSimuZb& moteur, bool entier)
{
    std::vector<uint8_t> rgb;
    int l = 0, h = 0;
    NCGLImage* image = scene.GetImage();
    const int L = scene.GetLargeur(), H = scene.GetHauteur();
    if (!image || L <= 0 || H <= 0) return;
    if (entier || !moteur.ImageRGB(rgb, l, h) || l != L || h != H) {
        moteur.RedessineImage(L, H);
        if (!moteur.ImageRGB(rgb, l, h)) return;
    }
    if (l <= 0 || h <= 0) return;
    image->Prepare(L, H, 24, false);
    BYTE* pixels = image->GetPixels();
    if (!pixels) return;
    const int ligne = image->GetLargeur();
    for (int y = 0; y < H; ++y) {
        const int ys = int(int64_t(y) * h / H);
        for (int x = 0; x < L; ++x) {
            const uint8_t* p = &rgb[3 * (size_t(ys) * size_t(l) + size_t(int64_t(x) * l / L))];
            BYTE* o = pixels + 3 * (size_t(y) * size_t(ligne) + size_t(x));
            o[0] = p[2];
            o[1] = p[1];
            o[2] = p[0];
        }
    }
    image->SetZoneSale(false);
    image->SetCopieComplete(true);
    // The picture's frames take a point of the scene's drawing space to its pixel of the
    // engine's screen, so that picks and overlays in the picture find what it shows.
    NCRepere3D versEcran;
    if (!moteur.RepereEcran(versEcran)) return;
    auto* gl = dynamic_cast<NCGL*>(&scene);
    const NCRepere3D versGlobal = gl ? moteur.GetEtatAffichage().GetRepereVue(gl).Inverse() : NCRepere3D();
    image->SetRepereVue(versEcran * moteur.RepereGlobalGrilles().Inverse() * versGlobal);
    // Pixels to normalised coordinates, y upwards; the nearer a cell, the smaller its depth.
    image->SetRepereProjection(NCRepere3D(NCVecteur3D(-1.0f, 1.0f, 0.0f), NCVecteur3D(2.0f / float(L), 0.0f, 0.0f),
                                          NCVecteur3D(0.0f, -2.0f / float(H), 0.0f),
                                          NCVecteur3D(0.0f, 0.0f, -1.0e-5f)));
}

// The engine's refresh of its pictures in the windows (on the interface thread): every scene
// view showing the engine's screens (whole, their changes, or in the comparison display) for
// that view number, or all, takes them again.
void RafraichitEcransZb(int vue)
{
    NCIterateurSimuZb* zb = ZBFuncsLib::GetIterateur();
    if (!zb || QThread::currentThread() != QCoreApplication::instance()->thread()) return;
    std::vector<CSceneView*> vues;
    GetListeSceneViews(vues);
    for (CSceneView* v : vues) {
        CScene& scene = v->GetScene();
        const int mode = scene.GetModeAffichage();
        if (mode != 15 && mode != 16 && mode != 18) continue;
        if (vue != ZBFuncsLib::TOUTES_VUES && scene.GetNumeroVue() != vue) continue;
        if (!zb->RafraichitVue(scene.GetNumeroVue())) continue;
        CopieEcranZb(scene, *zb, false);
        scene.Redessine();
    }
}

} // namespace

struct CMainFrame::Barre {
    CToolBar barre;
    const DefinitionBarre* definition = nullptr;
};

CMainFrame* GetMainFrame() { return CadreProgramme; }

void CMainFrame::PosteMessage(UINT message, WPARAM w, LPARAM l)
{
    m_simulation.PosteMessage(message, w, l);
    if (HWND h = m_hWnd) ::PostMessage(h, WM_SERT_SIMULATION, 0, 0);
}

// Read by the simulation thread: kept as the window is shown or hidden.
bool CMainFrame::IsVisible() const { return m_bVisible; }

void CMainFrame::OnShowWindow(BOOL bShow, UINT nStatus)
{
    SECMDIFrameWnd::OnShowWindow(bShow, nStatus);
    m_bVisible = bShow != FALSE;
}

LRESULT CMainFrame::OnSertSimulation(WPARAM, LPARAM)
{
    m_bVisible = IsWindowVisible() != FALSE;
    auto* gamme = dynamic_cast<NCGammeSelection*>(GetGammeCourante());
    m_simulation.SetGamme(gamme);
    m_simulation.Sert(0);
    const bool fin = m_simulation.Compte(MSG_SIMU_FIN) > 0;
    // Only what was served is forgotten: a message the thread posted meanwhile waits for
    // its own serving, and its sender for the reply.
    m_simulation.OublieServis();
    // The run's end: the interface's half of the handshake puts the plan at the stop
    // position, which brings every view there.
    if (fin) {
        // A replay leaves the plan where it ended and goes. A run stays, finished, with the
        // plan at its last position: its engine keeps the machined stock on screen for the
        // measures and sections until the rewind, the next run or a reload removes it.
        NCSimuThread* thread = GetSimulation();
        if (thread && thread->IsSelection())
            LibereThreadSimulation();
        else if (thread)
            GardeResumeSimulation(thread);
        SynchroniseVues();
        if (m_pDefil) m_pDefil->Termine();
        // The run's controller errors are in the channels' logs; the files it could not
        // write are said.
        AfficheErreurs();
        if (COrvanix8App* app = GetApplication()) app->DitEchecsEcriture();
    }
    return 0;
}

void CMainFrame::SertMessage(const NCCadreSansFenetre::Message& m)
{
    NCSimuThread* thread = GetSimulation();
    NCGamme* gamme = GetGammeCourante();
    // A state a message points at is read only while its sender waits: the current thread's
    // engine's display state (a message left from a thread that was stopped since is not).
    NCIterateurSimu* moteur = thread ? thread->GetIterateur() : nullptr;
    const auto etatDuMoteur = [moteur](uintptr_t p) {
        return moteur && p == reinterpret_cast<uintptr_t>(&moteur->GetEtatAffichage());
    };
    switch (m.numero) {
    case MSG_SIMU_SCENES: RafraichitScenes(); return;
    case MSG_SIMU_VUES_PROGRAMME: SynchroniseVuesProgramme(); return;
    case MSG_SIMU_JOURNAL: AfficheAlertes(GetCheminAlerte()); return;
    case MSG_SIMU_ETAT:
        // The engine's display state, read while the thread waits for the reply.
        if (etatDuMoteur(uintptr_t(m.w)) && gamme && gamme->GetEtat(0)) {
            NCEtat* etat = gamme->GetEtat(0);
            CopieEtatComplet(thread->GetTypeMoteur(), *reinterpret_cast<const NCEtat*>(m.w), *etat);
            gamme->ActiveRevolutions(*etat);
            gamme->MetAJourRevolutions(*etat);
            if (m.l == 1 || m.l == 3) etat->PlaceObjets();
        }
        return;
    case MSG_SIMU_ETAT_REVOLUTION:
        // The bodies of revolution follow the engine's state, read while the thread waits.
        if (etatDuMoteur(uintptr_t(m.w)) && gamme) {
            NCEtat& etat = *reinterpret_cast<NCEtat*>(m.w);
            gamme->ActiveRevolutions(etat);
            gamme->MetAJourRevolutions(etat);
        }
        return;
    case MSG_SIMU_ETAT_ZBUFFER:
        // A pause of a Z-buffer run: the plan's state at its position, and the engine's own.
        if (m.w && etatDuMoteur(uintptr_t(m.l)) && gamme && gamme->GetEtat(0)) {
            NCConsult::Indice position = *reinterpret_cast<const NCConsult::Indice*>(m.w);
            position.CalculeEtat(*gamme->GetEtat(0));
            gamme->GetEtat(0)->PlaceObjets();
            if (auto* zb = dynamic_cast<NCIterateurSimuZb*>(thread ? thread->GetIterateur() : nullptr))
                zb->SynchroniseEtat();
        }
        return;
    case MSG_SIMU_POSITION: {
        const int64_t maintenant =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        if (gamme && maintenant - m_nDernierStatut >= 250) {
            m_nDernierStatut = maintenant;
            EcritFichierStatut(gamme->GetEtat(0));
        }
        return;
    }
    case MSG_SIMU_RAPPORT:
        // A pause or the end: the reports of the state the run stopped at, whatever the
        // position messages the 250 ms pace left out.
        if (gamme) {
            m_nDernierStatut = 0;
            EcritFichierStatut(gamme->GetEtat(0));
            EcritFichierInfo();
        }
        return;
    case MSG_SIMU_PROGRES_POSITION:
    case MSG_SIMU_PROGRES_DEBUT:
    case MSG_SIMU_PROGRES_FIN:
    case MSG_SIMU_PROGRES_LIBELLE:
    case MSG_SIMU_PROGRES_PAUSE: {
        if (!m_pDefil) m_pDefil = std::make_unique<NCDefilClass>(&m_barreEtat);
        // A pause no stop point caused still holds the running text: the bar says it paused.
        CString texte = thread ? thread->GetTexteEtat() : CString();
        if (m.numero == MSG_SIMU_PROGRES_PAUSE &&
            texte == CatalogueMessages.GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS,
                                                  MsgEtatSimulation::EN_COURS))
            texte = CatalogueMessages.GetMessage(8, MsgSimulation::GROUPE, MsgSimulation::PAUSE, 0);
        m_pDefil->Sert(m.numero, m.w, m.l, texte.c_str());
        return;
    }
    default: SertVues(m); return;
    }
}

void CMainFrame::SertVues(const NCCadreSansFenetre::Message& m)
{
    COrvanix8App* app = GetApplication();
    NCPlayImage* film = app ? app->GetPlayImage() : nullptr;
    if (m.numero == MSG_FILM_POSITION && film) {
        if (auto* gamme = dynamic_cast<NCGammeSelection*>(GetGammeCourante())) gamme->SetRecordCourant(UINT(m.w));
        SetEvent(film->GetEvenementPosition());
        return;
    }
    if (m.numero == MSG_SIMU_FILM && m.w == FILM_VUE && film) {
        if (auto* vue = dynamic_cast<CImageView6*>(reinterpret_cast<NCVueFilm*>(m.l)))
            vue->Redessine();
        else
            RafraichitScenes();
        SetEvent(film->GetEvenementImage());
        return;
    }
    if (m.numero == MSG_SIMU_FILM && m.w >= FILM_DEBUT && m.w <= FILM_ARRET) {
        SertFilm(UINT(m.w), UINT(m.l));
        return;
    }
    if (m.numero == MSG_FILM_FIN) {
        // Only an image window in front ends the playback; else the thread waits for it.
        if (film && dynamic_cast<CChildFrameImage*>(MDIGetActive())) app->ArretePlayImage();
        return;
    }
    if (m.numero == MSG_SIMU_MODE_SCENE) {
        // The run's scene, or every scene view but a Z-buffer zoom window: the kit's display
        // modes of its cut runs, the Z-buffer picture whole (15) or its changes (16).
        auto* document = dynamic_cast<CGammeDoc*>(GetGammeDocActif());
        CSceneView* zoom = document ? document->GetVueZoom() : nullptr;
        std::vector<CSceneView*> vues;
        GetListeSceneViews(vues);
        NCSimuThread* thread = GetSimulation();
        // A display mode left from a run that was stopped since changes nothing.
        if (!thread) return;
        auto* zb = dynamic_cast<NCIterateurSimuZb*>(thread->GetIterateur());
        if ((m.l == 15 || m.l == 16) && !zb) return;
        for (CSceneView* vue : vues)
            if ((m.w == 0 && vue != zoom) || static_cast<CGL*>(&vue->GetScene()) == reinterpret_cast<CGL*>(m.w)) {
                if (zb && (m.l == 15 || m.l == 16)) CopieEcranZb(vue->GetScene(), *zb, m.l == 15);
                vue->GetScene().SetMode(int(m.l));
                vue->GetScene().Redessine();
                // Each display step of the run is on screen before the run goes on (the
                // thread waits for this message's reply), so the machining is seen step by
                // step rather than in the repaints the window system gathers.
                if (zb && (m.l == 15 || m.l == 16)) vue->UpdateWindow();
            }
    }
}

CString CMainFrame::NomFilmAvi(const CString& nom)
{
    const CString extension = NCFileSystem::GetExtension(nom);
    if (extension.CompareNoCase("avi") == 0) return nom;
    const int point = nom.Find('.');
    return (point < 0 ? nom : nom.Left(point)) + ".avi";
}

void CMainFrame::SertFilm(UINT variante, UINT record)
{
    CSceneView* vue = CSceneView::GetVueCourante();
    if (variante == FILM_IMAGE) {
        if (vue) vue->AjouteImageFilm(record);
        return;
    }
    if (variante == FILM_ARRET) {
        if (vue) vue->ArreteFilm();
        return;
    }
    NCGamme* gamme = GetGammeCourante();
    NCImageParam* images = gamme ? gamme->GetImageParam() : nullptr;
    if (!vue || !images) return;
    images->SetNomFichier(NomFilmAvi(images->GetNomFichier()));
    if (vue->DemarreFilm(images->GetCheminFilm())) return;
    // The run goes on without its film.
    if (NCSimuThread* thread = GetSimulation()) thread->SetFilm(false);
    BoiteMessageApplication(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                                         MsgErreursFenetres::ARRETEZ_SIMULATION_AVANT_CHARGER,
                                                         MsgErreursFenetres::PAS_ENREGISTREMENT_VIDEO_FILM),
                            MB_OK | MB_ICONWARNING);
}

void CMainFrame::AppliqueEspaceSimulation()
{
    if (IsThreadSimulation()) return;
    m_espace.Capture();
    if (m_espaceSimulation.Lire()) m_espaceSimulation.Applique(m_espace);
}

void CMainFrame::RestaureEspaceNormal()
{
    if (!m_espaceSimulation.GetRacine()) return;
    m_espaceSimulation.Capture();
    m_espace.Applique(m_espaceSimulation);
}

void CMainFrame::ListeVuesProgramme(std::vector<NCVueProgramme*>& vues)
{
    vues.clear();
    CDocument* gamme = GetGammeDocActif();
    for (POSITION pos = gamme ? gamme->GetFirstViewPosition() : nullptr; pos;)
        if (auto* v = dynamic_cast<NCVueProgramme*>(gamme->GetNextView(pos))) vues.push_back(v);
}

CMainFrame::CMainFrame() : m_barres(new Barre[NB_BARRES])
{
    CadreProgramme = this;
    m_simulation.SetVisible(true);
    m_simulation.SetServeur([this](const NCCadreSansFenetre::Message& m) { SertMessage(m); });
    ZBFuncsLib::SetCrochetRafraichit(&RafraichitEcransZb);
}

CMainFrame::~CMainFrame()
{
    // File > Exit deletes the frame from its own window's end: the idle processing that
    // follows must not reach it.
    if (COrvanix8App* app = GetApplication()) app->OublieCadre(this);
    if (CadreProgramme == this) {
        CFrameWnd::SetTextesCommandes(nullptr);
        ZBFuncsLib::SetCrochetRafraichit(nullptr);
    }
    m_pServeurDDE.reset();
    m_pPanneauActif = nullptr;
    if (CadreProgramme == this) CadreProgramme = nullptr;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (SECMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CFrameWnd::SetTextesCommandes(&TextesCommandeCadre);
    // The picture centred on black behind the documents' windows.
    m_fondMDI.SetImage(714);
    m_fondMDI.SetCouleurFond(RGB(0, 0, 0));
    m_fondMDI.SetMode(CMDIClientWnd::MODE_CENTRE);
    if (!m_fondMDI.SubclassWindow(m_hWndMDIClient)) return -1;
    m_barreEtat.SetSimulationEnCours([] { return IsSimulationEnCours(); });
    if (!m_barreEtat.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_barreEtat.SetIndicators(kIndicateurs, int(std::size(kIndicateurs))))
        return -1;

    EnableDocking(CBRS_ALIGN_ANY);
    for (size_t i = 0; i < NB_BARRES; ++i) {
        const DefinitionBarre& d = kBarres[i];
        Barre& b = m_barres[i];
        b.definition = &d;
        if (!b.barre.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS, CRect(0, 0, 0, 0),
                              d.id) ||
            !b.barre.SetButtons(d.boutons.data(), int(d.boutons.size())))
            return -1;
        b.barre.SetWindowText(CatalogueMessages.GetMessage(8, d.titre, 0, 0));
        b.barre.EnableDocking(d.id == IDW_BARRE_MESURE ? CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM : CBRS_ALIGN_ANY);
        DockControlBarEx(&b.barre, AFX_IDW_DOCKBAR_TOP, int(i), d.id == IDW_BARRE_MESURE ? 2 : 1);
        ShowControlBar(&b.barre, d.visible, TRUE);
    }
    m_pBarres = std::make_unique<NCBarresCadre>(*this);
    AppliqueGrandesIcones();
    if (!CreeComboBarre(m_comboCanaux, GetBarreOutils(IDW_BARRE_FENETRES), ID_COMBO_CANAUX, 110) ||
        !CreeComboBarre(m_comboComparaison, GetBarreOutils(IDW_BARRE_MESURE), ID_COMBO_COMPARAISON, 110))
        return -1;
    InitialiseControleBarre(ID_COMBO_COMPARAISON, NOTIFICATION_CONTROLE_CREE);
    InitialiseControleBarre(ID_COMBO_CANAUX, NOTIFICATION_CONTROLE_CREE);

    // The speed toolbar holds controls, not buttons.
    if (!m_barreVitesse.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                                 IDW_BARRE_VITESSE))
        return -1;
    m_barreVitesse.SetWindowText(
        CatalogueMessages.GetMessage(8, MsgVitesseSimulation::GROUPE, MsgVitesseSimulation::VITESSE_SIMULATION, 0));
    m_barreVitesse.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
    DockControlBarEx(&m_barreVitesse, AFX_IDW_DOCKBAR_TOP, 4, 1);
    ShowControlBar(&m_barreVitesse, TRUE, TRUE);
    m_pVitesse = std::make_unique<NCBarreVitesse>();
    if (!m_pVitesse->Cree(m_barreVitesse)) return -1;
    m_pVitesse->Prepare();
    MetAJourBarreVitesse();

    m_pWorkspace = std::make_unique<CDockingWorkspace>();
    if (!m_pWorkspace->Create(
            this, CatalogueMessages.GetMessage(4, MsgEspaceTravail::GROUPE, MsgEspaceTravail::ESPACE_TRAVAIL, 0),
            WS_CHILD | WS_VISIBLE | CBRS_LEFT, CBRS_EX_STDCONTEXTMENU, 59648))
        return -1;
    m_pWorkspace->EnableDocking(CBRS_ALIGN_ANY);
    DockControlBarEx(m_pWorkspace.get(), AFX_IDW_DOCKBAR_LEFT, 0, 0, 0.25f, 250);

    m_pInformation = std::make_unique<CDockingInformation>();
    if (!m_pInformation->Create(
            this, CatalogueMessages.GetMessage(4, MsgRapportVolume::GROUPE, MsgRapportVolume::INFORMATION, 0),
            WS_CHILD | WS_VISIBLE | CBRS_LEFT, CBRS_EX_STDCONTEXTMENU, 59649))
        return -1;
    m_pInformation->EnableDocking(CBRS_ALIGN_ANY);
    DockControlBarEx(m_pInformation.get(), AFX_IDW_DOCKBAR_BOTTOM, 1, 1, 0.75f, 150);

    m_espace.SetCleRegistre(GetCleRegistre());
    m_pServeurDDE = std::make_unique<COvnDdeSrv>();
    // Another simulator keeping the service (a batch run beside the user's) leaves this one
    // without it, as it should; any other failure is told.
    if (!m_pServeurDDE->Create(COvnDdeSrv::SERVICE) && !TransmetCommandeDDE(nullptr)) {
        CString texte;
        texte.Format("Service failed to start. Error: %d", int(m_pServeurDDE->GetLastError()));
        BoiteMessageApplication(texte, MB_OK);
    }
    return 0;
}

CToolBar* CMainFrame::GetBarreOutils(UINT id)
{
    if (id == IDW_BARRE_PROGRAMME) return nullptr;
    if (id == IDW_BARRE_VITESSE) return &m_barreVitesse;
    for (size_t i = 0; i < NB_BARRES; ++i)
        if (m_barres[i].definition && m_barres[i].definition->id == id) return &m_barres[i].barre;
    return nullptr;
}

void CMainFrame::OnPreferences() { OuvrePreferences(); }

void CMainFrame::OnRaccourcis()
{
    CShortcutDlg dialogue(this);
    dialogue.Prepare(*this);
    if (dialogue.DoModal() == IDOK && dialogue.IsModifie()) dialogue.AppliqueEtSauve();
}

void CMainFrame::OnPersonnaliseBarres()
{
    CToolBarSheet feuille(this);
    CToolBarsPage barres(m_pBarres.get());
    CToolBarsCmdPage commandes(m_pBarres.get());
    const CString titres[] = {
        CatalogueMessages.GetMessage(2, MsgPageBarres::GROUPE, MsgPageBarres::BARRES_OUTILS, 0),
        CatalogueMessages.GetMessage(2, MsgPageCommandes::GROUPE, MsgPageCommandes::COMMANDES, 0)};
    CPropertyPage* pages[] = {&barres, &commandes};
    for (int i = 0; i < 2; ++i) {
        pages[i]->m_psp.dwFlags |= PSP_USETITLE;
        pages[i]->m_psp.pszTitle = titres[i].c_str();
        feuille.AddPage(pages[i]);
    }
    for (UINT id : {IDW_BARRE_PRINCIPALE, IDW_BARRE_CHARGEMENT, IDW_BARRE_SCENE, IDW_BARRE_SIMULATION,
                    IDW_BARRE_PROGRAMME, IDW_BARRE_MESURE, IDW_BARRE_DETAIL})
        for (const DefinitionBarre& d : kBarres)
            if (d.id == id) commandes.AjouteCategorie(CatalogueMessages.GetMessage(8, d.titre, 0, 0), d.boutons);
    feuille.DoModal();
    // The changes show as they are made: the state is stored however the sheet ends.
    m_pBarres->Sauve();
}

CMainFrame::BoutonsBarre CMainFrame::GetBoutonsDefaut(UINT id)
{
    for (const DefinitionBarre& d : kBarres)
        if (d.id == id) return {d.boutons, d.bitmap, d.bitmapGrand, d.visible};
    return {};
}

std::vector<CToolBar*> CMainFrame::GetBarresBoutons()
{
    std::vector<CToolBar*> barres;
    for (size_t i = 0; i < NB_BARRES; ++i)
        if (m_barres[i].definition && m_barres[i].barre.m_hWnd) barres.push_back(&m_barres[i].barre);
    if (m_barreVitesse.m_hWnd) barres.push_back(&m_barreVitesse);
    return barres;
}

CToolBar* CMainFrame::GetBarreCadre(UINT id)
{
    for (CToolBar* barre : GetBarresBoutons())
        if (UINT(barre->GetDlgCtrlID()) == id) return barre;
    return nullptr;
}

void CMainFrame::AppliquePolicePanneaux()
{
    if (CDockingInformation* information = GetDockingInformation()) information->AppliquePolice();
    if (CDockingWorkspace* espace = GetDockingWorkspace()) espace->AppliquePolice();
}

void CMainFrame::AppliqueGrandesIcones()
{
    m_bGrandesIcones = PreferencesCourantes && PreferencesCourantes->IsGrandesIconesToolbars();
    for (size_t i = 0; i < NB_BARRES; ++i) {
        Barre& b = m_barres[i];
        if (!b.definition || !b.barre.m_hWnd) continue;
        // The buttons take the size of the strip's images, which they are cut from.
        const SIZE image = m_bGrandesIcones ? SIZE{24, 22} : SIZE{16, 15};
        b.barre.SetSizes(SIZE{image.cx + 7, image.cy + 7}, image);
        b.barre.LoadBitmap(m_bGrandesIcones ? b.definition->bitmapGrand : b.definition->bitmap);
    }
    if (m_pBarres) m_pBarres->RafraichitImages();
    RecalcLayout();
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (SECMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return m_pPanneauActif && m_pPanneauActif->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMainFrame::BasculeInformations(bool immediat)
{
    if (m_pInformation && m_pInformation->m_hWnd)
        ShowControlBar(m_pInformation.get(), !m_pInformation->IsWindowVisible(), immediat ? FALSE : TRUE);
}

void CMainFrame::BasculeWorkspace()
{
    if (m_pWorkspace && m_pWorkspace->m_hWnd)
        ShowControlBar(m_pWorkspace.get(), !m_pWorkspace->IsWindowVisible(), TRUE);
}

void CMainFrame::RafraichitArbreUtilisateur(bool remplit)
{
    if (!m_pWorkspace || !m_pWorkspace->m_hWnd) return;
    CTreeUsers& arbre = m_pWorkspace->GetArbreUtilisateur();
    if (!remplit) {
        arbre.Rafraichit(nullptr, false);
        return;
    }
    arbre.Rafraichit(nullptr, true);
    if (PreferencesCourantes && PreferencesCourantes->m_bAllUsers)
        arbre.AfficheTousUtilisateurs();
    else
        arbre.AfficheUtilisateurCourant();
}

void CMainFrame::RafraichitArbreFonctions(bool remplit)
{
    if (m_pWorkspace && m_pWorkspace->m_hWnd) m_pWorkspace->GetArbreFonctions().Rafraichit(nullptr, remplit);
}

bool CMainFrame::IsStatutAffiche() const { return m_pInformation && m_pInformation->m_hWnd; }

bool CMainFrame::IsInformationAffichee() const { return m_pInformation && m_pInformation->m_hWnd; }

void CMainFrame::ChargeInformation(const CString& chemin)
{
    if (m_pInformation && m_pInformation->m_hWnd) m_pInformation->ChargeInformation(chemin);
}

void CMainFrame::ChargeStatut(const CString& chemin)
{
    if (m_pInformation && m_pInformation->m_hWnd) m_pInformation->ChargeStatut(chemin);
}

void CMainFrame::AfficheAlertes(const CString& chemin)
{
    if (m_pInformation && m_pInformation->m_hWnd) m_pInformation->AfficheAlertes(chemin);
}

void CMainFrame::AfficheErreurs()
{
    if (m_pInformation && m_pInformation->m_hWnd) m_pInformation->AfficheErreurs(GetGammeCourante());
}

// A measure's text in the measures tab, which comes to the front.
void CMainFrame::AfficheMesure(const CString& texte)
{
    if (m_pInformation && m_pInformation->m_hWnd) m_pInformation->AfficheMesure(texte);
}

void CMainFrame::EffaceMesures()
{
    if (m_pInformation && m_pInformation->m_hWnd) m_pInformation->EffaceMesures();
}

CString CMainFrame::GetTexteMesures() const
{
    CString texte;
    if (m_pInformation && m_pInformation->m_hWnd)
        for (const CString& ligne : m_pInformation->GetMesures().GetLignes()) texte += ligne + "\r\n";
    return texte;
}

void CMainFrame::EffaceInformation()
{
    if (m_pInformation && m_pInformation->m_hWnd) m_pInformation->Efface();
}

void CMainFrame::AfficheVariables(NCEtat* etat)
{
    if (m_pInformation && m_pInformation->m_hWnd) m_pInformation->AfficheVariables(etat);
}

void CMainFrame::OnImprimeOnglet(UINT nID)
{
    if (!m_pInformation || !m_pInformation->m_hWnd || !GetGammeCourante()) return;
    switch (nID) {
    case ID_IMPRIME_ONGLET_STATUT: m_pInformation->ImprimeStatut(true); break;
    case ID_IMPRIME_ONGLET_INFORMATION: m_pInformation->ImprimeInformation(true); break;
    case ID_IMPRIME_ONGLET_ALERTES: m_pInformation->ImprimeAlertes(true); break;
    case ID_IMPRIME_ONGLET_ERREURS: m_pInformation->ImprimeErreurs(true); break;
    case ID_IMPRIME_ONGLET_MESURES: m_pInformation->ImprimeMesures(true); break;
    case ID_IMPRIME_ONGLETS_TOUS: m_pInformation->ImprimeTout(); break;
    default: break;
    }
}

void CMainFrame::OnUpdateImprimeOnglet(CCmdUI* pCmdUI) { pCmdUI->Enable(GetGammeCourante() != nullptr); }

bool CMainFrame::IsVueFilm() const { return m_pVueImage || m_pVueImage6; }

CWnd* CMainFrame::GetPanneauEspaceTravail() const { return m_pWorkspace.get(); }

void CMainFrame::ActiveMesuresInformation()
{
    if (m_pInformation && m_pInformation->m_hWnd) m_pInformation->ActiveMesures();
}

namespace {

// The view menu's toolbar entries and the toolbars they show or hide.
struct CommandeBarre {
    UINT commande;
    UINT barre;
};
const CommandeBarre BARRES_VUE[] = {
    {ID_BASCULE_BARRE_PRINCIPALE, IDW_BARRE_PRINCIPALE}, {ID_BASCULE_BARRE_CHARGEMENT, IDW_BARRE_CHARGEMENT},
    {ID_BASCULE_BARRE_FENETRES, IDW_BARRE_FENETRES},     {ID_BASCULE_BARRE_SCENE, IDW_BARRE_SCENE},
    {ID_BASCULE_BARRE_PROGRAMME, IDW_BARRE_PROGRAMME},   {ID_BASCULE_BARRE_SIMULATION, IDW_BARRE_SIMULATION},
    {ID_BASCULE_BARRE_MESURE, IDW_BARRE_MESURE},         {ID_BASCULE_BARRE_DETAIL, IDW_BARRE_DETAIL},
    {ID_BASCULE_BARRE_VITESSE, IDW_BARRE_VITESSE},
};

UINT BarreDeCommande(UINT commande)
{
    for (const CommandeBarre& c : BARRES_VUE)
        if (c.commande == commande) return c.barre;
    return 0;
}

} // namespace

void CMainFrame::OnBasculeBarre(UINT commande)
{
    CToolBar* barre = GetBarreCadre(BarreDeCommande(commande));
    if (!barre || !barre->m_hWnd) return;
    ShowControlBar(barre, !barre->IsWindowVisible(), FALSE);
    // Kept at once, for the next start and the next login.
    if (m_pBarres) m_pBarres->Sauve();
}

void CMainFrame::OnUpdateBasculeBarre(CCmdUI* pCmdUI)
{
    CToolBar* barre = GetBarreCadre(BarreDeCommande(pCmdUI->m_nID));
    pCmdUI->Enable(barre && barre->m_hWnd);
    pCmdUI->SetCheck(barre && barre->m_hWnd && barre->IsWindowVisible() ? 1 : 0);
}

void CMainFrame::OnUpdatePanneaux(CCmdUI* pCmdUI)
{
    CWnd* panneau =
        pCmdUI->m_nID == ID_BASCULE_WORKSPACE ? static_cast<CWnd*>(m_pWorkspace.get()) : m_pInformation.get();
    pCmdUI->SetCheck(panneau && panneau->m_hWnd && panneau->IsWindowVisible() ? 1 : 0);
}

void CMainFrame::OnPleinEcran()
{
    // The frame over the whole screen, its menus kept so that the same entry brings it back.
    QWidget* fenetre = GetWidget();
    if (!fenetre) return;
    if (fenetre->isFullScreen())
        fenetre->showMaximized();
    else
        fenetre->showFullScreen();
}

void CMainFrame::OnUpdatePleinEcran(CCmdUI* pCmdUI)
{
    QWidget* fenetre = GetWidget();
    pCmdUI->SetCheck(fenetre && fenetre->isFullScreen() ? 1 : 0);
}

void CMainFrame::OnMouvementAxes()
{
    NCGamme* gamme = GetGammeCourante();
    CCommandesElement commandes;
    if (gamme) commandes.PositionAxes(gamme->GetPremiereMachine(), nullptr);
}

void CMainFrame::OnUpdateMouvementAxes(CCmdUI* pCmdUI)
{
    NCGamme* gamme = GetGammeCourante();
    pCmdUI->Enable(gamme && gamme->GetPremiereMachine() && !IsSimulationEnCours());
}

void CMainFrame::OnUpdateLumieres(CCmdUI* pCmdUI)
{
    // The plan's light element is what the dialog edits; a plan written without one gets one
    // when the command runs, except while a run holds the plan's elements.
    NCGamme* gamme = GetGammeCourante();
    pCmdUI->Enable(gamme && (gamme->GetPremierElement(NCGammeElement::TYPE_LIGHT) || !IsThreadSimulation()));
}

void CMainFrame::OnLumieres()
{
    NCGamme* gamme = GetGammeCourante();
    if (!gamme) return;
    NCGammeElement* lumieres = gamme->GetPremierElement(NCGammeElement::TYPE_LIGHT);
    if (!lumieres && !IsThreadSimulation()) {
        // The lights a new plan starts with, as the cut planes' element is made on demand.
        lumieres = gamme->CreerElement(NCGammeElement::TYPE_LIGHT);
        if (!lumieres) return;
        gamme->AjouteElement(lumieres);
        lumieres->SetCharge(true);
    }
    CCommandesElement commandes;
    commandes.OuvreLumieres(lumieres);
}

void CMainFrame::OnUpdateMiseEnPosition(CCmdUI* pCmdUI)
{
    // Placements move the plan's objects: not while a run (running, paused or ended) holds them.
    pCmdUI->Enable(GetGammeCourante() && !IsThreadSimulation());
}

void CMainFrame::OnMiseEnPosition()
{
    // The first placeable element of the current plan.
    CCommandesElement commandes;
    commandes.MiseEnPosition(nullptr, this);
}

INT_PTR CMainFrame::OuvreLibrairieOutils(CUser* utilisateur, const CString& chemin)
{
    COutilsDlg dialogue(utilisateur ? utilisateur : UtilisateurCourant, chemin, this);
    return DoModalDepuisModele(dialogue, COutilsDlg::IDD);
}

void CMainFrame::OnLibrairieOutils() { OuvreLibrairieOutils(UtilisateurCourant, CString()); }

namespace {
// The kit's cut engines hold the stocks and parts of a run.
bool IsObjetsTenus()
{
    if (IsSimulationEnCours()) return true;
    NCSimuThread* thread = GetSimulation();
    return thread && (thread->GetTypeMoteur() == 2 || thread->GetTypeMoteur() == 3);
}
} // namespace

INT_PTR CMainFrame::OuvreBrut(CUser* utilisateur, const CString& chemin)
{
    if (IsObjetsTenus()) return IDCANCEL;
    CBrutDlg dialogue(utilisateur, chemin, this);
    return DoModalDepuisModele(dialogue, CBrutDlg::IDD);
}

INT_PTR CMainFrame::OuvreBride(CUser* utilisateur, const CString& chemin)
{
    CBrideDlg dialogue(utilisateur, chemin, this);
    return DoModalDepuisModele(dialogue, CBrideDlg::IDD);
}

INT_PTR CMainFrame::OuvrePiece(CUser* utilisateur, const CString& chemin)
{
    if (IsObjetsTenus()) return IDCANCEL;
    CPieceDlg dialogue(utilisateur, chemin, this);
    return DoModalDepuisModele(dialogue, CPieceDlg::IDD);
}

void CMainFrame::OnChargeBrut() { OuvreBrut(UtilisateurCourant, CString()); }

void CMainFrame::OnChargeBride() { OuvreBride(UtilisateurCourant, CString()); }

void CMainFrame::OnChargePiece() { OuvrePiece(UtilisateurCourant, CString()); }

int CMainFrame::OuvreMachine(CUser* utilisateur, const CString& chemin)
{
    CMachineDlg dialogue(utilisateur, chemin, this);
    return int(DoModalDepuisModele(dialogue, CMachineDlg::IDD));
}

void CMainFrame::OnExportXml()
{
    // The report of the active plan; nothing without one.
    if (!GetGammeCourante()) return;
    CXmlWizardDlg wizard(this);
    wizard.DoModal();
}

void CMainFrame::OnFilm() { OuvreFenetreFilm(true); }

CFrameWnd* CMainFrame::OuvreFenetreFilm(bool signaleAbsent)
{
    // One film window at a time, on the first plan, for the film its simulation element
    // names in the user's films folder: the Z-buffer engine's picture film, or a film.
    COrvanix8App* app = GetApplication();
    CDocument* document = app ? app->GetPremiereGamme() : nullptr;
    NCGamme* gamme = GetGammeCourante();
    NCGammeSimulation* simulation = gamme ? gamme->GetGammeSimulation() : nullptr;
    if (IsVueFilm() || !document || !simulation || !simulation->GetImageParam() || !UtilisateurCourant) return nullptr;
    const bool images = int(simulation->GetTypeSimulation()) == NCGammeSimulation::SIMULATION_ZBUFFER;
    CDocTemplate* modele = images ? app->GetModeleImage6() : app->GetModeleImage();
    if (!modele) return nullptr;
    const CString film =
        UtilisateurCourant->GetRepertoire(REPERTOIRE_SAUVEGARDES) + simulation->GetImageParam()->GetNomFichier();
    // No run recorded the film yet: an empty window would say nothing, and would keep the
    // next run from starting until it is closed.
    const CString lu = images ? CImageView6::NomImages(film) : film;
    if (!NCFileSystem().Existe(lu)) {
        if (signaleAbsent)
            BoiteMessageApplication(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                                                 MsgErreursFenetres::ARRETEZ_SIMULATION_AVANT_CHARGER,
                                                                 MsgErreursFenetres::PAS_DE_FILM) +
                                        "\n" + lu,
                                    MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    app->SetBarreCourante(512);
    CFrameWnd* cadre = modele->CreateNewFrame(document, nullptr);
    if (!cadre) return nullptr;
    modele->InitialUpdateFrame(cadre, document, TRUE);
    // Shown in its normal state first: restoring a frame made maximized gives it back its
    // first size, whatever place and size the film gave it.
    cadre->ShowWindow(SW_SHOWNORMAL);
    if (auto* vue = dynamic_cast<CImageView6*>(cadre->GetActiveView())) {
        // Over the scene that shows the run's computed image, when one does.
        CRect place;
        int largeur = 0, hauteur = 0;
        if (IsThreadSimulation() && GetCadreVueImage(place, largeur, hauteur)) cadre->MoveWindow(&place);
        m_pVueImage6 = vue;
        vue->SetLieAuFichier(true);
        if (!IsThreadSimulation()) vue->PaletteParDefaut();
        vue->SetNomImages(film);
        vue->OuvreImages();
    } else if (auto* vue = dynamic_cast<CImageView*>(cadre->GetActiveView())) {
        m_pVueImage = vue;
        vue->SetNomFilm(film);
        vue->OuvreFilm(film);
    }
    return cadre;
}

void CMainFrame::OuvreFilm(const CString& chemin)
{
    if (IsThreadSimulation()) {
        BoiteMessageApplication(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                                             MsgErreursFenetres::ARRETEZ_SIMULATION_AVANT_CHARGER, 0),
                                MB_OK);
        return;
    }
    if (m_pVueImage) {
        if (CFrameWnd* cadre = m_pVueImage->GetParentFrame()) MDIActivate(cadre);
        m_pVueImage->SetNomFilm(chemin);
        m_pVueImage->OuvreFilm(chemin);
        return;
    }
    if (m_pVueImage6) {
        if (CFrameWnd* cadre = m_pVueImage6->GetParentFrame()) MDIActivate(cadre);
        m_pVueImage6->SetNomImages(chemin);
        m_pVueImage6->OuvreImages();
        return;
    }
    COrvanix8App* app = GetApplication();
    if (!app) return;
    app->SetBarreCourante(512);
    const bool images = chemin.GetLength() >= 4 && chemin.Right(4) == ".pic";
    CDocTemplate* modele = images ? app->GetModeleImage6() : app->GetModeleImage();
    CDocument* document = app->GetPremiereGamme();
    CFrameWnd* cadre = modele ? modele->CreateNewFrame(document, nullptr) : nullptr;
    if (!cadre) return;
    modele->InitialUpdateFrame(cadre, document, TRUE);
    cadre->ShowWindow(SW_SHOWNORMAL);
    if (auto* vue = dynamic_cast<CImageView6*>(cadre->GetActiveView())) {
        m_pVueImage6 = vue;
        vue->PaletteParDefaut();
        vue->SetNomImages(chemin);
        vue->OuvreImages();
    } else if (auto* vue = dynamic_cast<CImageView*>(cadre->GetActiveView())) {
        m_pVueImage = vue;
        vue->SetNomFilm(chemin);
        vue->OuvreFilm(chemin);
    }
}

void CMainFrame::OnChargeVideo()
{
    for (CView* vue : {static_cast<CView*>(m_pVueImage), static_cast<CView*>(m_pVueImage6)})
        if (CFrameWnd* cadre = vue ? vue->GetParentFrame() : nullptr) cadre->DestroyWindow();
    OublieVuesFilm();
    CFileDialog dialogue(TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
                         CatalogueMessages.GetMessage(2, MsgFilmsAviPic::GROUPE, MsgFilmsAviPic::FILMS_AVI_PIC_AVI, 0),
                         this);
    const CString dossier = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_SAUVEGARDES) : CString();
    dialogue.m_ofn.lpstrInitialDir = dossier.c_str();
    if (dialogue.DoModal() != IDOK) return;
    OuvreFilm(dialogue.GetPathName());
}

void CMainFrame::OnUpdateGammeNonVide(CCmdUI* pCmdUI)
{
    NCGamme* gamme = GetGammeCourante();
    pCmdUI->Enable(gamme && gamme->GetNombre() > 0);
}

void CMainFrame::OnExporteScene()
{
    if (!GetGammeCourante()) return;
    CFileDialog dialogue(
        FALSE, "jpg", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
        CatalogueMessages.GetMessage(6, MsgFiltresFichiers::GROUPE, MsgFiltresFichiers::IMAGES_JPEG_JPG_JPG, 0), this);
    const CString titre =
        CatalogueMessages.GetMessage(2, MsgExporterScene::GROUPE, MsgExporterScene::EXPORTER_SCENE, 0);
    const CString dossier = UtilisateurCourant ? UtilisateurCourant->GetRepertoire(REPERTOIRE_TRAVAIL) : CString();
    dialogue.m_ofn.lpstrTitle = titre.c_str();
    dialogue.m_ofn.lpstrInitialDir = dossier.c_str();
    if (dialogue.DoModal() != IDOK) return;
    CString chemin = dialogue.GetPathName();
    const CString extension = NCFileSystem::GetExtension(chemin);
    // Only JPEG pictures are written: another extension is refused rather than replaced.
    if (!extension.IsEmpty() && extension != "jpg") {
        BoiteMessageApplication(
            CatalogueMessages.GetMessage(2, MsgExporterScene::GROUPE, MsgExporterScene::SCENE_ECRIT_IMAGE_JPEG, 0),
            MB_OK);
        return;
    }
    if (extension.IsEmpty()) chemin += ".jpg";
    NCFileSystem::NormaliseChemin(chemin);
    RafraichitScenes();
    // The plan's scene window in front, else its first one.
    COrvanix8App* app = GetApplication();
    CDocument* document = app ? app->GetPremiereGamme() : nullptr;
    CSceneView* vue = GetSceneViewActive();
    if (vue && vue->GetDocument() != document) vue = nullptr;
    for (POSITION pos = document && !vue ? document->GetFirstViewPosition() : nullptr; pos && !vue;)
        vue = dynamic_cast<CSceneView*>(document->GetNextView(pos));
    int ecrit = 0;
    if (vue && vue->GetSafeHwnd()) {
        CScene& scene = vue->GetScene();
        scene.Redessine();
        scene.ActiveContexte();
        ecrit = EcritImageContexte(chemin, scene.GetLargeur(), scene.GetHauteur());
    }
    BoiteMessageApplication(
        ecrit ? CatalogueMessages.GetMessage(2, MsgExporterScene::GROUPE, MsgExporterScene::IMAGE_SCENE_ETE_ECRITE, 0) +
                    " " + chemin
              : CatalogueMessages.GetMessage(2, MsgExporterScene::GROUPE, MsgExporterScene::IMAGE_SCENE_PAS_PU, 0),
        MB_OK);
}

void CMainFrame::OnPanneauActif()
{
    CString nom = "NULL";
    if (m_pPanneauActif && m_pPanneauActif->m_hWnd) m_pPanneauActif->GetWindowText(nom);
    CString texte;
    texte.Format("Window is: %s", nom.c_str());
    BoiteMessageApplication(texte, MB_OK);
}

void CMainFrame::MetAJourBarreVitesse()
{
    if (!m_pVitesse) return;
    m_pGammeVitesse = GetGammeCourante();
    m_pSceneVitesse = GetSceneViewActive();
    m_pVitesse->MetAJour();
}

void CMainFrame::MetAJourCurseurSimulation(bool force)
{
    MetAJourBarreVitesse();
    if (m_pVitesse) m_pVitesse->RafraichitValeurs(force);
}

void CMainFrame::SuitBarreVitesse()
{
    if (m_pGammeVitesse != GetGammeCourante() || m_pSceneVitesse != GetSceneViewActive()) MetAJourBarreVitesse();
}

void CMainFrame::ReinitialiseAncrages()
{
    GetAncragesVues().assign(1, AFX_IDW_DOCKBAR_LEFT);
    // A layout of the plan before, kept in memory, would be written as the new plan's.
    m_espace.Oublie();
    m_espaceSimulation.Oublie();
    // The new plan's tree shows its channels again.
    RemplitComboCanaux(false, 0, -1);
    for (UINT id : {IDW_BARRE_PRINCIPALE, IDW_BARRE_CHARGEMENT, IDW_BARRE_FENETRES, IDW_BARRE_SIMULATION})
        if (CToolBar* b = GetBarreOutils(id); b && !b->IsWindowVisible()) ShowControlBar(b, TRUE, TRUE);
    if (m_pInformation && m_pInformation->m_hWnd && !m_pInformation->IsWindowVisible())
        ShowControlBar(m_pInformation.get(), TRUE, TRUE);
    RecalcLayout();
}

void CMainFrame::OnClose()
{
    COrvanix8App* app = GetApplication();
    if (app && app->IsSimulationEnCours()) {
        BoiteMessageApplication(
            CatalogueMessages.GetMessage(3, MsgKit::GROUPE, MsgKit::SIMULATION_COURS_ARRETEZ_AVANT, 0),
            MB_OK | MB_ICONWARNING);
        return;
    }
    if (BoiteMessageApplication(CatalogueMessages.GetMessage(6, MsgProgrammesGammeOnt::GROUPE,
                                                             MsgProgrammesGammeOnt::RUBRIQUE_QUITTER_ORVANIX,
                                                             MsgProgrammesGammeOnt::QUITTER_ORVANIX),
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (PreferencesCourantes && UtilisateurCourant)
        PreferencesCourantes->SauveSous(UtilisateurCourant->GetCheminPreferences());
    // The toolbars as they are shown now (a command may have shown the measure bar).
    if (m_pBarres && UtilisateurCourant) m_pBarres->Sauve();
    if (app)
        if (CDocument* gamme = app->GetPremiereGamme()) app->SauveEspaceTravail(gamme->GetPathName());
    SECMDIFrameWnd::OnClose();
}

void CMainFrame::InitialiseControleBarre(UINT id, UINT notification)
{
    if (notification != NOTIFICATION_CONTROLE_CREE) return;
    if (id == ID_COMBO_COMPARAISON && m_comboComparaison.m_hWnd) {
        // The kinds 0 to 4 and 6 of comparison.
        m_comboComparaison.ResetContent();
        for (int type : {0, 1, 2, 3, 4, 6}) m_comboComparaison.AddString(GetNomTypeComparaison(type));
        m_comboComparaison.SetCurSel(0);
        m_comboComparaison.EnableWindow(FALSE);
    } else if (id == ID_COMBO_CANAUX && m_comboCanaux.m_hWnd) {
        m_comboCanaux.EnableWindow(FALSE);
    }
}

void CMainFrame::ActiveComboComparaison(bool actif)
{
    if (m_comboComparaison.m_hWnd) m_comboComparaison.EnableWindow(actif ? TRUE : FALSE);
}

void CMainFrame::RemplitComboCanaux(bool actif, int nombre, int courant)
{
    if (!m_comboCanaux.m_hWnd) return;
    m_comboCanaux.ResetContent();
    const CString libelle = CatalogueMessages.GetMessage(8, MsgCanal::GROUPE, MsgCanal::CANAL, 0);
    for (int i = 0; i < nombre; ++i) {
        CString texte;
        texte.Format("%s%d", libelle.c_str(), i);
        m_comboCanaux.AddString(texte);
    }
    if (courant >= 0 && courant < nombre) m_comboCanaux.SetCurSel(courant);
    m_comboCanaux.EnableWindow(actif ? TRUE : FALSE);
}

int CMainFrame::GetComboCanal() const { return m_comboCanaux.m_hWnd ? m_comboCanaux.GetCurSel() : -1; }

void CMainFrame::SetComboCanal(int index)
{
    if (m_comboCanaux.m_hWnd) m_comboCanaux.SetCurSel(index);
}

void CMainFrame::AfficheCanaux(int nombre, int courant)
{
    if (nombre < 2)
        RemplitComboCanaux(false, 0, -1);
    else
        RemplitComboCanaux(true, nombre, courant);
}

void CMainFrame::OnChoixCanal()
{
    const int canal = GetComboCanal();
    if (canal < 0) return;
    // The plan tree shows the channel (the plan's elements, the scenes and the program views
    // follow it); the program view in front shows that channel's programs.
    auto* document = dynamic_cast<CGammeDoc*>(GetGammeDocActif());
    if (CGammeViewTree* arbre = document ? document->GetArbreGamme() : nullptr) arbre->ChoisitCanal(canal);
    CFrameWnd* actif = GetActiveFrame();
    auto* vue = actif && actif != this ? dynamic_cast<NCConsultView*>(actif->GetActiveView()) : nullptr;
    if (vue && vue->GetCanal() != canal) {
        vue->SetCanal(vue->GetMachine(), canal);
        vue->Recharge();
    }
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    // F5 runs the open plan's simulation (its menu entry's accelerator); with no plan open it
    // refreshes the windows.
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5 && !GetGammeDocActif() &&
        GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0) {
        SendMessage(WM_COMMAND, ID_RAFRAICHIT, 0);
        return TRUE;
    }
    return SECMDIFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::OnRafraichit()
{
    if (!GetActiveDocument() && !GetGammeCourante()) return;
    RafraichitArbresGamme(false);
    RafraichitScenes();
    CDocument* gamme = GetGammeDocActif();
    for (POSITION pos = gamme ? gamme->GetFirstViewPosition() : nullptr; pos;)
        if (auto* vue = dynamic_cast<NCVueProgrammeDocument*>(gamme->GetNextView(pos))) vue->RafraichitPosition();
    RafraichitArbreUtilisateur(false);
}

void CMainFrame::OnAide() { WinHelp(0, HELP_CONTEXTE); }

CString CMainFrame::WinHelp(DWORD_PTR, UINT nCmd)
{
    if (nCmd != HELP_CONTEXTE) return CString();
    // The catalogue names the language in its own tongue: "Français" is French too.
    const CString langue = LitLangue();
    const bool francais = langue.CompareNoCase("French") == 0 || langue.CompareNoCase("Fran\xe7"
                                                                                      "ais") == 0;
    const CString chemin = RegistreProgramme.LitValeur("REPMAIN", GetCleRegistre(), HKEY_LOCAL_MACHINE) +
                           (francais ? "\\Help\\ORVANIX8_french.chm" : "\\Help\\ORVANIX8_english.chm");
    NCFileSystem fs;
    CString normal = chemin;
    NCFileSystem::NormaliseChemin(normal);
    // There is no help viewer of our own: the desktop opens the file with the one it knows.
    if (!fs.Existe(normal) || !QDesktopServices::openUrl(QUrl::fromLocalFile(QtCheminHote(normal))))
        BoiteMessageApplication(
            CatalogueMessages.GetMessage(3, MsgFichierAideNe::GROUPE, MsgFichierAideNe::FICHIER_AIDE_NE_PEUT, 0) + " " +
                normal,
            MB_OK | MB_ICONWARNING);
    return normal;
}

bool CMainFrame::DupliqueEspaceTravailGamme()
{
    COrvanix8App* app = GetApplication();
    CDocument* document = app && GetGammeCourante() ? app->GetPremiereGamme() : nullptr;
    const CString plan = document ? document->GetPathName() : CString();
    if (plan.GetLength() < 4) return false;
    const CString espace = plan.Left(plan.GetLength() - 4) + ".wsp";
    NCFileSystem fs;
    m_espaceSimulation.m_fichier = espace + "2";
    return fs.Existe(espace) && fs.CopieFichier(espace, espace + "2", false);
}

void CMainFrame::OnExporterGamme()
{
    auto* document = dynamic_cast<CGammeDoc*>(GetGammeDocActif());
    FenetresEchangeGamme fenetres;
    if (UtilisateurCourant && document) ExporteGamme(*UtilisateurCourant, document->GetGamme(), fenetres);
}

void CMainFrame::OnImporterGamme()
{
    if (!UtilisateurCourant) return;
    FenetresEchangeGamme fenetres;
    ImporteGamme(*UtilisateurCourant, fenetres);
    RafraichitArbreUtilisateur(false);
}

void CMainFrame::OnImporterConfigPC()
{
    if (UtilisateurCourant && ImporteConfigPC(*UtilisateurCourant)) RafraichitArbreUtilisateur(false);
}

void CMainFrame::OnImporterConfigUnix()
{
    if (UtilisateurCourant && ImporteConfigUnix(*UtilisateurCourant)) RafraichitArbreUtilisateur(false);
}

void CMainFrame::OnBatchExecuter()
{
    CBatchGammeDlg dialogue(this);
    if (dialogue.DoModal() != IDOK) return;
    NCPlanificateurTache planificateur;
    const CString tache = "Orvanix2000.job";
    switch (dialogue.GetChoix()) {
    case CBatchGammeDlg::CHOIX_PLUS_TARD: {
        // Another computer is a node of the Slurm cluster: the work item submits the batch there.
        CString parametres = "-b";
        if (dialogue.IsDistant()) {
            CString raison;
            if (!NCBatchCluster::VerifiePlace(dialogue.GetPartition().c_str(), dialogue.GetPoste().c_str(), raison)) {
                AfxMessageBox(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                                           MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                                                           MsgErreursFenetres::CLUSTER_OFFRE_PAS_NOEUD) +
                                  " " + raison,
                              MB_OK);
                return;
            }
            parametres += " --slurm";
            if (!dialogue.GetPartition().IsEmpty()) parametres += " --partition " + dialogue.GetPartition();
            if (!dialogue.GetPoste().IsEmpty()) parametres += " --node " + dialogue.GetPoste();
        }
        // A refusal says why: the scheduler's own answer.
        CString reponse;
        if (planificateur.Programme(tache, GetRepertoireLogiciels() + "Orvanix8.exe", parametres, dialogue.GetMoment(),
                                    dialogue.GetUtilisateur(), dialogue.GetMotDePasse(), dialogue.IsDistant(),
                                    dialogue.GetPoste(), dialogue.GetFrequence(), &reponse) != 0)
            AfxMessageBox(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                                       MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                                                       MsgErreursFenetres::BATCH_PAS_PU_ETRE) +
                              " " + reponse,
                          MB_OK);
        break;
    }
    case CBatchGammeDlg::CHOIX_MAINTENANT: LanceBatchMaintenant(); break;
    case CBatchGammeDlg::CHOIX_ANNULATION: planificateur.Annule(tache); break;
    default: break;
    }
}

bool CMainFrame::LanceBatchMaintenant()
{
    // Asked again while a run goes on (its messages are let through): refused, by what it is.
    if (IsModeBatch()) {
        AfxMessageBox(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_EXISTE_DEJA,
                                                   MsgErreursFenetres::BATCH_EN_COURS),
                      MB_OK);
        return false;
    }
    // A run that has ended goes, as before the next run: the batch runs its plans on their
    // own and reloads the document's plan afterwards. A run under way or paused stays.
    if (IsSimulationTerminee()) ArreteSimulation();
    if (IsThreadSimulation()) {
        AfxMessageBox(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_EXISTE_DEJA,
                                                   MsgErreursFenetres::SIMULATION_COURS_BATCH_NE),
                      MB_OK);
        return false;
    }
    auto* document = dynamic_cast<CGammeDoc*>(GetGammeDocActif());
    const bool pourLeBatch = !document;
    if (!document)
        if (COrvanix8App* app = GetApplication(); app && app->NouvelleGamme())
            document = dynamic_cast<CGammeDoc*>(GetGammeDocActif());
    if (!document) return false;
    document->LanceBatch();
    // A plan made only to run the batch goes with it: the frame is left with no plan, as it was.
    if (pourLeBatch) {
        document->SetModifiedFlag(FALSE);
        document->OnCloseDocument();
    }
    return true;
}

void CMainFrame::OnDebutHorsVue()
{
    COrvanix8App* app = GetApplication();
    if (auto* document = dynamic_cast<CGammeDoc*>(app ? app->GetPremiereGamme() : nullptr))
        document->DemandeArretBatch();
}

void CMainFrame::OnBatchAjouter()
{
    CBatchListeDlg dialogue(this);
    dialogue.DoModal();
    RafraichitArbreUtilisateur(false);
}

void CMainFrame::OnBatchGeneral()
{
    CBatchEditorDlg dialogue(1, CString(), nullptr, this);
    dialogue.DoModal();
}

void CMainFrame::OnBatchGamme()
{
    CBatchResultDlg dialogue(this);
    dialogue.DoModal();
    if (!dialogue.IsOuverture()) return;
    // The plan opens as its user's, who is current for the time of the opening.
    CUser* avant = UtilisateurCourant;
    if (dialogue.GetUtilisateurPlan()) UtilisateurCourant = dialogue.GetUtilisateurPlan();
    if (COrvanix8App* app = GetApplication()) app->OuvreGamme(dialogue.GetPlanAOuvrir(), true);
    UtilisateurCourant = avant;
}
