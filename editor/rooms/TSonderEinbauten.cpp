#include "editor/rooms/TSonderEinbauten.h"

#include "editor/frame/Steuerelemente.h"
#include "editor/rooms/HeizkreisRaumSaetze.h"
#include "editor/rooms/SonderEBSaetze.h"
#include "editor/rooms/THeizkreisSeite.h"
#include "common/TBib.h"
#include "common/Tabellenzeilen.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridInput.h"
#include "platform/ui/GridTable.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace {

namespace S = Spalten::QOR_SonderEB;
namespace KS = Spalten::QOR_KV_SonderEB;
using platform::db::sqlText;

enum Spalte { Geraet = 0, Kv = 1, Anteil = 2, Position = 3, ID = 4 };

// The grid shows its first three columns, and the position column while a regulator is ticked;
// the flow-share column is wide enough for its two-line caption.
constexpr int iBreiteOhneRegler = 428;
constexpr int iBreiteMitRegler = 538;

} // namespace

TSonderEinbauten::TSonderEinbauten(TEditorKontext& k) : TTeilsystem(k) {
    QWidget* s = frm.TabSonder;
    auto* kopf = new QHBoxLayout;
    GrdSonder = new platform::Grid(s);
    GrdSonder->setObjectName(QStringLiteral("GrdSonder"));
    GrdSonder->setWordWrap(true);
    GrdSonder->setFixedSize(iBreiteOhneRegler, 200);
    m_eingabe = new platform::GridInput(GrdSonder);
    kopf->addWidget(GrdSonder, 0, Qt::AlignTop);

    auto* knoepfe = new QVBoxLayout;
    CBFrei = Element<QCheckBox>(s, "CBFrei", QStringLiteral("frei erfassen"));
    BitBtn10 = Element<QPushButton>(s, "BitBtn10", QStringLiteral("Neuer Eintrag"));
    BitBtn10->setToolTip(QStringLiteral("F8"));
    BitBtn12 = Element<QPushButton>(s, "BitBtn12", QStringLiteral("Eintrag löschen"));
    BitBtn15 = Element<QPushButton>(s, "BitBtn15", QStringLiteral("Speichern"));
    BitZurueck2AK =
        Element<QPushButton>(s, "BitZurueck2AK", QStringLiteral("zurück zu den Anlagenkomponenten"));
    for (QWidget* w : std::initializer_list<QWidget*>{CBFrei, BitBtn10, BitBtn12, BitBtn15, BitZurueck2AK}) {
        if (auto* b = qobject_cast<QPushButton*>(w))
            b->setAutoDefault(false);
        knoepfe->addWidget(w);
    }
    knoepfe->addStretch(1);
    kopf->addLayout(knoepfe);
    kopf->addStretch(1);
    SeitenLayout(s)->insertLayout(0, kopf);

    // The in-place editors: the grid borrows them while a cell is edited.
    CBSonder = ZellenListe(s, "CBSonder");
    CBSonder->setMaxVisibleItems(15);
    QStringList slProzent;
    for (int p = 10; p <= 100; p += 10)
        slProzent << QString::number(p);
    CBProz = ZellenListe(s, "CBProz", slProzent);
    CBVorNach = ZellenListe(s, "CBVorNach", {QStringLiteral("nach"), QStringLiteral("vor")});

    QObject::connect(CBSonder, &QComboBox::activated, CBSonder, [this] { CBSonderChange(); });
    QObject::connect(BitBtn10, &QPushButton::clicked, BitBtn10, [this] { BitBtn10Click(); });
    QObject::connect(BitBtn12, &QPushButton::clicked, BitBtn12, [this] { BitBtn12Click(); });
    QObject::connect(BitBtn15, &QPushButton::clicked, BitBtn15, [this] { BitBtn15Click(); });
    QObject::connect(BitZurueck2AK, &QPushButton::clicked, BitZurueck2AK, [this] { BitZurueck2AKClick(); });
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), s);
    f8->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(f8, &QShortcut::activated, BitBtn10, [this] { BitBtn10Click(); });
}

TSonderEinbauten::~TSonderEinbauten() = default;

THeizkreisSeite* TSonderEinbauten::Seite() const {
    return frm.Teil<THeizkreisSeite>();
}

bool TSonderEinbauten::EinGeraetGewaehlt() const {
    const THeizkreisSeite* s = Seite();
    return s && s->ReglerGewaehlt();
}

void TSonderEinbauten::InitGrdSonder() {
    const auto spalte = [](const QString& sKopf, int iBreite, bool bVerborgen, Qt::Alignment ausrichtung,
                           const QString& sFeld, const QString& sLeer = QString()) {
        platform::GridTableColumn c;
        c.look.caption = sKopf;
        c.look.width = iBreite;
        c.look.hidden = bVerborgen;
        c.look.alignment = ausrichtung;
        c.field = sFeld;
        c.emptyText = sLeer;
        return c;
    };
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignVCenter;
    m_spalten = std::make_unique<platform::GridTable>(std::vector<platform::GridTableColumn>{
        spalte(QStringLiteral(" Sondereinbau\n Typ"), 240, false, {}, S::Geraet),
        spalte(QStringLiteral(" kvs-Wert"), 61, false, rechts, S::Kv),
        spalte(QStringLiteral(" Volumenstrom \n Anteil in %"), 100, false, rechts, S::VolStrAnteil,
               QStringLiteral("100")),
        spalte(QStringLiteral(" Position bzgl.\n Differenzdruck-\n regler"), 114, true, Qt::AlignCenter,
               S::Position, QStringLiteral("nach")),
        spalte(QString(), 64, true, {}, S::ID),
    });
    m_spalten->setUp(*GrdSonder);
    TBib::SetzeTextSpalten(GrdSonder->cells(), *m_spalten, S::Tabelle);
    GrdSonder->setEditControlHandler([this](int col, int) { return GrdSonderGetEditControl(col); });
    GrdSonder->setKeyPressHandler([this](int col, int, QChar& key) { GrdSonderKeyPress(col, key); });
}

void TSonderEinbauten::LadeCBSonder() {
    QStringList geraete;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff - LadeCBSonder !")}, [&] {
        platform::db::Statement st(frm.sAliasMain,
                                   sqlText("SELECT DISTINCT", KS::Geraet, "FROM", KS::Tabelle));
        for (st.exec(); st.next();)
            geraete << st.text(0);
    });
    // The list keeps its items sorted.
    geraete.sort(Qt::CaseInsensitive);
    CBSonder->clear();
    CBSonder->addItems(geraete);
}

void TSonderEinbauten::SonderEBEinlesen() {
    m_sPjID = frm.Modell().ProjektID();
    m_sHKID = frm.Modell().HKID();
    QList<TQOR_SonderEBZeile> zeilen;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Datenbank-Zugriff-SonderEBEinlesen !")}, [&] {
        zeilen = LeseZeilen<TQOR_SonderEBZeile>(frm.sAliasTemp, {{S::PjId, m_sPjID}, {S::HKID, m_sHKID}});
    });
    m_spalten->loadRecords(GrdSonder->cells(), zeilen);
    m_eingabe->stored();
}

// The grid's rows into QOR_SonderEB of the circuit it was read for: marked, written, swept in one
// transaction, so a failure leaves the stored fittings as they were.
bool TSonderEinbauten::SonderEBSpeichern() {
    if (m_sHKID.isEmpty())
        return false;
    if (GrdSonder->isEditing())
        GrdSonder->commitEditor();
    // A circuit deleted meanwhile took its fittings with it: none of them is stored again.
    bool bKreis = false;
    if (!platform::db::runShowingErrors({QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
            bKreis = ZaehleSaetze(frm.sAliasTemp, m_sPjID, m_sHKID, QString()) > 0;
        }))
        return false;
    if (!bKreis) {
        m_eingabe->stored();
        return true;
    }
    const std::vector<platform::db::ColumnValues> zeilen = m_spalten->gather(
        GrdSonder->cells(), S::ID,
        [this](int r, platform::db::ColumnValues& werte) {
            // A non-return device always sits before the regulator; no position means after it.
            if (GrdSonder->cell(Geraet, r).contains(QStringLiteral("Rückflussverhind")))
                GrdSonder->setCell(Position, r, QStringLiteral("vor"));
            if (GrdSonder->cell(Position, r).isEmpty())
                GrdSonder->setCell(Position, r, QStringLiteral("nach"));
            for (auto& w : werte)
                if (w.first == S::Position)
                    w.second = GrdSonder->cell(Position, r);
            werte.append({S::PjId, m_sPjID});
            werte.append({S::HKID, m_sHKID});
            return true;
        },
        [] { return TBib::NeueID(); });
    if (!SpeichereSonderEBZeilen(frm.sAliasTemp, m_sPjID, m_sHKID, zeilen))
        return false;
    m_eingabe->stored();
    return true;
}

QString TSonderEinbauten::SetzeSonderKV(const QString& sGeraet) {
    QStringList kv;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff-SetzeSonderKV!")}, [&] {
        platform::db::Statement st(
            frm.sAliasMain, sqlText("SELECT", KS::Kv, "FROM", KS::Tabelle, "WHERE", KS::Geraet, "= :Geraet"));
        st.bind(QStringLiteral(":Geraet"), sGeraet);
        for (st.exec(); st.next();)
            kv << platform::db::displayText(st.value(0));
    });
    return kv.size() == 1 ? kv.front() : QString();
}

void TSonderEinbauten::ZeigeSonderEBVorNach() {
    THeizkreisSeite* s = Seite();
    if (!s)
        return;
    const bool bGeraet = EinGeraetGewaehlt();
    TSonderEBListen l;
    for (int r = 1; r < GrdSonder->rows(); ++r) {
        if (bGeraet && GrdSonder->cell(Position, r) == QLatin1String("vor"))
            l.slVor << GrdSonder->cell(Geraet, r);
        else
            l.slNach << GrdSonder->cell(Geraet, r);
    }
    s->ZeigeSonderEB(l);
}

QWidget* TSonderEinbauten::GrdSonderGetEditControl(int iSpalte) {
    switch (iSpalte) {
    case Geraet:
        return CBFrei->isChecked() ? nullptr : CBSonder;
    case Anteil:
        return CBProz;
    case Position:
        return CBVorNach;
    default:
        return nullptr;
    }
}

// The kvs column takes numbers only: any other key ends the edit as Enter; "." is typed as ",".
void TSonderEinbauten::GrdSonderKeyPress(int iSpalte, QChar& key) {
    if (iSpalte == Kv && (key.unicode() > 127 || key < QLatin1Char(',') || key > QLatin1Char('9')))
        key = QLatin1Char('\r');
    if (iSpalte != Geraet)
        key = platform::decimalCommaKey(key);
}

void TSonderEinbauten::CBSonderChange() {
    const int r = GrdSonder->currentGridRow();
    if (r >= 1)
        GrdSonder->setCell(Kv, r, SetzeSonderKV(CBSonder->currentText()));
}

void TSonderEinbauten::BitBtn10Click() {
    const int r = GrdSonder->currentGridRow();
    const int neu =
        r >= 1 && r < GrdSonder->rows() - 1 ? GrdSonder->insertRow(r + 1) : GrdSonder->appendRow();
    GrdSonder->setCell(ID, neu, TBib::NeueID());
    GrdSonder->setCell(Anteil, neu, QStringLiteral("100"));
    GrdSonder->selectCell(Geraet, neu);
    m_eingabe->changed();
}

void TSonderEinbauten::BitBtn12Click() {
    const int r = GrdSonder->currentGridRow();
    if (r < 1)
        return;
    if (platform::showMessage(QStringLiteral("Wollen Sie diesen Eintrag löschen ?"),
                              QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                              platform::Icon::Question) == platform::Answer::Yes) {
        GrdSonder->deleteRow(r);
        m_eingabe->changed();
    }
}

void TSonderEinbauten::BitBtn15Click() {
    SonderEBSpeichern();
    frm.PageControl4->setCurrentWidget(frm.TabInfo);
}

void TSonderEinbauten::BitBtn3Click() {
    platform::setTabVisible(frm.TabSonder, true);
    platform::activatePage(frm.TabSonder);
}

void TSonderEinbauten::BitZurueck2AKClick() {
    SonderEBSpeichern();
    frm.PageControl4->setCurrentWidget(frm.TabInfo);
    ZeigeSonderEBVorNach();
    platform::setTabVisible(frm.TabSonder, false);
    platform::activatePage(frm.TabAnlKomp);
}

void TSonderEinbauten::Vorbereiten() {
    InitGrdSonder();
    if (THeizkreisSeite* s = Seite())
        s->BeiSonderEBBearbeiten([this] { BitBtn3Click(); });
}

void TSonderEinbauten::NachLaden() {
    LadeCBSonder();
}

// Another circuit became current (its node, or a room of it, clicked): its fittings replace the
// grid's. What the planner entered for the circuit left is stored first, under that circuit, as
// "Speichern und zurück" stores it and as the other grids store what is left in them, rather than
// dropped without a word; a store that fails says so in its boxes.
void TSonderEinbauten::AuswahlHeizkreis() {
    if (frm.Modell().ProjektID() == m_sPjID && frm.Modell().HKID() == m_sHKID)
        return;
    if (m_eingabe->pending())
        SonderEBSpeichern();
    SonderEBEinlesen();
}

// Step 4: the position column and the grid's width follow the regulator boxes; then the lists.
void TSonderEinbauten::TimerSchritt(int iSchritt, TTimerTick&) {
    if (iSchritt != 4)
        return;
    const bool bGeraet = EinGeraetGewaehlt();
    GrdSonder->setFixedWidth(bGeraet ? iBreiteMitRegler : iBreiteOhneRegler);
    GrdSonder->setColHidden(Position, !bGeraet);
    ZeigeSonderEBVorNach();
}

// "Speichern und zurück": what the planner entered since the grid was read or saved is stored
// with the rest, rather than dropped without a word as the window closes.
void TSonderEinbauten::Speichern() {
    if (m_eingabe->takeForAction())
        SonderEBSpeichern();
}

// The save was rolled back: the grid's input waits for the next try.
void TSonderEinbauten::SpeichernVerworfen() {
    m_eingabe->giveBack();
}
