#pragma once
// Libraries loaded by name as Windows loads its DLLs: a program or a component library asks
// for "Wendrel.dll" and gets the shared library "Wendrel.so" of this platform, its path and
// its exported functions. Handles are counted: each LoadLibrary is undone by one FreeLibrary.
#include "platform/mfc/CString.h"
#include "platform/win32/WinTypes.h"

typedef struct HINSTANCE__* HMODULE;
typedef void (*FARPROC)();

// The library of a name. A ".dll" suffix (any case) names the ".so" file; a name with a
// folder is that file (stored form or host path). A bare name is found, in this order, among
// the libraries the process has loaded already, in the folders of the setting
// ORVANIX_MODULES (separated by ';', each in stored form or as a host path), in the running
// program's folder, and by the system loader's own search. Null when none loads.
HMODULE LoadLibrary(LPCSTR nom);
BOOL FreeLibrary(HMODULE module);
FARPROC GetProcAddress(HMODULE module, LPCSTR nom);

// The module's full path in stored form, cut to taille - 1 characters and ended by a zero; the
// number of characters written, 0 on failure. A null module names the running program.
DWORD GetModuleFileName(HMODULE module, LPSTR chemin, DWORD taille);

// The module that holds an address (a function of a library finds its own library), with a
// count of its own for FreeLibrary; null when the address lies in no module.
HMODULE GetModuleDeLAdresse(const void* adresse);
