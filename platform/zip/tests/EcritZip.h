#pragma once
// Writes a zip archive of the entries given (name as stored, content) for the tests, with
// minizip's writer: any name can be stored, hostile ones too. An entry marked as a link is
// stored as a Unix symbolic link whose content is its target.
#include <minizip/zip.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

struct EntreeEssai {
    // Most entries give a name and a content only; the link flag and the comment are optional.
    EntreeEssai(std::string n, std::string c, bool l = false, std::string com = std::string())
        : nom(std::move(n)), contenu(std::move(c)), lien(l), commentaire(std::move(com))
    {
    }
    std::string nom;
    std::string contenu;
    bool lien = false;
    std::string commentaire;
    bool utf8 = false; // the name is marked as UTF-8 (general purpose flag bit 11)
};

inline bool EcritZip(const std::string& chemin, const std::vector<EntreeEssai>& entrees)
{
    zipFile z = zipOpen64(chemin.c_str(), APPEND_STATUS_CREATE);
    if (!z) return false;
    bool ok = true;
    for (const EntreeEssai& e : entrees) {
        zip_fileinfo info{};
        uLong auteur = 20;
        if (e.lien) {
            auteur |= 3u << 8; // made on Unix: the mode stands in the high 16 bits
            info.external_fa = uLong(S_IFLNK | 0777) << 16;
        }
        const char* commentaire = e.commentaire.empty() ? nullptr : e.commentaire.c_str();
        ok = ok && zipOpenNewFileInZip4(z, e.nom.c_str(), &info, nullptr, 0, nullptr, 0, commentaire, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                        nullptr, 0, auteur, e.utf8 ? 1u << 11 : 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(z, e.contenu.data(), unsigned(e.contenu.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(z) == ZIP_OK;
    }
    return zipClose(z, nullptr) == ZIP_OK && ok;
}

inline bool EcritZip(const std::string& chemin, const std::vector<std::pair<std::string, std::string>>& entrees)
{
    std::vector<EntreeEssai> e;
    for (const auto& [nom, contenu] : entrees) e.push_back({nom, contenu});
    return EcritZip(chemin, e);
}
