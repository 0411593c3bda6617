/*
 * Prepares the CAD model of a tool and extracts plain segments or points from it. Tolerances are
 * pushed from the tool to the model before any decoding, since the model is decoded only while it
 * is empty. The two walks hand each segment to a callback and store nothing themselves, while the
 * point file reader fills a profile directly.
 */
#include "tools/kinds/OutilsCAO.h"
#include "core/files/NombresTexte.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "geometry/models/parts/NCPiece.h"
#include "geometry/profiles/NCProfilEvolue.h"
#include "scene/objects/NCObjetCol.h"
#include "services/paths/CheminsUtilisateur.h"
#include "core/files/LignesTexte.h"
#include "services/paths/OperationsFichier.h"
#include "platform/win32/OuvreFichier.h"
#include "tools/library/NCOutilLib.h"
#include "tools/library/NCOutilLibElement.h"
#include "tools/model/NCOutil.h"

void AppliqueTolerancesModele(const NCOutil& outil, NCPiece& piece)
{
    piece.SetTolerance(outil.GetTolerance());
    // A tool outside an assembly has no library to ask, hence the fallback below.
    const NCOutilLib* lib = outil.GetElement() ? outil.GetElement()->GetLib() : nullptr;
    piece.SetToleranceRevolution(lib ? lib->GetToleranceOutilCAORevol() : 0.2f);
}

bool ChangeToleranceModele(NCOutil& outil, NCPiece& piece, int type, float avant)
{
    // The qualified call runs the base version even if the tool's class overrides it, so an
    // override can use this helper without calling itself.
    outil.NCOutil::SetTypeTolerance(type);
    const float apres = outil.GetTolerance();
    piece.SetTolerance(apres);
    return avant != apres && outil.GetElement();
}

bool PrepareModeleCAO2D(NCOutil& outil, NCPiece& piece, int dossier, const CString& nom)
{
    AppliqueTolerancesModele(outil, piece);
    // A model that already holds entities keeps them and only receives the new tolerances.
    if (piece.GetNombreEntites() > 0) return true;
    piece.Vide();
    piece.SetNomFichier(GetCheminUtilisateur(dossier, nom).c_str());
    piece.SetFormat(0);
    piece.SetTolerance(outil.GetTolerance());
    return piece.Decode() == 0;
}

void ParcourtPolylignes(NCListeFilPoint& contour, const std::function<void(const NCVecteur3D&)>& debut,
                        const AreteCAO& arete)
{
    bool enCours = false;
    NCVecteur3D dernier;
    for (UINT i = 0; i < contour.GetNombre(); ++i) {
        const NCFilPoint& f = *contour.Element(i);
        const int type = f.GetType();
        if (type == 3) {
            dernier = f.GetPoint();
            enCours = true;
            // A new start replaces the last point, so no segment joins two separate polylines.
            // Points of other types are passed over without breaking the chain.
            if (debut) debut(dernier);
        } else if ((type == 4 || type == 5) && enCours) {
            arete(dernier, f.GetPoint());
            dernier = f.GetPoint();
        }
    }
}

void ParcourtAretesFaces(NCObjetCol& objet, const AreteCAO& arete)
{
    NCListeTabFixe<NCCollisionFixe>* pieces = objet.GetListeCollisionFixe();
    for (UINT k = 0; pieces && k < pieces->GetNombre(); ++k) {
        const NCCollisionFixe& piece = *pieces->Element(k);
        for (const NCFacettePiece& f : piece.Facettes()) {
            const int n = f.Nombre();
            const int* s = f.Sommets();
            for (int j = 0; j < n; ++j) {
                const int a = s[j];
                // The modulo closes the loop: with four corners, the last edge runs from 3 back to
                // 0. An edge shared by two faces is reported once for each.
                const int b = s[(j + 1) % n];
                if (a >= 0 && b >= 0 && a < piece.m_nNbPoints && b < piece.m_nNbPoints)
                    arete(piece.m_pPoints[a], piece.m_pPoints[b]);
            }
        }
    }
}

bool LitFichierPointsOutil(const CString& chemin, NCProfilEvolue& profil, bool fraisage)
{
    profil.RAZ();
    FILE* f = OuvreFichier(chemin, "rb");
    if (!f) return false;
    std::string ligne;
    float reel = 0.0f;
    int nombre = 0;
    const bool premiere = LitLigneFichier(f, ligne) && LitNombres(ligne.c_str(), ' ', reel) == 1;
    // This line is read even when the first did not parse, because the turning form accepts that.
    const bool compte = LitLigneFichier(f, ligne) && LitNombres(ligne.c_str(), ' ', nombre) == 1;
    if ((fraisage && !premiere) || !compte) {
        std::fclose(f);
        return false;
    }
    // The count is an upper limit; a file that ends sooner still succeeds with the points it had.
    for (int i = 0; i < nombre && LitLigneFichier(f, ligne); ++i) {
        float rayon = 0.0f, hauteur = 0.0f, a = 0.0f, b = 0.0f;
        int coupant = 1;
        const int lus = LitNombres(ligne.c_str(), ' ', rayon, hauteur, a, b, coupant);
        if (lus != 5) coupant = 1;
        // In a line such as "5 10 0" the first parse puts the 0 into a. The second parse reads it
        // as the cutting value instead.
        if ((fraisage && lus == 3) || (!fraisage && lus != 5)) LitNombres(ligne.c_str(), ' ', rayon, hauteur, coupant);
        // A radius or height that is not finite refuses the file, as a line that cannot be read.
        if (!std::isfinite(rayon) || !std::isfinite(hauteur)) {
            std::fclose(f);
            // Points already added are dropped, so a refused file leaves no partial outline.
            profil.RAZ();
            return false;
        }
        const int drapeau = coupant != 0 ? 0 : 1;
        // A first point at radius 5 and height 0 adds (0, 0) before (5, 0), which closes the end
        // face down to the axis.
        if (fraisage && i == 0 && rayon > 0.01f) profil.AjoutePoint(0.0f, hauteur, drapeau);
        profil.AjoutePoint(rayon, hauteur, drapeau);
    }
    std::fclose(f);
    if (fraisage) {
        profil.m_point_accroche0 = 0.0f;
        profil.m_point_accroche1 = profil.GetYMax();
    }
    return true;
}
