// The builder's dialogs driven as the user does: a parallel entity and its jacks, the
// machine's property sheet (motors, numbering, controller, RTCP), a kinematics insertion, the
// construction of points and edges, the repetition of an axis and the floor.
#include <cmath>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeWidget>

#include "apps/Travex/construction/CCreationAreteDlg.h"
#include "apps/Travex/construction/CCreationPointDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleGeneralDetailsDlg.h"
#include "apps/Travex/entities/MachineEntiteParalleleGeneralDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDlg.h"
#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/panels/CParametreSolDlg.h"
#include "apps/Travex/panels/CPositionSpecialeDlg.h"
#include "apps/Travex/panels/CSelectionBrutDlg.h"
#include "apps/Travex/panels/CSelectionOutilDlg.h"
#include "apps/Travex/panels/NCRepetitionDlg.h"
#include "apps/Travex/properties/CMachineDlgTemps.h"
#include "apps/Travex/properties/CMoteurDlg.h"
#include "apps/Travex/properties/CNumerotationLvoDlg.h"
#include "apps/Travex/properties/CParametreHeadDlg.h"
#include "apps/Travex/properties/CPilotageLvoDlg.h"
#include "apps/Travex/properties/CProprieteMachineDlg.h"
#include "apps/Travex/properties/CRtcpConfigDlg.h"
#include "apps/Travex/properties/NCInsertionMachineDlg.h"
#include "apps/Travex/tests/Construction.h"
#include "apps/Travex/views/CScene.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/kinematics/NCCinematiqueParallele.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "machine/state/RequetesEtat.h"
#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCPointMesure.h"
#include "machine/state/PiquageEtat.h"
#include "platform/ui/CPropertySheet.h"
#include "platform/ui/CTabCtrl.h"
#include "scene/objects/NCObjetArete.h"
#include "scene/objects/NCObjetPoint.h"
#include "services/messages/CMessage.h"
#include "ui/controls/NCSECBitmapButton.h"
#include "ui/setup/CDialogLogerr.h"

using namespace travex;

namespace {

// The tabs of the machine's property sheet.
enum {
    ONGLET_TEMPS = 1,
    ONGLET_PILOTAGE = 2,
    ONGLET_RTCP = 3,
    ONGLET_MOTEURS = 4,
    ONGLET_TETES = 5,
    ONGLET_NUMEROTATION = 6
};

NCMachineEntite* EntiteDe(NCMachine& machine, const char* nom)
{
    NCCinematique& chaine = machine.GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i)
        if (chaine.GetEntiteIndice(i)->GetNom() == nom) return chaine.GetEntiteIndice(i);
    return nullptr;
}

void CliqueOngletFeuille(CPropertySheet& feuille, int i)
{
    auto* barre = qobject_cast<QTabBar*>(feuille.GetTabControl()->GetWidget());
    ASSERT_NE(barre, nullptr);
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->tabRect(i).center());
    ASSERT_EQ(feuille.GetActiveIndex(), i);
}

// The row of the grid of the entity of that name (its label ends with the name); -1 when none.
int LigneGrille(CListCtrl& grille, const char* nom)
{
    const CString fin = CString(" ") + nom;
    for (int i = 0; i < grille.GetItemCount(); ++i) {
        const CString texte = grille.GetItemText(i, 0);
        if (texte.GetLength() >= fin.GetLength() && texte.Right(fin.GetLength()) == fin) return i;
    }
    return -1;
}

// The check box of a row toggled by the keyboard (the row made current, then Space).
void BasculeCoche(CListCtrl& grille, int ligne)
{
    auto* vue = qobject_cast<QTreeWidget*>(grille.GetWidget());
    ASSERT_NE(vue, nullptr);
    ASSERT_GE(ligne, 0);
    vue->setFocus();
    vue->setCurrentItem(vue->topLevelItem(ligne));
    QTest::keyClick(vue, Qt::Key_Space);
}

} // namespace

TEST_F(ConstructionTravex, AParallelEntityWithItsJacksIsSavedAndCancelLeavesTheMachineAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_NE(machine, nullptr);
    const int avant = machine->GetNbEntites();

    // Cancel: the new entity goes again.
    m_document->GetArbre()->Selectionne(Entite("X"));
    Commande(ID_AJOUTE_PARALLELE);
    MachineEntiteParalleleDlg* d = m_document->GetDialogueParallele();
    ASSERT_TRUE(d && d->IsWindowVisible());
    EXPECT_GT(machine->GetNbEntites(), avant) << "the dialog edits a live entity";
    CliqueControle(*d, IDCANCEL);
    EXPECT_FALSE(d->IsWindowVisible());
    EXPECT_EQ(machine->GetNbEntites(), avant);
    EXPECT_FALSE(m_document->IsModified());

    // OK: six jacks typed, then the entity saved with them.
    m_document->GetArbre()->Selectionne(Entite("X"));
    Commande(ID_AJOUTE_PARALLELE);
    ASSERT_TRUE(d->IsWindowVisible());
    Saisit(d->GetPageGenerale(), MachineEntiteParalleleGeneralDlg::IDC_NOM, "hexapode");
    Saisit(d->GetPageGenerale(), MachineEntiteParalleleGeneralDlg::IDC_VERINS, "6");
    EXPECT_EQ(d->GetPageGenerale().GetNbVerins(), 6);
    if (!d->IsDeploye()) CliqueControle(*d, MachineEntiteParalleleDlg::IDC_DETAILS);
    Attend(50);
    CaptureDialogue(*d, "travex-parallele");
    CliqueOnglet(d->GetOngletsDetails(), 1);
    EXPECT_TRUE(d->GetPageVerins().IsWindowVisible());
    EXPECT_FALSE(d->GetPageDetails().IsWindowVisible());
    EXPECT_EQ(d->GetPageVerins().GetListe().GetItemCount(), 6) << "one row a jack";
    // A jack's row clicked is the current jack.
    auto* verins = qobject_cast<QTreeWidget*>(d->GetPageVerins().GetListe().GetWidget());
    ASSERT_NE(verins, nullptr);
    QTest::mouseClick(verins->viewport(), Qt::LeftButton, {}, verins->visualItemRect(verins->topLevelItem(3)).center());
    EXPECT_EQ(d->GetPageVerins().GetVerinCourant(), 3);
    CliqueControle(*d, IDOK);
    NCMachineEntite* hexapode = Entite("hexapode");
    ASSERT_NE(hexapode, nullptr);
    EXPECT_TRUE(hexapode->IsParallele());
    EXPECT_EQ(hexapode->GetParent(), Entite("X"));
    ASSERT_NE(hexapode->GetCinematiqueParallele(), nullptr);
    EXPECT_EQ(hexapode->GetCinematiqueParallele()->GetNbVerins(), 6);
    EXPECT_TRUE(m_document->IsModified());

    Commande(ID_FILE_SAVE);
    EXPECT_FALSE(m_document->IsModified());
    NCMachine relue;
    ASSERT_EQ(relue.ChargeMachine(m_document->GetCheminKin()), 0);
    NCMachineEntite* lu = EntiteDe(relue, "hexapode");
    ASSERT_NE(lu, nullptr);
    EXPECT_TRUE(lu->IsParallele());
    ASSERT_NE(lu->GetCinematiqueParallele(), nullptr);
    EXPECT_EQ(lu->GetCinematiqueParallele()->GetNbVerins(), 6);
}

// A new parallel entity comes with three jacks: its Jacks tab, picked once the details are
// open, lists them.
TEST_F(ConstructionTravex, ANewParallelEntitysJacksTabListsItsThreeJacks)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    m_document->GetArbre()->Selectionne(Entite("X"));
    Commande(ID_AJOUTE_PARALLELE);
    MachineEntiteParalleleDlg* d = m_document->GetDialogueParallele();
    ASSERT_TRUE(d && d->IsWindowVisible());
    EXPECT_EQ(d->GetPageGenerale().GetNbVerins(), 3);
    if (!d->IsDeploye()) CliqueControle(*d, MachineEntiteParalleleDlg::IDC_DETAILS);
    Attend(50);
    CliqueOnglet(d->GetOngletsDetails(), 1);
    Attend(20);
    EXPECT_TRUE(d->GetPageVerins().IsWindowVisible());
    EXPECT_EQ(d->GetPageVerins().GetListe().GetItemCount(), 3) << "one row a jack";
    CliqueControle(*d, IDCANCEL);
}

TEST_F(ConstructionTravex, TheSerialAndParallelGeneralTabsWriteTheEntitysChannelRegisterAndMountingAtOnce)
{
    // The fields both general tabs share: a negative channel is shown and written as 0, a typed
    // channel or register and a click on Mounting go into the entity as soon as they are made.
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    auto Verifie = [&](MachineEntiteGeneralDlg& page, CWnd& dialogue) {
        NCMachineEntite* entite = page.GetEntite();
        ASSERT_NE(entite, nullptr);
        const bool montage = entite->IsMontage();
        Saisit(page, MachineEntiteGeneralDlg::IDC_CANAL, "-3");
        EXPECT_EQ(entite->GetCanal(), 0);
        CString canal;
        page.GetDlgItem(MachineEntiteGeneralDlg::IDC_CANAL)->GetWindowText(canal);
        EXPECT_EQ(canal, CString("0"));
        Saisit(page, MachineEntiteGeneralDlg::IDC_CANAL, "2");
        EXPECT_EQ(entite->GetCanal(), 2);
        Saisit(page, MachineEntiteGeneralDlg::IDC_REGISTRE, "7");
        EXPECT_EQ(entite->GetRegistre(), 7);
        CliqueControle(page, MachineEntiteGeneralDlg::IDC_MONTAGE);
        EXPECT_EQ(entite->IsMontage(), !montage);
        CliqueControle(dialogue, IDCANCEL);
        EXPECT_FALSE(dialogue.IsWindowVisible());
    };
    m_document->GetArbre()->Selectionne(Entite("X"));
    Commande(ID_PROPRIETES);
    MachineEntiteSerieDlg* serie = m_document->GetDialogueSerie();
    ASSERT_TRUE(serie && serie->IsWindowVisible());
    SCOPED_TRACE("serial");
    Verifie(serie->GetPageGenerale(), *serie);
    m_document->GetArbre()->Selectionne(Entite("X"));
    Commande(ID_AJOUTE_PARALLELE);
    MachineEntiteParalleleDlg* parallele = m_document->GetDialogueParallele();
    ASSERT_TRUE(parallele && parallele->IsWindowVisible());
    SCOPED_TRACE("parallel");
    Verifie(parallele->GetPageGenerale(), *parallele);
}

TEST_F(ConstructionTravex, ThePropertySheetMotorisesNumbersDrivesAndConfiguresRtcpOnTheFiveAxisHead)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(Entite("B"), nullptr);
    const UINT rtcpAvant = machine->GetListeRtcpConfig().GetNombre();
    const CString kin = m_document->GetCheminKin();
    const std::string texteAvant = LitFichier(Hote("data/users/demo/Machines/fraiseuse5/control.kin"));
    const CString controleur = Windows("data/users/demo/Controleurs/fraisage5_iso/control.lvo");

    // Cancel first: every page's change is undone, and the machine is not marked changed.
    EXPECT_FALSE(m_document->IsModified());
    const float changementOutil = machine->GetTemps().m_fChgTool;
    QuandVisible<CProprieteMachineDlg>([&](CProprieteMachineDlg& feuille) {
        CliqueOngletFeuille(feuille, ONGLET_TEMPS);
        Saisit(feuille.GetPageTemps(), CMachineDlgTemps::IDC_BLOC + 1, "7.5");
        EXPECT_FLOAT_EQ(machine->GetTemps().m_fChgTool, 7.5f);
        CliqueOngletFeuille(feuille, ONGLET_MOTEURS);
        BasculeCoche(feuille.GetPageMoteurs().GetGrille(), LigneGrille(feuille.GetPageMoteurs().GetGrille(), "B"));
        EXPECT_TRUE(Entite("B")->IsMoteur());
        CliqueOngletFeuille(feuille, ONGLET_RTCP);
        CliqueControle(feuille.GetPageRtcp(), CRtcpConfigDlg::IDC_NOUVEAU);
        Clique(&feuille.GetBoutonAnnuler());
    });
    Commande(ID_PROPRIETES_MACHINE);
    EXPECT_FALSE(Entite("B")->IsMoteur());
    EXPECT_EQ(machine->GetListeRtcpConfig().GetNombre(), rtcpAvant);
    EXPECT_FLOAT_EQ(machine->GetTemps().m_fChgTool, changementOutil);
    EXPECT_FALSE(m_document->IsModified()) << "the cancelled sheet marked the machine changed";
    Commande(ID_FILE_SAVE);
    EXPECT_EQ(LitFichier(Hote("data/users/demo/Machines/fraiseuse5/control.kin")), texteAvant);

    // OK: B motorised and numbered, the sample ISO definition as the controller, a second RTCP
    // configuration on B and C with its pivot; a native library refused on the way.
    QuandVisible<CProprieteMachineDlg>([&](CProprieteMachineDlg& feuille) {
        CliqueOngletFeuille(feuille, ONGLET_MOTEURS);
        CMoteurDlg& moteurs = feuille.GetPageMoteurs();
        BasculeCoche(moteurs.GetGrille(), LigneGrille(moteurs.GetGrille(), "B"));
        EXPECT_TRUE(Entite("B")->IsMoteur());
        // The tolerance field keeps its odd rounding: 12.5 shows 10.
        Saisit(moteurs, CMoteurDlg::IDC_TOLERANCE, "12.5");
        CString tolerance;
        moteurs.GetDlgItemText(CMoteurDlg::IDC_TOLERANCE, tolerance);
        EXPECT_EQ(tolerance, CString("10"));

        CliqueOngletFeuille(feuille, ONGLET_NUMEROTATION);
        CNumerotationLvoDlg& numeros = feuille.GetPageNumerotation();
        const int ligne = LigneGrille(numeros.GetGrille(), "B");
        ASSERT_GE(ligne, 0) << "a motorised axis is numbered";
        EXPECT_TRUE(TapeCellule(numeros.GetGrille(), ligne, 1, "7"));
        EXPECT_EQ(Entite("B")->GetNumUlvo(), 7);

        CliqueOngletFeuille(feuille, ONGLET_PILOTAGE);
        CPilotageLvoDlg& pilotage = feuille.GetPagePilotage();
        m_boites.AjouteFichier(Windows("data/users/demo/Controleurs/fraisage5_iso/libpilote.so"));
        CliqueControle(pilotage, CPilotageLvoDlg::IDC_PARCOURIR);
        ASSERT_EQ(m_boites.GetBoites().size(), 1u) << "a native driver library is refused";
        EXPECT_EQ(m_boites.GetBoites()[0].texte.Find(GetMessage(2, 117, 3, 13)), 0);
        EXPECT_EQ(machine->GetNomMGI().Find(".so"), -1);
        // The sample definition has no CALL_MU: a number 3 typed for B makes the check fail,
        // 0 passes.
        CWnd* erreurs = pilotage.GetDlgItem(CPilotageLvoDlg::IDC_ERREURS);
        int b = -1;
        for (int i = 0; i < pilotage.GetGrille().GetItemCount(); ++i)
            if (pilotage.GetGrille().GetItemText(i, 0).Find("B :") == 0) b = i;
        ASSERT_GE(b, 0);
        EXPECT_TRUE(TapeCellule(pilotage.GetGrille(), b, 1, "3"));
        EXPECT_EQ(Entite("B")->GetCallMu(), 3u);
        m_boites.AjouteFichier(controleur.c_str());
        CliqueControle(pilotage, CPilotageLvoDlg::IDC_PARCOURIR);
        EXPECT_EQ(machine->GetNomMGI(), CString("fraisage5_iso\\control.lvo"));
        EXPECT_TRUE(erreurs->IsWindowVisible());
        EXPECT_TRUE(TapeCellule(pilotage.GetGrille(), b, 1, "0"));
        EXPECT_EQ(Entite("B")->GetCallMu(), 0u);
        m_boites.AjouteFichier(controleur.c_str());
        CliqueControle(pilotage, CPilotageLvoDlg::IDC_PARCOURIR);
        EXPECT_FALSE(erreurs->IsWindowVisible());
        EXPECT_EQ(m_boites.GetBoites().size(), 1u) << "no message for a definition that loads";

        CliqueOngletFeuille(feuille, ONGLET_RTCP);
        CRtcpConfigDlg& rtcp = feuille.GetPageRtcp();
        CliqueControle(rtcp, CRtcpConfigDlg::IDC_NOUVEAU);
        const int nouvelle = rtcp.GetGrille().GetItemCount() - 1;
        ASSERT_EQ(nouvelle, int(rtcpAvant));
        EXPECT_TRUE(ChoisitCellule(rtcp.GetGrille(), nouvelle, 2, "B"));
        EXPECT_TRUE(ChoisitCellule(rtcp.GetGrille(), nouvelle, 3, "C"));
        Saisit(rtcp, CRtcpConfigDlg::IDC_PIVOT_Z, "-150");
        CaptureDialogue(feuille, "travex-proprietes");
        Clique(&feuille.GetBoutonOk());
    });
    Commande(ID_PROPRIETES_MACHINE);
    EXPECT_TRUE(m_document->IsModified());
    Commande(ID_FILE_SAVE);

    NCMachine relue;
    ASSERT_EQ(relue.ChargeMachine(kin), 0);
    NCMachineEntite* b = EntiteDe(relue, "B");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->IsMoteur());
    EXPECT_EQ(b->GetNumUlvo(), 7);
    EXPECT_EQ(relue.GetNomMGI(), CString("fraisage5_iso\\control.lvo"));
    EXPECT_EQ(b->GetCallMu(), 0u);
    NCListeRtcpConfig& configurations = relue.GetListeRtcpConfig();
    ASSERT_EQ(configurations.GetNombre(), rtcpAvant + 1);
    NCRtcpConfig& c = *configurations.Element(rtcpAvant);
    ASSERT_GE(c.GetNomsAxes().GetNombre(), 2u);
    EXPECT_EQ(*c.GetNomsAxes().Element(0), CString("B"));
    EXPECT_EQ(*c.GetNomsAxes().Element(1), CString("C"));
    EXPECT_FLOAT_EQ(c.GetPivot().z, -150.0f);
}

// A text pasted into an edit, as Ctrl+V puts it over the whole field, then the focus leaves it.
void Colle(CWnd& fenetre, int id, const char* texte)
{
    CWnd* champ = fenetre.GetDlgItem(id);
    ASSERT_NE(champ, nullptr);
    auto* ligne = qobject_cast<QLineEdit*>(champ->GetWidget());
    ASSERT_NE(ligne, nullptr);
    QGuiApplication::clipboard()->setText(texte);
    ligne->setFocus();
    ligne->selectAll();
    QTest::keyClick(ligne, Qt::Key_V, Qt::ControlModifier);
    if (*texte) {
        EXPECT_EQ(ligne->text(), QString(texte)) << "the paste went in";
    }
    QuitteChamp(champ);
}

CString TexteChamp(CWnd& fenetre, int id)
{
    CString texte;
    fenetre.GetDlgItemText(id, texte);
    return texte;
}

// Texts that are no finite figure, pasted into a cycle time or a pivot or typed into a cell of
// the axes' times or of a special position, leave the machine's value as it was and show it
// again: "nan" and "inf" went into the machine's file, which the simulator reads.
TEST_F(ConstructionTravex, TextsThatAreNoFiniteFiguresLeaveTimesPivotsAndSpecialPositionsAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_NE(machine, nullptr);
    const char* const refuses[] = {"nan", "inf", "-inf", "1e40", "abc", "12abc", ""};

    Commande(ID_POSITIONS_SPECIALES);
    CPositionSpecialeDlg* speciales = m_document->GetPanneauPositionSpeciale();
    ASSERT_TRUE(speciales && speciales->IsWindowVisible());
    CliqueControle(*speciales, CPositionSpecialeDlg::IDC_NOUVEAU);
    CGridListCtrl& positions = speciales->GetGrille();
    const int ligne = positions.GetItemCount() - 1;
    ASSERT_TRUE(TapeCellule(positions, ligne, 1, "125.5"));
    for (const char* texte : refuses) {
        ASSERT_TRUE(TapeCellule(positions, ligne, 1, texte));
        EXPECT_EQ(positions.GetItemText(ligne, 1), CString("125.5")) << texte;
    }
    CliqueControle(*speciales, IDOK);

    QuandVisible<CProprieteMachineDlg>([&](CProprieteMachineDlg& feuille) {
        CliqueOngletFeuille(feuille, ONGLET_TEMPS);
        CMachineDlgTemps& temps = feuille.GetPageTemps();
        Saisit(temps, CMachineDlgTemps::IDC_BLOC, "0.25");
        ASSERT_TRUE(TapeCellule(temps.GetGrille(), 0, 1, "12000"));
        const CString vitesse = temps.GetGrille().GetItemText(0, 1);
        for (const char* texte : refuses) {
            Colle(temps, CMachineDlgTemps::IDC_BLOC, texte);
            EXPECT_FLOAT_EQ(machine->GetTemps().m_fBloc, 0.25f) << texte;
            EXPECT_EQ(TexteChamp(temps, CMachineDlgTemps::IDC_BLOC), CString("0.25")) << texte;
            ASSERT_TRUE(TapeCellule(temps.GetGrille(), 0, 1, texte));
            EXPECT_EQ(temps.GetGrille().GetItemText(0, 1), vitesse) << texte;
        }
        // Typed key by key, "nan" is no figure at any key: the time stays, shown again.
        const float changement = machine->GetTemps().m_fChgTool;
        Saisit(temps, CMachineDlgTemps::IDC_BLOC + 1, "nan");
        EXPECT_FLOAT_EQ(machine->GetTemps().m_fChgTool, changement);
        EXPECT_EQ(TexteChamp(temps, CMachineDlgTemps::IDC_BLOC + 1), TexteReel(changement));

        CliqueOngletFeuille(feuille, ONGLET_RTCP);
        CRtcpConfigDlg& rtcp = feuille.GetPageRtcp();
        CliqueControle(rtcp, CRtcpConfigDlg::IDC_NOUVEAU);
        const int configuration = rtcp.GetGrille().GetItemCount() - 1;
        Saisit(rtcp, CRtcpConfigDlg::IDC_PIVOT_Z, "-150");
        for (const char* texte : refuses) {
            Colle(rtcp, CRtcpConfigDlg::IDC_PIVOT_Z, texte);
            EXPECT_FLOAT_EQ(rtcp.GetListe().GetConfig(configuration)->GetPivot().z, -150.0f) << texte;
            EXPECT_EQ(TexteChamp(rtcp, CRtcpConfigDlg::IDC_PIVOT_Z), CString("-150")) << texte;
        }
        Clique(&feuille.GetBoutonOk());
    });
    Commande(ID_PROPRIETES_MACHINE);
    Commande(ID_FILE_SAVE);
    const std::string sauve = LitFichier(Hote("data/users/demo/Machines/fraiseuse5/control.kin"));
    EXPECT_EQ(sauve.find("nan"), std::string::npos);
    EXPECT_EQ(sauve.find("inf"), std::string::npos);
    EXPECT_NE(sauve.find("bloc = 0.250000"), std::string::npos);
}

// The sheet's whole-number cells (a head's pocket, an axis's controller number and CALL_MU, a
// master head, an RTCP configuration's channel and number) keep their value for a text that is
// no whole number: letters or a figure past an int's range, which wrapped round (99999999999
// became 1215752191 in the machine's file).
TEST_F(ConstructionTravex, TextsThatAreNoWholeNumbersLeaveTheSheetsNumbersAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(Entite("B"), nullptr);
    const char* const refuses[] = {"99999999999", "-99999999999", "2147483648", "abc", "12abc"};
    QuandVisible<CProprieteMachineDlg>([&](CProprieteMachineDlg& feuille) {
        CliqueOngletFeuille(feuille, ONGLET_TETES);
        NCListCtrl& tetes = feuille.GetPageTetes().GetGrille();
        ASSERT_GT(tetes.GetItemCount(), 0);
        ASSERT_TRUE(TapeCellule(tetes, 0, 1, "12"));
        const CString pot = tetes.GetItemText(0, 1);
        EXPECT_EQ(pot, CString("12"));

        CliqueOngletFeuille(feuille, ONGLET_MOTEURS);
        CMoteurDlg& moteurs = feuille.GetPageMoteurs();
        BasculeCoche(moteurs.GetGrille(), LigneGrille(moteurs.GetGrille(), "B"));
        CliqueOngletFeuille(feuille, ONGLET_NUMEROTATION);
        CGridListCtrl& numeros = feuille.GetPageNumerotation().GetGrille();
        const int b = LigneGrille(numeros, "B");
        ASSERT_GE(b, 0);
        ASSERT_TRUE(TapeCellule(numeros, b, 1, "7"));

        CliqueOngletFeuille(feuille, ONGLET_PILOTAGE);
        CGridListCtrl& pilotage = feuille.GetPagePilotage().GetGrille();
        int p = -1;
        for (int i = 0; i < pilotage.GetItemCount(); ++i)
            if (pilotage.GetItemText(i, 0).Find("B :") == 0) p = i;
        ASSERT_GE(p, 0);
        ASSERT_TRUE(TapeCellule(pilotage, p, 1, "3"));
        ASSERT_TRUE(TapeCellule(pilotage, p, 2, "1"));

        CliqueOngletFeuille(feuille, ONGLET_RTCP);
        CRtcpConfigDlg& rtcp = feuille.GetPageRtcp();
        CliqueControle(rtcp, CRtcpConfigDlg::IDC_NOUVEAU);
        const int configuration = rtcp.GetGrille().GetItemCount() - 1;
        ASSERT_TRUE(TapeCellule(rtcp.GetGrille(), configuration, 0, "1"));
        ASSERT_TRUE(TapeCellule(rtcp.GetGrille(), configuration, 1, "4"));

        for (const char* texte : refuses) {
            SCOPED_TRACE(texte);
            CliqueOngletFeuille(feuille, ONGLET_TETES);
            ASSERT_TRUE(TapeCellule(tetes, 0, 1, texte));
            EXPECT_EQ(tetes.GetItemText(0, 1), pot);
            CliqueOngletFeuille(feuille, ONGLET_NUMEROTATION);
            ASSERT_TRUE(TapeCellule(numeros, b, 1, texte));
            CliqueOngletFeuille(feuille, ONGLET_PILOTAGE);
            ASSERT_TRUE(TapeCellule(pilotage, p, 1, texte));
            ASSERT_TRUE(TapeCellule(pilotage, p, 2, texte));
            CliqueOngletFeuille(feuille, ONGLET_RTCP);
            ASSERT_TRUE(TapeCellule(rtcp.GetGrille(), configuration, 0, texte));
            ASSERT_TRUE(TapeCellule(rtcp.GetGrille(), configuration, 1, texte));
            EXPECT_EQ(Entite("B")->GetNumUlvo(), 7);
            EXPECT_EQ(Entite("B")->GetCallMu(), 3u);
            EXPECT_EQ(Entite("B")->GetIdTeteMaitre(), 1);
            EXPECT_EQ(rtcp.GetListe().GetConfig(configuration)->GetCanal(), 1);
            EXPECT_EQ(rtcp.GetListe().GetConfig(configuration)->GetNumUlvo(), 4);
        }
        Clique(&feuille.GetBoutonOk());
    });
    Commande(ID_PROPRIETES_MACHINE);
    Commande(ID_FILE_SAVE);
    const std::string sauve = LitFichier(Hote("data/users/demo/Machines/fraiseuse5/control.kin"));
    EXPECT_NE(sauve.find("num_pot = 12"), std::string::npos);
    EXPECT_EQ(sauve.find("1215752191"), std::string::npos);
}

TEST_F(ConstructionTravex, AKinematicsInsertionCopiesTheOtherMachinesChainUnderTheChosenAxis)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    const int avant = machine->GetNbEntites();
    NCMachine tour;
    ASSERT_EQ(tour.ChargeMachine(Windows("data/users/demo/Machines/tour2/control.kin")), 0);
    const CString autre = Windows("data/users/demo/Machines/tour2/control.kin");

    // Cancel inserts nothing.
    QuandVisible<NCInsertionMachineDlg>([](NCInsertionMachineDlg& d) { CliqueControle(d, IDCANCEL); });
    Commande(ID_INSERE_CINEMATIQUE);
    EXPECT_EQ(machine->GetNbEntites(), avant);

    QuandVisible<NCInsertionMachineDlg>([&](NCInsertionMachineDlg& d) {
        m_boites.AjouteFichier(autre.c_str());
        CliqueControle(d, NCInsertionMachineDlg::IDC_PARCOURIR);
        ChoisitCombo(d.GetListeEntites(), "Z : 2");
        EXPECT_EQ(d.GetEntite(), Entite("Z"));
        CliqueControle(d, IDOK);
    });
    Commande(ID_INSERE_CINEMATIQUE);
    EXPECT_GT(machine->GetNbEntites(), avant);
    EXPECT_TRUE(m_document->IsModified());
    // Every entity of the lathe but its root hangs now below Z.
    NCCinematique dessous(machine);
    machine->GetDescendants(Entite("Z"), dessous);
    EXPECT_GE(int(dessous.GetNombre()), 1 + tour.GetNbEntites() - 2) << "the head and the lathe's chain";
    EXPECT_TRUE(m_boites.GetBoites().empty());
}

TEST_F(ConstructionTravex, PointsAndEdgesAreBuiltFromTypedPointsAndCancelRemovesThem)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    TravexInfoView* info = m_document->GetVueInfo();
    ASSERT_NE(info, nullptr);
    const auto saisitPoint = [](CWnd& d, int k, const char* x, const char* y, const char* z) {
        Saisit(d, 1027 + k, x);
        Saisit(d, 1030 + k, y);
        Saisit(d, 1033 + k, z);
    };

    // An edge between two points.
    Commande(ID_ARETE_DEUX_POINTS);
    CCreationAreteDlg* arete = m_document->GetPanneauArete();
    ASSERT_TRUE(arete && arete->IsWindowVisible());
    saisitPoint(*arete, 0, "0", "0", "0");
    saisitPoint(*arete, 1, "100", "0", "40");
    auto* bord = dynamic_cast<NCObjetArete*>(arete->GetResultat());
    ASSERT_NE(bord, nullptr);
    EXPECT_FLOAT_EQ(bord->GetFin().x, 100.0f);
    EXPECT_FLOAT_EQ(bord->GetFin().z, 40.0f);
    CliqueControle(*arete, IDOK);
    EXPECT_FALSE(arete->IsWindowVisible());
    EXPECT_EQ(info->GetObjets().GetNombre(), 1u) << "the edge stays after OK";

    // The middle of two points, and the centre of the circle through three.
    struct Cas {
        UINT commande;
        std::vector<std::array<const char*, 3>> points;
        float x, y, z;
    };
    const Cas cas[] = {
        {ID_POINT_MILIEU, {{"0", "0", "0"}, {"100", "50", "20"}}, 50, 25, 10},
        {ID_POINT_TROIS_POINTS, {{"10", "0", "0"}, {"-10", "0", "0"}, {"0", "10", "0"}}, 0, 0, 0},
    };
    CCreationPointDlg* point = nullptr;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        Commande(c.commande);
        point = m_document->GetPanneauPoint();
        ASSERT_TRUE(point && point->IsWindowVisible());
        for (size_t k = 0; k < c.points.size(); ++k)
            saisitPoint(*point, int(k), c.points[k][0], c.points[k][1], c.points[k][2]);
        auto* resultat = dynamic_cast<NCObjetPoint*>(point->GetResultat());
        ASSERT_NE(resultat, nullptr);
        EXPECT_NEAR(resultat->GetPoint().x, c.x, 1e-4);
        EXPECT_NEAR(resultat->GetPoint().y, c.y, 1e-4);
        EXPECT_NEAR(resultat->GetPoint().z, c.z, 1e-4);
        CString texte;
        point->GetDlgItemText(1036, texte);
        EXPECT_FLOAT_EQ(float(std::atof(texte)), c.x);
        if (c.commande == ID_POINT_MILIEU) {
            EXPECT_FALSE(point->GetDlgItem(1029)->IsWindowVisible()) << "no third row in the middle mode";
            CliqueControle(*point, IDOK);
        }
    }
    const UINT objets = info->GetObjets().GetNombre();
    EXPECT_EQ(objets, 3u) << "the edge, the middle point and the centre";
    CliqueControle(*point, IDCANCEL);
    EXPECT_EQ(info->GetObjets().GetNombre(), objets - 1) << "Cancel removes the point it built";
}

TEST_F(ConstructionTravex, APointIsBuiltInTheMiddleOfTwoPointsPickedOnTheMachinesEdges)
{
    ASSERT_NO_FATAL_FAILURE(OuvreVue());
    TravexView* vue = m_pVue;
    CScene& scene = vue->GetSceneTravex();
    EvenementsVue& evenements = *m_pEvenements;

    // The view's size settled first (a busy machine lays the frame out later): the points
    // below are window points of that size.
    QWidget* widget = vue->GetWidget();
    ASSERT_TRUE(AttendQue([&] {
        QCoreApplication::sendPostedEvents();
        return scene.GetLargeur() == widget->width() && scene.GetHauteur() == widget->height();
    }));

    // Two window points where the machine's geometry has a vertex on an edge, found as the
    // scene locates them (no event). They lie apart on the screen too, so that the second
    // pick does not land on the first one's marker (a pick takes a marked point under it).
    std::vector<std::pair<QPoint, NCVecteur3D>> sommets;
    for (int y = 20; y < scene.GetHauteur() && sommets.size() < 2; y += 30)
        for (int x = 20; x < scene.GetLargeur() && sommets.size() < 2; x += 30) {
            NCPointMesure requete(0, NCPointMesure::CHOIX_NOMME, 1, true, nullptr);
            if (!PiqueEtat(x, y, &scene, nullptr, m_document->GetEtat(), &requete) || !requete.m_bTrouve) continue;
            const NCVecteur3D p = requete.m_premierGlobal.GetOrigine();
            if (sommets.empty() ||
                ((p - sommets[0].second).Norme() > 1 && (QPoint(x, y) - sommets[0].first).manhattanLength() >= 90))
                sommets.push_back({QPoint(x, y), p});
        }
    ASSERT_EQ(sommets.size(), 2u);

    // Each point picked as the user does: its pick button, then the pick gesture (a double
    // click) in the view; the dialog hides while it waits for the pick.
    Commande(ID_POINT_MILIEU);
    CCreationPointDlg* dialogue = m_document->GetPanneauPoint();
    ASSERT_TRUE(dialogue && dialogue->IsWindowVisible());
    TravexInfoView* info = m_document->GetVueInfo();
    for (int k = 0; k < 2; ++k) {
        CliqueControle(*dialogue, NCConstructionDlg::IDC_PIQUE1 + k);
        EXPECT_FALSE(dialogue->IsWindowVisible()) << k;
        evenements.DoubleClic(sommets[size_t(k)].first);
        ASSERT_TRUE(AttendQue([&] { return dialogue->IsPointDefini(k); })) << k;
        EXPECT_TRUE(dialogue->IsWindowVisible()) << k;
        EXPECT_NEAR((dialogue->GetPoint(k) - sommets[size_t(k)].second).Norme(), 0.0, 1e-3)
            << k << ": picked at " << sommets[size_t(k)].first.x() << "," << sommets[size_t(k)].first.y() << " in "
            << scene.GetLargeur() << "x" << scene.GetHauteur();
        ASSERT_NE(dialogue->GetMarqueur(k), nullptr) << "the pick leaves a marker";
    }
    const NCVecteur3D milieu = (sommets[0].second + sommets[1].second) * 0.5f;
    auto* resultat = dynamic_cast<NCObjetPoint*>(dialogue->GetResultat());
    ASSERT_NE(resultat, nullptr);
    EXPECT_NEAR((resultat->GetPoint() - milieu).Norme(), 0.0, 1e-3);
    CString texte;
    dialogue->GetDlgItemText(1036, texte);
    EXPECT_NEAR(std::atof(texte), milieu.x, 1e-2);

    Capture("travex-point-milieu");

    // OK keeps the point; the pick markers go.
    CliqueControle(*dialogue, IDOK);
    EXPECT_FALSE(dialogue->IsWindowVisible());
    ASSERT_EQ(info->GetObjets().GetNombre(), 1u);
    EXPECT_EQ(info->GetObjets().GetObjet(0), resultat);
}

namespace {

// The texts of a window's buttons, labels, frames, lists (headers and rows) and drop-downs that still
// carry the templates' "_" mark or that the catalogue did not hold: texts the dialog should
// have taken from the user's catalogue.
std::vector<std::string> TextesDeModele(QWidget* fenetre)
{
    std::vector<std::string> textes;
    const auto note = [&](QWidget* w, const QString& texte) {
        if (w->isVisibleTo(fenetre) && (texte.startsWith('_') || texte.contains("Unknown message")))
            textes.push_back(texte.toStdString());
    };
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) note(b, b->text());
    for (QLabel* l : fenetre->findChildren<QLabel*>()) note(l, l->text());
    for (QGroupBox* g : fenetre->findChildren<QGroupBox*>()) note(g, g->title());
    // The cells of every list, grid and tree, with their column headers.
    for (QAbstractItemView* v : fenetre->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        if (!m) continue;
        for (int c = 0; c < m->columnCount(); ++c) note(v, m->headerData(c, Qt::Horizontal).toString());
        std::vector<QModelIndex> parents{QModelIndex()};
        while (!parents.empty()) {
            const QModelIndex parent = parents.back();
            parents.pop_back();
            for (int r = 0; r < m->rowCount(parent); ++r)
                for (int c = 0; c < m->columnCount(parent); ++c) {
                    const QModelIndex i = m->index(r, c, parent);
                    note(v, m->data(i).toString());
                    if (c == 0 && m->hasChildren(i)) parents.push_back(i);
                }
        }
    }
    for (QComboBox* c : fenetre->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) note(c, c->itemText(i));
    return textes;
}

// The captions of a window's buttons and labels that their control cuts: the text is wider
// than the room the control leaves it.
std::vector<std::string> LibellesCoupes(QWidget* fenetre)
{
    std::vector<std::string> coupes;
    const auto largeur = [](const QWidget* w, QString texte) {
        texte.remove('&');
        return w->fontMetrics().horizontalAdvance(texte);
    };
    // A picture button keeps a place for its text beside the picture (none when the picture is
    // centred alone).
    for (QPushButton* b : fenetre->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(fenetre) || b->text().isEmpty()) continue;
        int place = b->width() - 6;
        if (auto* image = dynamic_cast<stingray::foundation::NCSECBitmapButton*>(NCPont::FenetreDeObjet(b))) {
            if (image->GetAlignement() == stingray::foundation::NCSECBitmapButton::CENTRE) continue;
            place = image->GetRectTexte().Width();
        }
        if (largeur(b, b->text()) > place) coupes.push_back(b->text().toStdString());
    }
    // A check box or a radio button needs its mark beside its text.
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>())
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->isVisibleTo(fenetre) &&
            !b->text().isEmpty() && b->sizeHint().width() > b->width())
            coupes.push_back(b->text().toStdString());
    for (QLabel* l : fenetre->findChildren<QLabel*>())
        if (l->isVisibleTo(fenetre) && !l->wordWrap() && !l->text().isEmpty() && largeur(l, l->text()) > l->width())
            coupes.push_back(l->text().toStdString());
    return coupes;
}

// The dialog window shown now, apart from the main frame and its panes.
CDialog* DialogueOuvert()
{
    CWnd* w = NCSystemeFenetres::Instance().TrouveFenetre([](CWnd& f) {
        return dynamic_cast<CDialog*>(&f) && f.GetSafeHwnd() && f.IsWindowVisible() && f.GetWidget()->isWindow();
    });
    return dynamic_cast<CDialog*>(w);
}

} // namespace

// Every dialog of the menus and of an entity's context menu shows its buttons and labels in
// the user's language, not the templates' placeholders.
TEST_F(ConstructionTravex, EveryDialogShowsItsTextsFromTheCatalogue)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    NCMachineEntite* axe = Entite("X");
    ASSERT_NE(axe, nullptr);
    struct Cas {
        UINT commande;
        bool arbre; // from the entity's context menu in the tree
    };
    const Cas cas[] = {{ID_DIALOGUE_POSITION, false},
                       {ID_POSITIONS_AXES, false},
                       {ID_POSITIONS_SPECIALES, false},
                       {ID_PROPRIETES_MACHINE, false},
                       {ID_PARAMETRES_AFFICHAGE, false},
                       {ID_INSERE_CINEMATIQUE, false},
                       {ID_POINT_MILIEU, false},
                       {ID_POINT_TROIS_POINTS, false},
                       {ID_ARETE_DEUX_POINTS, false},
                       {ID_ENTITE_PROPRIETES, true},
                       {ID_ENTITE_MISE_EN_POSITION, true},
                       {ID_ENTITE_PARAMETRES_AFFICHAGE, true},
                       {ID_PARAMETRES_SOL, false},
                       {ID_FILE_NEW, false},
                       {ID_NOUVELLE_MACHINE_PARALLELE, false},
                       {ID_APP_ABOUT, false},
                       {ID_CHANGE_UTILISATEUR, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "command " << c.commande);
        m_document->GetArbre()->Selectionne(axe);
        std::vector<std::string> textes, coupes;
        bool vu = false;
        const auto regarde = [&](CDialog& d) {
            vu = true;
            textes = TextesDeModele(d.GetWidget());
            coupes = LibellesCoupes(d.GetWidget());
            // A property sheet: each of its pages in turn.
            if (auto* feuille = dynamic_cast<CPropertySheet*>(&d))
                for (int page = 1; page < feuille->GetPageCount(); ++page) {
                    feuille->SetActivePage(page);
                    for (const std::string& t : TextesDeModele(d.GetWidget())) textes.push_back(t);
                    for (const std::string& t : LibellesCoupes(d.GetWidget())) coupes.push_back(t);
                }
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        };
        auto* minuterie = new QTimer;
        QObject::connect(minuterie, &QTimer::timeout, [&, minuterie] {
            if (CDialog* d = DialogueOuvert(); d && d->IsModal()) {
                minuterie->stop();
                regarde(*d);
            }
        });
        minuterie->start(5);
        if (c.arbre)
            MenuArbre(*m_document->GetArbre(), axe, m_boites, c.commande);
        else
            Commande(c.commande);
        delete minuterie;
        // A dialog without its own loop is still open.
        if (!vu)
            if (CDialog* d = DialogueOuvert()) regarde(*d);
        Attend(20);
        EXPECT_TRUE(vu);
        EXPECT_EQ(textes, std::vector<std::string>{});
        EXPECT_EQ(coupes, std::vector<std::string>{}) << "captions cut by their controls";
        if (CDialog* reste = DialogueOuvert()) reste->DestroyWindow();
    }
}

// The tool choice's grid, a library chosen, names each tool's kind in the user's language.
TEST_F(ConstructionTravex, TheToolChoiceGridNamesEachToolsKind)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_TRUE(machine && machine->GetNbTetes() > 0);
    travex::NCMachineTree& arbre = *m_document->GetArbre();
    bool vu = false;
    int lignes = 0;
    std::vector<std::string> textes;
    QuandVisible<travex::CSelectionOutilDlg>([&](travex::CSelectionOutilDlg& d) {
        vu = true;
        CliqueControle(d, travex::CSelectionOutilDlg::IDC_LIBRAIRIE);
        ChoisitCombo(d.GetLibrairies(), "fraisage.lib");
        Attend(20);
        lignes = d.GetOutils().GetItemCount();
        textes = TextesDeModele(d.GetWidget());
        CliqueControle(d, IDCANCEL);
    });
    ASSERT_NO_FATAL_FAILURE(DoubleCliqueItem(arbre, arbre.GetChildItem(arbre.ChercheItem(machine->GetTete(0)))));
    Attend(50);
    ASSERT_TRUE(vu) << "no tool choice";
    EXPECT_GT(lignes, 0);
    EXPECT_EQ(textes, std::vector<std::string>{});
}

// With the view shaded, the tool and the stock choices, opened from the tree and even
// cancelled, leave the machine shaded and framed as it was: the tree's selection clears its
// highlight without giving back the display type from before the view's mode.
TEST_F(ConstructionTravex, TheToolAndStockChoicesLeaveTheShadedViewAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_TRUE(machine && machine->GetNbTetes() > 0 && machine->GetNbTables() > 0);
    CScene& scene = m_document->GetVue()->GetSceneTravex();
    Commande(ID_AFFICHAGE_OMBRE);
    Attend(20);
    // The machine's entities, as the view-mode commands reach them.
    const auto type = [&] {
        NCEtat* etat = scene.GetEtat();
        NCEtatMachine* etatMachine = etat && etat->GetNombreMachines() ? etat->GetEtatMachine(0U) : nullptr;
        NCAttribut* premier =
            etatMachine && etatMachine->GetEntites().GetNombre() ? etatMachine->GetEntites().GetElements() : nullptr;
        return premier ? GetTypeAffPortee(etat, scene.GetNumeroVue(), 1, premier) : -1;
    };
    ASSERT_EQ(type(), 2) << "the machine is not shaded";
    const float zoom = scene.GetZoom();
    travex::NCMachineTree& arbre = *m_document->GetArbre();
    const auto itemBrut = [&]() -> HTREEITEM {
        HTREEITEM table = arbre.ChercheItem(machine->GetTable(0));
        for (HTREEITEM i = table ? arbre.GetChildItem(table) : nullptr; i; i = arbre.GetNextSiblingItem(i))
            if (arbre.GetItemData(i) == travex::NCMachineTree::ITEM_BRUT) return i;
        return nullptr;
    };
    struct Cas {
        const char* nom;
        std::function<void()> ouvre;
    };
    const Cas cas[] = {
        {"tool",
         [&] {
             QuandVisible<travex::CSelectionOutilDlg>(
                 [](travex::CSelectionOutilDlg& d) { CliqueControle(d, IDCANCEL); });
             DoubleCliqueItem(arbre, arbre.GetChildItem(arbre.ChercheItem(machine->GetTete(0))));
         }},
        {"stock",
         [&] {
             QuandVisible<travex::CSelectionBrutDlg>([](travex::CSelectionBrutDlg& d) { CliqueControle(d, IDCANCEL); });
             DoubleCliqueItem(arbre, itemBrut());
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.ouvre();
        Attend(50);
        EXPECT_EQ(type(), 2) << "the machine is no longer shaded";
        EXPECT_FLOAT_EQ(scene.GetZoom(), zoom) << "the view was framed again";
    }
}

// Each machine of the sample installation names a controller that its controller page
// accepts: the page's check passes and the error button stays hidden.
TEST_F(ConstructionTravex, EverySampleMachinesControllerPassesTheControllerPagesCheck)
{
    for (const char* nom : {"fraiseuse3", "fraiseuse3_chargeur", "fraiseuse5", "tour2"}) {
        SCOPED_TRACE(nom);
        ASSERT_NO_FATAL_FAILURE(
            Demarre({Windows((std::string("data/users/demo/Machines/") + nom + "/control.kin").c_str())}));
        bool vu = false, erreurs = true;
        QuandVisible<CProprieteMachineDlg>([&](CProprieteMachineDlg& feuille) {
            CliqueOngletFeuille(feuille, ONGLET_PILOTAGE);
            vu = true;
            erreurs = feuille.GetPagePilotage().GetDlgItem(CPilotageLvoDlg::IDC_ERREURS)->IsWindowVisible();
            Clique(&feuille.GetBoutonAnnuler());
        });
        Commande(ID_PROPRIETES_MACHINE);
        EXPECT_TRUE(vu);
        EXPECT_FALSE(erreurs) << "the controller " << m_document->GetMachine()->GetNomMGI().c_str() << " fails";
        EXPECT_TRUE(m_boites.GetBoites().empty());
        TearDown();
    }
}

// The controller page's error button shows the error log under the catalogue's title, each line
// once (a line that an earlier one holds is left out too); a log that does not exist shows an
// empty text.
TEST_F(ConstructionTravex, TheErrorLogShowsEachLineOnceUnderTheCataloguesTitle)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    const std::string journal = CheminHote(m_document->GetMachineMove()->GetNomFichierErreurs(0)).c_str();
    struct Cas {
        const char* contenu; // null: no file
        const char* montre;
    };
    const Cas cas[] = {{"B: CALL_MU 3 missing\r\nB: CALL_MU 3 missing\nCALL_MU 3\nC: no CALL_MU\n",
                        "B: CALL_MU 3 missing\nC: no CALL_MU\n"},
                       {nullptr, ""}};
    const CString controleur = Windows("data/users/demo/Controleurs/fraisage5_iso/control.lvo");
    for (const Cas& c : cas) {
        CString titre, texte;
        QuandVisible<CDialogLogerr>([&](CDialogLogerr& d) {
            d.GetWindowText(titre);
            texte = d.GetTexte().GetTexte();
            CRect client, controle;
            d.GetClientRect(&client);
            d.GetTexte().GetWindowRect(&controle);
            d.ScreenToClient(&controle);
            EXPECT_EQ(controle.left, 10);
            EXPECT_EQ(controle.top, 10);
            EXPECT_EQ(client.right - controle.right, 10);
            EXPECT_EQ(client.bottom - controle.bottom, 10);
            CaptureDialogue(d, c.contenu ? "travex-journal" : "travex-journal-vide");
            d.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        QuandVisible<CProprieteMachineDlg>([&](CProprieteMachineDlg& feuille) {
            CliqueOngletFeuille(feuille, ONGLET_PILOTAGE);
            CPilotageLvoDlg& pilotage = feuille.GetPagePilotage();
            // A CALL_MU number the definition has no macro for: the check fails and shows the
            // error button; the log is then the case's.
            int b = -1;
            for (int i = 0; i < pilotage.GetGrille().GetItemCount(); ++i)
                if (pilotage.GetGrille().GetItemText(i, 0).Find("B :") == 0) b = i;
            ASSERT_GE(b, 0);
            EXPECT_TRUE(TapeCellule(pilotage.GetGrille(), b, 1, "3"));
            m_boites.AjouteFichier(controleur.c_str());
            CliqueControle(pilotage, CPilotageLvoDlg::IDC_PARCOURIR);
            ASSERT_TRUE(pilotage.GetDlgItem(CPilotageLvoDlg::IDC_ERREURS)->IsWindowVisible());
            std::remove(journal.c_str());
            if (c.contenu) std::ofstream(journal, std::ios::binary) << c.contenu;
            CliqueControle(pilotage, CPilotageLvoDlg::IDC_ERREURS);
            Clique(&feuille.GetBoutonAnnuler());
        });
        Commande(ID_PROPRIETES_MACHINE);
        EXPECT_EQ(titre, GetMessage(2, 118, 0, 0));
        texte.Replace("\r\n", "\n");
        EXPECT_EQ(texte, CString(c.montre));
    }
}

// The pages of a graphic element (its definition, and the box, cylinder and CAD-model pages
// below it) show each caption whole, in each language of the builder's catalogues.
class LibellesElement : public ConstructionTravex, public testing::WithParamInterface<const char*> {};

TEST_P(LibellesElement, TheElementPagesShowTheirCaptionsWhole)
{
    {
        // The installation's language, as its administrator sets it.
        const std::string chemin = Hote("data/registry/HKLM.reg");
        std::string registre = LitFichier(chemin);
        const std::string anglais = "\"LANGUAGE\"=\"English\"";
        const size_t i = registre.find(anglais);
        ASSERT_NE(i, std::string::npos);
        registre.replace(i, anglais.size(), std::string("\"LANGUAGE\"=\"") + GetParam() + "\"");
        std::ofstream(chemin, std::ios::binary) << registre;
    }
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    MachineEntiteSerieDlg* d = nullptr;
    m_document->GetArbre()->Selectionne(Entite("X"));
    MenuArbre(*m_document->GetArbre(), Entite("X"), m_boites, ID_ENTITE_PROPRIETES);
    d = m_document->GetDialogueSerie();
    ASSERT_TRUE(d && d->IsWindowVisible());
    CliqueOnglet(d->GetOngletsHaut(), 1);
    CliqueControle(d->GetPageElements(), MachineEntiteGraphicDlg::IDC_NOUVEAU);
    if (!d->IsDeploye()) CliqueControle(*d, MachineEntiteSerieDlg::IDC_DETAILS);
    CliqueOnglet(d->GetOngletsBas(), 0);
    MachineEntiteGraphicDefinitionDlg& definition = d->GetPageDefinition();
    const std::string langue = std::string(GetParam()).substr(0, 2);
    for (int type : {MachineEntiteGraphicDefinitionDlg::IDC_BOITE, MachineEntiteGraphicDefinitionDlg::IDC_CYLINDRE,
                     MachineEntiteGraphicDefinitionDlg::IDC_MODELE}) {
        SCOPED_TRACE(type);
        CliqueControle(definition, type);
        Attend(20);
        EXPECT_EQ(LibellesCoupes(d->GetWidget()), std::vector<std::string>{});
        CaptureDialogue(*d, ("travex-element-" + std::to_string(type) + "-" + langue).c_str());
    }
    CliqueControle(*d, IDCANCEL);
}

INSTANTIATE_TEST_SUITE_P(Langues, LibellesElement,
                         testing::Values("English", "Fran\xe7"
                                                    "ais"));

// The repetition of an axis: linear and circular copies placed step by step, a second preview
// that replaces the first, Cancel that removes them, OK without a preview that makes them,
// and an instance count below one that the dialog shows as one.
TEST_F(ConstructionTravex, TheRepetitionPlacesItsCopiesStepByStepAndCancelRemovesThem)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_NE(machine, nullptr);
    NCCinematique& chaine = machine->GetCinematique();
    const int avant = machine->GetNbEntites();
    NCMachineEntite* y = Entite("Y");
    ASSERT_NE(y, nullptr);
    ASSERT_GE(y->GetRegistre(), 0) << "an axis that drives a register";
    // The axis and what it carries.
    int branche = 0;
    for (int i = 0; i < avant; ++i)
        for (NCMachineEntite* p = chaine.GetEntiteIndice(UINT(i)); p; p = p->GetParent())
            if (p == y) ++branche;
    ASSERT_GT(branche, 1);
    const NCRepere3D origine = y->GetMiseEnPosition().GetRepereXYZ();
    // Where the k-th copy of the axis stands seen from the axis, copies of n entities each.
    auto relatif = [&](int k, int n) {
        NCMachineEntite* copie = chaine.GetEntiteIndice(UINT(avant + k * n));
        EXPECT_EQ(copie->GetParent(), y->GetParent());
        return copie->GetMiseEnPosition().GetRepereXYZ();
    };
    auto ouvre = [&] {
        MenuArbre(*m_document->GetArbre(), y, m_boites, ID_ENTITE_DUPLIQUER);
        NCRepetitionDlg* d = m_document->GetPanneauRepetition(y);
        EXPECT_TRUE(d && d->IsWindowVisible());
        return d;
    };

    struct Cas {
        bool circulaire, branche;
        const char *instances, *pas;
        std::vector<NCVecteur3D> places;
        std::vector<float> angles; // of each copy about Z
    };
    // About the vertical through (100, 0, 0): the axis's origin o turned by 90, 180, 270.
    const NCVecteur3D o = origine.GetOrigine(), c(100, 0, 0);
    auto tourne = [&](float degres) {
        const double a = degres * 3.14159265358979 / 180.0;
        const NCVecteur3D r = o - c;
        return NCVecteur3D(float(c.x + r.x * std::cos(a) - r.y * std::sin(a)),
                           float(c.y + r.x * std::sin(a) + r.y * std::cos(a)), o.z) -
               o;
    };
    const Cas cas[] = {
        {false, false, "3", "20", {{0, 0, 20}, {0, 0, 40}, {0, 0, 60}}, {0, 0, 0}},
        {true, true, "3", "90", {tourne(90), tourne(180), tourne(270)}, {90, 180, 270}},
    };
    for (const Cas& e : cas) {
        NCRepetitionDlg* d = ouvre();
        ASSERT_NE(d, nullptr);
        if (e.circulaire) {
            CliqueControle(*d, NCRepetitionDlg::IDC_CIRCULAIRE);
            Saisit(*d, 1112, "100");
        }
        // The kind and the direction mode are two groups of radio buttons: each shows its own.
        EXPECT_TRUE(
            d->IsDlgButtonChecked(e.circulaire ? NCRepetitionDlg::IDC_CIRCULAIRE : NCRepetitionDlg::IDC_LINEAIRE));
        EXPECT_TRUE(d->IsDlgButtonChecked(SaisieDirection::IDC_DIRECTION)) << "the direction mode's button";
        CliqueControle(*d, SaisieDirection::IDC_ANGLE);
        CliqueControle(*d, SaisieDirection::IDC_DIRECTION);
        EXPECT_TRUE(
            d->IsDlgButtonChecked(e.circulaire ? NCRepetitionDlg::IDC_CIRCULAIRE : NCRepetitionDlg::IDC_LINEAIRE))
            << "the kind's button";
        // The box keeps its state from the dialog's last use.
        if ((d->IsDlgButtonChecked(NCRepetitionDlg::IDC_BRANCHE) != 0) != e.branche)
            CliqueControle(*d, NCRepetitionDlg::IDC_BRANCHE);
        const int n = e.branche ? branche : 1;
        Saisit(*d, NCRepetitionDlg::IDC_INSTANCES, "2");
        CliqueControle(*d, NCRepetitionDlg::IDC_APERCU);
        EXPECT_EQ(machine->GetNbEntites(), avant + 2 * n);
        Saisit(*d, NCRepetitionDlg::IDC_INSTANCES, e.instances);
        Saisit(*d, NCRepetitionDlg::IDC_PAS, e.pas);
        CliqueControle(*d, NCRepetitionDlg::IDC_APERCU);
        ASSERT_EQ(machine->GetNbEntites(), avant + 3 * n) << "only the last preview's copies stay";
        if (e.circulaire) {
            // The dialog set aside, so that the picture shows the copies around their axis.
            d->SetWindowPos(nullptr, 1000, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            Capture("travex-repetition-circulaire");
        }
        for (int k = 0; k < 3; ++k) {
            const NCRepere3D copie = relatif(k, n);
            const NCVecteur3D p = copie.GetOrigine() - o, x = copie.GetAxeX();
            const double a = e.angles[k] * 3.14159265358979 / 180.0;
            EXPECT_NEAR(p.x, e.places[k].x, 1e-3) << k;
            EXPECT_NEAR(p.y, e.places[k].y, 1e-3) << k;
            EXPECT_NEAR(p.z, e.places[k].z, 1e-3) << k;
            EXPECT_NEAR(x.x, std::cos(a), 1e-5) << k;
            EXPECT_NEAR(x.y, std::sin(a), 1e-5) << k;
        }
        CliqueControle(*d, IDCANCEL);
        EXPECT_FALSE(d->IsWindowVisible());
        EXPECT_EQ(machine->GetNbEntites(), avant);
        EXPECT_EQ(Entite("Y"), y);
        EXPECT_FALSE(m_document->IsModified());
    }

    // No instance becomes one; OK without a preview makes that copy, with a register of its own.
    const int dernier = chaine.GetDernierRegistre();
    NCRepetitionDlg* d = ouvre();
    ASSERT_NE(d, nullptr);
    Saisit(*d, NCRepetitionDlg::IDC_INSTANCES, "0");
    EXPECT_EQ(TexteChamp(*d, NCRepetitionDlg::IDC_INSTANCES), CString("1"));
    Saisit(*d, NCRepetitionDlg::IDC_INSTANCES, "2");
    CliqueControle(*d, NCRepetitionDlg::IDC_BRANCHE);
    ASSERT_FALSE(d->IsDlgButtonChecked(NCRepetitionDlg::IDC_BRANCHE));
    CliqueControle(*d, IDOK);
    ASSERT_EQ(machine->GetNbEntites(), avant + 2);
    EXPECT_EQ(chaine.GetEntiteIndice(UINT(avant))->GetRegistre(), dernier + 1);
    EXPECT_EQ(chaine.GetEntiteIndice(UINT(avant + 1))->GetRegistre(), dernier + 2);
    EXPECT_NEAR(relatif(1, 1).GetOrigine().z - o.z, 40.0f, 1e-3);
    EXPECT_TRUE(m_document->IsModified());
}

// The floor dialog edits the machine's base entity: closing the machine, or opening another,
// ends it with its changes applied, so that no dialog is left on a machine that is gone.
TEST_F(ConstructionTravex, TheFloorDialogEndsWithItsMachine)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    auto dialogueSol = [] {
        return dynamic_cast<CParametreSolDlg*>(NCSystemeFenetres::Instance().TrouveFenetre(
            [](CWnd& w) { return dynamic_cast<CParametreSolDlg*>(&w) && w.GetSafeHwnd(); }));
    };
    struct Cas {
        const char* nom;
        std::function<void()> fin;
    };
    const Cas cas[] = {
        {"close", [&] { Commande(ID_FILE_CLOSE); }},
        {"open", [&] { m_document->OuvreMachine(Windows("data/users/demo/Machines/fraiseuse5/control.kin"), true); }},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(m_document->OuvreMachine(Windows("data/users/demo/Machines/fraiseuse3/control.kin"), true));
        Commande(ID_PARAMETRES_SOL);
        CParametreSolDlg* sol = dialogueSol();
        ASSERT_TRUE(sol && sol->IsWindowVisible()) << c.nom;
        NCMachineEntite* base = sol->GetBase();
        ASSERT_NE(base, nullptr);
        Saisit(*sol, SaisieDirection::IDC_V1, "15");
        const NCRepere3D tourne = base->GetLiaison().GetRepereFixe();
        EXPECT_GT(std::fabs(tourne.GetAxeZ().y), 0.2f) << "the floor turned about X";
        c.fin();
        EXPECT_EQ(dialogueSol(), nullptr) << c.nom << ": the dialog outlived its machine";
    }
    // The machine opened last is as its file says.
    ASSERT_NE(m_document->GetMachine(), nullptr);
    EXPECT_NEAR(m_document->GetMachine()->GetEntiteBase()->GetLiaison().GetRepereFixe().GetAxeZ().z, 1.0f, 1e-5);
}

// The floor's turn is kept as its frame, written with six decimals: the angles read back from
// that frame are shown as they were typed.
TEST(AnglesTravex, AnglesReadBackFromAFrameWrittenWithSixDecimalsShowAsTyped)
{
    const struct {
        float a, b, c;
    } cas[] = {{10, 0, 0}, {0, -35.5f, 0}, {0, 0, 12.345f}, {20, 30, 40}, {-170, 5, 0.5f}};
    CWnd sansFenetre;
    for (const auto& c : cas) {
        travex::SaisieDirection saisie(sansFenetre, 0, 0);
        const float tape[3] = {c.a, c.b, c.c};
        std::copy(tape, tape + 3, saisie.GetValeurs());
        NCRepere3D repere = saisie.GetRepere();
        for (auto& ligne : repere.m)
            for (float& v : ligne) v = float(std::round(double(v) * 1e6) / 1e6);
        travex::SaisieDirection relue(sansFenetre, 0, 0);
        relue.AfficheRepere(repere);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(relue.GetValeurs()[i], tape[i]) << c.a << " " << c.b << " " << c.c;
    }
}

// An angle typed in degrees keeps its fraction and loses its whole turns, the sign kept; a
// figure beyond an int's range is reduced as well.
TEST(AnglesTravex, AnAngleIsReducedByWholeTurnsWhateverItsSize)
{
    const struct {
        float v, attendu;
    } cas[] = {{370.5f, 10.5f}, {-370.5f, -10.5f}, {720.0f, 0.0f}, {45.25f, 45.25f}, {-3e9f, -120.0f}};
    for (const auto& c : cas) EXPECT_FLOAT_EQ(travex::ReduitAngle(c.v), c.attendu) << c.v;
    for (const float enorme : {1e30f, -1e30f, 3e38f}) {
        const float r = travex::ReduitAngle(enorme);
        EXPECT_TRUE(std::isfinite(r) && std::fabs(r) < 360.0f) << enorme << " gives " << r;
    }
}
