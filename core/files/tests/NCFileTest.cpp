/*
 * Exercises NCFile's save, load, version and key-lookup behaviour by writing and reading small
 * chapter files in temporary folders or as fixtures. A test gives NCFichierEssai a callback, and
 * Charge or SauveSous runs that same callback, which reads or writes depending on the mode in
 * force. Assertions then look at three things: the status returned, the object's state afterwards,
 * and the file's bytes or parsed chapters. The save tests push a 300-key chapter through two kinds
 * of file to interrupt a save midway. The last tests leave files aside and compare
 * NCFileChapitre's key search with a plain walk over the lines.
 */
#include "core/files/NCFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <utility>
#include <vector>

#include "core/files/NCFileListe.h"
#include "core/files/tests/NCFileTestOutils.h"
#include "platform/win32/tests/EcritureInterrompue.h"

using essai::Fixture;
using essai::NCFichierEssai;

namespace {

// Serves both directions: on a save it writes nom, on a load it overwrites nom if the key is found
// and otherwise leaves it as it was. EchangeSection has to come first, because EchangeChaine works
// in the chapter that it selected.
int EchangeNom(NCFile& fichier, CString& nom)
{
    fichier.EchangeSection("General");
    return fichier.EchangeChaine("Nom", nom);
}

// Gives the keys in file order as the chapter stores them, so in lower case, with repeated keys
// kept.
std::vector<std::string> Cles(NCFileChapitre& chapitre)
{
    std::vector<std::string> cles;
    for (auto* n = chapitre.GetLignes().GetPremier(); n; n = n->Suivant()) cles.push_back(n->valeur.Cle().str());
    return cles;
}

// The expected text fixes the layout byte for byte, blank lines included, so any change to the
// spacing written between sections shows up here. The file is then parsed again: the header
// becomes a chapter of its own, "EnTete", and the names and keys of the others come back in lower
// case.
TEST(NCFileSauve, WritesHeaderVersionAndSectionsWithTheirBlankLines)
{
    DossierTemporaire dossier;
    CString nom = "abc";
    NCFile* vu = nullptr;
    NCFichierEssai fichier("V", [&](NCFile& f) {
        vu = &f;
        EXPECT_EQ(f.GetMode(), NCFile::MODE_Ecriture);
        return EchangeNom(f, nom);
    });
    fichier.SetNomEnTete("H");
    fichier.SetModifie(true);
    ASSERT_EQ(fichier.SauveSous(dossier.Chemin("f.chp")), 0);
    EXPECT_EQ(vu, &fichier);
    EXPECT_FALSE(fichier.IsModifie());
    EXPECT_EQ(fichier.GetMode(), NCFile::MODE_Repos);
    EXPECT_EQ(essai::LitFichier(dossier.Chemin("f.chp")),
              "[[H]]\n\n\n\n\n[Version]\n\n\nVersion ft = 0.2\nVersion = V\n\n\n\n\n[General]\n\nNom = abc\n");

    // A limit of 0 reads the whole file.
    EXPECT_EQ(fichier.LitChapitres(dossier.Chemin("f.chp"), 0), 0);
    NCListeS<NCFileChapitre>& chapitres = fichier.GetChapitres();
    ASSERT_EQ(chapitres.GetNombre(), 3u);
    EXPECT_STREQ(chapitres.Element(0)->GetNom(), "EnTete");
    // Falls back to an empty line if the header chapter has none, so that the checks below report
    // a failure instead of dereferencing a null pointer.
    NCFileString entete =
        chapitres.Element(0)->GetLignes().Element(0) ? *chapitres.Element(0)->GetLignes().Element(0) : NCFileString();
    EXPECT_EQ(entete.GetType(), NCFileString::TYPE_EnTete);
    EXPECT_STREQ(entete.GetCle(), "entete");
    EXPECT_STREQ(entete.GetTexte(), "H");
    EXPECT_STREQ(chapitres.Element(1)->GetNom(), "version");
    EXPECT_EQ(Cles(*chapitres.Element(1)), (std::vector<std::string>{"version ft", "version"}));
    EXPECT_STREQ(chapitres.Element(2)->GetNom(), "general");
    EXPECT_STREQ(chapitres.Element(2)->ChercheCle("Nom")->GetTexte(), "abc");
}

TEST(NCFileSauve, SaveAgainUsesTheStoredNameAndFailsOnAnEmptyOrUnwritablePath)
{
    DossierTemporaire dossier;
    NCFichierEssai fichier;
    EXPECT_EQ(fichier.Sauve(), 1) << "no name yet";
    EXPECT_EQ(fichier.SauveSous(""), 1);
    fichier.SetModifie(true);
    // The folder "absent" does not exist, so this save fails at a different point from the empty
    // name above, yet gives the same status 1.
    EXPECT_EQ(fichier.SauveSous(dossier.Chemin("absent/f.chp")), 1);
    EXPECT_TRUE(fichier.IsModifie()) << "a failed save leaves the object modified";
    EXPECT_EQ(fichier.GetMode(), NCFile::MODE_Repos);

    fichier.SetNomFichier(dossier.Chemin("g.chp"));
    EXPECT_EQ(fichier.Sauve(), 0);
    EXPECT_EQ(fichier.Charge(dossier.Chemin("g.chp")), 0);
}

TEST(NCFileSauve, AWriteThatFailsIsReportedAsOne)
{
    // /dev/full opens normally and refuses the data with a "no space" error, so a save that only
    // checked the opening would wrongly report success. Systems without the device skip the test.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    CString nom = "abc";
    NCFichierEssai fichier("1.0", [&](NCFile& f) { return EchangeNom(f, nom); });
    fichier.SetModifie(true);
    EXPECT_EQ(fichier.SauveSous("/dev/full"), 1);
    EXPECT_TRUE(fichier.IsModifie());
    EXPECT_EQ(fichier.GetMode(), NCFile::MODE_Repos);
}

// A chapter of 300 keys (some 16 KB, more than a stream's buffer), with halte called half-way
// when given.
int EchangeLong(NCFile& f, const std::function<void()>& halte)
{
    f.EchangeSection("Outils");
    for (int i = 0; i < 300; ++i) {
        // Runs before key 150 is exchanged, when keys 0 to 149, about 8 KB of text, have already
        // been handed over.
        if (i == 150 && halte) halte();
        CString cle, valeur("fraise a bout hemispherique de diametre 12");
        cle.Format("outil %d", i);
        f.EchangeChaine(cle, valeur);
    }
    return 4;
}

// A list file (the plan's kind) whose elements are EchangeLong's chapter.
class NCListeLongue : public NCFileListe {
public:
    explicit NCListeLongue(std::function<void()> halte) : NCFileListe("Liste Longue", "1.0"), m_halte(std::move(halte))
    {
    }
    int EchangeFichier() override { return 4; }
    // Writes the long chapter on a save only. On a load it returns 0 and exchanges nothing.
    int EchangeChapitre(NCFileChapitre*) override { return IsEcriture() ? EchangeLong(*this, m_halte) : 0; }

private:
    std::function<void()> m_halte;
};

// The two kinds of chapter file, each saving EchangeLong's chapter.
struct SorteFichier {
    const char* nom;
    // Creates the object, stores it in fichier before saving and returns the status of SauveSous.
    // The object outlives the call so that its error text can still be read, and the caller must
    // delete it.
    std::function<int(NCFile*& fichier, const CString& chemin, const std::function<void()>& halte)> sauve;
};

const SorteFichier SortesFichier[] = {
    {"chapter file",
     [](NCFile*& fichier, const CString& chemin, const std::function<void()>& halte) {
         // halte is captured by value because the object keeps this callback after the lambda that
         // built it has returned.
         fichier = new NCFichierEssai("1.0", [halte](NCFile& f) { return EchangeLong(f, halte); });
         return fichier->SauveSous(chemin);
     }},
    {"list file",
     [](NCFile*& fichier, const CString& chemin, const std::function<void()>& halte) {
         fichier = new NCListeLongue(halte);
         return fichier->SauveSous(chemin);
     }},
};

// Saves one kind of file and returns the status. The error text is copied into erreur before the
// object that supplies it is deleted. An empty halte lets the save run to its end.
int SauveSorte(const SorteFichier& sorte, const CString& chemin, CString* erreur = nullptr,
               const std::function<void()>& halte = {})
{
    NCFile* fichier = nullptr;
    const int statut = sorte.sauve(fichier, chemin, halte);
    if (erreur) *erreur = fichier->GetErreurEcriture();
    delete fichier;
    return statut;
}

// The order of directory_iterator is unspecified, so the result can be compared directly with a
// list only when a single name is expected.
std::vector<std::string> NomsDuDossier(const DossierTemporaire& dossier)
{
    std::vector<std::string> noms;
    for (const auto& e : std::filesystem::directory_iterator(dossier.Racine()))
        noms.push_back(e.path().filename().string());
    return noms;
}

// The file of an earlier save (1,029 bytes), which a failed or stopped save must leave whole.
std::string EcritAncien(const DossierTemporaire& dossier)
{
    std::string ancien = "[[Objet Essai]]\n\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n\n[General]\n";
    while (ancien.size() < 1029) ancien += "Nom = ancien\n";
    // Cuts the text so that the final newline brings it to exactly 1029 bytes. The heading part
    // takes 69 bytes and 74 lines of 13 bytes bring it to 1031; cutting to 1028 leaves the last
    // line as "Nom = anci", and the newline closes it.
    ancien.resize(1028);
    ancien += "\n";
    essai::EcritFichier(dossier.Hote("plan.ovn").c_str(), ancien);
    return ancien;
}

// The old file is compared byte for byte after the failure, so the new content must not touch it
// before it has been written in full.
TEST(NCFileSauve, AWriteThatFailsPartWayLeavesTheOldFileWholeAndSaysWhy)
{
    for (const SorteFichier& sorte : SortesFichier) {
        SCOPED_TRACE(sorte.nom);
        DossierTemporaire dossier;
        const std::string ancien = EcritAncien(dossier);
        CString erreur;
        {
            // A file-size limit stands for a full disk: the writes past it fail.
            LimiteTaille limite(4096);
            // The limit of 4096 bytes lies between the 1029 bytes of the old file and the 16 KB of
            // the new one, so the save starts well and fails on the way. The inner block ends the
            // limit's lifetime before the checks below.
            EXPECT_EQ(SauveSorte(sorte, dossier.Chemin("plan.ovn"), &erreur), 1);
        }
        // EFBIG is the error a write past a file-size limit gives. The text must be that of the
        // failed write itself, not of a later call that may have changed errno.
        EXPECT_EQ(erreur, CString(std::strerror(EFBIG)));
        EXPECT_EQ(essai::LitFichier(dossier.Hote("plan.ovn").c_str()), ancien);
        EXPECT_EQ(NomsDuDossier(dossier), std::vector<std::string>{"plan.ovn"}) << "no temporary file is left";
    }
}

// Here the save gets no chance to clean up after itself, so unlike the previous test this one does
// not look at the folder's list of names. It asks instead that whatever remains does not hinder
// the next save.
TEST(NCFileSauve, AProcessKilledPartWayThroughASaveLeavesTheOldFileWhole)
{
    for (const SorteFichier& sorte : SortesFichier) {
        SCOPED_TRACE(sorte.nom);
        DossierTemporaire dossier;
        const std::string ancien = EcritAncien(dossier);
        const CString chemin = dossier.Chemin("plan.ovn");
        ASSERT_TRUE(
            TueAuMilieu([&](const std::function<void()>& halte) { SauveSorte(sorte, chemin, nullptr, halte); }));
        EXPECT_EQ(essai::LitFichier(dossier.Hote("plan.ovn").c_str()), ancien);
        // A later save writes the new file whole.
        EXPECT_EQ(SauveSorte(sorte, chemin), 0);
        // Key 299 is the last one exchanged, so finding it shows that the second save went through
        // to the end of the chapter.
        EXPECT_NE(essai::LitFichier(dossier.Hote("plan.ovn").c_str()).find("outil 299 = "), std::string::npos);
    }
}

TEST(NCFileSauve, ASaveKeepsTheModeOfTheFileItReplaces)
{
    DossierTemporaire dossier;
    EcritAncien(dossier);
    // 0600 differs from the mode a newly created file usually gets, such as 0644, so a replacement
    // that did not carry the mode over would be noticed.
    ASSERT_EQ(::chmod(dossier.Hote("plan.ovn").c_str(), 0600), 0);
    ASSERT_EQ(SauveSorte(SortesFichier[0], dossier.Chemin("plan.ovn")), 0);
    struct stat etat {};
    ASSERT_EQ(::stat(dossier.Hote("plan.ovn").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
}

struct CasStatut {
    const char* fixture;
    int charge;
    int verifie;
};

TEST(NCFileCharge, StatusCodesOfHeaderAndVersionChecks)
{
    const CasStatut cas[] = {
        {"sans_entete.chp", 5, 5},        {"cle_avant_entete.chp", 5, 5},
        {"entete_blanc_avant.chp", 5, 5}, {"entete_blanc_apres.chp", 0, 0},
        {"version_format_01.chp", 2, 2},  {"version_format_absente.chp", 2, 2},
        {"sans_version.chp", 4, 4},       {"vide.chp", 5, 5},
        {"inexistant.chp", 5, 5},         {"version_tardive.chp", 0, 4},
        {"version_ligne_21.chp", 0, 2},   {"crlf_casse.chp", 0, 0},
    };
    for (const CasStatut& c : cas) {
        CString nom = "defaut";
        NCFichierEssai fichier("1.3", [&](NCFile& f) { return EchangeNom(f, nom); });
        EXPECT_EQ(fichier.VerifieType(Fixture(c.fixture)), c.verifie) << c.fixture;
        EXPECT_EQ(fichier.Charge(Fixture(c.fixture)), c.charge) << c.fixture;
        // Both calls above have run by now, so a count of 1 shows that VerifieType does not run
        // the exchange and that Charge runs it once. A refused file never reaches the callback.
        EXPECT_EQ(fichier.nbEchanges, c.charge == 0 ? 1 : 0) << c.fixture;
        EXPECT_EQ(fichier.GetMode(), NCFile::MODE_Repos) << c.fixture;
    }
    NCFichierEssai fichier;
    EXPECT_EQ(fichier.Charge(""), 5);
    EXPECT_EQ(fichier.VerifieType(""), 5);
}

// The chapters kept by the quick check must be dropped by the failed load, or they would pass for
// the content of the missing file.
TEST(NCFileCharge, MissingFileGivesFiveEvenAfterAnEarlierRead)
{
    NCFichierEssai fichier;
    EXPECT_EQ(fichier.VerifieType(Fixture("crlf_casse.chp")), 0);
    EXPECT_GT(fichier.GetChapitres().GetNombre(), 0u) << "a quick check keeps its chapters";
    EXPECT_EQ(fichier.Charge(Fixture("inexistant.chp")), 5);
    EXPECT_EQ(fichier.GetChapitres().GetNombre(), 0u);
}

// These statuses are not those of Charge, which gives 5 for all three of the first fixtures. The
// raw reader separates a missing file (1) from a key placed before any heading (3), and accepts a
// file without a header (0), which only the check above it refuses.
TEST(NCFileLitChapitres, RawReaderStatusesAndLineLimit)
{
    NCFichierEssai fichier;
    EXPECT_EQ(fichier.LitChapitres(Fixture("inexistant.chp"), 0), 1);
    EXPECT_EQ(fichier.LitChapitres(Fixture("cle_avant_entete.chp"), 0), 3);
    EXPECT_EQ(fichier.GetChapitres().GetNombre(), 0u);
    EXPECT_EQ(fichier.LitChapitres(Fixture("sans_entete.chp"), 0), 0);
    ASSERT_EQ(fichier.GetChapitres().GetNombre(), 1u);
    EXPECT_STREQ(fichier.GetChapitres().Element(0)->GetNom(), "general");

    // 20 as the limit stores 21 lines: the header, the heading "[Premier]" and 19 keys.
    EXPECT_EQ(fichier.LitChapitres(Fixture("version_tardive.chp"), 20), 0);
    ASSERT_EQ(fichier.GetChapitres().GetNombre(), 2u);
    EXPECT_EQ(fichier.GetChapitres().Element(1)->GetLignes().GetNombre(), 19u);
}

TEST(NCFileCles, KeysAndChaptersMatchWithoutCaseAndTheFirstOccurrenceWins)
{
    CString nom = "defaut";
    // The results start at -1, which no exchange is expected to return, so a callback that was not
    // run cannot be mistaken for one that got 0.
    int compte = -1;
    int resultatCompte = -1;
    int resultatAbsent = -1;
    CString absent = "garde";
    NCFichierEssai fichier("1.3", [&](NCFile& f) {
        EXPECT_EQ(f.GetMode(), NCFile::MODE_Lecture);
        EXPECT_EQ(f.EchangeSection("GENERAL"), 2);
        f.EchangeChaine("nOm ", nom);
        resultatCompte = f.EchangeEntier("Compte", compte);
        resultatAbsent = f.EchangeChaine("Absent", absent);
        return 4;
    });
    ASSERT_EQ(fichier.Charge(Fixture("crlf_casse.chp")), 0);
    EXPECT_STREQ(nom, "Valeur Avec  Casse");
    EXPECT_EQ(resultatCompte, 0) << "the second [General] chapter is not the one selected";
    EXPECT_EQ(compte, -1);
    EXPECT_EQ(resultatAbsent, 0);
    EXPECT_STREQ(absent, "garde");
    EXPECT_STREQ(fichier.GetVersionFichier(), "1.3");
    EXPECT_FALSE(fichier.IsModifie());
}

// The files are written by hand because a save produces just one spacing, "Nom = abc". Tabs count
// as blanks here, at both ends of the line as well.
TEST(NCFileCles, BlanksAroundTheEqualSignAreIgnored)
{
    DossierTemporaire dossier;
    for (const char* ligne : {"NOM=abc", "nom =abc", "Nom   =   abc", "\tNom\t=\tabc\t"}) {
        essai::EcritFichier(dossier.Chemin("f.chp"),
                            std::string("[[Objet Essai]]\n[Version]\nVersion ft = 0.2\nVersion = 1.3\n[General]\n") +
                                ligne + "\n");
        CString nom;
        NCFichierEssai fichier("1.3", [&](NCFile& f) { return EchangeNom(f, nom); });
        ASSERT_EQ(fichier.Charge(dossier.Chemin("f.chp")), 0) << ligne;
        EXPECT_STREQ(nom, "abc") << ligne;
    }
}

// A searched key loses its trailing blanks but keeps its leading ones, while keys read from a file
// are stripped on both sides. " Nom" therefore finds nothing where "nOm " finds the line. The load
// still returns 0, as an absent key is not an error.
TEST(NCFileCles, LeadingBlanksOfTheSearchedKeyNeverMatch)
{
    CString nom = "defaut";
    NCFichierEssai fichier("1.3", [&](NCFile& f) {
        f.EchangeSection("General");
        return f.EchangeChaine(" Nom", nom);
    });
    ASSERT_EQ(fichier.Charge(Fixture("crlf_casse.chp")), 0);
    EXPECT_STREQ(nom, "defaut");
}

// The failed EchangeSection must cancel the earlier selection of "General". Otherwise the lookup
// of "Nom" would succeed there and replace "defaut" with a value from the wrong chapter.
TEST(NCFileCles, SectionNotFoundLeavesNoCurrentChapter)
{
    CString nom = "defaut";
    int resultatSection = -1;
    NCFichierEssai fichier("1.3", [&](NCFile& f) {
        f.EchangeSection("General");
        resultatSection = f.EchangeSection("Inexistante");
        return f.EchangeChaine("Nom", nom);
    });
    ASSERT_EQ(fichier.Charge(Fixture("crlf_casse.chp")), 0);
    EXPECT_EQ(resultatSection, 0);
    EXPECT_STREQ(nom, "defaut");
}

// Without a load or save in progress the exchangers return 0 and leave their arguments alone.
// SautLignes returns nothing to check, so its call only has to come back without harm.
TEST(NCFileCles, ExchangersDoNothingOutsideALoadOrASave)
{
    NCFichierEssai fichier;
    CString texte = "garde";
    int entier = 3;
    EXPECT_EQ(fichier.EchangeSection("General"), 0);
    EXPECT_EQ(fichier.EchangeChaine("Nom", texte), 0);
    EXPECT_EQ(fichier.EchangeEntier("Compte", entier), 0);
    EXPECT_EQ(fichier.EchangeEnTete(), 0);
    fichier.SautLignes(3);
    EXPECT_STREQ(texte, "garde");
    EXPECT_EQ(entier, 3);
}

// CR LF, a lone LF and a lone CR each become a single <saut>, so the kind of break is lost and
// comes back as CR LF. A "<saut>" already present in the value is not escaped: "ligne 4 <saut>fin"
// is read back as two lines, with the blank before the tag kept.
TEST(NCFileSauts, LineBreaksOfAValueAreWrittenAsSautAndReadBackAsCrLf)
{
    DossierTemporaire dossier;
    CString valeur = "ligne 1\r\nligne 2\nligne 3\rligne 4 <saut>fin";
    NCFichierEssai ecrit("1.3", [&](NCFile& f) { return EchangeNom(f, valeur); });
    ASSERT_EQ(ecrit.SauveSous(dossier.Chemin("f.chp")), 0);
    const std::string texte = essai::LitFichier(dossier.Chemin("f.chp"));
    EXPECT_NE(texte.find("Nom = ligne 1<saut>ligne 2<saut>ligne 3<saut>ligne 4 <saut>fin\n"), std::string::npos)
        << texte;
    EXPECT_EQ(texte.find('\r'), std::string::npos);

    CString lu;
    NCFichierEssai lit("1.3", [&](NCFile& f) { return EchangeNom(f, lu); });
    ASSERT_EQ(lit.Charge(dossier.Chemin("f.chp")), 0);
    EXPECT_STREQ(lu, "ligne 1\r\nligne 2\r\nligne 3\r\nligne 4 \r\nfin");
}

// The key "Suite" follows the 5000-character value to show that reading resumes at the right
// place. If the long line were split, its pieces would add lines to the chapter and the count of 2
// at the end would be wrong.
TEST(NCFileLignesLongues, LongValuesAreReadWhole)
{
    DossierTemporaire dossier;
    std::string long5000;
    for (int i = 0; i < 5000; ++i) long5000 += char('a' + i % 26);
    CString valeur(long5000);
    CString apres = "apres";
    NCFichierEssai ecrit("1.3", [&](NCFile& f) {
        EchangeNom(f, valeur);
        return f.EchangeChaine("Suite", apres);
    });
    ASSERT_EQ(ecrit.SauveSous(dossier.Chemin("f.chp")), 0);

    CString lu;
    CString suite;
    NCFichierEssai lit("1.3", [&](NCFile& f) {
        EchangeNom(f, lu);
        return f.EchangeChaine("Suite", suite);
    });
    ASSERT_EQ(lit.Charge(dossier.Chemin("f.chp")), 0);
    EXPECT_EQ(lu.str(), long5000);
    EXPECT_STREQ(suite, "apres");

    // The long line stays one line of its chapter.
    EXPECT_EQ(lit.LitChapitres(dossier.Chemin("f.chp"), 0), 0);
    NCFileChapitre* general = lit.ChercheChapitre("general");
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->GetLignes().GetNombre(), 2u);
}

// With file version 2.1 against object version 1.3, the load calls the old-version handler in
// place of the normal exchange, so nom keeps its default. The load still succeeds and the object
// is not marked modified.
TEST(NCFileVersions, MajorDifferenceTakesTheOldVersionPath)
{
    CString nom = "defaut";
    NCFichierEssai fichier("1.3", [&](NCFile& f) { return EchangeNom(f, nom); });
    ASSERT_EQ(fichier.Charge(Fixture("version_majeure.chp")), 0);
    EXPECT_EQ(fichier.nbAnciennes, 1);
    EXPECT_STREQ(fichier.versionAncienne, "2.1");
    EXPECT_EQ(fichier.nbEchanges, 0);
    EXPECT_EQ(fichier.nbConversions, 0);
    EXPECT_STREQ(nom, "defaut");
    EXPECT_TRUE(fichier.IsVersionDifferente());
    EXPECT_TRUE(fichier.IsVersionMajeureDifferente());
    EXPECT_FALSE(fichier.IsModifie());
}

// The order counts: the exchange fills the object, the conversion then receives the file's
// version, and the modified flag is still unset when the conversion starts. GetVersionFichier goes
// on giving 1.1, the version read, not the object's.
TEST(NCFileVersions, MinorDifferenceExchangesThenConvertsAndMarksModified)
{
    CString nom = "defaut";
    NCFichierEssai fichier("1.3", [&](NCFile& f) { return EchangeNom(f, nom); });
    ASSERT_EQ(fichier.Charge(Fixture("version_mineure.chp")), 0);
    EXPECT_EQ(fichier.nbEchanges, 1);
    EXPECT_STREQ(nom, "mineur");
    EXPECT_EQ(fichier.nbAnciennes, 0);
    EXPECT_EQ(fichier.nbConversions, 1);
    EXPECT_STREQ(fichier.versionConvertie, "1.1");
    EXPECT_FALSE(fichier.modifieAvantConversion);
    EXPECT_TRUE(fichier.IsModifie());
    EXPECT_STREQ(fichier.GetVersionFichier(), "1.1");
}

// With conversion off, even a major difference goes through the normal exchange, so the callback
// must cope with the older content by itself.
TEST(NCFileVersions, ConversionDisabledRunsTheNormalExchangeOnly)
{
    for (const char* fixture : {"version_majeure.chp", "version_mineure.chp"}) {
        CString nom = "defaut";
        NCFichierEssai fichier("1.3", [&](NCFile& f) { return EchangeNom(f, nom); });
        fichier.SetConversion(false);
        ASSERT_EQ(fichier.Charge(Fixture(fixture)), 0) << fixture;
        EXPECT_EQ(fichier.nbEchanges, 1) << fixture;
        EXPECT_EQ(fichier.nbAnciennes + fichier.nbConversions, 0) << fixture;
        EXPECT_FALSE(fichier.IsModifie()) << fixture;
    }
}

// The conversion handler can thus be called with the object's own version, "1.3", and must not
// take that to mean the file was up to date.
TEST(NCFileVersions, MissingVersionKeyCountsAsAMinorDifferenceWithTheObjectVersion)
{
    NCFichierEssai fichier("1.3");
    ASSERT_EQ(fichier.Charge(Fixture("version_absente.chp")), 0);
    EXPECT_STREQ(fichier.GetVersionFichier(), "1.3");
    EXPECT_EQ(fichier.nbEchanges, 1);
    EXPECT_EQ(fichier.nbConversions, 1);
    EXPECT_STREQ(fichier.versionConvertie, "1.3");
    EXPECT_TRUE(fichier.IsModifie());
}

// A version without a point has an empty major part. So "1" and "2" agree, while "1" and "1.0"
// differ, as "" against "1". The pair "10.2" and "1.2" shows that the whole text before the point
// is compared, not just its first character.
TEST(NCFileVersions, MajorPartIsTheTextBeforeTheFirstPoint)
{
    struct Cas {
        const char* objet;
        const char* fichier;
        bool majeure;
    };
    const Cas cas[] = {
        {"1.3", "1.1", false}, {"1.3", "2.1", true}, {"1", "2", false}, {"1", "1.0", true}, {"10.2", "1.2", true}};
    DossierTemporaire dossier;
    for (const Cas& c : cas) {
        NCFichierEssai ecrit(c.fichier);
        ASSERT_EQ(ecrit.SauveSous(dossier.Chemin("f.chp")), 0);
        NCFichierEssai lit(c.objet);
        // Keeps the old-version path out of the load. The difference is still worked out and can
        // be queried.
        lit.SetConversion(false);
        ASSERT_EQ(lit.Charge(dossier.Chemin("f.chp")), 0);
        EXPECT_EQ(lit.IsVersionMajeureDifferente(), c.majeure) << c.objet << " / " << c.fichier;
    }
}

// A file whose version cannot be read, or an empty path, gives false rather than an error status.
// The same fixture is refused for object 1.3 and accepted for object 1.1.
TEST(NCFileVersions, IsVersionCouranteNeedsTheExactObjectVersion)
{
    NCFichierEssai courant("1.3");
    EXPECT_TRUE(courant.IsVersionCourante(Fixture("crlf_casse.chp")));
    EXPECT_FALSE(courant.IsVersionCourante(Fixture("version_mineure.chp")));
    EXPECT_FALSE(courant.IsVersionCourante(Fixture("sans_version.chp")));
    EXPECT_FALSE(courant.IsVersionCourante(""));
    NCFichierEssai autre("1.1");
    EXPECT_TRUE(autre.IsVersionCourante(Fixture("version_mineure.chp")));
}

// IndiceElement puts its first argument directly ahead of each name, so the blank in "Fraise " is
// needed to form "fraise outil". It returns the first match, 1 here although "outil" is also at 2,
// and the count passed in, 3, when nothing matches.
TEST(NCFileChapitre, ElementNamesAreComparedInLowerCase)
{
    NCFileChapitre chapitre;
    chapitre.SetNom("Element Outil");
    EXPECT_EQ(chapitre.GetEnTete().GetType(), NCFileString::TYPE_Chapitre);
    EXPECT_TRUE(chapitre.IsElement("OUTIL"));
    EXPECT_FALSE(chapitre.IsElement("Outil 2"));
    const char* const noms[] = {"porte", "outil", "outil"};
    EXPECT_EQ(chapitre.IndiceElement("", noms, 3), 1);
    EXPECT_EQ(chapitre.IndiceElement("x", noms, 3), 3);
    chapitre.SetNom("element fraise outil");
    EXPECT_EQ(chapitre.IndiceElement("Fraise ", noms, 3), 1);
}

TEST(NCFileChapitre, CopyTakesHeadingVisitedFlagAndLines)
{
    NCFileChapitre chapitre;
    chapitre.SetNom("General");
    chapitre.SetVisite(true);
    NCFileString ligne;
    ligne.SetBrut("Nom = x");
    ligne.Analyse();
    chapitre.AjouteLigne(ligne);
    NCListeS<NCFileChapitre> liste;
    *liste.AjouteElement() = chapitre;
    NCListeS<NCFileChapitre> copie(liste);
    // Emptying the source after the copies were made shows that they hold lines of their own.
    chapitre.GetLignes().Vide();
    NCFileChapitre* c = copie.Element(0);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->GetNom(), "General");
    EXPECT_TRUE(c->IsVisite());
    ASSERT_NE(c->ChercheCle("NOM"), nullptr);
    EXPECT_STREQ(c->ChercheCle("NOM")->GetTexte(), "x");
}

// What a search must give, found by walking the lines: the first whose key equals the key
// lowered, trailing blanks removed.
const NCFileString* PremiereLigne(const NCFileChapitre& chapitre, const char* cle)
{
    // Built from a char pointer, the searched key ends at its first NUL byte, whereas a stored key
    // keeps its full length. "a" therefore differs from a stored key made of a, NUL and b.
    CString cherche(cle);
    cherche.MakeLower();
    cherche.TrimRight(' ');
    for (auto* n = chapitre.GetLignes().GetPremier(); n; n = n->Suivant())
        if (n->valeur.Cle() == cherche) return &n->valeur;
    return nullptr;
}

// Analyse must follow SetBrut, as it is what draws the key and the text from the raw line. Taking
// a std::string lets a line with a NUL byte through whole.
NCFileString LigneAnalysee(const std::string& brut)
{
    NCFileString l;
    l.SetBrut(CString(brut));
    l.Analyse();
    return l;
}

// Short and long chapters (the long ones are searched through an index) give the same line
// for every key: repeated keys (the first), any case, trailing blanks, leading blanks and
// NUL bytes that never match, lines appended after a search, a copy's own lines, and lines
// changed through GetLignes.
TEST(NCFileChapitre, EveryLengthFindsTheLineTheWalkFinds)
{
    const std::vector<std::string> cles = {"orgs3", "ORGS3  ", "Orgs3", " orgs3", "orgs", "a",
                                           "a b",   "dernier", "nreg",  "NReg",   "vide", "absent"};
    // Compares addresses, not texts: the search must return the very line the walk stops at,
    // within this chapter. A copy that still pointed into its source's lines would fail even with
    // equal contents.
    const auto Verifie = [&](const NCFileChapitre& chapitre, const std::string& etape) {
        for (const std::string& cle : cles)
            EXPECT_EQ(chapitre.ChercheCle(cle.c_str()), PremiereLigne(chapitre, cle.c_str()))
                << etape << ", " << chapitre.GetLignes().GetNombre() << " lines, key \"" << cle << "\"";
    };
    // Six other lines go around the numbered ones, so the first search meets chapters of 16, 69,
    // 70 and 506 lines.
    for (const int nombre : {10, 63, 64, 500}) {
        NCFileChapitre chapitre;
        chapitre.SetNom("Origines");
        chapitre.AjouteLigne(LigneAnalysee("nreg = 200000"));
        for (int i = 0; i < nombre; ++i)
            chapitre.AjouteLigne(LigneAnalysee("orgs" + std::to_string(i) + " = " + std::to_string(i)));
        chapitre.AjouteLigne(LigneAnalysee("Orgs3 = second"));
        chapitre.AjouteLigne(LigneAnalysee("NREG = 20"));
        // The length is given because a string built from the pointer alone would stop at the NUL
        // and hold just "a".
        chapitre.AjouteLigne(LigneAnalysee(std::string("a\0b = nul", 10)));
        chapitre.AjouteLigne(LigneAnalysee("A  B = deux"));
        chapitre.AjouteLigne(LigneAnalysee("vide ="));
        Verifie(chapitre, "read");
        ASSERT_NE(chapitre.ChercheCle("ORGS3  "), nullptr);
        EXPECT_STREQ(chapitre.ChercheCle("ORGS3  ")->GetTexte(), "3") << "the first line of a repeated key";
        EXPECT_EQ(chapitre.ChercheCle("a"), nullptr) << "a key with a NUL byte is not its start";

        chapitre.AjouteLigne(LigneAnalysee("Dernier = fin"));
        Verifie(chapitre, "appended");
        ASSERT_NE(chapitre.ChercheCle("dernier"), nullptr);

        // The source has already been searched when it is copied, so anything its searches
        // prepared must not tie the copy to the source's lines.
        NCFileChapitre copie = chapitre;
        Verifie(copie, "copied");
        NCFileChapitre affectee;
        affectee = chapitre;
        chapitre.GetLignes().Vide();
        Verifie(affectee, "assigned");
        ASSERT_NE(affectee.ChercheCle("orgs7"), nullptr) << "the copy keeps its lines";

        // Lines changed through the list: the first orgs3 erased, a key renamed, the lines
        // appended again after that.
        NCListeS<NCFileString>& lignes = copie.GetLignes();
        lignes.Supprime(4);
        lignes.Element(0)->SetBrut("absent = 1");
        lignes.Element(0)->Analyse();
        Verifie(copie, "changed");
        copie.AjouteLigne(LigneAnalysee("orgs3 = troisieme"));
        // lignes was obtained before the searches and the append, and is used again here. A search
        // therefore cannot rely on a new call to GetLignes to learn that the lines have changed.
        lignes.Supprime(0);
        Verifie(copie, "changed after an append");
        EXPECT_STREQ(copie.ChercheCle("orgs3")->GetTexte(), "second");
        EXPECT_STREQ(copie.ChercheCle("nreg")->GetTexte(), "20");
    }
}

// Searches change nothing: threads searching one long chapter at once all find their lines.
TEST(NCFileChapitre, ThreadsSearchOneChapterAtOnce)
{
    NCFileChapitre chapitre;
    for (int i = 0; i < 5000; ++i) chapitre.AjouteLigne(LigneAnalysee("reg" + std::to_string(i) + " = x"));
    // Each thread increments its own element and the vector is read after the joins, so the counts
    // need no lock. No search takes place before the threads start, so the chapter's very first
    // searches may overlap.
    std::vector<int> trouves(4, 0);
    std::vector<std::thread> fils;
    for (int f = 0; f < 4; ++f)
        fils.emplace_back([&, f] {
            for (int i = 0; i < 5000; ++i) {
                // 7 and 5000 have no common factor, so each thread asks for every key exactly
                // once, starting from its own offset: 0, 7, 14 for the first, 1, 8, 15 for the
                // second. That is why each count must reach 5000.
                const std::string cle = "REG" + std::to_string((i * 7 + f) % 5000);
                const NCFileString* l = chapitre.ChercheCle(cle.c_str());
                if (l && l->Cle() == CString(cle.c_str()).MakeLower()) ++trouves[f];
            }
        });
    for (std::thread& f : fils) f.join();
    EXPECT_EQ(trouves, std::vector<int>(4, 5000));
}

} // namespace
