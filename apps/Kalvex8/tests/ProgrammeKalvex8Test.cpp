// The profile editor as its users start it, on a copy of the default installation: from the
// simulator's stock profile page and its profile cutter's page, which hand the logged-in user
// over, start the editor on the profile, wait for it and reload the profile that the editor's
// user (a script) drew and saved; alone on a profile, where the login asks for the password;
// and the exit codes of a start that is refused or cannot go on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "apps/Kalvex8/ScriptKalvex8.h"
#include "apps/Kalvex8/tests/EssaiKalvex8.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "platform/win32/WinProcess.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "scene/sets/NCObjetElement.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CPassationUtilisateur.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "tools/kinds/NCOutilProfil.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/setup/CBrutDlg.h"
#include "ui/setup/CDefinitionObjetDlg.h"
#include "ui/setup/CElementBrutKalvexDlg.h"
#include "ui/setup/tests/PagesElementEssai.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/tools/CFraiseProfilDlg.h"
#include "ui/tools/COutilsDlg.h"
#include "ui/tools/COutilsDlgDefinition.h"

namespace kalvex {
namespace {

namespace fs = std::filesystem;

// The script every start plays: a rectangle drawn with four clicks in the middle of the 2-D
// view, closed, saved, and the window closed.
const char* const kDessin = R"(attend 300
clic 300 200
clic 500 200
clic 500 380
clic 300 380
commande 32788
commande 57603
attend 200
reponse 6
ferme
)";

class ProgrammeKalvex8 : public InstallationDialogues {
protected:
    void SetUp() override
    {
        InstallationDialogues::SetUp();
        // The editor beside the suite's programs, as the installation has it.
        const fs::path bin = fs::path(m_dossier.Racine()) / "bin";
        fs::create_directories(bin);
        fs::create_symlink(KALVEX8_PROGRAMME, bin / "Kalvex8");
        // The demo user gets a password: only a hand-off spares it.
        CUser* demo = ListeUsersGlobal->ChercheUtilisateur("demo");
        demo->SetMotDePasse("secret");
        ASSERT_EQ(ListeUsersGlobal->SauveSous(ListeUsersGlobal->GetNomFichier()), 0);
        m_passations =
            std::make_unique<ReglageEnvironnement>("ORVANIX_PASSATIONS", m_dossier.Hote("passations").c_str());
        m_script = std::make_unique<ReglageEnvironnement>("KALVEX8_SCRIPT", m_dossier.Hote("script.txt").c_str());
    }
    void TearDown() override
    {
        m_script.reset();
        m_passations.reset();
        InstallationDialogues::TearDown();
    }
    void Script(const std::string& texte) { m_dossier.Ecrit("script.txt", texte); }
    CString Profil(const char* nom) const { return UtilisateurCourant->GetCheminComplet(REPERTOIRE_BRUTS, nom); }
    // The editor on the arguments, its end awaited: its exit code.
    // transmis: the user handed over with it (none: no hand-off).
    int Demarre(const std::vector<std::string>& arguments, const CUser* transmis)
    {
        const CString programme = GetRepertoireLogiciels() + "Kalvex8";
        CPassationUtilisateur passation;
        HPROCESSUS p =
            transmis ? passation.Lance(programme, arguments, *transmis) : LanceProcessus(programme, arguments);
        if (!p) return -1;
        const int code = AttendProcessus(p);
        FermeProcessus(p);
        return code;
    }

    std::unique_ptr<ReglageEnvironnement> m_passations, m_script;
};

TEST_F(ProgrammeKalvex8, TheStockProfilePageStartsTheEditorAndReloadsWhatWasDrawn)
{
    Script(kDessin);
    CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
    Execute(dialogue, [&] {
        Commande(dialogue, 1270, BN_CLICKED);
        Commande(*dialogue.GetPageDefinition(), 1493, BN_CLICKED);
        auto* page = dynamic_cast<CElementBrutKalvexDlg*>(dialogue.GetPageDefinition()->GetPageVisible());
        ASSERT_NE(page, nullptr);
        NCObjetElement* e = dialogue.GetElementCourant();
        Commande(*page, CElementBrutKalvexDlg::IDC_LANCER, BN_CLICKED);
        // The editor ran without a login, drew, saved and ended normally: the page reloaded.
        NCProfilEvolue lu;
        ASSERT_EQ(lu.Charge(Profil("new.ncp")), 0);
        EXPECT_EQ(lu.GetNombre(), 5u);
        std::unique_ptr<NCProfil<NCVecteur2D>> contour(lu.Discretise(0.01f));
        EXPECT_EQ(e->GetNomProfil(), "new.ncp");
        ASSERT_NE(e->GetObjetCol(), nullptr);
        EXPECT_GT(e->GetObjetCol()->GetNombreFaces(), 0u) << "the element turned the drawn profile";
        Commande(dialogue, IDCANCEL, BN_CLICKED);
    });
    EXPECT_TRUE(fs::is_empty(m_dossier.Hote("passations"))) << "the hand-off was claimed";
}

TEST_F(ProgrammeKalvex8, TheProfileCutterPageStartsTheEditorAndReloadsWhatWasDrawn)
{
    Script(kDessin);
    COutilsDlg dialogue(UtilisateurCourant, "fraisage.lib", nullptr);
    Execute(dialogue, [&] {
        Commande(dialogue, COutilsDlg::IDC_DETAILS, BN_CLICKED);
        COutilsDlgDefinition& definition = *dialogue.GetPageDefinition();
        definition.ChangeForme(10);
        auto* page = dynamic_cast<CFraiseProfilDlg*>(definition.GetFormeAffichee());
        ASSERT_NE(page, nullptr) << "the profile cutter shows its own sub-dialog";
        auto* outil = dynamic_cast<NCOutilProfil*>(dialogue.GetElementCourant()->GetOutil());
        ASSERT_NE(outil, nullptr);
        EXPECT_EQ(outil->GetNomFichier(), "");
        Commande(*page, CFraiseProfilDlg::IDC_EDITEUR, BN_CLICKED);
        // The editor ran on a new profile of the tool profile folder, without a login; the
        // rectangle it drew and saved is the cutter's outline now.
        EXPECT_EQ(outil->GetNomFichier(), "new.ncp");
        EXPECT_EQ(TexteControle(*page, CFraiseProfilDlg::IDC_FICHIER), "new.ncp");
        NCProfilEvolue lu;
        ASSERT_EQ(lu.Charge(UtilisateurCourant->GetCheminComplet(REPERTOIRE_OUTILS, "new.ncp")), 0);
        ASSERT_EQ(lu.GetNombre(), 5u);
        NCProfilEvolue* contour = outil->GetProfilOutil();
        ASSERT_NE(contour, nullptr);
        ASSERT_EQ(contour->GetNombre(), lu.GetNombre()) << "the cutter reloaded the drawn outline";
        for (UINT i = 0; i < lu.GetNombre(); ++i) {
            EXPECT_FLOAT_EQ(contour->Element(i)->m_point.x, lu.Element(i)->m_point.x) << i;
            EXPECT_FLOAT_EQ(contour->Element(i)->m_point.y, lu.Element(i)->m_point.y) << i;
        }
        Commande(dialogue, IDCANCEL, BN_CLICKED);
    });
    EXPECT_TRUE(fs::is_empty(m_dossier.Hote("passations"))) << "the hand-off was claimed";
}

TEST_F(ProgrammeKalvex8, WithoutAHandOffTheLoginAsksForThePassword)
{
    const CString profil = Profil("seul.ncp");
    // A wrong password is refused and the start cancelled; then the right one opens the editor.
    Script("dialogue 162\nreponse 1\nsaisit 1027 faux\nattend 200\ndialogue 162\nclique 6089\n");
    EXPECT_EQ(Demarre({profil.c_str(), "demo", "REV"}, nullptr), 2);
    EXPECT_FALSE(fs::exists(CheminHote(profil).c_str()));
    Script(std::string("dialogue 162\nsaisit 1027 secret\n") + kDessin);
    EXPECT_EQ(Demarre({profil.c_str(), "demo", "REV"}, nullptr), 0);
    NCProfilEvolue lu;
    ASSERT_EQ(lu.Charge(profil), 0) << "the profile the command line named was written";
    EXPECT_EQ(lu.GetNombre(), 5u);
}

TEST_F(ProgrammeKalvex8, AStartThatCannotGoOnEndsWithAnError)
{
    Script("");
    // A user the directory does not hold.
    EXPECT_EQ(Demarre({Profil("a.ncp").c_str(), "personne", "REV"}, nullptr), 1);
    // A hand-off of another user than the one named spares nothing: the login asks, and is
    // cancelled.
    Script("dialogue 162\nclique 6089\n");
    CUser autre;
    autre.SetNom("autre");
    EXPECT_EQ(Demarre({Profil("a.ncp").c_str(), "demo", "REV"}, &autre), 2);
    // A profile that does not read: its box is answered, the start refused, the file left.
    Script("");
    const std::string illisible = CheminHote(Profil("illisible.ncp")).str();
    std::ofstream(illisible, std::ios::binary) << "GIF89a, no profile";
    EXPECT_EQ(Demarre({Profil("illisible.ncp").c_str(), "demo", "REV"}, UtilisateurCourant), 2);
    EXPECT_EQ(fs::file_size(illisible), 18u);
    // No message file for the editor in the registry.
    Script("");
    std::string hklm = m_dossier.Lit("data/registry/HKLM.reg");
    const size_t ligne = hklm.find("\"FILEMSGU_KALVEX\"");
    ASSERT_NE(ligne, std::string::npos);
    hklm.erase(ligne, hklm.find('\n', ligne) + 1 - ligne);
    m_dossier.Ecrit("data/registry/HKLM.reg", hklm);
    EXPECT_EQ(Demarre({Profil("a.ncp").c_str(), "demo", "REV"}, UtilisateurCourant), 1);
}

TEST(ScriptsKalvex8, EachLineIsOneActionAndALineThatIsNoneIsRefusedWithItsNumber)
{
    std::vector<ActionScript> actions;
    int numero = 0;
    std::string raison;
    ASSERT_TRUE(LitScript("# a picture\n\ndialogue 162\nsaisit 1027 \nsaisit 1027 deux mots\nclic 300 200\r\n"
                          "fichier C:\\a b.ncp\nattend 0\nferme\n",
                          actions, numero, raison));
    ASSERT_EQ(actions.size(), 7u);
    EXPECT_EQ(actions[0].sorte, ActionScript::DIALOGUE);
    EXPECT_EQ(actions[0].a, 162);
    EXPECT_EQ(actions[0].numero, 3);
    EXPECT_EQ(actions[1].texte, "");
    EXPECT_EQ(actions[2].texte, "deux mots");
    EXPECT_EQ(actions[3].a, 300);
    EXPECT_EQ(actions[3].b, 200);
    EXPECT_EQ(actions[3].ligne, "clic 300 200") << "the carriage return is not part of the line";
    EXPECT_EQ(actions[4].texte, "C:\\a b.ncp");

    const struct {
        const char* texte;
        int numero;
    } refus[] = {
        {"ferme\nclics 1 2\n", 2}, {"clic 300\n", 1},         {"clic 300 deux\n", 1},
        {"commande 0\n", 1},       {"fenetre 800 0\n", 1},    {"attend -5\n", 1},
        {"capture\n", 1},          {"ferme maintenant\n", 1}, {"dialogue\n", 1},
    };
    for (const auto& r : refus) {
        SCOPED_TRACE(r.texte);
        EXPECT_FALSE(LitScript(r.texte, actions, numero, raison));
        EXPECT_EQ(numero, r.numero);
        EXPECT_FALSE(raison.empty());
    }
}

TEST_F(ProgrammeKalvex8, AScriptThatDoesNotReadEndsTheProgramAtOnce)
{
    Script("attend 100\nclic 10\nferme\n");
    EXPECT_EQ(Demarre({Profil("a.ncp").c_str(), "demo", "REV"}, UtilisateurCourant), 3);
}

} // namespace
} // namespace kalvex
