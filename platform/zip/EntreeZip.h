#pragma once
// What the zip readers share: the checks an entry passes before it is written, and the copy
// of minizip's current entry into a host file.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/mfc/CString.h"

// How an archive's names without the UTF-8 mark are stored when they are not UTF-8 either:
// in the OEM code page 850, as the format and Windows archivers store them, or in
// Windows-1252, as our own writer has always stored them.
enum class CodageNomZip { Oem850, Cp1252 };

// An entry's name (as stored, general purpose flags) in the suite's Windows-1252. A name
// marked as UTF-8, or well-formed UTF-8 as some archivers write it without the mark, is
// converted from UTF-8 (a letter Windows-1252 lacks becomes '?'); any other is read in the
// code page given.
std::string NomEntreeAnsi(const char* nom, unsigned long drapeaux, CodageNomZip sansMarque);

// True when an entry's external attributes (made on a Unix host) mark a symbolic link.
bool EntreeEstLien(unsigned long versionAuteur, unsigned long attributsExternes);

// The longest entry name read: a longer one would be cut to another name.
constexpr int kLongueurNomEntree = 260;

// Why an entry is never written, whatever the destination.
enum class RefusEntreeZip {
    Aucun,
    NomVide,
    NomTropLong, // longer than a stored path may be: cut, it would name another file
    Absolu,      // a leading separator or a drive
    Remonte,     // a ".." component
    Lien,        // a symbolic link
};
RefusEntreeZip RefusEntree(const CString& nom, unsigned long versionAuteur, unsigned long attributsExternes);

// True when host path cible lies inside the folder dossier once every link of its existing
// part is resolved (the folder itself counts as inside).
bool CheminDansDossier(const std::filesystem::path& cible, const std::filesystem::path& dossier);

// Inflates minizip's current entry (already opened) into cible through a new file beside it,
// renamed over cible once the whole entry was written: a failed copy leaves no partial file,
// and an existing link at cible is replaced, never followed. Closes the entry; false when a
// read, a write or the entry's CRC check fails, or when the entry holds more than maximum
// bytes. ecrits receives the bytes written.
bool EcritEntreeCourante(void* zip, const std::filesystem::path& cible, unsigned tailleTampon,
                         uint64_t maximum = UINT64_MAX, uint64_t* ecrits = nullptr);
