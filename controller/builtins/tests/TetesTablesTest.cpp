// Head, table, element and machine built-ins.
#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsEvenement.h"

namespace {

using namespace NCConsult;

// Adds tools and three elements to the common environment. The language numbers the elements from
// 0, and element 0 is the stock, which the moving tests follow through RepereBrut.
class TetesTables : public EnvironnementBuiltins {
protected:
    void SetUp() override
    {
        // Must come first: the lines after it use the controller and machine state that the base
        // class holds.
        EnvironnementBuiltins::SetUp();
        Outils();
        // One stock, one fixture and one part, all on the first table.
        m_table = m_ulvo->GetEtatMachine()->GetTable(0);
        NCRepere3D placement;
        placement.SetOrigine(NCVecteur3D(10, 0, 0));
        m_etat.DimensionneBruts(1);
        m_etat.DimensionneBrides(1);
        m_etat.DimensionnePieces(1);
        // The casts bring the three element kinds to one base type, since a braced list in a
        // range-based for needs a single type.
        for (NCAttributMep* a : {static_cast<NCAttributMep*>(m_etat.GetBruts().Acces(0)),
                                 static_cast<NCAttributMep*>(m_etat.GetBrides().Acces(0)),
                                 static_cast<NCAttributMep*>(m_etat.GetPieces().Acces(0))}) {
            a->SetSupport(m_table);
            a->SetRepere(placement);
        }
    }
    // The stock's frame in space: its table's frame at the machine position, then its placement.
    NCRepere3D RepereBrut()
    {
        NCAttributMep* a = m_etat.GetAttribut(NCAttribut::BRUT, 0);
        NCEtatMachine& m = *m_ulvo->GetEtatMachine();
        // The support and the machine position are read at each call, so the result follows the
        // stock to whichever table now carries it. The table frame multiplies from the left
        // because the placement is expressed in it.
        return m_machine.GetMachine()->GetRepereEntite(a->GetEntiteSupport(), m.GetPosition()) * a->GetRepere();
    }
    NCAttributEntite* m_table = nullptr;
};

TEST_F(TetesTables, Counts)
{
    for (const char* i : {"A=GetNbHead()", "B=GetNbTable()", "N=GetNbMachine()"}) ASSERT_EQ(Execute(i), 0) << i;
    EXPECT_EQ(Valeur("A"), "2");
    EXPECT_EQ(Valeur("B"), "2");
    EXPECT_EQ(Valeur("N"), "1");
    EXPECT_EQ(m_lignes.size(), 1u); // GetNbMachine says so
    for (const char* i : {"A=GetCurrentMachine()", "B=GetNbTool()", "N=GetNumTool(1)", "X=GetNbElement()"})
        ASSERT_EQ(Execute(i), 0) << i;
    EXPECT_EQ(Valeur("A"), "0");
    EXPECT_EQ(Valeur("B"), "2");
    // The argument is a place among the tools and the result is the tool's own number, here 7.
    EXPECT_EQ(Valeur("N"), "7");
    // One stock, one fixture and one part; X is a real, hence the decimals.
    EXPECT_EQ(Valeur("X"), "3.00000");
    // A surplus argument makes the statement fail with 3.
    EXPECT_EQ(Execute("A=GetCurrentMachine(1)"), 3);
}

TEST_F(TetesTables, HeadsAndTheirTools)
{
    for (const char* i : {"A=ExistHead(2)", "B=ExistHead(3)", "N=GetOutilHead(1)"}) ASSERT_EQ(Execute(i), 0) << i;
    EXPECT_EQ(Valeur("A"), "1");
    EXPECT_EQ(Valeur("B"), "0");
    // A head that carries no tool answers 0.
    EXPECT_EQ(Valeur("N"), "0");
    ASSERT_EQ(Execute("SetOutilHead(2,12)"), 0);
    ASSERT_EQ(Execute("N=GetOutilHead(2)"), 0);
    EXPECT_EQ(Valeur("N"), "12");
    EXPECT_EQ(m_canal->m_pOutil, nullptr); // the channel's tool is not changed
    // Head 2 is recorded by its place counted from 0.
    EXPECT_EQ(Dernier<RecordChgTool>(CHG_TOOL)->m_nTete, 1);
    // An unknown head is reported but the statement still returns 0; only the wrong number of
    // arguments below gives 3.
    ASSERT_EQ(Execute("N=GetOutilHead(9)"), 0);
    EXPECT_TRUE(Message("9"));
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("SetToolHead(9,12)"), 0);
    EXPECT_EQ(m_records->GetNombre(), avant);
    EXPECT_EQ(Execute("SetToolHead(2)"), 3);
}

TEST_F(TetesTables, PivotLengthOfAHead)
{
    // B turns about (0, 0, 100); both heads end 50 below B's frame.
    ASSERT_EQ(Execute("X=GetInfoHead(1)"), 0);
    // 100 from the frame up to the turning point plus 50 down to the end of the head.
    EXPECT_EQ(Valeur("X"), "150.000");
    ASSERT_EQ(Execute("X=GetInfoHead(2)"), 0);
    EXPECT_EQ(Valeur("X"), "150.000");
    // An unknown head is a failure here, whereas GetOutilHead only reports it.
    EXPECT_EQ(Execute("X=GetInfoHead(5)"), 3);
    EXPECT_TRUE(Message("This head does not exist"));
}

TEST_F(TetesTables, ElementsAndTheirTables)
{
    // Valid numbers are 0 to 2, with types 1 to 3; a number on either side of that range gives 0.
    const std::pair<int, const char*> types[] = {{-1, "0"}, {0, "1"}, {1, "2"}, {2, "3"}, {3, "0"}};
    for (auto [n, type] : types) {
        ASSERT_EQ(Execute("A=GetTypeElement(" + std::to_string(n) + ")"), 0) << n;
        EXPECT_EQ(Valeur("A"), type) << n;
    }
    // One message for -1 and one for 3.
    EXPECT_EQ(m_lignes.size(), 2u);
    ASSERT_EQ(Execute("A=GetTableElement(1)"), 0);
    EXPECT_EQ(Valeur("A"), "1");
}

TEST_F(TetesTables, MovingAnElementKeepsItsPlacementOrItsPlaceInSpace)
{
    // With X at 0 the two tables would differ by height alone and the shift of 40 checked below
    // could not show.
    m_ulvo->GetEtatMachine()->GetPosition().Set(0, 40); // X moves the first table
    const NCVecteur3D espace = RepereBrut().GetOrigine();
    // This call rewrites the placement so that the stock stays where it is in space.
    // SetTableElement, used further down, keeps the placement, so the stock moves by the
    // difference between the tables.
    ASSERT_EQ(Execute("SetTableElementId(0,2)"), 0);
    EXPECT_TRUE(RepereBrut().GetOrigine().EgalAvecTolerance(espace, 1e-4f));
    // The record has its own type codes: the stock is 2 here, while GetTypeElement(0) answers 1.
    EXPECT_EQ(Dernier<RecordChgPos>(ELEMENT_CHGPOS)->m_nTypeElement, 2);
    ASSERT_EQ(Execute("A=GetTableElement(0)"), 0);
    EXPECT_EQ(Valeur("A"), "2");
    // Onto the first table keeping its placement on the second (500 up, not moved by X):
    // it is carried 40 along X and 500 down.
    ASSERT_EQ(Execute("SetTableElement(0,1)"), 0);
    const NCVecteur3D p = RepereBrut().GetOrigine();
    EXPECT_TRUE(p.EgalAvecTolerance(espace + NCVecteur3D(40, 0, -500), 1e-3f)) << p.x << " " << p.y << " " << p.z;
    // No such table: reported, nothing recorded.
    const UINT avant = m_records->GetNombre();
    ASSERT_EQ(Execute("SetTableElement(0,3)"), 0);
    EXPECT_EQ(m_records->GetNombre(), avant);
    EXPECT_EQ(Execute("SetTableElement(0)"), 3);
}

TEST_F(TetesTables, Accessories)
{
    ASSERT_EQ(Execute("A=GetAccessoryHead(2)"), 0);
    EXPECT_EQ(Valeur("A"), "8");
    ASSERT_EQ(Execute("A=GetAccessoryHead(1)"), 0); // none between head 1 and the base
    EXPECT_EQ(Valeur("A"), "NULL");
    ASSERT_EQ(Execute("A=GetAccessoryTable(1)"), 0);
    // One message for head 1 and one for table 1, neither of which has an accessory.
    EXPECT_EQ(m_lignes.size(), 2u);
    ASSERT_EQ(Execute("SetAccessoryVisible(9,0)"), 0);
    // Hiding an accessory uses the same record class as mounting, under the type
    // ACCESSOIRE_DEMONTAGE.
    auto* r = Dernier<RecordMontage>(ACCESSOIRE_DEMONTAGE);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_nElement, 9);
    // The entity itself is switched off as well, not just noted in the records.
    EXPECT_FALSE(m_ulvo->GetEtatMachine()->GetEntites().ChercheAttributId(9)->IsActif());
    ASSERT_EQ(Execute("SetAccessoryVisible(7,1)"), 0); // B is no accessory
    EXPECT_EQ(m_lignes.size(), 3u);
}

TEST_F(TetesTables, CodesRotaryAxesAndKinaxe)
{
    for (const char* i :
         {"A=AddCode(\"M77\",1,0,\"STOP\")", "B=AddCode(\"M77\",1,0,\"STOP\")", "N=AddCode(\"M77\",2,0,\"STOP\")"})
        ASSERT_EQ(Execute(i), 0) << i;
    // 1 means the code was added and 0 that the same one was already there. The third call differs
    // only in its second argument and is added again, so that argument is part of what makes a
    // code distinct.
    EXPECT_EQ(Valeur("A"), "1");
    EXPECT_EQ(Valeur("B"), "0");
    EXPECT_EQ(Valeur("N"), "1");
    ASSERT_EQ(Execute("SetRotary(4,5)"), 0);
    // Axes 4 and 5 are kept as registers 3 and 4.
    EXPECT_EQ(m_ulvo->GetEtatModal().GetRegistreRotatif(0), 3);
    EXPECT_EQ(m_ulvo->GetEtatModal().GetRegistreRotatif(1), 4);
    EXPECT_EQ(Execute("SetRotary(1,4)"), 3);
    EXPECT_TRUE(Message("_KQ_SetRotary : axes non rotatif"));
    // A refused pair does not leave the earlier one in force: the register goes from 3 to -1.
    EXPECT_EQ(m_ulvo->GetEtatModal().GetRegistreRotatif(0), -1);
    // An axis that cannot be found fails with another message than an axis that is not rotary.
    EXPECT_EQ(Execute("SetRotary(4,9)"), 3);
    EXPECT_TRUE(Message("axes mu non trouves"));
    NCModesRotatifs& modes = *m_machine.GetCanal(0)->GetModesRotatifs();
    modes.m_modes.Acces(4);
    // Axis 5 is slot 4, the one accessed just above; both the common value and that slot must take
    // the mode.
    ASSERT_EQ(Execute("SetRotaryMode(5,1)"), 0);
    EXPECT_EQ(modes.m_nValeur, 1);
    EXPECT_EQ(int(modes.m_modes.GetElements()[4]), 1);
    ASSERT_EQ(Execute("A=KINAXE(3)"), 0);
    EXPECT_EQ(Valeur("A"), "0");
    EXPECT_EQ(Execute("A=KINAXE(1,2)"), 3);
    EXPECT_EQ(Execute("A=KINAXE(\"a\")"), 3);
}

TEST_F(TetesTables, SpindleSpeed)
{
    ASSERT_EQ(Execute("SPINDL=1200"), 0);
    ASSERT_EQ(Execute("X=GetSpindleSpeed()"), 0);
    // Reals are written with six significant digits, so the number of decimals shrinks as the
    // value grows: 3.00000, 150.000, 1200.00.
    EXPECT_EQ(Valeur("X"), "1200.00");
}

} // namespace
