#pragma once
// One-call zip operations on folders and files, for the plan export and import. Their codes:
// 1 done, 0 failed, 2 empty path, 3 not an archive (ExtraitArchiveZip, after its message).
#include <cstdint>

enum CodeArchiveZip : int32_t {
    kZipEchec = 0,
    kZipFait = 1,
    kZipCheminVide = 2,
    kZipPasUneArchive = 3,
};

// The archive of a folder beside it (D:\out\Plan gives D:\out\Plan.zip), every entry under the
// folder's own name.
int32_t ArchiveRepertoire(const char* dossier, const char* extension);
bool ZippeRepertoire(const char* dossier, bool ignoreChemins, const char* extension);
bool ZippeFichier(const char* fichier, const char* extension);
int32_t AjouteFichierArchive(const char* fichier, const char* extension);
int32_t ExtraitArchiveZip(const char* archive, const char* destination);
bool ExtraitArchive(const char* archive, const char* destination, bool ignoreChemins);
bool ArchiveContientExtension(const char* archive, const char* extension);
bool ArchiveContientFichier(const char* archive, const char* feuille);
