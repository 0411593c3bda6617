#include "ui/batch/NCTestCollisionConstruct.h"

#include "geometry/mesh/NCCollisionFixe.h"
#include "geometry/mesh/NCFacetteCollision.h"

#include <cmath>
#include <vector>

namespace {

constexpr float ECART_SOMMET = 0.001f;
constexpr float DEPLACEMENT_MIN = 0.001f;
constexpr int PASSES_MAX = 100;

// The unit normal of the cross product, (1, 0, 0) for a null one.
NCVecteur3D Unitaire(const NCVecteur3D& v)
{
    NCVecteur3D n = v;
    n.NormaliseNonNul();
    return n;
}

} // namespace

NCCollisionConstruct2::~NCCollisionConstruct2() = default;

unsigned int NCCollisionConstruct2::PremierCoin(unsigned int i) const
{
    auto& comptes = const_cast<NCListeTabFixe<unsigned char>&>(m_nbSommetsFaces);
    unsigned int s = 0;
    for (unsigned int k = 0; k < i; ++k) s += *comptes.Element(k);
    return s;
}

bool NCCollisionConstruct2::CalculeVoisins()
{
    const unsigned int n = GetNbFaces();
    // The first corner of each face, once.
    std::vector<unsigned int> premiers(n + 1, 0);
    for (unsigned int i = 0; i < n; ++i) premiers[i + 1] = premiers[i] + *m_nbSommetsFaces.Element(i);
    const auto sommet = [&](unsigned int face, unsigned int coin) {
        const unsigned int c = *m_nbSommetsFaces.Element(face);
        return *m_indicesSommets.Element(premiers[face] + coin % c);
    };
    m_voisins.Vide();
    bool ferme = true;
    for (unsigned int i = 0; i < n; ++i) {
        voisin_tab& v = *m_voisins.AjouteElement();
        for (unsigned int& f : v.faces) f = n;
        const unsigned int ci = *m_nbSommetsFaces.Element(i);
        for (unsigned int j = 0; j < ci && j < 4; ++j) {
            const unsigned int a = sommet(i, j), b = sommet(i, j + 1);
            for (unsigned int k = 0; k < n && v.faces[j] == n; ++k) {
                if (k == i) continue;
                const unsigned int ck = *m_nbSommetsFaces.Element(k);
                for (unsigned int e = 0; e < ck; ++e) {
                    const unsigned int c = sommet(k, e), d = sommet(k, e + 1);
                    if ((c == a && d == b) || (c == b && d == a)) {
                        v.faces[j] = k;
                        break;
                    }
                }
            }
            if (v.faces[j] == n) ferme = false;
        }
    }
    return ferme;
}

bool NCCollisionConstruct2::Corrige()
{
    const unsigned int n = GetNbFaces();
    bool deplace = false;
    const auto position = [&](unsigned int coin) -> NCVecteur3D& {
        return *m_points.Element(*m_indicesSommets.Element(coin));
    };
    for (unsigned int i = 0; i < n; ++i) {
        const unsigned int s = PremierCoin(i);
        for (unsigned int f = 1; f <= 3; ++f) {
            const NCVecteur3D a = position(s + (f - 1));
            NCVecteur3D& b = position(s + (f % 3));
            NCVecteur3D& c = position(s + ((f + 1) % 3));
            const unsigned int k = m_voisins.Element(i)->faces[f % 3];
            if (k >= n) continue;
            // The apex of the neighbour: its corner opposite the shared edge.
            const voisin_tab& vk = *m_voisins.Element(k);
            const unsigned int t = PremierCoin(k);
            int sommet = -1;
            if (vk.faces[0] == i)
                sommet = 2;
            else if (vk.faces[1] == i)
                sommet = 0;
            else if (vk.faces[2] == i)
                sommet = 1;
            if (sommet < 0) continue;
            const NCVecteur3D d = position(t + unsigned(sommet));
            const NCVecteur3D n1 = Unitaire((b - a).ProduitVectoriel(c - a));
            const float h1 = n1.ProduitScalaire(d - a);
            const NCVecteur3D n2 = Unitaire((d - b).ProduitVectoriel(c - b));
            const float h2 = n2.ProduitScalaire(a - d);
            if (h1 > 0.0f && std::fabs(h2) > std::fabs(h1)) {
                const float t1 = h1 < DEPLACEMENT_MIN ? DEPLACEMENT_MIN : h1;
                b = b + n1 * t1;
                c = c + n1 * t1;
                deplace = true;
            } else if (h2 > 0.0f && std::fabs(h1) > std::fabs(h2)) {
                const float t2 = h2 < DEPLACEMENT_MIN ? DEPLACEMENT_MIN : h2;
                b = b + n2 * t2;
                c = c + n2 * t2;
                deplace = true;
            }
        }
    }
    return deplace;
}

void NCCollisionConstruct2::RazEtats()
{
    for (unsigned int i = 0; i < GetNbFaces(); ++i) m_etats.SetElement(i, 0);
}

void NCCollisionConstruct2::EcritVoisins(std::ostream& sortie)
{
    const unsigned int n = GetNbFaces();
    for (unsigned int i = 0; i < n && i < m_voisins.GetNombre(); ++i) {
        sortie << i << ':';
        const unsigned int c = *m_nbSommetsFaces.Element(i);
        for (unsigned int j = 0; j < c && j < 4; ++j) {
            const unsigned int k = m_voisins.Element(i)->faces[j];
            sortie << ' ';
            if (k < n)
                sortie << k;
            else
                sortie << '-';
        }
        sortie << '\n';
    }
}

bool NCTestCollisionConstruct::Prepare(NCObjetCol& source)
{
    m_travail.Copier(source, true);
    Importe();
    return m_construction.CalculeVoisins();
}

void NCTestCollisionConstruct::Importe()
{
    NCCollisionConstruct2& r = m_construction;
    r.m_nbSommetsFaces.Vide();
    r.m_indicesSommets.Vide();
    r.m_points.Vide();
    r.m_indicesNormales.Vide();
    r.m_normales.Vide();
    NCListeTabFixe<NCCollisionFixe>* pieces = m_travail.GetListeCollisionFixe();
    if (!pieces || pieces->GetNombre() == 0) return;
    const NCCollisionFixe& piece = *pieces->Element(0);
    int coin = 0;
    for (int f = 0; f < piece.m_nNbFaces; ++f) {
        const int n = piece.m_pNbSommetsFaces[f];
        std::vector<unsigned int> sommets;
        for (int c = 0; c < n; ++c, ++coin) {
            const NCVecteur3D& p = piece.m_pPoints[piece.m_pIndicesSommets[coin]];
            // Every position closer than the gap matches: the last one in the list wins.
            int trouve = -1;
            for (unsigned int k = 0; k < r.m_points.GetNombre(); ++k)
                if (NormeVecteur(*r.m_points.Element(k) - p) < ECART_SOMMET) trouve = int(k);
            if (trouve < 0) {
                trouve = int(r.m_points.GetNombre());
                *r.m_points.AjouteElement() = p;
            }
            sommets.push_back(unsigned(trouve));
            if (coin < piece.m_nNbIndicesNormales) {
                const int normale = piece.m_pIndicesNormales[coin];
                r.m_indicesNormales.SetElement(unsigned(coin), unsigned(normale));
                if (normale >= 0 && normale < piece.m_nNbNormales)
                    r.m_normales.SetElement(unsigned(normale), piece.m_pNormales[normale]);
            }
        }
        bool accepte = false;
        if (n == 3)
            accepte = sommets[0] != sommets[1] && sommets[1] != sommets[2] && sommets[0] != sommets[2];
        else if (n == 4)
            accepte = sommets[0] != sommets[1] && sommets[1] != sommets[2] && sommets[2] != sommets[3] &&
                      sommets[3] != sommets[0];
        if (!accepte) continue;
        for (unsigned int s : sommets) *r.m_indicesSommets.AjouteElement() = s;
        *r.m_nbSommetsFaces.AjouteElement() = static_cast<unsigned char>(n);
    }
}

bool NCTestCollisionConstruct::Execute()
{
    // The 101st pass that still moves something gives up: the record keeps its moves.
    int passes = 0;
    for (bool deplace = true; deplace;) {
        deplace = m_construction.Corrige();
        if (++passes > PASSES_MAX) return false;
    }
    m_resultat.Vider();
    m_resultat.AjouterCollisionFixe()->Construit(m_construction);
    return true;
}

void NCTestCollisionConstruct::RemplitFacette(int face, NCFacetteCollision& facette)
{
    if (face < 0 || unsigned(face) >= m_construction.GetNbFaces()) return;
    const unsigned int s = m_construction.PremierCoin(unsigned(face));
    facette.points.SetNombre(3);
    facette.indices.SetNombre(3);
    for (unsigned int k = 0; k < 3; ++k)
        facette.points.GetElements()[k] =
            *m_construction.m_points.Element(*m_construction.m_indicesSommets.Element(s + k));
}
