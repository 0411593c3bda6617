#include <cmath>

#include <malloc.h>

#include "geometry/polyhedra/NCPolyedre.h"

namespace NCPolyTool {

namespace {

constexpr float DegresEnRadians = 0.017453292f;

} // namespace

// Sewing runs again while each pass leaves strictly fewer border edges, so the loop
// ends after at most n passes.
int NCPolyedre::BoucleRecoud(int n, int tailleMax)
{
    int m = n;
    for (;;) {
        const int r = Recoud(tailleMax, tolerance, toleranceMax);
        if (r >= m) break;
        m = r;
        if (r <= 0) break;
    }
    return m;
}

int NCPolyedre::ProchaineEtape() const
{
    int etape = 0;
    while (etape < NombreEtapes && etapesFaites[etape]) ++etape;
    return etape;
}

void NCPolyedre::RouvreFinitions()
{
    NCArete* aretes = tabAretes->GetElements();
    for (UINT i = 0; i < tabAretes->GetNombre(); ++i) aretes[i].vive = 1;
    etapesFaites[EtapeAretesVives] = 0;
    etapesFaites[EtapeLissage] = 0;
}

int NCPolyedre::EtapeReparation(float tol, float tolMax, float angle, bool reparation, int tailleMax)
{
    tolerance = tol;
    toleranceMax = tolMax;
    angleVif = angle;
    const float radians = angle * DegresEnRadians;

    const int etape = ProchaineEtape();
    if (etape == NombreEtapes) return 0;
    // From the edge build on, each step starts from an empty store of scratch arrays and with the
    // heap's freed pieces given back: the arrays an earlier step kept are not the sizes the next
    // one asks for, and would stay resident beside its own, so that the resident peak is what
    // each step holds, not the freed pieces besides.
    if (etape >= 3) {
        tamponsEtapes.Vide();
        malloc_trim(0);
    }

    switch (etape) {
    case 0: {
        const double dx = double(boite.m_Max.x) - double(boite.m_Min.x);
        const double dy = double(boite.m_Max.y) - double(boite.m_Min.y);
        const double dz = double(boite.m_Max.z) - double(boite.m_Min.z);
        if (std::sqrt(dx * dx + dy * dy + dz * dz) / 2.0 < 1.0) return 0;
        stat.nbSommetsInitial = int(coinsLus ? coinsLus : tabSommets->GetNombre());
        stat.nbFacettesInitial = int(tabFacettes->GetNombre());
        progression.etape = 0;
        FactoriseSommets(tolerance);
        break;
    }
    case 1:
        progression.etape = 1;
        stat.nbFacettesNulles = SupprimeFacettesNulles(tolerance);
        break;
    case 2:
        progression.etape = 2;
        CalculeNormales();
        break;
    case 3:
        progression.etape = 3;
        CalculeVoisins(tolerance);
        CompteAretesFrontiere();
        break;
    case 4:
        progression.etape = 4;
        stat.nbFacettesDoubles = SupprimeFacettesDoublonsGardant();
        CompteAretesFrontiere();
        break;
    case 5: {
        // The arrays kept since the weld serve the contraction last.
        TamponsEtapes::PorteeVide vide(tamponsEtapes);
        if (reparation) {
            if (CompteAretesFrontiere() > tailleMax) return 0;
            progression.etape = 5;
            stat.nbSommetsContractes = ContracteAretes(tolerance);
            CompteAretesFrontiere();
        }
        break;
    }
    case 6:
        progression.etape = 6;
        stat.disjoint = Oriente();
        break;
    case 7: {
        int m = 0;
        if (reparation) {
            progression.etape = 7;
            stat.nbFacettesLineaires = ReparationSimple(tolerance);
            const int n = CompteAretesFrontiere();
            stat.nbAretesFrontiereAvant = n;
            stat.nbSommetsAvant = NombreSommets();
            stat.nbAretesAvant = NombreAretes();
            stat.nbFacettesAvant = NombreFacettes();
            if (n > 0 && tailleMax > 0) m = BoucleRecoud(n, tailleMax);
            if (stat.disjoint) stat.disjoint = Oriente();
            stat.nbAretesFrontiereApresSimple = m;
        } else {
            stat.disjoint = 0;
        }
        stat.nbSommetsApresSimple = NombreSommets();
        stat.nbAretesApresSimple = NombreAretes();
        stat.nbFacettesApresSimple = NombreFacettes();
        etapesFaites[7] = 1;
        return m == 0 ? 1 : 0;
    }
    case 8: {
        int m = 0;
        if (reparation) {
            progression.etape = 8;
            CompteAretesFrontiere();
            try {
                stat.nbCasIntersections = ReparationComplexe(tolerance);
            } catch (int code) {
                if (code == 1) {
                    stat.ok = 0;
                    etapesFaites[8] = 1;
                    return 0;
                }
            }
            m = CompteAretesFrontiere();
            if (m > 0 && m < tailleMax) m = BoucleRecoud(m, tailleMax);
            stat.nbAretesFrontiereFinal = m;
        }
        if (m == 0 && (!stat.disjoint || !(stat.disjoint = Oriente()))) stat.ok = 1;
        stat.nbSommetsFinal = NombreSommets();
        stat.nbAretesFinal = NombreAretes();
        stat.nbFacettesFinal = NombreFacettes();
        etapesFaites[8] = 1;
        return m == 0 ? 1 : 0;
    }
    case 9:
        progression.etape = 9;
        if (fil.GetNombre() == 0) CalculeAretesVives(radians);
        break;
    case 10:
        progression.etape = 10;
        LisseNormales(radians, tolerance);
        break;
    }
    etapesFaites[etape] = 1;
    return 1;
}

} // namespace NCPolyTool
