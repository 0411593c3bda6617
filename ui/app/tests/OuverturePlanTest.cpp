// A plan named on the command line, relative to the user's plans folder (with either
// separator) or by the absolute host path the desktop entry passes, opens with its element
// tree, a scene window and its program window.
#include <filesystem>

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

} // namespace
