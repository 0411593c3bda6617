/*
 * Walks a zip archive through minizip and writes its entries under a destination folder. Ouvre
 * sets the handle and, as the default output, the archive's own folder. The walk and lookup
 * methods move minizip's current entry, and GetInfoFichier and extraction act on that entry, so a
 * lookup changes what the next call sees. All extraction passes through ExtraitCourant, which
 * holds the checks on names and places. For a whole archive, Indexe reads the directory once and
 * ExtraitEntree jumps back to each recorded place, counting against a byte budget the caller
 * keeps.
 */
#include "platform/zip/CUnzipper.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <filesystem>

#include "platform/win32/WinFile.h"
#include "platform/zip/CZipArchive.h"
#include "platform/zip/CheminsZip.h"
#include "platform/zip/DestinationZip.h"
#include "platform/zip/EntreeZip.h"
#include "platform/zip/FichiersZip.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kBloc = 2048;
// The directory bit of the DOS attributes, found in the low byte of the external attributes.
constexpr uint32_t kAttributDossier = 16;
constexpr int kNomMax = kLongueurNomEntree;
constexpr int kCommentaireMax = 255;
// Names without the UTF-8 mark that are not UTF-8 are read as our writer stores them.
constexpr CodageNomZip kCodageSansMarque = CodageNomZip::Cp1252;

} // namespace

// A failure to open is not reported here; IsOuvert tells.
CUnzipper::CUnzipper(const char* chemin)
{
    if (chemin) Ouvre(chemin);
}

CUnzipper::~CUnzipper() { Ferme(); }

// The previous archive is closed first, so a failed call leaves the object closed rather than on
// the old archive.
bool CUnzipper::Ouvre(const char* chemin)
{
    Ferme();
    if (!chemin || !*chemin) return false;
    const CString absolu = CheminZipAbsolu(chemin);
    if (absolu.IsEmpty()) return false;
    unzFile z = unzOpen64(CheminHote(absolu).c_str());
    if (!z) return false;
    m_zip = z;
    // Keeps the folder with its last backslash: in C:\a\b.zip the backslash is at index 4, so the
    // first 5 characters, C:\a\, remain.
    m_sortie = absolu.Left(absolu.ReverseFind('\\') + 1);
    return true;
}

// Closing when nothing is open succeeds, which lets Ouvre and the destructor call this freely. The
// output folder is forgotten too, so SetRepertoireSortie has to come after Ouvre.
bool CUnzipper::Ferme()
{
    bool ok = true;
    if (m_zip) {
        unzFile z = static_cast<unzFile>(m_zip);
        // With no entry open this merely returns an error, so only the result of unzClose counts.
        unzCloseCurrentFile(z);
        ok = unzClose(z) == UNZ_OK;
    }
    m_zip = nullptr;
    m_sortie.Empty();
    return ok;
}

bool CUnzipper::SetRepertoireSortie(const char* dossier)
{
    if (!dossier || !*dossier) return false;
    std::error_code ec;
    const CString hote = CheminHote(dossier);
    // A missing folder is accepted and created below; only something else standing at that place
    // is refused.
    if (fs::exists(hote.c_str(), ec) && !fs::is_directory(hote.c_str(), ec)) return false;
    m_sortie = dossier;
    m_sortie.Replace('/', '\\');
    return CreeRepertoireRecursif(m_sortie);
}

// A return of 0 can mean an empty archive, a closed one or a failed read.
int32_t CUnzipper::GetNombreFichiers()
{
    if (!m_zip) return 0;
    unz_global_info64 info;
    if (unzGetGlobalInfo64(static_cast<unzFile>(m_zip), &info) != UNZ_OK) return 0;
    return int32_t(info.number_entry);
}

// Without an extension every entry matches. The comparison ignores case and looks at the last part
// of the name only, so a dot in a folder's name does not count: "v1.2\a.OVN" matches "ovn", while
// "v1.2\README" has no extension and does not match.
bool CUnzipper::ExtensionEgale(const char* extension)
{
    if (!extension || !*extension) return true;
    InfoFichierZip info;
    if (!GetInfoFichier(info)) return false;
    const CString feuille = FeuilleZip(info.szNomFichier);
    const int point = feuille.ReverseFind('.');
    return point >= 0 && feuille.Mid(point + 1).CompareNoCase(extension) == 0;
}

bool CUnzipper::PremierFichier(const char* extension)
{
    if (!m_zip) return false;
    unzFile z = static_cast<unzFile>(m_zip);
    if (unzGoToFirstFile(z) != UNZ_OK) return false;
    while (!ExtensionEgale(extension))
        if (unzGoToNextFile(z) != UNZ_OK) return false;
    return true;
}

bool CUnzipper::FichierSuivant(const char* extension)
{
    if (!m_zip) return false;
    unzFile z = static_cast<unzFile>(m_zip);
    // Moves before it tests, so the entry the walk stands on is not given twice. A walk therefore
    // starts with PremierFichier.
    do {
        if (unzGoToNextFile(z) != UNZ_OK) return false;
    } while (!ExtensionEgale(extension));
    return true;
}

bool CUnzipper::GetInfoFichier(InfoFichierZip& info)
{
    // Cleared first and filled only after the checks, so on failure the caller gets an empty
    // record, not the previous entry's.
    info = InfoFichierZip();
    if (!m_zip) return false;
    unz_file_info64 brut;
    char nom[kNomMax + 1] = {};
    char commentaire[kCommentaireMax + 1] = {};
    // One byte of each buffer is kept for the end of the text: minizip ends a text only when
    // it is shorter than the room given.
    if (unzGetCurrentFileInfo64(static_cast<unzFile>(m_zip), &brut, nom, kNomMax, nullptr, 0, commentaire,
                                kCommentaireMax) != UNZ_OK)
        return false;
    // A name cut to the buffer would name another file.
    if (brut.size_filename > kNomMax) return false;
    info.szNomFichier = NomEntreeAnsi(nom, brut.flag, kCodageSansMarque).c_str();
    // One kind of separator from here on: the directory test below and the name comparisons in
    // VaAuFichier rely on it.
    info.szNomFichier.Replace('/', '\\');
    info.szCommentaire = commentaire;
    info.dwVersion = uint32_t(brut.version);
    info.dwVersionNecessaire = uint32_t(brut.version_needed);
    info.dwFlags = uint32_t(brut.flag);
    info.dwMethodeCompression = uint32_t(brut.compression_method);
    info.dwDateHeureDos = uint32_t(brut.dosDate);
    info.dwCRC = uint32_t(brut.crc);
    info.dwTailleCompressee = uint32_t(brut.compressed_size);
    info.dwTailleNonCompressee = uint32_t(brut.uncompressed_size);
    info.dwAttributsInternes = uint32_t(brut.internal_fa);
    info.dwAttributsExternes = uint32_t(brut.external_fa);
    // Either sign is enough, as some writers mark a folder only by the slash that ends its name:
    // "plans/" is now "plans\".
    info.bRepertoire = (info.dwAttributsExternes & kAttributDossier) != 0 ||
                       (!info.szNomFichier.IsEmpty() && info.szNomFichier[info.szNomFichier.GetLength() - 1] == '\\');
    return true;
}

bool CUnzipper::GetInfoFichier(int index, InfoFichierZip& info) { return VaAuFichier(index) && GetInfoFichier(info); }

// Indexes start at 0. Each call walks again from the first entry, so index 3 costs three steps;
// Indexe suits a pass over many entries better.
bool CUnzipper::VaAuFichier(int index)
{
    if (!m_zip || index < 0 || index >= GetNombreFichiers()) return false;
    unzFile z = static_cast<unzFile>(m_zip);
    if (unzGoToFirstFile(z) != UNZ_OK) return false;
    for (int i = 0; i < index; ++i)
        if (unzGoToNextFile(z) != UNZ_OK) return false;
    return true;
}

// Looks for the full name through the whole archive before trying last parts alone, so "plan.ovn"
// at the root wins over an earlier "a\plan.ovn". Case is ignored, and among equal names the first
// in archive order is taken. On success the entry found is the current one, ready for extraction.
bool CUnzipper::VaAuFichier(const char* nom, bool feuilleSeule)
{
    if (!m_zip || !nom || !*nom) return false;
    CString cherche = nom;
    cherche.Replace('/', '\\');
    InfoFichierZip info;
    for (bool ok = PremierFichier(); ok; ok = FichierSuivant())
        if (GetInfoFichier(info) && info.szNomFichier.CompareNoCase(cherche) == 0) return true;
    if (!feuilleSeule) return false;
    for (bool ok = PremierFichier(); ok; ok = FichierSuivant())
        if (GetInfoFichier(info) && FeuilleZip(info.szNomFichier).CompareNoCase(cherche) == 0) return true;
    return false;
}

bool CUnzipper::ExtraitFichier(const char* destination, bool ignoreChemins)
{
    if (!m_zip) return false;
    CString dest = destination && *destination ? CString(destination) : m_sortie;
    dest.Replace('/', '\\');
    DestinationZip d(dest);
    InfoFichierZip info;
    // UINT64_MAX sets no limit on the bytes written.
    return d.IsValide() && GetInfoFichier(info) && ExtraitCourant(info, d, ignoreChemins, UINT64_MAX, nullptr);
}

// The info must describe minizip's current entry: the name and date come from it, but the data
// comes from the handle.
bool CUnzipper::ExtraitCourant(const InfoFichierZip& info, DestinationZip& destination, bool ignoreChemins,
                               uint64_t maximum, uint64_t* ecrits)
{
    // Set before any refusal, because ExtraitEntree subtracts it from the budget whatever the
    // outcome.
    if (ecrits) *ecrits = 0;
    // Comes before any use of the destination, so a refused entry leaves no folder behind.
    if (RefusEntree(info.szNomFichier, info.dwVersion, info.dwAttributsExternes) != RefusEntreeZip::Aucun) return false;
    const fs::path& base = destination.GetBase();
    std::error_code ec;
    if (info.bRepertoire) {
        // When paths are ignored a folder has nothing to write, and that counts as success.
        if (ignoreChemins) return true;
        const fs::path hote = destination.Dossier(info.szNomFichier);
        return !hote.empty() && CheminDansDossier(hote, base) && fs::is_directory(hote, ec);
    }
    const CString nom = ignoreChemins ? FeuilleZip(info.szNomFichier) : info.szNomFichier;
    if (nom.IsEmpty()) return false;
    const fs::path hote = destination.Fichier(nom);
    // Checked once the folders are made, so that no link inside the destination carries the
    // file elsewhere.
    if (hote.empty() || !CheminDansDossier(hote.parent_path(), base) || fs::is_directory(fs::symlink_status(hote, ec)))
        return false;
    unzFile z = static_cast<unzFile>(m_zip);
    if (unzOpenCurrentFile(z) != UNZ_OK) return false;
    if (!EcritEntreeCourante(z, hote, kBloc, maximum, ecrits)) return false;
    // Reached only after a complete write, so a failed entry is never reported to the destination.
    destination.Ecrit(hote);
    // Done last, since writing the content would change the file's date again.
    AppliqueDateFichier(CheminWindows(hote.c_str()), info.dwDateHeureDos);
    return true;
}

bool CUnzipper::ExtraitFichier(int index, const char* destination, bool ignoreChemins)
{
    return VaAuFichier(index) && ExtraitFichier(destination, ignoreChemins);
}

bool CUnzipper::ExtraitVers(const char* destination, bool ignoreChemins)
{
    if (!m_zip || !destination || !*destination) return false;
    // One destination object serves the whole run, and an entry that fails does not stop the ones
    // after it.
    DestinationZip d(destination);
    if (!d.IsValide()) return false;
    if (!PremierFichier()) return false;
    InfoFichierZip info;
    do
        if (GetInfoFichier(info)) ExtraitCourant(info, d, ignoreChemins, UINT64_MAX, nullptr);
    while (FichierSuivant());
    return true;
}

// Lists refused entries as well, each with its reason, so the caller can see them. On false the
// vector may hold the entries read before the failure.
bool CUnzipper::Indexe(std::vector<EntreeIndexZip>& entrees)
{
    entrees.clear();
    if (!m_zip) return false;
    unzFile z = static_cast<unzFile>(m_zip);
    unz_global_info64 global;
    if (unzGetGlobalInfo64(z, &global) != UNZ_OK) return false;
    int r = unzGoToFirstFile(z);
    for (; r == UNZ_OK; r = unzGoToNextFile(z)) {
        EntreeIndexZip e;
        unz_file_info64 brut;
        // Room past the longest name kept, so that a longer one is seen as such.
        char nom[kLongueurNomEntree + 2] = {};
        if (unzGetCurrentFileInfo64(z, &brut, nom, sizeof nom - 1, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        // The place recorded here lets ExtraitEntree jump straight to the entry instead of walking
        // to it.
        unz64_file_pos place;
        if (unzGetFilePos64(z, &place) != UNZ_OK) return false;
        e.info.szNomFichier = NomEntreeAnsi(nom, brut.flag, kCodageSansMarque).c_str();
        e.info.szNomFichier.Replace('/', '\\');
        e.info.dwVersion = uint32_t(brut.version);
        e.info.dwVersionNecessaire = uint32_t(brut.version_needed);
        e.info.dwFlags = uint32_t(brut.flag);
        e.info.dwMethodeCompression = uint32_t(brut.compression_method);
        e.info.dwDateHeureDos = uint32_t(brut.dosDate);
        e.info.dwCRC = uint32_t(brut.crc);
        // Held at the top value instead of wrapping: 5368709120 bytes gives 4294967295 here, while
        // taille keeps the exact size.
        e.info.dwTailleCompressee = uint32_t(std::min<uint64_t>(brut.compressed_size, UINT32_MAX));
        e.info.dwTailleNonCompressee = uint32_t(std::min<uint64_t>(brut.uncompressed_size, UINT32_MAX));
        e.info.dwAttributsInternes = uint32_t(brut.internal_fa);
        e.info.dwAttributsExternes = uint32_t(brut.external_fa);
        const CString& n = e.info.szNomFichier;
        e.info.bRepertoire =
            (e.info.dwAttributsExternes & kAttributDossier) != 0 || (!n.IsEmpty() && n[n.GetLength() - 1] == '\\');
        e.taille = brut.uncompressed_size;
        e.tailleCompressee = brut.compressed_size;
        // The declared length is tested, not the text read, which is cut to the buffer. Such an
        // entry stays in the index under its cut name, whereas GetInfoFichier fails on it.
        e.refus = brut.size_filename > uLong(kLongueurNomEntree)
                      ? RefusEntreeZip::NomTropLong
                      : RefusEntree(e.info.szNomFichier, brut.version, brut.external_fa);
        e.position = place.pos_in_zip_directory;
        e.numero = place.num_of_file;
        entrees.push_back(std::move(e));
    }
    // The walk must end at the end of the directory, having met every entry it declares.
    return r == UNZ_END_OF_LIST_OF_FILE && entrees.size() == global.number_entry;
}

// The entry must come from Indexe on the archive now open, as its position means nothing in
// another one.
bool CUnzipper::ExtraitEntree(const EntreeIndexZip& entree, DestinationZip& destination, uint64_t& reste)
{
    if (!m_zip || entree.refus != RefusEntreeZip::Aucun || !destination.IsValide()) return false;
    unz64_file_pos place{entree.position, entree.numero};
    if (unzGoToFilePos64(static_cast<unzFile>(m_zip), &place) != UNZ_OK) return false;
    uint64_t ecrits = 0;
    // The limit is the smaller of the budget and the declared size: with 1000 bytes left and an
    // entry declared at 300, at most 300 may be written, even if its data expands to more.
    const bool ok = ExtraitCourant(entree.info, destination, false, std::min(reste, entree.taille), &ecrits);
    // Charged even when extraction failed, so 300 bytes written out of 1000 leave 700. The min
    // keeps the unsigned budget from wrapping below zero.
    reste -= std::min(reste, ecrits);
    return ok;
}
