#pragma once
// The display state of a machine entity as the machine file keeps it: the switches that show
// its link symbol, its name and its point (chapter "ihm"), and the two placements that tie the
// link and the axis definition to the entity ("mep_liaison", "mep_definition_axe"). Moving the
// entity's placement moves its link geometry with it. The link symbol places its arrows from
// the entity's box and its link, and is built again only when one of them changed.
#include "core/geometry/NCBoite3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/model/NCLiaison.h"
#include "platform/mfc/CString.h"
#include "scene/cutplanes/NCObjetFleche.h"
#include "scene/cutplanes/NCRepere.h"
#include "scene/objects/NCMiseEnPosition.h"
#include "scene/objects/NCObjetPoint.h"

class NCFile;
class NCGL;
class NCMachineEntite;
class NCMachineEntiteIhm;

class NCDessinLiaison {
public:
    NCDessinLiaison(NCMachineEntiteIhm* ihm, NCLiaison* liaison);

    // The link shown; the copy of the last build is forgotten.
    void SetLiaison(NCLiaison* liaison);
    // Forces a rebuild at the next drawing: the copy gets a kind no link has.
    void Invalide() { m_copie.SetType(6); }
    // Forgets the box of the last build.
    void OublieBoite() { m_bBoite = false; }
    // True when the symbol must be built again for this link and box.
    bool IsARefaire(bool boite, const NCVecteur3D& min, const NCVecteur3D& max, int directionVsAngle) const;
    // Records what the build was made for.
    void Memorise(const NCVecteur3D& min, const NCVecteur3D& max, int directionVsAngle);

    const NCLiaison& GetCopie() const { return m_copie; }
    NCLiaison* GetLiaison() const { return m_pLiaison; }

    // The anchor and the arrows for the link, from the entity's box (when it has one): an
    // arrow along a translation, a turning arrow about a rotation, a trihedron for a fixed
    // frame, three pins at a ball joint's centre.
    void Construit(const NCMachineEntite& entite, bool boite, const NCVecteur3D& min, const NCVecteur3D& max);
    // The symbol built again when the link, the entity's box or the direction switch changed,
    // then its arrows drawn.
    void Dessiner(NCGL* scene, NCMachineEntite& entite);
    // The placed box of the three arrows; false when one has none.
    bool GetBoite(NCBoite3D& boite);
    const NCVecteur3D& GetAncre() const { return m_ancre; }
    NCObjetFleche& GetFleche(int i) { return m_fleches[i]; }

private:
    NCMachineEntiteIhm* m_pIhm;
    NCLiaison* m_pLiaison;
    NCLiaison m_copie;
    bool m_bBoite = false;
    NCVecteur3D m_dernierMin;
    NCVecteur3D m_dernierMax;
    NCVecteur3D m_ancre;
    NCObjetFleche m_fleches[3]{NCObjetFleche(14), NCObjetFleche(15), NCObjetFleche(16)};
    // The frame a translation or rotation symbol stands in, at the anchor arrow.
    NCRepere m_repere{80};
};

class NCMachineEntiteIhm {
public:
    explicit NCMachineEntiteIhm(NCMachineEntite* entite);
    NCMachineEntiteIhm(const NCMachineEntiteIhm& autre);
    ~NCMachineEntiteIhm();
    // Switches, placements and symbol settings; the symbol is rebuilt at the next drawing.
    NCMachineEntiteIhm& operator=(const NCMachineEntiteIhm& autre);

    void SetEntite(NCMachineEntite* entite) { m_pEntite = entite; }
    void SetLiaison(NCLiaison* liaison);
    // Chapters "ihm", "mep_liaison" and "mep_definition_axe"; 4.
    int Echange(NCFile& fichier);

    // A new placement of the entity, or the given one applied on top of the current one;
    // deplaceLiaison: the link geometry moves with it (not for an axis without register).
    // Nothing for a base entity.
    void PlaceLiaison(const NCMiseEnPosition& placement, bool deplaceLiaison);
    void ComposeLiaison(const NCMiseEnPosition& placement, bool deplaceLiaison);
    void SetRenduLiaison(bool rendu);
    // Rebuilds the symbol at the next drawing and switches the name off (and, for a plain
    // entity, the link symbol, the point and the highlight).
    void Reinitialise();
    void SetPositionPoint(const NCVecteur3D& p)
    {
        m_point = p;
        m_symbolePoint.SetPoint(p);
    }
    const NCVecteur3D& GetPositionPoint() const { return m_point; }
    // On: the entity shaded and highlighted in every view; off: each view's display type back
    // to the one it had.
    void Surligne(bool surligne);
    // The box of the link symbol's arrows; false when one has none.
    bool GetBoiteLiaison(NCBoite3D& boite) { return m_dessin.GetBoite(boite); }
    // The box of the axis frame symbol where it was last placed.
    bool GetBoiteRepere(NCBoite3D& boite);
    // The symbols that are switched on: the link symbol, the point, the entity's name.
    void Dessiner(NCGL* scene);

    // Folder of the entity's machine file (up to its last backslash) and its last name.
    CString GetRepertoireMachine() const;
    CString GetNomRepertoireMachine() const;
    // Copies the profile files of the source entity's elements beside the machine file and
    // points the paired elements of this entity at the copies.
    void CopieProfils(NCMachineEntite* source);

    int GetDirectionVsAngle() const { return m_DirectionVsAngle; }
    void SetDirectionVsAngle(int v) { m_DirectionVsAngle = v; }
    bool IsRenduLiaison() const { return m_render_liaison != 0; }
    bool IsRenduNom() const { return m_render_nom != 0; }
    void SetRenduNom(bool rendu) { m_render_nom = rendu ? 1 : 0; }
    bool IsAffichePoint() const { return m_bAffichePoint != 0; }
    void SetAffichePoint(bool affiche) { m_bAffichePoint = affiche ? 1 : 0; }
    bool IsAfficheRepere() const { return m_bAfficheRepere != 0; }
    void SetAfficheRepere(bool affiche) { m_bAfficheRepere = affiche ? 1 : 0; }
    bool IsSurligne() const { return m_bSurligne != 0; }
    void SetSurligne(bool surligne) { m_bSurligne = surligne ? 1 : 0; }
    const CString& GetLibelle() const { return m_libelle; }
    NCMiseEnPosition& GetMepLiaison() { return m_mepLiaison; }
    NCMiseEnPosition& GetMepDefinitionAxe() { return m_mepDefinitionAxe; }
    NCDessinLiaison& GetDessinLiaison() { return m_dessin; }
    int GetDirectionVsAngleDessine() const { return m_DirectionVsAngleDessine; }
    void SetDirectionVsAngleDessine(int v) { m_DirectionVsAngleDessine = v; }

private:
    void Place(const NCMiseEnPosition& placement, bool deplaceLiaison, bool compose);
    // The axis frame symbol at the element's placement, with the label when asked.
    void DessineRepereElement(NCGL* scene, bool libelle);

    NCMachineEntite* m_pEntite;
    NCLiaison* m_pLiaison;
    int m_DirectionVsAngle = 0;
    int m_DirectionVsAngleDessine = 2;
    NCMiseEnPosition m_mepLiaison;
    NCMiseEnPosition m_mepDefinitionAxe;
    unsigned char m_render_liaison = 0;
    unsigned char m_render_nom = 0;
    unsigned char m_bAffichePoint = 0;
    NCDessinLiaison m_dessin;
    NCVecteur3D m_point;
    unsigned char m_bAfficheRepere = 0;
    CString m_libelle;
    unsigned char m_bSurligne = 0;
    NCObjetPoint m_symbolePoint{NCVecteur3D(), 0, 15};
    NCRepere m_symboleRepere{80};
};
