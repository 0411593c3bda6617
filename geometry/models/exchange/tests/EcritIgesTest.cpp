/*
 * Tests WriteIges by writing small contours to a temporary folder and reading the result back. One
 * test compares the complete file text; the arc and frame tests pass theirs through Entites, which
 * checks the line layout and rebuilds each entity from its directory pair and parameter lines.
 * Contours are built from typed points with Ajoute and Chaine. The last test covers a path that
 * cannot be created.
 */
#include "geometry/models/exchange/EcritIges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

void Ajoute(NCMaillageCol& objet, const NCVecteur3D& p, int type) { objet.GetContour()->AjouteElement()->Set(p, type); }

// One chain: a kind-3 start, kind-4 points, a kind-5 end.
void Chaine(NCMaillageCol& objet, const std::vector<NCVecteur3D>& points)
{
    // The first test wins, so a single point becomes a start without an end; two points give 3, 5
    // and three give 3, 4, 5.
    for (size_t i = 0; i < points.size(); ++i) Ajoute(objet, points[i], i == 0 ? 3 : i + 1 == points.size() ? 5 : 4);
}

// One entity joined from both sections: type, premiereLigne and matrice come from the first
// directory line, lignes, forme, libelle and indice from the second. valeurs holds the parameters
// without the leading type number.
struct Entite {
    int type = 0;
    int premiereLigne = 0;
    int matrice = 0;
    int lignes = 0;
    int forme = 0;
    std::string libelle;
    int indice = 0;
    std::vector<double> valeurs;
};

// Text after the last newline is not returned, so an unterminated last line is missing from the
// result.
std::vector<std::string> Lignes(const std::string& texte)
{
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
        lignes.push_back(texte.substr(debut, fin - debut));
    return lignes;
}

// Field i covers the columns from 8 * i, counted from 0. A blank field reads as 0.
int Champ(const std::string& ligne, int i) { return std::atoi(ligne.substr(size_t(8 * i), 8).c_str()); }

// The entities of a file, in directory order, with their parameters joined back; every
// line is checked for its 80 columns and its section sequence number.
std::vector<Entite> Entites(const std::string& texte)
{
    std::vector<std::string> d, p;
    std::map<char, int> sequences;
    for (const std::string& l : Lignes(texte)) {
        EXPECT_EQ(l.size(), 80u) << l;
        // A short line is already reported; going on would read column 72 outside it.
        if (l.size() != 80) continue;
        const char section = l[72];
        // Each section letter has its own counter. The map starts it at 0, so the first line of a
        // section must carry 1.
        EXPECT_EQ(std::atoi(l.substr(73).c_str()), ++sequences[section]) << l;
        if (section == 'D') d.push_back(l);
        if (section == 'P') p.push_back(l);
    }
    std::vector<Entite> entites;
    // A directory entry takes two lines, so i steps by pairs and i + 1 is the sequence number of
    // its first line.
    for (size_t i = 0; i + 1 < d.size(); i += 2) {
        Entite e;
        e.type = Champ(d[i], 0);
        e.premiereLigne = Champ(d[i], 1);
        e.matrice = Champ(d[i], 6);
        EXPECT_EQ(d[i].substr(64, 8), "00000000");
        e.lignes = Champ(d[i + 1], 3);
        e.forme = Champ(d[i + 1], 4);
        e.libelle = d[i + 1].substr(56, 8);
        e.libelle.erase(0, e.libelle.find_first_not_of(' '));
        e.indice = Champ(d[i + 1], 8);
        std::string parametres;
        for (int k = 0; k < e.lignes; ++k) {
            // premiereLigne counts from 1. at() throws on a pointer outside the parameter section
            // instead of reading beyond the vector.
            const std::string& l = p.at(size_t(e.premiereLigne - 1 + k));
            // Columns 65 to 71 point back to the entity's first directory line: 1 for the first
            // entity, 3 for the second.
            EXPECT_EQ(std::atoi(l.substr(65, 7).c_str()), int(i + 1)) << l;
            parametres += l.substr(0, 65);
        }
        size_t fin = parametres.find(';');
        EXPECT_NE(fin, std::string::npos);
        parametres = parametres.substr(0, fin);
        // Skips the type number, which the next line compares with the directory.
        size_t debut = parametres.find(',') + 1;
        EXPECT_EQ(std::atoi(parametres.c_str()), e.type);
        // In "116,1,2,3" the reading starts at 4 and takes 1, 2 and 3; the last step sets debut to
        // 10, past the length 9. The <= lets an empty value after a final comma count as 0.
        while (debut <= parametres.size()) {
            const size_t virgule = std::min(parametres.find(',', debut), parametres.size());
            e.valeurs.push_back(std::atof(parametres.substr(debut, virgule - debut).c_str()));
            debut = virgule + 1;
        }
        entites.push_back(e);
    }
    return entites;
}

} // namespace

TEST(EcritIges, TwoPointChainGivesTheExactFile)
{
    DossierTemporaire dossier;
    NCMaillageCol objet;
    Chaine(objet, {NCVecteur3D(0, 0, 0), NCVecteur3D(10, 5, -2.5f)});
    ASSERT_TRUE(WriteIges(dossier.Win("deux.igs").c_str(), objet, nullptr, 0.01f));
    // Compared character for character, so a changed blank or line end fails too. The last line
    // repeats the line count of each section: one S, two G, two D and one P.
    const std::string attendu = "Halvorn                                                                 S0000001\n"
                                "1H,,1H;,19HOrvanix 2000 export,6Hxxxxxx,12HOrvanix 2000,12HOrvanix 2000,G0000001\n"
                                "32,35,6,100,15,,,,,3,,,0.0001,1000000,,,8;                              G0000002\n"
                                "     106       1       0       1       0       0       0       000000000D0000001\n"
                                "     106       0       0       1      12       0       0  STRING       1D0000002\n"
                                "106,2,2,0,0,0,10,5,-2.5;                                         0000001P0000001\n"
                                "S0000001G0000002D0000002P0000001                                        T0000001\n";
    EXPECT_EQ(dossier.Lit("deux.igs"), attendu);
}

TEST(EcritIges, CirclePointsBecomeArcsWithinTheTolerance)
{
    std::vector<NCVecteur3D> cercle;
    // 37 points one degree apart on a radius of 10 cover an arc of 36 degrees.
    for (int i = 0; i <= 36; ++i) {
        const double a = i * M_PI / 180.0;
        cercle.emplace_back(float(10 * std::cos(a)), float(10 * std::sin(a)), 0.0f);
    }
    NCMaillageCol objet;
    Chaine(objet, cercle);
    DossierTemporaire dossier;

    ASSERT_TRUE(WriteIges(dossier.Win("arcs.igs").c_str(), objet, nullptr, 0.01f));
    const std::vector<Entite> arcs = Entites(dossier.Lit("arcs.igs"));
    // Four arcs, each preceded by the matrix of its plane.
    ASSERT_EQ(arcs.size(), 8u);
    // Index of the points where the arcs meet: neighbours share an end point, three arcs span 10
    // degrees and the last one 6.
    const int bornes[5] = {0, 10, 20, 30, 36};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const Entite& plan = arcs[2 * k];
        const Entite& arc = arcs[2 * k + 1];
        EXPECT_EQ(plan.type, 124);
        EXPECT_EQ(plan.matrice, 0);
        EXPECT_EQ(plan.libelle, "MATRIX");
        EXPECT_EQ(plan.indice, int(k + 1));
        ASSERT_EQ(plan.valeurs.size(), 12u);
        EXPECT_NEAR(plan.valeurs[3], 0.0, 1e-3); // the centre
        EXPECT_NEAR(plan.valeurs[2], 0.0, 1e-6); // the plane normal is +Z
        EXPECT_NEAR(plan.valeurs[10], 1.0, 1e-6);
        EXPECT_EQ(arc.type, 100);
        EXPECT_EQ(arc.libelle, "ARC");
        EXPECT_EQ(arc.indice, int(k + 1));
        // The arc refers to its matrix by directory line. A matrix and arc pair takes four lines,
        // so the matrices start at 1, 5, 9 and 13.
        EXPECT_EQ(arc.matrice, int(4 * k + 1));
        ASSERT_EQ(arc.valeurs.size(), 7u);
        // In the arc's plane: the start on its X axis, the end turned by the arc's angle.
        const double angle = (bornes[k + 1] - bornes[k]) * M_PI / 180.0;
        EXPECT_NEAR(arc.valeurs[3], 10.0, 1e-3);
        EXPECT_NEAR(arc.valeurs[4], 0.0, 1e-3);
        EXPECT_NEAR(arc.valeurs[5], 10 * std::cos(angle), 1e-3);
        EXPECT_NEAR(arc.valeurs[6], 10 * std::sin(angle), 1e-3);
        // The first matrix value is the x component of the arc's own X axis, which points from the
        // centre to the arc's start.
        EXPECT_NEAR(plan.valeurs[0], std::cos(bornes[k] * M_PI / 180.0), 1e-4);
    }

    // No three points within a tighter tolerance: one polyline over several lines.
    ASSERT_TRUE(WriteIges(dossier.Win("ligne.igs").c_str(), objet, nullptr, 0.0001f));
    const std::vector<Entite> lignes = Entites(dossier.Lit("ligne.igs"));
    ASSERT_EQ(lignes.size(), 1u);
    EXPECT_EQ(lignes[0].type, 106);
    EXPECT_EQ(lignes[0].forme, 12);
    EXPECT_GT(lignes[0].lignes, 1);
    // Two leading values, then x, y and z for each of the 37 points: 113 in all. The last point
    // therefore starts at index 2 + 3 * 36 = 110.
    ASSERT_EQ(lignes[0].valeurs.size(), 2u + 3u * 37u);
    EXPECT_EQ(lignes[0].valeurs[1], 37.0);
    EXPECT_NEAR(lignes[0].valeurs[2 + 3 * 36], cercle[36].x, 1e-4);
}

TEST(EcritIges, FrameMatrixPointsAndChainBreaks)
{
    NCMaillageCol objet;
    // A repeated point, a point 0.0005 from the last kept one, a marker that ends the chain,
    // a chain that thins down to one point, stray chain points without a start.
    Ajoute(objet, NCVecteur3D(0, 0, 0), 3);
    Ajoute(objet, NCVecteur3D(0, 0, 0), 4);
    Ajoute(objet, NCVecteur3D(0.0005f, 0, 0), 4);
    Ajoute(objet, NCVecteur3D(5, 0, 0), 4);
    Ajoute(objet, NCVecteur3D(1, 2, 3), 6);
    Ajoute(objet, NCVecteur3D(7, 7, 7), 4);
    Chaine(objet, {NCVecteur3D(8, 0, 0), NCVecteur3D(8.0005f, 0, 0)});
    Ajoute(objet, NCVecteur3D(9, 9, 9), 5);
    NCRepere3D repere;
    repere.SetRotationAxe(2, NCAngle(float(M_PI / 2)));
    repere.SetOrigine(NCVecteur3D(100, 200, 3e-6f));
    DossierTemporaire dossier;
    ASSERT_TRUE(WriteIges(dossier.Win("repere.igs").c_str(), objet, &repere, 0.01f));
    const std::vector<Entite> entites = Entites(dossier.Lit("repere.igs"));
    // The matrix, one polyline and one point remain. The thinned chain and the stray points leave
    // no entity.
    ASSERT_EQ(entites.size(), 3u);
    const Entite& matrice = entites[0];
    EXPECT_EQ(matrice.type, 124);
    EXPECT_EQ(matrice.matrice, 0);
    ASSERT_EQ(matrice.valeurs.size(), 12u);
    const NCVecteur3D x = repere.GetAxeX(), y = repere.GetAxeY(), z = repere.GetAxeZ();
    // Row by row: one component of the three axes, then the same component of the origin.
    const double attendu[12] = {x.x, y.x, z.x, 100, x.y, y.y, z.y, 200, x.z, y.z, z.z, 0};
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(matrice.valeurs[size_t(i)], attendu[i], 1e-6) << i;
    EXPECT_NE(dossier.Lit("repere.igs").find("200,0,0,1,0;"), std::string::npos); // 3e-6 written as 0

    EXPECT_EQ(entites[1].type, 106);
    EXPECT_EQ(entites[1].matrice, 1);
    // After the leading 2 and the point count 2 come (0, 0, 0) and (5, 0, 0): the repeated point
    // and the one at 0.0005 are gone.
    EXPECT_EQ(entites[1].valeurs, (std::vector<double>{2, 2, 0, 0, 0, 5, 0, 0}));
    EXPECT_EQ(entites[2].type, 116);
    EXPECT_EQ(entites[2].matrice, 1);
    EXPECT_EQ(entites[2].libelle, "POINT");
    EXPECT_EQ(entites[2].valeurs, (std::vector<double>{1, 2, 3}));
}

TEST(EcritIges, FileThatCannotBeCreatedIsAFailure)
{
    DossierTemporaire dossier;
    NCMaillageCol objet;
    Chaine(objet, {NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0)});
    // The folder does not exist, so opening the file must fail; the next check makes sure that it
    // was not created on the way.
    EXPECT_FALSE(WriteIges(dossier.Win("absent/sortie.igs").c_str(), objet, nullptr, 0.01f));
    EXPECT_FALSE(dossier.Existe("absent"));
}
