#pragma once
// A milling cutter or holder drawn in a 2-D CAD system: lines on chosen layers are its cutting
// and non-cutting edges, revolved about one axis of the drawing. The file may also be a ".too"
// point file or a ".ncp" profile file.
#include "core/containers/NCListeTabFixe.h"
#include "tools/kinds/NCOutilDessinCAO.h"
#include "tools/model/NCOutilFraisage.h"

class NCSegment2D;

class NCOutilCAO2D : public NCOutilDessinCAO<NCOutilFraisage> {
public:
    NCOutilCAO2D();

    // The base's record, then the layers and the axis.
    int Echange(NCFileListe* fichier) override;
    // By the model's format: the ".too" reader, the older or chapter ".ncp" profile, or the
    // layer reader; false (heights and attach points 0) when no outline comes of it.
    bool ConstruitProfil() override;
    void InitDefaut() override;
    bool IsEgal(const NCOutil* autre) const override;
    void Copie(const NCOutil* autre) override;
    void SetDimensions(float, float, float) override {}
    // Total length from the heights, cutting length and radius from the cutting points;
    // 120, 100 and 20 without a profile.
    void GetDimensions(float& longueurTotale, float& longueurCoupe, float& rayon) const override;

    // Rebuilds at once; the total length follows the outline when it was built.
    bool SetNomFichier(const CString& nom);
    void SetAxeDefinition(int axe) { m_nAxe = axe; }
    int GetAxeDefinition() const { return m_nAxe; }
    NCListeTabFixe<int>& GetCouchesCoupantes() { return m_couchesCoupantes; }
    NCListeTabFixe<int>& GetCouchesNonCoupantes() { return m_couchesNonCoupantes; }
    float GetHauteurBas() const { return m_fHauteurBas; }
    float GetHauteurHaut() const { return m_fHauteurHaut; }

    // The drawing's wires on the layers, mapped to (radius, height) by the axis code, as the
    // outline of revolution; false when it gives less than two elements or no extent.
    bool ConstruitProfilCouches();

private:
    int Dossier() const { return m_nRole == ROLE_Outil ? 9 : 3; }
    // Segments of one pass over the layers; false when the layers gave no contour points.
    bool PasseCouches(const NCListeTabFixe<int>& couches, unsigned char coupant, NCListeTabFixe<NCSegment2D>& segments);

    NCListeTabFixe<int> m_couchesCoupantes{10};
    NCListeTabFixe<int> m_couchesNonCoupantes{10};
    float m_fHauteurBas = 0.0f;
    float m_fHauteurHaut = 0.0f;
    int m_nAxe = 4;
};
