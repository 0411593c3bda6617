/*
 * Stores lines that are either owned character blocks or pointers to the controller's nodes, with
 * m_genre deciding how each line's pointer is read and whether it is freed. Loading frees the old
 * lines, sets the kind, adds the new lines and then sends MAJ_TOUT to the attached views. Mark
 * changes notify the views themselves, while adding a line or emptying the buffer leaves that to
 * the caller.
 */
#include "ui/programs/CUlvoTextBuffer.h"

#include <algorithm>
#include <cstring>

#include "controller/macros/CMacro.h"
#include "controller/programs/CProgram.h"
#include "controller/ulvo/CBloc.h"
#include "ui/programs/CUlvoTextView.h"

IMPLEMENT_DYNCREATE(CUlvoTextBuffer, CCmdTarget)

namespace {

// The characters of a node's line, up to its end or a line break.
int LongueurNoeud(const CBloc* bloc)
{
    if (!bloc || !bloc->m_texte) return 0;
    return int(std::strcspn(bloc->m_texte, "\r\n"));
}

// Subtracting one clears the lowest set bit: 0x20000 & 0x1FFFF is 0 and passes, 0x30000 & 0x2FFFF
// leaves 0x20000 and fails.
bool UnSeulBit(int marque) { return marque != 0 && (unsigned(marque) & (unsigned(marque) - 1)) == 0; }

} // namespace

// Positions before the start stay put, later lines shift down, and the rest of the start line
// moves behind the end. For an insertion from (3, 2) to (5, 4), (7, 2) becomes (9, 4) and (1, 6)
// becomes (1, 8).
void CUlvoTextBuffer::CInsertContext::RecalcPoint(CPoint& p) const
{
    if (p.y < m_debut.y) return;
    if (p.y > m_debut.y) {
        p.y += m_fin.y - m_debut.y;
        return;
    }
    if (p.x < m_debut.x) return;
    p.y = m_fin.y;
    p.x = m_fin.x + (p.x - m_debut.x);
}

CUlvoTextBuffer::~CUlvoTextBuffer() { LibereLignes(); }

void CUlvoTextBuffer::LibereLignes()
{
    // Reads the kind the lines were added with, so callers must free the lines before they change
    // m_genre; otherwise nodes would be deleted or owned blocks lost.
    if (m_genre == TEXTE)
        for (SLineInfo& l : m_lignes) delete[] static_cast<char*>(l.texte);
    m_lignes.clear();
}

void CUlvoTextBuffer::InitVide()
{
    LibereLignes();
    m_genre = TEXTE;
    m_source = nullptr;
    m_charge = true;
    AjouteLigne(" ", 1);
    PrevientVues(nullptr, nullptr, MAJ_TOUT, -1);
}

void CUlvoTextBuffer::Charge(CMacro* contexte, CBloc* premier, int genre)
{
    LibereLignes();
    m_genre = genre;
    m_source = contexte;
    m_charge = true;
    for (CBloc* b = premier; b; b = b->m_suivant) {
        AjouteLigne(b);
        // Each breakpoint sends its own mark hint during the load; the closing MAJ_TOUT then makes
        // the views start afresh.
        if (b->m_pointArret) SetMarque(NombreLignes() - 1, MARQUE_ARRET, true, false);
    }
    for (CUlvoTextView* v : m_vues)
        v->SetTypeTexte(genre == MACRO ? CUlvoTextView::TEXTE_MACRO : CUlvoTextView::TEXTE_PRG);
    PrevientVues(nullptr, nullptr, MAJ_TOUT, -1);
}

void CUlvoTextBuffer::ChargeProgramme(CMacro* contexte)
{
    CProgram* programme = contexte ? contexte->GetProgramme() : nullptr;
    Charge(contexte, programme ? programme->m_premier : nullptr, PROGRAMME);
}

void CUlvoTextBuffer::ChargeMacro(CMacro* contexte)
{
    Charge(contexte, contexte ? contexte->GetPremiereLigne() : nullptr, MACRO);
}

int CUlvoTextBuffer::AjouteLigne(const void* texte, int longueur, int indice)
{
    SLineInfo l;
    if (m_genre == TEXTE) {
        const char* t = static_cast<const char*>(texte);
        l.longueur = !t ? 0 : (longueur < 0 ? int(std::strlen(t)) : longueur);
        // The block is always larger than the text: length 0 gives 16, length 15 gives 16, length
        // 16 gives 32. No terminator is written, so readers must go by the length.
        l.capacite = (l.longueur / 16 + 1) * 16;
        char* bloc = new char[size_t(l.capacite)];
        if (l.longueur) std::memcpy(bloc, t, size_t(l.longueur));
        l.texte = bloc;
    } else {
        l.texte = const_cast<void*>(texte);
        l.longueur = LongueurNoeud(static_cast<const CBloc*>(texte));
    }
    if (indice < 0 || indice == NombreLignes()) {
        m_lignes.push_back(l);
    } else if (indice < NombreLignes()) {
        m_lignes.insert(m_lignes.begin() + indice, l);
    } else {
        while (NombreLignes() < indice) AjouteLigne(nullptr, 0);
        // With 3 lines and index 5, two empty lines are added first and the new one lands at index
        // 5.
        m_lignes.push_back(l);
    }
    return l.longueur;
}

void CUlvoTextBuffer::Vide()
{
    LibereLignes();
    AjouteLigne(" ", 1);
}

void CUlvoTextBuffer::Libere()
{
    LibereLignes();
    m_charge = false;
}

const char* CUlvoTextBuffer::TexteLigne(int ligne) const
{
    const SLineInfo& l = m_lignes[size_t(ligne)];
    if (m_genre == TEXTE) return static_cast<const char*>(l.texte);
    const CBloc* b = static_cast<const CBloc*>(l.texte);
    return b ? b->m_texte : nullptr;
}

int CUlvoTextBuffer::ChercheMarque(int masque) const
{
    for (int i = 0; i < NombreLignes(); ++i)
        if (m_lignes[size_t(i)].marques & masque) return i;
    return -1;
}

int CUlvoTextBuffer::SetMarque(int ligne, int marque, bool active, bool exclusive)
{
    if (!UnSeulBit(marque)) return -1;
    if (ligne < 0) {
        ligne = ChercheMarque(marque);
        if (ligne < 0) return -1;
        // The line was found by this very mark, so there is no other line to clear in its favour.
        exclusive = false;
    }
    if (ligne >= NombreLignes()) return -1;
    const int anciennes = m_lignes[size_t(ligne)].marques;
    const int nouvelles = active ? (anciennes | marque) : (anciennes & ~marque);
    if (nouvelles == anciennes) return anciennes;
    // The target line does not have the mark yet, or the test above would have returned, so the
    // search can only find another line. It clears the first one found.
    if (exclusive && active) {
        const int autre = ChercheMarque(marque);
        if (autre >= 0) {
            m_lignes[size_t(autre)].marques &= ~marque;
            PrevientVues(nullptr, nullptr, MAJ_MARQUES | MAJ_MARQUES_BIS, autre);
        }
    }
    m_lignes[size_t(ligne)].marques = nouvelles;
    PrevientVues(nullptr, nullptr, MAJ_MARQUES | MAJ_MARQUES_BIS, ligne);
    return 0;
}

void CUlvoTextBuffer::Extrait(int ligneDebut, int colonneDebut, int ligneFin, int colonneFin, CString& resultat) const
{
    resultat.Empty();
    if (ligneDebut < 0 || ligneFin >= NombreLignes() || ligneFin < ligneDebut) return;
    std::string t;
    for (int l = ligneDebut; l <= ligneFin; ++l) {
        const char* texte = TexteLigne(l);
        const int n = LongueurLigne(l);
        const int debut = l == ligneDebut ? std::clamp(colonneDebut, 0, n) : 0;
        // The end is held between the start and the line length, so reversed columns on one line
        // give nothing. On a line of 10 characters, columns 4 to 20 give the six characters from 4
        // to 9.
        const int fin = l == ligneFin ? std::clamp(colonneFin, debut, n) : n;
        if (texte && fin > debut) t.append(texte + debut, size_t(fin - debut));
        if (l != ligneFin) t += '\n';
    }
    resultat = CString(t);
}

void CUlvoTextBuffer::AttacheVue(CUlvoTextView* vue) { m_vues.push_back(vue); }

void CUlvoTextBuffer::DetacheVue(CUlvoTextView* vue)
{
    auto i = std::find(m_vues.begin(), m_vues.end(), vue);
    if (i != m_vues.end()) m_vues.erase(i);
}

void CUlvoTextBuffer::PrevientVues(CUlvoTextView* source, const CUpdateContext* contexte, DWORD indications, int ligne)
{
    // A view may detach itself while it is told.
    const std::vector<CUlvoTextView*> vues = m_vues;
    for (CUlvoTextView* v : vues) v->MiseAJour(source, contexte, indications, ligne);
}
