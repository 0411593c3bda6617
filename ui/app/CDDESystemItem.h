#pragma once
// The read-only text items of the System topic: the server's topics, a topic's items and the
// formats of a topic's items, each answered as names separated by tabs.
#include "ui/app/CDDEItem.h"

class CDDESystemItem : public CDDEItem {
    DECLARE_DYNCREATE(CDDESystemItem)
public:
    const WORD* GetFormatList() override;
};

class CDDESystemItem_TopicList : public CDDESystemItem {
    DECLARE_DYNCREATE(CDDESystemItem_TopicList)
public:
    BOOL Request(UINT format, void** donnees, DWORD* taille) override;
};

class CDDESystemItem_ItemList : public CDDESystemItem {
    DECLARE_DYNCREATE(CDDESystemItem_ItemList)
public:
    BOOL Request(UINT format, void** donnees, DWORD* taille) override;
};

class CDDESystemItem_FormatList : public CDDESystemItem {
    DECLARE_DYNCREATE(CDDESystemItem_FormatList)
public:
    BOOL Request(UINT format, void** donnees, DWORD* taille) override;
};

// The name of a clipboard format: the standard ones by the table, others empty.
CString NomFormatPressePapiers(UINT format);
