#include "common/Projekttext.h"

#include "platform/db/Database.h"

#include <cmath>

void PasseArchivzeileAn(const QString& sTabelle, QList<QPair<QString, QVariant>>& zeile,
                        QList<TArchivAnpassung>& angepasst) {
    const QString sName = platform::db::plainTableName(sTabelle);
    for (auto& [sFeld, wert] : zeile) {
        switch (wert.typeId()) {
        case QMetaType::QString: {
            const QString s = wert.toString();
            const int iLaenge = Feldlaenge(sName, sFeld);
            if (iLaenge > 0 && s.size() > iMaxEinzeiligerText)
                throw TUnzulaessigerArchivwert(sTabelle, sFeld, true, UnhaltbarWeil(s, iLaenge));
            if (HatFremdeSteuerzeichen(s)) {
                angepasst.append(
                    {sTabelle, sFeld, TextFuerMeldung(s, 60), QStringLiteral("Steuerzeichen entfernt")});
                wert = OhneFremdeSteuerzeichen(s);
            }
            break;
        }
        case QMetaType::Double:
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
