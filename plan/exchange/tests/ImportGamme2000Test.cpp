// Plans of the older (2000) format imported into a user's folders: the plan converted and
// saved in this version's format, its simulation kind corrected, its default lights, the
// placements and shapes of a machine oriented along Z turned, the machine bound to the user's
// own instead of copied, and what the default choices copy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeLight.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/elements/NCLightParam.h"
#include "plan/exchange/ConversionGamme2000.h"
#include "plan/exchange/ImportGamme.h"
#include "plan/exchange/tests/ImportEssai.h"
#include "plan/process/NCGamme.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/application/CrochetsApplication.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "services/users/CUser.h"

namespace {

std::string Plan2000(const std::string& elements)
{
    return "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.0\n\nversion orvanix = ORVANIX2000 5.2\n\n"
           "[General]\n\nbatch = 0\n\n" +
           elements;
}

std::string Element(const char* chapitre, const std::string& nom, const std::string& plus = "")
{
    return std::string("[element gamme ") + chapitre + "]\n\nnom = " + nom + "\nm_use = 1\n" + plus + "\n";
}

std::string Placement(float x, float y, float z)
{
    return "mep trans = " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) +
           "\nmep rotX = 0.000000\nmep rotY = 0.000000\nmep rotZ = 0.000000\nNumero Table = 0\nNumero Machine = 0\n";
}

class ImportGamme2000 : public ImportEssai {
protected:
    void SetUp() override
    {
        Prepare(IDOK);
        d.CreeDossier("x");
    }
    // The older plan x/P.ovn imported into b; the plan b installed.
    std::unique_ptr<NCGammeSelection> Importe(const std::string& elements, ClientEchange* appelant = nullptr)
    {
        d.Ecrit("x/P.ovn", Plan2000(elements));
        EXPECT_EQ(ImporteFichierGamme(m_b, d.Win("x/P.ovn"), appelant ? *appelant : client), 1);
        EXPECT_TRUE(EstFichierGammeV8(d.Win("b/6/P.ovn")));
        auto plan = std::make_unique<NCGammeSelection>();
        EXPECT_EQ(plan->Charge(d.Win("b/6/P.ovn")), 0);
        return plan;
    }
    void EcritBrut(const std::string& nom, const NCVecteur3D& axe)
    {
        NCBrut brut;
        brut.AjouteCylindre(NCVecteur3D(0, 0, 0), axe, 0, 100, 5, 20);
        ASSERT_EQ(brut.SauveSous(d.Win("x/" + nom)), 0);
    }
    // An older lathe whose reference axis lies along Z, its description beside the plan.
    void EcritTourZ()
    {
        d.Ecrit("x/vieux.mac", "[[MACHINE ORVANIX]]\n\n[General]\nType = 1\nCinematique = kin\n\n[Courses]\n");
        d.Ecrit("x/kin/data", "bedplate=z\n");
    }
};

TEST_F(ImportGamme2000, TheSimulationKindIsCorrectedAndThePlanSavedInThisFormat)
{
    const std::pair<int, unsigned int> cas[] = {{5, 4}, {7, 1}, {2, 2}, {0, 0}};
    for (const auto& [ancien, attendu] : cas) {
        auto plan = Importe(Element("simulation", "s", "Type de simulation = " + std::to_string(ancien) + "\n"));
        ASSERT_NE(plan->GetGammeSimulation(), nullptr) << ancien;
        EXPECT_EQ(plan->GetGammeSimulation()->GetTypeSimulation(), attendu) << ancien;
    }
    EXPECT_TRUE(Dit(GetMessage(6, 3, 1, 0) + " " + d.Win("x/P.ovn")));
}

TEST_F(ImportGamme2000, APlanGetsTwoDefaultLightsUnlessItHoldsTwoAlready)
{
    // An imported plan without lights: one light element, first, with exactly the two.
    auto plan = Importe(Element("simulation", "s"));
    auto* lumieres = static_cast<NCGammeLight*>(plan->GetElementPosition(0));
    ASSERT_NE(lumieres, nullptr);
    ASSERT_EQ(lumieres->GetType(), NCGammeElement::TYPE_LIGHT);
    EXPECT_EQ(plan->GetNbElements(NCGammeElement::TYPE_LIGHT), 1);
    ASSERT_EQ(lumieres->GetNbLumieres(), 2);
    const float attendus[2][3] = {{0.80f, 75, 75}, {0.30f, 25, 75}};
    for (int i = 0; i < 2; ++i) {
        NCLightParam* l = lumieres->GetLumiere(i);
        EXPECT_NEAR(l->GetDiffus(), attendus[i][0] * 100, 1e-3) << i;
        EXPECT_FLOAT_EQ(l->GetAngle1(), attendus[i][1]) << i;
        EXPECT_FLOAT_EQ(l->GetAngle2(), attendus[i][2]) << i;
    }
    // A light element of one light gets a second; one of two or more keeps its lights.
    for (int avant : {1, 2, 3}) {
        NCGamme gamme;
        auto* e = static_cast<NCGammeLight*>(gamme.InsereElement("l", NCGammeElement::TYPE_LIGHT, 0));
        ASSERT_NE(e, nullptr);
        while (e->GetNbLumieres() > avant) e->SupprimeLumiere(e->GetNbLumieres() - 1);
        while (e->GetNbLumieres() < avant) e->AjouteLumiere();
        const float angle = e->GetLumiere(0)->GetAngle1();
        AjouteLumieresDefaut(gamme);
        EXPECT_EQ(gamme.GetNbElements(NCGammeElement::TYPE_LIGHT), 1) << avant;
        EXPECT_EQ(e->GetNbLumieres(), std::max(avant, 2)) << avant;
        EXPECT_FLOAT_EQ(e->GetLumiere(0)->GetAngle1(), avant >= 2 ? angle : 75.0f) << avant;
    }
}

TEST_F(ImportGamme2000, AMachineAlongZTurnsTheStocksAndTheirPlacements)
{
    EcritTourZ();
    EcritBrut("long_y.rgh", NCVecteur3D(0, 1, 0));
    EcritBrut("long_x.rgh", NCVecteur3D(1, 0, 0));
    auto plan = Importe(Element("machine", "vieux.mac") + Element("brut", "long_y.rgh", Placement(0, 10, 0)) +
                        Element("brut", "long_x.rgh", Placement(0, 10, 0)));
    // The cylinder along the older axis (Y) now lies along Z, its sizes kept.
    NCBrut brut;
    ASSERT_EQ(brut.Charge(d.Win("b/5/long_y.rgh")), 0);
    ASSERT_EQ(brut.GetNbElements(), 1u);
    int axe = -1;
    float lmin, lmax, rmin, rmax;
    brut.GetElement(0)->GetCylindre(axe, lmin, lmax, rmin, rmax);
    EXPECT_EQ(axe, 2);
    EXPECT_FLOAT_EQ(lmax, 100);
    EXPECT_FLOAT_EQ(rmax, 20);
    // One along X cannot turn: it keeps its shape, and its placement turns it back.
    NCBrut autre;
    ASSERT_EQ(autre.Charge(d.Win("b/5/long_x.rgh")), 0);
    autre.GetElement(0)->GetCylindre(axe, lmin, lmax, rmin, rmax);
    EXPECT_EQ(axe, 0);

    // Both placements are conjugated: the older Y offset lies along Z now.
    std::vector<NCMiseEnPosition> placements;
    for (int n = 0; NCGammeElement* e = plan->GetElement(n, NCGammeElement::TYPE_BRUT); ++n)
        placements.push_back(static_cast<NCGammeBrut*>(e)->GetMiseEnPosition());
    ASSERT_EQ(placements.size(), 2u);
    for (const NCMiseEnPosition& mep : placements) {
        EXPECT_NEAR(mep.GetTranslation(0), 0, 1e-4);
        EXPECT_NEAR(mep.GetTranslation(1), 0, 1e-4);
        EXPECT_NEAR(std::fabs(mep.GetTranslation(2)), 10, 1e-4);
    }
    float angles[2][3];
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 3; ++i) placements[size_t(k)].GetRotation(angles[k][i], i);
    EXPECT_NEAR(angles[0][0], 0, 1e-5);
    EXPECT_NEAR(angles[1][0], float(M_PI / 2), 1e-5) << "the inverse of -90 degrees about X";
    EXPECT_NEAR(angles[1][1], 0, 1e-5);
    EXPECT_NEAR(angles[1][2], 0, 1e-5);
}

TEST_F(ImportGamme2000, TheMachineIsBoundNotCopiedAndOnlyMissingFilesAreInstalled)
{
    EcritTourZ();
    EcritBrut("neuf.rgh", NCVecteur3D(0, 0, 1));
    EcritBrut("present.rgh", NCVecteur3D(0, 0, 1));
    d.Ecrit("x/O1.iso", "G0 X1\n");
    d.Ecrit("b/11/O1.iso", "G0 X2\n");
    struct Releve : ClientEchange {
        EnregistrementsImport vus;
        bool ancienne = false;
        int ConfirmeImport(EnregistrementsImport& enregistrements, bool a, int& sauvegarde) override
        {
            vus = enregistrements;
            ancienne = a;
            return ClientEchange::ConfirmeImport(enregistrements, a, sauvegarde);
        }
    } releve;
    Importe(Element("machine", "vieux.mac") + Element("brut", "neuf.rgh") + Element("programme iso", "O1.iso"),
            &releve);
    const EnregistrementsImport& vus = releve.vus;
    const bool ancienne = releve.ancienne;
    int rangMachine = -1;
    for (const STRUCT_OVERWRITE& r : vus)
        if (r.type == NCGammeElement::TYPE_MACHINE) rangMachine = r.copie + r.absent;
    EXPECT_TRUE(ancienne);
    EXPECT_EQ(rangMachine, 0) << "the machine row is never acted upon";
    EXPECT_FALSE(d.Existe("b/7/vieux.mac"));
    EXPECT_TRUE(Dit(GetMessage(3, 11, 43, 0))) << "the user holds no machine of that name";
    EXPECT_TRUE(d.Existe("b/5/neuf.rgh"));
    EXPECT_EQ(d.Lit("b/11/O1.iso"), "G0 X2\n") << "an existing file is kept by default";

    // With the user's own machine of that name in this version's format, nothing is said.
    Boites().clear();
    d.Ecrit("b/7/vieux.mac", "[[Machine OrvanixXP]]\n\n[General]\nCinematique = kin\n");
    Importe(Element("machine", "vieux.mac"));
    EXPECT_FALSE(Dit(GetMessage(3, 11, 43, 0)));
    EXPECT_EQ(d.Lit("b/7/vieux.mac"), "[[Machine OrvanixXP]]\n\n[General]\nCinematique = kin\n");
}

} // namespace
