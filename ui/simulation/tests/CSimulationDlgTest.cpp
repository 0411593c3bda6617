// The machining-parameters sheet on a simulation element and a tolerance chapter, run modally
// on the window layer's test display: each page's settings set through its controls and read
// back, values out of range brought back or refused with their message, OK writing the
// private copies back and Cancel keeping the old settings, and the film compressor dialog.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGammeTolerance.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CTabCtrl.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinFile.h"
#include "scene/films/NCCompressor.h"
#include "scene/settings/NCAffichageParam.h"
#include "scene/settings/NCAlerteParam.h"
#include "scene/settings/NCArretParam.h"
#include "scene/settings/NCImageParam.h"
#include "scene/settings/NCReserveParam.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/simulation/CSimulationDlg.h"
#include "ui/simulation/CSimulationDlgAffichage.h"
#include "ui/simulation/CSimulationDlgAlertes.h"
#include "ui/simulation/CSimulationDlgCodec.h"
#include "ui/simulation/CSimulationDlgCollisions.h"
#include "ui/simulation/CSimulationDlgPas.h"
#include "ui/simulation/CSimulationDlgTolerances.h"
#include "ui/simulation/CSimulationDlgTypes.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using S = NCGammeSimulation;

// The sheet's test bench: one simulation element and one tolerance chapter, which a modal
// CSimulationDlg edits through private copies. A test hands Execute a list of steps; they run
// inside the modal loop, where the working copies can be read, and a button then closes the sheet.
// What reached element and tolerances is checked after Execute returns. Page, Clique and Saisit
// act through window messages, so the pages' own handlers do the work.
class SimulationDlgTest : public ::testing::Test {
protected:
    // One test also calls this by hand to put the tolerances back between two rounds, so it must
    // stay repeatable. It does not touch element, which such a test resets itself. The five values
    // are the starting point the tests compare with: a tolerance that nobody edited must still
    // hold its figure after OK.
    void SetUp() override
    {
        // The window layer keeps this pointer in a singleton that outlives the test, so TearDown
        // takes it out again.
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
        tolerances.m_fEbauche = 0.2f;
        tolerances.m_fSemiFinition = 0.05f;
        tolerances.m_fFinition = 0.01f;
        tolerances.m_fDellow = 2.0f;
        tolerances.m_bFiltreTrajectoire = true;
    }
    void TearDown() override { NCSystemeFenetres::Instance().SetRessources(nullptr); }

    // Runs the sheet; the steps run once it is shown, then the button closes it.
    INT_PTR Execute(CSimulationDlg& feuille, const std::function<void(CSimulationDlg&)>& etapes, int bouton = IDOK)
    {
        // Queued before DoModal because DoModal does not return until the sheet closes; the
        // zero-delay timer fires once the modal loop handles events. The sheet is captured by
        // reference, which holds since DoModal ends before the caller's sheet does, while the
        // steps and the button are copied.
        QTimer::singleShot(0, [&feuille, etapes, bouton] {
            ASSERT_TRUE(AttendQue([&feuille] { return feuille.m_hWnd && feuille.IsWindowVisible(); }));
            etapes(feuille);
            // A fatal assertion inside the steps leaves only the steps' own function, so this
            // click still runs and the modal loop still ends.
            Clique(feuille, bouton);
        });
        // The result is the identifier of the button that closed the sheet, IDOK or IDCANCEL.
        return feuille.DoModal();
    }
    INT_PTR Execute(const std::function<void(CSimulationDlg&)>& etapes, int bouton = IDOK)
    {
        // This sheet and its working copies last only for the call. Steps must not keep references
        // to them for use afterwards; once it returns, only element and tolerances are left to
        // look at.
        CSimulationDlg feuille(&element, &tolerances);
        return Execute(feuille, etapes, bouton);
    }
    static void Clique(CWnd& fenetre, int id)
    {
        CWnd* c = fenetre.GetDlgItem(id);
        ASSERT_NE(c, nullptr) << id;
        // A sent BM_CLICK acts as a user's click: a check box changes state and the parent
        // receives its BN_CLICKED before the call returns. The next line of a test can therefore
        // read the result at once.
        c->SendMessage(BM_CLICK);
    }
    // The text typed into the edit, then the edit left.
    static void Saisit(CWnd& page, int id, const char* texte)
    {
        CWnd* c = page.GetDlgItem(id);
        ASSERT_NE(c, nullptr) << id;
        page.SetDlgItemText(id, texte);
        // Setting the text does not move the focus, so the notification of leaving the edit is
        // built here: the identifier in the low word, EN_KILLFOCUS in the high word and the
        // control's handle as LPARAM. The page checks and stores the value on this message, which
        // is why an edit can be rewritten as soon as Saisit returns.
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), LPARAM(c->m_hWnd));
    }
    // A page's window must exist before its controls can be found, and activating the page is what
    // guarantees it. The page keeps its window when another is activated, so a test may still
    // click on a page it visited earlier.
    static CPropertyPage& Page(CSimulationDlg& feuille, CPropertyPage& page)
    {
        feuille.SetActivePage(&page);
        EXPECT_NE(page.m_hWnd, nullptr);
        return page;
    }

    // Built with its defaults for each test. Tests that loop over cases assign a fresh S() to it,
    // so that what OK stored for one case does not leak into the next.
    S element;
    NCGammeTolerance tolerances;
};

// Closed by Cancel, since this test only looks at the sheet.
TEST_F(SimulationDlgTest, TheSheetShowsItsSixPagesWithCatalogueTitlesAndOnlyOkAndCancel)
{
    Execute(
        [](CSimulationDlg& feuille) {
            CString titre;
            feuille.GetWindowText(titre);
            EXPECT_EQ(titre, GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::PARAMETRES_USINAGE, 0));
            auto* barre = qobject_cast<QTabBar*>(feuille.GetTabControl()->GetWidget());
            ASSERT_EQ(barre->count(), 6);
            // The four arguments of GetMessage for each tab, in the order of the tabs. That order
            // is not the order of the keys: the first tab takes text 3 of group 51, the second
            // text 1, and the last comes from another group, 76.
            const int cles[6][4] = {{2, 51, 3, 0}, {2, 51, 1, 0}, {2, 51, 2, 0},
                                    {2, 51, 4, 0}, {2, 51, 5, 0}, {2, 76, 0, 0}};
            // The catalogue's text is converted from Latin-1 before the comparison, so an accented
            // letter compares as one character.
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(barre->tabText(i),
                          QString::fromLatin1(GetMessage(cles[i][0], cles[i][1], cles[i][2], cles[i][3]).c_str()));
            EXPECT_EQ(feuille.GetActivePage(), &feuille.GetPageTypes());
            // The two buttons exist in the sheet and are hidden, not absent: the pointers are used
            // without a null check.
            EXPECT_FALSE(feuille.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
            EXPECT_FALSE(feuille.GetDlgItem(IDHELP)->IsWindowVisible());
        },
        IDCANCEL);
}

// The same edits on four pages, closed by OK or by Cancel.
TEST_F(SimulationDlgTest, OkWritesTheEditsBackAndCancelLeavesEverythingAsItWas)
{
    // The first round ends with OK and leaves its edits in the objects, so the second must rebuild
    // its starting state before it can show that Cancel changes nothing.
    for (const int bouton : {IDOK, IDCANCEL}) {
        element = S();
        element.SetTypeSimulation(S::SIMULATION_KIT);
        element.SetCollision(1);
        // Puts 0.2 and the trajectory filter back, which the OK round has changed to 0.5 and off.
        SetUp();
        const INT_PTR r = Execute(
            [this](CSimulationDlg& feuille) {
                CPropertyPage& types = Page(feuille, feuille.GetPageTypes());
                EXPECT_TRUE(IsCoche(types, CSimulationDlgTypes::IDC_KIT));
                // The engine buttons exclude each other: choosing the Z-buffer must also release
                // the kit button.
                Clique(types, CSimulationDlgTypes::IDC_ZBUFFER);
                EXPECT_TRUE(IsCoche(types, CSimulationDlgTypes::IDC_ZBUFFER));
                EXPECT_FALSE(IsCoche(types, CSimulationDlgTypes::IDC_KIT));

                CPropertyPage& pas = Page(feuille, feuille.GetPagePas());
                // The stop at a tool change is on by default, so this one click turns it off.
                // After OK IsChangementOutil() is false, after Cancel it is still true, hence the
                // !ok below.
                Clique(pas, CSimulationDlgPas::IDC_ARRET_OUTIL);
                CPropertyPage& tol = Page(feuille, feuille.GetPageTolerances());
                Saisit(tol, CSimulationDlgTolerances::IDC_EBAUCHE, "0.5");
                // SetUp leaves the filter on, so one click turns it off in the working copy.
                Clique(tol, CSimulationDlgTolerances::IDC_FILTRE);
                // Nothing reaches the edited objects before OK.
                EXPECT_EQ(element.GetTypeSimulation(), unsigned(S::SIMULATION_KIT));
                EXPECT_FLOAT_EQ(tolerances.m_fEbauche, 0.2f);
            },
            bouton);
        EXPECT_EQ(r, bouton);
        const bool ok = bouton == IDOK;
        EXPECT_EQ(element.GetTypeSimulation(), unsigned(ok ? S::SIMULATION_ZBUFFER : S::SIMULATION_KIT)) << bouton;
        EXPECT_EQ(element.GetArretParam()->IsChangementOutil(), !ok) << bouton;
        // Collision was switched on before the sheet opened and stays on in both rounds, even when
        // OK stores the Z-buffer engine, for which the collisions page is disabled.
        EXPECT_TRUE(element.IsCollision());
        EXPECT_FLOAT_EQ(tolerances.m_fEbauche, ok ? 0.5f : 0.2f) << bouton;
        EXPECT_EQ(tolerances.m_bFiltreTrajectoire, !ok) << bouton;
        // The finishing tolerance sits on a visited page but was not edited, so OK must hand it
        // back unchanged.
        EXPECT_FLOAT_EQ(tolerances.m_fFinition, 0.01f);
    }
}

// OK must not take what an untouched page displays for a choice. The element starts with
// SIMULATION_AUCUNE while the page shows the dynamic button; writing the shown button back would
// change the engine without any click.
TEST_F(SimulationDlgTest, OkWithNoPageVisitedWritesBackTheStartingValues)
{
    element.SetTypeSimulation(S::SIMULATION_AUCUNE);
    // Different from the default code, M0, so a page that wrote its defaults back on OK would be
    // noticed.
    element.GetArretParam()->SetCodeArret("M30");
    Execute([](CSimulationDlg& feuille) {
        // A type-5 element shows the first button until one is clicked.
        EXPECT_TRUE(IsCoche(feuille.GetPageTypes(), CSimulationDlgTypes::IDC_DYNAMIQUE));
    });
    EXPECT_EQ(element.GetTypeSimulation(), unsigned(S::SIMULATION_AUCUNE));
    EXPECT_EQ(element.GetArretParam()->GetCodeArret(), CString("M30"));
    EXPECT_FLOAT_EQ(tolerances.m_fSemiFinition, 0.05f);
}

// The bounds seen here are 0.001 and 10. The cases run one after another in the same edit, and the
// last one leaves 0.001, the value expected in the chapter after OK.
TEST_F(SimulationDlgTest, ATolerancePastItsBoundsIsRewrittenToTheBoundAndTheDegreeIsKeptWithinOneToFour)
{
    // A degree outside 1 to 4 falls back to 1, not to the nearest bound: 7 becomes 1, the first
    // entry of the list. The correction is already in the working copy when the page opens, before
    // any edit.
    tolerances.m_fDellow = 7.0f;
    struct Cas {
        const char* saisi;
        const char* affiche;
        float stocke;
    };
    // Text that is no number ends at the lower bound, as 0 does: "abc" and both signs of nan give
    // 0.001. Infinity and a figure too large for a double, 1e999, end at the upper bound, 10. A
    // value between the bounds, 0.25, passes as typed.
    const Cas cas[] = {{"0", "0.001", 0.001f},   {"25", "10", 10.0f},      {"0.25", "0.25", 0.25f},
                       {"abc", "0.001", 0.001f}, {"nan", "0.001", 0.001f}, {"inf", "10", 10.0f},
                       {"1e999", "10", 10.0f},   {"-nan", "0.001", 0.001f}};
    Execute([&](CSimulationDlg& feuille) {
        CPropertyPage& tol = Page(feuille, feuille.GetPageTolerances());
        CComboBox* degre = ListeControle(tol, CSimulationDlgTolerances::IDC_PRECISION);
        ASSERT_NE(degre, nullptr);
        EXPECT_EQ(degre->GetCount(), 4);
        EXPECT_EQ(degre->GetCurSel(), 0);
        EXPECT_FLOAT_EQ(feuille.GetTolerancesTravail().m_fDellow, 1.0f);
        for (const Cas& c : cas) {
            Saisit(tol, CSimulationDlgTolerances::IDC_FINITION, c.saisi);
            EXPECT_EQ(TexteControle(tol, CSimulationDlgTolerances::IDC_FINITION), CString(c.affiche)) << c.saisi;
            EXPECT_FLOAT_EQ(feuille.GetTolerancesTravail().m_fFinition, c.stocke) << c.saisi;
        }
        // The precision degree applies to the rapid-cut engine only.
        EXPECT_FALSE(IsActif(tol, CSimulationDlgTolerances::IDC_PRECISION));
        degre->SetCurSel(2);
        // Changing the selection from code sends no CBN_SELCHANGE, so the notification is sent by
        // hand. The page stores the index plus one: entry 2 gives degree 3.
        tol.SendMessage(WM_COMMAND, MAKEWPARAM(CSimulationDlgTolerances::IDC_PRECISION, CBN_SELCHANGE),
                        LPARAM(degre->m_hWnd));
    });
    EXPECT_FLOAT_EQ(tolerances.m_fFinition, 0.001f);
    EXPECT_FLOAT_EQ(tolerances.m_fDellow, 3.0f);
}

// The edit shows the name without its extension, and the page adds the one that suits the engine.
// A refused name raises one message and leaves the stored name alone.
TEST_F(SimulationDlgTest, TheFilmNameIsCheckedAndTakesTheExtensionOfTheEngine)
{
    struct Cas {
        unsigned int type;
        const char* saisi;
        const char* stocke; // null: refused
    };
    // The kit engine stores .avi and the Z-buffer engine .pic. An empty name is accepted and gives
    // the extension alone. A dot is refused, so "film.avi" does not become "film.avi.avi", and a
    // path such as "../dehors" is refused too.
    const Cas cas[] = {{S::SIMULATION_KIT, "essai 1", "essai 1.avi"},
                       {S::SIMULATION_ZBUFFER, "pieces_2-b", "pieces_2-b.pic"},
                       {S::SIMULATION_KIT, "", ".avi"},
                       {S::SIMULATION_KIT, "film.avi", nullptr},
                       {S::SIMULATION_KIT, "../dehors", nullptr}};
    for (const Cas& c : cas) {
        element = S();
        element.SetTypeSimulation(c.type);
        // Created anew for each case, so the number of boxes counted below belongs to that case
        // alone: none for an accepted name, one for a refused one.
        NCScriptBoites boites;
        Execute([&](CSimulationDlg& feuille) {
            CPropertyPage& pas = Page(feuille, feuille.GetPagePas());
            EXPECT_EQ(TexteControle(pas, CSimulationDlgPas::IDC_FICHIER), CString("matiere"));
            Saisit(pas, CSimulationDlgPas::IDC_FICHIER, c.saisi);
            // After a refusal the edit is emptied, yet OK must still keep "matiere.avi". The
            // emptied edit is thus not read as a typed empty name, which would have stored ".avi".
            if (!c.stocke) {
                EXPECT_EQ(TexteControle(pas, CSimulationDlgPas::IDC_FICHIER), CString(""));
            }
        });
        EXPECT_EQ(element.GetImageParam()->GetNomFichier(), CString(c.stocke ? c.stocke : "matiere.avi")) << c.saisi;
        ASSERT_EQ(boites.GetBoites().size(), c.stocke ? 0u : 1u) << c.saisi;
        if (!c.stocke) {
            EXPECT_EQ(boites.GetBoites()[0].texte,
                      GetMessage(16, MsgMouvement::GROUPE, MsgMouvement::NOM_FICHIER_CARACTERES, 0));
        }
    }
}

// A count typed past an int's range is held at the bound, never wrapped to another count.
TEST_F(SimulationDlgTest, AStopCountPastAnIntsRangeIsHeldAtTheBound)
{
    Execute([](CSimulationDlg& feuille) {
        CPropertyPage& pas = Page(feuille, feuille.GetPagePas());
        using P = CSimulationDlgPas;
        // Cut to 32 bits this figure would read 1215752191, a plausible but wrong count. It must
        // stop at 2147483647, the largest int, and the negative one below must reach the same
        // bound as an absolute value.
        Saisit(pas, P::IDC_NOMBRE_BLOCS, "99999999999");
        Saisit(pas, P::IDC_NOMBRE_ALARMES, "-99999999999");
    });
    EXPECT_EQ(element.GetArretParam()->GetValeurPasBloc(), 2147483647u);
    EXPECT_EQ(element.GetArretParam()->GetValeurPasAlarme(), 2147483647u);
}

// Each entry that cannot be used follows a usable stored value, so the checks after OK tell an
// ignored entry from one replaced by a default or a bound.
TEST_F(SimulationDlgTest, StopCountsTakeTheAbsoluteValueAndAnEmptyCodeKeepsTheStoredOne)
{
    Execute([](CSimulationDlg& feuille) {
        CPropertyPage& pas = Page(feuille, feuille.GetPagePas());
        using P = CSimulationDlgPas;
        Saisit(pas, P::IDC_NOMBRE_BLOCS, "-25");
        Saisit(pas, P::IDC_NOMBRE_ALARMES, "4");
        // Zero is no valid count: the 4 typed just before must remain.
        Saisit(pas, P::IDC_NOMBRE_ALARMES, "0");
        Saisit(pas, P::IDC_IMAGE_NOMBRE_ALARMES, "7");
        // A word leaves the count as it was, at 10, and an empty code likewise leaves M0.
        Saisit(pas, P::IDC_IMAGE_NOMBRE_BLOCS, "xyz");
        Saisit(pas, P::IDC_CODE, "");
        // The two ways of spacing pictures exclude each other.
        Clique(pas, P::IDC_IMAGE_TRAMES);
        EXPECT_TRUE(IsCoche(pas, P::IDC_IMAGE_TRAMES));
        EXPECT_FALSE(IsCoche(pas, P::IDC_IMAGE_BLOCS));
        EXPECT_FALSE(IsActif(pas, P::IDC_IMAGE_NOMBRE_BLOCS));
        // Unchecking the code stop disables its edit.
        Clique(pas, P::IDC_ARRET_CODE);
        EXPECT_FALSE(IsActif(pas, P::IDC_CODE));
    });
    const NCArretParam& a = *element.GetArretParam();
    EXPECT_EQ(a.GetValeurPasBloc(), 25u);
    EXPECT_EQ(a.GetValeurPasAlarme(), 4u);
    EXPECT_EQ(a.GetCodeArret(), CString("M0"));
    EXPECT_FALSE(a.IsArretCode());
    const NCImageParam& i = *element.GetImageParam();
    EXPECT_TRUE(i.IsPasAlarme());
    EXPECT_EQ(i.GetValeurPasAlarme(), 7u);
    EXPECT_EQ(i.GetValeurPasBloc(), 10u);
    EXPECT_FALSE(i.IsPasBloc());
    EXPECT_TRUE(i.IsPasRafraichissement());
}

// The name field shows a fixed text when no codec is selected, and the button, the name and its
// label are all disabled.
TEST_F(SimulationDlgTest, WithoutACompressorTheCodecIsShownButCannotBeChosen)
{
    Execute([](CSimulationDlg& feuille) {
        CPropertyPage& pas = Page(feuille, feuille.GetPagePas());
        EXPECT_EQ(TexteControle(pas, CSimulationDlgPas::IDC_NOM_CODEC), CString("No Codec Selected"));
        for (int id :
             {CSimulationDlgPas::IDC_CODEC, CSimulationDlgPas::IDC_NOM_CODEC, CSimulationDlgPas::IDC_LIBELLE_CODEC})
            EXPECT_FALSE(IsActif(pas, id)) << id;
    });
}

TEST_F(SimulationDlgTest, TheCodecDialogListsTheCompressorsAndAnUnsetQualityIsAHundredPercent)
{
    NCCompressor compresseurs;
    const int nombre = compresseurs.CompteCompresseurs();
    ASSERT_GT(nombre, 0);
    // Valid indexes run from 0 to nombre - 1, so nombre + 3 lies past the end whatever the number
    // of compressors on the machine.
    element.GetImageParam()->SetIndiceCompresseur(unsigned(nombre + 3));
    CSimulationDlgCodec codec(nullptr, &element, &compresseurs);
    // The same arrangement as in Execute, which accepts only the sheet: the steps are queued first
    // and run in the dialog's modal loop. The references stay valid because DoModal returns before
    // these locals go.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(AttendQue([&] { return codec.m_hWnd && codec.IsWindowVisible(); }));
        CComboBox* liste = ListeControle(codec, CSimulationDlgCodec::IDC_LISTE);
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(liste->GetCount(), nombre);
        // A stored index past the list falls back to the first compressor.
        EXPECT_EQ(liste->GetCurSel(), 0);
        auto* curseur = dynamic_cast<CSliderCtrl*>(codec.GetDlgItem(CSimulationDlgCodec::IDC_QUALITE));
        ASSERT_NE(curseur, nullptr);
        EXPECT_EQ(curseur->GetPos(), 100);
        EXPECT_EQ(TexteControle(codec, CSimulationDlgCodec::IDC_POURCENT), CString("100"));
        Clique(codec, IDOK);
    });
    EXPECT_EQ(codec.DoModal(), IDOK);
    // The slider counts in percent and the dialog returns hundredths of a percent, so 100 on the
    // slider comes back as 10000.
    EXPECT_EQ(codec.GetQualite(), 10000);
    EXPECT_EQ(codec.GetIndice(), 0);
    CString premier;
    bool trouve = false;
    compresseurs.GetNomCompresseur(0, premier, trouve);
    EXPECT_EQ(codec.GetNom(), premier);
    // OK stores the chosen codec's name in the element itself; this dialog was given the element
    // directly, without a sheet or a working copy between them.
    EXPECT_EQ(element.GetImageParam()->GetNomCodec(), premier);
}

// Some switches rest on another one. Turning the dependent one on turns its support on, and
// turning the support off clears the dependent one. The clicks follow each other on one page, so
// each expectation relies on the state left by the clicks before it.
TEST_F(SimulationDlgTest, AlertSwitchesThatNeedEachOtherAreSetTogether)
{
    element.SetTypeSimulation(S::SIMULATION_KIT);
    element.GetAlerteParam()->SetAttachement(true);
    Execute([](CSimulationDlg& feuille) {
        using A = CSimulationDlgAlertes;
        CPropertyPage& page = Page(feuille, feuille.GetPageAlertes());
        // Refers to the sheet's working copy, so it shows the effect of a click at once, before
        // OK, and is valid only inside these steps.
        const NCAlerteParam& a = *feuille.GetElementTravail().GetAlerteParam();
        // The mark needs the rapid alert: this click sets both, and the click on the rapid alert
        // further down clears both.
        Clique(page, A::IDC_MARQUE);
        EXPECT_TRUE(a.IsMarqueAlerte());
        EXPECT_TRUE(a.IsRapide());
        EXPECT_TRUE(IsCoche(page, A::IDC_RAPIDE));
        Clique(page, A::IDC_RAPIDE);
        EXPECT_FALSE(a.IsRapide());
        EXPECT_FALSE(a.IsMarqueAlerte());
        EXPECT_FALSE(IsCoche(page, A::IDC_MARQUE));
        // The same link as above: the tangent tail needs the non-cutting alert, so removing the
        // latter takes the former with it.
        Clique(page, A::IDC_QUEUE);
        EXPECT_TRUE(a.IsNonCoupant());
        Clique(page, A::IDC_NON_COUPANT);
        EXPECT_FALSE(a.IsQueueTangente());
        Clique(page, A::IDC_VOLUME);
        // The link crosses pages: the volume alert needs the volume computation, which is stored
        // with the display settings.
        EXPECT_TRUE(feuille.GetElementTravail().GetAffichageParam()->IsCalculVolume());
        // A length computation switches the tool alerts off; material removal gives them back.
        Clique(page, A::IDC_VERIFIE_LONGUEUR);
        EXPECT_TRUE(a.IsVerifieLongueur());
        EXPECT_FALSE(a.IsCollisionsOutils());
        EXPECT_FALSE(IsActif(page, A::IDC_OUTILS));
        // The guard distance belongs to the length check and becomes available with it.
        EXPECT_TRUE(IsActif(page, A::IDC_DISTANCE));
        Saisit(page, A::IDC_DISTANCE, "12");
        EXPECT_EQ(a.GetDistanceGarde(), 12);
        Clique(page, A::IDC_ENLEVEMENT);
        EXPECT_FALSE(a.IsLongueurSousAttachement());
        EXPECT_TRUE(IsActif(page, A::IDC_OUTILS));
        EXPECT_FALSE(IsActif(page, A::IDC_RAPIDE)); // its master switch stays off
    });
}

// How the engine decides which alerts can be set, as each refill shows it.
TEST_F(SimulationDlgTest, TheEngineDecidesWhichAlertsAndCollisionsCanBeSet)
{
    struct Cas {
        unsigned int type;
        bool outils, longueur, collisions;
    };
    // For each engine, whether the holder alert, the minimum length computation and the collisions
    // can be set. The length belongs to the kit engine alone, collisions to the dynamic and kit
    // engines, and the tool alerts to every engine listed but the dynamic one.
    const Cas cas[] = {{S::SIMULATION_DYNAMIQUE, false, false, true},
                       {S::SIMULATION_KIT, true, true, true},
                       {S::SIMULATION_MULTI_COUPE, true, false, false},
                       {S::SIMULATION_ZBUFFER, true, false, false},
                       {S::SIMULATION_AUCUNE, true, false, false}};
    for (const Cas& c : cas) {
        element = S();
        element.SetTypeSimulation(c.type);
        // Every setting is switched on beforehand, so a box found unchecked or a flag found
        // cleared comes from the engine's rule and not from a default.
        element.SetCollision(1);
        element.GetAlerteParam()->SetAttachement(true);
        element.GetAlerteParam()->SetCalculeLongueurMin(true);
        Execute([&](CSimulationDlg& feuille) {
            CPropertyPage& alertes = Page(feuille, feuille.GetPageAlertes());
            EXPECT_EQ(IsActif(alertes, CSimulationDlgAlertes::IDC_ATTACHEMENT), c.outils) << c.type;
            EXPECT_EQ(IsActif(alertes, CSimulationDlgAlertes::IDC_CALCULE_LONGUEUR), c.longueur) << c.type;
            CPropertyPage& collisions = Page(feuille, feuille.GetPageCollisions());
            EXPECT_EQ(IsActif(collisions, CSimulationDlgCollisions::IDC_COLLISION), c.collisions) << c.type;
            EXPECT_EQ(IsActif(collisions, CSimulationDlgCollisions::IDC_OUTIL_BRUT), c.collisions) << c.type;
            EXPECT_EQ(IsCoche(collisions, CSimulationDlgCollisions::IDC_COLLISION), c.collisions) << c.type;
        });
        // The length under the holder is computed by the kit engine only; the dynamic engine
        // leaves the alerts page alone.
        const bool garde = c.type == S::SIMULATION_KIT || c.type == S::SIMULATION_DYNAMIQUE;
        EXPECT_EQ(element.GetAlerteParam()->IsCalculeLongueurMin(), garde) << c.type;
        // The collision box appears unchecked for engines without collisions, yet OK leaves the
        // stored switch on. The choice is therefore still there when the user returns to an engine
        // that has them.
        EXPECT_TRUE(element.IsCollision());
    }
}

// The engines that compute each tool's removed volume (the kit engines and the Z-buffer
// engine) offer it, its stop at the tool's volume limit and its alert; the others do not.
TEST_F(SimulationDlgTest, TheRemovedVolumeIsOfferedByTheEnginesThatComputeIt)
{
    const struct {
        unsigned int type;
        bool volume;
    } cas[] = {{S::SIMULATION_DYNAMIQUE, false},   {S::SIMULATION_KIT, true},     {S::SIMULATION_MULTI_COUPE, true},
               {S::SIMULATION_COUPE_RAPIDE, true}, {S::SIMULATION_ZBUFFER, true}, {S::SIMULATION_AUCUNE, false}};
    for (const auto& c : cas) {
        element = S();
        element.SetTypeSimulation(c.type);
        Execute([&](CSimulationDlg& feuille) {
            CPropertyPage& affichage = Page(feuille, feuille.GetPageAffichage());
            EXPECT_EQ(IsActif(affichage, CSimulationDlgAffichage::IDC_VOLUME), c.volume) << c.type;
            CPropertyPage& pas = Page(feuille, feuille.GetPagePas());
            EXPECT_EQ(IsActif(pas, CSimulationDlgPas::IDC_ARRET_VOLUME), c.volume) << c.type;
            if (c.type == S::SIMULATION_ZBUFFER) {
                CPropertyPage& alertes = Page(feuille, feuille.GetPageAlertes());
                EXPECT_TRUE(IsActif(alertes, CSimulationDlgAlertes::IDC_VOLUME));
                // The alerts page is active by now, but the display page still has its window and
                // takes the click. The computation starts off, so one click turns it on.
                Clique(affichage, CSimulationDlgAffichage::IDC_VOLUME);
                EXPECT_TRUE(feuille.GetElementTravail().GetAffichageParam()->IsCalculVolume());
            }
        });
    }
}

// The master switch starts off and holds the pair boxes disabled until it is clicked.
TEST_F(SimulationDlgTest, ACollisionPairIsSetBothWaysAndTheSwitchGuardsThePairs)
{
    element.SetTypeSimulation(S::SIMULATION_KIT);
    Execute([](CSimulationDlg& feuille) {
        using C = CSimulationDlgCollisions;
        CPropertyPage& page = Page(feuille, feuille.GetPageCollisions());
        EXPECT_FALSE(IsActif(page, C::IDC_OUTIL_BRUT));
        Clique(page, C::IDC_COLLISION);
        EXPECT_TRUE(IsActif(page, C::IDC_OUTIL_BRUT));
        // One box stands for both directions: the tool against the stock and the stock against the
        // tool are set together, as the two IsTeste checks after OK show. The tool and part pair
        // must not move with them.
        Clique(page, C::IDC_OUTIL_BRUT);
        Saisit(page, C::IDC_RESERVE_BRIDE, "1.5");
        // A figure that is no finite number reads 0, as a text that is no number.
        for (const char* texte : {"nan", "inf", "1e400"}) {
            Saisit(page, C::IDC_RESERVE_PIECE, texte);
            EXPECT_EQ(feuille.GetElementTravail().GetReserveParam()->GetReservePiece(), 0.0f) << texte;
        }
    });
    const NCReserveParam& r = *element.GetReserveParam();
    EXPECT_TRUE(element.IsCollision());
    EXPECT_TRUE(r.IsTeste(NCReserveParam::OUTIL, NCReserveParam::BRUT));
    EXPECT_TRUE(r.IsTeste(NCReserveParam::BRUT, NCReserveParam::OUTIL));
    EXPECT_FALSE(r.IsTeste(NCReserveParam::OUTIL, NCReserveParam::PIECE));
    EXPECT_FLOAT_EQ(r.GetReserveBride(), 1.5f);
}

TEST_F(SimulationDlgTest, TheDisplayPageKeepsTheMachineTimeWithinItsBoundsAndReadsABadBlockCountAsOne)
{
    element.SetTypeSimulation(S::SIMULATION_KIT);
    // Starts above the bound that applies without a plan, so opening the page has to bring 12 s
    // down to 3 s.
    element.GetAffichageParam()->SetTps(12.0f);
    element.GetAffichageParam()->SetCalculVolume(true);
    // The stop at the volume limit needs the volume computation. Both start on so that switching
    // the computation off further down can show that it takes the stop with it.
    element.GetArretParam()->SetVolumeLimite(true);
    Execute([](CSimulationDlg& feuille) {
        using D = CSimulationDlgAffichage;
        CPropertyPage& page = Page(feuille, feuille.GetPageAffichage());
        NCAffichageParam& p = *feuille.GetElementTravail().GetAffichageParam();
        // No plan: no records, the bound is 3 s; and without a scene view the type is fixed.
        EXPECT_FLOAT_EQ(p.GetTps(), 3.0f);
        auto* curseur = dynamic_cast<CSliderCtrl*>(page.GetDlgItem(D::IDC_TEMPS));
        ASSERT_NE(curseur, nullptr);
        // The slider counts hundredths of a second: 5 to 300 stand for 0.05 s to 3 s, and the
        // bounded time of 3 s puts it at 300.
        EXPECT_EQ(curseur->GetRangeMin(), 5);
        EXPECT_EQ(curseur->GetRangeMax(), 300);
        EXPECT_EQ(curseur->GetPos(), 300);
        EXPECT_FALSE(IsActif(page, D::IDC_TEMPS_REEL));
        // Unlike the picture spacing on the other page, which keeps its former count, a word here
        // is replaced by 1.
        Saisit(page, D::IDC_NOMBRE_BLOCS, "abc");
        EXPECT_EQ(p.GetBloc(), 1u);
        Saisit(page, D::IDC_NOMBRE_BLOCS, "8");
        EXPECT_EQ(p.GetBloc(), 8u);
        // The removed volume off clears the stop at the tool's volume limit.
        Clique(page, D::IDC_VOLUME);
        EXPECT_FALSE(p.IsCalculVolume());
        EXPECT_FALSE(feuille.GetElementTravail().GetArretParam()->IsVolumeLimite());
    });
    // The slider was never moved, so OK writes back the bounded time, not the 12 s the element
    // came with.
    EXPECT_FLOAT_EQ(element.GetAffichageParam()->GetTps(), 3.0f);
    EXPECT_EQ(element.GetAffichageParam()->GetBloc(), 8u);
    EXPECT_FALSE(element.GetArretParam()->IsVolumeLimite());
}

// The display page in French and in English: every label, box and button shows its whole text
// (none cut at its control's edge), and no two of them overlap.
TEST_F(SimulationDlgTest, TheDisplayPageShowsItsTextsWholeInBothLanguages)
{
    using D = CSimulationDlgAffichage;
    // The controls whose captions are measured. Those in champs below hold values instead of
    // captions, so only their places are compared.
    const int textes[] = {D::IDC_GROUPE,        D::IDC_TEMPS_REEL,   D::IDC_LIBELLE_TEMPS,   D::IDC_BLOCS,
                          D::IDC_LIBELLE_BLOCS, D::IDC_FIN,          D::IDC_VOLUME,          D::IDC_LIBELLE_PRECISION,
                          D::IDC_WORKSPACE,     D::IDC_PIECES,       D::IDC_LIBELLE_MACHINE, D::IDC_LIBELLE_CANAL,
                          D::IDC_LIBELLE_BRUT,  D::IDC_LIBELLE_PIECE};
    const int champs[] = {D::IDC_TEMPS, D::IDC_NOMBRE_BLOCS, D::IDC_PRECISION, D::IDC_MACHINE,
                          D::IDC_CANAL, D::IDC_BRUT,         D::IDC_PIECE};
    for (const char* catalogue : {"francais.txt", "english.txt"}) {
        const std::string chemin = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/" + catalogue;
        // Loaded before the sheet is built, so that its captions are taken from this language's
        // catalogue.
        ASSERT_TRUE(CatalogueMessages.InitFichierUnique(CheminWindows(chemin.c_str()))) << catalogue;
        Execute(
            [&](CSimulationDlg& feuille) {
                CPropertyPage& page = Page(feuille, feuille.GetPageAffichage());
                std::vector<std::pair<int, QRect>> places;
                for (const int id : textes) {
                    QWidget* w = page.GetDlgItem(id)->GetWidget();
                    ASSERT_NE(w, nullptr) << id;
                    // A button's text and box title on their one line, with their marks; a
                    // label's wrapped lines within its height.
                    QString texte;
                    // A button's size hint already counts its mark and margins. A group box's hint
                    // also depends on more than its title, so the title is measured by itself with
                    // 16 pixels added. A label needs the width of its text on one line, unless it
                    // wraps.
                    int besoin = w->sizeHint().width(), hauteur = 0;
                    if (auto* bouton = qobject_cast<QAbstractButton*>(w)) texte = bouton->text();
                    if (auto* boite = qobject_cast<QGroupBox*>(w)) {
                        texte = boite->title();
                        besoin = boite->fontMetrics().horizontalAdvance(texte) + 16;
                    }
                    if (auto* libelle = qobject_cast<QLabel*>(w)) {
                        texte = libelle->text();
                        besoin = libelle->fontMetrics().horizontalAdvance(texte);
                        // For a wrapping label the question is whether its lines fit in height at
                        // its present width. When hauteur is not positive the check below goes
                        // back to the width.
                        if (libelle->wordWrap()) hauteur = libelle->heightForWidth(w->width());
                    }
                    ASSERT_FALSE(texte.isEmpty()) << id;
                    if (hauteur > 0)
                        EXPECT_LE(hauteur, w->height()) << catalogue << ": " << id << " \"" << TexteDeQt(texte)
                                                        << "\" one line " << besoin << " of " << w->width();
                    else
                        EXPECT_LE(besoin, w->width()) << catalogue << ": " << id << " \"" << TexteDeQt(texte) << "\"";
                    // The group box is left out because it surrounds other controls and would
                    // count as overlapping each of them. Hidden captions are skipped too, as they
                    // may share a place with visible ones.
                    if (id != D::IDC_GROUPE && w->isVisible()) places.emplace_back(id, w->geometry());
                }
                for (const int id : champs) places.emplace_back(id, page.GetDlgItem(id)->GetWidget()->geometry());
                // Starting j after i compares each pair once and no control with itself. Two
                // controls that merely touch side by side share no pixel, so they do not count as
                // overlapping.
                for (size_t i = 0; i < places.size(); ++i)
                    for (size_t j = i + 1; j < places.size(); ++j)
                        EXPECT_FALSE(places[i].second.intersects(places[j].second))
                            << catalogue << ": " << places[i].first << " and " << places[j].first;
                // The frame and these controls are compared in the same coordinates, those of the
                // page, which holds only while they are all direct children of the page.
                const QRect groupe = page.GetDlgItem(D::IDC_GROUPE)->GetWidget()->geometry();
                for (const int id : {int(D::IDC_LIBELLE_TEMPS), int(D::IDC_TEMPS), int(D::IDC_LIBELLE_BLOCS),
                                     int(D::IDC_NOMBRE_BLOCS), int(D::IDC_FIN)})
                    EXPECT_TRUE(groupe.contains(page.GetDlgItem(id)->GetWidget()->geometry())) << id;
                EXPECT_LE(page.GetWidget()->childrenRect().right(), page.GetWidget()->width()) << catalogue;
                // Pictures are saved only when this variable names a folder; the checks do not
                // depend on it. The first two letters of the catalogue's name tell the files
                // apart: affichage-fr.png and affichage-en.png.
                if (const char* images = std::getenv("ORVANIX_IMAGES_SIMULATION")) {
                    QTest::qWait(300);
                    CaptureFenetre(feuille.GetWidget())
                        .save((std::string(images) + "/affichage-" + std::string(catalogue, 2) + ".png").c_str());
                }
            },
            IDCANCEL);
    }
}

} // namespace

// Every page of the sheet shows its captions whole and its controls inside it, none over
// another, in French and in English.
TEST_F(SimulationDlgTest, EveryPageShowsItsCaptionsWholeInBothLanguages)
{
    for (const char* catalogue : {"francais.txt", "english.txt"}) {
        const std::string chemin = std::string(ORVANIX_SOURCE_DIR) + "/data/messages/" + catalogue;
        ASSERT_TRUE(CatalogueMessages.InitFichierUnique(CheminWindows(chemin.c_str()))) << catalogue;
        Execute(
            [catalogue](CSimulationDlg& feuille) {
                for (int i = 0; i < feuille.GetPageCount(); ++i) {
                    // Each page is activated before it is measured, since its window and controls
                    // must exist and be laid out first.
                    CPropertyPage& page = Page(feuille, *feuille.GetPage(i));
                    // Each helper returns a list of described defects, empty when the page is
                    // right. They are reported as non-fatal failures, so one run shows the defects
                    // of all the pages in both languages.
                    for (const std::string& faute : TextesCoupes(page))
                        ADD_FAILURE() << catalogue << ", page " << i << ": " << faute;
                    for (const std::string& faute : ControlesMalPlaces(page))
                        ADD_FAILURE() << catalogue << ", page " << i << ": " << faute;
                }
            },
            IDCANCEL);
    }
}
