// The program tree of a channel: layouts with and without empty rows, positions and rows,
// display order, reading rows with call marks and stop marks, searching across programs,
// the window of shown rows with the current position, and the tree loaded from a run.
#include <gtest/gtest.h>

#include <string>

#include "controller/execution/tests/InstallationEssai.h"
#include "machine/running/NCMachineMove.h"
#include "plan/elements/NCGammeMachine.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "ui/programs/NCEditeurIso.h"

namespace {

std::string Lignes(const std::string& prefixe, int n)
{
    std::string t;
    for (int i = 0; i < n; ++i) t += prefixe + std::to_string(i) + "\n";
    return t;
}

// A main program of 10 lines calling a 3-line program on line 4, which calls a 2-line one
// on its line 1; a second call of 2 lines on main line 7.
class Arbre : public testing::Test {
protected:
    void SetUp() override
    {
        racine = prog.SetFichierPrincipal(prog.AjouteFichier(m_dossier.Fichier("main.apt", Lignes("M", 10)).c_str()));
        sous = prog.AjouteLien(prog.AjouteFichier(m_dossier.Fichier("sous.iso", Lignes("S", 3)).c_str()), racine, 4);
        petit = prog.AjouteLien(prog.AjouteFichier(m_dossier.Fichier("petit.iso", Lignes("P", 2)).c_str()), sous, 1);
        autre = prog.AjouteLien(prog.AjouteFichier(m_dossier.Fichier("autre.iso", Lignes("A", 2)).c_str()), racine, 7);
        prog.CalculeAffichage();
    }
    std::vector<std::string> Lit(int a, int b)
    {
        NCListeProgString l(50);
        prog.LitLignesAffichage(a, b, l);
        std::vector<std::string> t;
        for (UINT i = 0; i < l.GetNombre(); ++i) {
            const NCProgString& r = *l.Element(i);
            std::string s = r.vide == 1 ? "-" : std::string(r.texte.c_str());
            if (r.appel) s += r.appel == 1 ? "+" : "#";
            if (r.marque) s += "!";
            t.push_back(s);
        }
        return t;
    }
    int Rang(const NCTextProgLien* l, int ligne)
    {
        int r = -1;
        EXPECT_TRUE(prog.GetLigneAffichage(l->numeroLien, ligne, r));
        return r;
    }

    DossierTemporaire m_dossier;
    NCTextFileSelection prog;
    NCTextProgLien *racine = nullptr, *sous = nullptr, *petit = nullptr, *autre = nullptr;
};

TEST_F(Arbre, LaysOutOpenAndClosedProgramsAndMapsRowsBothWays)
{
    // Everything closed: the main lines and its empty last row.
    EXPECT_EQ(prog.GetNbLignes(), 11u);
    EXPECT_EQ(prog.GetNbLignesTotal(), 11u + 3 + 2 + 2);
    EXPECT_EQ(Rang(sous, 2), 4); // every line of a closed program is on its call row
    EXPECT_EQ(Lit(3, 3), (std::vector<std::string>{"M3", "M4#", "M5"}));

    sous->ouvert = true;
    prog.CalculeAffichage();
    EXPECT_EQ(prog.GetNbLignes(), 14u);
    EXPECT_EQ(Lit(0, 14), (std::vector<std::string>{"M0", "M1", "M2", "M3", "M4+", "S0", "S1#", "S2", "M5", "M6", "M7#",
                                                    "M8", "M9"}));
    EXPECT_EQ(Rang(sous, 0), 5);
    EXPECT_EQ(Rang(racine, 5), 8);
    EXPECT_EQ(Rang(racine, 10), 13);
    EXPECT_EQ(Rang(petit, 1), 6); // closed under an open program: its call row

    struct Cas {
        int rang;
        const NCTextProgLien* lien;
        int ligne;
    } cas[] = {{0, racine, 0}, {4, racine, 4}, {5, sous, 0}, {7, sous, 2}, {8, racine, 5}, {13, racine, 10}};
    for (const Cas& c : cas) {
        int lien = -1, ligne = -1;
        ASSERT_TRUE(prog.GetPositionAffichage(c.rang, lien, ligne)) << c.rang;
        EXPECT_EQ(lien, c.lien->numeroLien) << c.rang;
        EXPECT_EQ(ligne, c.ligne) << c.rang;
    }
    EXPECT_FALSE(prog.GetLien(prog.GetNbLiens()));

    // The call row of an open link is the row before its first; of a closed one its start.
    EXPECT_EQ(prog.GetAppel(4), sous);
    EXPECT_EQ(prog.GetAppel(6), petit);
    EXPECT_EQ(prog.GetAppel(5), nullptr);
    EXPECT_EQ(prog.GetAppel(10), autre);
}

TEST_F(Arbre, EmptyRowGroupsMoveLinesDownAndMapBackToTheirLine)
{
    racine->AjouteVide(2, 3);
    prog.CalculeAffichageVide();
    EXPECT_EQ(Rang(racine, 2), 5);
    EXPECT_EQ(Rang(racine, 1), 1);
    for (int r = 2; r <= 4; ++r) {
        int lien = -1, ligne = -1;
        ASSERT_TRUE(prog.GetPositionAffichage(r, lien, ligne));
        EXPECT_EQ(ligne, 2) << r;
    }
    EXPECT_EQ(Lit(1, 5), (std::vector<std::string>{"M1", "-", "-", "-", "M2"}));
    EXPECT_EQ(prog.GetAppel(7), sous); // call line 4 moved by the group
    prog.SupprimeVides();
    prog.CalculeAffichage();
    EXPECT_EQ(Rang(racine, 2), 2);
}

TEST_F(Arbre, WalksDisplayOrderIntoOpenProgramsAndBackToTheCaller)
{
    sous->ouvert = true;
    prog.CalculeAffichage();
    struct Cas {
        const NCTextProgLien* de;
        int ligne;
        bool suivante;
        const NCTextProgLien* vers;
        int ligneVers;
    } cas[] = {{racine, 4, true, sous, 0},  {sous, 2, true, racine, 5},  {racine, 3, true, racine, 4},
               {racine, 5, false, sous, 2}, {sous, 0, false, racine, 4}, {racine, 7, true, racine, 8}};
    for (const Cas& c : cas) {
        int k = -1, l = -1;
        const bool ok = c.suivante ? prog.PositionSuivante(c.de->numeroLien, c.ligne, true, k, l)
                                   : prog.PositionPrecedente(c.de->numeroLien, c.ligne, k, l);
        ASSERT_TRUE(ok) << c.ligne;
        EXPECT_EQ(k, c.vers->numeroLien) << c.ligne;
        EXPECT_EQ(l, c.ligneVers) << c.ligne;
    }
    int k = 0, l = 0;
    EXPECT_FALSE(prog.PositionPrecedente(0, 0, k, l));
    EXPECT_FALSE(prog.PositionSuivante(0, 10, true, k, l));
}

TEST_F(Arbre, StopMarksToggleAndShowOnTheirRows)
{
    NCMarqueur& m = prog.GetMarqueur(0);
    m.Bascule(0, 2);
    m.Bascule(sous->numeroLien, 1); // inside a closed program: shown on its call row
    EXPECT_EQ(Lit(1, 4), (std::vector<std::string>{"M1", "M2!", "M3", "M4#!"}));
    m.Bascule(0, 2);
    m.Bascule(0, 2);
    EXPECT_EQ(m.positions.size(), 2u);
    EXPECT_EQ(m.positions[1].lien, 0);
}

TEST_F(Arbre, SearchesAcrossProgramsInDisplayOrder)
{
    sous->ouvert = true;
    prog.CalculeAffichage();
    int s = -1, e = -1, ligne = 3, lien = 0;
    ASSERT_TRUE(prog.Recherche("S1", true, false, true, s, e, ligne, lien));
    EXPECT_EQ(lien, sous->numeroLien);
    EXPECT_EQ(ligne, 1);
    s = e = -1;
    ligne = 2, lien = sous->numeroLien;
    ASSERT_TRUE(prog.Recherche("M", true, false, true, s, e, ligne, lien));
    EXPECT_EQ(lien, 0);
    EXPECT_EQ(ligne, 5);
    s = e = -1;
    ligne = 6, lien = 0;
    ASSERT_TRUE(prog.Recherche("S", true, false, false, s, e, ligne, lien));
    EXPECT_EQ(lien, sous->numeroLien);
    EXPECT_EQ(ligne, 2);
}

TEST_F(Arbre, TheWindowCentresAndClipsTheCurrentRowAndMarks)
{
    prog.SetNbLignesVisibles(4);
    prog.SetPremiereLigne(0);
    ASSERT_TRUE(prog.SetPosition(0, 6));
    EXPECT_FALSE(prog.SetPosition(0, 6));
    int n = -1;
    EXPECT_FALSE(prog.GetLigneCouranteVisible(n));
    prog.CentreLigneCourante();
    EXPECT_EQ(prog.GetPremiereLigne(), 4);
    ASSERT_TRUE(prog.GetLigneCouranteVisible(n));
    EXPECT_EQ(n, 2);
    // On the last but one shown row: shown, but leaving the window for the view.
    prog.SetPremiereLigne(3);
    EXPECT_TRUE(prog.GetLigneCouranteVisible(n));
    EXPECT_FALSE(prog.IsLigneCouranteVisible());
    NCListeProgString lignes(10);
    prog.RemplitAffichage(lignes);
    ASSERT_EQ(lignes.GetNombre(), 4u);
    EXPECT_EQ(lignes.Element(3)->courante, 1);

    EXPECT_EQ(prog.GetLigneMarqueFin(), 0);
    prog.GetMarqueDebut().actif = 1;
    ASSERT_TRUE(prog.SetMarqueDebut(0, 1));
    EXPECT_EQ(prog.GetLigneMarqueDebut(), 0); // above the window
    EXPECT_EQ(prog.GetLigneMarqueFin(), 3);   // no end: the last shown row
    EXPECT_FALSE(prog.SetMarqueFin(99, 1));
}

TEST_F(Arbre, ClickingACallRowOpensOnlyThatProgram)
{
    prog.SetNbLignesVisibles(20);
    ASSERT_TRUE(prog.BasculeLigne(4));
    EXPECT_TRUE(sous->ouvert);
    EXPECT_FALSE(petit->ouvert);
    EXPECT_TRUE(prog.IsLienOuvert(4));
    EXPECT_TRUE(prog.FermeLienLigne(4, true));
    EXPECT_FALSE(prog.FermeLienLigne(4, true));
    EXPECT_TRUE(prog.OuvreLigne(4, true));
    EXPECT_TRUE(petit->ouvert);
}

// The tree of a sample plan's channel loaded from its run.
class ArbreGamme : public InstallationEssai {};

TEST_F(ArbreGamme, LoadsTheMainListingWithItsProgramsUnderTheirCalls)
{
    NCGammeSelection& g = Recalcule("fraiseuse3.ovn");
    NCEditeurIso arbre;
    arbre.Charge(&g, 0, 0);
    ASSERT_FALSE(arbre.IsVide());
    ASSERT_GT(arbre.GetNbLiens(), 1);
    NCConsult::ListeRecords* liste = g.GetMachine(0)->GetMachineMove()->GetListeRecordsExecutee(0);
    ASSERT_NE(liste, nullptr);
    const int appels = liste->GetNumeroAppelMax();
    ASSERT_GT(appels, 0);
    // Every call number finds its link; its program's first line is that program's.
    for (int i = 1; i <= appels; ++i) {
        const int lien = arbre.GetLienAppel(i);
        ASSERT_GT(lien, 0) << i;
        EXPECT_EQ(arbre.GetLien(lien)->numero, i);
        int appelant = -1, ligne = -1;
        liste->ChercheAppel(i, appelant, ligne);
        EXPECT_EQ(arbre.GetLien(lien)->parent, arbre.GetLien(arbre.GetLienAppel(appelant)));
        EXPECT_EQ(arbre.GetLien(lien)->pos, ligne);
    }
    EXPECT_EQ(arbre.GetLienAppel(appels + 1), 0);
    EXPECT_EQ(arbre.LitLigne(arbre.GetNbLiens(), 0), CString());

    // The text of the second program is found after the main listing's first line.
    int ligne = -1, lien = -1;
    ASSERT_TRUE(arbre.ChercheTexteSuivant(0, 0, "G", false, ligne, lien));

    NCEditeurIso seul;
    seul.Charge(&g, 0, 0, false);
    EXPECT_EQ(seul.GetNbLiens(), 1);
    NCEditeurIso aucun;
    aucun.Charge(&g, 3, 0);
    EXPECT_TRUE(aucun.IsVide());
}

} // namespace
