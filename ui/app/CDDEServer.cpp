/*
 * Runs the process's DDE server: it opens the library instance, publishes topics and answers what
 * clients send. When data arrives, the reading thread queues a call to the interface thread, where
 * the library calls Rappel, which passes each transaction to the registered server's Transaction.
 * That method turns string handles into names, finds the topic and lets it answer. Create must
 * succeed before anything is served, and Shutdown releases the handles while the instance they
 * belong to still exists.
 */
#include "ui/app/CDDEServer.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cstdarg>
#include <vector>

IMPLEMENT_DYNCREATE(CDDEServer, CObject)

namespace {

// The server of the process: the system library's callback carries no context of its own,
// so the one callback finds the server here. Set by Create, cleared by Shutdown.
CDDEServer*& ServeurEnregistre()
{
    static CDDEServer* serveur = nullptr;
    return serveur;
}

// The library's callback returns flags and booleans through the data handle type, hence the cast.
// A null result means refused or not processed.
HDDEDATA Reponse(uintptr_t valeur) { return reinterpret_cast<HDDEDATA>(valeur); }

// The reading thread found work: the interface thread serves it from its loop.
void Reveille(void* contexte)
{
    // The context carries the instance number itself, not a pointer to the server, so a call still
    // queued when the server is destroyed touches no dead object.
    const DWORD instance = DWORD(reinterpret_cast<uintptr_t>(contexte));
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [instance] { DdeTraiteEnAttente(instance); }, Qt::QueuedConnection);
}

} // namespace

CDDEServer* CDDEServer::GetServeurProcessus() { return ServeurEnregistre(); }

CDDEServer::CDDEServer() = default;

CDDEServer::~CDDEServer() { Shutdown(); }

BOOL CDDEServer::Create(const char* service, DWORD* instance)
{
    // One server at a time: a second Create fails until the first server has shut down.
    if (ServeurEnregistre()) return FALSE;
    if (DdeInitialize(&m_dwDDEInstance, Rappel, 0, 0) != DMLERR_NO_ERROR) return FALSE;
    // Registered right after the instance opens, because Rappel answers null while no server is
    // registered.
    ServeurEnregistre() = this;
    if (instance) *instance = m_dwDDEInstance;
    DdeSetReveil(m_dwDDEInstance, Reveille, reinterpret_cast<void*>(uintptr_t(m_dwDDEInstance)));
    m_strServiceName = service ? service : "";
    m_hszServiceName.Create(this, m_strServiceName);

    m_SystemTopic.Create("System");
    AddTopic(&m_SystemTopic);
    m_SystemItemTopics.Create("Topics");
    m_SystemTopic.AddItem(&m_SystemItemTopics);
    m_SystemItemSysItems.Create("SysItems");
    m_SystemTopic.AddItem(&m_SystemItemSysItems);
    m_SystemItemItems.Create("TopicItemList");
    m_SystemTopic.AddItem(&m_SystemItemItems);
    m_SystemItemFormats.Create("Formats");
    m_SystemTopic.AddItem(&m_SystemItemFormats);

    // The name is published only once the System topic has its items, so a client that connects at
    // once finds them. A FALSE from here on leaves the instance open until Shutdown or the
    // destructor closes it.
    if (!DdeNameService(m_dwDDEInstance, m_hszServiceName, nullptr, DNS_REGISTER)) return FALSE;
    m_bRunning = TRUE;
    return InitSujets();
}

void CDDEServer::Shutdown()
{
    if (m_dwDDEInstance) {
        // Each leaves the list as it ends (the instance's end closes the servers' side).
        for (CDDEConv* c : std::vector<CDDEConv*>(m_ConvList.elements)) c->Terminate();
        // Loops over a copy, because RemoveConversation erases from the live list and would
        // invalidate its iterators.
        for (CDDEConv* c : std::vector<CDDEConv*>(m_ConvList.elements)) RemoveConversation(c->m_hConv);
        if (m_bRunning) DdeNameService(m_dwDDEInstance, m_hszServiceName, nullptr, DNS_UNREGISTER);
        // These frees need a live instance, so they come before DdeUninitialize.
        LibereChainesReponse();
        DdeFreeStringHandle(m_dwDDEInstance, m_hszServiceName.m_hsz);
        m_hszServiceName.m_hsz = nullptr;
        DdeUninitialize(m_dwDDEInstance);
        // Zero makes a second Shutdown skip this block, which matters because the destructor calls
        // it again.
        m_dwDDEInstance = 0;
    }
    m_bRunning = FALSE;
    // A server whose Create was refused must not unregister the one that is running.
    if (ServeurEnregistre() == this) ServeurEnregistre() = nullptr;
}

UINT CDDEServer::GetLastError() { return DdeGetLastError(m_dwDDEInstance); }

// Refuses whatever Transaction does not handle itself.
HDDEDATA CDDEServer::CustomCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

BOOL CDDEServer::Request(UINT format, const char* topic, const char* item, void** donnees, DWORD* taille)
{
    CDDETopic* t = FindTopic(topic);
    return t ? t->Request(format, item, donnees, taille) : FALSE;
}

BOOL CDDEServer::Poke(UINT format, const char* topic, const char* item, void* donnees, DWORD taille)
{
    CDDETopic* t = FindTopic(topic);
    return t ? t->Poke(format, item, donnees, taille) : FALSE;
}

BOOL CDDEServer::AdviseData(UINT format, HCONV conv, const char* topic, const char* item, void* donnees, DWORD taille)
{
    CDDEConv* c = FindConversation(conv);
    return c ? c->AdviseData(format, topic, item, donnees, taille) : FALSE;
}

BOOL CDDEServer::Exec(const char* topic, void* donnees, DWORD taille)
{
    CDDETopic* t = FindTopic(topic);
    return t ? t->Exec(donnees, taille) : FALSE;
}

void CDDEServer::Status(const char*, ...) {}

BOOL CDDEServer::AddTopic(CDDETopic* topic)
{
    std::vector<CDDETopic*>& topics = m_TopicList.elements;
    // Adding the same topic twice succeeds without a second entry.
    if (std::find(topics.begin(), topics.end(), topic) != topics.end()) return TRUE;
    topics.push_back(topic);
    topic->m_pServer = this;
    // Every topic receives the same two item objects, owned by the server, and not copies of them.
    topic->AddItem(&m_SystemItemItems);
    topic->AddItem(&m_SystemItemFormats);
    return TRUE;
}

BOOL CDDEServer::CanAdvise(UINT format, const char* topic, const char* item)
{
    CDDETopic* t = FindTopic(topic);
    return t ? t->CanAdvise(format, item) : FALSE;
}

CDDETopic* CDDEServer::FindTopic(const char* nom)
{
    // Case is ignored, and a null name is looked up as an empty one.
    for (CDDETopic* t : m_TopicList.elements)
        if (t->m_strName.CompareNoCase(nom ? nom : "") == 0) return t;
    return nullptr;
}

CDDEConv* CDDEServer::AddConversation(HCONV conv, HSZ topic)
{
    return AddConversation(new CDDEConv(this, conv, topic));
}

CDDEConv* CDDEServer::AddConversation(CDDEConv* conversation)
{
    // A new conversation counts 0 references, so this one belongs to the list; RemoveConversation
    // gives it back.
    conversation->AddRef();
    m_ConvList.elements.push_back(conversation);
    return conversation;
}

BOOL CDDEServer::RemoveConversation(HCONV conv)
{
    std::vector<CDDEConv*>& convs = m_ConvList.elements;
    auto it = std::find_if(convs.begin(), convs.end(), [&](CDDEConv* c) { return c->m_hConv == conv; });
    if (it == convs.end()) return FALSE;
    CDDEConv* c = *it;
    // Erased before the release, which may delete the object. Any pointer a caller got from
    // FindConversation may be dead afterwards.
    convs.erase(it);
    c->Release();
    return TRUE;
}

CDDEConv* CDDEServer::FindConversation(HCONV conv)
{
    for (CDDEConv* c : m_ConvList.elements)
        if (c->m_hConv == conv) return c;
    return nullptr;
}

void CDDEServer::PostAdvise(const char* topic, const char* item)
{
    HSZ t = DdeCreateStringHandle(m_dwDDEInstance, topic ? topic : "", CP_WINANSI);
    HSZ i = DdeCreateStringHandle(m_dwDDEInstance, item ? item : "", CP_WINANSI);
    // The library then sends XTYP_ADVREQ for each advise loop on the pair, and Transaction answers
    // it like a request.
    DdePostAdvise(m_dwDDEInstance, t, i);
    DdeFreeStringHandle(m_dwDDEInstance, t);
    DdeFreeStringHandle(m_dwDDEInstance, i);
}

CString CDDEServer::StringFromHsz(HSZ hsz)
{
    if (!hsz) return "<error>";
    // Names are cut at 255 characters. A null handle and an empty name give the markers "<error>"
    // and "<null>", which then go through the lookups like ordinary names.
    char texte[256];
    DdeQueryString(m_dwDDEInstance, hsz, texte, sizeof texte, CP_WINANSI);
    return texte[0] ? CString(texte) : CString("<null>");
}

void CDDEServer::LibereChainesReponse()
{
    // Handles offered in a wildcard answer are read after the callback returns, so they are kept
    // until the next such answer or Shutdown.
    for (HSZ h : m_chainesReponse) DdeFreeStringHandle(m_dwDDEInstance, h);
    m_chainesReponse.clear();
}

// Serves waiting work on demand, without going through the Qt event loop; 0 when no instance is
// open.
int CDDEServer::Sert() { return m_dwDDEInstance ? DdeTraiteEnAttente(m_dwDDEInstance) : 0; }

// Lists the service and topic pairs offered to a client that left one or both names open. A null
// service matches this server, and a null topic asks for all of them.
HDDEDATA CDDEServer::ConnexionLarge(HSZ topic, HSZ service)
{
    if (service && DdeCmpStringHandles(service, m_hszServiceName) != 0) return nullptr;
    std::vector<HSZPAIR> paires;
    if (topic) {
        const CString nom = StringFromHsz(topic);
        if (!FindTopic(nom)) {
            Status("Wild connect to %s refused", nom.c_str());
            return nullptr;
        }
        paires.push_back(HSZPAIR{m_hszServiceName, topic});
    } else {
        if (m_TopicList.elements.empty()) return nullptr;
        LibereChainesReponse();
        for (CDDETopic* t : m_TopicList.elements) {
            m_chainesReponse.push_back(DdeCreateStringHandle(m_dwDDEInstance, m_strServiceName, CP_WINANSI));
            m_chainesReponse.push_back(DdeCreateStringHandle(m_dwDDEInstance, t->m_strName, CP_WINANSI));
            // The last two handles pushed are the service and the topic, in that order. Two topics
            // give four handles and, with the closing pair, three entries.
            paires.push_back(HSZPAIR{m_chainesReponse[m_chainesReponse.size() - 2], m_chainesReponse.back()});
        }
    }
    // The library finds the end of the array by this null pair.
    paires.push_back(HSZPAIR{nullptr, nullptr});
    return DdeCreateDataHandle(m_dwDDEInstance, reinterpret_cast<const BYTE*>(paires.data()),
                               DWORD(paires.size() * sizeof(HSZPAIR)), 0, nullptr, 0, 0);
}

HDDEDATA CDDEServer::Transaction(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA donnees, ULONG_PTR d1,
                                 ULONG_PTR d2)
{
    Status("Callback %4.4XH", type);
    switch (type) {
    case XTYP_CONNECT:
        // Only the topic is checked here. An unknown one goes to CustomCallback, whose null answer
        // refuses the connection.
        if (FindTopic(StringFromHsz(hsz1))) return Reponse(TRUE);
        return CustomCallback(type, format, conv, hsz1, hsz2, donnees, d1, d2);
    case XTYP_WILDCONNECT: return ConnexionLarge(hsz1, hsz2);
    case XTYP_CONNECT_CONFIRM:
        // The conversation is recorded at the confirmation, since an accepted connect request does
        // not yet carry a usable handle.
        AddConversation(conv, hsz1);
        Status("Connect to %s", StringFromHsz(hsz1).c_str());
        return nullptr;
    case XTYP_DISCONNECT:
        Status("Disconnect");
        RemoveConversation(conv);
        return nullptr;
    case XTYP_REQUEST:
    // An advise loop asking for the current value takes the same path as a direct request.
    case XTYP_ADVREQ: {
        const CString topic = StringFromHsz(hsz1);
        const CString item = StringFromHsz(hsz2);
        Status("Request %s|%s", topic.c_str(), item.c_str());
        void* d = nullptr;
        DWORD taille = 0;
        if (!Request(format, topic, item, &d, &taille)) {
            Status("Request %s|%s failed", topic.c_str(), item.c_str());
            return nullptr;
        }
        HDDEDATA r = DdeCreateDataHandle(m_dwDDEInstance, static_cast<const BYTE*>(d), taille, 0, hsz2, format, 0);
        // The data handle holds its own copy, so the buffer can go. It must have been made with
        // new char[], as CopieReponseDDE does.
        delete[] static_cast<char*>(d);
        return r;
    }
    case XTYP_ADVSTART: {
        const CString topic = StringFromHsz(hsz1);
        const CString item = StringFromHsz(hsz2);
        if (CanAdvise(format, topic, item)) return Reponse(TRUE);
        Status("Can't advise on %s|%s", topic.c_str(), item.c_str());
        return nullptr;
    }
    case XTYP_POKE: {
        const CString topic = StringFromHsz(hsz1);
        const CString item = StringFromHsz(hsz2);
        DWORD taille = 0;
        BYTE* d = DdeAccessData(donnees, &taille);
        const BOOL ok = Poke(format, topic, item, d, taille);
        DdeUnaccessData(donnees);
        if (!ok) {
            Status("Poke %s|%s failed", topic.c_str(), item.c_str());
            return nullptr;
        }
        CONVINFO info;
        // After a poke from another instance, clients linked to the item are sent its value again.
        // A conversation of the server with itself is left out.
        if (DdeQueryConvInfo(conv, QID_SYNC, &info) && !(info.wStatus & ST_ISSELF))
            DdePostAdvise(m_dwDDEInstance, hsz1, hsz2);
        return Reponse(DDE_FACK);
    }
    case XTYP_EXECUTE: {
        Status("Exec");
        DWORD taille = 0;
        BYTE* d = DdeAccessData(donnees, &taille);
        const BOOL ok = Exec(StringFromHsz(hsz1), d, taille);
        DdeUnaccessData(donnees);
        if (ok) return Reponse(DDE_FACK);
        Status("Exec failed");
        return nullptr;
    }
    // Arrives when this process is the client of a link, so it goes to the conversation and not to
    // a topic.
    case XTYP_ADVDATA: {
        const CString topic = StringFromHsz(hsz1);
        const CString item = StringFromHsz(hsz2);
        DWORD taille = 0;
        BYTE* d = DdeAccessData(donnees, &taille);
        const BOOL ok = AdviseData(format, conv, topic, item, d, taille);
        DdeUnaccessData(donnees);
        if (ok) return Reponse(DDE_FACK);
        Status("AdviseData %s|%s failed", topic.c_str(), item.c_str());
        return nullptr;
    }
    default: return CustomCallback(type, format, conv, hsz1, hsz2, donnees, d1, d2);
    }
}

HDDEDATA CDDEServer::Rappel(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA donnees, ULONG_PTR d1,
                            ULONG_PTR d2)
{
    // Null before Create registers the server and after Shutdown clears it; such calls are
    // answered with null.
    CDDEServer* s = ServeurEnregistre();
    return s ? s->Transaction(type, format, conv, hsz1, hsz2, donnees, d1, d2) : nullptr;
}
