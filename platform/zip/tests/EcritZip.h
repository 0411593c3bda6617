#pragma once
// Writes a zip archive of the entries given (name as stored, content) for the tests, with
// minizip's writer: any name can be stored, hostile ones too.
#include <minizip/zip.h>

#include <string>
#include <utility>
#include <vector>

inline bool EcritZip(const std::string& chemin, const std::vector<std::pair<std::string, std::string>>& entrees)
{
    zipFile z = zipOpen64(chemin.c_str(), APPEND_STATUS_CREATE);
    if (!z) return false;
    bool ok = true;
    for (const auto& [nom, contenu] : entrees) {
        zip_fileinfo info{};
        ok = ok && zipOpenNewFileInZip64(z, nom.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                         Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(z, contenu.data(), unsigned(contenu.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(z) == ZIP_OK;
    }
    return zipClose(z, nullptr) == ZIP_OK && ok;
}
