// The program window's commands and the forms they open (the macro list and its variable
// form, the variable forms, the display-mode list), driven as a front end would: the displays
// answer from a script, the events are sent to the forms' handlers.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <string>

#include "legacy/decoder/EtatDecodeur.h"
#include "legacy/decoder/FenetreProgramme.h"
#include "legacy/decoder/FormulairesVariables.h"
#include "legacy/decoder/MacrosFichiers.h"
#include "legacy/decoder/RunDecodeur.h"
#include "legacy/decoder/VariablesControleur.h"
#include "legacy/decoder/tests/NoyauDonnees.h"
#include "legacy/kernel/Formulaires.h"
#include "legacy/kernel/InterfaceNoyau.h"

namespace {

// A front end that shows whatever it is asked (its answers queued) and keeps what it showed.
class Ecran : public InterfaceNoyau {
public:
    std::deque<int> formulaires, choix, listes;
    std::vector<std::string> titres, lignes;
    RappelListe rappel = nullptr;
    static int Suivant(std::deque<int>& q)
    {
        if (q.empty()) return -1;
        const int r = q.front();
        q.pop_front();
        return r;
    }
    int AfficheFormulaire(NoyauAncien&, const char* titre, int n, ChampFormulaire* champs, const char*) override
    {
        titres.emplace_back(titre);
        for (int i = 0; i < n; ++i) lignes.push_back(std::string(champs[i].libelle) + "|" + champs[i].valeur);
        return Suivant(formulaires);
    }
    int AfficheChoix(NoyauAncien&, const char* titre, int n, EntreeChoix* e, const char*) override
    {
        titres.emplace_back(titre);
        for (int i = 0; i < n; ++i) lignes.push_back(std::string(e[i].selection ? "*" : " ") + e[i].texte);
        return Suivant(choix);
    }
    int AfficheListeRappel(NoyauAncien&, const char* titre, const std::vector<const char*>& items,
                           RappelListe r) override
    {
        titres.emplace_back(titre);
        for (const char* i : items) lignes.emplace_back(i);
        rappel = r;
        return Suivant(listes);
    }
};

struct Formes : EssaiNoyauRun {
    Ecran ecran;
    void SetUp() override
    {
        EssaiNoyauRun::SetUp();
        ASSERT_EQ(ChargeConfigurationDecodeur(k, ORVANIX_SOURCE_DIR "/data/legacy/decodeur/fanuc.cfg"), 0);
        k.interface = &ecran;
    }
    void TearDown() override
    {
        k.interface = nullptr;
        EssaiNoyauRun::TearDown();
    }
};

} // namespace

TEST_F(Formes, ListeDesMacrosEtSesVariables)
{
    std::ofstream(dossier.Hote("macro.apt")) << "MACRO 'Percage' 'p.mac'\n VAR x X 1 10 'Position X'\n"
                                                " VAR n X 3 A1 'Nom'\nCOMMANDE 'G81 Xx n (n)'\nENDMACRO\n"
                                                "MACRO 'Fin' 'f.mac'\nCOMMANDE 'M30'\nENDMACRO\n";
    ChargeMacros(k, dossier.Hote() + "/");
    EtatDecodeur& d = Dec(k);
    // Not shown: the list stays closed.
    EXPECT_EQ(OuvreListeMacros(k), 1);
    EXPECT_EQ(d.formesMacros.liste, -1);
    ecran.lignes.clear();
    ecran.listes = {7};
    EXPECT_EQ(OuvreListeMacros(k), 0);
    EXPECT_EQ(d.formesMacros.liste, 7);
    EXPECT_EQ(ecran.titres.back(), "Macros");
    EXPECT_EQ(ecran.lignes, (std::vector<std::string>{"Percage", "Fin"}));
    ASSERT_EQ(ecran.rappel(k, 7, 1, 1), 0); // a list item's event 1 is refused
    // Row 1 activated: its macro runs.
    ecran.rappel(k, 7, 1, 4);
    ASSERT_EQ(d.lignesInserees, (std::vector<std::string>{"M30"}));
    EXPECT_EQ(d.formesMacros.marques, (std::vector<int>{0, 1}));
    // Row 0 selected: the variable form, one field a variable, padded labels.
    ecran.lignes.clear();
    ecran.formulaires = {3};
    ecran.rappel(k, 7, 0, 2);
    EXPECT_EQ(d.formesMacros.marques, (std::vector<int>{1, 0}));
    EXPECT_EQ(ecran.titres.back(), "Macro variables");
    EXPECT_EQ(ecran.lignes, (std::vector<std::string>{" x Position X         : |10", " n Nom                : |A1"}));
    EXPECT_EQ(d.formesMacros.controleSaisie, 12); // input kind 1: free input
    EvenementVariablesMacro(k, 3301, 2);
    EXPECT_EQ(d.formesMacros.controleSaisie, 50); // kind 3: a number
    // The user types 12.5 and a name, then validates through the window's command.
    FormulaireOuvert& f = d.formesMacros.variables;
    ASSERT_EQ(f.champs.size(), 2u);
    std::snprintf(f.champs[0].valeur, TAILLE_VALEUR_CHAMP, "12.5");
    std::snprintf(f.champs[1].valeur, TAILLE_VALEUR_CHAMP, "T1");
    CommandeFenetre(k, 3911);
    ASSERT_EQ(d.lignesInserees.size(), 2u);
    // Letters in the controller's comments stay as they are.
    EXPECT_EQ(d.lignesInserees[1], "G81 X12.5 T1 (n)");
    // Shown again, the values are the entered ones; cancelled, the form closes.
    ecran.lignes.clear();
    ecran.formulaires = {4};
    OuvreVariablesMacro(k, d.macros[1][0], 0);
    EXPECT_EQ(ecran.lignes[0], " x Position X         : |12.500");
    CommandeFenetre(k, 3953);
    EXPECT_EQ(f.numero, -1);
    EXPECT_EQ(d.formesMacros.controleSaisie, 3);
    // Closing the list closes everything and puts the status line back.
    ecran.rappel(k, 7, 0, 3);
    EXPECT_EQ(d.formesMacros.liste, -1);
    EXPECT_EQ(d.rapport.back(), " ");
    // The menu commands clear the command line and hand their action to the window.
    d.fenetre.ligneCommande = "G0";
    CommandeFenetre(k, 3844);
    EXPECT_TRUE(d.fenetre.ligneCommande.empty());
    EXPECT_EQ(k.journal.back(), "program window: menu action 2");
}

TEST_F(Formes, FormulairesDesVariables)
{
    EtatDecodeur& d = Dec(k);
    DefinitVariable(k, 0, 1, 5, 2.5f);
    DefinitVariable(k, 0, 1, 6, 3.0f);
    // 8706: the list of kind 1, its answer given to the variables.
    ecran.formulaires = {0};
    CommandeFenetre(k, 8706);
    EXPECT_EQ(ecran.lignes, (std::vector<std::string>{" Number 5 :|2.500", " Number 6 :|3.000"}));
    ecran.lignes.clear();
    // A kind without variables shows no form.
    CommandeFenetre(k, 8707);
    EXPECT_TRUE(ecran.lignes.empty());
    // 8712: the kind chosen (the second: values), then the entry form kept open.
    ecran.choix = {1};
    ecran.formulaires = {2};
    CommandeFenetre(k, 8712);
    FormulaireOuvert& f = d.formesVariables.saisie;
    ASSERT_EQ(f.numero, 2);
    EXPECT_EQ(d.formesVariables.genre, 2);
    ASSERT_EQ(f.champs.size(), 2u);
    // Defined, then shown by its number, then removed by "delete".
    std::snprintf(f.champs[0].valeur, TAILLE_VALEUR_CHAMP, "9");
    std::snprintf(f.champs[1].valeur, TAILLE_VALEUR_CHAMP, "4.25");
    EXPECT_EQ(EvenementSaisieVariable(k, 1, 4), 0);
    EXPECT_STREQ(f.champs[0].valeur, "");
    ASSERT_NE(TrouveVariable(k, 0, 2, 9), nullptr);
    std::snprintf(f.champs[0].valeur, TAILLE_VALEUR_CHAMP, "9");
    EvenementSaisieVariable(k, 0, 2);
    EXPECT_STREQ(f.champs[1].valeur, "4.250");
    std::snprintf(f.champs[1].valeur, TAILLE_VALEUR_CHAMP, "delete");
    EvenementSaisieVariable(k, 1, 4);
    EXPECT_EQ(TrouveVariable(k, 0, 2, 9), nullptr);
    EXPECT_EQ(EvenementSaisieVariable(k, 0, 3), 1);
    EXPECT_EQ(f.numero, -1);
    // Cancelled at the choice of kind: no form.
    CommandeFenetre(k, 8712);
    EXPECT_EQ(f.numero, -1);
}

TEST_F(Formes, ModesDAffichage)
{
    EtatDecodeur& d = Dec(k);
    d.lec.modeFormulaire1 = 1, d.lec.modeFormulaire2 = 0;
    ecran.listes = {5};
    CommandeFenetre(k, 8714);
    ASSERT_EQ(d.formesVariables.modes, 5);
    EXPECT_EQ(std::vector<int>(d.formesVariables.choix, d.formesVariables.choix + 7),
              (std::vector<int>{1, 0, 0, 0, 1, 0, 0}));
    // A second opening while it is shown does nothing.
    CommandeFenetre(k, 8714);
    EXPECT_EQ(ecran.titres.size(), 1u);
    // The third choice of the first group and the last of the second, then validated.
    ecran.rappel(k, 5, 2, 2);
    ecran.rappel(k, 5, 6, 2);
    EXPECT_EQ(std::vector<int>(d.formesVariables.choix, d.formesVariables.choix + 7),
              (std::vector<int>{0, 0, 1, 0, 0, 0, 1}));
    AjouteItemAffichage(k, "P1", 1, {1, 2, 3});
    ecran.rappel(k, 5, 0, 4);
    EXPECT_EQ(d.lec.modeFormulaire1, 2);
    EXPECT_EQ(d.lec.modeFormulaire2, 2);
    EXPECT_TRUE(d.items.empty());
    EXPECT_EQ(d.formesVariables.modes, -1);
}
