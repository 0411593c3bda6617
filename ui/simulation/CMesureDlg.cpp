/*
 * Keeps the settings of a measuring pick: the snap mode, the kind of object, a name, a reference
 * frame and a typed point. User changes go from the controls to the fields, and the setters go the
 * other way through MontreValeurs, with m_bRemplit up so that the controls' own notifications are
 * not read as typing. The instruction text is composed by CTexteSelectionMesure from the fields
 * and the scene's measuring state. The frame list depends on the scene, so Rafraichit must follow
 * a change of scene or of its objects.
 */
#include "ui/simulation/CMesureDlg.h"

#include <algorithm>

#include "core/files/TexteValeurs.h"
#include "machine/state/NCAttribut.h"
#include "machine/state/NCEtat.h"
#include "machine/state/RequetesEtat.h"
#include "machine/state/NCPointMesure.h"
#include "platform/ui/CComboBox.h"
#include "services/messages/CMessage.h"
#include "ui/controls/AccesseursSimulation.h"
#include "ui/controls/NCCadreDocument.h"
#include "ui/controls/ServicesPanneaux.h"
#include "ui/scene/CScene.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CMesureDlg, CDialog)
ON_CBN_SELCHANGE(IDC_ACCROCHAGE, OnChangeAccrochage)
ON_CBN_SELCHANGE(IDC_OBJET, OnChangeObjet)
ON_CBN_SELCHANGE(IDC_REPERE, OnChangeRepere)
ON_EN_CHANGE(IDC_NOM, OnChangeTexte)
ON_EN_CHANGE(IDC_X, OnChangeTexte)
ON_EN_CHANGE(IDC_Y, OnChangeTexte)
ON_EN_CHANGE(IDC_Z, OnChangeTexte)
END_MESSAGE_MAP()

namespace {

// Size of the arrays given to ObjetsRepere; objects past the 64th are not offered as frames.
constexpr int MAX_REPERES = 64;
// The kinds whose frames the list offers, in its order.
constexpr int TYPES_REPERE[] = {NCAttribut::BRUT, NCAttribut::PIECE, NCAttribut::BRIDE};

void RemplitListe(CComboBox* liste, int a, int b, int nombre, int choix)
{
    if (!liste) return;
    liste->ResetContent();
    // Messages count from 1 and list rows from 0, so row 2 shows message 3 and the row number can
    // serve directly as the setting.
    for (int c = 0; c < nombre; ++c) liste->AddString(GetMessage(a, b, c + 1, 0));
    liste->SetCurSel(choix);
}

} // namespace

// Gives the number of the instruction for the tool and the points already picked, or 0 when there
// is none to show. Mode 5 with one point gives 4 + 1 = 5; mode 6 with one point gives 15 under
// snap mode 0 and 10 + 1 = 11 under another.
int CTexteSelectionMesure::GetInstruction() const
{
    const int c = m_nPointes;
    switch (m_nMode) {
    case 1:
    case 2: return 1;
    case 3: return c > 0 ? 1 : 2;
    case 4: return c > 0 ? 1 : 3;
    case 5: return c >= 0 && c <= 2 ? 4 + c : 0;
    case 6:
        if (m_nAccrochage == 0) return c == 1 ? 15 : 14;
        return c >= 0 && c <= 3 ? 10 + c : 0;
    case 7: return 7;
    case 8: return c == 0 ? 8 : 9;
    case 9: return c == 0 ? 3 : 16;
    default: return 0;
    }
}

// The tools whose picks take the dialog's kind of object (the circle's three points as the
// distance's two); the tools that pick tools do not.
bool CTexteSelectionMesure::IsAvecObjet() const { return m_nMode >= 1 && m_nMode <= 6; }

// Builds up to three lines: what to pick, the kind of object, and how the pick is made. The first
// two are left out when they do not apply; the last is always there.
CString CTexteSelectionMesure::GetTexte() const
{
    CString texte;
    const auto ajoute = [&texte](const CString& ligne) {
        if (!texte.IsEmpty()) texte += "\n";
        texte += ligne;
    };
    if (const int n = GetInstruction(); n > 0)
        ajoute(GetMessage(2, MsgConsigneMesure::GROUPE, MsgConsigneMesure::CONSIGNE, n));
    // The seven kinds run from 0 to 6 and their messages from 1 to 7; a value outside shows no
    // line.
    if (IsAvecObjet() && m_nSelection >= 0 && m_nSelection <= 6)
        ajoute(GetMessage(2, MsgObjetMesure::GROUPE, m_nSelection + 1, 0));
    const int fin = m_nAccrochage == CMesureDlg::ACCROCHAGE_COORDONNEES ? 18 : 17;
    ajoute(GetMessage(2, MsgConsigneMesure::GROUPE, MsgConsigneMesure::CONSIGNE, fin));
    return texte;
}

CMesureDlg::CMesureDlg(int regle, int selection, int accrochage, int avant, CWnd* parent)
    : CDialog(IDD, parent), m_nRegle(regle), m_nSelection(selection), m_nAccrochage(accrochage), m_bAvant(avant != 0)
{
    if (NCServicesPanneaux* application = GetServicesPanneaux()) {
        if (CMesureDlg* ancien = application->GetDlgMesure(); ancien && ancien != this) {
            // A dialog with a window deletes itself when that window is destroyed; one that was
            // not yet created has no such event and must be deleted directly.
            if (ancien->GetSafeHwnd())
                ancien->DestroyWindow();
            else
                delete ancien;
        }
        // Registered after the old dialog has gone, because its destructor clears the registration
        // when it still points to it.
        application->SetDlgMesure(this);
    }
}

CMesureDlg::~CMesureDlg()
{
    NCServicesPanneaux* application = GetServicesPanneaux();
    if (application && application->GetDlgMesure() == this) application->SetDlgMesure(nullptr);
}

BOOL CMesureDlg::Create(CWnd* parent) { return CDialog::Create(IDD, parent); }

BOOL CMesureDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(GetMessage(2, MsgMesure::GROUPE, MsgMesure::MESURE, 0));
    EcritTextes(*this, {{IDC_LIBELLE_ACCROCHAGE, 2, MsgMesure::GROUPE, MsgMesure::ACCROCHAGE, 0},
                        {IDC_LIBELLE_OBJET, 2, MsgMesure::GROUPE, MsgMesure::OBJETS_POINTES, 0},
                        {IDC_LIBELLE_NOM, 2, MsgMesure::GROUPE, MsgMesure::NOM, 0},
                        {IDC_LIBELLE_REPERE, 2, MsgMesure::GROUPE, MsgMesure::REPERE, 0},
                        {IDC_LIBELLE_POINT, 2, MsgMesure::GROUPE, MsgMesure::POINT_SAISI, 0},
                        {IDCANCEL, 6, MsgCommandesDialogues::GROUPE, MsgCommandesDialogues::ANNULER, 0}});
    // Filling an edit sends EN_CHANGE at once. Without the flag, LitTextes would run after the
    // first field and replace the name and point with the contents of half-filled controls.
    m_bRemplit = true;
    RemplitListe(ListeControle(*this, IDC_ACCROCHAGE), 2, MsgAccrochageMesure::GROUPE, 4, m_nAccrochage);
    RemplitListe(ListeControle(*this, IDC_OBJET), 2, MsgObjetMesure::GROUPE, 7, m_nSelection);
    MontreValeurs();
    m_bRemplit = false;
    Rafraichit();
    // The dialog stands at the bottom left of the workspace pane (of the main window without
    // it), clear of the scene where the points are picked.
    NCCadreDocument* document = GetCadreDocument();
    CWnd* zone = document ? document->GetPanneauEspaceTravail() : nullptr;
    // A hidden pane still has a rectangle, so visibility is tested as well before it is used for
    // the placing.
    if (!zone || !zone->m_hWnd || !zone->IsWindowVisible()) zone = GetFenetrePrincipale();
    if (zone) {
        CRect cadre, propre;
        zone->GetWindowRect(&cadre);
        GetWindowRect(&propre);
        // The bottom edges are aligned: a pane ending at 900 and a dialog 300 high give a top of
        // 600.
        SetWindowPos(nullptr, cadre.left, cadre.bottom - propre.Height(), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    return TRUE;
}

void CMesureDlg::MontreValeurs()
{
    if (!GetSafeHwnd()) return;
    // The earlier value is restored at the end, since OnInitDialog calls this method with the flag
    // already raised and needs it to stay so.
    const bool remplit = m_bRemplit;
    m_bRemplit = true;
    SetDlgItemText(IDC_NOM, m_sNom);
    const float valeurs[3] = {m_point.x, m_point.y, m_point.z};
    const int ids[3] = {IDC_X, IDC_Y, IDC_Z};
    for (int i = 0; i < 3; ++i) {
        CString texte;
        FormateReel(texte, valeurs[i]);
        SetDlgItemText(ids[i], texte);
        // The coordinates can be typed in one snap mode alone; in the others the fields show the
        // point but are disabled.
        ActiveControle(*this, ids[i], m_nAccrochage == ACCROCHAGE_COORDONNEES);
    }
    ActiveControle(*this, IDC_LIBELLE_POINT, m_nAccrochage == ACCROCHAGE_COORDONNEES);
    if (CComboBox* l = ListeControle(*this, IDC_ACCROCHAGE)) l->SetCurSel(m_nAccrochage);
    if (CComboBox* l = ListeControle(*this, IDC_OBJET)) l->SetCurSel(m_nSelection);
    m_bRemplit = remplit;
}

void CMesureDlg::LitTextes()
{
    // Without a window the fields keep what the setters gave them.
    if (!GetSafeHwnd() || m_bRemplit) return;
    m_sNom = TexteControle(*this, IDC_NOM);
    m_point = NCVecteur3D(LitReelSaisi(TexteControle(*this, IDC_X).c_str()),
                          LitReelSaisi(TexteControle(*this, IDC_Y).c_str()),
                          LitReelSaisi(TexteControle(*this, IDC_Z).c_str()));
}

void CMesureDlg::OnChangeTexte() { LitTextes(); }

void CMesureDlg::OnChangeAccrochage()
{
    CComboBox* l = ListeControle(*this, IDC_ACCROCHAGE);
    // Goes through the setter because the snap mode also decides whether the coordinate fields are
    // enabled.
    if (!m_bRemplit && l && l->GetCurSel() >= 0) SetAccrochage(l->GetCurSel());
}

void CMesureDlg::OnChangeObjet()
{
    CComboBox* l = ListeControle(*this, IDC_OBJET);
    if (m_bRemplit || !l || l->GetCurSel() < 0) return;
    // The list already shows the choice, so the field and the instruction text are all there is to
    // update.
    m_nSelection = l->GetCurSel();
    MetAJourTexte();
}

void CMesureDlg::OnChangeRepere()
{
    CComboBox* l = ListeControle(*this, IDC_REPERE);
    if (!m_bRemplit && l && l->GetCurSel() >= 0) m_nRepere = l->GetCurSel();
}

void CMesureDlg::SetAccrochage(int accrochage)
{
    // An out-of-range value is brought to the nearest mode rather than refused.
    m_nAccrochage = std::clamp(accrochage, int(ACCROCHAGE_LIBRE), int(ACCROCHAGE_COORDONNEES));
    MontreValeurs();
    MetAJourTexte();
}

void CMesureDlg::SetSelection(int selection)
{
    m_nSelection = std::clamp(selection, int(NCPointMesure::CHOIX_BRUT), int(NCPointMesure::CHOIX_NOMME));
    MontreValeurs();
    MetAJourTexte();
}

void CMesureDlg::SetNom(const CString& nom)
{
    m_sNom = nom;
    MontreValeurs();
}

void CMesureDlg::SetPoint(const NCVecteur3D& point)
{
    m_point = point;
    MontreValeurs();
}

void CMesureDlg::SetIndiceRepere(int n)
{
    NCAttribut* objets[MAX_REPERES];
    // Index 0 is the world and index k the k-th object of ObjetsRepere. The test uses the present
    // scene, so the scene must be set first: without one, every index becomes 0.
    m_nRepere = n >= 0 && n <= ObjetsRepere(objets, MAX_REPERES) ? n : 0;
    if (CComboBox* l = ListeControle(*this, IDC_REPERE)) l->SetCurSel(m_nRepere);
}

// Stores the pointer and no more; the frame list and the text stay as they were until Rafraichit.
void CMesureDlg::SetScene(CScene* scene) { m_pScene = scene; }

bool CMesureDlg::IsAffiche() const { return GetSafeHwnd() && IsWindowVisible(); }

// Fills the array kind by kind in the order of TYPES_REPERE and returns how many were written, at
// most maximum. Rafraichit and GetRepere both rely on this order to match a list row with its
// object.
int CMesureDlg::ObjetsRepere(NCAttribut** objets, int maximum) const
{
    NCEtat* etat = m_pScene ? m_pScene->GetEtat() : nullptr;
    int n = 0;
    for (int type : TYPES_REPERE)
        for (int i = 0; etat && n < maximum; ++i) {
            // The index counts within one kind, and the first null ends that kind, not the whole
            // search.
            NCAttribut* a = ChercheAttributType(etat, i, type);
            if (!a) break;
            objets[n++] = a;
        }
    return n;
}

NCRepere3D CMesureDlg::GetRepere() const
{
    NCAttribut* objets[MAX_REPERES];
    const int n = ObjetsRepere(objets, MAX_REPERES);
    // The objects are looked up at each call, so an index whose object has since gone gives the
    // default frame, as the world does. Row 1 is objets[0], because row 0 is the world.
    return m_nRepere >= 1 && m_nRepere <= n ? objets[m_nRepere - 1]->GetRepereGlobal() : NCRepere3D();
}

void CMesureDlg::Rafraichit()
{
    if (!GetSafeHwnd()) return;
    if (CComboBox* liste = ListeControle(*this, IDC_REPERE)) {
        m_bRemplit = true;
        liste->ResetContent();
        liste->AddString(GetMessage(2, MsgMesure::GROUPE, MsgMesure::MONDE, 0));
        NCAttribut* objets[MAX_REPERES];
        const int n = ObjetsRepere(objets, MAX_REPERES);
        // Each kind has its own numbering: two objects of the first kind and one of the second are
        // numbered 1, 2 and 1.
        int rangs[3] = {0, 0, 0};
        for (int i = 0; i < n; ++i) {
            const int k = objets[i]->GetType() == NCAttribut::BRUT    ? 0
                          : objets[i]->GetType() == NCAttribut::PIECE ? 1
                                                                      : 2;
            CString texte;
            texte.Format("%s %d", GetMessage(2, MsgMesure::GROUPE, 7 + k, 0).c_str(), ++rangs[k]);
            liste->AddString(texte);
        }
        // The list may have become shorter than the chosen row; the choice then falls back to the
        // world.
        if (m_nRepere > n) m_nRepere = 0;
        liste->SetCurSel(m_nRepere);
        m_bRemplit = false;
    }
    MetAJourTexte();
}

void CMesureDlg::MetAJourTexte()
{
    if (!GetSafeHwnd()) return;
    // Without a scene only how a pick is made remains.
    const CTexteSelectionMesure texte(m_pScene ? m_nOutil : 0, m_pScene ? m_nAccrochage : 0,
                                      m_pScene ? m_nSelection : 0, m_pScene ? m_pScene->GetEtatMesure() : 0);
    SetDlgItemText(IDC_ETAT, texte.GetTexte());
}

void CMesureDlg::OnOK() { DestroyWindow(); }

// Closes as OnOK does: the settings took effect as they were changed, and nothing is put back.
void CMesureDlg::OnCancel() { DestroyWindow(); }

// The dialog must come from new, and pointers to it are no longer valid once its window is
// destroyed.
void CMesureDlg::PostNcDestroy() { delete this; }
