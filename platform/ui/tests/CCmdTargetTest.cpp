/*
 * Sends commands, control notifications and update requests straight to a command target and
 * checks which message map entry answers. The map of CCibleEssai holds plain, range, extended,
 * update, button and notify entries and chains to the map of CCibleBase. The handlers leave their
 * trace in recus or notification, which the tests read back along with the return value of
 * OnCmdMsg. Each test builds its own target, so the traces start empty.
 */
#include "platform/ui/CCmdTarget.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/CCmdUI.h"

namespace {

// Both ends of the range belong to it: 200 and 209 are handled, 210 has no entry. Likewise 101 is
// left to the base class's map, so keep new ids clear of these neighbours.
constexpr UINT kSimple = 100, kPremierPlage = 200, kDernierPlage = 209, kEtendu = 300, kMiseAJour = 400, kRoutee = 401,
               kControle = 500;

class CCibleBase : public CCmdTarget {
public:
    std::vector<UINT> recus;
    // Records 1 rather than its id 101, so the trace shows that the base class's handler ran.
    void SurBase() { recus.push_back(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCibleBase, CCmdTarget)
ON_COMMAND(kSimple + 1, SurBase)
END_MESSAGE_MAP()

class CCibleEssai : public CCibleBase {
public:
    bool accepteEtendu = true;
    NMHDR* notification = nullptr;

    void SurSimple() { recus.push_back(kSimple); }
    void SurPlage(UINT id) { recus.push_back(id); }
    // The return value is the routing decision: FALSE makes OnCmdMsg report the command as not
    // handled, although the handler has run.
    BOOL SurEtendu(UINT id)
    {
        recus.push_back(id);
        return accepteEtendu;
    }
    void MiseAJour(CCmdUI* ui)
    {
        ui->Enable(FALSE);
        ui->SetCheck(1);
    }
    void MiseAJourRoutee(CCmdUI* ui) { ui->ContinueRouting(); }
    void SurClic() { recus.push_back(kControle); }
    void SurNotification(NMHDR* n, LRESULT* r)
    {
        notification = n;
        *r = 7;
    }
    DECLARE_MESSAGE_MAP()
};

// The second argument links this map to the base class's; without that link the command 101 would
// find no entry.
BEGIN_MESSAGE_MAP(CCibleEssai, CCibleBase)
ON_COMMAND(kSimple, SurSimple)
ON_COMMAND_RANGE(kPremierPlage, kDernierPlage, SurPlage)
ON_COMMAND_EX(kEtendu, SurEtendu)
ON_UPDATE_COMMAND_UI(kMiseAJour, MiseAJour)
ON_UPDATE_COMMAND_UI(kRoutee, MiseAJourRoutee)
ON_BN_CLICKED(kControle, SurClic)
ON_NOTIFY(NM_DBLCLK, kControle, SurNotification)
END_MESSAGE_MAP()

TEST(CCmdTargetTest, CommandsFindTheirEntryThroughTheMapChain)
{
    CCibleEssai cible;
    EXPECT_TRUE(cible.OnCmdMsg(kSimple, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(cible.OnCmdMsg(kSimple + 1, CN_COMMAND, nullptr, nullptr)); // the base class's map
    EXPECT_TRUE(cible.OnCmdMsg(kPremierPlage + 4, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(cible.OnCmdMsg(kDernierPlage + 1, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(cible.OnCmdMsg(kControle, BN_CLICKED, nullptr, nullptr));
    // A control notification is not the command of the same id.
    EXPECT_FALSE(cible.OnCmdMsg(kControle, EN_CHANGE, nullptr, nullptr));
    EXPECT_EQ(cible.recus, (std::vector<UINT>{kSimple, 1, kPremierPlage + 4, kControle}));
}

TEST(CCmdTargetTest, ExtendedHandlerDecidesWhetherTheCommandRoutesOn)
{
    CCibleEssai cible;
    EXPECT_TRUE(cible.OnCmdMsg(kEtendu, CN_COMMAND, nullptr, nullptr));
    cible.accepteEtendu = false;
    EXPECT_FALSE(cible.OnCmdMsg(kEtendu, CN_COMMAND, nullptr, nullptr));
    // Two entries for two calls: the refused command also reached the handler.
    EXPECT_EQ(cible.recus.size(), 2u);
}

TEST(CCmdTargetTest, HandlerInfoNamesTheTargetWithoutCallingIt)
{
    CCibleEssai cible;
    AFX_CMDHANDLERINFO info{nullptr};
    EXPECT_TRUE(cible.OnCmdMsg(kSimple, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &cible);
    EXPECT_TRUE(cible.recus.empty());
}

TEST(CCmdTargetTest, UpdateHandlersSetTheStateOrRouteOn)
{
    CCibleEssai cible;
    CTestCmdUI etat;
    etat.m_nID = kMiseAJour;
    EXPECT_TRUE(etat.DoUpdate(&cible, TRUE));
    EXPECT_FALSE(etat.m_bEnabled);
    EXPECT_EQ(etat.m_nCoche, 1);

    // Routing on: not handled, and with no command handler the item is disabled.
    CTestCmdUI route;
    route.m_nID = kRoutee;
    EXPECT_FALSE(route.DoUpdate(&cible, TRUE));
    EXPECT_FALSE(route.m_bEnabled);

    // No update handler: enabled exactly when the command has a handler.
    CTestCmdUI avecCommande, sansCommande;
    avecCommande.m_nID = kSimple;
    sansCommande.m_nID = 999;
    avecCommande.DoUpdate(&cible, TRUE);
    sansCommande.DoUpdate(&cible, TRUE);
    EXPECT_TRUE(avecCommande.m_bEnabled);
    EXPECT_FALSE(sansCommande.m_bEnabled);
    // Without bDisableIfNoHndler nothing changes.
    CTestCmdUI libre;
    libre.m_nID = 999;
    libre.DoUpdate(&cible, FALSE);
    EXPECT_TRUE(libre.m_bEnabled);
}

TEST(CCmdTargetTest, NotificationsArriveWithTheirHeaderAndResult)
{
    CCibleEssai cible;
    NMHDR entete{nullptr, kControle, NM_DBLCLK};
    LRESULT resultat = 0;
    AFX_NOTIFY notification{&resultat, &entete};
    // The code packs the notification in the low word and WM_NOTIFY in the high word. NM_DBLCLK is
    // negative as a signed number, so the cast cuts it to 16 bits before packing.
    EXPECT_TRUE(cible.OnCmdMsg(kControle, MAKELONG(WORD(NM_DBLCLK), WM_NOTIFY), &notification, nullptr));
    EXPECT_EQ(cible.notification, &entete);
    EXPECT_EQ(resultat, 7);
    // The header still says NM_DBLCLK, so this refusal shows that the entry is chosen by the
    // packed code and not by the header.
    EXPECT_FALSE(cible.OnCmdMsg(kControle, MAKELONG(WORD(NM_CLICK), WM_NOTIFY), &notification, nullptr));
}

} // namespace
