/*
 * These tests drive a link without building any machine: small builders make one link of a chosen
 * kind, a position supplies the register values, and the resulting frame is applied to a point or
 * compared. Tables of cases cover motion, travel limits and equality, so a new kind or edge case
 * is mostly one more row. The last test passes a link through a temporary file and checks both the
 * text and the link read back from it. Lengths are in the machine's unit and register angles in
 * degrees.
 */
#include <gtest/gtest.h>

#include "core/files/NCFile.h"
#include "machine/model/NCLiaison.h"
#include "machine/model/tests/FichierEssaiMachine.h"
#include "machine/state/NCMachinePosition.h"

namespace {

void AttendPoint(const NCVecteur3D& p, float x, float y, float z)
{
    EXPECT_NEAR(p.x, x, 1e-3f);
    EXPECT_NEAR(p.y, y, 1e-3f);
    EXPECT_NEAR(p.z, z, 1e-3f);
}

// The register count is set before the values are stored by index. An empty list gives a position
// of zero registers, as the fixed frame row uses.
NCMachinePosition Position(std::initializer_list<float> valeurs)
{
    NCMachinePosition p;
    p.SetNbRegistres(UINT(valeurs.size()));
    UINT i = 0;
    for (float v : valeurs) p.Set(i++, v);
    return p;
}

// One row of the motion table. premier is the index of the first register the link reads, and a
// link with several degrees of freedom takes the following ones. registres only refers to an
// array, which lives as long as the table because the rows are initialised in place from braces; a
// row built elsewhere and copied would not keep its values alive.
struct CasMouvement {
    const char* nom;
    NCLiaison liaison;
    std::initializer_list<float> registres;
    int premier;
    NCVecteur3D point;
    NCVecteur3D attendu;
};

NCLiaison Rotation(NCVecteur3D centre, NCVecteur3D direction)
{
    NCLiaison l;
    l.SetRotation(centre, direction, -360, 360);
    return l;
}

// The offset goes on component 0, the only one a translation has. It adds to the register value:
// register 5 and offset 10 move a point by 15.
NCLiaison Translation(NCVecteur3D direction, float decalage)
{
    NCLiaison l;
    l.SetTranslation(direction, -100, 100);
    l.SetDecalage(0, decalage);
    return l;
}

NCLiaison Type(unsigned int type)
{
    NCLiaison l;
    l.SetType(type);
    return l;
}

NCLiaison Fixe(NCVecteur3D origine)
{
    NCLiaison l;
    l.SetFixe(NCRepere3D(origine));
    return l;
}

TEST(NCLiaison, MotionFrameOfEachKind)
{
    // Worked rows: 90 degrees about Z through (100, 0, 0) takes (200, 0, 0), which is 100 from the
    // centre, to (100, 100, 0). The direction (2, 0, 0) still moves by 15 and not 30, so its
    // length does not count. The free joint turns (1, 0, 0) to (0, 1, 0) first and then adds (1,
    // 2, 3), giving (1, 3, 3). The ball joint's first angle turns about Z and its second about X.
    const CasMouvement cas[] = {
        {"rotation keeps its centre", Rotation({100, 0, 0}, {0, 0, 1}), {90}, 0, {100, 0, 0}, {100, 0, 0}},
        {"rotation about an offset axis", Rotation({100, 0, 0}, {0, 0, 1}), {90}, 0, {200, 0, 0}, {100, 100, 0}},
        {"rotation about a tilted axis", Rotation({0, 0, 0}, {1, 1, 0}), {180}, 0, {1, 0, 0}, {0, 1, 0}},
        {"translation adds its offset", Translation({2, 0, 0}, 10), {5}, 0, {1, 1, 1}, {16, 1, 1}},
        {"translation reads its own register", Translation({0, 0, 1}, 0), {7, 3}, 1, {0, 0, 0}, {0, 0, 3}},
        {"free joint translations", Type(NCLiaison::LIBRE), {1, 2, 3, 0, 0, 0}, 0, {5, 5, 5}, {6, 7, 8}},
        {"free joint turns after it moves", Type(NCLiaison::LIBRE), {1, 2, 3, 90, 0, 0}, 0, {1, 0, 0}, {1, 3, 3}},
        {"ball joint first angle", Type(NCLiaison::ROTULE), {90, 0, 0}, 0, {1, 0, 0}, {0, 1, 0}},
        {"ball joint second angle", Type(NCLiaison::ROTULE), {0, 90, 0}, 0, {0, 1, 0}, {0, 0, 1}},
        {"fixed frame", Fixe({4, 5, 6}), {}, 0, {1, 1, 1}, {5, 6, 7}},
        {"no link", Type(NCLiaison::AUCUNE), {12}, 0, {1, 2, 3}, {1, 2, 3}},
        {"unknown kind", Type(9), {12}, 0, {1, 2, 3}, {1, 2, 3}},
    };
    for (const CasMouvement& c : cas) {
        SCOPED_TRACE(c.nom);
        // The position is a modifiable local because GetRepere can lengthen one that is too short
        // for the link.
        NCMachinePosition p = Position(c.registres);
        AttendPoint(c.liaison.GetRepere(p, c.premier).TransformePoint(c.point), c.attendu.x, c.attendu.y, c.attendu.z);
    }
}

TEST(NCLiaison, MotionLeavesStoredFrameAndGrowsShortPositions)
{
    NCLiaison l = Type(NCLiaison::LIBRE);
    NCRepere3D stocke(NCVecteur3D(7, 7, 7));
    l.SetRepereFixe(stocke);
    // One register for a joint that reads six: the five others are added to the position and read
    // as zero, hence the origin (1, 0, 0) and the count of 6.
    NCMachinePosition p = Position({1});
    const NCRepere3D r = l.GetRepere(p, 0);
    AttendPoint(r.GetOrigine(), 1, 0, 0);
    EXPECT_TRUE(l.GetRepereFixe() == stocke);
    EXPECT_EQ(p.GetNombre(), 6u);
    // A link that drives no register reads zeros.
    AttendPoint(l.GetRepere(p, -1).GetOrigine(), 0, 0, 0);
}

TEST(NCLiaison, TravelExcludesBothLimits)
{
    // What is compared is the register plus the offset: 7.9 gives 9.9, inside, while 8 gives
    // exactly 10 and -12 exactly -10, both refused because the limits themselves are outside.
    NCLiaison l;
    l.SetTranslation({1, 0, 0}, -10, 10);
    l.SetDecalage(0, 2);
    struct {
        float registre;
        bool dedans;
    } cas[] = {{0, true}, {7.9f, true}, {8, false}, {-12, false}, {-11.9f, true}};
    for (const auto& c : cas) {
        NCMachinePosition p = Position({c.registre});
        EXPECT_EQ(l.IsDansCourses(p, 0), c.dedans) << c.registre;
    }
    // Only the third angle is out, 5 against a range of 0 to 1, and that is enough to refuse the
    // whole joint.
    NCLiaison rotule = Type(NCLiaison::ROTULE);
    rotule.SetCourses(2, 0, 1);
    NCMachinePosition p = Position({0, 0, 5});
    EXPECT_FALSE(rotule.IsDansCourses(p, 0));
    // With limits of 0 to 0 a strict comparison would refuse every value, so these two kinds pass
    // only because they have no degree of freedom to check.
    for (unsigned int type : {unsigned(NCLiaison::FIXE), unsigned(NCLiaison::AUCUNE)}) {
        NCLiaison f = Type(type);
        f.SetCourses(0, 0, 0);
        EXPECT_TRUE(f.IsDansCourses(p, 0));
    }
}

TEST(NCLiaison, EqualityComparesTheGeometryOfTheKind)
{
    // A rotation is its axis line, so sliding the centre along it changes nothing. Translations
    // compare by direction, whatever their offsets. Fixed frames allow a small tolerance: 0.00005
    // apart is equal, 0.001 is not. An unknown kind is not even equal to itself.
    const NCLiaison axe = Rotation({0, 0, 0}, {0, 0, 1});
    struct {
        const char* nom;
        NCLiaison a;
        NCLiaison b;
        bool egal;
    } cas[] = {
        {"same axis, centres 50 apart along it", axe, Rotation({0, 0, 50}, {0, 0, 1}), true},
        {"parallel axes 1 apart", axe, Rotation({1, 0, 0}, {0, 0, 1}), false},
        {"other direction", axe, Rotation({0, 0, 0}, {0, 1, 0}), false},
        {"translations of one direction", Translation({1, 0, 0}, 0), Translation({1, 0, 0}, 5), true},
        {"different kinds", axe, Translation({0, 0, 1}, 0), false},
        {"two empty links", Type(5), Fixe({1, 1, 1}), false},
        {"no link at all", Type(5), Type(5), true},
        {"fixed frames", Fixe({1, 1, 1}), Fixe({1, 1, 1.00005f}), true},
        {"fixed frames apart", Fixe({1, 1, 1}), Fixe({1, 1, 1.001f}), false},
        {"unknown kinds", Type(8), Type(8), false},
    };
    for (const auto& c : cas) EXPECT_EQ(c.a.IsEgal(c.b), c.egal) << c.nom;
}

TEST(NCLiaison, DegreesOfFreedomAndNames)
{
    // The index is the kind number as files store it: 0 translation, 1 rotation, 2 fixed, 3 ball
    // joint, 4 free, 5 no link. Number 6 is past the last kind and must give zero degrees and an
    // empty name.
    const int degres[] = {1, 1, 0, 3, 6, 0, 0};
    for (unsigned int t = 0; t < 7; ++t) EXPECT_EQ(Type(t).GetNbDegresLiberte(), degres[t]) << t;
    EXPECT_TRUE(Type(6).GetNomType().IsEmpty());
}

TEST(NCLiaison, TransformCarriesTheGeometryOfItsKind)
{
    // A quarter turn about Z followed by a shift of 10 along X. The centre (1, 0, 0) turns to (0,
    // 1, 0) and shifts to (10, 1, 0); a direction is turned but not shifted.
    NCRepere3D quart;
    quart.SetRotationAxe(2, 1.5707964f);
    quart.SetOrigine(NCVecteur3D(10, 0, 0));

    NCLiaison r = Rotation({1, 0, 0}, {1, 0, 0});
    r.Transforme(quart);
    AttendPoint(r.GetCentre(), 10, 1, 0);
    AttendPoint(r.GetDirection(), 0, 1, 0);

    NCLiaison t = Translation({1, 0, 0}, 0);
    t.Transforme(quart);
    AttendPoint(t.GetDirection(), 0, 1, 0);

    // The order shows in the numbers: the reverse composition would put the origin at (11, 0, 0).
    NCLiaison f = Fixe({1, 0, 0});
    f.Transforme(quart);
    // The link's own frame first, then the given one.
    AttendPoint(f.GetRepereFixe().TransformePoint(NCVecteur3D(0, 0, 0)), 10, 1, 0);
}

TEST(NCLiaison, ChapterKeepsTheLimitsOfItsKind)
{
    DossierTemporaire dossier;
    NCLiaison libre = Type(NCLiaison::LIBRE);
    // Each component gets its own pair of limits, from 0 and 10 up to -5 and 15, so that a swapped
    // or skipped component would show in the text.
    for (int i = 0; i < 6; ++i) libre.SetCourses(i, -float(i), float(i + 10));
    libre.SetCentre({1, 2, 3});
    const std::string texte = essai::Ecrit(dossier, [&](NCFile& f) { libre.Echange(f); });
    EXPECT_NE(texte.find("[definition_liaison]\n\nLiaison_type = 4\nLiaison_centre = 1.000000 2.000000 3.000000\n"),
              std::string::npos);
    EXPECT_NE(texte.find("Course max = 10.000000;11.000000;12.000000;13.000000;14.000000;15.000000;\n"),
              std::string::npos);

    NCLiaison relu;
    essai::Lit(dossier, texte, [&](NCFile& f) { relu.Echange(f); });
    EXPECT_EQ(relu.GetType(), 4u);
    EXPECT_EQ(relu.GetCourseMin(5), -5.0f);
    EXPECT_EQ(relu.GetCourseMax(5), 15.0f);
    AttendPoint(relu.GetCentre(), 1, 2, 3);
    EXPECT_EQ(essai::Ecrit(dossier, [&](NCFile& f) { relu.Echange(f); }), texte);

    // A fixed link reads no limits even when the chapter has them; a null direction becomes X.
    const std::string fixe = "[[essai]]\n[Version]\nVersion ft = 0.2\nVersion = 0.1\n[definition_liaison]\n"
                             "Liaison_type = 2\nLiaison_direction = 0 0 0\nCourse min = 5;\nCourse max = 6;\n";
    NCLiaison lu;
    essai::Lit(dossier, fixe, [&](NCFile& f) { lu.Echange(f); });
    EXPECT_EQ(lu.GetType(), 2u);
    // The limits stay at their defaults of -1000 and 1000 instead of taking the 5 and 6 of the
    // chapter.
    EXPECT_EQ(lu.GetCourseMin(0), -1000.0f);
    EXPECT_EQ(lu.GetCourseMax(0), 1000.0f);
    AttendPoint(lu.GetDirection(), 1, 0, 0);
}

} // namespace
