// APT geometry definitions and APT motion statements written into the path table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "legacy/decoder/EntitesApt.h"
#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/ItemsAffichage.h"
#include "legacy/kernel/Apt.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/Trajet.h"
#include "legacy/kernel/tests/NoyauEssai.h"

namespace {

using Jetons = std::initializer_list<std::pair<int, float>>;

// A statement of a code, a name and tokens (numbers given as type 0).
int Instruction(NoyauAncien& k, int code, const char* nom, Jetons jetons, int tete = 1)
{
    InstructionApt& s = k.apt.instruction;
    s = InstructionApt{};
    s.code = code;
    s.nom = nom;
    s.texte = nom;
    s.champTete = tete;
    for (const auto& j : jetons) s.Ajoute(j.first, j.second);
    return ExecuteInstructionApt(k);
}

std::pair<int, float> N(float v) { return {JETON_NOMBRE, v}; }

std::vector<float> Donnees(NoyauAncien& k, const char* nom)
{
    const int i = ChercheEntite(k, nom);
    return i >= 0 ? k.apt.entites[size_t(i)].donnees : std::vector<float>{};
}

float Ref(NoyauAncien& k, const char* nom) { return float(ChercheEntite(k, nom)); }

void ProcheDe(const std::vector<float>& v, std::initializer_list<float> attendu, float tol = 1e-4f)
{
    ASSERT_EQ(v.size() >= attendu.size(), true) << v.size();
    size_t i = 0;
    for (float a : attendu) EXPECT_NEAR(v[i++], a, tol) << "value " << i - 1;
}

} // namespace

TEST(AptGeometrie, PointsDroitesCerclesEtMatricesDeChaqueFacon)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    k.apt.niveauZ = 5.0f;
    k.apt.longueur = 1000.0f;
    // Points: two numbers take the current Z level; three numbers; a circle's centre; the
    // intersection of two lines.
    EXPECT_GE(Instruction(k, 10001, "P1", {N(1), N(2)}), 0);
    ProcheDe(Donnees(k, "P1"), {1, 2, 5});
    EXPECT_GE(Instruction(k, 10001, "P2", {N(4), N(6), N(5)}), 0);
    Instruction(k, 10001, "P3", {N(4), N(2), N(5)});
    // Lines: four numbers, six numbers, two points, an angle to the X axis, parallel and
    // perpendicular, offset by a choice, and parallel to an axis at a distance.
    Instruction(k, 10002, "L1", {N(0), N(0), N(10), N(0)});
    ProcheDe(Donnees(k, "L1"), {0, 0, 5, 10, 0, 5});
    Instruction(k, 10002, "L2", {N(0), N(0), N(0), N(0), N(0), N(10)});
    ProcheDe(Donnees(k, "L2"), {0, 0, 0, 0, 0, 10});
    Instruction(k, 10002, "L3", {{JETON_POINT, Ref(k, "P1")}, {JETON_POINT, Ref(k, "P2")}});
    ProcheDe(Donnees(k, "L3"), {1, 2, 5, 4, 6, 5});
    Instruction(k, 10002, "L4", {{JETON_POINT, Ref(k, "P1")}, {1, 0}, N(90), {84, 0}});
    ProcheDe(Donnees(k, "L4"), {1, 2, 5, 1, 1002, 5}, 1e-2f);
    Instruction(k, 10002, "L5", {{JETON_POINT, Ref(k, "P1")}, {17, 0}, {JETON_DROITE, Ref(k, "L1")}});
    ProcheDe(Donnees(k, "L5"), {1, 2, 5, 11, 2, 5});
    Instruction(k, 10002, "L6", {{JETON_POINT, Ref(k, "P1")}, {18, 0}, {JETON_DROITE, Ref(k, "L1")}});
    ProcheDe(Donnees(k, "L6"), {1, 2, 5, 1, 12, 5});
    Instruction(k, 10002, "L7", {{17, 0}, {JETON_DROITE, Ref(k, "L1")}, {31, 0}, N(3)});
    ProcheDe(Donnees(k, "L7"), {0, 3, 5, 10, 3, 5});
    Instruction(k, 10002, "L8", {{84, 0}, N(5)});
    ProcheDe(Donnees(k, "L8"), {0, 5, 0, 1000, 5, 0});
    Instruction(k, 10002, "L9", {{85, 0}, N(3)});
    ProcheDe(Donnees(k, "L9"), {3, 0, 0, 3, 1000, 0});
    Instruction(k, 10001, "P4", {{5, 0}, {JETON_DROITE, Ref(k, "L7")}, {JETON_DROITE, Ref(k, "L9")}});
    ProcheDe(Donnees(k, "P4"), {3, 3});
    // Circles: centre and radius as numbers (2-D and 3-D), centre and radius words, centre and a
    // point on it, three points, tangent to two lines or to one.
    Instruction(k, 10003, "C1", {N(1), N(2), N(4)});
    ProcheDe(Donnees(k, "C1"), {1, 2, 5, 4, 0, 6.2831853f});
    Instruction(k, 10003, "C2", {N(1), N(2), N(3), N(4)});
    ProcheDe(Donnees(k, "C2"), {1, 2, 3, 4});
    Instruction(k, 10003, "C3", {{2, 0}, {JETON_POINT, Ref(k, "P1")}, {23, 0}, N(7)});
    ProcheDe(Donnees(k, "C3"), {1, 2, 5, 7});
    Instruction(k, 10003, "C4", {{2, 0}, {JETON_POINT, Ref(k, "P1")}, {JETON_POINT, Ref(k, "P2")}});
    ProcheDe(Donnees(k, "C4"), {1, 2, 5, 5});
    Instruction(k, 10003, "C5",
                {{JETON_POINT, Ref(k, "P1")}, {JETON_POINT, Ref(k, "P2")}, {JETON_POINT, Ref(k, "P3")}});
    ProcheDe(Donnees(k, "C5"), {2.5f, 4, 5, 2.5f}); // P1 P3 P2 make a right angle at P3
    Instruction(k, 10003, "C6",
                {{JETON_DROITE, Ref(k, "L1")}, {31, 0}, {JETON_DROITE, Ref(k, "L9")}, {32, 0}, {23, 0}, N(2)});
    ProcheDe(Donnees(k, "C6"), {5, 2}); // left of L1 by 2 (Y = 2), right of L9 going up by 2 (X = 5)
    // Through a point, tangent to a line, with a radius: P1 lies on L1 moved left by 2, so the
    // centre is 2 further along it.
    Instruction(k, 10003, "C7",
                {{2, 0}, {JETON_POINT, Ref(k, "P1")}, {27, 0}, {JETON_DROITE, Ref(k, "L1")}, {31, 0}, {23, 0}, N(2)});
    ProcheDe(Donnees(k, "C7"), {3, 2, 5, 2});
    Instruction(k, 10001, "P5", {{2, 0}, {JETON_CERCLE, Ref(k, "C3")}});
    ProcheDe(Donnees(k, "P5"), {1, 2, 5});
    // Matrices: twelve numbers, a translation, rotations about Z, X and Y.
    Instruction(k, 10006, "M1", {N(1), N(0), N(0), N(4), N(0), N(1), N(0), N(5), N(0), N(0), N(1), N(6)});
    ProcheDe(Donnees(k, "M1"), {1, 0, 0, 4, 0, 1, 0, 5, 0, 0, 1, 6});
    Instruction(k, 10006, "M2", {{29, 0}, N(1), N(2), N(3)});
    ProcheDe(Donnees(k, "M2"), {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3});
    Instruction(k, 10006, "M3", {{34, 0}, N(90)});
    ProcheDe(Donnees(k, "M3"), {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0});
    Instruction(k, 10006, "M4", {{38, 0}, N(90)});
    ProcheDe(Donnees(k, "M4"), {1, 0, 0, 0, 0, 0, -1, 0, 0, 1, 0, 0});
    Instruction(k, 10006, "M5", {{42, 0}, N(90)});
    ProcheDe(Donnees(k, "M5"), {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0});
    // Patterns and grids: their counts first (a grid: second then first), then the points.
    Instruction(k, 10004, "PAT", {N(2), N(0), N(0), N(0), {JETON_POINT, Ref(k, "P2")}});
    ProcheDe(Donnees(k, "PAT"), {2, 0, 0, 0, 4, 6, 5});
    Instruction(k, 10005, "GRI", {N(2), N(1), N(1), N(1), N(1), N(2), N(2), N(2)});
    ProcheDe(Donnees(k, "GRI"), {1, 2, 1, 1, 1, 2, 2, 2});
    // A TMP entity is stored silently; named ones are announced.
    const size_t annonces = k.apt.annonces.size();
    Instruction(k, 10001, "TMP1", {N(0), N(0)});
    EXPECT_GE(ChercheEntite(k, "TMP1"), 0);
    EXPECT_EQ(k.apt.annonces.size(), annonces);
    EXPECT_EQ(ChercheEntite(k, ""), -1);
}

TEST(AptGeometrie, ErreursEtCercleCanonique)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    const struct {
        int code;
        Jetons jetons;
    } cas[] = {
        {10001, {N(1)}},             // a lone number
        {10001, {{77, 0}}},          // an unknown word
        {10001, {{5, 0}}},           // no lines to intersect
        {10002, {N(1), N(2)}},       // two numbers end a statement of another length
        {10002, {{84, 0}}},          // no distance
        {10003, {{23, 0}, N(3)}},    // a radius without a centre
        {10006, {N(1), N(2)}},       // not twelve numbers
        {10006, {{34, 0}, {2, 0}}},  // the angle is not a number
        {10004, {{JETON_POINT, 0}}}, // no count
    };
    for (const auto& c : cas) {
        const size_t avant = k.apt.entites.size();
        EXPECT_EQ(Instruction(k, c.code, "E", c.jetons), -1) << c.code;
        EXPECT_EQ(k.apt.entites.size(), avant) << c.code;
    }
    // A third tangent line is error 14.
    Instruction(k, 10002, "A", {N(0), N(0), N(1), N(0)});
    Instruction(k, 10002, "B", {N(0), N(0), N(0), N(1)});
    const float a = float(ChercheEntite(k, "A")), b = float(ChercheEntite(k, "B"));
    const size_t journal = k.journal.size();
    EXPECT_EQ(Instruction(k, 10003, "C", {{JETON_DROITE, a}, {JETON_DROITE, b}, {JETON_DROITE, a}}), -1);
    EXPECT_NE(k.journal.back().find(" 14"), std::string::npos);
    EXPECT_GT(k.journal.size(), journal);
    // Seven numbers in canonical form: nothing stored, the circle pending.
    const size_t avant = k.apt.entites.size();
    EXPECT_EQ(Instruction(k, 10003, "C", {N(0), N(0), N(0), N(0), N(0), N(1), N(5)}, 0), -1);
    EXPECT_EQ(k.apt.entites.size(), avant);
    EXPECT_EQ(k.apt.etatCercle, 1);
}

TEST(AptGeometrie, ComptesDeMotifsEtDeGrillesHorsDePortee)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    const float nan = std::nanf("");
    // Counts no int holds, a grid whose product no int holds (or wraps to nothing), and
    // counts past the points given: each refused with the entity message, nothing stored.
    const struct {
        int code;
        Jetons jetons;
    } cas[] = {
        {10004, {N(1e10f), N(0), N(0), N(0)}},
        {10004, {N(nan), N(0), N(0), N(0)}},
        {10004, {N(1000), N(0), N(0), N(0)}},
        {10005, {N(65536), N(65536), N(0), N(0), N(0)}},
        {10005, {N(50000), N(50000), N(0), N(0), N(0)}},
        {10005, {N(3e9f), N(1), N(0), N(0), N(0)}},
        {10005, {N(1), N(nan), N(0), N(0), N(0)}},
        {10005, {N(2), N(2), N(0), N(0), N(0)}},
    };
    for (const auto& c : cas) {
        const size_t avant = k.apt.entites.size(), journal = k.journal.size();
        EXPECT_EQ(Instruction(k, c.code, "MOTIF", c.jetons), -1) << c.code << " " << c.jetons.begin()->second;
        EXPECT_EQ(k.apt.entites.size(), avant) << c.code << " " << c.jetons.begin()->second;
        ASSERT_GT(k.journal.size(), journal);
        EXPECT_NE(k.journal.back().find("MOTIF"), std::string::npos) << k.journal.back();
    }
    // A count that the points given fill is still stored.
    EXPECT_EQ(Instruction(k, 10005, "MOTIF", {N(1), N(1), N(7), N(8), N(9)}), 0);
    ProcheDe(Donnees(k, "MOTIF"), {1, 1, 7, 8, 9});
}

TEST(AptMouvements, GotoGodltaEtCerclesDansLaTableDesEnregistrements)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    EtatApt& a = k.apt;
    auto dernier = [&] { return k.trajet.enregistrements.back(); };
    // FROM/0,0,10; GOTO/10,0,10; GODLTA/0,5,-3.
    EXPECT_EQ(Instruction(k, 9001, "", {N(0), N(0), N(10)}), 0);
    EXPECT_EQ(k.trajet.Nombre(), 0);
    Instruction(k, 9002, "", {N(10), N(0), N(10)});
    ASSERT_EQ(k.trajet.Nombre(), 1);
    EXPECT_EQ(dernier().genre, 2);
    EXPECT_FLOAT_EQ(dernier().valeurs[0], 10.0f);
    Instruction(k, 9004, "", {N(0), N(5), N(-3)});
    EXPECT_FLOAT_EQ(dernier().valeurs[0], 10.0f);
    EXPECT_FLOAT_EQ(dernier().valeurs[1], 5.0f);
    EXPECT_FLOAT_EQ(dernier().valeurs[2], 7.0f);
    // A point move of six numbers with a null axis keeps the axis.
    Instruction(k, 9002, "", {N(10), N(5), N(7), N(0), N(0), N(0)});
    EXPECT_FLOAT_EQ(a.axe[2], 1.0f);
    // The arc about (10, 0, 7), +Z, from (10, 5, 7) to (15, 0, 7): three quarters counter-clockwise.
    const int avant = k.trajet.Nombre();
    EXPECT_EQ(Instruction(k, 9003, "",
                          {{2, 0},
                           N(10),
                           N(0),
                           N(7),
                           {3003, 0},
                           N(0),
                           N(0),
                           N(1),
                           {57, 0},
                           N(10),
                           N(5),
                           N(7),
                           {58, 0},
                           N(15),
                           N(0),
                           N(7)}),
              0);
    const EnregistrementTrajet& arc = k.trajet.enregistrements[size_t(avant)];
    EXPECT_EQ(arc.genre, 16);
    EXPECT_FLOAT_EQ(arc.valeurs[0], 5.0f);
    EXPECT_NEAR(arc.valeurs[1], 3 * 3.14159265f / 2, 1e-5f);
    ASSERT_EQ(k.trajet.Nombre(), avant + 1 + int(arc.valeurs[2]));
    for (int i = avant + 1; i < k.trajet.Nombre(); ++i) {
        const float* p = k.trajet.enregistrements[size_t(i)].valeurs;
        EXPECT_NEAR(std::hypot(p[0] - 10, p[1]), 5.0f, 1e-4f);
        EXPECT_EQ(k.trajet.enregistrements[size_t(i)].code, 3);
    }
    // The first arc point: a step of 270 / n degrees past 90, towards -X.
    const float* p1 = k.trajet.enregistrements[size_t(avant) + 1].valeurs;
    EXPECT_LT(p1[0], 10.0f);
    EXPECT_FLOAT_EQ(dernier().valeurs[0], 15.0f);
    EXPECT_FLOAT_EQ(dernier().valeurs[1], 0.0f);
    // A missing end point makes no arc.
    const int n1 = k.trajet.Nombre();
    EXPECT_EQ(Instruction(k, 9003, "", {{2, 0}, N(0), N(0), N(0), {3003, 0}, N(0), N(0), N(1)}), -1);
    EXPECT_EQ(k.trajet.Nombre(), n1);

    // GOLFT along a drive line: direction (1, 0, 0) turned to (0, 1, 0); the tool on the line
    // y = 20 comes to (15, 20).
    Instruction(k, 10002, "L", {N(0), N(20), N(100), N(20)});
    a.direction[0] = 1, a.direction[1] = 0, a.direction[2] = 0;
    EXPECT_EQ(Instruction(k, 9006, "", {{71, 0}, {JETON_DROITE, float(ChercheEntite(k, "L"))}, {27, 0}}), 0);
    EXPECT_NEAR(dernier().valeurs[0], 15.0f, 1e-4f);
    EXPECT_NEAR(dernier().valeurs[1], 20.0f, 1e-4f);
    EXPECT_NEAR(a.direction[0], 0.0f, 1e-4f);
    EXPECT_GT(a.direction[1], 0.0f);
    // GOTO along the cycle's axis by 5.
    a.cycleAxe[0] = 0, a.cycleAxe[1] = 0, a.cycleAxe[2] = 1;
    const float z = a.position[2];
    Instruction(k, 1071, "", {N(5)});
    EXPECT_FLOAT_EQ(dernier().valeurs[2], z + 5.0f);
    // GOHOME: back to the start point.
    Instruction(k, 17, "", {});
    EXPECT_FLOAT_EQ(dernier().valeurs[0], 0.0f);
    EXPECT_FLOAT_EQ(dernier().valeurs[2], 10.0f);
}

TEST(AptMouvements, IndexCopiesEtTransformations)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    EtatApt& a = k.apt;
    // A section indexed at position 100, ended at 200, copied three times turned by 90 degrees.
    a.positionBande = 100;
    Instruction(k, 1039, "", {N(1)});
    a.positionBande = 200;
    Instruction(k, 1039, "", {N(1), {58, 0}});
    a.positionBande = 300;
    EXPECT_EQ(Instruction(k, 1040, "", {N(1), {34, 0}, N(90), N(3)}), 3);
    EXPECT_EQ(a.positionBande, 100);
    EXPECT_NEAR(a.rotation[1], -1.0f, 1e-5f);
    for (int r = 0; r < 3; ++r) {
        a.positionBande = 200;
        Instruction(k, 1039, "", {N(1), {58, 0}});
    }
    EXPECT_EQ(a.positionBande, 300);
    EXPECT_FLOAT_EQ(a.rotation[0], 1.0f);
    EXPECT_FLOAT_EQ(a.rotation[1], 0.0f);
    // Twenty sections fill the index; a twenty-first stops the run and changes nothing.
    for (int i = 2; i <= 20; ++i) Instruction(k, 1039, "", {N(float(i))});
    ASSERT_EQ(a.sections.size(), 20u);
    EXPECT_EQ(Instruction(k, 1039, "", {N(21)}), -1);
    EXPECT_EQ(a.sections.size(), 20u);
    EXPECT_EQ(a.arrete, 1);
    // A transformation by a matrix, and back.
    Instruction(k, 10006, "T", {{29, 0}, N(1), N(2), N(3)});
    Instruction(k, 1038, "", {{JETON_MATRICE, float(ChercheEntite(k, "T"))}});
    EXPECT_FLOAT_EQ(a.translation[2], 3.0f);
    Instruction(k, 9002, "", {N(0), N(0), N(0)});
    EXPECT_FLOAT_EQ(k.trajet.enregistrements.back().valeurs[1], 2.0f);
    Instruction(k, 1038, "", {{58, 0}});
    EXPECT_FLOAT_EQ(a.translation[2], 0.0f);
    // Thicknesses, tool sides and the cycle's start.
    Instruction(k, 6003, "", {N(1), N(2), N(3), N(4)});
    EXPECT_FLOAT_EQ(a.epaisseurs[3], 4.0f);
    Instruction(k, 6005, "", {});
    EXPECT_EQ(a.coteOutil, -1);
    EXPECT_EQ(Instruction(k, 1054, "", {{71, 0}}), -1); // no cycle in progress
    Instruction(k, 1054, "", {{163, 0}, N(5), N(2)});
    EXPECT_EQ(a.cycle, 1);
    Instruction(k, 1054, "", {{72, 0}});
    EXPECT_EQ(a.cycle, 0);
}

TEST(AptMouvements, UnElementDeTropPeuDeValeursNeDonnePasDeMouvement)
{
    // A point (three values) taken as the drive line or circle of GOLFT: refused, nothing read
    // past its values. An entity number no index holds takes the last entity.
    essai::Noyau n;
    NoyauAncien& k = n.k;
    Instruction(k, 10001, "P", {N(1), N(2), N(3)});
    k.apt.direction[0] = 1, k.apt.direction[1] = 0, k.apt.direction[2] = 0;
    for (const std::pair<int, float>& element : {std::pair<int, float>{JETON_DROITE, Ref(k, "P")},
                                                 {JETON_CERCLE, Ref(k, "P")},
                                                 {JETON_DROITE, 1e30f},
                                                 {JETON_CERCLE, std::nanf("")}}) {
        const int avant = k.trajet.Nombre();
        EXPECT_EQ(Instruction(k, 9006, "", {{71, 0}, element, {27, 0}}), -1) << element.first;
        EXPECT_EQ(k.trajet.Nombre(), avant);
    }
}

TEST(AptGeometrie, EntitesNommeesEnItemsDAffichageDeLaTrace)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    k.apt.niveauZ = 5.0f;
    // Each named entity becomes a display item traced into the path table.
    auto traces = [&](int item) {
        std::vector<const EnregistrementTrace*> r;
        for (const EnregistrementTrace& e : k.trajet.enregistrements)
            if (e.genre >= ENR_TRACE_POINT && e.genre <= ENR_TRACE_DERNIER && e.code == item) r.push_back(&e);
        return r;
    };
    Instruction(k, 10001, "P1", {N(1), N(2)});
    Instruction(k, 10002, "L1", {N(0), N(0), N(10), N(0)});
    Instruction(k, 10003, "C1", {N(1), N(2), N(4)});
    Instruction(k, 10006, "M1", {N(1), N(0), N(0), N(4), N(0), N(1), N(0), N(5), N(0), N(0), N(1), N(6)});
    Instruction(k, 10004, "PAT", {N(2), N(0), N(0), N(0), N(4), N(6), N(5)});
    const std::vector<ItemAffichage>& items = Dec(k).items;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(NomItemAffichage(k, 2), "C1");
    EXPECT_EQ(items[3].type, 6);
    // The point: one record of kind 10; the line: its two ends.
    ASSERT_EQ(traces(0).size(), 1u);
    EXPECT_EQ(traces(0)[0]->genre, 10);
    EXPECT_EQ(std::vector<float>(traces(0)[0]->valeurs, traces(0)[0]->valeurs + 3), (std::vector<float>{1, 2, 5}));
    ASSERT_EQ(traces(1).size(), 2u);
    EXPECT_EQ(traces(1)[0]->genre, 11);
    EXPECT_EQ(traces(1)[1]->genre, 13);
    EXPECT_EQ(traces(1)[1]->valeurs[0], 10.0f);
    // The full circle of radius 4: chords by the drawing tolerance, from and back to (5, 2).
    const Lecture& l = Dec(k).lec;
    const int cordes = std::min(NombrePasArc(6.2831853f, 4.0f, l.toleranceDessin, 10), l.cordesMax);
    const auto cercle = traces(2);
    ASSERT_EQ(int(cercle.size()), cordes + 1);
    EXPECT_EQ(cercle.front()->genre, 11);
    EXPECT_EQ(cercle.back()->genre, 13);
    EXPECT_NEAR(cercle.back()->valeurs[0], 5.0f, 1e-4f);
    EXPECT_NEAR(cercle.back()->valeurs[1], 2.0f, 1e-4f);
    // The frame: twelve records, its X axis to 20 beside its origin (4, 5, 6).
    const auto repere = traces(3);
    ASSERT_EQ(repere.size(), 12u);
    EXPECT_EQ(repere[1]->valeurs[0], 24.0f);
    // The pole curve: its last record of kind 13 at its last pole.
    const auto courbe = traces(4);
    ASSERT_GE(courbe.size(), 2u);
    EXPECT_EQ(courbe.back()->genre, 13);
    EXPECT_EQ(std::vector<float>(courbe.back()->valeurs, courbe.back()->valeurs + 3), (std::vector<float>{4, 6, 5}));
}
