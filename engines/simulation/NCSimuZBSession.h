#pragma once
// One simulated view of a Z-buffer run: the kernel's per-view storage for that view (its
// depth grids, cutting records, view and placement blocks), the view it serves and the
// rectangles of what changed. The engine aims its kernel at a session's storage before it
// works for that view (ZBLieStockage), so sessions are switched by pointers, not by copies.
#include <memory>

#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tiles/ZBGrilleTuiles.h"

class CGL;
class NCAttribut;

// A scene object that has a depth grid: its attribute in the plan's state and in the engine's.
struct NCAttributCorrespondance {
    NCAttribut* gamme = nullptr;
    NCAttribut* moteur = nullptr;
};

// The view of a session, and one value.
struct NCSimuCorrespondance {
    CGL* vue = nullptr;
    int valeur = 0;
};

class NCSimuZBSession {
public:
    // Grids of a session, one per object correspondence.
    static constexpr int NB_GRILLES = 8;

    NCSimuZBSession();
    NCSimuZBSession(const NCSimuZBSession&) = delete;
    NCSimuZBSession& operator=(const NCSimuZBSession&) = delete;
    virtual ~NCSimuZBSession();

    // Every grid emptied of its tiles and given a fresh header; the changed ranges cleared.
    void ReinitGrilles(const ZBEtatNoyau& k);

    ZBStockageVue& GetStockage() { return *m_pStockage; }
    ZBGrilleTuiles* GetGrille(int i) { return i >= 0 && i < NB_GRILLES ? &m_pStockage->grilles[i] : nullptr; }
    CGL* GetVue() const { return m_pVue; }
    void SetVue(CGL* vue) { m_pVue = vue; }
    // What grid i changed since the last display update, in tiles.
    ZBPlageModifiee& GetPlage(int i) { return m_plages[i]; }
    // Grid i drawn in this view: 0 hidden, 1 drawn, 2 drawn in the view's fifth mode.
    int GetVisibilite(int i) const { return m_visibilites[i]; }
    void SetVisibilite(int i, int v) { m_visibilites[i] = v; }
    // Grid i hidden in this view by the user (the show and hide command).
    bool IsCache(int i) const { return i >= 0 && i < NB_GRILLES && m_caches[i]; }
    void SetCache(int i, bool cache)
    {
        if (i >= 0 && i < NB_GRILLES) m_caches[i] = cache;
    }

private:
    std::unique_ptr<ZBStockageVue> m_pStockage;
    CGL* m_pVue = nullptr;
    ZBPlageModifiee m_plages[NB_GRILLES] = {};
    int m_visibilites[NB_GRILLES] = {};
    bool m_caches[NB_GRILLES] = {};
};
