#pragma once
// The cut-plane panel as the scenes pick for it: while it lives, a scene in its right-click
// mode gives it the points picked.
class CWnd;
class NCPointMesure;

class NCPanneauPlansCoupe {
public:
    // The scenes' right-click mode of the picks for the planes.
    static constexpr int MODE_CLIC = 11;

    virtual ~NCPanneauPlansCoupe() = default;

    // The panel's window.
    virtual CWnd* GetFenetre() = 0;
    // 2 when the position is a bore centre and two picks are done, else 0.
    virtual int GetEtatAlesage() const = 0;
    // A point picked in a scene (its frame's Z axis the surface normal there).
    virtual void PointClique(const NCPointMesure& point) = 0;
};
