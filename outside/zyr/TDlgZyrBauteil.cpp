/*
 * Builds the window for one own component and, unless it is view only, carries the entries back to
 * the database. The constructor copies the row it is given and fills the controls from that copy.
 * The save handler puts the entries into a second copy, checks them there and passes it to
 * zyr::Speichere. Only after a successful write does the second copy replace the first and the
 * window close, so Zeile() gives either the row as handed in or the row as stored.
 */
#include "outside/zyr/TDlgZyrBauteil.h"

#include "outside/zyr/ZyrBauteile.h"

#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Widgets.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using platform::Element;

namespace {

// No value shows as an empty field, which LiesWert turns back into no value, so an untouched blank
// does not become 0.
QString Zahltext(const std::optional<double>& w) {
    return w ? platform::generalNumberText(*w) : QString();
}

// A number of a field: empty gives none; false when the text is no number or leaves the range.
bool LiesWert(QLineEdit* pFeld, const QString& sName, double dMin, double dMax, std::optional<double>& wert) {
    const QString s = pFeld->text().trimmed();
    // Cleared first, so an emptied field removes the number that came in with the row copy.
    wert.reset();
    if (s.isEmpty())
        return true;
    bool bOk = false;
    const double d = platform::parseNumber(s, &bOk);
    // The lower bound is excluded and the upper one included: with 0 and 10, an entry of 0 is
    // refused and 10 is accepted.
    if (!bOk || d <= dMin || d > dMax) {
        platform::showMessage(QStringLiteral("Bitte geben Sie für den %1 eine Zahl größer als %2 und höchstens "
                                             "%3 ein.")
                                  .arg(sName, platform::generalNumberText(dMin), platform::generalNumberText(dMax)),
                              QStringLiteral("Wertebereichsprüfung"), platform::Buttons::Ok,
                              platform::Icon::Warning);
        pFeld->setFocus();
        return false;
    }
    wert = d;
    return true;
}

} // namespace

TDlgZyrBauteil::TDlgZyrBauteil(const TZYR_IstbZeile& zeile, bool bNurAnzeigen, QWidget* pEltern)
    : QDialog(pEltern), z(zeile), bFenster(zeile.sBauteil == QLatin1String("Fenster")) {
    setObjectName(QStringLiteral("TDlgZyrBauteil"));
    setWindowTitle(QStringLiteral("Eigenes Bauteil ") + z.sCode +
                   (bNurAnzeigen ? QStringLiteral(" (nur Anzeige)") : QString()));
    auto* l = new QVBoxLayout(this);
    auto* f = new QFormLayout();
    LblBauteil = Element<QLabel>(this, "LblBauteil", z.sBauteil);
    EdBeschreibung = Element<QPlainTextEdit>(this, "EdBeschreibung");
    EdBeschreibung->setPlainText(z.sBeschreibung);
    EdBeschreibung->setFixedHeight(60);
    EdErstellungszeitraum = Element<QLineEdit>(this, "EdErstellungszeitraum", z.sErstellungszeitraum);
    EdErstellungszeitraum->setMaxLength(20);
    EdUWert = Element<QLineEdit>(this, "EdUWert", Zahltext(z.dKWert));
    LblGWert = Element<QLabel>(this, "LblGWert", QStringLiteral("g-Wert:"));
    EdGWert = Element<QLineEdit>(this, "EdGWert", Zahltext(z.dGWert));
    EdQuelle = Element<QLineEdit>(this, "EdQuelle", z.sQuelle);
    EdQuelle->setMaxLength(50);
    f->addRow(QStringLiteral("Bauteil:"), LblBauteil);
    f->addRow(QStringLiteral("Beschreibung:"), EdBeschreibung);
    f->addRow(QStringLiteral("Erstellungszeitraum:"), EdErstellungszeitraum);
    f->addRow(QStringLiteral("U-Wert [W/(m² K)]:"), EdUWert);
    f->addRow(LblGWert, EdGWert);
    f->addRow(QStringLiteral("Quelle U-Wert:"), EdQuelle);
    // The g-value is shown for windows alone; otherwise label and field are both hidden, and
    // saving leaves the field unread.
    LblGWert->setVisible(bFenster);
    EdGWert->setVisible(bFenster);
    l->addLayout(f);
    ImBauteil = Element<QLabel>(this, "ImBauteil");
    ImBauteil->setFixedHeight(190);
    ImBauteil->setAlignment(Qt::AlignCenter);
    QImage bild;
    // A missing or undecodable sketch leaves the label blank at its fixed height; a picture is
    // scaled to that height with its proportions kept.
    if (!z.bBauteilskizze.isEmpty() && bild.loadFromData(z.bBauteilskizze))
        ImBauteil->setPixmap(QPixmap::fromImage(bild).scaledToHeight(190, Qt::SmoothTransformation));
    l->addWidget(ImBauteil);

    auto* knoepfe = new QHBoxLayout();
    knoepfe->addStretch(1);
    BtnSpeichern = Element<QPushButton>(this, "BtnSpeichern", QStringLiteral("&Speichern"));
    BtnSchliessen = Element<QPushButton>(this, "BtnSchliessen",
                                         bNurAnzeigen ? QStringLiteral("&Schließen") : QStringLiteral("&Abbrechen"));
    knoepfe->addWidget(BtnSpeichern);
    knoepfe->addWidget(BtnSchliessen);
    l->addLayout(knoepfe);
    BtnSpeichern->setVisible(!bNurAnzeigen);
    BtnSpeichern->setDefault(!bNurAnzeigen);
    for (QLineEdit* e : {EdErstellungszeitraum, EdUWert, EdGWert, EdQuelle})
        e->setReadOnly(bNurAnzeigen);
    EdBeschreibung->setReadOnly(bNurAnzeigen);
    connect(BtnSpeichern, &QPushButton::clicked, this, [this] { BtnSpeichernClick(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    // The height is asked for only now, when the layouts hold all their rows.
    resize(560, sizeHint().height());
}

void TDlgZyrBauteil::BtnSpeichernClick() {
    TZYR_IstbZeile neu = z;
    // Trimming comes before the cut to 255 characters, so leading blanks use up none of them and a
    // text of blanks alone counts as empty. The cut is made here because a plain text edit has no
    // maximum length of its own.
    neu.sBeschreibung = EdBeschreibung->toPlainText().trimmed().left(255);
    if (neu.sBeschreibung.isEmpty()) {
        platform::showMessage(QStringLiteral("Bitte geben Sie eine Beschreibung ein."), QStringLiteral("Hinweis"));
        EdBeschreibung->setFocus();
        return;
    }
    neu.sErstellungszeitraum = EdErstellungszeitraum->text();
    neu.sQuelle = EdQuelle->text();
    if (!LiesWert(EdUWert, QStringLiteral("U-Wert"), 0, 10, neu.dKWert))
        return;
    // For other components the check is skipped, and neu keeps the g-value it was copied with.
    if (bFenster && !LiesWert(EdGWert, QStringLiteral("g-Wert"), 0, 1, neu.dGWert))
        return;
    // A failed write leaves z as it was and the window open with the entries, so the user can try
    // again.
    if (!zyr::Speichere(neu))
        return;
    z = neu;
    accept();
}
