/*
 * Edits two tables of one machine channel: which controller axis each machine register is bound
 * to, and which register serves each of the three principal axes. AfficheMachine rebuilds both
 * lists and the choice texts from the installation, binding by default where nothing is set. A
 * click opens a popup of those texts, its result returns as a WM_CHOIX_CELLULE message, and
 * ChoisitCorrespondance or ChoisitTriedre writes it to the channel and the row. m_nCanal selects
 * the channel and m_pUlvo, set by AfficheMachine, supplies the axes, so choices make sense only
 * after that method has run.
 */
#include "ui/setup/CMachineDlgMULVO.h"

#include <QImage>

#include "controller/ulvo/CUlvo.h"
#include "machine/model/NCMachineEntite.h"
#include "machine/running/NCMachineCanal.h"
#include "machine/running/NCMachineMove.h"
#include "platform/ui/CMenu.h"
#include "services/messages/CMessage.h"
#include "ui/setup/CMachineDlg.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CMachineDlgMULVO, CDialog)
ON_MESSAGE(CMachineDlgMULVO::WM_CHOIX_CELLULE, OnChoixCellule)
ON_NOTIFY(NM_CLICK, CMachineDlgMULVO::IDC_CORRESPONDANCE, OnClicCorrespondance)
ON_NOTIFY(NM_CLICK, CMachineDlgMULVO::IDC_TRIEDRE, OnClicTriedre)
ON_NOTIFY(UDN_DELTAPOS, CMachineDlgMULVO::IDC_SPIN_CANAL, OnDeltaCanal)
ON_EN_KILLFOCUS(CMachineDlgMULVO::IDC_CANAL, OnCanal)
END_MESSAGE_MAP()

namespace {

// Fills the whole square black, then colours pixels 1 to 9 each way, which leaves a black border
// one pixel wide.
QImage Carre(QRgb couleur)
{
    QImage carre(11, 11, QImage::Format_RGB32);
    carre.fill(qRgb(0, 0, 0));
    for (int y = 1; y < 10; ++y)
        for (int x = 1; x < 10; ++x) carre.setPixel(x, y, couleur);
    return carre;
}

} // namespace

BOOL CMachineDlgMULVO::OnInitDialog()
{
    CDialog::OnInitDialog();
    EcritTextes(*this, {{IDC_GROUPE_CORRESPONDANCE, 2, MsgAxes::GROUPE, MsgAxes::CORRESPONDANCE_AXES, 0},
                        {IDC_GROUPE_TRIEDRE, 2, MsgAxes::GROUPE, MsgAxes::TRIEDRE_PRINCIPAL, 0},
                        {IDC_LIBELLE_CANAL, 2, MsgAxes::GROUPE, MsgAxes::CANAL, 0}});
    // The list members have no window until they are subclassed, so this must precede the column
    // set-up and any call of AfficheMachine.
    m_correspondance.SubclassDlgItem(IDC_CORRESPONDANCE, this);
    m_triedre.SubclassDlgItem(IDC_TRIEDRE, this);
    m_spin.SubclassDlgItem(IDC_SPIN_CANAL, this);
    const struct {
        CListCtrl& liste;
        int a, b;
    } colonnes[] = {{m_correspondance, MsgAxes::REGISTRE_MACHINE, MsgAxes::REGISTRE_CONTROLEUR},
                    {m_triedre, MsgAxes::AXE_PRINCIPAL, MsgAxes::REGISTRE_MACHINE}};
    for (const auto& c : colonnes) {
        CRect r;
        c.liste.GetWindowRect(&r);
        c.liste.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        c.liste.InsertColumn(0, GetMessage(2, MsgAxes::GROUPE, c.a, 0), LVCFMT_LEFT, r.Width() / 2);
        // The second column takes the rest of the width less 4 pixels: a list 201 wide gets
        // columns of 100 and 97.
        c.liste.InsertColumn(1, GetMessage(2, MsgAxes::GROUPE, c.b, 0), LVCFMT_LEFT, r.Width() - r.Width() / 2 - 4);
    }
    SetDlgItemInt(IDC_CANAL, 0, FALSE);
    ActiveControles(*this, {IDC_CANAL, IDC_SPIN_CANAL}, true);
    return TRUE;
}

// Hands back the installation through the parameter along with the selected channel. A non-null
// result implies a non-null installation, so callers test the channel alone.
NCMachineCanal* CMachineDlgMULVO::Canal(NCMachineMove*& machine) const
{
    machine = CMachineDlg::Depuis(const_cast<CMachineDlgMULVO*>(this));
    return machine ? machine->GetCanal(m_nCanal) : nullptr;
}

// Registers that carry an entity, in rising order. The position in this vector is the row in the
// correspondence list: with entities on registers 0, 2 and 5, row 1 is register 2.
std::vector<int> CMachineDlgMULVO::RegistresMachine(NCMachineMove& machine) const
{
    std::vector<int> registres;
    for (int r = 0; r < machine.GetNbRegistres(); ++r)
        if (machine.GetEntiteRegistre(r)) registres.push_back(r);
    return registres;
}

// Narrows the machine registers to those numbered below the controller's axis count. With
// registers 0, 2 and 5 and 3 axes, 0 and 2 remain. Without a controller the result is empty.
std::vector<int> CMachineDlgMULVO::RegistresTriedre(NCMachineMove& machine) const
{
    std::vector<int> registres;
    const int axes = m_pUlvo ? m_pUlvo->GetDefinition().GetNombreAxes() : 0;
    for (int r : RegistresMachine(machine))
        if (r < axes) registres.push_back(r);
    return registres;
}

CString CMachineDlgMULVO::TexteRegistre(NCMachineMove& machine, int r) const
{
    CString texte;
    const NCMachineEntite* e = machine.GetEntiteRegistre(r);
    texte.Format(" %s ( %d )", e ? e->GetNom().c_str() : "", r);
    return texte;
}

// Everything is emptied before the tests, so an installation lacking a controller or the channel
// shows blank lists, and OffreChoix then has no choices to offer. This is more than display:
// default bindings found on the way are written to the channel.
void CMachineDlgMULVO::AfficheMachine()
{
    if (!GetSafeHwnd()) return;
    m_correspondance.DeleteAllItems();
    m_triedre.DeleteAllItems();
    m_choixControleur.clear();
    m_choixMachine.clear();
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    m_pUlvo = machine ? machine->GetUlvoCanal(0) : nullptr;
    NCMachineCanal* canal = machine ? machine->GetCanal(m_nCanal) : nullptr;
    if (!m_pUlvo || !canal) return;

    // Choice lists.
    m_choixControleur.push_back("<undef>");
    // Axis i lands at index i + 1, after "<undef>" at 0. With 3 axes the list has five entries: 0
    // for none, 1 to 3 for the axes, and 4 for the closing entry, which ChoisitCorrespondance
    // refuses.
    for (int i = 0; i < m_pUlvo->GetDefinition().GetNombreAxes(); ++i) {
        CString texte;
        texte.Format("%s ( %d )", CString(m_pUlvo->GetDefinition().GetNomAxe(i).GetChaine()).c_str(),
                     m_pUlvo->GetDefinition().GetRegistreAxe(i));
        m_choixControleur.push_back(texte);
    }
    m_choixControleur.push_back(
        GetMessage(2, MsgAxes::GROUPE, MsgAxes::CORRESPONDANCE_AXES, MsgAxes::REGISTRE_SUIVANT));
    m_choixMachine.push_back("<undef>");
    for (int r : RegistresTriedre(*machine)) m_choixMachine.push_back(TexteRegistre(*machine, r));

    // One colour square per register (white for none).
    m_images.DeleteImageList();
    // Index 0 is the white square for "none" and register r has index r + 1. Registers without an
    // entity get an image too, since leaving one out would shift the indexes of those after it.
    m_images.Create(11, 11, ILC_COLOR24, 0, 2);
    m_images.Add(Carre(qRgb(255, 255, 255)), RGB(255, 255, 255));
    for (int r = 0; r < machine->GetNbRegistres(); ++r)
        m_images.Add(Carre(machine->GetEntiteRegistre(r) ? qRgb(128, 128, 128) : qRgb(255, 255, 255)),
                     RGB(255, 255, 255));
    m_correspondance.SetImageList(&m_images, LVSIL_SMALL);
    m_triedre.SetImageList(&m_images, LVSIL_SMALL);

    // Correspondence rows; automatic binding when no register has a controller register.
    const std::vector<int> registres = RegistresMachine(*machine);
    // A single bound register is enough to switch the default binding off, so a partial assignment
    // is not filled in behind the user's back.
    bool automatique = true;
    for (int r : registres)
        if (canal->GetAxeRegistre(r) >= 0) automatique = false;
    int ligne = 0;
    for (int r : registres) {
        m_correspondance.InsertItem(ligne, TexteRegistre(*machine, r), r + 1);
        int axe = canal->GetAxeRegistre(r); // 0-based position in the controller's axes
        if (axe < 0 && automatique) {
            // The default binds a register to the first controller axis of the same name, ignoring
            // case. The entity exists because RegistresMachine kept only such registers.
            const CString nom = machine->GetEntiteRegistre(r)->GetNom();
            for (int i = 0; i < m_pUlvo->GetDefinition().GetNombreAxes() && axe < 0; ++i)
                if (nom.CompareNoCase(CString(m_pUlvo->GetDefinition().GetNomAxe(i).GetChaine())) == 0) {
                    axe = i;
                    // The setter counts axes from 1 while the getter counts from 0. An axis found
                    // at i = 1 is written as 2, and its text is m_choixControleur[2].
                    canal->SetAxeRegistre(r, i + 1);
                }
        }
        m_correspondance.SetItemText(ligne, 1,
                                     axe >= 0 && axe + 1 < int(m_choixControleur.size()) ? m_choixControleur[axe + 1]
                                                                                         : CString("<undef>"));
        ++ligne;
    }

    // Trihedron rows.
    NCConsult::Triedre& triedre = canal->GetAxesPrincipaux();
    // The default trihedron applies only when all three axes are unset; one chosen axis leaves the
    // others undefined.
    const bool triedreAuto = triedre.GetAxe(0) < 0 && triedre.GetAxe(1) < 0 && triedre.GetAxe(2) < 0;
    for (int k = 0; k < 3; ++k) {
        CString texte;
        texte.Format(" %d ", k + 1);
        int r = triedre.GetAxe(k);
        if (r < 0 && triedreAuto) {
            // The controller axis is counted from 1 here: row 0 asks for axis 1. A negative answer
            // is not stored and the row stays undefined.
            r = canal->GetRegistreAxeControleur(k + 1);
            if (r >= 0) triedre.SetAxe(k, r);
        }
        // A register number without an entity is shown like an unset one, with the white square.
        const bool defini = r >= 0 && machine->GetEntiteRegistre(r);
        m_triedre.InsertItem(k, texte, defini ? r + 1 : 0);
        m_triedre.SetItemText(k, 1, defini ? TexteRegistre(*machine, r) : CString("<undef>"));
    }
    // With exactly one channel there is nothing to choose, so the channel controls are disabled.
    ActiveControles(*this, {IDC_CANAL, IDC_SPIN_CANAL}, machine->GetNbCanaux() != 1);
}

void CMachineDlgMULVO::ChoisitCorrespondance(int ligne, int choix)
{
    NCMachineMove* machine = nullptr;
    NCMachineCanal* canal = Canal(machine);
    if (!canal || !m_pUlvo) return;
    const std::vector<int> registres = RegistresMachine(*machine);
    const int r = ligne >= 0 && ligne < int(registres.size()) ? registres[size_t(ligne)] : 0;
    // The last choice names no register of the controller: it is refused.
    if (choix < 0 || choix > m_pUlvo->GetDefinition().GetNombreAxes()) return;
    // The menu index goes to the setter unchanged, because both count axes from 1 and use 0 for
    // "<undef>".
    canal->SetAxeRegistre(r, choix);
    machine->SetModifie(true);
    if (ligne >= 0 && ligne < m_correspondance.GetItemCount())
        m_correspondance.SetItemText(ligne, 1, m_choixControleur[size_t(choix)]);
}

// Choice 0 clears the axis with -1, and choice n takes the n-th register of RegistresTriedre, the
// list that also built the menu. With registers 0 and 2, choice 2 gives register 2 and image 3.
// Both must keep the same order, or the menu would name one register and store another.
void CMachineDlgMULVO::ChoisitTriedre(int ligne, int choix)
{
    NCMachineMove* machine = nullptr;
    NCMachineCanal* canal = Canal(machine);
    if (!canal || ligne < 0 || ligne > 2) return;
    const std::vector<int> registres = RegistresTriedre(*machine);
    if (choix < 0 || choix > int(registres.size())) return;
    const int r = choix == 0 ? -1 : registres[size_t(choix - 1)];
    canal->GetAxesPrincipaux().SetAxe(ligne, r);
    machine->SetModifie(true);
    if (ligne < m_triedre.GetItemCount()) {
        LVITEM item{};
        item.mask = LVIF_IMAGE;
        item.iItem = ligne;
        item.iImage = r < 0 ? 0 : r + 1;
        m_triedre.SetItem(&item);
        m_triedre.SetItemText(ligne, 1, r < 0 ? CString("<undef>") : TexteRegistre(*machine, r));
    }
}

// wParam is the index in the choice list; lParam packs the list's control id in its low word and
// the row in its high word, as OffreChoix sends them.
LRESULT CMachineDlgMULVO::OnChoixCellule(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(lParam), ligne = HIWORD(lParam);
    if (id == IDC_CORRESPONDANCE) ChoisitCorrespondance(ligne, int(wParam));
    if (id == IDC_TRIEDRE) ChoisitTriedre(ligne, int(wParam));
    return 0;
}

// Offers the choices for the selected row at the cursor, in screen coordinates as TrackPopupMenu
// expects. A click that selects no row opens nothing.
void CMachineDlgMULVO::OffreChoix(CListCtrl& liste, int id, const std::vector<CString>& choix)
{
    const int ligne = liste.GetNextItem(-1, LVNI_SELECTED);
    if (ligne < 0 || choix.empty()) return;
    CMenu menu;
    menu.CreatePopupMenu();
    for (size_t i = 0; i < choix.size(); ++i) menu.AppendMenu(MF_STRING, ID_MULVO_PREMIER_CHOIX + UINT(i), choix[i]);
    CPoint p;
    GetCursorPos(&p);
    // TPM_RETURNCMD makes the call return the chosen command, or 0 when the menu is dismissed. The
    // range test lets through only commands of this menu, and subtracting the first id gives back
    // the choice index.
    const int pris = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN, p.x, p.y, this);
    if (pris >= int(ID_MULVO_PREMIER_CHOIX) && pris < int(ID_MULVO_PREMIER_CHOIX + choix.size()))
        SendMessage(WM_CHOIX_CELLULE, WPARAM(pris - int(ID_MULVO_PREMIER_CHOIX)), MAKELPARAM(id, ligne));
}

void CMachineDlgMULVO::OnClicCorrespondance(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OffreChoix(m_correspondance, IDC_CORRESPONDANCE, m_choixControleur);
}

void CMachineDlgMULVO::OnClicTriedre(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OffreChoix(m_triedre, IDC_TRIEDRE, m_choixMachine);
}

// A channel outside 0 to GetNbCanaux() - 1 changes nothing, and the field is put back to the
// current number. A valid one is stored before AfficheMachine runs, since that method reads
// m_nCanal.
void CMachineDlgMULVO::SetCanal(int canal)
{
    NCMachineMove* machine = CMachineDlg::Depuis(this);
    if (!machine || canal < 0 || canal >= machine->GetNbCanaux()) {
        SetDlgItemInt(IDC_CANAL, UINT(m_nCanal), FALSE);
        return;
    }
    m_nCanal = canal;
    SetDlgItemInt(IDC_CANAL, UINT(m_nCanal), FALSE);
    AfficheMachine();
}

void CMachineDlgMULVO::OnDeltaCanal(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* demande = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    *pResult = 1;
    // Only the sign of the delta counts, so a step is one channel however large the delta. Going
    // down from channel 0 asks for -1, which SetCanal refuses. The result 1 above stops the spin
    // control from moving its own position.
    if (demande) SetCanal(m_nCanal + (demande->iDelta > 0 ? 1 : demande->iDelta < 0 ? -1 : 0));
}

void CMachineDlgMULVO::OnCanal()
{
    BOOL lu = FALSE;
    const UINT valeur = GetDlgItemInt(IDC_CANAL, &lu, FALSE);
    // Unreadable or large input becomes -1, which makes SetCanal restore the current number. The
    // limit of 100 also keeps a huge unsigned value from being converted to int.
    SetCanal(lu && valeur <= 100 ? int(valeur) : -1);
}
