/*
 * Reads and writes profiles of revolution as text files and turns them into objects or model
 * contours. LitProfil parses a file into a flat vector, axial positions at even indices and radii
 * at odd ones, and builds the mesh from it; EcritPoints is the writer behind both save functions.
 * The two ContourRevolution functions get a profile in a temporary object, from a file or from the
 * model, move its patches into the model and derive the contour items from its points. Objects and
 * the axis menu number the axes from 1, the model from 0.
 */
#include "legacy/kernel/ProfilsObjets.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/files/LignesTexte.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/InterfaceNoyau.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ProfilRevolution.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "platform/win32/OuvreFichier.h"

namespace {

void SignaleFichier(NoyauAncien& k, const std::string& chemin)
{
    // A long path is cut by snprintf, so the message never exceeds 699 characters.
    char texte[700];
    std::snprintf(texte, sizeof texte, "%s %s", TexteMsgTexte(k, TXT_OUVERTURE_IMPOSSIBLE), chemin.c_str());
    EcritTrace(k, 3, texte);
}

bool EcritPoints(NoyauAncien& k, const std::string& chemin, const std::vector<float>& points)
{
    FILE* f = OuvreFichier(chemin.c_str(), "w");
    if (!f) {
        SignaleFichier(k, chemin);
        return false;
    }
    // The count is in pairs: 8 floats give 4. An empty vector still makes a file with a count of
    // 0, which LitProfil refuses.
    std::fprintf(f, "%d\n", int(points.size() / 2));
    for (size_t i = 0; i + 1 < points.size(); i += 2)
        std::fprintf(f, "%9.3f %9.3f\n", double(points[i]), double(points[i + 1]));
    std::fclose(f);
    return true;
}

// The points of a profile as the 2n contour items: the profile, then its mirror (radius
// negated), in the plane of the axis.
void ItemsDeProfil(GeometrieModele* m, const std::vector<float>& pts, int axe)
{
    const int n = int(pts.size() / 2);
    m->items.clear();
    m->items.reserve(size_t(2 * n));
    for (int miroir = 0; miroir < 2; ++miroir)
        for (int i = 0; i < n; ++i) {
            const float u = pts[size_t(2 * i)], r = miroir ? -pts[size_t(2 * i + 1)] : pts[size_t(2 * i + 1)];
            float p[3];
            if (axe == 0)
                p[0] = u, p[1] = r, p[2] = 0;
            else if (axe == 1)
                p[0] = r, p[1] = u, p[2] = 0;
            else
                p[0] = r, p[1] = 0, p[2] = u;
            // Codes mark the ends of each run: 4 points give 1, 2, 2, 3 for the profile, then 1,
            // 2, 2, 3 again for the mirror, in the same order.
            const int code = i == 0 ? 1 : (i == n - 1 ? 3 : 2);
            m->items.push_back(PointMaillage{int16_t(code), 0, p[0], p[1], p[2]});
        }
}

// Returns the number of patches; with none it returns 0 and leaves the model's box as it was.
int Boite(GeometrieModele* m)
{
    if (m->patches.empty()) return 0;
    for (ZBGroupeFaces& p : m->patches) ZBBoiteGroupe(&p);
    // Starting from the first patch's box avoids artificial extreme values; the patch boxes must
    // have been computed just before.
    std::memcpy(m->min, m->patches[0].min, sizeof m->min);
    std::memcpy(m->max, m->patches[0].max, sizeof m->max);
    for (const ZBGroupeFaces& p : m->patches)
        for (int i = 0; i < 3; ++i)
            m->min[i] = std::min(m->min[i], p.min[i]), m->max[i] = std::max(m->max[i], p.max[i]);
    return int(m->patches.size());
}

} // namespace

// Returns 0 on success and 1 on failure. The object is touched only once the whole file has been
// read, so a missing or short file leaves it as it was.
int LitProfil(NoyauAncien& k, ObjetNoyau* objet, int axe, const char* nom)
{
    std::string chemin;
    CheminModele(k, chemin, nom);
    FILE* f = OuvreFichier(chemin.c_str(), "rt");
    if (!f) {
        SignaleFichier(k, chemin);
        return 1;
    }
    std::string ligne;
    int n = 0;
    if (!LitLigneFichier(f, ligne) || std::sscanf(ligne.c_str(), "%d", &n) != 1 || n <= 0 || n > 10000000) {
        std::fclose(f);
        return 1;
    }
    CurseurAttente(k);
    std::vector<float> points;
    // The count comes from the file, so the reservation is capped at 200000 floats; a longer
    // profile makes the vector grow as lines really arrive.
    points.reserve(size_t(2 * std::min(n, 100000)));
    for (int i = 0; i < n; ++i) {
        if (!LitLigneFichier(f, ligne)) {
            std::fclose(f);
            return 1;
        }
        float a = 0.0f, b = 0.0f;
        std::sscanf(ligne.c_str(), "%f", &a);
        // A line of 10 characters or fewer has no second column, and its radius stays 0.
        if (ligne.size() > 10) std::sscanf(ligne.c_str() + 10, "%f", &b);
        points.push_back(a);
        points.push_back(b);
    }
    std::fclose(f);
    // The release acts on the old content, so it must come before the new fields are set.
    ObjetLibere(k, objet, 0);
    objet->genre = 6;
    objet->axe = axe;
    objet->profil = std::move(points);
    objet->fichierProfil = std::string(nom ? nom : "").substr(0, 199);
    ObjetMaillageRevolution(k, &objet->maillage, axe, objet->NombreProfil(), objet->profil.data(), 1);
    return 0;
}

// With definitif nonzero the profile goes straight to nom; otherwise nom is only the suggestion in
// the file dialog, and a cancel leaves the object unchanged.
void SauveProfilRevolution(NoyauAncien& k, ObjetNoyau* objet, const char* nom, int definitif)
{
    std::string choisi = nom ? nom : "";
    if (!definitif) {
        AfficheMsg(k, 2, TXT_SAUVE_PROFIL);
        std::string d;
        RepertoireModele(k, d);
        if (ChoisitFichier(k, TexteMsgMenu(k, MNU_PROFIL_REVOLUTION), 1, d.c_str(), choisi.c_str(), choisi, "*.rev") !=
            0)
            return;
    }
    std::string chemin, relatif;
    CheminModele(k, chemin, choisi.c_str());
    CheminRelatifModele(k, relatif, chemin.c_str());
    objet->fichierProfil = relatif.substr(0, 199);
    EcritPoints(k, chemin, objet->profil);
}

void SauveProfilBrut(NoyauAncien& k, ObjetNoyau* objet)
{
    std::string choisi = objet->fichierBrut;
    // In silent mode no dialog opens and the name already held by the object is used.
    if (!k.silencieux) {
        AfficheMsg(k, 2, TXT_SAUVE_PROFIL);
        std::string d;
        RepertoireModele(k, d);
        if (ChoisitFichier(k, TexteMsgMenu(k, MNU_PROFIL_REVOLUTION), 1, d.c_str(), choisi.c_str(), choisi, "*.rgh") !=
            0)
            return;
        Extension(choisi, ".rgh", 1);
        std::string chemin, relatif;
        CheminModele(k, chemin, choisi.c_str());
        CheminRelatifModele(k, relatif, chemin.c_str());
        objet->fichierBrut = relatif.substr(0, 199);
    }
    std::string chemin;
    CheminModele(k, chemin, objet->fichierBrut.c_str());
    static const std::vector<float> vide;
    // Only the last state is written; an object without states gives a file with a count of 0.
    EcritPoints(k, chemin, objet->etats.empty() ? vide : objet->etats.back().points);
}

// Returns a signed axis number, 1 to 3 or -1 to -3, or 0 when the answer is outside the list.
int ChoixAxeRevolution(NoyauAncien& k, const ObjetNoyau* objet)
{
    AfficheMsg(k, 2, TXT_CHOIX_AXE_REVOLUTION);
    std::vector<int> valeurs;
    std::vector<int> cles;
    if (TypeMachine(k)) {
        float m[9];
        Mat33Produit(k.machine.matrices[1], k.matriceVue, m);
        int i = 2;
        // On a machine only one axis is offered: the one whose entry in the third row of the
        // product is within 0.001 of 1 in size. If none qualifies, i stays 2 and the choice is 3
        // or -3.
        for (int c = 0; c < 3; ++c)
            if (std::fabs(m[6 + c]) > 0.999f) i = c;
        valeurs = {i + 1, -(i + 1)};
        cles = {166 + i, 169 + i};
    } else {
        valeurs = {1, -1, 2, -2, 3, -3};
        // Labels and values run in parallel, since the answer is an index into both: axis i has
        // key 166 + i for its positive value and 169 + i for its negative one.
        cles = {166, 169, 167, 170, 168, 171};
    }
    std::vector<EntreeChoix> entrees(valeurs.size());
    for (size_t i = 0; i < valeurs.size(); ++i) {
        entrees[i].texte = const_cast<char*>(TexteMsgMenu(k, cles[i]));
        entrees[i].selection = objet && objet->axe == valeurs[i];
    }
    const int r = AfficheChoix(k, TexteMsgMenu(k, MNU_AXE_REVOLUTION), int(entrees.size()), entrees.data(), nullptr);
    return r >= 0 && r < int(valeurs.size()) ? valeurs[size_t(r)] : 0;
}

void CheminTemporaire(NoyauAncien& k, std::string& out, const char* nom)
{
    if (NomAbsolu(nom)) {
        out = nom;
        return;
    }
    const char* t = LitParametre(k, "XHMTMP", nullptr);
    // An unset or empty parameter gives the default folder, so out is never empty when its last
    // character is read below.
    out = t && *t ? std::string(t) : std::string(".\\tmp");
    if (out.back() != '\\' && out.back() != '/') out += "\\";
    out += nom ? nom : "";
}

int ContourRevolutionFichier(NoyauAncien& k, GeometrieModele* m, const char* nom, int axe)
{
    ObjetNoyau temporaire;
    ObjetInit(k, &temporaire);
    // LitProfil takes the axis counted from 1, hence the + 1. A failure returns before the model
    // is changed.
    if (LitProfil(k, &temporaire, axe + 1, nom) != 0) return 1;
    m->axeRevolution = axe;
    m->patches = std::move(temporaire.maillage.patches);
    ItemsDeProfil(m, temporaire.profil, axe);
    m->drapeauContour = m->drapeauBoite = 1;
    m->couleur = k.slots.couleurModele;
    for (ZBGroupeFaces& p : m->patches) p.couleur = int16_t(m->couleur & 0xFFFF);
    Boite(m);
    return 0;
}

// Returns the patch count, so 0 means that nothing was built, unlike ContourRevolutionFichier
// where 0 is success.
int ContourRevolutionModele(NoyauAncien& k, GeometrieModele* m, const char* nom)
{
    const int choix = ChoixAxeRevolution(k, nullptr);
    if (choix == 0) return 0;
    // The sign is dropped here: both 3 and -3 give axis 2.
    const int a = std::abs(choix) - 1;
    m->axeRevolution = a;
    ObjetNoyau temporaire;
    ObjetInit(k, &temporaire);
    if (ProfilRevolutionModele(k, m, a, &temporaire) != 0) {
        AfficheTexte(k, TexteMsgMenu(k, MNU_PROFIL_REVOLUTION_NON_FAIT), nullptr);
        return 0;
    }
    // Cancelling this save does not stop the contour from being built.
    if (nom && *nom) SauveProfilRevolution(k, &temporaire, nom, 0);
    m->patches = std::move(temporaire.maillage.patches);
    ItemsDeProfil(m, temporaire.profil, a);
    for (ZBGroupeFaces& p : m->patches) p.couleur = int16_t(m->couleur & 0xFFFF);
    return Boite(m);
}
