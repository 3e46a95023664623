#pragma once

#include <QHash>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

// A drawing made of layers: a base picture and, stacked exactly over it, transparent layers that
// the page shows or hides (the plant scheme with its regulator, fittings and pump; the circuit
// sketch with its underfloor variant). Each layer is a label named like the page's picture, so a
// rule reads "ImageR visible" and a test finds the layer by that name.
class TPlanBild : public QWidget {
    Q_OBJECT
public:
    TPlanBild(QWidget* parent, const char* sBasis, const QString& sBild, const QSize& groesse);

    QLabel* Basis() const { return m_basis; }
    // Adds a layer above the others, drawn by the picture sBild of the picture table; hidden
    // until a rule shows it.
    QLabel* NeueEbene(const char* sName, const QString& sBild);
    QLabel* Ebene(const QString& sName) const;
    const QList<QLabel*>& Ebenen() const { return m_ebenen; }

    // Loads the base and every layer from the picture table (alias of the main database).
    void LadeBilder(const QString& sAlias);

    QSize sizeHint() const override { return m_groesse; }

private:
    QSize m_groesse;
    QLabel* m_basis = nullptr;
    QList<QLabel*> m_ebenen;
    QHash<QLabel*, QString> m_bilder; // picture name of each label
};
