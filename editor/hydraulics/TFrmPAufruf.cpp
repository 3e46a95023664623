/*
 * Shows the flow and head a pump has to deliver and leads the user on to a pump: through a maker's
 * web page, the local pump database or an external library that asks a pump service. SetzeBedarf
 * must come first, because both searches work with the values it stores. A pump taken from the
 * database is left in the result members with iErgebnis 1, where the caller reads it. The web
 * pages and the service's suggestions are only shown and change none of these results.
 */
#include "editor/hydraulics/TFrmPAufruf.h"

#include "common/TBib.h"
#include "common/TQorEinstellungen.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/hydraulics/Pumpenwahl.h"
#include "editor/hydraulics/TFrmPumpen.h"
#include "editor/hydraulics/TFrmPumpenDB.h"
#include "outside/quillon/Quillon.h"

#include "platform/sys/Library.h"
#include "platform/sys/Messages.h"
#include "platform/sys/TextCodec.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {

// Settings of the two pump makers' pages (Qor_P.ini): the addresses and, where the first page
// wants them, its user name and password. Nothing of this is built into the program.
const QString sKeyAuswahl = QStringLiteral("PumpenauswahlAdresse");
// The key names also appear in the hint of OeffneSeite, as the entry the user has to add, so they
// must match what Einstellung looks up.
const QString sKeyProdukt = QStringLiteral("PumpenproduktAdresse");
const QString sKeyBenutzer = QStringLiteral("PumpenauswahlBenutzer");
const QString sKeyPasswort = QStringLiteral("PumpenauswahlPasswort");

// Loads the settings anew on each call, so an address entered while the program runs counts at the
// next click. Blanks around the value are cut off, since the strict address check would stumble
// over them.
QString Einstellung(const QString& sName) {
    TQorEinstellungen ini;
    ini.Laden();
    return ini.Wert(sName).trimmed();
}

// A web address from the settings plus a path: only http(s) with a host, so that the setting can
// never open a local file or start a program.
QString Seite(const QString& sKey, const QString& sPfad, const QUrlQuery& query) {
    const QString sAdresse = Einstellung(sKey);
    // Strict mode rejects a malformed address; the default mode would try to repair it.
    QUrl url(sAdresse, QUrl::StrictMode);
    // The empty result means "not set up" for OeffneSeite. QUrl keeps the scheme in lower case, so
    // an address written with HTTPS passes as well.
    if (sAdresse.isEmpty() || !url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return QString();
    QString sBasis = url.path();
    // Each page path begins with a slash, so those at the end of the configured path go first:
    // "/tool/" and "/front-page.html" give "/tool/front-page.html", without a double slash.
    while (sBasis.endsWith(QLatin1Char('/')))
        sBasis.chop(1);
    url.setPath(sBasis + sPfad);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// An empty address opens nothing and names the missing entry instead. sKey serves this hint only.
void OeffneSeite(const QString& sAdresse, const QString& sKey) {
    if (sAdresse.isEmpty()) {
        platform::showMessage(
            QStringLiteral("Die Adresse dieser Internetseite ist nicht eingerichtet.\n\n") +
                QStringLiteral("Bitte tragen Sie sie in die Datei ") + TQorEinstellungen::DateiName() +
                QStringLiteral(" im Programmverzeichnis ein:\n") + sKey + QStringLiteral("=https://..."),
            QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    TBib::DateiOeffnen(sAdresse);
}

QLabel* Text(QWidget* pEltern, const QString& s) {
    auto* l = new QLabel(s, pEltern);
    l->setWordWrap(true);
    return l;
}

QPushButton* Verweis(QWidget* pEltern, const char* sName, const QString& sText) {
    auto* b = Element<QPushButton>(pEltern, sName, sText);
    b->setFlat(true);
    // Push buttons in a dialog are auto-default, so Enter would press one of them. Switched off,
    // Enter is left to FormKeyUp, which closes the form.
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(
        QStringLiteral("QPushButton { color: #0000c0; text-decoration: underline; text-align: left; "
                       "border: none; padding: 2px; } QPushButton:disabled { color: #808080; }"));
    return b;
}

} // namespace

// pBib belongs to this form; the pump dialogs get only the bare pointer and live no longer than
// the call that opens them.
TFrmPAufruf::TFrmPAufruf(QWidget* owner, const QString& sAliasMainArg, const QString& sAliasTempArg)
    : QDialog(owner), sAliasMain(sAliasMainArg), sAliasTemp(sAliasTempArg), pBib(std::make_unique<TBib>()) {
    setObjectName(QStringLiteral("FrmPAufruf"));
    setWindowTitle(QStringLiteral("Erforderliche Daten für Pumpenauslegung"));
    // System menu only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Text(
        this, QStringLiteral("Bitte notieren Sie die berechneten Daten für die Ermittlung der einstellbaren "
                             "Förderhöhe:")));
    auto* werte = new QGridLayout;
    LabFoerderstrom = Element<QLabel>(this, "LabFoerderstrom");
    LabFoerderhoehe = Element<QLabel>(this, "LabFoerderhoehe");
    LabModell = Element<QLabel>(this, "LabModell");
    for (QLabel* w : {LabFoerderstrom, LabFoerderhoehe, LabModell}) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
        // Lets the user mark and copy the values instead of writing them down.
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    werte->addWidget(Text(this, QStringLiteral("Volumenstrom:")), 0, 0);
    werte->addWidget(LabFoerderstrom, 0, 1, Qt::AlignRight);
    werte->addWidget(Text(this, QStringLiteral("m³/h")), 0, 2);
    werte->addWidget(Text(this, QStringLiteral("Förderhöhe:")), 1, 0);
    werte->addWidget(LabFoerderhoehe, 1, 1, Qt::AlignRight);
    werte->addWidget(Text(this, QStringLiteral("m")), 1, 2);
    werte->addWidget(Text(this, QStringLiteral("Hersteller, Modell:")), 2, 0);
    werte->addWidget(LabModell, 2, 1, 1, 3);
    werte->setColumnStretch(3, 1);
    werte->setContentsMargins(16, 4, 0, 8);
    l->addLayout(werte);

    l->addWidget(
        Text(this, QStringLiteral("Zum Aufruf der Internetseite zur Pumpenauslegung klicken Sie bitte auf "
                                  "den Link:")));
    auto* links = new QGridLayout;
    Label8 = Verweis(this, "Label8", QStringLiteral("Wilo Select Tool"));
    Label10 = Verweis(this, "Label10", QStringLiteral("Grundfos Product Center"));
    links->addWidget(Label8, 0, 0);
    links->addWidget(Text(this, QStringLiteral("(auch mit Kenndaten von älteren Pumpen anderer Hersteller)")),
                     0, 1);
    links->addWidget(Label10, 1, 0);
    links->addWidget(Text(this, QStringLiteral("(Schnellauslegung von Grundfos -Pumpen)")), 1, 1);
    links->setColumnStretch(1, 1);
    links->setContentsMargins(16, 0, 0, 8);
    l->addLayout(links);

    auto* wahl = new QGridLayout;
    LabAuswahl = Verweis(this, "LabAuswahl", QStringLiteral("1 - Pumpe aus lokaler Datenbank auswählen"));
    LabGrundfos =
        Verweis(this, "LabGrundfos", QStringLiteral("2 - GrundfosTool Online (Internetzugriff notwendig)"));
    // Both searches start out locked and are released by Ctrl+F3 in FormKeyUp. The lock concerns
    // the buttons only: LabAuswahlClick can still be called from code.
    LabAuswahl->setEnabled(false);
    LabGrundfos->setEnabled(false);
    CBAnz = Element<QComboBox>(this, "CBAnz");
    CBAnz->addItems({QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20"),
                     QStringLiteral("30"), QStringLiteral("50")});
    CBAnz->setCurrentText(QStringLiteral("5"));
    wahl->addWidget(LabAuswahl, 0, 0, 1, 3);
    wahl->addWidget(LabGrundfos, 1, 0, 1, 3);
    wahl->addWidget(Text(this, QStringLiteral("Anzahl der Ergebnisse: ")), 2, 0);
    wahl->addWidget(CBAnz, 2, 1);
    wahl->setColumnStretch(2, 1);
    wahl->setContentsMargins(16, 0, 0, 0);
    l->addLayout(wahl);
    MemoErg = Element<QPlainTextEdit>(this, "MemoErg");
    // Stays out of sight and keeps the service's last answer as text.
    MemoErg->hide();

    connect(Label8, &QPushButton::clicked, this, [this] { Label8Click(); });
    connect(Label10, &QPushButton::clicked, this, [this] { Label10Click(); });
    // Passes the button as sender, which LabAuswahlClick takes as a choice made by hand; a null
    // sender means the automatic search.
    connect(LabAuswahl, &QPushButton::clicked, this, [this] { LabAuswahlClick(LabAuswahl); });
    connect(LabGrundfos, &QPushButton::clicked, this, [this] { LabGrundfosClick(); });
    // The form sees every key first.
    installEventFilter(this);
    // Keys go to the widget that has the focus, so the filter is set on each child too. It reaches
    // only children that exist by now; widgets created further down would be left out.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    resize(520, 330);
}

TFrmPAufruf::~TFrmPAufruf() = default;

// Also clears the result, so that a pump taken in an earlier use is not read as a new choice. Mind
// the order of the arguments: top first, while move wants left first.
void TFrmPAufruf::SetzePosition(int iTop, int iLeft) {
    move(iLeft, iTop);
    iErgebnis = 0;
}

bool TFrmPAufruf::eventFilter(QObject* pObjekt, QEvent* pEreignis) {
    if (pEreignis->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<QKeyEvent*>(pEreignis);
        // A key held down sends repeated releases; only the real one counts. The event is passed
        // on in any case, so the widgets still get their keys.
        if (!k->isAutoRepeat())
            FormKeyUp(k->key(), k->modifiers());
    }
    return QDialog::eventFilter(pObjekt, pEreignis);
}

// Enter closes the form just as Escape does, with reject; accept comes only from LabAuswahlClick.
// Ctrl+F3 releases the two searches, and nothing here locks them again.
void TFrmPAufruf::FormKeyUp(int iTaste, Qt::KeyboardModifiers modifiers) {
    if (iTaste == Qt::Key_Return || iTaste == Qt::Key_Enter || iTaste == Qt::Key_Escape) {
        reject();
        return;
    }
    if (iTaste == Qt::Key_F3 && (modifiers & Qt::ControlModifier)) {
        LabAuswahl->setEnabled(true);
        LabGrundfos->setEnabled(true);
    }
}

QString TFrmPAufruf::AdresseAuswahlseite() const {
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("Startoption"), QStringLiteral("S4P_PumpExchange"));
    // The user name and password come from the settings, never from the program.
    const QString sBenutzer = Einstellung(sKeyBenutzer);
    const QString sPasswort = Einstellung(sKeyPasswort);
    // User name and password are added independently, each only when set, so the address carries
    // no empty parameters.
    if (!sBenutzer.isEmpty())
        q.addQueryItem(QStringLiteral("UserName"), sBenutzer);
    if (!sPasswort.isEmpty())
        q.addQueryItem(QStringLiteral("Password"), sPasswort);
    return Seite(sKeyAuswahl, QStringLiteral("/pumpdeeplink.aspx"), q);
}

QString TFrmPAufruf::AdresseProduktseite() const {
    return Seite(sKeyProdukt, QStringLiteral("/front-page.html"), QUrlQuery());
}

void TFrmPAufruf::Label8Click() {
    OeffneSeite(AdresseAuswahlseite(), sKeyAuswahl);
}

void TFrmPAufruf::Label10Click() {
    OeffneSeite(AdresseProduktseite(), sKeyProdukt);
}

// Keeps the numbers as well as showing them, so the searches use the exact values and not the text
// of the labels.
void TFrmPAufruf::SetzeBedarf(double dFoerderstromM3h, double dFoerderhoeheM, const QString& sModell) {
    m_dFoerderstromM3h = dFoerderstromM3h;
    m_dFoerderhoeheM = dFoerderhoeheM;
    m_sModell = sModell;
    LabFoerderstrom->setText(TBib::FloatToStr(dFoerderstromM3h));
    LabFoerderhoehe->setText(TBib::FloatToStr(dFoerderhoeheM));
    LabModell->setText(sModell);
}

// Runs in two ways. With a null sender no dialog is shown and bGefunden decides; otherwise the
// user chooses and iErgebnis 1 means taken. The search is started and the requirement set before
// the dialog opens.
void TFrmPAufruf::LabAuswahlClick(QObject* Sender) {
    const bool bAutomatisch = Sender == nullptr;
    TFrmPumpenDB dlg(this, sAliasMain, sAliasTemp);
    const double dQ = m_dFoerderstromM3h;
    const double dH = m_dFoerderhoeheM;
    dlg.StartePumpenauswahl(pBib.get(), m_sModell, bAutomatisch, dQ, dH);
    dlg.ZeigeAnforderung(dQ, dH);

    bool bUebernehmen = false;
    if (bAutomatisch)
        bUebernehmen = dlg.bGefunden;
    else {
        platform::execModal(dlg);
        bUebernehmen = dlg.iErgebnis == 1;
    }
    // Copies the choice out because dlg ends with this method. If nothing was taken, the earlier
    // results and iErgebnis stay as they are. Note that bUngeeignet is the reverse of the rating's
    // bGeeignet.
    if (bUebernehmen) {
        const TPumpenBewertung& b = dlg.Bewertung;
        sName = b.sName;
        sTyp = b.sTyp;
        sHerkunft = dlg.sHerkunft;
        asStufen = b.asStufen;
        sPMin = b.sPMin;
        sPMax = b.sPMax;
        bUngeeignet = !b.bGeeignet;
        iErgebnis = 1;
    }
    // Only a choice made by hand closes this form; after the automatic search the caller goes on
    // by itself.
    if (!bAutomatisch && bUebernehmen)
        accept();
}

void TFrmPAufruf::LabGrundfosClick() {
    QString sText;
    // Held in an optional so that the hourglass can be taken away before a message or dialog waits
    // for the user, and still goes if the method is left early.
    std::optional<platform::HourglassCursor> sanduhr;
    sanduhr.emplace();
    platform::Library lib;
    // The three byte arrays are named variables because the call gets bare pointers into them;
    // they have to live until it returns.
    const QByteArray sStrom = FuerPumpendienst(TBib::FloatToStr(m_dFoerderstromM3h)).toUtf8();
    const QByteArray sHoehe = FuerPumpendienst(TBib::FloatToStr(m_dFoerderhoeheM)).toUtf8();
    const QByteArray sAnzahl = CBAnz->currentText().toUtf8();
    // A missing library says nothing: the list opens empty.
    if (lib.loadFromProgramFolder(QStringLiteral("Quillon.so"))) {
        if (const auto fn = lib.function<QuillonCallFn>("_CallGrundfos")) {
            // The buffer is ours; the library learns its size and writes no further.
            std::vector<char> puffer(std::size_t(QUILLON_PUFFERGROESSE), '\0');
            fn(sStrom.constData(), sHoehe.constData(), "222", "0.30", puffer.data(), sAnzahl.constData(),
               int(puffer.size()));
            // The byte array below is read up to the first zero. Setting the last byte ends the
            // text inside the buffer even if the library filled it completely.
            puffer.back() = '\0';
            sText = VomPumpendienst(platform::decodeExternalText(QByteArray(puffer.data())));
        } else {
            // Read before the hourglass goes and the message opens, so later calls cannot change
            // the text.
            const QString sFehler = lib.errorText();
            sanduhr.reset();
            platform::showMessage(sFehler, QStringLiteral("GetLastError"), platform::Buttons::Ok,
                                  platform::Icon::Information);
        }
        // Only now, as fn points into the library; sText is already a copy of its own.
        lib.unload();
    }
    sanduhr.reset();
    MemoErg->setPlainText(sText);
    // Opens the list in each case, with empty text too, when the library or its function was not
    // found.
    ZeigePumpenVorschlaege(sText);
}

// Shows the suggestions in a modal dialog and reads nothing back from it, so the result members
// stay unchanged.
void TFrmPAufruf::ZeigePumpenVorschlaege(const QString& sText) {
    TFrmPumpen dlg(this);
    dlg.SetzeVorschlaege(pBib.get(), sText);
    platform::execModal(dlg);
}
