// The controller-initialisation sheet on the sample mill's machine (six origins, the mill's
// registers): an origin typed in the grid is saved into the variable file at OK and not at
// Cancel, relative to a reference origin; a corrector row edited, its tip position set by
// the buttons, and OK refused while a row has no corrector number; the element command on an
// initialisation element; the new variable file's name checks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "controller/ulvo/CUlvo.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/NCOriginesInitiales.h"
#include "plan/elements/NCGammeInitialisation.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/elements/NCGammeMachine.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "services/messages/CMessage.h"
#include "ui/controls/CInPlaceEdit.h"
#include "ui/controls/NCBitmapButton.h"
#include "ui/document/CCommandesElement.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/setup/CFctInitDlg.h"
#include "ui/setup/CFctInitDlgCorrecteurs.h"
#include "ui/setup/CFctInitDlgNouvelle.h"
#include "ui/setup/CFctInitDlgOPSKIP.h"
#include "ui/setup/CFctInitDlgOrigine.h"
#include "ui/setup/CFctInitDlgSelect.h"
#include "ui/setup/CFctInitDlgVariables.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/values/CValeur.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using E = NCGammeElement;

// The fixture template takes a single frame type, so this joins the MDI frame window and the
// document frame. The body stays empty because only the combination matters.
class CCadreInit : public SECMDIFrameWnd, public NCCadreDocument {};

// Shared ground of the tests: a loaded plan from the base class, the machine taken out of it, the
// path of one variable file and the scripted message boxes. GoogleTest builds a new fixture for
// each test, so boxes recorded by one test are not counted in another.
class FctInitDlgTest : public PlanSceneEssai<CCadreInit> {
protected:
    // The base SetUp has to run first, since the plan document read just below comes from it. A
    // failed ASSERT here ends SetUp and GoogleTest then skips the test body, so the tests use the
    // machine without checking it again.
    void SetUp() override
    {
        PlanSceneEssai<CCadreInit>::SetUp();
        // The cast is not checked at run time; the type asked of GetElement is what justifies it.
        // A null result stays null through the cast and is caught by the next line.
        auto* element = static_cast<NCGammeMachine*>(document->GetGamme()->GetElement(0, E::TYPE_MACHINE));
        ASSERT_NE(element, nullptr);
        machine = element->GetMachineMove();
        ASSERT_NE(machine, nullptr);
        // Channel 0 is required here because the OPSKIP test reads the controller definition
        // through it without a check of its own.
        ASSERT_NE(machine->GetUlvoCanal(0), nullptr);
        // Only the path is set. A test that needs the file on disk writes it first with SauveSous.
        chemin = m_dossier.Win(Demo("Initialisations/essai.var"));
    }
    // The sheet on an environment, as the machine dialog opens it; the steps run once it is
    // shown, then the command closes it (none: the steps do).
    INT_PTR Execute(NCMachineEnviron& environnement, const std::function<void(CFctInitDlg&)>& etapes,
                    int commande = ID_FCTINIT_VALIDE)
    {
        // The last two arguments are the plan and its initialisation element; with both null the
        // sheet works on the environment alone. The tests that need an element go through
        // CCommandesElement or build the sheet themselves.
        CFctInitDlg feuille(machine, &environnement, nullptr, nullptr);
        // The timer must be armed before DoModal, which blocks; it fires from the modal loop. The
        // steps are copied into the lambda. A failed ASSERT inside them leaves only the steps, so
        // the closing command is still sent and the modal loop ends.
        QTimer::singleShot(0, [&feuille, etapes, commande] {
            ASSERT_TRUE(AttendQue([&feuille] { return feuille.m_hWnd && feuille.IsWindowVisible(); }));
            etapes(feuille);
            // SendMessage returns once the sheet has handled the command. With commande at 0
            // nothing is sent, and the steps have to close the sheet or DoModal does not return.
            if (commande) feuille.SendMessage(WM_COMMAND, MAKEWPARAM(commande, BN_CLICKED), 0);
        });
        // The result is IDOK or IDCANCEL according to the button that closed the sheet, which is
        // what the callers compare.
        return feuille.DoModal();
    }
    // Types a text in a cell as a user would: opens the in-place editor, replaces its text and
    // presses Return. False means that no editor opened, so the cell is locked. True means only
    // that the text was submitted, not that it was accepted; callers look at the cell or at the
    // editor afterwards.
    static bool Tape(CGridListCtrl& grille, int ligne, int colonne, const char* texte)
    {
        if (!grille.EditeCellule(ligne, colonne)) return false;
        CInPlaceEdit* editeur = grille.GetEditeur();
        if (!editeur) return false;
        editeur->SetWindowText(texte);
        editeur->SendMessage(WM_CHAR, VK_RETURN, 0);
        return true;
    }
    // Value of origin o (from 1), register r, of a variable file read again.
    double Lue(int o, int r, bool* utilise = nullptr)
    {
        // A separate environment is loaded so that the value comes from the disk and not from the
        // memory of the environment under test.
        NCMachineEnviron relue(machine);
        EXPECT_EQ(relue.Charge(chemin), 0);
        if (utilise) *utilise = relue.IsUseOrigines();
        NCOriginesInitiales& t = relue.GetOrigines();
        // The table is flat, one run of registers per origin, with o counted from 1 and r from 0.
        // If there were 3 registers, origin 4, register 0 would be at (4 - 1) * 3 + 0 = 9.
        const CValeur* v = t.GetValeur((o - 1) * t.GetNbRegistres() + r);
        // -1 stands for a missing entry; it differs from the values the tests expect (0, 12.5 and
        // 17.5), so a gap cannot pass for a result.
        return v ? v->GetReel() : -1.0;
    }

    // Answers the boxes the sheet opens, from the file names and replies queued by the test, and
    // keeps the messages shown so that their number and text can be checked.
    NCScriptBoites boites;
    NCMachineMove* machine = nullptr;
    CString chemin;
};

} // namespace

// Cancel is tried before OK on the same environment. In the other order the file would already
// hold 12.5, and the Cancel pass could no longer show that nothing was written.
TEST_F(FctInitDlgTest, AnOriginTypedIsSavedIntoTheVariableFileAtOkAndNotAtCancel)
{
    {
        // An empty environment is written first so that the file exists, with origin values at 0
        // and the origins not in use; the Cancel pass expects exactly that state.
        NCMachineEnviron vide(machine);
        ASSERT_EQ(vide.SauveSous(chemin), 0);
    }
    NCMachineEnviron environnement(machine);
    ASSERT_EQ(environnement.Charge(chemin), 0);
    // Filled by the steps while the sheet is open and read after it has closed, hence the capture
    // by reference.
    int registre = -1;
    for (int bouton : {int(ID_FCTINIT_ANNULE), int(ID_FCTINIT_VALIDE)}) {
        EXPECT_EQ(Execute(
                      environnement,
                      [&registre](CFctInitDlg& f) {
                          // The page is made active before its window handle is checked and its
                          // controls are used.
                          f.SetActivePage(&f.GetPageOrigine());
                          CFctInitDlgOrigine& page = f.GetPageOrigine();
                          ASSERT_TRUE(page.GetSafeHwnd());
                          // The sample controller names no origin: they are listed by number.
                          ASSERT_EQ(page.GetGrille().GetItemCount(), 6);
                          ASSERT_FALSE(page.GetRegistresAffiches().empty());
                          registre = page.GetRegistresAffiches()[0];
                          // BM_CLICK toggles the box, so it is sent only when the box is not
                          // ticked; a blind click could switch the origins off.
                          if (!IsCoche(page, CFctInitDlgOrigine::IDC_UTILISE))
                              page.GetDlgItem(CFctInitDlgOrigine::IDC_UTILISE)->SendMessage(BM_CLICK);
                          EXPECT_FALSE(Tape(page.GetGrille(), 0, 0, "3")); // the names are not edited
                          // Rows count from 0 and column 0 holds the names, so cell (1, 1) is
                          // origin 2 in the first register shown. That is the value read back
                          // later as Lue(2, registre).
                          ASSERT_TRUE(Tape(page.GetGrille(), 1, 1, "12.5"));
                          EXPECT_EQ(page.GetGrille().GetItemText(1, 1), "12.500");
                          // A text that is not a finite number keeps the editor open.
                          for (const char* mauvais : {"4x", "nan", "inf", "-1e40"}) {
                              // -1e40 is finite as a double but lies beyond the range of a float,
                              // about 3.4e38, and is refused like the others. Tape still returns
                              // true here, because the editor did open and receive the text.
                              ASSERT_TRUE(Tape(page.GetGrille(), 2, 1, mauvais));
                              ASSERT_NE(page.GetGrille().GetEditeur(), nullptr) << mauvais;
                              CString reste;
                              page.GetGrille().GetEditeur()->GetWindowText(reste);
                              EXPECT_EQ(reste, mauvais);
                              // Escape drops the refused entry and closes the editor, so that the
                              // next text starts in a new one and the closing button finds no edit
                              // pending.
                              page.GetGrille().GetEditeur()->SetWindowText("");
                              page.GetGrille().GetEditeur()->SendMessage(WM_CHAR, VK_ESCAPE, 0);
                          }
                      },
                      bouton),
                  bouton == ID_FCTINIT_VALIDE ? IDOK : IDCANCEL);
        bool utilise = false;
        // After Cancel the file still gives 0 with the origins unused; after OK it gives 12.5 with
        // the origins in use.
        EXPECT_DOUBLE_EQ(Lue(2, registre, &utilise), bouton == ID_FCTINIT_VALIDE ? 12.5 : 0.0);
        EXPECT_EQ(utilise, bouton == ID_FCTINIT_VALIDE);
    }

    // Relative to origin 2: origin 2's row is locked, and 5 typed for origin 4 stores 17.5.
    Execute(environnement, [](CFctInitDlg& f) {
        f.SetActivePage(&f.GetPageOrigine());
        CFctInitDlgOrigine& page = f.GetPageOrigine();
        CComboBox* reference = ListeControle(page, CFctInitDlgOrigine::IDC_REFERENCE);
        // Entry 0 is the machine origin, so the index of an entry equals the origin's number.
        reference->SetCurSel(2); // the machine origin, then origins 1 and 2
        // SetCurSel changes the selection without notifying the parent, so CBN_SELCHANGE is sent
        // by hand; without it the page would go on showing values relative to the former
        // reference.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(CFctInitDlgOrigine::IDC_REFERENCE, CBN_SELCHANGE),
                         LPARAM(reference->m_hWnd));
        // Origin 2 is shown relative to itself: 12.5 - 12.5 = 0.
        EXPECT_EQ(page.GetGrille().GetItemText(1, 1), "0.000");
        EXPECT_FALSE(Tape(page.GetGrille(), 1, 1, "1"));
        EXPECT_TRUE(Tape(page.GetGrille(), 3, 1, "5"));
    });
    EXPECT_DOUBLE_EQ(Lue(4, registre), 17.5);
    // The reference itself must keep its stored value: showing it as 0.000 is a matter of display
    // and must not reach the file.
    EXPECT_DOUBLE_EQ(Lue(2, registre), 12.5);
}

TEST_F(FctInitDlgTest, TheFourButtonsArePictureButtonsAlongTheBottomAndCancelIsClickable)
{
    NCMachineEnviron environnement(machine);
    const INT_PTR r = Execute(
        environnement,
        [](CFctInitDlg& f) {
            CRect client;
            f.GetClientRect(&client);
            // Two buttons are placed from the left edge and two from the right edge. Each is 75
            // wide with a step of 80, which leaves gaps of 5; the last one ends at right - 83 + 75
            // = right - 8. All are 26 high, from bottom - 30 to bottom - 4.
            const struct {
                int id;
                UINT bitmap;
                int gauche;
            } cas[] = {{ID_FCTINIT_CHARGE, 805, client.left + 8},
                       {ID_FCTINIT_SAUVE_SOUS, 812, client.left + 88},
                       {ID_FCTINIT_VALIDE, 842, client.right - 163},
                       {ID_FCTINIT_ANNULE, 841, client.right - 83}};
            for (const auto& c : cas) {
                // The dynamic cast checks two things at once: that the control exists and that it
                // is a picture button, not a plain one.
                auto* b = dynamic_cast<NCBitmapButton*>(f.GetDlgItem(c.id));
                ASSERT_NE(b, nullptr) << c.id;
                EXPECT_EQ(b->GetBitmapId(), c.bitmap);
                EXPECT_FALSE(b->GetBitmap().IsVide()) << c.bitmap;
                CRect place;
                b->GetWindowRect(&place);
                // GetWindowRect gives screen coordinates, while the expected places are relative
                // to the sheet's client area.
                f.ScreenToClient(&place);
                EXPECT_EQ(place, CRect(c.gauche, client.bottom - 30, c.gauche + 75, client.bottom - 4)) << c.id;
            }
            CWnd* annuler = f.GetDlgItem(ID_FCTINIT_ANNULE);
            // A real mouse event is used instead of WM_COMMAND, so a button that is covered or
            // disabled would not react. The point (30, 12) lies inside the 75 by 26 button.
            QTest::mouseClick(annuler->GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
        },
        0);
    // Execute was given command 0, so the click alone closed the sheet.
    EXPECT_EQ(r, IDCANCEL);
}

TEST_F(FctInitDlgTest, ACorrectorRowIsEditedAndOkWaitsForItsCorrectorNumber)
{
    NCMachineEnviron environnement(machine);
    NCCorrector* existant = environnement.GetCorrectors().AjouteElement();
    // A corrector field holds a figure and a validity flag separately, so both are set; the checks
    // at the end of the test read the flag to tell a blank field from a filled one.
    existant->m_outil.SetValeur(3);
    existant->m_outil.SetValide();
    existant->m_correcteur.SetValeur(7);
    existant->m_correcteur.SetValide();
    EXPECT_EQ(Execute(environnement,
                      [this](CFctInitDlg& f) {
                          CFctInitDlgCorrecteurs& page = f.GetPageCorrecteurs();
                          CGridListCtrl& grille = page.GetGrille();
                          ASSERT_EQ(grille.GetItemCount(), 1);
                          EXPECT_EQ(grille.GetItemText(0, 0), "3");
                          // A new row after the selected one takes its tool and the next number.
                          grille.SelectionneLigne(0);
                          // The selected row has tool 3 and corrector 7, so the new one gets tool
                          // 3 and 7 + 1 = 8. The value columns are not copied and start blank.
                          page.NouvelleLigne();
                          ASSERT_EQ(grille.GetItemCount(), 2);
                          EXPECT_EQ(grille.GetItemText(1, 0), "3");
                          EXPECT_EQ(grille.GetItemText(1, 1), "8");
                          EXPECT_EQ(grille.GetItemText(1, 2), "");
                          // No figure that the controller could not take.
                          ASSERT_TRUE(Tape(grille, 1, 2, "nan"));
                          EXPECT_EQ(grille.GetItemText(1, 2), "");
                          ASSERT_TRUE(Tape(grille, 1, 2, "0.25"));
                          // The tip position cannot be typed; its column opens no editor and is
                          // changed through the buttons below.
                          EXPECT_FALSE(Tape(grille, 1, CFctInitDlgCorrecteurs::COLONNE_POINTE, "4"));
                          // The centre button is tip position 0, the top-left one 2.
                          grille.SelectionneLigne(1);
                          // The button's offset is not the tip number: offset 4 writes 0 and
                          // offset 0 writes 2. The click acts on the selected row, which is why
                          // row 1 is selected first.
                          page.SendMessage(WM_COMMAND,
                                           MAKEWPARAM(CFctInitDlgCorrecteurs::IDC_PREMIERE_POINTE + 4, BN_CLICKED), 0);
                          EXPECT_EQ(grille.GetItemText(1, CFctInitDlgCorrecteurs::COLONNE_POINTE), "0");
                          page.SendMessage(WM_COMMAND,
                                           MAKEWPARAM(CFctInitDlgCorrecteurs::IDC_PREMIERE_POINTE, BN_CLICKED), 0);
                          EXPECT_EQ(grille.GetItemText(1, CFctInitDlgCorrecteurs::COLONNE_POINTE), "2");
                          // A row without selection: empty, and OK refused until it has a number.
                          grille.SetItemState(-1, 0, LVIS_SELECTED);
                          // With the selection cleared there is no row to copy from, so even the
                          // tool stays blank.
                          page.NouvelleLigne();
                          EXPECT_EQ(grille.GetItemText(2, 0), "");
                          // This first OK is sent from within the steps. It has to leave the sheet
                          // open with one message recorded; the OK sent later by Execute is the
                          // one that closes it.
                          f.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FCTINIT_VALIDE, BN_CLICKED), 0);
                          EXPECT_TRUE(f.IsWindowVisible());
                          ASSERT_EQ(boites.GetBoites().size(), 1u);
                          EXPECT_EQ(boites.GetBoites()[0].texte,
                                    GetMessage(2, MsgCharger::GROUPE, MsgCharger::CHAQUE_CORRECTEUR_DOIT_AVOIR, 0));
                          // Giving the row its number removes the reason for the refusal, and the
                          // final OK can then return IDOK.
                          ASSERT_TRUE(Tape(grille, 2, 1, "9"));
                          // Deleting the first row moves the others up.
                          grille.SelectionneLigne(0);
                          page.SendMessage(WM_COMMAND, MAKEWPARAM(CFctInitDlgCorrecteurs::IDC_SUPPRIME, BN_CLICKED), 0);
                          EXPECT_EQ(grille.GetItemCount(), 2);
                      }),
              IDOK);
    NCListeCorrectors& table = environnement.GetCorrectors();
    // Rows 7, 8 and 9 existed and the first was deleted, so the table holds 8 then 9.
    ASSERT_EQ(table.GetNombre(), 2u);
    EXPECT_EQ(table.Element(0)->m_correcteur.GetValeur(), 8u);
    // m_valeurs[0] is grid column 2, where 0.25 was typed. The next value was left blank and must
    // be stored as not valid, not as a valid 0.
    EXPECT_FLOAT_EQ(table.Element(0)->m_valeurs[0].GetValeur(), 0.25f);
    EXPECT_TRUE(table.Element(0)->m_valeurs[0].IsValide());
    EXPECT_FALSE(table.Element(0)->m_valeurs[1].IsValide());
    // The tip position goes to m_entier and is the last one chosen, 2 and not the 0 set before it.
    EXPECT_EQ(table.Element(0)->m_entier.GetValeur(), 2u);
    EXPECT_EQ(table.Element(1)->m_correcteur.GetValeur(), 9u);
    EXPECT_FALSE(table.Element(1)->m_outil.IsValide());
}

TEST_F(FctInitDlgTest, TheOpskipAndIsoBlocksKeepTheSwitchesBeyondTheControllersAndCutLongBlocks)
{
    NCMachineEnviron environnement(machine);
    const int n = machine->GetUlvoCanal(0)->GetDefinition().GetNombreOpSkip();
    // Two switches more than the controller has, only the last of them on. With n = 3 there would
    // be five, indexes 0 to 4, and only index 4 set.
    for (int i = 0; i < n + 2; ++i) environnement.AjouteOpskip(i == n + 1);
    Execute(environnement, [n](CFctInitDlg& f) {
        f.SetActivePage(&f.GetPageOPSKIP());
        CFctInitDlgOPSKIP& page = f.GetPageOPSKIP();
        // The page lists only the controller's own n switches, so the two extra ones cannot be
        // seen or changed there; OK has to write the list back without dropping them.
        EXPECT_EQ(page.GetListe().GetItemCount(), n);
        if (n > 0) page.GetListe().SetCheck(0, TRUE);
        page.SetDlgItemText(CFctInitDlgOPSKIP::IDC_BLOCS,
                            CString("G90\r\n\r\n") + CString(std::string(310, 'X').c_str()));
    });
    ASSERT_EQ(environnement.GetNbOpskips(), n + 2);
    if (n > 0) {
        EXPECT_TRUE(*environnement.GetOpskip(0));
    }
    // The extra switch is still on after OK, at its own index.
    EXPECT_TRUE(*environnement.GetOpskip(n + 1));
    // Three lines were entered: G90, an empty one and 310 characters. The empty line gives no
    // block, and the long one is cut to 300.
    ASSERT_EQ(environnement.GetNbBlocs(), 2);
    EXPECT_STREQ(environnement.GetBloc(0), "G90");
    EXPECT_EQ(std::string(environnement.GetBloc(1)).size(), 300u);
}

TEST_F(FctInitDlgTest, TheElementCommandOpensTheSheetOnTheInitialisationElementAndOkReloads)
{
    NCGamme* gamme = document->GetGamme();
    auto* init = static_cast<NCGammeInitialisation*>(gamme->CreerElement(E::TYPE_INITIALISATION));
    // The element is added to the plan and initialised before its environment is asked for; the
    // check below makes sure that there is one to edit.
    gamme->AjouteElement(init);
    init->Initialise();
    init->SetCharge(true);
    ASSERT_NE(init->GetEnvironnement(), nullptr);
    // The stock element serves as a witness: its loaded flag is cleared before each pass, and only
    // a reload of the plan sets it again.
    NCGammeElement* brut = gamme->GetElement(0, E::TYPE_BRUT);
    CCommandesElement commandes;
    for (int commande : {int(ID_FCTINIT_ANNULE), int(ID_FCTINIT_VALIDE)}) {
        brut->SetCharge(false);
        QTimer::singleShot(0, [commande] {
            CFctInitDlg* f = nullptr;
            // EditeElement creates the sheet itself, so the test has no pointer to it and looks
            // for it as the active modal window. The cast gives null for another kind of window,
            // and the wait goes on.
            ASSERT_TRUE(AttendQue([&f] {
                QWidget* modale = QApplication::activeModalWidget();
                f = modale ? dynamic_cast<CFctInitDlg*>(NCPont::FenetreExacte(modale)) : nullptr;
                return f && f->IsWindowVisible();
            }));
            EXPECT_FALSE(f->IsSansElement());
            CFctInitDlgCorrecteurs& page = f->GetPageCorrecteurs();
            page.NouvelleLigne();
            page.GetGrille().SetItemText(0, 1, "4");
            // SetItemText fills the cell without going through the editor, so the page is told by
            // hand that row 0, column 1 was edited; otherwise the number 4 would stay in the grid
            // only.
            page.SendMessage(CGridListCtrl::MSG_CELLULE_EDITEE, 0, 1);
            f->SendMessage(WM_COMMAND, MAKEWPARAM(commande, BN_CLICKED), 0);
        });
        // Blocks until the timer's steps have closed the sheet, so the checks that follow see the
        // final state.
        commandes.EditeElement(init);
        const bool ok = commande == ID_FCTINIT_VALIDE;
        EXPECT_EQ(brut->IsCharge(), ok);
        // Cancel comes first and must leave no corrector; the OK pass then starts from an empty
        // table and leaves exactly one.
        EXPECT_EQ(init->GetEnvironnement()->GetCorrectors().GetNombre(), ok ? 1u : 0u);
    }
}

TEST_F(FctInitDlgTest, TheNewVariableFileTakesABareNameOrVarAndRefusesOthersAndExistingFiles)
{
    // File names are appended directly to this folder, so it has to end with a separator.
    const CString dossier = m_dossier.Win(Demo("Initialisations/"));
    {
        NCMachineEnviron vide(machine);
        ASSERT_EQ(vide.SauveSous(dossier + "pris.var"), 0);
    }
    // The name "pris" is refused because pris.var exists: the extension is added before the file
    // is looked for. A name that leads out of the folder gets the same message as a wrong
    // extension.
    const struct {
        const char* nom;
        const char* attendu; // null: refused with that message
        CString message;
    } cas[] = {
        {"neuf", "neuf.var", ""},
        {"autre.var", "autre.var", ""},
        {"mauvais.txt", nullptr,
         GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0)},
        {"pris", nullptr, GetMessage(3, MsgFichierExisteDeja::GROUPE, MsgFichierExisteDeja::FICHIER_EXISTE_DEJA, 0)},
        {"..\\dehors", nullptr,
         GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::EXTENSION_PAS_ACCEPTEE_DONNEZ, 0)}};
    for (const auto& c : cas) {
        CFctInitDlgNouvelle d(dossier);
        // The recorded boxes pile up from case to case, so each case compares with the count taken
        // before it.
        const size_t avant = boites.GetBoites().size();
        QTimer::singleShot(0, [&d, &c, avant, this] {
            ASSERT_TRUE(AttendQue([&d] { return d.m_hWnd && d.IsWindowVisible(); }));
            d.SetDlgItemText(CFctInitDlgNouvelle::IDC_NOM, c.nom);
            d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            // One box more means a refusal. The field must then be empty and the dialog is
            // cancelled, or DoModal would not return; when the name is accepted, OK has already
            // closed it.
            if (boites.GetBoites().size() > avant) { // refused: the dialog stays
                EXPECT_EQ(TexteControle(d, CFctInitDlgNouvelle::IDC_NOM), "");
                d.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
            }
        });
        const INT_PTR r = d.DoModal();
        if (c.attendu) {
            EXPECT_EQ(r, IDOK) << c.nom;
            EXPECT_EQ(d.GetNom(), c.attendu);
        } else {
            EXPECT_EQ(r, IDCANCEL) << c.nom;
            ASSERT_EQ(boites.GetBoites().size(), avant + 1) << c.nom;
            EXPECT_EQ(boites.GetBoites().back().texte, c.message);
        }
    }
}

TEST_F(FctInitDlgTest, ALoadStaysAfterCancelAndSaveAsKeepsTheEnvironmentsOwnFile)
{
    const CString autre = m_dossier.Win(Demo("Initialisations/autre.var"));
    {
        NCMachineEnviron chargee(machine);
        // One corrector row marks this file, so the load can be recognised by a grid that goes
        // from no row to one.
        chargee.GetCorrectors().AjouteElement()->m_correcteur.SetValide();
        ASSERT_EQ(chargee.SauveSous(autre), 0);
    }
    NCMachineEnviron environnement(machine);
    ASSERT_EQ(environnement.SauveSous(chemin), 0);
    // The answer to the file box must be queued before the sheet opens it.
    boites.AjouteFichier(autre);
    Execute(
        environnement,
        [](CFctInitDlg& f) {
            f.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FCTINIT_CHARGE, BN_CLICKED), 0);
            EXPECT_EQ(f.GetPageCorrecteurs().GetGrille().GetItemCount(), 1);
        },
        ID_FCTINIT_ANNULE);
    // The load goes straight into the environment, file name included, so closing with Cancel does
    // not bring back the earlier content.
    EXPECT_EQ(environnement.GetCorrectors().GetNombre(), 1u);
    EXPECT_EQ(environnement.GetNomFichier(), autre);

    // Save as over an existing file asks first; the environment keeps the file it came from.
    environnement.SetNomFichier(chemin);
    const CString copie = m_dossier.Win(Demo("Initialisations/copie"));
    // The queued names are used in order. The first save gets a name without extension and writes
    // copie.var; the second names a file that exists, and the queued No answers the question.
    boites.AjouteFichier(copie);
    boites.AjouteFichier(autre);
    boites.AjouteReponse(IDNO);
    Execute(
        environnement,
        [](CFctInitDlg& f) {
            f.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FCTINIT_SAUVE_SOUS, BN_CLICKED), 0);
            f.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FCTINIT_SAUVE_SOUS, BN_CLICKED), 0);
        },
        ID_FCTINIT_ANNULE);
    EXPECT_TRUE(Existe("Initialisations/copie.var"));
    // The name was set back to chemin after the load, so this check can tell that neither save as
    // changed it.
    EXPECT_EQ(environnement.GetNomFichier(), chemin);
    ASSERT_FALSE(boites.GetBoites().empty());
    EXPECT_EQ(boites.GetBoites().back().texte,
              GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::FICHIER, 0) + " " + autre +
                  GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::DOSSIER_RAPPORT,
                             MsgErreursFenetres::EXISTE_DEJA_REMPLACER));
}

// Save as into a folder that is not there says the file could not be written, with its path.
TEST_F(FctInitDlgTest, SaveAsSaysAFileItCannotWrite)
{
    NCMachineEnviron environnement(machine);
    ASSERT_EQ(environnement.SauveSous(chemin), 0);
    // The folder is deliberately not created, so the write has to fail.
    const CString absent = m_dossier.Win(Demo("Initialisations/absent/copie.var"));
    boites.AjouteFichier(absent);
    Execute(
        environnement,
        [](CFctInitDlg& f) { f.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FCTINIT_SAUVE_SOUS, BN_CLICKED), 0); },
        ID_FCTINIT_ANNULE);
    EXPECT_FALSE(Existe("Initialisations/absent/copie.var"));
    EXPECT_EQ(environnement.GetNomFichier(), chemin);
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    const CString attendu =
        GetMessage(3, MsgNonCharge::GROUPE, MsgNonCharge::IMPOSSIBLE_ECRIRE_FICHIER, 0) + " " + absent;
    // Find returning 0 means that the message begins with this text; something may follow the
    // path.
    EXPECT_EQ(boites.GetBoites()[0].texte.Find(attendu), 0) << boites.GetBoites()[0].texte.str();
}

TEST_F(FctInitDlgTest, TheSelectionWritesTheTickedChoicesAndNoRtcpForAnUnknownConfiguration)
{
    NCMachineEnviron environnement(machine);
    // This configuration is not in the list either, so the list falls back on entry 0, and OK
    // stores -1 in place of 4.
    environnement.m_nRtcp = 4;
    environnement.m_nTable = 12345; // no such table: the first one is shown
    Execute(environnement, [](CFctInitDlg& f) {
        f.SetActivePage(&f.GetPageSelect());
        CFctInitDlgSelect& page = f.GetPageSelect();
        EXPECT_FALSE(IsActif(page, CFctInitDlgSelect::IDC_LISTE_TABLE));
        // The table list is active only while its box is ticked; the head's box is left alone, so
        // m_bNewHead must stay false.
        page.GetDlgItem(CFctInitDlgSelect::IDC_TABLE)->SendMessage(BM_CLICK);
        EXPECT_TRUE(IsActif(page, CFctInitDlgSelect::IDC_LISTE_TABLE));
        EXPECT_EQ(ListeControle(page, CFctInitDlgSelect::IDC_LISTE_RTCP)->GetCurSel(), 0);
        EXPECT_EQ(ListeControle(page, CFctInitDlgSelect::IDC_LISTE_TABLE)->GetCurSel(), 0);
    });
    EXPECT_TRUE(environnement.m_bNewTable);
    EXPECT_FALSE(environnement.m_bNewHead);
    EXPECT_EQ(environnement.m_nRtcp, -1);
    // The table's identifier is stored, not its index in the list.
    EXPECT_EQ(environnement.m_nTable, machine->GetMachine()->GetTable(0)->GetId());
    EXPECT_EQ(environnement.m_nRapideMode, 1u); // the rapid-mode list offers nothing
    // Depends on the machine: only without special positions is there nothing to choose, and -1 is
    // expected.
    if (machine->GetMachine()->GetPositionsSpeciales().GetNombre() == 0) {
        EXPECT_EQ(environnement.m_nPosition, -1);
    }
}

TEST_F(FctInitDlgTest, TheVariablesPageStoresTheNamedRowsAsNumbersOrTexts)
{
    NCMachineEnviron environnement(machine);
    CValeur v;
    v.SetNom("DEPART");
    v.SetValeur(2.0);
    environnement.SetVariable(v);
    Execute(environnement, [](CFctInitDlg& f) {
        f.SetActivePage(&f.GetPageVariables());
        CGridListCtrl& liste = f.GetPageVariables().GetListe();
        ASSERT_EQ(liste.GetItemCount(), 1);
        EXPECT_EQ(liste.GetItemText(0, 0), "DEPART");
        // The button adds a row and opens the editor on its name, so the name is written straight
        // into that editor without Tape.
        f.GetPageVariables().SendMessage(WM_COMMAND, MAKEWPARAM(CFctInitDlgVariables::IDC_NOUVELLE, BN_CLICKED), 0);
        ASSERT_NE(liste.GetEditeur(), nullptr);
        liste.GetEditeur()->SetWindowText("NOM");
        liste.GetEditeur()->SendMessage(WM_CHAR, VK_RETURN, 0);
        // The quotes make the value a text; without them, as in 7.5 on the next line, it is read
        // as a number.
        ASSERT_TRUE(Tape(liste, 1, 1, "\"piece\""));
        ASSERT_TRUE(Tape(liste, 0, 1, "7.5"));
        f.GetPageVariables().SendMessage(WM_COMMAND, MAKEWPARAM(CFctInitDlgVariables::IDC_NOUVELLE, BN_CLICKED), 0);
        liste.GetEditeur()->SendMessage(WM_CHAR, VK_ESCAPE, 0); // a row without a name is dropped
    });
    // DEPART and NOM are kept; the third row, left by Escape before it had a name, is not stored.
    ASSERT_EQ(environnement.GetNbVariables(), 2);
    EXPECT_STREQ(environnement.GetVariable(0)->GetNom(), "DEPART");
    EXPECT_DOUBLE_EQ(environnement.GetVariable(0)->GetReel(), 7.5);
    EXPECT_STREQ(environnement.GetVariable(1)->GetNom(), "NOM");
    EXPECT_TRUE(environnement.GetVariable(1)->IsTexte());
}

// A figure that is no finite number never reaches the controller: 0 in its place.
TEST_F(FctInitDlgTest, TheVariablesPageTakesAFigureThatIsNoFiniteNumberAsZero)
{
    // 1e999 overflows a double and counts as infinite, while 1e300 still fits and is kept. Spaces
    // around a figure are ignored.
    const struct {
        const char* texte;
        double valeur;
    } cas[] = {{"nan", 0.0}, {"inf", 0.0}, {"-INF", 0.0}, {"1e999", 0.0}, {"1e300", 1e300}, {" -2.5 ", -2.5}};
    NCMachineEnviron environnement(machine);
    for (const auto& c : cas) {
        CValeur v;
        // Each text also serves as the variable's name, which gives every case a row of its own.
        // Starting from 1 shows that a final 0 was really written.
        v.SetNom(c.texte);
        v.SetValeur(1.0);
        environnement.SetVariable(v);
    }
    Execute(environnement, [&](CFctInitDlg& f) {
        f.SetActivePage(&f.GetPageVariables());
        CGridListCtrl& liste = f.GetPageVariables().GetListe();
        ASSERT_EQ(liste.GetItemCount(), int(std::size(cas)));
        for (int i = 0; i < liste.GetItemCount(); ++i) ASSERT_TRUE(Tape(liste, i, 1, cas[i].texte));
    });
    ASSERT_EQ(environnement.GetNbVariables(), int(std::size(cas)));
    for (int i = 0; i < environnement.GetNbVariables(); ++i) {
        const CValeur* v = environnement.GetVariable(i);
        // Words such as "nan" must not end up stored as texts: without quotes the value stays a
        // number.
        ASSERT_FALSE(v->IsTexte()) << cas[i].texte;
        EXPECT_DOUBLE_EQ(v->GetReel(), cas[i].valeur) << cas[i].texte;
    }
}

TEST_F(FctInitDlgTest, AnOriginRelativeToAnObjectStoresTheAxisValuesThatBringItUnderTheHead)
{
    NCGamme* gamme = document->GetGamme();
    auto* init = static_cast<NCGammeInitialisation*>(gamme->CreerElement(E::TYPE_INITIALISATION));
    gamme->AjouteElement(init);
    init->Initialise();
    // The number of the machine's X axis is also used as the register number in the origin table;
    // a negative one would mean that there is no such axis.
    const int x = machine->GetAxesPrincipaux(0).GetAxe(0);
    ASSERT_GE(x, 0);
    // The stock 10 mm along the table's X from its origin, which the spindle is over at the
    // machine zero.
    auto* brut = static_cast<NCGammeElementMep*>(gamme->GetElement(0, E::TYPE_BRUT));
    brut->GetMiseEnPosition().SetTranslation(0, 10.0f);
    // The sheet is built here and not through Execute because it needs the plan and the element to
    // offer an object as reference.
    CFctInitDlg feuille(machine, init->GetEnvironnement(), gamme, init);
    NCVecteur3D vecteur;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(AttendQue([&feuille] { return feuille.m_hWnd && feuille.IsWindowVisible(); }));
        feuille.SetActivePage(&feuille.GetPageOrigine());
        CFctInitDlgOrigine& page = feuille.GetPageOrigine();
        page.GetDlgItem(CFctInitDlgOrigine::IDC_UTILISE)->SendMessage(BM_CLICK);
        EXPECT_FALSE(IsActif(page, CFctInitDlgOrigine::IDC_TABLE));
        CComboBox* reference = ListeControle(page, CFctInitDlgOrigine::IDC_REFERENCE);
        // The object is the last entry of the list, so the count is its index plus one.
        ASSERT_EQ(reference->GetCount(), page.GetIndiceObjet() + 1);
        reference->SetCurSel(page.GetIndiceObjet());
        page.SendMessage(WM_COMMAND, MAKEWPARAM(CFctInitDlgOrigine::IDC_REFERENCE, CBN_SELCHANGE),
                         LPARAM(reference->m_hWnd));
        EXPECT_TRUE(IsActif(page, CFctInitDlgOrigine::IDC_TABLE));
        EXPECT_TRUE(IsActif(page, CFctInitDlgOrigine::IDC_ELEMENT));
        // Copied out while the page is open, since the checks after DoModal compare the stored
        // values with it.
        vecteur = page.GetVecteurObjet();
        const auto& registres = page.GetRegistresAffiches();
        // Column 0 holds the names, hence the + 1. If the axis is not shown, find returns the end
        // and the column becomes size + 1, which the next check stops.
        const int colonne = int(std::find(registres.begin(), registres.end(), x) - registres.begin()) + 1;
        ASSERT_LE(colonne, int(registres.size()));
        // 0 typed relative to the object stores the object's own axis value.
        ASSERT_TRUE(Tape(page.GetGrille(), 0, colonne, "0"));
        EXPECT_NEAR(page.GetValeur(1, x), vecteur.x, 1e-4);
        feuille.SendMessage(WM_COMMAND, MAKEWPARAM(ID_FCTINIT_VALIDE, BN_CLICKED), 0);
    });
    EXPECT_EQ(feuille.DoModal(), IDOK);
    // Only the distance is checked here, so either sign passes; the stored value is compared with
    // the signed one below.
    EXPECT_NEAR(std::fabs(vecteur.x), 10.0f, 1e-3);
    EXPECT_NEAR(vecteur.y, 0.0f, 1e-3);
    NCOriginesInitiales& t = init->GetEnvironnement()->GetOrigines();
    // For origin 1 the flat index (1 - 1) * registers + x is simply x.
    EXPECT_NEAR(t.GetValeur(x)->GetReel(), vecteur.x, 1e-4);
}
