/*
 * Adds identifiers, images, a sort order and guarded renaming to QTreeWidget. Identifiers and
 * image indexes live in item data roles, so the nodes carry them. A rename runs from edit(), which
 * asks the handler, through the delegate's createEditor and setModelData to finishEdit, which
 * raises nodeEdited and sorts the siblings. Sorting comes back from each TreeNode to the tree's
 * less(). Model signals drop the lookup map, and findNode rebuilds it when next asked.
 */
#include "platform/ui/Tree.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>

namespace platform {

namespace {

constexpr int kIdRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

} // namespace

// A node that sorts by the comparator of its tree.
class TreeNode : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        // A node outside a tree has no treeWidget(), so the cast gives null and the base order
        // applies.
        if (const auto* t = dynamic_cast<const Tree*>(treeWidget()))
            return t->less(this, &other);
        return QTreeWidgetItem::operator<(other);
    }
};

// Hands a renamed node's text to the tree, which raises nodeEdited.
class TreeDelegate : public QStyledItemDelegate {
public:
    explicit TreeDelegate(Tree* tree) : QStyledItemDelegate(tree), m_tree(tree) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* e = qobject_cast<QLineEdit*>(editor);
        QTreeWidgetItem* node = m_tree->itemFromIndex(index);
        if (e && node && m_tree->m_setupEditor)
            m_tree->m_setupEditor(node, e);
        return editor;
    }
    // The base version is not called: finishEdit writes the text itself, because it needs the old
    // one first.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
        auto* e = qobject_cast<QLineEdit*>(editor);
        QTreeWidgetItem* node = m_tree->itemFromIndex(index);
        if (e && node)
            m_tree->finishEdit(node, e->text());
    }

private:
    Tree* m_tree;
};

Tree::Tree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSortingEnabled(false);
    setItemDelegate(new TreeDelegate(this));
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                // The selected image follows the selection; icons are built per node.
                if (before)
                    applyIcon(before);
                if (now)
                    applyIcon(now);
            });
    // A change drops the whole map, since even an added node can come before the one stored for
    // its identifier, and a sort can change which duplicate is first.
    const auto forget = [this] {
        m_nodesByIdValid = false;
        m_nodesById.clear();
    };
    QAbstractItemModel* m = model();
    connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    connect(m, &QAbstractItemModel::rowsInserted, this, forget);
    connect(m, &QAbstractItemModel::rowsMoved, this, forget);
    connect(m, &QAbstractItemModel::modelAboutToBeReset, this, forget);
    connect(m, &QAbstractItemModel::layoutChanged, this, forget);
    connect(m, &QAbstractItemModel::dataChanged, this, forget);
}

// The base class empties the model after this class's members are gone: the map must not hear it.
Tree::~Tree() {
    disconnect(model(), nullptr, this, nullptr);
}

// ---- Nodes ------------------------------------------------------------------------------------------

QTreeWidgetItem* Tree::addNode(QTreeWidgetItem* parent, const QString& text, const QString& id) {
    auto* node = new TreeNode(QStringList{text});
    node->setFlags(node->flags() | Qt::ItemIsEditable);
    node->setData(0, kIdRole, id);
    // -1 means no icon, yet it is a valid value: applyIcon leaves nodes without any value alone.
    node->setData(0, kImageRole, -1);
    node->setData(0, kSelectedImageRole, -1);
    if (parent)
        parent->addChild(node);
    else
        addTopLevelItem(node);
    return node;
}

void Tree::deleteNode(QTreeWidgetItem* node) {
    // The item's destructor takes it out of the tree and deletes its children, so pointers to them
    // end here too.
    delete node;
}

QString Tree::nodeId(const QTreeWidgetItem* node) {
    return node ? node->data(0, kIdRole).toString() : QString();
}

void Tree::setNodeId(QTreeWidgetItem* node, const QString& id) {
    if (node)
        node->setData(0, kIdRole, id);
}

int Tree::level(const QTreeWidgetItem* node) {
    // Counts the node and its ancestors from -1: null gives -1, a top-level node 0, a grandchild
    // of one 2.
    int l = -1;
    for (; node; node = node->parent())
        ++l;
    return l;
}

QTreeWidgetItem* Tree::findNode(const QString& id) const {
    if (!m_nodesByIdValid) {
        m_nodesById.clear();
        for (QTreeWidgetItemIterator it(const_cast<Tree*>(this)); *it; ++it) {
            const QString id = nodeId(*it);
            if (!m_nodesById.contains(id))
                m_nodesById.insert(id, *it);
        }
        m_nodesByIdValid = true;
    }
    return m_nodesById.value(id, nullptr);
}

std::vector<QTreeWidgetItem*> Tree::allNodes() const {
    std::vector<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(const_cast<Tree*>(this)); *it; ++it)
        nodes.push_back(*it);
    return nodes;
}

// ---- Images -----------------------------------------------------------------------------------------

void Tree::setImages(const std::vector<QIcon>& images) {
    m_images = images;
    for (QTreeWidgetItem* node : allNodes())
        applyIcon(node);
}

void Tree::setNodeImages(QTreeWidgetItem* node, int image, int selectedImage) {
    if (!node)
        return;
    node->setData(0, kImageRole, image);
    node->setData(0, kSelectedImageRole, selectedImage);
    applyIcon(node);
}

int Tree::nodeImage(const QTreeWidgetItem* node) {
    return node ? node->data(0, kImageRole).toInt() : -1;
}

int Tree::nodeSelectedImage(const QTreeWidgetItem* node) {
    return node ? node->data(0, kSelectedImageRole).toInt() : -1;
}

void Tree::applyIcon(QTreeWidgetItem* node) const {
    const QVariant v = node->data(0, kImageRole);
    if (!v.isValid())
        return;
    // The image follows the current node, not the selection flag. With three images, index 2 is
    // the last valid one; 3 or -1 gives an empty icon, which also takes away the former one.
    const int i = node == currentItem() ? nodeSelectedImage(node) : nodeImage(node);
    node->setIcon(0, i >= 0 && size_t(i) < m_images.size() ? m_images[size_t(i)] : QIcon());
}

// ---- Order ------------------------------------------------------------------------------------------

void Tree::setComparator(Comparator less) {
    m_less = std::move(less);
}

bool Tree::less(const QTreeWidgetItem* a, const QTreeWidgetItem* b) const {
    if (m_less)
        return m_less(a, b);
    const QString x = a->text(0);
    const QString y = b->text(0);
    // Letter case decides only a tie: "bad" and "Bad" are equal in lower case, so the second
    // comparison orders them. A comparator set by the caller must likewise return false for equal
    // nodes, as the sort requires.
    const int c = QString::localeAwareCompare(x.toLower(), y.toLower());
    return c != 0 ? c < 0 : QString::localeAwareCompare(x, y) < 0;
}

void Tree::sortAll() {
    // The model sorts every level; the current node stays current.
    sortItems(0, Qt::AscendingOrder);
}

void Tree::sortChildren(QTreeWidgetItem* parent) {
    (parent ? parent : invisibleRootItem())->sortChildren(0, Qt::AscendingOrder);
}

// ---- Selection and editing --------------------------------------------------------------------------

void Tree::selectNode(QTreeWidgetItem* node) {
    // nodeClicked comes only from the mouse and the keys.
    setCurrentItem(node);
}

void Tree::mousePressEvent(QMouseEvent* event) {
    // The base class runs first, so the clicked node is already current when the signal goes out;
    // a click on empty space raises nothing.
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit nodeClicked();
}

void Tree::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit nodeDoubleClicked();
}

void Tree::keyPressEvent(QKeyEvent* event) {
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    // Up on the first node, or a key that moves nothing, leaves the current node as it was and
    // raises nothing.
    if (currentItem() && currentItem() != before)
        emit nodeClicked();
}

bool Tree::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // With NoEditTriggers the view merely passes an event to the delegate, and CurrentChanged is
    // not among the constructor's triggers, so neither needs permission. The handler is also asked
    // for triggers that open no editor, a double click for one, and should therefore have no side
    // effects.
    if (trigger != NoEditTriggers && trigger != CurrentChanged) {
        QTreeWidgetItem* node = itemFromIndex(index);
        if (!node || !m_mayEdit || !m_mayEdit(node))
            return false;
    }
    return QTreeWidget::edit(index, trigger, event);
}

void Tree::finishEdit(QTreeWidgetItem* node, const QString& text) {
    const QString old = node->text(0);
    node->setText(0, text);
    // The handler must not delete the node, which is used again below. Sorting waits for it
    // because it may change the text; a null parent sorts the top level.
    emit nodeEdited(node, old);
    sortChildren(node->parent());
}

} // namespace platform
