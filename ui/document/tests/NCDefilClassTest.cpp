// The replay's progress in the status bar, driven by the simulation thread's messages as the
// main frame hands them on.
#include <gtest/gtest.h>

#include "engines/simulation/MessagesSimulation.h"
#include "platform/ui/SECCustomStatusBar.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/document/NCDefilClass.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

TEST(NCDefilClass, TheThreadsMessagesDriveTheProgressPane)
{
    SECCustomStatusBar barre;
    NCDefilClass defil(&barre);
    EXPECT_EQ(defil.GetTexte(),
              CatalogueMessages.GetMessage(7, MsgModesSimulation::GROUPE, MsgModesSimulation::RUBRIQUE,
                                           MsgModesSimulation::SIMULATION));
    EXPECT_EQ(defil.GetStyle(), 0x4100u);

    // A position before any start is shown against 0 to 100.
    EXPECT_TRUE(defil.Sert(MSG_SIMU_PROGRES_POSITION, 40, 0));
    EXPECT_TRUE(barre.IsProgressBar());
    EXPECT_EQ(barre.GetProgressLower(), 0);
    EXPECT_EQ(barre.GetProgressUpper(), 100);
    EXPECT_EQ(barre.GetProgressPos(), 40);

    // A replay: its mode, its range of records, the positions, the end.
    EXPECT_TRUE(defil.Sert(MSG_SIMU_PROGRES_LIBELLE, 1, 0));
    EXPECT_TRUE(defil.Sert(MSG_SIMU_PROGRES_DEBUT, 12, 140));
    EXPECT_EQ(barre.GetProgressText(),
              CatalogueMessages.GetMessage(7, MsgModesSimulation::GROUPE, MsgModesSimulation::RUBRIQUE,
                                           MsgModesSimulation::SIMULATION));
    EXPECT_EQ(barre.GetProgressPos(), 12); // 1, held inside the range
    EXPECT_EQ(barre.GetProgressStyle(), 0x4100u);
    EXPECT_TRUE(defil.Sert(MSG_SIMU_PROGRES_POSITION, 70, 0));
    EXPECT_EQ(barre.GetProgressPos(), 70);
    EXPECT_TRUE(defil.Sert(MSG_SIMU_PROGRES_FIN, 0, 0));
    EXPECT_FALSE(barre.IsProgressBar());

    // The toolpath filter's mode, a paused range with the thread's text, the end of a run.
    EXPECT_TRUE(defil.Sert(MSG_SIMU_PROGRES_LIBELLE, 0, 0));
    EXPECT_EQ(defil.GetStyle(), 0x14100u);
    EXPECT_EQ(defil.GetTexte(), CatalogueMessages.GetMessage(7, MsgModesSimulation::GROUPE,
                                                             MsgModesSimulation::RUBRIQUE, MsgModesSimulation::REJEU));
    EXPECT_TRUE(defil.Sert(MSG_SIMU_PROGRES_PAUSE, 0, 50, "Paused at record 20"));
    EXPECT_EQ(barre.GetProgressText(), CString("Paused at record 20"));
    EXPECT_EQ(barre.GetProgressStyle(), 0x1100u);
    EXPECT_TRUE(defil.Sert(MSG_SIMU_FIN, 0, 0));
    EXPECT_FALSE(barre.IsProgressBar());
    EXPECT_FALSE(defil.Sert(MSG_SIMU_JOURNAL, 0, 0));
}

TEST(NCDefilClass, WithoutAStatusBarNothingHappens)
{
    NCDefilClass defil;
    EXPECT_EQ(defil.GetBarre(), nullptr);
    defil.Demarre(0, 10);
    defil.Avance(5);
    defil.Termine();
    EXPECT_EQ(defil.GetHaut(), 10);
}

} // namespace
