#pragma once
// The Z-buffer kernel state that the kit's grids and cuts run on: one kernel of the kit's own,
// its storage bound (the scratch tile of the rasteriser lives there), and the alert codes of
// one cut: with marking, faces cut by the non-cutting part of a tool are marked and noted.
#include <memory>

struct ZBEtatNoyau;

class NCNoyauDexel {
public:
    NCNoyauDexel();
    ~NCNoyauDexel();
    NCNoyauDexel(const NCNoyauDexel&) = delete;
    NCNoyauDexel& operator=(const NCNoyauDexel&) = delete;
    ZBEtatNoyau& Noyau() { return *m_noyau; }

    class Coupe {
    public:
        Coupe(ZBEtatNoyau& noyau, bool marquage);
        ~Coupe();
        Coupe(const Coupe&) = delete;
        Coupe& operator=(const Coupe&) = delete;
        // True when a marked face entered the stock since the cut began.
        bool MarqueEntree() const;

    private:
        ZBEtatNoyau& m_noyau;
    };

private:
    std::unique_ptr<ZBEtatNoyau> m_noyau;
};
