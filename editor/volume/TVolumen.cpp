#include "editor/volume/TVolumen.h"

#include "editor/frame/Steuerelemente.h"
#include "common/TBib.h"
#include "editor/frame/TFrmVol.h"

#include "platform/ui/Grid.h"
#include "platform/sys/Messages.h"

#include <QHeaderView>
#include <QLabel>

TVolumen::TVolumen(TFrmVol& frm_) : frm(frm_) {
    AufbauSeiten();
}

void TVolumen::AufbauSeiten() {
    L1 = Element<QLabel>(frm.TabLueftung, "L1",
                         QStringLiteral("Ergebnis der tabellarischen Volumen-Erfassung:"));
    L1->setGeometry(16, 372, 300, 20);
    LabErg = Element<QLabel>(frm.TabLueftung, "LabErg", QStringLiteral("0"));
    LabErg->setGeometry(320, 372, 80, 20);
    LabErg->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    L3 = Element<QLabel>(frm.TabLueftung, "L3", QStringLiteral("m³"));
    L3->setGeometry(404, 372, 30, 20);
    L1->hide();
    LabErg->hide();
    L3->hide();
}

void TVolumen::InitGrdVolumen() {
    platform::Grid& g = *frm.GrdVolumen;
    g.setParent(frm.TabLueftung);
    g.setCols(25);
    g.setRows(1);
    g.setGeometry(16, 33, 869, 330);
    g.horizontalHeader()->setDefaultSectionSize(64);
    g.setDefaultRowHeight(20);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g.show();
}

void TVolumen::SetzeAnsichtsmodus() {
    frm.GrdVolumen->setEditTriggers(frm.bAnsichtsmodus ? QAbstractItemView::NoEditTriggers
                                                       : QAbstractItemView::AllEditTriggers);
}

// Body rows of the selected room are read and written with the room page; until then the
// table holds no rows and these steps have nothing to do.
void TVolumen::LoeschKZReset() {}

void TVolumen::LadeCBHimmelsrichtung() {}

int TVolumen::IDsEintragen() {
    return 0;
}

void TVolumen::InitGridSpalten() {}

bool TVolumen::PruefeAbmessungen(int) {
    return true;
}

void TVolumen::VolumenDatenSpeichern() {}

void TVolumen::ErzeugeKorrekturflaechen() {}

void TVolumen::SetzeZellenStatus() {}

bool TVolumen::PruefeVolumenZeilen(int iZeile) {
    platform::Grid& g = *frm.GrdVolumen;
    const int iVon = iZeile > 0 ? iZeile : 1;
    const int iBis = iZeile > 0 ? iZeile : g.rows() - 1;
    for (int r = iVon; r <= iBis; ++r) {
        if (TBib::Text2Zahl(g.cell(iSpalteVolumen, r)) > 0)
            continue;
        g.selectCell(iSpalteVolumen, r);
        platform::showMessage(QStringLiteral("Fehlender Wert in Zeile: ") + TBib::Int2Text(r) +
                                  QStringLiteral("\n\n") + QStringLiteral("Volumen ist ungültig !"),
                              QStringLiteral("Warnung"));
        return false;
    }
    return true;
}

bool TVolumen::PruefeVolumen() {
    if (frm.GrdVolumen->rows() > 1 && TBib::Text2Zahl(LabErg->text()) < 0.1) {
        platform::showMessage(QStringLiteral("Das ausgewählte Volumen ist ungültig !\n\n") +
                                  QStringLiteral("Bitte überprüfen Sie Ihre Eingaben.\n"),
                              QStringLiteral("Hinweis"));
        return false;
    }
    return true;
}

bool TVolumen::PruefeHimmelsrichtung() {
    platform::Grid& g = *frm.GrdVolumen;
    for (int r = 1; r < g.rows(); ++r) {
        if (TBib::Text2Zahl(g.cell(iSpalteKoerper, r)) <= 10 ||
            !g.cell(iSpalteHimmelsrichtung, r).trimmed().isEmpty())
            continue;
        g.selectCell(iSpalteHimmelsrichtung, r);
        platform::showMessage(
            QStringLiteral("Fehlender Wert in Zeile: ") + TBib::Int2Text(r) + QStringLiteral("\n\n") +
                QStringLiteral("Bitte prüfen Sie im Register 'Abmessungen' die Erfassung") +
                QStringLiteral("\n") + QStringLiteral("der Himmelsrichtung für diesen Raum. ") +
                QStringLiteral("\n"),
            QStringLiteral("Warnung"));
        return false;
    }
    return true;
}

void TVolumen::FormatiereGrdVolumen() {
    platform::Grid& g = *frm.GrdVolumen;
    g.setColAlignment(5, Qt::AlignRight);
    g.setColAlignment(6, Qt::AlignHCenter);
    for (int c = 7; c <= 16; ++c)
        FormatiereVolumenSpalte(c);
}

void TVolumen::FormatiereVolumenSpalte(int iSpalte) {
    platform::Grid& g = *frm.GrdVolumen;
    g.setColAlignment(iSpalte, Qt::AlignRight);
    for (int r = 1; r < g.rows(); ++r) {
        const QString s = g.cell(iSpalte, r);
        if (!s.isEmpty() && s != QLatin1String("0"))
            g.setCell(iSpalte, r, TBib::FormatiereText2(s));
    }
}
