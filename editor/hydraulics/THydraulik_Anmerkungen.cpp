// The consultant's remark of a circuit and the remark templates (QOR_Vorlagen, shared by all
// projects of the database): the template panel PnlAnm with its grid GrdAnm, the two built-in
// templates, and storing a remark as a template.

#include "editor/hydraulics/THydraulik.h"

#include "common/TBib.h"
#include "common/Tabellenzeilen.h"
#include "editor/frame/Steuerelemente.h"
#include "editor/frame/TEditorKontext.h"
#include "editor/rooms/HeizkreisDienst.h"

#include "platform/db/Database.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridTable.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>

namespace VL = Spalten::QOR_Vorlagen;

namespace {

// Value of the Typ column that ties the rows of this panel together: both save paths write it and
// LadeAnmerkungen filters by it, so a row stored without it would not appear in the grid again.
const QString sAnmerkung = QStringLiteral("Anmerkung");
// The remark column of the circuit record and a template's text hold 255 characters.
constexpr int iMaxZeichen = THeizkreisDienst::iAnmerkungMaxZeichen;

// Fixed identifiers of the two built-in templates. ErgaenzeStandardVorlage looks for them in the
// loaded grid, so changing one would add a second copy beside a row already stored under the old
// identifier.
const QString sStandardID1 = QStringLiteral("11111111111111");
const QString sStandardID2 = QStringLiteral("11111111111112");
const QString sStandardText1 =
    QStringLiteral(
        "Erläuterung NT-ready: Die Mindestanforderung-Vorlauftemp. max. 55 C - für den Umstieg auf ") +
    QStringLiteral(
        "erneuerbare Energie im Gebäudebereich ist erfüllt. Je weiter die Vorlauftemp. abgesenkt ") +
    QStringLiteral("werden kann, desto effizienter laufen die erneuerbaren Wärmeerzeuger.");
const QString sStandardText2 =
    QStringLiteral(
        "Bitte beachten Sie, dass die Gebäudeheizlast weder die Aufheizleistung, noch die für die ") +
    QStringLiteral("Warmwasserbereitung erforderliche Nennleistung beinhaltet.");

platform::GridTableColumn Spalte(const platform::GridColumn& look, const QString& sFeld) {
    platform::GridTableColumn c;
    c.look = look;
    c.field = sFeld;
    return c;
}

// GrdAnm: text, identifier, time stamp, order number (the last three hidden).
const platform::GridTable& VorlagenSpalten() {
    // The column order set here is the index used as a plain number in the rest of the file: 0
    // text, 1 identifier, 2 time stamp, 3 order number. The static table is built on the first
    // call and then serves set-up, loading and gathering alike, so the three cannot drift apart.
    const platform::GridColumn versteckt{QString(), 0, platform::ColumnKind::Text, true, true, {}, 0};
    static const platform::GridTable spalten({
        Spalte({QStringLiteral(" Vorlage"), 430, platform::ColumnKind::Text, false, false, Qt::AlignLeft, 0},
               VL::Text),
        Spalte(versteckt, VL::ID),
        Spalte(versteckt, VL::Timestamp),
        Spalte(versteckt, VL::LfdNr),
    });
    return spalten;
}

// Pads to three digits, so 7 gives "007" and 12 gives "012". Up to 999 the numbers therefore sort
// the same way as text and as numbers; a longer one is not cut.
QString Ordnungsnummer(int n) {
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

// A click on a picture label.
class TKlick : public QObject {
public:
    // The watched widget becomes the parent and deletes this filter with itself, which is why the
    // caller can drop the pointer returned by new.
    TKlick(QWidget* pZiel, std::function<void()> f) : QObject(pZiel), m_f(std::move(f)) {
        pZiel->installEventFilter(this);
    }
    // Acts on the release of the left button over an enabled widget and consumes that event.
    // Everything else is passed on untouched, so the label keeps its normal behaviour.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QWidget*>(o)->isEnabled() &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            m_f();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_f;
};

} // namespace

// Builds the panel hidden; it is filled only when ImageAnmClick opens it. ImageAnm and BitBtn18
// are used here but not created, so they must exist before this call, and InitGrdAnm needs the
// grid and the memo made here.
void THydraulik::AufbauAnmerkungen() {
    QWidget* seite = frm.TabAnmerkung;
    PnlAnm = Element<QWidget>(seite, "PnlAnm");
    auto* l = new QHBoxLayout(PnlAnm);
    l->setContentsMargins(0, 0, 0, 0);
    GrdAnm = Element<platform::Grid>(PnlAnm, "GrdAnm");
    GrdAnm->setWordWrap(true);
    GrdAnm->horizontalHeader()->hide();
    GrdAnm->setMinimumHeight(160);
    MemoVorlage = Element<QPlainTextEdit>(PnlAnm, "MemoVorlage");
    MemoVorlage->hide();
    BegrenzeText(MemoVorlage, iMaxZeichen);
    l->addWidget(GrdAnm, 1);

    auto* knoepfe = new QVBoxLayout;
    // Each call appends its button to the column, so the order of the calls is the order on screen
    // from top to bottom.
    const auto knopf = [&](const char* sName, const QString& sText, const QString& sHinweis,
                           QStyle::StandardPixmap bild) {
        auto* b = Element<QPushButton>(PnlAnm, sName, sText);
        b->setToolTip(sHinweis);
        b->setIcon(frm.Fenster().style()->standardIcon(bild));
        // In a dialog, Qt would otherwise let the Enter key press an auto-default button.
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
        return b;
    };
    BitBtn5 = knopf("BitBtn5", QString(), QStringLiteral("Neue Vorlage erstellen..."), QStyle::SP_FileIcon);
    BitBtn16 =
        knopf("BitBtn16", QString(), QStringLiteral("Vorlage nach oben verschieben..."), QStyle::SP_ArrowUp);
    BitBtn14 = knopf("BitBtn14", QString(), QStringLiteral("Vorlage nach unten verschieben..."),
                     QStyle::SP_ArrowDown);
    BitBtn11 = knopf("BitBtn11", QString(), QStringLiteral("Vorlage löschen..."), QStyle::SP_TrashIcon);
    RBUe = Element<QRadioButton>(PnlAnm, "RBUe", QStringLiteral("überschreiben"));
    RBAn = Element<QRadioButton>(PnlAnm, "RBAn", QStringLiteral("anhängen"));
    // Appending is the default, so applying a template keeps the existing remark unless the
    // planner chooses otherwise. The two radio buttons share a parent and therefore exclude each
    // other.
    RBAn->setChecked(true);
    knoepfe->addWidget(RBUe);
    knoepfe->addWidget(RBAn);
    BitBtn13 = knopf("BitBtn13", QStringLiteral("Übernehmen"),
                     QStringLiteral("Ausgewählte Vorlage für den aktuellen Heizkreis übernehmen..."),
                     QStyle::SP_DialogApplyButton);
    BitBtn17 = knopf("BitBtn17", QStringLiteral("Schließen"), QStringLiteral("Vorlagen schließen..."),
                     QStyle::SP_DialogCloseButton);
    knoepfe->addStretch(1);
    l->addLayout(knoepfe);
    PnlAnm->hide();
    // Below the remark and its two buttons.
    SeitenLayout(seite)->addWidget(PnlAnm, 2);

    new TKlick(ImageAnm, [this] { ImageAnmClick(); });
    ImageAnm->setCursor(Qt::PointingHandCursor);
    QObject::connect(BitBtn18, &QPushButton::clicked, BitBtn18, [this] { BitBtn18Click(); });
    QObject::connect(BitBtn5, &QPushButton::clicked, BitBtn5, [this] { BitBtn5Click(); });
    QObject::connect(BitBtn16, &QPushButton::clicked, BitBtn16, [this] { BitBtn16Click(); });
    QObject::connect(BitBtn14, &QPushButton::clicked, BitBtn14, [this] { BitBtn14Click(); });
    QObject::connect(BitBtn11, &QPushButton::clicked, BitBtn11, [this] { BitBtn11Click(); });
    QObject::connect(BitBtn17, &QPushButton::clicked, BitBtn17, [this] { BitBtn17Click(); });
    QObject::connect(BitBtn13, &QPushButton::clicked, BitBtn13, [this] { BitBtn13Click(); });
    QObject::connect(GrdAnm, &platform::Grid::cellDoubleClicked, GrdAnm, [this] { GrdAnmDblClick(); });
    // The grid takes the memo's text when its edit ends.
    QObject::connect(MemoVorlage, &QPlainTextEdit::textChanged, MemoVorlage,
                     [this] { MemoVorlage->setProperty("text", MemoVorlage->toPlainText()); });
    platform::onExit(MemoVorlage, [this] { MemoVorlageExit(); });
    // Cell rows count the header as row 0 while the view's rows start at the first template, hence
    // the minus one: cell row 3 is view row 2.
    QObject::connect(&GrdAnm->cells(), &platform::GridModel::cellEdited, GrdAnm,
                     [this](int, int iZeile) { GrdAnm->resizeRowToContents(iZeile - 1); });
}

void THydraulik::InitGrdAnm() {
    VorlagenSpalten().setUp(*GrdAnm);
    // Only the text column is edited, through the shared memo, which is filled with the cell's
    // text each time editing starts. The null pointer for the other columns means they have no
    // edit control.
    GrdAnm->setEditControlHandler([this](int iSpalte, int iZeile) -> QWidget* {
        if (iSpalte != 0)
            return nullptr;
        MemoVorlage->setPlainText(GrdAnm->cell(0, iZeile));
        return MemoVorlage;
    });
}

// ---- The remark (the circuit page's, which saves it when the planner leaves it) --------------------

void THydraulik::BitBtn18Click() {
    const platform::ReadOnlySaidPerAction schreibschutz;
    const QString sText = frm.Dienst<THeizkreisDienst>().Anmerkungen();
    if (sText.isEmpty())
        return;
    if (platform::showMessage(
            QStringLiteral("Wollen Sie diesen Eintrag als Vorlage speichern?\n\n") +
                QStringLiteral("Die Vorlage steht dann zur Verwendung in allen Projekten zur "
                               "Verfügung.\n"),
            QStringLiteral("Frage"), platform::Buttons::YesNo,
            platform::Icon::Question) != platform::Answer::Yes)
        return;
    // The confirmation depends on the result of the transaction, so it does not appear after a
    // failed save.
    if (SpeichereAnmerkungAlsVorlage(sText))
        platform::showMessage(QStringLiteral("Die Vorlage wurde gespeichert!"), QStringLiteral("Hinweis"),
                              platform::Buttons::Ok, platform::Icon::Information);
}

// Stores the remark under a new identifier, cut to the column's 255 characters. The order number
// 999 places it behind the numbered templates; the next opening of the panel renumbers it. With
// 001 to 003 stored, it is loaded as the fourth row, shown as 004 and saved with that number when
// the panel closes.
bool THydraulik::SpeichereAnmerkungAlsVorlage(const QString& sText) {
    const QString sID = TBib::NeueID();
    return platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
            const platform::db::ColumnValues werte{{VL::ID, sID},
                                                   {VL::Text, sText.left(iMaxZeichen)},
                                                   {VL::LfdNr, QStringLiteral("999")},
                                                   {VL::Timestamp, sID},
                                                   {VL::Typ, sAnmerkung}};
            if (platform::db::updateRows(frm.sAliasTemp, VL::Tabelle, werte, {{VL::ID, sID}}) == 0)
                platform::db::insertRow(frm.sAliasTemp, VL::Tabelle, werte);
        });
}

// ---- The panel -------------------------------------------------------------------------------------

void THydraulik::ImageAnmClick() {
    // The picture works as a switch. Closing goes through BitBtn17Click, so a second click also
    // saves the templates.
    if (!PnlAnm->isHidden()) {
        BitBtn17Click();
        return;
    }
    // The stored rows must be in the grid before the built-in ones are checked, because that check
    // searches the grid and not the table.
    LadeAnmerkungen(sAnmerkung);
    ErgaenzeStandardVorlage(sStandardText1, sStandardID1);
    ErgaenzeStandardVorlage(sStandardText2, sStandardID2);
    PnlAnm->show();
    GrdAnm->resizeRowsToContents();
}

// The argument is ignored: the type is fixed to sAnmerkung.
void THydraulik::LadeAnmerkungen(const QString&) {
    QList<TQOR_VorlagenZeile> zeilen;
    platform::db::runShowingErrors({QStringLiteral("Fehler beim Datenbank-Zugriff-LadeAnmerkungen !")}, [&] {
        zeilen = LeseZeilen<TQOR_VorlagenZeile>(frm.sAliasTemp, {{VL::Typ, sAnmerkung}}, {VL::LfdNr});
    });
    VorlagenSpalten().loadRecords(GrdAnm->cells(), zeilen);
    // Renumbers from 001 in the order loaded, which closes gaps left by deletions and replaces a
    // 999. The new numbers reach the table only with SpeichereVorlagen.
    for (int r = 1; r < GrdAnm->rows(); ++r)
        GrdAnm->setCell(3, r, Ordnungsnummer(r));
    if (GrdAnm->rows() > 1)
        GrdAnm->selectCell(0, 1);
}

// Compares the identifier and not the text, so a built-in template the user has reworded is left
// alone. One that was deleted is added again at the next opening. The row exists only in the grid
// until SpeichereVorlagen stores it.
void THydraulik::ErgaenzeStandardVorlage(const QString& sText, const QString& sID) {
    if (GrdAnm->findRow(1, sID) > 0)
        return;
    const int r = GrdAnm->appendRow();
    GrdAnm->setCell(0, r, sText);
    GrdAnm->setCell(1, r, sID);
    GrdAnm->setCell(2, r, TBib::NeueID());
    GrdAnm->setCell(3, r, Ordnungsnummer(r));
}

// The new row gets its identifier at once, because saving and deleting find a template by it. With
// three templates, appendRow returns 4 and the order number is "004".
void THydraulik::BitBtn5Click() {
    const int r = GrdAnm->appendRow();
    GrdAnm->setCell(1, r, TBib::NeueID());
    GrdAnm->setCell(2, r, TBib::NeueID());
    GrdAnm->setCell(3, r, Ordnungsnummer(r));
    GrdAnm->selectCell(0, r);
    GrdAnm->setFocus();
}

// Leaving the memo renews the time stamp of the current row, whether or not its text was changed.
// Row 0 is the header and is skipped.
void THydraulik::MemoVorlageExit() {
    const int r = GrdAnm->currentGridRow();
    if (r > 0)
        GrdAnm->setCell(2, r, TBib::NeueID());
}

namespace {

// Exchanges text, identifier and time stamp of two rows; the order numbers stay.
void TauscheVorlagen(platform::Grid& g, int a, int b) {
    // Column 3 is left out so that the numbers stay in ascending position. Moving B (002) above A
    // (001) leaves B with 001 and A with 002, and saving by identifier then writes the new order
    // to the table.
    for (int c = 0; c < 3; ++c) {
        const QString s = g.cell(c, a);
        g.setCell(c, a, g.cell(c, b));
        g.setCell(c, b, s);
    }
    g.resizeRowToContents(a - 1);
    g.resizeRowToContents(b - 1);
    // The selection follows the moved template, so repeated clicks carry it further.
    g.selectCell(0, b);
}

} // namespace

void THydraulik::BitBtn16Click() {
    // An open edit must reach its cell first, otherwise the exchange would move the old text.
    GrdAnm->commitEditor();
    const int r = GrdAnm->currentGridRow();
    // Row 1 is the first template and has nothing but the header above it.
    if (r > 1)
        TauscheVorlagen(*GrdAnm, r, r - 1);
}

void THydraulik::BitBtn14Click() {
    GrdAnm->commitEditor();
    const int r = GrdAnm->currentGridRow();
    // The last template is row rows() - 1 and cannot move down: with the header and three
    // templates, row 3 stops here.
    if (r >= 1 && r < GrdAnm->rows() - 1)
        TauscheVorlagen(*GrdAnm, r, r + 1);
}

void THydraulik::BitBtn11Click() {
    const platform::ReadOnlySaidPerAction schreibschutz;
    GrdAnm->commitEditor();
    const int r = GrdAnm->currentGridRow();
    if (r < 1)
        return;
    if (platform::showMessage(QStringLiteral("Wollen Sie diesen Eintrag löschen ?"),
                              QStringLiteral("Sicherheitsabfrage"), platform::Buttons::YesNo,
                              platform::Icon::Question) != platform::Answer::Yes)
        return;
    // A row the table kept stays in the grid, so that the next save does not bring it back
    // unseen.
    if (!LoescheVorlageAnmerkung(GrdAnm->cell(1, r)))
        return;
    // The selection moves to the row above before the deletion, while both rows still exist.
    if (r > 1)
        GrdAnm->selectCell(0, r - 1);
    GrdAnm->deleteRow(r);
}

// A template added but not yet saved has no row in the table. The statement then deletes nothing,
// which is no error in SQL, and the caller can still remove the grid row.
bool THydraulik::LoescheVorlageAnmerkung(const QString& sID) {
    return platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim Datenbank-Zugriff-LoescheVorlageAnmerkung !")}, [&] {
            platform::db::Statement st(
                frm.sAliasTemp, platform::db::sqlText("DELETE FROM", VL::Tabelle, "WHERE", VL::ID, "= :ID"));
            st.bind(QStringLiteral(":ID"), sID);
            st.exec();
        });
}

bool THydraulik::SpeichereVorlagen() {
    GrdAnm->commitEditor();
    // Every grid row by its identifier, changed or appended, in one transaction. Nothing is
    // swept: deletions reached the table at once, and a remark stored as a template while the
    // panel is open is not in the grid.
    const std::vector<platform::db::ColumnValues> zeilen = VorlagenSpalten().gather(GrdAnm->cells(), VL::ID);
    return platform::db::runInTransaction(
        frm.sAliasTemp, {QStringLiteral("Fehler beim Speichern in DB !")}, [&] {
            // Taken by value because the type is appended to each row; the grid has no column for
            // it.
            for (platform::db::ColumnValues werte : zeilen) {
                werte.append({VL::Typ, sAnmerkung});
                QString sID;
                for (const auto& w : werte)
                    if (w.first == VL::ID)
                        sID = w.second.toString();
                // No updated row means the identifier is not yet in the table, as with a template
                // added in the panel, so it is inserted instead.
                if (platform::db::updateRows(frm.sAliasTemp, VL::Tabelle, werte, {{VL::ID, sID}}) == 0)
                    platform::db::insertRow(frm.sAliasTemp, VL::Tabelle, werte);
            }
        });
}

// Closing the panel is also what saves it: edits, moves and new templates stay in the grid until
// then or until a template is applied.
void THydraulik::BitBtn17Click() {
    const platform::ReadOnlySaidPerAction schreibschutz;
    SpeichereVorlagen();
    PnlAnm->hide();
}

void THydraulik::GrdAnmDblClick() {
    BitBtn13Click();
}

void THydraulik::BitBtn13Click() {
    // The templates and the circuit's remark are stored by one click: a read-only database is
    // said once.
    const platform::ReadOnlySaidPerAction schreibschutz;
    // Ends an open edit so that the text applied below is the one the planner has just typed.
    GrdAnm->commitEditor();
    const int r = GrdAnm->currentGridRow();
    // Without a template there is nothing to apply: the remark stays as it is.
    if (r < 1)
        return;
    THeizkreisDienst* hk = frm.FindeDienst<THeizkreisDienst>();
    QString sText =
        RBUe->isChecked() ? GrdAnm->cell(0, r) : hk->Anmerkungen() + QLatin1Char(' ') + GrdAnm->cell(0, r);
    // The circuit's remark holds 255 characters: a longer one is cut, and the user is told.
    if (sText.size() > iMaxZeichen) {
        // When appending, the joining space counts too: a remark of 200 characters and a template
        // of 80 make 281, of which the last 26 are dropped. The template itself keeps its full
        // text.
        sText.truncate(iMaxZeichen);
        platform::showMessage(QStringLiteral("Die Anmerkung ist länger als 255 Zeichen und wurde nach dem "
                                             "255. Zeichen abgeschnitten."),
                              QStringLiteral("Hinweis"), platform::Buttons::Ok, platform::Icon::Information);
    }
    // The remark is handed to the circuit's service first and stored last by
    // HeizkreisFelderSpeichern, after the templates are saved and the panel is hidden.
    hk->SetzeAnmerkungen(sText);
    QApplication::processEvents();
    SpeichereVorlagen();
    PnlAnm->hide();
    HeizkreisFelderSpeichern();
}
