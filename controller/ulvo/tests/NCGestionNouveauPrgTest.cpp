/*
 * Checks the list of program files being written, which behaves as a stack: the last entry alone
 * supplies the current program and line, and only while it has a file.
 */
#include "controller/ulvo/NCGestionNouveauPrg.h"

#include <gtest/gtest.h>
#include <cstdio>

namespace {

TEST(NCGestionNouveauPrg, TheLastOpenEntryGivesTheProgramAndLine)
{
    NCGestionNouveauPrg liste;
    int programme = -1, ligne = -1;
    EXPECT_FALSE(liste.GetProgrammeLigne(programme, ligne));

    FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    // The new entry belongs to the list and is filled in place through the returned pointer.
    NCGestionNouveauPrgElement* e = liste.AjouteElement();
    EXPECT_TRUE(e->m_nom.IsEmpty());
    EXPECT_EQ(e->m_nombreLignes, 0);
    e->m_nom = "C:\\prg\\sortie.iso";
    e->m_fichier = f;
    e->m_numeroProgramme = 7;
    e->m_nombreLignes += 2;
    ASSERT_TRUE(liste.GetProgrammeLigne(programme, ligne));
    EXPECT_EQ(programme, 7);
    EXPECT_EQ(ligne, 2);

    // A nested entry whose file is closed is ignored, but stays until it is removed.
    NCGestionNouveauPrgElement* ferme = liste.AjouteElement();
    ferme->m_numeroProgramme = 9;
    // There is no fallback to the outer entry 7 while this one is last.
    EXPECT_FALSE(liste.GetProgrammeLigne(programme, ligne));
    EXPECT_EQ(liste.GetNombre(), 2u);
    EXPECT_TRUE(liste.FermeDernier());
    ASSERT_TRUE(liste.GetProgrammeLigne(programme, ligne));
    EXPECT_EQ(programme, 7);

    NCGestionNouveauPrg copie;
    copie = liste;
    EXPECT_EQ(copie.GetDernier()->m_nom, "C:\\prg\\sortie.iso");
    copie.Vide();
    // Emptying the copy left the original's entry in place; the second call finds the list empty.
    EXPECT_TRUE(liste.FermeDernier());
    EXPECT_FALSE(liste.FermeDernier());
}

} // namespace
