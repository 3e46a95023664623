// Pictures of the tab pages: the window puts the picture controls on their pages and loads each
// picture from the picture table QOR_Bilder the first time its page is shown (LadeBild).
#include "editor/frame/TFrmVol.h"
#include "schema/Spalten.h"

#include "editor/frame/Bilder.h"
#include "editor/frame/Steuerelemente.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WrappingRow.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

#include <functional>

namespace B = Spalten::QOR_Bilder;

namespace {

// Tag of a picture control: 22 while its picture is to be loaded, 0 once it is.
constexpr int iZuLaden = 22;
const char* const sTag = "Tag";

// Holds the place of a picture and the layers over it in a page's layout. The picture controls
// stay direct children of the page (LadeBild looks for them there) and are laid over this place;
// its size follows the largest picture loaded.
class TBildplatz : public QWidget {
public:
    explicit TBildplatz(QWidget* pSeite) : QWidget(pSeite) {}
    void Ebene(QLabel* pBild) {
        m_ebenen << pBild;
        pBild->installEventFilter(this);
        Anordnen();
    }
    QSize sizeHint() const override {
        QSize s;
        for (const QLabel* b : m_ebenen)
            s = s.expandedTo(b->pixmap().size());
        return s;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The place stands in pZwischen (a row of the page): the layers follow it when that moves.
    void FolgeZwischen(QWidget* pZwischen) {
        m_zwischen = pZwischen;
        pZwischen->installEventFilter(this);
    }

protected:
    void moveEvent(QMoveEvent*) override { Anordnen(); }
    void resizeEvent(QResizeEvent*) override { Anordnen(); }
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_zwischen) {
            if (e->type() == QEvent::Move || e->type() == QEvent::Resize)
                Anordnen();
        } else if (e->type() == QEvent::Resize) {
            // A layer that got its picture may make the place larger.
            updateGeometry();
        }
        return QWidget::eventFilter(watched, e);
    }

private:
    // The layers keep the stacking of their creation (each over the one before); a panel that
    // covers the whole page stays over them. They are children of the page, the place may lie
    // deeper.
    void Anordnen() {
        for (QLabel* b : m_ebenen)
            b->setGeometry(QRect(mapTo(b->parentWidget(), QPoint(0, 0)), b->size()));
    }
    QList<QLabel*> m_ebenen;
    QWidget* m_zwischen = nullptr;
};

} // namespace

QLabel* TFrmVol::NeuesBildfeld(QWidget* pSeite, const char* sName, bool bSichtbar) {
    auto* p = Element<QLabel>(pSeite, sName);
    p->setProperty(sTag, iZuLaden);
    p->setVisible(bSichtbar);
    return p;
}

// Pictures of a page in a grid of iSpalten columns, each under its caption, in the given order;
// the page's layout ends with them.
QList<QLabel*> TFrmVol::BilderMitTitel(QWidget* pSeite, const QList<std::pair<const char*, QString>>& bilder,
                                       int iSpalten, bool bUmbruch) {
    auto* raster = new QGridLayout;
    QList<QLabel*> felder;
    for (qsizetype i = 0; i < bilder.size(); ++i) {
        auto* titel = new QLabel(bilder[i].second, pSeite);
        titel->setWordWrap(bUmbruch);
        QLabel* bild = NeuesBildfeld(pSeite, bilder[i].first);
        const int zeile = int(i / iSpalten) * 2, spalte = int(i % iSpalten);
        raster->addWidget(titel, zeile, spalte);
        raster->addWidget(bild, zeile + 1, spalte, Qt::AlignLeft | Qt::AlignTop);
        felder << bild;
    }
    SeitenLayout(pSeite)->addLayout(raster);
    SeitenLayout(pSeite)->addStretch(1);
    return felder;
}

void TFrmVol::AufbauBilder() {
    // About page: the picture exists already (help menu); it is loaded like the others.
    Image18->setProperty(sTag, iZuLaden);

    // Information page: four benefits of balancing and the heat-pump picture, each under its caption.
    const QList<QLabel*> infoFelder = BilderMitTitel(
        TabInfo,
        {{"Image9", QStringLiteral("Ausreichende Vorlauftemperatur einstellen")},
         {"Image10", QStringLiteral("Voreinstellung: max. Wassermenge begrenzen")},
         {"Image11", QStringLiteral("Pumpenstrom sparen durch korrekte Einstellung")},
         {"Image12", QStringLiteral("Brennwerttauglichkeit durch Rücklauftemperatur sicherstellen")},
         {"Image20", QStringLiteral("Wärmepumpentaugliche Anlage auslegen")}},
        3, true);
    Image9 = infoFelder[0];
    Image10 = infoFelder[1];
    Image11 = infoFelder[2];
    Image12 = infoFelder[3];
    Image20 = infoFelder[4];

    // Plant-components page: the plant scheme with its underfloor and riser variants over it.
    auto* schema = new TBildplatz(TabAnlKomp);
    schema->setObjectName(QStringLiteral("PnlAnlagenschema"));
    PnlAnlagenschema = schema;
    ImageO = NeuesBildfeld(TabAnlKomp, "ImageO");
    ImageFBH = NeuesBildfeld(TabAnlKomp, "ImageFBH", false);
    ImageStrang = NeuesBildfeld(TabAnlKomp, "ImageStrang", false);
    for (QLabel* b : {ImageO, ImageFBH, ImageStrang})
        schema->Ebene(b);
    // The scheme heads the page.
    SeitenLayout(TabAnlKomp)->insertWidget(0, schema, 0, Qt::AlignLeft);

    // Special fittings: the seven fittings under their names.
    const QList<QLabel*> sonderFelder =
        BilderMitTitel(TabSonder,
                       {{"Image2", QStringLiteral("Flügelrad-Wärmemengenzähler ")},
                        {"Image3", QStringLiteral("Ultraschall Wärmengenzähler  ")},
                        {"Image4", QStringLiteral("Schmutzfänger")},
                        {"Image5", QStringLiteral("Schwerkraftbremse")},
                        {"Image6", QStringLiteral("Rückschlagventil")},
                        {"Image7", QStringLiteral("Plattenwärmetauscher ")},
                        {"Image8", QStringLiteral("Schnellentlüfter")}},
                       4, false);
    Image2 = sonderFelder[0];
    Image3 = sonderFelder[1];
    Image4 = sonderFelder[2];
    Image5 = sonderFelder[3];
    Image6 = sonderFelder[4];
    Image7 = sonderFelder[5];
    Image8 = sonderFelder[6];

    // Circuit page and results page: the circuit's picture with the underfloor variant over it
    // (created after it, so that it covers the radiators while it is shown).
    auto* kreis = new TBildplatz(TabHK);
    kreis->setObjectName(QStringLiteral("PnlHeizkreisbild"));
    Image14 = NeuesBildfeld(TabHK, "Image14");
    ImFBH1 = NeuesBildfeld(TabHK, "ImFBH1", false);
    kreis->Ebene(Image14);
    kreis->Ebene(ImFBH1);
    SeitenLayout(TabHK)->addWidget(kreis, 0, Qt::AlignLeft);
    auto* ergebnis = new TBildplatz(TabHKErg);
    ergebnis->setObjectName(QStringLiteral("PnlErgebnisbild"));
    PnlErgebnisbild = ergebnis;
    Image1 = NeuesBildfeld(TabHKErg, "Image1");
    ImFBH2 = NeuesBildfeld(TabHKErg, "ImFBH2", false);
    ergebnis->Ebene(Image1);
    ergebnis->Ebene(ImFBH2);
    // The results page holds more than a screen's height: the circuit's picture stands beside
    // the hints, so that the grid and the charts keep theirs; under them where the page is too
    // narrow for both.
    QVBoxLayout* erg = SeitenLayout(TabHKErg);
    const int iHinweise = erg->indexOf(PageControl3);
    erg->removeWidget(PageControl3);
    auto* zeile = new platform::WrappingRow(TabHKErg);
    zeile->setObjectName(QStringLiteral("PnlHinweiseUndBild"));
    zeile->addWidget(PageControl3, 1);
    zeile->addWidget(ergebnis, 0, Qt::AlignTop);
    ergebnis->FolgeZwischen(zeile);
    erg->insertWidget(iHinweise, zeile, 2);

    // Each page loads its pictures when it becomes visible.
    platform::onShow(TabUeber, [this] { TabUeberShow(); });
    platform::onShow(TabInfo, [this] { TabInfoShow(); });
    platform::onShow(TabAnlKomp, [this] { TabAnlKompShow(); });
    platform::onShow(TabSonder, [this] { TabSonderShow(); });
    platform::onShow(TabHK, [this] { TabHKShow(); });
    platform::onShow(TabHKErg, [this] { TabHKErgShow(); });
}

void TFrmVol::ZeigeFBHBilder(bool bFBH) {
    for (QLabel* b : {ImageFBH, ImFBH1, ImFBH2})
        b->setVisible(bFBH);
}

void TFrmVol::ZeigeStrangBild(bool bStrang) {
    ImageStrang->setVisible(bStrang);
}

QWidget& TFrmVol::Anlagenschema() {
    return *PnlAnlagenschema;
}

// Image20 holds its picture as part of the window, whatever the table holds under its control
// name: it comes from the window's own entry of the picture table. (The radiator page's pictures
// are the surfaces' own.)
void TFrmVol::LadeFensterBilder() {
    const QPixmap bild = LadeBildNachName(sAliasMain, QStringLiteral("TFrmVol.") + Image20->objectName());
    Image20->setPixmap(bild);
    Image20->resize(bild.size());
}

void TFrmVol::LadeBild(const QString& sName, QWidget* pSeite) {
    // The first direct child of the page with that name ends the search; only a control still
    // waiting for its picture is loaded.
    QLabel* pBild = nullptr;
    for (QObject* o : pSeite->children())
        if (o->objectName() == sName) {
            pBild = qobject_cast<QLabel*>(o);
            break;
        }
    if (!pBild || pBild->property(sTag).toInt() != iZuLaden)
        return;
    QPixmap bild;
    bool bGefunden = false;
    try {
        if (!QBMP)
            QBMP = std::make_unique<platform::db::Query>(
                sAliasMain,
                platform::db::sqlText("SELECT", B::Bild, "FROM", B::Tabelle, "WHERE", B::Name, "= :Name"));
        QBMP->bind(QStringLiteral(":Name"), sName);
        QBMP->open();
        // Names compare exactly; of two rows of one name the first in the table's order counts.
        if (!QBMP->isEmpty()) {
            QBMP->first();
            bGefunden = bild.loadFromData(QBMP->fieldValue(B::Bild).toByteArray());
        }
        QBMP->close();
    } catch (const platform::db::DbError& e) {
        QBMP.reset();
        bBildFehler = true;
        platform::showDbError(QStringLiteral("Fehler beim DB-Zugriff! LadeBild\n"), e.message());
        return;
    }
    if (!bGefunden) {
        // The control stays empty and is looked up again at the next show; the log says it once.
        if (!slFehlendeBilder.contains(sName)) {
            slFehlendeBilder << sName;
            StartLogSchreiben(QStringLiteral("LadeBild: kein Bild '%1' in QOR_Bilder").arg(sName));
            StartLogSpeichern();
        }
        return;
    }
    pBild->setPixmap(bild);
    pBild->resize(bild.size());
    pBild->setMinimumSize(bild.size());
    pBild->setProperty(sTag, 0);
}

// After a database error the page's remaining pictures wait for its next show: one pair of
// boxes per show, not one per picture.
void TFrmVol::LadeSeitenBilder(QWidget* pSeite) {
    bBildFehler = false;
    for (const Bilder::TSeite& s : Bilder::Seiten())
        if (s.sSeite == pSeite->objectName())
            for (const QString& n : s.slNamen) {
                LadeBild(n, pSeite);
                if (bBildFehler)
                    return;
            }
}

void TFrmVol::TabUeberShow() {
    LadeSeitenBilder(TabUeber);
}
void TFrmVol::TabInfoShow() {
    LadeSeitenBilder(TabInfo);
}
void TFrmVol::TabAnlKompShow() {
    LadeSeitenBilder(TabAnlKomp);
}
void TFrmVol::TabSonderShow() {
    LadeSeitenBilder(TabSonder);
}
void TFrmVol::TabHKShow() {
    LadeSeitenBilder(TabHK);
}
void TFrmVol::TabHKErgShow() {
    LadeSeitenBilder(TabHKErg);
}
