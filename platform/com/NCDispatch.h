#pragma once
// Late binding as automation does it: a client finds a method's dispatch identifier by its
// name and calls it by identifier with its arguments, in the order of the method's
// declaration (not reversed, as the raw IDispatch stack would have them). The object's class
// factory makes new objects for the component layer (RegistreCom.h).
#include <map>
#include <string>
#include <vector>

#include "platform/com/ComTypes.h"
#include "platform/win32/WinTypes.h"

// The properties a container keeps of a control in its form's file, as named 32-bit values,
// and the direction they go: loaded into the control or saved from it.
class NCEchangeProprietes {
public:
    NCEchangeProprietes(bool chargement, std::map<std::string, DWORD>& valeurs)
        : m_bChargement(chargement), m_valeurs(valeurs)
    {
    }
    bool IsLoading() const { return m_bChargement; }
    // A value: saved as it is, or loaded (the default when the file holds none).
    void Echange(const char* nom, DWORD& valeur, DWORD defaut)
    {
        if (!m_bChargement) {
            m_valeurs[nom] = valeur;
            return;
        }
        const auto i = m_valeurs.find(nom);
        valeur = i == m_valeurs.end() ? defaut : i->second;
    }
    // The control's version (major in the high word, minor in the low one), under "_Version".
    void ExchangeVersion(DWORD& version, DWORD defaut) { Echange("_Version", version, defaut); }

private:
    bool m_bChargement;
    std::map<std::string, DWORD>& m_valeurs;
};

// An object that shows a window in its container (an ActiveX control placed on a form, or a
// control's property page placed in the container's property frame).
class NCControleOle {
public:
    virtual ~NCControleOle() = default;
    // Creates the control's window as a child of the container's window, at rect (client
    // coordinates of the parent) with that id; null when it cannot.
    virtual HWND CreeFenetre(HWND parent, const RECT& rect, UINT id) = 0;
    // Loads or saves the control's properties; a control that keeps none has nothing to do.
    virtual void DoPropExchange(NCEchangeProprietes&) {}
};

class NCDispatch {
public:
    virtual ~NCDispatch() = default;
    // DISP_E_MEMBERNOTFOUND for an unknown identifier, DISP_E_BADPARAMCOUNT or
    // DISP_E_TYPEMISMATCH for arguments that do not fit; resultat may be null.
    virtual HRESULT Invoke(DISPID id, const std::vector<NCVariant>& arguments, NCVariant* resultat) = 0;
    // The identifier of a method by its name, without regard to case; DISP_E_UNKNOWNNAME.
    virtual HRESULT GetIDOfName(const char* nom, DISPID* id) = 0;
    // The object's control interface; null when it is no control.
    virtual NCControleOle* GetControle() { return nullptr; }
};

class NCFabriqueClasse {
public:
    virtual ~NCFabriqueClasse() = default;
    // A new object the caller owns; null when it cannot be made.
    virtual NCDispatch* CreateInstance() = 0;
};

// The entry points a component library exports with plain C names.
extern "C" {
typedef HRESULT (*PFN_DllGetClassObject)(const char* clsid, NCFabriqueClasse** fabrique);
typedef HRESULT (*PFN_DllRegisterServer)();
typedef HRESULT (*PFN_DllUnregisterServer)();
typedef HRESULT (*PFN_DllCanUnloadNow)();
}
