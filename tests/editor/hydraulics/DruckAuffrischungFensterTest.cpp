// A press that fails while the refresh of every room waits (the project's outside temperature
// changed): the press's boxes come after its rollback, the refresh runs outside it and stores,
// and the circuit's page and model hold what the database holds.

#include "editor/hydraulics/THydraulik.h"

#include "common/TIoDataQor.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/rooms/RaeumeDienst.h"
#include "editor/rooms/THeizkreiseRaeume.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"

#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"
#include "tests/support/Zeilenfelder.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace F = HeizkreisFixture;
namespace V = Spalten::QOR_Volumen;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

class DruckAuffrischung : public EditorFensterTest {
protected:
    DruckAuffrischung() {
        F::Schreibe(sTemp);
        // Circuit and rooms stored at -12 °C; the project is at -14 °C now.
        platform::db::updateRows(sTemp, V::Tabelle, {{V::Aussentemperatur, QStringLiteral("-12")}},
                                 {{V::PjID, F::sPjId}});
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -14;
    }
    THydraulik& h() { return *frm->Teil<THydraulik>(); }
    QStringList Temperaturen() {
        QStringList l;
        for (const QString& r : {QString(), F::sRaumA, F::sRaumB, F::sRaumC})
            l << Satz(r).sAussentemperatur;
        return l;
    }
    TQOR_VolumenZeile Satz(const QString& sRaumID) {
        return *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, sRaumID}, {V::ID, QString()}});
    }
};

// A tick that comes while the press's error box is open (the box's own event loop runs it) finds
// the press rolled back already: the waiting refresh runs then, on its own, and stores every
// room and the circuit at the project's temperature instead of vanishing with the press.
TEST_F(DruckAuffrischung, ThePressFailsAndTheWaitingRefreshRunsAfterItsRollback) {
    Oeffne();
    ASSERT_TRUE(frm->Dienst<TRaeumeDienst>().WaehleHeizkreis(F::sHKID));
    ASSERT_EQ(frm->Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 1) << "the circuit asks for the refresh";
    ASSERT_EQ(Temperaturen(), QStringList(4, QStringLiteral("-12")));

    QList<bool> offen; // the press's transaction open while a box was shown
    hook.whileShown([&](const platform::ShownMessage&) {
        offen << platform::db::transactionOpen(sTemp);
        if (offen.size() == 1)
            frm->Timer1Timer();
    });
    // The press fails at its first write of the radiators' results.
    platform::db::observeStatements([&](const QString& sql) {
        if ((sql.startsWith(QLatin1String("UPDATE")) || sql.startsWith(QLatin1String("INSERT"))) &&
            sql.contains(QLatin1String("QOR_HK_Ventile"))) {
            platform::db::observeStatements({});
            platform::db::injectFailureAfter(0);
        }
    });
    h().BtnErgebnisseClick(nullptr);
    platform::db::observeStatements({});
    platform::db::injectFailureAfter(-1);
    hook.whileShown({});

    ASSERT_EQ(hook.captions(), (QStringList{QStringLiteral("DB-Fehler"), QStringLiteral("SQL Error")}));
    EXPECT_EQ(offen, QList<bool>(2, false)) << "the boxes come after the press's rollback";
    EXPECT_EQ(Temperaturen(), QStringList(4, QStringLiteral("-14"))) << "the refresh ran and stored";
    EXPECT_GE(frm->Teil<THeizkreiseRaeume>()->iAktualisiereRaeume, 100);
    // The press stored nothing and shows nothing of it.
    EXPECT_FALSE(h().Ergebnis.bGespeichert);
    EXPECT_TRUE(Kind<QLabel>(h(), "ImOK")->isHidden());
    // The circuit's model holds what the database holds, and its next save stores that.
    EXPECT_EQ(frm->Modell().HKID(), F::sHKID);
    EXPECT_EQ(Zeilenfelder(frm->Modell().Heizkreis()), Zeilenfelder(Satz(QString())));
    const QStringList vorher = databaseRows(sTemp);
    h().HeizkreisFelderSpeichern();
    EXPECT_EQ(databaseRows(sTemp), vorher);
}

} // namespace
