/*
 * Builds an RTF document as a list of fragments in call order and writes them out at the end.
 * EcritEntete has to come first and EcritFin last, because they open and close the group around
 * everything else; Ecrit then sends the list to the file. Two styles are kept between calls: the
 * running one, repeated at paragraph starts, colour changes and table rows, and the heading one,
 * used for a table's first row.
 */
#include "ui/reports/NCDocumentRtf.h"

#include <cstdio>

#include "platform/win32/FichierSortie.h"

namespace {

const char* MotAlignement(int code)
{
    // The trailing space ends the control word, so text can follow directly. An unknown code, 0
    // included, gives no word and leaves the alignment in force.
    switch (code) {
    case 1: return "\\ql ";
    case 2: return "\\qr ";
    case 3: return "\\qc ";
    case 4: return "\\qj ";
    case 5: return "\\qd ";
    default: return "";
    }
}

// The alignment word of style words: left for any code outside 2 to 5.
const char* MotAlignementStyle(int code) { return code >= 2 && code <= 5 ? MotAlignement(code) : "\\ql "; }

CString MotsCaracteres(int couleur, bool gras, bool italique, bool souligne)
{
    CString mots;
    if (couleur != -1) mots.Format("%s \\cf%d", "", couleur);
    mots += gras ? "\\b" : "\\b0";
    mots += italique ? "\\i" : "\\i0";
    mots += souligne ? "\\ul" : "\\ul0";
    return mots;
}

CString DefinitionLigne(int couleur)
{
    CString bord;
    bord.Format("\\brdrcf%d ", couleur);
    CString d = "\\trowd\\trgaph70\\trleft70";
    for (const char* cote : {"t", "l", "b", "r", "h", "v"}) d += CString("\\trbrdr") + cote + "\\brdrs\\brdrw10" + bord;
    return d + "\\trftsWidth1\\trautofit1\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\tphcol";
}

CString DefinitionCellules(int n, int largeur, int couleur)
{
    CString bord;
    bord.Format("\\brdrcf%d ", couleur);
    CString d;
    for (int k = 1; k <= n; ++k) {
        d += "\\clvertalt";
        for (const char* cote : {"t", "l", "b", "r"}) d += CString("\\clbrdr") + cote + "\\brdrs\\brdrw10" + bord;
        CString fin;
        // \cellx is the right edge of a cell measured from the left, not its width, hence the
        // multiplication: a width of 700 puts three cells at 700, 1400 and 2100.
        fin.Format("\\cltxtrtb\\clftsWidth1 \\clwWidth600 \\cellx%d", k * largeur);
        d += fin;
    }
    return d;
}

} // namespace

void NCDocumentRtf::Vide()
{
    // The file name and both styles survive; only the lines and the underline state are reset.
    m_lignes.clear();
    m_bSouligne = false;
}

void NCDocumentRtf::SupprimeLigne(int i)
{
    if (i >= 0 && i < GetNbLignes()) m_lignes.erase(m_lignes.begin() + i);
}

void NCDocumentRtf::EcritEntete()
{
    // The outer brace stays open until EcritFin. The colour table begins with an empty entry, the
    // automatic colour, so black is 1 and white is 5, as in the COULEUR codes; the font numbers
    // match the POLICE codes likewise.
    m_lignes.push_back(CString("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
                               "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green255\\blue0;"
                               "\\red0\\green0\\blue255;\\red255\\green255\\blue255;}") +
                       FormateStyle());
}

CString NCDocumentRtf::FormateStyle() const
{
    CString s;
    // \fs counts half-points, so a size of 10 is written as \fs20.
    s.Format("\\deflang1036\\pard\\f%d\\fs%d\\cf%d%s%s%s\\deftab%d", m_style.police, 2 * m_style.taille,
             m_style.couleur, m_style.gras ? "\\b" : "\\b0", m_style.italique ? "\\i" : "\\i0",
             MotAlignementStyle(m_style.alignement), m_style.tabulation);
    return s;
}

void NCDocumentRtf::Applique(Style& style, int police, int taille, int couleur, int alignement, int tabulation,
                             bool gras, bool italique)
{
    style.police = police;
    // Zero means "keep the current value" for the size and the tab width only; the other settings
    // are overwritten as given.
    if (taille != 0) style.taille = taille;
    style.couleur = couleur;
    style.alignement = alignement;
    if (tabulation != 0) style.tabulation = tabulation;
    style.gras = gras;
    style.italique = italique;
}

void NCDocumentRtf::DebutParagraphe(int police, int taille, int couleur, int alignement, int tabulation, bool gras,
                                    bool italique)
{
    Applique(m_style, police, taille, couleur, alignement, tabulation, gras, italique);
    m_lignes.push_back(FormateStyle());
}

void NCDocumentRtf::SetStyle(int police, int taille, int couleur, int alignement, int tabulation, bool gras,
                             bool italique)
{
    Applique(m_style, police, taille, couleur, alignement, tabulation, gras, italique);
}

void NCDocumentRtf::SetStyleEntete(int police, int taille, int couleur, int alignement, int tabulation, bool gras,
                                   bool italique)
{
    Applique(m_entete, police, taille, couleur, alignement, tabulation, gras, italique);
}

void NCDocumentRtf::ChangeCouleur(int couleur)
{
    m_style.couleur = couleur;
    m_lignes.push_back(FormateStyle());
}

void NCDocumentRtf::EcritParagraphe(const CString& texte, int alignement)
{
    if (texte.IsEmpty()) {
        m_lignes.push_back("\\par");
    } else {
        m_lignes.push_back(CString(MotAlignement(alignement)) + texte + "\\par");
    }
    // The alignment is remembered for the next style line, even when the text was empty; 0 keeps
    // the old one.
    if (alignement != 0) m_style.alignement = alignement;
}

void NCDocumentRtf::EcritLigne(const CString& texte, int couleur, bool gras, bool italique, bool souligne)
{
    if (texte.IsEmpty()) {
        m_lignes.push_back("\\par");
        return;
    }
    m_lignes.push_back(MotsCaracteres(couleur, gras, italique, souligne) + " " + texte + "\\par");
    m_style.gras = gras;
    m_style.italique = italique;
    m_bSouligne = souligne;
}

void NCDocumentRtf::AjouteALaLigne(const CString& texte, int couleur, bool gras, bool italique, bool souligne)
{
    if (m_lignes.empty()) return;
    CString& ligne = m_lignes.back();
    const int barre = ligne.ReverseFind('\\');
    // Only a line whose last control word is exactly \par can be extended. A style line ends in
    // \deftab720, for instance, and is left alone.
    if (barre < 0 || ligne.Mid(barre) != "\\par") return;
    CString suite = ligne.Left(barre) + MotsCaracteres(couleur, gras, italique, souligne);
    suite += texte.IsEmpty() ? CString("\\par") : " " + texte + "\\par";
    ligne = suite;
    m_style.gras = gras;
    m_style.italique = italique;
    m_bSouligne = souligne;
}

void NCDocumentRtf::SauteLignes(int n)
{
    CString ligne;
    // All n breaks share one held line, so the line count grows by one whatever n is. After
    // underlined text, each break first turns underlining off.
    for (int i = 0; i < n; ++i) ligne += m_bSouligne ? "\\ul0\\par" : "\\par";
    m_lignes.push_back(ligne);
}

CString NCDocumentRtf::FormateParagrapheCellule(const Style& style) const
{
    CString s;
    s.Format(
        "\\pard \\li0\\ri0\\widctlpar\\intbl\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\f%d\\fs%d\\cf%d%s%s%s",
        style.police, 2 * style.taille, style.couleur, style.gras ? "\\b" : "\\b0", style.italique ? "\\i" : "\\i0",
        MotAlignementStyle(m_entete.alignement));
    return s;
}

void NCDocumentRtf::EcritTableau(NCTableauTextes tableau, int couleurBord)
{
    // The column count is taken before empty rows are removed. Shorter rows are padded with empty
    // cells and longer ones cut; if the first row has no cells, every row is dropped.
    const size_t n = tableau.empty() ? 0 : tableau.front().size();
    const auto cellule = [](const std::vector<CString>& rang, size_t k) {
        return k < rang.size() ? rang[k] : CString();
    };
    // Rows whose first n cells are all empty go.
    for (size_t r = tableau.size(); r-- > 0;) {
        bool vide = true;
        for (size_t k = 0; k < n && vide; ++k) vide = cellule(tableau[r], k).IsEmpty();
        // Going from the last row to the first, an erase moves only rows already examined.
        if (vide) tableau.erase(tableau.begin() + long(r));
    }
    int largeur = 0;
    // All columns share the width of the longest cell, in twips: at size 10, a 10-character cell
    // gives 10 x 10 x 20 x 0.7 = 1400. Control words inside a cell count as characters.
    for (const auto& rang : tableau)
        for (size_t k = 0; k < n; ++k)
            largeur = std::max(largeur, int(double(m_style.taille) * cellule(rang, k).GetLength() * 20 * 0.7));
    const CString definition = DefinitionLigne(couleurBord);
    const CString cellules = DefinitionCellules(int(n), largeur, couleurBord);
    for (size_t r = 0; r < tableau.size(); ++r) {
        m_lignes.push_back(definition);
        m_lignes.push_back(cellules);
        // The heading style goes to the first row that remains, so if the original first row was
        // empty the next one takes it.
        m_lignes.push_back(FormateParagrapheCellule(r == 0 ? m_entete : m_style));
        m_lignes.push_back("{");
        for (size_t k = 0; k < n; ++k) m_lignes.push_back(cellule(tableau[r], k) + "\\cell");
        m_lignes.push_back("}");
        // The row definition is repeated in the group that ends the row, so both copies come from
        // the same strings.
        m_lignes.push_back(FormateParagrapheCellule(m_style) + "{" + definition + cellules + "\\row }");
    }
    // \pard without \intbl, with \itap0, leaves the table; otherwise the following text would
    // still belong to a cell. It is written even when no row is left.
    m_lignes.push_back("\\pard\\ql \\li0\\ri0\\widctlpar\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0");
}

void NCDocumentRtf::EcritFin() { m_lignes.push_back("}"); }

bool NCDocumentRtf::Ecrit() const
{
    // The lines are only read, so the same document can be written again. Success depends on what
    // Termine reports after the last line, not just on opening the file.
    if (m_fichier.IsEmpty()) return false;
    FichierSortie sortie;
    if (!sortie.OuvreCible(m_fichier)) return false;
    for (const CString& ligne : m_lignes) sortie.EcritLigne(ligne);
    return sortie.Termine();
}
