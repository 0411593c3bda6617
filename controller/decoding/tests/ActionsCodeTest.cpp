#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/decoding/tests/CanalEssai.h"

using essai::CanalEssai;

namespace {

// Codes that exercise the code actions; the statements of the programs use the variables
// K, L, S, T and W, whose letters are no codes.
const char* const kDefinitionActions = "DFORMAT1=0,0,5,4,2\n"
                                       "NFORMAT2=0,4\n"
                                       "SEQ=N,2\n"
                                       "DECLARE INT K,L\n"
                                       "DECLARE STRING S,T\n"
                                       "DECLARE REAL W\n"
                                       "DECLARE RIEN\n"
                                       "CODE,Y=Y,1,K=K+1\n"
                                       "CODE,A=A,0,W=NEXTI(\"Y\",1)\n"
                                       "CODE,B=B,0,L=NEXTISO()\n"
                                       "CODE,C=C,0,W=NEXTV(1)\n"
                                       "CODE,D=D,0,S=BLOC(2),FLUSHB()\n"
                                       "CODE,E=E,0,S=BLOC(1)\n"
                                       "CODE,F=F,0,S=NEXTC(0)\n"
                                       "CODE,G=G,0,S=TESTNC(3),FLUSHB()\n"
                                       "CODE,H=H,0,DECPTR(2)\n"
                                       "CODE,I=I,0,ATEOBP(2,\"T=T+'B'\",1,\"T=T+'A'\")\n"
                                       "CODE,J=J,0,ATEOB(T=T+'C'),AFTEREOB(T=T+'D')\n"
                                       "CODE,O=O,2,L=LASTV,SETBIT(L,1),K=ASKBIT(L,3)\n"
                                       "CODE,P=P,2,L=LASTV,CLRBIT(L,3)\n"
                                       "CODE,Q=Q,2,ADD(S,\"x\"),ADD(K,LASTV)\n"
                                       "CODE,R=R,2,SWITCH(LASTV,1,\"K=10\",2,\"K=20\",\"K=30\")\n"
                                       "CODE,U=U,0,GONEXTC(\"AB\",\"MA\",\"C\",\"MC\",\"MD\")\n"
                                       "CODE,V=V,0,EVAL(MA,MC)\n"
                                       "CODE,Z=Z,0,SETMAC(\"MA\",0)\n"
                                       "CODE,X=X,0,REDEF(NEXTI,NX)\n"
                                       "CODE,M=M,0,W=NX(\"Y\",1)\n"
                                       "CODE,XX=XX,1,AXE[1]=LASTV,K=MOVED(1)*10+MOVED(2)\n"
                                       "CODE,XS=XS,0,SETMARK(1)\n"
                                       "CODE,XG=XG,0,GOTOMARK(1)\n"
                                       "CODE,XM=XM,0,GOTOMARK(11)\n"
                                       "CODE,XJ=XJ,0,JUMPR(1,90,1)\n"
                                       "CODE,XR=XR,0,RJUMP()\n"
                                       "CODE,XA=XA,0,ATEOB(CALL(\"un.iso\",1,RIEN,RIEN,1),T=T+'Z')\n"
                                       "CODE,XB=XB,0,AFTEREOB(CALL(\"un.iso\",1,RIEN,RIEN,1),T=T+'Y')\n"
                                       "CODE,XC=XC,0,CYCLE=\"MCYC\"\n"
                                       "CODE,XD=XD,0,T=T+'1',DECODE(\"XE\"),T=T+'3'\n"
                                       "CODE,XE=XE,0,T=T+'2'\n"
                                       "MACRO=MA,FAST\n"
                                       "T=T+'a'\n"
                                       "FLUSHB()\n"
                                       "ENDMACRO\n"
                                       "MACRO=MC\n"
                                       "T=T+'c'\n"
                                       "FLUSHB()\n"
                                       "ENDMACRO\n"
                                       "MACRO=MD\n"
                                       "T=T+'d'\n"
                                       "FLUSHB()\n"
                                       "ENDMACRO\n"
                                       "MACRO=MCYC\n"
                                       "CYCLE=NULL\n"
                                       "CALL(\"un.iso\",1,RIEN,RIEN,1)\n"
                                       "T=T+'X'\n"
                                       "ENDMACRO\n";

} // namespace

TEST(ActionsCode, ActionsOnTheBlockAndTheDecoding)
{
    struct Cas {
        const char* programme;
        const char* variable;
        const char* valeur;
        const char* message; // a log line, or null when the log stays empty
    };
    const Cas cas[] = {
        // reading further words: NEXTI takes Y20, which is not decoded again
        {"A Y20 Y3", "W", "20.0000", nullptr},
        {"A Y20 Y3", "K", "1", nullptr},
        {"B Y5 Y6", "L", "1", nullptr},
        {"B Y5 Y6", "K", "1", nullptr},
        {"C2.5 Y1", "W", "2.50000", nullptr},
        {"A Z3", "W", "0.00000", "NEXTI: Y is not at the reading position"},
        // the block's text and the reading position
        {"D abc def", "S", " abc def", nullptr},
        {"Y1 E Y2", "S", "Y1 E", nullptr},
        {"F  A Y1", "S", "A", nullptr},
        {"F  A Y1", "K", "1", nullptr},
        {"Gab", "S", "ab", nullptr},
        {"H..Y1", "K", "1", nullptr},
        // end-of-block lists in priority order, ATEOB before AFTEREOB
        {"I", "T", "AB", nullptr},
        {"J", "T", "CD", nullptr},
        // bits and sums
        {"O4", "L", "5", nullptr},
        {"O4", "K", "1", nullptr},
        {"P5", "L", "1", nullptr},
        {"Q7 Q8", "K", "15", nullptr},
        {"Q7 Q8", "S", "xx", nullptr},
        // branches
        {"R2", "K", "20", nullptr},
        {"R5", "K", "30", nullptr},
        {"UAB", "T", "a", nullptr},
        {"UC", "T", "c", nullptr},
        {"UQ", "T", "d", nullptr},
        {"V K==0", "T", "a", nullptr},
        {"V K==1", "T", "c", nullptr},
        // a macro switched off refuses its calls
        {"Z\nV K==0", "T", "NULL", nullptr},
        // REDEF: the new name calls the built-in, the old one is gone
        {"X\nM Y9", "W", "9.00000", nullptr},
        {"X\nA Y9", "W", "0.00000", "Error in the action W=NEXTI(\"Y\",1)"},
        // axes written in the block
        {"XX5", "K", "10", nullptr},
        // marks and returning jumps
        {"N1 XS\nN2 K=K+1\nN3 IF K<3 THEN XG\nN4 L=5", "K", "3", nullptr},
        {"N1 XS\nN2 K=K+1\nN3 IF K<3 THEN XG\nN4 L=5", "L", "5", nullptr},
        {"N1 XM", "K", "0", "GOTOMARK: mark 11, 1 to 10 expected"},
        {"N1 XJ K=K+1\nN2 L=L+1\nN90 K=K+100 XR\nN91 L=7", "K", "201", nullptr},
        {"N1 XJ K=K+1\nN2 L=L+1\nN90 K=K+100 XR\nN91 L=7", "L", "7", nullptr},
        // calls from the end-of-block lists and the cycle macro: the rest runs after the return
        {"XA", "T", "Z", nullptr},
        {"XA", "K", "1", nullptr},
        {"XB", "T", "Y", nullptr},
        {"XC", "T", "X", nullptr},
        {"XC", "K", "1", nullptr},
        // DECODE inside an action list
        {"XD", "T", "123", nullptr},
    };
    for (const Cas& c : cas) {
        CanalEssai canal(kDefinitionActions);
        ASSERT_TRUE(canal.charge) << canal.Journal();
        canal.Ecrit("un.iso", "K=K+1\n");
        canal.Lance("main.iso", std::string(c.programme) + "\n");
        EXPECT_EQ(canal.Valeur(c.variable), c.valeur) << c.programme << "\n" << canal.Journal();
        if (c.message)
            EXPECT_TRUE(canal.Message(c.message)) << c.programme << "\n" << canal.Journal();
        else
            EXPECT_TRUE(canal.lignes.empty()) << c.programme << "\n" << canal.Journal();
    }
}

// The actions of a code are read once and kept: running them again, from one block to the
// next or from inside themselves, must do what reading them anew does.
TEST(ActionsCode, ActionsRunAgainKeepTheirMeaning)
{
    const std::string definition = std::string(kDefinitionActions) +
                                   "DECLARE INT V[3]\n"
                                   "CODE,XK=XK,1,K=K+LASTV,V[2]=V[2]+LASTV*2,AXE[1]=V[2]\n"
                                   "CODE,XV=XV,1,V[7]=LASTV\n"
                                   "CODE,XU=XU,1,K=K+DEFINED(W),W=LASTV,UNDEF(W)\n"
                                   "CODE,XN=XN,0,T=T+'<',MN(),T=T+'>'\n"
                                   "MACRO=MN\n"
                                   "IF K<2 THEN\n"
                                   "K=K+1\n"
                                   "DECODE(\"XN\")\n"
                                   "ENDIF\n"
                                   "ENDMACRO\n";
    struct Cas {
        const char* programme;
        const char* variable;
        const char* valeur;
        int erreurs; // log lines
    };
    const Cas cas[] = {
        // a built-in read and written, an array element, block after block
        {"XK1\nXK2\nXK3", "K", "6", 0},
        {"XK1\nXK2\nXK3", "V[2]", "12", 0},
        {"XK1\nXK2\nXK3", "AXE[1]", "12", 0},
        // the list run from inside itself, three levels deep
        {"XN", "T", "<<<>>>", 0},
        // UNDEF at every block (W is defined at first), also once the program has declared a
        // variable of its own
        {"XU1\nXU2\nXU3", "K", "1", 0},
        {"XU1\nXU2\nXU3", "W", "NULL", 0},
        {"XU1\nDECLARE INT Q\nXU2\nXU3", "K", "1", 0},
        // a subscript out of bounds is reported at each block that writes it
        {"XV1\nXV2", "K", "0", 2},
    };
    for (const Cas& c : cas) {
        CanalEssai canal(definition);
        ASSERT_TRUE(canal.charge) << canal.Journal();
        canal.Lance("main.iso", std::string(c.programme) + "\n");
        EXPECT_EQ(canal.Valeur(c.variable), c.valeur) << c.programme << "\n" << canal.Journal();
        EXPECT_EQ(canal.lignes.size() > 0, c.erreurs > 0) << c.programme << "\n" << canal.Journal();
    }
}

TEST(ActionsCode, ArgumentsAreChecked)
{
    struct Cas {
        const char* action;
        const char* message;
    };
    const Cas cas[] = {
        {"NEXTI(\"Y\")", "NEXTI: 2 argument(s) expected"},
        {"NEXTI(1,1)", "NEXTI: the pattern must be a text"},
        {"BLOC(3)", "BLOC: argument 1 has the wrong type"},
        {"TESTNC()", "TESTNC: 1 to 2 arguments expected"},
        {"FLUSHB(1,2)", "FLUSHB: 1 argument(s) expected"},
        {"EOB(1)", "EOB: 0 argument(s) expected"},
        {"CALL(1,2)", "CALL: 5 argument(s) expected"},
        {"JUMP(1,2)", "JUMP: 3 or 4 arguments expected"},
        {"JUMP(1,55,1)", "No block found for 55"},
        {"JUMP(1,55,7)", "Search direction 7: 0 to 3 expected"},
        {"SETBIT(L,33)", "The bit number must be from 1 to 32"},
        {"SETBIT(L,\"a\")", "The bit number is not an integer"},
        {"ASKBIT(3,1)", "ASKBIT: argument 1 is not a variable of the expected kind"},
        {"ATEOBP(1)", "ATEOBP: the arguments must come in pairs"},
        {"ATEOBP(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20)", "ATEOBP: at most 19 arguments"},
        {"ATEOBP(\"a\",\"T=1\")",
         "ATEOBP: argument 1 is not a variable of the expected kind. a priority must be an integer"},
        {"SWITCH(5,1,\"K=1\")", "No branch for the character"},
        {"MCALL(MA,1)", "The macro MA expects 0 argument(s)"},
        {"REDEF(NOPE,NX)", "REDEF: no function NOPE to rename NX"},
        {"SETMAC(\"PASLA\",1)", "No macro PASLA"},
    };
    for (const Cas& c : cas) {
        CanalEssai canal(std::string(kDefinitionActions) + "CODE,XZ=XZ,0," + c.action + "\n");
        ASSERT_TRUE(canal.charge) << c.action << "\n" << canal.Journal();
        canal.Lance("main.iso", "N1 XZ\n");
        EXPECT_TRUE(canal.Message(c.message)) << c.action << "\n" << canal.Journal();
    }
}
