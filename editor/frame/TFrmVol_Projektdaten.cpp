// The project's master row in QOR_Daten: read once at the start, a few columns written back.
#include "editor/frame/TFrmVol.h"

#include "common/ProjektSatz.h"
#include "common/Tabellenzeilen.h"
#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "editor/frame/TTeilsystem.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>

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

// The project page writes its fields into the project record as they change; the other
// subsystems read the record and listen to the model.
void TFrmVol::VerbindeProjektfelder() {
    connect(EdBaujahr, &QLineEdit::textChanged, this, [this] { ProjektfeldGeaendert(); });
    connect(CBDichtheit, &QComboBox::currentIndexChanged, this, [this] { ProjektfeldGeaendert(); });
    connect(CBWBR, &QComboBox::currentIndexChanged, this, [this] { ProjektfeldGeaendert(); });
}

void TFrmVol::ProjektfeldGeaendert() {
    // While the row is read, the fields follow the record, not the reverse.
    if (bProjektLaedt)
        return;
    TQOR_DatenZeile p = Modell().Projekt();
    // A selection the user left alone keeps the stored text, even one that no item holds.
    p.sWBRZuschlag = CBWBR->currentIndex() == iWBRGelesen ? sWBRGelesen : CBWBR->currentText().left(4);
    // A year the field refuses keeps the stored one.
    p.sBjGebaeude = TBib::GueltigerText(EdBaujahr).value_or(Modell().Projekt().sBjGebaeude);
    p.sDichtheit = CBDichtheit->currentText();
    if (p.sWBRZuschlag != Modell().Projekt().sWBRZuschlag || p.sBjGebaeude != Modell().Projekt().sBjGebaeude ||
        p.sDichtheit != Modell().Projekt().sDichtheit)
        Modell().SetzeProjekt(p);
}

void TFrmVol::ProjektDatenEinlesen() {
    namespace D = Spalten::QOR_Daten;
    bProjektDatenGelesen = false;
    bProjektLaedt = true;
    const auto ende = qScopeGuard([this] { bProjektLaedt = false; });
    platform::db::runShowingErrors(
        {QStringLiteral("Fehler beim Datenbank-Zugriff !"), QStringLiteral("Datenbank-Fehler")}, [&] {
            const auto zeilen = LeseZeilen<TQOR_DatenZeile>(sAliasTemp, {{D::ID, Modell().ProjektID()}});
            if (zeilen.size() != 1)
                return;
            Modell().LadeProjekt(zeilen.constFirst());
            const TQOR_DatenZeile& p = Modell().Projekt();

            EdStrasseObj->setText(p.sStrasseObj);
            EdPlzObj->setText(p.sPLZObj);
            EdOrtObj->setText(p.sOrtObj);
            EdKlimaOrtObj->setText(p.sKlimaOrtObj);
            EdKlimaTempObj->setText(p.sKlimaTempObj);
            EdKlimaPLZObj->setText(p.sKlimaOrtPLZ);
            EdBaujahr->setText(p.sBjGebaeude);

            // A stored air tightness that is no item of the list is kept, so that saving does not lose it.
            int iDichtheit = CBDichtheit->findText(p.sDichtheit);
            if (iDichtheit < 0 && !p.sDichtheit.isEmpty()) {
                CBDichtheit->addItem(p.sDichtheit);
                iDichtheit = CBDichtheit->count() - 1;
            }
            CBDichtheit->setCurrentIndex(iDichtheit);

            const QString sWBR = p.sWBRZuschlag.trimmed();
            pIoData->dWBRZuschlag = TBib::Text2Zahl(sWBR);
            WaehleWBREintrag(sWBR);
            iWBRGelesen = CBWBR->currentIndex();
            sWBRGelesen = p.sWBRZuschlag;

            for (const auto& t : m_teilsysteme)
                t->ProjektGelesen(p);
            bProjektDatenGelesen = true;
        });
}

void TFrmVol::ProjektDatenSpeichern() {
    namespace D = Spalten::QOR_Daten;
    // Before the row was read whole (during the load, after a failed read, without a row) the
    // controls hold design values: writing them would overwrite the stored ones.
    if (!bProjektDatenGelesen)
        return;
    TQOR_DatenZeile p = Modell().Projekt();
    for (const auto& t : m_teilsysteme)
        t->ProjektSammeln(p);
    // Only the columns the editor changes: others may have been written meanwhile.
    p.sID = Modell().ProjektID();
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
        SchreibeProjektSatz(sAliasTemp, p, {D::BjGebaeude, D::Neubau, D::Sanierung, D::Dichtheit, D::WBRZuschlag});
    });
}
