// Settings, file, text and number routines.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <utime.h>

#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/TextesNoyau.h"
#include "legacy/kernel/tests/NoyauEssai.h"

namespace {

// Access and modification times are both set to t, in whole seconds, so a stamp computed from them
// can be checked as an exact number.
void FixeMtime(const std::string& chemin, long long t)
{
    struct utimbuf u {
        time_t(t), time_t(t)
    };
    utime(chemin.c_str(), &u);
}

long long Mtime(const std::string& chemin)
{
    struct stat e;
    stat(chemin.c_str(), &e);
    return (long long)e.st_mtime;
}

} // namespace

TEST(ParametresFichiers, DecoupeCheminEtChercheTexte)
{
    // The backslash between folder and name is dropped, but a drive's colon stays with the folder:
    // "C:a.stl" gives "C:" and "a.stl". With no separator the folder comes back empty.
    const struct {
        const char *chemin, *dossier, *nom;
    } cas[] = {{"C:\\pieces\\a.stl", "C:\\pieces", "a.stl"}, {"C:a.stl", "C:", "a.stl"}, {"a.stl", "", "a.stl"}};
    for (const auto& c : cas) {
        std::string d, n;
        DecoupeChemin(c.chemin, &d, &n);
        EXPECT_EQ(d, c.dossier);
        EXPECT_EQ(n, c.nom);
    }
    // The result is the zero-based place of the first match, 1 rather than 3 here, and -1 when
    // there is none.
    EXPECT_EQ(ChercheTexte(".", "a.b.c"), 1);
    EXPECT_EQ(ChercheTexte(".", ""), -1);
    NoyauAncien k;
    std::string bin;
    // The cache name is cut at the first dot, not the last: "piece.v1.stl" becomes "piece.bin".
    CheminBinaireCache(k, "D", "piece.v1.stl", bin);
    EXPECT_EQ(bin, "D\\cache\\piece.bin");
}

TEST(ParametresFichiers, LeFichierIniPuisLesReglagesDuNoyau)
{
    essai::Noyau n(false);
    // The key is indented and its value has blanks around it, to show both are trimmed; the same
    // key under [other] must not replace the one asked for in [dirs].
    n.dossier.Ecrit("racine/OVNLIB.INI", "[dirs]\n tools = outils2 \n[other]\ntools=x\n");
    n.k.parametres["XHMVIDE"] = "depuis-reglages";
    ASSERT_EQ(OuvreNoyau(n.k, n.dossier.Chemin("racine").c_str()), 0);
    EXPECT_STREQ(LitParametreIni(n.k, "dirs", "tools", nullptr), "outils2");
    EXPECT_STREQ(LitParametreIni(n.k, "dirs", "absent", "defaut"), "defaut");
    // XHMVIDE is not in the ini file, so the answer comes from the kernel's settings. The caller's
    // default, which may be null, is returned only when both lack the key.
    EXPECT_STREQ(LitParametreIni(n.k, "dirs", "XHMVIDE", nullptr), "depuis-reglages");
    EXPECT_EQ(LitParametreIni(n.k, "dirs", "rien", nullptr), nullptr);
    std::string msg;
    NomFichiersMsg(n.k, msg);
    EXPECT_EQ(msg.substr(msg.size() - 4), "_msg");
}

TEST(ParametresFichiers, CopiesEtAjouts)
{
    essai::Noyau n;
    n.dossier.Ecrit("a.txt", "premier\n");
    const std::string a = n.dossier.Chemin("a.txt"), b = n.dossier.Chemin("b.txt");
    EXPECT_EQ(CopieFichierTexte(n.k, a.c_str(), a.c_str()), 0);
    EXPECT_EQ(CopieFichierTexte(n.k, a.c_str(), b.c_str()), 1);
    EXPECT_EQ(AjouteFichier(n.k, a.c_str(), b.c_str()), 1);
    // One line comes from the copy and the second from the append, which keeps what the target
    // already held.
    EXPECT_EQ(n.dossier.Lit("b.txt"), "premier\npremier\n");
    std::string majuscules = a;
    for (char& c : majuscules) c = char(std::toupper(static_cast<unsigned char>(c)));
    // When source and target are one file the binary copy answers 1, while the text copy and the
    // append answer 0; callers cannot read the three results alike.
    EXPECT_EQ(CopieFichierBinaire(n.k, a.c_str(), majuscules.c_str()), 1);
    EXPECT_EQ(CopieFichierBinaire(n.k, n.dossier.Chemin("absent").c_str(), b.c_str()), 0);
    // One file by another name (another case, a link, a detour): nothing is copied or
    // appended, and the file stays as it was instead of being emptied or growing for ever.
    std::filesystem::create_symlink(a, n.dossier.Chemin("lien.txt"));
    for (const std::string& autre : {majuscules, n.dossier.Chemin("lien.txt"), n.dossier.Chemin("./a.txt")}) {
        SCOPED_TRACE(autre);
        EXPECT_EQ(CopieFichierTexte(n.k, a.c_str(), autre.c_str()), 0);
        EXPECT_EQ(CopieFichierBinaire(n.k, a.c_str(), autre.c_str()), 1);
        EXPECT_EQ(AjouteFichier(n.k, a.c_str(), autre.c_str()), 0);
        // Checked after each alias, since opening the target for writing before noticing it is the
        // source would leave the file empty.
        EXPECT_EQ(n.dossier.Lit("a.txt"), "premier\n");
    }
    EXPECT_EQ(DossierExiste(n.dossier.chemin.c_str()), 1);
    EXPECT_EQ(DossierExiste(a.c_str()), 0);
}

TEST(ParametresFichiers, EstampilleDeCacheALaToleranceAuMillieme)
{
    essai::Noyau n;
    n.dossier.Ecrit("d/piece.stl", "s");
    n.dossier.Ecrit("modele.bin", "m");
    n.k.modeleConverti = n.dossier.Chemin("modele.bin");
    FixeMtime(n.dossier.Chemin("d/piece.stl"), 1000000000);
    FixeMtime(n.dossier.Chemin("modele.bin"), 1700000123);
    const std::string d = n.dossier.Chemin("d");
    const std::string m = n.dossier.Chemin("modele.bin");
    ASSERT_EQ(MetEnCache(n.k, d.c_str(), "piece.stl", m.c_str(), 0.0125f), 1);
    // The cached file's own modification time is the stamp: the source's time, plus 123 from the
    // low digits of the model's time, plus the tolerance in whole thousandths, 0.0125 giving 12.
    EXPECT_EQ(Mtime(n.dossier.Chemin("d/cache/piece.bin")), 1000000000LL + 123 + 12);
    // Thousandths are truncated, not rounded: 0.0129 still gives 12 and matches the stamp, while
    // 0.0131 gives 13 and makes the cache stale.
    EXPECT_EQ(CacheValide(n.k, d.c_str(), "piece.stl", m.c_str(), 0.0129f), 1);
    EXPECT_EQ(CacheValide(n.k, d.c_str(), "piece.stl", m.c_str(), 0.0131f), 0);
}

TEST(ParametresFichiers, LeNettoyageNEfaceQueDansLeDossierTemporaireDuNoyau)
{
    essai::Noyau n;
    std::string tmp;
    DossierTemporaire(n.k, tmp);
    n.dossier.Ecrit("tmp/ovn_1.1", "x");
    n.dossier.Ecrit("tmp/ovn_2.1", "x");
    n.dossier.Ecrit("tmp/garde_ovn", "x");
    n.dossier.Ecrit("ailleurs/tmp_ovn.txt", "x");
    // Named like a scratch file, but outside the kernel's scratch folder.
    EXPECT_EQ(EffaceTemporaire(n.k, n.dossier.Chemin("ailleurs/tmp_ovn.txt").c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(n.dossier.Chemin("ailleurs/tmp_ovn.txt")));
    EXPECT_EQ(VideDossier(n.k, n.dossier.Chemin("ailleurs").c_str(), "tmp"), 0);
    EXPECT_TRUE(std::filesystem::exists(n.dossier.Chemin("ailleurs/tmp_ovn.txt")));
    // Inside: the prefix only at the start of a name.
    EXPECT_EQ(VideDossier(n.k, tmp.c_str(), "ovn_"), 1);
    EXPECT_FALSE(std::filesystem::exists(n.dossier.Chemin("tmp/ovn_1.1")));
    EXPECT_TRUE(std::filesystem::exists(n.dossier.Chemin("tmp/garde_ovn")));
    // The name is appended directly, so the scratch folder's path must already end with a
    // separator.
    EXPECT_EQ(EffaceTemporaire(n.k, (tmp + "garde_ovn").c_str()), 1);
    EXPECT_FALSE(std::filesystem::exists(n.dossier.Chemin("tmp/garde_ovn")));
    char nom[300];
    NomTemporaire(n.k, nom, sizeof nom, 3);
    // Only the tail is compared because the folder in front changes with the test's directory; the
    // last argument, 3, ends the name.
    EXPECT_EQ(std::string(nom).substr(std::string(nom).size() - 7), "ovn_0.3");
}

TEST(ParametresFichiers, ListeDExecution)
{
    essai::Noyau n;
    // The second argument picks how the line is written: 1 starts the list afresh, 0 appends, and
    // -1 appends with a leading "#". The later call with 1 therefore drops the three earlier
    // lines.
    EcritListe(n.k, 1, "prog", 2);
    EcritListe(n.k, -1, "note", 5);
    EcritListe(n.k, 0, "autre", 1);
    EXPECT_EQ(n.dossier.Lit("tmp/ovn.lst"), "prog 2\n#note 5\nautre 1\n");
    EcritListe(n.k, 1, "seul", 0);
    EXPECT_EQ(n.dossier.Lit("tmp/ovn.lst"), "seul 0\n");
}

TEST(TextesNoyau, ChampsAVirgules)
{
    char champ[64];
    int c = 0;
    // The result tells whether a comma ended the field, not whether a field was read: the last
    // field "b" is filled in and still answers 0. The cursor moves past the comma, from 0 to 1.
    EXPECT_EQ(LitChampVirgule("a,b", &c, champ, sizeof champ), 1);
    EXPECT_STREQ(champ, "a");
    EXPECT_EQ(c, 1);
    c = 0;
    EXPECT_EQ(LitChampVirgule("b", &c, champ, sizeof champ), 0);
    EXPECT_STREQ(champ, "b");
    float f = -1.0f;
    c = 0;
    // An empty field answers 0 and leaves the cursor on the comma, so a loop over the fields has
    // to step over it itself.
    EXPECT_EQ(LitReelVirgule(",2", &c, &f), 0);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(LitReelVirgule("1.5,2", &c, &f), 1);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(c, 4);
    // Reading goes on from cursor 4, just after "1.5,". Unlike the text version, the last number
    // answers 1 though no comma follows it.
    EXPECT_EQ(LitReelVirgule("1.5,2", &c, &f), 1);
    EXPECT_EQ(f, 2.0f);
}

TEST(TextesNoyau, NormalisationsEtComparaisons)
{
    char ligne[] = "Nom Outil = \"Fraise 2\" ";
    char out[64];
    NormaliseLigneCle(ligne, out, sizeof out);
    // Only the part before the equals sign is lowered and stripped of blanks; everything after it
    // is kept as is, including the quotes and the outer blanks. A line without the sign is copied
    // unchanged.
    EXPECT_STREQ(out, "nomoutil= \"Fraise 2\" ");
    char sans[] = "SANS EGAL";
    NormaliseLigneCle(sans, out, sizeof out);
    EXPECT_STREQ(out, "SANS EGAL");
    // The byte 0xE9, outside ASCII, is dropped along with the spaces and the tab.
    SupprimeBlancs(" a b\tc\xe9", out, sizeof out);
    EXPECT_STREQ(out, "abc");
    // A plain byte comparison would put "abc" after "ABD"; ignoring case, c comes before d and
    // gives -1.
    EXPECT_EQ(CompareTexteSansCasse("abc", "ABD"), -1);
    EXPECT_EQ(CompareTexteSansCasse("b", "A"), 1);
    EXPECT_EQ(CompareTexteSansCasse("Zz", "zZ"), 0);
    // Trailing zeros go only after the decimal point, so 100 keeps its own, and a value too small
    // for the digits kept prints as "0" with no point.
    const struct {
        float v;
        const char* texte;
    } cas[] = {{1.5f, "1.5"}, {2.0f, "2"}, {0.0f, "0"}, {100.0f, "100"}, {-0.25f, "-0.25"}, {0.00001f, "0"}};
    for (const auto& c : cas) {
        FormateReelCourt(out, sizeof out, c.v);
        EXPECT_STREQ(out, c.texte) << c.v;
    }
}

TEST(TextesNoyau, ListeDeLignesDUnFichier)
{
    essai::Noyau n;
    n.dossier.Ecrit("l.txt", "un\ndeux\ntrois\nquatre\n");
    ListeLignes l = nullptr;
    // Line numbers start at 1 and both ends are included. Here 0 means success and 1 failure, the
    // reverse of the copy routines, and each text keeps its newline.
    EXPECT_EQ(LitLignesFichier(n.k, 2, 3, n.dossier.Chemin("l.txt").c_str(), &l), 0);
    ASSERT_NE(l, nullptr);
    EXPECT_STREQ(l->texte, "deux\n");
    ASSERT_NE(l->suivant, nullptr);
    EXPECT_STREQ(l->suivant->texte, "trois\n");
    EXPECT_EQ(l->suivant->suivant, nullptr);
    // The list is released through the address of its head, which is set to null so that the
    // variable can be used for another read.
    ListeLignesLibere(&l);
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(LitLignesFichier(n.k, 1, 2, n.dossier.Chemin("absent").c_str(), &l), 1);
    n.dossier.Ecrit("plein.txt", "x");
    EXPECT_EQ(AttendFichier(n.k, n.dossier.Chemin("plein.txt").c_str(), 1), 1);
}

TEST(TextesNoyau, LesProgrammesNePartentQueDUnCheminAbsolu)
{
    essai::Noyau n;
    int code = -1;
    // A bare name is refused even where a search of the path would find it. For a program that
    // does start, the result is 1 and its exit status comes back separately through code.
    EXPECT_EQ(LanceProgramme(n.k, "true", "", &code, 10), 0);
    EXPECT_EQ(LanceProgramme(n.k, "/bin/sh", "-c \"exit 3\"", &code, 10), 1);
    EXPECT_EQ(code, 3);
    n.k.modeInterface = 4;
    n.k.programmeInterface = "absent-interface";
    // The program name is the same for both calls; only the mode changes the answer, 1 in mode 4
    // and 0 in mode 5.
    EXPECT_EQ(LanceInterface(n.k, "a"), 1);
    n.k.modeInterface = 5;
    EXPECT_EQ(LanceInterface(n.k, "a"), 0);
}
