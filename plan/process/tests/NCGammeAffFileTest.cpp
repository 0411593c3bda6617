/*
 * Checks how the display settings of a plan (views, colours, cut angles, per-view types and
 * visibility) go to a .scn text file beside the plan and come back. The tests run on a fixture
 * plan of seven elements whose simulation state holds the placed part, stock and fixture, plus the
 * floor and a toolpath. They either write the file, change the values and read it back, or put a
 * hand-written file in the work folder and read that. The accessors cast by fixed position without
 * checking the type, so the order in which the elements are created must match them.
 */
#include "plan/process/NCGammeAffFile.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/state/NCAttributObjet.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatObjet.h"
#include "plan/current/NCGammeSelection.h"
#include "plan/elements/NCGammeBride.h"
#include "plan/elements/NCGammeBrut.h"
#include "plan/elements/NCGammeOutilLib.h"
#include "plan/elements/NCGammePiece.h"
#include "plan/elements/NCGammeSol.h"
#include "plan/process/tests/EnvironnementGamme.h"
#include "scene/objects/NCSol.h"
#include "scene/sets/NCBride.h"
#include "scene/sets/NCBrut.h"
#include "scene/sets/NCObjetElement.h"
#include "tools/library/NCOutilLib.h"

namespace {

using E = NCGammeElement;

// A plan at travail/p.ovn: a light, a part, a stock, a fixture, a floor, a tool library and
// a second stock (positions 0 to 6), and a simulation state with one attribute per object
// and the floor and a toolpath among the placed objects.
class NCGammeAffFileTest : public EnvironnementGamme {
protected:
    void SetUp() override
    {
        // The base fixture logs the user in and hooks the journal before the plan receives its
        // elements.
        EnvironnementGamme::SetUp();
        // This order gives the positions that the accessors and the section names rely on: the
        // part at 1 is written as [GAMME_Piece1], the second stock at 6 as [GAMME_Brut6].
        for (int type :
             {E::TYPE_LIGHT, E::TYPE_PIECE, E::TYPE_BRUT, E::TYPE_BRIDE, E::TYPE_SOL, E::TYPE_OUTIL_LIB, E::TYPE_BRUT})
            gamme.AjouteElement(gamme.CreerElement(type));
        gamme.SetNomFichier(m_dossier.Win("travail/p.ovn"));
        NCEtat* etat = gamme.GetEtat(0);
        // Only the first stock is placed in the state. The one at position 6 still gets its
        // section in the file, because sections of elements follow the plan, not the state.
        etat->AjoutePiece(Piece()->GetObjetElement(), Piece(), -1, nullptr);
        etat->AjouteBrut(Brut(2)->GetBrut(), Brut(2), -1, nullptr);
        etat->AjouteBride(Bride()->GetBride(), Bride(), -1, nullptr);
        etat->MiseAJourListes();
        // The object set may not exist yet, in which case it is created; the two objects below
        // need it.
        NCEtatObjet* objets = etat->GetEtatObjet() ? etat->GetEtatObjet() : etat->CreeEtatObjet();
        // The type given here is the key by which Objet() finds the object again, and it decides
        // the section: the floor goes to [att_sol], the toolpath to [att_traj].
        objets->AjouteObjet(NCAttributObjet::ZERO_MACHINE, Sol()->GetSol(), Sol(), nullptr, 0, nullptr);
        objets->AjouteObjet(NCAttributObjet::TRAJECTOIRE, &trajectoire, nullptr, nullptr, 0, nullptr);
    }

    NCGammePiece* Piece() { return static_cast<NCGammePiece*>(gamme.GetElementPosition(1)); }
    NCGammeBrut* Brut(int position) { return static_cast<NCGammeBrut*>(gamme.GetElementPosition(position)); }
    NCGammeBride* Bride() { return static_cast<NCGammeBride*>(gamme.GetElementPosition(3)); }
    NCGammeSol* Sol() { return static_cast<NCGammeSol*>(gamme.GetElementPosition(4)); }
    NCOutilLib* Lib() { return gamme.GetElementPosition(5)->GetOutilLib(); }
    // Element() gives the address of the stored pointer, hence the dereference. The tests use
    // indexes 0 to 2.
    NCAttribut* Attribut(UINT i) { return *gamme.GetEtat(0)->GetAttributs().Element(i); }
    NCAttribut* Objet(int type) { return ChercheObjetType(gamme.GetEtat(0)->GetEtatObjet(), 0, type); }
    std::string Scn() { return m_dossier.Lit("travail/p.scn"); }

    NCGammeSelection gamme;
    NCObjetGraphique trajectoire;
};

TEST_F(NCGammeAffFileTest, WritingThenReadingRestoresViewsColoursAnglesAndPerViewProperties)
{
    // Each value set from here on differs from the one put back before the reading, so a setting
    // that is not restored makes the test fail.
    NCGLVue vue;
    vue.m_sNom = "face";
    vue.m_fZoom = 42.0f;
    vue.m_nReference = NCGLVue::REFERENCE_BRUT;
    gamme.AjouteVue(vue);
    // A second view, left at its defaults, shows that views are numbered from 0 and all written.
    gamme.AjouteVue(NCGLVue());
    Piece()->GetObjetElement()->SetCouleur(NCCouleur::CouleurPalette(3));
    Brut(2)->GetBrut()->SetCouleur(NCCouleur::CouleurPalette(4));
    Brut(2)->GetBrut()->SetAnglesCoupe(30.0f, 120.0f);
    Bride()->GetBride()->SetCouleur(NCCouleur::CouleurPalette(5));
    Sol()->GetSol()->SetCouleurIndex(1, NCCouleur::CouleurPalette(9));
    Lib()->SetCouleurCoupant(NCCouleur::CouleurPalette(10));
    Attribut(0)->SetTypeAff(3, 5);
    Attribut(2)->SetAffiche(1, false);
    Objet(NCAttributObjet::ZERO_MACHINE)->SetTypeAff(2, 1);
    Objet(NCAttributObjet::TRAJECTOIRE)->SetAffiche(0, false);
    gamme.SetPlansCoupeOpenGL(false);
    ASSERT_EQ(gamme.EcritAffichage(), 0);

    const std::string texte = Scn();
    // rfind from position 0 can match only at the start of the text, so this tests that the header
    // comes first.
    EXPECT_EQ(texte.rfind("[[Type Affichage ORVANIXV8]]", 0), 0u) << texte;
    for (const char* section :
         {"[sauvegarde vue 0]", "[sauvegarde vue 1]", "[GAMME_Piece1]", "[GAMME_Brut2]", "[GAMME_Bride3]",
          "[GAMME_Sol4]", "[GAMME_OutilLib5]", "[GAMME_Brut6]", "[NCObjetColSpecial]", "[attribut0:nouvelle_section]",
          "[attribut2:nouvelle_section]", "[att_sol:nouvelle_section]", "[att_traj:nouvelle_section]"})
        EXPECT_NE(texte.find(section), std::string::npos) << section;
    // Two views give the sections 0 and 1; a third would be a view too many.
    EXPECT_EQ(texte.find("[sauvegarde vue 2]"), std::string::npos);

    // Everything changed back, then read.
    gamme.GetListeVues().Vide();
    // The three objects are of different classes, so they are brought to their common base to
    // share one loop.
    for (NCObjet* o : {static_cast<NCObjet*>(Piece()->GetObjetElement()), static_cast<NCObjet*>(Brut(2)->GetBrut()),
                       static_cast<NCObjet*>(Bride()->GetBride())})
        o->SetCouleur(NCCouleur::CouleurPalette(1));
    Brut(2)->GetBrut()->SetAnglesCoupe(0.0f, 90.0f);
    Sol()->GetSol()->SetCouleurIndex(1, NCCouleur::CouleurPalette(1));
    Lib()->SetCouleurCoupant(NCCouleur::CouleurPalette(1));
    Attribut(0)->SetTypeAff(3, 2);
    Attribut(2)->SetAffiche(1, true);
    Objet(NCAttributObjet::ZERO_MACHINE)->SetTypeAff(2, 2);
    Objet(NCAttributObjet::TRAJECTOIRE)->SetAffiche(0, true);
    gamme.SetPlansCoupeOpenGL(true);
    ASSERT_EQ(gamme.LitAffichage(), 0);

    ASSERT_EQ(gamme.GetListeVues().GetNombre(), 2u);
    const NCGLVue& lue = *gamme.GetListeVues().Element(0);
    EXPECT_EQ(lue.m_sNom, CString("face"));
    EXPECT_FLOAT_EQ(lue.m_fZoom, 42.0f);
    EXPECT_EQ(lue.m_nReference, NCGLVue::REFERENCE_BRUT);
    // The test never sets this flag itself; a view that has been read must have it true.
    EXPECT_TRUE(lue.m_bAjustee);
    EXPECT_EQ(Piece()->GetObjetElement()->GetCouleur(0), NCCouleur::CouleurPalette(3));
    EXPECT_EQ(Brut(2)->GetBrut()->GetCouleur(0), NCCouleur::CouleurPalette(4));
    EXPECT_FLOAT_EQ(Brut(2)->GetBrut()->GetAngleDebutCoupe(), 30.0f);
    EXPECT_FLOAT_EQ(Brut(2)->GetBrut()->GetAngleOuvertureCoupe(), 120.0f);
    EXPECT_EQ(Bride()->GetBride()->GetCouleur(0), NCCouleur::CouleurPalette(5));
    EXPECT_EQ(Sol()->GetSol()->GetCouleur(1), NCCouleur::CouleurPalette(9));
    EXPECT_EQ(Lib()->GetCouleurCoupant(), NCCouleur::CouleurPalette(10));
    EXPECT_EQ(Attribut(0)->GetTypeAff(3), 5);
    EXPECT_FALSE(Attribut(2)->IsAffiche(1));
    EXPECT_EQ(Objet(NCAttributObjet::ZERO_MACHINE)->GetTypeAff(2), 1);
    EXPECT_FALSE(Objet(NCAttributObjet::TRAJECTOIRE)->IsAffiche(0));
    EXPECT_FALSE(gamme.IsPlansCoupeOpenGL());
}

TEST_F(NCGammeAffFileTest, AttributeSectionsGoToTheAttributesInFileOrderAndTheSurplusIsSkipped)
{
    // As the job builder writes them: numbered from 10, more sections than attributes, no
    // cut-plane section and a toolpath section.
    std::string texte = "[[Type Affichage ORVANIXV8]]\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n";
    // The numbers 10 to 14 are not used as indexes: section 10 goes to attribute 0, 11 to 1, 12 to
    // 2, and sections 13 and 14 find no attribute left. In "6,1" the first number is the display
    // type, the second the visibility.
    for (int i = 10; i < 15; ++i)
        texte += "[attribut" + std::to_string(i) + ":nouvelle_section]\naffichage taille = 1\naffichage 0 = 6,1\n";
    // The type stays 1 and the 0 hides the toolpath in view 0.
    texte += "[att_traj:nouvelle_section]\naffichage taille = 1\naffichage 0 = 1,0\n";
    m_dossier.Ecrit("travail/p.scn", texte);
    // Set to false first, so that the true expected below can only come from reading a file
    // without a cut-plane section.
    gamme.SetPlansCoupeOpenGL(false);
    ASSERT_EQ(gamme.LitAffichage(), 0);
    for (UINT i = 0; i < 3; ++i) EXPECT_EQ(Attribut(i)->GetTypeAff(0), 6) << i;
    EXPECT_FALSE(Objet(NCAttributObjet::TRAJECTOIRE)->IsAffiche(0));
    EXPECT_TRUE(gamme.IsPlansCoupeOpenGL());
}

TEST_F(NCGammeAffFileTest, AStateWithoutToolpathIgnoresItsSectionAndAPlanWithoutStateWritesNothing)
{
    // This plan has a simulation state but no toolpath in it, so the [att_traj] section has no
    // object to go to. That is not an error: the status stays 0.
    NCGammeSelection autre;
    autre.AjouteElement(autre.CreerElement(E::TYPE_LIGHT));
    autre.SetNomFichier(m_dossier.Win("travail/q.ovn"));
    m_dossier.Ecrit("travail/q.scn", "[[Type Affichage ORVANIXV8]]\n[Version]\nVersion ft = 0.2\nVersion = 1.0\n"
                                     "[att_traj:nouvelle_section]\naffichage taille = 1\naffichage 0 = 1,0\n");
    EXPECT_EQ(autre.LitAffichage(), 0);

    NCGamme simple; // a plain plan has no simulation state
    simple.SetNomFichier(m_dossier.Win("travail/r.ovn"));
    // Without a state both directions answer 1, and no empty file is left behind.
    EXPECT_EQ(simple.EcritAffichage(), 1);
    EXPECT_EQ(simple.LitAffichage(), 1);
    EXPECT_FALSE(m_dossier.Existe("travail/r.scn"));
}

TEST_F(NCGammeAffFileTest, TheFileLiesBesideThePlanWhateverDotsItsFoldersHold)
{
    // Only the file name is searched for a dot; the one in "dossier.v2" is left alone.
    gamme.SetNomFichier("T:\\dossier.v2\\plan.ovn");
    EXPECT_EQ(NomFichierAffichage(gamme), CString("T:\\dossier.v2\\plan.scn"));
    gamme.SetNomFichier("T:\\plans\\carter.op10.ovn");
    // The name is cut at its first dot, not its last: "carter.op10.ovn" gives "carter.scn",
    // without "op10".
    EXPECT_EQ(NomFichierAffichage(gamme), CString("T:\\plans\\carter.scn"));
}

TEST_F(NCGammeAffFileTest, ColoursOfTheLastExchangeAreListedInElementOrder)
{
    NCEtat* etat = gamme.GetEtat(0);
    // The exchange object is used directly here, because the list of colours belongs to it and not
    // to the plan.
    NCGammeAffFile fichier(&etat->GetAttributs(), etat->GetEtatObjet(), &gamme);
    ASSERT_EQ(fichier.SauveSous(m_dossier.Win("travail/c.scn")), 0);
    // Part, stock, fixture (one each), floor (two), library (four), second stock.
    ASSERT_EQ(fichier.GetCouleurs().GetNombre(), 10u);
    // By the count above, the part is at 0, the stock at 1, the fixture at 2, the floor at 3 and
    // 4, the library at 5 to 8 and the second stock at 9. The light gives no colour.
    EXPECT_EQ(*fichier.GetCouleurs().Element(0), Piece()->GetObjetElement()->GetCouleur(0));
    EXPECT_EQ(*fichier.GetCouleurs().Element(5), Lib()->GetCouleurNonCoupant());
    EXPECT_EQ(*fichier.GetCouleurs().Element(9), Brut(6)->GetBrut()->GetCouleur(0));
}

} // namespace
