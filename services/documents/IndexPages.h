#pragma once
// The index page of the exported plan documents: its document lists and page choices are
// rebuilt from the list of exported documents. The page is a text-line list that remembers
// its file; MetAJourIndexPages is the body of that list's member of the same name, which
// is defined with it here.
#include "platform/mfc/CString.h"

template <class T>
class NCListeDEvolue;
template <class T>
class NCListeTabFixe;
class NomFichier;

// Rewrites the remembered file: the lines declaring doclst, modlst, docmax and docpages and
// the page options are replaced by ones built from the documents, names and labels escaped
// for JavaScript strings and for HTML.
void MetAJourIndexPages(NCListeDEvolue<CString>& page, NCListeTabFixe<NomFichier>& documents);

// A text made safe inside a JavaScript string between double quotes in an HTML page.
CString EchappeJavaScript(const char* texte);
// A text made safe as HTML element content.
CString EchappeHtml(const char* texte);
