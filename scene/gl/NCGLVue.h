#pragma once
// A saved view of a 3-D scene: how it is looked at (observer frame, zoom) and what it
// follows (the workshop, a machine, a table, a stock, all tables; a head). A scene holds one
// as its current view; a process plan keeps a list of named ones in its display file.
#include "core/containers/NCListeTabFixe.h"
#include "core/files/NCObjetFile.h"
#include "core/geometry/NCRepere3D.h"
#include "platform/mfc/CString.h"

class NCFile;

class NCGLVue : public NCObjetFile {
public:
    // Display references: what the view follows.
    enum {
        REFERENCE_ATELIER = 1,
        REFERENCE_MACHINE = 2,
        REFERENCE_TABLE = 3,
        REFERENCE_BRUT = 4,
        REFERENCE_TABLES = 5
    };
    // Head references.
    enum { TETE_COURANTE = 1, TETE_FIXE = 2, TETE_TOUTES = 3 };
    // The per-reference slots are indexed by the display reference.
    static constexpr int NOMBRE_REFERENCES = 9;

    NCGLVue() = default;
    NCGLVue(const NCGLVue&) = default;
    NCGLVue& operator=(const NCGLVue&) = default;
    ~NCGLVue() override;

    // Everything but the per-reference frames and zooms and the reference frame.
    void Copie(const NCGLVue& autre);
    // Exchanges the keys of the view in the file's current chapter.
    int EchangeValeurs(NCFile& fichier) override;
    // "nom", "position_observateur", "zoom", "reference affichage", "indice_machine",
    // "indice_table", "indice_brut", "suivre_brut", "reference affichage head",
    // "indice_canal", "indice_head"; 4.
    int Echange(NCFile& fichier) override;

    // The display-reference switch: the observer frame and zoom go into the slot of the
    // current reference, the new reference's are loaded; a loaded identity frame or zero zoom
    // makes the view not fitted. A reference outside the slots only changes the reference.
    void ChangeReference(int reference);

    CString m_sNom;
    NCRepere3D m_repereObservateur;
    float m_fZoom = 0.0f;
    bool m_bAjustee = false;
    int m_nReference = REFERENCE_MACHINE;
    int m_nIndiceMachine = 0;
    int m_nIndiceTable = 0;
    int m_nIndiceBrut = 0;
    bool m_bSuivreBrut = false;
    int m_nReferenceTete = TETE_COURANTE;
    int m_nIndiceCanal = 0;
    int m_nIndiceTete = 0;
    NCRepere3D m_reperesReference[NOMBRE_REFERENCES];
    float m_zoomsReference[NOMBRE_REFERENCES] = {};
    // The frame of the followed reference: positional lights are placed through it.
    NCRepere3D m_repereReference;
    // The machine base frame (the frame of the machine's fixed base entity).
    NCRepere3D m_repereBase;
};

// The saved views of one process plan (at most 16, the plan's rule).
class NCGLListeVues : public NCListeTabFixe<NCGLVue> {
public:
    static constexpr UINT NOMBRE_MAX = 16;

    explicit NCGLListeVues(UINT tailleBloc = 4) : NCListeTabFixe<NCGLVue>(tailleBloc) {}
    ~NCGLListeVues() override;

    bool IsPleine() { return GetNombre() >= NOMBRE_MAX; }
    // Appends a copy of the view (Copie); false, nothing added, when the list is full.
    bool Ajoute(const NCGLVue& vue);
    // Removes view i, the later ones moving down by one; false out of range.
    bool Supprime(UINT i);
    // Empties this list and fills it with copies (Copie) of the other's views.
    void CopieDepuis(NCListeTabFixe<NCGLVue>& autre);
};
