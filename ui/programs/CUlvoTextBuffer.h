#pragma once
// The lines of a debugger text view: a program's blocks or a macro's statements as the
// controller holds them (the lines point at the controller's nodes, never copies), or a text
// of its own (the trace). Each line carries marks (execution point, breakpoint) that the
// views draw; the buffer tells its attached views of every change.
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/ui/CCmdTarget.h"
#include "platform/ui/CRect.h"

class CBloc;
class CMacro;
class CUlvoTextView;

// How a change moves a text position (column x, line y).
class CUpdateContext {
public:
    virtual ~CUpdateContext() = default;
    virtual void RecalcPoint(CPoint& position) const = 0;
};

class CUlvoTextBuffer : public CCmdTarget {
    DECLARE_DYNCREATE(CUlvoTextBuffer)
public:
    enum { MACRO = 1, PROGRAMME = 2, TEXTE = 3 };
    enum { MARQUE_EXECUTION = 0x10000, MARQUE_ARRET = 0x20000 };
    // Update hints.
    enum {
        MAJ_LONGUEUR = 0x1,
        MAJ_NOMBRE = 0x2,
        MAJ_MARQUES = 0x100,
        MAJ_MARQUES_BIS = 0x200,
        MAJ_TOUT = 0x1000,
    };

    struct SLineInfo {
        void* texte = nullptr; // kind 3: the owned characters; kinds 1 and 2: the node
        int longueur = 0;
        int capacite = 0; // kind 3: size of the block, a multiple of 16 above the length
        int marques = 0;
    };

    // An insertion from a start position (column, line) to an end position.
    class CInsertContext : public CUpdateContext {
    public:
        CInsertContext(CPoint debut, CPoint fin) : m_debut(debut), m_fin(fin) {}
        void RecalcPoint(CPoint& position) const override;

    private:
        CPoint m_debut, m_fin;
    };

    CUlvoTextBuffer() = default;
    ~CUlvoTextBuffer() override;
    CUlvoTextBuffer(const CUlvoTextBuffer&) = delete;
    CUlvoTextBuffer& operator=(const CUlvoTextBuffer&) = delete;

    int GetGenre() const { return m_genre; }
    CMacro* GetSource() const { return m_source; }
    bool IsCharge() const { return m_charge; }

    // One line holding a single blank, a text of its own.
    void InitVide();
    // The blocks of the context's program, or the macro's statements; a node whose
    // breakpoint flag is set gives its line the breakpoint mark.
    void ChargeProgramme(CMacro* contexte);
    void ChargeMacro(CMacro* contexte);
    // Adds a line (kind 3: a copy of the characters, length -1 up to the end; kinds 1 and 2:
    // a node). Index -1 appends, an index inside inserts before that line, a larger one
    // first fills with empty lines. The views are not told. The line's length.
    int AjouteLigne(const void* texte, int longueur = -1, int indice = -1);
    // Kind-3 lines freed; one blank line again. The views are not told.
    void Vide();
    // Every line freed; no longer loaded.
    void Libere();

    // Accessors; the line index is trusted.
    int NombreLignes() const { return int(m_lignes.size()); }
    int LongueurLigne(int ligne) const { return m_lignes[size_t(ligne)].longueur; }
    const char* TexteLigne(int ligne) const;
    void* NoeudLigne(int ligne) const { return m_lignes[size_t(ligne)].texte; }
    int MarquesLigne(int ligne) const { return m_lignes[size_t(ligne)].marques; }
    // The first line with a mark of the mask; -1 when none.
    int ChercheMarque(int masque) const;
    // Sets or clears a single-bit mark of a line (-1: the first line that has it). 0 when
    // changed, the old marks when nothing changed, -1 for a mask that is not one bit or no
    // such line.
    int SetMarque(int ligne, int marque, bool active, bool exclusive);
    // The text from (colonneDebut, ligneDebut) up to (colonneFin, ligneFin), lines joined by
    // a line feed.
    void Extrait(int ligneDebut, int colonneDebut, int ligneFin, int colonneFin, CString& resultat) const;

    void AttacheVue(CUlvoTextView* vue);
    void DetacheVue(CUlvoTextView* vue);
    const std::vector<CUlvoTextView*>& GetVues() const { return m_vues; }
    void PrevientVues(CUlvoTextView* source, const CUpdateContext* contexte, DWORD indications, int ligne);

private:
    void Charge(CMacro* contexte, CBloc* premier, int genre);
    void LibereLignes();

    int m_genre = TEXTE;
    CMacro* m_source = nullptr;
    bool m_charge = false;
    std::vector<SLineInfo> m_lignes;
    std::vector<CUlvoTextView*> m_vues;
};
