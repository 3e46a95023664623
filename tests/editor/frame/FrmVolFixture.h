#pragma once

#include "editor/frame/TFrmVol.h"
#include "common/TIoDataQor.h"

#include "platform/db/Database.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Tree.h"
#include "tests/support/TempProgramFolder.h"

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// The formats the editor library sets on entry, for the life of one test.
class EditorFormate {
public:
    EditorFormate() : m_vorher(platform::processFormats()) {
        platform::Formats& f = platform::processFormats();
        f.decimalSeparator = QLatin1Char(',');
        f.thousandSeparator = QLatin1Char('.');
        f.shortDateFormat = QStringLiteral("dd.MM.yyyy");
        f.dateSeparator = QLatin1Char('.');
    }
    ~EditorFormate() { platform::processFormats() = m_vorher; }
    EditorFormate(const EditorFormate&) = delete;
    EditorFormate& operator=(const EditorFormate&) = delete;

private:
    platform::Formats m_vorher;
};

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

// A program folder with empty databases (or the shipped master data) and the program's aliases, a
// project record and a message hook; the editor window is opened on it as _ShowDialog opens it.
class FrmVolTest : public ::testing::Test {
protected:
    explicit FrmVolTest(TempProgramFolder::Databases db = TempProgramFolder::Databases::SchemaOnly)
        : tmp(db) {
        tmp.declareAliases();
        rec.iToDo = 2;
        rec.sProjektID = QStringLiteral("73717845296789");
        rec.sProjektName = QStringLiteral("Haus Ahorn");
        rec.iSpeicherStatus = 7;
    }
    ~FrmVolTest() override {
        frm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::clearScreenSizeOverride();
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

    TFrmVol& Oeffne() {
        frm = std::make_unique<TFrmVol>(&rec);
        return *frm;
    }

    TempProgramFolder tmp;
    EditorFormate formate;
    platform::MessageHook hook;
    TIoDataQor rec;
    std::unique_ptr<TFrmVol> frm;
};
