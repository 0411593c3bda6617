/*
 * Turns placed polygons into STL triangles, gathered as bytes in a string and sent to a stream the
 * caller has opened. The caller runs EcritDebutStl once, EcritObjetStl for each object, then
 * EcritFinStl with the sum of the returned counts. The ascii flag must be the same in all three.
 * Binary output needs a seekable stream, since its count is filled in last.
 */
#include "geometry/models/exchange/EcritObjetStl.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/geometry/NCRepere3D.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "geometry/polyhedra/StlTexte.h"
#include "services/registry/VersionLogiciel.h"

namespace {

// Little-endian bytes whatever the host.
void AjouteMot32(std::string& octets, uint32_t v)
{
    for (int i = 0; i < 4; ++i) octets += char((v >> (8 * i)) & 0xFF);
}

void AjouteFlottant(std::string& octets, float v)
{
    uint32_t bits = 0;
    // Copies the bit pattern, not the value: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
    std::memcpy(&bits, &v, sizeof bits);
    AjouteMot32(octets, bits);
}

void AjouteTriangleBinaire(std::string& octets, const NCVecteur3D& normale, const NCVecteur3D& a, const NCVecteur3D& b,
                           const NCVecteur3D& c)
{
    for (const NCVecteur3D* v : {&normale, &a, &b, &c}) {
        AjouteFlottant(octets, v->x);
        AjouteFlottant(octets, v->y);
        AjouteFlottant(octets, v->z);
    }
    // Two zero attribute bytes complete the 50-byte record after its 48 bytes of floats.
    octets += '\0';
    octets += '\0';
}

bool Ecrit(FILE* fichier, const std::string& octets)
{
    return octets.empty() || std::fwrite(octets.data(), 1, octets.size(), fichier) == octets.size();
}

// The first start whose corner (P2 - P0) x (P1 - P0) is at least 0.1 long; the last one
// tried when none is.
int Depart(const std::vector<NCVecteur3D>& p)
{
    const int n = int(p.size());
    for (int d = 0; d < n; ++d) {
        const NCVecteur3D& p0 = p[size_t(d)];
        const NCVecteur3D& p1 = p[size_t((d + 1) % n)];
        const NCVecteur3D& p2 = p[size_t((d + 2) % n)];
        // This length is twice the corner triangle's area: perpendicular edges of 1 and 0.05 give
        // 0.05, so that start is passed over.
        if ((p2 - p0).ProduitVectoriel(p1 - p0).Norme() >= 0.1f) return d;
    }
    return n - 1;
}

} // namespace

bool EcritDebutStl(FILE* fichier, bool ascii)
{
    const CString version = GetVersionLogiciel();
    if (ascii) return Ecrit(fichier, std::string("solid ") + version.c_str() + "\n");
    std::string entete(84, '\0');
    // Cut at 80 so that a long version text cannot run into the count in bytes 80 to 83.
    const size_t n = std::min<size_t>(size_t(version.GetLength()), 80);
    std::memcpy(entete.data(), version.c_str(), n);
    return Ecrit(fichier, entete);
}

bool EcritFinStl(FILE* fichier, bool ascii, unsigned int nombreTriangles)
{
    if (ascii) return Ecrit(fichier, "endsolid\n");
    std::string compte;
    AjouteMot32(compte, nombreTriangles);
    // Returns to the end after the count, so the stream is not left inside the header.
    return std::fseek(fichier, 80, SEEK_SET) == 0 && Ecrit(fichier, compte) && std::fseek(fichier, 0, SEEK_END) == 0;
}

int EcritObjetStl(FILE* fichier, NCMaillageCol& objet, const NCRepere3D& repere, bool ascii)
{
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    if (!pieces) return 0;
    int total = 0;
    std::vector<NCVecteur3D> polygone;
    std::string sortie;
    const UINT nbPieces = pieces->GetNombre();
    for (UINT ip = 0; ip < nbPieces; ++ip) {
        NCCollisionFixe& piece = *pieces->Element(ip);
        if (!piece.GetPointsReference()) continue;
        for (const NCFacettePiece& f : piece.Facettes()) {
            const int n = f.Nombre();
            // Tested before f.Point is called, which relies on valid indices.
            if (n < 3 || !f.SommetsValides()) continue;
            polygone.clear();
            for (int k = 0; k < n; ++k) polygone.push_back(repere.TransformePoint(f.Point(k)));
            NCVecteur3D normale;
            // The first corner's normal serves the whole polygon; it is only turned, because a
            // direction must not take the frame's translation.
            if (f.NormaleValide(0) >= 0) normale = repere.TourneVecteur(piece.m_pNormales[f.NormaleValide(0)]);
            const int d = Depart(polygone);
            const auto P = [&](int k) -> const NCVecteur3D& { return polygone[size_t((d + k) % n)]; };
            // A fan gives n - 2 triangles: a quad with d = 1 becomes (1,2,3) and (1,3,0), keeping
            // the winding.
            for (int i = 2; i < n; ++i) {
                if (ascii)
                    AjouteFacetteStl(sortie, normale, P(0), P(i - 1), P(i));
                else
                    AjouteTriangleBinaire(sortie, normale, P(0), P(i - 1), P(i));
                ++total;
            }
            // Flushing at 64 KiB keeps memory bounded on large objects; after a failure, earlier
            // blocks are already in the stream.
            if (sortie.size() >= (1u << 16)) {
                if (!Ecrit(fichier, sortie)) return -1;
                sortie.clear();
            }
        }
    }
    return Ecrit(fichier, sortie) ? total : -1;
}
