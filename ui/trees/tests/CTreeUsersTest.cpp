// The user file tree on a copy of the default installation: what the demo user's branches
// list, the paths items stand for, the file commands on disk (rename, delete, new, copy,
// cut and paste, with the names and places they refuse), the batch edits, the menu rules
// and the refresh.
#include <fstream>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/preferences/NCPreferenceLib.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/exchange/ExportGamme.h"
#include "plan/exchange/ImportGamme.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CWnd.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/NumerosSimulateur.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"
#include "platform/ui/CWinApp.h"
#include "ui/app/tests/InstallationApplication.h"
#include "platform/win32/WinShellLink.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCObjetElement.h"
#include "ui/trees/CTreeUsers.h"
#include "ui/controls/ServicesDialogues.h"
#include "ui/setup/CBrideDlgNouveau.h"
#include "ui/setup/DialoguesSetup.h"
#include "ui/tools/DialoguesOutils.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/vfw/WinVfw.h"
#include "scene/films/tests/EcritureFilmImages.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include <QApplication>
#include <QTimer>
#include "ui/trees/tests/Recepteur.h"
#include "ui/ressources/NumerosFenetres.h"

namespace fs = std::filesystem;

namespace {

// Copies the text into a std::string, which gtest compares by value with a literal and prints when
// a check fails.
std::string S(const CString& t) { return t.c_str(); }

// The application as the user tree asks it for its naming dialogs: a registry filled as the
// simulator fills it.
class ApplicationDialogues : public CWinApp, public NCServicesDialogues {
public:
    ApplicationDialogues() : CWinApp("Orvanix8")
    {
        // Both sets of dialogs go into the one registry, because the tests name new files of both
        // the setup and the tool branches through the same application object.
        InscritDialoguesSetup(m_registre);
        InscritDialoguesOutils(m_registre);
    }
    NCRegistreDialogues& GetRegistreDialogues() override { return m_registre; }

private:
    NCRegistreDialogues m_registre;
};

// Each test starts with the demo user as current user, the catalogues loaded and the tree created
// in a hidden popup parent. The globals it replaces (current user, preferences, message box hook)
// belong to the whole process, so TearDown must put them back for the next test.
class ArbreUtilisateurs : public InstallationApplication {
protected:
    void SetUp() override
    {
        InstallationApplication::SetUp();
        ASSERT_TRUE(InitialiseCatalogues());
        ChargeUtilisateurs();
        ASSERT_NE(ListeUsersGlobal, nullptr);
        m_demo = ListeUsersGlobal->ChercheUtilisateur("demo");
        ASSERT_NE(m_demo, nullptr);
        // Set before the tree window is created: the tests look for the demo root straight away,
        // without calling Remplit themselves.
        UtilisateurCourant = m_demo;
        m_crochetAvant = CrochetBoiteMessage;
        // The hook is a plain function pointer, so the lambda captures nothing. It sends the boxes
        // to NCBoitesMessage with no owner window; the tests queue the answers beforehand in
        // m_boites.
        CrochetBoiteMessage = [](const char* texte, const char* titre, UINT type) {
            return NCBoitesMessage::Affiche(nullptr, texte, titre, type);
        };
        m_preferencesAvant = PreferencesCourantes;
        // The tree reads the fixture's own preferences, so a test can switch on m_bAllUsers
        // without touching those of another test.
        PreferencesCourantes = &m_preferences;
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "espace", WS_POPUP, CRect(0, 0, 300, 600), nullptr, 0));
        ASSERT_TRUE(m_arbre.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 600), &m_parent, 101));
    }
    void TearDown() override
    {
        // The windows are destroyed while the current user and the preferences still point to live
        // objects; the globals change only afterwards. The current user goes back to nullptr, the
        // other two to what SetUp found.
        m_arbre.DestroyWindow();
        m_parent.DestroyWindow();
        UtilisateurCourant = nullptr;
        PreferencesCourantes = m_preferencesAvant;
        CrochetBoiteMessage = m_crochetAvant;
        InstallationApplication::TearDown();
    }

    // Looks only at direct children that are already in the tree: it neither expands the parent
    // nor goes deeper, so nullptr can also mean that the parent was not listed yet. The label must
    // match exactly, case included.
    HTREEITEM Enfant(HTREEITEM parent, const char* libelle)
    {
        for (HTREEITEM h = m_arbre.GetChildItem(parent); h; h = m_arbre.GetNextSiblingItem(h))
            if (m_arbre.GetItemText(h) == libelle) return h;
        return nullptr;
    }
    // The labels come in display order, so comparing the whole vector checks the order and the
    // absence of extra items at once.
    std::vector<std::string> Enfants(HTREEITEM parent)
    {
        std::vector<std::string> textes;
        for (HTREEITEM h = m_arbre.GetChildItem(parent); h; h = m_arbre.GetNextSiblingItem(h))
            textes.push_back(S(m_arbre.GetItemText(h)));
        return textes;
    }
    // The demo user's branch of that folder slot, listed.
    HTREEITEM Branche(int n)
    {
        HTREEITEM racine = m_arbre.ChercheRacine("demo");
        if (!racine) return nullptr;
        // Deploie collapses an item that is already open, so the root is expanded only when the
        // branch is not among its children yet.
        if (!Enfant(racine, CatalogueMessages.GetMessage(9, MsgProgrammeApt::GROUPE, n, 0))) m_arbre.Deploie(racine);
        HTREEITEM b = Enfant(racine, CatalogueMessages.GetMessage(9, MsgProgrammeApt::GROUPE, n, 0));
        // This call is made whatever the state of the branch. The batch test closes the branch
        // with Replie first when it wants the entries listed afresh by the next call.
        if (b) m_arbre.Deploie(b);
        return b;
    }
    // Gives the host path for the std::filesystem checks, while GetRepertoire gives the Windows
    // path that the tree works with. Demo("ISO/x.iso") is x.iso in the ISO folder of the test's
    // own copy of data/users/demo.
    std::string Demo(const std::string& nom) const { return m_dossier.Hote("data/users/demo/" + nom); }

    CUser* m_demo = nullptr;
    NCPreferenceLib m_preferences;
    NCPreferenceLib* m_preferencesAvant = nullptr;
    NCCrochetBoiteMessage m_crochetAvant = nullptr;
    ApplicationDialogues m_application;
    CWnd m_parent;
    CTreeUsers m_arbre;
};

TEST_F(ArbreUtilisateurs, TheDemoUserListsItsBranchesMachinesPlansAndPrograms)
{
    HTREEITEM racine = m_arbre.ChercheRacine("demo");
    ASSERT_NE(racine, nullptr);
    int image = -1, choisie = -1;
    m_arbre.GetItemImage(racine, image, choisie);
    EXPECT_EQ(image, 18);
    // The demo root is of kind PUBLIC and not UTILISATEUR, although demo is the current user here.
    EXPECT_EQ(m_arbre.GetTypeItem(racine), CTreeUsers::PUBLIC);

    m_arbre.Deploie(racine);
    std::vector<std::string> branches;
    // The expected labels are built from kBranches through the catalogue, so the check covers the
    // order and the number of the branches without depending on the language of the messages.
    for (int n : CTreeUsers::kBranches)
        branches.push_back(S(CatalogueMessages.GetMessage(9, MsgProgrammeApt::GROUPE, n, 0)));
    EXPECT_EQ(Enfants(racine), branches);

    // The whole list is compared, so an additional or a missing plan fails as well. The order is
    // alphabetical with '.' before '_': fraiseuse3.ovn precedes fraiseuse3_cadds.ovn.
    EXPECT_EQ(Enfants(Branche(6)),
              (std::vector<std::string>{"fraiseuse3.ovn", "fraiseuse3_cadds.ovn", "fraiseuse3_chargeur.ovn",
                                        "fraiseuse3_parasolid.ovn", "fraiseuse3_piece.ovn", "fraiseuse5.ovn",
                                        "tour2.ovn", "tour2_cycles.ovn"}));
    // The machines' kinematics folders (holding control.kin) are not listed.
    EXPECT_EQ(Enfants(Branche(7)),
              (std::vector<std::string>{"fraiseuse3.mch", "fraiseuse3_chargeur.mch", "fraiseuse5.mch", "tour2.mch"}));
    const std::vector<std::string> iso = Enfants(Branche(11));
    EXPECT_EQ(iso.size(), 10u);
    EXPECT_EQ(iso.front(), "O1000.iso");
    EXPECT_EQ(Enfants(Branche(9)), (std::vector<std::string>{"fraisage.lib", "tournage.lib"}));
    // The batch branch lists the plans of the user's batch plan.
    const std::vector<std::string> batch = Enfants(Branche(17));
    // Calling front() on an empty vector is undefined, so an empty batch has to end the test here.
    ASSERT_FALSE(batch.empty());
    EXPECT_EQ(batch.front(), "fraiseuse3.ovn");
}

TEST_F(ArbreUtilisateurs, FilesFailingTheirTypeCheckAndFoldersFollowTheirOrder)
{
    // The files are written before the branch is first listed. B.ovn has the heading and version
    // lines of a plan and passes the type check; c.ovn has the right extension but not the
    // content, and must stay out of the list.
    m_dossier.Ecrit("data/users/demo/Gammes/B.ovn", "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n");
    m_dossier.Ecrit("data/users/demo/Gammes/c.ovn", "no plan here\n");
    fs::create_directories(Demo("Gammes/x"));
    fs::create_directories(Demo("Gammes/y"));
    const std::vector<std::string> plans = Enfants(Branche(6));
    // Three entries are needed at least, B.ovn, y and x, for the index size() - 2 below to be in
    // range.
    ASSERT_GE(plans.size(), 3u);
    EXPECT_EQ(plans.front(), "B.ovn");
    EXPECT_EQ(std::count(plans.begin(), plans.end(), "c.ovn"), 0);
    // Folders come after the files and in descending order: y is last but one, x is last.
    EXPECT_EQ(plans[plans.size() - 2], "y");
    EXPECT_EQ(plans.back(), "x");

    // The decision is made on the path alone, as none of these files exists. The name counts as
    // well as the extension: NCLaunch.htm is listed, index.htm is not.
    EXPECT_TRUE(CTreeUsers::IsPageAffichable("T:\\r\\NCLaunch.htm"));
    EXPECT_FALSE(CTreeUsers::IsPageAffichable("T:\\r\\index.htm"));
    EXPECT_FALSE(CTreeUsers::IsPageAffichable("T:\\r\\report.xml"));
    EXPECT_TRUE(CTreeUsers::IsPageAffichable("T:\\r\\film.avi"));
}

TEST_F(ArbreUtilisateurs, ItemsStandForTheirPathsKindsAndBranches)
{
    // The folder and its file must be on disk before Branche lists the items, because the tree
    // reads a level when it is expanded.
    fs::create_directories(Demo("ISO/sub"));
    m_dossier.Ecrit("data/users/demo/ISO/sub/p.iso", "%p.iso\n");
    HTREEITEM iso = Branche(11);
    ASSERT_NE(iso, nullptr);
    EXPECT_EQ(m_arbre.GetTypeItem(iso), CTreeUsers::BRANCHE);
    EXPECT_EQ(m_arbre.GetNumeroBranche(iso), 11);
    EXPECT_EQ(S(m_arbre.GetCheminComplet(iso)), S(m_demo->GetRepertoire(REPERTOIRE_ISO)));
    HTREEITEM sub = Enfant(iso, "sub");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(m_arbre.GetTypeItem(sub), CTreeUsers::DOSSIER);
    // A folder's path ends with a backslash, as GetRepertoire's does, so a leaf name can be
    // appended directly; a file's path has none at the end.
    EXPECT_EQ(S(m_arbre.GetCheminComplet(sub)), S(m_demo->GetRepertoire(REPERTOIRE_ISO) + "sub\\"));
    // Listing the branch brought in only its first level, so the folder must be expanded before
    // p.iso exists as an item.
    m_arbre.Deploie(sub);
    HTREEITEM p = Enfant(sub, "p.iso");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(m_arbre.GetTypeItem(p), CTreeUsers::FICHIER);
    // The dragged text is relative to the branch's folder, not the bare leaf name, so a program in
    // a subfolder keeps its "sub\" part.
    EXPECT_EQ(S(m_arbre.GetTexteGlisse(p)), "sub\\p.iso");
    EXPECT_EQ(S(m_arbre.GetCheminComplet(p)), S(m_demo->GetRepertoire(REPERTOIRE_ISO) + "sub\\p.iso"));
    // ChercheItem is the inverse of GetCheminComplet: the path of an item leads back to the very
    // same handle.
    EXPECT_EQ(m_arbre.ChercheItem(m_arbre.GetCheminComplet(p)), p);
    EXPECT_EQ(m_arbre.GetTypeGlisse(p), 7);
    EXPECT_EQ(m_arbre.GetUtilisateur(p), m_demo);
}

TEST_F(ArbreUtilisateurs, ARenameChangesTheFileAndRefusesNamesThatLeaveTheFolder)
{
    HTREEITEM iso = Branche(11);
    HTREEITEM percage = Enfant(iso, "percage.iso");
    ASSERT_NE(percage, nullptr);
    // The refused names climb out of the folder with either separator, go down into a subfolder,
    // name a drive, are the parent itself, belong to an existing file (poche.iso), or hold a
    // colon, which a Windows file name may not contain.
    const char* refuses[] = {"..\\x", "../x", "sub\\x.iso", "C:\\x.iso", "..", "poche.iso", "a:b"};
    for (const char* nom : refuses) {
        // One answer is queued on each turn for the box that a refusal may raise, since the call
        // would otherwise wait for a user.
        m_boites.AjouteReponse(IDOK);
        EXPECT_FALSE(m_arbre.RenommeItem(percage, nom)) << nom;
        EXPECT_TRUE(fs::exists(Demo("ISO/percage.iso"))) << nom;
        EXPECT_EQ(S(m_arbre.GetItemText(percage)), "percage.iso") << nom;
    }
    // "../x" applied to the ISO folder would have produced this path.
    EXPECT_FALSE(fs::exists(Demo("x")));
    EXPECT_TRUE(fs::exists(Demo("ISO/poche.iso")));

    // The same handle serves after all the refusals and after the rename: the item is relabelled,
    // not inserted again.
    EXPECT_TRUE(m_arbre.RenommeItem(percage, "percage2.iso"));
    EXPECT_FALSE(fs::exists(Demo("ISO/percage.iso")));
    EXPECT_TRUE(fs::exists(Demo("ISO/percage2.iso")));
    EXPECT_EQ(S(m_arbre.GetItemText(percage)), "percage2.iso");
}

// A new name that changes only the case renames the entry itself, a file as a folder; a
// rename the system refuses says so with its reason, and the entry and its label stay.
TEST_F(ArbreUtilisateurs, ARenameMayChangeTheCaseOnlyAndARefusedOneSaysWhy)
{
    fs::create_directories(Demo("ISO/sub"));
    HTREEITEM iso = Branche(11);
    HTREEITEM sub = Enfant(iso, "sub");
    HTREEITEM percage = Enfant(iso, "percage.iso");
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(percage, nullptr);
    // Only boxes added from here on matter, so the count is noted before the renames.
    const size_t boites = m_boites.GetBoites().size();
    EXPECT_TRUE(m_arbre.RenommeItem(percage, "Percage.iso"));
    EXPECT_TRUE(m_arbre.RenommeItem(sub, "SUB"));
    // The text after << is evaluated only when the check fails. The list has then grown, so back()
    // has an element to return.
    EXPECT_EQ(m_boites.GetBoites().size(), boites) << "no box: " << S(m_boites.GetBoites().back().texte);
    // Reads the names as the directory stores them. On a file system that ignores case, fs::exists
    // would answer yes for both spellings and prove nothing.
    const auto noms = [&] {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(Demo("ISO"))) n.insert(e.path().filename().string());
        return n;
    };
    EXPECT_EQ(noms().count("Percage.iso"), 1u);
    EXPECT_EQ(noms().count("percage.iso"), 0u);
    EXPECT_EQ(noms().count("SUB"), 1u);
    EXPECT_EQ(noms().count("sub"), 0u);
    EXPECT_EQ(S(m_arbre.GetItemText(percage)), "Percage.iso");
    // Another entry whose name differs by case only is still an existing name.
    EXPECT_FALSE(m_arbre.RenommeItem(percage, "POCHE.ISO"));
    // Had the rename to POCHE.ISO gone through, one of these two files would have replaced the
    // other.
    EXPECT_TRUE(fs::exists(Demo("ISO/poche.iso")));
    EXPECT_TRUE(fs::exists(Demo("ISO/Percage.iso")));

    // The name holds only ordinary letters, so nothing in its form is wrong and it is the system
    // that refuses it: 300 characters exceed the 255 that common file systems allow for one name.
    const std::string long_(300, 'a');
    m_boites.AjouteReponse(IDOK);
    EXPECT_FALSE(m_arbre.RenommeItem(percage, long_.c_str()));
    ASSERT_FALSE(m_boites.GetBoites().empty());
    const std::string texte = S(m_boites.GetBoites().back().texte);
    EXPECT_NE(texte.find(S(CatalogueMessages.GetMessage(3, MsgErreursFenetres::GROUPE,
                                                        MsgErreursFenetres::RENOMMAGE_REFUSE, 0))),
              std::string::npos)
        << texte;
    // The reason comes from the host's C library, so it is compared with strerror and not with a
    // fixed sentence.
    EXPECT_NE(texte.find(std::strerror(ENAMETOOLONG)), std::string::npos) << texte;
    EXPECT_TRUE(fs::exists(Demo("ISO/Percage.iso")));
    EXPECT_EQ(S(m_arbre.GetItemText(percage)), "Percage.iso");
}

TEST_F(ArbreUtilisateurs, DeleteAsksFirstAndTakesThePlansLayoutWithIt)
{
    // The layout has the plan's base name with another extension, tour2.wsp beside tour2.ovn, and
    // must exist before the deletion for its removal to be seen.
    m_dossier.Ecrit("data/users/demo/Gammes/tour2.wsp", "layout");
    HTREEITEM plans = Branche(6);
    HTREEITEM tour = Enfant(plans, "tour2.ovn");
    ASSERT_NE(tour, nullptr);
    // Supprime asks within the call, so the answer has to be queued before it.
    m_boites.AjouteReponse(IDNO);
    EXPECT_FALSE(m_arbre.Supprime(tour));
    EXPECT_TRUE(fs::exists(Demo("Gammes/tour2.ovn")));
    // After a No the item must be the same handle and not one inserted again, because the test
    // goes on to use it for the real deletion.
    ASSERT_EQ(Enfant(plans, "tour2.ovn"), tour);

    m_boites.AjouteReponse(IDYES);
    EXPECT_TRUE(m_arbre.Supprime(tour));
    EXPECT_FALSE(fs::exists(Demo("Gammes/tour2.ovn")));
    EXPECT_FALSE(fs::exists(Demo("Gammes/tour2.wsp")));
    EXPECT_EQ(Enfant(plans, "tour2.ovn"), nullptr);
    // A branch is never deleted.
    EXPECT_FALSE(m_arbre.Supprime(plans));
    EXPECT_TRUE(fs::exists(Demo("Gammes/fraiseuse3.ovn")));
}

TEST_F(ArbreUtilisateurs, CopyPasteTakesAFreeNameAndCutPasteMovesIntoAFolder)
{
    fs::create_directories(Demo("ISO/sub"));
    HTREEITEM iso = Branche(11);
    HTREEITEM poche = Enfant(iso, "poche.iso");
    ASSERT_NE(poche, nullptr);
    // Kept to show afterwards that pasting beside the original did not overwrite it.
    const std::string texte = m_dossier.Lit("data/users/demo/ISO/poche.iso");

    m_arbre.SelectItem(poche);
    // The command travels as a message, through the message map as from the menu, and acts on the
    // selected item; hence the SelectItem just before.
    m_arbre.SendMessage(WM_COMMAND, ID_ARBRE_COPIER, 0);
    // A file is no target for itself, but the branch that already holds it is: the paste then
    // needs another name.
    EXPECT_FALSE(m_arbre.PeutColler(poche, poche));
    ASSERT_TRUE(m_arbre.PeutColler(poche, iso));
    m_arbre.Colle(iso);
    // The test does not fix the name of the copy. It counts the files whose name contains
    // "poche.iso", which must be two: the original and one copy.
    size_t copies = 0;
    for (const auto& e : fs::directory_iterator(Demo("ISO")))
        if (e.path().filename().string().find("poche.iso") != std::string::npos) ++copies;
    EXPECT_EQ(copies, 2u);
    EXPECT_EQ(m_dossier.Lit("data/users/demo/ISO/poche.iso"), texte);
    // The copy stays pending after a paste, found again by its path.
    EXPECT_TRUE(m_arbre.m_mode_copie);
    ASSERT_NE(m_arbre.m_item_copie, nullptr);
    EXPECT_EQ(S(m_arbre.GetItemText(m_arbre.m_item_copie)), "poche.iso");

    // The paste lists the items again, so handles taken earlier may be stale; the branch and its
    // children are fetched anew before the cut.
    iso = Branche(11);
    HTREEITEM contour = Enfant(iso, "contour.iso");
    HTREEITEM sub = Enfant(iso, "sub");
    ASSERT_NE(contour, nullptr);
    ASSERT_NE(sub, nullptr);
    m_arbre.SelectItem(contour);
    m_arbre.SendMessage(WM_COMMAND, ID_ARBRE_COUPER, 0);
    ASSERT_TRUE(m_arbre.PeutColler(contour, sub));
    m_arbre.Colle(sub);
    // A cut ends as a move: the file is gone from the first folder, found in the second, and the
    // cut is no longer pending, whereas a copy stays pending after its paste.
    EXPECT_FALSE(fs::exists(Demo("ISO/contour.iso")));
    EXPECT_TRUE(fs::exists(Demo("ISO/sub/contour.iso")));
    EXPECT_FALSE(m_arbre.m_mode_deplacement);
}

TEST_F(ArbreUtilisateurs, PasteShortcutWritesALinkToTheCopiedPlanAndEndsTheCopy)
{
    // The target folder is created before the branch is listed, so that it can be found as an
    // item.
    fs::create_directories(Demo("Gammes/sub"));
    HTREEITEM plans = Branche(6);
    HTREEITEM tour = Enfant(plans, "tour2.ovn");
    m_arbre.SelectItem(tour);
    m_arbre.SendMessage(WM_COMMAND, ID_ARBRE_COPIER, 0);
    // Not onto the copied file itself.
    EXPECT_FALSE(m_arbre.CollerRaccourci(tour));
    ASSERT_TRUE(m_arbre.CollerRaccourci(Enfant(plans, "sub")));
    // A written shortcut ends the pending copy, unlike an ordinary paste, which keeps it for a
    // further one.
    EXPECT_FALSE(m_arbre.m_mode_copie);
    EXPECT_EQ(m_arbre.m_item_copie, nullptr);
    // The link keeps the whole label, extension included, before ".lnk": tour2.ovn gives
    // tour2.ovn.lnk. Its target is the full path of the original plan.
    const CString lien = m_demo->GetRepertoire(REPERTOIRE_GAMMES) + "sub\\tour2.ovn.lnk";
    EXPECT_EQ(S(LitCibleRaccourci(lien)), S(m_demo->GetRepertoire(REPERTOIRE_GAMMES) + "tour2.ovn"));
    // The shortcut lists with the plans, by its own name.
    HTREEITEM sub = Enfant(Branche(6), "sub");
    // The content of the folder is read when it is expanded, so the new link appears only after
    // this call.
    m_arbre.Deploie(sub);
    EXPECT_NE(Enfant(sub, "tour2.ovn.lnk"), nullptr);
}

TEST_F(ArbreUtilisateurs, AFolderIsNeverMovedIntoItselfAndAFailedMoveKeepsTheSource)
{
    // The tree is a, holding b and keep.iso. Moving a into b would have to create a/b/a, inside
    // the very folder being copied, and then delete the source with everything in it.
    fs::create_directories(Demo("ISO/a/b"));
    m_dossier.Ecrit("data/users/demo/ISO/a/keep.iso", "%keep\n");
    HTREEITEM iso = Branche(11);
    HTREEITEM a = Enfant(iso, "a");
    ASSERT_NE(a, nullptr);
    // b becomes an item only once a has been expanded.
    m_arbre.Deploie(a);
    HTREEITEM b = Enfant(a, "b");
    ASSERT_NE(b, nullptr);
    m_arbre.SelectItem(a);
    m_arbre.SendMessage(WM_COMMAND, ID_ARBRE_COUPER, 0);
    EXPECT_FALSE(m_arbre.PeutColler(a, b));
    // The disk side refuses it as well.
    EXPECT_FALSE(m_arbre.CopieFichiers(a, b, true));
    // The file beside b is the witness that the refused move deleted nothing from the source.
    EXPECT_TRUE(fs::exists(Demo("ISO/a/keep.iso")));
    EXPECT_FALSE(fs::exists(Demo("ISO/a/b/a")));
}

TEST_F(ArbreUtilisateurs, NewProgramsAndNewFoldersTakeTheFirstFreeName)
{
    // The numbers 0 and 1 are taken on disk, so the first free name is new_2.iso.
    m_dossier.Ecrit("data/users/demo/ISO/new_0.iso", "%new_0.iso\n");
    m_dossier.Ecrit("data/users/demo/ISO/new_1.iso", "%new_1.iso\n");
    HTREEITEM iso = Branche(11);
    m_arbre.SelectItem(iso);
    m_arbre.Nouveau();
    // A new program holds one line, its own file name after a percent sign.
    EXPECT_EQ(m_dossier.Lit("data/users/demo/ISO/new_2.iso"), "%new_2.iso\n");
    EXPECT_NE(Enfant(Branche(11), "new_2.iso"), nullptr);

    m_arbre.SelectItem(Branche(6));
    m_arbre.NouveauDossier();
    // The branch is fetched and selected again, since the first new folder changed both the list
    // and possibly the selection.
    m_arbre.SelectItem(Branche(6));
    m_arbre.NouveauDossier();
    const std::string nom =
        S(CatalogueMessages.GetMessage(6, MsgProgrammesGammeOnt::GROUPE, MsgProgrammesGammeOnt::NOUVEAU_DOSSIER, 0));
    EXPECT_TRUE(fs::is_directory(Demo("Gammes/" + nom)));
    // The first folder takes the plain name of the catalogue, and the second goes directly to "
    // (2)"; there is no " (1)".
    EXPECT_TRUE(fs::is_directory(Demo("Gammes/" + nom + " (2)")));
}

TEST_F(ArbreUtilisateurs, PlansGoIntoTheBatchOnceAndEntriesMoveNextToTheirTarget)
{
    const CString batch = m_demo->GetCheminBatch();
    // A batch of six entries, written with full paths.
    NCGamme gamme;
    // Each entry gets a real plan file, a copy of tour2.ovn under its own name, so that no entry
    // names a file that does not exist.
    std::vector<std::string> noms = {"p1.ovn", "p2.ovn", "p3.ovn", "p4.ovn", "p5.ovn", "p6.ovn"};
    for (const std::string& n : noms) {
        fs::copy_file(Demo("Gammes/tour2.ovn"), Demo("Gammes/" + n));
        NCGammeElement* e = gamme.CreerElement(NCGammeElement::TYPE_GAMME);
        e->SetNom(m_demo->GetRepertoire(REPERTOIRE_GAMMES) + n.c_str());
        gamme.AjouteElement(e);
    }
    // SauveSous returns 0 on success; a batch that was not written would make all the cases below
    // meaningless.
    ASSERT_EQ(gamme.SauveSous(batch), 0);

    // Positions are counted from 1. An entry moved up lands before its target, one moved down
    // lands after it. Entry 4 onto 2 puts p4 between p1 and p2; entry 2 onto 5 puts p2 between p5
    // and p6; entry 2 onto 6 makes it the last.
    struct Cas {
        int entree, cible;
        std::vector<std::string> ordre;
    } cas[] = {
        {4, 2, {"p1.ovn", "p4.ovn", "p2.ovn", "p3.ovn", "p5.ovn", "p6.ovn"}},
        {2, 5, {"p1.ovn", "p3.ovn", "p4.ovn", "p5.ovn", "p2.ovn", "p6.ovn"}},
        {2, 6, {"p1.ovn", "p3.ovn", "p4.ovn", "p5.ovn", "p6.ovn", "p2.ovn"}},
    };
    for (const Cas& c : cas) {
        // The batch goes back to p1 to p6 on each turn, so a case does not start from the order
        // left by the one before.
        ASSERT_EQ(gamme.SauveSous(batch), 0);
        HTREEITEM b = Branche(17);
        ASSERT_EQ(Enfants(b), noms);
        // The positions count from 1 and the vector from 0, hence the - 1.
        HTREEITEM source = Enfant(b, noms[size_t(c.entree - 1)].c_str());
        HTREEITEM cible = Enfant(b, noms[size_t(c.cible - 1)].c_str());
        // DeplaceDansBatch receives only the target; the entry to move is the selected one.
        m_arbre.SelectItem(source);
        EXPECT_TRUE(m_arbre.DeplaceDansBatch(batch, cible));
        // The branch is closed so that Branche expands it again and the new order is read back
        // from the batch.
        m_arbre.Replie(b);
        EXPECT_EQ(Enfants(Branche(17)), c.ordre) << c.entree << " onto " << c.cible;
    }

    // Into batch: three plans, one already in it: two appended, the message once.
    ASSERT_EQ(gamme.SauveSous(batch), 0);
    HTREEITEM plans = Branche(6);
    // p3.ovn is already an entry of the batch; the other two plans are not.
    m_arbre.SetSelectionMultiple(
        {Enfant(plans, "fraiseuse3.ovn"), Enfant(plans, "p3.ovn"), Enfant(plans, "tour2.ovn")});
    m_boites.AjouteReponse(IDOK);
    EXPECT_TRUE(m_arbre.AjouteAuBatch(batch));
    // One box in the whole test: none came from the moves, and the plan already present raised a
    // single one without stopping the others.
    EXPECT_EQ(m_boites.GetBoites().size(), 1u);
    // The two new plans go to the end, in the order of the selection: fraiseuse3.ovn, then
    // tour2.ovn.
    std::vector<std::string> attendu = noms;
    attendu.push_back("fraiseuse3.ovn");
    attendu.push_back("tour2.ovn");
    EXPECT_EQ(Enfants(Branche(17)), attendu);

    // Out of batch.
    HTREEITEM b = Branche(17);
    // The multiple selection is emptied first, so that the removal acts on p1.ovn alone and not on
    // the plans chosen before.
    m_arbre.SetSelectionMultiple({});
    m_arbre.SelectItem(Enfant(b, "p1.ovn"));
    EXPECT_TRUE(m_arbre.RetireDuBatch());
    m_arbre.Replie(b);
    EXPECT_EQ(Enfants(Branche(17)).front(), "p2.ovn");
}

TEST_F(ArbreUtilisateurs, TheMenuFollowsKindBranchRightsAndOwnership)
{
    using V = std::vector<UINT>;
    const UINT sep = 0;
    HTREEITEM racine = m_arbre.ChercheRacine("demo");
    HTREEITEM plans = Branche(6);
    HTREEITEM iso = Branche(11);
    HTREEITEM plan = Enfant(plans, "tour2.ovn");
    HTREEITEM programme = Enfant(iso, "poche.iso");
    // Whole vectors are compared, so the order of the commands and the place of the separators
    // count as much as their presence.
    EXPECT_EQ(m_arbre.GetEntreesMenu(racine), (V{ID_ARBRE_NOUVEAU, sep, ID_ARBRE_PROPRIETES}));
    EXPECT_EQ(m_arbre.GetEntreesMenu(plans), (V{ID_ARBRE_COPIER, ID_ARBRE_COLLER, ID_ARBRE_COLLER_RACCOURCI, sep,
                                                ID_UTILISATEURS_NOUVEAU_DOSSIER, sep, ID_UTILISATEURS_IMPORTER}));
    // The program branch offers a new file and adding programs; the plans branch above offers
    // neither, but has the import.
    EXPECT_EQ(m_arbre.GetEntreesMenu(iso),
              (V{ID_UTILISATEURS_AJOUTE_PROGRAMMES, ID_ARBRE_COPIER, ID_ARBRE_COLLER, ID_ARBRE_COLLER_RACCOURCI, sep,
                 ID_ARBRE_NOUVEAU, sep, ID_UTILISATEURS_NOUVEAU_DOSSIER}));
    EXPECT_EQ(m_arbre.GetEntreesMenu(plan),
              (V{ID_ARBRE_COUPER, ID_ARBRE_COPIER, sep, ID_ARBRE_SUPPRIMER, ID_ARBRE_RENOMMER, sep,
                 ID_UTILISATEURS_EXPORTER, sep, ID_ARBRE_PROPRIETES, sep, ID_UTILISATEURS_DANS_BATCH}));
    EXPECT_EQ(m_arbre.GetEntreesMenu(Branche(17)), (V{ID_UTILISATEURS_OUVRE_BATCH, ID_UTILISATEURS_LANCE_BATCH}));

    // Another user's items, seen by a user without full rights: copy only (and properties
    // of a setup file).
    m_demo->SetAdministrateur(false);
    CUser* bob = ListeUsersGlobal->AjouteUtilisateur();
    bob->SetNom("bob");
    // Only the current user changes and the tree is not filled again: the menu is computed from
    // the owner and the current user at the time of the call.
    UtilisateurCourant = bob;
    programme = Enfant(Branche(11), "poche.iso");
    EXPECT_EQ(m_arbre.GetEntreesMenu(programme), (V{ID_ARBRE_COPIER}));
    EXPECT_EQ(m_arbre.GetEntreesMenu(Enfant(Branche(6), "tour2.ovn")), (V{ID_ARBRE_COPIER, sep, ID_ARBRE_PROPRIETES}));
    EXPECT_EQ(m_arbre.GetEntreesMenu(Branche(17)), V{});
    // Nor may they delete there: the Delete key asks nothing and leaves the file.
    m_arbre.SelectItem(programme);
    // The second argument marks a deletion by the Delete key.
    EXPECT_FALSE(m_arbre.Supprime(programme, true));
    // The refusal comes before the question, so the list of boxes is still empty after the whole
    // test.
    EXPECT_TRUE(m_boites.GetBoites().empty());
    EXPECT_TRUE(fs::exists(Demo("ISO/poche.iso")));
}

TEST_F(ArbreUtilisateurs, APartialRefreshReopensFoldersWithWhatTheDiskHoldsNow)
{
    fs::create_directories(Demo("ISO/sub"));
    HTREEITEM iso = Branche(11);
    HTREEITEM sub = Enfant(iso, "sub");
    // The subfolder is open and a program is selected before the disk changes; the refresh must
    // find both again.
    m_arbre.Deploie(sub);
    m_arbre.SelectItem(Enfant(iso, "trous.iso"));
    // The disk changes behind the tree's back, with one file added in the open subfolder and one
    // removed from the branch, so only a fresh reading can show it.
    m_dossier.Ecrit("data/users/demo/ISO/sub/late.iso", "%late\n");
    fs::remove(Demo("ISO/arbre.iso"));
    m_arbre.Rafraichit(nullptr, false);
    // The refresh makes the earlier handles useless. The branch is looked up with Enfant and not
    // with Branche, which would expand it itself and hide a refresh that left it closed.
    iso = Enfant(m_arbre.ChercheRacine("demo"),
                 CatalogueMessages.GetMessage(9, MsgProgrammeApt::GROUPE, MsgProgrammeApt::PROGRAMMES_ISO, 0));
    ASSERT_NE(iso, nullptr);
    EXPECT_EQ(Enfant(iso, "arbre.iso"), nullptr);
    sub = Enfant(iso, "sub");
    ASSERT_NE(sub, nullptr);
    // late.iso can be seen only if the refresh both reopened the folder and read it again.
    EXPECT_NE(Enfant(sub, "late.iso"), nullptr);
    ASSERT_NE(m_arbre.GetSelectedItem(), nullptr);
    // The selection is compared by label, since the item itself may have a new handle.
    EXPECT_EQ(S(m_arbre.GetItemText(m_arbre.GetSelectedItem())), "trous.iso");
}

TEST_F(ArbreUtilisateurs, DraggingHandsEverySelectedProgramToAnotherTreeAndMovesInsideTheTree)
{
    Recepteur plan;
    ASSERT_TRUE(plan.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_parent, 1002));
    HTREEITEM iso = Branche(11);
    // The order of the choice, poche, trous, contour, is the order in which the receiver must get
    // the texts.
    std::vector<HTREEITEM> choisis = {Enfant(iso, "poche.iso"), Enfant(iso, "trous.iso"), Enfant(iso, "contour.iso")};
    m_arbre.SetSelectionMultiple(choisis);
    ASSERT_TRUE(m_arbre.CommenceGlisser(choisis[0]));
    m_arbre.DeposeSur(&plan, nullptr, false);
    ASSERT_EQ(plan.depots.size(), 3u);
    const char* attendus[] = {"poche.iso", "trous.iso", "contour.iso"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plan.depots[i].texte, attendus[i]);
        EXPECT_EQ(plan.depots[i].type, 7);
        // Both flags are set only on the last of the three deposits, so the receiver redraws and
        // resets once for the whole selection, not once a program.
        EXPECT_EQ(plan.depots[i].rafraichir, i == 2);
        EXPECT_EQ(plan.depots[i].reinitialiser, i == 2);
    }
    // A program and a fixture together cannot be dragged; a plan is not handed to a plan.
    HTREEITEM bride = Enfant(Branche(4), "etau_100.clp");
    ASSERT_NE(bride, nullptr);
    m_arbre.SetSelectionMultiple({Enfant(Branche(11), "poche.iso"), bride});
    EXPECT_FALSE(m_arbre.PeutGlisser(bride));
    // The mixed selection and the deposits are cleared so that the next check concerns the plan
    // alone: any deposit found then could only come from it.
    m_arbre.SetSelectionMultiple({});
    plan.depots.clear();
    HTREEITEM tour = Enfant(Branche(6), "tour2.ovn");
    m_arbre.SelectItem(tour);
    ASSERT_TRUE(m_arbre.CommenceGlisser(tour));
    m_arbre.DeposeSur(&plan, nullptr, false);
    EXPECT_TRUE(plan.depots.empty());

    // Inside the tree, a program dropped on a folder of its branch moves there.
    fs::create_directories(Demo("ISO/sub"));
    // The new folder is on disk but not yet in the tree, so the branch is asked for again before
    // its items are searched.
    iso = Branche(11);
    HTREEITEM trous = Enfant(iso, "trous.iso");
    m_arbre.SelectItem(trous);
    ASSERT_TRUE(m_arbre.CommenceGlisser(trous));
    // When the target tree is the source tree, the drop becomes a file operation. Without Ctrl it
    // is a move, so trous.iso leaves its first folder.
    m_arbre.DeposeSur(&m_arbre, Enfant(iso, "sub"), false);
    EXPECT_FALSE(fs::exists(Demo("ISO/trous.iso")));
    EXPECT_TRUE(fs::exists(Demo("ISO/sub/trous.iso")));
    // The receiver is a local window whose parent belongs to the fixture; it is destroyed before
    // the object goes out of scope.
    plan.DestroyWindow();
}

TEST_F(ArbreUtilisateurs, AFixtureCopiedToAnotherUserTakesItsModelsAlong)
{
    CUser* bob = ListeUsersGlobal->AjouteUtilisateur();
    bob->SetNom("bob");
    // All of bob's folders lie within the test's own directory. Only bob/Brides is created here;
    // bob/Modeles is merely named, yet the model must end up in it.
    bob->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, m_dossier.Win("bob/"));
    bob->SetRepertoire(REPERTOIRE_BRIDES, 3, m_dossier.Win("bob/Brides/"));
    bob->SetRepertoire(REPERTOIRE_MODELES, 3, m_dossier.Win("bob/Modeles/"));
    fs::create_directories(m_dossier.Hote("bob/Brides"));
    // The model the fixture refers to has to exist among the demo user's models, or there would be
    // nothing to take along.
    m_dossier.Ecrit("data/users/demo/Modeles/piece.stl", "solid piece\nendsolid piece\n");
    {
        NCBride bride;
        NCObjetElement* e = bride.AjouteElement();
        ASSERT_NE(e, nullptr);
        e->SetType(3);
        // The fixture stores only the leaf name, which is looked for in the owner's models folder.
        // A fixture copied without its model would therefore name a file that bob does not have.
        e->SetNomFichier("piece.stl");
        ASSERT_EQ(bride.SauveSous(m_demo->GetRepertoire(REPERTOIRE_BRIDES) + "m.clp"), 0);
    }
    // With this preference on, Remplit also lists the other users; bob was added after the tree
    // was created, so it must be filled again for his root to exist.
    m_preferences.m_bAllUsers = true;
    m_arbre.Remplit();
    HTREEITEM fixation = Enfant(Branche(4), "m.clp");
    ASSERT_NE(fixation, nullptr);
    HTREEITEM racineBob = m_arbre.ChercheRacine("bob");
    ASSERT_NE(racineBob, nullptr);
    m_arbre.Deploie(racineBob);
    // Branche serves the demo user only, so bob's branch is found by hand under his expanded root.
    HTREEITEM bridesBob =
        Enfant(racineBob, CatalogueMessages.GetMessage(9, MsgProgrammeApt::GROUPE, MsgProgrammeApt::BRIDES, 0));
    ASSERT_NE(bridesBob, nullptr);
    m_arbre.SelectItem(fixation);
    m_arbre.SendMessage(WM_COMMAND, ID_ARBRE_COPIER, 0);
    ASSERT_TRUE(m_arbre.PeutColler(fixation, bridesBob));
    m_arbre.Colle(bridesBob);
    EXPECT_TRUE(fs::exists(m_dossier.Hote("bob/Brides/m.clp")));
    EXPECT_TRUE(fs::exists(m_dossier.Hote("bob/Modeles/piece.stl")));
    // The paste is a copy: the source fixture stays with the demo user.
    EXPECT_TRUE(fs::exists(Demo("Brides/m.clp")));
}

// A second user "bob" with his own machines and controllers folders.
class CopieMachine : public ArbreUtilisateurs {
protected:
    void SetUp() override
    {
        // The base SetUp comes first, as it loads the user list to which bob is added.
        ArbreUtilisateurs::SetUp();
        CUser* bob = ListeUsersGlobal->AjouteUtilisateur();
        bob->SetNom("bob");
        bob->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, m_dossier.Win("bob/"));
        bob->SetRepertoire(REPERTOIRE_MACHINES, 3, m_dossier.Win("bob/Machines/"));
        bob->SetRepertoire(REPERTOIRE_CONTROLEURS, 3, m_dossier.Win("bob/Controleurs/"));
        fs::create_directories(m_dossier.Hote("bob/Machines"));
        fs::create_directories(m_dossier.Hote("bob/Controleurs"));
    }
    // The demo user's machine of that name pasted into bob's machines branch.
    void CopieVersBob(const char* nom)
    {
        m_preferences.m_bAllUsers = true;
        m_arbre.Remplit();
        HTREEITEM machine = Enfant(Branche(7), nom);
        // A failed ASSERT leaves only this helper and not the calling test, which is why the tests
        // wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(machine, nullptr);
        HTREEITEM racineBob = m_arbre.ChercheRacine("bob");
        ASSERT_NE(racineBob, nullptr);
        m_arbre.Deploie(racineBob);
        HTREEITEM machinesBob =
            Enfant(racineBob, CatalogueMessages.GetMessage(9, MsgProgrammeApt::GROUPE, MsgProgrammeApt::MACHINES, 0));
        ASSERT_NE(machinesBob, nullptr);
        m_arbre.SelectItem(machine);
        // The copy is made by the command, on the selected machine; PeutColler is asked before
        // Colle so that a refused target shows up as such and not as a missing file.
        m_arbre.SendMessage(WM_COMMAND, ID_ARBRE_COPIER, 0);
        ASSERT_TRUE(m_arbre.PeutColler(machine, machinesBob));
        m_arbre.Colle(machinesBob);
    }
};

TEST_F(CopieMachine, AMachineCopiedToAnotherUserTakesItsControllerAndKinematicsFolders)
{
    // The installation names its controller by the definition file "fraisage_iso\control.lvo".
    ASSERT_NO_FATAL_FAILURE(CopieVersBob("fraiseuse3.mch"));
    EXPECT_TRUE(fs::exists(m_dossier.Hote("bob/Machines/fraiseuse3.mch")));
    // The kinematics folder goes beside the machine file in bob's machines folder, while the
    // controller goes into his controllers folder.
    EXPECT_TRUE(fs::is_regular_file(m_dossier.Hote("bob/Machines/fraiseuse3/control.kin")));
    EXPECT_TRUE(fs::is_regular_file(m_dossier.Hote("bob/Controleurs/fraisage_iso/control.lvo")));
    // What it includes from the folder above, and what that includes, go along.
    for (const char* commun : {"iso_fraisage.lvo", "iso_commun.lvo"})
        EXPECT_TRUE(fs::is_regular_file(m_dossier.Hote(std::string("bob/Controleurs/") + commun))) << commun;
    // Only that controller's folder: the other controllers stay the demo user's.
    EXPECT_FALSE(fs::exists(m_dossier.Hote("bob/Controleurs/tournage_iso")));
}

TEST_F(CopieMachine, AMachineCopiedToAnotherUserNeverWritesOutsideItsFolders)
{
    // The machine file names its kinematics folder above the machines folder.
    std::ifstream modele(Demo("Machines/fraiseuse3.mch"), std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration. The whole file is needed, as only two of its values are replaced.
    std::string texte((std::istreambuf_iterator<char>(modele)), std::istreambuf_iterator<char>());
    const std::string avant = "Cinematique = fraiseuse3";
    ASSERT_NE(texte.find(avant), std::string::npos);
    // From the demo user's Machines folder, two levels up leads to data/users/fuite, which exists.
    // From bob/Machines the same text leads to "fuite" at the root of the test directory, where
    // nothing may be written.
    texte.replace(texte.find(avant), avant.size(), "Cinematique = ..\\..\\fuite");
    // Its controller includes a file of the controllers folder and one above the user's.
    const std::string controleur = "Controleur = fraisage_iso\\control.lvo";
    ASSERT_NE(texte.find(controleur), std::string::npos);
    texte.replace(texte.find(controleur), controleur.size(), "Controleur = fuite_ctl\\control.lvo");
    m_dossier.Ecrit("data/users/demo/Machines/fuite.mch", texte);
    m_dossier.Ecrit("data/users/fuite/control.kin", "x");
    // The first include goes up one level and stays in the controllers folder. The second goes up
    // three, to data/users/secret.lvo on the source side and to the root of the test directory on
    // bob's.
    m_dossier.Ecrit("data/users/demo/Controleurs/fuite_ctl/control.lvo",
                    "#include \"..\\commun_fuite.lvo\"\n#include \"..\\..\\..\\secret.lvo\"\n");
    m_dossier.Ecrit("data/users/demo/Controleurs/commun_fuite.lvo", "# shared\n");
    m_dossier.Ecrit("data/users/secret.lvo", "# not the user's\n");
    ASSERT_NO_FATAL_FAILURE(CopieVersBob("fuite.mch"));
    // The machine file itself is still pasted, and so is the include that stays within the
    // controllers folder; only the references leading outside are left behind.
    EXPECT_TRUE(fs::exists(m_dossier.Hote("bob/Machines/fuite.mch")));
    EXPECT_FALSE(fs::exists(m_dossier.Hote("fuite")));
    EXPECT_TRUE(fs::is_regular_file(m_dossier.Hote("bob/Controleurs/commun_fuite.lvo")));
    // Two places are checked: where the three levels up would lead from bob's controller folder,
    // and bob's main folder.
    EXPECT_FALSE(fs::exists(m_dossier.Hote("secret.lvo")));
    EXPECT_FALSE(fs::exists(m_dossier.Hote("bob/secret.lvo")));
}

TEST_F(ArbreUtilisateurs, ANewFixtureIsNamedWrittenEmptyAndListed)
{
    // The naming dialog is built from these resources. They are global to the window system, so
    // they are withdrawn right after the command.
    NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
    m_arbre.SelectItem(Branche(4));
    // Nouveau opens a modal dialog and returns only when it closes. The timer is queued before the
    // call and fires inside the dialog's own event loop, where it types the name and presses OK.
    QTimer::singleShot(0, [] {
        CBrideDlgNouveau* nom = nullptr;
        // The timer may fire before the dialog is on screen, so the lambda waits until the active
        // modal window is a visible CBrideDlgNouveau; the cast gives nullptr for another window.
        ASSERT_TRUE(AttendQue([&nom] {
            QWidget* modale = QApplication::activeModalWidget();
            nom = modale ? dynamic_cast<CBrideDlgNouveau*>(NCPont::FenetreExacte(modale)) : nullptr;
            return nom && nom->IsWindowVisible();
        }));
        // The name is typed without an extension; the file is expected as neuve.clp.
        nom->SetDlgItemText(1608, "neuve");
        nom->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    m_arbre.Nouveau();
    NCSystemeFenetres::Instance().SetRessources(nullptr);
    NCBride lue;
    // Charge returns 0 on success, so the file written is a readable fixture, with no element in
    // it.
    ASSERT_EQ(lue.Charge(CheminWindows(Demo("Brides/neuve.clp").c_str())), 0);
    EXPECT_EQ(lue.GetNbElements(), 0u);
    EXPECT_NE(Enfant(Branche(4), "neuve.clp"), nullptr);
}

} // namespace

namespace {

// The tree's caller of the exchange: the folder and the file given, the name typed.
struct EchangeEssai : ClientEchange {
    // The answer set by the test serves twice, as the target of the export and as the folder in
    // which the import finds the archive.
    ChoixExport choix;
    bool ChoisitDossierExport(const CString&, const CString&, ChoixExport& c) override
    {
        c = choix;
        return true;
    }
    bool ChoisitFichierImport(const CString&, CString& chemin) override
    {
        // The file name is appended directly, so choix.dossier must end with a separator, as
        // "echange/" does in the test.
        chemin = choix.dossier + "tour2.zip";
        return true;
    }
    bool NommeImport(const CString&, const CString&, CString& nom) override
    {
        // A name of its own keeps the imported plan apart from tour2.ovn, which is still in the
        // folder.
        nom = "tour2_copie";
        return true;
    }
};

} // namespace

// Export on a frame film of the results writes the AVI film the user names, every frame of
// it; a file that is no film, or a cancelled dialog, writes nothing.
TEST_F(ArbreUtilisateurs, ExportOnAResultsFilmWritesItsAviFilm)
{
    {
        // The inner block ends the writer's life before the tree lists the folder and the export
        // reads the film. Three frames are added, the number expected in the AVI film at the end.
        EcritureFilmImages film(Demo("Sauvegardes/essai.lpg"));
        film.Ajoute(0, 0, 64, 32, 0, 10, 20, 30);
        film.Ajoute(8, 8, 16, 16, 1, 200, 0, 0);
        film.Ajoute(0, 0, 64, 32, 2, 0, 200, 0);
    }
    std::ofstream(Demo("Sauvegardes/notes.htm")) << "<p>no film</p>";
    HTREEITEM resultats = Branche(12);
    m_arbre.Deploie(resultats);
    HTREEITEM film = Enfant(resultats, "essai.lpg");
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(m_arbre.GetEntreesMenu(film).back(), UINT(ID_UTILISATEURS_EXPORTER));
    struct Cas {
        const char* item;
        const char* choix; // empty: cancelled
        bool film;
    } cas[] = {{"essai.lpg", "", false}, {"notes.htm", "notes.avi", false}, {"essai.lpg", "essai.avi", true}};
    // The two cases that write nothing come first, so no film of an earlier case can be mistaken
    // for theirs.
    for (const Cas& c : cas) {
        // The cancelled dialog names no file, so annule.avi gives that case a path whose absence
        // can be checked.
        const std::string avi = m_dossier.Hote(std::string("echange/") + (*c.choix ? c.choix : "annule.avi"));
        std::filesystem::create_directories(m_dossier.Hote("echange"));
        // The script lives for one turn only, so an answer left unused by a case, as notes.htm may
        // leave it, does not reach the next.
        NCScriptBoites script;
        script.AjouteFichier(*c.choix ? m_dossier.Win(std::string("echange/") + c.choix).c_str() : "");
        m_arbre.SelectItem(Enfant(resultats, c.item));
        m_arbre.SendMessage(WM_COMMAND, ID_UTILISATEURS_EXPORTER, 0);
        // An ASSERT, because the code below opens the film.
        ASSERT_EQ(std::filesystem::exists(avi), c.film) << c.item << " to " << c.choix;
        if (!c.film) continue;
        PAVIFILE f = nullptr;
        ASSERT_EQ(AVIFileOpen(&f, avi.c_str(), OF_READ, nullptr), AVIERR_OK);
        PAVISTREAM video = nullptr;
        AVIFileGetStream(f, &video, streamtypeVIDEO, 0);
        // The length of a video stream counts its frames: the three added above, none dropped or
        // repeated.
        EXPECT_EQ(AVIStreamLength(video), 3);
        // The stream was taken from the file, so it is released before it.
        AVIStreamRelease(video);
        AVIFileRelease(f);
    }
}

TEST_F(ArbreUtilisateurs, ExportOnAPlanFileWritesItsArchiveAndImportOnThePlansBranchAsksForAFile)
{
    EchangeEssai echange;
    echange.choix = ChoixExport{m_dossier.Win("echange/"), true};
    // The folder chosen for the export is created first, and the archive is expected directly in
    // it.
    m_dossier.CreeDossier("echange");
    m_arbre.SetClientEchange(&echange);
    m_arbre.SelectItem(Enfant(Branche(6), "tour2.ovn"));
    m_arbre.SendMessage(WM_COMMAND, ID_UTILISATEURS_EXPORTER, 0);
    EXPECT_TRUE(m_dossier.Existe("echange/tour2.zip"));
    // Only the archive remains in the chosen folder, without a folder of the plan's files beside
    // it.
    EXPECT_FALSE(m_dossier.Existe("echange/tour2"));

    // Import: the file chosen is the archive just written; it lands in the demo user's plans.
    m_arbre.SelectItem(Branche(6));
    // This step depends on the export above: the file that the client names is the tour2.zip just
    // written.
    m_arbre.SendMessage(WM_COMMAND, ID_UTILISATEURS_IMPORTER, 0);
    // The client is a local object while the tree belongs to the fixture and lives until TearDown,
    // so the pointer is withdrawn before the test ends.
    m_arbre.SetClientEchange(nullptr);
    EXPECT_TRUE(std::filesystem::exists(Demo("Gammes/tour2_copie.ovn")));
    m_arbre.Deploie(Branche(6));
    EXPECT_NE(Enfant(Branche(6), "tour2_copie.ovn"), nullptr);
}
