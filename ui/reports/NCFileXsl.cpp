/*
 * Turns a page model into printed pages by text search alone. A loaded model is a list of raw
 * lines; the page name, the variable references and the picture numbers are looked up there, so
 * nothing is found before Charge has run. The variable list drawn from the model then receives its
 * values and goes to the XML side, which writes one page from it. Page numbers come in a second
 * pass over the finished pages.
 */
#include "ui/reports/NCFileXsl.h"

#include <cstdlib>

#include "core/files/TexteValeurs.h"
#include "platform/win32/OuvreFichier.h"
#include "services/documents/NomFichier.h"
#include "services/filesystem/NCFileSystem.h"
#include "ui/reports/NCImagesRapport.h"
#include "ui/reports/NCVariablesRapport.h"

namespace {

// Searched as is in the raw line, so a reference is seen with exactly this spacing: one blank
// before select and none before the equals sign.
const char* const BaliseSelection = "<xsl:value-of select=";

CString SansBlancs(const CString& texte)
{
    CString t(texte);
    t.Remove(' ');
    return t;
}

// The path without its extension (from the last point), followed by "_k" and the extension.
CString NomSuivant(const CString& chemin, int k, const char* extension)
{
    const int point = chemin.ReverseFind('.');
    CString t;
    t.Format("%s_%d%s", LPCTSTR(point < 0 ? chemin : chemin.Left(point)), k, extension);
    return t;
}

// The select text of a cut tag: between its first and its last double quote, no blanks.
CString TexteSelection(const CString& tag)
{
    const CString t = SansBlancs(tag);
    const int debut = t.Find('"');
    const int fin = t.ReverseFind('"');
    return debut < 0 || fin <= debut ? CString() : t.Mid(debut + 1, fin - debut - 1);
}

// Splits "name__first__last" from the right; the indices read as decimal (0 without digits).
void DecoupeSelection(const CString& selection, CString& nom, int& premier, int& dernier)
{
    // Works back from the end: "Outil__2__9" gives 9 after the last underscore, then "Outil__2"
    // gives 2, then the name "Outil". With a single separator, as in "Outil__9", the last index is
    // read but the name stays empty.
    nom.Empty();
    premier = dernier = 0;
    int u = selection.ReverseFind('_');
    if (u < 1) return;
    dernier = std::atoi(selection.Mid(u + 1));
    // u is the second underscore of the pair, so u - 1 drops both.
    CString reste = selection.Left(u - 1);
    u = reste.ReverseFind('_');
    if (u < 1) return;
    premier = std::atoi(reste.Mid(u + 1));
    nom = reste.Left(u - 1);
}

bool LitMorceaux(const CString& chemin, NCListeDEvolue<CString>& lignes)
{
    lignes.Vide();
    FILE* fichier = chemin.IsEmpty() ? nullptr : OuvreFichier(chemin, "r");
    if (!fichier) return false;
    char morceau[512];
    while (std::fgets(morceau, sizeof morceau, fichier)) lignes.Ajoute(CString(morceau));
    std::fclose(fichier);
    return true;
}

// The name held by the caller changes after a successful rename alone. An existing target is
// refused, and renaming a file to its own name succeeds if the file is there.
bool Renomme(CString& nom, const CString& chemin)
{
    NCFileSystem fs;
    if (nom == chemin) return fs.Existe(nom);
    if (nom.IsEmpty() || !fs.Existe(nom) || fs.Existe(chemin) || !fs.RenommeFichier(nom, chemin)) return false;
    nom = chemin;
    return true;
}

void Supprime(const CString& nom)
{
    NCFileSystem fs;
    if (!nom.IsEmpty() && fs.Existe(nom)) fs.SupprimeFichier(nom);
}

bool Copie(const CString& source, const CString& cible)
{
    NCListeDEvolue<CString> lignes;
    return lignes.Lit(source) && lignes.Ecrit(cible);
}

} // namespace

bool LitLignesMorceaux(const CString& chemin, NCListeDEvolue<CString>& lignes) { return LitMorceaux(chemin, lignes); }

// Reading can add elements: a variable without values answers an empty text for n = 0 and then
// counts one value, so EcritPage writes an empty element for it.
CString XslVariable::GetValeur(UINT n)
{
    while (m_valeurs.GetNombre() <= n) m_valeurs.AjouteElement();
    return *m_valeurs.Element(n);
}

// ---- model ----

bool NCFileXsl::Charge() { return LitMorceaux(m_nomFichier, m_lignes); }

void NCFileXsl::LitNomPage()
{
    m_nomPage = "NoName";
    for (auto* l = m_lignes.GetPremier(); l; l = l->Suivant()) {
        CString t = SansBlancs(l->valeur);
        const int marque = t.Find("<!--PAGE");
        if (marque < 0) continue;
        t = t.Mid(marque);
        const int fin = t.Find("-->");
        if (fin >= 0) t = t.Left(fin + 3);
        const int chevron = t.Find('>');
        // Two less than the closing bracket's position drops the dashes before it. A marker
        // reading PAGE 1 : Outils has become PAGE1:Outils by now, and the text after the last
        // colon, Outils, is the name.
        if (chevron >= 2) t = t.Left(chevron - 2);
        const int deuxPoints = t.ReverseFind(':');
        m_nomPage = deuxPoints < 0 ? t : t.Mid(deuxPoints + 1);
        return;
    }
}

bool NCFileXsl::IsPageChoisie(const NCListeTabFixe<CString>& noms)
{
    LitNomPage();
    auto& liste = const_cast<NCListeTabFixe<CString>&>(noms);
    for (UINT i = 0; i < liste.GetNombre(); ++i)
        if (*liste.Element(i) == m_nomPage) return true;
    return false;
}

bool NCFileXsl::TrouveSelection(const CString& filtre, CString& ligne)
{
    // The filter may stand anywhere in the line, outside the tag too. The first tag of the line is
    // the one cut out, so a line yields one reference at most.
    if (!filtre.IsEmpty() && ligne.Find(filtre) < 0) return false;
    const int debut = ligne.Find(BaliseSelection);
    if (debut < 0) return false;
    const int fin = ligne.Find("/>", debut);
    ligne = fin < 0 ? ligne.Mid(debut) : ligne.Mid(debut, fin + 2 - debut);
    return true;
}

bool NCFileXsl::ListeVariables(NCListeXslVariables& variables)
{
    variables.Vide();
    if (m_nomFichier.IsEmpty()) return true;
    for (auto* l = m_lignes.GetPremier(); l; l = l->Suivant()) {
        CString tag = l->valeur;
        if (!TrouveSelection("", tag)) continue;
        CString nom;
        int premier = 0, dernier = 0;
        DecoupeSelection(TexteSelection(tag), nom, premier, dernier);
        XslVariable* trouve = nullptr;
        for (UINT i = 0; i < variables.GetNombre() && !trouve; ++i) {
            XslVariable* v = variables.Element(i);
            if (v->GetNom() == nom && v->GetPremierIndice() == premier) trouve = v;
        }
        // Last indices 0, 3 and 1 met for the same name and first index leave one variable with
        // second index 3. Replacing it in place keeps its rank in the list.
        if (!trouve)
            *variables.AjouteElement() = XslVariable(nom, premier, dernier);
        else if (trouve->GetSecondIndice() < dernier)
            *trouve = XslVariable(nom, premier, dernier);
    }
    return true;
}

int NCFileXsl::GetIndiceMax(const CString& nom)
{
    int max = -1;
    if (m_nomFichier.IsEmpty()) return max;
    for (auto* l = m_lignes.GetPremier(); l; l = l->Suivant()) {
        CString tag = l->valeur;
        // The name is a plain filter on the line, so a name that is part of a longer one matches
        // that one too.
        if (!TrouveSelection(nom, tag)) continue;
        tag = SansBlancs(tag);
        tag.MakeLower();
        CString fin = tag.Mid(tag.ReverseFind('_') + 1);
        const int guillemet = fin.Find('"');
        if (guillemet >= 0) fin = fin.Left(guillemet);
        const int n = std::atoi(fin);
        if (n > max) max = n;
    }
    return max;
}

void NCFileXsl::MarqueImages(NCImagesRapport& images)
{
    for (auto* l = m_lignes.GetPremier(); l; l = l->Suivant()) {
        CString tag = l->valeur;
        if (!TrouveSelection("NCImportImage", tag)) continue;
        tag = SansBlancs(tag);
        tag.MakeLower();
        const int u = tag.Find('_');
        const CString avant = u < 0 ? tag : tag.Left(u);
        if (avant.GetLength() < 2) continue;
        // The import number is the two characters before the first underscore: "ncimportimage07"
        // gives 7 and marks slot 6. A single digit, as in "image7", reads as "e7", which atoi
        // turns into 0, and the range test drops it.
        const int n = std::atoi(avant.Right(2));
        if (n >= 1 && n <= NCImagesRapport::NombreImports) images.MarqueImport(n - 1);
    }
}

int NCFileXsl::CalculeVariables(NCListeXslVariables& variables, NCImagesRapport& images, int machine, int canal)
{
    return CalculeValeursVariables(variables, images, machine, canal);
}

int NCFileXsl::CalculeVariables(NCListeXslVariables& variables, NCContexteRapport& contexte)
{
    return CalculeValeursVariables(variables, contexte);
}

void NCFileXsl::CreePagesSuivantes(const CString& page, const CString& modele, int n)
{
    m_nomFichier = modele;
    // n counts the extra pages: 2 gives copies _2 and _3, and 0 gives none.
    for (int k = 2; k <= n + 1; ++k) {
        Copie(page, NomSuivant(page, k, ".xml"));
        Copie(modele, NomSuivant(modele, k, ".xsl"));
    }
}

bool NCFileXsl::CopieVers(const CString& chemin) { return Copie(m_nomFichier, chemin); }

void NCFileXsl::SupprimeFichier() { Supprime(m_nomFichier); }

// The leading :: reaches the helper above, which the member of the same name hides here.
bool NCFileXsl::Renomme(const CString& chemin) { return ::Renomme(m_nomFichier, chemin); }

int NCFileXsl::CompteLignes(const CString& texte) const
{
    if (m_nomFichier.IsEmpty()) return 0;
    CString debut = SansBlancs(texte);
    debut.MakeLower();
    int n = 0;
    for (auto* l = m_lignes.GetPremier(); l; l = l->Suivant()) {
        CString t = SansBlancs(l->valeur);
        t.MakeLower();
        n += t.Left(debut.GetLength()) == debut ? 1 : 0;
    }
    return n;
}

// ---- page ----

NCFileXml::~NCFileXml() = default;

CString NCFileXml::EchappeValeur(const CString& valeur)
{
    // One pass over the characters, so the ampersands inserted are not escaped again, while one
    // already in the value is. Quotes pass unchanged, as the values stand between tags and not in
    // attributes.
    CString r;
    for (const char* p = valeur; *p; ++p) {
        switch (*p) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        default: r += *p;
        }
    }
    return r;
}

void NCFileXml::Ligne(const CString& ligne)
{
    // Without a stream the line is dropped, so callers need no test after a failed opening;
    // EcritFin then returns false.
    if (m_fichier) std::fprintf(m_fichier, "%s\n", LPCTSTR(ligne));
}

void NCFileXml::EcritEntete()
{
    m_fichier = !m_nomFichier.IsEmpty() && m_sortie.OuvreCible(m_nomFichier) ? m_sortie.GetFlux() : nullptr;
    static const char* const entete[] = {
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>",
        "<AUCTIONBLOCK>",
        "  <WINDOW>",
        "  <SIZE>100</SIZE>",
        "  </WINDOW>",
        "  <ITEM>",
        "    <TITLE>Document Shoplane</TITLE>",
        "    <ARTIST>Halvorn</ARTIST>",
        "    <YEAR>2001</YEAR>",
        "    <DESCRIPTION>Document Shoplane</DESCRIPTION>",
    };
    for (const char* l : entete) Ligne(l);
}

void NCFileXml::EcritElement(const CString& nom, const CString& valeur, int indice)
{
    CString l;
    // Index 3 of Outil makes the element name "Outil__0__3"; the middle index is 0 whatever the
    // variable's first index.
    l.Format("    <%s__0__%d>%s</%s__0__%d>", LPCTSTR(nom), indice, LPCTSTR(EchappeValeur(valeur)), LPCTSTR(nom),
             indice);
    Ligne(l);
}

void NCFileXml::EcritElementReel(const CString& nom, float valeur, int indice)
{
    CString t;
    FormateReel(t, valeur);
    EcritElement(nom, t, indice);
}

bool NCFileXml::EcritFin()
{
    Ligne("  </ITEM>");
    Ligne("</AUCTIONBLOCK>");
    const bool ecrit = m_fichier && m_sortie.Termine();
    m_fichier = nullptr;
    return ecrit;
}

void NCFileXml::EcritPage(NCListeXslVariables& variables, int page)
{
    EcritEntete();
    for (UINT i = 0; i < variables.GetNombre(); ++i) {
        XslVariable& v = *variables.Element(i);
        // The page number is left to EcritNumerosDePage, which adds it to finished pages.
        if (v.GetNom() == NomNumeroDePage) continue;
        const int n = v.GetSecondIndice();
        if (n == 0) {
            EcritElement(v.GetNom(), v.GetValeur(0), 0);
            continue;
        }
        if (n < 0) continue;
        int r = 0, q = 0;
        // r is the index within a page and q the page. With n = 2 and seven values, page 1 gets
        // values 3 to 5 under the indices 0 to 2, and page 2 gets value 6 alone. An empty value is
        // not written but still takes up its index.
        for (UINT k = 0; k < v.GetNbValeurs(); ++k) {
            const CString valeur = v.GetValeur(k);
            if (!valeur.IsEmpty() && q == page) EcritElement(v.GetNom(), valeur, r);
            if (++r == n + 1) {
                r = 0;
                ++q;
            }
        }
    }
    EcritFin();
}

bool NCFileXml::RouvreEnAjout()
{
    if (!Charge()) return false;
    // The closing lines go: the elements appended and the end then follow the last value.
    NCListeDEvolue<CString> gardees;
    for (auto* l = m_lignes.GetPremier(); l; l = l->Suivant()) {
        CString c = SansBlancs(l->valeur);
        c.MakeLower();
        // 7 and 15 are the lengths of the two closing tags; comparing just the start ignores
        // whatever follows them on the line.
        if (c.Left(7) != "</item>" && c.Left(15) != "</auctionblock>") gardees.Ajoute(l->valeur);
    }
    m_lignes.Vide();
    for (auto* l = gardees.GetPremier(); l; l = l->Suivant()) m_lignes.Ajoute(l->valeur);
    // The kept lines start the new page; the end puts it in the file's place.
    m_fichier = m_sortie.OuvreCible(m_nomFichier) ? m_sortie.GetFlux() : nullptr;
    for (auto* l = m_lignes.GetPremier(); l && m_fichier; l = l->Suivant()) Ligne(l->valeur);
    return m_fichier != nullptr;
}

void NCFileXml::EcritNumerosDePage(NCListeTabFixe<NomFichier>& pages, int total)
{
    // A page that cannot be reopened is passed over but keeps its number: after a failed second
    // page of five, the next one still reads 3/5.
    for (UINT k = 0; k < pages.GetNombre(); ++k) {
        NCFileXml page;
        page.SetNomFichier(pages.Element(k)->GetDocument());
        if (!page.RouvreEnAjout()) continue;
        CString numero;
        numero.Format("%d/%d", int(k) + 1, total);
        page.EcritElement(NomNumeroDePage, numero, 0);
        page.EcritFin();
    }
}

bool NCFileXml::Charge() { return !m_nomFichier.IsEmpty() && m_lignes.Lit(m_nomFichier); }

bool NCFileXml::Ecrit() { return !m_nomFichier.IsEmpty() && m_lignes.Ecrit(m_nomFichier); }

bool NCFileXml::CopieVers(const CString& chemin) { return Copie(m_nomFichier, chemin); }

void NCFileXml::SupprimeFichier() { Supprime(m_nomFichier); }

bool NCFileXml::Renomme(const CString& chemin) { return ::Renomme(m_nomFichier, chemin); }
