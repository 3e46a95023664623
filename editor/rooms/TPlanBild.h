#pragma once

#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// Layers that lie exactly over a picture the window shows on a page (the plant scheme ImageO with
// its regulator, fittings, pump and riser layers): the window keeps the base picture in a place
// of the page's layout; this widget follows that place and stacks its layers over it. Each layer
// is a label named like the page's picture, so a rule reads "ImageR visible" and a test finds the
// layer by that name. The layers take no mouse clicks.
class TPlanBild : public QWidget {
    Q_OBJECT
public:
    // pPlatz: the window's place of the base picture on the page (its parent).
    TPlanBild(QWidget* pPlatz, const QSize& groesse);

    // Adds a layer above the others, drawn by the picture sBild of the picture table; hidden
    // until a rule shows it.
    void NeueEbene(const char* sName, const QString& sBild);
    // Shows or hides the layer of that name (none: nothing happens).
    void ZeigeEbene(const QString& sName, bool bSichtbar);

    // Loads every layer from the picture table (alias of the main database).
    void LadeBilder(const QString& sAlias);
    // Keeps the layers under a panel that covers the whole page.
    void Unter(QWidget* pDeckel);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Folge();
    QLabel* Ebene(const QString& sName) const;

    QPointer<QWidget> m_platz;
    QPointer<QWidget> m_deckel;
    QSize m_groesse;
    QList<QLabel*> m_ebenen;
    QHash<QLabel*, QString> m_bilder; // picture name of each label
};
