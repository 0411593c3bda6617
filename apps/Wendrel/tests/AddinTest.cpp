// The add-in as the host loads it: its library found by name, its menus per document type,
// its event sinks following the host's documents, the method tree of each assembly with its
// context menu, the user choice and its state file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "apps/Wendrel/CMethodTreeView.h"
#include "apps/Wendrel/CWendrelAddin.h"
#include "apps/Wendrel/Diagnostics.h"
#include "apps/Wendrel/EvenementsHote.h"
#include "apps/Wendrel/OutilsArbre.h"
#include "apps/Wendrel/tests/InstallationAddin.h"
#include "platform/cadhost/HoteCaoScripte.h"
#include "platform/com/ModulesWin.h"
#include "platform/registry/RegistreFichier.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ImagesQt.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/TexteQt.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "platform/win32/WinDebogage.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"
#include "services/registry/NCRegistre.h"

namespace fs = std::filesystem;

namespace {

// GetProcAddress gives an untyped address, so these types must match the signatures the library
// exports; the compiler cannot check the casts.
typedef int (*PFN_InitUserDLL3)(HoteApplication*);
typedef void (*PFN_Rappel)();

// Each test starts with a scripted host and nothing loaded. It prepares the documents and the
// registry first and then calls Charge, because the entry connects at once to what it finds there.
class Addin : public testing::Test {
protected:
    void SetUp() override
    {
        // The host calls the add-in back by module and function name. m_module is read when the
        // call comes, so the resolver can be set before the library is loaded; a name the library
        // lacks is passed over.
        hote.resolveur = [this](const CString& module, const CString& fonction) {
            EXPECT_EQ(module, CString("Wendrel"));
            if (auto f = reinterpret_cast<PFN_Rappel>(GetProcAddress(m_module, fonction))) f();
        };
    }
    void TearDown() override
    {
        // Runs while hote still lives, since Disconnect works on the host, and before the library
        // is freed. Tests that have already disconnected come here too, so a second Disconnect
        // must be harmless.
        if (CWendrelAddin* a = CWendrelAddin::GetInstance()) {
            a->Disconnect();
            delete a;
        }
        if (m_module) FreeLibrary(m_module);
    }
    void Registre(bool installe) { installation.Registre(installe); }
    // Loads the add-in's library as the host does and calls its entry.
    int Charge()
    {
        // The library is loaded once per test; a further Charge only calls the entry again, which
        // lets a test check a repeated entry.
        if (!m_module) m_module = LoadLibrary(d.Win("addin/Wendrel.so"));
        EXPECT_NE(m_module, nullptr);
        auto init = reinterpret_cast<PFN_InitUserDLL3>(GetProcAddress(m_module, "InitUserDLL3"));
        EXPECT_NE(init, nullptr);
        // -1 keeps a missing export apart from the entry's own answers, 0 and 1.
        return init ? init(&hote) : -1;
    }
    // Flattens the menus of one document type to "text|callback" in order; a separator, having
    // neither, shows as "|".
    std::vector<CString> Menus(int type) const
    {
        std::vector<CString> r;
        for (const auto& m : hote.cadre.menus)
            if (m.typeDocument == type)
                for (const auto& e : m.elements) r.push_back(e.texte + "|" + e.rappel);
        return r;
    }
    static CMethodTreeView* Vue(CWendrelAddin& a, HoteDocument* document)
    {
        // The add-in keeps sinks of several kinds in one list; the cast picks those of assemblies.
        // Null means the document has no such sink.
        for (CEventSink* s : a.GetSinks())
            if (auto* e = dynamic_cast<swAssemblyEvents*>(s); e && e->GetDocument() == document) return e->GetView();
        return nullptr;
    }
    static std::vector<CString> Methodes(CMethodTree& arbre)
    {
        std::vector<CString> r;
        for (HTREEITEM h = arbre.GetChildItem(arbre.m_racine); h; h = arbre.GetNextSiblingItem(h))
            r.push_back(arbre.GetItemText(h));
        return r;
    }
    // Answers the next modal dialog of that caption: its edit takes the text, then OK.
    static void Repond(const char* titre, const CString& texte, const char* bouton = "OK")
    {
        // A modal dialog blocks its caller, so the answer is armed beforehand and the timer fires
        // inside the dialog's own event loop. The timer is on the heap because it outlives this
        // function.
        auto* pilote = new QTimer;
        QObject::connect(pilote, &QTimer::timeout, [=] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || w->windowTitle() != titre) continue;
                if (auto* e = w->findChild<QLineEdit*>()) {
                    // The edit may open with the current name in it, and typed keys would be added
                    // to that.
                    e->clear();
                    QTest::keyClicks(e, QtDeTexte(texte));
                }
                for (QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text() == bouton) QTest::mouseClick(b, Qt::LeftButton);
                pilote->stop();
                // The timer is inside its own timeout here, so its deletion is left to the event
                // loop.
                pilote->deleteLater();
                return;
            }
        });
        pilote->start(20);
    }

    InstallationAddin installation;
    // Refers into installation and must therefore be declared after it.
    DossierTemporaire& d = installation.d;
    NCScriptBoites boites;
    HoteCaoScripte hote;
    HMODULE m_module = nullptr;
};

TEST_F(Addin, ConnectsOnceAddsAMenuPerDocumentTypeAndFollowsTheAssemblies)
{
    DocumentScripte& piece = hote.AjouteDocument(1, "Bride.SLDPRT", "C:\\CAO\\Bride.SLDPRT");
    DocumentScripte& ouvert = hote.AjouteDocument(2, "Montage.SLDASM", "C:\\CAO\\Montage.SLDASM");
    // The part is active while an assembly is merely open, so the checks below can tell what the
    // add-in does for the active document from what it does for the others.
    hote.actif = &piece;
    ASSERT_EQ(Charge(), 1);
    CWendrelAddin* a = CWendrelAddin::GetInstance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetAddinFolder(), d.Win("addin/"));
    EXPECT_EQ(a->GetSettings().GetMachineNames(), (std::vector<CString>{"fraiseuse3"}));
    const std::vector<CString> attendu = {
        "&Definition Base|Wendrel@AddPropertyManagerPageItemCB,Wendrel PropertyManager item", "|",
        "&A propos de Transfert|Wendrel@MenuItemCB, Wendrel application menu item"};
    EXPECT_EQ(Menus(1), attendu);
    // Connecting gave a menu to the active document's type alone; type 2 gets its own when an
    // assembly is opened below.
    EXPECT_TRUE(Menus(2).empty());
    EXPECT_EQ(hote.source.point.GetNombre(), 1u);
    EXPECT_EQ(hote.definitions.size(), 4u);
    // The assembly open already has its sink; the view goes to the active document.
    EXPECT_EQ(ouvert.source.point.GetNombre(), 1u);
    // The instance exists by now, so the entry returns 0 before it makes or connects another
    // add-in.
    EXPECT_EQ(Charge(), 0) << "a second entry does nothing";
    EXPECT_EQ(hote.cadre.menus.size(), 1u);

    DocumentScripte& assemblage = hote.AjouteDocument(2, "Bati.SLDASM", "C:\\CAO\\Bati.SLDASM");
    hote.Ouvre(assemblage);
    EXPECT_EQ(Menus(2), attendu);
    EXPECT_EQ(assemblage.source.point.GetNombre(), 1u);
    ASSERT_EQ(assemblage.vues.size(), 1u);
    EXPECT_EQ(assemblage.vues[0]->titre, CString("TstNewADD Feature Manager View"));
    // The same document is announced a second time; its sink must be recognised and not doubled.
    hote.Ouvre(assemblage);
    EXPECT_EQ(assemblage.source.point.GetNombre(), 1u) << "no second sink";
    EXPECT_EQ(assemblage.vues.size(), 1u);
    DocumentScripte& autre = hote.AjouteDocument(1, "Vis.SLDPRT", "C:\\CAO\\Vis.SLDPRT");
    hote.Nouveau(autre);
    hote.Active(&autre);
    // The second part finds the menu of type 1 already there, so the total stays at one for parts
    // and one for assemblies.
    EXPECT_EQ(hote.cadre.menus.size(), 2u) << "one menu a type";
    EXPECT_EQ(autre.source.point.GetNombre(), 0u) << "no sink for a part";

    // The assembly's stream is opened for loading once, for saving each time.
    EXPECT_EQ(hote.Charge(assemblage), S_OK);
    EXPECT_EQ(hote.Charge(assemblage), S_OK);
    EXPECT_EQ(hote.Sauve(assemblage), S_OK);
    // The two loads count one opening and the save one more, hence 2.
    EXPECT_EQ(assemblage.ouverturesStockage["WendrelAssembly"], 2);
    assemblage.refuseStockage = true;
    // A storage the host refuses must come back to it as a failure of the save.
    EXPECT_EQ(hote.Sauve(assemblage), E_FAIL);

    // The about box from its menu item, with the add-in's picture, closed by its OK.
    hote.Active(&assemblage);
    bool image = false, annuler = false;
    int vu = 0;
    QTimer pilote;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // vu counts the turns on which the box is seen, because the tests before it cut the
            // condition short. The box is captured and closed from the fourth sighting on, some 60
            // ms after the first.
            if (!w->isVisible() || w->windowTitle() != "A propos" || ++vu < 4) continue;
            for (QLabel* l : w->findChildren<QLabel*>()) image = image || !l->pixmap().isNull();
            fs::create_directories("captures");
            CaptureFenetre(w).save("captures/wendrel-apropos.png");
            for (QPushButton* b : w->findChildren<QPushButton*>()) {
                // The Cancel button may exist in the dialog, so its visibility is tested and not
                // its presence.
                annuler = annuler || (b->text() == "Cancel" && b->isVisible());
                if (b->text() == "OK") QTest::mouseClick(b, Qt::LeftButton);
            }
            pilote.stop();
        }
    });
    pilote.start(20);
    // The box is modal, so the call returns after the timer has closed it and both flags are
    // final.
    EXPECT_TRUE(hote.ChoisitMenu("&A propos de Transfert"));
    EXPECT_TRUE(image);
    EXPECT_FALSE(annuler) << "the template hides Cancel";

    const size_t sinks = a->GetSinks().size();
    hote.Ferme(assemblage);
    EXPECT_EQ(a->GetSinks().size(), sinks - 1) << "the closed assembly's sink goes, its view's stays";
    // Disconnecting must undo all that was checked above: menus, the host's sink, the sink of the
    // assembly open from the start, and the add-in's own list.
    a->Disconnect();
    EXPECT_TRUE(hote.cadre.menus.empty());
    EXPECT_EQ(hote.source.point.GetNombre(), 0u);
    EXPECT_EQ(ouvert.source.point.GetNombre(), 0u);
    EXPECT_TRUE(a->GetSinks().empty());
    EXPECT_EQ(a->GetHote(), nullptr);
    EXPECT_TRUE(boites.GetBoites().empty());
}

TEST_F(Addin, WithoutTheSimulatorTheEntryRefusesAndUnloadingRemovesNothing)
{
    // Has to come before Charge, since the entry decides during its call whether to connect.
    Registre(false);
    DocumentScripte& piece = hote.AjouteDocument(1, "Bride.SLDPRT", "C:\\CAO\\Bride.SLDPRT");
    hote.actif = &piece;
    EXPECT_EQ(Charge(), 0);
    // Stops the test here if there is no box, because the next check indexes the first one.
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte,
              CString("Orvanix n'est pas install\xe9 !\r\nImpossible de charger le compl\xe9"
                      "ment de transfert ."));
    EXPECT_TRUE(hote.cadre.menus.empty());
    // The refused entry still left its instance behind, as it is set before Connect runs. This
    // call therefore returns 0 at once and shows no second message.
    EXPECT_EQ(Charge(), 0);
    EXPECT_EQ(boites.GetBoites().size(), 1u) << "the message is shown once";
    CWendrelAddin::GetInstance()->Disconnect();
    // Find gives -1 when the text is absent; an empty call log passes as well.
    EXPECT_TRUE(hote.appels.empty() || hote.appels.back().Find("RetireMenu") < 0);
}

TEST_F(Addin, AfterTheHostEndedDisconnectReleasesNothing)
{
    DocumentScripte& piece = hote.AjouteDocument(1, "Bride.SLDPRT", "C:\\CAO\\Bride.SLDPRT");
    hote.actif = &piece;
    ASSERT_EQ(Charge(), 1);
    CWendrelAddin* a = CWendrelAddin::GetInstance();
    // The host announces its own end. The add-in must let go of it there, so that the later
    // Disconnect has no host left to call.
    hote.Termine();
    EXPECT_EQ(a->GetHote(), nullptr);
    EXPECT_EQ(hote.source.point.GetNombre(), 0u);
    a->Disconnect();
    EXPECT_EQ(hote.cadre.menus.size(), 1u) << "menus are not removed";
    // The whole log is searched, so a removal at any moment of the test would show.
    for (const CString& appel : hote.appels) EXPECT_EQ(appel.Find("RetireMenu"), -1);
}

TEST_F(Addin, TheMethodTreeListsCreatesDeletesAndRenamesMethods)
{
    DocumentScripte& assemblage = hote.AjouteDocument(2, "Bati.SLDASM", "C:\\CAO\\Bati.SLDASM");
    hote.actif = &assemblage;
    ASSERT_EQ(Charge(), 1);
    CWendrelAddin* a = CWendrelAddin::GetInstance();
    // The assembly was active when the library was loaded, so its sink and its view exist without
    // any opening event.
    CMethodTreeView* vue = Vue(*a, &assemblage);
    ASSERT_NE(vue, nullptr);
    ASSERT_EQ(assemblage.vues.size(), 1u);
    VueArbreScripte& onglet = *assemblage.vues[0];
    hote.ActiveVue(onglet);
    CMethodTree& arbre = vue->GetTree();
    ASSERT_NE(arbre.m_racine, nullptr);
    EXPECT_EQ(arbre.GetItemText(arbre.m_racine), CString(CMethodTreeView::TitreRacine));
    EXPECT_TRUE(Methodes(arbre).empty());

    // A right click on the root and its one command, as the user does.
    auto* widget = qobject_cast<QTreeWidget*>(arbre.GetWidget());
    ASSERT_NE(widget, nullptr);
    onglet.fenetre->GetTopLevelParent()->ShowWindow(SW_SHOW);
    ASSERT_TRUE(AttendQue([&] { return widget->isVisible(); }));
    // The choice is queued before the click because the menu asks for its answer while the click
    // is being handled.
    boites.AjouteChoixMenu(CMethodTree::ID_NOUVELLE);
    const QPoint racine = widget->visualItemRect(widget->topLevelItem(0)).center();
    // The menu opens where the cursor is, as on the host: the pointer goes there first.
    QCursor::setPos(widget->viewport()->mapToGlobal(racine));
    // A pointer move may take effect later than the call, so the test waits for it before
    // clicking.
    ASSERT_TRUE(AttendQue([&] { return QCursor::pos() == widget->viewport()->mapToGlobal(racine); }));
    QTest::mouseClick(widget->viewport(), Qt::RightButton, Qt::NoModifier, racine);
    ASSERT_TRUE(AttendQue([&] { return Methodes(arbre).size() == 1; }));
    // The first method came through the menu; these two call its handler directly, which is enough
    // to check the naming.
    arbre.OnNewMethod();
    arbre.OnNewMethod();
    EXPECT_EQ(Methodes(arbre), (std::vector<CString>{"Sans Nom 1", "Sans Nom 2", "Sans Nom 3"}));
    EXPECT_EQ(vue->GetSimulations().GetCount(), 3);
    // The first child's next sibling is "Sans Nom 2", the one to be deleted.
    arbre.SelectItem(arbre.GetNextSiblingItem(arbre.GetChildItem(arbre.m_racine)));
    arbre.OnDeleteMethod();
    EXPECT_EQ(Methodes(arbre), (std::vector<CString>{"Sans Nom 1", "Sans Nom 3"}));
    arbre.OnNewMethod();
    // The freed number 2 is the smallest one available and is used again, but the item goes last,
    // so the order becomes 1, 3, 2.
    EXPECT_EQ(Methodes(arbre), (std::vector<CString>{"Sans Nom 1", "Sans Nom 3", "Sans Nom 2"}));

    // Renaming to another method's name is ignored; to a free one, it names the simulation.
    const HTREEITEM premier = arbre.GetChildItem(arbre.m_racine);
    arbre.SelectItem(premier);
    // Each answer must be armed before OnRename, which does not return while its dialog is open.
    Repond("Renommer", "Sans Nom 3");
    arbre.OnRename();
    EXPECT_EQ(arbre.GetItemText(premier), CString("Sans Nom 1"));
    Repond("Renommer", "Surfacage");
    arbre.OnRename();
    EXPECT_EQ(arbre.GetItemText(premier), CString("Surfacage"));
    // The item's data is the address of its simulation, so this shows that the name reached the
    // simulation and not just the tree.
    EXPECT_EQ(reinterpret_cast<SC_Simulation*>(arbre.GetItemData(premier))->GetName(), CString("Surfacage"));
    // An empty name, or one of blanks only, is no name: the method keeps its own.
    for (const char* vide : {"", "   "}) {
        Repond("Renommer", vide);
        arbre.OnRename();
        EXPECT_EQ(arbre.GetItemText(premier), CString("Surfacage")) << "[" << vide << "]";
        EXPECT_EQ(reinterpret_cast<SC_Simulation*>(arbre.GetItemData(premier))->GetName(), CString("Surfacage"));
    }

    // Deactivating and activating the tab again does not rebuild the tree.
    hote.DesactiveVue(onglet);
    hote.ActiveVue(onglet);
    EXPECT_EQ(Methodes(arbre).size(), 3u);
    // The host destroys the tab: its window goes, and the view's sink with it.
    const size_t sinks = a->GetSinks().size();
    hote.DetruitVue(onglet);
    EXPECT_TRUE(onglet.retiree);
    EXPECT_EQ(a->GetSinks().size(), sinks - 1);
    // The pointer is compared as an address and must not be followed, since the view went with its
    // tab.
    EXPECT_EQ(Vue(*a, &assemblage), vue) << "the assembly's sink keeps its pointer, as the host's own";
}

TEST(OutilsArbre, NamesAndInsertionsLookAtTheParentsChildrenOnly)
{
    // The tree control is a child window, so it needs a real parent window even in a test without
    // the add-in.
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "arbre", WS_POPUP, CRect(0, 0, 200, 200), nullptr, 0));
    CTreeCtrl arbre;
    ASSERT_TRUE(arbre.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 200}, &parent, 1));
    const HTREEITEM racine = arbre.InsertItem("Liste");
    EXPECT_EQ(UniqueChildName(arbre, racine, "Sans Nom"), CString("Sans Nom 1"));
    const HTREEITEM un = InsertChild(arbre, racine, 2, 3, "Sans Nom 1");
    InsertChild(arbre, racine, 2, 3, "Sans Nom 3");
    // Placed under the first child, this "Sans Nom 2" is a grandchild of the root; the root's own
    // children leave number 2 free.
    InsertChild(arbre, un, 2, 3, "Sans Nom 2");
    EXPECT_EQ(UniqueChildName(arbre, racine, "Sans Nom"), CString("Sans Nom 2")) << "a grandchild does not count";
    EXPECT_EQ(InsertChildIfAbsent(arbre, racine, "Sans Nom 3", 2, 3), nullptr);
    // The comparison respects case, so this text counts as absent. The images come after the text
    // here, but before it in InsertChild.
    const HTREEITEM casse = InsertChildIfAbsent(arbre, racine, "sans nom 3", 2, 3);
    ASSERT_NE(casse, nullptr);
    int image = 0, choisie = 0;
    arbre.GetItemImage(casse, image, choisie);
    EXPECT_EQ(image, 2);
    EXPECT_EQ(choisie, 3);
    EXPECT_EQ(arbre.GetNextSiblingItem(casse), nullptr) << "inserted last";
    // Destroying the parent takes the tree's window with it while the tree object still exists.
    parent.DestroyWindow();
}

TEST_F(Addin, TheUserChoiceListsTheUsersAndCreatesOne)
{
    DocumentScripte& piece = hote.AjouteDocument(1, "Bride.SLDPRT", "C:\\CAO\\Bride.SLDPRT");
    hote.actif = &piece;
    ASSERT_EQ(Charge(), 1);
    CWendrelAddin* a = CWendrelAddin::GetInstance();
    // The state says "DEMO" while the list shows "demo"; the first snapshot below expects it
    // selected all the same, so case must not matter there.
    a->GetSettings().SetStateLine(1, "DEMO");

    // The dialog opens on the current user; a new name that a listed one begins with is
    // refused; a new one is added, chosen and made in the users file; OK writes the state.
    auto* pilote = new QTimer;
    int etape = 0;
    std::vector<CString> listes;
    QObject::connect(pilote, &QTimer::timeout, [&] {
        QWidget* dialogue = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Utilisateur") dialogue = w;
        // While the naming dialog is up, this turn does nothing: Repond's timer answers it, and
        // etape counts only turns on the user dialog alone.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Renommer") return;
        if (!dialogue) return;
        auto* liste = dialogue->findChild<QListWidget*>();
        QPushButton *nouveau = nullptr, *ok = nullptr;
        for (QPushButton* b : dialogue->findChildren<QPushButton*>()) {
            if (b->text() == "Nouvel Utilisateur") nouveau = b;
            if (b->text() == "OK") ok = b;
        }
        // The list is noted before the step acts, with "*" after a selected name, so each snapshot
        // shows the result of the step before: listes[1] follows "de" and listes[2] follows "Zoe".
        CString l;
        for (int i = 0; i < liste->count(); ++i)
            l += TexteDeQt(liste->item(i)->text()) + (liste->item(i)->isSelected() ? "*" : "") + ";";
        listes.push_back(l);
        if (etape == 0) {
            Repond("Renommer", "de");
            QTest::mouseClick(nouveau, Qt::LeftButton);
        } else if (etape == 1) {
            Repond("Renommer", "Zoe");
            QTest::mouseClick(nouveau, Qt::LeftButton);
        } else if (etape == 2) {
            QTest::mouseClick(ok, Qt::LeftButton);
            pilote->stop();
        }
        ++etape;
    });
    pilote->start(30);
    EXPECT_TRUE(hote.ChoisitMenu("&Definition Base"));
    // The timer's function holds etape and listes by reference, so the timer must be gone before
    // they are.
    delete pilote;
    ASSERT_GE(listes.size(), 3u);
    EXPECT_EQ(listes[0], CString("demo*;"));
    EXPECT_EQ(listes[1], CString("demo*;")) << "\"de\" begins demo";
    EXPECT_EQ(listes[2], CString("demo;Zoe*;"));
    // The new user must show in the settings, the state file, the users file and a folder of jobs.
    EXPECT_EQ(a->GetSettings().GetCurrentUser(), CString("Zoe"));
    EXPECT_NE(d.Lit("addin/data/InternalInfo.inf").find("Zoe"), std::string::npos);
    EXPECT_NE(d.Lit("users/users.lst").find("Zoe"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(d.Hote("users/Zoe/Jobs")));
}

TEST_F(Addin, TheToolbarComesWithThreeButtonsOfTheLibraryAndGoesByItsId)
{
    hote.actif = &hote.AjouteDocument(1, "Bride.SLDPRT", "C:\\CAO\\Bride.SLDPRT");
    ASSERT_EQ(Charge(), 1);
    CWendrelAddin* a = CWendrelAddin::GetInstance();
    EXPECT_TRUE(hote.cadre.barres.empty()) << "connect adds no toolbar";
    // Called by the test itself, as connecting leaves the toolbar out.
    a->AddToolbar();
    ASSERT_EQ(hote.cadre.barres.size(), 1u);
    const CadreScripte::Barre b = hote.cadre.barres[0];
    EXPECT_EQ(b.module, CString("Wendrel"));
    EXPECT_EQ(b.titre, CString("Sample Toolbar"));
    EXPECT_EQ(b.position, -1);
    EXPECT_EQ(b.typesDocuments, 15);
    EXPECT_TRUE(b.affichee);
    EXPECT_EQ(a->GetToolbarId(), b.id);
    ASSERT_EQ(b.commandes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        CString attendu;
        // For i = 1 this is "ToolbarCB1@updateButton,Button 1" and, on a second line, "Button1
        // tooltip". The part before "@" is the export looked up below.
        attendu.Format("ToolbarCB%d@updateButton,Button %d\nButton%d tooltip", i, i, i);
        EXPECT_EQ(b.commandes[size_t(i)], std::make_pair(i, attendu));
        // The command's two functions are the library's exports.
        EXPECT_NE(GetProcAddress(m_module, attendu.Left(attendu.Find('@'))), nullptr) << i;
        EXPECT_TRUE(hote.PresseBouton(b.id, i));
    }
    auto etat = reinterpret_cast<int (*)()>(GetProcAddress(m_module, "updateButton"));
    ASSERT_NE(etat, nullptr);
    EXPECT_EQ(etat(), 1);
    // The strips are the add-in's bitmaps: three buttons of 16 and of 24 pixels.
    a->SwitchResources();
    EXPECT_EQ(ImageDeRessource(b.petites).size(), QSize(48, 16));
    EXPECT_EQ(ImageDeRessource(b.grandes).size(), QSize(72, 24));
    a->RestoreResources();

    a->RemoveToolbar();
    EXPECT_TRUE(hote.cadre.barres.empty());
    // The second removal must find no toolbar left; the count below shows that the host was asked
    // once.
    a->RemoveToolbar();
    EXPECT_EQ(std::count(hote.appels.begin(), hote.appels.end(), CString("RetireBarreOutils Wendrel 1")), 1)
        << "removed once, by its id";

    // A toolbar the host does not make gets no command and is never removed.
    hote.cadre.refuseBarres = true;
    a->AddToolbar();
    // 0 stands for no toolbar, which is what makes the next removal do nothing.
    EXPECT_EQ(a->GetToolbarId(), 0);
    a->RemoveToolbar();
    // The count runs over the whole log, so the 1 is still the removal of the first toolbar.
    EXPECT_EQ(std::count_if(hote.appels.begin(), hote.appels.end(),
                            [](const CString& c) { return c.Find("RetireBarreOutils") >= 0; }),
              1);
}

TEST(Diagnostics, AFailedAssertionIsReportedAndTheUserChoosesWhatFollows)
{
    std::string sortie;
    // The listener writes into the local sortie, so the previous one is kept and put back before
    // the test ends.
    auto ancienne = SetEcouteDebogueur([&](const char* t) { sortie += t; });
    {
        NCScriptBoites boites;
        // Answers are taken in the order they are queued: Ignore for the first assertion, Retry
        // for the second.
        boites.AjouteReponse(IDIGNORE);
        boites.AjouteReponse(IDRETRY);
        EXPECT_FALSE(WendrelAssertFailedLine("CTransfert.cpp", 42)) << "Ignore goes on";
        EXPECT_TRUE(WendrelAssertFailedLine("CTransfert.cpp", 43)) << "Retry breaks into the debugger";
        EXPECT_EQ(sortie, "Assertion Failed: File CTransfert.cpp, Line 42\nAssertion Failed: File CTransfert.cpp, "
                          "Line 43\n");
        ASSERT_EQ(boites.GetBoites().size(), 2u);
        EXPECT_EQ(boites.GetBoites()[0].titre, CString("Assertion Failed!"));
        EXPECT_EQ(boites.GetBoites()[0].texte, CString("File CTransfert.cpp, Line 42"));
        // The low four bits of a message box type hold its set of buttons; the mask leaves out the
        // icon and other flags.
        EXPECT_EQ(boites.GetBoites()[0].type & 0xFu, MB_ABORTRETRYIGNORE);
    }
    // The statement runs in a process of its own, so ending it does not end the tests. It needs
    // its own scripted boxes, the earlier ones being gone with their block.
    EXPECT_EXIT(
        {
            NCScriptBoites boites;
            boites.AjouteReponse(IDABORT);
            WendrelAssertFailedLine("CTransfert.cpp", 44);
        },
        testing::ExitedWithCode(3), "")
        << "Abort ends the process";

    // The trace: printf's formats, after the program's name when it has one.
    sortie.clear();
    // No application object exists yet, so the text comes out without a name in front.
    WendrelTrace("%d outils sur %s\n", 2, "fraiseuse3");
    {
        // Lives for this block alone; its name is what puts "Wendrel: " before the second trace.
        CWinApp application("Wendrel");
        WendrelTrace("%s", "connecte");
    }
    // The line break comes from the first format; the trace adds none, and so the second text ends
    // without one.
    EXPECT_EQ(sortie, "2 outils sur fraiseuse3\nWendrel: connecte");
    SetEcouteDebogueur(ancienne);
}

} // namespace
