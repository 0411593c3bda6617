// The status document's layout: items on one line separated by tabs, groups that received
// nothing dropped with their title, and the channel blocks of a plan's state.
#include <gtest/gtest.h>

#include "controller/execution/tests/InstallationEssai.h"
#include "machine/state/EtatGammeCourante.h"
#include "ui/reports/NCDocumentStatut.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/ressources/NumerosFenetres.h"

namespace {

CString Texte(const NCDocumentStatut& d)
{
    CString t;
    for (int i = 0; i < d.GetNbLignes(); ++i) t += d.GetLigne(i) + "\n";
    return t;
}

TEST(NCDocumentStatut, ItemsShareALineAndAnEmptyGroupIsDropped)
{
    NCDocumentStatut d;
    d.Paragraphe("start", 1, false, false);
    const int avant = d.GetNbLignes();
    d.DebutGroupe("Empty");
    d.DebutGroupe("Feeds");
    // The empty group's blank line, title and empty line are gone; the blank line before
    // the second title is there, since something was written before the first.
    EXPECT_EQ(d.GetNbLignes(), avant + 3);
    EXPECT_EQ(Texte(d).Find("Empty"), -1);
    d.AjouteItem("F", "100", false);
    d.AjouteItem("S", "", false);
    d.AjouteItem("", "3000", false);
    const CString ligne = d.GetLigne(d.GetNbLignes() - 1);
    EXPECT_EQ(ligne, " \\cf4\\b0\\i0\\ul0 F \\cf4\\b0\\i0\\ul0  :  \\cf1\\b0\\i0\\ul0 100 \\cf0\\b0\\i0\\ul0 \\tab "
                     "\\cf4\\b0\\i0\\ul0 S \\cf0\\b0\\i0\\ul0 \\tab \\cf1\\b0\\i0\\ul0 3000\\par");
    // After an empty line the next item starts a line of its own, without a tab.
    d.LignesVides(1);
    d.AjouteItem("T", "1", false);
    EXPECT_EQ(d.GetLigne(d.GetNbLignes() - 1).Find("\\tab"), -1);

    // A first group that stays empty leaves no blank line in front of the next title.
    NCDocumentStatut e;
    e.DebutGroupe("Empty");
    e.DebutGroupe("Next");
    EXPECT_EQ(e.GetLigne(0), " \\cf4\\b\\i0\\ul0 Next\\par");
    EXPECT_TRUE(e.Reinitialise());
    EXPECT_EQ(e.GetNbLignes(), 0);
}

class DocumentStatutGamme : public InstallationEssai {};

TEST_F(DocumentStatutGamme, AStateGivesOneBlockForEachChannelWithHeadingsOnlyForSeveral)
{
    NCDocumentStatut vide(m_dossier.Win("vide.rtf"));
    vide.Construit(nullptr);
    ASSERT_TRUE(vide.Ecrit());
    EXPECT_EQ(m_dossier.Lit("vide.rtf"), "");

    struct Cas {
        const char* plan;
        int entetes;
    } cas[] = {{"fraiseuse3.ovn", 0}, {"fraiseuse3_chargeur.ovn", 2}};
    for (const Cas& c : cas) {
        NCGammeSelection& g = Recalcule(c.plan);
        NCDocumentStatut d;
        // The state at the end of the run: every record replayed from the initial state.
        NCEtat etat;
        MetAJourEtatGammeCourante(etat);
        NCConsult::ListeRecords* liste = g.GetListeRecordsCourante();
        ASSERT_NE(liste, nullptr);
        for (UINT r = 0; r < liste->GetNombre(); ++r)
            for (UINT p = 0; p < liste->GetRecord(r)->GetNombrePas(); ++p) liste->GetRecord(r)->Applique(p, &etat);
        d.Construit(&etat);
        const CString texte = Texte(d);
        int entetes = 0;
        for (int p =
                 texte.Find(CatalogueMessages.GetMessage(4, MsgStatut::GROUPE, MsgStatut::MACHINE, MsgStatut::CANAL));
             p >= 0;
             p = texte.Find(CatalogueMessages.GetMessage(4, MsgStatut::GROUPE, MsgStatut::MACHINE, MsgStatut::CANAL),
                            p + 1))
            ++entetes;
        EXPECT_EQ(entetes, c.entetes) << c.plan;
        EXPECT_NE(texte.Find(CatalogueMessages.GetMessage(4, MsgStatut::GROUPE, MsgStatut::POSITION, 0)), -1) << c.plan;
        EXPECT_NE(texte.Find("X : "), -1) << c.plan;
        EXPECT_EQ(d.GetLigne(d.GetNbLignes() - 1), "}");
    }
}

TEST_F(DocumentStatutGamme, AStatusItemSwitchedOffLeavesItsLineOut)
{
    NCPreferenceLibOVN preferences;
    NCPreferenceLib* avant = PreferencesCourantes;
    PreferencesCourantes = &preferences;
    Recalcule("fraiseuse3.ovn");
    NCEtat etat;
    MetAJourEtatGammeCourante(etat);
    const CString ligne =
        CatalogueMessages.GetMessage(4, MsgStatut::GROUPE, MsgStatut::POSITION_PROGRAMME, MsgStatut::LIGNE);
    const CString position = CatalogueMessages.GetMessage(4, MsgStatut::GROUPE, MsgStatut::POSITION, 0);
    NCDocumentStatut tout;
    tout.Construit(&etat);
    EXPECT_NE(Texte(tout).Find(ligne), -1);
    EXPECT_NE(Texte(tout).Find("X : "), -1);
    // The program position's lines and the position off: the position group goes whole.
    preferences.GetInfoProgramme().SetAffiche(NCInfoProgramme::CHAMP_NUMERO_PROGRAMME, false);
    preferences.GetInfoProgramme().SetAffiche(NCInfoProgramme::CHAMP_POSITION, false);
    NCDocumentStatut choisi;
    choisi.Construit(&etat);
    const CString texte = Texte(choisi);
    PreferencesCourantes = avant;
    EXPECT_EQ(texte.Find(ligne + " : "), -1) << LPCTSTR(texte);
    EXPECT_EQ(texte.Find("X : "), -1);
    EXPECT_EQ(texte.Find(position), -1);
    EXPECT_NE(texte.Find(CatalogueMessages.GetMessage(4, MsgStatut::GROUPE, MsgStatut::OUTIL_COUPE, MsgStatut::OUTIL)),
              -1);
}

} // namespace
