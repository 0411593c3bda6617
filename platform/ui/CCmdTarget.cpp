/*
 * Answers commands, notifications and message lookups by walking message maps from the most
 * derived class to its bases. A receiver's virtual GetMessageMap gives the first table, and each
 * table's pfnGetBaseMap leads to the next. This root class supplies the empty table with no base,
 * where a walk ends. Window messages are only looked up here; the caller runs the entry found.
 */
#include "platform/ui/CCmdTarget.h"

#include "platform/ui/NCSystemeFenetres.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    // The null pfn marks the end of a table, so both loops below stop on it.
    static const AFX_MSGMAP_ENTRY entrees[] = {{0, 0, 0, 0, nullptr, nullptr}};
    static const AFX_MSGMAP carte = {nullptr, &entrees[0]};
    return &carte;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Commands and their updates travel as WM_COMMAND entries; WM_NOTIFY notifications come
    // with their code in the low word and WM_NOTIFY in the high word.
    UINT message = WM_COMMAND;
    UINT code = UINT(nCode);
    if (nCode != int(CN_UPDATE_COMMAND_UI) && (UINT(nCode) >> 16) == WM_NOTIFY) {
        message = WM_NOTIFY;
        // Notification codes are often negative, so the low word is sign-extended: 0xFFFE becomes
        // 0xFFFFFFFE, which equals UINT(-2) as the map entry stores it.
        code = UINT(short(LOWORD(nCode)));
    }
    for (const AFX_MSGMAP* carte = GetMessageMap(); carte;
         carte = carte->pfnGetBaseMap ? carte->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = carte->lpEntries; e->pfn; ++e) {
            if (e->nMessage != message || e->nCode != code || nID < e->nID || nID > e->nLastID) continue;
            // A query stops at the first match and runs nothing, so it has no side effects on the
            // target.
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                return TRUE;
            }
            NCAppelCarte appel;
            appel.message = message;
            appel.nID = nID;
            appel.pExtra = pExtra;
            // The first match decides: if its handler answers FALSE, later entries and base maps
            // are not tried for this target.
            return e->pfn(this, appel);
        }
    }
    return FALSE;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::TrouveMessage(const AFX_MSGMAP* carte, UINT message)
{
    for (; carte; carte = carte->pfnGetBaseMap ? carte->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = carte->lpEntries; e->pfn; ++e) {
            // Command and notification entries also need a code and an id to match, so they are
            // left to OnCmdMsg.
            if (e->nMessage == WM_COMMAND || e->nMessage == WM_NOTIFY) continue;
            if (e->nMessage == NC_MESSAGE_ENREGISTRE) {
                // The registered number is read through the pointer at each lookup, because it is
                // known only at run time.
                if (e->pnMessageEnregistre && *e->pnMessageEnregistre == message) return e;
                continue;
            }
            if (e->nMessage == message) return e;
        }
    }
    return nullptr;
}

void CCmdTarget::BeginWaitCursor() { NCSystemeFenetres::Instance().CurseurAttente(1); }

void CCmdTarget::EndWaitCursor() { NCSystemeFenetres::Instance().CurseurAttente(-1); }

void CCmdTarget::RestoreWaitCursor() { NCSystemeFenetres::Instance().CurseurAttente(0); }
