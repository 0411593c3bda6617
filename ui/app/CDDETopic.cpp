/*
 * Passes a topic's requests, pokes and advise questions to the item of the given name, answering
 * FALSE when FindItem knows none. Exec has no item to go to and refuses here; a derived topic may
 * override it.
 */
#include "ui/app/CDDETopic.h"

#include <algorithm>

#include "ui/app/CDDEServer.h"

IMPLEMENT_DYNCREATE(CDDETopic, CObject)
IMPLEMENT_DYNCREATE(CDDEServerSystemTopic, CDDETopic)
IMPLEMENT_DYNCREATE(CDDETopicList, CObject)

BOOL CDDETopic::AddItem(CDDEItem* item)
{
    // Duplicates are judged by pointer, not by name: two items may share a name, and FindItem then
    // returns the one added first. The item must not be null, since it is dereferenced once
    // stored.
    std::vector<CDDEItem*>& items = m_ItemList.elements;
    if (std::find(items.begin(), items.end(), item) != items.end()) return TRUE;
    items.push_back(item);
    item->m_pTopic = this;
    return TRUE;
}

BOOL CDDETopic::Request(UINT format, const char* item, void** donnees, DWORD* taille)
{
    CDDEItem* i = FindItem(item);
    return i ? i->Request(format, donnees, taille) : FALSE;
}

BOOL CDDETopic::Poke(UINT format, const char* item, void* donnees, DWORD taille)
{
    CDDEItem* i = FindItem(item);
    return i ? i->Poke(format, donnees, taille) : FALSE;
}

BOOL CDDETopic::Exec(void*, DWORD) { return FALSE; }

CDDEItem* CDDETopic::FindItem(const char* nom)
{
    // A null name is compared as an empty text.
    for (CDDEItem* i : m_ItemList.elements)
        if (i->m_strName.CompareNoCase(nom ? nom : "") == 0) return i;
    return nullptr;
}

BOOL CDDETopic::CanAdvise(UINT format, const char* item)
{
    CDDEItem* i = FindItem(item);
    return i ? i->CanAdvise(format) : FALSE;
}

BOOL CDDEServerSystemTopic::Request(UINT format, const char* item, void** donnees, DWORD* taille)
{
    if (m_pServer) m_pServer->Status("System topic request: %s", item ? item : "");
    return CDDETopic::Request(format, item, donnees, taille);
}
