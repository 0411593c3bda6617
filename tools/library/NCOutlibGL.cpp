/*
 * Builds and draws the preview of one library assembly with its correction markers. SetLib resets
 * the selection and runs the set-up, AfficheElement then picks an assembly and constructs the
 * rectangles and ring, and DessineScene draws from that state. The selection is resolved against
 * the library again at each use, so an index that has fallen out of range yields no assembly.
 * GetBoite and RafraichitElement share m_copie, which decides whether the colours are applied
 * again.
 */
#include "tools/library/NCOutlibGL.h"

#include <GL/glew.h>

#include "core/colours/NCCouleur.h"
#include "core/preferences/NCTolDefautLib.h"
#include "geometry/profiles/NCProfil.h"
#include "geometry/profiles/NCVecteur2DCouleur.h"
#include "platform/gl/NCContexteGLHorsEcran.h"
#include "scene/cutplanes/NCObjetPlansCoupe.h"
#include "scene/objects/NCObjetCol.h"
#include "scene/cutplanes/NCRepere.h"
#include "tools/kinds/NCOutilAccessoire.h"
#include "tools/library/NCOutilLib.h"
#include "tools/model/NCOutil.h"
#include "tools/model/NCOutilTournage.h"

NCOutlibGL::NCOutlibGL() = default;

// Defined here because the header only forward-declares the types held by unique_ptr, and
// destroying them needs the complete types.
NCOutlibGL::~NCOutlibGL() = default;

template <class F>
void NCOutlibGL::PourMarqueurs(F f) const
{
    for (NCObjetCol* m :
         {static_cast<NCObjetCol*>(m_pRectangleYZ.get()), static_cast<NCObjetCol*>(m_pRectangleXZ.get()),
          static_cast<NCObjetCol*>(m_pRectangleXY.get()), m_pAnneau.get()})
        if (m) f(*m);
}

// A non-null result also proves that m_pLib is set, which callers rely on. An empty library gives
// null even for number 0, since 0 >= 0.
NCOutilLibElement* NCOutlibGL::GetElementAffiche() const
{
    if (!m_pLib || m_selection.m_nNumero < 0 || m_selection.m_nNumero >= m_pLib->GetNombre()) return nullptr;
    return m_pLib->GetElement(m_selection);
}

void NCOutlibGL::SetLib(NCOutilLib* lib)
{
    m_pLib = lib;
    m_selection = NCOutilIndice(0, 0, 0);
    InitialiseScene();
}

void NCOutlibGL::SupprimeMarqueurs()
{
    m_pRectangleYZ.reset();
    m_pRectangleXZ.reset();
    m_pRectangleXY.reset();
    m_pAnneau.reset();
    m_bCorrecteurs = false;
}

// Runs from both SetLib and InitEtatGL, so the frames are created only when missing and pointers
// handed out by the getters stay valid. It ends by dropping the markers: AfficheElement and
// SetAffichageCorrecteurs must come after it for markers to show.
int NCOutlibGL::InitialiseScene()
{
    if (!m_pRepereAccessoire) m_pRepereAccessoire = std::make_unique<NCRepere>(80);
    for (std::unique_ptr<NCRepere>* marque : {&m_pRepereNez, &m_pRepereOutil}) {
        if (*marque) continue;
        *marque = std::make_unique<NCRepere>(10);
        (*marque)->SetStyle(3);
        (*marque)->SetCouleur(NCCouleur(0, 200, 0));
    }
    InitEtatApercu(0, 0, 0);
    if (m_pLib) {
        VueDeFace();
        m_pLib->SetTypeAff(0, TypeAffApercu());
    }
    SupprimeMarqueurs();
    return 1;
}

void NCOutlibGL::AfficheElement(int numero, unsigned char defini, int reserve)
{
    float tolerance = 0.0f;
    InitToleranceDefaut(tolerance, 6);
    const bool valide = m_pLib && numero >= 0 && numero < m_pLib->GetNombre();
    // An invalid number resets the whole index: with 3 assemblies, number 3 becomes (0, 0, 0)
    // whatever defini and reserve were.
    m_selection = valide ? NCOutilIndice(numero, defini, reserve) : NCOutilIndice(0, 0, 0);
    NCCouleur couleur;
    couleur.SetRGB(128, 255, 255);
    NCOutilLibElement* a = GetElementAffiche();
    NCVecteur3D bmin, bmax;
    if (!a || !a->GetOutil() || !a->GetBoite(bmin, bmax)) return;
    tolerance = m_pLib->GetToleranceOutilCAORevol();
    NCOutil& outil = *a->GetOutil();
    NCObjetCol* objetOutil = a->GetObjetGraphiqueOutil(true);
    NCVecteur3D tmin, tmax;
    if (!objetOutil || !objetOutil->GetExtremites(tmin, tmax, false)) tmin = tmax = NCVecteur3D();
    const NCVecteur3D L = a->GetCorrectionLongueur();
    const auto rectangle = [&](const NCVecteur3D& p1, const NCVecteur3D& p2, const NCVecteur3D& p3,
                               const NCVecteur3D& p4) {
        auto r = std::make_unique<NCObjetPlansCoupe>(false);
        r->SetCouleur(couleur);
        r->ConstruitRectangle(p1, p2, p3, p4);
        return r;
    };
    // Cleared first because milling without an accessory rebuilds only the XY rectangle; the other
    // two would otherwise survive from the previous assembly.
    m_pRectangleYZ.reset();
    m_pRectangleXZ.reset();
    m_pRectangleXY.reset();
    auto* accessoire = dynamic_cast<NCOutilAccessoire*>(a->GetAccessoire());
    if (outil.GetFamille() != NCOutil::FAMILLE_Fraisage || accessoire) {
        const NCRepere3D P = accessoire ? accessoire->GetMiseEnPosition().GetRepere() : NCRepere3D();
        const NCRepere3D Q = P.Inverse();
        NCBoite3D boite;
        boite.Ajoute(bmin);
        boite.Ajoute(bmax);
        // The box is measured in the accessory's frame, and its half-edges are then laid around
        // the transformed correction point C: a box 40 wide in x gives e.x / 2 = 20, so the
        // rectangle reaches 20 to either side of C, not of the box's centre.
        const NCBoite3D b = boite.Transforme(Q);
        const NCVecteur3D e = b.GetMax() - b.GetMin();
        const NCVecteur3D hx = Q.TourneVecteur(e.x / 2, 0, 0), hy = Q.TourneVecteur(0, e.y / 2, 0),
                          hz = Q.TourneVecteur(0, 0, e.z / 2);
        const NCVecteur3D C = Q.TransformePoint(-L);
        m_pRectangleXY = rectangle(C - hx - hy, C + hx - hy, C + hx + hy, C - hx + hy);
        m_pRectangleYZ = rectangle(C - hy - hz, C + hy - hz, C + hy + hz, C - hy + hz);
        if (accessoire) m_pRectangleXZ = rectangle(C - hx - hz, C + hx - hz, C + hx + hz, C - hx + hz);
    } else {
        // Three times the tool's extents makes the rectangle stand out around the tool: x from -5
        // to 5 gives corners at -15 and 15.
        const float z = -a->GetCorrectionLongueurZ();
        m_pRectangleXY = rectangle(NCVecteur3D(3 * tmin.x, 3 * tmin.y, z), NCVecteur3D(3 * tmin.x, 3 * tmax.y, z),
                                   NCVecteur3D(3 * tmax.x, 3 * tmax.y, z), NCVecteur3D(3 * tmax.x, 3 * tmin.y, z));
    }
    const float R = a->GetCorrectionRayon();
    const int famille = outil.GetFamille();
    if (famille != NCOutil::FAMILLE_Fraisage && famille != NCOutil::FAMILLE_Tournage) return;
    auto anneau = std::make_unique<NCObjetCol>();
    anneau->SetCouleur(couleur);
    NCProfil<NCVecteur2DCouleur> profil(50);
    // Milling takes a tenth of the assembly's height, so a box from z = -120 to 0 gives 12;
    // turning takes the tool's full extent in y.
    const float hauteur = famille == NCOutil::FAMILLE_Fraisage ? 0.1f * (bmax.z - bmin.z) : tmax.y - tmin.y;
    for (const float y : {0.0f, hauteur, hauteur}) {
        NCVecteur2DCouleur* v = profil.AjouteElement();
        v->x = R;
        v->y = y;
        v->couleur = 0;
        v->cercle = 1;
        v->lisse = 0;
    }
    if (famille == NCOutil::FAMILLE_Fraisage) {
        anneau->TournerProfilCouleur(NCVecteur3D(0, 0, bmin.z), NCVecteur3D(0, 0, -1), profil, tolerance);
    } else {
        const NCVecteur3D nez = static_cast<NCOutilTournage&>(outil).GetVecteurNez();
        anneau->TournerProfilCouleur(-L - nez, NCVecteur3D(0, -1, 0), profil, tolerance);
    }
    // A new object has no view yet: view 0 is made first, so that every view takes the type.
    anneau->SetTypeAff(0, 5);
    anneau->SetTypeAff(NCVueProprieteObjet::TOUTES_VUES, 5);
    m_pAnneau = std::move(anneau);
}

void NCOutlibGL::RafraichitElement()
{
    NCOutilLibElement* a = GetElementAffiche();
    if (!a || m_copie.IsEgal(*a)) return;
    m_pLib->AppliqueCouleurs(m_selection);
    // Copied after the colours are applied, so that the copy reflects the assembly as it now
    // stands and later calls return early until it changes.
    m_copie = *a;
}

void NCOutlibGL::DessineScene()
{
    NCOutilLibElement* a = GetElementAffiche();
    NCObjetCol* accessoire = a ? a->GetObjetGraphiqueAccessoire(true) : nullptr;
    // Read once so that the matrix push and the pop at the end agree; the scene's own frame stack
    // is pushed and popped even with no current context.
    const bool gl = IsContexteGLCourant();
    if (accessoire) {
        // Everything is seen through the accessory's placement.
        const NCRepere3D inverse = accessoire->GetPosition().Inverse();
        AjouteCopie(GetRepereCourant());
        if (gl) {
            GLfloat g[16];
            inverse.GetMatriceGL(g);
            glPushMatrix();
            glMultMatrixf(g);
        }
        SetRepereCourant(GetRepereCourant() * inverse);
    }
    // Mode 14 leaves out the assembly and its axis frames, while the correction markers further
    // down are still drawn.
    if (a && GetModeAffichage() != 14) {
        NCOutil* outil = a->GetOutil();
        if (outil && outil->GetFamille() == NCOutil::FAMILLE_Tournage) {
            const NCVecteur3D nez = static_cast<NCOutilTournage*>(outil)->GetVecteurNez();
            m_pRepereNez->SetPosition(NCRepere3D(-a->GetVecteurOutil() + nez));
            m_pRepereNez->Dessiner(this);
            NCRepere3D rotation = accessoire ? accessoire->GetPosition().Inverse() : NCRepere3D();
            rotation.SetOrigine(NCVecteur3D(0, 0, 0));
            m_pRepereOutil->SetPosition(rotation);
            m_pRepereOutil->Dessiner(this);
        }
        if (accessoire) {
            m_pRepereAccessoire->SetPosition(NCRepere3D());
            m_pRepereAccessoire->Dessiner(this);
            // The current frame already holds the inverse placement, so this position cancels it
            // and the axes land on the frame in force before the push.
            m_pRepereAccessoire->SetPosition(accessoire->GetPosition());
            m_pRepereAccessoire->Dessiner(this);
        }
        m_pLib->DessineElement(this, m_selection);
    }
    if (m_bCorrecteurs) PourMarqueurs([&](NCObjetCol& m) { m.Dessiner(this); });
    if (accessoire) {
        DepileRepere();
        if (gl) glPopMatrix();
    }
}

// Built markers enlarge the box even while hidden, since m_bCorrecteurs is not tested here. The
// call also refreshes m_copie, so RafraichitElement then has nothing to do until the assembly next
// differs.
bool NCOutlibGL::GetBoite(NCVecteur3D& minimum, NCVecteur3D& maximum, int)
{
    NCOutilLibElement* a = GetElementAffiche();
    if (!m_pLib || m_selection.m_nNumero >= m_pLib->GetNombre()) return false;
    NCVecteur3D bmin, bmax;
    m_pLib->GetBoiteElement(m_selection, bmin, bmax);
    minimum = bmin;
    maximum = bmax;
    if (a) m_copie = *a;
    PourMarqueurs([&](NCObjetCol& m) {
        NCVecteur3D mmin, mmax;
        if (!m.GetExtremites(mmin, mmax, true)) return;
        minimum.Minimise(mmin);
        maximum.Maximise(mmax);
    });
    NCObjetCol* accessoire = a ? a->GetObjetGraphiqueAccessoire(false) : nullptr;
    if (accessoire) {
        // The two corners go through the transform as one box because a rotation can reorder them:
        // a half turn about z swaps the lower and upper x.
        NCBoite3D boite;
        boite.Ajoute(minimum);
        boite.Ajoute(maximum);
        const NCBoite3D b = boite.Transforme(accessoire->GetPosition().Inverse());
        minimum = b.GetMin();
        maximum = b.GetMax();
    }
    return true;
}
