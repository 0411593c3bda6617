/*
 * Tests how a configuration turns a text of axis names into register tables, and how a list of
 * configurations is searched, saved, reloaded and copied. The names are the lasting data: the
 * tables are derived from them against the machine's entities when MiseAJour runs, so they are
 * only current after that call. The list uses one Echange method for both writing and reading.
 */
#include <gtest/gtest.h>

#include <string>

#include "machine/kinematics/NCRtcpConfig.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/tests/FichierEssaiMachine.h"
#include "machine/model/tests/MachineEssai.h"

namespace {

std::string Noms(NCRtcpConfig& c)
{
    std::string s;
    // The brackets make an empty name visible, so that "[A][][C]" differs from "[A][C]".
    for (UINT i = 0; i < c.GetNomsAxes().GetNombre(); ++i)
        s += std::string("[") + c.GetNomsAxes().Element(i)->c_str() + "]";
    return s;
}

TEST(NCRtcpConfig, AxisNamesAreSeparatedByTwoBangs)
{
    // A separator at the end opens no further name, so "B!!" reads as one name and is written back
    // as "B". Leading or doubled separators do keep an empty name, and the text then comes back
    // unchanged.
    const struct {
        const char* texte;
        const char* noms;
        const char* ecrit;
    } cas[] = {
        {"B!!C", "[B][C]", "B!!C"},       {"B!!", "[B]", "B"},     {"", "", ""},
        {"A!!!!C", "[A][][C]", "A!!!!C"}, {"!!C", "[][C]", "!!C"}, {"AB", "[AB]", "AB"},
    };
    for (const auto& c : cas) {
        NCRtcpConfig config;
        config.LitValeur(c.texte);
        EXPECT_EQ(Noms(config), c.noms) << c.texte;
        CString texte;
        config.EcritValeur(texte);
        EXPECT_EQ(std::string(texte.c_str()), c.ecrit) << c.texte;
    }
}

// Registers 0 X, 1 Y, 2 Z; 3 A (rotary) carries 4 U (linear) which carries 5 C (rotary)
// carrying 6 W (linear); Z stands above A; 7 N is an entity without register.
void MachineRtcp(NCMachine& m)
{
    essai::Entite(m, "base", 0, -1, -1);
    const struct {
        const char* nom;
        int id, parent, registre;
        unsigned type;
    } axes[] = {{"X", 1, 0, 0, 0}, {"Y", 2, 1, 1, 0}, {"Z", 3, 0, 2, 0}, {"A", 4, 3, 3, 1},
                {"U", 5, 4, 4, 0}, {"C", 6, 5, 5, 1}, {"W", 7, 6, 6, 0}, {"N", 8, 0, -1, 5}};
    // Type 0 is made linear and type 1 rotary. The 5 of N matches neither test, so its joint stays
    // as Entite left it.
    for (const auto& a : axes) {
        NCMachineEntite* e = essai::Entite(m, a.nom, a.id, a.parent, a.registre);
        if (a.type == 0) e->GetLiaison().SetTranslation(NCVecteur3D(1, 0, 0), -1, 1);
        if (a.type == 1) e->GetLiaison().SetRotation(NCVecteur3D(), NCVecteur3D(0, 0, 1), -1, 1);
    }
}

TEST(NCRtcpConfig, RegisterTablesFollowTheMachine)
{
    NCMachine m;
    MachineRtcp(m);
    NCRtcpConfig* config = m.GetListeRtcpConfig().AjouteElement();
    // Two of the names must set no flag: N exists but has register -1, and no entity is called
    // inconnu.
    config->LitValeur("A!!C!!N!!inconnu");
    m.MiseAJour();
    const NCMachineFlag& rotatifs = config->GetRegistresRotatifs();
    const NCMachineFlag& lineaires = config->GetRegistresLineairesPortes();
    EXPECT_EQ(rotatifs.GetNombre(), 7u);
    const bool attenduRotatif[7] = {false, false, false, true, false, true, false};
    // U is carried by A, W by C and A (flagged once); X, Y and Z stand above them.
    const bool attenduLineaire[7] = {false, false, false, false, true, false, true};
    for (UINT r = 0; r < 7; ++r) {
        EXPECT_EQ(rotatifs.Get(r), attenduRotatif[r]) << r;
        EXPECT_EQ(lineaires.Get(r), attenduLineaire[r]) << r;
    }
    // A copy keeps the rotary table, not the carried one, until the machine rebuilds both.
    NCRtcpConfig copie;
    copie = *config;
    EXPECT_TRUE(copie.GetRegistresRotatifs().Get(5));
    EXPECT_FALSE(copie.GetRegistresLineairesPortes().Get(6));
    // Registers renumbered: the tables follow at the next recomputation.
    m.GetEntite(6)->SetRegistre(9);
    // Entity 6 is C. Its name still matches, so the rebuild clears flag 5 and sets flag 9, which
    // also requires the table to grow past its seven entries.
    m.MiseAJour();
    EXPECT_FALSE(config->GetRegistresRotatifs().Get(5));
    EXPECT_TRUE(config->GetRegistresRotatifs().Get(9));
}

TEST(NCRtcpConfig, ListAsNumberedChapters)
{
    NCListeRtcpConfig liste;
    NCRtcpConfig* a = liste.AjouteElement();
    a->LitValeur("B!!C");
    a->SetCanal(1);
    a->SetNumUlvo(2);
    a->SetPivot(NCVecteur3D(0, 0, 150));
    liste.AjouteElement()->SetType(3);
    // The search takes the channel first, then the ulvo number; the second configuration matches
    // neither call.
    EXPECT_EQ(liste.Cherche(1, 2), a);
    EXPECT_EQ(liste.Cherche(1, 3), nullptr);
    EXPECT_EQ(liste.GetConfig(2), nullptr);
    EXPECT_EQ(liste.GetConfig(-1), nullptr);

    DossierTemporaire dossier;
    const std::string texte = essai::Ecrit(dossier, [&](NCFile& f) { liste.Echange(f); });
    EXPECT_NE(texte.find("[rtcp config 0]\n\ntype = 0\ncanal = 1\nnum_ulvo = 2\nmode = B!!C\n"
                         "longueur pivot = 0.000000 0.000000 150.000000\n"),
              std::string::npos);
    EXPECT_NE(texte.find("[rtcp config 1]\n\ntype = 3\n"), std::string::npos);
    NCListeRtcpConfig lu;
    // Reading must replace what the list held: if this element of type 9 survived, the count would
    // be 3 and the indices below would shift.
    lu.AjouteElement()->SetType(9);
    essai::Lit(dossier, texte, [&](NCFile& f) { lu.Echange(f); });
    ASSERT_EQ(lu.GetNombre(), 2u);
    EXPECT_EQ(lu.GetConfig(1)->GetType(), 3u);
    EXPECT_EQ(Noms(*lu.GetConfig(0)), "[B][C]");
    NCListeRtcpConfig copie;
    copie = lu;
    EXPECT_EQ(copie.GetNombre(), 2u);
    EXPECT_EQ(copie.Cherche(1, 2)->GetPivot().z, 150.0f);
}

} // namespace
