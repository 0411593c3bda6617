#include "ui/reports/NCDonneesRapport.h"

#include "machine/state/NCEtat.h"
#include "machine/state/NCEtatCanal.h"
#include "machine/state/NCEtatMachine.h"
#include "services/application/ObjetsProgramme.h"
#include "tools/library/NCOutilLibElement.h"
#include "ui/panels/NCDocumentStatut.h"

namespace {

CString Entier(int n)
{
    CString t;
    t.Format("%d", n);
    return t;
}

CString Reel(float v)
{
    CString t;
    t.Format("%.3f", double(v));
    return t;
}

} // namespace

void NCDonneesRapport::EcritLignesStatut(NCEtat& etat, int i, int j, NCDocumentStatut& document)
{
    NCEtatMachine* machine = i >= 0 ? etat.GetEtatMachine(UINT(i)) : nullptr;
    NCEtatCanal* canal = machine && j >= 0 ? machine->GetEtatCanal(UINT(j)) : nullptr;
    if (!canal) return;
    CMessage& m = CatalogueMessages;

    document.DebutGroupe(m.GetMessage(4, 3, 2, 0));
    document.AjouteItem(m.GetMessage(4, 3, 2, 1), Entier(canal->m_nProgramme), false);
    document.AjouteItem(m.GetMessage(4, 3, 2, 2), Entier(canal->m_nLigne), false);
    document.AjouteItem(m.GetMessage(4, 3, 2, 3), canal->m_nNumSequence > 0 ? "N" + Entier(canal->m_nNumSequence) : "",
                        false);
    if (!canal->m_commentaire.IsEmpty()) document.AjouteItem("", canal->m_commentaire, false);

    document.DebutGroupe(m.GetMessage(4, 3, 3, 0));
    const NCMachinePosition& p = canal->m_position;
    document.AjouteCoordonnees(p.Get(0), p.Get(1), p.Get(2), canal->m_pqr.x, canal->m_pqr.y, canal->m_pqr.z);

    document.DebutGroupe(m.GetMessage(4, 3, 4, 0));
    document.AjouteItem(m.GetMessage(4, 3, 4, 1), canal->m_pOutil ? Entier(canal->m_pOutil->GetNumero()) : "", false);
    document.AjouteItem(m.GetMessage(4, 3, 4, 2), Reel(canal->m_avance.m_fAvanceMm), false);
    document.AjouteItem(m.GetMessage(4, 3, 4, 3), Reel(canal->m_broche.m_fValeur), false);
}
