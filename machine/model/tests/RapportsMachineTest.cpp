/*
 * Compares the text reports on a machine with their exact expected wording, line ends included.
 * RapportRegistres takes register values from an NCEtat and lists them, then gives the position
 * and tool axis of the heads in the frames of the tables. DescriptionEntite describes one entity
 * and finishes with the text of its link, which DescriptionLiaison also gives alone. The fixture
 * shares one five-axis mill between the machine and the state, so a value written through
 * Position() shows up in the next report.
 */
#include <gtest/gtest.h>

#include <string>

#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/RapportsMachine.h"
#include "machine/model/tests/MachineEssai.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "services/messages/CMessage.h"

namespace {

// Fetches a text from the message catalogue, so the expected strings follow the catalogue instead
// of repeating its words.
std::string M(int a, int b, int c, int d) { return GetMessage(a, b, c, d).c_str(); }

class Rapports : public testing::Test {
protected:
    void SetUp() override
    {
        // The machine is filled before the state receives its address, so the state's position
        // starts from a machine that already has its five registers.
        essai::MachineFraiseuse(*m_mm.GetMachine(), true);
        m_etat.AjouteMachine(&m_mm);
    }
    NCMachine& Machine() { return *m_mm.GetMachine(); }
    // Returns a reference into the state, so Set on it changes what the report reads.
    NCMachinePosition& Position() { return m_etat.GetEtatMachine(0u)->GetPosition(); }

    NCMachineMove m_mm;
    NCEtat m_etat;
};

// The numbers 5 and 3 in the report are entity ids, not indexes. The head swung to -100 in X gains
// 10 from the X register, giving -90, and Y gives 20. The 130 already includes Z at 30.
TEST_F(Rapports, RegistersAndHeadGeometryInTheTableFrame)
{
    const float valeurs[5] = {10, 20, 30, 90, 0};
    for (UINT i = 0; i < 5; ++i) Position().Set(i, valeurs[i]);
    // X and Y carry the table the other way; B turns the head about Y through the pivot
    // (0, 0, 130) at Z = 30: the head swings to (-100, 0, 130) and its tool axis points
    // back to the pivot.
    EXPECT_EQ(std::string(RapportRegistres(Machine(), &m_etat).c_str()),
              "axe Reg val\r\n"
              "X   0   10\r\n"
              "Y   1   20\r\n"
              "Z   2   30\r\n"
              "B   3   90\r\n"
              "C   4   0\r\n"
              "position head 5 / table 3 :  -90.000, 20.000, 130.000\r\n"
              "axe outil 5 / table 3 :  1.000, 0.000, 0.000\r\n");
}

TEST_F(Rapports, HeadsVaryFastestAndAStateWithoutTheMachineReadsZeros)
{
    NCMachine& m = Machine();
    NCMachineEntite* table2 = essai::Entite(m, "table2", 8, 0, -1, 1);
    NCMachineEntite* tete2 = essai::Entite(m, "tete2", 9, 0, -1, 2);
    NCMachineEntite* tete3 = essai::Entite(m, "tete3", 10, 0, -1, 2);
    (void)table2, (void)tete2, (void)tete3;
    // The new table and heads enter the machine's lists through this update, which must come
    // before the report.
    m.MiseAJour();
    // This state holds no machine, so there are no register values to read and the report falls
    // back on zeros.
    NCEtat vide;
    const std::string r = RapportRegistres(m, &vide).c_str();
    EXPECT_NE(r.find("X   0   0\r\n"), std::string::npos);
    size_t n = 0;
    std::string ordre;
    for (size_t p = r.find("position head "); p != std::string::npos; p = r.find("position head ", p + 1)) {
        ++n;
        // The searched words are 14 characters long, so the cut starts at the head's id and stops
        // before the colon: "5 / table 3".
        ordre += r.substr(p + 14, r.find(" :", p) - p - 14) + ";";
    }
    // Three heads for each of two tables make six pairs; the table changes only after its three
    // heads are listed.
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(ordre, "5 / table 3;9 / table 3;10 / table 3;5 / table 8;9 / table 8;10 / table 8;");
    // Head 9 and table 8 coincide at zero, so the offset is null and the tool axis is plain Z.
    EXPECT_NE(r.find("position head 9 / table 8 :  0.000, 0.000, 0.000\r\naxe outil 9 / table 8 :  0.000, 0.000, "
                     "1.000\r\n"),
              std::string::npos);
}

TEST_F(Rapports, DescriptionsOfElementsAndLinks)
{
    NCMachine& m = Machine();
    const std::string nom = M(2, 3, 1, 1), id = M(2, 3, 1, 2), reg = M(2, 3, 1, 3), canal = M(2, 3, 1, 4);
    const std::string liaison = M(2, 3, 2, 0), parent = M(2, 3, 4, 0);
    // The cases cover what changes with the entity: an entity without a register gets a text
    // instead of a number, the base has no parent line, and the link's details depend on its type.
    // X shows a direction, B a centre and a direction, the head a 4 by 4 matrix, the table nothing
    // more.
    struct Cas {
        int id;
        std::string attendu;
    } cas[] = {
        {1, nom + " : X\n" + id + " : 1\n" + reg + " : 0\n" + canal + " : 0\n" + parent + " : base\n" + liaison +
                " : " + M(17, 0, 1, 2) + "\n" + M(17, 0, 1, 7) + " : -1, 0, 0\n"},
        {7, nom + " : B\n" + id + " : 7\n" + reg + " : 3\n" + canal + " : 0\n" + parent + " : Z\n" + liaison + " : " +
                M(17, 0, 1, 4) + "\n" + M(17, 0, 1, 8) + " : 0, 0, 100\n" + M(17, 0, 1, 7) + " : 0, 1, 0\n"},
        {3, nom + " : table\n" + id + " : 3\n" + reg + " : " + M(2, 3, 5, 0) + "\n" + canal + " : 0\n" + parent +
                " : C\n" + liaison + " : " + M(17, 0, 1, 10) + "\n"},
        {5, nom + " : tete\n" + id + " : 5\n" + reg + " : " + M(2, 3, 5, 0) + "\n" + canal + " : 0\n" + parent +
                " : B\n" + liaison + " : " + M(17, 0, 1, 1) + "\n" + M(17, 0, 1, 9) +
                " :\n 1, 0, 0, 0\n0, 1, 0, 0\n0, 0, 1, 0\n0, 0, 0, 1\n\n"},
        {0, nom + " : base\n" + id + " : 0\n" + reg + " : " + M(2, 3, 5, 0) + "\n" + canal + " : 0\n" + liaison +
                " : " + M(17, 0, 1, 10) + "\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(std::string(DescriptionEntite(m.GetEntite(c.id)).c_str()), c.attendu);
    }
    // A null pointer gives an empty text, so a caller may pass the result of a failed lookup.
    EXPECT_TRUE(DescriptionEntite(nullptr).IsEmpty());
    EXPECT_TRUE(DescriptionLiaison(nullptr).IsEmpty());
    NCLiaison rotule;
    // Only the centre of a ball joint is reported; the six other values do not appear in the text.
    rotule.SetRotule(NCVecteur3D(1, 2, 3), 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(std::string(DescriptionLiaison(&rotule).c_str()),
              liaison + " : " + M(17, 0, 1, 5) + "\n" + M(17, 0, 1, 8) + " : 1, 2, 3\n");
}

} // namespace
