#pragma once
// Reader of a Parasolid transmit file in text form: the header check that names the schema
// files, the schema reader that gives each node type its fields, the first pass that reads
// every node generically and keeps its field text, and the field access on stored nodes.
//
// Line ends are removed from the stream of characters, so a value cut by a line end reads
// whole. Counts read from the files never size anything beyond what the files hold: an
// element count that runs past the end of the data ends the pass, and node reads stop at
// the end of the node's text.
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

struct ChampSchema {
    std::string nom;
    char type = 0;
    bool present = false;
    int nombre = 0;
    int regle = 0; // 0 one element, 1 the node's variable length, other: that many
};

struct TypeNoeud {
    int code = 0;
    std::string nom;
    std::string description;
    int drapeau = 0;
    bool variable = false;
    std::vector<ChampSchema> champs;
};

struct Noeud {
    const TypeNoeud* type = nullptr;
    int indice = 0;
    int longueurVariable = 0;
    std::string texte;
    size_t position = 0;
};

class LecteurTransmis {
public:
    // Trace lines of the first pass go there (none when null).
    FILE* trace = nullptr;

    // The text of the transmit file (its header included).
    void Demarre(std::string texte);

    // Checks the header; sets the base schema's path and, for a file written against a
    // changed schema, the second one (empty otherwise). Paths: folder, "\sch_", key,
    // ".sch_txt".
    bool XmtReadHeader(const std::string& dossier);
    const std::string& GetCheminSchema(int emplacement) const { return m_cheminsSchema[emplacement ? 1 : 0]; }
    // Reads the schema text into slot 0 or 1; false when it is not a schema.
    bool ReadSchemaFile(int emplacement, const std::string& schema);
    const TypeNoeud* FindNodeType(int emplacement, int code) const;
    int NombreTypes(int emplacement) const { return int(m_types[emplacement ? 1 : 0].size()); }
    // The first pass: every complete node of a type of slot 0, up to the first that is not.
    void XmtReadNodes();
    // The first pass ended inside a node at the end of the data (the file is cut short).
    bool IsCoupe() const { return m_coupe; }
    const std::vector<Noeud>& GetNoeuds() const { return m_noeuds; }

    // The first node with the index; none for 0 or an index the file does not hold.
    Noeud* FindNode(int indice);

    // Stream reads (false at the end of the data).
    bool XmtNextChar(char& c);
    bool XmtPeekUnset();
    bool XmtReadChars(size_t n, std::string& texte);
    bool XmtReadToken(std::string& jeton);
    bool XmtReadInt(int& valeur);
    bool XmtReadReal(double& valeur);

    // Node access: the read position at the named field's first element (false when the
    // type has no present field of that name or its values cannot be passed over).
    static void NodeRewind(Noeud& n) { n.position = 0; }
    static bool NodeSeekField(Noeud& n, const char* nom, bool rembobine);
    static bool NodeIsUnset(Noeud& n);
    static bool NodeReadChar(Noeud& n, char& c);
    static bool NodeReadToken(Noeud& n, std::string& jeton);
    static bool NodeReadInt(Noeud& n, int& valeur);
    static bool NodeReadReal(Noeud& n, double& valeur);
    // Three reals times the factor; an unset value is (0, 0, 0).
    static bool NodeReadScaledVector(Noeud& n, double v[3], double facteur);
    static bool NodeReadVector(Noeud& n, double v[3]) { return NodeReadScaledVector(n, v, 1.0); }
    // Lengths of the file are metres; points are read in millimetres.
    static bool NodeReadPoint(Noeud& n, double v[3]) { return NodeReadScaledVector(n, v, 1000.0); }

    // Getters: rewind, seek the field and read it; false, the output unchanged, otherwise.
    static bool NodeGetVector(Noeud& n, const char* nom, double v[3]);
    static bool NodeGetPoint(Noeud& n, const char* nom, double v[3]);
    static bool NodeGetReal(Noeud& n, const char* nom, double& v);
    static bool NodeGetReals(Noeud& n, const char* nom, int nombre, std::vector<double>& v);
    static bool NodeGetChar(Noeud& n, const char* nom, char& c);
    static bool NodeGetInt(Noeud& n, const char* nom, int& v);
    static bool NodeGetInts(Noeud& n, const char* nom, int nombre, std::vector<int>& v);
    // The node that the field refers to.
    Noeud* NodeFollow(Noeud& n, const char* nom);

private:
    bool Element(char type, int& pointeur);
    // The number of values (reals, integers or characters) the node holds for the field.
    static int ValeursDuChamp(const Noeud& n, const char* nom);

    std::string m_texte;
    size_t m_position = 0;
    bool m_enregistre = false;
    bool m_coupe = false;
    std::string m_enregistrement;
    std::string m_cheminsSchema[2];
    std::vector<TypeNoeud> m_types[2];
    std::vector<Noeud> m_noeuds;
    std::unordered_map<int, size_t> m_index;
};
