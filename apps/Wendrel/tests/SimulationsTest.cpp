// The simulation definitions of a document on the scripted host: their attributes, their
// list, their tools from the CAM setup sheet, their links to the selection and the capture
// of components and frames.
#include <gtest/gtest.h>

#include "apps/Wendrel/CAddinSettings.h"
#include "apps/Wendrel/CSimulationAttributes.h"
#include "apps/Wendrel/SC_Simulation.h"
#include "platform/cadhost/HoteCaoScripte.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/win32/tests/DossierTemporaire.h"

namespace {

// Fixture giving each test a new scripted host with one assembly, the attribute definitions and
// the settings. Simulations and lists are built against attributs, which members the host declares
// first.
class Simulations : public testing::Test {
protected:
    void SetUp() override
    {
        // Runs before the test body because simulations and lists store themselves as instances of
        // these definitions.
        attributs.DefineAttributes();
        // The third field of this state, "211121", is what NewSimulation later hands to a
        // simulation as its preferences.
        reglages.SetStateLine(2, "211121");
    }
    std::string Parametre(const char* instance, const char* nom)
    {
        AttributScripte* a = assemblage.Attribut(instance);
        if (!a || !a->GetParametre(nom)) return "<none>";
        ParametreScripte* p = static_cast<ParametreScripte*>(a->GetParametre(nom));
        if (p->type == 1) return std::string(p->texte);
        return std::to_string(p->reel);
    }

    // Members are built in declaration order: the host must precede the document it creates and
    // attributs, which takes its address.
    HoteCaoScripte hote;
    DocumentScripte& assemblage = hote.AjouteDocument(2, "Bracket Assy.SLDASM", "C:\\CAO\\Bracket Assy.SLDASM");
    CSimulationAttributes attributs{&hote};
    CAddinSettings reglages;
    NCScriptBoites boites;
};

TEST_F(Simulations, AttributeDefinitionsAndInstances)
{
    ASSERT_EQ(hote.definitions.size(), 4u);
    const DefinitionScripte& s = *hote.definitions["KVRDTX_Simulation"];
    ASSERT_EQ(s.parametres.size(), 10u);
    EXPECT_EQ(s.parametres[9].nom, "KVRDTX_Simulation_Prefs");
    EXPECT_TRUE(s.enregistree);
    EXPECT_EQ(hote.definitions["KVRDTX_Tools"]->parametres[3].type, 0);

    SC_Simulation sim(attributs, 3, "211121");
    sim.m_sName = "Op 1";
    sim.Save();
    sim.m_sName = "Op 2";
    sim.Save();
    EXPECT_EQ(Parametre("KVRDTX_Simulation[3]", "KVRDTX_Simulation_Name"), "Op 2") << "one instance, updated";
    // Counts the features that carry an attribute: a second Save that created another instance
    // instead of updating the first would give 2.
    int instances = 0;
    for (const auto& f : assemblage.fonctions) instances += f->attribut ? 1 : 0;
    EXPECT_EQ(instances, 1);

    // Integers travel as reals and come back truncated.
    static_cast<ParametreScripte*>(assemblage.Attribut("KVRDTX_Simulation[3]")->GetParametre("KVRDTX_Simulation_UID"))
        ->reel = 7.9;
    // Starts with id 0 so that the id can only come from the stored parameter. The instance is
    // still named [3], but its UID was set to 7.9, which reads back as 7 and not 8.
    SC_Simulation lue(attributs, 0, "");
    ASSERT_TRUE(attributs.ReadSimulation("KVRDTX_Simulation[3]", lue, nullptr));
    EXPECT_EQ(lue.m_nId, 7);
    EXPECT_EQ(lue.m_sName, "Op 2");
    SC_Simulation absente(attributs, 42, "x");
    EXPECT_FALSE(attributs.ReadSimulation("KVRDTX_Simulation[9]", absente, nullptr));
    EXPECT_EQ(absente.m_nId, 42) << "untouched";

    // A null document stands for the active one. An unknown or empty name returns false without a
    // message box, which the empty box list below confirms.
    EXPECT_FALSE(attributs.DeleteAttribute(nullptr, "KVRDTX_Simulation[9]"));
    EXPECT_FALSE(attributs.DeleteAttribute(nullptr, ""));
    EXPECT_TRUE(attributs.DeleteAttribute(nullptr, "KVRDTX_Simulation[3]"));
    EXPECT_TRUE(boites.GetBoites().empty());

    // A document of no known type finds no feature: the second write fails its creation.
    DocumentScripte& autre = hote.AjouteDocument(7, "x", "C:\\x");
    attributs.WriteSimulation("KVRDTX_Simulation[1]", sim, &autre);
    EXPECT_FALSE(attributs.ReadSimulation("KVRDTX_Simulation[1]", lue, &autre));
    attributs.WriteSimulation("KVRDTX_Simulation[1]", sim, &autre);
    ASSERT_EQ(boites.GetBoites().size(), 1u);
    EXPECT_EQ(boites.GetBoites()[0].texte, "ICreateInstance4 FAILED");

    hote.actif = nullptr;
    EXPECT_FALSE(attributs.ReadSimulation("KVRDTX_Simulation[1]", lue, nullptr)) << "no active document";
}

TEST_F(Simulations, ListOfTheDocumentNumbersItsSimulations)
{
    {
        // The inner scope destroys this list before the document is read again, so the second list
        // can rely only on what was stored in the attributes.
        SC_DocumentSimulation liste(attributs, reglages);
        liste.Load();
        EXPECT_TRUE(liste.IsLoaded());
        EXPECT_EQ(Parametre("KVRDTX_DocumentSimulation", "KVRDTX_DocumentSimulation_UID"), "1.000000");
        EXPECT_EQ(Parametre("KVRDTX_DocumentSimulation", "KVRDTX_DocumentSimulation_CHAINE"), "");
        SC_Simulation* a = liste.NewSimulation();
        SC_Simulation* b = liste.NewSimulation();
        SC_Simulation* c = liste.NewSimulation();
        EXPECT_EQ(c->m_nId, 3);
        EXPECT_EQ(c->GetPreferences(), "211121");
        EXPECT_EQ(liste.m_sIds, "1;2;3;");
        ASSERT_TRUE(liste.DeleteSimulation(b));
        EXPECT_EQ(liste.m_sIds, "1;3;");
        EXPECT_EQ(assemblage.Fonction("KVRDTX_Simulation[2]"), nullptr);
        // A deleted number is not given out again: 1, 2 and 3 were used and 2 was deleted, yet the
        // next simulation gets 4.
        EXPECT_EQ(liste.NewSimulation()->m_nId, 4);
        SC_Simulation etrangere(attributs, 9, "");
        EXPECT_FALSE(liste.DeleteSimulation(&etrangere));
        // The list now holds ids 1, 3 and 4, so index 2 is simulation 4. Deleting it leaves two
        // entries, and the current index 2 no longer exists.
        SC_Simulation* d = liste.GetSimulation(2);
        ASSERT_TRUE(liste.SelectSimulation(d));
        EXPECT_EQ(liste.m_nCurrent, 2);
        ASSERT_TRUE(liste.DeleteSimulation(d));
        EXPECT_EQ(liste.m_nCurrent, 0) << "past the end: back to the first";
        a->m_sName = "Op 1";
        a->Save();
        // GetName on an unnamed simulation builds a name from its id and also keeps it in m_sName,
        // as the next check shows.
        EXPECT_EQ(c->GetName(), "Sans Nom 3");
        EXPECT_EQ(c->m_sName, "Sans Nom 3");
    }
    // Opened again: the same simulations, in order.
    SC_DocumentSimulation relue(attributs, reglages);
    relue.Load();
    ASSERT_EQ(relue.GetCount(), 2);
    EXPECT_EQ(relue.GetSimulation(0)->m_sName, "Op 1");
    EXPECT_EQ(relue.GetSimulation(1)->m_nId, 3);
    // The counter is stored with the list: it stays at 5 although the highest surviving id is 3.
    EXPECT_EQ(relue.m_nNextId, 5);

    static_cast<ParametreScripte*>(
        assemblage.Attribut("KVRDTX_DocumentSimulation")->GetParametre("KVRDTX_DocumentSimulation_CHAINE"))
        ->texte = ";3;";
    // The chain ";3;" is read up to its first empty token, which comes before the 3, so that
    // simulation is not loaded.
    SC_DocumentSimulation vide(attributs, reglages);
    vide.Load();
    EXPECT_EQ(vide.GetCount(), 0) << "the first token is empty";
}

TEST_F(Simulations, PreferencesAskForTheExport)
{
    SC_Simulation s(attributs, 1, "");
    struct Cas {
        const char* prefs;
        bool demande, modeles;
    };
    // In these cases the sixth digit decides the export: 2 asks for it, 1 does not, and "22" is
    // too short to have one. Models are wanted when the first digit is 2 ("211112") or the third
    // ("112112"); "111112" exports without them.
    for (const Cas& c : {Cas{"211112", true, true}, Cas{"112112", true, true}, Cas{"111112", true, false},
                         Cas{"222221", false, false}, Cas{"22", false, false}}) {
        s.m_sPrefs = c.prefs;
        bool modeles = false;
        EXPECT_EQ(s.IsExportRequested(modeles), c.demande) << c.prefs;
        // The models flag is compared only when an export is requested; its value in the other
        // cases is not part of what is tested.
        if (c.demande) {
            EXPECT_EQ(modeles, c.modeles) << c.prefs;
        }
    }
}

TEST_F(Simulations, ToolsComeFromTheSetupSheetBottomUp)
{
    DossierTemporaire d;
    d.Ecrit("op.txt", "G0 X0\n");
    // The sheet shares the program's base name, op. A header value starts right after the equals
    // sign, so its leading space is kept, and the text after the closing bracket is dropped.
    d.Ecrit("op.set", "(SETUP SHEET)\n(PART = BRACKET)\n(MACHINE = Mill 3 Axis)\n(POST = Fanuc 0M) extra\n"
                      "(TOOLS)\n"
                      "( - 1      ENDMILL      10.000 )\n"
                      "( - 2      DRILL        6.0    )\n"
                      "( - x      ENDMILL      10.0   )\n"
                      "( - 3      TAP          8      )\n"
                      "( - 4      TAPERED BALL 4.0    )\n");
    SC_Simulation s(attributs, 5, "211121");
    s.SetProgramPath(d.Win("op.txt"), true);
    EXPECT_EQ(s.GetCamMachine(), " Mill 3 Axis");
    EXPECT_EQ(s.GetCamController(), " Fanuc 0M");
    ASSERT_EQ(s.m_tools.size(), 4u) << "the line whose number does not read is skipped";
    EXPECT_EQ(s.m_tools[0]->m_nId, 1);
    EXPECT_EQ(s.m_tools[0]->m_nSequence, 4) << "numbered from the bottom";
    EXPECT_EQ(s.m_tools[3]->m_nSequence, 1);
    // Tools keep the sheet's order in m_tools even though their sequence numbers run the other
    // way, so index 1 is the drill.
    const SC_SimulationTools& foret = *s.m_tools[1];
    EXPECT_EQ(foret.m_nIndex, 1) << "DRILL is always row 1";
    EXPECT_DOUBLE_EQ(foret.m_dRadius, 6.0);
    EXPECT_EQ(foret.GetShownName(), "For\xeat");
    CString libelle, texte;
    // Value numbers start at 0, so 2 is the drill's third and last value.
    EXPECT_TRUE(foret.GetValue(2, libelle, texte));
    EXPECT_EQ(libelle, "Angle");
    EXPECT_EQ(texte, "118.000000");
    EXPECT_FALSE(foret.GetValue(3, libelle, texte)) << "no fourth value for a drill";
    const SC_SimulationTools& taraud = *s.m_tools[2];
    EXPECT_EQ(taraud.GetKindCode(), 9);
    EXPECT_EQ(taraud.m_dValeurs[2], 5.0);
    // An unmatched name does not drop the tool: it stays in the list with row -1 and zero values.
    // The full name "TAPERED BALL ENDMILL", tried at the end of this test, matches row 11.
    EXPECT_EQ(s.m_tools[3]->m_nIndex, -1) << "TAPERED BALL is not a whole CAM name";
    EXPECT_EQ(s.m_tools[3]->m_dValeurs[0], 0.0);
    EXPECT_EQ(s.m_tools[0]->GetColumnText(2), "10.000000");
    // Tool instances are named by the simulation's id and then a tool number, here simulation 5.
    EXPECT_NE(assemblage.Fonction("KVRDTX_Tools[5][1]"), nullptr);
    EXPECT_NE(assemblage.Fonction("KVRDTX_Simulation[5]"), nullptr);

    // The tools read back from the document in the sheet's order; reading the sheet again
    // replaces them.
    SC_Simulation relue(attributs, 5, "");
    relue.LoadTools();
    ASSERT_EQ(relue.m_tools.size(), 4u);
    EXPECT_EQ(relue.m_tools[1]->m_sDefinition, "DRILL");
    // Reading starts from the bottom, so the trailing empty line ends it before the ENDMILL line
    // is reached. The earlier tools are removed from the document as well as from memory.
    d.Ecrit("op.set", "(SETUP SHEET)\n( - 1      ENDMILL      10.000 )\n\n");
    s.ReadSetupSheet();
    EXPECT_TRUE(s.m_tools.empty()) << "the sheet ends with an empty line";
    EXPECT_EQ(assemblage.Fonction("KVRDTX_Tools[5][1]"), nullptr);

    SC_SimulationTools t;
    t.m_sDefinition = "TAPERED BALL ENDMILL";
    t.SetType();
    EXPECT_EQ(t.m_nIndex, 11);
    EXPECT_EQ(t.m_dValeurs[3], 0.0) << "kind 3 keeps its values";
}

TEST_F(Simulations, LinksFollowTheSelectionByMarkAndRelease)
{
    // Elements 9 to 11 hold the translation; 0.02 comes back below as the captured origin's y. The
    // box lists the minimum corner and then the maximum, so b[3], 0.1, becomes m_dMax[0].
    const double t[16] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0.01, 0.02, 0.03, 1, 0, 0, 0};
    const double b[6] = {0, 0, 0, 0.1, 0.05, 0.02};
    ComposantScripte& brut1 = assemblage.AjouteComposant("C:\\CAO\\Bloc.SLDPRT", t, b, 0);
    ComposantScripte& brut2 = assemblage.AjouteComposant("C:\\CAO\\Bloc 2.SLDPRT", t, b, 3);
    ComposantScripte& bride = assemblage.AjouteComposant("C:\\CAO\\Etau.SLDPRT", t, b, 1);
    FonctionScripte& repere = assemblage.AjouteRepere("Machine", t);
    assemblage.Selectionne(&brut1, 20, 2);
    assemblage.Selectionne(&bride, 20, 4);
    assemblage.Selectionne(&brut2, 20, 2);
    assemblage.Selectionne(static_cast<HoteFonction*>(&repere), 61, 8);

    SC_Simulation s(attributs, 1, "211121");
    // Link names read [simulation][release][mark][rank]. The rank counts within a mark, so brut2,
    // third in the selection, is the second of mark 2 and gets [1][1][2][2].
    ASSERT_TRUE(s.LinkSelection());
    EXPECT_EQ(s.m_nRelease, 1);
    for (const char* n :
         {"KVRDTX_LO_[1][1][2][1]", "KVRDTX_LO_[1][1][2][2]", "KVRDTX_LO_[1][1][4][1]", "KVRDTX_LO_[1][1][8][1]"})
        EXPECT_NE(assemblage.Attribut(n), nullptr) << n;
    EXPECT_EQ(assemblage.Attribut("KVRDTX_LO_[1][1][2][2]")->composant, &brut2);
    EXPECT_EQ(Parametre("KVRDTX_LO_[1][1][4][1]", "KVRDTX_LinkObject_P1"), "KVRDTX_LO_[1][1][4][1]");
    EXPECT_EQ(Parametre("KVRDTX_Simulation[1]", "KVRDTX_Simulation_NumRelease"), "1.000000");

    // Linking comes before deleting because DeleteOldLinks clears the selection that LinkSelection
    // reads. This second call writes release 2, and only release 1 is then removed.
    ASSERT_TRUE(s.LinkSelection());
    s.DeleteOldLinks();
    EXPECT_EQ(assemblage.Attribut("KVRDTX_LO_[1][1][2][1]"), nullptr);
    EXPECT_EQ(assemblage.Attribut("KVRDTX_LO_[1][1][8][1]"), nullptr);
    EXPECT_NE(assemblage.Attribut("KVRDTX_LO_[1][2][2][2]"), nullptr) << "the new release stays";
    EXPECT_TRUE(assemblage.selection.empty()) << "the selection is cleared first";

    // Restoring the selection stops a mark at its first gap.
    attributs.DeleteAttribute(nullptr, "KVRDTX_LO_[1][2][2][1]");
    // With rank 1 of mark 2 gone, rank 2 is not tried although it still exists. Marks 4 and 8 are
    // searched separately and still give the vise and the frame.
    ASSERT_TRUE(s.SelectLinked());
    ASSERT_EQ(assemblage.selection.size(), 2u);
    EXPECT_EQ(assemblage.selection[0].objet, static_cast<HoteObjet*>(static_cast<HoteComposant*>(&bride)));
    EXPECT_EQ(assemblage.selection[0].marque, 4);
    EXPECT_EQ(assemblage.selection[1].marque, 8);

    // Capture: components by their mark, with their units; without a coordinate system no frame.
    assemblage.selection.clear();
    // Mark 2 goes to the stock, 1 to the parts and 4 to the fixtures. The same vise selected again
    // under mark 32 adds nothing.
    assemblage.Selectionne(&brut1, 20, 2);
    assemblage.Selectionne(&brut2, 20, 1);
    assemblage.Selectionne(&bride, 20, 4);
    assemblage.Selectionne(&bride, 20, 32);
    ASSERT_TRUE(s.CaptureSelection());
    EXPECT_FALSE(s.m_bMachineFrame);
    EXPECT_FALSE(s.m_bCamFrame);
    ASSERT_EQ(s.m_stock.size(), 1u);
    ASSERT_EQ(s.m_parts.size(), 1u);
    ASSERT_EQ(s.m_fixtures.size(), 1u) << "a component of another mark is not captured";
    // The document's unit code is translated: brut2 was added with 3 and gives 1, the vise with 1
    // and gives -1.
    EXPECT_EQ(s.m_parts[0]->m_placement.unit, 1);
    EXPECT_EQ(s.m_fixtures[0]->m_placement.unit, -1) << "centimetres";
    // The element name comes from the file "Bloc 2.SLDPRT", without its extension and with the
    // space turned into an underscore.
    EXPECT_EQ(s.m_parts[0]->GetElementName(), "Bloc_2");
    EXPECT_NEAR(s.m_stock[0]->m_placement.origin.y, 0.02, 1e-12);
    EXPECT_NEAR(s.m_stock[0]->m_dMax[0], 0.1, 1e-12);

    assemblage.selection.clear();
    // An empty selection makes the capture fail and also empties the lists of the previous
    // capture, so old components do not linger.
    EXPECT_FALSE(s.CaptureSelection());
    EXPECT_TRUE(s.m_stock.empty());
}

} // namespace
