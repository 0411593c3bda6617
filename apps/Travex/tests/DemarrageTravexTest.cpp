// The builder's start: the login, a machine named on the command line, its tree and view.
#include <algorithm>
#include <fstream>
#include <functional>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>

#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/panels/CSelectionBrutDlg.h"
#include "apps/Travex/panels/CSelectionOutilDlg.h"
#include "apps/Travex/tests/Construction.h"
#include "apps/Travex/views/NCInfoWnd.h"
#include "apps/Travex/views/TravexInfoView.h"
#include "apps/Travex/tree/NCMachineTree.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "core/preferences/NCPreferenceLib.h"
#include "machine/state/NCAttributHead.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "platform/ui/CToolBar.h"
#include "platform/ui/ImagesQt.h"
#include "scene/cutplanes/NCObjetPlansCoupe.h"
#include "scene/sets/NCBrut.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutlibGL.h"
#include "ui/gl/NCOutlibGLWnd.h"

TEST_F(Constructeur, TheDemoUserOpensTheFiveAxisSampleAndSeesItsTree)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    ASSERT_NE(UtilisateurCourant, nullptr);
    NCMachine* machine = m_document->GetMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_GT(machine->GetNbEntites(), 5);
    travex::NCMachineTree* arbre = m_document->GetArbre();
    ASSERT_NE(arbre, nullptr);
    EXPECT_GE(arbre->GetCount(), UINT(machine->GetNbEntites()));
    Attend(300);
    Capture("travex-fraiseuse5");
}

// The title names the user, the kind and the name of the machine, and keeps them through the
// frame's idle updates; the recent machines name it too, whether the command line gives the
// machine's path in the stored form or as a shell gives it.
TEST_F(Constructeur, TheTitleNamesTheUserAndTheMachineThroughIdleUpdates)
{
    for (const bool hote : {false, true}) {
        SCOPED_TRACE(hote ? "host path" : "stored path");
        const char* kin = "data/users/demo/Machines/fraiseuse5/control.kin";
        ASSERT_NO_FATAL_FAILURE(Demarre({hote ? CString(Hote(kin).c_str()) : Windows(kin)}));
        EXPECT_EQ(m_document->GetNom(), CString("fraiseuse5"));
        m_cadre->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        Attend(50);
        CString titre;
        m_cadre->GetWindowText(titre);
        EXPECT_EQ(titre, CString("Travex - demo - serial - fraiseuse5 - control.kin"));
        const std::vector<CString>& recentes = m_app->GetMachinesRecentes();
        EXPECT_NE(std::find(recentes.begin(), recentes.end(), CString("fraiseuse5")), recentes.end());
        TearDown();
    }
}

// The File menu lists every recent machine, the last opened first, each under its own number;
// choosing the second one opens it.
TEST_F(Constructeur, TheFileMenuListsEachRecentMachineAndOpensTheOneChosen)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    ASSERT_TRUE(m_document->OuvreMachine(Windows("data/users/demo/Machines/fraiseuse3/control.kin"), true));
    auto* fenetre = qobject_cast<QMainWindow*>(m_cadre->GetWidget());
    ASSERT_NE(fenetre, nullptr);
    QMenuBar* barre = fenetre->menuBar();
    ASSERT_NE(barre, nullptr);
    // The items of the File menu, as the menu shows them once opened by a click.
    const auto itemsFichier = [&] {
        QAction* fichier = barre->actions().value(0);
        QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(fichier).center());
        QMenu* menu = fichier ? fichier->menu() : nullptr;
        AttendQue([menu] { return menu && menu->isVisible(); });
        std::vector<std::string> textes;
        if (menu)
            for (QAction* a : menu->actions())
                if (a->text().size() > 2 && a->text()[0] == '&' && a->text()[1].isDigit())
                    textes.push_back(a->text().toStdString());
        return std::make_pair(menu, textes);
    };
    auto [menu, textes] = itemsFichier();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(textes, (std::vector<std::string>{"&1 fraiseuse3", "&2 fraiseuse5"}));
    QAction* deuxieme = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == "&2 fraiseuse5") deuxieme = a;
    ASSERT_NE(deuxieme, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(deuxieme).center());
    Attend(50);
    EXPECT_EQ(m_document->GetNom(), CString("fraiseuse5"));
    // Opened a second time, the menu shows the list once, in its new order.
    std::tie(menu, textes) = itemsFichier();
    EXPECT_EQ(textes, (std::vector<std::string>{"&1 fraiseuse5", "&2 fraiseuse3"}));
    if (menu) QTest::keyClick(menu, Qt::Key_Escape);
}

// The stock choice places the stocks again once its dialog closes: the state keeps one stock a
// table, the very attributes it shows, however often they are placed.
TEST_F(Constructeur, ChoosingAStockAgainKeepsOneStockATable)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    NCEtat* etat = m_document->GetEtat();
    ASSERT_TRUE(machine && etat);
    const UINT tables = machine->GetNbTables();
    ASSERT_GT(tables, 0u);
    ASSERT_EQ(etat->GetBruts().GetNombre(), tables);
    NCAttributBrut* premier = etat->GetBruts().Element(0);
    for (int fois = 0; fois < 2; ++fois) m_document->PlaceBruts();
    EXPECT_EQ(etat->GetBruts().GetNombre(), tables);
    EXPECT_EQ(etat->GetBruts().Element(0), premier);
    EXPECT_EQ(premier->GetObjet(), static_cast<NCObjet*>(m_document->GetBruts().Element(0)->GetBrut()));
}

// The stocks shown are kept with the machine whatever the length of their values: a box of
// huge figures (six of them past 255 characters) came back as the default box once, and the
// floor sized to it never ended counting up.
TEST_F(Constructeur, AStockBoxOfHugeFiguresIsShownAgainWhenTheMachineReopens)
{
    const CString kin = Windows("data/users/demo/Machines/fraiseuse5/control.kin");
    ASSERT_NO_FATAL_FAILURE(Demarre({kin}));
    ASSERT_GT(m_document->GetBruts().GetNombre(), 0u);
    const NCVecteur3D bas(-3e37f, -2e37f, -1e37f), haut(3e37f, 2e37f, 1e37f);
    m_document->GetBruts().Element(0)->SetBoite(bas, haut);
    Commande(ID_FILE_SAVE);
    ASSERT_TRUE(m_document->OuvreMachine(kin, true));
    ASSERT_GT(m_document->GetBruts().GetNombre(), 0u);
    NCVecteur3D a, b;
    ASSERT_TRUE(m_document->GetBruts().Element(0)->GetBoite(a, b));
    EXPECT_FLOAT_EQ(a.x, bas.x);
    EXPECT_FLOAT_EQ(a.z, bas.z);
    EXPECT_FLOAT_EQ(b.y, haut.y);
    EXPECT_FLOAT_EQ(b.z, haut.z);
}

// Each toolbar button shows its whole picture, cut from the small strip or from the large one
// as the user's preference asks: the large strip's pictures are larger than the small ones.
TEST_F(Constructeur, EachToolbarButtonShowsItsWholePictureInSmallAndLargeIcons)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    ASSERT_NE(PreferencesCourantes, nullptr);
    struct Cas {
        bool grandes;
        int decalage;
        QSize taille;
    };
    for (const Cas& c : {Cas{false, 0, QSize(16, 16)}, Cas{true, 100, QSize(22, 24)}}) {
        PreferencesCourantes->SetGrandesIconesToolbars(c.grandes);
        m_cadre->AppliqueGrandesIcones();
        for (UINT id : {travex::ID_BARRE_PRINCIPALE, travex::ID_BARRE_OUTILS_VUE, travex::ID_BARRE_OUTILS_MACHINE,
                        travex::ID_BARRE_OUTILS_GEOMETRIE}) {
            SCOPED_TRACE(testing::Message() << "toolbar " << id << (c.grandes ? " large" : " small"));
            CToolBar* barre = m_cadre->GetBarre(id);
            ASSERT_NE(barre, nullptr);
            const QImage bande = FondTransparent(ImageDeRessource(id + UINT(c.decalage)));
            ASSERT_EQ(bande.height(), c.taille.height());
            const QSize icones = barre->GetBarreQt()->iconSize();
            EXPECT_TRUE(icones == c.taille) << icones.width() << " x " << icones.height();
            int image = 0;
            for (int i = 0; i < barre->GetCount(); ++i) {
                if (barre->GetButtonStyle(i) & TBBS_SEPARATOR) continue;
                const QIcon icone = barre->GetAction(i)->icon();
                ASSERT_FALSE(icone.availableSizes().isEmpty()) << "button " << i;
                const QImage montree =
                    icone.pixmap(icone.availableSizes().first()).toImage().convertToFormat(QImage::Format_ARGB32);
                const QImage attendue = bande.copy(image * c.taille.width(), 0, c.taille.width(), c.taille.height());
                EXPECT_TRUE(montree == attendue)
                    << "button " << i << ": " << montree.width() << " x " << montree.height();
                ++image;
            }
            EXPECT_EQ(image * c.taille.width(), bande.width());
        }
    }
}

// The information view describes each entity the tree selects with the catalogue's words,
// its link's direction, centre and frame included.
TEST_F(Constructeur, TheInformationViewDescribesEachSelectedEntityInTheCataloguesWords)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse5/control.kin")}));
    NCCinematique& chaine = m_document->GetMachine()->GetCinematique();
    travex::TravexInfoView* info = m_document->GetVueInfo();
    ASSERT_NE(info, nullptr);
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        SCOPED_TRACE(e->GetNom().c_str());
        // A click on its item, as the user selects it; the frame has none, and an inactive
        // item selects nothing.
        travex::NCMachineTree& arbre = *m_document->GetArbre();
        HTREEITEM item = arbre.ChercheItem(e);
        if (!item || arbre.IsInactif(item)) continue;
        ASSERT_NO_FATAL_FAILURE(CliqueItem(arbre, item));
        Attend(10);
        ASSERT_EQ(info->GetEntiteAffichee(), e);
        const CString texte = info->GetFenetreTexte().GetTexte();
        EXPECT_NE(texte.Find(e->GetNom()), -1) << texte.c_str();
        EXPECT_EQ(texte.Find("Unknown message"), -1) << texte.c_str();
    }
}

// A double click on a head's tools item opens the tool choice on the head's tool; each default
// tool chosen there is the one the head carries and the views draw, live and after OK, and
// Cancel gives the head back the tool it had; a library's tool is carried once a library is
// chosen. The preview's planes are plates of one face.
TEST_F(Constructeur, TheHeadsToolsItemChoosesTheToolTheHeadCarries)
{
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_TRUE(machine && machine->GetNbTetes() > 0);
    travex::NCMachineTree& arbre = *m_document->GetArbre();
    HTREEITEM tete = arbre.ChercheItem(machine->GetTete(0));
    ASSERT_NE(tete, nullptr);
    HTREEITEM outils = arbre.GetChildItem(tete);
    ASSERT_NE(outils, nullptr);
    NCAttributHead* attribut = m_document->GetEtatMachine()->GetAttributTete(0);
    ASSERT_NE(attribut, nullptr);
    travex::GestionOutil& entree = *m_document->GetOutils().Element(0);
    const auto porte = [&] {
        return attribut->GetOutil() && entree.GetLibrairie()->GetNombre() > 0 &&
               attribut->GetOutil() == entree.GetLibrairie()->GetElement(NCOutilIndice(0));
    };
    struct Cas {
        int bouton;
        UINT fin;
        int type; // the kind the head keeps
    };
    const Cas cas[] = {{travex::CSelectionOutilDlg::IDC_TOUR, IDOK, travex::GestionOutil::TYPE_TOUR},
                       {travex::CSelectionOutilDlg::IDC_FRAISE, IDCANCEL, travex::GestionOutil::TYPE_TOUR},
                       {travex::CSelectionOutilDlg::IDC_LIBRAIRIE, IDOK, travex::GestionOutil::TYPE_LIBRAIRIE},
                       {travex::CSelectionOutilDlg::IDC_FRAISE, IDOK, travex::GestionOutil::TYPE_FRAISE}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "button " << c.bouton << " then " << c.fin);
        bool vu = false, porteDansLeDialogue = false;
        QuandVisible<travex::CSelectionOutilDlg>([&](travex::CSelectionOutilDlg& d) {
            vu = true;
            CliqueControle(d, c.bouton);
            m_document->RedessineVues();
            Attend(20);
            // A library's tool: the head carries none until a library is chosen, then its
            // first tool.
            if (c.bouton == travex::CSelectionOutilDlg::IDC_LIBRAIRIE) {
                EXPECT_EQ(attribut->GetOutil(), nullptr);
                ChoisitCombo(d.GetLibrairies(), "fraisage.lib");
                m_document->RedessineVues();
                Attend(20);
            }
            porteDansLeDialogue = porte();
            // The turning tool's preview shows its planes, the builder's plates of one face.
            if (c.bouton == travex::CSelectionOutilDlg::IDC_TOUR) {
                ASSERT_NE(d.GetApercu(), nullptr);
                NCObjetPlansCoupe* plan = d.GetApercu()->GetScene().GetRectangleXY();
                ASSERT_NE(plan, nullptr);
                EXPECT_EQ(plan->GetNombreFaces(), 1);
            }
            CliqueControle(d, c.fin);
        });
        ASSERT_NO_FATAL_FAILURE(DoubleCliqueItem(arbre, outils));
        Attend(50);
        EXPECT_TRUE(vu) << "no tool choice";
        EXPECT_TRUE(porteDansLeDialogue) << "the head does not carry the tool shown in the dialog";
        EXPECT_EQ(entree.GetType(), c.type);
        EXPECT_TRUE(porte()) << "the head does not carry the entry's tool";
        m_document->RedessineVues();
        Attend(50);
    }
    Capture("travex-outil-tete");
}

// A tool library that does not read is said, naming the file, when it is chosen and when the
// dialog shows the head's library that no longer reads; its grid is empty, and the file is left
// as it was.
TEST_F(Constructeur, AToolLibraryThatDoesNotReadIsSaidNamingTheFile)
{
    const std::string abime = "[[Librairie outils]]\n[Version]\nVersion ft = 9.9\n";
    std::ofstream(Hote("data/users/demo/Outils/abime.lib")) << abime;
    ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
    NCMachine* machine = m_document->GetMachine();
    ASSERT_TRUE(machine && machine->GetNbTetes() > 0);
    travex::NCMachineTree& arbre = *m_document->GetArbre();
    HTREEITEM outils = arbre.GetChildItem(arbre.ChercheItem(machine->GetTete(0)));
    const auto dialogue = [&](std::function<void(travex::CSelectionOutilDlg&)> action) {
        bool vu = false;
        QuandVisible<travex::CSelectionOutilDlg>([&](travex::CSelectionOutilDlg& d) {
            vu = true;
            action(d);
        });
        ASSERT_NO_FATAL_FAILURE(DoubleCliqueItem(arbre, outils));
        Attend(50);
        ASSERT_TRUE(vu) << "no tool choice";
    };
    const auto ditIllisible = [&](size_t avant, const char* fichier) {
        ASSERT_EQ(m_boites.GetBoites().size(), avant + 1) << "one box says the library does not read";
        const std::string texte = m_boites.GetBoites().back().texte.c_str();
        EXPECT_NE(texte.find("This tool library cannot be read"), std::string::npos) << texte;
        EXPECT_NE(texte.find(fichier), std::string::npos) << texte;
    };

    // Chosen in the list.
    size_t avant = m_boites.GetBoites().size();
    int lignes = -1;
    ASSERT_NO_FATAL_FAILURE(dialogue([&](travex::CSelectionOutilDlg& d) {
        CliqueControle(d, travex::CSelectionOutilDlg::IDC_LIBRAIRIE);
        ChoisitCombo(d.GetLibrairies(), "abime.lib");
        Attend(20);
        lignes = d.GetOutils().GetItemCount();
        CliqueControle(d, IDCANCEL);
    }));
    EXPECT_EQ(lignes, 0);
    ditIllisible(avant, "abime.lib");
    EXPECT_EQ(LitFichier(Hote("data/users/demo/Outils/abime.lib")), abime);

    // The head's library, readable when chosen, no longer reads when the dialog shows it.
    ASSERT_NO_FATAL_FAILURE(dialogue([&](travex::CSelectionOutilDlg& d) {
        CliqueControle(d, travex::CSelectionOutilDlg::IDC_LIBRAIRIE);
        ChoisitCombo(d.GetLibrairies(), "fraisage.lib");
        Attend(20);
        CliqueControle(d, IDOK);
    }));
    ASSERT_EQ(m_document->GetOutils().Element(0)->GetType(), travex::GestionOutil::TYPE_LIBRAIRIE);
    std::ofstream(Hote("data/users/demo/Outils/fraisage.lib")) << abime;
    avant = m_boites.GetBoites().size();
    ASSERT_NO_FATAL_FAILURE(dialogue([&](travex::CSelectionOutilDlg& d) {
        lignes = d.GetOutils().GetItemCount();
        CaptureDialogue(d, "travex-librairie-illisible");
        CliqueControle(d, IDCANCEL);
    }));
    EXPECT_EQ(lignes, 0);
    ditIllisible(avant, "fraisage.lib");
    EXPECT_EQ(LitFichier(Hote("data/users/demo/Outils/fraisage.lib")), abime);
}

// A stock file of a sub-folder of the stock folder is chosen again when the machine reopens,
// by its path relative to the folder: a file of the same leaf name at the top is not it.
TEST_F(Constructeur, AStockFileOfASubFolderIsChosenAgainWhenTheMachineReopens)
{
    namespace fs = std::filesystem;
    fs::create_directories(Hote("data/users/demo/Bruts/sous"));
    for (const char* f : {"sous/bloc60x40.rgh", "sous/autre.rgh"})
        fs::copy_file(Hote("data/users/demo/Bruts/barre26x60.rgh"),
                      Hote((std::string("data/users/demo/Bruts/") + f).c_str()));
    const CString kin = Windows("data/users/demo/Machines/fraiseuse5/control.kin");
    ASSERT_NO_FATAL_FAILURE(Demarre({kin}));
    const auto itemBrut = [&]() -> HTREEITEM {
        travex::NCMachineTree& arbre = *m_document->GetArbre();
        HTREEITEM table = arbre.ChercheItem(m_document->GetMachine()->GetTable(0));
        for (HTREEITEM i = table ? arbre.GetChildItem(table) : nullptr; i; i = arbre.GetNextSiblingItem(i))
            if (arbre.GetItemData(i) == travex::NCMachineTree::ITEM_BRUT) return i;
        return nullptr;
    };
    for (const char* fichier : {"sous\\bloc60x40.rgh", "sous\\autre.rgh"}) {
        SCOPED_TRACE(fichier);
        bool vu = false;
        QuandVisible<travex::CSelectionBrutDlg>([&](travex::CSelectionBrutDlg& d) {
            vu = true;
            CliqueControle(d.GetPageBrut(), travex::CSelectionBrutDefaultDlg::IDC_FICHIER);
            ChoisitCombo(d.GetPageBrut().GetFichiers(), fichier);
            Attend(20);
            CliqueControle(d, IDOK);
        });
        ASSERT_NO_FATAL_FAILURE(DoubleCliqueItem(*m_document->GetArbre(), itemBrut()));
        Attend(50);
        ASSERT_TRUE(vu) << "no stock choice";
        Commande(ID_FILE_SAVE);
        ASSERT_TRUE(m_document->OuvreMachine(kin, true));
        CString choisi = "none";
        QuandVisible<travex::CSelectionBrutDlg>([&](travex::CSelectionBrutDlg& d) {
            CComboBox& fichiers = d.GetPageBrut().GetFichiers();
            if (fichiers.GetCurSel() >= 0) fichiers.GetLBText(fichiers.GetCurSel(), choisi);
            CaptureDialogue(d, "travex-brut-sous-dossier");
            CliqueControle(d, IDCANCEL);
        });
        ASSERT_NO_FATAL_FAILURE(DoubleCliqueItem(*m_document->GetArbre(), itemBrut()));
        Attend(50);
        EXPECT_EQ(std::string(choisi.c_str()), fichier);
    }
}
