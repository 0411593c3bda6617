#pragma once
// VRML 2.0 text of collision objects: every non-empty piece one Shape with its indexed
// face set and material, each placed object in its own Transform, all under a Transform
// that turns millimetres into metres. Writes are gathered and checked: a failed write is
// kept in IsErreurEcriture, and the caller must not take the file as written.
#include <cstdio>
#include <string>

class NCObjetCol;
class NCObjetGraphique;
class NCRepere3D;
template <class T> class NCListe;

class VrmlFile {
public:
    VrmlFile() = default;
    VrmlFile(const VrmlFile&) = delete;
    VrmlFile& operator=(const VrmlFile&) = delete;
    virtual ~VrmlFile() = default;

    // A whole file of the list's collision objects, each at its position (other objects are
    // skipped); the number of objects written.
    int WriteScene(FILE* fichier, NCListe<NCObjetGraphique*>& objets);
    // A whole file of one object at its position.
    bool WriteSingle(FILE* fichier, NCObjetCol& objet);
    void WriteHeader(FILE* fichier);
    // The object placed by the frame; the shape and material counters run over the file.
    void WriteObject(FILE* fichier, NCObjetCol& objet, const NCRepere3D& repere, int& forme, int& materiau);

    bool IsErreurEcriture() const { return m_bErreurEcriture; }

private:
    void Ecrit(FILE* fichier, const std::string& texte);
    void EcritFin(FILE* fichier);

    bool m_bErreurEcriture = false;
};
