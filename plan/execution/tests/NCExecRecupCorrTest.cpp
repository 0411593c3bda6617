// Radius corrections collected from the compensation records into the milling tool in use.
#include <gtest/gtest.h>

#include <memory>

#include "machine/exec/tests/EssaiExecution.h"
#include "machine/records/RecordsEtat.h"
#include "machine/running/tests/GammeEssai.h"
#include "plan/execution/NCExecRecupCorr.h"
#include "tools/factory/CreeOutil.h"
#include "tools/kinds/NCOutilStandard.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"

using namespace NCConsult;

// Each case runs one tool change followed by one compensation, and compares the correction left in
// the tool.
TEST(NCExecRecupCorr, TheLastEffectiveCompensationOfTheToolDecidesItsCorrection)
{
    struct Cas {
        const char* nom;
        float rayonOutil;
        int mode; // the assembly's "corr rayon"
        int type; // compensation type (9 cancels)
        float valeur;
        float attendue;
    };
    // In the first case |-5.2| - 5 gives 0.2, in the second (0.3 + 5) - 5 gives 0.3. The cancelled
    // case would give 6 - 5 = 1 if its record were used, so 0 shows that it was skipped. Mode 1
    // and radius 0 are turned away inside Calcule.
    const Cas cas[] = {
        {"mode 3: the value is the radius", 5, 3, 10, -5.2f, 0.2f},
        {"mode 2: the value is added", 5, 2, 11, 0.3f, 0.3f},
        {"below 0.0001: left as it was", 5, 2, 11, 0.00005f, 0.0f},
        {"a cancelled compensation", 5, 3, 9, 6, 0.0f},
        {"a value of 0", 5, 2, 10, 0, 0.0f},
        {"another mode", 5, 1, 10, 6, 0.0f},
        {"a tool of radius 0", 0, 3, 10, 6, 0.0f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Program, plan and library are new for each case, so no correction carries over from the
        // one before.
        essai::ProgrammeEssai p;
        essai::GammeEssai courante{&p.machine};
        NCOutilLib lib;
        NCOutil* fraise = CreeOutil(1, 0);
        // The first parameter is twice the radius, so the table can state radii.
        static_cast<NCOutilStandard*>(fraise)->SetParametres(2 * c.rayonOutil, 0, 20, 50);
        NCOutilLibElement* assemblage = lib.AjouteOutil(fraise);
        assemblage->SetModeCorrectionRayon(c.mode);
        p.Bloc();
        // The tool change comes before the compensation, because the replay takes the tool from
        // the channel state at that record.
        auto* changement = p.Ajoute<RecordChgTool>(CHG_TOOL);
        changement->m_bPresent = 1;
        changement->m_pOutil = assemblage;
        p.Decode(changement);
        p.Cutcom(c.type, c.valeur);
        // No positions are passed, so Recupere gathers them itself.
        NCExecRecupCorr().Recupere(p.Decodee());
        EXPECT_NEAR(fraise->GetCorrectionRayonCollectee(), c.attendue, 1e-5f);
    }
}

TEST(NCExecRecupCorr, EachCompensationCorrectsTheToolInUseAtItsRecord)
{
    essai::ProgrammeEssai p;
    essai::GammeEssai courante{&p.machine};
    NCOutilLib lib;
    NCOutil* fraises[2] = {};
    const float rayons[2] = {5, 3};
    for (int i = 0; i < 2; ++i) {
        fraises[i] = CreeOutil(1, 0);
        static_cast<NCOutilStandard*>(fraises[i])->SetParametres(2 * rayons[i], 0, 20, 50);
        lib.AjouteOutil(fraises[i])->SetModeCorrectionRayon(3);
    }
    // In mode 3 the tool of radius 5 gets 5.2 - 5 = 0.2 and the tool of radius 3 gets 3.5 - 3 =
    // 0.5. Different results show that each value reached its own tool.
    const float valeurs[2] = {-5.2f, 3.5f};
    for (int i = 0; i < 2; ++i) {
        p.Bloc();
        auto* changement = p.Ajoute<RecordChgTool>(CHG_TOOL);
        changement->m_bPresent = 1;
        changement->m_pOutil = lib.GetElement(NCOutilIndice(i));
        p.Decode(changement);
        p.Cutcom(10, valeurs[i]);
    }
    // Records after the last compensation change nothing.
    p.Bloc();
    // Brings the first tool back after the last compensation. Were 3.5 applied to it, its
    // correction would be -1.5 instead of 0.2.
    auto* changement = p.Ajoute<RecordChgTool>(CHG_TOOL);
    changement->m_bPresent = 1;
    changement->m_pOutil = lib.GetElement(NCOutilIndice(0));
    p.Decode(changement);
    NCExecRecupCorr().Recupere(p.Decodee());
    EXPECT_NEAR(fraises[0]->GetCorrectionRayonCollectee(), 0.2f, 1e-5f);
    EXPECT_NEAR(fraises[1]->GetCorrectionRayonCollectee(), 0.5f, 1e-5f);
}
