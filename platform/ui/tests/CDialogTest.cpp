/*
 * Runs dialogs built from templates and drives them with real key presses and mouse clicks,
 * checking data exchange, refusals, focus, default keys, layout and visibility. CDialogueValeurs
 * ties its members to the controls of template 200, and Execute starts the modal loop with the
 * test's steps queued inside it. NCScriptBoites records the message boxes and gives the answers
 * queued for them. The fixture must install the test resources before a template is looked up by
 * its id. The tests of NCBoitesMessage use no dialog and do without the fixture.
 */
#include "platform/ui/CDialog.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QThread>
#include <thread>
#include <vector>

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CUserException.h"
#include "platform/ui/CWinApp.h"
#include "platform/mfc/LangueInterface.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/UnitesDialogue.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/tests/OutilsFenetres.h"

// Declared outside the unnamed namespace: inside it, the same line would declare a different
// function, local to this source.
const NCModuleRessources& RessourcesEssai();

namespace {

// The radio buttons have consecutive ids, so an option index is an offset from IDC_OPTION1: option
// 2 is 1004 + 2 = 1006, IDC_OPTION3.
constexpr int IDC_NOMBRE = 1001, IDC_NOM = 1002, IDC_CHOIX = 1003, IDC_OPTION1 = 1004, IDC_OPTION3 = 1006,
              IDC_LISTE = 1007;

class CDialogueValeurs : public CDialog {
public:
    CDialogueValeurs() : CDialog(200) {}
    // These starting values are what the loading test expects to see: "2.5", "essai", a checked
    // box, the third radio button and the second list entry.
    float nombre = 2.5f;
    CString nom = "essai";
    int coche = 1;
    int option = 2;
    int choix = 1;
    CComboBox liste;

    // Runs in both directions, from members to controls on loading and back on OK. The range check
    // stands right after the exchange of the same control, because a refusal puts the focus on the
    // control exchanged last.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_LISTE, liste);
        DDX_Text(pDX, IDC_NOMBRE, nombre);
        DDV_MinMaxFloat(pDX, nombre, 0.0f, 100.0f);
        DDX_Text(pDX, IDC_NOM, nom);
        DDX_Check(pDX, IDC_CHOIX, coche);
        DDX_Radio(pDX, IDC_OPTION1, option);
        DDX_CBIndex(pDX, IDC_LISTE, choix);
    }
    BOOL OnInitDialog() override
    {
        // The base class comes first: its exchange attaches liste to its control, and AddString
        // needs that. The strings arrive after this exchange, so the selection is set again once
        // they are in.
        CDialog::OnInitDialog();
        for (const char* t : {"red", "green", "blue"}) liste.AddString(t);
        liste.SetCurSel(choix);
        // TRUE leaves the initial focus to the dialog, which gives it to the first tab stop.
        return TRUE;
    }
};

class CDialogTest : public ::testing::Test {
protected:
    void SetUp() override { NCSystemeFenetres::Instance().SetRessources(&RessourcesEssai()); }
    void TearDown() override { NCSystemeFenetres::Instance().SetRessources(nullptr); }

    // Runs the dialog modally, the steps running inside its loop.
    static INT_PTR Execute(CDialog& dialogue, std::function<void(CDialog&)> etapes)
    {
        QTimer::singleShot(0, [&dialogue, etapes] {
            ASSERT_TRUE(AttendQue([&] { return dialogue.m_hWnd && dialogue.IsWindowVisible(); }));
            etapes(dialogue);
        });
        return dialogue.DoModal();
    }
    static CString Texte(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItemText(id, t);
        return t;
    }
    // Empties the control first, so the typed text replaces the old value instead of being added
    // to it. The keys go through the widget as a user's would.
    static void Tape(CDialog& d, int id, const char* texte)
    {
        CWnd* c = d.GetDlgItem(id);
        c->SetFocus();
        c->SetWindowText("");
        QTest::keyClicks(c->GetWidget(), texte);
    }
    // Clicks near the left end, where a check box or radio button has its box.
    static void Clique(CDialog& d, int id)
    {
        QWidget* w = d.GetDlgItem(id)->GetWidget();
        // The same spot also lies on a push button, so the tests use this for IDOK too.
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    }
};

TEST_F(CDialogTest, LoadingShowsTheMembersInTheControls)
{
    CDialogueValeurs dialogue;
    const INT_PTR r = Execute(dialogue, [](CDialog& d) {
        EXPECT_EQ(Texte(d, IDC_NOMBRE), CString("2.5"));
        EXPECT_EQ(Texte(d, IDC_NOM), CString("essai"));
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_CHOIX), UINT(BST_CHECKED));
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_OPTION1, IDC_OPTION3), IDC_OPTION3);
        EXPECT_EQ(static_cast<CDialogueValeurs&>(d).liste.GetCurSel(), 1);
        // The first control with WS_TABSTOP has the focus.
        EXPECT_EQ(d.GetWidget()->focusWidget(), d.GetDlgItem(IDC_NOMBRE)->GetWidget());
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    // DoModal has destroyed the window by the time it returns; the members stay readable in the
    // object.
    EXPECT_EQ(dialogue.m_hWnd, nullptr);
}

// A number shows as the shortest text that reads back as it; a zero that a computation left
// negative shows as 0.
TEST_F(CDialogTest, ANumberShowsInItsShortestFormAndANegativeZeroAsZero)
{
    // These values are exact in binary, so the expected text does not depend on rounding.
    const std::pair<float, const char*> cas[] = {{-0.0f, "0"}, {0.0f, "0"}, {-12.25f, "-12.25"}};
    for (const auto& [valeur, texte] : cas) {
        CDialogueValeurs dialogue;
        dialogue.nombre = valeur;
        Execute(dialogue, [texte](CDialog& d) {
            EXPECT_EQ(Texte(d, IDC_NOMBRE), CString(texte));
            d.EndDialog(IDCANCEL);
        });
    }
}

// The framework's refusals and its save question speak the interface's language, as the
// program's own boxes do.
TEST_F(CDialogTest, RefusalsAndTheSaveQuestionAreInTheInterfacesLanguage)
{
    // The language outlives the dialogs and would carry over into later tests, so it is kept here
    // and put back at the end.
    const CString avant = GetLangueInterface();
    const struct {
        const char* langue;
        const char* nombre;
        const char* plage;
        const char* question;
    } cas[] = {{"Fran\xe7"
                "ais",
                "Entrez un nombre.", "Entrez un nombre compris entre 0 et 100.",
                "Enregistrer les modifications de sans titre ?"},
               {"English", "Enter a number.", "Enter a number from 0 to 100.", "Save the changes to untitled?"}};
    for (const auto& c : cas) {
        AnnonceLangueInterface(c.langue);
        NCScriptBoites boites;
        CDialogueValeurs dialogue;
        Execute(dialogue, [&](CDialog& d) {
            // "nan" is a word that the C library's number parsing accepts; the dialog has to
            // refuse it as not being a number.
            Tape(d, IDC_NOMBRE, "nan");
            Clique(d, IDOK);
            Tape(d, IDC_NOMBRE, "250");
            Clique(d, IDOK);
            d.EndDialog(IDCANCEL);
        });
        CDocument document;
        document.SetModifiedFlag(TRUE);
        // Queued after the two refusals, so this answer goes to the save question. Cancel there
        // makes SaveModified return FALSE, which tells the caller not to close the document.
        boites.AjouteReponse(IDCANCEL);
        EXPECT_FALSE(document.SaveModified());
        // One box for "nan", one for 250 and one for the document, in that order.
        ASSERT_EQ(boites.GetBoites().size(), 3u) << c.langue;
        EXPECT_EQ(boites.GetBoites()[0].texte, CString(c.nombre));
        EXPECT_EQ(boites.GetBoites()[1].texte, CString(c.plage));
        EXPECT_EQ(boites.GetBoites()[2].texte, CString(c.question));
    }
    AnnonceLangueInterface(avant);
}

TEST_F(CDialogTest, BadNumberKeepsTheDialogOpenWithTheFocusOnIt)
{
    NCScriptBoites boites;
    CDialogueValeurs dialogue;
    const INT_PTR r = Execute(dialogue, [&](CDialog& d) {
        Tape(d, IDC_NOMBRE, "12x");
        Clique(d, IDOK);
        ASSERT_EQ(boites.GetBoites().size(), 1u);
        EXPECT_EQ(boites.GetBoites()[0].texte, CString("Enter a number."));
        EXPECT_TRUE(d.IsWindowVisible());
        CWnd* edition = d.GetDlgItem(IDC_NOMBRE);
        EXPECT_EQ(d.GetWidget()->focusWidget(), edition->GetWidget());
        // Starts at -1 so that a GetSel that sets nothing cannot pass for a selection from 0.
        int debut = -1, fin = -1;
        static_cast<CEdit*>(edition)->GetSel(debut, fin);
        // The refused text is selected whole, from 0 to 3 for the three characters of "12x", so
        // that typing replaces it.
        EXPECT_EQ(debut, 0);
        EXPECT_EQ(fin, 3);
        // Out of the range the exchange checks.
        Tape(d, IDC_NOMBRE, "250");
        Clique(d, IDOK);
        ASSERT_EQ(boites.GetBoites().size(), 2u);
        EXPECT_EQ(boites.GetBoites()[1].texte, CString("Enter a number from 0 to 100."));
        // The spaces around the number are accepted: the member receives 42.25.
        Tape(d, IDC_NOMBRE, " 42.25 ");
        Tape(d, IDC_NOM, "autre");
        // The box starts checked, so one click brings coche from 1 to 0; the next click brings
        // option from 2 to 0.
        Clique(d, IDC_CHOIX);
        Clique(d, IDC_OPTION1);
        Clique(d, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_FLOAT_EQ(dialogue.nombre, 42.25f);
    EXPECT_EQ(dialogue.nom, CString("autre"));
    EXPECT_EQ(dialogue.coche, 0);
    EXPECT_EQ(dialogue.option, 0);
    // Still the two earlier refusals: the last OK raised no box.
    EXPECT_EQ(boites.GetBoites().size(), 2u);
}

// Without a display a box answers its default; its text, held in Windows-1252, is logged in
// UTF-8 so that the terminal shows its accents.
TEST(NCBoitesMessage, TheLogOfABoxShowsItsAccents)
{
    // With a display the box would open and wait for someone to answer it.
    if (!NCSystemeFenetres::Instance().IsSansAffichage()) GTEST_SKIP() << "a display would show the box";
    testing::internal::CaptureStderr();
    EXPECT_EQ(NCBoitesMessage::Affiche(nullptr, "Le module est d\xe9j\xe0 install\xe9.", "Roviruzavu", MB_YESNO),
              IDYES);
    // The log line is the title, a colon and the text; the single byte \xe9 comes out as the two
    // UTF-8 bytes of the same letter.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Roviruzavu: Le module est d\u00e9j\u00e0 install\u00e9.\n");
}

// A box asked from another thread (a run's warning) is shown by the interface's thread: one
// with OK alone answers at once and is shown when that thread comes to it, a question waits
// for the answer given there.
TEST(NCBoitesMessage, ABoxAskedFromAnotherThreadIsShownByTheInterfacesThread)
{
    NCScriptBoites boites;
    // Answers are taken in the order they were queued: OK for the warning, No for the question.
    boites.AjouteReponse(IDOK);
    boites.AjouteReponse(IDNO);
    std::vector<bool> surInterface;
    boites.SetObservateur(
        [&](const NCScriptBoites::Boite&) { surInterface.push_back(QThread::currentThread() == qApp->thread()); });
    int avertissement = 0;
    // Joining at once blocks the interface's thread, so this line returns only because a box with
    // OK alone does not wait to be shown.
    std::thread([&] { avertissement = NCBoitesMessage::Affiche(nullptr, "Warning", "Run", MB_OK); }).join();
    EXPECT_EQ(avertissement, IDOK);
    EXPECT_TRUE(boites.GetBoites().empty()) << "shown once the interface's thread comes to it";
    ASSERT_TRUE(AttendQue([&] { return boites.GetBoites().size() == 1; }));
    int question = 0;
    // This thread waits for its answer, so the interface's thread must process events first and
    // join afterwards. Joining here at once would leave each thread waiting for the other.
    std::thread fil([&] { question = NCBoitesMessage::Affiche(nullptr, "Go on?", nullptr, MB_YESNO); });
    ASSERT_TRUE(AttendQue([&] { return boites.GetBoites().size() == 2; }));
    fil.join();
    EXPECT_EQ(question, IDNO);
    EXPECT_EQ(boites.GetBoites()[0].texte, "Warning");
    EXPECT_EQ(boites.GetBoites()[0].titre, "Run");
    EXPECT_EQ(boites.GetBoites()[1].texte, "Go on?");
    // The observer ran on the interface's thread for both boxes, although both were asked from
    // another one.
    EXPECT_EQ(surInterface, (std::vector<bool>{true, true}));
}

TEST_F(CDialogTest, ReturnPressesTheDefaultButtonAndEscapeCancels)
{
    CDialogueValeurs ok;
    EXPECT_EQ(Execute(ok,
                      [](CDialog& d) {
                          Tape(d, IDC_NOM, "retour");
                          QTest::keyClick(d.GetDlgItem(IDC_NOM)->GetWidget(), Qt::Key_Return);
                      }),
              IDOK);
    // Return went through OK and its exchange, so the typed text reached the member.
    EXPECT_EQ(ok.nom, CString("retour"));

    CDialogueValeurs annule;
    EXPECT_EQ(Execute(annule,
                      [](CDialog& d) {
                          Tape(d, IDC_NOM, "perdu");
                          QTest::keyClick(d.GetDlgItem(IDC_NOM)->GetWidget(), Qt::Key_Escape);
                      }),
              IDCANCEL);
    // Cancel does not save the controls, so the member keeps its starting value.
    EXPECT_EQ(annule.nom, CString("essai"));

    // Return on a push button presses that button.
    CDialogueValeurs bouton;
    EXPECT_EQ(Execute(bouton,
                      [](CDialog& d) {
                          // With the focus on Cancel, Return must give IDCANCEL although OK is the
                          // default button.
                          d.GetDlgItem(IDCANCEL)->SetFocus();
                          QTest::keyClick(d.GetDlgItem(IDCANCEL)->GetWidget(), Qt::Key_Return);
                      }),
              IDCANCEL);
}

// A page inside a dialog (its details, a tab's page) leaves Return and Escape to the dialog:
// the keys end the dialog as from any of its controls and never hide the page alone.
TEST_F(CDialogTest, ReturnAndEscapeInAPageEndItsDialogAndKeepThePage)
{
    constexpr int IDC_CHAMP = 1500;
    NCModeleDialogue modele;
    modele.rect = RECT{0, 0, 100, 40};
    // WS_CHILD makes the page a pane of the dialog instead of a window of its own.
    modele.style = WS_CHILD | WS_VISIBLE;
    NCControleModele champ;
    champ.id = IDC_CHAMP;
    champ.classe = "Edit";
    champ.rect = RECT{5, 5, 80, 17};
    champ.style = WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
    modele.controles.push_back(champ);
    for (const auto& [touche, attendu] : {std::pair{Qt::Key_Escape, IDCANCEL}, std::pair{Qt::Key_Return, IDOK}}) {
        // Notes whether the key reached the dialog, before handing on to the usual handling that
        // ends it.
        struct Valeurs : CDialogueValeurs {
            bool fini = false;
            void OnOK() override
            {
                fini = true;
                CDialogueValeurs::OnOK();
            }
            void OnCancel() override
            {
                fini = true;
                CDialogueValeurs::OnCancel();
            }
        } d;
        CDialog page;
        bool pageVisible = false;
        EXPECT_EQ(Execute(d,
                          [&](CDialog& dialogue) {
                              ASSERT_TRUE(page.CreateIndirect(modele, &dialogue));
                              page.ShowWindow(SW_SHOW);
                              CWnd* c = page.GetDlgItem(IDC_CHAMP);
                              c->SetFocus();
                              QTest::keyClick(c->GetWidget(), touche);
                              // isVisibleTo asks whether the page itself was hidden, whatever the
                              // state of the dialog, which the key may already have closed.
                              pageVisible = page.GetWidget()->isVisibleTo(dialogue.GetWidget());
                              // The page object outlives the dialog, so its window is taken down
                              // while the parent still exists.
                              page.DestroyWindow();
                              // If the key did not end the dialog, this does, so the test fails on
                              // -2 instead of hanging in the modal loop.
                              if (!d.fini) dialogue.EndDialog(-2);
                          }),
                  attendu)
            << "key " << touche;
        EXPECT_TRUE(pageVisible) << "key " << touche << " hid the page";
    }
}

TEST_F(CDialogTest, RadioButtonsFollowTheirGroupAndCheckBoxesToggle)
{
    CDialogueValeurs dialogue;
    Execute(dialogue, [](CDialog& d) {
        Clique(d, IDC_OPTION1);
        // The click also has to clear the third button, which was the one checked on loading.
        EXPECT_EQ(d.GetCheckedRadioButton(IDC_OPTION1, IDC_OPTION3), IDC_OPTION1);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_OPTION3), UINT(BST_UNCHECKED));
        // The check box is another group: the radio buttons leave it alone.
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_CHOIX), UINT(BST_CHECKED));
        Clique(d, IDC_CHOIX);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_CHOIX), UINT(BST_UNCHECKED));
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(CDialogTest, ControlsAreLaidOutInDialogUnitsOfTheDialogFont)
{
    CDialogueValeurs dialogue;
    ASSERT_TRUE(dialogue.Create(200));
    // A dialog unit is a quarter of the base width across and an eighth of the base height down.
    // With a base of 8 by 16, the control at 50, 7 would stand at pixel 100, 14. The base comes
    // from the font in use, so the expected values follow it.
    const SIZE base = BaseUnitesDialogue(dialogue.GetWidget()->font());
    ASSERT_GT(base.cx, 0);
    CRect r;
    dialogue.GetDlgItem(IDC_NOMBRE)->GetWindowRect(&r);
    // GetWindowRect answers in screen coordinates, while the template counts from the dialog's
    // client area.
    dialogue.ScreenToClient(&r);
    EXPECT_EQ(r.left, 50 * base.cx / 4);
    EXPECT_EQ(r.top, 7 * base.cy / 8);
    EXPECT_EQ(r.Width(), 60 * base.cx / 4);
    CRect client;
    dialogue.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 180 * base.cx / 4);
    // A modeless dialog without WS_VISIBLE waits to be shown; ending it hides it.
    EXPECT_FALSE(dialogue.IsWindowVisible());
    dialogue.ShowWindow(SW_SHOW);
    dialogue.EndDialog(IDOK);
    EXPECT_FALSE(dialogue.IsWindowVisible());
    // Ending a modeless dialog leaves its window in existence, so it is destroyed explicitly.
    dialogue.DestroyWindow();
}

TEST_F(CDialogTest, MissingTemplateOrControlIsRefused)
{
    // No template has the id 999, so DoModal gives -1 without entering its loop.
    CDialog sansModele(999);
    EXPECT_EQ(sansModele.DoModal(), -1);
    CDialog modele(200);
    ASSERT_TRUE(modele.Create(200));
    // TRUE is the saving direction, from control to member. The exchange throws on the id 4242
    // because the dialog has no such control.
    CDataExchange echange(&modele, TRUE);
    CString texte;
    EXPECT_THROW(DDX_Text(&echange, 4242, texte), CUserException);
    modele.DestroyWindow();
}

// A dialog that is the application's main window while it runs (a login before any frame)
// opens in the middle of the screen, not at its corner.
TEST_F(CDialogTest, ADialogStandingAsTheMainWindowOpensCentredOnTheScreen)
{
    CWinApp application("essai");
    NCModeleDialogue modele;
    modele.rect = RECT{0, 0, 100, 50};
    CDialog d;
    // Set before the creation, because the window's place is decided there, and cleared right
    // after so that the application does not keep pointing at a local dialog.
    application.m_pMainWnd = &d;
    ASSERT_TRUE(d.CreateIndirect(modele, nullptr));
    application.m_pMainWnd = nullptr;
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect r = d.GetWidget()->geometry();
    // Two pixels of tolerance absorb the rounding of the halves when sizes are odd.
    EXPECT_NEAR(r.center().x(), ecran.center().x(), 2);
    EXPECT_NEAR(r.center().y(), ecran.center().y(), 2);
    d.DestroyWindow();
}

TEST_F(CDialogTest, AChildDialogIsAPaneInsideItsParent)
{
    CWnd hote;
    ASSERT_TRUE(
        hote.CreateEx(0, nullptr, "hote", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 300, 200, nullptr, nullptr));
    NCModeleDialogue modele;
    modele.rect = RECT{0, 0, 100, 50};
    modele.style = WS_CHILD;
    CDialog pane;
    ASSERT_TRUE(pane.CreateIndirect(modele, &hote));
    // The position of a child counts from the client area of its parent, so the expected corner is
    // 10, 20 taken through the host's ClientToScreen.
    pane.MoveWindow(10, 20, 120, 60);
    pane.ShowWindow(SW_SHOW);
    // For Qt the pane is a widget within the host and not a top-level window.
    EXPECT_FALSE(pane.GetWidget()->isWindow());
    RECT r{};
    pane.GetWindowRect(&r);
    POINT coin{10, 20};
    hote.ClientToScreen(&coin);
    EXPECT_EQ(r.left, coin.x);
    EXPECT_EQ(r.top, coin.y);
    pane.DestroyWindow();
    hote.DestroyWindow();
}

TEST_F(CDialogTest, AControlTheTemplateLeavesHiddenStaysHiddenWhenItsDialogShows)
{
    NCModeleDialogue modele;
    modele.rect = RECT{0, 0, 120, 40};
    modele.style = WS_POPUP | WS_CAPTION;
    NCControleModele vu;
    vu.id = 101;
    vu.classe = "Button";
    vu.texte = "Vu";
    vu.rect = RECT{5, 5, 50, 19};
    vu.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    NCControleModele cache = vu;
    cache.id = 102;
    cache.texte = "Cache";
    cache.rect = RECT{60, 5, 110, 19};
    // The same as the first button but without WS_VISIBLE, the bit that this test turns on.
    cache.style = WS_CHILD | WS_TABSTOP;
    modele.controles = {vu, cache};
    CDialog dialogue;
    ASSERT_TRUE(dialogue.CreateIndirect(modele, nullptr));
    dialogue.ShowWindow(SW_SHOW);
    ASSERT_TRUE(AttendQue([&] { return dialogue.IsWindowVisible() != FALSE; }));
    EXPECT_TRUE(dialogue.GetDlgItem(101)->IsWindowVisible());
    // Qt shows the children of a widget along with it unless they were hidden explicitly, so
    // leaving out the show call at creation would not be enough to keep this control hidden.
    EXPECT_FALSE(dialogue.GetDlgItem(102)->IsWindowVisible());
    EXPECT_EQ(dialogue.GetDlgItem(102)->GetStyle() & WS_VISIBLE, 0u);
    // The dialog's own code shows it when it wants it.
    dialogue.GetDlgItem(102)->ShowWindow(SW_SHOW);
    EXPECT_TRUE(dialogue.GetDlgItem(102)->IsWindowVisible());
    dialogue.DestroyWindow();
}

} // namespace
