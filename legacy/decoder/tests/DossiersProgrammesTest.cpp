// The decoder's folders by kind and their paths, its file dialog, and the splitter of program
// files, on files written in a fresh folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/decoder/ConfigurationControleur.h"
#include "legacy/decoder/DossiersProgrammes.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/NomsFonctions.h"
#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/kernel/MessagesNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/tests/NoyauEssai.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// The scripted interface, which also keeps what each file dialog was given.
struct Interface : essai::InterfaceScriptee {
    struct Dialogue {
        std::string titre, dossier, nom, filtre;
        int mode;
    };
    std::vector<Dialogue> dialogues;
    int DialogueFichier(NoyauAncien& k, const char* titre, int mode, const char* dossier, const char* nom, char* choisi,
                        size_t taille, const char* filtre) override
    {
        dialogues.push_back({titre ? titre : "", dossier ? dossier : "", nom ? nom : "", filtre ? filtre : "", mode});
        return InterfaceScriptee::DialogueFichier(k, titre, mode, dossier, nom, choisi, taille, filtre);
    }
};

struct Dossiers : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    DossierTemporaire dossier;
    Interface ui;
    void SetUp() override
    {
        ASSERT_EQ(donnees.Ouvre(k), 0);
        k.interface = &ui;
        CanalControleur& c = Dec(k).cfg.canaux[Dec(k).cfg.canalCourant];
        c.texte8 = std::string(dossier.Win("bandes").c_str()) + "\\";
        c.texte7 = std::string(dossier.Win("memoire").c_str()) + "\\";
        std::filesystem::create_directories(dossier.Hote("bandes"));
        std::filesystem::create_directories(dossier.Hote("memoire"));
        Controleur("NUM760");
    }
    void Controleur(const char* nom)
    {
        DefautsCodesDecodeur(k);
        LitLignesConfiguration(k, std::string("controleur=") + nom + "\n");
    }
    void TearDown() override
    {
        k.interface = nullptr;
        FermeNoyau(k);
    }
    CanalControleur& Canal() { return Dec(k).cfg.canaux[Dec(k).cfg.canalCourant]; }
    // The program files the splitter wrote into the memory folder, by name.
    std::vector<std::string> Ecrits()
    {
        std::vector<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(dossier.Hote("memoire")))
            noms.push_back(e.path().filename().string());
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    // Splits a program file with every program written (the mode's first entry).
    void Decoupe(const std::string& texte)
    {
        dossier.Ecrit("bandes/prog.nc", texte);
        ui.choix.push_back(0);
        ui.fichiers.push_back(Canal().texte8 + "prog.nc");
        DecoupeProgrammes(k);
    }
};

} // namespace

TEST_F(Dossiers, DossiersParGenreEtCheminsDedans)
{
    Dec(k).cl.dossierClfile = "\\clfile\\";
    Dec(k).cl.dossierAptsrc = "apt\\";
    Canal().texte8 = "bandes\\", Canal().texte7 = "memoire\\";
    const char* attendus[] = {"\\clfile\\", "apt\\", "bandes\\", "memoire\\", "", "bandes\\", ""};
    for (int g = 0; g < 7; ++g) EXPECT_EQ(DossierParType(k, g), attendus[g]) << g;
    EXPECT_EQ(DossierParType(k, -1), "");

    const struct {
        const char* nom;
        const char* chemin;
    } dans[] = {{"prog.nc", "bandes\\prog.nc"},
                {"C:\\ailleurs\\prog.nc", "C:\\ailleurs\\prog.nc"},
                {"\\\\serveur\\prog.nc", "\\\\serveur\\prog.nc"},
                {".\\prog.nc", ".\\prog.nc"},
                {"/hote/prog.nc", "/hote/prog.nc"}};
    for (const auto& c : dans) {
        std::string out;
        CheminDansDossier(k, out, c.nom, 2);
        EXPECT_EQ(out, c.chemin) << c.nom;
    }

    std::string absolu;
    DossierAbsolu(k, absolu, 2);
    EXPECT_EQ(absolu,
              std::string(CheminWindows((std::filesystem::current_path() / "bandes").string().c_str()).c_str()) + "\\");
    const struct {
        std::string chemin, relatif;
    } relatifs[] = {{"bandes\\prog.nc", "prog.nc"},
                    {"BANDES\\sous\\prog.nc", "sous\\prog.nc"},
                    {absolu + "prog.nc", "prog.nc"},
                    {"autres\\prog.nc", "autres\\prog.nc"}};
    for (const auto& c : relatifs) {
        std::string out;
        CheminRelatifDossier(k, out, c.chemin.c_str(), 2);
        EXPECT_EQ(out, c.relatif) << c.chemin;
    }
}

TEST_F(Dossiers, FiltresDuDialogue)
{
    const std::string tous = std::string(TexteMsgMenu(k, 713)) + " (*.*)|*.*";
    const struct {
        const char* motif;
        int indice;
        std::string filtre;
    } cas[] = {{"*", 1, tous + "||"},
               {"*.pic", 2, tous + "|pic " + TexteMsgMenu(k, 714) + " (*.pic)|*.pic||"},
               {"pic", 1, tous + "||"}};
    for (const auto& c : cas) {
        std::string filtre;
        EXPECT_EQ(FiltreDialogue(k, c.motif, filtre), c.indice) << c.motif;
        EXPECT_EQ(filtre, c.filtre) << c.motif;
    }
}

TEST_F(Dossiers, DialogueDeFichier)
{
    const std::string d = Canal().texte8;
    dossier.Ecrit("bandes/piece.pic", "x");
    // The name proposed with the pattern's extension when that file exists; the leaf comes back.
    std::string nom = "piece";
    ui.fichiers.push_back(d + "sous\\Choisi.pic");
    ASSERT_EQ(ChoisitFichier(k, "titre", 1, d.c_str(), nom, "*.pic"), 0);
    ASSERT_EQ(ui.dialogues.size(), 1u);
    EXPECT_EQ(ui.dialogues[0].nom, "piece.pic");
    EXPECT_EQ(ui.dialogues[0].dossier, d);
    EXPECT_EQ(ui.dialogues[0].mode, 1);
    EXPECT_EQ(nom, "Choisi.pic");
    // Not proposed when the file is missing.
    nom = "autre";
    ui.fichiers.push_back(d + "x.pic");
    ASSERT_EQ(ChoisitFichier(k, "titre", 0, d.c_str(), nom, "*.pic"), 0);
    EXPECT_EQ(ui.dialogues[1].nom, "autre");

    // Asked for a relative answer (once): the path under the folder; elsewhere it is kept.
    const struct {
        std::string choisi, attendu;
    } relatifs[] = {{d + "sous\\a.nc", "sous\\a.nc"}, {"D:\\ailleurs\\a.nc", "D:\\ailleurs\\a.nc"}};
    for (const auto& c : relatifs) {
        DemandeCheminRelatif(k);
        ui.fichiers.push_back(c.choisi);
        nom.clear();
        ASSERT_EQ(ChoisitFichier(k, "titre", 0, d.c_str(), nom, "*"), 0);
        EXPECT_EQ(nom, c.attendu);
    }
    ui.fichiers.push_back(d + "sous\\b.nc");
    ASSERT_EQ(ChoisitFichier(k, "titre", 0, d.c_str(), nom, "*"), 0);
    EXPECT_EQ(nom, "b.nc");

    // Cancelled: 1, the relative request dropped with it.
    DemandeCheminRelatif(k);
    EXPECT_EQ(ChoisitFichier(k, "titre", 0, d.c_str(), nom, "*"), 1);
    EXPECT_EQ(Dec(k).cheminRelatifDemande, 0);
    EXPECT_EQ(nom, "b.nc");
}

TEST_F(Dossiers, DeuxProgrammesDeLaSyntaxeParDefaut)
{
    // The lines before the tape start go nowhere; "%" alone numbers no program.
    Decoupe("entete avant la bande\n%\nN5 G0 X1\n%10\nN10 G0 X0\n  N20 X10 Y5\n% 20\nN10 G1 X5\n");
    EXPECT_EQ(Ecrits(), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(dossier.Lit("memoire/10"), "%10\nN10 G0 X0\n  N20 X10 Y5\n");
    EXPECT_EQ(dossier.Lit("memoire/20"), "% 20\nN10 G1 X5\n");
}

TEST_F(Dossiers, NomsPrefixesEtLignesLongues)
{
    Dec(k).tr.prefixeProgramme = "P", Dec(k).tr.suffixeProgramme = ".iso";
    const std::string longue = "N10 G1 X" + std::string(100, '1') + "\n";
    Decoupe("%7\n" + longue);
    EXPECT_EQ(Ecrits(), (std::vector<std::string>{"P7.iso"}));
    EXPECT_EQ(dossier.Lit("memoire/P7.iso"), "%7\n" + longue);
    // A name that would leave the memory folder is refused like a file that cannot be
    // written; the program after it still is.
    std::filesystem::remove(dossier.Hote("memoire/P7.iso"));
    Dec(k).tr.prefixeProgramme = "../P", Dec(k).tr.suffixeProgramme = "";
    Decoupe("%8\nN1 X1\n");
    EXPECT_TRUE(Ecrits().empty());
    EXPECT_FALSE(std::filesystem::exists(dossier.Hote("P8")));
    EXPECT_NE(Dec(k).rapport.back().find("../P8"), std::string::npos) << Dec(k).rapport.back();
}

TEST_F(Dossiers, UnNumeroQuAucunEntierNeTientEstUneErreur)
{
    // A number past what the word's value holds exactly is refused with its line, not dropped
    // as if it had no number nor written under a neighbour's name; the programs around it are
    // written.
    const struct {
        const char* ligne;
        bool refuse;
    } cas[] = {{"%3000000000", true}, {"%-3000000000", true}, {"%16777217", true}, {"%16777215", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        for (const std::string& n : Ecrits()) std::filesystem::remove(dossier.Hote("memoire/" + n));
        const int erreurs = Dec(k).nbErreurs;
        Dec(k).rapport.clear();
        Decoupe(std::string("%1\nN1 X1\n") + c.ligne + "\nN1 X2\n%2\nN1 X3\n");
        EXPECT_EQ(Dec(k).nbErreurs - erreurs, c.refuse ? 1 : 0);
        EXPECT_EQ(Ecrits().size(), c.refuse ? 2u : 3u);
        EXPECT_EQ(dossier.Lit("memoire/1"), "%1\nN1 X1\n");
        EXPECT_EQ(dossier.Lit("memoire/2"), "%2\nN1 X3\n");
        if (c.refuse) {
            const bool dit = std::any_of(Dec(k).rapport.begin(), Dec(k).rapport.end(), [&](const std::string& l) {
                return l.find(std::string("Program number out of range: ") + c.ligne) != std::string::npos;
            });
            EXPECT_TRUE(dit);
        }
    }
}

TEST_F(Dossiers, UnProgrammeQuiNePeutEtreEcritEntierEstSignale)
{
    // The disk takes a few bytes only (a file size limit, in a process of its own): the first
    // program is written whole, the second not, and that is an error naming its file.
    dossier.Ecrit("bandes/prog.nc", "%1\nN1 X1\n%2\nN1 X2\nN2 X" + std::string(100, '2') + "\n");
    // The second program's file of an earlier split stays as it was.
    dossier.Ecrit("memoire/2", "%2\nN1 X0\n");
    const pid_t enfant = fork();
    if (enfant == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{40, 40};
        setrlimit(RLIMIT_FSIZE, &limite);
        const int erreurs = Dec(k).nbErreurs;
        ui.choix.push_back(0);
        ui.fichiers.push_back(Canal().texte8 + "prog.nc");
        DecoupeProgrammes(k);
        const bool signale =
            !Dec(k).rapport.empty() && Dec(k).rapport.back().find(Canal().texte7 + "2") != std::string::npos;
        _exit(Dec(k).nbErreurs == erreurs + 1 && signale ? 0 : 1);
    }
    int statut = 0;
    ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    EXPECT_EQ(dossier.Lit("memoire/1"), "%1\nN1 X1\n");
    EXPECT_EQ(dossier.Lit("memoire/2"), "%2\nN1 X0\n");
    EXPECT_EQ(Ecrits(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(Dossiers, LesFinsDeLigneSontCellesDeLaBande)
{
    // A CR alone ends a line as LF and CR LF do; each line is written back with its end as
    // read (the file is read as text: CR LF comes as LF).
    const struct {
        const char* fin;
        const char* ecrite;
    } cas[] = {{"\r", "\r"}, {"\r\n", "\n"}, {"\n", "\n"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.fin));
        for (const std::string& n : Ecrits()) std::filesystem::remove(dossier.Hote("memoire/" + n));
        const std::string f = c.fin, e = c.ecrite;
        Decoupe("%1" + f + "N1 X1" + f + "%2" + f + "N1 X2" + f);
        EXPECT_EQ(Ecrits(), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(dossier.Lit("memoire/1"), "%1" + e + "N1 X1" + e);
        EXPECT_EQ(dossier.Lit("memoire/2"), "%2" + e + "N1 X2" + e);
    }
}

TEST_F(Dossiers, ProgrammesConfirmesUnAUn)
{
    // Confirm each: the first renamed 11, the second passed over, the third stops the reading.
    ui.choix.push_back(1);
    ui.formulaires.push_back([](int n, ChampFormulaire* c) {
        EXPECT_EQ(n, 2);
        EXPECT_STREQ(c[0].valeur, "1");
        std::snprintf(c[0].valeur, 1000, "11");
        return 0;
    });
    ui.formulaires.push_back([this](int, ChampFormulaire* c) {
        std::snprintf(c[1].valeur, 1000, "%s", TexteMsgMenu(k, 550));
        return 0;
    });
    ui.formulaires.push_back([](int, ChampFormulaire*) { return -1; });
    dossier.Ecrit("bandes/prog.nc", "%1\nN1 X1\n%2\nN1 X2\n%3\nN1 X3\n%4\nN1 X4\n");
    ui.fichiers.push_back(Canal().texte8 + "prog.nc");
    DecoupeProgrammes(k);
    EXPECT_EQ(Ecrits(), (std::vector<std::string>{"11"}));
    EXPECT_EQ(dossier.Lit("memoire/11"), "%1\nN1 X1\n");
}

TEST_F(Dossiers, RefusEtAnnulations)
{
    // Cancelled mode question (the default interface): nothing asked further.
    DecoupeProgrammes(k);
    EXPECT_TRUE(ui.dialogues.empty());
    // A program file that does not open: reported with its name, nothing written.
    ui.choix.push_back(0);
    ui.fichiers.push_back(Canal().texte8 + "absent.nc");
    Dec(k).rapport.clear();
    DecoupeProgrammes(k);
    ASSERT_FALSE(Dec(k).rapport.empty());
    EXPECT_NE(Dec(k).rapport.back().find("absent.nc"), std::string::npos);
    EXPECT_TRUE(Ecrits().empty());
    // No program word in the syntax: text 111, nothing written.
    for (int i = 0; i < k.decodeur.nbCodes; ++i)
        if (k.decodeur.codes[i].fonction == FN_PRG_1 || k.decodeur.codes[i].fonction == FN_PRG_2)
            k.decodeur.codes[i].fonction = -2;
    Decoupe("%1\nN1 X1\n");
    EXPECT_EQ(Dec(k).rapport.back(), TexteMsgTexte(k, 111));
    EXPECT_TRUE(Ecrits().empty());
}

TEST_F(Dossiers, SyntaxeFanucLaBandeCommenceParSonCaractere)
{
    Controleur("FANUC");
    ASSERT_EQ(Dec(k).cfg.caractereDebutBande, '%');
    Decoupe("%\nO100\nG0 X1\nO200 (DEUX)\nG1 X2\n%\n");
    EXPECT_EQ(Ecrits(), (std::vector<std::string>{"100", "200"}));
    // The program word is not the tape start: each file begins with it.
    EXPECT_EQ(dossier.Lit("memoire/100"), "%\nO100\nG0 X1\n");
    EXPECT_EQ(dossier.Lit("memoire/200"), "%\nO200 (DEUX)\nG1 X2\n%\n");
}
