#pragma once
// The registry calls of the Windows interface over two file-backed hives (RegistreFichier):
// HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER, each one text file in the registry export format.
// Every call reads the hive's file afresh, so values written by another program are seen;
// every change rewrites the file through a temporary file renamed over it.
#include <cstdint>

#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

typedef struct HKEY__* HKEY;
typedef DWORD REGSAM;

// HKEY_CLASSES_ROOT is the machine's classes, HKEY_LOCAL_MACHINE\SOFTWARE\Classes.
#define HKEY_CLASSES_ROOT ((HKEY)(uintptr_t)0x80000000u)
#define HKEY_CURRENT_USER ((HKEY)(uintptr_t)0x80000001u)
#define HKEY_LOCAL_MACHINE ((HKEY)(uintptr_t)0x80000002u)

#ifndef ERROR_SUCCESS
#define ERROR_SUCCESS 0L
#endif
#ifndef ERROR_FILE_NOT_FOUND
#define ERROR_FILE_NOT_FOUND 2L
#endif
#ifndef ERROR_ACCESS_DENIED
#define ERROR_ACCESS_DENIED 5L
#endif
#ifndef ERROR_INVALID_HANDLE
#define ERROR_INVALID_HANDLE 6L
#endif
#ifndef ERROR_INVALID_PARAMETER
#define ERROR_INVALID_PARAMETER 87L
#endif
#ifndef ERROR_MORE_DATA
#define ERROR_MORE_DATA 234L
#endif
#ifndef ERROR_CANTWRITE
#define ERROR_CANTWRITE 1013L
#endif
#ifndef ERROR_UNSUPPORTED_TYPE
#define ERROR_UNSUPPORTED_TYPE 1630L
#endif

#ifndef REG_NONE
#define REG_NONE 0
#endif
#ifndef REG_SZ
#define REG_SZ 1
#endif
#ifndef REG_EXPAND_SZ
#define REG_EXPAND_SZ 2
#endif
#ifndef REG_DWORD
#define REG_DWORD 4
#endif

#ifndef KEY_QUERY_VALUE
#define KEY_QUERY_VALUE 0x0001
#endif
#ifndef KEY_SET_VALUE
#define KEY_SET_VALUE 0x0002
#endif
#ifndef KEY_CREATE_SUB_KEY
#define KEY_CREATE_SUB_KEY 0x0004
#endif
#ifndef KEY_ENUMERATE_SUB_KEYS
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#endif
#ifndef KEY_READ
#define KEY_READ 0x20019
#endif
#ifndef KEY_WRITE
#define KEY_WRITE 0x20006
#endif
#ifndef KEY_ALL_ACCESS
#define KEY_ALL_ACCESS 0xF003F
#endif

#ifndef REG_OPTION_NON_VOLATILE
#define REG_OPTION_NON_VOLATILE 0
#endif
#ifndef REG_CREATED_NEW_KEY
#define REG_CREATED_NEW_KEY 1
#endif
#ifndef REG_OPENED_EXISTING_KEY
#define REG_OPENED_EXISTING_KEY 2
#endif

// Opens an existing key (a key also exists when a key below it does). ERROR_FILE_NOT_FOUND
// when the hive's file or the key is missing.
LONG RegOpenKeyEx(HKEY cle, LPCSTR sousCle, DWORD options, REGSAM acces, HKEY* resultat);

// Opens the key, creating it and its missing parents (and the hive's file) when needed.
LONG RegCreateKeyEx(HKEY cle, LPCSTR sousCle, DWORD reserve, LPSTR classe, DWORD options, REGSAM acces, void* securite,
                    HKEY* resultat, DWORD* disposition);

// Reads a value. With donnees null only the size is given; a buffer too small gives
// ERROR_MORE_DATA and the size needed. A string is given with its terminating zero.
LONG RegQueryValueEx(HKEY cle, LPCSTR nom, DWORD* reserve, DWORD* type, BYTE* donnees, DWORD* taille);

// Writes a string (REG_SZ, REG_EXPAND_SZ: up to the first zero within taille bytes) or a
// REG_DWORD value; needs a key opened with KEY_SET_VALUE.
LONG RegSetValueEx(HKEY cle, LPCSTR nom, DWORD reserve, DWORD type, const BYTE* donnees, DWORD taille);

LONG RegDeleteValue(HKEY cle, LPCSTR nom);

// Deletes the key and every key below it.
LONG RegDeleteKey(HKEY cle, LPCSTR sousCle);

LONG RegCloseKey(HKEY cle);

// The root key of the local registry (machine null or empty); another machine's is refused.
LONG RegConnectRegistry(LPCSTR machine, HKEY racine, HKEY* resultat);

// Where the hives and the installation lie (host paths, without a final '/').
//
// Installation folder: the setting ORVANIX_HOME when set; else the folder above the running
// program's folder when that program lies in a folder named "bin" and the folder above holds
// "data" (an installed tree: <home>/bin/Orvanix8, <home>/data/...); else the source tree the
// program was built from (a development build runs from build/<name>/bin).
// The installation folder is also published as ORVANIX_HOME in the process environment when
// that variable is not set, and the running program's folder as ORVANIX_BIN, so registry
// values written as "%ORVANIX_HOME%\..." or "%ORVANIX_BIN%\..." resolve.
CString GetRepertoireInstallation();

// The installed tree of a program folder: the folder above it when the program folder is
// named "bin" and the folder above holds "data"; empty otherwise.
CString InstallationDuProgramme(const char* dossierProgramme);

// The default installation the running program came with, whatever ORVANIX_HOME says: the
// installed tree above its "bin" folder (<home>/bin beside <home>/data, or
// <prefix>/lib/orvanix/bin beside <prefix>/share/orvanix/data), else the source tree it was
// built from.
CString GetInstallationParDefaut();

// The folder of the suite's programs: the setting ORVANIX_BIN, else the running program's.
CString GetRepertoireProgrammes();

// HKEY_LOCAL_MACHINE: the setting ORVANIX_HKLM, else <installation>/data/registry/HKLM.reg.
CString GetFichierRegistreMachine();

// HKEY_CURRENT_USER: the setting ORVANIX_HKCU, else <configuration>/halvorn/orvanix8/HKCU.reg,
// <configuration> being XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
CString GetFichierRegistreUtilisateur();
