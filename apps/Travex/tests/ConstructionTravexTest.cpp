// A machine built from New through the builder's windows: the tree, the entity dialog's
// pages and its elements, saved and read back; OK and Cancel of the entity dialog.
#include "apps/Travex/tests/Construction.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/setup/CMachineDlg.h"
#include "machine/running/NCMachineMove.h"
#include "scene/sets/NCObjetElement.h"

using namespace travex;

TEST_F(ConstructionTravex, AThreeAxisMachineFromNewIsSavedAsExpectedAndRunsAsAMachineOfTheSimulator)
{
    ASSERT_NO_FATAL_FAILURE(Demarre());
    ASSERT_NO_FATAL_FAILURE(NouvelleMachine("essai3"));
    NCMachine* machine = m_document->GetMachine();
    NCMachineEntite* racine = machine->GetEntiteBase();
    ASSERT_NE(racine, nullptr);

    using D = MachineEntiteSerieGeneralDetailsDlg;
    using B = MachineEntiteCubeDlg;
    using C = MachineEntiteCylindreDlg;
    MachineEntiteSerieDlg* d = Ajoute(ID_AJOUTE_BATI, racine, "bati");
    ASSERT_NE(d, nullptr);
    ASSERT_NO_FATAL_FAILURE(AjouteElement(*d, MachineEntiteGraphicDefinitionDlg::IDC_BOITE,
                                          {{B::IDC_XMIN, "-300"},
                                           {B::IDC_YMIN, "-200"},
                                           {B::IDC_ZMIN, "-100"},
                                           {B::IDC_XMAX, "300"},
                                           {B::IDC_YMAX, "200"},
                                           {B::IDC_ZMAX, "0"}}));
    CliqueControle(*d, IDOK);
    NCMachineEntite* bati = Entite("bati");
    ASSERT_NE(bati, nullptr);
    ASSERT_EQ(bati->GetNbElements(), 1u);
    EXPECT_EQ(bati->GetElement(0)->GetType(), unsigned(NCObjetElement::TYPE_BOITE));

    d = Ajoute(ID_AJOUTE_AXE, bati, "X", D::IDC_PLUS_X);
    ASSERT_NE(d, nullptr);
    CliqueControle(*d, IDOK);
    d = Ajoute(ID_AJOUTE_AXE, Entite("X"), "Y", D::IDC_PLUS_Y);
    CliqueControle(*d, IDOK);
    d = Ajoute(ID_AJOUTE_TABLE, Entite("Y"), "table");
    CliqueControle(*d, IDOK);
    d = Ajoute(ID_AJOUTE_AXE, bati, "Z", D::IDC_PLUS_Z);
    ASSERT_NO_FATAL_FAILURE(AjouteElement(*d, MachineEntiteGraphicDefinitionDlg::IDC_CYLINDRE,
                                          {{C::IDC_HMIN, "0"}, {C::IDC_HMAX, "150"}, {C::IDC_RMAX, "40"}}));
    CliqueControle(*d, IDOK);
    d = Ajoute(ID_AJOUTE_TETE, Entite("Z"), "broche");
    CliqueControle(*d, IDOK);

    // The tree holds the chain: X, Y and the table under the frame, Z and the head beside.
    EXPECT_GE(m_document->GetArbre()->GetCount(), 8u) << "the machine, the floor and the entities";
    for (const char* nom : {"X", "Y", "table", "Z", "broche"}) ASSERT_NE(Entite(nom), nullptr) << nom;
    EXPECT_EQ(Entite("Y")->GetParent(), Entite("X"));
    EXPECT_EQ(Entite("table")->GetParent(), Entite("Y"));
    EXPECT_EQ(Entite("broche")->GetParent(), Entite("Z"));
    EXPECT_EQ(Entite("X")->GetRegistre(), 0);
    EXPECT_EQ(Entite("Y")->GetRegistre(), 1);
    EXPECT_EQ(Entite("Z")->GetRegistre(), 2);
    EXPECT_TRUE(Entite("table")->IsTable());
    EXPECT_TRUE(Entite("broche")->IsTete());
    ASSERT_EQ(Entite("Z")->GetNbElements(), 1u);
    EXPECT_EQ(Entite("Z")->GetElement(0)->GetType(), unsigned(NCObjetElement::TYPE_CYLINDRE));

    Commande(ID_FILE_SAVE);
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_GE(m_document->GetArbre()->GetCount(), 8u) << "the tree stays after the save";
    const std::string kin = Hote("data/users/demo/Machines/essai3/control.kin");
    const std::string texte = LitFichier(kin);
    const std::string attendu = LitFichier(std::string(ORVANIX_SOURCE_DIR) + "/apps/Travex/tests/donnees/essai3.kin");
    EXPECT_EQ(texte, attendu);
    Attend(200);
    Capture("travex-essai3");

    // The simulator's machine loads the kinematics as a machine that can run.
    NCMachineMove running;
    running.SetCinematique("essai3");
    EXPECT_TRUE(running.ChargeMachine());
    ASSERT_NE(running.GetMachine(), nullptr);
    EXPECT_EQ(running.GetMachine()->GetNbTables(), 1u);
    EXPECT_EQ(running.GetMachine()->GetNbTetes(), 1u);

    // The simulator's machine dialog offers the new kinematics and loads it.
    NCSystemeFenetres& fenetres = NCSystemeFenetres::Instance();
    const NCModuleRessources* ressources = fenetres.GetRessources();
    fenetres.SetRessources(&RessourcesOrvanix8());
    CMachineDlg dialogue(UtilisateurCourant, "fraiseuse3.mch", nullptr);
    QTimer::singleShot(0, [&dialogue] {
        ASSERT_TRUE(AttendQue([&dialogue] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); }));
        auto* cinematiques = dynamic_cast<CComboBox*>(dialogue.GetDlgItem(CMachineDlg::IDC_CINEMATIQUE));
        if (cinematiques) ChoisitCombo(*cinematiques, "essai3");
        EXPECT_NE(cinematiques, nullptr);
        NCMachineMove* charge = dialogue.GetMachineMove();
        EXPECT_TRUE(charge && charge->GetMachine() && charge->GetMachine()->GetNbEntites() >= 6);
        EXPECT_EQ(charge ? charge->GetCinematique() : CString(), CString("essai3"));
        dialogue.EndDialog(IDCANCEL);
    });
    dialogue.DoModal();
    fenetres.SetRessources(ressources);
}

TEST_F(ConstructionTravex, OkKeepsTheEntitysChangesAndCancelPutsItBack)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_NE(machine, nullptr);
    NCMachineEntite* x = machine->GetEntiteRegistre(0);
    ASSERT_NE(x, nullptr);
    const CString nom = x->GetNom();
    const NCVecteur3D direction = x->GetLiaison().GetDirection();

    // Cancel: a new name and direction typed, then Cancel.
    m_document->GetArbre()->Selectionne(x);
    Commande(ID_PROPRIETES);
    MachineEntiteSerieDlg* d = m_document->GetDialogueSerie();
    ASSERT_TRUE(d && d->IsWindowVisible());
    Saisit(d->GetPageGenerale(), MachineEntiteSerieGeneralDlg::IDC_NOM, "renomme");
    EXPECT_EQ(x->GetNom(), CString("renomme")) << "the page writes at once";
    if (!d->IsDeploye()) CliqueControle(*d, MachineEntiteSerieDlg::IDC_DETAILS);
    CliqueControle(d->GetPageDetails(), MachineEntiteSerieGeneralDetailsDlg::IDC_MOINS_Z);
    CliqueControle(*d, IDCANCEL);
    EXPECT_FALSE(d->IsWindowVisible());
    x = machine->GetEntiteRegistre(0);
    EXPECT_EQ(x->GetNom(), nom);
    EXPECT_FLOAT_EQ(x->GetLiaison().GetDirection().z, direction.z);
    EXPECT_FALSE(m_document->IsModified());

    // OK: the new name stays and the document is modified.
    m_document->GetArbre()->Selectionne(x);
    Commande(ID_PROPRIETES);
    Saisit(d->GetPageGenerale(), MachineEntiteSerieGeneralDlg::IDC_NOM, "X2");
    CliqueControle(*d, IDOK);
    EXPECT_EQ(machine->GetEntiteRegistre(0)->GetNom(), CString("X2"));
    EXPECT_TRUE(m_document->IsModified());
}

// The entity's element list shows in its tab, and a row of it clicked with the mouse makes that
// element the current one: the definition below shows it.
TEST_F(ConstructionTravex, AnElementClickedInTheListIsTheOneTheDefinitionShows)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachineEntite* x = m_document->GetMachine()->GetEntiteRegistre(0);
    ASSERT_NE(x, nullptr);
    m_document->GetArbre()->Selectionne(x);
    Commande(ID_PROPRIETES);
    MachineEntiteSerieDlg* d = m_document->GetDialogueSerie();
    ASSERT_TRUE(d && d->IsWindowVisible());
    // The element page shows in both its tabs, however the user goes between the tabs.
    MachineEntiteGraphicDlg& elements = d->GetPageElements();
    for (const int onglet : {1, 0, 1, 2, 0, 1}) {
        CliqueOnglet(d->GetOngletsHaut(), onglet);
        EXPECT_EQ(elements.IsWindowVisible(), onglet != 0) << "tab " << onglet;
        EXPECT_EQ(d->GetPageGenerale().IsWindowVisible(), onglet == 0) << "tab " << onglet;
    }
    ASSERT_NE(elements.GetEnsemble(), nullptr);
    ASSERT_EQ(elements.GetListe().GetItemCount(), 1);
    CliqueControle(elements, MachineEntiteGraphicDlg::IDC_NOUVEAU);
    ASSERT_EQ(elements.GetListe().GetItemCount(), 2);
    if (!d->IsDeploye()) CliqueControle(*d, MachineEntiteSerieDlg::IDC_DETAILS);

    auto* vue = qobject_cast<QTreeWidget*>(elements.GetListe().GetWidget());
    ASSERT_NE(vue, nullptr);
    for (const int ligne : {0, 1, 0}) {
        SCOPED_TRACE(testing::Message() << "row " << ligne);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(vue->topLevelItem(ligne)).center());
        Attend(20);
        NCObjetElement* element = elements.GetEnsemble()->GetElement(ligne);
        EXPECT_EQ(elements.GetLigneCourante(), ligne);
        EXPECT_EQ(elements.GetElementCourant(), element);
        EXPECT_EQ(d->GetPageDefinition().GetElement(), element);
    }
    CliqueControle(*d, IDCANCEL);
}
