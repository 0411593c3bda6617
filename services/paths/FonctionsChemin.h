#pragma once
// Path texts: separators, absolute and relative forms against a base, parts and extensions,
// and the free twins of the file-system object's normalisation and folder operations.
// Paths are Windows-form 8-bit texts.
#include "platform/mfc/CString.h"

template <class T>
class NCListe;

// Every slash becomes a backslash and every double quote is removed.
void NormaliseSeparateurs(CString& chemin);

// Splits an absolute path into its drive ("C:") or server and its levels, the last element
// being the text after the last backslash (empty for a folder). False for a relative path.
bool DecomposeChemin(const char* chemin, NCListe<CString>& elements, bool& unc);

// The target written relative to the base with "..\" steps; the target unchanged when the
// two cannot be related (empty, relative, other drive or server).
CString CheminRelatif(const char* base, const char* cible);

// The relative path resolved against the base (a file or a folder ending with a backslash);
// an absolute or empty path comes back unchanged.
CString CheminAbsolu(const char* base, const char* relatif);

CString DernierElement(const char* chemin);
// A name of a file or folder inside the folder it is looked up in: not empty, no folder part
// or drive, not "." nor "..". Names taken from a file's content that are not are refused.
bool IsNomFeuille(const char* nom);
void GardeNomFichier(CString& chemin);
CString SansExtension(const char* nom);
CString ExtensionFichier(const char* nom, bool sansPoint);
CString AjouteExtension(const char* nom, const char* extension);
CString ChangeExtension(const char* nom, const char* extension);
bool IsFichierZip(const char* nom);
CString FiltreFichiers(const char* motif);

// Twins of the members of NCFileSystem (see there); the differences are noted.
// Any text that begins with two backslashes is absolute.
bool IsCheminAbsolu(const char* chemin);
CString& NormaliseChemin(CString& chemin);
// Slashes are kept.
CString& NormaliseRepertoire(CString& chemin);
CString& NormaliseRepertoireSlash(CString& chemin);
bool CreeArborescence(const char* chemin);
bool CreeRepertoire(const char* repertoire);
CString CheminRelatifSimple(const char* chemin, const char* base);
bool IsRepertoire(const char* chemin);
