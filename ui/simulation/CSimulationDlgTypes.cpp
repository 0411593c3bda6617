/*
 * Lets the user pick the simulation type of one element through five radio buttons. BOUTONS links
 * the two numberings: BoutonType turns the element's type into the button to check at
 * initialisation, and TypeBouton turns a clicked button back into a type. Every click handler goes
 * through Choisit, which writes to the element at once. Both initialisation and clicks consult
 * IsThreadSimulation, so that the type stays fixed while a simulation thread exists.
 */
#include "ui/simulation/CSimulationDlgTypes.h"

#include "plan/elements/NCGammeSimulation.h"
#include "plan/process/NCGamme.h"
#include "services/messages/CMessage.h"
#include "ui/controls/ControlesSimulation.h"
#include "ui/ressources/NumerosFenetres.h"

BEGIN_MESSAGE_MAP(CSimulationDlgTypes, CPropertyPage)
ON_BN_CLICKED(IDC_DYNAMIQUE, OnDynamique)
ON_BN_CLICKED(IDC_KIT, OnKit)
ON_BN_CLICKED(IDC_MULTI_COUPE, OnMultiCoupe)
ON_BN_CLICKED(IDC_COUPE_RAPIDE, OnCoupeRapide)
ON_BN_CLICKED(IDC_ZBUFFER, OnZBuffer)
END_MESSAGE_MAP()

namespace {

// The five buttons in the order of their types.
constexpr int BOUTONS[] = {CSimulationDlgTypes::IDC_DYNAMIQUE, CSimulationDlgTypes::IDC_KIT,
                           CSimulationDlgTypes::IDC_MULTI_COUPE, CSimulationDlgTypes::IDC_COUPE_RAPIDE,
                           CSimulationDlgTypes::IDC_ZBUFFER};

} // namespace

CSimulationDlgTypes::CSimulationDlgTypes(NCGammeSimulation* element) : CPropertyPage(IDD), m_pElement(element) {}

// The parameter is unsigned, so a negative number converted to it becomes large and falls back to
// the first button instead of indexing before the array.
int CSimulationDlgTypes::BoutonType(unsigned int type) { return type < 5 ? BOUTONS[type] : IDC_DYNAMIQUE; }

int CSimulationDlgTypes::TypeBouton(int id)
{
    // The position in BOUTONS is the type, and the identifiers do not follow that order: 2085
    // gives 2 while 2084 gives 3. The type therefore cannot be computed from the identifier.
    for (int type = 0; type < 5; ++type)
        if (BOUTONS[type] == id) return type;
    return -1;
}

BOOL CSimulationDlgTypes::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    EcritTextes(*this, {{IDC_DYNAMIQUE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::TYPE_SIMULATION,
                         MsgParametresUsinage::AFFICHAGE_DYNAMIQUE_SANS_ENLEVEMENT},
                        {IDC_KIT, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::TYPE_SIMULATION,
                         MsgParametresUsinage::ARBEL_USINAGE_SOLIDE},
                        {IDC_COUPE_RAPIDE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::TYPE_SIMULATION,
                         MsgParametresUsinage::DELLOW_COUPE_RAPIDE},
                        {IDC_MULTI_COUPE, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::TYPE_SIMULATION,
                         MsgParametresUsinage::FENNIC_MULTI_COUPE},
                        {IDC_ZBUFFER, 2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::TYPE_SIMULATION,
                         MsgParametresUsinage::CORVIN_Z_BUFFER}});
    BulleControle(*this, IDC_KIT,
                  GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::TYPE_SIMULATION,
                             MsgParametresUsinage::ENLEVEMENT_MATIERE_SOLIDES_COLLISIONS));
    BulleControle(*this, IDC_COUPE_RAPIDE,
                  GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::TYPE_SIMULATION,
                             MsgParametresUsinage::ENLEVEMENT_MATIERE_RAPIDE_MOULES));
    BulleControle(*this, IDC_MULTI_COUPE,
                  GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::TYPE_SIMULATION,
                             MsgParametresUsinage::ENLEVEMENT_MATIERE_PLUSIEURS_COUPES));
    BulleControle(*this, IDC_ZBUFFER,
                  GetMessage(2, MsgParametresUsinage::GROUPE, MsgParametresUsinage::TYPE_SIMULATION,
                             MsgParametresUsinage::ENLEVEMENT_MATIERE_IMAGE_PROFONDEUR));
    // Without an element, type 0 is shown. Checking a button here does not write to the element,
    // so one of type 5 keeps it until the user clicks, although the first button is checked.
    const int coche = BoutonType(m_pElement ? m_pElement->GetTypeSimulation() : 0);
    for (int id : BOUTONS) {
        ActiveControle(*this, id, !IsThreadSimulation());
        CocheControle(*this, id, id == coche);
    }
    return TRUE;
}

void CSimulationDlgTypes::Choisit(int id)
{
    const int type = TypeBouton(id);
    // The thread is tested again because the buttons are enabled or disabled just once, at
    // initialisation, and a thread may have started since. An identifier outside the five is
    // refused before its -1 could be converted to an unsigned type.
    if (type < 0 || IsThreadSimulation()) return;
    for (int b : BOUTONS) CocheControle(*this, b, b == id);
    // With no element the buttons still change, but nothing is stored.
    if (m_pElement) m_pElement->SetTypeSimulation(unsigned(type));
}
