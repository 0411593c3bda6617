/*
 * Turns a class name into a new window object: a fixed table of standard controls is tried first,
 * then the runtime class registry, and last a plain CWnd. The caller gets an object even for a
 * null or unknown name.
 */
#include "platform/ui/NCClassesFenetres.h"

#include <cstring>
#include <strings.h>

#include "platform/ui/CAnimateCtrl.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CTabCtrl.h"
#include "platform/ui/CTreeCtrl.h"

namespace NCClassesFenetres {

CWnd* Cree(const char* nom)
{
    // A null name is taken as an empty one, since strcasecmp must not be given null.
    const char* n = nom ? nom : "";
    const struct {
        const char* classe;
        CWnd* (*fabrique)();
    } standards[] = {
        {"Button", [] { return static_cast<CWnd*>(new CButton); }},
        {"Edit", [] { return static_cast<CWnd*>(new CEdit); }},
        {"Static", [] { return static_cast<CWnd*>(new CStatic); }},
        {"ComboBox", [] { return static_cast<CWnd*>(new CComboBox); }},
        {"ListBox", [] { return static_cast<CWnd*>(new CListBox); }},
        {"SysTreeView32", [] { return static_cast<CWnd*>(new CTreeCtrl); }},
        {"SysListView32", [] { return static_cast<CWnd*>(new CListCtrl); }},
        {"SysTabControl32", [] { return static_cast<CWnd*>(new CTabCtrl); }},
        {"msctls_trackbar32", [] { return static_cast<CWnd*>(new CSliderCtrl); }},
        {"msctls_updown32", [] { return static_cast<CWnd*>(new CSpinButtonCtrl); }},
        {"msctls_progress32", [] { return static_cast<CWnd*>(new CProgressCtrl); }},
        {"SysAnimate32", [] { return static_cast<CWnd*>(new CAnimateCtrl); }},
    };
    // Case is ignored, as Windows does for class names: "BUTTON" and "button" both give a CButton.
    for (const auto& s : standards)
        if (strcasecmp(s.classe, n) == 0) return s.fabrique();
    // The IsDerivedFrom test is what makes the downcast from CObject valid. A class that is no
    // window, or whose CreateObject gives null, falls through to the plain window.
    if (const CRuntimeClass* classe = CRuntimeClass::FromName(n))
        if (classe->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
            if (CObject* objet = classe->CreateObject()) return static_cast<CWnd*>(objet);
    return new CWnd;
}

} // namespace NCClassesFenetres
