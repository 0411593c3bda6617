/*
 * Loads small controller definitions into a CUlvo and checks the result of the load, the messages
 * it issued and the definition left behind. In nearly all tests a text is written to a temporary
 * folder, a message callback is attached and LitDefinition reads the file, after which the test
 * queries the same controller. The callback must be attached before the load, or the messages are
 * lost. The macro tests put a small test language in the global factory before they build a
 * controller, so that macro blocks and statements can be inspected. Expected messages are compared
 * in full and in order, so a change of wording or an extra message fails a test.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "controller/ulvo/CLangageFormules.h"
#include "controller/ulvo/CLecteurDefinition.h"
#include "controller/ulvo/CUlvo.h"
#include "controller/ulvo/ServicesUlvo.h"

namespace fs = std::filesystem;

namespace {

using Lignes = std::vector<std::string>;

// The message texts; the place every message of a definition ends with (" file:line / ",
// checked on its own below) is left out.
void Journal(void* d, int, const char* t)
{
    std::string texte = t;
    // Matches one trailing place, from the space before the file name to the end: " a.inc:2 / "
    // goes from "... is already defined a.inc:2 / ". The file part may hold no space, and a
    // message without a place passes unchanged. The static keeps the pattern from being compiled
    // again for each message.
    static const std::regex place(R"( [^ ]+:\d+ / $)");
    static_cast<Lignes*>(d)->push_back(std::regex_replace(texte, place, ""));
}

// The messages as written.
void JournalComplet(void* d, int, const char* t) { static_cast<Lignes*>(d)->push_back(t); }

// A fresh folder for the definition files of one test.
class Dossier {
public:
    // The process number keeps test programs running at the same time apart, and the counter keeps
    // several folders of one process apart.
    Dossier()
    {
        m_chemin = fs::temp_directory_path() /
                   ("orvanix_lvo_" + std::to_string(::getpid()) + "_" + std::to_string(s_compteur++));
        fs::create_directories(m_chemin);
    }
    // The files last no longer than this object, so a test that loads the definition again must
    // keep its Dossier alive until then.
    ~Dossier() { fs::remove_all(m_chemin); }
    std::string Ecrit(const std::string& nom, const std::string& texte) const
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned. Writing to an existing name replaces its content, which the
        // reload test relies on. Binary mode keeps the line ends as given.
        std::ofstream(m_chemin / nom, std::ios::binary) << texte;
        return (m_chemin / nom).string();
    }

private:
    fs::path m_chemin;
    // Shared by all folders of the process; inline lets it be defined inside the class.
    static inline int s_compteur = 0;
};

// Loads a definition text; the log lines come back without the informational first one.
struct Chargement {
    // The whole load happens in the constructor, so a test can look at the members at once. The
    // other files are written first because an #include line opens them during the load.
    Chargement(const std::string& texte, std::map<std::string, std::string> autres = {})
    {
        for (const auto& [nom, contenu] : autres) dossier.Ecrit(nom, contenu);
        chemin = dossier.Ecrit("control.lvo", texte);
        // The controller keeps the address of lignes, so this object must stay where it was built
        // and must not be copied or moved while messages can still arrive.
        ulvo.SetJournal(Journal, &lignes);
        charge = ulvo.LitDefinition(chemin.c_str(), "second");
        // rfind with position 0 tests the start of the string alone. With the informational line
        // gone, a load without complaint leaves lignes empty and the tests can compare just the
        // complaints.
        if (!lignes.empty() && lignes[0].rfind("Reading the controller definition", 0) == 0)
            lignes.erase(lignes.begin());
    }
    // Declared before the controller, so it is destroyed after it: the files are still there while
    // the controller is being torn down.
    Dossier dossier;
    std::string chemin;
    CUlvo ulvo{nullptr, 0};
    Lignes lignes;
    bool charge = false;
};

// The fixture is read from the source tree, so the sources must still be at that path when the
// tests run.
std::string Donnees(const char* nom) { return std::string(ORVANIX_SOURCE_DIR) + "/controller/ulvo/tests/data/" + nom; }

// A definition with faulty lines is refused as a whole, yet reading goes on after each of them.
// The checks after the messages therefore look at a definition that was filled but not marked
// loaded.
TEST(CUlvoDefinition, FixtureWithIncludeConditionalLongAndBadLines)
{
    CUlvo u(nullptr, 0);
    Lignes lignes;
    u.SetJournal(Journal, &lignes);
    EXPECT_FALSE(u.LitDefinition(Donnees("control.lvo").c_str(), "machine"));
    EXPECT_FALSE(u.GetDrapeaux().IsDefinitionChargee());
    const Lignes attendues = {
        "Reading the controller definition (machine)",
        "Neither a code nor a statement: ceci n'est pas une ligne",
        "Line 28: text left over after the statements: ceci n'est pas une ligne",
        "Line 29: syntax error: CODE,BAD",
    };
    EXPECT_EQ(lignes, attendues);
    EXPECT_EQ(u.GetDrapeaux().GetNombreErreurs(), 3); // the informational line is not counted

    // Every other line was read: codes from both files and the taken branch only.
    std::vector<std::string> noms;
    for (int i = 0; i < u.GetDefinition().GetNombreCodes(); ++i)
        noms.push_back(u.GetDefinition().GetCode(i).nom.c_str());
    // X stands before XY here, while a clean load puts XY first, so a refused load leaves the
    // codes unsorted.
    const std::vector<std::string> codes = {"G", "G", "X", "XY", "M", "OUI", "LONG", "SUITE"};
    EXPECT_EQ(noms, codes);
    // 801 * 7 - 1 is 5606 characters, which a fixed line buffer of a few kilobytes would have cut.
    EXPECT_EQ(u.GetDefinition().GetCode(6).action.GetLength(), 801 * 7 - 1); // the long line is read whole
    EXPECT_EQ(u.GetDefinition().GetCode(7).format, 2);
    EXPECT_EQ(u.GetDefinition().GetCode(1).masque, 2u);

    EXPECT_TRUE(u.GetDefinition().IsNoCase());
    EXPECT_TRUE(u.GetDefinition().IsTab0());
    EXPECT_EQ(u.GetDefinition().GetMasqueCercle(), 5u);
    EXPECT_EQ(u.GetDefinition().GetNombreAxes(), 3);
    EXPECT_EQ(u.GetDefinition().GetNomAxe(2), "Z");
    EXPECT_EQ(u.GetDefinition().GetRegistreAxe(2), 3);
    EXPECT_TRUE(u.GetDefinition().IsContexteExclusif(0));
    EXPECT_TRUE(u.GetDefinition().IsContexteExclusif(4));
    EXPECT_FALSE(u.GetDefinition().IsContexteExclusif(1));
    // The bare "/" comes after "/1" and "/2": a longer mark precedes the mark that is its prefix,
    // so a search from the front meets the longer one first.
    ASSERT_EQ(u.GetDefinition().GetNombreOpSkip(), 3);
    EXPECT_EQ(u.GetDefinition().GetOpSkip(0).mot, "/1");
    EXPECT_EQ(u.GetDefinition().GetOpSkip(1).mot, "/2");
    EXPECT_EQ(u.GetDefinition().GetOpSkip(2).mot, "/");
    EXPECT_EQ(u.GetDefinition().GetOpSkip(2).bit, 4);
    ASSERT_EQ(u.GetDefinition().GetInfosSupplementaires().size(), 1u);
    EXPECT_EQ(u.GetDefinition().GetInfosSupplementaires()[0], "included");

    // An entry's position is not its number: index 0 holds number 1 and index 2 holds number 6.
    // Look entries up by numero, not by index.
    const auto& sous = u.GetDefinition().GetSousCodes(3);
    ASSERT_EQ(sous.size(), 4u);
    EXPECT_EQ(sous[0].numero, 1);
    EXPECT_EQ(sous[2].numero, 6);
    EXPECT_EQ(sous[2].texte, "OTHER");
    EXPECT_EQ(sous[3].texte, "TEXT");

    EXPECT_TRUE(u.GetDefinition().GetFormat(3)->m_defini);
    EXPECT_EQ(u.GetDefinition().GetFormat(3)->m_chiffres, 4);
    EXPECT_EQ(u.GetDefinition().GetFormat(2)->m_debut, "<");
}

TEST(CUlvoDefinition, CleanLoadSortsCodesAndKeepsTheFileCount)
{
    Chargement c("CODE,X=AXE,3,NOOP()\n"
                 "CODE,G,1=MOT,1,A()\n"
                 "CODE,XY=AXE,3,NOOP()\n"
                 "CODE,G,2=MOT,1,B()\n"
                 "CODE,G,0x10=MOT,(1+2)*2,C()\n");
    ASSERT_TRUE(c.charge) << (c.lignes.empty() ? "" : c.lignes[0]);
    EXPECT_TRUE(c.lignes.empty());
    EXPECT_TRUE(c.ulvo.GetDrapeaux().IsDefinitionChargee());
    EXPECT_EQ(c.ulvo.GetDefinition().GetNombreCodesFichier(), 5);
    // The file gives X before XY and the G masks as 1, 2, 0x10. After sorting, a name precedes its
    // own prefix, so XY comes before X, and codes of the same name run from the highest mask to
    // the lowest: 0x10, 2, 1.
    const char* ordre[] = {"G", "G", "G", "XY", "X"};
    const unsigned masques[] = {0x10, 2, 1, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c.ulvo.GetDefinition().GetCode(i).nom, ordre[i]);
        EXPECT_EQ(c.ulvo.GetDefinition().GetCode(i).masque, masques[i]);
    }
    // The format field may be an expression: (1+2)*2 is evaluated to 6, and it still belongs to
    // the code with mask 0x10, which sorting moved from last to first.
    EXPECT_EQ(c.ulvo.GetDefinition().GetCode(0).format, 6);
    EXPECT_EQ(c.ulvo.GetDefinition().GetCode(0).action, "C()");
    // Without a CALL_MU_LIGHT macro in the definition there is nothing to bind, and the pointer
    // stays null.
    EXPECT_EQ(c.ulvo.GetMacroAppelMachine(), nullptr);
}

// One definition text with the expected result of its load and the exact list of messages, without
// the informational line and without the places.
struct CasLigne {
    const char* definition;
    bool charge;
    Lignes lignes;
};

TEST(CUlvoDefinition, RefusedLinesAndTheirMessages)
{
    // A code is a duplicate when both name and mask match, so G with masks 1 and 2 is accepted. An
    // IF left open is reported at the line that opened it, not at the end of the file. The
    // reversed range 5-3 is accepted, and an #include of an absent file does no harm inside a
    // branch that is not taken. Where the message says that loading stops, nothing after that line
    // is read.
    const std::vector<CasLigne> cas = {
        {"CODE,G=MOT,0,A()\nCODE,G=MOT,0,B()\n", false, {"The code G with the context mask 0 is already defined"}},
        {"CODE,G,1=MOT,0,A()\nCODE,G,2=MOT,0,B()\n", true, {}},
        {"CODE,G,RENUM=MOT,0,A()\n", true, {}},
        {"CODE,G,xyz=MOT,0,A()\n", false, {"Line 1: syntax error: CODE,G,xyz=MOT,0,A()"}},
        {"CODE,G=MOT,abc,A()\n", false, {"Line 1: syntax error: CODE,G=MOT,abc,A()"}},
        {"!ELSE\n", false, {"Line 1: syntax error: !ELSE"}},
        {"!ENDIF\n", false, {"Line 1: syntax error: !ENDIF"}},
        {"!IF 1 THEN\n!ELSE\n!ELSE\n!ENDIF\n", false, {"Line 3: syntax error: !ELSE"}},
        {"!IF 1 THEN CODE,A=B,0,C\n!ENDIF\n", false, {"Line 1: syntax error: !IF 1 THEN CODE,A=B,0,C"}},
        {"!IF 1\n!ENDIF\n", false, {"Line 1: syntax error: !IF 1"}},
        {"!IF 1 THEN\nCODE,A=B,0,C\n", false, {"Line 1: syntax error: !IF 1 THEN"}},
        {"STARTSUBCODE:11\n", false, {"Line 1: syntax error: STARTSUBCODE:11"}},
        {"STARTSUBCODE:2\nx:TEXT\nENDSUBCODE\n", false, {"Line 2: syntax error: x:TEXT"}},
        {"STARTSUBCODE:2\n1-:TEXT\nENDSUBCODE\n", false, {"Line 2: syntax error: 1-:TEXT"}},
        {"STARTSUBCODE:2\n5-3:EMPTY\nENDSUBCODE\n", true, {}},
        {"NFORMAT0=0,3\n", false, {"A format number must be greater than 0"}},
        {"NFORMAT4 =0,3\n", false, {"Line 1: '=' expected after the format number, found ' '"}},
        {"AFORMAT5=10,SIZE,3\n", false, {"Line 1: the format cannot be read"}},
        {"XFORMAT6=1\n", false, {"Line 1: the format cannot be read"}},
        {"NFORMAT99999=0,3\n", false, {"Line 1: the format cannot be read"}},
        {"#include absent.inc\n",
         false,
         {"Line 1: #include without a file name in double quotes: #include absent.inc"}},
        {"DATALOAD\n", false, {"Line 1: syntax error: DATALOAD"}},
        {"x y z\n",
         false,
         {"Neither a code nor a statement: x y z", "Line 1: text left over after the statements: x y z"}},
        {"   CODE,G=MOT,0,A()\n",
         false,
         {"Neither a code nor a statement: CODE,G=MOT,0,A()",
          "Line 1: text left over after the statements:    CODE,G=MOT,0,A()"}},
        {"#define X\n# a comment\n!IF 0 THEN\n#include \"absent\"\n!ENDIF\n", true, {}},
        {"MACRO=M1\nbody\n",
         false,
         {"ENDMACRO missing at the end of the file", "The body of the macro M1 cannot be read"}},
        {"DECLARE 1\n",
         false,
         {"Declaration without a name: 1", "Line 1: error while the line was read, loading stops: DECLARE 1"}},
        {"CODE,A=B,0,C \\\n", true, {}},
    };
    // Each case gets its own controller and folder, so codes or messages of one case cannot affect
    // the next. EXPECT rather than ASSERT lets the remaining cases run after a failure, and the
    // definition text printed with it tells which case failed.
    for (const CasLigne& c : cas) {
        Chargement ch(c.definition);
        EXPECT_EQ(ch.charge, c.charge) << c.definition;
        EXPECT_EQ(ch.lignes, c.lignes) << c.definition;
        // The loaded flag must agree with the returned value, since code that runs later can see
        // just the flag.
        EXPECT_EQ(ch.ulvo.GetDrapeaux().IsDefinitionChargee(), c.charge) << c.definition;
    }
}

TEST(CUlvoDefinition, ConditionalBranches)
{
    // In the first block IF 0 fails and ELSEIF(1) is taken, which reads B and the nested C. The
    // second ELSEIF(1) is true as well, but a branch was already taken, so D and E are skipped. In
    // the second block the outer IF 0 is off: the inner IF 1 must not read F, and its ELSE must
    // not turn G on.
    Chargement c("!IF 0 THEN\nCODE,A=X,0,N\n!ELSEIF(1) THEN\nCODE,B=X,0,N\n!IF 1 THEN\nCODE,C=X,0,N\n!ENDIF\n"
                 "!ELSEIF(1) THEN\nCODE,D=X,0,N\n!ELSE\nCODE,E=X,0,N\n!ENDIF\n"
                 "!IF 0 THEN\n!IF 1 THEN\nCODE,F=X,0,N\n!ELSE\nCODE,G=X,0,N\n!ENDIF\n!ENDIF\n");
    ASSERT_TRUE(c.charge) << (c.lignes.empty() ? "" : c.lignes[0]);
    std::vector<std::string> noms;
    for (int i = 0; i < c.ulvo.GetDefinition().GetNombreCodes(); ++i)
        noms.push_back(c.ulvo.GetDefinition().GetCode(i).nom.c_str());
    EXPECT_EQ(noms, (std::vector<std::string>{"B", "C"}));
}

TEST(CUlvoDefinition, IncludesRelativeToTheDefinitionFolder)
{
    // b.inc is included from a.inc, so this covers two levels, and #INCLUDE in capitals is
    // accepted too. The three codes are A, B and Z.
    Chargement c("#include \"a.inc\"\nCODE,Z=X,0,N\n",
                 {{"a.inc", "CODE,A=X,0,N\n#INCLUDE \"b.inc\"\n"}, {"b.inc", "CODE,B=X,0,N\n"}});
    ASSERT_TRUE(c.charge);
    EXPECT_EQ(c.ulvo.GetDefinition().GetNombreCodes(), 3);

    Chargement absent("CODE,A=X,0,N\n#include \"absent.inc\"\nCODE,B=X,0,N\n");
    EXPECT_FALSE(absent.charge);
    ASSERT_EQ(absent.lignes.size(), 2u);
    // The first message is searched for the file name alone, because the rest of its text is not
    // fixed here and the folder changes from run to run.
    EXPECT_NE(absent.lignes[0].find("absent.inc"), std::string::npos);
    EXPECT_EQ(absent.lignes[1], "Line 2: error while the line was read, loading stops: #include \"absent.inc\"");
    EXPECT_EQ(absent.ulvo.GetDefinition().GetNombreCodes(), 1); // loading stopped at the include

    // A file that includes itself stops at the include depth.
    Chargement boucle("#include \"control.lvo\"\n");
    EXPECT_FALSE(boucle.charge);
    ASSERT_FALSE(boucle.lignes.empty());
    // Just the last message is compared, so the test does not depend on how deep the includes may
    // go.
    EXPECT_EQ(boucle.lignes.back(), "Line 1: error while the line was read, loading stops: #include \"control.lvo\"");
}

TEST(CUlvoDefinition, AMessageNamesTheFileAndLineItComesFrom)
{
    // A line refused in an included file and one refused after it; then an included file
    // that ends inside its IF level and its sub-code block: the lines after the include are
    // read inside them, and the open blocks are named where they began.
    struct Cas {
        const char* inclus;
        const char* definition;
        std::vector<std::string> lignes;
    };
    for (const Cas& c :
         {Cas{"CODE,B=X,0,N\nCODE,B=X,0,N\n",
              "CODE,A=X,0,N\n#include \"a.inc\"\nCODE,G,xyz=MOT,0,A()\n",
              {"The code B with the context mask 0 is already defined a.inc:2 / ",
               "Line 3: syntax error: CODE,G,xyz=MOT,0,A() control.lvo:3 / "}},
          Cas{"CODE,B=X,0,N\n!IF 1 THEN\nSTARTSUBCODE:1\n1:NOOP()\n",
              "CODE,A=X,0,N\n\n#include \"a.inc\"\n2:NOOP()\n",
              {"Line 2: syntax error: !IF 1 THEN a.inc:2 / ", "Line 3: syntax error: STARTSUBCODE a.inc:3 / "}}}) {
        SCOPED_TRACE(c.inclus);
        Dossier d;
        d.Ecrit("a.inc", c.inclus);
        const std::string chemin = d.Ecrit("control.lvo", c.definition);
        CUlvo u(nullptr, 0);
        Lignes lignes;
        // Journal would strip the file and line that this test is about, so the unshortened
        // messages are collected.
        u.SetJournal(JournalComplet, &lignes);
        EXPECT_FALSE(u.LitDefinition(chemin.c_str(), "essai"));
        // The informational line and two complaints. ASSERT is needed because the next line steps
        // past the first element.
        ASSERT_EQ(lignes.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(lignes.begin() + 1, lignes.end()), c.lignes);
    }
}

TEST(CUlvoDefinition, SubCodeTablesHoldAThousandEntries)
{
    // 1-999 fills 999 places, so the next range can add just the number 1000 before the table is
    // full. That range must be cut there and not walked up to two thousand million. Reading goes
    // on, and 5:C replaces the text of an existing entry, which needs no free place.
    Chargement c("STARTSUBCODE:1\n1-999:A\n1000-2000000000:B\n5:C\nENDSUBCODE\n");
    EXPECT_FALSE(c.charge);
    // One message for the whole range, not one for each number that did not fit.
    EXPECT_EQ(c.lignes, (Lignes{"A sub-code table is full (1000 entries)"}));
    const auto& t = c.ulvo.GetDefinition().GetSousCodes(1);
    ASSERT_EQ(t.size(), 1000u);
    EXPECT_EQ(t[999].numero, 1000);
    EXPECT_EQ(t[999].texte, "B");
    EXPECT_EQ(t[4].texte, "C");
}

TEST(CUlvoDefinition, Options)
{
    struct Cas {
        const char* ligne;
        bool charge;
    };
    // The option name is accepted in lower case, as in options=ANGDEC, but its values are not:
    // OPTIONS=nocase is refused. A number may be written as an expression, so PASSANT=A,1+1 is
    // accepted where PASSANT=A,x is not. TYPE=T,M1 has too few items.
    const std::vector<Cas> cas = {
        {"OPTIONS=NOCASE,TAB0", true}, {"OPTIONS=nocase", false},
        {"options=ANGDEC", true},      {"CORRECTOR=tool", true},
        {"EXPFORMAT=3", true},         {"EXPFORMAT=3,AUTO", true},
        {"EXPFORMAT=3,X", false},      {"NAXE=101", false},
        {"NAXE=2,A,7,B,x", true},      {"SPCHARS=a,b", true},
        {"SPCHARS=a,b,c,d", false},    {"TYPE=T,M1,M2,4", true},
        {"TYPE=T,M1", false},          {"CIRCLE=012", true},
        {"CIRCLE=x", false},           {"LIMITED_CONTEXT=0x11", true},
        {"ORGAXES=1,2,5:3", true},     {"ORGAXES=0", false},
        {"PASSANT=A,1+1,B,3", true},   {"PASSANT=A,x", false},
        {"TEST=a:x", false},           {"IF=SI,ALORS,SINONSI,SINON,FINSI", true},
    };
    for (const Cas& c : cas) {
        // A separate load for each option, so a refused one cannot spoil the result of the next.
        Chargement ch(std::string(c.ligne) + "\n");
        EXPECT_EQ(ch.charge, c.charge) << c.ligne << " " << (ch.lignes.empty() ? "" : ch.lignes[0]);
    }
}

// An item left empty in a list of marks leaves that mark undefined; a written 0 is a mark.
TEST(CUlvoDefinition, EmptyMarkItemsStayUndefined)
{
    // The leading comma of SPCHARS makes an empty first item, and the later items keep their
    // positions: ";" is mark 1 and "&" is mark 2. EXPR lists pairs of opening and closing marks,
    // so here the first pair has a closing mark and no opening one.
    Chargement c("SPCHARS=,;,&\nEXPR=,],{,}\n");
    ASSERT_TRUE(c.charge) << (c.lignes.empty() ? "" : c.lignes[0]);
    EXPECT_FALSE(c.ulvo.GetDefinition().GetMarqueSpeciale(0).IsDefinie());
    EXPECT_EQ(c.ulvo.GetDefinition().GetMarqueSpeciale(1), ";");
    EXPECT_EQ(c.ulvo.GetDefinition().GetMarqueSpeciale(2), "&");
    EXPECT_FALSE(c.ulvo.GetDefinition().GetExpressionOuvrante(0).IsDefinie());
    EXPECT_EQ(c.ulvo.GetDefinition().GetExpressionFermante(0), "]");

    Chargement zero("SPCHARS=0,,\n");
    ASSERT_TRUE(zero.charge);
    EXPECT_EQ(zero.ulvo.GetDefinition().GetMarqueSpeciale(0), "0");
    EXPECT_FALSE(zero.ulvo.GetDefinition().GetMarqueSpeciale(1).IsDefinie());
    EXPECT_FALSE(zero.ulvo.GetDefinition().GetMarqueSpeciale(2).IsDefinie());
}

TEST(CUlvoDefinition, OptionValues)
{
    // All the options are read by a single load, so this also shows that none of them undoes
    // another, apart from the second menu line for V1, which is meant to replace the first.
    Chargement c("OPTIONS=NOCASE,IMPLICITEQ,PASSANT,ANGDEC,NOCOMMENT,BEXP0\n"
                 "CORRECTOR=TOOL\n"
                 "EXPFORMAT=3,AUTO\n"
                 "SPCHARS=\"(\",\")\"\n"
                 "VNALLOW=\"#_\"\n"
                 "CORRNAMES=L,R\n"
                 "NAXE=2,A,7,B,x\n"
                 "ORGAXES=1,2,5:3\n"
                 "PASSANT=A,1+1,B,3\n"
                 "PASSANT_AXE=4,5\n"
                 "SEQ=N,1,seq text\n"
                 "LABEL=\"LBL\",2\n"
                 "START=BEGINFILE,START()\n"
                 "EXPR=\"[\",\"]\",\"{\",\"}\"\n"
                 "TYPE=T,M1,M2,M3,12\n"
                 "TYPE=U,M1,M2,4\n"
                 "NORG=3,G54,,G56\n"
                 "DEBUG=1:1,0\n"
                 "AddMessage=M,12,Hello\n"
                 "AddMessage=N,x,Bad\n"
                 "MachineMenuCheckBox=7,V1,Second\n"
                 "MachineMenuComboBox=Label,4,V2,9\n"
                 "MachineMenuEditBox=Text,V1\n"
                 "SetBalise=T1,color,10,20,30\n"
                 "SetBalise=T1,size,2.5\n"
                 "SetBalise=T2,symbol,x\n"
                 "SetBalise=T2,name3d,Label\n");
    EXPECT_TRUE(c.charge) << (c.lignes.empty() ? "" : c.lignes[0]);
    // The load succeeds despite these two messages: an argument of the wrong type in AddMessage or
    // SetBalise drops that line's effect without refusing the definition.
    EXPECT_EQ(c.lignes,
              (Lignes{"AddMessage: argument 2 has the wrong type", "SetBalise: argument 2 has the wrong type"}));
    CUlvo& u = c.ulvo;
    EXPECT_TRUE(u.GetDefinition().IsNoCase() && u.GetDefinition().IsImpliciteEgal() && u.GetDefinition().IsPassant() &&
                u.GetDefinition().IsBexp0());
    EXPECT_FALSE(u.GetDefinition().IsCommentaires());
    EXPECT_EQ(u.GetDefinition().GetModeAngle(), 2);
    EXPECT_FALSE(u.GetOutil().IsCorrecteursGlobaux());
    EXPECT_EQ(u.GetDefinition().GetFormatExpression(), 3);
    EXPECT_TRUE(u.GetDefinition().IsFormatExpressionAuto());
    EXPECT_EQ(u.GetDefinition().GetMarqueSpeciale(1), ")");
    EXPECT_FALSE(u.GetDefinition().GetMarqueSpeciale(2).IsDefinie());
    EXPECT_EQ(u.GetDefinition().GetCaracteresNoms(), "#_");
    // CORRNAMES gave two names, which replace entries 0 and 1; entry 2 keeps its default.
    EXPECT_EQ(u.GetOutil().GetNomCorrecteur(1), "R");
    EXPECT_EQ(u.GetOutil().GetNomCorrecteur(2), "X (lathe)");
    // The number of axes comes from the first item of NAXE=2,A,7,B,x and stays 2, although the
    // second pair has no valid register and its name is dropped with it.
    EXPECT_EQ(u.GetDefinition().GetNombreAxes(), 2);
    EXPECT_EQ(u.GetDefinition().GetRegistreAxe(0), 7);
    EXPECT_FALSE(u.GetDefinition().GetNomAxe(1).IsDefinie()); // the list ended at x
    // The item 5:3 adds nothing to the list of this controller.
    EXPECT_EQ(u.GetDefinition().GetAxesOrigine(), (std::vector<int>{1, 2}));
    ASSERT_EQ(u.GetDefinition().GetNombrePassants(), 2);
    EXPECT_EQ(u.GetDefinition().GetPassant(0).lettre, 'A');
    EXPECT_EQ(u.GetDefinition().GetPassant(0).valeur, 2);
    // PASSANT_AXE=4,5 hands out its values in the order of the PASSANT letters: 4 goes to A and 5
    // to B.
    EXPECT_EQ(u.GetDefinition().GetPassant(1).axe[0], 5);
    EXPECT_EQ(u.GetDefinition().GetSeq().mot, "N");
    EXPECT_TRUE(u.GetDefinition().GetSeq().mot.IsMajuscules());
    EXPECT_EQ(u.GetDefinition().GetSeq().format, 1);
    EXPECT_EQ(u.GetDefinition().GetSeq().texte, "seq text");
    EXPECT_EQ(u.GetDefinition().GetLabel().mot, "LBL");
    EXPECT_EQ(u.GetDefinition().GetStart().mot, "BEGINFILE");
    // The format number can be left out: SEQ has a word, a number and a text, while START goes
    // straight from the word to the text.
    EXPECT_EQ(u.GetDefinition().GetStart().texte, "START()");
    EXPECT_EQ(u.GetDefinition().GetExpressionOuvrante(1), "{");
    EXPECT_EQ(u.GetDefinition().GetExpressionFermante(0), "]");
    ASSERT_EQ(u.GetDefinition().GetNombreTypes(), 2);
    // The last item of a TYPE line is the size and the ones before it are the values, counted from
    // 1. U has two values and the size 4, so its valeurs[3] stays undefined and does not take the
    // 4.
    EXPECT_EQ(u.GetDefinition().GetLigneType(0).taille, 12);
    EXPECT_EQ(u.GetDefinition().GetLigneType(0).valeurs[3], "M3");
    EXPECT_EQ(u.GetDefinition().GetLigneType(1).taille, 4);
    EXPECT_FALSE(u.GetDefinition().GetLigneType(1).valeurs[3].IsDefinie());
    EXPECT_EQ(u.GetDefinition().GetNombreOrigines(), 3);
    CMacroVar* noms = u.GetDefinition().GetVariableSysteme("ORGNAMES");
    // NORG=3,G54,,G56 has an empty second name. It keeps its place as an undefined element, so G56
    // does not move down to origin 1.
    ASSERT_EQ(noms->GetNombreElements(), 3);
    EXPECT_EQ(*noms->GetElement(0), "G54");
    EXPECT_FALSE(noms->GetElement(1)->IsDefinie());
    EXPECT_EQ(u.GetDefinition().GetVariableSysteme("ORGS")->GetDimension(0), 3);
    EXPECT_FALSE(u.GetDefinition().IsDebugDemande()); // the item for this channel (0) is 0
    // The line with x as its number was reported above and left no entry.
    ASSERT_EQ(u.GetDefinition().GetMessagesControleur().size(), 1u);
    EXPECT_EQ(u.GetDefinition().GetMessagesControleur()[0].numero, 12);
    // Three menu lines give two entries, since two of them name V1. The later one takes over the
    // position of the first, so the edit box is entry 0, ahead of the combo box.
    ASSERT_EQ(u.GetDefinition().GetMenuMachine().size(), 2u);
    EXPECT_EQ(u.GetDefinition().GetMenuMachine()[0].genre, 3); // V1 was replaced by the edit box
    EXPECT_EQ(u.GetDefinition().GetMenuMachine()[1].genre, 2); // the combo box
    EXPECT_EQ(u.GetDefinition().GetMenuMachine()[0].libelle, "Text");
    EXPECT_TRUE(u.GetDefinition().GetMenuMachine()[1].libelle == "Label");
    EXPECT_EQ(u.GetDefinition().GetMenuMachine()[1].element.GetEntier(), 4);
    EXPECT_EQ(u.GetDefinition().GetMenuMachine()[1].libelle2.GetEntier(), 9);
    // Four SetBalise lines name two tags: lines with the same name add to one tag, so T1 holds
    // both the colour and the size.
    ASSERT_EQ(u.GetDefinition().GetBalises()->GetNombre(), 2u);
    NCBalise* t1 = u.GetDefinition().GetBalises()->Element(0);
    EXPECT_EQ(t1->nom, "T1");
    EXPECT_EQ(t1->taille, 2.5f);
    // The first colour component, 10, is in the lowest byte of the packed value.
    EXPECT_EQ(t1->couleur.GetPacked() & 0xFF, 10u);
    EXPECT_EQ(u.GetDefinition().GetBalises()->Element(1)->nom3d, "Label");
    // The refused symbol leaves the default 0, and the tag T2 still takes its 3D name from the
    // following line.
    EXPECT_EQ(u.GetDefinition().GetBalises()->Element(1)->symbole, 0);

    // Every load starts from the defaults again.
    Chargement vide("CODE,A=B,0,C\n");
    EXPECT_FALSE(vide.ulvo.GetDefinition().IsNoCase());
    EXPECT_EQ(vide.ulvo.GetDefinition().GetNombreAxes(), 9);
    EXPECT_EQ(vide.ulvo.GetDefinition().GetNomAxe(8), "W");
    EXPECT_EQ(vide.ulvo.GetOutil().GetNomCorrecteur(4), "ITN");
    // The default letters are there even when the count of PASSANT entries is 0, so a letter being
    // present does not mean the definition asked for it.
    EXPECT_EQ(vide.ulvo.GetDefinition().GetPassant(3).lettre, 'Z');
    EXPECT_EQ(vide.ulvo.GetDefinition().GetNombrePassants(), 0);
}

TEST(CUlvoDefinition, EraseLines)
{
    // ERASE(CODE,G1,0) removes the G1 with mask 0 and leaves the one with mask 1, so the mask is
    // part of what is matched. ERASE(SCODE,2,2,3) takes 2 to 3, both included, out of the entries
    // 1 to 4 of table 2; 1 and 4 remain.
    Chargement c("CODE,G1=X,0,A\nCODE,G1,1=X,0,B\nERASE(CODE,G1,0)\nSTARTSUBCODE:2\n1-4:T\nENDSUBCODE\n"
                 "ERASE(SCODE,2,2,3)\n");
    ASSERT_TRUE(c.charge) << (c.lignes.empty() ? "" : c.lignes[0]);
    ASSERT_EQ(c.ulvo.GetDefinition().GetNombreCodes(), 1);
    EXPECT_EQ(c.ulvo.GetDefinition().GetCode(0).masque, 1u);
    ASSERT_EQ(c.ulvo.GetDefinition().GetSousCodes(2).size(), 2u);
    EXPECT_EQ(c.ulvo.GetDefinition().GetSousCodes(2)[1].numero, 4);

    // An ERASE that can be parsed but not carried out gives its own message and stops the load.
    // One without its closing parenthesis is an ordinary syntax error, with no message about
    // stopping.
    const std::vector<CasLigne> cas = {
        {"ERASE()\n",
         false,
         {"ERASE: at least 1 argument expected", "Line 1: error while the line was read, loading stops: ERASE()"}},
        {"ERASE(CODE,G1,0)\n",
         false,
         {"ERASE: no code G1 with the context mask 0",
          "Line 1: error while the line was read, loading stops: ERASE(CODE,G1,0)"}},
        {"ERASE(CODE,G1)\n",
         false,
         {"ERASE CODE: exactly 3 arguments expected",
          "Line 1: error while the line was read, loading stops: ERASE(CODE,G1)"}},
        {"ERASE(FOO,1)\n",
         false,
         {"ERASE: unknown kind FOO", "Line 1: error while the line was read, loading stops: ERASE(FOO,1)"}},
        {"ERASE(MACRO,M)\n",
         false,
         {"ERASE: no macro M", "Line 1: error while the line was read, loading stops: ERASE(MACRO,M)"}},
        {"ERASE(DECLARE,V)\n",
         false,
         {"ERASE: no variable V", "Line 1: error while the line was read, loading stops: ERASE(DECLARE,V)"}},
        {"ERASE(CODE\n", false, {"Line 1: syntax error: ERASE(CODE"}},
    };
    for (const CasLigne& k : cas) {
        Chargement ch(k.definition);
        EXPECT_EQ(ch.charge, k.charge) << k.definition;
        EXPECT_EQ(ch.lignes, k.lignes) << k.definition;
    }
}

// A language with macro definitions, to check the macro blocks of the definition file.
struct MacroEssai {
    // entete is the header text handed over at creation, with parameters and flags, as in
    // "X(A,B),RECORD,SEARCH=3".
    std::string nom, entete;
    std::vector<std::string> lignes, parametres;
    // Holds just the flags that were set; at() in the tests throws for a missing one, which fails
    // the test.
    std::map<int, int> drapeaux;
};

// Stands in for the real macro language: it records what the loader asks for and interprets
// nothing but simple assignments. It owns the macros it creates and lists them in vivantes until
// DetruitMacro or its own destructor frees them.
class LangageEssai : public CLangageFormules {
public:
    explicit LangageEssai(CUlvo* u) : CLangageFormules(u) {}
    ~LangageEssai() override
    {
        for (MacroEssai* m : vivantes) delete m;
    }
    // A CMacro pointer here is really a MacroEssai made by CreeMacro. It is a mere handle, cast
    // back before use, and must not be used as a CMacro.
    static MacroEssai* M(CMacro* m) { return reinterpret_cast<MacroEssai*>(m); }
    static const MacroEssai* M(const CMacro* m) { return reinterpret_cast<const MacroEssai*>(m); }
    CMacro* CreeMacro(const char* nom, const char* entete) override
    {
        MacroEssai* m = new MacroEssai{nom, entete, {}, {}, {}};
        vivantes.push_back(m);
        return reinterpret_cast<CMacro*>(m);
    }
    void DetruitMacro(CMacro* macro) override
    {
        // The pointer leaves the list before the macro is freed, so the destructor does not delete
        // it a second time.
        std::erase(vivantes, M(macro));
        delete M(macro);
    }
    const char* GetNomMacro(const CMacro* m) override { return M(m)->nom.c_str(); }
    int GetNiveauRecherche(const CMacro* m) override
    {
        auto i = M(m)->drapeaux.find(SEARCH);
        // A macro without a SEARCH flag has level 1; SEARCH=3 gives 3.
        return i == M(m)->drapeaux.end() ? 1 : i->second;
    }
    void VideMacro(CMacro* m) override { M(m)->lignes.clear(); }
    void DeclareParametre(CMacro* m, const char* nom) override { M(m)->parametres.push_back(nom); }
    void SetDrapeau(CMacro* m, Drapeau d, int v) override { M(m)->drapeaux[d] = v; }
    // Reads body lines from the shared reader up to and including ENDMACRO, so the loader goes on
    // with the line after the block. With vide false the new lines follow those already there,
    // which is what APPEND needs. Returns false when the file ends first.
    bool ChargeMacro(CMacro* m, CLecteurDefinition& l, bool vide) override
    {
        if (vide) M(m)->lignes.clear();
        CString ligne;
        bool ok = true;
        while (l.LitLigne(ligne)) {
            if (ligne.Left(8) == "ENDMACRO") return ok;
            // A test body reports failure with this line, but reading goes on to ENDMACRO;
            // otherwise the rest of the body would be taken for definition lines.
            if (ligne == "BROKEN") ok = false;
            M(m)->lignes.push_back(ligne.c_str());
        }
        return false;
    }
    // Statements "NAME=integer".
    void ExecuteSimple(const char* texte, const char** reste) override
    {
        // Reads one assignment and sets reste to where it stopped. From "V=12 W=3" the first call
        // stores 12 and leaves " W=3"; the caller has to skip the space, as a name must start at
        // the first character.
        const char* p = texte;
        while (std::isalpha(static_cast<unsigned char>(*p))) ++p;
        // p[1] is read just when *p is '=', so the test does not go past the end of the text.
        // Setting reste back to texte tells the caller that nothing was read.
        if (p == texte || *p != '=' || !std::isdigit(static_cast<unsigned char>(p[1]))) {
            *reste = texte;
            return;
        }
        const std::string nom(texte, p);
        char* fin = nullptr;
        affectations[nom] = int(std::strtol(p + 1, &fin, 10));
        *reste = fin;
    }
    std::vector<MacroEssai*> vivantes;
    std::map<std::string, int> affectations;
};

// The factory is global to the process, so it is saved and put back around each test; otherwise
// later tests would run with the test language.
class MacrosDefinition : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_fabrique = ServicesUlvo::GetFabriqueLangage();
        ServicesUlvo::SetFabriqueLangage([](CUlvo* u) -> CLangageUlvo* { return new LangageEssai(u); });
    }
    void TearDown() override { ServicesUlvo::SetFabriqueLangage(m_fabrique); }
    ServicesUlvo::FabriqueLangage m_fabrique = nullptr;
    // The cast is valid because SetUp installed the factory before the test body built its
    // controller.
    static LangageEssai& L(CUlvo& u) { return *static_cast<LangageEssai*>(u.GetLangage()); }
    static std::string Nom(CUlvo& u, int i) { return LangageEssai::M(u.GetDefinition().GetMacro(i))->nom; }
};

TEST_F(MacrosDefinition, BlocksFlagsOrderAndBindings)
{
    // X is defined again with OVERW, which replaces its two-line body later, and INITBLOC is
    // extended with APPEND, so seven blocks give five macros. The last line holds two statements,
    // both of which must be carried out.
    Chargement c("MACRO=X(A,B),RECORD,SEARCH=3\nline 1\nENDMACRO\n"
                 "MACRO=XY[P],FAST,NOSEP\nENDMACRO\n"
                 "MACRO=A\nline\nENDMACRO\n"
                 "MACRO=INITBLOC\nENDMACRO\n"
                 "MACRO=CALL_MU_LIGHT\nENDMACRO\n"
                 "MACRO=X(A,B),OVERW,SEARCH=3\nnew 1\nnew 2\nENDMACRO\n"
                 "MACRO=INITBLOC,APPEND\nmore\nENDMACRO\n"
                 "V=12 W=3\n");
    ASSERT_TRUE(c.charge) << (c.lignes.empty() ? "" : c.lignes[0]);
    CUlvo& u = c.ulvo;
    ASSERT_EQ(u.GetDefinition().GetNombreMacros(), 5);
    // Names by the symbol rule: a name before every name that is its prefix.
    const std::vector<std::string> ordre = {"A", "CALL_MU_LIGHT", "INITBLOC", "XY", "X"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Nom(u, i), ordre[size_t(i)]);
    const MacroEssai* x = LangageEssai::M(u.GetDefinition().GetMacro(4));
    EXPECT_EQ(x->lignes, (std::vector<std::string>{"new 1", "new 2"}));
    // The header is still that of the first definition: OVERW changed the body and did not create
    // a new macro.
    EXPECT_EQ(x->entete, "X(A,B),RECORD,SEARCH=3");
    EXPECT_EQ(x->drapeaux.at(CLangageUlvo::SEARCH), 3);
    EXPECT_EQ(x->drapeaux.at(CLangageUlvo::RECORD), 1);
    const MacroEssai* xy = LangageEssai::M(u.GetDefinition().GetMacro(3));
    // Set because XY has its parameter in square brackets, not from a flag in the header.
    EXPECT_EQ(xy->drapeaux.at(CLangageUlvo::CROCHETS), 1);
    EXPECT_EQ(xy->drapeaux.at(CLangageUlvo::NOSEP), 1);
    MacroEssai* init = LangageEssai::M(u.TrouveMacroNom("INITBLOC"));
    EXPECT_EQ(init->lignes, (std::vector<std::string>{"more"}));
    // INITBLOC is FAST although neither of its headers says so.
    EXPECT_EQ(init->drapeaux.at(CLangageUlvo::FAST), 1);
    EXPECT_EQ(u.GetMacroAppelMachine(), u.TrouveMacroNom("CALL_MU_LIGHT"));
    EXPECT_EQ(L(u).affectations["V"], 12);
    EXPECT_EQ(L(u).affectations["W"], 3);
}

TEST_F(MacrosDefinition, RefusedBlocks)
{
    // A refused header still has a body to skip. In the first case CODE,A belongs to the refused
    // second M1 and must not become a code, while CODE,Z after ENDMACRO must. FASTER is not
    // accepted as FAST with letters left over.
    const std::vector<CasLigne> cas = {
        {"MACRO=M1\nENDMACRO\nMACRO=M1\nCODE,A=B,0,C\nENDMACRO\nCODE,Z=B,0,C\n",
         false,
         {"The macro M1 is already defined"}},
        {"MACRO=M1\nENDMACRO\nMACRO=M1(A),APPEND\nx\nENDMACRO\n", false, {"Macro M1: APPEND takes no parameter list"}},
        {"MACRO=M1,FASTER\nx\nENDMACRO\n", false, {"Line 1: syntax error: MACRO=M1,FASTER"}},
        {"MACRO=M1\nBROKEN\nENDMACRO\n", false, {"The body of the macro M1 cannot be read"}},
        {"MACRO=M1\nno end\n", false, {"The body of the macro M1 cannot be read"}},
    };
    for (const CasLigne& k : cas) {
        Chargement ch(k.definition);
        EXPECT_EQ(ch.charge, k.charge) << k.definition;
        EXPECT_EQ(ch.lignes, k.lignes) << k.definition;
        // A refused body is skipped: the line after it is read as a definition line again.
        if (std::string(k.definition).find("CODE,Z") != std::string::npos) {
            EXPECT_EQ(ch.ulvo.GetDefinition().GetNombreCodes(), 1);
        }
    }
    Chargement casse("MACRO=M1\nBROKEN\nENDMACRO\n");
    EXPECT_EQ(casse.ulvo.GetDefinition().GetNombreMacros(), 0); // a new macro whose body failed is removed
    // The failed macro must also be freed in the language, not just taken out of the table.
    EXPECT_EQ(L(casse.ulvo).vivantes.size(), 0u);
}

TEST_F(MacrosDefinition, TheMacroTableIsBounded)
{
    std::string texte;
    // M0 to M199 fill the 200 places, so M200 is the first that does not fit. It is reported with
    // the same message as a body that cannot be read.
    for (int i = 0; i < 201; ++i) texte += "MACRO=M" + std::to_string(i) + "\nENDMACRO\n";
    Chargement c(texte);
    EXPECT_FALSE(c.charge);
    EXPECT_EQ(c.ulvo.GetDefinition().GetNombreMacros(), 200);
    EXPECT_EQ(c.lignes, (Lignes{"The body of the macro M200 cannot be read"}));
}

TEST_F(MacrosDefinition, ReloadReadsTheStoredFileAgain)
{
    Chargement c("MACRO=M\nENDMACRO\nCODE,A=B,0,C\n");
    ASSERT_TRUE(c.charge);
    // Replaces the file under the path the controller stored at the first load; Recharge is given
    // no path.
    c.dossier.Ecrit("control.lvo", "CODE,A=B,0,C\nCODE,B=B,0,C\n");
    EXPECT_TRUE(c.ulvo.Recharge());
    EXPECT_EQ(c.ulvo.GetDefinition().GetNombreCodes(), 2);
    EXPECT_EQ(c.ulvo.GetDefinition().GetNombreMacros(), 0);
    // The macro of the first load must be destroyed in the language as well, or each reload would
    // leave one behind.
    EXPECT_EQ(L(c.ulvo).vivantes.size(), 0u);
    c.ulvo.GetDrapeaux().SetEnregistrement(true);
    c.dossier.Ecrit("control.lvo", "CODE,A=B,0,C\n");
    EXPECT_FALSE(c.ulvo.Recharge()); // nothing happens while the channel records
    EXPECT_EQ(c.ulvo.GetDefinition().GetNombreCodes(), 2);
}

} // namespace

namespace {

// Changes a loaded definition in three ways, with an added code, a changed flag and a changed
// system variable, and checks that InitialiseDefinition undoes all three without reading the file
// again.
TEST(CUlvoDefinition, ProgramStartRemovesAddedCodesAndRestoresVariables)
{
    Chargement c("CODE,A=B,0,C\nCODE,B=B,0,C\n");
    ASSERT_TRUE(c.charge);
    CUlvo& u = c.ulvo;
    _CODE ajoute;
    ajoute.nom = "NEW";
    u.AjouteCode(ajoute);
    u.ChangeCode(0).rejet = true;
    // The pointer is used again after InitialiseDefinition, so the variable must be reset in place
    // and not replaced by a new element.
    CValeur* ctxt = u.GetDefinition().GetVariableSysteme("CTXT")->GetElement(0);
    ctxt->SetValeur(5);
    ASSERT_EQ(u.GetDefinition().GetNombreCodes(), 3);
    u.InitialiseDefinition();
    EXPECT_EQ(u.GetDefinition().GetNombreCodes(), 2);
    EXPECT_FALSE(u.GetDefinition().GetCode(0).rejet);
    EXPECT_EQ(ctxt->GetEntier(), 0);
}

} // namespace
