// The envelope editor's cell editing: the editor control of each column, the key rules, the
// checks and follow-ups on leaving a cell or an editor, the shape mark. The rules themselves
// work on the row model (Zelleneingabe.h); this file binds them to the grid and its controls.
#include "editor/envelope/TFrmMain.h"

#include "editor/envelope/Zelleneingabe.h"

#include "common/TBib.h"
#include "common/TIoDataQor.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridLeave.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <functional>

namespace {

// The keys of a number editor: '.' becomes ',', typing stops at the editor's length (a longer
// stored text is still shown whole: QLineEdit's own limit would cut it when the editor opens),
// and fnTaste learns of every character or deletion typed.
class TEditorTasten : public QObject {
public:
    TEditorTasten(QLineEdit* pEdit, int iLaenge, std::function<void()> fnTaste)
        : QObject(pEdit), m_edit(pEdit), m_iLaenge(iLaenge), m_fnTaste(std::move(fnTaste)) {
        pEdit->installEventFilter(this);
        // Pasted or typed, only digits and the first separator stay.
        connect(pEdit, &QLineEdit::textChanged, this, [this](const QString& sText) {
            int iCaret = m_edit->cursorPosition();
            const QString s = TBib::EingabeFilterDezimal(sText, iCaret);
            if (s == sText)
                return;
            const QSignalBlocker block(m_edit);
            m_edit->setText(s);
            m_edit->setCursorPosition(iCaret);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        const QString t = ke->text();
        const bool bZeichen =
            !t.isEmpty() && t.at(0).isPrint() && !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        const bool bLoeschen = ke->key() == Qt::Key_Backspace || ke->key() == Qt::Key_Delete;
        if (m_edit->isReadOnly() || (!bZeichen && !bLoeschen))
            return false;
        if (m_fnTaste)
            m_fnTaste();
        if (!bZeichen)
            return false;
        if (m_edit->text().size() - m_edit->selectedText().size() >= m_iLaenge)
            return true;
        const QChar c = EditorTaste(t.at(0));
        if (c == t.at(0))
            return false;
        m_edit->insert(QString(c));
        return true;
    }

private:
    QLineEdit* m_edit;
    int m_iLaenge;
    std::function<void()> m_fnTaste;
};

QLineEdit* Zahleneditor(QWidget* pFenster, const char* sName, int iLaenge, std::function<void()> fnTaste = {}) {
    auto* e = platform::Element<QLineEdit>(pFenster, sName);
    e->hide();
    new TEditorTasten(e, iLaenge, std::move(fnTaste));
    return e;
}

} // namespace

void TFrmMain::BaueZelleneditoren() {
    using platform::Element;
    CBArt = Element<QComboBox>(this, "CBArt");
    CBArt->addItems({QStringLiteral("AB"), QStringLiteral("HH")});
    CBArt->hide();
    CBGA = Element<QComboBox>(this, "CBGA");
    CBGA->hide();
    EdLfd = Element<QLineEdit>(this, "EdLfd");
    EdLfd->setReadOnly(true);
    EdLfd->hide();
    EdB = Zahleneditor(this, "EdB", 5);
    EdH = Zahleneditor(this, "EdH", 5);
    EdBFL = Zahleneditor(this, "EdBFL", 7, [this] { EdBFLKeyPress(); });
    EdNFL = Zahleneditor(this, "EdNFL", 7);
    EdUWert = Zahleneditor(this, "EdUWert", 5);
    EdFWert = Zahleneditor(this, "EdFWert", 5);
    EdFWert->setReadOnly(true);

    platform::onExit(EdB, [this] { EditorVerlassen(SpBreite); });
    platform::onExit(EdH, [this] { EditorVerlassen(SpHoehe); });
    platform::onExit(EdBFL, [this] { EditorVerlassen(SpBrutto); });
    platform::onExit(EdNFL, [this] { EditorVerlassen(SpNetto); });
    platform::onExit(EdUWert, [this] { EditorVerlassen(SpUWert); });
    platform::onExit(CBHR, [this] { EditorVerlassen(SpHR); });
    platform::onExit(CBKZ, [this] { EditorVerlassen(SpKZ); });

    // A text that is no number never reaches a number column (typed, pasted, from an editor).
    TBib::SetzeZahlenFelder(this, QStringLiteral("TFrmMain"));
    GrdFlaeche->setEditControlHandler([this](int c, int r) { return GrdFlaecheGetEditControl(c, r); });
    GrdFlaeche->setKeyPressHandler([this](int c, int, QChar& k) { GrdFlaecheKeyPress(c, k); });
    connect(GrdFlaeche, &platform::Grid::cellExit, this, &TFrmMain::GrdFlaecheCellExit);
    // A cell typed into and then left for a button or another field is checked as well.
    platform::onLeaveAfterEdit(GrdFlaeche, [this](int c, int r) { GrdFlaecheCellExit(c, r); });
}

QWidget* TFrmMain::GrdFlaecheGetEditControl(int iSpalte, int iZeile) {
    if (iZeile < 1 || iZeile > m_zeilen.size())
        return nullptr;
    iEditorZeile = iZeile;
    const TFlaechenZeile& z = m_zeilen.at(iZeile - 1);
    switch (iSpalte) {
    case SpArt:
        return CBArt;
    case SpNr:
        return EdLfd;
    case SpKZ:
        return CBKZ;
    case SpGrenztAn: {
        const QSignalBlocker block(CBGA);
        CBGA->clear();
        CBGA->addItems(GrenztAnEintraege(z.KZ(), pIoData->bDIN));
        return CBGA;
    }
    case SpHR:
        return CBHR;
    case SpBreite:
        return EdB;
    case SpHoehe:
        return EdH;
    case SpBrutto:
        return EdBFL;
    case SpNetto:
        return EdNFL;
    case SpUWert:
        // A U-value is typed only with the manual tick; otherwise it follows the component.
        EdUWert->setReadOnly(!z.Haken(SpManUWert));
        return EdUWert;
    case SpFx:
        return EdFWert;
    default:
        return nullptr;
    }
}

void TFrmMain::GrdFlaecheKeyPress(int iSpalte, QChar& cTaste) {
    cTaste = GitterTaste(iSpalte, cTaste);
}

void TFrmMain::EdBFLKeyPress() {
    // A gross area typed by hand replaces count, width and height.
    const int r = iEditorZeile;
    if (r < 1 || r > m_zeilen.size())
        return;
    TZellAenderungen a;
    BruttoVonHand(m_zeilen, r - 1, &a);
    ZeigeAenderungen(a);
}

void TFrmMain::EditorVerlassen(int iSpalte) {
    const int r = iEditorZeile;
    if (r < 1 || r > m_zeilen.size())
        return;
    if (iSpalte == SpBreite)
        pBib->LogSchreiben(QStringLiteral("Breite gewählt: ") + EdB->text());
    else if (iSpalte == SpHoehe)
        pBib->LogSchreiben(QStringLiteral("Höhe gewählt: ") + EdH->text());
    // The editor's text already stands in the row (the grid's change event); the area and the
    // flags follow from the row.
    TZellAenderungen a;
    const TEditorausgang e = Editorausgang(m_zeilen, r - 1, iSpalte, &a);
    ZeigeAenderungen(a);
    bNeuBerechnen = bNeuBerechnen || e.bNeuBerechnen;
    bFrageROHK = bFrageROHK || e.bFrageROHK;
}

void TFrmMain::GrdFlaecheCellExit(int iSpalte, int iZeile) {
    // The view mode changes no cell, so it checks none either.
    if (bAnsichtsmodus || iZeile < 1 || iZeile > m_zeilen.size() || iSpalte < 0 || iSpalte >= iAnzFlaechenSpalten)
        return;
    TZellAenderungen a;
    const TZellausgang e = Zellausgang(m_zeilen, iZeile - 1, iSpalte, &a);
    if (e.pAbgelehnt)
        TBib::ZeigeWertebereich(QString::fromUtf8(e.pAbgelehnt->sLabel), QString::fromUtf8(e.pAbgelehnt->sEinheit),
                                e.dMin, e.dMax);
    if (e.bBezeichnungGekuerzt)
        platform::showMessage(BezeichnungZuLangText(), QStringLiteral("Hinweis"), platform::Buttons::Ok,
                              platform::Icon::Information);
    ZeigeAenderungen(a);
    bNeuBerechnen = bNeuBerechnen || e.bNeuBerechnen;
}

void TFrmMain::CBAZChange() {
    const int r = GrdFlaeche->currentGridRow();
    if (r < 1 || r > m_zeilen.size())
        return;
    TZellAenderungen a;
    BruttoNachFormel(m_zeilen, r - 1, &a);
    ZeigeAenderungen(a);
    bNeuBerechnen = true;
}

void TFrmMain::SetzeFlaechenform(int iZeile, int iFormel) {
    if (iZeile < 1 || iZeile > m_zeilen.size())
        return;
    TZellAenderungen a;
    SetzeZelle(m_zeilen, iZeile - 1, SpFormel, FlaechenformMarke(iFormel), &a);
    SetzeZelle(m_zeilen, iZeile - 1, SpFormelNr, QString::number(iFormel), &a);
    ZeigeAenderungen(a);
    GrdFlaeche->setPicture(SpFormel, iZeile, iFormel == 0 || iFormel == 1 ? m_bildRechteck : m_bildForm);
}
