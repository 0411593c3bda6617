#pragma once
// The index page of the exported plan documents: its document lists and page choices are
// rebuilt from the list of exported documents. The page is a text-line list that remembers
// its file; these are the bodies of that list's CopieFichier and MetAJourIndexPages.
#include "platform/mfc/CString.h"

template <class T>
class NCListeDEvolue;
template <class T>
class NCListeTabFixe;
class NomFichier;

// Reads the remembered file; when that succeeds, writes the list under the new name, which
// the list then remembers. False when the read or the write fails.
bool CopieFichierListe(NCListeDEvolue<CString>& page, const char* nouveauNom);

// Rewrites the remembered file: the lines declaring doclst, modlst, docmax and docpages and
// the page options are replaced by ones built from the documents, names and labels escaped
// for JavaScript strings and for HTML.
void MetAJourIndexPages(NCListeDEvolue<CString>& page, NCListeTabFixe<NomFichier>& documents);

// A text made safe inside a JavaScript string between double quotes in an HTML page.
CString EchappeJavaScript(const char* texte);
// A text made safe as HTML element content.
CString EchappeHtml(const char* texte);
