#pragma once
// DDE conversations between the suite's programs, as the Windows DDE management library
// offers them (instances with a callback, string handles, services, conversations, request,
// poke, execute and advise transactions), carried over local stream sockets: a registered
// service listens on "<runtime folder>/orvanix-dde/<installation>/<SERVICE>", the runtime
// folder being XDG_RUNTIME_DIR, or a folder of the user's own under /tmp, and <installation>
// a key of the installation folder (ORVANIX_HOME), so that programs meet the services of
// their own installation only. The folders are the user's alone
// (mode 0700, checked), and a server accepts only peers of its own user, checked with the
// socket's peer credentials. Frames are length-prefixed and read strictly: a malformed frame
// ends its conversation.
//
// Threads: a server instance reads its sockets on a thread of its own and queues what
// arrives; the callback runs only on the thread that calls DdeTraiteEnAttente, which the
// owner calls when its wake function tells it that work waits (a window program posts that
// call to its interface thread), so the callback never runs inside the reading thread. A
// client's transactions are synchronous: while one waits for its answer, the instances of
// the calling thread keep being served, so a program may talk to its own service.
#include <sys/types.h>

#include "platform/win32/WinTypes.h"

typedef struct HSZ__* HSZ;
typedef struct HCONV__* HCONV;
typedef struct HCONVLIST__* HCONVLIST;
typedef struct HDDEDATA__* HDDEDATA;
typedef uintptr_t ULONG_PTR;

typedef HDDEDATA (*PFNCALLBACK)(UINT uType, UINT uFmt, HCONV hconv, HSZ hsz1, HSZ hsz2, HDDEDATA hdata,
                                ULONG_PTR dwData1, ULONG_PTR dwData2);

// Transaction types.
enum : UINT {
    XTYP_ERROR = 0x8002,
    XTYP_ADVDATA = 0x4010,
    XTYP_ADVREQ = 0x2022,
    XTYP_ADVSTART = 0x1030,
    XTYP_ADVSTOP = 0x8040,
    XTYP_EXECUTE = 0x4050,
    XTYP_CONNECT = 0x1062,
    XTYP_CONNECT_CONFIRM = 0x8072,
    XTYP_XACT_COMPLETE = 0x8080,
    XTYP_POKE = 0x4090,
    XTYP_REGISTER = 0x80A2,
    XTYP_REQUEST = 0x20B0,
    XTYP_DISCONNECT = 0x80C2,
    XTYP_UNREGISTER = 0x80D2,
    XTYP_WILDCONNECT = 0x20E2,
};

// Errors (DdeGetLastError).
enum : UINT {
    DMLERR_NO_ERROR = 0,
    DMLERR_ADVACKTIMEOUT = 0x4000,
    DMLERR_BUSY = 0x4001,
    DMLERR_DATAACKTIMEOUT = 0x4002,
    DMLERR_DLL_NOT_INITIALIZED = 0x4003,
    DMLERR_DLL_USAGE = 0x4004,
    DMLERR_EXECACKTIMEOUT = 0x4005,
    DMLERR_INVALIDPARAMETER = 0x4006,
    DMLERR_MEMORY_ERROR = 0x4008,
    DMLERR_NOTPROCESSED = 0x4009,
    DMLERR_NO_CONV_ESTABLISHED = 0x400a,
    DMLERR_POKEACKTIMEOUT = 0x400b,
    DMLERR_SYS_ERROR = 0x400f,
    DMLERR_UNADVACKTIMEOUT = 0x4010,
};

// Acknowledgement flags of a transaction's answer.
enum : UINT { DDE_FACK = 0x8000, DDE_FBUSY = 0x4000, DDE_FNOTPROCESSED = 0 };

// Name service commands, code page, clipboard text format, conversation status bits.
enum : UINT { DNS_REGISTER = 1, DNS_UNREGISTER = 2 };
enum : int { CP_WINANSI = 1004 };
enum : UINT { CF_TEXT = 1 };
enum : UINT { ST_CONNECTED = 0x0001, ST_ADVISE = 0x0002, ST_ISLOCAL = 0x0004, ST_CLIENT = 0x0010, ST_ISSELF = 0x0100 };
enum : DWORD { QID_SYNC = 0xFFFFFFFF };
enum : UINT { HDATA_APPOWNED = 0x0001 };
enum : DWORD { TIMEOUT_ASYNC = 0xFFFFFFFF };

struct HSZPAIR {
    HSZ hszSvc;
    HSZ hszTopic;
};

// What DdeQueryConvInfo tells of a conversation.
struct CONVINFO {
    DWORD cb = sizeof(CONVINFO);
    HCONV hConvPartner = nullptr;
    HSZ hszSvcPartner = nullptr;
    HSZ hszTopic = nullptr;
    UINT wStatus = 0;
    UINT wLastError = 0;
};

UINT DdeInitialize(DWORD* pidInst, PFNCALLBACK pfnCallback, DWORD afCmd, DWORD ulRes);
// Ends every conversation, unregisters the services and forgets the instance.
BOOL DdeUninitialize(DWORD idInst);
UINT DdeGetLastError(DWORD idInst);

// String handles: the text of a name, compared without regard to case.
HSZ DdeCreateStringHandle(DWORD idInst, const char* psz, int iCodePage);
BOOL DdeFreeStringHandle(DWORD idInst, HSZ hsz);
BOOL DdeKeepStringHandle(DWORD idInst, HSZ hsz);
// Copies the text (at most cchMax - 1 characters and a zero); its length. With no buffer,
// only the length.
DWORD DdeQueryString(DWORD idInst, HSZ hsz, char* psz, DWORD cchMax, int iCodePage);
int DdeCmpStringHandles(HSZ hsz1, HSZ hsz2);

// Registers (or unregisters) a service name: its socket is made, readable by this user only.
HDDEDATA DdeNameService(DWORD idInst, HSZ hsz1, HSZ hsz2, UINT afCmd);

// Client side.
HCONV DdeConnect(DWORD idInst, HSZ hszService, HSZ hszTopic, void* pCC);
BOOL DdeDisconnect(HCONV hConv);
// Every service of the runtime folder (or the one named) asked for its topics (or the one
// named); one conversation per pair it answers.
HCONVLIST DdeConnectList(DWORD idInst, HSZ hszService, HSZ hszTopic, HCONVLIST hConvList, void* pCC);
HCONV DdeQueryNextServer(HCONVLIST hConvList, HCONV hConvPrev);
BOOL DdeDisconnectList(HCONVLIST hConvList);
// A synchronous transaction (XTYP_REQUEST, XTYP_POKE, XTYP_EXECUTE, XTYP_ADVSTART,
// XTYP_ADVSTOP); a request answers a data handle the caller frees, the others TRUE when
// acknowledged. pdwResult receives the answer's flags.
HDDEDATA DdeClientTransaction(BYTE* pData, DWORD cbData, HCONV hConv, HSZ hszItem, UINT wFmt, UINT wType,
                              DWORD dwTimeout, DWORD* pdwResult);
UINT DdeQueryConvInfo(HCONV hConv, DWORD idTransaction, CONVINFO* pConvInfo);

// Server side: the advise loops on the topic and item ask the callback for their data
// (XTYP_ADVREQ) and send it to their clients.
BOOL DdePostAdvise(DWORD idInst, HSZ hszTopic, HSZ hszItem);

// Data handles.
HDDEDATA DdeCreateDataHandle(DWORD idInst, const BYTE* pSrc, DWORD cb, DWORD cbOff, HSZ hszItem, UINT wFmt, UINT afCmd);
BYTE* DdeAccessData(HDDEDATA hData, DWORD* pcbDataSize);
BOOL DdeUnaccessData(HDDEDATA hData);
DWORD DdeGetData(HDDEDATA hData, BYTE* pDst, DWORD cbMax, DWORD cbOff);
BOOL DdeFreeDataHandle(HDDEDATA hData);

// Of this layer: the function the reading thread of a server instance calls (on its own
// thread) when work waits; runs the waiting work on the calling thread and answers how many
// transactions (and advise data of client conversations) were served.
typedef void (*NCDdeReveil)(void* contexte);
void DdeSetReveil(DWORD idInst, NCDdeReveil reveil, void* contexte);
int DdeTraiteEnAttente(DWORD idInst);
// The user whose peers a server accepts: by default the process's own.
void DdeSetUtilisateurAccepte(DWORD idInst, uid_t utilisateur);
// The peer check: true only for a peer whose credentials can be read and whose user is the
// accepted one.
bool DdePairAccepte(int socket, uid_t utilisateur);
// The folder of the services' sockets of this installation (made if missing, the user's
// own); empty when it cannot be made safely.
const char* DdeDossierServices(char* tampon, size_t taille);
