// The computer picker on the test display, over a network given by the test (the cluster's
// partitions and nodes): it opens on the folder that lists this computer with its row chosen,
// another folder replaces the rows, opening the folder box clears the choice, a network without
// folders says so and leaves only Cancel; the sizers follow a resize. The batch dialog's
// remote-computer button opens it and keeps the node and partition chosen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <map>

#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/tests/OutilsDialogues.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "services/messages/CMessage.h"
#include "ui/batch/CBatchGammeDlg.h"
#include "ui/batch/CSelectComputerDlg.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

// Stands in for the cluster with data held in memory. As constructed it has no partitions, which
// is the network without folders used further down.
class Reseau : public CSelectComputerNetwork {
public:
    std::map<CString, std::vector<CString>> noeuds;
    // Kept apart from the map because std::map iterates in key order, while this vector gives the
    // partitions in the order the test chose. A name listed here without an entry in the map is a
    // folder with no nodes.
    std::vector<CString> ordre;
    bool GetDomainNames(std::vector<CString>& noms) override
    {
        // Names are appended and whatever the caller already holds is kept. No partitions at all
        // still returns true, so that case shows as an empty list and not as a failure.
        noms.insert(noms.end(), ordre.begin(), ordre.end());
        return true;
    }
    bool GetComputerNames(const CString& domaine, std::vector<CString>& noms) override
    {
        // Looked up with find, since operator[] would insert an unknown partition into the map. An
        // unknown one adds no names and still succeeds.
        auto it = noeuds.find(domaine);
        if (it != noeuds.end()) noms.insert(noms.end(), it->second.begin(), it->second.end());
        return true;
    }
    // n3 belongs to "long" alone, the second partition in order, so opening on the right folder
    // can't be mistaken for opening on the first one.
    CString GetNomLocal() override { return "n3"; }
};

// n2 is in both partitions on purpose: a node name alone doesn't identify a choice, and the tests
// have to check the partition with it. The caller receives ownership and hands it on to the
// dialog.
std::unique_ptr<Reseau> DeuxPartitions()
{
    auto r = std::make_unique<Reseau>();
    r->ordre = {"court", "long"};
    r->noeuds["court"] = {"n1", "n2"};
    r->noeuds["long"] = {"n2", "n3", "n4"};
    return r;
}

INT_PTR Execute(CDialog& d, const std::function<void()>& etapes) { return ExecuteDialogue(d, etapes); }

void Clique(QWidget* bouton)
{
    // Clicks 4 pixels from the left edge, at mid-height. Qt check boxes and radio buttons react
    // over their indicator and label, not over their whole width, so the centre of a wide one
    // could miss.
    QTest::mouseClick(bouton, Qt::LeftButton, Qt::NoModifier, QPoint(4, bouton->height() / 2));
}

// Joins the first two columns of each row, node then partition, so that one comparison covers
// content and order: "n2@long".
std::vector<std::string> Lignes(CListCtrl& l)
{
    std::vector<std::string> r;
    for (int i = 0; i < l.GetItemCount(); ++i)
        r.push_back(std::string(l.GetItemText(i, 0).c_str()) + "@" + l.GetItemText(i, 1).c_str());
    return r;
}

class SelectComputerDlg : public testing::Test {
protected:
    // The window system is a process-wide singleton, so the resources are set before a test builds
    // its dialog and taken away again afterwards.
    void SetUp() override { NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8()); }
    void TearDown() override { NCSystemeFenetres::Instance().SetRessources(nullptr); }
    // Holds the queued answers and the boxes shown. GoogleTest builds a new fixture for each test,
    // so the count of boxes starts at zero every time.
    NCScriptBoites boites;
};

TEST_F(SelectComputerDlg, OpensOnThisComputersFolderAndFollowsTheFolderChosen)
{
    CSelectComputerDlg d(nullptr, DeuxPartitions());
    // The steps run while the dialog is open, and the value compared is the one the dialog ends
    // with. A failed ASSERT in the steps returns from the lambda alone, before the closing click.
    EXPECT_EQ(Execute(d,
                      [&] {
                          CListCtrl& l = d.GetListe();
                          EXPECT_EQ(Lignes(l), (std::vector<std::string>{"n2@long", "n3@long", "n4@long"}));
                          // Rows count from 0: n3 is second among n2, n3, n4, hence 1.
                          EXPECT_EQ(l.GetNextItem(-1, LVNI_SELECTED), 1);
                          EXPECT_TRUE(d.GetDlgItem(IDOK)->IsWindowEnabled());
                          // The other folder, chosen with the keyboard, replaces the rows.
                          auto* boite = qobject_cast<QComboBox*>(d.GetDomaines().GetWidget());
                          ASSERT_NE(boite, nullptr);
                          boite->setFocus();
                          // "court" stands just above "long", so one Up key is enough to change
                          // folder.
                          QTest::keyClick(boite, Qt::Key_Up);
                          EXPECT_EQ(Lignes(l), (std::vector<std::string>{"n1@court", "n2@court"}));
                          // A row chosen with the mouse is the selection.
                          auto* vue = qobject_cast<QTreeWidget*>(l.GetWidget());
                          CRect r;
                          ASSERT_TRUE(l.GetItemRect(1, &r, LVIR_BOUNDS));
                          // A QTreeWidget takes its mouse events on its viewport, so the click
                          // goes there and not to the widget itself.
                          QTest::mouseClick(vue->viewport(), Qt::LeftButton, Qt::NoModifier,
                                            QPoint(r.left + 5, r.CenterPoint().y));
                          ASSERT_EQ(d.GetSelection().size(), 1u);
                          EXPECT_EQ(d.GetSelection()[0].ordinateur, "n2");
                          // The node name would be the same in "long"; the partition proves that
                          // the selection comes from the rows now shown.
                          EXPECT_EQ(d.GetSelection()[0].domaine, "court");
                          // Wider and taller: the list grows with the client area, OK keeps its
                          // distance to the corner.
                          CRect avantListe, avantOk, fenetre, avantClient, apresClient;
                          l.GetWindowRect(&avantListe);
                          d.GetDlgItem(IDOK)->GetWindowRect(&avantOk);
                          d.GetWindowRect(&fenetre);
                          d.GetClientRect(&avantClient);
                          // MoveWindow sets the outer size, so the growth of the client area is
                          // measured below and not assumed to be 80 by 40.
                          d.MoveWindow(fenetre.left, fenetre.top, fenetre.Width() + 80, fenetre.Height() + 40);
                          d.GetClientRect(&apresClient);
                          const int dx = apresClient.Width() - avantClient.Width(),
                                    dy = apresClient.Height() - avantClient.Height();
                          // Without real growth the comparisons that follow would hold even for
                          // controls that never move.
                          EXPECT_GT(dx, 40);
                          CRect apresListe, apresOk;
                          l.GetWindowRect(&apresListe);
                          d.GetDlgItem(IDOK)->GetWindowRect(&apresOk);
                          EXPECT_EQ(apresListe.Width(), avantListe.Width() + dx);
                          EXPECT_EQ(apresListe.Height(), avantListe.Height() + dy);
                          // The button is allowed 2 pixels of difference, whereas the list has to
                          // match exactly.
                          EXPECT_NEAR(apresOk.left - avantOk.left, dx, 2);
                          Clique(qobject_cast<QAbstractButton*>(d.GetDlgItem(IDOK)->GetWidget()));
                      }),
              IDOK);
    // Read again once the dialog has closed: the caller needs the selection after OK, when the
    // list is no longer on show.
    EXPECT_EQ(d.GetSelection()[0].ordinateur, "n2");
}

TEST_F(SelectComputerDlg, ANetworkWithoutFoldersSaysSoAndLeavesOnlyCancel)
{
    // Queued before the dialog runs, because the box comes up while it opens, ahead of the steps.
    boites.AjouteReponse(IDOK);
    CSelectComputerDlg d(nullptr, std::make_unique<Reseau>());
    EXPECT_EQ(Execute(d,
                      [&] {
                          EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
                          EXPECT_FALSE(d.GetListe().IsWindowEnabled());
                          CString texte;
                          d.GetDomaines().GetLBText(0, texte);
                          // The folder box isn't left empty: its entry 0 is a placeholder, which
                          // must not be taken for a partition.
                          EXPECT_EQ(texte, "(NONE)");
                          Clique(qobject_cast<QAbstractButton*>(d.GetDlgItem(IDCANCEL)->GetWidget()));
                      }),
              IDCANCEL);
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte, "Domains informations not found !");
}

// Replaces the two points where the batch dialog depends on a cluster. Each call to CreeReseau
// builds a new network, owned by whoever asked for it.
class DialogueCluster : public CBatchGammeDlg {
public:
    CString raison; // why there is no cluster (empty: there is one)

protected:
    std::unique_ptr<CSelectComputerNetwork> CreeReseau() const override { return DeuxPartitions(); }
    CString RaisonSansCluster() const override { return raison; }
};

TEST_F(SelectComputerDlg, TheBatchDialogsRemoteButtonKeepsTheNodeAndPartitionChosen)
{
    DialogueCluster d;
    EXPECT_EQ(Execute(d,
                      [&] {
                          auto* bouton = d.GetDlgItem(CBatchGammeDlg::IDC_POSTE_DISTANT);
                          EXPECT_TRUE(bouton->IsWindowVisible());
                          Clique(
                              qobject_cast<QAbstractButton*>(d.GetDlgItem(CBatchGammeDlg::IDC_PLUS_TARD)->GetWidget()));
                          // The picker opens on this computer's row; its OK is pressed.
                          QTimer::singleShot(0, [] {
                              QWidget* picker = nullptr;
                              // The batch dialog is modal too and may still be the active one, so
                              // the wait goes on until the title is the picker's.
                              ASSERT_TRUE(AttendQue([&] {
                                  picker = QApplication::activeModalWidget();
                                  return picker && picker->windowTitle() == "Select Computer";
                              }));
                              // The test has no picker object to ask for IDOK, so the button is
                              // found by its label among the Qt children.
                              for (auto* b : picker->findChildren<QAbstractButton*>())
                                  if (b->text() == "OK") Clique(b);
                          });
                          Clique(qobject_cast<QAbstractButton*>(bouton->GetWidget()));
                          // Reached once the picker has closed. The batch dialog is then
                          // cancelled, and the choice is still readable from the object below.
                          Clique(qobject_cast<QAbstractButton*>(d.GetDlgItem(IDCANCEL)->GetWidget()));
                      }),
              IDCANCEL);
    EXPECT_TRUE(d.IsDistant());
    EXPECT_EQ(d.GetPoste(), "n3");
    // n3 in "long" is the row the picker selects by itself, so OK alone was enough to choose it.
    EXPECT_EQ(d.GetPartition(), "long");

    // Without Slurm the choice is refused, said, and nothing is chosen.
    DialogueCluster sans;
    sans.raison = "no Slurm";
    boites.AjouteReponse(IDOK);
    Execute(sans, [&] {
        Clique(qobject_cast<QAbstractButton*>(sans.GetDlgItem(CBatchGammeDlg::IDC_PLUS_TARD)->GetWidget()));
        Clique(qobject_cast<QAbstractButton*>(sans.GetDlgItem(CBatchGammeDlg::IDC_POSTE_DISTANT)->GetWidget()));
        Clique(qobject_cast<QAbstractButton*>(sans.GetDlgItem(IDCANCEL)->GetWidget()));
    });
    EXPECT_FALSE(sans.IsDistant());
    // The fixture is shared by both halves of the test, so a count of one also shows that the
    // accepted choice raised no box.
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte,
              GetMessage(3, MsgErreursFenetres::GROUPE, MsgErreursFenetres::NOM_REFUSE_SEUL_NOM,
                         MsgErreursFenetres::SLURM_PAS_INSTALLE_ORDINATEUR));
}

} // namespace
