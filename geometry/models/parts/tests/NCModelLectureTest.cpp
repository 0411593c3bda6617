/*
 * Builds model-entity files word by word in memory, writes them to a temporary folder and checks
 * what NCModel makes of them. Mots encodes the words in one byte order, and the fixture's
 * parameter picks that order, so its tests run once for each. Lit carries the bytes to disk and
 * into a model, while the message box hook counts the warnings in a global that has to be reset
 * before each count. Two builders give sound files, one of simple records and one of nested
 * records, which are also cut and damaged to test refusal. The last tests need no parameter: they
 * cover a file that does not open and the format codes drawn from file names.
 */
#include "geometry/models/parts/NCModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/models/curves/NCChaine.h"
#include "geometry/models/curves/NCCpole.h"
#include "geometry/models/curves/NCLine.h"
#include "geometry/models/curves/NCNcpole.h"
#include "geometry/models/curves/NCNspline.h"
#include "geometry/models/entities/NCFacet.h"
#include "geometry/models/entities/NCNcplane.h"
#include "geometry/models/entities/NCPoint.h"
#include "geometry/models/surfaces/NCNsurf.h"
#include "geometry/models/surfaces/NCPatch.h"
#include "geometry/models/surfaces/NCPlan.h"
#include "geometry/models/surfaces/NCSpole.h"
#include "geometry/models/surfaces/NCSurfReglee.h"
#include "geometry/models/surfaces/NCSurfRollBall.h"
#include "geometry/models/surfaces/NCSurfaceTrimmeeComplet.h"
#include "geometry/models/curves/NCCourbe3D.h"
#include "geometry/tessellation/NCContour.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/application/CrochetsApplication.h"

namespace {

int g_avertissements = 0;
// Answers IDOK at once, so a warning never blocks the run, and leaves a count that tests compare
// with 0 or 1.
int CompteBoite(const char*, const char*, UINT)
{
    ++g_avertissements;
    return IDOK;
}

// Words of a model-entity file in either byte order.
class Mots {
public:
    explicit Mots(bool grosBout) : m_bGrosBout(grosBout) {}
    // Appends one 32-bit word and returns the object so that calls chain in file order. The value
    // goes through an unsigned copy so that shifting a negative one carries no sign. For 0x5600
    // the bytes are 00 56 00 00 in little-endian order and 00 00 56 00 in big-endian order.
    Mots& I(int32_t v)
    {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        for (int k = 0; k < 4; ++k) {
            const int decalage = m_bGrosBout ? 24 - 8 * k : 8 * k;
            m_Octets.push_back(char((u >> decalage) & 0xFF));
        }
        return *this;
    }
    // Passes the bit pattern of the float, not its converted value, through I, so floats follow
    // the same byte order as integers.
    Mots& F(float f)
    {
        int32_t v;
        std::memcpy(&v, &f, 4);
        return I(v);
    }
    Mots& P(float x, float y, float z) { return F(x).F(y).F(z); }
    // Adds bytes as they are, whatever the byte order. It serves for names and for whole files
    // that are already encoded.
    Mots& B(const std::string& octets)
    {
        m_Octets += octets;
        return *this;
    }
    const std::string& Texte() const { return m_Octets; }

private:
    bool m_bGrosBout;
    std::string m_Octets;
};

// The parameter is true for big-endian files and false for little-endian ones.
class NCModelLectureTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        g_avertissements = 0;
        m_Precedent = CrochetBoiteMessage;
        CrochetBoiteMessage = CompteBoite;
    }
    // Runs even when an ASSERT has ended the test early, so the hook does not stay in place for
    // later tests.
    void TearDown() override { CrochetBoiteMessage = m_Precedent; }

    // Every call uses the same file name, so tests that loop count on each write replacing the
    // file before it. The result is the reader's own code: 0 for a file that opened, even when its
    // records are bad.
    int Lit(const Mots& mots, NCModel& modele)
    {
        m_Dossier.Ecrit("interfac.bin", mots.Texte());
        return modele.LitFichierInterface(m_Dossier.Win("interfac.bin"));
    }

    DossierTemporaire m_Dossier;
    NCCrochetBoiteMessage m_Precedent = nullptr;
};

// A file of the decoders' kinds: plane count, default plane, then simple entities.
Mots FichierSimple(bool grosBout)
{
    Mots m(grosBout);
    // Two header words, found again as GetEntete(0) and GetEntete(1). The second one decides the
    // format: 0x9231 gives 3 here, while 0x1620 gives 5 in the tests below.
    m.I(0x5600).I(0x9231);
    m.I(0x0080).I(1);
    // The name takes a fixed 20 bytes, 6 letters and 14 zeros. Another length would shift every
    // word after it.
    m.I(0x0040).B(std::string("defaut") + std::string(14, '\0'));
    // Three rows of four floats. The last of each row is a coordinate of the origin, which gives
    // (10, 20, 30), and the rest are the unit axes.
    m.F(1).F(0).F(0).F(10).F(0).F(1).F(0).F(20).F(0).F(0).F(1).F(30);
    // From here on the word after the code is the layer, 7 for this point.
    m.I(0x0001).I(7).P(1, 2, 3);
    // Layer 300 is out of range and must come back as -1, the value for no layer.
    m.I(0x0002).I(300).P(0, 0, 0).P(1, 1, 1);
    // The vertex count 3 does not include the first triple, so four triples follow it.
    m.I(0x0100).I(-1).I(3).P(0, 0, 1).P(0, 0, 0).P(1, 0, 0).P(0, 1, 0);
    m.I(0x0010).I(2).I(2).F(0).F(1).P(0, 0, 0).P(2, 0, 0);
    // Two segments, each with its own pole count, its interval and its poles. The second interval,
    // 1 to 2, starts where the first one ends.
    m.I(0x0025).I(2).I(2).I(2).F(0).F(1).P(0, 0, 0).P(1, 0, 0).I(2).F(1).F(2).P(1, 0, 0).P(2, 0, 0);
    // Degree 2 curve, 3 control points, 4 knots.
    m.I(0x0400).I(3).I(2).I(4).I(3).F(0).F(1).F(0).F(0).F(1).F(1);
    // A weight follows each control point, so a point takes four floats and index 4 is the x of
    // the second point, 1.
    m.P(0, 0, 0).F(1).P(1, 1, 0).F(1).P(2, 0, 0).F(1);
    m.I(0x0200).I(3).I(3).P(0, 0, 0).P(1, 0, 0).P(1, 1, 0);
    // Degree 1 x 1 surface, 2 x 2 control points, 2 knots each way.
    m.I(0x0800).I(4).I(1).I(1).I(2).I(2).I(2).I(2).F(0).F(1).F(0).F(2);
    m.P(0, 0, 0).F(1).P(1, 0, 0).F(1).P(0, 1, 0).F(1).P(1, 1, 0).F(1);
    m.I(0x0031).I(5).I(1).I(1).I(4).I(4).F(0).F(0).F(1).F(1);
    // Pole i is at (i % 4, i / 4, 0) with integer division. The last one, i = 15, is at (3, 3, 0),
    // which the test looks up at index 3 * 15.
    for (int i = 0; i < 16; ++i) m.P(float(i % 4), float(i / 4), 0);
    // Fills header values 2 to 4 and adds no entity. Its last field is a single byte, so what
    // follows such a record is no longer aligned on four bytes.
    m.I(0x5800).I(0x6205).I(0x1001).B("z");
    return m;
}

TEST_P(NCModelLectureTest, ReadsEveryEntityInBothByteOrders)
{
    NCModel modele;
    ASSERT_EQ(Lit(FichierSimple(GetParam()), modele), 0);
    EXPECT_EQ(g_avertissements, 0);
    EXPECT_EQ(modele.IsPermute(), GetParam());
    // The plane count and the plane are entities too, so the point has index 2. The header and the
    // closing 0x5800 record add none.
    ASSERT_EQ(modele.GetNombreEntites(), 11u);
    EXPECT_EQ(modele.GetFormat(), 3);
    EXPECT_EQ(modele.GetEntete(0), 0x5600);
    EXPECT_EQ(modele.GetEntete(1), 0x9231);
    EXPECT_EQ(modele.GetEntete(2), 0x6205);
    EXPECT_EQ(modele.GetEntete(3), 0x1001);
    EXPECT_EQ(modele.GetEntete(4), 'z');

    EXPECT_EQ(static_cast<NCNcplane*>(modele.GetEntite(0))->m_nNombrePlans, 1);
    ASSERT_EQ(modele.GetPlans().GetNombre(), 1u);
    const NCCplane& plan = *modele.GetPlans().Element(0);
    EXPECT_EQ(std::string(plan.GetNom().c_str()), "defaut");
    const NCRepere3D repere = plan.GetRepere();
    EXPECT_EQ(repere.GetOrigine().x, 10.0f);
    EXPECT_EQ(repere.GetOrigine().y, 20.0f);
    EXPECT_EQ(repere.GetOrigine().z, 30.0f);
    EXPECT_EQ(repere.GetAxeX().x, 1.0f);
    EXPECT_EQ(repere.GetAxeY().y, 1.0f);
    EXPECT_EQ(repere.GetAxeZ().z, 1.0f);

    auto* point = static_cast<NCPoint*>(modele.GetEntite(2));
    EXPECT_EQ(point->GetCouche(), 7);
    EXPECT_EQ(point->m_Point.z, 3.0f);
    EXPECT_EQ(modele.GetEntite(3)->GetCouche(), -1);
    EXPECT_EQ(static_cast<NCLine*>(modele.GetEntite(3))->m_P2.y, 1.0f);
    auto* facette = static_cast<NCFacet*>(modele.GetEntite(4));
    EXPECT_EQ(facette->m_nSommets, 3);
    EXPECT_EQ(facette->m_Sommets[2].y, 1.0f);
    auto* pole = static_cast<NCCpole*>(modele.GetEntite(5));
    EXPECT_EQ(pole->m_nPoles, 2);
    EXPECT_EQ(pole->m_pPoles[3], 2.0f);
    auto* spline = static_cast<NCNcpole*>(modele.GetEntite(6));
    EXPECT_EQ(spline->GetClasse(), 16);
    ASSERT_EQ(spline->m_nSegments, 2);
    EXPECT_EQ(spline->m_pSegments[1].m_fT1, 2.0f);
    auto* nurbs = static_cast<NCNspline*>(modele.GetEntite(7));
    EXPECT_TRUE(nurbs->EstValide());
    EXPECT_EQ(nurbs->m_pPoints[4], 1.0f);
    auto* chaine = static_cast<NCChaine*>(modele.GetEntite(8));
    EXPECT_EQ(chaine->m_nPoints, 3);
    EXPECT_EQ(chaine->m_pPoints[2].y, 1.0f);
    auto* surface = static_cast<NCNsurf*>(modele.GetEntite(9));
    EXPECT_TRUE(surface->EstValide());
    // The record holds no domain, only the knots 0 1 and 0 2, so this end is the last knot of the
    // second direction.
    EXPECT_EQ(surface->m_fDomaine[3], 2.0f);
    auto* patch = static_cast<NCPatch2*>(modele.GetEntite(10));
    EXPECT_EQ(patch->GetClasse(), 9);
    ASSERT_NE(patch->GetMorceau(0, 0), nullptr);
    EXPECT_EQ(patch->GetMorceau(0, 0)->m_pPoles[3 * 15], 3.0f);

    EXPECT_TRUE(modele.IsCoucheUtilisee(7));
    EXPECT_TRUE(modele.IsCoucheUtilisee(5));
    EXPECT_FALSE(modele.IsCoucheUtilisee(0));
    // The line and the facet have no layer, but one entity with a valid layer is enough to clear
    // the flag.
    EXPECT_FALSE(modele.IsSansCouche());
}

TEST_P(NCModelLectureTest, HeaderOnlyFileGivesAnEmptyModelWithItsFormat)
{
    NCModel modele;
    ASSERT_EQ(Lit(Mots(GetParam()).I(0x5600).I(0x1620), modele), 0);
    EXPECT_EQ(modele.GetNombreEntites(), 0u);
    EXPECT_EQ(modele.GetFormat(), 5);
    EXPECT_TRUE(modele.IsSansCouche());
}

TEST_P(NCModelLectureTest, EntitiesWithoutLayersSetTheNoLayerFlag)
{
    NCModel modele;
    // One layer too large and one negative: both count as none.
    ASSERT_EQ(Lit(Mots(GetParam()).I(1).I(300).P(0, 0, 0).I(1).I(-1).P(1, 1, 1), modele), 0);
    EXPECT_EQ(modele.GetNombreEntites(), 2u);
    EXPECT_TRUE(modele.IsSansCouche());
    EXPECT_EQ(modele.GetNombreCouchesUtilisees(), 0);
}

// Bad records: the reading stops with the warning, the entities before stay. A record the
// file's end cuts short (a decoder's result or a model file copied in part) is one too.
struct CasInvalide {
    const char* nom;
    // Appends the bad record in the byte order of the Mots it is given. A lambda without captures
    // converts to this plain pointer, which keeps the table constant.
    void (*ajoute)(Mots&);
    // Entities left after the reading, the good leading point included. It is 1 when the code
    // itself is refused and 2 when the code is known, since the entity of the bad record then
    // stays in the model.
    UINT entites;
    // Such a record must be last, or the words of a following point would fill in what it lacks.
    bool enFin = false; // the file ends with it
};

// Each case should break one rule only. A NURBS curve needs degree + points - 1 knots: degree 2
// with 3 points needs 4, so 5 is refused. Degree 80 with 81 points and 160 knots meets that rule,
// and so is refused for its degree. Large counts are there to be refused against what the file
// still holds, before they are used as sizes.
const CasInvalide kCasInvalides[] = {
    {"unknown code", [](Mots& m) { m.I(0x7777).I(0).P(0, 0, 0); }, 1},
    {"code zero", [](Mots& m) { m.I(0); }, 1},
    {"facet of five vertices", [](Mots& m) { m.I(0x0100).I(0).I(5).P(0, 0, 1); }, 2},
    {"facet past the end", [](Mots& m) { m.I(0x0100).I(0).I(4).P(0, 0, 1).P(0, 0, 0); }, 2},
    {"pole curve of 81 poles", [](Mots& m) { m.I(0x0010).I(0).I(81).F(0).F(1); }, 2},
    {"pole count past the end", [](Mots& m) { m.I(0x0010).I(0).I(50).F(0).F(1).P(0, 0, 0); }, 2},
    {"huge chain", [](Mots& m) { m.I(0x0200).I(0).I(0x7FFFFFFF).P(0, 0, 0); }, 2},
    {"negative chain", [](Mots& m) { m.I(0x0200).I(0).I(-3).P(0, 0, 0); }, 2},
    {"huge spline segments", [](Mots& m) { m.I(0x0025).I(0).I(0x40000000); }, 2},
    {"nurbs knot count wrong", [](Mots& m) { m.I(0x0400).I(0).I(2).I(5).I(3).F(0).F(1); }, 2},
    {"nurbs degree 80", [](Mots& m) { m.I(0x0400).I(0).I(80).I(160).I(81).F(0).F(1); }, 2},
    {"nurbs surface grid past the end",
     [](Mots& m) { m.I(0x0800).I(0).I(1).I(1).I(30000).I(30000).I(30000).I(30000).F(0); }, 2},
    {"bezier piece not 4 x 4", [](Mots& m) { m.I(0x0031).I(0).I(1).I(1).I(3).I(4).F(0).F(0).F(1).F(1); }, 2},
    {"patch of huge piece counts", [](Mots& m) { m.I(0x0030).I(0).I(0x10000).I(0x10000); }, 2},
    {"offset of a curve", [](Mots& m) { m.I(0x3010).I(0).P(0, 0, 1).F(1).I(1).I(1).F(0).F(1).P(0, 0, 0); }, 2},
    {"unknown curve in a contour",
     [](Mots& m) { m.I(0x4350).I(0).P(0, 0, 0).P(1, 0, 0).P(0, 1, 0).I(1).I(1).I(1).I(2).I(0x7777).I(0); }, 2},
    {"ruled second curve unknown",
     [](Mots& m) { m.I(0x8002).I(0).F(0).F(0).P(0, 0, 0).P(1, 0, 0).I(0x7777).I(0).P(0, 0, 0); }, 2},
    {"trimmed loop count past the end",
     [](Mots& m) { m.I(0x4300).I(0).P(0, 0, 0).P(1, 0, 0).P(0, 1, 0).I(1).I(0x10000000); }, 2},
    {"rolling ball whose spine is a surface",
     [](Mots& m) { m.I(0x0A00).I(0).F(1).I(0x0A00).I(0).F(1).I(0x0A00).I(0).F(1); }, 2},
    {"pole surface of 81 rows", [](Mots& m) { m.I(0x0020).I(0).I(81).I(1).F(0).F(0).F(1).F(1); }, 2},
    {"point without its layer at the end", [](Mots& m) { m.I(0x0001); }, 2, true},
    {"point of one coordinate at the end", [](Mots& m) { m.I(0x0001).I(0).F(4); }, 2, true},
    {"line of one end and a half at the end", [](Mots& m) { m.I(0x0002).I(0).P(0, 0, 0).F(1); }, 2, true},
    {"facet of two vertices in three at the end",
     [](Mots& m) { m.I(0x0100).I(0).I(3).P(0, 0, 1).P(0, 0, 0).P(1, 0, 0); }, 2, true},
    {"chain of two points in three at the end", [](Mots& m) { m.I(0x0200).I(0).I(3).P(0, 0, 0).P(1, 0, 0); }, 2, true},
};

TEST_P(NCModelLectureTest, BadRecordStopsWithTheWarningAndKeepsWhatWasRead)
{
    for (const CasInvalide& cas : kCasInvalides) {
        SCOPED_TRACE(cas.nom);
        // The loop runs inside one test, so SetUp does not reset the count between cases.
        g_avertissements = 0;
        Mots m(GetParam());
        m.I(0x0001).I(0).P(1, 2, 3);
        cas.ajoute(m);
        // A good point after the bad record proves that the reading stops: if it went on, the
        // entity count would be one higher.
        if (!cas.enFin) m.I(0x0001).I(0).P(4, 5, 6);
        NCModel modele;
        ASSERT_EQ(Lit(m, modele), 0);
        EXPECT_EQ(g_avertissements, 1);
        EXPECT_EQ(modele.GetNombreEntites(), cas.entites);
        EXPECT_EQ(static_cast<NCPoint*>(modele.GetEntite(0))->m_Point.y, 2.0f);
    }
}

// Builds records that hold other records. An inner curve has its own code and layer, as at the top
// level, and its layer may differ from the one of the record around it.
Mots FichierComposite(bool grosBout)
{
    Mots m(grosBout);
    // Tabulated line.
    m.I(0x1002).I(1).P(0, 0, 1).F(0).F(5).P(0, 0, 0).P(1, 0, 0);
    // Ruled between a line and a chain on layer 9.
    m.I(0x8002).I(2).F(0).F(0).P(0, 0, 0).P(1, 0, 0).I(0x0200).I(9).I(2).P(0, 1, 0).P(1, 1, 0);
    // Trimmed plane: identifier 42, one loop of one polyline of 3 points, one empty loop.
    m.I(0x4300).I(3).P(0, 0, 0).P(1, 0, 0).P(0, 1, 0).I(42).I(2).I(1).I(3).F(0).F(0).F(1).F(0).F(1).F(1).I(0);
    // Completely trimmed plane: a degenerate piece, a 2-D line with identifiers, a 3-D line.
    m.I(0x4350).I(4).P(0, 0, 0).P(1, 0, 0).P(0, 1, 0).I(7).I(1).I(3);
    // The first of the three announced pieces is degenerate: these two words are all of it, and it
    // leaves no curve in the contour.
    m.I(2).I(1);
    // This form of the 2-D piece puts two identifiers, 11 and 12, before the curve record. The
    // curve read from it also has m_bSansRaccord set.
    m.I(0x3000002).I(11).I(12).I(0x0002).I(6).P(0, 0, 0).P(1, 0, 0);
    // A piece that starts with 3 is a curve in space, which the reader wraps in an NCCourbe3D.
    m.I(3).I(0x0002).I(6).P(0, 0, 0).P(0, 0, 1);
    // Rolling ball: spine chain, no first contact, second contact line.
    m.I(0x0A00).I(5).F(2.5f).I(0x0200).I(0).I(2).P(0, 0, 0).P(1, 0, 0).I(0x7777).I(0).I(0x0002).I(0).P(0, 0, 0).P(1, 1,
                                                                                                                  1);
    return m;
}

TEST_P(NCModelLectureTest, CompositeRecordsReadTheirInnerEntities)
{
    const Mots m = FichierComposite(GetParam());
    NCModel modele;
    ASSERT_EQ(Lit(m, modele), 0);
    EXPECT_EQ(g_avertissements, 0);
    // Inner curves belong to their surfaces and are not counted as entities of the model.
    ASSERT_EQ(modele.GetNombreEntites(), 5u);

    auto* tabulee = dynamic_cast<NCSurfTabulee*>(modele.GetEntite(0));
    ASSERT_NE(tabulee, nullptr);
    EXPECT_EQ(tabulee->m_fV[1], 5.0f);
    ASSERT_NE(dynamic_cast<NCLine*>(tabulee->m_pCourbe), nullptr);

    auto* reglee = dynamic_cast<NCSurfReglee*>(modele.GetEntite(1));
    ASSERT_NE(reglee, nullptr);
    ASSERT_NE(dynamic_cast<NCLine*>(reglee->m_pCourbe1), nullptr);
    auto* seconde = dynamic_cast<NCChaine*>(reglee->m_pCourbe2);
    ASSERT_NE(seconde, nullptr);
    EXPECT_EQ(seconde->m_pPoints[1].y, 1.0f);
    EXPECT_EQ(seconde->GetCouche(), 9);
    // The record itself says layer 2; the surface ends up with the 9 of its second curve.
    EXPECT_EQ(reglee->GetCouche(), 9);

    auto* trimmee = dynamic_cast<NCSurfaceTrimmee*>(modele.GetEntite(2));
    ASSERT_NE(trimmee, nullptr);
    EXPECT_EQ(trimmee->m_nIndice1, 42);
    ASSERT_EQ(trimmee->m_Boucles.size(), 2u);
    ASSERT_EQ(trimmee->m_Boucles[0].m_Polylignes.size(), 1u);
    EXPECT_EQ(trimmee->m_Boucles[0].m_Polylignes[0].m_Points[2].v, 1.0f);
    EXPECT_TRUE(trimmee->m_Boucles[1].m_Polylignes.empty());
    EXPECT_NE(dynamic_cast<NCPlan*>(trimmee->GetSurfaceBase()), nullptr);

    auto* complete = dynamic_cast<NCSurfaceTrimmeeComplet*>(modele.GetEntite(3));
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->m_nIndice1, 7);
    // The record says 4, but the layer of its contour curves, 6, prevails.
    EXPECT_EQ(complete->GetCouche(), 6);
    ASSERT_EQ(complete->m_Contours.GetNombre(), 1u);
    NCContour* contour = complete->m_Contours.Element(0);
    // Two curves for three pieces, because the degenerate one is dropped.
    ASSERT_EQ(contour->m_Courbes.GetNombre(), 2u);
    NCCourbe* plane = *contour->m_Courbes.Element(0);
    EXPECT_EQ(plane->GetDimension(), 2);
    EXPECT_EQ(plane->m_nIndice1, 11);
    EXPECT_EQ(plane->m_nIndice2, 12);
    EXPECT_EQ(plane->m_bSansRaccord, 1);
    auto* espace = dynamic_cast<NCCourbe3D*>(*contour->m_Courbes.Element(1));
    ASSERT_NE(espace, nullptr);
    EXPECT_NE(dynamic_cast<NCLine*>(espace->m_pCourbe), nullptr);

    auto* boule = dynamic_cast<NCSurfRollBall*>(modele.GetEntite(4));
    ASSERT_NE(boule, nullptr);
    EXPECT_EQ(boule->m_fRayon, 2.5f);
    ASSERT_NE(boule->m_pEpine, nullptr);
    EXPECT_EQ(boule->m_pEpine->GetDimension(), 3);
    EXPECT_EQ(boule->m_pContact1, nullptr);
    ASSERT_NE(boule->m_pContact2, nullptr);
}

TEST_P(NCModelLectureTest, EuclidTrimmedPlaneReadsItsContoursAsOneChain)
{
    Mots m(GetParam());
    // This header changes how code 0x4300 is read: the result is an NCSurfaceTrimmeeComplet with
    // chains, where the file without a header gives an NCSurfaceTrimmee with polylines.
    m.I(0x5600).I(0x1620);
    // Two polylines; the last point of the first repeats the first point of the second.
    m.I(0x4300).I(1).P(0, 0, 0).P(1, 0, 0).P(0, 1, 0).I(3).I(1).I(2);
    m.I(2).F(0).F(0).F(1).F(0);
    m.I(3).F(1).F(0).F(1).F(1).F(0).F(0);
    NCModel modele;
    ASSERT_EQ(Lit(m, modele), 0);
    EXPECT_EQ(g_avertissements, 0);
    ASSERT_EQ(modele.GetNombreEntites(), 1u);
    auto* complete = dynamic_cast<NCSurfaceTrimmeeComplet*>(modele.GetEntite(0));
    ASSERT_NE(complete, nullptr);
    ASSERT_EQ(complete->m_Contours.GetNombre(), 1u);
    auto* chaine = dynamic_cast<NCChaine*>(*complete->m_Contours.Element(0)->m_Courbes.Element(0));
    ASSERT_NE(chaine, nullptr);
    // 2 + 3 points less the shared one: (0, 0), (1, 0), (1, 1), (0, 0). The joint appears once.
    ASSERT_EQ(chaine->m_nPoints, 4);
    EXPECT_EQ(chaine->m_pPoints[1].x, 1.0f);
    EXPECT_EQ(chaine->m_pPoints[2].y, 1.0f);
    EXPECT_EQ(chaine->m_pPoints[3].x, 0.0f);
}

TEST_P(NCModelLectureTest, CheckReadsUpToTheFifthEntityAndEmptiesTheModel)
{
    struct Cas {
        const char* nom;
        Mots mots;
        bool valide;
    };
    Mots cinq(GetParam());
    // The single byte that ends the 0x5800 record puts the five points off the four-byte
    // boundaries, so the check has to step over it exactly.
    cinq.I(0x0080).I(1).I(0x5800).I(1).I(2).B("x");
    for (int i = 0; i < 5; ++i) cinq.I(0x0001).I(0).P(0, 0, 0);
    cinq.I(0x7777); // past the fifth entity: not looked at
    Mots inconnu(GetParam());
    inconnu.I(0x0001).I(0).P(0, 0, 0).I(0x7777).I(0);
    Mots zero(GetParam());
    zero.I(0x0001).I(0).P(0, 0, 0).I(0);
    Mots invalide(GetParam());
    invalide.I(0x0100).I(0).I(9);
    const Cas cas[] = {{"five entities", cinq, true},
                       {"unknown code", inconnu, false},
                       {"code zero", zero, false},
                       {"bad facet", invalide, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        m_Dossier.Ecrit("modele.bin", c.mots.Texte());
        NCModel modele;
        // The check takes no path and works on the file name held by the model, so the name must
        // be set first.
        modele.SetNomFichier(m_Dossier.Win("modele.bin"));
        EXPECT_EQ(modele.VerifieFichierInterface(), c.valide);
        // The check leaves nothing behind, whether the file is accepted or refused, so the model
        // can still be read afterwards from an empty state.
        EXPECT_EQ(modele.GetNombreEntites(), 0u);
        EXPECT_EQ(modele.GetPlans().GetNombre(), 0u);
    }
    // A refusal by the check is silent, unlike one during a reading, which shows the warning.
    EXPECT_EQ(g_avertissements, 0);
    NCModel sansNom;
    // With no file name set, the answer is false.
    EXPECT_FALSE(sansNom.VerifieFichierInterface());
}

// Cuts and damaged words anywhere in the files above are refused or read in part, never
// read past what the file holds.
TEST_P(NCModelLectureTest, DamagedFilesReadSafely)
{
    // The bytes are the same for both orders, so the third pattern is the small count 3 in a
    // little-endian file and 0x03000000 in a big-endian one. The explicit lengths keep the zero
    // bytes.
    const std::string motifs[] = {std::string("\xff\xff\xff\x7f"), std::string("\x00\x00\x00\x80", 4),
                                  std::string("\x03\x00\x00\x00", 4), std::string("\x00\x00\x00\x00", 4)};
    for (const Mots& fichier : {FichierSimple(GetParam()), FichierComposite(GetParam())}) {
        const std::string& entier = fichier.Texte();
        // Every byte length is tried, from the empty file up to one byte short of the whole.
        for (size_t taille = 0; taille < entier.size(); ++taille) {
            NCModel modele;
            // The bytes are already in the right order and B leaves them alone, so the parameter
            // given to this Mots changes nothing.
            ASSERT_EQ(Lit(Mots(GetParam()).B(entier.substr(0, taille)), modele), 0);
        }
        for (const std::string& motif : motifs)
            for (size_t mot = 0; mot + 4 <= entier.size(); mot += 4) {
                // Starts again from the sound bytes, so each file has a single damaged word.
                std::string abime = entier;
                abime.replace(mot, 4, motif);
                NCModel modele;
                ASSERT_EQ(Lit(Mots(GetParam()).B(abime), modele), 0) << mot;
            }
    }
}

// Without this the parameterised tests would not run. The name generator makes the byte order
// readable in the test names.
INSTANTIATE_TEST_SUITE_P(OrdresOctets, NCModelLectureTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "GrosBout" : "PetitBout";
                         });

TEST(NCModelLecture, FileThatDoesNotOpenGivesOne)
{
    DossierTemporaire dossier;
    NCModel modele;
    // The only case here where the reader returns something other than 0: bad or empty content is
    // not an error of opening.
    EXPECT_EQ(modele.LitFichierInterface(dossier.Win("absent.bin")), 1);
}

} // namespace

namespace {

TEST(NCModelFormat, SuffixGivesTheFormatCode)
{
    struct Cas {
        const char* nom;
        bool trouve;
        int format;
    };
    // Letter case does not matter, and endings such as _pd and _col count as suffixes too. An
    // unknown suffix still succeeds with format 0, but an empty name or one that is only a suffix
    // fails and leaves the format untouched.
    const Cas cas[] = {
        {"PIECE.IGS", true, 1}, {"a.iges", true, 1},     {"carter.pro", true, 2}, {"bloc_pd", true, 4},
        {"x.dlv3", true, 6},    {"forme.bin", true, 7},  {"m.stl", true, 8},      {"plan.dxf", true, 11},
        {"a.step", true, 19},   {"outil_col", true, 15}, {"scene.wrl", true, 18}, {"corps.x_t", true, 20},
        {"p.ncp", true, 21},    {"notes.txt", true, 0},  {"a.bin", true, 7},      {"b.igs", true, 1},
        {".igs", false, -5},    {"", false, -5},
    };
    for (const Cas& c : cas) {
        NCModel modele;
        modele.SetNomFichier(c.nom);
        // The starting value -5 is no format code, so finding it again proves that a failed call
        // wrote nothing.
        int format = -5;
        EXPECT_EQ(modele.GetFormatDepuisExtension(format), c.trouve) << c.nom;
        EXPECT_EQ(format, c.format) << c.nom;
    }
    EXPECT_EQ(std::string(NCModel::GetNomFormat(9).c_str()), "STL Text");
    EXPECT_EQ(std::string(NCModel::GetNomFormat(20).c_str()), "Parasolid");
    // Code 21 is what .ncp gives above, yet it has no name in this list and reads as undefined,
    // like a negative code.
    EXPECT_EQ(std::string(NCModel::GetNomFormat(21).c_str()), "undefined");
    EXPECT_EQ(std::string(NCModel::GetNomFormat(-1).c_str()), "undefined");
}

} // namespace
