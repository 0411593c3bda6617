/*
 * Creates folders from stored backslash paths and converts times to and from the packed 32-bit DOS
 * form. Paths are cut into parents in their Windows form, and CheminHote gives the host path just
 * before the file system is touched. The file system calls fill an error code, so a failure comes
 * back as false.
 */
#include "platform/zip/FichiersZip.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/win32/WinFile.h"

namespace fs = std::filesystem;

bool CreeRepertoireRecursif(const char* dossier)
{
    CString d = dossier ? dossier : "";
    d.Replace('/', '\\');
    // The backslash after a drive colon stays: "C:\a\" becomes "C:\a", but "C:\" is kept.
    while (d.GetLength() > 1 && d[d.GetLength() - 1] == '\\' && d[d.GetLength() - 2] != ':')
        d = d.Left(d.GetLength() - 1);
    if (d.IsEmpty()) return false;
    const CString hote = CheminHote(d);
    if (hote.IsEmpty()) return false;
    std::error_code ec;
    if (fs::exists(hote.c_str(), ec)) return fs::is_directory(hote.c_str(), ec);
    const int barre = d.ReverseFind('\\');
    // Parents come first, since create_directory makes one level only.
    if (barre > 0 && !CreeRepertoireRecursif(d.Left(barre))) return false;
    fs::create_directory(hote.c_str(), ec);
    return fs::is_directory(hote.c_str(), ec);
}

bool CreeRepertoireParent(const char* chemin)
{
    CString c = chemin ? chemin : "";
    c.Replace('/', '\\');
    const int barre = c.ReverseFind('\\');
    if (barre < 0) return false;
    if (barre == 0) return true; // the root
    return CreeRepertoireRecursif(c.Left(barre));
}

uint32_t DateHeureDos(const std::tm& t)
{
    const int annee = t.tm_year + 1900;
    if (annee < 1980) return (1u << 21) | (1u << 16); // 1980-01-01, the first DOS date
    // Month counts from 1 here, from 0 in tm: 17 June 2019 packs as 39, 6 and 17.
    const uint32_t date = uint32_t((annee - 1980) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
    const uint32_t heure = uint32_t(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
    return date << 16 | heure;
}

bool AppliqueDateFichier(const char* chemin, uint32_t dos)
{
    std::tm t{};
    t.tm_year = int((dos >> 25) & 0x7F) + 80;
    t.tm_mon = int((dos >> 21) & 0x0F) - 1;
    t.tm_mday = int((dos >> 16) & 0x1F);
    t.tm_hour = int((dos >> 11) & 0x1F);
    t.tm_min = int((dos >> 5) & 0x3F);
    t.tm_sec = int(dos & 0x1F) * 2;
    // Lets mktime decide whether daylight saving time applied on that date.
    t.tm_isdst = -1;
    const time_t quand = mktime(&t);
    if (quand == time_t(-1)) return false;
    const CString hote = CheminHote(chemin);
    if (hote.IsEmpty()) return false;
    // The last-access time stays as it is.
    const struct timespec temps[2] = {{0, UTIME_OMIT}, {quand, 0}};
    return utimensat(AT_FDCWD, hote.c_str(), temps, 0) == 0;
}

uint32_t DateHeureDosFichier(const struct stat& etat)
{
    std::tm local{};
    const time_t quand = etat.st_mtime;
    return localtime_r(&quand, &local) ? DateHeureDos(local) : 0;
}
