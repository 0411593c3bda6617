/*
 * Places an object in the scene and chooses which virtual drawing method shows it. Dessiner puts
 * the object's frame on both the scene's stack and OpenGL's, picks a method from the display mode,
 * highlight state and type of the current view, then undoes both. Most drawing methods are empty
 * here and wait for derived classes to override them. The remaining code keeps the current and
 * previous frames, answers per-view property questions and gives default extents.
 */
#include "scene/objects/NCObjetGraphique.h"

#include <GL/glew.h>

#include <cmath>

#include "core/files/EchangesStricts.h"
#include "core/files/NCFile.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/gl/NCGL.h"

NCObjetGraphique::NCObjetGraphique() = default;

// Copying goes through the assignment operator, so a new field must be added there to be copied at
// all.
NCObjetGraphique::NCObjetGraphique(const NCObjetGraphique& autre) : NCVueProprieteObjet() { *this = autre; }

NCObjetGraphique& NCObjetGraphique::operator=(const NCObjetGraphique& autre)
{
    if (&autre == this) return *this;
    NCVueProprieteObjet::operator=(autre);
    m_position = autre.m_position;
    m_anciennePosition = autre.m_anciennePosition;
    m_bConserveEchelle = autre.m_bConserveEchelle;
    m_fRapEchelle = autre.m_fRapEchelle;
    m_fEchelleCourante = autre.m_fEchelleCourante;
    return *this;
}

NCObjetGraphique::~NCObjetGraphique() = default;

NCObjetGraphique* NCObjetGraphique::Dupliquer() { return new NCObjetGraphique(*this); }

void NCObjetGraphique::OperationVide(void*) {}

// The frame and matrix pushed at the start are popped at the end, so nothing between may return
// early. The scene's frame is kept up to date even without an OpenGL context; only the gl calls
// are skipped.
void NCObjetGraphique::Dessiner(NCGL* scene)
{
    if (!scene) return;
    scene->AjouteCopie(scene->GetRepereCourant());
    const bool gl = IsContexteGLCourant();
    if (gl) {
        GLfloat g[16];
        m_position.GetMatriceGL(g);
        glPushMatrix();
        glMultMatrixf(g);
    }
    scene->SetRepereCourant(scene->GetRepereCourant() * m_position);
    if (m_bConserveEchelle) {
        // For a constant size on screen, one local unit is made to span m_fRapEchelle pixels: a
        // pixel size of 0.1 and a ratio of 2 give a scale of 0.2. Scaling also changes the length
        // of normals, hence GL_NORMALIZE, without which the lighting would change.
        const float s = scene->GetTaillePixel() * m_fRapEchelle;
        m_fEchelleCourante = s;
        if (gl) {
            glEnable(GL_NORMALIZE);
            glScalef(s, s, s);
        }
    }
    const int vue = scene->GetNumeroVue();
    const int mode = scene->GetModeAffichage();
    // A hidden object skips only its drawing; the pops below must still run.
    if (IsAffiche(vue)) {
        const int type = GetTypeAff(vue);
        const int etat = GetSurlignage(vue, true);
        // The order of these tests sets the priority: modes 1 to 4 and 23 to 25 ignore the
        // highlight state, which counts only in the other modes.
        if (mode == 1)
            DessineMode1(scene);
        else if (mode >= 2 && mode <= 4)
            DessineModes2a4(scene);
        else if (mode == 23)
            DessineMode23(scene);
        else if (mode == 24)
            DessineMode24(scene);
        else if (mode == 25)
            DessineMode25(scene);
        // A pick draws a highlighted object as any other, so that it can be picked again.
        else if ((etat == 0 || etat == 1) && !scene->EstModeSelection())
            DessineSurligne(scene, etat);
        else if (etat >= 0 && etat <= 2)
            DessineParType(scene, type, mode);
    }
    scene->DepileRepere();
    if (gl) {
        glPopMatrix();
        if (m_bConserveEchelle) glDisable(GL_NORMALIZE);
    }
}

// Modes 14 and 26 filter the types: mode 14 leaves only type 5, while mode 26 still lets types 2
// and 9 through. Type 5 is the reverse case, drawn only in the four modes listed. An unlisted type
// draws nothing.
void NCObjetGraphique::DessineParType(NCGL* scene, int type, int mode)
{
    const bool sans14 = mode != 14;
    const bool sans14et26 = mode != 14 && mode != 26;
    switch (type) {
    case 0:
        if (sans14et26) DessineType0(scene);
        break;
    case 1:
        if (sans14et26) DessineType1(scene);
        break;
    case 2:
        if (sans14) DessineType2(scene);
        break;
    case 5:
        if (mode == 8 || mode == 10 || mode == 11 || mode == 14) DessineType2(scene);
        break;
    case 7:
        if (sans14et26) {
            DessineType1(scene);
            DessineType0(scene);
        }
        break;
    case 9:
        if (sans14) DessineType9(scene);
        break;
    case 11:
        if (sans14et26) DessineType11(scene);
        break;
    default: break;
    }
}

void NCObjetGraphique::DessineSurligne(NCGL*, int) {}
void NCObjetGraphique::DessineMode23(NCGL*) {}
void NCObjetGraphique::DessineMode24(NCGL*) {}
void NCObjetGraphique::DessineMode25(NCGL*) {}
void NCObjetGraphique::DessineType0(NCGL*) {}
void NCObjetGraphique::DessineType1(NCGL*) {}
void NCObjetGraphique::DessineType2(NCGL*) {}
void NCObjetGraphique::DessineMode1(NCGL*) {}
void NCObjetGraphique::DessineModes2a4(NCGL*) {}

// The call is virtual, so a class that overrides only DessineType0 also gets its drawing for type
// 11.
void NCObjetGraphique::DessineType11(NCGL* scene) { DessineType0(scene); }

void NCObjetGraphique::DessineType2Force(NCGL* scene) { DessineType2(scene); }

void NCObjetGraphique::DessineType9(NCGL*) {}
void NCObjetGraphique::DessineCoupe(NCGL*) {}

// The two corners may come in any order, as they are sorted axis by axis. The result of
// GetExtremites is ignored: an object without an extent gives a box of zero size at the origin.
void NCObjetGraphique::GetBoite(NCBoite3D& boite, bool place)
{
    NCVecteur3D a;
    NCVecteur3D b;
    GetExtremites(a, b, place);
    boite.m_Min = a;
    boite.m_Min.Minimise(b);
    boite.m_Max = a;
    boite.m_Max.Maximise(b);
}

bool NCObjetGraphique::GetExtremites(NCVecteur3D& min, NCVecteur3D& max, bool)
{
    min = NCVecteur3D();
    max = NCVecteur3D();
    return false;
}

bool NCObjetGraphique::CalculeBoite(NCBoite3D& boite, NCRepere3D)
{
    boite.m_Min.SetInfini();
    boite.m_Max.SetMoinsInfini();
    return false;
}

int NCObjetGraphique::GetTypeAff(int vue) { return Champ(GetProprietes(), vue, &TYPE_prop::type_aff, 10, 0); }

int NCObjetGraphique::GetSurlignage(int vue, bool propreSeulement)
{
    return Champ(propreSeulement ? m_pProprietes : GetProprietes(), vue, &TYPE_prop::surlignage, 2, 2);
}

// For all views, one hidden entry is enough to answer false, and an empty list answers true. A
// single view without an entry also counts as shown.
bool NCObjetGraphique::IsAffiche(int vue)
{
    NCListeTabFixe<TYPE_prop>* liste = GetProprietes();
    if (vue == TOUTES_VUES) {
        const UINT n = liste->GetNombre();
        for (UINT i = 0; i < n; ++i)
            if (!liste->Element(i)->affiche) return false;
        return true;
    }
    const TYPE_prop* p = Propriete(liste, vue);
    return p ? p->affiche : true;
}

// Both frames become equal, so no move is left to see between them; ChangePosition instead keeps
// the frame being replaced as the previous one.
void NCObjetGraphique::SetPosition(const NCRepere3D& repere)
{
    m_position = repere;
    m_anciennePosition = m_position;
}

void NCObjetGraphique::ChangePosition(const NCRepere3D& repere)
{
    m_anciennePosition = m_position;
    m_position = repere;
}

void NCObjetGraphique::SetOrigine(float x, float y, float z)
{
    m_position.SetOrigine(NCVecteur3D(x, y, z));
    m_anciennePosition = m_position;
}

bool NCObjetGraphique::EstOrienteVersObservateur(NCGL* scene)
{
    if (!scene) return false;
    // The comparison is strict: a Z axis seen exactly side on does not count as facing the
    // observer.
    return scene->GetRepereVue().TourneVecteur(m_position.GetAxeZ()).z > 0.0f;
}

int NCObjetGraphique::Echange(NCFile& fichier)
{
    EchangeProprietes(fichier);
    EchangeRepereStrict(fichier, "position", m_position);
    EchangeRepereStrict(fichier, "old_position", m_anciennePosition);
    fichier.EchangeBooleen("conserve_echelle", m_bConserveEchelle);
    EchangeReelStrict(fichier, "rap_echelle", m_fRapEchelle);
    return 4;
}

void PlaceExtremitesCube(const NCRepere3D& repere, NCVecteur3D& min, NCVecteur3D& max)
{
    const NCVecteur3D c = repere.TransformePoint((min + max) * 0.5f);
    const float k = 1.0f / std::sqrt(3.0f);
    // The factors 1/sqrt(3) and 0.8660254 multiply to 0.5, so each half side is half the diagonal:
    // a 2 x 3 x 6 box has diagonal 7 and gives a cube of side 7. No rotation about the centre can
    // take a corner outside it.
    const NCVecteur3D demi = NCVecteur3D(k, k, k) * ((max - min).Norme() * 0.8660254f);
    min = c - demi;
    max = c + demi;
}
