// The measure dialog's pick instruction at each stage of each measure tool: which instruction,
// whether the kind of object picked follows it, and how the lines are put together.
#include <gtest/gtest.h>

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "services/application/ObjetsProgramme.h"
#include "services/messages/CMessage.h"
#include "ui/app/tests/InstallationApplication.h"
#include "ui/simulation/CMesureDlg.h"

namespace {

struct Etape {
    int mode, accrochage, pointes;
    int instruction;
    bool objet;
};

class TexteSelectionMesure : public InstallationApplication {
protected:
    void SetUp() override
    {
        InstallationApplication::SetUp();
        ASSERT_TRUE(InitialiseCatalogues());
    }
};

} // namespace

TEST(TexteSelectionMesureEtapes, EachToolTellsWhatToPickNextByItsPickedCount)
{
    const Etape etapes[] = {
        {1, 0, 0, 1, true},  {2, 0, 0, 1, true},  {3, 0, 0, 2, true},   {3, 0, 1, 1, true},  {4, 0, 0, 3, true},
        {4, 0, 1, 1, true},  {5, 1, 0, 4, true},  {5, 1, 1, 5, true},   {5, 1, 2, 6, true},  {5, 1, 3, 0, true},
        {6, 0, 0, 14, true}, {6, 0, 1, 15, true}, {6, 0, 2, 14, true},  {6, 1, 0, 10, true}, {6, 2, 1, 11, true},
        {6, 1, 2, 12, true}, {6, 1, 3, 13, true}, {6, 1, 4, 0, true},   {7, 0, 0, 7, false}, {8, 0, 0, 8, false},
        {8, 0, 1, 9, false}, {9, 0, 0, 3, false}, {9, 0, 1, 16, false}, {0, 0, 0, 0, false}, {10, 0, 0, 0, false},
    };
    for (const Etape& e : etapes) {
        const CTexteSelectionMesure texte(e.mode, e.accrochage, 6, e.pointes);
        EXPECT_EQ(texte.GetInstruction(), e.instruction) << "mode " << e.mode << ", " << e.pointes << " picked";
        EXPECT_EQ(texte.IsAvecObjet(), e.objet) << "mode " << e.mode;
    }
}

TEST_F(TexteSelectionMesure, TheLinesAreTheInstructionTheObjectKindAndHowToPick)
{
    ASSERT_NE(GetMessage(2, 130, 5, 17), "Unknown message");
    // The angle between two directions picked on vertices, its second direction's end next.
    EXPECT_EQ(CTexteSelectionMesure(6, 1, 4, 3).GetTexte(),
              GetMessage(2, 130, 5, 13) + "\n" + GetMessage(2, 173, 5, 0) + "\n" + GetMessage(2, 130, 5, 17));
    // Past its last pick only the object kind and the final line remain.
    EXPECT_EQ(CTexteSelectionMesure(6, 1, 4, 4).GetTexte(),
              GetMessage(2, 173, 5, 0) + "\n" + GetMessage(2, 130, 5, 17));
    // A typed point: the circle's first point, the object kind as for the distance, the typed
    // point taken.
    EXPECT_EQ(CTexteSelectionMesure(5, CMesureDlg::ACCROCHAGE_COORDONNEES, 6, 0).GetTexte(),
              GetMessage(2, 130, 5, 4) + "\n" + GetMessage(2, 173, 7, 0) + "\n" + GetMessage(2, 130, 5, 18));
    // No tool (no scene): how to pick alone.
    EXPECT_EQ(CTexteSelectionMesure(0, 0, 0, 0).GetTexte(), GetMessage(2, 130, 5, 17));
}
