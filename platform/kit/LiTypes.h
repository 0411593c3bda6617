#pragma once
// The values that pass between the kit layer and a solid-machining kit: opaque handles,
// double vectors, data records, the kit's status codes and the numbers of its controls,
// callbacks, shader classes and renderers. Handles are pointers to types that no back end
// defines: each back end casts its own objects to them and back.
#include <cstdint>

struct LiPrimitiveT;
struct LiReferenceT;
struct LiSessionT;
struct LiMaterialT;
struct LiShaderT;
struct LiShaderListT;
struct LiViewT;
struct LiFichierT;
struct LiProfileT;
struct LiLatheT;
struct LiTransformT;
struct LiEnvironmentT;
struct LiDriverT;
struct LiAttributeClassT;
struct LiBRepT;
struct LiTopoT;

using LtPrimitive = LiPrimitiveT*;
// A node of a list of primitive references; the list is its first node.
using LtReference = LiReferenceT*;
using LtSession = LiSessionT*;
using LtMaterial = LiMaterialT*;
using LtShader = LiShaderT*;
using LtShaderList = LiShaderListT*;
using LtView = LiViewT*;
using LtFichier = LiFichierT*;
using LtProfile = LiProfileT*;
using LtLathe = LiLatheT*;
using LtTransform = LiTransformT*;
using LtEnvironment = LiEnvironmentT*;
using LtDriver = LiDriverT*;
using LtAttributeClass = LiAttributeClassT*;
// An open walk over the boundary of a solid, and one body, face, loop, edge use, edge or
// vertex met in it.
using LtBRep = LiBRepT*;
using LtTopo = LiTopoT*;

using LtStatus = uint32_t;

constexpr LtStatus LI_OK = 0;
constexpr LtStatus LI_STATUS_NON_DEMARRE = 0x20000082u;
constexpr LtStatus LI_STATUS_MEMOIRE = 0x40000006u;
constexpr LtStatus LI_STATUS_ARGUMENT = 0x40000012u;
constexpr LtStatus LI_STATUS_MATERIAU = 0x40000022u;
constexpr LtStatus LI_STATUS_ECHEC = 0x40000030u;

// Kit vectors and points are doubles.
struct LtPoint {
    double x = 0.0, y = 0.0, z = 0.0;
};

struct LtCouleur {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

// Six bounds as the kit gives them: xmin, xmax, ymin, ymax, zmin, zmax.
struct LtBornes {
    float v[6] = {0, 0, 0, 0, 0, 0};
};

// Data types of a kit data record.
enum : int32_t {
    LI_TYPE_INT = 1,
    LI_TYPE_NAT32 = 2,
    LI_TYPE_FLOAT = 3,
    LI_TYPE_ENUM = 5,
    LI_TYPE_BOOLEAN = 6,
    LI_TYPE_COLOUR = 7,
    LI_TYPE_VECTOR = 8,
    LI_TYPE_POINT = 9,
    LI_TYPE_STRING = 10,
    LI_TYPE_POINTER = 11,
    LI_TYPE_DOUBLE = 12,
    LI_TYPE_SWITCH = 39, // the type of the driver-mode and journaling switches
};

// A kit data record: its type, then its value.
struct LtDonnee {
    int32_t type = LI_TYPE_INT;
    union {
        int32_t entier;
        uint32_t naturel;
        float flottant;
        double reel;
        bool booleen;
        float vecteur[3];
        const void* pointeur;
        const char* texte;
    };
    LtDonnee() : reel(0.0) {}
    static LtDonnee Naturel(uint32_t v)
    {
        LtDonnee d;
        d.type = LI_TYPE_NAT32;
        d.naturel = v;
        return d;
    }
    static LtDonnee Entier(int32_t v, int32_t type = LI_TYPE_INT)
    {
        LtDonnee d;
        d.type = type;
        d.entier = v;
        return d;
    }
    static LtDonnee Enum(int32_t v) { return Entier(v, LI_TYPE_ENUM); }
    static LtDonnee Booleen(bool v)
    {
        LtDonnee d;
        d.type = LI_TYPE_BOOLEAN;
        d.booleen = v;
        return d;
    }
    static LtDonnee Switch(int32_t v) { return Entier(v, LI_TYPE_SWITCH); }
    static LtDonnee Flottant(float v)
    {
        LtDonnee d;
        d.type = LI_TYPE_FLOAT;
        d.flottant = v;
        return d;
    }
    static LtDonnee Reel(double v)
    {
        LtDonnee d;
        d.type = LI_TYPE_DOUBLE;
        d.reel = v;
        return d;
    }
    static LtDonnee Vecteur(float x, float y, float z, int32_t type)
    {
        LtDonnee d;
        d.type = type;
        d.vecteur[0] = x;
        d.vecteur[1] = y;
        d.vecteur[2] = z;
        return d;
    }
    static LtDonnee Couleur(float r, float g, float b) { return Vecteur(r, g, b, LI_TYPE_COLOUR); }
    static LtDonnee Point(float x, float y, float z) { return Vecteur(x, y, z, LI_TYPE_POINT); }
    static LtDonnee Pointeur(const void* p)
    {
        LtDonnee d;
        d.type = LI_TYPE_POINTER;
        d.pointeur = p;
        return d;
    }
    static LtDonnee Texte(const char* t)
    {
        LtDonnee d;
        d.type = LI_TYPE_STRING;
        d.texte = t;
        return d;
    }
    // The value as a number whatever its type (booleans 0 or 1).
    double Nombre() const
    {
        switch (type) {
        case LI_TYPE_NAT32: return double(naturel);
        case LI_TYPE_FLOAT: return double(flottant);
        case LI_TYPE_DOUBLE: return reel;
        case LI_TYPE_BOOLEAN: return booleen ? 1.0 : 0.0;
        default: return double(entier);
        }
    }
};

// Kit controls.
enum : int32_t {
    LI_CONTROL_DEBUG = 0x10004,
    LI_CONTROL_MESSAGES_FILE = 0x10005,
    LI_CONTROL_DRIVER_MODE = 0x10006,
    LI_CONTROL_10009 = 0x10009,
    LI_CONTROL_VOLUME_INTERVAL_4 = 4,
    // Tool-collision marking: faces cut by the non-cutting part of a tool take the tool's
    // clash material and raise diagnostic 450.
    LI_CONTROL_MARQUE_COLLISIONS = 0x560006,
    // A clash test: set to 1, the stocks are kept as they are; set back to 0, they return to
    // that state whatever was cut meanwhile.
    LI_CONTROL_ESSAI_CHOC = 0x560007,
    // Visicut: removed volumes are computed move by move.
    LI_CONTROL_VI_VOLUMES = 0x580001,
    LI_CONTROL_VI_POLYGONES = 0x580003,
    LI_CONTROL_VI_FACETTES_OUTILS = 0x58000a,
    LI_CONTROL_VI_58001C = 0x58001c,
    LI_CONTROL_VI_580022 = 0x580022,
    // Visicut: the edge of a cell of the depth grids, in model units (0: the kit's default).
    LI_CONTROL_VI_CELLULE = 0x580050,
    // Visicut: the memory the depth grids of one solid may take, in megabytes.
    LI_CONTROL_VI_MEMOIRE = 0x580051,
    // RealVision: cells across the region of interest.
    LI_CONTROL_RV_RESOLUTION = 0x590002,
    LI_CONTROL_RV_590003 = 0x590003,
    LI_CONTROL_RV_VOLUMES = 0x590017,
    LI_CONTROL_RV_MESH_FACET_TOL = 0x590020,
    LI_CONTROL_RV_MESH_FACET_TYPE = 0x590021,
    LI_CONTROL_MU_CALCULATE_VOLUMES = 0x5c0010,
    LI_CONTROL_MU_VOLUME_INTERVAL = 0x5c0011,
    LI_CONTROL_MU_DO_ANIMATION = 0x5c0012,
    LI_CONTROL_TU_NUM_TURN_FACETS = 0x5d0001,
    LI_CONTROL_MW_TRIANGLE_VERT_TOL = 0x5e0001,
    LI_CONTROL_SO_CONSISTENT_3_AXIS = 0x5f0001,
    LI_CONTROL_OGL_MODE = 0x740001,
    LI_CONTROL_OGL_740003 = 0x740003,
    LI_CONTROL_COMPARAISON_RV = 5832709,
};

// Hints of the multi-cut session.
enum : int32_t {
    LI_MU_HINT_VOLUMES = 3,
    LI_MU_HINT_DOING_RENDERING = 4,
};

// Viewport properties.
enum : int32_t {
    LI_VPORT_PROP_MU_DISPLAY_MODE = 0x5c0020,
    LI_VPORT_PROP_COMPARAISON_MU = 6029313,
};

// Callbacks.
enum : int32_t {
    LI_CALL_DIAGNOSTIC = 1,
    LI_CALL_DRIVER_CHECK_INTERRUPT = 2,
    LI_CALL_VI_POLY_LIST_CREATE = 0x580002,
    LI_CALL_VI_POLY_LIST_UPDATE = 0x580003,
    LI_CALL_VI_POLY_LIST_DESTROY = 0x580004,
    LI_CALL_MU_750001 = 0x750001,
};

// Severity bits of a diagnostic.
constexpr uint32_t LI_DIAG_ERREUR = 0x40000000u;
constexpr uint32_t LI_DIAG_WARNING = 0x20000000u;

// The diagnostics the kit raises while it cuts: a body of contact interaction (4) met the
// stock, and a holder met the stock.
constexpr int LI_DIAG_CONTACT = 450;
constexpr int LI_DIAG_CONTACT_PORTE_OUTIL = 451;
// The kit would hold more than its memory budget (LI_CONTROL_VI_MEMOIRE): what it was asked
// to make is refused (an error); the cells of a new grid are coarser than the cell asked for,
// so that the grid and its display fit the budget (a warning, the cell in the text).
constexpr int LI_DIAG_MEMOIRE = 1011;
constexpr int LI_DIAG_CELLULE_BUDGET = 1012;

// Shader classes.
enum : int32_t {
    LI_SHADER_CLASS_COLOUR = 0x50001,
    LI_SHADER_CLASS_REFLECTANCE = 0x50002,
    LI_SHADER_CLASS_DISPLACEMENT = 0x50003,
    LI_SHADER_CLASS_TRANSPARENCY = 0x50004,
    LI_SHADER_CLASS_BACKGROUND = 0x50005,
    LI_SHADER_CLASS_LIGHT = 0x50006,
};

// Renderers of LiExecute.
enum : int32_t {
    LI_EXECUTE_REN_MU_RAYTRACE = 0x5c0001,
    LI_EXECUTE_REN_MU_POLYGONS = 0x5c0002,
};

// Interaction types of a body with a stock.
enum : int32_t {
    LI_INTERACTION_COUPE = 1,
    LI_INTERACTION_RECHERCHE = 2,
    LI_INTERACTION_CONTACT = 4,
    LI_INTERACTION_AUCUNE = 5,
};

constexpr int32_t LI_PROJ_PERSPECTIVE = 2;

// Solid kinds given at creation: bodies of the stock are machined, the others are not.
enum : int32_t {
    LI_SOLIDE_COMPARAISON = 1,
    LI_SOLIDE_BRUT = 3,
    LI_SOLIDE_OUTIL = 10,
};

// The mesh a kit gives of a part of a solid's surface.
struct LtMaillage {
    int nbFaces = 0;
    const int* nbSommetsFace = nullptr;
    const int* indices = nullptr; // the faces' vertex indices, in face order
    int nbSommets = 0;
    const float* sommets = nullptr; // x, y, z
    int nbNormales = 0;             // 0: each face uses its plane's normal
    const int* indicesNormales = nullptr;
    const float* normales = nullptr;
    const float* plans = nullptr;          // a, b, c, d of each face (unit normal)
    const LtMaterial* materiaux = nullptr; // of each face, null for the body's own
    const uint32_t* coupes = nullptr;      // cut number of each face, 0 for the first surface
    // Only to an owner whose update callback answers LI_LISTE_GARDEE: with changes, the mesh
    // this list was last given had nbFacesAvant faces and nbSommetsAvant vertices, and the
    // faces and vertices listed (ascending) are all that differ from it; the others are as
    // they were, at the same numbers (faces past nbFacesAvant and vertices past
    // nbSommetsAvant are listed). Planes and materials are given at the listed faces alone;
    // everything else is whole. A callback that cannot take them answers LI_LISTE_REFUSEE
    // and is given the same mesh again whole.
    bool changes = false;
    int nbFacesAvant = 0, nbSommetsAvant = 0;
    int nbFacesChangees = 0;
    const int* facesChangees = nullptr;
    int nbSommetsChanges = 0;
    const int* sommetsChanges = nullptr;
};

// A solid given by indexed faces.
struct LtSolideIndexe {
    int nbFaces = 0;
    const int* nbSommetsFace = nullptr;
    const int* indices = nullptr;
    int nbSommets = 0;
    const double* sommets = nullptr;
    const int* indicesNormales = nullptr; // null when the faces have no normals
    const double* normales = nullptr;
};

// What a RealVision solid tells of its cuts.
struct LtInfoCoupe {
    double volume = 0.0;
    int coupes = 0;
};

// Callbacks, cast to the generic form to be set.
using LtRappel = void (*)();
using LtRappelDiagnostic = int (*)(uint32_t severite, int numero, int module, const char* texte, const void* donnees);
using LtRappelPolyCree = void* (*)(LtPrimitive solide);
using LtRappelPolyMet = int (*)(void* liste, const LtMaillage* maillage);
// What an update callback answers: the mesh taken; taken, and its faces kept, so that later
// updates may give the faces kept as runs; the runs refused, the mesh wanted whole.
constexpr int LI_LISTE_PRISE = 0;
constexpr int LI_LISTE_REFUSEE = 1;
constexpr int LI_LISTE_GARDEE = 2;
using LtRappelPolyDetruit = int (*)(void* liste);
using LtRappelInterruption = int (*)();
