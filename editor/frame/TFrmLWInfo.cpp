/*
 * Shows one of seven fixed German hint texts in a small window that cannot be resized by hand. The
 * constructor builds all seven read-only memos, hidden, from the strings of MemoTexte;
 * ZeigeInfoSeite then makes the memo of one page visible and adapts caption and height. Page index
 * and memo number differ: pages 0 to 2 show memos 1 to 3, pages 4 to 7 show the memo of their own
 * number. Everything is placed by hand without a layout, so the positions hang together through
 * shared constants. The button closes the window, and so does releasing Enter, Return or Escape,
 * which the event filter hands to FormKeyUp.
 */
#include "editor/frame/TFrmLWInfo.h"

#include "platform/ui/Widgets.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <algorithm>

using platform::Element;

namespace {

constexpr int iRand = 10;
// 225 - 2 * 10 = 205: a memo starting at y = 10 ends at 215 and leaves one margin free above the
// close button at 225.
constexpr int iMemoHoehe = TFrmLWInfo::iExitTop - 2 * iRand;
// The value column of a memo's table starts after its longest first column.
qreal TabulatorFuer(const QPlainTextEdit* m, const QString& sText) {
    // Measured with the memo's own font, because the tab stop is a distance in pixels and not a
    // number of characters.
    const QFontMetricsF fm(m->font());
    qreal d = 0;
    // Only lines with a tab count; otherwise the long prose lines around the table of Memo2 would
    // push its value column far to the right. In Memo6 the candidates run from "Liter" to
    // "5101-11000", and the widest in pixels decides.
    for (const QString& z : sText.split(QLatin1Char('\n')))
        if (z.contains(QLatin1Char('\t')))
            d = std::max(d, fm.horizontalAdvance(z.section(QLatin1Char('\t'), 0, 0)));
    // Two spaces of air keep the widest entry from touching its value. Texts without a tab, such
    // as Memo3 or Memo7, get the plain distance of 80, which has no visible effect there.
    return d > 0 ? d + fm.horizontalAdvance(QStringLiteral("  ")) : 80;
}

} // namespace

// The position in the array decides which memo gets a text: the constructor gives entry i to
// Memo(i + 1), and ZeigeInfoSeite picks pages by that number, so entries must not be reordered. A
// tab separates the two columns of a table line, and TabulatorFuer measures the part before it.
const std::array<QString, 7>& TFrmLWInfo::MemoTexte() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::array<QString, 7> texte = {
        // Memo1: typical air-change rates; Label1 heads the value column.
        QStringLiteral("Raucherräume/Zulufträume bei Lüftungssystemen\t0,75 - 1,1/h\n"
                       "WC's  mit Außenfenster\n"
                       "\n"
                       "Normale Raumnutzung (undichte Fenster)\t0,6 - 0,74/h\n"
                       "\n"
                       "Normale Raumnutzung (dichte Fenster)\t0,4 - 0,59/h"),
        // Memo2: tightness of the building envelope.
        QStringLiteral(
            "Die Raumheizlast nach DIN EN 12831-1 wird üblicherweise mit einem Luftwechsel von "
            "0,5 1/h berechnet. Für die Gebäudeheizlast richtet sich der Luftwechsel dagegen nach der "
            "Dichtheit der Fenster und der Gebäudehülle:\n"
            "\n"
            "Dichte Fenster, üblich bei Baujahren ab 1995\t0,25 1/h\n"
            "Mittlere Dichtheit, üblich bei Baujahr von 1977-94\t0,50 1/h\n"
            "Offensichtliche Undichtigkeiten, häufig bei Baujahr vor 1977\t1,00 1/h\n"
            "\n"
            "Nur bei mittlerer Dichtheit ist die Summe der Raumheizlasten gleich der Gebäudeheizlast. "
            "Bei dichter Hülle ist die Gebäudeheizlast kleiner als die Summe der Räume, der "
            "Wärmeerzeuger darf also kleiner ausgelegt werden; bei undichter Hülle ist sie größer."),
        // Memo3: choosing a radiator for new planning.
        QStringLiteral(
            "1. Wählen Sie die Bauart des Heizkörpers und den Anteil der Raumheizlast, den er decken "
            "soll (z. B. 100 % bei einem Heizkörper im Raum, 50 % bei zwei gleichen).\n"
            "2. Die maximale Vorlauftemperatur tragen Sie beim Heizkreis ein; mit ihr wird die "
            "Leistung bestimmt, die der Heizkörper im Auslegungsfall abgeben muss.\n"
            "3. Mit den Kriterien im unteren Fensterbereich schränken Sie die Liste ein: Angezeigt "
            "werden nur Heizkörper, die alle Kriterien erfüllen.\n"
            "4. Jeden Heizkörper der Liste können Sie markieren und übernehmen.\n"
            "\n"
            "Empfehlung: Wählen Sie den Heizkörper so, dass sein Volumenstrom etwa zwischen 20 und "
            "150 l/h liegt. Dann lässt sich das Thermostatventil gut regeln: Bei kleineren "
            "Volumenströmen ist der Ventilspalt so eng, dass das Ventil kaum noch regelt und leicht "
            "verschmutzt, bei größeren drohen Strömungsgeräusche."),
        // Memo4: short sizing note.
        QStringLiteral(
            "Für jeden Raum wird das Verhältnis der Normleistung seiner Heizkörper zur Raumheizlast "
            "gebildet. Unterscheiden sich diese Verhältnisse um weniger als 20 %, gilt das Gebäude "
            "als gleichmäßig dimensioniert."),
        // Memo5: long sizing note.
        QStringLiteral(
            "Für jeden Raum wird das Verhältnis der Normleistung seiner Heizkörper zur Raumheizlast "
            "gebildet. Unterscheiden sich diese Verhältnisse um weniger als 20 %, gilt das Gebäude "
            "als gleichmäßig dimensioniert.\n"
            "\n"
            "Gleichmäßige Dimensionierung: Ändert sich die Vorlauftemperatur, ändern sich die "
            "Volumenströme aller Heizkörper gleichmäßig; weitere Reserven sind nicht nötig.\n"
            "\n"
            "Ungleichmäßige Dimensionierung: Der ungünstigste Heizkörper lässt sich nicht mehr am "
            "längsten Strang erkennen – ein knapp bemessener Heizkörper nahe der Pumpe kann mehr "
            "Volumenstrom brauchen als ein reichlich bemessener am Strangende. Für den Heizkörper am "
            "längsten Strang wird deshalb eine Ventilautorität von a = 0,5 angesetzt: Die "
            "Förderhöhe ist der geschätzte Rohrnetzverlust bis zu den entferntesten Heizkörpern "
            "(50 %) plus noch einmal derselbe Betrag, so dass deren Thermostatventile im Normalfall "
            "die halbe Förderhöhe aufnehmen.\n"
            "\n"
            "Bei gleichmäßiger Dimensionierung wird die Reserve der entfernten Ventile auf 30 % der "
            "Förderhöhe begrenzt (Ventilautorität a = 0,3); für die übrigen Verluste werden 70 % des "
            "verfügbaren Drucks angesetzt. So kann die Pumpe kleiner gewählt werden.\n"
            "\n"
            "Quelle: Optimus-Studie zur Optimierung von Heizungsanlagen."),
        // Memo6: pipe size by flow.
        QStringLiteral("Geeignete Rohrdimension in Abhängigkeit vom Volumenstrom \n"
                       "\n"
                       "Liter\tRohr\n"
                       "bis 240\t18 x 1,0 mm\n"
                       "241-480\t22 x 1,0 mm\n"
                       "481-800\t28 x 1,5 mm\n"
                       "801-1500\t35 x 1,5 mm\n"
                       "1501-2600\t42 x 1,5 mm\n"
                       "2601-5100\t54 x 2,0 mm\n"
                       "5101-11000\t76 x 2,0 mm"),
        // Memo7: low-temperature readiness.
        QStringLiteral(
            "Die Mindestanforderung für den Umstieg auf erneuerbare Energien im Gebäude ist erfüllt: "
            "Die Anlage kommt mit einer Vorlauftemperatur von höchstens 55 °C aus.\n"
            "\n"
            "Je weiter sich die Vorlauftemperatur absenken lässt, desto effizienter arbeiten "
            "erneuerbare Wärmeerzeuger wie Wärmepumpen: Jedes Kelvin weniger Vorlauftemperatur "
            "verbessert ihre Jahresarbeitszahl. Prüfen Sie deshalb, ob einzelne Räume mit "
            "größeren Heizflächen eine weitere Absenkung erlauben."),
    };
    return texte;
}

// With CustomizeWindowHint the title bar gets only the parts listed here: title, system menu and
// close box, but no buttons to minimize or maximize. The caption set below belongs to page 0 and
// stays for an index without a page.
TFrmLWInfo::TFrmLWInfo(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmLWInfo"));
    setWindowTitle(QStringLiteral("Übliche Luftwechselraten"));
    platform::setColor(this, Qt::white);
    iSeite = 0;

    const int iMemoBreite = iBreite - 2 * iRand;
    // All seven memos are created whatever page is shown later. The dialog is their parent and
    // deletes them.
    for (int i = 0; i < 7; ++i) {
        auto* m = new QPlainTextEdit(this);
        m->setObjectName(QStringLiteral("Memo%1").arg(i + 1));
        m->setReadOnly(true);
        m->setFrameShape(QFrame::NoFrame);
        // Without focus on the memos the keyboard stays with the close button, where the event
        // filter listens for the closing keys.
        m->setFocusPolicy(Qt::NoFocus);
        // The distance comes from the string itself, so it can be set before the text is in the
        // memo.
        m->setTabStopDistance(TabulatorFuer(m, MemoTexte()[std::size_t(i)]));
        m->setPlainText(MemoTexte()[std::size_t(i)]);
        m->setGeometry(iRand, iRand, iMemoBreite, iMemoHoehe);
        m->setVisible(false);
        Memos[std::size_t(i)] = m;
    }
    // Memo4 stands in the window made 100 pixels shorter.
    Memos[3]->setFixedHeight(iMemoHoehe - 100);

    Label1 = Element<QLabel>(this, "Label1", QStringLiteral("Luftwechselrate"));
    QFont fett = Label1->font();
    fett.setBold(true);
    Label1->setFont(fett);
    // No layout sizes the label, so it must be fitted after the change to bold; its height is used
    // below to place Memo1.
    Label1->adjustSize();
    // The value column begins at the memo's left edge plus the document margin plus the tab stop.
    // The same sum puts the heading exactly above the values.
    Label1->move(iRand + int(Memos[0]->tabStopDistance()) + int(Memos[0]->document()->documentMargin()),
                 iRand);
    Label1->setVisible(false);
    // Memo1 starts below its column heading.
    Memos[0]->setGeometry(iRand, iRand + Label1->height() + 4, iMemoBreite,
                          iMemoHoehe - Label1->height() - 4);

    BtnExit = Element<QPushButton>(this, "BtnExit", QStringLiteral("Schließen"));
    BtnExit->setGeometry(iBreite - iRand - 100, iExitTop, 100, 28);
    BtnExit->setFocus();
    // Button and memos have fixed places, so the window must not change size by hand; pages 4 and
    // 5 set a new fixed size themselves.
    setFixedSize(iBreite, iHoehe);

    connect(BtnExit, &QPushButton::clicked, this, &TFrmLWInfo::BtnExitClick);
    // The dialog filters its own events as well as the button's, so that a key is still noticed
    // when no child holds the focus.
    installEventFilter(this);
    BtnExit->installEventFilter(this);
}

// Expects a freshly built window and one call per window: the switch hides no memo shown before,
// and pages 4 and 5 change height and button place relative to the current values. Note the order
// of the parameters, top before left, while move takes x first.
void TFrmLWInfo::ZeigeInfoSeite(int iTop, int iLeft, int iIndex) {
    move(iLeft, iTop);
    iSeite = iIndex;
    // Takes the memo number from 1 to 7 and turns it into the array index.
    auto zeige = [this](int iMemo) { Memos[std::size_t(iMemo - 1)]->setVisible(true); };
    switch (iIndex) {
    case 0:
        zeige(1);
        Label1->setVisible(true);
        break;
    case 1:
        setWindowTitle(QStringLiteral("Dichtheit und Luftwechselraten"));
        zeige(2);
        break;
    case 2:
        setWindowTitle(QStringLiteral("Hinweise zur Auswahl bei Neuplanung"));
        zeige(3);
        break;
    case 4:
        setWindowTitle(QStringLiteral("Hinweise zur Dimensionierung der Heizflächen"));
        zeige(4);
        // The constructor has already shortened Memo4 to 105, so it ends at 115. Window height
        // goes from 267 to 167 and the button from 225 to 125, which keeps the gap of 10 between
        // them.
        setFixedSize(width(), height() - 100);
        BtnExit->move(BtnExit->x(), BtnExit->y() - 100);
        break;
    case 5:
        setWindowTitle(QStringLiteral("Hinweise zur Dimensionierung der Heizflächen"));
        zeige(5);
        // Memo, window and button must move by the same 200: the memo grows from 205 to 405 and
        // ends at 415, the window becomes 467 high and the button sits at 425.
        Memos[4]->setFixedHeight(Memos[4]->height() + 200);
        setFixedSize(width(), height() + 200);
        BtnExit->move(BtnExit->x(), BtnExit->y() + 200);
        break;
    case 6:
        setWindowTitle(QStringLiteral("Hinweise zur Rohrdimension"));
        zeige(6);
        break;
    case 7:
        setWindowTitle(QStringLiteral("Hinweis NT-ready"));
        zeige(7);
        break;
    default: // no page of its own: no memo, the form's caption
        break;
    }
}

void TFrmLWInfo::BtnExitClick() {
    close();
}

void TFrmLWInfo::FormKeyUp(int iTaste) {
    if (iTaste == Qt::Key_Return || iTaste == Qt::Key_Enter || iTaste == Qt::Key_Escape)
        close();
}

// A release the button does not use travels on to the dialog, which is filtered too. Only the
// focus widget counts, or the dialog itself when it has none, so one key press reaches FormKeyUp
// once. Releases made by auto-repeat of a held key are skipped.
bool TFrmLWInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat() &&
        (watched == focusWidget() || (watched == this && !focusWidget())))
        FormKeyUp(static_cast<QKeyEvent*>(event)->key());
    // The event is not consumed here; button and dialog still handle the key in their own way.
    return QDialog::eventFilter(watched, event);
}
