// The plan tree's link with the scene on the sample plan: a click on an item highlights its
// element's object in the scene, a click beside the items clears
// it; the toolpath of the scene views follows which programs the tree shows; the program items
// whose toolpath is hidden are drawn tinted.
#include <gtest/gtest.h>

#include <QImage>
#include <QTreeWidget>
#include <vector>

#include "machine/model/NCMachineEntite.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCAttributEntite.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CCommandesElement.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/machine/CPositionAxeInitDlg.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"

namespace {

using E = NCGammeElement;

class CCadreLien : public SECMDIFrameWnd, public NCCadreDocument {};

class LienArbreScene : public PlanSceneEssai<CCadreLien> {
protected:
    void SetUp() override
    {
        PlanSceneEssai<CCadreLien>::SetUp();
        InstalleFonctionsVues();
        gamme = document->GetGamme();
    }
    void TearDown() override
    {
        PlanSceneEssai<CCadreLien>::TearDown();
        SetFonctionsVuesGamme(NCFonctionsVuesGamme());
    }
    CGammeViewTree& Vue() { return *document->GetArbreGamme(); }
    CTreeGamme& Arbre() { return Vue().GetTree(); }
    QTreeWidget* Widget() { return qobject_cast<QTreeWidget*>(Arbre().GetWidget()); }
    void Clique(const CPoint& p)
    {
        QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(p.x, p.y));
    }
    void CliqueElement(NCGammeElement* element)
    {
        CRect r;
        ASSERT_TRUE(Arbre().GetItemRect(Arbre().ChercheItem(element), &r, TRUE));
        Clique(CPoint(r.left + 3, r.CenterPoint().y));
    }
    // The objects of the state drawn highlighted in the scene's view.
    std::vector<NCAttribut*> Surlignes()
    {
        const int v = vue->GetObjetScene();
        std::vector<NCAttribut*> surlignes;
        auto note = [&](NCAttribut* a) {
            NCListeD<NCObjetGraphique*>* dessins = a->GetListeObjets();
            NCObjetGraphique* dessin = dessins && dessins->GetPremier() ? dessins->GetPremier()->valeur : a;
            if (dessin->GetSurlignage(v, true) == 0) surlignes.push_back(a);
            delete dessins;
        };
        NCEtat* etat = gamme->GetEtat(0);
        for (UINT i = 0; i < etat->GetAttributs().GetNombre(); ++i) note(*etat->GetAttributs().Element(i));
        for (UINT i = 0; etat->GetEtatObjet() && i < etat->GetEtatObjet()->GetNombre(); ++i)
            note(etat->GetEtatObjet()->Element(i));
        return surlignes;
    }
    NCGammeElement* Programme(int n) { return gamme->GetElement(n, E::TYPE_PROGRAMME_ISO); }
    bool& Drapeau(NCGammeElement* programme)
    {
        return *gamme->GetProgrammesAffiches().Element(UINT(gamme->GetNumeroElement(programme)));
    }
    // The picture of an element's item in the tree.
    QImage Image(NCGammeElement* element)
    {
        const QString texte = QString::fromLatin1(Arbre().GetItemText(Arbre().ChercheItem(element)).c_str());
        const QList<QTreeWidgetItem*> items = Widget()->findItems(texte, Qt::MatchExactly | Qt::MatchRecursive);
        return items.isEmpty() ? QImage() : items[0]->icon(0).pixmap(16, 16).toImage();
    }

    NCGammeSelection* gamme = nullptr;
};

TEST_F(LienArbreScene, AClickOnAnItemHighlightsItsObjectAndAClickBesideTheItemsClearsIt)
{
    CScene& scene = vue->GetScene();
    const long avant = SommeImage(scene);
    NCGammeElement* bride = gamme->GetPremierElement(E::TYPE_BRIDE);
    NCAttribut* etau = nullptr;
    ASSERT_TRUE(ChercherAttribut(gamme, bride, etau));

    ASSERT_NO_FATAL_FAILURE(CliqueElement(bride));
    EXPECT_EQ(Arbre().GetElementSelectionne(), bride);
    EXPECT_EQ(Arbre().GetObjetSurligne(), etau);
    EXPECT_EQ(Surlignes(), std::vector<NCAttribut*>{etau});
    EXPECT_NE(SommeImage(scene), avant) << "the highlight is drawn";

    // A machine stands in the scene by its reference entity, its fixed table; this one has
    // none (its axes ride on the base), so nothing is highlighted.
    NCGammeElement* machine = gamme->GetPremierElement(E::TYPE_MACHINE);
    ASSERT_NO_FATAL_FAILURE(CliqueElement(machine));
    EXPECT_EQ(Arbre().GetElementSelectionne(), machine);
    EXPECT_EQ(Arbre().GetObjetSurligne(), nullptr);
    EXPECT_TRUE(Surlignes().empty());

    // A program has no object: its item is selected and nothing is highlighted.
    ASSERT_NO_FATAL_FAILURE(CliqueElement(Programme(0)));
    EXPECT_EQ(Arbre().GetElementSelectionne(), Programme(0));
    EXPECT_EQ(Arbre().GetObjetSurligne(), nullptr);
    EXPECT_TRUE(Surlignes().empty());

    // Beside every item: nothing selected, nothing highlighted, the picture as it was.
    ASSERT_NO_FATAL_FAILURE(CliqueElement(bride));
    ASSERT_FALSE(Surlignes().empty());
    Arbre().MoveWindow(0, 0, 250, 400); // room below the items
    CRect dernier;
    HTREEITEM bas = Arbre().ChercheItem(Programme(3));
    for (HTREEITEM suivant; bas && (suivant = Arbre().GetNextSiblingItem(bas));) bas = suivant;
    ASSERT_TRUE(Arbre().GetItemRect(bas, &dernier, FALSE));
    ASSERT_LT(dernier.bottom + 4, Widget()->viewport()->height()) << "room below the items";
    ASSERT_EQ(Arbre().HitTest(CPoint(5, dernier.bottom + 3)), nullptr);
    Clique(CPoint(5, dernier.bottom + 3));
    EXPECT_EQ(Arbre().GetSelectedItem(), nullptr);
    EXPECT_EQ(Arbre().GetObjetSurligne(), nullptr);
    EXPECT_TRUE(Surlignes().empty());
    EXPECT_EQ(SommeImage(scene), avant);

    // A rebuilt tree leaves nothing highlighted.
    ASSERT_NO_FATAL_FAILURE(CliqueElement(bride));
    Arbre().RemplitGamme(gamme);
    EXPECT_EQ(Arbre().GetObjetSurligne(), nullptr);
    EXPECT_TRUE(Surlignes().empty());
}

TEST_F(LienArbreScene, AMachineIsHighlightedByItsFixedTable)
{
    CGammeDoc* cinqAxes = nullptr;
    CSceneView* vueCinqAxes = nullptr;
    ASSERT_NO_FATAL_FAILURE(
        OuvrePlanScene(application, m_dossier.Win(Demo("Gammes/fraiseuse5.ovn")), cinqAxes, vueCinqAxes));
    NCGammeSelection* plan = cinqAxes->GetGamme();
    ASSERT_EQ(GetGammeCourante(), plan);
    CTreeGamme& arbre = cinqAxes->GetArbreGamme()->GetTree();
    NCGammeElement* machine = plan->GetPremierElement(E::TYPE_MACHINE);
    arbre.SelectionneElement(machine);
    auto* table = dynamic_cast<NCAttributEntite*>(arbre.GetObjetSurligne());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetEntite()->GetNom(), CString("table"));
    EXPECT_EQ(ElementAttribut(plan, table), machine) << "the way back from the scene";
}

// A row chosen in the axis positions dialog selects its element's object in the tree, which
// highlights it in the scene.
TEST_F(LienArbreScene, ARowOfTheAxisPositionsDialogSelectsItsElementInTheTree)
{
    NCGammeElement* machine = gamme->GetPremierElement(E::TYPE_MACHINE);
    ASSERT_NE(machine, nullptr);
    CCommandesElement commandes;
    CPositionAxeInitDlg* dialogue = commandes.PositionAxes(machine, nullptr);
    ASSERT_NE(dialogue, nullptr);
    ASSERT_GE(dialogue->GetNombreLignes(), 2);
    const int derniere = dialogue->GetNombreLignes() - 1;
    ASSERT_NE(dialogue->GetEntite(0), dialogue->GetEntite(derniere));
    for (int ligne : {derniere, 0}) {
        // As when the element is picked in a view: the row is selected.
        ASSERT_EQ(dialogue->SelectionneEntite(dialogue->GetEntite(ligne)), ligne);
        auto* objet = dynamic_cast<NCAttributEntite*>(Arbre().GetObjetSurligne());
        ASSERT_NE(objet, nullptr) << ligne;
        EXPECT_EQ(objet->GetEntite(), dialogue->GetEntite(ligne)) << ligne;
        EXPECT_EQ(Surlignes(), std::vector<NCAttribut*>{objet}) << ligne;
        EXPECT_EQ(Arbre().GetSelectedItem(), Arbre().ChercheItem(machine)) << ligne;
    }
    dialogue->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
}

struct CasTrajectoire {
    const char* nom;
    std::vector<bool> drapeaux; // the programs' toolpath flags, in plan order
    bool avant, apres;
};

// Shows the view's toolpath as the case starts, sets the flags, and checks what the views do.
void VerifieTrajectoire(NCGamme* gamme, CSceneView* vue, const std::vector<NCGammeElement*>& programmes,
                        const CasTrajectoire& cas)
{
    auto* selection = static_cast<NCGammeSelection*>(gamme);
    vue->SetTrajectoireVisible(cas.avant);
    ASSERT_EQ(programmes.size(), cas.drapeaux.size()) << cas.nom;
    for (size_t i = 0; i < programmes.size(); ++i)
        *selection->GetProgrammesAffiches().Element(UINT(gamme->GetNumeroElement(programmes[i]))) = cas.drapeaux[i];
    CSceneView::MetAJourTrajectoires();
    EXPECT_EQ(vue->IsTrajectoireVisible(), cas.apres) << cas.nom;
    ASSERT_NE(ChercheObjetTrajectoire(gamme), nullptr) << cas.nom;
    EXPECT_EQ(IsProgrammeAffiche(gamme, vue->GetObjetScene(), nullptr), cas.apres) << cas.nom;
}

TEST_F(LienArbreScene, WithSeveralIsoProgramsTheToolpathIsHiddenOnlyWhenEveryProgramIs)
{
    std::vector<NCGammeElement*> programmes;
    for (int i = 0; Programme(i); ++i) programmes.push_back(Programme(i));
    ASSERT_EQ(programmes.size(), 4u);
    const CasTrajectoire cas[] = {
        {"all shown", {true, true, true, true}, false, true},
        {"all hidden", {false, false, false, false}, true, false},
        {"mixed, from hidden", {true, false, false, false}, false, true},
        {"mixed, from shown", {false, true, true, false}, true, true},
    };
    for (const CasTrajectoire& c : cas) ASSERT_NO_FATAL_FAILURE(VerifieTrajectoire(gamme, vue, programmes, c));
}

TEST_F(LienArbreScene, WithOneIsoProgramAMixedChoiceLeavesTheToolpathAsItIs)
{
    // One ISO program and one APT program.
    while (Programme(1)) gamme->SupprimeElement(gamme->GetNumeroElement(Programme(1)));
    NCGammeElement* apt = gamme->CreerElement(E::TYPE_PROGRAMME_APT);
    apt->SetNom("rainure.apt");
    gamme->AjouteElement(apt);
    const std::vector<NCGammeElement*> programmes{Programme(0), apt};
    const CasTrajectoire cas[] = {
        {"mixed, from shown", {true, false}, true, true},
        {"mixed, from hidden", {false, true}, false, false},
        {"all hidden", {false, false}, true, false},
        {"all shown", {true, true}, false, true},
    };
    for (const CasTrajectoire& c : cas) ASSERT_NO_FATAL_FAILURE(VerifieTrajectoire(gamme, vue, programmes, c));
}

TEST_F(LienArbreScene, AProgramWhoseToolpathTheTreeHidesIsDrawnTinted)
{
    NCGammeElement* cache = Programme(1);
    const QImage normale = Image(Programme(0));
    ASSERT_FALSE(normale.isNull());
    ASSERT_EQ(Image(cache), normale);

    // "Visible" on the selected program hides its toolpath: its picture keeps its green and
    // blue and takes a red nearer the background's; the other programs stay plain.
    Arbre().SelectItem(Arbre().ChercheItem(cache));
    ASSERT_TRUE(Drapeau(cache));
    Vue().SendMessage(WM_COMMAND, ID_ELEMENT_VISIBLE, 0);
    EXPECT_FALSE(Drapeau(cache));
    const QImage teintee = Image(cache);
    ASSERT_EQ(teintee.size(), normale.size());
    const int fond = Widget()->palette().color(QPalette::Base).red();
    int changes = 0;
    for (int y = 0; y < normale.height(); ++y)
        for (int x = 0; x < normale.width(); ++x) {
            const QRgb a = normale.pixel(x, y), b = teintee.pixel(x, y);
            ASSERT_EQ(qGreen(a), qGreen(b));
            ASSERT_EQ(qBlue(a), qBlue(b));
            if (qAlpha(a) == 0) continue;
            // Within a unit: the picture goes through the icon's pixmap.
            EXPECT_NEAR(qRed(b), CTreeGamme::RougeTeinte(BYTE(qRed(a)), BYTE(fond)), 1) << x << "," << y;
            changes += qRed(a) != qRed(b) ? 1 : 0;
        }
    EXPECT_GT(changes, 0);
    EXPECT_EQ(Image(Programme(0)), normale);

    // Every program shown again: no tint.
    Vue().SendMessage(WM_COMMAND, ID_PROGRAMMES_MONTRER, 0);
    EXPECT_EQ(Image(cache), normale);

    // A plan with one ISO program tints nothing, whatever its flag.
    while (Programme(1)) gamme->SupprimeElement(gamme->GetNumeroElement(Programme(1)));
    Arbre().RemplitGamme(gamme);
    Drapeau(Programme(0)) = false;
    Arbre().MetAJourTeintes();
    EXPECT_EQ(Image(Programme(0)), normale);
}

} // namespace
