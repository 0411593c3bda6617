// Configurations: their folder and names, the main file's sections written and read back, and
// the configuration commands.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "legacy/kernel/Configurations.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/tests/NoyauEssai.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace {

int Lit(NoyauAncien& k, const std::string& chemin, int (*lecteur)(NoyauAncien&, FILE*))
{
    FILE* f = WinFopen(chemin.c_str(), "r");
    if (!f) return -1;
    const int r = lecteur(k, f);
    std::fclose(f);
    return r;
}

int Occurrences(const std::string& texte, const std::string& mot)
{
    int n = 0;
    for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) ++n;
    return n;
}

} // namespace

TEST(Configurations, AllerRetourDuFichierPrincipal)
{
    essai::Noyau a, b;
    const std::string dossier = a.dossier.Chemin("config");
    std::filesystem::create_directories(dossier);
    for (NoyauAncien* k : {&a.k, &b.k}) {
        k->parametres["XHMCONF"] = dossier;
        AjouteMachine(*k, "K,Tour", 1);
        AjouteMachine(*k, "FANUC,Fraiseuse", 3);
    }
    NoyauAncien& k = a.k;
    k.machines.courante = 1;
    ASSERT_EQ(LitTableOutils(k, nullptr, "defaut.lib"), 1);
    EtatConfiguration& c = k.configuration;
    c.nom = "essai";
    c.optionI = 2;
    c.secondeFenetre = 3;
    k.outils.fenetreCourante = 4;
    k.outils.fenetres[4].existe = 1;
    k.outils.fenetres[4].outilRetenu = 12;
    const float repere[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    std::copy(repere, repere + 9, c.repereVue);
    for (int i = 0; i < 5; ++i) k.collisions.options[i] = i % 2;
    c.tables[1][7] = {1, 42};
    c.mode10762 = 2;
    c.drapeaux[0] = c.drapeaux[19] = 1;
    c.modeAffichage = 3, c.itn = 2;
    c.angleTournage = 37.5f;
    c.limiteEntier = 9, c.limites1570[0] = -2.0f, c.limites1570[1] = 4.0f;
    c.limites1573[4] = 6.0f;
    for (int i = 0; i < 10; ++i) c.dix[i] = i * i;
    c.bande = "piece.iso", c.genreBande = 1, c.enregistrement = 77, c.basculeBande = 1;
    for (int i = 0; i < 8; ++i) c.huit764[i] = i + 1;
    c.sept766[6] = 5;
    k.collisions.tolerancesConfiguration[0] = 0.02f, k.collisions.tolerancesConfiguration[1] = 3.5f;
    c.valeurs810[2] = 8.25f;
    c.usages.assign(14, 0);
    for (int i = 0; i < 12; ++i) c.usages[size_t(i)] = -1;
    EXPECT_EQ(SauveConfigNom(k, "essai"), 0);
    const std::string cnf = dossier + "/essai.cnf";
    ASSERT_TRUE(std::filesystem::exists(cnf));
    EXPECT_TRUE(std::filesystem::exists(dossier + "/essai.out"));
    const std::string texte = a.dossier.Lit("config/essai.cnf");
    // Twelve tools with a negative usage mark: two lines, of ten and of two.
    EXPECT_EQ(Occurrences(texte, "UnusedTools ="), 2);
    EXPECT_NE(texte.find("UnusedTools = 10 11\n"), std::string::npos) << texte;

    // Read back into the second kernel; some lines that must be ignored added by hand.
    {
        FILE* f = WinFopen(cnf.c_str(), "a");
        std::fprintf(f, "WindowTool = 42 99\nTable1 = 50 5\nLimits1 = 9 0 -2\n");
        std::fclose(f);
    }
    NoyauAncien& l = b.k;
    l.configuration.nom = "essai";
    ASSERT_EQ(Lit(l, cnf, LitConfigGeneral), 0);
    ASSERT_EQ(Lit(l, cnf, LitConfigVues), 0);
    ASSERT_EQ(Lit(l, cnf, LitConfigControle), 0);
    const EtatConfiguration& d = l.configuration;
    EXPECT_EQ(l.machines.courante, 1);
    EXPECT_EQ(l.outils.nombre, k.outils.nombre);
    EXPECT_EQ(l.outils.nomFichier, "essai.out");
    EXPECT_EQ(d.optionI, 2);
    EXPECT_EQ(d.secondeFenetre, 3);
    EXPECT_EQ(l.outils.fenetreCourante, 4);
    EXPECT_EQ(l.outils.fenetres[4].outilRetenu, 12);
    EXPECT_EQ(l.outils.fenetres[4].outilChoisi, 12);
    for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(d.repereVue[i], repere[i]);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(l.collisions.options[i], i % 2);
    EXPECT_EQ(d.tables[1][7].valeur, 42);
    EXPECT_EQ(d.tables[0][49].valeur, 0); // index 50 ignored
    EXPECT_EQ(d.drapeaux[0], 1);
    EXPECT_EQ(d.drapeaux[19], 1);
    EXPECT_EQ(d.drapeaux[1], 0);
    EXPECT_EQ(d.modeAffichage, 3);
    EXPECT_EQ(d.itn, 2);
    EXPECT_FLOAT_EQ(d.angleTournage, 37.5f);
    // The added Limits1 line comes last: 0 becomes -1, -2 stays.
    EXPECT_EQ(d.limiteEntier, 9);
    EXPECT_FLOAT_EQ(d.limites1570[0], -1.0f);
    EXPECT_FLOAT_EQ(d.limites1570[1], -2.0f);
    EXPECT_FLOAT_EQ(d.limites1573[4], 6.0f);
    EXPECT_EQ(d.dix[9], 81);
    EXPECT_EQ(d.bande, "piece.iso");
    EXPECT_EQ(d.genreBande, 1);
    EXPECT_EQ(d.enregistrement, 77);
    EXPECT_EQ(d.basculeBande, 1);
    EXPECT_EQ(d.huit764[7], 8);
    EXPECT_EQ(d.sept766[6], 5);
    EXPECT_FLOAT_EQ(l.collisions.tolerancesConfiguration[0], 0.02f);
    EXPECT_FLOAT_EQ(l.collisions.tolerancesConfiguration[1], 3.5f);
    EXPECT_FLOAT_EQ(d.valeurs810[2], 8.25f);

    // Keys of another language match nothing.
    essai::Noyau c2(false);
    NoyauAncien& m = c2.k;
    ASSERT_EQ(Lit(m, cnf, LitConfigGeneral), 0);
    EXPECT_EQ(m.configuration.optionI, 0);
}

TEST(Configurations, DossiersNomsEtCommandes)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    // The root in capitals: the folder is in small letters.
    k.racine = "/TMP/ORVANIX\\";
    std::string d;
    DossierConfig(k, d);
    EXPECT_EQ(d, "/tmp/orvanix\\config\\");
    // A current name with a relative folder lies inside the configuration folder.
    k.configuration.nom = "atelier\\tour";
    DossierConfigCourante(k, d);
    EXPECT_EQ(d, "/TMP/ORVANIX\\config\\atelier\\");
    std::string c;
    CheminConfig(k, c, "/abs/x");
    EXPECT_EQ(c, "/abs/x");

    const std::string dossier = n.dossier.Chemin("cfg");
    std::filesystem::create_directories(dossier);
    k.parametres["XHMCONF"] = dossier;
    k.racine = n.dossier.Chemin("") + "/";
    essai::InterfaceScriptee script;
    k.interface = &script;
    // Chosen with the extension in capitals: kept without folder and extension.
    script.fichiers.push_back(dossier + "/Atelier.CNF");
    ASSERT_EQ(ChoisitConfig(k, "t", 0, c), 0);
    EXPECT_EQ(k.configuration.nom, "Atelier");
    // Saving under a name that ends with the extension in capitals adds no second one.
    SauveConfigNom(k, "double.CNF");
    EXPECT_TRUE(std::filesystem::exists(dossier + "/double.CNF"));
    EXPECT_FALSE(std::filesystem::exists(dossier + "/double.CNF.cnf"));
    // Deleting removes the five files that exist and leaves the others.
    for (const char* e : {".cnf", ".out", ".var", ".col", ".tl", ".autre"})
        n.dossier.Ecrit(std::string("cfg/vieux") + e, "x");
    script.fichiers.push_back(dossier + "/vieux.cnf");
    SupprimeConfig(k);
    for (const char* e : {".cnf", ".out", ".var", ".col", ".tl"})
        EXPECT_FALSE(std::filesystem::exists(dossier + "/vieux" + e)) << e;
    EXPECT_TRUE(std::filesystem::exists(dossier + "/vieux.autre"));
    // Save as, then the check settings command answered by script: the file is saved again.
    script.fichiers.push_back(dossier + "/neuf");
    SauveConfigSous(k);
    EXPECT_TRUE(std::filesystem::exists(dossier + "/neuf.cnf"));
    // The environment form: a folder that exists is taken, one that does not is refused and the
    // form shown again (cancelled the second time).
    script.formulaires.push_back([&](int, ChampFormulaire* f) {
        std::snprintf(f[1].valeur, 1000, "%s", dossier.c_str());
        std::snprintf(f[2].valeur, 1000, "/nulle/part");
        return 0;
    });
    FormeEnvironnement(k);
    EXPECT_EQ(k.parametres["VIDOZ"], dossier);
    EXPECT_EQ(k.parametres.count("XHMNCT"), 0u);
    EXPECT_GE(script.titres.size(), 2u);
    // Named in the stored form (a drive, backslashes), the configuration deleted and the folder
    // of the form are those of the folder named.
    const ReglageEnvironnement lecteur("ORVANIX_DRIVES", ("T=" + n.dossier.Chemin("")).c_str());
    for (const char* e : {".cnf", ".out"}) n.dossier.Ecrit(std::string("cfg/ancien") + e, "x");
    script.fichiers.push_back("T:\\cfg\\ancien.cnf");
    SupprimeConfig(k);
    for (const char* e : {".cnf", ".out"}) EXPECT_FALSE(std::filesystem::exists(dossier + "/ancien" + e)) << e;
    script.formulaires.push_back([&](int, ChampFormulaire* f) {
        std::snprintf(f[1].valeur, 1000, "T:\\cfg\\");
        return 0;
    });
    FormeEnvironnement(k);
    EXPECT_EQ(k.parametres["VIDOZ"], "T:\\cfg\\");
    // The configuration folder set in the stored form: a configuration chosen inside it, in
    // either form, is named relative to it; one outside keeps its whole path.
    k.parametres["XHMCONF"] = "T:\\CFG";
    const struct {
        std::string choisi, nom;
    } cas[] = {{dossier + "/atelier/Tour.cnf", "atelier/Tour"},
               {"T:\\cfg\\atelier\\Tour.cnf", "atelier\\Tour"},
               {n.dossier.Chemin("") + "/autre/Tour.cnf", n.dossier.Chemin("") + "/autre/Tour"}};
    for (const auto& e : cas) {
        script.fichiers.push_back(e.choisi);
        ASSERT_EQ(ChoisitConfig(k, "t", 0, c), 0);
        EXPECT_EQ(k.configuration.nom, e.nom) << e.choisi;
    }
    k.interface = nullptr;
}

// A configuration that cannot be written whole is told by its result, and an older one of that
// name stays as it was.
TEST(Configurations, UneConfigurationNonEcriteEstSignalee)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    const std::string dossier = n.dossier.Chemin("config");
    std::filesystem::create_directories(dossier);
    k.parametres["XHMCONF"] = dossier;
    k.configuration.nom = "essai";
    // No folder to hold it.
    EXPECT_EQ(SauveConfigNom(k, (dossier + "/absent/essai").c_str()), -1);
    // A disk that takes a few bytes only (a file size limit, in a process of its own).
    n.dossier.Ecrit("config/essai.cnf", "ancienne");
    const pid_t enfant = fork();
    if (enfant == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{40, 40};
        setrlimit(RLIMIT_FSIZE, &limite);
        _exit(SauveConfigNom(k, "essai") == -1 ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    EXPECT_EQ(n.dossier.Lit("config/essai.cnf"), "ancienne");
    EXPECT_EQ(SauveConfigNom(k, "essai"), 0);
    EXPECT_NE(n.dossier.Lit("config/essai.cnf"), "ancienne");
}

// A whole number no int holds refuses its line: nothing of it is set, and the journal names the
// number and the line; the bounds of an int are still read.
TEST(Configurations, EntierHorsPlageRefuseLaLigne)
{
    using Champ = int (*)(NoyauAncien&);
    struct Cas {
        const char* ligne;
        Champ champ;
        const char* refuse; // the number named, or null when the line is read
        int valeur;         // what the field holds when the line is read (refused: as a kernel's fresh state)
    };
    const Champ optionI = [](NoyauAncien& k) { return k.configuration.optionI; };
    const Champ controle0 = [](NoyauAncien& k) { return k.collisions.options[0]; };
    const Champ enregistrement = [](NoyauAncien& k) { return k.configuration.enregistrement; };
    const Cas cas[] = {
        {"OptionI = 99999999999", optionI, "99999999999", 0},
        {"OptionI = 123456789012345678901234", optionI, "123456789012345678901234", 0},
        {"CurrentWindow = 99999999999", [](NoyauAncien& k) { return k.outils.fenetreCourante; }, "99999999999", 0},
        {"SecondWindow = -99999999999", [](NoyauAncien& k) { return k.configuration.secondeFenetre; }, "-99999999999",
         0},
        {"WindowTool = 4 99999999999", [](NoyauAncien& k) { return k.outils.fenetres[4].outilRetenu; }, "99999999999",
         0},
        {"Checks = 1 1 99999999999 1 1", controle0, "99999999999", 0},
        {"CheckSwitches = 1 4294967297", controle0, "4294967297", 0},
        {"Table2 = 7 99999999999", [](NoyauAncien& k) { return k.configuration.tables[1][7].valeur; }, "99999999999",
         0},
        {"DisplayMode = 3 99999999999", [](NoyauAncien& k) { return k.configuration.modeAffichage; }, "99999999999", 0},
        {"Limits1 = 4294967305 -2 4", [](NoyauAncien& k) { return k.configuration.limiteEntier; }, "4294967305", 0},
        {"TenValues = 1,2,99999999999,4", [](NoyauAncien& k) { return k.configuration.dix[0]; }, "99999999999", 0},
        {"Values764 = 1 2 3 4 5 6 7 99999999999", [](NoyauAncien& k) { return k.configuration.huit764[0]; },
         "99999999999", 0},
        {"Values766 = 5 99999999999", [](NoyauAncien& k) { return k.configuration.sept766[0]; }, "99999999999", 0},
        {"TapeFile = 99999999999 piece.iso", [](NoyauAncien& k) { return int(k.configuration.bande.size()); },
         "99999999999", 0},
        {"TapeOn = 99999999999", [](NoyauAncien& k) { return k.configuration.basculeBande; }, "99999999999", 0},
        {"Record = 99999999999", enregistrement, "99999999999", 0},
        {"Record = 2147483647", enregistrement, nullptr, 2147483647},
        {"Record = -2147483648", enregistrement, nullptr, -2147483647 - 1},
        {"Checks = 1 1 0 1 1", controle0, nullptr, 1},
    };
    auto LitLigne = [](essai::Noyau& n, const std::string& ligne) {
        n.dossier.Ecrit("essai.cnf", ligne + "\n");
        const std::string cnf = n.dossier.Chemin("essai.cnf");
        for (auto lecteur : {LitConfigGeneral, LitConfigVues, LitConfigControle}) ASSERT_EQ(Lit(n.k, cnf, lecteur), 0);
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        essai::Noyau n, neuf;
        NoyauAncien& k = n.k;
        LitLigne(n, c.ligne);
        LitLigne(neuf, "# rien");
        EXPECT_EQ(c.champ(k), c.refuse ? c.champ(neuf.k) : c.valeur);
        std::string dit;
        for (const std::string& j : k.journal)
            if (j.find("Index out of range") != std::string::npos) dit += j + "\n";
        EXPECT_EQ(dit, c.refuse ? std::string("Index out of range ") + c.refuse + " : " + c.ligne + "\n" : "");
    }

    // The scan of a text's whole numbers passes one no int holds.
    const char* texte = "a12 b99999999999 c7";
    int p = 0, v = -5;
    EXPECT_EQ(LitEntierTexte(texte, &p, &v), 1);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(LitEntierTexte(texte, &p, &v), -1);
    EXPECT_EQ(v, 12);
    EXPECT_EQ(LitEntierTexte(texte, &p, &v), 1);
    EXPECT_EQ(v, 7);
    EXPECT_EQ(LitEntierTexte(texte, &p, &v), 0);
}
