// The workspace pane of the simulator's main window after the login: its two tabs, the
// demo user's file tree, a plan opened from the tree by a double-click, and the function
// palette.
#include <gtest/gtest.h>

#include <string>

#include "services/application/ObjetsProgramme.h"
#include "ui/app/CDockingWorkspace.h"
#include "ui/app/tests/Simulateur.h"
#include "ui/trees/CTreeFonctions.h"
#include "ui/trees/CTreeUsers.h"
#include "ui/ressources/IdentifiantsCommandes.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

std::string S(const CString& t) { return t.c_str(); }

HTREEITEM Enfant(CTreeCtrl& arbre, HTREEITEM parent, const CString& libelle)
{
    for (HTREEITEM h = arbre.GetChildItem(parent); h; h = arbre.GetNextSiblingItem(h))
        if (arbre.GetItemText(h) == libelle) return h;
    return nullptr;
}

} // namespace

TEST_F(Simulateur, TheWorkspacePaneShowsTheLoggedInUserAndOpensAPlanFromTheTree)
{
    OuvrePlan(1000, 700);
    CDockingWorkspace* espace = m_cadre->GetDockingWorkspace();
    ASSERT_NE(espace, nullptr);
    ASSERT_NE(espace->m_hWnd, nullptr);
    ASSERT_EQ(espace->GetOnglets().GetTabCount(), 2);
    EXPECT_EQ(S(espace->GetOnglets().GetTabLabel(0)),
              S(CatalogueMessages.GetMessage(4, MsgEspaceTravail::GROUPE, MsgEspaceTravail::UTILISATEURS, 0)));
    EXPECT_EQ(S(espace->GetOnglets().GetTabLabel(1)),
              S(CatalogueMessages.GetMessage(4, MsgEspaceTravail::GROUPE, MsgEspaceTravail::FONCTIONS, 0)));

    // The login left the demo user alone in the tree, his branches listed.
    CTreeUsers& arbre = espace->GetArbreUtilisateur();
    HTREEITEM racine = arbre.GetRootItem();
    ASSERT_NE(racine, nullptr);
    EXPECT_EQ(S(arbre.GetItemText(racine)), "demo");
    EXPECT_EQ(arbre.GetNextSiblingItem(racine), nullptr);
    HTREEITEM plans =
        Enfant(arbre, racine, CatalogueMessages.GetMessage(9, MsgProgrammeApt::GROUPE, MsgProgrammeApt::GAMMES, 0));
    ASSERT_NE(plans, nullptr);
    EXPECT_NE(
        Enfant(arbre, racine, CatalogueMessages.GetMessage(9, MsgProgrammeApt::GROUPE, MsgProgrammeApt::MACHINES, 0)),
        nullptr);
    arbre.Deploie(plans);
    HTREEITEM tour = Enfant(arbre, plans, "tour2.ovn");
    ASSERT_NE(tour, nullptr);

    // A double-click on the plan opens it as the document.
    espace->GetOnglets().ActivateTab(0);
    arbre.EnsureVisible(tour);
    Attend(20);
    CRect r;
    ASSERT_TRUE(arbre.GetItemRect(tour, &r, TRUE));
    arbre.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2));
    Attend(20);
    CDocument* document = m_app->GetPremiereGamme();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(S(document->GetPathName().Right(9)), "tour2.ovn");

    // The palette holds its ten functions.
    CTreeFonctions& palette = espace->GetArbreFonctions();
    EXPECT_EQ(palette.GetCount(), 10u);
    EXPECT_EQ(palette.GetKindItem(palette.GetRootItem()), 9);

    // The pane's command hides it and shows it again.
    m_cadre->SendMessage(WM_COMMAND, ID_BASCULE_WORKSPACE, 0);
    EXPECT_TRUE(AttendQue([&] { return !espace->IsWindowVisible(); }));
    m_cadre->SendMessage(WM_COMMAND, ID_BASCULE_WORKSPACE, 0);
    EXPECT_TRUE(AttendQue([&] { return espace->IsWindowVisible() != FALSE; }));
}
