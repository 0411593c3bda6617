/*
 * Writes meshes as VRML 2.0 text under one root Transform, which WriteHeader opens and EcritFin
 * closes, with the WriteObject calls in between. Text is built in strings and goes out through
 * Ecrit, which records a failure in m_bErreurEcriture, so callers check the flag at the end rather
 * than each call. The shape and material counters are passed by reference through every object to
 * keep the DEF names distinct within the file.
 */
#include "geometry/models/exchange/VrmlFile.h"

#include <charconv>
#include <string>

#include "core/colours/NCCouleur.h"
#include "core/containers/NCListe.h"
#include "core/geometry/NCRepere3D.h"
#include "geometry/mesh/NCMaillageCol.h"

namespace {

// "%g" (general) or "%f" (fixed) of a value, six digits, without regard to the locale.
void AjouteNombre(std::string& texte, double v, bool fixe)
{
    // Large enough for the longest fixed form: a sign, 309 integer digits, the point and six
    // decimals make 317 characters.
    char tampon[400];
    const auto [fin, erreur] = fixe ? std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed, 6)
                                    : std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::general, 6);
    if (erreur == std::errc()) texte.append(tampon, fin);
}

void AjouteTriplet(std::string& texte, const char* avant, double x, double y, double z, bool fixe, const char* apres)
{
    texte += avant;
    AjouteNombre(texte, x, fixe);
    texte += ' ';
    AjouteNombre(texte, y, fixe);
    texte += ' ';
    AjouteNombre(texte, z, fixe);
    texte += apres;
}

// One "%d," a corner, then "-1," for each face of the index array.
void AjouteIndices(std::string& texte, const NCCollisionFixe& piece, const int* indices, int nombreIndices)
{
    // Offset of the current face in the flat index array: faces of 3 and 4 corners read entries 0
    // to 2, then 3 to 6.
    int premier = 0;
    for (int f = 0; f < piece.m_nNbFaces; ++f) {
        const int n = piece.m_pNbSommetsFaces[f];
        texte += "      ";
        // The second test stops at the array's end if the face counts add up to more than it
        // holds; such a face still gets its -1, so the number of faces written stays the same.
        for (int k = 0; k < n && premier + k < nombreIndices; ++k) {
            texte += std::to_string(indices[premier + k]);
            texte += ',';
        }
        texte += "-1,\n";
        premier += n;
    }
}

} // namespace

void VrmlFile::Ecrit(FILE* fichier, const std::string& texte)
{
    // After one short write nothing more is sent, so no later text follows a gap.
    if (texte.empty() || m_bErreurEcriture) return;
    if (std::fwrite(texte.data(), 1, texte.size(), fichier) != texte.size()) m_bErreurEcriture = true;
}

void VrmlFile::WriteHeader(FILE* fichier)
{
    Ecrit(fichier, "#VRML V2.0 utf8\n"
                   "WorldInfo {\n"
                   "\tinfo [ \"File created using Orvanix\" ]\n"
                   "}\n"
                   "NavigationInfo {\n"
                   "\ttype [ \"EXAMINE\" , \"WALK\" , \"FLY\" ]\n"
                   "}\n"
                   "Transform {\n"
                   "  scale  0.001 0.001 0.001\n"
                   "\tchildren [\n");
}

void VrmlFile::EcritFin(FILE* fichier) { Ecrit(fichier, "  ]\n}\n"); }

void VrmlFile::WriteObject(FILE* fichier, NCMaillageCol& objet, const NCRepere3D& repere, int& forme, int& materiau)
{
    std::string texte;
    // An identity frame needs no Transform of its own; the same flag decides on the closing
    // brackets at the end, so the two must stay paired.
    const bool place = !repere.IsIdentite();
    if (place) {
        const NCVecteur3D axe = repere.GetAxeRotation();
        const float angle = repere.GetAngleRotation();
        const NCVecteur3D origine = repere.GetOrigine();
        texte += "Transform {\n";
        AjouteTriplet(texte, "  rotation ", axe.x, axe.y, axe.z, false, " ");
        AjouteNombre(texte, angle, false);
        texte += '\n';
        AjouteTriplet(texte, "  translation ", origine.x, origine.y, origine.z, false, "\n");
        texte += "\tchildren [\n";
    }
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    const UINT nbPieces = pieces ? pieces->GetNombre() : 0;
    // Local to the object because m_nCouleur is looked up in that object's own colours: the same
    // number in the next object may be another colour, so its first written piece defines a new
    // material.
    bool materiauEcrit = false;
    int derniereCouleur = 0;
    for (UINT ip = 0; ip < nbPieces; ++ip) {
        const NCCollisionFixe& piece = *pieces->Element(ip);
        // Skipped before the counter moves, so the _LAYER numbers have no gaps.
        if (piece.m_nNbFaces <= 0 || !piece.m_pNbSommetsFaces) continue;
        texte += "DEF _LAYER" + std::to_string(forme++) + " Shape {\n";
        // Only the latest material is reused: starting at 0, colours 2, 2, 5, 2 give DEF _col0,
        // USE _col0, DEF _col1 and DEF _col2. materiau already holds the next free number, hence
        // the - 1.
        if (materiauEcrit && piece.m_nCouleur == derniereCouleur) {
            texte += "  appearance Appearance {  material USE _col" + std::to_string(materiau - 1) + " }\n";
        } else {
            // Red is in the low byte, so a packed 0x0000FF is written as 1 0 0.
            const unsigned int rgb = objet.GetCouleur(piece.m_nCouleur).GetCouleurBase().GetPacked();
            texte += "  appearance Appearance {\n";
            texte += "    material DEF _col" + std::to_string(materiau++) + " Material {\n";
            AjouteTriplet(texte, "      diffuseColor  ", (rgb & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                          ((rgb >> 16) & 0xFF) / 255.0, false, "\n");
            texte += "      }\n    }\n";
            materiauEcrit = true;
            derniereCouleur = piece.m_nCouleur;
        }
        texte += "  geometry IndexedFaceSet {\n  solid FALSE\n    coord Coordinate {\n      point\t[\n";
        const NCVecteur3D* points = piece.GetPointsReference();
        const int nbPoints = points ? piece.GetNombrePointsReference() : 0;
        for (int i = 0; i < nbPoints; ++i)
            AjouteTriplet(texte, "        ", points[i].x, points[i].y, points[i].z, false, ",\n");
        texte += "        ]\n      }\n    normal Normal {\n      vector [\n";
        const int nbNormales = piece.m_pNormales ? piece.m_nNbNormales : 0;
        for (int i = 0; i < nbNormales; ++i) {
            const NCVecteur3D& n = piece.m_pNormales[i];
            // Normals use the fixed form, so a tiny component such as 1e-7 becomes 0.000000
            // instead of carrying an exponent.
            AjouteTriplet(texte, "        ", n.x, n.y, n.z, true, ",\n");
        }
        texte += "        ]\n      }\n    coordIndex [\n";
        // Without an index array the list is still written, but empty, which keeps the brackets
        // balanced.
        if (piece.m_pIndicesSommets) AjouteIndices(texte, piece, piece.m_pIndicesSommets, piece.m_nNbIndicesSommets);
        texte += "      ]\n    normalIndex [\n";
        if (piece.m_pIndicesNormales) AjouteIndices(texte, piece, piece.m_pIndicesNormales, piece.m_nNbIndicesNormales);
        texte += "      ]\n    }\n  }\n";
        // Checked between pieces, so the buffer can pass 64 KiB by the size of one piece.
        if (texte.size() >= (1u << 16)) {
            Ecrit(fichier, texte);
            texte.clear();
        }
    }
    if (place) texte += "  ]\n}\n";
    Ecrit(fichier, texte);
}

int VrmlFile::WriteMaillages(FILE* fichier, const NCMaillagesPlaces& maillages)
{
    WriteHeader(fichier);
    int forme = 1;
    int materiau = 0;
    int ecrits = 0;
    for (const NCMaillagePlace& m : maillages) {
        if (!m.maillage) continue;
        WriteObject(fichier, *m.maillage, m.repere, forme, materiau);
        // Counts each mesh handed to WriteObject, even one whose pieces were all skipped or whose
        // text failed to write; success has to be read from IsErreurEcriture.
        ++ecrits;
    }
    EcritFin(fichier);
    return ecrits;
}

bool VrmlFile::WriteSingle(FILE* fichier, NCMaillageCol& objet)
{
    WriteHeader(fichier);
    int forme = 1;
    int materiau = 0;
    WriteObject(fichier, objet, objet.GetPosition(), forme, materiau);
    EcritFin(fichier);
    // The result does not reflect write failures; those show only in IsErreurEcriture.
    return true;
}
