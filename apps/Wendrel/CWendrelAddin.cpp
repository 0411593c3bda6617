/*
 * Runs the add-in's life in the host: Connect finds the folder, checks for the simulator, then
 * adds menus, event sink and attribute definitions, and Disconnect takes down the menus, page and
 * sinks. The host pointer is the shared state: null means no host, and most methods then do
 * nothing. The attribute object has its own copy, so both are cleared together. The page and the
 * sinks on the list are owned here and deleted before the object goes.
 */
#include "apps/Wendrel/CWendrelAddin.h"

#include <algorithm>

#include "apps/Wendrel/CSimulationPage.h"
#include "apps/Wendrel/EvenementsHote.h"
#include "platform/ui/NCBoitesMessage.h"
#include "platform/ui/NCSystemeFenetres.h"

CWendrelAddin* CWendrelAddin::s_instance = nullptr;
const char* const CWendrelAddin::TitreMenu = "Transfert Orvanix";

CWendrelAddin::CWendrelAddin(HoteApplication* hote) : m_hote(hote), m_attributs(hote) {}

// The loop asks for the front element each time because deleting a sink shortens the vector, which
// would invalidate an iterator. It ends only if each sink's destructor calls RemoveSink.
CWendrelAddin::~CWendrelAddin()
{
    // A sink takes itself out of the list.
    ClosePropertyPage();
    while (!m_sinks.empty()) delete m_sinks.front();
    if (s_instance == this) s_instance = nullptr;
}

bool CWendrelAddin::Connect()
{
    // The library itself, for its folder: the host's load keeps it, so this count is given
    // back at once (the library can go when the host unloads it).
    HMODULE module = LoadLibrary("Wendrel.dll");
    if (!module) {
        NCBoitesMessage::Affiche(nullptr, "Impossible d'ouvrir la dll", nullptr, MB_OK);
    } else {
        // The path must be read before FreeLibrary gives the handle back. The folder keeps its
        // final backslash: "C:\X\Wendrel.dll" gives "C:\X\". A failed call returns 0 and leaves
        // the folder empty.
        char chemin[260];
        const DWORD n = GetModuleFileName(module, chemin, sizeof chemin);
        FreeLibrary(module);
        const CString c(n ? chemin : "");
        const int b = c.ReverseFind('\\');
        m_dossierAddin = b >= 0 ? c.Left(b + 1) : CString();
    }
    // This test stands before the first menu or sink is made, so a refusal leaves nothing to undo;
    // Disconnect repeats it for that reason.
    if (m_reglages.GetUsersDirectory().IsEmpty()) {
        NCBoitesMessage::Affiche(nullptr,
                                 "Orvanix n'est pas install\xe9 !\r\nImpossible de charger le compl\xe9"
                                 "ment de transfert .",
                                 nullptr, MB_OK);
        return false;
    }
    m_reglages.ReadStateFile(m_dossierAddin);
    UpdateMenus();
    CAppEvents* application = new CAppEvents(*this);
    application->Connect(m_hote);
    m_attributs.DefineAttributes();
    // Both lists need the folder found above.
    m_reglages.LoadMachineList(m_dossierAddin);
    m_reglages.LoadControllerList(m_dossierAddin);
    return true;
}

// Clearing the host at the end makes a second call return at once, as does a call after
// ForgetHote.
void CWendrelAddin::Disconnect()
{
    if (!m_hote || m_reglages.GetUsersDirectory().IsEmpty()) return;
    if (HoteCadre* cadre = m_hote->GetCadre())
        for (int type = TypePiece; type <= TypePlan; ++type)
            if (m_menus[type - 1]) cadre->RetireMenu(type, TitreMenu, "");
    ClosePropertyPage();
    while (!m_sinks.empty()) delete m_sinks.front();
    m_hote = nullptr;
    m_attributs.SetHote(nullptr);
}

// Clearing the pointer lets CSimulationPage::ShowFor make a new page later; with no page the
// delete does nothing.
void CWendrelAddin::ClosePropertyPage()
{
    delete m_page;
    m_page = nullptr;
}

void CWendrelAddin::ForgetHote()
{
    m_hote = nullptr;
    m_attributs.SetHote(nullptr);
}

void CWendrelAddin::UpdateMenus()
{
    HoteDocument* document = m_hote ? m_hote->GetDocumentActif() : nullptr;
    if (!document) return;
    const int type = document->GetType();
    // Types 1 to 3 use slots 0 to 2, so the range is tested before the array is read.
    if (type < TypePiece || type > TypePlan || m_menus[type - 1]) return;
    AddMenu();
    m_menus[type - 1] = 1;
}

// Uses m_hote without a test: UpdateMenus, its caller, has already reached a document through it.
// Disconnect removes the menu by the same title.
void CWendrelAddin::AddMenu()
{
    HoteCadre* cadre = m_hote->GetCadre();
    if (!cadre) return;
    cadre->AjouteMenu(TitreMenu, 5);
    cadre->AjouteElementMenu(TitreMenu, "&Definition Base", -1,
                             "Wendrel@AddPropertyManagerPageItemCB,Wendrel PropertyManager item");
    cadre->AjouteElementMenu(TitreMenu, "", -1, "");
    cadre->AjouteElementMenu(TitreMenu, "&A propos de Transfert", -1,
                             "Wendrel@MenuItemCB, Wendrel application menu item");
}

// Only one toolbar id is kept, 0 meaning none, so call RemoveToolbar before adding again. For i =
// 1 the command reads "ToolbarCB1@updateButton,Button 1", a line break, then "Button1 tooltip".
void CWendrelAddin::AddToolbar()
{
    HoteCadre* cadre = m_hote ? m_hote->GetCadre() : nullptr;
    if (!cadre) return;
    m_nBarre = cadre->AjouteBarreOutils("Wendrel", "Sample Toolbar", IDB_BARRE_PETITE, IDB_BARRE_GRANDE, -1, 15);
    if (!m_nBarre) return;
    for (int i = 0; i < 3; ++i) {
        CString commande;
        commande.Format("ToolbarCB%d@updateButton,Button %d\nButton%d tooltip", i, i, i);
        cadre->AjouteCommandeBarre("Wendrel", m_nBarre, i, commande);
    }
    cadre->AfficheBarreOutils("Wendrel", m_nBarre);
}

void CWendrelAddin::RemoveToolbar()
{
    HoteCadre* cadre = m_hote ? m_hote->GetCadre() : nullptr;
    if (!cadre || !m_nBarre) return;
    cadre->RetireBarreOutils("Wendrel", m_nBarre);
    m_nBarre = 0;
}

bool CWendrelAddin::HasMenu(int typeDocument) const
{
    return typeDocument >= TypePiece && typeDocument <= TypePlan && m_menus[typeDocument - 1];
}

// A sink must be added once only: RemoveSink erases the first match, and a second entry would
// outlive the deleted sink.
void CWendrelAddin::AddSink(CEventSink* sink) { m_sinks.push_back(sink); }

bool CWendrelAddin::RemoveSink(CEventSink* sink)
{
    const auto i = std::find(m_sinks.begin(), m_sinks.end(), sink);
    if (i == m_sinks.end()) return false;
    m_sinks.erase(i);
    return true;
}

// The flag, not the pointer, records the switch, so a null previous value can still be restored.
// Calls do not nest: after two switches one RestoreResources brings back the original.
void CWendrelAddin::SwitchResources()
{
    if (m_bRessourcesSauvees) return;
    m_ressourcesSauvees = NCSystemeFenetres::Instance().GetRessources();
    m_bRessourcesSauvees = true;
    NCSystemeFenetres::Instance().SetRessources(&RessourcesWendrel());
}

void CWendrelAddin::RestoreResources()
{
    if (!m_bRessourcesSauvees) return;
    NCSystemeFenetres::Instance().SetRessources(m_ressourcesSauvees);
    m_bRessourcesSauvees = false;
    m_ressourcesSauvees = nullptr;
}
