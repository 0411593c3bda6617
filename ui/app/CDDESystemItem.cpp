/*
 * Answers the System topic's listing requests by walking the live topic and item lists each time,
 * joining the names with Ajoute and handing the text to CopieReponseDDE. An item reaches its data
 * through m_pTopic, which CDDETopic::AddItem sets; the topic list also needs that topic's
 * m_pServer. When a link is null, the answer is an empty text and still TRUE.
 */
#include "ui/app/CDDESystemItem.h"

#include <algorithm>
#include <vector>

#include "ui/app/CDDEServer.h"
#include "ui/app/CDDETopic.h"

IMPLEMENT_DYNCREATE(CDDESystemItem, CDDEItem)
IMPLEMENT_DYNCREATE(CDDESystemItem_TopicList, CDDESystemItem)
IMPLEMENT_DYNCREATE(CDDESystemItem_ItemList, CDDESystemItem)
IMPLEMENT_DYNCREATE(CDDESystemItem_FormatList, CDDESystemItem)

namespace {

const WORD FORMATS_TEXTE[] = {CF_TEXT, 0};
constexpr size_t FORMATS_MAX = 100;

// The tab depends on the list already holding text, so an empty first name leaves no leading tab,
// but an empty later one leaves a tab with nothing after it.
void Ajoute(CString& liste, const CString& nom)
{
    if (!liste.IsEmpty()) liste += '\t';
    liste += nom;
}

} // namespace

CString NomFormatPressePapiers(UINT format)
{
    static const char* const noms[] = {"TEXT",    "BITMAP", "METAFILEPICT", "SYLK",    "DIF",  "TIFF",
                                       "OEMTEXT", "DIB",    "PALETTE",      "PENDATA", "RIFF", "WAVE"};
    // Numbers start at 1 and the table at 0: format 1 gives noms[0], TEXT, and format 12 gives
    // noms[11], WAVE.
    if (format >= 1 && format <= 12) return noms[format - 1];
    // No registered formats on this platform: a format without a name.
    return CString();
}

const WORD* CDDESystemItem::GetFormatList() { return FORMATS_TEXTE; }

BOOL CDDESystemItem_TopicList::Request(UINT, void** donnees, DWORD* taille)
{
    CString liste;
    if (m_pTopic && m_pTopic->m_pServer)
        for (CDDETopic* t : m_pTopic->m_pServer->m_TopicList.elements) Ajoute(liste, t->m_strName);
    CopieReponseDDE(liste, donnees, taille);
    return TRUE;
}

BOOL CDDESystemItem_ItemList::Request(UINT, void** donnees, DWORD* taille)
{
    CString liste;
    if (m_pTopic)
        for (CDDEItem* i : m_pTopic->m_ItemList.elements) Ajoute(liste, i->m_strName);
    CopieReponseDDE(liste, donnees, taille);
    return TRUE;
}

BOOL CDDESystemItem_FormatList::Request(UINT, void** donnees, DWORD* taille)
{
    // Each format is kept once, in the order first met; a zero ends an item's list, and a null
    // list counts as empty.
    std::vector<WORD> formats;
    if (m_pTopic)
        for (CDDEItem* i : m_pTopic->m_ItemList.elements)
            for (const WORD* f = i->GetFormatList(); f && *f && formats.size() < FORMATS_MAX; ++f)
                if (std::find(formats.begin(), formats.end(), *f) == formats.end()) formats.push_back(*f);
    CString liste;
    for (WORD f : formats) Ajoute(liste, NomFormatPressePapiers(f));
    CopieReponseDDE(liste, donnees, taille);
    return TRUE;
}
