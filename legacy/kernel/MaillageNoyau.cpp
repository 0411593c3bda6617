/*
 * Builds, moves and measures the display mesh, whose points and face patches share one overall
 * box. Adding a point leaves that box untouched, so MaillageFinalise has to run once the content
 * is complete; MaillageBoite does this itself. A box whose minimum exceeds its maximum stands for
 * an empty mesh.
 */
#include "legacy/kernel/MaillageNoyau.h"

#include <algorithm>

void MaillageInit(ZBMaillage* m) { *m = ZBMaillage{}; }

void MaillageLibere(ZBMaillage* m)
{
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    std::vector<PointMaillage>().swap(m->points);
    std::vector<ZBGroupeFaces>().swap(m->patches);
    for (int i = 0; i < 3; ++i) m->min[i] = 100000.0f, m->max[i] = -100000.0f;
}

void MaillageFinalise(ZBMaillage* m)
{
    for (int i = 0; i < 3; ++i) m->min[i] = 100000.0f, m->max[i] = -100000.0f;
    auto elargit = [&](const float* p) {
        for (int i = 0; i < 3; ++i) m->min[i] = std::min(m->min[i], p[i]), m->max[i] = std::max(m->max[i], p[i]);
    };
    for (const PointMaillage& p : m->points) {
        const float q[3] = {p.x, p.y, p.z};
        elargit(q);
    }
    for (ZBGroupeFaces& g : m->patches) {
        ZBBoiteGroupe(&g);
        // Existing edge lists are kept, so code that changes a patch's faces must empty
        // aretesDebut first.
        if (g.aretesDebut.empty()) ZBAretesGroupe(&g);
        for (const auto& s : g.sommets) elargit(s.data());
    }
}

void MaillageAjoutePoint(ZBMaillage* m, int code, int couleur, float x, float y, float z)
{
    m->points.push_back(PointMaillage{int16_t(code), int16_t(couleur), x, y, z});
}

// v must not point into the mesh, since it would change during the subtraction. Normals and radii
// need no update under a shift.
void MaillageTranslate(ZBMaillage* m, const float* v)
{
    for (PointMaillage& p : m->points) p.x -= v[0], p.y -= v[1], p.z -= v[2];
    for (ZBGroupeFaces& g : m->patches) {
        for (auto& s : g.sommets)
            for (int i = 0; i < 3; ++i) s[size_t(i)] -= v[i];
        for (ZBFace& f : g.faces)
            for (int i = 0; i < 3; ++i) f.centre[i] -= v[i];
        for (int i = 0; i < 3; ++i) g.min[i] -= v[i], g.max[i] -= v[i];
    }
    for (int i = 0; i < 3; ++i)
        if (m->min[i] <= m->max[i]) m->min[i] -= v[i], m->max[i] -= v[i];
}

void MaillageBoite(ZBMaillage* m, const float* a, const float* b, int couleur)
{
    // The mesh is emptied first, so a and b must not be its own min and max.
    MaillageLibere(m);
    float c[8][3];
    // Bits 0, 1 and 2 of the corner number choose b for x, y and z: corner 5 is (b.x, a.y, b.z).
    for (int i = 0; i < 8; ++i) {
        c[i][0] = (i & 1) ? b[0] : a[0];
        c[i][1] = (i & 2) ? b[1] : a[1];
        c[i][2] = (i & 4) ? b[2] : a[2];
    }
    static const int aretes[12][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                                      {7, 6}, {6, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const auto& e : aretes) {
        MaillageAjoutePoint(m, 1, couleur, c[e[0]][0], c[e[0]][1], c[e[0]][2]);
        MaillageAjoutePoint(m, 3, couleur, c[e[1]][0], c[e[1]][1], c[e[1]][2]);
    }
    ZBGroupeFaces g;
    g.couleur = int16_t(couleur);
    // With a below b on every axis, each face runs counter-clockwise seen from outside.
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) ZBAjouteFace(&g, 4, c[f[0]], c[f[1]], c[f[2]], c[f[3]]);
    ZBFinaliseGroupe(&g);
    m->patches.push_back(std::move(g));
    MaillageFinalise(m);
}

void ZBListeFacettesInit(ZBListeFacettes* liste, int couleur)
{
    *liste = ZBGroupeFaces{};
    liste->couleur = int16_t(couleur);
}

bool ZBAjouteFacette(ZBListeFacettes* liste, const float* a, const float* b, const float* c, const float* d)
{
    return ZBAjouteFace(liste, d ? 4 : 3, a, b, c, d);
}

int NombreFacettes(const ZBMaillage& m)
{
    int n = 0;
    for (const ZBGroupeFaces& g : m.patches) n += int(g.faces.size());
    return n;
}
