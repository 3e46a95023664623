#pragma once

#include "tests/app/AppTestHilfe.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Formats.h"
#include "tests/support/TempProgramFolder.h"

#include <QApplication>
#include <QDateTime>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

// The project manager on a temporary program folder with empty project and reference tables:
// the program's formats, a fixed clock, rows put in before the window starts.
class ProjektverwaltungTest : public ::testing::Test {
protected:
    using Spalten = std::initializer_list<std::pair<const char*, QString>>;

    void SetUp() override {
        platform::processFormats() = platform::Formats{};
        platform::processFormats().decimalSeparator = QLatin1Char(',');
        platform::processFormats().thousandSeparator = QLatin1Char('.');
        tmp.declareAliases();
        Uhr(QDate(2024, 3, 15));
    }
    void TearDown() override {
        fenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::setClock({});
        platform::processFormats() = platform::Formats{};
    }

    void Uhr(const QDate& datum, const QTime& zeit = QTime(10, 30, 0)) {
        platform::setClock([datum, zeit] { return QDateTime(datum, zeit); });
    }

    // The main window as the program starts it; shown and active so that leaving a field counts.
    TMainForm1& Fenster() {
        if (!fenster) {
            fenster = NeuesHauptfenster();
            fenster->show();
            FensterKind<QFrame>(*fenster, "PnlStart")->hide();
            QApplication::setActiveWindow(fenster.get());
        }
        return *fenster;
    }
    void Neustart() {
        fenster.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fenster();
    }

    static void Zeile(const char* sTabelle, Spalten spalten,
                      const QString& sAlias = QStringLiteral("qor_temp")) {
        platform::db::Query q(sAlias, QStringLiteral("SELECT * FROM %1").arg(QLatin1String(sTabelle)));
        q.open();
        q.append();
        for (const auto& [sSpalte, sWert] : spalten)
            q.setField(QLatin1String(sSpalte), sWert);
        q.post();
    }
    static void Projekt(const QString& sID, const QString& sName, Spalten weitere = {}) {
        platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT * FROM QOR_Daten"));
        q.open();
        q.append();
        q.setField(QStringLiteral("ID"), sID);
        q.setField(QStringLiteral("Projektname"), sName);
        for (const auto& [sSpalte, sWert] : weitere)
            q.setField(QLatin1String(sSpalte), sWert);
        q.post();
    }
    static QString Spalte(const QString& sID, const char* sSpalte) {
        platform::db::Query q(QStringLiteral("qor_temp"),
                              QStringLiteral("SELECT * FROM QOR_Daten WHERE ID = :ID"));
        q.bind(QStringLiteral(":ID"), sID);
        q.open();
        return q.isEmpty() ? QStringLiteral("<keine Zeile>") : q.fieldText(QLatin1String(sSpalte));
    }
    // Rows changed on the project database's connection so far.
    static int Aenderungen() {
        platform::db::Query q(QStringLiteral("qor_temp"), QStringLiteral("SELECT total_changes() AS n"));
        q.open();
        return q.fieldInt(QStringLiteral("n"));
    }

    QTreeWidgetItem* Knoten(int i) {
        return FensterKind<QTreeWidget>(Fenster(), "Tree1")->topLevelItem(0)->child(i);
    }
    QStringList KnotenTexte() {
        QStringList l;
        QTreeWidgetItem* w = FensterKind<QTreeWidget>(Fenster(), "Tree1")->topLevelItem(0);
        for (int i = 0; i < w->childCount(); ++i)
            l << w->child(i)->text(0);
        return l;
    }
    // A click on a node, as the tree reports it.
    void Klick(QTreeWidgetItem* pKnoten) {
        FensterKind<QTreeWidget>(Fenster(), "Tree1")->setCurrentItem(pKnoten);
        Fenster().Tree1Click();
    }
    // Focus into a control and out again to another one: the leave handlers run.
    static void Verlasse(QWidget* pFeld, QWidget* pNaechstes) {
        pFeld->setFocus();
        pNaechstes->setFocus();
    }

    TempProgramFolder tmp{TempProgramFolder::Databases::SchemaOnly};
    platform::MessageHook hook;
    std::unique_ptr<TMainForm1> fenster;
};
