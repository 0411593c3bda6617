/*
 * Saves, splits and colours kit solids through the library that GetMWFuncsLib returns. The two
 * writers stream into a temporary file and let Place decide, from the combined result of the
 * writes and the close, whether it takes the target's name. Functions given a body lock it while
 * the kit works on its solid; the two that remove pieces split the solid, destroy some pieces and
 * join the rest. Polygons go to the library's current object, so that object is swapped before an
 * update and put back afterwards.
 */
#include "engines/kit/CorpsKit.h"

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/colours/NCCouleur.h"
#include "engines/kit/MWFuncsLib.h"
#include "engines/kit/MWTool.h"
#include "engines/kit/NCObjetLw.h"
#include "platform/win32/WinFile.h"

namespace {

// A temporary name beside the target, unique to this write.
CString Temporaire(const char* chemin)
{
    // Two 32-bit draws give 16 hexadecimal digits, so two writes to one target practically never
    // share a file.
    std::random_device alea;
    CString t;
    t.Format("%s.%08x%08x.tmp", chemin, unsigned(alea()), unsigned(alea()));
    return t;
}

// Renames the temporary file over the target when the write succeeded, else removes it.
bool Place(const CString& temporaire, const char* chemin, bool reussi)
{
    // The target is not touched before the rename, so a failed write leaves an earlier file as it
    // was.
    const CString hoteTemp = CheminHote(temporaire.c_str()), hote = CheminHote(chemin);
    if (reussi && !hote.IsEmpty() && std::rename(hoteTemp.c_str(), hote.c_str()) == 0) return true;
    std::remove(hoteTemp.c_str());
    return false;
}

} // namespace

bool SauveCorpsArbel(LtPrimitive solide, const char* chemin)
{
    if (!solide || !chemin) return false;
    LiKit& kit = GetMWFuncsLib().Kit();
    const CString temporaire = Temporaire(chemin);
    LtFichier f = kit.LiFileOpen(temporaire.c_str(), 2);
    if (!f) return false;
    char entete[29] = {};
    // 14 characters of name, then "1.0" from snprintf; the other 12 of the 29 bytes stay zero from
    // the initialiser.
    std::memcpy(entete, "ORVANIX-ARBEL ", 14);
    std::snprintf(entete + 14, 15, "%d.%d", 1, 0);
    bool reussi = kit.LiFileWrite(f, entete, 29) == 29;
    reussi = kit.LiMWUViSolidSaveToFile(f, 1, 1, solide) == LI_OK && reussi;
    // The call stands before the && so that the file is closed even after a failed write.
    reussi = kit.LiFileClose(f) == LI_OK && reussi;
    return Place(temporaire, chemin, reussi);
}

bool ExporteStl(LtPrimitive solide, const char* chemin, bool texte)
{
    if (!solide || !chemin || std::strlen(chemin) >= 200) return false;
    LiKit& kit = GetMWFuncsLib().Kit();
    // The export works on an extracted copy, which each later way out has to destroy.
    LtPrimitive copie = kit.LiPrimitiveSolidExtract(solide);
    if (!copie) return false;
    const CString temporaire = Temporaire(chemin);
    LtFichier f = kit.LiFileOpen(temporaire.c_str(), 2);
    if (!f) {
        kit.LiPrimitiveDestroy(copie);
        return false;
    }
    bool reussi = kit.LiMWUSolidSaveToSTLFile(f, texte ? 0 : 1, copie, chemin) == LI_OK;
    reussi = kit.LiFileClose(f) == LI_OK && reussi;
    kit.LiPrimitiveDestroy(copie);
    return Place(temporaire, chemin, reussi);
}

int GetNbParties(NCObjetLw* corps)
{
    // A missing body counts as one piece, so callers see nothing to separate.
    if (!corps || !corps->GetCorps()) return 1;
    corps->Verrouille();
    const int n = GetMWFuncsLib().Kit().LiViSolidGetNumParts(corps->GetCorps());
    corps->Deverrouille();
    return n;
}

bool EnleveChutes(NCObjetLw* corps, const NCRepere3D& repere, int drapeau)
{
    if (!corps) return false;
    LiKit& kit = GetMWFuncsLib().Kit();
    corps->Verrouille();
    LtPrimitive S = corps->GetCorps();
    if (!S || kit.LiViSolidGetNumParts(S) <= 1) {
        corps->Deverrouille();
        return false;
    }
    std::vector<LtPrimitive> pieces;
    if (kit.LiViSolidSplit(S, pieces) != LI_OK) {
        corps->Deverrouille();
        return false;
    }
    bool retire = false;
    MWFuncsLib& b = GetMWFuncsLib();
    for (LtPrimitive piece : pieces) {
        // The piece's facets in a temporary body, asked whether the line meets them.
        NCObjetLw temporaire;
        NCObjetLw* courant = b.GetObjetCourant();
        // The polygon callbacks fill the current object, so the temporary one takes its place
        // during this update.
        b.SetObjetCourant(&temporaire);
        kit.LiViUpdatePolygons(piece, 0);
        b.SetObjetCourant(courant);
        temporaire.CalculerBoite();
        const bool touche =
            temporaire.Intersecte(repere.GetOrigine(), repere.GetAxeZ(), nullptr, nullptr, nullptr, 0, nullptr);
        if (drapeau == 1 && touche) {
            kit.LiPrimitiveDestroy(piece);
            retire = true;
            // The pieces not yet asked stay, and the split must still be joined below.
            break;
        }
        if (drapeau == 0 && !touche) {
            kit.LiPrimitiveDestroy(piece);
            retire = true;
        }
    }
    kit.LiViSolidUnsplit(S);
    corps->Deverrouille();
    return retire;
}

bool GardePlusGrossePartie(NCObjetLw* corps)
{
    if (!corps) return false;
    LiKit& kit = GetMWFuncsLib().Kit();
    corps->Verrouille();
    LtPrimitive S = corps->GetCorps();
    bool retire = false;
    std::vector<LtPrimitive> pieces;
    if (S && kit.LiViSolidGetNumParts(S) > 1 && kit.LiViSolidSplit(S, pieces) == LI_OK) {
        int meilleure = -1;
        // Starting below zero lets a piece of volume 0 be chosen, and the strict comparison keeps
        // the first of equals: volumes 3, 8, 8 keep index 1.
        double volume = -0.01;
        for (size_t i = 0; i < pieces.size(); ++i) {
            double v = 0.0;
            kit.LiViSolidGetVolume(pieces[i], v);
            if (v > volume) {
                volume = v;
                meilleure = int(i);
            }
        }
        if (meilleure >= 0)
            for (size_t i = 0; i < pieces.size(); ++i)
                if (int(i) != meilleure) {
                    kit.LiPrimitiveDestroy(pieces[i]);
                    retire = true;
                }
        kit.LiViSolidUnsplit(S);
    }
    corps->Deverrouille();
    return retire;
}

bool SetCouleurCorps(NCObjetLw* corps, const NCCouleur& couleur)
{
    LiKit& kit = GetMWFuncsLib().Kit();
    LtAttributeClass classe = kit.LiViGetPredefinedAttributeClass(1);
    LtMaterial materiau = CreeMateriauCouleur(couleur);
    if (!corps) {
        // The material was made before this check, so it has to be released here.
        DetruitMateriau(materiau);
        return false;
    }
    corps->Verrouille();
    LtPrimitive S = corps->GetCorps();
    MWFuncsLib& b = GetMWFuncsLib();
    NCObjetLw* courant = b.GetObjetCourant();
    b.SetObjetCourant(corps);
    kit.LiViUpdatePolygons(S, 1);
    corps->SetCouleur(couleur);
    corps->SetCouleurFaces(couleur);
    kit.LiViSolidSetAttribute(S, 1, classe, materiau);
    kit.LiViUpdatePolygons(S, 1);
    b.SetObjetCourant(courant);
    corps->Deverrouille();
    return true;
}
