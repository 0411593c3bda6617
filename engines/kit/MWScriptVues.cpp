/*
 * Reads a camera script and turns its view commands into kit views, each with a range of frames.
 * Charge or SetTexte supplies the text; Analyse then walks the step sections, has FaitVue add one
 * entry per command and Partage spread the section's frames over those entries.
 */
#include "engines/kit/MWScriptVues.h"

#include <cmath>
#include <cstdio>

#include "engines/kit/MWFuncsLib.h"
#include "platform/win32/OuvreFichier.h"

void MWScriptVues::Charge(const char* nom)
{
    m_texte.clear();
    FILE* f = nom ? OuvreFichier(nom, "rb") : nullptr;
    if (!f) return;
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) m_texte.append(tampon, n);
    std::fclose(f);
}

bool MWScriptVues::FaitVue(size_t position)
{
    // The entry is added before parsing, so a command that fails still takes its place in the
    // list, with a null view.
    m_entrees.emplace_back(false, MWPlageVue{});
    const size_t crochet = m_texte.find('[', position);
    if (crochet == std::string::npos) return false;
    float v[10];
    const int lus = std::sscanf(m_texte.c_str() + crochet, "[%f %f %f] [%f %f %f] \\ [%f %f %f] LI_PROJ_PERSPECTIVE %f",
                                &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
    m_entrees.back().first = true;
    // All ten numbers are needed: three bracketed triples and the value after the projection name.
    if (lus != 10) return false;
    LiKit& kit = GetMWFuncsLib().Kit();
    LtView vue = kit.LiViewCreate();
    if (vue)
        kit.LiViewSetPinhole(vue, LtPoint{v[0], v[1], v[2]}, LtPoint{v[3], v[4], v[5]}, LtPoint{v[6], v[7], v[8]},
                             LI_PROJ_PERSPECTIVE, double(v[9]));
    m_entrees.back().second.vue = vue;
    return vue != nullptr;
}

void MWScriptVues::Partage(int f1, int f2, size_t premiere, int k, double r)
{
    m_nPremiere = std::min(m_nPremiere, f1);
    double acc = 1.0;
    int n = 1;
    int f = f1;
    for (size_t e = premiere; f <= f2 && e < m_entrees.size(); ++e) {
        // The accumulator gains r a frame, and a view keeps its frames until the whole part passes
        // n. Two views over frames 1 to 8 give r = 0.25: the first stops when acc reaches 2.0, at
        // frame 4, and the second takes 5 to 8.
        acc += r;
        int i = f;
        while (int(std::floor(acc)) == n) {
            ++i;
            acc += r;
        }
        int derniere = std::min(i, f2);
        // The last entry runs to the end of the section, whatever the rounding of the sums left
        // over.
        if (e + 1 == m_entrees.size()) derniere = f2;
        if (m_entrees[e].first) {
            m_entrees[e].second.premiere = f;
            m_entrees[e].second.derniere = derniere;
        }
        m_nCouvertes += derniere - f + 1;
        ++n;
        f = i + 1;
    }
    m_nVues += k;
    m_nDerniere = f2;
}

int MWScriptVues::Analyse(int fin)
{
    static const std::string DEBUT = "#StartStep", FIN = "#EndStep", VUE = "LiViewSetPinhole";
    m_nCouvertes = 0;
    // Starts past the end so that the minimum taken in Partage can only lower it.
    m_nPremiere = fin + 1;
    m_nDerniere = 0;
    size_t rechercheDebut = 0, rechercheFin = 0, apresFin = 0;
    int precedente = 0;
    while (true) {
        const size_t d = m_texte.find(DEBUT, rechercheDebut);
        const size_t e = m_texte.find(FIN, rechercheFin);
        if (d == std::string::npos || e == std::string::npos) break;
        int S = 0, E = 0;
        std::sscanf(m_texte.c_str() + d + DEBUT.size(), "%d", &S);
        std::sscanf(m_texte.c_str() + e + FIN.size(), "%d", &E);
        // Steps must start at 1 or more and sections must not overlap. A number that cannot be
        // read stays 0 and is refused here too.
        if (E < S || S <= precedente) return -1;
        rechercheFin = e + FIN.size();
        apresFin = rechercheFin;
        // The view commands of the section.
        const size_t premiere = m_entrees.size();
        int k = 0;
        for (size_t v = m_texte.find(VUE, d); v != std::string::npos && v < e + FIN.size();
             v = m_texte.find(VUE, v + 10))
            if (FaitVue(v)) ++k;
        if (k > 0) Partage(S, E, premiere, k, double(k) / double(E - S + 1));
        precedente = E;
        if (E >= fin) return 0;
        rechercheDebut = d + DEBUT.size();
    }
    // Trailing views after the last section, over the frames left up to the end.
    const size_t premiere = m_entrees.size();
    int k = 0;
    for (size_t v = m_texte.find(VUE, apresFin); v != std::string::npos; v = m_texte.find(VUE, v + 10))
        if (FaitVue(v)) ++k;
    if (k > 0 && fin > 0) {
        Partage(precedente + 1, fin, premiere, k, double(k) / double(fin));
        m_nDerniere = fin;
    }
    return m_nVues;
}
