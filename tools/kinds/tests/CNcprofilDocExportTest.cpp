// The file forms of an older profile document: point list, segment list, and the profile of
// revolution and the flat outline as ASCII STL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/win32/tests/DossierTemporaire.h"
#include "tools/kinds/CNcprofilDoc.h"

namespace {

// The rectangle (0, 0), (10, 0), (10, 50), (0, 50), its right side cutting.
std::unique_ptr<CNcprofilDoc> Rectangle()
{
    // Each item is a horizontal or vertical line, given in order around the outline. The corners
    // come from where neighbours meet, so CalculeProfil has to run after the last item is added.
    auto d = std::make_unique<CNcprofilDoc>();
    for (const char* l : {"LH/0", "LV/10(1,1,0.01)", "LH/50", "LV/0"})
        d->AjouteGeoItem(std::make_unique<CGeoItem>(CString(l)), -1);
    d->CalculeProfil();
    return d;
}

size_t Compte(const std::string& texte, const std::string& motif)
{
    size_t n = 0;
    // The search resumes one character after each match, so overlapping matches would count too.
    for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
    return n;
}

TEST(CNcprofilDocExport, PointAndSegmentLists)
{
    DossierTemporaire d;
    auto doc = Rectangle();
    ASSERT_TRUE(doc->Exporte(d.Win("p.txt"), 2));
    // Four corners give five points because the first is repeated to close the outline. The height
    // comes first in each row: the corner (10, 50) is written as 50 then 10.
    EXPECT_EQ(d.Lit("p.txt"), "5\n"
                              "    0.000     0.000\n"
                              "    0.000    10.000\n"
                              "   50.000    10.000\n"
                              "   50.000     0.000\n"
                              "    0.000     0.000\n");
    ASSERT_TRUE(doc->Exporte(d.Win("s.too"), 3));
    const std::string s = d.Lit("s.too");
    // The 8 counts two ends for each of the four sides. The bottom side carries the normal (0, -1)
    // and ends in 0, as it does not cut.
    EXPECT_EQ(s.substr(0, s.find("   10.000     0.000     1.000")), "10.0\n8\n"
                                                                    "    0.000     0.000     0.000    -1.000 0\n"
                                                                    "   10.000     0.000     0.000    -1.000 0\n");
    EXPECT_NE(s.find("   10.000     0.000     1.000     0.000 1\n   10.000    50.000     1.000     0.000 1\n"),
              std::string::npos)
        << "the cutting side, each end with its outward normal";
    // Two heading lines and eight point lines.
    EXPECT_EQ(Compte(s, "\n"), 10u);
    // An unknown form and a folder that does not exist must both be reported as failures.
    EXPECT_FALSE(doc->Exporte(d.Win("x.txt"), 6));
    EXPECT_FALSE(doc->Exporte(d.Win("absent/x.txt"), 2));
}

TEST(CNcprofilDocExport, StlFormsOfRevolutionAndOfTheFlatOutline)
{
    DossierTemporaire d;
    auto doc = Rectangle();
    ASSERT_TRUE(doc->Exporte(d.Win("r.stl"), 4));
    const std::string r = d.Lit("r.stl");
    EXPECT_EQ(r.rfind("solid ascii\n", 0), 0u);
    EXPECT_EQ(Compte(r, "facet normal"), 24u) << "four segments in six steps about the axis";
    // 96 over 24 facets means four vertices each, so the revolution is written in quadrilaterals.
    EXPECT_EQ(Compte(r, "vertex"), 96u);
    EXPECT_EQ(r.substr(r.size() - 10), "end solid\n");
    ASSERT_TRUE(doc->Exporte(d.Win("f.stl"), 5));
    const std::string f = d.Lit("f.stl");
    EXPECT_EQ(Compte(f, "facet normal"), 8u) << "four sides and two triangles a cap";
    // The two triangles of one cap face -z.
    EXPECT_EQ(Compte(f, "facet normal      0.00e+00      0.00e+00     -1.00e+00"), 2u);
    CNcprofilDoc vide;
    ASSERT_TRUE(vide.Exporte(d.Win("v.stl"), 4));
    // An empty profile still exports successfully, but only the closing line is written.
    EXPECT_EQ(d.Lit("v.stl"), "end solid\n");
}

// The same three variables run through all the calls, so each check starts from the previous
// result. View 2 takes (1, 2, 3) to (3, 2, -1), and view 7 then has to leave that unchanged.
TEST(CNcprofilDocExport, ViewsTurnThePlane)
{
    CNcprofilDoc doc;
    double x = 1, y = 2, z = 3;
    doc.Transforme(x, y, z);
    EXPECT_EQ(x, 1.0);
    doc.SetVue(2);
    doc.Transforme(x, y, z);
    EXPECT_EQ(x, 3.0);
    EXPECT_EQ(y, 2.0);
    EXPECT_EQ(z, -1.0);
    doc.SetVue(7);
    doc.Transforme(x, y, z);
    EXPECT_EQ(x, 3.0) << "any other kind is the identity";
}

} // namespace
