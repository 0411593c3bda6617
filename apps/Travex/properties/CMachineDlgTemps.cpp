/*
 * Shows and edits a machine's time data directly in the machine, with a copy kept aside for
 * cancelling. SetMachine takes the copy, and Remplit fills the grid and the four time fields from
 * the machine. Edits then arrive as messages and are stored at once if they read as finite
 * numbers. Grid rows and copied axis data are paired by position alone, so both must come from the
 * same walk of the chain with the same filter, IsListe. Restaure relies on that pairing.
 */
#include "apps/Travex/properties/CMachineDlgTemps.h"

#include <cstdlib>

#include "apps/Travex/entities/OutilsPages.h"
#include "apps/Travex/properties/OutilsProprietes.h"
#include "apps/Travex/common/NumerosTravex.h"
#include "core/files/TexteValeurs.h"
#include "machine/model/NCMachine.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"

namespace travex {

BEGIN_MESSAGE_MAP(CMachineDlgTemps, NCPreTranslatePropertyPage)
ON_MESSAGE(CGridListCtrl::MSG_DEBUT_EDITION, OnDebutEdition)
ON_MESSAGE(CGridListCtrl::MSG_CELLULE_EDITEE, OnCelluleEditee)
ON_CONTROL_RANGE(EN_CHANGE, CMachineDlgTemps::IDC_BLOC, CMachineDlgTemps::IDC_SERRAGE, OnChangeTemps)
ON_CONTROL_RANGE(EN_KILLFOCUS, CMachineDlgTemps::IDC_BLOC, CMachineDlgTemps::IDC_SERRAGE, OnQuitteTemps)
ON_BN_CLICKED(CMachineDlgTemps::IDC_ACCELERATION, OnAcceleration)
END_MESSAGE_MAP()

namespace {

// An axis with a register.
bool IsListe(const NCMachineEntite* e) { return e && e->IsAxe() && e->GetRegistre() >= 0; }

// Indexed by grid column: 0 is the axis name and has no unit, 1 the speed, 2 the acceleration, 3
// the deceleration.
const char* const UNITES_LINEAIRES[4] = {"", " mm/min", " m/s\xB2", " m/s\xB2"};
const char* const UNITES_ROTATIVES[4] = {"", " deg/min", " tour/s\xB2", " tour/s\xB2"};

} // namespace

CMachineDlgTemps::CMachineDlgTemps(NCMachine* machine, CWnd*) : NCPreTranslatePropertyPage(IDD)
{
    m_psp.dwFlags &= ~PSP_HASHELP;
    SetMachine(machine);
}

// Call it before any edit, since the values found here are those Restaure gives back. It doesn't
// touch the controls; Remplit shows the new machine.
void CMachineDlgTemps::SetMachine(NCMachine* machine)
{
    m_pMachine = machine;
    m_axes.Vide();
    if (!machine) return;
    NCMachineTime& t = machine->GetTemps();
    m_fBloc = t.m_fBloc;
    m_fChgTool = t.m_fChgTool;
    m_fChgPalette = t.m_fChgPalette;
    m_fSerrage = t.m_fSerrage;
    m_tempsAxes = t.m_tempsAxes;
    m_bAcceleration = t.m_bUseAcceleration;
    NCCinematique& chaine = machine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (!IsListe(e)) continue;
        // An element is added even for an axis without time data, to keep positions in step with
        // the rows. If the second of three axes has none, the third is still element 2, as its row
        // is row 2.
        NCMachineEntiteTime* copie = m_axes.AjouteElement();
        if (e->GetTime()) *copie = *e->GetTime();
    }
}

BOOL CMachineDlgTemps::OnInitDialog()
{
    NCPreTranslatePropertyPage::OnInitDialog();
    EcritTextes(*this, {{1242, 2, MsgTempsCycle::GROUPE, MsgTempsCycle::AXES, 0},
                        {1244, 2, MsgTempsCycle::GROUPE, MsgTempsCycle::TEMPS_LECTURE_BLOC, 0},
                        {1252, 2, MsgTempsCycle::GROUPE, MsgTempsCycle::UNITE_LECTURE_BLOC, 0},
                        {1245, 2, MsgTempsCycle::GROUPE, MsgTempsCycle::TEMPS_MOYEN_CHANGEMENT_OUTIL, 0},
                        {1253, 2, MsgTempsCycle::GROUPE, MsgTempsCycle::UNITE_CHANGEMENT_OUTIL, 0},
                        {1246, 2, MsgTempsCycle::GROUPE, MsgTempsCycle::TEMPS_MOYEN_CHANGEMENT_PALETTE, 0},
                        {1254, 2, MsgTempsCycle::GROUPE, MsgTempsCycle::UNITE_CHANGEMENT_PALETTE, 0},
                        {1247, 2, MsgTempsCycle::GROUPE, MsgTempsCycle::TEMPS_SERRAGE_DESSERRAGE, 0},
                        {1255, 2, MsgTempsCycle::GROUPE, MsgTempsCycle::UNITE_BRIDAGE, 0},
                        {IDC_ACCELERATION, 2, MsgTempsCycle::GROUPE, MsgTempsCycle::UTILISER_ACCELERATIONS, 0}});
    // The four fields have consecutive identifiers, 1248 to 1251, in the order block, tool,
    // pallet, clamping. The arrays indexed by id - IDC_BLOC further down depend on that order.
    for (int i = 0; i < 4; ++i) m_temps[i].SubclassDlgItem(IDC_BLOC + i, this);
    m_grille.SubclassDlgItem(IDC_GRILLE, this);
    m_grille.InitStyle(0);
    m_grille.SetExtendedStyle(m_grille.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
    CRect r;
    m_grille.GetWindowRect(r);
    // The last column takes what rounding leaves. For a width of 403, w is 100 and the columns are
    // 96, 100, 100 and 103, which is 4 less than the grid.
    const int largeur = r.Width(), w = int(largeur * 0.25);
    m_grille.InsertColumn(0, GetMessage(2, MsgTempsCycle::GROUPE, MsgTempsCycle::AXE, 0), LVCFMT_LEFT, w - 4);
    m_grille.InsertColumn(1, GetMessage(2, MsgTempsCycle::GROUPE, MsgTempsCycle::VITESSE_MAXIMUM, 0), LVCFMT_LEFT, w);
    m_grille.InsertColumn(2, GetMessage(2, MsgTempsCycle::GROUPE, MsgTempsCycle::ACCELERATION, 0), LVCFMT_LEFT, w);
    m_grille.InsertColumn(3, GetMessage(2, MsgTempsCycle::GROUPE, MsgTempsCycle::DECELERATION, 0), LVCFMT_LEFT,
                          largeur - 3 * w);
    m_bInitialise = true;
    Remplit();
    return TRUE;
}

CString CMachineDlgTemps::GetUnite(int ligne, int colonne) const
{
    if (colonne <= 0 || colonne > 3 || ligne < 0 || ligne >= m_grille.GetItemCount()) return CString();
    const auto* e = reinterpret_cast<const NCMachineEntite*>(m_grille.GetItemData(ligne));
    if (!e) return CString();
    return e->GetLiaison().GetType() == NCLiaison::ROTATION ? UNITES_ROTATIVES[colonne] : UNITES_LINEAIRES[colonne];
}

void CMachineDlgTemps::Remplit()
{
    if (!m_pMachine || !m_grille.GetSafeHwnd()) return;
    m_grille.DeleteAllItems();
    NCCinematique& chaine = m_pMachine->GetCinematique();
    for (UINT i = 0; i < chaine.GetNombre(); ++i) {
        NCMachineEntite* e = chaine.GetEntiteIndice(i);
        if (!IsListe(e)) continue;
        const int ligne = m_grille.InsertItem(m_grille.GetItemCount(), e->GetNom());
        // The row must hold its entity before the cells are written, because GetUnite reads it
        // back to choose between linear and rotary units.
        m_grille.SetItemData(ligne, DWORD_PTR(e));
        // An axis without time data is shown with the values of a default-constructed record;
        // nothing is added to the entity.
        const NCMachineEntiteTime t = e->GetTime() ? *e->GetTime() : NCMachineEntiteTime();
        const float valeurs[3] = {t.m_fVitesseMax, t.m_fAcceleration, t.m_fDeceleration};
        for (int c = 1; c <= 3; ++c) {
            CString texte;
            FormateReel(texte, valeurs[c - 1]);
            m_grille.SetItemText(ligne, c, texte + GetUnite(ligne, c));
        }
    }
    NCMachineTime& t = m_pMachine->GetTemps();
    CocheControle(*this, IDC_ACCELERATION, t.m_bUseAcceleration);
    const float temps[4] = {t.m_fBloc, t.m_fChgTool, t.m_fChgPalette, t.m_fSerrage};
    for (int i = 0; i < 4; ++i) {
        CString texte;
        FormateReel(texte, temps[i]);
        m_temps[i].SetWindowText(texte);
    }
}

// Runs on each change of the text, so the machine follows the typing. The message map limits id to
// the four fields, which keeps the index in 0 to 3: id 1250 gives 2, the pallet change time.
void CMachineDlgTemps::OnChangeTemps(UINT id)
{
    if (!m_pMachine || !m_temps[0].GetSafeHwnd() || m_bEcriture) return;
    CString texte;
    GetDlgItemText(int(id), texte);
    NCMachineTime& t = m_pMachine->GetTemps();
    float* cibles[4] = {&t.m_fBloc, &t.m_fChgTool, &t.m_fChgPalette, &t.m_fSerrage};
    // A text that is no finite figure leaves the time as it was.
    if (!LitReelFini(texte, *cibles[id - IDC_BLOC])) return;
    m_pMachine->SetModifie(true);
}

void CMachineDlgTemps::OnQuitteTemps(UINT id)
{
    if (!m_pMachine || !m_temps[0].GetSafeHwnd()) return;
    CString texte;
    GetDlgItemText(int(id), texte);
    float lu = 0;
    // A readable text was already stored by OnChangeTemps; the value read here serves only as a
    // test.
    if (LitReelFini(texte, lu)) return;
    const NCMachineTime& t = m_pMachine->GetTemps();
    const float temps[4] = {t.m_fBloc, t.m_fChgTool, t.m_fChgPalette, t.m_fSerrage};
    // Written back as it is stored: the text shown is not read again.
    m_bEcriture = true;
    // The edit sends EN_CHANGE before this call returns, so the flag has to be raised around it
    // for OnChangeTemps to ignore the text.
    SetDlgItemText(int(id), TexteReel(temps[id - IDC_BLOC]));
    m_bEcriture = false;
}

void CMachineDlgTemps::OnAcceleration()
{
    if (!m_bInitialise || !m_pMachine) return;
    NCMachineTime& t = m_pMachine->GetTemps();
    // The flag is flipped rather than read from the box, so the two agree only because Remplit
    // first sets the box from the flag.
    t.m_bUseAcceleration = !t.m_bUseAcceleration;
    m_pMachine->SetModifie(true);
}

// A cell holding "1500 mm/min" is cut to "1500", stored as 1500 and written back with its unit.
// Column 0, the axis name, is ignored.
LRESULT CMachineDlgTemps::OnCelluleEditee(WPARAM wParam, LPARAM lParam)
{
    const int ligne = int(wParam), colonne = int(lParam);
    if (colonne < 1 || colonne > 3 || ligne < 0) return 0;
    CString texte = m_grille.GetItemText(ligne, colonne);
    // The unit shown is not typed again: the value is what precedes the first blank.
    const int blanc = texte.Find(' ');
    if (blanc >= 0) texte = texte.Left(blanc);
    auto* e = reinterpret_cast<NCMachineEntite*>(m_grille.GetItemData(ligne));
    if (e && e->GetTime()) {
        NCMachineEntiteTime& t = *e->GetTime();
        float& valeur = colonne == 1 ? t.m_fVitesseMax : colonne == 2 ? t.m_fAcceleration : t.m_fDeceleration;
        // A text that is no finite figure leaves the value as it was, shown again.
        if (!LitReelFini(texte, valeur)) texte = TexteReel(valeur);
    }
    m_grille.SetItemText(ligne, colonne, texte + GetUnite(ligne, colonne));
    if (m_pMachine) m_pMachine->SetModifie(true);
    return 0;
}

// Works through the grid, so it must run while the rows are those Remplit built for the machine
// last given to SetMachine. The loop stops at the shorter of copies and rows, and skips an axis
// without time data.
void CMachineDlgTemps::Restaure()
{
    if (!m_bInitialise || !m_pMachine) return;
    NCMachineTime& t = m_pMachine->GetTemps();
    t.m_fBloc = m_fBloc;
    t.m_fChgTool = m_fChgTool;
    t.m_fChgPalette = m_fChgPalette;
    t.m_fSerrage = m_fSerrage;
    t.m_tempsAxes = m_tempsAxes;
    t.m_bUseAcceleration = m_bAcceleration;
    for (UINT k = 0; k < m_axes.GetNombre() && int(k) < m_grille.GetItemCount(); ++k) {
        auto* e = reinterpret_cast<NCMachineEntite*>(m_grille.GetItemData(int(k)));
        if (e && e->GetTime()) *e->GetTime() = *m_axes.Element(k);
    }
}

void CMachineDlgTemps::SignaleModification()
{
    // The values are already in the machine, so accepting them only marks it as modified.
    if (m_bInitialise && m_pMachine) m_pMachine->SetModifie(true);
}

} // namespace travex
