/*
 * Shows and edits the registers of one machine's current position in a grid, with a slider, an
 * edit box and an in-place cell editor. Single-axis changes pass through SetValeurAxe, while
 * chosen positions and animation ticks write the registers themselves; they all meet in Deplace,
 * which places the objects, may test collisions and redraws. The grid is also the dialog's lookup
 * table: a row's item data holds its element and its last column holds its register, so the rows
 * must be filled before anything reads them. Copies taken by the constructor and by SauveCourses
 * are what OnCancel puts back.
 */
#include "ui/machine/CPositionAxeInitDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "controller/ulvo/CUlvo.h"
#include "core/files/TexteValeurs.h"
#include "scene/collision/NCCollision.h"
#include "machine/model/ChaineMachine.h"
#include "machine/model/NCMachine.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineMove.h"
#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatMachine.h"
#include "platform/ui/CComboBox.h"
#include "services/messages/CMessage.h"
#include "ui/controls/CInPlaceEdit.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/controls/ServicesApplication.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CPositionAxeInitDlg, CDialog)
ON_WM_HSCROLL()
ON_MESSAGE(CGridListCtrl::MSG_LIGNE_COURANTE, OnLigneCourante)
ON_EN_KILLFOCUS(CPositionAxeInitDlg::IDC_SAISIE, OnSaisie)
ON_CBN_SELCHANGE(CPositionAxeInitDlg::IDC_CHOIX_POSITION, OnChoixPosition)
ON_BN_CLICKED(CPositionAxeInitDlg::IDC_DEFINIR, OnDefinir)
ON_BN_CLICKED(CPositionAxeInitDlg::IDC_ANIMER, OnAnimer)
ON_BN_CLICKED(CPositionAxeInitDlg::IDC_ARRETER, OnArreter)
ON_BN_CLICKED(CPositionAxeInitDlg::IDC_COLLISIONS, OnCollisions)
ON_WM_TIMER()
ON_MESSAGE(CGridListCtrl::MSG_DEBUT_EDITION, OnDebutEdition)
END_MESSAGE_MAP()

namespace {

// Number text used for the grid cells and the fields alike, so that a value reads the same in both
// places.
CString Reel(float valeur)
{
    CString texte;
    FormateReel(texte, valeur);
    return texte;
}

} // namespace

// Takes the copies that Cancel returns to before any control exists. Either pointer may be null:
// the members derived from it stay null too, and the methods test them before acting. A non-null
// m_pEtatMachine therefore implies a non-null m_pEtat.
CPositionAxeInitDlg::CPositionAxeInitDlg(NCEtat* etat, NCMachineMove* machine, CWnd* parent)
    : CDialog(IDD, parent), m_pEtat(etat), m_pMachineMove(machine),
      m_pMachine(machine ? machine->GetMachine() : nullptr),
      m_pEtatMachine(etat && machine ? etat->GetEtatMachine(machine) : nullptr)
{
    if (m_pEtatMachine) m_sauvee = m_pEtatMachine->GetPosition();
    if (m_pMachine) {
        m_zeroSauve = m_pMachine->GetZeroMachine();
        NCListeS<NCMachinePosition>& speciales = m_pMachine->GetPositionsSpeciales();
        // The positions themselves are copied, not their addresses, because OnCancel empties the
        // machine's list before refilling it from here.
        for (UINT i = 0; i < speciales.GetNombre(); ++i) m_speciales.push_back(*speciales.Element(i));
    }
}

CPositionAxeInitDlg::~CPositionAxeInitDlg() = default;

BOOL CPositionAxeInitDlg::CreeFenetre(int mode)
{
    // Must be set before Create, which runs OnInitDialog before it returns; that is where the mode
    // decides which controls are hidden.
    m_bRestreint = mode != 0;
    return Create(IDD, GetParent());
}

BOOL CPositionAxeInitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_curseur.SubclassDlgItem(IDC_CURSEUR, this);
    SetWindowText(GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::POSITION_AXES, 0));
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->SetWindowText(GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::OK, 0));
    if (CWnd* annule = GetDlgItem(IDCANCEL))
        annule->SetWindowText(GetMessage(6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0));
    if (CWnd* libelle = GetDlgItem(5005))
        libelle->SetWindowText(GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::MIN, 0));
    if (CWnd* libelle = GetDlgItem(5006))
        libelle->SetWindowText(GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::MAX, 0));
    for (int controle : {IDC_MINIMUM, IDC_MAXIMUM, IDC_VALEUR}) SetDlgItemText(controle, "0");
    m_grille.InitStyle(0);
    CRect r;
    m_grille.GetWindowRect(&r);
    // The column shares below add up to 0.99 of this width: a grid 500 pixels wide gets about 100
    // for the name, 80 for each of the four figures and 75 for the register.
    const float w = float(r.Width());
    const struct {
        int d;
        float part;
    } colonnes[] = {{MsgPositionAxes::AXE, 0.2f},      {MsgPositionAxes::VALEUR, 0.16f},
                    {MsgPositionAxes::MINIMUM, 0.16f}, {MsgPositionAxes::MAXIMUM, 0.16f},
                    {MsgPositionAxes::ZERO, 0.16f},    {0, 0.15f}};
    for (int c = 0; c < 6; ++c)
        m_grille.InsertColumn(c, GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::REGISTRE, colonnes[c].d),
                              LVCFMT_LEFT, int(w * colonnes[c].part));
    // Zero angle and sweep fix the slider's scale: positions run from 0 to CURSEUR_MAX, the range
    // that AfficheValeur and OnHScroll convert to and from.
    m_curseur.SetZero(225);
    m_curseur.SetAngleMax(CURSEUR_MAX);
    const auto texte = [this](int id, const CString& t) {
        if (CWnd* c = GetDlgItem(id)) c->SetWindowText(t);
    };
    texte(5025, GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::CHOIX_POSITION, 0));
    texte(5013, GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::ANIMATION, 0));
    texte(IDC_ANIMER, GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::ANIMATION, MsgPositionAxes::DEMARRER));
    texte(IDC_ARRETER, GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::ANIMATION, MsgPositionAxes::ARRETER));
    texte(IDC_COLLISIONS, GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::DETECTION_COLLISIONS, 0));
    texte(IDC_LIBELLE_SPECIALE, GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::RUBRIQUE_DEFINIR,
                                           MsgPositionAxes::POSITION_SPECIALE));
    texte(IDC_DEFINIR,
          GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::RUBRIQUE_DEFINIR, MsgPositionAxes::DEFINIR));
    RemplitPositions();
    if (m_bRestreint)
        for (int id : {IDC_GROUPE_SPECIALE, IDC_LIBELLE_SPECIALE, IDC_DEFINIR, IDC_POSITION_DEFINIE})
            if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
    RemplitListe();
    // Has to follow RemplitListe, since the limits are collected by walking the rows.
    SauveCourses();
    return TRUE;
}

// Elements without a register (a negative one) get no row. The row counter runs on across elements
// while j restarts for each: an element at register 3 with two degrees of freedom gives two
// successive rows, for registers 3 and 4.
void CPositionAxeInitDlg::RemplitListe()
{
    m_grille.DeleteAllItems();
    if (!m_pEtatMachine) return;
    NCEtatEntite& entites = m_pEtatMachine->GetEntites();
    int ligne = 0;
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        NCMachineEntite* entite = entites.Element(i)->GetEntite();
        if (!entite || entite->GetRegistre() < 0) continue;
        for (int j = 0; j < entite->GetLiaison().GetNbDegresLiberte(); ++j, ++ligne) {
            // The row must exist before MetAJourLigne is called, as that method ignores a row
            // number beyond the grid's count.
            m_grille.InsertItem(ligne, entite->GetNom());
            MetAJourLigne(ligne, entite, j);
        }
    }
}

// Rewrites a whole row from the live state. The degree is relative to the element, so the register
// is the element's first one plus the degree.
void CPositionAxeInitDlg::MetAJourLigne(int ligne, NCMachineEntite* entite, int degre)
{
    if (ligne < 0 || ligne >= GetNombreLignes() || !m_pEtatMachine) return;
    // While this flag is up, OnLigneCourante ignores the grid's messages, so that writing cells
    // does not select a row and run the selection hook.
    m_bMiseAJour = true;
    const int r = entite->GetRegistre() + degre;
    m_grille.SetItemText(ligne, 0, entite->GetNom());
    // The row keeps the bare address of the element and does not own it; GetEntite casts it back.
    m_grille.SetItemData(ligne, DWORD_PTR(entite));
    m_grille.SetItemText(ligne, 1, Reel(m_pEtatMachine->GetPosition().Ref(UINT(r))));
    m_grille.SetItemText(ligne, 2, Reel(entite->GetLiaison().GetCourseMin(degre)));
    m_grille.SetItemText(ligne, 3, Reel(entite->GetLiaison().GetCourseMax(degre)));
    m_grille.SetItemText(ligne, 4, Reel(m_pMachine ? m_pMachine->GetZeroMachine().Get(UINT(r)) : 0.0f));
    CString registre;
    registre.Format("%d", r);
    // GetRegistre parses this text back with atoi, so the cell must stay a plain decimal number.
    m_grille.SetItemText(ligne, 5, registre);
    m_bMiseAJour = false;
}

// Recovers each row's degree by subtracting the element's first register from the row's own, then
// refreshes the fields and the slider for the current row.
void CPositionAxeInitDlg::MetAJourLignes()
{
    for (int ligne = 0; ligne < GetNombreLignes(); ++ligne)
        if (NCMachineEntite* entite = GetEntite(ligne))
            MetAJourLigne(ligne, entite, GetRegistre(ligne) - entite->GetRegistre());
    AfficheValeur();
}

// Gives 0 until the grid is attached to its control, which makes the row lookups and loops
// harmless before the window exists.
int CPositionAxeInitDlg::GetNombreLignes() const { return m_grille.GetSafeHwnd() ? m_grille.GetItemCount() : 0; }

int CPositionAxeInitDlg::GetRegistre(int ligne) const
{
    if (ligne < 0 || ligne >= GetNombreLignes()) return -1;
    return std::atoi(m_grille.GetItemText(ligne, 5));
}

NCMachineEntite* CPositionAxeInitDlg::GetEntite(int ligne) const
{
    if (ligne < 0 || ligne >= GetNombreLignes()) return nullptr;
    return reinterpret_cast<NCMachineEntite*>(m_grille.GetItemData(ligne));
}

int CPositionAxeInitDlg::SelectionneEntite(const NCMachineEntite* entite)
{
    for (int ligne = 0; ligne < GetNombreLignes(); ++ligne)
        if (GetEntite(ligne) == entite) {
            m_grille.EnsureVisible(ligne, FALSE);
            m_grille.SetItemState(ligne, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            // Called directly so that the row is already current when this method returns, without
            // relying on the grid's message.
            ChoisitLigne(ligne);
            return ligne;
        }
    return GetNombreLignes();
}

// The grid keeps its own change notifications and tells the dialog of each new current row.
LRESULT CPositionAxeInitDlg::OnLigneCourante(WPARAM ligne, LPARAM)
{
    if (!m_bMiseAJour) ChoisitLigne(int(ligne));
    return 0;
}

// Makes a row current: loads its limits and value into the members that the slider and fields work
// from, then tells the opener. A row without an element leaves the previous choice in place.
void CPositionAxeInitDlg::ChoisitLigne(int ligne)
{
    NCMachineEntite* entite = GetEntite(ligne);
    if (!entite || !m_pEtatMachine) return;
    m_nLigne = ligne;
    const int r = GetRegistre(ligne);
    m_fMin = entite->GetLiaison().GetCourseMin(r - entite->GetRegistre());
    m_fMax = entite->GetLiaison().GetCourseMax(r - entite->GetRegistre());
    m_fValeur = m_pEtatMachine->GetPosition().Get(UINT(r));
    AfficheValeur();
    if (m_crochetSelection && m_pEtat)
        if (NCAttributEntite* attribut = m_pEtat->GetMachines().ChercheAttribut(m_pMachine, entite))
            m_crochetSelection(*this, attribut);
}

// Pushes the cached limits and value to the fields, the slider and the row's value cell. It reads
// no register, so callers set m_fMin, m_fMax and m_fValeur first.
void CPositionAxeInitDlg::AfficheValeur()
{
    if (m_nLigne < 0 || m_nLigne >= GetNombreLignes()) return;
    SetDlgItemText(IDC_MINIMUM, Reel(m_fMin));
    SetDlgItemText(IDC_MAXIMUM, Reel(m_fMax));
    // Maps the travel onto the slider: with limits -100 and 100, a value of 50 gives 270 * 150 /
    // 200 = 202.5. An empty or inverted travel gives 0 instead of a division by zero.
    const float f = m_fMax > m_fMin ? float(CURSEUR_MAX) * (m_fValeur - m_fMin) / (m_fMax - m_fMin) : 0.0f;
    m_curseur.SetTexte(m_grille.GetItemText(m_nLigne, 0));
    // Rounds to the nearest position, halves away from zero, because the cast alone would
    // truncate: 202.5 becomes 203.
    m_curseur.SetPosition(int(f < 0 ? f - 0.5f : f + 0.5f));
    SetDlgItemText(IDC_VALEUR, Reel(m_fValeur));
    SetDlgItemText(IDC_SAISIE, Reel(m_fValeur));
    m_bMiseAJour = true;
    m_grille.SetItemText(m_nLigne, 1, Reel(m_fValeur));
    m_bMiseAJour = false;
}

// Single way in for the slider, the edit box and the value cells. It makes the row current,
// refreshes the display, then writes the register and moves the machine. With travel 0 to 100, a
// value of 120 shows as 100 while the register receives 120.
void CPositionAxeInitDlg::SetValeurAxe(int ligne, float valeur)
{
    NCMachineEntite* entite = GetEntite(ligne);
    if (!entite || !m_pEtatMachine || !m_pEtat) return;
    m_nLigne = ligne;
    const int r = GetRegistre(ligne);
    m_fMin = entite->GetLiaison().GetCourseMin(r - entite->GetRegistre());
    m_fMax = entite->GetLiaison().GetCourseMax(r - entite->GetRegistre());
    // The display keeps to the travel; the register takes the value as given.
    m_fValeur = std::max(m_fMin, std::min(m_fMax, valeur));
    // Done before the unchanged test below, so that the display is brought back within the limits
    // even when the register does not move.
    AfficheValeur();
    float& courant = m_pEtatMachine->GetPosition().Ref(UINT(r));
    // Losing focus commits the edit box whether or not it was touched; this stops an unchanged
    // value from running the macro and redrawing the scenes.
    if (std::fabs(courant - valeur) < 0.00001f) return;
    courant = valeur;
    // The macro runs before Deplace because it may change other registers, and the objects must be
    // placed from the final ones. A number of 0 means that the element has no call.
    if (entite->GetCallMu() != 0) AppelleCallMu(m_pEtatMachine->GetPosition(), int(entite->GetCallMu()));
    Deplace(true);
}

// The same position goes to each channel in turn, so a later channel works on what the earlier
// ones left in it. A missing controller or macro ends the loop with false, even if earlier
// channels have already run; with no channel at all the result is also false.
bool CPositionAxeInitDlg::AppelleCallMu(NCMachinePosition& position, int numero)
{
    if (!m_pMachineMove || !m_pMachine || m_pMachine->GetNomMGI().IsEmpty()) return false;
    bool resultat = false;
    // Channel after channel, up to the first controller without the macro.
    for (int canal = 0; canal < m_pMachineMove->GetNbControleurs(); ++canal) {
        CUlvo* ulvo = m_pMachineMove->GetUlvo(canal);
        if (!ulvo || !ulvo->TrouveMacroNom("CALL_MU")) return false;
        resultat = ulvo->AppelleCallMu(numero, position);
    }
    return resultat;
}

bool CPositionAxeInitDlg::TesteCollisions()
{
    // Emptied before any early return, so that the text never outlives the test it came from.
    m_sCollision.Empty();
    if (!m_pEtat || !m_pParametresCollision || !GetSafeHwnd() || !IsCoche(*this, IDC_COLLISIONS)) return false;
    // Marks left by the previous move are cleared first; otherwise objects that have since
    // separated would still be shown as colliding.
    m_pEtat->EffaceCollisions();
    NCCollision marqueur;
    if (!marqueur.TestEtats(*m_pEtat, *m_pEtat, m_pParametresCollision, false)) return false;
    m_sCollision = marqueur.GetLibelle();
    return true;
}

// Common end of every move. It uses m_pEtat without a test, so callers must have checked it.
// Placement comes first because both the collision test and the redraw depend on where the objects
// are.
void CPositionAxeInitDlg::Deplace(bool tester)
{
    m_pEtat->PlaceObjets();
    if (tester) TesteCollisions();
    if (m_crochetRafraichit)
        m_crochetRafraichit();
    else
        GetServicesVues().RafraichitScenes();
}

void CPositionAxeInitDlg::OnHScroll(UINT, UINT, CScrollBar*)
{
    if (m_nLigne < 0) return;
    // Inverse of the mapping in AfficheValeur: position 135 of 270 on a travel of -100 to 100
    // gives 0. The scroll arguments are not needed, as the position is read from the slider
    // itself.
    SetValeurAxe(m_nLigne, m_fMin + (m_fMax - m_fMin) * float(m_curseur.GetPos()) / float(CURSEUR_MAX));
}

// Runs when the edit box loses the focus, and again from OnOK for a figure typed but not yet
// committed. An empty box or no current row changes nothing.
void CPositionAxeInitDlg::OnSaisie()
{
    CString texte;
    GetDlgItemText(IDC_SAISIE, texte);
    if (m_nLigne < 0 || texte.IsEmpty()) return;
    const float v = float(std::atof(texte));
    // "nan", "inf" or a figure past a float's range would reach the register and the
    // machine's file: the value shown again instead.
    if (std::isfinite(v))
        SetValeurAxe(m_nLigne, v);
    else
        AfficheValeur();
}

namespace {

// Exact comparison, without tolerance: the smallest change in a register counts as a modification.
// Names are not compared.
bool MemesValeurs(const NCMachinePosition& a, const NCMachinePosition& b)
{
    if (a.GetNombre() != b.GetNombre()) return false;
    for (UINT i = 0; i < a.GetNombre(); ++i)
        if (a.Get(i) != b.Get(i)) return false;
    return true;
}

} // namespace

// Compares the position, the machine's zero and the special positions with the opening copies.
// Travel limits are left out, which is why OnCancel restores them whatever the answer.
bool CPositionAxeInitDlg::IsModifie() const
{
    if (!m_pEtatMachine) return false;
    if (!MemesValeurs(m_pEtatMachine->GetPosition(), m_sauvee)) return true;
    if (!m_pMachine) return false;
    if (!MemesValeurs(m_pMachine->GetZeroMachine(), m_zeroSauve)) return true;
    NCListeS<NCMachinePosition>& speciales = m_pMachine->GetPositionsSpeciales();
    // Comparing the counts first also keeps the index into m_speciales within range in the loop
    // below.
    if (speciales.GetNombre() != m_speciales.size()) return true;
    for (UINT i = 0; i < speciales.GetNombre(); ++i)
        if (!MemesValeurs(*speciales.Element(i), m_speciales[i])) return true;
    return false;
}

// Hides the window instead of ending the dialog; the base handler is not called. The animation
// stops first, so that no further tick moves the machine.
void CPositionAxeInitDlg::OnOK()
{
    ArreteAnimation();
    OnSaisie();
    if (m_pEtat) m_pEtat->EffaceCollisions();
    ShowWindow(SW_HIDE);
    if (m_crochetRafraichit)
        m_crochetRafraichit();
    else
        GetServicesVues().RafraichitScenes();
}

void CPositionAxeInitDlg::OnCancel()
{
    ArreteAnimation();
    // The open cell editor is dropped without its text being applied, before the rows beneath it
    // are rewritten.
    FermeEditeur();
    if (m_pEtat) m_pEtat->EffaceCollisions();
    if (IsModifie()) {
        if (m_pMachine) {
            m_pMachine->GetZeroMachine() = m_zeroSauve;
            // Writing the zero values is not enough: they have to be applied to the machine, as in
            // the zero column's edit, and before Deplace places the objects.
            m_pMachine->AppliqueZeroMachine();
            NCListeS<NCMachinePosition>& speciales = m_pMachine->GetPositionsSpeciales();
            speciales.Vide();
            for (const NCMachinePosition& p : m_speciales) *speciales.AjouteElement() = p;
        }
        // No null test is needed here, because IsModifie returns false without a machine state.
        m_pEtatMachine->GetPosition() = m_sauvee;
        Deplace();
    }
    // Must come before MetAJourLignes, which reads the limits from the links.
    RestaureCourses();
    RemplitPositions();
    MetAJourLignes();
    ShowWindow(SW_HIDE);
    if (m_crochetRafraichit)
        m_crochetRafraichit();
    else
        GetServicesVues().RafraichitScenes();
}

// Walks rows, not elements, so an element with two degrees of freedom has two rows and stores its
// pair of limits twice. RestaureCourses makes the same walk, so the entries line up and the repeat
// writes the same values again. The rows must not be rebuilt differently between the two.
void CPositionAxeInitDlg::SauveCourses()
{
    m_coursesMin.clear();
    m_coursesMax.clear();
    for (int ligne = 0; ligne < GetNombreLignes(); ++ligne)
        if (NCMachineEntite* e = GetEntite(ligne))
            for (int j = 0; j < e->GetLiaison().GetNbDegresLiberte(); ++j) {
                m_coursesMin.push_back(e->GetLiaison().GetCourseMin(j));
                m_coursesMax.push_back(e->GetLiaison().GetCourseMax(j));
            }
}

void CPositionAxeInitDlg::RestaureCourses()
{
    size_t k = 0;
    for (int ligne = 0; ligne < GetNombreLignes(); ++ligne)
        if (NCMachineEntite* e = GetEntite(ligne))
            for (int j = 0; j < e->GetLiaison().GetNbDegresLiberte() && k < m_coursesMin.size(); ++j, ++k) {
                e->GetLiaison().SetCourseMin(j, m_coursesMin[k]);
                e->GetLiaison().SetCourseMax(j, m_coursesMax[k]);
            }
}

// Fills both lists so that entry k is the k-th special position, entry 0 being the fixed choice.
// ChoisitPosition and DefinitPosition turn the entry straight into an index, so the lists must
// keep this insertion order.
void CPositionAxeInitDlg::RemplitPositions()
{
    CComboBox* choix = static_cast<CComboBox*>(GetDlgItem(IDC_CHOIX_POSITION));
    CComboBox* definie = static_cast<CComboBox*>(GetDlgItem(IDC_POSITION_DEFINIE));
    for (CComboBox* c : {choix, definie})
        if (c) c->ResetContent();
    if (!m_pMachine) return;
    if (choix)
        choix->AddString(
            GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::CHOIX_POSITION, MsgPositionAxes::TOUS_AXES_0));
    if (definie)
        definie->AddString(GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::CHOIX_POSITION,
                                      MsgPositionAxes::NOUVELLE_POSITION));
    NCListeS<NCMachinePosition>& speciales = m_pMachine->GetPositionsSpeciales();
    for (UINT i = 0; i < speciales.GetNombre(); ++i) {
        CString texte;
        texte.Format(
            "%s %d : %s",
            GetMessage(2, MsgPositionAxes::GROUPE, MsgPositionAxes::CHOIX_POSITION, MsgPositionAxes::POSITION).c_str(),
            int(i + 1), speciales.Element(i)->GetNom().c_str());
        for (CComboBox* c : {choix, definie})
            if (c) c->AddString(texte);
    }
    if (definie) definie->SetCurSel(0);
}

// Only one editor can be open at a time. The name (column 0) and the register (column 5) are never
// editable. The editor becomes a member only once its window exists; if creation fails, the local
// pointer frees it.
CInPlaceEdit* CPositionAxeInitDlg::EditeCellule(int ligne, int colonne)
{
    if (m_pEditeur || !GetEntite(ligne) || colonne < 1 || colonne > 4) return nullptr;
    if (m_bRestreint && colonne != 1) return nullptr;
    auto editeur = std::make_unique<CInPlaceEdit>(ligne, colonne, m_grille.GetItemText(ligne, colonne));
    if (!editeur->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL, CRect(0, 0, 1, 1),
                         &m_grille, IDC_SAISIE))
        return nullptr;
    m_grille.PlaceEditeurCellule(editeur.get(), ligne, colonne);
    editeur->AjusteTaille();
    m_pEditeur = std::move(editeur);
    return m_pEditeur.get();
}

BOOL CPositionAxeInitDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* entete = reinterpret_cast<NMHDR*>(lParam);
    // The cell editor reports with its own id.
    if (entete->code == LVN_ENDLABELEDIT && entete->idFrom == IDC_SAISIE) {
        LRESULT local = 0;
        // A caller may pass no result pointer, while OnFinEdition writes through it
        // unconditionally, hence the local one.
        OnFinEdition(entete, pResult ? pResult : &local);
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

LRESULT CPositionAxeInitDlg::OnDebutEdition(WPARAM wParam, LPARAM lParam)
{
    EditeCellule(int(wParam), int(lParam));
    // Returned even when EditeCellule refuses the cell, so that the grid does not open an editor
    // of its own on it.
    return 1;
}

// Closing can be reached from a notification sent by the editor itself, so the object is not freed
// here: it is parked in m_pEditeurFini until the next close replaces it. As m_pEditeur is null
// before the window is destroyed, an end-of-edit notice raised by the destruction is ignored by
// OnFinEdition.
void CPositionAxeInitDlg::FermeEditeur()
{
    if (!m_pEditeur) return;
    m_pEditeurFini = std::move(m_pEditeur);
    if (m_pEditeurFini->GetSafeHwnd()) m_pEditeurFini->DestroyWindow();
}

void CPositionAxeInitDlg::OnFinEdition(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* fin = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 1;
    if (!m_pEditeur) return;
    // The editor goes first: what follows rewrites the rows under it.
    FermeEditeur();
    // A null text is how a list view reports a cancelled edit; nothing is changed then.
    if (fin->item.pszText) ModifieCellule(fin->item.iItem, fin->item.iSubItem, fin->item.pszText);
}

void CPositionAxeInitDlg::ModifieCellule(int ligne, int colonne, const CString& texte)
{
    NCMachineEntite* entite = GetEntite(ligne);
    if (!entite || texte.IsEmpty() || (m_bRestreint && colonne != 1)) return;
    const float v = float(std::atof(texte));
    // A value, a limit or a zero that is no finite figure is not taken: the row shows its own.
    if (!std::isfinite(v)) {
        MetAJourLignes();
        return;
    }
    const int r = GetRegistre(ligne);
    // A row at register 7 of an element whose first register is 5 stands for degree 2 of its link.
    const int degre = r - entite->GetRegistre();
    switch (colonne) {
    case 1: SetValeurAxe(ligne, v); break;
    case 2:
    case 3: {
        // Taken before MetAJourLigne rewrites the cell. If the cell holds 80 and the new maximum
        // is 50, SetValeurAxe then shows 50, and a register already at 80 is left alone.
        const float valeur = LitReelSaisi(m_grille.GetItemText(ligne, 1));
        colonne == 2 ? entite->GetLiaison().SetCourseMin(degre, v) : entite->GetLiaison().SetCourseMax(degre, v);
        MetAJourLigne(ligne, entite, degre);
        // The value measured against the new limits; the register moves only when it differs.
        SetValeurAxe(ligne, valeur);
        break;
    }
    case 4:
        if (!m_pMachine || !m_pEtat) return;
        m_pMachine->GetZeroMachine().Ref(UINT(r)) = v;
        // The new zero must be applied before the macro runs and the objects are placed, since
        // both follow from it.
        m_pMachine->AppliqueZeroMachine();
        if (NCMachineEntite* moteur = m_pMachine->GetEntiteRegistre(r);
            moteur && moteur->GetCallMu() != 0 && m_pEtatMachine)
            AppelleCallMu(m_pEtatMachine->GetPosition(), int(moteur->GetCallMu()));
        Deplace();
        MetAJourLignes();
        break;
    default: break;
    }
}

void CPositionAxeInitDlg::OnChoixPosition()
{
    const CComboBox* choix = static_cast<CComboBox*>(GetDlgItem(IDC_CHOIX_POSITION));
    ChoisitPosition(choix ? choix->GetCurSel() : CB_ERR);
}

// An entry outside the list, including CB_ERR for no selection, leaves the registers alone but
// still redraws. The animation is stopped first, or its next tick would move the axes away from
// the chosen position.
void CPositionAxeInitDlg::ChoisitPosition(int item)
{
    ArreteAnimation();
    if (!m_pEtatMachine || !m_pMachine || !m_pEtat) return;
    NCMachinePosition& courante = m_pEtatMachine->GetPosition();
    NCListeS<NCMachinePosition>& speciales = m_pMachine->GetPositionsSpeciales();
    if (item == 0) {
        for (UINT i = 0; i < courante.GetNombre(); ++i) courante.Set(i, 0.0f);
        // The cached value has to follow, because MetAJourLignes ends with AfficheValeur, which
        // writes it into the current row.
        m_fValeur = 0;
    } else if (item > 0 && UINT(item) <= speciales.GetNombre()) {
        courante = *speciales.Element(UINT(item - 1));
    }
    Deplace(true);
    MetAJourLignes();
}

void CPositionAxeInitDlg::OnDefinir()
{
    const CComboBox* definie = static_cast<CComboBox*>(GetDlgItem(IDC_POSITION_DEFINIE));
    DefinitPosition(definie ? definie->GetCurSel() : CB_ERR);
}

void CPositionAxeInitDlg::DefinitPosition(int item)
{
    if (!m_pMachine || !m_pEtatMachine || item < 0) return;
    NCListeS<NCMachinePosition>& speciales = m_pMachine->GetPositionsSpeciales();
    NCMachinePosition* cible = nullptr;
    int choisi = item;
    if (item == 0) {
        cible = speciales.AjouteElement();
        cible->SetNbRegistres(UINT(m_pMachine->GetNbRegistres()));
        // The new position is last in the list, so its number is also its entry in the choice
        // list: added to three existing ones, it is the fourth and entry 4 is selected.
        choisi = int(speciales.GetNombre());
    } else if (UINT(item) <= speciales.GetNombre()) {
        cible = speciales.Element(UINT(item - 1));
    }
    if (!cible) return;
    // Kept aside because the assignment below overwrites the whole position; storing over an
    // existing one must not lose its name.
    const CString nom = cible->GetNom();
    *cible = m_pEtatMachine->GetPosition();
    cible->SetNom(nom);
    RemplitPositions();
    if (auto* choix = static_cast<CComboBox*>(GetDlgItem(IDC_CHOIX_POSITION))) choix->SetCurSel(choisi);
}

// Ticking the box tests nothing by itself; the next tested move does. Unticking removes the marks
// at once.
void CPositionAxeInitDlg::OnCollisions()
{
    if (!IsCoche(*this, IDC_COLLISIONS) && m_pEtat) m_pEtat->EffaceCollisions();
}

namespace {

// A speed factor of the animation in [0.25, 1], from the dialog's own generator.
float FacteurVitesse(unsigned& graine)
{
    graine = graine * 1103515245u + 12345u;
    return float((graine >> 16) & 0x7FFF) / 32767.0f * 0.75f + 0.25f;
}

} // namespace

void CPositionAxeInitDlg::OnAnimer() { DemarreAnimation(); }

void CPositionAxeInitDlg::OnArreter() { ArreteAnimation(); }

// Prepares limits, speed and direction in arrays indexed by register, so that a tick can walk the
// position directly. Without a window no timer starts, and the caller can step with AnimeUnPas.
void CPositionAxeInitDlg::DemarreAnimation()
{
    if (!m_pMachine || !m_pEtat || !m_pEtatMachine) return;
    m_bAnimation = true;
    m_animMin.clear();
    m_animMax.clear();
    m_animVitesse.clear();
    m_animSens.clear();
    float etendue = 0.0f;
    NCEtatEntite& entites = m_pEtatMachine->GetEntites();
    for (UINT i = 0; i < entites.GetNombre(); ++i) {
        NCMachineEntite* e = entites.Element(i)->GetEntite();
        if (!e || e->GetRegistre() < 0) continue;
        const bool ancree = IsEntiteAncree(*m_pMachine, e);
        for (int j = 0; j < e->GetLiaison().GetNbDegresLiberte(); ++j) {
            const size_t r = size_t(e->GetRegistre() + j);
            if (r >= m_animMin.size()) {
                m_animMin.resize(r + 1, 0.0f);
                m_animMax.resize(r + 1, 0.0f);
                m_animVitesse.resize(r + 1, 0.0f);
                m_animSens.resize(r + 1, 0);
            }
            m_animMin[r] = e->GetLiaison().GetCourseMin(j);
            m_animMax[r] = e->GetLiaison().GetCourseMax(j);
            // An anchored element gets direction 0, which cancels its step; the others start
            // towards their maximum.
            m_animSens[r] = ancree ? 0 : 1;
            m_animVitesse[r] = FacteurVitesse(m_nGraine);
            etendue = std::max(etendue, std::fabs(m_animMax[r] - m_animMin[r]));
        }
    }
    // One step for all axes, a hundredth of the widest travel: with 500 as the widest, an axis at
    // factor 0.5 moves 2.5 per tick. Short travels are therefore swept in fewer ticks.
    m_fPasAnimation = etendue * 0.01f;
    if (GetSafeHwnd()) SetTimer(TIMER_ANIMATION, PERIODE_ANIMATION);
}

void CPositionAxeInitDlg::ArreteAnimation()
{
    if (!m_bAnimation) return;
    if (GetSafeHwnd()) KillTimer(TIMER_ANIMATION);
    m_bAnimation = false;
}

void CPositionAxeInitDlg::OnTimer(UINT_PTR nIDEvent)
{
    // KillTimer does not remove a tick already waiting in the message queue; the flag discards it.
    if (nIDEvent == TIMER_ANIMATION && m_bAnimation) AnimeUnPas();
}

void CPositionAxeInitDlg::AnimeUnPas()
{
    if (!m_pMachine || !m_pEtat || !m_pEtatMachine) return;
    NCMachinePosition& p = m_pEtatMachine->GetPosition();
    // A real copy, since p refers to the live registers; the comparison below needs the values
    // from before the step.
    NCMachinePosition avant = p;
    for (UINT i = 0; i < p.GetNombre() && i < m_animSens.size(); ++i) {
        float v = p.Get(i) + m_animVitesse[i] * m_fPasAnimation * float(m_animSens[i]);
        // Overshoot is cut to the limit, then the axis turns back at a newly drawn speed. With a
        // maximum of 100, an axis at 99 moving by 2.5 stops at 100 and goes down from the next
        // tick.
        if (v > m_animMax[i]) {
            v = m_animMax[i];
            m_animSens[i] = -m_animSens[i];
            m_animVitesse[i] = FacteurVitesse(m_nGraine);
        }
        // Written as a negation so that a value which is not a number, failing every comparison,
        // also falls back to the minimum.
        if (!(v >= m_animMin[i])) {
            v = m_animMin[i];
            m_animSens[i] = -m_animSens[i];
            m_animVitesse[i] = FacteurVitesse(m_nGraine);
        }
        p.Set(i, v);
    }
    // The elements that moved have their CALL_MU run, by increasing number.
    NCListeTabFixe<bool> numeros(100);
    if (ChercheCallMuModifies(*m_pMachine, numeros, avant, p, 0.001f))
        for (UINT n = 1; n < numeros.GetNombre(); ++n)
            if (*numeros.Element(n)) AppelleCallMu(p, int(n));
    Deplace(true);
    MetAJourLignes();
}
