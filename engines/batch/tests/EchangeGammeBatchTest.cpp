// A sample plan moved to a second user, once as an archive and once as an export folder, runs
// in that user's batch with the same results as in the user it came from.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <iterator>

#include "controller/execution/tests/InstallationEssai.h"
#include "engines/batch/NCLanceurBatch.h"
#include "engines/batch/ProgrammesAppeles.h"
#include "plan/exchange/ExportGamme.h"
#include "plan/exchange/ImportGamme.h"
#include "platform/win32/WinFile.h"
#include "services/users/CUser.h"

namespace {

// fraiseuse3's program calls the sub-program O1000 (M98 P1000), which the plan does not name.
constexpr const char* kPlans[] = {"fraiseuse5.ovn", "tour2.ovn", "fraiseuse3.ovn"};
constexpr size_t kNombrePlans = std::size(kPlans);

class EchangeGammeBatch : public InstallationEssai {
protected:
    void SetUp() override
    {
        InstallationEssai::SetUp();
        m_second = ListeUsersGlobal->AjouteUtilisateur();
        m_second->SetNom("second");
        for (int n = 0; n < CUser::NombreRepertoires; ++n) {
            const std::string dossier = "second/" + std::to_string(n) + "/";
            m_dossier.CreeDossier(dossier);
            m_second->SetRepertoire(n, 3, m_dossier.Win(dossier));
        }
        m_dossier.CreeDossier("echange");
    }
    void TearDown() override
    {
        ListeUsersGlobal->SupprimeUtilisateur("second");
        InstallationEssai::TearDown();
    }
    // A batch plan naming the sample plans.
    static std::string Batch()
    {
        std::string batch = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\n";
        for (const char* plan : kPlans)
            batch += std::string("\n[element gamme gamme de gamme]\n\nnom = ") + plan + "\nm_use = 1\n";
        return batch;
    }
    CUser* m_second = nullptr;
    // The exchange's caller in a batch: it finds the called programs by recalculating the plan.
    ProgrammesAppelesBatch batch;
};

// Every file below the host folder with its content.
std::map<std::string, std::string> Contenus(const std::filesystem::path& racine)
{
    std::map<std::string, std::string> contenus;
    for (const auto& e : std::filesystem::recursive_directory_iterator(racine))
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            contenus[e.path().string()] = std::string(std::istreambuf_iterator<char>(f), {});
        }
    return contenus;
}

TEST_F(EchangeGammeBatch, ARoundTripThroughArchiveAndFolderKeepsVolumesAndCycleTime)
{
    CUser& demo = *UtilisateurCourant;
    // The exports recalculate their plans away from the work folder, whose logs may be those
    // of the plan open in the simulator.
    const std::filesystem::path travail = CheminHote(demo.GetRepertoire(REPERTOIRE_TRAVAIL)).str();
    const auto avant = Contenus(travail);
    for (const char* plan : kPlans) {
        const CString source = m_dossier.Win(Demo(std::string("Gammes/") + plan));
        ASSERT_EQ(ExporteGammeVers(demo, source, ChoixExport{m_dossier.Win("echange/zip/"), true}, batch), 1);
        ASSERT_EQ(ExporteGammeVers(demo, source, ChoixExport{m_dossier.Win("echange/dossier/"), false}, batch), 1);
        const std::string nom = std::filesystem::path(plan).stem().string();
        ASSERT_EQ(ImporteFichierGamme(*m_second, m_dossier.Win("echange/zip/" + nom + ".zip"), batch), 1) << plan;
        // The second import keeps the first one's files aside.
        ASSERT_EQ(ImporteFichierGamme(*m_second, m_dossier.Win("echange/dossier/" + nom + "/" + plan), batch), 1);
        EXPECT_TRUE(m_dossier.Existe("second/6/" + nom + "_old0.ovn")) << plan;
    }
    // The called sub-program travelled, in its folder of the export, into the programs folder.
    EXPECT_TRUE(m_dossier.Existe("echange/dossier/fraiseuse3/SousProgrammes/O1000.iso"));
    EXPECT_FALSE(m_dossier.Existe("echange/dossier/fraiseuse3/SousProgrammes/trous.iso"));
    EXPECT_EQ(m_dossier.Lit("second/11/O1000.iso"), Lit("ISO/O1000.iso"));
    EXPECT_EQ(Contenus(travail), avant);
    UtilisateurCourant = &demo;

    Ecrit("Batch/demo-BATCH.ovn", Batch());
    m_dossier.Ecrit("second/17/second-BATCH.ovn", Batch());
    NCLanceurBatch::Reglages reglages;
    reglages.image = reglages.film = false;
    NCLanceurBatch lanceur(reglages);
    lanceur.Lance(nullptr);
    ASSERT_EQ(lanceur.GetResultats().size(), 2 * kNombrePlans);
    for (size_t i = 0; i < kNombrePlans; ++i) {
        const auto& ici = lanceur.GetResultats()[i];
        const auto& la = lanceur.GetResultats()[i + kNombrePlans];
        EXPECT_EQ(ici.utilisateur, "demo");
        EXPECT_EQ(la.utilisateur, "second");
        ASSERT_TRUE(ici.reussi) << ici.erreur.c_str();
        ASSERT_TRUE(la.reussi) << la.erreur.c_str();
        EXPECT_EQ(la.plan, ici.plan);
        EXPECT_GT(ici.tempsCycle, 0.0);
        EXPECT_GT(ici.volumeEnleve, 0.0);
        EXPECT_DOUBLE_EQ(la.tempsCycle, ici.tempsCycle) << ici.plan.c_str();
        EXPECT_DOUBLE_EQ(la.volumeEnleve, ici.volumeEnleve) << ici.plan.c_str();
        EXPECT_DOUBLE_EQ(la.volumeTournage, ici.volumeTournage) << ici.plan.c_str();
        EXPECT_EQ(la.records, ici.records);
        EXPECT_EQ(la.alertes, ici.alertes);
    }
}

} // namespace
