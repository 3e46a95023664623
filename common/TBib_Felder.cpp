// Members of the utility object that work on widgets: kept apart so that the rest of TBib, which
// calculations use, links without Qt Widgets.

#include "common/TBib.h"

#include "common/Projekttext.h"
#include "common/Zahlenfelder.h"

#include "platform/sys/Messages.h"
#include "platform/ui/Grid.h"
#include "platform/ui/GridTable.h"
#include "schema/Feldlaengen.h"
#include "platform/ui/Widgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A text as an input takes it: blanks and line ends around it (a spreadsheet cell copied) go.
QString Bereinigt(const QString& s) {
    return MitMinus(s).trimmed();
}

// The change is one key: one character typed at the caret (perhaps over a selection), or
// characters deleted at the caret. Anything else came in at once (pasted, dropped).
bool IstTaste(const QString& sAlt, const QString& sNeu, int iCaret) {
    if (iCaret >= 1 && sNeu.size() <= sAlt.size() + 1) {
        const QString vor = sNeu.left(iCaret - 1);
        const QString nach = sNeu.mid(iCaret);
        // Compared by value: a field never set holds a null text, which startsWith refuses.
        if (sAlt.size() >= vor.size() + nach.size() && sAlt.left(vor.size()) == vor &&
            sAlt.right(nach.size()) == nach)
            return true;
    }
    if (sNeu.size() < sAlt.size()) {
        const QString vor = sNeu.left(iCaret);
        const QString nach = sNeu.mid(iCaret);
        return sAlt.left(vor.size()) == vor && sAlt.right(nach.size()) == nach;
    }
    return false;
}

QString Filtere(TZeichen eZeichen, const QString& s, int& iCaret) {
    switch (eZeichen) {
    case TZeichen::Ziffern:
        return TBib::EingabeFilterZiffern(s, iCaret);
    case TZeichen::Vorzeichen:
        return TBib::EingabeFilterVorzeichen(s, iCaret);
    case TZeichen::Dezimal:
        break;
    }
    return TBib::EingabeFilterDezimal(s, iCaret);
}

// What an input knows of its table entry (copied: the legacy overloads make entries at run time).
struct TRegel {
    QString sLabel;
    QString sEinheit;
    QString sMeldung;
    double dMin = -std::numeric_limits<double>::max();
    double dMax = std::numeric_limits<double>::max();
    TZeichen eZeichen = TZeichen::Dezimal;
    bool bPflicht = false;
    int iLaenge = 0;
    bool bBegrenzen = false;
    std::function<double()> obergrenze;

    explicit TRegel(const TZahlenfeld& f)
        : sLabel(QString::fromUtf8(f.sLabel)), sEinheit(QString::fromUtf8(f.sEinheit)),
          sMeldung(f.sMeldung ? QString::fromUtf8(f.sMeldung) : QString()), dMin(f.dMin), dMax(f.dMax),
          eZeichen(f.eZeichen), bPflicht(f.bPflicht), iLaenge(f.iLaenge), bBegrenzen(f.bBegrenzen) {}
    TRegel(TZeichen e, const QString& sName) : sLabel(sName), eZeichen(e) {}

    double Max() const { return obergrenze ? obergrenze() : dMax; }

    TEingabe Pruefe(const QString& sText) const {
        TZahlenfeld f{};
        f.eZeichen = eZeichen;
        f.bPflicht = bPflicht;
        return PruefeZahlenText(f, sText, dMin, Max());
    }

    // Judges a text the user gave: true when it is taken (perhaps set to a limit). A refusal or a
    // value set to a limit shows the box. A pasted text is taken whole or not at all: longer than
    // the field takes, or outside the range, it is refused (a typed value may be set to a limit).
    bool Nimmt(QString& sText, bool bEingefuegt) const {
        TEingabe e = Pruefe(sText);
        if (e == TEingabe::Gut && bEingefuegt && iLaenge > 0 && sText.size() > iLaenge)
            e = TEingabe::KeineZahl;
        if (e == TEingabe::Gut)
            return true;
        Melde();
        // Only a value the field could have been typed into is set to the limit; a longer text
        // (40 digits) is no value anyone typed and is refused.
        if (e == TEingabe::Ausserhalb && bBegrenzen && !bEingefuegt && (iLaenge == 0 || sText.size() <= iLaenge)) {
            sText = TBib::FloatToStr(TBib::Text2Zahl(sText) < dMin ? dMin : Max());
            return true;
        }
        return false;
    }

    void Melde() const {
        if (!sMeldung.isEmpty())
            platform::showMessage(sMeldung, QStringLiteral("Hinweis"));
        else
            TBib::ZeigeWertebereich(sLabel, sEinheit, dMin, Max());
    }
};

// The guard of one edit: a number field (with its rule) or a text field with a length.
class TFeldWaechter : public QObject {
public:
    static QString Name() { return QStringLiteral("qorFeldWaechter"); }

    static TFeldWaechter* Von(const QLineEdit* pEdit) {
        return pEdit ? static_cast<TFeldWaechter*>(
                           pEdit->findChild<QObject*>(Name(), Qt::FindDirectChildrenOnly))
                     : nullptr;
    }

    // pVerlassen: the control whose leaving is the field's exit (the combo box of a combo's edit).
    static TFeldWaechter* Setze(QLineEdit* pEdit, std::optional<TRegel> regel, int iLaenge, QWidget* pVerlassen) {
        TFeldWaechter* w = Von(pEdit);
        if (!w)
            w = new TFeldWaechter(pEdit, pVerlassen ? pVerlassen : pEdit);
        w->m_regel = std::move(regel);
        if (w->m_regel && w->m_regel->iLaenge > 0)
            w->m_iLaenge = w->m_regel->iLaenge;
        else if (iLaenge > 0)
            w->m_iLaenge = iLaenge;
        w->Uebernimm(pEdit->text());
        return w;
    }

    bool IstZahl() const { return m_regel.has_value(); }
    void BeiEingabe(std::function<void()> fn) { m_beiEingabe.push_back(std::move(fn)); }
    int Laenge() const { return m_iLaenge; }
    TRegel* Regel() { return m_regel ? &*m_regel : nullptr; }
    bool Markiert() const { return m_bMarkiert; }

    // The check of an exit handler: the text the field holds now. A text as the program set it
    // (or as the field took it) is not judged again: passing a stored empty or flagged value
    // gives no box and keeps no focus, it only leaves the handler nothing new to act on.
    bool PruefeJetzt() {
        if (!m_regel)
            return true;
        const QString sText = m_edit->text();
        if (sText == m_sGespeichert)
            return m_regel->Pruefe(Bereinigt(sText)) == TEingabe::Gut;
        QString s = Bereinigt(sText);
        if (m_regel->Nimmt(s, false)) {
            Schreibe(s, true);
            Uebernimm(s);
            return true;
        }
        Zurueck();
        Lehne(sText);
        return false;
    }

    // What a save writes: the text the program set or the field took, as it stands (a stored
    // value is written back unchanged); a text a check refused, never; the user's text not yet
    // judged (a save while typing) only when the field would take it.
    std::optional<QString> Gueltig() const {
        const QString s = m_edit->text();
        if (m_bAbgelehnt && s == m_sAbgelehnt)
            return std::nullopt;
        if (!m_regel || m_edit->isReadOnly() || s == m_sGespeichert)
            return s;
        const QString t = Bereinigt(s);
        if (m_regel->Pruefe(t) != TEingabe::Gut)
            return std::nullopt;
        return t;
    }

private:
    TFeldWaechter(QLineEdit* pEdit, QWidget* pVerlassen) : QObject(pEdit), m_edit(pEdit), m_verlassen(pVerlassen) {
        setObjectName(Name());
        // The field's limit is this guard's: QLineEdit's own would cut a stored text on load.
        if (pEdit->maxLength() < 32767) {
            m_iLaenge = pEdit->maxLength();
            pEdit->setMaxLength(32767);
        }
        connect(pEdit, &QLineEdit::textChanged, this, [this] { Geaendert(); });
        platform::setExitCheck(pVerlassen, [this] { return Verlassen(); });
    }

    // A refused text the program had set stays in the field: no save writes it.
    void Lehne(const QString& s) {
        m_bAbgelehnt = true;
        m_sAbgelehnt = s;
    }

    // A text the program set, or one the field took: what the field stands for.
    void Uebernimm(const QString& s) {
        m_bAbgelehnt = false;
        m_sGespeichert = s;
        m_sGesehen = s;
        // A read-only field shows the program's own value (an area from the bodies): no flag.
        Markiere(m_regel && !s.isEmpty() && !m_edit->isReadOnly() ? m_regel->Pruefe(Bereinigt(s))
                                                                    : TEingabe::Gut);
    }

    void Schreibe(const QString& s, bool bGeaendert, int iCaret = -1) {
        if (m_edit->text() == s)
            return;
        m_bSchreibe = true;
        m_edit->setText(s);
        if (bGeaendert)
            m_edit->setModified(true);
        m_edit->setCursorPosition(iCaret < 0 ? int(s.size()) : iCaret);
        m_bSchreibe = false;
    }

    // The stored text shown again (flagged as it was).
    void ZeigeGespeichert() {
        Schreibe(m_sGespeichert, false);
        m_edit->setModified(false);
        Uebernimm(m_sGespeichert);
    }

    // The stored text back, the focus back into the field.
    void Zurueck() {
        ZeigeGespeichert();
        if (m_verlassen)
            platform::returnFocus(m_verlassen);
    }

    void Geaendert() {
        if (m_bSchreibe)
            return;
        const QString sText = m_edit->text();
        if (!m_edit->isModified()) {
            // A stored text is shown as it is; only a typographic minus becomes the minus.
            const QString s = MitMinus(sText);
            Schreibe(s, false);
            return Uebernimm(s);
        }
        // The user's text: the flag of a stored text goes. A control character pasted with it
        // (no key types one) is dropped, a tab or line break becomes a blank: a one-line field
        // holds neither.
        Markiere(TEingabe::Gut);
        const QString sAlt = m_sGesehen;
        int iCaret = m_edit->cursorPosition();
        const QString sNeu = EinzeiligerText(MitMinus(sText), &iCaret);
        if (IstTaste(sAlt, sNeu, iCaret)) {
            int iGefiltert = iCaret;
            QString s = m_regel ? Filtere(m_regel->eZeichen, sNeu, iGefiltert) : sNeu;
            // Typing stops at the field's length; deleting in a longer stored text goes on.
            if (m_iLaenge > 0 && s.size() > m_iLaenge && s.size() > sAlt.size()) {
                s = sAlt;
                iGefiltert = std::max(0, iCaret - 1);
            }
            Schreibe(s, true, iGefiltert);
            m_sGesehen = s;
            return Genommen(sAlt);
        }
        // Came in at once: taken whole, or not at all. The box of a refusal comes once the field
        // shows its text again; in an editor over a cell (a tree's name, a grid's cell) once the
        // editor is closed: a box over it would take its focus, and the view would take the refused
        // text and destroy the editor under this guard.
        QWidget* pZelle = platform::inPlaceEditor(m_edit);
        platform::HeldMessages halten;
        QString s = Bereinigt(sNeu);
        bool bNimmt = true;
        if (m_regel) {
            bNimmt = m_regel->Nimmt(s, true);
        } else if (m_iLaenge > 0 && s.size() > m_iLaenge) {
            bNimmt = false;
            platform::showMessage(TBib::TextZuLangMeldung(m_iLaenge, true), QStringLiteral("Hinweis"));
        }
        if (!bNimmt) {
            // A number field shows what is stored; a text field the text it had before.
            if (m_regel)
                ZeigeGespeichert();
            else
                Schreibe(sAlt, false);
            // The editor goes as Escape ends it (its cell or node keeps its text); the box comes
            // once the editor's own handling of the paste has returned.
            if (pZelle) {
                platform::cancelInPlaceEditor(pZelle);
                halten.releaseLater();
            } else {
                halten.release();
            }
            return;
        }
        halten.release();
        Schreibe(s, true);
        m_sGesehen = s;
        Genommen(sAlt);
    }

    // The user's change is taken: who acts on the field's input hears of it now, after the
    // judgement, with the text as the field holds it (a refused one is never heard of).
    void Genommen(const QString& sAlt) {
        if (m_sGesehen == sAlt)
            return;
        const QPointer<QLineEdit> edit(m_edit);
        for (const std::function<void()>& fn : std::vector<std::function<void()>>(m_beiEingabe)) {
            fn();
            if (!edit)
                return;
        }
    }

    // Leaving the field: a changed text is judged; the exit handlers run only for a taken one.
    bool Verlassen() {
        if (!m_regel || m_edit->text() == m_sGespeichert)
            return true;
        QString s = Bereinigt(m_edit->text());
        if (!m_regel->Nimmt(s, false)) {
            Zurueck();
            return false;
        }
        Schreibe(s, true);
        Uebernimm(s);
        return true;
    }

    void Markiere(TEingabe e) {
        const bool bMarkiert = e != TEingabe::Gut;
        if (bMarkiert == m_bMarkiert)
            return;
        m_bMarkiert = bMarkiert;
        if (bMarkiert) {
            m_farbe = m_edit->palette();
            m_sHinweis = m_edit->toolTip();
            QPalette pal = m_edit->palette();
            pal.setColor(QPalette::Base, QColor(0xff, 0xc8, 0xc8));
            m_edit->setPalette(pal);
            m_edit->setToolTip(e == TEingabe::Ausserhalb
                                   ? QStringLiteral("Der gespeicherte Wert liegt außerhalb des Wertebereichs.")
                                   : QStringLiteral("Der gespeicherte Wert ist keine gültige Zahl."));
        } else {
            m_edit->setPalette(m_farbe);
            m_edit->setToolTip(m_sHinweis);
        }
    }

    QLineEdit* m_edit;
    QPointer<QWidget> m_verlassen;
    std::optional<TRegel> m_regel;
    int m_iLaenge = 0;
    QString m_sGespeichert; // what the field stands for: set by the program or taken
    QString m_sGesehen;     // the text as last seen: tells a typed key from a paste
    bool m_bAbgelehnt = false;
    QString m_sAbgelehnt;
    bool m_bSchreibe = false;
    bool m_bMarkiert = false;
    QPalette m_farbe;
    QString m_sHinweis;
    std::vector<std::function<void()>> m_beiEingabe;
};

// The legacy overloads: a field filtered by kind becomes a number field of that kind.
void AlsZahlenFeld(QLineEdit* pEdit, TZeichen eZeichen) {
    if (!pEdit || TFeldWaechter::Von(pEdit))
        return;
    TFeldWaechter::Setze(pEdit, TRegel(eZeichen, pEdit->objectName()), 0, nullptr);
}

} // namespace

void TBib::EditSperren(QLineEdit* pEdit) {
    if (!pEdit)
        return;
    pEdit->setEnabled(false);
    pEdit->clear();
    QPalette pal = pEdit->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Active, QPalette::Button));
    pEdit->setPalette(pal);
}

void TBib::EditFreigeben(QLineEdit* pEdit, const QColor& farbe) {
    if (!pEdit)
        return;
    pEdit->setEnabled(true);
    QPalette pal = pEdit->palette();
    pal.setColor(QPalette::Base, farbe);
    pEdit->setPalette(pal);
}

void TBib::EingabeFilterDezimal(QLineEdit* pEdit) {
    AlsZahlenFeld(pEdit, TZeichen::Dezimal);
}

void TBib::EingabeFilterVorzeichen(QLineEdit* pEdit) {
    AlsZahlenFeld(pEdit, TZeichen::Vorzeichen);
}

void TBib::EingabeFilterZiffern(QLineEdit* pEdit) {
    AlsZahlenFeld(pEdit, TZeichen::Ziffern);
}

void TBib::WaehleComboEintrag(QComboBox* pCombo, const QString& sText) {
    if (!pCombo || pCombo->count() == 0)
        return;
    // The last equal entry wins; the selection is set once, so currentIndexChanged fires at most once.
    int iIndex = 0;
    for (int i = 0; i < pCombo->count(); ++i)
        if (pCombo->itemText(i) == sText)
            iIndex = i;
    pCombo->setCurrentIndex(iIndex);
}

void TBib::SetzeZahlenFelder(QWidget* pFenster, const QString& sFenster) {
    if (!pFenster)
        return;
    for (const TZahlenfeld& f : Zahlenfelder()) {
        if (sFenster != QLatin1String(f.sFenster))
            continue;
        const QString sElement = QString::fromUtf8(f.sElement);
        if (f.sSpalte) {
            if (auto* g = pFenster->findChild<platform::Grid*>(sElement)) {
                const int c = g->cells().colOfName(QString::fromUtf8(f.sSpalte));
                if (c >= 0)
                    SetzeZahlenSpalte(g->cells(), c, f);
            }
        } else if (auto* e = pFenster->findChild<QLineEdit*>(sElement)) {
            SetzeZahlenFeld(e, f);
        } else if (auto* cb = pFenster->findChild<QComboBox*>(sElement); cb && cb->lineEdit()) {
            TFeldWaechter::Setze(cb->lineEdit(), TRegel(f), 0, cb);
        }
    }
}

void TBib::SetzeZahlenFeld(QLineEdit* pEdit, const TZahlenfeld& feld) {
    if (pEdit)
        TFeldWaechter::Setze(pEdit, TRegel(feld), 0, nullptr);
}

void TBib::SetzeZahlenSpalte(platform::GridModel& grid, int iSpalte, const TZahlenfeld& feld) {
    grid.setCellCheck(iSpalte, [regel = TRegel(feld)](int, QString& sText, bool bEingefuegt) {
        QString s = Bereinigt(sText);
        // A cell's editor has no typing stop: a text longer than the column, typed or pasted, is
        // refused with the field's message (a number that long is none the planner means).
        if (regel.iLaenge > 0 && s.size() > regel.iLaenge) {
            regel.Melde();
            return false;
        }
        if (!regel.Nimmt(s, bEingefuegt))
            return false;
        sText = s;
        return true;
    });
}

namespace {
// The length of the stored text a memo was given, and that it is being given one.
constexpr const char* kGespeicherteLaenge = "qorGespeicherteLaenge";
constexpr const char* kSetztGespeichert = "qorSetztGespeichert";
} // namespace

void TBib::BegrenzeMemo(QPlainTextEdit* pMemo, int iMaxZeichen) {
    // Where the last change put its characters: what is too many is taken from those, never from
    // the text that was there (typing into a full memo stops, as in a field).
    auto dazu = std::make_shared<std::pair<int, int>>(0, 0);
    QObject::connect(pMemo->document(), &QTextDocument::contentsChange, pMemo,
                     [dazu](int iPos, int, int iDazu) { *dazu = {iPos, iDazu}; });
    QObject::connect(pMemo, &QPlainTextEdit::textChanged, pMemo, [pMemo, iMaxZeichen, dazu] {
        if (pMemo->property(kSetztGespeichert).toBool())
            return;
        const int iGrenze = std::max(iMaxZeichen, pMemo->property(kGespeicherteLaenge).toInt());
        const QString s = pMemo->toPlainText();
        const auto [iDa, iDazu] = *dazu;
        if (s.size() <= iGrenze && !HatFremdeSteuerzeichen(s))
            return;
        int iPos = pMemo->textCursor().position();
        QString t;
        if (iDa >= 0 && iDazu > 0 && iDa + iDazu <= s.size()) {
            const QString sVor = OhneFremdeSteuerzeichen(s.left(iDa));
            const QString sNach = OhneFremdeSteuerzeichen(s.mid(iDa + iDazu));
            const int iPlatz = iGrenze - int(sVor.size() + sNach.size());
            if (iPlatz >= 0) {
                const QString sDazu = OhneFremdeSteuerzeichen(s.mid(iDa, iDazu)).left(iPlatz);
                t = sVor + sDazu + sNach;
                iPos = int(sVor.size() + sDazu.size());
            }
        }
        if (t.isNull())
            t = OhneFremdeSteuerzeichen(s, &iPos).left(iGrenze);
        pMemo->setPlainText(t);
        QTextCursor c = pMemo->textCursor();
        c.setPosition(std::min(iPos, int(t.size())));
        pMemo->setTextCursor(c);
    });
}

void TBib::SetzeMemoText(QPlainTextEdit* pMemo, const QString& sText) {
    pMemo->setProperty(kGespeicherteLaenge, int(sText.size()));
    pMemo->setProperty(kSetztGespeichert, true);
    pMemo->setPlainText(sText);
    pMemo->setProperty(kSetztGespeichert, false);
}

void TBib::SetzeTextSpalten(platform::GridModel& grid, const platform::GridTable& spalten, QLatin1String sTabelle) {
    for (int c = 0; c < spalten.cols() && c < grid.cols(); ++c) {
        const platform::GridTableColumn& s = spalten.column(c);
        if (s.field.isEmpty() || s.toField || grid.hasCellCheck(c) || s.look.kind == platform::ColumnKind::CheckBox ||
            s.look.kind == platform::ColumnKind::Picture)
            continue;
        SetzeTextSpalte(grid, c, Feldlaenge(QString(sTabelle), s.field));
    }
}

void TBib::SetzeTextSpalte(platform::GridModel& grid, int iSpalte, int iLaenge, bool bEinzeilig) {
    if (iLaenge <= 0)
        return;
    grid.setCellCheck(iSpalte, [iLaenge, bEinzeilig](int, QString& sText, bool bEingefuegt) {
        const QString t = bEinzeilig ? EinzeiligerText(sText) : OhneFremdeSteuerzeichen(sText);
        if (t.size() > iLaenge) {
            platform::showMessage(TBib::TextZuLangMeldung(iLaenge, bEingefuegt), QStringLiteral("Hinweis"));
            return false;
        }
        sText = t;
        return true;
    });
}

void TBib::SetzeObergrenze(QLineEdit* pEdit, std::function<double()> obergrenze) {
    if (TFeldWaechter* w = TFeldWaechter::Von(pEdit); w && w->Regel())
        w->Regel()->obergrenze = std::move(obergrenze);
}

bool TBib::PruefeZahlenFeld(QLineEdit* pEdit) {
    TFeldWaechter* w = TFeldWaechter::Von(pEdit);
    return !w || w->PruefeJetzt();
}

std::optional<QString> TBib::GueltigerText(const QLineEdit* pEdit) {
    if (!pEdit)
        return std::nullopt;
    const TFeldWaechter* w = TFeldWaechter::Von(pEdit);
    return w ? w->Gueltig() : std::optional<QString>(pEdit->text());
}

bool TBib::IstZahlenFeldMarkiert(const QLineEdit* pEdit) {
    const TFeldWaechter* w = TFeldWaechter::Von(pEdit);
    return w && w->Markiert();
}

void TBib::SetzeLaenge(QLineEdit* pEdit, int iLaenge) {
    if (!pEdit)
        return;
    if (TFeldWaechter* w = TFeldWaechter::Von(pEdit); w && w->IstZahl())
        return;
    pEdit->setMaxLength(32767);
    TFeldWaechter::Setze(pEdit, std::nullopt, iLaenge, nullptr);
}

void TBib::BeiEingabe(QLineEdit* pEdit, std::function<void()> fn) {
    if (!pEdit)
        return;
    if (TFeldWaechter* w = TFeldWaechter::Von(pEdit))
        w->BeiEingabe(std::move(fn));
    else
        QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [fn = std::move(fn)] { fn(); });
}

QString TBib::TextZuLangMeldung(int iLaenge, bool bEingefuegt) {
    return (bEingefuegt ? QStringLiteral(
                              "Der eingefügte Text ist zu lang: dieses Feld nimmt höchstens %1 Zeichen auf.")
                        : QStringLiteral("Der Text ist zu lang: dieses Feld nimmt höchstens %1 Zeichen auf."))
        .arg(iLaenge);
}

int TBib::FeldLaenge(const QLineEdit* pEdit) {
    if (const TFeldWaechter* w = TFeldWaechter::Von(pEdit))
        return w->Laenge();
    return pEdit && pEdit->maxLength() < 32767 ? pEdit->maxLength() : 0;
}
