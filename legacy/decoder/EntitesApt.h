#pragma once
// The APT side of the legacy decoder that the kernel's APT statements stand on (0.30): the
// statement record (a code, a name, at most 100 tokens of a type and a value), the table of
// named entities, the argument matcher of a statement's tokens, the APT transformation of
// points and directions, the plane geometry of drive lines and circles, and the moves that
// write the path table.
#include <string>
#include <vector>

struct NoyauAncien;

constexpr int NB_JETONS_APT = 100;
// Token types: numbers, references to entities (10000 + the entity kind), else words.
enum { JETON_NOMBRE = 0, JETON_POINT = 10001, JETON_DROITE = 10002, JETON_CERCLE = 10003, JETON_MATRICE = 10006 };

struct InstructionApt {
    int code = 0;
    std::string nom;   // the label left of "="
    std::string texte; // the statement's text
    int champTete = 0; // the leading field of the record
    int nombre = 0;
    int types[NB_JETONS_APT] = {};
    float valeurs[NB_JETONS_APT] = {};
    void Ajoute(int type, float valeur)
    {
        if (nombre < NB_JETONS_APT) types[nombre] = type, valeurs[nombre] = valeur, ++nombre;
    }
};

struct EntiteNommee {
    std::string nom;
    int genre = 0; // 1 point, 2 line, 3 circle, 4 pattern, 5 grid, 6 matrix
    std::vector<float> donnees;
};

// One declared argument slot and what the matcher found for it.
struct ArgumentApt {
    int mot = 0;
    int maximum = 0;
    int trouve = 0;
    int entite = -1;
    std::vector<float> valeurs;
};

struct SectionApt {
    int numero = 0;
    long fin = 0;
    long debut = 0;
    std::string bande;
    int ligne = 0;
    int active = 0;
    long retour = 0;
    int restantes = 0;
    float transformation[12] = {};
};

struct EtatApt {
    InstructionApt instruction;
    std::vector<EntiteNommee> entites;
    std::vector<ArgumentApt> arguments;
    float niveauZ = 0.0f;
    float longueur = 10000.0f; // the large length of lines parallel to an axis
    // The canonical circle buffer and its pending state (1 defined, 2 start given).
    float cercleCanonique[11] = {};
    int cercleLong = 0;
    int etatCercle = 0;
    float debutCercle[3] = {}, finCercle[3] = {}, premiereFinCercle[3] = {};
    int premiereFin = 0;
    // The current transformation (rotation rows, translation) and its saved copy.
    float rotation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float translation[3] = {0, 0, 0};
    float rotationSauvee[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float translationSauvee[3] = {0, 0, 0};
    // Motion state.
    float position[3] = {0, 0, 0};
    float axe[3] = {0, 0, 1};
    float cible[12] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    float depart[6] = {0, 0, 0, 0, 0, 1};
    float direction[3] = {1, 0, 0};
    float diametre = 10.0f;
    float epaisseurs[4] = {};
    int coteOutil = 0;
    int cotePris = 0;
    int cycle = 0;
    int cycleSuspendu = 0;
    int basculeCycle = 0;
    float cycleAxe[3] = {0, 0, 1};
    float cycleReference[3] = {};
    float cyclePaire[2] = {};
    int cycleRetrait = 0;
    float cycleLimite = 0.0f, cycleMaximum = 1e6f;
    int cycleSens = 0;
    float cycleValeurs[3] = {};
    int optionI = 0, optionC = 0;
    int axeDonne = 0;
    int genreMouvement = 1;
    int valeursTelles = 0; // the channel takes its targets as they are
    int suivi = 1;         // tracking of the tool position
    float dernierePosition[3] = {1e30f, 1e30f, 1e30f}, dernierAxe[3] = {0, 0, 0};
    int contact = 1;
    float avance = 0.0f, vitesse = 0.0f;
    int modeAvance = 0;
    int pas[6] = {};
    std::vector<SectionApt> sections;
    int arrete = 0; // the run was stopped
    long positionBande = 0;
    int ligneBande = 0;
    std::string bande;
    std::vector<std::string> annonces; // the listing lines of new entities
};

// The entity table: the index of the entity of that name (replaced: its data resized), 0;
// or 1 when memory runs out.
int CreeEntiteNommee(NoyauAncien& k, const char* nom, int genre, size_t taille, int* indice);
int ChercheEntite(NoyauAncien& k, const char* nom);
void AnnonceEntite(NoyauAncien& k, int indice);
// Declares the argument slots of the next match.
void DeclareArguments(NoyauAncien& k, std::initializer_list<std::pair<int, int>> slots);
// Sorts the current statement's tokens into the declared slots; the declaration is kept for
// reading and cleared at the next declaration.
void AnalyseArguments(NoyauAncien& k);
const ArgumentApt* Argument(NoyauAncien& k, int mot);

void AppliqueTransformationApt(NoyauAncien& k, const float* in, float* out, int nombre);
void TransformeDirection(NoyauAncien& k, const float* in, float* out, int nombre);
void PointProgramme(NoyauAncien& k, const float* position, float* out, int nombre);
void ComposeTransformation(NoyauAncien& k, const float* matrice);

// Plane geometry of drive elements (lines as two points, circles as centre, radius).
int IntersecteDroitesApt(const float* a, const float* b, float* out);
void DecaleDroite(const float* droite, float d, int cote, float* out);
int DecaleDroiteContact(const float* droite, float d, const float* depuis, float* out);
float RayonDecale(const float* centre, float rayon, const float* depuis, float d);
int CentreTangent(const float* point, const float* droite, float rayon, int choix, float* out);

// Moves of the decoder to the kernel's target: plain, tool tip, the two cycle variants, and
// an arc (centre, axis, start, end).
void MouvementSimple(NoyauAncien& k);
void MouvementBout(NoyauAncien& k);
void MouvementCycle1(NoyauAncien& k);
void MouvementCycle2(NoyauAncien& k);
void MouvementArcApt(NoyauAncien& k, const float* centre, const float* axe, const float* debut, const float* fin);
void FermeCycle(NoyauAncien& k);
