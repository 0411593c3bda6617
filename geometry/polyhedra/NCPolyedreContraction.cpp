#include <cstdint>
#include <vector>

#include "geometry/polyhedra/CalculParallele.h"
#include "geometry/polyhedra/ListesEntites.h"
#include "geometry/polyhedra/NCContour.h"
#include "geometry/polyhedra/NCPolyedre.h"

// Edge contraction: short edges go by removing their flatter end.
namespace NCPolyTool {

namespace {

// What the cells' indexes may keep in service between two edges of the scan.
constexpr size_t OctetsIndex = size_t(16) << 20;

// The edges of the table that the scan may pass over when it first reaches them, found on several
// threads before it starts (one bit an edge): an active edge longer than the tolerance whose
// retyping would change nothing (its ends there, its facets active and distinct, its type the
// one they give, no projection records of an interior edge to undo). At that first visit the
// scan would retype it to the same state and go on; it still looks at an edge a removal has
// touched (NoteTouchees takes its bit) or deleted since. The edges' marks are cleared meanwhile.
// None while a border log is kept, which notes every edge retyped.
class Passables {
public:
    Passables(NCArete* aretes, UINT n, float t, bool journal) : m_mots(journal ? 0 : (size_t(n) + 63) / 64, 0)
    {
        if (journal) {
            for (UINT i = 0; i < n; ++i) aretes[i].marque = 0;
            return;
        }
        // Pieces of a multiple of 64 edges: each thread writes words of its own.
        PourMorceaux(n, 65536, [&](UINT debut, UINT fin) {
            for (UINT i = debut; i < fin; ++i) {
                NCArete& e = aretes[i];
                e.marque = 0;
                if (Passable(e, t)) m_mots[i >> 6] |= uint64_t(1) << (i & 63);
            }
        });
    }
    bool Contient(int i) const
    {
        const size_t m = size_t(i) >> 6;
        return m < m_mots.size() && (m_mots[m] >> (i & 63) & 1);
    }
    void Retire(int i)
    {
        const size_t m = size_t(i) >> 6;
        if (m < m_mots.size()) m_mots[m] &= ~(uint64_t(1) << (i & 63));
    }

private:
    static bool Passable(const NCArete& e, float t)
    {
        if (!e.actif || !e.sommets[0] || !e.sommets[1]) return false;
        const NCFacette* f0 = e.facettes[0];
        const NCFacette* f1 = e.facettes[1];
        if ((f0 && !f0->actif) || (f1 && !f1->actif) || (f0 && f0 == f1)) return false;
        const int type = f0 && f1 ? 1 : 2;
        if (e.type != type || (type != 2 && e.AAnnexes())) return false;
        return e.Longueur() > t;
    }
    std::vector<uint64_t> m_mots;
};

// The edges a removal attempt around the contour may have changed: every edge ending
// at a vertex of its loop or at its centre (new and relinked edges all join loop
// vertices). Those at or below the highest index visited are kept for another look, those
// beyond lose their pass. The set takes an edge met in several cells once, so the cells are
// walked without a list.
void NoteTouchees(NCContour& contour, EnsembleNumeros& aRevoir, Passables& passables, int passe)
{
    struct Note {
        EnsembleNumeros& aRevoir;
        Passables& passables;
        int passe;
    } note{aRevoir, passables, passe};
    auto noteArete = [](void* contexte, NCArete* a) {
        Note& n = *static_cast<Note*>(contexte);
        if (!a->actif) return;
        if (a->numero <= n.passe)
            n.aRevoir.Insere(a->numero);
        else
            n.passables.Retire(a->numero);
    };
    auto noteSommet = [&](const NCSommet* s) {
        if (s && s->actif) s->VisiteAretes(noteArete, &note);
    };
    for (NCNoeudListeS<NCSommet*>* n = contour.sommets.GetPremier(); n; n = n->Suivant()) noteSommet(n->valeur);
    noteSommet(contour.centre);
}

} // namespace

// The scan walks the edge table in order and steps back after a removal (to the
// contour's lowest edge) or to a shorter neighbour edge. An edge already passed is
// skipped again unless a removal touched it, so a step back visits only the touched
// edges of the range, in index order, before going on past the furthest edge seen:
// the same visits that do anything, without walking the range again.
int NCPolyedre::ContracteAretes(float t)
{
    // Every removal asks the cells of its star for the edges and facets of its vertices. The
    // cells' indexes take their tables from the arrays the earlier steps kept.
    AreneTampons arene(tamponsEtapes);
    NCBox3::PorteeIndex index(grille, &arene);
    // The stars of an edge's two ends: the flatter one is the one removed.
    NCContour etoiles[2];
    progression.DebutEtape(int(tabAretes->GetNombre()), 10);
    Passables passables(tabAretes->GetElements(), tabAretes->GetNombre(), t,
                        journalBords && !journalSuspendu && !journalBords->complet);
    int retires = 0;
    int passe = -1;
    constexpr UINT Avance = 16;
    EnsembleNumeros aRevoir;
    auto suivant = [&](int d) {
        const int n = d + 1;
        if (n > passe) return n;
        const int k = aRevoir.Premier(n, passe);
        return k >= 0 ? k : passe + 1;
    };
    // Every step back follows a removal or a marked edge: the scan ends.
    for (int d = 0; d < int(tabAretes->GetNombre()); d = suivant(d)) {
        // The scan moves over the mesh in table order: the indexes of the cells it left go
        // (the cells about a star take some MiB on the densest meshes).
        grille.LimiteIndex(OctetsIndex);
        if (d > passe) {
            passe = d;
            if (passables.Contient(d) && tabAretes->GetElements()[d].actif) {
                progression.Element(d);
                continue;
            }
            // The retyping and the length below read an edge's facets and ends, scattered over
            // memory: those of an edge further on are asked for meanwhile, as the scan goes
            // forward (a hint: nothing changes).
            if (UINT(d) + Avance < tabAretes->GetNombre()) {
                const NCArete& plusLoin = tabAretes->GetElements()[d + Avance];
                plusLoin.PrepareType();
                for (const NCSommet* s : plusLoin.sommets)
                    if (s) __builtin_prefetch(s);
            }
        } else {
            aRevoir.Retire(d);
        }
        progression.Element(d);
        NCArete* e = &tabAretes->GetElements()[d];
        e->MetAJourType();
        if (!e->actif || e->marque == 1) continue;
        float meilleur = e->Longueur();
        if (meilleur > t) continue;
        e->marque = 1;
        NCArete* proche = nullptr;
        for (NCFacette* f : e->facettes) {
            if (!f || !f->actif) continue;
            for (NCArete* a : f->aretes) {
                if (!a || a == e) continue;
                const float l = a->Longueur();
                if (!(l < meilleur)) continue;
                meilleur = l;
                proche = a;
            }
        }
        if (proche) {
            e = proche;
            if (e->numero < d) d = e->numero;
        }
        if (!e->sommets[0] || !e->sommets[1]) continue;
        bool construite[2];
        float courbure[2];
        for (int k = 0; k < 2; ++k) {
            construite[k] = etoiles[k].ConstruitEtoile(e->sommets[k]);
            courbure[k] = construite[k] ? e->sommets[k]->CourbureMoyenne(etoiles[k]) : 0.0f;
        }
        const int k = courbure[0] < courbure[1] ? 0 : 1;
        // A vertex whose star cannot be built is skipped.
        if (!construite[k]) continue;
        NCContour& contour = etoiles[k];
        contour.NormaleDesFacettes();
        const bool retire = contour.SupprimeCentre(*this, 1e-5f, true, false);
        NoteTouchees(contour, aRevoir, passables, passe);
        if (!retire) continue;
        ++retires;
        const int reprise = contour.NumeroMinAretes() - 1;
        if (d >= reprise) d = reprise;
    }
    return retires;
}

} // namespace NCPolyTool
