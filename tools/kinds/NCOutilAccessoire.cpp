/*
 * Handles an accessory as a tool that owns a part model, a placement and a motor flag. The part is
 * created in the constructor, deleted in the destructor and assigned by value in Copie, so two
 * accessories never share one. Its geometry is decoded only when a display object is to be filled.
 */
#include "tools/kinds/NCOutilAccessoire.h"

#include "core/files/NCFileListe.h"
#include "geometry/models/parts/NCPiece.h"
#include "scene/objects/NCObjetCol.h"
#include "tools/kinds/OutilsCAO.h"
#include "tools/library/NCOutilLibElement.h"

NCOutilAccessoire::NCOutilAccessoire() : m_pPiece(new NCPiece(8))
{
    m_nType = 60;
    m_nFamille = FAMILLE_Accessoire;
    m_nTypeTolerance = 15;
    m_pPiece->SetTolerance(GetTolerance());
}

NCOutilAccessoire::~NCOutilAccessoire() { delete m_pPiece; }

void NCOutilAccessoire::SetTypeTolerance(int type)
{
    if (ChangeToleranceModele(*this, *m_pPiece, type, GetTolerance())) m_pElement->ReappliqueCouleurs();
}

int NCOutilAccessoire::Echange(NCFileListe* fichier)
{
    NCOutil::Echange(fichier);
    m_miseEnPosition.Echange(*fichier);
    fichier->EchangeBooleen("moteur", m_bMoteur);
    m_pPiece->Echange(*fichier);
    // Cleared last, once the part has been exchanged too.
    m_bModifie = false;
    return 4;
}

bool NCOutilAccessoire::IsEgal(const NCOutil* autre) const
{
    const auto* o = dynamic_cast<const NCOutilAccessoire*>(autre);
    return o && NCOutil::IsEgal(autre) && m_miseEnPosition == o->m_miseEnPosition && m_bMoteur == o->m_bMoteur &&
           m_pPiece->GetNomFichier() == o->m_pPiece->GetNomFichier();
}

void NCOutilAccessoire::Copie(const NCOutil* autre)
{
    NCOutil::Copie(autre);
    const auto* o = dynamic_cast<const NCOutilAccessoire*>(autre);
    if (!o || o == this) return;
    m_miseEnPosition = o->m_miseEnPosition;
    m_bMoteur = o->m_bMoteur;
    *m_pPiece = *o->m_pPiece;
}

void NCOutilAccessoire::AjouteGeometrie(NCObjetCol* objet)
{
    if (!objet) return;
    // Emptied before the early returns, so a part without a file name or one that fails to decode
    // leaves an empty object, not the former body.
    objet->Vider();
    m_pPiece->SetTolerance(GetTolerance());
    if (m_pPiece->GetNomFichier().IsEmpty()) return;
    // Decoding happens only while the part holds no entities, so later calls reuse them; a nonzero
    // result means failure.
    if (m_pPiece->GetNombreEntites() == 0 && m_pPiece->Decode() != 0) return;
    m_pPiece->ConstruitObjet(*objet, true);
}
