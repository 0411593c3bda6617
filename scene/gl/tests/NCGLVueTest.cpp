/*
 * Checks what a view keeps when it is saved, copied or switched to another reference, and how the
 * list of views deletes, fills and copies. The saving tests send a view through a text file in a
 * temporary folder: Ecrit writes it, Lit reads it back, and both go through the same Echange call
 * inside a section of the same name. The copying, switching and list tests work in memory only.
 */
#include "scene/gl/NCGLVue.h"

#include <gtest/gtest.h>

#include "core/files/tests/NCFileTestOutils.h"

namespace {

// Writes the view alone in a chapter "vue" of a test file, and reads one back.
std::string Ecrit(NCGLVue& vue, const DossierTemporaire& dossier)
{
    essai::NCFichierEssai fichier("1.0", [&](NCFile& f) {
        f.EchangeSection("vue");
        return vue.Echange(f);
    });
    // ASSERT macros need a function returning void, so a failed save is recorded with EXPECT and
    // the file is read anyway.
    EXPECT_EQ(fichier.SauveSous(dossier.Chemin("vue.txt")), 0);
    return dossier.Lit("vue.txt");
}

void Lit(NCGLVue& vue, const DossierTemporaire& dossier)
{
    essai::NCFichierEssai fichier("1.0", [&](NCFile& f) {
        // Without the section the view keeps the values it came with, which the caller's
        // comparisons then reveal.
        if (f.EchangeSection("vue") == NCFile::ECHANGE_Section) vue.Echange(f);
        return 4;
    });
    EXPECT_EQ(fichier.Charge(dossier.Chemin("vue.txt")), 0);
}

TEST(NCGLVueTest, NewViewIsWrittenWithItsDefaults)
{
    DossierTemporaire dossier;
    NCGLVue vue;
    const std::string texte = Ecrit(vue, dossier);
    // Each text is searched for anywhere in the file, so neither the order of the fields nor
    // additional lines matter. A failure prints the whole file.
    for (const char* ligne : {"reference affichage = 2", "reference affichage head = 1", "zoom = 0", "suivre_brut = 0",
                              "indice_machine = 0", "indice_head = 0"})
        EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << "\n" << texte;
    // The search stops at the equals sign: the four numbered lines must exist, but their values
    // are not checked.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(texte.find("position_observateur " + std::to_string(i) + " ="), std::string::npos) << i;
}

TEST(NCGLVueTest, ExchangeRoundTripsEveryStoredFieldButNotTheFittedFlag)
{
    DossierTemporaire dossier;
    NCGLVue vue;
    vue.m_sNom = "dessus";
    vue.m_repereObservateur.SetVueIsometrique();
    vue.m_repereObservateur.SetOrigine(NCVecteur3D(10.5f, -2.0f, 3.25f));
    vue.m_fZoom = 125.5f;
    vue.m_bAjustee = true;
    vue.m_nReference = NCGLVue::REFERENCE_BRUT;
    // The five indices set in this test run from 1 to 5 without a repeat, so two fields swapped
    // between writing and reading would show.
    vue.m_nIndiceMachine = 1;
    vue.m_nIndiceTable = 2;
    vue.m_nIndiceBrut = 3;
    vue.m_bSuivreBrut = true;
    vue.m_nReferenceTete = NCGLVue::TETE_TOUTES;
    vue.m_nIndiceCanal = 4;
    vue.m_nIndiceTete = 5;
    Ecrit(vue, dossier);

    NCGLVue lue;
    Lit(lue, dossier);
    EXPECT_EQ(lue.m_sNom, CString("dessus"));
    // The frame has passed through text, hence a small tolerance instead of exact equality.
    EXPECT_TRUE(lue.m_repereObservateur.IsEgal(vue.m_repereObservateur, 1e-5f));
    EXPECT_FLOAT_EQ(lue.m_fZoom, 125.5f);
    // The flag was true in the written view, so false here shows that reading does not bring it
    // back.
    EXPECT_FALSE(lue.m_bAjustee);
    EXPECT_EQ(lue.m_nReference, NCGLVue::REFERENCE_BRUT);
    EXPECT_EQ(lue.m_nIndiceMachine, 1);
    EXPECT_EQ(lue.m_nIndiceTable, 2);
    EXPECT_EQ(lue.m_nIndiceBrut, 3);
    EXPECT_TRUE(lue.m_bSuivreBrut);
    EXPECT_EQ(lue.m_nReferenceTete, NCGLVue::TETE_TOUTES);
    EXPECT_EQ(lue.m_nIndiceCanal, 4);
    EXPECT_EQ(lue.m_nIndiceTete, 5);
}

TEST(NCGLVueTest, CopyLeavesThePerReferenceSlotsAndTheReferenceFrame)
{
    NCGLVue source;
    source.m_sNom = "a";
    source.m_fZoom = 3.0f;
    source.m_bAjustee = true;
    source.m_repereBase.SetOrigine(NCVecteur3D(1, 2, 3));
    // These two values differ from those of a new view, so the last two checks would fail if Copie
    // took them over.
    source.m_repereReference.SetOrigine(NCVecteur3D(7, 7, 7));
    source.m_zoomsReference[2] = 9.0f;

    NCGLVue copie;
    copie.Copie(source);
    EXPECT_EQ(copie.m_sNom, CString("a"));
    EXPECT_FLOAT_EQ(copie.m_fZoom, 3.0f);
    EXPECT_TRUE(copie.m_bAjustee);
    EXPECT_TRUE(copie.m_repereBase.IsEgal(source.m_repereBase, 0.0f));
    EXPECT_TRUE(copie.m_repereReference.IsEgal(NCRepere3D(), 0.0f));
    EXPECT_FLOAT_EQ(copie.m_zoomsReference[2], 0.0f);
}

TEST(NCGLVueTest, ReferenceSwitchKeepsEachReferencesViewAndUnfitsAnUnseenOne)
{
    NCGLVue vue;
    vue.m_repereObservateur.SetVueAxe(0);
    vue.m_fZoom = 40.0f;
    vue.m_bAjustee = true;

    vue.ChangeReference(NCGLVue::REFERENCE_TABLE); // never seen: identity and zoom 0
    EXPECT_EQ(vue.m_nReference, NCGLVue::REFERENCE_TABLE);
    EXPECT_FALSE(vue.m_bAjustee);
    EXPECT_FLOAT_EQ(vue.m_fZoom, 0.0f);

    // Gives the table its own state, distinct from the machine's, so that the two switches below
    // show each one saved on leaving and restored on return.
    vue.m_repereObservateur.SetVueIsometrique();
    vue.m_fZoom = 15.0f;
    vue.m_bAjustee = true;
    vue.ChangeReference(NCGLVue::REFERENCE_MACHINE); // back: the machine view as it was
    NCRepere3D axe;
    axe.SetVueAxe(0);
    EXPECT_TRUE(vue.m_repereObservateur.IsEgal(axe, 0.0f));
    EXPECT_FLOAT_EQ(vue.m_fZoom, 40.0f);
    EXPECT_TRUE(vue.m_bAjustee);

    vue.ChangeReference(NCGLVue::REFERENCE_TABLE);
    EXPECT_FLOAT_EQ(vue.m_fZoom, 15.0f);
    EXPECT_TRUE(vue.m_bAjustee);
}

TEST(NCGLListeVuesTest, DeletingMovesTheLaterViewsDownAndAFullListRefuses)
{
    NCGLListeVues liste;
    for (const char* nom : {"v0", "v1", "v2"}) {
        NCGLVue v;
        v.m_sNom = nom;
        ASSERT_TRUE(liste.Ajoute(v));
    }
    ASSERT_TRUE(liste.Supprime(0));
    ASSERT_EQ(liste.GetNombre(), 2u);
    EXPECT_EQ(liste.Element(0)->m_sNom, CString("v1"));
    EXPECT_EQ(liste.Element(1)->m_sNom, CString("v2"));
    // Two views remain at indices 0 and 1, so 2 is the first index past the end.
    EXPECT_FALSE(liste.Supprime(2));

    while (!liste.IsPleine()) ASSERT_TRUE(liste.Ajoute(NCGLVue()));
    EXPECT_EQ(liste.GetNombre(), 16u);
    EXPECT_FALSE(liste.Ajoute(NCGLVue()));
    EXPECT_EQ(liste.GetNombre(), 16u);

    // The copy starts with a view of its own: 16 views with "v1" in front show that CopieDepuis
    // replaces the content instead of adding to it.
    NCGLListeVues copie;
    copie.Ajoute(NCGLVue());
    copie.CopieDepuis(liste);
    EXPECT_EQ(copie.GetNombre(), 16u);
    EXPECT_EQ(copie.Element(0)->m_sNom, CString("v1"));
}

} // namespace
