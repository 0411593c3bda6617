/*
 * Checks NCPiece from end to end: saving and loading its part file, placing the model in a frame,
 * building an NCMaillageCol from several kinds of source, and reusing saved facet files. Where a
 * source is needed, a test writes a small file into the fixture's folder, names it to the part,
 * and compares the bounds, facet counts or contour of the built object with values worked out by
 * hand. Win gives the path handed to the part, while m_Dossier reaches the same file by its short
 * name. SauveSous, Charge, Decode, ConstruitObjet and SauveObjetCol answer 0 on success, so a 1
 * expected from one of them is a wanted failure.
 */
#include "geometry/models/parts/NCPiece.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "geometry/models/entities/NCFacet.h"
#include "geometry/models/parts/tests/EnvironnementProgrammes.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

// The keys of a part file as written: the lines of the chapter, "key = value".
std::string Valeur(const std::string& texte, const std::string& cle)
{
    // The leading newline ties the key to the start of a line, so "Nom" cannot match inside a
    // longer key. A key on the very first line is therefore not found; that line holds the
    // "[[piece]]" header.
    const std::string debut = "\n" + cle + " = ";
    const size_t i = texte.find(debut);
    if (i == std::string::npos) return "<absent>";
    // The search starts at i + 1 because position i is itself a newline. In "\nEchelle = 2\n" the
    // result is "2". On a last line without a newline j is npos, and substr stops at the end of
    // the text.
    const size_t j = texte.find('\n', i + 1);
    return texte.substr(i + debut.size(), j - i - debut.size());
}

// Returns a facet made with new. The tests pass it straight to AjouteEntite and do not delete it
// themselves.
NCFacet* Facette(std::initializer_list<NCVecteur3D> sommets, short couche = 0)
{
    NCFacet* f = new NCFacet();
    f->m_nSommets = int(sommets.size());
    int i = 0;
    for (const NCVecteur3D& s : sommets) f->m_Sommets[i++] = s;
    f->m_nCouche = couche;
    return f;
}

// Adds the sources shared by several tests: a box whose three sides differ (1, 2, 3), so that
// swapped axes show in the bounds, and a run of named reference planes.
class NCPieceTest : public EnvironnementProgrammes {
protected:
    // A facet file "<nom>_col" of the box [0, 1] x [0, 2] x [0, 3].
    CString EcritBoite(const std::string& nom)
    {
        NCMaillageCol boite;
        boite.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 2, 3));
        const CString base = Win(nom);
        // The base name and the suffix are passed apart, and the index -1 puts no number between
        // them, so the file is base + "_col". With an index of 2 the name would end in "_2_col".
        EXPECT_EQ(boite.EcrireFichierCol(base, "_col", nullptr, 0, nullptr, -1), 0);
        return base + "_col";
    }
    // The part reads the box's facet file "boite_col" (format 15).
    void LitBoite(NCPiece& piece)
    {
        piece.SetNomFichier(EcritBoite("boite"));
        // The format is given by hand, so the tests can call ConstruitObjet on this part without a
        // Decode first.
        piece.SetFormat(15);
    }
    void AjoutePlans(NCPiece& piece, int n)
    {
        for (int i = 0; i < n; ++i) {
            NCCplane* plan = piece.GetPlans().AjouteElement();
            plan->m_Nom.Format("Plan%d", i);
            // The plane number i has its origin at x = 10 * (i + 1), so the x of a frame tells
            // which plane it came from: 10 for Plan0, 30 for Plan2.
            plan->m_Repere = NCRepere3D(NCVecteur3D(float(10 * (i + 1)), 0, 0));
        }
    }
};

TEST_F(NCPieceTest, PartFileRoundTripsEveryKey)
{
    NCPiece piece(8);
    piece.SetNomFichier("T:\\modeles\\roue.igs");
    piece.SetFormat(1);
    piece.SetTolerance(0.05f);
    piece.SetToleranceRevolution(0.25f);
    // A new part starts with all 256 layers selected, so the selection is emptied before the four
    // layers are added.
    piece.DeselectionneCouches();
    for (int n : {1, 2, 3, 7}) piece.SelectionneCouche(n);
    piece.SetRepereParticulier(NCVecteur3D(1, 2, 3), 0.5f, 0.0f, 1.0f);
    piece.SetSymetrie(1);
    piece.SetEchelle(2);
    ASSERT_EQ(piece.SauveSous(Win("roue.prt")), 0);
    // A successful save also clears the modified mark that the setters above left.
    EXPECT_FALSE(piece.IsModifie());

    const std::string texte = m_Dossier.Lit("roue.prt");
    // Calling rfind with position 0 can match only at the start, so this checks that the file
    // begins with the header.
    EXPECT_EQ(texte.rfind("[[piece]]", 0), 0u);
    // Neighbouring layers are joined into a range and a lone layer stands by itself: 1, 2, 3 and 7
    // give "1..3;7;".
    EXPECT_EQ(Valeur(texte, "Layer sel"), "1..3;7;");
    EXPECT_EQ(Valeur(texte, "Nom"), "T:\\modeles\\roue.igs");
    EXPECT_EQ(Valeur(texte, "Echelle"), "2");
    // "Unite" is the key of older files, which Charge still reads; a saved file carries "Echelle"
    // alone.
    EXPECT_EQ(Valeur(texte, "Unite"), "<absent>");

    NCPiece lue;
    ASSERT_EQ(lue.Charge(Win("roue.prt")), 0);
    EXPECT_EQ(std::string(lue.GetNomFichier().c_str()), "T:\\modeles\\roue.igs");
    EXPECT_EQ(lue.GetFormat(), 1);
    EXPECT_FLOAT_EQ(lue.GetTolerance(), 0.05f);
    EXPECT_FLOAT_EQ(lue.GetToleranceRevolution(), 0.25f);
    // All 256 layers are compared, so a layer wrongly added by the range reader fails as surely as
    // a missing one.
    for (int n = 0; n < 256; ++n) EXPECT_EQ(lue.IsCoucheSelectionnee(n), n == 1 || n == 2 || n == 3 || n == 7) << n;
    EXPECT_TRUE(lue.IsRepereParticulier());
    EXPECT_FLOAT_EQ(lue.GetRotation(0), 0.5f);
    EXPECT_FLOAT_EQ(lue.GetRotation(2), 1.0f);
    EXPECT_FLOAT_EQ(lue.GetTranslation().z, 3.0f);
    // The frame is rebuilt from the angles and the translation read as text, hence the comparison
    // within 1e-6 and not bit for bit.
    EXPECT_TRUE(lue.GetRepereParticulier().IsEgal(piece.GetRepereParticulier(), 1e-6f));
    EXPECT_EQ(lue.GetSymetrie(), 1);
    EXPECT_EQ(lue.GetEchelle(), 2);
}

TEST_F(NCPieceTest, LayerSelectionIsWrittenAsRanges)
{
    NCPiece piece;
    ASSERT_EQ(piece.SauveSous(Win("toutes.prt")), 0);
    EXPECT_EQ(Valeur(m_Dossier.Lit("toutes.prt"), "Layer sel"), "0..255;");
    piece.DeselectionneCouches();
    // An empty selection must survive the round trip. If it were read back as a missing key, the
    // part would keep its starting state of all layers selected.
    ASSERT_EQ(piece.SauveSous(Win("aucune.prt")), 0);
    NCPiece lue;
    ASSERT_EQ(lue.Charge(Win("aucune.prt")), 0);
    // GetCouchesSelectionnees returns a list that the caller deletes, so each call here is paired
    // with a delete.
    NCListeTabFixe<int>* couches = lue.GetCouchesSelectionnees();
    EXPECT_EQ(couches->GetNombre(), 0u);
    delete couches;
    // Out-of-range layers are ignored.
    lue.SelectionneCouche(256);
    lue.SelectionneCouche(-1);
    // 255 is the last valid layer, the neighbour of the rejected 256. It must be the one entry in
    // the list.
    lue.SelectionneCouche(255);
    couches = lue.GetCouchesSelectionnees();
    ASSERT_EQ(couches->GetNombre(), 1u);
    EXPECT_EQ(*couches->Element(0), 255);
    delete couches;
}

TEST_F(NCPieceTest, OldInchFlagGivesTheInchScaleAndScalesThePlacedObject)
{
    NCPiece ecrite;
    LitBoite(ecrite);
    ASSERT_EQ(ecrite.SauveSous(Win("ancienne.prt")), 0);
    // An older file: the inch flag in place of the scale code.
    std::string texte = m_Dossier.Lit("ancienne.prt");
    const size_t i = texte.find("\nEchelle = ");
    ASSERT_NE(i, std::string::npos);
    // Replaces from the newline before the key up to, but not including, the next newline, so the
    // following line stays whole.
    texte.replace(i, texte.find('\n', i + 1) - i, "\nUnite = 1");
    m_Dossier.Ecrit("ancienne.prt", texte);
    NCPiece piece;
    ASSERT_EQ(piece.Charge(Win("ancienne.prt")), 0);
    // The flag "Unite = 1" comes back as scale code 1.
    EXPECT_EQ(piece.GetEchelle(), 1);
    EXPECT_EQ(piece.GetFormat(), 15);
    NCMaillageCol objet;
    ASSERT_EQ(piece.ConstruitObjet(objet, true), 0);
    const NCBoite3D b = objet.GetBoite(false);
    // The box is 1 wide and 3 high, so at 25.4 per inch it measures 25.4 along x and reaches 76.2
    // along z.
    EXPECT_NEAR(b.GetMax().x - b.GetMin().x, 25.4f, 1e-4f);
    EXPECT_NEAR(b.GetMax().z, 3 * 25.4f, 1e-3f);
}

// An ASCII STL cube of side a, each facet with its own three vertices.
std::string CubeStl(float a)
{
    const float c[8][3] = {{0, 0, 0}, {a, 0, 0}, {a, a, 0}, {0, a, 0}, {0, 0, a}, {a, 0, a}, {a, a, a}, {0, a, a}};
    // Corners 0 to 3 are the face z = 0 and 4 to 7 the face z = a. Every triangle is listed
    // counter-clockwise seen from outside: 0, 2, 1 on the bottom has its normal along -z.
    const int t[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    std::string s = "solid cube\n";
    char ligne[128];
    for (const auto& f : t) {
        // The written normal is zero, so the order of the vertices is the sole sign of which side
        // is outside.
        s += "facet normal 0 0 0\nouter loop\n";
        for (int k : f) {
            std::snprintf(ligne, sizeof ligne, "vertex %g %g %g\n", double(c[k][0]), double(c[k][1]), double(c[k][2]));
            s += ligne;
        }
        s += "endloop\nendfacet\n";
    }
    return s + "endsolid cube\n";
}

TEST_F(NCPieceTest, StlBodyIsPlacedThenCleaned)
{
    m_Dossier.Ecrit("cube.stl", CubeStl(10.0f));
    NCPiece piece;
    piece.SetNomFichier(Win("cube.stl"));
    ASSERT_EQ(piece.Decode(), 0);
    ASSERT_EQ(piece.GetFormat(), 9);
    // The translation is set after Decode and still counts, as the placement is applied when the
    // object is built: x from 0..10 becomes 100..110.
    piece.SetTranslation(NCVecteur3D(100, 0, 0));
    NCMaillageCol objet;
    ASSERT_EQ(piece.ConstruitObjet(objet, true), 0);
    EXPECT_EQ(objet.GetNombreFaces(), 12);
    const NCBoite3D b = objet.GetBoite(false);
    EXPECT_FLOAT_EQ(b.GetMin().x, 100.0f);
    EXPECT_FLOAT_EQ(b.GetMax().x, 110.0f);
    // The cleaning welded the 36 corners of the soup into the cube's 8 vertices.
    int points = 0;
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    // The points are summed over all pieces, so the check does not depend on how many pieces the
    // build makes.
    for (UINT i = 0; i < pieces->GetNombre(); ++i) points += pieces->Element(i)->m_nNbPoints;
    EXPECT_EQ(points, 8);
}

TEST_F(NCPieceTest, ReferencePlanesAndTheParticularFrame)
{
    NCPiece piece;
    AjoutePlans(piece, 3);
    // The planes have indices 0 to 2. An index equal to their number, here 3, selects the
    // particular frame, which has no plane name; a larger one such as 7 falls back to plane 0.
    piece.SetPlanReference(3);
    EXPECT_TRUE(piece.IsRepereParticulier());
    EXPECT_TRUE(piece.GetNomPlanReference().IsEmpty());
    piece.SetPlanReference(7);
    EXPECT_EQ(piece.GetIndicePlanReference(), 0);

    // The name is matched without regard to case, and GetNomPlanReference then gives the plane's
    // own spelling.
    piece.SetPlanReferenceParNom("PLAN2");
    EXPECT_EQ(piece.GetIndicePlanReference(), 2);
    EXPECT_EQ(std::string(piece.GetNomPlanReference().c_str()), "Plan2");
    EXPECT_FLOAT_EQ(piece.GetRepereReference().GetOrigine().x, 30.0f);
    piece.SetPlanReferenceParNom("absent");
    // An unknown name leaves the earlier choice in place.
    EXPECT_EQ(piece.GetIndicePlanReference(), 2);

    // The name wins over a stale index: the planes may have been reordered.
    NCPiece copie;
    copie = piece;
    copie.GetPlans().Vide();
    AjoutePlans(copie, 3);
    // Only the names change places, not the frames. "Plan2" now belongs to element 0 at x = 10,
    // while the copy still holds index 2, whose plane lies at x = 30.
    std::swap(copie.GetPlans().Element(0)->m_Nom, copie.GetPlans().Element(2)->m_Nom);
    EXPECT_FLOAT_EQ(copie.GetRepereReference().GetOrigine().x, 10.0f);
    // GetRepereReference also corrects the stored index, from 2 to 0, so it must run before this
    // check.
    EXPECT_EQ(copie.GetIndicePlanReference(), 0);

    // Choosing a plane cancels the mirror.
    piece.SetSymetrie(0);
    // The call is made for its side effect: with a plane as reference, it turns the mirror code 0
    // into 3.
    piece.GetRepereReference();
    EXPECT_EQ(piece.GetSymetrie(), 3);

    piece.SetRepereParticulier(NCVecteur3D(1, 2, 3), 0.0f, 0.0f, 1.57079633f);
    EXPECT_TRUE(piece.IsRepereParticulier());
    const NCRepere3D r = piece.GetRepereReference();
    // The rotation comes before the translation. A quarter turn about z takes (1, 0, 0) to (0, 1,
    // 0), and adding (1, 2, 3) gives (1, 3, 3).
    const NCVecteur3D p = r.TransformePoint(NCVecteur3D(1, 0, 0));
    EXPECT_NEAR(p.x, 1.0f, 1e-5f);
    EXPECT_NEAR(p.y, 3.0f, 1e-5f);
    EXPECT_NEAR(p.z, 3.0f, 1e-5f);
}

TEST_F(NCPieceTest, MirrorNegatesTheAxisAndEveryNormal)
{
    NCPiece piece;
    LitBoite(piece);
    NCMaillageCol droit;
    ASSERT_EQ(piece.ConstruitObjet(droit, true), 0);

    // The particular frame has no offset or rotation, so the mirror is the one difference between
    // the two bodies. A reference plane would have cancelled it.
    piece.SetRepereParticulier(NCVecteur3D(0, 0, 0), 0, 0, 0);
    piece.SetSymetrie(0);
    NCMaillageCol miroir;
    ASSERT_EQ(piece.ConstruitObjet(miroir, true), 0);
    EXPECT_EQ(piece.GetSymetrie(), 0);
    const NCBoite3D b = miroir.GetBoite(false);
    // The mirror maps x from 0..1 to -1..0 and leaves y alone.
    EXPECT_FLOAT_EQ(b.GetMin().x, -1.0f);
    EXPECT_FLOAT_EQ(b.GetMax().x, 0.0f);
    EXPECT_FLOAT_EQ(b.GetMax().y, 2.0f);

    NCCollisionFixe* a = droit.GetListeCollisionFixe()->Element(0);
    NCCollisionFixe* m = miroir.GetListeCollisionFixe()->Element(0);
    ASSERT_EQ(a->m_nNbNormales, m->m_nNbNormales);
    // Without a normal to compare, the loop below would pass while checking nothing.
    ASSERT_GT(a->m_nNbNormales, 0);
    // The mirrored body keeps outward normals: the x-mirror of (nx, ny, nz) is (-nx, ny, nz).
    for (int i = 0; i < a->m_nNbNormales; ++i) {
        // Normals are compared index by index, so the mirrored build must also keep them in the
        // same order.
        const NCVecteur3D& n = a->m_pNormales[i];
        EXPECT_NEAR(m->m_pNormales[i].x, -n.x, 1e-6f) << i;
        EXPECT_NEAR(m->m_pNormales[i].y, n.y, 1e-6f) << i;
        EXPECT_NEAR(m->m_pNormales[i].z, n.z, 1e-6f) << i;
    }
}

TEST_F(NCPieceTest, FacetEntitiesBecomeOnePieceOfTriangles)
{
    NCPiece piece;
    piece.AjouteEntite(Facette({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    piece.AjouteEntite(Facette({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}, 40));
    // A null entity must not add a facet or stop the others.
    piece.AjouteEntite(nullptr);
    NCMaillageCol objet;
    piece.AjouteFacettesModele(objet);
    ASSERT_NE(objet.GetListeCollisionFixe(), nullptr);
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 1u);
    const NCCollisionFixe& p = *objet.GetListeCollisionFixe()->Element(0);
    ASSERT_EQ(p.m_nNbFaces, 3);
    ASSERT_EQ(p.m_nNbNormales, 3);
    // The quadrilateral A, B, C, D gives (A, B, C) and (A, C, D).
    EXPECT_FLOAT_EQ(p.m_pPoints[4].x, 2.0f);
    EXPECT_FLOAT_EQ(p.m_pPoints[4].y, 0.0f);
    EXPECT_FLOAT_EQ(p.m_pPoints[6].x, 0.0f);
    EXPECT_FLOAT_EQ(p.m_pPoints[7].x, 2.0f);
    EXPECT_FLOAT_EQ(p.m_pPoints[7].y, 2.0f);
    EXPECT_FLOAT_EQ(p.m_pPoints[8].x, 0.0f);
    EXPECT_FLOAT_EQ(p.m_pPoints[8].y, 2.0f);
    // No point is shared between triangles at this stage, so the vertex indices simply count up to
    // 8.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p.m_pIndicesSommets[i], i);
    // There is one normal per triangle, repeated at its three corners: corner 5 belongs to
    // triangle 5 / 3 = 1.
    EXPECT_EQ(p.m_pIndicesNormales[5], 1);
    EXPECT_FLOAT_EQ(p.m_pNormales[2].z, 1.0f);

    // A second call adds a new piece, the first one holding facets already.
    piece.AjouteFacettesModele(objet);
    EXPECT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 2u);
}

TEST_F(NCPieceTest, CadSurfacesAreTessellatedOnTheSelectedLayers)
{
    // A model-entity file of one plane (code 0x0300) on layer 3: origin, U, V.
    std::string plan;
    for (float v : {0.0f, 0.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 10.0f, 0.0f})
        plan.append(reinterpret_cast<const char*>(&v), 4);
    // The entity starts with two 32-bit integers, its code and its layer, followed by the nine
    // floats. The lengths 8 and 4 are passed explicitly because the bytes contain zeros.
    const int32_t tete[2] = {0x0300, 3};
    m_Dossier.Ecrit("plan.bin", std::string(reinterpret_cast<const char*>(tete), 8) + plan);
    NCPiece piece;
    piece.SetNomFichier(Win("plan.bin"));
    piece.SetTolerance(0.1f);
    ASSERT_EQ(piece.Decode(), 0);
    ASSERT_EQ(piece.GetNombreEntites(), 1u);
    ASSERT_FALSE(piece.IsSansCouche());
    piece.SetTranslation(NCVecteur3D(0, 0, 5));

    NCMaillageCol objet;
    ASSERT_EQ(piece.ConstruitObjet(objet, true), 0);
    ASSERT_NE(piece.GetTriangulation(), nullptr);
    // A flat square needs at least two triangles; the exact number is left to the tessellation.
    EXPECT_GE(objet.GetNombreFaces(), 2);
    EXPECT_GT(objet.GetContour()->GetNombre(), 0u);
    const NCBoite3D b = objet.GetBoite(false);
    EXPECT_NEAR(b.GetMax().x, 10.0f, 1e-4f);
    EXPECT_NEAR(b.GetMax().y, 10.0f, 1e-4f);
    // The plane lies at z = 0, so the lowest and highest z both equal the translation, 5.
    EXPECT_NEAR(b.GetMin().z, 5.0f, 1e-5f);
    EXPECT_NEAR(b.GetMax().z, 5.0f, 1e-5f);

    // Without the triangulate flag only the contours and wires are built.
    NCMaillageCol fils;
    ASSERT_EQ(piece.ConstruitObjet(fils, false), 0);
    EXPECT_EQ(fils.GetNombreFaces(), 0);
    EXPECT_GT(fils.GetContour()->GetNombre(), 0u);

    // A layer left out of the selection gives nothing.
    piece.DeselectionneCouche(3);
    // Layer 3 holds the one entity of the file. The build still answers 0 with an empty object: an
    // empty selection is not a failure.
    NCMaillageCol rien;
    ASSERT_EQ(piece.ConstruitObjet(rien, true), 0);
    EXPECT_TRUE(rien.EstVide());

    // The driver points into the entities: decoding again frees it with them.
    ASSERT_EQ(piece.Decode(), 0);
    EXPECT_EQ(piece.GetTriangulation(), nullptr);
}

// Two parts decoded one after the other share the work folder's facet file: each body is
// built from its own part's facets, never from the last decoding's.
TEST_F(NCPieceTest, StepBodyIsBuiltFromItsOwnDecodingAfterAnother)
{
    InstalleDecodeur("Stelvo8");
    m_Dossier.Ecrit("a.stp", "12");
    m_Dossier.Ecrit("b.stp", "12");
    NCPiece a, b;
    a.SetNomFichier(Win("a.stp"));
    b.SetNomFichier(Win("b.stp"));
    a.SetFormat(19);
    b.SetFormat(19);
    a.SetTolerance(5.0f);  // facets up to x = 2
    b.SetTolerance(20.0f); // facets up to x = 5
    ASSERT_EQ(a.Decode(), 0);
    ASSERT_EQ(b.Decode(), 0);
    // Part a is built again after b, so the order of the builds cannot matter any more than the
    // order of the decodings.
    for (NCPiece* piece : {&a, &b, &a}) {
        NCMaillageCol objet;
        ASSERT_EQ(piece->ConstruitObjet(objet, true), 0);
        EXPECT_FLOAT_EQ(objet.GetBoite(false).m_Max.x, piece == &a ? 2.0f : 5.0f);
    }
    // A part whose decoding now fails builds nothing from the facets of another's.
    m_Dossier.Ecrit("a.stp", "3");
    NCMaillageCol objet;
    // Decoding b again leaves its facets as the latest in the work folder. Part a must answer 1
    // and not pick them up.
    ASSERT_EQ(b.Decode(), 0);
    EXPECT_EQ(a.ConstruitObjet(objet, true), 1);
}

TEST_F(NCPieceTest, RevolutionProfileBecomesOnePolyline)
{
    // The input mixes both kinds of line end, a third number on one line and an empty line. Three
    // points still come out: (0, 0), (5, 0) and (5, 10).
    m_Dossier.Ecrit("arbre.rev", "3\r\n0 0\r\n5 0 7\n\n5 10\n");
    NCPiece piece;
    piece.SetNomFichier(Win("arbre.rev"));
    piece.SetFormat(17);
    NCMaillageCol objet;
    ASSERT_EQ(piece.ConstruitObjet(objet, true), 0);
    NCListeFilPoint* fil = objet.GetContour();
    ASSERT_EQ(fil->GetNombre(), 3u);
    // The first point of the polyline has type 3 and the last one type 4.
    EXPECT_EQ(fil->Element(0)->GetType(), 3);
    EXPECT_EQ(fil->Element(2)->GetType(), 4);
    EXPECT_FLOAT_EQ(fil->Element(2)->GetPoint().y, 10.0f);

    m_Dossier.Ecrit("vide.rev", "pas un profil\n1 2\n");
    piece.SetNomFichier(Win("vide.rev"));
    // The object still holds the three points of the first profile, so a count of 0 shows that the
    // contour is emptied before it is filled.
    piece.ConstruitFilaireSelection(objet);
    EXPECT_EQ(objet.GetContour()->GetNombre(), 0u);

    // A profile that gives no point, or no file at all, is a failed build, not an empty success.
    EXPECT_EQ(piece.ConstruitObjet(objet, true), 1);
    piece.SetNomFichier(Win("absent.rev"));
    EXPECT_EQ(piece.ConstruitObjet(objet, true), 1);
}

TEST_F(NCPieceTest, RoutesWithoutTheirEngineOrFileAnswerFailure)
{
    // One failing route: the file name, the format forced on the part, and the number of warnings
    // the user should get.
    struct Cas {
        const char* nom;
        int format;
        int avertissements;
    };
    const Cas cas[] = {
        {"usinage.zb", 16, 1},  // the Z-buffer engine is not part of this build
        {"corps.arbel", 13, 1}, // nor is the solid-machining kit
        {"absent.stl", 10, 1},  {"absent_col", 15, 0}, {"absent.wrl", 18, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The counter is static and shared by all cases, so it is reset before each one.
        s_avertissements = 0;
        NCPiece piece;
        piece.SetNomFichier(Win(c.nom));
        piece.SetFormat(c.format);
        NCMaillageCol objet;
        // The object starts with a box in it: a failed build must empty it, or the caller would
        // keep the facets of an earlier model.
        objet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
        EXPECT_EQ(piece.ConstruitObjet(objet, true), 1);
        EXPECT_TRUE(objet.EstVide());
        EXPECT_EQ(s_avertissements, c.avertissements);
    }
    // The two cases after "absent.stl" raise no warning, so its text is still there to be
    // searched.
    EXPECT_NE(s_texte.find("absent.stl"), std::string::npos);
}

TEST_F(NCPieceTest, CacheOfAnUndecodedPartIsValidForItsDetectedFormat)
{
    InstalleDecodeur("Pellick2000");
    // An IGES line carries its section letter in column 73, here an S after 72 spaces.
    m_Dossier.Ecrit("modele.igs", std::string(72, ' ') + "S      1\n");
    NCPiece piece;
    piece.SetNomFichier(Win("modele.igs"));
    ASSERT_EQ(piece.GetFormat(), 0);
    NCMaillageCol objet;
    objet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    const CString base = Win("modele.igs");
    // The object is saved while the format of the part is still 0, with no Decode call in the
    // test. The check that follows must accept the file all the same.
    ASSERT_EQ(piece.SauveObjetCol(base, "_col", objet, -1), 0);
    EXPECT_TRUE(piece.IsObjetColValide(base, "_col", -1));
}

TEST_F(NCPieceTest, CacheFileStaysValidWhileItsSourcesDoNotChange)
{
    m_Dossier.Ecrit("ensemble.set", "x");
    const CString base = Win("ensemble.set");
    NCPiece piece;
    LitBoite(piece);
    NCMaillageCol objet;
    ASSERT_EQ(piece.ConstruitObjet(objet, true), 0);
    ASSERT_EQ(piece.SauveObjetCol(base, "_col", objet, 2), 0);
    EXPECT_TRUE(m_Dossier.Existe("ensemble.set_2_col"));
    EXPECT_TRUE(piece.IsObjetColValide(base, "_col", 2));
    // The index is part of the file name, so 3 and -1 point at files that were never written.
    EXPECT_FALSE(piece.IsObjetColValide(base, "_col", 3));
    EXPECT_FALSE(piece.IsObjetColValide(base, "_col", -1));

    NCMaillageCol relu;
    // LireFichierCol answers false when the reading succeeds; the facet count on the next line
    // confirms it.
    EXPECT_FALSE(relu.LireFichierCol(base, "_col", 2));
    EXPECT_EQ(relu.GetNombreFaces(), objet.GetNombreFaces());

    // The model has no layers: the selection does not matter.
    piece.DeselectionneCouche(4);
    EXPECT_TRUE(piece.IsObjetColValide(base, "_col", 2));
    // The tolerance decides how fine the facets are, so a file saved under another value no longer
    // fits.
    piece.SetTolerance(piece.GetTolerance() * 0.5f);
    EXPECT_FALSE(piece.IsObjetColValide(base, "_col", 2));

    // An empty object writes nothing.
    NCMaillageCol vide;
    EXPECT_EQ(piece.SauveObjetCol(base, "_vide", vide, -1), 1);
    EXPECT_FALSE(m_Dossier.Existe("ensemble.set_vide"));
}

TEST_F(NCPieceTest, CacheOfALayeredModelFollowsTheSelection)
{
    // One entity on layer 2, with 12 zero bytes after its header. The length 8 is needed because a
    // string built from the literal alone would stop at its first zero byte.
    m_Dossier.Ecrit("piece.bin", std::string("\x01\0\0\0\x02\0\0\0", 8) + std::string(12, '\0'));
    NCPiece piece;
    piece.SetNomFichier(Win("piece.bin"));
    ASSERT_EQ(piece.Decode(), 0);
    ASSERT_FALSE(piece.IsSansCouche());
    NCMaillageCol objet;
    objet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    const CString base = Win("piece");
    ASSERT_EQ(piece.SauveObjetCol(base, "_col", objet, -1), 0);
    EXPECT_TRUE(piece.IsObjetColValide(base, "_col", -1));
    // Layer 4 holds nothing in this file, yet leaving it out makes the saved facets invalid: the
    // selection itself is compared, not its effect on the model.
    piece.DeselectionneCouche(4);
    EXPECT_FALSE(piece.IsObjetColValide(base, "_col", -1));
    piece.SelectionneCouche(4);
    // Selecting the layer again makes the same file valid once more, without a new save.
    EXPECT_TRUE(piece.IsObjetColValide(base, "_col", -1));

    // A damaged header is not valid.
    m_Dossier.Ecrit("piece_col", "short");
    EXPECT_FALSE(piece.IsObjetColValide(base, "_col", -1));
}

TEST_F(NCPieceTest, DecoderLaunchedByThePartBuildsItsFacets)
{
    InstalleDecodeur("Dexmar");
    m_Dossier.Ecrit("plaque.dxf", "13");
    NCPiece piece;
    piece.SetNomFichier(Win("plaque.dxf"));
    ASSERT_EQ(piece.Decode(), 0);
    EXPECT_EQ(piece.GetFormat(), 11);
    ASSERT_EQ(piece.GetNombreEntites(), 2u);
    // DXF facets are taken whatever their layer.
    piece.DeselectionneCouches();
    NCMaillageCol objet;
    ASSERT_EQ(piece.ConstruitObjet(objet, true), 0);
    EXPECT_EQ(objet.GetNombreFaces(), 2);
    EXPECT_EQ(s_avertissements, 0);
}

TEST_F(NCPieceTest, FaceterBuildsTheObjectFromThePartFileItIsGiven)
{
    InstalleFaceteur();
    m_Dossier.Ecrit("piece.bin", std::string("\x01\0\0\0\x02\0\0\0", 8) + std::string(12, '\0'));
    NCPiece piece;
    piece.SetNomFichier(Win("piece.bin"));
    piece.SetFormat(7);
    piece.SetTolerance(0.5f);
    piece.DeselectionneCouches();
    piece.SelectionneCouche(9);
    piece.SetRepereParticulier(NCVecteur3D(0, 0, 7), 0, 0, 0);
    // An output file left by an earlier run must not be taken for the new result.
    m_Dossier.Ecrit("travail/interfac.col", "stale");
    NCMaillageCol objet;
    ASSERT_TRUE(piece.ConstruitParFaceteur(objet));
    const NCBoite3D b = objet.GetBoite(false);
    // The largest x equals the tolerance set above and the smallest z the height of the frame, 7.
    EXPECT_FLOAT_EQ(b.GetMax().x, 0.5f);
    EXPECT_FLOAT_EQ(b.GetMin().z, 7.0f);
    const std::string prt = m_Dossier.Lit("travail/interfac.prt");
    // The settings reach the faceter through a part file written in the work folder, so the
    // selection and the source name are read back from there.
    EXPECT_EQ(Valeur(prt, "Layer sel"), "9;");
    EXPECT_EQ(Valeur(prt, "Nom"), std::string(Win("piece.bin").c_str()));
}

TEST_F(NCPieceTest, MissingFaceterGivesTheStartFailureWarning)
{
    NCPiece piece;
    m_Dossier.Ecrit("piece.bin", std::string("\x01\0\0\0\x02\0\0\0", 8) + std::string(12, '\0'));
    piece.SetNomFichier(Win("piece.bin"));
    piece.SetFormat(7);
    NCMaillageCol objet;
    // InstalleFaceteur is not called here, so there is no program to start.
    EXPECT_FALSE(piece.ConstruitParFaceteur(objet));
    ASSERT_EQ(s_avertissements, 1);
    const std::string ligne = piece.GetLigneCommandeFaceteur().c_str();
    EXPECT_NE(s_texte.find(ligne), std::string::npos);
    // A result of 0 from find means that the command line begins with this text. The quotes keep a
    // path with spaces as one argument.
    EXPECT_EQ(ligne.find("\"" + std::string(Win("logiciels/Tessaly").c_str()) + "\" -in \""), 0u);
    EXPECT_NE(ligne.find("interfac.prt\" -out \""), std::string::npos);
    EXPECT_NE(ligne.find("interfac.col\" "), std::string::npos);
}

} // namespace
