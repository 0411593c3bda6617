/*
 * Runs the client side of a DDE conversation, each transaction blocking until it is answered or
 * times out. ConnectTo opens the conversation and hands it to the server's list, which takes a
 * reference; the item transactions then share TransactionItem, while Exec, which has no item,
 * calls the library directly. The conversation borrows its DDE instance from the server, so the
 * server must be created first.
 */
#include "ui/app/CDDEConv.h"

#include <cstring>
#include <string>

#include "ui/app/CDDEServer.h"

IMPLEMENT_DYNCREATE(CDDECountedObject, CObject)
IMPLEMENT_DYNCREATE(CDDEConv, CDDECountedObject)
IMPLEMENT_DYNCREATE(CDDEConvList, CObject)

namespace {

// In milliseconds: a transaction gives up after one minute.
constexpr DWORD DELAI_TRANSACTION = 60000;

} // namespace

int CDDECountedObject::Release()
{
    // The count is kept in a local because the object may be gone by the return. Only objects made
    // with new may be released.
    const int n = --m_iRefCount;
    if (n == 0) delete this;
    return n;
}

BOOL CDDEConv::ConnectTo(const char* service, const char* topic)
{
    if (!m_pServer) return FALSE;
    const DWORD inst = m_pServer->m_dwDDEInstance;
    HSZ s = DdeCreateStringHandle(inst, service ? service : "", CP_WINANSI);
    HSZ t = DdeCreateStringHandle(inst, topic ? topic : "", CP_WINANSI);
    m_hConv = DdeConnect(inst, s, t, nullptr);
    DdeFreeStringHandle(inst, s);
    if (!m_hConv) {
        DdeFreeStringHandle(inst, t);
        m_pServer->Status("Failed to connect to %s|%s. Error %u", service ? service : "", topic ? topic : "",
                          unsigned(DdeGetLastError(inst)));
        return FALSE;
    }
    // The topic handle is kept on success, unlike the service handle, which is freed either way.
    m_hszTopic = t;
    m_pServer->AddConversation(this);
    return TRUE;
}

BOOL CDDEConv::Terminate()
{
    if (!m_hConv) return FALSE;
    DdeDisconnect(m_hConv);
    const HCONV h = m_hConv;
    m_hConv = nullptr;
    if (m_pServer) m_pServer->RemoveConversation(h);
    return TRUE;
}

// This base class takes no advise data, so the server does not acknowledge it.
BOOL CDDEConv::AdviseData(UINT, const char*, const char*, void*, DWORD) { return FALSE; }

HDDEDATA CDDEConv::TransactionItem(UINT type, UINT format, const char* item, void* donnees, DWORD taille)
{
    if (!m_hConv || !m_pServer) return nullptr;
    const DWORD inst = m_pServer->m_dwDDEInstance;
    HSZ i = DdeCreateStringHandle(inst, item ? item : "", CP_WINANSI);
    DWORD resultat = 0;
    HDDEDATA d = DdeClientTransaction(static_cast<BYTE*>(donnees), taille, m_hConv, i, format, type, DELAI_TRANSACTION,
                                      &resultat);
    DdeFreeStringHandle(inst, i);
    return d;
}

BOOL CDDEConv::Request(const char* item, void** donnees, DWORD* taille)
{
    *donnees = nullptr;
    *taille = 0;
    HDDEDATA d = TransactionItem(XTYP_REQUEST, CF_TEXT, item, nullptr, 0);
    if (!d) return FALSE;
    DWORD n = 0;
    const BYTE* p = DdeAccessData(d, &n);
    // At least one zeroed byte is allocated, so an empty answer still gives a non-null buffer with
    // a size of 0.
    char* copie = new char[n ? n : 1]();
    // Copied before the data handle is freed, since p points into its memory.
    if (p && n) std::memcpy(copie, p, n);
    DdeFreeDataHandle(d);
    *donnees = copie;
    *taille = n;
    return TRUE;
}

BOOL CDDEConv::Advise(const char* item) { return TransactionItem(XTYP_ADVSTART, CF_TEXT, item, nullptr, 0) != nullptr; }

BOOL CDDEConv::Exec(const char* texte)
{
    if (!m_hConv) return FALSE;
    // A private copy gives the library a writable buffer. The terminating zero is sent too: "abc"
    // goes out as 4 bytes.
    std::string t = texte ? texte : "";
    DWORD resultat = 0;
    return DdeClientTransaction(reinterpret_cast<BYTE*>(t.data()), DWORD(t.size() + 1), m_hConv, nullptr, CF_TEXT,
                                XTYP_EXECUTE, DELAI_TRANSACTION, &resultat) != nullptr;
}

BOOL CDDEConv::Poke(UINT format, const char* item, void* donnees, DWORD taille)
{
    return TransactionItem(XTYP_POKE, format, item, donnees, taille) != nullptr;
}
