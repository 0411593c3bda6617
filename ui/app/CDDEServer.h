#pragma once
// The server of one DDE instance: its service name, topics with their items, the standard
// System topic, and its open conversations. One callback serves the one server of the
// process; it turns every transaction into a call of the topic's or item's operation of the
// same name. The instance's work is carried out on the interface thread: the server asks the
// application's loop to serve it whenever a transaction arrives.
#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "ui/app/CDDEConv.h"
#include "ui/app/CDDESystemItem.h"
#include "ui/app/CDDETopic.h"
#include "ui/app/CHSZ.h"

class CDDEServer : public CObject {
    DECLARE_DYNCREATE(CDDEServer)
public:
    CDDEServer();
    CDDEServer(const CDDEServer&) = delete;
    CDDEServer& operator=(const CDDEServer&) = delete;
    ~CDDEServer() override;

    // Starts the server; false when another server of the process runs or the instance
    // cannot be made or the name registered.
    BOOL Create(const char* service, DWORD* instance = nullptr);
    void Shutdown();

    virtual BOOL InitSujets() { return TRUE; }
    virtual UINT GetLastError();
    virtual HDDEDATA CustomCallback(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA donnees,
                                    ULONG_PTR d1, ULONG_PTR d2);
    virtual BOOL Request(UINT format, const char* topic, const char* item, void** donnees, DWORD* taille);
    virtual BOOL Poke(UINT format, const char* topic, const char* item, void* donnees, DWORD taille);
    virtual BOOL AdviseData(UINT format, HCONV conv, const char* topic, const char* item, void* donnees, DWORD taille);
    virtual BOOL Exec(const char* topic, void* donnees, DWORD taille);
    // A trace of the transactions; nothing here.
    virtual void Status(const char* format, ...) __attribute__((format(printf, 2, 3)));
    virtual BOOL AddTopic(CDDETopic* topic);
    virtual BOOL CanAdvise(UINT format, const char* topic, const char* item);

    CDDETopic* FindTopic(const char* nom);
    CDDEConv* AddConversation(HCONV conv, HSZ topic);
    CDDEConv* AddConversation(CDDEConv* conversation);
    BOOL RemoveConversation(HCONV conv);
    CDDEConv* FindConversation(HCONV conv);
    // Every advise loop on the item of the topic receives its value.
    void PostAdvise(const char* topic, const char* item);
    // The text of a string handle: "<null>" for an empty text, "<error>" when it cannot be read.
    CString StringFromHsz(HSZ hsz);
    // Runs the transactions that wait (the wake call posted to the interface thread).
    int Sert();

    DWORD m_dwDDEInstance = 0;
    CDDETopicList m_TopicList;
    BOOL m_bRunning = FALSE;
    CString m_strServiceName;
    CHSZ m_hszServiceName;
    CDDEConvList m_ConvList;
    CDDEServerSystemTopic m_SystemTopic;
    CDDESystemItem_TopicList m_SystemItemTopics;
    CDDESystemItem_ItemList m_SystemItemSysItems;
    CDDESystemItem_ItemList m_SystemItemItems;
    CDDESystemItem_FormatList m_SystemItemFormats;
    // The names of the last wild-connect answer, kept until the next one or the end.
    std::vector<HSZ> m_chainesReponse;

    // The server the callback serves; null when none runs.
    static CDDEServer* GetServeurProcessus();

private:
    static HDDEDATA Rappel(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA donnees, ULONG_PTR d1,
                           ULONG_PTR d2);
    HDDEDATA ConnexionLarge(HSZ topic, HSZ service);
    void LibereChainesReponse();
    HDDEDATA Transaction(UINT type, UINT format, HCONV conv, HSZ hsz1, HSZ hsz2, HDDEDATA donnees, ULONG_PTR d1,
                         ULONG_PTR d2);
};
