/*
 * Supplies the default behaviour of DDE items and the text item built on it. A plain item lists no
 * format and refuses requests and pokes; the text item offers CF_TEXT and answers with a copy of
 * its string. SetData stores a value and then has the topic's server post it to linked clients,
 * whereas Assign only stores it.
 */
#include "ui/app/CDDEItem.h"

#include <cstring>

#include "ui/app/CDDEServer.h"
#include "ui/app/CDDETopic.h"

IMPLEMENT_DYNCREATE(CDDEItem, CObject)
IMPLEMENT_DYNCREATE(CDDEStringItem, CDDEItem)
IMPLEMENT_DYNCREATE(CDDEItemList, CObject)

namespace {

const WORD FORMATS_TEXTE[] = {CF_TEXT, 0};

} // namespace

void CopieReponseDDE(const CString& texte, void** donnees, DWORD* taille)
{
    // Counts the terminating zero, so an empty text still answers 1 byte.
    const size_t n = size_t(texte.GetLength()) + 1;
    char* copie = new char[n];
    std::memcpy(copie, texte.c_str(), n);
    *donnees = copie;
    *taille = DWORD(n);
}

BOOL CDDEItem::Request(UINT, void**, DWORD*) { return FALSE; }

BOOL CDDEItem::Poke(UINT, void*, DWORD) { return FALSE; }

BOOL CDDEItem::IsSupportedFormat(UINT format)
{
    const WORD* formats = GetFormatList();
    for (; formats && *formats; ++formats)
        if (*formats == format) return TRUE;
    return FALSE;
}

const WORD* CDDEItem::GetFormatList() { return nullptr; }

void CDDEItem::NotifyChange()
{
    // An item not yet attached to a topic and a server changes silently.
    if (m_pTopic && m_pTopic->m_pServer) m_pTopic->m_pServer->PostAdvise(m_pTopic->m_strName, m_strName);
}

void CDDEStringItem::OnLu(void*, DWORD) {}

void CDDEStringItem::SetData(const char* texte)
{
    Assign(texte);
    NotifyChange();
}

BOOL CDDEStringItem::Request(UINT, void** donnees, DWORD* taille)
{
    CopieReponseDDE(m_strData, donnees, taille);
    return TRUE;
}

BOOL CDDEStringItem::Poke(UINT, void* donnees, DWORD taille)
{
    OnLu(donnees, taille);
    return TRUE;
}

const WORD* CDDEStringItem::GetFormatList() { return FORMATS_TEXTE; }
