// Format detection of a model file: the code of its suffix confirmed by its content.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "geometry/models/parts/NCModel.h"
#include "geometry/models/parts/NCPiece.h"
#include "core/files/NombresTexte.h"
#include "geometry/models/parts/TestsTypeFichier.h"
#include "core/files/LignesTexte.h"
#include "services/paths/OperationsFichier.h"
#include "platform/win32/OuvreFichier.h"
#include "services/registry/Avertissements.h"
#include "services/messages/NumerosSimulateur.h"

namespace {

// Header of the body files this suite writes itself.

// Skips leading blanks, lower-cases A to Z.
std::string Normalise(const char* texte)
{
    while (*texte == ' ' || *texte == '\t') ++texte;
    std::string s(texte);
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// A text shorter than debut compares as different, so short lines need no length test.
bool CommencePar(const std::string& texte, const char* debut)
{
    return texte.compare(0, std::strlen(debut), debut) == 0;
}

} // namespace

// Five lines beginning with a keyword are enough, looked for in at most 202 reads. One facet
// already gives six: facet normal, outer loop, three vertex and endloop; the first line need not
// be "solid ascii".
bool NCModel::IsStlAscii()
{
    FILE* f = OuvreFichier(GetCheminComplet().c_str(), "rb");
    if (!f) return false;
    static const char* const kMotsCles[] = {"solid ascii", "facet normal", "vertex", "endloop", "outer loop"};
    // The sniff reads at most 79 characters a line, as a longer line is no STL line anyway.
    char tampon[80];
    int reconnues = 0;
    for (int lignes = 0; lignes < 202 && std::fgets(tampon, sizeof tampon, f); ++lignes) {
        const std::string ligne = Normalise(tampon);
        for (const char* mot : kMotsCles) {
            if (!CommencePar(ligne, mot)) continue;
            ++reconnues;
            break;
        }
    }
    std::fclose(f);
    return reconnues > 4;
}

// A binary STL has an 80-byte header, a 4-byte count and 50 bytes per triangle, and the test is
// that the count accounts for the exact file size. Unlike IsStlAscii, this one warns when the file
// does not open.
bool NCModel::IsStlBinaire()
{
    const CString chemin = GetCheminComplet();
    FILE* f = OuvreFichier(chemin.c_str(), "rb");
    if (!f) {
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::IMPOSSIBLE_LIRE_FICHIER, chemin.c_str());
        return false;
    }
    unsigned char compte[4];
    bool valide = std::fseek(f, 80, SEEK_SET) == 0 && std::fread(compte, 1, 4, f) == 4;
    long taille = -1;
    if (valide && std::fseek(f, 0, SEEK_END) == 0) taille = std::ftell(f);
    std::fclose(f);
    if (!valide || taille < 0) return false;
    // The count is little-endian and is put together byte by byte, whatever the host's order. 64
    // bits keep 50 * n from overflowing; 12 triangles must give 84 + 600 = 684 bytes.
    const uint64_t n =
        uint64_t(compte[0]) | (uint64_t(compte[1]) << 8) | (uint64_t(compte[2]) << 16) | (uint64_t(compte[3]) << 24);
    return uint64_t(taille) == 84 + 50 * n;
}

// Expects a number, then a count, then that many lines with at least two numbers each; lines after
// these are not looked at. A count of 0 is accepted, and one larger than the file holds fails at
// the first missing line.
bool NCModel::IsFichierOutil()
{
    FILE* f = OuvreFichier(GetCheminComplet().c_str(), "rb");
    if (!f) return false;
    std::string ligne;
    float x;
    int n = 0;
    bool valide = LitLigneFichier(f, ligne) && LitNombres(ligne.c_str(), ' ', x) == 1 && LitLigneFichier(f, ligne) &&
                  LitNombres(ligne.c_str(), ' ', n) == 1 && n >= 0;
    for (int i = 0; valide && i < n; ++i) {
        float a, b, c, d;
        int e;
        valide = LitLigneFichier(f, ligne) && LitNombres(ligne.c_str(), ' ', a, b, c, d, e) >= 2;
    }
    std::fclose(f);
    return valide;
}

// Like IsFichierOutil, but the count comes on the first line and both numbers of each line must be
// read: "2", "0 0", "10 5" passes.
bool NCModel::IsFichierRevolution()
{
    FILE* f = OuvreFichier(GetCheminComplet().c_str(), "rb");
    if (!f) return false;
    std::string ligne;
    int n = 0;
    bool valide = LitLigneFichier(f, ligne) && LitNombres(ligne.c_str(), ' ', n) == 1 && n >= 0;
    for (int i = 0; valide && i < n; ++i) {
        float a, b;
        valide = LitLigneFichier(f, ligne) && LitNombres(ligne.c_str(), ' ', a, b) == 2;
    }
    std::fclose(f);
    return valide;
}

bool IsFichierProfil(const char* chemin)
{
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return false;
    char ligne[200] = {};
    const bool lu = std::fgets(ligne, sizeof ligne, f) != nullptr;
    std::fclose(f);
    // The first 16 characters decide, so text may follow the mark; case and leading blanks matter.
    return lu && std::strncmp(ligne, "[[Profil Outil]]", 16) == 0;
}

namespace {

// The content test of a format, on the open file; -1 for a code without test.
int TesteContenu(int format, FILE* f)
{
    switch (format) {
    case 1: return EstFichierIges(f);
    case 4: return EstFichierCadds(f);
    case 13: return IsEnTeteCorps(f) ? 1 : 0;
    case 18: return EstFichierVrml(f);
    case 19: return EstFichierStep(f);
    default: return -1;
    }
}

const char* TexteFormat(int format)
{
    switch (format) {
    case 1: return "IGES !";
    case 4: return "CADDS !";
    case 5: return "EUCLID !";
    case 6: return "CATIA !";
    case 13: return "ARBEL !";
    case 14: return "TOOL_TOO !";
    case 18: return "VRML !";
    case 19: return "STEP !";
    default: return nullptr;
    }
}

} // namespace

bool NCModel::VerifieContenu(int& format)
{
    const CString chemin = GetCheminComplet();
    FILE* f = OuvreFichier(chemin.c_str(), "rb");
    if (!f) {
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::IMPOSSIBLE_LIRE_FICHIER, chemin.c_str());
        format = 0;
        return false;
    }
    // The first test that fits wins, in the order IGES, STEP, CADDS. The code found is not 0, so
    // the call below goes one level deep; it opens the file again and does the work tied to the
    // code, such as the header word of CADDS.
    if (format == FORMAT_Indefini) {
        int trouve = 0;
        if (EstFichierIges(f))
            trouve = FORMAT_Iges;
        else if (EstFichierStep(f))
            trouve = FORMAT_Step;
        else if (EstFichierCadds(f))
            trouve = FORMAT_Cadds;
        std::fclose(f);
        if (trouve == 0) return false;
        format = trouve;
        return VerifieContenu(format);
    }
    bool valide;
    switch (format) {
    case FORMAT_ProEngineer:
    case FORMAT_Ideas:
    case FORMAT_Euclid:
    case FORMAT_Catia:
        std::fclose(f);
        // VerifieFichierInterface reads the file by itself, so it is closed first; the null keeps
        // the common close below from closing it twice.
        f = nullptr;
        valide = VerifieFichierInterface();
        // These two have a warning of their own and leave here; EUCLID and CATIA go on to the
        // format warning.
        if (!valide && (format == FORMAT_ProEngineer || format == FORMAT_Ideas)) {
            AfficheAvertissement(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                 MsgSimulationImpossible::FICHIER_INTERFACE_ILLISIBLE);
            format = 0;
            return false;
        }
        break;
    case FORMAT_Dxf:
    case FORMAT_Corvin:
    case FORMAT_Parasolid: valide = true; break;
    case FORMAT_OutilsOvn:
        std::fclose(f);
        f = nullptr;
        valide = IsFichierOutil();
        break;
    case FORMAT_ProfilSansEnTete:
    case FORMAT_ProfilOutil:
        std::fclose(f);
        // The content chooses between the two profile codes, so 21 can come back as 22 or the
        // reverse; neither is refused.
        format = IsFichierProfil(chemin.c_str()) ? FORMAT_ProfilOutil : FORMAT_ProfilSansEnTete;
        return true;
    default: {
        const int resultat = TesteContenu(format, f);
        if (resultat < 0) {
            std::fclose(f);
            return false;
        }
        valide = resultat == 1;
        if (valide && format == FORMAT_Cadds) m_nEntete[0] = 0x4500;
        break;
    }
    }
    if (f) std::fclose(f);
    if (valide) return true;
    if (const char* texte = TexteFormat(format))
        AfficheAvertissementTexte(MsgSimulationImpossible::RUBRIQUE_IMPOSSIBLE_LANCER_PROGRAMME,
                                  MsgSimulationImpossible::FORMAT_INATTENDU, texte);
    format = 0;
    return false;
}

int NCModel::DetecteFormat()
{
    int format = 0;
    if (!GetFormatDepuisExtension(format)) return 0;
    // Leaves silently when the file does not open, before IsStlBinaire or VerifieContenu would
    // show a warning for it.
    FILE* f = OuvreFichier(GetCheminComplet().c_str(), "rb");
    if (!f) return 0;
    std::fclose(f);
    bool confirme = false;
    switch (format) {
    case 7: confirme = VerifieFichierInterface(); break;
    case 8:
        // Text is tried before binary; code 8 itself is not returned, it becomes 9 or 10.
        if (IsStlAscii()) {
            format = 9;
            confirme = true;
        } else if (IsStlBinaire()) {
            format = 10;
            confirme = true;
        }
        break;
    case 14: confirme = IsFichierOutil(); break;
    case 15:
    // The suffix is enough for these two, the file having opened.
    case 16: confirme = true; break;
    case 17: confirme = IsFichierRevolution(); break;
    default: confirme = VerifieContenu(format); break;
    }
    if (confirme) return format;
    if (m_nEntete[0] != 0) return 0;
    // The suffix may mislead, so the content is tried next. An ASCII STL named "part.igs" that the
    // IGES test refuses first shows the IGES warning, then comes back as 9.
    if (IsStlAscii()) return 9;
    if (IsStlBinaire()) return 10;
    if (VerifieFichierInterface()) return 7;
    // The code may still hold the refused suffix, and VerifieContenu searches by content only for
    // 0.
    format = 0;
    return VerifieContenu(format) ? format : 0;
}
