#pragma once
// What the watch window (CVarWin) and the selection window (CVarSelectWin) share: the list
// control filling the window, the table of the channels' registered variable lists, one
// record a row, the blank last row where a name is typed, the reading of a typed name
// ("machine/channel: name[indices]"), the display names, the unfolding of array rows into
// element rows, the editing rules and the sort.
#include "machine/state/NCEtatCanal.h"
#include "platform/ui/CWnd.h"
#include "ui/programs/CListVariable.h"

class CMacroVar;
class CValeur;

// The record of one row (the list item's datum).
struct LigneVariable {
    int affiches = 0; // rows shown below this one by unfolding
    int niveau = 0;   // 0 a variable row; 1 to 3 an element row of that dimension
    int indice = 0;   // 0-based position within the dimension
    int machine = 0;
    int canal = 0;
    LigneVariable* parent = nullptr;
    const CMacroVar* variable = nullptr;
    CValeur* valeur = nullptr; // the single value shown; none for an array row
};

// [machine][channel] -> the channel's variable list, owned by the simulation state.
typedef NCListeTabFixe<NCListeMacroVar*> ListeTabCanauxListeMacroVar;
typedef NCListeTabFixe<ListeTabCanauxListeMacroVar> ListeTabMachinesListeMacroVar;

class NCFenetreVariables : public CWnd {
    DECLARE_DYNAMIC(NCFenetreVariables)
public:
    enum { IMAGE_AUCUNE = 0, IMAGE_PLIEE = 1, IMAGE_DEPLIEE = 2, IMAGE_BRANCHE = 3, IMAGE_FIN = 4 };
    static constexpr const char* TEXTE_VIDE = "   ";

    ~NCFenetreVariables() override;

    CListVariable& GetListe() { return m_liste; }
    int GetNombreLignes() const { return m_liste.GetItemCount(); }
    LigneVariable* GetLigne(int i) const { return reinterpret_cast<LigneVariable*>(m_liste.GetItemData(i)); }
    int GetImage(int i) const;
    bool IsMonoLocalisation() const { return m_bMonoLocalisation; }

    // The bare name of a typed text, and the location it names (machine and channel 0-based;
    // both 0 when the text names none or one the table does not hold).
    CString AnalyseNom(const char* texte, int& machine, int& canal);
    CString GetNomAffiche(int machine, int canal, const char* nom);
    // The variable a text names among the registered lists; none when nothing matches.
    const CMacroVar* ChercheVariable(const char* texte, int& machine, int& canal);
    // A channel's list registered (nothing for none); no row is added.
    void StockeListe(int machine, int canal, NCListeMacroVar* liste);
    // The registered lists forgotten: they belong to a simulation state that may be gone.
    void OublieListes() { m_table.Vide(); }
    // Unfolds or folds the row (as a click on its image does).
    void DeplieLigne(int i);
    // Sorts by the list's sort column and direction; the blank row goes last.
    void Trie();

protected:
    NCFenetreVariables(int mode, UINT idListe) : m_liste(mode), m_idListe(idListe) {}

    void MetAJourMonoLocalisation();

    // Rows. Every row but the blank one goes just before it.
    void AjouteLigneVide();
    void VideLignes();
    int InsereLigne(int position, const CString& texte, LigneVariable* ligne, int image);
    int InsereLigneVariable(const CString& texte, int machine, int canal, const CMacroVar* v);
    // The value column and the image of a row from its record.
    void AfficheLigne(int i);
    void SetImage(int i, int image);
    void SupprimeLigne(int i);
    // Deletes the row and the rows it shows below it.
    void SupprimeAvecDessous(int i);
    static CString TexteValeur(const LigneVariable& ligne);
    static bool IsTableau(const CMacroVar* v);

    // The end of an edit of a cell (the list already holds the new text); nonzero accepts.
    virtual LRESULT FinEdition(int ligne, int colonne, const char* texte) = 0;
    virtual bool IsEditionValeurPermise(const LigneVariable* ligne) const { return ligne && ligne->valeur; }
    // The selection window sorts only when asked to.
    virtual bool IsTriActif() const { return true; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    // The rows are freed while the list still holds them: it goes with the window.
    void OnDestroy() override;
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnFinEdition(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeplie(WPARAM wParam, LPARAM lParam);
    LRESULT OnLargeurValeur(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditeNom(WPARAM wParam, LPARAM lParam);
    LRESULT OnEditeValeur(WPARAM wParam, LPARAM lParam);
    void OnColonne(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    CListVariable m_liste;
    ListeTabMachinesListeMacroVar m_table;
    bool m_bMonoLocalisation = true;

private:
    NCListeMacroVar* GetListeEnregistree(int machine, int canal);
    UINT m_idListe;
};
