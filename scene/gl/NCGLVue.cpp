/*
 * Copies saved views, exchanges their values with a file, switches the reference a view follows
 * and manages the list of views. Adding to a list and filling one from another both go through
 * Copie, so the frames and zooms remembered per reference do not travel with the view. The switch
 * relies on those slots: it stores the current frame and zoom before loading the new ones.
 */
#include "scene/gl/NCGLVue.h"

#include "core/files/NCFile.h"

NCGLVue::~NCGLVue() = default;

void NCGLVue::Copie(const NCGLVue& autre)
{
    m_sNom = autre.m_sNom;
    m_repereObservateur = autre.m_repereObservateur;
    m_fZoom = autre.m_fZoom;
    m_bAjustee = autre.m_bAjustee;
    m_nReference = autre.m_nReference;
    m_nIndiceMachine = autre.m_nIndiceMachine;
    m_nIndiceTable = autre.m_nIndiceTable;
    m_nIndiceBrut = autre.m_nIndiceBrut;
    m_bSuivreBrut = autre.m_bSuivreBrut;
    m_nReferenceTete = autre.m_nReferenceTete;
    m_nIndiceCanal = autre.m_nIndiceCanal;
    m_nIndiceTete = autre.m_nIndiceTete;
    m_repereBase = autre.m_repereBase;
}

int NCGLVue::EchangeValeurs(NCFile& fichier) { return Echange(fichier); }

int NCGLVue::Echange(NCFile& fichier)
{
    fichier.EchangeChaine("nom", m_sNom);
    fichier.EchangeRepere("position_observateur", m_repereObservateur);
    fichier.EchangeReel("zoom", m_fZoom);
    // The exchange takes an unsigned value, so a local stands in for the signed field and is
    // copied back once the exchange reports that it was done; otherwise the field keeps its value.
    unsigned int reference = unsigned(m_nReference);
    if (fichier.EchangeNonSigne("reference affichage", reference) == NCFile::ECHANGE_Fait)
        m_nReference = int(reference);
    fichier.EchangeEntier("indice_machine", m_nIndiceMachine);
    fichier.EchangeEntier("indice_table", m_nIndiceTable);
    fichier.EchangeEntier("indice_brut", m_nIndiceBrut);
    unsigned int suivre = m_bSuivreBrut ? 1u : 0u;
    if (fichier.EchangeNonSigne("suivre_brut", suivre) == NCFile::ECHANGE_Fait) m_bSuivreBrut = suivre != 0;
    unsigned int tete = unsigned(m_nReferenceTete);
    if (fichier.EchangeNonSigne("reference affichage head", tete) == NCFile::ECHANGE_Fait) m_nReferenceTete = int(tete);
    fichier.EchangeEntier("indice_canal", m_nIndiceCanal);
    fichier.EchangeEntier("indice_head", m_nIndiceTete);
    return 4;
}

namespace {

bool EstIdentite(const NCRepere3D& r) { return r.IsEgal(NCRepere3D(), 0.0f); }

} // namespace

void NCGLVue::ChangeReference(int reference)
{
    if (m_nReference >= 0 && m_nReference < NOMBRE_REFERENCES) {
        // Saving comes before loading, so choosing the current reference again changes neither
        // frame nor zoom.
        m_reperesReference[m_nReference] = m_repereObservateur;
        m_zoomsReference[m_nReference] = m_fZoom;
    }
    m_nReference = reference;
    if (reference < 0 || reference >= NOMBRE_REFERENCES) return;
    m_repereObservateur = m_reperesReference[reference];
    m_fZoom = m_zoomsReference[reference];
    // A slot never filled holds an identity frame and zoom 0; clearing the flag makes
    // NCGL::AjusteEtRedessine choose an isometric view.
    if (EstIdentite(m_repereObservateur) || m_fZoom == 0.0f) m_bAjustee = false;
}

NCGLListeVues::~NCGLListeVues() = default;

bool NCGLListeVues::Ajoute(const NCGLVue& vue)
{
    if (IsPleine()) return false;
    AjouteElement()->Copie(vue);
    return true;
}

bool NCGLListeVues::Supprime(UINT i)
{
    const UINT n = GetNombre();
    if (i >= n) return false;
    // Whole assignment, slots included, unlike Copie. Removing view 1 of 4 moves 2 to 1 and 3 to
    // 2, then drops the last.
    for (UINT j = i; j + 1 < n; ++j) *Element(j) = *Element(j + 1);
    SupprimeDernier();
    return true;
}

void NCGLListeVues::CopieDepuis(NCListeTabFixe<NCGLVue>& autre)
{
    // The source must be a different list, since this one is emptied first.
    Vide();
    for (UINT i = 0; i < autre.GetNombre(); ++i) AjouteElement()->Copie(*autre.Element(i));
}
