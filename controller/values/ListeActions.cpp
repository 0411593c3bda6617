/*
 * Splits the text into zero-ended actions packed in one buffer, with the start and length of each:
 * "a, bc" gives starts 0, 2 and lengths 2, 3.
 */
#include "controller/values/ListeActions.h"

#include <cstring>

#include "controller/values/CFstrtok.h"

ListeActions::ListeActions(const char* texte, uint64_t serie) : m_source(texte ? texte : ""), m_serie(serie)
{
    CFstrtok lecteur;
    lecteur.m_brut = true;
    lecteur.SetChaine(m_source.c_str());
    while (const char* action = lecteur.Suivant(",")) {
        m_debuts.push_back(m_propre.size());
        m_longueurs.push_back(std::strlen(action) + 1);
        m_propre.append(action);
        m_propre.push_back('\0');
    }
    // Same layout, so the offsets serve both buffers.
    m_travail = m_propre;
}
