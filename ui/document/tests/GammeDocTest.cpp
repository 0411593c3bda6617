// The process-plan document in its windows, under the window layer's test display: a sample
// plan opened through the plan template shows its tree, a scene window opens on it, the saved
// views stop at sixteen, and a scene frame stays open while the simulation runs.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/simulation/MessagesSimulation.h"
#include "engines/simulation/NCCadreSansFenetre.h"
#include "engines/simulation/NCIterateurSimu.h"
#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCSimuThread.h"
#include "engines/simulation/PiloteSimulation.h"
#include "geometry/mesh/NCListeFilPoint.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCEtatMesure.h"
#include "machine/state/NCAttributObjet.h"
#include "plan/current/NCObjetColTrajectoire.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeSimulation.h"
#include "scene/settings/NCAlerteParam.h"
#include "ui/reports/NCGammeInfo.h"
#include "ui/reports/NCOutilInfo.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/CMDIFrameWnd.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCBoitesMessage.h"
#include "services/application/CrochetsApplication.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/cutplanes/NCPlansCoupe.h"
#include "scene/gl/EcritImage.h"
#include "scene/sets/NCBrut.h"
#include "scene/gl/NCGLVue.h"
#include "scene/settings/NCAffichageParam.h"
#include "services/messages/CMessage.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CUser.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CGammeDoc.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/controls/CProgressDlg.h"
#include "ui/document/UtilitairesInterface.h"
#include "ui/frames/CChildFrameScene.h"
#include "ui/frames/CChildFrameView.h"
#include "ui/frames/NCDockableFrameScene.h"
#include "ui/frames/NCDockableFrameView.h"
#include "ui/frames/NCMultiDocTemplateScene.h"
#include "ui/frames/NCMultiDocTemplateView.h"
#include "ui/plan/CGammeView.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/scene/CGestionnaireVuesDlg.h"
#include "ui/machine/CPositionAxeInitDlg.h"
#include "ui/scene/CSceneDlgParam.h"
#include "ui/scene/CSceneView.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "platform/ui/CComboBox.h"
#include "ui/simulation/CMesureDlg.h"
#include "ui/simulation/CSimulationDlgAffichage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/simulation/CSimulationDlg.h"
#include "ui/simulation/CSimulationDlgTypes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// A main frame that keeps the simulation thread's messages; while it is visible the thread
// waits for replies it never gets, so the run stays running until it is stopped.
class CCadreEssai : public SECMDIFrameWnd, public NCCadreDocument, public NCCadreSimulation {
public:
    void PosteMessage(UINT message, WPARAM w, LPARAM l) override
    {
        if (visible)
            ++messages;
        else
            sansFenetre.PosteMessage(message, w, l);
    }
    std::atomic<int> messages{0};
    bool IsVisible() const override { return visible; }
    bool visible = false;
    NCCadreSansFenetre sansFenetre;
    int menus = 0;
    void MetAJourMenus() override { ++menus; }
    int curseurs = 0; // the speed controls refreshed after new simulation parameters
    void MetAJourCurseurSimulation(bool) override { ++curseurs; }
    std::vector<CString> alertes; // the files shown in the alerts pane
    void AfficheAlertes(const CString& chemin) override { alertes.push_back(chemin); }
    // The views the Z-buffer engine makes its sessions for.
    std::vector<CGL*> vuesGL;
    void ListeVuesGL(std::vector<CGL*>& vues) override { vues = vuesGL; }
    CString mesures;
    void AfficheMesure(const CString& texte) override { mesures += texte; }
    void EffaceMesures() override { mesures.Empty(); }
};

using CApplicationEssai = CApplicationSceneEssai<CCadreEssai>;

int PixelsRouges(CScene& scene)
{
    return ComptePixels(scene, [](const BYTE* p) { return p[0] > 120 && p[1] < 40 && p[2] < 40; });
}

// The warnings as the simulator shows them, in boxes.
struct AvertissementsEnBoites {
    NCCrochetBoiteMessage avant = CrochetBoiteMessage;
    AvertissementsEnBoites()
    {
        CrochetBoiteMessage = [](const char* texte, const char* titre, UINT type) {
            return NCBoitesMessage::Affiche(nullptr, texte, titre, type);
        };
    }
    ~AvertissementsEnBoites() { CrochetBoiteMessage = avant; }
};

class GammeDocFenetres : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        InstalleMoteur(); // as the program starts
        ASSERT_TRUE(application.InitInstance());
        cadre = static_cast<CCadreEssai*>(application.m_pMainWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cadre->GetWidget()));
    }
    void TearDown() override
    {
        if (GetSimulation()) ArreteSimulation();
        if (CWnd* principal = application.m_pMainWnd) principal->SendMessage(WM_CLOSE);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        application.SetRessources(nullptr);
        InstallationEssai::TearDown();
    }
    CGammeDoc* Ouvre(const std::string& plan)
    {
        const CString chemin = m_dossier.Win(Demo("Gammes/" + plan));
        return dynamic_cast<CGammeDoc*>(application.gamme->OpenDocumentFile(chemin));
    }
    // The sample plan run to its end by the Z-buffer engine, its sessions following the scene
    // window; the vice and the machine not drawn (see MontreBloc); the window point over the
    // block's top near its corner (5, 20).
    void SimuleZBuffer(CGammeDoc*& document, CSceneView*& vue, CPoint& dessus)
    {
        ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
        CScene& scene = vue->GetScene();
        NCGammeSelection* gamme = document->GetGamme();
        auto* simulation = new NCGammeSimulation;
        simulation->SetTypeSimulation(NCGammeSimulation::SIMULATION_ZBUFFER);
        gamme->SetGammeSimulation(simulation);
        cadre->sansFenetre.SetGamme(gamme);
        cadre->vuesGL.push_back(&scene);
        document->OnUsinerBrut();
        ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }));
        MontreBloc(document, vue);
        NCAttribut* brut = scene.GetEtat()->GetBruts().Element(0);
        const NCVecteur3D surBloc = scene.GetEtat()->GetRepereVue(&scene).TransformePoint(
            brut->GetRepereGlobal().TransformePoint(NCVecteur3D(5, 20, 0)));
        const NCVecteur3D fenetre = scene.SceneVersFenetre(surBloc);
        dessus = CPoint(int(fenetre.x), int(fenetre.y));
    }
    // The sample plan run to its end by the rapid-cut engine, on grids kept coarse by the
    // kit's memory budget; the window point over the block's top near its corner (5, 20).
    void SimuleCoupeRapide(CGammeDoc*& document, CSceneView*& vue, CPoint& dessus)
    {
        ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
        GetMWFuncsLib().Kit().LiControlSet(LI_CONTROL_VI_MEMOIRE, LtDonnee::Reel(0.5));
        NCGammeSelection* gamme = document->GetGamme();
        auto* simulation = new NCGammeSimulation;
        simulation->SetTypeSimulation(NCGammeSimulation::SIMULATION_COUPE_RAPIDE);
        gamme->SetGammeSimulation(simulation);
        cadre->sansFenetre.SetGamme(gamme);
        document->OnUsinerBrut();
        ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 30000));
        // The kit's live display, as the main frame sets it at the run's refreshes.
        vue->GetScene().SetModeAffichage(9);
        const NCRepere3D place = MontreBloc(document, vue);
        const NCVecteur3D fenetre = FenetreBloc(vue->GetScene(), place, NCVecteur3D(5, 20, 0));
        dessus = CPoint(int(fenetre.x), int(fenetre.y));
    }
    // The grid step of the kit's current session over a window of the stock's frame.
    static double PasKit()
    {
        const double rectangle[4] = {0, 40, 0, 20};
        double px = 0, py = 0;
        int n = 0;
        GetMWFuncsLib().Kit().LiSampleWindowDefine(rectangle, px, py, n);
        return px;
    }
    // The sample plan's block shown without the vice, whose jaws stand in front of it, and
    // without the machine, whose spindle head stands over its top; its frame (the block spans
    // -10..50, -10..30, -20..0 in it).
    NCRepere3D MontreBloc(CGammeDoc* document, CSceneView* vue)
    {
        CCommandesElement commandes;
        for (const int type : {NCGammeElement::TYPE_BRIDE, NCGammeElement::TYPE_MACHINE})
            commandes.SetTypeAffichage(document->GetGamme()->GetPremierElement(type), vue->GetObjetScene(), 0, 3);
        SynchroniseVues();
        vue->GetScene().Redessine();
        return vue->GetScene().GetEtat()->GetBruts().Element(0)->GetRepereGlobal();
    }
    // The window point of a point of the block's frame.
    static NCVecteur3D FenetreBloc(CScene& scene, const NCRepere3D& place, const NCVecteur3D& p)
    {
        return scene.SceneVersFenetre(scene.GetEtat()->GetRepereVue(&scene).TransformePoint(place.TransformePoint(p)));
    }
    // The machining-parameters sheet about to be shown is given the steps, then closed by
    // the button.
    static void RepondFeuille(int bouton, std::function<void(CSimulationDlg&)> etapes = {})
    {
        QTimer::singleShot(0, [bouton, etapes] {
            CSimulationDlg* feuille = nullptr;
            ASSERT_TRUE(AttendQue([&feuille] {
                QWidget* modale = QApplication::activeModalWidget();
                feuille = modale ? dynamic_cast<CSimulationDlg*>(NCPont::FenetreExacte(modale)) : nullptr;
                return feuille && feuille->IsWindowVisible();
            }));
            if (etapes) etapes(*feuille);
            feuille->GetDlgItem(bouton)->SendMessage(BM_CLICK);
        });
    }
    // The sample plan with one scene window on it.
    void OuvreAvecScene(CGammeDoc*& document, CSceneView*& vue)
    {
        document = Ouvre("fraiseuse3.ovn");
        ASSERT_NE(document, nullptr);
        vue = NouvelleScene(document);
        ASSERT_NE(vue, nullptr);
    }
    CSceneView* NouvelleScene(CGammeDoc* document)
    {
        CFrameWnd* enfant = application.scene->CreateNewFrame(document, nullptr);
        if (!enfant) return nullptr;
        application.scene->InitialUpdateFrame(enfant, document);
        return dynamic_cast<CSceneView*>(enfant->GetActiveView());
    }

    NCScriptBoites boites;
    CApplicationEssai application;
    CCadreEssai* cadre = nullptr;
};

// A used element that cannot be loaded stops the loading with one warning that names its
// place in the plan, apart from the words around it.
TEST_F(GammeDocFenetres, AMachineThatCannotBeLoadedIsNamedByItsPlaceInTheWarning)
{
    m_dossier.Ecrit(Demo("Gammes/absente.ovn"), "[[gamme]]\n[Version]\nVersion ft = 0.2\nVersion = 1.2\n"
                                                "[element gamme machine]\nnom = absente.mch\nm_use = 1\n");
    AvertissementsEnBoites enBoites;
    CGammeDoc* document = Ouvre("absente.ovn");
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsEchecChargement());
    const CString attendu =
        GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_ELEMENT, MsgErreursFenetres::ELEMENT) +
        " 0 " +
        GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::RUBRIQUE_ELEMENT,
                   MsgErreursFenetres::PAS_PU_ETRE_CHARGE);
    ASSERT_FALSE(attendu.Left(1) == " ");
    std::vector<CString> textes;
    for (const auto& b : boites.GetBoites()) textes.push_back(b.texte);
    EXPECT_NE(std::find(textes.begin(), textes.end(), attendu), textes.end()) << attendu.c_str();
}

// A placement figure of the plan that is no finite number is said in a warning that names the
// file, the line and the key; the plan opens with the figure at its default.
TEST_F(GammeDocFenetres, APlacementThatIsNoFiniteNumberIsSaidWithItsFileLineAndKey)
{
    std::string texte = m_dossier.Lit(Demo("Gammes/fraiseuse3.ovn"));
    const size_t brut = texte.find("[element gamme brut]");
    const size_t rotation = texte.find("mep rotX = 0.000000", brut);
    ASSERT_NE(rotation, std::string::npos);
    texte.replace(rotation, std::strlen("mep rotX = 0.000000"), "mep rotX = nan");
    const int ligne = int(std::count(texte.begin(), texte.begin() + long(rotation), '\n')) + 1;
    m_dossier.Ecrit(Demo("Gammes/nan.ovn"), texte);
    CGammeDoc* document = Ouvre("nan.ovn");
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    const std::string boite = boites.GetBoites().front().texte.c_str();
    EXPECT_NE(boite.find("nan.ovn line " + std::to_string(ligne) + ": mep rotx = nan: not a finite number"),
              std::string::npos)
        << boite;
    EXPECT_EQ(document->GetArbreGamme()->GetTree().GetCount(), 9u);
}

// A tool drawn from a profile file is said, with its file, when the file is missing or refused
// (the refused value with its line); the plan opens and loads on. A tool whose file reads
// says nothing.
TEST_F(GammeDocFenetres, AToolWhoseProfileFileIsMissingOrRefusedIsSaidWithItsFile)
{
    const std::string profil =
        "[[Profil Outil]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n"
        "[element vecteur]\ntype = 0\npoint = 0 0\n[element vecteur]\ntype = 0\npoint = 5 0\n"
        "[element vecteur]\ntype = 0\npoint = 5 nan\n[element vecteur]\ntype = 0\npoint = 0 30\n";
    const struct {
        const char* contenu; // none: no file
        const char* attendu; // none: no warning
    } cas[] = {{nullptr, "forme.pro was not taken, it cannot be opened."},
               {"5 nan", "forme.pro was not taken, it holds values that cannot be right.\n"},
               {"5 30", nullptr}};
    const std::string lib = m_dossier.Lit(Demo("Outils/fraisage.lib"));
    std::string texte = lib;
    const size_t outil = texte.find("[element outil FRAISE_STANDARD]");
    ASSERT_NE(outil, std::string::npos);
    texte.replace(outil, std::strlen("[element outil FRAISE_STANDARD]"),
                  "[element outil FRAISE_PROFIL_V8]\n\nfichier externe = forme.pro");
    m_dossier.Ecrit(Demo("Outils/fraisage.lib"), texte);
    const std::string forme = Demo("Outils/forme.pro");
    AvertissementsEnBoites enBoites;
    for (const auto& c : cas) {
        std::filesystem::remove(m_dossier.Hote(forme));
        if (c.contenu) {
            std::string corps = profil;
            corps.replace(corps.find("5 nan"), 5, c.contenu);
            m_dossier.Ecrit(forme, corps);
        }
        const size_t avant = boites.GetBoites().size();
        CGammeDoc* document = Ouvre("fraiseuse3.ovn");
        ASSERT_NE(document, nullptr) << c.contenu;
        std::vector<std::string> textes;
        for (size_t i = avant; i < boites.GetBoites().size(); ++i)
            textes.push_back(boites.GetBoites()[i].texte.c_str());
        if (!c.attendu) {
            EXPECT_TRUE(textes.empty()) << textes.front();
        } else {
            ASSERT_EQ(textes.size(), 1u);
            EXPECT_EQ(textes[0].find("Tool 1 (FR10) of "), 0u) << textes[0];
            EXPECT_NE(textes[0].find(c.attendu), std::string::npos) << textes[0];
            // A refused file gives the value it was refused for, with its line.
            if (c.contenu) {
                EXPECT_NE(textes[0].find("forme.pro line 13: point = 5 nan"), std::string::npos) << textes[0];
            }
        }
        document->OnCloseDocument();
    }
}

TEST_F(GammeDocFenetres, ASamplePlanShowsItsTreeAndAScene)
{
    CGammeDoc* document = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(GetGammeDocActif(), document);
    EXPECT_FALSE(document->IsEchecChargement());
    CGammeViewTree* arbre = document->GetArbreGamme();
    ASSERT_NE(arbre, nullptr);
    CTreeGamme& tree = arbre->GetTree();
    ASSERT_NE(tree.GetRootItem(), nullptr);
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), CString("fraiseuse3.mch"));
    // Machine, library, stock, vice, the four programs and the simulation settings, all loaded.
    EXPECT_EQ(tree.GetCount(), 9u);
    EXPECT_EQ(tree.GetItemState(tree.GetRootItem(), TVIS_STATEIMAGEMASK) >> 12, 2u);

    CSceneView* vue = NouvelleScene(document);
    ASSERT_NE(vue, nullptr);
    EXPECT_EQ(GetNbSceneViews(), 1);
    EXPECT_EQ(vue->GetScene().GetGamme(), document->GetGamme());
    EXPECT_TRUE(application.IsNumeroSceneUtilise(vue->GetObjetScene()));
    CSceneView* seconde = NouvelleScene(document);
    ASSERT_NE(seconde, nullptr);
    EXPECT_NE(seconde->GetObjetScene(), vue->GetObjetScene());
    EXPECT_EQ(GetNbSceneViews(), 2);

    // After a login the plan window's tree row is 330 high.
    cadre->MoveWindow(0, 0, 1000, 900);
    document->GetVueGamme()->GetParentFrame()->MoveWindow(0, 0, 300, 600);
    Attend(20);
    AjustePanneauxGamme();
    EXPECT_EQ(document->GetVueGamme()->GetHauteurArbre(), 330);
    // A stop button's request holds until cleared.
    EXPECT_FALSE(IsInterruptionDemandee());
    DemandeInterruption();
    EXPECT_TRUE(IsInterruptionDemandee());
    AnnuleInterruption();
    EXPECT_FALSE(IsInterruptionDemandee());
}

TEST_F(GammeDocFenetres, ASeventeenthSavedViewIsRefusedWithItsMessage)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(vue->AjouteVueSauvegardee()) << i;
    EXPECT_EQ(cadre->menus, 16);
    EXPECT_TRUE(boites.GetBoites().empty());
    EXPECT_FALSE(vue->AjouteVueSauvegardee());
    EXPECT_EQ(document->GetGamme()->GetListeVues().GetNombre(), 16u);
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte,
              GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, MsgMenusVue::GAMME_GARDE_PLUS_16));
    EXPECT_EQ(cadre->menus, 16);
}

TEST_F(GammeDocFenetres, ASceneFrameStaysOpenWhileTheSimulationRunsAndClosesOnceItStopped)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    NCGammeSelection* gamme = document->GetGamme();
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(NCIterateurSimu::DYNAMIQUE);
    gamme->SetGammeSimulation(simulation);
    cadre->sansFenetre.SetGamme(gamme);
    cadre->visible = true;

    ASSERT_NE(LanceThreadSimulation(gamme, &vue->GetScene(), cadre, false), nullptr);
    ASSERT_TRUE(AttendQue([this] { return IsSimulationEnCours() && cadre->messages > 0; }));
    CFrameWnd* enfant = vue->GetParentFrame();
    enfant->SendMessage(WM_CLOSE);
    Attend(20);
    EXPECT_EQ(GetNbSceneViews(), 1);
    EXPECT_NE(GetSimulation(), nullptr);

    ArreteSimulation();
    EXPECT_EQ(GetSimulation(), nullptr);
    enfant->SendMessage(WM_CLOSE);
    Attend(20);
    EXPECT_EQ(GetNbSceneViews(), 0);
}

TEST_F(GammeDocFenetres, StepRunAndRewindDriveOneThreadAndTheSceneFollowsThePlan)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    ASSERT_EQ(GetSceneViewActive(), vue);
    NCGammeSelection* gamme = document->GetGamme();
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(NCIterateurSimu::DYNAMIQUE);
    gamme->SetGammeSimulation(simulation);
    cadre->sansFenetre.SetGamme(gamme);

    // Step by step: the run stops after its first step, and the scene shows the plan there.
    // A pause is told by its progress notice, sent once the position is; the paused flag
    // alone comes before it.
    const auto pauses = [this] { return cadre->sansFenetre.Compte(MSG_SIMU_PROGRES_PAUSE); };
    document->OnUsinerPasAPas();
    NCSimuThread* thread = GetSimulation();
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(AttendQue([&] { return IsSimulationEnPause() && pauses() == 1; }));
    const UINT premier = gamme->GetIndiceCourant().GetNumero();
    const int redessins = vue->GetScene().GetNombreRedessins();
    SynchroniseVues();
    EXPECT_GT(vue->GetScene().GetNombreRedessins(), redessins);

    // A step of the program views goes on with the same thread.
    EXPECT_TRUE(document->LanceEtape());
    ASSERT_TRUE(AttendQue([&] { return IsSimulationEnPause() && pauses() == 2; }));
    EXPECT_NE(gamme->GetIndiceCourant().GetNumero(), premier);
    EXPECT_EQ(GetSimulation(), thread);

    // Run resumes the same thread without stops, to the end of the plan.
    document->OnUsinerBrut();
    ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }));
    EXPECT_EQ(GetSimulation(), thread);
    EXPECT_GT(gamme->GetIndiceCourant().GetNumero(), premier);

    // Rewind removes the thread.
    document->OnDebutUsinage();
    EXPECT_EQ(GetSimulation(), nullptr);
}

// The sample plans written without a simulation element run in the window as in the batch:
// a Z-buffer run, watched, that cuts the stock.
TEST_F(GammeDocFenetres, APlanWithoutASimulationElementRunsWithTheBatchsDefault)
{
    for (const char* plan : {"fraiseuse3_cadds.ovn", "fraiseuse3_parasolid.ovn"}) {
        SCOPED_TRACE(plan);
        CGammeDoc* document = Ouvre(plan);
        ASSERT_NE(document, nullptr);
        ASSERT_NE(NouvelleScene(document), nullptr);
        NCGammeSelection* gamme = document->GetGamme();
        ASSERT_EQ(gamme->ChercheElement(NCGammeElement::TYPE_SIMULATION, false), nullptr);
        cadre->sansFenetre.SetGamme(gamme);
        document->OnUsinerPasAPas();
        ASSERT_NE(GetSimulation(), nullptr);
        EXPECT_NE(gamme->ChercheElement(NCGammeElement::TYPE_SIMULATION, false), nullptr);
        EXPECT_EQ(gamme->GetGammeSimulation()->GetTypeSimulation(), unsigned(NCGammeSimulation::SIMULATION_ZBUFFER));
        EXPECT_TRUE(gamme->GetGammeSimulation()->GetAlerteParam()->IsRapide()) << "the batch's run is watched";
        ArreteSimulation();
        document->OnCloseDocument();
    }
}

TEST_F(GammeDocFenetres, SavedViewsGoWithThePlanThroughItsDisplayFile)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(vue->AjouteVueSauvegardee());
    const CString chemin = m_dossier.Win(Demo("Gammes/copie.ovn"));
    ASSERT_TRUE(document->OnSaveDocument(chemin));
    EXPECT_TRUE(Existe("Gammes/copie.scn"));
    document->OnCloseDocument();
    EXPECT_EQ(GetGammeDocActif(), nullptr);

    document = dynamic_cast<CGammeDoc*>(application.gamme->OpenDocumentFile(chemin));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetGamme()->GetListeVues().GetNombre(), 3u);
}

TEST_F(GammeDocFenetres, TheSceneDrawsThePlanAndItsPictureIsWritten)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    CScene& scene = vue->GetScene();
    ASSERT_NE(scene.GetContexte(), nullptr);
    scene.SetStyleAffichage(2);
    SynchroniseVues();
    const int largeur = scene.GetLargeur(), hauteur = scene.GetHauteur();
    ASSERT_GT(largeur, 10);
    // Something other than the background (the first pixel): the machine, the stock and the
    // vice.
    BYTE fond[3] = {0, 0, 0};
    ComptePixels(scene, [&](const BYTE* p) {
        std::copy(p, p + 3, fond);
        return false;
    });
    const int autres =
        ComptePixels(scene, [&](const BYTE* p) { return p[0] != fond[0] || p[1] != fond[1] || p[2] != fond[2]; });
    EXPECT_GT(autres, largeur * hauteur / 50);
    const std::string dossier = ORVANIX_BINARY_DIR "/captures";
    std::filesystem::create_directories(dossier);
    EXPECT_EQ(EcritImageContexte((dossier + "/scene-fraiseuse3.jpg").c_str(), largeur, hauteur), 1);
}

TEST_F(GammeDocFenetres, TheViewManagerAppliesAddsDeletesAndCancelPutsTheListBack)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    NCGLListeVues& vues = document->GetGamme()->GetListeVues();
    ASSERT_TRUE(vue->AjouteVueSauvegardee());
    vues.Element(0)->m_sNom = "dessus";
    vues.Element(0)->m_fZoom = 321.0f;
    vues.Element(0)->m_bAjustee = true;
    const int menus = cadre->menus;

    auto* dialogue = new CGestionnaireVuesDlg(vues);
    ASSERT_TRUE(dialogue->Create(CGestionnaireVuesDlg::IDD));
    EXPECT_EQ(application.GetDlgGestionnaireVues(), dialogue);
    EXPECT_EQ(dialogue->GetListe().GetItemCount(), 1);
    EXPECT_EQ(dialogue->GetListe().GetItemText(0, 1), CString("dessus"));
    // Its buttons are pictures: OK, Cancel, the list's and the four standard views'.
    const std::pair<int, UINT> images[] = {{IDOK, 842},
                                           {IDCANCEL, 841},
                                           {CGestionnaireVuesDlg::IDC_HAUT, 812},
                                           {CGestionnaireVuesDlg::IDC_NOUVELLE, 808},
                                           {CGestionnaireVuesDlg::IDC_ISO, 3064},
                                           {CGestionnaireVuesDlg::IDC_XZ, 3067}};
    for (const auto& [id, bitmap] : images) {
        auto* bouton = dynamic_cast<NCBitmapButton*>(dialogue->GetDlgItem(id));
        ASSERT_NE(bouton, nullptr) << id;
        EXPECT_EQ(bouton->GetBitmapId(), bitmap);
        EXPECT_FALSE(bouton->GetBitmap().IsVide()) << bitmap;
    }

    // A new view is the active scene's, and selected.
    vue->GetScene().GetVue().m_sNom = "courante";
    EXPECT_TRUE(dialogue->Nouvelle());
    EXPECT_EQ(vues.GetNombre(), 2u);
    EXPECT_EQ(dialogue->GetLigneSelectionnee(), 1);
    EXPECT_GT(cadre->menus, menus);
    // Selecting a row applies its view to the scene.
    dialogue->SelectionneLigne(0);
    EXPECT_EQ(vue->GetScene().GetVue().m_sNom, CString("dessus"));
    EXPECT_FLOAT_EQ(vue->GetScene().GetVue().m_fZoom, 321.0f);
    dialogue->Renomme(1, "face");
    EXPECT_EQ(dialogue->GetListe().GetItemText(1, 1), CString("face"));
    dialogue->SelectionneLigne(0);
    EXPECT_TRUE(dialogue->Supprime());
    EXPECT_EQ(vues.GetNombre(), 1u);
    EXPECT_EQ(vues.Element(0)->m_sNom, CString("face"));

    // Past sixteen, new is refused with its box.
    while (vues.GetNombre() < 16) vues.Ajoute(*vues.Element(0));
    EXPECT_FALSE(dialogue->Nouvelle());
    ASSERT_FALSE(boites.GetBoites().empty());
    EXPECT_EQ(boites.GetBoites().back().texte,
              GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::GESTIONNAIRE_VUES, MsgMenusVue::GAMME_GARDE_PLUS_16));

    // Cancel: the list as it was at opening, the manager gone.
    dialogue->OnCancel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(vues.GetNombre(), 1u);
    EXPECT_EQ(vues.Element(0)->m_sNom, CString("dessus"));
    EXPECT_EQ(application.GetDlgGestionnaireVues(), nullptr);
}

TEST_F(GammeDocFenetres, TheBatchRunsOnTheOpenDocumentAndGivesItsPlanBack)
{
    CGammeDoc* document = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(document, nullptr);
    ASSERT_NE(NouvelleScene(document), nullptr);
    NCGammeSelection* gamme = document->GetGamme();
    const CString fichier = gamme->GetNomFichier();
    Ecrit("Batch/demo-BATCH.ovn", "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
                                  "[element gamme gamme de gamme]\n\nnom = fraiseuse3.ovn\nm_use = 1\n");

    document->LanceBatch();
    EXPECT_TRUE(Existe("Batch/fraiseuse3.out"));
    EXPECT_TRUE(Existe("Batch/fraiseuse3.jpg"));
    EXPECT_TRUE(Existe("Batch/demo-BATCH.tmp"));
    EXPECT_FALSE(Existe("Batch/demo-BATCH.ovn"));
    // The document has its plan back, reloaded, with its tree and scene.
    EXPECT_FALSE(document->IsBatch());
    EXPECT_EQ(document->GetGamme(), gamme);
    EXPECT_EQ(GetGammeCourante(), gamme);
    EXPECT_EQ(gamme->GetNomFichier(), fichier);
    EXPECT_EQ(UtilisateurCourant, ListeUsersGlobal->ChercheUtilisateur("demo"));
    EXPECT_EQ(document->GetArbreGamme()->GetTree().GetCount(), 9u);
    EXPECT_EQ(GetNbSceneViews(), 1);
}

// The sample mill's plan opened in a shaded scene and run to its end by its Z-buffer element,
// then the batch on it: the plan comes back as it was, its scene's objects shaded and each
// motion of its program with its tool.
TEST_F(GammeDocFenetres, AfterARunTheBatchGivesThePlanBackAsItWas)
{
    CGammeDoc* document = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(document, nullptr);
    CSceneView* vue = NouvelleScene(document);
    ASSERT_NE(vue, nullptr);
    NCGammeSelection* gamme = document->GetGamme();
    CScene& scene = vue->GetScene();
    const auto types = [&] {
        std::vector<int> t;
        if (NCEtat* etat = gamme->GetEtat(0))
            for (UINT i = 0; i < etat->GetAttributs().GetNombre(); ++i)
                t.push_back(etat->GetAttributs().GetElements()[i]->GetTypeAff(scene.GetNumeroVue()));
        return t;
    };
    const auto sansOutil = [&] {
        NCGammeInfo info(gamme);
        NCListeOutilInfoToutesLib* outils = info.InfoOutils(0, 0, 0);
        int n = 0;
        for (UINT i = 0; outils && i < outils->GetNombre(); ++i)
            n += outils->Element(i)->type == NCOutilInfo::TYPE_AUCUN;
        return std::make_pair(outils ? int(outils->GetNombre()) : -1, n);
    };
    // A scene window shades the plan's objects when it opens.
    scene.SetStyleAffichage(2);
    const std::vector<int> avant = types();
    const auto outilsAvant = sansOutil();
    ASSERT_FALSE(avant.empty());
    ASSERT_EQ(avant, std::vector<int>(avant.size(), 2));
    ASSERT_GT(outilsAvant.first, 0);
    cadre->sansFenetre.SetGamme(gamme);
    cadre->vuesGL.push_back(&scene);
    document->OnUsinerBrut();
    ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }));
    Ecrit("Batch/demo-BATCH.ovn", "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n\n"
                                  "[element gamme gamme de gamme]\n\nnom = fraiseuse3.ovn\nm_use = 1\n");
    document->LanceBatch();
    ASSERT_TRUE(Existe("Batch/fraiseuse3.out"));
    EXPECT_EQ(types(), avant) << "the scene's objects changed their display type";
    EXPECT_EQ(sansOutil(), outilsAvant) << "the tools of the program's motions";
}

TEST_F(GammeDocFenetres, TheLoadTurnsTheLatheStockAndItsAlertsReachThePane)
{
    CGammeDoc* document = Ouvre("tour2.ovn");
    ASSERT_NE(document, nullptr);
    auto* brut = dynamic_cast<NCGammeBrut*>(document->GetGamme()->GetElement(0, NCGammeElement::TYPE_BRUT));
    ASSERT_NE(brut, nullptr);
    EXPECT_TRUE(brut->IsBrutEvolueActif());
    EXPECT_TRUE(brut->IsTournageMultiple()) << "the stock keeps a shape for each cut";
    // The second tool's rapid approach cuts the face the first one left.
    EXPECT_EQ(cadre->alertes, std::vector<CString>{GetCheminAlerte()});
    const std::string texte = Lit("Travail/alerte.out");
    EXPECT_NE(texte.find(GetMessage(3, MsgAlertes::GROUPE, MsgAlertes::BRUT, 0).c_str()), std::string::npos) << texte;

    // A mill plan has no stock that turns.
    CGammeDoc* fraisage = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(fraisage, nullptr);
    auto* bloc = dynamic_cast<NCGammeBrut*>(fraisage->GetGamme()->GetElement(0, NCGammeElement::TYPE_BRUT));
    ASSERT_NE(bloc, nullptr);
    EXPECT_FALSE(bloc->IsBrutEvolueActif());
}

TEST_F(GammeDocFenetres, ViewsDockInFramesOfTheirKindWithTheKindsToolbar)
{
    CGammeDoc* document = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(document, nullptr);
    CFrameWnd* ancre = application.scene->CreateDockingFrame(document, nullptr, TRUE, 0);
    ASSERT_NE(ancre, nullptr);
    application.scene->InitialUpdateFrame(ancre, document);
    auto* scene = dynamic_cast<NCDockableFrameScene*>(ancre);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(GetNbSceneViews(), 1);
    EXPECT_GE(scene->GetBarre().CommandToIndex(ID_VUE_TRAJECTOIRE), 0);
    EXPECT_LT(scene->GetBarre().CommandToIndex(ID_NOUVELLE_SCENE), 0);

    // The plan window docked: the plan toolbar, and its command opens a scene window.
    CFrameWnd* plan = application.gamme->CreateDockingFrame(document, nullptr, TRUE, 0);
    ASSERT_NE(plan, nullptr);
    application.gamme->InitialUpdateFrame(plan, document);
    auto* vue = dynamic_cast<NCDockableFrameView*>(plan);
    ASSERT_NE(vue, nullptr);
    EXPECT_GE(vue->GetBarre().CommandToIndex(ID_NOUVELLE_SCENE), 0);
    vue->SendMessage(WM_COMMAND, ID_NOUVELLE_SCENE, 0);
    EXPECT_EQ(GetNbSceneViews(), 2);
}

TEST_F(GammeDocFenetres, TheSceneFollowsTheMachineThePartOrTheWorkshop)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    const struct {
        UINT commande;
        int reference;
        bool plusieursMachines;
    } cas[] = {{ID_VUE_REPERE_PIECE, NCGLVue::REFERENCE_TABLE, false},
               {ID_VUE_REPERE_MACHINE, NCGLVue::REFERENCE_MACHINE, false},
               // The workshop view is offered to plans of several machines only.
               {ID_VUE_STANDARD, NCGLVue::REFERENCE_MACHINE, false},
               {ID_VUE_STANDARD, NCGLVue::REFERENCE_ATELIER, true},
               {ID_VUE_REPERE_PIECE, NCGLVue::REFERENCE_TABLE, true}};
    for (const auto& c : cas) {
        document->SetMultiMachine(c.plusieursMachines);
        vue->SendMessage(WM_COMMAND, c.commande, 0);
        EXPECT_EQ(vue->GetScene().GetVue().m_nReference, c.reference) << c.commande;
    }
    // In an image mode the references stay.
    vue->GetScene().SetModeAffichage(16);
    vue->SendMessage(WM_COMMAND, ID_VUE_REPERE_MACHINE, 0);
    EXPECT_EQ(vue->GetScene().GetVue().m_nReference, NCGLVue::REFERENCE_TABLE);
    vue->GetScene().SetModeAffichage(0);
}

TEST_F(GammeDocFenetres, AClickOnTheSceneSelectsThePickedElementInThePlanTree)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    SynchroniseVues();
    vue->GetScene().Redessine();
    const int x = vue->GetScene().GetLargeur() / 2, y = vue->GetScene().GetHauteur() / 2;
    vue->ActionPoint(x, y);
    ASSERT_GT(vue->GetNumeroSelection(), 0);
    NCGammeElement* element = vue->GetElementSelection();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(document->GetArbreGamme()->GetElementSelection(), element);
    // The scene's object menu then offers the element commands.
    const std::vector<UINT> menu = vue->ElementsMenuContextuel(x, y);
    EXPECT_NE(std::find(menu.begin(), menu.end(), UINT(ID_ELEMENT_VISIBLE)), menu.end());
    EXPECT_NE(std::find(menu.begin(), menu.end(), UINT(ID_ELEMENT_PARAMETRES)), menu.end());
    EXPECT_NE(std::find(menu.begin(), menu.end(), UINT(ID_ELEMENT_POSITION_AXES)), menu.end());
    // The machine is under the centre: its axis positions open on the entity clicked, and its
    // display parameters on the element.
    ASSERT_EQ(element->GetType(), NCGammeElement::TYPE_MACHINE);
    vue->SendMessage(WM_COMMAND, ID_ELEMENT_POSITION_AXES, 0);
    CPositionAxeInitDlg* axes = application.GetDlgPositionAxes();
    ASSERT_NE(axes, nullptr);
    NCAttribut* picked = vue->GetAttributSelection();
    ASSERT_NE(picked, nullptr);
    ASSERT_EQ(picked->GetType(), NCAttribut::ENTITE);
    ASSERT_GE(axes->GetLigneSelectionnee(), 0);
    EXPECT_EQ(axes->GetEntite(axes->GetLigneSelectionnee()), static_cast<NCAttributEntite*>(picked)->GetEntite());
    application.FermePanneaux();
    vue->SendMessage(WM_COMMAND, ID_ELEMENT_PARAMETRES, 0);
    ASSERT_NE(application.GetDlgAffichage(), nullptr);
    EXPECT_EQ(application.GetDlgAffichage()->GetElement(), element);
    application.FermePanneaux();
    // Nothing in a corner, where the scene menu is offered.
    vue->ActionPoint(1, 1);
    EXPECT_EQ(vue->GetElementSelection(), nullptr);
    const std::vector<UINT> scene = vue->ElementsMenuContextuel(1, 1);
    EXPECT_NE(std::find(scene.begin(), scene.end(), UINT(ID_VUE_TRAJECTOIRE)), scene.end());
    EXPECT_EQ(std::find(scene.begin(), scene.end(), UINT(ID_ELEMENT_VISIBLE)), scene.end());
    // A command chosen in the scene menu reaches the view.
    EXPECT_FALSE(vue->IsTrajectoireVisible());
    boites.AjouteChoixMenu(ID_VUE_TRAJECTOIRE);
    vue->MenuContextuel(1, 1);
    Attend(20);
    EXPECT_TRUE(vue->IsTrajectoireVisible());
}

TEST_F(GammeDocFenetres, TheSceneToolpathCommandShowsTheBuiltToolpath)
{
    InstalleFonctionsVues();
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    SynchroniseVues();
    NCGamme* gamme = vue->GetScene().GetGamme();
    ASSERT_NE(gamme, nullptr);
    EXPECT_EQ(ChercheObjetTrajectoire(gamme), nullptr);
    boites.AjouteChoixMenu(ID_VUE_TRAJECTOIRE);
    vue->MenuContextuel(1, 1);
    Attend(20);
    EXPECT_TRUE(vue->IsTrajectoireVisible());
    NCAttribut* trajectoire = ChercheObjetTrajectoire(gamme);
    ASSERT_NE(trajectoire, nullptr);
    auto* objet = dynamic_cast<NCObjetColTrajectoire*>(static_cast<NCAttributObjet*>(trajectoire)->GetObjetGraphique());
    ASSERT_NE(objet, nullptr);
    EXPECT_GT(objet->GetContour()->GetNombre(), 10u);
    EXPECT_TRUE(IsProgrammeAffiche(gamme, vue->GetScene().GetNumeroVue(), nullptr));
    SetFonctionsVuesGamme(NCFonctionsVuesGamme());
}

TEST_F(GammeDocFenetres, AStockCutByAPlaneIsCappedInThePlanesColourWhileASimulationShowsIt)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    CScene& scene = vue->GetScene();
    scene.SetStyleAffichage(2);
    NCGammeSelection* gamme = document->GetGamme();
    auto* element = static_cast<NCGammeBrut*>(gamme->GetPremierElement(NCGammeElement::TYPE_BRUT));
    ASSERT_NE(element, nullptr);
    NCBrut* brut = element->GetBrut();
    ASSERT_NE(brut, nullptr);
    NCVecteur3D min, max;
    ASSERT_TRUE(brut->GetExtremites(min, max, false));

    // A plane through the middle of the stock's height: its upper half removed, the cap seen
    // from above.
    NCPlansCoupe plan((min + max) * 0.5f, NCVecteur3D(0.0f, 0.0f, 1.0f));
    plan.SetAspect(0);
    plan.SetCouleur(NCCouleur(255, 0, 0));
    *brut->GetPlansCoupe().AjouteElement() = &plan;
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(NCIterateurSimu::DYNAMIQUE);
    gamme->SetGammeSimulation(simulation);
    cadre->sansFenetre.SetGamme(gamme);
    // The vice and the machine's table hold the stock: they are not drawn.
    CCommandesElement commandes;
    for (int type : {NCGammeElement::TYPE_BRIDE, NCGammeElement::TYPE_MACHINE})
        ASSERT_TRUE(commandes.SetTypeAffichage(gamme->GetPremierElement(type), vue->GetObjetScene(), 0, 3));
    SynchroniseVues();
    vue->SendMessage(WM_COMMAND, ID_VUE_REPERE_PIECE, 0);
    const int sansThread = PixelsRouges(scene);

    document->OnUsinerPasAPas();
    ASSERT_TRUE(AttendQue([] { return IsSimulationEnPause(); }));
    const int coupe = PixelsRouges(scene);
    EXPECT_GT(coupe, sansThread + 200);
    // The plan's switch of the cut display turns the caps off.
    gamme->SetPlansCoupeOpenGL(false);
    EXPECT_LT(PixelsRouges(scene), sansThread + 20);
    gamme->SetPlansCoupeOpenGL(true);
    EXPECT_GT(PixelsRouges(scene), sansThread + 200);
    document->OnDebutUsinage();
    brut->GetPlansCoupe().Vide();
}

TEST_F(GammeDocFenetres, MeasuresOnTheStockAfterAZBufferRunReachTheMeasuresTab)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    CPoint dessus;
    ASSERT_NO_FATAL_FAILURE(SimuleZBuffer(document, vue, dessus));
    CScene& scene = vue->GetScene();
    NCEtatMesure* mesures = scene.GetEtat()->GetEtatMesure();

    // A click without a measure tool measures nothing.
    vue->ActionPoint(dessus.x, dessus.y);
    EXPECT_EQ(mesures->CompteMesures(3, true), 0);
    vue->SendMessage(WM_COMMAND, ID_MESURE_POINT, 0);
    ASSERT_EQ(scene.GetOutilMesure(), 1);
    vue->ActionPoint(dessus.x, dessus.y);
    ASSERT_EQ(mesures->CompteMesures(3, true), 1);
    EXPECT_NE(cadre->mesures.Find("z = "), -1) << cadre->mesures.c_str();

    // Tool 2 across the material, by the engine's thickness: within the block.
    vue->SendMessage(WM_COMMAND, ID_MESURE_EPAISSEUR, 0);
    vue->ActionPoint(dessus.x, dessus.y);
    ASSERT_EQ(mesures->CompteMesures(1, true), 2);
    const NCVecteur3D a = mesures->ChercheMesure(0, 1, true)->GetRepereGlobal().GetOrigine();
    const NCVecteur3D b = mesures->ChercheMesure(1, 1, true)->GetRepereGlobal().GetOrigine();
    EXPECT_GT((a - b).Norme(), 0.5f);
    EXPECT_LT((a - b).Norme(), 60.5f);

    // A second point makes a distance with the first.
    vue->SendMessage(WM_COMMAND, ID_MESURE_DISTANCE, 0);
    vue->ActionPoint(dessus.x, dessus.y);
    EXPECT_EQ(mesures->CompteMesures(6, true), 1);
    vue->ActionPoint(dessus.x, dessus.y);
    EXPECT_EQ(mesures->CompteMesures(7, true), 1);
    EXPECT_EQ(scene.GetEtatMesure(), 1);

    // Cleared: the measures, the tab and the tool.
    vue->SendMessage(WM_COMMAND, ID_MESURE_EFFACE, 0);
    EXPECT_EQ(mesures->CompteMesures(3, true), 0);
    EXPECT_TRUE(cadre->mesures.IsEmpty());
    EXPECT_EQ(scene.GetOutilMesure(), 0);
    document->OnDebutUsinage();
    cadre->vuesGL.clear();
}

TEST_F(GammeDocFenetres, MeasuresOnTheStockWithoutARunArePickedOnItsSurface)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    CScene& scene = vue->GetScene();
    const NCRepere3D place = MontreBloc(document, vue);
    // The middle of the block's top face.
    const NCVecteur3D fenetre = FenetreBloc(scene, place, NCVecteur3D(20, 10, 0));
    NCEtatMesure* mesures = scene.GetEtat()->GetEtatMesure();

    // The point lies on the block's surface itself, not at the depth the pick read.
    vue->SendMessage(WM_COMMAND, ID_MESURE_POINT, 0);
    vue->ActionPoint(int(fenetre.x), int(fenetre.y));
    ASSERT_EQ(mesures->CompteMesures(3, true), 1);
    const NCVecteur3D a =
        place.Inverse().TransformePoint(mesures->ChercheMesure(0, 3, true)->GetRepereGlobal().GetOrigine());
    EXPECT_NEAR(a.z, 0.0f, 1e-3f);

    // The thickness goes through the block to its bottom face.
    vue->SendMessage(WM_COMMAND, ID_MESURE_EPAISSEUR, 0);
    vue->ActionPoint(int(fenetre.x), int(fenetre.y));
    ASSERT_EQ(mesures->CompteMesures(1, true), 2);
    const NCVecteur3D p = mesures->ChercheMesure(0, 1, true)->GetRepereGlobal().GetOrigine();
    const NCVecteur3D q = mesures->ChercheMesure(1, 1, true)->GetRepereGlobal().GetOrigine();
    EXPECT_NEAR((p - q).Norme(), 20.0f, 1e-2f);
    cadre->vuesGL.clear();
}

TEST_F(GammeDocFenetres, TheActiveSceneIsDrawnAgainOnlyInAComputedImageMode)
{
    CGammeDoc* document = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(document, nullptr);
    EXPECT_FALSE(RedessineSceneActive());
    CSceneView* vue = NouvelleScene(document);
    ASSERT_EQ(GetSceneViewActive(), vue);
    const struct {
        int mode;
        bool redessinee;
    } cas[] = {{0, false}, {15, false}, {19, true}, {21, true}, {22, false}};
    for (const auto& c : cas) {
        vue->GetScene().SetModeAffichage(c.mode);
        EXPECT_EQ(RedessineSceneActive(), c.redessinee) << c.mode;
    }
    vue->GetScene().SetModeAffichage(0);
}

TEST_F(GammeDocFenetres, TheReloadProgressMarkerFollowsTheProgramsDecoded)
{
    CGammeDoc* document = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(document, nullptr);
    CProgressDlg* progression = application.AfficheProgression();
    ASSERT_NE(progression, nullptr);
    // The reload's layout: machine, library, stock and vice, then the four programs (plan
    // positions 4 to 7), then the three closing lines.
    progression->AjouteTitre1("objets");
    for (int i = 0; i < 4; ++i) progression->AjouteElement("objet");
    progression->AjouteTitre2("programmes");
    for (int i = 0; i < 4; ++i) progression->AjouteElement("programme");
    progression->AjouteTitre3("fin");
    for (int i = 0; i < 3; ++i) progression->AjouteElement("fin");
    const struct {
        int type, n, ligne;
    } cas[] = {
        {0, 2, 3},  // the third object
        {1, 1, 7},  // the second program
        {2, 0, 11}, // the first closing line
        {3, 6, 8},  // position 6: two programs come before it
        {3, 4, 6},  // the first program
        {9, 0, 6},  // an unknown kind moves nothing
    };
    for (const auto& c : cas) {
        SignaleProgressionProgramme(c.type, c.n);
        EXPECT_EQ(progression->GetLigneCourante(), c.ligne) << c.type << "/" << c.n;
    }
    application.MasqueProgression();
    SignaleProgressionProgramme(0, 0);
    EXPECT_EQ(progression->GetLigneCourante(), 6);
}

TEST_F(GammeDocFenetres, TheTextureListHoldsTheCatalogueEntryAndTheUsersTextures)
{
    Ecrit("Texture/bois.jpg", "x");
    Ecrit("Texture/metaux/acier.png", "x");
    CStringList liste(10);
    liste.AddTail("ancien");
    EXPECT_EQ(ListeTextures(*UtilisateurCourant, liste), 3);
    ASSERT_EQ(liste.GetCount(), 3);
    POSITION p = liste.GetHeadPosition();
    EXPECT_EQ(liste.GetNext(p),
              GetMessage(2, MsgGeneral::GROUPE, MsgGeneral::RUBRIQUE_TEXTURE, MsgGeneral::AUCUNE_TEXTURE));
    EXPECT_EQ(liste.GetNext(p), CString("bois.jpg"));
    EXPECT_EQ(liste.GetNext(p), CString("acier.png"));
}

TEST_F(GammeDocFenetres, TheTreeOffersEachKindItsOwnDisplayTypesAndTheCorrectedToolpath)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    CGammeViewTree* arbre = document->GetArbreGamme();
    NCGammeSelection* gamme = document->GetGamme();
    auto* stock = static_cast<NCGammeBrut*>(gamme->GetPremierElement(NCGammeElement::TYPE_BRUT));
    ASSERT_NE(stock, nullptr);
    arbre->GetTree().SelectItem(arbre->GetTree().ChercheItem(stock));
    ASSERT_EQ(arbre->GetElementSelection(), stock);
    const int scene = vue->GetObjetScene();
    const struct {
        UINT commande;
        int type; // the stock's display type after it, -1 when refused
    } cas[] = {
        {ID_ELEMENT_PLANS_COUPE, 6}, {ID_ELEMENT_OUTILS, -1}, {ID_ELEMENT_ECORCHE, 9}, {ID_ELEMENT_TRANSPARENT, 5}};
    for (const auto& c : cas) {
        const int avant = stock->GetBrut()->GetTypeAff(scene);
        arbre->SendMessage(WM_COMMAND, c.commande, 0);
        EXPECT_EQ(stock->GetBrut()->GetTypeAff(scene), c.type < 0 ? avant : c.type) << c.commande;
    }
    const bool corrigee = gamme->IsTrajectoireCorrigee();
    arbre->SendMessage(WM_COMMAND, ID_TRAJECTOIRE_CORRIGEE, 0);
    EXPECT_NE(gamme->IsTrajectoireCorrigee(), corrigee);
}

TEST_F(GammeDocFenetres, TheStockUnderTheCursorMarksTheRotationCentreAndIsRemovedAfterItsConfirmation)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    CPoint dessus;
    ASSERT_NO_FATAL_FAILURE(SimuleZBuffer(document, vue, dessus));
    CScene& scene = vue->GetScene();
    auto* zb = dynamic_cast<NCIterateurSimuZb*>(GetSimulation()->GetIterateur());
    ASSERT_NE(zb, nullptr);

    EXPECT_FALSE(scene.IsCentreRotation());
    EXPECT_FALSE(scene.SelectionnePoint(1, 1));
    ASSERT_TRUE(scene.SelectionnePoint(dessus.x, dessus.y));
    EXPECT_TRUE(scene.IsCentreRotation());

    // Nothing under a corner of the window; the stock's region around the cursor.
    NCVecteur3D min, max;
    EXPECT_FALSE(scene.GetBoiteZoneBrut(0, 0, 8, 8, min, max));
    ASSERT_TRUE(scene.GetBoiteZoneBrut(dessus.x - 10, dessus.y - 10, dessus.x + 10, dessus.y + 10, min, max));
    // The region's box spans the block's whole height and a part of its width.
    EXPECT_NEAR(max.z - min.z, 20.0f, 0.5f);
    EXPECT_GT(max.x - min.x, 1.0f);
    EXPECT_LE(max.x - min.x, 60.5f);

    // Cancel keeps the stock; OK removes the piece under the cursor, the whole block here.
    const double volume = zb->VolumeGrille(zb->GetSessionPrincipale(), 0);
    ASSERT_GT(volume, 0.0);
    boites.AjouteReponse(IDCANCEL);
    scene.SupprimeChute(dessus.x, dessus.y);
    ASSERT_FALSE(boites.GetBoites().empty());
    EXPECT_EQ(boites.GetBoites().back().texte,
              GetMessage(6, MsgGarderSeulementMorceau::GROUPE, MsgGarderSeulementMorceau::GARDER_SEULEMENT_MORCEAU_BRUT,
                         MsgGarderSeulementMorceau::SUPPRIMER_MORCEAU_BRUT_CHOISI));
    EXPECT_DOUBLE_EQ(zb->VolumeGrille(zb->GetSessionPrincipale(), 0), volume);
    boites.AjouteReponse(IDOK);
    scene.SupprimeChute(dessus.x, dessus.y);
    EXPECT_LT(zb->VolumeGrille(zb->GetSessionPrincipale(), 0), volume * 0.01);
    document->OnDebutUsinage();
    cadre->vuesGL.clear();
}

} // namespace

// The machining parameters of the plan, from the scene's command: OK gives the plan its new
// engine, refreshes the speed controls and marks the plan to save; Cancel changes nothing,
// and an OK that changed nothing marks nothing.
TEST_F(GammeDocFenetres, TheMachiningParametersCommandEditsThePlansSimulationElement)
{
    // Greyed until a scene view is in front: the sheet edits that scene's simulation.
    CGammeDoc* document = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(document, nullptr);
    const auto actif = [document] {
        CTestCmdUI etat;
        etat.m_nID = ID_SIMULATION_PARAMETRES;
        etat.DoUpdate(document, FALSE);
        return etat.m_bEnabled;
    };
    EXPECT_FALSE(actif());
    CSceneView* vue = NouvelleScene(document);
    ASSERT_NE(vue, nullptr);
    EXPECT_TRUE(actif());
    NCGammeSelection* gamme = document->GetGamme();
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(NCGammeSimulation::SIMULATION_KIT);
    gamme->SetGammeSimulation(simulation);
    const auto nonModifie = [&] {
        document->SetModifiedFlag(FALSE);
        gamme->SetModifie(false);
    };
    nonModifie();
    for (const int bouton : {IDCANCEL, IDOK}) {
        RepondFeuille(bouton, [](CSimulationDlg& feuille) {
            feuille.GetPageTypes().GetDlgItem(CSimulationDlgTypes::IDC_ZBUFFER)->SendMessage(BM_CLICK);
        });
        vue->SendMessage(WM_COMMAND, ID_SIMULATION_PARAMETRES, 0);
        const bool ok = bouton == IDOK;
        EXPECT_EQ(gamme->GetGammeSimulation()->GetTypeSimulation(),
                  unsigned(ok ? NCGammeSimulation::SIMULATION_ZBUFFER : NCGammeSimulation::SIMULATION_KIT));
        EXPECT_EQ(cadre->curseurs, ok ? 1 : 0);
        EXPECT_EQ(document->IsModified() != FALSE, ok) << bouton;
        EXPECT_EQ(gamme->IsModifie(), ok) << bouton;
    }
    nonModifie();
    RepondFeuille(IDOK);
    vue->SendMessage(WM_COMMAND, ID_SIMULATION_PARAMETRES, 0);
    EXPECT_FALSE(document->IsModified()) << "an OK that changed nothing";
    EXPECT_FALSE(gamme->IsModifie());
}

// A Z-buffer run frames the scene on the stocks, which its screens show alone; the rewind gives
// the scene the view it had (a layout saved meanwhile keeps that one), unless the user moved
// the framed view since.
TEST_F(GammeDocFenetres, TheRewindOfAZBufferRunGivesTheSceneTheViewItHad)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    CScene& scene = vue->GetScene();
    NCGammeSelection* gamme = document->GetGamme();
    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(NCGammeSimulation::SIMULATION_ZBUFFER);
    gamme->SetGammeSimulation(simulation);
    cadre->sansFenetre.SetGamme(gamme);
    cadre->vuesGL.push_back(&scene);
    const NCGLVue avant = scene.GetVue();
    const auto usine = [&] {
        document->OnUsinerBrut();
        return AttendQue([] { return IsSimulationTerminee(); });
    };
    ASSERT_TRUE(usine());
    EXPECT_LT(scene.GetVue().m_fZoom, avant.m_fZoom * 0.5f) << "the run's screens did not frame the stocks";
    EXPECT_EQ(scene.GetVueDurable().m_fZoom, avant.m_fZoom);
    document->OnDebutUsinage();
    EXPECT_EQ(scene.GetVue().m_fZoom, avant.m_fZoom);
    EXPECT_TRUE(scene.GetVue().m_repereObservateur == avant.m_repereObservateur);
    EXPECT_EQ(scene.GetVue().m_nReference, avant.m_nReference);

    ASSERT_TRUE(usine());
    scene.GetVue().m_fZoom *= 1.5f;
    const float zoomUtilisateur = scene.GetVue().m_fZoom;
    EXPECT_EQ(scene.GetVueDurable().m_fZoom, zoomUtilisateur);
    document->OnDebutUsinage();
    EXPECT_EQ(scene.GetVue().m_fZoom, zoomUtilisateur);
}

// Save As proposes the plan's own path, so that its dialog opens in the plan's folder on its
// name, not in the process's working folder.
TEST_F(GammeDocFenetres, SaveAsOpensInThePlansFolderOnItsName)
{
    CGammeDoc* document = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(document, nullptr);
    struct Proposition : NCRepondeurBoites {
        CString chemin;
        int Repond(const char*, const char*, UINT) override { return IDCANCEL; }
        int ChoisitFichier(bool, const char*, CString& propose) override
        {
            chemin = propose;
            return IDCANCEL;
        }
    } proposition;
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    NCRepondeurBoites* precedent = systeme.GetRepondeur();
    systeme.SetRepondeur(&proposition);
    document->OnEnregistrerSous();
    systeme.SetRepondeur(precedent);
    EXPECT_EQ(proposition.chemin, m_dossier.Win(Demo("Gammes/fraiseuse3.ovn")));
}

// The measure dialog opened by a measure tool: a vertex snap puts the point on the block's
// corner, the free snap on the surface under the cursor, a typed point needs no pick, and
// the measures are written in the frame and under the name the dialog gives.
TEST_F(GammeDocFenetres, TheMeasureDialogSnapsToAVertexTypesAPointAndGivesTheFrame)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    ASSERT_NO_FATAL_FAILURE(OuvreAvecScene(document, vue));
    CScene& scene = vue->GetScene();
    const NCRepere3D place = MontreBloc(document, vue);
    // Near the corner (50, 30, 0) of the block's top face.
    const NCVecteur3D fenetre = FenetreBloc(scene, place, NCVecteur3D(47, 27, 0));
    NCEtatMesure* mesures = scene.GetEtat()->GetEtatMesure();
    const auto dernier = [&] {
        const int n = mesures->CompteMesures(3, true);
        return n ? place.Inverse().TransformePoint(
                       mesures->ChercheMesure(n - 1, 3, true)->GetRepereGlobal().GetOrigine())
                 : NCVecteur3D(1e9f, 1e9f, 1e9f);
    };

    vue->SendMessage(WM_COMMAND, ID_MESURE_POINT, 0);
    CMesureDlg* dialogue = application.GetDlgMesure();
    ASSERT_NE(dialogue, nullptr);
    ASSERT_TRUE(dialogue->IsAffiche());
    EXPECT_EQ(dialogue->GetScene(), &scene);
    EXPECT_EQ(dialogue->GetOutil(), 1);

    dialogue->SetAccrochage(CMesureDlg::ACCROCHAGE_SOMMET);
    vue->ActionPoint(int(fenetre.x), int(fenetre.y));
    ASSERT_EQ(mesures->CompteMesures(3, true), 1);
    EXPECT_NEAR((dernier() - NCVecteur3D(50, 30, 0)).Norme(), 0.0f, 1e-3f);

    dialogue->SetAccrochage(CMesureDlg::ACCROCHAGE_LIBRE);
    vue->ActionPoint(int(fenetre.x), int(fenetre.y));
    ASSERT_EQ(mesures->CompteMesures(3, true), 2);
    EXPECT_NEAR(dernier().z, 0.0f, 1e-3f);
    EXPECT_GT((dernier() - NCVecteur3D(50, 30, 0)).Norme(), 2.0f);

    // A typed point, in the stock's frame and named: no pick is needed, even off the model.
    cadre->mesures.Empty();
    dialogue->SetAccrochage(CMesureDlg::ACCROCHAGE_COORDONNEES);
    dialogue->SetPoint(place.TransformePoint(NCVecteur3D(12, 3, -4)));
    dialogue->SetNom("coin");
    dialogue->SetIndiceRepere(1);
    EXPECT_NEAR((dialogue->GetRepere().GetOrigine() - place.GetOrigine()).Norme(), 0.0f, 1e-5f);
    vue->ActionPoint(1, 1);
    ASSERT_EQ(mesures->CompteMesures(3, true), 3);
    EXPECT_NEAR((dernier() - NCVecteur3D(12, 3, -4)).Norme(), 0.0f, 1e-3f);
    // The text gives the stock's coordinates, which differ from the world's here.
    ASSERT_GT(place.GetOrigine().Norme(), 1.0f);
    EXPECT_NE(cadre->mesures.Find("Point coin = ( x = 12, y = 3, z = -4 )"), -1) << cadre->mesures.c_str();

    // Clearing the measures closes the dialog.
    vue->SendMessage(WM_COMMAND, ID_MESURE_EFFACE, 0);
    EXPECT_EQ(application.GetDlgMesure(), nullptr);
}

// The zoom window of a Z-buffer run: the button puts the scene views in rectangle mode, and a
// rectangle drawn once the run waits opens a second scene zoomed on it where the run starts
// again, after the machining parameters were confirmed.
TEST_F(GammeDocFenetres, AZoomRectangleInAZBufferRunOpensAZoomedSceneWhereTheRunStartsAgain)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    CPoint dessus;
    ASSERT_NO_FATAL_FAILURE(SimuleZBuffer(document, vue, dessus));
    cadre->vuesGL.clear();
    document->OnZoomFenetre();
    EXPECT_TRUE(vue->IsModeRectangle());
    document->OnZoomFenetre();
    EXPECT_FALSE(vue->IsModeRectangle());

    const RECT rectangle{dessus.x - 20, dessus.y - 20, dessus.x + 20, dessus.y + 20};
    NCGammeSimulation* simulation = document->GetGamme()->GetGammeSimulation();
    // Another engine: its message, and nothing opens.
    simulation->SetTypeSimulation(NCGammeSimulation::SIMULATION_MULTI_COUPE);
    document->ZoomFenetre(vue, rectangle);
    ASSERT_FALSE(boites.GetBoites().empty());
    EXPECT_EQ(boites.GetBoites().back().texte,
              GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::FENETRE_ZOOM_OFFERTE_SIMULATION, 0));
    simulation->SetTypeSimulation(NCGammeSimulation::SIMULATION_ZBUFFER);
    // Cancel keeps the one scene.
    RepondFeuille(IDCANCEL);
    document->ZoomFenetre(vue, rectangle);
    EXPECT_EQ(GetNbSceneViews(), 1);

    const float avant = static_cast<NCGL&>(vue->GetScene()).GetZoom();
    RepondFeuille(IDOK);
    document->ZoomFenetre(vue, rectangle);
    ASSERT_EQ(GetNbSceneViews(), 2);
    CSceneView* zoom = document->GetVueZoom();
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(zoom, vue);
    EXPECT_LT(static_cast<NCGL&>(zoom->GetScene()).GetZoom(), avant * 0.5f);
    NCSimuThread* thread = GetSimulation();
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->GetNombreFenetres(), 1);
    EXPECT_EQ(thread->GetScene(), &zoom->GetScene());
    EXPECT_EQ(zoom->GetScene().GetZoom(), 1);
    // The run starts again with its session on the zoomed scene, and ends there.
    auto* zb = dynamic_cast<NCIterateurSimuZb*>(thread->GetIterateur());
    ASSERT_NE(zb, nullptr);
    ASSERT_TRUE(AttendQue(
        [&] {
            return IsSimulationTerminee() && zb->GetNombreSessions() == 1 &&
                   zb->GetSession(0).GetVue() == &zoom->GetScene();
        },
        30000));
    // Rewinding forgets the zoom.
    document->OnDebutUsinage();
    EXPECT_EQ(zoom->GetScene().GetZoom(), -1);
}

// The zoom window of a rapid-cut run: a rectangle drawn over the stock in the kit's display
// once the run waits opens the kit's local view beside the drawn-in frame, where a new run
// machines the stock under the rectangle on finer grids; closing that view stops its run
// and gives the kit's session back.
TEST_F(GammeDocFenetres, AZoomRectangleInARapidCutRunOpensTheKitsLocalViewOnFinerGrids)
{
    // The kit's memory budget goes back to its default whatever the outcome.
    struct Budget {
        ~Budget() { GetMWFuncsLib().Kit().LiControlSet(LI_CONTROL_VI_MEMOIRE, LtDonnee::Reel(2048.0)); }
    } budget;
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    CPoint dessus;
    ASSERT_NO_FATAL_FAILURE(SimuleCoupeRapide(document, vue, dessus));
    MWFuncsLib& kit = GetMWFuncsLib();
    ASSERT_EQ(vue->GetScene().GetTypeModeCourant(), CGL::CLASSE_KIT2) << vue->GetScene().GetModeAffichage();
    const double pasPrincipal = PasKit();
    ASSERT_GT(pasPrincipal, 0.0);

    // Off the stock nothing opens and no sheet is shown.
    vue->SelectionRectangle(RECT{0, 0, 8, 8});
    EXPECT_EQ(GetNbSceneViews(), 1);
    EXPECT_FALSE(kit.IsVueLocale());
    RepondFeuille(IDCANCEL);
    const RECT rectangle{dessus.x - 15, dessus.y - 15, dessus.x + 15, dessus.y + 15};
    vue->SelectionRectangle(rectangle);
    EXPECT_EQ(GetNbSceneViews(), 1);
    EXPECT_FALSE(kit.IsVueLocale());

    RepondFeuille(IDOK);
    vue->SelectionRectangle(rectangle);
    ASSERT_EQ(GetNbSceneViews(), 2);
    CSceneView* zoom = document->GetVueZoom();
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(zoom, vue);
    EXPECT_EQ(zoom->GetScene().GetIndiceVueKit(), 0);
    EXPECT_EQ(vue->GetScene().GetIndiceVueKit(), -1);
    ASSERT_TRUE(kit.IsVueLocale());
    // The box, in the block's frame, holds the point picked and spans the block's height.
    NCVecteur3D min, max;
    kit.GetCoinsVueLocale(min, max);
    EXPECT_TRUE(min.x <= 5 && 5 <= max.x && min.y <= 20 && 20 <= max.y) << min.x << " " << max.x;
    EXPECT_NEAR(max.z - min.z, 20.0f, 0.5f);
    EXPECT_LT(max.x - min.x, 60.0f);
    // The drawn-in frame moved to the left third, the local view beside it.
    CRect premier, second, place;
    document->CalculeDisposition(premier, second);
    zoom->GetParentFrame()->GetWindowRect(&place);
    EXPECT_EQ(place.Width(), second.Width());

    NCSimuThread* thread = GetSimulation();
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(thread->GetScene(), &zoom->GetScene());
    ASSERT_TRUE(AttendQue([] { return IsSimulationTerminee(); }, 30000));
    EXPECT_EQ(kit.NbSessionsVues(), 1);
    kit.RafraichitVue(0);
    const double pasLocal = PasKit();
    EXPECT_GT(pasLocal, 0.0);
    EXPECT_LT(pasLocal, pasPrincipal / 1.5);
    kit.RafraichitVue(-1);
    EXPECT_DOUBLE_EQ(PasKit(), pasPrincipal);

    // Closing the local view stops its run and releases the view.
    zoom->GetParentFrame()->SendMessage(WM_CLOSE);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GetSimulation(), nullptr);
    EXPECT_EQ(kit.NbSessionsVues(), 0);
    EXPECT_FALSE(kit.IsVueLocale());
    EXPECT_EQ(document->GetVueZoom(), nullptr);
}

// The machining parameters while a run waits: the sheet opens on the display page, the
// engine cannot change, and the plan's one machine and channel are shown but not offered;
// with a scene view active the Z-buffer engine offers no real time.
TEST_F(GammeDocFenetres, DuringARunTheMachiningParametersOpenOnTheDisplayPage)
{
    CGammeDoc* document = nullptr;
    CSceneView* vue = nullptr;
    CPoint dessus;
    ASSERT_NO_FATAL_FAILURE(SimuleZBuffer(document, vue, dessus));
    NCAffichageParam* affichage = document->GetGamme()->GetGammeSimulation()->GetAffichageParam();
    affichage->SetType(NCAffichageParam::MODE_TEMPS);
    RepondFeuille(IDOK, [](CSimulationDlg& feuille) {
        EXPECT_EQ(feuille.GetActivePage(), &feuille.GetPageAffichage());
        CPropertyPage& page = feuille.GetPageAffichage();
        EXPECT_FALSE(IsActif(page, CSimulationDlgAffichage::IDC_TEMPS_REEL));
        EXPECT_TRUE(IsCoche(page, CSimulationDlgAffichage::IDC_BLOCS));
        CComboBox* machines = ListeControle(page, CSimulationDlgAffichage::IDC_MACHINE);
        CComboBox* canaux = ListeControle(page, CSimulationDlgAffichage::IDC_CANAL);
        ASSERT_TRUE(machines && canaux);
        EXPECT_EQ(machines->GetCount(), 1);
        EXPECT_EQ(machines->GetCurSel(), 0);
        EXPECT_EQ(canaux->GetCount(), 1);
        EXPECT_FALSE(IsActif(page, CSimulationDlgAffichage::IDC_MACHINE));
        EXPECT_FALSE(IsActif(page, CSimulationDlgAffichage::IDC_CANAL));
        feuille.SetActivePage(&feuille.GetPageTypes());
        EXPECT_FALSE(IsActif(feuille.GetPageTypes(), CSimulationDlgTypes::IDC_KIT));
    });
    vue->SendMessage(WM_COMMAND, ID_SIMULATION_PARAMETRES, 0);
    // Real time is not offered by the Z-buffer engine: the display type became blocks.
    EXPECT_EQ(affichage->GetType(), unsigned(NCAffichageParam::MODE_BLOCS));
    EXPECT_EQ(document->GetGamme()->GetGammeSimulation()->GetTypeSimulation(),
              unsigned(NCGammeSimulation::SIMULATION_ZBUFFER));
    document->OnDebutUsinage();
    cadre->vuesGL.clear();
}

// A save into a folder that does not exist says so, writes nothing and keeps the plan
// modified under its name; a plan file that does not exist opens no document.
TEST_F(GammeDocFenetres, AFailedSaveSaysWhyAndAMissingPlanOpensNothing)
{
    CGammeDoc* document = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(document, nullptr);
    const CString nom = document->GetGamme()->GetNomFichier();
    document->SetModifiedFlag(TRUE);
    const CString dossier = m_dossier.Win(Demo("Gammes/absent/"));
    EXPECT_FALSE(document->OnSaveDocument(dossier + "p.ovn"));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(document->GetGamme()->GetNomFichier(), nom);
    EXPECT_FALSE(Existe("Gammes/absent/p.ovn"));
    ASSERT_FALSE(boites.GetBoites().empty());
    EXPECT_EQ(boites.GetBoites().back().texte,
              GetMessage(3, MsgGammeSansMouvement::GROUPE, MsgGammeSansMouvement::GAMME_PAS_ENREGISTREE_DOSSIER, 0) +
                  " " + dossier);
    document->SetModifiedFlag(FALSE);
    document->OnCloseDocument();

    const CString absent = m_dossier.Win(Demo("Gammes/absent.ovn"));
    EXPECT_EQ(application.gamme->OpenDocumentFile(absent), nullptr);
    EXPECT_EQ(GetGammeDocActif(), nullptr);
    EXPECT_EQ(boites.GetBoites().back().texte,
              GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_CHARGE, 0) + " " + absent);
}

// A file the plan reader cannot take opens no document (an empty plan under its name would
// replace the file at the next save) and the box says which file and why.
TEST_F(GammeDocFenetres, AnUnreadablePlanFileOpensNothingAndIsLeftAsItWas)
{
    const std::string plan = Lit("Gammes/fraiseuse3.ovn");
    ASSERT_FALSE(plan.empty());
    std::string futur = plan;
    const size_t format = futur.find("Version ft = 0.2");
    ASSERT_NE(format, std::string::npos);
    futur.replace(format, 16, "Version ft = 9.9");
    static const char binaire[] = "\x01\x02\xff\xfe\x00 pas une gamme\n";
    struct Cas {
        const char* nom;
        std::string texte;
        const char* raison;
    };
    const Cas cas[] = {
        {"binaire.ovn", std::string(binaire, sizeof binaire - 1), "chapter"},
        {"vide.ovn", "", "chapter"},
        {"sans_version.ovn", "[[gamme]]\n\n[General]\nbatch = 0\n", "[Version]"},
        {"futur.ovn", futur, "9.9"},
    };
    for (const Cas& c : cas) {
        const std::string nom = std::string("Gammes/") + c.nom;
        Ecrit(nom, c.texte);
        const size_t avant = boites.GetBoites().size();
        const CString chemin = m_dossier.Win(Demo(nom));
        EXPECT_EQ(application.gamme->OpenDocumentFile(chemin), nullptr) << c.nom;
        EXPECT_EQ(GetGammeDocActif(), nullptr) << c.nom;
        ASSERT_EQ(boites.GetBoites().size(), avant + 1) << c.nom;
        const CString texte = boites.GetBoites().back().texte;
        EXPECT_EQ(texte.Find(GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_CHARGE, 0) + " " + chemin), 0)
            << c.nom << ": " << texte;
        EXPECT_GE(texte.Find(c.raison), 0) << c.nom << ": " << texte;
        EXPECT_EQ(Lit(nom), c.texte) << c.nom;
    }
}
