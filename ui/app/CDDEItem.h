#pragma once
// A data item of a DDE topic, the item whose value is a text, and the list of a topic's
// items.
#include <vector>

#include "platform/dde/WinDde.h"
#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

class CDDETopic;

class CDDEItem : public CObject {
    DECLARE_DYNCREATE(CDDEItem)
public:
    void Create(const char* nom) { m_strName = nom ? nom : ""; }

    virtual BOOL Request(UINT format, void** donnees, DWORD* taille);
    virtual BOOL Poke(UINT format, void* donnees, DWORD taille);
    virtual BOOL IsSupportedFormat(UINT format);
    // The clipboard formats, ended by 0; null for none.
    virtual const WORD* GetFormatList();
    virtual BOOL CanAdvise(UINT format) { return IsSupportedFormat(format); }

    // Every advise loop on the item receives its value again.
    void NotifyChange();

    CString m_strName;
    CDDETopic* m_pTopic = nullptr;
};

class CDDEStringItem : public CDDEItem {
    DECLARE_DYNCREATE(CDDEStringItem)
public:
    // After a poke; does nothing here.
    virtual void OnLu(void* donnees, DWORD taille);
    void SetData(const char* texte);
    void Assign(const char* texte) { m_strData = texte ? texte : ""; }
    const CString& GetData() const { return m_strData; }

    // The value's characters with the terminating zero.
    BOOL Request(UINT format, void** donnees, DWORD* taille) override;
    // Calls OnLu; the data poked is not stored.
    BOOL Poke(UINT format, void* donnees, DWORD taille) override;
    const WORD* GetFormatList() override;

    CString m_strData;
};

class CDDEItemList : public CObject {
    DECLARE_DYNCREATE(CDDEItemList)
public:
    std::vector<CDDEItem*> elements;
};

// The text answered for a request: its characters and a terminating zero, in a new buffer
// the caller frees with delete[].
void CopieReponseDDE(const CString& texte, void** donnees, DWORD* taille);
