// The axis positions of the sample plan's machine, under the window layer's test display: an
// axis value set in the dialog moves the machine in the plan's state and in the scene's
// picture, Cancel puts the start position back, and the command refuses other elements.
#include <gtest/gtest.h>

#include <QTest>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "ui/document/CCommandesElement.h"
#include "ui/document/NCCadreDocument.h"
#include "ui/machine/CPositionAxeInitDlg.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"

namespace {

class CCadreAxes : public SECMDIFrameWnd, public NCCadreDocument {};

class PositionAxes : public PlanSceneEssai<CCadreAxes> {
protected:
    // The global frame origin of the state's attribute of a row's element.
    NCVecteur3D Origine(CPositionAxeInitDlg& dialogue, int ligne)
    {
        NCAttributEntite* attribut = dialogue.GetEtatMachine()->GetEntites().ChercheAttribut(dialogue.GetEntite(ligne));
        return attribut ? attribut->GetRepereGlobal().GetOrigine() : NCVecteur3D();
    }
    long Image() { return SommeImage(vue->GetScene()); }
};

TEST_F(PositionAxes, AnAxisValueMovesTheMachineInTheSceneAndCancelPutsItBack)
{
    NCGammeElement* machine = document->GetGamme()->GetPremierElement(NCGammeElement::TYPE_MACHINE);
    ASSERT_NE(machine, nullptr);
    CCommandesElement commandes;
    CPositionAxeInitDlg* dialogue = commandes.PositionAxes(machine, nullptr);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->IsWindowVisible());
    ASSERT_GE(dialogue->GetNombreLignes(), 3); // X, Y, Z at least
    // The first linear axis.
    int ligne = -1;
    for (int i = 0; i < dialogue->GetNombreLignes() && ligne < 0; ++i)
        if (dialogue->GetEntite(i)->GetLiaison().GetType() == NCLiaison::TRANSLATION) ligne = i;
    ASSERT_GE(ligne, 0);
    const float depart = dialogue->GetEtatMachine()->GetPosition().Get(UINT(dialogue->GetRegistre(ligne)));
    // Offered from its element, the row is selected.
    EXPECT_EQ(commandes.PositionAxes(machine, dialogue->GetEntite(ligne)), dialogue);
    EXPECT_EQ(dialogue->GetLigneSelectionnee(), ligne);

    const NCVecteur3D avant = Origine(*dialogue, ligne);
    const long imageAvant = Image();
    dialogue->SetValeurAxe(ligne, depart + 20);
    EXPECT_FLOAT_EQ(dialogue->GetEtatMachine()->GetPosition().Get(UINT(dialogue->GetRegistre(ligne))), depart + 20);
    EXPECT_NEAR((Origine(*dialogue, ligne) - avant).Norme(), 20.0f, 0.01f);
    EXPECT_TRUE(dialogue->IsModifie());
    EXPECT_NE(Image(), imageAvant);

    dialogue->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    EXPECT_FALSE(dialogue->IsWindowVisible());
    EXPECT_FALSE(dialogue->IsModifie());
    EXPECT_NEAR((Origine(*dialogue, ligne) - avant).Norme(), 0.0f, 0.001f);
    EXPECT_EQ(Image(), imageAvant);
}

TEST_F(PositionAxes, OnlyAMachineElementOpensTheDialog)
{
    CCommandesElement commandes;
    EXPECT_EQ(commandes.PositionAxes(document->GetGamme()->GetPremierElement(NCGammeElement::TYPE_BRUT), nullptr),
              nullptr);
    EXPECT_EQ(commandes.PositionAxes(nullptr, nullptr), nullptr);
    EXPECT_EQ(application.OuvrePositionAxes(document->GetGamme(), int(document->GetGamme()->GetListe().GetNombre())),
              nullptr);
    EXPECT_EQ(application.GetDlgPositionAxes(), nullptr);
}

} // namespace
