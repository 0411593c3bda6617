#pragma once
// A plan archive opened for its import. Its entries are read once from the central directory
// and checked before anything is written: entries with a name that is absolute, leaves its
// folder or is a link are refused (and listed with their reason), and the whole archive is
// refused when what its entries declare passes the bound (the free space where it would be
// extracted, and a ratio to the archive's own size). Then only the entries the import reads
// are extracted, each once, into the extraction folder, and what they write together never
// passes what they declared.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/mfc/CString.h"

class CUnzipper;
class DestinationZip;
struct EntreeIndexZip;

struct BornesArchive {
    // The room an extraction may take: 0 for the free space of the extraction folder's disk.
    uint64_t espaceLibre = 0;
    // The most the entries may declare against the archive's size, and the room allowed
    // whatever the ratio (a small archive of text).
    uint64_t rapport = 100;
    uint64_t plancher = uint64_t(16) << 20;
};

class ArchiveImport {
public:
    ArchiveImport();
    ~ArchiveImport();
    ArchiveImport(const ArchiveImport&) = delete;
    ArchiveImport& operator=(const ArchiveImport&) = delete;

    // Reads and checks the archive, for an extraction into dossier (stored form, final
    // backslash), writing nothing: false when it cannot be read or is refused (the reason in
    // GetRaison) or holds no plan (no reason).
    bool Ouvre(const CString& archive, const CString& dossier, const BornesArchive& bornes = BornesArchive());
    // Makes the extraction folder and extracts the plan into it; false when it cannot.
    bool ExtraitPlan();
    // The extracted plan (the least deep plan file of the archive, the first of those).
    const CString& GetPlan() const { return m_plan; }
    // The entries refused, one line each: the name and why.
    const std::vector<CString>& GetRefus() const { return m_refus; }
    // Why the archive was refused or an extraction failed; empty while none did.
    const CString& GetRaison() const { return m_raison; }
    bool IsEchec() const { return !m_raison.IsEmpty(); }

    // The file at that path of the extraction folder, or every file below that folder,
    // extracted when the archive holds it and it is not there yet. False once an extraction
    // failed (the reason in GetRaison); a name the archive lacks is no failure.
    bool Prend(const CString& chemin);
    bool PrendDossier(const CString& dossier);

private:
    bool Extrait(size_t i);
    // The entry name of a path of the extraction folder; false when it lies outside.
    bool Relatif(const CString& chemin, CString& relatif) const;

    std::unique_ptr<CUnzipper> m_zip;
    std::unique_ptr<DestinationZip> m_destination;
    std::vector<EntreeIndexZip> m_entrees;
    std::vector<std::wstring> m_cles;                 // folded names, by entry
    std::vector<size_t> m_ordre;                      // entries by folded name
    std::unordered_map<std::wstring, size_t> m_index; // folded name -> entry
    std::vector<char> m_extraites;
    std::vector<CString> m_refus;
    CString m_dossier;
    size_t m_entreePlan = 0;
    CString m_plan;
    CString m_raison;
    uint64_t m_declaree = 0;
    uint64_t m_reste = 0;
};
