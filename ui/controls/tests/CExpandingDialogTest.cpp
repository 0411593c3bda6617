// The expanding dialog on a small template: the frame's bottom edge ends the small form,
// controls outside the frame are disabled while small, the Details button toggles, and the
// permission hook and the may-collapse flag hold the size.
#include <gtest/gtest.h>

#include "platform/ui/CEdit.h"
#include "platform/ui/CRect.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"
#include "ui/controls/CExpandingDialog.h"

namespace {

constexpr int IDC_CADRE = 1071, IDC_DETAILS = 1270, IDC_DEDANS = 1001, IDC_DEHORS = 1002, IDC_CHEVAUCHE = 1003;

NCControleModele Controle(int id, const char* classe, RECT r, DWORD style)
{
    NCControleModele c;
    c.id = id;
    c.classe = classe;
    c.rect = r;
    c.style = style | WS_VISIBLE;
    return c;
}

// The frame spans 0 to 60 from top to bottom. The inner edit (10 to 22) and the button (36 to 50)
// lie within it, the overlapping edit (50 to 70) crosses its lower edge, and the outer edit (100
// to 112) lies wholly below, in the part that folding cuts off.
NCModeleDialogue Modele(bool avecCadre)
{
    NCModeleDialogue m;
    m.rect = RECT{0, 0, 200, 160};
    m.style = WS_POPUP | WS_CAPTION;
    m.titre = "Essai";
    if (avecCadre) m.controles.push_back(Controle(IDC_CADRE, "Static", RECT{0, 0, 200, 60}, 0));
    m.controles.push_back(Controle(IDC_DEDANS, "Edit", RECT{10, 10, 80, 22}, WS_TABSTOP));
    m.controles.push_back(Controle(IDC_DETAILS, "Button", RECT{10, 36, 60, 50}, WS_TABSTOP));
    m.controles.push_back(Controle(IDC_CHEVAUCHE, "Edit", RECT{100, 50, 180, 70}, WS_TABSTOP));
    m.controles.push_back(Controle(IDC_DEHORS, "Edit", RECT{10, 100, 80, 112}, WS_TABSTOP));
    return m;
}

// Test dialog that records what the base class tells its hooks and lets a test answer the
// permission hook through accepte.
class CDialogueEssai : public CExpandingDialog {
public:
    // Template number 0 and no parent: the tests create the window from a template in memory
    // instead.
    explicit CDialogueEssai(bool peutReduire = true)
        : CExpandingDialog(0, nullptr, IDC_CADRE, IDC_DETAILS, "Details >>", "<< Details", peutReduire)
    {
    }
    bool PeutBasculer(int) override { return accepte; }
    void EtatChange(int etat) override { changements.push_back(etat); }
    // A handler of the button in the message map sees the state after the toggle.
    void OnDetails() { etatVuParLeBouton = GetEtat(); }
    // SendMessage returns only after the command is handled, so the new state can be checked on
    // the next line.
    void Clique() { SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DETAILS, BN_CLICKED), 0); }
    int Hauteur() const
    {
        CRect r;
        GetWindowRect(&r);
        return r.Height();
    }
    bool Actif(int id) const { return GetDlgItem(id)->IsWindowEnabled(); }
    CString Legende() const
    {
        CString t;
        GetDlgItemText(IDC_DETAILS, t);
        return t;
    }

    bool accepte = true;
    std::vector<int> changements;
    // -1 until the button's handler has run.
    int etatVuParLeBouton = -1;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDialogueEssai, CExpandingDialog)
ON_BN_CLICKED(IDC_DETAILS, OnDetails)
END_MESSAGE_MAP()

struct Ouvert {
    // Opens the dialog for the length of a test. Declared after the dialog, it is destroyed first,
    // so the window goes while the dialog object is still whole.
    explicit Ouvert(CDialogueEssai& d, bool avecCadre = true) : d(d)
    {
        modele = Modele(avecCadre);
        // The full size is measured before the first collapse.
        EXPECT_TRUE(d.CreateIndirect(modele));
    }
    ~Ouvert()
    {
        // A creation that failed leaves no window to destroy.
        if (d.m_hWnd) d.DestroyWindow();
    }
    CDialogueEssai& d;
    // Kept as a member so that the template lasts as long as the window made from it.
    NCModeleDialogue modele;
};

// Both rectangles are in screen coordinates, so the difference counts from the top of the window,
// caption included, and compares directly with Hauteur.
int BasCadre(CDialogueEssai& d)
{
    CRect cadre, dialogue;
    d.GetDlgItem(IDC_CADRE)->GetWindowRect(&cadre);
    d.GetWindowRect(&dialogue);
    return cadre.bottom - dialogue.top;
}

TEST(CExpandingDialogTest, OpensSmallAndTheButtonTogglesSizeEnabledStatesAndCaption)
{
    CDialogueEssai d;
    Ouvert o(d);
    EXPECT_EQ(d.GetEtat(), CExpandingDialog::ETAT_REDUIT);
    EXPECT_EQ(d.Hauteur(), BasCadre(d));
    EXPECT_TRUE(d.Actif(IDC_DEDANS));
    EXPECT_TRUE(d.Actif(IDC_CHEVAUCHE)); // overlaps the frame: keeps its state
    EXPECT_FALSE(d.Actif(IDC_DEHORS));
    EXPECT_EQ(d.Legende(), "Details >>");
    EXPECT_FALSE(d.GetDlgItem(IDC_CADRE)->IsWindowVisible());
    const int petite = d.Hauteur();

    d.Clique();
    EXPECT_EQ(d.GetEtat(), CExpandingDialog::ETAT_DEPLOYE);
    // The handler in the message map already read the unfolded state, so the base class toggles
    // before the handler runs.
    EXPECT_EQ(d.etatVuParLeBouton, CExpandingDialog::ETAT_DEPLOYE);
    EXPECT_GT(d.Hauteur(), petite);
    EXPECT_TRUE(d.Actif(IDC_DEHORS));
    EXPECT_EQ(d.Legende(), "<< Details");
    const int grande = d.Hauteur();

    d.Clique();
    EXPECT_EQ(d.Hauteur(), petite);
    EXPECT_FALSE(d.Actif(IDC_DEHORS));
    EXPECT_TRUE(d.Bascule());
    EXPECT_EQ(d.Hauteur(), grande);
    // Click, click, then Bascule: unfolded, folded, unfolded. The fold made while opening is not
    // in the list.
    EXPECT_EQ(d.changements, (std::vector<int>{1, 0, 1}));
    EXPECT_TRUE(d.Deploie(CExpandingDialog::ETAT_DEPLOYE)); // already there: no change told
    EXPECT_EQ(d.changements.size(), 3u);
}

TEST(CExpandingDialogTest, RefusedToggleChangesNothing)
{
    CDialogueEssai d;
    Ouvert o(d);
    const int petite = d.Hauteur();
    // Refusal starts only after opening, so the first fold has taken place and the small height is
    // the reference for both attempts, by call and by button.
    d.accepte = false;
    EXPECT_FALSE(d.Deploie(CExpandingDialog::ETAT_DEPLOYE));
    d.Clique();
    EXPECT_EQ(d.GetEtat(), CExpandingDialog::ETAT_REDUIT);
    EXPECT_EQ(d.Hauteur(), petite);
    EXPECT_FALSE(d.Actif(IDC_DEHORS));
    EXPECT_EQ(d.Legende(), "Details >>");
    EXPECT_TRUE(d.changements.empty());
}

TEST(CExpandingDialogTest, WithoutCollapseTheButtonIsDisabledOnceExpanded)
{
    // With peutReduire false the dialog still opens folded, but unfolding is final: the button
    // goes dead and its caption is not switched to "<< Details".
    CDialogueEssai d(false);
    Ouvert o(d);
    d.Clique();
    EXPECT_EQ(d.GetEtat(), CExpandingDialog::ETAT_DEPLOYE);
    EXPECT_FALSE(d.Actif(IDC_DETAILS));
    EXPECT_EQ(d.Legende(), "Details >>");
    EXPECT_TRUE(d.Actif(IDC_DEHORS));
}

TEST(CExpandingDialogTest, WithoutFrameTheDialogStaysAtFullSize)
{
    CDialogueEssai d;
    Ouvert o(d, false);
    const int pleine = d.Hauteur();
    EXPECT_EQ(d.GetEtat(), CExpandingDialog::ETAT_DEPLOYE);
    // No frame means no small form to go to, so the toggle reports failure and a click leaves the
    // height as it was.
    EXPECT_FALSE(d.Bascule());
    d.Clique();
    EXPECT_EQ(d.Hauteur(), pleine);
    EXPECT_TRUE(d.Actif(IDC_DEHORS));
}

// The details' windows a subclass makes once the dialog has folded (its pages) are out of
// reach while the dialog shows folded, as the template's are, and in reach once it unfolds.
TEST(CExpandingDialogTest, WindowsMadeAfterTheFoldAreOutOfReachUntilTheDialogUnfolds)
{
    constexpr int IDC_PAGE = 1004;
    struct AvecPage : CDialogueEssai {
        CEdit page;
        BOOL OnInitDialog() override
        {
            // The base class folds the dialog here, so the page created below does not exist yet
            // when the outer controls are disabled.
            CDialogueEssai::OnInitDialog();
            CRect dehors;
            GetDlgItem(IDC_DEHORS)->GetWindowRect(&dehors);
            // Create expects a child's rectangle in the parent's client coordinates, while
            // GetWindowRect gave screen ones.
            ScreenToClient(&dehors);
            // One control height plus 4 further down puts the page just under the outer edit, well
            // inside the folded part.
            dehors.OffsetRect(0, dehors.Height() + 4);
            page.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, dehors, this, IDC_PAGE);
            return TRUE;
        }
    } d;
    Ouvert o(d);
    d.ShowWindow(SW_SHOW);
    EXPECT_FALSE(d.Actif(IDC_PAGE));
    d.Clique();
    EXPECT_TRUE(d.Actif(IDC_PAGE));
    // Folding again must now catch the page as well, like a control of the template.
    d.Clique();
    EXPECT_FALSE(d.Actif(IDC_PAGE));
}

} // namespace
