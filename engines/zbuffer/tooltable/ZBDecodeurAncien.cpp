/*
 * Keeps the numbered variables, tool correctors and output records of the decoder held in
 * k.ZBDecodeur. A variable is looked up by class and number: class 4 asks the live registers
 * first, then come the stored records, and class 2 falls back on the declared variables.
 * Correctors are worked out from the same lookups, but through a read-only path that creates no
 * record. New records are stamped with the decoder's current block, line, tool and feed, so those
 * must be up to date before ZBNouvelEnregistrement is called.
 */
#include "engines/zbuffer/tooltable/ZBDecodeurAncien.h"

#include <algorithm>

#include "engines/zbuffer/kernel/ZBMessages.h"
#include "engines/zbuffer/kernel/ZBNoyau.h"
#include "engines/zbuffer/tooltable/ZBTableOutils.h"

namespace {

constexpr int TABLE_PLEINE = 105;
constexpr int MESSAGE_STATUT = 207;
constexpr int GENRE_STATUT = 3;
// Highest sub-kind a status record may have: 84 is accepted, 85 refused.
constexpr int DERNIER_STATUT = 84;

bool ModeNominal(const ZBEtatNoyau& k) { return k.ZBModeCorrection == 1 || k.ZBModeCorrection == 3; }

// The value a class-4 register family gives a number, when one does.
bool Registre(const ZBEtatNoyau& k, int genre, int numero, float& valeur)
{
    const ZBDecodeurAncien& d = k.ZBDecodeur;
    if (d.registreBloc >= 0 && numero == d.registreBloc) {
        valeur = float(d.blocCourant);
        return true;
    }
    const int base = genre == 1 ? d.basePositionsProgramme : d.basePositionsMachine;
    const float* valeurs = genre == 1 ? d.valeursProgramme : d.valeursMachine;
    for (int i = 0; base >= 0 && i < ZB_NB_AXES_DECODEUR; ++i)
        if (d.axes[i] >= 0 && numero == base + d.axes[i]) {
            valeur = valeurs[i] * (d.milliemes ? 1000.0f : 1.0f);
            return true;
        }
    const int ligne = k.ZBOutilsCourants[0];
    if (d.baseGeometrieOutil >= 0 && numero >= d.baseGeometrieOutil && numero < d.baseGeometrieOutil + 4 &&
        k.ZBOutils && ligne >= 0 && ligne < k.ZBNbOutils) {
        // Length, the two coordinates of the position and the corner radius of the current row.
        const ZBOutil& o = k.ZBOutils->lignes[ligne];
        const float v[4] = {o.longueurTotale, o.position[0], o.position[1], o.rayonBout};
        // With a geometry base of 200, number 203 gives rayonBout.
        valeur = v[numero - d.baseGeometrieOutil];
        return true;
    }
    return false;
}

// Expects a class already checked by the caller. The pointer leads into a vector that Cree
// extends, so it must not be kept across a call that may add a record to the same class.
ZBVariableNCAncienne* Cherche(ZBDecodeurAncien& d, int classe, int numero)
{
    for (ZBVariableNCAncienne& v : d.variables[classe])
        if (v.numero == numero) return &v;
    return nullptr;
}

// The value ZBVariableNC would give, without making a record.
bool Valeur(const ZBEtatNoyau& k, int genre, int classe, int numero, float& valeur)
{
    if (classe == 4 && Registre(k, genre, numero, valeur)) return true;
    for (const ZBVariableNCAncienne& v : k.ZBDecodeur.variables[classe])
        if (v.numero == numero) {
            valeur = ZBValeurVariable(&v);
            return true;
        }
    if (classe != 2) return false;
    const int i = ZBIndexVariableDeclaree(k, numero);
    if (i < 0) return false;
    const ZBVariableDeclaree& d = k.ZBDecodeur.declarees[size_t(i)];
    // A temporary record lets ZBValeurVariable apply its usual order of sources, so a declared
    // variable reads the same whether or not it has a record yet.
    ZBVariableNCAncienne v;
    v.valeurFloat = d.valeurFloat;
    v.valeurEntier = d.valeurEntier;
    v.valeur = d.valeur;
    valeur = ZBValeurVariable(&v);
    return true;
}

// Corrector n of a row: the wear value (a declared variable first) replaces the start, the
// second family adds to it; the nominal radius starts modes 1 and 3.
float Correcteur(const ZBEtatNoyau& k, int ligne, int n, bool& trouve)
{
    // trouve tells whether either family answered; a nominal radius alone does not count.
    // Corrector 0 means no correction and gives 0 even in the nominal modes.
    trouve = false;
    if (n == 0) return 0.0f;
    const ZBDecodeurAncien& d = k.ZBDecodeur;
    float p = 0.0f, q = 0.0f;
    const bool avecP = Valeur(k, 1, 2, n, p) || (d.baseUsure >= 0 && Valeur(k, 1, 4, n + d.baseUsure, p));
    const bool avecQ = d.baseCorrecteurs >= 0 && Valeur(k, 1, 4, n + d.baseCorrecteurs, q);
    trouve = avecP || avecQ;
    // In mode 1 with a nominal radius of 5, a second value of 0.2 alone gives 5.2. If the wear
    // value is 4.9 it replaces the 5, and the result is 5.1.
    float valeur = ModeNominal(k) ? ZBRayonNominal(k, ligne) : 0.0f;
    if (avecP) valeur = p;
    if (avecQ) valeur += q;
    return valeur;
}

// A record for a known variable; none, with message 105 and a status record, when full.
ZBVariableNCAncienne* Cree(ZBEtatNoyau& k, int classe, int numero)
{
    std::vector<ZBVariableNCAncienne>& table = k.ZBDecodeur.variables[classe];
    if (int(table.size()) >= ZB_MAX_VARIABLES_CLASSE) {
        ZBEchec(k, TABLE_PLEINE, "ZBVariableNC");
        if (ZBEnregistrementAncien* e = ZBNouvelEnregistrement(k, GENRE_STATUT, 0)) e->code = TABLE_PLEINE;
        return nullptr;
    }
    table.push_back({});
    table.back().classe = classe;
    table.back().numero = numero;
    return &table.back();
}

} // namespace

// Returns a record owned by the decoder, or null for a class out of range, an unknown number or a
// full table. May create the record, which is why k is not const.
const ZBVariableNCAncienne* ZBVariableNC(ZBEtatNoyau& k, int genre, int classe, int numero)
{
    if (classe < 0 || classe >= ZB_NB_CLASSES_VARIABLES) return nullptr;
    ZBDecodeurAncien& d = k.ZBDecodeur;
    if (classe == 4) {
        float valeur = 0.0f;
        if (Registre(k, genre, numero, valeur)) {
            ZBVariableNCAncienne* v = Cherche(d, classe, numero);
            if (!v) v = Cree(k, classe, numero);
            // Registers change as the program advances, so the record is refreshed at each call. A
            // value that ZBFixeVariable stored under such a number is overwritten here.
            if (v) v->valeur = valeur;
            return v;
        }
    }
    if (ZBVariableNCAncienne* v = Cherche(d, classe, numero)) return v;
    if (classe != 2) return nullptr;
    const int i = ZBIndexVariableDeclaree(k, numero);
    if (i < 0) return nullptr;
    ZBVariableNCAncienne* v = Cree(k, classe, numero);
    if (!v) return nullptr;
    const ZBVariableDeclaree& declaree = d.declarees[size_t(i)];
    // Copies the pointers, so the record follows later changes of the storage they point to, which
    // must outlive it. The plain value is a snapshot.
    v->valeurFloat = declaree.valeurFloat;
    v->valeurEntier = declaree.valeurEntier;
    v->valeur = declaree.valeur;
    return v;
}

float ZBValeurVariable(const ZBVariableNCAncienne* v)
{
    if (!v) return 0.0f;
    // An address of all one bits counts as no pointer, just like null, and must not be
    // dereferenced. The float source comes before the integer one, and the record's own value is
    // last.
    const auto aucun = reinterpret_cast<const void*>(intptr_t(-1));
    if (v->valeurFloat && v->valeurFloat != aucun) return *v->valeurFloat;
    if (v->valeurEntier && static_cast<const void*>(v->valeurEntier) != aucun) return float(*v->valeurEntier);
    return v->valeur;
}

bool ZBFixeVariable(ZBEtatNoyau& k, int classe, int numero, float valeur)
{
    if (classe < 0 || classe >= ZB_NB_CLASSES_VARIABLES) return false;
    ZBVariableNCAncienne* v = Cherche(k.ZBDecodeur, classe, numero);
    if (!v) v = Cree(k, classe, numero);
    if (!v) return false;
    // The pointers would take precedence over valeur, so they are cleared. This detaches the
    // record from a declared variable, whose own storage is not written.
    v->valeurFloat = nullptr;
    v->valeurEntier = nullptr;
    v->valeur = valeur;
    return true;
}

float ZBValeurCorrecteur(const ZBEtatNoyau& k, int ligne, int n)
{
    bool trouve = false;
    return Correcteur(k, ligne, n, trouve);
}

// Changes the sign only when a corrector was found: 5.1 becomes -5.1, but a bare nominal radius of
// 5 stays 5.
float ZBValeurCorrecteurOpposee(const ZBEtatNoyau& k, int ligne, int n)
{
    bool trouve = false;
    const float valeur = Correcteur(k, ligne, n, trouve);
    return trouve ? -valeur : valeur;
}

// Positions count from 1, so the third slot gives 3 and 0 means not found. Number 0 is answered
// before the search, so it can't match a slot that holds 0.
int ZBIndexNumero(const ZBEtatNoyau& k, int numero)
{
    if (numero == 0) return 0;
    const int* t = k.ZBDecodeur.numeros;
    const int* i = std::find(t, t + ZB_NB_NUMEROS_DECODEUR, numero);
    return i == t + ZB_NB_NUMEROS_DECODEUR ? 0 : int(i - t) + 1;
}

// The first entry with the number decides: -2 if its type is '?', otherwise its index; -1 if there
// is none. Callers here treat both negatives as no value.
int ZBIndexVariableDeclaree(const ZBEtatNoyau& k, int numero)
{
    const std::vector<ZBVariableDeclaree>& v = k.ZBDecodeur.declarees;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].numero == numero) return v[i].type == '?' ? -2 : int(i);
    return -1;
}

// Finds the block of the last entry that starts at or before index, which needs
// indexEnregistrements in ascending order. With starts 0, 5, 9 and blocks 10, 20, 30, index 7
// gives 20; an index before the first start gives -1.
int ZBNumeroBloc(const ZBEtatNoyau& k, int index)
{
    const ZBDecodeurAncien& d = k.ZBDecodeur;
    if (index < 0 || d.indexEnregistrements.empty()) return -1;
    int bloc = -1;
    for (size_t i = 0; i < d.indexEnregistrements.size() && i < d.blocs.size(); ++i) {
        if (d.indexEnregistrements[i] > index) break;
        bloc = d.blocs[i];
    }
    return bloc;
}

// Returns null for a status sub-kind above the limit, after reporting it, so callers must test the
// result before filling in the rest.
ZBEnregistrementAncien* ZBNouvelEnregistrement(ZBEtatNoyau& k, int genre, int sousGenre)
{
    ZBDecodeurAncien& d = k.ZBDecodeur;
    if (genre == GENRE_STATUT && sousGenre > DERNIER_STATUT) {
        ZBSignale(2, (std::string(ZBMessage(MESSAGE_STATUT)) + " (" + std::to_string(sousGenre) + ") !").c_str());
        return nullptr;
    }
    d.enregistrements.push_back({});
    ZBEnregistrementAncien& e = d.enregistrements.back();
    e.genre = genre;
    e.sousGenre = sousGenre;
    e.bloc = d.blocCourant;
    e.ligne = d.ligneCourante;
    e.outil = k.ZBOutilsCourants[0];
    e.avance = d.avanceCourante;
    return &e;
}

// Resets the first ten nose entries to map to themselves and replaces the decoder by a default
// one. Pointers to its variables or records are invalid afterwards; the current tools in
// ZBOutilsCourants are left alone.
void ZBRemiseAZeroDecodeur(ZBEtatNoyau& k)
{
    for (int i = 0; i < 10; ++i) k.ZBCorrespondanceBecs[i] = i;
    k.ZBDecodeur = ZBDecodeurAncien{};
}
