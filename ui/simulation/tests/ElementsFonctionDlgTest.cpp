// The dialogs of the plan's function elements on the sample mill plan (machine, tool library,
// stock, fixture, programs): the element command edits a mount element and reloads the plan,
// Cancel keeps it; the position change applies only the ticked parts; the save dialog's name
// checks and formats; the machine activation's and the synchronisation's arrows; a sub-plan's
// settings saved into its file, and a missing one refused with its message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cmath>
#include <functional>

#include "plan/elements/NCGammeActivationMachine.h"
#include "plan/elements/NCGammeChgPosition.h"
#include "plan/elements/NCGammeGamme.h"
#include "plan/elements/NCGammeMontage.h"
#include "plan/elements/NCGammeSauvegarde.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "services/messages/CMessage.h"
#include "ui/document/CCommandesElement.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/simulation/CActiveMachineDlg.h"
#include "ui/simulation/CFctMontageDlg.h"
#include "ui/simulation/CFctSauvegardeDlg.h"
#include "ui/simulation/CFctTransformationDlg.h"
#include "ui/simulation/CSimulationDlg.h"
#include "ui/simulation/CSynchroDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using E = NCGammeElement;

// Joins the frame window and the document interface in one class and adds nothing, as the scene
// fixture needs a single type that is both.
class CCadreFonctions : public SECMDIFrameWnd, public NCCadreDocument {};

// Modal dialogs block the code that opens them, so the tests queue the user's steps first, then
// open the dialog. The steps run inside its message loop, and the checks on the plan follow once
// it has closed.
class ElementsFonctionDlgTest : public PlanSceneEssai<CCadreFonctions> {
protected:
    // Creates an element, appends it to the document's plan and marks it loaded. The cast is
    // unchecked, so the type constant passed must be the one that creates a T.
    template <class T>
    T* Ajoute(int type)
    {
        NCGamme* gamme = document->GetGamme();
        auto* e = static_cast<T*>(gamme->CreerElement(type));
        gamme->AjouteElement(e);
        e->SetCharge(true);
        return e;
    }
    // The dialogs opened directly on a plan take the element's position there, not its pointer.
    int Position(const E* e) const { return document->GetGamme()->GetNumeroElement(e); }
    // The dialog of that class about to be shown modal gets the steps, then the button
    // (none: the steps close it).
    template <class D>
    static void Repond(std::function<void(D&)> etapes, int bouton = IDOK)
    {
        // A zero-delay timer fires only when an event loop runs, here the one of the dialog opened
        // next. Repond therefore has to come before the call that opens the dialog, and since it
        // returns at once, the steps and the button are captured by value.
        QTimer::singleShot(0, [etapes, bouton] {
            D* d = nullptr;
            // Waits until the active modal window is a visible D. Another class of dialog gives a
            // null cast, so the steps cannot run on the wrong one. The outer pointer is captured
            // by reference and keeps the dialog found for the steps below.
            ASSERT_TRUE(AttendQue([&d] {
                QWidget* modale = QApplication::activeModalWidget();
                d = modale ? dynamic_cast<D*>(NCPont::FenetreExacte(modale)) : nullptr;
                return d && d->IsWindowVisible();
            }));
            if (etapes) etapes(*d);
            if (bouton) d->GetDlgItem(bouton)->SendMessage(BM_CLICK);
        });
    }
    static CListBox* Liste(CWnd& d, int id) { return dynamic_cast<CListBox*>(d.GetDlgItem(id)); }
    // Sets the text, then sends the change notification itself, so the dialog's handler has run
    // before the next step. The control's number goes in the low word, the notification code in
    // the high word.
    static void Saisit(CWnd& d, int id, const char* texte)
    {
        d.SetDlgItemText(id, texte);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_CHANGE), LPARAM(d.GetDlgItem(id)->m_hWnd));
    }

    // Records the message boxes in the order they appear. The list grows through a whole test, so
    // the counts checked include the earlier boxes.
    NCScriptBoites boites;
    CCommandesElement commandes;
};

} // namespace

TEST_F(ElementsFonctionDlgTest, TheMountCommandNamesTheChosenElementAndReloadsThePlanWhileCancelKeepsIt)
{
    NCGamme* gamme = document->GetGamme();
    auto* montage = Ajoute<NCGammeMontage>(E::TYPE_MONTAGE);
    // The candidates are the plan's stock and fixture, in plan order.
    int positionBride = 0;
    ASSERT_TRUE(gamme->GetElementNumero(0, E::TYPE_BRIDE, positionBride));
    const CString nomBride = gamme->GetElementPosition(positionBride)->GetNom();
    // Starts on the fixture, the second candidate, so that choosing row 0 later is a real change.
    montage->SetReference(positionBride);

    // A stock not loaded marks the reloads: each one loads it again.
    NCGammeElement* brut = gamme->GetElement(0, E::TYPE_BRUT);
    brut->SetCharge(false);
    Repond<CFctMontageDlg>(
        [](CFctMontageDlg& d) {
            CListBox* liste = Liste(d, CFctMontageDlg::IDC_LISTE);
            ASSERT_EQ(liste->GetCount(), 2);
            EXPECT_EQ(liste->GetCurSel(), 1); // the fixture referred to
            liste->SetCurSel(0);
        },
        IDCANCEL);
    commandes.EditeElement(montage);
    // Row 0 was selected before Cancel, yet the reference still points to the fixture: the
    // selection alone changes nothing in the plan.
    EXPECT_EQ(montage->GetPosition(), positionBride);
    EXPECT_TRUE(montage->IsCharge());
    EXPECT_FALSE(brut->IsCharge()); // not reloaded

    int positionBrut = 0;
    ASSERT_TRUE(gamme->GetElementNumero(0, E::TYPE_BRUT, positionBrut));
    Repond<CFctMontageDlg>([](CFctMontageDlg& d) {
        EXPECT_EQ(TexteControle(d, CFctMontageDlg::IDC_GROUPE),
                  GetMessage(2, MsgMontage::GROUPE, MsgMontage::ELEMENT_MONTER, 0));
        // One table on the sample mill: the list offers it alone, disabled.
        CComboBox* tables = ListeControle(d, CFctMontageDlg::IDC_TABLE);
        EXPECT_EQ(tables->GetCount(), 1);
        EXPECT_FALSE(IsActif(d, CFctMontageDlg::IDC_TABLE));
        Liste(d, CFctMontageDlg::IDC_LISTE)->SetCurSel(0);
    });
    commandes.EditeElement(montage);
    // The element stores a position in the plan, not a list row: row 0 has to come out as the
    // stock's position.
    EXPECT_EQ(montage->GetPosition(), positionBrut);
    EXPECT_EQ(montage->GetNom(), gamme->GetElementPosition(positionBrut)->GetNom());
    // Guards the check above: if stock and fixture had the same name, it would pass without any
    // renaming.
    EXPECT_NE(montage->GetNom(), nomBride);
    // Table numbers start at 1, and the single table is stored even though its list is disabled.
    EXPECT_EQ(montage->GetNumeroTable(), 1);
    EXPECT_TRUE(montage->IsCharge()); // marked not loaded, then loaded again by the reload
    EXPECT_TRUE(brut->IsCharge());
}

TEST_F(ElementsFonctionDlgTest, APlanWithoutObjectsNamesTheElementNoElementAndKeepsTheRest)
{
    // A plan of its own, apart from the document, holding only the mount element. That element is
    // thus at position 0, the one given to the dialog.
    NCGamme gamme;
    auto* montage = static_cast<NCGammeMontage*>(gamme.CreerElement(E::TYPE_MONTAGE));
    gamme.AjouteElement(montage);
    // Reference 3 and table 2 match nothing the dialog can offer, so if OK wrote back an empty
    // selection or the lone table "1", the last two checks would fail.
    montage->SetReference(3);
    montage->SetNumeroTable(2);
    CFctMontageDlg d(&gamme, 0);
    QTimer::singleShot(0, [&d] {
        // The window exists only once DoModal has created it, so the handle is tested before the
        // visibility.
        ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
        EXPECT_EQ(Liste(d, CFctMontageDlg::IDC_LISTE)->GetCount(), 0);
        CComboBox* tables = ListeControle(d, CFctMontageDlg::IDC_TABLE);
        ASSERT_EQ(tables->GetCount(), 1); // "1", without a machine
        EXPECT_FALSE(IsActif(d, CFctMontageDlg::IDC_TABLE));
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(montage->GetNom(),
              GetMessage(9, MsgArmoire::GROUPE, MsgArmoire::RUBRIQUE_AUCUN_ELEMENT, MsgArmoire::AUCUN_ELEMENT));
    EXPECT_EQ(montage->GetPosition(), 3);
    EXPECT_EQ(montage->GetNumeroTable(), 2);
}

TEST_F(ElementsFonctionDlgTest, ThePositionChangeTakesOnlyTheTickedPartsAndRotationsInDegrees)
{
    auto* element = Ajoute<NCGammeChgPosition>(E::TYPE_CHG_POSITION);
    element->GetMiseEnPosition().SetTranslation(0, 5.0f);
    // Each row gives the two ticks and the values expected after typing 12.5 and 90 degrees. With
    // translation unticked, x stays at 5 while the rotation becomes pi/2, 1.5707963; with rotation
    // unticked, x becomes 12.5 and the angle stays 0.
    const struct {
        bool translation, rotation;
        float x, rz;
    } cas[] = {{true, true, 12.5f, 1.5707963f}, {false, true, 5.0f, 1.5707963f}, {true, false, 12.5f, 0.0f}};
    for (const auto& c : cas) {
        // The cases share one element, so both values are put back first. Otherwise the second
        // dialog would open on the first case's 12.5 instead of "5".
        element->GetMiseEnPosition().SetTranslation(0, 5.0f);
        element->GetMiseEnPosition().SetRotationRadians(2, 0.0f);
        CFctTransformationDlg d(document->GetGamme(), Position(element));
        QTimer::singleShot(0, [&d, &c] {
            ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
            EXPECT_TRUE(IsCoche(d, CFctTransformationDlg::IDC_TRANSLATION));
            EXPECT_EQ(TexteControle(d, CFctTransformationDlg::IDC_PREMIER_LIBELLE + 1), "5");
            // The boxes start ticked, so one click unticks the part to be left out.
            if (!c.translation) d.GetDlgItem(CFctTransformationDlg::IDC_TRANSLATION)->SendMessage(BM_CLICK);
            if (!c.rotation) d.GetDlgItem(CFctTransformationDlg::IDC_ROTATION)->SendMessage(BM_CLICK);
            // Both fields are filled in every case, even for an unticked part, so it is the tick
            // and not the field's content that decides.
            Saisit(d, CFctTransformationDlg::IDC_PREMIER_LIBELLE + 1, "12.5");
            Saisit(d, CFctTransformationDlg::IDC_PREMIER_LIBELLE + 16, "90");
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(d.DoModal(), IDOK);
        // GetRotation writes into its first argument; -1 is none of the expected angles, so a
        // value left unwritten would show.
        float rz = -1.0f;
        element->GetMiseEnPosition().GetRotation(rz, 2);
        EXPECT_FLOAT_EQ(element->GetMiseEnPosition().GetTranslation(0), c.x);
        EXPECT_NEAR(rz, c.rz, 1e-6);
    }
}

TEST_F(ElementsFonctionDlgTest, TheSaveDialogRefusesAnEmptyNameOrAnExtensionAndOffersSTLOnlyToTheCutEngines)
{
    NCGamme* gamme = document->GetGamme();
    auto* sauvegarde = Ajoute<NCGammeSauvegarde>(E::TYPE_SAUVEGARDE);
    sauvegarde->SetNomFichier("ancien");
    int positionBrut = 0;
    ASSERT_TRUE(gamme->GetElementNumero(0, E::TYPE_BRUT, positionBrut));
    CFctSauvegardeDlg d(gamme, Position(sauvegarde));
    QTimer::singleShot(0, [&d, this] {
        ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
        EXPECT_EQ(TexteControle(d, CFctSauvegardeDlg::IDC_NOM), "ancien");
        EXPECT_FALSE(d.GetDlgItem(CFctSauvegardeDlg::IDC_TOURNAGE)->IsWindowVisible());
        EXPECT_TRUE(IsCoche(d, CFctSauvegardeDlg::IDC_INTERNE)); // the stored kit body format
        EXPECT_EQ(Liste(d, CFctSauvegardeDlg::IDC_LISTE)->GetCount(), 1);
        d.GetDlgItem(CFctSauvegardeDlg::IDC_STL)->SendMessage(BM_CLICK);
        // Both refusals leave the dialog open, which lets one run try an empty name, a name with
        // an extension and then a valid one.
        Saisit(d, CFctSauvegardeDlg::IDC_NOM, "");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        Saisit(d, CFctSauvegardeDlg::IDC_NOM, "usine.stl");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        EXPECT_TRUE(d.IsWindowVisible());
        // The refusal of "usine.stl" also empties the field, so the next name starts from nothing.
        EXPECT_EQ(TexteControle(d, CFctSauvegardeDlg::IDC_NOM), "");
        ASSERT_EQ(boites.GetBoites().size(), 2u);
        EXPECT_EQ(boites.GetBoites()[0].texte,
                  GetMessage(3, MsgDonnezNomFichier::GROUPE, MsgDonnezNomFichier::DONNEZ_NOM_FICHIER, 0));
        EXPECT_EQ(boites.GetBoites()[1].texte,
                  GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0));
        Saisit(d, CFctSauvegardeDlg::IDC_NOM, "usine");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(sauvegarde->GetNomFichier(), "usine");
    EXPECT_EQ(sauvegarde->GetTypeSauvegarde(), int(NCGammeSauvegarde::SAUVE_STL));
    // The test never set a reference: it comes from the list's only candidate, the stock.
    EXPECT_EQ(sauvegarde->GetPosition(), positionBrut);

    auto* simulation = new NCGammeSimulation;
    simulation->SetTypeSimulation(NCGammeSimulation::SIMULATION_COUPE_RAPIDE);
    gamme->SetGammeSimulation(simulation);
    // The stored body format conflicts with the cutting simulation on purpose: the dialog must
    // show STL ticked and the internal format disabled despite it.
    sauvegarde->SetTypeSauvegarde(NCGammeSauvegarde::SAUVE_CORPS);
    CFctSauvegardeDlg coupe(gamme, Position(sauvegarde));
    QTimer::singleShot(0, [&coupe] {
        ASSERT_TRUE(AttendQue([&coupe] { return coupe.m_hWnd && coupe.IsWindowVisible(); }));
        EXPECT_TRUE(IsCoche(coupe, CFctSauvegardeDlg::IDC_STL));
        EXPECT_FALSE(IsActif(coupe, CFctSauvegardeDlg::IDC_INTERNE));
        coupe.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(coupe.DoModal(), IDCANCEL);
}

TEST_F(ElementsFonctionDlgTest, TheMachineActivationStepsOverTheMachinesAndOnePastThem)
{
    NCGamme* gamme = document->GetGamme();
    auto* activation = Ajoute<NCGammeActivationMachine>(E::TYPE_ACTIVATION_MACHINE);
    const CString nomMachine = gamme->GetElement(0, E::TYPE_MACHINE)->GetNom();
    // One machine: index 1, its name, no arrows; OK keeps the index and reloads.
    Repond<CActiveMachineDlg>([&nomMachine](CActiveMachineDlg& d) {
        // The dialog shows the index plus one, so index 0 reads "1".
        EXPECT_EQ(TexteControle(d, CActiveMachineDlg::IDC_NUMERO), "1");
        EXPECT_EQ(TexteControle(d, CActiveMachineDlg::IDC_DESIGNATION), nomMachine);
        EXPECT_FALSE(IsActif(d, CActiveMachineDlg::IDC_FLECHES));
    });
    commandes.EditeElement(activation);
    EXPECT_EQ(activation->GetIndiceMachine(), 0);

    // Two machines: up twice from 1 reaches 3, which names none.
    auto* seconde = static_cast<E*>(gamme->GetElement(0, E::TYPE_MACHINE)->Duplique());
    gamme->AjouteElement(seconde, true);
    CActiveMachineDlg d(gamme, nullptr, 0);
    QTimer::singleShot(0, [&d] {
        ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
        auto* fleches = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(CActiveMachineDlg::IDC_FLECHES));
        EXPECT_TRUE(IsActif(d, CActiveMachineDlg::IDC_FLECHES));
        // From 1 the steps give 2, 3 and again 3. The step down then gives 2, which OK turns into
        // index 1; had the third step counted, it would end on 3.
        fleches->Pas(1);
        fleches->Pas(1);
        fleches->Pas(1); // stops one past the last machine
        EXPECT_EQ(TexteControle(d, CActiveMachineDlg::IDC_NUMERO), "3");
        EXPECT_EQ(TexteControle(d, CActiveMachineDlg::IDC_DESIGNATION),
                  GetMessage(2, MsgActivationMachine::GROUPE, MsgActivationMachine::ACTIVATION_MACHINE,
                             MsgActivationMachine::AUCUNE_MACHINE));
        fleches->Pas(-1);
        EXPECT_EQ(TexteControle(d, CActiveMachineDlg::IDC_NUMERO), "2");
        d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.GetIndiceMachine(), 1);
}

TEST_F(ElementsFonctionDlgTest, TheSynchronisationCountStartsAtTwoAndATypedNumberStartsTheNextStep)
{
    // Starting from 2, the rows give: one down, still 2; three up, 5; "7" typed without a step, 2;
    // "7" then one up, 8; two up and five down, 4 and then back to the floor of 2.
    const struct {
        const char* tape;
        int hauts, bas, attendu;
    } cas[] = {{nullptr, 0, 1, 2}, {nullptr, 3, 0, 5}, {"7", 0, 0, 2}, {"7", 1, 0, 8}, {nullptr, 2, 5, 2}};
    for (const auto& c : cas) {
        CSynchroDlg d(0, 1);
        QTimer::singleShot(0, [&d, &c] {
            ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
            EXPECT_EQ(TexteControle(d, CSynchroDlg::IDC_LIBELLE),
                      GetMessage(2, MsgSynchronisationMachines::GROUPE,
                                 MsgSynchronisationMachines::SYNCHRONISATION_MACHINES,
                                 MsgSynchronisationMachines::NOMBRE_MACHINES));
            // The typed text counts only once an arrow steps from it; OK alone returns the last
            // stepped number.
            if (c.tape) d.SetDlgItemText(CSynchroDlg::IDC_NUMERO, c.tape);
            auto* fleches = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(CSynchroDlg::IDC_FLECHES));
            for (int i = 0; i < c.hauts; ++i) fleches->Pas(1);
            for (int i = 0; i < c.bas; ++i) fleches->Pas(-1);
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        EXPECT_EQ(d.DoModal(), IDOK);
        EXPECT_EQ(d.GetNombre(), c.attendu) << (c.tape ? c.tape : "") << " " << c.hauts << " " << c.bas;
    }
}

TEST_F(ElementsFonctionDlgTest, ASubPlanKeepsItsEditedSettingsInItsFileAndAMissingOneIsRefused)
{
    auto* sousGamme = Ajoute<NCGammeGamme>(E::TYPE_GAMME);
    sousGamme->SetNom("absente.ovn");
    // No answer is queued, because the missing file is refused by a message box before any
    // settings dialog opens.
    commandes.EditeElement(sousGamme);
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte,
              GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::FICHIER_SOUS_GAMME_NE, 0));
    // The refusal must not create the file either.
    EXPECT_FALSE(Existe("Gammes/absente.ovn"));

    // A sub-plan without simulation element keeps the settings edited from the defaults.
    {
        // The file holds a program and no simulation element, so the one counted after the edit
        // can only come from the dialog.
        NCGamme fichier;
        fichier.AjouteElement(fichier.CreerElement(E::TYPE_PROGRAMME_ISO));
        ASSERT_EQ(fichier.SauveSous(m_dossier.Win(Demo("Gammes/sous.ovn"))), 0);
    }
    sousGamme->SetNom("sous.ovn");
    Repond<CSimulationDlg>({}, IDOK);
    commandes.EditeElement(sousGamme);
    // Still only the box of the first refusal: this edit raised none.
    EXPECT_EQ(boites.GetBoites().size(), 1u);
    // Reads the file again into a fresh plan, so the checks bear on what was written to disk, not
    // on objects in memory.
    NCGammeSelection relue;
    ASSERT_EQ(relue.Charge(m_dossier.Win(Demo("Gammes/sous.ovn"))), 0);
    EXPECT_EQ(relue.GetNbElements(E::TYPE_SIMULATION), 1);
    EXPECT_EQ(relue.GetNbElements(E::TYPE_PROGRAMME_ISO), 1);

    // A sub-plan outside the user's folders is read, but never written back.
    {
        NCGamme fichier;
        fichier.AjouteElement(fichier.CreerElement(E::TYPE_PROGRAMME_ISO));
        ASSERT_EQ(fichier.SauveSous(m_dossier.Win("dehors.ovn")), 0);
    }
    // The content is compared whole, so any rewriting that changes it shows, not just an added
    // element.
    const std::string avant = m_dossier.Lit("dehors.ovn");
    sousGamme->SetNom(m_dossier.Win("dehors.ovn"));
    // Answered with OK, so an unchanged file cannot be put down to a cancelled dialog.
    Repond<CSimulationDlg>({}, IDOK);
    commandes.EditeElement(sousGamme);
    EXPECT_EQ(m_dossier.Lit("dehors.ovn"), avant);
}
