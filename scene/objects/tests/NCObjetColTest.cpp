/*
 * Checks how an object stores its geometry: pieces, contour points, colours and box, as they are
 * built, copied, joined, transformed and emptied. NCCollisionConstruct collects facets in lists
 * that grow, and FinirConstruction ends the building stage and leaves a list of NCCollisionFixe
 * pieces with arrays allocated to size. In a piece, the vertex counts cut one flat run of indices
 * into facets, so a facet's start is the sum of the counts before it. AjoutePiece fills such a
 * piece by hand where a test needs known indices.
 */
#include "scene/objects/NCObjetCol.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const NCVecteur3D Z(0, 0, 1);

// A piece of facet vertex counts and point indices over the given points.
void AjoutePiece(NCObjetCol& objet, int nbPoints, std::initializer_list<int> comptes,
                 std::initializer_list<int> indices)
{
    NCCollisionFixe* piece = objet.AjouterCollisionFixe();
    piece->AllouerFaces(int(comptes.size()));
    int k = 0;
    // The count is stored in one byte, so a facet holds at most 255 vertices.
    for (int c : comptes) piece->m_pNbSommetsFaces[k++] = static_cast<unsigned char>(c);
    piece->AllouerIndicesSommets(int(indices.size()));
    k = 0;
    for (int i : indices) piece->m_pIndicesSommets[k++] = i;
    piece->AllouerSommets(nbPoints);
    // Each point has its own number as x, so a test can recognise it after a move: point 5 is (5,
    // 2, 1).
    for (int i = 0; i < nbPoints; ++i) piece->m_pPoints[i] = NCVecteur3D(float(i), float(i % 3), float(i % 2));
    // The normal indices are not written here. The merge test relies on their being 0, the single
    // normal, after allocation.
    piece->AllouerIndicesNormales(int(indices.size()));
    piece->AllouerNormales(1);
    piece->m_pNormales[0] = Z;
}

TEST(NCObjetColTest, NewObjectIsEmptyUntilAContourPointOrPiece)
{
    NCObjetCol objet;
    EXPECT_TRUE(objet.EstVide());
    // The piece list does not exist before the first piece is added, so the pointer has to be
    // tested before use.
    EXPECT_EQ(objet.GetListeCollisionFixe(), nullptr);
    EXPECT_FALSE(objet.IsConstruit());
    // A contour point is enough for the object not to be empty, without any facet.
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(1, 2, 3), 3);
    EXPECT_FALSE(objet.EstVide());
    objet.Vider();
    EXPECT_TRUE(objet.EstVide());
    objet.AjouterCollisionFixe();
    EXPECT_NE(objet.GetListeCollisionFixe(), nullptr);
}

TEST(NCObjetColTest, EmptyingKeepsBoxAndLastThreeMarkerLists)
{
    NCObjetCol objet;
    objet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    for (int i = 0; i < 5; ++i) *objet.GetMarqueurs(i)->AjouteElement() = NCVecteur3D(float(i), 0, 0);
    objet.SetDecoupageInterdit(true);
    objet.Vider();
    EXPECT_TRUE(objet.EstVide());
    EXPECT_FALSE(objet.IsConstruit());
    EXPECT_FALSE(objet.IsDecoupageInterdit());
    EXPECT_EQ(objet.GetMarqueurs(0)->GetNombre(), 0u);
    EXPECT_EQ(objet.GetMarqueurs(1)->GetNombre(), 0u);
    for (int i = 2; i < 5; ++i) EXPECT_EQ(objet.GetMarqueurs(i)->GetNombre(), 1u);
    // Emptying does not recompute the box: it still gives the extent of the cube that is gone.
    EXPECT_EQ(objet.GetBoite(false).m_Max.x, 1.0f);
}

TEST(NCObjetColTest, FacetAddedFromArrayOwnsItsPointsAndOneNormal)
{
    NCCollisionConstruct r;
    const NCVecteur3D tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const NCVecteur3D quad[4] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    r.AjouteFacette(3, tri, Z);
    r.AjouteFacette(4, quad, Z);
    r.AjouteFacette(3, tri, Z);
    // Points are not shared between facets: 3 + 4 + 3, although the first and third facets have
    // the same corners.
    EXPECT_EQ(r.m_points.GetNombre(), 10u);
    EXPECT_EQ(r.m_normales.GetNombre(), 3u);
    EXPECT_EQ(*r.m_indicesSommets.Element(3), 3u);
    // Normal indices go with the vertices, not with the facets: entries 3 to 6, the four corners
    // of the quad, all name normal 1.
    EXPECT_EQ(*r.m_indicesNormales.Element(3), 1u);
    EXPECT_EQ(*r.m_indicesNormales.Element(6), 1u);
    NCFacetteCollision f;
    ASSERT_TRUE(r.GetFacette(f, 2));
    EXPECT_EQ(f.indices.GetElements()[0], 7u); // starts after facets of 3 and 4 vertices
    EXPECT_FLOAT_EQ(f.normale.z, 1.0f);
    // Three facets are numbered 0 to 2, so 3 is past the end and is refused.
    EXPECT_FALSE(r.GetFacette(f, 3));
}

TEST(NCObjetColTest, PolygonOfMoreThan255VerticesIsAddedAsFan)
{
    NCCollisionConstruct r;
    std::vector<NCVecteur3D> cercle;
    // 300 steps of 0.0209 make 6.27, just short of a full turn of 6.283, so the polygon does not
    // overlap itself.
    for (int i = 0; i < 300; ++i) cercle.emplace_back(std::cos(float(i) * 0.0209f), std::sin(float(i) * 0.0209f), 0.0f);
    r.AjouteFacette(300, cercle.data(), Z);
    // A count of 300 does not fit in a byte. The polygon is cut into triangles from one vertex,
    // which makes 300 - 2 = 298.
    EXPECT_EQ(r.m_nbSommetsFaces.GetNombre(), 298u);
    EXPECT_EQ(*r.m_nbSommetsFaces.Element(0), 3);
}

TEST(NCObjetColTest, FinishingWithoutRecordsGivesEmptyPieceListAndBox)
{
    NCObjetCol objet;
    // Finishing creates the list even with nothing to put in it, whereas a new object has none.
    objet.FinirConstruction();
    ASSERT_NE(objet.GetListeCollisionFixe(), nullptr);
    EXPECT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 0u);
    EXPECT_FALSE(objet.GetBoite(false).IsValide());
}

TEST(NCObjetColTest, BoxBuilderGivesSixQuadsWithOwnPointsAndTextureCoordinates)
{
    NCObjetCol objet;
    objet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 3, 4));
    EXPECT_TRUE(objet.IsConstruit());
    ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 1u);
    const NCCollisionFixe& p = *objet.GetListeCollisionFixe()->Element(0);
    EXPECT_EQ(p.m_nNbFaces, 6);
    // Six facets of four points. Corners are not shared, because texture coordinates are stored
    // per point and differ from face to face.
    EXPECT_EQ(p.m_nNbPoints, 24);
    EXPECT_EQ(p.m_nNbNormales, 6);
    // Facet 3: c1, c2, c6, c5, normal +X, texture (0,0) (3,0) (3,4) (0,4).
    const NCVecteur3D attendus[4] = {{2, 0, 0}, {2, 3, 0}, {2, 3, 4}, {2, 0, 4}};
    const NCVecteur2D textures[4] = {{0, 0}, {3, 0}, {3, 4}, {0, 4}};
    for (int i = 0; i < 4; ++i) {
        // All facets have four vertices, so facet 3 starts at index 3 * 4 = 12.
        const int indice = p.m_pIndicesSommets[12 + i];
        EXPECT_TRUE(p.m_pPoints[indice].EgalAvecTolerance(attendus[i], 1e-6f)) << i;
        EXPECT_EQ(p.m_pCoordTexture[indice].x, textures[i].x);
        EXPECT_EQ(p.m_pCoordTexture[indice].y, textures[i].y);
        EXPECT_EQ(p.m_pNormales[p.m_pIndicesNormales[12 + i]].x, 1.0f);
    }
    const NCBoite3D b = objet.GetBoite(false);
    EXPECT_EQ(b.m_Max.y, 3.0f);
    EXPECT_EQ(b.m_Min.z, 0.0f);
}

TEST(NCObjetColTest, CylinderFacetCountsFollowTolerance)
{
    // For the first row acos(1 - 0.001) is 0.0447, which gives 6.283 / 0.0894 = 70.2 steps. The
    // third row would need about 7000 and is held at 120.
    const struct {
        float rmin;
        float rayon;
        float tolerance;
        UINT pieces;
        int pasMin; // the chord rule gives 2 pi / (2 acos(1 - t / r)) steps, rounded
        int pasMax;
    } cas[] = {
        {0.0f, 10.0f, 0.01f, 3, 70, 71},
        {0.0f, 0.005f, 0.01f, 3, 12, 12}, // radius at most the tolerance: the minimum 12
        {0.0f, 1000.0f, 1e-4f, 3, 120, 120},
        {2.0f, 10.0f, 0.5f, 4, 12, 12}, // 9.8 steps: the minimum 12
    };
    for (const auto& c : cas) {
        NCObjetCol objet;
        objet.ConstruireCylindre(NCVecteur3D(0, 0, 0), Z, 0.0f, 5.0f, c.rmin, c.rayon, c.tolerance);
        // A full cylinder makes three pieces: disc, wall, disc. An inner radius adds a fourth. In
        // both cases piece 1 is a wall.
        ASSERT_EQ(objet.GetListeCollisionFixe()->GetNombre(), c.pieces) << c.rayon;
        const NCCollisionFixe& mur = *objet.GetListeCollisionFixe()->Element(1);
        const int n = mur.m_nNbFaces;
        EXPECT_GE(n, c.pasMin) << c.rayon;
        EXPECT_LE(n, c.pasMax) << c.rayon;
        EXPECT_EQ(mur.m_nNbPoints, 2 * (n + 1));
        if (c.rmin == 0.0f) {
            EXPECT_EQ(objet.GetListeCollisionFixe()->Element(0)->m_nNbFaces, n);
            // Each disc has n triangles and the wall n quads.
            EXPECT_EQ(objet.GetNombreFaces(), 3 * n);
        }
        EXPECT_NEAR(objet.GetBoite(false).m_Max.z, 5.0f, 1e-5f);
        // The margin follows the radius: a fixed 1e-3 would be a fifth of the radius 0.005.
        EXPECT_NEAR(objet.GetBoite(false).m_Max.x, c.rayon, 1e-3f * c.rayon);
    }
}

TEST(NCObjetColTest, FullCylinderContourHasThreeColoursTwoCirclesTwelveMeridians)
{
    NCObjetCol objet;
    objet.ConstruireCylindre(NCVecteur3D(0, 0, 0), Z, 0.0f, 5.0f, 0.0f, 10.0f, 0.5f);
    NCListeFilPoint& contour = *objet.GetContour();
    int couleurs = 0, debuts = 0, fins = 0;
    for (UINT i = 0; i < contour.GetNombre(); ++i) {
        const int t = contour.Element(i)->GetType();
        // A comparison adds 1 when true, so each line counts one type.
        couleurs += t == 1;
        debuts += t == 3;
        fins += t == 5;
    }
    EXPECT_EQ(couleurs, 3);
    // Two circles and four meridians for each of the three pieces. As many lines end as start.
    EXPECT_EQ(debuts, 2 + 12);
    EXPECT_EQ(fins, 2 + 12);
    objet.Vider();
    objet.SetCercles(false);
    objet.SetNbMeridiens(11); // above 10: the default 4
    objet.ConstruireCylindre(NCVecteur3D(0, 0, 0), Z, 0.0f, 5.0f, 0.0f, 10.0f, 0.5f);
    debuts = 0;
    for (UINT i = 0; i < objet.GetContour()->GetNombre(); ++i) debuts += objet.GetContour()->Element(i)->GetType() == 3;
    // Without circles only meridians remain: 3 * 4. The refused value 11 would have given 33.
    EXPECT_EQ(debuts, 12);
}

TEST(NCObjetColTest, BoxComesFromPiecesOnlyAndPlacedExtremitiesFollowFrame)
{
    NCObjetCol objet;
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(100, 100, 100), 6);
    objet.CalculerBoite();
    // Without pieces the box falls back on the contour points.
    EXPECT_EQ(objet.GetBoite(false).m_Max.x, 100.0f);
    objet.ConstruireBoite(NCVecteur3D(-1, -1, -1), NCVecteur3D(1, 1, 1));
    // As soon as there is a piece, the contour point at 100 no longer counts.
    EXPECT_EQ(objet.GetBoite(false).m_Max.x, 1.0f);

    NCVecteur3D a, b;
    objet.SetPosition(NCRepere3D(NCVecteur3D(5, 0, 0)));
    ASSERT_TRUE(objet.GetExtremites(a, b, true));
    EXPECT_EQ(a.x, 4.0f);
    EXPECT_EQ(b.x, 6.0f);
    NCRepere3D rotation(NCVecteur3D(5, 0, 0));
    rotation.SetRotationAxe(2, NCAngle(0.7853982f));
    objet.SetPosition(rotation);
    ASSERT_TRUE(objet.GetExtremites(a, b, true));
    // Under a rotation the extent is taken as the half diagonal sqrt(3) = 1.732 each way from the
    // centre. It holds the box at any angle but is not tight: at 45 degrees the corners reach only
    // 1.414 in x, and 1 in z.
    EXPECT_NEAR(a.x, 5.0f - std::sqrt(3.0f), 1e-5f);
    EXPECT_NEAR(b.z, std::sqrt(3.0f), 1e-5f);

    NCObjetCol vide;
    EXPECT_FALSE(vide.GetExtremites(a, b, false));
    NCBoite3D boite;
    EXPECT_FALSE(vide.CalculeBoite(boite, NCRepere3D()));
}

TEST(NCObjetColTest, ComputedBoxOfContourPointsLeavesOwnBoxUnchanged)
{
    NCObjetCol objet;
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(0, 0, 0), 3);
    objet.GetContour()->AjouteElement()->Set(NCVecteur3D(1, 2, 3), 5);
    NCBoite3D boite;
    ASSERT_TRUE(objet.CalculeBoite(boite, NCRepere3D(NCVecteur3D(10, 0, 0))));
    EXPECT_EQ(boite.m_Min.x, 10.0f);
    EXPECT_EQ(boite.m_Max.z, 3.0f);
    // The result goes to the caller's box only; the object's own stays invalid until it is
    // computed.
    EXPECT_FALSE(objet.GetBoite(false).IsValide());
}

TEST(NCObjetColTest, MirrorReversesVertexOrderAndScaleKeepsUnitNormals)
{
    NCObjetCol objet;
    AjoutePiece(objet, 8, {4, 4}, {0, 1, 2, 3, 4, 5, 6, 7});
    NCRepere3D miroir;
    miroir.m[0][0] = -1.0f;
    objet.Transformer(miroir);
    const NCCollisionFixe& p = *objet.GetListeCollisionFixe()->Element(0);
    // A mirror turns the winding of a facet round, so each run of indices is reversed within its
    // own facet: 4, 5, 6, 7 becomes 7, 6, 5, 4.
    EXPECT_EQ(p.m_pIndicesSommets[4], 7);
    EXPECT_EQ(p.m_pIndicesSommets[7], 4);
    EXPECT_FLOAT_EQ(p.m_pNormales[0].z, -1.0f);
    EXPECT_EQ(p.m_pPoints[3].x, -3.0f);

    NCObjetCol grand;
    AjoutePiece(grand, 4, {4}, {0, 1, 2, 3});
    grand.Transformer(NCRepere3D().Echelle(2.0f));
    const NCCollisionFixe& q = *grand.GetListeCollisionFixe()->Element(0);
    EXPECT_EQ(q.m_pPoints[3].x, 6.0f);
    // The factor 2 applies to points; a normal scaled with them would have length 2 and has to be
    // brought back to 1.
    EXPECT_NEAR(q.m_pNormales[0].Norme(), 1.0f, 1e-6f);
    // A scale without a mirror keeps the order of the vertices.
    EXPECT_EQ(q.m_pIndicesSommets[0], 0);
}

TEST(NCObjetColTest, MergedCopyOffsetsIndicesByPointsBefore)
{
    NCObjetCol source;
    AjoutePiece(source, 8, {4, 4}, {0, 1, 2, 3, 4, 5, 6, 7});
    AjoutePiece(source, 8, {4}, {0, 1, 2, 3});
    AjoutePiece(source, 4, {4}, {3, 2, 1, 0});
    NCObjetCol copie;
    copie.Copier(source, true);
    ASSERT_EQ(copie.GetListeCollisionFixe()->GetNombre(), 1u);
    const NCCollisionFixe& p = *copie.GetListeCollisionFixe()->Element(0);
    EXPECT_EQ(p.m_nNbPoints, 20);
    EXPECT_EQ(p.m_nNbFaces, 4);
    // The third piece's indices start at 8 + 4 = 12 and its points after 8 + 8 = 16, so its first
    // index 3 becomes 16 + 3 = 19.
    EXPECT_EQ(p.m_pIndicesSommets[12], 19);
    EXPECT_EQ(p.m_pIndicesSommets[15], 16);
    // Normals have their own offset: one for each piece before, so index 0 becomes 2.
    EXPECT_EQ(p.m_pIndicesNormales[15], 2);
    EXPECT_TRUE(p.EstCoherente());

    NCObjetCol separe;
    separe.Copier(source, false);
    EXPECT_EQ(separe.GetListeCollisionFixe()->GetNombre(), 3u);
    NCObjetCol affecte;
    affecte = source;
    // The count adds up all pieces, 2 + 1 + 1.
    EXPECT_EQ(affecte.GetNombreFaces(), 4);
    // Copies own their arrays.
    EXPECT_NE(affecte.GetListeCollisionFixe()->Element(0)->m_pPoints,
              source.GetListeCollisionFixe()->Element(0)->m_pPoints);
}

TEST(NCObjetColTest, AppendingShiftsContourColourChangesPastOwnColours)
{
    NCObjetCol cible(3);
    NCObjetCol autre;
    autre.GetContour()->AjouteElement()->SetReference(2);
    autre.GetContour()->AjouteElement()->Set(NCVecteur3D(1, 1, 1), 3);
    autre.GetContour()->AjouteElement()->Set(NCVecteur3D(2, 1, 1), 5);
    AjoutePiece(autre, 4, {4}, {0, 1, 2, 3});
    cible.Ajouter(autre);
    NCListeFilPoint& c = *cible.GetContour();
    // Three entries are taken over, and a mark is put ahead of them.
    ASSERT_EQ(c.GetNombre(), 4u);
    EXPECT_EQ(c.Element(0)->GetType(), 1);
    EXPECT_EQ(c.Element(0)->GetValeur(), 0);
    // The target has colours 0 to 2 of its own, so the appended mark 2 becomes 3 + 2 = 5.
    EXPECT_EQ(c.Element(1)->GetValeur(), 5);
    EXPECT_EQ(cible.GetNombreCouleurs(), 4);
    // The piece's colour (a default colour) is found among the existing ones.
    EXPECT_EQ(cible.GetListeCollisionFixe()->Element(0)->m_nCouleur, 0);
    EXPECT_TRUE(cible.GetBoite(false).IsValide());
}

TEST(NCObjetColTest, ContourPointCopiesOwnTheirData)
{
    NCFilPoint a(NCVecteur3D(1, 2, 3), 4);
    NCFilPoint b(a);
    // Were the pointer shared, a change through one entry would show in the other.
    EXPECT_NE(a.GetPointPropre(), b.GetPointPropre());
    EXPECT_EQ(b.GetPoint().y, 2.0f);
    NCFilPoint objet;
    // The pointer is handed to the entry and not deleted here; it serves the checks below while
    // that entry lives.
    NCObjetCol* boite = new NCObjetCol;
    boite->ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    objet.SetObjet(boite);
    NCFilPoint copie(objet);
    ASSERT_NE(copie.GetObjet(), nullptr);
    EXPECT_NE(copie.GetObjet(), objet.GetObjet());
    copie.Transformer(NCRepere3D(NCVecteur3D(10, 0, 0)));
    EXPECT_EQ(static_cast<NCObjetCol*>(copie.GetObjet())->GetBoite(false).m_Min.x, 10.0f);
    // The copy holds its own object, so moving it by 10 leaves the first one at 0.
    EXPECT_EQ(boite->GetBoite(false).m_Min.x, 0.0f);
    NCFilPoint couleur;
    couleur.SetReference(7);
    NCFilPoint c2(couleur);
    EXPECT_EQ(c2.GetType(), 1);
    EXPECT_EQ(c2.GetValeur(), 7);
    a.SetType(1);
    // An entry of type 1 holds a value, so the change of type drops the point.
    EXPECT_EQ(a.GetPointPropre(), nullptr);
}

TEST(NCObjetColTest, SpheresSubPiecesAndMarks)
{
    NCObjetCol objet;
    NCCollisionFixe* p = objet.AjouterCollisionFixe();
    p->AllouerFaces(1);
    p->m_pNbSommetsFaces[0] = 3;
    p->AllouerIndicesSommets(3);
    for (int i = 0; i < 3; ++i) p->m_pIndicesSommets[i] = i;
    p->AllouerSommets(3);
    // Point 0 is not written and counts as the origin.
    p->m_pPoints[1] = NCVecteur3D(2, 0, 0);
    p->m_pPoints[2] = NCVecteur3D(0, 2, 0);
    p->CalculeVoisinages();
    EXPECT_NEAR(p->m_pVoisinages[0].x, 2.0f / 3.0f, 1e-6f);
    // The centre is the mean of the vertices, (2/3, 2/3, 0), and the radius reaches the farthest
    // of them: from there to (2, 0, 0) is sqrt(16 + 4) / 3 = 1.49.
    EXPECT_NEAR(p->m_pVoisinages[0].rayon, std::sqrt(20.0f) / 3.0f, 1e-5f);
    NCCollisionFixe sansPoints;
    sansPoints.CalculeVoisinages();
    EXPECT_EQ(sansPoints.m_min.x, 0.0f);
    // A piece without points gives null and allocates nothing, so callers have to be ready for
    // null.
    EXPECT_EQ(sansPoints.GetPointsRepere(NCRepere3D()), nullptr);
    EXPECT_EQ(sansPoints.m_pPointsRepere1, nullptr);

    NCObjetCol source;
    AjoutePiece(source, 8, {3, 4, 3, 4}, {0, 1, 2, 0, 1, 2, 3, 4, 5, 6, 4, 5, 6, 7});
    NCListeTabFixe<unsigned int> liste(10);
    *liste.AjouteElement() = 1;
    *liste.AjouteElement() = 3;
    NCCollisionFixe sous;
    sous.ConstruitSousPiece(*source.GetListeCollisionFixe()->Element(0), liste);
    EXPECT_EQ(sous.m_nNbFaces, 2);
    // Facets 1 and 3 have four vertices each: 8 of the source's 14 indices.
    EXPECT_EQ(sous.m_nNbIndicesSommets, 8);
    // Each facet of the new piece keeps its number in the source, which leads from a result back
    // to the original.
    EXPECT_EQ(sous.m_pSourcesFacettes[0], 1);
    EXPECT_EQ(sous.m_pSourcesFacettes[1], 3);
    EXPECT_TRUE(sous.EstCoherente());
}

TEST(NCObjetColTest, RemovingFacetColoursClearsEveryPiece)
{
    NCObjetCol objet;
    AjoutePiece(objet, 4, {4}, {0, 1, 2, 3});
    objet.GetListeCollisionFixe()->Element(0)->AllouerCouleursFacettes();
    objet.SupprimeCouleursFacettes();
    EXPECT_EQ(objet.GetListeCollisionFixe()->Element(0)->m_pCouleursFacettes, nullptr);
}

TEST(NCObjetColTest, RefinementSplitsLongEdges)
{
    // Legs 100 and 10, a = 40: two long edges, three strips.
    NCCollisionConstruct r;
    NCFacetteCollision f;
    f.SetPoint(0, NCVecteur3D(0, 0, 0));
    f.SetPoint(1, NCVecteur3D(100, 0, 0));
    f.SetPoint(2, NCVecteur3D(0, 10, 0));
    f.CalculeNormale();
    // The edges of 100 and 100.5 are over the limit of 40, the one of 10 is not. 100 / 40 = 2.5,
    // so the long sides are cut in three.
    r.RaffinerFacette(f, 40.0f);
    EXPECT_EQ(r.m_nbSommetsFaces.GetNombre(), 3u);
    NCCollisionConstruct court;
    // The normal computed before still holds: the smaller triangle lies in the same plane with the
    // same winding.
    f.SetPoint(1, NCVecteur3D(10, 0, 0));
    court.RaffinerFacette(f, 40.0f);
    // The longest edge is now 14.1, under 40, so the facet goes in whole.
    EXPECT_EQ(court.m_nbSommetsFaces.GetNombre(), 1u);
}

} // namespace
