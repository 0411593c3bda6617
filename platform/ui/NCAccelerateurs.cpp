/*
 * Keeps accelerator tables and turns matching key messages into commands. A handle is the address
 * of a vector of entries, owned either by the resource module or by the map in Tables, and Table
 * resolves both kinds. TranslateAccelerator sends the command synchronously, so the handler has
 * finished when it returns.
 */
#include "platform/ui/NCAccelerateurs.h"

#include <algorithm>

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/CWnd.h"
#include "platform/ui/NCSystemeFenetres.h"

namespace {

// The tables built at run time, by handle; the resource tables are the module's own.
struct TablesAccelerateurs {
    std::map<uintptr_t, std::unique_ptr<std::vector<ACCEL>>> tables;
};

TablesAccelerateurs& Tables()
{
    static TablesAccelerateurs t;
    return t;
}

// A handle not in the map is taken to be the address of a resource table, without further check. A
// handle must therefore not be used once DestroyAcceleratorTable has freed its table.
const std::vector<ACCEL>* Table(HACCEL h)
{
    if (!h) return nullptr;
    auto& t = Tables().tables;
    auto i = t.find(reinterpret_cast<uintptr_t>(h));
    if (i != t.end()) return i->second.get();
    return reinterpret_cast<const std::vector<ACCEL>*>(h);
}

} // namespace

HACCEL LoadAccelerators(UINT nIDResource)
{
    const NCModuleRessources* r = NCSystemeFenetres::Instance().GetRessources();
    const std::vector<ACCEL>* table = r ? r->GetAccelerateurs(nIDResource) : nullptr;
    return table ? reinterpret_cast<HACCEL>(const_cast<std::vector<ACCEL>*>(table)) : nullptr;
}

HACCEL CreateAcceleratorTable(const ACCEL* entrees, int nombre)
{
    if (!entrees || nombre <= 0) return nullptr;
    auto table = std::make_unique<std::vector<ACCEL>>(entrees, entrees + nombre);
    const auto h = reinterpret_cast<uintptr_t>(table.get());
    Tables().tables[h] = std::move(table);
    return reinterpret_cast<HACCEL>(h);
}

// Resource tables are not in the map: for them this returns FALSE and frees nothing.
BOOL DestroyAcceleratorTable(HACCEL h) { return Tables().tables.erase(reinterpret_cast<uintptr_t>(h)) ? TRUE : FALSE; }

int CopyAcceleratorTable(HACCEL h, ACCEL* entrees, int nombre)
{
    const std::vector<ACCEL>* table = Table(h);
    if (!table) return 0;
    if (!entrees) return int(table->size());
    const int n = std::min(nombre, int(table->size()));
    std::copy(table->begin(), table->begin() + n, entrees);
    return n;
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, const MSG* pMsg)
{
    const std::vector<ACCEL>* table = Table(hAccTable);
    if (!table || !pMsg || !IsWindow(hWnd)) return 0;
    const bool touche = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    const bool caractere = pMsg->message == WM_CHAR || pMsg->message == WM_SYSCHAR;
    if (!touche && !caractere) return 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    for (const ACCEL& a : *table) {
        // Virtual-key entries match key-down messages and all three modifiers: Ctrl+S does not
        // match Ctrl+Shift+S. Character entries compare Alt alone, since Shift and Ctrl already
        // show in the character received.
        bool correspond = false;
        if (a.fVirt & FVIRTKEY)
            correspond = touche && WORD(pMsg->wParam) == a.key && shift == ((a.fVirt & FSHIFT) != 0) &&
                         ctrl == ((a.fVirt & FCONTROL) != 0) && alt == ((a.fVirt & FALT) != 0);
        else
            correspond = caractere && WORD(pMsg->wParam) == a.key && alt == ((a.fVirt & FALT) != 0);
        if (!correspond) continue;
        ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        // The first matching entry wins. The table is not touched after the send, and 1 is
        // returned whatever the handler did.
        return 1;
    }
    return 0;
}
