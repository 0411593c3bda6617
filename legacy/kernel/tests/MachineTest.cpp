// The machine list, the chain assembly of the sample five-axis mill and its kinematics against
// the engine's, and machine state snapshots with their joining blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "legacy/decoder/CodesDecodeur.h"
#include "legacy/kernel/AssemblageMachine.h"
#include "legacy/kernel/CinematiqueNoyau.h"
#include "legacy/kernel/Instantanes.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/tests/NoyauEssai.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCMachinePosition.h"

// Exercises the machine list and its text parsing, the assembly of a five-axis mill from its
// description file, the forward and inverse kinematics, and the state snapshots. The chain tests
// load one sample file and check the assembled elements first, then use them to turn axis values
// into a tool tip and back, with the engine's own result as reference. Limit cases run on a bare
// kernel whose machine fields are filled by hand. Each test owns its kernel, so nothing carries
// over from one to the next.
TEST(Machines, ListeEtTextesDuReglage)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    AjouteMachine(k, "K,Lathe 2", 1);
    AjouteMachine(k, "FANUC", 5);
    AjouteMachine(k, "HEIDEN,Fraiseuse", 3);
    ASSERT_EQ(k.machines.nombre, 3);
    EXPECT_EQ(k.machines.entrees[0].codeControleur, 2);
    EXPECT_EQ(k.machines.entrees[0].controleur, "K");
    EXPECT_EQ(k.machines.entrees[0].nom, "Lathe 2");
    EXPECT_EQ(k.machines.entrees[1].nom, "machine"); // key 879: no comma keeps it
    EXPECT_EQ(k.machines.entrees[1].codeControleur, 4);
    EXPECT_EQ(k.machines.entrees[2].controleur, "HEIDENHAIN");
    k.machines.courante = 0;
    EXPECT_EQ(ClasseMachine(k), 1);
    EXPECT_EQ(TypeMachine(k), 1);
    EXPECT_EQ(TypeMachineAutre(k), 0);
    // Fills the list to its capacity, so the addition that follows has no room and must leave the
    // count unchanged.
    for (int i = k.machines.nombre; i < NB_MACHINES_LISTE; ++i) AjouteMachine(k, "NUM", 3);
    AjouteMachine(k, "NUM", 3);
    EXPECT_EQ(k.machines.nombre, NB_MACHINES_LISTE);

    // Digits are cut, not rounded. The sign and the point do not count: "-1.2345" keeps 1, 2 and
    // 3. Integer digits past the limit become zeros so the magnitude stays, 12345.678 giving
    // 12300, and a text with fewer digits than asked is left alone.
    const struct {
        const char* texte;
        int n;
        const char* attendu;
    } chiffres[] = {{"12345.678", 3, "12300"}, {"-1.2345", 3, "-1.23"}, {"+7", 2, "+7"}};
    for (const auto& c : chiffres) {
        char t[32];
        std::snprintf(t, sizeof t, "%s", c.texte);
        TronqueChiffres(t, c.n);
        EXPECT_STREQ(t, c.attendu);
    }
    // The letter gives 1 to 3 for x to z, and a leading minus negates it. The upper case X and the
    // text with a trailing blank are both refused with 0.
    const struct {
        const char* texte;
        int signe;
    } axes[] = {{"-y", -2}, {"z", 3}, {"X", 0}, {"+x ", 0}, {"+x", 1}};
    for (const auto& c : axes) EXPECT_EQ(SigneAxeDeTexte(c.texte), c.signe) << c.texte;
    char champ[21];
    int p = 0;
    LitChampCourt("ab,cd", &p, champ);
    EXPECT_STREQ(champ, "ab");
    // The position moves past the comma, to the "c", so a following call would start on the next
    // field.
    EXPECT_EQ(p, 3);
    EXPECT_EQ(LitPositionStation(k, "3=1.5,2,3"), 3);
    EXPECT_EQ(k.machine.stations[3].fixe, 1);
    EXPECT_EQ(k.machine.stations[3].origineFixe[0], 1.5f);
    // Text that does not start with a station number returns its first character's code instead of
    // a station.
    EXPECT_EQ(LitPositionStation(k, "x"), 'x');
    EXPECT_EQ(ModeAffichageDeTexte(k, "  FILAIRE"), 1);
    EXPECT_EQ(k.machines.modes[16], 1);
    EXPECT_EQ(ModeAffichageDeTexte(k, "autre"), -1);
    EXPECT_EQ(k.machines.modes[0], 1);
}

TEST(Machines, OriginesOffertes)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    // Slot s is offered as value s + 1, so value 1 reads "G54". Value 2 is absent from the
    // expected list, and 2 is both the current origin and the argument passed below.
    for (int s : {0, 1, 2}) k.decodeur.slotsOrigines[s][0] = float(54 + s);
    k.decodeur.origineCourante = 2;
    int valeurs[300], nombre = 0;
    std::string textes[300];
    ListeOrigines(k, 2, &nombre, valeurs, textes);
    ASSERT_EQ(nombre, 5);
    const int attendues[5] = {0, 1, 3, 250, 251};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(valeurs[i], attendues[i]);
    EXPECT_EQ(textes[0], "No origin");
    EXPECT_EQ(textes[1], "G54");
    EXPECT_EQ(textes[3], "Current position");
}

TEST(Machines, DescriptionDuReglage)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    AjouteMachine(k, "NUM,Fraiseuse 3 axes", 2);
    k.cheminDescription = n.dossier.Chemin("reglage.txt");
    EXPECT_EQ(EcritDescriptionReglage(k), 0);
    const std::string texte = n.dossier.Lit("reglage.txt");
    EXPECT_EQ(texte.substr(0, texte.find('\n')), "Three-axis mill");
    EXPECT_NE(texte.find("Machine: Fraiseuse 3 axes\n"), std::string::npos);
    EXPECT_NE(texte.find("No origin"), std::string::npos);
    // The folder "absent" does not exist, so the file cannot be created and the result is 1
    // instead of 0.
    k.cheminDescription = n.dossier.Chemin("absent/reglage.txt");
    EXPECT_EQ(EcritDescriptionReglage(k), 1);
}

namespace {

const char* const FRAISEUSE5 = "data/users/demo/Machines/fraiseuse5/control.kin";

} // namespace

TEST(ChaineMachine, AssemblageDeLaFraiseuseCinqAxes)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ASSERT_EQ(ChargeMachineFichier(k, essai::Source(FRAISEUSE5).c_str()), 0);
    const DescriptionMachineNoyau& m = k.machine;
    // The linear chain X, Y, Z from the table axis C to the tool end, the head axis B.
    EXPECT_EQ(m.chaineTable, 1);
    // Element 0 is the table axis; elements 1 to 4 are X, Y, Z and the head, which makes the five
    // counted below.
    EXPECT_EQ(m.premierOutil, 1);
    EXPECT_EQ(m.dernierOutil, 4);
    EXPECT_EQ(m.premiereTable, 0);
    EXPECT_EQ(m.derniereTable, 0);
    // The type is the register index plus one: C has type 6 and is driven by register 5, B has
    // type 5 and register 4.
    EXPECT_EQ(m.tables[0].type, 6);
    EXPECT_EQ(m.tetes[0].type, 5);
    EXPECT_EQ(m.nbElements, 5);
    // Coefficients grow from the tool end upwards, each element's own entry its negated sign.
    const int attendus[3][3] = {{-1, -1, -1}, {0, -1, -1}, {0, 0, -1}};
    // Row i is element 1 + i, column c a linear register. Z's column is -1 in all three rows, X's
    // only in X's own.
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(m.axes[1 + i].coefficients[c], attendus[i][c]) << i << " " << c;
    EXPECT_EQ(m.axes[2].direction[1], 1.0f);
    EXPECT_EQ(m.nbCorps, 2);
    EXPECT_EQ(m.corps[0].id, 6);
    EXPECT_EQ(m.corps[1].id, 5);
    // The head axis keeps the arm from its pivot to the station.
    EXPECT_FLOAT_EQ(m.tetes[0].position[2], -100.0f);
    EXPECT_FLOAT_EQ(m.tetes[0].positionLue[2], 100.0f);
}

// Loads the same file into the kernel and into the engine, then compares tool tip and tool
// direction at each position, and finally inverts the kernel's tip to recover the linear axes.
TEST(ChaineMachine, LaCinematiqueSuitCelleDuMoteur)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    const std::string chemin = essai::Source(FRAISEUSE5);
    ASSERT_EQ(ChargeMachineFichier(k, chemin.c_str()), 0);
    NCMachine machine;
    ASSERT_EQ(machine.ChargeMachine(chemin.c_str()), 0);
    NCMachineEntite* tete = machine.GetTete(0);
    NCMachineEntite* table = machine.GetTable(0);
    ASSERT_TRUE(tete && table);
    // Each row is X, Y, Z, B, C, the angles in degrees. The rows go from rest through single moves
    // to combined ones, with negative angles and one beyond a half turn.
    const float positions[][5] = {{0, 0, 0, 0, 0},         {10, -20, 5, 0, 0},      {0, 0, 0, 30, 0},
                                  {0, 0, 0, 0, 45},        {12.5f, 7, -3, -25, 60}, {-40, 15, 20, 90, -135},
                                  {100, 50, -80, -60, 210}};
    double ecart = 0.0;
    for (const auto& p : positions) {
        NCMachinePosition pos;
        pos.SetNbRegistres(5);
        for (int r = 0; r < 5; ++r) pos.Set(UINT(r), p[r]);
        const NCRepere3D ft = machine.GetRepereEntite(tete, pos);
        const NCRepere3D fb = machine.GetRepereEntite(table, pos);
        // The tool tip in the table's frame, as the engine gives it.
        const double d[3] = {double(ft.m[3][0]) - fb.m[3][0], double(ft.m[3][1]) - fb.m[3][1],
                             double(ft.m[3][2]) - fb.m[3][2]};
        double q[3];
        // Rows 0 to 2 of the frame are its axes and row 3 its origin. With perpendicular unit
        // axes, the dot product with each row undoes the rotation, so no matrix inverse is needed.
        for (int i = 0; i < 3; ++i) q[i] = d[0] * fb.m[i][0] + d[1] * fb.m[i][1] + d[2] * fb.m[i][2];

        float valeurs[NB_REGISTRES_CHAINE] = {};
        // The engine packs its five registers as 0 to 4, while the chain leaves register 3 at zero
        // and takes B in 4 and C in 5. Shifting these would turn the wrong axis.
        valeurs[0] = p[0], valeurs[1] = p[1], valeurs[2] = p[2], valeurs[4] = p[3], valeurs[5] = p[4];
        float pointe[3];
        AxesVersPointOutil(k, nullptr, -1, valeurs, valeurs, pointe);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(pointe[i], q[i], 5e-5) << p[0] << " " << p[3] << " " << p[4] << " axis " << i;
            // The largest gap is only recorded in the test report at the end; the tolerance above
            // is what decides the result.
            ecart = std::max(ecart, std::fabs(pointe[i] - q[i]));
        }
        // The tool direction in the machine: the engine tool's Z axis.
        float dir[3];
        // The offset skips the three linear values, so the routine receives the rotary registers
        // alone.
        OutilDirection(k, -1, valeurs + 3, dir);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(dir[i], ft.m[2][i], 1e-6);
        // And back: the linear axes of that tip.
        float lin[3];
        PointOutilVersAxes(k, nullptr, -1, pointe, valeurs, lin);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(lin[i], p[i], 5e-5);
    }
    RecordProperty("ecart_max", std::to_string(ecart));
}

TEST(ChaineMachine, CasLimitesDeLAssemblage)
{
    NoyauAncien k;
    // No tool end: the bounds keep their reset values.
    k.machine.axes[0].present = 1;
    k.machine.axes[0].type = 1;
    k.machine.chargee = 1;
    OrdonneChaine(k);
    // First 0 with last -1 is an empty range: a loop from first to last does no turn.
    EXPECT_EQ(k.machine.premiereTable, 0);
    EXPECT_EQ(k.machine.derniereTable, -1);
    EXPECT_EQ(k.machine.dernierOutil, -1);
    // An element count is taken, then the assembly stops without a tool end.
    k.machine.axes[0].position[0] = 7.0f;
    AssembleMachine(k, 0);
    EXPECT_EQ(k.machine.nbElements, 1);
    EXPECT_EQ(k.machine.nbCorps, 0);
    EXPECT_EQ(k.machine.axes[0].position[0], 7.0f);

    // Equal units give 1, and the two mixed cases are reciprocals: 25.4 * 0.03937008 is 1 to float
    // precision.
    const struct {
        int u1, u2;
        float f;
    } unites[] = {{0, 1, 25.4f}, {1, 0, 0.03937008f}, {1, 1, 1.0f}, {0, 0, 1.0f}};
    for (const auto& u : unites) {
        k.unitePouce = u.u1, k.uniteProgramme = u.u2;
        EXPECT_FLOAT_EQ(FacteurUnite(k), u.f);
    }
    EXPECT_EQ(SensRegistre(k, 20), 1);
}

TEST(ChaineMachine, LAssemblagePartielGardeLesPositions)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    ASSERT_EQ(ChargeMachineFichier(k, essai::Source(FRAISEUSE5).c_str()), 0);
    float avant[3];
    std::memcpy(avant, k.machine.tetes[0].position, sizeof avant);
    const float zero = k.machine.zeroMachine[2];
    // Y is reversed by hand after a full assembly. The partial one must refresh its direction and
    // turn the Y coefficient in X's row from -1 to 1, while the head position and machine zero
    // stay identical.
    k.machine.axes[2].signe = -1;
    AssembleMachine(k, 1);
    EXPECT_EQ(k.machine.axes[2].direction[1], -1.0f);
    EXPECT_EQ(k.machine.axes[1].coefficients[1], 1);
    EXPECT_EQ(std::memcmp(avant, k.machine.tetes[0].position, sizeof avant), 0);
    EXPECT_EQ(k.machine.zeroMachine[2], zero);
}

TEST(ChaineMachine, AnglesCiblesParMode)
{
    NoyauAncien k;
    // Modes are stored by type minus one, so entry 5 governs the axis passed as 6.
    k.machine.modesAxes[5] = 4;
    // From 350 towards 10 in the positive direction the target becomes 370, a move of 20 degrees
    // instead of 340 backwards.
    EXPECT_FLOAT_EQ(AngleCible(k, 6, 350.0f, 10.0f, 1), 370.0f);
    k.machine.modesAxes[5] = 1;
    // The direction picks the turn: going negative from 10, the angle 350 is reached at -10; going
    // positive it stays 350.
    EXPECT_FLOAT_EQ(AngleCible(k, 6, 10.0f, 350.0f, -1), -10.0f);
    EXPECT_FLOAT_EQ(AngleCible(k, 6, 10.0f, 350.0f, 1), 350.0f);
    k.machine.modesAxes[5] = 3;
    k.machine.diametreRouleau = 100.0f;
    // In this mode the target is a length unrolled on the roller: 314.159265 / (PI * 100) is one
    // turn, hence 360 degrees.
    EXPECT_NEAR(AngleCible(k, 6, 0.0f, 314.159265f, 1), 360.0f, 1e-3);
    k.machine.modesAxes[5] = 0;
    EXPECT_FLOAT_EQ(AngleCible(k, 6, 0.0f, 123.0f, 1), 123.0f);
    k.machine.modesAxes[5] = 2;
    EXPECT_FLOAT_EQ(AngleNormalise(k, 6, -30.0f), 330.0f);
    EXPECT_FLOAT_EQ(AngleNormalise(k, 6, 725.0f), 5.0f);
}

TEST(Instantanes, SnapshotsEtBlocsDeJonction)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    EtatMachineNoyau& e = k.etat;
    e.mode = 1;
    e.avances[0] = 500.0f;
    e.avances[1] = 0.2f;
    e.entreeOutil = -1;
    InstantaneMachine s;
    SauveInstantane(k, &s, 0);
    // In mode 1 the snapshot holds -1 instead of a feed, neither 500 nor 0.2.
    EXPECT_EQ(s.avance, -1.0f);
    EXPECT_EQ(s.numeroOutil, -1);
    // Changed after the save so that a restore which wrote a feed back would show. The saved -1
    // means both feeds are left as they are.
    e.avances[0] = 100.0f;
    RestaureInstantane(k, &s);
    EXPECT_EQ(e.avances[0], 100.0f);
    EXPECT_EQ(e.avances[1], 0.2f);

    // Nothing differs, the motion code is modal and unchanged: an empty block.
    e.mode = 0;
    InstantaneMachine a, precedent;
    SauveInstantane(k, &a, 0);
    precedent = a;
    EcritBlocJonction(k, &a, &precedent);
    EXPECT_TRUE(k.decodeur.sortie.lignes.empty());

    // X, Y, Z defined as words: a moved axis is written, one whose row holds -2 never.
    k.decodeur.codes[1].fonction = 2;
    k.decodeur.codes[2].fonction = 3;
    e.axes[0] = 12.5f;
    e.axes[2] = 4.0f;
    std::memcpy(e.pointOutil, e.axes, 3 * sizeof(float));
    // Both snapshots get the same mode, so no motion code is due and the block can hold axis words
    // alone.
    a.mode = 1;
    precedent.mode = 1;
    EcritBlocJonction(k, &a, &precedent);
    ASSERT_EQ(k.decodeur.sortie.lignes.size(), 1u);
    // X and Z have both moved, to 12.5 and 4, so the missing Z word is what proves the
    // suppression.
    EXPECT_EQ(k.decodeur.sortie.lignes[0], "X12.5");
}
