// The import of external room heat loads through the editor's menu: the file pair read into the
// dialog, rows marked and given a circuit, the rooms written with their manual heat load and put
// into the tree; the dialog's refusals.

#include "editor/imports/TFrmImport.h"
#include "editor/imports/TImporte.h"

#include "common/Tabellenzeilen.h"
#include "editor/frame/TFrmVol.h"
#include "platform/db/Statement.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/TextCodec.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"

#include "tests/editor/heatcurve/HeizkurveFixture.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>

namespace F = HeizkurveFixture;
namespace V = Spalten::QOR_Volumen;

namespace {

const QString sKopfRaeume = QStringLiteral("ID;Raum;Raum-Nr.;Geschoss;Fläche;Ti;n;x;Heizlast;spez.");
const QString sKopfLueftung = QStringLiteral("ID;Raum;Raum-Nr.;Geschoss;Transmission;x;Lüftung");

void Schreibe(const QString& sPfad, const QByteArray& inhalt) {
    QFile f(sPfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

class ImportFenster : public EditorFensterTest {
protected:
    ImportFenster() {
        F::Schreibe(QStringLiteral("qor_temp"));
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Import Musterweg");
        rec.dAussenTempNorm = -12;
    }

    // The menu entry; fn acts in the open dialog; a file dialog picks sDatei.
    void Importiere(const std::function<void(TFrmImport&)>& fn) {
        platform::DialogHookGuard g([&](QDialog& d) -> std::optional<int> {
            if (auto* fd = qobject_cast<QFileDialog*>(&d)) {
                fd->selectFile(sDatei);
                return QDialog::Accepted;
            }
            auto* i = dynamic_cast<TFrmImport*>(&d);
            if (!i)
                return std::nullopt;
            fn(*i);
            return i->result();
        });
        Kind<QAction>(*frm, "CopyPaste")->trigger();
    }

    QList<TQOR_VolumenZeile> Raeume(const QString& sHKID) {
        return LeseZeilen<TQOR_VolumenZeile>(QStringLiteral("qor_temp"), {{V::PjID, F::sPjId}, {V::HKID, sHKID}},
                                             {V::RaumName});
    }

    QTemporaryDir dir;
    QString sDatei;
};

} // namespace

TEST_F(ImportFenster, FilePairBecomesRoomsWithManualHeatLoadsInTheChosenCircuit) {
    sDatei = dir.filePath(QStringLiteral("haus1.csv"));
    Schreibe(sDatei, (sKopfRaeume + QStringLiteral("\r\n17;Wohnen;01.02;1;25,5;20;0,5;;1530;60;\r\n"
                                                   "18;Gäste-WC;01.03;0;4;20;0,5;;300;75;\r\n"
                                                   "19;;;0;5;18;0;;200;40;\r\n"))
                         .toUtf8());
    // The ventilation file in Windows-1252, as older programs write it.
    Schreibe(dir.filePath(QStringLiteral("haus2.csv")),
             platform::encodeWindows1252(sKopfLueftung + QStringLiteral("\r\n17;Wohnen;;;900;0;340\r\n"
                                                                         "18;Gäste-WC;;;100;0;54,4\r\n"
                                                                         "19;;;;50;0;0\r\n")));
    TFrmVol& f = Oeffne();
    const auto vorher = Raeume(F::sNord).size();
    hook.clear();
    Importiere([&](TFrmImport& d) {
        d.BitBtn3Click();
        const QList<TImportZeile> z = d.Zeilen();
        ASSERT_EQ(z.size(), 3);
        EXPECT_EQ(z.at(1).sRaum, QStringLiteral("Gäste-WC"));
        EXPECT_EQ(z.at(0).sLWV, QStringLiteral("340"));
        EXPECT_EQ(z.at(1).sLWV, QStringLiteral("54,4"));
        // Nothing assigned yet: the hint, the dialog stays.
        d.BtnOkClick();
        EXPECT_EQ(hook.captions(), QStringList{QStringLiteral("Hinweis")});
        EXPECT_EQ(d.iErgebnis, 0);
        d.BtnMarkierenClick();
        auto* kreis = Kind<QComboBox>(d, "CBHeizkreis");
        kreis->setCurrentIndex(kreis->findText(QStringLiteral("Strang Nord")));
        d.BitBtn1Click();
        EXPECT_EQ(d.Zeilen().at(0).sHKID, F::sNord);
        EXPECT_EQ(d.Zeilen().at(2).sHKID, QString()) << "a row without a name is not marked";
        d.BtnOkClick();
        EXPECT_EQ(d.iErgebnis, 1);
    });
    ASSERT_EQ(hook.shown().size(), 2);
    EXPECT_EQ(hook.shown().at(1).caption, QStringLiteral("Import"));
    EXPECT_EQ(hook.shown().at(1).text, QStringLiteral("Es wurden 2 Räume importiert."));

    const QList<TQOR_VolumenZeile> raeume = Raeume(F::sNord);
    ASSERT_EQ(raeume.size(), vorher + 2);
    const auto wohnen = std::find_if(raeume.begin(), raeume.end(),
                                     [](const TQOR_VolumenZeile& r) { return r.sRaumName == u"Wohnen"; });
    ASSERT_NE(wohnen, raeume.end());
    EXPECT_EQ(wohnen->sVolumen, QStringLiteral("62,5"));
    EXPECT_EQ(wohnen->sGeschoss, QStringLiteral("OG"));
    EXPECT_EQ(wohnen->sWNr, QStringLiteral("01"));
    EXPECT_EQ(wohnen->sRNr, QStringLiteral("02"));
    EXPECT_EQ(wohnen->sManHeizLast, QStringLiteral("1530"));
    EXPECT_EQ(wohnen->sCBManEingabe, QStringLiteral("x"));
    EXPECT_EQ(wohnen->sAussentemperatur, QStringLiteral("-12"));
    EXPECT_EQ(wohnen->sNutzungsart, QStringLiteral("17"));
    // The room stands in the tree under its circuit.
    QTreeWidgetItem* k = Kind<platform::Tree>(f, "Tree1")->findNode(wohnen->sRaumID);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(platform::Tree::nodeId(k->parent()), F::sNord);
    EXPECT_TRUE(k->text(0).endsWith(QStringLiteral("OG: 01.02  Wohnen"))) << qPrintable(k->text(0));
    // The circuit's rooms stand sorted as the tree sorts them.
    const auto texte = [&] {
        QStringList l;
        for (int i = 0; i < k->parent()->childCount(); ++i)
            l << k->parent()->child(i)->text(0);
        return l;
    };
    const QStringList nachImport = texte();
    Kind<platform::Tree>(f, "Tree1")->sortAll();
    EXPECT_EQ(nachImport, texte());

    QFile log(platform::programPath(QStringLiteral("Qor_Import.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString sLog = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(sLog.contains(QStringLiteral("START-------------------------------------------------------")));
    EXPECT_TRUE(sLog.contains(QStringLiteral("Raum importieren: ***Wohnen***")));
    EXPECT_TRUE(sLog.contains(QStringLiteral("Es wurden 2 Räume importiert.")));
}

TEST_F(ImportFenster, UnknownFilesJunkPastesAndCancelImportNothing) {
    sDatei = dir.filePath(QStringLiteral("fremd.csv"));
    Schreibe(sDatei, QByteArray("Name;Wert\r\nx;1\r\n"));
    Oeffne();
    const auto vorher = Raeume(F::sNord).size();
    hook.clear();
    Importiere([&](TFrmImport& d) {
        d.BitBtn3Click();
        ASSERT_EQ(hook.shown().size(), 1);
        EXPECT_EQ(hook.shown().at(0).caption, QStringLiteral("Import"));
        EXPECT_TRUE(hook.shown().at(0).text.startsWith(QStringLiteral("Fehler beim Einlesen der CSV-Datei!\n\n")));
        EXPECT_EQ(d.LeseCSVDatei(dir.filePath(QStringLiteral("fehlt.csv"))), TImportArt::Unbekannt);
        EXPECT_TRUE(hook.shown().last().text.startsWith(QStringLiteral("Die Datei ")));
        // 25 pasted rows with tabs and quotes: the grid grows, the room numbers are cut.
        QString sText;
        for (int i = 1; i <= 25; ++i)
            sText += QStringLiteral("%1\t\"Raum\t%1\"\t01.02.2020\n").arg(i);
        QApplication::clipboard()->setText(sText);
        d.BitBtn2Click();
        const QList<TImportZeile> z = d.Zeilen();
        ASSERT_EQ(z.size(), 25);
        EXPECT_EQ(z.at(24).sRaumNr, QStringLiteral("25\""));
        d.BtnMarkierenClick();
        d.BtnExitClick();
    });
    EXPECT_EQ(Raeume(F::sNord).size(), vorher);
    EXPECT_EQ(hook.captions().count(QStringLiteral("Import")), 2) << "no closing message";
}

TEST_F(ImportFenster, DatabaseErrorLeavesNoRoomOfTheImport) {
    sDatei = dir.filePath(QStringLiteral("haus1.csv"));
    Schreibe(sDatei, (sKopfRaeume + QStringLiteral("\r\n17;Wohnen;01.02;1;25,5;20;0,5;;1530;60;\r\n"
                                                   "18;Gäste-WC;01.03;0;4;20;0,5;;300;75;\r\n"))
                         .toUtf8());
    TFrmVol& f = Oeffne();
    const auto vorher = Raeume(F::sNord).size();
    const int iKnoten = Kind<platform::Tree>(f, "Tree1")->findNode(F::sNord)->childCount();
    // The second room cannot be stored.
    platform::db::Statement(QStringLiteral("qor_temp"),
                            QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON QOR_Volumen WHEN NEW.RaumName = "
                                           "'Gäste-WC' BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"))
        .exec();
    hook.clear();
    Importiere([&](TFrmImport& d) {
        d.BitBtn3Click();
        d.BtnMarkierenClick();
        auto* kreis = Kind<QComboBox>(d, "CBHeizkreis");
        kreis->setCurrentIndex(kreis->findText(QStringLiteral("Strang Nord")));
        d.BitBtn1Click();
        d.BtnOkClick();
    });
    EXPECT_EQ(hook.captions(), (QStringList{"DB-Fehler", "SQL Error", "Import"}));
    EXPECT_EQ(hook.shown().value(0).text, QStringLiteral("Fehler beim Speichern der Räume in DB !"));
    EXPECT_EQ(hook.shown().value(2).text, QStringLiteral("Es wurden 0 Räume importiert."));
    EXPECT_EQ(Raeume(F::sNord).size(), vorher) << "the first room went back with the second";
    EXPECT_EQ(Kind<platform::Tree>(f, "Tree1")->findNode(F::sNord)->childCount(), iKnoten);
    QFile log(platform::programPath(QStringLiteral("Qor_Import.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral(": Fehler beim Speichern der Räume in DB !")));
}

TEST_F(ImportFenster, LogGoesOnBelow50KBAndStartsAfreshFromThere) {
    Oeffne();
    const QString sPfad = platform::programPath(QStringLiteral("Qor_Import.log"));
    struct Fall {
        int iBytes;
        bool bFortgesetzt;
    } faelle[] = {{50175, true}, {50176, false}};
    for (const Fall& fall : faelle) {
        const QByteArray alt = "alte Zeile\n";
        Schreibe(sPfad, alt + QByteArray(fall.iBytes - alt.size(), 'x'));
        Importiere([](TFrmImport& d) { d.BtnExitClick(); });
        QFile log(sPfad);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString sLog = QString::fromUtf8(log.readAll());
        EXPECT_EQ(sLog.startsWith(QStringLiteral("alte Zeile\n")), fall.bFortgesetzt) << fall.iBytes;
        EXPECT_EQ(sLog.startsWith(QStringLiteral("START---")), !fall.bFortgesetzt) << fall.iBytes;
    }
}

TEST_F(ImportFenster, TypedPointBecomesACommaExceptInTheRoomName) {
    TFrmImport d(nullptr);
    d.DialogVorbelegen(nullptr, nullptr);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    auto* grd = Kind<platform::Grid>(d, "Grd");
    const auto tippe = [&](int iSpalte, const QString& sText) {
        grd->setFocus();
        grd->selectCell(iSpalte, 1);
        for (QChar c : sText)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor commits Enter queued
    };
    tippe(4, QStringLiteral("25.5"));
    EXPECT_EQ(grd->cell(4, 1), QStringLiteral("25,5"));
    tippe(1, QStringLiteral("Zi.1"));
    EXPECT_EQ(grd->cell(1, 1), QStringLiteral("Zi.1"));
}
