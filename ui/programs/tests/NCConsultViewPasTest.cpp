// The step commands of the program view with Shift and Ctrl, what the view refuses while a
// run goes, and the double click on a program's open/close mark.
#include <string>
#include <utility>

#include "engines/simulation/NCSimuThread.h"
#include "machine/records/Record.h"
#include "platform/ui/NCSystemeFenetres.h"
#include "ui/document/AccesseursApplication.h"
#include "ui/programs/NCConsultView.h"
#include "ui/programs/tests/FenetreVueProgramme.h"
#include "ui/ressources/IdentifiantsCommandes.h"

namespace {

class PasVueProgramme : public FenetreVueProgramme<NCConsultView, RUNTIME_CLASS(NCConsultView)> {
protected:
    void TearDown() override
    {
        NCSystemeFenetres::Instance().EffaceTouches();
        FenetreVueProgramme::TearDown();
    }
    // The command sent with that modifier key held.
    static void Commande(NCConsultView& vue, UINT id, UINT touche)
    {
        NCSystemeFenetres& s = NCSystemeFenetres::Instance();
        if (touche) s.NoteTouche(touche, true);
        vue.SendMessage(WM_COMMAND, id, 0);
        if (touche) s.NoteTouche(touche, false);
    }
    // The plan recalculated, a view of it and its record store.
    void Ouvre(const char* plan)
    {
        m_pGamme = &Recalcule(plan);
        m_pVue = OuvreVue(500, 300);
        ASSERT_NE(m_pVue, nullptr);
        m_pListe = m_pGamme->GetListeRecordsCourante();
        ASSERT_NE(m_pListe, nullptr);
    }
    static NCConsult::Indice Position(NCGammeSelection& g)
    {
        NCConsult::Indice i = g.GetIndiceCourant();
        i.SetListe(g.GetListeRecordsCourante());
        return i;
    }

    NCGammeSelection* m_pGamme = nullptr;
    NCConsultView* m_pVue = nullptr;
    NCConsult::ListeRecords* m_pListe = nullptr;
};

bool Neutre(NCConsult::Record* r)
{
    return r->GetType() == NCConsult::MOUVEMENT_NEUTRE || r->GetType() == NCConsult::REGISTRE;
}

// Shift steps to the next sub-step that is neither a neutral move nor a register record,
// Ctrl to the next motion; both ways back likewise. The starts are chosen so that each step
// has records to pass over, and the landing record is checked by its number. The loader's
// plan has neutral moves and register records.
TEST_F(PasVueProgramme, ShiftAndCtrlStepsLandOnTheNextSignificantRecordOrMotion)
{
    ASSERT_NO_FATAL_FAILURE(Ouvre("fraiseuse3_chargeur.ovn"));
    NCGammeSelection& g = *m_pGamme;
    NCConsultView* vue = m_pVue;
    NCConsult::ListeRecords* liste = m_pListe;
    const UINT n = liste->GetNombre();
    const auto mouvement = [&](UINT k) { return NCConsult::Indice(liste, k, 0).IsMouvement(); };

    // Shift forward: a record followed by neutral or register records (single sub-step).
    UINT a = 0;
    while (a + 2 < n && !(liste->GetRecord(a)->GetNombrePas() == 1 && Neutre(liste->GetRecord(a + 1)))) ++a;
    ASSERT_LT(a + 2, n) << "the sample has no neutral or register record to pass over";
    UINT attendu = a + 1;
    while (attendu < n && Neutre(liste->GetRecord(attendu))) ++attendu;
    ASSERT_LT(attendu, n);
    g.SetIndiceArret(NCConsult::Indice(liste, a, 0));
    Commande(*vue, ID_PROGRAMME_BLOC_SUIVANT, VK_SHIFT);
    EXPECT_EQ(Position(g).GetNumero(), attendu);
    EXPECT_EQ(Position(g).GetPas(), 0u);
    // Shift back returns over the same records.
    Commande(*vue, ID_PROGRAMME_BLOC_PRECEDENT, VK_SHIFT);
    EXPECT_EQ(Position(g).GetNumero(), a);

    // Ctrl forward: a single-step record followed by at least one record that is no motion.
    UINT b = 0;
    while (b + 2 < n && !(liste->GetRecord(b)->GetNombrePas() == 1 && !mouvement(b + 1))) ++b;
    ASSERT_LT(b + 2, n) << "the sample has no record between two motions";
    UINT suivant = b + 1;
    while (suivant < n && !mouvement(suivant)) ++suivant;
    ASSERT_LT(suivant, n);
    g.SetIndiceArret(NCConsult::Indice(liste, b, 0));
    Commande(*vue, ID_PROGRAMME_BLOC_SUIVANT, VK_CONTROL);
    EXPECT_EQ(Position(g).GetNumero(), suivant);
    EXPECT_TRUE(Position(g).IsMouvement());

    // Ctrl back from there: the previous motion, at its last sub-step.
    UINT precedent = b;
    while (precedent > 0 && !mouvement(precedent)) --precedent;
    Commande(*vue, ID_PROGRAMME_BLOC_PRECEDENT, VK_CONTROL);
    EXPECT_EQ(Position(g).GetNumero(), precedent);
    EXPECT_EQ(Position(g).GetPas(), liste->GetRecord(precedent)->GetNombrePas() - 1);

    // The view follows the plan: its current row is the landing record's line.
    const NCConsult::Indice i = Position(g);
    const int rang = RangCourant(vue->GetLignes());
    ASSERT_GE(rang, 0);
    EXPECT_EQ(vue->GetLignes().Element(UINT(rang))->ligne, liste->GetLigne(i, 0, 0));

    // At the last record Ctrl forward stays inside the store.
    g.SetIndiceArret(liste->GetFin());
    const NCConsult::Indice fin = Position(g);
    Commande(*vue, ID_PROGRAMME_BLOC_SUIVANT, VK_CONTROL);
    EXPECT_EQ(Position(g), fin);
}

// While a run goes, the next-block command (with or without a modifier) leaves the plan
// where it is, and a double click in the margin sets its stop mark without moving the plan.
TEST_F(PasVueProgramme, NextBlockAndAMarginDoubleClickDoNotMoveTheRunningPlan)
{
    ASSERT_NO_FATAL_FAILURE(Ouvre("fraiseuse3.ovn"));
    NCGammeSelection& g = *m_pGamme;
    NCConsultView* vue = m_pVue;
    NCConsult::ListeRecords* liste = m_pListe;
    g.SetIndiceArret(NCConsult::Indice(liste, 0, 0));
    // A run that was never let go counts as running.
    NCSimuThread thread(nullptr, &g, nullptr);
    g.SetThreadSimulation(&thread);
    ASSERT_TRUE(IsSimulationEnCours());
    const NCConsult::Indice avant = Position(g);
    for (UINT touche : {0u, UINT(VK_SHIFT), UINT(VK_CONTROL)}) {
        Commande(*vue, ID_PROGRAMME_BLOC_SUIVANT, touche);
        EXPECT_EQ(Position(g), avant) << touche;
    }
    const int h = vue->GetHauteurLigne();
    vue->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 3 * h + h / 2));
    EXPECT_EQ(Position(g), avant);
    EXPECT_EQ(vue->GetLignes().Element(3)->marque, 1);
    g.SetThreadSimulation(nullptr);

    // Once the run is gone the same steps move the plan.
    Commande(*vue, ID_PROGRAMME_BLOC_SUIVANT, VK_CONTROL);
    EXPECT_GT(Position(g), avant);
}

std::string Lignes(const std::string& prefixe, int n)
{
    std::string t;
    for (int i = 0; i < n; ++i) t += prefixe + std::to_string(i) + "\n";
    return t;
}

// A double click on the mark of a called program: the click before it closed the program,
// the double click opens it with every program below, the next one closes them all; the
// release that ends each double click toggles nothing more. The tree: a main listing whose
// line 2 calls a program that calls another on its line 1.
TEST_F(PasVueProgramme, ADoubleClickOnTheMarkOpensAndClosesTheWholeSubtreeInTurn)
{
    Recalcule("fraiseuse3.ovn");
    NCConsultView* vue = OuvreVue(500, 300);
    ASSERT_NE(vue, nullptr);
    NCEditeurIso& e = vue->GetEditeur();
    vue->AfficheFichier(m_dossier.Fichier("main.iso", Lignes("M", 6)).c_str());
    NCTextProgLien* lien =
        e.AjouteLien(e.AjouteFichier(m_dossier.Fichier("appel.iso", Lignes("A", 4)).c_str()), e.GetRacine(), 2);
    NCTextProgLien* sous =
        e.AjouteLien(e.AjouteFichier(m_dossier.Fichier("sous.iso", Lignes("S", 3)).c_str()), lien, 1);
    ASSERT_NE(sous, nullptr);
    e.CalculeAffichage();
    // The call's row shown first.
    vue->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2), 0);
    ASSERT_EQ(e.GetPremiereLigne(), 2);
    ASSERT_EQ(vue->GetLignes().Element(0)->appel, 2);

    const int h = vue->GetHauteurLigne();
    const LPARAM point = MAKELPARAM(24, h / 2);
    const auto doubleClic = [&] {
        vue->SendMessage(WM_LBUTTONUP, 0, point);
        vue->SendMessage(WM_LBUTTONDBLCLK, 0, point);
        vue->SendMessage(WM_LBUTTONUP, 0, point);
    };
    const UINT ferme = e.GetNbLignes();
    // A single click opens the program alone.
    vue->SendMessage(WM_LBUTTONUP, 0, point);
    ASSERT_TRUE(lien->ouvert);
    EXPECT_FALSE(sous->ouvert);
    const UINT seul = e.GetNbLignes();
    EXPECT_GT(seul, ferme);
    doubleClic();
    EXPECT_TRUE(lien->ouvert);
    EXPECT_TRUE(sous->ouvert);
    EXPECT_EQ(vue->GetLignes().Element(0)->appel, 1);
    // The called program's line 1 calls the open one below it.
    EXPECT_EQ(vue->GetLignes().Element(2)->appel, 1);
    EXPECT_GT(e.GetNbLignes(), seul);
    doubleClic();
    EXPECT_FALSE(lien->ouvert);
    EXPECT_FALSE(sous->ouvert);
    EXPECT_EQ(vue->GetLignes().Element(0)->appel, 2);
    EXPECT_EQ(e.GetNbLignes(), ferme);
}

} // namespace
