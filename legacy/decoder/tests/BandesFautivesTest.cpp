// Tapes that the decoder used to get wrong or pass over in silence: a programmed rotation, a
// cycle without its depth, the return level of a new cycle, loops and brackets that do not
// close, jumps to nowhere; each fault an error of the run, reported with its line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "legacy/decoder/Bandes.h"
#include "legacy/decoder/ConfigurationControleur.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/OutilsVariables.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/decoder/tests/BandesEssai.h"
#include "legacy/kernel/MessagesNoyau.h"

namespace {

using Fautes = BandesEssai;

template <class T>
void AjouteOctets(std::string& e, const T& valeur)
{
    e.append(reinterpret_cast<const char*>(&valeur), sizeof valeur);
}

// What the configuration lines set: the code, format and G tables and the settings beyond them.
std::string Empreinte(NoyauAncien& k)
{
    std::string e;
    AjouteOctets(e, k.decodeur.codes);
    AjouteOctets(e, k.decodeur.nbCodes);
    AjouteOctets(e, k.decodeur.formats);
    AjouteOctets(e, k.decodeur.fonctionsG);
    const ConfigurationControleur& c = Dec(k).cfg;
    AjouteOctets(e, c.reglageCompagnons);
    AjouteOctets(e, c.triplets);
    AjouteOctets(e, c.reelsM);
    AjouteOctets(e, c.entiers);
    AjouteOctets(e, c.nbDefinitions);
    AjouteOctets(e, c.definitions);
    for (const DeclarationVariable& v : c.declarations) {
        e += v.nom + '\0';
        AjouteOctets(e, v.acces), AjouteOctets(e, v.type), AjouteOctets(e, v.nbElements);
        AjouteOctets(e, v.longueurPrefixe), AjouteOctets(e, v.dimensions);
    }
    return e;
}

} // namespace

TEST_F(Fautes, LaRotationProgrammeeTourneUneSeuleFois)
{
    Configure("fanuc.cfg");
    // G68 about the origin: (10, 0) turned by R degrees; G69 puts the frame back.
    const struct {
        const char* angle;
        Fin tournee;
    } cas[] = {{"15.", {9.6593f, 2.5882f, 5}}, {"30.", {8.6603f, 5, 5}}, {"90.", {0, 10, 5}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.angle);
        VideTableEnregistrements(k);
        Verifie(Decode(std::string("%\nO1\nG90 G0 X0. Y0. Z5.\nG68 X0. Y0. R") + c.angle +
                       "\nG1 X10. Y0. F100.\nG69\nG1 X10. Y0.\nM30\n"),
                {{0, 0, 5}, c.tournee, {10, 0, 5}});
    }
    // An arc under the rotation: the half circle from (0, 0) about (5, 0) to (10, 0), turned a
    // quarter, ends at (0, 10) about (0, 5), its centre offsets turned with it.
    VideTableEnregistrements(k);
    Verifie(Decode("%\nO1\nG90 G0 X0. Y0. Z5.\nG68 X0. Y0. R90.\nG3 X10. Y0. I5. J0. F100.\nG69\nM30\n"),
            {{0, 0, 5}, {0, 10, 5}});
    EXPECT_FALSE(Signale("Impossible arc")) << Rapport();
    for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
        if (e.genre != ENR_MOUVEMENT || e.bloc != 5) continue;
        EXPECT_NEAR(std::hypot(e.valeurs[0], e.valeurs[1] - 5.0f), 5.0f, 1e-3f) << e.valeurs[0] << " " << e.valeurs[1];
    }
}

TEST_F(Fautes, UnCycleSansSaProfondeurEstRefuse)
{
    // FANUC: the cycle axis word is the bottom; without it the cycle drills nothing, the tool
    // goes over the point at its level and the run counts an error naming the word.
    Configure("fanuc.cfg");
    Verifie(Decode("%\nO1\nG0 X0. Y0. Z20.\nG81 G98 X10. Y10. R2. F100.\nG80\nM30\n"), {{0, 0, 20}, {10, 10, 20}});
    EXPECT_EQ(r.erreurs, 1) << Rapport();
    EXPECT_TRUE(Signale("line 4 Canned cycle without its depth word: Z")) << Rapport();
    // NUM760: the point's level is the bottom; a first cycle block without it is refused too.
    VideTableEnregistrements(k);
    Configure("num760.cfg");
    Verifie(Decode("%10\nN10 G0 X0 Y0 Z20\nN20 G81 X10 Y10 ER2 F100\nN30 G80\nN40 M2\n"), {{0, 0, 20}, {10, 10, 20}});
    EXPECT_EQ(r.erreurs, 1) << Rapport();
    EXPECT_TRUE(Signale("N20 Canned cycle without its depth word: Z")) << Rapport();
}

TEST_F(Fautes, UnNouveauCycleRevientAuPlanR)
{
    // After G99, a G98 cycle and G80, a cycle without G98 of its own returns to its R plane;
    // a G98 of the cycle's block holds wherever it stands in it.
    Configure("fanuc.cfg");
    Decode("%\nO1\nG0 X0. Y0. Z20.\nG99\nG81 G98 X10. Y10. Z-5. R2. F100.\nG80\nG85 X60. Y10. Z-8. R3. F150.\nG80\n"
           "G98 G85 X80. Y10. Z-8. R3.\nG80\nM30\n");
    EXPECT_EQ(r.erreurs, 0) << Rapport();
    // The level of a block's last record, where its hole's return left the tool.
    const auto& e = k.trajet.enregistrements;
    auto Dernier = [&](int bloc) {
        float z = -1000.0f;
        for (const EnregistrementTrajet& x : e)
            if (x.genre == ENR_MOUVEMENT && x.bloc == bloc) z = x.valeurs[2];
        return z;
    };
    EXPECT_NEAR(Dernier(5), 20.0f, 1e-3f); // G98: back to the start level
    EXPECT_NEAR(Dernier(7), 3.0f, 1e-3f);  // no G98 of its own: back to R
    EXPECT_NEAR(Dernier(9), 20.0f, 1e-3f); // G98 before G85
}

TEST_F(Fautes, BouclesEtCrochetsQuiNeFermentPas)
{
    Configure("fanuc.cfg");
    const struct {
        const char* bande;
        const char* signale; // the report line of the error, with its line
        std::vector<Fin> fins;
    } cas[] = {
        // END without a loop: reported, the reading goes on after it.
        {"%\nO1\nG0 X0. Y0. Z0.\nEND1\nG1 X5. F100.\nM30\n",
         "line 4 END without an open loop: END1",
         {{0, 0, 0}, {5, 0, 0}}},
        // END2 closes no loop while DO1 is open: the body runs once, the loop stays open and is
        // reported at the end of the tape too.
        {"%\nO1\nG0 X0. Y0. Z0.\n#1=1.\nWHILE [#1 LT 3.] DO1\nG1 X#1 F100.\n#1=#1+1.\nEND2\nG0 Z5.\n",
         "line 8 END does not close the open loop: END2 (DO1 line 5)",
         {{0, 0, 0}, {1, 0, 0}, {1, 0, 5}}},
        // A jump to no block: the run stops there.
        {"%\nO1\nG0 X0. Y0. Z0.\nGOTO 99\nG0 X50.\nM30\n",
         "line 4 Sequence number, label or marker not found: N99",
         {{0, 0, 0}}},
        // A bracket that is not closed takes none of the words after it.
        {"%\nO1\nG0 X0. Y0. Z0.\nG1 X[1+2 Y5. F100.\nM30\n",
         "line 4 Bracket not closed: [1+2 Y5. F100.",
         {{0, 0, 0}, {3, 5, 0}}},
        // A loop still open at the end of the tape.
        {"%\nO1\nG0 X0. Y0. Z0.\n#1=0\nWHILE [#1 LT 3.] DO1\nG1 X1. F100.\n",
         "Loop not closed by the end of its program: DO1 (line 5)",
         {{0, 0, 0}, {1, 0, 0}}},
        // A false test whose END is missing.
        {"%\nO1\nG0 X0. Y0. Z0.\n#1=5.\nWHILE [#1 LT 3.] DO1\nG1 X1. F100.\n",
         "line 5 The end of the IF or the loop is not found: END1",
         {{0, 0, 0}}},
    };
    // The lines are the same whichever line ends the tape has (LF, CR LF or CR alone).
    for (const std::string fin : {"\n", "\r\n", "\r"})
        for (const auto& c : cas) {
            std::string bande = c.bande;
            for (size_t p = 0; (p = bande.find('\n', p)) != std::string::npos; p += fin.size())
                bande.replace(p, 1, fin);
            SCOPED_TRACE(bande);
            VideTableEnregistrements(k);
            Verifie(Decode(bande), c.fins);
            EXPECT_TRUE(Signale(c.signale)) << Rapport();
            EXPECT_EQ(r.erreurs, c.fins.size() == 3 ? 2 : 1) << Rapport();
        }
}

// A section call whose target is missing names what it looked for: the missing bound, or the
// call's block when it gave no number.
TEST_F(Fautes, UnAppelDeSectionSansCibleLaNomme)
{
    Configure("fanuc.cfg");
    const struct {
        const char* appel;
        const char* signale;
    } cas[] = {
        {"G65 P9999 A1.", "line 4 Sequence number, label or marker not found: G65 P9999 A1."},
        {"G65 N10 N20", "line 4 Sequence number, label or marker not found: N20"},
        {"G65 N30", "line 4 Sequence number, label or marker not found: N30"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.appel);
        VideTableEnregistrements(k);
        Verifie(Decode(std::string("%\nO1\nG0 X0. Y0. Z0.\n") + c.appel + "\nG1 X5. F100.\nM30\nN10 G1 Y3.\nM99\n"),
                {{0, 0, 0}, {5, 0, 0}});
        EXPECT_TRUE(Signale(c.signale)) << Rapport();
    }
}

TEST_F(Fautes, UnBlocSansNumeroEstDesigneParSaLigne)
{
    Configure("fanuc.cfg");
    Decode("%\nO1\nN10 G0 X0. Y0. Z0.\nG1 X[1+ F100.\nN30 G1 X[2+ F100.\n");
    EXPECT_TRUE(Signale("[1] line 4 Bracket not closed")) << Rapport();
    EXPECT_TRUE(Signale("[1] N30 Bracket not closed")) << Rapport();
    EXPECT_FALSE(Signale("N-1")) << Rapport();
}

TEST_F(Fautes, LesTextesDesSectionsSuiventLeursRoles)
{
    // A section whose last number comes before its first: message 411; the texts of 411 and
    // 412 are those of their roles.
    Configure("fanuc.cfg");
    Ecrit("bande.nc", "%\nO1\nN10 G0 X0.\nN20 G0 X5.\nM30\n");
    ASSERT_EQ(OuvreBande(k, dossier.Hote("bande.nc").c_str(), 0), 0);
    Dec(k).rapport.clear();
    EXPECT_EQ(ExtraitSection(k, 0, 20, 10), 0);
    FermeBandes(k);
    std::string rapport;
    for (const std::string& l : Dec(k).rapport) rapport += l + "\n";
    EXPECT_NE(rapport.find("The section ends before it starts"), std::string::npos) << rapport;
    EXPECT_STREQ(TexteMsgMenu(k, MNU_SECTION_NON_ECRITE), "The section file is not written");
}

TEST_F(Fautes, UnNombreQuAucunEntierNeTientEstRefuseAvecSonMessage)
{
    // A tool, a corrector, a sequence number, a G or M code, a loop's end or a jump's target
    // past what an int holds: the word is an error of the run saying its value, it does
    // nothing, and the blocks around it run as written.
    Configure("fanuc.cfg");
    const char* cas[] = {"T99999999999 M6",
                         "G1 X5. D99999999999",
                         "N99999999999 G1 X5.",
                         "G99999999999",
                         "M99999999999",
                         "G1 X5. H99999999999",
                         "WHILE [1 LT 2] DO1\nEND99999999999",
                         "GOTO99999999999"};
    for (const char* ligne : cas) {
        SCOPED_TRACE(ligne);
        VideTableEnregistrements(k);
        Dec(k).rapport.clear();
        const auto fins = Decode(std::string("%\nO1\nG90 G0 X0. Y0. Z5.\n") + ligne + "\nG1 X10. Y0. F100.\nM30\n");
        EXPECT_GE(r.erreurs, 1) << Rapport();
        EXPECT_TRUE(Signale("Index out of range 1e+11")) << Rapport();
        ASSERT_FALSE(fins.empty()) << Rapport();
        EXPECT_NEAR(fins.back().x, 10.0f, 1e-3f) << Rapport();
        EXPECT_NEAR(fins.back().z, 5.0f, 1e-3f) << Rapport();
    }
}

TEST_F(Fautes, UnNombreQuAucunReelNeTientEstRefuseSansInfiniDansLeTrajet)
{
    // An axis, feed or arc word whose digits pass what a float holds: an error of the run
    // that names it; the word does nothing, so that no later position becomes infinite or
    // undefined.
    Configure("fanuc.cfg");
    const std::string immense(41, '9');
    const struct {
        std::string ligne;
        float y; // of the last move, which the word did not hinder
    } cas[] = {
        {"G1 X" + immense + ". Y5. F100.", 5},
        {"G1 X-" + immense + ". Y5. F100.", 5},
        {"G1 X4. Y5. F" + immense + ".", 5},
        {"G2 X4. Y0. R" + immense + ". F100.", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        VideTableEnregistrements(k);
        Dec(k).rapport.clear();
        const auto fins = Decode("%\nO1\nG90 G0 X0. Y0. Z5.\n" + c.ligne + "\nG1 X10. F100.\nM30\n");
        EXPECT_GE(r.erreurs, 1) << Rapport();
        EXPECT_TRUE(Signale("Number beyond what a value holds: ")) << Rapport();
        for (const EnregistrementTrajet& e : k.trajet.enregistrements)
            for (float v : e.valeurs) ASSERT_TRUE(std::isfinite(v)) << Rapport();
        ASSERT_GE(fins.size(), 2u) << Rapport();
        EXPECT_NEAR(fins.back().x, 10.0f, 1e-3f) << Rapport();
        EXPECT_NEAR(fins.back().y, c.y, 1e-3f) << Rapport();
    }
}

TEST_F(Fautes, UnTempsDeMouvementQuAucunReelNeTientEstUneErreurSansTempsInfini)
{
    // Positions that a float holds (1e37 to 3.4e38) whose move lengths or times do not: an
    // error of the run for each such move, which adds nothing, so that the machining time of
    // the run and of its records stays the sum of the other moves instead of inf or nan.
    Configure("fanuc.cfg");
    const std::string e37 = "1" + std::string(37, '0') + ".", e38 = "3" + std::string(38, '0') + ".";
    const char* lignes[] = {"G1 X{37} F100.", "G1 X{38} F100.", "G0 X{38}\nG0 X-{38}", "G1 X{38} Y{38} F1.",
                            "G0 X{38} Y-{38}\nG1 X-{38} Y{38} F100.\nG1 X0. Y0."};
    for (const char* ligne : lignes) {
        SCOPED_TRACE(ligne);
        std::string t = ligne;
        for (size_t p; (p = t.find("{37}")) != std::string::npos;) t.replace(p, 4, e37);
        for (size_t p; (p = t.find("{38}")) != std::string::npos;) t.replace(p, 4, e38);
        VideTableEnregistrements(k);
        Dec(k).rapport.clear();
        // The Y move before: 10 mm at F100, 6 s.
        Decode("%\nO1\nG90 G0 X0. Y0. Z5.\nG1 Y10. F100.\n" + t + "\nM30\n");
        EXPECT_GE(r.erreurs, 1) << Rapport();
        EXPECT_TRUE(Signale("Machining time beyond what a value holds")) << Rapport();
        ASSERT_TRUE(std::isfinite(Dec(k).tempsUsinage)) << Dec(k).tempsUsinage << "\n" << Rapport();
        EXPECT_GE(Dec(k).tempsUsinage, 6.0f) << Rapport();
        for (const EnregistrementTrajet& e : k.trajet.enregistrements) ASSERT_TRUE(std::isfinite(e.temps));
    }
}

TEST_F(Fautes, UneBandeOuUneMacroQuiNEstPasUnFichierEstIllisible)
{
    // A folder reads as nothing and a device without end makes a line that grows until memory
    // runs out: each is refused as a file that cannot be read, the tape at once, the macro as a
    // missing one whose block still runs.
    Configure("fanuc.cfg");
    namespace fs = std::filesystem;
    fs::create_directories(dossier.Hote("dossier.nc"));
    for (const std::string& bande : {dossier.Hote("dossier.nc"), std::string("/dev/zero")}) {
        SCOPED_TRACE(bande);
        VideTableEnregistrements(k);
        DecodeFichier(bande);
        EXPECT_EQ(r.ouvert, 0) << Rapport();
    }
    fs::create_directories(dossier.Hote("macros/M77.mac"));
    fs::create_symlink("/dev/zero", dossier.Hote("macros/M78.mac"));
    for (const char* m : {"M77", "M78"}) {
        SCOPED_TRACE(m);
        VideTableEnregistrements(k);
        Dec(k).rapport.clear();
        Configure("fanuc.cfg");
        Dec(k).cfg.canaux[0].texte7 = std::string(dossier.Win("macros/").c_str());
        Verifie(Decode(std::string("%\nO1\nG90 G0 X0 Y0 Z5\n") + m + "\nG0 Z10\nM30\n"), {{0, 0, 5}, {0, 0, 10}});
        EXPECT_TRUE(Signale(std::string("No macro file ") + m)) << Rapport();
    }
}

// After a long while, opens a pipe's writing end each time a reader waits on it, so that a
// run waiting for a writer goes on (and the test fails) instead of hanging.
struct GardeTube {
    std::string chemin;
    std::atomic<bool> fini{false}, ouvert{false};
    std::thread t;
    explicit GardeTube(std::string c) : chemin(std::move(c))
    {
        t = std::thread([this] {
            for (int i = 0; !fini; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (i < 100) continue;
                const int fd = ::open(chemin.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd < 0) continue;
                ouvert = true;
                ::close(fd);
            }
        });
    }
    ~GardeTube()
    {
        fini = true;
        t.join();
    }
};

TEST_F(Fautes, UnTubeNommeCommeBandeOuMacroEstIllisibleSansAttendre)
{
    // A named pipe opens only once a writer comes: as a tape or a macro it is refused as a file
    // that cannot be read, at once.
    Configure("fanuc.cfg");
    ASSERT_EQ(::mkfifo(dossier.Hote("tube.nc").c_str(), 0600), 0);
    {
        GardeTube garde(dossier.Hote("tube.nc"));
        for (const std::string& bande : {dossier.Hote("tube.nc"), dossier.Hote("TUBE.NC")}) {
            SCOPED_TRACE(bande);
            VideTableEnregistrements(k);
            DecodeFichier(bande);
            EXPECT_EQ(r.ouvert, 0) << Rapport();
        }
        EXPECT_FALSE(garde.ouvert) << "the run waited for a writer";
    }
    std::filesystem::create_directories(dossier.Hote("macros"));
    ASSERT_EQ(::mkfifo(dossier.Hote("macros/M79.mac").c_str(), 0600), 0);
    GardeTube garde(dossier.Hote("macros/M79.mac"));
    VideTableEnregistrements(k);
    Dec(k).rapport.clear();
    Configure("fanuc.cfg");
    Dec(k).cfg.canaux[0].texte7 = std::string(dossier.Win("macros/").c_str());
    Verifie(Decode("%\nO1\nG90 G0 X0 Y0 Z5\nM79\nG0 Z10\nM30\n"), {{0, 0, 5}, {0, 0, 10}});
    EXPECT_TRUE(Signale("No macro file M79")) << Rapport();
    EXPECT_FALSE(garde.ouvert) << "the run waited for a writer";
}

TEST_F(Fautes, UneConfigurationQuiNestPasUnFichierEstIllisibleSansAttendre)
{
    // A device without end would make one endless line, and a pipe would hold the reading:
    // like a folder, each is a configuration that cannot be read, at once, and the tables stay
    // the defaults'.
    ASSERT_EQ(::mkfifo(dossier.Hote("tube.cfg").c_str(), 0600), 0);
    std::filesystem::create_directories(dossier.Hote("dossier.cfg"));
    GardeTube garde(dossier.Hote("tube.cfg"));
    for (const std::string& c : {std::string("/dev/zero"), dossier.Hote("tube.cfg"), dossier.Hote("dossier.cfg")}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ChargeConfigurationDecodeur(k, c), 1);
    }
    // Read through its channel's name, as a run of several channels does.
    Dec(k).cfg.dossierConfiguration = dossier.Hote() + "/";
    Dec(k).cfg.canaux[0].configuration = "tube.cfg";
    LitConfigurationControleur(k);
    EXPECT_FALSE(garde.ouvert) << "the reading waited for a writer";
}

TEST_F(Fautes, LaLigneDUnMessageSansNumeroDeBlocEstJusteAvantEtApresUnRetour)
{
    // The lines of a tape without sequence numbers are counted on from the last message's,
    // and from the start again when the reading goes back (a loop's second pass).
    Configure("fanuc.cfg");
    Decode("%\nO1\n#1=0\nG0 X1.\nWHILE [#1 LT 2] DO1\nX1.\n#1=#1+1\nEND1\n\r\nX1.\nX1.\nM30\n");
    EXPECT_EQ(r.rapport, (std::vector<std::string>{"[1] line 6 Null move", "[1] line 6 Null move",
                                                   "[1] line 10 Null move", "[1] line 11 Null move"}));
}

TEST_F(Fautes, LesLignesBlanchesNeComptentPasCommeInstructions)
{
    // 300 lines of blanks between two moves pass a limit of 100 statements without a move; a
    // loop padded with blank lines is still stopped by it.
    Configure("fanuc.cfg");
    std::string blanches;
    for (int i = 0; i < 100; ++i) blanches += "\n \r\n\t \n";
    Verifie(Decode("%\nO1\nG90 G0 X0 Y0 Z5\n" + blanches + "G0 Z10\nM30\n", 100), {{0, 0, 5}, {0, 0, 10}});
    EXPECT_EQ(r.limiteAtteinte, 0) << Rapport();
    Decode("%\nO1\nN10 G90\n" + blanches + "N20 GOTO 10\nM30\n", 100);
    EXPECT_EQ(r.limiteAtteinte, 1) << Rapport();
}

TEST_F(Fautes, ToutesLesFinsDeLigneSeparentLesBlocs)
{
    // LF, CR LF or a CR alone: the same blocks, and a jump finds its line in each.
    Configure("fanuc.cfg");
    for (const std::string fin : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(fin == "\r" ? "CR" : fin == "\n" ? "LF" : "CR LF");
        VideTableEnregistrements(k);
        std::string bande;
        for (const char* ligne :
             {"%", "O1", "N1 G90 G0 X0. Y0. Z5.", "GOTO3", "N2 G1 X99. F100.", "N3 G1 X10. F100.", "Y10.", "M30"})
            bande += std::string(ligne) + fin;
        Verifie(Decode(bande), {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}});
        EXPECT_EQ(r.erreurs, 0) << Rapport();
    }
}

TEST_F(Fautes, UneBoucleDeMouvementsQuiNeVontNullePartEstArreteeParLaLimite)
{
    // A block that moves nowhere at each pass of a loop makes no move for the statement limit:
    // the run stops, naming the line it reached, instead of reading the loop for ever. A loop
    // that moves the tool is left to the block limit.
    struct Cas {
        const char* quoi;
        std::string configuration, bande;
        int limite;
    };
    const Cas cas[] = {
        {"a block back to itself", "", "%\nO1\nN1 G0 X1.\nN2 GOTO1\nM30\n", 1},
        {"the same move twice a pass", "", "%\nO1\nN1 G0 X1.\nX1.\nGOTO1\nM30\n", 1},
        // The configuration chains a jump to X's row, so that the tape's first block jumps
        // to itself.
        {"a word the configuration makes a jump", "controleur=FANUC\ncode=COND_GOTO,GO,TO,-10,46\ncode=XX,X,1,1\n",
         "%\nN1 G90 G0 X1. Y2. Z3.\nN4 M30\n", 1},
        {"moves that go somewhere", "", "%\nO1\nN1 G0 X1.\nX2.\nGOTO1\nM30\n", 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        VideTableEnregistrements(k);
        Dec(k).rapport.clear();
        if (c.configuration.empty())
            Configure("fanuc.cfg");
        else
            ASSERT_EQ(ChargeConfigurationDecodeur(k, Ecrit("controleur.cfg", c.configuration)), 0);
        Dec(k).limiteBlocs = 2000;
        Decode(c.bande, 100);
        Dec(k).limiteBlocs = 0;
        EXPECT_EQ(r.limiteAtteinte, c.limite) << Rapport();
        if (c.limite == 1) {
            EXPECT_LT(r.blocs, 400) << Rapport();
            EXPECT_TRUE(Signale("Statement limit reached without a move: 100")) << Rapport();
        } else {
            // The block limit says itself, not the statement limit.
            EXPECT_TRUE(Signale("Block limit reached: 2000")) << Rapport();
            EXPECT_FALSE(Signale("Statement limit")) << Rapport();
        }
    }
}

TEST_F(Fautes, UnNumeroCalculeQuAucunEntierNeTientEstRefuse)
{
    // G10 sets the parameters of a table from the tape's P number and the configuration's
    // bases: a number that the sum or the product of the two puts past an int is an error of
    // the run saying it, sets nothing, and the blocks after it run; a number within an int
    // sets its parameter.
    const std::string g10 = "fonction_g=10,10,1\ncode=REP,L,1,0\ncode=PRG,P,1,0\nreglage=0,1\n";
    const struct {
        const char* reglages;
        const char* bloc;
        int numero; // the parameter set, or 0 for none
    } cas[] = {
        {"reglage=57,5000\n", "G10 L20 P2 X7.", 5021},
        {"reglage=57,5000\n", "G10 L20 P107374200 X7.", 0},               // 20 times P
        {"reglage=57,5000\n", "G10 L20 P-107374500 X7.", 0},              // 20 times P, below
        {"reglage=57,2147483000\nreglage=0,1000\n", "G10 L20 P1 X7.", 0}, // base plus the axis
        {"reglage=33,7000\n", "G10 L12 P3 R7.", 7003},
        {"reglage=33,2147483000\n", "G10 L12 P2147483000 R7.", 0}, // base plus P
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.reglages) + c.bloc);
        Configure("fanuc.cfg", g10 + c.reglages);
        VideTableEnregistrements(k);
        const auto fins = Decode(std::string("%\nO1\nG90 G0 X0. Y0. Z5.\n") + c.bloc + "\nG1 X10. Y0. F100.\nM30\n");
        EXPECT_EQ(Signale("Index out of range"), c.numero == 0) << Rapport();
        EXPECT_EQ(r.erreurs, c.numero == 0 ? 1 : 0) << Rapport();
        if (c.numero) {
            EXPECT_FLOAT_EQ(ValeurVariableParNumero(k, 3, c.numero), 7.0f);
        }
        int poses = 0; // the parameters given the block's value
        for (const VariableControleur& v : Dec(k).magasins[1]) poses += v.genre == 3 && v.valeur == 7.0f;
        EXPECT_EQ(poses, c.numero ? 1 : 0) << "no parameter of a wrapped number";
        ASSERT_FALSE(fins.empty()) << Rapport();
        EXPECT_NEAR(fins.back().x, 10.0f, 1e-3f) << Rapport();
    }
}

TEST_F(Fautes, UneTableQuAucunEntierNeCompteNestPasDeclaree)
{
    // A declared table holds the product of its dimensions (each one more than its bound; a
    // frame ten frames of three values): one whose size no int holds declares nothing, not a
    // table of a wrapped size.
    const struct {
        const char* declaration;
        int elements; // 0: refused
    } cas[] = {
        {"T[4,5],RW,3,REAL", 30},
        {"T[2147483647],RW,3,REAL", 0},
        {"T[65535,65535],RW,3,REAL", 0},
        {"T[99999999],RW,3,FRAME", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.declaration);
        Configure("sinumerik840d.cfg", std::string("declare=") + c.declaration + "\n");
        const DeclarationVariable& t = Dec(k).cfg.declarations[3];
        EXPECT_EQ(t.nbElements, c.elements);
        EXPECT_EQ(t.nom, c.elements ? "T" : "");
        for (int d : t.dimensions) EXPECT_GE(d, 0);
    }
}

TEST_F(Fautes, UnEntierDeConfigurationQuAucunIntNeTientRefuseSaLigne)
{
    // A whole number past an int's range, in any whole-number field of any keyword, refuses its
    // line: an error naming the number and the line, and nothing of the line set (not a value
    // wrapped into an int). The same line with a number an int holds sets what it says.
    const struct {
        const char* refusee;
        const char* nombre;
        const char* acceptee;
    } cas[] = {
        {"option693=99999999999", "99999999999", "option693=5"},
        {"format=5,1,0,0,99999999999,3,0,0,0,99", "99999999999", "format=5,1,0,0,7,2,0,0,0,99"},
        {"format_mot=1,0,0,6,2,0,-99999999999", "-99999999999", "format_mot=1,0,0,6,2,0,1"},
        {"code=REP,L,99999999999,0", "99999999999", "code=REP,L,1,0"},
        {"code=REP,L,1,0,2147483648", "2147483648", "code=REP,L,1,0,2"},
        {"fonction_g=99999999999,10,1", "99999999999", "fonction_g=10,10,1"},
        {"fonction_g=10,10,1,99999999999", "99999999999", "fonction_g=10,10,1,3"},
        {"compagnons=G99999999999:Z", "99999999999", "compagnons=G81:Z"},
        {"compagnons=G81:Z,G99999999999", "99999999999", "compagnons=G81:Z,G80"},
        {"triplet=2,99999999999,4", "99999999999", "triplet=2,3,4"},
        {"lien_g=7,81,99999999999", "99999999999", "lien_g=7,81"},
        {"fonction_m=99999999999,6.", "99999999999", "fonction_m=3,6."},
        {"reglage=57,99999999999", "99999999999", "reglage=57,2147483647"},
        {"reglage=-99999999999,1", "-99999999999", "reglage=57,-2147483648"},
        {"declare=T[4,99999999999],RW,3,REAL", "99999999999", "declare=T[4,5],RW,3,REAL"},
        {"declare=T,RW,99999999999,REAL", "99999999999", "declare=T,RW,3,REAL"},
        {"declare=T[99999999999],RW,900,REAL", "99999999999", "declare=T[2],RW,4,REAL"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.refusee);
        Configure("fanuc.cfg");
        const std::string avant = Empreinte(k);
        Configure("fanuc.cfg", std::string(c.refusee) + "\n");
        EXPECT_TRUE(Empreinte(k) == avant) << "the refused line set something";
        const std::vector<std::string>& rapport = Dec(k).rapport;
        const std::string attendu = std::string("Index out of range ") + c.nombre + " : " + c.refusee;
        EXPECT_TRUE(std::find(rapport.begin(), rapport.end(), attendu) != rapport.end())
            << attendu << " not in the report, whose last line is: " << (rapport.empty() ? "" : rapport.back());
        const size_t signales = rapport.size();
        Configure("fanuc.cfg", std::string(c.acceptee) + "\n");
        EXPECT_TRUE(Empreinte(k) != avant) << c.acceptee << " set nothing";
        for (size_t i = signales; i < rapport.size(); ++i)
            EXPECT_EQ(rapport[i].find("Index out of range"), std::string::npos) << rapport[i];
    }
}

TEST_F(Fautes, UnIndiceDeTableauHorsDeSesDimensionsEstHorsLimites)
{
    // The place of an element of a declared table: its indices by the declaration's
    // dimensions. More indices than dimensions, or a place that no int holds, is out of range.
    Configure("sinumerik840d.cfg");
    DeclarationVariable& t = Dec(k).cfg.declarations[0];
    const struct {
        std::vector<int> dimensions;
        const char* indices;
        int place;
    } cas[] = {
        {{4, 5}, "1,2", 7},
        {{4, 5, 3}, "1,2,2", 23},
        {{0, 2147483647}, "1000000,1000000", -1},
        {{0, 1000000, 1000000, 1000000}, "1,1,1,1", -1},
        {{1, 1, 1, 1, 1, 1, 1, 1}, "0,0,0,0,0,0,0,0,0", -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.indices);
        std::fill(std::begin(t.dimensions), std::end(t.dimensions), 0);
        std::copy(c.dimensions.begin(), c.dimensions.end(), t.dimensions);
        EXPECT_EQ(IndiceLineaire(k, c.indices, 0), c.place);
    }
}

TEST_F(Fautes, UneLettreDeCodeChangeeEntreDeuxBandesEstLue)
{
    // The words' addresses are looked up by their first letter: letters changed in the code
    // table after a run (as the machine's set-up or a form may) are those the next run reads.
    Configure("fanuc.cfg");
    Verifie(Decode("%\nO1\nG90 G0 X5. Y0. Z0.\nM30\n"), {{5, 0, 0}});
    const int x = FonctionDefinie(k, 2);
    ASSERT_GE(x, 0);
    std::snprintf(k.decodeur.codes[x].lettres, sizeof k.decodeur.codes[x].lettres, "Q");
    VideTableEnregistrements(k);
    Verifie(Decode("%\nO1\nG90 G0 Q7. Y0. Z0.\nM30\n"), {{7, 0, 0}});
}
