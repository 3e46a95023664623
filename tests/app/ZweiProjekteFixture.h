#pragma once

#include "tests/app/AppTestHilfe.h"

#include "platform/ui/Dialogs.h"
#include "platform/sys/ProgramFolder.h"
#include "common/ProjektTabellen.h"
#include "platform/db/Schema.h"
#include "tests/support/DateiDialog.h"
#include "tests/support/TempProgramFolder.h"
#include "tests/support/QtAusgabe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMap>
#include <QTreeWidget>

#include <gtest/gtest.h>

// Two projects in the project database: P with rows in all eight tables (every column filled)
// and two documents, Q with a few rows and one document of its own. The main window starts on it.
class ZweiProjekteTest : public ::testing::Test {
protected:
    inline static const QString sP = QStringLiteral("73000000000001");
    inline static const QString sQ = QStringLiteral("73000000000002");

    void SetUp() override {
        tmp.declareAliases();
        // The archiver from the build, as the installation has it in the program folder.
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(QOR_BIN_DIR "/Kobzip.so"), tmp.file(QStringLiteral("Kobzip.so"))));
        const auto cat = platform::db::SchemaCatalogue::load(TempProgramFolder::sourceDataDir() +
                                                             QStringLiteral("/schema/tables.csv"));
        // Rows per table for P, in the order of the table set.
        const int iZeilenP[] = {1, 3, 2, 2, 1, 1, 2, 1};
        int i = 0;
        for (const TProjektTabelle& t : ProjektTabellen) {
            const platform::db::TableDef* def = cat.find(platform::db::plainTableName(t.sTabelle));
            ASSERT_NE(def, nullptr);
            for (int z = 0; z < iZeilenP[i]; ++z)
                Zeile(*def, t.sSchluessel, sP, z + 1);
            // Q: its master row and one row in every second table.
            if (i == 0 || i % 2 == 1)
                Zeile(*def, t.sSchluessel, sQ, 50);
            ++i;
        }
        Setze(QStringLiteral("QOR_Daten"), QStringLiteral("ID"), sP, QStringLiteral("Projektname"),
              QStringLiteral("Altbau Süd"));
        Setze(QStringLiteral("QOR_Daten"), QStringLiteral("ID"), sQ, QStringLiteral("Projektname"),
              QStringLiteral("Neubau Nord"));
        // Shown in the tree: not hidden.
        for (const QString& s : {sP, sQ})
            Setze(QStringLiteral("QOR_Daten"), QStringLiteral("ID"), s, QStringLiteral("Ausblenden"),
                  QString());
        tmp.writeFile(QStringLiteral("PDFArchiv/Angebot_") + sP + QStringLiteral(".pdf"), "%PDF-1.4 Angebot");
        tmp.writeFile(QStringLiteral("PDFArchiv/") + sP + QStringLiteral("_Plan_") + sP +
                          QStringLiteral(".pdf"),
                      "%PDF-1.4 Plan");
        tmp.writeFile(QStringLiteral("PDFArchiv/Bericht_") + sQ + QStringLiteral(".pdf"), "%PDF-1.4 Q");
        fenster = NeuesHauptfenster();
        hook.clear();
    }
    void TearDown() override {
        platform::db::injectFailureAfter(-1);
        fenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // One row with every column filled with a value of its type, distinct per row and column.
    static void Zeile(const platform::db::TableDef& def, const QString& sSchluessel, const QString& sID,
                      int iNr) {
        platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM %1").arg(def.name));
        q.open();
        q.append();
        int iSpalte = 0;
        for (const platform::db::ColumnDef& c : def.columns) {
            ++iSpalte;
            const QString t = c.type.toUpper();
            QVariant v;
            if (t == QLatin1String("FLOAT"))
                v = 0.25 * iSpalte + iNr;
            else if (t == QLatin1String("INTEGER") || t == QLatin1String("SMALLINT") ||
                     t == QLatin1String("AUTOINC") || t == QLatin1String("BOOLEAN"))
                v = iSpalte * 10 + iNr;
            else if (t == QLatin1String("BLOB"))
                v = QByteArray("B") + QByteArray::number(iSpalte * 100 + iNr);
            else if (t == QLatin1String("DATE"))
                v = QStringLiteral("%1.03.2024").arg(iNr % 28 + 1, 2, 10, QLatin1Char('0'));
            else {
                QString s = QStringLiteral("%1,%2").arg(iNr).arg(iSpalte);
                const int iLaenge = c.size.toInt();
                if (iLaenge > 0 && s.size() > iLaenge)
                    s = s.right(iLaenge);
                v = s;
            }
            q.setField(c.name, v);
        }
        // Inner identifiers of their own, then the project key.
        for (const char* sFeld : {"HKID", "RaumID"})
            if (q.hasField(QLatin1String(sFeld)))
                q.setField(QLatin1String(sFeld),
                           QStringLiteral("7400000000%1").arg(iNr, 4, 10, QLatin1Char('0')));
        if (q.hasField(QStringLiteral("ID")) && sSchluessel != QLatin1String("ID"))
            q.setField(QStringLiteral("ID"),
                       QStringLiteral("7500000000%1").arg(iNr, 4, 10, QLatin1Char('0')));
        q.setField(sSchluessel, sID);
        q.post();
    }

    static void Setze(const QString& sTabelle, const QString& sSchluessel, const QString& sID,
                      const QString& sFeld, const QString& sWert) {
        platform::db::Query q(
            QStringLiteral("qor_temp"),
            QStringLiteral("UPDATE %1 SET %2 = :w WHERE %3 = :id").arg(sTabelle, sFeld, sSchluessel));
        q.bind(QStringLiteral(":w"), sWert);
        q.bind(QStringLiteral(":id"), sID);
        q.execSql();
    }

    // The rows of one project in one table (database: alias or file), the key column left out;
    // sorted, so that the order of insertion does not count.
    static QStringList ProjektZeilen(const QString& sDB, const TProjektTabelle& t, const QString& sID) {
        platform::db::Query q(sDB,
                              QStringLiteral("SELECT * FROM %1 WHERE %2 = :id")
                                  .arg(platform::db::plainTableName(t.sTabelle), QString(t.sSchluessel)));
        q.bind(QStringLiteral(":id"), sID);
        q.open();
        QStringList l;
        for (q.first(); !q.eof(); q.next()) {
            QStringList felder;
            for (const QString& f : q.fieldNames())
                if (f.compare(t.sSchluessel, Qt::CaseInsensitive) != 0)
                    felder << f + QLatin1Char('=') + q.fieldValue(f).toString() + QLatin1Char(':') +
                                  QString::fromLatin1(q.fieldValue(f).typeName());
            l << felder.join(QLatin1Char(';'));
        }
        l.sort();
        return l;
    }

    // Every row of the eight tables and the documents: what "as before" means.
    static QStringList Bestand() {
        QStringList l;
        for (const TProjektTabelle& t : ProjektTabellen) {
            platform::db::Query q(
                QStringLiteral("qor_temp"),
                QStringLiteral("SELECT * FROM %1").arg(platform::db::plainTableName(t.sTabelle)));
            q.open();
            QStringList zeilen;
            for (q.first(); !q.eof(); q.next()) {
                QStringList felder;
                for (const QString& f : q.fieldNames())
                    felder << q.fieldValue(f).toString();
                zeilen << t.sTabelle + QLatin1Char(':') + felder.join(QLatin1Char(';'));
            }
            zeilen.sort();
            l << zeilen;
        }
        return l;
    }
    QStringList Dokumente() const {
        QStringList l =
            QDir(tmp.file(QStringLiteral("PDFArchiv"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        l.sort();
        return l;
    }

    // The project IDs of the tree's nodes, in tree order.
    QStringList KnotenIDs() const {
        QStringList l;
        QTreeWidgetItem* w = FensterKind<QTreeWidget>(*fenster, "Tree1")->topLevelItem(0);
        for (int i = 0; i < w->childCount(); ++i)
            l << TMainForm1::KnotenID(w->child(i));
        return l;
    }
    QTreeWidgetItem* KnotenVon(const QString& sID) const {
        QTreeWidgetItem* w = FensterKind<QTreeWidget>(*fenster, "Tree1")->topLevelItem(0);
        for (int i = 0; i < w->childCount(); ++i)
            if (TMainForm1::KnotenID(w->child(i)) == sID)
                return w->child(i);
        return nullptr;
    }
    void Waehle(const QString& sID) {
        FensterKind<QTreeWidget>(*fenster, "Tree1")->setCurrentItem(KnotenVon(sID));
    }

    // Answers the save or open dialog with a file.
    static platform::DialogHook DateiWahl(const QString& sDatei) { return DateiImDialog(sDatei); }

    // Expects every project of P's tables to be equal under the new ID (all eight tables).
    static void ErwarteGleichesProjekt(const QString& sNeu,
                                       const QString& sQuelleDB = QStringLiteral("qor_temp"),
                                       const QString& sAlt = sP) {
        for (const TProjektTabelle& t : ProjektTabellen) {
            const QStringList alt = ProjektZeilen(sQuelleDB, t, sAlt);
            EXPECT_FALSE(alt.isEmpty()) << t.sTabelle.data();
            EXPECT_EQ(ProjektZeilen(QStringLiteral("qor_temp"), t, sNeu), alt) << t.sTabelle.data();
        }
    }

    TempProgramFolder tmp{TempProgramFolder::Databases::SchemaOnly};
    platform::MessageHook hook;
    std::unique_ptr<TMainForm1> fenster;
};
