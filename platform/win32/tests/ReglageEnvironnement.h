#pragma once
// Test helper: sets (or, with a null value, removes) an environment setting for the life of
// the object, then restores what was there.
#include <cstdlib>
#include <string>

class ReglageEnvironnement {
public:
    ReglageEnvironnement(const char* nom, const char* valeur) : m_nom(nom)
    {
        const char* ancien = std::getenv(nom);
        m_avait = ancien != nullptr;
        if (ancien) m_ancien = ancien;
        if (valeur)
            ::setenv(nom, valeur, 1);
        else
            ::unsetenv(nom);
    }
    ReglageEnvironnement(const ReglageEnvironnement&) = delete;
    ReglageEnvironnement& operator=(const ReglageEnvironnement&) = delete;
    ~ReglageEnvironnement()
    {
        if (m_avait)
            ::setenv(m_nom.c_str(), m_ancien.c_str(), 1);
        else
            ::unsetenv(m_nom.c_str());
    }

private:
    std::string m_nom;
    std::string m_ancien;
    bool m_avait = false;
};
