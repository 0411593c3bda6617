// The batch run over several users without a plan to simulate: what it consumes, what it
// files for a plan that fails, and what it gives back at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engines/batch/NCLanceurBatch.h"
#include "engines/batch/VerrouTravail.h"
#include "plan/current/NCGammeSelection.h"
#include "platform/win32/WinFile.h"
#include "platform/win32/tests/DossierTemporaire.h"
#include "services/application/ObjetsProgramme.h"
#include "services/paths/CheminsUtilisateur.h"
#include "services/users/CUser.h"
#include "services/users/ListeUsers.h"

namespace {

const char* const kEnTete = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n";

std::string ElementPlan(const std::string& nom)
{
    return "\n[element gamme gamme de gamme]\n\nnom = " + nom + "\nm_use = 1\n";
}

class LanceurBatch : public testing::Test {
protected:
    void SetUp() override
    {
        m_avantListe = ListeUsersGlobal;
        m_avantUtilisateur = UtilisateurCourant;
        ListeUsersGlobal = &m_utilisateurs;
        for (const char* nom : {"un", "deux", "trois"}) {
            CUser* u = m_utilisateurs.AjouteUtilisateur();
            u->SetNom(nom);
            u->SetParDefaut(std::string(nom) == "un");
            for (int slot : {6, 14, 17}) {
                const std::string dossier = std::string(nom) + "/" + std::to_string(slot) + "/";
                m_dossier.CreeDossier(dossier);
                u->SetRepertoire(slot, 3, m_dossier.Win(dossier));
            }
        }
        UtilisateurCourant = Cherche(0);
    }
    void TearDown() override
    {
        SetGammeCourante(nullptr);
        ListeUsersGlobal = m_avantListe;
        UtilisateurCourant = m_avantUtilisateur;
    }

    CUser* Cherche(int i)
    {
        auto* n = m_utilisateurs.GetListe().GetPremier();
        for (int k = 0; k < i && n; ++k) n = n->Suivant();
        return n ? &n->valeur : nullptr;
    }
    std::string Fichier(const char* utilisateur, int slot, const std::string& nom) const
    {
        return std::string(utilisateur) + "/" + std::to_string(slot) + "/" + nom;
    }

    DossierTemporaire m_dossier;
    ListeUsers m_utilisateurs;
    ListeUsers* m_avantListe = nullptr;
    CUser* m_avantUtilisateur = nullptr;
};

TEST_F(LanceurBatch, ARunOverThreeUsersConsumesTheirBatchesAndRestoresTheUserAndThePlan)
{
    // The document's plan, open from a file; user "un" has no batch; "deux" has a batch with
    // no plan element; "trois" names an empty name (skipped), a plan that does not exist and a
    // folder.
    const std::string planDocument =
        std::string(kEnTete) + "\n[element gamme programme iso]\n\nnom = a.iso\nm_use = 1\n";
    m_dossier.Ecrit(Fichier("un", 6, "ouvert.ovn"), planDocument);
    const std::string batchDeux = kEnTete;
    const std::string batchTrois =
        std::string(kEnTete) + ElementPlan("") + ElementPlan("absent.ovn") + ElementPlan("dossier.ovn");
    m_dossier.CreeDossier(Fichier("trois", 6, "dossier.ovn"));
    m_dossier.Ecrit(Fichier("deux", 17, "deux-BATCH.ovn"), batchDeux);
    m_dossier.Ecrit(Fichier("trois", 17, "trois-BATCH.ovn"), batchTrois);
    m_dossier.Ecrit(Fichier("trois", 17, "absent.err"), "old errors\n");
    m_dossier.Ecrit(Fichier("trois", 17, "absent.out"), "an older result\n");

    NCGammeSelection document;
    ASSERT_EQ(document.Charge(m_dossier.Win(Fichier("un", 6, "ouvert.ovn"))), 0);
    SetGammeCourante(&document);
    NCLanceurBatch::Reglages reglages;
    std::vector<std::string> progression;
    reglages.progression = [&progression](const CString& u, const CString& plan, size_t rang) {
        progression.push_back(u.str() + " " + plan.str() + " " + std::to_string(rang));
    };
    NCLanceurBatch lanceur(reglages);
    EXPECT_FALSE(lanceur.Lance(&document)); // the absent plan failed
    EXPECT_EQ(progression, (std::vector<std::string>{"trois absent.ovn 0", "trois dossier.ovn 1"}));

    EXPECT_EQ(UtilisateurCourant, Cherche(0));
    EXPECT_EQ(GetGammeCourante(), &document);
    EXPECT_FALSE(document.IsBatch());
    EXPECT_EQ(document.GetNombre(), 1u); // reloaded from its file
    EXPECT_EQ(m_dossier.Lit(Fichier("un", 6, "ouvert.ovn")), planDocument);

    // Both batches are consumed, the one without a plan element too; "un" had nothing moved.
    EXPECT_FALSE(m_dossier.Existe(Fichier("deux", 17, "deux-BATCH.ovn")));
    EXPECT_EQ(m_dossier.Lit(Fichier("deux", 17, "deux-BATCH.tmp")), batchDeux);
    EXPECT_FALSE(m_dossier.Existe(Fichier("trois", 17, "trois-BATCH.ovn")));
    EXPECT_EQ(m_dossier.Lit(Fichier("trois", 17, "trois-BATCH.tmp")), batchTrois);
    EXPECT_FALSE(m_dossier.Existe(Fichier("un", 17, "un-BATCH.tmp")));

    // The absent plan's error replaces the older result, the old ".err" goes; the folder is said
    // to be one.
    ASSERT_EQ(lanceur.GetResultats().size(), 2u);
    EXPECT_FALSE(lanceur.GetResultats()[0].reussi);
    EXPECT_EQ(lanceur.GetResultats()[0].utilisateur, "trois");
    EXPECT_EQ(m_dossier.Lit(Fichier("trois", 17, "absent.out")), "Error: the plan file does not exist\n");
    EXPECT_FALSE(m_dossier.Existe(Fichier("trois", 17, "absent.err")));
    EXPECT_EQ(m_dossier.Lit(Fichier("trois", 17, "dossier.out")), "Error: the plan is a folder, not a file\n");

    // The report of the default user: the date and start lines, no plan lines (none loaded),
    // the end line.
    const std::string rapport = m_dossier.Lit(Fichier("un", 14, "BatchReport.txt"));
    EXPECT_EQ(std::count(rapport.begin(), rapport.end(), '\n'), 5) << rapport;
    EXPECT_EQ(rapport.find("absent"), std::string::npos) << rapport;
}

TEST_F(LanceurBatch, ABatchPlanThatDoesNotLoadFailsTheRunAndIsLeftInPlace)
{
    // Empty, binary, cut in its header: each a failure of the run, filed beside the batch.
    const std::vector<std::string> batches = {"",
                                              std::string("\x7f"
                                                          "ELF\0\x01\x02",
                                                          7),
                                              "[[gam", "not a plan\n"};
    for (const std::string& batch : batches) {
        SCOPED_TRACE(batch);
        m_dossier.Ecrit(Fichier("deux", 17, "deux-BATCH.ovn"), batch);
        NCLanceurBatch lanceur({});
        EXPECT_FALSE(lanceur.Lance(nullptr));
        ASSERT_EQ(lanceur.GetResultats().size(), 1u);
        EXPECT_FALSE(lanceur.GetResultats()[0].reussi);
        EXPECT_EQ(
            m_dossier.Lit(Fichier("deux", 17, "deux-BATCH.out")).rfind("Error: the batch plan cannot be loaded", 0),
            0u);
        EXPECT_EQ(m_dossier.Lit(Fichier("deux", 17, "deux-BATCH.ovn")), batch);
        EXPECT_FALSE(m_dossier.Existe(Fichier("deux", 17, "deux-BATCH.tmp")));
        EXPECT_EQ(UtilisateurCourant, Cherche(0));
    }
}

TEST_F(LanceurBatch, ARunThatFindsNoPlanLeavesTheLastReportAsItWasAndSaysSo)
{
    // The report of the run that did the work, then runs with nothing left to run: no batch
    // at all, and a batch that names no plan.
    const std::string rapport = "the last run's report\n";
    m_dossier.Ecrit(Fichier("un", 14, "BatchReport.txt"), rapport);
    for (bool batchVide : {false, true}) {
        SCOPED_TRACE(batchVide);
        if (batchVide) m_dossier.Ecrit(Fichier("deux", 17, "deux-BATCH.ovn"), kEnTete);
        char* texte = nullptr;
        size_t taille = 0;
        FILE* sortie = open_memstream(&texte, &taille);
        NCLanceurBatch::Reglages reglages;
        reglages.sortie = sortie;
        NCLanceurBatch lanceur(reglages);
        EXPECT_TRUE(lanceur.Lance(nullptr));
        std::fclose(sortie);
        const std::string dit = texte ? texte : "";
        std::free(texte);
        EXPECT_TRUE(lanceur.GetResultats().empty());
        EXPECT_EQ(m_dossier.Lit(Fichier("un", 14, "BatchReport.txt")), rapport);
        EXPECT_NE(dit.find("no plan to run: the last report " + m_dossier.Hote(Fichier("un", 14, "BatchReport.txt")) +
                           " is left as it was"),
                  std::string::npos)
            << dit;
    }
}

TEST_F(LanceurBatch, AnInterruptedRunLeavesTheBatchOfItsUserInPlace)
{
    const std::string batch = std::string(kEnTete) + ElementPlan("absent.ovn") + ElementPlan("autre.ovn");
    m_dossier.Ecrit(Fichier("deux", 17, "deux-BATCH.ovn"), batch);
    NCLanceurBatch::Reglages reglages;
    int appels = 0;
    // Stopped once the first plan was filed.
    reglages.interruption = [&] { return ++appels > 0 && m_dossier.Existe(Fichier("deux", 17, "absent.out")); };
    NCLanceurBatch lanceur(reglages);
    EXPECT_FALSE(lanceur.Lance(nullptr));
    EXPECT_TRUE(lanceur.IsInterrompu());
    EXPECT_EQ(lanceur.GetResultats().size(), 1u);
    EXPECT_EQ(m_dossier.Lit(Fichier("deux", 17, "deux-BATCH.ovn")), batch);
    EXPECT_FALSE(m_dossier.Existe(Fichier("deux", 17, "autre.out")));
}

// A run that finds the report's work folder held by another run says which folder it waits
// for, once, to its caller; interrupted while it waits, it runs nothing.
TEST_F(LanceurBatch, ARunWaitingForAnotherRunsWorkFolderSaysSo)
{
    m_dossier.Ecrit(Fichier("deux", 17, "deux-BATCH.ovn"), std::string(kEnTete) + ElementPlan("absent.ovn"));
    VerrouTravail autre;
    ASSERT_TRUE(autre.Prend(m_dossier.Win(Fichier("un", 14, "")), nullptr));
    std::vector<std::string> attentes;
    NCLanceurBatch::Reglages reglages;
    reglages.attente = [&](const CString& dossier) { attentes.push_back(CheminHote(dossier).str()); };
    int tours = 0;
    reglages.interruption = [&] { return !attentes.empty() && ++tours > 3; };
    NCLanceurBatch lanceur(reglages);
    EXPECT_FALSE(lanceur.Lance(nullptr));
    ASSERT_EQ(attentes.size(), 1u);
    EXPECT_TRUE(std::filesystem::equivalent(attentes[0], m_dossier.Hote(Fichier("un", 14, ""))));
    EXPECT_TRUE(lanceur.GetResultats().empty());
    EXPECT_FALSE(m_dossier.Existe(Fichier("deux", 17, "absent.out")));
}

} // namespace
