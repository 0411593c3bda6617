#pragma once
// The status report of one simulation state: the program information page of each channel
// of each machine of the current plan, written by the plan information; a group that
// receives nothing is dropped with its title, a section title stays.
#include "ui/reports/NCDocumentRtf.h"

class NCEtat;

class NCDocumentStatut : public NCDocumentRtf {
public:
    explicit NCDocumentStatut(const CString& fichier = CString()) : NCDocumentRtf(fichier) {}

    // The whole document for the state; without a state the document stays empty.
    void Construit(NCEtat* etat);

    void DebutGroupe(const CString& libelle);
    // A section title kept even when nothing follows it.
    void Titre(const CString& libelle);
    // Closes a channel's page: an empty paragraph, so that its last group stays, and a blank
    // line.
    void FinPage();
    // One item: the label, " : " and the value; with garde, an empty item when both are empty.
    void AjouteItem(const CString& libelle, const CString& valeur, bool garde);
    void AjouteRepere(const CString& nom, const float u[3], const float v[3], const float w[3], const float t[3]);
    void AjouteTableau(const NCTableauTextes& tableau);
    void LignesVides(int n);
    void Paragraphe(const CString& texte, int couleur, bool gras, bool italique);
    void Complete(const CString& texte, int couleur, bool gras, bool italique);
    bool Reinitialise();

private:
    void NoteEcrit() { m_bGroupeVide = m_bRienEcrit = false; }

    bool m_bDebutLigne = true;
    int m_nDebutGroupe = -1;
    bool m_bGroupeVide = true;
    bool m_bRienEcrit = true;
    bool m_bRienEcritSauve = true;
};
