// The room's envelope page: its button hands the current room to the envelope editor. Before
// the editor opens, the bodies are checked and saved and their envelope rows rebuilt; the room's
// figures are stored with every store of its rows; after a take-over the editor's answer goes
// into the bodies and the room's figures are recomputed and saved.
#include "editor/volume/TVolumen.h"

#include "editor/envelope/HuellflaechenDienst.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/rooms/HeizkreisDienst.h"
#include "editor/rooms/RaeumeDienst.h"
#include "common/Tabellenzeilen.h"
#include "schema/Spalten.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The room's envelope rows as stored, without the editor's delete marks (its bookkeeping while it
// is open); nothing when they cannot be read.
std::optional<QList<TQOR_Kor_MastdatZeile>> HuellZeilen(const QString& sAlias, const TRaumSchluessel& raum) {
    namespace M = Spalten::QOR_Kor_Mastdat;
    try {
        QList<TQOR_Kor_MastdatZeile> zeilen = LeseZeilen<TQOR_Kor_MastdatZeile>(
            sAlias, {{M::Nummer, raum.sPjID}, {M::HKID, raum.sHKID}, {M::RaumID, raum.sRaumID}}, {M::ID});
        for (TQOR_Kor_MastdatZeile& z : zeilen)
            z.sGeloescht.clear();
        return zeilen;
    } catch (const platform::db::DbError&) {
        return std::nullopt;
    }
}

} // namespace

void TVolumen::AufbauHuellflaechenSeite() {
    QWidget* s = frm.TabFlaechen;
    BtnFlaeche = Element<QPushButton>(s, "BtnFlaeche", QStringLiteral("Hüllflächen des aktuellen Raumes bearbeiten"));
    BtnFlaeche->setToolTip(QStringLiteral("Korrekturflächen bearbeiten...."));
    LabH2 = Element<QLabel>(s, "LabH2",
                            QStringLiteral("Bitte warten, die Flächen werden aus den Abmessungen übertragen."));
    PB2 = Element<QProgressBar>(s, "PB2");
    PB2->setRange(0, 100);
    PB2->setFixedWidth(360);
    LabH2->hide();
    PB2->hide();
    auto* knopf = new QHBoxLayout;
    knopf->addWidget(BtnFlaeche);
    knopf->addStretch(1);
    auto* v = SeitenLayout(s);
    v->addLayout(knopf);
    v->addSpacing(12);
    v->addWidget(LabH2);
    v->addWidget(PB2);
    v->addStretch(1);
    QObject::connect(BtnFlaeche, &QPushButton::clicked, BtnFlaeche, [this] { TabFlaechenShow(); });
}

void TVolumen::ZeigeFortschritt(int iWert) {
    PB2->setValue(iWert);
    PB2->repaint();
}

void TVolumen::TabFlaechenShow() {
    // The editor opens the record's room: its bodies must be the grid's, read whole.
    if (!HaeltAktuellenRaum())
        return;
    PB2->show();
    LabH2->show();
    BtnFlaeche->setEnabled(false);
    ZeigeFortschritt(20);
    bool bGeoeffnet = false;
    bool bVerweigert = false; // the store before the editor was refused (its boxes shown)
    int iErgebnis = 0;
    // A failed check has shown its message and selected the cell; the bodies are not saved.
    const bool bGeprueft = PruefeAbmessungen(0) && PruefeVolumenZeilen(0) && PruefeVolumen() && PruefeHimmelsrichtung();
    if (bGeprueft) {
        // The rows the room's figures were computed from (its page computes them as it changes).
        const auto zeilenVorher = HuellZeilen(frm.sAliasTemp, *m_raumImGrid);
        ZeigeFortschritt(40);
        // Rows generated from bodies that are not stored would belong to no body: the bodies, the
        // room, their envelope rows and the room's figures after those rows are stored together,
        // and after a failure (its boxes shown) nothing of it is and the editor does not open.
        QString sLueftung, sWBR;
        const bool bGespeichert = SpeichereAlsEineAktion([&](TRaeumeDienst* raeume) {
            // The editor opens to edit what it stores: on a database that cannot store it does
            // not open, whether or not this store would change anything (each click alike).
            platform::db::requireWritable(frm.sAliasTemp);
            const platform::FailureMark fehler;
            IDsEintragen();
            if (fehler.failed() || !VolumenDatenSpeichern())
                return false;
            frm.Modell().RaumSpeichern();
            if (fehler.failed())
                return false;
            // The room page's losses as shown at the click (the save put them into the model).
            const TQOR_VolumenZeile& raum = frm.Modell().Raum();
            sLueftung = raum.sHeizlastLuefV;
            sWBR = ZahlText(raum.dTranWBR);
            ZeigeFortschritt(50);
            if (GrdVolumen->rows() > 1 && !ErzeugeKorrekturflaechen())
                return false;
            // Rebuilt rows that differ from those the figures were computed from: the figures
            // follow them in this action, so that no end of the run (a kill included) leaves
            // them apart.
            const bool bNeu = !zeilenVorher || zeilenVorher != HuellZeilen(frm.sAliasTemp, *m_raumImGrid);
            return !bNeu || !raeume || raeume->RaumNeuBerechnen();
        });
        bVerweigert = !bGespeichert;
        if (bGespeichert) {
            ZeigeFortschritt(80);
            THuellEditorAufruf aufruf{sLueftung, sWBR, QStringLiteral("0000"), 1, {}, {}};
            // Each save in the editor stores the room's figures with its rows; after a save that
            // was rolled back the room page and the model show the stored room.
            if (HaeltAktuellenRaum()) {
                if (TRaeumeDienst* raeume = frm.FindeDienst<TRaeumeDienst>()) {
                    aufruf.nachher = [raeume] { return raeume->RaumNeuBerechnen(); };
                    aufruf.verworfen = [this] { frm.Modell().RaumLaden(); };
                }
            }
            ZeigeFortschritt(90);
            iErgebnis = frm.Dienst<THuellflaechenDienst>().BearbeiteHuellflaechen(aufruf);
            bGeoeffnet = true;
            if (iErgebnis == 1 || iErgebnis == 2) {
                const QString sFlag = QString::number(iErgebnis);
                for (int r = 1; r < GrdVolumen->rows(); ++r)
                    GrdVolumen->setCell(iSpalteUebernommen, r, sFlag);
                SetzeZellenStatus();
                // Taken over: the figures are recomputed, shown and saved, together with the
                // bodies' new lock. A cancel stores nothing: what the editor stored, it stored
                // together with the room's figures.
                SpeichereAlsEineAktion([&](TRaeumeDienst* raeume) {
                    if (raeume && !raeume->RaumNeuBerechnen())
                        return false;
                    return VolumenDatenSpeichern();
                });
            }
        }
    }
    PB2->hide();
    LabH2->hide();
    BtnFlaeche->setEnabled(true);
    // A refused store leaves the page where it was, so that the planner's next click lands where
    // it was aimed. Back to the dimensions, or a check that failed (it selected its cell there):
    // the page "Abmessungen"; otherwise the heating surfaces of the circuit's kind.
    if (bVerweigert)
        return;
    if (!bGeoeffnet || iErgebnis >= 2) {
        platform::activatePage(frm.TabLueftung);
    } else {
        const THeizkreisDienst* kreis = frm.FindeDienst<THeizkreisDienst>();
        platform::activatePage(kreis && kreis->IstFBH() ? frm.TabFBH : frm.TabHKV);
    }
}
