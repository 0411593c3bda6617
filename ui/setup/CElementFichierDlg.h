#pragma once
// The base of the element pages whose geometry comes from a file of a user folder: the file
// is picked from the list of that folder and its sub-folders (local mode) or typed or browsed
// anywhere (other mode). The element keeps the name relative to the folder when it lies there.
// The pages say how a file is taken and what follows.
#include "platform/ui/CComboBox.h"
#include "ui/setup/CElementDlg.h"

class CElementFichierDlg : public CElementDlg {
public:
    // The controls of the file source.
    struct Controles {
        int local, liste, autre, chemin, parcourir;
    };

    void Rafraichit() override;
    // The files of the folder matching the patterns, relative to it; the first found selected.
    void ListeFichiers();

    void OnSelChangeListe();
    void OnLocal();
    void OnAutre();
    void OnQuitteChemin();
    void OnParcourir();

    bool IsModeLocal() const { return m_bLocal; }
    CComboBox& GetListe() { return m_liste; }

protected:
    // listeLocale: the list is enabled in local mode only (else always).
    CElementFichierDlg(UINT nIDTemplate, CDefinitionObjetDlg* pDefinition, int dossier, const Controles& controles,
                       bool listeLocale);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The ";"-separated patterns of the list, and the filter of the browse dialog.
    virtual CString GetMotifs() const = 0;
    virtual CString GetFiltre() const = 0;
    // Takes the file at that full path into the element; 1 when the element took it.
    virtual int ChargeFichier(const CString& chemin) = 0;
    // What follows a file taken.
    virtual void FichierCharge() = 0;
    // After a refresh: the element has a file or has none.
    virtual void ApresRafraichit(bool fichier) = 0;

    void ModeLocal(bool local);
    // Takes the file and, when taken, what follows.
    void Charge(const CString& chemin);
    CString NomElement() const;

    const int m_nDossier;
    const Controles m_controles;
    const bool m_bListeLocale;
    CComboBox m_liste;
    bool m_bLocal = true;
    NCObjetElement* m_pElementAffiche = nullptr;
    CString m_sNomListe;
};
