// The program view of every channel on the two-channel sample plan (a loader and a milling
// channel meeting at semaphores): one column a channel, the meeting lines levelled onto one
// row and flagged, each column following its channel's position, a click moving the plan to
// a row, times growing down a column, and column borders that cannot be dragged too far.
#include "ui/programs/NCMultiConsultView.h"

#include <algorithm>

#include "ui/programs/tests/FenetreVueProgramme.h"

namespace {

class VueMultiCanal : public FenetreVueProgramme<NCMultiConsultView, RUNTIME_CLASS(NCMultiConsultView)> {
protected:
    NCMultiConsultView* Ouvre(const char* plan)
    {
        m_gamme = &Recalcule(plan);
        return OuvreVue(900, 500);
    }
    // The view made tall enough for every row of every column, whatever the platform's font
    // and screen: what a test reads of the rows then does not depend on them.
    void MontreToutesLesLignes(NCMultiConsultView* vue)
    {
        int lignes = 0;
        for (int c = 0; c < vue->GetNbColonnes(); ++c)
            lignes = std::max(lignes, int(vue->GetColonne(c).GetNbLignesVide()));
        CRect cadre, client;
        vue->GetParentFrame()->GetWindowRect(&cadre);
        vue->GetClientRect(&client);
        const int manque = 16 + (lignes + 1) * vue->GetHauteurLigne() - client.Height();
        if (manque > 0) vue->GetParentFrame()->MoveWindow(0, 0, cadre.Width(), cadre.Height() + manque);
    }
    static int RangCourant(NCMultiInfo& c) { return FenetreVueProgramme::RangCourant(c.lignes); }

    NCGammeSelection* m_gamme = nullptr;
};

TEST_F(VueMultiCanal, TheChannelsMeetingLinesStandOnOneFlaggedRow)
{
    NCMultiConsultView* vue = Ouvre("fraiseuse3_chargeur.ovn");
    ASSERT_NE(vue, nullptr);
    MontreToutesLesLignes(vue);
    ASSERT_EQ(vue->GetNbColonnes(), 2);
    ASSERT_FALSE(vue->GetColonne(0).IsVide());
    ASSERT_FALSE(vue->GetColonne(1).IsVide());
    ASSERT_FALSE(vue->GetSynchros().empty());
    // Each pair is recorded once, whichever side met it first.
    for (size_t i = 1; i < vue->GetSynchros().size(); ++i)
        EXPECT_FALSE(vue->GetSynchros()[i].MemesCotes(vue->GetSynchros()[i - 1])) << i;
    // The last meeting (the loader waits for the milling's end) stands on one row in both
    // columns, the earlier channel padded with empty rows, and the row is flagged.
    const NCTextSynchro& p = vue->GetSynchros().back();
    EXPECT_NE(p.canalA, p.canalB);
    NCMultiInfo& a = vue->GetColonne(p.canalA);
    NCMultiInfo& b = vue->GetColonne(p.canalB);
    int rangA = -1, rangB = -2;
    ASSERT_TRUE(a.GetLigneAffichage(a.GetLienAppel(p.numeroA), p.ligneA, rangA));
    ASSERT_TRUE(b.GetLigneAffichage(b.GetLienAppel(p.numeroB), p.ligneB, rangB));
    EXPECT_EQ(rangA, rangB);
    ASSERT_LT(size_t(rangA), vue->GetLignesSynchro().size());
    EXPECT_EQ(vue->GetLignesSynchro()[size_t(rangA)], 1);
    ASSERT_GT(rangA, 0);
    ASSERT_LT(UINT(rangA), a.lignes.GetNombre());
    ASSERT_LT(UINT(rangA), b.lignes.GetNombre());
    EXPECT_TRUE(a.lignes.Element(UINT(rangA - 1))->vide == 1 || b.lignes.Element(UINT(rangA - 1))->vide == 1);
    int vides = 0;
    for (int c = 0; c < 2; ++c)
        for (UINT i = 0; i < vue->GetColonne(c).lignes.GetNombre(); ++i)
            vides += vue->GetColonne(c).lignes.Element(i)->vide == 1;
    EXPECT_GT(vides, 0);

    // The rows of a column, all shown, are reached at times that never go back.
    for (int c = 0; c < 2; ++c) {
        NCMultiInfo& col = vue->GetColonne(c);
        ASSERT_EQ(col.temps.size(), size_t(col.lignes.GetNombre())) << c;
        ASSERT_EQ(col.lignes.GetNombre(), col.GetNbLignesVide()) << c;
        double avant = 0;
        for (size_t i = 0; i < col.temps.size(); ++i) {
            if (col.lignes.Element(UINT(i))->vide == 1) continue;
            const double t = atof(col.temps[i]);
            EXPECT_GE(t, avant) << "column " << c << " row " << i;
            avant = t;
        }
        EXPECT_GT(avant, 0.0) << c;
    }
}

TEST_F(VueMultiCanal, EveryColumnFollowsItsChannelAndAClickMovesThePlanToTheRow)
{
    NCMultiConsultView* vue = Ouvre("fraiseuse3_chargeur.ovn");
    ASSERT_NE(vue, nullptr);
    NCConsult::ListeRecords* liste = m_gamme->GetListeRecordsCourante();
    ASSERT_NE(liste, nullptr);
    for (UINT n = 0; n < liste->GetNombre(); n += 3) {
        const NCConsult::Indice i(liste, n, 0);
        for (int c = 0; c < 2; ++c) vue->AfficheLigne(c, i.GetProgramme(0, c), i.GetLigne(0, c));
        vue->Redessine();
        for (int c = 0; c < 2; ++c) {
            // The current position is the channel's; its row is flagged when it is shown (the
            // view does not scroll to it).
            NCMultiInfo& col = vue->GetColonne(c);
            EXPECT_EQ(col.GetCourante().lien, col.GetLienAppel(i.GetProgramme(0, c))) << n;
            EXPECT_EQ(col.GetCourante().ligne, i.GetLigne(0, c)) << n;
            const int rang = RangCourant(col);
            if (col.IsLigneCouranteVisible()) {
                EXPECT_GE(rang, 0) << n << " channel " << c;
            }
            if (rang >= 0) {
                EXPECT_EQ(col.lignes.Element(UINT(rang))->ligne, i.GetLigne(0, c)) << n;
            }
        }
    }

    // A click on a text row of the second column: that channel stands on the row's line.
    NCMultiInfo& col = vue->GetColonne(1);
    int rang = -1;
    for (UINT i = 2; i < col.lignes.GetNombre() && rang < 0; ++i)
        if (col.lignes.Element(i)->vide == 0) rang = int(i);
    ASSERT_GE(rang, 0);
    const int h = vue->GetHauteurLigne();
    vue->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(col.xTexte + 40, 16 + rang * h + h / 2));
    EXPECT_EQ(vue->GetCanalActif(), 1);
    const NCConsult::Indice position = m_gamme->GetIndiceCourant();
    EXPECT_EQ(position.GetLigne(0, 1), col.lignes.Element(UINT(rang))->ligne);
    EXPECT_EQ(col.GetLienAppel(position.GetProgramme(0, 1)), col.lignes.Element(UINT(rang))->lien);
}

TEST_F(VueMultiCanal, AColumnBorderStaysSixteenPixelsFromItsNeighbours)
{
    NCMultiConsultView* vue = Ouvre("fraiseuse3_chargeur.ovn");
    ASSERT_NE(vue, nullptr);
    NCMultiInfo& a = vue->GetColonne(0);
    NCMultiInfo& b = vue->GetColonne(1);
    const auto glisse = [&](int de, int vers) {
        vue->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(de, 100));
        vue->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(de, 100));
        vue->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(vers, 100));
        vue->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(vers, 100));
    };
    // The text/time border: not within 16 pixels of the text's start, else anywhere before
    // the column's end.
    const int temps = a.xTemps;
    glisse(temps, a.xTexte + 10);
    EXPECT_EQ(a.xTemps, temps);
    glisse(temps, temps - 50);
    EXPECT_EQ(a.xTemps, temps - 50);
    EXPECT_EQ(a.xFinTexte, temps - 50);

    // The border between the columns carries the next column's text start along.
    const int fin = a.xFinTemps, ecart = b.xTexte - a.xFinTemps;
    glisse(fin, b.xFinTexte - 5);
    EXPECT_EQ(a.xFinTemps, fin);
    glisse(fin, fin + 30);
    EXPECT_EQ(a.xFinTemps, fin + 30);
    EXPECT_EQ(b.xTexte - a.xFinTemps, ecart);
}

TEST_F(VueMultiCanal, APlanOfOneChannelHasOneColumn)
{
    NCMultiConsultView* vue = Ouvre("fraiseuse3.ovn");
    ASSERT_NE(vue, nullptr);
    ASSERT_EQ(vue->GetNbColonnes(), 1);
    EXPECT_FALSE(vue->GetColonne(0).IsVide());
    EXPECT_TRUE(vue->GetSynchros().empty());
    // Printing writes the column's rows.
    EXPECT_TRUE(vue->Imprime(false));
}

} // namespace
