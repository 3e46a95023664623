#include "editor/volume/TVolumen.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/rooms/RaeumeDienst.h"
#include "common/TBib.h"

#include "platform/ui/Grid.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QLabel>

TVolumen::TVolumen(TEditorKontext& k) : TTeilsystem(k) {
    GrdVolumen = Element<platform::Grid>(&frm.Fenster(), "GrdVolumen");
    AufbauSeiten();
}

void TVolumen::AufbauSeiten() {
    L1 = Element<QLabel>(frm.TabLueftung, "L1",
                         QStringLiteral("Ergebnis der tabellarischen Volumen-Erfassung:"));
    L1->setGeometry(16, 372, 300, 20);
    LabErg = Element<QLabel>(frm.TabLueftung, "LabErg", m_sVolumen);
    LabErg->setGeometry(320, 372, 80, 20);
    LabErg->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    L3 = Element<QLabel>(frm.TabLueftung, "L3", QStringLiteral("m³"));
    L3->setGeometry(404, 372, 30, 20);
    L1->hide();
    LabErg->hide();
    L3->hide();
}

void TVolumen::InitGrdVolumen() {
    platform::Grid& g = *GrdVolumen;
    g.setParent(frm.TabLueftung);
    g.setCols(25);
    g.setRows(1);
    g.setGeometry(16, 33, 869, 330);
    g.setDefaultColWidth(64);
    g.setDefaultRowHeight(20);
    g.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g.show();
}

void TVolumen::SetzeAnsichtsmodus() {
    GrdVolumen->setEditTriggers(frm.bAnsichtsmodus ? QAbstractItemView::NoEditTriggers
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
    platform::Grid& g = *GrdVolumen;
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
    if (GrdVolumen->rows() > 1 && TBib::Text2Zahl(m_sVolumen) < 0.1) {
        platform::showMessage(QStringLiteral("Das ausgewählte Volumen ist ungültig !\n\n") +
                                  QStringLiteral("Bitte überprüfen Sie Ihre Eingaben.\n"),
                              QStringLiteral("Hinweis"));
        return false;
    }
    return true;
}

bool TVolumen::PruefeHimmelsrichtung() {
    platform::Grid& g = *GrdVolumen;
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
    platform::Grid& g = *GrdVolumen;
    g.setColAlignment(5, Qt::AlignRight);
    g.setColAlignment(6, Qt::AlignHCenter);
    for (int c = 7; c <= 16; ++c)
        FormatiereVolumenSpalte(c);
}

void TVolumen::FormatiereVolumenSpalte(int iSpalte) {
    platform::Grid& g = *GrdVolumen;
    g.setColAlignment(iSpalte, Qt::AlignRight);
    for (int r = 1; r < g.rows(); ++r) {
        const QString s = g.cell(iSpalte, r);
        if (!s.isEmpty() && s != QLatin1String("0"))
            g.setCell(iSpalte, r, TBib::FormatiereText2(s));
    }
}

void TVolumen::SetzeVolumen(const QString& sWert) {
    m_sVolumen = sWert;
    LabErg->setText(sWert);
}

void TVolumen::Vorbereiten() {
    InitGrdVolumen();
    SetzeAnsichtsmodus();
}

void TVolumen::Erstellen() {
    LoeschKZReset();
    LadeCBHimmelsrichtung();
    IDsEintragen();
    InitGridSpalten();
}

void TVolumen::Anzeigen() {
    SetzeZellenStatus();
    FormatiereGrdVolumen();
}

void TVolumen::TimerSchritt(int iSchritt, TTimerTick& t) {
    switch (iSchritt) {
    case 2: // floor area
        L1->setVisible(true);
        L3->setVisible(true);
        LabErg->setVisible(true);
        // The floor area from the body table follows with the manual-area box of the room page.
        break;
    case 3: // volume total
        t.sVolumenVorher = m_sVolumen;
        // The volume total of the body table follows with the manual-load box of the room page.
        break;
    case 4: { // room figures and the body table
        if (m_sVolumen != t.sVolumenVorher) {
            // The room's losses and load are recomputed here once the room page has them.
        }
        const int iZeile = GrdVolumen->currentGridRow();
        if (iZeile > 0 && GrdVolumen->cell(iSpalteUebernommen, iZeile) != QLatin1String("1")) {
            FormatiereVolumenSpalte(iSpalteVolumen);
            // Editing a dimension reformats the columns computed from it.
            switch (GrdVolumen->currentGridCol()) {
            case 3:
            case 5:
            case iSpalteVolumen:
                FormatiereGrdVolumen();
                break;
            case 7:
                for (int c = 8; c <= 15; ++c)
                    FormatiereVolumenSpalte(c);
                break;
            case 8:
                FormatiereVolumenSpalte(7);
                for (int c = 9; c <= 15; ++c)
                    FormatiereVolumenSpalte(c);
                break;
            case 9:
                FormatiereVolumenSpalte(7);
                FormatiereVolumenSpalte(8);
                for (int c = 10; c <= 15; ++c)
                    FormatiereVolumenSpalte(c);
                break;
            default:
                break;
            }
        }
        break;
    }
    default:
        break;
    }
}

bool TVolumen::PruefeVorSpeichern() {
    return PruefeAbmessungen(0) && PruefeVolumenZeilen(0) && PruefeVolumen() && PruefeHimmelsrichtung();
}

void TVolumen::Speichern() {
    IDsEintragen();
    VolumenDatenSpeichern();
}

void TVolumen::NachSpeichern() {
    if (GrdVolumen->rows() > 1)
        ErzeugeKorrekturflaechen();
}

// Moving the focus off the body table lets it finish its edit.
void TVolumen::Schliessen() {
    if (platform::isTabVisible(frm.TabLueftung) && GrdVolumen->hasFocus())
        if (auto* raeume = frm.FindeDienst<TRaeumeDienst>())
            raeume->FokusAufRaumname();
}
