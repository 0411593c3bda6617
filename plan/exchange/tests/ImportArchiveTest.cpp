// Plan archives that are hostile or broken: the import says which entries it refused and why,
// takes out of the archive only what the plan needs, ends before installing anything when a
// needed entry cannot be extracted, and refuses an archive too big for its disk or for its
// own size before writing anything.
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "plan/exchange/ImportGamme.h"
#include "plan/exchange/tests/ImportEssai.h"
#include "platform/zip/tests/EcritZip.h"
#include "services/messages/NumerosEchange.h"

namespace fs = std::filesystem;

namespace {

const char* const kPlan = "[[gamme]]\n\n[Version]\n\nVersion ft = 0.2\nVersion = 1.2\nVersion orvanix = Orvanix v8\n"
                          "\n[element gamme programme iso]\n\nnom = poche.iso\nm_use = 1\n";
const char* const kProgramme = "G0 X0 Y0\nG1 X10\n";

CString Texte(int numero) { return GetMessage(3, MsgArchiveImport::GROUPE, numero, 0); }

class ImportArchive : public ImportEssai {
protected:
    void SetUp() override { Prepare(IDYES); }
    void TearDown() override
    {
        if (m_disque) ::umount2(d.Hote("b/14").c_str(), MNT_DETACH);
        ImportEssai::TearDown();
    }
    // The plan and its program under P/, after the entries given; the archive's stored path.
    CString Archive(std::vector<EntreeEssai> entrees)
    {
        entrees.push_back({"P/P.ovn", kPlan});
        entrees.push_back({"P/poche.iso", kProgramme});
        EXPECT_TRUE(EcritZip(d.Hote("P.zip"), entrees));
        return d.Win("P.zip");
    }
    // Spoils the deflated data of the archive's first entry, named nom: its CRC check fails.
    void AbimePremiere(const std::string& nom)
    {
        std::string octets = d.Lit("P.zip");
        octets[30 + nom.size() + 3] ^= 0x55;
        d.Ecrit("P.zip", octets);
    }
    // Makes the archive's first entry declare 100 bytes, in its local header and in the
    // central directory, whatever its data inflate to.
    void MentPremiere()
    {
        std::string octets = d.Lit("P.zip");
        const auto ecrit = [&](size_t a) {
            for (int k = 0; k < 4; ++k) octets[a + size_t(k)] = char(k ? 0 : 100);
        };
        ecrit(22);
        ecrit(octets.find("PK\x01\x02") + 24);
        d.Ecrit("P.zip", octets);
    }
    // Every path under b/ with its content ("/" for a folder).
    std::map<std::string, std::string> Arbre() const
    {
        std::map<std::string, std::string> arbre;
        for (const auto& e : fs::recursive_directory_iterator(d.Hote("b")))
            arbre[fs::relative(e.path(), d.Hote()).string()] =
                e.is_regular_file() ? d.Lit(fs::relative(e.path(), d.Hote()).string()) : "/";
        return arbre;
    }
    // A small disk for the work folder, where the extraction goes: a tmpfs of that size
    // mounted there in a mount namespace of this test's own, when the system allows it.
    bool PetitDisque(uint64_t octets)
    {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return false;
        const std::string options = "size=" + std::to_string(octets);
        m_disque = ::mount("tmpfs", d.Hote("b/14").c_str(), "tmpfs", 0, options.c_str()) == 0;
        return m_disque;
    }
    uint64_t Libre(const std::string& dossier) const
    {
        struct statvfs sv;
        return ::statvfs(d.Hote(dossier).c_str(), &sv) == 0 ? uint64_t(sv.f_bfree) * sv.f_frsize : 0;
    }

    bool m_disque = false;
};

TEST_F(ImportArchive, RefusedEntriesAreSaidWithTheirReasonAndThePlanStillComesIn)
{
    d.Ecrit("dehors/garde.txt", "intact");
    const CString archive = Archive({{"P/../../dehors/garde.txt", "piege"},
                                     {d.Hote("dehors/garde.txt"), "piege"},
                                     {"C:\\garde.txt", "piege"},
                                     {"P/lien", d.Hote("dehors"), true}});
    EXPECT_EQ(ImporteFichierGamme(m_b, archive), 1);
    EXPECT_EQ(d.Lit("b/11/poche.iso"), kProgramme);
    EXPECT_EQ(d.Lit("dehors/garde.txt"), "intact");
    EXPECT_TRUE(Dit(Texte(MsgArchiveImport::ENTREES_REFUSEES)));
    const std::pair<std::string, int> refus[] = {
        {"P\\..\\..\\dehors\\garde.txt", MsgArchiveImport::NOM_REMONTE},
        {CString(d.Hote("dehors/garde.txt")).str(), MsgArchiveImport::NOM_ABSOLU},
        {"C:\\garde.txt", MsgArchiveImport::NOM_ABSOLU},
        {"P\\lien", MsgArchiveImport::LIEN}};
    for (const auto& [nom, raison] : refus) {
        CString attendu = nom.c_str();
        attendu.Replace('/', '\\');
        EXPECT_TRUE(Dit(attendu + " (" + Texte(raison) + ")")) << nom;
    }
}

TEST_F(ImportArchive, AnEntryThePlanDoesNotNameIsNeverExtracted)
{
    // What the extraction holds when the plan's name is asked, and a damaged entry the plan
    // does not name, which would fail the import if it were extracted.
    static std::vector<std::string> vus;
    vus.clear();
    static const DossierTemporaire* dossier = &d;
    CrochetNomImport = [](const CString&, const CString&, CString&) {
        for (const auto& e : fs::recursive_directory_iterator(dossier->Hote("b/14")))
            vus.push_back(fs::relative(e.path(), dossier->Hote("b/14")).string());
        return true;
    };
    Archive({{"P/inutile.bin", std::string(20000, 'x')}, {"P/autre/inutile.txt", "x"}});
    AbimePremiere("P/inutile.bin");
    EXPECT_EQ(ImporteFichierGamme(m_b, d.Win("P.zip")), 1);
    CrochetNomImport = nullptr;
    std::sort(vus.begin(), vus.end());
    EXPECT_EQ(vus, (std::vector<std::string>{"P", "P/P", "P/P/P.ovn"}));
    EXPECT_EQ(d.Lit("b/11/poche.iso"), kProgramme);
    EXPECT_FALSE(d.Existe("b/14/P"));
}

TEST_F(ImportArchive, ANeededEntryThatCannotBeExtractedEndsTheImportBeforeAnythingIsInstalled)
{
    // The program first, its data damaged, or inflating to far more than it declares (which
    // the bound of the declared sizes let pass); the plan itself extracts.
    for (const bool ment : {false, true}) {
        SCOPED_TRACE(ment ? "more data than declared" : "damaged data");
        Boites().clear();
        std::vector<EntreeEssai> entrees{{"P/poche.iso", std::string(1u << 20, 'x')}, {"P/P.ovn", kPlan}};
        ASSERT_TRUE(EcritZip(d.Hote("P.zip"), entrees));
        if (ment)
            MentPremiere();
        else
            AbimePremiere("P/poche.iso");
        const auto avant = Arbre();
        EXPECT_EQ(ImporteFichierGamme(m_b, d.Win("P.zip")), 0);
        EXPECT_TRUE(Dit(Texte(MsgArchiveImport::ENTREE_ILLISIBLE) + " P\\poche.iso"));
        EXPECT_FALSE(Dit(GetMessage(6, 3, 1, 0)));
        EXPECT_EQ(Arbre(), avant) << "the plan is not installed and the extraction is removed";
    }
}

TEST_F(ImportArchive, AZipBombIsRefusedWithItsReasonAndTheDiskStaysAsItWas)
{
    // 64 MB of zeros the plan does not name, in an archive of some 70 kB.
    const std::string zeros(64u << 20, '\0');
    struct Cas {
        const char* nom;
        bool petitDisque;
        int raison;
    };
    const Cas cas[] = {
        {"on a disk of 4 MB", true, MsgArchiveImport::PLUS_QUE_LIBRE},
        {"on a large disk", false, MsgArchiveImport::PLUS_QUE_RAPPORT},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Boites().clear();
        const CString archive = Archive({{"P/zeros.bin", zeros}});
        BornesArchive bornes;
        // Without the right to mount a small disk, its free space is given as the bound.
        if (c.petitDisque && !m_disque && !PetitDisque(4u << 20)) bornes.espaceLibre = 4u << 20;
        if (!c.petitDisque && m_disque) {
            ::umount2(d.Hote("b/14").c_str(), MNT_DETACH);
            m_disque = false;
        }
        const auto avant = Arbre();
        const uint64_t libre = Libre("b/14");
        EXPECT_EQ(ImporteFichierGamme(m_b, archive, bornes), 0);
        EXPECT_TRUE(Dit(GetMessage(3, 1, 18, 0) + " " + Texte(MsgArchiveImport::TROP_GRANDE)));
        EXPECT_TRUE(Dit(Texte(c.raison)));
        EXPECT_FALSE(Dit(GetMessage(6, 3, 1, 0)));
        EXPECT_EQ(Arbre(), avant);
        // Only the small disk is this test's own: others write on the large one.
        if (m_disque) {
            EXPECT_EQ(Libre("b/14"), libre);
        }
    }
}

} // namespace
