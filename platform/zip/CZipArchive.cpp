/*
 * Reads a zip through minizip and extracts single entries to the host disk. Open walks the
 * archive's directory once and keeps a header per entry, so counts and names are then answered
 * from m_entrees without touching the archive. An index is a position in that walk, and
 * ExtractFile repeats the walk on the same handle to reach the entry before EcritEntreeCourante
 * writes it. The handle has a single current-entry cursor, so extractions on one object must not
 * overlap.
 */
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

std::string Composant(const std::string& nom, size_t debut, size_t fin) { return nom.substr(debut, fin - debut); }

} // namespace

bool NomEntreeSur(const char* nom)
{
    const std::string n = nom ? nom : "";
    if (n.empty() || n[0] == '\\' || n[0] == '/' || (n.size() >= 2 && n[1] == ':')) return false;
    size_t debut = 0;
    // The loop runs one step past the last character so that the final component is tested too:
    // "a/.." is refused at i = 4. Whole components are compared, so "a..b" passes.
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
        std::string n = NomEntreeAnsi(nom, info.flag, CodageNomZip::Oem850);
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
    // The members are set only once the whole directory was read, so a failed Open leaves the
    // object closed and empty, as Close left it.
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
        // create_directories also returns false for a folder that already exists, so success is
        // judged by what is on the disk afterwards.
        fs::create_directories(cible, ec);
        return fs::is_directory(cible);
    }
    fs::create_directories(cible.parent_path(), ec);
    unzFile zip = static_cast<unzFile>(m_zip);
    // The cursor may stand anywhere after an earlier call, so it restarts at the first entry;
    // index 3 then takes three steps forward.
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
