/*
 * Extracts from a zip archive the entries that a plan import asks for, after checking the whole
 * index. Ouvre fills tables that refer to entries by number and picks the plan; ExtraitPlan then
 * creates the destination and the byte budget, and must succeed in doing so before Prend and
 * PrendDossier can work. These two turn a path into a key, find the entries and pass them to
 * Extrait. The first failure fills m_raison, and from then on the extraction calls return false.
 */
#include "plan/exchange/ArchiveImport.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <filesystem>

#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"
#include "platform/zip/CUnzipper.h"
#include "platform/zip/DestinationZip.h"
#include "services/messages/CMessage.h"
#include "services/messages/NumerosEchange.h"

namespace fs = std::filesystem;

namespace {

// The refused entries named one by one; the others are counted.
constexpr size_t kRefusNommes = 20;

// The index and the lookups both go through this key, so "Sub/A.txt" and "sub\a.TXT" meet on the
// same entry.
std::wstring Cle(const CString& nom)
{
    CString n = nom;
    n.Replace('/', '\\');
    return CleSansCasse(Cp1252VersUtf8(n.str()));
}

// The kB form rounds up: 1 byte shows as 1 kB and 1025 bytes as 2 kB.
CString Taille(uint64_t octets)
{
    CString t;
    if (octets >= (uint64_t(1) << 30))
        t.Format("%.1f GB", double(octets) / double(uint64_t(1) << 30));
    else if (octets >= (uint64_t(1) << 20))
        t.Format("%.1f MB", double(octets) / double(uint64_t(1) << 20));
    else
        t.Format("%llu kB", static_cast<unsigned long long>((octets + 1023) / 1024));
    return t;
}

CString Raison(RefusEntreeZip refus)
{
    switch (refus) {
    case RefusEntreeZip::NomVide: return GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::NOM_VIDE, 0);
    case RefusEntreeZip::NomTropLong:
        return GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::NOM_TROP_LONG, 0);
    case RefusEntreeZip::Absolu: return GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::NOM_ABSOLU, 0);
    case RefusEntreeZip::Remonte: return GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::NOM_REMONTE, 0);
    case RefusEntreeZip::Lien: return GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::LIEN, 0);
    case RefusEntreeZip::Aucun: break;
    }
    return CString();
}

// The free space of the disk that holds the folder, or would hold it.
uint64_t EspaceLibre(const CString& dossier)
{
    // The folder may not exist yet, so the search climbs to its nearest existing parent. A failure
    // gives 0, and Ouvre, when it relies on this value, then refuses an archive that declares even
    // one byte.
    fs::path p = CheminHote(dossier).c_str();
    std::error_code ec;
    while (!p.empty() && !fs::exists(p, ec) && p != p.parent_path()) p = p.parent_path();
    struct statvfs sv;
    if (p.empty() || ::statvfs(p.c_str(), &sv) != 0) return 0;
    return uint64_t(sv.f_bavail) * uint64_t(sv.f_frsize);
}

// An unreadable size counts as 0: the ratio then allows nothing and the floor alone sets the
// limit.
uint64_t TailleFichier(const CString& chemin)
{
    std::error_code ec;
    const uintmax_t t = fs::file_size(CheminHote(chemin).c_str(), ec);
    return ec ? 0 : uint64_t(t);
}

size_t Profondeur(const CString& nom)
{
    size_t n = 0;
    for (int i = 0; i < nom.GetLength(); ++i) n += nom[i] == '\\' ? 1 : 0;
    return n;
}

bool EstPlan(const EntreeIndexZip& e)
{
    if (e.refus != RefusEntreeZip::Aucun || e.info.bRepertoire) return false;
    const CString& n = e.info.szNomFichier;
    return n.GetLength() > 4 && n.Right(4).CompareNoCase(".ovn") == 0;
}

} // namespace

ArchiveImport::ArchiveImport() = default;

ArchiveImport::~ArchiveImport() = default;

// An object serves one archive: the keys, the refusals and the declared total are added to here,
// not cleared first.
bool ArchiveImport::Ouvre(const CString& archive, const CString& dossier, const BornesArchive& bornes)
{
    m_dossier = dossier;
    m_dossier.Replace('/', '\\');
    if (m_dossier.IsEmpty() || m_dossier[m_dossier.GetLength() - 1] != '\\') m_dossier += '\\';
    m_zip = std::make_unique<CUnzipper>();
    if (!m_zip->Ouvre(archive) || !m_zip->Indexe(m_entrees)) {
        m_raison = GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::ARCHIVE_ILLISIBLE, 0) + " " + archive;
        return false;
    }

    // Every entry declares its size: their sum is held to the bound before anything is
    // written, whichever entries the plan turns out to need.
    size_t plan = m_entrees.size();
    size_t refusees = 0;
    for (size_t i = 0; i < m_entrees.size(); ++i) {
        const EntreeIndexZip& e = m_entrees[i];
        // The sum stops at UINT64_MAX; if it wrapped, huge declared sizes could pass as a small
        // total. Refused entries count too.
        m_declaree += std::min(e.taille, UINT64_MAX - m_declaree);
        // Refused entries get a key as well, so that m_cles[i] and m_entrees[i] stay in step.
        m_cles.push_back(Cle(e.info.szNomFichier));
        if (e.refus != RefusEntreeZip::Aucun) {
            if (refusees++ < kRefusNommes) m_refus.push_back(e.info.szNomFichier + " (" + Raison(e.refus) + ")");
            continue;
        }
        // emplace keeps the first entry when two names share a key. Refused entries are left out,
        // so Prend treats them as absent.
        m_index.emplace(m_cles.back(), i);
        // The strict comparison keeps the first plan at equal depth; m_entrees.size() stands for
        // none found yet.
        if (EstPlan(e) && (plan == m_entrees.size() ||
                           Profondeur(e.info.szNomFichier) < Profondeur(m_entrees[plan].info.szNomFichier)))
            plan = i;
    }
    // With 25 refused entries, 20 are named and the last line counts the other 5.
    if (refusees > kRefusNommes) {
        CString autres;
        autres.Format(" %d", int(refusees - kRefusNommes));
        m_refus.push_back(GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::ET_AUTRES, 0) + autres);
    }
    m_ordre.resize(m_entrees.size());
    for (size_t i = 0; i < m_ordre.size(); ++i) m_ordre[i] = i;
    // Sorting by key puts the entries below one folder side by side, which PrendDossier relies on.
    std::sort(m_ordre.begin(), m_ordre.end(), [this](size_t a, size_t b) { return m_cles[a] < m_cles[b]; });
    m_extraites.assign(m_entrees.size(), 0);

    const uint64_t libre = bornes.espaceLibre ? bornes.espaceLibre : EspaceLibre(m_dossier);
    const uint64_t archiveTaille = TailleFichier(archive);
    // The division tests for overflow before the product is made, and the max avoids dividing by a
    // ratio of 0. With the default bounds a 100 kB archive gets 10000 kB by ratio, less than the
    // 16 MB floor, so the floor applies; a 1 MB archive gets 100 MB.
    const uint64_t parRapport = archiveTaille > UINT64_MAX / std::max<uint64_t>(bornes.rapport, 1)
                                    ? UINT64_MAX
                                    : archiveTaille * bornes.rapport;
    const uint64_t permise = std::max(parRapport, bornes.plancher);
    if (m_declaree > libre) {
        m_raison = GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::TROP_GRANDE, 0) + " " +
                   Taille(m_declaree) + ", " +
                   GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::PLUS_QUE_LIBRE, 0) + " " + m_dossier +
                   " (" + Taille(libre) + ")";
        return false;
    }
    if (m_declaree > permise) {
        CString rapport;
        rapport.Format(" %llu ", static_cast<unsigned long long>(bornes.rapport));
        m_raison = GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::TROP_GRANDE, 0) + " " +
                   Taille(m_declaree) + ", " +
                   GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::PLUS_QUE_RAPPORT, 0) + rapport +
                   GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::FOIS_SA_TAILLE, 0) + " (" +
                   Taille(archiveTaille) + ")";
        return false;
    }
    // Without a plan this takes m_entrees.size(), which ExtraitPlan rejects.
    m_entreePlan = plan;
    return plan < m_entrees.size();
}

bool ArchiveImport::ExtraitPlan()
{
    if (!m_zip || m_entreePlan >= m_entrees.size() || IsEchec()) return false;
    m_destination = std::make_unique<DestinationZip>(m_dossier);
    if (!m_destination->IsValide()) {
        m_raison = GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::ENTREE_ILLISIBLE, 0) + " " + m_dossier;
        return false;
    }
    // One budget for the plan and the entries taken after it, so it is set once, here.
    m_reste = m_declaree;
    if (!Extrait(m_entreePlan)) return false;
    m_plan = m_dossier + m_entrees[m_entreePlan].info.szNomFichier;
    return true;
}

bool ArchiveImport::Extrait(size_t i)
{
    if (IsEchec()) return false;
    if (m_extraites[i]) return true;
    // Marked before the attempt. A failed entry keeps its mark, but m_raison then stops later
    // calls before the mark is read.
    m_extraites[i] = 1;
    const EntreeIndexZip& e = m_entrees[i];
    const bool ok = e.info.bRepertoire ? !m_destination->Dossier(e.info.szNomFichier).empty()
                                       : m_zip->ExtraitEntree(e, *m_destination, m_reste);
    if (ok) return true;
    m_raison =
        GetMessage(3, MsgArchiveImport::GROUPE, MsgArchiveImport::ENTREE_ILLISIBLE, 0) + " " + e.info.szNomFichier;
    return false;
}

// The final backslash of m_dossier keeps "C:\imp2\a" from passing as inside "C:\imp\". The folder
// itself counts as outside, so relatif is not empty on success.
bool ArchiveImport::Relatif(const CString& chemin, CString& relatif) const
{
    CString c = chemin;
    c.Replace('/', '\\');
    if (c.GetLength() <= m_dossier.GetLength() || c.Left(m_dossier.GetLength()).CompareNoCase(m_dossier) != 0)
        return false;
    relatif = c.Mid(m_dossier.GetLength());
    return true;
}

bool ArchiveImport::Prend(const CString& chemin)
{
    if (!m_destination || IsEchec()) return false;
    CString relatif;
    if (!Relatif(chemin, relatif)) return true;
    const auto trouve = m_index.find(Cle(relatif));
    return trouve == m_index.end() || Extrait(trouve->second);
}

bool ArchiveImport::PrendDossier(const CString& dossier)
{
    if (!m_destination || IsEchec()) return false;
    CString relatif;
    if (!Relatif(dossier, relatif)) return true;
    // Without the final backslash the prefix "sub" would also take in "subdir\x".
    if (relatif[relatif.GetLength() - 1] != '\\') relatif += '\\';
    const std::wstring prefixe = Cle(relatif);
    // The prefix sorts before the longer keys that start with it, so the scan begins at the first
    // match and can stop at the first key that differs.
    auto debut = std::lower_bound(m_ordre.begin(), m_ordre.end(), prefixe,
                                  [this](size_t a, const std::wstring& p) { return m_cles[a] < p; });
    for (auto it = debut; it != m_ordre.end() && m_cles[*it].compare(0, prefixe.size(), prefixe) == 0; ++it)
        if (m_entrees[*it].refus == RefusEntreeZip::Aucun && !Extrait(*it)) return false;
    return true;
}
