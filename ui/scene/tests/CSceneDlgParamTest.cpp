// The display-parameter dialog of a plan element on the sample plan, under the window layer's
// test display: a colour changed on a page is seen at once in the scene's picture, Cancel puts
// the element's colours back, OK saves the element's object file; each kind gets its pages.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <QTest>
#include <vector>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/demarrage/InstallationMoteur.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeElement.h"
#include "plan/elements/NCGammeMachine.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/elements/NCGammeSol.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/SECMDIFrameWnd.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/gl/EcritImage.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/document/CCommandesElement.h"
#include "ui/document/CGammeDoc.h"
#include "ui/ressources/IdentifiantsDocument.h"
#include "ui/document/NCApplicationDocument.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/frames/CChildFrameScene.h"
#include "ui/frames/CChildFrameView.h"
#include "ui/frames/NCMultiDocTemplateScene.h"
#include "ui/frames/NCMultiDocTemplateView.h"
#include "ui/plan/CGammeView.h"
#include "ui/scene/CScene.h"
#include "ui/scene/CSceneDlgCouleur.h"
#include "ui/scene/CSceneDlgParam.h"
#include "ui/scene/CSceneView.h"
#include "ui/scene/tests/ApplicationSceneEssai.h"

namespace {

// Opens the colour dialog on elements of the sample plan and follows one colour through three
// places: the dialog's page, the element and the scene's picture. The fixture prepares the plan
// and the view, and the tests then open the dialog either through the tree's command or straight
// from the application. The element's colours are read back through CouleursElement, so a page
// that shows a new colour without passing it on is caught. The last test also checks the table
// that gives each kind its default palette entry.
class CCadreAffichage : public SECMDIFrameWnd, public NCCadreDocument {};

class DialogueAffichage : public PlanSceneEssai<CCadreAffichage> {
protected:
    void SetUp() override
    {
        PlanSceneEssai::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this test the
        // lines below would run on a plan or view that was never set.
        if (HasFatalFailure()) return;
        // The vice and the machine, which hold the block, not drawn; the view on the part.
        CCommandesElement commandes;
        for (int type : {NCGammeElement::TYPE_BRIDE, NCGammeElement::TYPE_MACHINE})
            ASSERT_TRUE(commandes.SetTypeAffichage(Element(type), vue->GetObjetScene(), 0, 3));
        SynchroniseVues();
        vue->SendMessage(WM_COMMAND, ID_VUE_REPERE_PIECE, 0);
    }
    NCGammeElement* Element(int type) { return document->GetGamme()->GetPremierElement(type); }
    // The pixels of the scene's picture of a saturated green.
    int PixelsVerts()
    {
        // Green is the middle byte, so the test holds in RGB and BGR order alike. The limits let
        // shaded green through, such as (10, 140, 10), but not a grey (120, 120, 120).
        return ComptePixels(vue->GetScene(), [](const BYTE* p) { return p[1] > 100 && p[0] < 50 && p[2] < 50; });
    }
};

constexpr DWORD VERT = 0x00FF00;

TEST_F(DialogueAffichage, EachKindGetsItsColourPagesAndTheTreeCommandOpensOneDialog)
{
    struct Cas {
        int type;
        int pages;
    };
    for (const Cas& cas : {Cas{NCGammeElement::TYPE_BRUT, 1}, Cas{NCGammeElement::TYPE_BRIDE, 1},
                           Cas{NCGammeElement::TYPE_OUTIL_LIB, 4}, Cas{NCGammeElement::TYPE_MACHINE, 0}}) {
        NCGammeElement* element = Element(cas.type);
        ASSERT_NE(element, nullptr) << cas.type;
        CCommandesElement commandes;
        CSceneDlgParam* dialogue = commandes.ParametresAffichage(element, 0);
        // A machine has no colour page, yet the command must still give a dialog for it.
        ASSERT_NE(dialogue, nullptr) << cas.type;
        // The previous turn's dialog was not closed here, so this also checks that the application
        // now holds the new one.
        EXPECT_EQ(application.GetDlgAffichage(), dialogue);
        EXPECT_TRUE(dialogue->IsWindowVisible());
        EXPECT_EQ(dialogue->GetNombrePages(), cas.pages) << cas.type;
        EXPECT_EQ(dialogue->GetElement(), element);
    }
    // The library's pages start from its four colours; the shown page follows the tab.
    CSceneDlgParam* outils = application.OuvreParametresScene(Element(NCGammeElement::TYPE_OUTIL_LIB), 2, nullptr);
    ASSERT_NE(outils, nullptr);
    EXPECT_EQ(outils->GetPageActive(), 2);
    EXPECT_TRUE(outils->GetPage(2)->IsWindowVisible());
    EXPECT_FALSE(outils->GetPage(0)->IsWindowVisible());
    const std::vector<NCCouleur> couleurs = CSceneDlgParam::CouleursElement(Element(NCGammeElement::TYPE_OUTIL_LIB));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(outils->GetPage(i)->GetCouleur(), couleurs[size_t(i)]) << i;
}

TEST_F(DialogueAffichage, AColourChangedIsSeenInTheSceneAndCancelPutsItBack)
{
    NCGammeElement* brut = Element(NCGammeElement::TYPE_BRUT);
    // Kept by value, so the changes made to the element below cannot reach it.
    const NCCouleur avant = CSceneDlgParam::CouleursElement(brut)[0];
    const int vertsAvant = PixelsVerts();
    CCommandesElement commandes;
    CSceneDlgParam* dialogue = commandes.ParametresAffichage(brut, 0);
    ASSERT_NE(dialogue, nullptr);
    ASSERT_EQ(dialogue->GetNombrePages(), 1);
    CSceneDlgCouleur* page = dialogue->GetPage(0);
    // The well's message, as the well sends it.
    page->SendMessage(CSceneDlgCouleur::WM_COULEUR_PUIT, CSceneDlgCouleur::IDC_PUIT, LPARAM(VERT));
    // A colour taken from the well gives index 1, while the default material gives the palette
    // entry itself, 6 for a stock.
    EXPECT_EQ(page->GetCouleur().GetIndex(), 1);
    EXPECT_EQ(CSceneDlgParam::CouleursElement(brut)[0].GetCouleurBase().GetPacked(), VERT);
    const int vertsChange = PixelsVerts();
    // The margin is relative to the first count: with 20 green pixels before, more than 520 are
    // needed now, and fewer than 70 may remain after Cancel.
    EXPECT_GT(vertsChange, vertsAvant + 500);
    // A slider keeps the own colour and its RGB.
    page->ChangeCurseurs();
    // No slider was moved, so the call must leave the green as it was.
    EXPECT_EQ(CSceneDlgParam::CouleursElement(brut)[0].GetCouleurBase().GetPacked(), VERT);

    // SendMessage returns once the click has been handled, so the results can be read at once. The
    // dialog and its page are not used after this.
    dialogue->GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    EXPECT_EQ(application.GetDlgAffichage(), nullptr);
    EXPECT_EQ(CSceneDlgParam::CouleursElement(brut)[0], avant);
    EXPECT_LT(PixelsVerts(), vertsAvant + 50);
}

TEST_F(DialogueAffichage, OKKeepsTheColourAndSavesTheStockFile)
{
    NCGammeElement* brut = Element(NCGammeElement::TYPE_BRUT);
    const std::string fichier = "Bruts/bloc60x40.rgh";
    const std::string avant = Lit(fichier);
    CSceneDlgParam* dialogue = application.OuvreParametresScene(brut, -1, nullptr);
    ASSERT_NE(dialogue, nullptr);
    dialogue->GetPage(0)->ChangeCouleurPuit(VERT);
    EXPECT_EQ(Lit(fichier), avant); // nothing written before OK
    dialogue->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    EXPECT_EQ(application.GetDlgAffichage(), nullptr);
    EXPECT_EQ(CSceneDlgParam::CouleursElement(brut)[0].GetCouleurBase().GetPacked(), VERT);
    // This shows only that the file changed; the reload below shows that the green is what was
    // written.
    EXPECT_NE(Lit(fichier), avant);

    // The saved stock reads back green.
    document->GetGamme()->GetPremierElement(NCGammeElement::TYPE_BRUT)->SetCharge(false);
    // The stock was marked as not loaded just before, so that its colour comes from the file and
    // not from memory.
    document->ChargeGamme(true, 0, false);
    // The element is asked from the plan again, as the reload may have replaced the one held in
    // brut.
    EXPECT_EQ(CSceneDlgParam::CouleursElement(Element(NCGammeElement::TYPE_BRUT))[0].GetCouleurBase().GetPacked(),
              VERT);
}

TEST_F(DialogueAffichage, TheDefaultMaterialTakesThePaletteEntryOfTheKindAndPage)
{
    // Bare elements outside a plan are enough, since the palette entry depends on the kind and the
    // index.
    NCGammePiece piece;
    NCGammeBride bride;
    NCGammeBrut brut;
    NCGammeOutilLib outils;
    NCGammeSol sol;
    NCGammeMachine machine;
    struct Cas {
        const NCGammeElement* element;
        // An index of -1 names no page; a palette of -1 means that there is no default entry, as
        // for index 4 of the library, whose pages are 0 to 3.
        int index, palette;
    };
    for (const Cas& cas :
         {Cas{&piece, -1, 8}, Cas{&bride, -1, 7}, Cas{&brut, -1, 6}, Cas{&outils, 0, 5}, Cas{&outils, 3, 2},
          Cas{&outils, 4, -1}, Cas{&sol, 0, 13}, Cas{&sol, 1, 35}, Cas{&sol, 2, -1}, Cas{&machine, -1, -1}})
        EXPECT_EQ(PaletteDefautElement(cas.element, cas.index), cas.palette)
            << cas.element->GetType() << " " << cas.index;
    // Checked on a page, the stock turns to palette entry 6 and the page shows it.
    CSceneDlgParam* dialogue = application.OuvreParametresScene(Element(NCGammeElement::TYPE_BRUT), -1, nullptr);
    ASSERT_NE(dialogue, nullptr);
    CSceneDlgCouleur* page = dialogue->GetPage(0);
    // Green comes first so that the step to entry 6 is a real change, whatever colour the stock
    // had.
    page->ChangeCouleurPuit(VERT);
    page->ChangeDefaut();
    EXPECT_EQ(page->GetCouleur().GetIndex(), 6);
    EXPECT_EQ(CSceneDlgParam::CouleursElement(Element(NCGammeElement::TYPE_BRUT))[0].GetIndex(), 6);
    // The well must follow too, and not keep the green set above.
    EXPECT_EQ(page->GetCouleurPuit(), NCCouleur::CouleurPalette(6).GetCouleurBase().GetPacked());
}

} // namespace
