// A plan named on the command line, relative to the user's plans folder (with either
// separator) or by the absolute host path the desktop entry passes, opens with its element
// tree, a scene window and its program window.
#include <chrono>
#include <filesystem>
#include <fstream>

#include "plan/elements/NCGammeElementMep.h"
#include "platform/ui/SECFrameBar.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "ui/app/CDockingInformation.h"
#include "ui/app/CDockingWorkspace.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/plan/CTreeGamme.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

namespace fs = std::filesystem;

TEST_F(Simulateur, APlanOfTheCommandLineOpensWithItsTreeSceneAndProgramWindows)
{
    const fs::path gammes = m_dossier.Hote("data/users/demo/Gammes");
    fs::create_directories(gammes / "sub");
    fs::copy_file(gammes / "fraiseuse3.ovn", gammes / "sub/p.ovn");
    for (const std::string& nom :
         {std::string("sub/p.ovn"), std::string("sub\\p.ovn"), (gammes / "fraiseuse3.ovn").string()}) {
        RepondConnexion("");
        m_app = std::make_unique<COrvanix8App>();
        m_ligne = CString("-u demo -j ") + nom.c_str();
        m_app->m_lpCmdLine = m_ligne.c_str();
        ASSERT_TRUE(m_app->InitInstance()) << nom;
        auto* document = dynamic_cast<CGammeDoc*>(m_app->GetPremiereGamme());
        ASSERT_NE(document, nullptr) << nom;
        CGammeViewTree* arbre = document->GetArbreGamme();
        ASSERT_NE(arbre, nullptr) << nom;
        // Machine, library, stock, vice, the four programs and the simulation settings.
        EXPECT_EQ(arbre->GetTree().GetCount(), 9u) << nom;
        EXPECT_EQ(GetNbSceneViews(), 1) << nom;
        EXPECT_TRUE(HasVueProgramme()) << nom;
        EXPECT_TRUE(m_boites.GetBoites().empty()) << nom;
        m_app->GetMainFrame()->DestroyWindow();
        m_app.reset();
        Attend(10);
    }
}

// The docking panes of the main frame that hold a frame, by caption.
std::vector<CString> PanneauxCadres(CWnd* principal)
{
    std::vector<CString> titres;
    for (CWnd* enfant : principal->GetEnfants())
        if (auto* barre = dynamic_cast<SECFrameBar*>(enfant)) {
            CString titre;
            barre->GetWindowText(titre);
            titres.push_back(titre);
        }
    return titres;
}

// Plans opened one after another, with and without their saved layouts: each closed plan
// takes its program pane with it, so the dock holds the open plan's panes alone.
TEST_F(Simulateur, APlanClosedByTheNextOpeningLeavesNoPaneBehind)
{
    ProgrammeAncien();
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    m_document->OuvreFenetresParDefaut();
    const CString gammes = UtilisateurCourant->GetRepertoire(REPERTOIRE_GAMMES);
    ASSERT_EQ(PanneauxCadres(m_cadre).size(), 1u);
    for (const auto& [plan, espace] : {std::pair{"tour2.ovn", false}, std::pair{"fraiseuse3.ovn", true},
                                       std::pair{"tour2.ovn", true}, std::pair{"fraiseuse3.ovn", false}}) {
        if (CDocument* ouvert = m_app->GetPremiereGamme()) m_app->SauveEspaceTravail(ouvert->GetPathName());
        ASSERT_NE(m_app->OuvreGamme(gammes + plan, espace), nullptr) << plan;
        Attend(10);
        const std::vector<CString> panneaux = PanneauxCadres(m_cadre);
        ASSERT_EQ(panneaux.size(), 1u) << plan << (espace ? " with its layout" : "");
        EXPECT_EQ(panneaux.front().Find(CString(plan).Left(5)), 0) << panneaux.front().c_str();
    }
    for (const auto& b : m_boites.GetBoites()) ADD_FAILURE() << "a box: " << b.texte.c_str();
}

// A plan opened without a layout after one that had its own, run and saved while its ended
// run is still there: the layout it saves is its own (not the one of the plan before, kept
// in memory), so the next opening takes it with no warning and the file stays.
TEST_F(Simulateur, APlanRunAndSavedAfterAnotherSavesItsOwnLayout)
{
    ProgrammeAncien();
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    m_document->OuvreFenetresParDefaut();
    const CString gammes = UtilisateurCourant->GetRepertoire(REPERTOIRE_GAMMES);
    m_app->SauveEspaceTravail(m_document->GetPathName());
    ASSERT_NE(m_app->OuvreGamme(gammes + "fraiseuse3.ovn", true), nullptr);
    ASSERT_NE(m_app->OuvreGamme(gammes + "tour2.ovn", true), nullptr);
    ASSERT_FALSE(fs::exists(m_dossier.Hote("data/users/demo/Gammes/tour2.wsp")));
    m_document = dynamic_cast<CGammeDoc*>(m_app->GetPremiereGamme());
    ASSERT_NE(m_document, nullptr);
    ASSERT_NO_FATAL_FAILURE(SimuleSansArreter());
    ASSERT_TRUE(IsThreadSimulation());
    m_app->SauveEspaceTravail(m_document->GetPathName());
    ASSERT_NE(m_app->OuvreGamme(gammes + "fraiseuse3.ovn", true), nullptr);
    ASSERT_NE(m_app->OuvreGamme(gammes + "tour2.ovn", true), nullptr);
    for (const auto& b : m_boites.GetBoites()) ADD_FAILURE() << "a box: " << b.texte.c_str();
    EXPECT_TRUE(fs::exists(m_dossier.Hote("data/users/demo/Gammes/tour2.wsp"))) << "the layout was refused";
    const std::vector<CString> panneaux = PanneauxCadres(m_cadre);
    ASSERT_EQ(panneaux.size(), 1u);
    EXPECT_EQ(panneaux.front().Find("tour2"), 0) << panneaux.front().c_str();
}

// The information pane hidden when the plan's layout was saved stays hidden when the plan opens
// again with it at the next start; shown again and saved, it comes back shown.
TEST_F(Simulateur, TheInformationPaneHiddenInTheLayoutStaysHiddenAtTheNextStart)
{
    ProgrammeAncien();
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    m_document->OuvreFenetresParDefaut();
    const CString chemin = m_document->GetPathName();
    for (const bool visible : {false, true}) {
        CDockingInformation* information = m_cadre->GetDockingInformation();
        ASSERT_NE(information, nullptr);
        if (information->IsWindowVisible() != visible) m_cadre->SendMessage(WM_COMMAND, ID_BASCULE_INFORMATIONS, 0);
        Attend(10);
        ASSERT_EQ(information->IsWindowVisible(), visible);
        m_app->SauveEspaceTravail(chemin);
        m_cadre->DestroyWindow();
        m_app.reset();
        Attend(10);
        ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
        Attend(10);
        EXPECT_EQ(m_cadre->GetDockingInformation()->IsWindowVisible(), visible) << (visible ? "shown" : "hidden");
        EXPECT_TRUE(m_cadre->GetDockingWorkspace()->IsWindowVisible());
    }
    for (const auto& b : m_boites.GetBoites()) ADD_FAILURE() << "a box: " << b.texte.c_str();
}

// A plan whose placements were changed (the positioning panel's OK changes the plan, not the
// document) asks before the next opening whether to save them: No leaves its file as it was,
// Yes writes the new placement into it.
TEST_F(Simulateur, APlansChangedPlacementIsOfferedForSavingBeforeTheNextOpening)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    const CString gammes = UtilisateurCourant->GetRepertoire(REPERTOIRE_GAMMES);
    const auto lit = [&] {
        std::ifstream f(m_dossier.Hote("data/users/demo/Gammes/fraiseuse3.ovn"));
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    const std::string avant = lit();
    for (const int reponse : {IDNO, IDYES}) {
        SCOPED_TRACE(reponse);
        const size_t boites = m_boites.GetBoites().size();
        m_boites.AjouteReponse(reponse);
        NCGammeSelection* gamme = m_document->GetGamme();
        auto* brut = dynamic_cast<NCGammeElementMep*>(gamme->GetPremierElement(NCGammeElement::TYPE_BRUT));
        ASSERT_NE(brut, nullptr);
        brut->GetMiseEnPosition().SetTranslation(0, 25.0f);
        gamme->SetModifie(true);
        ASSERT_NE(m_app->OuvreGamme(gammes + "tour2.ovn", false), nullptr);
        ASSERT_EQ(m_boites.GetBoites().size(), boites + 1) << "no save question";
        EXPECT_EQ(m_boites.GetBoites().back().texte,
                  CatalogueMessages.GetMessage(6, MsgGammeEteImportee::GROUPE,
                                               MsgGammeEteImportee::ENREGISTRER_MODIFICATIONS_GAMME_OUVERTE, 0));
        if (reponse == IDNO)
            EXPECT_EQ(lit(), avant) << "No wrote the plan";
        else
            EXPECT_NE(lit().find("mep trans = 25.000000 0.000000 0.000000"), std::string::npos) << lit();
        m_document = dynamic_cast<CGammeDoc*>(m_app->OuvreGamme(gammes + "fraiseuse3.ovn", false));
        ASSERT_NE(m_document, nullptr);
    }
}

// A new plan's path is only the name New gave it in the plans folder: its first save, asked
// for by the next New, asks where to write it. A cancelled choice keeps the plan open and
// writes nothing; a name chosen writes the plan there, and the next save asks nothing.
TEST_F(Simulateur, ANewPlansFirstSaveAsksForItsName)
{
    ASSERT_NO_FATAL_FAILURE(DemarreSansPlan());
    const fs::path dossier = m_dossier.Hote("data/users/demo/Gammes");
    const auto plans = [&] { return NomsDossier("data/users/demo/Gammes"); };
    const std::vector<std::string> avant = plans();
    ASSERT_TRUE(m_app->NouvelleGamme());
    CDocument* nouvelle = m_app->GetPremiereGamme();
    ASSERT_NE(nouvelle, nullptr);
    const std::string titre = nouvelle->GetTitle().c_str();

    m_boites.AjouteReponse(IDYES);
    m_boites.AjouteFichier("");
    EXPECT_FALSE(m_app->NouvelleGamme()) << "the cancelled save went on";
    EXPECT_EQ(plans(), avant) << "a file was written without a name";
    EXPECT_EQ(m_app->GetPremiereGamme(), nouvelle) << "the unsaved plan was closed";

    const CString gammes = UtilisateurCourant->GetRepertoire(REPERTOIRE_GAMMES);
    m_boites.AjouteReponse(IDYES);
    m_boites.AjouteFichier(gammes + "essai neuf.ovn");
    ASSERT_TRUE(m_app->NouvelleGamme());
    EXPECT_TRUE(fs::exists(dossier / "essai neuf.ovn"));
    for (const std::string& nom : plans())
        EXPECT_EQ(nom.rfind(titre, 0), std::string::npos) << nom << " written under New's name";

    // A plan opened from its file saves where it came from (the new plan open is left unsaved).
    m_boites.AjouteReponse(IDNO);
    auto* ouverte = dynamic_cast<CGammeDoc*>(m_app->OuvreGamme(gammes + "essai neuf.ovn", false));
    ASSERT_NE(ouverte, nullptr);
    const size_t boites = m_boites.GetBoites().size();
    fs::remove(dossier / "essai neuf.ovn");
    EXPECT_TRUE(ouverte->DoFileSave());
    EXPECT_TRUE(fs::exists(dossier / "essai neuf.ovn"));
    EXPECT_EQ(m_boites.GetBoites().size(), boites);
}

} // namespace
