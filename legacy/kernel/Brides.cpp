/*
 * Reads clamp descriptions into the kernel's clamp slots and lends out their meshes for display
 * and measurement. BrideLit drives the work in two passes over one open file: the first gathers
 * the model name, the placement and the revolution axis and counts the elements; ModeleCharge then
 * fills the scratch slot, and the second pass turns scratch geometry into elements through
 * BrideElementLit. BrideGeometrie joins the elements into one mesh, from which point the
 * revolution profile and the contact rectangle are worked out on the body element. SLOT_BROUILLON
 * is shared state: loading a clamp's model replaces whatever it held.
 */
#include "legacy/kernel/Brides.h"
#include "legacy/kernel/AssemblageMachine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/files/LignesTexte.h"
#include "geometry/polyhedra/StlTexte.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"
#include "legacy/kernel/ObjetsNoyau.h"
#include "legacy/kernel/ParametresFichiers.h"
#include "legacy/kernel/ProfilRevolution.h"
#include "legacy/kernel/ProfilsObjets.h"
#include "legacy/kernel/ServicesNoyau.h"
#include "legacy/kernel/TextesNoyau.h"
#include "platform/win32/OuvreFichier.h"
#include "platform/win32/WinFile.h"

namespace {

constexpr int TAILLE_LIGNE = 1024;

void ErreurBride(NoyauAncien& k, int cle, const std::string& detail)
{
    JournalFormat(k, "%s %s", TexteMsgMenu(k, cle), detail.c_str());
}

// The tokens of a value: separated by ",", at most 20 characters each.
std::vector<std::string> Jetons(const char* valeur)
{
    // An empty value still gives one empty token, and "a,,b" gives three with an empty one in the
    // middle, so the positions of the later tokens hold and the result has at least one entry.
    std::vector<std::string> r;
    std::string t;
    for (const char* p = valeur;; ++p) {
        if (*p == ',' || !*p) {
            r.push_back(t.substr(0, 20));
            t.clear();
            if (!*p) break;
            continue;
        }
        t.push_back(*p);
    }
    return r;
}

// The keys of a clamp line, in the order they are tested.
int CleLigne(NoyauAncien& k, const char* motCle, const int* cles, int n, int* position)
{
    // The first key that matches wins, so a caller's table sets the priority between keywords;
    // position is what MotCleCompare left for that key. 0 means that no key matched.
    for (int i = 0; i < n; ++i)
        if (MotCleCompare(k, motCle, cles[i], position) == 0) return cles[i];
    return 0;
}

// The axis named by a token, used by the callers as 1 to 3 with a minus sign for the opposite
// direction, 0 for none. A token of more than two characters is refused at once, so a longer
// number or word is not taken for an axis.
int Axe(const std::string& t)
{
    if (t.size() > 2) return 0;
    return SigneAxeDeTexte(t.c_str());
}

} // namespace

void RepertoireBride(NoyauAncien& k, std::string& out)
{
    DossierNoyau(k, "XHMCLP", "bride", out);
    // Creates the folders from the outermost inwards, as each needs its parent. Starting at 1
    // skips a leading separator, which would give an empty name; the last folder is created here
    // when the path ends with a separator.
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i] == '\\' || out[i] == '/') CreeDossier(out.substr(0, i).c_str());
}

void RepertoireBrideAbsolu(NoyauAncien& k, std::string& out)
{
    std::string d;
    RepertoireBride(k, d);
    std::error_code e;
    const std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(HoteDe(d.c_str())), e);
    // When the path cannot be made absolute, the folder is returned as RepertoireBride gave it.
    // The separator added below lets callers append a file name directly, as BrideLit does for the
    // model.
    out = e ? d : p.lexically_normal().string();
    if (out.empty() || (out.back() != '/' && out.back() != '\\')) out += "/";
}

void CheminBride(NoyauAncien& k, std::string& out, const char* nom)
{
    std::string d;
    // An absolute name leaves the folder empty, so RepertoireBride is not called and creates
    // nothing.
    if (!NomAbsolu(nom)) RepertoireBride(k, d);
    CheminDansDossier(d, nom, out);
}

// The inverse of CheminBride for names under the clamp folder: the folder prefix is compared
// without regard to case and cut off. A name from elsewhere is kept whole, and a null name gives
// an empty one.
void CheminRelatifBride(NoyauAncien& k, std::string& out, const char* nom)
{
    std::string d;
    RepertoireBride(k, d);
    const std::string n = nom ? nom : "";
    if (n.size() >= d.size() && CompareSansCasse(n.substr(0, d.size()).c_str(), d.c_str()) == 0)
        out = n.substr(d.size());
    else
        out = n;
}

// Scans a clamp file for its number without touching any slot. Returns -2 when the file cannot be
// opened and -1 when no line gives a readable number; with several number lines the last readable
// one wins.
int BrideNumero(NoyauAncien& k, const char* nom)
{
    std::string chemin;
    CheminBride(k, chemin, nom);
    FILE* f = OuvreFichier(chemin.c_str(), "rt");
    if (!f) {
        ErreurBride(k, MNU_LECTURE_IMPOSSIBLE, chemin);
        return -2;
    }
    int numero = -1;
    std::string ligne;
    while (LitLigneFichier(f, ligne)) {
        char motCle[TAILLE_LIGNE], valeur[TAILLE_LIGNE];
        if (NettoieMotCle(ligne.c_str(), motCle, sizeof motCle) != 0 || motCle[0] == '#' || motCle[0] == '*') continue;
        NettoieValeur(ligne.data(), valeur, sizeof valeur);
        int p = 0;
        // The position comes from the cleaned keyword but indexes the cleaned value, so it is
        // capped at the value's length to stay inside the text.
        if (MotCleCompare(k, motCle, DAT_NUMERO, &p) == 0)
            std::sscanf(valeur + std::min<size_t>(size_t(p), std::strlen(valeur)), "%d", &numero);
    }
    std::fclose(f);
    return numero;
}

void PlacementLibere(NoyauAncien& k, PlacementBride* p)
{
    // The mesh is released before the record is overwritten, since the assignment below replaces
    // it with an empty one.
    MaillageLibere(&p->maillage);
    *p = PlacementBride{};
    // The default size follows the unit in force: 4 in inches, 100 otherwise. With the machine's
    // orientation copied below, this is what a placement holds until a placement line is read.
    p->valeurs[0] = k.unitePouce ? 4.0f : 100.0f;
    std::memcpy(p->orientation, k.machine.orientation, sizeof p->orientation);
}

void BrideLibere(NoyauAncien& k, BrideNoyau* b)
{
    // The element meshes go first, while the list that holds them still exists; BrideRaz then
    // resets the record.
    for (ElementBride& e : b->elements) MaillageLibere(&e.maillage);
    BrideRaz(k, b);
}

// Decodes "orientation, axis, axis, offsets", where the axes are optional. For "x,y,z,10,0,5" the
// orientation is kind 1, the axis rows are Y, Z and their cross product X, and the offsets are 10,
// 0 and 5 times the unit factor.
void BridePlacementLit(NoyauAncien& k, int slot, int v, PlacementBride* p, const char* valeur)
{
    p->slot = slot;
    p->lu = v;
    const std::vector<std::string> t = Jetons(valeur);
    static const float orientations[3][9] = {
        {0, 1, 0, 0, 0, 1, 1, 0, 0}, {1, 0, 0, 0, 0, 1, 0, -1, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    // Axis 1 selects the first matrix and axis 2 the second; anything else, a negative axis or an
    // unreadable token included, falls to the third, the identity. The third rows of the matrices
    // are X, -Y and Z.
    const int o = t.empty() ? 0 : Axe(t[0]);
    p->genreOrientation = o == 1 ? 1 : (o == 2 ? 2 : 3);
    std::memcpy(p->orientation, orientations[p->genreOrientation - 1], sizeof p->orientation);
    size_t i = 1;
    // Both tokens are looked at before either is consumed, because two axes give a full frame
    // while a lone one fills just the first row. A first token that is no axis is left to be read
    // as an offset.
    const int a1 = i < t.size() ? Axe(t[i]) : 0;
    const int a2 = i + 1 < t.size() ? Axe(t[i + 1]) : 0;
    auto vecteur = [](int a, float* v) {
        v[0] = v[1] = v[2] = 0.0f;
        if (a) v[std::abs(a) - 1] = a < 0 ? -1.0f : 1.0f;
    };
    if (a1 && a2) {
        std::fill(p->axes, p->axes + 9, 0.0f);
        vecteur(a1, p->axes);
        vecteur(a2, p->axes + 3);
        // The third row is derived, so the frame is right-handed whatever pair of distinct axes
        // the file names.
        Vect3Vectoriel(p->axes, p->axes + 3, p->axes + 6);
        p->avecAxes = 1;
        i += 2;
    } else if (a1) {
        std::fill(p->axes, p->axes + 9, 0.0f);
        vecteur(a1, p->axes);
        i += 1;
    }
    const float facteur = FacteurUnite(k);
    // Offsets missing at the end of the line keep the values they had, whereas a token that is not
    // a number sets its offset to 0.
    for (int c = 0; c < 3 && i < t.size(); ++c, ++i) {
        float f = 0.0f;
        std::sscanf(t[i].c_str(), "%f", &f);
        p->decalages[c] = f * facteur;
    }
}

// Builds one element from the scratch slot and returns a sum that identifies its list of layers.
// Kinds 1 to 8 start with a token of axis letters; for kind 0, the body, the list starts at the
// first token.
int BrideElementLit(NoyauAncien& k, int genre, const char* valeur, ElementBride* e)
{
    e->genre = genre;
    e->axes = 0;
    std::fill(e->positions, e->positions + 6, 0.0f);
    MaillageInit(&e->maillage);
    std::vector<std::string> t = Jetons(valeur);
    size_t i = 0;
    if (genre >= 1 && genre <= 8 && !t.empty()) {
        static const char lettres[] = "xyzabcq";
        // Each letter sets the bit of its place in the table: "xz" gives 1 + 4 = 5 and "q" gives
        // 64. The test on c is there because strchr also finds the terminating zero.
        for (char c : t[0])
            if (const char* p = std::strchr(lettres, c); p && c) e->axes |= 1 << int(p - lettres);
        i = 1;
    }
    ModeleNoyau& brouillon = k.slots.modeles[SLOT_BROUILLON];
    std::fill(brouillon.couches, brouillon.couches + 255, 0);
    int somme = 0, rang = 0;
    for (; i < t.size(); ++i) {
        int n = -1;
        // A token that is not a number in range is passed over and takes no rank in the sum below.
        if (std::sscanf(t[i].c_str(), "%d", &n) != 1 || n < 0 || n > 255) continue;
        brouillon.couches[n] = 1;
        // Weighting by rank makes the order count as well as the numbers: "3,7" gives 3 + 14 = 17,
        // "7,3" gives 7 + 6 = 13. BrideLit uses the body's sum to judge whether a stored profile
        // still fits.
        somme += n * ++rang;
    }
    e->somme = somme;
    // The scratch model's geometry moves into the element (the model keeps none).
    GeometrieModele& g = k.slots.geometries[SLOT_BROUILLON];
    // Code 3, which ModeleCharge gives to the closing point of a facet, becomes 2 here; other
    // codes pass unchanged.
    for (const PointMaillage& p : g.items)
        MaillageAjoutePoint(&e->maillage, p.code == 3 ? 2 : p.code, k.slots.couleurCourante, p.x, p.y, p.z);
    for (ZBGroupeFaces& patch : g.patches) {
        patch.couleur = int16_t(k.slots.couleurCourante);
        // The patches are moved out, not copied, so the scratch geometry cannot be used after this
        // loop and is released just below.
        e->maillage.patches.push_back(std::move(patch));
    }
    GeometrieModeleLibere(k, SLOT_BROUILLON);
    MaillageFinalise(&e->maillage);
    return somme;
}

// Selects an entry of the scratch model by name. The name is put in upper case and compared
// exactly with the stored ones; if several are equal the last is kept, and if none is, the former
// choice stands.
void BrideEntiteChoisit(NoyauAncien& k, const char* nom)
{
    std::string n = nom ? nom : "";
    MajusculesTexte(n.data());
    ModeleNoyau& m = k.slots.modeles[SLOT_BROUILLON];
    for (size_t i = 0; i < m.couples.size(); ++i)
        if (m.couples[i] == n) k.slots.geometries[SLOT_BROUILLON].couple = int(i);
}

// Rebuilds the clamp's mesh from its elements, shifted by the first three of their positions.
// Without reconstruit the elements are appended to the mesh already there, so calling it twice
// that way doubles the geometry. Returns 1 and changes nothing when there are no elements.
int BrideGeometrie(NoyauAncien& k, int reconstruit, BrideNoyau* b)
{
    if (b->elements.empty()) return 1;
    if (reconstruit) MaillageLibere(&b->maillage);
    const int c = k.slots.couleurBride;
    for (const ElementBride& e : b->elements) {
        for (const PointMaillage& p : e.maillage.points)
            MaillageAjoutePoint(&b->maillage, p.code, c, p.x + e.positions[0], p.y + e.positions[1],
                                p.z + e.positions[2]);
        for (const ZBGroupeFaces& g : e.maillage.patches) {
            // Works on a copy so that the element keeps its unshifted geometry for a later
            // rebuild.
            ZBGroupeFaces copie = g;
            copie.couleur = int16_t(c);
            for (auto& s : copie.sommets)
                for (int i = 0; i < 3; ++i) s[size_t(i)] += e.positions[i];
            // The face centres are stored apart from the vertices and have to follow the same
            // shift.
            for (ZBFace& f : copie.faces)
                for (int i = 0; i < 3; ++i) f.centre[i] += e.positions[i];
            b->maillage.patches.push_back(std::move(copie));
        }
    }
    MaillageFinalise(&b->maillage);
    return 0;
}

// Widens the contact rectangle (minimum x and y, then maximum x and y) with the points lying on
// the contact plane. It starts from the values already in contact, which are set to zero here just
// when the mesh is missing or empty.
void BrideContact(PlacementBride* p, const ZBMaillage* m, const float* reference)
{
    if (!m || m->points.empty()) {
        std::fill(p->contact, p->contact + 4, 0.0f);
        return;
    }
    for (size_t i = 1; i < m->points.size(); ++i) {
        const float v[3] = {m->points[i].x - reference[0], m->points[i].y - reference[1],
                            m->points[i].z - reference[2]};
        float q[3];
        Mat33FoisVect3(p->orientation, v, q);
        // Keeps points less than 0.1 from the plane through the reference. With the identity
        // orientation and a reference of (0, 0, 10), the point (5, -3, 10.05) counts as (5, -3),
        // while one at height 10.2 is left out.
        if (std::fabs(q[2]) >= 0.1f) continue;
        p->contact[0] = std::min(p->contact[0], q[0]);
        p->contact[1] = std::min(p->contact[1], q[1]);
        p->contact[2] = std::max(p->contact[2], q[0]);
        p->contact[3] = std::max(p->contact[3], q[1]);
    }
}

// Reads a clamp into a slot, 0 when done. The slot is emptied before the file is opened, so after
// a failure the former clamp is gone, and a late failure can leave elements or a mesh without the
// revolution.
int BrideLit(NoyauAncien& k, int slot, const char* nom)
{
    if (slot < 0 || slot >= NB_SLOTS_BRIDES) return 1;
    BrideNoyau& b = k.slots.brides[slot];
    BrideLibere(k, &b);
    std::string chemin;
    CheminBride(k, chemin, nom);
    FILE* f = OuvreFichier(chemin.c_str(), "rt");
    if (!f) {
        ErreurBride(k, MNU_LECTURE_IMPOSSIBLE, chemin);
        return 1;
    }
    CheminRelatifBride(k, b.nom, nom);
    b.nom = b.nom.substr(0, 99);
    static const int cles1[] = {DAT_MODELE, DAT_NUMERO,     DAT_PLACEMENT, DAT_ELEMENT,
                                DAT_CORPS,  DAT_REVOLUTION, DAT_COUPLE};
    std::string modele, profil, ligne;
    int axeRevolution = -1, elements = 0;
    auto prepare = [&](char* motCle, char* valeur) {
        if (NettoieMotCle(ligne.c_str(), motCle, TAILLE_LIGNE) != 0) return false;
        if (motCle[0] == '#' || motCle[0] == '*') return false;
        NettoieValeur(ligne.data(), valeur, TAILLE_LIGNE);
        return true;
    };
    // p was found in motCle but is applied to valeur too; the cap keeps it within whichever text
    // is shorter.
    auto suite = [](const char* t, int p) { return t + std::min<size_t>(size_t(p), std::strlen(t)); };
    while (LitLigneFichier(f, ligne)) {
        char motCle[TAILLE_LIGNE], valeur[TAILLE_LIGNE];
        if (!prepare(motCle, valeur)) continue;
        int p = 0;
        const int cle = CleLigne(k, motCle, cles1, 7, &p);
        switch (cle) {
        case DAT_MODELE: modele = suite(valeur, p); break;
        case DAT_NUMERO: std::sscanf(suite(valeur, p), "%d", &b.numero); break;
        case DAT_PLACEMENT: BridePlacementLit(k, slot, 1, &b.placement, suite(motCle, p)); break;
        case DAT_ELEMENT:
        case DAT_CORPS: ++elements; break;
        // Nothing is done with this key in the first pass; it is listed so that its line is not
        // reported as unknown.
        case DAT_COUPLE: break;
        case DAT_REVOLUTION: {
            // The axis: the first of x, y, z in the value before its comma (the profile name
            // after it would give "xhmodel" an x).
            std::string v = suite(motCle, p);
            v = v.substr(0, v.find(','));
            axeRevolution = -1;
            for (int a = 0; a < 3 && axeRevolution < 0; ++a)
                if (v.find("xyz"[a]) != std::string::npos) axeRevolution = a;
            // After a comma, the profile file name; past "xhmodel" and its separator when the
            // name holds it (the profile lies in the model's folder).
            const char* virgule = std::strchr(suite(valeur, p), ',');
            profil = virgule ? virgule + 1 : "";
            std::string bas = profil;
            for (char& c : bas) c = char(std::tolower(static_cast<unsigned char>(c)));
            const size_t x = bas.find("xhmodel");
            // Eight characters go: the seven of "xhmodel" and the separator. "XHMODEL\part.rev"
            // leaves "part.rev"; when nothing follows, the profile name is empty and the profile
            // is computed without being stored.
            if (x != std::string::npos) profil = x + 8 < profil.size() ? profil.substr(x + 8) : "";
            if (axeRevolution < 0) {
                char texte[TAILLE_LIGNE + 300];
                std::snprintf(texte, sizeof texte, "'%s' %s : %s", chemin.c_str(),
                              TexteMsgMenu(k, MNU_LIGNE_INCONNUE_FICHIER), ligne.c_str());
                AfficheTexte(k, texte, TexteMsgMenu(k, MNU_NOYAU));
            }
            break;
        }
        default: {
            char texte[TAILLE_LIGNE + 300];
            std::snprintf(texte, sizeof texte, "'%s' %s : %s", chemin.c_str(),
                          TexteMsgMenu(k, MNU_LIGNE_INCONNUE_FICHIER), ligne.c_str());
            AfficheTexte(k, texte, TexteMsgMenu(k, MNU_NOYAU));
        }
        }
    }
    // Without an element line there is nothing to cut from the model, so it is not loaded.
    if (elements == 0) {
        std::fclose(f);
        return 1;
    }
    // The model: "XHMODEL" and the next character become the model folder, "XHMCLP" the
    // absolute clamp folder, any other "XHM" the kernel root.
    std::string m = modele;
    std::string bas = m;
    for (char& c : bas) c = char(std::tolower(static_cast<unsigned char>(c)));
    // The shorter prefix "xhm" begins both others and so must be tested last. The length tests
    // keep the start of substr within the string: a name of exactly eight characters gives an
    // empty rest.
    if (bas.rfind("xhmodel", 0) == 0 && m.size() > 7) {
        std::string d;
        RepertoireModele(k, d);
        m = d + m.substr(8);
    } else if (bas.rfind("xhmclp", 0) == 0 && m.size() > 6) {
        std::string d;
        RepertoireBrideAbsolu(k, d);
        m = d + m.substr(7);
    } else if (bas.rfind("xhm", 0) == 0 && m.size() > 3) {
        m = k.racine + m.substr(4);
    }
    const int type = TableTypesFichiers(m.c_str());
    // The model has to be in the scratch slot before the second pass, since BrideElementLit takes
    // its geometry from there.
    if (type == 0 || ModeleCharge(k, SLOT_BROUILLON, type, m.c_str()) != 0) {
        std::fclose(f);
        return 1;
    }
    b.elements.reserve(size_t(elements));
    std::rewind(f);
    // The numbered element keys stand before the plain one, because CleLigne stops at the first
    // match.
    static const int cles2[] = {DAT_COUPLE,    DAT_ELEMENT_1, DAT_ELEMENT_2, DAT_ELEMENT_3,
                                DAT_ELEMENT_4, DAT_ELEMENT_5, DAT_ELEMENT_6, DAT_ELEMENT_7,
                                DAT_ELEMENT_8, DAT_CORPS,     DAT_ELEMENT};
    int indiceCorps = -1, sommeCorps = 0;
    while (LitLigneFichier(f, ligne)) {
        char motCle[TAILLE_LIGNE], valeur[TAILLE_LIGNE];
        if (!prepare(motCle, valeur)) continue;
        int p = 0;
        const int cle = CleLigne(k, motCle, cles2, 11, &p);
        if (cle == 311) {
            BrideEntiteChoisit(k, suite(valeur, p));
        } else if ((cle >= 303 && cle <= 310) || cle == 53) {
            // Keys 303 to 310 become kinds 1 to 8 (305 gives 3) and key 53 becomes kind 0. The
            // body is remembered by index, taken before the insertion; a later body line replaces
            // it.
            ElementBride e;
            const int somme = BrideElementLit(k, cle == 53 ? 0 : cle - 302, suite(motCle, p), &e);
            if (cle == 53) indiceCorps = int(b.elements.size()), sommeCorps = somme;
            b.elements.push_back(std::move(e));
        }
    }
    if (std::fclose(f) != 0) {
        ErreurBride(k, MNU_FERMETURE_IMPOSSIBLE, chemin);
        return 1;
    }
    GeometrieModeleLibere(k, SLOT_BROUILLON);
    // Called with reconstruit set, so the clamp's mesh is made afresh from the elements just read.
    BrideGeometrie(k, 1, &b);

    // A body of revolution needs both an axis and a body element; with either missing the clamp is
    // still read successfully, without one.
    if (axeRevolution >= 0 && indiceCorps >= 0) {
        const ZBMaillage& corps = b.elements[size_t(indiceCorps)].maillage;
        auto objet = std::make_unique<ObjetNoyau>();
        ObjetInit(k, objet.get());
        if (!profil.empty()) {
            std::string dossier, fichier;
            DecoupeChemin(m.c_str(), &dossier, &fichier);
            std::string rev;
            CheminRev(dossier.c_str(), profil.c_str(), rev);
            // Relies on the path made by CheminRev starting with the folder and one separator.
            const std::string nomRev = rev.substr(dossier.size() + 1);
            // A current profile file is read; otherwise the profile is computed and written.
            if (!RevValide(dossier.c_str(), fichier.c_str(), nomRev.c_str(), sommeCorps) ||
                LitProfil(k, objet.get(), axeRevolution + 1, rev.c_str()) != 0) {
                if (ProfilRevolutionMaillage(k, &corps, axeRevolution, objet.get()) != 0) {
                    ErreurBride(k, MNU_PROFIL_REVOLUTION_NON_FAIT, chemin);
                    return 1;
                }
                // The freshly computed profile is saved and then stamped with the model and the
                // layer sum, the same data RevValide was given, so that the next reading can use
                // the file. The stamp comes second because it applies to the file just written.
                SauveProfilRevolution(k, objet.get(), rev.c_str(), 1);
                EstampilleFichier(m.c_str(), rev.c_str(), sommeCorps);
            }
        } else if (ProfilRevolutionMaillage(k, &corps, axeRevolution, objet.get()) != 0) {
            ErreurBride(k, MNU_PROFIL_REVOLUTION_NON_FAIT, chemin);
            return 1;
        }
        // The revolved shape takes the colour of the clamp's first patch, so that switching the
        // display between the two keeps it.
        if (!b.maillage.patches.empty())
            for (ZBGroupeFaces& g : objet->maillage.patches) g.couleur = b.maillage.patches[0].couleur;
        b.revolution = std::move(objet);
    }
    // The rectangle is worked out when a placement line was read (lu is then 1) and a body exists;
    // the placement's offsets serve as the reference point.
    if (b.placement.lu == 1 && indiceCorps >= 0)
        BrideContact(&b.placement, &b.elements[size_t(indiceCorps)].maillage, b.placement.decalages);
    return 0;
}

// Lends the mesh to show: the revolved body when that display is on and the clamp has one, the
// joined mesh otherwise. The slot keeps ownership, so the pointer must not outlive a new reading
// or release of it. Null output pointers are skipped.
const ZBMaillage* BrideAffiche(NoyauAncien& k, int slot, int* nombre, float* min, float* max)
{
    if (slot < 0 || slot >= NB_SLOTS_BRIDES) return nullptr;
    BrideNoyau& b = k.slots.brides[slot];
    const ZBMaillage* m = k.slots.montreRevolution && b.revolution ? &b.revolution->maillage : &b.maillage;
    if (nombre) *nombre = int(m->patches.size());
    if (min) std::memcpy(min, m->min, 3 * sizeof(float));
    if (max) std::memcpy(max, m->max, 3 * sizeof(float));
    return m;
}

const ZBMaillage* BrideElementAffiche(NoyauAncien& k, int slot, int element, int* nombre, float* min, float* max)
{
    if (slot < 0 || slot >= NB_SLOTS_BRIDES) return nullptr;
    BrideNoyau& b = k.slots.brides[slot];
    if (element < 0 || element >= int(b.elements.size())) return nullptr;
    const ZBMaillage* m = &b.elements[size_t(element)].maillage;
    if (nombre) *nombre = int(m->patches.size());
    if (min) std::memcpy(min, m->min, 3 * sizeof(float));
    if (max) std::memcpy(max, m->max, 3 * sizeof(float));
    return m;
}

// Bounds the clamp's points in x and y after the transformation by repere, as minimum x, minimum
// y, maximum x, maximum y. Returns 1 for a bad slot or a clamp without elements; elements without
// points leave the starting values, with minimum above maximum.
int BrideEncombrement(NoyauAncien& k, int slot, const float* repere, float* limites)
{
    if (slot < 0 || slot >= NB_SLOTS_BRIDES || k.slots.brides[slot].elements.empty()) return 1;
    const ZBMaillage& m = k.slots.brides[slot].maillage;
    limites[0] = limites[1] = 1e30f;
    limites[2] = limites[3] = -1e30f;
    for (const PointMaillage& p : m.points) {
        const float v[3] = {p.x, p.y, p.z};
        float q[3];
        TransformePoint(v, repere, q);
        limites[0] = std::min(limites[0], q[0]), limites[1] = std::min(limites[1], q[1]);
        limites[2] = std::max(limites[2], q[0]), limites[3] = std::max(limites[3], q[1]);
    }
    return 0;
}

// Drops the geometry but leaves the record in modeles, so the type, name and chosen layers remain.
void GeometrieModeleLibere(NoyauAncien& k, int slot)
{
    if (slot < 0 || slot >= NB_SLOTS_OBJETS) return;
    k.slots.geometries[slot] = GeometrieModele{};
}

int ModeleCharge(NoyauAncien& k, int slot, int type, const char* chemin)
{
    if (slot < 0 || slot >= NB_SLOTS_OBJETS) return 1;
    // The old geometry goes before anything is read, so a failed load leaves the slot empty and
    // not with the former model.
    GeometrieModeleLibere(k, slot);
    ModeleNoyau& m = k.slots.modeles[slot];
    m.type = type;
    m.nom = chemin ? chemin : "";
    JournalFormat(k, "%s %s", TexteMsgTexte(k, TXT_MODELE_CHARGE), m.nom.c_str());
    GeometrieModele& g = k.slots.geometries[slot];
    if (type == 4) {
        FILE* f = OuvreFichier(chemin, "rt");
        if (!f) return 1;
        NCLecteurStlTexte lecteur(f);
        ZBGroupeFaces groupe;
        groupe.couleur = int16_t(k.slots.couleurModele);
        float sommets[3][3];
        int n = 0;
        NCVecteur3D v;
        for (NCLecteurStlTexte::Mot mot; (mot = lecteur.Suivant(v)) != NCLecteurStlTexte::Fin;) {
            if (mot == NCLecteurStlTexte::Sommet && n < 3) {
                sommets[n][0] = v.x, sommets[n][1] = v.y, sommets[n][2] = v.z;
                ++n;
            } else if (mot == NCLecteurStlTexte::FinBoucle) {
                // A facet is kept when its loop gave three vertices; shorter loops are dropped and
                // vertices past the third are ignored.
                if (n == 3) {
                    ZBAjouteFace(&groupe, 3, sommets[0], sommets[1], sommets[2], nullptr);
                    // The outline takes four points, the last repeating the first through i % 3,
                    // with codes 1, 2, 2, 3 for start, middle and close.
                    for (int i = 0; i <= 3; ++i) {
                        const float* s = sommets[i % 3];
                        g.items.push_back(PointMaillage{int16_t(i == 0 ? 1 : (i == 3 ? 3 : 2)), 0, s[0], s[1], s[2]});
                    }
                }
                // Reset after a rejected loop too, so that its vertices do not run into the next
                // facet.
                n = 0;
            } else if (mot == NCLecteurStlTexte::FinSolide) {
                // Reading stops at the end of the first solid.
                break;
            }
        }
        std::fclose(f);
        // A file without a usable facet adds no patch, yet the load still returns 0.
        if (!groupe.faces.empty()) {
            ZBFinaliseGroupe(&groupe);
            ZBAretesGroupe(&groupe);
            g.patches.push_back(std::move(groupe));
        }
        return 0;
    }
    if (type == 101) return ContourRevolutionFichier(k, &g, chemin, 2);
    return 0;
}
