// The axis positions of the sample plan's machine, under the window layer's test display: an
// axis value set in the dialog moves the machine in the plan's state and in the scene's
// picture, Cancel puts the start position back, and the command refuses other elements; the
// full mode edits the travel limits, the zero and the special positions, and animates.
#include <gtest/gtest.h>

#include <QTest>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeMachine.h"
#include "ui/controls/CInPlaceEdit.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "scene/settings/NCReserveParam.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "ui/document/CCommandesElement.h"
#include "ui/controls/NCCadreDocument.h"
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

// Full mode, as the machine builder opens it: the cells edit the value, the travel limits and
// the machine's zero; a special position is stored and chosen again; the animation moves the
// free axes within their limits; Cancel puts every one of them back.
TEST_F(PositionAxes, TheFullModeEditsLimitsZeroAndSpecialPositionsAndCancelPutsThemBack)
{
    auto* element =
        dynamic_cast<NCGammeMachine*>(document->GetGamme()->GetPremierElement(NCGammeElement::TYPE_MACHINE));
    ASSERT_NE(element, nullptr);
    NCMachine* machine = element->GetMachineMove()->GetMachine();
    auto* dialogue = new CPositionAxeInitDlg(document->GetGamme()->GetEtat(0), element->GetMachineMove(), nullptr);
    ASSERT_TRUE(dialogue->CreeFenetre(0));
    EXPECT_FALSE(dialogue->IsRestreint());
    // The special-position controls are kept.
    dialogue->ShowWindow(SW_SHOW);
    EXPECT_TRUE(dialogue->GetDlgItem(CPositionAxeInitDlg::IDC_DEFINIR)->IsWindowVisible());
    int ligne = -1;
    for (int i = 0; i < dialogue->GetNombreLignes() && ligne < 0; ++i)
        if (dialogue->GetEntite(i)->GetLiaison().GetType() == NCLiaison::TRANSLATION) ligne = i;
    ASSERT_GE(ligne, 0);
    NCMachineEntite* axe = dialogue->GetEntite(ligne);
    const int r = dialogue->GetRegistre(ligne), degre = r - axe->GetRegistre();
    const float depart = dialogue->GetEtatMachine()->GetPosition().Get(UINT(r));
    const float min = axe->GetLiaison().GetCourseMin(degre), max = axe->GetLiaison().GetCourseMax(degre);
    const float zero = machine->GetZeroMachine().Get(UINT(r));
    const UINT speciales = machine->GetPositionsSpeciales().GetNombre();
    const NCVecteur3D avant = Origine(*dialogue, ligne);
    const long imageAvant = Image();

    // The value typed in its cell moves the axis.
    CInPlaceEdit* editeur = dialogue->EditeCellule(ligne, 1);
    ASSERT_NE(editeur, nullptr);
    CString texte;
    texte.Format("%g", depart + 15);
    editeur->SetWindowText(texte);
    editeur->SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_FLOAT_EQ(dialogue->GetEtatMachine()->GetPosition().Get(UINT(r)), depart + 15);
    EXPECT_NEAR((Origine(*dialogue, ligne) - avant).Norme(), 15.0f, 0.01f);
    EXPECT_NE(Image(), imageAvant);

    // The limits and the zero of the register.
    dialogue->ModifieCellule(ligne, 3, "1234");
    EXPECT_FLOAT_EQ(axe->GetLiaison().GetCourseMax(degre), 1234.0f);
    EXPECT_EQ(dialogue->GetGrille().GetItemText(ligne, 3), "1234");
    dialogue->ModifieCellule(ligne, 4, "7");
    EXPECT_FLOAT_EQ(machine->GetZeroMachine().Get(UINT(r)), 7.0f);
    dialogue->ModifieCellule(ligne, 2, "");
    EXPECT_FLOAT_EQ(axe->GetLiaison().GetCourseMin(degre), min);
    // A text that is no finite figure changes no value, limit or zero, and the row shows them.
    for (const char* faux : {"nan", "inf", "-inf", "1e40"}) {
        for (int colonne = 1; colonne <= 4; ++colonne) dialogue->ModifieCellule(ligne, colonne, faux);
        EXPECT_FLOAT_EQ(dialogue->GetEtatMachine()->GetPosition().Get(UINT(r)), depart + 15) << faux;
        EXPECT_FLOAT_EQ(axe->GetLiaison().GetCourseMin(degre), min) << faux;
        EXPECT_FLOAT_EQ(axe->GetLiaison().GetCourseMax(degre), 1234.0f) << faux;
        EXPECT_FLOAT_EQ(machine->GetZeroMachine().Get(UINT(r)), 7.0f) << faux;
        EXPECT_EQ(dialogue->GetGrille().GetItemText(ligne, 3), "1234") << faux;
        CInPlaceEdit* saisie = dialogue->EditeCellule(ligne, 1);
        ASSERT_NE(saisie, nullptr);
        saisie->SetWindowText(faux);
        saisie->SendMessage(WM_KILLFOCUS, 0, 0);
        EXPECT_FLOAT_EQ(dialogue->GetEtatMachine()->GetPosition().Get(UINT(r)), depart + 15) << faux;
    }

    // The position stored as a new special position, every axis put at 0, then chosen again.
    dialogue->DefinitPosition(0);
    ASSERT_EQ(machine->GetPositionsSpeciales().GetNombre(), speciales + 1);
    dialogue->ChoisitPosition(0);
    EXPECT_FLOAT_EQ(dialogue->GetEtatMachine()->GetPosition().Get(UINT(r)), 0.0f);
    dialogue->ChoisitPosition(int(speciales + 1));
    EXPECT_FLOAT_EQ(dialogue->GetEtatMachine()->GetPosition().Get(UINT(r)), depart + 15);

    // A few animation ticks move the free axes and keep them within their limits.
    dialogue->DemarreAnimation();
    EXPECT_TRUE(dialogue->IsAnimation());
    for (int i = 0; i < 5; ++i) dialogue->AnimeUnPas();
    dialogue->ArreteAnimation();
    const float anime = dialogue->GetEtatMachine()->GetPosition().Get(UINT(r));
    EXPECT_NE(anime, depart + 15);
    EXPECT_GE(anime, min);
    EXPECT_LE(anime, 1234.0f);

    dialogue->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    EXPECT_FALSE(dialogue->IsModifie());
    EXPECT_FLOAT_EQ(dialogue->GetEtatMachine()->GetPosition().Get(UINT(r)), depart);
    EXPECT_FLOAT_EQ(axe->GetLiaison().GetCourseMax(degre), max);
    EXPECT_FLOAT_EQ(machine->GetZeroMachine().Get(UINT(r)), zero);
    EXPECT_EQ(machine->GetPositionsSpeciales().GetNombre(), speciales);
    EXPECT_EQ(Image(), imageAvant);
    dialogue->DestroyWindow();
}

// Restricted, as the simulator opens it: only the value's cell can be edited.
TEST_F(PositionAxes, TheRestrictedModeEditsTheValueOnly)
{
    NCGammeElement* machine = document->GetGamme()->GetPremierElement(NCGammeElement::TYPE_MACHINE);
    CCommandesElement commandes;
    CPositionAxeInitDlg* dialogue = commandes.PositionAxes(machine, nullptr);
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->IsRestreint());
    EXPECT_FALSE(dialogue->GetDlgItem(CPositionAxeInitDlg::IDC_DEFINIR)->IsWindowVisible());
    for (int colonne : {0, 2, 3, 4, 5}) EXPECT_EQ(dialogue->EditeCellule(0, colonne), nullptr) << colonne;
    const NCMachineEntite* axe = dialogue->GetEntite(0);
    const float max = axe->GetLiaison().GetCourseMax(0);
    dialogue->ModifieCellule(0, 3, "999");
    EXPECT_FLOAT_EQ(axe->GetLiaison().GetCourseMax(0), max);
    EXPECT_NE(dialogue->EditeCellule(0, 1), nullptr);
}

// A double click on a cell opens the dialog's editor on the cells its mode allows.
TEST_F(PositionAxes, ADoubleClickOnACellEditsItAsTheModeAllows)
{
    NCGammeElement* machine = document->GetGamme()->GetPremierElement(NCGammeElement::TYPE_MACHINE);
    CCommandesElement commandes;
    CPositionAxeInitDlg* dialogue = commandes.PositionAxes(machine, nullptr);
    ASSERT_NE(dialogue, nullptr);
    CListCtrl& grille = dialogue->GetGrille();
    auto doubleClic = [&](int colonne) {
        CRect cellule;
        ASSERT_TRUE(grille.GetSubItemRect(0, colonne, LVIR_BOUNDS, cellule));
        grille.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cellule.CenterPoint().x, cellule.CenterPoint().y));
    };
    doubleClic(3); // a travel limit: refused while restricted
    EXPECT_EQ(grille.GetDlgItem(CPositionAxeInitDlg::IDC_SAISIE), nullptr);
    doubleClic(1);
    auto* editeur = dynamic_cast<CInPlaceEdit*>(grille.GetDlgItem(CPositionAxeInitDlg::IDC_SAISIE));
    ASSERT_NE(editeur, nullptr);
    const int r = dialogue->GetRegistre(0);
    const float depart = dialogue->GetEtatMachine()->GetPosition().Get(UINT(r));
    CString texte;
    texte.Format("%g", depart + 5);
    editeur->SetWindowText(texte);
    editeur->SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_FLOAT_EQ(dialogue->GetEtatMachine()->GetPosition().Get(UINT(r)), depart + 5);
}

// With the collision box ticked, a move that brings the machine into the fixture reports the
// collision and marks both objects; unticked, the marks go.
TEST_F(PositionAxes, AMoveIntoTheFixtureReportsTheCollisionWhileTheBoxIsTicked)
{
    NCGamme* gamme = document->GetGamme();
    NCReserveParam* reserve = gamme->GetReserveParam();
    ASSERT_NE(reserve, nullptr);
    for (int i = 0; i < NCReserveParam::NOMBRE; ++i)
        for (int j = 0; j < NCReserveParam::NOMBRE; ++j) reserve->SetPaire(i, j, 1);
    CCommandesElement commandes;
    CPositionAxeInitDlg* dialogue =
        commandes.PositionAxes(gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE), nullptr);
    ASSERT_NE(dialogue, nullptr);
    // Every translation axis to each end of its travel, until one collides.
    auto cherche = [&]() {
        for (int ligne = 0; ligne < dialogue->GetNombreLignes(); ++ligne) {
            const NCLiaison& liaison = dialogue->GetEntite(ligne)->GetLiaison();
            const int degre = dialogue->GetRegistre(ligne) - dialogue->GetEntite(ligne)->GetRegistre();
            for (float v : {liaison.GetCourseMin(degre), liaison.GetCourseMax(degre)}) {
                dialogue->SetValeurAxe(ligne, v);
                if (!dialogue->GetTexteCollision().IsEmpty()) return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(cherche()); // the box is not ticked
    dialogue->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    dialogue = commandes.PositionAxes(gamme->GetPremierElement(NCGammeElement::TYPE_MACHINE), nullptr);
    dialogue->CheckDlgButton(CPositionAxeInitDlg::IDC_COLLISIONS, BST_CHECKED);
    NCMachine* definition = dialogue->GetEntite(0)->GetMachine();
    for (int ligne = 0; ligne < dialogue->GetNombreLignes(); ++ligne)
        definition->SetCollisionSpeciale(2, dialogue->GetEntite(ligne)->GetId(), true); // against fixtures
    ASSERT_TRUE(cherche());
    NCAttribut* bride = nullptr;
    NCTab<NCAttribut*>& attributs = gamme->GetEtat(0)->GetAttributs();
    for (UINT i = 0; i < attributs.GetNombre(); ++i)
        if (NCAttribut* a = attributs.GetElements()[i]; a && a->GetType() == NCAttribut::BRIDE) bride = a;
    ASSERT_NE(bride, nullptr);
    ASSERT_NE(bride->GetCollision(), nullptr);
    EXPECT_EQ(bride->GetCollision()->GetCollision(), bride);
    EXPECT_EQ(bride->GetCollision()->GetType(), NCAttribut::ENTITE);

    // Unticked, the marks go and moves test nothing.
    dialogue->CheckDlgButton(CPositionAxeInitDlg::IDC_COLLISIONS, BST_UNCHECKED);
    dialogue->SendMessage(WM_COMMAND, MAKEWPARAM(CPositionAxeInitDlg::IDC_COLLISIONS, BN_CLICKED),
                          LPARAM(dialogue->GetDlgItem(CPositionAxeInitDlg::IDC_COLLISIONS)->m_hWnd));
    EXPECT_EQ(bride->GetCollision(), nullptr);
    EXPECT_FALSE(dialogue->TesteCollisions());
}

} // namespace
