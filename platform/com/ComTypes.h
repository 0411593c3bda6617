#pragma once
// The COM scalar types, status codes and the automation value that our component layer,
// the CAD host's interface and the user-directory controls pass: HRESULT codes as COM
// gives them, dispatch identifiers, and a variant of the few automation types they use.
#include <cstdint>

#include "platform/mfc/CString.h"

typedef int32_t HRESULT;
typedef int32_t DISPID;

#define SUCCEEDED(hr) (HRESULT(hr) >= 0)
#define FAILED(hr) (HRESULT(hr) < 0)

#ifndef S_OK
#define S_OK HRESULT(0)
#endif
#ifndef S_FALSE
#define S_FALSE HRESULT(1)
#endif
#define E_NOTIMPL HRESULT(0x80004001u)
#define E_NOINTERFACE HRESULT(0x80004002u)
#define E_POINTER HRESULT(0x80004003u)
#define E_FAIL HRESULT(0x80004005u)
#define E_INVALIDARG HRESULT(0x80070057u)
#define CLASS_E_CLASSNOTAVAILABLE HRESULT(0x80040111u)
#define REGDB_E_CLASSNOTREG HRESULT(0x80040154u)
#define SELFREG_E_TYPELIB HRESULT(0x80040200u)
#define SELFREG_E_CLASS HRESULT(0x80040201u)
#define DISP_E_MEMBERNOTFOUND HRESULT(0x80020003u)
#define DISP_E_TYPEMISMATCH HRESULT(0x80020005u)
#define DISP_E_UNKNOWNNAME HRESULT(0x80020006u)
#define DISP_E_BADPARAMCOUNT HRESULT(0x8002000Eu)

// The standard dispatch identifier of a control's about box.
#define DISPID_ABOUTBOX DISPID(-552)
#define DISPID_UNKNOWN DISPID(-1)

// An automation value: empty, a 32-bit integer (VT_I4), a text (VT_BSTR, 8-bit here), a
// boolean (VT_BOOL: true is -1 as COM writes it) or an object pointer (VT_DISPATCH).
struct NCVariant {
    enum Type { VT_EMPTY = 0, VT_I4 = 3, VT_BSTR = 8, VT_DISPATCH = 9, VT_BOOL = 11 };

    NCVariant() = default;
    static NCVariant Entier(long v)
    {
        NCVariant r;
        r.vt = VT_I4;
        r.lVal = v;
        return r;
    }
    static NCVariant Texte(const CString& t)
    {
        NCVariant r;
        r.vt = VT_BSTR;
        r.bstrVal = t;
        return r;
    }
    static NCVariant Booleen(bool b)
    {
        NCVariant r;
        r.vt = VT_BOOL;
        r.boolVal = b ? -1 : 0;
        return r;
    }
    static NCVariant Objet(void* p)
    {
        NCVariant r;
        r.vt = VT_DISPATCH;
        r.pdispVal = p;
        return r;
    }
    void Clear() { *this = NCVariant(); }

    Type vt = VT_EMPTY;
    long lVal = 0;
    short boolVal = 0;
    CString bstrVal;
    void* pdispVal = nullptr;
};
