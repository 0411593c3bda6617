/*
 * Checks how the toolpath and step settings of a plan are kept: written in a fixed order to the
 * chapter "gamme selection", read back with the plan, and left alone where a key is absent. The
 * file tests save a plan into the fixture's folder, then either search the text or load it into a
 * second plan, so that no value can survive in memory. A last test needs no file and follows the
 * growth of the visibility lists.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "plan/current/NCGammeSelection.h"
#include "plan/current/NCParamPas.h"
#include "plan/current/NCParamTrajectoire.h"
#include "plan/process/tests/EnvironnementGamme.h"

namespace {

// The plan saves and loads through the Win form of a path and the standard streams read through
// the Hote form; both name the same file in the test folder.
class ParamGamme : public EnvironnementGamme {
protected:
    // A file that cannot be opened gives an empty string, which then fails the caller's own
    // checks.
    std::string Lit(const char* nom)
    {
        std::ifstream f(m_dossier.Hote(nom));
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The text of the plan's chapter "gamme selection", up to the next chapter.
    std::string Chapitre(const std::string& texte)
    {
        // The search for the next chapter starts one character after the opening bracket. From
        // "[gamme selection]\nm_cour = 1\n[x]" the result is "[gamme selection]\nm_cour = 1"; if
        // no chapter follows, the text runs to its end.
        const size_t debut = texte.find("[gamme selection]");
        if (debut == std::string::npos) return std::string();
        const size_t fin = texte.find("\n[", debut + 1);
        return texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    }
};

TEST_F(ParamGamme, DefaultSettingsAreWrittenAfterTheRunPositionInTheirOrder)
{
    NCGammeSelection gamme;
    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/d.ovn")), 0);
    const std::string chapitre = Chapitre(Lit("travail/d.ovn"));
    ASSERT_FALSE(chapitre.empty());
    // Entries without a value check only that the key is present at its place.
    const char* const cles[] = {"m_cour",
                                "m_traj_affichage = 2",
                                "m_traj_corr = 1",
                                "m_affiche_fleches = 0",
                                "m_dist_entre_fleches = 100.000000",
                                "m_use_outil_courant = 0",
                                "m_use_position_courante = 0",
                                "m_affichage_sans_outil = 1",
                                "m_entre_g0 = 0",
                                "m_afficher_g0 = 1",
                                "m_deb",
                                "m_fin",
                                "m_deb_actif = 0",
                                "m_fin_actif = 0",
                                "step type = 0",
                                "step open prog = 1",
                                "step ligne pas = 1",
                                "step mvt pas = 1",
                                "step dynamique = 0"};
    size_t position = 0;
    for (const char* cle : cles) {
        SCOPED_TRACE(cle);
        // Each search starts where the previous key was found, so a key written too early is
        // missed and the test fails. This also tells "m_deb" from "m_deb_actif": the latter has to
        // be found again after "m_fin".
        const size_t trouve = chapitre.find(cle, position);
        ASSERT_NE(trouve, std::string::npos);
        position = trouve;
    }
}

TEST_F(ParamGamme, ChangedSettingsAreReadBackWithThePlan)
{
    NCGammeSelection gamme;
    // The values of the simple fields are chosen away from the defaults the first test expects,
    // such as 12.5 against 100 for the arrow spacing, so a key not saved or not read would show.
    NCParamTrajectoire& t = *gamme.GetParamTrajectoire();
    t.m_nAffichage = 5;
    t.m_bCorrige = false;
    t.m_bFleches = true;
    t.m_fDistanceFleches = 12.5f;
    t.m_bOutilCourant = true;
    t.m_bPositionCourante = true;
    t.m_bSansOutil = false;
    t.m_bEntreG0 = true;
    t.m_bAfficheG0 = false;
    t.m_bDebutActif = true;
    t.m_bFinActif = true;
    t.Debut().Set(7, 2);
    t.Fin().Set(40, 0);
    NCParamPas& p = *gamme.GetParamPas();
    p.m_nType = NCParamPas::PAS_MOUVEMENT;
    p.m_bOuvreProgramme = false;
    p.m_nPasLigne = 3;
    // A negative step checks that the sign survives the trip through text.
    p.m_nPasMouvement = -4;
    p.m_bDynamique = true;
    p.m_debut.Set(9, 9); // never saved
    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/c.ovn")), 0);

    // A fresh plan starts with default settings, so what is checked below can only come from the
    // file.
    NCGammeSelection relue;
    ASSERT_EQ(relue.Charge(m_dossier.Win("travail/c.ovn")), 0);
    const NCParamTrajectoire& r = *relue.GetParamTrajectoire();
    EXPECT_EQ(r.m_nAffichage, 5u);
    EXPECT_FALSE(r.m_bCorrige);
    // The plan's own answer must follow the setting that was read, not just the field.
    EXPECT_FALSE(relue.IsTrajectoireCorrigee());
    EXPECT_TRUE(r.m_bFleches);
    EXPECT_FLOAT_EQ(r.m_fDistanceFleches, 12.5f);
    EXPECT_TRUE(r.m_bOutilCourant);
    EXPECT_TRUE(r.m_bPositionCourante);
    EXPECT_FALSE(r.m_bSansOutil);
    EXPECT_TRUE(r.m_bEntreG0);
    EXPECT_FALSE(r.m_bAfficheG0);
    EXPECT_TRUE(r.m_bDebutActif);
    EXPECT_TRUE(r.m_bFinActif);
    // The expected cursor has no store, only record 7 and step 2, as set before saving.
    EXPECT_EQ(r.GetDebut(), NCConsult::Indice(nullptr, 7, 2));
    EXPECT_EQ(r.GetFin(), NCConsult::Indice(nullptr, 40, 0));
    const NCParamPas& q = *relue.GetParamPas();
    EXPECT_EQ(q.m_nType, static_cast<unsigned int>(NCParamPas::PAS_MOUVEMENT));
    EXPECT_FALSE(q.m_bOuvreProgramme);
    EXPECT_EQ(q.m_nPasLigne, 3);
    EXPECT_EQ(q.m_nPasMouvement, -4);
    EXPECT_TRUE(q.m_bDynamique);
    // Still a default cursor, although 9, 9 was set before the save.
    EXPECT_EQ(q.m_debut, NCConsult::Indice());
}

TEST_F(ParamGamme, KeysMissingFromTheChapterLeaveTheirFields)
{
    NCGammeSelection gamme;
    ASSERT_EQ(gamme.SauveSous(m_dossier.Win("travail/m.ovn")), 0);
    std::string texte = Lit("travail/m.ovn");
    // Keep the chapter with only two keys of the settings.
    const size_t debut = texte.find("[gamme selection]");
    // Without this stop, a chapter not found would give npos, and substr would keep the whole
    // text.
    ASSERT_NE(debut, std::string::npos);
    // Everything from the chapter on is replaced, including any chapters that followed it.
    texte = texte.substr(0, debut) + "[gamme selection]\nm_traj_affichage = 3\nstep mvt pas = 8\n";
    m_dossier.Ecrit("travail/m.ovn", texte);

    NCGammeSelection relue;
    // These fields are set before loading and to values other than the defaults: a line step of 6
    // that came back as 1 would mean that loading had reset it.
    relue.GetParamTrajectoire()->Debut().Set(5, 1);
    relue.GetParamTrajectoire()->m_fDistanceFleches = 30.0f;
    relue.GetParamPas()->m_nPasLigne = 6;
    ASSERT_EQ(relue.Charge(m_dossier.Win("travail/m.ovn")), 0);
    // The two keys kept in the chapter do take effect, which shows that it was read at all.
    EXPECT_EQ(relue.GetParamTrajectoire()->m_nAffichage, 3u);
    EXPECT_EQ(relue.GetParamPas()->m_nPasMouvement, 8);
    EXPECT_EQ(relue.GetParamTrajectoire()->GetDebut(), NCConsult::Indice(nullptr, 5, 1));
    EXPECT_FLOAT_EQ(relue.GetParamTrajectoire()->m_fDistanceFleches, 30.0f);
    EXPECT_EQ(relue.GetParamPas()->m_nPasLigne, 6);
}

TEST(ParamTrajectoire, FlagListsGrowByWholeChunks)
{
    NCParamTrajectoire t;
    // Programs start with 50 flags, all visible, whereas the lists of tools, tags and phases start
    // empty.
    EXPECT_EQ(t.GetProgrammes().GetNombre(), 50u);
    for (UINT i = 0; i < 50; ++i) EXPECT_TRUE(*t.GetProgrammes().Element(i)) << i;
    EXPECT_EQ(t.GetOutils().GetNombre(), 0u);
    EXPECT_EQ(t.GetBalises().GetNombre(), 0u);
    EXPECT_EQ(t.GetPhases().GetNombre(), 0u);

    t.SetVisible(120, true);
    // Setting flag 120 makes the count 121, just enough to hold it, while the capacity rises to
    // the next multiple of 50, which is 150.
    EXPECT_EQ(t.GetOutils().GetNombre(), 121u);
    EXPECT_EQ(t.GetOutils().Capacite(), 150u);
    EXPECT_TRUE(*t.GetOutils().Element(120));

    t.RemplitVisibles(false);
    // Filling covers the whole capacity, so the count goes from 121 to 150.
    EXPECT_EQ(t.GetOutils().GetNombre(), 150u);
    for (UINT i = 0; i < 150; ++i) EXPECT_FALSE(*t.GetOutils().Element(i)) << i;

    t.VideVisibles();
    EXPECT_EQ(t.GetOutils().GetNombre(), 0u);
}

} // namespace
