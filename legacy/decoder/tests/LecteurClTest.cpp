// CL files of the five layouts written from one small APT program, read, listed as APT,
// executed into path records and written as ISO blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/LecteurCl.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/tests/EcrivainCl.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"
#include "platform/win32/tests/DossierTemporaire.h"

using namespace ecrivain_cl;

namespace {

struct FichiersCl : testing::Test {
    NoyauDonnees donnees;
    NoyauAncien k;
    DossierTemporaire dossier;
    void SetUp() override
    {
        ASSERT_EQ(donnees.Ouvre(k), 0);
        ASSERT_EQ(ChargeConfigurationDecodeur(k, ORVANIX_SOURCE_DIR "/data/legacy/decodeur/fanuc.cfg"), 0);
    }
    void TearDown() override { FermeNoyau(k); }
    std::string Ecrit(const std::string& nom, const std::string& contenu)
    {
        std::ofstream(dossier.Hote(nom), std::ios::binary) << contenu;
        return dossier.Hote(nom);
    }
    std::string Lit(const std::string& chemin)
    {
        std::ifstream f(chemin, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    }
};

std::string Lignes(const std::vector<std::string>& v)
{
    std::string t;
    for (const std::string& l : v) t += l + "\n";
    return t;
}

} // namespace

// The program of EcrivainCl.h as its APT listing, its ISO blocks and its path, the same in
// every layout. Times by hand (rapid 10000 mm/min on every axis): rapid 45 mm 0.27 s, feed
// 7 mm at 200 mm/min 2.1 s, then at 400 mm/min 40 mm 6 s, 20 mm 3 s, the quarter circle of
// radius 10 (15.70796 mm) 2.356194 s, 30 mm 4.5 s twice, rapid 52 mm 0.312 s; the drilling
// cycle at 100 mm/min: over the first hole at Z50 (20 mm, 0.12 s), down to R (48 mm, 0.288
// s), 10 mm fed (6 s), back to R (0.06 s); to the second hole at R (20 mm, 0.12 s), the
// same 6.06 s; up 48 mm to Z50 (0.288 s): 35.986194 s.
TEST_F(FichiersCl, LesCinqDispositionsDonnentLeMemeProgramme)
{
    const std::string apt = "PARTNO ESSAI CL\n"
                            "CUTTER 10.000,   0.000,   0.000,   0.000\n"
                            "       0.000,   0.000,   50.000\n"
                            "TOOLNO /  3.000\n"
                            "SPINDL / RPM , 1000.000 , CLW\n"
                            "FROM   0.000,   0.000,   50.000\n"
                            "RAPID\n"
                            "GOTO   0.000,   0.000,   5.000\n"
                            "FEDRAT / 200.000\n"
                            "GOTO   0.000,   0.000,   -2.000\n"
                            "FEDRAT / MMPM , 400.000\n"
                            "GOTO   40.000,   0.000,   -2.000\n"
                            "       40.000,   20.000,   -2.000\n"
                            "ARC    30.000,   20.000,   -2.000   0.000   0.000   1.000\n"
                            "       10.000\n"
                            "GOTO   0.000,   30.000,   -2.000\n"
                            "       0.000,   0.000,   -2.000\n"
                            "RAPID\n"
                            "GOTO   0.000,   0.000,   50.000\n"
                            "CYCLE / DRILL ,  8.000 ,  2.000 , MMPM , 100.000\n"
                            "GOTO   20.000,   10.000,   0.000\n"
                            "       40.000,   10.000,   0.000\n"
                            "CYCLE / OFF\n"
                            "RAPID\n"
                            "GOTO   40.000,   10.000,   50.000\n"
                            "TOOLNO /  5.000\n"
                            "END\n";
    // Absolute arc centres (the output's default centre mode); the cycle as its moves, the
    // second hole reached at R; the end's point move changes the motion mode back to feed.
    const std::vector<std::string> iso = {"N1G0X0Y0Z5",   "N2G1Z-2F200", "N3X40F400", "N4Y20",    "N5G3X30Y30I30J20",
                                          "N6G1X0",       "N7Y0",        "N8G0Z50",   "N9X20Y10", "N10Z2",
                                          "N11G1Z-8F100", "N12G0Z2",     "N13X40",    "N14G1Z-8", "N15G0Z2",
                                          "N16Z50",       "N17G1"};
    struct Point {
        int mode, outil;
        float x, y, z;
    };
    const std::vector<Point> trajet = {
        {-1, 3, 0, 0, 0},    {1, 3, 0, 0, 5},    {0, 3, 0, 0, -2},   {0, 3, 40, 0, -2},   {0, 3, 40, 20, -2},
        {13, 3, 30, 30, -2}, {0, 3, 0, 30, -2},  {0, 3, 0, 0, -2},   {1, 3, 0, 0, 50},    {1, 3, 20, 10, 50},
        {1, 3, 20, 10, 2},   {0, 3, 20, 10, -8}, {1, 3, 20, 10, 2},  {1, 3, 40, 10, 2},   {1, 3, 40, 10, 2},
        {0, 3, 40, 10, -8},  {1, 3, 40, 10, 2},  {1, 3, 40, 10, 50}, {-1, 5, 40, 10, 50}, {0, 5, 40, 10, 50}};
    for (int d = 1; d <= 5; ++d) {
        SCOPED_TRACE("layout " + std::to_string(d));
        VideTableEnregistrements(k);
        const std::string cl = Ecrit("essai.cl", ecrivain_cl::Ecrit(ProgrammeEssai(d), d));
        const std::string listing = dossier.Hote("essai.apt");
        const ResultatCl r = ExecuteClComplet(k, cl, d, listing, false);
        ASSERT_TRUE(r.ouvert);
        EXPECT_EQ(r.erreurs, 0) << Lignes(r.rapport);
        EXPECT_EQ(Lit(listing), apt);
        EXPECT_NEAR(r.temps, 35.986194f, 1e-3f);
        std::vector<Point> obtenu;
        int pasArc = 0;
        for (const EnregistrementTrajet& e : k.trajet.enregistrements) {
            if (e.genre != ENR_MOUVEMENT) continue;
            if (e.code == MODE_ARC_ANTIHORAIRE) {
                ++pasArc;
                EXPECT_NEAR(std::hypot(e.valeurs[0] - 30.0f, e.valeurs[1] - 20.0f), 10.0f, 1e-3f);
                continue;
            }
            obtenu.push_back({e.code, e.outil, e.valeurs[0], e.valeurs[1], e.valeurs[2]});
        }
        EXPECT_GT(pasArc, 10);
        ASSERT_EQ(obtenu.size(), trajet.size());
        for (size_t i = 0; i < trajet.size(); ++i) {
            EXPECT_EQ(obtenu[i].mode, trajet[i].mode) << i;
            EXPECT_EQ(obtenu[i].outil, trajet[i].outil) << i;
            EXPECT_NEAR(obtenu[i].x, trajet[i].x, 1e-3f) << i;
            EXPECT_NEAR(obtenu[i].y, trajet[i].y, 1e-3f) << i;
            EXPECT_NEAR(obtenu[i].z, trajet[i].z, 1e-3f) << i;
        }
        const ResultatCl s = ExecuteClComplet(k, cl, d, "", true);
        EXPECT_EQ(s.iso, iso) << Lignes(s.iso);
        EXPECT_NEAR(s.temps, r.temps, 1e-4f);
        // The installation's sample of the layout is this program.
        EXPECT_EQ(Lit(ORVANIX_SOURCE_DIR "/data/legacy/decodeur/cl/essai-" + std::to_string(d) + ".cl"), Lit(cl));
    }
}

// The CL file and its listing named in the stored form (a drive, backslashes) are the files of
// the folder they name: the file is read there and the listing written there, not beside it.
TEST_F(FichiersCl, DesCheminsEnFormeWindowsDesignentLesFichiersDuDossier)
{
    Ecrit("essai.cl", ecrivain_cl::Ecrit(ProgrammeEssai(1), 1));
    const ResultatCl r =
        ExecuteClComplet(k, dossier.Win("essai.cl").c_str(), 1, dossier.Win("essai.apt").c_str(), false);
    ASSERT_TRUE(r.ouvert);
    EXPECT_TRUE(r.listingEcrit);
    EXPECT_EQ(Lit(dossier.Hote("essai.apt")).rfind("PARTNO ESSAI CL\n", 0), 0u);
}

TEST(ReelsIbm, Conversions)
{
    struct Cas {
        uint32_t ibm;
        float attendu;
    } cas[] = {{0x41100000u, 1.0f},
               {0xC1100000u, -1.0f},
               {0x42640000u, 100.0f},
               {0x40800000u, 0.5f},
               {0x00100000u, 0.0f},
               {0x0000FFFFu, 0.0f},
               {0x3F100000u, 1.0f / 256.0f},
               {0x21100000u, 0.0f}, // an exponent more than 30 below 64
               {0x4110000Fu, 1.0f + 15.0f / 1048576.0f}};
    for (const Cas& c : cas) EXPECT_FLOAT_EQ(IbmVersIeee(c.ibm), c.attendu) << std::hex << c.ibm;
}

// Records around the main program: what the reader makes of them, in a layout.
struct CasCl : FichiersCl {
    ResultatCl r;
    std::string listing;
    void Execute(const std::vector<Enregistrement>& p, int d, bool iso = false)
    {
        const std::string cl = Ecrit("cas.cl", ecrivain_cl::Ecrit(p, d));
        r = ExecuteClComplet(k, cl, d, dossier.Hote("cas.apt"), iso);
        listing = Lit(dossier.Hote("cas.apt"));
    }
    // The straight and arc records of the path.
    std::vector<int> Modes()
    {
        std::vector<int> m;
        for (const EnregistrementTrajet& e : k.trajet.enregistrements)
            if (e.genre == ENR_MOUVEMENT && (m.empty() || m.back() != e.code)) m.push_back(e.code);
        return m;
    }
};

TEST_F(CasCl, UnCercleHorsDesRayonsPermisNOuvreAucunArc)
{
    for (double rayon : {10000.0, 0.001}) {
        for (int d : {1, 3, 5}) {
            SCOPED_TRACE("layout " + std::to_string(d) + " radius " + std::to_string(rayon));
            std::vector<Mot> cercle = {I(0), I(4), I(0), I(0), I(0)};
            if (d == 5) cercle.push_back(I(0));
            for (double v : {0.0, 0.0, 0.0, 0.0, 0.0, 1.0, rayon}) cercle.push_back(V(v));
            Execute({{5000, 3, {V(0), V(0), V(0)}},
                     {3000, 2, cercle},
                     {5000, 5, {V(10), V(0), V(0), V(10), V(10), V(0)}},
                     {14000, 0, {}}},
                    d, true);
            EXPECT_EQ(r.iso, (std::vector<std::string>{"N1G1X10Y0Z0", "N2Y10"})) << Lignes(r.iso);
        }
    }
}

TEST_F(CasCl, LignesDeListing)
{
    // A text longer than a line is cut at 80 columns, the last one '*'; TLAXIS given by a
    // keyword makes no line and no command; the other TLAXIS does.
    std::vector<Mot> texte;
    for (int i = 0; i < 13; ++i) texte.push_back(T("ABCDEF"));
    Execute({{2000, 1044, texte}, {9000, 1, {K(71), V(0), V(1)}}, {9000, 1, {V(0), V(0), V(1)}}, {14000, 0, {}}}, 3);
    const std::string premiere = listing.substr(0, listing.find('\n'));
    EXPECT_EQ(premiere.size(), 80u);
    EXPECT_EQ(premiere.substr(0, 13), "PPRINT ABCDEF");
    EXPECT_EQ(premiere.back(), '*');
    EXPECT_EQ(listing.substr(premiere.size() + 1), "TLAXIS   0.000,   0.000,   1.000\n");
    EXPECT_EQ(r.commandes, 2);
}

TEST_F(CasCl, LongueursMensongeresEtTexteInvalide)
{
    const std::vector<Enregistrement> p = {
        {5000, 3, {V(0), V(0), V(0)}}, {5000, 5, {V(10), V(0), V(0)}}, {5000, 5, {V(20), V(0), V(0)}}, {14000, 0, {}}};
    // Layout 1: the second record claims more than its block holds.
    std::string f = ecrivain_cl::Ecrit(p, 1);
    const size_t second = 4 + 12 + 4 + 24 + 16;
    uint16_t faux = 2000;
    std::memcpy(&f[second], &faux, 2);
    const ResultatCl r1 = ExecuteClComplet(k, Ecrit("a.cl", f), 1, "", true);
    EXPECT_TRUE(r1.iso.empty()) << Lignes(r1.iso);
    EXPECT_GE(r1.erreurs, 1);
    // Layout 3: a record longer than the file.
    std::string g = ecrivain_cl::Ecrit(p, 3);
    faux = 60000;
    std::memcpy(&g[2], &faux, 2);
    const ResultatCl r3 = ExecuteClComplet(k, Ecrit("b.cl", g), 3, "", true);
    EXPECT_TRUE(r3.iso.empty());
    // Layout 4: a character that is no field stops the trace.
    std::string t = ecrivain_cl::Ecrit(p, 4);
    t[t.find("F+1")] = 'Q';
    VideTableEnregistrements(k);
    const ResultatCl r4 = ExecuteClComplet(k, Ecrit("c.cl", t), 4, "", false);
    EXPECT_EQ(Dec(k).statutTrace, -1);
    EXPECT_GE(r4.erreurs, 1);
    const std::string rapport = Lignes(Dec(k).rapport);
    EXPECT_NE(rapport.find("CL record length does not fit its block or buffer: 2000"), std::string::npos) << rapport;
    EXPECT_NE(rapport.find("Bad character in the CL text record"), std::string::npos) << rapport;
    // The same records with true lengths.
    Execute(p, 1, true);
    EXPECT_EQ(r.iso, (std::vector<std::string>{"N1G1X10Y0Z0", "N2X20"}));
}

TEST_F(CasCl, UnEnregistrementDeFinDUnAutreSousTypeEstPasseAvecSonCorps)
{
    // A 14000 record of subtype 1 with a body ends nothing: the moves after it are read.
    const std::vector<Enregistrement> p = {
        {5000, 3, {V(0), V(0), V(0)}}, {14000, 1, {V(7)}}, {5000, 5, {V(10), V(0), V(0)}}, {14000, 0, {}}};
    for (int disposition = 1; disposition <= 5; ++disposition) {
        Execute(p, disposition, true);
        EXPECT_EQ(r.iso, (std::vector<std::string>{"N1G1X10Y0Z0"})) << "layout " << disposition;
    }
}

TEST_F(CasCl, UnFichierCoupeDansUnEnregistrementEstUneErreur)
{
    const std::vector<Enregistrement> p = {
        {5000, 3, {V(0), V(0), V(0)}}, {5000, 5, {V(10), V(0), V(0)}}, {5000, 5, {V(20), V(0), V(0)}}, {14000, 0, {}}};
    for (int d = 1; d <= 5; ++d) {
        SCOPED_TRACE(d);
        const std::string entier = ecrivain_cl::Ecrit(p, d);
        // Cut in the middle of the last record: its header announces more than is left.
        const std::string coupe = entier.substr(0, entier.size() - 6);
        Dec(k).rapport.clear();
        const ResultatCl r1 = ExecuteClComplet(k, Ecrit("coupe.cl", coupe), d, "", false);
        EXPECT_GE(r1.erreurs, 1);
        EXPECT_NE(Lignes(r1.rapport).find("The CL file ends inside a record"), std::string::npos) << Lignes(r1.rapport);
        // The whole file ends cleanly.
        const ResultatCl r2 = ExecuteClComplet(k, Ecrit("entier.cl", entier), d, "", false);
        EXPECT_EQ(r2.erreurs, 0) << Lignes(r2.rapport);
    }
}
