#pragma once
// The receivers of commands and messages, and their message maps.
//
// A message map is a static table of entries, one a message, command or notification the
// class handles, chained to the table of its base class; BEGIN_MESSAGE_MAP and
// END_MESSAGE_MAP build it, the ON_ macros add entries. Each entry holds a small function
// that unpacks the message parameters and calls the member the macro names, so a map is
// checked by the compiler like any call. OnCmdMsg walks the chain for commands (CN_COMMAND),
// their interface updates (CN_UPDATE_COMMAND_UI, with a CCmdUI), control notifications and
// WM_NOTIFY notifications; the windows walk it for their messages (CWnd::OnWndMsg).
#include "platform/mfc/CObject.h"
#include "platform/ui/WinMessages.h"

class CCmdTarget;
class CCmdUI;

// One call through a map entry: the message and its parameters in, the result out.
struct NCAppelCarte {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT nID = 0;
    void* pExtra = nullptr;
    LRESULT lResult = 0;
};

// The function of an entry: TRUE when the call counts as handled.
typedef BOOL (*NCAppelEntree)(CCmdTarget* cible, NCAppelCarte& appel);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;                   // window message; WM_COMMAND for commands and control notifications, WM_NOTIFY
    UINT nCode;                      // CN_COMMAND, CN_UPDATE_COMMAND_UI, a control notification or a WM_NOTIFY code
    UINT nID;                        // first control or command id
    UINT nLastID;                    // last id of a range
    const UINT* pnMessageEnregistre; // a message registered at run time (RegisterWindowMessage)
    NCAppelEntree pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// The extra argument of a WM_NOTIFY command call.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// Filled instead of calling the handler: which target would handle the command.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
};

// The marker of an entry that compares with a registered message.
#define NC_MESSAGE_ENREGISTRE 0xC000u

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    ~CCmdTarget() override = default;

    // Routes a command through this target's map: a handler found is called (or, with
    // pHandlerInfo, only named) and the answer is TRUE.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    virtual const AFX_MSGMAP* GetMessageMap() const;
    static const AFX_MSGMAP* GetThisMessageMap();

    // The wait cursor over the whole application (nested calls count).
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The first entry of the chain that takes this window message (registered messages included).
    static const AFX_MSGMAP_ENTRY* TrouveMessage(const AFX_MSGMAP* carte, UINT message);
};

#define DECLARE_MESSAGE_MAP()                                                                                          \
public:                                                                                                                \
    static const AFX_MSGMAP* GetThisMessageMap();                                                                      \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(classe, base)                                                                                \
    const AFX_MSGMAP* classe::GetMessageMap() const { return GetThisMessageMap(); }                                    \
    const AFX_MSGMAP* classe::GetThisMessageMap()                                                                      \
    {                                                                                                                  \
        typedef classe ThisClass;                                                                                      \
        typedef base TheBaseClass;                                                                                     \
        static_assert(sizeof(ThisClass) > 0);                                                                          \
        static const AFX_MSGMAP_ENTRY entrees[] = {

#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, nullptr, nullptr                                                                                   \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const AFX_MSGMAP carte = {&TheBaseClass::GetThisMessageMap, &entrees[0]};                                   \
    return &carte;                                                                                                     \
    }

// Commands: void fn(); a range: void fn(UINT id); extended: BOOL fn(UINT id), FALSE routes on.
#define ON_COMMAND(id, fn)                                                                                             \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(id), nullptr, [](CCmdTarget* c, NCAppelCarte&) -> BOOL {                   \
         static_cast<ThisClass*>(c)->fn();                                                                             \
         return TRUE;                                                                                                  \
     }},
#define ON_COMMAND_RANGE(id, dernier, fn)                                                                              \
    {WM_COMMAND, CN_COMMAND, UINT(id), UINT(dernier), nullptr, [](CCmdTarget* c, NCAppelCarte& a) -> BOOL {            \
         static_cast<ThisClass*>(c)->fn(a.nID);                                                                        \
         return TRUE;                                                                                                  \
     }},
#define ON_COMMAND_EX(id, fn)                                                                                          \
    {WM_COMMAND, CN_COMMAND,                                                                                           \
     UINT(id),   UINT(id),                                                                                             \
     nullptr,    [](CCmdTarget* c, NCAppelCarte& a) -> BOOL { return static_cast<ThisClass*>(c)->fn(a.nID); }},
#define ON_COMMAND_EX_RANGE(id, dernier, fn)                                                                           \
    {WM_COMMAND, CN_COMMAND,                                                                                           \
     UINT(id),   UINT(dernier),                                                                                        \
     nullptr,    [](CCmdTarget* c, NCAppelCarte& a) -> BOOL { return static_cast<ThisClass*>(c)->fn(a.nID); }},
// Interface updates: void fn(CCmdUI*); the handler may call CCmdUI::ContinueRouting.
#define ON_UPDATE_COMMAND_UI_RANGE(id, dernier, fn)                                                                    \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, UINT(id), UINT(dernier), nullptr, [](CCmdTarget* c, NCAppelCarte& a) -> BOOL {  \
         CCmdUI* u = static_cast<CCmdUI*>(a.pExtra);                                                                   \
         u->m_bContinueRouting = FALSE;                                                                                \
         static_cast<ThisClass*>(c)->fn(u);                                                                            \
         return !u->m_bContinueRouting;                                                                                \
     }},
#define ON_UPDATE_COMMAND_UI(id, fn) ON_UPDATE_COMMAND_UI_RANGE(id, id, fn)
// Control notifications of WM_COMMAND: void fn(); a range: void fn(UINT id).
#define ON_CONTROL(code, id, fn)                                                                                       \
    {WM_COMMAND, UINT(code), UINT(id), UINT(id), nullptr, [](CCmdTarget* c, NCAppelCarte&) -> BOOL {                   \
         static_cast<ThisClass*>(c)->fn();                                                                             \
         return TRUE;                                                                                                  \
     }},
#define ON_CONTROL_RANGE(code, id, dernier, fn)                                                                        \
    {WM_COMMAND, UINT(code), UINT(id), UINT(dernier), nullptr, [](CCmdTarget* c, NCAppelCarte& a) -> BOOL {            \
         static_cast<ThisClass*>(c)->fn(a.nID);                                                                        \
         return TRUE;                                                                                                  \
     }},
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
// WM_NOTIFY: void fn(NMHDR*, LRESULT*); a range: void fn(UINT id, NMHDR*, LRESULT*);
// extended: BOOL fn(UINT id, NMHDR*, LRESULT*), FALSE routes on.
#define ON_NOTIFY(code, id, fn)                                                                                        \
    {WM_NOTIFY, UINT(code), UINT(id), UINT(id), nullptr, [](CCmdTarget* c, NCAppelCarte& a) -> BOOL {                  \
         AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(a.pExtra);                                                           \
         static_cast<ThisClass*>(c)->fn(n->pNMHDR, n->pResult);                                                        \
         return TRUE;                                                                                                  \
     }},
#define ON_NOTIFY_RANGE(code, id, dernier, fn)                                                                         \
    {WM_NOTIFY, UINT(code), UINT(id), UINT(dernier), nullptr, [](CCmdTarget* c, NCAppelCarte& a) -> BOOL {             \
         AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(a.pExtra);                                                           \
         static_cast<ThisClass*>(c)->fn(a.nID, n->pNMHDR, n->pResult);                                                 \
         return TRUE;                                                                                                  \
     }},
#define ON_NOTIFY_EX(code, id, fn)                                                                                     \
    {WM_NOTIFY, UINT(code), UINT(id), UINT(id), nullptr, [](CCmdTarget* c, NCAppelCarte& a) -> BOOL {                  \
         AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(a.pExtra);                                                           \
         return static_cast<ThisClass*>(c)->fn(a.nID, n->pNMHDR, n->pResult);                                          \
     }},
#define ON_NOTIFY_EX_RANGE(code, id, dernier, fn)                                                                      \
    {WM_NOTIFY, UINT(code), UINT(id), UINT(dernier), nullptr, [](CCmdTarget* c, NCAppelCarte& a) -> BOOL {             \
         AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(a.pExtra);                                                           \
         return static_cast<ThisClass*>(c)->fn(a.nID, n->pNMHDR, n->pResult);                                          \
     }},
// Any message: LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(message, fn)                                                                                        \
    {UINT(message), 0, 0, 0, nullptr, [](CCmdTarget* c, NCAppelCarte& a) -> BOOL {                                     \
         a.lResult = static_cast<ThisClass*>(c)->fn(a.wParam, a.lParam);                                               \
         return TRUE;                                                                                                  \
     }},
#define ON_REGISTERED_MESSAGE(variable, fn)                                                                            \
    {NC_MESSAGE_ENREGISTRE, 0, 0, 0, &variable, [](CCmdTarget* c, NCAppelCarte& a) -> BOOL {                           \
         a.lResult = static_cast<ThisClass*>(c)->fn(a.wParam, a.lParam);                                               \
         return TRUE;                                                                                                  \
     }},
// A control's own notifications, reflected back by its parent: void fn(), void fn(NMHDR*, LRESULT*).
#define ON_CONTROL_REFLECT(code, fn)                                                                                   \
    {WM_REFLECT_BASE + WM_COMMAND, UINT(code), 0, 0, nullptr, [](CCmdTarget* c, NCAppelCarte&) -> BOOL {               \
         static_cast<ThisClass*>(c)->fn();                                                                             \
         return TRUE;                                                                                                  \
     }},
#define ON_NOTIFY_REFLECT(code, fn)                                                                                    \
    {WM_REFLECT_BASE + WM_NOTIFY, UINT(code), 0, 0, nullptr, [](CCmdTarget* c, NCAppelCarte& a) -> BOOL {              \
         AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(a.pExtra);                                                           \
         static_cast<ThisClass*>(c)->fn(n->pNMHDR, n->pResult);                                                        \
         return TRUE;                                                                                                  \
     }},
