/*
 * Checks one row of an archive value by value and changes it in place, or throws when a value must
 * be refused. Each value first loses its marker for replaced bytes, then its type decides: texts
 * are measured, cut and stripped, numbers tested for being finite, binary data refused. A single
 * text can therefore leave several notices. After an exception, earlier values of the row may
 * already be changed and noted.
 */
#include "common/Projekttext.h"

#include "platform/db/Database.h"
#include "platform/db/ReplacedText.h"
#include "schema/Spalten.h"

#include <cmath>

namespace {

bool IstHinweisText(const QString& sTabelle, const QString& sFeld) {
    return sTabelle.compare(Spalten::QOR_Volumen::Tabelle, Qt::CaseInsensitive) == 0 &&
           sFeld.compare(Spalten::QOR_Volumen::HinweisText, Qt::CaseInsensitive) == 0;
}

// The hints up to the bound, in whole lines where a line ends within it, else in whole characters.
QString GekuerzteHinweise(const QString& s) {
    // The search starts at the last index allowed, so the kept text includes its line feed and
    // never exceeds the bound: a line feed at index 999990 keeps 999991 characters.
    const qsizetype iZeilenende = s.lastIndexOf(QLatin1Char('\n'), iMaxHinweisText - 1);
    return s.left(iZeilenende >= 0 ? iZeilenende + 1 : GanzeZeichen(s, iMaxHinweisText));
}

} // namespace

void PasseArchivzeileAn(const QString& sTabelle, QList<QPair<QString, QVariant>>& zeile,
                        QList<TArchivAnpassung>& angepasst) {
    const QString sName = platform::db::plainTableName(sTabelle);
    for (auto& [sFeld, wert] : zeile) {
        if (wert.metaType() == QMetaType::fromType<platform::db::ReplacedText>()) {
            // The text is copied out first because the assignment below destroys the object it
            // lies in. As a plain QString it then passes through the text checks too.
            const QString s = static_cast<const platform::db::ReplacedText*>(wert.constData())->text;
            angepasst.append(
                {sTabelle, sFeld, TextFuerMeldung(s, 60),
                 QStringLiteral("Bytes, die kein gültiger UTF-8-Text sind, durch das Ersatzzeichen "
                                "„\uFFFD“ ersetzt")});
            wert = s;
        }
        switch (wert.typeId()) {
        case QMetaType::QString: {
            QString s = wert.toString();
            const int iLaenge = Feldlaenge(sName, sFeld);
            // Only columns with a declared length are refused here: 60 characters for a column of
            // 50 pass whole, 32768 do not.
            if (iLaenge > 0 && s.size() > iMaxEinzeiligerText)
                throw TUnzulaessigerArchivwert(sTabelle, sFeld, true, UnhaltbarWeil(s, iLaenge));
            if (s.size() > iMaxHinweisText && IstHinweisText(sName, sFeld)) {
                angepasst.append({sTabelle, sFeld, TextFuerMeldung(s, 60),
                                  QStringLiteral("auf %1 Zeichen gekürzt, die Hinweise werden bei der nächsten "
                                                 "Berechnung neu ermittelt")
                                      .arg(iMaxHinweisText)});
                // Both s and the row's value take the cut text, so the control character check
                // sees only what remains.
                s = GekuerzteHinweise(s);
                wert = s;
            }
            if (HatFremdeSteuerzeichen(s)) {
                angepasst.append(
                    {sTabelle, sFeld, TextFuerMeldung(s, 60), QStringLiteral("Steuerzeichen entfernt")});
                wert = OhneFremdeSteuerzeichen(s);
            }
            break;
        }
        case QMetaType::Double:
            // NaN fails this test as well as both infinities.
            if (!std::isfinite(wert.toDouble())) {
                angepasst.append({sTabelle, sFeld, QStringLiteral("unendlich"),
                                  QStringLiteral("als fehlender Wert übernommen, ein Rechenergebnis wird bei der "
                                                 "nächsten Berechnung neu ermittelt")});
                wert = QVariant();
            }
            break;
        case QMetaType::QByteArray:
            throw TUnzulaessigerArchivwert(sTabelle, sFeld, false, QStringLiteral("Binärdaten"));
        default:
            break;
        }
    }
}
