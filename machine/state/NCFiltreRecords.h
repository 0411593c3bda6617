#pragma once
// What replaying records into a state computes: one enable byte per record kind (0 to 54),
// then the variables (55), tool frames (56), block durations (57) and position
// recomputation (58) switches.
class NCFiltreRecords {
public:
    static constexpr int NB_KINDS = 55;
    static constexpr int VARIABLES = 55;
    static constexpr int REPERES_OUTIL = 56;
    static constexpr int DUREES_BLOC = 57;
    static constexpr int RECALCUL_POSITION = 58;

    // Every kind enabled, variables replayed; tool frames, block durations and position
    // recomputation off.
    NCFiltreRecords()
    {
        SetTous(true);
        m_flags[DUREES_BLOC] = false;
        m_flags[RECALCUL_POSITION] = false;
    }

    // Bytes 0 to 55 take v; tool frames off; block durations and position recomputation on.
    void SetTous(bool v)
    {
        for (int i = 0; i <= VARIABLES; ++i) m_flags[i] = v;
        m_flags[REPERES_OUTIL] = false;
        m_flags[DUREES_BLOC] = true;
        m_flags[RECALCUL_POSITION] = true;
    }

    bool Get(int i) const { return i >= 0 && i < 59 && m_flags[i]; }
    void Set(int i, bool v)
    {
        if (i >= 0 && i < 59) m_flags[i] = v;
    }
    bool IsVariables() const { return m_flags[VARIABLES]; }
    bool IsReperesOutil() const { return m_flags[REPERES_OUTIL]; }
    bool IsDureesBloc() const { return m_flags[DUREES_BLOC]; }
    bool IsRecalculPosition() const { return m_flags[RECALCUL_POSITION]; }

private:
    bool m_flags[59];
};
