#pragma once
// The persistent tree of the workspace layouts: named nodes, each with its properties in the
// order they were set (an integer, a text or raw bytes, all kept as text) and its children in
// order. A workspace file is the tree written depth first: for each node a header line of
// the names from the root joined with "." in brackets, a "name=value" line a property, a
// "ptn_Child<i>=<name>" line a child (from 1), then the children the same way.
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/mfc/CString.h"

class SECPersistentTreeNode {
public:
    explicit SECPersistentTreeNode(const char* nom) : m_nom(nom ? nom : "") {}
    SECPersistentTreeNode(const SECPersistentTreeNode&) = delete;
    SECPersistentTreeNode& operator=(const SECPersistentTreeNode&) = delete;

    const CString& GetNodeName() const { return m_nom; }
    SECPersistentTreeNode* GetParentNode() const { return m_pParent; }

    // A new last child of that name.
    SECPersistentTreeNode* CreateChild(const char* nom);
    int GetChildCount() const { return int(m_enfants.size()); }
    SECPersistentTreeNode* GetChild(int i) const;
    // The first child of that name, or null.
    SECPersistentTreeNode* FindChild(const char* nom) const;
    // Removes and frees a child; false when it is not one.
    bool RemoveChild(SECPersistentTreeNode* enfant);

    // Properties: setting one again replaces its value in place.
    void SetProperty(const char* nom, const char* valeur);
    void SetPropertyInt(const char* nom, int valeur);
    void SetPropertyBytes(const char* nom, const void* octets, size_t taille);
    bool HasProperty(const char* nom) const;
    bool GetProperty(const char* nom, CString& valeur) const;
    bool GetPropertyInt(const char* nom, int& valeur) const;
    // The bytes of a property; false when missing or when its text is not a whole of that size.
    bool GetPropertyBytes(const char* nom, void* octets, size_t taille) const;
    int GetPropertyCount() const { return int(m_proprietes.size()); }

    // Writes the subtree; false when a line could not be written (the rest is written).
    bool Ecrit(FILE* fichier) const;
    // Reads a tree written by Ecrit into this node, whose name must be the file's first header;
    // false on a file that is not one.
    bool Lit(FILE* fichier);

private:
    bool Ecrit(FILE* fichier, const std::string& chemin) const;

    CString m_nom;
    SECPersistentTreeNode* m_pParent = nullptr;
    std::vector<std::pair<CString, CString>> m_proprietes;
    std::vector<std::unique_ptr<SECPersistentTreeNode>> m_enfants;
};
