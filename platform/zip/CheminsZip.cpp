/*
 * Turns paths into absolute, backslash-separated stored paths by a round trip through the host
 * form, which is where "." and ".." are folded away.
 */
#include "platform/zip/CheminsZip.h"

#include <filesystem>

#include "platform/win32/WinFile.h"

namespace fs = std::filesystem;

bool CheminZipEstAbsolu(const CString& chemin)
{
    return chemin.Find(':') >= 0 || (!chemin.IsEmpty() && (chemin[0] == '\\' || chemin[0] == '/'));
}

CString CheminZipAbsolu(const char* chemin)
{
    CString c = chemin ? chemin : "";
    c.Replace('/', '\\');
    if (c.IsEmpty()) return c;
    if (!CheminZipEstAbsolu(c)) {
        std::error_code ec;
        const fs::path courant = fs::current_path(ec);
        if (ec) return CString();
        c = CheminWindows(courant.string().c_str()) + "\\" + c;
    }
    const bool finBarre = c[c.GetLength() - 1] == '\\';
    const CString hote = CheminHote(c);
    if (hote.IsEmpty()) return CString();
    CString r = CheminWindows(fs::path(hote.c_str()).lexically_normal().string().c_str());
    r.Replace('/', '\\');
    // The final separator marks a folder, so it is put back if the round trip dropped it; it
    // counts towards the 260 limit.
    if (finBarre && (r.IsEmpty() || r[r.GetLength() - 1] != '\\')) r += '\\';
    if (r.GetLength() > 260) return CString();
    return r;
}

CString FeuilleZip(const CString& chemin)
{
    CString c = chemin;
    c.Replace('/', '\\');
    // With no backslash ReverseFind gives -1, so Mid(0) returns the whole text; "a\b\" gives an
    // empty leaf.
    return c.Mid(c.ReverseFind('\\') + 1);
}
