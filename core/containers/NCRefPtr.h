#pragma once
// Holder of an object shared by several owners with a reference count: the object is
// deleted with the last holder.
#include <memory>

template <class T>
class NCRefPtr {
public:
    NCRefPtr() = default;
    explicit NCRefPtr(T* objet) : m_objet(objet) {}
    T* operator->() const { return m_objet.get(); }
    T& operator*() const { return *m_objet; }
    T* Get() const { return m_objet.get(); }
    explicit operator bool() const { return m_objet != nullptr; }
    long GetNombreReferences() const { return m_objet.use_count(); }
    void Libere() { m_objet.reset(); }

private:
    std::shared_ptr<T> m_objet;
};
