// The status document's layout: items on one line separated by tabs, groups that received
// nothing dropped with their title, and the program information pages of a plan's state.
#include <gtest/gtest.h>

#include "controller/execution/tests/InstallationEssai.h"
#include "machine/state/EtatGammeCourante.h"
#include "ui/reports/NCDocumentStatut.h"
#include "ui/preferences/NCPreferenceLibOVN.h"
#include "ui/programs/NCInfoProgramme.h"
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

// The labels of the user's program-information items.
const CString& Libelle(UINT n) { return ListeInfoProgrammeCourante()->champs.Element(n)->libelle; }

int Compte(const CString& texte, const CString& motif)
{
    int n = 0;
    for (int p = texte.Find(motif); p >= 0; p = texte.Find(motif, p + 1)) ++n;
    return n;
}

TEST_F(DocumentStatutGamme, AStateGivesOnePageForEachChannelWithHeadingsOnlyForSeveral)
{
    NCDocumentStatut vide(m_dossier.Win("vide.rtf"));
    vide.Construit(nullptr);
    ASSERT_TRUE(vide.Ecrit());
    EXPECT_EQ(m_dossier.Lit("vide.rtf"), "");

    struct Cas {
        const char* plan;
        int canaux;
        int entetes;
    } cas[] = {{"fraiseuse3.ovn", 1, 0}, {"fraiseuse3_chargeur.ovn", 2, 2}};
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
        EXPECT_EQ(
            Compte(texte, CatalogueMessages.GetMessage(4, MsgStatut::GROUPE, MsgStatut::MACHINE, MsgStatut::CANAL)),
            c.entetes)
            << c.plan;
        // Each channel's page: its time section and its positions table; the mill's X axis.
        EXPECT_EQ(Compte(texte, " \\cf4\\b\\i0\\ul0 " + Libelle(54) + "\\par"), c.canaux) << c.plan;
        EXPECT_EQ(Compte(texte, "\n" + Libelle(29) + "\\cell\n"), c.canaux) << c.plan;
        EXPECT_GE(Compte(texte, "\nX\\cell\n"), 1) << c.plan;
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
    NCDocumentStatut tout;
    tout.Construit(&etat);
    EXPECT_NE(Texte(tout).Find(Libelle(25) + " "), -1);
    EXPECT_NE(Texte(tout).Find("\\cell"), -1);
    // The program number and the three positions off: their line and the table go, the
    // section's title stays.
    preferences.GetInfoProgramme().SetAffiche(25, false);
    for (UINT n : {30u, 31u, 32u}) preferences.GetInfoProgramme().SetAffiche(n, false);
    NCDocumentStatut choisi;
    choisi.Construit(&etat);
    const CString texte = Texte(choisi);
    PreferencesCourantes = avant;
    EXPECT_EQ(texte.Find(Libelle(25) + " "), -1) << LPCTSTR(texte);
    EXPECT_EQ(texte.Find("\\cell"), -1);
    EXPECT_NE(texte.Find(Libelle(24) + "\\par"), -1);
    EXPECT_NE(texte.Find(Libelle(26) + " "), -1);
}

} // namespace
