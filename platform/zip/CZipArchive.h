#pragma once
// Our stand-in of the zip kit the installer reads its module archive with (over minizip): an
// existing archive opened by path, its entries counted and named, an entry extracted into a
// folder under a relative name (its subfolders created), and the archive closed. Entry names
// are reported with backslashes as separators and in Windows-1252, as Windows programs see
// them (a name marked as UTF-8 converted from it, any other from the OEM code page).
#include <cstdint>
#include <vector>

#include "platform/mfc/CString.h"

struct CZipFileHeader {
    CString m_szFileName; // backslash-separated
    uint64_t m_uUncomprSize = 0;
    bool m_bDossier = false; // the entry names a folder (its name ends with a separator)
    bool m_bLien = false;    // the entry is a symbolic link (made on Unix): never extracted
};

class CZipArchive {
public:
    enum OpenMode { zipOpen = 0, zipOpenReadOnly = 1 };

    CZipArchive() = default;
    ~CZipArchive();
    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;

    // Opens an existing archive (path in stored or host form); false when it is missing or is
    // no zip archive. An archive already open is closed first.
    bool Open(const char* chemin, int mode = zipOpenReadOnly);
    bool IsClosed() const { return m_zip == nullptr; }
    int GetCount() const { return int(m_entrees.size()); }
    // False for an index out of range.
    bool GetFileInfo(CZipFileHeader& entete, int index) const;
    // Writes entry index as dossier\nom (nom relative, backslash- or slash-separated),
    // creating the folders it needs; a folder entry only creates its folder. False when the
    // name is empty, absolute or holds "..", when the entry is a link, or when reading or
    // writing fails (no partial file is left). An existing file is replaced.
    bool ExtractFile(int index, const char* dossier, const char* nom, unsigned tailleTampon = 65535);
    void Close();

private:
    void* m_zip = nullptr;
    std::vector<CZipFileHeader> m_entrees;
};

// True when a relative entry name stays below its folder: not empty, not absolute (no leading
// separator, no drive letter) and no component that is "..".
bool NomEntreeSur(const char* nom);
