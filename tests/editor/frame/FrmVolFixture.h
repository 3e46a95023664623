#pragma once

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Tree.h"
#include "tests/support/EditorFenster.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QVariant>

#include <initializer_list>
#include <utility>

// A small picture of one colour as PNG bytes, as the picture table holds pictures.
inline QByteArray PngBild(const QColor& farbe) {
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(farbe);
    QByteArray daten;
    QBuffer b(&daten);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return daten;
}

// A program folder with empty databases (or the shipped master data) and a project record; the
// editor window is opened on it as _ShowDialog opens it.
class FrmVolTest : public EditorFensterTest {
protected:
    explicit FrmVolTest(TempProgramFolder::Databases db = TempProgramFolder::Databases::SchemaOnly)
        : EditorFensterTest(db) {
        rec.sProjektID = QStringLiteral("73717845296789");
        rec.sProjektName = QStringLiteral("Haus Ahorn");
        rec.iSpeicherStatus = 7;
    }

    // Inserts the project's master row with the given columns (all others empty).
    void ProjektZeile(std::initializer_list<std::pair<const char*, QString>> spalten) {
        platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Daten"));
        q.open();
        q.append();
        q.setField(QStringLiteral("ID"), rec.sProjektID);
        for (const auto& s : spalten)
            q.setField(QLatin1String(s.first), s.second);
        q.post();
    }

    QString Spalte(const char* sSpalte) const {
        platform::db::Query q(QStringLiteral("qor_temp"),
                              QStringLiteral("SELECT * FROM QOR_Daten WHERE ID = :ID"));
        q.bind(QStringLiteral(":ID"), rec.sProjektID);
        q.open();
        return q.eof() ? QStringLiteral("<keine Zeile>") : q.fieldText(QLatin1String(sSpalte));
    }
};
