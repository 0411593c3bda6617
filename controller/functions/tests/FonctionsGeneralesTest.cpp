/*
 * Runs short programs on a simulated channel and checks the built-in functions by the printed
 * value of R and by the log. Verifie takes tables of cases and gives each one a new CanalEssai, so
 * no variable, message or modal state passes from one case to the next. The tests on error counts,
 * frames, profiles and positions use the channel directly, because they also prepare or read the
 * controller's own state: its flags, call stack, modal state, profile slots and records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "controller/ulvo/ProfilSlot.h"
#include "controller/decoding/tests/CanalEssai.h"
#include "machine/records/Record.h"
#include "machine/records/RecordsMouvement.h"

using essai::CanalEssai;

namespace {

const char* const kDeclarations = "DFORMAT3=1,0,4,3,2\n"
                                  "DECLARE R,RIEN\n"
                                  "DECLARE INT K\n"
                                  "DECLARE STRING S\n"
                                  "DECLARE GLOBAL INT G[3]\n"
                                  "DECLARE REAL A[3],B[3],D[3],V[3],U[3]\n"
                                  "DECLARE REAL M[4,3],N[4,3],Q[4,3]\n"
                                  "DECLARE REAL P[2],I[5,3],E[5,2],C[4]\n"
                                  "DECLARE REAL X1,Y1,X2,Y2\n"
                                  "MACRO=NOMARG(P1)\n"
                                  "MRETURN(ARGNAME(1))\n"
                                  "ENDMACRO\n";

struct Cas {
    const char* programme; // statements; R holds the result
    const char* resultat;  // R afterwards as printed
    const char* message;   // a log line that must appear, or null for an empty log
};

// Runs the cases one by one. A wrong result is reported with the program and the log, and the next
// case still runs.
void Verifie(const std::string& definition, const std::vector<Cas>& cas)
{
    for (const Cas& c : cas) {
        CanalEssai canal(definition);
        // A definition that does not load ends the whole table, since ASSERT returns from this
        // function; the cases left would fail for the same reason.
        ASSERT_TRUE(canal.charge) << canal.Journal();
        // Gives the FEXIST cases a file that exists; absent.iso is never written.
        canal.Ecrit("un.iso", "K=1\n");
        canal.Lance("main.iso", std::string(c.programme) + "\n");
        // R is read even when the program was stopped by an error. It then prints as NULL if
        // nothing had been assigned to it.
        EXPECT_EQ(canal.Valeur("R"), c.resultat) << c.programme << "\n" << canal.Journal();
        // Without an expected message the log must be empty, so an unexpected warning fails a case
        // whose value is right.
        if (c.message)
            EXPECT_TRUE(canal.Message(c.message)) << c.programme << "\n" << canal.Journal();
        else
            EXPECT_TRUE(canal.lignes.empty()) << c.programme << "\n" << canal.Journal();
    }
}

} // namespace

TEST(FonctionsGenerales, TextValueAndVariableBuiltins)
{
    // Long enough to show that a text of 120 characters is neither cut nor refused.
    const std::string longue(120, 'x');
    // The program built from longue is a temporary string of which Cas keeps only the pointer. It
    // lives until the end of this full expression, so the table must stay inside the call; moved
    // to a named vector, that pointer would dangle. Among the cases, TOKEN keeps the separator and
    // shortens S: "A,B" gives "A,", then "B", after which S is undefined, hence "B0".
    // COPYVAR(2,A[1],B[2]) puts A[2] into B[3], giving 2, while starting at B[3] would need a
    // fourth element.
    Verifie(kDeclarations, {
                               {"R=ISVAR(\"NOPE\")", "0", nullptr},
                               {"R=ISVAR(\"K\")", "1", nullptr},
                               {"R=ISVAR(\"G\")", "-2", nullptr},
                               {"R=ISNUM(\" 12 \")", "1", nullptr},
                               {"R=ISNUM(\"1.5e3\")", "2", nullptr},
                               {"R=ISNUM(\"12a\")", "0", nullptr},
                               {"R=ISNUM(\"\")", "1", nullptr},
                               {"R=SUBSTR(\"ABCDEF\",2,3)", "BCD", nullptr},
                               {"R=SUBSTR(\"ABCDEF\",5,10)", "EF", nullptr},
                               {"R=SUBSTR(\"ABCDEF\",7)", "NULL", "SUBSTR: the start is outside the text"},
                               {"S=\"A,B\"\nR=TOKEN(S,\",\")", "A,", nullptr},
                               {"S=\"A,B\"\nR=TOKEN(S,\",\")\nR=TOKEN(S,\",\")\nR=R+ASCII(DEFINED(S))", "B0", nullptr},
                               {"S=\"A;B\"\nR=TOKEN(S,\";\",RIEN)+RIEN", "A;", nullptr},
                               {"R=STRSUBS(\"aXbXc\",\"X\",\"YY\")", "aYYbYYc", nullptr},
                               {"R=STRSUBS(\"abc\",\"\",\"Z\")", "abc", nullptr},
                               {"R=CNST(NURBS_TYPE_XYZABC)", "3", nullptr},
                               {"R=CNST(off)", "NULL", "CNST: unknown constant off"},
                               {"R=LEN(\"abcd\")", "4", nullptr},
                               {(std::string("R=LEN(\"") + longue + "\")").c_str(), "120", nullptr},
                               {"R=UPPER(\"abC1\")", "ABC1", nullptr},
                               {"R=LEN(12)", "NULL", "LEN: 12 is not a text"},
                               {"R=INTVAL(3.7)", "3", nullptr},
                               {"R=INTVAL(\"A\")", "65", nullptr},
                               {"R=FT(4.9)", "4", nullptr},
                               {"R=ASCII(12)", "12", nullptr},
                               {"R=DEFINED(K)", "1", nullptr},
                               {"R=DEFINED(RIEN)", "0", nullptr},
                               {"UNDEF(K)\nR=DEFINED(K)", "0", nullptr},
                               {"VARSET(\"K\",5)\nR=K", "5", nullptr},
                               {"R=DEFINED(WW)", "NULL", "DEFINED: argument 1 names no variable: WW"},
                               {"S=\"1+2\"\nR=EXPR(S)", "3", nullptr},
                               {"R=CONDITION(\"1<2\")", "1", nullptr},
                               {"R=FORMATE(12.5,3)", "0012.500", nullptr},
                               {"R=NOMARG(&K)", "K", nullptr},
                               {"R=FEXIST(\"un.iso\",1)", "1", nullptr},
                               {"R=FEXIST(\"absent.iso\",1)", "0", nullptr},
                               {"A[1]=1\nA[2]=2\nA[3]=3\nCOPYVAR(A,B)\nR=B[3]", "3.00000", nullptr},
                               {"A[1]=1\nA[2]=2\nCOPYVAR(2,A[1],B[2])\nR=B[3]", "2.00000", nullptr},
                               {"COPYVAR(2,A[2],B[3])", "NULL", "COPYVAR: 2 elements go past the end of a variable"},
                               {"R=7\nR=OPMESS(2,\"answer?\")", "", nullptr},
                               {"ERROR(\"careful\",2)\nR=1", "1", "careful"},
                               {"ERROR(\"stop\",1)\nR=1", "NULL", "stop"},
                           });
}

TEST(FonctionsGenerales, ErrorKindsAreCountedOrNot)
{
    CanalEssai canal(kDeclarations);
    canal.Lance("main.iso", "ERROR(\"w\",2)\nERROR(\"e\")\nR=1\n");
    // Two errors are raised but one is counted: kind 2 is left out, and the call without a kind
    // counts yet lets the program reach R=1.
    EXPECT_EQ(canal.ulvo->GetDrapeaux().GetNombreErreurs(), 1);
    EXPECT_EQ(canal.Valeur("R"), "1");
    CanalEssai arret(kDeclarations);
    arret.Lance("main.iso", "ERROR(\"e\",1)\nR=1\n");
    // Kind 1 ends the program, and the stack keeps ARRET_STOP as the reason.
    EXPECT_EQ(arret.ulvo->GetPile().GetStatutArret(), ARRET_STOP);
}

TEST(FonctionsGenerales, NumericVectorAndFrameBuiltins)
{
    // The option comes before the declarations and switches angles to degrees; the second table
    // runs without it, in radians.
    const std::string degres = std::string("OPTIONS=ANGDEC\n") + kDeclarations;
    // The frame cases pack two elements into one number. A turn of 90 about axis 3 gives M[1,2]=1
    // and M[2,1]=-1, so 1*10-1=9; a wrong direction of rotation would give -9. The last case names
    // the axis by a vector, 1,0,0, in place of a number.
    Verifie(degres, {
                        {"R=SIN(30)", "0.500000", nullptr},
                        {"R=ATAN(1)", "45.0000", nullptr},
                        {"R=ATAN2(1,0)", "90.0000", nullptr},
                        {"MKROT(M,90,3)\nR=M[1,2]*10+M[2,1]", "9.00000", nullptr},
                        {"MKROT(M,90,1,0,0)\nR=M[2,3]*10+M[3,2]", "9.00000", nullptr},
                    });
    // Several cases show a result and a side effect together. VECNORM returns the length and also
    // scales its argument: for (3,4) that is 5*10+0.6=50.6. VECSCALE takes the factor on either
    // side of the vector, and ASCII joins the two results as text. MATVEC adds row 4 of the frame,
    // the translation, so (1,0,0) becomes (1,2,0). VECUNIT(D,A) gives D[1]=1 for an A that was
    // never filled, whereas VECUNIT(D) alone is an error.
    Verifie(kDeclarations,
            {
                {"R=ATAN(1)", "0.785398", nullptr},
                {"R=SQRT(RIEN)", "NULL", nullptr},
                {"R=SQRT(16)", "4.00000", nullptr},
                // a thousandth outside the domain is rounding and takes its bound; further out
                // the result would be no number
                {"R=SQRT(-0.0005)", "0.00000", nullptr},
                {"R=SQRT(-4)", "NULL", "Value error in"},
                {"R=ASIN(1.0005)", "1.57080", nullptr},
                {"R=ACOS(-1.0005)", "3.14159", nullptr},
                {"R=ASIN(1.5)", "NULL", "Value error in"},
                {"R=ACOS(-2)", "NULL", "Value error in"},
                {"R=ABS(-2)", "2.00000", nullptr},
                {"A[1]=1\nA[2]=2\nA[3]=2\nR=VECSUB(D,A,A)+D[1]+D[2]+D[3]", "0.00000", nullptr},
                {"A[1]=3\nA[2]=4\nR=GETVECNORM(A)", "5.00000", nullptr},
                {"A[1]=3\nA[2]=4\nR=VECNORM(A)*10+A[1]", "50.6000", nullptr},
                {"A[1]=1\nB[2]=1\nVECPRODUCT(D,A,B)\nR=D[3]", "1.00000", nullptr},
                {"A[1]=1\nA[2]=2\nB[1]=3\nB[2]=4\nR=VECSCALAR(A,B)", "11.0000", nullptr},
                {"V[1]=1\nV[2]=2\nV[3]=3\nVECSCALE(D,2,V)\nVECSCALE(U,V,2)\nR=ASCII(D[3])+ASCII(U[3])",
                 "6.000006.00000", nullptr},
                {"VECSCALE(D,2,3)", "NULL", "VECSCALE: no vector to scale"},
                {"VECUNIT(D,A)\nR=D[1]", "1.00000", nullptr},
                {"VECUNIT(D)", "NULL", "Value error in"},
                {"MKROT(M,1.5,1)\nMATIDENT(N)\nMATMUL(Q,M,N)\nR=Q[2,2]-M[2,2]+Q[3,2]-M[3,2]+Q[2,3]-M[2,3]", "0.00000",
                 nullptr},
                {"MATIDENT(M)\nM[4,1]=5\nMATINV(N,M)\nR=N[4,1]", "-5.00000", nullptr},
                {"MATINV(N,Q)", "NULL", "MATINV: the frame Q cannot be inverted"},
                {"MKROT(M,1,4)", "NULL", "MKROT: axis 4, 1 to 3 expected"},
                {"MATIDENT(M)\nM[4,2]=2\nA[1]=1\nMATVEC(D,M,A)\nR=ASCII(D[1])+ASCII(D[2])", "1.000002.00000", nullptr},
                {"R=MATMUL(Q,M,A)", "NULL", "MATMUL: argument 3 (A) is not a frame variable"},
                {"MATIDENT(A)", "NULL", "MATIDENT: argument 1 must have 12 elements"},
            });
}

TEST(FonctionsGenerales, WritingTheWorkFrameMovesTheInclinedPlane)
{
    CanalEssai canal(kDeclarations);
    canal.Lance("main.iso", "MKROT(MTRX,1.5707963267948966,3)\n");
    // The frame is stored row by row from index 0, so [1] is element 1,2. The inverse of a
    // rotation is its transpose, which puts the same 1 at element 2,1, index 3. Both are checked
    // because the inverse has to follow a write to MTRX.
    EXPECT_NEAR(canal.ulvo->GetEtatModal().GetMtrx()[1], 1.0, 1e-9);
    EXPECT_NEAR(canal.ulvo->GetEtatModal().GetMtrxInverse()[3], 1.0, 1e-9);
    // Taken as the reference for the second run: writing the identity must produce as many plane
    // records as writing a real rotation.
    const int avant = canal.NombreRecords(NCConsult::PLAN_INCLINE);
    CanalEssai second(kDeclarations);
    second.Lance("main.iso", "MATIDENT(MTRX)\n");
    // one record at the program start, one for the frame written
    EXPECT_EQ(second.NombreRecords(NCConsult::PLAN_INCLINE), avant);
    EXPECT_TRUE(second.lignes.empty()) << second.Journal();
}

TEST(FonctionsGenerales, ProfileBuiltins)
{
    // A profile of two segments (0,0)-(10,0) and (10,0)-(10,5) in slot 2.
    struct CasProfil {
        const char* programme;
        const char* resultat;
        const char* message;
    };
    // Points count from 1, and two segments have three. For the third, 1*100+10*10+5=205 packs the
    // return value and both coordinates. The line from (5,-1) to (5,1) crosses at (5,0), halfway,
    // so 1*100+5*10+0.5=150.5. A missing point or an empty slot returns 0 with a message, while a
    // slot number outside 0 to 9 leaves R undefined. The PRFSTOCK and THREAD cases check only that
    // the call is accepted and the program goes on.
    const CasProfil cas[] = {
        {"R=PRFPNT(2,1,P)+P[1]+P[2]", "1.00000", nullptr},
        {"R=PRFPNT(2,3,P)*100+P[1]*10+P[2]", "205.000", nullptr},
        {"R=PRFPNT(2,4,P)", "0", "The point 4 does not exist in the profile slot 2"},
        {"R=PRFPNT(3,1,P)", "0", "The profile slot 3 is empty"},
        {"R=PRFPNT(12,1,P)", "NULL", "PRFPNT: profile slot 12, 0 to 9 expected"},
        {"PRFEXT(2,X1,Y1,X2,Y2)\nR=ASCII(X1)+\" \"+ASCII(Y1)+\" \"+ASCII(X2)+\" \"+ASCII(Y2)",
         "0.00000 0.00000 10.0000 5.00000", nullptr},
        {"R=PRFINTER(2,5,-1,5,1,I)*100+I[1,1]*10+I[1,3]", "150.500", nullptr},
        {"R=PRFINTER(2,5,-1,5,1,E)", "NULL", "PRFINTER: E must be an array of 3 columns"},
        {"R=PRFROUGHX(2,0,0,10,5,1,WW)", "NULL", "PRFROUGHX()/PRFROUGHY: argument 7 names no variable: WW"},
        {"R=PRFROUGHY(2,5,0,20,5,2,E)*100+E[1,1]*10+E[2,2]", "305.000", nullptr},
        {"R=PRFROUGHY(2,5,0,20,15,2,C)", "NULL", "PRFROUGHX()/PRFROUGHY: argument 7 names no variable: C"},
        {"PRFSTOCK(2,1.5,2.5)\nR=1", "1", nullptr},
        {"THREAD(1,2,3,1.0,2.0,3.0)\nR=1", "1", nullptr},
    };
    for (const CasProfil& c : cas) {
        CanalEssai canal(kDeclarations);
        // The slot is filled before Lance, so the start of a program must leave profiles in place.
        // Slot 3 stays empty for the case that expects that message.
        ProfilSlot* slot = canal.ulvo->GetProfil(2);
        slot->Cree(0, 0);
        slot->AjouteLigne(10, 0);
        slot->AjouteLigne(10, 5);
        canal.Lance("main.iso", std::string(c.programme) + "\n");
        EXPECT_EQ(canal.Valeur("R"), c.resultat) << c.programme << "\n" << canal.Journal();
        if (c.message)
            EXPECT_TRUE(canal.Message(c.message)) << c.programme << "\n" << canal.Journal();
        else
            EXPECT_TRUE(canal.lignes.empty()) << c.programme << "\n" << canal.Journal();
    }
}

TEST(FonctionsGenerales, PositionBuiltinsGoThroughTheWorkFrame)
{
    struct CasPosition {
        const char* cadre;   // statements that set MTRX
        double programme[3]; // programmed values of X, Y, Z
        double machine[3];   // the machine position after SETCURPOS
    };
    // Points are multiplied as rows: the quarter turn sends (1,0,0) to row 1 of the frame,
    // (0,1,0), and the translation in row 4 gives 1+10=11.
    const CasPosition cas[] = {
        {"MATIDENT(MTRX)", {1, 2, 3}, {1, 2, 3}},
        {"MKROT(MTRX,1.5707963267948966,3)", {1, 0, 0}, {0, 1, 0}},
        {"MATIDENT(MTRX)\nMTRX[4,1]=10", {1, 0, 0}, {11, 0, 0}},
    };
    for (const CasPosition& c : cas) {
        CanalEssai canal(kDeclarations);
        canal.Lance("main.iso", std::string(c.cadre) + "\n");
        // MTRX written element by element: the plane follows at the next frame built-in.
        canal.ulvo->MetAJourRepere();
        // A reference to the controller's own values: writing through it sets the programmed
        // position that SetCurPos reads.
        std::vector<double>& p = canal.ulvo->GetEtatModal().GetValeursProgrammees();
        // Guards the indexing below; a shorter vector ends the test here.
        ASSERT_GE(p.size(), 3u);
        for (int k = 0; k < 3; ++k) p[size_t(k)] = c.programme[k];
        canal.ulvo->SetCurPos();
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(canal.ulvo->GetPosition(0).Get(UINT(k)), c.machine[k], 1e-4) << c.cadre << " " << k;
        // The way back: CURPOS must again read the programmed values and not the machine ones, so
        // 1 and not 11 under the moved frame.
        canal.ulvo->UpdateCurPos();
        for (int k = 0; k < 3; ++k) {
            // CURPOS counts from 1, k from 0.
            const std::string e = "CURPOS[" + std::to_string(k + 1) + "]";
            EXPECT_NEAR(std::atof(canal.Valeur(e.c_str()).c_str()), c.programme[k], 1e-4) << c.cadre << " " << k;
        }
        // Program, SetCurPos and UpdateCurPos together leave exactly one group record. This also
        // makes sure that the loop below finds something to check.
        EXPECT_EQ(canal.NombreRecords(NCConsult::GROUPE), 1) << c.cadre;
        // One register a machine register of the three-axis mill.
        for (UINT i = 0; i < canal.records.GetNombre(); ++i) {
            // The cast gives null for records of other classes, which are skipped.
            auto* g = dynamic_cast<NCConsult::RecordMouvementGroupe*>(canal.records.GetRecord(i));
            if (g && g->GetType() == NCConsult::GROUPE) {
                EXPECT_EQ(g->GetNombreRegistres(), 3u) << c.cadre;
            }
        }
    }
    // Either built-in with an argument is refused.
    CanalEssai canal(kDeclarations);
    canal.Lance("main.iso", "SETCURPOS(1)\n");
    EXPECT_TRUE(canal.Message("SETCURPOS: 0 argument(s) expected")) << canal.Journal();
}
