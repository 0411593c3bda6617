// The comparison dialog over a Z-buffer run of the sample plan whose pocket was machined
// 0.5 mm below its part: its lists name the stock and the part, each opening starts in the
// two-colour type, the run's phases drive its two bars, Stop pressed midway ends the run
// cleanly (Cancel while busy only stops), and with no scene view Apply does nothing.
#include <gtest/gtest.h>

#include "engines/simulation/NCIterateurSimuZb.h"
#include "engines/simulation/NCSimuComparaison.h"
#include "engines/simulation/tests/PiecePocheEssai.h"
#include "engines/simulation/tests/SimulationEssai.h"
#include "engines/zbuffer/solid/NCEcranZB.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"
#include "machine/state/NCEtat.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinIdentifiants.h"
#include "platform/ui/tests/OutilsFenetres.h"
#include "scene/sets/NCObjetElement.h"
#include "scene/settings/NCComparParam.h"
#include "services/messages/CMessage.h"
#include "ui/ressources/RessourcesOrvanix8.h"
#include "ui/simulation/CComparaisonDialog.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

using D = CComparaisonDialog;

class ComparaisonDialogTest : public SimulationEssai {
protected:
    void SetUp() override
    {
        SimulationEssai::SetUp();
        NCSystemeFenetres::Instance().SetRessources(&RessourcesOrvanix8());
    }
    void TearDown() override
    {
        NCSystemeFenetres::Instance().SetRessources(nullptr);
        SimulationEssai::TearDown();
    }
    // The sample plan run in the Z-buffer, its part added to the engine's state.
    NCIterateurSimuZb* Simule()
    {
        auto* zb = SimuleAvec<NCIterateurSimuZb>("fraiseuse3.ovn", NCGammeSimulation::SIMULATION_ZBUFFER);
        if (!zb) return nullptr;
        PiecePoche(*m_element.GetObjetCol());
        m_element.SetNomFichier("C:\\pieces\\poche.prt");
        PosePiece(*zb, m_element);
        return zb;
    }
    static int Position(D& d, int id) { return static_cast<CProgressCtrl*>(d.GetDlgItem(id))->GetPos(); }
    static int Maximum(D& d, int id)
    {
        int bas = 0, haut = 0;
        static_cast<CProgressCtrl*>(d.GetDlgItem(id))->GetRange(bas, haut);
        return haut;
    }

    NCObjetElement m_element;
};

} // namespace

TEST_F(ComparaisonDialogTest, TheRunDrivesTheBarsAndStopPressedMidwayEndsItCleanly)
{
    NCIterateurSimuZb* zb = Simule();
    ASSERT_NE(zb, nullptr);
    NCComparParam& parametres = *m_gamme->GetComparParam();
    parametres.SetMode(2);
    D dialogue(nullptr, nullptr);
    ASSERT_TRUE(dialogue.Cree());
    EXPECT_EQ(parametres.GetMode(), 0) << "each opening starts with two colours";
    CComboBox* pieces = ListeControle(dialogue, D::IDC_PIECES);
    ASSERT_NE(pieces, nullptr);
    ASSERT_EQ(pieces->GetCount(), 1);
    CString nom;
    pieces->GetLBText(0, nom);
    EXPECT_EQ(nom, "poche.prt");
    EXPECT_EQ(ListeControle(dialogue, D::IDC_BRUTS)->GetCount(), 1);
    EXPECT_TRUE(IsActif(dialogue, D::IDC_BRUTS));

    // No scene view: Apply does nothing.
    dialogue.SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_APPLIQUER, BN_CLICKED), 0);
    EXPECT_FALSE(dialogue.IsDernierCalculComplet());

    // The distance map, with the dialog following it: Stop pressed once the comparison phase
    // made progress ends the run at its next poll.
    parametres.SetMode(1);
    NCSimuComparaison& comparaison = GetThreadSimulation(m_gamme.get())->GetComparaison();
    struct Arret : NCSuiviComparaison {
        D& d;
        bool presse = false;
        explicit Arret(D& dialogue) : d(dialogue) {}
        void NombrePhases(int n) override { d.NombrePhases(n); }
        void DebutPhase(int total, int texte) override { d.DebutPhase(total, texte); }
        void Progression(int fait) override
        {
            d.Progression(fait);
            if (!presse && Position(d, D::IDC_BARRE_PHASE) > 0) {
                presse = true;
                EXPECT_EQ(TexteControle(d, D::IDC_LIBELLE_PHASE),
                          GetMessage(2, MsgComparaisonBrutPiece::GROUPE, NCSimuComparaison::TEXTE_COMPARAISON, 0));
                EXPECT_EQ(Position(d, D::IDC_BARRE_PHASES), 2) << "two phases done";
                d.GetDlgItem(D::IDC_ARRETER)->PostMessage(BM_CLICK);
            }
        }
        void FinPhase() override { d.FinPhase(); }
        bool Interruption() override { return d.Interruption(); }
    } arret(dialogue);
    comparaison.SetBrutPiece(0, 0);
    EXPECT_FALSE(comparaison.Calcule(*m_gamme, parametres, &arret));
    EXPECT_TRUE(arret.presse);
    EXPECT_TRUE(comparaison.IsInterrompu());
    EXPECT_FALSE(comparaison.IsOccupe());
    EXPECT_EQ(Position(dialogue, D::IDC_BARRE_PHASE), 0) << "the phase bar back to 0";

    // Run again to its end: every phase stepped, the pocket floor at -0.5 in its band.
    dialogue.RazInterruption();
    ASSERT_TRUE(comparaison.Calcule(*m_gamme, parametres, &dialogue));
    EXPECT_EQ(Maximum(dialogue, D::IDC_BARRE_PHASES), NCSimuComparaison::PHASES);
    EXPECT_EQ(Position(dialogue, D::IDC_BARRE_PHASES), NCSimuComparaison::PHASES);
    NCEcranZB* ecran =
        comparaison.GetGestion().GetGestionEcrans().GetEcran(const_cast<NCImageProfondeur*>(&comparaison.GetImage()));
    ASSERT_NE(ecran, nullptr);
    int px = 0, py = 0;
    PixelPoche(*zb, px, py);
    const int nx = comparaison.GetImage().largeur;
    const float ecart = ecran->GetSolideReference()->GetEcarts()[size_t(px + py * nx)];
    const float cellule = 1.0f / zb->GetSession(0).GetGrille(0)->vue.echelle;
    EXPECT_NEAR(ecart, -0.5f, cellule + 0.02f) << "the pocket floor lies 0.5 mm into the part";

    // Cancel during a run only stops it; once idle it hides the dialog.
    dialogue.ShowWindow(SW_SHOW);
    dialogue.RazInterruption();
    struct Annule : NCSuiviComparaison {
        D& d;
        bool fait = false;
        explicit Annule(D& dialogue) : d(dialogue) {}
        void NombrePhases(int) override {}
        void DebutPhase(int, int) override {}
        void Progression(int) override {}
        void FinPhase() override {}
        bool Interruption() override
        {
            if (!fait) {
                fait = true;
                d.OnCancel();
                EXPECT_TRUE(d.IsWindowVisible()) << "busy: only stopped";
            }
            return d.Interruption();
        }
    } annule(dialogue);
    EXPECT_FALSE(comparaison.Calcule(*m_gamme, parametres, &annule));
    EXPECT_FALSE(dialogue.IsOccupe());
    dialogue.OnCancel();
    EXPECT_FALSE(dialogue.IsWindowVisible());
}
