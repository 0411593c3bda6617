#pragma once
// Thrown by value when the run journal cannot be created or reopened; the simulation thread
// catches it around the preparation of a run.
class NCSimuThreadException {
public:
    explicit NCSimuThreadException(void* donnee = nullptr) : m_pDonnee(donnee) {}
    void* GetDonnee() const { return m_pDonnee; }

private:
    void* m_pDonnee;
};
