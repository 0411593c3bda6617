#pragma once
// A function of one variable searched for a zero or a minimum, and the bracketed Newton
// iteration the searches use.
#include <functional>

class NCFonction {
public:
    NCFonction() = default;
    virtual ~NCFonction() = default;

    // Runs the search; IsTrouve tells whether it succeeded.
    virtual void Cherche() = 0;
    // The value found.
    virtual float GetResultat(void* reserve = nullptr) = 0;
    virtual float Valeur(float x) = 0;
    virtual float Derivee(float) { return 0.0f; }

    bool IsTrouve() const { return m_bTrouve; }

protected:
    bool m_bTrouve = false;
    int m_nReserve = 0;
};

// A zero of f in [x1, x2], Newton steps kept inside the bracket (bisection where a step would
// leave it or would not halve the error); false when f has the same sign at both ends or no
// root is reached within 100 iterations.
bool RacineNewton(const std::function<float(float)>& f, const std::function<float(float)>& derivee, float x1, float x2,
                  float precision, float& racine);
