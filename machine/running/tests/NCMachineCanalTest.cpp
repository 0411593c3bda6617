/*
 * Checks what a channel keeps in memory and through the machine's file. The fixture loads the
 * five-axis machine, a test changes its channel, and Relit saves it, lets the test rewrite the
 * text and opens the result in a second machine. Checks then look both at the text in m_texte and
 * at the channel read back. The message test needs no file and builds its channels directly.
 */
#include "machine/running/NCMachineCanal.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/EnvironnementMachine.h"

namespace {

class NCMachineCanalFichier : public EnvironnementMachine {
protected:
    void SetUp() override
    {
        // The base part must run first: it makes the user whose machine folder EcritCinqAxes
        // writes into.
        EnvironnementMachine::SetUp();
        EcritCinqAxes("cinq");
        m_machine.SetCinematique("cinq");
        ASSERT_TRUE(m_machine.ChargeMachine());
    }
    // Saves the machine, lets the test edit the file's text, and opens it in a new machine.
    template <class F>
    void Relit(NCMachineMove& relue, F edite)
    {
        const CString chemin = m_Dossier.Win("machines/essai.mch");
        ASSERT_EQ(m_machine.SauveSous(chemin), 0);
        m_texte = m_Dossier.Lit("machines/essai.mch");
        // The edit works on m_texte itself, so later checks on it see the edited text and not the
        // text as saved.
        edite(m_texte);
        m_Dossier.Ecrit("machines/essai.mch", m_texte);
        relue.Ouvre(chemin);
    }

    NCMachineMove m_machine;
    std::string m_texte;
};

TEST_F(NCMachineCanalFichier, CorrespondenceWritesNineAxesWithUndefinedNames)
{
    NCMachineCanal& c = *m_machine.GetCanal(0);
    // Registers count from 0 and controller axes from 1: X, Y, Z are registers 0, 1, 2 and become
    // axes 1, 2, 3.
    for (int r = 0; r < 3; ++r) c.SetAxeRegistre(r, r + 1);
    NCMachineMove relue;
    Relit(relue, [](std::string&) {});
    EXPECT_EQ(Cle(m_texte, "Correspondance LVO taille"), "9");
    const char* noms[9] = {"X", "Y", "Z", "<undef>", "<undef>", "<undef>", "<undef>", "<undef>", "<undef>"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Cle(m_texte, "Correspondance LVO " + std::to_string(i)), noms[i]) << i;
    EXPECT_EQ(Cle(m_texte, "Correspondance LVO 9"), "(missing)");
    NCMachineCanal& r = *relue.GetCanal(0);
    EXPECT_EQ(r.GetRegistreAxeControleur(3), 2);
    // GetAxeRegistre answers an index from 0, although SetAxeRegistre takes an axis from 1:
    // register 1 was given axis 2 and answers 1.
    EXPECT_EQ(r.GetAxeRegistre(1), 1);
    EXPECT_EQ(r.GetAxeRegistre(3), -1);
    ASSERT_EQ(r.GetRegistresAssignes().GetNombre(), 3u);
    EXPECT_EQ(r.GetRegistresAssignes().GetElements()[2], 2);
}

TEST_F(NCMachineCanalFichier, CorrespondenceReadByEntityName)
{
    NCMachineMove relue;
    Relit(relue, [](std::string& t) {
        const std::string bloc = "[Canal_0:nouvelle_section]\n";
        // Inserted directly under the section title, the lines belong to channel 0.
        t.insert(t.find(bloc) + bloc.size(),
                 "Correspondance LVO taille = 4\nCorrespondance LVO 0 = C\nCorrespondance LVO 1 = inconnu\n"
                 "Correspondance LVO 2 = <undef>\nCorrespondance LVO 3 = X\n");
    });
    NCMachineCanal& r = *relue.GetCanal(0);
    // Entry 0 names C, which is register 4, so register 4 answers index 0; entry 3 names X, so
    // register 0 answers 3. Entry 1, axis 2, has an unknown name and therefore no register.
    EXPECT_EQ(r.GetAxeRegistre(4), 0);
    EXPECT_EQ(r.GetAxeRegistre(0), 3);
    EXPECT_EQ(r.GetAxeRegistre(1), -1);
    EXPECT_EQ(r.GetRegistreAxeControleur(2), -1);
    // The file lists four entries, yet the channel still has nine axes.
    EXPECT_EQ(r.GetNbAxesControleur(), 9);
    // A block without a correspondence leaves every register without axis.
    EXPECT_EQ(relue.GetCanal(1)->GetAxeRegistre(2), -1);
}

TEST_F(NCMachineCanalFichier, TwoRegistersOfOneAxisKeepTheLaterOne)
{
    NCMachineCanal& c = *m_machine.GetCanal(0);
    c.SetAxeRegistre(0, 1);
    c.SetAxeRegistre(3, 1);
    c.GetNbAxesControleur();
    EXPECT_EQ(c.GetRegistreAxeControleur(1), 3);
    // Register 0 names an axis that does not name it back.
    EXPECT_EQ(c.GetAxeRegistre(0), 0);
    // From register 0 to index 0, then back through axis 1, the answer is register 3. Only this
    // round trip tells whether a register really holds its axis.
    EXPECT_NE(c.GetRegistreAxeControleur(c.GetAxeRegistre(0) + 1), 0);
}

TEST_F(NCMachineCanalFichier, TolerancesInDegreesInTheFileAndTheSingularityResetOnLoad)
{
    // Any value other than 2 serves here: the 2 found after loading then cannot come from this
    // machine.
    m_machine.GetCanal(0)->GetTolerances()->m_fSingularite = 9.0f;
    NCMachineMove relue;
    Relit(relue, [](std::string& t) {
        const std::string cle = "decoupage mouv rotatif = ";
        // The " = " in the key keeps the search from stopping at "decoupage mouv rotatif en
        // rapide".
        const size_t p = t.find(cle) + cle.size();
        t.replace(p, t.find('\n', p) - p, "0.500000");
    });
    EXPECT_EQ(Cle(m_texte, "decoupage mouv rotatif en rapide"), "5.000000");
    EXPECT_EQ(Cle(m_texte, "nombre de point max"), "500");
    EXPECT_EQ(Cle(m_texte, "use filtre traj"), "1");
    EXPECT_EQ(m_texte.find("singular"), std::string::npos);
    NCToleranceMachine& t = *relue.GetCanal(0)->GetTolerances();
    // Memory holds radians: 0.5 degree is 0.5 x 0.017453292, about 0.0087266.
    EXPECT_NEAR(t.m_fDecoupageRotatif, 0.5f * 0.017453292f, 1e-7f);
    EXPECT_EQ(t.m_fSingularite, 2.0f);
    // Saving the radians just read must give the same six decimals again, so the conversion is
    // checked both ways.
    m_machine.GetCanal(0)->GetTolerances()->m_fDecoupageRotatif = t.m_fDecoupageRotatif;
    NCMachineMove encore;
    Relit(encore, [](std::string&) {});
    EXPECT_EQ(Cle(m_texte, "decoupage mouv rotatif"), "0.500000");
}

TEST(NCMachineCanal, MessagesByLanguageWithEnglishAsFallback)
{
    NCMachineCanal c(nullptr, 0);
    c.SetLangue("Francais");
    c.AjouteMessage("FRANCAIS", 3, "trois");
    c.AjouteMessage("francais", 3, "bis");
    c.AjouteMessage("english", 3, "three");
    c.AjouteMessage("english", 4, "four");
    c.AjouteMessage("deutsch", 5, "funf");
    c.AjouteMessage("francais", -1, "rien");
    c.AjouteMessage("francais", NCMachineCanal::NUMERO_MESSAGE_MAX + 1, "loin");
    // Language names match whatever their case, and two texts under one number are joined by a
    // line feed in the order they came.
    EXPECT_EQ(c.GetMessage(3), "trois\nbis");
    EXPECT_EQ(c.GetMessage(4), "four");
    // A text in a language that is neither the channel's nor English is not found.
    EXPECT_EQ(c.GetMessage(5), "Unknown message");
    EXPECT_EQ(c.GetMessage(-1), "Unknown message");
    EXPECT_EQ(c.GetMessage(1000), "Unknown message");
    // Four entries are enough for numbers 0 to 3; the number past the maximum must not have made
    // the list grow.
    EXPECT_LE(c.GetMessages().GetNombre(), 4u);
    // An English channel keeps no second list.
    NCMachineCanal anglais(nullptr, 0);
    anglais.SetLangue("English");
    anglais.AjouteMessage("english", 1, "one");
    EXPECT_EQ(anglais.GetMessage(1), "one");
    EXPECT_EQ(anglais.GetMessagesAnglais().GetNombre(), 0u);
    c.VideMessages();
    EXPECT_EQ(c.GetMessage(3), "Unknown message");
}

TEST_F(NCMachineCanalFichier, MenuEntriesKeepTheirValuesAndDeclaredOnesStay)
{
    NCMachineCanal& c = *m_machine.GetCanal(0);
    bool existante = true;
    NCMachineMenuUlvo* e = c.DeclareMenu(NCMachineMenuUlvo::CASE_A_COCHER, "V1", "Premier", "", "", existante);
    EXPECT_FALSE(existante);
    e->m_valeur = "1";
    c.DeclareMenu(NCMachineMenuUlvo::EDITION, "V2", "Second", "", "", existante)->m_valeur = "texte";
    NCMachineMove relue;
    Relit(relue, [](std::string&) {});
    EXPECT_NE(m_texte.find("[Canal_0:menu ulvo 1]"), std::string::npos);
    // Entries read from the file stay only when the definition declares them again; nothing
    // declares them here.
    EXPECT_EQ(relue.GetCanal(0)->GetMenu()->GetNombre(), 0u);

    NCMachineListeMenuUlvo& menu = *c.GetMenu();
    // Clears the mark on V1 alone, as if a new reading of the definition had not met it yet.
    menu.Element(0)->m_bConserve = false;
    c.DeclareMenu(NCMachineMenuUlvo::LISTE, "V3", "Trois", "a;b", "", existante);
    // Declaring V2 again changes its kind to LISTE but keeps the value "texte".
    c.DeclareMenu(NCMachineMenuUlvo::LISTE, "V2", "Deux", "", "", existante);
    EXPECT_TRUE(existante);
    EXPECT_EQ(menu.Cherche("V2")->m_valeur, "texte");
    EXPECT_EQ(menu.Cherche("V2")->m_nGenre, NCMachineMenuUlvo::LISTE);
    // V1 was not declared again and goes; V2 moves up to index 0, before V3.
    menu.RetireNonConserves();
    ASSERT_EQ(menu.GetNombre(), 2u);
    EXPECT_EQ(menu.Element(0)->m_variable, "V2");
    EXPECT_EQ(menu.Element(1)->m_variable, "V3");
}

} // namespace
