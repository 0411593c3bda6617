// The routines of our CATIA V4 geometry interface over the scripted session.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/cad/ChampsCatia.h"
#include "platform/cad/InterfaceCatiaV4.h"
#include "platform/cad/SessionCatiaScriptee.h"

namespace {

using S = SessionCatiaScriptee;
using V3 = std::array<double, 3>;

// The session with its scripted failure of the routine; false (and the code) when it fails.
S* Session(const char* routine, int* erreur)
{
    // *erreur is written on each call, 0 included, so a routine that gets a session starts from 0
    // and later sets the code just for failures of its own. With no session installed the code is
    // ErreurSession.
    S* s = GetSessionCatia();
    *erreur = s ? s->Echec(routine) : S::ErreurSession;
    return *erreur == 0 ? s : nullptr;
}

// For routines that look at or change the working model: besides a session they need lu, which
// gimrea and gimnam set and gimdel clears. Without it the code is ErreurSession, as when there is
// no session at all.
S* AvecModele(const char* routine, int* erreur)
{
    S* s = Session(routine, erreur);
    if (s && !s->lu) {
        *erreur = S::ErreurSession;
        return nullptr;
    }
    return s;
}

// Takes the result of AvecModele as it comes: a null session passes through and keeps the code
// already set, so callers chain the two and test just the element pointer. ErreurElement is set
// only when a session exists and the id is not found.
ElementCatiaScripte* Element(S* s, int id, int* erreur)
{
    ElementCatiaScripte* e = s ? s->Element(id) : nullptr;
    if (s && !e) *erreur = S::ErreurElement;
    return e;
}

// The handle given to the caller is a running number used as the key in listes. An entry stays
// there until gusend erases it, even once guspop has emptied it.
int NouvelleListe(S* s, std::vector<int> contenu)
{
    const int h = s->prochaineListe++;
    s->listes[h] = std::move(contenu);
    return h;
}

V3 Plus(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V3 Moins(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 Fois(const V3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
double Scalaire(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 Vectoriel(const V3& a, const V3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
V3 Unitaire(const V3& a)
{
    const double l = std::sqrt(Scalaire(a, a));
    // A zero vector comes back unchanged instead of being divided by zero; gcwaxs relies on this
    // to detect degenerate directions by a zero scalar product.
    return l > 0 ? Fois(a, 1.0 / l) : a;
}

// Model coordinates of a point (or a vector) given in the frame, and back.
V3 VersModele(const AxesCatiaScriptes& r, const V3& p, bool point)
{
    V3 m = Plus(Plus(Fois({r.x[0], r.x[1], r.x[2]}, p[0]), Fois({r.y[0], r.y[1], r.y[2]}, p[1])),
                Fois({r.z[0], r.z[1], r.z[2]}, p[2]));
    // The origin counts for positions only. A direction or a difference of points must pass false,
    // or it would be shifted by the frame's origin.
    return point ? Plus(m, {r.o[0], r.o[1], r.o[2]}) : m;
}
// Projecting on the three axes undoes VersModele only because the axes are unit length and
// mutually perpendicular, which is how gcwaxs builds them.
V3 DansRepere(const AxesCatiaScriptes& r, const V3& p)
{
    const V3 d = Moins(p, {r.o[0], r.o[1], r.o[2]});
    return {Scalaire(d, {r.x[0], r.x[1], r.x[2]}), Scalaire(d, {r.y[0], r.y[1], r.y[2]}),
            Scalaire(d, {r.z[0], r.z[1], r.z[2]})};
}

// Each value is cut to 16 bits, and the rest of the slot stays zero. The number of values is not
// checked against the slot; the calls here pass three at most.
EmplacementCatia Entiers(std::initializer_list<int> v)
{
    EmplacementCatia e{};
    int k = 0;
    for (int x : v) e.i[k++] = int16_t(x);
    return e;
}
EmplacementCatia Reel(double d)
{
    EmplacementCatia e{};
    e.d = d;
    return e;
}

// One polynomial arc: coefficients of t^j (3 values, or u and v for an edge), its used
// interval, and for an edge its support patch and sample count.
struct Arc {
    // c[j] holds the coefficient of t^j for all components at once, whereas a block stores them
    // component by component; Arcs and Bloc convert between the two orders.
    std::vector<V3> c;
    double t0 = 0.0, t1 = 1.0;
    int p = 1, q = 1, m = 2;
    V3 Point(double t) const
    {
        V3 r{0, 0, 0};
        // Horner's scheme from the highest power down. With coefficients 1, 2, 3 at t = 2 it goes
        // 3, then 3*2+2 = 8, then 8*2+1 = 17.
        for (size_t j = c.size(); j-- > 0;) r = Plus(Fois(r, t), c[j]);
        return r;
    }
    V3 Derivee(double t) const
    {
        V3 r{0, 0, 0};
        // The same scheme on j*c[j], stopping before the constant term. Coefficients 1, 2, 3 at t
        // = 2 give 6, then 6*2+2 = 14; a single coefficient gives the zero vector.
        for (size_t j = c.size(); j-- > 1;) r = Plus(Fois(r, t), Fois(c[j], double(j)));
        return r;
    }
};

// The used arcs of a curve (type 3) or an edge (type 12) block.
bool Arcs(const ElementCatiaScripte& e, std::vector<Arc>& arcs)
{
    // Block layout: slot 0 has the first and last used arc, counted from 1, slot 1 the start
    // parameter, slot 2 the end parameter, slot 3 the number of arcs, and the arcs follow from
    // slot 4. On false the vector may hold some arcs already, so callers drop it.
    arcs.clear();
    const std::vector<EmplacementCatia>& b = e.bloc;
    if (b.size() < 4) return false;
    const int f = b[0].i[0], l = b[0].i[1], n = b[3].i[0];
    // The used range must lie within 1..n. A true result therefore comes with at least one arc,
    // which Bloc and the callers using front() and back() depend on.
    if (f < 1 || l < f || l > n) return false;
    const bool arete = e.type == 12;
    size_t s = 4;
    for (int k = 1; k <= n; ++k) {
        if (s >= b.size()) return false;
        // An arc's head gives its size in slots, head included, and its coefficient count. The
        // size is what leads to the next arc, so arcs before the first used one are stepped over
        // without being decoded.
        const int taille = b[s].i[0], nc = b[s].i[1];
        if (taille < 1 || nc < 1 || s + size_t(taille) > b.size()) return false;
        if (k >= f) {
            Arc a;
            a.m = arete ? b[s].i[2] : 2;
            size_t c0 = s + 1;
            if (arete) {
                a.p = b[s + 1].i[0];
                a.q = b[s + 1].i[1];
                c0 = s + 2;
            }
            const int composantes = arete ? 2 : 3;
            // The coefficients must fit in the size the arc declares, otherwise the loop below
            // would read into the next arc or past the block.
            if (c0 + size_t(composantes * nc) > s + size_t(taille)) return false;
            for (int j = 0; j < nc; ++j) {
                V3 v{0, 0, 0};
                // All coefficients of one component stand together. With nc = 2 a curve arc reads
                // x0 x1 y0 y1 z0 z1, so y1 is at c0 + 1*2 + 1 = c0 + 3. For an edge the third
                // value stays 0.
                for (int c = 0; c < composantes; ++c) v[size_t(c)] = b[c0 + size_t(c * nc + j)].d;
                a.c.push_back(v);
            }
            // Only the outer ends of the used range are trimmed; arcs in between keep the full
            // interval 0 to 1. When one arc is both first and last it takes both values.
            if (k == f) a.t0 = b[1].d;
            if (k == l) a.t1 = b[2].d;
            arcs.push_back(a);
            if (k == l) return true;
        }
        s += size_t(taille);
    }
    return false;
}

// Inverse of Arcs for a non-empty list: the arcs are renumbered from 1 and all marked used, so
// unused arcs of a source block do not come back. The two interval ends come from the first and
// the last arc.
std::vector<EmplacementCatia> Bloc(const std::vector<Arc>& arcs, bool arete)
{
    std::vector<EmplacementCatia> b{Entiers({1, int(arcs.size())}), Reel(arcs.front().t0), Reel(arcs.back().t1),
                                    Entiers({int(arcs.size())})};
    for (const Arc& a : arcs) {
        const int nc = int(a.c.size());
        if (arete) {
            // The size counts the head, the patch slot and two components: 4 coefficients give 2 +
            // 8 = 10 slots. A curve arc has no patch slot and three components, so 4 coefficients
            // give 1 + 12 = 13.
            b.push_back(Entiers({2 + 2 * nc, nc, a.m}));
            b.push_back(Entiers({a.p, a.q}));
        } else {
            b.push_back(Entiers({1 + 3 * nc, nc}));
        }
        for (int c = 0; c < (arete ? 2 : 3); ++c)
            for (const V3& v : a.c) b.push_back(Reel(v[size_t(c)]));
    }
    return b;
}

// Simpson's rule on the speed |p'(t)| with 64 steps; the 1, 4, 2, ..., 4, 1 weights need an even
// count. A constant speed of 5 over [0, 1] gives 192 * 5 / 64 / 3 = 5, as the weights add up to
// 192.
double LongueurArc(const Arc& a)
{
    const int n = 64;
    const double h = (a.t1 - a.t0) / n;
    double s = 0.0;
    for (int i = 0; i <= n; ++i) {
        const V3 d = a.Derivee(a.t0 + h * i);
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        s += w * std::sqrt(Scalaire(d, d));
    }
    // The absolute value keeps the length positive when the interval runs from a larger to a
    // smaller parameter.
    return std::fabs(s * h / 3.0);
}

// The arc p(t) run backwards: q(t) = p(1 - t), its interval [1 - t1, 1 - t0].
Arc Inverse(const Arc& a)
{
    Arc r = a;
    const size_t n = a.c.size();
    for (size_t j = 0; j < n; ++j) {
        V3 v{0, 0, 0};
        // Coefficient of t^j in sum_k c_k (1 - t)^k.
        for (size_t k = j; k < n; ++k) {
            // Builds the binomial coefficient (k over j) factor by factor, and odd powers of -t
            // bring the minus sign. For 1 + 2t + 3t^2 the new t coefficient is -2 - 6 = -8, and
            // the whole becomes 6 - 8t + 3t^2.
            double binome = 1.0;
            for (size_t i = 0; i < j; ++i) binome = binome * double(k - i) / double(i + 1);
            v = Plus(v, Fois(a.c[k], binome * ((j % 2) ? -1.0 : 1.0)));
        }
        r.c[j] = v;
    }
    // Both ends are mirrored and exchanged so that t0 stays the start of the run: [0.2, 1] becomes
    // [0, 0.8].
    r.t0 = 1.0 - a.t1;
    r.t1 = 1.0 - a.t0;
    return r;
}

// Reversing a chain takes both steps: the arcs in opposite order and each arc run backwards. With
// one of them alone the arcs would no longer meet end to start.
std::vector<Arc> Inverses(const std::vector<Arc>& arcs)
{
    std::vector<Arc> r;
    for (size_t i = arcs.size(); i-- > 0;) r.push_back(Inverse(arcs[i]));
    return r;
}

int NouvelleCourbe(S* s, const std::vector<Arc>& arcs, int couche)
{
    ElementCatiaScripte& c = s->Nouveau(3);
    c.couche = couche;
    c.bloc = Bloc(arcs, false);
    return c.id;
}

// The coordinates are stored as given, so they must already be in model space; girmat converts to
// the current axis system on reading.
int NouveauPoint(S* s, const V3& p)
{
    ElementCatiaScripte& e = s->Nouveau(1);
    e.bloc = {Reel(p[0]), Reel(p[1]), Reel(p[2])};
    return e.id;
}

} // namespace

void catgeo()
{
    // The description is read again when the setting names another one.
    static std::string lue;
    const char* chemin = std::getenv("ORVANIX_CATIA_SESSION");
    // An installed session is kept while the setting is absent or still names the description last
    // read. An empty setting keeps it as well, through the next test.
    if (GetSessionCatia() && (!chemin || lue == chemin)) return;
    if (!chemin || !*chemin) return;
    lue = chemin;
    // The former session is taken out before the new description is read, so a failed load does
    // not leave the old one in use. The routines then answer ErreurSession, and the next catgeo
    // call tries the load again.
    InstalleSessionCatia(nullptr);
    std::ifstream f(chemin);
    std::ostringstream t;
    t << f.rdbuf();
    auto s = std::make_unique<SessionCatiaScriptee>();
    std::string erreur;
    // An unreadable file ends the test before Charge runs, and the message below makes the same
    // distinction between a read failure and a description that was refused.
    if (!f || !s->Charge(t.str(), erreur)) {
        std::fprintf(stderr, "CATIA session %s: %s\n", chemin, f ? erreur.c_str() : "cannot be read");
        return;
    }
    InstalleSessionCatia(std::move(s));
}

// The names and texts passed are ignored; logging on only raises a flag in the session, unless the
// description scripts a failure for it.
void glogon(char[8], char[8], char[8], const char*, const char*, int* erreur)
{
    S* s = Session("glogon", erreur);
    if (s) s->connecte = true;
}

void gilerr(int* code)
{
    S* s = GetSessionCatia();
    std::string texte = "CATIA error";
    // The first text of a code is its short message, and the following ones are the long message
    // given by guerlm. The count test comes first because operator[] would add an empty entry for
    // an unknown code.
    if (s && s->messages.count(*code) && !s->messages[*code].empty()) texte = s->messages[*code][0];
    std::printf(" *** %s (%d)\n", texte.c_str(), *code);
    std::fflush(stdout);
}

void guerlm(int* code, char lignes[10][70], int* nombre, int* statut)
{
    S* s = GetSessionCatia();
    *nombre = 0;
    *statut = 5;
    // Status 5 with zero lines stands when there is no session, the code is unknown, or it has a
    // short message only.
    if (!s || !s->messages.count(*code) || s->messages[*code].size() < 2) return;
    const std::vector<std::string>& t = s->messages[*code];
    // Starts at 1 to pass over the short message. Each line fills its 70 characters with blanks
    // and has no terminator; lines beyond the tenth are dropped.
    for (size_t i = 1; i < t.size() && *nombre < 10; ++i) ChampCatia(lignes[(*nombre)++], 70, t[i]);
    *statut = 0;
}

// This one does not fail: with no session or no text for the code it builds the message from the
// number itself, such as "CATIA error 12".
void guersm(int* code, char ligne[70], int* statut)
{
    S* s = GetSessionCatia();
    *statut = 0;
    ChampCatia(ligne, 70,
               s && s->messages.count(*code) && !s->messages[*code].empty() ? s->messages[*code][0]
                                                                            : "CATIA error " + std::to_string(*code));
}

// The list holds positions in the session's fichiers, not element ids. A type other than MODEL
// gives an empty list without an error, so the caller's loop ends at once.
void gifdyn(const char type[7], int* liste, int* erreur)
{
    S* s = Session("gifdyn", erreur);
    if (!s) return;
    std::vector<int> fichiers;
    if (TexteCatia(type, 7) == "MODEL")
        for (size_t i = 0; i < s->fichiers.size(); ++i) fichiers.push_back(int(i));
    *liste = NouvelleListe(s, fichiers);
}

// Takes the front entry off the list, so the list is used up by the loop. With two files the calls
// give the first, the second, then fin = 1 with the name left untouched.
void guspop(int* liste, char nom[44], int* fin, int* erreur)
{
    S* s = Session("guspop", erreur);
    if (!s) return;
    auto it = s->listes.find(*liste);
    if (it == s->listes.end()) {
        *erreur = S::ErreurListe;
        return;
    }
    *fin = it->second.empty() ? 1 : 0;
    if (*fin) return;
    // The entry is used directly as an index into fichiers, so the list has to be one made by
    // gifdyn.
    ChampCatia(nom, 44, s->fichiers[size_t(it->second.front())].nom);
    it->second.erase(it->second.begin());
}

// Counts what is left: the entries guspop has already taken are no longer included.
void gusinf(int* liste, int* nombre, int* erreur)
{
    S* s = Session("gusinf", erreur);
    if (!s) return;
    auto it = s->listes.find(*liste);
    if (it == s->listes.end()) {
        *erreur = S::ErreurListe;
        return;
    }
    *nombre = int(it->second.size());
}

// Releases the handle. A second release of the same one finds nothing to erase and gives
// ErreurListe.
void gusend(int* liste, int* erreur)
{
    S* s = Session("gusend", erreur);
    if (s && !s->listes.erase(*liste)) *erreur = S::ErreurListe;
}

namespace {
// Compares without the trailing blanks and returns the first match, or null. The pointer goes into
// the session's fichiers and holds only as long as that container is not changed.
FichierCatiaScripte* ParDdn(S* s, const char ddn[8])
{
    const std::string d = TexteCatia(ddn, 8);
    for (FichierCatiaScripte& f : s->fichiers)
        if (f.ddn == d) return &f;
    return nullptr;
}
} // namespace

// From file name to ddn; gifdsn is the way back. An unknown name and a type other than MODEL both
// end in ErreurFichier, with ddn left as it was.
void gifddn(const char type[7], const char nom[44], char ddn[8], int* erreur)
{
    S* s = Session("gifddn", erreur);
    if (!s) return;
    const std::string n = TexteCatia(nom, 44);
    for (const FichierCatiaScripte& f : s->fichiers)
        if (TexteCatia(type, 7) == "MODEL" && f.nom == n) {
            ChampCatia(ddn, 8, f.ddn);
            return;
        }
    *erreur = S::ErreurFichier;
}

void gifdsn(const char type[7], const char ddn[8], char nom[80], int* erreur)
{
    S* s = Session("gifdsn", erreur);
    if (!s) return;
    FichierCatiaScripte* f = TexteCatia(type, 7) == "MODEL" ? ParDdn(s, ddn) : nullptr;
    if (!f) {
        *erreur = S::ErreurFichier;
        return;
    }
    ChampCatia(nom, 80, f->nom);
}

void gimnum(const char ddn[8], int* nombre, int* erreur)
{
    S* s = Session("gimnum", erreur);
    if (!s) return;
    FichierCatiaScripte* f = ParDdn(s, ddn);
    if (!f) *erreur = S::ErreurFichier;
    *nombre = f ? int(f->modeles.size()) : 0;
}

// *nombre is the room in the caller's table, in names, and is not updated; gimnum gives the real
// count. Names lie 80 characters apart without terminators, so the third starts at 160.
void gimlis(const char ddn[8], int* nombre, char* noms, int* erreur)
{
    S* s = Session("gimlis", erreur);
    if (!s) return;
    FichierCatiaScripte* f = ParDdn(s, ddn);
    if (!f) {
        *erreur = S::ErreurFichier;
        return;
    }
    const int n = std::min(*nombre, int(f->modeles.size()));
    for (int i = 0; i < n; ++i) ChampCatia(noms + 80 * i, 80, f->modeles[size_t(i)].nom);
}

// Reads into the single working model, which is number 1. On an unknown file or model name the
// model read before stays in place.
void gimrea(int* modele, const char ddn[8], const char nom[80], int* erreur)
{
    S* s = Session("gimrea", erreur);
    if (!s) return;
    FichierCatiaScripte* f = ParDdn(s, ddn);
    const std::string n = TexteCatia(nom, 80);
    if (*modele != 1 || !f) {
        *erreur = S::ErreurFichier;
        return;
    }
    for (const ModeleCatiaScripte& m : f->modeles)
        if (m.nom == n) {
            // The working model is a copy: what routines change in it reaches the file only
            // through gimwri. The layer filter is reset because its id belonged to the model
            // before.
            s->modele = m;
            s->lu = true;
            s->filtreCourant = 0;
            return;
        }
    *erreur = S::ErreurModele;
}

// The working model is emptied in any case; the error only tells the caller that none had been
// read.
void gimdel(int*, int* erreur)
{
    S* s = Session("gimdel", erreur);
    if (!s) return;
    if (!s->lu) *erreur = S::ErreurSession;
    s->lu = false;
    s->modele = ModeleCatiaScripte();
}

// Besides giving the names of the session's current model, a successful call loads it. Each such
// call copies it afresh from the file, so elements made or changed in the working model since then
// are lost.
void gimnam(int*, char ddn[8], char nom[80], int* erreur)
{
    S* s = Session("gimnam", erreur);
    if (!s) return;
    FichierCatiaScripte* f = nullptr;
    for (FichierCatiaScripte& x : s->fichiers)
        if (x.ddn == s->courantDdn) f = &x;
    const ModeleCatiaScripte* m = nullptr;
    if (f)
        for (const ModeleCatiaScripte& x : f->modeles)
            if (x.nom == s->courantModele) m = &x;
    if (!f || !m) {
        *erreur = S::ErreurPasDeModele;
        return;
    }
    ChampCatia(ddn, 8, f->ddn);
    ChampCatia(nom, 80, m->nom);
    // The model on screen is the one the routines of the user function look at.
    s->modele = *m;
    s->lu = true;
}

// Adds the working model at the end of the file under the given name and replaces nothing. A model
// already there under that name is still the one gimrea finds first, until gifdel removes it.
void gimwri(int*, const char ddn[8], const char nom[80], int* erreur)
{
    S* s = AvecModele("gimwri", erreur);
    FichierCatiaScripte* f = s ? ParDdn(s, ddn) : nullptr;
    if (s && !f) *erreur = S::ErreurFichier;
    if (!f) return;
    ModeleCatiaScripte copie = s->modele;
    copie.nom = TexteCatia(nom, 80);
    f->modeles.push_back(copie);
}

void gifdel(const char ddn[8], const char nom[80], int* erreur)
{
    S* s = Session("gifdel", erreur);
    FichierCatiaScripte* f = s ? ParDdn(s, ddn) : nullptr;
    if (s && !f) *erreur = S::ErreurFichier;
    if (!f) return;
    const std::string n = TexteCatia(nom, 80);
    const auto fin =
        std::remove_if(f->modeles.begin(), f->modeles.end(), [&](const ModeleCatiaScripte& m) { return m.nom == n; });
    // Nothing matched when remove_if returns the end. The test must come before the erase, which
    // invalidates both iterators.
    if (fin == f->modeles.end()) *erreur = S::ErreurModele;
    f->modeles.erase(fin, f->modeles.end());
}

void gimsiz(int*, int* taille, int* erreur)
{
    S* s = AvecModele("gimsiz", erreur);
    if (s) *taille = int(s->modele.elements.size());
}

void girtol(int*, double tolerances[5], int* erreur)
{
    S* s = AvecModele("girtol", erreur);
    if (s) std::memcpy(tolerances, s->modele.tolerances, 5 * sizeof(double));
}

// Walks by last answer: 0 asks for the first set, an id for the one after it. With sets 3 and 7
// the calls give 3, then 7, then fin = 1. An unknown id also ends the walk, since the search runs
// off the end. gisfil works the same way.
void gisset(int*, int* precedent, int* ensemble, int* fin, int* erreur)
{
    S* s = AvecModele("gisset", erreur);
    if (!s) return;
    const auto& e = s->modele.ensembles;
    size_t i = 0;
    if (*precedent != 0) {
        while (i < e.size() && e[i].first != *precedent) ++i;
        ++i;
    }
    *fin = i >= e.size() ? 1 : 0;
    if (!*fin) *ensemble = e[i].first;
}

// Accepted without any effect on the session; only the checks for a scripted failure and a read
// model apply.
void gicset(int*, int*, int* erreur) { AvecModele("gicset", erreur); }
void giclse(int*, int*, int* erreur) { AvecModele("giclse", erreur); }

void gisfil(int*, int* precedent, int* filtre, int* fin, int* erreur)
{
    S* s = AvecModele("gisfil", erreur);
    if (!s) return;
    const auto& f = s->modele.filtres;
    size_t i = 0;
    if (*precedent != 0) {
        while (i < f.size() && f[i].id != *precedent) ++i;
        ++i;
    }
    *fin = i >= f.size() ? 1 : 0;
    if (!*fin) *filtre = f[i].id;
}

// Either *tous = 1 or filter 0 takes the filter off. An id the model does not have gives
// ErreurElement and leaves the former filter in force.
void gicfil(int*, int* filtre, int* tous, int* erreur)
{
    S* s = AvecModele("gicfil", erreur);
    if (!s) return;
    if (*tous == 1 || *filtre == 0) {
        s->filtreCourant = 0;
        return;
    }
    for (const FiltreCatiaScripte& f : s->modele.filtres)
        if (f.id == *filtre) {
            s->filtreCourant = f.id;
            return;
        }
    *erreur = S::ErreurElement;
}

// Writes one 0 or 1 flag per layer, the table index being the layer number, 0 to 254. gircfi fills
// the same table from the layers on display.
void girfil(int*, int* filtre, int couches[255], int* erreur)
{
    S* s = AvecModele("girfil", erreur);
    if (!s) return;
    for (const FiltreCatiaScripte& f : s->modele.filtres)
        if (f.id == *filtre) {
            for (int c = 0; c < 255; ++c) couches[c] = f.couches.count(c) ? 1 : 0;
            return;
        }
    *erreur = S::ErreurElement;
}

void giccla(int*, int* couche, int* erreur)
{
    S* s = AvecModele("giccla", erreur);
    if (s) s->coucheCourante = *couche;
}

void gircfi(int*, int* genre, int couches[255], int* erreur)
{
    S* s = AvecModele("gircfi", erreur);
    if (!s) return;
    *genre = s->modele.genreAffiche;
    for (int c = 0; c < 255; ++c) couches[c] = s->modele.couchesAffichees.count(c) ? 1 : 0;
}

// The types come as words joined by '+', each with an optional leading '*'. "*PT+*CRV" with length
// 8 selects the types 1, 3, 20 and 21. Unknown words are ignored, and a text without a known word
// gives an empty list, not an error.
void gumsel(int*, const char* types, int* longueur, int*, int* b, int*, int*, int* selection, int* erreur)
{
    S* s = AvecModele("gumsel", erreur);
    if (!s) return;
    // The text is taken by its length, as it need not end in a NUL; a negative length counts as 0.
    const std::string texte(types, size_t(std::max(0, *longueur)));
    std::set<int> voulus;
    bool dit = false;
    std::stringstream flux(texte);
    std::string mot;
    while (std::getline(flux, mot, '+')) {
        if (!mot.empty() && mot[0] == '*') mot.erase(0, 1);
        if (mot == "PT") voulus.insert(1);
        if (mot == "LN") voulus.insert(2);
        if (mot == "CRV") voulus.insert({3, 20, 21});
        if (mot == "CCV") voulus.insert(24);
        if (mot == "SUR") voulus.insert({4, 5});
        if (mot == "FAC") voulus.insert(6);
        if (mot == "VOL") voulus.insert(7);
        if (mot == "SOL") voulus.insert({16, 17});
        if (mot == "AXS") voulus.insert(8);
        if (mot == "DIT") dit = true;
    }
    std::vector<int> ids;
    for (const auto& [id, e] : s->modele.elements) {
        if (e.efface || e.cache || (*b == 1 && !s->Visible(e))) continue;
        // Elements flagged dit are reached through the word DIT alone, even when their own type
        // was asked for as well.
        if ((dit && e.dit) || (!e.dit && voulus.count(e.type))) ids.push_back(id);
    }
    *selection = NouvelleListe(s, ids);
}

// Positions count from 1. Unlike guspop this leaves the list as it is, so entries can be read
// again and in any order.
void gusrea(int* selection, int* position, int* element, int* erreur)
{
    S* s = Session("gusrea", erreur);
    if (!s) return;
    auto it = s->listes.find(*selection);
    if (it == s->listes.end() || *position < 1 || *position > int(it->second.size())) {
        *erreur = S::ErreurListe;
        return;
    }
    *element = it->second[size_t(*position - 1)];
}

void gusini(int*, int* liste, int* erreur)
{
    S* s = Session("gusini", erreur);
    if (s) *liste = NouvelleListe(s, {});
}

// The id may be that of an element, a filter or a set, looked up in that order. An element wins
// over the two others, and a set over a filter with the same id.
void giride(int*, int* element, int* longueur, char* nom, int* erreur)
{
    S* s = AvecModele("giride", erreur);
    if (!s) return;
    std::string n;
    if (ElementCatiaScripte* e = s->Element(*element)) {
        n = e->nom;
    } else {
        // Kept apart from the name because an empty name is a valid answer and must not pass for
        // an unknown id.
        bool trouve = false;
        for (const FiltreCatiaScripte& f : s->modele.filtres)
            if (f.id == *element) {
                n = f.nom;
                trouve = true;
            }
        for (const auto& [id, nomEnsemble] : s->modele.ensembles)
            if (id == *element) {
                n = nomEnsemble;
                trouve = true;
            }
        if (!trouve) {
            *erreur = S::ErreurElement;
            return;
        }
    }
    // The name without terminator: as many characters as the caller's buffer holds at most.
    const size_t largeur = std::min<size_t>(n.size(), 72);
    std::memcpy(nom, n.data(), largeur);
    *longueur = int(largeur);
}

void girtps(int*, int* element, int* type, int* soustype, int* troisieme, int* erreur)
{
    S* s = AvecModele("girtps", erreur);
    ElementCatiaScripte* e = Element(s, *element, erreur);
    if (!e) return;
    *type = e->type;
    *soustype = e->soustype;
    *troisieme = 0;
}

void girlay(int*, int* element, int* couche, int* erreur)
{
    S* s = AvecModele("girlay", erreur);
    if (ElementCatiaScripte* e = Element(s, *element, erreur)) *couche = e->couche;
}

void girsiz(int*, int* element, int* emplacements, int* erreur)
{
    S* s = AvecModele("girsiz", erreur);
    if (ElementCatiaScripte* e = Element(s, *element, erreur)) *emplacements = int(e->bloc.size());
}

// The caller gets the size from girsiz and passes the room it has; a smaller room cuts the copy
// and a negative one copies nothing.
void girmat(int*, int* element, int* emplacements, EmplacementCatia* bloc, int* erreur)
{
    S* s = AvecModele("girmat", erreur);
    ElementCatiaScripte* e = Element(s, *element, erreur);
    if (!e) return;
    const size_t n = std::min(e->bloc.size(), size_t(std::max(0, *emplacements)));
    std::copy(e->bloc.begin(), e->bloc.begin() + long(n), bloc);
    // A point is given in the current axis system while that mode is on.
    if (e->type == 1 && n >= 3) {
        const V3 p = DansRepere(s->Repere(), {e->bloc[0].d, e->bloc[1].d, e->bloc[2].d});
        for (int k = 0; k < 3; ++k) bloc[k].d = p[size_t(k)];
    }
}

// The element is only marked, so it stays in the model's container and gimsiz goes on counting it,
// while gumsel passes over it. Its axis system, if it had one, is removed for good.
void gieras(int*, int* element, int* erreur)
{
    S* s = AvecModele("gieras", erreur);
    if (ElementCatiaScripte* e = Element(s, *element, erreur)) e->efface = true;
    if (s) s->axes.erase(*element);
}

void giwxdi(int*, int* element, int* liste, int* erreur)
{
    S* s = AvecModele("giwxdi", erreur);
    if (Element(s, *element, erreur)) *liste = NouvelleListe(s, {*element});
}

// Two lookups: a face whose support no longer exists gives ErreurElement just as an unknown face
// does.
void girbas(int*, int* face, int* support, int* type, int* erreur)
{
    S* s = AvecModele("girbas", erreur);
    ElementCatiaScripte* f = Element(s, *face, erreur);
    if (!f) return;
    ElementCatiaScripte* b = Element(s, f->support, erreur);
    if (!b) return;
    *support = b->id;
    *type = b->type;
}

void gislim(int*, int* element, int* precedent, int* suivant, int* fin, int* erreur)
{
    S* s = AvecModele("gislim", erreur);
    ElementCatiaScripte* e = Element(s, *element, erreur);
    if (!e) return;
    size_t i = 0;
    if (*precedent != 0) {
        while (i < e->limites.size() && e->limites[i] != *precedent) ++i;
        ++i;
    }
    // The end of the walk is reported twice, by fin = 1 and by ErreurElement, so a caller must
    // look at fin before taking the code for a failure. A face without limits ends this way on the
    // first call.
    if (i >= e->limites.size()) {
        *fin = 1;
        *erreur = S::ErreurElement;
        return;
    }
    *suivant = e->limites[i];
    *fin = 0;
}

void girbrp(int*, int* mode, int* erreur)
{
    S* s = AvecModele("girbrp", erreur);
    if (s) *mode = s->modeBrp;
}

void gicbrp(int*, int* mode, int* erreur)
{
    S* s = AvecModele("gicbrp", erreur);
    if (s) s->modeBrp = *mode;
}

void girnum(int*, int* solide, int*, int* nombre, int* erreur)
{
    S* s = AvecModele("girnum", erreur);
    if (ElementCatiaScripte* e = Element(s, *solide, erreur)) *nombre = int(e->composants.size());
}

// Indices run from 1 to the count given by girnum; 0 or a larger one is ErreurElement.
void gcwvsf(int*, int* solide, int* indice, int* composant, int* erreur)
{
    S* s = AvecModele("gcwvsf", erreur);
    ElementCatiaScripte* e = Element(s, *solide, erreur);
    if (!e) return;
    if (*indice < 1 || *indice > int(e->composants.size())) {
        *erreur = S::ErreurElement;
        return;
    }
    *composant = e->composants[size_t(*indice - 1)];
}

void gsntcc(int*, int* courbe, int* nombre, int* erreur)
{
    S* s = AvecModele("gsntcc", erreur);
    if (ElementCatiaScripte* e = Element(s, *courbe, erreur)) *nombre = int(e->composants.size());
}

void gsctcc(int*, int* courbe, int* nombre, int* composants, int* erreur)
{
    S* s = AvecModele("gsctcc", erreur);
    ElementCatiaScripte* e = Element(s, *courbe, erreur);
    if (!e) return;
    const int n = std::min(*nombre, int(e->composants.size()));
    for (int i = 0; i < n; ++i) composants[i] = e->composants[size_t(i)];
}

void gircsa(int*, int* axes, int* erreur)
{
    S* s = AvecModele("gircsa", erreur);
    if (s) *axes = s->axesCourants;
}

// Origin and directions come in the current frame and are turned into model space first. z is x
// cross v and y is z cross x, so v need not be perpendicular: in the identity frame u = (2,0,0)
// and v = (1,1,0) give x = (1,0,0), y = (0,1,0), z = (0,0,1).
void gcwaxs(int*, double origine[3], double u[3], double v[3], int* valeur, int* axes, int* erreur)
{
    S* s = AvecModele("gcwaxs", erreur);
    if (!s) return;
    const AxesCatiaScriptes r = s->Repere();
    const V3 o = VersModele(r, {origine[0], origine[1], origine[2]}, true);
    const V3 x = Unitaire(VersModele(r, {u[0], u[1], u[2]}, false));
    const V3 z = Unitaire(Vectoriel(x, VersModele(r, {v[0], v[1], v[2]}, false)));
    // A zero u, or a v that is zero or parallel to u, leaves a zero vector here. The test stands
    // before the element is made, so a refusal leaves nothing behind in the model.
    if (Scalaire(z, z) == 0.0 || Scalaire(x, x) == 0.0) {
        *erreur = S::ErreurOperation;
        return;
    }
    const V3 y = Vectoriel(z, x);
    ElementCatiaScripte& e = s->Nouveau(8);
    AxesCatiaScriptes a;
    for (int k = 0; k < 3; ++k) {
        a.o[k] = o[size_t(k)];
        a.x[k] = x[size_t(k)];
        a.y[k] = y[size_t(k)];
        a.z[k] = z[size_t(k)];
    }
    // The axes are kept beside the model under the element's id, which is where giccax looks them
    // up and gieras removes them.
    s->axes[e.id] = a;
    *axes = e.id;
    // Made with the value 1 while the mode is on, the system is the one coordinates are in.
    if (s->modeAxes && *valeur == 1) s->axesCourants = e.id;
}

void gicaxm(int* mode, int* erreur)
{
    S* s = AvecModele("gicaxm", erreur);
    if (s) s->modeAxes = *mode == 1;
}

// 0 stands for no current system; another id must belong to an axis system made before, or the
// current one is kept.
void giccax(int*, int* axes, int* erreur)
{
    S* s = AvecModele("giccax", erreur);
    if (!s) return;
    if (*axes != 0 && !s->axes.count(*axes)) {
        *erreur = S::ErreurElement;
        return;
    }
    s->axesCourants = *axes;
}

void gictmm(int* mode, int* erreur)
{
    S* s = AvecModele("gictmm", erreur);
    if (s) s->modeTemporaire = *mode == 1;
}

// Takes the temporary elements out of the container altogether, where gieras only marks. Lists
// made earlier still hold their ids, and later lookups of these fail. erase returns the next
// iterator, which keeps the loop valid.
void gidelt(int*, int*, int* erreur)
{
    S* s = AvecModele("gidelt", erreur);
    if (!s) return;
    for (auto it = s->modele.elements.begin(); it != s->modele.elements.end();)
        it = it->second.temporaire ? s->modele.elements.erase(it) : std::next(it);
}

// An edge is given in the u, v of its face's plane. Since the plane is linear, P = O + u U + v V
// applies to the polynomial coefficients directly, and the new curve is exact, with the same
// parameter interval.
void gscted(int*, int* arete, int* courbe, int* marque, int* erreur)
{
    S* s = AvecModele("gscted", erreur);
    ElementCatiaScripte* e = Element(s, *arete, erreur);
    if (!e) return;
    // The edge's face and its plane: the curve in model space.
    const ElementCatiaScripte* plan = nullptr;
    for (const auto& [id, f] : s->modele.elements)
        if (f.type == 6 && std::find(f.limites.begin(), f.limites.end(), *arete) != f.limites.end())
            plan = s->Element(f.support);
    std::vector<Arc> arcs;
    if (!plan || plan->type != 4 || plan->bloc.size() < 9 || !Arcs(*e, arcs)) {
        *erreur = S::ErreurOperation;
        return;
    }
    // The plane's nine values are stored by coordinate: slots 0, 3, 6 form the origin, 1, 4, 7 the
    // u direction and 2, 5, 8 the v direction.
    auto colonne = [&](int j) {
        return V3{plan->bloc[size_t(j)].d, plan->bloc[size_t(3 + j)].d, plan->bloc[size_t(6 + j)].d};
    };
    const V3 O = colonne(0), U = colonne(1), V = colonne(2);
    for (Arc& a : arcs) {
        // Parameters of an edge arc count within its patch, so the patch's position is added to
        // the constant term: u = 0.25 in patch 3 becomes 2.25. Higher powers are unaffected by a
        // shift.
        a.c[0][0] += a.p - 1;
        a.c[0][1] += a.q - 1;
        for (size_t j = 0; j < a.c.size(); ++j) {
            // Copied because the same entry is overwritten next. The origin goes into the constant
            // coefficient only; added to the others it would be multiplied by t.
            const V3 uv = a.c[j];
            a.c[j] = Plus(Fois(U, uv[0]), Fois(V, uv[1]));
            if (j == 0) a.c[j] = Plus(a.c[j], O);
        }
    }
    *courbe = NouvelleCourbe(s, arcs, e->couche);
    *marque = 0;
}

void gsdicv(int*, int* courbe, double a[3], int* nombre, double* longueur, double b[3], int* erreur)
{
    S* s = AvecModele("gsdicv", erreur);
    ElementCatiaScripte* e = Element(s, *courbe, erreur);
    std::vector<Arc> arcs;
    if (!e) return;
    if (!Arcs(*e, arcs)) {
        *erreur = S::ErreurOperation;
        return;
    }
    *nombre = int(arcs.size());
    *longueur = 0.0;
    // Sums the used part of each arc, so the trimmed ends of the curve do not count.
    for (const Arc& x : arcs) *longueur += LongueurArc(x);
    for (int k = 0; k < 3; ++k) a[k] = b[k] = 0.0;
}

void gsctcv(int*, int* courbe, int*, double*, int* nouvelle, int* erreur)
{
    // The re-approximation keeps the curve's arcs as they are: a copy.
    S* s = AvecModele("gsctcv", erreur);
    ElementCatiaScripte* e = Element(s, *courbe, erreur);
    std::vector<Arc> arcs;
    if (!e) return;
    if (!Arcs(*e, arcs)) {
        *erreur = S::ErreurOperation;
        return;
    }
    *nouvelle = NouvelleCourbe(s, arcs, e->couche);
}

// Creates two new point elements, at the start of the first used arc and the end of the last. On a
// closed curve they coincide but remain two elements.
void gsoicl(int*, int* courbe, int* debut, int* fin, int* erreur)
{
    S* s = AvecModele("gsoicl", erreur);
    ElementCatiaScripte* e = Element(s, *courbe, erreur);
    std::vector<Arc> arcs;
    if (!e) return;
    if (!Arcs(*e, arcs)) {
        *erreur = S::ErreurOperation;
        return;
    }
    *debut = NouveauPoint(s, arcs.front().Point(arcs.front().t0));
    *fin = NouveauPoint(s, arcs.back().Point(arcs.back().t1));
}

// Joins two curves whatever way each one runs: one is reversed, or the two are exchanged, until
// the first ends where the second starts. The sources stay as they are, and the result takes the
// layer of the first one passed.
void gscccv(int*, int*, int courbes[2], int* courbe, int* erreur)
{
    S* s = AvecModele("gscccv", erreur);
    ElementCatiaScripte* a = Element(s, courbes[0], erreur);
    ElementCatiaScripte* b = a ? Element(s, courbes[1], erreur) : nullptr;
    std::vector<Arc> x, y;
    if (!b) return;
    if (!Arcs(*a, x) || !Arcs(*b, y)) {
        *erreur = S::ErreurOperation;
        return;
    }
    auto d = [](const V3& p, const V3& q) { return std::sqrt(Scalaire(Moins(p, q), Moins(p, q))); };
    const V3 xa = x.front().Point(x.front().t0), xb = x.back().Point(x.back().t1);
    const V3 ya = y.front().Point(y.front().t0), yb = y.back().Point(y.back().t1);
    constexpr double kJoint = 0.001;
    // Already in sequence, so nothing to turn. Being tested first, this case also wins when the
    // curves meet at both ends.
    if (d(xb, ya) < kJoint) {
    } else if (d(xb, yb) < kJoint) {
        // Both end at the joint: one from 0 to 5 and one from 9 to 5 give 0 to 5 followed by 5 to
        // 9.
        y = Inverses(y);
    } else if (d(xa, ya) < kJoint) {
        x = Inverses(x);
    } else if (d(xa, yb) < kJoint) {
        // The second ends where the first starts, so exchanging them is enough and both keep their
        // direction.
        std::swap(x, y);
    } else {
        *erreur = S::ErreurOperation;
        return;
    }
    x.insert(x.end(), y.begin(), y.end());
    *courbe = NouvelleCourbe(s, x, a->couche);
}

void gsctsm(int*, int* courbe, int* inverse, int* erreur)
{
    S* s = AvecModele("gsctsm", erreur);
    ElementCatiaScripte* e = Element(s, *courbe, erreur);
    std::vector<Arc> arcs;
    if (!e) return;
    if (!Arcs(*e, arcs)) {
        *erreur = S::ErreurOperation;
        return;
    }
    *inverse = NouvelleCourbe(s, Inverses(arcs), e->couche);
}

// Finds the point at a given distance from the start, measured along the curve, by walking chords
// and using up the distance. One greater than the length gives the end point without an error.
void gsoic2(int*, int* courbe, double* distance, int* point, double* a, double* b, int* erreur)
{
    S* s = AvecModele("gsoic2", erreur);
    ElementCatiaScripte* e = Element(s, *courbe, erreur);
    std::vector<Arc> arcs;
    if (!e) return;
    if (!Arcs(*e, arcs)) {
        *erreur = S::ErreurOperation;
        return;
    }
    double reste = *distance;
    for (const Arc& x : arcs) {
        // Each arc is cut into 400 chords, so the measured length is slightly short on a bend and
        // exact on a straight arc.
        const int n = 400;
        V3 avant = x.Point(x.t0);
        for (int i = 1; i <= n; ++i) {
            const double t = x.t0 + (x.t1 - x.t0) * i / n;
            const V3 apres = x.Point(t);
            const double l = std::sqrt(Scalaire(Moins(apres, avant), Moins(apres, avant)));
            // The point falls within this chord and is interpolated on it. On a straight arc of
            // length 10 chords are 0.025 long, so distance 3.01 ends 0.4 of the way into chord
            // 121. Distance 0 gives the start point, and a chord of length 0 is not divided by.
            if (l >= reste) {
                *point = NouveauPoint(s, Plus(avant, Fois(Moins(apres, avant), l > 0 ? reste / l : 0.0)));
                *a = *b = 0.0;
                return;
            }
            reste -= l;
            avant = apres;
        }
    }
    *point = NouveauPoint(s, arcs.back().Point(arcs.back().t1));
    *a = *b = 0.0;
}

// Makes a bilinear patch from four corner poles given in the current frame. For a parallelogram
// the uv coefficient vanishes: x values 0, 4, 0, 4 give 4 - (4 + 0) + 0 = 0.
void gsucpb(int*, double poles[12], int* nu, int* nv, int* surface, int* erreur)
{
    S* s = AvecModele("gsucpb", erreur);
    if (!s) return;
    if (*nu != 2 || *nv != 2) {
        *erreur = S::ErreurOperation;
        return;
    }
    const AxesCatiaScriptes r = s->Repere();
    V3 P[4];
    for (int k = 0; k < 4; ++k) P[k] = VersModele(r, {poles[3 * k], poles[3 * k + 1], poles[3 * k + 2]}, true);
    // Pole (i, j) at j * 2 + i; the patch in power form on the unit square.
    const V3 c[4] = {P[0], Moins(P[1], P[0]), Moins(P[2], P[0]), Plus(Moins(P[3], Plus(P[1], P[2])), P[0])};
    ElementCatiaScripte& e = s->Nouveau(5);
    e.cache = false;
    // Four slots come before the patch, then its head, four more and the twelve coefficients: 21
    // in all, the size gscpcs requires. The 17 in the head equals 1 + 4 + 12.
    e.bloc = {Entiers({1, 1}), Reel(0), Reel(0), Reel(0), Entiers({17, 2, 2}), Reel(0), Reel(0), Reel(0), Reel(0)};
    // Coefficient (i, j) of component k at 9 + 4k + 2j + i (5 + 4k + 2j + i from the patch): c[0] (0,0), c[1] (1,0), c[2] (0,1), c[3] (1,1).
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) e.bloc.push_back(Reel(c[j * 2 + i][size_t(k)]));
    // The patch ends up hidden, which keeps it out of gumsel's selections; it is reached through
    // the id returned.
    e.cache = true;
    *surface = e.id;
}

// Projects the curve at right angles onto the patch's plane and gives it as an edge in u, v. The
// map is linear, so it is applied to each polynomial coefficient, and the parameter interval is
// kept.
void gscpcs(int*, int* courbe, int* surface, int* element, int* marque, int* erreur)
{
    S* s = AvecModele("gscpcs", erreur);
    ElementCatiaScripte* c = Element(s, *courbe, erreur);
    ElementCatiaScripte* f = c ? Element(s, *surface, erreur) : nullptr;
    std::vector<Arc> arcs;
    if (!f) return;
    // A flat patch of one bilinear piece: P = c00 + u c10 + v c01.
    // Its coefficients from slot 9: the patch's head at slot 4, its box in the four after.
    if (f->type != 5 || f->bloc.size() < 21 || !Arcs(*c, arcs)) {
        *erreur = S::ErreurOperation;
        return;
    }
    auto coefficient = [&](int i, int j) {
        return V3{f->bloc[size_t(9 + 2 * j + i)].d, f->bloc[size_t(13 + 2 * j + i)].d,
                  f->bloc[size_t(17 + 2 * j + i)].d};
    };
    const V3 c00 = coefficient(0, 0), A = coefficient(1, 0), B = coefficient(0, 1);
    const double aa = Scalaire(A, A), ab = Scalaire(A, B), bb = Scalaire(B, B), det = aa * bb - ab * ab;
    // Zero when the patch's two directions are parallel or one of them is null; u and v would then
    // have no single solution.
    if (std::fabs(det) < 1e-12) {
        *erreur = S::ErreurOperation;
        return;
    }
    for (Arc& a : arcs) {
        for (size_t j = 0; j < a.c.size(); ++j) {
            // Only the constant coefficient is a position, measured from the patch's corner; the
            // others are directions and must not be shifted.
            const V3 w = j == 0 ? Moins(a.c[j], c00) : a.c[j];
            const double wa = Scalaire(w, A), wb = Scalaire(w, B);
            // Solves the 2 by 2 normal equations, so the part across the plane drops out. With A =
            // (4,0,0), B = (0,2,0) and w = (2,1,5): u = 8*4/64 = 0.5 and v = 2*16/64 = 0.5.
            a.c[j] = {(wa * bb - wb * ab) / det, (wb * aa - wa * ab) / det, 0.0};
        }
        a.p = a.q = 1;
        // Arcs of one or two coefficients are straight and keep 2 samples; a higher degree gets
        // 24.
        a.m = a.c.size() > 2 ? 24 : 2;
    }
    ElementCatiaScripte& arete = s->Nouveau(12);
    arete.couche = c->couche;
    arete.bloc = Bloc(arcs, true);
    // The caller receives this holder and not the edge itself; gisedg finds the edge among its
    // composants.
    ElementCatiaScripte& projection = s->Nouveau(99);
    projection.composants = {arete.id};
    *element = projection.id;
    *marque = 1;
}

// Walks the components by last answer, 0 asking for the first. dernier is 1 along with the last
// component itself, so a caller stops there; asking once more, or with an unknown id, gives
// ErreurElement.
void gisedg(int*, int* element, int* precedent, int* courant, int* marqueArete, int* dernier, int* erreur)
{
    S* s = AvecModele("gisedg", erreur);
    ElementCatiaScripte* e = Element(s, *element, erreur);
    if (!e) return;
    size_t i = 0;
    if (*precedent != 0) {
        while (i < e->composants.size() && e->composants[i] != *precedent) ++i;
        ++i;
    }
    if (i >= e->composants.size()) {
        *erreur = S::ErreurElement;
        return;
    }
    *courant = e->composants[i];
    // The component may have gone since the list was made; it is then still returned, with the
    // edge mark at 0.
    const ElementCatiaScripte* c = s->Element(*courant);
    *marqueArete = c && c->type == 12 ? 1 : 0;
    *dernier = i + 1 >= e->composants.size() ? 1 : 0;
}
