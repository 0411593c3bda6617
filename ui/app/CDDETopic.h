#pragma once
// A DDE topic of a server with its items, the standard "System" topic and the list of a
// server's topics.
#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"
#include "ui/app/CDDEItem.h"

class CDDEServer;

class CDDETopic : public CObject {
    DECLARE_DYNCREATE(CDDETopic)
public:
    void Create(const char* nom) { m_strName = nom ? nom : ""; }
    // Appends the item unless it is held; only then the item's topic becomes this one.
    BOOL AddItem(CDDEItem* item);

    virtual BOOL Request(UINT format, const char* item, void** donnees, DWORD* taille);
    virtual BOOL Poke(UINT format, const char* item, void* donnees, DWORD taille);
    virtual BOOL Exec(void* donnees, DWORD taille);
    // The first item of that name without regard to case.
    virtual CDDEItem* FindItem(const char* nom);
    virtual BOOL CanAdvise(UINT format, const char* item);

    CString m_strName;
    CDDEServer* m_pServer = nullptr;
    CDDEItemList m_ItemList;
};

class CDDEServerSystemTopic : public CDDETopic {
    DECLARE_DYNCREATE(CDDEServerSystemTopic)
public:
    BOOL Request(UINT format, const char* item, void** donnees, DWORD* taille) override;
};

class CDDETopicList : public CObject {
    DECLARE_DYNCREATE(CDDETopicList)
public:
    std::vector<CDDETopic*> elements;
};
