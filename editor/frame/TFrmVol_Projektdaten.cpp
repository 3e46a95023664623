// The project's master row in QOR_Daten: read once at the start, a few columns written back.
#include "editor/frame/TFrmVol.h"

#include "common/TBib.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/hydraulics/THydraulik.h"
#include "common/TIoDataQor.h"

#include "platform/db/Database.h"
#include "platform/ui/Grid.h"
#include "platform/sys/Messages.h"
#include "platform/db/Query.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString sProjektZeile = QStringLiteral("SELECT * FROM QOR_Daten WHERE ID = :ID");

// Radio buttons of one group that may both be cleared, as a loaded row can leave them.
void SetzeRadio(QRadioButton* rb, bool bAn) {
    rb->setAutoExclusive(false);
    rb->setChecked(bAn);
    rb->setAutoExclusive(true);
}

// The text, or "....." for a central value not computed yet.
QString AnlagenWert(const QString& s) {
    return s.isEmpty() ? QStringLiteral(".....") : s;
}

} // namespace

// The surcharge item with the stored value is selected. A stored text that is no item's value
// falls back to the last item containing it.
void TFrmVol::WaehleWBREintrag(const QString& sWert) {
    CBWBR->setCurrentIndex(0);
    if (sWert.isEmpty())
        return;
    const double dWert = TBib::Text2Zahl(sWert);
    if (dWert > 0) {
        for (int i = 1; i < CBWBR->count(); ++i) {
            const QString sEintrag = CBWBR->itemText(i).left(4).trimmed();
            if (!sEintrag.isEmpty() && TBib::Text2Zahl(sEintrag) == dWert) {
                CBWBR->setCurrentIndex(i);
                return;
            }
        }
    }
    for (int i = 0; i < CBWBR->count(); ++i)
        if (CBWBR->itemText(i).contains(sWert))
            CBWBR->setCurrentIndex(i);
}

void TFrmVol::ProjektDatenEinlesen() {
    THydraulik& h = *pHydraulik;
    bProjektDatenGelesen = false;
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler")}, [&] {
            Q = std::make_unique<platform::db::Query>(sAliasTemp, sProjektZeile);
            Q->bind(QStringLiteral(":ID"), pIoData->sProjektID);
            Q->open();
            if (Q->recordCount() != 1)
                return;
            const auto feld = [this](const char* sName) { return Q->fieldText(QLatin1String(sName)); };

            EdStrasseObj->setText(feld("StrasseObj"));
            EdPlzObj->setText(feld("PLZObj"));
            EdOrtObj->setText(feld("OrtObj"));
            EdKlimaOrtObj->setText(feld("KlimaOrtObj"));
            EdKlimaTempObj->setText(feld("KlimaTempObj"));
            EdKlimaPLZObj->setText(feld("KlimaOrtPLZ"));
            EdBaujahr->setText(feld("BjGebaeude"));
            h.LabBaujahr->setText(feld("BjGebaeude"));

            // A stored air tightness that is no item of the list is kept, so that saving does not lose it.
            const QString sDichtheit = feld("Dichtheit");
            int iDichtheit = CBDichtheit->findText(sDichtheit);
            if (iDichtheit < 0 && !sDichtheit.isEmpty()) {
                CBDichtheit->addItem(sDichtheit);
                iDichtheit = CBDichtheit->count() - 1;
            }
            CBDichtheit->setCurrentIndex(iDichtheit);

            SetzeRadio(h.RBNeubau, feld("Neubau") == QLatin1String("x"));
            SetzeRadio(h.RBSanierung, feld("Sanierung") == QLatin1String("x"));

            sWBRGelesen = feld("WBRZuschlag");
            const QString sWBR = sWBRGelesen.trimmed();
            pRaeume->LabWBRZu->setText(QStringLiteral("(") + sWBR + QStringLiteral(" W/m²K)"));
            pIoData->dWBRZuschlag = TBib::Text2Zahl(sWBR);
            WaehleWBREintrag(sWBR);
            iWBRGelesen = CBWBR->currentIndex();

            h.LabVLMax->setText(AnlagenWert(feld("VLTemp")));
            h.LabRLTemp->setText(AnlagenWert(feld("RLTemp")));
            h.LabAnlVStr->setText(AnlagenWert(feld("VolStr")));
            h.LabDiffDruckZP->setText(AnlagenWert(feld("DiffDruck")));

            platform::Grid& zp = *h.GrdZP;
            for (int iZeile : {9, 10, 11, 15})
                zp.setCellBold(1, iZeile, true);
            zp.setCellFontColor(1, 9, QColor(0x80, 0x00, 0x00));
            zp.setCellFontColor(1, 10, QColor(0x00, 0x00, 0x80));
            zp.setCell(1, 9, h.LabVLMax->text());
            zp.setCell(1, 10, h.LabRLTemp->text());
            zp.setCell(1, 11, h.LabAnlVStr->text());
            zp.setCell(1, 15, h.LabDiffDruckZP->text());
            zp.setCell(1, 13, feld("ZuschlWert"));

            h.EdLaengeZul->setText(feld("LaengeZul"));
            const QString sZuschlag = feld("ZuschlProz");
            h.EdZuschlag->setText(sZuschlag.isEmpty() ? QStringLiteral("50") : sZuschlag);
            const QString sRohrDim = feld("RohrDimZul");
            if (!sRohrDim.isEmpty())
                for (int i = 0; i < h.CBRohrDimZul->count(); ++i)
                    if (h.CBRohrDimZul->itemText(i).contains(sRohrDim))
                        h.CBRohrDimZul->setCurrentIndex(i);
            h.EdInnenDZul->setText(feld("RohrInDZul"));
            h.LabRohrWid->setText(feld("RohrWider"));
            if (TBib::Text2Zahl(h.LabRohrWid->text()) > 150)
                platform::setColor(h.LabRohrWid, Qt::red);
            h.LabDruckVZul->setText(feld("DruckVZul"));
            bProjektDatenGelesen = true;
        });
}

void TFrmVol::ProjektDatenSpeichern() {
    // Before the row was read whole (during the load, after a failed read, without a row) the
    // controls hold design values: writing them would overwrite the stored ones.
    if (!bProjektDatenGelesen)
        return;
    THydraulik& h = *pHydraulik;
    // An own query: an exit handler may run while a routine still steps through the window's Q.
    platform::db::Query q(sAliasTemp, sProjektZeile);
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
        q.bind(QStringLiteral(":ID"), pIoData->sProjektID);
        q.open();
        if (q.recordCount() != 1)
            return;
        // A selection the user left alone keeps the stored text, even one that no item holds.
        const QString sWBR =
            CBWBR->currentIndex() == iWBRGelesen ? sWBRGelesen : CBWBR->currentText().left(4);
        q.edit();
        q.setField(QStringLiteral("BjGebaeude"), EdBaujahr->text());
        q.setField(QStringLiteral("Neubau"), h.RBNeubau->isChecked() ? QStringLiteral("x") : QString());
        q.setField(QStringLiteral("Sanierung"), h.RBSanierung->isChecked() ? QStringLiteral("x") : QString());
        q.setField(QStringLiteral("Dichtheit"), CBDichtheit->currentText());
        q.setField(QStringLiteral("WBRZuschlag"), sWBR);
        q.post();
    });
}
