#pragma once
// Writes zip archives of files and folder trees (over minizip, entries deflated). Entry names
// are relative to a root folder; they are built with backslashes and stored with '/', as the
// zip format wants, so that other tools see folders. Every folder is an entry of its own whose
// name ends with the separator.
#include <cstdint>
#include <memory>

#include "platform/mfc/CString.h"

class FichierSortie;

struct InfoArchiveZip {
    int32_t nFichiers = 0;
    int32_t nRepertoires = 0;
    int32_t nOctets = 0;
};

class CZipper {
public:
    explicit CZipper(const char* chemin = nullptr, const char* racine = nullptr, bool ajout = false);
    virtual ~CZipper();
    CZipper(const CZipper&) = delete;
    CZipper& operator=(const CZipper&) = delete;

    // A new archive replaces any old file, except with ajout on an existing file, which the
    // archive follows. The root becomes the archive's folder when none is given. The file
    // takes the archive only when Ferme closes it whole: until then, and after a failure, it
    // keeps what it held.
    bool Ouvre(const char* chemin, const char* racine = nullptr, bool ajout = false);
    bool Ferme();
    // Drops the archive being written: the file keeps what it held (an old archive stays whole).
    void Abandonne();
    InfoArchiveZip GetInfo() const { return m_info; }
    const CString& GetRacine() const { return m_racine; }

    bool AjouteFichier(const char* chemin, bool ignoreChemins = false);
    bool AjouteFichierDans(const char* chemin, const char* dossier);
    // True once the folder's own entry was written, whatever befell its content.
    bool AjouteRepertoire(const char* dossier, bool ignoreChemins = false);

private:
    CString PrepareCheminSource(const char* chemin) const;
    bool NomDansRacine(const CString& chemin, CString& nom) const;
    bool EcritEntree(const CString& nom, const CString& source, bool dossier);

    void* m_zip = nullptr;
    std::unique_ptr<FichierSortie> m_sortie; // the file written beside the archive
    CString m_racine;
    InfoArchiveZip m_info;
};
