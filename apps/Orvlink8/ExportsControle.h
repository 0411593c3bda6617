#pragma once
// The functions a control's library exports, for the build whose identity ORVLINK_IDENTITE
// names (included once by each library's source).
#include <cstring>

#include "apps/Orvlink8/ControleUtilisateurs.h"
#include "platform/com/ModulesWin.h"

#define ORVLINK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The library's own path (stored form); empty when it does not fit the registry's server
// value whole (a path cut to the buffer would register another file as the server).
CString CheminBibliotheque()
{
    static int ancre;
    HMODULE m = GetModuleDeLAdresse(&ancre);
    char chemin[1024];
    const DWORD n = m ? GetModuleFileName(m, chemin, sizeof chemin) : 0;
    if (m) FreeLibrary(m);
    return n && n < sizeof chemin - 1 ? CString(chemin) : CString();
}

} // namespace

ORVLINK_EXPORT HRESULT DllRegisterServer()
{
    const CString serveur = CheminBibliotheque();
    return serveur.IsEmpty() ? SELFREG_E_CLASS : EnregistreControle(ORVLINK_IDENTITE, serveur);
}

ORVLINK_EXPORT HRESULT DllUnregisterServer() { return DesenregistreControle(ORVLINK_IDENTITE); }

ORVLINK_EXPORT HRESULT DllGetClassObject(const char* clsid, NCFabriqueClasse** fabrique)
{
    return ObjetClasse(ORVLINK_IDENTITE, clsid, fabrique);
}

ORVLINK_EXPORT HRESULT DllCanUnloadNow() { return ControleUtilisateurs::GetObjetsVivants() == 0 ? S_OK : S_FALSE; }
