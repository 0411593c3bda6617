// A component library for the tests: one class whose object answers its method "Double" by
// twice its argument.
#include <cstring>

#include "platform/com/NCDispatch.h"

namespace {

// Knows one method, identifier 1. The identifier is checked before the number of arguments, so an
// unknown method is reported as such whatever it was given.
class Doubleur : public NCDispatch {
public:
    HRESULT Invoke(DISPID id, const std::vector<NCVariant>& arguments, NCVariant* resultat) override
    {
        if (id != 1) return DISP_E_MEMBERNOTFOUND;
        if (arguments.size() != 1) return DISP_E_BADPARAMCOUNT;
        if (resultat) *resultat = NCVariant::Entier(2 * arguments[0].lVal);
        return S_OK;
    }
    HRESULT GetIDOfName(const char* nom, DISPID* id) override
    {
        if (std::strcmp(nom, "Double") != 0) return DISP_E_UNKNOWNNAME;
        *id = 1;
        return S_OK;
    }
};

class Fabrique : public NCFabriqueClasse {
public:
    NCDispatch* CreateInstance() override { return new Doubleur; }
};

} // namespace

// Plain C linkage and default visibility keep the name findable by GetProcAddress.
extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(const char* clsid, NCFabriqueClasse** f)
{
    // The one factory lives as long as the library and is lent to the caller; only the objects it
    // makes are the caller's to delete.
    static Fabrique fabrique;
    if (std::strcmp(clsid, "{00000000-0000-0000-0000-0000000000D2}") != 0) return CLASS_E_CLASSNOTAVAILABLE;
    *f = &fabrique;
    return S_OK;
}
