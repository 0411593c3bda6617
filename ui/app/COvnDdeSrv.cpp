/*
 * Serves DDE conversations for the simulator and can act as a client of another simulator. An
 * execute goes from the topic to the application's OnDDECommand as text. An answer goes out
 * through EcritReponseDDE, which raises m_bReponseEnAttente, and a client's read lowers it again
 * in OnLu. Topic and item reach that flag through the server pointer that the constructor sets and
 * the destructor clears.
 */
#include "ui/app/COvnDdeSrv.h"

#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/ui/CWinApp.h"
#include "services/application/CrochetsApplication.h"

IMPLEMENT_DYNCREATE(COvnTopic, CDDETopic)
IMPLEMENT_DYNCREATE(COvnStringItem, CDDEStringItem)
IMPLEMENT_DYNCREATE(COvnDdeSrv, CDDEServer)

namespace {

constexpr size_t TAILLE_COMMANDE = 256;

// The program's server (one a process, as the system's DDE library allows one callback).
COvnDdeSrv*& ServeurProgramme()
{
    static COvnDdeSrv* serveur = nullptr;
    return serveur;
}

} // namespace

BOOL COvnTopic::Exec(void* donnees, DWORD taille)
{
    COvnDdeSrv* serveur = COvnDdeSrv::GetServeurProgramme();
    // The command is acknowledged but not kept: a client has to read the answer before it sends
    // the next one.
    if (serveur && serveur->m_bReponseEnAttente) return TRUE;
    // The extra zeroed byte ends the text even when 256 bytes are copied. With null data the
    // application receives an empty command.
    char commande[TAILLE_COMMANDE + 1] = {};
    if (donnees) std::memcpy(commande, donnees, std::min<size_t>(taille, TAILLE_COMMANDE));
    CWinApp* app = AfxGetApp();
    return app && app->OnDDECommand(commande);
}

void COvnStringItem::OnLu(void*, DWORD)
{
    COvnDdeSrv* serveur = COvnDdeSrv::GetServeurProgramme();
    if (!serveur) return;
    // The old state is kept before the flag is lowered, so a read with no answer pending leaves
    // the item's text alone.
    const bool attendait = serveur->m_bReponseEnAttente;
    serveur->m_bReponseEnAttente = false;
    if (attendait) Assign("NOTHING");
}

COvnDdeSrv* COvnDdeSrv::GetServeurProgramme() { return ServeurProgramme(); }

COvnDdeSrv::COvnDdeSrv()
{
    m_strServiceName = SERVICE;
    ServeurProgramme() = this;
}

COvnDdeSrv::~COvnDdeSrv()
{
    // The shutdown comes first, so that a topic or item called during it still finds the server.
    Shutdown();
    // A server constructed later has taken the pointer over, and its registration must survive
    // this one's end.
    if (ServeurProgramme() == this) ServeurProgramme() = nullptr;
}

BOOL COvnDdeSrv::InitSujets()
{
    m_Topics[0].Create("GAMME");
    AddTopic(&m_Topics[0]);
    m_Items[0].Create("ANSWER");
    m_Topics[0].AddItem(&m_Items[0]);
    return TRUE;
}

void COvnDdeSrv::Status(const char* format, ...)
{
    // The trace is formatted and dropped: it has no visible output.
    char texte[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(texte, sizeof texte, format, args);
    va_end(args);
}

void EcritReponseDDE(const char* texte)
{
    COvnDdeSrv* serveur = COvnDdeSrv::GetServeurProgramme();
    if (!serveur) return;
    // The flag goes up before the text is set: a read arriving during SetData can then lower it.
    // Raised afterwards, it would stay up for an answer already read.
    serveur->m_bReponseEnAttente = true;
    serveur->m_Items[0].SetData(texte);
}

bool TransmetCommandeDDE(const char* commande)
{
    DWORD instance = 0;
    if (DdeInitialize(&instance, nullptr, 0, 0) != DMLERR_NO_ERROR) return false;
    HSZ service = DdeCreateStringHandle(instance, COvnDdeSrv::SERVICE, CP_WINANSI);
    HSZ topic = DdeCreateStringHandle(instance, "GAMME", CP_WINANSI);
    HCONV conv = DdeConnect(instance, service, topic, nullptr);
    if (conv && commande) {
        std::string texte = commande;
        DWORD resultat = 0;
        // The length includes the closing zero, so "SAVE" is sent as 5 bytes. The call waits up to
        // 10000 ms, and its outcome does not change the return value.
        DdeClientTransaction(reinterpret_cast<BYTE*>(texte.data()), DWORD(texte.size() + 1), conv, nullptr, CF_TEXT,
                             XTYP_EXECUTE, 10000, &resultat);
    }
    if (conv) DdeDisconnect(conv);
    DdeFreeStringHandle(instance, service);
    DdeFreeStringHandle(instance, topic);
    DdeUninitialize(instance);
    return conv != nullptr;
}

bool TesteServeurDDE()
{
    DWORD instance = 0;
    if (DdeInitialize(&instance, nullptr, 0, 0) != DMLERR_NO_ERROR) {
        BoiteMessage("DdeInitialize() failed !", GetTitreApplication(), MB_OK);
        return false;
    }
    HSZ service = DdeCreateStringHandle(instance, COvnDdeSrv::SERVICE, CP_WINANSI);
    HSZ topic = DdeCreateStringHandle(instance, "CONFIG", CP_WINANSI);
    HCONV conv = DdeConnect(instance, service, topic, nullptr);
    if (conv) DdeDisconnect(conv);
    DdeFreeStringHandle(instance, service);
    DdeFreeStringHandle(instance, topic);
    DdeUninitialize(instance);
    // False has two causes: a server answered, or DDE could not be started, which the box above
    // has told the user.
    return conv == nullptr;
}
