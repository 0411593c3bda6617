#pragma once
// The profile editor's one document: the edited profile (a ".ncp" profile file), its edit copy,
// its undo history, its dimensions, the selection, the drawing state and the 3-D object of the
// preview. It carries out every command of the menus, toolbars and context menus; the views
// read it and call it, and it refreshes them after each change.
#include <memory>

#include "apps/Kalvex8/NCListeCote.h"
#include "apps/Kalvex8/NCListeUndo.h"
#include "apps/Kalvex8/NCProfilGraph.h"
#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCVecteur2D.h"
#include "platform/ui/CDocument.h"

class NCObjetCol;

namespace kalvex {

// The chamfer dialog's last choice and values.
struct ParametresChanfrein {
    bool m_conge = true;
    float m_rayon = 0.0f;
    float m_distance1 = 0.0f;
    float m_distance2 = 0.0f;
};

class Kalvex8Doc : public CDocument {
    DECLARE_DYNCREATE(Kalvex8Doc)
public:
    // Modes.
    enum { MODE_SELECTION = 0, MODE_DESSIN = 1 };
    // What a click adds in drawing mode.
    enum { TRACE_AUCUN = 0, TRACE_SEGMENT = 1, TRACE_ARC = 2 };
    // Point locks of the definition panel and what an arc keeps.
    enum { BLOQUE_AUCUN = 0, BLOQUE_DEBUT = 1, BLOQUE_FIN = 2, BLOQUE_CENTRE = 3 };
    enum { ARC_BALAYAGE = 1, ARC_RAYON = 2 };

    Kalvex8Doc();
    ~Kalvex8Doc() override;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // The framework's own save (a modified document closing): as Enregistre.
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    BOOL SaveModified() override;

    // Files. A file that does not exist yet opens as a new profile of that name; one that
    // gives no piece opens nothing: OuvreFichier says so and is false, the profile shown stays.
    bool OuvreFichier(const CString& chemin);
    // False when the save the user asked for did not happen: the profile stays.
    bool Ferme();
    void Ouvre();
    void Enregistre();
    void EnregistreSous();

    // State and refresh.
    void SetModeDessin(int mode);
    void EnregistreEtape();
    void MetAJourVues();
    void MetAJourDefinition();
    void MetAJourApercu3D();
    void CalculeCotes();
    void AppliquePreferences();
    void SetRevolution(bool revolution);
    void ClicDessin(NCVecteur2D point);
    bool ChercheCoteSous(const NCVecteur2D& point, bool surligne);
    NCVecteur2D VersFenetre(const NCVecteur2D& point) const;
    void Reinitialise(bool demande);

    // Drawing queries.
    bool AttendCentreArc() const;
    bool AttendFinArc() const;
    bool GetCentreArc(NCVecteur2D& centre) const;
    bool GetDebutArc(NCVecteur2D& debut) const;
    bool GetRayonArc(float& rayon) const;
    bool IsSensHoraire() const;

    // Selection: element i is item i + 1; dimension j is item n + 1 + j.
    void Selectionne(int item);
    void SelectionneSeul(int item);
    void SelectionneCote(NCProfilCote* cote);
    void SelectionneDernier();
    void VideSelection() { m_selection.RAZ(); }
    bool EstSelectionne(int item) const;
    bool ElementEstSelectionne(const NCVecteur2DEvolue* element) const;
    int ItemSelectionne(int i) const;
    int GetNombreSelection() const { return int(m_selection.GetNombre()); }
    NCVecteur2DEvolue* ElementSelectionne(int i) const;
    NCProfilCote* CoteSelectionnee(int i) const;
    bool IsElementSelectionne() const;
    bool IsCoteSelectionnee() const;
    int ExtremiteCommune() const;
    void BloqueExtremiteCommune(int relation);

    // The drawing's own operations.
    void AjoutePoint(const NCVecteur2D& point);
    void AjoutePointArc(const NCVecteur2D& point);

    NCProfilGraph* GetProfil() const { return m_pProfil.get(); }
    NCProfilGraph* GetCopie() const { return m_pCopie.get(); }
    NCListeUndo& GetUndo() { return m_undo; }
    NCListeCote& GetCotes() { return m_cotes; }
    NCObjetCol* GetObjet3D() const { return m_pObjet3D.get(); }
    ParametresChanfrein& GetParametresChanfrein() { return m_chanfrein; }
    // The item number of a dimension (n + 1 + its index); -1 when it is none of the list.
    int ItemCote(const NCProfilCote* cote) const;

    // Commands, reached from the menus, toolbars and context menus.
    void OnOuvre() { Ouvre(); }
    void OnFerme() { Ferme(); }
    void OnEnregistre() { Enregistre(); }
    void OnEnregistreSous() { EnregistreSous(); }
    void OnAnnule();
    void OnRefait();
    void OnTraceSegment();
    void OnTraceArc();
    void OnCoupant();
    void OnSensArc();
    void OnFermeProfil();
    void OnReinitialise() { Reinitialise(true); }
    void OnDeplacePoint();
    void OnAideAngulaire();
    void OnGrille();
    void OnAimant();
    void OnCotes();
    void OnCotesRevolution();
    void OnPoints();
    void OnRevolution() { SetRevolution(m_extrusion); }
    void OnProfondeur();
    void OnColineaire();
    void OnPerpendiculaire();
    void OnTangent();
    void OnChanfrein();
    void OnDivise();
    void OnSupprime();
    void OnTransforme();
    void OnVue3DImage();
    void OnVue3DFilaire();
    void OnVue3DFacettes();
    void OnVue3DIsometrique();
    void OnVue3DAjustee();
    void OnVue2DAjustee();

    // Command states.
    void OnUpdateAnnule(CCmdUI* pCmdUI);
    void OnUpdateRefait(CCmdUI* pCmdUI);
    void OnUpdateTraceSegment(CCmdUI* pCmdUI);
    void OnUpdateTraceArc(CCmdUI* pCmdUI);
    void OnUpdateCoupant(CCmdUI* pCmdUI);
    void OnUpdateSensArc(CCmdUI* pCmdUI);
    void OnUpdateFermeProfil(CCmdUI* pCmdUI);
    void OnUpdateDeplacePoint(CCmdUI* pCmdUI);
    void OnUpdateAideAngulaire(CCmdUI* pCmdUI);
    void OnUpdateGrille(CCmdUI* pCmdUI);
    void OnUpdateAimant(CCmdUI* pCmdUI);
    void OnUpdateCotes(CCmdUI* pCmdUI);
    void OnUpdateCotesRevolution(CCmdUI* pCmdUI);
    void OnUpdatePoints(CCmdUI* pCmdUI);
    void OnUpdateRevolution(CCmdUI* pCmdUI);
    void OnUpdateDeuxSegments(CCmdUI* pCmdUI);
    void OnUpdateTangent(CCmdUI* pCmdUI);
    void OnUpdateChanfrein(CCmdUI* pCmdUI);
    void OnUpdateUnElement(CCmdUI* pCmdUI);
    void OnUpdateVue3DImage(CCmdUI* pCmdUI);
    void OnUpdateVue3DFilaire(CCmdUI* pCmdUI);
    void OnUpdateVue3DFacettes(CCmdUI* pCmdUI);

    // The state the views, panes and profile read (the names of the design).
    NCVecteur2D m_curseur;
    int m_decimales = 2;
    int m_coupant = 1;
    int m_sensArc = 0;
    bool m_grille = false;
    bool m_aimant = true;
    bool m_cotesElements = false;
    bool m_cotesRevolution = false;
    bool m_points = true;
    bool m_aideAngulaire = false;
    int m_modeVue3D = 2;
    NCVecteur2D m_pointBloque;
    bool m_deplacementPoint = false;
    bool m_marqueCurseur = false;
    NCProfilCote* m_pCoteSurvolee = nullptr;
    int m_mode = MODE_DESSIN;
    int m_typeTrace = TRACE_SEGMENT;
    bool m_extrusion = false;
    NCListeTabFixe<NCVecteur2D> m_pointsConstruction{100};
    NCVecteur2D m_dernierPoint;
    NCListeTabFixe<int> m_selection{100};
    int m_modeBlocage = BLOQUE_AUCUN;
    int m_modeArc = 0;
    bool m_maintienOrientation = false;
    float m_profondeurExtrusion = 0.0f;
    // A drag of a profile point: in progress, and the point picked.
    bool m_glissement = false;
    NCVecteur2D m_pointPris;
    // The drawing area: the margin corner and the size corner.
    NCVecteur2D m_coinMarge;
    NCVecteur2D m_coinTaille;

    // The message strip's prompt for the current step; the first one once a profile is new or
    // opened (an empty profile is a new one).
    CString TexteInvite() const;
    CString TexteInviteInitiale() const;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The profile of a file, or null after saying that it does not read.
    std::unique_ptr<NCProfilGraph> LitProfil(const CString& chemin);
    // The profile read becomes the document's, under that path.
    void Installe(std::unique_ptr<NCProfilGraph> profil, const CString& chemin);
    // The prompt of the next drawing step.
    void AfficheInvite();
    // Saves the profile to the path, then the preference file; false when the profile refused.
    bool SauveVers(const CString& chemin);
    // SauveVers, then, when the profile was written, the path, title and modified flag.
    void SauveEtNomme(const CString& chemin);
    // The save dialog; empty when cancelled.
    CString DemandeChemin(const CString& initial);
    void SetDeplacementPoint(bool actif);
    void SetModeVue3D(int mode);

    std::unique_ptr<NCProfilGraph> m_pProfil;
    std::unique_ptr<NCProfilGraph> m_pCopie;
    NCListeUndo m_undo;
    std::unique_ptr<NCObjetCol> m_pObjet3D;
    NCListeCote m_cotes;
    ParametresChanfrein m_chanfrein;
};

} // namespace kalvex
