/*
 * Keeps a process-wide list of registered tables behind one mutex and searches it by identifier.
 * The list holds only pointers and counts, so a resource that is found points straight into the
 * registered table.
 */
#include "platform/gdi/RessourcesBitmap.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct Tables {
    std::mutex verrou;
    std::vector<std::pair<const NCRessourceBitmap*, size_t>> liste;
};

Tables& LesTables()
{
    // Built on first use, so registering from another file's static initialiser works.
    static Tables t;
    return t;
}

} // namespace

void EnregistreRessourcesBitmap(const NCRessourceBitmap* table, size_t nombre)
{
    if (!table || nombre == 0) return;
    Tables& t = LesTables();
    std::lock_guard<std::mutex> garde(t.verrou);
    t.liste.emplace_back(table, nombre);
}

void RetireRessourcesBitmap(const NCRessourceBitmap* table)
{
    Tables& t = LesTables();
    std::lock_guard<std::mutex> garde(t.verrou);
    std::erase_if(t.liste, [table](const auto& e) { return e.first == table; });
}

const NCRessourceBitmap* TrouveRessourceBitmap(int identifiant)
{
    Tables& t = LesTables();
    std::lock_guard<std::mutex> garde(t.verrou);
    // Newest table first, which lets a later registration win.
    for (auto it = t.liste.rbegin(); it != t.liste.rend(); ++it)
        for (size_t i = 0; i < it->second; ++i)
            if (it->first[i].identifiant == identifiant) return &it->first[i];
    return nullptr;
}
