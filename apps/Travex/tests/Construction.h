#pragma once
// The builder's window tests that build or edit a machine: New through the name dialog,
// entities added from the tree with their names and directions typed, box and cylinder
// elements, and the small gestures on the layer's lists, grids and drop-downs.
#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QTreeWidget>
#include <QWindow>
#include <fstream>
#include <sstream>

#include "apps/Travex/common/IdentifiantsTravex.h"
#include "apps/Travex/document/CNomMachineDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicDefinitionDlg.h"
#include "apps/Travex/entities/MachineEntiteGraphicDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDetailsDlg.h"
#include "apps/Travex/entities/MachineEntiteSerieGeneralDlg.h"
#include "apps/Travex/tests/Constructeur.h"
#include "apps/Travex/tree/NCMachineTree.h"
#include "apps/Travex/views/TravexView.h"
#include "machine/model/NCMachineEntite.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/NCPontQt.h"
#include "ui/controls/CGridListCtrl.h"
#include "ui/controls/CInPlaceEdit.h"
#include "ui/controls/CInPlaceList.h"
#include "ui/controls/NCListCtrl.h"

// The mouse and the keys of a 3-D view as the user gives them: to the view's own OpenGL
// window under a display, to its widget off screen (where it draws into a buffer).
class EvenementsVue {
public:
    explicit EvenementsVue(CWnd& vue) : m_widget(vue.GetWidget())
    {
        for (QWindow* w : QGuiApplication::allWindows())
            if (NCPont::FenetreExacte(w) == &vue) m_surface = w;
    }
    // The view can take events (its window is shown).
    bool Pret() const { return m_surface ? m_surface->isExposed() : m_widget && m_widget->isVisible(); }
    void DoubleClic(QPoint p) { Souris(&QTest::mouseDClick, &QTest::mouseDClick, p); }
    void Appui(QPoint p) { Souris(&QTest::mousePress, &QTest::mousePress, p); }
    void Relache(QPoint p) { Souris(&QTest::mouseRelease, &QTest::mouseRelease, p); }
    void Deplace(QPoint p)
    {
        if (m_surface)
            QTest::mouseMove(m_surface, p);
        else
            QTest::mouseMove(m_widget, p);
    }
    void Touche(Qt::Key touche, bool bas)
    {
        if (m_surface)
            bas ? QTest::keyPress(m_surface, touche) : QTest::keyRelease(m_surface, touche);
        else
            bas ? QTest::keyPress(m_widget, touche) : QTest::keyRelease(m_widget, touche);
    }

private:
    using SourisFenetre = void (*)(QWindow*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint, int);
    using SourisWidget = void (*)(QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint, int);
    void Souris(SourisFenetre f, SourisWidget w, QPoint p)
    {
        if (m_surface)
            f(m_surface, Qt::LeftButton, {}, p, -1);
        else
            w(m_widget, Qt::LeftButton, {}, p, -1);
    }

    QWidget* m_widget;
    QWindow* m_surface = nullptr;
};

inline std::string LitFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The entry of that text chosen in a drop-down, as the user clicks it in its open list.
inline void ChoisitCombo(CWnd& combo, const QString& texte)
{
    auto* q = qobject_cast<QComboBox*>(combo.GetWidget());
    ASSERT_NE(q, nullptr);
    const int i = q->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    q->showPopup();
    QAbstractItemView* vue = q->view();
    ASSERT_TRUE(AttendQue([vue] { return vue->isVisible(); }));
    const QModelIndex index = vue->model()->index(i, 0);
    vue->scrollTo(index);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(index).center());
    AttendQue([vue] { return !vue->isVisible(); }, 1000);
}

// A click on the row of a list box (with Ctrl in a multiple-selection list: it toggles).
inline void CliqueListe(CListBox& liste, int ligne, Qt::KeyboardModifiers touches = {})
{
    auto* q = qobject_cast<QListWidget*>(liste.GetWidget());
    ASSERT_NE(q, nullptr);
    ASSERT_LT(ligne, q->count());
    QTest::mouseClick(q->viewport(), Qt::LeftButton, touches, q->visualItemRect(q->item(ligne)).center());
}

inline int LigneListe(CListBox& liste, const char* texte) { return liste.FindStringExact(-1, texte); }

// A cell of a grid edited: the text put into its editor, then Enter.
inline bool TapeCellule(CGridListCtrl& grille, int ligne, int colonne, const char* texte)
{
    if (!grille.EditeCellule(ligne, colonne)) return false;
    CInPlaceEdit* editeur = grille.GetEditeur();
    if (!editeur) return false;
    editeur->SetWindowText(texte);
    editeur->SendMessage(WM_CHAR, VK_RETURN, 0);
    return true;
}

// The same in a list whose cells are edited in place.
inline bool TapeCellule(NCListCtrl& liste, int ligne, int colonne, const char* texte)
{
    liste.EditeCellule(ligne, colonne);
    CInPlaceEdit* editeur = liste.GetEditeurOuvert();
    if (!editeur) return false;
    editeur->SetWindowText(texte);
    editeur->SendMessage(WM_CHAR, VK_RETURN, 0);
    return true;
}

// The entry of that text chosen in the drop-down of a list's cell, then Enter.
inline bool ChoisitCellule(NCListCtrl& liste, int ligne, int colonne, const char* texte)
{
    liste.EditeCellule(ligne, colonne);
    CInPlaceList* choix = liste.GetListeOuverte();
    if (!choix) return false;
    const int i = choix->FindStringExact(-1, texte);
    if (i < 0) return false;
    choix->SetCurSel(i);
    choix->FermeListe();
    choix->Termine(false);
    return true;
}

// A right click on the entity's item of the tree; the popup menu is answered with the command.
inline void MenuArbre(travex::NCMachineTree& arbre, NCMachineEntite* entite, NCScriptBoites& boites, UINT commande)
{
    ASSERT_NE(entite, nullptr);
    HTREEITEM item = arbre.ChercheItem(entite);
    ASSERT_NE(item, nullptr);
    CRect r;
    ASSERT_TRUE(arbre.GetItemRect(item, &r, TRUE));
    auto* vue = qobject_cast<QTreeWidget*>(arbre.GetWidget());
    ASSERT_NE(vue, nullptr);
    boites.AjouteChoixMenu(commande);
    QTest::mouseClick(vue->viewport(), Qt::RightButton, {}, QPoint(r.CenterPoint().x, r.CenterPoint().y));
    Attend(20);
}

// A click (or a double click, as the user opens it) on an item of the tree.
inline void CliqueItem(travex::NCMachineTree& arbre, HTREEITEM item, bool doubleClic = false)
{
    ASSERT_NE(item, nullptr);
    arbre.EnsureVisible(item);
    CRect r;
    ASSERT_TRUE(arbre.GetItemRect(item, &r, TRUE));
    auto* vue = qobject_cast<QTreeWidget*>(arbre.GetWidget());
    ASSERT_NE(vue, nullptr);
    const QPoint centre(r.CenterPoint().x, r.CenterPoint().y);
    if (doubleClic)
        QTest::mouseDClick(vue->viewport(), Qt::LeftButton, {}, centre);
    else
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, centre);
}

inline void DoubleCliqueItem(travex::NCMachineTree& arbre, HTREEITEM item) { CliqueItem(arbre, item, true); }

// A window of the builder as a picture, in the build folder "captures".
inline void CaptureDialogue(CWnd& fenetre, const char* nom)
{
    Attend(100);
    const QPixmap image = CaptureFenetre(fenetre.GetWidget()->window());
    ASSERT_FALSE(image.isNull());
    const QString dossier = QStringLiteral(ORVANIX_BINARY_DIR "/captures");
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/" + nom + "-" + QGuiApplication::platformName() + ".png"));
}

class ConstructionTravex : public Constructeur {
protected:
    // New: the name typed in the name dialog, then OK.
    void NouvelleMachine(const char* nom)
    {
        const QString texte = nom;
        QuandVisible<travex::CNomMachineDlg>([texte](travex::CNomMachineDlg& d) {
            Saisit(d, travex::CNomMachineDlg::IDC_NOM, texte);
            CliqueControle(d, IDOK);
        });
        Commande(ID_FILE_NEW);
        ASSERT_NE(m_document->GetMachine(), nullptr);
    }

    // An entity of the command added under the parent chosen in the tree: its name typed,
    // for an axis its direction from the details page's main-axis button; the dialog stays
    // open for the caller.
    travex::MachineEntiteSerieDlg* Ajoute(UINT commande, NCMachineEntite* parent, const char* nom, int bouton = 0)
    {
        m_document->GetArbre()->Selectionne(parent);
        Commande(commande);
        travex::MachineEntiteSerieDlg* d = m_document->GetDialogueSerie();
        EXPECT_TRUE(d && d->IsWindowVisible());
        if (!d) return nullptr;
        Saisit(d->GetPageGenerale(), travex::MachineEntiteSerieGeneralDlg::IDC_NOM, nom);
        if (bouton) {
            if (!d->IsDeploye()) CliqueControle(*d, travex::MachineEntiteSerieDlg::IDC_DETAILS);
            CliqueControle(d->GetPageDetails(), bouton);
        }
        return d;
    }

    // A new element of the entity's graphic tab, made a box or a cylinder, its fields typed.
    void AjouteElement(travex::MachineEntiteSerieDlg& d, int type, std::vector<std::pair<int, const char*>> champs)
    {
        CliqueOnglet(d.GetOngletsHaut(), 1);
        CliqueControle(d.GetPageElements(), travex::MachineEntiteGraphicDlg::IDC_NOUVEAU);
        // The element's definition is in the expanded part.
        if (!d.IsDeploye()) CliqueControle(d, travex::MachineEntiteSerieDlg::IDC_DETAILS);
        CliqueOnglet(d.GetOngletsBas(), 0);
        travex::MachineEntiteGraphicDefinitionDlg& definition = d.GetPageDefinition();
        ASSERT_TRUE(definition.IsWindowVisible());
        CliqueControle(definition, type);
        CWnd& page = type == travex::MachineEntiteGraphicDefinitionDlg::IDC_BOITE
                         ? static_cast<CWnd&>(definition.GetPageBoite())
                         : definition.GetPageCylindre();
        for (const auto& [id, texte] : champs) Saisit(page, id, texte);
    }

    // The dialog of the entity of that register opened on its graphic elements, expanded, with
    // that lower tab (0 the definition, 1 the position); null when it does not show.
    travex::MachineEntiteSerieDlg* OuvreElements(int registre, int ongletBas)
    {
        m_document->GetArbre()->Selectionne(m_document->GetMachine()->GetEntiteRegistre(registre));
        Commande(travex::ID_PROPRIETES);
        travex::MachineEntiteSerieDlg* d = m_document->GetDialogueSerie();
        if (!d || !d->IsWindowVisible()) return nullptr;
        CliqueOnglet(d->GetOngletsHaut(), 1);
        if (!d->IsDeploye()) CliqueControle(*d, travex::MachineEntiteSerieDlg::IDC_DETAILS);
        CliqueOnglet(d->GetOngletsBas(), ongletBas);
        return d;
    }

    // The three-axis sample opened, its machine view ready for the mouse and the keys.
    void OuvreVue()
    {
        ASSERT_NO_FATAL_FAILURE(Demarre({Windows("data/users/demo/Machines/fraiseuse3/control.kin")}));
        m_pVue = m_document->GetVue();
        ASSERT_NE(m_pVue, nullptr);
        m_pEvenements = std::make_unique<EvenementsVue>(*m_pVue);
        ASSERT_TRUE(AttendQue([&] { return m_pEvenements->Pret(); }));
    }

    NCMachineEntite* Entite(const char* nom)
    {
        NCCinematique& chaine = m_document->GetMachine()->GetCinematique();
        for (UINT i = 0; i < chaine.GetNombre(); ++i)
            if (chaine.GetEntiteIndice(i)->GetNom() == nom) return chaine.GetEntiteIndice(i);
        return nullptr;
    }

    travex::TravexView* m_pVue = nullptr;
    std::unique_ptr<EvenementsVue> m_pEvenements;
};
