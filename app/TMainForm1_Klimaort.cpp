// Town and climate location: the town of a postcode from PLZREF, the object's climate station
// from Klima_He or Klima_He_19 (by the project's DIN EN/TS 12831 mode), and the station dialog.

#include "app/TMainForm1.h"

#include "app/Klimatabellen.h"
#include "app/TFrmKlimaort.h"
#include "common/Zahlenfelder.h"

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Widgets.h"
#include "schema/Spalten.h"

#include <QLineEdit>
#include <QPushButton>

void TMainForm1::VerbindeKlimaort() {
    // The postcodes (the planner's too) and the temperature are number fields of the window.
    TBib::SetzeZahlenFelder(this, QStringLiteral("TMainForm1"));
    platform::onExit(EdPlzObj, [this] { EdPlzObjExit(); });
    platform::onExit(EdPlzEig, [this] { EdPlzEigExit(); });
    platform::onExit(EdPlzPlaner, [this] { EdPlzPlanerExit(); });
    connect(BtnManKlimaort, &QPushButton::clicked, this, &TMainForm1::BtnManKlimaortClick);
}

QString TMainForm1::ErmittleOrtZuPLZ(const QString& sPLZ) {
    QString sErgebnis;
    if (!platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff !")}, [&] {
            namespace P = Spalten::PLZREF;
            platform::db::Query q(sAliasMain,
                                  platform::db::sqlText("SELECT", P::BEZEICH, "FROM", P::Tabelle, "WHERE",
                                                        P::PLZNEU, "= :PLZ ORDER BY", platform::db::InsertionOrder));
            q.bind(QStringLiteral(":PLZ"), sPLZ);
            q.open();
            if (!q.isEmpty()) {
                q.first();
                sErgebnis = q.fieldText(Spalten::PLZREF::BEZEICH);
            }
            q.close();
        }))
        return sErgebnis;
    // Postal qualifiers of delivery areas ("Berlin Zustellung"), each removed once.
    for (const char* sZusatz :
         {"Zustellung", "Zustell.", "Zustell", "Zust.", "Zs.", "Zs", "Zu", "Postfach", "Postf.", "Pf."})
        sErgebnis = EntferneZusatz(sErgebnis, QString::fromUtf8(sZusatz));
    return sErgebnis;
}

QString TMainForm1::EntferneZusatz(const QString& sText, const QString& sTeil) {
    if (sTeil.isEmpty())
        return sText;
    // Only a qualifier standing as a word of its own: "Zu" must not cut "Zuchau" to "chau".
    for (qsizetype p = sText.indexOf(sTeil); p >= 0; p = sText.indexOf(sTeil, p + 1)) {
        const qsizetype e = p + sTeil.size();
        const bool bAnfang = p == 0 || !sText.at(p - 1).isLetterOrNumber();
        const bool bEnde =
            e == sText.size() || !sText.at(e).isLetterOrNumber() || sTeil.endsWith(QLatin1Char('.'));
        if (bAnfang && bEnde) {
            QString s = sText;
            s.remove(p, sTeil.size());
            return s.trimmed();
        }
    }
    return sText;
}

QString TMainForm1::ErmittleKlimaort(const QString& sPLZ) {
    QString sErgebnis = QStringLiteral("Würzburg");
    const TKlimaTabelle& k = KlimaTabelle(pIoData->bDIN);
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Lesen in DB !")}, [&] {
        // The postcode is bound as data: a typed '%', '_' or '"' is no pattern.
        platform::db::Query q(sAliasMain,
                              platform::db::sqlText("SELECT", k.stadt, ",", k.aussentemp, "FROM", k.tabelle,
                                                    "WHERE substr(", k.plz,
                                                    ", 1, :Laenge) = :Praefix ORDER BY", platform::db::InsertionOrder,
                                                    "LIMIT 1"));
        for (int i = 0; i <= 4; ++i) {
            const qsizetype n = sPLZ.size() - i;
            const QString sPraefix = n > 0 ? sPLZ.left(n) : QString();
            q.bind(QStringLiteral(":Laenge"), int(sPraefix.size()));
            q.bind(QStringLiteral(":Praefix"), sPraefix);
            q.open();
            if (!q.isEmpty() && !q.fieldText(k.stadt).isEmpty()) {
                sErgebnis = q.fieldText(k.stadt);
                // A station without a design temperature leaves the typed one.
                const QString sTemp = q.fieldText(k.aussentemp);
                if (!sTemp.isEmpty())
                    EdKlimaTempObj->setText(sTemp);
                q.close();
                break;
            }
            q.close();
        }
    });
    return sErgebnis;
}

// A postcode left as the page showed it looks nothing up and stores nothing: the town and the
// station stay as stored, also a station chosen by hand or a town typed over the looked-up one.
void TMainForm1::EdPlzObjExit() {
    if (EingabeGeaendert(EdPlzObj, Spalten::QOR_Daten::PLZObj))
        ObjektOrtNachPLZ();
}

void TMainForm1::ObjektOrtNachPLZ() {
    const QString sPLZ = EdPlzObj->text();
    EdKlimaOrtObj->setText(ErmittleKlimaort(sPLZ));
    EdOrtObj->setText(ErmittleOrtZuPLZ(sPLZ));
    BtnSaveClick();
    // The station of a postcode the table does not know is only a guess: the planner is told.
    if (!sPLZ.isEmpty() && EdOrtObj->text().isEmpty())
        platform::showMessage(QStringLiteral("Die Postleitzahl %1 wurde nicht gefunden.\n\n"
                                             "Die Klimastation \"%2\" wurde über die nächstliegende "
                                             "Postleitzahl gewählt. Bitte prüfen Sie die Klimastation.")
                                  .arg(sPLZ, EdKlimaOrtObj->text()),
                              QStringLiteral("Hinweis"));
}

bool TMainForm1::PruefeKlimaTemp(const QString& sText) const {
    const TZahlenfeld& f = *Zahlenfeld(QStringLiteral("TMainForm1"), QStringLiteral("EdKlimaTempObj"));
    return TBib::PruefeWertebereich(sText, QString::fromUtf8(f.sLabel), QString::fromUtf8(f.sEinheit), f.dMin,
                                    f.dMax);
}

void TMainForm1::EdKlimaTempObjExit() {
    if (TBib::PruefeZahlenFeld(EdKlimaTempObj))
        BtnSaveClick();
}

void TMainForm1::EdPlzEigExit() {
    if (!EingabeGeaendert(EdPlzEig, Spalten::QOR_Daten::PLZEig))
        return;
    EdOrtEig->setText(ErmittleOrtZuPLZ(EdPlzEig->text()));
    BtnSaveClick();
}

void TMainForm1::EdPlzPlanerExit() {
    if (!EingabeGeaendert(EdPlzPlaner, Spalten::QOR_Daten::PLZAus))
        return;
    EdOrtPlaner->setText(ErmittleOrtZuPLZ(EdPlzPlaner->text()));
    BtnSaveClick();
}

void TMainForm1::BtnManKlimaortClick() {
    TFrmKlimaort dlg(this);
    const int iLeft = x() + (width() - dlg.width()) / 2;
    const int iTop = y() + (height() - dlg.height()) / 2;
    dlg.KlimaortVorbereiten(pBib.get(), EdPlzObj->text(), sAliasMain, iLeft, iTop, pIoData->bDIN);
    platform::execModal(dlg);
    // The shipped station tables carry no design temperatures: the station is taken without
    // one and the planner's temperature stays.
    if (dlg.iErgebnis == 1 && !dlg.sKlimaOrt.isEmpty()) {
        EdKlimaOrtObj->setText(dlg.sKlimaOrt);
        if (!dlg.sKlimaTemp.isEmpty())
            EdKlimaTempObj->setText(dlg.sKlimaTemp);
        EdKlimaPLZObj->setText(dlg.sKlimaPLZ);
    }
    BtnSaveClick();
}
