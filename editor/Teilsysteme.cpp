// The editor's subsystems, one line each. The position in this list is the order in which the
// window calls their hooks (editor/frame/TTeilsystem.h): the volume writes its table before the
// rooms write theirs, the heating surfaces fill their lists before the rooms, and the insulation's
// start check comes last.

#include "editor/frame/TTeilsystem.h"

#include "editor/hydraulics/THydraulik.h"
#include "editor/insulation/TDaemmung.h"
#include "editor/rooms/THeizkreiseRaeume.h"
#include "editor/rooms/THeizkreisSeite.h"
#include "editor/rooms/TRaumKopieren.h"
#include "editor/rooms/TSonderEinbauten.h"
#include "editor/surfaces/THeizflaechen.h"
#include "editor/surfaces/TVerteilerSeite.h"
#include "editor/volume/TVolumen.h"

std::vector<std::unique_ptr<TTeilsystem>> ErzeugeTeilsysteme(TEditorKontext& k) {
    std::vector<std::unique_ptr<TTeilsystem>> l;
    l.push_back(std::make_unique<TVolumen>(k));
    l.push_back(std::make_unique<THeizflaechen>(k));
    l.push_back(std::make_unique<THeizkreiseRaeume>(k));
    l.push_back(std::make_unique<TRaumKopieren>(k));
    l.push_back(std::make_unique<THeizkreisSeite>(k));
    l.push_back(std::make_unique<TVerteilerSeite>(k));
    l.push_back(std::make_unique<TSonderEinbauten>(k));
    l.push_back(std::make_unique<THydraulik>(k));
    l.push_back(std::make_unique<TDaemmung>(k));
    return l;
}
