#pragma once
// Late binding as automation does it: a client finds a method's dispatch identifier by its
// name and calls it by identifier with its arguments, in the order of the method's
// declaration (not reversed, as the raw IDispatch stack would have them). The object's class
// factory makes new objects for the component layer (RegistreCom.h).
#include <vector>

#include "platform/com/ComTypes.h"
#include "platform/win32/WinTypes.h"

// An object that shows a window in its container (an ActiveX control placed on a form).
class NCControleOle {
public:
    virtual ~NCControleOle() = default;
    // Creates the control's window as a child of the container's window, at rect (client
    // coordinates of the parent) with that id; null when it cannot.
    virtual HWND CreeFenetre(HWND parent, const RECT& rect, UINT id) = 0;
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
