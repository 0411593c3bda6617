/*
 * Runs the tessellation of small parts from layer selection to triangles and checks the state left
 * after each stage. The models come from the helpers in piece_test, mainly a cube of trimmed
 * planes whose edge, corner and triangle counts can be worked out by hand. Some tests make one
 * Convertit call, others go step by step through Initialise, PrepareContours and Couture, an order
 * that matters because sewing works on the prepared contours. The faceter tests use FacettiseTout,
 * SortieFacettes and RecoudEtComplete instead, which treat surfaces with free edges differently.
 * Two pieces of global state are shared with callbacks: the list of received messages and the
 * message box hook.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "services/application/CrochetsApplication.h"

#include "geometry/models/parts/NCPiece.h"
#include "geometry/models/surfaces/NCSurfRevolution.h"
#include "geometry/tessellation/NCFacetSommetBord.h"
#include "geometry/tessellation/NCSewError.h"
#include "geometry/tessellation/NCTessellationPiece.h"
#include "geometry/tessellation/NCTriangulation.h"
#include "geometry/tessellation/tests/PieceTestOutils.h"
#include "geometry/mesh/NCMaillageCol.h"

using namespace piece_test;

namespace {

void Convertit(NCTessellationPiece& t, NCMaillageCol& objet, float tolerance) { t.Convertit(&objet, tolerance); }

// Gathers the first identifier of the boundary vertices of all contours into a set, so a vertex
// shared by several faces counts once. Before sewing the segments have no boundary vertices and
// the set would be empty.
std::set<int> Identifiants(NCTessellationPiece& t)
{
    std::set<int> ids;
    for (NCNoeudListeD<NCContour*>* n = t.m_Contours.GetPremier(); n; n = n->Suivant())
        for (NCContourSegment* g : n->valeur->m_Segments)
            for (UINT i = 0; i < g->m_SommetsBord.GetNombre(); ++i)
                ids.insert(g->m_SommetsBord.Element(i)->m_ID.m_nId1);
    return ids;
}

} // namespace

TEST(NCTessellationPiece, CubeOfSixTrimmedPlanesIsSewnWithSharedCornerVertices)
{
    NCModel m;
    Cube(m, 10.0f);
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    NCMaillageCol objet;
    Convertit(t, objet, 0.1f);

    EXPECT_EQ(t.CompteSegmentsLibres(), 0);
    EXPECT_EQ(t.m_nSolides, 1);
    for (NCNoeudListeD<NCContour*>* n = t.m_Contours.GetPremier(); n; n = n->Suivant()) {
        // ASSERT rather than EXPECT is used where the following lines depend on the result, such
        // as the partner pointer that is dereferenced just below.
        ASSERT_EQ(n->valeur->GetNombreSegments(), 4);
        for (NCContourSegment* g : n->valeur->m_Segments) {
            NCContourSegment* p = g->m_pPartenaire;
            ASSERT_NE(p, nullptr);
            // The link must be mutual, because sewing results are read from either side of an
            // edge.
            ASSERT_EQ(p->m_pPartenaire, g);
            ASSERT_EQ(g->m_SommetsBord.GetNombre(), p->m_SommetsBord.GetNombre());
            const UINT k = g->m_SommetsBord.GetNombre();
            ASSERT_EQ(k, 2u); // straight edges keep their two ends only
            // Both sides name and place the shared edge's vertices alike, counted from the matching end.
            for (UINT i = 0; i < k; ++i) {
                const NCFacetSommetBord& a = *g->m_SommetsBord.Element(i);
                // A non-zero orientation means the partner runs the other way along the edge, so
                // its vertices are read from the end. With k = 2, vertex 0 here is compared with
                // vertex 1 there.
                const NCFacetSommetBord& b = *p->m_SommetsBord.Element(g->m_nOrientation ? k - 1 - i : i);
                EXPECT_EQ(a.m_ID.m_nId1, b.m_ID.m_nId1);
                EXPECT_LT(Distance(a.m_PN.m_Point, b.m_PN.m_Point), 1e-5f);
            }
        }
    }
    // Six faces of four segments with two ends give 48 entries, which must reduce to the 8 corners
    // of the cube.
    EXPECT_EQ(Identifiants(t).size(), 8u);
    // Every sewn edge is written once as a polyline of its two vertices.
    EXPECT_EQ(objet.GetContour()->GetNombre(), 24u);
    ASSERT_NE(objet.GetListeCollisionFixe(), nullptr);
    EXPECT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 1u);
    // Six square faces of two triangles each.
    EXPECT_EQ(objet.GetNombreFaces(), 12);
}

// Walks through the stages by hand on a cube without its top, so that the state between them can
// be checked. The four upper edges of the walls have no partner and must end up in a single error
// record.
TEST(NCTessellationPiece, OpenBoxGivesOneChainRecordAroundTheMissingFace)
{
    NCModel m;
    Cube(m, 10.0f, true);
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    t.Initialise();
    t.PrepareContours(0.01f);
    // Before sewing no segment has boundary vertices: every loop is empty, nothing is triangulated.
    NCSurface* fond = static_cast<NCSurface*>(m.GetEntite(0));
    EXPECT_TRUE(t.ContoursSurfaceTrimmee(0, fond));
    EXPECT_EQ(fond->m_pTriangulation->m_pTriangles->m_Triangles.GetNombre(), 0u);
    // The result is the number of segments left free, here the upper edge of each of the four
    // walls.
    EXPECT_EQ(t.Couture(true), 4);
    EXPECT_EQ(t.m_nSolides, 1);
    ASSERT_EQ(t.ConstruitErreursCouture(), 1);
    NCSewError* e = *t.m_Erreurs.Element(0);
    ASSERT_EQ(e->m_nGenre, NCSewError::CHAINE);
    NCSewErrorChaine* c = e->GetChaine();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetNombre(), 4);
    // The chain takes one segment from each of four different contours, so it is not the whole of
    // any one contour.
    EXPECT_EQ(c->m_pContourEntier, nullptr);
    EXPECT_NEAR(c->m_fEcart, 10.0f, 1e-4f);
    // A minimum z equal to the cube's height shows that the box holds the upper edges alone and
    // not the walls they belong to.
    EXPECT_NEAR(e->m_Boite.m_Min.z, 10.0f, 1e-5f);
    EXPECT_NEAR(e->m_Boite.m_Max.x, 10.0f, 1e-5f);
    EXPECT_NEAR(e->m_Boite.m_Min.x, 0.0f, 1e-5f);
}

// Pins the tolerances derived for three passes. They do not grow from pass to pass: the second has
// a fine value of 2.0 with a large value of 0.3, so the order of the table matters.
TEST(NCTessellationPiece, PassTableFollowsTheSewingTolerance)
{
    NCModel m;
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    t.SetTolerances(1.0f, 0.5f, 7);
    EXPECT_EQ(t.m_nPasses, 3);
    EXPECT_FLOAT_EQ(t.m_fToleranceAtteinte, 5.0f);
    const float fine[3] = {0.2f, 2.0f, 0.6f}, large[3] = {1.0f, 0.3f, 3.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(t.m_fToleranceFine[i], fine[i]) << i;
        EXPECT_FLOAT_EQ(t.m_fToleranceLarge[i], large[i]) << i;
        // Both flags are set for the first pass and clear for the two that follow.
        EXPECT_EQ(t.m_bSupprimeCourts[i], i == 0) << i;
        EXPECT_EQ(t.m_bDecoupe[i], i == 0) << i;
    }
}

TEST(NCTessellationPiece, MessageFormatsAreCheckedAgainstTheirFixedArguments)
{
    struct Cas {
        const char* format;
        // The arguments are passed as the integers first and then the reals, so a format must
        // match this order as well as the two counts.
        int entiers, reels;
        bool conforme;
    };
    // "%%" takes no argument and is accepted. Refused are too few or too many conversions, a real
    // placed before the integer, "%ld", whose argument is not an int, "%*d", which would take a
    // second integer for its width, and a lone "%" at the end.
    const Cas cas[] = {
        {"%d surfaces", 1, 0, true}, {"%5d%%", 1, 0, true},  {"%d %d %d", 3, 0, true}, {"%d (%g, %.3lf)", 1, 2, true},
        {"%d %n", 1, 0, false},      {"%s", 1, 0, false},    {"%d %d", 3, 0, false},   {"%d %d %d %d", 3, 0, false},
        {"%f %d %f", 1, 2, false},   {"%*d", 1, 0, false},   {"%ld", 1, 0, false},     {"%d %d", 1, 2, false},
        {"trailing %", 0, 0, false}, {nullptr, 0, 0, false},
    };
    for (const Cas& k : cas)
        EXPECT_EQ(NCTessellationPiece::FormatConforme(k.format, k.entiers, k.reels), k.conforme)
            << (k.format ? k.format : "null");
}

namespace {

// The text is copied into a string so that the checks do not depend on how long the callback's
// pointer stays valid. The flag keeps a null pointer distinct from an empty text.
struct Recu {
    int genre, numero;
    std::string texte;
    bool avecTexte;
};
// Global because the callback is a plain function. It keeps growing until cleared, so the test
// empties it before each stage whose first messages it checks by index.
std::vector<Recu> g_recus;

void Rappel(std::intptr_t, int genre, int numero, void* donnees)
{
    g_recus.push_back({genre, numero, donnees ? static_cast<const char*>(donnees) : "", donnees != nullptr});
}

} // namespace

TEST(NCTessellationPiece, MessagesGoThroughTheCallbackWithABuiltInTextForABadOne)
{
    NCModel m;
    Cube(m, 10.0f);
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    g_recus.clear();
    // With no callback installed, preparing the contours must still work and record nothing.
    t.Initialise();
    t.PrepareContours(0.01f); // no callback yet: nothing
    EXPECT_TRUE(g_recus.empty());

    t.SetRappel(Rappel, 7);
    t.SetTexteMessage(3, "Preparing %d surfaces");
    t.SetTexteMessage(4, "Surface %s"); // wrong conversion: the built-in text replaces it
    t.PrepareContours(0.01f);
    // One opening message and one for each of the six surfaces.
    ASSERT_GE(g_recus.size(), 7u);
    EXPECT_EQ(g_recus[0].genre, 1);
    EXPECT_EQ(g_recus[0].numero, 0);
    EXPECT_EQ(g_recus[0].texte, "Preparing 6 surfaces");
    // The number is a truncated percentage: the first of 6 surfaces gives 100 / 6 = 16 and the
    // sixth gives 100.
    EXPECT_EQ(g_recus[1].numero, 16);
    EXPECT_EQ(g_recus[1].texte, "Surface 1");
    EXPECT_EQ(g_recus[6].numero, 100);
    EXPECT_EQ(g_recus[6].texte, "Surface 6");

    // Without a text, progress only.
    g_recus.clear();
    t.Couture(true);
    ASSERT_FALSE(g_recus.empty());
    // Texts were set for messages 3 and 4 alone, so sewing reports with a null text pointer.
    for (const Recu& r : g_recus) EXPECT_FALSE(r.avecTexte);
    t.SetTexteMessage(6, "%d contours, %g / %g");
    g_recus.clear();
    t.PasseCouture(0.5f, 0.25f);
    ASSERT_FALSE(g_recus.empty());
    // One contour per cube face, followed by the two tolerances passed to the call just above.
    EXPECT_EQ(g_recus[0].texte, "6 contours, 0.5 / 0.25");
}

TEST(NCTessellationPiece, UnselectedLayerLeavesItsSurfacesOutOfEveryStep)
{
    NCModel m;
    Cube(m, 10.0f);
    // Cube adds the bottom first and the top second, hence index 1.
    m.GetEntite(1)->m_nCouche = 5; // the top face
    Couches couches;
    couches.c[5] = 0;
    NCTessellationPiece t(&m, couches.c);
    NCMaillageCol objet;
    Convertit(t, objet, 0.1f);
    EXPECT_EQ(t.m_nSurfacesActives, 5);
    EXPECT_EQ(t.m_nSurfacesCouche[0], 5);
    // The count per layer includes surfaces of unselected layers, while the active count and the
    // prepared contours leave them out.
    EXPECT_EQ(t.m_nSurfacesCouche[5], 1);
    EXPECT_EQ(t.m_nContoursPrepares, 5);
    // Without the top face, the upper edges of the four walls have nothing to be sewn to.
    EXPECT_EQ(t.CompteSegmentsLibres(), 4);
    EXPECT_EQ(objet.GetNombreFaces(), 10);
}

TEST(NCTessellationPiece, SurfacesWithFreeSegmentsAreSkippedWhenOnlyClosedOnesAreAsked)
{
    NCModel m;
    Cube(m, 10.0f, true);
    // Placed 20 above the opening of the box, far enough not to be sewn to it.
    m.AjouteEntite(Plan(NCVecteur3D(0, 0, 30), NCVecteur3D(10, 0, 0), NCVecteur3D(0, 10, 0)));
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    // The faceter's pipeline: the open box's four walls with a free top edge and the lone
    // plane are not triangulated, the bottom (sewn all round) is.
    EXPECT_EQ(t.FacettiseTout(), 2);
    NCMaillageCol objet;
    t.SortieFacettes(&objet);
    EXPECT_EQ(objet.GetNombreFaces(), 2);
    // The lone plane's chain is its whole contour.
    int entiers = 0;
    for (UINT i = 0; i < t.m_Erreurs.GetNombre(); ++i) {
        NCSewErrorChaine* c = (*t.m_Erreurs.Element(i))->GetChaine();
        ASSERT_NE(c, nullptr);
        if (c->m_pContourEntier) ++entiers;
    }
    // The chain around the opening is made of segments from four walls, so it must not count as a
    // whole contour.
    EXPECT_EQ(entiers, 1);
}

TEST(NCTessellationPiece, SeparateClosedBodiesAreSeparateSolidsUnlessSomethingStaysFree)
{
    NCModel m;
    Cube(m, 10.0f);
    // A second cube, moved away.
    const NCVecteur3D d(50, 0, 0), x(10, 0, 0), y(0, 10, 0), z(0, 0, 10);
    m.AjouteEntite(Plan(d, y, x));
    m.AjouteEntite(Plan(d + z, x, y));
    m.AjouteEntite(Plan(d, x, z));
    m.AjouteEntite(Plan(d + y, z, x));
    m.AjouteEntite(Plan(d, z, y));
    m.AjouteEntite(Plan(d + x, y, z));
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    NCMaillageCol objet;
    Convertit(t, objet, 0.1f);
    EXPECT_EQ(t.m_nSolides, 2);
    ASSERT_NE(objet.GetListeCollisionFixe(), nullptr);
    EXPECT_EQ(objet.GetListeCollisionFixe()->GetNombre(), 2u);
    EXPECT_EQ(objet.GetNombreFaces(), 24);

    m.AjouteEntite(Plan(NCVecteur3D(0, 0, 40), x, y));
    // A new tessellation is built because the first one was run before the plane was added to the
    // model.
    NCTessellationPiece t2(&m, couches.c);
    NCMaillageCol objet2;
    Convertit(t2, objet2, 0.1f);
    // Four free edges on one plane are enough to bring the count down to one, although both cubes
    // are still closed.
    EXPECT_EQ(t2.m_nSolides, 1);
    // Convertit also triangulates surfaces with free edges: 24 triangles for the cubes and 2 for
    // the plane. FacettiseTout leaves such surfaces out.
    EXPECT_EQ(objet2.GetNombreFaces(), 26);
}

TEST(NCTessellationPiece, MoreThanFourHundredContoursShowTheLimitMessage)
{
    // The last accepted count and the first refused one.
    for (int n : {400, 401}) {
        NCModel m;
        NCPlan* p = Plan(NCVecteur3D(0, 0, 0), NCVecteur3D(1000, 0, 0), NCVecteur3D(0, 1000, 0));
        // Starts at 1 because Plan has already added the outer contour, so n = 401 means 400
        // holes.
        for (int i = 1; i < n; ++i) {
            // Lays the holes on a grid of 20 columns with a pitch of 0.045. The last column starts
            // at 0.01 + 19 * 0.045 = 0.865 and its holes end at 0.885, so they do not touch each
            // other or the unit square.
            const float u = 0.01f + 0.045f * float((i - 1) % 20), v = 0.01f + 0.045f * float((i - 1) / 20);
            AjouteContour(p, {NCVecteur3D(u, v, 0), NCVecteur3D(u, v + 0.02f, 0), NCVecteur3D(u + 0.02f, v + 0.02f, 0),
                              NCVecteur3D(u + 0.02f, v, 0)});
        }
        m.AjouteEntite(p);
        Couches couches;
        NCTessellationPiece t(&m, couches.c);
        t.Initialise();
        t.PrepareContours(0.01f);
        t.Couture(true);
        // The limit counts the surface's contours, active or not: only the outer one is
        // kept active so that the triangulation stays small.
        for (NCNoeudListeD<NCContour>* c = p->m_Contours.GetPremier()->Suivant(); c; c = c->Suivant())
            c->valeur.m_bPrepare = 0;
        // Static so that the lambda below can reach it without a capture. It outlives the loop
        // turn and is therefore cleared on each one.
        static std::vector<std::string> boites;
        boites.clear();
        NCCrochetBoiteMessage ancien = CrochetBoiteMessage;
        CrochetBoiteMessage = [](const char* texte, const char*, UINT) {
            boites.push_back(texte);
            return int(IDOK);
        };
        const bool fait = t.ContoursSurfaceTrimmee(0, p);
        // The hook is global and is put back before the checks, because a failing ASSERT leaves
        // the test at once and would otherwise keep the replacement installed for later tests.
        CrochetBoiteMessage = ancien;
        if (n == 400) {
            EXPECT_TRUE(fait);
            EXPECT_TRUE(boites.empty());
            EXPECT_EQ(p->m_pTriangulation->m_pTriangles->m_Triangles.GetNombre(), 2u);
        } else {
            EXPECT_FALSE(fait);
            ASSERT_EQ(boites.size(), 1u);
            // The accented letters are compared as single bytes, \xe9 being é in Latin-1. Each
            // escape ends where it should because neither 'p' nor a space is a hexadecimal digit.
            EXPECT_EQ(boites[0], "NCONT_MAX d\xe9pass\xe9 : 401");
            EXPECT_EQ(p->m_pTriangulation->m_pTriangles->m_Triangles.GetNombre(), 0u);
        }
    }
}

TEST(NCTessellationPiece, RevolutionOfAFullTurnIsClosedInV)
{
    struct Cas {
        float v1;
        unsigned char ferme;
    };
    // An excess of 0.00005 over a full turn still counts as closed and one of 0.001 does not, so
    // the accepted deviation lies between the two. Floats near 6.28 are about 5e-7 apart, which
    // keeps both additions distinct.
    for (const Cas& k : {Cas{6.2831853f, 1}, Cas{6.2831853f + 0.00005f, 1}, Cas{6.2831853f + 0.001f, 0}}) {
        NCModel m;
        auto* r = new NCSurfRevolution;
        r->m_fAngles[0] = 0.0f;
        r->m_fAngles[1] = k.v1;
        m.AjouteEntite(r);
        Couches couches;
        NCTessellationPiece t(&m, couches.c);
        t.Initialise();
        t.PrepareContours(0.01f);
        EXPECT_EQ(r->m_bTourComplet, k.ferme) << k.v1;
        EXPECT_EQ(r->m_nIndice1, 1);
    }
}

// Here the layer selection comes from the part itself instead of an array. Initialise reads it on
// each call, so it must run again after a layer is deselected.
TEST(NCTessellationPiece, PartsLayerSelectionDecidesTheActiveSurfaces)
{
    NCPiece piece;
    Cube(piece, 10.0f);
    piece.GetEntite(2)->m_nCouche = 3;
    NCTessellationPiece t(&piece);
    EXPECT_EQ(t.m_pModele, &piece);
    t.Initialise();
    // All six are active although one is on layer 3, because nothing has been deselected yet.
    EXPECT_EQ(t.m_nSurfacesActives, 6);
    piece.DeselectionneCouche(3);
    t.Initialise();
    EXPECT_EQ(t.m_nSurfacesActives, 5);
    EXPECT_FALSE(t.IsSurfaceActive(t.GetSurface(2)));
    EXPECT_TRUE(t.IsSurfaceActive(t.GetSurface(1)));
}

// Follows the repair of an open part: facet what is closed, build a patch from the chain record,
// then sew again and complete the surfaces skipped the first time.
TEST(NCTessellationPiece, FaceterClosesAGapAndCompletesTheRemainingSurfaces)
{
    NCModel m;
    Cube(m, 10.0f, true);
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    t.SetTolerances(0.01f, 0.2f, 3);
    ASSERT_EQ(t.FacettiseTout(), 1);
    NCMaillageCol avant;
    t.SortieFacettes(&avant);
    EXPECT_EQ(avant.GetNombreFaces(), 2); // only the bottom is closed all round

    // The host keeps the record, patches the gap and asks for the rest.
    *t.m_ErreursDeplacees.AjouteElement() = *t.m_Erreurs.Element(0);
    // The pointer to the record was copied to the other list on the line before, so it can still
    // be reached once this list is empty.
    t.m_Erreurs.Vide();
    (*t.m_ErreursDeplacees.Element(0))->GetChaine()->ConstruitPiece();
    // No free segment remains, since the patch supplies partners for the four upper edges.
    EXPECT_EQ(t.RecoudEtComplete(), 0);
    EXPECT_EQ(t.m_nSolides, 1);
    NCMaillageCol apres;
    t.SortieFacettes(&apres);
    // The 2 triangles of the bottom, 8 for the four walls and 2 for the patch.
    EXPECT_EQ(apres.GetNombreFaces(), 12);
}

TEST(NCTessellationPiece, ACollapsedEdgeIsFilledWithAtMostAThousandSteps)
{
    // Two places of one vertex, the second at a parameter gap of one step, of far more steps
    // than any loop needs, or of no finite size (as a damaged file can give).
    struct Cas {
        const char* nom;
        float u;
        // Expected size of the loop after filling, both ends included: four steps give 5 points
        // and the limit of a thousand gives 1001. A gap that is not finite adds nothing and leaves
        // the 2 original points.
        UINT points;
    };
    NCModel m;
    NCPlan* plan = Plan(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 0, 0), NCVecteur3D(0, 1, 0));
    m.AjouteEntite(plan);
    Couches couches;
    NCTessellationPiece t(&m, couches.c);
    // The value 4.1e9 fits an unsigned 32-bit integer but not a signed one, and 1e35 fits neither,
    // so the limit has to hold before the step count becomes an integer.
    for (const Cas& c : {Cas{"one step", 1.0f, 2}, Cas{"four steps", 4.0f, 5}, Cas{"4.1e9 steps", 4.1e9f, 1001},
                         Cas{"1e35 steps", 1e35f, 1001}, Cas{"infinite", INFINITY, 2}, Cas{"not a number", NAN, 2}}) {
        SCOPED_TRACE(c.nom);
        NCListeTabFixe<NCFacetSommetBord> boucle(8);
        NCFacetSommetBord* a = boucle.AjouteElement();
        a->m_ID = NCSommetID(3, -1);
        a->m_UV = NCVecteur2D(0, 0);
        NCFacetSommetBord* b = boucle.AjouteElement();
        // The same identifier on both points is what makes this a collapsed edge: one vertex seen
        // at two parameter places.
        b->m_ID = NCSommetID(3, -1);
        b->m_UV = NCVecteur2D(c.u, 0);
        t.RempliAretesEcrasees(plan, boucle, 1e-4f, 1e-4f);
        EXPECT_EQ(boucle.GetNombre(), c.points);
    }
}

TEST(NCTessellationPiece, AModelFileIsTessellatedInTimeBoundedByIt)
{
    // Model-entity files of about a kilobyte: a grid triangulation whose ring links would be
    // tested without end, a dense contour classing a large batch of points by their angle
    // sums, a contour of thousands of points giving as many parameter lines to sort, and a
    // border whose ears' diagonals always need refining (fans inserted as fast as ears are
    // cut). Each is converted at the part's default tolerance and at a finer or coarser one
    // (the test's timeout bounds it).
    struct Cas {
        const char* nom;
        float tolerance;
        bool faces; // the lines' surface is past the grid's limit and gives none
    };
    for (const Cas& c : {Cas{"anneau-sans-fin.bin", 0.2f, true}, Cas{"contour-lent.bin", 0.2f, true},
                         Cas{"lignes-nombreuses.bin", 0.2f, false}, Cas{"lignes-nombreuses.bin", 0.01f, false},
                         Cas{"eventails-sans-fin.bin", 0.2f, true}, Cas{"eventails-sans-fin.bin", 1.0f, true}}) {
        // The tolerance is part of the trace because two of the files are run twice.
        SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.tolerance));
        NCModel m;
        const std::string chemin =
            std::string(ORVANIX_SOURCE_DIR) + "/geometry/tessellation/tests/data/modeles/" + c.nom;
        // Stopping here matters: a file that was not read would give no faces, which is just what
        // the cases with faces == false expect.
        ASSERT_EQ(m.LitFichierInterface(chemin.c_str()), 0);
        m.PrepareContours();
        Couches couches;
        NCTessellationPiece t(&m, couches.c);
        NCMaillageCol objet;
        Convertit(t, objet, c.tolerance);
        EXPECT_EQ(objet.GetNombreFaces() > 0, c.faces);
    }
}
