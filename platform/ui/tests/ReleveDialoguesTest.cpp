// The dialog survey of the walks: a dialog shown is written once its size has settled, with
// its client size and every control shown, in the dialog's client coordinates, enabled or not;
// a control hidden is left out, and a resize writes the dialog again at its new size.
#include "platform/ui/ReleveDialogues.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/CDialog.h"
#include "platform/ui/NCModuleRessources.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "platform/win32/tests/ReglageEnvironnement.h"

namespace {

std::vector<std::vector<std::string>> Lignes(const std::string& chemin)
{
    std::vector<std::vector<std::string>> lignes;
    std::ifstream f(chemin);
    for (std::string ligne; std::getline(f, ligne);) {
        std::vector<std::string> champs;
        std::istringstream c(ligne);
        for (std::string champ; std::getline(c, champ, '\t');) champs.push_back(champ);
        lignes.push_back(champs);
    }
    return lignes;
}

TEST(ReleveDialogues, ADialogShownIsWrittenWithItsControlsOnceItsSizeHasSettled)
{
    DossierTemporaire dossier;
    const std::string fichier = dossier.Hote("releve.txt");
    ReglageEnvironnement reglage("ORVANIX_RELEVE_DIALOGUES", fichier.c_str());
    NCModeleDialogue modele;
    modele.rect = RECT{0, 0, 200, 100};
    modele.style = WS_POPUP | WS_CAPTION;
    modele.titre = "Survey";
    // Inside, running past the right and bottom edges (disabled), hidden.
    modele.controles = {{1001, "Button", "Inside", RECT{10, 10, 60, 24}, WS_VISIBLE | WS_TABSTOP},
                        {1002, "Button", "Cut", RECT{170, 80, 230, 94}, WS_VISIBLE | WS_DISABLED},
                        {1003, "Button", "Hidden", RECT{10, 40, 60, 54}, WS_VISIBLE}};
    CDialog d;
    ASSERT_TRUE(d.CreateIndirect(modele));
    NCReleveDialogues::Installe();
    d.GetDlgItem(1003)->ShowWindow(SW_HIDE);
    d.ShowWindow(SW_SHOW);
    QTest::qWait(800);
    auto lignes = Lignes(fichier);
    ASSERT_GE(lignes.size(), 4u) << "the dialog was not written";
    EXPECT_EQ(lignes[0], (std::vector<std::string>{"dialogue", "Survey", std::to_string(d.GetWidget()->width()),
                                                   std::to_string(d.GetWidget()->height())}));
    ASSERT_EQ(lignes.size(), 4u) << "one line a control shown, then the end";
    const QWidget* dedans = d.GetDlgItem(1001)->GetWidget();
    EXPECT_EQ(lignes[1],
              (std::vector<std::string>{"controle", dedans->metaObject()->className(), "1001", "Inside",
                                        std::to_string(dedans->x()), std::to_string(dedans->y()),
                                        std::to_string(dedans->width()), std::to_string(dedans->height()), "1"}));
    ASSERT_EQ(lignes[2].size(), 9u);
    EXPECT_EQ(lignes[2][2], "1002");
    EXPECT_GT(std::stoi(lignes[2][4]) + std::stoi(lignes[2][6]), d.GetWidget()->width()) << "it runs past the edge";
    EXPECT_EQ(lignes[2][8], "0") << "disabled";
    EXPECT_EQ(lignes[3], std::vector<std::string>{"fin"});

    // Made taller: written again at its new size.
    d.GetWidget()->resize(d.GetWidget()->width(), d.GetWidget()->height() + 40);
    QTest::qWait(800);
    lignes = Lignes(fichier);
    ASSERT_EQ(lignes.size(), 8u);
    EXPECT_EQ(lignes[4][3], std::to_string(d.GetWidget()->height()));
    d.DestroyWindow();
}

} // namespace
