#pragma once
// An output file that is written whole or not at all. The text goes to a new temporary file
// beside the target, created exclusively (so never through a link); only a write that
// completed and was checked is renamed over the target. A full disk, a failed write, a stop
// part-way or a crash leaves the target as it was, and a link standing at the target is
// replaced, never followed, so an output can never land in a file the link points to. A
// target that is a stream (a pipe, a terminal, a device such as /dev/null; through a link only
// a pipe, a socket or a terminal) is written straight to: it holds nothing to keep, and a file
// renamed over it would replace the device. So is a descriptor of the process named itself
// (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N), where it goes; a block device, or a
// link to one, is refused. In a program that called RetireTemporairesSurSignal, a stop by
// SIGTERM, SIGINT or SIGHUP removes the temporary file of an unfinished output.
#include <cstdio>
#include <string>
#include <sys/types.h>

#include "platform/mfc/CString.h"

class FichierSortie {
public:
    FichierSortie() = default;
    FichierSortie(const FichierSortie&) = delete;
    FichierSortie& operator=(const FichierSortie&) = delete;
    // An unfinished file is abandoned: its temporary file is removed, the target kept.
    ~FichierSortie();

    // Starts the file (a stored or host path): false, with the reason, when the temporary file
    // cannot be created beside it.
    bool Ouvre(const char* chemin);
    // As Ouvre, the new file starting with the target's present content when the target is a
    // regular file (a link's target is not read).
    bool OuvreEnAjout(const char* chemin);
    // As Ouvre, for an output its user names: one that no file may take the place of
    // (OuvreSortieEnPlace) is written where it is, and nothing is renamed at the end.
    bool OuvreSortie(const char* chemin);
    // As Ouvre; when no file can be made there, at the path with its shortcut parts resolved
    // (as OuvreFichier finds a file to read).
    bool OuvreCible(const char* chemin);
    bool IsOuvert() const { return m_pFlux != nullptr; }
    // The stream to write to; null when not open.
    FILE* GetFlux() const { return m_pFlux; }
    // The descriptor under the stream, for a writer that writes through it unbuffered
    // (setvbuf _IONBF first); -1 when not open.
    int GetDescripteur() const;
    // Writes the text; false once any write failed (later writes are not attempted).
    bool Ecrit(const char* texte);
    bool EcritLigne(const char* texte);
    // Flushes, checks, syncs to the disk and closes the temporary file and renames it over the
    // target; false, with the reason, when any step failed (the target is then untouched and
    // the temporary file removed).
    bool Termine();
    // Drops what was written; the target is untouched.
    void Abandonne();

    // The target as given to Ouvre.
    const CString& GetChemin() const { return m_chemin; }
    // Why the last Ouvre or Termine failed (the system's text, e.g. "No space left on device").
    const CString& GetErreur() const { return m_erreur; }

    // The name of the temporary files of a target leaf, up to their six random characters:
    // "." and the leaf (cut to fit a name's length) and ".".
    static std::string PrefixeTemporaire(const std::string& feuille);

private:
    bool Debute(const char* chemin, bool ajout);
    // The stream functions of a temporary file.
    static ssize_t EcritDescripteur(void* cookie, const char* octets, size_t taille);
    static int PlaceDescripteur(void* cookie, off64_t* position, int origine);
    static int FermeDescripteur(void* cookie);
    void Echoue(int erreur);
    // Removes the temporary file (when kept) and forgets it.
    void RetireTemporaire(bool supprime);

    FILE* m_pFlux = nullptr;
    CString m_chemin;
    std::string m_hote;
    std::string m_temporaire;
    int m_fd = -1;
    // The temporary file's place among those a stop by a signal removes.
    int m_place = -1;
    CString m_erreur;
    int m_erreurEcriture = 0;
};

// Copies a file through a FichierSortie; false, with the reason, when it cannot be read or
// written whole.
bool CopieFichierSur(const char* source, const char* cible, CString& erreur);

// Opens an output that no file may take the place of, for writing where it is: /dev/stdout,
// /dev/stderr, /dev/fd/N or a link to them (a copy of that descriptor of the process), an
// existing character device, pipe or socket (through the links to it). The descriptor; -1 with errno 0
// when the output is to be written beside its name and renamed (a regular file, a link to one,
// a missing name); -1 with errno set when it cannot be written (a folder, a block device, a device refusing).
int OuvreSortieEnPlace(const std::string& chemin);

// Opens a file for writing in place (emptied, or appended to with ajout) without writing
// through a link: a link standing at the path is replaced by a new file, so a journal that is
// written line by line can never fill a file the link points to. Null (errno set) when the
// file cannot be opened.
FILE* OuvreEcritureSansLien(const char* chemin, bool ajout);
