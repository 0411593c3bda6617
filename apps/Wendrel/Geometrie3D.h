#pragma once
// The add-in's small geometry: vectors, unit directions, orthonormal frames whose rows are
// the axes (row vectors: v' = v.M), placements made from the CAD host's transforms, and the
// three angles of a frame. All values are doubles.

struct CVector3 {
    double x = 0, y = 0, z = 0;

    CVector3() = default;
    CVector3(double a, double b, double c) : x(a), y(b), z(c) {}
    explicit CVector3(const double v[3]) : x(v[0]), y(v[1]), z(v[2]) {}

    CVector3 operator-() const { return {-x, -y, -z}; }
    CVector3 operator+(const CVector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    CVector3 operator-(const CVector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    CVector3& operator+=(const CVector3& o);
    CVector3 operator*(double s) const { return {x * s, y * s, z * s}; }
    friend CVector3 operator*(double s, const CVector3& v) { return v * s; }
    CVector3& operator*=(double s);
    // v / s, or (0, 0, 0) when |s| < 1e-8.
    CVector3 operator/(double s) const;

    bool IsZero() const;
    double SquaredLength() const { return x * x + y * y + z * z; }
    double Length() const;
};

double Dot(const CVector3& a, const CVector3& b);
CVector3 Cross(const CVector3& a, const CVector3& b);

// 0 when |x| < 1e-8, the sign of x when |x| > 0.99999999, x otherwise.
double SnapUnit(double x);
double DegreesToRadians(double x);
double RadiansToDegrees(double x);

// A vector normalised when it is made from components (0, 0, 0 when its squared length is
// below 1e-16).
struct CDirection3 : CVector3 {
    CDirection3() = default;
    CDirection3(double a, double b, double c);
    explicit CDirection3(const CVector3& v) : CDirection3(v.x, v.y, v.z) {}
    // Each component snapped (SnapUnit), then normalised.
    static CDirection3 Snapped(const CVector3& v);
    // +X, +Y, +Z for 0, 1 and any index above 1.
    static const CDirection3& Axis(int index);
    static const CDirection3 PlusX, PlusY, PlusZ, MinusX, MinusY, MinusZ;
};

// v' = v.M for a matrix of nine doubles (row-major).
CVector3 ApplyMatrix(const double m[9], const CVector3& v);

class CFrame3 {
public:
    CFrame3() = default;
    CFrame3(const CVector3& x, const CVector3& y, const CVector3& z);
    // The first nine doubles of a CAD transform, orthonormalised.
    static CFrame3 FromTransform(const double transform[16]);

    void SetIdentity();
    // this = this.B, every element snapped, orthonormalised.
    void Compose(const CFrame3& b);
    // Each axis turned by the rotation of the angle (radians), then orthonormalised.
    void RotateX(double radians);
    void RotateY(double radians);
    void RotateZ(double radians);
    // About a direction, by an angle in degrees.
    void Rotate(const CDirection3& direction, double degrees);

    CVector3 AxisX() const { return CVector3(m + 0); }
    CVector3 AxisY() const { return CVector3(m + 3); }
    CVector3 AxisZ() const { return CVector3(m + 6); }
    bool IsIdentity() const { return m_identity != 0; }
    const double* Matrix() const { return m; }

private:
    void Apply(const double r[9]);
    void Orthonormalise();
    void UpdateIdentity();

    double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int m_identity = 1;
};

// Degrees about X, Y and Z. An identity frame leaves the output as the caller set it.
void FrameToAngles(const CFrame3& frame, double angles[3]);

struct CPlacement {
    CFrame3 frame;
    CVector3 origin;
    double scale = 1.0;
    int unit = 0; // 0 millimetres, 1 inches, -1 other

    CPlacement() = default;
    // Frame from the first nine doubles, origin from doubles 10 to 12, scale from double 13.
    static CPlacement FromTransform(const double transform[16]);

    // The origin (metres) in an export unit: x 1000 for 0, x 39.37007874 for 1, as it is
    // otherwise; the placement's own unit when none is given.
    CVector3 OriginInUnit(int exportUnit) const;
    CVector3 OriginInUnit() const { return OriginInUnit(unit); }
    CVector3 OriginInMillimetres() const { return origin * 1000.0; }
};
