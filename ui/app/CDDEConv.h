#pragma once
// A DDE conversation of a server (and, as a client, the synchronous transactions over it),
// counted by references, and the list of a server's open conversations.
#include <vector>

#include "platform/dde/WinDde.h"
#include "platform/mfc/CObject.h"

class CDDEServer;

class CDDECountedObject : public CObject {
    DECLARE_DYNCREATE(CDDECountedObject)
public:
    int AddRef() { return ++m_iRefCount; }
    // Deletes the object when the count reaches 0; the new count.
    int Release();

    int m_iRefCount = 0;
};

class CDDEConv : public CDDECountedObject {
    DECLARE_DYNCREATE(CDDEConv)
public:
    CDDEConv() = default;
    CDDEConv(CDDEServer* serveur, HCONV conv, HSZ topic) : m_pServer(serveur), m_hConv(conv), m_hszTopic(topic) {}

    virtual BOOL ConnectTo(const char* service, const char* topic);
    // Disconnects and leaves the server's list; false without a conversation.
    virtual BOOL Terminate();
    virtual BOOL AdviseData(UINT format, const char* topic, const char* item, void* donnees, DWORD taille);
    // A new copy of the text of the item (the caller frees it with delete[]) and its size.
    virtual BOOL Request(const char* item, void** donnees, DWORD* taille);
    virtual BOOL Advise(const char* item);
    virtual BOOL Exec(const char* texte);
    virtual BOOL Poke(UINT format, const char* item, void* donnees, DWORD taille);

    CDDEServer* m_pServer = nullptr;
    HCONV m_hConv = nullptr;
    HSZ m_hszTopic = nullptr;

private:
    HDDEDATA TransactionItem(UINT type, UINT format, const char* item, void* donnees, DWORD taille);
};

class CDDEConvList : public CObject {
    DECLARE_DYNCREATE(CDDEConvList)
public:
    std::vector<CDDEConv*> elements;
};
