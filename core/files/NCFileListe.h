#pragma once
// A chapter file whose body is a list of element chapters: the subclass exchanges its general
// chapters in EchangeFichier, and every chapter that exchange left unvisited is handed to
// EchangeChapitre on loading. On saving, EchangeChapitre is called once with no chapter and
// writes the element chapters.
#include "core/files/NCFile.h"

class NCFileListe : public NCFile {
public:
    NCFileListe(const CString& nomEnTete, const CString& versionObjet);
    ~NCFileListe() override;

    int Echange(NCFile& fichier) override;
    int Sauve() override;
    // 0 written, 1 the file cannot be opened or the write failed. The version written is the
    // object version, or the version read when conversion is disabled.
    int SauveSous(const CString& nom) override;
    // 0 loaded; 2 format version or an old-version exchange not handled; 4 no "Version"
    // chapter or chapters that no exchange handled; 5 empty name, no chapter or wrong header.
    int Charge(const CString& nom) override;
    int EchangeFichier() override = 0;
    // Reading: handles one left-over chapter (the current chapter); 4 when it did.
    // Writing: called once with no chapter, writes the element chapters.
    virtual int EchangeChapitre(NCFileChapitre* chapitre) = 0;
};
