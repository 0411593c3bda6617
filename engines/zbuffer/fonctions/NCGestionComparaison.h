#pragma once
// The plan's comparison driver: compares the machined stock of the running Z-buffer engine
// with the part on a view's comparison screen, and leaves the comparison.
#include <functional>

#include "engines/zbuffer/solid/ZBGestionEcrans.h"

class NCComparParam;
class NCObjetCol;

class NCGestionComparaison {
public:
    ZBGestionEcrans& GetGestionEcrans() { return m_ecrans; }

    // The view's screen (made on the first comparison in it) takes the frame (model to
    // picture) and the picture at that size; its first solid receives the engine's stock of
    // that ordinal, the part is copied into the holder and compared in the parameters' mode,
    // then the screen is drawn. False, with nothing compared, without an engine or stock.
    // The reuse flag says neither stock nor part changed since the last comparison.
    bool Compare(int vue, NCImageProfondeur& image, const NCRepere3D& repere, int largeur, int hauteur,
                 NCObjetCol& piece, NCComparParam& parametres, bool reutilise = false, int stock = 0,
                 const std::function<bool()>& arret = {});
    // While the Z-buffer engine runs, its tool where the last move left it over every
    // comparison screen; false, nothing drawn, without a run or a tool.
    bool AfficheOutil(NCComparParam& parametres);
    // The screens and the copied part emptied.
    void FinComparaison() { m_ecrans.Vide(); }

private:
    ZBGestionEcrans m_ecrans;
};
