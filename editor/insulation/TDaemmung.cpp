#include "editor/insulation/TDaemmung.h"
#include "schema/Spalten.h"

#include "editor/frame/Steuerelemente.h"
#include "common/TBib.h"
#include "common/TIoDataQor.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Widgets.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace DM = Spalten::QOR_Daemmen;

TDaemmung::TDaemmung(TEditorKontext& k) : TTeilsystem(k) {
    AufbauSeiten();
}

void TDaemmung::AufbauSeiten() {
    auto* zeile = new QHBoxLayout;
    Label255 = Element<QLabel>(frm.TabDaemmen, "Label255", QStringLiteral("Variante:"));
    LabVariante = Element<QLabel>(frm.TabDaemmen, "LabVariante", QStringLiteral("Ist-Zustand"));
    zeile->addWidget(Label255);
    zeile->addWidget(LabVariante);
    zeile->addStretch(1);
    BtnRaumTemp =
        Element<QPushButton>(frm.TabDaemmen, "BtnRaumTemp", QStringLiteral("Raumtemperatur bearbeiten"));
    QObject::connect(BtnRaumTemp, &QPushButton::clicked, BtnRaumTemp, [this] { BtnRaumTempClick(); });
    zeile->addWidget(BtnRaumTemp);
    SeitenLayout(frm.TabDaemmen)->addLayout(zeile);
    MemoDaemmInfo = Element<QPlainTextEdit>(frm.TabDaemmen, "MemoDaemmInfo");
    MemoDaemmInfo->setReadOnly(true);
    MemoDaemmInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SeitenLayout(frm.TabDaemmen)->addWidget(MemoDaemmInfo, 1);
}

void TDaemmung::Protokolliere(const QString& sZeile) {
    MemoDaemmInfo->appendPlainText(sZeile);
}

void TDaemmung::SetzeAliasWdm() {
    const QString sOrdner = platform::programPath(QStringLiteral("database_wdm"));
    if (QFileInfo(sOrdner).isDir()) {
        frm.sAliasWdm = QStringLiteral("wdm");
        platform::db::removeAlias(frm.sAliasWdm);
        platform::db::declareAlias(frm.sAliasWdm, sOrdner);
    } else {
        // The sibling installation's main alias, which is not created here.
        frm.sAliasWdm = QStringLiteral("nuvtal_main");
    }
}

// The project shows its actual state while no stored measure has a thickness or a renovated
// U-value. The values are decimal-comma texts, so they are compared here, not in SQL.
bool TDaemmung::PruefeIstzustand() {
    bool bIst = true;
    platform::db::runShowingErrors({QStringLiteral("Fehler bei Funktion PruefeIstzustand !")}, [&] {
        platform::db::Query q(frm.sAliasTemp,
                              platform::db::sqlText("SELECT", DM::Daemmstaerke, ",", DM::USan, "FROM",
                                                    DM::Tabelle, "WHERE", DM::PNr, "= :PNr"));
        q.bind(QStringLiteral(":PNr"), frm.pIoData->sProjektID);
        q.open();
        for (; !q.eof(); q.next())
            if (TBib::Text2Zahl(q.fieldText(DM::USan)) > 0 ||
                TBib::Text2Zahl(q.fieldText(DM::Daemmstaerke)) > 0)
                bIst = false;
    });
    return bIst;
}

void TDaemmung::Erstellen() {
    SetzeAliasWdm();
}

// The start check: does the project show its actual state or an insulation variant?
void TDaemmung::NachLaden() {
    frm.bIstzustand = PruefeIstzustand();
}

// Step 9: the variant label.
void TDaemmung::TimerSchritt(int iSchritt, TTimerTick&) {
    if (iSchritt != 9)
        return;
    if (frm.bIstzustand) {
        LabVariante->setText(QStringLiteral("Ist-Zustand"));
        platform::setColor(LabVariante, QColor(0, 255, 0));
    } else {
        LabVariante->setText(QStringLiteral("Sanierung"));
        platform::setColor(LabVariante, QColor(255, 255, 0));
    }
}
