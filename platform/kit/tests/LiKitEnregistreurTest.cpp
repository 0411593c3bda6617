/*
 * Checks the recording kit from two sides: the journal and scripted answers it gives a caller, and
 * the diagnostics it passes to an installed callback. Each test builds its own kit, so handle
 * numbers start afresh and no script is carried over. The callback shares its result with the
 * tests through one global, which has to be reset before each call under test.
 */
#include "platform/kit/LiKitEnregistreur.h"

#include <gtest/gtest.h>

namespace {

// A global because the callback is a plain function with no access to the test's locals.
int DiagnosticRecu = 0;
int Diagnostic(uint32_t, int numero, int, const char*, const void*)
{
    DiagnosticRecu = numero;
    return 0;
}

// The journal names every handle by kind and number, answers from the script once per
// entry, and keeps the reference lists it was given so that they can be walked.
TEST(LiKitEnregistreur, RecordsCallsAndAnswersFromItsScript)
{
    LiKitEnregistreur kit;
    LtPrimitive a = kit.LiPrimitiveCreateFlatEndTool(50, 5);
    // The scripted 0 becomes a null handle for the next call only; the second creation succeeds
    // because the entry is used up.
    kit.Script("LiPrimitiveCreateBallEndTool", 0);
    EXPECT_EQ(kit.LiPrimitiveCreateBallEndTool(50, 5), nullptr);
    LtPrimitive b = kit.LiPrimitiveCreateBallEndTool(50, 5);
    ASSERT_NE(b, nullptr);
    kit.Script("LiViToolDoLinearCut", 0x40000012);
    EXPECT_EQ(kit.LiViToolDoLinearCut(a, LtPoint{1, 2.5, -3}), 0x40000012u);
    EXPECT_EQ(kit.LiViToolDoLinearCut(a, LtPoint{1, 2.5, -3}), LI_OK);
    kit.LiControlSet(0x580001, LtDonnee::Booleen(true));

    LtReference liste = kit.LiPrimitiveReferenceAppend(nullptr, kit.LiPrimitiveReferenceCreate(a));
    liste = kit.LiPrimitiveReferenceAppend(liste, kit.LiPrimitiveReferenceCreate(b));
    EXPECT_EQ(kit.LiPrimitiveReferenceGetPrimitive(liste), a);
    EXPECT_EQ(kit.LiPrimitiveReferenceGetPrimitive(kit.LiPrimitiveReferenceNext(liste)), b);
    // Removing the first element changes the head, so the returned list must replace the old one.
    liste = kit.LiPrimitiveReferenceRemove(liste, a);
    EXPECT_EQ(kit.LiPrimitiveReferenceGetPrimitive(liste), b);
    EXPECT_EQ(kit.LiPrimitiveReferenceNext(liste), nullptr);

    // The failed creation is journalled too, which is why the ball end call appears twice.
    const std::vector<std::string> attendu = {
        "LiPrimitiveCreateFlatEndTool(50, 5)",   "LiPrimitiveCreateBallEndTool(50, 5)",
        "LiPrimitiveCreateBallEndTool(50, 5)",   "LiViToolDoLinearCut(P1, (1, 2.5, -3))",
        "LiViToolDoLinearCut(P1, (1, 2.5, -3))", "LiControlSet(0x580001, 6:1)"};
    EXPECT_EQ(std::vector<std::string>(kit.Appels.begin(), kit.Appels.begin() + 6), attendu);
    // A null list is written as 0.
    EXPECT_EQ(kit.Appels_("LiPrimitiveReferenceAppend").front(), "LiPrimitiveReferenceAppend(0, R1)");
}

TEST(LiKitEnregistreur, ScriptedDiagnosticsReachTheInstalledCallback)
{
    LiKitEnregistreur kit;
    kit.LiCallBackSet(LI_CALL_DIAGNOSTIC, reinterpret_cast<LtRappel>(&Diagnostic));
    kit.ScriptDiagnostic("LiViToolDoLinearCut", LI_DIAG_WARNING, 450);
    DiagnosticRecu = 0;
    LtPrimitive outil = kit.LiPrimitiveCreateFlatEndTool(10, 1);
    kit.LiViToolDoLinearCut(outil, LtPoint{});
    EXPECT_EQ(DiagnosticRecu, 450);
    // Without this reset the 450 from the first cut would still be there and hide whether the
    // second cut reported anything.
    DiagnosticRecu = 0;
    kit.LiViToolDoLinearCut(outil, LtPoint{});
    EXPECT_EQ(DiagnosticRecu, 0);
}

} // namespace
