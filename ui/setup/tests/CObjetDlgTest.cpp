// The stock, fixture and part dialogs on the demo installation, run modally as the program
// runs them: a box typed on the definition page and kept by OK is in the stock file, Cancel
// writes nothing; the name dialogs add their extension and refuse a clashing, wrongly
// extended or escaping name with its message; a part's placement page moves its plan element.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "controller/execution/tests/InstallationEssai.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/elements/NCGammePiece.h"
#include "platform/ui/SECTabWnd.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "services/messages/CMessage.h"
#include "ui/setup/CElementDlg.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "services/filesystem/NCFileSystem.h"
#include "services/users/CUser.h"
#include "ui/document/CGammeDoc.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/setup/CBrideDlg.h"
#include "ui/setup/CBrideDlgNouveau.h"
#include "ui/setup/CBrutDlgNouveau.h"
#include "ui/setup/CPieceDlgNouvelle.h"
#include "ui/setup/CBrutDlgOffset.h"
#include "ui/setup/CBrutDlgValidation.h"
#include "platform/ui/CProgressCtrl.h"
#include "ui/setup/CBrutDlg.h"
#include "ui/setup/CBrutDlgPositionXP.h"
#include "ui/setup/CDefinitionObjetDlg.h"
#include "ui/setup/CElementBrutCubeDlg.h"
#include "ui/setup/CPieceDlg.h"
#include "ui/setup/tests/PagesElementEssai.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Types into a field and leaves it, as the focus moving away does.
void Tape(CWnd& page, int id, const char* texte)
{
    // Setting the text changes only what the field shows; the page reads it when EN_KILLFOCUS
    // arrives. If the field is missing, the assertion leaves this function but not the test that
    // called it.
    CWnd* champ = page.GetDlgItem(id);
    ASSERT_NE(champ, nullptr);
    champ->SetWindowText(texte);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(champ->m_hWnd));
}

void Clique(CWnd& dialogue, int id)
{
    // Sends the command straight to the window, with a null handle when no control has that
    // number. As no real click takes place, a disabled or hidden button does not stop it; tests of
    // those states have to ask the control itself.
    CWnd* bouton = dialogue.GetDlgItem(id);
    dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(bouton ? bouton->m_hWnd : nullptr));
}

// The common ground of the stock, fixture and part dialog tests. A test runs a dialog through the
// inherited Execute, drives it with Tape and Clique, and judges the outcome by the boxes recorded
// in an NCScriptBoites or by reading the stock file again with XmaxLu.
class DialoguesObjet : public InstallationDialogues {
protected:
    // The current user's stock folder followed by the name as given: "..\\bloc.rgh" therefore
    // leads out of that folder, which one of the tests relies on.
    CString Stock(const char* nom) { return UtilisateurCourant->GetCheminComplet(REPERTOIRE_BRUTS, nom); }
    float XmaxLu(const char* nom)
    {
        // Reads the file into a new object, so the result does not depend on a dialog. EXPECT is
        // used because a gtest ASSERT cannot stand in a function that returns a value.
        NCBrut lu;
        EXPECT_EQ(lu.Charge(Stock(nom)), 0);
        NCVecteur3D a, b;
        if (lu.GetNbElements()) lu.GetElement(0)->GetBoite(a, b);
        return b.x;
    }
    // Types Xmax on the box page of the first element, then leaves by the button given.
    INT_PTR EditeXmax(const char* nom, const char* xmax, int sortie)
    {
        CBrutDlg dialogue(UtilisateurCourant, nom);
        return Execute(dialogue, [&] {
            EXPECT_EQ(dialogue.GetEtat(), CExpandingDialog::ETAT_REDUIT);
            // The definition page is reached by expanding the dialog, which opens reduced. The
            // state is checked before and after, since the same command could otherwise have
            // folded it.
            Clique(dialogue, 1270);
            EXPECT_EQ(dialogue.GetEtat(), CExpandingDialog::ETAT_DEPLOYE);
            ASSERT_NE(dialogue.GetElementCourant(), nullptr);
            ASSERT_EQ(dialogue.GetElementCourant()->GetType(), unsigned(NCObjetElement::TYPE_BOITE));
            CElementDlg* page = dialogue.GetPageDefinition()->GetPage(NCObjetElement::TYPE_BOITE);
            // The page found by kind must also be the one displayed; otherwise the typing below
            // would go to a page the user does not see.
            ASSERT_EQ(dialogue.GetPageDefinition()->GetPageVisible(), page) << "the box page is shown";
            Tape(*page, CElementBrutCubeDlg::IDC_XMAX, xmax);
            EXPECT_TRUE(dialogue.GetElementCourant()->IsModifie());
            // Leaving the field must update three things: the element, its changed flag and its
            // row in the list, whose third column shows the corner.
            CString ligne = dialogue.GetListe().GetItemText(0, 2);
            EXPECT_NE(ligne.Find(xmax), -1) << "the row shows the new corner: " << ligne.c_str();
            // The button given decides how the dialog ends, and Execute hands that result back to
            // the caller.
            Clique(dialogue, sortie);
        });
    }
};

TEST_F(DialoguesObjet, ABoxTypedInTheStockDialogIsSavedByOKAndDroppedByCancel)
{
    const float avant = XmaxLu("bloc60x40.rgh");
    // If the sample already had 75, the checks after Cancel and after OK could not tell a written
    // file from an untouched one.
    ASSERT_NE(avant, 75.0f);
    {
        // Each part of the test has its own box script, so the second starts with an empty record.
        // No answer is prepared here because Cancel must ask nothing.
        NCScriptBoites boites;
        EXPECT_EQ(EditeXmax("bloc60x40.rgh", "75", IDCANCEL), IDCANCEL);
        EXPECT_TRUE(boites.GetBoites().empty()) << "Cancel asks nothing";
    }
    EXPECT_EQ(XmaxLu("bloc60x40.rgh"), avant);
    {
        NCScriptBoites boites;
        // OK asks before writing, and Yes is the prepared answer. The box's text is compared below
        // to make sure that Yes answered that question and not another.
        boites.AjouteReponse(IDYES);
        EXPECT_EQ(EditeXmax("bloc60x40.rgh", "75", IDOK), IDOK);
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        EXPECT_EQ(boites.GetBoites()[0].texte,
                  CatalogueMessages.GetMessage(6, MsgProgrammesGammeOnt::GROUPE,
                                               MsgProgrammesGammeOnt::PROGRAMMES_GAMME_ONT_ETE, 0));
    }
    EXPECT_EQ(XmaxLu("bloc60x40.rgh"), 75.0f);
}

TEST_F(DialoguesObjet, AnInvertedBoxKeepsTheStockDialogOpenWithItsMessage)
{
    NCScriptBoites boites;
    CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
    // Whether the dialog stayed open has to be noted during the run; once Execute returns, the
    // window is gone in either case.
    bool ouvert = false;
    Execute(dialogue, [&] {
        Clique(dialogue, 1270);
        CElementDlg* page = dialogue.GetPageDefinition()->GetPage(NCObjetElement::TYPE_BOITE);
        // -1000 puts the maximum below the box's minimum. The page accepts the typing, and the
        // refusal comes at OK.
        Tape(*page, CElementBrutCubeDlg::IDC_XMAX, "-1000");
        Clique(dialogue, IDOK);
        ouvert = !boites.GetBoites().empty() && dialogue.m_hWnd && dialogue.IsWindowVisible();
        // OK has left the dialog open, so it must be closed here for Execute to return.
        Clique(dialogue, IDCANCEL);
    });
    EXPECT_TRUE(ouvert);
    ASSERT_FALSE(boites.GetBoites().empty());
    EXPECT_EQ(boites.GetBoites()[0].texte,
              CatalogueMessages.GetMessage(16, MsgMouvement::GROUPE, MsgMouvement::BOITE_MAXIMUM_SOUS_MINIMUM, 0));
}

// A corner typed as "inf", "nan" or a figure past a float's range reads 0, as a word does: an
// infinite box never reaches the stock.
TEST_F(DialoguesObjet, ABoxCornerThatIsNoFiniteFigureReadsZero)
{
    // Number readers commonly accept "inf" and "nan", and 1e40 is past the largest float, about
    // 3.4e38, so it would become infinite. "abc" gives the reference behaviour: no number, hence
    // 0.
    for (const char* mauvais : {"inf", "nan", "1e40", "abc"}) {
        CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
        NCVecteur3D a, b;
        Execute(dialogue, [&] {
            Clique(dialogue, 1270);
            CElementDlg* page = dialogue.GetPageDefinition()->GetPage(NCObjetElement::TYPE_BOITE);
            Tape(*page, CElementBrutCubeDlg::IDC_XMAX, mauvais);
            // The corners are read before Cancel, while the current element still belongs to an
            // open dialog, and compared after the run.
            dialogue.GetElementCourant()->GetBoite(a, b);
            Clique(dialogue, IDCANCEL);
        });
        EXPECT_FLOAT_EQ(b.x, 0.0f) << mauvais;
    }
}

// For a user without administrator rights, what counts is whose library is open, or whether the
// name given by a plan stays inside the stock folder. All four cases load the stock; they differ
// in whether it may be written.
TEST_F(DialoguesObjet, ASimpleUserWritesOnlyHisOwnStocksOrRelativeNamesInsideHisFolder)
{
    // A stock outside the stock folder, which a plan could name "..\\bloc.rgh".
    NCFileSystem fs;
    ASSERT_TRUE(fs.CopieFichier(Stock("bloc60x40.rgh"), Stock("..\\bloc.rgh"), false));
    // The other user shares the current user's stock folder. The same file is therefore reached
    // both ways, and the refusal can come only from the user being different.
    CUser autre;
    autre.SetNom("autre");
    autre.SetRepertoire(REPERTOIRE_BRUTS, 0, UtilisateurCourant->GetRepertoire(REPERTOIRE_BRUTS));
    UtilisateurCourant->SetAdministrateur(false);
    // With gamme set, the dialog is opened by name as from a plan, and utilisateur is not used.
    // Otherwise it is opened on that user's library.
    struct Cas {
        const char* nom;
        bool gamme;
        CUser* utilisateur; // library mode
        bool ecrit;
    };
    const Cas cas[] = {
        {"bloc60x40.rgh", false, UtilisateurCourant, true},
        {"bloc60x40.rgh", false, &autre, false},
        {"bloc60x40.rgh", true, nullptr, true},
        {"..\\bloc.rgh", true, nullptr, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NCScriptBoites boites;
        std::unique_ptr<CBrutDlg> dialogue =
            c.gamme ? std::make_unique<CBrutDlg>(c.nom, 0) : std::make_unique<CBrutDlg>(c.utilisateur, c.nom);
        bool charge = false;
        Execute(*dialogue, [&] {
            // Loading is checked apart from writing: a stock that could not be read might also
            // bring a box, and the refusal would then prove nothing.
            charge = dialogue->GetObjetSet() && dialogue->GetObjetSet()->GetNbElements() > 0;
            Clique(*dialogue, 1269);
            Clique(*dialogue, IDCANCEL);
        });
        EXPECT_TRUE(charge);
        // A permitted write is recognised by its silence; the content of the file is not compared
        // here.
        if (c.ecrit) {
            EXPECT_TRUE(boites.GetBoites().empty());
            continue;
        }
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        EXPECT_EQ(boites.GetBoites()[0].texte,
                  CatalogueMessages.GetMessage(3, MsgOutil::GROUPE, MsgOutil::NE_POUVEZ_PAS_ECRIRE, 0));
    }
}

TEST_F(DialoguesObjet, TheFixtureNameDialogAddsItsExtensionAndRefusesBadNames)
{
    // One row holds the typed text, the name expected back and, for a refusal, the four arguments
    // of its message. "neuve." gives "neuve..clp": a final dot is not taken for an extension, so
    // the whole ".clp" is added. An empty text is accepted and stays empty. Both kinds of slash
    // are refused, so a name cannot lead to another folder.
    struct Cas {
        const char* tape;
        const char* nom; // null: refused
        int cle[4];      // the refusal's message
    };
    const Cas cas[] = {
        {"neuve", "neuve.clp", {}},
        {"neuve.clp", "neuve.clp", {}},
        {"neuve.", "neuve..clp", {}},
        {"", "", {}},
        {"etau_100", nullptr, {3, 10, 1, 0}},
        {"neuve.CLP", nullptr, {3, 11, 12, 0}},
        {"neuve.rgh", nullptr, {3, 11, 12, 0}},
        {"..\\neuve", nullptr, {3, 11, 21, 0}},
        {"sous/neuve", nullptr, {3, 11, 21, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        NCScriptBoites boites;
        CBrideDlgNouveau dialogue;
        bool ouvert = false;
        CString reste;
        const INT_PTR resultat = Execute(dialogue, [&] {
            dialogue.SetDlgItemText(1608, c.tape);
            Clique(dialogue, IDOK);
            // A refusal shows its box and keeps the dialog; an accepted name ends it.
            ouvert = !boites.GetBoites().empty() && dialogue.m_hWnd && dialogue.IsWindowVisible();
            // An accepted name has already ended the dialog, so there is no field left to read and
            // nothing to cancel.
            if (!ouvert) return;
            dialogue.GetDlgItemText(1608, reste);
            Clique(dialogue, IDCANCEL);
        });
        if (c.nom) {
            EXPECT_EQ(resultat, IDOK);
            EXPECT_EQ(dialogue.GetNom(), c.nom);
            EXPECT_TRUE(boites.GetBoites().empty());
            continue;
        }
        EXPECT_TRUE(ouvert) << "a refused name keeps the dialog open";
        EXPECT_EQ(reste, "") << "and empties the edit";
        EXPECT_EQ(resultat, IDCANCEL);
        // One box and no more: emptying the field after the refusal must not set off a second
        // check.
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        const CString attendu = CatalogueMessages.GetMessage(c.cle[0], c.cle[1], c.cle[2], c.cle[3]);
        // Only the beginning is compared, over the length of the catalogue's message, so text
        // added after it does not matter.
        EXPECT_EQ(boites.GetBoites()[0].texte.Left(attendu.GetLength()), attendu);
    }
}

// The name dialogs of a new stock, fixture or part show their whole prompt ("Name of the new
// stock" ...) above the field: its box beside the field was narrower than the text.
TEST_F(DialoguesObjet, TheNewObjectNameDialogsShowTheirWholePrompt)
{
    CBrutDlgNouveau stock;
    CBrideDlgNouveau bride;
    CPieceDlgNouvelle piece;
    // The control numbers differ from one dialog to the next, so each row gives its own label and
    // field. The dialogs are used through their common base, CNomObjetDlg.
    const struct {
        CNomObjetDlg* dialogue;
        int libelle, champ;
    } cas[] = {{&stock, 1265, 1504}, {&bride, 1592, 1608}, {&piece, 1673, CPieceDlgNouvelle::IDC_NOM}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.libelle);
        Execute(*c.dialogue, [&] {
            CWnd* libelle = c.dialogue->GetDlgItem(c.libelle);
            CWnd* champ = c.dialogue->GetDlgItem(c.champ);
            ASSERT_NE(libelle, nullptr);
            ASSERT_NE(champ, nullptr);
            CString texte;
            libelle->GetWindowText(texte);
            EXPECT_FALSE(texte.IsEmpty());
            QWidget* w = libelle->GetWidget();
            // The prompt's width in the label's own font must fit in the label. Its text was found
            // not to be empty first, as an empty one would fit anywhere.
            EXPECT_LE(QFontMetrics(w->font()).horizontalAdvance(QString::fromUtf8(texte.c_str())), w->width()) << texte;
            // Both rectangles are relative to the dialog that holds the controls, so they can be
            // compared directly.
            EXPECT_FALSE(w->geometry().intersects(champ->GetWidget()->geometry()));
            Clique(*c.dialogue, IDCANCEL);
        });
    }
}

TEST_F(DialoguesObjet, TheStateLabelOfEachObjectDialogSaysAState)
{
    // The dialogs are made by functions, not stored in the table, so each exists only during its
    // own case.
    const struct {
        const char* nom;
        std::function<std::unique_ptr<CObjetDlg>()> dialogue;
        bool libelle; // the template has a state label
    } cas[] = {
        {"stock", [] { return std::make_unique<CBrutDlg>(UtilisateurCourant, "bloc60x40.rgh"); }, true},
        {"fixture", [] { return std::make_unique<CBrideDlg>(UtilisateurCourant, "etau_100.clp"); }, false},
        {"part", [] { return std::make_unique<CPieceDlg>(UtilisateurCourant, "cube.prt"); }, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::unique_ptr<CObjetDlg> dialogue = c.dialogue();
        Execute(*dialogue, [&] {
            CString texte;
            dialogue->GetDlgItemText(CObjetDlg::IDC_ETAT_LIBELLE, texte);
            // A text still starting with an underscore is not a state and fails the test.
            EXPECT_NE(texte.Left(1), CString("_")) << texte.c_str();
            // The fixture dialog has no such label, so its text stays empty; for the other two an
            // empty label is a failure. One comparison covers both.
            EXPECT_EQ(!texte.IsEmpty(), c.libelle) << texte.c_str();
            Clique(*dialogue, IDCANCEL);
        });
    }
}

// Joins the two bases without adding anything, to give PlanSceneEssai a frame that is both an MDI
// window and a document frame.
class CCadreObjet : public SECMDIFrameWnd, public NCCadreDocument {};

// Unlike DialoguesObjet, this fixture comes with an open document, so a dialog can be tied to an
// element of a plan.
class PlacementPiece : public PlanSceneEssai<CCadreObjet> {};

// The dialog is opened on a plan element rather than on a library file: what is typed on the
// placement page must end up in that element at OK, translations as given and rotations in
// radians.
TEST_F(PlacementPiece, ThePartsPlacementPageMovesItsPlanElement)
{
    // A part file and a part element of the sample plan that names it.
    NCObjetElement modele;
    modele.SetBoite(NCVecteur3D(0, 0, 0), NCVecteur3D(10, 10, 10));
    // The part file must exist before the dialog opens, since the dialog loads it by the name the
    // plan element carries.
    ASSERT_EQ(modele.SauveSous(UtilisateurCourant->GetCheminComplet(REPERTOIRE_PIECES, "cale.prt")), 0);
    NCGammeSelection* gamme = document->GetGamme();
    auto* piece = static_cast<NCGammeElementMep*>(gamme->CreerElement(NCGammeElement::TYPE_PIECE));
    ASSERT_NE(piece, nullptr);
    piece->SetNom("cale.prt");
    gamme->AjouteElement(piece);
    // The index is asked for after the element has been added, because it is its position in the
    // plan. The dialog receives this index, not the element.
    const int indice = gamme->GetNumeroElement(piece);

    NCScriptBoites boites;
    CPieceDlg dialogue("cale.prt", indice);
    CString affiche;
    const INT_PTR resultat = Execute(dialogue, [&] {
        ASSERT_TRUE(dialogue.HasObjet()) << "the part file loads";
        Clique(dialogue, 2528);
        CBrutDlgPositionXP* page = dialogue.GetPagePosition();
        ASSERT_NE(page, nullptr);
        // An expression typed in X is replaced by its value on Enter; a text that is not one
        // expression in Y is reported at OK and reads as 0.
        dialogue.GetWidget()->activateWindow();
        (void)QTest::qWaitForWindowActive(dialogue.GetWidget());
        CWnd* x = page->GetDlgItem(CBrutDlgPositionXP::IDC_TX);
        x->SetWindowText("");
        x->SetFocus();
        QTest::keyClicks(x->GetWidget(), "25/2");
        QTest::keyClick(x->GetWidget(), Qt::Key_Return);
        page->GetDlgItemText(CBrutDlgPositionXP::IDC_TX, affiche);
        // 25 / 2 = 12.5, shown with four decimals. The value replaces the expression in the field
        // at once, before OK.
        EXPECT_EQ(affiche, "12.5000");
        // Y and the rotation are set without leaving the fields, so they are read at OK. That is
        // when the text in Y is found not to be an expression.
        page->SetDlgItemText(CBrutDlgPositionXP::IDC_TY, "2*[3+4]");
        page->SetDlgItemText(CBrutDlgPositionXP::IDC_RZ, "90");
        Clique(dialogue, IDOK);
    });
    EXPECT_EQ(resultat, IDOK);
    ASSERT_FALSE(boites.GetBoites().empty());
    // The last box must quote the rejected text, so the user can tell which field it is about. The
    // dialog still ends with IDOK.
    EXPECT_NE(boites.GetBoites().back().texte.Find("2*[3+4]"), -1);
    const NCMiseEnPosition& mep = piece->GetMiseEnPosition();
    EXPECT_FLOAT_EQ(mep.GetTranslation(0), 12.5f);
    EXPECT_FLOAT_EQ(mep.GetTranslation(1), 0.0f);
    float rz = 0.0f;
    mep.GetRotation(rz, 2);
    // 90 degrees typed is stored as half of pi, 1.5707963.
    EXPECT_NEAR(rz, 1.5707963f, 1e-6f);

    // Shown again in degrees.
    NCMiseEnPosition tournee = mep;
    tournee.SetRotationRadians(2, 0.5f);
    piece->SetMiseEnPosition(tournee);
    // A new dialog is opened after the element has changed, so what it shows comes from the plan
    // and not from the earlier window.
    CPieceDlg relu("cale.prt", indice);
    Execute(relu, [&] {
        relu.GetPagePosition()->GetDlgItemText(CBrutDlgPositionXP::IDC_RZ, affiche);
        Clique(relu, IDCANCEL);
    });
    // 0.5 x 180 / 3.14159265 = 28.6479, again with four decimals.
    EXPECT_EQ(affiche, "28.6479");
}

TEST_F(DialoguesObjet, TolerancesTypedOutOfRangeComeBackToTheNearestBound)
{
    CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
    struct Cas {
        const char* tape;
        int pas; // a spin delta, 0 for none
        float attendu;
    };
    // The bounds are 0.001 and 10: "20" comes back to 10 and "0" to 0.001. A spin step is worth
    // 0.1 and runs against its sign: from 0.5, -1 gives 0.6 and +1 gives 0.4. From 9.95 a step up
    // would reach 10.05, so it is refused and the value stays, instead of being brought to 10.
    const Cas cas[] = {{"20", 0, 10.0f},    {"0", 0, 0.001f},  {"0.5", 0, 0.5f},
                       {"9.95", -1, 9.95f}, {"0.5", -1, 0.6f}, {"0.5", 1, 0.4f}};
    Execute(dialogue, [&] {
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.tape);
            dialogue.SetDlgItemText(CObjetDlg::IDC_TOL_FACETTES, c.tape);
            if (c.pas) {
                // The notice an up-down control sends before it moves is built by hand, with the
                // control's number, the code and the step.
                NMUPDOWN pas{};
                pas.hdr.idFrom = CObjetDlg::IDC_SPIN_FACETTES;
                pas.hdr.code = UDN_DELTAPOS;
                pas.iDelta = c.pas;
                dialogue.SendMessage(WM_NOTIFY, CObjetDlg::IDC_SPIN_FACETTES, LPARAM(&pas));
            }
            // The value is checked after the field is left, in the spin cases too. Each case types
            // its own starting value, so the order of the rows does not matter.
            dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(CObjetDlg::IDC_TOL_FACETTES, EN_KILLFOCUS), 0);
            EXPECT_NEAR(dialogue.GetEditTolerance().GetValeur(), c.attendu, 1e-5f);
        }
        Clique(dialogue, IDCANCEL);
    });
}

TEST_F(DialoguesObjet, TheOffsetPageOffersTheModesOfTheObjectKind)
{
    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<CObjetDlg>()> dialogue;
        bool decalages; // offset and projected surface offered
        bool bride;     // the turning-fixture box shown
    };
    const Cas cas[] = {
        {"stock", [] { return std::make_unique<CBrutDlg>(UtilisateurCourant, "bloc60x40.rgh"); }, true, false},
        {"fixture", [] { return std::make_unique<CBrideDlg>(UtilisateurCourant, "etau_100.clp"); }, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::unique_ptr<CObjetDlg> dialogue = c.dialogue();
        Execute(*dialogue, [&] {
            // The button that expands the dialog has a different number in each template, so the
            // one present is used.
            Clique(*dialogue, dialogue->GetDlgItem(1270) ? 1270 : 1605);
            CBrutDlgOffset* page = dialogue->GetPageOffset();
            ASSERT_NE(page, nullptr);
            ASSERT_NE(dialogue->GetOnglets(), nullptr);
            // The offset page's tab brought up, as a user's click on it does.
            dialogue->GetOnglets()->ActivateTab(page);
            EXPECT_EQ(page->GetDlgItem(CBrutDlgOffset::IDC_OFFSET)->IsWindowEnabled() != FALSE, c.decalages);
            EXPECT_EQ(page->GetDlgItem(CBrutDlgOffset::IDC_PROJETEE)->IsWindowEnabled() != FALSE, c.decalages);
            EXPECT_EQ(page->GetDlgItem(CBrutDlgOffset::IDC_BRIDE_REVO)->IsWindowVisible() != FALSE, c.bride);
            // Revolution is offered for both kinds, unlike offset and projected surface, so the
            // expected value does not come from the table.
            EXPECT_TRUE(page->GetDlgItem(CBrutDlgOffset::IDC_REVOLUTION)->IsWindowEnabled());
            Clique(*dialogue, IDCANCEL);
        });
    }
}

// The element follows the fields at once, while its body waits for Apply. IsAAppliquer tells
// whether a rebuild is still due.
TEST_F(DialoguesObjet, AnOffsetIsStoredWhenItsFieldIsLeftAndTheBodyRebuiltOnlyByApply)
{
    CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
    Execute(dialogue, [&] {
        Clique(dialogue, 1270);
        CBrutDlgOffset* page = dialogue.GetPageOffset();
        NCObjetElement* e = dialogue.GetElementCourant();
        ASSERT_NE(e, nullptr);
        // Choosing the offset mode stores 1 in the element immediately and marks a rebuild as due,
        // before a value has been typed.
        Clique(*page, CBrutDlgOffset::IDC_OFFSET);
        EXPECT_EQ(e->GetOffset(), 1u);
        EXPECT_TRUE(page->IsAAppliquer());
        Tape(*page, CBrutDlgOffset::IDC_VALEUR, "inf");
        EXPECT_FLOAT_EQ(e->GetOffsetValeur(), 0.0f) << "no figure: read as a word is";
        Tape(*page, CBrutDlgOffset::IDC_VALEUR, "2.5");
        EXPECT_FLOAT_EQ(e->GetOffsetValeur(), 2.5f);
        EXPECT_TRUE(page->IsAAppliquer()) << "no rebuild before Apply";
        // Apply clears the mark, which shows that the rebuild was done here and not when the
        // fields were left.
        Clique(*page, CBrutDlgOffset::IDC_APPLIQUER);
        EXPECT_FALSE(page->IsAAppliquer());
        // Changing an axis of revolution only turns its radio on.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(CBrutDlgOffset::IDC_AXE_ROTATION, CBN_SELCHANGE), 0);
        EXPECT_TRUE(page->IsDlgButtonChecked(CBrutDlgOffset::IDC_REVOLUTION));
        // The radio button and the element now differ: the page shows revolution, but the element
        // keeps mode 1, since changing the axis is not yet a choice of mode.
        EXPECT_EQ(e->GetOffset(), 1u);
        Clique(dialogue, IDCANCEL);
    });
}

// The element is changed without the offset page being told, then a kind button is pressed on the
// definition page. Fixtures and parts must refresh the offset page; stocks must leave it as it
// was.
TEST_F(DialoguesObjet, TheFixtureAndPartKindButtonsBringTheOffsetPageUpToDate)
{
    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<CObjetDlg>()> dialogue;
        int details, bouton;
        bool suit; // the offset page follows the element when a kind is shown
    };
    NCObjetElement piece;
    // The part is saved with an element of the part kind and loaded again by the "part" row of the
    // table.
    piece.SetType(NCObjetElement::TYPE_PIECE);
    ASSERT_EQ(piece.SauveSous(UtilisateurCourant->GetCheminComplet(REPERTOIRE_PIECES, "cale.prt")), 0);
    const Cas cas[] = {
        {"fixture", [] { return std::make_unique<CBrideDlg>(UtilisateurCourant, "etau_100.clp"); }, 1605, 1489, true},
        {"part", [] { return std::make_unique<CPieceDlg>(UtilisateurCourant, "cale.prt"); }, 2528, 2556, true},
        {"stock", [] { return std::make_unique<CBrutDlg>(UtilisateurCourant, "bloc60x40.rgh"); }, 1270, 1489, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::unique_ptr<CObjetDlg> dialogue = c.dialogue();
        Execute(*dialogue, [&] {
            Clique(*dialogue, c.details);
            CBrutDlgOffset* page = dialogue->GetPageOffset();
            ASSERT_NE(page, nullptr);
            // Revolution must be off at the start, or finding it on later would not show a
            // refresh.
            ASSERT_FALSE(page->IsDlgButtonChecked(CBrutDlgOffset::IDC_REVOLUTION));
            NCObjetElement* e = dialogue->GetElementCourant();
            // Mode 3 is the one the page shows as revolution. The other three values are passed
            // back unchanged, and until the kind button is pressed the page still shows the old
            // mode.
            e->SetOffset(3, e->GetOffsetValeur(), e->GetOffsetZMini(), e->GetOffsetDirection());
            // The button belongs to the definition page, so the command goes to that page and not
            // to the dialog.
            Clique(*dialogue->GetPageDefinition(), c.bouton);
            EXPECT_EQ(page->IsDlgButtonChecked(CBrutDlgOffset::IDC_REVOLUTION) != 0, c.suit);
            Clique(*dialogue, IDCANCEL);
        });
    }
}

// No repair is run: the test sends the page the report a repair would send and looks at what it
// displays.
TEST_F(DialoguesObjet, TheValidationPageShowsTheRepairsProgress)
{
    CBrutDlg dialogue(UtilisateurCourant, "bloc60x40.rgh");
    Execute(dialogue, [&] {
        CBrutDlgValidation* page = dialogue.GetPageValidation();
        ASSERT_NE(page, nullptr);
        // The first argument carries two numbers, the number of steps in the high 16 bits and the
        // current step in the low ones: 11 x 65536 + 3 = 720899 reads as "3 / 11". The second is
        // the percentage.
        page->EnvoieMessage(NCPolyTool::NCMessageProgressionReparation, (11u << 16) | 3u, 40);
        CString texte;
        page->GetDlgItemText(CBrutDlgValidation::IDC_PROGRES_TEXTE, texte);
        EXPECT_EQ(texte, CatalogueMessages.GetMessage(2, MsgValidation::GROUPE, MsgValidation::VALIDATION,
                                                      MsgValidation::ETAPE) +
                             " 3 / 11 : 40%");
        auto* barre = dynamic_cast<CProgressCtrl*>(page->GetDlgItem(CBrutDlgValidation::IDC_PROGRES));
        ASSERT_NE(barre, nullptr);
        EXPECT_EQ(barre->GetPos(), 40);
        // Stop asks the repair to end at its next report.
        Clique(*page, CBrutDlgValidation::IDC_STOP);
        // Stop does not interrupt anything by itself. It leaves a request that this call returns
        // as true, and the caller has to act on it.
        EXPECT_TRUE(page->TraiteMessageEnAttente());
        Clique(dialogue, IDCANCEL);
    });
}

} // namespace

// Every page of the stock, fixture and part dialogs, each kind's page and each tab's, shows
// its captions whole, in French and in English.
TEST_F(DialoguesObjet, EveryPageOfTheObjectDialogsShowsItsCaptionsWholeInBothLanguages)
{
    const struct {
        const char* nom;
        std::function<std::unique_ptr<CObjetDlg>()> dialogue;
        int details;
    } cas[] = {
        {"stock", [] { return std::make_unique<CBrutDlg>(UtilisateurCourant, "bloc60x40.rgh"); }, 1270},
        {"fixture", [] { return std::make_unique<CBrideDlg>(UtilisateurCourant, "etau_100.clp"); }, 1605},
        {"part", [] { return std::make_unique<CPieceDlg>(UtilisateurCourant, "bloc_poche.prt"); }, 2528},
    };
    for (const char* catalogue : {"francais.txt", "english.txt"}) {
        const std::string chemin = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/" + catalogue;
        // Loaded before the dialogs of the round are made, so that each is built with this
        // language. A missing catalogue ends the test, as the captions measured would not be the
        // intended ones.
        ASSERT_TRUE(CatalogueMessages.InitFichierUnique(CheminWindows(chemin.c_str()))) << catalogue;
        for (const auto& c : cas) {
            SCOPED_TRACE(std::string(catalogue) + ", " + c.nom);
            std::unique_ptr<CObjetDlg> dialogue = c.dialogue();
            Execute(*dialogue, [&] {
                Clique(*dialogue, c.details);
                for (const std::string& faute : TextesCoupes(*dialogue)) ADD_FAILURE() << faute;
                CDefinitionObjetDlg& definition = *dialogue->GetPageDefinition();
                // The definition tab is brought up first, so that each kind's page is measured
                // while it is on display.
                dialogue->GetOnglets()->ActivateTab(&definition);
                for (int type : {NCObjetElement::TYPE_BOITE, NCObjetElement::TYPE_CYLINDRE, NCObjetElement::TYPE_PIECE,
                                 NCObjetElement::TYPE_RESULTAT, NCObjetElement::TYPE_PROFIL}) {
                    CElementDlg* page = definition.GetPage(type);
                    // The dialogs do not all have a page for each of these kinds; a missing one is
                    // passed over without failing.
                    if (!page) continue;
                    definition.AffichePage(page);
                    for (const std::string& faute : TextesCoupes(*page))
                        ADD_FAILURE() << "kind " << type << ": " << faute;
                }
                // The two pages are of different classes, so they are converted to CWnd pointers
                // to share one list. A null page stays null through the conversion and is skipped
                // below.
                for (CWnd* page : {static_cast<CWnd*>(dialogue->GetPageOffset()),
                                   static_cast<CWnd*>(dialogue->GetPageValidation())}) {
                    if (!page) continue;
                    // Each of these pages has its own tab, which must be in front before its
                    // captions are measured.
                    dialogue->GetOnglets()->ActivateTab(page);
                    for (const std::string& faute : TextesCoupes(*page)) ADD_FAILURE() << faute;
                }
                Clique(*dialogue, IDCANCEL);
            });
        }
    }
}
