/*
 * Checks LecteurTransmis on transmit texts built in memory, with the sample schema file or a few
 * lines of schema typed into the test. The reader has to be driven in a fixed order: Demarre takes
 * the text, XmtReadHeader consumes the header, ReadSchemaFile fills a schema slot, and
 * XmtReadNodes then cuts the rest into nodes by that schema. Lecteur runs these steps for tests
 * that only look at the nodes, while the header and schema tests call the steps themselves.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "apps/Brask/LecteurTransmis.h"

namespace {

std::string Schema()
{
    std::ifstream f(std::string(ORVANIX_SOURCE_DIR) + "/data/parasolid/sch_13006.sch_txt");
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

const char* const kEntete = "**ORVANIX test\n**END_OF_HEADER******\n";

// The start of a transmit text, up to the user field (empty); autre: what stands before it.
std::string Debut(const std::string& schema, const std::string& autre = "")
{
    // Both strings are preceded by their length, so the sizes are computed rather than typed: this
    // message gives "T51 ", and a schema name such as SCH_1300241_13006 gives "17 ".
    const std::string m = ": TRANSMIT FILE created by modeller version 1300241";
    return std::string(kEntete) + "T" + std::to_string(m.size()) + " " + m + " " + std::to_string(schema.size()) + " " +
           schema + " " + autre + "0 ";
}

// A reader on the transmit text with the sample schema in slot 0.
struct Lecteur {
    explicit Lecteur(const std::string& texte)
    {
        l.Demarre(texte);
        // The directory only goes into the paths the reader reports. The schema text is passed in
        // directly below, so the directory need not exist.
        entete = l.XmtReadHeader("D:\\schemas");
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(l.ReadSchemaFile(0, Schema()));
        l.XmtReadNodes();
    }
    LecteurTransmis l;
    // Kept because a constructor returns nothing; a test asserts it before relying on the nodes.
    bool entete = false;
};

} // namespace

TEST(LecteurTransmis, HeaderNamesTheSchemaFiles)
{
    struct Cas {
        std::string texte;
        bool reconnu;
        const char* base;
        const char* seconde;
    };
    // A name with two numbers after SCH_ gives one path, and one with three gives a second path
    // from its last number. The T10 row has correct lengths, so only its wording can get it
    // refused; the T20 row announces 20 characters and holds 19.
    const Cas cas[] = {
        {Debut("SCH_1200240_12006"), true, "D:\\schemas\\sch_12006.sch_txt", ""},
        {Debut("SCH_130024_13006_12006", "7 "), true, "D:\\schemas\\sch_13006.sch_txt",
         "D:\\schemas\\sch_12006.sch_txt"},
        {Debut("XCH_1200240_12006"), false, "", ""},
        {"no end of header\nT5 :\n", false, "", ""},
        {std::string(kEntete) + " T51 : TRANSMIT FILE created by modeller version 1300241", false, "", ""},
        {std::string(kEntete) + "T20 : TRANSMIT FILE cre", false, "", ""}, // the data ends in the header
        {std::string(kEntete) + "T10 : NOT A TR 17 SCH_1200240_12006 0 ", false, "", ""},
    };
    for (const Cas& c : cas) {
        LecteurTransmis l;
        l.Demarre(c.texte);
        EXPECT_EQ(l.XmtReadHeader("D:\\schemas"), c.reconnu) << c.texte;
        // A refused header must leave both paths empty, which is why these checks run for the
        // failing rows too.
        EXPECT_EQ(l.GetCheminSchema(0), c.base);
        EXPECT_EQ(l.GetCheminSchema(1), c.seconde);
    }
}

TEST(LecteurTransmis, SchemaGivesTypesWithTheirFields)
{
    LecteurTransmis l;
    ASSERT_TRUE(l.ReadSchemaFile(0, Schema()));
    EXPECT_EQ(l.NombreTypes(0), 30);
    const TypeNoeud* chart = l.FindNodeType(0, 40);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->nom, "CHART");
    EXPECT_EQ(chart->description, "the points of an intersection curve");
    EXPECT_TRUE(chart->variable);
    ASSERT_EQ(chart->champs.size(), 2u);
    EXPECT_EQ(chart->champs[1].nom, "hvec");
    EXPECT_EQ(chart->champs[1].type, 'h');
    EXPECT_EQ(chart->champs[1].regle, 1);
    const TypeNoeud* corps = l.FindNodeType(0, 12);
    ASSERT_NE(corps, nullptr);
    EXPECT_FALSE(corps->champs[3].present);
    EXPECT_EQ(l.FindNodeType(1, 12), nullptr) << "slot 1 is its own";

    // An end of schema before the announced count keeps the types read.
    const std::string court = "x\n**END_OF_HEADER**\na\nb\nc\n0 5 0 0\n7 A; un; 0 1 0\nv; f; 1 0 0\n"
                              "**************** end of schema\n8 B; deux; 0 0 0\n";
    // Slot 0 already holds the 30 sample types, so the count of 1 also shows that a new read
    // replaces them. Five types are announced, and B, after the end line, is not taken.
    ASSERT_TRUE(l.ReadSchemaFile(0, court));
    EXPECT_EQ(l.NombreTypes(0), 1);
    for (const char* mauvais : {"no header\n", "**END_OF_HEADER**\na\nb\nc\n0 1 0 0\n7 12; un; 0 0 0\n",
                                "**END_OF_HEADER**\na\nb\nc\n0 1 0 0\n7 A; un; 0 1 0\nv; ff; 1 0 0\n"})
        EXPECT_FALSE(l.ReadSchemaFile(0, mauvais)) << mauvais;
}

TEST(LecteurTransmis, NodesKeepTheirFieldTextAcrossLineEnds)
{
    // A chart of three points whose second number is cut by a line end, a point whose pvec
    // is unset, and a node that the data ends in the middle of.
    const std::string texte = Debut("SCH_1300241_13006") + "40 3 5 0.0001 0 0 0 0.00\n1 0 0 0 0 0.002 29 6 ? 29 7 "
                                                           "0.001 0.002 0.003 29 8 0.004 0.005\n";
    // The chart reads as type 40, variable length 3, index 5, chordal_error 0.0001, then 3 x 3
    // numbers for hvec. "0.00", line end, "1" must join into 0.001, the fourth of them.
    Lecteur r(texte);
    ASSERT_TRUE(r.entete);
    ASSERT_EQ(r.l.GetNoeuds().size(), 3u);
    Noeud* chart = r.l.FindNode(5);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->longueurVariable, 3);
    std::vector<double> hvec;
    ASSERT_TRUE(LecteurTransmis::NodeGetReals(*chart, "hvec", 9, hvec));
    // NodeGetReals returns the numbers as written, without the conversion to millimetres that
    // NodeGetPoint makes.
    EXPECT_DOUBLE_EQ(hvec[3], 0.001);
    EXPECT_DOUBLE_EQ(hvec[8], 0.002);
    EXPECT_FALSE(LecteurTransmis::NodeGetReals(*chart, "hvec", 10, hvec)) << "no more values than the field holds";
    double erreur = 0;
    ASSERT_TRUE(LecteurTransmis::NodeGetReal(*chart, "chordal_error", erreur));
    EXPECT_DOUBLE_EQ(erreur, 0.0001);
    // Starts at 9 so that the zero expected below must have been written by the call: a single "?"
    // stands for the whole point, and the call still succeeds.
    double p[3] = {9, 9, 9};
    ASSERT_TRUE(LecteurTransmis::NodeGetPoint(*r.l.FindNode(6), "pvec", p));
    EXPECT_EQ(p[0], 0.0) << "unset";
    ASSERT_TRUE(LecteurTransmis::NodeGetPoint(*r.l.FindNode(7), "pvec", p));
    EXPECT_DOUBLE_EQ(p[2], 3.0) << "millimetres";
    EXPECT_EQ(r.l.FindNode(8), nullptr) << "the node cut by the end of the data is left out";
    EXPECT_EQ(r.l.FindNode(0), nullptr);
    double v[3];
    EXPECT_FALSE(LecteurTransmis::NodeGetVector(*r.l.FindNode(7), "direction", v)) << "no such field";
}

TEST(LecteurTransmis, UnknownTypeOrFieldTypeEndsThePass)
{
    // Without a schema entry for 999 the reader cannot tell where that node ends, so the valid
    // node 3 behind it is not read either and only node 1 remains.
    Lecteur inconnu(Debut("SCH_1300241_13006") + "29 1 0 0 0 999 2 1 2 3 29 3 0 0 0 ");
    EXPECT_EQ(inconnu.l.GetNoeuds().size(), 1u);

    LecteurTransmis l;
    l.Demarre(Debut("SCH_1300241_13006") + "7 1 1.5 8 2 x ");
    ASSERT_TRUE(l.XmtReadHeader(""));
    // The schema itself is accepted with field type q; the pass stops only when a node of type 8
    // needs that field.
    ASSERT_TRUE(l.ReadSchemaFile(0, "**END_OF_HEADER**\na\nb\nc\n0 2 0 0\n7 A; un; 0 1 0\nv; f; 1 0 0\n"
                                    "8 B; deux; 0 1 0\nw; q; 1 0 0\n"));
    l.XmtReadNodes();
    ASSERT_EQ(l.GetNoeuds().size(), 1u);
    // The kept text includes the blank that ends the value.
    EXPECT_EQ(l.GetNoeuds()[0].texte, "1.5 ");
}
