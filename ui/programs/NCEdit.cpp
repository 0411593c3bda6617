/*
 * Moves text between a program file and an edit box that holds a run of its lines, keeping file
 * line numbers and box line numbers apart. ChargeFichier opens the program's current version,
 * ChargeFenetre picks the loaded lines around the centre line and fills the box, and DefileVers
 * scrolls it. A box line plus m_nPremiereChargee gives the file line, so the caret, selection and
 * scroll methods depend on the loaded bounds matching the box's text. Enregistre joins the
 * unloaded lines of m_fichier to the box's text, and so relies on the same bounds.
 */
#include "ui/programs/NCEdit.h"

#include <algorithm>
#include <cstdio>

#include "plan/elements/NCGammeProgrammeIso.h"
#include "platform/ui/WinControles.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinTouches.h"
#include "platform/win32/FichierSortie.h"
#include "ui/programs/NCConsultView.h"

IMPLEMENT_DYNAMIC(NCEdit, CEdit)

BEGIN_MESSAGE_MAP(NCEdit, CEdit)
ON_WM_KEYDOWN()
ON_WM_MOUSEWHEEL()
ON_COMMAND(ID_EDIT_COPY, OnCopie)
ON_COMMAND(ID_EDIT_CUT, OnCoupe)
END_MESSAGE_MAP()

namespace {

// Lines read a chunk at a time when the lines around the window are copied.
constexpr int LIGNES_PAR_LECTURE = 1000;

// Writes lines premiere to derniere of the file, each followed by a newline.
bool CopieLignes(NCTextFile& fichier, int premiere, int derniere, FILE* f)
{
    for (int n = premiere; n <= derniere; n += LIGNES_PAR_LECTURE) {
        NCListeProgString lignes;
        const int k = std::min(LIGNES_PAR_LECTURE, derniere - n + 1);
        if (!fichier.LitLignes(n, k, lignes)) return false;
        for (UINT i = 0; i < lignes.GetNombre(); ++i) {
            const CString& t = lignes.Element(i)->texte;
            if (std::fwrite(LPCTSTR(t), 1, size_t(t.GetLength()), f) != size_t(t.GetLength())) return false;
            std::fputc('\n', f);
        }
    }
    return true;
}

} // namespace

// Loads the file but creates no window: Cree and then Positionne must follow before text shows.
// Both programme and vue may be null, and are tested where they are used.
NCEdit::NCEdit(int ligne, NCGammeProgrammeIso* programme, NCConsultView* vue)
    : m_nLigneCentre(ligne), m_nLigneSelection(ligne), m_pProgramme(programme), m_pVue(vue)
{
    ChargeFichier();
}

BOOL NCEdit::Cree(const RECT& rect, CWnd* parent)
{
    // With horizontal scrolling the box does not wrap, so one box line stays one file line; the
    // line arithmetic of the other methods rests on this.
    return Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL |
                      WS_HSCROLL,
                  rect, parent, ID_EDITION);
}

void NCEdit::ChargeFichier()
{
    // A new object is made even without a program, so the methods that read m_fichier never meet a
    // null pointer.
    m_fichier = std::make_unique<NCTextFile>();
    if (m_pProgramme) m_fichier->Charge(m_pProgramme->CheminVersionCourante());
}

void NCEdit::Reinitialise(int ligne, NCGammeProgrammeIso* programme)
{
    m_pProgramme = programme;
    ChargeFichier();
    // The bounds 0 and -1 describe an empty window. The box keeps its old text until Positionne or
    // ChargeFenetre runs.
    m_nLigneCentre = m_nLigneSelection = ligne;
    m_nPremiereChargee = 0;
    m_nDerniereChargee = -1;
}

void NCEdit::Positionne(int premiereAffichee, int courante, int visibles)
{
    m_nVisibles = visibles;
    m_nDecalage = m_nLigneCentre - courante;
    ChargeFichier();
    m_nPremiereVisible = premiereAffichee + m_nDecalage;
    ChargeFenetre();
    // Scrolls after the box is filled, and to the member because ChargeFenetre may have clamped it
    // to the file.
    DefileVers(m_nPremiereVisible);
    if (m_nLigneSelection >= m_nPremiereChargee && m_nLigneSelection <= m_nDerniereChargee)
        SelectionneLigne(m_nLigneSelection, 0, 0x7FFF, true);
}

void NCEdit::DefileVers(int premiereVisible)
{
    m_nPremiereVisible = premiereVisible;
    if (!m_hWnd) return;
    LineScroll(premiereVisible - m_nPremiereChargee - GetFirstVisibleLine());
}

void NCEdit::ChoisitFenetre(int n)
{
    if (n <= LIGNES_MAX) {
        m_nPremiereChargee = 0;
        m_nDerniereChargee = n - 1;
        return;
    }
    // The window keeps its full 500 lines near either end of the file. For 2000 lines, centre 100
    // gives 0 to 499, centre 1900 gives 1500 to 1999, and centre 600 gives 350 to 849.
    const int moitie = LIGNES_MAX / 2;
    if (m_nLigneCentre < moitie) {
        m_nPremiereChargee = 0;
        m_nDerniereChargee = LIGNES_MAX - 1;
    } else if (m_nLigneCentre > n - moitie) {
        m_nPremiereChargee = n - LIGNES_MAX;
        m_nDerniereChargee = n - 1;
    } else {
        m_nPremiereChargee = m_nLigneCentre - moitie;
        m_nDerniereChargee = m_nLigneCentre + moitie - 1;
    }
}

void NCEdit::ChargeFenetre()
{
    const int n = int(m_fichier->GetNbLignes());
    if (n == 0) {
        m_nPremiereChargee = m_nDerniereChargee = 0;
        if (m_hWnd) SetWindowText("");
        return;
    }
    m_nPremiereVisible = std::clamp(m_nPremiereVisible, 0, n - 1);
    ChoisitFenetre(n);
    while (m_nPremiereVisible < m_nPremiereChargee || m_nPremiereVisible > m_nDerniereChargee) {
        m_nLigneCentre = m_nPremiereVisible < m_nPremiereChargee ? std::max(0, m_nLigneCentre - LIGNES_MAX)
                                                                 : std::min(n - 1, m_nLigneCentre + LIGNES_MAX);
        ChoisitFenetre(n);
    }
    NCListeProgString lignes;
    m_fichier->LitLignes(m_nPremiereChargee, m_nDerniereChargee - m_nPremiereChargee + 1, lignes);
    // Lines leave the end farther from the centre until the text fits in the box.
    long long taille = 0;
    // The 2 counts the CR and LF added to each line below.
    for (UINT i = 0; i < lignes.GetNombre(); ++i) taille += lignes.Element(i)->texte.GetLength() + 2;
    int premier = 0, dernier = int(lignes.GetNombre()) - 1;
    while (taille > CARACTERES_MAX && dernier > premier) {
        const int centre = m_nLigneCentre - m_nPremiereChargee;
        // A tie removes the last line. With 500 lines and the centre at index 250, the first line
        // goes (249 after the centre against 250 before), then the last (249 on both sides).
        const int retire = dernier - centre < centre - premier ? premier++ : dernier--;
        taille -= lignes.Element(UINT(retire))->texte.GetLength() + 2;
    }
    CString texte;
    for (int i = premier; i <= dernier; ++i) {
        CString ligne = lignes.Element(UINT(i))->texte;
        if (!ligne.IsEmpty() && ligne[ligne.GetLength() - 1] == '\n') ligne = ligne.Left(ligne.GetLength() - 1);
        texte += ligne + "\r\n";
    }
    // The last bound is set first because both indices count from the untrimmed first line; the
    // other order would shift it by premier.
    m_nDerniereChargee = m_nPremiereChargee + dernier;
    m_nPremiereChargee += premier;
    if (!m_hWnd) return;
    SetWindowText(texte);
    SetLimitText(65535);
    // Filling the box is not an edit: Enregistre refuses to write until the text changes.
    SetModify(FALSE);
}

bool NCEdit::Enregistre(const char* chemin)
{
    if (!GetModify() || !m_pProgramme) return false;
    const CString courant = m_pProgramme->CheminVersionCourante();
    // The current file is also the one the lines around the window are read from: the text
    // is written beside it and takes its place once whole, so a failed write keeps the file.
    const bool surCourant = courant.CompareNoCase(chemin) == 0;
    FichierSortie sortie;
    if (!sortie.OuvreCible(chemin)) return false;
    FILE* f = sortie.GetFlux();
    bool ok = m_nPremiereChargee <= 0 || CopieLignes(*m_fichier, 0, m_nPremiereChargee - 1, f);
    // The box's text cut into lines: a CR or LF ends a line, and in a run of them every LF
    // after the first adds an empty line.
    CString texte;
    GetWindowText(texte);
    int lignesEcrites = 0;
    for (int i = 0, n = texte.GetLength(); ok && i < n;) {
        int j = i;
        while (j < n && texte[j] != '\r' && texte[j] != '\n') ++j;
        CString ligne = texte.Mid(i, j - i);
        ok = std::fwrite(LPCTSTR(ligne), 1, size_t(ligne.GetLength()), f) == size_t(ligne.GetLength());
        std::fputc('\n', f);
        ++lignesEcrites;
        // For A, CR LF, CR LF, B, CR LF, the first LF only closes A and the second writes an empty
        // line, so three lines are counted. The final CR LF adds none.
        bool premiereLf = true;
        while (j < n && (texte[j] == '\r' || texte[j] == '\n')) {
            if (texte[j] == '\n') {
                if (!premiereLf) {
                    std::fputc('\n', f);
                    ++lignesEcrites;
                }
                premiereLf = false;
            }
            ++j;
        }
        i = j;
    }
    // m_fichier still holds the text as last loaded, so this count and m_nDerniereChargee use the
    // same numbering even when lines were added in the box.
    const int n = int(m_fichier->GetNbLignes());
    if (ok && m_nDerniereChargee + 1 < n) ok = CopieLignes(*m_fichier, m_nDerniereChargee + 1, n - 1, f);
    if (!ok || !sortie.Termine()) return false;
    // Only here does the file behind m_fichier change. Three lines added to a window of 350 to 849
    // make 503 lines written, and the last bound becomes 852. After a write to another path, the
    // bounds still describe the lines of the old file.
    if (surCourant) {
        // The window now holds the lines written: later writes read the rest from the new file.
        m_fichier->Charge(chemin);
        m_nDerniereChargee = m_nPremiereChargee + lignesEcrites - 1;
    }
    SetModify(FALSE);
    return true;
}

int NCEdit::EtatFenetre(int premiereVisible) const
{
    if (premiereVisible < m_nPremiereChargee) return m_nPremiereChargee == 0 ? 2 : 1;
    if (premiereVisible + m_nVisibles > m_nDerniereChargee + 1)
        return m_nDerniereChargee >= int(m_fichier->GetNbLignes()) - 1 ? 3 : 4;
    return 0;
}

int NCEdit::GetLigneCourante() const
{
    // The caret can stand on the empty line after the final CR LF, which is brought back to the
    // last loaded line. The max keeps the clamp's bounds in order when the window is empty and its
    // last line is below its first.
    return std::clamp(LineFromChar(-1) + m_nPremiereChargee, m_nPremiereChargee,
                      std::max(m_nPremiereChargee, m_nDerniereChargee));
}

int NCEdit::GetLigneCaret() const
{
    const int ligne = LineFromChar(-1) + m_nPremiereChargee;
    return std::clamp(ligne, m_nPremiereVisible, m_nPremiereVisible + m_nVisibles);
}

void NCEdit::GetSelectionLigne(int& debut, int& fin) const
{
    GetSel(debut, fin);
    // Columns count from the start of the caret's line, so a selection over several lines can give
    // values outside that line.
    const int origine = LineIndex(-1);
    debut -= origine;
    fin -= origine;
}

void NCEdit::SelectionneLigne(int ligne, int debut, int fin, bool sansDefilement)
{
    const int rang = ligne - m_nPremiereChargee;
    const int origine = LineIndex(rang);
    // A negative rank must be refused, since LineIndex reads -1 as the caret's line. Past the last
    // line LineIndex itself gives -1.
    if (rang < 0 || origine < 0) return;
    const int longueur = LineLength(rang);
    const int premiere = GetFirstVisibleLine();
    SetSel(origine + std::clamp(debut, 0, longueur), origine + std::clamp(fin, 0, longueur));
    // Undoes any scrolling the selection caused, so the first visible line stays the same.
    if (sansDefilement) LineScroll(premiere - GetFirstVisibleLine());
}

bool NCEdit::LitTexte(int ligne, int debut, int fin, CString& texte)
{
    texte.Empty();
    NCListeProgString lignes;
    if (!m_fichier->LitLignes(ligne, 1, lignes) || lignes.GetNombre() == 0) return false;
    const CString& t = lignes.Element(0)->texte;
    // fin is included: columns 2 to 4 give three characters. A debut outside the line gives the
    // whole line. The text comes from the file, so unsaved typing is not seen.
    texte = debut < 0 || debut >= t.GetLength() ? t : t.Mid(debut, fin - debut + 1);
    return !texte.IsEmpty();
}

bool NCEdit::IsLigneVisible(int ligne) const
{
    return ligne >= m_nPremiereVisible && ligne < m_nPremiereVisible + m_nVisibles - 2;
}

NCEdit::Etat NCEdit::LitEtat() const
{
    Etat e;
    e.premiereChargee = m_nPremiereChargee;
    e.derniereChargee = m_nDerniereChargee;
    e.decalage = m_nDecalage;
    e.premiereVisible = m_nPremiereVisible;
    e.visibles = m_nVisibles;
    GetWindowText(e.texte);
    e.modifie = GetModify() != FALSE;
    return e;
}

// The state carries neither the program nor the centre line, so it belongs in a box built for the
// same program. The bounds are set before DefileVers, which subtracts the first one, and the
// modified flag after SetWindowText, which clears it.
void NCEdit::EcritEtat(const Etat& e)
{
    m_nPremiereChargee = e.premiereChargee;
    m_nDerniereChargee = e.derniereChargee;
    m_nDecalage = e.decalage;
    m_nVisibles = e.visibles;
    SetWindowText(e.texte);
    SetLimitText(65535);
    SetModify(e.modifie);
    DefileVers(e.premiereVisible);
}

void NCEdit::OnKeyDown(UINT nChar, UINT, UINT)
{
    // The view moves the caret and the window for these keys before they get here.
    if (nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_UP || nChar == VK_DOWN) return;
    Default();
}

BOOL NCEdit::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The view receives the wheel with the same flags, delta and point, and the box does not
    // scroll by itself.
    if (m_pVue) m_pVue->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(nFlags, zDelta), MAKELPARAM(pt.x, pt.y));
    return TRUE;
}
