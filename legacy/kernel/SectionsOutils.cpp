/*
 * Turns rows of the kernel's tool table into sections of revolution ready for the sweep. A section
 * is filled in two stages: first its profile points, from the tool's definition, its wire mesh or
 * a plain square for the turning family, then the steps, heights, radius and facet room that
 * BalayageOutil or SectionTournage derive from them. Both finishing calls return 0 on an empty
 * profile, so the points must be in place first. SectionsAssemblage runs both stages for a tool
 * and its attached parts.
 */
#include "legacy/kernel/SectionsOutils.h"

#include <algorithm>
#include <cmath>

#include "engines/zbuffer/tooltable/ZBProfilOutil.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/OutilsNoyau.h"

namespace {

constexpr float PI_F = 3.14159265f;

const OutilAncien* Outil(NoyauAncien& k, int i)
{
    return i >= 0 && i < k.outils.nombre ? &k.outils.outils[size_t(i)] : nullptr;
}

// Each point takes the normal of the segment that leaves it, (dz, -dr) over its length. A step up
// of (0, 10) gives (1, 0), away from the axis; a step out of (5, 0) gives (0, -1), downwards. The
// normals point outwards only when the profile runs from its low end to its high end.
void Normales(std::vector<ZBPointProfil>& items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (i + 1 == items.size()) {
            items[i].nr = 1.0f, items[i].nz = 0.0f;
            break;
        }
        float d[2] = {items[i + 1].r - items[i].r, items[i + 1].z - items[i].z};
        const float l = std::hypot(d[0], d[1]);
        if (l < 1e-9f) {
            items[i].nr = 1.0f, items[i].nz = 0.0f;
            continue;
        }
        items[i].nr = d[1] / l;
        items[i].nz = -d[0] / l;
    }
}

} // namespace

void ZBLibereSlot(SectionOutil* s) { *s = SectionOutil{}; }

// Works in place on the points already in s->items. An end at radius 0 gets no extra point, so a
// second call leaves the profile unchanged.
int BalayageOutil(NoyauAncien&, int outil, float tolerance, SectionOutil* s, int)
{
    if (s->items.empty()) return 0;
    // Closed to the axis at both ends.
    if (s->items.front().r > 0.0f) s->items.insert(s->items.begin(), ZBPointProfil{0.0f, s->items.front().z, 0, -1, 0});
    if (s->items.back().r > 0.0f) s->items.push_back(ZBPointProfil{0.0f, s->items.back().z, 0, 1, 0});
    s->outil = outil;
    s->modulo = outil % 200;
    s->hauteurMin = 1e30f, s->hauteurMax = -1e30f, s->rayonMax = 0.0f;
    for (const ZBPointProfil& p : s->items) {
        s->hauteurMin = std::min(s->hauteurMin, p.z), s->hauteurMax = std::max(s->hauteurMax, p.z);
        s->rayonMax = std::max(s->rayonMax, p.r);
    }
    s->pas = std::min(49, ArcNombrePas(2 * PI_F, s->rayonMax, tolerance, 4));
    // The count includes the closing points added above: 12 steps and 6 points give 12 * 6 * 2 =
    // 144 facets.
    s->nbFacettes = s->capaciteFacettes = s->pas * int(s->items.size()) * 2;
    s->travail.assign(2 * (s->items.size() + 2), 0.0f);
    return 1;
}

std::vector<ZBPointProfil> ItemsOutil(NoyauAncien& k, int i, float tolerance)
{
    const OutilAncien* o = Outil(k, i);
    if (!o) return {};
    if (FamilleGenre(o->genre) != 0) return {};
    // Without a positive champ06 the height is the larger of champ05 and the diameter: champ05 30
    // and radius 20 give 40.
    const float H = o->champ06 > 0.0f ? o->champ06 : std::max(o->champ05, 2.0f * o->rayon);
    std::vector<ZBPointProfil> p = ZBProfilFraise(k.zb, o->genre, o->rayon, o->rayonCoin, o->champ09, 0.0f, o->champ05,
                                                  o->champ14 > 0.0f ? o->champ14 : o->rayon, 0.0f, H, tolerance);
    for (ZBPointProfil& x : p) x.z += o->jaugeEffective[0] * 0.0f;
    return p;
}

std::vector<ZBPointProfil> ItemsAssemblage(NoyauAncien& k, int i, float tolerance)
{
    std::vector<ZBPointProfil> r = ItemsOutil(k, i, tolerance);
    const OutilAncien* o = Outil(k, i);
    if (!o) return r;
    for (int j = 0; j < k.outils.nombre; ++j) {
        const OutilAncien& a = k.outils.outils[size_t(j)];
        if (j == i || a.role != 2 || a.numero != o->numero) continue;
        const std::vector<ZBPointProfil> x = ItemsOutil(k, j, tolerance);
        r.insert(r.end(), x.begin(), x.end());
    }
    return r;
}

int HauteurCompare(const void* a, const void* b)
{
    const float x = *static_cast<const float*>(a), y = *static_cast<const float*>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

int SectionOutilFil(NoyauAncien& k, int i, float tolerance, SectionOutil* s)
{
    if (i < 0) return 0;
    const ZBMaillage* m = MaillageOutil(k, i);
    if (!m || m->points.empty()) return 0;
    // Cleared only once the mesh is known to have points, so a failed call leaves the section
    // untouched.
    ZBLibereSlot(s);
    struct Niveau {
        float h, rmin, rmax;
    };
    std::vector<Niveau> niveaux;
    auto present = [&](float z) {
        for (const Niveau& n : niveaux)
            if (std::fabs(n.h - z) < 0.0001f) return true;
        return false;
    };
    // Each distinct height of the mesh gives a level, with two more 0.1 below and above it that
    // bracket a sudden change of radius. A cylinder of radius 5 from 0 to 10 gives -0.1, 0, 0.1,
    // 9.9, 10 and 10.1.
    for (const PointMaillage& p : m->points) {
        if (present(p.z)) continue;
        niveaux.push_back({p.z, 100000.0f, 0.0f});
        for (float d : {-0.1f, 0.1f})
            if (!present(p.z + d)) niveaux.push_back({p.z + d, 100000.0f, 0.0f});
    }
    std::sort(niveaux.begin(), niveaux.end(), [](const Niveau& a, const Niveau& b) { return a.h < b.h; });
    // A level keeps the largest radius among the edges that reach its height. The two outermost
    // levels lie beyond the mesh, meet no edge and stay at radius 0, which closes the profile on
    // the axis.
    for (Niveau& n : niveaux)
        for (size_t j = 1; j < m->points.size(); ++j) {
            const PointMaillage& b = m->points[j];
            // No edge joins a point of code 1 to the point before it.
            if (b.code == 1) continue;
            const PointMaillage& a = m->points[j - 1];
            const float lo = std::min(a.z, b.z), hi = std::max(a.z, b.z);
            if (!(lo <= n.h + 0.0001f && hi >= n.h - 0.0001f)) continue;
            float r;
            if (hi - lo >= 0.0001f) {
                // The crossing is interpolated in x and y before its radius is taken: an edge from
                // (10, 0) to (0, 10) has radius 7.07 halfway up, not 10.
                const float t = (n.h - a.z) / (b.z - a.z);
                r = std::hypot(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
            } else {
                r = 0.5f * (std::hypot(a.x, a.y) + std::hypot(b.x, b.y));
            }
            n.rmin = std::min(n.rmin, r), n.rmax = std::max(n.rmax, r);
        }
    const OutilAncien* o = Outil(k, i);
    const float decalage = o ? o->jauge1 * 0.0f : 0.0f;
    for (const Niveau& n : niveaux) s->items.push_back(ZBPointProfil{n.rmax, n.h + decalage, 0, 0, 0});
    // Drops points in line with their neighbours, judged by a cross product. After an erase j
    // stays, because the next point has moved into its place. The cylinder above is left with (0,
    // -0.1), (5, 0), (5, 10) and (0, 10.1).
    for (size_t j = 1; j + 1 < s->items.size();) {
        const ZBPointProfil& a = s->items[j - 1];
        const ZBPointProfil& b = s->items[j];
        const ZBPointProfil& c = s->items[j + 1];
        const float x = (b.r - a.r) * (c.z - a.z) - (b.z - a.z) * (c.r - a.r);
        if (std::fabs(x) < 0.001f)
            s->items.erase(s->items.begin() + long(j));
        else
            ++j;
    }
    // Must come before BalayageOutil, whose added end points carry normals of their own that this
    // would overwrite.
    Normales(s->items);
    BalayageOutil(k, i, tolerance, s, 2);
    s->genre = 0;
    return 1;
}

int SectionTournage(NoyauAncien& k, int i, float tolerance, SectionOutil* s)
{
    const OutilAncien* o = Outil(k, i);
    if (!o) return 0;
    s->outil = i;
    s->valeurMax = 100000.0f;
    s->nbFacettes = 0;
    s->modulo = i % 200;
    s->genre = o->genre == 36 ? 5 : 4;
    s->travail.assign(2 * (s->items.size() + 2), 0.0f);
    if (s->items.empty()) return 0;
    if (o->genre == 36) {
        s->hauteurMin = 0.0f;
        s->hauteurMax = std::fabs(RayonOutil(k, i));
        s->rayonMax = 0.0f;
        for (const ZBPointProfil& p : s->items) s->rayonMax = std::max(s->rayonMax, std::hypot(p.r, p.z));
        // Type 36 counts its steps over half a turn, from the tool's own radius and not from
        // rayonMax, the farthest reach of the profile.
        s->pas = std::min(49, ArcNombrePas(PI_F, std::fabs(RayonOutil(k, i)), tolerance, 4));
        s->nbFacettes = s->pas * int(s->items.size()) * 2;
    } else {
        s->hauteurMin = -s->items.front().z;
        s->hauteurMax = s->items.front().z;
        s->rayonMax = s->items.front().r;
        s->pas = 3;
        s->nbFacettes = 3 * int(s->items.size());
    }
    s->capaciteFacettes = s->nbFacettes;
    return 1;
}

// Returns the number of separate sections, 0 on failure. For a tool of role 1 this is also the
// index of the whole: with two attached parts the list is tool, part, part, whole and the result
// is 3. Other roles give 1 and no whole. After a failure the list may be partly filled.
int SectionsAssemblage(NoyauAncien& k, int i, float tolerance, std::vector<SectionOutil>& sections)
{
    sections.assign(1, SectionOutil{});
    if (i < 0) {
        sections[0].outil = i;
        return 0;
    }
    const OutilAncien* o = Outil(k, i);
    if (!o) return 0;
    const bool tour = FamilleGenre(o->genre) == 30;
    if (tour) {
        const float c = o->champ05 > 0.0f ? o->champ05 : 10.0f;
        sections[0].items = {{0, 0, 0, 0, 1}, {c, 0, 0, 0, 1}, {c, c, 0, 0, 1}, {0, c, 0, 0, 1}};
        Normales(sections[0].items);
        if (!SectionTournage(k, i, tolerance, &sections[0])) return 0;
    } else {
        sections[0].items = ItemsOutil(k, i, tolerance);
        if (sections[0].items.empty() || !BalayageOutil(k, i, tolerance, &sections[0], 1)) return 0;
    }
    if (o->role != 1) return 1;
    for (int j = 0; j < k.outils.nombre; ++j) {
        const OutilAncien& a = k.outils.outils[size_t(j)];
        if (j == i || a.role != 2 || a.numero != o->numero) continue;
        SectionOutil s;
        if (FamilleGenre(a.genre) == 30) {
            const float c = a.champ05 > 0.0f ? a.champ05 : 10.0f;
            s.items = {{0, 0, 0, 0, 1}, {c, 0, 0, 0, 1}, {c, c, 0, 0, 1}, {0, c, 0, 0, 1}};
            if (SectionTournage(k, j, tolerance, &s)) sections.push_back(std::move(s));
        } else {
            s.items = ItemsOutil(k, j, tolerance);
            // A part without a profile fails the whole call, whereas ItemsAssemblage passes over
            // it.
            if (s.items.empty()) return 0;
            if (BalayageOutil(k, j, tolerance, &s, 1)) sections.push_back(std::move(s));
        }
    }
    SectionOutil tout;
    // A turning assembly joins the points of the sections just built, closing points included. Any
    // other is rebuilt from the definitions, where a turning part adds no points although it has
    // its own section.
    if (tour) {
        for (const SectionOutil& s : sections) tout.items.insert(tout.items.end(), s.items.begin(), s.items.end());
        if (!SectionTournage(k, i, tolerance, &tout)) return 0;
    } else {
        tout.items = ItemsAssemblage(k, i, tolerance);
        if (!BalayageOutil(k, i, tolerance, &tout, 1)) return 0;
    }
    const int avant = int(sections.size());
    sections.push_back(std::move(tout));
    return avant;
}
