// Plan export and import between two users' folders, on the sample installation's files:
// what the export gathers and how it names it, what the import installs and keeps aside, and
// archives or plans that try to write outside the target user's folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/exchange/ExportGamme.h"
#include "plan/exchange/ImportGamme.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/zip/CUnzipper.h"
#include "platform/zip/tests/EcritZip.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosSimulateur.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"

namespace fs = std::filesystem;

namespace {

const char* const kPlan = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n"
                          "\n[element gamme machine]\n\nnom = fraiseuse3.mch\nm_use = 1\n"
                          "\n[element gamme librairie outils]\n\nnom = fraisage.lib\nm_use = 1\n"
                          "\n[element gamme brut]\n\nnom = bloc_voute.rgh\nm_use = 1\n"
                          "\n[element gamme bride]\n\nnom = etau_100.clp\nm_use = 1\n"
                          "\n[element gamme programme iso]\n\nnom = poche.iso\nm_use = 1\n"
                          "\n[element gamme programme iso]\n\nnom = poche.iso\nm_use = 1\n";

struct Boite {
    std::string texte;
    UINT type;
};

class EchangeGamme : public testing::Test {
protected:
    void SetUp() override
    {
        m_avantBoite = CrochetBoiteMessage;
        m_avantUtilisateur = UtilisateurCourant;
        Boites().clear();
        Reponse() = IDYES;
        CrochetBoiteMessage = [](const char* texte, const char*, UINT type) {
            Boites().push_back({texte, type});
            return (type & 0xF) == MB_YESNO ? Reponse() : IDOK;
        };
        for (CUser* u : {&a, &b}) {
            const std::string nom = u == &a ? "a" : "b";
            u->SetNom(nom.c_str());
            for (int n = 1; n < CUser::NombreRepertoires; ++n) {
                const std::string dossier = nom + "/" + std::to_string(n) + "/";
                d.CreeDossier(dossier);
                u->SetRepertoire(n, 3, d.Win(dossier));
            }
        }
        const fs::path demo = fs::path(ORVANIX_SOURCE_DIR) / "data/users/demo";
        const std::pair<const char*, int> fichiers[] = {
            {"Machines/fraiseuse3.mch", 7},
            {"Machines/fraiseuse3/control.kin", 7},
            {"Controleurs/fraisage_iso/control.lvo", 2},
            {"Controleurs/iso_fraisage.lvo", 2},
            {"Controleurs/iso_commun.lvo", 2},
            {"Outils/fraisage.lib", 9},
            {"Bruts/bloc_voute.rgh", 5},
            {"Modeles/bloc_voute.c5", 8},
            {"Brides/etau_100.clp", 4},
            {"ISO/poche.iso", 11},
        };
        for (const auto& [source, slot] : fichiers) {
            const std::string s = source;
            const std::string reste = s.substr(s.find('/') + 1);
            const fs::path cible = d.Hote("a/" + std::to_string(slot) + "/" + reste);
            fs::create_directories(cible.parent_path());
            fs::copy_file(demo / s, cible);
        }
        d.Ecrit("a/6/P1.ovn", kPlan);
        UtilisateurCourant = &a;
    }
    void TearDown() override
    {
        CrochetBoiteMessage = m_avantBoite;
        UtilisateurCourant = m_avantUtilisateur;
    }
    static std::vector<Boite>& Boites()
    {
        static std::vector<Boite> boites;
        return boites;
    }
    static int& Reponse()
    {
        static int reponse = IDYES;
        return reponse;
    }
    // Every path under the folder with its content ("/" for a folder).
    std::map<std::string, std::string> Arbre(const std::string& dossier) const
    {
        std::map<std::string, std::string> arbre;
        const fs::path racine = d.Hote(dossier);
        if (!fs::exists(racine)) return arbre;
        for (const auto& e : fs::recursive_directory_iterator(racine))
            arbre[fs::relative(e.path(), racine).string()] = e.is_symlink() ? "->"
                                                             : e.is_regular_file()
                                                                 ? d.Lit(fs::relative(e.path(), d.Hote()).string())
                                                                 : "/";
        return arbre;
    }
    std::vector<std::string> Noms(const NCGamme& plan) const
    {
        std::vector<std::string> noms;
        for (NCIterateurGamme it(plan, false); !it.EstFini(); it.Suivant())
            noms.push_back(std::to_string(it.GetType()) + ":" + it.GetElement()->GetNomPropre().str());
        return noms;
    }
    int32_t Exporte(bool archive)
    {
        return ExporteGammeVers(a, d.Win("a/6/P1.ovn"), ChoixExport{d.Win("sortie/"), archive}, client);
    }

    DossierTemporaire d;
    CUser a, b;
    // A caller without windows.
    ClientEchange client;
    NCCrochetBoiteMessage m_avantBoite = nullptr;
    CUser* m_avantUtilisateur = nullptr;
};

TEST_F(EchangeGamme, AnExportFolderHoldsThePlanAndEveryFileItNamesRelativeToIt)
{
    // A program named by an absolute path outside the user's folders, in the installation's
    // shared ones, travels by its leaf.
    ListeUsers annuaire;
    CUser* partage = annuaire.AjouteUtilisateur();
    partage->SetNom("public");
    partage->SetParDefaut(true);
    partage->SetRepertoire(REPERTOIRE_ISO, 3, d.Win("public/11/"));
    ListeUsers* const avant = ListeUsersGlobal;
    ListeUsersGlobal = &annuaire;
    d.Ecrit("public/11/ext.iso", "G0 X0\n");
    d.Ecrit("a/6/P1.ovn", std::string(kPlan) + "\n[element gamme programme iso]\n\nnom = " +
                              d.Win("public/11/ext.iso").str() + "\nm_use = 1\n");
    const int32_t fait = Exporte(false);
    ListeUsersGlobal = avant;
    ASSERT_EQ(fait, 1);
    const auto arbre = Arbre("sortie/P1");
    for (const char* f :
         {"P1.ovn", "fraiseuse3.mch", "fraiseuse3/control.kin", "fraisage_iso/control.lvo", "iso_fraisage.lvo",
          "iso_commun.lvo", "fraisage.lib", "bloc_voute.rgh", "bloc_voute.c5", "etau_100.clp", "poche.iso", "ext.iso"})
        EXPECT_TRUE(arbre.count(f)) << f;
    EXPECT_EQ(arbre.at("poche.iso"), d.Lit("a/11/poche.iso"));

    NCGammeSelection copie;
    ASSERT_EQ(copie.Charge(d.Win("sortie/P1/P1.ovn")), 0);
    EXPECT_EQ(Noms(copie),
              (std::vector<std::string>{"7:fraiseuse3.mch", "6:fraisage.lib", "5:bloc_voute.rgh", "4:etau_100.clp",
                                        "1:poche.iso", "1:poche.iso", "1:ext.iso", "30:"}))
        << "a simulation element is added, its name not stored";
    // The saved plan is not changed.
    EXPECT_EQ(d.Lit("a/6/P1.ovn").find("Simulation"), std::string::npos);
    ASSERT_FALSE(Boites().empty());
    EXPECT_EQ(Boites().back().type & MB_ICONINFORMATION, MB_ICONINFORMATION) << Boites().back().texte;
}

// The export reads only the user's files: a program named outside his folders, one reached
// through a link from inside, or a file the machine's folder links to outside fails the export
// with a message naming the path, and nothing of the file lands in the export.
TEST_F(EchangeGamme, AnExportGathersNoFileOutsideTheUsersFolders)
{
    const std::string marque = "MARQUE-EXPORT-4b2e";
    d.Ecrit("dehors/secret.iso", marque + "\nG0 X0\n");
    fs::create_symlink(d.Hote("dehors/secret.iso"), d.Hote("a/11/lien.iso"));
    const struct {
        const char* nom;
        std::string programme; // a program element added to the plan; empty: none
        std::string lien;      // a link made in the machine's folder to the file outside
    } cas[] = {
        {"absolute", d.Win("dehors/secret.iso").str(), ""},
        {"link", "lien.iso", ""},
        {"machine", "", "a/7/fraiseuse3/fuite.kin"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        fs::remove_all(d.Hote("sortie"));
        Boites().clear();
        std::string plan = kPlan;
        if (!c.programme.empty()) plan += "\n[element gamme programme iso]\n\nnom = " + c.programme + "\nm_use = 1\n";
        d.Ecrit("a/6/P1.ovn", plan);
        if (!c.lien.empty()) fs::create_symlink(d.Hote("dehors/secret.iso"), d.Hote(c.lien));
        EXPECT_EQ(Exporte(false), 0);
        if (!c.lien.empty()) fs::remove(d.Hote(c.lien));
        std::string textes;
        for (const Boite& b : Boites()) textes += b.texte + "\n";
        EXPECT_NE(textes.find(GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::NON_LU_HORS_REPERTOIRES, 0).str()),
                  std::string::npos)
            << textes;
        EXPECT_NE(textes.find(d.Hote("dehors/secret.iso")), std::string::npos) << textes;
        for (const auto& [chemin, texte] : Arbre("sortie")) EXPECT_EQ(texte.find(marque), std::string::npos) << chemin;
    }
}

TEST_F(EchangeGamme, TheExportAsksItsCallerAndSaysAFailureByItsResult)
{
    // The caller chooses the folder and finds the called programs, in a scratch folder of the
    // export's own that it may write in; it is neither the user's work folder nor left after.
    struct Appelant : ClientEchange {
        CString dossier;
        bool choisit = true;
        std::string brouillon;
        bool brouillonEcrit = false;
        CString appele;
        bool ChoisitDossierExport(const CString&, const CString&, ChoixExport& choix) override
        {
            choix = ChoixExport{dossier, false};
            return choisit;
        }
        std::vector<CString> ProgrammesAppeles(CUser&, const CString&, const CString& travail) override
        {
            brouillon = CheminHote(travail).str();
            std::ofstream(brouillon + "/main_0_0.apt") << "work file";
            brouillonEcrit = fs::exists(brouillon + "/main_0_0.apt");
            return {appele};
        }
    } appelant;
    appelant.dossier = d.Win("sortie/");
    d.Ecrit("a/11/O1000.nc", "O1000\nM99\n");
    appelant.appele = d.Win("a/11/O1000.nc");
    const auto travail = Arbre("a/14");

    NCGammeSelection plan;
    ASSERT_EQ(plan.Charge(d.Win("a/6/P1.ovn")), 0);
    plan.SetNomFichier(d.Win("a/6/P1.ovn"));
    ASSERT_EQ(ExporteGamme(a, &plan, appelant), 1);
    EXPECT_EQ(d.Lit("sortie/P1/" + std::string(kDossierProgrammesAppeles) + "/O1000.nc"), "O1000\nM99\n");
    EXPECT_TRUE(appelant.brouillonEcrit);
    EXPECT_EQ(appelant.brouillon.rfind(d.Hote("a"), 0), std::string::npos);
    EXPECT_FALSE(fs::exists(appelant.brouillon)) << "the scratch folder is removed";
    EXPECT_EQ(Arbre("a/14"), travail);

    // No plan, no plan file, no folder chosen: nothing exported, and said so where it is a fault.
    EXPECT_EQ(ExporteGamme(a, nullptr, appelant), 0);
    appelant.choisit = false;
    EXPECT_EQ(ExporteGamme(a, &plan, appelant), 0);
    appelant.choisit = true;
    plan.SetNomFichier(d.Win("a/6/absent.ovn"));
    Boites().clear();
    EXPECT_EQ(ExporteGamme(a, &plan, appelant), 0);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_NE(Boites()[0].texte.find("absent.ovn"), std::string::npos) << Boites()[0].texte;
}

TEST_F(EchangeGamme, AnArchiveReplacesTheFolderAndAnsweringNoLeavesAnOldOneAlone)
{
    // An older export's folder and archive: once the user agrees, neither's files travel.
    d.Ecrit("sortie/P1/vieux.iso", "G0 X0\n");
    d.Ecrit("sortie/P1.zip", "old archive");
    ASSERT_EQ(Exporte(true), 1);
    ASSERT_FALSE(Boites().empty());
    EXPECT_EQ(Boites()[0].type & 0xF, MB_YESNO);
    EXPECT_FALSE(d.Existe("sortie/P1"));
    std::vector<std::string> noms;
    {
        CUnzipper zip(d.Win("sortie/P1.zip"));
        InfoFichierZip info;
        for (bool ok = zip.PremierFichier(); ok; ok = zip.FichierSuivant())
            if (zip.GetInfoFichier(info)) noms.push_back(info.szNomFichier.str());
    }
    ASSERT_FALSE(noms.empty());
    EXPECT_EQ(noms.front(), "P1\\");
    for (const std::string& n : noms) EXPECT_EQ(n.rfind("P1\\", 0), 0u) << n;
    EXPECT_NE(std::find(noms.begin(), noms.end(), "P1\\fraiseuse3\\control.kin"), noms.end());
    EXPECT_EQ(std::find(noms.begin(), noms.end(), "P1\\vieux.iso"), noms.end());

    const std::string avant = d.Lit("sortie/P1.zip");
    Reponse() = IDNO;
    Boites().clear();
    EXPECT_EQ(Exporte(true), 0);
    EXPECT_EQ(d.Lit("sortie/P1.zip"), avant);
    ASSERT_EQ(Boites().size(), 1u);
    EXPECT_EQ(Boites()[0].type & 0xF, MB_YESNO);
}

TEST_F(EchangeGamme, AnImportedArchiveLandsInTheUsersFoldersAndASecondOneKeepsTheFirstAside)
{
    ASSERT_EQ(Exporte(true), 1);
    UtilisateurCourant = &b;
    ASSERT_EQ(ImporteFichierGamme(b, d.Win("sortie/P1.zip"), client), 1)
        << (Boites().empty() ? "" : Boites().back().texte);
    NCGammeSelection importe;
    ASSERT_EQ(importe.Charge(d.Win("b/6/P1.ovn")), 0);
    EXPECT_EQ(Noms(importe).size(), 7u);
    const std::pair<const char*, const char*> installes[] = {
        {"a/7/fraiseuse3.mch", "b/7/fraiseuse3.mch"},
        {"a/7/fraiseuse3/control.kin", "b/7/fraiseuse3/control.kin"},
        {"a/2/fraisage_iso/control.lvo", "b/2/fraisage_iso/control.lvo"},
        {"a/2/iso_fraisage.lvo", "b/2/iso_fraisage.lvo"},
        {"a/2/iso_commun.lvo", "b/2/iso_commun.lvo"},
        {"a/9/fraisage.lib", "b/9/fraisage.lib"},
        {"a/5/bloc_voute.rgh", "b/5/bloc_voute.rgh"},
        {"a/8/bloc_voute.c5", "b/8/bloc_voute.c5"},
        {"a/4/etau_100.clp", "b/4/etau_100.clp"},
        {"a/11/poche.iso", "b/11/poche.iso"},
    };
    for (const auto& [de, vers] : installes) EXPECT_EQ(d.Lit(vers), d.Lit(de)) << vers;
    EXPECT_FALSE(d.Existe("b/14/P1")) << "the extraction is removed";

    // Again, with backups: every replaced file is kept as its first backup.
    ASSERT_EQ(ImporteFichierGamme(b, d.Win("sortie/P1.zip"), client), 1);
    EXPECT_TRUE(d.Existe("b/6/P1_old0.ovn"));
    EXPECT_TRUE(d.Existe("b/11/poche_old0.iso"));
    EXPECT_TRUE(d.Existe("b/9/fraisage_old0.lib"));
    EXPECT_FALSE(d.Existe("b/6/P1_old1.ovn"));
    ASSERT_EQ(ImporteFichierGamme(b, d.Win("sortie/P1.zip"), client), 1);
    EXPECT_TRUE(d.Existe("b/6/P1_old1.ovn"));
}

TEST_F(EchangeGamme, AKeptWorkFolderStaysAndAFailedExtractionIsSaid)
{
    ASSERT_EQ(Exporte(true), 1);
    UtilisateurCourant = &b;
    // The user keeps the folder of that name in his work folder: it is not removed after.
    d.Ecrit("b/14/P1/garde.txt", "mine");
    Reponse() = IDNO;
    EXPECT_EQ(ImporteFichierGamme(b, d.Win("sortie/P1.zip"), client), 0);
    EXPECT_EQ(d.Lit("b/14/P1/garde.txt"), "mine");
    EXPECT_FALSE(d.Existe("b/6/P1.ovn"));

    // A place the archive cannot be extracted to: said, and nothing installed.
    fs::remove_all(d.Hote("b/14/P1"));
    d.Ecrit("b/14/P1", "a file in the way");
    Boites().clear();
    EXPECT_EQ(ImporteFichierGamme(b, d.Win("sortie/P1.zip"), client), 0);
    ASSERT_EQ(Boites().size(), 1u);
    // The extraction's message names the folder (the no-plan message names none).
    EXPECT_NE(Boites()[0].texte.find(d.Win("b/14/P1/").str()), std::string::npos) << Boites()[0].texte;
    EXPECT_FALSE(d.Existe("b/6/P1.ovn"));
    EXPECT_EQ(d.Lit("b/14/P1"), "a file in the way");
}

TEST_F(EchangeGamme, TheConfirmationRowsFollowTheRecordsAndDecideForEveryRecordOfTheirKind)
{
    EnregistrementsImport r = {{"s", "d", 32, 1, 1}, {"s", "d", 7, 0, 0}, {"s", "d", 1, 0, 1}, {"s", "d", 1, 0, 0}};
    RangsConfirmation rangs;
    rangs.Initialise(r, false);
    EXPECT_TRUE(rangs.present[0] && rangs.coche[0]);
    EXPECT_TRUE(rangs.present[1] && !rangs.coche[1]);
    EXPECT_TRUE(rangs.present[6] && !rangs.coche[6]) << "the last record of a kind decides";
    EXPECT_FALSE(rangs.present[3]);
    rangs.coche[1] = true;
    rangs.Applique(r);
    EXPECT_TRUE(r[1].copie && r[1].absent);
    EXPECT_FALSE(r[2].copie || r[2].absent);
    rangs.Initialise(r, true);
    EXPECT_FALSE(rangs.present[1]) << "no machine row for an older plan";

    // Unticking every row but the plan's imports the plan alone.
    ASSERT_EQ(Exporte(false), 1);
    struct SeulLePlan : ClientEchange {
        bool NommeImport(const CString&, const CString&, CString& nom) override
        {
            nom = "Job7.txt";
            return true;
        }
        int ConfirmeImport(EnregistrementsImport& e, bool ancienne, int& sauvegarde) override
        {
            RangsConfirmation rangs;
            rangs.Initialise(e, ancienne);
            for (int k = 1; k < 8; ++k) rangs.coche[k] = false;
            rangs.Applique(e);
            sauvegarde = 0;
            return IDOK;
        }
    } seulLePlan;
    ASSERT_TRUE(ImporteGammeV8(b, d.Win("sortie/P1/P1.ovn"), seulLePlan));
    EXPECT_TRUE(d.Existe("b/6/Job7.ovn"));
    EXPECT_FALSE(d.Existe("b/11/poche.iso"));
    EXPECT_FALSE(d.Existe("b/7/fraiseuse3.mch"));
}

TEST_F(EchangeGamme, HostileArchivesAndPlansChangeNothingOutsideTheTargetUsersFolders)
{
    ASSERT_EQ(Exporte(false), 1);
    const std::string plan = d.Lit("sortie/P1/P1.ovn");
    d.Ecrit("precieux/garde.txt", "intact");
    struct Cas {
        const char* nom;
        std::vector<EntreeEssai> entrees;
    };
    std::string planIso = plan;
    planIso.replace(planIso.find("nom = poche.iso"), 15, "nom = ..\\..\\precieux\\garde.txt");
    // What that name finds beside the extraction, and would copy over the file outside.
    d.Ecrit("b/14/precieux/garde.txt", "piege");
    const std::string mch = d.Lit("a/7/fraiseuse3.mch");
    std::string mchHostile = mch;
    mchHostile.replace(mchHostile.find("Cinematique = fraiseuse3"), 24, "Cinematique = ..");
    const Cas cas[] = {
        {"a '..' entry", {{"H/H.ovn", plan}, {"H/../../../../precieux/garde.txt", "piege"}}},
        {"an absolute entry", {{"H/H.ovn", plan}, {d.Hote("precieux/garde.txt"), "piege"}}},
        {"a link entry", {{"H/H.ovn", plan}, {"H/lien", d.Hote("precieux"), true}, {"H/lien/garde.txt", "piege"}}},
        {"a plan naming '..'", {{"H/H.ovn", planIso}}},
        {"a kinematics of '..'", {{"H/H.ovn", plan}, {"H/fraiseuse3.mch", mchHostile}}},
    };
    // Only the plans folder and the work folder (the extraction) of the target may change.
    const auto Garde = [](const std::string& chemin) {
        return chemin.rfind("b/6", 0) != 0 && chemin.rfind("b/14", 0) != 0;
    };
    for (const Cas& c : cas) {
        std::map<std::string, std::string> hors;
        for (const auto& [chemin, contenu] : Arbre(""))
            if (Garde(chemin)) hors[chemin] = contenu;
        fs::remove(d.Hote("H.zip"));
        ASSERT_TRUE(EcritZip(d.Hote("H.zip"), c.entrees)) << c.nom;
        hors["H.zip"] = d.Lit("H.zip");
        ImporteFichierGamme(b, d.Win("H.zip"), client);
        std::map<std::string, std::string> apres;
        for (const auto& [chemin, contenu] : Arbre(""))
            if (Garde(chemin)) apres[chemin] = contenu;
        std::vector<std::string> changes;
        for (const auto& [chemin, contenu] : apres)
            if (!hors.count(chemin) || hors[chemin] != contenu) changes.push_back(chemin);
        for (const auto& [chemin, contenu] : hors)
            if (!apres.count(chemin)) changes.push_back(chemin);
        EXPECT_EQ(changes, std::vector<std::string>{}) << c.nom;
        EXPECT_EQ(d.Lit("precieux/garde.txt"), "intact") << c.nom;
    }
}

} // namespace
