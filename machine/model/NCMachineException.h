#pragma once
// Failure of a kinematic computation of the machine model, with its code.
class NCMachineException {
public:
    explicit NCMachineException(int code) : m_nCode(code) {}
    int GetCode() const { return m_nCode; }

private:
    int m_nCode;
};
