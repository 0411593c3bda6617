// A plan named on the command line, relative to the user's plans folder (with either
// separator) or by the absolute host path the desktop entry passes, opens with its element
// tree, a scene window and its program window.
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/ui/SECFrameBar.h"
#include "services/application/ObjetsProgramme.h"
#include "services/users/CUser.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/plan/CTreeGamme.h"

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
    // The program as installed, older than the layouts the plans save.
    fs::create_directories(m_dossier.Hote("bin"));
    std::ofstream(m_dossier.Hote("bin/Orvanix8")) << "program";
    fs::last_write_time(m_dossier.Hote("bin/Orvanix8"), fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(1024, 720));
    m_document->OuvreFenetresParDefaut();
    const CString gammes = UtilisateurCourant->GetRepertoire(COrvanix8App::REPERTOIRE_GAMMES);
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

} // namespace
