// A circuit's stored hints as long as an archive may bring them (one line of 1 MB, a page of short
// lines beyond the bound): the results page shows them bounded with a visible mark, at once, and
// showing them leaves the stored text as it is. On the circuit of HeizkreisFixture.h.

#include "editor/hydraulics/Kreishinweise.h"
#include "editor/hydraulics/THydraulik.h"

#include "common/Projekttext.h"
#include "common/Zeilenschreiber.h"
#include "editor/frame/TFrmVol.h"
#include "editor/rooms/THeizkreiseRaeume.h"

#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"

#include "tests/editor/hydraulics/HeizkreisFixture.h"
#include "tests/support/DatabaseRows.h"
#include "tests/support/EditorFenster.h"
#include "tests/support/Kind.h"
#include "tests/support/QtAusgabe.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace F = HeizkreisFixture;
namespace V = Spalten::QOR_Volumen;

namespace {

const QString sTemp = QStringLiteral("qor_temp");

class LangeHinweise : public EditorFensterTest {
protected:
    LangeHinweise() {
        F::Schreibe(sTemp);
        rec.sProjektID = F::sPjId;
        rec.sProjektName = QStringLiteral("Abgleich Musterstraße");
        rec.dAussenTempNorm = -12;
    }
    void SpeichereHinweise(const QString& sText) {
        TQOR_VolumenZeile k = *LeseErsteZeile<TQOR_VolumenZeile>(
            sTemp, {{V::PjID, F::sPjId}, {V::HKID, F::sHKID}, {V::RaumID, QString()}, {V::ID, QString()}});
        k.sHinweisText = sText;
        k.sHinweise = QStringLiteral("ja");
        AendereZeile(sTemp, k, {V::PjID, V::HKID, V::RaumID, V::ID});
    }
    // The editor opened on the project, the circuit clicked in the tree with "Ergebnisse" shown.
    QString ZeigeKreis() {
        Oeffne();
        THeizkreiseRaeume& r = *frm->Teil<THeizkreiseRaeume>();
        platform::Tree* baum = Kind<platform::Tree>(r, "Tree1");
        platform::activatePage(frm->TabHKErg);
        baum->selectNode(baum->findNode(F::sHKID));
        r.Tree1Click(baum);
        frm->Timer1Timer();
        return Kind<QPlainTextEdit>(*frm->Teil<THydraulik>(), "MemoHinweis")->toPlainText();
    }
};

} // namespace

TEST(Kreishinweise, TheMemoShowsEachLineAndTheWholeBoundedWithAMarkWhereTheRestIsLeftOut) {
    const QString sZeile = QStringLiteral("Für Raum EG: 1.01 Wohnen wurde noch keine Raumheizlast erfasst.\n");
    const QString sLang(1048576, QLatin1Char('H'));
    const QString sMarke = QStringLiteral(" … (Zeile mit 1048576 Zeichen gekürzt)");
    // "a", then emoji (two UTF-16 units each): one of them straddles the line's cut.
    const QString sEmoji = QLatin1Char('a') + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(iMaxHinweisZeileAnzeige);
    const QString sEmojiMarke = QStringLiteral(" … (Zeile mit %1 Zeichen gekürzt)").arg(sEmoji.size());
    QString sSeite;
    while (sSeite.size() <= iMaxHinweisText)
        sSeite += sZeile;
    struct Fall {
        const char* sWas;
        QString sText;
        QString sGezeigt;
    };
    const Fall faelle[] = {
        {"a run's hints, whole", sZeile + sZeile, sZeile + sZeile},
        {"a line as long as shown, whole", QString(iMaxHinweisZeileAnzeige, QLatin1Char('x')) + QLatin1Char('\n'),
         QString(iMaxHinweisZeileAnzeige, QLatin1Char('x')) + QLatin1Char('\n')},
        {"one line of 1 MB", sLang, sLang.left(iMaxHinweisZeileAnzeige) + sMarke},
        {"a long line among others", sZeile + sLang + QLatin1Char('\n') + sZeile,
         sZeile + sLang.left(iMaxHinweisZeileAnzeige) + sMarke + QLatin1Char('\n') + sZeile},
        {"more short lines than the bound",
         sSeite,
         sSeite.left(sSeite.size() - sZeile.size()) +
             QStringLiteral("… (weitere %1 Zeichen der Hinweise nicht angezeigt)").arg(sZeile.size())},
        {"none", QString(), QString()},
        // A character of two units across the cut is left out whole, never split.
        {"a long line with a pair across the cut", sEmoji, sEmoji.left(iMaxHinweisZeileAnzeige - 1) + sEmojiMarke},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.sWas);
        EXPECT_EQ(HinweiseFuerMemo(f.sText), f.sGezeigt);
    }
}

// A click on the circuit with "Ergebnisse" shown: the memo shows the bounded text at once (the
// whole line took minutes), and the record keeps what it holds.
TEST_F(LangeHinweise, ACircuitWithAStoredHintLineOfOneMegabyteShowsItBoundedAndKeepsIt) {
    const QString sLang = QString(1048576, QLatin1Char('H'));
    const QString sWarnung = QStringLiteral("Luftverbund-> Summe aller Zuschläge/Reduzierungen sollte 0 ergeben!\n");
    SpeichereHinweise(sLang + QLatin1Char('\n') + sWarnung);
    const QStringList vorher = databaseRows(sTemp);

    const QString sGezeigt = ZeigeKreis();

    EXPECT_EQ(sGezeigt, sLang.left(iMaxHinweisZeileAnzeige) +
                            QStringLiteral(" … (Zeile mit 1048576 Zeichen gekürzt)\n") + sWarnung);
    EXPECT_EQ(databaseRows(sTemp), vorher);
}
