#pragma once

#include "editor/frame/TFrmVol.h"
#include "common/TIoDataQor.h"

#include "platform/sys/Formats.h"
#include "platform/sys/Messages.h"
#include "platform/ui/Screen.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>

// The formats the editor library sets on entry, for the life of one test.
class EditorFormate {
public:
    EditorFormate() : m_vorher(platform::processFormats()) {
        platform::Formats& f = platform::processFormats();
        f.decimalSeparator = QLatin1Char(',');
        f.thousandSeparator = QLatin1Char('.');
        f.shortDateFormat = QStringLiteral("dd.MM.yyyy");
        f.dateSeparator = QLatin1Char('.');
    }
    ~EditorFormate() { platform::processFormats() = m_vorher; }
    EditorFormate(const EditorFormate&) = delete;
    EditorFormate& operator=(const EditorFormate&) = delete;

private:
    platform::Formats m_vorher;
};

// The editor window on a temporary program folder, as _ShowDialog opens it: the program's aliases,
// the formats of the editor library, a hook that answers and records message boxes, and the
// caller's record (opened for editing). A test writes its rows, fills `rec` and calls Oeffne().
class EditorFensterTest : public ::testing::Test {
protected:
    explicit EditorFensterTest(TempProgramFolder::Databases db = TempProgramFolder::Databases::WithMasterData)
        : tmp(db) {
        tmp.declareAliases();
        rec.iToDo = 2;
    }
    ~EditorFensterTest() override {
        Schliesse();
        platform::clearScreenSizeOverride();
    }

    TFrmVol& Oeffne() {
        frm = std::make_unique<TFrmVol>(&rec);
        return *frm;
    }
    // Closes the window and lets Qt delete what it left for later.
    void Schliesse() {
        frm.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TempProgramFolder tmp;
    EditorFormate formate;
    platform::MessageHook hook;
    TIoDataQor rec;
    std::unique_ptr<TFrmVol> frm;
};
