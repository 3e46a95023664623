#pragma once

#include "editor/envelope/TFrmMain.h"

#include "common/TIoDataQor.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "schema/Spalten.h"
#include "tests/editor/envelope/Huellzeilen.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/TempProgramFolder.h"

#include <QFile>

#include <memory>

// The envelope editor on an empty room of project P1 whose rows a test sets in the row model;
// the catalogue tables under qor_main, the project's envelope rows under qor_temp.
class AuswahlFensterTest : public ::testing::Test {
protected:
    AuswahlFensterTest() {
        tmp.declareAliases();
        rec.iToDo = 2;
        rec.sProjektID = QStringLiteral("P1");
        rec.sHKID = QStringLiteral("HK1");
        rec.sHKName = QStringLiteral("Heizkreis 1");
        rec.sRaumID = QStringLiteral("R1");
        rec.sRaumName = QStringLiteral("Wohnen");
        rec.sVolumenID = QStringLiteral("0000");
        platform::setScreenSizeOverride(QSize(1920, 1080));
    }
    ~AuswahlFensterTest() override {
        frm.reset();
        platform::clearScreenSizeOverride();
    }

    // The editor with these rows (the current cell in the description of row 1).
    TFrmMain& Oeffne(const TFlaechenZeilen& zeilen, bool bIstzustand = true) {
        frm = std::make_unique<TFrmMain>(nullptr, &rec, QStringLiteral("qor_main"), QStringLiteral("Projekt A"),
                                         QStringLiteral("2.1"), bIstzustand);
        frm->Zeilen() = zeilen;
        frm->ZeigeZeilen();
        frm->Gitter().selectCell(SpBezeichnung, 1);
        hook.clear();
        return *frm;
    }
    // A surface row with its net area, orientation and catalogue code.
    static TFlaechenZeile Zeile(const QString& sKZ, const QString& sNetto, const QString& sHR = {},
                                const QString& sCode = {}) {
        TFlaechenZeile z = Huellzeile(sKZ, sNetto, sHR);
        z.Text(SpNetto) = sNetto;
        z.Text(SpBauteilcode) = sCode;
        return z;
    }
    // A component of the typology table (typology "D").
    static void Typologie(const QString& sCode, const QString& sBauteil, const QString& sBeschreibung, double dK,
                          const QVariant& g = QVariant()) {
        namespace I = Spalten::Ist_baut;
        platform::db::insertRow(QStringLiteral("qor_main"), I::Tabelle,
                                {{I::Code, sCode},
                                 {I::Bauteil, sBauteil},
                                 {I::Beschreibung, sBeschreibung},
                                 {I::Erstellungszeitraum, QStringLiteral("bis 1918")},
                                 {I::KWert, dK},
                                 {I::GWert, g},
                                 {I::Kennung, QStringLiteral("D")}});
    }
    // Puts a library into the program folder as the catalogue.
    void Katalog(const char* pDatei) const { ASSERT_TRUE(QFile::copy(QString::fromUtf8(pDatei), tmp.file("Ostrel.so"))); }

    TempProgramFolder tmp{TempProgramFolder::Databases::WithMasterData};
    EditorFormate formate;
    platform::MessageHook hook;
    TIoDataQor rec;
    std::unique_ptr<TFrmMain> frm;
};
