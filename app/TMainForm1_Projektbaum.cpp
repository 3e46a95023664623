// The project tree and opening a project, as far as the start needs them; the project list and
// the editor call are completed with their own features.

#include "TMainForm1.h"

#include "Library.h"
#include "Message.h"

#include <QTreeWidget>

#include <algorithm>

void TMainForm1::ProjektListeLaden() {
    // The tree keeps its root "Projekte" until the project list is read.
}

void TMainForm1::Tree1Click() {}

int TMainForm1::AnzahlProjekte() const {
    int iAnzahl = 0;
    for (int i = 0; i < Tree1->topLevelItemCount(); ++i)
        iAnzahl += 1 + Tree1->topLevelItem(i)->childCount();
    return std::max(0, iAnzahl - 1);
}

QString TMainForm1::LeseLetztesProjekt() const {
    return {};
}

bool TMainForm1::StarteQorDLL() {
    pIoData->iToDo = 2;
    hDLL = std::make_unique<platform::Library>();
    // A library that cannot be loaded makes the request do nothing.
    if (!hDLL->loadFromProgramFolder(QStringLiteral("qor_dll.so"))) {
        hDLL.reset();
        return false;
    }
    using ShowDialogFn = int (*)(TIoDataQor*);
    auto fn = hDLL->function<ShowDialogFn>("_ShowDialog");
    if (!fn) {
        platform::showMessage(hDLL->errorText(), QStringLiteral("GetLastError"), platform::Buttons::Ok,
                              platform::Icon::Information);
    } else {
        hide();
        fn(pIoData.get());
        show();
    }
    hDLL.reset();
    SpeichereStarterLog();
    return fn != nullptr;
}
