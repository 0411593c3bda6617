/*
 * Shows a text buffer with a mark margin, colouring, selection and scrolling. The buffer reports
 * changes through MiseAJour, which drops the cached line states and lengths and moves the caret,
 * selection and top line; measures are cached too, with -1 meaning unknown, and computed again on
 * demand. Painting walks down from m_premiereLigne and asks Colore for the runs of each line.
 * Mouse handlers turn points into character columns, while drawing and horizontal scrolling use
 * expanded columns, in which a tab fills up to its next stop.
 */
#include "ui/programs/CUlvoTextView.h"

#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>
#include <algorithm>
#include <cstring>

#include "controller/builtins/TexteFonctions.h"
#include "controller/macros/CMacro.h"
#include "controller/macros/ColorationMacro.h"
#include "controller/ulvo/CBloc.h"
#include "machine/values/CodesUlvo.h"
#include "platform/gdi/WinGdi.h"
#include "platform/ui/CDC.h"

IMPLEMENT_DYNCREATE(CUlvoTextView, CView)

BEGIN_MESSAGE_MAP(CUlvoTextView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_SYSCOLORCHANGE()
ON_COMMAND(ID_ULVO_REDESSINE, OnRedessine)
END_MESSAGE_MAP()

namespace {

// The constructor indexes this table with TEXTE_PRG, so that entry must stay at the position its
// id gives. In the flags, 0x8 turns the mark margin on: 0x18 has it, 0x10 does not.
const CUlvoTextView::TypeTexte kTypes[] = {
    {CUlvoTextView::TEXTE_PLAIN, "Plain", "txt,doc,diz", 0x10, 4},
    {CUlvoTextView::TEXTE_MACRO, "MACRO", "lvo,mac", 0x18, 4},
    {CUlvoTextView::TEXTE_PRG, "PRG", "iso", 0x18, 4},
    {CUlvoTextView::TEXTE_TRACE, "TRACE", "trace", 0x18, 4},
    {CUlvoTextView::TEXTE_KINE, "KINE", "kine", 0x18, 4},
};

// The marks in the order of the margin strip's icons.
const int kOrdreIcones[] = {0x10000, 0x20000, 0x40000, 0x2,   0x4, 0x8,     0x10,    0x20,
                            0x40,    0x80,    0x100,   0x200, 0x1, 0x80000, 0x100000};

enum { COULEUR_FENETRE = 5, COULEUR_TEXTE_FENETRE = 8, COULEUR_ASCENSEUR = 0 };

// A run is kept only when it does not start before the last one.
void Ajoute(std::vector<CUlvoTextView::Segment>* s, int colonne, int couleur)
{
    // A null vector means that the caller wants only the line state, as EtatApres does.
    if (s && (s->empty() || colonne >= s->back().colonne)) s->push_back({colonne, couleur});
}

bool Marqueur(char c) { return c == '/' || c == '\\' || c == '|'; }

// A line starting with '!' is white, with red from column 2 after "!0" and green after "!1". On
// other lines a marker and the blanks or markers behind it are green until other text comes, and a
// marker counts only before the first brace. "/ ab{c}" gives green at 0, text colour at 2, red at
// 5 and text colour at 6, so the braces themselves are not red.
void ColoreTrace(const char* t, int n, std::vector<CUlvoTextView::Segment>* s)
{
    if (n > 0 && t[0] == '!') {
        Ajoute(s, 0, 5);
        if (n > 1 && t[1] == '0') Ajoute(s, 2, 16);
        if (n > 1 && t[1] == '1') Ajoute(s, 2, 21);
        return;
    }
    bool marqueur = false, autre = false;
    for (int i = 0; i < n; ++i) {
        const char c = t[i];
        if (!autre && !marqueur && Marqueur(c)) {
            Ajoute(s, i, 8);
            marqueur = true;
            continue;
        }
        if (marqueur) {
            if (c == ' ' || Marqueur(c)) continue;
            Ajoute(s, i, 2);
            marqueur = false;
        }
        if (c == '{') {
            if (i + 1 < n) Ajoute(s, i + 1, 9);
            autre = true;
        } else if (c == '}') {
            Ajoute(s, i, 2);
            autre = true;
        }
    }
}

// Unlike in the trace, the braces belong to the red run: "ab{c}d" gives green at 0, red at 2 and
// green again at 5.
void ColoreCinematique(const char* t, int n, std::vector<CUlvoTextView::Segment>* s)
{
    Ajoute(s, 0, 8);
    for (int i = 0; i < n; ++i) {
        if (t[i] == '{') Ajoute(s, i, 9);
        if (t[i] == '}' && i + 1 < n) Ajoute(s, i + 1, 8);
    }
}

bool Avant(CPoint a, CPoint b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

} // namespace

CUlvoTextView::CUlvoTextView() : m_pType(&kTypes[TEXTE_PRG]) {}

CUlvoTextView::~CUlvoTextView()
{
    // The buffer keeps a plain pointer to each attached view and would go on notifying this one
    // after its end.
    if (m_pBuffer) m_pBuffer->DetacheVue(this);
}

BOOL CUlvoTextView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Only a window with neither a parent nor the child style gets its own scroll bars here.
    if (!GetParent() && !(cs.style & WS_CHILD)) cs.style |= WS_VSCROLL | WS_HSCROLL;
    return CView::PreCreateWindow(cs);
}

int CUlvoTextView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CView::OnCreate(lpCreateStruct) == -1) return -1;
    // 11 points at 96 pixels per inch.
    m_nHauteurPolice = -(11 * 96 / 72);
    return 0;
}

void CUlvoTextView::OnDestroy()
{
    // Must come while the window still exists, since ending a drag releases the capture and kills
    // the timer.
    FinGlisse();
    for (auto& p : m_polices) p.reset();
    CView::OnDestroy();
}

// ---- kinds and buffer ----

void CUlvoTextView::SetTypeTexte(int id)
{
    const TypeTexte* trouve = nullptr;
    for (const TypeTexte& t : kTypes)
        if (t.id == id) trouve = &t;
    // An unknown id falls back to plain text. That path, like TEXTE_PLAIN itself, leaves the
    // margin and the tab width as they are.
    if (!trouve) {
        m_pType = &kTypes[0];
        return;
    }
    m_pType = trouve;
    if (id >= TEXTE_MACRO && id <= TEXTE_KINE) AppliqueType(trouve);
}

void CUlvoTextView::AppliqueType(const TypeTexte* type)
{
    const bool marge = (type->drapeaux & 0x8) != 0;
    // The margin takes its width from the text area, so the number of visible columns must be
    // computed again.
    if (marge != m_bMarge) {
        m_bMarge = marge;
        m_nColonnesVisibles = -1;
        MetAJourAscenseurs();
        if (m_hWnd) Invalidate(FALSE);
    }
    if (type->tabulation != m_nTabulation) {
        m_nTabulation = type->tabulation;
        // Every expanded length depends on the tab stops, so all cached lengths and their maximum
        // become unknown.
        std::fill(m_longueurs.begin(), m_longueurs.end(), -1);
        m_nLongueurMax = -1;
        MetAJourAscenseurs();
        if (m_hWnd) Invalidate(FALSE);
    }
}

void CUlvoTextView::AttacheBuffer(CUlvoTextBuffer* buffer)
{
    // The old buffer must let go of the view before the pointer changes. A null buffer is
    // accepted: the view then behaves as one empty line.
    if (m_pBuffer) m_pBuffer->DetacheVue(this);
    m_pBuffer = buffer;
    if (m_pBuffer) m_pBuffer->AttacheVue(this);
    Reinitialise();
    MetAJourAscenseurs();
}

void CUlvoTextView::Reinitialise()
{
    // Everything tied to the old text goes back to the start, but the text type and the margin
    // stay. The scroll bars are not touched, so both callers update them afterwards.
    m_premiereLigne = m_premiereColonne = 0;
    m_nTabulation = 4;
    RazMesures();
    m_caret = m_ancre = m_selDebut = m_selFin = CPoint(0, 0);
    for (auto& p : m_polices) p.reset();
    m_etats.clear();
    m_longueurs.clear();
    FinGlisse();
    m_bSortiePendante = false;
    if (m_hWnd) Invalidate(FALSE);
}

void CUlvoTextView::RazMesures()
{
    m_nHauteurLigne = m_nLargeurCaractere = m_nLignesVisibles = m_nColonnesVisibles = -1;
    m_nLongueurMax = -1;
}

// ---- trace ----

void CUlvoTextView::AjouteLigneTrace(const char* texte)
{
    if (!m_pBuffer) return;
    // The buffer does not report an added line, so the notification below has to follow.
    m_pBuffer->AjouteLigne(texte);
    const int ligne = m_pBuffer->NombreLignes() - 1;
    m_caret = m_ancre = m_selDebut = m_selFin = CPoint(0, ligne);
    // Start and end are equal, so RecalcPoint leaves all positions where they are. The context is
    // sent with hints that resize the line caches and refresh the scroll bars.
    const CUlvoTextBuffer::CInsertContext contexte(CPoint(0, ligne), CPoint(0, ligne));
    m_pBuffer->PrevientVues(this, &contexte, CUlvoTextBuffer::MAJ_LONGUEUR | CUlvoTextBuffer::MAJ_NOMBRE, ligne);
    MontrePosition(0, ligne);
}

void CUlvoTextView::VideTrace()
{
    if (!m_pBuffer) return;
    m_pBuffer->Vide();
    m_caret = m_ancre = m_selDebut = m_selFin = CPoint(0, 0);
    // Vide does not notify the views, so the caches are reset here by hand, with one unknown entry
    // for the single blank line that remains.
    m_etats.assign(1, -1);
    m_longueurs.assign(1, -1);
    m_nLongueurMax = -1;
    MetAJourAscenseurs();
    MontrePosition(0, 0);
    if (m_hWnd) Invalidate(FALSE);
}

// ---- caret and selection ----

void CUlvoTextView::SetCaret(int colonne, int ligne)
{
    m_caret = CPoint(colonne, ligne);
    if (m_hWnd) Invalidate(FALSE);
}

void CUlvoTextView::SetSelection(CPoint debut, CPoint fin)
{
    m_selDebut = debut;
    m_selFin = fin;
    if (m_hWnd) Invalidate(FALSE);
}

// The selection is stored in the direction it was dragged, so its end may lie before its start;
// the two getters put the ends in reading order.
CPoint CUlvoTextView::GetDebutSelection() const { return Avant(m_selFin, m_selDebut) ? m_selFin : m_selDebut; }

CPoint CUlvoTextView::GetFinSelection() const { return Avant(m_selFin, m_selDebut) ? m_selDebut : m_selFin; }

void CUlvoTextView::TexteSelection(CString& texte) const
{
    texte.Empty();
    if (!m_pBuffer) return;
    const CPoint d = GetDebutSelection(), f = GetFinSelection();
    m_pBuffer->Extrait(d.y, d.x, f.y, f.x, texte);
}

bool CUlvoTextView::DansSelection(CPoint p) const
{
    const CPoint d = GetDebutSelection(), f = GetFinSelection();
    // The end is exclusive: a selection from column 2 to 5 holds columns 2, 3 and 4, and an empty
    // selection holds nothing.
    return !Avant(p, d) && Avant(p, f);
}

CPoint CUlvoTextView::FinTexte() const
{
    const int n = NombreLignes() - 1;
    return CPoint(LongueurLigne(n), n);
}

// ---- measures ----

CFont* CUlvoTextView::Police(bool gras, bool italique)
{
    // Bold and italic only for a Courier face.
    const bool courier = true;
    // Bit 0 stands for bold and bit 1 for italic, so bold italic is font 3. Each font is created
    // on first use and kept until a reset or the end of the window.
    const int i = (courier && gras ? 1 : 0) + (courier && italique ? 2 : 0);
    if (!m_polices[i]) {
        auto p = std::make_unique<CFont>();
        // A negative height asks for the character height rather than the cell height. The
        // fallback equals what OnCreate sets, as 11 * 96 / 72 is 14 in whole numbers.
        if (!p->CreateFont(m_nHauteurPolice ? m_nHauteurPolice : -14, 0, 0, 0, (i & 1) ? 700 : 400, (i & 2) ? 1 : 0, 0,
                           0, 0, 0, 0, 0, 0, "Courier New"))
            return nullptr;
        m_polices[i] = std::move(p);
    }
    return m_polices[i].get();
}

void CUlvoTextView::MesurePolice()
{
    // Without a window these defaults are cached like real measures and stay until RazMesures.
    m_nHauteurLigne = 16;
    m_nLargeurCaractere = 8;
    if (!m_hWnd) return;
    CClientDC dc(this);
    if (CFont* p = Police(false, false)) dc.SelectObject(p);
    // One character stands for all of them, which holds because the face has a fixed pitch. Both
    // results are kept at 1 or more because they serve as divisors.
    const CSize t = dc.GetTextExtent("X", 1);
    m_nHauteurLigne = std::max<int>(1, int(t.cy));
    m_nLargeurCaractere = std::max<int>(1, int(t.cx));
}

int CUlvoTextView::GetHauteurLigne()
{
    if (m_nHauteurLigne < 0) MesurePolice();
    return m_nHauteurLigne;
}

int CUlvoTextView::GetLargeurCaractere()
{
    if (m_nLargeurCaractere < 0) MesurePolice();
    return m_nLargeurCaractere;
}

int CUlvoTextView::GetLignesVisibles()
{
    if (m_nLignesVisibles < 0) {
        CRect r;
        if (m_hWnd) GetClientRect(&r);
        // Counts whole lines only: a height of 100 with lines of 16 gives 6, although part of a
        // seventh is painted.
        m_nLignesVisibles = r.Height() / GetHauteurLigne();
    }
    return m_nLignesVisibles;
}

int CUlvoTextView::GetColonnesVisibles()
{
    if (m_nColonnesVisibles < 0) {
        CRect r;
        if (m_hWnd) GetClientRect(&r);
        // A window narrower than the margin counts as having no visible column, not a negative
        // number.
        m_nColonnesVisibles = std::max(0, r.Width() - GetLargeurMarge()) / GetLargeurCaractere();
    }
    return m_nColonnesVisibles;
}

// ---- lines ----

int CUlvoTextView::NombreLignes() const { return m_pBuffer ? m_pBuffer->NombreLignes() : 1; }

// The buffer's accessors do not check the index. This method and the two after it do, and answer 0
// or an empty text for a line that does not exist.
int CUlvoTextView::LongueurLigne(int ligne) const
{
    return m_pBuffer && ligne >= 0 && ligne < m_pBuffer->NombreLignes() ? m_pBuffer->LongueurLigne(ligne) : 0;
}

const char* CUlvoTextView::TexteLigne(int ligne) const
{
    return m_pBuffer && ligne >= 0 && ligne < m_pBuffer->NombreLignes() ? m_pBuffer->TexteLigne(ligne) : "";
}

int CUlvoTextView::MarquesLigne(int ligne) const
{
    return m_pBuffer && ligne >= 0 && ligne < m_pBuffer->NombreLignes() ? m_pBuffer->MarquesLigne(ligne) : 0;
}

// Converts a character column to a screen column. With tabs of 4, column 2 of "a\tb" gives 4,
// because the tab goes from 1 to the next stop, and column 3 gives 5. A column past the end counts
// as the line's end.
int CUlvoTextView::ColonneEtendue(int ligne, int colonne)
{
    const char* t = TexteLigne(ligne);
    const int n = std::min(colonne, LongueurLigne(ligne));
    int e = 0;
    for (int i = 0; i < n; ++i) e = t && t[i] == '\t' ? (e / m_nTabulation + 1) * m_nTabulation : e + 1;
    return e;
}

int CUlvoTextView::ColonneDeEtendue(int ligne, int etendue)
{
    const char* t = TexteLigne(ligne);
    const int n = LongueurLigne(ligne);
    int e = 0;
    for (int i = 0; i < n; ++i) {
        const int suivante = t && t[i] == '\t' ? (e / m_nTabulation + 1) * m_nTabulation : e + 1;
        // Inside a tab the nearer edge wins. For a tab covering screen columns 1 to 3, column 2
        // gives the tab's own index and column 3 the index after it.
        if (etendue < suivante) return etendue - e <= (suivante - e) / 2 ? i : i + 1;
        e = suivante;
    }
    return n;
}

int CUlvoTextView::LongueurEtendue(int ligne)
{
    if (ligne < 0 || ligne >= NombreLignes()) return 0;
    // A cache whose size no longer matches the line count is dropped whole. This must come before
    // the reference below is taken, since assigning may move the elements.
    if (int(m_longueurs.size()) != NombreLignes()) m_longueurs.assign(size_t(NombreLignes()), -1);
    int& l = m_longueurs[size_t(ligne)];
    if (l < 0) l = ColonneEtendue(ligne, LongueurLigne(ligne));
    return l;
}

int CUlvoTextView::LongueurMax()
{
    // Measures all lines once; later calls are cheap until a change of length, tab width or buffer
    // sets the value back to -1.
    if (m_nLongueurMax < 0) {
        m_nLongueurMax = 0;
        for (int i = 0; i < NombreLignes(); ++i) m_nLongueurMax = std::max(m_nLongueurMax, LongueurEtendue(i));
    }
    return m_nLongueurMax;
}

// ---- colouring ----

COLORREF CUlvoTextView::Couleur(int indice) const
{
    switch (indice) {
    case 0:
    case 1: return GetSysColor(COULEUR_FENETRE);
    case 2: return GetSysColor(COULEUR_TEXTE_FENETRE);
    case 3: return GetSysColor(COULEUR_ASCENSEUR);
    case 4: return RGB(0, 0, 0);
    case 5: return RGB(255, 255, 255);
    case 6: return RGB(0, 0, 255);
    case 7: return RGB(128, 0, 128);
    case 8: return RGB(0, 128, 0);
    case 9: return RGB(255, 0, 0);
    case 10: return RGB(96, 96, 96);
    case 12:
    case 14: return RGB(0, 128, 192);
    case 13: return RGB(0, 0, 128);
    case 16: return RGB(255, 0, 0);
    case 21: return RGB(0, 255, 0);
    // An index without a case of its own, such as 11, comes out dark red.
    default: return RGB(128, 0, 0);
    }
}

bool CUlvoTextView::CouleursMarques(int marques, COLORREF& fond, COLORREF& texte) const
{
    // The breakpoint wins when both marks are set. The execution mark has no line colour and shows
    // only in the margin; when the result is false, both outputs keep the caller's values.
    if (marques & CUlvoTextBuffer::MARQUE_ARRET) {
        fond = RGB(255, 0, 0);
        texte = RGB(255, 255, 255);
        return true;
    }
    if (marques & 0x100000) {
        fond = RGB(128, 128, 0);
        texte = RGB(255, 255, 255);
        return true;
    }
    return false;
}

// The first mark in table order wins: a line with 0x30000 has both the execution point and a
// breakpoint and gives icon 0.
int CUlvoTextView::IconeMarques(int marques)
{
    for (int i = 0; i < int(std::size(kOrdreIcones)); ++i)
        if (marques & kOrdreIcones[i]) return i;
    return -1;
}

// Adds the colour runs of a line and returns its end state. No text type changes the state so far,
// so the value passed in comes back as it is.
int CUlvoTextView::ColoreLigne(int ligne, int etat, std::vector<Segment>* segments)
{
    const char* t = TexteLigne(ligne);
    const int n = LongueurLigne(ligne);
    switch (m_pType->id) {
    case TEXTE_TRACE: ColoreTrace(t ? t : "", n, segments); break;
    case TEXTE_KINE: ColoreCinematique(t ? t : "", n, segments); break;
    case TEXTE_MACRO:
    case TEXTE_PRG: {
        CMacro* source = m_pBuffer ? m_pBuffer->GetSource() : nullptr;
        auto* noeud = m_pBuffer && ligne < m_pBuffer->NombreLignes() ? static_cast<CBloc*>(m_pBuffer->NoeudLigne(ligne))
                                                                     : nullptr;
        // When only the state is wanted the line is not parsed at all, since the runs would be
        // thrown away.
        if (!source || !noeud || !segments) break;
        std::vector<SegmentCouleur> s;
        // The colouring reads the line with the grammar of execution and reports nothing;
        // a line it cannot read keeps the runs found before.
        try {
            if (m_pType->id == TEXTE_MACRO)
                source->ColoreLigne(static_cast<CMacroLine*>(noeud), s);
            else
                source->ColoreLigneCode(noeud, s);
        } catch (const CArret&) {
        }
        // A position past the text is pulled back to its end, and Ajoute drops a run that would
        // step backwards.
        for (const SegmentCouleur& c : s) Ajoute(segments, std::min(c.position, n), c.type);
        break;
    }
    default: break;
    }
    return etat;
}

int CUlvoTextView::EtatApres(int ligne)
{
    if (int(m_etats.size()) != NombreLignes()) m_etats.assign(size_t(NombreLignes()), -1);
    if (ligne < 0) return 0;
    int& e = m_etats[size_t(ligne)];
    // Goes back to the nearest line whose state is known and fills the cache on the way down. The
    // reference survives the recursion because the cache already has the right size and is not
    // assigned again.
    if (e < 0) e = ColoreLigne(ligne, ligne > 0 ? EtatApres(ligne - 1) : 0, nullptr);
    return e;
}

void CUlvoTextView::Colore(int ligne, std::vector<Segment>& segments)
{
    // This first run in the text colour guarantees that the list is never empty; DessineLigne
    // reads its first element without a check.
    segments.assign(1, Segment{0, 2});
    const int etat = ColoreLigne(ligne, ligne > 0 ? EtatApres(ligne - 1) : 0, &segments);
    if (int(m_etats.size()) != NombreLignes()) m_etats.assign(size_t(NombreLignes()), -1);
    if (ligne >= 0 && ligne < int(m_etats.size())) m_etats[size_t(ligne)] = etat;
}

// ---- painting ----

void CUlvoTextView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    const int h = GetHauteurLigne();
    // Runs to the bottom of the window even past the last line, because the two drawing methods
    // also paint the empty area below the text.
    for (int y = 0, ligne = m_premiereLigne; y < client.bottom; y += h, ++ligne) {
        DessineMarge(*pDC, ligne, y);
        DessineLigne(*pDC, ligne, y, client);
    }
    // The caret, while the view has the focus and the caret is not left of the window.
    const int colonne = ColonneEtendue(m_caret.y, m_caret.x);
    if (m_bFocus && colonne >= m_premiereColonne)
        pDC->FillSolidRect(GetLargeurMarge() + (colonne - m_premiereColonne) * GetLargeurCaractere(),
                           (m_caret.y - m_premiereLigne) * h, 2, h, Couleur(2));
}

void CUlvoTextView::DessineMarge(CDC& dc, int ligne, int y)
{
    const int h = GetHauteurLigne(), l = GetLargeurMarge();
    if (!m_bMarge) {
        // Without mark icons the strip still has to be painted, in the text background.
        dc.FillSolidRect(0, y, l, h, Couleur(1));
        return;
    }
    dc.FillSolidRect(0, y, l, h, Couleur(3));
    if (ligne >= NombreLignes()) return;
    const int icone = IconeMarques(MarquesLigne(ligne));
    if (icone < 0) return;
    // The icons: a yellow arrow for the execution point, a red disc for a breakpoint,
    // small squares for the others.
    const int cy = y + (h - 12) / 2;
    if (icone == 0) {
        // Six columns, each 2 pixels wide, shrink from 12 to 2 pixels in height and form a
        // triangle pointing right.
        for (int i = 0; i < 6; ++i) dc.FillSolidRect(2 + 2 * i, cy + i, 2, 12 - 2 * i, RGB(255, 255, 0));
    } else if (icone == 1) {
        // Three overlapping rectangles within a square of 10 pixels give the rounded outline.
        dc.FillSolidRect(4, cy + 2, 8, 8, RGB(255, 0, 0));
        dc.FillSolidRect(5, cy + 1, 6, 10, RGB(255, 0, 0));
        dc.FillSolidRect(3, cy + 3, 10, 6, RGB(255, 0, 0));
    } else {
        dc.FillSolidRect(4, cy + 3, 8, 8, RGB(0, 0, 128));
    }
}

void CUlvoTextView::DessineLigne(CDC& dc, int ligne, int y, const CRect& client)
{
    const int h = GetHauteurLigne(), cw = GetLargeurCaractere(), marge = GetLargeurMarge();
    if (ligne >= NombreLignes()) {
        dc.FillSolidRect(marge, y, client.right - marge, h, Couleur(0));
        return;
    }
    COLORREF fondMarque = Couleur(1), texteMarque = 0;
    const bool marque = CouleursMarques(MarquesLigne(ligne), fondMarque, texteMarque);
    const CPoint ds = GetDebutSelection(), fs = GetFinSelection();
    // True when the selection runs on into the next line; the line break then shows as one
    // selected cell behind the text.
    const bool finSelectionnee = ligne >= ds.y && ligne < fs.y;
    const char* t = TexteLigne(ligne);
    const int n = LongueurLigne(ligne);
    int x = marge - m_premiereColonne * cw;
    if (n > 0 && t) {
        std::vector<Segment> segments;
        Colore(ligne, segments);
        size_t s = 0;
        int e = 0; // expanded column
        std::string morceau;
        int xMorceau = x, couleurMorceau = -1;
        bool selMorceau = false;
        // Draws the characters gathered so far, which share one colour and one selection state,
        // with a single call. Selection colours override mark colours, and mark colours override
        // the run's own. The filled width counts one cell per character.
        auto vide = [&]() {
            if (morceau.empty()) return;
            COLORREF fond = marque ? fondMarque : Couleur(1);
            COLORREF texte = marque ? texteMarque : Couleur(couleurMorceau);
            if (selMorceau) fond = Couleur(4), texte = Couleur(5);
            if (CFont* p = Police(IsGras(couleurMorceau), IsItalique(couleurMorceau))) dc.SelectObject(p);
            dc.FillSolidRect(xMorceau, y, int(morceau.size()) * cw, h, fond);
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(texte);
            dc.TextOut(xMorceau, y, morceau.c_str(), int(morceau.size()));
            morceau.clear();
        };
        for (int i = 0; i < n; ++i) {
            while (s + 1 < segments.size() && segments[s + 1].colonne <= i) ++s;
            const int couleur = segments[s].couleur;
            const bool sel = DansSelection(CPoint(i, ligne));
            // A tab becomes blanks up to the next stop: at screen column 5 with tabs of 4 it takes
            // 3.
            const int largeur = t[i] == '\t' ? (e / m_nTabulation + 1) * m_nTabulation - e : 1;
            // The pending characters must be drawn before the start, colour and selection state
            // change, as they belong to the old values. The initial colour -1 makes the first
            // character take this path.
            if (couleur != couleurMorceau || sel != selMorceau) {
                vide();
                xMorceau = x + e * cw;
                couleurMorceau = couleur;
                selMorceau = sel;
            }
            if (t[i] == '\t')
                morceau.append(size_t(largeur), ' ');
            else
                morceau += t[i];
            e += largeur;
        }
        // The last run has no change of colour behind it to trigger its drawing.
        vide();
        x += e * cw;
    }
    if (finSelectionnee) {
        dc.FillSolidRect(x, y, cw, h, Couleur(4));
        x += cw;
    }
    // A line scrolled out to the left ends before the margin; the filling then starts at the
    // margin's edge.
    if (x < marge) x = marge;
    dc.FillSolidRect(x, y, std::max(0, int(client.right) - x), h, marque ? fondMarque : Couleur(0));
}

// ---- scrolling ----

void CUlvoTextView::MetAJourAscenseurs()
{
    if (!m_hWnd) return;
    const int lignes = NombreLignes(), visibles = GetLignesVisibles();
    // The range goes up to the last line, not the last full page, so the last line can be scrolled
    // to the top.
    SetScrollRange(SB_VERT, 0, std::max(0, lignes - 1), FALSE);
    // When all lines fit in the window, a leftover scroll offset would hide the first ones for no
    // reason.
    if (lignes <= visibles && m_premiereLigne != 0) {
        m_premiereLigne = 0;
        Invalidate(FALSE);
    }
    SetScrollPos(SB_VERT, m_premiereLigne);
    const int longueur = LongueurMax(), colonnes = GetColonnesVisibles();
    SetScrollRange(SB_HORZ, 0, std::max(0, longueur - 1), FALSE);
    if (longueur <= colonnes && m_premiereColonne != 0) {
        m_premiereColonne = 0;
        Invalidate(FALSE);
    }
    SetScrollPos(SB_HORZ, m_premiereColonne);
}

void CUlvoTextView::DefileVers(int ligne, int colonne)
{
    // Callers may pass positions out of range, as the scroll, wheel and timer handlers do; both
    // are brought back into the text here, and a move that changes nothing stops early without
    // repainting.
    ligne = std::clamp(ligne, 0, std::max(0, NombreLignes() - 1));
    colonne = std::clamp(colonne, 0, std::max(0, LongueurMax() - 1));
    if (ligne == m_premiereLigne && colonne == m_premiereColonne) return;
    m_premiereLigne = ligne;
    m_premiereColonne = colonne;
    if (!m_hWnd) return;
    SetScrollPos(SB_VERT, m_premiereLigne);
    SetScrollPos(SB_HORZ, m_premiereColonne);
    Invalidate(FALSE);
    // Paints at once instead of waiting for the queue, so that the text keeps up during a thumb
    // drag or automatic scrolling.
    UpdateWindow();
}

void CUlvoTextView::MontrePosition(int colonne, int ligne)
{
    int haut = m_premiereLigne, gauche = m_premiereColonne;
    const int visibles = std::max(1, GetLignesVisibles());
    if (ligne >= haut + visibles) haut = ligne - visibles + 1;
    if (ligne < haut) haut = ligne;
    const int e = ColonneEtendue(ligne, colonne), colonnes = std::max(1, GetColonnesVisibles());
    if (e >= gauche + colonnes) gauche = e - colonnes + 1;
    if (e < gauche) gauche = e;
    DefileVers(haut, gauche);
    if (m_hWnd) Invalidate(FALSE);
}

void CUlvoTextView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int page = std::max(1, GetLignesVisibles()), n = NombreLignes();
    int haut = m_premiereLigne;
    switch (nSBCode) {
    case SB_LINEUP: --haut; break;
    case SB_LINEDOWN: ++haut; break;
    // A page step keeps one line of the previous page in sight: with 20 visible lines it moves by
    // 19.
    case SB_PAGEUP: haut -= page - 1; break;
    case SB_PAGEDOWN: haut += page - 1; break;
    case SB_TOP: haut = 0; break;
    case SB_BOTTOM: haut = n - page + 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: haut = int(nPos); break;
    default: return;
    }
    DefileVers(haut, m_premiereColonne);
}

void CUlvoTextView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    // Horizontal positions are screen columns, so the limit is the longest expanded line and not
    // the highest character count.
    const int page = std::max(1, GetColonnesVisibles()), n = LongueurMax();
    int gauche = m_premiereColonne;
    switch (nSBCode) {
    case SB_LINELEFT: --gauche; break;
    case SB_LINERIGHT: ++gauche; break;
    case SB_PAGELEFT: gauche -= page - 1; break;
    case SB_PAGERIGHT: gauche += page - 1; break;
    case SB_LEFT: gauche = 0; break;
    case SB_RIGHT: gauche = n - page + 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: gauche = int(nPos); break;
    default: return;
    }
    DefileVers(m_premiereLigne, gauche);
}

BOOL CUlvoTextView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // One wheel notch is 120, hence 3 lines; a positive delta moves up towards the start.
    DefileVers(m_premiereLigne - zDelta / 40, m_premiereColonne);
    return TRUE;
}

// ---- buffer notifications ----

void CUlvoTextView::MiseAJour(CUlvoTextView*, const CUpdateContext* contexte, DWORD indications, int ligne)
{
    // A full change makes the other hints pointless, since the reset already forgets all caches
    // and positions.
    if (indications & CUlvoTextBuffer::MAJ_TOUT) {
        Reinitialise();
        MetAJourAscenseurs();
        return;
    }
    const size_t n = size_t(NombreLignes());
    const size_t depuis = size_t(std::max(0, ligne));
    if (indications & CUlvoTextBuffer::MAJ_MARQUES) {
        // A mark change keeps the line count. States are forgotten from this line down because
        // each one builds on the line before, while only this line's length is dropped.
        for (size_t i = depuis; i < m_etats.size(); ++i) m_etats[i] = -1;
        if (depuis < m_longueurs.size()) m_longueurs[depuis] = -1;
    } else {
        // Lines may have come or gone, so the caches take the new count first and then forget
        // everything from the changed line on.
        m_etats.resize(n, -1);
        m_longueurs.resize(n, -1);
        for (size_t i = depuis; i < n; ++i) m_etats[i] = m_longueurs[i] = -1;
    }
    if (m_hWnd) Invalidate(FALSE);
    if (contexte) {
        contexte->RecalcPoint(m_caret);
        contexte->RecalcPoint(m_selDebut);
        contexte->RecalcPoint(m_selFin);
        contexte->RecalcPoint(m_ancre);
        if (m_bSortiePendante) {
            contexte->RecalcPoint(m_sortieDebut);
            contexte->RecalcPoint(m_sortieFin);
        }
        CPoint haut(0, m_premiereLigne);
        contexte->RecalcPoint(haut);
        m_premiereLigne = haut.y;
    }
    if (indications & CUlvoTextBuffer::MAJ_NOMBRE) {
        m_nLignesVisibles = -1;
        MetAJourAscenseurs();
    }
    if (indications & CUlvoTextBuffer::MAJ_LONGUEUR) {
        m_nLongueurMax = -1;
        MetAJourAscenseurs();
    }
}

// ---- mouse ----

CPoint CUlvoTextView::PositionDuPoint(CPoint point)
{
    const int h = GetHauteurLigne(), cw = GetLargeurCaractere();
    // During a drag the point may lie outside the window, so the line is held within the text.
    const int ligne = std::clamp(int(point.y) / h + m_premiereLigne, 0, NombreLignes() - 1);
    // Half a cell is added so that the nearer gap between characters wins: with cells of 8 pixels,
    // 3 pixels into a cell gives its left edge and 4 the right one.
    const int etendue = std::max(0, (int(point.x) + cw / 2 - GetLargeurMarge()) / cw + m_premiereColonne);
    return CPoint(std::min(ColonneDeEtendue(ligne, etendue), LongueurLigne(ligne)), ligne);
}

CPoint CUlvoTextView::DebutMot(CPoint p)
{
    const char* t = TexteLigne(p.y);
    // Walks back over identifier characters. A position with none before it stays where it is, and
    // FinMot does the same forwards.
    int x = std::min(int(p.x), LongueurLigne(p.y));
    while (t && x > 0 && IsCaractereIdentificateur(t[x - 1])) --x;
    return CPoint(x, p.y);
}

CPoint CUlvoTextView::FinMot(CPoint p)
{
    const char* t = TexteLigne(p.y);
    const int n = LongueurLigne(p.y);
    int x = std::min(int(p.x), n);
    while (t && x < n && IsCaractereIdentificateur(t[x])) ++x;
    return CPoint(x, p.y);
}

void CUlvoTextView::EtendSelection(CPoint p)
{
    m_caret = p;
    if (m_bModeLigne) {
        const int debut = std::min(m_ancre.y, p.y), fin = std::max(m_ancre.y, p.y);
        const CPoint apres = fin + 1 < NombreLignes() ? CPoint(0, fin + 1) : FinTexte();
        SetSelection(CPoint(0, debut), apres);
        return;
    }
    if (m_bModeMot) {
        // The earlier position goes back to the start of its word and the later one on to the end
        // of its word, so the anchor's word stays selected when the pointer crosses it.
        const bool avant = Avant(p, m_ancre);
        SetSelection(DebutMot(avant ? p : m_ancre), FinMot(avant ? m_ancre : p));
        return;
    }
    SetSelection(m_ancre, p);
}

void CUlvoTextView::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    const CPoint p = PositionDuPoint(point);
    if (point.x < GetLargeurMarge()) {
        // Control in the margin selects the whole text and starts no drag.
        if (nFlags & MK_CONTROL) {
            m_caret = FinTexte();
            SetSelection(CPoint(0, 0), m_caret);
            return;
        }
        m_caret = CPoint(0, p.y);
        // With Shift the old anchor stays, so the press extends the selection instead of starting
        // a new one.
        if (!(nFlags & MK_SHIFT)) m_ancre = m_caret;
        m_bModeLigne = true;
        m_bModeMot = false;
        EtendSelection(m_caret);
    } else if (!IsSelectionVide() && DansSelection(p)) {
        // A press on selected text changes nothing yet: a move drags the text out, a release
        // collapses the selection. The ends are copied for the drag, and MiseAJour shifts the
        // copies along with the text.
        m_bSortiePendante = true;
        m_sortieDebut = GetDebutSelection();
        m_sortieFin = GetFinSelection();
        return;
    } else {
        if (!(nFlags & MK_SHIFT)) m_ancre = p;
        m_bModeLigne = false;
        m_bModeMot = (nFlags & MK_CONTROL) != 0;
        EtendSelection(p);
    }
    m_bGlisse = true;
    // The capture brings mouse moves from outside the window, and the timer, every 100 ms, scrolls
    // while the pointer rests there. FinGlisse undoes both.
    SetCapture();
    SetTimer(TIMER_DEFILEMENT, 100);
}

void CUlvoTextView::OnLButtonDblClk(UINT, CPoint point)
{
    const CPoint p = PositionDuPoint(point);
    // The anchor stays at the clicked point and word mode on, so moving with the button held goes
    // on selecting by words.
    m_ancre = p;
    m_bModeLigne = false;
    m_bModeMot = true;
    EtendSelection(p);
    m_bGlisse = true;
    SetCapture();
    SetTimer(TIMER_DEFILEMENT, 100);
}

void CUlvoTextView::OnMouseMove(UINT, CPoint point)
{
    const CPoint p = PositionDuPoint(point);
    if (QWidget* w = GetWidget())
        w->setCursor(point.x < GetLargeurMarge() || DansSelection(p) ? Qt::ArrowCursor : Qt::IBeamCursor);
    if (m_bSortiePendante) {
        // Cleared before the drag starts, because exec returns only when the drag has ended and
        // later moves must not start another.
        m_bSortiePendante = false;
        // The selected text leaves as plain text, copied only; only a real press drags.
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton) || !GetWidget()) return;
        CString texte;
        m_pBuffer->Extrait(m_sortieDebut.y, m_sortieDebut.x, m_sortieFin.y, m_sortieFin.x, texte);
        auto* donnees = new QMimeData;
        donnees->setText(QString::fromLatin1(texte.c_str()));
        // The drag takes over the data, and Qt disposes of the drag object itself, so neither is
        // deleted here.
        auto* glisse = new QDrag(GetWidget());
        glisse->setMimeData(donnees);
        glisse->exec(Qt::CopyAction);
        return;
    }
    if (!m_bGlisse) return;
    // Once the pointer leaves the margin the selection goes on by characters, from an anchor still
    // at column 0 unless Shift kept an older one.
    if (m_bModeLigne && point.x >= GetLargeurMarge()) m_bModeLigne = false;
    EtendSelection(p);
}

void CUlvoTextView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TIMER_DEFILEMENT || !m_bGlisse) return;
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    CRect r;
    GetClientRect(&r);
    const int h = GetHauteurLigne();
    int haut = m_premiereLigne, gauche = m_premiereColonne;
    // The speed depends on the distance: with lines of 16 pixels, 10 pixels above the window
    // scrolls one line per tick and 16 or more scrolls three.
    if (point.y < r.top) haut -= point.y > r.top - h ? 1 : 3;
    if (point.y >= r.bottom) haut += point.y < r.bottom + h ? 1 : 3;
    if (point.x < r.left) --gauche;
    if (point.x >= r.right) ++gauche;
    DefileVers(haut, gauche);
    // Must follow the scrolling, since the same point now lies over other text.
    EtendSelection(PositionDuPoint(point));
}

void CUlvoTextView::FinGlisse()
{
    // May be called at any time: it does nothing without a running drag, and touches the capture
    // and the timer only while the window exists.
    if (!m_bGlisse) return;
    m_bGlisse = false;
    if (m_hWnd) {
        ReleaseCapture();
        KillTimer(TIMER_DEFILEMENT);
    }
}

void CUlvoTextView::OnLButtonUp(UINT, CPoint point)
{
    if (m_bSortiePendante) {
        m_bSortiePendante = false;
        // The press on the selection ended without a move, so it counts as a plain click: the
        // caret goes there and the selection becomes empty.
        m_caret = m_ancre = PositionDuPoint(point);
        SetSelection(m_caret, m_caret);
        return;
    }
    if (!m_bGlisse) return;
    // In line mode the last position reached is used again, so the release does not move the caret
    // to a text column.
    EtendSelection(m_bModeLigne ? m_caret : PositionDuPoint(point));
    MontrePosition(m_caret.x, m_caret.y);
    FinGlisse();
}

void CUlvoTextView::OnRButtonDown(UINT, CPoint point)
{
    const CPoint p = PositionDuPoint(point);
    // A right press on the selected text keeps the selection; elsewhere it moves the caret and
    // empties the selection.
    if (!IsSelectionVide() && DansSelection(p)) return;
    m_caret = m_ancre = p;
    SetSelection(p, p);
    MontrePosition(p.x, p.y);
}

void CUlvoTextView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    m_bFocus = true;
    Invalidate(FALSE);
}

void CUlvoTextView::OnKillFocus(CWnd*)
{
    m_bFocus = false;
    // Without the focus a drag must not go on holding the capture and scrolling by timer.
    FinGlisse();
    Invalidate(FALSE);
}

void CUlvoTextView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // Must come before the scroll bars are updated, since they read the visible counts, which
    // depend on the size.
    m_nLignesVisibles = m_nColonnesVisibles = -1;
    MetAJourAscenseurs();
    // The message is posted, not sent, so OnRedessine repaints only after the size change has been
    // handled.
    PostMessage(WM_COMMAND, ID_ULVO_REDESSINE);
}

// System colours are read again at each painting, so a repaint is enough to take up new ones.
void CUlvoTextView::OnSysColorChange() { Invalidate(FALSE); }

void CUlvoTextView::OnRedessine()
{
    Invalidate(FALSE);
    UpdateWindow();
}
