#pragma once
// Where the entries of one extraction land on the host. The destination folder's host path
// is found once; each entry's folders and file are then matched without regard to case, as
// the path seam matches a missing name, but from what this extraction made where it made
// the folder itself, so that an entry costs the same however many came before it. Folders
// that were there before are matched through the seam.
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/mfc/CString.h"

class DestinationZip {
public:
    // dossier: the destination in stored form, created when missing.
    explicit DestinationZip(const char* dossier);
    bool IsValide() const { return !m_base.empty(); }
    const std::filesystem::path& GetBase() const { return m_base; }

    // The host folder of a relative entry name (backslashes), made with its parents; empty
    // when a file is in the way or a folder cannot be made.
    std::filesystem::path Dossier(const CString& relatif);
    // The host path of a relative file name, its folder made; empty as for Dossier.
    std::filesystem::path Fichier(const CString& relatif);
    // The file at that host path was written (its name is taken in its folder from now on).
    void Ecrit(const std::filesystem::path& fichier);

private:
    struct Connu {
        std::filesystem::path hote;
        bool neuf = false;                                  // made by this extraction: its names are all known here
        std::unordered_map<std::wstring, std::string> noms; // folded name -> host name
    };
    Connu* Resout(const std::string& relatif);
    // The host name a component takes in the folder (an existing one of another case).
    std::string NomDans(Connu& dossier, const std::string& composant) const;

    std::filesystem::path m_base;
    std::unordered_map<std::string, Connu> m_dossiers; // by folded relative folder ("" the base)
};
