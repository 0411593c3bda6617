#pragma once
// The seventeen default tolerances of the user preferences (roughing tools to accessories of
// revolution), each kept between 0.001 and 10. Numbers outside 0 to 16 are refused: a read
// gives 0.2, a write changes nothing.
class NCFile;

class NCTolDefautLib {
public:
    enum { NOMBRE_TOLERANCES = 17 };

    NCTolDefautLib();
    virtual ~NCTolDefautLib();

    float GetTolerance(int n) const;
    // Stores the value clamped to the allowed range.
    void SetTolerance(int n, float valeur);
    float GetToleranceMin() const { return m_fMin; }
    float GetToleranceMax() const { return m_fMax; }
    // Replaces every value outside the range (or not a number) by 0.2.
    void Valide();
    // The seventeen keys in the file's current chapter.
    void Echange(NCFile& fichier);

    static const char* GetCle(int n);

private:
    float m_fTolerances[NOMBRE_TOLERANCES];
    float m_fMin = 0.001f;
    float m_fMax = 10.0f;
};

// Tolerance n of the current preferences.
void InitToleranceDefaut(float& tolerance, int n);
float GetToleranceDefaut(int n);
