/*
 * Exercises the users directory on real files in a temporary folder: saving and loading, the
 * password codings, the folder slots, the access guard and the management requests. UsersTest
 * holds a fresh list and publishes it as ListeUsersGlobal for the length of a test; a test that
 * loads a second list points the global at it first. GestionUsers adds three users and sends
 * requests on behalf of one of them. The code under test mostly receives Windows paths from d.Win,
 * while the results are checked on the host through d.Hote, d.Lit and d.Existe, so an error in the
 * tested path handling cannot hide itself.
 */
#include "services/users/ListeUsers.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "services/application/ObjetsProgramme.h"
#include "platform/win32/FichierSortie.h"
#include "platform/win32/GardeOuverture.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/users/CUser.h"
#include "services/users/DossiersUtilisateur.h"
#include "services/users/GardeUtilisateur.h"

namespace {

// The list is declared after the temporary folder and so is destroyed before it. Users made with
// AjouteUtilisateur belong to the list, and the tests keep plain pointers to them.
class UsersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Loaded once for a suite and not for each test. GestionUsers inherits it and, being a
        // suite of its own, loads it again.
        std::string systeme = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/systeme.txt";
        ASSERT_TRUE(CatalogueSysteme.InitFichierUnique(CheminWindows(systeme.c_str())));
    }
    void SetUp() override { ListeUsersGlobal = &liste; }
    void TearDown() override
    {
        // The list dies with the fixture, so both globals are cleared or they would point into it
        // during the next test.
        ListeUsersGlobal = nullptr;
        UtilisateurCourant = nullptr;
    }
    // A users file with the given object version and user chapters.
    void EcritFichier(const std::string& version, const std::string& utilisateurs)
    {
        // The version given goes on the "Version" line, which decides how stored passwords are
        // read; "Version ft" stays at 0.2 in every file.
        d.Ecrit("users.lst", "[[Liste utilisateurs]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = " + version +
                                 "\n\n[Societe]\nNom societe = Halvorn\n" + utilisateurs);
    }
    std::string Utilisateur(const std::string& nom, const std::string& motDePasse, const std::string& autres = "")
    {
        // The password is written as given, so the caller supplies its stored form. RT is the kind
        // of a slot and RN its folder. GAMME has kind 1 with a name that loading must ignore. The
        // text in autres must end with a line break, as the next chapter follows it directly.
        return "\n[element utilisateur]\nNom = " + nom + "\nMot de passe = " + motDePasse +
               "\nRT MAIN = 0\nRN MAIN = " + d.Win(nom + "/").str() + "\nRT GAMME = 1\nRN GAMME = whatever\n" + autres;
    }
    DossierTemporaire d;
    ListeUsers liste;
};

TEST_F(UsersTest, AllerRetourAvecMotsDePasseHaches)
{
    CUser* pub = liste.AjouteUtilisateur();
    pub->SetNom("public");
    pub->SetParDefaut(true);
    pub->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("public/"));
    // Kind 3 is a folder of its own, anywhere; demo's XML slot below has kind 2 and shares this
    // one.
    pub->SetRepertoire(REPERTOIRE_XML, 3, d.Win("shared/xml/"));
    CUser* demo = liste.AjouteUtilisateur();
    demo->SetNom("demo");
    demo->SetAdministrateur(true);
    demo->SetMotDePasse("s3cret pass");
    // A line break inside a value must survive a file that is written line by line.
    demo->SetWeb("line one\r\nline two");
    demo->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("demo/"));
    // Kind 1 with an empty name takes the slot's default, so the folder expected after reloading
    // is demo\Gammes.
    demo->SetRepertoire(REPERTOIRE_GAMMES, 1, "");
    demo->SetRepertoire(REPERTOIRE_OUTILS, 3, d.Win("tools/"));
    demo->ModifieRepertoire(REPERTOIRE_XML, 2, "");
    liste.m_sVilleSociete = "Lyon";
    ASSERT_EQ(liste.SauveSous(d.Win("users.lst")), 0);

    struct stat st;
    ASSERT_EQ(::stat(d.Hote("users.lst").c_str(), &st), 0);
    // The file holds password hashes, so only its owner may read it.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::string texte = d.Lit("users.lst");
    EXPECT_EQ(texte.find("s3cret"), std::string::npos);
    EXPECT_NE(texte.find("$argon2id$"), std::string::npos);
    // The five entries are users.lst and the folders public, shared, demo and tools; demo's Gammes
    // and the shared xml lie one level deeper and are not counted.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Hote()), {}), 5); // no temporary left

    ListeUsers relue;
    // Set before loading, so that the users being read find the public user of their own list and
    // not the one of the list that was saved.
    ListeUsersGlobal = &relue;
    ASSERT_EQ(relue.Charge(d.Win("users.lst")), 0);
    ASSERT_EQ(relue.GetListe().GetNombre(), 2u);
    CUser* r = relue.ChercheUtilisateur("demo");
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsAdministrateur());
    EXPECT_FALSE(r->IsParDefaut());
    EXPECT_TRUE(r->VerifieMotDePasse("s3cret pass"));
    // One letter in another case must be enough to fail.
    EXPECT_FALSE(r->VerifieMotDePasse("s3cret pasS"));
    EXPECT_FALSE(r->VerifieMotDePasse(""));
    EXPECT_EQ(r->GetWeb(), "line one\r\nline two");
    EXPECT_EQ(r->GetRepertoire(REPERTOIRE_PRINCIPAL), d.Win("demo/"));
    EXPECT_EQ(r->GetRepertoire(REPERTOIRE_GAMMES), d.Win("demo/Gammes/"));
    EXPECT_EQ(r->GetRepertoire(REPERTOIRE_OUTILS), d.Win("tools/"));
    EXPECT_EQ(r->GetTypeRepertoire(REPERTOIRE_XML), 2);
    EXPECT_EQ(r->GetRepertoire(REPERTOIRE_XML), d.Win("shared/xml/"));
    // A slot that was never set has kind -1, which tells it from kind 0 of the main folder.
    EXPECT_EQ(r->GetTypeRepertoire(REPERTOIRE_AUCUN), -1);
    EXPECT_EQ(relue.m_sVilleSociete, "Lyon");
    EXPECT_EQ(relue.GetUtilisateurPublic(), relue.ChercheUtilisateur("public"));
}

TEST_F(UsersTest, SauvegardeRateeLaisseLAncienAnnuaire)
{
    liste.AjouteUtilisateur()->SetNom("someone");
    // A folder under the target's name makes the last step, the rename, fail: a file cannot
    // replace a folder. The temporary file has been written by then and must be removed.
    d.CreeDossier("users.lst");
    d.Ecrit("users.lst/inside.txt", "kept");
    EXPECT_NE(liste.SauveSous(d.Win("users.lst")), 0);
    EXPECT_EQ(d.Lit("users.lst/inside.txt"), "kept");
    // Here the failure comes earlier, as there is no folder to write the temporary file in.
    EXPECT_NE(liste.SauveSous(d.Win("missing/users.lst")), 0);
    // The one entry is the folder named users.lst.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Hote()), {}), 1); // no temporary left
    d.Ecrit("other.lst", "previous directory");
    ::chmod(d.Hote("other.lst").c_str(), 0644);
    ASSERT_EQ(liste.SauveSous(d.Win("other.lst")), 0);
    struct stat st;
    ASSERT_EQ(::stat(d.Hote("other.lst").c_str(), &st), 0);
    // The mode is that of the new file put in place, not the 0644 of the file it replaced.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(d.Lit("other.lst").find("someone"), std::string::npos);
}

TEST_F(UsersTest, MotDePasseClairDeLaVersion01HacheALaSauvegarde)
{
    // In a file of version 0.1 the password stands in clear text.
    EcritFichier("0.1", Utilisateur("old", "plain words"));
    ASSERT_EQ(liste.Charge(d.Win("users.lst")), 0);
    CUser* u = liste.ChercheUtilisateur("old");
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->VerifieMotDePasse("plain words"));
    ASSERT_EQ(liste.SauveSous(d.Win("users.lst")), 0);
    std::string texte = d.Lit("users.lst");
    EXPECT_EQ(texte.find("plain words"), std::string::npos);
    EXPECT_NE(texte.find("$argon2id$"), std::string::npos);
    // The saved file must carry the new version, or the hash would be read back as clear text. The
    // "Version ft" line does not match this text, so the check really sees the object's version.
    EXPECT_NE(texte.find("Version = 0.2"), std::string::npos);
}

// A right password of the older codings (reversible substitution, clear text of the first
// version) is saved as its hash at the first login, the rest of the file as it is on disk.
TEST_F(UsersTest, UneConnexionReecritLAncienCodageEnHacheAussitot)
{
    const CString code = CUser::CodeSubstitution("Key~ 42!");
    for (const std::string version : {"0.2", "0.1"}) {
        // The same password in the form each version stores: substituted for 0.2, clear for 0.1.
        const std::string ancien = version == "0.2" ? code.str() : std::string("Key~ 42!");
        EcritFichier(version, Utilisateur("sub", ancien) + Utilisateur("autre", ""));
        ASSERT_EQ(liste.Charge(d.Win("users.lst")), 0) << version;
        // Another program added a user meanwhile: the rewrite keeps him.
        d.Ecrit("users.lst", d.Lit("users.lst") + Utilisateur("ajoute", ""));
        // The list in memory does not know "ajoute", so he can only survive if the rewrite starts
        // from the file on disk.
        CUser* u = liste.ChercheUtilisateur("sub");
        ASSERT_NE(u, nullptr);
        EXPECT_FALSE(u->VerifieMotDePasse("wrong"));
        // A wrong password must not trigger the rewrite: the old coding is still there.
        EXPECT_NE(d.Lit("users.lst").find("Mot de passe = " + ancien + "\n"), std::string::npos) << version;
        // The check itself rewrites the file; nothing in this test calls SauveSous.
        EXPECT_TRUE(u->VerifieMotDePasse("Key~ 42!"));
        const std::string texte = d.Lit("users.lst");
        EXPECT_EQ(texte.find(ancien + "\n"), std::string::npos) << version << "\n" << texte;
        EXPECT_NE(texte.find("$argon2id$"), std::string::npos) << version;
        EXPECT_NE(texte.find("Nom = ajoute"), std::string::npos) << version;
        EXPECT_FALSE(u->IsAncienCodage());
        // A fresh load shows that the hash on disk, and not only the one in memory, accepts the
        // password.
        ListeUsers relue;
        ASSERT_EQ(relue.Charge(d.Win("users.lst")), 0);
        ASSERT_NE(relue.ChercheUtilisateur("sub"), nullptr);
        EXPECT_FALSE(relue.ChercheUtilisateur("sub")->IsAncienCodage());
        EXPECT_TRUE(relue.ChercheUtilisateur("sub")->VerifieMotDePasse("Key~ 42!"));
        struct stat st;
        ASSERT_EQ(::stat(d.Hote("users.lst").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

// A user's folders are made for their owner only, and so is every file and folder made in
// them; elsewhere the modes stay the usual ones.
TEST_F(UsersTest, LesDossiersDUnUtilisateurEtCeQuilsRecoiventSontASonSeulUsage)
{
    // A fixed mask makes the usual modes predictable whatever the environment: 0666 gives 0644 and
    // 0777 gives 0755. The former mask is put back at the end because it belongs to the whole
    // process.
    const mode_t masque = ::umask(022);
    const auto mode = [&](const std::string& nom) {
        struct stat st;
        // A missing file gives 07777, which equals none of the expected modes, so it fails the
        // check instead of passing unseen.
        return ::stat(d.Hote(nom).c_str(), &st) == 0 ? (st.st_mode & 0777) : 07777u;
    };
    d.CreeDossier("commun");
    ::chmod(d.Hote().c_str(), 0755);
    ::chmod(d.Hote("commun").c_str(), 0755);
    CUser* u = liste.AjouteUtilisateur();
    u->SetNom("u");
    // The parent stays open to others, so the 0700 found below comes from the making of the user's
    // folder. No other call is needed: setting a slot creates its folder.
    u->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("commun/u/"));
    u->SetRepertoire(REPERTOIRE_GAMMES, 1, "Gammes\\");
    EXPECT_EQ(mode("commun/u"), 0700u);
    EXPECT_EQ(mode("commun/u/Gammes"), 0700u);
    // Three ways of creating something are tried in the user's folder: a plain open, the
    // whole-or-nothing writer and a folder tree. Each must apply the private mode on its own.
    FILE* f = WinFopen(u->GetCheminComplet(REPERTOIRE_GAMMES, "a.ovn"), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    FichierSortie sortie;
    ASSERT_TRUE(sortie.Ouvre(u->GetCheminComplet(REPERTOIRE_GAMMES, "b.ovn")) && sortie.Ecrit("plan") &&
                sortie.Termine());
    ASSERT_TRUE(NCFileSystem(true).CreeArborescence(u->GetRepertoire(REPERTOIRE_GAMMES) + "sous\\plus\\"));
    EXPECT_EQ(mode("commun/u/Gammes/a.ovn"), 0600u);
    EXPECT_EQ(mode("commun/u/Gammes/b.ovn"), 0600u);
    EXPECT_EQ(mode("commun/u/Gammes/sous/plus"), 0700u);
    // Outside: a shared folder's new file and folder as before.
    f = WinFopen(d.Win("commun/c.txt"), "w");
    // The same open and the same tree creation as above, now beside the user's folder: the private
    // mode must depend on the place and not on the call.
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ASSERT_TRUE(NCFileSystem(true).CreeArborescence(d.Win("commun/d/")));
    EXPECT_EQ(mode("commun/c.txt"), 0644u);
    EXPECT_EQ(mode("commun/d"), 0755u);
    ::umask(masque);
}

// A file is read for a user inside his folders and the public user's shared ones only, every
// link and ".." resolved first: not in another user's folders, nor in the public user's own
// work, batch, saved-states and main folders, nor anywhere else.
TEST_F(UsersTest, UnFichierNeSeLitQueDansLesDossiersDeLUtilisateurEtLesDossiersPartages)
{
    namespace fs = std::filesystem;
    // The main folder is set first because the kind 1 slots are sub-folders of it. Each user gets
    // one slot that is shared when he is public (machines), the ISO slot, and the three that stay
    // private even for the public user.
    const auto cree = [&](CUser* u, const char* nom, bool public_) {
        u->SetNom(nom);
        u->SetParDefaut(public_);
        u->SetRepertoire(0, 0, d.Win(std::string(nom) + "/"));
        const std::pair<int, const char*> dossiers[] = {
            {7, "Machines\\"}, {11, "ISO\\"}, {12, "Sauvegardes\\"}, {14, "Travail\\"}, {17, "Batch\\"}};
        for (const auto& [n, dossier] : dossiers) u->SetRepertoire(n, 1, dossier);
    };
    // Alice is the user under test, bob another plain user and demo the public one.
    CUser* alice = liste.AjouteUtilisateur();
    CUser* bob = liste.AjouteUtilisateur();
    CUser* demo = liste.AjouteUtilisateur();
    cree(alice, "alice", false);
    cree(bob, "bob", false);
    cree(demo, "demo", true);
    for (const char* f : {"alice/ISO/a.iso", "bob/ISO/b.iso", "demo/Machines/m.mch", "demo/Travail/t.out",
                          "demo/Batch/demo-BATCH.out", "demo/Sauvegardes/s.arbel", "demo/demo.prf", "dehors/shadow"})
        d.Ecrit(f, "secret\n");
    // Three links inside alice's ISO folder: a file link and a folder link that lead out, and one
    // that leads to a shared machine and so must stay readable.
    fs::create_symlink(d.Hote("dehors/shadow"), d.Hote("alice/ISO/lien.iso"));
    fs::create_directory_symlink(d.Hote("dehors"), d.Hote("alice/ISO/dossier"));
    fs::create_symlink(d.Hote("demo/Machines/m.mch"), d.Hote("alice/ISO/partage.mch"));
    const auto W = [&](const char* nom) { return std::string(d.Win(nom).c_str()); };
    // The table serves twice: for the question IsLectureAutorisee and for real opens under the
    // guard, which must agree. A path may be in Windows or host form. What counts is where it
    // ends: "alice/ISO/../../bob/ISO/b.iso" starts in alice's folder but is bob's file.
    const struct {
        std::string chemin;
        bool lu;
    } cas[] = {
        {W("alice/ISO/a.iso"), true},
        {d.Hote("alice/ISO/a.iso"), true},
        {W("alice/Machines/../ISO/a.iso"), true},
        {W("alice/ISO/../../bob/ISO/b.iso"), false},
        {W("bob/ISO/b.iso"), false},
        {W("demo/Machines/m.mch"), true},
        {W("alice/ISO/partage.mch"), true},
        {W("demo/Travail/t.out"), false},
        {W("demo/Batch/demo-BATCH.out"), false},
        {W("demo/Sauvegardes/s.arbel"), false},
        {W("demo/demo.prf"), false},
        {W("dehors/shadow"), false},
        {W("alice/ISO/lien.iso"), false},
        {W("alice/ISO/dossier/shadow"), false},
        {"C:\\etc\\shadow", false},
        {"", false},
    };
    for (const auto& c : cas) EXPECT_EQ(IsLectureAutorisee(*alice, c.chemin.c_str()), c.lu) << c.chemin;
    // The public user reads his own folders, all of them.
    EXPECT_TRUE(IsLectureAutorisee(*demo, d.Win("demo/Travail/t.out")));
    // Being public gives no right over the others: sharing goes one way.
    EXPECT_FALSE(IsLectureAutorisee(*demo, d.Win("alice/ISO/a.iso")));

    // Under alice's guard every open of the seam and every copy follows the same rule, a write
    // inside her own folders only; each path refused is kept once, with where it leads.
    GardeUtilisateur garde(*alice);
    {
        // The guard is in force only while this object lives, so the checks after the block open
        // files freely.
        PorteeGardeOuverture portee(&garde);
        for (const auto& c : cas) {
            // The empty path was only a case for the question above; it is not opened.
            if (c.chemin.empty()) continue;
            FILE* f = WinFopen(c.chemin.c_str(), "r");
            EXPECT_EQ(f != nullptr, c.lu) << c.chemin;
            if (f) std::fclose(f);
            if (!c.lu) {
                // Access denied, and not "no such file", shows that the guard stopped the open.
                EXPECT_EQ(errno, EACCES) << c.chemin;
            }
        }
        // The table has already asked for this path in the same way, which makes this the repeated
        // refusal counted below.
        EXPECT_EQ(WinFopen(W("bob/ISO/b.iso").c_str(), "r"), nullptr);
        // The public user's machines are shared for reading only.
        EXPECT_EQ(WinFopen(W("demo/Machines/neuf.mch").c_str(), "w"), nullptr);
        // Reading this link was refused in the loop; the write is a separate refusal with the same
        // text ending.
        EXPECT_EQ(WinFopen(W("alice/ISO/lien.iso").c_str(), "w"), nullptr);
        // Hides the namespace alias fs until the end of the block.
        NCFileSystem fs(false);
        // A copy is checked at both ends: here the source is forbidden, in the next call the
        // target. The third reads a shared file into her own folder and is allowed.
        EXPECT_FALSE(fs.CopieFichier(W("dehors/shadow").c_str(), W("alice/ISO/copie.iso").c_str(), false));
        EXPECT_FALSE(fs.CopieFichier(W("alice/ISO/a.iso").c_str(), W("dehors/copie.iso").c_str(), false));
        EXPECT_TRUE(fs.CopieFichier(W("demo/Machines/m.mch").c_str(), W("alice/ISO/m.mch").c_str(), false));
        // The whole-or-nothing writer too, through a link out or not.
        FichierSortie sortie;
        EXPECT_FALSE(sortie.Ouvre(W("alice/ISO/dossier/sortie.txt").c_str()));
        EXPECT_FALSE(sortie.OuvreSortie(W("dehors/shadow").c_str()));
        // The writer that was refused twice must still be usable for a permitted file.
        ASSERT_TRUE(sortie.Ouvre(W("alice/ISO/sortie.txt").c_str()));
        EXPECT_TRUE(sortie.EcritLigne("dedans") && sortie.Termine());
    }
    EXPECT_EQ(d.Lit("alice/ISO/sortie.txt"), "dedans\n");
    EXPECT_FALSE(fs::exists(d.Hote("dehors/sortie.txt")));
    EXPECT_FALSE(fs::exists(d.Hote("demo/Machines/neuf.mch")));
    EXPECT_FALSE(fs::exists(d.Hote("alice/ISO/copie.iso")));
    EXPECT_FALSE(fs::exists(d.Hote("dehors/copie.iso")));
    EXPECT_EQ(d.Lit("dehors/shadow"), "secret\n");
    // The refusals must be collected in one go, as PrendRefus empties the guard's list.
    std::vector<std::string> refus;
    for (const GardeUtilisateur::Refus& r : garde.PrendRefus()) refus.push_back(GardeUtilisateur::Texte(r).str());
    EXPECT_TRUE(garde.PrendRefus().empty()) << "taken once";
    // The refusals that end with that text (a path, or a path and where it leads).
    const auto refuse = [&](const std::string& fin) {
        // Compares the end of each text, since what comes before the path differs with the kind of
        // access. The blank put before a path makes the match start where the path starts.
        return std::count_if(refus.begin(), refus.end(), [&](const std::string& r) {
            return r.size() >= fin.size() && r.compare(r.size() - fin.size(), fin.size(), fin) == 0;
        });
    };
    EXPECT_EQ(refuse(" " + d.Hote("bob/ISO/b.iso")), 1) << "asked twice, kept once";
    // Where a path leads elsewhere, the target follows in brackets, so these entries do not count
    // among those that end with the target's bare path.
    EXPECT_EQ(refuse(" " + d.Hote("alice/ISO/lien.iso") + " (" + d.Hote("dehors/shadow") + ")"), 2) << "read and write";
    EXPECT_EQ(refuse(" " + d.Hote("demo/Machines/neuf.mch")), 1);
    EXPECT_EQ(refuse(" " + d.Hote("dehors/copie.iso")), 1);
    EXPECT_EQ(refuse(" " + d.Hote("alice/ISO/dossier/sortie.txt") + " (" + d.Hote("dehors/sortie.txt") + ")"), 1);
    // The table's read and the copy's read of this file are one entry; the writer's attempt is the
    // second.
    EXPECT_EQ(refuse(" " + d.Hote("dehors/shadow")), 2) << "the copy's source and the writer's target";
    EXPECT_EQ(refuse(" " + d.Hote("alice/ISO/m.mch")), 0);
    // Outside any guard, the program's own files open as before.
    FILE* f = WinFopen(W("dehors/shadow").c_str(), "r");
    // The guard object still exists here, but its scope has ended, and that alone decides.
    EXPECT_NE(f, nullptr);
    if (f) std::fclose(f);
}

TEST_F(UsersTest, AncienneSubstitutionRelue)
{
    CString code = CUser::CodeSubstitution("Key~ 42!");
    EXPECT_NE(code, "Key~ 42!");
    EXPECT_EQ(CUser::DecodeSubstitution(code), "Key~ 42!");
    // Every printable ASCII character, 32 to 126, must come back from the coding on its own.
    for (int c = 32; c < 127; ++c) {
        char s[2] = {char(c), 0};
        EXPECT_EQ(CUser::DecodeSubstitution(CUser::CodeSubstitution(s)), s) << c;
    }
    EcritFichier("0.2", Utilisateur("sub", code.str()) + Utilisateur("none", ""));
    ASSERT_EQ(liste.Charge(d.Win("users.lst")), 0);
    EXPECT_TRUE(liste.ChercheUtilisateur("sub")->VerifieMotDePasse("Key~ 42!"));
    EXPECT_TRUE(liste.ChercheUtilisateur("none")->VerifieMotDePasse(""));
    // An empty stored password accepts the empty text and nothing else.
    EXPECT_FALSE(liste.ChercheUtilisateur("none")->VerifieMotDePasse("x"));
}

TEST_F(UsersTest, AncienFichierSansXmlNiTexturePartageAvecLePublic)
{
    // Only the public user has XML and texture lines, as in a file written before those slots
    // existed; "older" has neither and must be given kind 2 for both.
    EcritFichier("0.2", Utilisateur("public", "",
                                    "Public = 1\nRT XML = 3\nRN XML = " + d.Win("pubxml/").str() +
                                        "\nRT TEXTURE = 3\nRN TEXTURE = " + d.Win("pubtex/").str() + "\n") +
                            Utilisateur("older", ""));
    ASSERT_EQ(liste.Charge(d.Win("users.lst")), 0);
    CUser* u = liste.ChercheUtilisateur("older");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->GetTypeRepertoire(REPERTOIRE_XML), 2);
    EXPECT_EQ(u->GetTypeRepertoire(REPERTOIRE_TEXTURES), 2);
    EXPECT_EQ(u->GetRepertoire(REPERTOIRE_XML), d.Win("pubxml/"));
    EXPECT_EQ(u->GetRepertoire(REPERTOIRE_TEXTURES), d.Win("pubtex/"));
    // A default sub-folder slot takes the main folder and its default whatever the file says.
    EXPECT_EQ(u->GetNomRepertoire(REPERTOIRE_GAMMES), d.Win("older/Gammes/"));
}

TEST_F(UsersTest, NomAvecReferenceTrouveSousSonNomDeveloppe)
{
    // The variable must be set before loading and stay set for the search, which uses the name
    // with its reference replaced.
    const ReglageEnvironnement nom("ORVANIX_TEST_USER_NAME", "alice");
    EcritFichier("0.2", Utilisateur("%ORVANIX_TEST_USER_NAME%", ""));
    ASSERT_EQ(liste.Charge(d.Win("users.lst")), 0);
    CUser* u = liste.ChercheUtilisateur("alice");
    ASSERT_NE(u, nullptr);
    // The raw name keeps the reference, so the user still follows the variable.
    EXPECT_EQ(u->GetNomBrut(), "%ORVANIX_TEST_USER_NAME%");
}

TEST_F(UsersTest, UtilisateurPublic)
{
    CUser* a = liste.AjouteUtilisateur();
    CUser* b = liste.AjouteUtilisateur();
    a->SetNom("a");
    b->SetNom("b");
    // Nobody is flagged and nobody is named "public".
    EXPECT_EQ(liste.GetUtilisateurPublic(), nullptr);
    a->SetParDefaut(true);
    b->SetParDefaut(true);
    // With several flags the last in the list wins, not the first.
    EXPECT_EQ(liste.GetUtilisateurPublic(), b);
    a->SetParDefaut(false);
    b->SetParDefaut(false);
    CUser* p = liste.AjouteUtilisateur();
    p->SetNom("public");
    EXPECT_EQ(liste.GetUtilisateurPublic(), p);
    // The search by name is not a pure query: it has flagged the user it found.
    EXPECT_TRUE(p->IsParDefaut());
}

TEST_F(UsersTest, CheminsCompletsEtRelatifs)
{
    // The file must exist, because a slot without a folder gives back only paths that can be read.
    d.Ecrit("u/Outils/t.lib", "t");
    CUser* u = liste.AjouteUtilisateur();
    u->SetNom("u");
    u->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("u/"));
    u->SetRepertoire(REPERTOIRE_OUTILS, 1, "Outils\\");
    CString outils = d.Win("u/Outils/");
    // A full path is returned as it is, a bare name is completed with the slot's folder, and an
    // empty name stays empty instead of becoming the folder itself.
    EXPECT_EQ(u->GetCheminComplet(REPERTOIRE_OUTILS, "C:\\lib\\t.lib"), "C:\\lib\\t.lib");
    EXPECT_EQ(u->GetCheminComplet(REPERTOIRE_OUTILS, "t.lib"), outils + "t.lib");
    EXPECT_EQ(u->GetCheminComplet(REPERTOIRE_AUCUN, "t.lib"), "t.lib");
    EXPECT_EQ(u->GetCheminComplet(REPERTOIRE_OUTILS, ""), "");
    // Slot 16 has no folder to be relative to, so only the file name is kept.
    EXPECT_EQ(u->GetCheminRelatif(REPERTOIRE_AUCUN, "C:\\x\\y\\m.stl"), "m.stl");
    // For a slot with a folder, a path outside it keeps its full form, or the file could not be
    // found again.
    EXPECT_EQ(u->GetCheminRelatif(REPERTOIRE_OUTILS, "C:\\x\\y\\m.stl"), "C:\\x\\y\\m.stl");
    // The whole path is put in capitals, folder included: it must still be recognised as inside,
    // and the rest is returned in the case it was given, "SUB\T.LIB".
    CString interne = outils + "sub\\t.lib";
    interne.MakeUpper();
    EXPECT_EQ(u->GetCheminRelatif(REPERTOIRE_OUTILS, interne), "SUB\\T.LIB");
    EXPECT_TRUE(u->IsCheminDansRepertoire(REPERTOIRE_OUTILS, outils + "t.lib"));
    // Only files directly in the folder count; one level deeper is no longer in it.
    EXPECT_FALSE(u->IsCheminDansRepertoire(REPERTOIRE_OUTILS, outils + "sub\\t.lib"));
    // A slot without a folder: readable paths come back, others give nothing.
    EXPECT_EQ(u->GetCheminRelatif(REPERTOIRE_BRIDES, outils + "t.lib"), outils + "t.lib");
    EXPECT_EQ(u->GetCheminRelatif(REPERTOIRE_BRIDES, outils + "none.lib"), "");
    EXPECT_EQ(u->GetCheminRelatifRepertoire(REPERTOIRE_OUTILS, outils + "sub"), "");
    // The folder itself gives a lone backslash, which tells it from the empty answer above.
    EXPECT_EQ(u->GetCheminRelatifRepertoire(REPERTOIRE_OUTILS, outils), "\\");
    EXPECT_EQ(u->GetCheminPreferences(), d.Win("u/") + "u.prf");
}

TEST_F(UsersTest, NomDangereuxNeDevientPasUnFichier)
{
    CUser* u = liste.AjouteUtilisateur();
    u->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("u/"));
    // The preferences and batch files are named after the user, so a name with a separator, a
    // drive or ".." would lead out of his folder: "..\evil" would give a file beside it. Such
    // names get no path at all.
    for (const char* nom : {"..\\evil", "a/b", "C:x", ".."}) {
        u->SetNom(nom);
        EXPECT_EQ(u->GetCheminPreferences(), "") << nom;
        EXPECT_EQ(u->GetCheminBatch(), "") << nom;
    }
    u->SetNom("ok");
    // The batch slot was never set, so the folder is BATCH in the main folder, and it exists
    // afterwards.
    EXPECT_EQ(u->GetCheminBatch(), d.Win("u/BATCH/") + "ok-BATCH.ovn");
    EXPECT_EQ(u->GetCheminBatchTemporaire(), d.Win("u/BATCH/") + "ok-BATCH.tmp");
    EXPECT_TRUE(d.Existe("u/BATCH"));
}

TEST_F(UsersTest, SupprimeUtilisateur)
{
    for (const char* n : {"a", "b", "c"}) liste.AjouteUtilisateur()->SetNom(n);
    // The current user is last in the list, so removing "a" before him shows whether the global
    // still points at the right user.
    UtilisateurCourant = liste.ChercheUtilisateur("c");
    EXPECT_FALSE(liste.SupprimeUtilisateur("nobody"));
    EXPECT_EQ(liste.GetListe().GetNombre(), 3u);
    // This form of the deletion takes no requester and checks no rights; the one with rights is
    // tested in GestionUsers.
    EXPECT_TRUE(liste.SupprimeUtilisateur("a"));
    EXPECT_EQ(liste.GetListe().GetNombre(), 2u);
    EXPECT_EQ(liste.ChercheUtilisateur("a"), nullptr);
    ASSERT_NE(UtilisateurCourant, nullptr);
    EXPECT_EQ(UtilisateurCourant->GetNom(), "c");
    EXPECT_TRUE(liste.SupprimeUtilisateur("c"));
    // Removing the current user clears the global, which would otherwise point at a deleted
    // object.
    EXPECT_EQ(UtilisateurCourant, nullptr);
}

TEST_F(UsersTest, ProprietaireLePublicDAbord)
{
    CUser* a = liste.AjouteUtilisateur();
    a->SetNom("a");
    // The same main folder as the public user's, and earlier in the list: position alone would
    // name "a".
    a->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("root/"));
    CUser* p = liste.AjouteUtilisateur();
    p->SetNom("pub");
    p->SetParDefaut(true);
    p->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("root/"));
    CUser* b = liste.AjouteUtilisateur();
    b->SetNom("b");
    b->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("b/"));
    b->SetRepertoire(REPERTOIRE_MACHINES, 3, d.Win("root/machines/"));
    EXPECT_EQ(liste.GetProprietaire(d.Win("root/machines/m1/control.kin")), "pub");
    p->SetParDefaut(false);
    // Another user, without folders, takes over the public flag: "pub" becomes an ordinary user
    // and the public user no longer holds the path.
    liste.AjouteUtilisateur()->SetParDefaut(true);
    // Three main or slot folders hold this file; b's machines folder, root\machines, is preferred
    // to the main folder root that a and pub share.
    EXPECT_EQ(liste.GetProprietaire(d.Win("root/machines/m1/control.kin")), "b");
    // Only the two equal main folders hold this one, so the first user in the list is named.
    EXPECT_EQ(liste.GetProprietaire(d.Win("root/x.ovn")), "a");
    EXPECT_EQ(liste.GetProprietaire("Z:\\nowhere\\x.ovn"), "");
}

TEST_F(UsersTest, ChargementNePerdRienDesDossiers)
{
    d.Ecrit("u/data/keep.txt", "k");
    // The folder is stored with slashes and without a final separator. Loading settles it on its
    // usual form, which is spelled differently but is the same place; taken for a move, it would
    // be copied onto itself and then removed.
    std::string fente = "RT MACHINE = 3\nRN MACHINE = " + d.Win("u/data").str() + "\n";
    for (char& c : fente)
        if (c == '\\') c = '/';
    EcritFichier("0.2", Utilisateur("u", "", fente));
    ASSERT_EQ(liste.Charge(d.Win("users.lst")), 0);
    CUser* u = liste.ChercheUtilisateur("u");
    EXPECT_EQ(u->GetNomRepertoire(REPERTOIRE_MACHINES), d.Win("u/data/"));
    // The file must have lived through the settling of the folder.
    EXPECT_EQ(d.Lit("u/data/keep.txt"), "k");
}

TEST_F(UsersTest, ModifieRepertoireDeplaceLeContenu)
{
    d.Ecrit("u/old/a.txt", "a");
    d.Ecrit("pub/shared/s.txt", "s");
    CUser* p = liste.AjouteUtilisateur();
    p->SetParDefaut(true);
    p->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("pub/"));
    p->SetRepertoire(REPERTOIRE_ISO, 3, d.Win("pub/shared/"));
    CUser* u = liste.AjouteUtilisateur();
    u->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("u/"));
    u->SetRepertoire(REPERTOIRE_OUTILS, 3, d.Win("u/old/"));
    // The new place receives the contents first and the old one is removed afterwards, hence the
    // two checks that follow.
    u->ModifieRepertoire(REPERTOIRE_OUTILS, 3, d.Win("u/new/"));
    EXPECT_EQ(d.Lit("u/new/a.txt"), "a");
    EXPECT_FALSE(d.Existe("u/old"));
    EXPECT_EQ(u->GetRepertoire(REPERTOIRE_OUTILS), d.Win("u/new/"));
    // A shared slot's folder belongs to the public user and stays where it is.
    u->ModifieRepertoire(REPERTOIRE_ISO, 2, "");
    EXPECT_EQ(u->GetRepertoire(REPERTOIRE_ISO), d.Win("pub/shared/"));
    // Leaving kind 2 for kind 3 must not move anything: the old place was only borrowed, and a
    // move would take the public user's files away.
    u->ModifieRepertoire(REPERTOIRE_ISO, 3, d.Win("u/iso/"));
    EXPECT_EQ(d.Lit("pub/shared/s.txt"), "s");
}

TEST_F(UsersTest, VerifieRepertoiresCreeLesDossiersManquants)
{
    CUser* u = liste.AjouteUtilisateur();
    u->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("u/"));
    u->SetRepertoire(REPERTOIRE_GAMMES, 1, "Gammes\\");
    // Removed behind the object's back: the slot is still defined while its folder is gone.
    std::filesystem::remove_all(d.Hote("u/Gammes"));
    // The function takes no argument and works on the current user.
    UtilisateurCourant = u;
    VerifieRepertoiresUtilisateur(); // no window: each box answers its default, Yes
    EXPECT_TRUE(d.Existe("u/Gammes"));
}

// The management requests of the users forms, on a directory of an administrator, a
// public user and a plain user, each with his main folder.
class GestionUsers : public UsersTest {
protected:
    // The base part comes first, as it publishes the list that the users are then added to.
    void SetUp() override
    {
        UsersTest::SetUp();
        admin = Ajoute("admin", true);
        publique = Ajoute("public", false);
        publique->SetParDefaut(true);
        // Gives new users a folder to share through kind 2.
        publique->SetRepertoire(REPERTOIRE_MACHINES, 1, "Machines\\");
        bob = Ajoute("bob", false);
        bob->SetRepertoire(REPERTOIRE_GAMMES, 1, "Gammes\\");
        // Two folders outside his main folder. The ISO one is free for him to change, while the
        // batch one is a locked slot.
        bob->SetRepertoire(REPERTOIRE_ISO, 3, d.Win("elsewhere/iso/"));
        bob->SetRepertoire(REPERTOIRE_BATCH, 3, d.Win("elsewhere/batch/"));
    }
    CUser* Ajoute(const char* nom, bool administrateur)
    {
        CUser* u = liste.AjouteUtilisateur();
        u->SetNom(nom);
        u->SetAdministrateur(administrateur);
        // Creates users\<nom> on disk at once, so each user starts with a real main folder.
        u->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win(std::string("users/") + nom + "/"));
        return u;
    }
    // The definition that leaves the user as he is (no new password).
    DefinitionUtilisateur Telle(const CUser& u)
    {
        DefinitionUtilisateur def;
        def.nom = u.GetNomBrut();
        def.administrateur = u.IsAdministrateur();
        // The main folder must come first, and the tests rely on it when they change dossiers[0].
        def.dossiers.push_back({0, 0, u.GetDefinitionRepertoire(REPERTOIRE_PRINCIPAL).nom});
        for (int n = 1; n < CUser::NombreRepertoires; ++n) {
            const CUserRepertoire r = u.GetDefinitionRepertoire(n);
            if (r.type == 1)
                def.dossiers.push_back({n, 1, r.nom.Mid(u.GetNomRepertoire(REPERTOIRE_PRINCIPAL).GetLength())});
            if (r.type == 2 || r.type == 3) def.dossiers.push_back({n, r.type, r.type == 3 ? r.nom : CString()});
        }
        return def;
    }
    // The list owns the three users; a pointer is valid until its user is deleted.
    CUser* admin;
    CUser* publique;
    CUser* bob;
};

TEST_F(GestionUsers, OnlyAnAdministratorOfTheDirectoryCreatesModifiesOrDeletesAnotherUser)
{
    // The rights flag alone is not enough: the requester must also be one of the list's own users.
    CUser etranger; // an administrator who is not in the directory
    etranger.SetAdministrateur(true);
    DefinitionUtilisateur nouveau;
    nouveau.nom = "carol";
    nouveau.dossiers = {{0, 0, d.Win("users/carol/")}};
    // Starts as Fait, so the Refuse found below must have been written by the call.
    ResultatGestion r = ResultatGestion::Fait;
    // The casts give the three values one type, which the loop over a braced list needs. The null
    // pointer stands for a request without a requester.
    for (const CUser* demandeur : {(const CUser*)bob, (const CUser*)&etranger, (const CUser*)nullptr}) {
        EXPECT_EQ(liste.CreeUtilisateur(demandeur, nouveau, &r), nullptr);
        EXPECT_EQ(r, ResultatGestion::Refuse);
        DefinitionUtilisateur def = Telle(*admin);
        // If a refused request still got this far, the administrator's empty password would no
        // longer be accepted below.
        def.motDePasse = "pris";
        EXPECT_EQ(liste.ModifieUtilisateur(demandeur, admin, def), ResultatGestion::Refuse);
        EXPECT_EQ(liste.SupprimeUtilisateur(demandeur, "admin", false), ResultatGestion::Refuse);
    }
    EXPECT_EQ(liste.ChercheUtilisateur("carol"), nullptr);
    // The refusal comes before any folder is made.
    EXPECT_FALSE(d.Existe("users/carol"));
    EXPECT_TRUE(admin->VerifieMotDePasse(""));
    EXPECT_NE(liste.ChercheUtilisateur("admin"), nullptr);
    // Neither the public user nor the requester himself can be deleted.
    EXPECT_EQ(liste.SupprimeUtilisateur(admin, "public", false), ResultatGestion::Refuse);
    // Here the requester has every right, so the refusals come from the target: first the public
    // user, then himself.
    EXPECT_EQ(liste.SupprimeUtilisateur(admin, "admin", false), ResultatGestion::Refuse);
    EXPECT_EQ(liste.SupprimeUtilisateur(admin, "nobody", false), ResultatGestion::Introuvable);
    EXPECT_EQ(liste.GetListe().GetNombre(), 3u);
}

TEST_F(GestionUsers, AUserChangesHisPasswordAndOtherFoldersButNotHisRightsNameOrMainFolder)
{
    // Each change breaks a single rule in a definition that would otherwise be accepted.
    struct Cas {
        const char* quoi;
        std::function<void(DefinitionUtilisateur&)> change;
    };
    const std::vector<Cas> refuses = {
        {"rights", [](DefinitionUtilisateur& def) { def.administrateur = true; }},
        {"name", [](DefinitionUtilisateur& def) { def.nom = "robert"; }},
        {"main folder", [this](DefinitionUtilisateur& def) { def.dossiers[0].texte = d.Win("users/robert/"); }},
        {"kind of a folder",
         [](DefinitionUtilisateur& def) {
             // Bob has no machines slot, so asking for a shared one changes its kind.
             def.dossiers.push_back({7, 2, ""});
         }},
        {"batch folder",
         [this](DefinitionUtilisateur& def) {
             // Slot 17 is one of those IsSlotVerrouille names; the kind stays 3 and only the place
             // differs.
             for (auto& f : def.dossiers)
                 if (f.slot == 17) f.texte = d.Win("b/");
         }},
    };
    for (const Cas& c : refuses) {
        DefinitionUtilisateur def = Telle(*bob);
        // A permitted change goes along with the forbidden one. The old empty password must still
        // be accepted afterwards: a request is carried out whole or not at all.
        def.motDePasse = "neuf";
        c.change(def);
        EXPECT_EQ(liste.ModifieUtilisateur(bob, bob, def), ResultatGestion::Refuse) << c.quoi;
        EXPECT_TRUE(bob->VerifieMotDePasse("")) << c.quoi;
        EXPECT_FALSE(bob->IsAdministrateur());
        EXPECT_EQ(bob->GetNom(), "bob");
    }
    d.Ecrit("elsewhere/iso/p.iso", "G0");
    DefinitionUtilisateur def = Telle(*bob);
    def.motDePasse = "neuf";
    for (auto& f : def.dossiers)
        if (f.slot == 11) f.texte = d.Win("mine/iso/");
    // Slot 11 is not locked and its kind stays 3, so bob may move it himself, and its file
    // follows.
    EXPECT_EQ(liste.ModifieUtilisateur(bob, bob, def), ResultatGestion::Fait);
    EXPECT_TRUE(bob->VerifieMotDePasse("neuf"));
    EXPECT_EQ(d.Lit("mine/iso/p.iso"), "G0");
    EXPECT_FALSE(d.Existe("elsewhere/iso"));
    // An empty password keeps the stored one; a name another user has is refused.
    def = Telle(*bob);
    def.nom = "admin";
    // Refused even to an administrator, as names identify the users.
    EXPECT_EQ(liste.ModifieUtilisateur(admin, bob, def), ResultatGestion::NomPris);
    def.nom = "bobby";
    d.Ecrit("users/bob/bob.prf", "preferences");
    EXPECT_EQ(liste.ModifieUtilisateur(admin, bob, def), ResultatGestion::Fait);
    EXPECT_EQ(bob->GetNom(), "bobby");
    // His preferences, named after him, follow him.
    EXPECT_EQ(d.Lit("users/bob/bobby.prf"), "preferences");
    EXPECT_FALSE(d.Existe("users/bob/bob.prf"));
    // The definition came with an empty password, so the rename has kept the one bob chose.
    EXPECT_TRUE(bob->VerifieMotDePasse("neuf"));
}

TEST_F(GestionUsers, AFolderIsNeverMovedAwayFromAPlaceThatHoldsAnotherUsersFolder)
{
    // Pointed at the administrator's main folder, then moved on: the second move would empty
    // and remove that folder with everything the administrator keeps in it.
    d.Ecrit("users/admin/plan.ovn", "P");
    // Asks, as bob, for a new ISO folder and leaves everything else as it is.
    const auto iso = [this](const char* place) {
        DefinitionUtilisateur def = Telle(*bob);
        for (auto& f : def.dossiers)
            if (f.slot == 11) f.texte = d.Win(place);
        return liste.ModifieUtilisateur(bob, bob, def);
    };
    // Allowed: the place he leaves, elsewhere\iso, belongs to nobody else.
    ASSERT_EQ(iso("users/admin/"), ResultatGestion::Fait);
    const CString pointe = bob->GetDefinitionRepertoire(REPERTOIRE_ISO).nom;
    EXPECT_EQ(iso("mine/x/"), ResultatGestion::DossierProtege);
    EXPECT_EQ(d.Lit("users/admin/plan.ovn"), "P");
    // The slot still points where it did, so the refusal came before the record was changed.
    EXPECT_EQ(bob->GetDefinitionRepertoire(REPERTOIRE_ISO).nom, pointe);
    // Nor by an administrator: a folder another user shares stays where it is.
    DefinitionUtilisateur def = Telle(*bob);
    for (auto& f : def.dossiers)
        if (f.slot == 11) f.texte = d.Win("mine/y/");
    // The result is the same with full rights, as it depends on who uses the old place and not on
    // who asks.
    EXPECT_EQ(liste.ModifieUtilisateur(admin, bob, def), ResultatGestion::DossierProtege);
    EXPECT_EQ(d.Lit("users/admin/plan.ovn"), "P");
}

TEST_F(GestionUsers, ANewUserGetsHisFoldersAndSharesThePublicOnes)
{
    DefinitionUtilisateur def;
    def.nom = "carol";
    def.motDePasse = "c4";
    // One folder of each kind a new user may start with: his main folder, a sub-folder of it, and
    // two slots shared with the public user.
    def.dossiers = {{0, 0, d.Win("users/carol/")}, {6, 1, "Gammes\\"}, {7, 2, ""}, {15, 2, ""}};
    ResultatGestion r;
    CUser* carol = liste.CreeUtilisateur(admin, def, &r);
    ASSERT_NE(carol, nullptr);
    EXPECT_EQ(r, ResultatGestion::Fait);
    EXPECT_TRUE(carol->VerifieMotDePasse("c4"));
    EXPECT_FALSE(carol->VerifieMotDePasse(""));
    EXPECT_TRUE(d.Existe("users/carol/Gammes"));
    // A shared slot resolves to the public user's own folder; no copy is made.
    EXPECT_EQ(carol->GetRepertoire(REPERTOIRE_MACHINES), publique->GetRepertoire(REPERTOIRE_MACHINES));
    EXPECT_EQ(carol->GetTypeRepertoire(REPERTOIRE_MACHINES), 2);
    // The same definition again: the name is now taken.
    EXPECT_EQ(liste.CreeUtilisateur(admin, def, &r), nullptr);
    EXPECT_EQ(r, ResultatGestion::NomPris);
}

TEST_F(GestionUsers, DeletingWithTheFoldersRemovesOnlyAMainFolderThatHoldsNoOtherUsersFolder)
{
    d.Ecrit("users/bob/Gammes/a.ovn", "plan");
    d.Ecrit("elsewhere/iso/p.iso", "G0");
    // A main folder written with a reference, and one whose link leads to the public user's.
    const ReglageEnvironnement racine("ORVANIX_TEST_USERS_ROOT", d.Win("users").c_str());
    // Ajoute has already made users\ref; the slot is then written again as a reference that
    // resolves to the same place. It is refused for the way it is written, though no other user
    // has a folder there.
    CUser* ref = Ajoute("ref", false);
    ref->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, "%ORVANIX_TEST_USERS_ROOT%\\ref\\");
    CUser* lien = Ajoute("lien", false);
    // The link makes lien\public and users\public one folder. The two paths have nothing in common
    // as text, so only resolving the link shows that the public user's folder would be deleted.
    std::filesystem::create_directory_symlink(d.Hote("users"), d.Hote("lien"));
    lien->SetRepertoire(REPERTOIRE_PRINCIPAL, 0, d.Win("lien/public/"));
    EXPECT_FALSE(liste.IsDossierSupprimable(*ref));
    EXPECT_FALSE(liste.IsDossierSupprimable(*lien));
    EXPECT_EQ(liste.SupprimeUtilisateur(admin, "ref", true), ResultatGestion::DossierProtege);
    EXPECT_EQ(liste.SupprimeUtilisateur(admin, "lien", true), ResultatGestion::DossierProtege);
    // A refusal over the folder also keeps the user in the list.
    EXPECT_NE(liste.ChercheUtilisateur("ref"), nullptr);
    EXPECT_TRUE(d.Existe("users/ref"));
    EXPECT_TRUE(d.Existe("users/public"));
    // Without his folders the user goes and they stay; with them his main folder goes, and
    // his folders outside it stay.
    EXPECT_EQ(liste.SupprimeUtilisateur(admin, "ref", false), ResultatGestion::Fait);
    EXPECT_TRUE(d.Existe("users/ref"));
    // Bob's main folder holds only his own folders, so it may go with him.
    ASSERT_TRUE(liste.IsDossierSupprimable(*bob));
    EXPECT_EQ(liste.SupprimeUtilisateur(admin, "bob", true), ResultatGestion::Fait);
    EXPECT_EQ(liste.ChercheUtilisateur("bob"), nullptr);
    EXPECT_FALSE(d.Existe("users/bob"));
    // His ISO folder lies outside his main folder and is kept with its contents.
    EXPECT_EQ(d.Lit("elsewhere/iso/p.iso"), "G0");
}

} // namespace
