/*
 * Tests the validation, repair and approximation of solids against a fake engine, so no real solid
 * kit is needed. The fixture installs the engine and a message box hook before each test and puts
 * both back afterwards. Each test sets the engine's switches, calls the element or the free
 * functions, then reads the result, the validation flags and the counters. Equal counts of bodies
 * made and released show that none was leaked.
 */
#include <gtest/gtest.h>

#include <string>

#include "scene/sets/NCMoteurSolide.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/CrochetsApplication.h"

namespace {

// What the engine of the tests throws when asked to fail (the integer the callers catch).
constexpr int ECHEC_CORPS = 3;

// A solid engine of the tests: a body for any object with faces, defects on the first check
// when asked, a solid unless refused, an exception when asked; it counts what it made and
// released.
class MoteurEssai : public NCMoteurSolide {
public:
    void* ConstruitCorps(NCObjetCol& objet, float) override
    {
        // Throws before counting, so a failed construction leaves no body waiting for release in
        // the totals.
        if (exception) throw ECHEC_CORPS;
        ++corps;
        // The address only serves as a non-null handle. The call is counted even when an object
        // without faces gets null.
        return objet.GetNombreFaces() > 0 ? &jeton : nullptr;
    }
    bool IsErreur() override { return false; }
    bool VerifieCorps(void*, NCVecteur3D[30], int& nombre) override
    {
        nombre = defauts > 0 ? 1 : 0;
        // Each check uses up one defect: with defauts at 1 the first check reports it and the next
        // finds none.
        return defauts-- > 0;
    }
    void* Solide(void*) override { return refuse ? nullptr : &jeton; }
    // This and the next method give nothing, so a variant can only come from ApproximationSimple.
    void* ConstruitApproximation(NCObjetCol&, float) override { return nullptr; }
    bool FacettesSolide(void*, NCObjetCol&) override { return false; }
    bool ApproximationSimple(NCObjetCol& cible, NCObjetCol& source) override
    {
        if (!approximation) return false;
        cible.ConstruireBoite(source.GetBoite(false).m_Min, source.GetBoite(false).m_Max);
        return true;
    }
    // Null handles are not counted, so releasing one cannot hide a body that was never released.
    void Libere(void* c, void*) override { liberes += c ? 1 : 0; }

    int jeton = 0;
    int corps = 0, liberes = 0, defauts = 0;
    bool refuse = false, exception = false, approximation = true;
};

class ValidationSolideTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetMoteurSolide(&moteur);
        boites = 0;
        precedent = CrochetBoiteMessage;
        // The counter is static so that the hook can reach it without a capture; SetUp therefore
        // has to reset it for each test.
        CrochetBoiteMessage = [](const char*, const char*, UINT) { return ++boites, IDOK; };
    }
    void TearDown() override
    {
        // The engine is a member of the fixture and dies with it, so the global pointer must be
        // cleared first.
        SetMoteurSolide(nullptr);
        CrochetBoiteMessage = precedent;
    }
    // A CAD element whose base object is a box of the given side.
    void Cao(NCObjetElement& e, float cote)
    {
        e.SetType(NCObjetElement::TYPE_PIECE);
        e.GetObjetCol()->ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(cote, cote, cote));
    }

    MoteurEssai moteur;
    static inline int boites = 0;
    NCCrochetBoiteMessage precedent = nullptr;
};

TEST_F(ValidationSolideTest, BoxesAndCylindersAreValidWithoutTheEngine)
{
    NCObjetElement boite;
    boite.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 1));
    boite.RAZValidation();
    EXPECT_TRUE(boite.Valide(0.1f, false));
    EXPECT_TRUE(boite.IsOrigineCorrect());
    EXPECT_TRUE(boite.IsValidationComplete());
    EXPECT_EQ(moteur.corps, 0);

    // Validated already: no work either.
    NCObjetElement cao;
    Cao(cao, 10);
    cao.SetValidation(false, true, false, true);
    EXPECT_TRUE(cao.Valide(0.1f, false));
    EXPECT_EQ(moteur.corps, 0);
}

TEST_F(ValidationSolideTest, TestOnlyLeavesValidationIncomplete)
{
    NCObjetElement e;
    Cao(e, 10);
    EXPECT_TRUE(e.Valide(0.1f, true));
    EXPECT_TRUE(e.IsOrigineCorrect());
    // The second argument asks for a test only: the origin is found correct, but the validation
    // stays open.
    EXPECT_FALSE(e.IsValidationComplete());
    EXPECT_EQ(moteur.liberes, moteur.corps);
}

TEST_F(ValidationSolideTest, DefectsAreRepairedThenTheBodyIsBuiltAgain)
{
    NCObjetElement e;
    Cao(e, 10);
    moteur.defauts = 1;
    EXPECT_TRUE(e.Valide(0.1f, false));
    EXPECT_TRUE(e.IsOrigineCorrect());
    EXPECT_TRUE(e.IsValidationComplete());
    // One body shows the defect and a second is built after the repair; both must be released.
    EXPECT_EQ(moteur.corps, 2);
    EXPECT_EQ(moteur.liberes, 2);
}

TEST_F(ValidationSolideTest, SmallObjectsAreNeverRepaired)
{
    NCObjetCol petit;
    petit.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(1, 1, 0.5f));
    // The defect is the same as in the test above, but this box is only 0.5 thick: the repair is
    // refused and one message is shown.
    moteur.defauts = 1;
    EXPECT_FALSE(RepareCorpsSolide(&petit, 0, 0.1f));
    EXPECT_EQ(boites, 1);
    EXPECT_EQ(moteur.liberes, moteur.corps);
}

TEST_F(ValidationSolideTest, EngineFailuresAreFailures)
{
    NCObjetCol objet;
    objet.ConstruireBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    moteur.exception = true;
    // The engine's exception must not escape: both functions catch it and answer false.
    EXPECT_FALSE(TesteCorpsSolide(&objet, 0.1f));
    EXPECT_FALSE(RepareCorpsSolide(&objet, 0, 0.1f));
    moteur.exception = false;
    moteur.refuse = true;
    EXPECT_FALSE(TesteCorpsSolide(&objet, 0.1f));
    EXPECT_FALSE(TesteCorpsSolide(nullptr, 0.1f));
    EXPECT_EQ(moteur.liberes, moteur.corps);

    // Without the engine only boxes and cylinders pass.
    SetMoteurSolide(nullptr);
    NCObjetElement e;
    Cao(e, 10);
    EXPECT_FALSE(e.Valide(0.1f, false));
    EXPECT_FALSE(e.IsValidationComplete());
}

TEST_F(ValidationSolideTest, ApproximationThatGivesNothingIsNoValidVariant)
{
    NCObjetElement e;
    Cao(e, 10);
    EXPECT_TRUE(e.ConstruitApprox());
    EXPECT_TRUE(e.IsApproxCorrect());
    EXPECT_TRUE(e.IsValidationComplete());
    EXPECT_FALSE(e.GetObjetColApprox()->EstVide());

    NCObjetElement rien;
    Cao(rien, 10);
    // Without any approximation the call must fail and leave the variant marked as not correct.
    moteur.approximation = false;
    EXPECT_FALSE(rien.ConstruitApprox());
    EXPECT_FALSE(rien.IsApproxCorrect());
}

} // namespace
