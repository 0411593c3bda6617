// The simulator opens a channel's controller debugger from the plan tree: Shift+F5 reloads
// the plan with debugging on (the run pauses at the program's first line), F5 reloads it
// with debugging off.
#include <QTimer>

#include "controller/ulvo/CUlvo.h"
#include "machine/running/NCMachineMove.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/plan/CGammeViewTree.h"
#include "ui/programs/CFrameDebug.h"
#include "ui/programs/CMacWin.h"

namespace {

class DebogueurApplication : public Simulateur {
protected:
    static CFenetreDebug* Debogueur()
    {
        NCMachineMove* machine = GetMachineMoveGamme(0);
        CUlvo* ulvo = machine ? machine->GetUlvo(0) : nullptr;
        return ulvo ? ulvo->GetFenetreDebug() : nullptr;
    }
};

TEST_F(DebogueurApplication, ShiftF5InThePlanTreeOpensTheChannelsDebuggerAndF5ClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(OuvrePlan(900, 600));
    CGammeViewTree* arbre = m_document->GetArbreGamme();
    ASSERT_NE(arbre, nullptr);
    EXPECT_EQ(Debogueur(), nullptr);
    // The run pauses at the program's first line: the test runs it on from there.
    int pauses = 0;
    QTimer minuteur;
    minuteur.setInterval(0);
    QObject::connect(&minuteur, &QTimer::timeout, [&] {
        auto* f = dynamic_cast<CFrameDebug*>(Debogueur());
        if (!f || !f->IsEnPause() || f->continuer) return;
        ++pauses;
        EXPECT_EQ(CString(f->GetTitle()).Left(4), CString("PRG:"));
        f->SendMessage(WM_COMMAND, ID_DEBOGUEUR_CONTINUE);
    });
    minuteur.start();
    NCSystemeFenetres& systeme = NCSystemeFenetres::Instance();
    systeme.NoteTouche(VK_SHIFT, true);
    arbre->SendMessage(WM_KEYDOWN, VK_F5, 0);
    systeme.NoteTouche(VK_SHIFT, false);
    minuteur.stop();
    EXPECT_EQ(pauses, 1);
    auto* cadre = dynamic_cast<CFrameDebug*>(Debogueur());
    ASSERT_NE(cadre, nullptr);
    // Shown at the start of the run, with the channel's macros listed.
    EXPECT_TRUE(cadre->IsWindowVisible());
    EXPECT_GT(cadre->GetMacros()->GetListe().GetItemCount(), 0);
    EXPECT_FALSE(m_document->IsEchecChargement());
    arbre->SendMessage(WM_KEYDOWN, VK_F5, 0);
    EXPECT_EQ(Debogueur(), nullptr);
}

} // namespace
