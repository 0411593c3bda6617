#pragma once
// What the kit's cuts need of the Z-buffer kernel's state: its storage bound (the scratch
// tile of the rasteriser lives there) and the alert codes of a cut set and restored around
// it, so that a Z-buffer run and the kit never see each other's codes.
#include <cstdint>

class NCNoyauDexel {
public:
    // Binds the kernel's storage when no kernel run has done it.
    static void Prepare();

    // The codes of one cut: with marquage, faces cut by the non-cutting part of a tool are
    // marked and noted. Restores the kernel's codes when it ends.
    class Coupe {
    public:
        explicit Coupe(bool marquage);
        ~Coupe();
        Coupe(const Coupe&) = delete;
        Coupe& operator=(const Coupe&) = delete;
        // True when a marked face entered the stock since the cut began.
        bool MarqueEntree() const;

    private:
        int m_alerteGrille, m_alerteMouvement, m_derniereAlerte;
    };
};
