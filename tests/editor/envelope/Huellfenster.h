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
#include "tests/support/Kind.h"
#include "tests/support/TempProgramFolder.h"

#include <QFile>

#include <memory>
#include <optional>

// The editor's surface grid.
inline platform::Grid& Flaechengitter(const TFrmMain& f) {
    return *FensterKind<platform::Grid>(f, "GrdFlaeche");
}

// The envelope editor window over a real program folder: the catalogue tables under qor_main,
// the project's envelope rows under qor_temp, the record on the room of HuellRaum. Every box is
// answered (a viewer resets the hook to see real boxes).
class HuellFensterTest : public ::testing::Test {
protected:
    HuellFensterTest() {
        tmp.declareAliases();
        HuellRaum(rec);
        // Places remembered by windows of earlier tests do not count.
        platform::forgetWindowPlaces();
    }
    ~HuellFensterTest() override {
        frm.reset();
        platform::clearScreenSizeOverride();
    }

    // The editor on the room's stored rows.
    TFrmMain& Oeffne(bool bIstzustand = true) {
        frm = std::make_unique<TFrmMain>(nullptr, &rec, QStringLiteral("qor_main"), QStringLiteral("Projekt A"),
                                         QStringLiteral("2.1"), bIstzustand);
        return *frm;
    }
    // A control of the editor window by its design name (not one of its companion windows).
    template <class T> T* Teil(const char* sName) const { return FensterKind<T>(*frm, sName); }
    platform::Grid& G() const { return Flaechengitter(*frm); }
    // A click on cell (c, r), as the planner selects it.
    void Waehle(int c, int r) {
        G().selectCell(c, r);
        frm->GrdFlaecheClick();
    }

    TempProgramFolder tmp{TempProgramFolder::Databases::WithMasterData};
    EditorFormate formate;
    std::optional<platform::MessageHook> hook{std::in_place};
    TIoDataQor rec;
    std::unique_ptr<TFrmMain> frm;
};

// The editor on an empty room whose rows a test sets in the row model, on a large screen; with
// catalogue components of the typology and a catalogue library in the program folder.
class AuswahlFensterTest : public HuellFensterTest {
protected:
    AuswahlFensterTest() { platform::setScreenSizeOverride(QSize(1920, 1080)); }

    // The editor with these rows (the current cell in the description of row 1).
    TFrmMain& Oeffne(const TFlaechenZeilen& zeilen, bool bIstzustand = true) {
        HuellFensterTest::Oeffne(bIstzustand);
        frm->Zeilen() = zeilen;
        frm->ZeigeZeilen();
        G().selectCell(SpBezeichnung, 1);
        hook->clear();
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
};
