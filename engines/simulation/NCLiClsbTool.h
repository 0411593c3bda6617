#pragma once
// The stick-out records of the clash-checking kit engines: for each tool assembly, how far
// the tool may stick out of its holder, the step by which the search lengthens it, and the
// lengths it was built with, is built for now and needed at most. A length triple measures
// the tool from its tip: x its cutting part, y the stick-out beyond it, z the holder side;
// two triples compare by x + y.
#include <functional>

#include "core/containers/NCListeTabFixe.h"
#include "tools/library/NCOutilIndice.h"

class NCOutilLibElement;
class NCProfilEvolue;

struct NCLongueursOutil {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // From the tip to the holder.
    float GetLongueur() const { return x + y; }
    bool IsPlusLong(const NCLongueursOutil& autre) const { return autre.x + autre.y > x + y; }
    // The lengths of an assembly: x the height of the cutting part of the tool's outline of
    // that kind, z the holder side, y the stick-out minus x.
    void Calcule(int type, NCOutilLibElement& assemblage);
    // The extension's and the holder's lengths and the assembly's offset between them.
    static float CalculeAttachement(NCOutilLibElement& assemblage);
    // The holder side's outline of that kind standing at x + y above the tip; false when it
    // has fewer than two elements.
    bool ProfilAttachement(NCOutilLibElement& assemblage, int type, NCProfilEvolue& sortie) const;
    // The outline brought to the length of the cutting part; false when less than two elements
    // remain.
    bool AjusteProfil(const NCProfilEvolue& profil, NCProfilEvolue& sortie) const;
};

// The outline of revolution brought to length L along its axis: cut to the band from its lowest
// point up to L, or lengthened by a block of its full width standing on its highest point. Below
// 1e-4 the result is empty; within 1e-4 of the outline's own length it is a copy.
void AjusteLongueurProfil(const NCProfilEvolue& profil, float longueur, NCProfilEvolue& sortie);

struct NCClsbTool {
    bool verifie = false;
    bool maximumDefini = false;
    NCOutilIndice outil{0, 0, 0};
    float pas = 1.0f;
    float plusLongue = 0.0f;
    NCLongueursOutil initiales;
    NCLongueursOutil courantes;
    NCLongueursOutil maximum;

    // The search applies, up to that length, from the lengths given (the holder is built for
    // them).
    void SetLongueurs(float longueurMax, float, const NCLongueursOutil& longueurs);
    // The longest lengths needed so far; equal lengths leave the stored ones.
    void GardeMax(const NCLongueursOutil& longueurs);
    // The stick-out search from e: while the cut at the lengths tried clashes (code 2) and
    // they do not pass the longest, y grows by the step and the cut is tried again. The last
    // lengths tried, which may be one step past the longest.
    NCLongueursOutil Recherche(NCLongueursOutil e, int code,
                               const std::function<int(const NCLongueursOutil&)>& recoupe) const;
};

class NCLiClsbTool {
public:
    explicit NCLiClsbTool(float marge);
    virtual ~NCLiClsbTool();
    NCLiClsbTool(const NCLiClsbTool&) = delete;
    NCLiClsbTool& operator=(const NCLiClsbTool&) = delete;

    // A new record of the assembly at the end: the step a tenth of the margin (1 without one).
    NCClsbTool* Ajoute(const NCOutilIndice& outil, bool verifie);
    // The first record of the assembly and its position; null (position 0) when none.
    NCClsbTool* Cherche(const NCOutilIndice& outil, int& index);
    float GetMarge() const { return m_fMarge; }
    void SetMarge(float marge) { m_fMarge = marge; }
    void Vide() { m_outils.Vide(); }
    UINT GetNombre() { return m_outils.GetNombre(); }
    NCClsbTool* Element(UINT i) { return m_outils.Element(i); }

private:
    float m_fMarge;
    NCListeTabFixe<NCClsbTool> m_outils{50};
};
