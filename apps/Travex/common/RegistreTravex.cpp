/*
 * Holds one registry key under HKEY_CURRENT_USER for the object's life: the constructor opens or
 * creates it, and the destructor closes it. If the path is empty or the opening fails, the handle
 * stays null, so Lit returns false and Ecrit does nothing.
 */
#include "apps/Travex/common/RegistreTravex.h"

#include <cstring>
#include <vector>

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
    // Its size asked first: a long value (a deep stock path, a box of huge figures) is read
    // whole, not refused.
    DWORD taille = 0, type = 0;
    if (RegQueryValueEx(m_cle, nom, nullptr, &type, nullptr, &taille) != ERROR_SUCCESS) return false;
    // The spare zero byte ends the text even when the stored data has no terminator: 5 stored
    // bytes are read into a buffer of 6.
    std::vector<char> tampon(size_t(taille) + 1, '\0');
    if (RegQueryValueEx(m_cle, nom, nullptr, &type, reinterpret_cast<BYTE*>(tampon.data()), &taille) != ERROR_SUCCESS)
        return false;
    valeur = tampon.data();
    return true;
}

void NCCleTravex::Ecrit(const char* nom, const char* valeur)
{
    if (!m_cle) return;
    const char* v = valeur ? valeur : "";
    // The size counts the final zero, so "abc" is written as 4 bytes.
    RegSetValueEx(m_cle, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(v), DWORD(std::strlen(v) + 1));
}

} // namespace travex
