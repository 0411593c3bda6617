#include "apps/Travex/common/RegistreTravex.h"

#include <cstring>

namespace travex {

NCCleTravex::NCCleTravex(const CString& chemin, bool cree)
{
    if (chemin.IsEmpty()) return;
    HKEY cle = nullptr;
    DWORD disposition = 0;
    const LONG etat =
        cree ? RegCreateKeyEx(HKEY_CURRENT_USER, chemin, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &cle, &disposition)
             : RegOpenKeyEx(HKEY_CURRENT_USER, chemin, 0, KEY_ALL_ACCESS, &cle);
    if (etat == ERROR_SUCCESS) m_cle = cle;
}

NCCleTravex::~NCCleTravex()
{
    if (m_cle) RegCloseKey(m_cle);
}

bool NCCleTravex::Lit(const char* nom, CString& valeur) const
{
    valeur.Empty();
    if (!m_cle) return false;
    char tampon[256] = {};
    DWORD taille = sizeof(tampon) - 1, type = 0;
    if (RegQueryValueEx(m_cle, nom, nullptr, &type, reinterpret_cast<BYTE*>(tampon), &taille) != ERROR_SUCCESS)
        return false;
    tampon[sizeof(tampon) - 1] = 0;
    valeur = tampon;
    return true;
}

void NCCleTravex::Ecrit(const char* nom, const char* valeur)
{
    if (!m_cle) return;
    const char* v = valeur ? valeur : "";
    RegSetValueEx(m_cle, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(v), DWORD(std::strlen(v) + 1));
}

} // namespace travex
