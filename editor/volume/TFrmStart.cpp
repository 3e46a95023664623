/*
 * Fills the tab pages with clickable pictures, one per body code, and turns a left click into the
 * chosen code. FuelleSeite loads the pictures during construction and files them by code in two
 * maps: the labels, which eventFilter searches to find out what was clicked, and the images, which
 * Skizze hands to the body table. A click runs through eventFilter and BildKlick to accept(); the
 * button and the keys run through BtnExitClick to reject(), which first sets the code to 0.
 */
#include "editor/volume/TFrmStart.h"

#include "editor/frame/Bilder.h"
#include "editor/volume/Koerperkatalog.h"

#include "platform/ui/Widgets.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using platform::Element;

namespace {

constexpr int iSpaltenJeSeite = 4;

// The page starts without a parent; addTab hands it over to the tab widget, which then owns it.
QWidget* Seite(QTabWidget* pSeiten, const char* sName, const QString& sTitel) {
    auto* p = Element<QWidget>(nullptr, sName);
    pSeiten->addTab(p, sTitel);
    return p;
}

} // namespace

TFrmStart::TFrmStart(QWidget* pEigentuemer, const QString& sAlias)
    : QDialog(pEigentuemer, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FrmStart"));
    platform::setColor(this, Qt::white);
    auto* v = new QVBoxLayout(this);
    PC1 = Element<QTabWidget>(this, "PC1");
    v->addWidget(PC1, 1);
    TabVuF = Seite(PC1, "TabVuF", QStringLiteral("Volumen- und Flächen"));
    TabVoK = Seite(PC1, "TabVoK", QStringLiteral("nur Volumenerfassung oder Korrektur"));
    auto* vuf = new QVBoxLayout(TabVuF);
    PC2 = Element<QTabWidget>(TabVuF, "PC2");
    vuf->addWidget(PC2);
    TabVoll = Seite(PC2, "TabVoll", QStringLiteral("Räume"));
    TabDach = Seite(PC2, "TabDach", QStringLiteral("Dachräume"));
    TabGaube = Seite(PC2, "TabGaube", QStringLiteral("Gauben"));
    TabVorRueck = Seite(PC2, "TabVorRueck", QStringLiteral("Vorsprung / Rücksprung"));
    FuelleSeite(TabVoll, int(TKoerperSeite::Raeume), sAlias);
    FuelleSeite(TabDach, int(TKoerperSeite::Dachraeume), sAlias);
    FuelleSeite(TabGaube, int(TKoerperSeite::Gauben), sAlias);
    FuelleSeite(TabVorRueck, int(TKoerperSeite::VorRueck), sAlias);
    // Has to be filled last: FuelleSeite adds the sketch of code 10 on this page only if no page
    // has put that code into m_bilder by then.
    FuelleSeite(TabVoK, int(TKoerperSeite::Volumen), sAlias);

    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Abbrechen"));
    // Buttons in a QDialog are auto-default, so Enter would press this one on key down, ahead of
    // the handling on release.
    BtnExit->setAutoDefault(false);
    v->addWidget(BtnExit, 0, Qt::AlignRight);
    connect(BtnExit, &QPushButton::clicked, this, &TFrmStart::BtnExitClick);
    resize(752, 548);
}

// Lays out the offered bodies of one catalogue page as title and picture pairs, and also loads the
// pictures of those not offered. The codes listed for the page need a catalogue entry, because art
// is used without a null check.
void TFrmStart::FuelleSeite(QWidget* pSeite, int iSeite, const QString& sAlias) {
    auto* v = new QVBoxLayout(pSeite);
    v->addWidget(new QLabel(QStringLiteral("Klicken Sie auf die gewünschte Abbildung."), pSeite));
    auto* g = new QGridLayout;
    v->addLayout(g);
    v->addStretch(1);
    int iPlatz = 0;
    for (int iCode : KoerperAufSeite(TKoerperSeite(iSeite))) {
        const TKoerperArt* art = KoerperArt(iCode);
        auto* bild = Element<QLabel>(pSeite, QStringLiteral("Image%1").arg(iCode).toUtf8().constData());
        bild->setPixmap(LadeBildNachName(sAlias, Bilder::Koerper(iCode)));
        // Taken from the label in the picture's own size: setScaledContents below only stretches
        // what is painted, not the stored pixmap.
        m_skizzen.insert(iCode, bild->pixmap().toImage());
        bild->setFixedSize(art->iBildBreite, art->iBildHoehe);
        bild->setScaledContents(true);
        bild->setCursor(Qt::PointingHandCursor);
        bild->installEventFilter(this);
        // A code belongs on one page only. A second insert would replace the first label, and
        // eventFilter would no longer recognise clicks on that one.
        m_bilder.insert(iCode, bild);
        if (!art->bAngeboten) {
            // Kept as the sketch of stored rows with this code; never offered.
            bild->hide();
            // Skips the layout and the place counter, so a hidden body leaves no gap between the
            // offered ones.
            continue;
        }
        auto* titel = new QLabel(art->sBildtitel, pSeite);
        // Each line of bodies takes two grid rows, title above picture. Place 5 gives 5 / 4 * 2 =
        // row 2 and column 1, with its picture in row 3.
        const int r = iPlatz / iSpaltenJeSeite * 2, c = iPlatz % iSpaltenJeSeite;
        g->addWidget(titel, r, c, Qt::AlignLeft | Qt::AlignBottom);
        g->addWidget(bild, r + 1, c, Qt::AlignLeft | Qt::AlignTop);
        ++iPlatz;
    }
    // The code 10 (base row) has a sketch but lives on no page.
    if (TKoerperSeite(iSeite) == TKoerperSeite::Volumen && !m_bilder.contains(10)) {
        auto* bild = Element<QLabel>(pSeite, "Image10");
        bild->setPixmap(LadeBildNachName(sAlias, Bilder::Koerper(10)));
        m_skizzen.insert(10, bild->pixmap().toImage());
        bild->hide();
        m_bilder.insert(10, bild);
    }
}

void TFrmStart::SetzePosition(int iTop, int iLeft) {
    // Kept whole on a small screen.
    QPoint p(iLeft, iTop);
    if (const QScreen* bs = screen()) {
        const QRect r = bs->availableGeometry();
        // QRect::right() is the last pixel inside, hence the + 1. With pixels 0 to 1919 available
        // and a width of 752, a left of 1900 becomes 1168. The outer max wins on a screen smaller
        // than the window, so the top left corner stays visible.
        p.setX(std::max(r.left(), std::min(p.x(), r.right() + 1 - width())));
        p.setY(std::max(r.top(), std::min(p.y(), r.bottom() + 1 - height())));
    }
    move(p);
    PC1->setCurrentWidget(TabVuF);
    PC2->setCurrentWidget(TabVoll);
}

void TFrmStart::BildKlick(int iCode) {
    const TKoerperArt* art = KoerperArt(iCode);
    if (!art || !art->bAngeboten)
        return;
    // Set before accept(), so that code reacting to the close already finds the new choice.
    iKoerper = iCode;
    accept();
}

void TFrmStart::BtnExitClick() {
    iKoerper = 0;
    reject();
}

// Enter and Escape cancel like "Abbrechen": keeping the previous choice would apply it again to
// the row and could change its type.
void TFrmStart::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Return || iTaste == Qt::Key_Enter || iTaste == Qt::Key_Escape)
        BtnExitClick();
}

QImage TFrmStart::Skizze(int iCode) const {
    return m_skizzen.value(iCode);
}

// Watches the picture labels, since a QLabel has no clicked signal. The release of the left button
// counts, and returning true ends the event there; other events go on to QDialog.
bool TFrmStart::eventFilter(QObject* pObjekt, QEvent* pEreignis) {
    if (pEreignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(pEreignis)->button() == Qt::LeftButton) {
        for (auto it = m_bilder.cbegin(); it != m_bilder.cend(); ++it)
            if (it.value() == pObjekt) {
                BildKlick(it.key());
                return true;
            }
    }
    return QDialog::eventFilter(pObjekt, pEreignis);
}

// QDialog would close on Escape and press a default button on Enter while the key goes down;
// the picker answers on the key's release.
void TFrmStart::keyPressEvent(QKeyEvent* pEreignis) {
    const int k = pEreignis->key();
    if (k == Qt::Key_Escape || k == Qt::Key_Return || k == Qt::Key_Enter) {
        pEreignis->accept();
        return;
    }
    QDialog::keyPressEvent(pEreignis);
}

void TFrmStart::keyReleaseEvent(QKeyEvent* pEreignis) {
    // May already close the dialog; reject() hides it without deleting it, so the base call below
    // still has a valid object.
    FormKeyUp(pEreignis->key());
    QDialog::keyReleaseEvent(pEreignis);
}
