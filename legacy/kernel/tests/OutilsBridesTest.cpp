// The legacy tool table file, tool sections for the sweep, and clamp files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "legacy/kernel/Brides.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/OutilsNoyau.h"
#include "legacy/kernel/SectionsOutils.h"
#include "legacy/kernel/tests/NoyauEssai.h"

namespace {

// A tool line of the fixed columns: name, designation, code, number, then the float columns.
std::string Ligne(const char* nom, int code, int numero, float c15 = 0.0f, const char* ref = "", const char* ref2 = "")
{
    char t[400];
    std::snprintf(
        t, sizeof t,
        "%-20s%-20s%5d%8d%7.3f%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f%-20s%10.3f%10.3f%10.3f%10d%10.3f%-20s%10.3f%10d\n",
        nom, "DESIG", code, numero, 1.0, 2.0, 3.0, 0.5, 0.0, 50.0, 0.0, ref, 0.0, 4.0, double(c15), 0, 0.0, ref2, 10.0,
        0);
    return t;
}

} // namespace

TEST(TableOutils, LectureDeLInstallationEtAllerRetour)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ASSERT_EQ(LitTableOutils(k, nullptr, "defaut.lib"), 1);
    ASSERT_EQ(k.outils.nombre, 4);
    EXPECT_EQ(k.outils.outils[0].nom, "FR10");
    EXPECT_EQ(k.outils.outils[0].genre, 1);
    EXPECT_FLOAT_EQ(k.outils.outils[0].champ14, 5.0f); // kind 1: the shank radius is the radius
    EXPECT_EQ(k.outils.outils[3].genre, 31);
    EXPECT_EQ(FamilleOutil(k, 3), 30);
    const std::string copie = n.dossier.Chemin("copie.lib");
    EcritTableOutils(k, copie.c_str());
    const std::string original = essai::Source("data/legacy/outil/defaut.lib");
    std::ifstream a(original), b(copie);
    std::string la, lb;
    std::getline(a, la), std::getline(b, lb);
    std::getline(a, la), std::getline(b, lb);
    while (std::getline(a, la) && std::getline(b, lb)) EXPECT_EQ(la.substr(0, 120), lb.substr(0, 120));
}

TEST(TableOutils, ColonnesCodesEtCasLimites)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    std::string texte = " en-tete\n \n";
    texte += Ligne("NOM OUTIL", 2011, 7);           // role 2, external 11: internal 31
    texte += Ligne("DIX", 10, 8, 0.0f);             // external 10 stays 10
    texte += Ligne("TRENTE7", 17, 9, 0.0f, "REFX"); // kind 37 without columns 191-210
    texte += "COURT               \n";              // a line shorter than 230 columns
    n.dossier.Ecrit("t.lib", texte);
    ASSERT_EQ(LitTableOutils(k, nullptr, n.dossier.Chemin("t.lib").c_str()), 1);
    ASSERT_EQ(k.outils.nombre, 4);
    EXPECT_EQ(k.outils.outils[0].nom, "NOMOUTIL");
    EXPECT_EQ(k.outils.outils[0].role, 2);
    EXPECT_EQ(k.outils.outils[0].genre, 31);
    EXPECT_EQ(k.outils.outils[1].genre, 10);
    EXPECT_EQ(k.outils.outils[2].genre, 37);
    EXPECT_EQ(k.outils.outils[2].reference2, "REFX");
    EXPECT_EQ(k.outils.outils[2].reference, "");
    EXPECT_EQ(k.outils.outils[1].champ15, 100000.0f);
    EXPECT_EQ(k.outils.outils[3].orientation, -1.0f);
    EXPECT_EQ(k.outils.outils[3].itn, 0);
    EXPECT_EQ(k.outils.outils[3].genre, 0);
    EcritTableOutils(k, n.dossier.Chemin("r.lib").c_str());
    const std::string r = n.dossier.Lit("r.lib");
    EXPECT_NE(r.find(" 2011"), std::string::npos);
    EXPECT_NE(r.find("   30       8"), std::string::npos); // 10 writes back as 30

    // The 2001st tool is not read, and message 30 is reported.
    std::string gros = " a\n \n";
    for (int i = 0; i < 2001; ++i) gros += Ligne("T", 1, i);
    n.dossier.Ecrit("gros.lib", gros);
    ASSERT_EQ(LitTableOutils(k, nullptr, n.dossier.Chemin("gros.lib").c_str()), 1);
    EXPECT_EQ(k.outils.nombre, 2000);
    EXPECT_NE(k.journal.back().find("[3,30]"), std::string::npos);
    // Only the two header lines: an empty table. No file: 0 and the table kept.
    n.dossier.Ecrit("vide.lib", " a\n \n");
    ASSERT_EQ(LitTableOutils(k, nullptr, n.dossier.Chemin("vide.lib").c_str()), 1);
    EXPECT_EQ(k.outils.nombre, 0);
    EXPECT_EQ(LitTableOutils(k, nullptr, n.dossier.Chemin("absent.lib").c_str()), 0);
}

TEST(TableOutils, DefautsDUnNouvelOutil)
{
    NoyauAncien k;
    k.outils.nombre = 2;
    InitOutilDefaut(k, 0, 6);
    EXPECT_EQ(k.outils.outils[0].numero, 1);
    EXPECT_EQ(k.outils.outils[0].rayonCoin, 5.0f);
    k.unitePouce = 1;
    InitOutilDefaut(k, 1, 1);
    EXPECT_EQ(k.outils.outils[1].numero, 2);
    EXPECT_FLOAT_EQ(k.outils.outils[1].rayon, 0.4f);
    EXPECT_EQ(k.outils.outils[1].champ15, 4000.0f);
}

TEST(TableOutils, UnMaillageTropFinPourLaTailleDeLOutilEstRefuseAuJournal)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ASSERT_EQ(LitTableOutils(k, nullptr, "defaut.lib"), 1);
    // A cutter of radius 40,000 with a corner of 20,000: hundreds of profile points, and a
    // circle of thousands of steps at 0.001.
    OutilAncien& o = k.outils.outils[0];
    ASSERT_EQ(FamilleOutil(k, 0), 0);
    o.rayon = o.champ14 = 40000.0f;
    o.rayonCoin = 20000.0f;
    const struct {
        float tolerance;
        bool faces;
    } cas[] = {{0.001f, false}, {20.0f, true}};
    for (const auto& c : cas) {
        k.zb.ZBToleranceRevolution = k.zb.ZBToleranceArc = c.tolerance;
        o.geometriesFaites = false;
        k.journal.clear();
        const ZBMaillage* m = MaillageOutil(k, 0);
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->points.empty()) << c.tolerance; // the outlines stay
        EXPECT_EQ(m->patches.empty(), !c.faces) << c.tolerance;
        const bool refuse = std::any_of(k.journal.begin(), k.journal.end(), [](const std::string& l) {
            return l.find("Solid of revolution refused") != std::string::npos;
        });
        EXPECT_EQ(refuse, !c.faces) << c.tolerance;
    }
}

TEST(SectionsOutils, SectionDUnCylindreFilaireEtTourelle)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    k.outils.nombre = 2;
    PrepareOutil(k, 0);
    OutilAncien& f = k.outils.outils[0];
    f.genre = 1, f.numero = 1, f.rayon = 5, f.champ05 = 20, f.champ06 = 20, f.champ14 = 5;
    SectionOutil s;
    ASSERT_EQ(SectionOutilFil(k, 0, 0.01f, &s), 1);
    // The levels beyond the ends meet no segment; those between the ends are collinear.
    ASSERT_GE(s.items.size(), 4u);
    EXPECT_NEAR(s.items.front().r, 0.0f, 1e-5f);
    EXPECT_NEAR(s.items.front().z, -0.1f, 1e-5f);
    EXPECT_EQ(s.genre, 0);
    PrepareOutil(k, 1);
    OutilAncien& t = k.outils.outils[1];
    t.genre = 36, t.numero = 2, t.rayon = 2;
    SectionOutil st;
    st.items = {{1, 0, 1, 0, 1}, {1, 1, 1, 0, 1}};
    ASSERT_NE(SectionTournage(k, 1, 0.01f, &st), 0);
    EXPECT_EQ(st.genre, 5);
    EXPECT_EQ(st.pas, 33);
    ASSERT_NE(SectionTournage(k, 1, 0.0001f, &st), 0);
    EXPECT_EQ(st.pas, 49);
    EXPECT_EQ(SectionOutilFil(k, -1, 0.01f, &s), 0);
}

TEST(Brides, LectureDuMandrinDeLInstallation)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ASSERT_EQ(BrideLit(k, 0, "mandrin.clp"), 0);
    const BrideNoyau& b = k.slots.brides[0];
    EXPECT_EQ(b.nom, "mandrin.clp");
    EXPECT_EQ(b.numero, 1);
    ASSERT_EQ(b.elements.size(), 1u);
    EXPECT_EQ(b.elements[0].genre, 0);
    EXPECT_EQ(b.elements[0].somme, 1);
    EXPECT_EQ(b.placement.lu, 1);
    EXPECT_EQ(b.placement.genreOrientation, 3);
    EXPECT_FLOAT_EQ(b.placement.decalages[2], -30.0f);
    EXPECT_FALSE(b.maillage.patches.empty());
    ASSERT_TRUE(b.revolution);
    EXPECT_EQ(b.revolution->genre, 6);
    float rmax = 0.0f;
    for (size_t i = 1; i < b.revolution->profil.size(); i += 2) rmax = std::max(rmax, b.revolution->profil[i]);
    EXPECT_NEAR(rmax, 20.0f, 0.2f);
    EXPECT_EQ(BrideNumero(k, "mandrin.clp"), 1);
    EXPECT_EQ(BrideNumero(k, "absent.clp"), -2);
}

TEST(Brides, CasLimitesDesLignes)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    k.parametres["XHMCLP"] = n.dossier.Chemin("brides");
    n.dossier.Ecrit("brides/cube.stl", "solid c\n facet normal 0 0 1\n outer loop\n vertex 0 0 0\n vertex 1 0 0\n "
                                       "vertex 0 1 0\n endloop\n endfacet\nendsolid c\n");
    n.dossier.Ecrit("brides/b.clp", "# essai\nmodele=XHMCLP\\cube.stl\nplacement=x,12.5,1,2\ncorps=1,300,2\ninconnu\n");
    ASSERT_EQ(BrideLit(k, 1, "b.clp"), 0);
    const BrideNoyau& b = k.slots.brides[1];
    // The second token is a number: it is the first offset, and no axes.
    EXPECT_FLOAT_EQ(b.placement.decalages[0], 12.5f);
    EXPECT_EQ(b.placement.avecAxes, 0);
    EXPECT_EQ(b.placement.genreOrientation, 1);
    // Layer 300 is skipped and does not count in the positions.
    EXPECT_EQ(b.elements[0].somme, 1 * 1 + 2 * 2);
    // No revolution line: no body of revolution.
    EXPECT_FALSE(b.revolution);
    bool signale = false;
    for (const std::string& l : k.journal) signale = signale || l.find("inconnu") != std::string::npos;
    EXPECT_TRUE(signale);

    // A revolution with a profile file in the model's folder: written on the first load, read
    // back while it is current (here edited to radius 5 with its time kept), computed again
    // once the model changes.
    std::filesystem::copy_file(essai::Source("data/legacy/bride/mandrin.stl"), n.dossier.Chemin("brides/mandrin.stl"));
    n.dossier.Ecrit("brides/r.clp", "modele=XHMCLP\\mandrin.stl\ncorps=1\nrevolution=z,XHMODEL\\mandrin.rev\n");
    auto rayon = [&] {
        float r = 0.0f;
        const ObjetNoyau* o = k.slots.brides[2].revolution.get();
        for (size_t i = 1; o && i < o->profil.size(); i += 2) r = std::max(r, o->profil[i]);
        return r;
    };
    ASSERT_EQ(BrideLit(k, 2, "r.clp"), 0);
    EXPECT_NEAR(rayon(), 20.0f, 0.2f);
    const std::string rev = n.dossier.Chemin("brides/mandrin.rev");
    ASSERT_TRUE(std::filesystem::exists(rev));
    const auto date = std::filesystem::last_write_time(rev);
    // Fixed columns of ten.
    n.dossier.Ecrit("brides/mandrin.rev", "4\n     0.000     0.000\n     0.000     5.000\n    30.000     5.000\n"
                                          "    30.000     0.000\n");
    std::filesystem::last_write_time(rev, date);
    ASSERT_EQ(BrideLit(k, 2, "r.clp"), 0);
    EXPECT_NEAR(rayon(), 5.0f, 1e-4f);
    const std::string stl = n.dossier.Chemin("brides/mandrin.stl");
    std::filesystem::last_write_time(stl, std::filesystem::last_write_time(stl) + std::chrono::seconds(5));
    ASSERT_EQ(BrideLit(k, 2, "r.clp"), 0);
    EXPECT_NEAR(rayon(), 20.0f, 0.2f);

    std::string d;
    k.parametres.erase("XHMCLP");
    RepertoireBride(k, d);
    EXPECT_EQ(d, k.racine + "bride\\");
}
