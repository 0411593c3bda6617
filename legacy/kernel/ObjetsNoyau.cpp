/*
 * Resets, releases and measures the records of the object and clamp slots, and turns the engine's
 * display objects into the kernel's meshes. A solid of revolution goes from its profile through
 * ZBRevolution into a display object, which MaillageDepuisObjet converts to polylines and patches.
 * Lengths given here as defaults follow the kernel's unit, so unitePouce must be set before a
 * record is initialised.
 */
#include "legacy/kernel/ObjetsNoyau.h"

#include <cstring>

#include "engines/zbuffer/kernel/ZBBrut.h"
#include "legacy/kernel/Geometrie2D.h"
#include "legacy/kernel/NoyauAncien.h"

void ObjetInit(NoyauAncien& k, ObjetNoyau* o)
{
    *o = ObjetNoyau{};
    // In inches the box runs from -4 to 4 and up to 2, where millimetres give -100 to 100 and 50.
    const float f = k.unitePouce ? 0.04f : 1.0f;
    const float a[3] = {-100 * f, -100 * f, 0}, b[3] = {100 * f, 100 * f, 50 * f};
    std::memcpy(o->maillage.min, a, sizeof a);
    std::memcpy(o->maillage.max, b, sizeof b);
}

void ObjetLibere(NoyauAncien&, ObjetNoyau* o, int garde)
{
    // With garde set, the mesh and the profile stay and just the turning states go. Swapping with
    // an empty vector gives the memory back, which clear would not.
    if (!garde) {
        MaillageLibere(&o->maillage);
        std::vector<float>().swap(o->profil);
        o->entiers[0] = o->entiers[1] = 0;
    }
    std::vector<EtatTournage>().swap(o->etats);
}

void MaillageDepuisObjet(const ZBObjetAffichage& objet, ZBMaillage* m, int couleur)
{
    MaillageLibere(m);
    for (size_t i = 0; i < objet.commandes.size(); ++i) {
        const ZBCommandeTrace& c = objet.commandes[i];
        // A drawn point ends its polyline when the next command does not draw on from it: the
        // commands 1 2 2 1 2 become the points 1 2 3 1 3.
        const bool fin = i + 1 >= objet.commandes.size() || objet.commandes[i + 1].code != 2;
        const int code = c.code == 2 ? (fin ? 3 : 2) : 1;
        MaillageAjoutePoint(m, code, couleur, c.x, c.y, c.z);
    }
    for (const ZBGroupeFaces& g : objet.groupes) {
        m->patches.push_back(g);
        m->patches.back().couleur = int16_t(couleur);
    }
    MaillageFinalise(m);
}

int ObjetMaillageRevolution(NoyauAncien& k, ZBMaillage* m, int axe, int nombre, const float* points, int mode)
{
    if (nombre < 2 || !points) return 0;
    // A tolerance too fine for the profile's size builds nothing: said in the journal.
    if (const std::string refus = ZBRefusRevolution(k.zb, nombre, points, mode == 1); !refus.empty()) {
        Journal(k, refus.c_str());
        return 0;
    }
    ZBObjetAffichage objet;
    ZBInitObjetAffichage(&objet);
    ZBRevolution(k.zb, &objet, axe, nombre, points, mode == 1);
    MaillageDepuisObjet(objet, m, k.slots.couleurCourante);
    return m->patches.empty() ? 0 : 1;
}

void PlacementSlotRaz(PlacementSlot* p)
{
    p->genre = 0;
    for (int i = 0; i < 5; ++i) {
        Mat33Identite(p->matrices[i]);
        p->vecteurs[i][0] = p->vecteurs[i][1] = p->vecteurs[i][2] = 0.0f;
    }
}

void BrideRaz(NoyauAncien& k, BrideNoyau* b)
{
    b->nom.clear();
    b->elements.clear();
    MaillageLibere(&b->maillage);
    MaillageLibere(&b->second);
    b->entiers[0] = b->entiers[1] = 0;
    b->revolution.reset();
    b->numero = -1;
    PlacementBride& p = b->placement;
    MaillageLibere(&p.maillage);
    p = PlacementBride{};
    p.valeurs[0] = k.unitePouce ? 4.0f : 100.0f;
    p.valeurs[1] = 10.0f;
    std::memcpy(p.orientation, k.machine.orientation, sizeof p.orientation);
}

int EtatSlot(NoyauAncien& k, int slot)
{
    if (slot < 0 || slot >= NB_SLOTS_OBJETS) return 0;
    // Slot 8 has no clamp record, so the bound is tested before the index. A clamp with elements
    // answers 4 whatever model or object the slot holds.
    if (slot < NB_SLOTS_BRIDES && !k.slots.brides[slot].elements.empty()) return 4;
    const bool modele = !k.slots.modeles[slot].nom.empty();
    const bool objet = k.slots.objets[slot].genre != 0;
    return (modele ? 1 : 0) + (objet ? 2 : 0);
}
