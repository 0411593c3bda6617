#pragma once
// The picks that a material-removal engine makes on the stock it shows (the kit's solid, the
// Z-buffer view): the state's picking hands them the window point, the scene, the stock's
// attribute and the request, and they fill the request's hits.
class NCAttribut;
class NCGL;
class NCPointMesure;

class NCPiquageMoteur {
public:
    virtual ~NCPiquageMoteur() = default;
    // The kit's pick of the stock, second point included; the request's found flag.
    virtual bool PiqueKit(int x, int y, NCGL* scene, NCAttribut* brut, NCPointMesure& requete) = 0;
    // The Z-buffer view locates the point under the mouse before the ray is taken.
    virtual void LocaliseZb(int x, int y, NCGL* scene) = 0;
    // The Z-buffer view's first point; false without a hit.
    virtual bool PiqueZb(int x, int y, NCGL* scene, NCAttribut* brut, NCPointMesure& requete) = 0;
    // Its second point from the first, across the body or along the normal; false without.
    virtual bool SecondZb(NCGL* scene, bool contreNormale, NCPointMesure& requete) = 0;
};
