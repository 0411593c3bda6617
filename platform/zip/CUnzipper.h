#pragma once
// Reads zip archives (over minizip): entries walked, looked up and extracted under a
// destination folder. Names are given with backslashes whether stored with '/' (as the format
// wants) or with backslashes (as archives of ours written before did). An entry that is
// absolute, holds "..", is a link or would land outside the destination is never written.
#include <cstdint>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/zip/EntreeZip.h"

class DestinationZip;

struct InfoFichierZip {
    CString szNomFichier;
    CString szCommentaire;
    uint32_t dwVersion = 0;
    uint32_t dwVersionNecessaire = 0;
    uint32_t dwFlags = 0;
    uint32_t dwMethodeCompression = 0;
    uint32_t dwDateHeureDos = 0;
    uint32_t dwCRC = 0;
    uint32_t dwTailleCompressee = 0;
    uint32_t dwTailleNonCompressee = 0;
    uint32_t dwAttributsInternes = 0;
    uint32_t dwAttributsExternes = 0;
    bool bRepertoire = false;
};

// One entry as the central directory gives it, read once for the whole archive: its sizes
// as declared (64-bit), why it may not be extracted, and its place for a direct return.
struct EntreeIndexZip {
    InfoFichierZip info;
    uint64_t taille = 0;
    uint64_t tailleCompressee = 0;
    RefusEntreeZip refus = RefusEntreeZip::Aucun;
    uint64_t position = 0;
    uint64_t numero = 0;
};

class CUnzipper {
public:
    explicit CUnzipper(const char* chemin = nullptr);
    virtual ~CUnzipper();
    CUnzipper(const CUnzipper&) = delete;
    CUnzipper& operator=(const CUnzipper&) = delete;

    bool Ouvre(const char* chemin);
    bool Ferme();
    bool IsOuvert() const { return m_zip != nullptr; }
    const CString& GetRepertoireSortie() const { return m_sortie; }
    bool SetRepertoireSortie(const char* dossier);

    int32_t GetNombreFichiers();
    // With an extension (no dot), the walk stops only at entries of that extension.
    bool PremierFichier(const char* extension = nullptr);
    bool FichierSuivant(const char* extension = nullptr);
    bool GetInfoFichier(InfoFichierZip& info);
    bool GetInfoFichier(int index, InfoFichierZip& info);
    bool VaAuFichier(int index);
    bool VaAuFichier(const char* nom, bool feuilleSeule = false);

    // A missing destination means the output folder.
    bool ExtraitFichier(const char* destination = nullptr, bool ignoreChemins = false);
    bool ExtraitFichier(int index, const char* destination = nullptr, bool ignoreChemins = false);
    // Every entry in archive order; true when the archive has one, even if some failed.
    bool ExtraitVers(const char* destination, bool ignoreChemins = false);
    bool Extrait(bool ignoreChemins = false) { return ExtraitVers(m_sortie, ignoreChemins); }

    // Every entry of the central directory in one pass; false when it cannot be read whole.
    bool Indexe(std::vector<EntreeIndexZip>& entrees);
    // Extracts one entry of the index under its name into the destination, writing at most
    // reste bytes; reste is lowered by what was written. False when the entry is refused,
    // would land outside the destination, is damaged or holds more.
    bool ExtraitEntree(const EntreeIndexZip& entree, DestinationZip& destination, uint64_t& reste);

private:
    bool ExtensionEgale(const char* extension);
    // The current entry, described by info, into the destination.
    bool ExtraitCourant(const InfoFichierZip& info, DestinationZip& destination, bool ignoreChemins, uint64_t maximum,
                        uint64_t* ecrits);

    void* m_zip = nullptr;
    CString m_sortie;
};
