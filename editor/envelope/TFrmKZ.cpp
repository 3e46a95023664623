/*
 * Loads the code pictures once into a hash by group, from which BildFuerKZ serves the grid without
 * touching the database again.
 */
#include "editor/envelope/TFrmKZ.h"

#include "editor/envelope/Kennzeichen.h"
#include "editor/frame/Bilder.h"

#include "platform/ui/Widgets.h"

#include <QLabel>

TFrmKZ::TFrmKZ(QWidget* pOwner, const QString& sAliasMain) : QDialog(pOwner) {
    setObjectName(QStringLiteral("FrmKZ"));
    setWindowTitle(QStringLiteral("Kurzkennzeichen"));
    const QString sPraefix = QStringLiteral("TFrmKZ.");
    for (const Bilder::TFenster& f : Bilder::Fenster()) {
        if (f.sFenster != QLatin1String("TFrmKZ"))
            continue;
        for (const QString& sName : f.slNamen) {
            // Cuts off the prefix "TFrmKZ.", so the label carries the bare picture name that the
            // branch below tests.
            auto* l = platform::Element<QLabel>(this, sName.mid(sPraefix.size()).toLatin1().constData());
            l->setPixmap(LadeBildNachName(sAliasMain, sName));
            l->resize(30, 30);
            l->hide();
            const QImage bild = l->pixmap().toImage();
            if (l->objectName() == QLatin1String("ImageUnknown"))
                m_unbekannt = bild;
            else
                m_bilder.insert(l->objectName().mid(6, 2), bild); // "Image_" + group + "_u"
        }
    }
}

// A group without a stored picture also falls back to m_unbekannt.
QImage TFrmKZ::BildFuerKZ(const QString& sKZ, int /*iIndexVar*/) const {
    return m_bilder.value(KZBildGruppe(sKZ), m_unbekannt);
}
