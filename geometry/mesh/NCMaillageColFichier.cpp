// The collision facet file: binary, little-endian, 32-bit integers and IEEE floats.
//   header (281 bytes): version (8), caller words 1-3, subdivision flag, caller value,
//                       256 caller bytes, built flag (1 byte)
//   body: piece count, then per piece F, F vertex-count bytes, V, V indices, P, P points,
//         (version 8) T, T texture pairs, W, W normal indices, N, N normals;
//         contour count C, then C records (kind, then a value or a point).
// The file is outside input: every count is checked against the bytes left and every index
// against its table before anything is allocated; a short or inconsistent file is refused
// and leaves the object empty. A file is written to a temporary file next to it, then
// renamed over the old one.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/WinFile.h"
#include "geometry/mesh/NCMaillageCol.h"
#include "platform/win32/OuvreFichier.h"

namespace {

const int VERSION_COURANTE = 8;
const size_t TAILLE_ENTETE = 281;
// No table of a piece holds more entries than this.
const unsigned int MAXIMUM_ELEMENTS = 1u << 28;

void EcritEntier(std::string& o, int v)
{
    const unsigned int u = unsigned(v);
    const char b[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
    o.append(b, 4);
}

void EcritReel(std::string& o, float f)
{
    unsigned int u;
    std::memcpy(&u, &f, 4);
    EcritEntier(o, int(u));
}

void EcritPoint(std::string& o, const NCVecteur3D& p)
{
    EcritReel(o, p.x);
    EcritReel(o, p.y);
    EcritReel(o, p.z);
}

// A bounded reader over the bytes of a file.
class Lecteur {
public:
    Lecteur(const unsigned char* octets, size_t taille, size_t& position)
        : m_octets(octets), m_taille(taille), m_position(position)
    {
    }
    size_t Reste() const { return m_position <= m_taille ? m_taille - m_position : 0; }
    bool Entier(int& v)
    {
        if (Reste() < 4) return false;
        const unsigned char* b = m_octets + m_position;
        v = int(unsigned(b[0]) | (unsigned(b[1]) << 8) | (unsigned(b[2]) << 16) | (unsigned(b[3]) << 24));
        m_position += 4;
        return true;
    }
    bool Reel(float& f)
    {
        int v;
        if (!Entier(v)) return false;
        std::memcpy(&f, &v, 4);
        return true;
    }
    bool Point(NCVecteur3D& p) { return Reel(p.x) && Reel(p.y) && Reel(p.z); }
    bool Octet(unsigned char& b)
    {
        if (Reste() < 1) return false;
        b = m_octets[m_position++];
        return true;
    }
    // A count of elements of the given size that the bytes left can hold.
    bool Nombre(int& n, size_t tailleElement)
    {
        if (!Entier(n)) return false;
        if (n < 0 || unsigned(n) > MAXIMUM_ELEMENTS) return false;
        return size_t(n) * tailleElement <= Reste();
    }

private:
    const unsigned char* m_octets;
    size_t m_taille;
    size_t& m_position;
};

bool LitFichierEntier(const CString& nom, std::vector<unsigned char>& octets)
{
    FILE* f = OuvreFichier(nom, "rb");
    if (!f) return false;
    unsigned char tampon[65536];
    size_t lus;
    while ((lus = std::fread(tampon, 1, sizeof tampon, f)) > 0) octets.insert(octets.end(), tampon, tampon + lus);
    const bool erreur = std::ferror(f) != 0;
    std::fclose(f);
    return !erreur;
}

// Reads one piece into a fresh piece; false when the bytes are short or inconsistent.
bool LitPiece(Lecteur& l, NCCollisionFixe& piece, bool texture)
{
    int f, v, p, t = 0, w, n;
    if (!l.Nombre(f, 1)) return false;
    piece.AllouerFaces(f);
    for (int k = 0; k < f; ++k) l.Octet(piece.m_pNbSommetsFaces[k]);
    if (!l.Nombre(v, 4)) return false;
    piece.AllouerIndicesSommets(v);
    for (int i = 0; i < v; ++i) l.Entier(piece.m_pIndicesSommets[i]);
    if (!l.Nombre(p, 12)) return false;
    piece.AllouerSommets(p);
    for (int i = 0; i < p; ++i) l.Point(piece.m_pPoints[i]);
    if (texture) {
        if (!l.Nombre(t, 8)) return false;
        piece.AllouerCoordTexture(t);
        for (int i = 0; i < t; ++i) l.Reel(piece.m_pCoordTexture[i].x), l.Reel(piece.m_pCoordTexture[i].y);
    }
    if (!l.Nombre(w, 4)) return false;
    piece.AllouerIndicesNormales(w);
    for (int i = 0; i < w; ++i) l.Entier(piece.m_pIndicesNormales[i]);
    if (!l.Nombre(n, 12)) return false;
    piece.AllouerNormales(n);
    for (int i = 0; i < n; ++i) l.Point(piece.m_pNormales[i]);
    return piece.EstCoherente();
}

} // namespace

CString NCMaillageCol::NomFichierCol(const char* base, const char* suffixe, int index)
{
    CString nom;
    if (index >= 0)
        nom.Format("%s_%d%s", base, index, suffixe);
    else
        nom.Format("%s%s", base, suffixe);
    return nom;
}

void NCMaillageCol::EcrirePieces(std::string& o)
{
    const UINT nbPieces = m_pPieces ? m_pPieces->GetNombre() : 0;
    EcritEntier(o, int(nbPieces));
    for (UINT i = 0; i < nbPieces; ++i) {
        const NCCollisionFixe& piece = *m_pPieces->Element(i);
        EcritEntier(o, piece.m_nNbFaces);
        o.append(reinterpret_cast<const char*>(piece.m_pNbSommetsFaces), size_t(piece.m_nNbFaces));
        EcritEntier(o, piece.m_nNbIndicesSommets);
        for (int k = 0; k < piece.m_nNbIndicesSommets; ++k) EcritEntier(o, piece.m_pIndicesSommets[k]);
        const int nbPoints = piece.GetNombrePointsReference();
        EcritEntier(o, nbPoints);
        for (int k = 0; k < nbPoints; ++k) EcritPoint(o, piece.m_pPoints[k]);
        EcritEntier(o, piece.m_nNbCoordTexture);
        for (int k = 0; k < piece.m_nNbCoordTexture; ++k) {
            EcritReel(o, piece.m_pCoordTexture[k].x);
            EcritReel(o, piece.m_pCoordTexture[k].y);
        }
        EcritEntier(o, piece.m_nNbIndicesNormales);
        for (int k = 0; k < piece.m_nNbIndicesNormales; ++k) EcritEntier(o, piece.m_pIndicesNormales[k]);
        EcritEntier(o, piece.m_nNbNormales);
        for (int k = 0; k < piece.m_nNbNormales; ++k) EcritPoint(o, piece.m_pNormales[k]);
    }
    // Kinds 7 (objects) and 8 have no record in this format and are left out.
    const UINT nc = m_pContour ? m_pContour->GetNombre() : 0;
    int compte = 0;
    for (UINT i = 0; i < nc; ++i) {
        const int type = m_pContour->Element(i)->GetType();
        if (type >= 1 && type <= 6) ++compte;
    }
    EcritEntier(o, compte);
    for (UINT i = 0; i < nc; ++i) {
        const NCFilPoint* p = m_pContour->Element(i);
        const int type = p->GetType();
        if (type < 1 || type > 6) continue;
        EcritEntier(o, type);
        if (type <= 2)
            EcritEntier(o, int(p->GetValeur()));
        else
            EcritPoint(o, *p->GetPointPropre());
    }
}

bool NCMaillageCol::LirePieces(const unsigned char* octets, size_t taille, size_t& position, bool texture,
                               bool ancienContour)
{
    Lecteur l(octets, taille, position);
    int nbPieces;
    // The smallest piece record takes 20 bytes (24 with texture coordinates).
    if (!l.Nombre(nbPieces, texture ? 24 : 20)) return false;
    for (int i = 0; i < nbPieces; ++i)
        if (!LitPiece(l, *AjouterCollisionFixe(), texture)) return false;
    int nbContour;
    if (!l.Nombre(nbContour, ancienContour ? 16 : 8)) return false;
    for (int i = 0; i < nbContour; ++i) {
        int type;
        if (!l.Entier(type)) return false;
        if (ancienContour) {
            NCVecteur3D p;
            if (!l.Point(p)) return false;
            if (type == 4) continue;
            NCFilPoint* fp = m_pContour->AjouteElement();
            if (type >= 0 && type <= 2)
                fp->Set(p, type + 3);
            else if (type == 3)
                fp->SetReference(0);
            else if (NCFilPoint::EstTypePoint(type))
                fp->Set(p, type);
            else
                return false;
            continue;
        }
        if (type == 1 || type == 2) {
            int valeur;
            if (!l.Entier(valeur)) return false;
            if (type == 1) m_pContour->AjouteElement()->SetReference(valeur);
            continue;
        }
        // Only points and colour changes have records: any other kind is a damaged file.
        if (!NCFilPoint::EstTypePoint(type)) return false;
        NCVecteur3D p;
        if (!l.Point(p)) return false;
        m_pContour->AjouteElement()->Set(p, type);
    }
    return true;
}

int NCMaillageCol::EcrireFichierCol(const char* base, const char* suffixe, const int mots[5], int valeur,
                                    const unsigned char octets[256], int index)
{
    if (!base || !suffixe) return 1;
    const CString nom = NomFichierCol(base, suffixe, index);
    if (!m_pPieces || m_pPieces->GetNombre() == 0) return 1;
    std::string o;
    o.reserve(TAILLE_ENTETE + 1024);
    // The body is always written in the current layout, so the version word is ours.
    EcritEntier(o, VERSION_COURANTE);
    for (int i = 1; i < 5; ++i) EcritEntier(o, mots ? mots[i] : 0);
    EcritEntier(o, valeur);
    unsigned char zeros[256] = {};
    o.append(reinterpret_cast<const char*>(octets ? octets : zeros), 256);
    o.push_back(char(m_bConstruit ? 1 : 0));
    EcrirePieces(o);
    // Written beside the final file, then renamed over it: a failed write never leaves a
    // half file under the final name, and the old file stays until the new one is complete.
    const CString temporaire = nom + ".tmp";
    FILE* f = OuvreFichier(temporaire, "wb");
    if (!f) return 1;
    const bool ecrit = std::fwrite(o.data(), 1, o.size(), f) == o.size();
    const bool ferme = std::fclose(f) == 0;
    const CString hoteTemporaire = CheminHote(temporaire);
    if (!ecrit || !ferme) {
        std::remove(hoteTemporaire);
        return 1;
    }
    CString hote = CheminHote(nom);
    if (hote.IsEmpty() || std::rename(hoteTemporaire, hote) != 0) {
        std::remove(hoteTemporaire);
        return 1;
    }
    return 0;
}

bool NCMaillageCol::LireFichierCol(const char* base, const char* suffixe, int index)
{
    if (!base || !*base || !suffixe) return true;
    std::vector<unsigned char> octets;
    if (!LitFichierEntier(NomFichierCol(base, suffixe, index), octets)) return true;
    Vider();
    size_t position = 0;
    Lecteur l(octets.data(), octets.size(), position);
    if (l.Reste() < TAILLE_ENTETE) return true;
    int mots[6];
    for (int& m : mots) l.Entier(m);
    if (mots[0] < 5) return true;
    m_bDecoupageInterdit = mots[4] != 0;
    position += 256;
    unsigned char construit = 0;
    l.Octet(construit);
    if (!LirePieces(octets.data(), octets.size(), position, mots[0] >= 8, false)) {
        Vider();
        m_boite = NCBoite3D();
        return true;
    }
    m_bConstruit = construit != 0;
    CalculerBoite();
    return false;
}

int NCMaillageCol::ReecrireFichierCol(const char* base, const char* suffixe, int index)
{
    if (!base || !*base || !suffixe) return 1;
    std::vector<unsigned char> octets;
    if (!LitFichierEntier(NomFichierCol(base, suffixe, index), octets)) return 1;
    if (octets.size() < TAILLE_ENTETE) return 1;
    size_t position = 0;
    Lecteur l(octets.data(), octets.size(), position);
    int mots[6];
    for (int& m : mots) l.Entier(m);
    unsigned char appelant[256];
    std::memcpy(appelant, octets.data() + 24, 256);
    return EcrireFichierCol(base, suffixe, mots, mots[5], appelant, index);
}

void SupprimeFichierCol(const char* nom)
{
    if (!nom) return;
    const CString hote = CheminHote(CString(nom) + "_col");
    if (!hote.IsEmpty()) std::remove(hote);
}
