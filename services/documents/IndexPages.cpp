/*
 * Rebuilds the script declarations and the page choices of an index page from a list of exported
 * documents, and provides the two escapers this needs. The new lines are built first, then the
 * page is read, its lines are recognised by their beginning and replaced in place, and the file is
 * written back. Lines that are not recognised stay as they are, and a declaration the page lacks
 * is not added.
 */
#include "services/documents/IndexPages.h"

#include <cstdio>

#include "core/containers/NCListeDEvolue.h"
#include "core/containers/NCListeTabFixe.h"
#include "platform/win32/WinFile.h"
#include "services/documents/NomFichier.h"

namespace {

CString Feuille(const CString& chemin)
{
    int i = chemin.ReverseFind('\\');
    return i < 0 ? chemin : chemin.Mid(i + 1);
}

// The line without blanks, in lower case, as the declarations are recognised.
CString Cle(const CString& ligne)
{
    // Only spaces are removed, not tabs: "  VAR  DocLst=[" becomes "vardoclst=[".
    CString c(ligne);
    c.Remove(' ');
    c.MakeLower();
    return c;
}

bool CommencePar(const CString& texte, const char* debut)
{
    // A text shorter than debut gives a shorter Left and so does not match.
    CString d(debut);
    return texte.Left(d.GetLength()) == d;
}

} // namespace

CString EchappeJavaScript(const char* texte)
{
    CString r;
    // Read as unsigned: an accented byte such as 0xE9 would be negative in a signed char and fall
    // under the 0x20 test below.
    for (const unsigned char* p = (const unsigned char*)(texte ? texte : ""); *p; ++p) {
        switch (*p) {
        case '\\': r += "\\\\"; break;
        case '"': r += "\\\""; break;
        case '\'': r += "\\'"; break;
        case '\n': r += "\\n"; break;
        case '\r': r += "\\r"; break;
        case '\t': r += "\\t"; break;
        // Written as escapes so that no "</script>" or "<!--" can close the script.
        case '<': r += "\\x3C"; break;
        case '>': r += "\\x3E"; break;
        case '&': r += "\\x26"; break;
        default:
            if (*p < 0x20) {
                char code[8];
                std::snprintf(code, sizeof code, "\\x%02X", *p);
                r += code;
            } else {
                r += char(*p);
            }
        }
    }
    return r;
}

CString EchappeHtml(const char* texte)
{
    CString r;
    // Each source character is looked at once, so the & of an entity just added is not escaped
    // again.
    for (const char* p = texte ? texte : ""; *p; ++p) {
        switch (*p) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        case '\'': r += "&#39;"; break;
        default: r += *p;
        }
    }
    return r;
}

void MetAJourIndexPages(NCListeDEvolue<CString>& page, NCListeTabFixe<NomFichier>& documents)
{
    CString docs = "var doclst = [";
    CString modeles = "var modlst = [";
    CString pages = "var docpages = [";
    CString options;
    const UINT n = documents.GetNombre();
    for (UINT i = 0; i < n; ++i) {
        const NomFichier* d = documents.Element(i);
        if (!d) continue;
        const char* separateur = i == 0 ? "\"" : ",\"";
        docs += separateur + EchappeJavaScript(Feuille(d->GetDocument())) + "\"";
        modeles += separateur + EchappeJavaScript(Feuille(d->GetModele())) + "\"";
        pages += separateur + EchappeJavaScript(d->GetPage()) + "\"";
        CString option;
        option.Format("<OPTION VALUE='page%u'>", i);
        options += option + EchappeHtml(d->GetPage()) + "\n";
    }
    CString maximum;
    // docmax is the last index, not the count: two documents give 1, an empty list gives -1.
    maximum.Format("var docmax = %d;", int(n) - 1);
    docs += "];";
    modeles += "];";
    pages += "];";

    if (!page.Lit()) {
        // A page that exists but cannot be read is left as it is; a missing one is written empty.
        if (WinAccess(page.GetNomFichier(), 0) == 0) return;
    } else {
        bool premiereOption = true;
        for (auto* l = page.GetPremier(); l; l = l->Suivant()) {
            CString c = Cle(l->valeur);
            if (CommencePar(c, "vardoclst"))
                l->valeur = docs;
            else if (CommencePar(c, "varmodlst"))
                l->valeur = modeles;
            else if (CommencePar(c, "vardocmax"))
                l->valeur = maximum;
            else if (CommencePar(c, "vardocpages"))
                l->valeur = pages;
            else if (CommencePar(c, "<optionvalue")) {
                // The first option line receives the whole block of choices and the later ones are
                // emptied, so the old number of options does not matter. The block ends with a
                // newline of its own, which leaves a blank line after it.
                l->valeur = premiereOption ? options : CString();
                premiereOption = false;
            }
        }
    }
    page.Ecrit();
}

// The list's member: the index page is built by the document services, above the list.
void NCListeDEvolue<CString>::MetAJourIndexPages(NCListeTabFixe<NomFichier>& documents)
{
    ::MetAJourIndexPages(*this, documents);
}
