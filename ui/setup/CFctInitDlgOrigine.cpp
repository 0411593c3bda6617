/*
 * Edits a working copy of the environment's origin table. LitEnvironnement copies the table into
 * m_valeurs, which holds absolute values, and fills the lists and the grid; RemplitValeurs shows
 * each value minus the chosen reference, and OnValeur adds that reference back to what is typed.
 * EcritEnvironnement copies the working table to the environment. The reference is a named origin
 * or, as the last entry of its list, an object of the plan whose position CalculeReferenceObjet
 * works out. The use switch is the exception to the working copy: OnUtilise writes it to the
 * environment at once.
 */
#include "ui/setup/CFctInitDlgOrigine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "controller/ulvo/CUlvo.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/model/NCMachineException.h"
#include "machine/running/NCMachineEnviron.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCMachinePosition.h"
#include "plan/elements/NCGammeElementMep.h"
#include "plan/process/NCGamme.h"
#include "platform/ui/CComboBox.h"
#include "services/messages/CMessage.h"
#include "ui/setup/CFctInitDlg.h"
#include "ui/simulation/CFctReferenceDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

IMPLEMENT_DYNAMIC(CFctInitDlgOrigine, CPropertyPage)

BEGIN_MESSAGE_MAP(CFctInitDlgOrigine, CPropertyPage)
ON_MESSAGE(CListOrgs::MSG_VALEUR, OnValeur)
ON_MESSAGE(CListOrgs::MSG_LARGEUR, OnLargeur)
ON_BN_CLICKED(CFctInitDlgOrigine::IDC_UTILISE, OnUtilise)
ON_CBN_SELCHANGE(CFctInitDlgOrigine::IDC_REFERENCE, OnReference)
ON_CBN_SELCHANGE(CFctInitDlgOrigine::IDC_TABLE, OnSelectionObjet)
ON_CBN_SELCHANGE(CFctInitDlgOrigine::IDC_TETE, OnSelectionObjet)
ON_CBN_SELCHANGE(CFctInitDlgOrigine::IDC_ELEMENT, OnSelectionObjet)
END_MESSAGE_MAP()

CFctInitDlgOrigine::CFctInitDlgOrigine(CFctInitDlg* feuille) : NCPreTranslatePropertyPage(IDD), m_pFeuille(feuille)
{
    NCMachineMove* machine = feuille->GetMachine();
    // The table's size is fixed here for the life of the page; without a controller or a machine
    // that dimension is 0 and the table is empty.
    if (CUlvo* ulvo = feuille->GetUlvo()) m_nOrigines = std::max(0, ulvo->GetDefinition().GetNombreOrigines());
    m_nRegistres = machine ? std::max(0, machine->GetNbRegistres()) : 0;
    m_valeurs.assign(size_t(m_nOrigines) * size_t(m_nRegistres), 0.0);
}

double& CFctInitDlgOrigine::Valeur(int origine, int registre)
{
    // Rows are origins, counted from 1, and registers are counted from 0: with 6 registers, origin
    // 2 and register 3 give 1 * 6 + 3 = 9. Nothing is checked here, so the caller must stay within
    // the table; GetValeur returns 0 outside it.
    return m_valeurs[size_t(origine - 1) * size_t(m_nRegistres) + size_t(registre)];
}

double CFctInitDlgOrigine::GetValeur(int origine, int registre) const
{
    if (origine < 1 || origine > m_nOrigines || registre < 0 || registre >= m_nRegistres) return 0.0;
    return m_valeurs[size_t(origine - 1) * size_t(m_nRegistres) + size_t(registre)];
}

CString CFctInitDlgOrigine::NomOrigine(int o) const
{
    // Origin 0 is the machine origin, which has a name but no row in the table. The others go by
    // number when m_bNomsParNumero is set, otherwise by the controller's name, and an empty name
    // keeps an origin out of the lists and the grid.
    if (o == 0) return GetMessage(16, MsgInterpreteur::GROUPE, MsgInterpreteur::ORIGINE_MACHINE, 0);
    if (m_bNomsParNumero) {
        CString t;
        t.Format("%d", o);
        return t;
    }
    CUlvo* ulvo = m_pFeuille->GetUlvo();
    return ulvo ? ulvo->NomOrigine(o) : CString();
}

BOOL CFctInitDlgOrigine::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(*this, {{IDC_UTILISE, 2, MsgOrigines::GROUPE, MsgOrigines::ORIGINES_REMPLACENT_CELLES_CONTROLEUR, 0},
                        {IDC_LIBELLE_ACTIVE, 2, MsgOrigines::GROUPE, MsgOrigines::ORIGINE_ACTIVE, 0},
                        {IDC_LIBELLE_REFERENCE, 2, MsgOrigines::GROUPE, MsgOrigines::RELATIF, 0},
                        {IDC_LIBELLE_TABLE, 2, MsgOrigines::GROUPE, MsgOrigines::TABLE_2, 0},
                        {IDC_LIBELLE_TETE, 2, MsgOrigines::GROUPE, MsgOrigines::TABLE_2, MsgOrigines::TETE_2},
                        {IDC_LIBELLE_ELEMENT, 2, MsgOrigines::GROUPE, MsgOrigines::TABLE_2, MsgOrigines::ELEMENT}});
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_grille.InitStyle(0);
    m_active.SubclassDlgItem(IDC_ACTIVE, this);
    m_reference.SubclassDlgItem(IDC_REFERENCE, this);
    // Comes after the subclassing: the two origin lists are filled only once they have a window,
    // and the grid must have one to take its columns.
    LitEnvironnement();
    return TRUE;
}

void CFctInitDlgOrigine::ConstruitColonnes()
{
    while (m_grille.GetColumnCount() > 0) m_grille.DeleteColumn(0);
    NCMachineMove* machine = m_pFeuille->GetMachine();
    CUlvo* ulvo = m_pFeuille->GetUlvo();
    m_registres.clear();
    // Keeps the registers that an axis of the channel drives, or all of them when the sheet has no
    // element. Grid column j + 1 shows register m_registres[j], a mapping that RemplitValeurs and
    // OnValeur both rely on.
    for (int r = 0; r < m_nRegistres; ++r)
        if (m_pFeuille->IsSansElement() || (machine && machine->GetRegistreAxe(m_pFeuille->GetCanal(), r) >= 0))
            m_registres.push_back(r);
    CRect client;
    m_grille.GetClientRect(client);
    m_grille.InsertColumn(0, GetMessage(2, MsgOrigines::GROUPE, MsgOrigines::RUBRIQUE_ORIGINE, MsgOrigines::ORIGINE),
                          LVCFMT_LEFT, 70);
    // The origin column takes 70 pixels and the registers share the rest: a client width of 370
    // with 3 registers gives 100 each. The test avoids a division by zero when no register is
    // shown.
    const int largeur = m_registres.empty() ? 0 : (client.Width() - 70) / int(m_registres.size());
    int colonne = 1;
    for (int r : m_registres) {
        NCMachineEntite* entite = machine ? machine->GetEntiteRegistre(r) : nullptr;
        const CString nom = entite ? entite->GetNom() : CString("NA");
        // The controller axis that drives the register, when one does.
        const int axe = machine ? machine->GetRegistreAxe(m_pFeuille->GetCanal(), r) : -1;
        CString axeNom = "?";
        if (ulvo && axe >= 0) axeNom = ulvo->GetDefinition().GetNomAxe(axe).Formate();
        CString titre;
        titre.Format("%s (%s)", nom.c_str(), axeNom.c_str());
        m_grille.InsertColumn(colonne++, titre, LVCFMT_LEFT, largeur);
    }
}

void CFctInitDlgOrigine::LitEnvironnement()
{
    CUlvo* ulvo = m_pFeuille->GetUlvo();
    NCMachineEnviron* environnement = m_pFeuille->GetEnvironnement();
    if (!ulvo || !environnement) return;
    // The common part of the environment's table.
    NCOriginesInitiales& init = environnement->GetOrigines();
    // The stored table may have other dimensions than this controller, so the source index uses
    // its own register count and not m_nRegistres. With 4 stored registers and 6 here, origin 2,
    // register 0 is read at index 4 and kept at index 6. A value that is not numeric is read as 0.
    const int no = std::min(m_nOrigines, init.GetNbOrigines()), nr = std::min(m_nRegistres, init.GetNbRegistres());
    for (int o = 1; o <= no; ++o)
        for (int r = 0; r < nr; ++r)
            if (const CValeur* v = init.GetValeur((o - 1) * init.GetNbRegistres() + r))
                Valeur(o, r) = v->IsNumerique() ? v->GetReel() : 0.0;
    // A controller that names none of its origins shows them by number.
    m_bNomsParNumero = false;
    // Stays true only if there is at least one origin and not one has a name; the loop stops at
    // the first name found. It asks the controller directly, because the page's own NomOrigine
    // depends on the flag being worked out.
    bool aucun = m_nOrigines > 0;
    for (int o = 1; o <= m_nOrigines && aucun; ++o) aucun = ulvo->NomOrigine(o).IsEmpty();
    m_bNomsParNumero = aucun;
    m_nommees.clear();
    m_lignes.clear();
    // m_nommees follows the entries of the two origin lists and may hold origin 0; m_lignes
    // follows the grid rows and leaves it out. If only origins 1 and 3 are named, these are {0, 1,
    // 3} and {1, 3}, so a list index is not a row index.
    for (int o = 0; o <= m_nOrigines; ++o)
        if (!NomOrigine(o).IsEmpty()) {
            m_nommees.push_back(o);
            if (o > 0) m_lignes.push_back(o);
        }
    if (m_active.GetSafeHwnd()) {
        m_active.ResetContent();
        for (int o : m_nommees) m_active.InsereChaine(-1, NomOrigine(o));
        m_active.SetCurSel(init.GetMachorg());
    }
    ConstruitColonnes();
    // Matches the first entry selected further down: SetCurSel sends no CBN_SELCHANGE, so
    // OnReference does not run to set it.
    m_nReference = 0;
    RemplitValeurs();
    if (m_reference.GetSafeHwnd()) {
        m_reference.ResetContent();
        for (int o : m_nommees) m_reference.InsereChaine(-1, NomOrigine(o));
        // The object entry comes right after the named origins, which is why GetIndiceObjet is the
        // size of m_nommees. It is offered only when there is a plan.
        if (m_pFeuille->GetGamme())
            m_reference.InsereChaine(-1, GetMessage(2, MsgOrigines::GROUPE, MsgOrigines::OBJET, 0));
        m_reference.SetCurSel(0);
    }
    // The machine's tables and heads and the plan's objects, for a reference taken on an
    // object.
    NCMachine* definition = m_pFeuille->GetMachine() ? m_pFeuille->GetMachine()->GetMachine() : nullptr;
    CComboBox* tables = ListeControle(*this, IDC_TABLE);
    CComboBox* tetes = ListeControle(*this, IDC_TETE);
    for (CComboBox* liste : {tables, tetes})
        if (liste) liste->ResetContent();
    for (int i = 0; definition && i < int(definition->GetNbTables()) && tables; ++i) {
        CString t;
        NCMachineEntite* e = definition->GetTable(i);
        t.Format("%s : %d %s", GetMessage(2, MsgOrigines::GROUPE, MsgOrigines::TABLE, 0).c_str(), e ? e->GetId() : i,
                 e ? e->GetNom().c_str() : "");
        tables->AddString(t);
    }
    for (int i = 0; definition && i < int(definition->GetNbTetes()) && tetes; ++i) {
        CString t;
        NCMachineEntite* e = definition->GetTete(i);
        t.Format("%s : %d %s", GetMessage(2, MsgOrigines::GROUPE, MsgOrigines::TABLE, MsgOrigines::TETE).c_str(),
                 e ? e->GetId() : i, e ? e->GetNom().c_str() : "");
        tetes->AddString(t);
    }
    if (CComboBox* elements = ListeControle(*this, IDC_ELEMENT); elements && m_pFeuille->GetGamme()) {
        elements->ResetContent();
        int rangs[3] = {0, 0, 0};
        const CString libelles[3] = {GetMessage(2, MsgOrigines::GROUPE, MsgOrigines::TABLE, MsgOrigines::BRUT),
                                     GetMessage(2, MsgOrigines::GROUPE, MsgOrigines::TABLE, MsgOrigines::BRIDE),
                                     GetMessage(2, MsgOrigines::GROUPE, MsgOrigines::TABLE, MsgOrigines::PIECE)};
        // Lists the plan's elements of three types, each type with its own count: a BRUT, then two
        // BRIDE, are numbered 1, 1 and 2. CalculeReferenceObjet passes the selected index to
        // CFctReferenceDlg::GetCandidat, so the filter and order here must agree with that
        // method's.
        for (NCIterateurGamme it(*m_pFeuille->GetGamme(), false); !it.EstFini(); it.Suivant()) {
            const int type = it.GetType();
            const int k = type == NCGammeElement::TYPE_BRUT    ? 0
                          : type == NCGammeElement::TYPE_BRIDE ? 1
                          : type == NCGammeElement::TYPE_PIECE ? 2
                                                               : -1;
            if (k < 0) continue;
            CString t;
            t.Format("%s : %d %s", libelles[k].c_str(), ++rangs[k], it.GetNom().c_str());
            elements->AddString(t);
        }
        elements->SetCurSel(0);
    }
    for (CComboBox* liste : {tables, tetes})
        if (liste) liste->SetCurSel(0);
    ActiveControles(*this, {IDC_LIBELLE_TABLE, IDC_TABLE, IDC_LIBELLE_TETE, IDC_TETE, IDC_LIBELLE_ELEMENT, IDC_ELEMENT},
                    false);
    CocheControle(*this, IDC_UTILISE, environnement->IsUseOrigines());
    // Brings the enabled state of the controls in line with the box just set. OnUtilise also marks
    // the page modified, so the flag is cleared after it.
    OnUtilise();
    m_bModifie = false;
}

double CFctInitDlgOrigine::Reference(int registre) const
{
    // An object reference moves only the registers of the channel's three main axes; any other
    // register is shown as it is stored. Index 0, the machine origin, also gives 0, so the grid
    // then shows absolute values.
    if (m_nReference == GetIndiceObjet() && m_pFeuille->GetGamme()) {
        if (registre == m_triedre.GetAxe(0)) return m_vecteur.x;
        if (registre == m_triedre.GetAxe(1)) return m_vecteur.y;
        if (registre == m_triedre.GetAxe(2)) return m_vecteur.z;
        return 0.0;
    }
    if (m_nReference <= 0 || m_nReference >= int(m_nommees.size())) return 0.0;
    return GetValeur(m_nommees[size_t(m_nReference)], registre);
}

void CFctInitDlgOrigine::RemplitValeurs()
{
    m_grille.DeleteAllItems();
    if (m_nReference == GetIndiceObjet()) CalculeReferenceObjet(m_triedre, m_vecteur);
    for (size_t i = 0; i < m_lignes.size(); ++i) {
        const int o = m_lignes[i];
        const int ligne = m_grille.InsertItem(int(i), NomOrigine(o));
        for (size_t j = 0; j < m_registres.size(); ++j) {
            CString t;
            // A stored 150 with a reference of 100 is shown as 50.000; the reference origin's own
            // row shows zeros.
            t.Format("%.3lf", GetValeur(o, m_registres[j]) - Reference(m_registres[j]));
            m_grille.SetItemText(ligne, int(j) + 1, t);
        }
    }
    // The reference origin's row is not edited.
    int verrou = -1;
    // Editing the reference's own row would shift the base of all the others. The row is looked up
    // by origin number, because the lists and the grid count differently; for the machine origin
    // or an object no row matches and verrou stays -1.
    if (m_nReference > 0 && m_nReference < int(m_nommees.size()))
        for (size_t i = 0; i < m_lignes.size(); ++i)
            if (m_lignes[i] == m_nommees[size_t(m_nReference)]) verrou = int(i);
    m_grille.SetLigneVerrouillee(verrou);
}

LRESULT CFctInitDlgOrigine::OnValeur(WPARAM, LPARAM lParam)
{
    const auto* fin = reinterpret_cast<const NMLVDISPINFO*>(lParam);
    const int ligne = fin->item.iItem, colonne = fin->item.iSubItem;
    if (!fin->item.pszText || ligne < 0 || ligne >= int(m_lignes.size()) || colonne < 1 ||
        colonne > int(m_registres.size()))
        return 0;
    // A number, blanks after it, nothing else; an empty text is 0.
    const char* texte = fin->item.pszText;
    char* reste = nullptr;
    const double nombre = std::strtod(texte, &reste);
    // strtod leaves reste at the start when it finds no number. Only an empty or blank text is
    // then accepted, as 0: "abc" is refused here, and "12x" by the next loop, which allows nothing
    // but blanks after the number.
    if (reste == texte && *texte) {
        bool blancs = true;
        for (const char* p = texte; *p; ++p) blancs = blancs && std::isspace(static_cast<unsigned char>(*p));
        if (!blancs) return 0;
    }
    for (const char* p = reste; p && *p; ++p)
        if (!std::isspace(static_cast<unsigned char>(*p))) return 0;
    // Nor "nan", "inf" or a figure past a float's range, which would reach the origins.
    if (!std::isfinite(float(nombre))) return 0;
    const int r = m_registres[size_t(colonne - 1)];
    // Typing 50 under a reference of 100 stores 150. The reference is worked out as RemplitValeurs
    // does it, so that the stored value matches the text typed in the grid.
    if (m_nReference == GetIndiceObjet()) CalculeReferenceObjet(m_triedre, m_vecteur);
    Valeur(m_lignes[size_t(ligne)], r) = nombre + Reference(r);
    m_bModifie = true;
    return 1;
}

LRESULT CFctInitDlgOrigine::OnLargeur(WPARAM, LPARAM) { return 1; }

void CFctInitDlgOrigine::OnUtilise()
{
    const bool actif = IsCoche(*this, IDC_UTILISE);
    ActiveControles(*this, {IDC_LIBELLE_REFERENCE, IDC_REFERENCE, IDC_GRILLE, IDC_LIBELLE_ACTIVE, IDC_ACTIVE}, actif);
    // The object lists need both the box ticked and the object entry chosen as reference.
    const bool objet = actif && m_nReference == GetIndiceObjet();
    ActiveControles(*this, {IDC_LIBELLE_TABLE, IDC_TABLE, IDC_LIBELLE_TETE, IDC_TETE, IDC_LIBELLE_ELEMENT, IDC_ELEMENT},
                    objet);
    if (NCMachineEnviron* environnement = m_pFeuille->GetEnvironnement()) environnement->SetUseOrigines(actif);
    m_bModifie = true;
}

void CFctInitDlgOrigine::OnReference()
{
    // Changes how the values are shown, not the values: m_valeurs is left alone and the grid is
    // filled again. No selection, -1, counts as entry 0.
    CComboBox* reference = ListeControle(*this, IDC_REFERENCE);
    m_nReference = reference ? std::max(0, reference->GetCurSel()) : 0;
    const bool objet = m_nReference == GetIndiceObjet();
    ActiveControles(*this, {IDC_LIBELLE_TABLE, IDC_TABLE, IDC_LIBELLE_TETE, IDC_TETE, IDC_LIBELLE_ELEMENT, IDC_ELEMENT},
                    objet);
    RemplitValeurs();
}

// Needs no test of the reference: RemplitValeurs uses the table, head and element lists only when
// the object entry is chosen.
void CFctInitDlgOrigine::OnSelectionObjet() { RemplitValeurs(); }

void CFctInitDlgOrigine::CalculeReferenceObjet(NCConsult::Triedre& triedre, NCVecteur3D& vecteur)
{
    NCMachineMove* machine = m_pFeuille->GetMachine();
    NCMachine* definition = machine ? machine->GetMachine() : nullptr;
    if (!definition) return;
    // The axes are updated before the selections are checked, so they can change even when the
    // vector keeps its earlier value.
    triedre = machine->GetAxesPrincipaux(m_pFeuille->GetCanal());
    CComboBox* tetes = ListeControle(*this, IDC_TETE);
    CComboBox* tables = ListeControle(*this, IDC_TABLE);
    CComboBox* elements = ListeControle(*this, IDC_ELEMENT);
    const int tete = tetes ? tetes->GetCurSel() : -1, table = tables ? tables->GetCurSel() : -1;
    if (tete < 0 || table < 0) return;
    NCVecteur3D point(0, 0, 0);
    NCGamme* gamme = m_pFeuille->GetGamme();
    // Without a plan, a selected candidate or an element of the placed kind, point stays at (0, 0,
    // 0) and the reference is the table's own origin.
    if (auto* element = gamme && elements ? dynamic_cast<NCGammeElementMep*>(
                                                CFctReferenceDlg::GetCandidat(*gamme, elements->GetCurSel()))
                                          : nullptr)
        point = element->GetMiseEnPosition().GetRepere().GetOrigine();
    NCMachinePosition zero;
    // Every register gets an explicit 0, so the result does not depend on where the machine stands
    // now.
    for (int r = 0; r < m_nRegistres; ++r) zero.Set(UINT(r), 0.0f);
    try {
        vecteur = definition->RecherchePosOutil2Machine(zero, NCVecteur3D(0, 0, 0), tete, table, triedre.GetAxe(0),
                                                        triedre.GetAxe(1), triedre.GetAxe(2), point);
    } catch (const NCMachineException&) {
        // Out of the machine's reach: the previous reference stays.
    }
}

void CFctInitDlgOrigine::EcritEnvironnement(NCMachineEnviron& environnement) const
{
    environnement.SetUseOrigines(IsCoche(*this, IDC_UTILISE));
    NCOriginesInitiales& init = environnement.GetOrigines();
    // The table takes the controller's sizes, then the page's values.
    if (!init.IsDimension(m_nOrigines, m_nRegistres)) init.Dimensionne(m_nOrigines, m_nRegistres);
    // The table now has this page's dimensions, so m_nRegistres is the right stride. Origins
    // without a name and registers without a column are written too, with the values
    // LitEnvironnement loaded for them.
    for (int o = 1; o <= m_nOrigines; ++o)
        for (int r = 0; r < m_nRegistres; ++r) init.SetValeur((o - 1) * m_nRegistres + r, GetValeur(o, r));
    const CComboBox* active = ListeControle(const_cast<CFctInitDlgOrigine&>(*this), IDC_ACTIVE);
    // GetCurSel gives -1 when nothing is selected, which is stored as 0.
    init.SetMachorg(active ? std::max(0, active->GetCurSel()) : 0);
}
