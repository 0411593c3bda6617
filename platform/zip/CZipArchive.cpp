#include "platform/zip/CZipArchive.h"

#include <minizip/unzip.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/win32/WinCodePage.h"
#include "platform/win32/WinFile.h"
#include "platform/zip/EntreeZip.h"

namespace fs = std::filesystem;

namespace {

// The general purpose flag of an entry whose name is in UTF-8.
constexpr uLong kNomUtf8 = 1u << 11;

// The Windows-1252 byte of each byte 0x80 to 0xFF of the OEM code page 850 ('?' where
// Windows-1252 has no such character: box drawings and the like).
constexpr unsigned char kOemVersAnsi[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5, 0xC9, 0xE6, 0xC6,
    0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83, 0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1,
    0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xC1, 0xC2, 0xC0, 0xA9,
    0x3F, 0x3F, 0x3F, 0x3F, 0xA2, 0xA5, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0xE3, 0xC3, 0x3F, 0x3F, 0x3F, 0x3F,
    0x3F, 0x3F, 0x3F, 0xA4, 0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x3F, 0xCD, 0xCE, 0xCF, 0x3F, 0x3F, 0x3F, 0x3F, 0xA6, 0xCC,
    0x3F, 0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4, 0xAD, 0xB1,
    0x3F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x3F, 0xA0,
};

// An entry's name in Windows-1252. A name marked as UTF-8, or well-formed UTF-8 as some
// archivers write it without the mark, is converted from UTF-8; any other is in the OEM code
// page, as the format and Windows archivers store it.
std::string NomAnsi(const char* nom, uLong drapeaux)
{
    if ((drapeaux & kNomUtf8) || EstUtf8(nom)) return Utf8VersCp1252(nom);
    std::string r;
    for (const char* p = nom; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        r += c < 0x80 ? char(c) : char(kOemVersAnsi[c - 0x80]);
    }
    return r;
}

std::string Composant(const std::string& nom, size_t debut, size_t fin) { return nom.substr(debut, fin - debut); }

} // namespace

bool NomEntreeSur(const char* nom)
{
    const std::string n = nom ? nom : "";
    if (n.empty() || n[0] == '\\' || n[0] == '/' || (n.size() >= 2 && n[1] == ':')) return false;
    size_t debut = 0;
    for (size_t i = 0; i <= n.size(); ++i)
        if (i == n.size() || n[i] == '\\' || n[i] == '/') {
            if (Composant(n, debut, i) == "..") return false;
            debut = i + 1;
        }
    return true;
}

CZipArchive::~CZipArchive() { Close(); }

bool CZipArchive::Open(const char* chemin, int)
{
    Close();
    const std::string hote = CheminHote(chemin).c_str();
    unzFile zip = unzOpen64(hote.c_str());
    if (!zip) return false;
    std::vector<CZipFileHeader> entrees;
    int r = unzGoToFirstFile(zip);
    for (; r == UNZ_OK; r = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        // One byte is kept for the end of the name; a name cut to the buffer would name another file.
        char nom[4096] = {};
        if (unzGetCurrentFileInfo64(zip, &info, nom, sizeof nom - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            info.size_filename >= sizeof nom) {
            unzClose(zip);
            return false;
        }
        CZipFileHeader e;
        std::string n = NomAnsi(nom, info.flag);
        for (char& c : n)
            if (c == '/') c = '\\';
        e.m_bDossier = !n.empty() && n.back() == '\\';
        e.m_bLien = EntreeEstLien(info.version, info.external_fa);
        e.m_szFileName = n.c_str();
        e.m_uUncomprSize = info.uncompressed_size;
        entrees.push_back(e);
    }
    // A directory that breaks off before its last entry is a damaged archive, not a shorter one.
    if (r != UNZ_END_OF_LIST_OF_FILE) {
        unzClose(zip);
        return false;
    }
    m_zip = zip;
    m_entrees = std::move(entrees);
    return true;
}

bool CZipArchive::GetFileInfo(CZipFileHeader& entete, int index) const
{
    if (index < 0 || index >= GetCount()) return false;
    entete = m_entrees[size_t(index)];
    return true;
}

bool CZipArchive::ExtractFile(int index, const char* dossier, const char* nom, unsigned tailleTampon)
{
    if (!m_zip || index < 0 || index >= GetCount() || !NomEntreeSur(nom) || m_entrees[size_t(index)].m_bLien)
        return false;
    std::string relatif = nom;
    for (char& c : relatif)
        if (c == '\\') c = '/';
    // The name is Windows-1252, as the folder's stored path: on the host both are UTF-8.
    const fs::path cible = fs::path(CheminHote(dossier).c_str()) / Cp1252VersUtf8(relatif);
    std::error_code ec;
    if (m_entrees[size_t(index)].m_bDossier) {
        fs::create_directories(cible, ec);
        return fs::is_directory(cible);
    }
    fs::create_directories(cible.parent_path(), ec);
    unzFile zip = static_cast<unzFile>(m_zip);
    if (unzGoToFirstFile(zip) != UNZ_OK) return false;
    for (int i = 0; i < index; ++i)
        if (unzGoToNextFile(zip) != UNZ_OK) return false;
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    return EcritEntreeCourante(zip, cible, tailleTampon ? tailleTampon : 65535);
}

void CZipArchive::Close()
{
    if (m_zip) unzClose(static_cast<unzFile>(m_zip));
    m_zip = nullptr;
    m_entrees.clear();
}
