// A running machine opened with its controllers: one per channel made and started from the
// definition, their error logs, the messages and menu of the definition on channel 0, the
// environment's origin table sized to the controller, and the programming trihedra.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/ulvo/CLangageUlvo.h"
#include "controller/ulvo/CUlvo.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/running/tests/EnvironnementMachine.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"

namespace {

class MachineControleurs : public EnvironnementMachine {
protected:
    void SetUp() override
    {
        EnvironnementMachine::SetUp();
        InstalleControleursMachine();
        EcritCinqAxes("cinq");
        m_Dossier.Ecrit("controleurs/ctrl/control.lvo",
                        "NAXE=5,X,1,Y,2,Z,3,B,4,C,5\nNORG=2,G54,G55\nAddMessage=english,4,Four\n"
                        "AddMessage=english,4,More\nAddMessage=klingon,5,Qapla\n"
                        "DECLARE INT V1\nDECLARE STRING V2\nV2=\"abc\"\n"
                        "MachineMenuCheckBox=Label,V1\nMachineMenuEditBox=Texte,V2\n"
                        "DECLARE INT V3\nV3=2\nDECLARE INT V4\nV4=7\n"
                        "MachineMenuComboBox=Choix,4,V3\nMachineMenuEditBox=Nombre,V4\n"
                        "MachineMenuCheckBox=Absente,INCONNUE\n");
    }

    // Writes machines/cinq.mch: channel 0 drives X, Y, B, C, channel 1 drives Z; a menu
    // value for V1 and one for a variable the definition no longer declares.
    CString EcritFichier(const char* controleur = "ctrl\\control.lvo")
    {
        NCMachineMove a;
        a.SetCinematique("cinq");
        EXPECT_TRUE(a.ChargeMachine());
        NCMachineCanal& c0 = *a.GetCanal(0);
        for (auto [r, axe] : {std::pair{0, 1}, {1, 2}, {3, 4}, {4, 5}}) c0.SetAxeRegistre(r, axe);
        c0.GetAxesPrincipaux() = NCConsult::Triedre(0, 1, 2);
        a.GetCanal(1)->SetAxeRegistre(2, 3);
        bool existante;
        c0.DeclareMenu(NCMachineMenuUlvo::CASE_A_COCHER, "V1", "", "", "", existante)->m_valeur = "1";
        c0.DeclareMenu(NCMachineMenuUlvo::EDITION, "ANCIEN", "", "", "", existante)->m_valeur = "x";
        a.SetControleur(controleur);
        a.SetFichierVariable("env.var");
        const CString chemin = m_Dossier.Win("machines/cinq.mch");
        EXPECT_EQ(a.SauveSous(chemin), 0);
        NCMachineEnviron e(nullptr);
        e.SetUseOrigines(true);
        EXPECT_EQ(e.SauveSous(m_Dossier.Win("variables/env.var")), 0);
        return chemin;
    }
};

TEST_F(MachineControleurs, OpeningStartsOneControllerPerChannelWithItsLog)
{
    const CString chemin = EcritFichier();
    NCMachineMove m;
    ASSERT_EQ(m.Ouvre(chemin), 0);
    EXPECT_TRUE(m.IsControleursDemarres());
    EXPECT_TRUE(m.IsCorrespondancesCoherentes());
    ASSERT_NE(m.GetUlvoCanal(0), nullptr);
    ASSERT_NE(m.GetUlvoCanal(1), nullptr);
    EXPECT_EQ(m.GetUlvoCanal(2), nullptr);
    CUlvo& u1 = *m.GetUlvoCanal(1);
    EXPECT_EQ(u1.GetCanal(), 1);
    EXPECT_TRUE(u1.GetDrapeaux().IsDefinitionChargee());
    EXPECT_EQ(u1.GetEtat(), m.GetEtatCanal(1));
    EXPECT_EQ(m.GetNombreOriginesControleur(0), 2);
    // Each controller wrote its reading note (with the machine folder) into its own log,
    // which is closed again.
    for (int i : {0, 1}) {
        EXPECT_FALSE(m.IsFichierErreursOuvert(i));
        const std::string log = m_Dossier.Lit("travail/nctape_errors_0_" + std::to_string(i) + ".log");
        EXPECT_NE(log.find("machines\\cinq"), std::string::npos) << log;
    }
    // Messages of the first channel's definition, the same number joined.
    NCMachineCanal& c0 = *m.GetCanal(0);
    EXPECT_EQ(c0.GetMessage(4), "Four\nMore");
    EXPECT_EQ(c0.GetMessage(5), "Unknown message");
    EXPECT_EQ(m.GetCanal(1)->GetMessage(4), "Unknown message");
    // The menu keeps the declared entries with the stored value; the others are dropped.
    NCMachineListeMenuUlvo& menu = *c0.GetMenu();
    ASSERT_NE(menu.Cherche("V1"), nullptr);
    EXPECT_EQ(menu.Cherche("V1")->m_valeur, "1");
    EXPECT_EQ(menu.Cherche("V1")->m_nGenre, NCMachineMenuUlvo::CASE_A_COCHER);
    EXPECT_EQ(menu.Cherche("V1")->m_libelle, "Label");
    ASSERT_NE(menu.Cherche("V2"), nullptr);
    EXPECT_EQ(menu.Cherche("V2")->m_nGenre, NCMachineMenuUlvo::EDITION);
    // The stored value went to the controller's variable; the new entry took the variable's.
    std::vector<CMacroVar*> variables;
    m.GetUlvoCanal(0)->GetLangage()->GetVariablesContexte(variables);
    int v1 = -1;
    for (CMacroVar* v : variables)
        if (v->IsNom("V1")) v1 = v->GetElement(0)->GetEntier();
    EXPECT_EQ(v1, 1);
    EXPECT_EQ(menu.Cherche("V2")->m_valeur, "abc");
    EXPECT_EQ(menu.Cherche("ANCIEN"), nullptr);
    // The variable file was written for no controller: its origin table does not fit until
    // the controllers are started again, which sizes it to their origins and the registers.
    ASSERT_NE(m.GetEnvironnement(), nullptr);
    EXPECT_FALSE(m.GetEnvironnement()->IsOriginesValides());
    ASSERT_TRUE(m.DemarreControleurs());
    EXPECT_TRUE(m.GetEnvironnement()->IsOriginesValides());
    EXPECT_TRUE(m.GetEnvironnement()->GetOrigines().IsDimension(2, 5));
}

// A new combo box comes from the first channel's controller only; a new edit box bound to
// a number records the number's text.
TEST_F(MachineControleurs, MenuEntriesDeclaredByEachChannel)
{
    const CString chemin = EcritFichier();
    NCMachineMove m;
    ASSERT_EQ(m.Ouvre(chemin), 0);
    NCMachineListeMenuUlvo& menu = *m.GetCanal(0)->GetMenu();
    ASSERT_NE(menu.Cherche("V3"), nullptr);
    EXPECT_EQ(menu.Cherche("V3")->m_nGenre, NCMachineMenuUlvo::LISTE);
    EXPECT_EQ(menu.Cherche("V3")->m_choix, "Four\nMore");
    ASSERT_NE(menu.Cherche("V4"), nullptr);
    EXPECT_EQ(menu.Cherche("V4")->m_valeur, "7");
    // A name that does not evaluate leaves the value empty, without a report.
    ASSERT_NE(menu.Cherche("INCONNUE"), nullptr);
    EXPECT_EQ(menu.Cherche("INCONNUE")->m_valeur, "");
    EXPECT_EQ(m_Dossier.Lit("travail/nctape_errors_0_0.log").find("INCONNUE"), std::string::npos);
    const auto reconstruit = NCMachineMove::GetFonctionsControleur().reconstruitVariables;
    menu.RAZ();
    ASSERT_TRUE(reconstruit(m.GetUlvoCanal(1)));
    EXPECT_NE(menu.Cherche("V1"), nullptr);
    EXPECT_NE(menu.Cherche("V4"), nullptr);
    EXPECT_EQ(menu.Cherche("V3"), nullptr);
    ASSERT_TRUE(reconstruit(m.GetUlvoCanal(0)));
    EXPECT_NE(menu.Cherche("V3"), nullptr);
    // Stored values go to number variables read as numbers; a text that is no number
    // leaves the variable's own value.
    menu.Cherche("V3")->m_valeur = "5";
    menu.Cherche("V4")->m_valeur = "abc";
    ASSERT_TRUE(reconstruit(m.GetUlvoCanal(1)));
    std::vector<CMacroVar*> variables;
    m.GetUlvoCanal(1)->GetLangage()->GetVariablesContexte(variables);
    CString v3, v4;
    for (CMacroVar* v : variables) {
        if (v->IsNom("V3")) v3 = v->GetElement(0)->Formate();
        if (v->IsNom("V4")) v4 = v->GetElement(0)->Formate();
    }
    EXPECT_EQ(v3, "5");
    EXPECT_EQ(v4, "7");
}

TEST_F(MachineControleurs, DetachedMachineUsesTheDialogLogNames)
{
    const CString chemin = EcritFichier();
    NCMachineMove m;
    m.SetDetache(true);
    ASSERT_EQ(m.Ouvre(chemin), 0);
    EXPECT_NE(m_Dossier.Lit("travail/nctape_errors_DLG_1.log").find("machines\\cinq"), std::string::npos);
}

TEST_F(MachineControleurs, IncoherentCorrespondenceOrMissingDefinition)
{
    NCMachineMove m;
    ASSERT_EQ(m.Ouvre(EcritFichier()), 0);
    // Two registers given one axis (as a dialog may do): axis 1 names B only, X names axis 1.
    m.GetCanal(0)->SetAxeRegistre(3, 1);
    m.VerifieCorrespondances();
    EXPECT_FALSE(m.IsCorrespondancesCoherentes());
    // Mended: usable again.
    m.GetCanal(0)->SetAxeRegistre(3, 4);
    m.VerifieCorrespondances();
    EXPECT_TRUE(m.IsCorrespondancesCoherentes());

    NCMachineMove n;
    EXPECT_EQ(n.Ouvre(EcritFichier("ctrl\\absent.lvo")), 1);
    EXPECT_FALSE(n.IsControleursDemarres());
    // The controller that failed stays in the table.
    EXPECT_NE(n.GetUlvo(0), nullptr);
    EXPECT_EQ(n.GetUlvo(1), nullptr);
    EXPECT_FALSE(n.IsFichierErreursOuvert(0));
}

TEST_F(MachineControleurs, ProgrammingAndMachineTrihedra)
{
    NCMachineMove m;
    ASSERT_EQ(m.Ouvre(EcritFichier()), 0);
    NCEtatMachine etat(&m);
    etat.DimensionnePositions(5);
    NCEtatCanal canal;
    canal.m_triedrePrincipal = NCConsult::Triedre(0, 1, 2);
    canal.m_origine.m_position.SetNbRegistres(5);
    NCVecteur3D o, x, y, z;
    m.GetTriedreMachine(etat, canal, o, x, y, z);
    EXPECT_TRUE(x.EgalAvecTolerance(NCVecteur3D(1, 0, 0), 1e-5f));
    EXPECT_TRUE(y.EgalAvecTolerance(NCVecteur3D(0, 1, 0), 1e-5f));
    EXPECT_TRUE(z.EgalAvecTolerance(NCVecteur3D(0, 0, 1), 1e-5f));
    // A working plane turned a quarter about Z and moved: the programmed X is the machine's Y.
    canal.m_planIncline.SetRotationAutour(NCVecteur3D(0, 0, 1), 1.5707964f);
    canal.m_planIncline.SetOrigine(NCVecteur3D(10, 0, 0));
    NCVecteur3D o2;
    m.GetTriedreProgramme(etat, canal, o2, x, y, z);
    EXPECT_TRUE(x.EgalAvecTolerance(NCVecteur3D(0, 1, 0), 1e-5f));
    EXPECT_TRUE(y.EgalAvecTolerance(NCVecteur3D(-1, 0, 0), 1e-5f));
    EXPECT_TRUE(z.EgalAvecTolerance(NCVecteur3D(0, 0, 1), 1e-5f));
    EXPECT_TRUE((o2 - o).EgalAvecTolerance(NCVecteur3D(10, 0, 0), 1e-3f));
    // Undefined principal axes leave the outputs as they are.
    canal.m_triedrePrincipal = NCConsult::Triedre(-1, -1, -1);
    NCVecteur3D garde(7, 7, 7);
    m.GetTriedreMachine(etat, canal, garde, x, y, z);
    EXPECT_EQ(garde.x, 7);
}

} // namespace
