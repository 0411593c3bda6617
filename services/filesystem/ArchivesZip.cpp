/*
 * Wraps the zip reader and writer in single calls that open an archive, do one job and report the
 * result. The writing calls derive the archive's name from the source path, so the archive lands
 * beside its source. Some calls answer with a plain bool, others turn it into the codes of the
 * header, where an empty path has a code of its own.
 */
#include "services/filesystem/ArchivesZip.h"

#include <cstdio>

#include "platform/win32/WinFile.h"
#include "platform/zip/CUnzipper.h"
#include "platform/zip/CheminsZip.h"
#include "platform/zip/CZipper.h"
#include "services/application/CrochetsApplication.h"

namespace {

CString SansBarreFinale(const char* chemin)
{
    // D:/out/Plan/ becomes D:\out\Plan; a lone backslash is kept.
    CString c = chemin;
    c.Replace('/', '\\');
    while (c.GetLength() > 1 && c[c.GetLength() - 1] == '\\') c = c.Left(c.GetLength() - 1);
    return c;
}

CString CheminArchive(const char* chemin, bool sansExtension, const char* extension)
{
    CString c = SansBarreFinale(chemin);
    if (sansExtension) {
        // The dot must come after the last backslash: D:\out\plan.txt gives D:\out\plan.zip, while
        // D:\v1.2\plan keeps its folder and gives D:\v1.2\plan.zip.
        const int point = c.ReverseFind('.');
        if (point > c.ReverseFind('\\')) c = c.Left(point);
    }
    return c + "." + (extension ? extension : "");
}

CString Parent(const CString& chemin)
{
    const int barre = chemin.ReverseFind('\\');
    return barre < 0 ? CString() : chemin.Left(barre + 1);
}

bool Zippe(const char* fichier, const char* extension, bool ajout)
{
    if (!fichier || !*fichier) return false;
    CZipper zip;
    if (!zip.Ouvre(CheminArchive(fichier, true, extension), nullptr, ajout)) return false;
    const bool ok = zip.AjouteFichier(fichier, true);
    // Ferme stands first so that the archive is closed even when the file could not be added.
    return zip.Ferme() && ok;
}

} // namespace

bool ZippeRepertoire(const char* dossier, bool ignoreChemins, const char* extension)
{
    if (!dossier || !*dossier) return false;
    const CString source = SansBarreFinale(CheminZipAbsolu(dossier));
    if (source.IsEmpty()) return false;
    CZipper zip;
    // A folder's name is not cut at its dot: D:\out\v1.2 gives D:\out\v1.2.zip.
    const CString archive = CheminArchive(source, false, extension);
    if (!zip.Ouvre(archive, Parent(source), false)) return false;
    // A tree that cannot be added leaves no archive in place of an old one of that name.
    if (!zip.AjouteRepertoire(source, ignoreChemins)) {
        zip.Abandonne();
        return false;
    }
    return zip.Ferme();
}

int32_t ArchiveRepertoire(const char* dossier, const char* extension)
{
    if (!dossier || !*dossier) return kZipCheminVide;
    return ZippeRepertoire(dossier, false, extension) ? kZipFait : kZipEchec;
}

bool ZippeFichier(const char* fichier, const char* extension) { return Zippe(fichier, extension, false); }

int32_t AjouteFichierArchive(const char* fichier, const char* extension)
{
    // Tested here as well as in Zippe, whose false could not be told from a failed zip.
    if (!fichier || !*fichier) return kZipCheminVide;
    return Zippe(fichier, extension, true) ? kZipFait : kZipEchec;
}

int32_t ExtraitArchiveZip(const char* archive, const char* destination)
{
    if (!archive || !*archive) return kZipCheminVide;
    CUnzipper zip;
    if (!zip.Ouvre(archive)) {
        BoiteMessage("_Not a valid zip file", GetTitreApplication(), MB_OK);
        return kZipPasUneArchive;
    }
    // Without a destination the output folder is left unset and Extrait runs with the unzipper's
    // own choice.
    if (destination && *destination && !zip.SetRepertoireSortie(destination)) return kZipEchec;
    return zip.Extrait(false) ? kZipFait : kZipEchec;
}

bool ExtraitArchive(const char* archive, const char* destination, bool ignoreChemins)
{
    // Shows no message when the archive cannot be opened, unlike ExtraitArchiveZip; the caller
    // sees false.
    CUnzipper zip;
    return zip.Ouvre(archive) && zip.ExtraitVers(destination, ignoreChemins);
}

bool ArchiveContientExtension(const char* archive, const char* extension)
{
    CUnzipper zip;
    return zip.Ouvre(archive) && zip.PremierFichier(extension);
}

bool ArchiveContientFichier(const char* archive, const char* feuille)
{
    CUnzipper zip;
    return zip.Ouvre(archive) && zip.VaAuFichier(feuille, true);
}
