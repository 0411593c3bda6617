/*
 * Plain linear scans over the vector both toggle a position and test for it.
 */
#include "ui/programs/NCMarqueur.h"

void NCMarqueur::Bascule(int lien, int ligne)
{
    for (auto it = positions.begin(); it != positions.end(); ++it)
        if (it->lien == lien && it->ligne == ligne) {
            // Returns right after the erase, which invalidates the iterator.
            positions.erase(it);
            return;
        }
    positions.push_back(NCProgPosition{lien, ligne});
}

bool NCMarqueur::Contient(int lien, int ligne) const
{
    for (const NCProgPosition& p : positions)
        if (p.lien == lien && p.ligne == ligne) return true;
    return false;
}
