/*
 * Turns the text of a machine description, from a string or a file, into a list of records, line
 * by line. The keyword that a normalised line begins with chooses a method, which splits the rest
 * at commas and equals signs. The token count and the place of the equals sign tell the form of
 * the line, and so which token goes to which field. These methods fill one shared record, reset
 * for the line and copied into the list once a form is accepted; leaving before that copy drops
 * the line without a report.
 */
#include "machine/imports/LectureDonneesMachine.h"

#include <cmath>
#include <cstring>

#include "core/files/LignesTexte.h"
#include "core/files/TexteValeurs.h"
#include "platform/win32/OuvreFichier.h"

namespace {

// The tokens of one line; a token past the end reads as an empty word, so that a line
// shorter than its form never reads beyond what it holds.
class Jetons {
public:
    Jetons(const std::string& ligne, const char* motCle) { e = DecoupeLigne(ligne, motCle, t, n); }
    const std::string& operator[](int i) const
    {
        // Static because a reference is returned: the empty word must outlive the call.
        static const std::string vide;
        return i >= 0 && i < n ? t[size_t(i)] : vide;
    }
    float Reel(int i) const { return LitReel((*this)[i].c_str()); }
    int Entier(int i) const { return LitEntier((*this)[i].c_str()); }
    NCVecteur3D Vecteur(int i) const { return NCVecteur3D(Reel(i), Reel(i + 1), Reel(i + 2)); }
    bool IsNombre(int i) const { return i < n && IsTexteReel((*this)[i].c_str()); }
    bool IsEntier(int i) const { return i < n && IsTexteEntier((*this)[i].c_str()); }
    // Leaves d untouched when the token is no direction word, so a caller that ignores the result
    // keeps the value the record was reset to.
    bool Direction(int i, NCVecteur3D& d) const { return LitDirection((*this)[i], d); }

    std::vector<std::string> t;
    int n = 0;
    // Number of tokens before the last equals sign, -1 when the line has none: "head=1" gives 0,
    // "head1=z,red,0,0,0" gives 1.
    int e = -1;
};

// Holds the state of one reading: the record being filled, the line number and whether a skipped
// block is open. Use a new object for each text, since nothing here resets the last two. The list
// is borrowed and must outlive the reader.
class Lecteur {
public:
    explicit Lecteur(NCListeS<DATA_OVN6>& liste) : m_liste(liste) {}

    void Ligne(const std::string& brute)
    {
        // Counted before any filtering, so blank lines, remarks and skipped blocks count too and
        // the number kept in a record is the one seen in the file, starting at 1.
        ++m_nLigne;
        Traite(brute);
    }

private:
    void Traite(const std::string& brute);

    // Resets the shared record and returns a reference to it, not a copy. What a method writes
    // through r and what Couleur writes through m_r therefore land in the same record, and the
    // next call wipes it.
    DATA_OVN6& Nouveau(const char* motCle, const Jetons& j)
    {
        m_r = DATA_OVN6();
        m_r.motCle = motCle;
        m_r.nbTokens = j.n;
        m_r.indiceEgal = j.e;
        m_r.ligne = m_nLigne;
        return m_r;
    }
    // Copies the record, which stays filled afterwards; Collision relies on this to add several
    // records from one line.
    void Ajoute() { *m_liste.AjouteElement() = m_r; }
    void Couleur(const Jetons& j, int i) { LitCouleur(j[i], m_r.couleur); }

    void Table(const std::string& l);
    void RotTable(const std::string& l);
    void Bati(const std::string& l);
    void Axe(const std::string& l);
    void Tete(const std::string& l);
    void Broche(const std::string& l);
    void Tourelle(const std::string& l);
    void Station(const std::string& l);
    void Position(const std::string& l);
    void Course(const std::string& l);
    void PointProgramme(const std::string& l);
    void Loi(const std::string& l);
    void Collision(const std::string& l);
    void Tolerance(const std::string& l, const char* motCle);
    void Memoire(const std::string& brute);
    void DefinitionRtcp(const std::string& l);
    void RtcpDefaut(const std::string& l);
    void PivotTete(const std::string& l);

    NCListeS<DATA_OVN6>& m_liste;
    DATA_OVN6 m_r;
    bool m_bBlocLvo = false;
    int m_nLigne = 0;
};

bool Commence(const std::string& texte, const char* debut) { return texte.compare(0, std::strlen(debut), debut) == 0; }

// Filters the line, then hands it to the method of its keyword. A line with no known keyword is
// ignored, though it has been counted.
void Lecteur::Traite(const std::string& brute)
{
    std::string l;
    // Must come first: past this point l holds at least one character, which the test of l[0]
    // below needs.
    if (NormaliseLigne(brute, l)) return;
    // The block marks are looked for in the raw line, so they count only in lower case and at the
    // very start of the line. A block left open hides the rest of the text.
    if (Commence(brute, "lvo<")) {
        m_bBlocLvo = true;
        return;
    }
    if (Commence(brute, ">lvo")) {
        m_bBlocLvo = false;
        return;
    }
    if (m_bBlocLvo || l[0] == '#' || l[0] == '*') return;
    // The first keyword the line begins with decides; "collisiontolerance" comes before
    // "collision".
    if (Commence(l, "table")) return Table(l);
    if (Commence(l, "rottable")) return RotTable(l);
    if (Commence(l, "bedplate")) return Bati(l);
    if (Commence(l, "axis")) return Axe(l);
    if (Commence(l, "head")) return Tete(l);
    if (Commence(l, "spindle")) return Broche(l);
    if (Commence(l, "turret")) return Tourelle(l);
    if (Commence(l, "station")) return Station(l);
    if (Commence(l, "position")) return Position(l);
    if (Commence(l, "range")) return Course(l);
    if (Commence(l, "programmedpoint")) return PointProgramme(l);
    if (Commence(l, "law")) return Loi(l);
    if (Commence(l, "collisiontolerance")) return Tolerance(l, "collisiontolerance");
    if (Commence(l, "machinetolerance")) return Tolerance(l, "machinetolerance");
    if (Commence(l, "collision")) return Collision(l);
    if (Commence(l, "memory")) return Memoire(brute);
    if (Commence(l, "rtcpdefinition")) return DefinitionRtcp(l);
    if (Commence(l, "rtcpdefault")) return RtcpDefaut(l);
    if (Commence(l, "pivothead")) return PivotTete(l);
}

// With the equals sign first, "table=z,10,20,30" gives direction z and position (10,20,30), and
// "table=0,0,1,10,20,30" gives the same with the direction as numbers. With one token before the
// sign, the line names a table and gives its label, perhaps a direction and a colour, but no
// position. Other shapes, such as a bare "table", still add a record with default fields.
void Lecteur::Table(const std::string& l)
{
    const Jetons j(l, "table");
    DATA_OVN6& r = Nouveau("table", j);
    // Overrides the real count, so the count in a table record says nothing about the length of
    // its line.
    r.nbTokens = 4;
    if (j.e == 0 && j.n == 4) {
        j.Direction(0, r.direction);
        r.position = j.Vecteur(1);
    } else if (j.e == 0 && j.n >= 5) {
        NCVecteur3D d;
        // The word form is tried first, and its three coordinates must be numbers; tokens after
        // them are ignored. Six tokens are otherwise taken as two vectors without a check, while
        // seven or more need the first six to be numbers.
        if (j.Direction(0, d) && j.IsNombre(1) && j.IsNombre(2) && j.IsNombre(3)) {
            r.direction = d;
            r.position = j.Vecteur(1);
        } else if (j.n == 6 || (j.n >= 7 && j.IsNombre(0) && j.IsNombre(1) && j.IsNombre(2) && j.IsNombre(3) &&
                                j.IsNombre(4) && j.IsNombre(5))) {
            r.direction = j.Vecteur(0);
            r.position = j.Vecteur(3);
        } else {
            return;
        }
    } else if (j.e == 1) {
        if (j.n < 2) return;
        r.nom = j[0].c_str();
        r.label = j[1].c_str();
        if (j.n == 4) {
            j.Direction(2, r.direction);
            Couleur(j, 3);
        } else if (j.n == 6) {
            r.direction = j.Vecteur(2);
            Couleur(j, 5);
        }
    }
    Ajoute();
}

void Lecteur::RotTable(const std::string& l)
{
    const Jetons j(l, "rottable");
    DATA_OVN6& r = Nouveau("rottable", j);
    int n = j.n;
    // Longer lines are brought back to the two base forms, and the surplus tokens at the end are
    // not read: 7 is name, label, direction word, colour, position; 9 has the direction as three
    // numbers.
    if (n == 10 || n == 11) n = 7;
    if (n >= 12) n = 9;
    if (j.e == 1 && n >= 7) {
        r.nom = j[0].c_str();
        r.label = j[1].c_str();
        if (n == 7 || n == 8) {
            j.Direction(2, r.direction);
            Couleur(j, 3);
            r.position = j.Vecteur(4);
        } else if (n == 9) {
            r.direction = j.Vecteur(2);
            Couleur(j, 5);
            r.position = j.Vecteur(6);
        }
        Ajoute();
    } else if (j.e == -1 && j.n == 1) {
        r.nom = j[0].c_str();
        r.label = j[0].c_str();
        Ajoute();
    }
}

void Lecteur::Bati(const std::string& l)
{
    const Jetons j(l, "bedplate");
    DATA_OVN6& r = Nouveau("bedplate", j);
    r.label = "bedplate";
    // The two accepted shapes serve different ends: "bedplate=z,red" defines the bedplate, while
    // the bare word adds a record with no tokens. The token count in the record tells them apart,
    // and ChercheDefinitionBati looks for one that has tokens.
    if (j.e == 0 && (j.n == 1 || j.n == 2)) {
        j.Direction(0, r.direction);
        if (j.n == 2) Couleur(j, 1);
        Ajoute();
    } else if (j.e == -1 && j.n == 0) {
        Ajoute();
    }
}

void Lecteur::Axe(const std::string& l)
{
    const Jetons j(l, "axis");
    DATA_OVN6& r = Nouveau("axis", j);
    int n = j.n;
    // Three surplus tokens at the end are accepted and not read: 7 is treated as 4, and 9 as 6.
    if (n == 7) n = 4;
    if (n == 9) n = 6;
    // "axis x" without an equals sign only refers to an axis, so just the label is filled.
    if (j.e == -1 && j.n == 1) {
        r.label = j[0].c_str();
        Ajoute();
        return;
    }
    if (j.e != 1 || n < 4) return;
    // A whole number goes to numero and anything else to nom; the other field keeps its default.
    if (j.IsEntier(0))
        r.numero = j.Entier(0);
    else
        r.nom = j[0].c_str();
    r.label = j[1].c_str();
    NCVecteur3D d;
    if (j.Direction(2, d)) {
        r.direction = d;
        Couleur(j, 3);
    } else if (n >= 6 && j.IsNombre(2) && j.IsNombre(3) && j.IsNombre(4) && LitCouleur(j[5], r.couleur)) {
        r.direction = j.Vecteur(2);
    } else {
        return;
    }
    Ajoute();
}

// "head=1" only refers to a head by number. Otherwise the first token decides: a name is followed
// by a label and gets number -1, while a whole number is followed directly by the geometry, whose
// form is chosen by the token count alone.
void Lecteur::Tete(const std::string& l)
{
    const Jetons j(l, "head");
    DATA_OVN6& r = Nouveau("head", j);
    if (j.e == 0 && j.n == 1) {
        r.numero = j.Entier(0);
        Ajoute();
        return;
    }
    if (j.e != 1 || j.n < 6 || j.n > 12) return;
    if (!j.IsEntier(0)) {
        r.numero = -1;
        r.nom = j[0].c_str();
        r.label = j[1].c_str();
        if (j.IsNombre(2)) {
            r.direction = j.Vecteur(2);
            Couleur(j, 5);
            r.position = j.Vecteur(6);
        } else {
            j.Direction(2, r.direction);
            Couleur(j, 3);
            r.position = j.Vecteur(4);
        }
        Ajoute();
        return;
    }
    r.numero = j.Entier(0);
    // The count includes the head number. For example "head1=z,x,l,red,0,0,150" has 8 tokens:
    // number, two direction words, type letter, colour and position. A direction given as numbers
    // takes two more tokens than a word, so a new form must not reuse an existing count.
    switch (j.n) {
    case 6:
        j.Direction(1, r.direction);
        r.type = 1;
        Couleur(j, 2);
        r.position = j.Vecteur(3);
        break;
    case 7:
        j.Direction(1, r.direction);
        r.type = LitTypeTete(j[2]);
        Couleur(j, 3);
        r.position = j.Vecteur(4);
        break;
    case 8:
        j.Direction(1, r.direction);
        j.Direction(2, r.direction2);
        r.type = LitTypeTete(j[3]);
        Couleur(j, 4);
        r.position = j.Vecteur(5);
        break;
    case 9:
        r.direction = j.Vecteur(1);
        r.type = LitTypeTete(j[4]);
        Couleur(j, 5);
        r.position = j.Vecteur(6);
        break;
    case 10:
        r.direction = j.Vecteur(1);
        j.Direction(4, r.direction2);
        r.type = LitTypeTete(j[5]);
        Couleur(j, 6);
        r.position = j.Vecteur(7);
        break;
    case 11:
        r.direction = j.Vecteur(1);
        r.direction2 = j.Vecteur(4);
        // Two directions without a type letter mean type 0, whereas the six-token form, with one
        // direction and no letter, means type 1.
        r.type = 0;
        Couleur(j, 7);
        r.position = j.Vecteur(8);
        break;
    default:
        r.direction = j.Vecteur(1);
        r.direction2 = j.Vecteur(4);
        r.type = LitTypeTete(j[7]);
        Couleur(j, 8);
        r.position = j.Vecteur(9);
        break;
    }
    Ajoute();
}

void Lecteur::Broche(const std::string& l)
{
    const Jetons j(l, "spindle");
    DATA_OVN6& r = Nouveau("spindle", j);
    if ((j.e != 0 && j.e != 1) || j.n < 5 || j.n > 11) return;
    // The head number is optional, so k is 1 when it is present and 0 otherwise. All indices are
    // shifted by k and the switch works on the count without the number: "spindle=z,red,0,0,0" and
    // "spindle1=z,red,0,0,0" both reach case 5.
    const int k = j.e;
    if (j.e == 1) r.numero = j.Entier(0);
    NCVecteur3D d;
    switch (j.n - k) {
    case 5:
        j.Direction(k, r.direction);
        Couleur(j, k + 1);
        r.position = j.Vecteur(k + 2);
        r.type = 1;
        break;
    case 6:
        j.Direction(k, r.direction);
        j.Direction(k + 1, r.direction2);
        Couleur(j, k + 2);
        r.position = j.Vecteur(k + 3);
        r.type = 0;
        break;
    case 7:
        r.direction = j.Vecteur(k);
        Couleur(j, k + 3);
        r.position = j.Vecteur(k + 4);
        r.type = 1;
        break;
    case 8:
        // One direction is a word and the other three numbers, in either order. Both orders take
        // four tokens, so the colour and position that follow have the same index.
        if (j.Direction(k, d)) {
            r.direction = d;
            r.direction2 = j.Vecteur(k + 1);
        } else {
            r.direction = j.Vecteur(k);
            j.Direction(k + 3, r.direction2);
        }
        Couleur(j, k + 4);
        r.position = j.Vecteur(k + 5);
        r.type = 0;
        break;
    case 10:
        r.direction = j.Vecteur(k);
        r.direction2 = j.Vecteur(k + 3);
        Couleur(j, k + 6);
        r.position = j.Vecteur(k + 7);
        r.type = 0;
        break;
    default: return;
    }
    Ajoute();
}

// A direction word is tried first, then three numbers if there are at least seven tokens. When
// neither fits, the record is still added with its default direction, colour and position.
void Lecteur::Tourelle(const std::string& l)
{
    const Jetons j(l, "turret");
    DATA_OVN6& r = Nouveau("turret", j);
    if (j.e != 0 || j.n < 5) return;
    NCVecteur3D d;
    if (j.Direction(0, d)) {
        r.direction = d;
        Couleur(j, 1);
        r.position = j.Vecteur(2);
    } else if (j.n >= 7) {
        r.direction = j.Vecteur(0);
        Couleur(j, 3);
        r.position = j.Vecteur(4);
    }
    Ajoute();
}

void Lecteur::Station(const std::string& l)
{
    const Jetons j(l, "station");
    DATA_OVN6& r = Nouveau("station", j);
    if (j.e != 1 || j.n < 7 || j.n > 13) return;
    r.numero = j.Entier(0);
    // Index of the token holding the angle; it stays -1 for a form without one, and the record
    // then keeps its default angle.
    int angle = -1;
    switch (j.n) {
    case 7:
        j.Direction(1, r.direction);
        r.type = 1;
        Couleur(j, 2);
        r.position = j.Vecteur(3);
        angle = 6;
        break;
    case 8:
        j.Direction(1, r.direction);
        // Eight tokens cover several forms. The third token is either a type letter or a second
        // direction, and the fourth is either the colour, with an angle at the end, or a type
        // letter, in which case the position takes the last three tokens and no angle is read.
        if (IsLettreTypeTete(j[2])) {
            r.type = 1;
        } else {
            j.Direction(2, r.direction2);
            r.type = 0;
        }
        if (LitCouleur(j[3], r.couleur)) {
            r.position = j.Vecteur(4);
            angle = 7;
        } else if (IsLettreTypeTete(j[3])) {
            r.type = LitTypeTete(j[3]);
            Couleur(j, 4);
            r.position = j.Vecteur(5);
        }
        break;
    case 9:
        // Both nine-token forms use four tokens up to the colour, a number followed by either one
        // numeric direction or two words and a letter, so the rest is read alike.
        if (j.IsNombre(1)) {
            r.direction = j.Vecteur(1);
            r.type = 1;
        } else {
            j.Direction(1, r.direction);
            j.Direction(2, r.direction2);
            r.type = LitTypeTete(j[3]);
        }
        Couleur(j, 4);
        r.position = j.Vecteur(5);
        angle = 8;
        break;
    case 10:
        r.direction = j.Vecteur(1);
        r.type = LitTypeTete(j[4]);
        Couleur(j, 5);
        r.position = j.Vecteur(6);
        angle = 9;
        break;
    case 11:
    case 12:
        r.direction = j.Vecteur(1);
        j.Direction(4, r.direction2);
        r.type = LitTypeTete(j[5]);
        Couleur(j, 6);
        r.position = j.Vecteur(7);
        angle = 10;
        break;
    default:
        r.direction = j.Vecteur(1);
        r.direction2 = j.Vecteur(4);
        r.type = LitTypeTete(j[7]);
        Couleur(j, 8);
        r.position = j.Vecteur(9);
        angle = 12;
        break;
    }
    // The file gives degrees and the record holds radians: 90 becomes about 1.5708.
    if (angle >= 0) r.angle = float(j.Reel(angle) / 180.0 * M_PI);
    Ajoute();
}

void Lecteur::Position(const std::string& l)
{
    Jetons j(l, "position");
    DATA_OVN6& r = Nouveau("position", j);
    if (j.e != 0 && j.e != 1) return;
    if (j.e == 1) {
        r.numeroPosition = j.Entier(0);
        // Dropping the leading number makes the coordinates start at index 0 in both forms. The
        // record keeps the count taken before this, number included.
        j.t.erase(j.t.begin());
        --j.n;
    }
    NCVecteur3D* groupes[3] = {&r.position, &r.position2, &r.position3};
    // Only complete triples are read, three at most: with five coordinates the first group is
    // filled and the last two values are ignored.
    for (int g = 0; g < 3 && 3 * g + 2 < j.n; ++g) *groupes[g] = j.Vecteur(3 * g);
    Ajoute();
}

void Lecteur::Course(const std::string& l)
{
    const Jetons j(l, "range");
    DATA_OVN6& r = Nouveau("range", j);
    if (j.e != 1 || j.n != 2) return;
    const std::string t0 = j[0];
    // "minimum" and "maximum" both have seven letters, so cutting seven from the end leaves the
    // axis name: "xminimum" gives "x". A token of seven letters or fewer gives an empty name.
    r.nom = t0.size() > 7 ? t0.substr(0, t0.size() - 7).c_str() : "";
    if (t0.find("minimum") != std::string::npos) {
        r.minimum = j.Reel(1);
        // One line carries one bound. The other is marked as not given, so that a reader of the
        // list can join the two records of an axis without taking a default for a limit.
        r.maximum = DATA_OVN6::NON_DONNE;
    } else {
        r.minimum = DATA_OVN6::NON_DONNE;
        r.maximum = j.Reel(1);
    }
    Ajoute();
}

void Lecteur::PointProgramme(const std::string& l)
{
    const Jetons j(l, "programmedpoint");
    DATA_OVN6& r = Nouveau("programmedpoint", j);
    if (j.e != 0 || j.n != 3) return;
    r.position = j.Vecteur(0);
    Ajoute();
}

void Lecteur::Loi(const std::string& l)
{
    const Jetons j(l, "law");
    DATA_OVN6& r = Nouveau("law", j);
    if (j.e != 1 || j.n != 2) return;
    // The token before the equals sign is a direction word, as in "lawx=2", which gives direction
    // x and loi 2.
    j.Direction(0, r.direction);
    r.loi = j.Entier(1);
    Ajoute();
}

void Lecteur::Collision(const std::string& l)
{
    const Jetons j(l, "collision");
    DATA_OVN6& r = Nouveau("collision", j);
    if (j.e != 0 && j.e != 1) return;
    r.collision1 = j[0].c_str();
    // The first token is paired with each of the others: "collisiona=b,c" adds the pairs a-b and
    // a-c, as does "collision=a,b,c". A single token adds nothing.
    for (int i = 1; i < j.n; ++i) {
        r.collision2 = j[i].c_str();
        Ajoute();
    }
}

// Serves both tolerance keywords: motCle gives the length to skip in the line and also the keyword
// kept in the record.
void Lecteur::Tolerance(const std::string& l, const char* motCle)
{
    const Jetons j(l, motCle);
    DATA_OVN6& r = Nouveau(motCle, j);
    if (j.e != 0 || j.n != 1) return;
    r.tolerance = j.Reel(0);
    Ajoute();
}

void Lecteur::Memoire(const std::string& brute)
{
    // The folder keeps its case and inner blanks: the raw line is rebuilt as "memory=value".
    const size_t egal = brute.find('=');
    if (egal == std::string::npos) return;
    size_t i = 0;
    while (i < brute.size() && static_cast<unsigned char>(brute[i]) <= ' ') ++i;
    std::string texte;
    while (i < brute.size() && brute[i] != ' ' && brute[i] != '=') texte += brute[i++];
    while (i < brute.size() && (brute[i] == ' ' || brute[i] == '=')) ++i;
    texte += '=';
    while (i < brute.size() && brute[i] != '\n' && brute[i] != '\r') texte += brute[i++];
    // The keyword is skipped by its length, not compared, so its case in the raw line does not
    // matter. The value is still split at commas and equals signs, and a folder containing one
    // between other characters gives two tokens and is dropped below.
    const Jetons j(texte, "memory");
    DATA_OVN6& r = Nouveau("memory", j);
    if (j.e != 0 || j.n != 1) return;
    r.label = j[0].c_str();
    Ajoute();
}

void Lecteur::DefinitionRtcp(const std::string& l)
{
    const Jetons j(l, "rtcpdefinition");
    DATA_OVN6& r = Nouveau("rtcpdefinition", j);
    if (j.e != 1 || j.n < 2) return;
    r.numero = j.Entier(0);
    r.rtcp1 = j[1].c_str();
    // The second name is optional; tokens after it are ignored.
    if (j.n >= 3) r.rtcp2 = j[2].c_str();
    Ajoute();
}

void Lecteur::RtcpDefaut(const std::string& l)
{
    const Jetons j(l, "rtcpdefault");
    DATA_OVN6& r = Nouveau("rtcpdefault", j);
    if (j.e != 0 || j.n != 1) return;
    r.numero = j.Entier(0);
    Ajoute();
}

void Lecteur::PivotTete(const std::string& l)
{
    const Jetons j(l, "pivothead");
    DATA_OVN6& r = Nouveau("pivothead", j);
    if (j.e != 1 || j.n != 4) return;
    r.numero = j.Entier(0);
    r.position = j.Vecteur(1);
    Ajoute();
}

} // namespace

// Returns true when nothing is left, that is, when the line should be skipped. Blanks inside words
// go too, so "Range X minimum" becomes "rangexminimum", which is why the keywords are matched as
// prefixes without a separator.
bool NormaliseLigne(const std::string& brute, std::string& normale)
{
    normale.clear();
    for (char c : brute) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= ' ' || u >= 128 || c == '"') continue;
        normale += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return normale.empty();
}

// Skips the length of the keyword and cuts the rest at commas and equals signs. Empty tokens are
// dropped, so "a,,b" gives two tokens and later ones move down. For "axisx=lx,z,red" the tokens
// are x, lx, z and red, and the result is 1. With several equals signs the last one counts.
int DecoupeLigne(const std::string& ligne, const char* keyword, std::vector<std::string>& tokens, int& nombre)
{
    tokens.clear();
    nombre = 0;
    int egal = -1;
    const size_t debut = std::strlen(keyword);
    std::string jeton;
    // Runs one step past the end so that the last token, which no separator follows, is stored as
    // well.
    for (size_t i = debut; i <= ligne.size(); ++i) {
        const char c = i < ligne.size() ? ligne[i] : '\0';
        if (i < ligne.size() && c != ',' && c != '=') {
            jeton += c;
            continue;
        }
        if (!jeton.empty()) {
            tokens.push_back(jeton);
            ++nombre;
        }
        jeton.clear();
        if (c == '=') egal = nombre;
    }
    return egal;
}

// Rotary letters stand for the axis they turn about: a is x, b is y, c is z. The word is
// lower-cased here, so the caller need not have normalised it. On failure direction is left as it
// was.
bool LitDirection(const std::string& mot, NCVecteur3D& direction)
{
    std::string m = mot;
    for (char& c : m)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    static const struct {
        const char* mot;
        float x, y, z;
    } mots[] = {{"x", 1, 0, 0},   {"+x", 1, 0, 0},  {"a", 1, 0, 0},   {"+a", 1, 0, 0},  {"h", 1, 0, 0},
                {"y", 0, 1, 0},   {"+y", 0, 1, 0},  {"b", 0, 1, 0},   {"+b", 0, 1, 0},  {"z", 0, 0, 1},
                {"+z", 0, 0, 1},  {"c", 0, 0, 1},   {"+c", 0, 0, 1},  {"v", 0, 0, 1},   {"-x", -1, 0, 0},
                {"-a", -1, 0, 0}, {"-y", 0, -1, 0}, {"-b", 0, -1, 0}, {"-z", 0, 0, -1}, {"-c", 0, 0, -1}};
    for (const auto& d : mots)
        if (m == d.mot) {
            direction = NCVecteur3D(d.x, d.y, d.z);
            return true;
        }
    return false;
}

bool LitCouleur(const std::string& mot, NCCouleurBase& couleur)
{
    // Read into a local first, so couleur changes only when the name is known; callers use the
    // result to tell a colour from another token.
    NCCouleurBase lue;
    if (!lue.SetNomCouleur(mot.c_str())) return false;
    couleur = lue;
    return true;
}

// Gives 0 for l or t, 2 for r and 1 for everything else, including an empty word, so it cannot
// serve to check that a token is a type letter.
int LitTypeTete(const std::string& lettre)
{
    if (lettre == "l" || lettre == "L" || lettre == "t" || lettre == "T") return 0;
    if (lettre == "r" || lettre == "R") return 2;
    return 1;
}

bool IsLettreTypeTete(const std::string& lettre)
{
    // The size test must come first: for an empty word lettre[0] is the null character, which
    // strchr would find at the end of its string.
    return lettre.size() == 1 && std::strchr("LTMFltmf", lettre[0]) != nullptr;
}

void LitTexteDonneesMachine(const std::string& texte, NCListeS<DATA_OVN6>& liste)
{
    liste.Vide();
    Lecteur lecteur(liste);
    for (std::string_view ligne : DecoupeLignes(texte)) lecteur.Ligne(std::string(ligne));
}

bool LitDonneesMachine(const char* chemin, NCListeS<DATA_OVN6>& liste)
{
    // Emptied before the file is opened, so a failed opening returns false with an empty list and
    // no records from an earlier reading.
    liste.Vide();
    FILE* f = OuvreFichier(chemin, "r");
    if (!f) return false;
    Lecteur lecteur(liste);
    std::string ligne;
    while (LitLigneBrute(f, ligne)) lecteur.Ligne(ligne);
    std::fclose(f);
    return true;
}
