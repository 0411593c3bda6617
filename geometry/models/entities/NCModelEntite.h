#pragma once
// Base of every geometric item of a CAD model: points, coordinate planes, facets,
// curves and surfaces. The class number tells the kinds apart in the model-entity
// file and wherever the model's entity list is walked.
#include <cstdio>

class NCMaillageCol;
class NCCollisionConstruct;
struct NCLectureEntites;

class NCModelEntite {
public:
    int m_nClasse = 0;
    short m_nCouche = 0;
    int m_nIndice1 = -1;
    int m_nIndice2 = -1;

    NCModelEntite() = default;
    explicit NCModelEntite(int classe) : m_nClasse(classe) {}
    NCModelEntite(const NCModelEntite&) = default;
    NCModelEntite& operator=(const NCModelEntite&) = default;
    virtual ~NCModelEntite() = default;

    virtual bool IsSurface() const { return false; }
    // Reads the entity's payload from the model-entity file; the base reads nothing.
    virtual void Lit(NCLectureEntites& lecture, int codeInterne);
    // Wire-frame polylines appended to the object's contour points; the base draws nothing.
    virtual void ConstruitFilaire(NCMaillageCol* objet, float tolerance);
    // Facets appended to a construction record; the base adds nothing.
    virtual void AjouteFacettes(NCCollisionConstruct* collecteur, float tolerance);
    // Asks the object for a new construction record and fills it with AjouteFacettes.
    virtual void Facettise(NCMaillageCol* objet, float tolerance, int mode);
    // Takes the entity's bounds from consecutive floats; returns the pointer past those
    // used, null when the entity takes none.
    virtual const float* SetBornes(const float* valeurs);
    virtual void AjusteBornes(int densite);
    virtual void ConstruitContours(NCMaillageCol* objet, float tolerance);

    int GetClasse() const { return m_nClasse; }
    short GetCouche() const { return m_nCouche; }
};
