// The editor's menu "&Hilfe", its about page and the openers of the information windows.
#include "editor/frame/TFrmVol.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/frame/TFrmEinheiten.h"
#include "editor/frame/TFrmLSInfo.h"
#include "editor/frame/TFrmLWInfo.h"

#include "common/TBib.h"
#include "common/TQorEinstellungen.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Widgets.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Clicks on the about page's picture.
class TBildKlick : public QObject {
public:
    // An event filter that turns a mouse release on the watched widget into a call of fnKlick. The
    // parent owns it, so it needs no explicit delete and lives no longer than that widget.
    TBildKlick(QObject* parent, std::function<void()> fn) : QObject(parent), fnKlick(std::move(fn)) {}

protected:
    // Returning true on a button release ends its handling here, so the label does not see it. The
    // button is not examined: a right click counts like a left one. Other events go on to the base
    // class.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            fnKlick();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> fnKlick;
};

} // namespace

// Only creates the entries; their handlers are connected later in VerbindeHilfe. AufbauMenue calls
// this before the pages exist, so nothing here may use a page or its controls.
void TFrmVol::AufbauHilfeMenue() {
    Hilfe1 = Element<QMenu>(MainMenu, "Hilfe1", QStringLiteral("&Hilfe"));
    FernwartungStarten =
        Element<QAction>(Hilfe1, "FernwartungStarten", QStringLiteral("&Fernwartung starten"));
    UebersichtVerz = Element<QAction>(Hilfe1, "UebersichtVerz", QStringLiteral("&Datenbank-Verzeichnisse"));
    Kurzanleitung1 = Element<QAction>(Hilfe1, "Kurzanleitung1", QStringLiteral("&Kurzanleitung"));
    Einheitenumrechnen1 =
        Element<QAction>(Hilfe1, "Einheitenumrechnen1", QStringLiteral("&Einheiten umrechnen"));
    // Its parent is the window, unlike the other entries, whose parent is Hilfe1.
    Heizlastrechner1 =
        Element<QAction>(this, "Heizlastrechner1", QStringLiteral("Heizlastrechner nach Jahresverbrauch"));
    JAZ = Element<QAction>(Hilfe1, "JAZ", QStringLiteral("&JAZ-Rechner (Bundesverband Wärmepumpen)"));
    WiloP1 = Element<QAction>(Hilfe1, "WiloP1", QStringLiteral("&Wilo-Pumpenschieber"));
    Info1 = Element<QAction>(Hilfe1, "Info1", QStringLiteral("&Info"));
}

// Must run after AufbauHilfeMenue, AufbauSeiten and AufbauProjektdaten, because it uses the
// actions, TabUeber and BtnInfoD they create; AufbauFenster keeps that order.
void TFrmVol::VerbindeHilfe() {
    Image18 = Element<QLabel>(TabUeber, "Image18");
    Image18->setAlignment(Qt::AlignCenter);
    Image18->setCursor(Qt::PointingHandCursor);
    // The picture comes from the picture table when the page is shown (LadeBild); the version stands
    // beneath it.
    SeitenLayout(TabUeber)->addWidget(Image18, 1);
    auto* version = Element<QLabel>(TabUeber, "LabVersion",
                                    QStringLiteral("Velqor – Projekteditor, Version ") +
                                        QStringLiteral(QOR_FILE_VERSION));
    version->setAlignment(Qt::AlignCenter);
    SeitenLayout(TabUeber)->addWidget(version);
    // QLabel has no clicked signal, hence the filter. The label is both the watched object and the
    // filter's parent, so the two go together.
    Image18->installEventFilter(new TBildKlick(Image18, [this] { Image18Click(); }));

    connect(FernwartungStarten, &QAction::triggered, this, &TFrmVol::FernwartungStartenClick);
    connect(UebersichtVerz, &QAction::triggered, this, &TFrmVol::UebersichtVerzClick);
    connect(Kurzanleitung1, &QAction::triggered, this, &TFrmVol::Kurzanleitung1Click);
    connect(Einheitenumrechnen1, &QAction::triggered, this, &TFrmVol::Einheitenumrechnen1Click);
    connect(JAZ, &QAction::triggered, this, &TFrmVol::JAZClick);
    connect(WiloP1, &QAction::triggered, this, &TFrmVol::WiloP1Click);
    connect(Info1, &QAction::triggered, this, &TFrmVol::Info1Click);
    // This button stands on the project data page, beside the air tightness list, but its
    // information window is opened from here like the others.
    connect(BtnInfoD, &QPushButton::clicked, this, &TFrmVol::BtnInfoDClick);
}

void TFrmVol::FernwartungStartenClick() {
    // The file manager on the program folder; its answer is not looked at.
    platform::openDocument(platform::programFolder());
}

void TFrmVol::UebersichtVerzClick() {
    ZeigeDBVerzeichnisse();
}

void TFrmVol::ZeigeDBVerzeichnisse() {
    // An alias whose path lookup raises DbError yields an empty text, so the box still appears and
    // shows the other path. Exceptions of other types are not caught here.
    const auto Pfad = [](const QString& sAlias) {
        try {
            return TBib::AliasPfad(sAlias);
        } catch (const platform::db::DbError&) {
            return QString();
        }
    };
    const QString sStriche(18, QLatin1Char('-'));
    platform::showMessage(QStringLiteral("DB-Verzeichnisse:  \n") + sStriche + QLatin1Char('\n') +
                              QStringLiteral("Main-DB:       ") + Pfad(sAliasMain) + QLatin1Char('\n') +
                              QStringLiteral("Temp-DB:       ") + Pfad(sAliasTemp) + QLatin1Char('\n') +
                              sStriche + QLatin1Char('\n'),
                          QStringLiteral("Information"));
}

void TFrmVol::Kurzanleitung1Click() {
    TBib::DateiOeffnen(QStringLiteral("Programmstart.pdf"));
}

void TFrmVol::Einheitenumrechnen1Click() {
    TFrmEinheiten dlg(this);
    // The vertical position is passed first, then the horizontal one, which centres the dialog on
    // the window: with x() = 100, a window width of 1345 and a dialog width of 545 it is 100 + 800
    // / 2 = 500.
    dlg.SetzePosition(y() + 150, x() + (width() - dlg.width()) / 2);
    platform::execModal(dlg);
}

// Builds the address of a help page from the HilfeAdresse setting, which is loaded on each call
// rather than kept in the window. If the setting is empty or is no web address, the user gets a
// message and the result is an empty string.
QString TFrmVol::HilfeSeite(const QString& sSeite) {
    TQorEinstellungen ini;
    ini.Laden();
    const QString sAdresse = ini.Wert(QStringLiteral("HilfeAdresse")).trimmed();
    if (sAdresse.isEmpty()) {
        platform::showMessage(QStringLiteral("Für Velqor ist keine Hilfe-Adresse eingerichtet.\n\n") +
                                  QStringLiteral("Bitte tragen Sie die Web-Adresse der Hilfe in die Datei ") +
                                  TQorEinstellungen::DateiName() +
                                  QStringLiteral(" im Programmverzeichnis ein:\nHilfeAdresse=https://..."),
                              QStringLiteral("Hinweis"));
        return QString();
    }
    // Only a web address is opened: the setting must not start programs or open local files.
    const QUrl url(sAdresse, QUrl::StrictMode);
    // The host test also rejects an entry typed without a scheme, since QUrl then takes the whole
    // text as a path. QUrl stores the scheme in lower case, so an entry typed in capitals passes
    // the comparison too.
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        platform::showMessage(QStringLiteral("Die Hilfe-Adresse in ") + TQorEinstellungen::DateiName() +
                                  QStringLiteral(" ist keine Web-Adresse (http:// oder https://):\n\n") +
                                  sAdresse,
                              QStringLiteral("Hinweis"));
        return QString();
    }
    // The trailing slash of a path is dropped before one is added, so a setting ending in "/hilfe"
    // and one ending in "/hilfe/" both lead to "/hilfe/jaz-rechner".
    QString s = url.toString(QUrl::StripTrailingSlash);
    return s + QLatin1Char('/') + sSeite;
}

void TFrmVol::JAZClick() {
    TBib::DateiOeffnen(HilfeSeite(QStringLiteral("jaz-rechner")));
}

void TFrmVol::WiloP1Click() {
    TBib::DateiOeffnen(HilfeSeite(QStringLiteral("pumpenschieber")));
}

// AufbauSeiten hides the about page, so its tab has to be made visible before the page can be
// activated. Image18Click hides it again.
void TFrmVol::Info1Click() {
    platform::setTabVisible(TabUeber, true);
    platform::activatePage(TabUeber);
}

// Closes the about page opened by Info1Click and always goes to the project page, whichever page
// was active before.
void TFrmVol::Image18Click() {
    platform::setTabVisible(TabUeber, false);
    platform::activatePage(TabProjekt);
}

void TFrmVol::BtnInfoDClick() {
    ZeigeLWInfo(1);
}

// The dialog lives on the stack, so pFrmLWInfo is valid only while execModal runs and is reset
// before the dialog is destroyed. Code using the pointer must expect null at other times. Page and
// position are set before the modal loop starts, because execModal returns only after the dialog
// is closed.
void TFrmVol::ZeigeLWInfo(int iSeite) {
    TFrmLWInfo dlg(this);
    pFrmLWInfo = &dlg;
    dlg.ZeigeInfoSeite(y() + 50, x() + (width() - dlg.width()) / 2, iSeite);
    platform::execModal(dlg);
    pFrmLWInfo = nullptr;
}

// Follows the same pattern as ZeigeLWInfo: pFrmLSInfo points to a local dialog and is null again
// once it closes. The pictures are loaded from the main database before the dialog is run.
void TFrmVol::ZeigeLSInfo() {
    TFrmLSInfo dlg(this);
    pFrmLSInfo = &dlg;
    dlg.SetzePosition(y() + 50, x() + (width() - dlg.width()) / 2);
    dlg.LadeBilder(sAliasMain);
    platform::execModal(dlg);
    pFrmLSInfo = nullptr;
}
