/*
 * Feeds machine description text to the line reader and checks the records it appends to a list.
 * Most tests go through Lit, which passes a string to LitTexteDonneesMachine and returns the
 * filled list, so an element's index counts accepted lines and not lines of text. Single-line
 * forms are driven from a table of cases, while the later tests use several lines at once to check
 * line numbers, skipped lines and fields that belong to one keyword. The last test goes through
 * LitDonneesMachine and real files, reusing one list between calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "machine/imports/LectureDonneesMachine.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

NCListeS<DATA_OVN6> Lit(const std::string& texte)
{
    NCListeS<DATA_OVN6> liste;
    LitTexteDonneesMachine(texte, liste);
    return liste;
}

// The tolerance is absolute. Near 1 it absorbs rounding, but at 150 neighbouring floats are about
// 1.5e-5 apart, so there it amounts to an exact comparison.
void AttendVecteur(const NCVecteur3D& v, float x, float y, float z)
{
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

TEST(LectureDonneesMachine, SplitsAfterTheKeywordAndCountsTokensBeforeTheLastEquals)
{
    std::vector<std::string> t;
    int n = 0;
    // The result counts the tokens standing before the last equals sign: here only "1" does, while
    // n counts all four tokens, 1, x, +x and blue.
    EXPECT_EQ(DecoupeLigne("axis1=x,+x,blue", "axis", t, n), 1);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(t[0], "1");
    EXPECT_EQ(t[3], "blue");
    EXPECT_EQ(DecoupeLigne("table=x,,0", "table", t, n), 0) << "empty tokens are not counted";
    EXPECT_EQ(n, 2);
    // Without an equals sign the result is -1, which keeps it distinct from the 0 of a line whose
    // equals sign directly follows the keyword.
    EXPECT_EQ(DecoupeLigne("rottablec", "rottable", t, n), -1);
    EXPECT_EQ(n, 1);
    // An empty keyword splits the line from its start, so both a and b come before the last equals
    // sign.
    EXPECT_EQ(DecoupeLigne("a=b=c", "", t, n), 2);
}

// One line and the record it gives: keyword, number, name, label, direction, position.
struct CasLigne {
    const char* ligne;
    const char* motCle; // null: no record
    // -1 stands for a record without a number, as "spindle=..." gives, where "spindle2=..." gives
    // 2.
    int numero = -1;
    const char* nom = "";
    const char* label = "";
    float d[3] = {0, 0, 0};
    float p[3] = {0, 0, 0};
    // Not always the raw count: "table=0,0,1,5,6,7" has six values but expects 4, the same as the
    // letter form "table=x,0,0,100".
    int nbTokens = 0;
};

TEST(LectureDonneesMachine, LinesGiveTheRecordsOfTheirForms)
{
    // A direction is a letter or three numbers. The letters b and c give the axis they turn about,
    // so "headb=b,..." expects 0,1,0 and "rottable1=c,..." expects 0,0,1. A line with an unknown
    // direction letter, such as "axis1=x,q,blue", gives no record at all, not a partial one.
    const CasLigne cas[] = {
        {"TABLE = X, 0, 0, 100", "table", -1, "", "", {1, 0, 0}, {0, 0, 100}, 4},
        {"table=x,0,0,100", "table", -1, "", "", {1, 0, 0}, {0, 0, 100}, 4},
        {"table=0,0,1,5,6,7", "table", -1, "", "", {0, 0, 1}, {5, 6, 7}, 4},
        {"table=q,0,0,1,5", nullptr},
        {"table1=x,x,red", "table", -1, "1", "x", {1, 0, 0}, {0, 0, 0}, 4},
        {"rottable c", "rottable", -1, "c", "c", {0, 0, 0}, {0, 0, 0}, 1},
        {"rottable1=c,c,green,0,10,0", "rottable", -1, "1", "c", {0, 0, 1}, {0, 10, 0}, 7},
        {"bedplate=z,white", "bedplate", -1, "", "bedplate", {0, 0, 1}, {0, 0, 0}, 2},
        {"bedplate", "bedplate", -1, "", "bedplate", {0, 0, 0}, {0, 0, 0}, 0},
        {"axis1=x,+x,blue", "axis", 1, "", "x", {1, 0, 0}, {0, 0, 0}, 4},
        {"axis1=x,q,blue", nullptr},
        {"axisu=u,0,1,0,cyan", "axis", -1, "u", "u", {0, 1, 0}, {0, 0, 0}, 6},
        {"axis y", "axis", -1, "", "y", {0, 0, 0}, {0, 0, 0}, 1},
        {"head1=z,3", nullptr},
        {"head=2", "head", 2, "", "", {0, 0, 0}, {0, 0, 0}, 1},
        {"headb=b,b,yellow,0,0,100", "head", -1, "b", "b", {0, 1, 0}, {0, 0, 100}, 7},
        {"head1=z,x,L,red,1,2,3", "head", 1, "", "", {0, 0, 1}, {1, 2, 3}, 8},
        {"spindle=z,red,0,0,0", "spindle", -1, "", "", {0, 0, 1}, {0, 0, 0}, 5},
        {"spindle2=z,red,0,0,0", "spindle", 2, "", "", {0, 0, 1}, {0, 0, 0}, 6},
        {"spindle2=z,red,0,0,0,0,0,0,0", nullptr},
        {"turret=z,red,0,0,50", "turret", -1, "", "", {0, 0, 1}, {0, 0, 50}, 5},
        {"programmedpoint=1,2,3", "programmedpoint", -1, "", "", {0, 0, 0}, {1, 2, 3}, 3},
        {"xrange=5", nullptr},
        {"# axis1=x,x,red", nullptr},
        {" # axis1=x,x,red", nullptr},
        {"*axis1=x,x,red", nullptr},
        {"unknown=1", nullptr},
    };
    for (const CasLigne& c : cas) {
        SCOPED_TRACE(c.ligne);
        NCListeS<DATA_OVN6> liste = Lit(c.ligne);
        if (!c.motCle) {
            EXPECT_EQ(liste.GetNombre(), 0u);
            continue;
        }
        // Must stop the test on failure, since the first element is dereferenced just below.
        ASSERT_EQ(liste.GetNombre(), 1u);
        const DATA_OVN6& r = *liste.Element(0);
        EXPECT_EQ(r.motCle, c.motCle);
        EXPECT_EQ(r.numero, c.numero);
        EXPECT_EQ(r.nom, c.nom);
        EXPECT_EQ(r.label, c.label);
        AttendVecteur(r.direction, c.d[0], c.d[1], c.d[2]);
        AttendVecteur(r.position, c.p[0], c.p[1], c.p[2]);
        EXPECT_EQ(r.nbTokens, c.nbTokens);
        // Line numbers start at 1.
        EXPECT_EQ(r.ligne, 1);
    }
}

TEST(LectureDonneesMachine, KindsColoursAndAnglesOfHeadsSpindlesAndStations)
{
    NCListeS<DATA_OVN6> l = Lit("head1=z,x,L,red,1,2,3\n"
                                "spindle=z,x,blue,0,0,0\n"
                                "station3=z,M,red,1,2,3,90\n"
                                "station4=z,x,T,green,0,0,0,45\n");
    ASSERT_EQ(l.GetNombre(), 4u);
    EXPECT_EQ(l.Element(0)->type, 0);
    AttendVecteur(l.Element(0)->direction2, 1, 0, 0);
    EXPECT_EQ(l.Element(0)->couleur.GetRouge(), 1.0f);
    EXPECT_EQ(l.Element(1)->type, 0) << "a spindle with two directions";
    AttendVecteur(l.Element(1)->direction2, 1, 0, 0);
    // The station with one direction and the letter M expects type 1, whereas the three entries
    // with two directions expect 0.
    EXPECT_EQ(l.Element(2)->type, 1);
    // Angles are written in degrees and stored in radians: 90 becomes pi/2, about 1.5708.
    EXPECT_FLOAT_EQ(l.Element(2)->angle, 1.5707964f);
    AttendVecteur(l.Element(2)->position, 1, 2, 3);
    EXPECT_EQ(l.Element(3)->type, 0);
    EXPECT_FLOAT_EQ(l.Element(3)->angle, float(45.0 / 180.0 * M_PI));
    EXPECT_EQ(l.Element(3)->couleur.GetVert(), 1.0f);
    EXPECT_EQ(l.Element(3)->ligne, 4);
}

TEST(LectureDonneesMachine, RangesPositionsCollisionsTolerancesAndRtcp)
{
    NCListeS<DATA_OVN6> l = Lit("RANGE X MINIMUM = -500\n"
                                "range z maximum=300\n"
                                "position=1,2,3,4,5,6,7,8\n"
                                "position2=1,2,3\n"
                                "collision model = tool\n"
                                "collision tool = table1\n"
                                "collision=a\n"
                                "collisiontolerance=0.25\n"
                                "machinetolerance=2\n"
                                "rtcpdefinition1=b,c\n"
                                "rtcpdefault=1\n"
                                "pivothead2=0,0,150\n"
                                "law z = 4\n");
    ASSERT_EQ(l.GetNombre(), 12u);
    const DATA_OVN6& x = *l.Element(0);
    EXPECT_EQ(x.nom, "x");
    EXPECT_EQ(x.minimum, -500.0f);
    // A limit that the line does not give holds NON_DONNE, so a one-sided range can be told from a
    // limit of zero.
    EXPECT_EQ(x.maximum, DATA_OVN6::NON_DONNE);
    EXPECT_EQ(l.Element(1)->maximum, 300.0f);
    EXPECT_EQ(l.Element(1)->minimum, DATA_OVN6::NON_DONNE);
    // The eight values are taken in threes: 1,2,3 then 4,5,6, which leaves 7,8 as the incomplete
    // group.
    AttendVecteur(l.Element(2)->position2, 4, 5, 6);
    AttendVecteur(l.Element(2)->position3, 0, 0, 0); // an incomplete group is not taken
    EXPECT_EQ(l.Element(3)->numeroPosition, 2);
    AttendVecteur(l.Element(3)->position, 1, 2, 3);
    EXPECT_EQ(l.Element(4)->collision1, "model");
    EXPECT_EQ(l.Element(4)->collision2, "tool");
    EXPECT_EQ(l.Element(5)->collision1, "tool");
    EXPECT_EQ(l.Element(5)->collision2, "table1");
    EXPECT_EQ(l.Element(6)->motCle, "collisiontolerance");
    EXPECT_FLOAT_EQ(l.Element(6)->tolerance, 0.25f);
    EXPECT_EQ(l.Element(7)->motCle, "machinetolerance");
    EXPECT_EQ(l.Element(8)->numero, 1);
    EXPECT_EQ(l.Element(8)->rtcp1, "b");
    EXPECT_EQ(l.Element(8)->rtcp2, "c");
    EXPECT_EQ(l.Element(9)->motCle, "rtcpdefault");
    AttendVecteur(l.Element(10)->position, 0, 0, 150);
    EXPECT_EQ(l.Element(11)->loi, 4);
}

TEST(LectureDonneesMachine, MemoryKeepsTheCaseAndBlanksOfItsFolder)
{
    NCListeS<DATA_OVN6> l = Lit("Memory = C:\\Old Data\\mem\r\n"
                                "memory = c:\\orange\n"
                                "memory = a,b\n"
                                "memory\n");
    // The folder with a comma and the line without a folder give no record. The name c:\orange
    // contains the keyword "range" and must still be read as a memory line.
    ASSERT_EQ(l.GetNombre(), 2u);
    EXPECT_EQ(l.Element(0)->label, "C:\\Old Data\\mem");
    EXPECT_EQ(l.Element(1)->label, "c:\\orange");
}

TEST(LectureDonneesMachine, LvoBlocksAreSkippedAndLongLinesReadWhole)
{
    // The value 3 stands after a hundred zeros, so a reader that cut the line short would return
    // 0.
    const std::string longue = "machinetolerance=" + std::string(100, '0') + "3";
    NCListeS<DATA_OVN6> l = Lit("lvo<\naxis1=x,x,red\n>lvo\nLVO<\naxis2=y,y,red\n" + longue + "\n");
    ASSERT_EQ(l.GetNombre(), 2u);
    EXPECT_EQ(l.Element(0)->label, "y");
    EXPECT_EQ(l.Element(0)->ligne, 5);
    EXPECT_FLOAT_EQ(l.Element(1)->tolerance, 3.0f);
}

TEST(LectureDonneesMachine, FileThatCannotBeOpenedGivesFalseAndAnEmptyList)
{
    DossierTemporaire d;
    NCListeS<DATA_OVN6> liste;
    *liste.AjouteElement() = DATA_OVN6();
    // The list already holds one record, so this also shows that a failed opening clears what was
    // there.
    EXPECT_FALSE(LitDonneesMachine(d.Win("absent").c_str(), liste));
    EXPECT_EQ(liste.GetNombre(), 0u);
    d.Ecrit("vide", "");
    // An empty file is a success with no records, unlike a file that cannot be opened.
    EXPECT_TRUE(LitDonneesMachine(d.Win("vide").c_str(), liste));
    EXPECT_EQ(liste.GetNombre(), 0u);
    d.Ecrit("data", "bedplate=z\r\naxis1=x,x,red\r\n");
    EXPECT_TRUE(LitDonneesMachine(d.Win("data").c_str(), liste));
    EXPECT_EQ(liste.GetNombre(), 2u);
}

} // namespace
