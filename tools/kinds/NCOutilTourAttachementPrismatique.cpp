/*
 * Builds a slotted bar as a closed set of four-sided facets and reports where it is offset and
 * fixed. One boolean, m_bSens, selects the side: it decides the type code, the sign of the x
 * offsets and whether the finished body is turned round. The facets are always made for one side
 * first, so the vertex numbering has to be understood only once. SetLongueur also notifies the
 * library element, if there is one, because the fixing point depends on the length.
 */
#include "tools/kinds/NCOutilTourAttachementPrismatique.h"

#include "core/files/NCFileListe.h"
#include "core/geometry/NCAngle.h"
#include "geometry/profiles/ValeursFinies.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/library/NCOutilLibElement.h"

NCOutilTourAttachementPrismatique::NCOutilTourAttachementPrismatique(bool sens) : m_bSens(sens)
{
    // The type code mirrors the side flag: 34 for true, 33 for false.
    m_nType = sens ? 34 : 33;
}

int NCOutilTourAttachementPrismatique::Echange(NCFileListe* fichier)
{
    NCOutilStatic::Echange(fichier);
    EchangeReelFini(*fichier, "longueur", m_fLongueur);
    EchangeReelFini(*fichier, "dist_vide", m_fDistVide);
    EchangeReelFini(*fichier, "dist_plein", m_fDistPlein);
    EchangeReelFini(*fichier, "epaisseur", m_fEpaisseur);
    EchangeReelFini(*fichier, "epaisseur_vide", m_fEpaisseurVide);
    fichier->EchangeBooleen("sens", m_bSens);
    // Has to follow the exchange of "sens"; earlier, it would derive the type from the side held
    // before reading.
    if (fichier->IsLecture()) m_nType = m_bSens ? 34 : 33;
    return 4;
}

void NCOutilTourAttachementPrismatique::InitDefaut()
{
    // Only the dimensions are reset; the side chosen at construction is kept.
    m_fLongueur = 80.0f;
    m_fDistVide = 30.0f;
    m_fDistPlein = 40.0f;
    m_fEpaisseurVide = 30.0f;
    m_fEpaisseur = 80.0f;
}

bool NCOutilTourAttachementPrismatique::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilTourAttachementPrismatique*>(autre);
    return o && NCOutilStatic::IsEgal(autre) && m_fLongueur == o->m_fLongueur && m_fDistVide == o->m_fDistVide &&
           m_fDistPlein == o->m_fDistPlein && m_fEpaisseurVide == o->m_fEpaisseurVide &&
           m_fEpaisseur == o->m_fEpaisseur && m_bSens == o->m_bSens;
}

void NCOutilTourAttachementPrismatique::Copie(const NCOutil* autre)
{
    NCOutilStatic::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilTourAttachementPrismatique*>(autre);
    if (!o) return;
    m_fLongueur = o->m_fLongueur;
    m_fDistVide = o->m_fDistVide;
    m_fDistPlein = o->m_fDistPlein;
    m_fEpaisseurVide = o->m_fEpaisseurVide;
    m_fEpaisseur = o->m_fEpaisseur;
    m_bSens = o->m_bSens;
}

NCVecteur3D NCOutilTourAttachementPrismatique::GetDecalage() const
{
    // Half the solid width, signed by the side: with 40 the offset is x = 20 or x = -20.
    // GetPointFixation uses the same x and adds the length in y.
    return NCVecteur3D(m_bSens ? m_fDistPlein / 2.0f : -m_fDistPlein / 2.0f, 0.0f, 0.0f);
}

NCVecteur3D NCOutilTourAttachementPrismatique::GetPointFixation() const
{
    return NCVecteur3D(m_bSens ? m_fDistPlein / 2.0f : -m_fDistPlein / 2.0f, m_fLongueur, 0.0f);
}

bool NCOutilTourAttachementPrismatique::SetLongueur(float longueur)
{
    if (!SetReel(m_fLongueur, longueur)) return false;
    // The new length is already stored here, so an element that asks for the fixing point gets the
    // new one. A tool without an element just keeps the value.
    if (m_pElement) m_pElement->MiseAJourOutil();
    return true;
}

void NCOutilTourAttachementPrismatique::AjouteGeometrie(NCObjetCol* objet)
{
    if (!objet) return;
    objet->Vider();
    objet->CreerListeConstruct();
    NCCollisionConstruct* construction = objet->AjouterCollisionConstruct();
    const float L = m_fLongueur, dv = m_fDistVide, ev = m_fEpaisseurVide, ep = m_fEpaisseur;
    // Total width is slot depth plus solid width. With 30 and 40, S is 70, x runs from -35 to 35
    // and the slot bottom lies at 30 - 35 = -5.
    const float S = dv + m_fDistPlein;
    // A bar of width S and height ep with a slot dv deep and ev high open on the -x side,
    // extruded along -y.
    NCVecteur3D q[16];
    // Points 0 to 3 are the outer corners and 4 to 7 the slot corners, in order round the C-shaped
    // outline at y = 0. Point k + 8 is point k moved to y = -L. The facets below depend on this
    // numbering.
    q[0] = NCVecteur3D(-S / 2, 0, ep / 2);
    q[1] = NCVecteur3D(S / 2, 0, ep / 2);
    q[2] = NCVecteur3D(S / 2, 0, -ep / 2);
    q[3] = NCVecteur3D(-S / 2, 0, -ep / 2);
    q[4] = NCVecteur3D(-S / 2, 0, -ev / 2);
    q[5] = NCVecteur3D(dv - S / 2, 0, -ev / 2);
    q[6] = NCVecteur3D(dv - S / 2, 0, ev / 2);
    q[7] = NCVecteur3D(-S / 2, 0, ev / 2);
    for (int k = 0; k < 8; ++k) q[k + 8] = q[k] + NCVecteur3D(0, -L, 0);
    auto face = [&](int a, int b, int c, int d, const NCVecteur3D& normale) {
        const NCVecteur3D points[4] = {q[a], q[b], q[c], q[d]};
        construction->AjouteFacette(4, points, normale);
    };
    const NCVecteur3D avant(0, 1, 0), arriere(0, -1, 0);
    // The C shape is concave, so each end is split into three convex pieces: above the slot,
    // behind it and below it.
    face(0, 1, 6, 7, avant);
    face(1, 2, 5, 6, avant);
    face(2, 3, 4, 5, avant);
    // The same three pieces at the far end, with their vertices in reverse order because the
    // normal is opposite.
    face(8, 15, 14, 9, arriere);
    face(9, 14, 13, 10, arriere);
    face(13, 12, 11, 10, arriere);
    // Entry k is the outward normal of the side from point k to point k + 1. Entries 4 and 6 are
    // the slot walls and point into the slot, hence +z for the lower wall and -z for the upper
    // one.
    const NCVecteur3D cotes[8] = {NCVecteur3D(0, 0, 1),  NCVecteur3D(1, 0, 0), NCVecteur3D(0, 0, -1),
                                  NCVecteur3D(-1, 0, 0), NCVecteur3D(0, 0, 1), NCVecteur3D(-1, 0, 0),
                                  NCVecteur3D(0, 0, -1), NCVecteur3D(-1, 0, 0)};
    for (int k = 0; k < 8; ++k) {
        // The modulo closes the outline: side 7 joins point 7 back to point 0.
        const int suivant = (k + 1) % 8;
        face(k + 8, suivant + 8, suivant, k, cotes[k]);
    }
    objet->FinirConstruction();
    // The section is symmetric in z, so a half turn about y just moves the slot from -x to +x. It
    // has to come before the quarter turn, while the length still lies along y.
    if (!m_bSens) objet->Transformer(RotationAxe(1, NCAngle::Pi));
    objet->Transformer(RotationAxe(0, NCAngle::Pi / 2.0f));
    objet->CalculerBoite();
}
