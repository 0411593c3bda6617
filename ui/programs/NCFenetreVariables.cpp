/*
 * Keeps a list control in which each row carries a heap-allocated LigneVariable as its item datum,
 * and the rows own those records. Names typed by the user are split into a location and a bare
 * name, then looked up in the table of registered lists. Unfolding an array inserts element rows
 * directly below it, and each record counts the rows shown under it so that folding and deleting
 * know how many to remove. Code that moves or deletes rows must keep three things in step: the
 * list items, their records and the counts of the parents. The list's messages and column clicks
 * end in these same row methods.
 */
#include "ui/programs/NCFenetreVariables.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <vector>

#include "controller/values/CMacroVar.h"
#include "services/application/ObjetsProgramme.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(NCFenetreVariables, CWnd)

BEGIN_MESSAGE_MAP(NCFenetreVariables, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_MESSAGE(CListVariable::MSG_FIN_EDITION, OnFinEdition)
ON_MESSAGE(CListVariable::MSG_DEPLIE, OnDeplie)
ON_MESSAGE(CListVariable::MSG_LARGEUR_VALEUR, OnLargeurValeur)
ON_MESSAGE(CListVariable::MSG_EDITE_NOM, OnEditeNom)
ON_MESSAGE(CListVariable::MSG_EDITE_VALEUR, OnEditeValeur)
ON_NOTIFY_RANGE(LVN_COLUMNCLICK, 0, 0xFFFF, OnColonne)
END_MESSAGE_MAP()

NCFenetreVariables::~NCFenetreVariables()
{
    for (int i = 0; i < m_liste.GetItemCount(); ++i) delete GetLigne(i);
}

int NCFenetreVariables::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    const DWORD style = WS_CHILD | WS_VISIBLE | LVS_EDITLABELS | LVS_SHOWSELALWAYS | LVS_SINGLESEL | LVS_REPORT;
    if (!m_liste.Create(style, CRect(0, 0, 0, 0), this, m_idListe)) return -1;
    m_liste.InsertColumn(0, CatalogueMessages.GetMessage(2, MsgNom::GROUPE, MsgNom::RUBRIQUE_NOM, MsgNom::NOM),
                         LVCFMT_LEFT, 200);
    m_liste.InsertColumn(1, CatalogueMessages.GetMessage(2, MsgNom::GROUPE, MsgNom::RUBRIQUE_NOM, MsgNom::VALEUR),
                         LVCFMT_LEFT, 200);
    // The blank row must exist from the start: InsereLigneVariable places new rows just before the
    // last one.
    AjouteLigneVide();
    return 0;
}

void NCFenetreVariables::OnDestroy()
{
    VideLignes();
    CWnd::OnDestroy();
}

void NCFenetreVariables::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_liste.m_hWnd) m_liste.MoveWindow(0, 0, cx, cy);
}

// ---- the registration table ----

void NCFenetreVariables::StockeListe(int machine, int canal, NCListeMacroVar* liste)
{
    // Element extends the table to hold the index, so registering a list also creates the slots
    // before it.
    if (!liste || machine < 0 || canal < 0) return;
    *m_table.Element(UINT(machine))->Element(UINT(canal)) = liste;
}

NCListeMacroVar* NCFenetreVariables::GetListeEnregistree(int machine, int canal)
{
    // The bounds are tested before Element is called, because a mere lookup would otherwise
    // enlarge the table and could change the result of MetAJourMonoLocalisation.
    if (machine < 0 || canal < 0 || UINT(machine) >= m_table.GetNombre()) return nullptr;
    ListeTabCanauxListeMacroVar* canaux = m_table.Element(UINT(machine));
    return UINT(canal) < canaux->GetNombre() ? *canaux->Element(UINT(canal)) : nullptr;
}

void NCFenetreVariables::MetAJourMonoLocalisation()
{
    // Slots are counted, not lists: a list registered only for channel index 1 already gives two
    // slots, and locations are then displayed.
    m_bMonoLocalisation =
        m_table.GetNombre() <= 1 && (m_table.GetNombre() == 0 || m_table.Element(0)->GetNombre() <= 1);
}

// ---- names ----

CString NCFenetreVariables::AnalyseNom(const char* texte, int& machine, int& canal)
{
    // Blanks go first, so "1/2: TAB[3]" becomes "1/2:TAB[3]". The name is what lies between the
    // colon and the bracket, "TAB"; the numbers before and after the slash give machine 0 and
    // channel 1, atoi stopping at the colon.
    std::string t;
    for (const char* p = texte ? texte : ""; *p; ++p)
        if (*p != ' ' && *p != '\t') t += *p;
    machine = 0;
    canal = 0;
    const size_t deuxPoints = t.find(':');
    std::string nom = deuxPoints == std::string::npos ? t : t.substr(deuxPoints + 1);
    nom = nom.substr(0, nom.find('['));
    const size_t barre = t.find('/');
    if (barre != std::string::npos) {
        machine = std::atoi(t.substr(0, barre).c_str()) - 1;
        canal = std::atoi(t.substr(barre + 1).c_str()) - 1;
        const bool hors = machine < 0 || UINT(machine) >= m_table.GetNombre() || canal < 0 ||
                          UINT(canal) >= m_table.Element(UINT(machine))->GetNombre();
        // An unknown location falls back to the first machine and channel as a pair, but the name
        // is still returned.
        if (hors) machine = canal = 0;
    }
    return CString(nom.c_str());
}

CString NCFenetreVariables::GetNomAffiche(int machine, int canal, const char* nom)
{
    // A location written inside the name is parsed only to be dropped; the arguments decide what
    // is shown. Machine 0, channel 1 and "R1" give "1/2: R1", or just "R1" when there is a single
    // location.
    int m = 0, c = 0;
    const CString nu = AnalyseNom(nom, m, c);
    if (m_bMonoLocalisation) return nu;
    CString texte;
    texte.Format("%d/%d: %s", machine + 1, canal + 1, nu.c_str());
    return texte;
}

const CMacroVar* NCFenetreVariables::ChercheVariable(const char* texte, int& machine, int& canal)
{
    // The location is written to the caller's variables even when the search then finds nothing.
    const CString nom = AnalyseNom(texte, machine, canal);
    if (nom.IsEmpty()) return nullptr;
    // A slot whose variable was deleted keeps its name but holds no elements.
    auto cherche = [&](NCListeMacroVar* liste) -> const CMacroVar* {
        if (!liste) return nullptr;
        for (UINT i = 0; i < liste->GetNombre(); ++i) {
            const CMacroVar* v = *liste->Element(i);
            if (v && v->GetNombreElements() > 0 && std::strcmp(v->GetTexteNomComplet(), nom.c_str()) == 0) return v;
        }
        return nullptr;
    };
    if (m_bMonoLocalisation) {
        machine = canal = 0;
        return cherche(GetListeEnregistree(0, 0));
    }
    return cherche(GetListeEnregistree(machine, canal));
}

// ---- rows ----

bool NCFenetreVariables::IsTableau(const CMacroVar* v) { return v && v->GetNombreElements() >= 2; }

CString NCFenetreVariables::TexteValeur(const LigneVariable& ligne)
{
    // A record with a variable but no single value is an array row, shown as "[...]"; one with
    // neither gets "?".
    if (ligne.valeur) return ligne.valeur->FormateLitteral();
    return ligne.variable ? CString("[...]") : CString("?");
}

int NCFenetreVariables::GetImage(int i) const
{
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = i;
    return m_liste.GetItem(&item) ? item.iImage : IMAGE_AUCUNE;
}

void NCFenetreVariables::SetImage(int i, int image)
{
    LVITEM item{};
    item.mask = LVIF_IMAGE;
    item.iItem = i;
    item.iImage = image;
    m_liste.SetItem(&item);
}

int NCFenetreVariables::InsereLigne(int position, const CString& texte, LigneVariable* ligne, int image)
{
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = position;
    item.pszText = const_cast<LPSTR>(texte.c_str());
    item.iImage = image;
    item.lParam = LPARAM(ligne);
    const int i = m_liste.InsertItem(&item);
    // The record belongs to this method from the call on: a refused insertion frees it, so the
    // caller must not use it after a result of -1.
    if (i < 0) {
        delete ligne;
        return -1;
    }
    m_liste.SetItemText(i, 1, ligne->variable || ligne->valeur ? TexteValeur(*ligne) : CString(TEXTE_VIDE));
    return i;
}

void NCFenetreVariables::AjouteLigneVide()
{
    const int i = InsereLigne(m_liste.GetItemCount(), TEXTE_VIDE, new LigneVariable, IMAGE_AUCUNE);
    if (i >= 0) m_liste.SetItemText(i, 1, TEXTE_VIDE);
}

void NCFenetreVariables::VideLignes()
{
    for (int i = 0; i < m_liste.GetItemCount(); ++i) delete GetLigne(i);
    m_liste.DeleteAllItems();
}

int NCFenetreVariables::InsereLigneVariable(const CString& texte, int machine, int canal, const CMacroVar* v)
{
    auto* ligne = new LigneVariable;
    ligne->machine = machine;
    ligne->canal = canal;
    ligne->variable = v;
    // For an array the value stays null. That is what makes TexteValeur show "[...]" and the
    // default IsEditionValeurPermise refuse an edit.
    if (v && !IsTableau(v)) ligne->valeur = v->GetElement(0);
    // With 5 rows the new one goes to position 4 and the blank row moves to 5. An empty list gives
    // 0 instead of -1.
    const int position = std::max(0, m_liste.GetItemCount() - 1);
    return InsereLigne(position, texte, ligne, IsTableau(v) ? IMAGE_PLIEE : IMAGE_AUCUNE);
}

void NCFenetreVariables::AfficheLigne(int i)
{
    const LigneVariable* ligne = GetLigne(i);
    if (!ligne) return;
    m_liste.SetItemText(i, 1, TexteValeur(*ligne));
    // Element rows keep the image DeplieLigne gave them. An array row gets the folded image, which
    // suits a row with no elements shown below it.
    if (ligne->niveau == 0) SetImage(i, IsTableau(ligne->variable) && !ligne->valeur ? IMAGE_PLIEE : IMAGE_AUCUNE);
}

void NCFenetreVariables::SupprimeLigne(int i)
{
    LigneVariable* ligne = GetLigne(i);
    // The record is freed only once the item is gone; if the deletion fails, the row still points
    // to it.
    if (!m_liste.DeleteItem(i)) return;
    delete ligne;
}

void NCFenetreVariables::SupprimeAvecDessous(int i)
{
    LigneVariable* ligne = GetLigne(i);
    if (!ligne) return;
    // The count is read now because the record dies with its row. If an array shows 4 elements and
    // one of them shows 3 more, its count is 7; deleting that element takes off 3 + 1 and leaves
    // 3.
    const int n = ligne->affiches;
    for (LigneVariable* p = ligne->parent; p; p = p->parent) p->affiches -= n + 1;
    for (int k = 0; k < n && i + 1 < m_liste.GetItemCount(); ++k) SupprimeLigne(i + 1);
    SupprimeLigne(i);
}

void NCFenetreVariables::DeplieLigne(int i)
{
    LigneVariable* ligne = GetLigne(i);
    if (!ligne || !ligne->variable) return;
    const CMacroVar* v = ligne->variable;
    const int image = GetImage(i);
    // The image tells whether the row is folded; rows with any other image, such as single values,
    // are left alone.
    if (image == IMAGE_DEPLIEE) {
        const int s = ligne->affiches;
        ligne->affiches = 0;
        for (LigneVariable* p = ligne->parent; p; p = p->parent) p->affiches -= s;
        // The count includes rows unfolded at deeper levels, so one pass removes them all. The
        // index stays i + 1 because the following rows move up after each deletion.
        for (int k = 0; k < s && i + 1 < m_liste.GetItemCount(); ++k) SupprimeLigne(i + 1);
        SetImage(i, IMAGE_PLIEE);
        return;
    }
    if (image != IMAGE_PLIEE) return;
    const int niveau = ligne->niveau;
    if (niveau >= v->GetNombreDimensions() || niveau > 2) return;
    const int n = v->GetDimension(niveau);
    const int premier = v->GetPremierIndice();
    CString prefixe;
    int position = 0;
    if (niveau == 1) {
        prefixe.Format("%d,", ligne->indice + premier);
        // IndexLineaire gets 1-based indices, while the label uses the variable's own first index.
        // In a 2 by 3 array starting at 0, the row with indice 1 has the prefix "1," and passes
        // {2, 1, 1}, which gives the place of its first element.
        const int p[3] = {ligne->indice + 1, 1, 1};
        position = v->IndexLineaire(p);
    } else if (niveau == 2 && ligne->parent) {
        prefixe.Format("%d,%d,", ligne->parent->indice + premier, ligne->indice + premier);
        const int p[3] = {ligne->parent->indice + 1, ligne->indice + 1, 1};
        position = v->IndexLineaire(p);
    }
    ligne->affiches = n;
    // Every ancestor counts these rows too, otherwise folding it would leave some of them behind.
    for (LigneVariable* p = ligne->parent; p; p = p->parent) p->affiches += n;
    const bool derniere = niveau + 1 == v->GetNombreDimensions();
    // Each element is inserted at i + 1 and pushes the earlier ones down, so going backwards
    // leaves them in rising order.
    for (int k = n - 1; k >= 0; --k) {
        auto* element = new LigneVariable;
        element->niveau = niveau + 1;
        element->indice = k;
        element->machine = ligne->machine;
        element->canal = ligne->canal;
        element->parent = ligne;
        element->variable = v;
        if (derniere) element->valeur = v->GetElement(position + k);
        CString texte;
        // For a 2 by 3 array T starting at 0, the first unfolding gives "T[0,...]" and "T[1,...]";
        // unfolding the second gives "T[1,0]" to "T[1,2]".
        texte.Format(derniere ? "%s[%s%d]" : "%s[%s%d,...]", v->GetTexteNomComplet(), prefixe.c_str(), k + premier);
        const int img = !derniere ? IMAGE_PLIEE : (k == n - 1 ? IMAGE_FIN : IMAGE_BRANCHE);
        InsereLigne(i + 1, texte, element, img);
    }
    SetImage(i, IMAGE_DEPLIEE);
}

// ---- sorting ----

void NCFenetreVariables::Trie()
{
    struct Rangee {
        CString nom, valeur;
        int image;
        LigneVariable* ligne;
        CString cle;
    };
    std::vector<Rangee> rangees;
    bool videRetiree = false;
    for (int i = 0; i < m_liste.GetItemCount(); ++i) {
        LigneVariable* ligne = GetLigne(i);
        const CString nom = m_liste.GetItemText(i, 0);
        // The first blank row is taken out with its record, and a new one is added at the end, so
        // it takes no part in the sort.
        if (!videRetiree && nom == TEXTE_VIDE) {
            delete ligne;
            videRetiree = true;
            continue;
        }
        const char* nomVariable = ligne && ligne->variable ? ligne->variable->GetTexteNomComplet() : "";
        // The key uses the variable's name, not the row's text, so an array and its element rows
        // share one key. The stable sort then keeps the elements below their array in both
        // directions.
        rangees.push_back({nom, m_liste.GetItemText(i, 1), GetImage(i), ligne,
                           GetNomAffiche(ligne ? ligne->machine : 0, ligne ? ligne->canal : 0, nomVariable)});
    }
    if (IsTriActif()) {
        const bool croissant = m_liste.IsCroissant();
        if (m_liste.GetColonneTri() == 0) {
            auto compare = [](const CString& a, const CString& b) {
                const int c = strcasecmp(a.c_str(), b.c_str());
                // Names that differ only in case still get a fixed order.
                return c ? c : std::strcmp(a.c_str(), b.c_str());
            };
            std::stable_sort(rangees.begin(), rangees.end(), [&](const Rangee& a, const Rangee& b) {
                return croissant ? compare(a.cle, b.cle) < 0 : compare(b.cle, a.cle) < 0;
            });
        } else {
            // Arrays first, then the numbers by value, then what has no numeric value.
            auto groupe = [](const LigneVariable* l) {
                if (!l || !l->variable) return 2;
                if (l->variable->GetNombreElements() > 1) return 0;
                const CValeur* v = l->valeur;
                return v && (v->GetType() == CValeur::ENTIER || v->GetType() == CValeur::REEL) ? 1 : 2;
            };
            std::stable_sort(rangees.begin(), rangees.end(), [&](const Rangee& a, const Rangee& b) {
                const int ga = groupe(a.ligne), gb = groupe(b.ligne);
                // The direction applies only within the numbers. An array, 3, "abc" and 1 sort to
                // array, 1, 3, "abc" when ascending and to array, 3, 1, "abc" when descending.
                if (ga != gb) return ga < gb;
                // Arrays and non-numeric rows compare as equal and keep their order, which also
                // holds element rows under their array.
                if (ga != 1) return false;
                const double x = a.ligne->valeur->GetReel(), y = b.ligne->valeur->GetReel();
                return croissant ? x < y : x > y;
            });
        }
    }
    // The records are not freed here, unlike in VideLignes: rangees still holds them and they go
    // back into the new rows.
    m_liste.DeleteAllItems();
    for (const Rangee& r : rangees) {
        const int i = InsereLigne(m_liste.GetItemCount(), r.nom, r.ligne, r.image);
        if (i >= 0) m_liste.SetItemText(i, 1, r.valeur);
    }
    AjouteLigneVide();
}

// ---- owner messages of the list ----

LRESULT NCFenetreVariables::OnFinEdition(WPARAM, LPARAM lParam)
{
    const auto* fin = reinterpret_cast<const NMLVDISPINFO*>(lParam);
    // A null text means that the edit was cancelled, so there is nothing to pass on.
    if (!fin || !fin->item.pszText) return 1;
    return FinEdition(fin->item.iItem, fin->item.iSubItem, fin->item.pszText);
}

LRESULT NCFenetreVariables::OnDeplie(WPARAM, LPARAM lParam)
{
    if (const auto* clic = reinterpret_cast<const NMITEMACTIVATE*>(lParam)) DeplieLigne(clic->iItem);
    return 0;
}

LRESULT NCFenetreVariables::OnLargeurValeur(WPARAM, LPARAM lParam)
{
    m_liste.SetColumnWidth(1, int(LOWORD(lParam)));
    return 0;
}

LRESULT NCFenetreVariables::OnEditeNom(WPARAM, LPARAM lParam)
{
    const auto* ligne = reinterpret_cast<const LigneVariable*>(lParam);
    // A name can be edited only on a top-level row with nothing unfolded below it; the blank row
    // qualifies.
    return ligne && ligne->affiches == 0 && !ligne->parent && ligne->niveau == 0;
}

LRESULT NCFenetreVariables::OnEditeValeur(WPARAM, LPARAM lParam)
{
    return IsEditionValeurPermise(reinterpret_cast<const LigneVariable*>(lParam));
}

void NCFenetreVariables::OnColonne(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* n = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
    *pResult = 0;
    // The message map accepts this notification from every control id, so the sender is checked
    // here.
    if (n->hdr.hwndFrom != m_liste.m_hWnd) return;
    // A second click on the same column reverses the order; another column starts ascending.
    if (n->iSubItem == m_liste.GetColonneTri()) {
        m_liste.SetCroissant(!m_liste.IsCroissant());
    } else {
        m_liste.SetColonneTri(n->iSubItem);
        m_liste.SetCroissant(true);
    }
    Trie();
}
