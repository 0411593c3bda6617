// The main frame's own controls: the channel chooser shows the plan's channels and switching
// it moves the plan tree and the program view in front to the chosen channel; the
// comparison kinds of the measure toolbar; help without a help file says so; the status bar
// and the background the frame is made with; the recent layouts of the user come back
// from the registry.
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QMdiArea>
#include <QAbstractButton>
#include <QMessageBox>
#include <filesystem>

#include "engines/simulation/MessagesSimulation.h"
#include "plan/elements/NCGammeElement.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CMultiDocTemplate.h"
#include "platform/ui/NCAccelerateurs.h"
#include "platform/ui/CMDIChildWnd.h"
#include "platform/ui/IconesProgramme.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/TexteQt.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinMessages.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "platform/registry/WinRegistry.h"
#include "platform/win32/WinFile.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/registry/NCRegistre.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/CDockingWorkspace.h"
#include "ui/app/CShortcutDlg.h"
#include "ui/app/CToolBarSheet.h"
#include "ui/app/NCBarresCadre.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/simulation/CLumieresDlg.h"
#include "ui/frames/BarreCadre.h"
#include "ui/frames/NCCadreEnfantBarre.h"
#include "ui/programs/NCConsultView.h"
#include "ui/programs/NCMultiConsultView.h"
#include "core/preferences/NCPreferenceLib.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

CString TexteCombo(CComboBox& combo, int i)
{
    CString t;
    combo.GetLBText(i, t);
    return t;
}

CString Programme(NCConsultView& vue)
{
    CString texte;
    for (UINT i = 0; i < vue.GetLignes().GetNombre(); ++i) texte += vue.GetLignes().Element(i)->texte + "\n";
    return texte;
}

TEST_F(Simulateur, TheChannelChooserListsThePlanChannelsAndSwitchesTheTreeAndTheProgramView)
{
    OuvrePlan(1000, 700, "fraiseuse3_chargeur.ovn");
    CComboBox& combo = m_cadre->GetComboCanaux();
    ASSERT_NE(combo.m_hWnd, nullptr);
    // The plan tree shows the channels of the plan's first machine.
    ASSERT_EQ(combo.GetCount(), 2);
    EXPECT_EQ(TexteCombo(combo, 0), CString("Channel 0"));
    EXPECT_EQ(TexteCombo(combo, 1), CString("Channel 1"));
    EXPECT_EQ(m_cadre->GetComboCanal(), 0);
    EXPECT_TRUE(combo.IsWindowEnabled());

    // The text of the second channel, as a view of its own shows it.
    auto* autre = dynamic_cast<NCConsultView*>(OuvreFenetre(2));
    ASSERT_NE(autre, nullptr);
    autre->SetCanal(0, 1);
    autre->Recharge();
    const CString canal1 = Programme(*autre);
    autre->GetParentFrame()->DestroyWindow();

    auto* vue = dynamic_cast<NCConsultView*>(OuvreFenetre(2));
    ASSERT_NE(vue, nullptr);
    ASSERT_EQ(vue->GetCanal(), 0);
    ASSERT_NE(Programme(*vue), canal1);
    m_cadre->MDIActivate(vue->GetParentFrame());

    // The user's choice reaches the frame through the toolbar.
    combo.SetCurSel(1);
    combo.Notifie(CBN_SELCHANGE);
    EXPECT_EQ(m_document->GetCanalCourant(), 1);
    EXPECT_EQ(vue->GetCanal(), 1);
    EXPECT_EQ(Programme(*vue), canal1);
    EXPECT_EQ(m_cadre->GetComboCanal(), 1);

    // A plan of one channel has none to choose.
    m_document->SetModifiedFlag(FALSE);
    ASSERT_NE(m_app->OuvreGamme(CheminWindows(m_dossier.Hote("data/users/demo/Gammes/fraiseuse3.ovn").c_str()), false),
              nullptr);
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_FALSE(combo.IsWindowEnabled());

    // Closed, the plan of two channels leaves none to choose either.
    ASSERT_NE(m_app->OuvreGamme(CheminWindows(m_dossier.Hote("data/users/demo/Gammes/fraiseuse3_chargeur.ovn").c_str()),
                                false),
              nullptr);
    ASSERT_EQ(combo.GetCount(), 2);
    m_document = dynamic_cast<CGammeDoc*>(m_app->GetPremiereGamme());
    ASSERT_NE(m_document, nullptr);
    m_document->SetModifiedFlag(FALSE);
    m_document->OnCloseDocument();
    m_document = nullptr;
    ASSERT_EQ(m_app->GetPremiereGamme(), nullptr);
    EXPECT_EQ(combo.GetCount(), 0) << "the closed plan's channels stay to be chosen";
    EXPECT_FALSE(combo.IsWindowEnabled());
}

TEST_F(Simulateur, TheMainFrameIsMadeWithItsControlsStatusBarAndBackground)
{
    OuvrePlan(1000, 700);
    CComboBox& comparaison = m_cadre->GetComboComparaison();
    ASSERT_EQ(comparaison.GetCount(), 6);
    const CString attendus[] = {"None", "Distance", "Angle", "Radius", "Thickness", "Height"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TexteCombo(comparaison, i), attendus[i]) << i;
    EXPECT_EQ(comparaison.GetCurSel(), 0);
    EXPECT_FALSE(comparaison.IsWindowEnabled());
    m_cadre->ActiveComboComparaison(true);
    EXPECT_TRUE(comparaison.IsWindowEnabled());

    // The frame's bar has no clock pane; its background is the picture on black.
    NCSECCustomStatusBar* barre = m_cadre->GetBarreEtat();
    EXPECT_EQ(barre->GetCount(), 4);
    EXPECT_LT(barre->CommandToIndex(ID_INDICATEUR_HORLOGE), 0);
    EXPECT_TRUE(m_cadre->GetFondMDI().HasImage());
    EXPECT_EQ(m_cadre->GetFondMDI().GetCouleurFond(), RGB(0, 0, 0));
    EXPECT_EQ(m_cadre->GetFondMDI().m_hWnd, m_cadre->m_hWndMDIClient);

    // The plan's child frames carry the program's icon, not the toolkit's.
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    ASSERT_NE(GetSceneViewActive(), nullptr);
    QWidget* sousFenetre = GetSceneViewActive()->GetParentFrame()->GetWidget()->parentWidget();
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(sousFenetre), nullptr);
    EXPECT_FALSE(sousFenetre->windowIcon().isNull());
    EXPECT_EQ(sousFenetre->windowIcon().pixmap(16, 16).toImage(),
              IconeNommee("orvanix-simulation").pixmap(16, 16).toImage());
}

// Every bitmap strip of the simulator's resources is drawn from named icons, ours or the
// theme's: a placeholder or an unknown name leaves an empty button or list mark.
TEST_F(Simulateur, EveryBitmapStripIsDrawnFromIconsThatExist)
{
    InstalleThemeIcones();
    const NCModuleRessources& module = RessourcesOrvanix8();
    ASSERT_FALSE(module.GetImagesProvisoires().empty());
    for (const NCModuleRessources::ImageProvisoire& image : module.GetImagesProvisoires())
        EXPECT_NE(module.GetBandeIcones(image.id), nullptr) << image.id << ": a strip of placeholder squares";
    // The strips and the buttons' pictures alike.
    for (const auto& [id, bande] : module.GetBandesIcones()) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(bande.noms.empty());
        for (const CString& nom : bande.noms) {
            // A ":gris" name is the icon drawn disabled.
            const CString base = nom.Find(':') >= 0 ? nom.Left(nom.Find(':')) : nom;
            EXPECT_TRUE(IsIconeDessinee(base) || QIcon::hasThemeIcon(QtDeTexte(base)) ||
                        !ImageNommee(base, bande.largeur, bande.hauteur).isNull())
                << nom;
        }
    }
}

// The lights command edits the plan's light element; a plan written without one (the sample
// plans) gets it, once, so the lights can be edited; while a run holds the plan it is greyed.
TEST_F(Simulateur, TheLightsCommandGivesAPlanWithoutLightsItsLightElementOnce)
{
    OuvrePlan(1000, 700);
    const auto actif = [this] {
        CTestCmdUI etat;
        etat.m_nID = ID_LUMIERES;
        etat.DoUpdate(m_cadre, FALSE);
        return etat.m_bEnabled;
    };
    const auto lumieres = [] {
        int n = 0;
        for (int i = 0; i < int(GetGammeCourante()->GetNombre()); ++i)
            n += GetGammeCourante()->GetElementPosition(i)->GetType() == NCGammeElement::TYPE_LIGHT;
        return n;
    };
    ASSERT_EQ(lumieres(), 0);
    EXPECT_TRUE(actif());
    for (int fois = 0; fois < 2; ++fois) {
        m_cadre->SendMessage(WM_COMMAND, ID_LUMIERES, 0);
        EXPECT_EQ(lumieres(), 1) << fois;
        CLumieresDlg* dialogue = GetApplicationDocument()->GetLumieres();
        ASSERT_NE(dialogue, nullptr) << fois;
        EXPECT_TRUE(dialogue->IsWindowVisible()) << fois;
        dialogue->DestroyWindow();
        Attend(10);
    }
    EXPECT_TRUE(actif());
}

// The view menu shows a hidden toolbar or pane and hides a shown one, its entry checked
// while it is shown; the program toolbar, hidden at the start, too.
TEST_F(Simulateur, TheViewMenuShowsAndHidesTheToolbarsAndPanes)
{
    OuvrePlan(1000, 700);
    const auto etat = [this](UINT id) {
        CTestCmdUI e;
        e.m_nID = id;
        e.DoUpdate(m_cadre, FALSE);
        return std::make_pair(e.m_bEnabled != FALSE, e.m_nCoche);
    };
    const std::pair<UINT, CWnd*> cas[] = {
        {ID_BASCULE_BARRE_PRINCIPALE, m_cadre->GetBarreOutils(IDW_BARRE_PRINCIPALE)},
        {ID_BASCULE_BARRE_SIMULATION, m_cadre->GetBarreOutils(IDW_BARRE_SIMULATION)},
        {ID_BASCULE_BARRE_MESURE, m_cadre->GetBarreOutils(IDW_BARRE_MESURE)},
        {ID_BASCULE_BARRE_VITESSE, m_cadre->GetBarreOutils(IDW_BARRE_VITESSE)},
        {ID_BASCULE_BARRE_PROGRAMME, m_cadre->GetBarreCadre(IDW_BARRE_PROGRAMME)},
        {ID_BASCULE_INFORMATIONS, m_cadre->GetDockingInformation()},
        {ID_BASCULE_WORKSPACE, m_cadre->GetDockingWorkspace()},
    };
    for (const auto& [commande, fenetre] : cas) {
        SCOPED_TRACE(commande);
        ASSERT_NE(fenetre, nullptr);
        const bool avant = fenetre->IsWindowVisible() != FALSE;
        EXPECT_EQ(etat(commande).second, avant ? 1 : 0);
        m_cadre->SendMessage(WM_COMMAND, commande, 0);
        EXPECT_EQ(fenetre->IsWindowVisible() != FALSE, !avant);
        EXPECT_EQ(etat(commande).second, avant ? 0 : 1);
        m_cadre->SendMessage(WM_COMMAND, commande, 0);
        EXPECT_EQ(fenetre->IsWindowVisible() != FALSE, avant);
    }
    EXPECT_FALSE(m_cadre->GetBarreCadre(IDW_BARRE_PROGRAMME)->IsWindowVisible());
    EXPECT_TRUE(etat(ID_BASCULE_BARRE_PROGRAMME).first);
}

// A toolbar shown or hidden from the view menu, its buttons untouched, is stored for the user
// at once and comes back so at the next login (the program toolbar, hidden by default, shown;
// the speed toolbar, which holds controls, hidden); shown as by default again, nothing is
// stored for it and a login gives the defaults.
TEST_F(Simulateur, AToolbarShownOrHiddenFromTheViewMenuComesBackSoAtTheNextLogin)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1000, 700));
    NCBarresCadre& barres = m_cadre->GetBarresPersonnalisees();
    CToolBar* programme = m_cadre->GetBarreCadre(IDW_BARRE_PROGRAMME);
    CToolBar* vitesse = m_cadre->GetBarreCadre(IDW_BARRE_VITESSE);
    ASSERT_NE(programme, nullptr);
    ASSERT_NE(vitesse, nullptr);
    ASSERT_FALSE(programme->IsWindowVisible());
    ASSERT_TRUE(vitesse->IsWindowVisible());
    // The bars stored under the user's key, read as the login reads them.
    const auto stockes = [] {
        std::vector<NCBarresCadre::Etat> lus;
        HKEY cle = nullptr;
        char texte[4096] = "";
        DWORD taille = sizeof texte, type = 0;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, NCBarresCadre::GetCleRegistre().c_str(), 0, KEY_READ, &cle) ==
            ERROR_SUCCESS) {
            RegQueryValueEx(cle, NCBarresCadre::VALEUR, nullptr, &type, reinterpret_cast<BYTE*>(texte), &taille);
            RegCloseKey(cle);
        }
        texte[sizeof texte - 1] = 0;
        if (texte[0]) {
            EXPECT_TRUE(NCBarresCadre::Lit(texte, lus)) << texte;
        }
        std::vector<std::pair<UINT, bool>> etats;
        for (const NCBarresCadre::Etat& e : lus) etats.emplace_back(e.id, e.visible);
        return etats;
    };

    m_cadre->SendMessage(WM_COMMAND, ID_BASCULE_BARRE_PROGRAMME, 0);
    m_cadre->SendMessage(WM_COMMAND, ID_BASCULE_BARRE_VITESSE, 0);
    EXPECT_EQ(stockes(), (std::vector<std::pair<UINT, bool>>{{IDW_BARRE_PROGRAMME, true}, {IDW_BARRE_VITESSE, false}}));
    // The next start makes the bars as by default; the login applies the user's state.
    m_cadre->ShowControlBar(programme, FALSE, FALSE);
    m_cadre->ShowControlBar(vitesse, TRUE, FALSE);
    barres.Charge();
    EXPECT_TRUE(programme->IsWindowVisible());
    EXPECT_FALSE(vitesse->IsWindowVisible());
    std::vector<UINT> boutons;
    for (int i = 0; i < programme->GetCount(); ++i) boutons.push_back(programme->GetItemID(i));
    EXPECT_EQ(boutons, CMainFrame::GetBoutonsDefaut(IDW_BARRE_PROGRAMME).boutons);
    EXPECT_GT(vitesse->GetBarreQt()->findChildren<QWidget*>().size(), 3) << "the speed controls stay";

    m_cadre->SendMessage(WM_COMMAND, ID_BASCULE_BARRE_PROGRAMME, 0);
    m_cadre->SendMessage(WM_COMMAND, ID_BASCULE_BARRE_VITESSE, 0);
    EXPECT_TRUE(stockes().empty());
    m_cadre->ShowControlBar(programme, TRUE, FALSE);
    barres.Charge();
    EXPECT_FALSE(programme->IsWindowVisible()) << "a login without a stored state gives the default";
    EXPECT_TRUE(vitesse->IsWindowVisible());
}

// A run the user paused reads "Pause" in the status bar's progress pane, not the running
// text the thread holds while it goes on; a stop keeps its own reason.
TEST_F(Simulateur, APausedRunSaysSoInTheStatusBar)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1000, 700));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    NCSECCustomStatusBar* barre = m_cadre->GetBarreEtat();
    // Stepped: the run stops at its first tool change and says so.
    m_document->OnUsinerPasAPas();
    ASSERT_TRUE(AttendQue([&] { return IsSimulationEnPause() && barre->IsProgressBar(); }, 60000));
    const CString arret = CatalogueMessages.GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS,
                                                       MsgEtatSimulation::CHANGEMENT_OUTIL);
    EXPECT_TRUE(AttendQue([&] { return barre->GetProgressText() == arret; })) << barre->GetProgressText().c_str();
    // A pause the user asked for leaves the thread's running text: the bar tells the pause.
    NCSimuThread* thread = GetSimulation();
    thread->SetTexteEtat(CatalogueMessages.GetMessage(7, MsgEtatSimulation::GROUPE, MsgEtatSimulation::ARRETS, 0));
    m_cadre->PosteMessage(MSG_SIMU_PROGRES_PAUSE, 0, 10);
    const CString pause = CatalogueMessages.GetMessage(8, MsgSimulation::GROUPE, MsgSimulation::PAUSE, 0);
    EXPECT_TRUE(AttendQue([&] { return barre->GetProgressText() == pause; })) << barre->GetProgressText().c_str();
}

// The status bar's prompt of a command is its catalogue text; a command without a prompt
// key shows the idle prompt, never an empty bar. The tooltip request gets its key's text, or
// nothing for a command without one.
TEST_F(Simulateur, TheStatusBarPromptsAndTooltipsComeFromTheCatalogue)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1000, 700));
    struct Cas {
        UINT commande;
        CString invite, bulle;
    };
    const CString pret = CatalogueMessages.GetMessage(3, MsgGammeSansMouvement::GROUPE, MsgGammeSansMouvement::PRET, 0);
    const Cas cas[] = {
        {33042,
         CatalogueMessages.GetMessage(1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::USINER_TF5,
                                      MsgMenuSimulation::LANCE_SIMULATION),
         CatalogueMessages.GetMessage(8, MsgSimulation::GROUPE, MsgSimulation::USINER, 0)},
        {33091,
         CatalogueMessages.GetMessage(1, MsgFichier::GROUPE, MsgFichier::RAPPORT_XML,
                                      MsgFichier::ECRIT_IMAGE_SCENE_JPEG),
         CString()},
        {33232, pret, CatalogueMessages.GetMessage(8, MsgScene::GROUPE, MsgScene::VUE_STANDARD, 0)},
        {AFX_IDS_IDLEMESSAGE, pret, CString()},
    };
    ASSERT_FALSE(pret.IsEmpty());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        m_cadre->SendMessage(WM_SETMESSAGESTRING, c.commande);
        EXPECT_EQ(m_cadre->GetBarreEtat()->GetPaneText(0), c.invite);
        TOOLTIPTEXTA bulle{};
        bulle.hdr.idFrom = c.commande;
        bulle.hdr.code = TTN_NEEDTEXTA;
        m_cadre->SendMessage(WM_NOTIFY, c.commande, LPARAM(&bulle));
        EXPECT_EQ(CString(bulle.szText), c.bulle);
    }
}

// Export scene writes the plan's scene window as a JPEG picture: a name without extension
// takes ".jpg", another extension (JPG in capitals too) is refused with a box, and the box
// after writing names the file.
TEST_F(Simulateur, ExportSceneWritesTheSceneWindowAsAJpegPicture)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1000, 700));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    namespace fs = std::filesystem;
    const CString dossier = UtilisateurCourant->GetRepertoire(REPERTOIRE_TRAVAIL);
    struct Cas {
        const char* nom;
        const char* ecrit; // null: refused
    };
    const Cas cas[] = {{"vue", "vue.jpg"}, {"vue2.jpg", "vue2.jpg"}, {"vue3.JPG", nullptr}, {"vue4.png", nullptr}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const size_t avant = m_boites.GetBoites().size();
        m_boites.AjouteFichier(dossier + c.nom);
        m_cadre->SendMessage(WM_COMMAND, ID_EXPORTE_IMAGE_SCENE, 0);
        ASSERT_EQ(m_boites.GetBoites().size(), avant + 1);
        const CString texte = m_boites.GetBoites().back().texte;
        if (!c.ecrit) {
            EXPECT_EQ(texte, CatalogueMessages.GetMessage(2, MsgExporterScene::GROUPE,
                                                          MsgExporterScene::SCENE_ECRIT_IMAGE_JPEG, 0));
            EXPECT_FALSE(fs::exists(CheminHote(dossier + c.nom).c_str()));
            continue;
        }
        const std::string fichier = CheminHote(dossier + c.ecrit).c_str();
        EXPECT_EQ(
            texte.Left(
                CatalogueMessages.GetMessage(2, MsgExporterScene::GROUPE, MsgExporterScene::IMAGE_SCENE_ETE_ECRITE, 0)
                    .GetLength()),
            CatalogueMessages.GetMessage(2, MsgExporterScene::GROUPE, MsgExporterScene::IMAGE_SCENE_ETE_ECRITE, 0));
        EXPECT_NE(texte.Find(c.ecrit), -1);
        ASSERT_TRUE(fs::exists(fichier));
        QImage image(QString::fromStdString(fichier));
        EXPECT_EQ(image.width(), GetSceneViewActive()->GetScene().GetLargeur());
        EXPECT_GT(image.width(), 100);
    }
}

// The measure command shows the measure toolbar and hides it again; hidden, the plan's measure
// elements go. The active-pane command names the pane activated last.
TEST_F(Simulateur, TheMeasureCommandTogglesTheMeasureBarAndTheActivePaneIsNamed)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1000, 700));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    CToolBar* barre = m_cadre->GetBarreOutils(IDW_BARRE_MESURE);
    ASSERT_FALSE(barre->IsWindowVisible());
    NCGamme* gamme = m_document->GetGamme();
    struct Mesure : NCGammeElement {
        Mesure() : NCGammeElement(TYPE_MESURE, CATEGORIE_OBJET, false) {}
    };
    gamme->AjouteElement(new Mesure, true);
    ASSERT_NE(gamme->ChercheElement(NCGammeElement::TYPE_MESURE, true), nullptr);
    const auto coche = [this] {
        CTestCmdUI e;
        e.m_nID = 33073;
        e.DoUpdate(m_cadre, FALSE);
        return e.m_nCoche;
    };
    m_cadre->SendMessage(WM_COMMAND, ID_SIMULATION_MESURE, 0);
    EXPECT_TRUE(barre->IsWindowVisible());
    EXPECT_EQ(coche(), 1);
    EXPECT_NE(gamme->ChercheElement(NCGammeElement::TYPE_MESURE, true), nullptr);
    m_cadre->SendMessage(WM_COMMAND, ID_SIMULATION_MESURE, 0);
    EXPECT_FALSE(barre->IsWindowVisible());
    EXPECT_EQ(coche(), 0);
    EXPECT_EQ(gamme->ChercheElement(NCGammeElement::TYPE_MESURE, true), nullptr);

    m_cadre->SetPanneauActif(nullptr);
    m_cadre->SendMessage(WM_COMMAND, ID_PANNEAU_ACTIF, 0);
    ASSERT_FALSE(m_boites.GetBoites().empty());
    EXPECT_EQ(m_boites.GetBoites().back().texte, CString("Window is: NULL"));
    m_cadre->SetPanneauActif(m_cadre->GetDockingInformation());
    m_cadre->SendMessage(WM_COMMAND, ID_PANNEAU_ACTIF, 0);
    CString nom;
    m_cadre->GetDockingInformation()->GetWindowText(nom);
    EXPECT_EQ(m_boites.GetBoites().back().texte, "Window is: " + nom);
    m_cadre->SetPanneauActif(nullptr);
}

TEST_F(Simulateur, HelpOpensTheFileOfTheLanguageOrSaysItIsMissing)
{
    OuvrePlan(1000, 700);
    struct Cas {
        const char* langue;
        const char* fichier;
    } cas[] = {{"French", "ORVANIX8_french.chm"},
               {"Fran\xe7"
                "ais",
                "ORVANIX8_french.chm"},
               {"English", "ORVANIX8_english.chm"}};
    for (const Cas& c : cas) {
        NCRegistre::SetValeurForcee("LANGUAGE", c.langue);
        NCRegistre::SetValeurForcee("REPMAIN", CheminWindows(m_dossier.Racine().c_str()));
        const size_t avant = m_boites.GetBoites().size();
        const CString chemin = m_cadre->WinHelp(0, CMainFrame::HELP_CONTEXTE);
        EXPECT_EQ(chemin.Right(int(std::strlen(c.fichier))), CString(c.fichier)) << c.langue;
        ASSERT_EQ(m_boites.GetBoites().size(), avant + 1) << c.langue;
        EXPECT_NE(m_boites.GetBoites().back().texte.Find("The help file cannot be opened"), -1);
        EXPECT_NE(m_boites.GetBoites().back().texte.Find(c.fichier), -1);
        NCRegistre::OublieValeursForcees();
    }
    EXPECT_TRUE(m_cadre->WinHelp(0, 2).IsEmpty());
}

TEST_F(Simulateur, TheRecentLayoutsOfTheUserComeBackFromTheRegistry)
{
    OuvrePlan(1000, 700);
    const CString chemin = m_document->GetPathName();
    m_app->SauveEspaceTravail(chemin);
    NCWorkspaceManagerEx& espace = m_cadre->GetGestionnaireEspace();
    ASSERT_FALSE(espace.GetEspacesRecents().empty());
    const CString wsp = espace.GetEspacesRecents().front();
    EXPECT_EQ(wsp.Right(4), CString(".wsp"));
    EXPECT_EQ(espace.GetCleRegistre(), GetCleRegistre() + "demo");
    // The batch's simulation layout: a copy of the preparation layout, over an older one.
    FILE* ancien = WinFopen(wsp + "2", "w");
    ASSERT_NE(ancien, nullptr);
    std::fputs("old", ancien);
    std::fclose(ancien);
    ASSERT_TRUE(m_cadre->DupliqueEspaceTravailGamme());
    EXPECT_EQ(m_cadre->GetGestionnaireSimulation().m_fichier, wsp + "2");
    NCFileSystem fs;
    uint64_t copie = 0, original = 0;
    ASSERT_TRUE(fs.GetTaille(wsp + "2", copie) && fs.GetTaille(wsp, original));
    EXPECT_EQ(copie, original);
    EXPECT_GT(copie, 3u);

    // A new start of the same user reads them again.
    m_cadre->DestroyWindow();
    m_app.reset();
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1000, 700));
    ASSERT_FALSE(m_cadre->GetGestionnaireEspace().GetEspacesRecents().empty());
    EXPECT_EQ(m_cadre->GetGestionnaireEspace().GetEspacesRecents().front(), wsp);
}

TEST_F(Simulateur, TheFramesToolbarsTakeTheIconSizeAndVisibilityOfThePreferences)
{
    OuvrePlan(1000, 700);
    OuvreScene();
    CSceneView* scene = GetSceneViewActive();
    ASSERT_NE(scene, nullptr);
    CView* plusieurs = OuvreFenetre(3);
    ASSERT_NE(dynamic_cast<NCMultiConsultView*>(plusieurs), nullptr);
    auto* cadreScene = dynamic_cast<NCCadreEnfantBarre*>(scene->GetParentFrame());
    auto* cadrePlusieurs = dynamic_cast<NCCadreEnfantBarre*>(plusieurs->GetParentFrame());
    ASSERT_NE(cadreScene, nullptr);
    ASSERT_NE(cadrePlusieurs, nullptr);
    const SIZE avant = cadrePlusieurs->GetBarre().GetTailleImage();
    ASSERT_TRUE(cadrePlusieurs->GetBarre().IsWindowVisible());

    struct Cas {
        bool grandes;
        LONG cx, cy;
    } cas[] = {{true, 22, 24}, {false, 16, 16}};
    for (const Cas& c : cas) {
        PreferencesCourantes->SetGrandesIconesToolbars(c.grandes);
        AppliqueTailleIconesFenetres();
        EXPECT_EQ(cadreScene->GetBarre().GetTailleImage().cx, c.cx);
        EXPECT_EQ(cadreScene->GetBarre().GetTailleImage().cy, c.cy);
        // The several-program frame keeps its toolbar as it was made.
        EXPECT_EQ(cadrePlusieurs->GetBarre().GetTailleImage().cx, avant.cx);
    }

    PreferencesCourantes->m_bToolbarsChild = false;
    AfficheBarresFenetres();
    EXPECT_FALSE(cadreScene->GetBarre().IsWindowVisible());
    EXPECT_TRUE(cadrePlusieurs->GetBarre().IsWindowVisible());
    PreferencesCourantes->m_bToolbarsChild = true;
    AfficheBarresFenetres();
    EXPECT_TRUE(cadreScene->GetBarre().IsWindowVisible());
}

TEST_F(Simulateur, AFrameShowingAComputedImageKeepsItsSizeUntilReleased)
{
    OuvrePlan(1000, 700);
    OuvreScene();
    CSceneView* scene = GetSceneViewActive();
    ASSERT_NE(scene, nullptr);
    CFrameWnd* cadre = scene->GetParentFrame();
    CRect place;
    int largeur = 0, hauteur = 0;
    EXPECT_FALSE(GetCadreVueImage(place, largeur, hauteur));
    scene->GetScene().SetModeAffichage(15);
    ASSERT_TRUE(GetCadreVueImage(place, largeur, hauteur));
    CRect fenetre, client;
    cadre->GetWindowRect(&fenetre);
    scene->GetClientRect(&client);
    EXPECT_EQ(place, CRect(10, 10, 10 + fenetre.Width(), 10 + fenetre.Height()));
    EXPECT_EQ(largeur, client.Width());
    EXPECT_EQ(hauteur, client.Height());

    cadre->ShowWindow(SW_SHOWMAXIMIZED);
    Attend(10);
    CRect avant;
    cadre->GetClientRect(&avant);
    FigeCadresObjet(&scene->GetScene());
    EXPECT_FALSE(cadre->IsZoomed());
    EXPECT_EQ(cadre->GetStyle() & (WS_MAXIMIZE | WS_MAXIMIZEBOX), 0u);
    CRect apres;
    cadre->GetClientRect(&apres);
    EXPECT_EQ(apres.Size(), avant.Size());
    // The end of the run gives the sizing back.
    LibereCadre(cadre);
    EXPECT_EQ(cadre->GetStyle() & (WS_THICKFRAME | WS_MAXIMIZEBOX), DWORD(WS_THICKFRAME | WS_MAXIMIZEBOX));
}

// A key of another command is asked about before it moves: No leaves it where it was, Yes
// gives it to the chosen command and takes it from the other one.
TEST_F(Simulateur, AShortcutOfAnotherCommandMovesOnlyWhenTheUserSaysSo)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1000, 700));
    const auto commande = [](const std::vector<ACCEL>& table, WORD touche) {
        for (const ACCEL& a : table)
            if (a.key == touche && (a.fVirt & (FCONTROL | FSHIFT | FALT)) == 0) return UINT(a.cmd);
        return 0u;
    };
    for (const int reponse : {IDNO, IDYES}) {
        CShortcutDlg dialogue(m_cadre);
        dialogue.Prepare(*m_cadre);
        ASSERT_EQ(commande(dialogue.GetTable(), VK_F5), UINT(ID_SIMULATION_USINER));
        const size_t boites = m_boites.GetBoites().size();
        m_boites.AjouteReponse(reponse);
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(AttendQue([&] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); }));
            auto* commandes = static_cast<CListBox*>(dialogue.GetDlgItem(SECShortcutDlg::IDC_COMMANDES));
            for (int i = 0; i < commandes->GetCount(); ++i)
                if (commandes->GetItemData(i) == ID_SIMULATION_PAS_A_PAS) commandes->SetCurSel(i);
            dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(SECShortcutDlg::IDC_COMMANDES, LBN_SELCHANGE), 0);
            QTest::mouseClick(dialogue.GetDlgItem(SECShortcutDlg::IDC_CREER)->GetWidget(), Qt::LeftButton);
            QTest::keyClick(commandes->GetWidget(), Qt::Key_F5);
            Attend(10);
            dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
        ASSERT_EQ(dialogue.DoModal(), IDOK);
        ASSERT_EQ(m_boites.GetBoites().size(), boites + 1) << reponse;
        const CString question = m_boites.GetBoites().back().texte;
        EXPECT_EQ(question.Find("F5 "), 0) << question.c_str();
        EXPECT_NE(question.Find(CatalogueMessages.GetMessage(2, MsgRaccourcisClavier::GROUPE,
                                                             MsgRaccourcisClavier::REAFFECTATION, 0)),
                  -1)
            << question.c_str();
        EXPECT_EQ(commande(dialogue.GetTable(), VK_F5),
                  UINT(reponse == IDYES ? ID_SIMULATION_PAS_A_PAS : ID_SIMULATION_USINER));
        EXPECT_EQ(dialogue.IsModifie(), reponse == IDYES);
    }
}

// The key-binding command: the plan's commands by their menu names with their keys; a key
// pressed after Create becomes a command's shortcut, Remove takes one away; after OK the plan
// windows take the new table, which is stored for the user and applied again at the next
// login. A damaged stored table is refused.
TEST_F(Simulateur, TheKeyBindingsDialogGivesACommandANewShortcutThatThePlanWindowsTake)
{
    std::vector<ACCEL> lu;
    const std::vector<ACCEL> table{{FVIRTKEY | FCONTROL, 'U', ID_SIMULATION_PAS_A_PAS},
                                   {FVIRTKEY, VK_F5, ID_SIMULATION_USINER}};
    ASSERT_TRUE(CShortcutDlg::Lit(CShortcutDlg::Ecrit(table), lu));
    ASSERT_EQ(lu.size(), 2u);
    EXPECT_EQ(lu[0].key, 'U');
    EXPECT_EQ(lu[1].cmd, ID_SIMULATION_USINER);
    for (const char* abime : {"1,2", "1,2,3;x", "999,1,1;", "1,70000,1;"})
        EXPECT_FALSE(CShortcutDlg::Lit(abime, lu)) << abime;

    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1000, 700));
    ASSERT_NO_FATAL_FAILURE(OuvreScene());
    auto* modele = dynamic_cast<CMultiDocTemplate*>(m_app->GetModeleGamme());
    ASSERT_NE(modele, nullptr);
    const auto cles = [&] {
        std::vector<CString> t;
        for (const ACCEL& a : SECShortcutDlg::EntreesTable(modele->m_hAccelTable))
            if (a.cmd == ID_SIMULATION_PAS_A_PAS) t.push_back(SECShortcutDlg::TexteRaccourci(a));
        return t;
    };
    ASSERT_EQ(cles(), std::vector<CString>{"F10"});
    // The keys the plan's menu names after the command's label.
    const auto menu = [&] {
        CString texte;
        if (CMenu* barre = CMenu::FromHandle(modele->m_hMenuShared))
            barre->GetMenuString(ID_SIMULATION_PAS_A_PAS, texte, MF_BYCOMMAND);
        const int tab = texte.Find('\t');
        return tab < 0 ? CString() : texte.Mid(tab + 1);
    };
    EXPECT_EQ(menu(), "F10");

    // A user without full rights: the add-user and delete-user commands are not offered.
    ASSERT_NE(UtilisateurCourant, nullptr);
    UtilisateurCourant->SetAdministrateur(false);
    CShortcutDlg dialogue(m_cadre);
    dialogue.Prepare(*m_cadre);
    std::vector<CString> vus, apres;
    CString nom, titre;
    bool utilisateurs = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(AttendQue([&] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); }));
        dialogue.GetWindowText(titre);
        auto* commandes = static_cast<CListBox*>(dialogue.GetDlgItem(SECShortcutDlg::IDC_COMMANDES));
        auto* raccourcis = static_cast<CListBox*>(dialogue.GetDlgItem(SECShortcutDlg::IDC_RACCOURCIS));
        const auto lit = [&] {
            std::vector<CString> t;
            for (int i = 0; i < raccourcis->GetCount(); ++i) {
                CString s;
                raccourcis->GetText(i, s);
                t.push_back(s);
            }
            return t;
        };
        for (int i = 0; i < commandes->GetCount(); ++i) {
            utilisateurs = utilisateurs || commandes->GetItemData(i) == ID_UTILISATEUR_NOUVEAU ||
                           commandes->GetItemData(i) == ID_UTILISATEUR_SUPPRIMER;
            if (commandes->GetItemData(i) != ID_SIMULATION_PAS_A_PAS) continue;
            commandes->SetCurSel(i);
            commandes->GetText(i, nom);
            dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(SECShortcutDlg::IDC_COMMANDES, LBN_SELCHANGE), 0);
        }
        vus = lit();
        dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(SECShortcutDlg::IDC_CREER, BN_CLICKED), 0);
        QTest::keyClick(commandes->GetWidget(), Qt::Key_U, Qt::ControlModifier);
        Attend(10);
        raccourcis->SetCurSel(0);
        dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(SECShortcutDlg::IDC_SUPPRIMER, BN_CLICKED), 0);
        apres = lit();
        dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    ASSERT_EQ(dialogue.DoModal(), IDOK);
    EXPECT_EQ(titre, CatalogueMessages.GetMessage(2, MsgRaccourcisClavier::GROUPE,
                                                  MsgRaccourcisClavier::RACCOURCIS_CLAVIER, 0));
    EXPECT_EQ(
        nom.Left(
               CatalogueMessages.GetMessage(1, MsgMenuSimulation::GROUPE, MsgMenuSimulation::SIMULATION, 0).GetLength())
            .Find('&'),
        -1)
        << nom.c_str();
    EXPECT_NE(nom.Find(':'), -1) << nom.c_str();
    EXPECT_FALSE(utilisateurs);
    EXPECT_EQ(vus, std::vector<CString>{"F10"});
    EXPECT_EQ(apres, std::vector<CString>{"Ctrl+U"});
    ASSERT_TRUE(dialogue.IsModifie());
    dialogue.AppliqueEtSauve();
    EXPECT_EQ(cles(), std::vector<CString>{"Ctrl+U"});
    EXPECT_EQ(menu(), "Ctrl+U") << "the menu names the key the command had";

    // The next login: the resources' table again, then the stored one applied.
    DestroyAcceleratorTable(modele->m_hAccelTable);
    modele->m_hAccelTable = LoadAccelerators(131);
    ASSERT_EQ(cles(), std::vector<CString>{"F10"});
    m_cadre->ReconstruitMenus();
    EXPECT_EQ(menu(), "F10");
    CShortcutDlg().ChargeEtAppliqueRaccourcis();
    EXPECT_EQ(cles(), std::vector<CString>{"Ctrl+U"});
    EXPECT_EQ(menu(), "Ctrl+U");
}

} // namespace

// 33004: a toolbar made in the customisation sheet takes a button dragged onto it with the
// mouse from the commands page; the frame shows it with its picture, the bars' state is
// stored under the user's key, and the next login brings the bar back.
TEST_F(Simulateur, TheToolbarSheetMakesABarThatTakesADraggedButtonAndComesBackAtTheNextLogin)
{
    std::vector<NCBarresCadre::Etat> lus;
    ASSERT_TRUE(NCBarresCadre::Lit(NCBarresCadre::Ecrit({{59500, false, {33042, 0, 57600}, "Mes outils"}}), lus));
    ASSERT_EQ(lus.size(), 1u);
    EXPECT_EQ(lus[0].nom, CString("Mes outils"));
    EXPECT_FALSE(lus[0].visible);
    EXPECT_EQ(lus[0].boutons, (std::vector<UINT>{33042, 0, 57600}));
    for (const char* abime :
         {"59500 1 1,2 sans fin", "0 1 - a\n", "59500 2 - a\n", "59500 1 1,,2 a\n", "59500 1 99999 a\n", "x 1 - a\n"})
        EXPECT_FALSE(NCBarresCadre::Lit(abime, lus)) << abime;

    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1000, 700));
    NCBarresCadre& barres = m_cadre->GetBarresPersonnalisees();
    ASSERT_TRUE(barres.GetBarresUtilisateur().empty());
    CString titre;
    std::vector<CString> categories;
    QTimer::singleShot(0, [&] {
        CPropertySheet* feuille = nullptr;
        ASSERT_TRUE(AttendQue([&] {
            feuille = dynamic_cast<CPropertySheet*>(NCPont::FenetreDeObjet(QApplication::activeModalWidget()));
            return feuille && feuille->IsWindowVisible();
        }));
        feuille->GetWindowText(titre);
        auto* page = dynamic_cast<CToolBarsPage*>(feuille->GetActivePage());
        ASSERT_NE(page, nullptr);
        // Every toolbar of the frame is listed, the program's and the speed toolbar too.
        std::vector<CString> listees;
        for (int i = 0; i < page->GetListe().GetItemCount(); ++i) listees.push_back(page->GetListe().GetItemText(i, 0));
        for (const int titre : {MsgBarreProgramme::GROUPE, MsgVitesseSimulation::GROUPE, MsgBarrePrincipale::GROUPE})
            EXPECT_NE(std::find(listees.begin(), listees.end(), CatalogueMessages.GetMessage(8, titre, 0, 0)),
                      listees.end())
                << titre;
        EXPECT_EQ(listees.size(), 9u);
        // New: the name typed in its dialog, then OK.
        QTimer::singleShot(0, [&] {
            CDialog* nom = nullptr;
            ASSERT_TRUE(AttendQue([&] {
                nom = dynamic_cast<CToolBarNew*>(NCPont::FenetreDeObjet(QApplication::activeModalWidget()));
                return nom && nom->IsWindowVisible();
            }));
            QTest::keyClicks(nom->GetDlgItem(SECNewToolBar::IDC_NOM)->GetWidget(), "Mes outils");
            QTest::mouseClick(nom->GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
        });
        QTest::mouseClick(page->GetDlgItem(SECToolBarsPage::IDC_NOUVELLE)->GetWidget(), Qt::LeftButton);
        ASSERT_EQ(barres.GetBarresUtilisateur().size(), 1u);
        CToolBar& nouvelle = *barres.GetBarresUtilisateur().front();
        EXPECT_EQ(page->GetBarreChoisie(), &nouvelle);
        ASSERT_TRUE(AttendQue([&] { return nouvelle.IsWindowVisible() != FALSE; }));

        // The commands page: the first button of the first category dragged onto the bar.
        ASSERT_TRUE(feuille->SetActivePage(1));
        auto* commandes = dynamic_cast<CToolBarsCmdPage*>(feuille->GetActivePage());
        ASSERT_NE(commandes, nullptr);
        for (int i = 0; i < commandes->GetCategories().GetCount(); ++i) {
            CString c;
            commandes->GetCategories().GetText(i, c);
            categories.push_back(c);
        }
        ASSERT_FALSE(commandes->GetBoutonsCategorie().empty());
        const UINT premier = commandes->GetBoutonsCategorie().front();
        QWidget* zone = commandes->GetZoneBoutons()->GetWidget();
        const CRect cellule = commandes->GetCelluleBouton(0);
        // The drop goes to the first shown bar under the point: wait until the frame's layout
        // has placed the new bar where no other bar lies (a busy machine lays it out later).
        CRect cible;
        ASSERT_TRUE(AttendQue([&] {
            nouvelle.GetWindowRect(&cible);
            if (cible.IsRectEmpty()) return false;
            for (CToolBar* autre : barres.GetBarres()) {
                CRect r;
                autre->GetWindowRect(&r);
                if (autre != &nouvelle && autre->IsWindowVisible() && r.PtInRect(cible.CenterPoint())) return false;
            }
            return true;
        }));
        const QPoint depose = zone->mapFromGlobal(QPoint(cible.CenterPoint().x, cible.CenterPoint().y));
        QTest::mousePress(zone, Qt::LeftButton, Qt::NoModifier,
                          QPoint(cellule.CenterPoint().x, cellule.CenterPoint().y));
        QTest::mouseMove(zone, depose);
        QTest::mouseRelease(zone, Qt::LeftButton, Qt::NoModifier, depose);
        EXPECT_EQ(nouvelle.GetCount(), 1);
        EXPECT_EQ(nouvelle.GetItemID(0), premier);
        QTest::mouseClick(feuille->GetDlgItem(IDOK)->GetWidget(), Qt::LeftButton);
    });
    m_cadre->SendMessage(WM_COMMAND, ID_PERSONNALISE_BARRES, 0);
    EXPECT_EQ(titre, CatalogueMessages.GetMessage(2, MsgPersonnalisationBarres::GROUPE,
                                                  MsgPersonnalisationBarres::PERSONNALISER_BARRES, 0));
    EXPECT_EQ(categories.front(),
              CatalogueMessages.GetMessage(8, MsgBarrePrincipale::GROUPE, MsgBarrePrincipale::PRINCIPALE, 0));

    // The frame shows the bar and its button with the button's picture.
    ASSERT_EQ(barres.GetBarresUtilisateur().size(), 1u);
    CToolBar* barre = barres.GetBarresUtilisateur().front().get();
    ASSERT_EQ(barre->GetCount(), 1);
    const UINT bouton = barre->GetItemID(0);
    EXPECT_TRUE(barre->IsWindowVisible());
    EXPECT_FALSE(barre->GetAction(0)->icon().isNull());

    // Stored under the user's key; the next login builds it again.
    const CString stocke =
        RegistreProgramme.LitValeur(NCBarresCadre::VALEUR, NCBarresCadre::GetCleRegistre(), HKEY_CURRENT_USER);
    ASSERT_TRUE(NCBarresCadre::Lit(stocke, lus)) << stocke.c_str();
    ASSERT_EQ(lus.size(), 1u);
    EXPECT_EQ(lus[0].nom, CString("Mes outils"));
    EXPECT_EQ(lus[0].boutons, std::vector<UINT>{bouton});
    barres.Charge();
    ASSERT_EQ(barres.GetBarresUtilisateur().size(), 1u);
    barre = barres.GetBarresUtilisateur().front().get();
    CString nom;
    barre->GetWindowText(nom);
    EXPECT_EQ(nom, CString("Mes outils"));
    ASSERT_EQ(barre->GetCount(), 1);
    EXPECT_EQ(barre->GetItemID(0), bouton);
    EXPECT_TRUE(barre->IsWindowVisible());
}

TEST_F(Simulateur, TheStandardButtonsOfBoxesSpeakTheProgramsLanguage)
{
    if (NCSystemeFenetres::Instance().IsSansAffichage() || QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "boxes show on a display only: scripts/avec-affichage-virtuel";
    // The user's language as the preferences write it.
    HKEY cle = nullptr;
    ASSERT_EQ(
        RegCreateKeyEx(HKEY_CURRENT_USER, GetCleRegistre(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &cle, nullptr),
        ERROR_SUCCESS);
    const char francais[] = "Fran\xe7"
                            "ais";
    ASSERT_EQ(RegSetValueEx(cle, "LANGUAGE", 0, REG_SZ, reinterpret_cast<const BYTE*>(francais), sizeof francais),
              ERROR_SUCCESS);
    RegCloseKey(cle);
    DemarreSansPlan();
    // A box shown for real (no scripted answers): its buttons read, then No clicked.
    struct SansReponses {
        NCRepondeurBoites* avant = NCSystemeFenetres::Instance().GetRepondeur();
        SansReponses() { NCSystemeFenetres::Instance().SetRepondeur(nullptr); }
        ~SansReponses() { NCSystemeFenetres::Instance().SetRepondeur(avant); }
    } sansReponses;
    const auto boutons = [] {
        QStringList textes;
        auto* minuterie = new QTimer;
        QObject::connect(minuterie, &QTimer::timeout, [&textes, minuterie] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* boite = qobject_cast<QMessageBox*>(w);
                if (!boite || !boite->isVisible()) continue;
                minuterie->stop();
                minuterie->deleteLater();
                for (auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                    textes << boite->button(b)->text();
                QTest::mouseClick(boite->button(QMessageBox::No), Qt::LeftButton);
                return;
            }
        });
        minuterie->start(5);
        EXPECT_EQ(AfxMessageBox("?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
        return textes;
    };
    EXPECT_EQ(boutons(), QStringList({"&Oui", "&Non", "Annuler"}));
    // The language chosen again (as the preferences do) changes them at once.
    ASSERT_TRUE(CatalogueMessages.ChoisitLangue("English"));
    EXPECT_EQ(boutons(), QStringList({"&Yes", "&No", "Cancel"}));
    ASSERT_TRUE(CatalogueMessages.ChoisitLangue("Fran\xe7"
                                                "ais"));
    EXPECT_EQ(boutons(), QStringList({"&Oui", "&Non", "Annuler"}));
    // Qt's own texts come back with the end of the program.
    m_app->GetMainFrame()->DestroyWindow();
    m_app.reset();
    EXPECT_EQ(QMessageBox(QMessageBox::Question, "", "", QMessageBox::Yes).button(QMessageBox::Yes)->text(), "&Yes");
}
