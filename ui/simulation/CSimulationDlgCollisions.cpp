#include "ui/simulation/CSimulationDlgCollisions.h"

#include "core/files/TexteValeurs.h"
#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "scene/settings/NCReserveParam.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CSimulationDlgCollisions, CPropertyPage)
ON_BN_CLICKED(IDC_COLLISION, OnCollision)
ON_CONTROL_RANGE(BN_CLICKED, IDC_MACHINE_MACHINE, IDC_OUTIL_PIECE, OnPaire)
ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_RESERVE_MACHINE, IDC_RESERVE_BRIDE, OnReserve)
END_MESSAGE_MAP()

namespace {

using Page = CSimulationDlgCollisions;
using R = NCReserveParam;

struct Paire {
    int id, i, j;
};
constexpr Paire PAIRES[] = {
    {Page::IDC_MACHINE_MACHINE, R::MACHINE, R::MACHINE}, {Page::IDC_MACHINE_BRUT, R::MACHINE, R::BRUT},
    {Page::IDC_MACHINE_PIECE, R::MACHINE, R::PIECE},     {Page::IDC_MACHINE_BRIDE, R::MACHINE, R::BRIDE},
    {Page::IDC_MACHINE_OUTIL, R::MACHINE, R::OUTIL},     {Page::IDC_OUTIL_BRUT, R::OUTIL, R::BRUT},
    {Page::IDC_OUTIL_BRIDE, R::OUTIL, R::BRIDE},         {Page::IDC_OUTIL_PIECE, R::OUTIL, R::PIECE}};

void ActivePaires(CWnd& page, bool actif)
{
    for (const Paire& p : PAIRES) ActiveControle(page, p.id, actif);
}

} // namespace

CSimulationDlgCollisions::CSimulationDlgCollisions(NCGammeSimulation* element) : CPropertyPage(IDD), m_pElement(element)
{
}

BOOL CSimulationDlgCollisions::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    EcritTextes(
        *this,
        {{IDC_COLLISION, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS, 0},
         {IDC_MACHINE_MACHINE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS,
          MsgParametresUsinage::MACHINE_MACHINE},
         {IDC_MACHINE_BRUT, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS,
          MsgParametresUsinage::MACHINE_BRUT},
         {IDC_MACHINE_PIECE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS,
          MsgParametresUsinage::MACHINE_PIECE},
         {IDC_MACHINE_BRIDE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS,
          MsgParametresUsinage::MACHINE_BRIDE},
         {IDC_MACHINE_OUTIL, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS,
          MsgParametresUsinage::MACHINE_OUTIL},
         {IDC_OUTIL_BRUT, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS,
          MsgParametresUsinage::OUTIL_BRUT},
         {IDC_OUTIL_BRIDE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS,
          MsgParametresUsinage::OUTIL_BRIDE},
         {IDC_OUTIL_PIECE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS,
          MsgParametresUsinage::OUTIL_PIECE},
         {2827, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS,
          MsgParametresUsinage::RESERVE_MACHINE},
         {2828, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS, MsgParametresUsinage::RESERVE_BRUT},
         {2830, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS, MsgParametresUsinage::RESERVE_PIECE},
         {2831, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::COLLISIONS,
          MsgParametresUsinage::RESERVE_BRIDE}});
    Remplit();
    return TRUE;
}

BOOL CSimulationDlgCollisions::OnSetActive()
{
    const BOOL r = CPropertyPage::OnSetActive();
    Remplit();
    return r;
}

void CSimulationDlgCollisions::CochePaires()
{
    NCReserveParam* r = m_pElement->GetReserveParam();
    for (const Paire& p : PAIRES) CocheControle(*this, p.id, r && r->IsTeste(p.i, p.j));
}

void CSimulationDlgCollisions::Remplit()
{
    if (!m_pElement || !GetSafeHwnd()) return;
    const unsigned int t = m_pElement->GetTypeSimulation();
    if (t != NCGammeSimulation::SIMULATION_DYNAMIQUE && t != NCGammeSimulation::SIMULATION_KIT) {
        ActiveControle(*this, IDC_COLLISION, false);
        ActivePaires(*this, false);
    } else {
        ActiveControle(*this, IDC_COLLISION, !IsThreadSimulation());
        CocheControle(*this, IDC_COLLISION, m_pElement->IsCollision());
        ActivePaires(*this, m_pElement->IsCollision());
    }
    CochePaires();
    if (NCReserveParam* r = m_pElement->GetReserveParam()) {
        const std::pair<int, float> reserves[] = {{IDC_RESERVE_MACHINE, r->GetReserveMachine()},
                                                  {IDC_RESERVE_BRUT, r->GetReserveBrut()},
                                                  {IDC_RESERVE_PIECE, r->GetReservePiece()},
                                                  {IDC_RESERVE_BRIDE, r->GetReserveBride()}};
        for (const auto& [id, valeur] : reserves) {
            CString texte;
            FormateReel(texte, valeur);
            if (GetDlgItem(id)) SetDlgItemText(id, texte);
        }
    }
}

void CSimulationDlgCollisions::OnCollision()
{
    if (!m_pElement) return;
    const bool coche = IsCoche(*this, IDC_COLLISION);
    m_pElement->SetCollision(coche);
    ActivePaires(*this, coche);
    if (coche) CochePaires();
}

void CSimulationDlgCollisions::OnPaire(UINT id)
{
    NCReserveParam* r = m_pElement ? m_pElement->GetReserveParam() : nullptr;
    if (!r) return;
    for (const Paire& p : PAIRES)
        if (p.id == int(id)) r->SetPaire(p.i, p.j, IsCoche(*this, p.id) ? 1 : 0);
}

void CSimulationDlgCollisions::OnReserve(UINT id)
{
    NCReserveParam* r = m_pElement ? m_pElement->GetReserveParam() : nullptr;
    if (!r) return;
    const float valeur = LitReelSaisi(TexteControle(*this, int(id)).c_str());
    switch (id) {
    case IDC_RESERVE_MACHINE: r->SetReserveMachine(valeur); break;
    case IDC_RESERVE_BRUT: r->SetReserveBrut(valeur); break;
    case IDC_RESERVE_PIECE: r->SetReservePiece(valeur); break;
    case IDC_RESERVE_BRIDE: r->SetReserveBride(valeur); break;
    default: break;
    }
}
