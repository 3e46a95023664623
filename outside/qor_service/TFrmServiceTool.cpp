/*
 * Shows a check report on the databases below one program folder and lets the user repair those
 * the check lists as repairable. Checking and repairing are done by PruefeProgrammordner and
 * RepariereDatenbank; the dialog holds the file list that passes from one to the other. Each check
 * replaces that list and the report text, so a repair works on the findings of the latest check.
 */
#include "outside/qor_service/TFrmServiceTool.h"

#include "outside/qor_service/TServicePruefung.h"

#include "platform/sys/FileLookup.h"
#include "platform/sys/Messages.h"
#include "platform/sys/Shell.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmServiceTool::TFrmServiceTool(const QString& sOrdner_, QWidget* parent)
    : QDialog(parent), sOrdner(sOrdner_) {
    setObjectName(QStringLiteral("FrmServiceTool"));
    setWindowTitle(QStringLiteral("Velqor Service-Tool"));
    auto* v = new QVBoxLayout(this);
    MemoBericht = new QPlainTextEdit(this);
    MemoBericht->setObjectName(QStringLiteral("MemoBericht"));
    MemoBericht->setReadOnly(true);
    MemoBericht->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoBericht->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    v->addWidget(MemoBericht, 1);

    auto* knoepfe = new QHBoxLayout;
    BtnPruefen = new QPushButton(QStringLiteral("Erneut prüfen"), this);
    BtnPruefen->setObjectName(QStringLiteral("BtnPruefen"));
    BtnReparieren = new QPushButton(QStringLiteral("Beschädigte Datenbanken reparieren"), this);
    BtnReparieren->setObjectName(QStringLiteral("BtnReparieren"));
    BtnAnleitung = new QPushButton(QStringLiteral("Anleitung aufrufen"), this);
    BtnAnleitung->setObjectName(QStringLiteral("BtnAnleitung"));
    BtnSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    BtnSchliessen->setObjectName(QStringLiteral("BtnSchliessen"));
    knoepfe->addWidget(BtnPruefen);
    knoepfe->addWidget(BtnReparieren);
    knoepfe->addWidget(BtnAnleitung);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnSchliessen);
    v->addLayout(knoepfe);
    resize(760, 460);

    connect(BtnPruefen, &QPushButton::clicked, this, &TFrmServiceTool::Pruefen);
    connect(BtnReparieren, &QPushButton::clicked, this, &TFrmServiceTool::BtnReparierenClick);
    connect(BtnAnleitung, &QPushButton::clicked, this, &TFrmServiceTool::BtnAnleitungClick);
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::accept);
    // Comes last because the check writes to the report field and the repair button, which must
    // exist by then. It runs synchronously, so the dialog appears with its report filled in.
    Pruefen();
}

void TFrmServiceTool::Pruefen() {
    const TPruefErgebnis e = PruefeProgrammordner(sOrdner);
    slBeschaedigt = e.ReparierbareDateien();
    MemoBericht->setPlainText(e.Bericht());
    BtnReparieren->setEnabled(!slBeschaedigt.isEmpty());
}

void TFrmServiceTool::BtnReparierenClick() {
    // Asking once up front gives a single message instead of one refusal per database.
    // RepariereDatenbank asks again for each file, which covers a program started in the meantime.
    if (VelqorLaeuft(sOrdner)) {
        platform::showMessage(
            QStringLiteral("Velqor läuft noch.\n\nBitte das Programm beenden und die Reparatur "
                           "erneut starten."),
            QStringLiteral("Hinweis"));
        return;
    }
    QString sBericht;
    // Each report already ends in a newline, so the added one leaves a blank line after it.
    for (const QString& s : slBeschaedigt)
        sBericht += RepariereDatenbank(s).sBericht + QLatin1Char('\n');
    // Must follow the loop, since it replaces the list being iterated. It also overwrites the
    // report field, so the repair reports are put in front afterwards.
    Pruefen();
    MemoBericht->setPlainText(sBericht + MemoBericht->toPlainText());
}

void TFrmServiceTool::BtnAnleitungClick() {
    for (const QString& s : {QStringLiteral("Service_Tool/Anleitung-Service-Tool.pdf"),
                             QStringLiteral("Anleitung-Service-Tool.pdf")}) {
        const QString sPfad = platform::findPathCaseInsensitive(sOrdner, s);
        // A manual that is found but does not open counts as a miss, and the next location is
        // tried.
        if (!sPfad.isEmpty() && platform::openDocument(sPfad))
            return;
    }
    platform::showMessage(QStringLiteral("Anleitung-Service-Tool nicht gefunden"), QStringLiteral("Hinweis"));
}
