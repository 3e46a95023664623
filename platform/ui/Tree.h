#pragma once

#include "platform/PlatformExport.h"

#include <QHash>
#include <QIcon>
#include <QTreeWidget>

#include <functional>
#include <vector>

class QLineEdit;

namespace platform {

// The system's tree view: a QTreeWidget whose nodes carry what the forms' tree nodes need.
//   - an identifier text (what the node stands for: a circuit's or room's ID): nodeId / setNodeId /
//     findNode;
//   - a level: 0 for a top-level node, 1 for its children, ...;
//   - an image and a selected image by index into the tree's image list (setImages), shown as
//     the node's icon, the selected image while the node is selected.
// Nodes are appended as the last child of their parent (addNode) and stay there until a sort:
// sortAll() orders every level with the caller's comparator (setComparator; default: the text,
// letters without regard to case first), sortChildren() one parent's children. The current node
// stays current through a sort.
//
// Events (Qt signals):
//   nodeClicked()           the user selected a node: a mouse click (also on the current node) or
//                          a keyboard move. selectNode() from code raises nothing, so a form that
//                          wants its click handler to run calls it itself ("without a sender").
//   nodeDoubleClicked()     double click on a node.
//   itemExpanded(node), itemCollapsed(node)  (QTreeWidget's own) after a node opened or closed.
//   nodeEdited(node, oldText)  the user renamed a node in place; the node already shows the new
//                          text, which the handler may change (an empty name made "Heizkreis x");
//                          after the handler the node is re-sorted among its siblings.
// In-place editing (F2, or a click on the selected node) is refused unless setEditingHandler's
// handler allows the node (by its level, say); without a handler nothing is editable. The line
// editor is handed to setEditorSetup's handler before the user types.
class PLATFORM_EXPORT Tree : public QTreeWidget {
    Q_OBJECT
public:
    explicit Tree(QWidget* parent = nullptr);
    ~Tree() override;

    // ---- Nodes ---------------------------------------------------------------------------------------
    // Appends a node as the last child of `parent` (nullptr: a top-level node).
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& text, const QString& id);
    // Removes a node with its children (nullptr: nothing).
    void deleteNode(QTreeWidgetItem* node);
    static QString nodeId(const QTreeWidgetItem* node);
    static void setNodeId(QTreeWidgetItem* node, const QString& id);
    static int level(const QTreeWidgetItem* node);
    // The first node in tree order (top to bottom, parents before children) with that identifier.
    // Looked up in a map from identifier to node, rebuilt after the tree changed.
    QTreeWidgetItem* findNode(const QString& id) const;
    // Every node in tree order.
    std::vector<QTreeWidgetItem*> allNodes() const;

    // ---- Images ----------------------------------------------------------------------------------------
    // The image list; a node's image indexes point into it (an index outside shows no icon).
    void setImages(const std::vector<QIcon>& images);
    void setNodeImages(QTreeWidgetItem* node, int image, int selectedImage);
    static int nodeImage(const QTreeWidgetItem* node);
    static int nodeSelectedImage(const QTreeWidgetItem* node);

    // ---- Order ---------------------------------------------------------------------------------------
    // True when a sorts before b; both are siblings.
    using Comparator = std::function<bool(const QTreeWidgetItem* a, const QTreeWidgetItem* b)>;
    void setComparator(Comparator less);
    void sortAll();
    void sortChildren(QTreeWidgetItem* parent);

    // ---- Selection and editing -----------------------------------------------------------------------
    // Makes the node current and selected without raising nodeClicked.
    void selectNode(QTreeWidgetItem* node);
    QTreeWidgetItem* selectedNode() const { return currentItem(); }
    using EditingHandler = std::function<bool(QTreeWidgetItem* node)>;
    void setEditingHandler(EditingHandler mayEdit) { m_mayEdit = std::move(mayEdit); }
    // Prepares the line editor of an in-place rename before the user types (its length, say).
    using EditorSetup = std::function<void(QTreeWidgetItem* node, QLineEdit* editor)>;
    void setEditorSetup(EditorSetup setup) { m_setupEditor = std::move(setup); }

signals:
    void nodeClicked();
    void nodeDoubleClicked();
    void nodeEdited(QTreeWidgetItem* node, const QString& oldText);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    friend class TreeNode;
    friend class TreeDelegate;
    bool less(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const;
    void applyIcon(QTreeWidgetItem* node) const;
    void finishEdit(QTreeWidgetItem* node, const QString& text);

    std::vector<QIcon> m_images;
    Comparator m_less;
    EditingHandler m_mayEdit;
    EditorSetup m_setupEditor;
    // Identifier -> first node with it; emptied by every change of the model (nodes added, removed,
    // moved, sorted, or their data changed), so that it never holds a removed node.
    mutable QHash<QString, QTreeWidgetItem*> m_nodesById;
    mutable bool m_nodesByIdValid = false;
};

} // namespace platform
