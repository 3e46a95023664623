/*
 * Builds and runs the dialog in which a component is entered by hand: description, U-value, a
 * G-value for windows, source, web link, PDF path and picture. InitManErfassung and
 * SetBauteilWerte fill it, and the getters read the fields back. An imported picture passes the
 * checks of LiesBild and is redrawn into the member bild, which ZeigeBild displays and BildDaten
 * turns into PNG bytes. Übernehmen closes the dialog only when the required fields are filled and
 * the long texts fit. Links and PDF paths are checked before the desktop opens them.
 */
#include "catalogue/TDlgManErfassung.h"

#include "catalogue/Bauteilcodes.h"
#include "catalogue/ManErfassung.h"
#include "catalogue/TMEdit.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Element;

namespace {

const QString sFenster = QStringLiteral("Fenster");
// Pictures are components' sketches and photos: far below these limits.
constexpr qint64 iMaxBildBytes = 20 * 1024 * 1024;
// Compared with the size the reader reports before the pixels are decoded: 10000 x 10000 pixels at
// four bytes each would already take about 400 MB.
constexpr int iMaxBildSeite = 10000;
// The widest picture kept: ten times as wide as high.
constexpr int iMaxBildBreite = 10 * iManBildHoehe;

void Hinweis(const QString& sText) {
    platform::showMessage(sText, QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Information);
}

void Fehler(const QString& sText) {
    platform::showMessage(sText, QStringLiteral("Fehler"), platform::Buttons::Ok, platform::Icon::Error);
}

QPlainTextEdit* Memo(QWidget* pEltern, const char* pName, int iHoehe) {
    auto* p = Element<QPlainTextEdit>(pEltern, pName);
    p->setFixedSize(330, iHoehe);
    p->setTabChangesFocus(true);
    return p;
}

QToolButton* Knopf(QWidget* pEltern, const char* pName, QStyle::StandardPixmap symbol, const QString& sHinweis) {
    auto* p = Element<QToolButton>(pEltern, pName);
    p->setIcon(pEltern->style()->standardIcon(symbol));
    p->setToolTip(sHinweis);
    p->setAutoRaise(true);
    // Without focus of its own the button leaves the cursor in the field being edited and stays
    // out of the tab order.
    p->setFocusPolicy(Qt::NoFocus);
    return p;
}

// A number of a numeric field for the required-field check: anything that is no number counts as 0.
double Zahl(const QString& s) {
    std::optional<double> w;
    return ZahlAusText(s, w) && w ? *w : 0;
}

} // namespace

TDlgManErfassung::TDlgManErfassung(QWidget* pOwner) : QDialog(pOwner) {
    BaueForm();
}

// The child fields are deleted only in the QWidget destructor, when this class's own members are
// already gone. An exit handler running at that point would work on a dialog that is half
// destroyed, so the handlers go first.
TDlgManErfassung::~TDlgManErfassung() {
    // A window being destroyed reports no exits of its fields.
    platform::removeExitHandlers(this);
}

// Lays out the fields on the left, the picture area on the right and the buttons and status bar
// below, then connects the signals. The initial state is set at the end, because SetzeUwertTool
// and ZeigeBild work on widgets that have to exist by then.
void TDlgManErfassung::BaueForm() {
    setObjectName(QStringLiteral("TDlgManErfassung"));
    setWindowTitle(QStringLiteral("Manuelle Erfassung"));
    // Only the title is asked for, so the window gets no close button; the user leaves through the
    // two push buttons or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* pHaupt = new QVBoxLayout(this);
    pHaupt->setContentsMargins(0, 0, 0, 0);
    pHaupt->setSpacing(0);
    auto* pMitte = new QHBoxLayout();
    pMitte->setContentsMargins(12, 10, 12, 6);
    pMitte->setSpacing(16);
    pHaupt->addLayout(pMitte, 1);

    auto* g = new QGridLayout();
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    pMitte->addLayout(g, 1);
    const auto label = [this](const char* pName, const QString& sText) {
        auto* l = Element<QLabel>(this, pName, sText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    lblBeschreibung = label("lblBeschreibung", QStringLiteral("Beschreibung *"));
    EdBeschreibung = Memo(this, "EdBeschreibung", 37);
    lblErstellungszeitraum = label("lblErstellungszeitraum", QStringLiteral("Erstellungszeitraum"));
    EdErstellungszeitraum = Element<QLineEdit>(this, "EdErstellungszeitraum");
    // A line edit stops input at its limit by itself. QPlainTextEdit has no such limit, so the
    // three memo fields are checked by PruefeLaenge on Übernehmen.
    EdErstellungszeitraum->setMaxLength(iMaxErstellungszeitraum);
    EdErstellungszeitraum->setFixedWidth(330);
    lblUwert = label("lblUwert", QStringLiteral("U-Wert *"));
    MedUwert = Element<TMEdit>(this, "MedUwert");
    lblGwert = label("lblGwert", QStringLiteral("G-Wert *"));
    MedGwert = Element<TMEdit>(this, "MedGwert");
    // As the form stores them: the text "0" first, then numeric mode.
    for (TMEdit* m : {MedUwert, MedGwert}) {
        m->SetText(QStringLiteral("0"));
        m->SumFormat = true;
        m->setFixedWidth(120);
    }
    lblQuelleUwert = label("lblQuelleUwert", QStringLiteral("Quelle U-Wert"));
    EdQuelleUwert = Element<QLineEdit>(this, "EdQuelleUwert");
    EdQuelleUwert->setMaxLength(iMaxQuelle);
    EdQuelleUwert->setFixedWidth(330);
    lblOnlineUwertLink = label("lblOnlineUwertLink", QStringLiteral("Online U-Wert Link"));
    EdOnlineUwertLink = Memo(this, "EdOnlineUwertLink", 63);
    sbUwertTool = Knopf(this, "sbUwertTool", QStyle::SP_DriveNetIcon, QStringLiteral("U-Wert Tool im Internet aufrufen"));
    lblPdf = label("lblPdf", QStringLiteral("Pfad zu PDF Datei"));
    EdPdfPath = Memo(this, "EdPdfPath", 63);
    sbPdf = Knopf(this, "sbPdf", QStyle::SP_FileIcon, QStringLiteral("PDF Datei anzeigen"));

    // The unit stands at the right end of the U-value's row.
    auto* pUZeile = new QHBoxLayout();
    pUZeile->addWidget(MedUwert);
    pUZeile->addStretch(1);
    pUZeile->addWidget(new QLabel(QStringLiteral("W/(m2 K)"), this));
    // r is the current grid row and moves on with the last item of a row. In the link and PDF rows
    // that is the button in column 2, so the field before it uses r unchanged.
    int r = 0;
    g->addWidget(lblBeschreibung, r, 0);
    g->addWidget(EdBeschreibung, r++, 1);
    g->addWidget(lblErstellungszeitraum, r, 0);
    g->addWidget(EdErstellungszeitraum, r++, 1);
    g->addWidget(lblUwert, r, 0);
    g->addLayout(pUZeile, r++, 1);
    g->addWidget(lblGwert, r, 0);
    g->addWidget(MedGwert, r++, 1);
    g->addWidget(lblQuelleUwert, r, 0);
    g->addWidget(EdQuelleUwert, r++, 1);
    g->addWidget(lblOnlineUwertLink, r, 0);
    g->addWidget(EdOnlineUwertLink, r, 1);
    g->addWidget(sbUwertTool, r++, 2, Qt::AlignTop);
    g->addWidget(lblPdf, r, 0);
    g->addWidget(EdPdfPath, r, 1);
    g->addWidget(sbPdf, r++, 2, Qt::AlignTop);
    g->setColumnStretch(3, 1);
    // After seven rows r is 7, an empty row that takes up the spare height, so the rows above stay
    // together at the top.
    g->setRowStretch(r, 1);

    // The picture area: the two hints under the empty picture, the picture on top of them.
    auto* pRechts = new QVBoxLayout();
    pRechts->setSpacing(4);
    PnlBauteilbild = Element<QFrame>(this, "PnlBauteilbild");
    PnlBauteilbild->setFixedSize(271, 202);
    PnlBauteilbild->setFrameShape(QFrame::Panel);
    PnlBauteilbild->setFrameShadow(QFrame::Sunken);
    PnlBauteilbild->setCursor(Qt::PointingHandCursor);
    lblImportKlick = Element<QLabel>(PnlBauteilbild, "lblImportKlick",
                                     QStringLiteral("Hier klicken um ein Bild zu importieren"));
    lblImportKlick->setWordWrap(true);
    lblImportKlick->setAlignment(Qt::AlignCenter);
    lblImportKlick->setGeometry(20, 60, 231, 50);
    lblPixel = Element<QLabel>(PnlBauteilbild, "lblPixel", QStringLiteral("Bildgröße: 260 x 190 Pixel"));
    lblPixel->setAlignment(Qt::AlignCenter);
    lblPixel->setGeometry(20, 115, 231, 24);
    platform::setFontColor(lblPixel, Qt::red);
    ImgImBauteil = Element<QLabel>(PnlBauteilbild, "ImgImBauteil");
    // Exactly the 260 x 190 pixels named in the hint, nearly centred in the 271 x 202 panel: 5 and
    // 6 pixels remain at the sides, 6 above and 6 below. A change of one size has to be made in
    // all three places.
    ImgImBauteil->setGeometry(5, 6, 260, 190);
    ImgImBauteil->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ImgImBauteil->raise();
    // QFrame and QLabel have no clicked signal, so the panel and its three labels send their mouse
    // events through eventFilter.
    for (QWidget* w : std::initializer_list<QWidget*>{PnlBauteilbild, ImgImBauteil, lblImportKlick, lblPixel})
        w->installEventFilter(this);
    sbDeleteImage = Knopf(this, "sbDeleteImage", QStyle::SP_TrashIcon, QStringLiteral("Bild löschen"));
    pRechts->addWidget(PnlBauteilbild);
    pRechts->addWidget(sbDeleteImage, 0, Qt::AlignRight);
    pRechts->addStretch(1);
    pMitte->addLayout(pRechts);

    auto* pKnoepfe = new QHBoxLayout();
    pKnoepfe->setContentsMargins(12, 4, 12, 8);
    pKnoepfe->addStretch(1);
    bbtnUebernehmen = Element<QPushButton>(this, "bbtnUebernehmen", QStringLiteral("&Übernehmen"));
    bbtnUebernehmen->setDefault(true);
    bbtnAbbrechen = Element<QPushButton>(this, "bbtnAbbrechen", QStringLiteral("&Abbrechen"));
    for (QPushButton* b : {bbtnUebernehmen, bbtnAbbrechen}) {
        b->setMinimumWidth(110);
        pKnoepfe->addWidget(b);
    }
    pHaupt->addLayout(pKnoepfe);
    stbStatusBar = Element<QStatusBar>(this, "stbStatusBar");
    stbStatusBar->setSizeGripEnabled(false);
    auto* pPanel0 = new QLabel(stbStatusBar);
    pPanel0->setFixedWidth(400);
    stbStatusBar->addWidget(pPanel0);
    stbStatusBar->addWidget(new QLabel(QStringLiteral("* - Pflichtfelder"), stbStatusBar), 1);
    pHaupt->addWidget(stbStatusBar);

    setTabOrder(EdBeschreibung, EdErstellungszeitraum);
    setTabOrder(EdErstellungszeitraum, MedUwert);
    setTabOrder(MedUwert, MedGwert);
    setTabOrder(MedGwert, EdQuelleUwert);
    setTabOrder(EdQuelleUwert, EdOnlineUwertLink);
    setTabOrder(EdOnlineUwertLink, EdPdfPath);
    setTabOrder(EdPdfPath, bbtnUebernehmen);
    setTabOrder(bbtnUebernehmen, bbtnAbbrechen);

    connect(bbtnUebernehmen, &QPushButton::clicked, this, [this] { bbtnUebernehmenClick(); });
    connect(bbtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(sbUwertTool, &QToolButton::clicked, this, [this] { sbUwertToolClick(); });
    connect(sbPdf, &QToolButton::clicked, this, [this] { sbPdfClick(); });
    connect(sbDeleteImage, &QToolButton::clicked, this, [this] { sbDeleteImageClick(); });
    connect(EdOnlineUwertLink, &QPlainTextEdit::textChanged, this, [this] { SetzeUwertTool(); });

    // Has to be set before SetzeUwertTool, which enables the button if there is an address here
    // even when the link field is empty.
    sRechner = UWertRechnerAdresse();
    SetzeUwertTool();
    ZeigeBild();
    resize(900, 380);
    setMinimumSize(minimumSizeHint());
    platform::centreOnScreen(*this);
}

// Treats a mouse release on the panel or one of its direct children as a click on the picture.
// Returning true ends the event here; passed on, a release on a label would travel up to
// PnlBauteilbild, which is filtered too, and open the file dialog a second time.
bool TDlgManErfassung::eventFilter(QObject* pObjekt, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        if (auto* w = qobject_cast<QWidget*>(pObjekt); w && (w == PnlBauteilbild || w->parentWidget() == PnlBauteilbild)) {
            ImgImBauteilClick();
            return true;
        }
    return QDialog::eventFilter(pObjekt, event);
}

// Sets the kind of component, which decides whether the G-value is shown and, in
// bbtnUebernehmenClick, whether it is required. With bPdf set, SetBauteilWerte must have run
// before: sbPdfClick reads the path from EdPdfPath and returns without a message while that is
// empty.
void TDlgManErfassung::InitManErfassung(const QString& sBauteilNeu, bool bPdf) {
    sBauteil = sBauteilNeu;
    bPdfAnzeigen = bPdf;
    const bool bFenster = sBauteil == sFenster;
    lblGwert->setVisible(bFenster);
    MedGwert->setVisible(bFenster);
    if (bPdfAnzeigen)
        sbPdfClick();
}

void TDlgManErfassung::SetBauteilWerte(const QString& sBeschreibung, const QString& sUWert, const QString& sGWert,
                                       const QString& sErstellungszeitraum, const QString& sQuelle,
                                       const QString& sLink, const QString& sPdfPfad, const QImage& bildNeu) {
    EdBeschreibung->setPlainText(sBeschreibung);
    // Brings a decimal comma to the point, so "0,35" is set as "0.35".
    MedUwert->SetText(QString(sUWert).replace(QLatin1Char(','), QLatin1Char('.')));
    MedGwert->SetText(QString(sGWert).replace(QLatin1Char(','), QLatin1Char('.')));
    EdErstellungszeitraum->setText(sErstellungszeitraum);
    EdQuelleUwert->setText(sQuelle);
    EdOnlineUwertLink->setPlainText(sLink);
    EdPdfPath->setPlainText(sPdfPfad);
    bild = bildNeu;
    // A picture handed in by the caller is no change by the user; only an import or a deletion
    // sets this flag.
    bBildGeaendert = false;
    ZeigeBild();
}

// Accepts a text of exactly iMax characters; one more brings up the message and gives false.
// bbtnUebernehmenClick joins the calls with ||, so only the first field that is too long is
// reported at a time.
bool TDlgManErfassung::PruefeLaenge(const QPlainTextEdit* pFeld, const QString& sName, int iMax) {
    if (pFeld->toPlainText().size() <= iMax)
        return true;
    Hinweis(QStringLiteral("Der Text im Feld \"%1\" ist zu lang: höchstens %2 Zeichen, eingegeben %3.")
                .arg(sName)
                .arg(iMax)
                .arg(pFeld->toPlainText().size()));
    return false;
}

void TDlgManErfassung::bbtnUebernehmenClick() {
    // A value still being typed counts as entered.
    platform::finishFocusedInput(this);
    // The fields start with "0", so a value of 0 counts as not filled in, as does a text that is
    // no number.
    const bool bUWert = Zahl(MedUwert->GetText()) != 0;
    // For kinds other than sFenster the G-value field is hidden, so it must not hold up the
    // dialog.
    const bool bGWert = sBauteil != sFenster || Zahl(MedGwert->GetText()) != 0;
    if (EdBeschreibung->toPlainText().isEmpty() || !bUWert || !bGWert) {
        platform::showMessage(QStringLiteral("Es wurden nicht alle Pflichtfelder gefüllt.\nBitte pflegen Sie "
                                             "mindestens die Beschreibung, den U-Wert und ggf. den G-Wert."),
                              QStringLiteral("Pflichtinformationen fehlen"));
        return;
    }
    // The table keeps texts of limited length: a longer one is refused, never cut silently.
    if (!PruefeLaenge(EdBeschreibung, QStringLiteral("Beschreibung"), iMaxBeschreibung) ||
        !PruefeLaenge(EdOnlineUwertLink, QStringLiteral("Online U-Wert Link"), iMaxLink) ||
        !PruefeLaenge(EdPdfPath, QStringLiteral("Pfad zu PDF Datei"), iMaxPdf))
        return;
    accept();
}

// Enabled under the same condition under which sbUwertToolClick finds a text to open. It runs on
// every change of the link field, so clearing the link leaves the button usable only if a
// calculator address is configured.
void TDlgManErfassung::SetzeUwertTool() {
    sbUwertTool->setEnabled(!EdOnlineUwertLink->toPlainText().trimmed().isEmpty() || !sRechner.isEmpty());
}

// A link in the field goes before the configured calculator address. If the chosen text is no web
// address, the message names its source, so the user knows whether to correct the field or the ini
// file.
void TDlgManErfassung::sbUwertToolClick() {
    const QString sLink = EdOnlineUwertLink->toPlainText().trimmed();
    const QString sText = sLink.isEmpty() ? sRechner : sLink;
    if (sText.isEmpty())
        return;
    // Only web pages are opened: a link must never start a program or open a local file.
    const QString sAdresse = WebAdresse(sText);
    if (sAdresse.isEmpty()) {
        Hinweis((sLink.isEmpty() ? QStringLiteral("Die Adresse des U-Wert-Rechners in Qor_P.ini (UWertRechner=) ")
                                 : QStringLiteral("Der Link ")) +
                QStringLiteral("ist keine Web-Adresse (http:// oder https://) und wird nicht geöffnet:\n\n") + sText);
        return;
    }
    platform::openDocument(sAdresse);
}

// Tests existence first and content second, so a mistyped path and a file of another kind get
// different messages. Both show the path as typed, not the resolved one. isFile() also turns away
// a folder.
void TDlgManErfassung::sbPdfClick() {
    const QString sPfad = EdPdfPath->toPlainText().trimmed();
    if (sPfad.isEmpty())
        return;
    // A relative path is read from the program folder.
    const QString sDatei = platform::resolveAnyPath(sPfad);
    if (!QFileInfo(sDatei).isFile()) {
        platform::showMessage(QStringLiteral("Die PDF-Datei ") + sPfad +
                                  QStringLiteral(" wurde nicht gefunden und kann somit nicht angezeigt werden.\n"
                                                 "Bitte prüfen Sie Ihre Eingabe."),
                              QStringLiteral("Datei nicht gefunden"));
        return;
    }
    // Only a PDF document is handed to the desktop: any other file could be a program.
    if (!IstPdfDatei(sDatei)) {
        Hinweis(QStringLiteral("Die Datei ") + sPfad +
                QStringLiteral(" ist keine PDF-Datei und wird nicht angezeigt.\nBitte prüfen Sie Ihre Eingabe."));
        return;
    }
    platform::openDocument(sDatei);
}

// Checks file size, format, dimensions and proportions in this order, so the first two limits take
// effect before any pixels are decoded. Each refusal shows its own message; gelesen is meant to be
// used only when the result is true.
bool TDlgManErfassung::LiesBild(const QString& sDatei, QImage& gelesen) {
    const QFileInfo info(sDatei);
    if (info.size() > iMaxBildBytes) {
        Fehler(QStringLiteral("Die Datei %1 ist zu groß für ein Bauteilbild (höchstens %2 MB).")
                   .arg(QDir::toNativeSeparators(sDatei))
                   .arg(iMaxBildBytes / (1024 * 1024)));
        return false;
    }
    QImageReader leser(sDatei);
    // The content decides, not the extension: a PNG file named .jpg is still read as PNG.
    leser.setDecideFormatFromContent(true);
    const QByteArray format = leser.format().toLower();
    const QSize groesse = leser.size();
    const bool bFormat = format == "jpeg" || format == "jpg" || format == "png" || format == "bmp";
    // The dimensions count only for a supported format; a file of another type falls through to
    // the message that names the formats allowed.
    if (bFormat && (groesse.width() > iMaxBildSeite || groesse.height() > iMaxBildSeite)) {
        Fehler(QStringLiteral("Das Bild %1 ist mit %2 x %3 Pixeln zu groß (höchstens %4 x %4 Pixel).")
                   .arg(QDir::toNativeSeparators(sDatei))
                   .arg(groesse.width())
                   .arg(groesse.height())
                   .arg(iMaxBildSeite));
        return false;
    }
    if (!bFormat || !leser.read(&gelesen) || gelesen.isNull()) {
        Fehler(QStringLiteral("Die Datei %1 kann nicht als Bild gelesen werden.\n\n"
                              "Bitte wählen Sie ein Bild im Format JPEG, PNG oder BMP.")
                   .arg(QDir::toNativeSeparators(sDatei)));
        return false;
    }
    // Tested on the size ManBildGroesse gives, the one in which the picture will be kept, not on
    // the size in the file.
    if (ManBildGroesse(gelesen.width(), gelesen.height()).width() > iMaxBildBreite) {
        Fehler(QStringLiteral("Das Bild %1 ist für die Bauteilskizze zu schmal und breit "
                              "(höchstens zehnmal so breit wie hoch).")
                   .arg(QDir::toNativeSeparators(sDatei)));
        return false;
    }
    return true;
}

// Imports a picture chosen by the user. Cancelling or a refusal by LiesBild leaves the present
// picture and bBildGeaendert untouched. The filter for all files lets any name through, so the
// decision rests with LiesBild.
void TDlgManErfassung::ImgImBauteilClick() {
    QFileDialog OpdImport(this, QStringLiteral("Bild importieren"));
    OpdImport.setObjectName(QStringLiteral("OpdImport"));
    OpdImport.setAcceptMode(QFileDialog::AcceptOpen);
    OpdImport.setFileMode(QFileDialog::ExistingFile);
    OpdImport.setNameFilters({QStringLiteral("Alle Bilddateien (*.jpg *.jpeg *.png *.bmp *.JPG *.JPEG *.PNG *.BMP)"),
                              QStringLiteral("JPEG Bilddatei (*.jpg *.jpeg *.JPG *.JPEG)"),
                              QStringLiteral("PNG Bilddatei (*.png *.PNG)"),
                              QStringLiteral("Bitmap (*.bmp *.BMP)"), QStringLiteral("Alle Dateien (*)")});
    if (platform::execModal(OpdImport) != QDialog::Accepted || OpdImport.selectedFiles().isEmpty())
        return;
    QImage gelesen;
    if (!LiesBild(OpdImport.selectedFiles().constFirst(), gelesen))
        return;
    const QSize neu = ManBildGroesse(gelesen.width(), gelesen.height());
    // Drawn stretched over the whole new picture, on white (a transparent picture shows on white).
    QImage skaliert(neu, QImage::Format_RGB32);
    // A new QImage has undefined contents, so without the fill transparent parts would show random
    // pixels.
    skaliert.fill(Qt::white);
    QPainter maler(&skaliert);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(QRect(QPoint(0, 0), neu), gelesen);
    maler.end();
    bild = skaliert;
    bBildGeaendert = true;
    ZeigeBild();
}

// Stores one white pixel instead of a null image. BildDaten then gives a real PNG rather than
// empty data, so a deleted picture can be told from one that was never there, while ZeigeBild
// shows both as empty.
void TDlgManErfassung::sbDeleteImageClick() {
    QImage weiss(1, 1, QImage::Format_RGB32);
    weiss.fill(Qt::white);
    bild = weiss;
    bBildGeaendert = true;
    ZeigeBild();
}

void TDlgManErfassung::ZeigeBild() {
    // A cleared picture (one white pixel) leaves the hints visible, as an empty one does.
    const bool bLeer = bild.isNull() || (bild.width() <= 1 && bild.height() <= 1);
    if (bLeer)
        ImgImBauteil->clear();
    else
        ImgImBauteil->setPixmap(QPixmap::fromImage(bild)); // wider than the area: cut at its edge
    lblImportKlick->setVisible(bLeer);
    lblPixel->setVisible(bLeer);
    ImgImBauteil->update();
}

// Empty for a null picture, otherwise a PNG in memory, whatever format was imported. After a
// deletion it is the PNG of the single white pixel.
QByteArray TDlgManErfassung::BildDaten() const {
    if (bild.isNull())
        return {};
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    return daten;
}

// The getters read the widgets directly, so they also work after accept() as long as the dialog
// object exists.
QString TDlgManErfassung::Beschreibung() const {
    return EdBeschreibung->toPlainText();
}

QString TDlgManErfassung::UWert() const {
    return MedUwert->GetText();
}

// Returned for every kind of component; when the field is hidden this is still "0" or the value
// from SetBauteilWerte.
QString TDlgManErfassung::GWert() const {
    return MedGwert->GetText();
}

QString TDlgManErfassung::Erstellungszeitraum() const {
    return EdErstellungszeitraum->text();
}

QString TDlgManErfassung::Quelle() const {
    return EdQuelleUwert->text();
}

// Returned as typed; blanks at the ends are trimmed only when the link is opened, and the same
// holds for PdfPfad.
QString TDlgManErfassung::Link() const {
    return EdOnlineUwertLink->toPlainText();
}

QString TDlgManErfassung::PdfPfad() const {
    return EdPdfPath->toPlainText();
}
