#pragma once
// An object owned by a contour point (kind 7): the point copies it, moves it and deletes it
// with itself. The scene's displayable objects are such objects.
class NCRepere3D;

class NCObjetFil {
public:
    virtual ~NCObjetFil() = default;
    // A copy owned by the caller.
    virtual NCObjetFil* CopieFil() = 0;
    // Moves the object by the frame; most objects do not move with their point.
    virtual void TransformeFil(const NCRepere3D&) {}
};
