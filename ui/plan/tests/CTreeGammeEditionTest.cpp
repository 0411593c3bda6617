// The sample plan edited through its plan tree: a palette function inserted before its target
// with its dialog (Cancel takes it out again), a stock from the user tree, the refusals with
// their messages, a machine synchronisation with its groups, Delete on groups and markers,
// drags inside the tree, and the double-click that opens an element's dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plan/current/NCGammeSelection.h"
#include "plan/current/ObjetsSceneGamme.h"
#include "plan/elements/NCGammeElement.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCPontQt.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "platform/ui/WinTouches.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"
#include "ui/simulation/CFctMontageDlg.h"
#include "ui/simulation/CSynchroDlg.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using E = NCGammeElement;

class CCadreEdition : public SECMDIFrameWnd, public NCCadreDocument {};

// Answers boxes by script and keeps the commands of every popup menu shown.
class Menus : public NCScriptBoites {
public:
    int ChoisitMenu(const CMenu& menu) override
    {
        std::vector<UINT> ids;
        for (UINT i = 0; i < menu.GetMenuItemCount(); ++i) {
            ids.push_back(menu.GetMenuItemID(int(i)));
            CString texte;
            menu.GetMenuString(i, texte, MF_BYPOSITION);
            libelles[ids.back()] = texte;
        }
        montres.push_back(ids);
        return NCScriptBoites::ChoisitMenu(menu);
    }
    std::vector<std::vector<UINT>> montres;
    std::map<UINT, CString> libelles;
};

class EditionArbreGamme : public PlanSceneEssai<CCadreEdition> {
protected:
    void SetUp() override
    {
        PlanSceneEssai<CCadreEdition>::SetUp();
        ASSERT_NE(document->GetArbreGamme(), nullptr);
        document->SetModifiedFlag(FALSE);
    }
    CTreeGamme& Arbre() { return document->GetArbreGamme()->GetTree(); }
    NCGamme& Gamme() { return *document->GetGamme(); }
    std::vector<int> Types()
    {
        std::vector<int> types;
        for (UINT i = 0; i < Gamme().GetNombre(); ++i) types.push_back(Gamme().GetElementPosition(int(i))->GetType());
        return types;
    }
    HTREEITEM Item(int type, int n = 0) { return Arbre().ChercheItem(Gamme().GetElement(n, type)); }
    // The first item, depth first, with that text.
    HTREEITEM ItemTexte(const CString& texte, HTREEITEM depuis = nullptr)
    {
        for (HTREEITEM h = depuis ? depuis : Arbre().GetRootItem(); h; h = Arbre().GetNextSiblingItem(h)) {
            if (Arbre().GetItemText(h) == texte) return h;
            if (HTREEITEM c = Arbre().GetChildItem(h))
                if (HTREEITEM trouve = ItemTexte(texte, c)) return trouve;
        }
        return nullptr;
    }
    bool Depose(int type, HTREEITEM cible, const CString& texte = CString())
    {
        return Arbre().DeposeTexte(texte.IsEmpty() ? LibelleTypeElement(type) : texte, CTreeGamme::GetImageType(type),
                                   cible, true, true);
    }
    // The dialog of that class about to be shown modal gets the steps, then the button.
    template <class D>
    void Repond(std::function<void(D&)> etapes, int bouton)
    {
        QTimer::singleShot(0, [this, etapes, bouton] {
            D* d = nullptr;
            ASSERT_TRUE(AttendQue([&d] {
                QWidget* modale = QApplication::activeModalWidget();
                d = modale ? dynamic_cast<D*>(NCPont::FenetreExacte(modale)) : nullptr;
                return d && d->IsWindowVisible();
            }));
            ++dialogues;
            if (etapes) etapes(*d);
            d->GetDlgItem(bouton)->SendMessage(BM_CLICK);
        });
    }

    Menus boites;
    int dialogues = 0;
};

TEST_F(EditionArbreGamme, APaletteFunctionGoesBeforeItsTargetWithItsDialogAndCancelTakesItOutAgain)
{
    const std::vector<int> avant = Types();
    NCGammeElement* brut = Gamme().GetElement(0, E::TYPE_BRUT);
    const int positionBrut = Gamme().GetNumeroElement(brut);

    Repond<CFctMontageDlg>(nullptr, IDCANCEL);
    EXPECT_FALSE(Depose(E::TYPE_MONTAGE, Arbre().ChercheItem(brut)));
    EXPECT_EQ(dialogues, 1);
    EXPECT_EQ(Types(), avant);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(Arbre().ChercheItem(brut), Item(E::TYPE_BRUT));

    Repond<CFctMontageDlg>(
        [](CFctMontageDlg& d) { dynamic_cast<CListBox*>(d.GetDlgItem(CFctMontageDlg::IDC_LISTE))->SetCurSel(0); },
        IDOK);
    EXPECT_TRUE(Depose(E::TYPE_MONTAGE, Arbre().ChercheItem(brut)));
    EXPECT_EQ(dialogues, 2);
    NCGammeElement* montage = Gamme().GetElementPosition(positionBrut);
    ASSERT_EQ(montage->GetType(), E::TYPE_MONTAGE);
    EXPECT_EQ(Gamme().GetNumeroElement(brut), positionBrut + 1);
    EXPECT_TRUE(document->IsModified());
    HTREEITEM item = Arbre().ChercheItem(montage);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Arbre().GetNextSiblingItem(item), Arbre().ChercheItem(brut));

    // A double click on its item opens its dialog again.
    CRect rect;
    ASSERT_TRUE(Arbre().GetItemRect(item, &rect, TRUE));
    Repond<CFctMontageDlg>(nullptr, IDCANCEL);
    Arbre().SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    EXPECT_EQ(dialogues, 3);
    EXPECT_EQ(Gamme().GetElementPosition(positionBrut), montage);
}

TEST_F(EditionArbreGamme, AStockFromTheUserTreeOnTheFirstElementGoesToTheEndWithoutADialog)
{
    const UINT nombre = Gamme().GetNombre();
    EXPECT_TRUE(Depose(E::TYPE_BRUT, Arbre().GetRootItem(), "barre26x60.rgh"));
    ASSERT_EQ(Gamme().GetNombre(), nombre + 1);
    NCGammeElement* nouveau = Gamme().GetElementPosition(int(nombre));
    EXPECT_EQ(nouveau->GetType(), E::TYPE_BRUT);
    EXPECT_EQ(nouveau->GetNom(), "barre26x60.rgh");
    HTREEITEM dernier = Arbre().GetRootItem();
    while (Arbre().GetNextSiblingItem(dernier)) dernier = Arbre().GetNextSiblingItem(dernier);
    EXPECT_EQ(Arbre().GetItemText(dernier), "barre26x60.rgh");
    EXPECT_EQ(dialogues, 0);
    EXPECT_TRUE(boites.GetBoites().empty());
}

TEST_F(EditionArbreGamme, InsertionsThatCannotStandThereAreRefusedWithTheirMessage)
{
    struct Cas {
        int type;
        bool surPremier; // else on the last item
        int message;
    };
    const Cas cas[] = {
        {E::TYPE_DEB_SYNCHRO_CANAL, false, 2}, // the sample mill has one channel
        {E::TYPE_DEB_SYNCHRO_CANAL, true, 3},  // no machine before the first element
        {E::TYPE_INITIALISATION, true, 4},
    };
    const std::vector<int> avant = Types();
    HTREEITEM dernier = Item(E::TYPE_PROGRAMME_ISO, Gamme().GetNbProgrammesIso() - 1);
    for (const Cas& c : cas) {
        const size_t boitesAvant = boites.GetBoites().size();
        EXPECT_FALSE(Depose(c.type, c.surPremier ? Arbre().GetRootItem() : dernier)) << c.type;
        ASSERT_EQ(boites.GetBoites().size(), boitesAvant + 1) << c.type;
        EXPECT_EQ(boites.GetBoites().back().texte,
                  CatalogueMessages.GetMessage(9, MsgArmoire::GROUPE, MsgArmoire::RUBRIQUE_AUCUN_ELEMENT, c.message))
            << c.type;
        EXPECT_EQ(Types(), avant) << c.type;
    }
    EXPECT_FALSE(document->IsModified());
}

TEST_F(EditionArbreGamme, AMachineSynchronisationBringsItsGroupsAndDeleteTakesGroupsOrMarkers)
{
    const std::vector<int> avant = Types();
    Repond<CSynchroDlg>(
        [](CSynchroDlg& d) { static_cast<CSpinButtonCtrl*>(d.GetDlgItem(CSynchroDlg::IDC_FLECHES))->Pas(1); }, IDOK);
    EXPECT_TRUE(Depose(E::TYPE_DEB_SYNCHRO_MACHINE, nullptr));
    std::vector<int> attendu = avant;
    for (int t : {34, 38, 39, 38, 39, 38, 39, 35}) attendu.push_back(t);
    ASSERT_EQ(Types(), attendu);

    // Nested: the synchronisation holds three machine groups, each ending with its end marker.
    HTREEITEM synchro = Item(E::TYPE_DEB_SYNCHRO_MACHINE);
    ASSERT_NE(synchro, nullptr);
    int groupes = 0;
    for (HTREEITEM g = Arbre().GetChildItem(synchro); g; g = Arbre().GetNextSiblingItem(g), ++groupes) {
        EXPECT_EQ(Arbre().GetItemText(g),
                  LibelleTypeElement(E::TYPE_DEB_MACHINE) + CString(std::to_string(groupes + 1).c_str()));
        HTREEITEM fin = Arbre().GetChildItem(g);
        ASSERT_NE(fin, nullptr);
        EXPECT_EQ(reinterpret_cast<NCGammeElement*>(Arbre().GetItemData(fin))->GetType(), E::TYPE_FIN_MACHINE);
    }
    EXPECT_EQ(groupes, 3);

    // A stock dropped on a machine group's begin goes first inside it.
    HTREEITEM machine2 = ItemTexte(LibelleTypeElement(E::TYPE_DEB_MACHINE) + "2");
    ASSERT_NE(machine2, nullptr);
    const int position2 = Arbre().GetPositionItem(machine2);
    EXPECT_TRUE(Depose(E::TYPE_BRUT, machine2, "bloc60x40.rgh"));
    EXPECT_EQ(Gamme().GetElementPosition(position2 + 1)->GetType(), E::TYPE_BRUT);

    // A marker cannot be dragged; an end marker is deleted alone.
    HTREEITEM fin3 = Arbre().GetChildItem(ItemTexte(LibelleTypeElement(E::TYPE_DEB_MACHINE) + "3"));
    EXPECT_FALSE(Arbre().DeposeDansGamme(fin3, Arbre().GetRootItem(), false));
    const UINT nombre = Gamme().GetNombre();
    Arbre().SelectItem(fin3);
    Arbre().SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(Gamme().GetNombre(), nombre - 1);

    // The synchronisation's begin takes everything up to its end.
    Arbre().SelectItem(Item(E::TYPE_DEB_SYNCHRO_MACHINE));
    Arbre().SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(Types(), avant);
    EXPECT_TRUE(boites.GetBoites().empty());
}

TEST_F(EditionArbreGamme, DraggingInsideTheTreeMovesBeforeTheTargetOrCopiesAfterIt)
{
    NCGammeElement* premier = Gamme().GetElement(0, E::TYPE_PROGRAMME_ISO);
    NCGammeElement* dernier = Gamme().GetElement(Gamme().GetNbProgrammesIso() - 1, E::TYPE_PROGRAMME_ISO);
    const int positionPremier = Gamme().GetNumeroElement(premier);
    const UINT nombre = Gamme().GetNombre();

    EXPECT_TRUE(Arbre().DeposeDansGamme(Arbre().ChercheItem(dernier), Arbre().ChercheItem(premier), false));
    EXPECT_EQ(Gamme().GetElementPosition(positionPremier), dernier);
    EXPECT_EQ(Gamme().GetElementPosition(positionPremier + 1), premier);
    EXPECT_EQ(Gamme().GetNombre(), nombre);

    // Ctrl-drag: the element a second time right after the target, shown with the same label.
    EXPECT_TRUE(Arbre().DeposeDansGamme(Arbre().ChercheItem(premier), Arbre().ChercheItem(dernier), true));
    ASSERT_EQ(Gamme().GetNombre(), nombre + 1);
    EXPECT_EQ(Gamme().GetElementPosition(positionPremier + 1)->GetNom(), premier->GetNom());
    EXPECT_EQ(Gamme().GetElementPosition(positionPremier + 2), premier);
    const CString libelle = Arbre().GetItemText(Arbre().ChercheItem(premier));
    int memes = 0;
    for (HTREEITEM h = Arbre().GetRootItem(); h; h = Arbre().GetNextSiblingItem(h))
        memes += Arbre().GetItemText(h) == libelle;
    EXPECT_EQ(memes, 2);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(EditionArbreGamme, TheContextMenuOffersTheCommandsOfTheElementsKindToThePlanPane)
{
    auto clicDroit = [this](HTREEITEM item) {
        CRect rect;
        ASSERT_TRUE(Arbre().GetItemRect(item, &rect, TRUE));
        Arbre().SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y));
    };
    NCGammeElement* brut = Gamme().GetElement(0, E::TYPE_BRUT);
    ASSERT_TRUE(brut->IsUtilise());
    boites.AjouteChoixMenu(ID_ELEMENT_UTILISER); // Use
    clicDroit(Arbre().ChercheItem(brut));
    ASSERT_EQ(boites.montres.size(), 1u);
    EXPECT_EQ(boites.montres[0],
              (std::vector<UINT>{ID_ELEMENT_FILAIRE, ID_ELEMENT_FACETTE, ID_ELEMENT_IMAGE, ID_ELEMENT_TRANSPARENT,
                                 ID_ELEMENT_PLANS_COUPE, ID_ELEMENT_VUE_SECTION, ID_ELEMENT_VISIBLE,
                                 ID_ELEMENT_PARAMETRES, 0, ID_ELEMENT_SUPPRIMER, ID_ELEMENT_UTILISER,
                                 ID_ELEMENT_MISE_EN_POSITION, ID_ELEMENT_PROPRIETES}));
    // The section view turns the scene normal to the stock's section: captioned as the scene's
    // own menu captions that command, not as the Z-buffer export.
    EXPECT_EQ(boites.libelles[ID_ELEMENT_VUE_SECTION],
              CatalogueMessages.GetMessage(1, MsgMenusVue::GROUPE, MsgMenusVue::VUE_NORMALE_COUPE, 0));
    EXPECT_EQ(Arbre().GetElementSelectionne(), brut);
    // The command reaches the plan pane, which takes the stock out of use.
    EXPECT_TRUE(AttendQue([brut] { return !brut->IsUtilise(); }));

    // A program: several ISO programs offer to show or hide them all.
    clicDroit(Item(E::TYPE_PROGRAMME_ISO));
    ASSERT_EQ(boites.montres.size(), 2u);
    EXPECT_EQ(boites.montres[1], (std::vector<UINT>{ID_TRAJECTOIRE_CORRIGEE, 0, ID_ELEMENT_VISIBLE,
                                                    ID_PROGRAMMES_MONTRER, ID_PROGRAMMES_CACHER, 0,
                                                    ID_ELEMENT_SUPPRIMER, ID_ELEMENT_UTILISER, ID_ELEMENT_PROGRAMME}));
}

} // namespace
