#pragma once
// The shell's registration of a document type, on this platform: the user's desktop entry of
// the program and the MIME type of the documents, as the freedesktop.org specifications have
// them. The files go only to the user's own data folders ("applications" and
// "mime/packages" of $XDG_DATA_HOME, or of ~/.local/share), each written whole through a
// temporary file and only when its content changes. No program or shell is run: the desktop
// picks the files up itself, or at the next run of its database tools.
#include <string>

#include "platform/mfc/CString.h"

struct TypeDocumentShell {
    CString identifiant; // "Orvanix2000.Document": letters, digits, '.', '-' and '_'
    CString extension;   // ".ovn"
    CString description; // the type's name, Windows-1252
    CString application; // the program's name shown by the desktop, Windows-1252
    CString programme;   // the program's full host path
    CString option;      // put before the document's path on the program's command line
    CString lanceur;     // when set, the full host path of the launcher that starts the program
                         // by its name (the program's environment is the launcher's)
};

// The user's data folder of the desktop: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share; empty when neither is known.
std::string DossierDonneesBureau();

// The MIME type of the documents: "application/x-" and the identifier in lower case, its dots
// made dashes.
std::string TypeMimeDocument(const TypeDocumentShell& type);
// The contents of the two files.
std::string TexteTypeMime(const TypeDocumentShell& type);
std::string TexteEntreeBureau(const TypeDocumentShell& type);

// Writes "<data>/mime/packages/<id>.xml" and "<data>/applications/<id>.desktop", creating
// the folders; false, with the reason, for a malformed type (nothing written) or a file that
// cannot be written (the one before it stays).
bool EnregistreTypeDocument(const TypeDocumentShell& type, CString& erreur);
