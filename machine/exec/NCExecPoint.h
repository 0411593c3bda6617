#pragma once
// One point of the look-ahead of the cutter-radius compensation: the programmed tool point at
// the end of a decoded motion, in compensation coordinates (the registers of the channel's
// radius-compensation trihedron), the decoded record it comes from, the compensation plane at
// the point, its directions and the offsets from the programmed point to the compensated
// points around it. The table of points is rebuilt on every compensating call.
#include <type_traits>

#include "core/containers/NCListeTabFixe.h"
#include "core/geometry/NCRepere3D.h"
#include "core/geometry/NCVecteur3D.h"
#include "machine/exec/NCIndicePlat.h"
#include "machine/exec/NCReperePlat.h"
#include "core/geometry/NCVecteurPlat.h"
#include "machine/records/Indice.h"
#include "machine/records/NCCompRayon.h"

class NCExecPoint {
public:
    // The offset value of the point's compensation: the radius on the left, its opposite
    // otherwise, and none when the compensation has no effect.
    float GetRayonSigne() const { return compensation.IsCutcomSansEffet() ? 0.0f : compensation.GetValeurSignee(); }
    // The plane normal: the Z axis of the point's frame.
    NCVecteur3D GetNormale() const { return frame.GetAxeZ(); }
    // Angle from the direction a to b on the tool side, in (0, 2 pi], seen in the plane.
    float AngleCoin(const NCVecteur3D& a, const NCVecteur3D& b) const;
    // The compensated corner point.
    NCVecteur3D GetCoin() const { return point + cornerOffset; }

    NCVecteurPlat point;
    NCIndicePlat location;
    int program = 0;
    int line = 0;
    bool offsetsDone = false;
    unsigned char flags[3] = {0, 0, 0};
    NCVecteurPlat cornerOffset;
    NCVecteurPlat incomingOffset;
    NCVecteurPlat outgoingOffset;
    NCVecteurPlat cornerOffsetTool;
    NCVecteurPlat incomingOffsetTool;
    NCVecteurPlat outgoingOffsetTool;
    NCVecteurPlat spaceVector;
    float cornerAngle = 0.0f;
    NCReperePlat frame;
    NCReperePlat frameInverse;
    bool collapsed = false;  // moved onto a loop-removal crossing
    bool exitPoint = false;  // the last compensated point, or a collapsed one
    bool startPoint = false; // the position before the first compensated motion
    bool endPoint = false;   // the compensation is off after this point's record
    bool merged = false;     // within 0.1 of the previous kept point, merged into it
    bool keepRecord = false; // merged, and its group record moves no compensation register
    bool hasDirection = false;
    NCVecteurPlat outgoingDirection;
    NCVecteurPlat outgoingNormal;
    bool ready = false;
    bool isArc = false;
    NCVecteurPlat incomingDirection;
    NCVecteurPlat incomingNormal;
    NCVecteurPlat arcStartTangent;
    NCVecteurPlat arcEndTangent;
    // For arcs: the centre (at the start's height) and the unit axis about which the arc runs
    // counter-clockwise; corners next to an arc meet on its offset circle.
    NCVecteurPlat arcCentre;
    NCVecteurPlat arcAxis;
    NCExecPoint* segmentEnd = nullptr; // the point that ends the segment starting here
    bool reversed = false;             // the compensated segment ending here runs backwards
    NCCompRayon compensation;
};

// Points are reset and copied by the thousand: they copy as plain bytes.
static_assert(std::is_trivially_copyable_v<NCExecPoint>);

// The look-ahead table: blocks of 100 points that never move, so the links between points
// stay valid while the table grows. A copy keeps the links as they are (into the source).
class NCTabExecPoint : public NCListeTabFixe<NCExecPoint> {
public:
    static constexpr UINT kTailleBloc = 100;
    NCTabExecPoint() : NCListeTabFixe<NCExecPoint>(kTailleBloc) {}
};
