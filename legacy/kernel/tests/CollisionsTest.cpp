// Collision polyhedra and their pair tests, the scan of a machine step, the travel clamp and the
// tool length search.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "legacy/kernel/AssemblageMachine.h"
#include "legacy/kernel/Collisions.h"
#include "legacy/kernel/EcransNoyau.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/Machines.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/MaillageNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ScanCollisions.h"
#include "legacy/kernel/tests/NoyauEssai.h"

namespace {

// A box polyhedron between two corners, with its faces' planes, edges and box.
ZBListeFacettes Boite(float x0, float y0, float z0, float x1, float y1, float z1, int couleur = 0)
{
    ZBMaillage m;
    const float a[3] = {x0, y0, z0}, b[3] = {x1, y1, z1};
    MaillageBoite(&m, a, b, couleur);
    ElementCol e;
    ColCorpsDeMaillage(m, e);
    return e.polyedres.front();
}

ElementCol Corps(float x0, float y0, float z0, float x1, float y1, float z1, int couleur = 0)
{
    ZBMaillage m;
    const float a[3] = {x0, y0, z0}, b[3] = {x1, y1, z1};
    MaillageBoite(&m, a, b, couleur);
    ElementCol e;
    ColCorpsDeMaillage(m, e);
    return e;
}

const float I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

PlacementCol En(float x, float y, float z)
{
    PlacementCol p;
    p.T[0] = x, p.T[1] = y, p.T[2] = z;
    return p;
}

} // namespace

TEST(Collisions, GeometrieDesFacettes)
{
    // A box placed by a matrix whose diagonal is all above 0.999 is only moved.
    const float presque[9] = {0.9995f, 0.03f, 0, -0.03f, 0.9995f, 0, 0, 0, 1};
    const float mn[3] = {0, 0, 0}, mx[3] = {10, 10, 10}, t[3] = {1, 2, 3};
    float amin[3] = {100000, 100000, 100000}, amax[3] = {-100000, -100000, -100000};
    ColBoiteTransformee(presque, t, mn, mx, amin, amax);
    EXPECT_FLOAT_EQ(amin[0], 1.0f);
    EXPECT_FLOAT_EQ(amax[2], 13.0f);
    const float quart[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    float bmin[3] = {100000, 100000, 100000}, bmax[3] = {-100000, -100000, -100000};
    ColBoiteTransformee(quart, t, mn, mx, bmin, bmax);
    EXPECT_FLOAT_EQ(bmin[0], -9.0f); // x = 1 - y
    EXPECT_FLOAT_EQ(bmax[1], 12.0f);

    // A degenerate facet keeps what it had.
    const float p0[3] = {0, 0, 0}, p1[3] = {1, 0, 0}, p2[3] = {2, 0, 0};
    const float* s[3] = {p0, p1, p2};
    ZBFace f{};
    f.n = 3;
    f.rayon = 7.0f;
    EXPECT_EQ(ColPlanFacette(f, s), 1);
    EXPECT_EQ(f.rayon, 7.0f);

    // Intervals: an edge along the line adds no crossing; grazing a vertex gives one point.
    const float P0[3] = {0, 0, 0}, L[3] = {1, 0, 0}, W[3] = {0, 1, 0};
    const float a[3] = {0, 0, 0}, b[3] = {4, 0, 0}, c[3] = {2, 3, 0};
    const float* tri[3] = {a, b, c};
    float iv[2];
    ASSERT_EQ(ColIntervalleFacette(P0, L, W, 3, tri, iv), 0);
    EXPECT_FLOAT_EQ(iv[0], 0.0f);
    EXPECT_FLOAT_EQ(iv[1], 4.0f);
    const float d[3] = {1, -1, 0}, e[3] = {3, -1, 0}, g[3] = {2, 0, 0};
    const float* pointe[3] = {d, e, g};
    ASSERT_EQ(ColIntervalleFacette(P0, L, W, 3, pointe, iv), 0);
    EXPECT_FLOAT_EQ(iv[0], iv[1]);
    const float h[3] = {0, 1, 0}, i[3] = {1, 2, 0}, j[3] = {0, 2, 0};
    const float* loin[3] = {h, i, j};
    EXPECT_EQ(ColIntervalleFacette(P0, L, W, 3, loin, iv), 1);
}

TEST(Collisions, FacettesQuiSeCoupentSeTouchentOuSontParalleles)
{
    const ZBListeFacettes A = Boite(0, 0, 0, 10, 10, 10), B = Boite(0, 0, 20, 10, 10, 30);
    const float* sa[4];
    const float* sb[4];
    float seg[6];
    // The top of A and the bottom of B: parallel, never met.
    const ZBFace& haut = A.faces[1];
    ColSommetsFacette(haut, A.sommets, sa);
    const ZBListeFacettes C = Boite(0, 0, 10, 10, 10, 20);
    ColSommetsFacette(C.faces[0], C.sommets, sb);
    EXPECT_EQ(ColIntersecteFacettes(haut, sa, C.faces[0], sb, seg), 0);
    // Two squares in planes x = 0 and y = 0 that meet in one corner only: a point.
    const ZBListeFacettes D = Boite(0, 10, 10, 5, 20, 20);
    ColSommetsFacette(A.faces[4], A.sommets, sa); // x = 0
    ColSommetsFacette(D.faces[2], D.sommets, sb); // y = 10
    ASSERT_EQ(ColIntersecteFacettes(A.faces[4], sa, D.faces[2], sb, seg), 1);
    EXPECT_NEAR(seg[0], seg[3], 1e-4f);
    EXPECT_NEAR(seg[1], seg[4], 1e-4f);
    EXPECT_NEAR(seg[2], seg[5], 1e-4f);
    EXPECT_NEAR(seg[2], 10.0f, 1e-4f);
    // A line meeting a facet beyond the segment's ends is a hit.
    const float ligne[6] = {5, 5, 30, 5, 5, 20};
    float p[3];
    ASSERT_EQ(ColSegmentFacette(ligne, A.faces[1], A, p), 1);
    EXPECT_NEAR(p[2], 10.0f, 1e-4f);
    const float dehors[6] = {15, 5, 30, 15, 5, 20};
    EXPECT_EQ(ColSegmentFacette(dehors, A.faces[1], A, p), 0);
    const float parallele[6] = {0, 5, 20, 10, 5, 20};
    EXPECT_EQ(ColSegmentFacette(parallele, A.faces[1], A, p), 0);
    (void)B;

    // Facet room already there: nothing changes.
    essai::Noyau n;
    ZBListeFacettes vide, pleine = A;
    EXPECT_EQ(ColAlloueFacettes(n.k, &pleine, 3), 1);
    EXPECT_EQ(pleine.faces.size(), 6u);
    EXPECT_EQ(ColAlloueFacettes(n.k, &vide, 3), 1);
    EXPECT_GE(vide.faces.capacity(), 3u);
}

TEST(Collisions, PairesDePolyedresStatiquesAvecMarges)
{
    const ZBListeFacettes fixe = Boite(0, 0, 0, 10, 10, 10), mobile = Boite(0, 0, 0, 10, 10, 10);
    const struct {
        float x, marge;
        int touche;
    } cas[] = {
        {5.0f, 0.0f, 1},    // overlapping
        {10.0f, 0.0f, 0},   // touching face to face: the boxes do not overlap strictly
        {10.5f, 0.0f, 0},   // apart
        {10.5f, 1.0f, 1},   // within the clearance
        {10.5f, 0.049f, 0}, // a clearance under 0.05 is the exact test
        {11.5f, 1.0f, 0},   // beyond the clearance
        {9.5f, -1.0f, 0},   // an interference of 0.5 within the allowed depth of 1
        {8.5f, -1.0f, 1},   // 1.5 deep: both offset copies are crossed
    };
    for (const auto& c : cas) {
        ResultatCollision r;
        ColRazResultat(r);
        const float t[3] = {c.x, 0, 0};
        EXPECT_EQ(ColTestePolyedres(r, I, t, c.marge, fixe, mobile, I, t, COL_STATIQUE), c.touche)
            << c.x << " " << c.marge;
        if (c.touche) {
            EXPECT_EQ(r.fixe, &fixe);
            EXPECT_GE(r.faceFixe, 0);
            EXPECT_GE(r.faceMobile, 0);
            EXPECT_EQ(r.areteMobile, -1);
        }
    }
}

TEST(Collisions, PairesBalayees)
{
    const ZBListeFacettes fixe = Boite(0, 0, 0, 10, 10, 10), mobile = Boite(0, 0, 0, 4, 4, 4);
    ResultatCollision r;
    // Swept through the fixed box from one side to the other: the swept edges cross it, and the
    // moving facet index stays -1.
    const float a[3] = {-30, 3, 3}, b[3] = {30, 3, 3};
    ASSERT_EQ(ColTestePolyedres(r, I, a, 0.0f, fixe, mobile, I, b, COL_TRANSLATION), 1);
    EXPECT_EQ(r.faceMobile, -1);
    EXPECT_GE(r.areteMobile, 0);
    // The start position is not looked at: a small move inside, 0.3 from a wall, crosses no face;
    // with a clearance of 0.5 the start position is tested first and is too near.
    ColRazResultat(r);
    const float c[3] = {5.7f, 3, 3}, d[3] = {5.8f, 3, 3};
    EXPECT_EQ(ColTestePolyedres(r, I, c, 0.0f, fixe, mobile, I, d, COL_TRANSLATION), 0);
    EXPECT_EQ(ColTestePolyedres(r, I, c, 0.5f, fixe, mobile, I, d, COL_TRANSLATION), 1);
    EXPECT_GE(r.faceMobile, 0);
    // Passing beside the box, further than the clearance.
    const float e[3] = {-30, 12, 3}, f[3] = {30, 12, 3};
    EXPECT_EQ(ColTestePolyedres(r, I, e, 0.0f, fixe, mobile, I, f, COL_TRANSLATION), 0);
    EXPECT_EQ(ColTestePolyedres(r, I, e, 2.5f, fixe, mobile, I, f, COL_TRANSLATION), 1);
    // A quarter turn about the box's corner axis sweeps the bar through it.
    const ZBListeFacettes barre = Boite(0, -1, 3, 30, 1, 4);
    float quart[9];
    Mat33Rotation(3, 90.0f, quart);
    const float o[3] = {-5, 5, 0};
    EXPECT_EQ(ColTestePolyedres(r, I, o, 0.0f, fixe, barre, quart, o, COL_ROTATION), 1);

    // Bodies: a swept test of a pair that did not move relative to each other tests nothing,
    // even overlapping.
    const ElementCol A = Corps(0, 0, 0, 10, 10, 10), B = Corps(0, 0, 0, 10, 10, 10);
    const PlacementCol p0 = En(5, 0, 0), p1 = En(15, 0, 0);
    EXPECT_EQ(ColTesteElements(r, &A, 0.0f, En(0, 0, 0), En(10, 0, 0), &B, p0, p1, 1), 0);
    EXPECT_EQ(ColTesteElements(r, &A, 0.0f, En(0, 0, 0), En(0, 0, 0), &B, p0, p0, 0), 1);
    EXPECT_EQ(ColTesteElements(r, &A, 0.0f, En(0, 0, 0), En(0, 0, 0), &B, En(30, 0, 0), En(-30, 0, 0), 1), 1);
    EXPECT_EQ(ColTesteElements(r, &A, 0.0f, En(0, 0, 0), En(0, 0, 0), nullptr, p0, p0, 0), 0);
}

TEST(ScanCollisions, OrdreDesCategoriesEtSlotsOutils)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    EtatCollisions& c = k.collisions;
    c.elements[1] = Corps(0, 0, 0, 10, 10, 10);
    c.elements[2] = Corps(0, 0, 0, 10, 10, 10);
    c.elements[3] = Corps(0, 0, 0, 10, 10, 10);
    c.paires[1][0] = 2;
    c.listeOutils[0] = 3;
    EtapeCollision e;
    e.elementsDebut[2] = e.elementsFin[2] = En(5, 0, 0);
    e.elementsDebut[3] = e.elementsFin[3] = En(100, 0, 0);
    const ElementCol outil = Corps(-2, -2, -2, 2, 2, 2, c.couleur);
    e.outils[0] = &outil;
    e.outilsDebut[0] = e.outilsFin[0] = En(102, 3, 3);
    // All switches off: nothing, after the reset.
    c.resultat.genre = 7;
    EXPECT_EQ(ColVerifieMachine(k, 0, e, 0, 0), 0);
    EXPECT_EQ(c.resultat.genre, 0);
    // Elements on: the element pair comes first, though the tool touches element 3 too.
    c.options[0] = 1;
    c.slots[0].present = 1;
    ASSERT_EQ(ColVerifieMachine(k, 0, e, 0, 0), 1);
    EXPECT_EQ(c.resultat.genre, 1);
    EXPECT_EQ(c.resultat.premier, 1);
    EXPECT_EQ(c.resultat.second, 2);
    // A list that starts with a negative number checks nothing: then the tool against element 3.
    c.paires[1][0] = -1;
    ASSERT_EQ(ColVerifieMachine(k, 0, e, 0, 0), 1);
    EXPECT_EQ(c.resultat.genre, 3);
    EXPECT_EQ(c.resultat.premier, 0);
    EXPECT_EQ(c.resultat.second, 3);
    // A slot whose present flag is 0 is skipped whatever its bodies.
    c.slots[0].present = 0;
    EXPECT_EQ(ColVerifieMachine(k, 0, e, 0, 0), 0);
    // On a machine with a turret slot 0 is never scanned.
    c.slots[0].present = 1;
    k.machine.registreTourelle = 4;
    int i0, i1;
    ColPlageOutils(k, 0, &i0, &i1);
    EXPECT_EQ(i0, 1);
    EXPECT_EQ(i1, 41);
    EXPECT_EQ(ColVerifieMachine(k, 0, e, 0, 0), 0);
    k.machine.registreTourelle = 0;
    k.machine.nbPots = 0;
    ColPlageOutils(k, 5, &i0, &i1);
    EXPECT_EQ(i0, 5);
    EXPECT_EQ(i1, 5);

    // The message names the pair: a tool slot as stored, element names, clamp slots plus one.
    c.noms[3] = "Z";
    ResultatCollision r;
    ColNoteResultat(r, 3, 0, 3);
    const std::string t = ColTexte(k, r, 0);
    EXPECT_NE(t.find(" Z "), std::string::npos) << t;
    EXPECT_NE(t.find(" 0"), std::string::npos) << t;
    ColNoteResultat(r, 10, 2, 4);
    EXPECT_NE(ColTexte(k, r, 0).find(" 5"), std::string::npos);
    // A kind-0 result in batch mode writes nothing.
    k.modeBatch = 1;
    const size_t avant = k.journal.size();
    ColRazResultat(r);
    ColMessage(k, r, 0);
    EXPECT_EQ(k.journal.size(), avant);
}

TEST(CoursesEtLongueurs, BornesDesAxesEtRechercheDeLongueurOutil)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    EtatCollisions& c = k.collisions;
    for (int i = 1; i <= 9; ++i) c.courses[i][0] = -100.0f, c.courses[i][1] = 100.0f;
    c.noms[2] = "Y";
    c.noms[3] = "Z";
    const struct {
        float v[9];
        int dernier;
        float attendu[9];
    } cas[] = {
        {{100.001f, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {100.001f, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{100.0011f, 0, 0, 0, 0, 0, 0, 0, 0}, 1, {100, 0, 0, 0, 0, 0, 0, 0, 0}},
        {{0, -150, 120, 0, 0, 0, 0, 0, 0}, 3, {0, -100, 100, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& x : cas) {
        float v[9];
        std::memcpy(v, x.v, sizeof v);
        EXPECT_EQ(ZBBorneCourses(k, v), x.dernier);
        for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(v[i], x.attendu[i]);
    }
    EXPECT_NE(k.journal.back().find("Z"), std::string::npos);

    // The tool length search: a holder 30 high moving along X above a block whose top is z = 0;
    // the holder's bottom sits at z = -30 + the stick-out beyond the gauge.
    k.outils.nombre = 1;
    PrepareOutil(k, 0);
    OutilAncien& o = k.outils.outils[0];
    o.numero = 7, o.champ15 = 100.0f, o.jaugeEffective[0] = 0.0f;
    k.etat.numerosOutils[0] = 7;
    ObjetNoyau& bloc = k.slots.objets[0];
    ObjetInit(k, &bloc);
    bloc.genre = 4;
    const float a[3] = {-50, -50, -100}, b[3] = {50, 50, 0};
    MaillageBoite(&bloc.maillage, a, b, 9);
    const ElementCol porte = Corps(-20, -20, 0, 20, 20, 30);
    EtapeCollision e;
    e.portes[0] = &porte;
    e.portesDebut[0] = En(0, 0, -30);
    e.portesFin[0] = En(10, 0, -30);
    c.longueurs = {20.0f};
    c.options[5] = 1;
    ColVerifieMachine(k, 0, e, 1, 0);
    EXPECT_GE(c.longueurs[0], 29.0f);
    EXPECT_LE(c.longueurs[0], 31.5f);
    // A holder that never collides keeps its length.
    c.longueurs = {60.0f};
    ColVerifieMachine(k, 0, e, 1, 0);
    EXPECT_FLOAT_EQ(c.longueurs[0], 60.0f);
    // The report of the lengths, rounded to whole units.
    k.fichierTrace = n.dossier.Chemin("ovn.log");
    c.longueurs = {30.4f};
    ColRapportLongueurs(k);
    EXPECT_NE(n.dossier.Lit("ovn.log").find(" 7 :    30"), std::string::npos) << n.dossier.Lit("ovn.log");
}

namespace {

// Keeps the poses handed to the display hook.
class InterfacePose : public InterfaceNoyau {
public:
    std::vector<std::vector<float>> valeurs;
    std::vector<PlacementMachine> poses;
    void PoseMachine(NoyauAncien&, const float* v, const PlacementMachine& p) override
    {
        valeurs.emplace_back(v, v + NB_REGISTRES_CHAINE);
        poses.push_back(p);
    }
};

} // namespace

TEST(CoursesEtLongueurs, LaPoseDeLaMachineSuitLesAxesBornes)
{
    essai::Noyau n;
    NoyauAncien& k = n.k;
    InterfacePose pose;
    k.interface = &pose;
    ASSERT_EQ(ChargeMachineFichier(k, essai::Source("data/users/demo/Machines/fraiseuse5/control.kin").c_str()), 0);
    k.affichage = 1;
    for (int i = 1; i <= 9; ++i) k.collisions.courses[i][0] = -100.0f, k.collisions.courses[i][1] = 100.0f;
    // X past its travel: brought back, and the machine posed there.
    k.etat.axes[0] = 150.0f;
    EXPECT_EQ(ZBBorneCourses(k, k.etat.axes), 1);
    ASSERT_EQ(pose.poses.size(), 1u);
    EXPECT_FLOAT_EQ(pose.valeurs[0][0], 100.0f);
    // Posed again at X = 0: the tool point moves by the travel of X along one axis.
    k.etat.axes[0] = 0.0f;
    PoseMachine(k);
    ASSERT_EQ(pose.poses.size(), 2u);
    float d = 0.0f;
    for (int i = 0; i < 3; ++i) d += std::fabs(pose.poses[0].pointOutil[i] - pose.poses[1].pointOutil[i]);
    EXPECT_NEAR(d, 100.0f, 1e-3f);
    // With the machine display switched off, a clamp poses nothing.
    k.vues.afficheMachine = 0;
    k.etat.axes[1] = -120.0f;
    EXPECT_EQ(ZBBorneCourses(k, k.etat.axes), 2);
    EXPECT_EQ(pose.poses.size(), 2u);
    k.interface = nullptr;
}
