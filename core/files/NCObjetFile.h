#pragma once
// Base of every object that reads and writes itself in a chapter file. One exchange routine
// serves both directions: the file's mode decides whether a call reads or writes.
#include "platform/mfc/CString.h"

class NCFile;

class NCObjetFile {
public:
    NCObjetFile() = default;
    NCObjetFile(const NCObjetFile&) = default;
    NCObjetFile& operator=(const NCObjetFile&) = default;
    virtual ~NCObjetFile();

    // Sets the object from one value text (objects stored as a single value).
    virtual void LitValeur(const CString& texte);
    // Formats the object as one value text; the base leaves the text as it was.
    virtual void EcritValeur(CString& texte);
    // Exchanges the object's values as keys of the file's current chapter; 4 when handled.
    virtual int EchangeValeurs(NCFile& fichier);
    // Exchanges the object's data in the file's direction; 4 when handled, 0 otherwise.
    virtual int Echange(NCFile& fichier);
};
