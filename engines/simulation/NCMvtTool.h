#pragma once
// The tool motion of one step for one spindle head: the tool frames at the start and at the
// end of the step in the machined object's coordinates (origin at the tool tip, Z row along
// the tool axis), the arc frame of a circular motion, and the frames that the kit's cut
// reads (object placement, spindle nose, carriers, turning spindles).
#include "core/geometry/NCRepere3D.h"

class NCAttributHead;
class NCAttribut;
class NCEtat;
class NCAlerteParam;

class NCMvtTool {
public:
    enum {
        DEBUT = 0,
        FIN = 1,
        ARC = 2,
        OBJET = 3,
        TETE = 4,
        SUPPORT = 5,
        OUTIL = 6,
        OUTIL_SUPPORT = 7,
        BROCHE = 8,
        BROCHE_FIN = 9,
        NB_REPERES = 10
    };

    NCMvtTool() = default;
    NCMvtTool(const NCMvtTool& autre) = default;
    NCMvtTool& operator=(const NCMvtTool& autre) = default;
    virtual ~NCMvtTool() = default;

    // Arc flag 0, no head; the frames stay.
    void Vide()
    {
        m_nArc = 0;
        m_pTete = nullptr;
    }
    void SetRepereDebut(const NCRepere3D& r) { Copie(DEBUT, r); }
    void SetRepereFin(const NCRepere3D& r) { Copie(FIN, r); }
    void SetRepereObjet(const NCRepere3D& r) { Copie(OBJET, r); }
    void SetRepereTete(const NCRepere3D& r) { Copie(TETE, r); }
    void SetRepereSupport(NCRepere3D r) { Copie(SUPPORT, r); }
    void SetRepereOutil(NCRepere3D r) { Copie(OUTIL, r); }
    void SetRepereOutilSupport(NCRepere3D r) { Copie(OUTIL_SUPPORT, r); }
    void SetRepereBroche(const NCRepere3D& r) { Copie(BROCHE, r); }
    void SetRepereBrocheFin(const NCRepere3D& r) { Copie(BROCHE_FIN, r); }
    // Arc flag 1 and the arc frame.
    NCRepere3D& SetRepereArc(const NCRepere3D& r);
    // Frame 0 (or 1) from a tip point and an axis.
    void SetDebut(const NCVecteur3D& point, const NCVecteur3D& axe);
    void SetFin(const NCVecteur3D& point, const NCVecteur3D& axe);
    // Frames 1 then 0 become f x frame.
    void Transforme(const NCRepere3D& f);
    // Adds v to the origins of frames 1 and 0, and of the arc frame of an arc.
    void Translate(const NCVecteur3D& v);
    bool IsImmobile() const;
    bool IsOrientationConstante() const;

    const NCRepere3D& GetRepere(int i) const { return m_reperes[i]; }
    const NCRepere3D& GetRepereDebut() const { return m_reperes[DEBUT]; }
    const NCRepere3D& GetRepereFin() const { return m_reperes[FIN]; }
    bool IsArc() const { return m_nArc == 1; }
    NCAttributHead* GetTete() const { return m_pTete; }
    void SetTete(NCAttributHead* tete) { m_pTete = tete; }

private:
    void Copie(int i, const NCRepere3D& r)
    {
        if (&m_reperes[i] != &r) m_reperes[i] = r;
    }

    int m_nArc = 0;
    NCRepere3D m_reperes[NB_REPERES];
    NCAttributHead* m_pTete = nullptr;
};

// The machining kind of a step: the motor states of the machined object's and of the tool's
// carrier chains, rapid or not, the spindle check, and the machining code (0 to 12).
class NCTypeMvtTool {
public:
    void Vide() { *this = NCTypeMvtTool(); }
    // Classifies a step of engine kind `moteur` (0 turning-stock replay, 1 solid kit, 2
    // multi-cut, 3 rapid cut, 4 Z-buffer) for the tool family and the head at `tete` of the
    // state's head table (grown to hold it).
    void Calcule(int moteur, int famille, int tete, NCAttribut* objet, NCEtat& etat, const NCMvtTool& mouvement,
                 bool rapide, const NCAlerteParam* alertes);
    static int CalculeCode(int moteur, int famille, int etatOutil, int etatPiece, bool rapide,
                           const NCMvtTool& mouvement);
    void SetControleBroche(const NCAlerteParam* alertes);
    int GetClasse() const { return Classe(m_nCode); }
    static int Classe(int code);
    // The rotation state of the first motor element up the carrier chain, 0 when none.
    static int GetEtatMoteur(const NCAttribut* attribut);
    bool IsOutilTourEnFraisage() const { return m_nCode == 7; }

    int m_nEtatMoteurPiece = 0;
    int m_nEtatMoteurOutil = 0;
    bool m_bRapide = false;
    bool m_bSansControleBroche = false;
    int m_nCode = 0;
};
