#include "scene/gl/NCGLVue.h"

#include "core/files/NCFile.h"

NCGLVue::NCGLVue() = default;

NCGLVue::NCGLVue(const NCGLVue& autre) = default;

NCGLVue::~NCGLVue() = default;

void NCGLVue::Copie(const NCGLVue& autre)
{
    m_strNom = autre.m_strNom;
    m_repereObservateur = autre.m_repereObservateur;
    m_fZoom = autre.m_fZoom;
    m_bAjuste = autre.m_bAjuste;
    m_nReference = autre.m_nReference;
    m_nIndiceMachine = autre.m_nIndiceMachine;
    m_nIndiceTable = autre.m_nIndiceTable;
    m_nIndiceBrut = autre.m_nIndiceBrut;
    m_bSuivreBrut = autre.m_bSuivreBrut;
    m_nReferenceHead = autre.m_nReferenceHead;
    m_nIndiceCanal = autre.m_nIndiceCanal;
    m_nIndiceHead = autre.m_nIndiceHead;
    m_repereBase = autre.m_repereBase;
}

int NCGLVue::Echange(NCFile& fichier)
{
    fichier.EchangeChaine("nom", m_strNom);
    fichier.EchangeRepere("position_observateur", m_repereObservateur);
    fichier.EchangeReel("zoom", m_fZoom);
    unsigned int reference = unsigned(m_nReference), suivre = m_bSuivreBrut ? 1u : 0u,
                 referenceHead = unsigned(m_nReferenceHead);
    fichier.EchangeNonSigne("reference affichage", reference);
    fichier.EchangeEntier("indice_machine", m_nIndiceMachine);
    fichier.EchangeEntier("indice_table", m_nIndiceTable);
    fichier.EchangeEntier("indice_brut", m_nIndiceBrut);
    fichier.EchangeNonSigne("suivre_brut", suivre);
    fichier.EchangeNonSigne("reference affichage head", referenceHead);
    fichier.EchangeEntier("indice_canal", m_nIndiceCanal);
    fichier.EchangeEntier("indice_head", m_nIndiceHead);
    m_nReference = int(reference);
    m_bSuivreBrut = suivre != 0;
    m_nReferenceHead = int(referenceHead);
    return 4;
}

void NCGLVue::ChangeReference(int reference)
{
    if (m_nReference >= 0 && m_nReference < REFERENCES) {
        m_reperesReference[m_nReference] = m_repereObservateur;
        m_zoomsReference[m_nReference] = m_fZoom;
    }
    m_nReference = reference;
    if (reference < 0 || reference >= REFERENCES) return;
    m_repereObservateur = m_reperesReference[reference];
    m_fZoom = m_zoomsReference[reference];
    if (m_repereObservateur.IsIdentite() || m_fZoom == 0.0f) m_bAjuste = false;
}
