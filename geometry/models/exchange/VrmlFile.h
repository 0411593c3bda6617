#pragma once
// VRML 2.0 text of collision objects: every non-empty piece one Shape with its indexed
// face set and material, each placed object in its own Transform, all under a Transform
// that turns millimetres into metres. Writes are gathered and checked: a failed write is
// kept in IsErreurEcriture, and the caller must not take the file as written.
// Reading: a scanner of VRML 1.0 and 2.0 texts (not a general parser) that keeps groups,
// transforms and face sets, counts the shapes of each layer and converts the face sets of
// chosen layers into one construction record. The text is outside input: a bad file
// throws the integer 1 from ParseChildren or ConvertShapes; nesting and the text re-read
// through USE are bounded.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "geometry/mesh/NCMaillagePlace.h"
#include "geometry/models/exchange/VrmlNode.h"

class NCCollisionConstruct;
class NCMaillageCol;
class NCObjetGraphique;
class NCRepere3D;
template <class T>
class NCListe;

class VrmlFile {
public:
    VrmlFile();
    VrmlFile(const VrmlFile&) = delete;
    VrmlFile& operator=(const VrmlFile&) = delete;
    virtual ~VrmlFile() = default;

    // A whole file of the list's collision objects, each at its position (other objects are
    // skipped); the number of objects written. Defined with the scene objects
    // (scene/objects/MaillagesPlaces.cpp): it writes their placed meshes.
    int WriteScene(FILE* fichier, NCListe<NCObjetGraphique*>& objets);
    // A whole file of the placed meshes; the number of meshes written.
    int WriteMaillages(FILE* fichier, const NCMaillagesPlaces& maillages);
    // A whole file of one object at its position.
    bool WriteSingle(FILE* fichier, NCMaillageCol& objet);
    void WriteHeader(FILE* fichier);
    // The object placed by the frame; the shape and material counters run over the file.
    void WriteObject(FILE* fichier, NCMaillageCol& objet, const NCRepere3D& repere, int& forme, int& materiau);

    bool IsErreurEcriture() const { return m_bErreurEcriture; }

    // The whole open file from its start, header checked, text normalised; false when the
    // header is neither "#VRML V1.0" nor "#VRML V2.0" or the text cannot be held.
    bool ReadFile(FILE* fichier);
    // The node tree of the whole text (both null); throws 1 on a bad file.
    void ParseChildren(const size_t* debut = nullptr, size_t* fin = nullptr);
    // Face sets of the enabled layers (256 switches) appended to the record; throws 1.
    bool ConvertShapes(NCCollisionConstruct& construct, const int enabled[256]);
    int GetVersion() const { return m_nVersion; }
    int GetNombreFormes(int couche) const { return couche >= 0 && couche < 256 ? m_nFormesCouche[couche] : 0; }
    void Clear();

private:
    static constexpr int ProfondeurMax = 200;
    char At(size_t p) const { return p < m_Texte.size() ? m_Texte[p] : '\0'; }
    bool Fin(size_t p) const { return p >= m_Texte.size(); }
    bool Commence(size_t p, const char* mot) const;
    size_t PasseBlancs(size_t p) const;
    size_t PasseSeparateurs(size_t p) const;
    size_t FinLigne(size_t p) const;
    CString LitMot(size_t& p) const;
    size_t SauteBloc(size_t p, char ouvre, char ferme) const;
    size_t Suivant(size_t p, char c) const;
    double LitNombre(size_t& p) const;
    // Header of an entry; for a USE, the named node (type and body taken from it).
    bool LitEntete(size_t& p, CString& def, CString& type, size_t& corps, bool version1);
    VrmlNode* FindDef(const CString& nom) const;
    void Enregistre(VrmlNode* noeud, const CString& def, const CString& type, size_t fin);
    void Descend();
    void Remonte() { --m_nProfondeur; }

    size_t ParseListe(size_t p, bool crochet);
    template <class F>
    size_t ParcourtCorps(size_t corps, F entree);
    size_t ParseGroupBody(size_t corps);
    size_t ParseTransformBody(size_t corps, VrmlTransform& t);
    size_t ParseShapeBody(size_t corps, bool& interrompu);
    size_t ParseFaceSetBody(size_t corps);
    size_t ParseSwitch(size_t corps);
    size_t ParseBody1(size_t corps, bool racine);
    size_t ParseEntree1(size_t p, bool& fini);
    size_t ParseSwitch1(size_t corps);

    void LitPoints(VrmlShapeElement& e);
    void TrouveListes(VrmlShape& s);
    VrmlShapeElement* Cherche(VrmlShape& s, bool normales) const;
    void Convert(VrmlShape& s, NCCollisionConstruct& c);
    void AppendPoints(VrmlShapeElement& e, NCCollisionConstruct& c);
    void AppendNormals(VrmlShapeElement& e, NCCollisionConstruct& c);

    std::string m_Texte;
    int m_nVersion = 0;
    std::vector<std::unique_ptr<VrmlShapeElement>> m_Elements;
    std::vector<std::unique_ptr<VrmlShape>> m_Formes;
    std::vector<std::unique_ptr<VrmlTransform>> m_Transforms;
    std::vector<std::unique_ptr<VrmlGroup>> m_Groupes;
    std::vector<VrmlNode*> m_Defs;
    int m_nCouche = 0;
    int m_nFormesCouche[256] = {};
    VrmlGroup m_Racine;
    VrmlTransform m_TransformRacine;
    VrmlGroup* m_pCourant = nullptr;
    int m_nProfondeur = 0;
    size_t m_nRelu = 0;
    bool m_bPointsLus = false;

    void Ecrit(FILE* fichier, const std::string& texte);
    void EcritFin(FILE* fichier);

    bool m_bErreurEcriture = false;
};
