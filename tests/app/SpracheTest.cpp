// Qt's own texts (buttons, file dialogs, calendar) are German while the program runs.

#include "tests/app/AppTestHilfe.h"

#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

// Runs the real program through RunProgram and, from inside its event loop, copies texts of Qt and
// the locale into locals that are compared once the loop has ended. The zero-delay timer is queued
// before RunProgram is entered, so the probe fires as soon as events are processed. The probe also
// closes each main window it finds, which is what lets RunProgram return.
TEST(Sprache, QtsOwnTextsAndTheCalendarAreGermanWhileTheProgramRuns) {
    TempProgramFolder tmp(TempProgramFolder::Databases::SchemaOnly);
    platform::MessageHook hook;
    static int iZaehler = 0;
    const QString sZusatz =
        QStringLiteral("-sprache-%1-%2").arg(QCoreApplication::applicationPid()).arg(++iZaehler);
    const TStartNamen namen{QStringLiteral("QorMutexTest") + sZusatz,
                            QStringLiteral("NUVMutexTest") + sZusatz};

    QString sJa, sNein, sAbbrechen, sMonat, sTag, sKalenderMonat;
    // As context object of the timer, it drops a probe that has not fired by the time the test
    // ends. It is declared after the strings and so destroyed before them, which keeps the
    // captured references valid.
    QObject kontext;
    QTimer::singleShot(0, &kontext, [&] {
        QDialogButtonBox knoepfe(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
        sJa = knoepfe.button(QDialogButtonBox::Yes)->text();
        sNein = knoepfe.button(QDialogButtonBox::No)->text();
        sAbbrechen = knoepfe.button(QDialogButtonBox::Cancel)->text();
        QCalendarWidget kalender;
        sKalenderMonat = kalender.locale().standaloneMonthName(3);
        sMonat = QLocale().monthName(3);
        sTag = QLocale().dayName(1);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TMainForm1*>(w))
                f->Beenden1Click();
    });
    EXPECT_EQ(TMainForm1::RunProgram(*qApp, namen), 0);
    EXPECT_EQ(sJa, QStringLiteral("&Ja"));
    EXPECT_EQ(sNein, QStringLiteral("&Nein"));
    EXPECT_EQ(sAbbrechen, QStringLiteral("Abbrechen"));
    EXPECT_EQ(sMonat, QStringLiteral("März"));
    EXPECT_EQ(sKalenderMonat, QStringLiteral("März"));
    EXPECT_EQ(sTag, QStringLiteral("Montag"));
}
