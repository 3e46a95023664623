#pragma once

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QString>

// The envelope editor's store of code pictures: one 30 x 30 house sketch per component group
// ("Image_" + group + "_u") and ImageUnknown, loaded from the picture table of the main database.
// Never shown; it lives as long as the editor.
class TFrmKZ : public QDialog {
    Q_OBJECT
public:
    TFrmKZ(QWidget* pOwner, const QString& sAliasMain);

    // The picture of a code (variant index of the row, 0 in this editor): its group's picture, or
    // ImageUnknown for a code without a group, also the empty code.
    QImage BildFuerKZ(const QString& sKZ, int iIndexVar = 0) const;

private:
    // The pictures of the labels, converted once: the grid shows images.
    QImage m_unbekannt;
    QHash<QString, QImage> m_bilder; // by group
};
