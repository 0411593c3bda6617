#include "controller/macros/CMacro.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "controller/ulvo/CBloc.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "controller/values/CMacroVar.h"

namespace {

using Lignes = std::vector<std::string>;

void Journal(void* d, int, const char* t) { static_cast<Lignes*>(d)->push_back(t); }

// The controller-level variables of the tests and a few macros they call.
const char* const kDefinition = "MACRO=F(X)\n"
                                "MRETURN(X*2)\n"
                                "ENDMACRO\n"
                                "MACRO=INC(P)\n"
                                "P=P+1\n"
                                "ENDMACRO\n"
                                "MACRO=SOM(W[3])\n"
                                "MRETURN(W[1]+W[2]+W[3])\n"
                                "ENDMACRO\n"
                                "MACRO=ZERO(W[3])\n"
                                "W[2]=0\n"
                                "ENDMACRO\n"
                                "MACRO=ECRIT(N,V)\n"
                                "B=V*10\n"
                                "ENDMACRO\n"
                                "MACRO=LIT(N)\n"
                                "MRETURN(99)\n"
                                "ENDMACRO\n"
                                "MACRO=R\n"
                                "I=I+1\n"
                                "IF I<N THEN R()\n"
                                "ENDMACRO\n"
                                "MACRO=G\n"
                                "IF I==0 THEN\n"
                                "I=1\n"
                                "G()\n"
                                "A=GV\n"
                                "ELSE\n"
                                "DECLARE GLOBAL INT GV=7\n"
                                "ENDIF\n"
                                "ENDMACRO\n"
                                "MACRO=NS,NOSEP\n"
                                "ENDMACRO\n"
                                "MACRO=RAPIDE,FAST\n"
                                "A=A+1\n"
                                "IF A<3 THEN K=RAPIDE()\n"
                                "ENDMACRO\n"
                                "DECLARE INT A,B,C,I,J,K,N\n"
                                "DECLARE INT V[3]\n"
                                "DECLARE STRING S\n"
                                "DECLARE X,U,Y\n"
                                "DECLARE TRIGW=ECRIT INT TW\n"
                                "DECLARE TRIGR=LIT INT TR\n"
                                "DECLARE DEF=0 INT R+[1-99]\n"
                                "DECLARE INT P+\n";

// A controller with the test definition and one more macro T made of the given lines.
struct Controleur {
    explicit Controleur(const std::string& corps, const std::string& autres = "")
    {
        chemin =
            dossier.Fichier("control.lvo", std::string(kDefinition) + autres + "MACRO=T\n" + corps + "\nENDMACRO\n");
        ulvo.SetJournal(Journal, &lignes);
        ulvo.SetRepertoireMacros((dossier.Hote("") + "/").c_str());
        charge = ulvo.LitDefinition(chemin.c_str(), "essai");
        lignes.clear();
    }
    // Runs T; false when it stopped with an error.
    bool Lance()
    {
        CMacro* t = ulvo.TrouveMacroNom("T");
        if (!t) return false;
        try {
            t->Appelle();
        } catch (const CArret& arret) {
            code = arret.code;
            return false;
        }
        return true;
    }
    // The value of a controller-level variable (or element) as printed.
    std::string Valeur(const char* nom)
    {
        CMacro* local = ulvo.GetContexteLocal();
        std::string texte = nom;
        char* reste = nullptr;
        CValeur* element = nullptr;
        if (local->TrouveVariable(texte.data(), &reste, &element) < 0 || !element) return "?";
        return element->Formate().c_str();
    }
    // "A=1 B=2" for the names given.
    std::string Valeurs(const std::vector<std::string>& noms)
    {
        std::string r;
        for (const std::string& n : noms) r += (r.empty() ? "" : " ") + n + "=" + Valeur(n.c_str());
        return r;
    }
    bool Message(const std::string& debut) const
    {
        for (const std::string& l : lignes)
            if (l.rfind(debut, 0) == 0) return true;
        return false;
    }
    DossierTemporaire dossier;
    std::string chemin;
    CUlvo ulvo{nullptr, 0};
    Lignes lignes;
    bool charge = false;
    int code = 0; // the stop code of the last run that stopped
};

TEST(CMacro, StatementsLeaveTheirVariables)
{
    struct Cas {
        const char* corps;
        std::vector<std::string> noms;
        const char* apres;
    };
    const Cas cas[] = {
        // IF blocks and one-line forms
        {"A=2\nIF A>1 THEN\nB=1\nELSE\nB=2\nENDIF", {"B"}, "B=1"},
        {"A=0\nIF A>1 THEN\nB=1\nELSE\nB=2\nENDIF", {"B"}, "B=2"},
        {"A=2\nIF A>1 THEN B=2\nC=3", {"B", "C"}, "B=2 C=3"},
        {"A=2\nIF A==1 THEN\nB=1\nELSEIF (A==2) THEN B=3\nELSE\nB=4\nENDIF", {"B"}, "B=3"},
        {"A=5\nIF A==1 THEN\nB=1\nELSEIF (A==2) THEN\nB=3\nELSE\nB=4\nENDIF", {"B"}, "B=4"},
        {"A=1\nIF A==1 THEN\nB=5\nELSE B=1\nENDIF", {"B"}, "B=5"},
        {"A=0\nIF A==1 THEN\nB=5\nELSE B=1\nENDIF", {"B"}, "B=0"},
        {"A=1\nIF A==1 THEN\nIF B==1 THEN\nC=1\nELSE\nC=2\nENDIF\nENDIF", {"C"}, "C=2"},
        {"A=0\nIF A==1 THEN\nIF B==0 THEN\nC=1\nELSE\nC=2\nENDIF\nENDIF", {"C"}, "C=0"},
        // loops
        {"WHILE I<3 DO I=I+1", {"I"}, "I=3"},
        {"WHILE I<5 DO\nI=I+1\nA=A+2\nENDW", {"I", "A"}, "I=5 A=10"},
        {"REPEAT\nI=I+1\nUNTIL I<3", {"I"}, "I=3"},
        {"FOR I=1 TO 3 DO\nA=A+I\nENDF", {"I", "A"}, "I=4 A=6"},
        {"FOR I=5 TO 3 DO\nA=A+I\nENDF", {"I", "A"}, "I=5 A=0"},
        {"FOR I=3 DOWNTO 1 DO\nA=A*10+I\nENDF", {"I", "A"}, "I=0 A=321"},
        {"FOR I=1 TO 5 BY 2 DO\nA=A*10+I\nENDF", {"I", "A"}, "I=7 A=135"},
        {"FOR I=1 TO 3 DO\nENDF", {"I"}, "I=4"},
        {"WHILE I<10 DO\nI=I+1\nIF I==4 THEN\nBREAK\nENDIF\nA=A+1\nENDW", {"I", "A"}, "I=4 A=3"},
        {"FOR I=1 TO 3 DO\nIF I==2 THEN\nBREAK\nENDIF\nFOR J=1 TO 2 DO\nK=K+1\nENDF\nENDF",
         {"I", "J", "K"},
         "I=2 J=3 K=2"},
        {"REPEAT\nI=I+1\nIF I==2 THEN\nBREAK\nENDIF\nUNTIL I<9\nA=1", {"I", "A"}, "I=2 A=1"},
        // jumps
        {"GOTO L2\nA=1\nL2: B=2", {"A", "B"}, "A=0 B=2"},
        {"L1: I=I+1\nIF I<3 THEN GOTOAR L1", {"I"}, "I=3"},
        {"S=\"L3\"\nGOTO S\nA=1\nL3: B=1", {"A", "B"}, "A=0 B=1"},
        {"GOTO L1\nL10: A=1\nL1: B=1", {"A", "B"}, "A=0 B=1"},
        {"GOTOAV FIN\nA=1\nFIN:", {"A"}, "A=0"},
        // expressions
        {"A=2*3%2\nX=7/2\nY=1,5", {"A", "X", "Y"}, "A=2 X=3.50000 Y=1.50000"},
        {"X=U+1\nY=1-U\nA=2*U", {"X", "Y", "A"}, "X=1 Y=1 A=0"},
        {"X=NULL", {"X"}, "X=NULL"},
        {"S=\"AB\"+\"CD\"\nA=NOT 0\nB=NOT 3", {"S", "A", "B"}, "S=ABCD A=1 B=0"},
        {"A=-(2+3)*2\nB=10-2-3", {"A", "B"}, "A=-10 B=5"},
        {"X='Q'", {"X"}, "X=Q"},
        {"X=.25\nY=-.5\nU=2*.5+ .5", {"X", "Y", "U"}, "X=0.250000 Y=-0.500000 U=1.50000"},
        {"A=NBAXE()", {"A"}, "A=9"},
        // conditions
        {"IF U>=0 THEN\nA=1\nENDIF\nIF U>0 THEN\nB=1\nENDIF", {"A", "B"}, "A=1 B=0"},
        {"A=1\nIF A||B&&C THEN\nK=1\nENDIF", {"K"}, "K=0"},
        {"A=2\nIF (A>1) && (B<2) THEN\nK=1\nENDIF\nIF (A+1)*2>5 THEN\nC=1\nENDIF", {"K", "C"}, "K=1 C=1"},
        {"X=1.0\nIF X>=1 THEN\nA=1\nENDIF\nIF X!=1 THEN\nB=1\nENDIF", {"A", "B"}, "A=1 B=0"},
        // declarations, rings, indirection
        {"DECLARE INT Q=3\nA=Q", {"A"}, "A=3"},
        {"DECLARE INT Q, Z=4\nA=Q+Z", {"A"}, "A=4"},
        {"DECLARE REAL M[2,3]=1,2,3,4,5,6\nA=M[2,1]", {"A"}, "A=4"},
        {"EQUIV A,B\nA=5", {"A", "B"}, "A=5 B=5"},
        {"B=3\nEQUIV A,C=B", {"A", "B", "C"}, "A=3 B=3 C=3"},
        {"S=\"A\"\nPTR(S)=7", {"A"}, "A=7"},
        // calls: a macro as a function, references, arrays
        {"A=F(21)", {"A"}, "A=42"},
        {"A=5\nINC(&A)\nB=5\nINC(B)", {"A", "B"}, "A=6 B=5"},
        {"V[1]=1\nV[2]=2\nV[3]=3\nA=SOM(&V)\nZERO(&V)", {"A", "V[2]", "V[3]"}, "A=6 V[2]=0 V[3]=3"},
        // triggers
        {"TW=3", {"TW", "B"}, "TW=0 B=30"},
        {"A=TR", {"A"}, "A=99"},
        // auto-declaration
        {"A=R5+1\nR5=3", {"A", "R5"}, "A=1 R5=3"},
        {"P7=2\nA=P7", {"A", "P7"}, "A=2 P7=2"},
        // recursion: GLOBAL variables go back to the calling instance
        {"G()", {"A"}, "A=7"},
        {"N=20\nR()", {"I"}, "I=20"},
        // a running FAST macro refuses a second call
        {"K=5\nRAPIDE()", {"A", "K"}, "A=1 K=NULL"},
    };
    for (const Cas& c : cas) {
        Controleur u(c.corps);
        ASSERT_TRUE(u.charge) << c.corps;
        EXPECT_TRUE(u.Lance()) << c.corps << "\n" << (u.lignes.empty() ? "" : u.lignes[0]);
        EXPECT_EQ(u.Valeurs(c.noms), c.apres) << c.corps;
    }
}

// Lines run again and again are kept compiled; what they do must not change with it.
TEST(CMacro, RepeatedLinesKeepTheirMeaning)
{
    struct Cas {
        const char* corps;
        std::vector<std::string> noms;
        const char* apres;
    };
    const Cas cas[] = {
        // the types of the values change from pass to pass
        {"FOR I=1 TO 4 DO\nX=X+I/2\nENDF", {"X"}, "X=5.00000"},
        {"FOR I=1 TO 3 DO\nY=U+I\nU=Y*2\nENDF", {"Y", "U"}, "Y=11 U=22"},
        // a declaration in the loop changes the table the lines were read with
        {"FOR I=1 TO 4 DO\nIF I==3 THEN\nDECLARE INT Q=100\nENDIF\nB=B+I\nENDF", {"B"}, "B=10"},
        // a ring, a trigger and sub-conditions in a loop
        {"EQUIV A,C\nFOR I=1 TO 3 DO\nA=A+I\nENDF", {"A", "C"}, "A=6 C=6"},
        {"FOR I=1 TO 3 DO\nTW=I\nENDF", {"B", "TW"}, "B=30 TW=0"},
        {"WHILE (I<5) && (K<3) DO\nI=I+1\nK=K+1\nENDW", {"I", "K"}, "I=3 K=3"},
        // operators of mixed priorities, and the most operands an expression may have (20)
        {"FOR I=1 TO 3 DO\nX=1+2*I-3+4*5-I/2+7\nENDF", {"X"}, "X=29.5000"},
        {"FOR I=1 TO 2 DO\nX=I+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1\nENDF", {"X"}, "X=21"},
        {"REPEAT\nI=I+1\nUNTIL I*2<9", {"I"}, "I=5"},
        // a value error on a later pass is still reported
        {"N=2\nFOR I=1 TO 3 DO\nA=10/N\nN=N-1\nENDF", {"A"}, "A=10"},
        // array elements written with a number, read and written on every pass
        {"FOR I=1 TO 3 DO\nV[2]=V[2]+I\nV[1]=V[2]*2\nIF V[1]>=6 THEN\nA=A+1\nENDIF\nENDF",
         {"V[1]", "V[2]", "A"},
         "V[1]=12 V[2]=6 A=2"},
        // a subscript out of the array's bounds is reported on the pass that meets it
        {"FOR I=1 TO 3 DO\nA=I\nIF I==2 THEN\nV[9]=I\nENDIF\nENDF", {"A"}, "A=2"},
        // subscripts taken from a variable at each pass, up to the one out of the bounds
        {"FOR I=1 TO 2 DO\nV[I]=V[I]+I*10\nK=K+V[I]\nIF V[I]>15 THEN\nC=I\nENDIF\nENDF",
         {"V[1]", "V[2]", "K", "C"},
         "V[1]=10 V[2]=20 K=30 C=2"},
        {"FOR I=1 TO 9 DO\nA=I\nV[I]=I\nENDF", {"A"}, "A=4"},
        // UNDEF of a variable, then written again, on every pass
        {"FOR I=1 TO 3 DO\nK=K+DEFINED(X)\nX=I\nUNDEF(X)\nENDF\nA=DEFINED(X)", {"K", "A"}, "K=0 A=0"},
        // conditions skipped inside a false block (a block IF and a one-line IF), then taken
        {"FOR I=1 TO 4 DO\nIF I>2 THEN\nIF F(I)>5 THEN\nA=A+1\nENDIF\nIF F(I)>7 THEN B=B+1\nC=C+1\nENDIF\nENDF",
         {"A", "B", "C"},
         "A=2 B=1 C=2"},
    };
    for (const Cas& c : cas) {
        Controleur u(c.corps);
        ASSERT_TRUE(u.charge) << c.corps;
        const std::string corps = c.corps;
        const bool erreur = corps.find("10/N") != std::string::npos || corps.find("V[9]") != std::string::npos ||
                            corps.find("TO 9") != std::string::npos;
        EXPECT_EQ(u.Lance(), !erreur) << c.corps << "\n" << (u.lignes.empty() ? "" : u.lignes[0]);
        EXPECT_EQ(u.Valeurs(c.noms), c.apres) << c.corps;
    }
}

// More repeated lines than places for compiled lines: they push each other out and keep
// their meaning.
TEST(CMacro, ManyRepeatedLinesShareTheCompiledPlaces)
{
    std::string declarations, corps = "FOR I=1 TO 3 DO\n";
    for (int k = 1; k <= 150; ++k) {
        const std::string nom = "ZZ" + std::to_string(k);
        declarations += "DECLARE INT " + nom + "\n";
        corps += "IF I>0 THEN\n" + nom + "=" + nom + "+" + std::to_string(k) + "\nENDIF\n";
    }
    corps += "ENDF";
    Controleur u(corps, declarations);
    ASSERT_TRUE(u.charge);
    EXPECT_TRUE(u.Lance()) << (u.lignes.empty() ? "" : u.lignes[0]);
    EXPECT_EQ(u.Valeurs({"ZZ1", "ZZ64", "ZZ65", "ZZ150"}), "ZZ1=3 ZZ64=192 ZZ65=195 ZZ150=450");
}

TEST(CMacro, ErrorsStopTheStatementWithTheirMessage)
{
    struct Cas {
        const char* corps;
        const char* message;
    };
    const Cas cas[] = {
        {"ELSE", "ELSE outside an IF block"},
        {"IF 1 THEN\nELSE\nELSE\nENDIF", "Second ELSE in one IF block"},
        {"ELSEIF (1) THEN", "ELSEIF outside an IF block"},
        {"IF 1 THEN\nELSE\nELSEIF (1) THEN\nENDIF", "ELSEIF after ELSE"},
        {"ENDIF", "ENDIF outside an IF block"},
        {"ENDW", "ENDW outside a WHILE block"},
        {"UNTIL 1", "UNTIL outside a REPEAT block"},
        {"ENDF", "ENDF outside a FOR block"},
        {"BREAK", "BREAK outside a loop"},
        {"IF 1\nENDIF", "THEN expected after the condition"},
        {"WHILE 0\nENDW", "DO expected after the WHILE condition"},
        {"FOR I=1\nENDF", "FOR: TO or DOWNTO expected"},
        {"FOR I=1 TO 2\nENDF", "FOR: DO expected"},
        {"FOR I=1 TO 2 UNTIL\nENDF", "FOR: BY or DO expected"},
        {"FOR 1=1 TO 2 DO\nENDF", "FOR: no variable"},
        {"FOR I 1 TO 2 DO\nENDF", "FOR: '=' expected"},
        {"A=\"abc", "Unterminated string"},
        {"A=(1+2", "Unbalanced bracket in the expression"},
        {"A='ab'", "Bad character literal"},
        {"IF (A>1 THEN\nENDIF", "Unbalanced bracket in a condition"},
        {"GOTO NOWHERE", "Label not found: NOWHERE"},
        {"GOTOAV L1\nL1: A=1\nGOTOAV L1", "Label not found: L1"},
        {"A=1 2", "Text left after the statement: 2"},
        {"A=UNDEF(1)", "UNDEF yields no value"},
        {"UPDATESPN_obsolette()", "UPDATESPN_OBSOLETTE: this function is not available"},
        {"AddInfo(1)", "ADDINFO: this function is not available"},
        {"MRETURN(1,2)", "MRETURN: 0 to 1 arguments expected"},
        {"DECLARE INT A", "A is already declared"},
        {"DECLARE INT NS", "NS is the name of a function or a macro"},
        {"A=P9", "Undeclared variable P9"},
        {"INC(&NOPE)", "INC: the argument &NOPE names no variable"},
        {"SOM(&A)", "SOM: the dimensions of the argument and of the parameter W differ"},
        {"A=F(1,2)", "The macro F expects 1 argument(s)"},
        {"A=PTR(1)", "PTR(1) is not a text"},
        {"EQUIV A;B", "EQUIV: ',' or '=' expected"},
        {"EQUIV A,NOPE", "EQUIV: no variable NOPE"},
        {"N=21\nR()", "The macro R is already running 20 times"},
        {"A=R150", "The expression R150 cannot be evaluated"},
        {"X=1/0", "Value error in T, line 1"},
        // results that are not finite numbers would reach the axes and lose every later move
        {"X=1.5/0", "Value error in T, line 1"},
        {"X=1000000000000\nX=X*X\nX=X*X\nX=X*X\nX=X*X\nX=X*X", "Value error in T, line 6"},
        {"X=1000000000000000000\nX=X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X", "Value error in T, line 2"},
    };
    for (const Cas& c : cas) {
        Controleur u(c.corps);
        ASSERT_TRUE(u.charge) << c.corps;
        EXPECT_FALSE(u.Lance()) << c.corps;
        EXPECT_TRUE(u.Message(c.message)) << c.corps << " -> " << (u.lignes.empty() ? "(none)" : u.lignes[0]);
    }
}

TEST(CMacro, ADivisionByZeroStopsAsTheControllersError)
{
    // Reported as the value error of its line, it stops with the error stop code; a result
    // that is no finite number stays a value error.
    const struct {
        const char* corps;
        int code;
    } cas[] = {{"X=7/0", ARRET_ERREUR},
               {"X=7%0", ARRET_ERREUR},
               {"A=1\nX=1.5/0", ARRET_ERREUR},
               {"X=1000000000000000000\nX=X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X*X", CValeur::ERREUR_NON_FINI}};
    for (const auto& c : cas) {
        Controleur u(c.corps);
        ASSERT_TRUE(u.charge) << c.corps;
        EXPECT_FALSE(u.Lance()) << c.corps;
        EXPECT_EQ(u.code, c.code) << c.corps;
        const int ligne = std::string(c.corps).find('\n') == std::string::npos ? 1 : 2;
        EXPECT_TRUE(u.Message("Value error in T, line " + std::to_string(ligne))) << c.corps;
    }
}

TEST(CMacro, AnErrorNamesTheMacroAndLine)
{
    Controleur u("A=1\nB=(2");
    EXPECT_FALSE(u.Lance());
    const Lignes attendues = {"Unbalanced bracket in the expression (2", "Error in T, line 2", "B=(2"};
    EXPECT_EQ(u.lignes, attendues);
    EXPECT_EQ(u.Valeur("A"), "1");
}

// Limits of statements and seconds without motion for a test's life.
struct Limites {
    explicit Limites(double instructions, double secondes) : avant(ServicesUlvo::GetLimitesSansMouvement())
    {
        ServicesUlvo::SetLimitesSansMouvement({instructions, secondes});
    }
    ~Limites() { ServicesUlvo::SetLimitesSansMouvement(avant); }
    ServicesUlvo::LimitesSansMouvement avant;
};

TEST(CMacro, AMacroThatLoopsWithoutMovingIsStoppedNamingItsLine)
{
    struct Cas {
        const char* nom;
        double instructions, secondes;
        const char* corps;
        const char* message;
    } cas[] = {
        {"jump to its own label", 5000, 0, "A=0\nICI: A=A+1\nGOTO ICI", "no motion after"},
        {"endless WHILE", 5000, 0, "WHILE 1 DO\nA=A+1\nENDW", "no motion after"},
        {"long FOR", 5000, 0, "FOR I=1 TO 100000 DO\nA=A+1\nENDF", "no motion after"},
        {"seconds", 0, 0.05, "ICI: A=A+1\nGOTO ICI", "no motion for"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Limites limites(c.instructions, c.secondes);
        Controleur u(c.corps);
        ASSERT_TRUE(u.charge);
        EXPECT_FALSE(u.Lance());
        ASSERT_FALSE(u.lignes.empty());
        EXPECT_EQ(u.lignes[0].rfind("T line ", 0), 0u) << u.lignes[0];
        EXPECT_NE(u.lignes[0].find(c.message), std::string::npos) << u.lignes[0];
    }
    // A loop that ends below the limit runs to its end.
    Limites limites(5000, 0);
    Controleur u("FOR I=1 TO 1000 DO\nA=A+1\nENDF");
    EXPECT_TRUE(u.Lance());
    EXPECT_EQ(u.Valeur("A"), "1000");
}

// A branch not taken is passed over to its ELSEIF, ELSE or ENDIF once its lines are known;
// the passes after the first take that way and must end where reading line by line ends.
TEST(CMacro, BranchesNotTakenEndWhereTheirIfGoesOn)
{
    struct Cas {
        const char* corps;
        std::vector<std::string> noms;
        const char* apres;
    };
    const Cas cas[] = {
        // nested block IFs with their own ELSE, a one-line IF, comments and blank lines
        {"FOR I=1 TO 4 DO\nIF I==1 THEN\nIF I>0 THEN\nA=A+1\nELSE\n\nA=A+100\nENDIF\nELSEIF (I==2) THEN\nB=B+1\n"
         "ELSE\nC=C+1\nIF C>1 THEN K=K+1\nENDIF\nENDF",
         {"A", "B", "C", "K"},
         "A=1 B=1 C=2 K=1"},
        // an IF inside a branch not taken, itself passed over whole, then taken
        {"FOR I=1 TO 5 DO\nIF I>2 THEN\nIF I>3 THEN\nIF I>4 THEN\nA=A+1\nELSE\nB=B+1\nENDIF\nENDIF\nELSE\nC=C+1\n"
         "ENDIF\nENDF",
         {"A", "B", "C"},
         "A=1 B=1 C=2"},
        // a condition that calls a macro, passed over without running it
        {"FOR I=1 TO 3 DO\nIF I>1 THEN\nIF F(I)>2 THEN\nA=A+1\nENDIF\nELSE\nB=B+1\nENDIF\nENDF", {"A", "B"}, "A=2 B=1"},
        // a loop inside the branch: read line by line
        {"FOR I=1 TO 3 DO\nIF I==2 THEN\nFOR J=1 TO 2 DO\nA=A+1\nENDF\nENDIF\nENDF", {"A"}, "A=2"},
    };
    for (const Cas& c : cas) {
        Controleur u(c.corps);
        ASSERT_TRUE(u.charge) << c.corps;
        EXPECT_TRUE(u.Lance()) << c.corps << "\n" << (u.lignes.empty() ? "" : u.lignes[0]);
        EXPECT_EQ(u.Valeurs(c.noms), c.apres) << c.corps;
    }
    // A misplaced ELSE in a branch not taken is reported on the first pass.
    Controleur u("FOR I=1 TO 3 DO\nIF I>5 THEN\nIF I>0 THEN\nELSE\nELSE\nENDIF\nENDIF\nA=I\nENDF");
    EXPECT_FALSE(u.Lance());
    EXPECT_EQ(u.Valeur("A"), "0");
    // The statements passed over are counted: the limit stops the loop at the line that
    // reading one by one stops at (line 1 once, then 7 a pass: the 5120th is the
    // second of a pass, the first one passed over).
    Limites limites(5000, 0);
    Controleur boucle("WHILE 1 DO\nIF A<0 THEN\nB=1\nB=2\nB=3\nENDIF\nA=A+1\nENDW");
    EXPECT_FALSE(boucle.Lance());
    ASSERT_FALSE(boucle.lignes.empty());
    EXPECT_EQ(boucle.lignes[0].rfind("T line 3", 0), 0u) << boucle.lignes[0];
    EXPECT_EQ(boucle.Valeur("A"), "731");
}

TEST(CMacro, KeywordsAndOperatorsAreRecognisedByTheirRules)
{
    CUlvo ulvo(nullptr, 0);
    CMacro m(&ulvo, "M");
    struct Cas {
        const char* texte;
        int code;
        const char* reste;
    };
    const Cas cas[] = {
        {"ELSEIF(A==1) THEN", CMacro::MC_ELSEIF, "(A==1) THEN"},
        {"ELSEIF A==1 THEN", 0, nullptr},
        {"ENDIF", CMacro::MC_ENDIF, ""},
        {"ENDIF (", CMacro::MC_ENDIF, "("},
        {"ENDIFX", 0, nullptr},
        {"ENDIF2", 0, nullptr},
        {"  WHILE I<3 DO", CMacro::MC_WHILE, "I<3 DO"},
        {"DOWNTO 1", CMacro::MC_DOWNTO, "1"},
        {"IFA=1", 0, nullptr},
    };
    for (const Cas& c : cas) {
        const char* reste = nullptr;
        EXPECT_EQ(m.ReconnaitMotCle(c.texte, &reste), c.code) << c.texte;
        if (c.reste) {
            EXPECT_STREQ(reste, c.reste) << c.texte;
        }
    }
    m.AjouteNoControl("IFX");
    EXPECT_EQ(m.ReconnaitMotCle("IFX THEN", nullptr), 0);
    EXPECT_EQ(m.ReconnaitMotCle("IF X THEN", nullptr), CMacro::MC_IF);
    EXPECT_EQ(m.OperateurEn(">=1", 11, 16)->code, 12);
    EXPECT_EQ(m.OperateurEn(">1", 11, 16)->code, 15);
    EXPECT_EQ(m.OperateurEn("||", 21, 22)->code, 22);
    EXPECT_EQ(m.OperateurEn("==", 1, 9), nullptr);
    EXPECT_EQ(m.IsSymboleEgal("=5"), 1);
    EXPECT_EQ(m.ReconnaitInstruction("EQUIV, A", nullptr), CMacro::MI_EQUIV);
    EXPECT_EQ(m.ReconnaitInstruction("GOTOAR L", nullptr), CMacro::MI_GOTOAR);
    EXPECT_EQ(m.ReconnaitInstruction("GOTOX", nullptr), 0);
}

TEST(CMacro, ConfigurationReplacesWordsAndOperators)
{
    CUlvo ulvo(nullptr, 0);
    CMacro m(&ulvo, "M");
    EXPECT_TRUE(m.SetMotsIf("SI,ALORS,SINONSI,SINON,FINSI"));
    EXPECT_EQ(m.ReconnaitMotCle("SI A", nullptr), CMacro::MC_IF);
    EXPECT_EQ(m.ReconnaitMotCle("IF A", nullptr), 0);
    EXPECT_TRUE(m.SetOperateurs("+,-,*,DIV:1,|,^,&,MOD,NON"));
    EXPECT_EQ(m.OperateurEn("DIV", 1, 9)->priorite, 1);
    EXPECT_EQ(m.OperateurEn("MOD", 1, 9)->code, 8);
    EXPECT_EQ(m.OperateurEn("/", 1, 9), nullptr);
    EXPECT_TRUE(m.SetTests("=,>=,<=,<>,>,<,AND,OR"));
    EXPECT_EQ(m.OperateurEn("<>", 11, 16)->code, 14);
    EXPECT_EQ(m.OperateurEn("AND", 21, 22)->code, 21);
    EXPECT_TRUE(m.SetToleranceTest("0.01"));
    EXPECT_DOUBLE_EQ(m.OperateurEn("=", 11, 16)->tolerance, 0.01);
    EXPECT_DOUBLE_EQ(m.OperateurEn(">", 11, 16)->tolerance, 0.0);
    EXPECT_FALSE(m.SetTests("==:x"));
    EXPECT_TRUE(m.SetEgal(":="));
    EXPECT_EQ(m.IsSymboleEgal(":=1"), 2);
    EXPECT_EQ(m.IsSymboleEgal("=1"), 0);
    EXPECT_TRUE(m.SetMotsGoto("SAUT,ARRIERE,AVANT"));
    EXPECT_EQ(m.ReconnaitInstruction("SAUT X", nullptr), CMacro::MI_GOTO);
    EXPECT_FALSE(m.SetMotsGoto("A,B"));
    // ELSE without ENDIF, and a one-line IF without ENDIF, are refused.
    EXPECT_THROW(m.SetMotsIf("SI,ALORS,,SINON,"), CArret);
    EXPECT_TRUE(m.SetMotsIf("SI,ALORS,,,FINSI"));
    EXPECT_THROW(
        {
            m.SetMotsIf("SI,ALORS");
            m.SetMotsIfLine("SI,ALORS");
        },
        CArret);
}

TEST(CMacro, ToleranceAppliesToEquality)
{
    Controleur u("X=1.005\nIF X==1 THEN\nA=1\nENDIF\nIF X>1 THEN\nB=1\nENDIF", "TESTTOL=0.01\n");
    ASSERT_TRUE(u.charge);
    // Options configure the local context only: the macro keeps the exact comparison.
    ASSERT_TRUE(u.Lance());
    EXPECT_EQ(u.Valeurs({"A", "B"}), "A=0 B=1");
    CMacro* local = u.ulvo.GetContexteLocal();
    EXPECT_DOUBLE_EQ(local->OperateurEn("==", 11, 16)->tolerance, 0.01);
    std::string texte = "X==1";
    EXPECT_TRUE(local->EvalueCondition(texte.data(), nullptr));
}

TEST(CMacro, ReadingTheText)
{
    DossierTemporaire d;
    d.Fichier("ULVO/corps.inc", "B=2\nENDMACRO\n");
    struct Cas {
        const char* texte;
        bool charge;
        const char* message;
    };
    const Cas cas[] = {
        {"MACRO=M\n  ENDMACRO\nL: ENDMACRO\nendmacro\n", true, nullptr},
        {"MACRO=M\nL1: A=1\nL1: B=2\nENDMACRO\n", false, "The label L1 is defined twice"},
        {"MACRO=M\nINCLUDE corps.inc\nENDMACRO\n", false, "INCLUDE: the file name must be in double quotes"},
        {"MACRO=M\nINCLUDE \"absent.inc\"\nENDMACRO\n", false, "Cannot open the file absent.inc"},
    };
    for (const Cas& c : cas) {
        const std::string chemin = d.Fichier("control.lvo", c.texte);
        CUlvo u(nullptr, 0);
        Lignes lignes;
        u.SetJournal(Journal, &lignes);
        EXPECT_EQ(u.LitDefinition(chemin.c_str(), "x"), c.charge) << c.texte;
        if (c.message) {
            bool vu = false;
            for (const std::string& l : lignes) vu = vu || l.find(c.message) != std::string::npos;
            EXPECT_TRUE(vu) << c.texte;
        }
    }
    // The included file's lines end the macro; the lines before INCLUDE are discarded.
    const std::string chemin = d.Fichier("control.lvo", "MACRO=M\nA=1\nINCLUDE \"corps.inc\"\n");
    CUlvo u(nullptr, 0);
    ASSERT_TRUE(u.LitDefinition(chemin.c_str(), "x"));
    CMacro* m = u.TrouveMacroNom("M");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetNombreLignes(), 1);
    EXPECT_STREQ(m->GetPremiereLigne()->m_texte, "B=2");
}

TEST(CMacro, MacroFilesAreLoadedOnFirstLookup)
{
    Controleur u("A=DOUBLE()");
    u.dossier.Fichier("DOUBLE.mac", "MRETURN(2*4)\nENDMACRO\n");
    EXPECT_FALSE(u.Lance()); // an unknown macro is no call
    CMacro* m = u.ulvo.TrouveMacro("DOUBLE", true);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->GetChemin(), nullptr);
    EXPECT_EQ(u.ulvo.TrouveMacro("DOUBLE", true), m);
    EXPECT_TRUE(u.Lance());
    EXPECT_EQ(u.Valeur("A"), "8");
    EXPECT_EQ(u.ulvo.TrouveMacro("ABSENT", true), nullptr);
    EXPECT_TRUE(u.Message("No macro ABSENT"));
}

TEST(CMacro, SupprimeBlocRemovesTheLabelledRun)
{
    DossierTemporaire d;
    const std::string chemin = d.Fichier("control.lvo", "MACRO=M\nA=1\nD: B=2\nC=3\nF: E=4\nG=5\nENDMACRO\n");
    CUlvo u(nullptr, 0);
    ASSERT_TRUE(u.LitDefinition(chemin.c_str(), "x"));
    CMacro* m = u.TrouveMacroNom("M");
    CValeur a, b, absent;
    a.SetValeur("D");
    b.SetValeur("F");
    absent.SetValeur("Z");
    EXPECT_FALSE(m->SupprimeBloc(a, absent));
    ASSERT_TRUE(m->SupprimeBloc(a, b));
    std::vector<std::string> textes;
    for (CMacroLine* l = m->GetPremiereLigne(); l; l = l->Suivante())
        textes.push_back(std::to_string(l->m_ligne) + ":" + l->m_texte);
    EXPECT_EQ(textes, (std::vector<std::string>{"1:A=1", "2:G=5"}));
}

TEST(CMacro, InstancesAreBounded)
{
    CUlvo ulvo(nullptr, 0);
    CMacro m(&ulvo, "M");
    std::vector<CMacro*> instances;
    for (int i = 0; i < CMacro::INSTANCES_MAX; ++i) instances.push_back(m.NouvelleInstance(nullptr));
    EXPECT_EQ(m.NouvelleInstance(nullptr), nullptr);
    EXPECT_EQ(m.GetInstanceCourante(), instances.back());
    EXPECT_TRUE(m.FinInstance(false));
    EXPECT_EQ(m.GetNombreInstances(), CMacro::INSTANCES_MAX - 1);
    while (m.FinInstance(false)) {}
    EXPECT_EQ(m.GetInstanceCourante(), &m);
}

TEST(CMacro, NestingIsBounded)
{
    std::string corps;
    for (int i = 0; i < 11; ++i) corps += "WHILE 0 DO\n";
    Controleur u(corps);
    EXPECT_FALSE(u.Lance());
    EXPECT_TRUE(u.Message("Too many nested blocks"));
}

// The local context holds the system variables in their row order, and a name is found
// whatever that order, before and after a definition declares variables of its own.
TEST(ContexteLocal, SystemVariablesKeepTheirRowOrderAndAreFoundByName)
{
    const auto trouve = [](CMacro* local, const char* nom) {
        CValeur texte;
        texte.SetTexte(nom, std::strlen(nom));
        CMacroVar* v = nullptr;
        return local->ChercheParNom(texte, &v) >= 0 && v && std::string(v->GetTexteNomComplet()) == nom;
    };
    CUlvo u(nullptr, 0);
    CMacro* local = u.GetContexteLocal();
    ASSERT_EQ(local->GetNombreVariables(), 89);
    const char* const premieres[] = {"CTXT", "PRG", "AXE", "LASTV", "SCODE", "MODE", "INTERP", "FEEDRAT"};
    for (int i = 0; i < 8; ++i) EXPECT_STREQ(local->GetVariable(i)->GetTexteNomComplet(), premieres[i]) << i;
    EXPECT_STREQ(local->GetVariable(88)->GetTexteNomComplet(), "TABLE");
    for (const char* nom : {"CTXT", "CIR", "CIRPLAN", "COOLNT", "TABLE", "TCOR_MODE", "TOOLDEF_FR", "_MU", "PHASE"})
        EXPECT_TRUE(trouve(local, nom)) << nom;
    EXPECT_FALSE(trouve(local, "CIRX"));

    Controleur c("");
    ASSERT_TRUE(c.charge);
    CMacro* chargee = c.ulvo.GetContexteLocal();
    for (const char* nom : {"CIR", "TABLE", "A", "TW", "V", "AXE"}) EXPECT_TRUE(trouve(chargee, nom)) << nom;
}

} // namespace
