/*
 * Exercises the base set and its two file-backed kinds, stock and fixture, through saving,
 * loading, copying, editing and geometric queries. The file tests either save a set and load it
 * into a fresh object, or write the text by hand to reach old versions, damaged counts, cut files
 * and figures that are not finite. A load reports trouble in two ways, by its status and by its
 * list of read errors, and the tests look at one or both. The geometry tests chain two frames, the
 * element's and then the set's, and compare results in world coordinates.
 */
#include "scene/sets/NCObjetSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

#include "geometry/models/parts/NCPiece.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/tests/EnvironnementEnsembles.h"

namespace {

class NCObjetSetTest : public EnvironnementEnsembles {
protected:
    // A stock of a box and a tube, saved under its name in the stock folder.
    void SauveBrutDeDeuxElements(NCBrut& brut)
    {
        // The name has to be set before the save below, because GetNomComplet builds the path from
        // the stock folder and this name.
        brut.SetNom("part1.rgh");
        brut.SetNumero(7);
        brut.AjouteBoite(NCVecteur3D(-30, -20, -10), NCVecteur3D(30, 20, 10));
        brut.AjouteCylindre(NCVecteur3D(1, 2, 3), NCVecteur3D(0, 0, 1), -5, 15, 4, 8);
        ASSERT_EQ(brut.SauveSous(brut.GetNomComplet()), 0);
    }
};

TEST_F(NCObjetSetTest, StockRoundTripKeepsItsElementsAndTheirOwner)
{
    NCBrut brut;
    SauveBrutDeDeuxElements(brut);
    EXPECT_EQ(brut.GetNomComplet(), m_Dossier.Win("bruts/part1.rgh"));
    const std::string texte = m_Dossier.Lit("bruts/part1.rgh");
    // Searching backwards from position 0 can match only there, so this is a test that the text
    // starts with the header.
    EXPECT_EQ(texte.rfind("[[brut]]", 0), 0u);
    EXPECT_EQ(ValeurCle(texte, "Version"), "1.1");
    EXPECT_EQ(ValeurCle(texte, "num"), "7");
    EXPECT_EQ(ValeurCle(texte, "nom"), "part1.rgh");
    EXPECT_EQ(ValeurCle(texte, "element taille"), "2");
    const size_t e0 = texte.find("[element 0:nouvelle_section]");
    const size_t e1 = texte.find("[element 1:nouvelle_section]");
    ASSERT_NE(e0, std::string::npos);
    ASSERT_NE(e1, std::string::npos);
    EXPECT_LT(texte.find("objet_set_tol_revol"), e0);
    // Both element chapters have a type key, so each search starts at its own chapter; from the
    // top, both would find the first one.
    EXPECT_EQ(ValeurCle(texte, "type", e0), "1");
    EXPECT_EQ(ValeurCle(texte, "type", e1), "2");

    NCBrut lu;
    ASSERT_EQ(lu.Charge(m_Dossier.Win("bruts/part1.rgh")), 0);
    EXPECT_EQ(lu.GetNumero(), 7u);
    EXPECT_EQ(lu.GetNom(), "part1.rgh");
    ASSERT_EQ(lu.GetNbElements(), 2u);
    // Filling the set from a file must not count as an edit.
    EXPECT_FALSE(lu.IsModifie());
    // Elements point back to their set, and that pointer must name the loaded object, not the one
    // that was saved.
    for (UINT i = 0; i < 2; ++i) EXPECT_EQ(lu.GetElement(i)->GetEnsemble(), &lu);
    NCVecteur3D a, b;
    lu.GetElement(0)->GetBoite(a, b);
    EXPECT_EQ(a, NCVecteur3D(-30, -20, -10));
    EXPECT_EQ(b, NCVecteur3D(30, 20, 10));
    int axe;
    float lmin, lmax, rmin, rmax;
    lu.GetElement(1)->GetCylindre(axe, lmin, lmax, rmin, rmax);
    // The cylinder was given by a direction, (0, 0, 1), and is read back as an axis index, 2 for
    // Z.
    EXPECT_EQ(axe, 2);
    EXPECT_FLOAT_EQ(lmin, -5);
    EXPECT_FLOAT_EQ(rmax, 8);
    EXPECT_EQ(lu.GetElement(1)->GetCouleur(0), lu.GetCouleur(0));
}

TEST_F(NCObjetSetTest, NewStockAndFixtureSaveTheirDefaults)
{
    NCBrut brut;
    ASSERT_EQ(brut.SauveSous(m_Dossier.Win("bruts/neuf.rgh")), 0);
    const std::string b = m_Dossier.Lit("bruts/neuf.rgh");
    EXPECT_EQ(b.rfind("[[brut]]", 0), 0u);
    EXPECT_EQ(ValeurCle(b, "Version"), "1.1");
    EXPECT_EQ(ValeurCle(b, "num"), "0");
    EXPECT_EQ(ValeurCle(b, "nom"), "");
    // The space belongs to the prefix: without it a colour starting with 60 would pass as well.
    EXPECT_EQ(ValeurCle(b, "couleur").rfind("6 ", 0), 0u);
    EXPECT_EQ(ValeurCle(b, "element taille"), "0");
    EXPECT_FLOAT_EQ(brut.GetTolerance(), GetToleranceDefaut(7));
    EXPECT_FLOAT_EQ(brut.GetToleranceRevol(), GetToleranceDefaut(8));

    NCBride bride;
    ASSERT_EQ(bride.SauveSous(m_Dossier.Win("brides/neuve.clp")), 0);
    const std::string c = m_Dossier.Lit("brides/neuve.clp");
    EXPECT_EQ(c.rfind("[[bride]]", 0), 0u);
    EXPECT_EQ(ValeurCle(c, "Version"), "1.0");
    EXPECT_EQ(ValeurCle(c, "couleur").rfind("7 ", 0), 0u);
    EXPECT_GT(c.find("[Specifique_Bride]"), c.find("[General]"));
    EXPECT_EQ(ValeurCle(c, "calcul_bride_revo"), "0");

    // The flag is set to the opposite of its default, so that a load that ignored the key would be
    // noticed.
    bride.SetCalculBrideRevo(true);
    bride.SetNom("b.clp");
    ASSERT_EQ(bride.SauveSous(bride.GetNomComplet()), 0);
    NCBride lue;
    ASSERT_EQ(lue.Charge(m_Dossier.Win("brides/b.clp")), 0);
    EXPECT_TRUE(lue.IsCalculBrideRevo());
}

TEST_F(NCObjetSetTest, FixtureFileIsNotAStock)
{
    NCBride bride;
    ASSERT_EQ(bride.SauveSous(m_Dossier.Win("brides/b.clp")), 0);
    NCBrut brut;
    // The two kinds differ by their opening header, [[bride]] against [[brut]]; a mismatch answers
    // status 5.
    EXPECT_EQ(brut.Charge(m_Dossier.Win("brides/b.clp")), 5);
}

TEST_F(NCObjetSetTest, OldVersionReadsItsElementChaptersInFileOrder)
{
    // Version 0.3 has no element count: each chapter with the element name adds one, whatever its
    // case, and chapters with another name are skipped. The expected types are therefore 1, 2, 1;
    // taking in [autre] would give 1, 2, 2, 1.
    m_Dossier.Ecrit("bruts/ancien.rgh", "[[brut]]\n\n[Version]\nVersion ft = 0.2\nVersion = 0.3\n\n"
                                        "[General]\nnum = 3\nnom = ancien.rgh\ncouleur = 1 255 0 0 0.7 0.5 0.3 50\n\n"
                                        "[element objet set]\ntype = 1\nbmin = 0 0 0\nbmax = 1 1 1\n\n"
                                        "[autre]\ntype = 2\n\n"
                                        "[element objet set]\ntype = 2\nrmax = 5\n\n"
                                        "[Element Objet Set]\ntype = 1\nbmax = 3 3 3\n");
    NCBrut brut;
    ASSERT_EQ(brut.Charge(m_Dossier.Win("bruts/ancien.rgh")), 0);
    EXPECT_EQ(brut.GetNumero(), 3u);
    ASSERT_EQ(brut.GetNbElements(), 3u);
    EXPECT_EQ(brut.GetElement(0)->GetType(), 1u);
    EXPECT_EQ(brut.GetElement(1)->GetType(), 2u);
    EXPECT_EQ(brut.GetElement(2)->GetType(), 1u);
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_EQ(brut.GetElement(i)->GetEnsemble(), &brut);
        EXPECT_EQ(brut.GetElement(i)->GetCouleur(0), brut.GetCouleur(0));
    }
}

// Another old version loads nothing: that is a failed load, not a success.
TEST_F(NCObjetSetTest, OtherOldVersionFailsToLoad)
{
    // The chapters below are well formed, so only the version number can make this load fail. The
    // number 3 and the one element must not reach the set.
    m_Dossier.Ecrit("bruts/v05.rgh", "[[brut]]\n\n[Version]\nVersion ft = 0.2\nVersion = 0.5\n\n"
                                     "[General]\nnum = 3\nnom = v05.rgh\nelement taille = 1\n\n"
                                     "[element 0:nouvelle_section]\ntype = 1\n");
    NCBrut brut;
    EXPECT_NE(brut.Charge(m_Dossier.Win("bruts/v05.rgh")), 0);
    EXPECT_EQ(brut.GetNbElements(), 0u);
    EXPECT_EQ(brut.GetNumero(), 0u);
}

TEST_F(NCObjetSetTest, ElementCountIsCheckedAgainstTheFile)
{
    const std::string debut = "[[brut]]\n\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n\n[General]\nnum = 1\n";
    const std::string element = "\n[element 0:nouvelle_section]\ntype = 1\nbmax = 2 2 2\n";
    struct Cas {
        const char* compte;
        // An upper limit on the elements loaded; only the case with limit 1 is also checked for
        // the exact number.
        UINT attendus;
    };
    // The last count fits an unsigned 32-bit integer but not a signed one. The load must still
    // answer 0, so the count cannot be used as it stands to size or fill the list.
    for (const Cas& c : {Cas{"", 0}, Cas{"element taille = 1\n", 1}, Cas{"element taille = 4000000000\n", 2}}) {
        m_Dossier.Ecrit("bruts/c.rgh", debut + c.compte + element);
        NCBrut brut;
        EXPECT_EQ(brut.Charge(m_Dossier.Win("bruts/c.rgh")), 0) << c.compte;
        // A damaged count never claims more elements than the file has chapters.
        EXPECT_LE(brut.GetNbElements(), c.attendus) << c.compte;
        if (c.attendus == 1) {
            EXPECT_EQ(brut.GetNbElements(), 1u);
        }
    }
}

// A stock or fixture file cut anywhere before its last value is not whole: its load reports
// it, however the cut falls (in its [General] chapter, in an element's, in the fixture's own).
TEST_F(NCObjetSetTest, AStockOrFixtureFileCutShortIsRefused)
{
    NCBrut brut;
    brut.SetNom("coupe.rgh");
    brut.AjouteBoite(NCVecteur3D(-10, -10, -20), NCVecteur3D(50, 30, 0));
    ASSERT_EQ(brut.SauveSous(m_Dossier.Win("bruts/entier.rgh")), 0);
    NCBride bride;
    bride.SetNom("coupe.clp");
    bride.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    ASSERT_EQ(bride.SauveSous(m_Dossier.Win("brides/entier.clp")), 0);
    struct Cas {
        // The last member is the text of the final key up to its value; it tells where the file
        // becomes whole.
        std::string entier, coupe, derniere;
        // Makes a new object for each load, so nothing read from one cut can hide what is absent
        // from the next.
        std::function<std::unique_ptr<NCObjetSet>()> nouveau;
    };
    const Cas cas[] = {
        {"bruts/entier.rgh", "bruts/coupe.rgh", "validation_complete = ", [] { return std::make_unique<NCBrut>(); }},
        {"brides/entier.clp", "brides/coupe.clp", "calcul_bride_revo = ", [] { return std::make_unique<NCBride>(); }},
    };
    for (const Cas& c : cas) {
        const std::string fichier = m_Dossier.Lit(c.entier);
        std::unique_ptr<NCObjetSet> entier = c.nouveau();
        ASSERT_EQ(entier->Charge(m_Dossier.Win(c.entier)), 0);
        // The whole file must load without read errors; otherwise each cut below could pass on an
        // error that has nothing to do with the cut.
        ASSERT_TRUE(entier->GetErreursLecture().empty()) << c.entier;
        // The last occurrence counts, since the key could also stand earlier in the file. The
        // limit falls just after the equals sign and its space, so the longest cut still lacks the
        // whole value.
        const size_t fin = fichier.rfind(c.derniere) + c.derniere.size();
        // Cuts fall at each character from the start of [General]; the header and version chapters
        // before it stay whole.
        for (size_t coupe = fichier.find("[General]"); coupe < fin; ++coupe) {
            m_Dossier.Ecrit(c.coupe, fichier.substr(0, coupe));
            std::unique_ptr<NCObjetSet> lu = c.nouveau();
            const int statut = lu->Charge(m_Dossier.Win(c.coupe));
            // Either signal is enough: a failed status, or a load that succeeds but lists a read
            // error. A failure prints the cut text.
            EXPECT_TRUE(statut != 0 || !lu->GetErreursLecture().empty()) << fichier.substr(0, coupe);
        }
    }
}

// A box or cylinder figure that is no finite number is a read error naming its key, and the
// element keeps the value it had (a stock of nan corners hung the run that cut it).
TEST_F(NCObjetSetTest, AnElementFigureThatIsNoFiniteNumberIsAReadErrorOfItsKey)
{
    const std::string debut = "[[brut]]\n\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n\n[General]\nnum = 1\n"
                              "element taille = 1\n\n[element 0:nouvelle_section]\n";
    struct Cas {
        const char *lignes, *cle;
    };
    for (const Cas& c :
         {Cas{"type = 1\nbmin = nan 0 0\nbmax = 2 2 2\n", "bmin"},
          Cas{"type = 1\nbmin = 0 0 0\nbmax = 2 inf 2\n", "bmax"}, Cas{"type = 2\nrmax = nan\nlmax = 10\n", "rmax"},
          Cas{"type = 2\nrmax = 5\nlmax = -inf\n", "lmax"}}) {
        SCOPED_TRACE(c.lignes);
        m_Dossier.Ecrit("bruts/nan.rgh", debut + c.lignes);
        NCBrut brut;
        // The status is left aside here, because what matters is the error list and the state of
        // the element.
        brut.Charge(m_Dossier.Win("bruts/nan.rgh"));
        bool nommee = false;
        // The messages are searched for the key alone, so their wording can change as long as the
        // key stays in them.
        for (const CString& e : brut.GetErreursLecture()) nommee |= std::strstr(e.c_str(), c.cle) != nullptr;
        EXPECT_TRUE(nommee);
        ASSERT_EQ(brut.GetNbElements(), 1u);
        NCVecteur3D bmin, bmax;
        float lmin, lmax, rmin, rmax;
        // Box and cylinder figures are read together whatever the type, so a bad value stored in
        // the unused half would show too.
        brut.GetElement(0)->GetParametres(bmin, bmax, lmin, lmax, rmin, rmax);
        for (float v : {bmin.x, bmin.y, bmin.z, bmax.x, bmax.y, bmax.z, lmin, lmax, rmin, rmax})
            EXPECT_TRUE(std::isfinite(v));
    }
}

// The name read from a file decides where the cache files go: only its leaf is kept.
TEST_F(NCObjetSetTest, NameFromAFileIsReducedToItsLeaf)
{
    // The path mixes both separators, so the leaf starts after the last one of either kind. The
    // directory then comes from the stock folder alone, as the full name below shows.
    m_Dossier.Ecrit("bruts/n.rgh", "[[brut]]\n\n[Version]\nVersion ft = 0.2\nVersion = 1.1\n\n"
                                   "[General]\nnom = ..\\..\\ailleurs/fuite.rgh\n");
    NCBrut brut;
    ASSERT_EQ(brut.Charge(m_Dossier.Win("bruts/n.rgh")), 0);
    EXPECT_EQ(brut.GetNom(), "fuite.rgh");
    EXPECT_EQ(brut.GetNomComplet(), m_Dossier.Win("bruts/fuite.rgh"));
}

TEST_F(NCObjetSetTest, DirectoriesAndDuplicates)
{
    NCBrut brut;
    NCBride bride;
    NCObjetSet plain;
    // The directory code depends on the class: 5 for a stock, 4 for a fixture and 16 for a plain
    // set, which has no path here.
    EXPECT_EQ(brut.GetRepertoire(), 5);
    EXPECT_EQ(bride.GetRepertoire(), 4);
    EXPECT_EQ(plain.GetRepertoire(), 16);
    EXPECT_EQ(plain.GetNomComplet(), "");

    brut.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 2, 3));
    std::unique_ptr<NCObjetGraphique> copie(brut.Dupliquer());
    auto* ensemble = dynamic_cast<NCObjetSet*>(copie.get());
    ASSERT_NE(ensemble, nullptr);
    // Copying a stock gives a plain set, so the directory code changes from 5 to 16. Code that
    // needs a stock cannot get it by casting the copy.
    EXPECT_EQ(dynamic_cast<NCBrut*>(copie.get()), nullptr);
    EXPECT_EQ(ensemble->GetRepertoire(), 16);
    ASSERT_EQ(ensemble->GetNbElements(), 1u);
    // The copied element must belong to the copy; a pointer left on the source would dangle once
    // the source is gone.
    EXPECT_EQ(ensemble->GetElement(0)->GetEnsemble(), ensemble);
    NCObjetCol* objet = ensemble->GetElement(0)->GetObjetCol();
    // The geometry is duplicated, not shared: the address differs while the faces and the box are
    // the same.
    EXPECT_NE(objet, brut.GetElement(0)->GetObjetCol());
    EXPECT_EQ(objet->GetNombreFaces(), brut.GetElement(0)->GetObjetCol()->GetNombreFaces());
    EXPECT_EQ(objet->GetBoite(false).m_Max, NCVecteur3D(1, 2, 3));
}

TEST_F(NCObjetSetTest, RemovalAndIndicesOutOfRange)
{
    NCObjetSet set;
    EXPECT_EQ(set.GetElement(0), nullptr);
    set.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    set.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(2, 2, 2));
    EXPECT_EQ(set.GetElement(2), nullptr);
    // The 3 is not a count, as the set holds two elements: it is the answer for an index out of
    // range. A removal that works answers the number left, here 1.
    EXPECT_EQ(set.SupprimeElement(5), 3);
    EXPECT_EQ(set.GetNbElements(), 2u);
    EXPECT_EQ(set.SupprimeElement(0), 1);
    NCVecteur3D a, b;
    set.GetElement(0)->GetBoite(a, b);
    // The second box is now at index 0, so indices held across a removal no longer name the same
    // element.
    EXPECT_EQ(b, NCVecteur3D(2, 2, 2));
}

TEST_F(NCObjetSetTest, TolerancesReachEveryPartAndSimulationBodies)
{
    NCObjetSet set;
    set.AjouteElement();
    set.AjouteElement();
    // The elements exist already, so both setters have to pass the value on to each part and not
    // just store it for later ones.
    set.SetTolerance(0.05f);
    set.SetToleranceRevol(0.25f);
    for (UINT i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(set.GetElement(i)->GetPieceSansCharger()->GetTolerance(), 0.05f);
        EXPECT_FLOAT_EQ(set.GetElement(i)->GetPieceSansCharger()->GetToleranceRevolution(), 0.25f);
    }
    NCObjetElement* e = set.GetElement(0);
    e->SetType(NCObjetElement::TYPE_RESULTAT);
    e->SetNomFichierResultat("corps.arbel");
    e->GetPieceSansCharger()->SetFormat(13);
    // With an offset the element no longer counts as a simulation body, yet its file name is still
    // found. Back at zero, the same element counts again.
    e->SetOffset(2, 1, 0, 4);
    EXPECT_FALSE(set.ContientCorpsSimulation());
    EXPECT_EQ(set.GetFichierCorpsSimulation(), "corps.arbel");
    e->SetOffset(0, 0, 0, 0);
    EXPECT_TRUE(set.ContientCorpsSimulation());
}

// Geometry moved by a frame in the parent's coordinates, or the frames applied to it, ends
// where the set showed it.
TEST_F(NCObjetSetTest, TransformAndAppliedPositionsKeepTheWorldGeometry)
{
    NCObjetSet set;
    NCObjetElement* e = set.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    // The frame takes X to Y and Y to -X, a quarter turn about Z. The unit box then covers X from
    // -1 to 0, and the set's shift of 10 puts its lowest corner at (9, 0, 0).
    const NCRepere3D rotation(NCVecteur3D(0, 0, 0), NCVecteur3D(0, 1, 0), NCVecteur3D(-1, 0, 0), NCVecteur3D(0, 0, 1));
    set.SetPosition(NCRepere3D(NCVecteur3D(10, 0, 0)));
    e->SetPosition(rotation);
    NCBoite3D avant;
    ASSERT_TRUE(set.CalculeBoite(avant, NCRepere3D()));
    EXPECT_TRUE(avant.m_Min.EgalAvecTolerance(NCVecteur3D(9, 0, 0), 1e-5f));

    // Both frames go into the vertices and return to identity. Doing only one of the two would
    // lose the move or apply it twice.
    set.AppliquePositions();
    EXPECT_TRUE(set.GetPosition().IsIdentite());
    EXPECT_TRUE(e->GetPosition().IsIdentite());
    NCBoite3D apres;
    ASSERT_TRUE(set.CalculeBoite(apres, NCRepere3D()));
    EXPECT_TRUE(apres.m_Min.EgalAvecTolerance(avant.m_Min, 1e-5f));
    EXPECT_TRUE(apres.m_Max.EgalAvecTolerance(avant.m_Max, 1e-5f));

    set.SetPosition(NCRepere3D(NCVecteur3D(0, 5, 0)));
    // The move is given in the parent's coordinates and must add to the frame already there: 5
    // along Y and 100 along Z.
    set.Transforme(NCRepere3D(NCVecteur3D(0, 0, 100)));
    NCBoite3D deplace;
    ASSERT_TRUE(set.CalculeBoite(deplace, NCRepere3D()));
    EXPECT_TRUE(deplace.m_Min.EgalAvecTolerance(apres.m_Min + NCVecteur3D(0, 5, 100), 1e-4f));
}

TEST_F(NCObjetSetTest, QueriesGoThroughTheSetAndElementFrames)
{
    NCObjetSet set;
    set.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    set.AjouteBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10))->SetPosition(NCRepere3D(NCVecteur3D(50, 0, 0)));
    set.SetPosition(NCRepere3D(NCVecteur3D(0, 0, 100)));
    NCVecteur3D point, normale;
    // The point is (5, 5, 20) in the second element's frame. Its nearest point is on the top face
    // at Z 10, which the two frames carry back to (55, 5, 110).
    ASSERT_TRUE(set.PointLePlusProche(NCVecteur3D(55, 5, 120), point, normale, 1000));
    EXPECT_TRUE(point.EgalAvecTolerance(NCVecteur3D(55, 5, 110), 1e-4f));
    unsigned int id = 0;
    int n = 0;
    ASSERT_TRUE(set.Intersecte(NCVecteur3D(5, 5, 200), NCVecteur3D(0, 0, -1), &point, &normale, &id, 0, &n));
    EXPECT_TRUE(point.EgalAvecTolerance(NCVecteur3D(5, 5, 110), 1e-4f));
    // At X 30 the ray passes between the boxes, which cover 0 to 10 and 50 to 60.
    EXPECT_FALSE(set.Intersecte(NCVecteur3D(30, 5, 200), NCVecteur3D(0, 0, -1), &point, &normale, &id, 0, &n));

    NCObjetSet vide;
    NCVecteur3D min, max;
    // An empty set has no extent and says so by its result, so the two corners are to be used only
    // after true.
    EXPECT_FALSE(vide.GetExtremites(min, max, true));
    ASSERT_TRUE(set.GetExtremites(min, max, true));
    // The moved element answers the cube about its centre (55, 5, 5); the set adds its frame.
    const float h = std::sqrt(300.0f) * 0.5f;
    // Half the diagonal of a box of side 10 is about 8.66. The lowest X is 0, from the element
    // that was not moved; the other limits come from the cube, such as 55 + 8.66 = 63.66.
    EXPECT_TRUE(min.EgalAvecTolerance(NCVecteur3D(0, 5 - h, 105 - h), 1e-4f));
    EXPECT_TRUE(max.EgalAvecTolerance(NCVecteur3D(55 + h, 5 + h, 105 + h), 1e-4f));
}

} // namespace
