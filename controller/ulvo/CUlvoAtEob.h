#pragma once
// An at-end-of-block list of one block level: texts of actions keyed by a priority, run in
// increasing priority when the block ends. Texts of one priority are joined with ",".
#include <memory>
#include <vector>

#include "controller/values/CValeur.h"

class CUlvoAtEob {
public:
    CUlvoAtEob() = default;
    CUlvoAtEob(const CUlvoAtEob&) = delete;
    CUlvoAtEob& operator=(const CUlvoAtEob&) = delete;

    // The list's own text: the defined elements joined with "," in priority order;
    // undefined when there is none.
    void Joint();
    // The text undefined, every element removed.
    void Vide();
    // The element of that priority, created in its place when absent.
    CValeur* Element(int priorite);
    // Appends a text to the element of that priority, after a "," when it holds one.
    void Ajoute(int priorite, const char* texte);
    const CValeur& GetTexte() const { return m_texte; }
    bool IsVide() const { return m_elements.empty(); }

private:
    struct Entree {
        int priorite;
        CValeur valeur;
    };
    std::vector<std::unique_ptr<Entree>> m_elements; // by increasing priority
    CValeur m_texte;
};
