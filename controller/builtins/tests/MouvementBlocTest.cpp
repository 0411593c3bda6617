// Block moves: programmed values, linear and rapid moves, arcs and their checks, the shorter
// way of rotary axes, origins and the capture of moves into a profile.
#include <cmath>

#include "controller/ulvo/ProfilSlot.h"
#include "controller/builtins/tests/EnvironnementBuiltins.h"
#include "machine/records/RecordsEtat.h"
#include "machine/records/RecordsMouvement.h"

namespace {

using namespace NCConsult;

class MouvementBloc : public EnvironnementBuiltins {
protected:
    void SetUp() override
    {
        EnvironnementBuiltins::SetUp();
        m_canal->m_triedreCir2 = Triedre(0, 1, 2);
        ASSERT_EQ(Executes("INTERP=6\nRAPID=0"), 0) << (m_lignes.empty() ? "" : m_lignes.back());
        m_ulvo->InitAxesPrincipaux();
        m_ulvo->ResynchronisePositions();
    }
    // Runs the statements (one a line); the first stop code met, 0 when none.
    int Executes(const std::string& texte)
    {
        size_t debut = 0;
        while (debut <= texte.size()) {
            size_t fin = texte.find('\n', debut);
            if (fin == std::string::npos) fin = texte.size();
            if (const int code = Execute(texte.substr(debut, fin - debut))) return code;
            debut = fin + 1;
        }
        return 0;
    }
    // Runs the statements, then the block's move as the end of a block does; its result.
    bool Bloc(const std::string& texte, bool interpole = true)
    {
        EXPECT_EQ(Executes(texte), 0) << texte;
        const bool bouge = m_ulvo->CalculeMouvementBloc(interpole);
        if (bouge) m_ulvo->CopiePositions();
        m_ulvo->MetAJourPositionsMachine();
        return bouge;
    }
    float Registre(UINT r) { return m_ulvo->GetPosition(0).Get(r); }
};

TEST_F(MouvementBloc, LinearMovesInAbsoluteAndIncrementalModes)
{
    const UINT avant = m_records->GetNombre();
    EXPECT_TRUE(Bloc("AXE[1]=10\nAXE[2]=4"));
    EXPECT_FLOAT_EQ(Registre(0), 10.0f);
    EXPECT_FLOAT_EQ(Registre(1), 4.0f);
    EXPECT_DOUBLE_EQ(Reel("CURPOS[1]"), 10);
    EXPECT_DOUBLE_EQ(Reel("MACPOS[2,1]"), 10);
    EXPECT_GT(Nombre(GROUPE, avant), 0);

    // INC on X only: X moves by the amount, Y keeps its value.
    EXPECT_TRUE(Bloc("MODE[3]=3\nAXE[1]=5"));
    EXPECT_FLOAT_EQ(Registre(0), 15.0f);
    EXPECT_FLOAT_EQ(Registre(1), 4.0f);
    EXPECT_DOUBLE_EQ(Reel("CURPOS[1]"), 15);
    EXPECT_DOUBLE_EQ(Reel("CURPOS[2]"), 4);
    EXPECT_DOUBLE_EQ(m_ulvo->GetEtatModal().GetMpos(0), 15);
}

TEST_F(MouvementBloc, ABlockWithoutAxesMovesNothingButRecordsANewPqr)
{
    const UINT avant = m_records->GetNombre();
    EXPECT_FALSE(Bloc("A=1"));
    EXPECT_EQ(m_records->GetNombre(), avant);
    m_canal->m_pqr = NCVecteur3D(0, 0, 1);
    EXPECT_FALSE(Bloc("A=2"));
    EXPECT_EQ(Types(avant), std::vector<int>{SPACE_PQR});
    EXPECT_FALSE(Bloc("A=3"));
    EXPECT_EQ(m_records->GetNombre(), avant + 1);
}

TEST_F(MouvementBloc, WithoutInterpolationTheNewPositionIsReachedWithoutMotion)
{
    const UINT avant = m_records->GetNombre();
    EXPECT_TRUE(Bloc("AXE[3]=-20", false));
    EXPECT_EQ(Types(avant), std::vector<int>{RESET_POSITION});
    EXPECT_FLOAT_EQ(Registre(2), -20.0f);
}

TEST_F(MouvementBloc, ARadiusTooSmallForTheChordCentresTheArcOnItsMiddle)
{
    EXPECT_TRUE(Bloc("INTERP=7\nAXE[1]=30\nCIR[4]=10"));
    EXPECT_TRUE(Message("rayon trop petit 10.000 pour une distance start/end de 15.000"));
    EXPECT_FLOAT_EQ(m_canal->m_centre.x, 15.0f);
    EXPECT_FLOAT_EQ(m_canal->m_centre.y, 0.0f);
    EXPECT_EQ(m_canal->m_nCercleG, 3);
    EXPECT_NE(Dernier<RecordMouvementCirculaire>(CIRCULAIRE), nullptr);
}

TEST_F(MouvementBloc, ArcByRadiusAndItsSense)
{
    // A half circle of radius 15 counter-clockwise: the centre on the chord, the sweep pi.
    EXPECT_TRUE(Bloc("INTERP=8\nAXE[1]=30\nCIR[4]=15"));
    EXPECT_FALSE(Message("rayon trop petit"));
    EXPECT_NEAR(m_canal->m_centre.x, 15.0f, 1e-4f);
    EXPECT_NEAR(m_canal->m_fAngle, 3.14159265f, 1e-4f);
    EXPECT_EQ(m_canal->m_nCercleG, 2);
    EXPECT_FLOAT_EQ(m_canal->m_axe.z, 1.0f);
    auto* r = Dernier<RecordMouvementCirculaire>(CIRCULAIRE);
    ASSERT_NE(r, nullptr);
    EXPECT_FLOAT_EQ(r->m_fRayon, 15.0f);
    EXPECT_FLOAT_EQ(Registre(0), 30.0f);
}

TEST_F(MouvementBloc, AFullCircleSweepsOneTurnAndTheProgrammedTurnsMore)
{
    EXPECT_TRUE(Bloc("INTERP=8\nCIR[1]=10\nCIR[2]=0"));
    EXPECT_NEAR(m_canal->m_fAngle, 2 * 3.14159265f, 1e-4f);
    EXPECT_FLOAT_EQ(m_canal->m_fRayon, 10.0f);
    EXPECT_TRUE(Bloc("INTERP=8\nCIR[1]=10\nCIR[2]=0\nCIR[5]=2"));
    EXPECT_NEAR(m_canal->m_fAngle, 6 * 3.14159265f, 1e-3f);
    EXPECT_EQ(m_canal->m_nTours, 2);
}

TEST_F(MouvementBloc, AnEndPointOffTheCircleIsReportedAndTheMoveGoesOn)
{
    EXPECT_TRUE(Bloc("INTERP=8\nAXE[1]=20\nCIR[1]=5\nCIR[2]=0"));
    EXPECT_TRUE(Message("off the circle"));
    EXPECT_FLOAT_EQ(Registre(0), 20.0f);
}

TEST_F(MouvementBloc, PolynomialInterpolationIsRefused)
{
    EXPECT_FALSE(Bloc("INTERP=23\nAXE[1]=3"));
    EXPECT_TRUE(Message("Polynomial interpolation"));
    EXPECT_FLOAT_EQ(Registre(0), 0.0f);
}

TEST_F(MouvementBloc, ARotaryAxisInRotaryModeOneTakesTheShorterWay)
{
    ASSERT_TRUE(m_records->IsRegistreRotatif(4));
    EXPECT_TRUE(Bloc("AXE[5]=350"));
    ASSERT_EQ(Execute("SetRotaryMode(5,1)"), 0);
    const UINT avant = m_records->GetNombre();
    EXPECT_TRUE(Bloc("AXE[5]=10"));
    // +20 to 370, then back to 10 without motion.
    auto* reset = Dernier<RecordMouvementGroupe>(RESET_POSITION);
    ASSERT_NE(reset, nullptr);
    EXPECT_GT(Nombre(RESET_POSITION, avant), 0);
    EXPECT_FLOAT_EQ(Registre(4), 10.0f);
    bool a370 = false;
    for (UINT i = avant; i < m_records->GetNombre(); ++i) {
        auto* g = dynamic_cast<RecordMouvementGroupe*>(m_records->GetRecord(i));
        if (!g || g->GetType() == RESET_POSITION) continue;
        for (UINT k = 0; k < g->GetNombreRegistres(); ++k)
            if (g->GetRegistres()[k] == 4 && std::fabs(g->Valeur(g->GetNombrePas() - 1, k) - 370.0f) < 1e-3f)
                a370 = true;
    }
    EXPECT_TRUE(a370);
}

TEST_F(MouvementBloc, ANewOriginShiftsEachAxisAtItsNextProgrammedMove)
{
    EXPECT_TRUE(Bloc("AXE[1]=1\nAXE[2]=1"));
    m_canal->m_origine.m_position2.Set(0, 100);
    m_canal->m_origine.m_position2.Set(1, 200);
    const UINT avant = m_records->GetNombre();
    EXPECT_TRUE(Bloc("AXE[1]=2"));
    EXPECT_EQ(Nombre(ORIGIN, avant), 1);
    EXPECT_FLOAT_EQ(Registre(0), 102.0f);
    EXPECT_FLOAT_EQ(Registre(1), 1.0f);
    EXPECT_TRUE(Bloc("AXE[2]=3"));
    EXPECT_FLOAT_EQ(Registre(1), 203.0f);
    EXPECT_EQ(Nombre(ORIGIN, avant), 2);
}

TEST_F(MouvementBloc, AnOpenProfileTakesTheMovesAndTheMachineStays)
{
    EXPECT_TRUE(Bloc("AXE[1]=5\nAXE[2]=5"));
    ASSERT_EQ(Execute("PRFOPEN(3)"), 0);
    const UINT avant = m_records->GetNombre();
    // A first arc has no profile to go to; then a line start, a line and arcs.
    EXPECT_TRUE(Bloc("INTERP=8\nAXE[1]=0\nCIR[4]=5"));
    EXPECT_TRUE(Bloc("INTERP=6\nAXE[1]=0\nAXE[2]=0"));
    EXPECT_TRUE(Bloc("AXE[1]=20"));
    EXPECT_TRUE(Bloc("INTERP=8\nAXE[1]=20\nAXE[2]=20\nCIR[1]=20\nCIR[2]=10"));
    EXPECT_TRUE(Bloc("INTERP=7\nAXE[1]=0\nAXE[2]=20\nCIR[4]=5"));
    EXPECT_TRUE(Message("does not reach"));
    EXPECT_EQ(m_records->GetNombre(), avant);
    EXPECT_FLOAT_EQ(Registre(0), 5.0f);
    ASSERT_EQ(Execute("PRFCLOSE()"), 0);
    EXPECT_DOUBLE_EQ(Reel("CURPOS[1]"), 5);
    EXPECT_DOUBLE_EQ(Reel("CURPOS[2]"), 5);

    ProfilSlot* p = m_ulvo->GetProfil(3);
    ASSERT_EQ(p->GetNombreElements(), 2);
    EXPECT_EQ(p->GetElement(0).type, ProfilSlot::LIGNE);
    EXPECT_EQ(p->GetElement(1).type, ProfilSlot::ARC);
    EXPECT_DOUBLE_EQ(p->GetElement(1).rayon, 10.0);
    EXPECT_EQ(m_ulvo->GetEtatModal().GetProfilOuvert(), -1);
}

TEST_F(MouvementBloc, ProfileSlotArguments)
{
    EXPECT_EQ(Execute("PRFOPEN(10)"), 3);
    EXPECT_EQ(Execute("PRFOPEN(-1)"), 3);
    EXPECT_EQ(Execute("PRFOPEN()"), 3);
    EXPECT_EQ(Execute("PRFCLOSE(1)"), 3);
    // Opening a slot that holds a profile empties it.
    ASSERT_EQ(Execute("PRFOPEN(0)"), 0);
    EXPECT_TRUE(Bloc("AXE[1]=1"));
    EXPECT_TRUE(Bloc("AXE[1]=2"));
    ASSERT_EQ(Executes("PRFCLOSE()\nPRFOPEN(0)"), 0);
    EXPECT_TRUE(m_ulvo->GetProfil(0)->IsVide());
}

class MouvementBlocCercleSansRayon : public MouvementBloc {
protected:
    std::string LignesDefinition() const override { return "CIRCLE=1\n"; }
};

TEST_F(MouvementBlocCercleSansRayon, ACircleProgrammedByItsRadiusOnlyDoesNotMove)
{
    EXPECT_FALSE(Bloc("INTERP=7\nCIR[4]=10"));
    EXPECT_TRUE(Bloc("INTERP=7\nAXE[1]=20\nCIR[4]=10"));
}

} // namespace

namespace {

// X carries axis macro 1: the CALL_MU macro makes Y follow twice X on every point and counts
// its calls.
class MacrosAxes : public MouvementBloc {
protected:
    std::string LignesDefinition() const override
    {
        return "DECLARE REAL P[5],Q[5]\nDECLARE INT APPELS,NUMERO\n"
               "MACRO=CALL_MU(K)\nNUMERO=K\nAPPELS=APPELS+1\nGetStatePosition(Q,P)\nP[2]=P[1]*2\n"
               "AddStatePosition(P)\nENDMACRO\n";
    }
    void SetUp() override
    {
        MouvementBloc::SetUp();
        m_machine.GetMachine()->GetEntiteRegistre(0)->SetCallMu(1);
    }
};

TEST_F(MacrosAxes, TheMacroOfAMovedAxisGivesThePointsOfTheMove)
{
    ASSERT_NE(m_ulvo->GetMacroAppelMachine(), nullptr);
    EXPECT_TRUE(Bloc("AXE[1]=10"));
    EXPECT_DOUBLE_EQ(Reel("NUMERO"), 1);
    EXPECT_GE(Reel("APPELS"), 1);
    EXPECT_EQ(m_ulvo->GetDrapeaux().GetCompteurMacrosAxes(), int(Reel("APPELS")));
    // The macro's position ends the move, and the controller follows it.
    EXPECT_FLOAT_EQ(Registre(0), 10.0f);
    EXPECT_FLOAT_EQ(Registre(1), 20.0f);
    EXPECT_DOUBLE_EQ(Reel("CURPOS[2]"), 20);
    // Outside a macro the one-variable form reads the current position.
    ASSERT_EQ(Execute("GetStatePosition(P)"), 0);
    EXPECT_DOUBLE_EQ(Reel("P[2]"), 20);
    EXPECT_EQ(Execute("GetStatePosition()"), 3);
}

} // namespace

namespace {

// The length correction waiting for its axes: current (th), reference (val), computed (v3) and
// second reference (v4) vectors.
TEST_F(MouvementBloc, APendingLengthCorrectionIsSettledByTheMoveOfItsAxes)
{
    NCCorrLongueur& c = *m_canal->m_pCorrLongueur;
    auto attend = [&](int mode) {
        c.m_nNumero = 1;
        c.m_bMemesVecteurs = 0;
        c.m_th = NCVecteur3D(0, 0, 100);
        c.m_val = NCVecteur3D(0, 0, 0);
        c.m_v3 = NCVecteur3D(0, 0, 120);
        c.m_v4 = NCVecteur3D(5, 0, 100);
        EXPECT_EQ(Executes("TLCMPMODE=" + std::to_string(mode)), 0);
    };
    // Only the moves of the correction's axes settle it.
    m_canal->m_triedreLCor = Triedre(0, 1, 2, 0, 0, 1);
    attend(0);
    const UINT avant = m_records->GetNombre();
    EXPECT_TRUE(Bloc("AXE[1]=1"));
    EXPECT_EQ(c.m_bMemesVecteurs, 0);
    EXPECT_EQ(Nombre(CORR_LONGUEUR, avant), 0);
    // Mode 0: the reference takes the current vector at the first move of a correction axis.
    EXPECT_TRUE(Bloc("AXE[3]=1"));
    EXPECT_EQ(c.m_bMemesVecteurs, 1);
    EXPECT_FLOAT_EQ(c.m_val.z, 100.0f);
    EXPECT_FLOAT_EQ(c.m_v4.x, 0.0f);
    EXPECT_GT(Nombre(CORR_LONGUEUR, avant), 0);
    // Another mode: Z takes the computed component; X still differs, so the second reference
    // (turned with the upright head: unchanged) becomes the reference.
    attend(1);
    EXPECT_TRUE(Bloc("AXE[3]=2"));
    EXPECT_EQ(c.m_bMemesVecteurs, 0);
    EXPECT_FLOAT_EQ(c.m_val.x, 5.0f);
    EXPECT_FLOAT_EQ(c.m_val.z, 120.0f);
}

} // namespace

namespace {

// An ISO program decoded block by block: the axis words become moves of the running machine
// and records of its store.
class ProgrammeIso : public MouvementBloc {
protected:
    std::string LignesDefinition() const override
    {
        return "DFORMAT1=0,0,5,4,2\nNFORMAT2=0,4\nCODE,G=MOT,2,SCODE=1\nSTARTSUBCODE:1\n0:INTERP=6,RAPID=1\n"
               "1:INTERP=6,RAPID=0\n2:INTERP=8,RAPID=0\n3:INTERP=7,RAPID=0\n91:MODE[1]=3\nENDSUBCODE\n"
               "CODE,X=AXE,1,AXE[1]=LASTV\nCODE,Y=AXE,1,AXE[2]=LASTV\nCODE,Z=AXE,1,AXE[3]=LASTV\n"
               "CODE,I=CIR,1,CIR[1]=LASTV\nCODE,J=CIR,1,CIR[2]=LASTV\nCODE,M=M,2,SCODE=2\nSTARTSUBCODE:2\n"
               "30:ENDPRG()\nENDSUBCODE\n";
    }
    int Lance(const std::string& texte)
    {
        m_dossier.Ecrit("p.iso", texte);
        m_ulvo->GetPile().SetDossierProgrammes(0, (m_dossier.Hote() + "/").c_str());
        CValeur nom;
        if (!m_ulvo->ChargeProgramme(m_dossier.Hote("p.iso").c_str(), nom) || !m_ulvo->DemarreProgramme(nom)) return -1;
        m_ulvo->GetDrapeaux().SetEnregistrement(true);
        int pas = 0;
        while (pas < 1000 && m_ulvo->Pas()) ++pas;
        return pas;
    }
};

TEST_F(ProgrammeIso, LinesAndArcsOfAProgramBecomeMotion)
{
    const UINT avant = m_records->GetNombre();
    ASSERT_GT(Lance("G0 X10 Y0\nG1 X20\nG3 X30 Y10 I20 J10\nG91 G1 X-5\nM30\n"), 0)
        << (m_lignes.empty() ? "" : m_lignes.back());
    EXPECT_GE(Nombre(GROUPE, avant), 3);
    EXPECT_EQ(Nombre(CIRCULAIRE, avant), 1);
    auto* arc = Dernier<RecordMouvementCirculaire>(CIRCULAIRE);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->m_fRayon, 10.0f, 1e-4f);
    EXPECT_NEAR(arc->m_centre.x, 20.0f, 1e-4f);
    EXPECT_NEAR(arc->m_centre.y, 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Registre(0), 25.0f);
    EXPECT_FLOAT_EQ(Registre(1), 10.0f);
    EXPECT_DOUBLE_EQ(Reel("CURPOS[1]"), 25.0);
}

} // namespace
