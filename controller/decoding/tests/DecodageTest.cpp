#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/decoding/tests/CanalEssai.h"
#include "controller/ulvo/CFenetreDebug.h"
#include "machine/records/Record.h"

using essai::CanalEssai;

namespace {

// Codes of the word tests; EXITBLOC writes each block's codes and values into T, then "|".
const char* const kDefinitionMots = "DFORMAT1=0,0,5,4,2\n"
                                    "NFORMAT2=0,4\n"
                                    "AFORMAT3=5,START,<,END,>\n"
                                    "DECLARE STRING T\n"
                                    "DECLARE INT I,K,X1\n"
                                    "LIMITED_CONTEXT=0x4\n"
                                    "CODE,G=G,2,NOOP()\n"
                                    "CODE,G0=G0,0,NOOP()\n"
                                    "CODE,G01=G01,0,NOOP()\n"
                                    "CODE,X=X,1,NOOP()\n"
                                    "CODE,A=A,2,NOOP()\n"
                                    "CODE,B=B,2,EOB()\n"
                                    "CODE,C=C,2,NOOP()\n"
                                    "CODE,Z=Z,0,FLUSHB(1)\n"
                                    "CODE,Y=Y,0,FLUSHB()\n"
                                    "CODE,H,2=H2,3,K=2\n"
                                    "CODE,H,4=H4,3,K=4\n"
                                    "CODE,H,0=H0,2,K=1\n"
                                    "CODE,W,1=W1,2,BACKISO()\n"
                                    "CODE,W=W0,2,K=K+1\n"
                                    "CODE,V=V,0,BACKISO()\n"
                                    "CODE,U=U,0,ATEOB(BACKISO())\n"
                                    "CODE,S=S,2,SCODE=11\n"
                                    "CODE,R=R,2,SCODE=2x\n"
                                    "CODE,D=D,0,DECODE(\"D\")\n"
                                    "MACRO=EXITBLOC\n"
                                    "I=1\n"
                                    "WHILE I<=NVAL DO\n"
                                    "T=T+CODES[I]+\"=\"+ASCII(VALS[I])+\" \"\n"
                                    "I=I+1\n"
                                    "ENDW\n"
                                    "T=T+\"|\"\n"
                                    "ENDMACRO\n";

// A debugger window that keeps the trace lines.
class TraceEssai : public CFenetreDebug {
public:
    void Trace(int, const char* texte) override { lignes.push_back(texte); }
    bool IsArretSurErreur() const override { return false; }
    void OuvreVuesAppels() override {}
    int GetModeMarche() const override { return 2; }
    bool Contient(const std::string& t) const
    {
        for (const std::string& l : lignes)
            if (l.find(t) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lignes;
};

} // namespace

TEST(Decodage, WordsOfABlockThroughTheCodeTable)
{
    struct Cas {
        const char* bloc;
        const char* t;            // EXITBLOC's account of the blocks
        const char* k;            // K afterwards
        const char* message;      // a log line that must appear, or null
        const char* tu = nullptr; // a text of the block that no log line may quote
    };
    const Cas cas[] = {
        // two words, longer names first
        {"G1X10", "G=1 X=10.0000 |", "0", nullptr},
        {"G01", "G01=NULL |", "0", nullptr},
        {"G0 X1.5", "G0=NULL X=1.50000 |", "0", nullptr},
        // contexts: the current context's entries first, then those of any context
        {"CTXT=2 H<AB>", "H=AB |", "2", nullptr},
        {"CTXT=2 H5", "H=5 |", "1", nullptr},
        {"CTXT=1 H<AB>", "|", "0", "Line 1: neither a code nor a statement", "H<AB>"},
        {"CTXT=1 H5", "H=5 |", "1", nullptr},
        {"H5", "H=5 |", "1", nullptr},
        // an exclusive context never falls back on the entries for any context
        {"CTXT=4 H5", "|", "0", "Line 1: neither a code nor a statement", "H5"},
        {"CTXT=4 H<AB>", "H=AB |", "4", nullptr},
        // X1 is a variable: an assignment, not the code X
        {"X1=5 A2", "A=2 |", "0", nullptr},
        // neither a code nor a statement: the rest is not decoded, the block still ends
        {"A1 ?? A2", "A=1 |", "0", "Line 1: neither a code nor a statement", "?? A2"},
        // EOB: the rest of the line is a new block
        {"A1 B2 C3", "A=1 B=2 |C=3 |", "0", nullptr},
        // FLUSHB(1) abandons the block, FLUSHB() drops only the rest of its words
        {"A1 Z A2", "NULL", "0", nullptr},
        {"A1 Y A2", "A=1 Y=NULL |", "0", nullptr},
        // BACKISO: the word again, its entry passed over once (and not counted twice)
        {"CTXT=1 W5 W6", "W=5 W=6 |", "2", nullptr},
        {"A1 V", "A=1 |", "0", "Line 1: neither a code nor a statement", " V"},
        {"A1 U", "A=1 U=NULL |", "0", "BACKISO outside the action list of a code"},
        // sub-code tables
        {"S1", "NULL", "0", "SCODE= must be followed by a table number from 0 to 10"},
        {"R1", "NULL", "0", "SCODE= must be followed by a table number from 0 to 10"},
    };
    for (const Cas& c : cas) {
        CanalEssai canal(kDefinitionMots);
        ASSERT_TRUE(canal.charge) << canal.Journal();
        canal.Lance("p.iso", std::string(c.bloc) + "\n");
        EXPECT_EQ(canal.Valeur("T"), c.t) << c.bloc << "\n" << canal.Journal();
        EXPECT_EQ(canal.Valeur("K"), c.k) << c.bloc;
        if (c.message) {
            EXPECT_TRUE(canal.Message(c.message)) << c.bloc << "\n" << canal.Journal();
            if (c.tu) {
                EXPECT_EQ(canal.Journal().find(c.tu), std::string::npos) << c.bloc << "\n" << canal.Journal();
            }
        } else {
            EXPECT_TRUE(canal.lignes.empty()) << c.bloc << "\n" << canal.Journal();
        }
    }
}

TEST(Decodage, RejectedEntryIsTraced)
{
    CanalEssai canal(kDefinitionMots);
    TraceEssai trace;
    canal.ulvo->SetFenetreDebug(&trace);
    canal.Lance("p.iso", "CTXT=1 W5\n");
    canal.ulvo->SetFenetreDebug(nullptr);
    EXPECT_TRUE(trace.Contient("ISO{W} *** REJET ***"));
    EXPECT_EQ(canal.Valeur("K"), "1");
}

TEST(Decodage, TenthNestedBlockLevelStopsTheChannel)
{
    CanalEssai canal(kDefinitionMots);
    canal.Lance("p.iso", "D\n");
    EXPECT_TRUE(canal.Message("More than nine nested block levels")) << canal.Journal();
    EXPECT_EQ(canal.ulvo->GetPile().GetStatutArret(), ARRET_STOP);
    EXPECT_EQ(canal.ulvo->GetPile().GetProfondeurAppels(), 0);
}
