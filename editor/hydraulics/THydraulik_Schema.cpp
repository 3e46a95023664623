// The system scheme page (TabZentP): every branch circuit as a column of GrdZP with the pictures
// of its hydraulic parts and its results, the central plant values, the balancing of all branches
// to the central pump and the overview picture. The balancing itself is GleicheZentralpumpeAb
// (Zentralpumpe.h); the window recalculates a branch the way a planner would: select it in the
// tree, change its fields, save, recalculate.

#include "editor/hydraulics/THydraulik.h"
#include "editor/hydraulics/DiagrammeDienst.h"

#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/Bilder.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/frame/TEditorKontext.h"
#include "editor/hydraulics/DimensionKatalog.h"
#include "editor/hydraulics/ZentralpumpeDaten.h"
#include "editor/rooms/HeizkreisAnzeige.h"
#include "editor/rooms/HeizkreisDienst.h"
#include "editor/rooms/RaeumeDienst.h"

#include "platform/db/Database.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

// Windows system colours of the scheme's cells.
const QColor clMenu(0xF0, 0xF0, 0xF0);
const QColor clInfoBk(0xFF, 0xFF, 0xE1);
const QColor clMaroon(0x80, 0x00, 0x00);

constexpr int iZeileVorlauf = 9;
constexpr int iZeileRuecklauf = 10;
constexpr int iZeileVolumenstrom = 11;
constexpr int iZeileSonder = 13;
constexpr int iZeileGewaehlt = 15;
constexpr int iZeileKorrektur = 16;

// The control whose picture a scheme cell shows.
QString BildName(TZPBild b) {
    switch (b) {
    case TZPBild::HK:
        return QStringLiteral("ImageHK");
    case TZPBild::FussbH:
        return QStringLiteral("ImageFussbH");
    case TZPBild::Leit:
        return QStringLiteral("ImageLeit");
    case TZPBild::Leit35:
        return QStringLiteral("ImageLeit35");
    case TZPBild::LMSond:
        return QStringLiteral("ImageLMSond");
    case TZPBild::WMZ:
        return QStringLiteral("ImageWMZ");
    case TZPBild::DDR:
        return QStringLiteral("ImageDDR");
    case TZPBild::StrReg:
        return QStringLiteral("ImageStrReg");
    case TZPBild::USV:
        return QStringLiteral("ImageUSV");
    case TZPBild::Mischer3WM:
        return QStringLiteral("Image3WM");
    case TZPBild::StrangOP:
        return QStringLiteral("ImageStrangOP");
    case TZPBild::StrangOPEnde:
        return QStringLiteral("ImageStrangOPEnde");
    case TZPBild::StrangMP:
        return QStringLiteral("ImageStrangMP");
    case TZPBild::StrangMPEnde:
        return QStringLiteral("ImageStrangMPEnde");
    case TZPBild::PumpeZ:
        return QStringLiteral("ImagePumpeZ");
    case TZPBild::PumpeZOhne:
        return QStringLiteral("ImagePumpeZOhne");
    case TZPBild::Keins:
        break;
    }
    return QString();
}

// The page's OnShow: the scheme is rebuilt whenever the page becomes visible.
class TSeiteGezeigt : public QObject {
public:
    TSeiteGezeigt(QObject* pEltern, std::function<void()> fn) : QObject(pEltern), m_fn(std::move(fn)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            m_fn();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_fn;
};

} // namespace

// A branch recalculated as the planner would do it by hand: the circuit made current through the
// tree (found by its identifier), its fields changed and saved, the results button run without
// sender. Each reload of the branches also refreshes the grid, so the planner sees the progress.
class TFensterStrangRechner : public IStrangRechner {
public:
    explicit TFensterStrangRechner(THydraulik& h) : m_h(h) {}

    bool BerechneMitVorlauf(const QString& sHKID, double dVorlaufC) override {
        if (!MacheAktuell(sHKID))
            return false;
        const QString sVorlauf = TBib::FloatToStr(dVorlaufC);
        m_h.frm.Modell().SetzeVorlauf(dVorlaufC);
        // After the new temperature: showing it sets the mode buttons from the record.
        platform::setRadioChecked(m_h.RBManu, true);
        return Berechne(sHKID, [&](const TQOR_VolumenZeile& k) {
            return k.sGewVorlaufTemp == sVorlauf && k.sVorlManu == QLatin1String("x");
        });
    }
    bool BerechneMitPMin(const QString& sHKID, double dPMinMbar) override {
        if (!MacheAktuell(sHKID))
            return false;
        THeizkreisDienst* s = m_h.frm.FindeDienst<THeizkreisDienst>();
        const QString sPMin = TBib::FloatToStr(dPMinMbar);
        s->SetzeStufenlosePumpe(sPMin);
        return Berechne(sHKID, [&](const TQOR_VolumenZeile& k) {
            return k.sPMin == sPMin && k.sPTyp == THeizkreisDienst::StufenlosText();
        });
    }
    std::vector<TStrangDaten> LadeStraenge() override {
        std::vector<TStrangDaten> straenge;
        if (!platform::db::runShowingErrors(
                {QStringLiteral("Fehler beim DB-Zugriff: HKErgebnisseLaden !")},
                [&] { straenge = LeseStraenge(m_h.frm.sAliasTemp, m_h.frm.Modell().ProjektID()); })) {
            // The grid keeps the branches it showed: none of them is gone.
            bFehler = true;
            return straenge;
        }
        m_h.LoescheGrdZPWerte();
        m_h.ZeigeStraenge(straenge);
        return straenge;
    }

    // A read of the branches failed: what the balancing saw is not the plant.
    bool bFehler = false;

private:
    bool MacheAktuell(const QString& sHKID) {
        // The circuit already current is loaded again: its pages show what is stored now, and a
        // load that failed before is not the basis of this change.
        const bool bSchonAktuell = m_h.frm.Modell().HKID() == sHKID;
        if (!m_h.frm.Dienst<TRaeumeDienst>().WaehleHeizkreis(sHKID))
            return false;
        if (bSchonAktuell) {
            m_h.frm.Modell().HeizkreisLaden();
            m_h.ZeigeKreisWerte();
        }
        return m_h.frm.Modell().HKID() == sHKID;
    }
    // Saves the circuit and recalculates it, in a savepoint of the balancing: the change stands or
    // falls with the recalculation (saved without results, the raised flow temperature would sit
    // beside the results of the earlier run). False when the change did not reach the circuit
    // record (the save was refused) or the calculation stored nothing; the circuit is then as
    // stored, in the database, the model and its pages.
    bool Berechne(const QString& sHKID, const std::function<bool(const TQOR_VolumenZeile&)>& bGespeichert) {
        std::optional<platform::db::Transaction> schritt;
        const platform::db::DbErrorText text{QStringLiteral("Fehler beim DB-Zugriff !")};
        if (platform::db::runShowingErrors(text, [&] { schritt.emplace(m_h.frm.sAliasTemp); }) &&
            SpeichereUndRechne(sHKID, bGespeichert) &&
            platform::db::runShowingErrors(text, [&] { schritt->commit(); }))
            return true;
        schritt.reset();
        m_h.ZeigeKreisWieGespeichert();
        return false;
    }
    bool SpeichereUndRechne(const QString& sHKID,
                            const std::function<bool(const TQOR_VolumenZeile&)>& bGespeichert) {
        m_h.HeizkreisFelderSpeichern();
        std::optional<TQOR_VolumenZeile> k;
        platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: HKDatenLaden !")}, [&] {
            const QList<TQOR_VolumenZeile> z = LeseZeilen<TQOR_VolumenZeile>(
                m_h.frm.sAliasTemp, {{Spalten::QOR_Volumen::PjID, m_h.frm.Modell().ProjektID()},
                                     {Spalten::QOR_Volumen::ID, QString()},
                                     {Spalten::QOR_Volumen::RaumID, QString()},
                                     {Spalten::QOR_Volumen::HKID, sHKID}});
            if (z.size() == 1)
                k = z.first();
        });
        if (!k || !bGespeichert(*k))
            return false;
        m_h.BtnErgebnisseClick(nullptr);
        return m_h.Ergebnis.bGespeichert;
    }

    THydraulik& m_h;
};

void THydraulik::AufbauSchema() {
    QWidget* seite = frm.TabZentP;
    auto* zentral = qobject_cast<QVBoxLayout*>(seite->layout());
    auto* leiste = new QHBoxLayout;
    BtnBerechnenZP = Element<QToolButton>(seite, "BtnBerechnenZP");
    BtnBerechnenZP->setText(QStringLiteral("Volumenstrom neu berechnen"));
    BtnBerechnenZP->setToolTip(QStringLiteral("Volumenstrom neu berechnen..."));
    BtnBerechnenZP->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BtnBerechnenZP->setIcon(frm.Fenster().style()->standardIcon(QStyle::SP_BrowserReload));
    BtnDruckeUebersicht = Element<QToolButton>(seite, "BtnDruckeUebersicht");
    BtnDruckeUebersicht->setToolTip(QStringLiteral("Übersicht als Bitmap speichern."));
    BtnDruckeUebersicht->setIcon(frm.Fenster().style()->standardIcon(QStyle::SP_DialogSaveButton));
    BtnUebersicht2ClpB = Element<QToolButton>(seite, "BtnUebersicht2ClpB");
    BtnUebersicht2ClpB->setToolTip(QStringLiteral("Bitmap in die Zwischenablage kopieren."));
    BtnUebersicht2ClpB->setIcon(frm.Fenster().style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ImOKZP = Element<QLabel>(seite, "ImOKZP");
    ImOKZP->setPixmap(frm.Fenster().style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24));
    ImOKZP->setToolTip(QStringLiteral("Abgleich auf die zentrale Pumpe abgeschlossen"));
    ImOKZP->hide();
    PnlBerechnung =
        Element<QLabel>(seite, "PnlBerechnung",
                        QStringLiteral("--> Berechnung und Anpassung der Heizkreise wird ausgeführt..."));
    platform::setFontColor(PnlBerechnung, Qt::red);
    PnlBerechnung->hide();
    BtnZentrPumpe = Element<QPushButton>(seite, "BtnZentrPumpe", QStringLiteral("Go"));
    BtnZentrPumpe->hide();
    leiste->addWidget(BtnBerechnenZP);
    leiste->addWidget(BtnDruckeUebersicht);
    leiste->addWidget(BtnUebersicht2ClpB);
    leiste->addWidget(ImOKZP);
    leiste->addWidget(PnlBerechnung);
    leiste->addStretch(1);
    LabZPVorlaufUngueltig = Element<QLabel>(seite, "LabZPVorlaufUngueltig");
    LabZPVorlaufUngueltig->setWordWrap(true);
    platform::setFontColor(LabZPVorlaufUngueltig, Qt::red);
    LabZPVorlaufUngueltig->hide();
    if (zentral) {
        zentral->insertLayout(0, leiste);
        zentral->insertWidget(1, LabZPVorlaufUngueltig);
    }

    auto* keine = Element<QLabel>(seite, "PnlKeineZP",
                                  QStringLiteral("Keine Stränge vorhanden... deshalb ist die Auslegung einer "
                                                 "zentralen Pumpe nicht erforderlich."));
    keine->setAlignment(Qt::AlignCenter);
    keine->setWordWrap(true);
    keine->setAutoFillBackground(true);
    PnlKeineZP = keine;
    platform::fillParent(PnlKeineZP);
    PnlKeineZP->hide();

    seite->installEventFilter(new TSeiteGezeigt(seite, [this] { BtnZentrPumpeClick(); }));
    QObject::connect(BtnZentrPumpe, &QPushButton::clicked, BtnZentrPumpe, [this] { BtnZentrPumpeClick(); });
    QObject::connect(BtnBerechnenZP, &QToolButton::clicked, BtnBerechnenZP,
                     [this] { BtnBerechnenZPClick(); });
    QObject::connect(BtnDruckeUebersicht, &QToolButton::clicked, BtnDruckeUebersicht,
                     [this] { BtnDruckeUebersichtClick(); });
    QObject::connect(BtnUebersicht2ClpB, &QToolButton::clicked, BtnUebersicht2ClpB,
                     [this] { BtnUebersicht2ClpBClick(); });
    QObject::connect(CBRohrDimZul, &QComboBox::textActivated, CBRohrDimZul, [this] { CBRohrDimZulChange(); });
}

void THydraulik::BtnZentrPumpeClick() {
    if (m_bAbgleichLaeuft)
        return;
    LoescheGrdZPWerte();
    LoescheGrdZPWerte();
    SetzeGrdZPFarbenZurueck();
    HKErgebnisseLaden();
}

void THydraulik::LoescheGrdZPWerte() {
    platform::Grid& g = *GrdZP;
    for (int c = 2; c < g.cols(); ++c)
        for (int r = 1; r < iZPZeilen; ++r) {
            if (r == iZeileKorrektur)
                continue;
            g.setCell(c, r, QString());
            g.setPicture(c, r, QImage());
        }
}

void THydraulik::SetzeGrdZPFarbenZurueck() {
    platform::Grid& g = *GrdZP;
    for (int c = 2; c < g.cols(); ++c)
        for (int r : {iZeileVorlauf, iZeileGewaehlt}) {
            g.setCellColor(c, r, clMenu);
            g.setCellFontColor(c, r, Qt::black);
        }
}

QImage THydraulik::ZPBild(TZPBild b) {
    if (b == TZPBild::Keins)
        return QImage();
    const auto it = m_zpBilder.constFind(int(b));
    if (it != m_zpBilder.constEnd())
        return it.value();
    const QImage bild = LadeBildNachName(frm.sAliasMain, QStringLiteral("TFrmVol.") + BildName(b)).toImage();
    m_zpBilder.insert(int(b), bild);
    return bild;
}

void THydraulik::HKErgebnisseLaden() {
    const platform::HourglassCursor sanduhr;
    std::vector<TStrangDaten> straenge;
    if (!platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: HKErgebnisseLaden !")}, [&] {
            straenge = LeseStraenge(frm.sAliasTemp, frm.Modell().ProjektID());
        }))
        return;
    ZeigeStraenge(straenge);
}

void THydraulik::ZeigeStraenge(const std::vector<TStrangDaten>& straenge) {
    platform::Grid& g = *GrdZP;
    const TZPSchema schema = BildeSchema(straenge);
    m_sStrangUngueltig = schema.slVorlaufUngueltig.isEmpty()
                             ? QString()
                             : ZPVorlaufUngueltigText(schema.slVorlaufUngueltig, schema.slOhneDurchfluss);
    LabZPVorlaufUngueltig->setText(m_sStrangUngueltig);
    LabZPVorlaufUngueltig->setVisible(!m_sStrangUngueltig.isEmpty());
    ZeigeAnlagenwerte();
    g.setCols(int(straenge.size()) + 2);
    // The cell pictures are drawn 40 pixels high; two-line titles need room for both lines.
    for (int r = 2; r <= 8; ++r)
        g.setGridRowHeight(r, 40);
    g.setGridRowHeight(iZeileKorrektur, 34);
    PnlKeineZP->setVisible(schema.bKeineStraenge);
    if (schema.bKeineStraenge) {
        PnlKeineZP->raise();
        return;
    }
    g.setColWidth(1, 54);
    g.setPicture(1, 8, ZPBild(schema.anlage[8].bild));
    for (std::size_t i = 0; i < schema.straenge.size(); ++i) {
        const int c = int(i) + 2;
        g.setColWidth(c, 150);
        g.setColReadOnly(c, true);
        g.setColAlignment(c, Qt::AlignHCenter);
        const auto& sp = schema.straenge[i];
        for (int r = 0; r < iZPZeilen; ++r) {
            if (r == iZeileKorrektur)
                continue;
            g.setCell(c, r, sp[std::size_t(r)].sText);
            g.setPicture(c, r, ZPBild(sp[std::size_t(r)].bild));
        }
        // The values of a run that is no result in red, as the circuit's page marks it; the flow
        // correction of an earlier balancing no longer holds for it either. Red is no mark of
        // the balancing's, so a column that has a result again loses it.
        const bool bUngueltig = straenge[i].bVorlaufUngueltig;
        for (int r = iZeileVorlauf; r <= iZeileGewaehlt; ++r) {
            if (bUngueltig)
                g.setCellFontColor(c, r, Qt::red);
            else if (g.cellFontColor(c, r) == QColor(Qt::red))
                g.setCellFontColor(c, r, Qt::black);
        }
        if (bUngueltig && !g.cell(c, iZeileKorrektur).isEmpty())
            g.setCell(c, iZeileKorrektur, sZPKeinWert);
    }
    g.setCell(1, 1, schema.anlage[1].sText);
}

void THydraulik::ZeigeAnlagenwerte() {
    const bool bUngueltig = !m_sStrangUngueltig.isEmpty();
    if (!bUngueltig && !m_anlagenwerte)
        return;
    TZentralDaten w;
    if (bUngueltig)
        w.sVLTemp = w.sRLTemp = w.sVolStr = w.sDiffDruck = w.sZuschlWert = w.sRohrWider = w.sDruckVZul =
            sZPKeinWert;
    else
        w = *m_anlagenwerte;
    platform::Grid& g = *GrdZP;
    g.setCell(1, iZeileVorlauf, w.sVLTemp);
    g.setCell(1, iZeileRuecklauf, w.sRLTemp);
    g.setCell(1, iZeileVolumenstrom, w.sVolStr);
    g.setCell(1, iZeileSonder, w.sZuschlWert);
    g.setCell(1, iZeileGewaehlt, w.sDiffDruck);
    LabVLMax->setText(w.sVLTemp);
    LabRLTemp->setText(w.sRLTemp);
    LabAnlVStr->setText(w.sVolStr);
    LabDiffDruckZP->setText(w.sDiffDruck);
    LabRohrWid->setText(w.sRohrWider);
    platform::setColor(LabRohrWid, m_bRohrWidRot && !bUngueltig ? QColor(Qt::red) : clMenu);
    LabDruckVZul->setText(w.sDruckVZul);
}

QString THydraulik::MischerVorhanden(const QString& sHKID) {
    QString s;
    if (!platform::db::runShowingErrors(
            {QStringLiteral("Fehler beim Datenbank-Zugriff-MischerVorhanden !")},
            [&] { s = LeseSonderEinbauText(frm.sAliasTemp, frm.Modell().ProjektID(), sHKID); }))
        return QString();
    return s;
}

void THydraulik::BtnBerechnenZPClick() {
    if (m_bAbgleichLaeuft)
        return;
    // The boxes of a failure come once the pages show what is stored again; a read-only database
    // is said once for the whole balancing.
    const platform::DbErrorsHeld boxen;
    const platform::ReadOnlySaidPerAction schreibschutz;
    m_bAbgleichLaeuft = true;
    BtnBerechnenZP->setEnabled(false);
    ImOKZP->hide();
    PnlBerechnung->show();
    PnlBerechnung->repaint();
    SetzeGrdZPFarbenZurueck();
    platform::Grid& g = *GrdZP;
    for (int c = 2; c < g.cols(); ++c)
        g.setCell(c, iZeileKorrektur, QString());

    TVerteilleitung l;
    l.sLaengeZul = EdLaengeZul->text();
    l.sRohrDimZul = CBRohrDimZul->currentText();
    l.sInnenDZul = EdInnenDZul->text();
    l.sZuschlag = EdZuschlag->text();
    TFensterStrangRechner rechner(*this);
    const platform::FailureMark fehler;
    const int iDbFehler = platform::dbErrorsReported();
    ZPAbgleich = TZPAbgleich{};
    bool bDbFehler = false;      // the balancing saw a database error
    bool bDurchgelaufen = false; // every branch balanced: only the store was left
    // The whole balancing is one action: each routine's own transaction inside becomes a savepoint,
    // and the plant's many saves reach the disk once, at the end. Whatever ends it unfinished (a
    // branch without a result, a recalculation stopped or failed, the central values or the commit
    // refused) rolls all of it back: the branches raised so far belong to a plant that was not
    // balanced.
    const bool bGespeichert = platform::db::runAsOneAction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
            {
                const platform::HourglassCursor sanduhr;
                ZPAbgleich = GleicheZentralpumpeAb(rechner, l);
            }
            // A circuit not loaded, saved or reloaded as it should: what the balancing saw is not
            // the plant.
            bDbFehler = rechner.bFehler || fehler.failed();
            if (bDbFehler)
                ZPAbgleich.bAbgeschlossen = false;
            if (!ZPAbgleich.bAbgeschlossen)
                return false;
            bDurchgelaufen = true;
            ZentralDatenSpeichern();
            return true;
        });
    if (!bGespeichert)
        ZPAbgleich.bAbgeschlossen = false;
    const TZPAbgleich& r = ZPAbgleich;
    m_bAbgleichLaeuft = false;
    BtnBerechnenZP->setEnabled(true);
    PnlBerechnung->hide();

    if (!bGespeichert) {
        // Rolled back: the pages show what is stored; a refusal changed nothing and leaves them.
        if (bDurchgelaufen || !r.slVorlaufAngehoben.isEmpty() || !r.slPMinAngehoben.isEmpty())
            AbgleichBeenden(false);
        else
            m_sFertigOffen.clear();
        // A failed store of the central values, or of the whole, has said so in its boxes; so has a
        // database error on the way (a full disk, another program's lock): the branch it stopped
        // was not unfit, and one failure is one pair of boxes.
        if (bDurchgelaufen || platform::dbErrorsReported() != iDbFehler)
            return;
        if (!r.slVorlaufUngueltig.isEmpty()) {
            platform::showMessage(ZPAbgleichVerweigertText(r.slVorlaufUngueltig, r.slOhneDurchfluss),
                                  QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Warning);
        } else if (!r.sAbbruchHKID.isEmpty()) {
            QString sName = r.sAbbruchHKID;
            bool bOhneDurchfluss = false;
            for (const TStrangDaten& s : r.straenge)
                if (s.sHKID == r.sAbbruchHKID) {
                    sName = s.sHKName;
                    bOhneDurchfluss = s.bOhneDurchfluss;
                }
            // Recalculated, but at the plant's flow temperature its radiators do not serve it, or
            // its run gave no flow.
            const QString sWas =
                r.bAbbruchOhneErgebnis
                    ? KeinErgebnisKreiseText({sName}, bOhneDurchfluss ? QStringList{sName} : QStringList{})
                    : QStringLiteral("Der Heizkreis '%1' konnte nicht neu berechnet werden.").arg(sName);
            platform::showMessage(
                sWas + QStringLiteral("\n\nDer Abgleich auf die zentrale Pumpe wurde abgebrochen; "
                                      "die zentralen Werte wurden nicht gespeichert."),
                QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Warning);
        } else if (bDbFehler) {
            platform::showMessage(
                QStringLiteral("Der Abgleich auf die zentrale Pumpe wurde wegen eines "
                               "Datenbankfehlers abgebrochen; die zentralen Werte wurden nicht "
                               "gespeichert."),
                QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Warning);
        }
        return;
    }

    // The balancing's marks only once it is stored.
    AbgleichBeenden(true);
    // The columns of the branches as the last reload shows them, by identifier.
    const auto spalte = [&r](const QString& sHKID) {
        for (std::size_t i = 0; i < r.straenge.size(); ++i)
            if (r.straenge[i].sHKID == sHKID)
                return int(i) + 2;
        return -1;
    };
    for (const QString& s : r.slVorlaufAngehoben)
        if (const int c = spalte(s); c >= 0)
            g.setCellColor(c, iZeileVorlauf, clInfoBk);
    if (r.iSpalteVorlaufMax >= 0)
        g.setCellFontColor(r.iSpalteVorlaufMax + 2, iZeileVorlauf, clMaroon);
    for (const QString& s : r.slPMinAngehoben)
        if (const int c = spalte(s); c >= 0)
            g.setCellColor(c, iZeileGewaehlt, clInfoBk);
    for (const auto& [sHKID, dV] : r.volumenstromKorrektur)
        if (const int c = spalte(sHKID); c >= 0)
            g.setCell(c, iZeileKorrektur, TBib::FloatToStr(dV));

    m_anlagenwerte = r.zentral;
    m_bRohrWidRot = r.bRohrWidRot;
    ZeigeAnlagenwerte();
    ImOKZP->show();
}

void THydraulik::AbgleichBeenden(bool bGespeichert) {
    const QString sFertig = std::exchange(m_sFertigOffen, QString());
    if (bGespeichert) {
        // The current circuit's last press is stored now: its marks.
        if (!sFertig.isEmpty() && sFertig == KreisSchluessel())
            ZeigeDruckFertig();
        return;
    }
    // Rolled back whole: the circuits, the hints and the scheme as the database holds them; the
    // current circuit loaded again as selecting it loads it.
    ZeigeKreisWieGespeichert();
    LoescheGrdZPWerte();
    SetzeGrdZPFarbenZurueck();
    HKErgebnisseLaden();
}

void THydraulik::VerwirfDruck() {
    Ergebnis.bGespeichert = false;
    m_step3.reset();
    PB1->setValue(0);
    PB1->hide();
}

void THydraulik::ZeigeKreisWieGespeichert() {
    m_sFertigOffen.clear();
    VerwirfDruck();
    if (!frm.Modell().HKID().isEmpty()) {
        frm.Modell().HeizkreisLaden();
        AuswahlHeizkreis();
    }
}

bool THydraulik::ZentralDatenSpeichern() {
    if (!ZPAbgleich.bAbgeschlossen)
        return false;
    bool bGeschrieben = false;
    platform::db::runInTransaction(frm.sAliasTemp, {QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
        bGeschrieben = SchreibeZentralDaten(frm.sAliasTemp, frm.Modell().ProjektID(), ZPAbgleich.zentral);
    });
    return bGeschrieben;
}

void THydraulik::CBRohrDimZulChange() {
    if (m_dimensionen.empty())
        platform::db::runShowingErrors({QStringLiteral("Fehler beim DB-Zugriff: Dimensionstabelle !")},
                                       [&] { m_dimensionen = LeseDimensionstabelle(frm.sAliasMain); });
    if (const auto s = InnenDurchmesserFuerDimension(m_dimensionen, CBRohrDimZul->currentText()))
        EdInnenDZul->setText(*s);
}

QString THydraulik::UebersichtDatei() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("Stranguebersicht.bmp"));
}

// The overview goes into the user's data folder, which is writable even where the program folder
// is not; a failure to save or open it is passed over silently.
void THydraulik::BtnDruckeUebersichtClick() {
    const QString sDatei = UebersichtDatei();
    if (!QDir().mkpath(QFileInfo(sDatei).absolutePath()))
        return;
    const QImage bild = UebersichtBild();
    if (bild.isNull() || !bild.save(sDatei, "BMP"))
        return;
    platform::openDocument(sDatei);
}

// The scheme grid as one picture on the clipboard.
void THydraulik::BtnUebersicht2ClpBClick() {
    if (auto* d = frm.FindeDienst<TDiagrammeDienst>())
        d->KopiereBild(UebersichtBild());
}

// A reader of the picture alone learns from it which branches' values are no results.
QImage THydraulik::UebersichtBild() const {
    platform::GridPrintOptions o;
    o.headerText = m_sStrangUngueltig;
    return GrdZP->renderImage(o);
}
